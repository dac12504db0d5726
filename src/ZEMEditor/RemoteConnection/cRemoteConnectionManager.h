#pragma once

// Takes the program from its offline, in-process system to a real Tarvex (or
// a surface with the Tarvex it works with) and back, through the state
// machine "RemoteConnectionManager". One instance lives for the whole run, so
// an attempt carries on across the launcher's restarts.
//
// Threads: the manager, its machine and its timers live on the GUI thread.
// The discovery callbacks and the system builder's question arrive on the
// message-pump thread under the dispatch lock; the callbacks only read their
// discovery object there and queue the rest to the GUI thread. Every wait for
// the system builder looks again on a short single-shot timer up to a time
// limit, so the GUI thread never sleeps. Every step that waits for the unit or
// the program is bounded, a link to the unit that the builder gives up ends
// the attempt at once, and every failure leaves a text naming its step and why.

#include "KVNet/Core/cConnectionTerminatedBehaviourDelegate.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cApplicationSurfaceInterface.h"
#include "ZEMEditor/RemoteConnection/iRemoteConfigurationListener.h"
#include "ZEMEditor/RemoteConnection/iRemoteSynchronisingProgram.h"

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QStateMachine;
class QTcpSocket;
class cBuilderIdleWait;
class cDedodUriDiscoveryObject;
class cInputConfigurationRemoteConnection;
class cMixerConfigurationRemoteConnection;
class cRemoteOptionCardManager;
class cRemoteParameterLinkManager;
class cRemoteUserLoginManager;
class iShowRecallActivation;
class cSurfaceDiscoveryObject;
class cSystemBuilderQirvo;
class cUserProfileLoginInfo;
class iRemoteConnectionProgram;
class iRemoteParameterLinkEnvironment;

