#pragma once

// The interface of the process-wide event logger that the trace functions
// report to. The logger itself lives on a thread of its own.

namespace EventLogger
{
enum eEventLogLevel
{
    eHistory = 0,
    eNotification = 1,
    eError = 2,
    eEvent = 3,
    eExplicitError = 4,
};
}

class cEventLogger
{
public:
    virtual void EventLoggerReportEvent(const char* text) = 0;
    virtual void EventLoggerReportNotification(const char* text) = 0;
    virtual void EventLoggerReportErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportExplicitErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportHistory(const char* text) = 0;
    virtual bool HasErrorBeenReported() const = 0;
    virtual void PermanentlyRemoveAllLogs() = 0;
    virtual void CopyEventLogs() = 0;
    virtual void ArchiveEventLogs(const char* eventLogArchiveFilePath) = 0;
    virtual ~cEventLogger() = default;

    // The one logger, or null before it exists.
    static cEventLogger* Instance();
    // Set by the logger's controller when it creates the logger, cleared when it goes.
    // Returns once no report (from another thread) to the logger it replaces is in
    // flight, so that the replaced logger may go at once.
    static void SetInstance(cEventLogger* logger);
    // Without the "has not been created yet" note.
    static cEventLogger* InstanceQuiet();
    // For the trace functions: the logger, or null, held for a report until
    // EndReport() (called only when a logger was returned).
    static cEventLogger* BeginReport();
    static void EndReport();
    // Reports the text at that level to the logger, when there is one, held
    // against the logger's replacement while it reports.
    static void Report(EventLogger::eEventLogLevel level, const char* text);
};
