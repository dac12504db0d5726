#pragma once

// The event logger's network face: passes each new event to its subscribers,
// answers requests for the recent and historic lists in chunks, removes or
// copies the logs on request and sends the packed logs in chunks to the unit
// that asked.
//
// Threads: EntrypointMessage, ActionTick and UpdateNewObject run on the
// message-pump thread under the dispatch lock; the slots run on the thread
// that created the server (the main thread), which takes the dispatch lock to
// inform subscribers.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/sTraceEvent.h"
#include "KVNet/Protocol/EventLogServerProtocol.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

class cBaseEventLogger;

class cEventLogServer : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD cNumberOfParameters = EventLogServerProtocol::cNumberOfParameters;
    enum eMethod : UWORD
    {
        eNewEventMethod = EventLogServerProtocol::M_NEW_EVENT,
        eRecentListMethod = EventLogServerProtocol::M_RECENT_LIST,
        eHistoricListMethod = EventLogServerProtocol::M_HISTORIC_LIST,
        eLogsClearedMethod = EventLogServerProtocol::M_LOGS_CLEARED,
        eRequestListsMethod = EventLogServerProtocol::M_REQUEST_LISTS,
        eRemoveLogsMethod = EventLogServerProtocol::M_REMOVE_LOGS,
        eCopyLogsMethod = EventLogServerProtocol::M_COPY_LOGS,
        eLogsCopiedMethod = EventLogServerProtocol::M_LOGS_COPIED,
        eRequestArchiveMethod = EventLogServerProtocol::M_REQUEST_ARCHIVE,
        eArchiveChunkMethod = EventLogServerProtocol::M_ARCHIVE_CHUNK,
        eNoArchiveMethod = EventLogServerProtocol::M_NO_ARCHIVE,
    };
    // The most text one list chunk carries, and the archive bytes per chunk.
    static constexpr int cListChunkTextBytes = EventLogServerProtocol::cListChunkTextBytes;
    static constexpr int cArchiveChunkBytes = EventLogServerProtocol::cArchiveChunkBytes;

    explicit cEventLogServer(const char* name);
    ~cEventLogServer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the links of a client's parameters with this server.
    void LinkToClient(const char* clientName);

    void GetEventLogsReplyInfo(UWORD* connectionId, UWORD* handle);
    void SetEventLogsReplyInfo(UWORD connectionId, UWORD handle);

Q_SIGNALS:
    void Ticked();

public Q_SLOTS:
    void ProcessEventQueue();
    void NewEvents(sTraceEvent NewEvent);
    void LogsCleared();
    void LogsCopied();
    void LogsArchived(bool Success);
    void SendEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                       UWORD DestinationMethod);

private:
    void SendEvent(const sTraceEvent& event);
    void InformEmpty(UWORD method);
    void SendEventHistory(UWORD connectionId, UWORD handle, UWORD destinationMethod);
    void SendEventMessage(UWORD connectionId, UWORD handle, UWORD method, bool last, int count, const QByteArray& text);
    void CleanUpGetEventLogsTempFile();

    cBaseEventLogger* mLogger = nullptr;
    QList<sTraceEvent> mEventQueue;
    std::atomic<bool> mPending{false};
    QMutex mReplyMutex;
    UWORD mReplyConnectionId = KVNet::cNoConnection;
    UWORD mReplyHandle = KVNet::cNoHandle;
};