class cRemoteConnectionManager : public QObject,
                                 public cApplicationSurfaceInterface,
                                 public cApplicationDedoduriInterface,
                                 public cConnectionTerminatedBehaviourDelegate,
                                 public iRemoteConfigurationListener
{
    Q_OBJECT
public:
    enum eConnectionState
    {
        eUnconnected = 0,
        eConnecting = 1,
        eConnected = 2,
    };
    enum eConnectionType
    {
        eDedodUriOnly = 0,
        eSurfaceAndDedodUri = 1,
        eUnknownConnection = 2,
    };

    static constexpr const char* cStateMachineName = "RemoteConnectionManager";
    static constexpr const char* cSurfaceDiscoveryObjectName = "Remote Surface Discovery Object";
    static constexpr const char* cDedodUriDiscoveryObjectName = "Remote Dedoduri Discovery Object";
    // The unit name another instance of this program reports.
    static constexpr const char* cEditorUnitName = "ZEM Editor";
    static constexpr quint16 cReachabilityPort = 51321;
    static constexpr int cReachabilityTimeoutMs = 4000;
    static constexpr unsigned cSurfaceDiscoveryRetries = 5;
    static constexpr unsigned cDedodUriDiscoveryRetries = 2;
    static constexpr int cRetryPeriodMs = 200;
    // How often the waits for the system builder and for the busy state look
    // again: a step goes on as soon as what it waits for holds.
    static constexpr int cBuilderIdleCheckMs = 5;
    static constexpr int cDedodUriHostNameRetries = 50;
    // How long a wait for the system builder lasts before it gives up, in
    // periods of 200 ms: 30 s.
    static constexpr int cBuilderIdleRetries = 150;
    // Failure texts.
    static constexpr const char* cTextConnectToItself = "Vantor cannot connect to itself";
    static constexpr const char* cTextFailedToDiscover = "Failed to discover remote unit";
    static constexpr const char* cTextSurfaceHardwareFailure = "Surface hardware failure";
    static constexpr const char* cTextDedodUriHardwareFailure = "Tarvex hardware failure";
    static constexpr const char* cTextSurfaceIsEditor = "Cannot connect to another Vantor";
    static constexpr const char* cTextDedodUriIsEditor = "Cannot connect to a Surface which\nis connected to a Vantor";
    static constexpr const char* cTextSurfaceVersionMismatch = "Surface version mismatch";
    static constexpr const char* cTextDedodUriVersionMismatch = "Tarvex version mismatch";
    static constexpr const char* cTextSurfaceUnitTypeInvalid = "Surface unit type invalid";
    static constexpr const char* cTextDedodUriUnitTypeInvalid = "Tarvex unit type invalid";
    static constexpr const char* cTextNoDedodUriHostName = "Failed to obtain Tarvex hostname from Surface";
    static constexpr const char* cTextSystemBusy = "System busy: connection not started";
    static constexpr const char* cTextLinkingFailed = "Remote parameter linking has failed";
    // The synchronising steps' own limits and failures.
    static constexpr const char* cTextShowNotStored = "The show could not be stored: connection not started";
    static constexpr const char* cTextShowNotRecalled = "The show could not be recalled";
    static constexpr const char* cTextSystemBusySync = "System busy: busy state not synchronised";
    static constexpr const char* cTextConfigurationSync = "System busy: configuration not synchronised";
    static constexpr const char* cTextNoUserMayConnect = "No user may connect";
    // The show that carries the program's settings across a reconfiguration.
    static constexpr const char* cReconfigurationShowName = "Vantor Reconf";
    // The show name the surface is told when the program pushes its settings.
    static constexpr const char* cPushedShowName = "Qirvo Vantor";
    // Fires of the 200 ms link watchdog without a new link before linking
    // has hung: 35 s.
    static constexpr int cLinkStallFires = 175;
    static constexpr int cSyncScenesPeriodMs = 25;
    // How long a step may wait for the unit's answer (the option cards, the
    // user profiles, a configuration; the scenes without one synchronised),
    // and for the program itself (the reconfiguration show and the restart).
    static constexpr int cUnitAnswerLimitMs = 30000;
    static constexpr int cProgramLimitMs = 300000;
    // What a failure text says of the step while connected.
    static constexpr const char* cWhileConnected = "While connected";

    explicit cRemoteConnectionManager(QObject* parent = nullptr);
    ~cRemoteConnectionManager() override;

    // Starts an attempt; only "Unconnected" takes it.
    void ConnectToUnit(std::string unitName, std::string hostAddress, bool localIsMaster, int connectionType);
    // True when it closed at least one connection.
    bool DisconnectFromHosts();

    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;
    // Message-pump thread: a link to a unit being connected has been given
    // up, which ends the attempt, unless it is a link of the linking step to
    // an object the unit answered that it does not have.
    void LinkGivenUp(const char* name, bool answered) override;
    // The delegate the launcher hands to the program's system builder.
    cConnectionTerminatedBehaviourDelegate* GetConnectionTerminatedBehaviourDelegate() { return this; }

    eConnectionState GetConnectionState() const { return static_cast<eConnectionState>(mConnectionState.load()); }
    QString GetConnectionFailureReason() const { return mConnectionFailureReason; }
    std::string GetUnitName() const { return mUnitName; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }
    int GetConnectionType() const { return mConnectionType; }
    const std::string& GetSurfaceHostName() const { return mSurfaceHostName; }
    const std::string& GetDedodUriHostName() const { return mDedodUriHostName; }
    // The real units' discovery objects while they exist; null otherwise.
    cDedodUriDiscoveryObject* GetDedodUriDiscoveryObject() const { return mDedodUriDiscoveryObject; }
    cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject() const { return mSurfaceDiscoveryObject; }
    int GetDedodUriHostNameRetries() const { return mDedodUriHostNameRetries; }

    // Null clears it at the end of a turn.
    void SetShowRecallActivationManager(iShowRecallActivation* manager) { mShowRecallActivation = manager; }
    iShowRecallActivation* GetShowRecallActivationManager() const { return mShowRecallActivation; }
    // The running program's side (not owned); null while none.
    void SetProgram(iRemoteConnectionProgram* program) { mProgram = program; }
    // The running program's side of the synchronising steps (not owned); null while none.
    void SetSynchronisingProgram(iRemoteSynchronisingProgram* program) { mSynchronisingProgram = program; }
    // What the link families ask of the program (not owned); without one the
    // linking step fails.
    void SetParameterLinkEnvironment(iRemoteParameterLinkEnvironment* environment)
    {
        mParameterLinkEnvironment = environment;
    }
    // Tests only: how many periods of 200 ms the waits for the system builder
    // and the busy state last, and how many watchdog fires linking may stall.
    void SetRetryLimits(int builderIdleRetries, int linkStallFires)
    {
        mBuilderIdleRetries = builderIdleRetries;
        mLinkStallFires = linkStallFires;
    }
    struct sStepLimits
    {
        int mUnitAnswerMs = cUnitAnswerLimitMs;
        int mProgramMs = cProgramLimitMs;
        int mLinkWatchdogPeriodMs = cRetryPeriodMs;
    };
    // Tests only: the steps' time limits and the link watchdog's period.
    void SetStepLimits(const sStepLimits& limits) { mStepLimits = limits; }

    // The login: the user picked (0 to 9; an inactive user, or, pushing, one
    // without permission 40, is refused with a trace), the active users of the
    // unit, a typed password checked (false without the unit's profiles) and
    // the facade's verdict, which passes only after a good check.
    void SetSelectedUser(UWORD user);
    UWORD GetSelectedUser() const { return mSelectedUser; }
    QList<cUserProfileLoginInfo> GetActiveUsers();
    bool CheckPassword(const QString& password);
    void UserLoginResult(bool ok);

    // iRemoteConfigurationListener: the connected Tarvex changed its
    // configuration; the dependent links are remade.
    void MixerConfigurationChanged() override;
    void InputConfigurationChanged() override;

    ULONG GetNumberOfRemoteLinksMade() const { return mNumberOfLinksMade; }
    ULONG GetNumberOfRemoteLinksToBeMade();

    // Once per turn, after the application has started: the network
    // connection's reports reach the manager.
    void ConnectNetworkConnectionSignals();
    // End of a turn that restarts: the remote network objects go.
    void DeleteNetObjects();
    // End of a turn that does not restart, and cleanup: every connection object goes.
    void ClearupConnectionObjects();

    // The touch screen has been built (or rebuilt): a connection in progress goes on.
    void EmitApplicationRestarted() { Q_EMIT ApplicationRestartedSignal(); }

    // The value user 0's profile takes back whenever the program is unconnected: the blank
    // password of the settings.
    static ULONG BlankPasswordValue();

    // cApplicationSurfaceInterface (message-pump thread).
    void SurfaceConnectionTimeout() override;
    void SurfaceUnitTypeInvalid() override;
    void SurfaceVersionMissmatch() override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    // cApplicationDedoduriInterface (message-pump thread).
    void NewMixerConfiguration(bool showRecall, bool changed) override;
    void NewInputConfiguration() override;
    void DedodUriConnectionTimeout() override;
    void DedodUriInitialEnquiryComplete() override;
    void DedodUriVersionMissmatch() override;
    void DedodUriUnitTypeInvalid() override;

Q_SIGNALS:
    void StartConnectToUnitSignal();
    void ConnectionAttemptFailedSignal();
    void AllDisconnected();
    void SurpressedLocalLinksReEnabled();
    void UnitConnectedSignal();
    void OptionCardsReceivedSignal();
    void RequestingPermissionToReconfigureSignal();
    void PermissionGranted();
    void PermissionRefused();
    void ShowStoredSignal();
    void SystemSetupCorrectSignal();
    void ApplicationRestartedSignal();
    void RecallShowNowSignal();
    void ShowRecalledSignal();
    void ShowDeletedSignal();
    void AllUserProfilesReceivedSignal();
    void UserSelectedSignal();
    void PasswordOkSignal();
    void ReleaseThreadForSystemBusyStatus();
    void SystemBusySyncCompleteSignal();
    void SceneSyncCompleteSignal();
    void SceneSyncFailedSignal();
    void MixerConfigSyncCompleteSignal();
    void InputConfigSyncCompleteSignal();
    void VirtualToRemoteParameterLinksCompleteSignal();
    void UserLoggedInSignal();
    void DedodUriOnlyConnectionSignal();
    void SurfaceAndDedodUriConnectionSignal();
    void UnknownConnectionSignal();
    void DedodUriConnectionCompleteSignal();
    void DedodUriConnectionTimeoutSignal();
    void DedodUriVersionMismatchSignal();
    void DedodUriUnitTypeInvalidSignal();
    void SurfaceConnectionCompleteSignal();
    void SurfaceConnectionTimeoutSignal();
    void SurfaceVersionMismatchSignal();
    void SurfaceUnitTypeInvalidSignal();
    void SurfaceLostCommsSignal();
    void DedodUriLostCommsSignal();
    void SurfaceDisconnected();
    void DedodUriDisconnected();
    void UnconnectedStateEnteredSignal();
    void SurfaceDiscoveryObjectNotRequiredSignal();
    void UserCancelledConnectionAttemptSignal();
    void UserDisconnectedSignal();
    void DisconnectedConnectionIdSignal(UWORD ConnectionId, std::string HostName);
    void SurfaceLowTTLWarning(bool Low);
    void DedodUriLowTTLWarning(bool Low);
    void UnitNameChanged(QString UnitName);
    void ConnectedStateEnteredSignal();
    void RemoteConnectionStateChanging();
    void UserSelectionRequested();
    void PasswordRequested();
    void ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested);
    void NumberOfScenesRemaingToSyncSignal(int NumberOfScenesRemaining);
    void ConnectionFailureReasonChanged(QString Reason);
    void ConnectionStateChanged();
    void ActiveUsersUpdated();

