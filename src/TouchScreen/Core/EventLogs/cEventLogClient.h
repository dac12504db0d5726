#pragma once

// A client of one event log server (or of the surface's echo of a touch
// screen's server): receives new entries and the recent and historic lists,
// asks the server to clear or copy its logs, and receives the server's packed
// logs in chunks into a file.
//
// Threads: EntrypointMessage runs on the message pump and only reads the
// message and emits signals; the archive chunks are copied and written on the
// thread the client lives on (the GUI thread), which also makes the requests
// under the dispatch lock.
//
// An archive is taken only while one is expected, from the server that
// answers the request, at most cMaxArchiveBytes, with a count of bytes still
// to come that each chunk lowers by exactly its own size; anything else is
// traced and ends the transfer as failed. A transfer that stalls ends as
// failed after the archive time-out.
//
// The recent list and the new entries are linked side by side, so an entry
// the server logs while the links are made can come both ways: in the
// recent list and as a new entry. It is passed on once: an entry heard as
// new before the recent list is complete is left out of that list.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/sTraceEvent.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class QTimer;

class cEventLogClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr qint64 cMaxArchiveBytes = 64LL * 1024 * 1024;
    static constexpr int cDefaultArchiveTimeoutMs = 30000;
    // The most new entries kept to be matched against a recent list still to
    // come (a server with no recent entries sends no list at all).
    static constexpr int cEarlyEventsKept = 100;

    explicit cEventLogClient(const char* name, QObject* parent = nullptr);
    ~cEventLogClient() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Queue the links with the server named in full: the recent list (synced),
    // new entries, the cleared report and the clear request; with historic
    // the historic list (synced); with copy controls the copied report and
    // the copy request.
    void LinkToServer(const char* server, bool historic, bool copyControls);

    // Requests, informed under the dispatch lock.
    void RemoveAllEvents();
    void SafeCopyEvents();
    // Asks for the packed logs, written to filePath; ends with EventLogsReceived.
    void GetEventLogs(const QString& filePath);

    // The longest a transfer may wait for its next chunk.
    void SetArchiveTimeoutMs(int milliseconds);
    bool IsArchiveExpected() const { return mArchiveExpected; }

signals:
    void EventOccurred(sTraceEvent Event);
    void RecentEventsOccurred(QList<sTraceEvent> Events, bool Complete);
    void HistoricEventsOccurred(QList<sTraceEvent> Events, bool Complete);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsReceived(bool Success);
    // A copy of a received chunk (or of the no-archive answer); the receiver owns it.
    void EventLogPartReceived(cKVNetMessage* Message);

private slots:
    void EventLogPartReceivedSlot(cKVNetMessage* Message);
    void ArchiveTimedOut();

private:
    // A list chunk: false (traced) when it is malformed.
    void ListReceived(const cKVNetMessage& message, bool historic);
    void InformEmpty(UWORD method);
    // Writes one chunk; false when the transfer is to end as failed.
    bool TakeArchivePart(const cKVNetMessage& message, ULONG& remaining);
    void EndArchive(bool success);
    static ULONG SenderKey(const cKVNetMessage& message)
    {
        return (ULONG(message.mConnectionId) << 16) | message.mSource;
    }

    // Leaves out of a recent list chunk the entries already passed on as new.
    void DropEarlyEvents(QList<sTraceEvent>& events);

    // Message pump only.
    bool mHistoricComplete = false;
    bool mRecentComplete = false;
    // The new entries passed on before the recent list was complete.
    QList<sTraceEvent> mEarlyEvents;
    // The server, as the sender of its recent list (0xFFFFFFFF: not yet heard).
    std::atomic<ULONG> mServer{0xFFFFFFFF};

    // GUI thread only.
    QString mArchiveFilePath;
    bool mArchiveFailed = false;
    bool mArchiveExpected = false;
    bool mFirstPart = true;
    ULONG mArchiveSender = 0;
    ULONG mArchiveRemaining = 0;
    QTimer* mArchiveTimer;
};
