#pragma once

// The application object: for one turn of the launcher's loop it hosts the
// whole in-process system (the engine root, the surface root, the message
// pump and action ticks, the event log server, the TCP server, the USB
// hot-plug watcher, the UI managers, the touch screen and the main window's
// QML view), answers the discovery objects and runs the two application
// state machines: what this program reports as a control surface, and what
// its touch screen shows.
//
// Threads, and the only channels between them:
// - GUI thread: construction, StartApplication, StopApplication, deletion,
//   the state slots and everything that touches a widget or a QML view;
// - message-pump thread: the discovery callbacks (under the dispatch lock);
//   they change no state themselves but emit the state signals, which are
//   queued to the GUI thread and handled there in order;
// - connection and lost-comms threads: LostComms and ConnectionDisconnected,
//   connected directly; they touch only the connection record, under
//   mConnectionMutex, and emit the state signals.

#include "Common/Qt/eAppType.h"
#include "Common/Version/VantorVersion.h"
#include "KVNet/EventLog/cApplicationBase.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
#include "Surface/Protocol/eSurfaceApplicationState.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cApplicationSurfaceInterface.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/cApplicationScreenScaling.h"
#include "ZEMEditor/cSurfaceStateMachine.h"
#include "ZEMEditor/cTargetSurfaceHostName.h"
#include "ZEMEditor/cTouchscreenStateMachine.h"
#include "ZEMEditor/eTouchScreenApplicationState.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

class cDedodUriDiscoveryObject;
class cSurfaceDiscoveryObject;
class cApplicationPartFactory;
class cApplicationRemoteProgram;
class cApplicationSynchronisingProgram;
class cKVNetTCPServer;
class cProgramServices;
class cTouchScreenForms;
class cQQuickWidgetWithOwnContext;
class cSurface;
class cUSBHotPlugFileManager;
class cYKBox;
class iConfigurationFollower;
class iRemoteConnectionProgram;
class iRemoteSynchronisingProgram;
class iTouchScreenDialog;
class cUIManagerHolder;
class iUIManagerHolder;
class iRemoteUnits;
namespace ExitWrites
{
class cExitWrite;
}

