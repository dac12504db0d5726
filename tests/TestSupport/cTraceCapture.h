#pragma once

// Captures what the trace functions print and what they report to the
// event logger, for the lifetime of the object.

#include "KVNet/Core/cEventLogger.h"

#include <QMutex>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

class cRecordingLogger : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    void EventLoggerReportExplicitErrorEvent(const char* text) override;
    void EventLoggerReportHistory(const char* text) override;
    bool HasErrorBeenReported() const override;
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;
    void ArchiveEventLogs(const char*) override;

    std::vector<std::pair<int, std::string>> Reports() const;

private:
    void Record(int level, const char* text);
    mutable QMutex mMutex;
    std::vector<std::pair<int, std::string>> mReports;
};

class cTraceCapture
{
public:
    explicit cTraceCapture(bool withLogger = true);
    // Takes in what is printed only: the event logger is left as it is, also
    // when the case replaces it meanwhile (a case that checks what its own
    // logger writes).
    struct sPrintedOnly
    {
    };
    explicit cTraceCapture(sPrintedOnly);
    ~cTraceCapture();
    cTraceCapture(const cTraceCapture&) = delete;
    cTraceCapture& operator=(const cTraceCapture&) = delete;

    // Everything printed so far.
    std::string Printed() const;
    // How many printed lines contain the text.
    int CountPrinted(const std::string& text) const;
    bool Contains(const std::string& text) const;
    // Whether the event logger was given a report containing the text, at the
    // level when one is named.
    bool Logged(const std::string& text, int level = cAnyLevel) const;
    static constexpr int cAnyLevel = -1;
    // The texts reported to the event logger at the level, in order.
    std::vector<std::string> LoggedAt(int level) const;
    const cRecordingLogger& Logger() const { return mLogger; }

private:
    std::FILE* mFile;
    std::FILE* mPrevious;
    cRecordingLogger mLogger;
    cEventLogger* mPreviousLogger;
    // Whether it put its own logger (or none) in place for its lifetime.
    bool mSetsLogger = true;
};