protected:
    void SetConnectionFailureReason(const QString& reason);

private Q_SLOTS:
    void UnconnectedStateEntered();
    void CleanupStateEntered();
    void ConnectedStateEntered();
    void ConnectToHost();
    void ConnectToSurface();
    void ConnectToDedodUri();
    void ConnectToDedodUriAfterSurface();
    void SwitchSurfaceAddressToDedodUri();
    void TcpPingConnected();
    void TcpPingDisconnected();
    void AbortTcpPing();
    void ReEnableSurpressedLocalLinks();
    void HostLostComms(UWORD ConnectionId, std::string HostName);
    void HostDisconnected(UWORD ConnectionId, std::string HostName);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    // A unit of the attempt that sends what is not KVNet is no unit to join.
    void HostSentForeignData(UWORD ConnectionId);
    void SilenceTimerFired();
    // The link watchdog: a fire without a new link counts towards its limit.
    void ConnectionTimerFired();
    // A short look between the watchdog's fires: linking ends as soon as its
    // last link is made.
    void LinksLookFired();
    void SyncScenesTimerFiredSlot();
    void SystemBusyStatusClientSyncd();
    void BusyValueReceived();
    void InitialMixerConfigsSynchronised();
    void InitialInputConfigsSynchronised();
    void StepLimitReached();

    // The synchronising steps, one per child state of "Connecting" after the
    // units have been reached (cRemoteConnectionManagerSynchronising.cpp).
    void Connecting_GettingIOPortCardsStateEntered();
    void Connecting_CheckingSystemSetupStateEntered();
    void Connecting_StoringShowStateEntered();
    void Connecting_ApplicationRestartingStateEntered();
    void Connecting_ApplicationRestartedStateEntered();
    void Connecting_RecallingShowStateEntered();
    void Connecting_DeletingShowStateEntered();
    void Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered();
    void Connecting_RecreateDedodUriDiscoveryNetObjectStateEntered();
    void Connecting_GettingUserProfilesStateEntered();
    void Connecting_SelectingUserStateEntered();
    void Connecting_CheckingPasswordStateEntered();
    void Connecting_SyncingSystemBusyStateEntered();
    void Connecting_SyncingScenesStateEntered();
    void Connecting_SyncingMixerConfigStateEntered();
    void Connecting_SyncingInputConfigStateEntered();
    void Connecting_CreatingVirtualToRemoteParameterLinksStateEntered();
    void Connecting_LogInUserStateEntered();