class cApplication : public cApplicationBase,
                     public cApplicationDedoduriInterface,
                     public cApplicationSurfaceInterface,
                     public iSurfaceApplication
{
    Q_OBJECT
    Q_PROPERTY(QObject* surfaceQmlBackEnd READ surfaceQmlBackEnd NOTIFY surfaceQmlBackEndChanged)
    Q_PROPERTY(
        float widthScalingFactor READ widthScalingFactor WRITE setWidthScalingFactor NOTIFY widthScalingFactorChanged)
    Q_PROPERTY(float heightScalingFactor READ heightScalingFactor WRITE setHeightScalingFactor NOTIFY
                   heightScalingFactorChanged)
    Q_PROPERTY(float maxButtonSizeMM READ maxButtonSizeMM CONSTANT)
    Q_PROPERTY(bool windowedTouchScreen READ windowedTouchScreen NOTIFY windowedTouchScreenChanged)
    Q_PROPERTY(float windowedTouchScreenSize READ windowedTouchScreenSize NOTIFY windowedTouchScreenSizeChanged)

public:
    static constexpr eAppType cApplicationType = APP_TYPE_VANTOR;
    static constexpr const char* cProductName = "Qirvo Vantor";
    static constexpr const char* cVersionText = VantorVersion::cText;
    static constexpr int cTargetHostNameLength = cTargetSurfaceHostName::cLength;

    // Where the TCP server listens; the program's port on every address unless
    // a test moves it. Set before StartApplication.
    struct sServerAddress
    {
        // false: the program's own server on its standard port.
        bool mOverride = false;
        // 0: a port the system chooses.
        UWORD mPort = 0;
        QHostAddress mAddress = QHostAddress(QHostAddress::AnyIPv4);
    };
    static void SetServerAddress(const sServerAddress& address);

    static void CreateInstance();
    static cApplication* Instance() { return sApplication.load(); }
    static void DeleteInstance();

    void StartApplication(QWidget* mainWindow, cRemoteConnectionManager* remoteConnectionManager);
    void StopApplication();
    void CheckFirmwareVersionCompatibility();
    void PlaceWindowedContainer(bool restored);
    void CreateTouchScreen();
    void RecreateTouchScreen(bool windowModeChanged, bool scalingChanged);

    // Screen scaling.
    static void SetScreenScalingFactor() { cApplicationScreenScaling::Apply(); }
    static float GetScreenScalingFactor() { return cApplicationScreenScaling::StoredFactor(); }
    static float GetAppliedScreenScalingFactor() { return cApplicationScreenScaling::Applied(); }
    static float MapScreenScalingToTouchScreenSizeFraction(float scaling, int screenHeight)
    {
        return cApplicationScreenScaling::ScalingToSizeFraction(scaling, screenHeight);
    }
    static float MapTouchScreenSizeFractionToScreenScaling(float fraction, int screenHeight)
    {
        return cApplicationScreenScaling::SizeFractionToScaling(fraction, screenHeight);
    }
    static float CutScalingFactor(float scaling) { return cApplicationScreenScaling::Cut(scaling); }
    static int GetPrimaryScreenAvailableHeight() { return cApplicationScreenScaling::PrimaryScreenHeight(); }
    static float GetRequiredTouchScreenHeight() { return cApplicationScreenScaling::RequiredTouchScreenHeight(); }

    // iSurfaceApplication and the base.
    cSurface* GetSurface() override { return mSurface; }
    void DedoduriConnectionCancelRequested() override {}
    void ShutDownRequested(bool quit) override;
    void TickEvent() override {}
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device) override;
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device) override;

    // cApplicationDedoduriInterface (message-pump thread).
    void NewMixerConfiguration(bool flag, bool changed) override;
    void NewInputConfiguration() override;
    void DedodUriConnectionTimeout() override;
    void DedodUriInitialEnquiryComplete() override;
    void DedodUriVersionMissmatch() override;
    void DedodUriUnitTypeInvalid() override;

    // cApplicationSurfaceInterface (message-pump thread).
    void SurfaceConnectionTimeout() override;
    void SurfaceUnitTypeInvalid() override;
    void SurfaceVersionMissmatch() override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;

    void SetTargetSurfaceHostName(const char* hostName);
    QString GetTargetSurfaceHostName() const { return mTargetSurfaceHostName.Text(); }
    void LoadSurfaceHostName() { mTargetSurfaceHostName.Load(); }
    void ReadSurfaceNameFromFile() { mTargetSurfaceHostName.ReadFromFile(); }
    void WriteSurfaceHostNameToFile() { mTargetSurfaceHostName.WriteToFile(); }

    // The connections of the units' identification objects, as the enquiries
    // record them; for units joined by other means.
    void SetUnitConnectionIds(UWORD surfaceConnection, UWORD dedoduriConnection)
    {
        mSurfaceConnectionId.store(surfaceConnection);
        mDedoduriConnectionId.store(dedoduriConnection);
    }
    void ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType);
    void DisableScreenTransition(bool disable);
    bool GetCurrentUserPermission(int permission) const;
    const char* GetCurrentApplicationStateDescription() const { return "NYI"; }
    // The touch-screen type this application's windows are made as.
    int GetTouchScreenType() const { return TouchScreenTypeOf(cApplicationType); }
    // Types below 3 are touch-screen types themselves; every other one makes
    // a unified touch screen (4), traced as an error.
    static int TouchScreenTypeOf(eAppType applicationType);

    // What the state machines and the build hold now (GUI thread).
    eSurfaceApplicationState GetSurfaceApplicationState() const { return mSurfaceStateMachine.State(); }
    eTouchScreenApplicationState GetTouchscreenApplicationState() const { return mTouchscreenStateMachine.State(); }
    eTouchScreenConnectionFailedSubTypes GetConnectionFailedSubType() const { return mConnectionFailedSubType; }
    bool GetShutdownQuits() const { return mShutdownQuits; }
    UWORD GetSurfaceConnectionId() const { return mSurfaceConnectionId.load(); }
    UWORD GetDedoduriConnectionId() const { return mDedoduriConnectionId.load(); }
    void GetLostCommsFlags(bool* surfaceReports, bool* surface, bool* engine) const;
    cYKBox* GetDedodUri() const { return mDedodUri; }
    cKVNetTCPServer* GetTCPServer() const { return mTCPServer; }
    cQQuickWidgetWithOwnContext* GetMainQmlView() const { return mMainQmlView; }
    // The services every form and the main window's QML receive, and the
    // touch screen's form makers (every area's, made from them); null
    // outside StartApplication .. StopApplication.
    cProgramServices* GetServices() const { return mServices; }
    // The UI manager holder the services were handed; null while there are
    // no services.
    cUIManagerHolder* GetUIManagerHolder() const { return mHolder; }
    const cTouchScreenForms* GetTouchScreenForms() const { return mTouchScreenForms; }
    iTouchScreenDialog* GetUserInterfaceDialog() const { return mUserInterfaceDialog; }
    QWidget* GetWindowedContainer() const { return mWindowedContainer; }
    bool IsUserInterfaceBuilt() const { return mUserInterfaceBuilt; }
    QWidget* GetMainWindow() const { return mMainWindow; }
    // What the remote connection manager is given while the application runs.
    iRemoteConnectionProgram* GetRemoteConnectionProgram() const;
    iRemoteSynchronisingProgram* GetRemoteSynchronisingProgram() const;
    // The program's remote connection manager (the QML facade drives it); null while none.
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    // The metering repeater made at the engine's initial enquiry; null before or without one.
    iConfigurationFollower* GetMeteringRepeater() const { return mMeteringRepeater; }

    // Properties read by QML.
    QObject* surfaceQmlBackEnd() const { return mSurfaceQmlBackEnd; }
    float widthScalingFactor() const { return mWidthScalingFactor; }
    float heightScalingFactor() const { return mHeightScalingFactor; }
    float maxButtonSizeMM() const;
    bool windowedTouchScreen() const { return mWindowedTouchScreen; }
    float windowedTouchScreenSize() const { return mWindowedTouchScreenSize; }
    void setWidthScalingFactor(float factor);
    void setHeightScalingFactor(float factor);

    Q_INVOKABLE void setTouchscreenSettings(bool Windowed, float Size);
    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();

