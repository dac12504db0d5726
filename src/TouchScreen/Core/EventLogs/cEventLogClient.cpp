/*
 * Turns an event log server's messages into Qt signals and collects its packed logs into a file.
 * EntrypointMessage parses entries and lists on the message pump, but hands archive chunks on as
 * copies through EventLogPartReceived to the client's own thread. There GetEventLogs opens a
 * transfer, TakeArchivePart checks and writes each chunk, and EndArchive reports the outcome.
 * mServer links the two sides: the first event or list sets it on the pump, and the archive slot
 * compares senders with it, which is why it is atomic.
 */
#include "TouchScreen/Core/EventLogs/cEventLogClient.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/EventLogServerProtocol.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "TouchScreen/Core/EventLogs/EventLogLists.h"

#include <QFile>
#include <QMetaType>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

cEventLogClient::cEventLogClient(const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, EventLogServerProtocol::cNumberOfParameters, false, false)
    , mArchiveTimer(new QTimer(this))
{
    // Queued signals store their arguments by registered meta type, and these two are emitted on
    // the pump for receivers on other threads.
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    mArchiveTimer->setSingleShot(true);
    mArchiveTimer->setInterval(cDefaultArchiveTimeoutMs);
    connect(mArchiveTimer, &QTimer::timeout, this, &cEventLogClient::ArchiveTimedOut);
    // The default connection type queues the call when the signal comes from a thread other than
    // the client's, which is what moves chunks off the pump.
    connect(this, &cEventLogClient::EventLogPartReceived, this, &cEventLogClient::EventLogPartReceivedSlot);
}

cEventLogClient::~cEventLogClient()
{
    // Deleted on the GUI thread while the message pump runs.
    cSyscallPollLocker dispatch;
    // Unregistered here, while the members still exist: the base class destructor runs only after
    // they are gone, and EntrypointMessage uses them.
    Unregister();
}

void cEventLogClient::SetArchiveTimeoutMs(int milliseconds)
{
    mArchiveTimer->setInterval(milliseconds);
}

namespace
{
namespace ELSP = EventLogServerProtocol;

enum class eEventLogLinks
{
    eAlways,
    eHistoric,
    eCopyControls,
};

// A link of the client to the server, method to the same method; one the
// client sends runs from the client to the server.
struct sEventLogLink
{
    UWORD mMethod;
    bool mFromClient;
    bool mBothWays;
    UBYTE mSync;
    eEventLogLinks mWhen;
};

// The last column decides which rows LinkToServer makes: with historic true and copyControls
// false, the four eAlways rows and the historic list, five links in all.
constexpr sEventLogLink cEventLogLinks[] = {
    {ELSP::M_RECENT_LIST, false, true, ParameterLink::cSync, eEventLogLinks::eAlways},
    {ELSP::M_NEW_EVENT, false, true, ParameterLink::cNoSync, eEventLogLinks::eAlways},
    {ELSP::M_LOGS_CLEARED, false, false, ParameterLink::cNoSync, eEventLogLinks::eAlways},
    {ELSP::M_REMOVE_LOGS, true, false, ParameterLink::cNoSync, eEventLogLinks::eAlways},
    {ELSP::M_HISTORIC_LIST, false, true, ParameterLink::cSync, eEventLogLinks::eHistoric},
    {ELSP::M_LOGS_COPIED, false, false, ParameterLink::cNoSync, eEventLogLinks::eCopyControls},
    {ELSP::M_COPY_LOGS, true, false, ParameterLink::cNoSync, eEventLogLinks::eCopyControls},
};
} // namespace

