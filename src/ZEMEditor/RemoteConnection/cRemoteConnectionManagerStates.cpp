// The state graph of the remote connection: its states by name, the signals
// that move it and what each state does when it is entered.

#include "cRemoteConnectionManager.h"

#include <QState>
#include <QStateMachine>

#include <initializer_list>

namespace RemoteConnectionStates
{
using tSignal = void (cRemoteConnectionManager::*)();

// The name is more than a label. IsInState looks it up among the active states, and StartStepLimit
// uses it to find a step's row in cSteps. A renamed child of "Connecting" that no longer matches
// its row gets no time limit, and two states with one name could not be told apart.
QState* MakeState(const char* name, QState* parent)
{
    auto* state = new QState(parent);
    state->setObjectName(QLatin1String(name));
    return state;
}

// Adds one transition per signal, so whichever arrives first while "from" is active moves the
// machine to the same target. The signal type has no parameters, so a signal that carries a value
// cannot be listed here.
void AddTransitions(QState* from, cRemoteConnectionManager* manager, std::initializer_list<tSignal> signalList,
                    QAbstractState* to)
{
    for (tSignal signal : signalList)
        from->addTransition(manager, signal, to);
}
} // namespace RemoteConnectionStates

// Builds the whole graph and its wiring, then starts it. Must run once per manager: a second call
// would add another machine and connect the manager's signals to a second set of states.
void cRemoteConnectionManager::SetupStateMachine()
{
    using namespace RemoteConnectionStates;
    using M = cRemoteConnectionManager;

    mStateMachine = new QStateMachine(this);
    mStateMachine->setObjectName(QLatin1String(cStateMachineName));

    // The four top-level states start without an owner. addState below makes them children of the
    // machine, which deletes them with itself; nested states are owned by the parent they are made
    // with.
    QState* unconnected = MakeState("Unconnected", nullptr);
    QState* connecting = MakeState("Connecting", nullptr);
    QState* connected = MakeState("Connected", nullptr);
    QState* cleanup = MakeState("Cleanup", nullptr);
    for (QState* state : {unconnected, connecting, connected, cleanup})
        mStateMachine->addState(state);
    // The machine accepts only one of its own children as initial state, so this has to follow the
    // addState loop.
    mStateMachine->setInitialState(unconnected);

    unconnected->addTransition(this, &M::StartConnectToUnitSignal, connecting);
    // Transitions on the parent hold in every child and grandchild of "Connecting", since none of
    // them handles these signals itself. A FailAttempt during "SyncingScenes", for instance, goes
    // straight to "Cleanup". ConnectionAttemptFailedSignal has no transition outside "Connecting",
    // so a late one moves nothing.
    AddTransitions(connecting, this,
                   {&M::ConnectionAttemptFailedSignal, &M::UserCancelledConnectionAttemptSignal,
                    &M::SurfaceLostCommsSignal, &M::SurfaceDisconnected, &M::DedodUriLostCommsSignal,
                    &M::DedodUriDisconnected},
                   cleanup);
    // While connected the surface may come and go; the Tarvex may not.
    AddTransitions(connected, this, {&M::UserDisconnectedSignal, &M::DedodUriDisconnected, &M::DedodUriLostCommsSignal},
                   cleanup);
    // The only way out of "Cleanup". StartConnectToUnitSignal is handled in "Unconnected" alone,
    // so a request to connect that arrives before the local links are enabled again is ignored,
    // not remembered.
    cleanup->addTransition(this, &M::SurpressedLocalLinksReEnabled, unconnected);

    // The children of "Connecting".
    QState* connectingToUnit = MakeState("ConnectingToUnit", connecting);
    QState* gettingOptionCards = MakeState("GettingOptionCards", connecting);
    QState* checkingSystemSetup = MakeState("CheckingSystemSetup", connecting);
    QState* requestingPermission = MakeState("RequestingPermissionToReconfigure", connecting);
    QState* storingShow = MakeState("StoringShow", connecting);
    QState* applicationRestarting = MakeState("ApplicationRestarting", connecting);
    QState* applicationRestarted = MakeState("ApplicationRestarted", connecting);
    QState* recallingShow = MakeState("RecallingShow", connecting);
    QState* deletingShow = MakeState("DeletingShow", connecting);
    QState* recreateSurface = MakeState("RecreateSurfaceDiscoveryNetObject", connecting);
    QState* recreateDedodUri = MakeState("RecreateDedodUriDiscoveryNetObject", connecting);
    QState* gettingUserProfiles = MakeState("GettingUserProfiles", connecting);
    QState* selectingUser = MakeState("SelectingUser", connecting);
    QState* checkingPassword = MakeState("CheckingPassword", connecting);
    QState* syncingSystemBusy = MakeState("SyncingSystemBusy", connecting);
    QState* syncingScenes = MakeState("SyncingScenes", connecting);
    QState* syncingMixerConfig = MakeState("SyncingMixerConfig", connecting);
    QState* syncingInputConfig = MakeState("SyncingInputConfig", connecting);
    QState* creatingLinks = MakeState("CreatingVirtualToRemoteParameterLinks", connecting);
    QState* logInUser = MakeState("LogInUser", connecting);
    // A state with children needs an initial one, or the machine stops with an error on entering
    // it. Through the two initial states, entering "Connecting" leads down to "ConnectToHost" in
    // one move.
    connecting->setInitialState(connectingToUnit);

    connectingToUnit->addTransition(this, &M::UnitConnectedSignal, gettingOptionCards);
    gettingOptionCards->addTransition(this, &M::OptionCardsReceivedSignal, checkingSystemSetup);
    checkingSystemSetup->addTransition(this, &M::SystemSetupCorrectSignal, gettingUserProfiles);
    // Starts the detour taken when the offline setup differs from the unit: store the show,
    // restart, recall, delete, reach the units again. It rejoins the main path at
    // "GettingOptionCards", so the setup is compared afresh after the restart, and a setup that
    // still differs asks for permission again.
    checkingSystemSetup->addTransition(this, &M::RequestingPermissionToReconfigureSignal, requestingPermission);
    requestingPermission->addTransition(this, &M::PermissionGranted, storingShow);
    // A refusal goes directly to "Cleanup" without passing through FailAttempt, so no failure text
    // is set on this path.
    requestingPermission->addTransition(this, &M::PermissionRefused, cleanup);
    storingShow->addTransition(this, &M::ShowStoredSignal, applicationRestarting);
    applicationRestarting->addTransition(this, &M::ApplicationRestartedSignal, applicationRestarted);
    applicationRestarted->addTransition(this, &M::RecallShowNowSignal, recallingShow);
    recallingShow->addTransition(this, &M::ShowRecalledSignal, deletingShow);
    deletingShow->addTransition(this, &M::ShowDeletedSignal, recreateSurface);
    // With a Tarvex alone the entry slot emits SurfaceDiscoveryObjectNotRequiredSignal, so this
    // state is passed through without reaching for a surface.
    AddTransitions(recreateSurface, this,
                   {&M::SurfaceConnectionCompleteSignal, &M::SurfaceDiscoveryObjectNotRequiredSignal},
                   recreateDedodUri);
    AddTransitions(
        recreateSurface, this,
        {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal, &M::SurfaceUnitTypeInvalidSignal},
        cleanup);
    // DedodUriConnectionCompleteSignal is also used below "ConnectingToUnit". The active state
    // decides what it means: here the units are back after a restart, there they are reached for
    // the first time.
    recreateDedodUri->addTransition(this, &M::DedodUriConnectionCompleteSignal, gettingOptionCards);
    AddTransitions(
        recreateDedodUri, this,
        {&M::DedodUriConnectionTimeoutSignal, &M::DedodUriVersionMismatchSignal, &M::DedodUriUnitTypeInvalidSignal},
        cleanup);
    gettingUserProfiles->addTransition(this, &M::AllUserProfilesReceivedSignal, selectingUser);
    selectingUser->addTransition(this, &M::UserSelectedSignal, checkingPassword);
    // The only step forward from here. UserLoginResult emits nothing when the check has not
    // passed, so the machine then stays in "CheckingPassword" until something ends the attempt,
    // such as the user cancelling.
    checkingPassword->addTransition(this, &M::PasswordOkSignal, syncingSystemBusy);
    syncingSystemBusy->addTransition(this, &M::SystemBusySyncCompleteSignal, syncingScenes);
    syncingScenes->addTransition(this, &M::SceneSyncCompleteSignal, syncingMixerConfig);
    syncingMixerConfig->addTransition(this, &M::MixerConfigSyncCompleteSignal, syncingInputConfig);
    syncingInputConfig->addTransition(this, &M::InputConfigSyncCompleteSignal, creatingLinks);
    creatingLinks->addTransition(this, &M::VirtualToRemoteParameterLinksCompleteSignal, logInUser);
    logInUser->addTransition(this, &M::UserLoggedInSignal, connected);

    // The children of "ConnectingToUnit".
    QState* connectToHost = MakeState("ConnectToHost", connectingToUnit);
    QState* dedodUriOnly = MakeState("ConnectoToDedodUriOnly", connectingToUnit);
    QState* surfaceAndDedodUri = MakeState("ConnectToSurfaceAndDedodUri", connectingToUnit);
    QState* unknown = MakeState("ConnnectToUnknown", connectingToUnit);
    QState* unknownSurfaceTimeout = MakeState("UnknownSurfConnectionTimeout", connectingToUnit);
    QState* connectToDedodUri = MakeState("ConnectToDedodUri", connectingToUnit);
    QState* dedodUriOnlyOk = MakeState("DedodUriOnlyOk", connectingToUnit);
    QState* dedodUriOnlyFail = MakeState("DedodUriOnlyFail", connectingToUnit);
    QState* surfaceFailed = MakeState("SurfaceFailed", connectingToUnit);
    QState* surfaceAndDedodUriOk = MakeState("SurfaceAndDedodUriOk", connectingToUnit);
    QState* surfaceOkDedodUriFail = MakeState("SurfaceOkDedodUriFail", connectingToUnit);
    connectingToUnit->setInitialState(connectToHost);

    connectToHost->addTransition(this, &M::DedodUriOnlyConnectionSignal, dedodUriOnly);
    connectToHost->addTransition(this, &M::SurfaceAndDedodUriConnectionSignal, surfaceAndDedodUri);
    connectToHost->addTransition(this, &M::UnknownConnectionSignal, unknown);
    dedodUriOnly->addTransition(this, &M::DedodUriConnectionCompleteSignal, dedodUriOnlyOk);
    AddTransitions(
        dedodUriOnly, this,
        {&M::DedodUriConnectionTimeoutSignal, &M::DedodUriVersionMismatchSignal, &M::DedodUriUnitTypeInvalidSignal},
        dedodUriOnlyFail);
    // The surface comes first and the Tarvex only after it has answered. "ConnectToDedodUri" is
    // shared with the unknown case, which from there on runs the same way.
    surfaceAndDedodUri->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToDedodUri);
    AddTransitions(
        surfaceAndDedodUri, this,
        {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal, &M::SurfaceUnitTypeInvalidSignal},
        surfaceFailed);
    unknown->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToDedodUri);
    // Only silence leads to the fallback: no surface answered, so the same host is tried as a
    // Tarvex alone. A version mismatch or an invalid unit type means that something did answer,
    // and the attempt fails instead.
    unknown->addTransition(this, &M::SurfaceConnectionTimeoutSignal, unknownSurfaceTimeout);
    AddTransitions(unknown, this, {&M::SurfaceVersionMismatchSignal, &M::SurfaceUnitTypeInvalidSignal}, surfaceFailed);
    // Taken as soon as the state has been entered.
    unknownSurfaceTimeout->addTransition(dedodUriOnly);
    connectToDedodUri->addTransition(this, &M::DedodUriConnectionCompleteSignal, surfaceAndDedodUriOk);
    AddTransitions(
        connectToDedodUri, this,
        {&M::DedodUriConnectionTimeoutSignal, &M::DedodUriVersionMismatchSignal, &M::DedodUriUnitTypeInvalidSignal},
        surfaceOkDedodUriFail);

    // What each state does on entry.
    connect(unconnected, &QState::entered, this, &M::UnconnectedStateEntered);
    connect(cleanup, &QState::entered, this, &M::CleanupStateEntered);
    connect(connected, &QState::entered, this, &M::ConnectedStateEntered);
    // Runs once the machine has finished entering the state.
    connect(connectToHost, &QState::entered, this, &M::ConnectToHost, Qt::QueuedConnection);
    connect(dedodUriOnly, &QState::entered, this, &M::ConnectToDedodUri);
    connect(surfaceAndDedodUri, &QState::entered, this, &M::ConnectToSurface);
    // The same slot serves the known and the unknown case; what a surface time-out leads to
    // depends on which of the two states is active.
    connect(unknown, &QState::entered, this, &M::ConnectToSurface);
    connect(connectToDedodUri, &QState::entered, this, &M::ConnectToDedodUriAfterSurface);
    // Must stay a direct call. The transition out of this state is taken right after entry, and
    // "ConnectoToDedodUriOnly" then runs ConnectToDedodUri, which needs the switched address; a
    // queued call would come too late.
    connect(unknownSurfaceTimeout, &QState::entered, this, &M::SwitchSurfaceAddressToDedodUri);
    for (QState* state : {surfaceFailed, dedodUriOnlyFail, surfaceOkDedodUriFail})
        connect(state, &QState::entered, this, &M::ConnectionAttemptFailedSignal);
    // The two good ends only pass the result up: UnitConnectedSignal is handled by their parent,
    // which leaves "ConnectingToUnit" whichever branch was taken.
    for (QState* state : {dedodUriOnlyOk, surfaceAndDedodUriOk})
        connect(state, &QState::entered, this, &M::UnitConnectedSignal);

    // The synchronising steps; "RequestingPermissionToReconfigure" waits for the user.
    connect(gettingOptionCards, &QState::entered, this, &M::Connecting_GettingIOPortCardsStateEntered);
    // Some entry slots, like this one, emit the signal that leaves the state before they return.
    // The state's transitions are already active then, and the machine takes the move once entry
    // has finished.
    connect(checkingSystemSetup, &QState::entered, this, &M::Connecting_CheckingSystemSetupStateEntered);
    connect(storingShow, &QState::entered, this, &M::Connecting_StoringShowStateEntered);
    connect(applicationRestarting, &QState::entered, this, &M::Connecting_ApplicationRestartingStateEntered);
    connect(applicationRestarted, &QState::entered, this, &M::Connecting_ApplicationRestartedStateEntered);
    connect(recallingShow, &QState::entered, this, &M::Connecting_RecallingShowStateEntered);
    connect(deletingShow, &QState::entered, this, &M::Connecting_DeletingShowStateEntered);
    connect(recreateSurface, &QState::entered, this, &M::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered);
    connect(recreateDedodUri, &QState::entered, this, &M::Connecting_RecreateDedodUriDiscoveryNetObjectStateEntered);
    connect(gettingUserProfiles, &QState::entered, this, &M::Connecting_GettingUserProfilesStateEntered);
    connect(selectingUser, &QState::entered, this, &M::Connecting_SelectingUserStateEntered);
    connect(checkingPassword, &QState::entered, this, &M::Connecting_CheckingPasswordStateEntered);
    connect(syncingSystemBusy, &QState::entered, this, &M::Connecting_SyncingSystemBusyStateEntered);
    connect(syncingScenes, &QState::entered, this, &M::Connecting_SyncingScenesStateEntered);
    connect(syncingMixerConfig, &QState::entered, this, &M::Connecting_SyncingMixerConfigStateEntered);
    connect(syncingInputConfig, &QState::entered, this, &M::Connecting_SyncingInputConfigStateEntered);
    connect(creatingLinks, &QState::entered, this, &M::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered);
    connect(logInUser, &QState::entered, this, &M::Connecting_LogInUserStateEntered);
    // Each step's time limit runs while the machine is in it.
    const QList<QState*> steps = connecting->findChildren<QState*>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children count as steps. The states inside "ConnectingToUnit" get no limit of
    // their own.
    for (QState* step : steps)
    {
        // Connected after the step's own entry slot and therefore run after it. If DeletingShow's
        // slot has already emitted ShowDeletedSignal, the limit still starts, and leaving the
        // state stops it.
        connect(step, &QState::entered, this, [this, step]() { StartStepLimit(step->objectName()); });
        // Covers every way out, "Cleanup" included. A transition exits the old state before it
        // enters the new one, so this cannot stop the next step's limit.
        connect(step, &QState::exited, &mStepTimer, &QTimer::stop);
    }

    connect(this, &M::ConnectionStateChanged, this, &M::RemoteConnectionStateChanging);
    // Queued, so the links are enabled again only after the code that emitted AllDisconnected has
    // returned to the event loop.
    connect(this, &M::AllDisconnected, this, &M::ReEnableSurpressedLocalLinks, Qt::QueuedConnection);

    // Comes last so that every state, transition and slot is in place. The machine enters
    // "Unconnected" only when the event loop runs; until then IsInState is false for every name
    // and a signal to connect has no effect.
    mStateMachine->start();
}
