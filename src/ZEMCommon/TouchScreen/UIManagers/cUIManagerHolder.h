#pragma once

// The holder of the user interface's managers and clients: created once the
// user interface starts, it builds, when both units have answered their
// initial enquiry, every UI manager and client behind the units' name
// prefixes in a fixed order, owns them and hands them out; it also owns the
// processing panels' image caches and the routing manager from Init on. It
// keeps the selected, mix and spill channels and the selected strip, passes
// configuration changes on in a fixed order and follows the real units the
// program connects to (their connection counters and network settings
// managers). The program and the remote connection reach it through
// Instance(), which is null before the user interface exists; forms and
// their back ends receive the holder in their services object
// (cTouchScreenServices). What the holder drives above its own level it
// reaches through the hooks of UIManagerHolderHooks.h and the seams below,
// which the program sets.
//
// Threads: created, used and deleted on the GUI thread; the managers are
// built and deleted under the dispatch lock, as network objects are. The
// selection setters may be called on the message pump; their signals reach
// GUI-thread receivers queued.

#include "Common/Qt/eAppType.h"
#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class cCompImages;
class cFXImages;
class cDynamicsImages;
class cPreampModelImages;
class cRotaryImages;
class cShowManagerClient;
class cUIOptionCardManager;
class cUIUserProfileManager;
class cUINameColourManager;
class cAudioSendReceivePointManager;
class cChannelManager;
class cMultiChannelDCADriverHolder;
class cPAFLManager;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cQuickNameManagerClient;
class cCustomMeteringManagerClient;
class cChannelProxyManager;
class cRoutingManager;
class cChannel;
class cDateTimeNTPClient;
class cDravexStatusManager;
class cDravexStatusManagerParent;
class cFPSWidget;
class cNetworkConnectionCounter;
class cNotificationPopupProxy;
class cNotificationWidgetState;
class cPreferencesManagerClient;
class cProxyTimedPopup;
class cLibraryManagerClient;
class cSafesModelManager;
class cExternalControllerManager;
class cSocketModel;
class cVirtualSoundCheckRangeNetObject;
class cSceneManagerIntermediateClient;
class cSceneImportManagerClient;
struct sNotificationLookAndFeel;
class iFormGlobalLayer;
class QEvent;
class QMutex;
class QWidget;
class cUIBankSwitcherManager;
class cUICustomRotaryManager;
class cUISoftControlManager;
class cUIChannelSelectListener;
class cUIChannelMapperListener;
class iUISelectionHolder;
class cUICopyPasteResetManager;
class cUIListenManager;
class cUISetupSwitchManager;
class iUIFXModel;
class iUIFXRack;
class iUIDynamicsModel;
class iUIDynamicsRack;

