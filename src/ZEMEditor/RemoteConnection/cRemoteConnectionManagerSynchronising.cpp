// The synchronising steps of a connection, one per child state of
// "Connecting" after the units have been reached: option cards, setup and
// reconfiguration, users, busy state, scenes, configurations and links.
//
// This is where a reached unit is handed over: "ConnectingToUnit" ends with
// UnitConnectedSignal, and the machine enters "GettingOptionCards". The steps
// work through the running program's synchronising side; without one (a test
// that plays the steps) each state traces and waits for the signal that
// completes it. The user can cancel at any time, and a lost or closed unit
// still ends the attempt: every callback and retry first checks that its
// state is still the current one.
//
// Every wait is bounded and none sleeps the GUI thread: the waits for the
// system builder and for the busy state look again every few milliseconds on
// single-shot timers up to a time limit that fails the attempt with a text, so
// that a step goes on as soon as what it waits for holds, and the link
// watchdog fails it after 35 s without a new link. A step that waits for the
// unit's answer or for the program has a time limit of its own (the scenes'
// restarts with every answer of the units), and a link to the unit that the
// builder gives up ends the attempt at once: a unit that keeps its connection
// alive but stops answering can hold no step. The steps that wait for the user have no limit;
// the user can cancel. Every failure's text names its step and why.
//
// "Vantor Reconf" carries the program's settings across a reconfiguration: a
// store or recall that fails ends the attempt and keeps the show; it is
// deleted only after a good recall.

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "cRemoteConnectionManager.h"

#include "DedodUri/Protocol/iShowRecallActivation.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMEditor/RemoteConnection/iRemoteConnectionProgram.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cRemoteParameterLinkManager.h"
#include "ZEMEditor/RemoteConnection/RemoteConnectionLinks.h"
#include "ZEMEditor/RemoteConnection/cConfigurationRemoteConnections.h"
#include "ZEMEditor/RemoteConnection/cRemoteOptionCardManager.h"
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"

#include <QAbstractState>
#include <QStateMachine>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace RemoteConnectionSynchronising
{
constexpr const char* cSurfaceOptionCardDiscoveryName = OptionCardProtocol::cSurfaceDiscoveryName;
constexpr const char* cDedodUriOptionCardDiscoveryName = OptionCardProtocol::cTarvexDiscoveryName;
constexpr const char* cSurfaceSceneManagerName = SurfaceScenesProtocol::cSceneManagerName;
constexpr const char* cSceneManagerIntermediateName = "Scene Manager Intermediate";
constexpr const char* cDedodUriSceneManagerName = SceneManagerProtocol::cName;
constexpr UWORD cBusyHoldMethod = 0x1001;
constexpr UWORD cBusyStatesMethod = 0x1002;
// The Tarvex prefix the busy state and the show-recall activation use.
constexpr std::size_t cBusyPrefixHostLength = 16;
constexpr int cNumberOfSlotsWithSurface = 5;
constexpr int cNumberOfDedodUriSlots = 3;

enum eStepLimit
{
    eNoLimit,   // waits for the user, or has bounds of its own
    eUnitLimit, // waits for the unit's answer
    eProgramLimit,
};

// Each child of "Connecting": what a failure text calls it, its time limit
// and what that limit says when reached (none: the step goes on).
struct sStep
{
    const char* mState;
    const char* mName;
    eStepLimit mLimit;
    const char* mLimitReached;
};

constexpr sStep cSteps[] = {
    {"ConnectingToUnit", "Reaching the unit", eNoLimit, nullptr},
    {"GettingOptionCards", "Getting the option cards", eUnitLimit, "the unit sent no option cards"},
    {"CheckingSystemSetup", "Checking the system setup", eNoLimit, nullptr},
    {"RequestingPermissionToReconfigure", "Asking to reconfigure", eNoLimit, nullptr},
    {"StoringShow", "Storing the show", eProgramLimit, "the show was not stored"},
    {"ApplicationRestarting", "Restarting as the unit's system", eProgramLimit, "the program did not restart"},
    {"ApplicationRestarted", "Restarting as the unit's system", eNoLimit, nullptr},
    {"RecallingShow", "Recalling the show", eProgramLimit, "the show was not recalled"},
    {"DeletingShow", "Deleting the show", eProgramLimit, nullptr},
    {"RecreateSurfaceDiscoveryNetObject", "Reaching the surface again", eNoLimit, nullptr},
    {"RecreateDedodUriDiscoveryNetObject", "Reaching the Tarvex again", eNoLimit, nullptr},
    {"GettingUserProfiles", "Getting the user profiles", eUnitLimit, "the unit did not send every user profile"},
    {"SelectingUser", "Selecting the user", eNoLimit, nullptr},
    {"CheckingPassword", "Checking the password", eNoLimit, nullptr},
    {"SyncingSystemBusy", "Synchronising the busy state", eNoLimit, nullptr},
    {"SyncingScenes", "Synchronising the scenes", eUnitLimit, "the unit did not answer"},
    {"SyncingMixerConfig", "Synchronising the mixer configuration", eUnitLimit, "the unit sent no mixer configuration"},
    {"SyncingInputConfig", "Synchronising the input configuration", eUnitLimit, "the unit sent no input configuration"},
    {"CreatingVirtualToRemoteParameterLinks", "Linking", eNoLimit, nullptr},
    {"LogInUser", "Logging the user in", eNoLimit, nullptr},
};

const sStep* FindStep(const QString& state)
{
    for (const sStep& step : cSteps)
        if (state == QLatin1String(step.mState))
            return &step;
    return nullptr;
}

// A configuration step: the step's configuration remote connection replaced
// by a new one (under the dispatch lock), whose first configuration reaches
// the manager's slot on the GUI thread.
template<class tConnection>
void ReplaceConfigurationConnection(tConnection*& connection, cRemoteConnectionManager* manager,
                                    void (tConnection::*firstArrival)(), void (cRemoteConnectionManager::*slot)(),
                                    const std::string& host, bool localIsMaster)
{
    cSyscallPollLocker lock;
    delete connection;
    connection = new tConnection(manager);
    connection->SetConfigurationListener(manager);
    QObject::connect(connection, firstArrival, manager, slot, Qt::QueuedConnection);
    connection->SetRemoteHost(host, localIsMaster);
}
QString ScenesLeftOutText(const std::vector<UWORD>& engine, const std::vector<UWORD>& surface, bool pushing)
{
    // Scenes as the user numbers them, from 1; the first few named.
    constexpr std::size_t cNamed = 10;
    QStringList named;
    const std::size_t count = engine.size() + surface.size();
    for (std::size_t index = 0; index < count && std::size_t(named.size()) < cNamed; ++index)
        named << (index < engine.size() ? QString::number(engine[index] + 1)
                                        : QStringLiteral("surface %1").arg(surface[index - engine.size()] + 1));
    QString list = named.join(QStringLiteral(", "));
    if (count > cNamed)
        list += QStringLiteral(" and %1 more").arg(count - cNamed);
    return QStringLiteral("%1 %2 not taken over %3 the unit (%4)")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("scene was") : QStringLiteral("scenes were"))
        .arg(pushing ? QStringLiteral("by") : QStringLiteral("from"))
        .arg(list);
}
} // namespace RemoteConnectionSynchronising

