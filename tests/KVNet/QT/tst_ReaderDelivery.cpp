#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Controls/cMultiCCDriverChild.h"
#include "KVNet/Controls/cMultiContinuousControllerDriverBase.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QObject>

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr bool cAnyThread = true;

// Notes the name of the thread that delivers each message to it; made with
// cAnyThread, it takes its parameters on any thread.
class cThreadNotingProbe : public cProbeObject
{
public:
    // With replies, it takes its replies on any thread instead.
    explicit cThreadNotingProbe(const char* name, bool anyThread = false, bool replies = false)
        : cProbeObject(name)
    {
        if (anyThread && replies)
            HandleRepliesOnAnyThread();
        else if (anyThread)
            HandleParametersOnAnyThread();
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        char name[16] = {};
        ::pthread_getname_np(::pthread_self(), name, sizeof(name));
        mThreads.emplace_back(name);
        if (mLog && message.mMethod == PARAMETER_BASE + 1)
            mLog->push_back(message.GetDataBufferUWORD(0));
        if (mMakeQtObject)
            QObject made;
        cProbeObject::EntrypointMessage(message);
    }
    std::vector<std::string> mThreads;  // under the dispatch lock
    std::vector<UWORD>* mLog = nullptr; // parameter 1's values, shared by probes; under the dispatch lock
    bool mMakeQtObject = false;
};

cKVNetMessage ParameterValueMessage(UWORD destination, UWORD parameter, UWORD value)
{
    cKVNetMessage message(2);
    message.mDestination = destination;
    message.mSource = 9;
    message.mMethod = static_cast<UWORD>(PARAMETER_BASE + parameter);
    message.SetDataBufferUWORD(0, value);
    return message;
}

// Objects are made and deleted under the dispatch lock while the pump runs.
struct sDeleteUnderLock
{
    template<typename tObject>
    void operator()(tObject* object) const
    {
        cSyscallPollLocker lock;
        delete object;
    }
};
template<typename tObject>
using tLockedObject = std::unique_ptr<tObject, sDeleteUnderLock>;

template<typename tObject, typename... tArguments>
tLockedObject<tObject> MakeUnderLock(tArguments... arguments)
{
    cSyscallPollLocker lock;
    return tLockedObject<tObject>(new tObject(arguments...));
}

// The values of the parameter messages an object was given for one parameter, in order.
std::vector<UWORD> DeliveredValues(const cProbeObject& probe, UWORD parameter)
{
    cSyscallPollLocker lock;
    std::vector<UWORD> values;
    for (const cKVNetMessage& message : probe.Received())
        if (message.mMethod == PARAMETER_BASE + parameter)
            values.push_back(message.GetDataBufferUWORD(0));
    return values;
}

std::size_t DeliveredCount(const cProbeObject& probe)
{
    cSyscallPollLocker lock;
    return probe.Received().size();
}

// Sends the unit's messages (of `method`) to the probe one at a time, each
// once the last has been delivered, until one is delivered by the reader or
// `count` have gone: the pump may be busy with something else at any one of
// them, not at all. The names of the threads that delivered them, in order.
std::vector<std::string> SendUntilOnReader(cFakeUnit& unit, cThreadNotingProbe& probe, int count = 20,
                                           UWORD method = PARAMETER_BASE + 1)
{
    std::vector<std::string> threads;
    for (int sent = 0; sent < count; ++sent)
    {
        const std::size_t before = DeliveredCount(probe);
        cKVNetMessage message = ParameterValueMessage(probe.GetHandle(), 1, static_cast<UWORD>(sent));
        message.mMethod = method;
        unit.SendMessage(message);
        if (!WaitUntil([&] { return DeliveredCount(probe) == before + 1; }))
            return threads;
        cSyscallPollLocker lock;
        threads.push_back(probe.mThreads.back());
        if (threads.back() == "KVNetRecv1")
            break;
    }
    return threads;
}
}

// Notes the thread that delivers each message to one handle, in order.
class cDeliveringThreads : public iDeliveryObserver
{
public:
    explicit cDeliveringThreads(UWORD handle)
        : mHandle(handle)
    {
        gRegistryRouter->SetDeliveryObserver(this);
    }
    ~cDeliveringThreads() override { gRegistryRouter->SetDeliveryObserver(nullptr); }
    cDeliveringThreads(const cDeliveringThreads&) = delete;
    cDeliveringThreads& operator=(const cDeliveringThreads&) = delete;