class cUIManagerHolder : public cUIDialogSignals,
                         public iUIChannels,
                         public iUISockets,
                         public iUIFXRackSource,
                         public iUIBankSwitcher,
                         public iUIIPControllers,
                         public iUIUserProfiles,
                         public iUIPreferences,
                         public iUINamesAndColours,
                         public iUISendReceivePoints,
                         public iUIImages,
                         public iUINotifications,
                         public iUIMemory,
                         public iUISurfaceControls,
                         public iUISystemStatus,
                         public iUIMixModel,
                         public iUIShellForms,
                         public iUIDialogHost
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
    // Borrowed; set before Init. Null: no FX identity lists and no FX rack.
    static void SetUIFXModel(iUIFXModel* model);
    // Borrowed; set before the initial enquiry completes. Null: no dynamics rack.
    static void SetUIDynamicsModel(iUIDynamicsModel* model);
    // Borrowed; set before the initial enquiry completes and cleared before
    // the connection goes. Null: no real units are followed.
    static void SetRemoteUnits(iRemoteUnits* units);
    static iRemoteUnits* GetRemoteUnits();
    // What builds a unit's network settings manager when a real unit
    // connects (the unit's discovery object; true for the Tarvex). Unset:
    // the unit's own settings manager. Set by whoever puts the program
    // together, on the holder it made.
    using tNetworkSettingsMaker = std::function<QObject*(const cDiscoveryObjectBase* unit, bool dedodUri)>;
    void SetNetworkSettingsMaker(tNetworkSettingsMaker maker) { mNetworkSettingsMaker = std::move(maker); }
    // What builds the touch screen's object for the surface's Libraries key
    // (the surface's name prefix; the holder as parent), which the library
    // popups follow through their services. Set before the initial enquiry
    // completes; unset: none is built.
    using tLibraryFormIntermediateMaker = std::function<QObject*(const std::string& surfacePrefix, QObject* parent)>;
    void SetLibraryFormIntermediateMaker(tLibraryFormIntermediateMaker maker)
    {
        mLibraryFormIntermediateMaker = std::move(maker);
    }
    // The touch-screen application this holder serves (the desktop program
    // is APP_TYPE_VANTOR): types 1, 2 and 4 have a scene safes model.
    static void SetApplicationType(eAppType type);
    static eAppType GetApplicationType();
    static bool HasSafesModel(eAppType type);

    // The discovery the holder's managers read the units from: the styles
    // set here (they outlive the holder), else the process's own. Set
    // before the initial enquiry completes.
    void SetStyles(const iUIStyles* styles) { mStyles = styles; }
    const iUIStyles& GetStyles() const;

    // Initialises the UI utilities first, then the image manager and the
    // image caches; the destructor deletes the caches and then cleans the
    // UI utilities up.
    void Init();
    // Deletes the image caches and builds them anew, empty: callers that
    // kept a cache must fetch it again. Both this and the destructor hold
    // ImageCachesLock while they delete and make the caches.
    void RecreateImageCaches();
    // What a reader of a cache off the GUI thread (the QML image thread)
    // holds while it fetches the cache and reads from it, so that the cache
    // is not deleted under it.
    static QMutex& ImageCachesLock();
    // The engine's new input or mixer configuration: the UI utilities first.
    // A new mixer configuration tells ChannelManagerAboutToChange first,
    // clears the selected channel (not the mix or spill channel) and tells
    // MixerConfigurationChanged last; the selected channel stays selected
    // across a new input configuration. The DCA memberships rebuild on the
    // two signals, queued.
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRestore = false);

    // The UI utilities' input and then mixer configuration handlers run first.
    // The prefixes are the Tarvex's and the surface's discovery-object name
    // prefixes (empty for the program's own system). A second call does nothing.
    void InitialEnquiryComplete(const std::string& dedodUriPrefix, const std::string& surfacePrefix);
    // The same with the connections the units' messages arrive on (0 in
    // this process), which the name and colour manager hears alone.
    void InitialEnquiryComplete(const sUnitAddress& dedodUri, const sUnitAddress& surface);

    // The selection. A channel that is the right-hand half of a stereo pair
    // is stored and told as its left-hand half; each setter emits only when
    // the stored channel changes. Any thread.
    void SetCurrentlySelectedChannel(cChannel* channel);
    void SetCurrentMixChannel(cChannel* channel);
    void SetCurrentSpillChannel(cChannel* channel);
    // Always emits StripSelected, even with the values already stored.
    void SetCurrentlySelectedStrip(UBYTE stripNumber, eBank bank, UBYTE layer);
    void SetTalkbackState(bool on);
    cChannel* GetCurrentlySelectedChannel() const override { return mSelectedChannel.load(); }
    cChannel* GetCurrentMixChannel() const override { return mMixChannel.load(); }
    cChannel* GetCurrentSpillChannel() const override { return mSpillChannel.load(); }
    UBYTE GetCurrentlySelectedStripNumber() const { return mSelectedStrip; }
    eBank GetCurrentlySelectedBank() const override { return mSelectedBank; }
    UBYTE GetCurrentlySelectedLayer() const override { return mSelectedLayer; }

    // Borrowed: who hears of the expander status managers' presence and card
    // changes (the application, as it builds the holder); set before the
    // initial enquiry completes and outliving the holder. Null: nobody.
    void SetExpanderStatusParent(cDravexStatusManagerParent* parent);

    // Held, not owned: set by the touch-screen dialog and the home screen.
    QWidget* GetNorthWestCornerForm() const override { return mNorthWestCornerForm; }
    void SetNorthWestCornerForm(QWidget* form) override { mNorthWestCornerForm = form; }
    QWidget* GetHomeScreen() const override { return mHomeScreen; }
    void SetHomeScreen(QWidget* homeScreen) override { mHomeScreen = homeScreen; }

    // The per-unit objects of a connected real unit: the old one goes (the
    // counter under the dispatch lock), the new one (null allowed) is stored
    // and the changed signal emitted.
    void SetTarvexNetworkConnectionCounter(cNetworkConnectionCounter* counter);
    void SetSurfaceNetworkConnectionCounter(cNetworkConnectionCounter* counter);
    void SetTarvexNetworkSettingsManager(QObject* manager);
    void SetSurfaceNetworkSettingsManager(QObject* manager);
    cNetworkConnectionCounter* GetTarvexNetworkConnectionCounter() const override { return mTarvexCounter; }
    cNetworkConnectionCounter* GetSurfaceNetworkConnectionCounter() const override { return mSurfaceCounter; }
    QObject* GetTarvexNetworkSettingsManager() const override { return mTarvexNetworkSettings; }
    QObject* GetSurfaceNetworkSettingsManager() const override { return mSurfaceNetworkSettings; }
    cUIUnitSignals* UnitSignals() override { return this; }
    cUIDialogSignals* DialogSignals() override { return this; }

    // Follows the scene intermediate client's auto-update and preview-mode
    // states: its AutoUpdateStatusChangedSignal(bool) and
    // PreviewModeStatusChangedSignal(bool), and the states it has now, which
    // are shown at once when on.
    void FollowSceneStatus(QObject* sceneClient, bool autoUpdateOn, bool previewModeOn);

    // The frames-per-second overlay: made, or deleted when there is one.
    void ToggleFPSAnalysis();
    void RemoveFPS();
    cFPSWidget* GetFPSWidget() const { return mFPSWidget; }
    // Borrowed: the touch-screen dialog's global layer the overlay sits on
    // (set while the dialog shows its user interface). Without one the
    // overlay is a window of its own.
    void SetGlobalLayer(iFormGlobalLayer* layer) { mGlobalLayer = layer; }
    // Nothing to clear in this program.
    void ClearMACAddressUDEVRule() {}

    // Alt+F toggles the frames-per-second overlay; the release of F12 is
    // taken. Everything else goes on.
    bool eventFilter(QObject* watched, QEvent* event) override;

    static constexpr char cDateTimeClientName[] = "Touch ScreenDate Time NTP Client";
    static constexpr char cSurfaceExpanderStatusName[] = "TouchScreen Surface Status Manager";
    static constexpr char cDedodUriExpanderStatusName[] = "TouchScreen DedodUri Status Manager";
    static constexpr char cFPSWidgetName[] = "Global FPS Widget";
    static constexpr char cTrackingChangesText[] = "Tracking Changes";
    static constexpr char cPreviewModeText[] = "Preview Mode";

    // Null until the initial enquiry is complete.
    cDateTimeNTPClient* GetDateTimeNTPClient() const override { return mDateTimeClient; }
    cPreferencesManagerClient* GetPreferencesManagerClient() const override { return mPreferencesClient; }
    cNotificationPopupProxy* GetNotificationPopupProxy() const override { return mPopupProxy; }
    cDravexStatusManager* GetSurfaceExpanderStatusManager() const { return mSurfaceExpanderStatus; }
    cDravexStatusManager* GetDedodUriExpanderStatusManager() const { return mDedodUriExpanderStatus; }
    const sNotificationLookAndFeel* GetPreviewLook() const { return mPreviewLook.get(); }
    const sNotificationLookAndFeel* GetUpdatingLook() const { return mUpdatingLook.get(); }
    // Null before Init.
    cNotificationWidgetState* GetNotificationWidgetState() const override { return mNotificationWidgetState; }

    // Null until the initial enquiry is complete.
    cUINameColourManager* GetUINameColourManager() const override { return mNameColourManager; }
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const override { return mPointManager; }
    cChannelManager* GetChannelManager() const override { return mChannelManager; }
    cUIChannelSignals* ChannelSignals() override { return this; }
    cChannelProxyManager* GetChannelProxyManager() const { return mChannelProxyManager; }
    // Null before Init.
    cRoutingManager* GetRoutingManager() const override { return mRoutingManager; }
    // The channels' DCA memberships; null before the initial enquiry.
    cMultiChannelDCADriverHolder* GetMultiChannelDCADriverHolder() const override { return mDCADriverHolder; }
    cPAFLManager* GetPAFLManager() const override { return mPAFLManager; }
    cUIUserProfileManager* GetUIUserProfileManager() const override { return mUserProfileManager; }
    cShowManagerClient* GetShowManagerClient() const override { return mShowManagerClient; }
    cUIOptionCardManager* GetUIOptionCardManager() const override { return mOptionCardManager; }
    cIPCtlrUIManager* GetIPCtlrDedodUriUIManager() const override { return mIPCtlrDedodUriUIManager; }
    cIPCtlrUIManager* GetIPCtlrSurfaceUIManager() const override { return mIPCtlrSurfaceUIManager; }
    cIPCtlrStatusManager* GetIPCtlrDedodUriStatusManager() const override { return mIPCtlrDedodUriStatusManager; }
    cIPCtlrStatusManager* GetIPCtlrSurfaceStatusManager() const override { return mIPCtlrSurfaceStatusManager; }
    cQuickNameManagerClient* GetQuickNameManagerClient() const { return mQuickNameClient; }
    cCustomMeteringManagerClient* GetCustomMeteringManagerClient() const override { return mCustomMeteringClient; }
    // Built in Init.
    cExternalControllerManager* GetExternalControllerManager() const { return mExternalControllerManager; }
    cSocketModel* GetSocketModel() const override { return mSocketModel; }
    // The virtual sound check's range, which the sockets and channels ask;
    // null before the initial enquiry.
    cVirtualSoundCheckRangeNetObject* GetVirtualSoundCheckRangeNetObject() const { return mVirtualSoundCheckRange; }
    // The scene-safes models (types 1, 2 and 4), built from the current
    // configuration when first asked for after the initial enquiry: their
    // ten thousand cells are left unmade in a run that never shows them.
    cSafesModelManager* GetSafesModelManager() override;
    // The object for the surface's Libraries key; null without a maker.
    QObject* GetLibraryFormIntermediate() const { return mLibraryFormIntermediate; }
    cLibraryManagerClient* GetLibraryManagerClient() const override { return mLibraryClient; }
    cSceneManagerIntermediateClient* GetSceneManagerIntermediateClient() const override { return mSceneClient; }
    cSceneImportManagerClient* GetSceneImportManagerClient() const override { return mSceneImportClient; }
    cUIBankSwitcherManager* GetUIBankSwitcherManager() const override { return mBankSwitcherManager; }
    // The surface's custom rotaries and soft keys; null until the initial
    // enquiry is complete.
    cUICustomRotaryManager* GetUICustomRotaryManager() const override { return mCustomRotaryManager; }
    cUISoftControlManager* GetUISoftControlManager() const override { return mSoftControlManager; }
    // Null before Init.
    cRotaryImages* GetRotaryImages() const override { return mRotaryImages; }
    cCompImages* GetCompImages() const override { return mCompImages; }
    cDynamicsImages* GetDynamicsImages() const override { return mDynamicsImages; }
    cPreampModelImages* GetPreampModelImages() const override { return mPreampModelImages; }
    // The FX panels' pictures: a fresh catalogue at every rebuild, so ask
    // for it each time.
    cFXImages* GetFXImages() const override { return mFXImages; }
    // Null until the initial enquiry is complete.
    cUICopyPasteResetManager* GetCopyPasteResetManager() const { return mCopyPasteResetManager; }
    cUISetupSwitchManager* GetUISetupSwitchManager() const override { return mSetupSwitchManager; }
    cUIListenManager* GetUIListenManager() const { return mListenManager; }
    // The FX rack; null until the initial enquiry is complete and without
    // an FX model.
    iUIFXRack* GetFXRack() const override { return mFXRack.get(); }
    iUIDynamicsRack* GetDynamicsRack() const override { return mDynamicsRack.get(); }
    // The surface's selection and talkback; null until the initial enquiry
    // is complete.
    cUIChannelSelectListener* GetChannelSelectListener() const override { return mChannelSelectListener; }
    cUIChannelMapperListener* GetChannelMapperListener() const { return mChannelMapperListener; }
    // Selects a channel from the user interface: the surface is told, the
    // selection follows at once. GUI thread; traced without a listener.
    void SelectChannel(sChannelStripKey key) override;

