#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Selection/cUISelectionListeners.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cProxyTimedPopup.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"

#include <QMutex>

#include <memory>
#include <utility>

namespace
{
QMutex& UIManagerHolderMutex()
{
    static QMutex mutex;
    return mutex;
}
cUIManagerHolder* gUIManagerHolder = nullptr;
iUIUtilityLifeCycle* gUIUtilities = nullptr;
iUIImageCaches* gUIImageCaches = nullptr;
} // namespace

void cUIManagerHolder::SetUIUtilityLifeCycle(iUIUtilityLifeCycle* utilities)
{
    gUIUtilities = utilities;
}

void cUIManagerHolder::SetUIImageCaches(iUIImageCaches* caches)
{
    gUIImageCaches = caches;
}

cUIManagerHolder* cUIManagerHolder::CreateInstance()
{
    QMutexLocker lock(&UIManagerHolderMutex());
    if (!gUIManagerHolder)
        gUIManagerHolder = new cUIManagerHolder;
    return gUIManagerHolder;
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    QMutexLocker lock(&UIManagerHolderMutex());
    return gUIManagerHolder;
}

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder* holder = nullptr;
    {
        QMutexLocker lock(&UIManagerHolderMutex());
        holder = gUIManagerHolder;
        gUIManagerHolder = nullptr;
    }
    delete holder;
}

cUIManagerHolder::cUIManagerHolder()
{
    setObjectName(QStringLiteral("UIManagerHolder"));
}

cUIManagerHolder::~cUIManagerHolder()
{
    // Before the channel proxies its models are built on.
    delete mSafesModelManager;
    delete mExternalControllerManager;
    cSyscallPollLocker dispatch;
    delete mCustomMeteringClient;
    delete mQuickNameClient;
    // Shows its texts through the popup proxy.
    delete mCopyPasteResetManager;
    delete mChannelSelectListener;
    delete mChannelMapperListener;
    // The scene client uses the preferences client.
    delete mSceneClient;
    delete mSceneImportClient;
    delete mPreferencesClient;
    delete mIPCtlrSurfaceStatusManager;
    delete mIPCtlrDedodUriStatusManager;
    delete mIPCtlrDedodUriUIManager;
    delete mIPCtlrSurfaceUIManager;
    // The sockets, which hear the option cards, before them.
    delete mSocketModel;
    delete mOptionCardManager;
    delete mShowManagerClient;
    delete mLibraryClient;
    delete mDedodUriConnectionCounter;
    delete mSurfaceConnectionCounter;
    delete mUserProfileManager;
    // Owners of points before the points; the points stop listening to the
    // names as they go.
    delete mChannelProxyManager;
    delete mPAFLManager;
    delete mChannelManager;
    delete mPointManager;
    delete mNameColourManager;
    if (mImageCaches)
        mImageCaches->DeleteRotaryImages(mRotaryImages);
    mRotaryImages = nullptr;
    delete mRoutingManager;
    delete mNotificationWidgetState;
    delete mNotificationPopupProxy;
    delete mTimedPopup;
    if (gUIUtilities)
        gUIUtilities->CleanUp();
}

void cUIManagerHolder::Init()
{
    if (gUIUtilities)
        gUIUtilities->Init();
    // The desktop program always runs as the editor application.
    if (!mExternalControllerManager)
        mExternalControllerManager = new cExternalControllerManager(APP_TYPE_VANTOR);
    if (!mRoutingManager)
        mRoutingManager = new cRoutingManager();
    if (!mNotificationWidgetState)
        mNotificationWidgetState = new cNotificationWidgetState();
    if (!mImageCaches)
        mImageCaches = gUIImageCaches;
    if (mImageCaches)
        mImageCaches->InitImageManager();
    RecreateImageCaches();
}

void cUIManagerHolder::RecreateImageCaches()
{
    if (!mImageCaches)
        return;
    mImageCaches->DeleteRotaryImages(mRotaryImages);
    mRotaryImages = mImageCaches->CreateRotaryImages();
}

void cUIManagerHolder::NewInputConfiguration()
{
    if (gUIUtilities)
        gUIUtilities->InputConfigurationChanged();
    if (mPointManager)
        mPointManager->NewInputConfiguration();
    if (mChannelManager)
        mChannelManager->NewInputConfiguration();
    if (mSafesModelManager)
        mSafesModelManager->InputConfigChanged();
}