Q_SIGNALS:
    void SetSurfaceApplicationState(eSurfaceApplicationState State, eSurfaceConnectionFailedSubTypes SubType);
    void SetTouchscreenApplicationState(eTouchScreenApplicationState State,
                                        eTouchScreenConnectionFailedSubTypes SubType);
    void surfaceQmlBackEndChanged();
    void copyPasteResetPanelChanged();
    void talkPanelChanged();
    void scenePanelChanged();
    void softkeysPanelChanged();
    void touchscreenSpecificPanelChanged();
    void widthScalingFactorChanged();
    void heightScalingFactorChanged();
    void windowedTouchScreenChanged();
    void windowedTouchScreenSizeChanged();
    void DravexDeviceStatusChangingSignal(cDravexStatusManager* Manager, UBYTE Device);
    void DravexDeviceStatusChangedSignal(cDravexStatusManager* Manager, UBYTE Device);
    void UserInterfaceDialogChanged();

public Q_SLOTS:
    void SurfaceApplicationStateSlot(eSurfaceApplicationState State, eSurfaceConnectionFailedSubTypes SubType);
    void TouchscreenApplicationStateSlot(eTouchScreenApplicationState State,
                                         eTouchScreenConnectionFailedSubTypes SubType);
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CloseApplication();
    void SetTopLevelFocus();
    void WaitForIncubation();
    // Lets the main window make the pages it does not show at first, once
    // the touch screen's home is up (or at the latest after a bound).
    void MakeHiddenPagesOnceHomeShows();
    void UpdateWindowedTouchScreenVisibility();

