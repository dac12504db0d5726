#include "cWholeEngineConnection.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "TestSupport/Network/cPeerProcess.h"
#include "TestSupport/cMessageTally.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"
#include "TestSupport/cProbeObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/cApplicationRemoteParameterLinkEnvironment.h"
#include "ZEMEditor/cQmlUnit.h"
#include "ZEMEditor/cRemoteConnectionManagerInterface.h"
#include "ZEMEditor/iEngineRootParts.h"

#include <QAbstractState>
#include <QRandomGenerator>
#include <QCoreApplication>
#include <QSettings>
#include <QState>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <map>

namespace WholeEngineConnection
{
constexpr const char* cProbeName = "Vantor Test Input Mixer Probe";
// Up to the last send level of channel 64, as the engine's mixer.
constexpr UWORD cProbeParameters = 0xEB40 - PARAMETER_BASE;
constexpr int cPollMs = 10;
// Each step waits for its condition this long at most: a loaded machine with
// two cores may take tens of seconds over the links made after connecting.
constexpr qint64 cStepTimeoutMs = 60000;
// The scene the journey stores and recalls: the scene list's second row;
// how long nothing may come for the recall's own traffic to count as over.
constexpr UWORD cJourneyScene = 1;
constexpr qint64 cSettledMs = 1000;
// How long the screens built ahead may take to link after connecting, on a
// loaded machine.
constexpr qint64 cConnectSettleBoundMs = 60000;

cSceneManagerIntermediateClient* SceneClient()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder ? holder->GetSceneManagerIntermediateClient() : nullptr;
}

// What the program's scene managers, the engine's and the surface's, still
// have to do: the objects a store has yet to ask, and whether one is busy.
// Under the dispatch lock.
std::size_t ScenesWorkLeft()
{
    std::size_t left = 0;
    for (const char* name : {SceneManagerProtocol::cName, SurfaceScenesProtocol::cSceneManagerName})
    {
        const auto* manager =
            dynamic_cast<const cSceneManager*>(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(name)));
        if (!manager)
            continue;
        left += manager->ActionQueueSize();
        if (manager->State() != cSceneManager::IDLE && manager->State() != cSceneManager::LINK_CLEARED)
            ++left;
    }
    return left;
}

cWholeEngineConnection::sBuilderCounts BuilderCounts()
{
    cSyscallPollLocker lock;
    cWholeEngineConnection::sBuilderCounts counts;
    counts.mRequested = gSystemBuilder->GetRequestedCount();
    counts.mMade = gSystemBuilder->GetMadeCount();
    counts.mQueued = gSystemBuilder->GetQueuedCount();
    counts.mParked = gSystemBuilder->GetParkedCount();
    counts.mBusy = gSystemBuilder->IsBusy();
    return counts;
}

// Whether a parked link waits for an object other than the event log form's
// clients (which wait for the form, built with the setup screen's utility
// page): such an object is between its old and its new build (the metering
// strips, which the unit's input configuration rebuilds while the program
// links) and registers again soon.
bool WaitsForARebuiltObject()
{
    cSyscallPollLocker lock;
    for (const std::string& name : gSystemBuilder->GetParkedNames())
        if (name.rfind("Event Log Form ", 0) != 0)
            return true;
    return false;
}

qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QStringList SimulatorArguments(const QString& name, const QString& data, int unitType, int surfaceType,
                               const QString& address)
{
    QStringList arguments = {
        QStringLiteral("--name"),
        name,
        QStringLiteral("--data"),
        data,
        QStringLiteral("--whole-engine"),
        QStringLiteral("--unit-type"),
        QString::number(unitType),
        QStringLiteral("--watch"),
        QStringLiteral("%1,%2").arg(cProgramSetMethod).arg(cEchoFromMethod),
        QStringLiteral("--echo"),
        QStringLiteral("%1:%2").arg(cEchoFromMethod).arg(cEchoToMethod),
        QStringLiteral("--user"),
        QStringLiteral("%1:%2::0:0").arg(cUnitUser).arg(QLatin1String(cUnitUserName)),
        QStringLiteral("--show-name"),
        QLatin1String(cUnitShowName),
        QStringLiteral("--input-name"),
        QStringLiteral("%1:%2:%3").arg(cUnitNamedInput).arg(QLatin1String(cUnitInputName)).arg(cUnitInputColour),
        QStringLiteral("--ip-controller"),
        QStringLiteral("%1:%2:%3")
            .arg(cUnitIPControllerSlot)
            .arg(QLatin1String(cUnitIPControllerHost), QLatin1String(cUnitIPControllerName))};
    if (surfaceType >= 0)
        arguments << QStringLiteral("--surface") << QString::number(surfaceType) << QStringLiteral("--with-tarvex")
                  << QStringLiteral("--tarvex-host") << address;
    return arguments;
}
} // namespace WholeEngineConnection

class cWholeEngineProgramSetUp::cParts : public cApplicationPartFactory, public iEngineRootParts
{
public:
    cParts() { Provide<iEngineRootParts>(this); }
    cYKBoxPartFactory* EngineParts() override { return nullptr; }
};

cWholeEngineProgramSetUp::cWholeEngineProgramSetUp()
    : mRoot(std::make_unique<QTemporaryDir>())
    , mParts(std::make_unique<cParts>())
{
    SetApplicationNames();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot->filePath("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mRoot->filePath("settings"));
    cFileLocations::SetRootFolders(mRoot->filePath("home"), mRoot->filePath("data"));
    QSettings().setValue(QLatin1String(gSettingsKeyShowInitialSetup), false);
    cUnitFinder::sNetwork finders;
    finders.mPeriodMs = 200;
    cApplicationLauncher::SetUnitFinderNetwork(finders);
    cApplication::sServerAddress server;
    server.mOverride = true;
    server.mAddress = QHostAddress(QHostAddress::LocalHost);
    cApplication::SetServerAddress(server);
    cApplicationPartFactory::Install(mParts.get());
}

cWholeEngineProgramSetUp::~cWholeEngineProgramSetUp()
{
    cApplicationPartFactory::Install(nullptr);
    cApplication::SetServerAddress(cApplication::sServerAddress());
    cFileLocations::ResetRootFolders();
}

bool cWholeEngineProgramSetUp::IsValid() const
{
    return mRoot->isValid();
}

// Follows the program's "Input Mixer": the value and the arrival time of the
// last message of each parameter, kept under the dispatch lock. Nothing it
// receives is passed on, so that a link both ways never bounces a value.
class cWholeEngineConnectionProbe : public cProbeObject
{
public:
    struct sArrival
    {
        UWORD mValue = 0;
        qint64 mTimeNs = 0;
    };

    cWholeEngineConnectionProbe()
        : cProbeObject(WholeEngineConnection::cProbeName, WholeEngineConnection::cProbeParameters)
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE &&
            message.mMethod < PARAMETER_BASE + WholeEngineConnection::cProbeParameters && message.mLength >= 2)
        {
            mArrivals[message.mMethod] = {message.GetDataBufferUWORD(0), WholeEngineConnection::NowNs()};
            return;
        }
        cProbeObject::EntrypointMessage(message);
    }
    // Under the dispatch lock.
    bool Has(UWORD method, UWORD value) const
    {
        const auto found = mArrivals.find(method);
        return found != mArrivals.end() && found->second.mValue == value;
    }
    qint64 ArrivalNs(UWORD method) const
    {
        const auto found = mArrivals.find(method);
        return found == mArrivals.end() ? 0 : found->second.mTimeNs;
    }

private:
    std::map<UWORD, sArrival> mArrivals;
};

cWholeEngineConnection::cWholeEngineConnection(cPeerProcess& simulator, const QString& unitName, bool localIsMaster,
                                               int timeoutMs)
    : mSimulator(simulator)
    , mUnitName(unitName)
    , mLocalIsMaster(localIsMaster)
    , mTimeoutMs(timeoutMs)
{
    mSinceStart.start();
    mStepTime.start();
    connect(&mTimer, &QTimer::timeout, this, [this]() { Poll(); });
    mTimer.start(WholeEngineConnection::cPollMs);
}

