#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QMutex>

#include <memory>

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
    cSyscallPollLocker dispatch;
    delete mCustomMeteringClient;
    delete mQuickNameClient;
    delete mSceneClient;
    delete mSceneImportClient;
    delete mIPCtlrSurfaceStatusManager;
    delete mIPCtlrDedodUriStatusManager;
    delete mIPCtlrDedodUriUIManager;
    delete mIPCtlrSurfaceUIManager;
    delete mOptionCardManager;
    delete mShowManagerClient;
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
    if (gUIUtilities)
        gUIUtilities->CleanUp();
}

void cUIManagerHolder::Init()
{
    if (gUIUtilities)
        gUIUtilities->Init();
    if (!mRoutingManager)
        mRoutingManager = new cRoutingManager();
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
    }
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
    mShowManagerClient = new cShowManagerClient(surfacePrefix.c_str());
    sSceneClientServices sceneServices;
    sceneServices.mEnginePrefix = dedodUriPrefix;
    sceneServices.mSurfacePrefix = surfacePrefix;
    sceneServices.mUserProfiles = mUserProfileManager;
    sceneServices.mShowManager = mShowManagerClient;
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
    // After every owner of points: the channel mapper's tables replace the
    // all-unassigned start. Queuing a link may start the idle system
    // builder, which tells its listeners under the dispatch lock.
    dispatch = std::make_unique<cSyscallPollLocker>();
    mPointManager->CreateAssignments();
}
