#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Selection/cUISelectionListeners.h"
#include "ZEMCommon/TouchScreen/UIManagers/SoftControls/cUISoftControlManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "DedodUri/Protocol/DravexProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/cBaseEventLogger.h"
#include "QtGUIComponents/KVNetDrivers/cFPSWidget.h"
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"
#include "ZEMCommon/Services/cDateTimeNTPClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cProxyTimedPopup.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cVirtualSoundCheckRangeNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/FX/UIFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/Dynamics/UIDynamicsRack.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QKeyEvent>
#include <QMutex>
#include <QWidget>

#include <memory>
#include <utility>

namespace
{
QMutex& UIManagerHolderMutex()
{
    static QMutex mutex;
    return mutex;
}
// Read without the mutex: the holder is made and deleted on the GUI thread.
std::atomic<cUIManagerHolder*> gUIManagerHolder{nullptr};
iUIUtilityLifeCycle* gUIUtilities = nullptr;
iUIImageCaches* gUIImageCaches = nullptr;
iUIFXModel* gUIFXModel = nullptr;
iUIDynamicsModel* gUIDynamicsModel = nullptr;
iRemoteUnits* gRemoteUnits = nullptr;
eAppType gApplicationType = APP_TYPE_VANTOR;

// Deletes the held object unless it is the replacement (a network object
// under the dispatch lock) and holds the replacement.
template<class tHeld>
void HolderReplaceHeld(tHeld*& held, tHeld* replacement, bool networkObject)
{
    std::unique_ptr<cSyscallPollLocker> dispatch;
    if (networkObject)
        dispatch = std::make_unique<cSyscallPollLocker>();
    if (held != replacement)
        delete held;
    held = replacement;
}

// The surface's model (the hardware of its discovery object), null while
// no surface is known. Under the dispatch lock, as the discovery objects
// change on the message pump.
const cSurfaceHardwareDiscoveryBase* CurrentSurfaceHardware(const iUIStyles& styles)
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* unit = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return unit ? unit->GetSurfaceHardwareDiscovery() : nullptr;
}

// The event logger's clock, when the program's logger keeps one.
void UseEventLogClock(iEventTimeSource* clock)
{
    if (auto* logger = dynamic_cast<cBaseEventLogger*>(cEventLogger::InstanceQuiet()))
        logger->mDateTimeSource = clock;
}
} // namespace

// The listeners' view of the holder: its selection, and the channels of the
// current configuration.
class cHolderSelection : public iUISelectionHolder
{
public:
    explicit cHolderSelection(cUIManagerHolder& holder)
        : mHolder(holder)
    {
    }
    cChannel* GetSelectionChannel(sChannelStripKey key) const override
    {
        const cChannelManager* channels = mHolder.GetChannelManager();
        return channels ? channels->GetChannel(key) : nullptr;
    }
    void SetCurrentlySelectedChannel(cChannel* channel) override { mHolder.SetCurrentlySelectedChannel(channel); }
    void SetCurrentMixChannel(cChannel* channel) override { mHolder.SetCurrentMixChannel(channel); }
    void SetCurrentSpillChannel(cChannel* channel) override { mHolder.SetCurrentSpillChannel(channel); }
    void SetCurrentlySelectedStrip(UBYTE stripNumber, eBank bank, UBYTE layer) override
    {
        mHolder.SetCurrentlySelectedStrip(stripNumber, bank, layer);
    }
    void SetTalkbackState(bool on) override { mHolder.SetTalkbackState(on); }

private:
    cUIManagerHolder& mHolder;
};

void cUIManagerHolder::SetUIUtilityLifeCycle(iUIUtilityLifeCycle* utilities)
{
    gUIUtilities = utilities;
}

void cUIManagerHolder::SetUIImageCaches(iUIImageCaches* caches)
{
    gUIImageCaches = caches;
}

void cUIManagerHolder::SetUIFXModel(iUIFXModel* model)
{
    gUIFXModel = model;
}

void cUIManagerHolder::SetUIDynamicsModel(iUIDynamicsModel* model)
{
    gUIDynamicsModel = model;
}

void cUIManagerHolder::SetRemoteUnits(iRemoteUnits* units)
{
    gRemoteUnits = units;
}

iRemoteUnits* cUIManagerHolder::GetRemoteUnits()
{
    return gRemoteUnits;
}

void cUIManagerHolder::SetExpanderStatusParent(cDravexStatusManagerParent* parent)
{
    mExpanderStatusParent = parent;
}

void cUIManagerHolder::SetApplicationType(eAppType type)
{
    gApplicationType = type;
}

eAppType cUIManagerHolder::GetApplicationType()
{
    return gApplicationType;
}

