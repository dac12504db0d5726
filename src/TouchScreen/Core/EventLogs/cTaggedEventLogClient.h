#pragma once

// One event log client whose reports carry the log's source and its name.
// GUI thread; the client's signals arrive queued from the message pump.

#include "KVNet/Core/sTraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QObject>
#include <QString>

class cEventLogClient;

class cTaggedEventLogClient : public QObject
{
    Q_OBJECT

public:
    // The client's network name is "<owner> <source name> Event Log Client".
    cTaggedEventLogClient(const char* owner, eEventLogSources source, const char* sourceName,
                          QObject* parent = nullptr);
    ~cTaggedEventLogClient() override;

    void LinkToServer(const char* server, bool historic, bool copyControls);
    void GetEventLogs(const QString& filePath);
    cEventLogClient* Client() const { return mClient; }
    eEventLogSources Source() const { return mSource; }
    const QString& SourceName() const { return mSourceName; }

public slots:
    void RemoveAllEvents();
    void SafeCopyEvents();

signals:
    void EventOccurredTagged(sTraceEvent Event, eEventLogSources Source, QString SourceName);
    void RecentEventsOccurredTagged(QList<sTraceEvent> Events, bool Complete, eEventLogSources Source,
                                    QString SourceName);
    void HistoricEventsOccurredTagged(QList<sTraceEvent> Events, bool Complete, eEventLogSources Source,
                                      QString SourceName);
    void EventLogsCleared(eEventLogSources Source);
    void EventLogsCopied(eEventLogSources Source);
    void EventLogsReceived(eEventLogSources Source, bool Success);

private:
    cEventLogClient* mClient;
    eEventLogSources mSource;
    QString mSourceName;
};
