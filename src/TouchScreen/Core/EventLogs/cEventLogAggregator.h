#pragma once

// The event logs of every unit side by side: one tagged client for the
// program's own log and one for each log of the connected units (the Tarvex,
// the surface and the surface's processing, settings and external screens),
// their reports merged into one set of signals; and the copy of all logs into
// the export folder, which fetches the Tarvex's logs over HTTP and the
// surface's packed logs through its event log server.
//
// Threads: GUI thread; the clients' reports arrive queued. A copy runs from
// SafeCopyLogFiles to AllEventLogsCopied, one at a time; each remote fetch
// runs at most once per copy and ends by its time-out if nothing else ends it.
// Event texts are the units' plain text: receivers show them as such.

#include "KVNet/Core/sTraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/EventLogs/cRemoteEventLogFetch.h"

#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class cTaggedEventLogClient;
class cDiscoveryObjectBase;
class iRemoteUnits;

class cEventLogAggregator : public QObject
{
    Q_OBJECT

public:
    static constexpr int cSettingsCopyTimeoutMs = 10000;

    // units: the connected real units, borrowed; null: the UI manager
    // holder's (none when the holder follows none).
    explicit cEventLogAggregator(const char* name, iRemoteUnits* units = nullptr, QObject* parent = nullptr);
    ~cEventLogAggregator() override;

    // Links the own client to this program's event log server.
    void Link(bool historic, bool copyControls);

    // The client of a source (3 to 8), null for others.
    cTaggedEventLogClient* Client(eEventLogSources source) const;
    // The Tarvex fetch's port, size limit and time-out (tests shorten them).
    void SetRemoteFetchLimits(const cRemoteEventLogFetch::sLimits& limits);
    // How long the surface's packed logs may take (each client's time-out).
    void SetSurfaceArchiveTimeoutMs(int milliseconds);
    void SetSettingsCopyTimeoutMs(int milliseconds);
    bool IsCopying() const { return mCopying; }

    // Starts a copy of all logs into the export folder; false (traced) when
    // none starts: one is already running or the old folder stays.
    bool SafeCopyLogFiles();
    // Gives up the running copy: reports still on their way complete nothing,
    // and the next SafeCopyLogFiles starts afresh.
    void AbandonCopy();

public slots:
    void RemoveAllEvents();

signals:
    void EventOccurred(sTraceEvent Event, eEventLogSources Source, QString SourceName);
    void RecentEventsOccurred(QList<sTraceEvent> Events, bool Complete, eEventLogSources Source, QString SourceName);
    void HistoricEventsOccurred(QList<sTraceEvent> Events, bool Complete, eEventLogSources Source, QString SourceName);
    void EventLogsCleared(eEventLogSources Source);
    void AllEventLogsCopied(bool ReceivedRemoteLogs);

private slots:
    void EventLogsCopiedSlot(eEventLogSources Source);
    void EventLogsReceivedSlot(eEventLogSources Source, bool Success);
    void RetrieveRemoteLogsReply(bool Success);
    void RemoteSettingsEventLogCopyTimeout();

private:
    void ConnectClientSignals(cTaggedEventLogClient* client);
    const cDiscoveryObjectBase* TarvexDiscovery() const;
    const cDiscoveryObjectBase* SurfaceDiscovery() const;
    // The HTTP fetch of the Tarvex's logs, from its discovery object's host.
    void RetrieveRemoteLogs();
    // Asks the surface for its packed logs, once per copy.
    void StartSurfaceFetch();
    bool AreAllEventLogsCopied() const;
    void EmitIfAllEventLogsCopied();
    static void CleanUpGetEventLogsTempFile();
    static QString TarvexStagingFile();

    QByteArray mName;
    iRemoteUnits* mUnits;
    // Sources 4 to 8 at indices 0 to 4, then the own client (3).
    cTaggedEventLogClient* mClients[6] = {};
    cRemoteEventLogFetch* mFetch;
    QTimer* mSettingsCopyTimer;

    bool mCopying = false;
    bool mTarvexCopied = true;
    bool mSurfaceCopied = true;
    bool mSettingsCopied = true;
    bool mSurfaceLogsReceived = true;
    bool mOwnCopied = true;
    bool mRemoteLogsReceived = true;
    // Each remote fetch once per copy.
    bool mTarvexFetchStarted = false;
    bool mSurfaceFetchStarted = false;
};