bool cUIManagerHolder::HasSafesModel(eAppType type)
{
    return type == APP_TYPE_SETTINGS || type == APP_TYPE_UNIFIED || type == APP_TYPE_VANTOR;
}

cUIManagerHolder* cUIManagerHolder::CreateInstance()
{
    QMutexLocker lock(&UIManagerHolderMutex());
    if (!gUIManagerHolder.load())
        gUIManagerHolder = new cUIManagerHolder;
    return gUIManagerHolder.load();
}

const iUIStyles& cUIManagerHolder::GetStyles() const
{
    static const cProcessStyles process{};
    return mStyles ? *mStyles : process;
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    return gUIManagerHolder.load();
}

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder* holder = nullptr;
    {
        QMutexLocker lock(&UIManagerHolderMutex());
        holder = gUIManagerHolder.exchange(nullptr);
    }
    delete holder;
}

cUIManagerHolder::cUIManagerHolder()
    : mTimedPopup(std::make_unique<cProxyTimedPopup>())
{
    setObjectName(QStringLiteral("UIManagerHolder"));
    // The selection is told from the message pump to GUI-thread receivers.
    qRegisterMetaType<cChannel*>("cChannel*");
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<UBYTE>("UBYTE");
}

cUIManagerHolder::~cUIManagerHolder()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    RemoveFPS();
    // Before the channel proxies its models are built on.
    delete mSafesModelManager;
    mSafesModelManager = nullptr;
    delete mExternalControllerManager;
    mExternalControllerManager = nullptr;
    // Before the channels its drivers are linked for; it takes the dispatch
    // lock itself.
    delete mDCADriverHolder;
    mDCADriverHolder = nullptr;
    {
        // The channel model is deleted under the lock as well: its channels
        // are network objects.
        cSyscallPollLocker dispatch;
        // Owners of points before the points.
        delete mChannelProxyManager;
        mChannelProxyManager = nullptr;
        delete mChannelManager;
        mChannelManager = nullptr;
        delete mPAFLManager;
        mPAFLManager = nullptr;
        // The sockets, which hear the option cards and the user profiles,
        // before them.
        delete mSocketModel;
        mSocketModel = nullptr;
        // After the channels and sockets that reach its units, before the points.
        if (mListenManager)
            mListenManager->SetFXRack(nullptr);
        mFXRack.reset();
        mDynamicsRack.reset();
        delete mChannelSelectListener;
        mChannelSelectListener = nullptr;
        delete mLibraryFormIntermediate;
        mLibraryFormIntermediate = nullptr;
        // Touches look channels up through the holder.
        delete mListenManager;
        mListenManager = nullptr;
        delete mSetupSwitchManager;
        mSetupSwitchManager = nullptr;
        delete mChannelMapperListener;
        mChannelMapperListener = nullptr;
        // Shows its texts through the popup proxy.
        delete mCopyPasteResetManager;
        mCopyPasteResetManager = nullptr;
        delete mBankSwitcherManager;
        mBankSwitcherManager = nullptr;
        delete mSoftControlManager;
        mSoftControlManager = nullptr;
        delete mCustomRotaryManager;
        mCustomRotaryManager = nullptr;
        delete mCustomMeteringClient;
        delete mQuickNameClient;
        // The scene client uses the show and preferences clients.
        delete mSceneClient;
        delete mSceneImportClient;
        delete mShowManagerClient;
        delete mLibraryClient;
        delete mPreferencesClient;
        // The points stop listening to the names as they go.
        delete mPointManager;
        delete mNameColourManager;
        delete mIPCtlrSurfaceUIManager;
        delete mIPCtlrDedodUriUIManager;
        delete mUserProfileManager;
        delete mOptionCardManager;
        delete mTarvexCounter;
        mTarvexCounter = nullptr;
        delete mSurfaceCounter;
        mSurfaceCounter = nullptr;
        delete mSurfaceExpanderStatus;
        delete mDedodUriExpanderStatus;
        delete mIPCtlrDedodUriStatusManager;
        delete mIPCtlrSurfaceStatusManager;
        // After the channels and sockets that ask it.
        delete mVirtualSoundCheckRange;
        mVirtualSoundCheckRange = nullptr;
    }
    delete mTarvexNetworkSettings;
    delete mSurfaceNetworkSettings;
    if (mImageCaches)
    {
        QMutexLocker cachesLock(&ImageCachesLock());
        mImageCaches->DeleteRotaryImages(mRotaryImages);
        mImageCaches->DeleteCompImages(mCompImages);
        mImageCaches->DeletePreampModelImages(mPreampModelImages);
        mImageCaches->DeleteFXImages(mFXImages);
        mImageCaches->DeleteDynamicsImages(mDynamicsImages);
        mRotaryImages = nullptr;
        mCompImages = nullptr;
        mPreampModelImages = nullptr;
        mFXImages = nullptr;
        mDynamicsImages = nullptr;
    }
    delete mRoutingManager;
    delete mNotificationWidgetState;
    delete mPopupProxy;
    mPopupProxy = nullptr;
    if (gUIUtilities)
        gUIUtilities->CleanUp();
    if (gUIFXModel)
        gUIFXModel->CleanUp();
    // Entries go back to the desktop's time before the clock goes.
    if (mDateTimeClient)
    {
        UseEventLogClock(nullptr);
        cSyscallPollLocker dispatch;
        delete mDateTimeClient;
    }
}

