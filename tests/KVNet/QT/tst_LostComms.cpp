#include "KVNet/QT/cLostCommsReceiverWorker.h"
#include "KVNet/QT/cLostCommsSenderWorker.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

// The workers' slots are called directly here, on the test's thread, with no
// timer and no connection manager: aging is driven one period at a time.

namespace
{
std::vector<std::pair<int, bool>> Warnings(const QSignalSpy& spy)
{
    std::vector<std::pair<int, bool>> result;
    for (const QList<QVariant>& arguments : spy)
        result.emplace_back(arguments.at(0).toInt(), arguments.at(1).toBool());
    return result;
}

void Age(cLostCommsReceiverWorker& worker, int periods)
{
    for (int i = 0; i < periods; ++i)
        worker.AgeTTL();
}

using tWarnings = std::vector<std::pair<int, bool>>;

// Linux keeps capabilities per thread: the calling thread alone gives up the
// right to real-time scheduling, as a program started from an ordinary
// user's account never has it. False when the thread still has the right.
bool GiveUpRealTimeRight()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned bit = 1u << (CAP_SYS_NICE % 32);
    data[CAP_SYS_NICE / 32].effective &= ~bit;
    data[CAP_SYS_NICE / 32].permitted &= ~bit;
    if (syscall(SYS_capset, &header, data) != 0)
        return false;
    sched_param parameters{};
    parameters.sched_priority = 60;
    return pthread_setschedparam(pthread_self(), SCHED_RR, &parameters) != 0;
}
}

// A spy records the warning's connection as a UWORD, which only the
// connection manager makes known to Qt's meta types: a case run first, or
// alone, must not depend on another having made one.
class LostCommsReceiver : public ::testing::Test
{
protected:
    LostCommsReceiver() { qRegisterMetaType<UWORD>("UWORD"); }
};

TEST_F(LostCommsReceiver, WarnsOnceAfterFiveSilentPeriodsAndWithdrawsAfterAKeepAlive)
{
    cLostCommsReceiverWorker worker(0);
    QSignalSpy warnings(&worker, &cLostCommsReceiverWorker::UnitLowTTLWarning);
    worker.NewUDPConnectionSlot(7);
    EXPECT_EQ(30, worker.TimeToLive(7));
    Age(worker, 4);
    EXPECT_TRUE(warnings.isEmpty());
    Age(worker, 1);
    EXPECT_EQ((tWarnings{{7, true}}), Warnings(warnings));
    Age(worker, 10);
    EXPECT_EQ(1, warnings.count());
    worker.ReceivedMessageSlot(7);
    EXPECT_EQ(30, worker.TimeToLive(7));
    EXPECT_EQ(1, warnings.count()); // withdrawn at the next aging, not at once
    Age(worker, 1);
    EXPECT_EQ((tWarnings{{7, true}, {7, false}}), Warnings(warnings));
}

TEST_F(LostCommsReceiver, RunningOutReportsTheLossOnceAndStopsWatching)
{
    cTraceCapture capture;
    cLostCommsReceiverWorker worker(0);
    worker.NewUDPConnectionSlot(3);
    Age(worker, 29);
    EXPECT_EQ(1, worker.TimeToLive(3));
    EXPECT_FALSE(capture.Contains("Communication lost to unit"));
    Age(worker, 1);
    EXPECT_EQ(0, worker.TimeToLive(3));
    EXPECT_EQ(1, capture.CountPrinted("Communication lost to unit - "));
    Age(worker, 5);
    EXPECT_EQ(1, capture.CountPrinted("Communication lost to unit - "));

    // Not reported when the report flag is cleared.
    worker.NewUDPConnectionSlot(4);
    worker.SetReportLostComms(4, false);
    Age(worker, 30);
    EXPECT_EQ(1, capture.CountPrinted("Communication lost to unit - "));
}

TEST_F(LostCommsReceiver, KeepAliveForAnUnwatchedIdAndDoubleRegistration)
{
    cTraceCapture capture;
    cLostCommsReceiverWorker worker(0);
    worker.ReceivedMessageSlot(9);
    EXPECT_EQ(0, worker.TimeToLive(9));
    worker.NewUDPConnectionSlot(9);
    Age(worker, 2);
    worker.NewUDPConnectionSlot(9);
    EXPECT_EQ(28, worker.TimeToLive(9));
    EXPECT_TRUE(capture.Contains("Lost Comms Receiver Unit Already in Use, ConnectionId 9"));
    // Ids outside 1..70 are ignored.
    worker.NewUDPConnectionSlot(0);
    worker.NewUDPConnectionSlot(71);
    EXPECT_EQ(0, worker.TimeToLive(71));
}

TEST_F(LostCommsReceiver, LowWarningOutlivesCloseAndIsWithdrawnWhenWatchedAgain)
{
    cLostCommsReceiverWorker worker(0);
    QSignalSpy warnings(&worker, &cLostCommsReceiverWorker::UnitLowTTLWarning);
    worker.NewUDPConnectionSlot(2);
    Age(worker, 6);
    worker.ConnectionClosedSlot(2);
    EXPECT_EQ(0, worker.TimeToLive(2));
    Age(worker, 3);
    EXPECT_EQ((tWarnings{{2, true}}), Warnings(warnings));
    worker.NewUDPConnectionSlot(2);
    Age(worker, 1);
    EXPECT_EQ((tWarnings{{2, true}, {2, false}}), Warnings(warnings));
}

TEST(LostCommsSender, RegistersEachIdOnce)
{
    cTraceCapture capture;
    cLostCommsSenderWorker worker(0);
    worker.NewUDPConnectionSlot(5);
    worker.NewUDPConnectionSlot(5);
    EXPECT_TRUE(worker.IsActive(5));
    EXPECT_TRUE(capture.Contains("Lost Comms Sender already active, ConnectionId 5"));
    worker.ConnectionClosedSlot(5);
    EXPECT_FALSE(worker.IsActive(5));
    worker.SendMessages(); // no manager: nothing to send through, nothing happens
}

// Started from an ordinary user's account the sender keeps the normal
// priority: said in the trace, never an error, which the home screen would
// show as the surface's "Internal Error".
TEST(LostCommsSender, WithoutTheRightToRealTimeScheduling_StartsWithoutAnError)
{
    cTraceCapture capture;
    cLostCommsSenderWorker worker(0);
    bool withoutTheRight = false;
    std::thread starter([&] {
        withoutTheRight = GiveUpRealTimeRight();
        if (withoutTheRight)
            worker.InitOnThread();
    });
    starter.join();
    if (!withoutTheRight)
        GTEST_SKIP() << "this thread could not give up the right to real-time scheduling";
    EXPECT_TRUE(capture.Contains("Unable to set LostCommsSender priority"));
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty());
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eExplicitError).empty());
}
