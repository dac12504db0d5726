#include "cBaseEventLogger.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/EventLog/cFileEventLogger.h"
#include "KVNet/EventLog/iEventTimeSource.h"

#include <QDir>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

namespace
{
std::atomic<cBaseEventLogger*> gBaseEventLogger{nullptr};
}

cBaseEventLogger::cBaseEventLogger()
{
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<UWORD>("UWORD");

    cBaseEventLogger* none = nullptr;
    gBaseEventLogger.compare_exchange_strong(none, this);

    connect(this, &cBaseEventLogger::AddEventSignal, this, &cBaseEventLogger::AddEventSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::PermanentlyRemoveAllLogsSignal, this,
            &cBaseEventLogger::PermanentlyRemoveAllLogsSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::CopyEventLogsSignal, this, &cBaseEventLogger::CopyEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::ArchiveEventLogsSignal, this, &cBaseEventLogger::ArchiveEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestRecentEventListSignal, this, &cBaseEventLogger::RequestRecentEventListSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestHistoricEventListSignal, this,
            &cBaseEventLogger::RequestHistoricEventListSlot, Qt::QueuedConnection);
}

cBaseEventLogger::~cBaseEventLogger()
{
    cBaseEventLogger* self = this;
    gBaseEventLogger.compare_exchange_strong(self, nullptr);
    // Later traces only print.
    if (cEventLogger::InstanceQuiet() == this)
        cEventLogger::SetInstance(nullptr);
}

cBaseEventLogger* cBaseEventLogger::CreateEventLogger()
{
    return new cFileEventLogger(QDir(cFileLocations::EventLogDirectory()), cFileLocations::EventLogFileName(),
                                QDir(cFileLocations::EventExportDirectory()));
}

QObject* cBaseEventLogger::BaseEventLoggerInstance()
{
    return gBaseEventLogger.load();
}

void cBaseEventLogger::InitOnThread()
{
    SetInitComplete();
}

void cBaseEventLogger::SetInitComplete()
{
    QMutexLocker lock(&mInitMutex);
    mInitComplete = true;
    mInitCondition.wakeAll();
}

void cBaseEventLogger::WaitForInitComplete()
{
    QMutexLocker lock(&mInitMutex);
    while (!mInitComplete)
        mInitCondition.wait(&mInitMutex);
}

sTraceEvent cBaseEventLogger::AddEvent(const char* text, EventLogger::eEventLogLevel level, int value)
{
    sTraceEvent event;
    iEventTimeSource* source = mDateTimeSource.load();
    event.mTime = source ? source->GetDateTime() : QDateTime::currentDateTime();
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;
    Q_EMIT AddEventSignal(event);
    return event;
}

std::string cBaseEventLogger::EventSource(const char* text, EventLogger::eEventLogLevel level)
{
    std::string source(1, char('0' + int(level)));
    // An error's whole line ends with its place: "\t(file:line)".
    const char* place = std::strrchr(text, '\t');
    const std::size_t length = std::strlen(text);
    if (place && place[1] == '(' && length > 0 && text[length - 1] == ')')
        return source + place;
    // Otherwise the words: numbers and quoted names masked, and only the
    // start, where a message's own words stand before what it names.
    constexpr std::size_t cWordsKept = 48;
    const std::string shape = cRepeatedLineLimiter::NumbersMasked(text);
    bool quoted = false;
    for (char c : shape)
    {
        if (source.size() > cWordsKept)
            break;
        if (c == '"')
        {
            quoted = !quoted;
            source += quoted ? "\"*" : "\"";
        }
        else if (!quoted)
        {
            source += c;
        }
    }
    return source;
}

void cBaseEventLogger::Report(const char* text, EventLogger::eEventLogLevel level)
{
    if (level == EventLogger::eError || level == EventLogger::eExplicitError)
        mErrorReported = true;
    std::vector<cRepeatedLineLimiter::sHeldRun> due;
    bool enter = true;
    {
        QMutexLocker lock(&mRepeatsMutex);
        enter = mRepeats.Offer(
            EventSource(text, level), int(level), text, cRepeatedLineLimiter::tClock::now(),
            [&due](const cRepeatedLineLimiter::sHeldRun& run) { due.push_back(run); },
            cRepeatedLineLimiter::eMatch::eSamePlace);
    }
    EnterCounts(due);
    if (enter)
        Enter(text, level);
}

void cBaseEventLogger::Enter(const char* text, EventLogger::eEventLogLevel level)
{
    AddEvent(text, level, -1);
}

