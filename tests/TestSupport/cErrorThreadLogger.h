#pragma once

// An event logger that notes the thread the last error was reported on: for
// the tests of work that must leave the thread that asks for it (a file's
// store off the message pump), whose failure is the one thing it reports.

#include "KVNet/Core/cEventLogger.h"

#include <mutex>
#include <thread>

class cErrorThreadLogger : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char*) override {}
    void EventLoggerReportNotification(const char*) override {}
    void EventLoggerReportErrorEvent(const char*) override { Note(); }
    void EventLoggerReportExplicitErrorEvent(const char*) override { Note(); }
    void EventLoggerReportHistory(const char*) override {}
    bool HasErrorBeenReported() const override { return false; }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}

    bool Reported() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReported;
    }
    std::thread::id Thread() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mThread;
    }

private:
    void Note()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReported = true;
        mThread = std::this_thread::get_id();
    }
    mutable std::mutex mMutex;
    bool mReported = false;
    std::thread::id mThread;
};