void cUIManagerHolder::Init()
{
    if (gUIUtilities)
        gUIUtilities->Init();
    if (gUIFXModel)
        gUIFXModel->Init();
    // Every event of the process passes the holder's filter.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    if (!mImageCaches)
        mImageCaches = gUIImageCaches;
    if (mImageCaches)
        mImageCaches->InitImageManager();
    RecreateImageCaches();
    // The desktop program always runs as the editor application.
    if (!mExternalControllerManager)
        mExternalControllerManager = new cExternalControllerManager(APP_TYPE_VANTOR, GetStyles());
    if (!mRoutingManager)
        mRoutingManager = new cRoutingManager();
    if (!mNotificationWidgetState)
        mNotificationWidgetState =
            new cNotificationWidgetState([this]() { return mHomeScreen && mHomeScreen->isVisible(); });
}

QMutex& cUIManagerHolder::ImageCachesLock()
{
    static QMutex mutex;
    return mutex;
}

void cUIManagerHolder::RecreateImageCaches()
{
    if (!mImageCaches)
        return;
    QMutexLocker lock(&ImageCachesLock());
    mImageCaches->DeleteRotaryImages(mRotaryImages);
    mRotaryImages = nullptr;
    mImageCaches->DeleteCompImages(mCompImages);
    mCompImages = nullptr;
    mImageCaches->DeletePreampModelImages(mPreampModelImages);
    mPreampModelImages = nullptr;
    mImageCaches->DeleteFXImages(mFXImages);
    mFXImages = nullptr;
    mImageCaches->DeleteDynamicsImages(mDynamicsImages);
    mDynamicsImages = nullptr;
    mRotaryImages = mImageCaches->CreateRotaryImages();
    mCompImages = mImageCaches->CreateCompImages();
    mPreampModelImages = mImageCaches->CreatePreampModelImages();
    mFXImages = mImageCaches->CreateFXImages();
    mDynamicsImages = mImageCaches->CreateDynamicsImages();
}

void cUIManagerHolder::NewInputConfiguration()
{
    if (gUIUtilities)
        gUIUtilities->InputConfigurationChanged();
    if (mPointManager)
        mPointManager->NewInputConfiguration();
    if (mChannelManager)
        mChannelManager->NewInputConfiguration();
    if (mFXRack)
        mFXRack->ReCheckIfDualMonoInsert();
    if (mDynamicsRack)
        mDynamicsRack->InputConfigurationChanged();
    if (mSafesModelManager)
        mSafesModelManager->InputConfigChanged();
    Q_EMIT InputConfigurationChanged();
}

void cUIManagerHolder::NewMixerConfiguration(bool showRestore)
{
    Q_EMIT ChannelManagerAboutToChange();
    // The channels may go: the selection is cleared first; the mix and spill
    // channels stay.
    if (mSelectedChannel.exchange(nullptr))
        Q_EMIT ChannelChanged(nullptr);
    if (gUIUtilities)
        gUIUtilities->MixerConfigurationChanged();
    if (mRoutingManager)
        mRoutingManager->RefreshMixConfig();
    if (mPointManager)
        mPointManager->NewMixerConfiguration();
    if (mChannelManager)
    {
        sMixerConfigurationSettings mixer;
        sInputConfigurationSettings input;
        cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
        cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(input);
        mChannelManager->NewMixerConfiguration(mixer, input, showRestore);
        if (mChannelProxyManager)
            mChannelProxyManager->NewMixerConfiguration(mixer);
        if (mPAFLManager)
            mPAFLManager->NewMixerConfiguration(mixer);
        if (mSocketModel)
            mSocketModel->NewMixerConfiguration();
    }
    if (mFXRack)
        mFXRack->ReCheckIfDualMonoInsert();
    if (mDynamicsRack)
        mDynamicsRack->MixerConfigurationChanged(showRestore);
    if (mSafesModelManager)
        mSafesModelManager->MixerConfigChanged(showRestore);
    Q_EMIT MixerConfigurationChanged(showRestore);
}

