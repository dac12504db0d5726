#pragma once

// The touch screen's top-level window, 1024 x 768 design units times the
// screen-scaling factor. It shows the menu handlers' form holders in seven
// fixed slots (eFormPosition) and owns the global layer above them (a
// layered layout over the whole window) where popups and banners of any form
// go. Until a user interface is built it shows the connection screens; it
// then shows in its main slot the form of the screen the surface's
// screen-select keys chose (eTFTSwitchStates), follows the selected channel,
// routes sub-screen requests (eScreenState) to their handlers, holds screen
// changes back while something else owns the screen, tears the interface
// down for a show recall and builds it again afterwards, and falls back to
// the connection screens for good once communications are lost.
//
// What the window is given rather than knows (each may be absent; then the
// part is skipped): the menu handlers' maker, the screen-select keys, the
// builder of the connected interface, the FX unit of a selected channel,
// the program's form makers, the user-profile manager (the services'
// unless another is given) and the units' name prefixes, without
// which the window makes none of its own network objects.
//
// The connected interface is built once the user profiles are known: the
// login screen alone, full screen, while nobody is logged in, else the
// corner, zone and screen forms. A logout (nobody logged in after a login)
// brings the login screen back until the next login.
//
// GUI thread only.

#include "Common/Qt/eAppType.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"
#include "TouchScreen/Core/Dialog/iTouchScreenDialog.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/TouchScreenStates.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class cBuilderIdleWait;
class cChannel;
class cHelpViewer;
class cImageWidget;
class cMouseRedirectingManager;
class cNotificationPopupManager;
class cNotificationWidget;
class cQtSignalSlotSwitchDriver;
class cScreenStateNetObject;
class cScreensAhead;
class cShowRecallActivationClient;
class cTFTSoftRotaryManager;
class cTFTSwitchRotaryManager;
class cTouchScreenHelp;
class cTouchScreenServices;
class cUITalkbackNetObject;
class cUIUserProfileManager;
class cVirtualSoundCheckNotification;
class iScreenStateWindow;
class iTalkbackAssignWindow;
class iTFTSwitchWindow;
class cUnconnectedDisplayDriver;
class QLabel;
class QTimer;
class cUserInterfaceDialog;