void cUIManagerHolder::NewMixerConfiguration()
{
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
        mChannelManager->NewMixerConfiguration(mixer, input, false);
        if (mChannelProxyManager)
            mChannelProxyManager->NewMixerConfiguration(mixer);
        if (mPAFLManager)
            mPAFLManager->NewMixerConfiguration(mixer);
        if (mSocketModel)
            mSocketModel->NewMixerConfiguration();
    }
    if (mSafesModelManager)
        mSafesModelManager->MixerConfigChanged(false);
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
    if (mRoutingManager)
        mRoutingManager->RefreshMixConfig();
    auto dispatch = std::make_unique<cSyscallPollLocker>();
    // First: every patch point and channel listens to it.
    mNameColourManager = new cUINameColourManager(cUINameColourManager::cObjectName, dedodUri, surface);
    mIPCtlrSurfaceUIManager = new cIPCtlrUIManager(cIPCtlrUIManager::cSurfaceObjectName, false, surfacePrefix);
    mIPCtlrDedodUriUIManager = new cIPCtlrUIManager(cIPCtlrUIManager::cDedodUriObjectName, true, dedodUriPrefix);
    mIPCtlrDedodUriStatusManager =
        new cIPCtlrStatusManager(cIPCtlrStatusManager::cDedodUriObjectName,
                                 UnitObjectName::Join(dedodUriPrefix, IPControllerProtocol::cHolderName));
    mIPCtlrSurfaceStatusManager =
        new cIPCtlrStatusManager(cIPCtlrStatusManager::cSurfaceObjectName,
                                 UnitObjectName::Join(surfacePrefix, SurfaceIPControllerProtocol::cHolderName));
    mUserProfileManager = new cUIUserProfileManager(dedodUriPrefix.c_str(), surfacePrefix.c_str());
    mPointManager = new cAudioSendReceivePointManager(cAudioSendReceivePointManager::cObjectName, mNameColourManager,
                                                      nullptr, dedodUri);
    mTimedPopup = new cProxyTimedPopup();
    mPreferencesClient = new cPreferencesManagerClient(surfacePrefix, mTimedPopup);
    mLibraryClient = new cLibraryManagerClient(surfacePrefix.c_str());
    mShowManagerClient = new cShowManagerClient(surfacePrefix.c_str());
    mNotificationPopupProxy = new cNotificationPopupProxy();
    mTimedPopup->SetProxy(mNotificationPopupProxy);
    mUserProfileManager->SetNotificationPopup(mTimedPopup);
    mCopyPasteResetManager = new cUICopyPasteResetManager(surfacePrefix, mNotificationPopupProxy);
    sSceneClientServices sceneServices;
    sceneServices.mEnginePrefix = dedodUriPrefix;
    sceneServices.mSurfacePrefix = surfacePrefix;
    sceneServices.mUserProfiles = mUserProfileManager;
    sceneServices.mShowManager = mShowManagerClient;
    sceneServices.mPreferences = mPreferencesClient;
    sceneServices.mPopup = mTimedPopup;
    mSceneClient = new cSceneManagerIntermediateClient(sceneServices);
    mSceneImportClient = new cSceneImportManagerClient(surfacePrefix);
    mOptionCardManager = new cUIOptionCardManager(dedodUriPrefix, surfacePrefix);
    mQuickNameClient = new cQuickNameManagerClient(surfacePrefix.c_str());
    mCustomMeteringClient = new cCustomMeteringManagerClient(surfacePrefix.c_str());
    // The channel model is built with the pump running: it takes the dispatch
    // lock only while it makes its switch drivers.
    dispatch.reset();
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings input;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(input);
    sChannelServices channelServices;
    channelServices.mEngine = dedodUri;
    mChannelManager = new cChannelManager(mPointManager, mixer, input, channelServices);
    mChannelProxyManager = new cChannelProxyManager(mChannelManager, mixer);
    mPAFLManager = new cPAFLManager(mPointManager, mixer);
    mSocketModel =
        new cSocketModel(mPointManager, dedodUriPrefix, surfacePrefix, mUserProfileManager, mOptionCardManager);
    // After every owner of points: the channel mapper's tables replace the
    // all-unassigned start. Queuing a link may start the idle system
    // builder, which tells its listeners under the dispatch lock.
    dispatch = std::make_unique<cSyscallPollLocker>();
    mPointManager->CreateAssignments();
    dispatch.reset();
    // The scene-safes models, on the channel proxies.
    cSafesModelManager::sSources safes;
    safes.mMixer = [] {
        sMixerConfigurationSettings current;
        cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(current);
        return current;
    };
    safes.mProxies = [this]() -> const cChannelProxyManager* { return mChannelProxyManager; };
    safes.mSurfaceType = [] {
        cSyscallPollLocker lock;
        const cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        const cSurfaceHardwareDiscoveryBase* hardware = surface ? surface->GetSurfaceHardwareDiscovery() : nullptr;
        return hardware ? hardware->GetUnitType() : eUnitTypeNone;
    };
    mSafesModelManager = new cSafesModelManager(std::move(safes));
}

void cUIManagerHolder::ReplaceCounter(cNetworkConnectionCounter*& held, cNetworkConnectionCounter* counter)
{
    cSyscallPollLocker dispatch;
    delete held;
    held = counter;
}

void cUIManagerHolder::SetDedodUriNetworkConnectionCounter(cNetworkConnectionCounter* counter)
{
    ReplaceCounter(mDedodUriConnectionCounter, counter);
    Q_EMIT DedodUriNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetSurfaceNetworkConnectionCounter(cNetworkConnectionCounter* counter)
{
    ReplaceCounter(mSurfaceConnectionCounter, counter);
    Q_EMIT SurfaceNetworkConnectionCounterChanged();
}

cNetworkConnectionCounter* cUIManagerHolder::MakeCounter(const cDiscoveryObjectBase* discovery, const char* name)
{
    cSyscallPollLocker dispatch;
    return new cNetworkConnectionCounter(discovery, name);
}

// The old counter goes before the new one, of the same name, is made.
void cUIManagerHolder::RemoteDedodUriConnected(const cDiscoveryObjectBase* discovery)
{
    SetDedodUriNetworkConnectionCounter(nullptr);
    SetDedodUriNetworkConnectionCounter(MakeCounter(discovery, cNetworkConnectionCounter::cDedodUriObjectName));
}

void cUIManagerHolder::RemoteDedodUriDisconnected()
{
    SetDedodUriNetworkConnectionCounter(nullptr);
}

void cUIManagerHolder::RemoteSurfaceConnected(const cDiscoveryObjectBase* discovery)
{
    SetSurfaceNetworkConnectionCounter(nullptr);
    SetSurfaceNetworkConnectionCounter(MakeCounter(discovery, cNetworkConnectionCounter::cSurfaceObjectName));
}

void cUIManagerHolder::RemoteSurfaceDisconnected()
{
    SetSurfaceNetworkConnectionCounter(nullptr);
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
