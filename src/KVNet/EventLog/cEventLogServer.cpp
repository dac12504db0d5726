#include "cEventLogServer.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/EventLog/cBaseEventLogger.h"

#include <QFile>
#include <QMutexLocker>
#include <QTextStream>
#include <QThread>

#include <cstring>

namespace
{
// An entry's text line, newline included, as UTF-8.
QByteArray EventLogServerLine(const sTraceEvent& event)
{
    QString line;
    QTextStream stream(&line);
    stream << event;
    stream.flush();
    return line.toUtf8();
}
}

cEventLogServer::cEventLogServer(const char* name)
    : cNetObject(name, cNumberOfParameters, true, false)
{
    mLogger = qobject_cast<cBaseEventLogger*>(cBaseEventLogger::BaseEventLoggerInstance());
    if (!mLogger)
    {
        KV_ERR("Event log server %s has no event logger", name);
    }
    else
    {
        connect(mLogger, &cBaseEventLogger::EventOccurred, this, &cEventLogServer::NewEvents, Qt::QueuedConnection);
        connect(mLogger, &cBaseEventLogger::ErrorEventOccurred, this, &cEventLogServer::NewEvents,
                Qt::QueuedConnection);
        connect(mLogger, &cBaseEventLogger::EventLogsCleared, this, &cEventLogServer::LogsCleared,
                Qt::QueuedConnection);
        connect(mLogger, &cBaseEventLogger::EventLogsCopied, this, &cEventLogServer::LogsCopied);
        connect(mLogger, &cBaseEventLogger::EventLogsArchived, this, &cEventLogServer::LogsArchived);
        // Every list answer carries its own destination, so one lasting
        // connection per list serves overlapping requests from any client
        // exactly once.
        connect(mLogger, &cBaseEventLogger::RecentEventList, this, &cEventLogServer::SendEventList,
                Qt::QueuedConnection);
        connect(mLogger, &cBaseEventLogger::HistoricEventList, this, &cEventLogServer::SendEventList,
                Qt::QueuedConnection);
    }
    connect(this, &cEventLogServer::Ticked, this, &cEventLogServer::ProcessEventQueue, Qt::QueuedConnection);
}

cEventLogServer::~cEventLogServer()
{
    Unregister();
}

void cEventLogServer::LinkToClient(const char* clientName)
{
    struct sLink
    {
        UWORD mMethod;
        bool mToClient;
        bool mBidirectional;
        UBYTE mSync;
    };
    static constexpr sLink cLinks[] = {
        {eHistoricListMethod, true, false, 1}, {eRecentListMethod, true, false, 0},  {eNewEventMethod, true, false, 0},
        {eRequestListsMethod, true, true, 0},  {eLogsClearedMethod, true, false, 0}, {eRemoveLogsMethod, true, true, 0},
        {eLogsCopiedMethod, true, false, 0},   {eCopyLogsMethod, false, false, 0},
    };
    for (const sLink& link : cLinks)
    {
        const char* source = link.mToClient ? GetName() : clientName;
        const char* destination = link.mToClient ? clientName : GetName();
        CreateAssignmentsUtility(source, link.mMethod, destination, link.mMethod, link.mBidirectional, 0, link.mSync);
    }
}

void cEventLogServer::GetEventLogsReplyInfo(UWORD* connectionId, UWORD* handle)
{
    QMutexLocker lock(&mReplyMutex);
    if (connectionId)
        *connectionId = mReplyConnectionId;
    if (handle)
        *handle = mReplyHandle;
}

void cEventLogServer::SetEventLogsReplyInfo(UWORD connectionId, UWORD handle)
{
    QMutexLocker lock(&mReplyMutex);
    mReplyConnectionId = connectionId;
    mReplyHandle = handle;
}

void cEventLogServer::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case eRequestListsMethod:
        if (mLogger)
        {
            mLogger->RequestRecentEventList(message.mConnectionId, message.mSource, eRecentListMethod);
            mLogger->RequestHistoricEventList(message.mConnectionId, message.mSource, eHistoricListMethod);
        }
        return;
    case eRemoveLogsMethod:
        if (mLogger)
            mLogger->PermanentlyRemoveAllLogs();
        return;
    case eCopyLogsMethod:
        if (mLogger)
            mLogger->CopyEventLogs();
        return;
    case eRequestArchiveMethod:
        SetEventLogsReplyInfo(message.mConnectionId, message.mSource);
        if (mLogger)
            mLogger->ArchiveEventLogs(cFileLocations::EventLogsTarTempFilePath().toUtf8().constData());
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEventLogServer::ActionTick()
{
    if (mPending)
        Q_EMIT Ticked();
}

void cEventLogServer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == eRecentListMethod || sourceMethod == eHistoricListMethod)
        SendEventHistory(connectionId, handle, destinationMethod);
}

