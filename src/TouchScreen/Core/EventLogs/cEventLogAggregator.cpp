/*
 * Merges the reports of the tagged clients into one set of signals and runs the copy of all logs
 * on a set of done flags. SafeCopyLogFiles clears the flags of the units it finds and asks each
 * for a copy. EventLogsCopiedSlot turns the Tarvex's report into an HTTP fetch, and the surface
 * and settings reports together into one archive request. The fetch replies unpack, remove the
 * staged file and set their flag, and EmitIfAllEventLogsCopied ends the copy once no flag is
 * clear. A failed fetch sets its flag too and shows only in mRemoteLogsReceived.
 */
#include "TouchScreen/Core/EventLogs/cEventLogAggregator.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/EventLogServerProtocol.h"
#include "TouchScreen/Core/EventLogs/EventLogExport.h"
#include "TouchScreen/Core/EventLogs/cEventLogClient.h"
#include "TouchScreen/Core/EventLogs/cTaggedEventLogClient.h"
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace
{
// One row per client, with the row number as the index into mClients. Client() and the constructor
// both rely on that, so rows and array must keep the same order and length.
struct sEventLogClientSource
{
    eEventLogSources mSource;
    const char* mName;
};
// The connected units' logs, then the program's own.
constexpr sEventLogClientSource cEventLogClientSources[] = {
    {EVENT_LOG_SOURCE_TARVEX, "Tarvex"},
    {EVENT_LOG_SOURCE_SURFACE, "Surface"},
    {EVENT_LOG_SOURCE_PROCESSING_TOUCH_SCREEN, "Processing TouchScreen"},
    {EVENT_LOG_SOURCE_SETTINGS_TOUCH_SCREEN, "Settings TouchScreen"},
    {EVENT_LOG_SOURCE_EXTERNAL_SCREEN, "External Screen"},
    {EVENT_LOG_SOURCE_PROGRAM, "Vantor"},
};
// Index of the EVENT_LOG_SOURCE_PROGRAM row above; it has to follow when rows are added or moved.
constexpr int cOwnEventLogClient = 5;
}

cEventLogAggregator::cEventLogAggregator(const char* name, iRemoteUnits* units, QObject* parent)
    : QObject(parent)
    , mName(name ? name : "")
    , mUnits(units)
    , mFetch(new cRemoteEventLogFetch(this))
    , mSettingsCopyTimer(new QTimer(this))
{
    mSettingsCopyTimer->setSingleShot(true);
    mSettingsCopyTimer->setInterval(cSettingsCopyTimeoutMs);
    connect(mSettingsCopyTimer, &QTimer::timeout, this, &cEventLogAggregator::RemoteSettingsEventLogCopyTimeout);
    connect(mFetch, &cRemoteEventLogFetch::Finished, this, &cEventLogAggregator::RetrieveRemoteLogsReply);
    for (int i = 0; i < 6; ++i)
    {
        mClients[i] = new cTaggedEventLogClient(mName.constData(), cEventLogClientSources[i].mSource,
                                                cEventLogClientSources[i].mName);
        ConnectClientSignals(mClients[i]);
    }
}

cEventLogAggregator::~cEventLogAggregator()
{
    for (cTaggedEventLogClient*& client : mClients)
    {
        delete client;
        client = nullptr;
    }
}

// Null for a source without a row, such as 0 to 2. Callers in this class use the result unchecked,
// which holds because they ask only for sources in the table.
cTaggedEventLogClient* cEventLogAggregator::Client(eEventLogSources source) const
{
    for (int i = 0; i < 6; ++i)
    {
        if (cEventLogClientSources[i].mSource == source)
            return mClients[i];
    }
    return nullptr;
}

void cEventLogAggregator::ConnectClientSignals(cTaggedEventLogClient* client)
{
    connect(client, &cTaggedEventLogClient::EventOccurredTagged, this, &cEventLogAggregator::EventOccurred);
    connect(client, &cTaggedEventLogClient::RecentEventsOccurredTagged, this,
            &cEventLogAggregator::RecentEventsOccurred);
    connect(client, &cTaggedEventLogClient::HistoricEventsOccurredTagged, this,
            &cEventLogAggregator::HistoricEventsOccurred);
    connect(client, &cTaggedEventLogClient::EventLogsCleared, this, &cEventLogAggregator::EventLogsCleared);
    connect(client, &cTaggedEventLogClient::EventLogsCopied, this, &cEventLogAggregator::EventLogsCopiedSlot);
    connect(client, &cTaggedEventLogClient::EventLogsReceived, this, &cEventLogAggregator::EventLogsReceivedSlot);
}

void cEventLogAggregator::Link(bool historic, bool copyControls)
{
    mClients[cOwnEventLogClient]->LinkToServer(EventLogServerProtocol::cServerName, historic, copyControls);
}