void cEventLogClient::LinkToServer(const char* server, bool historic, bool copyControls)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    for (const sEventLogLink& link : cEventLogLinks)
    {
        if ((link.mWhen == eEventLogLinks::eHistoric && !historic) ||
            (link.mWhen == eEventLogLinks::eCopyControls && !copyControls))
            continue;
        const ParameterLink::sAddress remote = AtMethod(server, link.mMethod);
        const ParameterLink::sAddress own = AtMethod(GetName(), link.mMethod);
        // The first address is the sending end: M_REMOVE_LOGS runs from the client to the server,
        // M_RECENT_LIST from the server to the client.
        links.push_back({link.mFromClient ? own : remote, link.mFromClient ? remote : own, link.mBothWays, link.mSync});
    }
    // Linked from the GUI thread while the message pump runs; a link may wake
    // the system builder, which tells its subscribers.
    cSyscallPollLocker dispatch;
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cEventLogClient::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case EventLogServerProtocol::M_NEW_EVENT:
    {
        // The text is measured with strlen below, which would run past the data if no terminator
        // were there.
        if (!message.HasStringAt(0))
        {
            KV_ERR("%s: event without a terminated text refused", GetName());
            return;
        }
        ULONG unknown = 0xFFFFFFFF;
        // Replaces only the "not yet heard" value, so the first sender stays the server. A failed
        // exchange overwrites its expected value, hence a fresh local each time.
        mServer.compare_exchange_strong(unknown, SenderKey(message));
        const char* text = message.GetDataBufferString(0);
        QList<sTraceEvent> events;
        EventLogLists::ReadEvents(text, static_cast<int>(std::strlen(text)), 1, events);
        if (events.isEmpty())
            return;
        if (!mRecentComplete)
        {
            // Keeps the newest entries: the 101st pushes out the oldest. The entry is emitted
            // below either way; this list serves only to recognise it again in the recent list.
            if (mEarlyEvents.size() >= cEarlyEventsKept)
                mEarlyEvents.removeFirst();
            mEarlyEvents.append(events.first());
        }
        emit EventOccurred(events.first());
        return;
    }
    case EventLogServerProtocol::M_RECENT_LIST:
        ListReceived(message, false);
        return;
    case EventLogServerProtocol::M_HISTORIC_LIST:
        ListReceived(message, true);
        return;
    case EventLogServerProtocol::M_LOGS_CLEARED:
        emit EventLogsCleared();
        return;
    case EventLogServerProtocol::M_LOGS_COPIED:
        emit EventLogsCopied();
        return;
    case EventLogServerProtocol::M_ARCHIVE_CHUNK:
    case EventLogServerProtocol::M_NO_ARCHIVE:
        // The slot runs later on another thread, so it gets a heap copy of its own, which it
        // deletes.
        emit EventLogPartReceived(new cKVNetMessage(message));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEventLogClient::ListReceived(const cKVNetMessage& message, bool historic)
{
    // Each list has its own flag. Once its last chunk has come, further chunks are ignored, so a
    // list sent again is not shown twice.
    bool& complete = historic ? mHistoricComplete : mRecentComplete;
    if (complete)
        return;
    cKVNetReader reader(message);
    const bool last = reader.Byte() != 0;
    const int count = reader.Word();
    if (!reader.Complete("Event list") || !message.HasStringAt(EventLogServerProtocol::cListHeaderBytes))
    {
        KV_ERR("%s: event list without a terminated text refused", GetName());
        return;
    }
    ULONG unknown = 0xFFFFFFFF;
    mServer.compare_exchange_strong(unknown, SenderKey(message));
    const char* text = message.GetDataBufferString(EventLogServerProtocol::cListHeaderBytes);
    QList<sTraceEvent> events;
    // A short list is traced but still used: the entries that could be read are passed on, and the
    // last mark counts.
    if (EventLogLists::ReadEvents(text, static_cast<int>(std::strlen(text)), count, events) < count)
        KV_ERR("%s: event list holds fewer entries than its count %d", GetName(), count);
    complete = last;
    if (historic)
    {
        emit HistoricEventsOccurred(events, last);
        return;
    }
    // The last chunk has to be matched before the early entries are cleared. The signal goes out
    // even if no entry is left, since it also carries the end of the list.
    DropEarlyEvents(events);
    if (last)
        mEarlyEvents.clear();
    emit RecentEventsOccurred(events, last);
}

void cEventLogClient::DropEarlyEvents(QList<sTraceEvent>& events)
{
    const auto same = [](const sTraceEvent& a, const sTraceEvent& b) {
        return a.mTime == b.mTime && a.mLevel == b.mLevel && a.mValue == b.mValue && std::strcmp(a.mText, b.mText) == 0;
    };
    for (auto event = events.begin(); event != events.end() && !mEarlyEvents.isEmpty();)
    {
        const auto heard = std::find_if(mEarlyEvents.begin(), mEarlyEvents.end(),
                                        [&](const sTraceEvent& early) { return same(early, *event); });
        if (heard == mEarlyEvents.end())
        {
            ++event;
            continue;
        }
        // Each early entry cancels one list entry, so genuine repeats survive: with A heard early,
        // a chunk of A, A, B becomes A, B.
        mEarlyEvents.erase(heard);
        event = events.erase(event);
    }
}

void cEventLogClient::InformEmpty(UWORD method)
{
    cKVNetMessage message(0);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    cSyscallPollLocker dispatch;
    InformOtherObjects(message);
}

void cEventLogClient::RemoveAllEvents()
{
    InformEmpty(EventLogServerProtocol::M_REMOVE_LOGS);
}