// Helpers.

bool cRemoteConnectionManager::IsInState(const char* name) const
{
    const QSet<QAbstractState*> active = mStateMachine->configuration();
    for (const QAbstractState* state : active)
        if (state->objectName() == QLatin1String(name))
            return true;
    return false;
}

void cRemoteConnectionManager::FailAttempt(const char* reason)
{
    SetConnectionFailureReason(QLatin1String(reason));
    Q_EMIT ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::FailStep(const QString& why)
{
    SetConnectionFailureReason(StepFailureText(why));
    Q_EMIT ConnectionAttemptFailedSignal();
}

QString cRemoteConnectionManager::StepFailureText(const QString& why) const
{
    using namespace RemoteConnectionSynchronising;
    QString step = QLatin1String(cWhileConnected);
    bool connecting = false;
    const QSet<QAbstractState*> active = mStateMachine->configuration();
    for (const QAbstractState* state : active)
    {
        const QAbstractState* parent = state->parentState();
        if (!parent || parent->objectName() != QLatin1String("Connecting"))
            continue;
        const sStep* found = FindStep(state->objectName());
        step = found ? QLatin1String(found->mName) : state->objectName();
        connecting = true;
    }
    // A pull that fails before the unit's scenes are taken over says that the
    // program's own were kept; from then on they are the unit's, as a pull
    // makes them.
    if (connecting && mPulledScenes == ePulledScenes::eHeldAside)
        return QStringLiteral("%1: %2; the program's own scenes were kept as they were").arg(step, why);
    return QStringLiteral("%1: %2").arg(step, why);
}

void cRemoteConnectionManager::StartStepLimit(const QString& state)
{
    using namespace RemoteConnectionSynchronising;
    const sStep* step = FindStep(state);
    if (!step || step->mLimit == eNoLimit)
        return;
    mLimitedStep = state;
    mStepTimer.start(step->mLimit == eUnitLimit ? mStepLimits.mUnitAnswerMs : mStepLimits.mProgramMs);
}

void cRemoteConnectionManager::StopStepLimit(const char* state)
{
    if (mLimitedStep != QLatin1String(state))
        return;
    mStepTimer.stop();
    // A time-out already on its way is not this step's any more.
    mLimitedStep.clear();
}

void cRemoteConnectionManager::StepLimitReached()
{
    using namespace RemoteConnectionSynchronising;
    const sStep* step = FindStep(mLimitedStep);
    if (!step || !IsInState(step->mState))
        return;
    const int limitMs = step->mLimit == eUnitLimit ? mStepLimits.mUnitAnswerMs : mStepLimits.mProgramMs;
    KV_UNIT_FAULT("%s: no answer within %d ms", step->mState, limitMs);
    if (!step->mLimitReached)
    {
        // The show has done its work: the attempt goes on without the answer.
        Q_EMIT ShowDeletedSignal();
        return;
    }
    mSyncScenesTimer.stop();
    QString why = QStringLiteral("%1 within %2 s").arg(QLatin1String(step->mLimitReached)).arg((limitMs + 999) / 1000);
    // The scenes that came over stay: the user is told which did not.
    if (mSynchronisingProgram && mLimitedStep == QLatin1String("SyncingScenes"))
    {
        iRemoteSynchronisingProgram::sSceneSyncProgress progress =
            mSynchronisingProgram->SceneSyncProgress(mConnectionType == eSurfaceAndDedodUri);
        const auto join = [](std::vector<UWORD>& leftOut, const std::vector<UWORD>& waiting) {
            for (UWORD scene : waiting)
                if (std::find(leftOut.begin(), leftOut.end(), scene) == leftOut.end())
                    leftOut.push_back(scene);
        };
        join(progress.mLeftOut, progress.mWaiting);
        join(progress.mSurfaceLeftOut, progress.mSurfaceWaiting);
        if (!progress.mLeftOut.empty() || !progress.mSurfaceLeftOut.empty())
            why +=
                QStringLiteral("; ") + ScenesLeftOutText(progress.mLeftOut, progress.mSurfaceLeftOut, mLocalIsMaster);
    }
    FailStep(why);
}

bool cRemoteConnectionManager::IsUnitHost(const std::string& host) const
{
    using namespace RemoteConnectionSynchronising;
    if (host.empty())
        return false;
    for (const std::string* unit : {&mSurfaceHostName, &mDedodUriHostName})
    {
        if (host == *unit)
            return true;
        // The busy state's links name the Tarvex by the start of its host.
        if (host.size() == cBusyPrefixHostLength && unit->compare(0, host.size(), host) == 0)
            return true;
    }
    return false;
}

void cRemoteConnectionManager::LinkGivenUp(const char* name, bool answered)
{
    const std::string givenUp = name ? name : "";
    QMetaObject::invokeMethod(
        this, [this, givenUp, answered]() { UnitLinkGivenUp(givenUp, answered); }, Qt::QueuedConnection);
}

void cRemoteConnectionManager::UnitLinkGivenUp(const std::string& name, bool answered)
{
    if (!IsInState("Connecting") || !IsUnitHost(HostPartOfPath(name.c_str())))
        return;
    // Linking goes on past an object the unit says it does not have (a unit
    // of another build); a unit that no longer answers ends it at once.
    if (answered && IsInState("CreatingVirtualToRemoteParameterLinks"))
    {
        KV_TRACE("The unit has no %s: linking goes on without it", name.c_str());
        return;
    }
    // Nothing the step waits for can come through a link that was never made.
    KV_UNIT_FAULT("Link to %s given up: the connection attempt ends", name.c_str());
    mSyncScenesTimer.stop();
    mConnectionTimer.stop();
    mLinksLookTimer.stop();
    FailStep(
        (answered ? QStringLiteral("the unit has no \"%1\"") : QStringLiteral("no answer from the unit for \"%1\""))
            .arg(QString::fromStdString(name)));
}

void cRemoteConnectionManager::WhenBuilderIdleInState(const char* state, const std::function<void()>& then,
                                                      const char* failureReason)
{
    const std::string name = state;
    WhenBuilderIdle(
        state,
        [this, name, then]() {
            if (IsInState(name.c_str()))
                then();
        },
        [this, name, failureReason]() {
            if (!IsInState(name.c_str()))
                return;
            KV_ERR("System builder still busy in %s", name.c_str());
            FailAttempt(failureReason);
        });
}

iRemoteSynchronisingProgram* cRemoteConnectionManager::SynchronisingProgram(const char* step)
{
    if (!mSynchronisingProgram)
        KV_TRACE("No synchronising program: %s waits", step);
    return mSynchronisingProgram;
}

void cRemoteConnectionManager::DeleteUserLoginManager()
{
    cSyscallPollLocker lock;
    delete mRemoteUserLoginManager;
    mRemoteUserLoginManager = nullptr;
}

// Option cards and setup.

void cRemoteConnectionManager::Connecting_GettingIOPortCardsStateEntered()
{
    using namespace RemoteConnectionSynchronising;
    if (!SynchronisingProgram("GettingOptionCards"))
        return;
    const bool withSurface = mConnectionType == eSurfaceAndDedodUri;
    bool named = false;
    std::string reportedName;
    {
        cSyscallPollLocker lock;
        if (withSurface && mSurfaceDiscoveryObject)
        {
            reportedName = mSurfaceDiscoveryObject->GetUnitName();
            named = true;
        }
        else if (mConnectionType == eDedodUriOnly && mDedodUriDiscoveryObject)
        {
            reportedName = mDedodUriDiscoveryObject->GetUnitName();
            named = true;
        }
    }
    if (named && reportedName != mUnitName)
    {
        mUnitName = reportedName;
        Q_EMIT UnitNameChanged(QString::fromStdString(mUnitName));
    }

    // The step's net objects are the manager's children (so that they can be
    // found), deleted under the dispatch lock all the same.
    cSyscallPollLocker lock;
    // The units reached may change what they own here, from now on and in
    // either direction: pulling, the links take the show name, the users and
    // the IP controllers' names over from them; pushing, the program's show
    // name and controller hosts go to them, while the users and what each
    // controller reports of itself still come from the units.
    mUnitConnections.clear();
    for (const cDiscoveryObjectBase* discovery :
         {static_cast<const cDiscoveryObjectBase*>(mDedodUriDiscoveryObject),
          static_cast<const cDiscoveryObjectBase*>(withSurface ? mSurfaceDiscoveryObject : nullptr)})
        if (discovery && discovery->IsIdentificationFound())
            mUnitConnections.push_back(discovery->GetIdentificationConnectionId());
    cYKBoxIdentificationBase::SetConnectedUnitConnections(mUnitConnections);
    delete mRemoteOptionCardManager;
    mRemoteOptionCardManager = new cRemoteOptionCardManager(mConnectionType == eDedodUriOnly, this);
    connect(mRemoteOptionCardManager, &cRemoteOptionCardManager::OptionCardsReceived, this,
            &cRemoteConnectionManager::OptionCardsReceivedSignal, Qt::QueuedConnection);
    if (withSurface)
        mRemoteOptionCardManager->CreateConnection(mSurfaceHostName + "/", cSurfaceOptionCardDiscoveryName, 0);
    mRemoteOptionCardManager->CreateConnection(mDedodUriHostName + "/", cDedodUriOptionCardDiscoveryName, 0);
}

void cRemoteConnectionManager::Connecting_CheckingSystemSetupStateEntered()
{
    using namespace RemoteConnectionSynchronising;
    iRemoteSynchronisingProgram* program = SynchronisingProgram("CheckingSystemSetup");
    if (!program)
        return;
    mOfflineSetup = program->GetOfflineSetup();
    while (mOfflineSetup.mIOPortCardIdents.size() < cNumberOfSlotsWithSurface)
        mOfflineSetup.mIOPortCardIdents.append(0);

    const bool withSurface = mConnectionType == eSurfaceAndDedodUri;
    bool matching = true;
    {
        cSyscallPollLocker lock;
        if (mDedodUriDiscoveryObject && mDedodUriDiscoveryObject->GetUnitType() != mOfflineSetup.mDedodUriUnitType)
        {
            mOfflineSetup.mDedodUriUnitType = mDedodUriDiscoveryObject->GetUnitType();
            matching = false;
        }
        if (withSurface && mSurfaceDiscoveryObject &&
            mSurfaceDiscoveryObject->GetUnitType() != mOfflineSetup.mSurfaceUnitType)
        {
            mOfflineSetup.mSurfaceUnitType = mSurfaceDiscoveryObject->GetUnitType();
            matching = false;
        }
    }
    const int slotCount = withSurface ? cNumberOfSlotsWithSurface : cNumberOfDedodUriSlots;
    for (int slot = 0; slot < slotCount; ++slot)
    {
        // A one-port model reports its missing slots empty, and the offline
        // setup holds "None" there: comparing them would ask to reconfigure
        // again after every reconfiguration.
        if (!program->HasIOPortSlot(mOfflineSetup.mDedodUriUnitType, mOfflineSetup.mSurfaceUnitType, slot))
            continue;
        const UBYTE reported =
            mRemoteOptionCardManager ? mRemoteOptionCardManager->OptionCardId(static_cast<UBYTE>(slot)) : 0;
        if (mOfflineSetup.mIOPortCardIdents[slot] != reported)
        {
            mOfflineSetup.mIOPortCardIdents[slot] = reported;
            matching = false;
        }
    }
    if (matching)
        Q_EMIT SystemSetupCorrectSignal();
    else
        Q_EMIT RequestingPermissionToReconfigureSignal();
}

// The reconfiguration through "Vantor Reconf".

void cRemoteConnectionManager::Connecting_StoringShowStateEntered()
{
    iRemoteSynchronisingProgram* program = SynchronisingProgram("StoringShow");
    if (!program)
        return;
    const bool requested = program->StoreShow(QLatin1String(cReconfigurationShowName), [this](bool ok) {
        if (!IsInState("StoringShow"))
            return;
        if (ok)
            Q_EMIT ShowStoredSignal();
        else
            FailAttempt(cTextShowNotStored);
    });
    if (!requested)
        FailAttempt(cTextShowNotStored);
}

void cRemoteConnectionManager::Connecting_ApplicationRestartingStateEntered()
{
    // The launcher ends the turn, deletes the net objects and builds the
    // program again as the real system; the machine waits here for it.
    if (iRemoteSynchronisingProgram* program = SynchronisingProgram("ApplicationRestarting"))
        program->ApplyOfflineSetup(mOfflineSetup);
}

void cRemoteConnectionManager::Connecting_ApplicationRestartedStateEntered()
{
    if (SynchronisingProgram("ApplicationRestarted"))
        Q_EMIT RecallShowNowSignal();
}

void cRemoteConnectionManager::Connecting_RecallingShowStateEntered()
{
    if (!SynchronisingProgram("RecallingShow"))
        return;
    const auto recall = [this]() {
        iRemoteSynchronisingProgram* program = SynchronisingProgram("RecallingShow");
        if (!program)
            return;
        const bool requested = program->RecallShow(QLatin1String(cReconfigurationShowName), [this](bool ok) {
            if (!IsInState("RecallingShow"))
                return;
            // A failed recall keeps the show for the user to recall by hand.
            if (ok)
                Q_EMIT ShowRecalledSignal();
            else
                FailAttempt(cTextShowNotRecalled);
        });
        if (!requested)
            FailAttempt(cTextShowNotRecalled);
    };
    WhenBuilderIdleInState("RecallingShow", recall, cTextShowNotRecalled);
}

void cRemoteConnectionManager::Connecting_DeletingShowStateEntered()
{
    iRemoteSynchronisingProgram* program = SynchronisingProgram("DeletingShow");
    if (!program)
        return;
    // The show has done its work: whether it went or not, the attempt goes on.
    const bool requested = program->DeleteShow(QLatin1String(cReconfigurationShowName), [this](bool ok) {
        if (!IsInState("DeletingShow"))
            return;
        if (!ok)
            KV_ERR("Reconfiguration show not deleted");
        Q_EMIT ShowDeletedSignal();
    });
    if (!requested)
    {
        KV_ERR("Reconfiguration show not deleted");
        Q_EMIT ShowDeletedSignal();
    }
}

void cRemoteConnectionManager::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered()
{
    if (!SynchronisingProgram("RecreateSurfaceDiscoveryNetObject"))
        return;
    switch (mConnectionType)
    {
    case eDedodUriOnly:
        Q_EMIT SurfaceDiscoveryObjectNotRequiredSignal();
        break;
    case eSurfaceAndDedodUri:
        ConnectToSurface();
        break;
    default:
        KV_ERR("Unexpected connection type");
        break;
    }
}

void cRemoteConnectionManager::Connecting_RecreateDedodUriDiscoveryNetObjectStateEntered()
{
    if (SynchronisingProgram("RecreateDedodUriDiscoveryNetObject"))
        ConnectToDedodUri();
}

// Users.

void cRemoteConnectionManager::Connecting_GettingUserProfilesStateEntered()
{
    if (!SynchronisingProgram("GettingUserProfiles"))
        return;
    mPasswordChecked = false;
    cSyscallPollLocker lock;
    delete mRemoteUserLoginManager;
    mRemoteUserLoginManager = new cRemoteUserLoginManager(this);
    connect(mRemoteUserLoginManager, &cRemoteUserLoginManager::AllUserProfilesReceived, this,
            &cRemoteConnectionManager::AllUserProfilesReceivedSignal, Qt::QueuedConnection);
    connect(mRemoteUserLoginManager, &cRemoteUserLoginManager::ActiveUsersUpdated, this,
            &cRemoteConnectionManager::ActiveUsersUpdated, Qt::QueuedConnection);
    mRemoteUserLoginManager->CreateConnection(mDedodUriHostName + "/", 0);
}

void cRemoteConnectionManager::Connecting_SelectingUserStateEntered()
{
    if (!SynchronisingProgram("SelectingUser"))
        return;
    mPasswordChecked = false;
    if (!mRemoteUserLoginManager)
    {
        KV_ERR("No user profiles to select from");
        FailAttempt(cTextNoUserMayConnect);
        return;
    }
    if (!mRemoteUserLoginManager->OnlyAdminActive())
    {
        Q_EMIT UserSelectionRequested();
        return;
    }
    // The administrator alone: picked without asking, if it may connect.
    if (!mRemoteUserLoginManager->UserMayConnect(0, mLocalIsMaster))
    {
        FailAttempt(cTextNoUserMayConnect);
        return;
    }
    mSelectedUser = 0;
    Q_EMIT UserSelectedSignal();
}

void cRemoteConnectionManager::SetSelectedUser(UWORD user)
{
    if (user >= cRemoteUserLoginManager::cNumberOfUsers)
    {
        KV_ERR("User %d out of range", user);
        return;
    }
    // Only a user the unit lists as able to connect this way; without the
    // unit's profiles, none.
    if (!mRemoteUserLoginManager || !mRemoteUserLoginManager->UserMayConnect(user, mLocalIsMaster))
    {
        KV_ERR("User %d may not connect", user);
        return;
    }
    mSelectedUser = user;
    mPasswordChecked = false;
    Q_EMIT UserSelectedSignal();
}

QList<cUserProfileLoginInfo> cRemoteConnectionManager::GetActiveUsers()
{
    if (!mRemoteUserLoginManager)
        return {};
    return mRemoteUserLoginManager->GetActiveUsers();
}

void cRemoteConnectionManager::Connecting_CheckingPasswordStateEntered()
{
    if (!SynchronisingProgram("CheckingPassword"))
        return;
    if (!mRemoteUserLoginManager)
    {
        KV_ERR("No user profiles to check against");
        FailAttempt(cTextNoUserMayConnect);
        return;
    }
    if (mRemoteUserLoginManager->UserHasPassword(mSelectedUser))
    {
        Q_EMIT PasswordRequested();
        return;
    }
    DeleteUserLoginManager();
    Q_EMIT PasswordOkSignal();
}

bool cRemoteConnectionManager::CheckPassword(const QString& password)
{
    // Fails closed: without the unit's profiles no password is good. Checks
    // count in the program's login back-off, which may refuse them for a while.
    const qint64 refusedFor = mProgram ? mProgram->LoginRefusedForMs() : 0;
    if (refusedFor > 0)
    {
        KV_ERR("Password check refused: too many failed logins, %lld ms to wait", static_cast<long long>(refusedFor));
        mPasswordChecked = false;
        return false;
    }
    mPasswordChecked = mRemoteUserLoginManager && mRemoteUserLoginManager->CheckPassword(password, mSelectedUser);
    if (mProgram)
        mProgram->ReportPasswordCheck(mPasswordChecked);
    return mPasswordChecked;
}

void cRemoteConnectionManager::UserLoginResult(bool ok)
{
    const bool passed = ok && mPasswordChecked;
    if (ok && !passed)
        KV_ERR("Login result without a good password check: refused");
    mPasswordChecked = false;
    DeleteUserLoginManager();
    if (passed)
        Q_EMIT PasswordOkSignal();
}

// Busy state.

void cRemoteConnectionManager::Connecting_SyncingSystemBusyStateEntered()
{
    using namespace RemoteConnectionSynchronising;
    if (!SynchronisingProgram("SyncingSystemBusy"))
        return;
    std::string prefix = mDedodUriHostName.substr(0, cBusyPrefixHostLength);
    if (!prefix.empty())
        prefix += "/";
    if (mShowRecallActivation)
        mShowRecallActivation->SetEditorMode(true, prefix.c_str(), mLocalIsMaster);
    else
        KV_ERR("mShowRecallActivationManager should not be NULL!");
    {
        cSyscallPollLocker lock;
        if (cSystemBuilderQirvo* builder = Builder())
            builder->CreateAssignments(prefix.c_str(), 0);
    }
    const std::string remote = mDedodUriHostName + "/" + cSystemBuilderQirvo::cBusyStatusManagerName;
    const std::string local = cSystemBuilderQirvo::cBusyStatusManagerName;
    RemoteConnectionLinks::Queue(remote, cBusyHoldMethod, local, cBusyHoldMethod, false, 0, 0);
    // The unit's busy value comes with the second link: the state is known
    // once it has reached the busy status client.
    iRemoteSynchronisingProgram* program = mSynchronisingProgram;
    program->StopBusyValueNotifications(this);
    mBusyLinksMade = false;
    mBusyCheckPending = false;
    mBusyValueSeen = !program->OnBusyValueReceived(this, [this]() { BusyValueReceived(); });
    if (mBusyValueSeen)
        KV_TRACE("No busy status client: the unit's busy state is not awaited");
    RemoteConnectionLinks::Queue(remote, cBusyStatesMethod, local, cBusyStatesMethod, true, 0, 1);

    WhenBuilderIdleInState(
        "SyncingSystemBusy",
        [this]() {
            mBusySyncLimit.setRemainingTime(qint64(mBuilderIdleRetries) * cRetryPeriodMs);
            mBusyLinksMade = true;
            SystemBusyStatusClientSyncd();
        },
        cTextSystemBusySync);
}

void cRemoteConnectionManager::BusyValueReceived()
{
    if (!IsInState("SyncingSystemBusy"))
        return;
    mBusyValueSeen = true;
    // A check already due sees it; otherwise check now.
    if (mBusyLinksMade && !mBusyCheckPending)
        SystemBusyStatusClientSyncd();
}

void cRemoteConnectionManager::SystemBusyStatusClientSyncd()
{
    mBusyCheckPending = false;
    // A look left over from an earlier attempt is not due.
    if (!IsInState("SyncingSystemBusy") || !mBusyLinksMade)
        return;
    iRemoteSynchronisingProgram* program = SynchronisingProgram("SyncingSystemBusy");
    if (!program)
        return;
    bool busy = !mBusyValueSeen || program->IsBusyStatusClientBusy();
    if (mShowRecallActivation)
        busy = busy ||
               (mLocalIsMaster ? mShowRecallActivation->IsRequestOutstanding() : mShowRecallActivation->IsActive());
    if (busy)
    {
        if (mBusySyncLimit.hasExpired())
        {
            KV_TRACE("Busy state still awaited: value seen %d, client busy %d, local is master %d", mBusyValueSeen,
                     program->IsBusyStatusClientBusy(), mLocalIsMaster);
            if (mShowRecallActivation)
                mShowRecallActivation->TraceHandshake();
            if (mBusyValueSeen)
                KV_UNIT_FAULT("System still busy: busy state not synchronised");
            else
                KV_UNIT_FAULT("The unit's busy state never arrived: busy state not synchronised");
            program->StopBusyValueNotifications(this);
            FailAttempt(cTextSystemBusySync);
            return;
        }
        mBusyCheckPending = true;
        QTimer::singleShot(cBuilderIdleCheckMs, this, [this]() { Q_EMIT ReleaseThreadForSystemBusyStatus(); });
        return;
    }
    program->StopBusyValueNotifications(this);
    program->SetBusyStatusClientBusy();
    Q_EMIT SystemBusySyncCompleteSignal();
}

// Scenes.

void cRemoteConnectionManager::Connecting_SyncingScenesStateEntered()
{
    using namespace RemoteConnectionSynchronising;
    iRemoteSynchronisingProgram* program = SynchronisingProgram("SyncingScenes");
    if (!program)
        return;
    if (mConnectionType != eDedodUriOnly && mConnectionType != eSurfaceAndDedodUri)
    {
        KV_ERR("Unhandled Connection Type");
        Q_EMIT SceneSyncFailedSignal();
        return;
    }
    const bool withSurface = mConnectionType == eSurfaceAndDedodUri;
    const std::string surfacePrefix = withSurface ? mSurfaceHostName + "/" : std::string();
    program->AttachRemoteSceneManagers(withSurface ? surfacePrefix + cSurfaceSceneManagerName : std::string(),
                                       withSurface ? surfacePrefix + cSceneManagerIntermediateName : std::string(),
                                       mDedodUriHostName + "/" + cDedodUriSceneManagerName, mLocalIsMaster);
    if (!mLocalIsMaster)
        mPulledScenes = ePulledScenes::eHeldAside;
    mSceneAnswersSeen = 0;
    mSyncScenesTimer.start(cSyncScenesPeriodMs);
}

void cRemoteConnectionManager::SyncScenesTimerFiredSlot()
{
    if (mConnectionType != eDedodUriOnly && mConnectionType != eSurfaceAndDedodUri)
    {
        KV_ERR("Unhandled Connection Type");
        return;
    }
    iRemoteSynchronisingProgram* program = mSynchronisingProgram;
    if (!program || !IsInState("SyncingScenes"))
    {
        mSyncScenesTimer.stop();
        return;
    }
    const iRemoteSynchronisingProgram::sSceneSyncProgress progress =
        program->SceneSyncProgress(mConnectionType == eSurfaceAndDedodUri);
    // An answer of the units restarts the step's time limit: slow but moving
    // is never cut short, while a scene given up for want of an answer is no
    // progress, so that a unit that stops answering ends the attempt.
    if (progress.mAnswers > mSceneAnswersSeen)
    {
        mSceneAnswersSeen = progress.mAnswers;
        if (mStepTimer.isActive() && mLimitedStep == QLatin1String("SyncingScenes"))
            mStepTimer.start();
    }
    Q_EMIT NumberOfScenesRemaingToSyncSignal(progress.mRemaining);
    if (progress.mRemaining > 0)
        return;
    mSyncScenesTimer.stop();
    // Scenes that did not come over fail the attempt: the show is not
    // reported as taken over (or handed over) while it is not.
    if (!progress.mLeftOut.empty() || !progress.mSurfaceLeftOut.empty())
    {
        const QString text = RemoteConnectionSynchronising::ScenesLeftOutText(progress.mLeftOut,
                                                                              progress.mSurfaceLeftOut, mLocalIsMaster);
        KV_UNIT_FAULT("%s", qPrintable(text));
        FailStep(text);
        return;
    }
    // Every scene of the units has come: all are taken over at once.
    if (mPulledScenes == ePulledScenes::eHeldAside)
    {
        program->TakeOverPulledScenes();
        mPulledScenes = ePulledScenes::eTakenOver;
    }
    Q_EMIT SceneSyncCompleteSignal();
}

// Configurations.

void cRemoteConnectionManager::Connecting_SyncingMixerConfigStateEntered()
{
    if (SynchronisingProgram("SyncingMixerConfig"))
        RemoteConnectionSynchronising::ReplaceConfigurationConnection(
            mMixerConfigurationRemoteConnection, this,
            &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
            &cRemoteConnectionManager::InitialMixerConfigsSynchronised, mDedodUriHostName, mLocalIsMaster);
}

void cRemoteConnectionManager::Connecting_SyncingInputConfigStateEntered()
{
    if (SynchronisingProgram("SyncingInputConfig"))
        RemoteConnectionSynchronising::ReplaceConfigurationConnection(
            mInputConfigurationRemoteConnection, this,
            &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised,
            &cRemoteConnectionManager::InitialInputConfigsSynchronised, mDedodUriHostName, mLocalIsMaster);
}

void cRemoteConnectionManager::InitialMixerConfigsSynchronised()
{
    if (!IsInState("SyncingMixerConfig"))
        return;
    StopStepLimit("SyncingMixerConfig");
    WhenBuilderIdleInState(
        "SyncingMixerConfig", [this]() { Q_EMIT MixerConfigSyncCompleteSignal(); }, cTextConfigurationSync);
}

void cRemoteConnectionManager::InitialInputConfigsSynchronised()
{
    if (!IsInState("SyncingInputConfig"))
        return;
    StopStepLimit("SyncingInputConfig");
    WhenBuilderIdleInState(
        "SyncingInputConfig", [this]() { Q_EMIT InputConfigSyncCompleteSignal(); }, cTextConfigurationSync);
}

void cRemoteConnectionManager::MixerConfigurationChanged()
{
    if (!mRemoteParameterLinkManager)
        return;
    mRemoteParameterLinkManager->RemoveMixerConfigDependentAssignments();
    mRemoteParameterLinkManager->CreateMixerConfigDependentAssignments();
}

void cRemoteConnectionManager::InputConfigurationChanged()
{
    if (!mRemoteParameterLinkManager)
        return;
    mRemoteParameterLinkManager->RemoveInputConfigDependentAssignments();
    mRemoteParameterLinkManager->CreateInputConfigDependentAssignments();
}

// Parameter links.

ULONG cRemoteConnectionManager::GetNumberOfRemoteLinksToBeMade()
{
    // Counted from the links requested when linking started: links asked for
    // earlier and dropped (a cleanup aborts them) are never made, and would
    // hold the count out of reach.
    if (gSystemBuilder && IsInState("CreatingVirtualToRemoteParameterLinks"))
    {
        const ULONG requested = gSystemBuilder->GetRequestedCount() - mLinksRequestedAtStart;
        if (requested > mNumberOfLinksToBeMade)
            mNumberOfLinksToBeMade = requested;
    }
    return mNumberOfLinksToBeMade;
}

void cRemoteConnectionManager::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered()
{
    if (!SynchronisingProgram("CreatingVirtualToRemoteParameterLinks"))
        return;
    if (!gSystemBuilder || !mParameterLinkEnvironment)
    {
        KV_ERR("No system builder or link environment: nothing can be linked");
        FailAttempt(cTextLinkingFailed);
        return;
    }
    {
        cSyscallPollLocker lock;
        mLinksMadeAtStart = gSystemBuilder->GetMadeCount();
        mLinksRequestedAtStart = gSystemBuilder->GetRequestedCount();
        mLinksWaitingAtStart = gSystemBuilder->GetParkedCount();
    }
    mWaitingLinksReported = false;
    mNumberOfLinksMade = 0;
    mLinksMadeAtLastFire = 0;
    mLinkStallCount = 0;
    delete mRemoteParameterLinkManager;
    mRemoteParameterLinkManager = new cRemoteParameterLinkManager(mRemoteOptionCardManager, *mParameterLinkEnvironment);
    const std::string surfacePrefix = mSurfaceHostName + "/";
    mRemoteParameterLinkManager->CreateAssignments(mDedodUriHostName + "/", surfacePrefix, mLocalIsMaster);
    {
        cSyscallPollLocker lock;
        mNumberOfLinksToBeMade = gSystemBuilder->GetRequestedCount() - mLinksRequestedAtStart;
    }
    mConnectionTimer.start(mStepLimits.mLinkWatchdogPeriodMs);
    mLinksLookTimer.start(cBuilderIdleCheckMs);
}

void cRemoteConnectionManager::ConnectionTimerFired()
{
    LookAtLinks(true);
}

void cRemoteConnectionManager::LinksLookFired()
{
    LookAtLinks(false);
}

void cRemoteConnectionManager::LookAtLinks(bool watchdogFire)
{
    if (!gSystemBuilder || !mConnectionTimer.isActive() || !IsInState("CreatingVirtualToRemoteParameterLinks"))
    {
        mConnectionTimer.stop();
        mLinksLookTimer.stop();
        return;
    }
    // A link to a local object that is not built yet waits aside in the
    // builder until the object registers: the attempt goes on without it, so
    // it counts as done here and not as queued work (otherwise it holds the
    // count short and linking "hangs"). A waiting link that is made later
    // leaves the waiting count as it enters the made count.
    ULONG made = 0;
    ULONG waiting = 0;
    bool linksQueued = false;
    {
        cSyscallPollLocker lock;
        const int parked = gSystemBuilder->GetParkedCount();
        waiting = parked > mLinksWaitingAtStart ? static_cast<ULONG>(parked - mLinksWaitingAtStart) : 0;
        made = gSystemBuilder->GetMadeCount() - mLinksMadeAtStart + waiting;
        linksQueued =
            gSystemBuilder->IsBusy() || gSystemBuilder->GetQueuedCount() > static_cast<ULONG>(std::max(parked, 0));
    }
    // Between the watchdog's fires linking ends only once every link of this
    // step is made and none is left in the builder: links made after the
    // step began for an earlier step, or a step's links still on their way,
    // cannot end it early. The watchdog alone counts stalls.
    if (!watchdogFire && (made < mNumberOfLinksToBeMade || linksQueued))
        return;
    if (waiting > 0 && !mWaitingLinksReported && made >= mNumberOfLinksToBeMade)
    {
        mWaitingLinksReported = true;
        KV_TRACE("%lu remote parameter link(s) wait for local objects not built yet; linking goes on without them",
                 static_cast<unsigned long>(waiting));
    }
    mNumberOfLinksMade = made;
    if (watchdogFire)
    {
        if (made == mLinksMadeAtLastFire)
            ++mLinkStallCount;
        else
            mLinkStallCount = 0;
        mLinksMadeAtLastFire = made;
    }

    if (mLinkStallCount >= mLinkStallFires)
    {
        mConnectionTimer.stop();
        mLinksLookTimer.stop();
        KV_UNIT_FAULT("Remote connection linking has hung!");
        {
            cSyscallPollLocker lock;
            gSystemBuilder->ReportCurrentLinkAsAnError();
        }
        FailAttempt(cTextLinkingFailed);
        return;
    }
    Q_EMIT ParameterLinksMade(static_cast<int>(made), static_cast<int>(mNumberOfLinksToBeMade));
    if (made >= mNumberOfLinksToBeMade)
    {
        mConnectionTimer.stop();
        mLinksLookTimer.stop();
        ParameterLinksFinished();
        return;
    }
    if (linksQueued)
        return;
    // The builder ran out of links short of the count: the surface's clients
    // are released, and the attempt ends.
    mConnectionTimer.stop();
    mLinksLookTimer.stop();
    KV_UNIT_FAULT("Remote parameter links missing: %lu of %lu made", static_cast<unsigned long>(made),
                  static_cast<unsigned long>(mNumberOfLinksToBeMade));
    if (mSynchronisingProgram)
        mSynchronisingProgram->SendShowCompleteMessage(QLatin1String(cPushedShowName));
    FailStep(QStringLiteral("only %1 of %2 links could be made").arg(made).arg(mNumberOfLinksToBeMade));
}

void cRemoteConnectionManager::ParameterLinksFinished()
{
    const std::string surfacePrefix = mSurfaceHostName + "/";
    if (mRemoteParameterLinkManager)
        mRemoteParameterLinkManager->CreateMeteringAssignments(mDedodUriHostName + "/", surfacePrefix, mLocalIsMaster);
    WhenBuilderIdleInState(
        "CreatingVirtualToRemoteParameterLinks",
        [this]() {
            iRemoteSynchronisingProgram* program = SynchronisingProgram("CreatingVirtualToRemoteParameterLinks");
            if (!program)
                return;
            program->SendShowCompleteMessage(mLocalIsMaster ? QString(QLatin1String(cPushedShowName))
                                                            : program->GetLastRecalledShowName());
            Q_EMIT VirtualToRemoteParameterLinksCompleteSignal();
        },
        cTextLinkingFailed);
}

void cRemoteConnectionManager::Connecting_LogInUserStateEntered()
{
    if (!SynchronisingProgram("LogInUser"))
        return;
    LogUserIn(mSelectedUser);
    Q_EMIT UserLoggedInSignal();
}
