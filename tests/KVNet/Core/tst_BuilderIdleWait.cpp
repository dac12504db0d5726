// The wait for the system builder, with a stand-in busy flag and clock, on a
// running event loop: idle at once, idle later, never idle (timed out and
// traced), busy but making links (waited for, up to the overall limit), the
// owner deleted while waiting, one owner's requests in order. Also the
// process's builder's own flag, read from another thread, and a real builder
// working through a batch that ends on a link it cannot make.

#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BuilderIdleWaitTest
{
// A busy flag and a clock the test sets; the flag counts the looks at it.
struct sStandIns
{
    std::atomic<bool> mBusy{false};
    std::atomic<qint64> mNow{1000};
    std::atomic<unsigned long> mMade{0};
    std::atomic<int> mLooks{0};
    cBuilderIdleWait* Make(QObject* owner)
    {
        return new cBuilderIdleWait(
            owner,
            [this]() {
                ++mLooks;
                return mBusy.load();
            },
            [this]() { return mNow.load(); }, [this]() { return mMade.load(); });
    }
    // Returns once the waits made here have looked at the flag that many
    // more times, however long a loaded machine takes for them.
    bool LookedAgain(int times)
    {
        const int from = mLooks.load();
        return WaitUntil([&]() { return mLooks.load() >= from + times; });
    }
    // Returns once a wait made after the others, and asked while busy, has
    // seen the flag clear and run: a look the others were due had come by then.
    bool LaterWaitRan()
    {
        QObject owner;
        cBuilderIdleWait* later = Make(&owner);
        bool ran = false;
        const bool busy = mBusy.exchange(true);
        later->Request("later", 30000, [&ran](bool) { ran = true; });
        mBusy = busy;
        return WaitUntil([&ran]() { return ran; });
    }
};

// What the continuations saw, in order: "name" or "name timed out".
struct sRuns
{
    std::vector<std::string> mSeen;
    cBuilderIdleWait::tContinuation Note(const std::string& name)
    {
        return [this, name](bool timedOut) { mSeen.push_back(timedOut ? name + " timed out" : name); };
    }
};
}

using namespace BuilderIdleWaitTest;

TEST(BuilderIdleWait, IdleAtOnce_RunsBeforeTheRequestReturns)
{
    sStandIns standIns;
    QObject owner;
    cBuilderIdleWait* wait = standIns.Make(&owner);
    sRuns runs;
    wait->Request("start", 1000, runs.Note("start"));
    EXPECT_EQ(runs.mSeen, std::vector<std::string>{"start"});
    EXPECT_EQ(wait->Waiting(), 0);
}

