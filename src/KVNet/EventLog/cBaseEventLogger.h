#pragma once

// The event logger without files: the list of entries, the levels and the
// thread plumbing. Reports come from any thread and are stamped there; every
// change of the list happens on the logger's own thread through queued
// signals.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "KVNet/Core/cThreadController.h"
#include "KVNet/Core/sTraceEvent.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <string>
#include <vector>

class iEventTimeSource;

class cBaseEventLogger : public cThreadWorker, public cEventLogger
{
    Q_OBJECT
public:
    cBaseEventLogger();
    ~cBaseEventLogger() override;

    // The program's logger: a file logger on the stored event-log folders.
    static cBaseEventLogger* CreateEventLogger();
    // The logger for signal connections, or null when there is none.
    static QObject* BaseEventLoggerInstance();

    void WaitForInitComplete();
    // Files every entry taken so far and returns once it is filed; from any
    // thread. This logger keeps entries in memory only: nothing to do.
    virtual void WriteOut() {}

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    void EventLoggerReportExplicitErrorEvent(const char* text) override;
    void EventLoggerReportHistory(const char* text) override;
    virtual void RequestRecentEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod);
    virtual void RequestHistoricEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod);
    bool HasErrorBeenReported() const override;
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;
    void ArchiveEventLogs(const char* eventLogArchiveFilePath) override;

    sTraceEvent AddEvent(const char* text, EventLogger::eEventLogLevel level, int value);

    // Entries said again and again by one source (an error's place in the
    // program, or the words of another entry with its numbers and quoted
    // names left out) are counted rather than kept, so that a flood from one
    // peer cannot push the history out of the log: each run's first entries
    // are kept, then its count is entered as one entry of the run's level,
    // after 2 s and then at doubling intervals up to cLongestCountInterval
    // while the run goes on, and once more when it ends.
    static constexpr int cKeptRepeats = 10;
    static constexpr int cKeptVariedRepeats = 40;
    static constexpr std::size_t cFollowedSources = 256;
    static constexpr auto cCountInterval = std::chrono::seconds(2);
    static constexpr auto cLongestCountInterval = std::chrono::seconds(1024);
    // The source an entry's text is counted under.
    static std::string EventSource(const char* text, EventLogger::eEventLogLevel level);
    // Enters the counts that are due (the logger's timer asks), or every
    // count held (before the log is closed).
    void EnterDueCounts();
    void EnterHeldCounts();

    // While set, new entries take their time from it; set before its clock is
    // used and cleared after.
    std::atomic<iEventTimeSource*> mDateTimeSource{nullptr};

Q_SIGNALS:
    void EventOccurred(sTraceEvent Event);
    void ErrorEventOccurred(sTraceEvent Event);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsArchived(bool Success);
    void LogFileRotated();
    void RecentEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                         UWORD DestinationMethod);
    void HistoricEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                           UWORD DestinationMethod);

    void AddEventSignal(sTraceEvent Event);
    void PermanentlyRemoveAllLogsSignal();
    void CopyEventLogsSignal();
    void ArchiveEventLogsSignal(QString EventLogArchiveFilePath);
    void RequestRecentEventListSignal(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);
    void RequestHistoricEventListSignal(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);

public Q_SLOTS:
    void InitOnThread() override;
    void AddEventSlot(sTraceEvent Event);
    void RequestRecentEventListSlot(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);
    void RequestHistoricEventListSlot(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);
    virtual void PermanentlyRemoveAllLogsSlot();
    virtual void CopyEventLogsSlot();
    virtual void ArchiveEventLogsSlot(QString EventLogArchiveFilePath);

protected:
    void SetInitComplete();
    // Empties the list and the dirty and error flags, and tells the clients.
    void ClearEvents();

    QList<sTraceEvent> mEvents;
    bool mDirty = false;
    int mTimerId = 0;
    int mRecentCount = 0;

private:
    void Report(const char* text, EventLogger::eEventLogLevel level);
    // Stamps the entry, queues it to the list and tells the clients.
    void Enter(const char* text, EventLogger::eEventLogLevel level);
    void EnterCounts(const std::vector<cRepeatedLineLimiter::sHeldRun>& runs);

    QMutex mRepeatsMutex;
    cRepeatedLineLimiter mRepeats{cKeptRepeats, cCountInterval, cFollowedSources, cKeptVariedRepeats,
                                  cLongestCountInterval};

    std::atomic<bool> mErrorReported{false};
    bool mInitComplete = false;
    QMutex mInitMutex;
    QWaitCondition mInitCondition;
};