void cUIManagerHolder::InitialEnquiryComplete(const std::string& dedodUriPrefix, const std::string& surfacePrefix)
{
    InitialEnquiryComplete(sUnitAddress{dedodUriPrefix, 0}, sUnitAddress{surfacePrefix, 0});
}

void cUIManagerHolder::InitialEnquiryComplete(const sUnitAddress& dedodUri, const sUnitAddress& surface)
{
    const std::string& dedodUriPrefix = dedodUri.mPrefix;
    const std::string& surfacePrefix = surface.mPrefix;
    if (mUserProfileManager)
        return;
    if (gUIUtilities)
    {
        gUIUtilities->InputConfigurationChanged();
        gUIUtilities->MixerConfigurationChanged();
    }
    // Network objects are made under the dispatch lock: queuing their links
    // may start the idle system builder, which tells its listeners.
    auto dispatch = std::make_unique<cSyscallPollLocker>();
    // Event-log entries from now on carry the Tarvex's time.
    // The client names the Tarvex's object itself: a prefix that is not a
    // unit's is traced and nothing is linked.
    if (UnitObjectName::IsValidPrefix(dedodUriPrefix.c_str()))
    {
        mDateTimeClient = new cDateTimeNTPClient(cDateTimeClientName, dedodUriPrefix.c_str(), false);
        KV_DIAG("Switching to Dedoduri Clock");
        UseEventLogClock(mDateTimeClient);
    }
    else
        KV_ERR("%s not built: \"%s\" is not a unit's prefix", cDateTimeClientName, dedodUriPrefix.c_str());
    if (mRoutingManager)
        mRoutingManager->RefreshMixConfig();
    // First: every patch point and channel listens to it.
    mNameColourManager = new cUINameColourManager(cUINameColourManager::cObjectName, dedodUri, surface);
    // The banks' model, on the surface's model.
    mBankSwitcherManager = new cUIBankSwitcherManager(cUIBankSwitcherManager::cObjectName,
                                                      CurrentSurfaceHardware(GetStyles()), surfacePrefix);
    mCustomRotaryManager = new cUICustomRotaryManager(cUICustomRotaryManager::cObjectName, surfacePrefix);
    mSoftControlManager = new cUISoftControlManager(cUISoftControlManager::cObjectName, surfacePrefix);
    mIPCtlrSurfaceUIManager =
        new cIPCtlrUIManager(cIPCtlrUIManager::cSurfaceObjectName, false, GetStyles(), gSystemBuilder, surfacePrefix);
    mIPCtlrDedodUriUIManager =
        new cIPCtlrUIManager(cIPCtlrUIManager::cDedodUriObjectName, true, GetStyles(), gSystemBuilder, dedodUriPrefix);
    mIPCtlrDedodUriStatusManager =
        new cIPCtlrStatusManager(cIPCtlrStatusManager::cDedodUriObjectName,
                                 UnitObjectName::Join(dedodUriPrefix, IPControllerProtocol::cHolderName));
    mIPCtlrSurfaceStatusManager =
        new cIPCtlrStatusManager(cIPCtlrStatusManager::cSurfaceObjectName,
                                 UnitObjectName::Join(surfacePrefix, SurfaceIPControllerProtocol::cHolderName));
    mUserProfileManager = new cUIUserProfileManager(dedodUriPrefix.c_str(), surfacePrefix.c_str());
    mUserProfileManager->SetNotificationPopup(mTimedPopup.get());
    // A unit that completed its connection before the user interface existed
    // is picked up here; later ones are told.
    if (gRemoteUnits)
    {
        if (gRemoteUnits->GetRemoteDedodUriDiscoveryObject())
            EditorRemoteTarvexConnected();
        if (gRemoteUnits->GetRemoteSurfaceDiscoveryObject())
            EditorRemoteSurfaceConnected();
        if (cRemoteUnitSignals* notifier = gRemoteUnits->GetConnectionNotifier())
        {
            using tSignals = cRemoteUnitSignals;
            connect(notifier, &tSignals::DedodUriConnectionCompleteSignal, this,
                    &cUIManagerHolder::EditorRemoteTarvexConnected);
            connect(notifier, &tSignals::DedodUriDisconnected, this, &cUIManagerHolder::EditorRemoteTarvexDisconnected);
            connect(notifier, &tSignals::SurfaceConnectionCompleteSignal, this,
                    &cUIManagerHolder::EditorRemoteSurfaceConnected);
            connect(notifier, &tSignals::SurfaceDisconnected, this, &cUIManagerHolder::EditorRemoteSurfaceDisconnected);
            // A unit whose keep-alives stop is gone without a disconnection
            // report, and its discovery object, which the counter and the
            // settings manager read, goes with the cleanup that follows.
            connect(notifier, &tSignals::DedodUriLostCommsSignal, this,
                    &cUIManagerHolder::EditorRemoteTarvexDisconnected);
            connect(notifier, &tSignals::SurfaceLostCommsSignal, this,
                    &cUIManagerHolder::EditorRemoteSurfaceDisconnected);
        }
    }
    mPointManager = new cAudioSendReceivePointManager(cAudioSendReceivePointManager::cObjectName, mNameColourManager,
                                                      nullptr, dedodUri);
    mPreferencesClient = new cPreferencesManagerClient(surfacePrefix, mTimedPopup.get());
    mLibraryClient = new cLibraryManagerClient(surfacePrefix.c_str(), mTimedPopup.get());
    mShowManagerClient = new cShowManagerClient(surfacePrefix.c_str(), dedodUriPrefix.c_str());
    sSceneClientServices sceneServices;
    sceneServices.mEnginePrefix = dedodUriPrefix;
    sceneServices.mSurfacePrefix = surfacePrefix;
    sceneServices.mUserProfiles = mUserProfileManager;
    sceneServices.mShowManager = mShowManagerClient;
    sceneServices.mPreferences = mPreferencesClient;
    sceneServices.mPopup = mTimedPopup.get();
    mSceneClient = new cSceneManagerIntermediateClient(sceneServices);
    mSceneImportClient = new cSceneImportManagerClient(surfacePrefix);
    mSetupSwitchManager = new cUISetupSwitchManager(surfacePrefix);
    mPopupProxy = new cNotificationPopupProxy();
    mTimedPopup->SetProxy(mPopupProxy);
    mCopyPasteResetManager = new cUICopyPasteResetManager(surfacePrefix, mPopupProxy);
    {
        cUIListenManager::sServices listen;
        listen.mEnginePrefix = dedodUriPrefix;
        listen.mSurfacePrefix = surfacePrefix;
        const cSurfaceDiscovery* discovery = GetStyles().SurfaceDiscoveryIfMade();
        if (const cSurfaceDiscoveryObject* unit = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr)
            listen.mPAFLNumber = unit->GetPAFLNumber();
        listen.mPopups = mPopupProxy;
        // The channel model is built later; touches find its channels then.
        listen.mChannels = [this](sChannelStripKey key) {
            cUIListenManager::sListenChannel found;
            if (cChannel* channel = mChannelManager ? mChannelManager->GetChannel(key) : nullptr)
                found = {true, UBYTE(channel->GetChannelNumber()), channel->IsStereo()};
            return found;
        };
        // The FX rack is given to it once it exists.
        mListenManager = new cUIListenManager(std::move(listen));
        connect(this, &cUIManagerHolder::ChannelChanged, mListenManager, &cUIListenManager::ChannelChanged);
    }
    mQuickNameClient = new cQuickNameManagerClient(surfacePrefix.c_str());
    mCustomMeteringClient = new cCustomMeteringManagerClient(surfacePrefix.c_str());
    mSurfaceExpanderStatus = new cDravexStatusManager(mExpanderStatusParent, cSurfaceExpanderStatusName);
    const std::string surfaceExpander = UnitObjectName::Join(surfacePrefix, DravexNetObjectProtocol::cSurfaceName);
    if (!surfaceExpander.empty())
        mSurfaceExpanderStatus->CreateAssignments(surfaceExpander.c_str());
    mDedodUriExpanderStatus = new cDravexStatusManager(mExpanderStatusParent, cDedodUriExpanderStatusName);
    const std::string dedodUriExpander = UnitObjectName::Join(dedodUriPrefix, DravexNetObjectProtocol::cTarvexName);
    if (!dedodUriExpander.empty())
        mDedodUriExpanderStatus->CreateAssignments(dedodUriExpander.c_str());
    // Before the channels and sockets, which ask it and hear it move.
    mVirtualSoundCheckRange = new cVirtualSoundCheckRangeNetObject(dedodUriPrefix);
    // The channel model is built with the pump running: it takes the dispatch
    // lock only while it makes its switch drivers.
    dispatch.reset();
    // The FX rack on the points, linked to the Tarvex's FX managers.
    if (gUIFXModel && mPointManager)
        mFXRack = gUIFXModel->CreateRack(mPointManager, dedodUriPrefix);
    if (mFXRack && mListenManager)
    {
        cSyscallPollLocker lock;
        mListenManager->SetFXRack(mFXRack->ListenView());
    }
    // The dynamics rack on the points, linked to the Tarvex's dynamics units.
    if (gUIDynamicsModel && mPointManager)
        mDynamicsRack = gUIDynamicsModel->CreateRack(mPointManager, dedodUriPrefix);
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings input;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(input);
    sChannelServices channelServices;
    channelServices.mEngine = dedodUri;
    channelServices.mFXUnits = mFXRack.get();
    channelServices.mRange = mVirtualSoundCheckRange;
    mChannelManager = new cChannelManager(mPointManager, mixer, input, channelServices);
    mChannelProxyManager = new cChannelProxyManager(mChannelManager, mixer);
    mPAFLManager = new cPAFLManager(mPointManager, mixer);
    // The sockets follow the option cards once their manager exists.
    mSocketModel = new cSocketModel(mPointManager, dedodUriPrefix, surfacePrefix, mUserProfileManager, nullptr,
                                    sSocketCounts::OfCurrentUnits(GetStyles()), mVirtualSoundCheckRange);
    mSocketModel->SetFXRack(mFXRack.get());
    // After every owner of points: the channel mapper's tables replace the
    // all-unassigned start. Queuing a link may start the idle system
    // builder, which tells its listeners under the dispatch lock.
    dispatch = std::make_unique<cSyscallPollLocker>();
    mPointManager->CreateAssignments();
    dispatch.reset();
    // The scene-safes models, on the channel proxies, for the applications
    // that have them: built when first asked for.
    mSafesModelDue = HasSafesModel(gApplicationType);
    if (mLibraryFormIntermediateMaker)
    {
        cSyscallPollLocker lock;
        mLibraryFormIntermediate = mLibraryFormIntermediateMaker(surfacePrefix, this);
    }
    // The surface's selection and talkback reach the holder from now on.
    mSelection = std::make_unique<cHolderSelection>(*this);
    dispatch = std::make_unique<cSyscallPollLocker>();
    mChannelSelectListener = new cUIChannelSelectListener(mSelection.get(), surfacePrefix);
    mChannelMapperListener = new cUIChannelMapperListener(mSelection.get());
    dispatch.reset();
    dispatch = std::make_unique<cSyscallPollLocker>();
    mOptionCardManager = new cUIOptionCardManager(dedodUriPrefix, surfacePrefix);
    dispatch.reset();
    mSocketModel->SetOptionCardManager(mOptionCardManager);
    // Last: its drivers link to the channels' mixers; it fills itself once
    // the system builder is idle and makes every driver a while later.
    cMultiChannelDCADriverHolder::sServices dcaServices;
    dcaServices.mChannels = mChannelManager;
    dcaServices.mRouting = mRoutingManager;
    dcaServices.mEngine = dedodUri;
    mDCADriverHolder = new cMultiChannelDCADriverHolder(std::move(dcaServices));
    // Queued: the memberships rebuild once everything else has heard of the
    // change and this holder has said so, on the channels as they are then.
    connect(this, &cUIManagerHolder::MixerConfigurationChanged, mDCADriverHolder,
            &cMultiChannelDCADriverHolder::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(this, &cUIManagerHolder::InputConfigurationChanged, mDCADriverHolder,
            &cMultiChannelDCADriverHolder::InputConfigurationChanged, Qt::QueuedConnection);
    BuildPopupLooks();
    // The scene client's states are followed from here on.
    FollowSceneStatus(mSceneClient, mSceneClient->GetEngineAutoUpdate(), mSceneClient->GetPreviewMode());
}

cSafesModelManager* cUIManagerHolder::GetSafesModelManager()
{
    if (mSafesModelManager || !mSafesModelDue)
        return mSafesModelManager;
    cSafesModelManager::sSources safes;
    safes.mMixer = [] {
        sMixerConfigurationSettings current;
        cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(current);
        return current;
    };
    safes.mProxies = [this]() -> const cChannelProxyManager* { return mChannelProxyManager; };
    safes.mSockets = [this]() -> const cSocketManager* {
        return mSocketModel ? mSocketModel->GetSocketManager() : nullptr;
    };
    safes.mSurfaceType = [this] {
        cSyscallPollLocker lock;
        const cSurfaceHardwareDiscoveryBase* hardware = CurrentSurfaceHardware(GetStyles());
        return hardware ? hardware->GetUnitType() : eUnitTypeNone;
    };
    // The trees and cells wait for their first use: a safes matrix shown or
    // a filter walked. The scenes screen, built ahead, holds none till then.
    mSafesModelManager = new cSafesModelManager(std::move(safes), nullptr, cSafesModelManager::eBuild::OnFirstUse);
    return mSafesModelManager;
}

void cUIManagerHolder::BuildPopupLooks()
{
    const bool withSafes = HasSafesModel(gApplicationType);
    mPreviewLook = std::make_unique<sNotificationLookAndFeel>();
    mPreviewLook->mTaskType = eNotificationTaskType(8);
    mPreviewLook->mColour = QColor(250, 60, 60, 255);
    mPreviewLook->mIconStyle = QStringLiteral("PREVIEW");
    mPreviewLook->mAnimateIcon = true;
    mPreviewLook->mPressable = withSafes;
    mUpdatingLook = std::make_unique<sNotificationLookAndFeel>();
    mUpdatingLook->mTaskType = eNotificationTaskType(7);
    mUpdatingLook->mColour = QColor(255, 180, 50, 255);
    mUpdatingLook->mIconStyle = QStringLiteral("UPDATING");
    mUpdatingLook->mAnimateIcon = true;
    mUpdatingLook->mPressable = withSafes;
}

void cUIManagerHolder::FollowSceneStatus(QObject* sceneClient, bool autoUpdateOn, bool previewModeOn)
{
    if (!sceneClient)
        return;
    if (!connect(sceneClient, SIGNAL(AutoUpdateStatusChangedSignal(bool)), this,
                 SLOT(SceneAutoUpdateStatusChangedSlot(bool))) ||
        !connect(sceneClient, SIGNAL(PreviewModeStatusChangedSignal(bool)), this,
                 SLOT(ScenePreviewModeStatusChangedSlot(bool))))
        KV_ERR("%s: scene states not followed", sceneClient->objectName().toUtf8().constData());
    // A state already on shows at once.
    SceneAutoUpdateStatusChangedSlot(autoUpdateOn);
    ScenePreviewModeStatusChangedSlot(previewModeOn);
}

void cUIManagerHolder::SceneAutoUpdateStatusChangedSlot(bool on)
{
    if (!mPopupProxy)
        return;
    if (on)
        Q_EMIT mPopupProxy->ShowMessageSignal(QString::fromLatin1(cTrackingChangesText),
                                              cNotificationPopupProxy::POPUP_PRIORITY_LOW,
                                              mUpdatingLook ? *mUpdatingLook : sNotificationLookAndFeel());
    else
        Q_EMIT mPopupProxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_LOW, false);
}