void cBaseEventLogger::EnterCounts(const std::vector<cRepeatedLineLimiter::sHeldRun>& runs)
{
    for (const cRepeatedLineLimiter::sHeldRun& run : runs)
        Enter(cRepeatedLineLimiter::RepeatedText(run).c_str(), EventLogger::eEventLogLevel(run.mKind));
}

void cBaseEventLogger::EnterDueCounts()
{
    std::vector<cRepeatedLineLimiter::sHeldRun> due;
    {
        QMutexLocker lock(&mRepeatsMutex);
        mRepeats.TellDue(cRepeatedLineLimiter::tClock::now(),
                         [&due](const cRepeatedLineLimiter::sHeldRun& run) { due.push_back(run); });
    }
    EnterCounts(due);
}

void cBaseEventLogger::EnterHeldCounts()
{
    std::vector<cRepeatedLineLimiter::sHeldRun> held;
    {
        QMutexLocker lock(&mRepeatsMutex);
        mRepeats.Flush([&held](const cRepeatedLineLimiter::sHeldRun& run) { held.push_back(run); });
    }
    EnterCounts(held);
}

void cBaseEventLogger::EventLoggerReportHistory(const char* text)
{
    Report(text, EventLogger::eHistory);
}

void cBaseEventLogger::EventLoggerReportNotification(const char* text)
{
    Report(text, EventLogger::eNotification);
}

void cBaseEventLogger::EventLoggerReportErrorEvent(const char* text)
{
    Report(text, EventLogger::eError);
}

void cBaseEventLogger::EventLoggerReportEvent(const char* text)
{
    Report(text, EventLogger::eEvent);
}

void cBaseEventLogger::EventLoggerReportExplicitErrorEvent(const char* text)
{
    Report(text, EventLogger::eExplicitError);
}

bool cBaseEventLogger::HasErrorBeenReported() const
{
    return mErrorReported;
}

void cBaseEventLogger::RequestRecentEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod)
{
    Q_EMIT RequestRecentEventListSignal(connectionId, destinationHandle, destinationMethod);
}

void cBaseEventLogger::RequestHistoricEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod)
{
    Q_EMIT RequestHistoricEventListSignal(connectionId, destinationHandle, destinationMethod);
}

void cBaseEventLogger::PermanentlyRemoveAllLogs()
{
    Q_EMIT PermanentlyRemoveAllLogsSignal();
}

void cBaseEventLogger::CopyEventLogs()
{
    Q_EMIT CopyEventLogsSignal();
}

void cBaseEventLogger::ArchiveEventLogs(const char* eventLogArchiveFilePath)
{
    Q_EMIT ArchiveEventLogsSignal(QString::fromUtf8(eventLogArchiveFilePath ? eventLogArchiveFilePath : ""));
}

void cBaseEventLogger::AddEventSlot(sTraceEvent Event)
{
    Q_ASSERT(QThread::currentThread() == thread());
    mEvents.append(Event);
    ++mRecentCount;
    mDirty = true;
    // Told from here, once the entry is in the list: a list taken later holds
    // it, and its news reaches the server before that list does.
    if (Event.mLevel == EventLogger::eError || Event.mLevel == EventLogger::eExplicitError)
        Q_EMIT ErrorEventOccurred(Event);
    else
        Q_EMIT EventOccurred(Event);
}

void cBaseEventLogger::RequestRecentEventListSlot(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod)
{
    const int recent = qMin(mRecentCount, mEvents.size());
    Q_EMIT RecentEventList(mEvents.mid(mEvents.size() - recent), ConnectionId, DestinationHandle, DestinationMethod);
}

void cBaseEventLogger::RequestHistoricEventListSlot(UWORD ConnectionId, UWORD DestinationHandle,
                                                    UWORD DestinationMethod)
{
    const int recent = qMin(mRecentCount, mEvents.size());
    Q_EMIT HistoricEventList(mEvents.mid(0, mEvents.size() - recent), ConnectionId, DestinationHandle,
                             DestinationMethod);
}

void cBaseEventLogger::ClearEvents()
{
    mEvents.clear();
    mRecentCount = 0;
    mDirty = false;
    mErrorReported = false;
    Q_EMIT EventLogsCleared();
}

void cBaseEventLogger::PermanentlyRemoveAllLogsSlot()
{
    ClearEvents();
}

void cBaseEventLogger::CopyEventLogsSlot() {}

void cBaseEventLogger::ArchiveEventLogsSlot(QString)
{
    Q_EMIT EventLogsArchived(false);
}
