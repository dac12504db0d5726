/*
 * Drives the router behind gRegistryRouter through its message queue and checks what registered
 * objects receive. Tests register probe objects, put messages in the queue with Post or SendValue,
 * and let Pump deliver them or Tick run the tick and tock walks. Afterwards they read what the
 * probes recorded, what a shared string log holds, what was traced, or what a fake network layer
 * was handed. Small subclasses override ActionTick, ActionTock or EntrypointMessage to act while
 * the router is in the middle of a walk or a delivery. Logs are passed by pointer or reference, so
 * each is declared before the objects that write to it.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/SyscallAfterBatch.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Tests here count on handles starting at 1 for the first object they make, so anything registered
// by the setup before them would shift the expected numbers.
class RegistryRouter : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp runs, so that the setup already sees the choice.
        mWithBuilder = false;
        cRouterFixture::SetUp();
    }

    // Asks the router, at handle 0, for a name on behalf of asker and delivers at once, so the
    // answer can be read when this returns. The length counts the terminating zero: "same" goes
    // out as 5 bytes.
    static void Find(const cProbeObject& asker, const char* name)
    {
        Post(0, M_REG_FIND_OBJECT, reinterpret_cast<const UBYTE*>(name), static_cast<int>(strlen(name) + 1),
             asker.GetHandle());
        Pump();
    }
};

namespace
{

// A network layer that records what the router hands it.
class cFakeNetworkLayer : public iNetworkLayer
{
public:
    // Keeps a copy, which a test can still read after the delivery that caused the send is over.
    void SendNetworkMessage(const cKVNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cKVNetMessage& message) override { mDatagrams.push_back(message); }
    // "desk" is the one host known, on connection 5. GetHostNameFromConnId below is the reverse
    // and has to agree with it.
    UWORD FindConnection(const char* hostName) override
    {
        return std::string(hostName) == "desk" ? 5 : KVNet::cNoConnection;
    }
    const char* GetHostNameFromConnId(UWORD id) override { return id == 5 ? "desk" : ""; }
    UBYTE GetNumberOfConnections() override { return 1; }

    std::vector<cKVNetMessage> mSent;
    std::vector<cKVNetMessage> mDatagrams;
};
}

TEST_F(RegistryRouter, NameLengthLimit)
{
    cTraceCapture capture;
    // 63 characters are still accepted and 64 are not. A refused object is constructed all the
    // same and can be used as a C++ object, but its handle reads 0xFFFF.
    const std::string name63(63, 'n');
    const std::string name64(64, 'm');
    cProbeObject fits(name63.c_str());
    cProbeObject tooLong(name64.c_str());
    EXPECT_EQ(fits.GetHandle(), 1);
    EXPECT_EQ(tooLong.GetHandle(), 0xFFFF);
    EXPECT_TRUE(capture.Contains("ObjectName length too long: 64"));
}

TEST_F(RegistryRouter, DuplicateNameIsRefused_FirstObjectKeepsIt)
{
    cTraceCapture capture;
    // Handles in this test: first holds 1, second was given 2 and lost it again with the refusal,
    // and asker gets 3.
    cProbeObject first("same");
    cProbeObject second("same");
    cProbeObject asker("asker");
    EXPECT_EQ(second.GetHandle(), 0xFFFF);
    EXPECT_TRUE(capture.Contains("Net object name is not unique, same"));
    Find(asker, "same");
    const auto answers = asker.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(answers.size(), 1u);
    // A successful find carries nothing but the handle, as one UWORD.
    EXPECT_EQ(answers[0].mLength, 2);
    EXPECT_EQ(answers[0].GetDataBufferUWORD(0), first.GetHandle());
    // The refused handle went back to the ring: the asker got the next one after it.
    EXPECT_EQ(asker.GetHandle(), 3);
}

// Free handles wait in a ring and the registry counts as full while one is still in it: with 1 to
// 59999 in use, 60000 is left over and the next object is refused. Releasing 10 and then 5 makes
// the ring 60000, 10, 5, so the next object gets 60000. Releasing 21 puts it behind 5, and the two
// objects after that get 10 and 5.
TEST_F(RegistryRouter, HandlesRunOutAt59999_AndAreReusedFirstInFirstOut)
{
    cTraceCapture capture;
    std::vector<std::unique_ptr<cProbeObject>> objects;
    objects.reserve(59999);
    for (int i = 0; i < 59999; ++i)
        objects.emplace_back(new cProbeObject(("o" + std::to_string(i)).c_str(), 0));
    EXPECT_EQ(objects.front()->GetHandle(), 1);
    EXPECT_EQ(objects.back()->GetHandle(), 59999);
    {
        cProbeObject refused("refused", 0);
        EXPECT_EQ(refused.GetHandle(), 0xFFFF);
        EXPECT_TRUE(capture.Contains("Registry is full"));
    }
    objects[9].reset(); // handle 10
    objects[4].reset(); // handle 5
    cProbeObject never("never used", 0);
    EXPECT_EQ(never.GetHandle(), 60000);
    objects[20].reset(); // handle 21, released after 10 and 5
    cProbeObject reused("reused", 0);
    EXPECT_EQ(reused.GetHandle(), 10);
    cProbeObject reusedAgain("reused again", 0);
    EXPECT_EQ(reusedAgain.GetHandle(), 5);
    Pump();
}

TEST_F(RegistryRouter, FindAnswersOkOrFail)
{
    cProbeObject target("target");
    cProbeObject asker("asker");
    Find(asker, "target");
    Find(asker, "missing");
    // The part before the slash names a host. No connection leads to "nohost", so the find fails
    // although an object called "target" is registered here.
    Find(asker, "nohost/target");
    const auto& received = asker.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(received[0].GetDataBufferUWORD(0), target.GetHandle());
    EXPECT_EQ(received[1].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(received[1].mLength, 0);
    EXPECT_EQ(received[2].mMethod, M_REPLY_FAIL);
}

// The host part picks the connection and is cut off before forwarding: "desk/Fader 1" leaves as
// "Fader 1", 7 characters and a zero, for handle 0 at the far end. The source stays the asker's
// handle, and the asker hears nothing yet, since no answer has come back from the other side.
TEST_F(RegistryRouter, FindWithHostIsForwardedOverItsConnection)
{
    cFakeNetworkLayer network;
    SetNetworkLayer(&network);
    cProbeObject asker("asker");
    Find(asker, "desk/Fader 1");
    // The layer is a local of this test, so it is withdrawn before it goes out of scope.
    SetNetworkLayer(nullptr);
    ASSERT_EQ(network.mSent.size(), 1u);
    const cKVNetMessage& forwarded = network.mSent[0];
    EXPECT_EQ(forwarded.mConnectionId, 5);
    EXPECT_EQ(forwarded.mDestination, 0);
    EXPECT_EQ(forwarded.mSource, asker.GetHandle());
    EXPECT_EQ(forwarded.mLength, 8);
    EXPECT_STREQ(forwarded.GetDataBufferString(0), "Fader 1");
    EXPECT_TRUE(asker.Received().empty());
}

TEST_F(RegistryRouter, FindWithHostFromThePeerIsNotForwarded)
{
    cTraceCapture capture;
    cFakeNetworkLayer network;
    SetNetworkLayer(&network);
    const char name[] = "desk/Fader 1";
    // Source 12 on connection 3 makes this a request from a remote object. Passing it on to "desk"
    // on connection 5 would relay one peer's request to another, so the router answers with a
    // refusal instead.
    Post(0, M_REG_FIND_OBJECT, reinterpret_cast<const UBYTE*>(name), sizeof name, 12, 3);
    Pump();
    SetNetworkLayer(nullptr);
    // The only thing sent is the refusal, back over the connection it came from.
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(network.mSent[0].mConnectionId, 3);
    EXPECT_EQ(network.mSent[0].mDestination, 12);
    EXPECT_TRUE(capture.Contains("names a host - refused"));
    // The peer's fault, not this program's.
    EXPECT_TRUE(capture.Logged("names a host - refused", EventLogger::eEvent));
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty());
}

// The length given is exactly the three letters, so no zero lies within the payload. The router
// may not read on past the payload to look for one, and the asker still gets an answer.
TEST_F(RegistryRouter, FindWithUnterminatedNameIsRefused)
{
    cTraceCapture capture;
    cProbeObject asker("asker");
    const UBYTE name[3] = {'a', 's', 'k'};
    Post(0, M_REG_FIND_OBJECT, name, 3, asker.GetHandle());
    Pump();
    EXPECT_EQ(asker.ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(capture.Contains("without a terminated name"));
}

TEST_F(RegistryRouter, TickRunsInConstructionOrder_AndTickWorkComesBeforeTheTock)
{
    std::vector<std::string> log;
    // The two bools choose the tick and the tock: second has the tick alone and third the tock
    // alone. The whole tick walk is finished before the first tock, so "tick second" comes ahead
    // of "tock first".
    cProbeObject first("first", 1, true, true, &log);
    cProbeObject second("second", 1, true, false, &log);
    cProbeObject third("third", 1, false, true, &log);
    Tick();
    const std::vector<std::string> expected = {"tick first", "tick second", "tock first", "tock third"};
    EXPECT_EQ(log, expected);
}

namespace
{
// Queues a message to a peer during its tick.
class cTickSender : public cProbeObject
{
public:
    cTickSender(std::vector<std::string>* log, cProbeObject* peer)
        : cProbeObject("sender", 1, true, true, log)
        , mPeer(peer)
        , mLog(log)
    {
    }
    // SendValue only queues the message. Whether it arrives before the tock depends on the router
    // delivering between the two walks.
    void ActionTick() override
    {
        cProbeObject::ActionTick();
        SendValue(0, mPeer->GetHandle(), 4096, 1);
    }
    // Leaves out the base's own log line and writes how many messages the peer has by now.
    void ActionTock() override { mLog->push_back("tock sees " + std::to_string(mPeer->Received().size())); }

private:
    cProbeObject* mPeer;
    std::vector<std::string>* mLog;
};
}

TEST_F(RegistryRouter, MessageQueuedByATickIsDeliveredBeforeTheTock)
{
    std::vector<std::string> log;
    cProbeObject peer("peer");
    cTickSender sender(&log, &peer);
    Tick();
    // "tock sees 0" here would mean that the tocks ran with the tick's messages still in the
    // queue.
    EXPECT_EQ(log.back(), "tock sees 1");
}

// Objects leave the scan lists from the front, the middle and the end, most
// of them at once, and those left still tick in the order they were made,
// with those made afterwards behind them.
TEST_F(RegistryRouter, ScanOrderHoldsAsObjectsComeAndGo)
{
    std::vector<std::string> log;
    std::vector<std::unique_ptr<cProbeObject>> objects;
    // Every object ticks and the even ones also tock. After the removals o3, o5 and o8 are left,
    // of which o8 alone is even, so it gives the single "tock" line ahead of late's.
    for (int i = 0; i < 10; ++i)
        objects.push_back(std::make_unique<cProbeObject>(("o" + std::to_string(i)).c_str(), 1, true, i % 2 == 0, &log));
    for (int gone : {0, 9, 4, 1, 2, 6, 7})
        objects[gone].reset();
    cProbeObject late("late", 1, true, true, &log);
    Tick();
    const std::vector<std::string> expected = {"tick o3", "tick o5", "tick o8", "tick late", "tock o8", "tock late"};
    EXPECT_EQ(log, expected);
    // Takes out all that stood before late, which must then still be reached from the start of
    // both lists.
    objects.clear();
    log.clear();
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick late", "tock late"}));
}

namespace
{
// During its tick, deletes the next object and makes a new one.
class cTickReshuffler : public cProbeObject
{
public:
    // Takes pointers to the test's owners rather than to the objects: the victim is made after
    // this object, to stand right behind it in the tick order, and the other does not exist until
    // the tick.
    cTickReshuffler(std::vector<std::string>* log, std::unique_ptr<cProbeObject>* victim,
                    std::unique_ptr<cProbeObject>* made)
        : cProbeObject("reshuffler", 1, true, false, log)
        , mLog(log)
        , mVictim(victim)
        , mMade(made)
    {
    }
    void ActionTick() override
    {
        cProbeObject::ActionTick();
        // Changes the tick list while the router is walking it, taking out the very entry the walk
        // would visit next. In the second tick the victim is gone already and this does nothing.
        mVictim->reset();
        *mMade = std::make_unique<cProbeObject>("made", 1, true, false, mLog);
    }

private:
    std::vector<std::string>* mLog;
    std::unique_ptr<cProbeObject>* mVictim;
    std::unique_ptr<cProbeObject>* mMade;
};
}

TEST_F(RegistryRouter, AnObjectGoneDuringATickIsSkipped_AndOneMadeRunsInTheSameTick)
{
    std::vector<std::string> log;
    std::unique_ptr<cProbeObject> victim;
    std::unique_ptr<cProbeObject> made;
    cTickReshuffler reshuffler(&log, &victim, &made);
    victim = std::make_unique<cProbeObject>("victim", 1, true, false, &log);
    cProbeObject after("after", 1, true, false, &log);
    Tick();
    // The walk goes from the reshuffler past the deleted victim to after, and then on to made,
    // which was appended while the walk was under way.
    EXPECT_EQ(log, (std::vector<std::string>{"tick reshuffler", "tick after", "tick made"}));
    // The assignment in ActionTick constructs the new object before it destroys the old one. With
    // the old one still alive the name "made" would be taken and the new object refused, so it has
    // to go before the next tick.
    made.reset();
    log.clear();
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick reshuffler", "tick after", "tick made"}));
}

TEST_F(RegistryRouter, AnObjectAddedToAScanListTwiceIsTracedAndTickedOnce)
{
    std::vector<std::string> log;
    cProbeObject once("once", 1, true, false, &log);
    cTraceCapture capture;
    // The constructor has put the object in the tick list already. This second call must leave the
    // list as it is, otherwise the log would show "tick once" twice.
    gRegistryRouter->AddObjectToScan(&once);
    EXPECT_TRUE(capture.Contains("\"once\" is in the tick list already"));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick once"}));
}

namespace
{
// Ticks only after a wake: otherwise it rests, off the tick list.
class cRestingProbe : public cProbeObject
{
public:
    cRestingProbe(const char* name, std::vector<std::string>* log, bool scanned = true)
        : cProbeObject(name, 1, scanned, false, log)
    {
    }
    // TakeWake uses up the wake it finds, so several wakes before a tick give one read, and the
    // tick after that finds none and goes to rest. A new object reads in its first tick without
    // having been woken. The resting path returns before the base call and so leaves no line in
    // the log.
    void ActionTick() override
    {
        if (!TakeWake())
        {
            RestFromTicks();
            return;
        }
        ++mReads;
        cProbeObject::ActionTick();
    }
    std::atomic<int> mReads{0};
};
}

// A resting object costs the walks nothing until woken, from any thread; it
// comes back in its own place, among objects made after it went to rest.
TEST_F(RegistryRouter, AResterIsLeftOutOfTheTicksUntilWoken_AndComesBackInItsPlace)
{
    std::vector<std::string> log;
    cProbeObject first("first", 1, true, false, &log);
    cRestingProbe rester("rester", &log);
    cProbeObject last("last", 1, true, false, &log);
    Tick(); // the first tick reads
    Tick(); // nothing woke it: it goes to rest
    log.clear();
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick first", "tick last"}));
    EXPECT_FALSE(gRegistryRouter->IsTicked(&rester));

    cProbeObject later("later", 1, true, false, &log);
    // Joined at once, so the wake is certain to be in place before the tick below.
    std::thread([&rester] { rester.WakeTicks(); }).join();
    rester.WakeTicks(); // twice before a tick: back once
    log.clear();
    Tick();
    // The rester stands between first and last as when it was made, not behind later, which joined
    // the list while it was away.
    EXPECT_EQ(log, (std::vector<std::string>{"tick first", "tick rester", "tick last", "tick later"}));
    // Without a new wake this tick sends the rester back to rest, and the next one shows the walk
    // without it.
    Tick();
    log.clear();
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick first", "tick last", "tick later"}));

    // An object that is not ticked never joins the ticks by resting or waking.
    std::vector<std::string> unscannedLog;
    cRestingProbe unscanned("unscanned", &unscannedLog, false);
    {
        // The router does not tick this object, so the test calls ActionTick itself with the
        // dispatch lock held. The first call uses up the initial wake and the second reaches
        // RestFromTicks, after which WakeTicks must not put the object in a list it was never in.
        cSyscallPollLocker lock;
        unscanned.ActionTick(); // reads
        unscanned.ActionTick(); // would rest
    }
    unscannedLog.clear();
    unscanned.WakeTicks();
    Tick();
    EXPECT_TRUE(unscannedLog.empty());
}

TEST_F(RegistryRouter, AResterGoneWhileItsWakeIsQueuedIsNotTicked)
{
    std::vector<std::string> log;
    auto rester = std::make_unique<cRestingProbe>("rester", &log);
    Tick();
    Tick();
    // The wake has yet to be acted on when the object is destroyed. The next tick must drop it
    // without touching the deleted object.
    rester->WakeTicks();
    rester.reset();
    cProbeObject after("after", 1, true, false, &log);
    log.clear();
    Tick();
    EXPECT_EQ(log, std::vector<std::string>{"tick after"});
}

// A wake on another thread while the object goes to rest is never lost: the
// object reads in that tick or the next.
TEST_F(RegistryRouter, AWakeDuringTheRestIsNeverLost)
{
    cRestingProbe rester("rester", nullptr);
    Tick();
    for (int round = 0; round < 2000; ++round)
    {
        const int reads = rester.mReads.load();
        // Runs alongside the tick to hit the gap between TakeWake finding nothing and the object
        // leaving the list. A wake landing there must bring the object back. The many rounds make
        // it likelier that the gap is hit.
        std::thread waker([&rester] { rester.WakeTicks(); });
        Tick();
        // Joined before the second tick, so the wake has happened by then and a read must have
        // followed in one of the two ticks.
        waker.join();
        Tick();
        ASSERT_GT(rester.mReads.load(), reads) << "round " << round;
    }
}

TEST_F(RegistryRouter, MessageToARemovedObjectIsDropped)
{
    cTraceCapture capture;
    cProbeObject asker("asker");
    UWORD handle;
    {
        cProbeObject gone("gone");
        handle = gone.GetHandle();
    }
    // Neighbours in the handle table, and an object that takes a handle after the removal.
    cProbeObject after("after");
    // A released handle goes to the back of the ring, so the next object does not inherit messages
    // meant for the one that is gone.
    ASSERT_NE(after.GetHandle(), handle);
    ASSERT_EQ(gRegistryRouter->GetObjectName(handle), std::string());
    // The destinations are a released handle, one not given out yet (after holds handle + 1), the
    // last valid handle, 60000, and 60001, the first beyond the valid range.
    for (const UWORD destination : {handle, UWORD(handle + 2), UWORD(60000), UWORD(60001)})
        asker.SendValue(0, destination, 4096, 1);
    Pump();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    EXPECT_TRUE(asker.Received().empty());
    EXPECT_TRUE(after.Received().empty());
    EXPECT_EQ(asker.Value(0), 0);
    EXPECT_EQ(after.Value(0), 0);
    EXPECT_EQ(capture.Printed(), ""); // dropped without a report
}

TEST_F(RegistryRouter, PollDoesNothingWhileStopped)
{
    cProbeObject target("target");
    // Method 4096 is PARAMETER_BASE, so the value ends up in Value(0) of the receiver.
    target.SendValue(0, target.GetHandle(), 4096, 1);
    gRegistryRouter->SetSyscallPollCanRun(false);
    Pump();
    // While stopped, a poll leaves the message in the queue instead of dropping it, and the poll
    // after the restart delivers it.
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1u);
    gRegistryRouter->SetSyscallPollCanRun(true);
    Pump();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    EXPECT_EQ(target.Value(0), 1);
}

namespace
{
class cCountingObject : public cProbeObject
{
public:
    using cProbeObject::cProbeObject;
    // Reads the count from within the delivery. The message being handled is still part of it, so
    // the single message sent here gives 1, and the count falls to 0 after the handler has
    // returned.
    void EntrypointMessage(cKVNetMessage& message) override
    {
        mSeenCount = SyscallGetNumberOfMessagesInBuffer();
        message.SetLength(1000); // a handler may change the record it is given
        cProbeObject::EntrypointMessage(message);
    }
    ULONG mSeenCount = 0;
};
}

TEST_F(RegistryRouter, CountIncludesTheMessageBeingDelivered_AndChangedRecordsGoBack)
{
    cCountingObject target("target");
    target.SendValue(0, target.GetHandle(), 4096, 1);
    Pump();
    EXPECT_EQ(target.mSeenCount, 1u);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
}

TEST_F(RegistryRouter, SetSystemBuilderTwiceKeepsTheFirst)
{
    cTraceCapture capture;
    std::unique_ptr<cSystemBuilder> first;
    std::unique_ptr<cSystemBuilder> second;
    {
        first.reset(new cSystemBuilder("first builder", 0, false, 0,
                                       cConnectionTerminatedBehaviourDelegate::eKeepWorking, nullptr));
        second.reset(new cSystemBuilder("second builder", 0, false, 0,
                                        cConnectionTerminatedBehaviourDelegate::eKeepWorking, nullptr));
    }
    SetSystemBuilder(first.get());
    SetSystemBuilder(second.get());
    EXPECT_EQ(gSystemBuilder, first.get());
    EXPECT_TRUE(capture.Contains("SystemBuilder allready set!"));
    // Both builders are locals of this test, so the global pointer is cleared before they are
    // destroyed.
    gSystemBuilder = nullptr;
}

TEST_F(RegistryRouter, UnknownRouterMethodIsReported)
{
    cTraceCapture capture;
    Post(0, 4096);
    Pump();
    // 4096 appears in the trace in hexadecimal, as 0x1000.
    EXPECT_TRUE(capture.Contains("Reg EntrypointMessage unknown method 0x1000"));
}

namespace
{
// Runs a test in a fresh temporary working folder.
class cWorkingFolder
{
public:
    cWorkingFolder()
        : mPrevious(QDir::currentPath())
    {
        QDir::setCurrent(mFolder.path());
    }
    // Members are destroyed after this body has run, so the process has left the temporary folder
    // by the time QTemporaryDir removes it. The working folder belongs to the whole process, so it
    // must be put back for later tests.
    ~cWorkingFolder() { QDir::setCurrent(mPrevious); }
    QString Path(const char* name) const { return mFolder.filePath(name); }

private:
    QTemporaryDir mFolder;
    QString mPrevious;
};

// A file that cannot be opened gives an empty list, which the callers' checks on the number of
// lines then catch. Empty lines are dropped, the one after the last newline included.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}
}

TEST_F(RegistryRouter, MesspoolsPrintoutListsTheQueueInOrder)
{
    cWorkingFolder folder;
    cProbeObject probe("probe");
    const UWORD freeHandle = 9;
    const UBYTE payload[3] = {1, 2, 3};
    struct sRow
    {
        UWORD mConnection;
        UWORD mSource;
        UWORD mDestination;
        UWORD mMethod;
        int mLength;
        const char* mLine;
    };
    // Handle 0 prints as the registry, a handle without an object as "NULL Object", and 60001 as
    // invalid. A source on a connection other than 0 is a remote object, whatever holds that
    // handle here. "Adjusted" is the method less its base: below 256 it is unchanged, from 256 on
    // 256 is taken off (4095 gives 3839), and from 4096 on 4096 (4097 gives 1).
    const sRow rows[] = {
        {0, 0, 0, M_REG_TICK, 0,
         "Message - Connection ID: 0   RawMethod: 1  Adjusted: 1  Is: M_REG_TICK   Length: 0   Source: \"Registry\"   "
         "Destination: \"Registry\""},
        {0, probe.GetHandle(), probe.GetHandle(), 19, 0,
         "Message - Connection ID: 0   RawMethod: 19  Adjusted: 19  Is: M_ALL_RELATIVE_UPDATE_CURRENT_STORE   Length: "
         "0   "
         "Source: \"probe\"   Destination: \"probe\""},
        {0, probe.GetHandle(), 0, 20, 1,
         "Message - Connection ID: 0   RawMethod: 20  Adjusted: 20  unspecified base method   Length: 1   "
         "Source: \"probe\"   Destination: \"Registry\""},
        {0, 60001, freeHandle, 255, 3,
         "Message - Connection ID: 0   RawMethod: 255  Adjusted: 255  unspecified base method   Length: 3   "
         "Source: \"INVALID_HANDLE\"   Destination: \"NULL Object - Handle 9\""},
        {0, freeHandle, probe.GetHandle(), 256, 0,
         "Message - Connection ID: 0   RawMethod: 256  Adjusted: 0  NON_PARAMETER_BASE method   Length: 0   "
         "Source: \"NULL Object - Handle 9\"   Destination: \"probe\""},
        {0, probe.GetHandle(), 60001, 4095, 2,
         "Message - Connection ID: 0   RawMethod: 4095  Adjusted: 3839  NON_PARAMETER_BASE method   Length: 2   "
         "Source: \"probe\"   Destination: \"INVALID_HANDLE\""},
        {3, 7, probe.GetHandle(), 4097, 2,
         "Message - Connection ID: 3   RawMethod: 4097  Adjusted: 1  PARAMETER_BASE method   Length: 2   "
         "Source: \"Remote Object - Handle 7\"   Destination: \"probe\""},
    };
    for (const sRow& row : rows)
        Post(row.mDestination, row.mMethod, payload, row.mLength, row.mSource, row.mConnection);

    gRegistryRouter->PrintMesspools();
    gRegistryRouter->PrintMesspools(); // appends
    // The messages are posted but not pumped, and printing takes none of them out of the queue.
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), ULONG(std::size(rows)));

    const QStringList lines = ReadLines(folder.Path("Messpools.txt"));
    // Each printout has a header and an end line around its rows: 7 rows make 9 lines, and two
    // printouts 18.
    const int printoutLines = static_cast<int>(std::size(rows)) + 2;
    ASSERT_EQ(lines.size(), 2 * printoutLines);
    const QRegularExpression header("^-------------------Messpools Printout: (\\d\\d:\\d\\d:\\d\\d "
                                    "\\d\\d/\\d\\d/\\d{4})$");
    for (int printout = 0; printout < 2; ++printout)
    {
        const int first = printout * printoutLines;
        const QRegularExpressionMatch match = header.match(lines[first]);
        ASSERT_TRUE(match.hasMatch()) << lines[first].toStdString();
        for (std::size_t i = 0; i < std::size(rows); ++i)
            EXPECT_EQ(lines[first + 1 + int(i)].toStdString(), rows[i].mLine);
        // The end line repeats the time of its own header, so the time captured there is expected
        // again here.
        EXPECT_EQ(lines[first + printoutLines - 1], "----------------------------------End: " + match.captured(1));
    }
}

TEST_F(RegistryRouter, MesspoolsPrintoutThatCannotBeWrittenIsReported)
{
    cWorkingFolder folder;
    ASSERT_TRUE(QDir(folder.Path("")).mkdir("Messpools.txt")); // a folder in the file's place
    cTraceCapture capture;
    Post(0, M_TEST_PRINT_MESS_POOLS);
    Pump();
    EXPECT_TRUE(capture.Contains("Could not open Messpools.txt for writing"));
}

TEST_F(RegistryRouter, ClosedConnectionReachesEveryObject)
{
    cProbeObject informer("informer");
    // Read as UWORDs, high byte first, this is 7, 9, 0x1000, 0x1000 and 0: the connection and
    // source handle that the message itself comes from, and the method 4096 whose inform list is
    // checked below.
    const UBYTE payload[10] = {0, 7, 0, 9, 0x10, 0x00, 0x10, 0x00, 0, 0};
    Post(informer.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, payload, 10, 9, 7);
    Pump();
    EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 1);
    gRegistryRouter->ConnectionTerminated(7);
    EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 0);
}

namespace
{
// Stops delivery from inside its handler when it sees the value 2.
class cStoppingObject : public cProbeObject
{
public:
    using cProbeObject::cProbeObject;
    // The base runs first, so the value 2 is recorded before delivery stops.
    void EntrypointMessage(cKVNetMessage& message) override
    {
        cProbeObject::EntrypointMessage(message);
        if (message.mMethod == 4096 && message.GetDataBufferUWORD(0) == 2)
            gRegistryRouter->SetSyscallPollCanRun(false);
    }
};
}

// 1 and 2 are delivered and 3, 4 and 5 stay queued. Stopping lets the current handler finish, and
// the remaining messages must neither be lost nor change places when delivery goes on.
TEST_F(RegistryRouter, StoppingDuringDeliveryKeepsTheRestQueuedInOrder)
{
    cStoppingObject target("target");
    for (UWORD value = 1; value <= 5; ++value)
        target.SendValue(0, target.GetHandle(), 4096, value);
    Pump();
    EXPECT_EQ(target.Value(0), 2);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 3u);
    gRegistryRouter->SetSyscallPollCanRun(true);
    Pump();
    std::vector<UWORD> values;
    for (const cKVNetMessage& message : target.ReceivedWith(4096))
        values.push_back(message.GetDataBufferUWORD(0));
    EXPECT_EQ(values, (std::vector<UWORD>{1, 2, 3, 4, 5}));
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
}

namespace
{
// Leaves work for the end of its poll's batch with each message it takes,
// the first message's work leaving more; the first value sends one more
// message, which comes in the next batch.
class cLeavingObject : public cProbeObject
{
public:
    explicit cLeavingObject(std::vector<std::string>& log)
        : cProbeObject("leaver")
        , mLog(log)
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        cProbeObject::EntrypointMessage(message);
        const std::string value = std::to_string(message.GetDataBufferUWORD(0));
        mLog.push_back("took " + value);
        // A local reference for the lambdas to capture, so that they hold the log itself and not
        // this object.
        std::vector<std::string>& log = mLog;
        const std::thread::id poller = std::this_thread::get_id();
        const bool first = value == "1";
        // True means that the work was accepted, which needs a poll in progress on this thread.
        // The lambda runs after the handler has returned, so it holds value, poller and first by
        // copy.
        EXPECT_TRUE(SyscallAfterPolledBatch([&log, value, poller, first] {
            EXPECT_EQ(std::this_thread::get_id(), poller);
            log.push_back("after " + value);
            if (first)
                EXPECT_TRUE(SyscallAfterPolledBatch([&log] { log.push_back("after the first's"); }));
        }));
        if (first)
            SendValue(0, GetHandle(), 4096, 9);
    }

private:
    std::vector<std::string>& mLog;
};
} // namespace

// The first batch is 1 and 2. Their work follows once both are delivered, and the work added by
// "after 1" goes behind "after 2". The 9 sent while handling 1 belongs to the next batch and so
// comes after all of it.
TEST_F(RegistryRouter, WorkLeftForTheEndOfAPolledBatchRunsOnceInOrderAfterItsLastDelivery)
{
    std::vector<std::string> log;
    cLeavingObject leaver(log);
    // Outside a poll the work is refused and dropped, so its text appears nowhere in the log.
    EXPECT_FALSE(SyscallAfterPolledBatch([&log] { log.push_back("not polling"); }));
    leaver.SendValue(0, leaver.GetHandle(), 4096, 1);
    leaver.SendValue(0, leaver.GetHandle(), 4096, 2);
    // Polls on a thread other than the one that made the object, to show that the work runs on the
    // thread that polls.
    std::thread pump([] { Pump(); });
    pump.join();
    EXPECT_EQ(log, (std::vector<std::string>{"took 1", "took 2", "after 1", "after 2", "after the first's", "took 9",
                                             "after 9"}));
    // A further poll finds no work left over: the log keeps its 7 lines.
    Pump();
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(RegistryRouter, MesspoolsPrintoutAskedForByAMessageListsItAndEverythingBehindIt)
{
    cWorkingFolder folder;
    cProbeObject probe("probe");
    Post(0, M_TEST_PRINT_MESS_POOLS);
    for (UWORD value = 1; value <= 2; ++value)
        probe.SendValue(0, probe.GetHandle(), 4097, value);
    Pump();
    EXPECT_EQ(probe.ReceivedWith(4097).size(), 2u);

    const QStringList lines = ReadLines(folder.Path("Messpools.txt"));
    // Header, the request itself, the two values behind it, and the end line. The request is
    // listed because a message counts as queued while it is being delivered.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1].toStdString(), "Message - Connection ID: 0   RawMethod: 17  Adjusted: 17  "
                                      "Is: M_TEST_PRINT_MESS_POOLS   Length: 0   Source: \"INVALID_HANDLE\"   "
                                      "Destination: \"Registry\"");
    for (int i = 2; i <= 3; ++i)
        EXPECT_EQ(lines[i].toStdString(), "Message - Connection ID: 0   RawMethod: 4097  Adjusted: 1  "
                                          "PARAMETER_BASE method   Length: 2   Source: \"probe\"   "
                                          "Destination: \"probe\"");
}

TEST_F(RegistryRouter, DispatchLockIsRecursive_AndOnlyItsHolderHoldsIt)
{
    // Starts as true, so a false result can only come from the other thread's own answer.
    auto heldElsewhere = [] {
        bool held = true;
        std::thread other([&held] { held = gRegistryRouter->IsDispatchLockHeldByCurrentThread(); });
        other.join();
        return held;
    };
    EXPECT_FALSE(gRegistryRouter->IsDispatchLockHeldByCurrentThread());
    SyscallMessagesPollLock();
    SyscallMessagesPollLock();
    EXPECT_TRUE(gRegistryRouter->IsDispatchLockHeldByCurrentThread());
    EXPECT_FALSE(heldElsewhere());
    // Two locks need two unlocks: after the first of them this thread still holds the lock.
    SyscallMessagesPollUnLock();
    EXPECT_TRUE(gRegistryRouter->IsDispatchLockHeldByCurrentThread());
    SyscallMessagesPollUnLock();
    EXPECT_FALSE(gRegistryRouter->IsDispatchLockHeldByCurrentThread());

    // Once released it can be taken by another thread.
    bool otherTookIt = false;
    std::thread other([&otherTookIt] {
        cSyscallPollLocker lock;
        otherTookIt = gRegistryRouter->IsDispatchLockHeldByCurrentThread();
    });
    other.join();
    EXPECT_TRUE(otherTookIt);
}

namespace
{
// Records the order of what the router asks of its network layer.
class cHoldingNetworkLayer : public cFakeNetworkLayer
{
public:
    void SendNetworkMessage(const cKVNetMessage& message) override
    {
        // The message is still recorded by the base, and the event is added to show its place
        // among the holds and flushes.
        cFakeNetworkLayer::SendNetworkMessage(message);
        mEvents.push_back("send");
    }
    void HoldSends() override { mEvents.push_back("hold"); }
    void ReleaseSends() override { mEvents.push_back("release"); }
    void FlushHeldSends() override { mEvents.push_back("flush"); }

    std::vector<std::string> mEvents;
};
}

// What is sent over the network while a run of messages is delivered is held
// from the run's start and written every 64 deliveries and when the queue is
// empty, so that a run of answers goes out in a few writes.
TEST_F(RegistryRouter, SendsOfARunOfDeliveriesAreHeldAndWrittenTogether)
{
    cHoldingNetworkLayer network;
    SetNetworkLayer(&network);
    cProbeObject asker("Asker");
    // 130 is twice 64 and 2 more: flushes follow the 64th and 128th send, and the last two sends
    // go out with the release.
    constexpr int cFinds = 130;
    for (int index = 0; index < cFinds; ++index)
        Post(0, M_REG_FIND_OBJECT, reinterpret_cast<const UBYTE*>("desk/Fader"), 11, asker.GetHandle());
    Pump();
    std::vector<std::string> expected = {"hold"};
    for (int index = 1; index <= cFinds; ++index)
    {
        expected.push_back("send");
        if (index % 64 == 0)
            expected.push_back("flush");
    }
    expected.push_back("release");
    EXPECT_EQ(network.mEvents, expected);
    SetNetworkLayer(nullptr);
}

namespace
{
// A message as it was given to a handler: header, length and payload.
struct sSeenMessage
{
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;

    // Copies the payload out of the record, which may be changed or used again once the handler is
    // done with it.
    explicit sSeenMessage(const cKVNetMessage& message)
        : mConnectionId(message.mConnectionId)
        , mDestination(message.mDestination)
        , mSource(message.mSource)
        , mMethod(message.mMethod)
        , mPayload(message.Data(), message.Data() + message.mLength)
    {
    }
    bool operator==(const sSeenMessage& other) const
    {
        return mConnectionId == other.mConnectionId && mDestination == other.mDestination && mSource == other.mSource &&
               mMethod == other.mMethod && mPayload == other.mPayload;
    }
};

// A message to `destination` whose payload of `length` bytes counts up from `first`.
cKVNetMessage PatternMessage(UWORD destination, UWORD source, UWORD method, UWORD length, UBYTE first)
{
    cKVNetMessage message(length);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    // The bytes wrap past 255: 300 of them from 0x50 run up to 0xFF and go on from 0.
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(i, static_cast<UBYTE>(first + i));
    return message;
}

// Notes every message it is given. The first one it answers by posting
// `nested` to itself and polling in turn, then rewrites its own record; it
// notes whether its own message was still as given when the nested poll
// returned.
class cNestingPoller : public cNetObject
{
public:
    cNestingPoller()
        : cNetObject("nesting poller", 1, false, false)
    {
    }
    ~cNestingPoller() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        mSeen.emplace_back(message);
        // The nested messages come back to this same handler, and this return keeps them from
        // starting yet another round.
        if (mSeen.size() != 1)
            return;
        const sSeenMessage given(message);
        for (cKVNetMessage& next : mNested)
            SyscallSendMessage(next);
        // Delivers the messages just queued from within the delivery of the first one. The record
        // of the outer message is still in use, so the nested deliveries must not be given the
        // same one.
        gRegistryRouter->SyscallPoll();
        mOwnKeptThroughNestedPoll = sSeenMessage(message) == given;
        // A handler may change the record it is given, length and all.
        message.SetLength(400);
        // Fills far more than the 5 bytes this record came with. Traces of 0xEE, the length 400 or
        // the method 0xEEEE in a later message would show that a record was passed on without
        // being set anew.
        std::memset(message.Data(), 0xEE, 400);
        message.mMethod = 0xEEEE;
    }
    std::vector<cKVNetMessage> mNested;
    std::vector<sSeenMessage> mSeen;
    bool mOwnKeptThroughNestedPoll = false;
};
} // namespace

// Payloads of every length (empty, a byte, around the length kept in the
// queue itself, a reused record's full 256 bytes and longer ones) reach
// their handler whole and in order, each with its own header; a handler that
// polls in turn finds its own message untouched by what the nested poll
// delivered, and one that rewrites its record changes nothing for the
// messages after it.
TEST_F(RegistryRouter, MessagesOfEveryLengthArriveWholeInOrder_ThroughNestedPollsAndRewrittenRecords)
{
    cNestingPoller poller;
    const UWORD to = poller.GetHandle();
    poller.mNested = {PatternMessage(to, 21, PARAMETER_BASE, 2, 0x40), PatternMessage(to, 22, M_REPLY_OK, 0, 0),
                      PatternMessage(to, 23, PARAMETER_BASE, 300, 0x50)};
    std::vector<cKVNetMessage> sent;
    const UWORD lengths[] = {5, 0, 1, 2, 12, 13, 14, 15, 64, 255, 256, 257, 1000, 3};
    UBYTE first = 1;
    UWORD source = 1;
    for (const UWORD length : lengths)
    {
        // Each message has its own source, method and starting byte, so one that arrives with the
        // header or payload of another does not compare equal.
        sent.push_back(PatternMessage(to, source, static_cast<UWORD>(PARAMETER_BASE + source), length, first));
        first = static_cast<UBYTE>(first + 17);
        ++source;
    }
    for (cKVNetMessage& message : sent)
        SyscallSendMessage(message);
    Pump();

    // The nested messages were queued last but arrive right after the first one: the outer poll
    // has already taken its batch, so the nested poll finds just the new messages, and the rest of
    // the batch follows when it returns.
    std::vector<sSeenMessage> expected;
    expected.emplace_back(sent.front());
    for (const cKVNetMessage& message : poller.mNested)
        expected.emplace_back(message);
    for (std::size_t i = 1; i < sent.size(); ++i)
        expected.emplace_back(sent[i]);
    ASSERT_EQ(poller.mSeen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(poller.mSeen[i] == expected[i]) << "message " << i << " of length " << expected[i].mPayload.size();
    EXPECT_TRUE(poller.mOwnKeptThroughNestedPoll);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
}
