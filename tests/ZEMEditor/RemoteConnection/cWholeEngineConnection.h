#pragma once

// The real program, headless and in process, taken online with a unit
// simulator that serves the whole engine: the program is started (the
// caller's event loop runs it), the unit is found by broadcast in the
// connection screen's list, selected and joined through the program's own
// facade; every synchronising step runs on the program's side until
// "Connected", or the attempt fails. Once connected the driver mirrors an
// "Input Mixer" parameter both ways and may time round trips, then closes the
// main window, which ends the program. Every wait is bounded.
//
// A program-side probe follows the program's own "Input Mixer"; the times of
// parameter messages are taken where they arrive, on the message pump, so the
// GUI thread's polling adds nothing to a measured round trip.

#include "KVNet/Core/KVTypes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QTemporaryDir;
class cPeerProcess;
class cRemoteConnectionManager;
class cRemoteConnectionManagerInterface;
class cWholeEngineConnectionProbe;
class cMessageTally;

namespace WholeEngineConnection
{
// The "Input Mixer" parameters the run mirrors: a value set on the unit, one
// set in the program, and the pair the unit echoes for round trips. The
// values are words, so these are the main levels (gain words) of inputs 1 to
// 4: a switch takes a byte, and a word sent to one reaches its subscribers
// as a switch byte of its high byte.
constexpr UWORD cUnitSetMethod = 0x3000;
constexpr UWORD cProgramSetMethod = 0x3002;
constexpr UWORD cEchoFromMethod = 0x3001;
constexpr UWORD cEchoToMethod = 0x3003;
// The unit's parameter echo, and the parameter of it the raw round trip uses.
constexpr const char* cUnitEchoName = "Unit Simulator Echo";
constexpr UWORD cRawMethod = 0x1001;
// What the unit owns: the name of one of its users (not active, so that no
// user is asked for) and the name of its show.
constexpr UWORD cUnitUser = 1;
constexpr const char* cUnitUserName = "Unit User";
constexpr const char* cUnitShowName = "Unit Show";
// The name and colour the unit's own screen gave one of its inputs (from 1):
// not the program's defaults.
constexpr int cUnitNamedInput = 1;
constexpr const char* cUnitInputName = "Unit Ip1";
constexpr int cUnitInputColour = 5;
// One of its IP controllers ("DedodUri Lumbra Manager 01"): the host its user
// gave and the name the controller reported.
constexpr int cUnitIPControllerSlot = 1;
constexpr const char* cUnitIPControllerHost = "10.77.0.9";
constexpr const char* cUnitIPControllerName = "Lumbra Left";
// The simulator's arguments for the whole engine with these parameters
// followed and echoed; with a surface type, a surface of that type at the
// address, with the whole engine as its Tarvex.
QStringList SimulatorArguments(const QString& name, const QString& data, int unitType, int surfaceType = -1,
                               const QString& address = QString());
} // namespace WholeEngineConnection

// What the program needs to run here, for the object's lifetime: every file
// and setting in a temporary data root, the unit finders broadcasting every
// 200 ms on the network the caller is in, the program's own server on
// loopback, and its parts with the whole engine (the engine root's default
// parts). The Qt application must exist.
class cWholeEngineProgramSetUp
{
public:
    cWholeEngineProgramSetUp();
    ~cWholeEngineProgramSetUp();
    cWholeEngineProgramSetUp(const cWholeEngineProgramSetUp&) = delete;
    cWholeEngineProgramSetUp& operator=(const cWholeEngineProgramSetUp&) = delete;

    bool IsValid() const;

private:
    class cParts;
    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cParts> mParts;
};