void cUIManagerHolder::ScenePreviewModeStatusChangedSlot(bool on)
{
    if (!mPopupProxy)
        return;
    if (on)
        Q_EMIT mPopupProxy->ShowMessageSignal(QString::fromLatin1(cPreviewModeText),
                                              cNotificationPopupProxy::POPUP_PRIORITY_HIGH,
                                              mPreviewLook ? *mPreviewLook : sNotificationLookAndFeel());
    else
        Q_EMIT mPopupProxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_HIGH, false);
}

cChannel* cUIManagerHolder::LeftHandHalf(cChannel* channel)
{
    if (channel && channel->IsStereo() && !channel->IsLeftHandSide())
    {
        if (cChannel* left = channel->GetPairedChannel())
            return left;
    }
    return channel;
}

void cUIManagerHolder::SetCurrentlySelectedChannel(cChannel* channel)
{
    channel = LeftHandHalf(channel);
    if (mSelectedChannel.exchange(channel) != channel)
        Q_EMIT ChannelChanged(channel);
}

void cUIManagerHolder::SetCurrentMixChannel(cChannel* channel)
{
    channel = LeftHandHalf(channel);
    if (mMixChannel.exchange(channel) != channel)
        Q_EMIT MixChannelChanged(channel);
}

void cUIManagerHolder::SetCurrentSpillChannel(cChannel* channel)
{
    channel = LeftHandHalf(channel);
    if (mSpillChannel.exchange(channel) != channel)
        Q_EMIT SpillChannelChanged(channel);
}