TEST(BuilderIdleWait, IdleLater_ReturnsAtOnceAndRunsOnTheEventLoopInOrder)
{
    sStandIns standIns;
    standIns.mBusy = true;
    QObject owner;
    cBuilderIdleWait* wait = standIns.Make(&owner);
    sRuns runs;
    wait->Request("first", 30000, runs.Note("first"));
    wait->Request("second", 30000, runs.Note("second"));
    EXPECT_TRUE(runs.mSeen.empty());
    EXPECT_EQ(wait->Waiting(), 2);

    // Still busy across many looks: nothing runs.
    ASSERT_TRUE(standIns.LookedAgain(4));
    EXPECT_TRUE(runs.mSeen.empty());

    // Idle now, with a third request made while the others wait: it waits
    // its turn rather than jumping ahead.
    standIns.mBusy = false;
    wait->Request("third", 30000, runs.Note("third"));
    ASSERT_TRUE(WaitUntil([&]() { return runs.mSeen.size() == 3; }));
    EXPECT_EQ(runs.mSeen, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(wait->Waiting(), 0);
}

TEST(BuilderIdleWait, NeverIdle_RunsTimedOutPastEachLimit_WithATrace)
{
    cTraceCapture capture;
    sStandIns standIns;
    standIns.mBusy = true;
    QObject owner;
    cBuilderIdleWait* wait = standIns.Make(&owner);
    sRuns runs;
    wait->Request("long", 5000, runs.Note("long"));
    wait->Request("short", 100, runs.Note("short"));

    standIns.mNow += 99;
    ASSERT_TRUE(standIns.LookedAgain(4));
    EXPECT_TRUE(runs.mSeen.empty());

    standIns.mNow += 1;
    ASSERT_TRUE(WaitUntil([&]() { return runs.mSeen.size() == 1; }));
    EXPECT_EQ(runs.mSeen.front(), "short timed out");
    EXPECT_TRUE(capture.Contains("ERROR: System builder still busy: short timed out"));

    standIns.mNow += 5000;
    ASSERT_TRUE(WaitUntil([&]() { return runs.mSeen.size() == 2; }));
    EXPECT_EQ(runs.mSeen.back(), "long timed out");
    EXPECT_EQ(wait->Waiting(), 0);
}

// Lets the wait look at least once at the process's builder as it stands
// (its flag is not a stand-in that counts the looks).
static void LetItLook()
{
    QThread::msleep(4 * cBuilderIdleWait::cCheckPeriodMs);
    QCoreApplication::processEvents();
}

TEST(BuilderIdleWait, BusyButMakingLinks_TheLimitCountsFromTheLastLink_UpToTheOverallLimit)
{
    cTraceCapture capture;
    sStandIns standIns;
    standIns.mBusy = true;
    QObject owner;
    cBuilderIdleWait* wait = standIns.Make(&owner);
    sRuns runs;
    wait->Request("rebuild", 100, runs.Note("rebuild"));

    // A link made at 90 ms: the limit starts again there.
    standIns.mNow += 90;
    ++standIns.mMade;
    ASSERT_TRUE(standIns.LookedAgain(2));
    standIns.mNow += 90;
    ASSERT_TRUE(standIns.LookedAgain(2));
    EXPECT_TRUE(runs.mSeen.empty());

    // No link since: 100 ms after the last one it times out.
    standIns.mNow += 10;
    ASSERT_TRUE(WaitUntil([&]() { return runs.mSeen.size() == 1; }));
    EXPECT_EQ(runs.mSeen.front(), "rebuild timed out");
    EXPECT_TRUE(capture.Contains("ERROR: System builder still busy: rebuild timed out"));

    // A builder that goes on making links for ever is given up at the
    // overall limit, counted from the request.
    const qint64 start = standIns.mNow;
    wait->Request("endless", 100, runs.Note("endless"));
    standIns.mNow = start + cBuilderIdleWait::cOverallLimitMs - 50;
    ++standIns.mMade;
    ASSERT_TRUE(standIns.LookedAgain(2));
    EXPECT_EQ(runs.mSeen.size(), 1u);
    standIns.mNow = start + cBuilderIdleWait::cOverallLimitMs;
    ASSERT_TRUE(WaitUntil([&]() { return runs.mSeen.size() == 2; }));
    EXPECT_EQ(runs.mSeen.back(), "endless timed out");
}

TEST(BuilderIdleWait, OwnerDeletedWhileWaiting_NothingRuns)
{
    sStandIns standIns;
    standIns.mBusy = true;
    auto owner = std::make_unique<QObject>();
    const QPointer<cBuilderIdleWait> wait = standIns.Make(owner.get());
    bool ran = false;
    wait->Request("gone", 30000, [&ran](bool) { ran = true; });
    owner.reset();
    EXPECT_TRUE(wait.isNull());
    standIns.mBusy = false;
    ASSERT_TRUE(standIns.LaterWaitRan());
    EXPECT_FALSE(ran);
}

TEST(BuilderIdleWait, AContinuationThatDeletesTheOwner_EndsTheLookThere)
{
    sStandIns standIns;
    standIns.mBusy = true;
    auto* owner = new QObject;
    cBuilderIdleWait* wait = standIns.Make(owner);
    bool secondRan = false;
    wait->Request("first", 30000, [owner](bool) { delete owner; });
    wait->Request("second", 30000, [&secondRan](bool) { secondRan = true; });
    const QPointer<QObject> watched(owner);
    standIns.mBusy = false;
    ASSERT_TRUE(WaitUntil([&]() { return watched.isNull(); }));
    ASSERT_TRUE(standIns.LaterWaitRan());
    EXPECT_FALSE(secondRan);
}

// Continuations that waited run one a turn of the event loop, whichever
// waits they belong to, so that the screens waiting for one builder rebuild
// with the event loop's other work between them; a request made while idle
// runs at once even in a turn that ran one.
TEST(BuilderIdleWait, WaitedContinuationsOfEveryWaitRunOneATurn)
{
    constexpr int cWaits = 4;
    sStandIns standIns;
    standIns.mBusy = true;
    QObject owner;
    int turn = 0;
    std::vector<int> ranAt;
    for (int wait = 0; wait < cWaits; ++wait)
        standIns.Make(&owner)->Request("screen", 30000, [&](bool) { ranAt.push_back(turn); });
    ASSERT_TRUE(standIns.LookedAgain(2 * cWaits));
    standIns.mBusy = false;
    const cTimeBound bound(cWaitBoundMs);
    while (ranAt.size() < std::size_t(cWaits))
    {
        ASSERT_FALSE(bound.Passed());
        ++turn;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(std::set<int>(ranAt.begin(), ranAt.end()).size(), std::size_t(cWaits)) << "two ran in one turn";
    EXPECT_TRUE(cBuilderIdleWait::TurnTaken());
    sRuns runs;
    standIns.Make(&owner)->Request("at once", 1000, runs.Note("at once"));
    EXPECT_EQ(runs.mSeen, std::vector<std::string>{"at once"});
}

// The process's builder: its flag follows the queue and reads from another
// thread without the dispatch lock (a data race on a plain flag before).
class BuilderIdleWaitOnTheRouter : public cRouterFixture
{
};

TEST_F(BuilderIdleWaitOnTheRouter, TheSystemBuildersFlag_ReadsFromAnyThread)
{
    ASSERT_NE(gSystemBuilder, nullptr);
    EXPECT_FALSE(cBuilderIdleWait::SystemBuilderBusy());
    std::atomic<int> seenBusy{0};
    std::atomic<bool> stop{false};
    std::unique_ptr<QThread> reader(QThread::create([&]() {
        while (!stop)
            if (cBuilderIdleWait::SystemBuilderBusy())
                ++seenBusy;
    }));
    reader->start();
    gSystemBuilder->EnterBusy();
    EXPECT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
    EXPECT_TRUE(WaitUntil([&]() { return seenBusy > 0; }));
    gSystemBuilder->ExitBusy();
    EXPECT_FALSE(cBuilderIdleWait::SystemBuilderBusy());
    stop = true;
    reader->wait();
}

// The real builder of the router: a batch whose first link is made and whose
// last names a unit that is not there. Made links keep the wait open past its
// limit; once the builder makes no more, the wait times out.
TEST_F(BuilderIdleWaitOnTheRouter, ARealBuilderMakingLinks_IsWaitedFor_UntilItMakesNoMore)
{
    ASSERT_NE(gSystemBuilder, nullptr);
    cTraceCapture capture;
    cProbeObject a("A");
    cProbeObject b("B");
    std::atomic<qint64> now{1000};
    QObject owner;
    auto* wait = new cBuilderIdleWait(&owner, {}, [&now]() { return now.load(); });
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4097, "desk/Never", 4096, false, 0, 0);
    ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
    const unsigned long madeBefore = cBuilderIdleWait::SystemBuilderProgress();
    sRuns runs;
    wait->Request("links", 1000, runs.Note("links"));

    now += 900;
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(cBuilderIdleWait::SystemBuilderProgress(), madeBefore + 1);
    ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
    LetItLook();
    now += 600; // past the limit counted from the request
    LetItLook();
    EXPECT_TRUE(runs.mSeen.empty());

    now += 5000;
    ASSERT_TRUE(WaitUntil([&]() { return runs.mSeen.size() == 1; }));
    EXPECT_EQ(runs.mSeen.front(), "links timed out");
    EXPECT_TRUE(capture.Contains("ERROR: System builder still busy: links timed out"));
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Pump();
}