class cWholeEngineConnection : public QObject
{
public:
    // The program's system builder's counters.
    struct sBuilderCounts
    {
        ULONG mRequested = 0;
        ULONG mMade = 0;
        ULONG mQueued = 0;
        int mParked = 0;
        bool mBusy = false;
    };
    struct sResult
    {
        bool mFound = false;
        bool mConnected = false;
        bool mTimedOut = false;
        QString mFailure;
        // The driver's step when the run ended (its eStep), for a failure's text.
        int mEndedInStep = -1;
        // A tally that reached its limit (the router's poll then stays
        // stopped): its commonest deliveries, receiver and method; else empty.
        std::string mRunaway;
        // From the store request to the scene in both managers' lists.
        qint64 mSceneStoreMs = -1;
        // Leaf states in the order entered, with the milliseconds since the
        // program asked to connect.
        std::vector<std::pair<QString, qint64>> mStates;
        qint64 mFoundMs = -1;
        qint64 mConnectedMs = -1;
        // The same two moments on the steady clock, in nanoseconds, for
        // measurements made beside the run.
        qint64 mConnectRequestNs = 0;
        qint64 mConnectedNs = 0;
        // The connections closed again before the last: their times to
        // "Connected", and the states of every connection but the last.
        std::vector<qint64> mEarlierConnectedMs;
        std::vector<std::pair<QString, qint64>> mEarlierStates;
        // After a loss while connected: from the kill to "Cleanup" (the loss
        // reported) and to "Unconnected"; -1 until seen.
        qint64 mLossReportedMs = -1;
        qint64 mUnconnectedAfterLossMs = -1;
        // The link counts when "Connected" was entered, as the manager and
        // the progress signal had them.
        int mLinksMade = -1;
        int mLinksRequested = -1;
        float mProgress = -1.0F;
        // The bank switchers of the surface, as the link families saw them.
        int mBankSwitchers = -1;
        // The builder just before the program asked to connect, and once
        // idle after "Connected" was entered.
        sBuilderCounts mBuilderBefore;
        sBuilderCounts mBuilderConnected;
        bool mUnitToProgram = false;
        bool mProgramToUnit = false;
        // Round trips in microseconds, the mirrored and the raw in turns.
        std::vector<double> mMirroredRoundTripsUs;
        std::vector<double> mRawRoundTripsUs;
        // The scene journey: what came from the unit (meters aside) in the
        // quiet spell after the round trips and in the one after the recall,
        // a line for each message, how many meters came meanwhile, and
        // whether the scene was stored on both sides and recalled.
        std::vector<std::string> mQuietAfterConnect;
        std::vector<std::string> mQuietAfterRecall;
        int mMetersAfterConnect = 0;
        int mMetersAfterRecall = 0;
        bool mSceneStored = false;
        bool mSceneStoredInTheEngine = false;
        bool mSceneStoredInTheSurface = false;
        bool mSceneRecalled = false;
    };

    // The simulator must be running; unitName is what it reports. Polls every
    // 10 ms; the whole run gives up after timeoutMs.
    cWholeEngineConnection(cPeerProcess& simulator, const QString& unitName, bool localIsMaster, int timeoutMs);
    ~cWholeEngineConnection() override;