cWholeEngineConnection::~cWholeEngineConnection() = default;

void cWholeEngineConnection::WatchStates()
{
    cRemoteConnectionManager* manager = cApplication::Instance()->GetRemoteConnectionManager();
    auto* machine = manager->findChild<QStateMachine*>(QLatin1String(cRemoteConnectionManager::cStateMachineName));
    if (!machine)
        return;
    const QList<QState*> states = machine->findChildren<QState*>();
    for (QState* state : states)
    {
        if (!state->findChildren<QAbstractState*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        connect(state, &QState::entered, this, [this, state]() {
            if (!mSinceConnect.isValid())
                return;
            mResult.mStates.emplace_back(state->objectName(), mSinceConnect.elapsed());
            if (mOnStateEntered)
                mOnStateEntered(state->objectName());
        });
    }
    connect(manager, &cRemoteConnectionManager::ParameterLinksMade, this, [this](int made, int requested) {
        mResult.mLinksMade = made;
        mResult.mLinksRequested = requested;
    });
}

bool cWholeEngineConnection::IsUnconnectedAgain(const cRemoteConnectionManager& manager) const
{
    return manager.GetConnectionState() == cRemoteConnectionManager::eUnconnected && !mResult.mStates.empty() &&
           mResult.mStates.back().first == QLatin1String("Unconnected");
}

void cWholeEngineConnection::KeepEarlierStates()
{
    mResult.mEarlierStates.insert(mResult.mEarlierStates.end(), mResult.mStates.begin(), mResult.mStates.end());
    mResult.mStates.clear();
}

void cWholeEngineConnection::Poll()
{
    using namespace WholeEngineConnection;
    cApplication* application = cApplication::Instance();
    if (mSinceStart.elapsed() > mTimeoutMs || (mStep != eStep::eStarting && !application))
    {
        mResult.mTimedOut = mSinceStart.elapsed() > mTimeoutMs;
        Finish();
        return;
    }
    if (!application)
        return;
    cRemoteConnectionManager* manager = application->GetRemoteConnectionManager();
    switch (mStep)
    {
    case eStep::eStarting:
        if (application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt() || !manager)
            return;
        mFacade = std::make_unique<cRemoteConnectionManagerInterface>();
        WatchStates();
        mStep = eStep::eFinding;
        return;
    case eStep::eFinding:
    {
        // The program's own start-up links are worked through first.
        cSyscallPollLocker lock;
        if (gSystemBuilder->IsBusy())
            return;
    }
        for (int index = 0; index < mFacade->GetNumberOfUnits(); ++index)
        {
            cQmlUnit* unit = mFacade->GetUnit(index);
            if (unit->name() != mUnitName)
                continue;
            mResult.mFound = true;
            mResult.mFoundMs = mSinceStart.elapsed();
            mRemoteEchoPath = unit->ipAddress().toStdString() + "/" + cUnitEchoName;
            unit->SetSelected(true);
            mResult.mBuilderBefore = BuilderCounts();
            mSinceConnect.start();
            mResult.mConnectRequestNs = NowNs();
            mFacade->connectToUnit(mLocalIsMaster, QString());
            mStep = eStep::eConnecting;
            return;
        }
        return;
    case eStep::eConnecting:
        if (manager->GetConnectionState() == cRemoteConnectionManager::eConnected && mLoseUnit)
        {
            mResult.mEarlierConnectedMs.push_back(mSinceConnect.elapsed());
            mLossAtMs = mSinceConnect.elapsed();
            mSinceLoss.start();
            mLoseUnit();
            mLoseUnit = nullptr;
            mStep = eStep::eLosing;
            return;
        }
        if (manager->GetConnectionState() == cRemoteConnectionManager::eConnected && mReconnections > 0)
        {
            --mReconnections;
            mResult.mEarlierConnectedMs.push_back(mSinceConnect.elapsed());
            mFacade->disconnect();
            mStepTime.restart();
            mStep = eStep::eReconnecting;
            return;
        }
        if (manager->GetConnectionState() == cRemoteConnectionManager::eConnected)
        {
            mResult.mConnected = true;
            mResult.mConnectedMs = mSinceConnect.elapsed();
            mResult.mConnectedNs = NowNs();
            mResult.mProgress = mFacade->progressBarLevel();
            mResult.mBankSwitchers = static_cast<int>(
                cApplicationRemoteParameterLinkEnvironment::Instance().GetSurfaceBankSwitcherNames().size());
            mStepTime.restart();
            mStep = eStep::eSettling;
            return;
        }
        // Failed: back to "Unconnected" with a text.
        if (manager->GetConnectionState() == cRemoteConnectionManager::eUnconnected && mResult.mStates.size() > 1 &&
            mResult.mStates.back().first == QLatin1String("Unconnected"))
        {
            mResult.mFailure = manager->GetConnectionFailureReason();
            Finish();
            return;
        }
        if (mWhileConnecting)
            mWhileConnecting(mResult, mFacade->progressBarLevel());
        return;
    case eStep::eLosing:
        if (!IsUnconnectedAgain(*manager))
        {
            if (mSinceLoss.elapsed() > cStepTimeoutMs)
                Finish();
            return;
        }
        mResult.mUnconnectedAfterLossMs = mSinceLoss.elapsed();
        // When the state machine heard of it, on the clock of its states.
        for (const auto& state : mResult.mStates)
            if (state.first == QLatin1String("Cleanup") && state.second >= mLossAtMs)
            {
                mResult.mLossReportedMs = state.second - mLossAtMs;
                break;
            }
        KeepEarlierStates();
        if (mBringUnitBack)
            mBringUnitBack();
        mStep = eStep::eFinding;
        return;
    case eStep::eReconnecting:
        if (!IsUnconnectedAgain(*manager))
        {
            if (mStepTime.elapsed() > cStepTimeoutMs)
                Finish();
            return;
        }
        KeepEarlierStates();
        mSinceConnect.restart();
        mResult.mConnectRequestNs = NowNs();
        mFacade->connectToUnit(mLocalIsMaster, QString());
        mStep = eStep::eConnecting;
        return;
    case eStep::eSettling:
        // Logging the user in queues a few links of its own.
        mResult.mBuilderConnected = BuilderCounts();
        if ((mResult.mBuilderConnected.mBusy || WaitsForARebuiltObject() ||
             (mConnectedOnceThere && !mConnectedOnceThere())) &&
            mStepTime.elapsed() < cStepTimeoutMs)
            return;
        if (mWhenConnected)
            mWhenConnected();
        {
            cSyscallPollLocker lock;
            mProbe = std::make_unique<cWholeEngineConnectionProbe>();
            for (UWORD method : {cUnitSetMethod, cProgramSetMethod, cEchoFromMethod, cEchoToMethod})
                CreateAssignmentsUtility("Input Mixer", method, cProbeName, method, true, 0, 0);
            CreateAssignmentsUtility(cProbeName, cRawMethod, mRemoteEchoPath.c_str(), cRawMethod, false, 0, 0);
        }
        mStepTime.restart();
        mStep = eStep::eLinkingProbe;
        return;
    case eStep::eLinkingProbe:
    {
        cSyscallPollLocker lock;
        if (gSystemBuilder->IsBusy() && mStepTime.elapsed() < cStepTimeoutMs)
            return;
        mSimulator.Send(QStringLiteral("set %1 1234").arg(cUnitSetMethod));
        mStepTime.restart();
        mStep = eStep::eUnitToProgram;
        return;
    }
    case eStep::eUnitToProgram:
    {
        cSyscallPollLocker lock;
        mResult.mUnitToProgram = mProbe->Has(cUnitSetMethod, 1234);
        if (!mResult.mUnitToProgram && mStepTime.elapsed() < cStepTimeoutMs)
            return;
        mProbe->SetOwnValue(cProgramSetMethod - PARAMETER_BASE, 777);
        mStepTime.restart();
        mStep = eStep::eProgramToUnit;
        return;
    }
    case eStep::eProgramToUnit:
        mResult.mProgramToUnit = mSimulator.HasLine(QStringLiteral("INPUT MIXER %1 777").arg(cProgramSetMethod));
        if (!mResult.mProgramToUnit && mStepTime.elapsed() < cStepTimeoutMs)
            return;
        mStep = eStep::eRoundTrips;
        if (mRoundTrips <= 0 || !StartRoundTrip())
            RoundTripsDone();
        return;
    case eStep::eRoundTrips:
    {
        const UWORD method = mRawTurn ? cRawMethod : cEchoToMethod;
        qint64 arrival = 0;
        {
            cSyscallPollLocker lock;
            if (mProbe->Has(method, mRoundTripValue))
                arrival = mProbe->ArrivalNs(method);
        }
        if (arrival == 0)
        {
            if (mStepTime.elapsed() > cStepTimeoutMs)
                Finish();
            return;
        }
        const double us = static_cast<double>(arrival - mRoundTripStartNs) / 1000.0;
        (mRawTurn ? mResult.mRawRoundTripsUs : mResult.mMirroredRoundTripsUs).push_back(us);
        // The next starts after a random part of a tick period, so that
        // neither kind keeps meeting the engines' ticks at the same phase.
        mStep = eStep::eRoundTripPause;
        QTimer::singleShot(static_cast<int>(mRandom.bounded(1U, 20U)), this, [this]() {
            if (mStep != eStep::eRoundTripPause)
                return;
            mStep = eStep::eRoundTrips;
            if (!StartRoundTrip())
                RoundTripsDone();
        });
        return;
    }
    case eStep::eRoundTripPause:
        return;
    case eStep::eQuietAfterConnect:
    {
        if (mStepTime.elapsed() < cQuietSpellMs)
            return;
        EndQuietSpell(mResult.mQuietAfterConnect, mResult.mMetersAfterConnect);
        cSceneManagerIntermediateClient* client = SceneClient();
        if (!client)
            return Finish();
        // The second scene chosen and stored, as the scenes screen stores it.
        client->SetCurrentAndGoSceneIndex(cJourneyScene, cJourneyScene);
        client->SceneStoreAll(cJourneyScene);
        mStep = eStep::eSceneStoring;
        mStepTime.restart();
        StartFollowingScenes();
        return;
    }
    case eStep::eSceneStoring:
    {
        cSceneManagerIntermediateClient* client = SceneClient();
        {
            cSyscallPollLocker lock;
            mResult.mSceneStoredInTheEngine = client && client->DedodUriData().GetSceneExistsWithData(cJourneyScene);
            mResult.mSceneStoredInTheSurface = client && client->SurfaceData().GetSceneExistsWithData(cJourneyScene);
            mResult.mSceneStored = mResult.mSceneStoredInTheEngine && mResult.mSceneStoredInTheSurface;
        }
        if (!mResult.mSceneStored)
        {
            // The engine's store asks thousands of objects in turn, each
            // request behind what the router is delivering meanwhile (the
            // unit's meters too): a store that goes on is waited for.
            if (!client || ScenesStalled())
                Finish();
            return;
        }
        mResult.mSceneStoreMs = mStepTime.elapsed();
        client->PerformGo();
        mStep = eStep::eSceneRecalling;
        mStepTime.restart();
        StartFollowingScenes();
        return;
    }
    case eStep::eSceneRecalling:
    {
        cSceneManagerIntermediateClient* client = SceneClient();
        mResult.mSceneRecalled = client && client->GetLastSceneRecalled() == cJourneyScene;
        if (mResult.mSceneRecalled)
        {
            // The recall's own values come over first, once each.
            StartSettling(eStep::eRecallSettling);
        }
        else if (!client || ScenesStalled())
            Finish();
        return;
    }
    case eStep::eConnectSettling:
        if (Settled(cConnectSettleBoundMs))
            StartQuietSpell(eStep::eQuietAfterConnect);
        return;
    case eStep::eRecallSettling:
    {
        // The engine's manager stores the undo scene before it recalls.
        bool scenesDone = false;
        {
            cSyscallPollLocker lock;
            scenesDone = ScenesWorkLeft() == 0;
        }
        if ((scenesDone || ScenesStalled()) && Settled(cStepTimeoutMs))
            StartQuietSpell(eStep::eQuietAfterRecall);
        return;
    }
    case eStep::eQuietAfterRecall:
        if (mStepTime.elapsed() < cQuietSpellMs)
            return;
        EndQuietSpell(mResult.mQuietAfterRecall, mResult.mMetersAfterRecall);
        Finish();
        return;
    case eStep::eDone:
        return;
    }
}

// The next round trip, the raw and the mirrored in turns, each with a value
// of its own; false when all have been made.
bool cWholeEngineConnection::StartRoundTrip()
{
    using namespace WholeEngineConnection;
    if (mRoundTrip >= 2 * mRoundTrips)
        return false;
    mRawTurn = mRoundTrip % 2 == 1;
    mRoundTripValue = static_cast<UWORD>(1000 + mRoundTrip);
    ++mRoundTrip;
    mStepTime.restart();
    cSyscallPollLocker lock;
    mRoundTripStartNs = NowNs();
    mProbe->SetOwnValue((mRawTurn ? cRawMethod : cEchoFromMethod) - PARAMETER_BASE, mRoundTripValue);
    return true;
}

void cWholeEngineConnection::RoundTripsDone()
{
    if (!mSceneJourney)
        return Finish();
    // Once connected the program still links the screens it builds ahead,
    // each link a busy report to the unit: the spell starts when that is done.
    StartSettling(eStep::eConnectSettling);
}

// A unit that ticks sends its meters all the time, and the program's
// metering repeater hands them on to every strip, while its busy status and
// connection count come now and then: a steady flow, not an exchange that
// runs away. The settling waits for the links the program still makes (the
// system builder's finds, subscriptions and their answers); a quiet spell
// counts what reaches the program, the unit's meters too, but not the
// repeater's hand-on.
std::unique_ptr<cMessageTally> cWholeEngineConnection::MakeTally(bool linking)
{
    return std::make_unique<cMessageTally>(cMessageTally::cDefaultLimit, [linking](const cKVNetMessage& message) {
        const auto named = [](UWORD handle, const char* part) {
            const char* name = handle != 0 && handle != 0xFFFF ? gRegistryRouter->GetObjectName(handle) : nullptr;
            return name && std::strstr(name, part) != nullptr;
        };
        const bool local =
            message.mConnectionId == KVNet::cLocalConnection || message.mConnectionId == KVNet::cNoConnection;
        if (linking)
            return message.mMethod == M_REG_FIND_OBJECT || message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST ||
                   message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST ||
                   (local && (named(message.mSource, cSystemBuilderQirvo::cObjectName) ||
                              named(message.mDestination, cSystemBuilderQirvo::cObjectName)));
        return !local || !named(message.mSource, "Metering Repeater");
    });
}

void cWholeEngineConnection::StartSettling(eStep step)
{
    mTally = MakeTally(true);
    mStep = step;
    mStepTime.restart();
    mSettledCount = 0;
    mSettledTime.restart();
}

bool cWholeEngineConnection::Settled(qint64 boundMs)
{
    using namespace WholeEngineConnection;
    std::size_t count = 0;
    {
        cSyscallPollLocker lock;
        count = mTally->Deliveries().size();
    }
    if (count != mSettledCount)
    {
        mSettledCount = count;
        mSettledTime.restart();
    }
    // Settled when nothing came for a while, or given up on: then the spell
    // counts whatever keeps coming.
    return mSettledTime.elapsed() >= cSettledMs || mStepTime.elapsed() > boundMs;
}

void cWholeEngineConnection::StartFollowingScenes()
{
    mScenesWorkLeft = 0;
    mScenesMoved.restart();
}

bool cWholeEngineConnection::ScenesStalled()
{
    using namespace WholeEngineConnection;
    std::size_t left = 0;
    {
        cSyscallPollLocker lock;
        left = ScenesWorkLeft();
    }
    if (left != mScenesWorkLeft)
    {
        mScenesWorkLeft = left;
        mScenesMoved.restart();
    }
    return mScenesMoved.elapsed() > cStepTimeoutMs;
}

void cWholeEngineConnection::NoteRunaway()
{
    if (!mTally || !mTally->LimitReached() || !mResult.mRunaway.empty())
        return;
    cSyscallPollLocker lock;
    std::map<std::string, int> counts;
    for (const cMessageTally::sDelivery& delivery : mTally->Deliveries())
    {
        const char* to = gRegistryRouter->GetObjectName(delivery.mDestination);
        const char* from = delivery.mConnectionId == KVNet::cLocalConnection
                               ? gRegistryRouter->GetObjectName(delivery.mSource)
                               : nullptr;
        ++counts[std::string(to ? to : "?") + " method " + std::to_string(delivery.mMethod) + " from " +
                 (from ? from : std::to_string(delivery.mConnectionId) + "/" + std::to_string(delivery.mSource))];
    }
    std::vector<std::pair<int, std::string>> kinds;
    for (const auto& count : counts)
        kinds.emplace_back(count.second, count.first);
    std::sort(kinds.rbegin(), kinds.rend());
    for (std::size_t kind = 0; kind < kinds.size() && kind < 8; ++kind)
        mResult.mRunaway += std::to_string(kinds[kind].first) + " x " + kinds[kind].second + "\n";
}

void cWholeEngineConnection::StartQuietSpell(eStep step)
{
    NoteRunaway();
    mTally = MakeTally(false);
    mStep = step;
    mStepTime.restart();
}

void cWholeEngineConnection::EndQuietSpell(std::vector<std::string>& messages, int& meters)
{
    NoteRunaway();
    // Read under the lock the message pump delivers under; its deliveries
    // stop with the tally.
    cSyscallPollLocker lock;
    const std::vector<cMessageTally::sDelivery> deliveries = mTally->Deliveries();
    mTally.reset();
    const auto name = [](UWORD handle) {
        const char* found = handle != 0 && handle != 0xFFFF ? gRegistryRouter->GetObjectName(handle) : nullptr;
        return std::string(found ? found : std::to_string(handle));
    };
    for (const cMessageTally::sDelivery& delivery : deliveries)
    {
        // Messages from within the program come on the local connection or
        // none; the unit's on its connection.
        if (delivery.mConnectionId == KVNet::cLocalConnection || delivery.mConnectionId == KVNet::cNoConnection)
            continue;
        const std::string to = name(delivery.mDestination);
        if (to.find("Meter") != std::string::npos)
        {
            ++meters;
            continue;
        }
        // The sender's handle is the unit's own: only the receiver is named.
        messages.push_back(to + " method " + std::to_string(delivery.mMethod));
    }
}

void cWholeEngineConnection::Finish()
{
    if (mStep == eStep::eDone)
        return;
    mResult.mEndedInStep = static_cast<int>(mStep);
    mStep = eStep::eDone;
    mTimer.stop();
    cApplication* application = cApplication::Instance();
    if (application)
    {
        if (cRemoteConnectionManager* manager = application->GetRemoteConnectionManager())
            mResult.mFailure = mResult.mFailure.isEmpty() ? manager->GetConnectionFailureReason() : mResult.mFailure;
        if (mFacade && mResult.mConnected)
            mFacade->disconnect();
    }
    // The probe goes before the program takes its engine down.
    {
        cSyscallPollLocker lock;
        mProbe.reset();
    }
    mFacade.reset();
    // The disconnection runs in the event loop; the window closes after it.
    QTimer::singleShot(2000, this, []() {
        cApplication* application = cApplication::Instance();
        if (application && application->GetMainWindow())
            application->GetMainWindow()->close();
        else
            QCoreApplication::quit();
    });
}