void cEventLogClient::SafeCopyEvents()
{
    InformEmpty(EventLogServerProtocol::M_COPY_LOGS);
}

void cEventLogClient::GetEventLogs(const QString& filePath)
{
    Q_ASSERT(QThread::currentThread() == thread());
    mArchiveFilePath = filePath;
    mArchiveExpected = true;
    mFirstPart = true;
    mArchiveFailed = false;
    mArchiveRemaining = 0;
    // The wait starts with the request, so a server that never answers ends the transfer through
    // ArchiveTimedOut.
    mArchiveTimer->start();
    InformEmpty(EventLogServerProtocol::M_REQUEST_ARCHIVE);
}

void cEventLogClient::EventLogPartReceivedSlot(cKVNetMessage* Message)
{
    // Takes ownership at once, so each early return below frees the copy.
    const std::unique_ptr<cKVNetMessage> message(Message);
    if (!mArchiveExpected)
    {
        KV_ERR("Received unexpected event log data");
        return;
    }
    const ULONG sender = SenderKey(*message);
    const ULONG server = mServer;
    // The sender must match mServer once that is known, and later parts must come from the sender
    // of the first. A message refused here leaves the transfer open and does not restart its
    // timer.
    if ((server != 0xFFFFFFFF && sender != server) || (!mFirstPart && sender != mArchiveSender))
    {
        KV_ERR("%s: event log data from another object than the server refused", GetName());
        return;
    }
    if (message->mMethod == EventLogServerProtocol::M_NO_ARCHIVE)
    {
        EndArchive(false);
        return;
    }
    ULONG remaining = 0;
    if (!TakeArchivePart(*message, remaining))
    {
        EndArchive(false);
        return;
    }
    if (remaining == 0)
        EndArchive(!mArchiveFailed);
    else
        mArchiveTimer->start();
}

// Each chunk states how many bytes follow it. An archive of 250 bytes sent in chunks of 100, 100
// and 50 carries 150, 50 and 0, and the second chunk fits because 50 + 100 is the 150 announced
// before.
bool cEventLogClient::TakeArchivePart(const cKVNetMessage& message, ULONG& remaining)
{
    cKVNetReader reader(message);
    remaining = reader.Long();
    if (!reader.Complete("Event log archive part"))
        return false;
    const int size = reader.Remaining();
    // A chunk that brings nothing while more is to come would keep the transfer open.
    if (size == 0 && remaining != 0)
    {
        KV_ERR("Event log archive part without data refused");
        return false;
    }
    const bool first = mFirstPart;
    if (first)
    {
        mFirstPart = false;
        mArchiveSender = SenderKey(message);
        // On the first chunk this sum is the size of the whole archive, so one that is too large
        // is refused before the file is opened. The sum is made in 64 bits so that it cannot wrap.
        if (qint64(remaining) + size > cMaxArchiveBytes)
        {
            KV_ERR("Event log archive of %lld bytes is larger than allowed", qint64(remaining) + size);
            return false;
        }
    }
    // Each chunk lowers what is still to come by exactly its own size.
    else if (qint64(remaining) + size != qint64(mArchiveRemaining))
    {
        KV_ERR("Event log archive part out of sequence: %lu bytes to come after %d, %lu before",
               static_cast<unsigned long>(remaining), size, static_cast<unsigned long>(mArchiveRemaining));
        return false;
    }
    mArchiveRemaining = remaining;
    // After a file error the remaining chunks are still counted but not written; ending at once
    // would make each of them unexpected data. The failure is reported when the count reaches 0.
    if (mArchiveFailed)
        return true;
    QFile file(mArchiveFilePath);
    // The first chunk truncates, so bytes left from an earlier transfer cannot end up in front of
    // this one.
    if (!file.open(first ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append))
    {
        if (first)
            KV_ERR("Unable to open event log temp file");
        mArchiveFailed = true;
        return true;
    }
    if (file.write(reinterpret_cast<const char*>(message.Data()) + EventLogServerProtocol::cArchiveHeaderBytes, size) !=
        size)
        mArchiveFailed = true;
    return true;
}

void cEventLogClient::ArchiveTimedOut()
{
    if (!mArchiveExpected)
        return;
    KV_ERR("%s: timed out waiting for event log data", GetName());
    EndArchive(false);
}

void cEventLogClient::EndArchive(bool success)
{
    mArchiveTimer->stop();
    // Cleared before the signal, so that a receiver may call GetEventLogs from its slot without
    // having the new request cancelled here. The file stays where it is, even after a failure, for
    // the receiver to remove.
    mArchiveExpected = false;
    emit EventLogsReceived(success);
}