    // Connections made and closed again before the last, to the same unit:
    // each waits for "Unconnected" before the next connect request.
    void SetReconnections(int count) { mReconnections = count; }
    // Once connected, the unit is lost (loseUnit kills it); once the program
    // is unconnected again, bringBack starts it anew, and the program finds
    // it and connects again.
    void SetLossWhileConnected(std::function<void()> loseUnit, std::function<void()> bringBack)
    {
        mLoseUnit = std::move(loseUnit);
        mBringUnitBack = std::move(bringBack);
    }
    // Round trips to time once connected (0: none).
    void SetRoundTrips(int count) { mRoundTrips = count; }
    // After the round trips, the scene journey: nothing done for a quiet
    // spell, what comes on the connection counted; a scene stored and
    // recalled through the program's scene client, as the scenes screen does;
    // once the recall's own values have come over, another quiet spell,
    // counted.
    void SetSceneJourney(bool on) { mSceneJourney = on; }
    static constexpr int cQuietSpellMs = 10000;
    // Called on every poll while the attempt is under way, with what the run
    // has seen so far and the connection screen's progress bar level.
    using tWhileConnecting = std::function<void(const sResult& result, float progress)>;
    void SetWhileConnecting(tWhileConnecting call) { mWhileConnecting = std::move(call); }
    // Called once connected, when the program's builder has gone idle, on the
    // GUI thread (the dispatch lock not held).
    void SetWhenConnected(std::function<void()> call) { mWhenConnected = std::move(call); }
    // Polled, once connected and the builder idle, before the call above:
    // what the unit or the program sends once linked (the show's name among
    // it) may come a poll or two later; the step waits for it within its time.
    void SetConnectedOnceThere(std::function<bool()> there) { mConnectedOnceThere = std::move(there); }
    // Called on the GUI thread as each leaf state of a connection is entered,
    // with its name.
    void SetOnStateEntered(std::function<void(const QString&)> call) { mOnStateEntered = std::move(call); }
    const sResult& Result() const { return mResult; }

private:
    enum class eStep
    {
        eStarting,
        eFinding,
        eConnecting,
        eReconnecting,
        eLosing,
        eSettling,
        eLinkingProbe,
        eUnitToProgram,
        eProgramToUnit,
        eRoundTrips,
        eRoundTripPause,
        eConnectSettling,
        eQuietAfterConnect,
        eSceneStoring,
        eSceneRecalling,
        eRecallSettling,
        eQuietAfterRecall,
        eDone,
    };
    void Poll();
    void Finish();
    // Back at "Unconnected" after a connection (or an attempt) ended.
    bool IsUnconnectedAgain(const cRemoteConnectionManager& manager) const;
    // The states of the connection that ended join the earlier ones.
    void KeepEarlierStates();
    void WatchStates();
    bool StartRoundTrip();
    // The round trips done: the scene journey, or the end.
    void RoundTripsDone();
    // Counts what the router delivers from now on; the step moves on once
    // nothing came for a while (or after the bound).
    void StartSettling(eStep step);
    // The settling's tally (the linking only), or a quiet spell's.
    static std::unique_ptr<cMessageTally> MakeTally(bool linking);
    // Keeps what a tally at its limit counted most, in the result.
    void NoteRunaway();
    bool Settled(qint64 boundMs);
    // Follows the work the program's scene managers have left, from now on;
    // stalled once it has not changed for a step's bound.
    void StartFollowingScenes();
    bool ScenesStalled();
    void StartQuietSpell(eStep step);
    // What the spell counted, meters aside, and the meters.
    void EndQuietSpell(std::vector<std::string>& messages, int& meters);

    cPeerProcess& mSimulator;
    QString mUnitName;
    bool mLocalIsMaster;
    int mTimeoutMs;
    int mRoundTrips = 0;
    int mReconnections = 0;
    bool mSceneJourney = false;
    tWhileConnecting mWhileConnecting;
    std::function<void()> mWhenConnected;
    std::function<bool()> mConnectedOnceThere;
    std::function<void()> mLoseUnit;
    std::function<void()> mBringUnitBack;
    QElapsedTimer mSinceLoss;
    qint64 mLossAtMs = 0;
    std::function<void(const QString&)> mOnStateEntered;
    std::unique_ptr<cMessageTally> mTally;
    std::size_t mSettledCount = 0;
    QElapsedTimer mSettledTime;
    std::size_t mScenesWorkLeft = 0;
    QElapsedTimer mScenesMoved;
    eStep mStep = eStep::eStarting;
    QTimer mTimer;
    QElapsedTimer mSinceStart;
    QElapsedTimer mSinceConnect;
    QElapsedTimer mStepTime;
    std::unique_ptr<cRemoteConnectionManagerInterface> mFacade;
    std::unique_ptr<cWholeEngineConnectionProbe> mProbe;
    std::string mRemoteEchoPath;
    int mRoundTrip = 0;
    bool mRawTurn = false;
    qint64 mRoundTripStartNs = 0;
    UWORD mRoundTripValue = 0;
    // Fixed seed: the same pauses in every run.
    QRandomGenerator mRandom{34};
    sResult mResult;
};
