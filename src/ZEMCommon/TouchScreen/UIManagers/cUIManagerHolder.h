#pragma once

// The holder of the user interface's managers and clients: created once the
// user interface starts, it builds, when both units have answered their
// initial enquiry, the UI user profile manager, the show manager client and
// the option-card manager behind the units' name prefixes, owns them and
// hands them out; it also owns the processing panels' image caches from Init
// on. The program and the remote connection reach them through Instance(),
// which is null before the user interface exists; forms and their back ends
// receive the holder in their services object (cTouchScreenServices). What
// the holder drives above its own level it reaches through the hooks of
// UIManagerHolderHooks.h, which the program sets.
//
// Threads: created, used and deleted on the GUI thread; the managers are
// built and deleted under the dispatch lock, as network objects are.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"

#include <QObject>

#include <string>

class cRotaryImages;
class cShowManagerClient;
class cUIOptionCardManager;
class cUIUserProfileManager;
class cUINameColourManager;
class cAudioSendReceivePointManager;
class cChannelManager;
class cPAFLManager;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cQuickNameManagerClient;
class cCustomMeteringManagerClient;
class cLibraryManagerClient;
class cDiscoveryObjectBase;
class cNetworkConnectionCounter;
class cChannelProxyManager;
class cRoutingManager;
class cPreferencesManagerClient;
class cNotificationPopupProxy;
class cNotificationWidgetState;
class cProxyTimedPopup;
class cSafesModelManager;
class cExternalControllerManager;
class cSocketModel;
class cSceneManagerIntermediateClient;
class cSceneImportManagerClient;
class cUIChannelSelectListener;
class cUIChannelMapperListener;
class cUICopyPasteResetManager;

class cUIManagerHolder : public QObject
{
    Q_OBJECT
public:
    static cUIManagerHolder* CreateInstance();
    // Null before CreateInstance and after DeleteInstance.
    static cUIManagerHolder* Instance();
    static void DeleteInstance();

    ~cUIManagerHolder() override;
    cUIManagerHolder(const cUIManagerHolder&) = delete;
    cUIManagerHolder& operator=(const cUIManagerHolder&) = delete;

    // Borrowed; set before Init. Null: no texts and lists to drive.
    static void SetUIUtilityLifeCycle(iUIUtilityLifeCycle* utilities);
    // Borrowed; set before Init. Null: no image caches.
    static void SetUIImageCaches(iUIImageCaches* caches);

    // Initialises the UI utilities first, then the image manager and the
    // image caches; the destructor deletes the caches and then cleans the
    // UI utilities up.
    void Init();
    // Deletes the image caches and builds them anew, empty: callers that
    // kept a cache must fetch it again.
    void RecreateImageCaches();
    // The engine's new input or mixer configuration: the UI utilities first.
    void NewInputConfiguration();
    void NewMixerConfiguration();

    // The UI utilities' input and then mixer configuration handlers run first.
    // The prefixes are the Tarvex's and the surface's discovery-object name
    // prefixes (empty for the program's own system). A second call does nothing.
    void InitialEnquiryComplete(const std::string& dedodUriPrefix, const std::string& surfacePrefix);
    // The same with the connections the units' messages arrive on (0 in
    // this process), which the name and colour manager hears alone.
    void InitialEnquiryComplete(const sUnitAddress& dedodUri, const sUnitAddress& surface);

    // Null until the initial enquiry is complete.
    cUINameColourManager* GetUINameColourManager() const { return mNameColourManager; }
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const { return mPointManager; }
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    cChannelProxyManager* GetChannelProxyManager() const { return mChannelProxyManager; }
    // Null before Init.
    cExternalControllerManager* GetExternalControllerManager() const { return mExternalControllerManager; }
    // Null before Init.
    cRoutingManager* GetRoutingManager() const { return mRoutingManager; }
    cPAFLManager* GetPAFLManager() const { return mPAFLManager; }
    // Null until the initial enquiry is complete.
    cSocketModel* GetSocketModel() const { return mSocketModel; }
    cUIUserProfileManager* GetUIUserProfileManager() const { return mUserProfileManager; }
    cShowManagerClient* GetShowManagerClient() const { return mShowManagerClient; }
    cUIOptionCardManager* GetUIOptionCardManager() const { return mOptionCardManager; }
    cIPCtlrUIManager* GetIPCtlrDedodUriUIManager() const { return mIPCtlrDedodUriUIManager; }
    cIPCtlrUIManager* GetIPCtlrSurfaceUIManager() const { return mIPCtlrSurfaceUIManager; }
    cIPCtlrStatusManager* GetIPCtlrDedodUriStatusManager() const { return mIPCtlrDedodUriStatusManager; }
    cIPCtlrStatusManager* GetIPCtlrSurfaceStatusManager() const { return mIPCtlrSurfaceStatusManager; }
    cQuickNameManagerClient* GetQuickNameManagerClient() const { return mQuickNameClient; }
    cCustomMeteringManagerClient* GetCustomMeteringManagerClient() const { return mCustomMeteringClient; }
    cPreferencesManagerClient* GetPreferencesManagerClient() const { return mPreferencesClient; }
    cNotificationPopupProxy* GetNotificationPopupProxy() const { return mNotificationPopupProxy; }
    cSafesModelManager* GetSafesModelManager() const { return mSafesModelManager; }
    // Null before Init.
    cNotificationWidgetState* GetNotificationWidgetState() const { return mNotificationWidgetState; }
    cLibraryManagerClient* GetLibraryManagerClient() const { return mLibraryClient; }
    cSceneManagerIntermediateClient* GetSceneManagerIntermediateClient() const { return mSceneClient; }
    cSceneImportManagerClient* GetSceneImportManagerClient() const { return mSceneImportClient; }
    // Null before Init.
    cRotaryImages* GetRotaryImages() const { return mRotaryImages; }
    // Null until the initial enquiry is complete.
    cUICopyPasteResetManager* GetCopyPasteResetManager() const { return mCopyPasteResetManager; }
    // The surface's selection and talkback; null until the holder takes the
    // selection they report.
    cUIChannelSelectListener* GetChannelSelectListener() const { return mChannelSelectListener; }
    cUIChannelMapperListener* GetChannelMapperListener() const { return mChannelMapperListener; }
    // Selects a channel from the user interface: the surface is told, the
    // selection follows at once. GUI thread; traced without a listener.
    void SelectChannel(sChannelStripKey key);