private:
    // The touch-screen machine's actions, run on the application.
    class cTouchscreenActions : public iTouchscreenStateActions
    {
    public:
        explicit cTouchscreenActions(cApplication& application)
            : mApplication(application)
        {
        }
        void ConnectToTargetSurface() override;
        void ShowCancelConnection() override;
        void ConnectToSurfaceEngine() override;
        void BuildUserInterface() override;
        void ShowConnectionFailed(eTouchScreenConnectionFailedSubTypes subType) override;
        void ShowLostComms() override;
        void StartSafeShutDown() override;

    private:
        cApplication& mApplication;
    };

    // The shell's actions and the main window's, run on the application.
    class cProgramActions;

    // Makes the services and the form makers, every area's registered.
    void CreateServices();
    void DeleteServices();
    // The services follow the touch-screen dialog: its global layer, and
    // what it holds finds them.
    void ServeTouchScreenDialog();

    // Keep the connection of the unit a discovery report concerns, for the lost-comms checks.
    const cDedodUriDiscoveryObject* RememberDedoduriConnection();
    const cSurfaceDiscoveryObject* RememberSurfaceConnection();
    cApplication();
    ~cApplication() override;

    // Single-argument forms: subtype 0.
    void RequestSurfaceState(eSurfaceApplicationState state,
                             eSurfaceConnectionFailedSubTypes subType = SCFST_NO_DETAIL);
    void RequestTouchscreenState(eTouchScreenApplicationState state,
                                 eTouchScreenConnectionFailedSubTypes subType = TSCFST_INVALID_STATE);
    void InitialEnquiryComplete();
    // Traces "System built" with the builder's counts the first time the
    // system builder is idle once the user interface is built: the links
    // that the built objects asked for are then made (or wait for objects
    // not built).
    void TraceWhenSystemBuilt();
    void ConnectSurfaceDiscoveryToTarget();
    void ConnectDedoduriDiscoveryToSurfaceEngine();
    void ConnectRemoteConnectionToTouchScreen();
    // Runs outside every slot of this object, from the event loop: stops the
    // system, removes the views and deletes the application.
    static void SafeShutDown(bool quit);
    void CreateServer();
    // The side panels of the windowed touch screen, each width wide, the
    // right one at rightX.
    void CreatePanels(QWidget* container, int width, int height, int rightX);
    void DeleteWindowedContainer(bool storeGeometry);
    // Stores where the touch screen's own window stands, when it has one.
    void StoreWindowedContainerGeometry();

    // One connection's lost-comms and disconnect reports.
    struct sConnectionRecord
    {
        bool mLostCommsReported = false;
        std::string mLostCommsHost;
        bool mDisconnectReported = false;
        bool mErrorOccurred = false;
        int mSocketError = -1;
    };

    static std::atomic<cApplication*> sApplication;
    static QMutex sSingletonMutex;

    cApplicationPartFactory& mParts;
    cKVNetTCPServer* mTCPServer = nullptr;
    iConfigurationFollower* mHistogramManager = nullptr;
    cSurfaceStateMachine mSurfaceStateMachine;
    cTouchscreenActions mTouchscreenActions{*this};
    cTouchscreenStateMachine mTouchscreenStateMachine{mTouchscreenActions};
    bool mShutdownQuits = false;
    bool mShutdownPending = false;
    cTargetSurfaceHostName mTargetSurfaceHostName{cApplicationType};
    eTouchScreenConnectionFailedSubTypes mConnectionFailedSubType = TSCFST_INVALID_STATE;

    // Connection record: written on the connection threads, read on the GUI thread.
    mutable QMutex mConnectionMutex;
    bool mSurfaceReportsLostComms = false;
    sConnectionRecord mSurfaceConnection;
    sConnectionRecord mDedoduriConnection;
    std::atomic<UWORD> mSurfaceConnectionId{0xFFFF};
    std::atomic<UWORD> mDedoduriConnectionId{0xFFFF};

    // The engine's input configuration as the user interface last took it
    // (on the message-pump thread): the same one arriving again, as a pulled
    // unit's does when it matches, lays nothing out anew.
    std::optional<sInputConfigurationSettings> mTakenInputConfiguration;

    iConfigurationFollower* mMeteringRepeater = nullptr;
    cYKBox* mDedodUri = nullptr;
    cSurface* mSurface = nullptr;
    QPointer<QWidget> mMainWindow;
    cQQuickWidgetWithOwnContext* mMainQmlView = nullptr;
    iTouchScreenDialog* mUserInterfaceDialog = nullptr;
    QWidget* mWindowedContainer = nullptr;
    // The touch screen's window keeps its place when the program is ended at
    // once (a signal), as the main window does.
    std::unique_ptr<ExitWrites::cExitWrite> mWindowedGeometryWrite;
    // Both side panels in one view, shown through the left panel (its left
    // half) and the right panel's copy of its right half.
    cQQuickWidgetWithOwnContext* mPanelsView = nullptr;
    QWidget* mLeftPanel = nullptr;
    QWidget* mRightPanel = nullptr;
    cUSBHotPlugFileManager* mUSBHotPlugFileManager = nullptr;
    iUIManagerHolder* mUIManagerHolder = nullptr;
    cProgramActions* mProgramActions = nullptr;
    cProgramServices* mServices = nullptr;
    cUIManagerHolder* mHolder = nullptr;
    cTouchScreenForms* mTouchScreenForms = nullptr;
    QObject* mSurfaceQmlBackEnd = nullptr;
    QPointer<cRemoteConnectionManager> mRemoteConnectionManager;
    // The real units of the remote connection, as the UI manager holder follows them.
    std::unique_ptr<iRemoteUnits> mHolderRemoteUnits;
    cApplicationRemoteProgram* mRemoteProgram = nullptr;
    cApplicationSynchronisingProgram* mSynchronisingProgram = nullptr;
    float mWidthScalingFactor = 1.0f;
    float mHeightScalingFactor = 1.0f;
    bool mWindowedTouchScreen = false;
    float mWindowedTouchScreenSize = 0.0f;
    bool mIncubationWaitPending = false;
    bool mIncubationNotYetSeen = false;
    int mHiddenPagesPolls = 0;
    bool mUserInterfaceBuilt = false;
};