void cEventLogAggregator::SetRemoteFetchLimits(const cRemoteEventLogFetch::sLimits& limits)
{
    mFetch->SetLimits(limits);
}

void cEventLogAggregator::SetSurfaceArchiveTimeoutMs(int milliseconds)
{
    Client(EVENT_LOG_SOURCE_SURFACE)->Client()->SetArchiveTimeoutMs(milliseconds);
}

void cEventLogAggregator::SetSettingsCopyTimeoutMs(int milliseconds)
{
    mSettingsCopyTimer->setInterval(milliseconds);
}

const cDiscoveryObjectBase* cEventLogAggregator::TarvexDiscovery() const
{
    // Looked up at each call and not kept, so RetrieveRemoteLogs sees the units as they are when
    // the Tarvex reports, not as they were when the copy began.
    iRemoteUnits* units = mUnits ? mUnits : cUIManagerHolder::GetRemoteUnits();
    return units ? units->GetRemoteDedodUriDiscoveryObject() : nullptr;
}

const cDiscoveryObjectBase* cEventLogAggregator::SurfaceDiscovery() const
{
    iRemoteUnits* units = mUnits ? mUnits : cUIManagerHolder::GetRemoteUnits();
    return units ? units->GetRemoteSurfaceDiscoveryObject() : nullptr;
}

void cEventLogAggregator::RemoveAllEvents()
{
    for (cTaggedEventLogClient* client : mClients)
    {
        if (client)
            client->RemoveAllEvents();
    }
}

bool cEventLogAggregator::SafeCopyLogFiles()
{
    if (mCopying)
    {
        KV_ERR("An event log copy is already running");
        return false;
    }
    const QString exportParent = cFileLocations::EventExportParentDirectory();
    // Removed before any flag changes, so a folder that cannot be removed leaves the aggregator
    // idle and a later call can try again.
    if (QFileInfo::exists(exportParent) && !QDir(exportParent).removeRecursively())
    {
        KV_ERR("Unable to remove the existing event log export folder");
        return false;
    }
    // Set before the requests, because reports are ignored while it is false. The done flags are
    // all true between copies, so only those cleared below are waited for: with neither unit
    // connected, the program's own report alone completes the copy, with a result of true.
    mCopying = true;
    mRemoteLogsReceived = true;
    mTarvexFetchStarted = false;
    mSurfaceFetchStarted = false;
    if (TarvexDiscovery())
    {
        mTarvexCopied = false;
        Client(EVENT_LOG_SOURCE_TARVEX)->SafeCopyEvents();
    }
    if (SurfaceDiscovery())
    {
        mSettingsCopied = false;
        Client(EVENT_LOG_SOURCE_SETTINGS_TOUCH_SCREEN)->SafeCopyEvents();
        mSettingsCopyTimer->start();
        mSurfaceCopied = false;
        Client(EVENT_LOG_SOURCE_SURFACE)->SafeCopyEvents();
    }
    mOwnCopied = false;
    mClients[cOwnEventLogClient]->SafeCopyEvents();
    return true;
}

void cEventLogAggregator::AbandonCopy()
{
    if (!mCopying)
        return;
    mCopying = false;
    mSettingsCopyTimer->stop();
    // True means nothing is awaited. For mSurfaceLogsReceived it also makes EventLogsReceivedSlot
    // turn away an archive that arrives after the copy was given up.
    mTarvexCopied = mSurfaceCopied = mSettingsCopied = mSurfaceLogsReceived = mOwnCopied = true;
}

void cEventLogAggregator::EventLogsCopiedSlot(eEventLogSources Source)
{
    if (!mCopying)
        return;
    switch (Source)
    {
    case EVENT_LOG_SOURCE_PROGRAM:
        mOwnCopied = true;
        break;
    case EVENT_LOG_SOURCE_TARVEX:
        // The report only says that the Tarvex has its copy ready; mTarvexCopied stays false until
        // RetrieveRemoteLogsReply. The started flag keeps a second report in between from fetching
        // again.
        if (!mTarvexCopied && !mTarvexFetchStarted)
            RetrieveRemoteLogs();
        break;
    case EVENT_LOG_SOURCE_SURFACE:
        // Only a copy that asked the surface fetches its logs.
        if (mSurfaceCopied)
            break;
        // The surface and settings reports may come in either order, and the later one starts the
        // fetch. With settings after 2 s and the surface after 3 s it starts at 3 s; if settings
        // stay silent, the timer stands in for them at 10 s.
        mSurfaceCopied = true;
        if (mSettingsCopied)
            StartSurfaceFetch();
        break;
    case EVENT_LOG_SOURCE_SETTINGS_TOUCH_SCREEN:
        if (mSettingsCopied)
            break;
        mSettingsCopyTimer->stop();
        mSettingsCopied = true;
        if (mSurfaceCopied)
            StartSurfaceFetch();
        break;
    default:
        break;
    }
    EmitIfAllEventLogsCopied();
}