private:
    void SetupStateMachine();
    void SetConnectionState(eConnectionState state);
    // Runs then() once the system builder is idle, through the shared wait;
    // when it is still busy after cBuilderIdleRetries periods of 200 ms runs
    // timedOut() instead. what names the step in the time-out's trace.
    void WhenBuilderIdle(const char* what, const std::function<void()>& then, const std::function<void()>& timedOut);
    // Finishes ConnectToUnit once the builder is idle.
    void StartAttempt();
    // Cleanup waits for the closed connections' reports, checking every
    // 200 ms up to a limit.
    void WhenDisconnected(int retriesLeft);
    void EmitAllDisconnected();
    // Queues the report of a discovery callback to the GUI thread: the
    // failure text (when given) and the signal.
    void QueueReport(void (cRemoteConnectionManager::*signal)(), const char* failureReason = nullptr);
    static cSystemBuilderQirvo* Builder();
    // The program's busy-state links, made (0) or removed (255) under the
    // dispatch lock.
    static void AssignBusyState(UBYTE remove);
    static bool IsBuilderBusy();
    void LogUserIn(UWORD user);
    // The synchronising steps' helpers (cRemoteConnectionManagerSynchronising.cpp).
    bool IsInState(const char* name) const;
    // Ends the attempt with the text.
    void FailAttempt(const char* reason);
    // Ends the attempt with a text naming the step it was in and why.
    void FailStep(const QString& why);
    // "<step>: <why>", the step being the current child of "Connecting", or
    // cWhileConnected; while a pull holds the unit's scenes aside, that the
    // program's own were kept follows.
    QString StepFailureText(const QString& why) const;
    // Starts the step's time limit, if it has one.
    void StartStepLimit(const QString& state);
    // The step has what it waited for from the unit: its time limit ends (a
    // wait for the builder that follows keeps its own limit and text).
    void StopStepLimit(const char* state);
    // GUI thread: the link given up, if it names one of the units of the attempt.
    void UnitLinkGivenUp(const std::string& name, bool answered);
    bool IsUnitHost(const std::string& host) const;
    // What a failure text calls the unit on the host: an address typed by
    // the user is not known to be a surface until it has said so (the
    // connection screen shows the address beside the text).
    QString UnitCalled(const std::string& host) const;
    // A host gone (lost or closed): each unit on it is told with its signal,
    // and its host name cleared. A surface and its Tarvex on one address
    // share the connection, and both go. surfaceWhy has the unit's name as
    // %1. Which of the two were on the host is given back.
    struct sUnitsOnHost
    {
        bool mSurface = false;
        bool mDedodUri = false;
    };
    sUnitsOnHost TellUnitsGone(const std::string& hostName, const QString& surfaceWhy, const QString& dedodUriWhy,
                               void (cRemoteConnectionManager::*surfaceGone)(),
                               void (cRemoteConnectionManager::*dedodUriGone)());
    // Looks the connection's host up, again every 200 ms while it is not listed yet.
    void SentForeignData(UWORD connectionId, int lookupsLeft);
    static constexpr int cForeignDataLookups = 10;
    // Runs then() once the system builder is idle while the machine is still
    // in the state; a builder busy past the limit fails the attempt there.
    void WhenBuilderIdleInState(const char* state, const std::function<void()>& then, const char* failureReason);
    // The synchronising program, or null with a trace (the step then waits).
    iRemoteSynchronisingProgram* SynchronisingProgram(const char* step);
    void DeleteUserLoginManager();
    // Linking's progress; the step ends once every link is made, and fails
    // when the builder runs dry short of them or (on the watchdog's fires
    // only) when no new link was made for the watchdog's limit.
    void LookAtLinks(bool watchdogFire);
    void ParameterLinksFinished();

    QStateMachine* mStateMachine = nullptr;
    cSurfaceDiscoveryObject* mSurfaceDiscoveryObject = nullptr;
    cDedodUriDiscoveryObject* mDedodUriDiscoveryObject = nullptr;
    std::string mUnitName;
    std::string mSurfaceHostName;
    std::string mDedodUriHostName;
    bool mLocalIsMaster = false;
    int mConnectionType = eUnknownConnection;
    cRemoteOptionCardManager* mRemoteOptionCardManager = nullptr;
    cRemoteUserLoginManager* mRemoteUserLoginManager = nullptr;
    cMixerConfigurationRemoteConnection* mMixerConfigurationRemoteConnection = nullptr;
    cInputConfigurationRemoteConnection* mInputConfigurationRemoteConnection = nullptr;
    QTimer mConnectionTimer;
    QTimer mLinksLookTimer;
    cRemoteParameterLinkManager* mRemoteParameterLinkManager = nullptr;
    QTimer mSyncScenesTimer;
    int mDedodUriHostNameRetries = cDedodUriHostNameRetries;
    QTcpSocket* mTcpPingSocket = nullptr;
    std::atomic<int> mConnectionState{eUnconnected};
    QString mConnectionFailureReason;
    iShowRecallActivation* mShowRecallActivation = nullptr;
    iRemoteConnectionProgram* mProgram = nullptr;
    bool mAwaitingDisconnection = false;
    iRemoteSynchronisingProgram* mSynchronisingProgram = nullptr;
    iRemoteParameterLinkEnvironment* mParameterLinkEnvironment = nullptr;
    // The setup compared with the units, kept across the restart.
    iRemoteSynchronisingProgram::sOfflineSetup mOfflineSetup;
    UWORD mSelectedUser = 0;
    bool mPasswordChecked = false;
    ULONG mLinksMadeAtStart = 0;
    ULONG mLinksRequestedAtStart = 0;
    // Links the builder held waiting for a local object when linking started.
    int mLinksWaitingAtStart = 0;
    bool mWaitingLinksReported = false;
    ULONG mNumberOfLinksToBeMade = 0;
    ULONG mNumberOfLinksMade = 0;
    ULONG mLinksMadeAtLastFire = 0;
    int mLinkStallCount = 0;
    // "SyncingSystemBusy": how long the busy state may still hold the step.
    QDeadlineTimer mBusySyncLimit;
    // "SyncingSystemBusy": the unit's busy state has reached the busy status
    // client, the builder has made the busy links, a check is due.
    bool mBusyValueSeen = false;
    bool mBusyLinksMade = false;
    bool mBusyCheckPending = false;
    int mBuilderIdleRetries = cBuilderIdleRetries;
    // The one wait for the system builder; a child, gone with this object.
    cBuilderIdleWait* mBuilderIdle = nullptr;
    int mLinkStallFires = cLinkStallFires;
    sStepLimits mStepLimits;
    // The time limit of the current step, and that step.
    QTimer mStepTimer;
    // While the units are reached: a unit whose connection is watched for
    // keep-alives and that has sent none for cSilentUnitSeconds is no live
    // unit; the count is per connection id.
    static constexpr int cSilentUnitSeconds = 5;
    QTimer mSilenceTimer;
    std::map<UWORD, int> mSilentSeconds;
    QString mLimitedStep;
    // The connections of the units reached, which may change what they own
    // here from the option cards' step on, pulling or pushing.
    std::vector<UWORD> mUnitConnections;
    // "SyncingScenes": the units' scene answers counted when last looked at;
    // more restart the limit.
    unsigned long mSceneAnswersSeen = 0;
    // What a pull has done to the program's own scenes, which a failure's
    // text then says: the units' are held aside from the scenes' step until
    // all have come, and then taken over at once.
    enum class ePulledScenes
    {
        eNotPulled,
        eHeldAside,
        eTakenOver,
    };
    ePulledScenes mPulledScenes = ePulledScenes::eNotPulled;
};
