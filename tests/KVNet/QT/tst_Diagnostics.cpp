#include "KVNet/QT/cDiagnosticsWatcher.h"
#include "KVNet/QT/cHeavyProfile.h"
#include "KVNet/QT/cHeavyProfileEntry.h"
#include "KVNet/QT/cTestDottedIPAddress.h"
#include "TestSupport/Network/cClosedPort.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/cTraceCapture.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

TEST(Diagnostics, TimeTexts)
{
    struct sCase
    {
        long mMs;
        const char* mText;
    };
    const sCase cases[] = {
        {86400000L + 3600000L + 60000L + 1000L + 1L, "1days 1hours 1min 1sec 1ms"},
        {999L, "999ms"},
        {0L, "0ms"},
        {604800000L + 1000L, "1weeks 1sec 0ms"},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(QString::fromLatin1(c.mText), cDiagnosticsWatcher::ConvertLongTimeToString(c.mMs)) << c.mMs;
        EXPECT_EQ(QString::fromLatin1(c.mText), cHeavyProfile::ConvertLongTimeToString(c.mMs)) << c.mMs;
    }
    EXPECT_EQ(QStringLiteral("1us 1ns"), cHeavyProfile::ConvertNanoSecondTimeToString(1001));
    EXPECT_EQ(QStringLiteral("2min 1ms 0ns"), cHeavyProfile::ConvertNanoSecondTimeToString(120001000000LL));
    EXPECT_EQ(QStringLiteral("01:02:03-004"), cDiagnosticsWatcher::CreateTimeString(QTime(1, 2, 3, 4)));
    EXPECT_FALSE(cDiagnosticsWatcher::IsSlowPing(249));
    EXPECT_TRUE(cDiagnosticsWatcher::IsSlowPing(250));
    EXPECT_EQ(QStringLiteral("\r\nLinkPerformance:-  Requested: 0   Made: 0   Queued: 0"),
              cDiagnosticsWatcher::GetLinkPerformance());
}

TEST(Diagnostics, WatcherPingIsCaughtOnTheEventThreadAndTheWatcherEndsPromptly)
{
    // A watcher sends its first ping as it starts and then waits out its
    // period: one that slept the period out before it looked at its stop
    // could not end before the period had passed since it was made, however
    // fast the machine. One that ends when told is gone before that on any
    // machine that gives it a moment in twenty seconds.
    QElapsedTimer sinceMade;
    sinceMade.start();
    {
        cDiagnosticsWatcher watcher(false);
        EXPECT_EQ(QStringLiteral("MessPoolUsageWatcherThread"), watcher.objectName());
        // The ping is caught on this thread's events: until they are
        // processed it stays outstanding, then it is caught.
        QElapsedTimer bound;
        bound.start();
        while (!watcher.GetEventThreadHealth().startsWith(QLatin1String("Active EventThread ping has taken: ")))
        {
            ASSERT_LT(bound.elapsed(), 60000) << "no ping sent";
            QThread::msleep(1);
        }
        EXPECT_TRUE(cFakeUnit::WaitFor([&] {
            return watcher.GetEventThreadHealth().startsWith(QLatin1String("Last EventThread ping took: "));
        })) << "the ping was not caught";
    }
    EXPECT_LT(sinceMade.elapsed(), cDiagnosticsWatcher::cPingPeriodMs) << "the watcher slept its period out";
}

TEST(Diagnostics, ReachabilityTestOfAUnitThatAnswers)
{
    cFakeUnit unit;
    const quint16 port = unit.Listen();
    cTestDottedIPAddress test("127.0.0.1", nullptr, port);
    ASSERT_TRUE(cFakeUnit::WaitFor([&] { return test.IsDone(); }));
    EXPECT_TRUE(test.IsReachable());
    EXPECT_TRUE(cFakeUnit::WaitFor([&] { return unit.ByesReceived() == 1; }));
}

TEST(Diagnostics, ReachabilityTestWhereNothingListensEndsByTheAbort)
{
    const cClosedPort closed;
    ASSERT_NE(0, closed.Port());
    cTestDottedIPAddress test("127.0.0.1", nullptr, closed.Port());
    cFakeUnit::WaitFor([] { return false; }, 100);
    EXPECT_FALSE(test.IsDone()); // a refused connection does not end it
    test.AbortTcpPing();         // the 4000 ms abort, driven directly
    EXPECT_TRUE(test.IsDone());
    EXPECT_FALSE(test.IsReachable());
}

TEST(Diagnostics, ProfileEntryCountsCallsNestingAndTimes)
{
    cHeavyProfileEntry entry;
    EXPECT_TRUE(entry.Start());
    entry.End(QDateTime::currentMSecsSinceEpoch() + 5);
    EXPECT_EQ(1, entry.Calls());
    EXPECT_GE(entry.Minimum(), 5);
    EXPECT_EQ(entry.Minimum(), entry.Maximum());

    cTraceCapture capture;
    entry.End(0);
    EXPECT_TRUE(capture.Contains("End called before start"));

    EXPECT_TRUE(entry.Start());
    bool otherResult = true;
    QThread* other = QThread::create([&] { otherResult = entry.Start(); });
    other->start();
    other->wait();
    delete other;
    EXPECT_FALSE(otherResult);
    EXPECT_EQ(3, entry.Calls());
    EXPECT_EQ(1, entry.NestedCalls());
}
