/*
 * Wraps one cEventLogClient so that a receiver listening to several logs can tell whose report it
 * got. Calls pass straight through to the client, and its signals come back out with the source
 * added, and for event reports the source name too.
 */
#include "TouchScreen/Core/EventLogs/cTaggedEventLogClient.h"

#include "KVNet/Protocol/NameFormat.h"
#include "TouchScreen/Core/EventLogs/cEventLogClient.h"

// Null names become empty strings but the separating spaces stay: a null owner with source name
// "B" gives " B Event Log Client".
cTaggedEventLogClient::cTaggedEventLogClient(const char* owner, eEventLogSources source, const char* sourceName,
                                             QObject* parent)
    : QObject(parent)
    , mClient(new cEventLogClient(
          KVNetName::Format("%s %s %s", owner ? owner : "", sourceName ? sourceName : "", "Event Log Client").c_str()))
    , mSource(source)
    , mSourceName(QString::fromUtf8(sourceName ? sourceName : ""))
{
    // Queued connections can carry the enum by this name only once it is registered.
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    // Passing this as context drops the connection when the wrapper goes, so the lambda cannot use
    // its members afterwards.
    connect(mClient, &cEventLogClient::EventOccurred, this,
            [this](const sTraceEvent& event) { emit EventOccurredTagged(event, mSource, mSourceName); });
    connect(mClient, &cEventLogClient::RecentEventsOccurred, this,
            [this](const QList<sTraceEvent>& events, bool complete) {
                emit RecentEventsOccurredTagged(events, complete, mSource, mSourceName);
            });
    connect(mClient, &cEventLogClient::HistoricEventsOccurred, this,
            [this](const QList<sTraceEvent>& events, bool complete) {
                emit HistoricEventsOccurredTagged(events, complete, mSource, mSourceName);
            });
    connect(mClient, &cEventLogClient::EventLogsCleared, this, [this] { emit EventLogsCleared(mSource); });
    connect(mClient, &cEventLogClient::EventLogsCopied, this, [this] { emit EventLogsCopied(mSource); });
    connect(mClient, &cEventLogClient::EventLogsReceived, this,
            [this](bool success) { emit EventLogsReceived(mSource, success); });
}

cTaggedEventLogClient::~cTaggedEventLogClient()
{
    // The client is given no parent here, so it is deleted by hand; pointers obtained from
    // Client() end with it.
    delete mClient;
}

void cTaggedEventLogClient::LinkToServer(const char* server, bool historic, bool copyControls)
{
    mClient->LinkToServer(server, historic, copyControls);
}

void cTaggedEventLogClient::GetEventLogs(const QString& filePath)
{
    mClient->GetEventLogs(filePath);
}

void cTaggedEventLogClient::RemoveAllEvents()
{
    mClient->RemoveAllEvents();
}

void cTaggedEventLogClient::SafeCopyEvents()
{
    mClient->SafeCopyEvents();
}
