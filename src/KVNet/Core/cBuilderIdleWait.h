#pragma once

// The one wait for the system builder to go idle. A request returns at once;
// its continuation runs on the owner's thread once the builder is idle, or,
// once the builder has made no link for the request's limit, with timedOut
// set and an error trace. A builder that keeps making links (a whole system
// rebuilt after a show recall or a new mixer configuration takes tens of
// thousands of them) is not stuck, and is waited for, up to cOverallLimitMs. Nothing
// sleeps and no lock is held while waiting: the builder's busy flag is read
// as it stands. The wait is a child of its owner and dies with it, its
// continuations unrun. One owner's requests share one wait and run in the
// order they were made.
//
// Continuations that waited run one a turn of the thread's event loop, shared
// by every wait on the thread: when the builder goes idle, the screens and
// managers waiting for it rebuild one after the other with the event loop's
// other work between them, not all in one pass. A request made while the
// builder is idle and nothing of its owner waits runs at once, as before.

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>

class cBuilderIdleWait : public QObject
{
public:
    // Whether the builder is busy, and a monotonic clock in milliseconds:
    // stand-ins in tests.
    using tBusySource = std::function<bool()>;
    using tClock = std::function<qint64()>;
    using tContinuation = std::function<void(bool timedOut)>;
    // A count that rises as the builder makes or removes links.
    using tProgressSource = std::function<unsigned long()>;

    // How often a waiting request looks again.
    static constexpr int cCheckPeriodMs = 5;
    // The longest any request waits, however the builder goes on.
    static constexpr qint64 cOverallLimitMs = 120000;

    // The process's system builder, and a steady clock, unless given; a
    // stand-in busy flag given without a count has a count that never rises.
    explicit cBuilderIdleWait(QObject* owner, tBusySource busy = {}, tClock clock = {}, tProgressSource progress = {});
    ~cBuilderIdleWait() override;

    // Runs then(false) once the builder is idle (here and now when it is
    // idle and nothing of this owner waits before it), or then(true) once
    // limitMs have passed with the builder still busy and no link made (or
    // cOverallLimitMs in all). what names the request in the trace.
    void Request(const char* what, qint64 limitMs, tContinuation then);

    int Waiting() const { return int(mWaiting.size()); }
    // Whether a waited-for continuation has run on this thread in the turn of
    // its event loop going on (it lets no other run until the next).
    static bool TurnTaken();

    // The process's system builder's flag: false when there is none.
    static bool SystemBuilderBusy();
    // The process's system builder's count of links made or removed (not
    // those it drops or gives up): 0 when there is none.
    static unsigned long SystemBuilderProgress();

private:
    struct sRequest
    {
        std::string mWhat;
        qint64 mLimit;
        qint64 mLastDeadline;
        qint64 mDeadline;
        tContinuation mThen;
    };
    void Check();
    // Takes this turn for a continuation: false when one ran in it already.
    bool TakeTurn();

    tBusySource mBusy;
    tClock mClock;
    tProgressSource mProgress;
    unsigned long mLastProgress = 0;
    std::deque<sRequest> mWaiting;
    QTimer mTimer;
    // This wait took the turn and the turn's end is still to come.
    bool mTurnTaken = false;
};
