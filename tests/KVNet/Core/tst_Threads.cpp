#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/cThreadController.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "TestSupport/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
class cRecordingWorker : public cThreadWorker
{
public:
    explicit cRecordingWorker(std::atomic<QThread*>* initThread, std::atomic<int>* deletions)
        : mInitThread(initThread)
        , mDeletions(deletions)
    {
    }
    ~cRecordingWorker() override { ++*mDeletions; }
    void InitOnThread() override { *mInitThread = QThread::currentThread(); }

private:
    std::atomic<QThread*>* mInitThread;
    std::atomic<int>* mDeletions;
};

}

TEST(ThreadController, UnstartedControllerIsDestroyedAtOnce)
{
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    {
        cThreadController controller(QThread::LowPriority);
        QThread* thread = controller.Thread();
        QObject::connect(
            thread, &QThread::started, thread, [&] { ++started; }, Qt::DirectConnection);
        QObject::connect(
            thread, &QThread::finished, thread, [&] { ++finished; }, Qt::DirectConnection);
        EXPECT_FALSE(thread->isRunning());
        EXPECT_FALSE(thread->isFinished());
    }
    // The thread never ran: destruction neither started it nor waited for it to end.
    EXPECT_EQ(started.load(), 0);
    EXPECT_EQ(finished.load(), 0);
}

TEST(ThreadController, WorkerStartsOnItsThreadAndIsDeletedOnce)
{
    std::atomic<QThread*> initThread{nullptr};
    std::atomic<int> deletions{0};
    QThread* workerThread = nullptr;
    {
        cThreadController controller(QThread::NormalPriority);
        workerThread = controller.Thread();
        controller.SetThreadWorkerAndStartThread(new cRecordingWorker(&initThread, &deletions));
        ASSERT_TRUE(WaitUntil([&] { return initThread.load() != nullptr; }));
    }
    EXPECT_EQ(initThread.load(), workerThread);
    EXPECT_NE(initThread.load(), QThread::currentThread());
    EXPECT_EQ(deletions.load(), 1);
}

class MessagePump : public cRouterFixture
{
protected:
    // Made under the dispatch lock, as a running pump may deliver to it.
    static std::unique_ptr<cProbeObject> MakeTarget()
    {
        cSyscallPollLocker lock;
        return std::unique_ptr<cProbeObject>(new cProbeObject("target"));
    }
};