class cUserInterfaceDialog : public cSquishableWidget,
                             public cMenuHandlerParent,
                             public iTouchScreenDialog,
                             public iFormGlobalLayer,
                             public iTouchScreenStates,
                             public iProcessingTabsForm
{
    Q_OBJECT

public:
    static constexpr int cSlotCount = 7;
    static constexpr int cDesignWidth = 1024;
    static constexpr int cDesignHeight = 768;
    // The background colour where no child paints.
    static constexpr int cFillRed = 14;
    static constexpr int cFillGreen = 12;
    static constexpr int cFillBlue = 13;
    // How long a show recall waits for the system builder to go idle before
    // it carries on regardless.
    static constexpr qint64 cBuilderIdleLimitMs = 5000;
    // The longest the hot-plug splash stays.
    static constexpr int cHotPlugSplashMs = 6000;
    // The external-app types an External window may be set to, 0 to 8.
    static constexpr int cExternalAppTypeCount = 9;

    // Makes the handler of a kind for the window; null when the kind has none.
    using tMenuHandlerMaker = std::function<cMenuHandlerBase*(eMenuHandlerKind kind, cUserInterfaceDialog& dialog)>;
    // Builds the connected interface after InitialEnquiryComplete: waits for
    // what it needs, then calls UserProfileInquiryComplete.
    using tInterfaceBuilder = std::function<void(cUserInterfaceDialog& dialog)>;
    // The FX unit whose send (for an FX send) or return (for an FX return)
    // is short on the channel's side; -1 for any other channel.
    using tShortFXUnit = std::function<int(cChannel* channel)>;
    // Whether the system builder is busy, and a clock in milliseconds: the
    // show recall's wait (stand-ins in tests).
    using tBuilderBusy = std::function<bool()>;
    using tClock = std::function<qint64()>;
    // The surface's object-name prefix at the moment the keys are made.
    using tSurfacePrefix = std::function<std::string()>;
    // A unit's object-name prefix at the moment an object is linked.
    using tUnitPrefix = std::function<std::string()>;
    // The design places of the two corner holders (not slots).
    static constexpr int cCornerWidth = 112;
    static constexpr int cCornerHeight = 55;
    static constexpr int cNorthEastCornerX = 912;
    // The login form's margins on every side.
    static constexpr int cLoginMargin = 5;
    // The surface-lock name driver's name, "Processing" or "Other".
    static constexpr char cSurfaceLockNameFormat[] = "System Info %s Surface Lock Name";

    cUserInterfaceDialog(eTouchScreenType type, QWidget* parent);
    ~cUserInterfaceDialog() override;

    // Design geometry of a slot; an empty rectangle outside 0 to 6.
    static QRect SlotDesignGeometry(int slot);

    // The shell's own handler of a kind, its forms made from the window's
    // form makers: the maker every window starts with.
    static cMenuHandlerBase* MakeShellMenuHandler(eMenuHandlerKind kind, cUserInterfaceDialog& dialog);
    // The event-log form the utility setup shows, made by name once.
    QWidget* EventLogForm();
    void SetMenuHandlerMaker(tMenuHandlerMaker maker) { mMakeHandler = std::move(maker); }
    void SetInterfaceBuilder(tInterfaceBuilder builder) { mBuildInterface = std::move(builder); }
    void SetShortFXUnit(tShortFXUnit shortUnit) { mShortFXUnit = std::move(shortUnit); }
    // Borrowed; null when the window has none.
    void SetScreenSelectKeys(iScreenSelectKeys* keys) { mKeys = keys; }
    // Lets a Settings or Unified window make the surface's screen-select
    // key manager itself, once, when it first builds its interface (unless
    // keys were given); the manager's sections reach TFTSwitchStateChanged
    // queued and its sub-screens SetScreenState.
    void EnableScreenSelectKeys(eAppType appType, tSurfacePrefix surfacePrefix);
    // The key manager the window made; null before.
    cTFTSwitchRotaryManager* GetKeyManager() const { return mKeyManager.get(); }
    // Replaces the show recall's wait; the default reads the process's
    // system builder and a steady clock.
    void SetBuilderIdleSource(tBuilderBusy busy, tClock clock);
    // Lets the window make its own network objects (busy-status and
    // show-recall clients, soft rotaries, screen-state and talkback objects,
    // the surface-lock name driver), linked behind the engine's and the
    // surface's prefixes; without, it makes none.
    void SetUnitPrefixes(tUnitPrefix enginePrefix, tUnitPrefix surfacePrefix);
    // Borrowed; outlives the window or is replaced first. Without one the
    // services' is used, and without that nobody needs a login.
    void SetUserProfileManager(cUIUserProfileManager* profiles) { mProfiles = profiles; }
    // Milliseconds since the epoch when the program started, for the
    // build-time line.
    void SetProgramStartTime(qint64 startMs) { mProgramStartMs = startMs; }
    // Whether the window builds the screens of the screen-select keys ahead,
    // in the quiet time after it has shown its interface (off unless set),
    // so that a screen's first opening does not wait while it is built.
    void SetBuildScreensAhead(bool ahead) { mBuildScreensAhead = ahead; }
    // Which screens are built ahead, in their order (before the interface
    // is shown); DefaultScreensAhead() unless set.
    void SetScreensToBuildAhead(std::vector<eTFTSwitchStates> states) { mScreensToBuildAhead = std::move(states); }
    static std::vector<eTFTSwitchStates> DefaultScreensAhead();
    // True once every such screen is built and drawn, or when none is built ahead.
    bool AreScreensBuiltAhead() const;
    // What builds them; null when nothing is built ahead.
    const cScreensAhead* GetScreensAhead() const { return mScreensAhead; }

    // iTouchScreenDialog.
    QWidget* Widget() override { return this; }
    void InitialEnquiryComplete() override;
    // The application hands both to the UI manager holder itself.
    void NewMixerConfiguration(bool showRecall, bool changed) override {}
    void NewInputConfiguration() override {}
    void DisableScreenTransition(bool disable) override;
    void ShowCancelConnectionScreen() override;
    void ShowConnectingToTarvexScreen() override;
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType) override;
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool surfaceLostComms, bool engineLostComms) override;
    void RemoteConnectionStateChanging() override { emit RemoteConnectionStateChangingSignal(); }
    // The forms' list, and with it the services the window takes the user
    // interface's managers from (none before: no managers).
    void ServeForms(const cTouchScreenForms* forms) override;
    // Made with the interface, gone with it; null before.
    cSystemBusyStatusClient* GetBusyStatusClient() const override;
    bool IsUserInterfaceShown() const override;

    // cMenuHandlerParent: shows the holder in the slot, hiding the one shown
    // there before. Nothing once communications are lost.
    void ShowForm(cFormHolder* holder, eFormPosition position) override;
    void HideForm(eFormPosition position);
    // Moves the widget to the slot's place; false, traced, outside 0 to 6.
    bool SetFormPosition(QWidget* widget, int slot) const;

    // iFormGlobalLayer.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override;
    void PublicRemoveFromGlobalLayer(QWidget* widget) override;
    // Hides the help bubbles, when the window has its help.
    void HideHelp() override;

    // iTouchScreenStates: the desktop editor's application type.
    int GetApplicationType() const override { return 4; }
    int GetTFTState() const override;
    void SetTFTState(int tftState) override;
    // iTouchScreenDialog: the screen handed on over a rebuild.
    int ShownScreen() const override;
    void OpenOnScreen(int tftState) override;
    void SetScreenState(int screenState) override;
    // Through the screen-state object to the surface's other touch screens.
    void SetSettingsScreenState(int tftState, int screenState) override;
    void ShowHomeScreen();

    // The pieces of building the connected interface. CreateMainWidget makes
    // the main widget (the background and the parent of every holder) and
    // the handlers of the window's type; DisplayUserInterface shows the
    // West, South and East forms and the current TFT state's form.
    void CreateMainWidget();
    void DisplayUserInterface();
    // The handlers of the window's type (and the key manager, when enabled);
    // an existing handler is kept.
    void CreateUserInterface();
    // The soft rotaries and the screen-state object, once; they survive
    // rebuilds.
    virtual void CreateCommonNetObjects();
    // The login form alone, full screen, until the next login.
    void CreateLoginUserInterface();
    // Takes the interface down to the connection screens' state.
    void ClearUI();

    cMenuHandlerBase* GetMenuHandler(eMenuHandlerKind kind) const;
    // The handler whose form a TFT state shows; null when none.
    cMenuHandlerBase* GetMenuHandlerForState(eTFTSwitchStates state) const;

    // For the window's tests and the interface's builder.
    eTouchScreenType GetTouchScreenType() const { return mType; }
    int GetExternalAppType() const { return mExternalAppType; }
    cFormHolder* GetSlot(int slot) const;
    QWidget* GetMainWidget() const;
    cUnconnectedDisplayDriver* GetUnconnectedDisplayDriver() const { return mDriver; }
    cLayeredWidgetLayout* GetGlobalLayer() const { return mLayout; }
    eTFTSwitchStates GetCurrentTFTState() const { return mCurrentTFTState; }
    bool AreScreenTransitionsDisabled() const { return mTransitionsDisabled; }
    bool IsFullscreen(eTFTSwitchStates state) const { return mFullScreen.value(state, false); }
    bool IsShowRecallInProgress() const { return mShowRecallInProgress; }
    // While the interface a show recall hid is still to be taken down: from
    // the grant until the interface is built again or cleared.
    bool IsTakingDownForShowRecall() const { return mRecallTakeDownLeft; }
    bool IsCommsLost() const { return mCommsLost; }
    bool IsUserInterfaceBuilt() const { return mUserInterfaceBuilt; }
    cChannel* GetCurrentChannel() const { return mCurrentChannel; }
    // While the surface is locked, ChangeChannel only records the channel as
    // the one to show at unlock.
    cChannel* GetRequestedChannel() const { return mRequestedChannel; }
    QWidget* GetShowRecallSplash() const;
    // Puts the program's show-recall splash in place of the plain picture
    // the dialog starts with; the dialog takes it over.
    void SetShowRecallSplash(QWidget* splash);
    QWidget* GetHotPlugSplash() const;
    // The corner holders (children of the main widget); null without one.
    cFormHolder* GetCornerHolder(bool east) const;
    cShowRecallActivationClient* GetShowRecallActivationClient() const { return mShowRecallClient; }
    cTFTSoftRotaryManager* GetSoftRotaryManager() const { return mSoftRotaries.get(); }
    cScreenStateNetObject* GetScreenStateNetObject() const { return mScreenState.get(); }
    cUITalkbackNetObject* GetTalkbackNetObject() const { return mTalkback; }
    cQtSignalSlotSwitchDriver* GetSurfaceLockDriver() const { return mSurfaceLockDriver.get(); }
    cVirtualSoundCheckNotification* GetVirtualSoundCheckBanner() const { return mBanner; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    // The help and home keys and the help viewer, made with the first
    // interface and kept; null before.
    cTouchScreenHelp* GetHelp() const { return mHelp; }
    cHelpViewer* GetHelpViewer() const;
    // Made with each interface (when the window has the unit prefixes);
    // null before and after a clear.
    cNotificationPopupManager* GetNotificationPopupManager() const { return mNotificationPopups; }
    // The notification icon, made when the interface is shown, gone with the
    // main widget; null before.
    cNotificationWidget* GetNotificationWidget() const;

public slots:
    virtual void UserProfileInquiryComplete();
    // The first login after the login screen was shown: the interface
    // replaces it. Nothing while no login screen is up.
    void InitialLoginComplete();
    // Nobody is logged in any more: the login screen again.
    void UserLoggedOut();
    void TFTSwitchStateChanged(eTFTSwitchStates state);
    void ShowFullscreen(eTFTSwitchStates state, bool full);
    void SetFullscreen(eTFTSwitchStates state, bool full);
    void ChangeChannel(cChannel* channel);
    // Passed to the processing screen while it is shown with a channel
    // (processing and unified windows).
    void ChangeProccessingTab(int processingState) override;
    void TryToTFTConnectFilter(bool lowPass) override;
    void RecallShowStarted();
    void RecallShowComplete();
    // The UI manager holder's signal of a show recall: nothing to do.
    void RecallingShow() {}
    void ShutDown();
    void RestartApplication();
    void RestartSBC();
    // A video hot-plug: the splash covers the screen until it completes or
    // for 6 s at most.
    void VgaHotPlugStart();
    void VgaHotPlugComplete();

signals:
    void AddToGlobalLayer(sLayeredWidgetDetail detail);
    void RemoveFromGlobalLayer(QWidget* widget);
    void RemoteConnectionStateChangingSignal();
    // The interface is hidden for a show recall and is being deleted with
    // the message pump held off: the show-recall activation client may go on.
    void ShowRecallActivationReady();
    // From the name and colour popup: the on-screen surface's tab order, and
    // the application's top-level focus.
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void AddingToGlobalLayer(sLayeredWidgetDetail detail);
    void RemovingFromGlobalLayer(QWidget* widget);
    // A platform with a real shut-down or restart acts here; this one none.
    void PrivateShutDown() {}
    void PrivateRestart() {}
    void PrivateRestartSBC() {}
    // Shows every screen's form once in the main slot (not the FX rack), so
    // that each is built; reached by name only.
    void ShowFullUI();
    // The surface's lock state: the lock screen covers the window while the
    // surface is locked; the selection made meanwhile is applied at unlock.
    void SurfaceLockChanged(bool locked);

private:
    void CreateLayout();
    // Once the interface shows, when enabled: the screens built ahead.
    void StartBuildingScreensAhead();
    void TransitionToUnconnected();
    // The rest of RecallShowStarted once the builder is idle (or the wait
    // ran out).
    void TearDownForShowRecall();
    // The show-recall splash on top, the plain one with its picture decoded.
    void ShowShowRecallSplash();
    void DeleteMenuHandlers(bool full);
    // The interface a show recall left hidden, part by part, and then the
    // main widget; nothing when none is left.
    void FinishRecallTakeDown();
    void DeleteHandler(eMenuHandlerKind kind);
    void MakeHandler(eMenuHandlerKind kind);
    // Hides slots 6 and 5 and shows the handler's form in slot 6 or 5, as
    // the state's full-screen flag says.
    void ShowStateForm(cMenuHandlerBase* handler, bool full);
    // Whether the handler's form is shown for the state already, in its slot
    // with no form in the other: showing it again would only hide and show it.
    bool IsStateFormShown(cMenuHandlerBase* handler, bool full) const;
    void PlaceShortFXUnit();
    iDialogMenuHandler* VisibleProcessingHandler() const;
    void DeleteMainWidget();
    cUIUserProfileManager* UserProfiles() const;
    // The services the forms were served with; null before.
    const cTouchScreenServices* Services() const;
    std::string EnginePrefix() const;
    std::string SurfacePrefix() const;
    void CreateSurfaceLockDriver();
    // The busy-status and show-recall clients, made anew with each build.
    void CreateClients();
    void DeleteClients();
    void CreateCornerForms();
    // The talkback form and its object, of the Settings set.
    void CreateTalkback();
    // The help viewer and the help, once; the keys are linked once there is
    // a surface prefix.
    void CreateHelp();
    // The notification popups on the global layer, handed to the listen
    // manager.
    void CreateNotificationPopups();
    bool IsLoginShown() const { return mHandlers[MENU_HANDLER_LOGIN] != nullptr; }

    eTouchScreenType mType;
    int mExternalAppType = 0;
    bool mUserInterfaceBuilt = false;
    cChannel* mCurrentChannel = nullptr;
    cChannel* mRequestedChannel = nullptr;
    cMouseRedirectingManager* mMouseRedirect = nullptr;
    QPointer<cImageWidget> mMainWidget;
    cUnconnectedDisplayDriver* mDriver = nullptr;
    QPointer<QWidget> mShowRecallSplash;
    // Without a parent: the window deletes it.
    QLabel* mHotPlugSplash = nullptr;
    QTimer* mHotPlugTimer = nullptr;
    bool mShowRecallInProgress = false;
    bool mSurfaceLocked = false;
    bool mCommsLost = false;
    // A holder goes with its handler: the slots do not keep it alive.
    std::array<QPointer<cFormHolder>, cSlotCount> mSlots;
    std::array<cMenuHandlerBase*, MENU_HANDLER_KIND_COUNT> mHandlers{};
    QMap<int, bool> mFullScreen;
    cLayeredWidgetLayout* mLayout = nullptr;
    bool mDeferredState = false;
    bool mTransitionsDisabled = false;
    // While ShowHomeScreen chooses processing: home is shown for it, though
    // the channel's deselection has not come back from the surface yet.
    bool mGoingHome = false;
    eTFTSwitchStates mCurrentTFTState = TFT_STATE_PROCESSING;
    eTFTSwitchStates mDeferredTFTState = TFT_STATE_PROCESSING;
    cBuilderIdleWait* mIdleWait = nullptr;
    // The interface hidden for a show recall, still to be taken down.
    bool mRecallTakeDownLeft = false;
    bool mBuildScreensAhead = false;
    std::vector<eTFTSwitchStates> mScreensToBuildAhead = DefaultScreensAhead();
    // A child of the window, while the interface is built and screens remain.
    cScreensAhead* mScreensAhead = nullptr;
    tBuilderBusy mBuilderBusy;
    tClock mClock;
    tMenuHandlerMaker mMakeHandler;
    tInterfaceBuilder mBuildInterface;
    tShortFXUnit mShortFXUnit;
    iScreenSelectKeys* mKeys = nullptr;
    eAppType mKeysAppType = APP_TYPE_UNIFIED;
    tSurfacePrefix mKeysSurfacePrefix;
    std::unique_ptr<iTFTSwitchWindow> mKeyWindow;
    std::unique_ptr<cTFTSwitchRotaryManager> mKeyManager;
    const cTouchScreenForms* mForms = nullptr;
    cUIUserProfileManager* mProfiles = nullptr;
    tUnitPrefix mEnginePrefix;
    tUnitPrefix mSurfacePrefix;
    qint64 mProgramStartMs = 0;
    // Children of the window; deleted under the dispatch lock.
    cSystemBusyStatusClient* mBusyClient = nullptr;
    cShowRecallActivationClient* mShowRecallClient = nullptr;
    cUITalkbackNetObject* mTalkback = nullptr;
    std::unique_ptr<iTalkbackAssignWindow> mTalkbackWindow;
    QPointer<QWidget> mTalkbackForm;
    QPointer<QWidget> mSceneConfirmationForm;
    QPointer<QWidget> mEventLogForm;
    // Survive rebuilds and clears.
    std::unique_ptr<cTFTSoftRotaryManager> mSoftRotaries;
    std::unique_ptr<iScreenStateWindow> mScreenStateWindow;
    std::unique_ptr<cScreenStateNetObject> mScreenState;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSurfaceLockDriver;
    cVirtualSoundCheckNotification* mBanner = nullptr;
    // Children of the window; survive rebuilds.
    QPointer<cHelpViewer> mHelpViewer;
    cTouchScreenHelp* mHelp = nullptr;
    // Deleted under the dispatch lock with the handlers.
    cNotificationPopupManager* mNotificationPopups = nullptr;
    // A child of the window, on the global layer.
    QPointer<cNotificationWidget> mNotificationWidget;
    // Children of the main widget.
    QPointer<cFormHolder> mNorthWestHolder;
    QPointer<cFormHolder> mNorthEastHolder;
};