void cUIManagerHolder::SetCurrentlySelectedStrip(UBYTE stripNumber, eBank bank, UBYTE layer)
{
    mSelectedStrip = stripNumber;
    mSelectedBank = bank;
    mSelectedLayer = layer;
    Q_EMIT StripSelected(stripNumber, bank, layer);
}

void cUIManagerHolder::SetTalkbackState(bool on)
{
    Q_EMIT TalkbackStateChanged(on);
}

void cUIManagerHolder::NotifyRecallingShow()
{
    Q_EMIT RecallingShow();
}

void cUIManagerHolder::SetTarvexNetworkConnectionCounter(cNetworkConnectionCounter* counter)
{
    HolderReplaceHeld(mTarvexCounter, counter, true);
    Q_EMIT TarvexNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetSurfaceNetworkConnectionCounter(cNetworkConnectionCounter* counter)
{
    HolderReplaceHeld(mSurfaceCounter, counter, true);
    Q_EMIT SurfaceNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetTarvexNetworkSettingsManager(QObject* manager)
{
    HolderReplaceHeld(mTarvexNetworkSettings, manager, false);
    Q_EMIT TarvexNetworkSettingsManagerChanged();
}

void cUIManagerHolder::SetSurfaceNetworkSettingsManager(QObject* manager)
{
    HolderReplaceHeld(mSurfaceNetworkSettings, manager, false);
    Q_EMIT SurfaceNetworkSettingsManagerChanged();
}

void cUIManagerHolder::FollowConnectedUnit(const cDiscoveryObjectBase* unit, bool dedodUri)
{
    if (!unit)
    {
        KV_ERR("%s connection complete without its discovery object", dedodUri ? "Tarvex" : "Surface");
        return;
    }
    // The old settings manager reads the discovery object of the unit's
    // earlier connection, which may be gone: it goes before the new counter
    // is told, so that no network page pairs that counter with it.
    if (dedodUri)
        SetTarvexNetworkSettingsManager(nullptr);
    else
        SetSurfaceNetworkSettingsManager(nullptr);
    {
        // The old counter goes before the new one takes its name.
        cSyscallPollLocker dispatch;
        // A unit that reconnected speaks on its new connection: its tables
        // and names are taken from there, no longer from the old one.
        const UWORD identified = unit->GetIdentificationConnectionId();
        const UWORD connection = identified == KVNet::cNoConnection ? 0 : identified;
        if (mNameColourManager)
            mNameColourManager->SetUnitConnection(!dedodUri, connection);
        if (mPointManager && dedodUri)
            mPointManager->SetEngineConnection(connection);
        if (dedodUri)
        {
            SetTarvexNetworkConnectionCounter(nullptr);
            SetTarvexNetworkConnectionCounter(
                new cNetworkConnectionCounter(unit, cNetworkConnectionCounter::cDedodUriObjectName));
        }
        else
        {
            SetSurfaceNetworkConnectionCounter(nullptr);
            SetSurfaceNetworkConnectionCounter(
                new cNetworkConnectionCounter(unit, cNetworkConnectionCounter::cSurfaceObjectName));
        }
    }
    // Unset maker: the unit's own settings manager, which changes the unit
    // through the discovery object the connection lends.
    QObject* settings = mNetworkSettingsMaker ? mNetworkSettingsMaker(unit, dedodUri)
                        : unit ? new cUINetworkSettingsManager(const_cast<cDiscoveryObjectBase*>(unit), dedodUri)
                               : nullptr;
    if (dedodUri)
        SetTarvexNetworkSettingsManager(settings);
    else
        SetSurfaceNetworkSettingsManager(settings);
}

void cUIManagerHolder::EditorRemoteTarvexConnected()
{
    const cDiscoveryObjectBase* unit = gRemoteUnits ? gRemoteUnits->GetRemoteDedodUriDiscoveryObject() : nullptr;
    FollowConnectedUnit(unit, true);
    // Time is taken from the connected Tarvex.
    if (unit && mDateTimeClient)
        mDateTimeClient->SetHostAddress(QHostAddress(QString::fromLatin1(unit->GetIPAddress())));
}

void cUIManagerHolder::EditorRemoteSurfaceConnected()
{
    FollowConnectedUnit(gRemoteUnits ? gRemoteUnits->GetRemoteSurfaceDiscoveryObject() : nullptr, false);
}

void cUIManagerHolder::EditorRemoteTarvexDisconnected()
{
    SetTarvexNetworkConnectionCounter(nullptr);
    SetTarvexNetworkSettingsManager(nullptr);
    if (mDateTimeClient)
        mDateTimeClient->SetHostAddress(QHostAddress());
}

void cUIManagerHolder::EditorRemoteSurfaceDisconnected()
{
    SetSurfaceNetworkConnectionCounter(nullptr);
    SetSurfaceNetworkSettingsManager(nullptr);
}

void cUIManagerHolder::ToggleFPSAnalysis()
{
    if (mFPSWidget)
    {
        RemoveFPS();
        return;
    }
    mFPSWidget = new cFPSWidget(cFPSWidgetName, mGlobalLayer != nullptr, mGlobalLayer);
    if (!mGlobalLayer)
        mFPSWidget->show();
}

void cUIManagerHolder::RemoveFPS()
{
    delete mFPSWidget;
    mFPSWidget = nullptr;
}

bool cUIManagerHolder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12)
        return true;
    if (event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::AltModifier)
        {
            ToggleFPSAnalysis();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void cUIManagerHolder::SelectChannel(sChannelStripKey key)
{
    if (!mChannelSelectListener)
    {
        KV_ERR("No channel select listener: channel %d/%d not selected", int(key.mType), int(key.mNumber));
        return;
    }
    mChannelSelectListener->SelectChannel(key);
}