TEST_F(MessagePump, DeliversPostedMessagesWithoutAnotherPost)
{
    cSyscallThread pump;
    std::unique_ptr<cProbeObject> target = MakeTarget();
    pump.StartSyscall();
    pump.StartSyscall(); // a second start does nothing
    for (UWORD i = 1; i <= 200; ++i)
    {
        cSyscallPollLocker lock;
        target->SendValue(0, target->GetHandle(), 4096, i);
    }
    ASSERT_TRUE(WaitUntil([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
    pump.QuitSyscallAndWait();
    EXPECT_EQ(target->Value(0), 200);
    EXPECT_EQ(target->ReceivedWith(4096).size(), 200u);
    cSyscallPollLocker lock;
    target.reset();
}

// A thread still posting while the pump is taken down (a show's unpacking
// worker at quit): its wake never reaches the pump's wait condition after the
// pump's owner has deleted it.
TEST_F(MessagePump, PostsWhileThePumpIsTakenDown_WakeNoConditionAlreadyGone)
{
    for (int round = 0; round < 200; ++round)
    {
        auto pump = std::make_unique<cSyscallThread>();
        pump->StartSyscall();
        ASSERT_TRUE(WaitUntil([] { return gSyscallPumpWaiting.load(); }));
        std::atomic<bool> stop{false};
        std::atomic<bool> posting{false};
        std::thread poster([&] {
            while (!stop.load())
            {
                posting = true;
                gSyscallPumpWaiting.store(true);
                gRegistryRouter->WakeSyscallPump();
            }
        });
        ASSERT_TRUE(WaitUntil([&] { return posting.load(); }));
        pump.reset();
        stop = true;
        poster.join();
        gSyscallPumpWaiting.store(false);
        EXPECT_EQ(gSyscallWaitCondition, nullptr);
    }
}

namespace
{
// A transport with only a count of open connections to report.
class cConnectionCountLayer : public iNetworkLayer
{
public:
    explicit cConnectionCountLayer(UBYTE connections)
        : mConnections(connections)
    {
    }
    void SendNetworkMessage(const cKVNetMessage&) override {}
    void SendNetworkDatagramMessage(const cKVNetMessage&) override {}
    UWORD FindConnection(const char*) override { return KVNet::cNoConnection; }
    const char* GetHostNameFromConnId(UWORD) override { return ""; }
    UBYTE GetNumberOfConnections() override { return mConnections; }

private:
    UBYTE mConnections;
};

// The pump's stay-awake looks over a run of messages, each delivered and
// the pump back asleep before the next is posted.
std::uint64_t StayAwakeLooksOverMessages(cProbeObject& target, int messages)
{
    const std::uint64_t before = cSyscallThread::StayAwakeLooks();
    for (int i = 1; i <= messages; ++i)
    {
        {
            cSyscallPollLocker lock;
            target.SendValue(0, target.GetHandle(), 4096, UWORD(i));
        }
        EXPECT_TRUE(WaitUntil([] { return SyscallGetNumberOfMessagesInBuffer() == 0 && gSyscallPumpWaiting.load(); }));
    }
    return cSyscallThread::StayAwakeLooks() - before;
}
}

// Offline nothing will answer, so the pump sleeps as soon as the queue is
// empty instead of spinning for an answer after every tick; with a unit
// connected it still stays awake a while for the unit's answer.
TEST_F(MessagePump, StaysAwakeForAnAnswerOnlyWhileAConnectionIsOpen)
{
    iNetworkLayer* const transport = GetNetworkLayer();
    cSyscallThread pump;
    std::unique_ptr<cProbeObject> target = MakeTarget();
    pump.StartSyscall();

    cConnectionCountLayer offline(0);
    SetNetworkLayer(&offline);
    EXPECT_EQ(StayAwakeLooksOverMessages(*target, 20), 0u);

    cConnectionCountLayer connected(1);
    SetNetworkLayer(&connected);
    EXPECT_GT(StayAwakeLooksOverMessages(*target, 3), 0u);

    pump.QuitSyscallAndWait();
    SetNetworkLayer(transport);
    EXPECT_EQ(target->ReceivedWith(4096).size(), 23u);
    cSyscallPollLocker lock;
    target.reset();
}

namespace
{
// Counts what it is given and checks that each sender's numbered messages
// arrive once each and in the order they were sent.
class cSequenceObject : public cNetObject
{
public:
    explicit cSequenceObject(int senders)
        : cNetObject("sequence", 1, false, false)
        , mNext(senders, 0)
    {
    }
    ~cSequenceObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        ULONG& next = mNext.at(message.mSource - 1);
        const ULONG number = message.GetDataBufferULONG(0);
        if (number != next)
            ++mOutOfOrder;
        next = number + 1;
        ++mDelivered;
    }

    std::vector<ULONG> mNext;
    long mDelivered = 0;
    int mOutOfOrder = 0;
};
}

TEST_F(MessagePump, MessagesFromManyThreadsArriveOnceEachInEachSendersOrder)
{
    constexpr int cSenders = 4;
    constexpr ULONG cPerSender = 20000; // more than the pool's first records, so it grows meanwhile
    std::unique_ptr<cSequenceObject> target;
    {
        cSyscallPollLocker lock;
        target.reset(new cSequenceObject(cSenders));
    }
    cSyscallThread pump;
    pump.StartSyscall();
    std::vector<std::thread> senders;
    for (int sender = 0; sender < cSenders; ++sender)
    {
        senders.emplace_back([sender, handle = target->GetHandle()] {
            cKVNetMessage message;
            message.mConnectionId = KVNet::cLocalConnection;
            message.mDestination = handle;
            message.mSource = static_cast<UWORD>(sender + 1);
            message.mMethod = PARAMETER_BASE;
            for (ULONG number = 0; number < cPerSender; ++number)
            {
                // Some payloads are too long for the reused records.
                message.SetLength(number % 7 == 0 ? 300 : 4);
                message.SetDataBufferULONG(0, number);
                SyscallSendMessage(message);
            }
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    ASSERT_TRUE(WaitUntil([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }, 30000));
    pump.QuitSyscallAndWait();
    cSyscallPollLocker lock;
    EXPECT_EQ(target->mDelivered, long(cSenders) * long(cPerSender));
    EXPECT_EQ(target->mOutOfOrder, 0);
    EXPECT_EQ(target->mNext, std::vector<ULONG>(cSenders, cPerSender));
    target.reset();
}

namespace
{
// Counts what it is given, for a thread that waits for it.
class cTallyObject : public cNetObject
{
public:
    cTallyObject()
        : cNetObject("tally", 1, false, false)
    {
    }
    ~cTallyObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage&) override { mDelivered.fetch_add(1); }

    std::atomic<long> mDelivered{0};
};
}

// Two threads post at once to a sleeping pump, round after round: whichever
// post wakes it, the other (which may find it woken and not yet running, and
// leave it be) is never left in the queue of a pump gone back to sleep.
TEST_F(MessagePump, PostsRacingTheWakeOfASleepingPumpAreEachDelivered)
{
    constexpr int cRounds = 1000;
    std::unique_ptr<cTallyObject> tally;
    {
        cSyscallPollLocker lock;
        tally.reset(new cTallyObject);
    }
    cSyscallThread pump;
    pump.StartSyscall();
    std::atomic<int> round{0};
    const auto poster = [&round, handle = tally->GetHandle()](UWORD source) {
        cKVNetMessage message(2);
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = handle;
        message.mSource = source;
        message.mMethod = PARAMETER_BASE;
        for (int posted = 1; posted <= cRounds; ++posted)
        {
            while (round.load() < posted)
                std::this_thread::yield();
            message.SetDataBufferUWORD(0, static_cast<UWORD>(posted));
            SyscallSendMessage(message);
        }
    };
    std::thread first(poster, 1);
    std::thread second(poster, 2);
    int stalledAt = 0;
    for (int next = 1; next <= cRounds + 1 && stalledAt == 0; ++next)
    {
        const long delivered = 2L * (next - 1);
        if (!WaitUntil([&] { return tally->mDelivered.load() == delivered && gSyscallPumpWaiting.load(); }))
            stalledAt = next - 1;
        round.store(next);
    }
    round.store(cRounds);
    first.join();
    second.join();
    EXPECT_EQ(stalledAt, 0) << "both messages of that round were not delivered";
    ASSERT_TRUE(WaitUntil([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
    pump.QuitSyscallAndWait();
    EXPECT_EQ(tally->mDelivered.load(), 2L * cRounds);
    cSyscallPollLocker lock;
    tally.reset();
}

namespace
{
// Keeps the pump delivering from a long queue: each message it is given
// works a little while and posts it another, until the given number have
// run or it is stopped.
class cBusyChainObject : public cNetObject
{
public:
    static constexpr long cChainLength = 20000;
    static constexpr long cQueued = 500;

    cBusyChainObject()
        : cNetObject("busy chain", 1, false, false)
    {
    }
    ~cBusyChainObject() override { Unregister(); }

    void PostNext()
    {
        cKVNetMessage message;
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = GetHandle();
        message.mSource = GetHandle();
        message.mMethod = PARAMETER_BASE;
        message.SetLength(0);
        SyscallSendMessage(message);
    }
    void EntrypointMessage(cKVNetMessage&) override
    {
        QElapsedTimer work;
        work.start();
        while (work.nsecsElapsed() < 100000)
        {
        }
        if (mDelivered.fetch_add(1) + cQueued < cChainLength && !mStopped.load())
            PostNext();
    }

    std::atomic<long> mDelivered{0};
    std::atomic<bool> mStopped{false};
};
}

// A thread that asks for the dispatch lock while the pump delivers a long run
// of messages (a configuration rebuilding the surface posts thousands) takes
// it as the delivery in hand ends, instead of waiting for the whole run: the
// pump, letting the lock go and taking it straight back, would otherwise win
// it again before the woken thread runs.
TEST_F(MessagePump, AThreadAskingForTheDispatchLockDuringARunOfDeliveries_TakesItWhenTheDeliveryInHandEnds)
{
    std::unique_ptr<cBusyChainObject> chain;
    {
        cSyscallPollLocker lock;
        chain.reset(new cBusyChainObject);
        for (long i = 0; i < cBusyChainObject::cQueued; ++i)
            chain->PostNext();
    }
    cSyscallThread pump;
    pump.StartSyscall();
    ASSERT_TRUE(WaitUntil([&] { return chain->mDelivered.load() > 10; }));

    // The deliveries the pump finished while this thread waited for the lock.
    std::vector<long> finishedMeanwhile;
    while (finishedMeanwhile.size() < 50 && chain->mDelivered.load() < cBusyChainObject::cChainLength / 2)
    {
        // Back in its run first: this thread, having let the lock go, would
        // otherwise take it straight back itself.
        const long running = chain->mDelivered.load() + 5;
        ASSERT_TRUE(WaitUntil([&] { return chain->mDelivered.load() >= running; }));
        const long before = chain->mDelivered.load();
        cSyscallPollLocker lock;
        finishedMeanwhile.push_back(chain->mDelivered.load() - before);
    }
    chain->mStopped = true;
    ASSERT_TRUE(WaitUntil([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
    pump.QuitSyscallAndWait();
    ASSERT_EQ(finishedMeanwhile.size(), 50u) << "the chain ran half its length while this thread waited";
    std::sort(finishedMeanwhile.begin(), finishedMeanwhile.end());
    std::string waits;
    for (long finished : finishedMeanwhile)
        waits += " " + std::to_string(finished);
    SCOPED_TRACE("deliveries finished during each wait:" + waits);
    // Most waits end with the delivery in hand (or the one begun as the wait
    // began). A wait on a loaded machine may see more, while the woken thread
    // waits for a core (17 deliveries, 1.7 ms, were seen beside a whole
    // suite): far fewer than the thousands a pump that won the lock back
    // each time would finish first (it ran half the chain in six waits).
    EXPECT_LE(finishedMeanwhile[finishedMeanwhile.size() / 2], 2);
    EXPECT_LE(finishedMeanwhile.back(), 100);
    cSyscallPollLocker lock;
    chain.reset();
}

namespace
{
class cCountingParent : public cActionTickParent
{
public:
    void TickEvent() override { ++mEvents; }
    std::atomic<int> mEvents{0};
};
}

class ActionTicks : public cRouterFixture
{
protected:
    void TearDown() override
    {
        SyscallSetStartTicks(false);
        cRouterFixture::TearDown();
    }
    static int QueuedTicks() { return static_cast<int>(SyscallGetNumberOfMessagesInBuffer()); }
};

TEST_F(ActionTicks, ConstructorQueuesOneTick_DisabledTicksPostNothing)
{
    cCountingParent parent;
    cActionTickDriver driver(&parent);
    EXPECT_EQ(QueuedTicks(), 1);
    SyscallSetStartTicks(false);
    for (int i = 0; i < 5; ++i)
        driver.TickMe();
    EXPECT_EQ(parent.mEvents.load(), 5);
    EXPECT_EQ(QueuedTicks(), 1);
    Pump();
}

TEST_F(ActionTicks, AtMostTwoTicksAccumulateWhileThePumpStalls)
{
    cActionTickDriver driver(nullptr);
    SyscallSetStartTicks(true);
    for (int i = 0; i < 50; ++i)
        driver.TickMe();
    EXPECT_EQ(driver.OutstandingTicks(), 2);
    // Two ticks, and each tick's tock once delivered.
    EXPECT_EQ(QueuedTicks(), 2);
    Pump();
    EXPECT_EQ(driver.OutstandingTicks(), 0);
    driver.TickMe();
    EXPECT_EQ(driver.OutstandingTicks(), 1);
    Pump();
}

TEST_F(ActionTicks, NoTickAtTheQueueGate)
{
    cActionTickDriver driver(nullptr);
    Pump();
    cProbeObject sink("sink", 1);
    for (int i = 0; i < 5000; ++i)
        sink.SendValue(0, sink.GetHandle(), 4096, 1);
    SyscallSetStartTicks(true);
    driver.TickMe();
    EXPECT_EQ(driver.OutstandingTicks(), 0);
    EXPECT_EQ(QueuedTicks(), 5000);
    Pump();
    driver.TickMe();
    EXPECT_EQ(driver.OutstandingTicks(), 1);
    Pump();
}

TEST_F(ActionTicks, TimerTicksTheSystemWhileEnabled)
{
    cCountingParent parent;
    std::vector<std::string> log;
    std::unique_ptr<cActionTickDriver> driver;
    std::unique_ptr<cProbeObject> scanned;
    {
        cSyscallPollLocker lock;
        driver.reset(new cActionTickDriver(&parent));
        scanned.reset(new cProbeObject("scanned", 1, true, true, &log));
    }
    cSyscallThread pump;
    pump.StartSyscall();
    SyscallSetStartTicks(true);
    driver->StartTimer();
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return log.size() >= 6;
    }));
    SyscallSetStartTicks(false);
    pump.QuitSyscallAndWait();
    cSyscallPollLocker lock;
    EXPECT_EQ(log[0], "tick scanned");
    EXPECT_EQ(log[1], "tock scanned");
    EXPECT_GT(parent.mEvents.load(), 0);
    driver.reset();
    scanned.reset();
}

#if !defined(NDEBUG) && !defined(QT_NO_DEBUG)
TEST_F(MessagePump, TouchingAnObjectOutsideTheDispatchLockWhileThePumpRuns_StopsADebugBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::unique_ptr<cProbeObject> target;
    {
        cSyscallPollLocker lock;
        target.reset(new cProbeObject("target"));
    }
    EXPECT_DEATH(
        {
            cSyscallThread pump;
            pump.StartSyscall();
            const cTimeBound bound(cWaitBoundMs);
            while (!gSyscallPumpRunning.load() && !bound.Passed())
                QThread::msleep(1);
            target->SetOwnValue(0, 1);
        },
        "outside the dispatch lock");
    {
        // The same with the lock held is fine.
        cSyscallThread pump;
        pump.StartSyscall();
        {
            cSyscallPollLocker lock;
            target->SetOwnValue(0, 2);
        }
        pump.QuitSyscallAndWait();
    }
    cSyscallPollLocker lock;
    target.reset();
}
#endif