    // Under the dispatch lock.
    void MessageDelivering(const cKVNetMessage& message) override
    {
        if (message.mDestination != mHandle)
            return;
        char name[16] = {};
        ::pthread_getname_np(::pthread_self(), name, sizeof(name));
        mThreads.emplace_back(name);
    }
    std::vector<std::string> Threads() const
    {
        cSyscallPollLocker lock;
        return mThreads;
    }

private:
    const UWORD mHandle;
    std::vector<std::string> mThreads;
};

// Makes `subscriber` (in this process) informed of `informer`'s parameter
// `method`, as a link does; under the dispatch lock.
void SubscribeLocally(cNetObject& informer, UWORD method, const cNetObject& subscriber, UWORD destinationMethod)
{
    sSubscribeRecord record;
    record.mConnectionId = KVNet::cLocalConnection;
    record.mHandle = subscriber.GetHandle();
    record.mDestinationMethod = destinationMethod;
    record.mSourceMethod = method;
    cKVNetMessage message(sSubscribeRecord::cLength);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = informer.GetHandle();
    message.mSource = subscriber.GetHandle();
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    cKVNetWriter writer(message.Data(), sSubscribeRecord::cLength);
    record.Write(writer);
    informer.EntrypointMessage(message);
}

// The real transport with the message pump running, as in the program, and a
// unit connected to the program's server on loopback (connection 1).
class ReaderDeliveryTest : public cTransportFixture
{
protected:
    void SetUp() override
    {
        cTransportFixture::SetUp();
        mPump = std::make_unique<cSyscallThread>();
        mPump->StartSyscall();
        mServer = std::make_unique<cKVNetTCPServer>(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
        ASSERT_EQ(0, mUnit.ConnectTo(QHostAddress(QHostAddress::LocalHost), mServer->serverPort()));
        ASSERT_TRUE(WaitUntil([&] { return mUnit.PeerUDPPort() != 0; }));
    }
    void TearDown() override
    {
        mPump->QuitSyscallAndWait();
        mServer.reset();
        cTransportFixture::TearDown();
    }

    std::unique_ptr<cSyscallThread> mPump;
    std::unique_ptr<cKVNetTCPServer> mServer;
    cFakeUnit mUnit;
};

// What a unit sends while the pump is idle is handed to an object that takes
// its parameters on any thread by the connection's reader, with no hand-over
// to the pump between the two.
TEST_F(ReaderDeliveryTest, AMessageArrivingWhileThePumpIsIdleIsDeliveredByTheReader)
{
    const tLockedObject<cThreadNotingProbe> probe = MakeUnderLock<cThreadNotingProbe>("Reader Probe", cAnyThread);
    const std::vector<std::string> threads = SendUntilOnReader(mUnit, *probe);
    ASSERT_FALSE(threads.empty());
    for (const std::string& thread : threads)
        EXPECT_TRUE(thread == "KVNetRecv1" || thread == "SyscallThread") << thread;
    EXPECT_EQ("KVNetRecv1", threads.back());
}

// An object that takes its replies on any thread (one that waits for a
// unit's answers) has them, accepted or refused, from the reader; its
// parameters, of which it did not say the same, still go to the pump, and so
// do the replies to an object that takes only its parameters on any thread.
TEST_F(ReaderDeliveryTest, RepliesReachOnlyAnObjectThatTakesThemOnAnyThreadOnTheReader)
{
    constexpr bool cReplies = true;
    const tLockedObject<cThreadNotingProbe> replies =
        MakeUnderLock<cThreadNotingProbe>("Reply Probe", cAnyThread, cReplies);
    const tLockedObject<cThreadNotingProbe> parameters =
        MakeUnderLock<cThreadNotingProbe>("Parameter Probe", cAnyThread);
    for (const UWORD method : {UWORD(M_REPLY_OK), UWORD(M_REPLY_FAIL)})
    {
        const std::vector<std::string> threads = SendUntilOnReader(mUnit, *replies, 20, method);
        ASSERT_FALSE(threads.empty()) << method;
        EXPECT_EQ("KVNetRecv1", threads.back()) << method;
    }
    const std::vector<std::string> onPump{"SyscallThread"};
    for (int round = 0; round < 20; ++round)
    {
        EXPECT_EQ(onPump, SendUntilOnReader(mUnit, *replies, 1)) << "round " << round;
        EXPECT_EQ(onPump, SendUntilOnReader(mUnit, *parameters, 1, M_REPLY_OK)) << "round " << round;
    }
}

// Every other object, whose handlers may emit signals, start timers or make
// Qt objects, is reached by the pump alone, even while the reader delivers
// to its neighbour; and so is every message that is not a parameter's.
TEST_F(ReaderDeliveryTest, EverythingButAnyThreadParametersIsDeliveredOnThePump)
{
    const tLockedObject<cThreadNotingProbe> anyThread =
        MakeUnderLock<cThreadNotingProbe>("Any Thread Probe", cAnyThread);
    const tLockedObject<cThreadNotingProbe> pumpOnly = MakeUnderLock<cThreadNotingProbe>("Pump Probe");
    const std::vector<std::string> onPump{"SyscallThread"};
    bool readerDelivered = false;
    for (int round = 0; round < 20; ++round)
    {
        const std::vector<std::string> threads = SendUntilOnReader(mUnit, *anyThread, 1);
        ASSERT_EQ(1u, threads.size());
        readerDelivered = readerDelivered || threads[0] == "KVNetRecv1";
        EXPECT_EQ(onPump, SendUntilOnReader(mUnit, *pumpOnly, 1)) << "round " << round;
        EXPECT_EQ(onPump, SendUntilOnReader(mUnit, *anyThread, 1, NON_PARAMETER_BASE + 1)) << "round " << round;
    }
    // The reader did deliver meanwhile: the pump's share above was not by chance.
    EXPECT_TRUE(readerDelivered);
}

// The reader and the pump deliver one at a time: a unit's stream, going by
// turns to an object the reader may reach and to one only the pump may, and
// what another thread posts meanwhile, each arrive whole and in their order,
// while that thread keeps taking the dispatch lock.
TEST_F(ReaderDeliveryTest, MessagesFromTheUnitAndFromAnotherThreadKeepTheirOrder)
{
    const tLockedObject<cThreadNotingProbe> anyThread = MakeUnderLock<cThreadNotingProbe>("Order Probe", cAnyThread);
    const tLockedObject<cThreadNotingProbe> pumpOnly = MakeUnderLock<cThreadNotingProbe>("Pump Order Probe");
    std::vector<UWORD> log;
    {
        cSyscallPollLocker lock;
        anyThread->mLog = &log;
        pumpOnly->mLog = &log;
    }
    const UWORD handle = anyThread->GetHandle();
    constexpr UWORD cCount = 3000;
    const auto logged = [&] {
        cSyscallPollLocker lock;
        return log;
    };
    // Posted at a pace, so that the pump wakes for them while the reader delivers.
    std::atomic<bool> posting{true};
    std::thread poster([&] {
        cKVNetMessage message = ParameterValueMessage(handle, 2, 0);
        message.mConnectionId = KVNet::cLocalConnection;
        for (UWORD value = 0; value < cCount; ++value)
        {
            message.SetDataBufferUWORD(0, value);
            if (value % 3 == 0)
            {
                cSyscallPollLocker lock;
                gRegistryRouter->PostLocalMessage(message);
            }
            else
                gRegistryRouter->PostLocalMessage(message);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        posting = false;
    });
    // Runs of three to one object, then two to the other, so that the reader
    // stops both at the start of a run and within it; a run is one short read
    // once the one before has arrived, as answers come.
    constexpr UWORD cRun = 5;
    for (UWORD value = 0; value < cCount; ++value)
    {
        const UWORD to = value % cRun < 3 ? handle : pumpOnly->GetHandle();
        mUnit.SendMessage(ParameterValueMessage(to, 1, value));
        if (value % cRun == cRun - 1)
        {
            QCoreApplication::processEvents();
            if (!WaitUntil([&] { return logged().size() == value + 1u; }))
                break;
        }
    }
    const bool whole = WaitUntil(
        [&] { return !posting && logged().size() == cCount && DeliveredValues(*anyThread, 2).size() == cCount; });
    poster.join();
    ASSERT_TRUE(whole) << logged().size() << " from the unit, " << DeliveredValues(*anyThread, 2).size() << " posted";
    const std::vector<UWORD> fromUnit = logged();
    const std::vector<UWORD> posted = DeliveredValues(*anyThread, 2);
    for (UWORD value = 0; value < cCount; ++value)
    {
        ASSERT_EQ(value, fromUnit[value]) << "from the unit";
        ASSERT_EQ(value, posted[value]) << "posted";
    }
}

// An object that says it takes its parameters on any thread and then makes a
// Qt object while the reader delivers to it is told of in an error line: the
// Qt object belongs to the reader's thread.
TEST_F(ReaderDeliveryTest, AQtObjectMadeWhileTheReaderDeliversIsAnError)
{
#ifdef NDEBUG
    GTEST_SKIP() << "watched in debug builds only";
#endif
    const tLockedObject<cThreadNotingProbe> probe = MakeUnderLock<cThreadNotingProbe>("Qt Making Probe", cAnyThread);
    {
        cSyscallPollLocker lock;
        probe->mMakeQtObject = true;
    }
    cTraceCapture trace;
    const std::vector<std::string> threads = SendUntilOnReader(mUnit, *probe);
    ASSERT_FALSE(threads.empty());
    ASSERT_EQ("KVNetRecv1", threads.back());
    // The first Qt object of the reader's thread brings Qt's own object for the thread: one line or two.
    EXPECT_TRUE(trace.Contains("A Qt object was made while a connection's reader delivered to \"Qt Making Probe\""))
        << trace.Printed();
}

// A thread that holds the dispatch lock while the connection closes does not
// wait for a reader that wants the lock: the reader leaves what it took to
// the pump, which delivers it once the lock is let go.
TEST_F(ReaderDeliveryTest, ClosingTheConnectionWhileHoldingTheDispatchLockEndsAndTheMessageStillArrives)
{
    const tLockedObject<cThreadNotingProbe> probe = MakeUnderLock<cThreadNotingProbe>("Held Probe", cAnyThread);
    {
        cSyscallPollLocker lock;
        mUnit.SendMessage(ParameterValueMessage(probe->GetHandle(), 1, 0x5A5A));
        ASSERT_TRUE(WaitUntil([] { return SyscallGetNumberOfMessagesInBuffer() != 0; }));
        mManager->DisconnectConnectionID(1);
        ASSERT_TRUE(WaitUntil([&] { return mManager->GetNumberOfConnections() == 0; }));
        EXPECT_TRUE(probe->Received().empty());
    }
    EXPECT_TRUE(WaitUntil([&] { return DeliveredValues(*probe, 1) == std::vector<UWORD>{0x5A5A}; }));
}

// A multi-controller of one child, whose encoder never moves.
class cStillMultiController : public cMultiContinuousControllerDriverBase
{
public:
    explicit cStillMultiController(const char* childName)
        : cMultiContinuousControllerDriverBase("Still Multi Controller", 1, nullptr)
    {
        CreateChild(0, childName);
        SetEnabled(0, true);
    }
    ~cStillMultiController() override { Unregister(); }
    SBYTE GetRotaryDelta() override { return 0; }
};

// The controls an FX unit and a dynamics unit keep of their remote unit's
// parameters, and the children of a multi-controller (a surface rotary's
// functions), store what the unit sends and inform the rack's controls: the
// reader hands the unit's values to them, and their subscribers, which are
// reached on the pump, still get every value in order.
TEST_F(ReaderDeliveryTest, ControlsOfFXAndDynamicsUnitsAndMultiControllersTakeTheUnitsValuesOnTheReader)
{
    using tControl = std::shared_ptr<cContinuousControllerDriver>;
    using tMake = std::function<tControl()>;
    const std::vector<std::pair<const char*, tMake>> controls{
        {"FX", [] { return std::make_shared<cFXUnit::cFXCCIntermediate>("FX 01 Continuous Control Intermediate 01"); }},
        {"dynamics",
         [] {
             return std::make_shared<cDynamicsUnitClient::cDyncCCIntermediate>(
                 "Dyn 01 Continuous Control Intermediate 01", 0, 0xFFFF);
         }},
        {"multi-controller child",
         [] {
             const auto parent = std::make_shared<cStillMultiController>("Still Multi Controller - Child 01");
             return tControl(parent, parent->GetChild(0));
         }},
    };
    for (const auto& [kind, make] : controls)
    {
        SCOPED_TRACE(kind);
        tControl control;
        tLockedObject<cThreadNotingProbe> rackControl = MakeUnderLock<cThreadNotingProbe>("Rack Control");
        std::vector<UWORD> informed;
        {
            cSyscallPollLocker lock;
            control = make();
            rackControl->mLog = &informed;
            SubscribeLocally(*control->GetAudioObject(), M_CONTINUOUS_CONTROLLER_VALUE, *rackControl,
                             PARAMETER_BASE + 1);
        }
        const UWORD handle = control->GetAudioObject()->GetHandle();
        const cDeliveringThreads delivering(handle);
        std::vector<UWORD> sent;
        for (UWORD value = 100; value < 120; ++value)
        {
            mUnit.SendMessage(ParameterValueMessage(handle, 0, value));
            sent.push_back(value);
            ASSERT_TRUE(WaitUntil([&] {
                cSyscallPollLocker lock;
                return informed.size() == sent.size();
            }));
            if (delivering.Threads().back() == "KVNetRecv1")
                break;
        }
        EXPECT_EQ("KVNetRecv1", delivering.Threads().back());
        {
            cSyscallPollLocker lock;
            EXPECT_EQ(sent, informed);
            EXPECT_EQ(sent.back(), control->ReadControllerValue());
            for (const std::string& thread : rackControl->mThreads)
                EXPECT_EQ("SyscallThread", thread);
            control.reset();
        }
    }
}

// Two deliverers in flight at once, the pump and a thread that delivers when
// it is free as a connection's reader does, while another thread posts a
// numbered stream to one object: the object gets the stream whole and in its
// order, as one thread at a time takes its turn at the queue.
TEST_F(ReaderDeliveryTest, TwoDeliverersInFlightKeepTheQueuesOrder)
{
    const tLockedObject<cThreadNotingProbe> probe = MakeUnderLock<cThreadNotingProbe>("Turn Probe", cAnyThread);
    std::vector<UWORD> log;
    {
        cSyscallPollLocker lock;
        probe->mLog = &log;
    }
    // Posted in bursts, each once the last is delivered: a deliverer keeps
    // its turn while the queue holds messages, and between bursts either may
    // take the next. The stream goes on until each has delivered a share (or
    // up to a bound), however the two are scheduled.
    constexpr std::size_t cBurst = 40;
    constexpr std::size_t cLeast = 20000;
    constexpr std::size_t cMost = 1000000;
    // An optimised build's pump won 1,800 of a million turns from a
    // deliverer that never sleeps: a share is a few hundred.
    constexpr std::size_t cShare = 200;
    std::atomic<bool> posting{true};
    std::atomic<std::size_t> posted{0};
    std::thread poster([&] {
        cKVNetMessage message = ParameterValueMessage(probe->GetHandle(), 1, 0);
        message.mConnectionId = KVNet::cLocalConnection;
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(cWaitBoundMs);
        std::size_t byPump = 0;
        std::size_t looked = 0;
        std::size_t count = 0;
        while (count < cMost && std::chrono::steady_clock::now() < giveUpAt)
        {
            while (SyscallGetNumberOfMessagesInBuffer() != 0 && std::chrono::steady_clock::now() < giveUpAt)
                std::this_thread::yield();
            {
                cSyscallPollLocker lock;
                for (; looked < probe->mThreads.size(); ++looked)
                    byPump += probe->mThreads[looked] == "SyscallThread" ? 1 : 0;
            }
            if (count >= cLeast && byPump >= cShare && looked - byPump >= cShare)
                break;
            for (std::size_t i = 0; i < cBurst; ++i, ++count)
            {
                message.SetDataBufferUWORD(0, static_cast<UWORD>(count));
                gRegistryRouter->PostLocalMessage(message);
            }
            posted = count;
        }
        posting = false;
    });
    const std::atomic<bool> neverStop{false};
    std::atomic<bool> delivering{true};
    std::thread deliverer([&] {
        while (delivering)
            if (!gRegistryRouter->DeliverHereIfFree(neverStop))
                std::this_thread::yield();
    });
    const auto delivered = [&] {
        cSyscallPollLocker lock;
        return log.size();
    };
    const bool whole = WaitUntil([&] { return !posting && delivered() == posted; });
    delivering = false;
    deliverer.join();
    poster.join();
    ASSERT_TRUE(whole) << delivered() << " of " << posted;
    cSyscallPollLocker lock;
    for (std::size_t i = 0; i < log.size(); ++i)
        ASSERT_EQ(static_cast<UWORD>(i), log[i]) << "at " << i << " of " << log.size();
    // Both did deliver: the order above was kept between two, not by one alone.
    const auto byPump =
        static_cast<std::size_t>(std::count(probe->mThreads.begin(), probe->mThreads.end(), "SyscallThread"));
    EXPECT_GE(byPump, cShare);
    EXPECT_GE(log.size() - byPump, cShare);
}