// Counts the settings screen as done so that the surface's logs are still fetched. No completion
// check is needed here: either the surface's report is still awaited, or the fetch just started
// is.
void cEventLogAggregator::RemoteSettingsEventLogCopyTimeout()
{
    KV_ERR("Timeout while waiting for remote settings event logs to be copied");
    mSettingsCopied = true;
    if (mSurfaceCopied)
        StartSurfaceFetch();
}

void cEventLogAggregator::StartSurfaceFetch()
{
    // A late settings report after the time-out would ask again and write
    // over the archive still arriving.
    if (mSurfaceFetchStarted)
        return;
    mSurfaceFetchStarted = true;
    // Must be cleared before the caller checks for completion, or the copy would be announced with
    // the archive still on its way; EventLogsReceivedSlot also takes an archive only while this is
    // false.
    mSurfaceLogsReceived = false;
    Client(EVENT_LOG_SOURCE_SURFACE)->GetEventLogs(cFileLocations::EventLogsTarTempFilePath());
}

void cEventLogAggregator::EventLogsReceivedSlot(eEventLogSources Source, bool Success)
{
    if (Source != EVENT_LOG_SOURCE_SURFACE || mSurfaceLogsReceived)
    {
        KV_ERR("Not expecting event logs");
        return;
    }
    if (!Success)
    {
        KV_ERR("Failed to obtain remote surface event logs");
        mRemoteLogsReceived = false;
    }
    else if (!EventLogExport::ExtractIntoExportFolder(cFileLocations::EventLogsTarTempFilePath(),
                                                      cFileLocations::EventExportBaseDirectory()))
    {
        mRemoteLogsReceived = false;
    }
    // Set on failure as well, so that the copy ends with a result of false instead of waiting on.
    mSurfaceLogsReceived = true;
    CleanUpGetEventLogsTempFile();
    EmitIfAllEventLogsCopied();
}

QString cEventLogAggregator::TarvexStagingFile()
{
    // Beside the export folder, where no unpacked entry can reach it.
    return cFileLocations::EventExportBaseDirectory() + QStringLiteral("DedodUriLogs.tar");
}

void cEventLogAggregator::RetrieveRemoteLogs()
{
    mTarvexFetchStarted = true;
    const cDiscoveryObjectBase* tarvex = TarvexDiscovery();
    QString host = tarvex ? QString::fromLatin1(tarvex->GetHostPrefix()) : QString();
    // Takes one trailing slash off the host prefix, so "unit/" becomes "unit".
    if (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    const QString folder = cFileLocations::DedodUriEventExportDirectory();
    if (!QDir().mkpath(folder) || !mFetch->Start(host, TarvexStagingFile()))
    {
        KV_ERR("Failed to retrieve remote logs from the Tarvex");
        // A fetch that could not start goes through the same reply as one that failed, which marks
        // the Tarvex done and lets the copy finish.
        RetrieveRemoteLogsReply(false);
    }
}

void cEventLogAggregator::RetrieveRemoteLogsReply(bool Success)
{
    const QString staged = TarvexStagingFile();
    // Unpacking is tried only after a successful fetch. mRemoteLogsReceived is only ever lowered
    // during a copy, so one failed unit makes the whole result false whichever unit finishes last.
    if (!Success || !EventLogExport::ExtractIntoExportFolder(staged, cFileLocations::EventExportBaseDirectory()))
    {
        mRemoteLogsReceived = false;
    }
    if (QFile::exists(staged) && !QFile::remove(staged))
        KV_ERR("Unable to remove retrieved logs file");
    mTarvexCopied = true;
    EmitIfAllEventLogsCopied();
}

bool cEventLogAggregator::AreAllEventLogsCopied() const
{
    return mTarvexCopied && mSurfaceCopied && mSettingsCopied && mSurfaceLogsReceived && mOwnCopied;
}

void cEventLogAggregator::EmitIfAllEventLogsCopied()
{
    // Only a running copy completes: a stray report must not announce one.
    if (!mCopying || !AreAllEventLogsCopied())
        return;
    // Cleared before the signal, so a directly connected receiver can start the next copy from its
    // slot.
    mCopying = false;
    emit AllEventLogsCopied(mRemoteLogsReceived);
}

void cEventLogAggregator::CleanUpGetEventLogsTempFile()
{
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    if (QFile::exists(path) && !QFile::remove(path))
        KV_ERR("Unable to remove event logs temp file");
}