    // The number of connections of each real unit the program is connected
    // to; null while that unit is not (always, in the program's own system).
    cNetworkConnectionCounter* GetDedodUriNetworkConnectionCounter() const { return mDedodUriConnectionCounter; }
    cNetworkConnectionCounter* GetSurfaceNetworkConnectionCounter() const { return mSurfaceConnectionCounter; }
    // The held counter is deleted under the dispatch lock and the new one
    // (owned from now on, or null) takes its place; the change is announced.
    void SetDedodUriNetworkConnectionCounter(cNetworkConnectionCounter* counter);
    void SetSurfaceNetworkConnectionCounter(cNetworkConnectionCounter* counter);
    // The remote connection completed a unit (its discovery object, which
    // the counter need not outlive) or lost it: the unit's counter is
    // replaced, or cleared.
    void RemoteDedodUriConnected(const cDiscoveryObjectBase* discovery);
    void RemoteDedodUriDisconnected();
    void RemoteSurfaceConnected(const cDiscoveryObjectBase* discovery);
    void RemoteSurfaceDisconnected();

Q_SIGNALS:
    void DedodUriNetworkConnectionCounterChanged();
    void SurfaceNetworkConnectionCounterChanged();

private:
    cUIManagerHolder();
    // Deletes held under the dispatch lock and holds counter instead.
    static void ReplaceCounter(cNetworkConnectionCounter*& held, cNetworkConnectionCounter* counter);
    // A counter of the unit, made under the dispatch lock.
    static cNetworkConnectionCounter* MakeCounter(const cDiscoveryObjectBase* discovery, const char* name);

    cUINameColourManager* mNameColourManager = nullptr;
    cAudioSendReceivePointManager* mPointManager = nullptr;
    cChannelManager* mChannelManager = nullptr;
    cChannelProxyManager* mChannelProxyManager = nullptr;
    cRoutingManager* mRoutingManager = nullptr;
    cExternalControllerManager* mExternalControllerManager = nullptr;
    cPAFLManager* mPAFLManager = nullptr;
    cSocketModel* mSocketModel = nullptr;
    cUIUserProfileManager* mUserProfileManager = nullptr;
    cShowManagerClient* mShowManagerClient = nullptr;
    cUIOptionCardManager* mOptionCardManager = nullptr;
    cIPCtlrUIManager* mIPCtlrSurfaceUIManager = nullptr;
    cIPCtlrUIManager* mIPCtlrDedodUriUIManager = nullptr;
    cIPCtlrStatusManager* mIPCtlrDedodUriStatusManager = nullptr;
    cIPCtlrStatusManager* mIPCtlrSurfaceStatusManager = nullptr;
    cQuickNameManagerClient* mQuickNameClient = nullptr;
    cCustomMeteringManagerClient* mCustomMeteringClient = nullptr;
    cPreferencesManagerClient* mPreferencesClient = nullptr;
    cNotificationPopupProxy* mNotificationPopupProxy = nullptr;
    // The clients' timed popups, through the proxy.
    cProxyTimedPopup* mTimedPopup = nullptr;
    cNotificationWidgetState* mNotificationWidgetState = nullptr;
    cSafesModelManager* mSafesModelManager = nullptr;
    cLibraryManagerClient* mLibraryClient = nullptr;
    cNetworkConnectionCounter* mDedodUriConnectionCounter = nullptr;
    cNetworkConnectionCounter* mSurfaceConnectionCounter = nullptr;
    cSceneManagerIntermediateClient* mSceneClient = nullptr;
    cSceneImportManagerClient* mSceneImportClient = nullptr;
    // The caches' builder they were made by, and the caches.
    iUIImageCaches* mImageCaches = nullptr;
    cRotaryImages* mRotaryImages = nullptr;
    cUICopyPasteResetManager* mCopyPasteResetManager = nullptr;
    cUIChannelSelectListener* mChannelSelectListener = nullptr;
    cUIChannelMapperListener* mChannelMapperListener = nullptr;
};