public Q_SLOTS:
    void NotifyRecallingShow();
    // A real unit has completed its connection, or is gone.
    void EditorRemoteTarvexConnected();
    void EditorRemoteTarvexDisconnected();
    void EditorRemoteSurfaceConnected();
    void EditorRemoteSurfaceDisconnected();
    // The scene client's states: shown as standing messages while on.
    void SceneAutoUpdateStatusChangedSlot(bool on);
    void ScenePreviewModeStatusChangedSlot(bool on);

Q_SIGNALS:
    // Emitted by the screen-select keys, not the holder: State is one of the
    // touch screen's screen states.
    void TFTSwitchChanged(qint32 State, bool Pressed);
    void TalkbackStateChanged(bool On);
    // Emitted by other parts of the user interface, not the holder.
    void CreateSquishObjectMap();
    void ShowHelpInContext();
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();
    void RecallingShow();

private:
    cUIManagerHolder();

    // Both halves of a stereo pair select the left-hand one.
    static cChannel* LeftHandHalf(cChannel* channel);
    // A real unit's counter and network settings manager, made anew.
    void FollowConnectedUnit(const cDiscoveryObjectBase* unit, bool dedodUri);
    void BuildPopupLooks();

    cUINameColourManager* mNameColourManager = nullptr;
    cAudioSendReceivePointManager* mPointManager = nullptr;
    cChannelManager* mChannelManager = nullptr;
    cChannelProxyManager* mChannelProxyManager = nullptr;
    cRoutingManager* mRoutingManager = nullptr;
    cMultiChannelDCADriverHolder* mDCADriverHolder = nullptr;
    cPAFLManager* mPAFLManager = nullptr;
    cUIUserProfileManager* mUserProfileManager = nullptr;
    cShowManagerClient* mShowManagerClient = nullptr;
    cUIOptionCardManager* mOptionCardManager = nullptr;
    cIPCtlrUIManager* mIPCtlrSurfaceUIManager = nullptr;
    cIPCtlrUIManager* mIPCtlrDedodUriUIManager = nullptr;
    cIPCtlrStatusManager* mIPCtlrDedodUriStatusManager = nullptr;
    cIPCtlrStatusManager* mIPCtlrSurfaceStatusManager = nullptr;
    cQuickNameManagerClient* mQuickNameClient = nullptr;
    cCustomMeteringManagerClient* mCustomMeteringClient = nullptr;
    cDateTimeNTPClient* mDateTimeClient = nullptr;
    cPreferencesManagerClient* mPreferencesClient = nullptr;
    cNotificationPopupProxy* mPopupProxy = nullptr;
    cNotificationWidgetState* mNotificationWidgetState = nullptr;
    cDravexStatusManager* mSurfaceExpanderStatus = nullptr;
    cDravexStatusManager* mDedodUriExpanderStatus = nullptr;
    cDravexStatusManagerParent* mExpanderStatusParent = nullptr;
    std::unique_ptr<sNotificationLookAndFeel> mPreviewLook;
    std::unique_ptr<sNotificationLookAndFeel> mUpdatingLook;
    cFPSWidget* mFPSWidget = nullptr;
    iFormGlobalLayer* mGlobalLayer = nullptr;
    // Gives the clients' timed notices to the popup proxy, once it exists.
    std::unique_ptr<cProxyTimedPopup> mTimedPopup;
    cExternalControllerManager* mExternalControllerManager = nullptr;
    cSocketModel* mSocketModel = nullptr;
    cVirtualSoundCheckRangeNetObject* mVirtualSoundCheckRange = nullptr;
    cSafesModelManager* mSafesModelManager = nullptr;
    bool mSafesModelDue = false;
    QObject* mLibraryFormIntermediate = nullptr;
    tLibraryFormIntermediateMaker mLibraryFormIntermediateMaker;
    tNetworkSettingsMaker mNetworkSettingsMaker;
    cLibraryManagerClient* mLibraryClient = nullptr;
    cSceneManagerIntermediateClient* mSceneClient = nullptr;
    cSceneImportManagerClient* mSceneImportClient = nullptr;
    // The real units followed.
    cNetworkConnectionCounter* mTarvexCounter = nullptr;
    cNetworkConnectionCounter* mSurfaceCounter = nullptr;
    QObject* mTarvexNetworkSettings = nullptr;
    QObject* mSurfaceNetworkSettings = nullptr;
    // The selection.
    std::atomic<cChannel*> mSelectedChannel{nullptr};
    std::atomic<cChannel*> mMixChannel{nullptr};
    std::atomic<cChannel*> mSpillChannel{nullptr};
    std::atomic<UBYTE> mSelectedStrip{0};
    // None of the three banks.
    std::atomic<eBank> mSelectedBank{eBank(3)};
    std::atomic<UBYTE> mSelectedLayer{0};
    QWidget* mNorthWestCornerForm = nullptr;
    QWidget* mHomeScreen = nullptr;
    cUIBankSwitcherManager* mBankSwitcherManager = nullptr;
    cUICustomRotaryManager* mCustomRotaryManager = nullptr;
    cUISoftControlManager* mSoftControlManager = nullptr;
    // The caches' builder they were made by, and the caches.
    iUIImageCaches* mImageCaches = nullptr;
    cRotaryImages* mRotaryImages = nullptr;
    cCompImages* mCompImages = nullptr;
    cPreampModelImages* mPreampModelImages = nullptr;
    cFXImages* mFXImages = nullptr;
    const iUIStyles* mStyles = nullptr;
    cDynamicsImages* mDynamicsImages = nullptr;
    cUICopyPasteResetManager* mCopyPasteResetManager = nullptr;
    cUISetupSwitchManager* mSetupSwitchManager = nullptr;
    cUIListenManager* mListenManager = nullptr;
    cUIChannelSelectListener* mChannelSelectListener = nullptr;
    cUIChannelMapperListener* mChannelMapperListener = nullptr;
    // What the listeners set: the holder's selection.
    std::unique_ptr<iUISelectionHolder> mSelection;
    std::unique_ptr<iUIFXRack> mFXRack;
    std::unique_ptr<iUIDynamicsRack> mDynamicsRack;
};