void cEventLogServer::SendEventHistory(UWORD connectionId, UWORD handle, UWORD destinationMethod)
{
    if (!mLogger)
        return;
    if (destinationMethod == eHistoricListMethod)
        mLogger->RequestHistoricEventList(connectionId, handle, destinationMethod);
    else if (destinationMethod == eRecentListMethod)
        mLogger->RequestRecentEventList(connectionId, handle, destinationMethod);
}

void cEventLogServer::NewEvents(sTraceEvent NewEvent)
{
    mEventQueue.append(NewEvent);
    mPending = true;
}

void cEventLogServer::ProcessEventQueue()
{
    Q_ASSERT(QThread::currentThread() == thread());
    mPending = false;
    while (!mEventQueue.isEmpty())
        SendEvent(mEventQueue.takeFirst());
}

void cEventLogServer::SendEvent(const sTraceEvent& event)
{
    const QByteArray text = EventLogServerLine(event);
    cKVNetMessage message(static_cast<UWORD>(text.size() + 1));
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = eNewEventMethod;
    message.SetDataBufferString(0, text.constData());
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cEventLogServer::InformEmpty(UWORD method)
{
    cKVNetMessage message(0);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cEventLogServer::LogsCleared()
{
    InformEmpty(eLogsClearedMethod);
}

void cEventLogServer::LogsCopied()
{
    InformEmpty(eLogsCopiedMethod);
}

void cEventLogServer::SendEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                                    UWORD DestinationMethod)
{
    // The new entries still held go first: a client hears an entry that is
    // also in its recent list before that list, and leaves it out there.
    if (DestinationMethod == eRecentListMethod)
        ProcessEventQueue();
    if (EventList.isEmpty())
        return;
    QByteArray gathered;
    int count = 0;
    for (const sTraceEvent& event : EventList)
    {
        const int before = gathered.size();
        gathered += EventLogServerLine(event);
        if (gathered.size() > cListChunkTextBytes && before > 0)
        {
            SendEventMessage(ConnectionId, DestinationHandle, DestinationMethod, false, count, gathered.left(before));
            gathered.remove(0, before);
            count = 0;
        }
        ++count;
    }
    SendEventMessage(ConnectionId, DestinationHandle, DestinationMethod, true, count, gathered);
}

void cEventLogServer::SendEventMessage(UWORD connectionId, UWORD handle, UWORD method, bool last, int count,
                                       const QByteArray& text)
{
    cKVNetMessage message(static_cast<UWORD>(text.size() + 4));
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(0, last ? 1 : 0);
    message.SetDataBufferUWORD(1, static_cast<UWORD>(count));
    message.SetDataBufferString(3, text.constData());
    SyscallSendMessage(message);
}

void cEventLogServer::LogsArchived(bool Success)
{
    Q_ASSERT(QThread::currentThread() == thread());
    UWORD connectionId = KVNet::cNoConnection;
    UWORD handle = KVNet::cNoHandle;
    GetEventLogsReplyInfo(&connectionId, &handle);
    if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
    {
        KV_ERR("Invalid reply destination for event log archive");
        CleanUpGetEventLogsTempFile();
        return;
    }
    cKVNetMessage message(static_cast<UWORD>(4 + cArchiveChunkBytes));
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = eArchiveChunkMethod;

    QFile file(cFileLocations::EventLogsTarTempFilePath());
    // An empty file cannot be a packed archive; it is answered like a missing one.
    if (!Success || !file.open(QIODevice::ReadOnly) || file.size() == 0)
    {
        KV_ERR("Cannot open logs export file");
        message.mMethod = eNoArchiveMethod;
        message.mLength = 0;
        SyscallSendMessage(message);
    }
    else
    {
        qint64 remaining = file.size();
        for (;;)
        {
            const QByteArray bytes = file.read(qMin<qint64>(cArchiveChunkBytes, remaining));
            if (bytes.isEmpty())
            {
                if (remaining != 0)
                    KV_ERR("Expected more bytes");
                break;
            }
            remaining -= bytes.size();
            message.mLength = static_cast<UWORD>(4 + bytes.size());
            message.SetDataBufferULONG(0, static_cast<ULONG>(remaining));
            std::memcpy(message.Data() + 4, bytes.constData(), static_cast<size_t>(bytes.size()));
            SyscallSendMessage(message);
            if (remaining == 0)
            {
                if (!file.atEnd())
                    KV_ERR("No bytes remaining but not at end of file");
                break;
            }
        }
    }
    SetEventLogsReplyInfo(KVNet::cNoConnection, KVNet::cNoHandle);
    CleanUpGetEventLogsTempFile();
}

void cEventLogServer::CleanUpGetEventLogsTempFile()
{
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    if (QFile::exists(path) && !QFile::remove(path))
        KV_ERR("Unable to remove event logs temp file");
}
