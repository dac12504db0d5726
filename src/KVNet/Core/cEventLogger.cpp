#include "cEventLogger.h"

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

#include <atomic>

namespace
{
std::atomic<cEventLogger*> gEventLogger{nullptr};

// Reports in flight, so that replacing the logger can wait for them.
struct sEventLoggerReports
{
    QMutex mMutex;
    QWaitCondition mEnded;
    int mInFlight = 0; // guarded by mMutex
};

sEventLoggerReports& EventLoggerReports()
{
    static sEventLoggerReports reports;
    return reports;
}

// Reports this thread has in flight: a logger that replaces the logger while
// reporting waits only for the others.
thread_local int tEventLoggerReportsOnThisThread = 0;
}

cEventLogger* cEventLogger::Instance()
{
    cEventLogger* logger = gEventLogger.load(std::memory_order_acquire);
    if (!logger)
        qDebug("Event Logger has not been created yet!");
    return logger;
}

cEventLogger* cEventLogger::InstanceQuiet()
{
    return gEventLogger.load(std::memory_order_acquire);
}

void cEventLogger::SetInstance(cEventLogger* logger)
{
    sEventLoggerReports& reports = EventLoggerReports();
    QMutexLocker lock(&reports.mMutex);
    gEventLogger.store(logger, std::memory_order_release);
    // Reports begun from now on take the new logger; wait for those that took the old one.
    while (reports.mInFlight > tEventLoggerReportsOnThisThread)
        reports.mEnded.wait(&reports.mMutex);
}

cEventLogger* cEventLogger::BeginReport()
{
    sEventLoggerReports& reports = EventLoggerReports();
    QMutexLocker lock(&reports.mMutex);
    cEventLogger* logger = gEventLogger.load(std::memory_order_acquire);
    if (logger)
    {
        ++reports.mInFlight;
        ++tEventLoggerReportsOnThisThread;
    }
    return logger;
}

void cEventLogger::EndReport()
{
    sEventLoggerReports& reports = EventLoggerReports();
    QMutexLocker lock(&reports.mMutex);
    --reports.mInFlight;
    --tEventLoggerReportsOnThisThread;
    reports.mEnded.wakeAll();
}

void cEventLogger::Report(EventLogger::eEventLogLevel level, const char* text)
{
    cEventLogger* logger = BeginReport();
    if (!logger)
        return;
    switch (level)
    {
    case EventLogger::eHistory:
        logger->EventLoggerReportHistory(text);
        break;
    case EventLogger::eNotification:
        logger->EventLoggerReportNotification(text);
        break;
    case EventLogger::eError:
        logger->EventLoggerReportErrorEvent(text);
        break;
    case EventLogger::eEvent:
        logger->EventLoggerReportEvent(text);
        break;
    case EventLogger::eExplicitError:
        logger->EventLoggerReportExplicitErrorEvent(text);
        break;
    }
    EndReport();
}
