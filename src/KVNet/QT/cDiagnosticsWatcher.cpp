/*
 * Measures how long the event loop of the constructing thread takes to answer a queued signal. The
 * watcher thread fires the thrower, the catcher's slot runs in that event loop and stamps the
 * answer, and the watcher looks at the stamp in a later round before it sends another ping. Sent
 * time, caught time and the two flags are shared under one mutex, and at most one ping is
 * outstanding.
 */
#include "KVNet/QT/cDiagnosticsWatcher.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/QT/cEventCatcher.h"
#include "KVNet/QT/cEventThrower.h"

#include <QDate>

#include <cstdio>

void cEventCatcher::CatchPing()
{
    mWatcher->CatchPing();
}

// mPingCaught starts equal to mPingSent, so health asked for before the first ping reads 0ms. The
// catcher is made here so that it lives on the constructing thread, and before start() because
// run() connects to it.
cDiagnosticsWatcher::cDiagnosticsWatcher(bool logToFile)
    : mLogToFile(logToFile)
    , mPingSent(QTime::currentTime())
    , mPingCaught(mPingSent)
{
    setObjectName(QStringLiteral("MessPoolUsageWatcherThread"));
    mCatcher = new cEventCatcher(this);
    StartLoggingMessageUsage();
    start();
}

cDiagnosticsWatcher::~cDiagnosticsWatcher()
{
    mRunning = false;
    while (!mFinished)
        wait(100);
    wait();
    // Both are deleted only after the thread has ended, since run() emits through the thrower
    // until then.
    delete mThrower;
    delete mCatcher;
}

void cDiagnosticsWatcher::run()
{
    mThrower = new cEventThrower;
    connect(mThrower, &cEventThrower::EventPing, mCatcher, &cEventCatcher::CatchPing, Qt::QueuedConnection);
    while (mRunning)
    {
        LogEventThreadPing();
        // Slept in short steps, so that the watcher ends promptly when asked.
        for (int slept = 0; slept < cPingPeriodMs && mRunning; slept += 100)
            msleep(100);
    }
    mFinished = true;
}

void cDiagnosticsWatcher::CatchPing()
{
    QMutexLocker lock(&mMutex);
    mPingCaught = QTime::currentTime();
    mPingCaughtFlag = true;
}

void cDiagnosticsWatcher::EventThreadPing()
{
    {
        QMutexLocker lock(&mMutex);
        // An unanswered ping blocks new ones and keeps its sent time, so a long stall is measured
        // from its start.
        if (mPingOutstanding)
            return;
        mPingSent = QTime::currentTime();
        mPingOutstanding = true;
    }
    if (mThrower)
        mThrower->FireEventPing();
}

void cDiagnosticsWatcher::LogEventThreadPing()
{
    QString slow;
    {
        QMutexLocker lock(&mMutex);
        if (mPingCaughtFlag)
        {
            mPingCaughtFlag = false;
            mPingOutstanding = false;
            const int took = mPingSent.msecsTo(mPingCaught);
            if (IsSlowPing(took))
                slow = QStringLiteral("EventThread ping took: %1  ping called at %2")
                           .arg(ConvertLongTimeToString(took), CreateTimeString(mPingSent));
        }
    }
    // Printed after the lock is released, so that slow output does not hold up CatchPing() on the
    // event loop.
    if (!slow.isEmpty())
        LogEvent(slow);
    // Must stay outside the block above: EventThreadPing() locks the same non-recursive mutex.
    EventThreadPing();
}

void cDiagnosticsWatcher::LogEvent(const QString& text)
{
    const QString line = QStringLiteral("%1  --  %2").arg(CreateCurrentTimeString(), text);
    if (!mLogToFile)
    {
        std::printf("*&* LogEvent:  %s\n", qPrintable(line));
        std::fflush(stdout);
    }
}

QString cDiagnosticsWatcher::GetEventThreadHealth()
{
    QMutexLocker lock(&mMutex);
    // A caught ping that the watcher has not yet processed already counts as the last one.
    if (!mPingOutstanding || mPingCaughtFlag)
        return QStringLiteral("Last EventThread ping took: %1  ping called at %2")
            .arg(ConvertLongTimeToString(mPingSent.msecsTo(mPingCaught)), CreateTimeString(mPingSent));
    return QStringLiteral("Active EventThread ping has taken: %1  ping called at %2")
        .arg(ConvertLongTimeToString(mPingSent.msecsTo(QTime::currentTime())), CreateTimeString(mPingSent));
}

QString cDiagnosticsWatcher::GetLinkPerformance()
{
    const unsigned long requested = gSystemBuilder ? gSystemBuilder->GetRequestedCount() : 0;
    const unsigned long made = gSystemBuilder ? gSystemBuilder->GetMadeCount() : 0;
    const unsigned long queued = gSystemBuilder ? gSystemBuilder->GetQueuedCount() : 0;
    return QStringLiteral("\r\nLinkPerformance:-  Requested: %1   Made: %2   Queued: %3")
        .arg(requested)
        .arg(made)
        .arg(queued);
}

QString cDiagnosticsWatcher::CreateTimeString(const QTime& time)
{
    return QStringLiteral("%1:%2:%3-%4")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.msec(), 3, 10, QLatin1Char('0'));
}

QString cDiagnosticsWatcher::CreateCurrentTimeString()
{
    return CreateTimeString(QTime::currentTime());
}

// Takes out the largest units first and leaves out those that are zero: 3661005 gives 1 hour with
// 61005 left, then 1 minute, 1 second and 5, so "1hours 1min 1sec 5ms". The ms part is always
// written, so 0 gives "0ms".
QString cDiagnosticsWatcher::ConvertLongTimeToString(long ms)
{
    struct sUnit
    {
        long mMs;
        const char* mFormat;
    };
    static constexpr sUnit cUnits[] = {
        {604800000L, "%1weeks "}, {86400000L, "%1days "}, {3600000L, "%1hours "}, {60000L, "%1min "}, {1000L, "%1sec "},
    };
    QString text;
    long rest = ms;
    for (const sUnit& unit : cUnits)
    {
        if (rest >= unit.mMs)
        {
            text += QString::fromLatin1(unit.mFormat).arg(rest / unit.mMs);
            rest %= unit.mMs;
        }
    }
    return text + QStringLiteral("%1ms").arg(rest);
}

void cDiagnosticsWatcher::StartLoggingMessageUsage()
{
    if (!mLogToFile)
        return;
    const QString stamp = QStringLiteral("%1:%2").arg(QDate::currentDate().toString(), CreateCurrentTimeString());
    mLogFileName = QStringLiteral("MessPoolLog:%1.txt").arg(stamp);
}
