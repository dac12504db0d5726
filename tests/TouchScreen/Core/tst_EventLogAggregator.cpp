// The event logs with the program's own "Event Log Server": lists read from
// the server, the surface's packed logs taken only while expected, from the
// server, capped and with a count that only shrinks; the copy of all logs
// with the surface's archive fetched once, and the Tarvex's logs fetched
// over HTTP from a loopback server: a missing file, a server that never
// answers, an oversize body, a redirect and an archive entry outside the
// export folder each end the copy with false and leave nothing outside it.

#include "TouchScreen/Core/EventLogs/cEventLogAggregator.h"
#include "TouchScreen/Core/EventLogs/cEventLogClient.h"
#include "TouchScreen/Core/EventLogs/cTaggedEventLogClient.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/EventLog/cBaseEventLogger.h"
#include "KVNet/EventLog/cEventLogServer.h"
#include "KVNet/Protocol/EventLogServerProtocol.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cRemoteUnitsStandIn.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"

#include "TestSupport/cLinkCommandRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace EventLogAggregatorTest
{
namespace ELP = EventLogServerProtocol;

// The logger behind the server: copies at once and packs a prepared archive.
class cTestLogger : public cBaseEventLogger
{
public:
    void CopyEventLogsSlot() override { emit EventLogsCopied(); }
    void ArchiveEventLogsSlot(QString path) override
    {
        ++mArchiveRequests;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(mArchive) == mArchive.size();
        file.close();
        emit EventLogsArchived(written);
    }
    QByteArray mArchive;
    int mArchiveRequests = 0;
};

using cUnits = cRemoteUnitsStandIn;

// A loopback HTTP server with one canned answer per request; kHang answers nothing.
class cHttpServer : public QObject
{
public:
    cHttpServer()
    {
        mServer.listen(QHostAddress::LocalHost, 0);
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = mServer.nextPendingConnection())
            {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    mRequest += socket->readAll();
                    if (!mRequest.contains("\r\n\r\n"))
                        return;
                    mRequests.push_back(mRequest.left(mRequest.indexOf("\r\n")));
                    mRequest.clear();
                    if (!mAnswer.isEmpty())
                    {
                        socket->write(mAnswer);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    quint16 Port() const { return mServer.serverPort(); }
    QByteArray mAnswer;
    QByteArray mRequest;
    std::vector<QByteArray> mRequests;

private:
    QTcpServer mServer;
};

QByteArray Ok(const QByteArray& body, bool withLength = true)
{
    QByteArray answer = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (withLength)
        answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return answer + "\r\n" + body;
}

class EventLogAggregator : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        mLogger = std::make_unique<cTestLogger>();
        mServer = std::make_unique<cEventLogServer>(ELP::cServerName);
    }
    void TearDown() override
    {
        mAggregator.reset();
        mTarvex.reset();
        mSurface.reset();
        mServer.reset();
        mLogger.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    static void Settle()
    {
        for (int round = 0; round < 4; ++round)
        {
            QCoreApplication::processEvents();
            Pump();
        }
    }
    static void WaitForLinks()
    {
        ASSERT_TRUE(WaitUntil([]() {
            Tick();
            return !gSystemBuilder->IsBusy();
        }));
        Settle();
    }
    // The form's aggregator linked as the remote connection links it; the
    // surface's client to this program's server, the settings client to nothing.
    void MakeAggregator()
    {
        mAggregator = std::make_unique<cEventLogAggregator>("Event Log Form", &mUnits);
        mAggregator->Link(true, true);
        cEventLogClient* surface = mAggregator->Client(EVENT_LOG_SOURCE_SURFACE)->Client();
        surface->LinkToServer(ELP::cServerName, false, true);
        CreateAssignmentsUtility(surface->GetName(), ELP::M_REQUEST_ARCHIVE, ELP::cServerName, ELP::M_REQUEST_ARCHIVE,
                                 false, 0, 0);
        WaitForLinks();
    }
    // The units connect once the links are made (their discovery objects are
    // never ticked).
    void ConnectTarvex()
    {
        mTarvex = std::make_unique<cSurfaceDiscoveryObject>("Test Tarvex Discovery", "127.0.0.1", nullptr, 1, false);
        mUnits.mTarvex = mTarvex.get();
    }
    void ConnectSurface()
    {
        mSurface = std::make_unique<cSurfaceDiscoveryObject>("Test Surface Discovery", "desk", nullptr, 1, false);
        mUnits.mSurface = mSurface.get();
    }
    // A report of a client that no server feeds here.
    void Copied(eEventLogSources source)
    {
        Post(mAggregator->Client(source)->Client()->GetHandle(), ELP::M_LOGS_COPIED);
        Settle();
    }
    // A packed folder tree holding one file at relative (below the tree's top).
    QByteArray Archive(const QString& relative, cArchiveManager::eCompressionType compression)
    {
        QTemporaryDir folder;
        const QString top = relative.section(QLatin1Char('/'), 0, 0);
        const QString file = folder.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("log line\n");
        out.close();
        const QString archive = folder.filePath(QStringLiteral("packed.tar"));
        cArchiveManager::ArchiveDirectory(folder.filePath(top), archive, compression, nullptr);
        QFile in(cArchiveManager::ArchivePathWithSuffix(archive, compression));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
        const QByteArray bytes = in.readAll();
        EXPECT_FALSE(bytes.isEmpty());
        return bytes;
    }
    bool WaitForCopy(QSignalSpy& copied, int timeoutMs = cWaitBoundMs)
    {
        return WaitUntil(
            [&] {
                Pump();
                return copied.count() > 0;
            },
            timeoutMs);
    }
    static QString DataFile(const QString& relative) { return cFileLocations::EventExportBaseDirectory() + relative; }

    cTemporaryDataRoot mRoot;
    std::unique_ptr<cTestLogger> mLogger;
    std::unique_ptr<cEventLogServer> mServer;
    cUnits mUnits;
    std::unique_ptr<cSurfaceDiscoveryObject> mTarvex;
    std::unique_ptr<cSurfaceDiscoveryObject> mSurface;
    std::unique_ptr<cEventLogAggregator> mAggregator;
};

// The recent and historic lists come from the server once the links are
// made; a later list chunk after the last is ignored.
TEST_F(EventLogAggregator, ListsFromTheServerAreReadIntoEvents)
{
    mLogger->EventLoggerReportEvent("one & two");
    mLogger->EventLoggerReportErrorEvent("<b>three</b>");
    // Passed on to the subscribers there are, before the client links.
    Settle();
    Tick();
    Settle();
    mAggregator = std::make_unique<cEventLogAggregator>("Home Screen", &mUnits);
    QSignalSpy recent(mAggregator.get(), &cEventLogAggregator::RecentEventsOccurred);
    mAggregator->Link(false, false);
    WaitForLinks();
    ASSERT_EQ(recent.count(), 1);
    const auto events = recent.at(0).at(0).value<QList<sTraceEvent>>();
    ASSERT_EQ(events.size(), 2);
    EXPECT_STREQ(events[0].mText, "one & two");
    EXPECT_STREQ(events[1].mText, "<b>three</b>") << "texts stay plain text";
    EXPECT_TRUE(recent.at(0).at(1).toBool());
    EXPECT_EQ(recent.at(0).at(2).value<eEventLogSources>(), EVENT_LOG_SOURCE_PROGRAM);
    EXPECT_EQ(recent.at(0).at(3).toString(), QStringLiteral("Vantor"));
    EXPECT_STREQ(mAggregator->Client(EVENT_LOG_SOURCE_PROGRAM)->Client()->GetName(),
                 "Home Screen Vantor Event Log Client");

    const UBYTE late[] = {1, 0, 0, 0};
    Post(mAggregator->Client(EVENT_LOG_SOURCE_PROGRAM)->Client()->GetHandle(), ELP::M_RECENT_LIST, late, 4,
         mServer->GetHandle());
    Settle();
    EXPECT_EQ(recent.count(), 1);
}

// An entry the server logs while a client's links are made, still on its
// way to the server's subscribers when the recent list is taken, reaches the
// client's receivers once, whichever way it comes; so do the entries logged
// before and after.
TEST_F(EventLogAggregator, AnEntryLoggedWhileTheLinksAreMadeIsPassedOnOnce)
{
    mLogger->EventLoggerReportHistory("Profile reset");
    Settle();
    mAggregator = std::make_unique<cEventLogAggregator>("Home Screen", &mUnits);
    std::vector<std::string> heard;
    QObject listening;
    QObject::connect(mAggregator.get(), &cEventLogAggregator::EventOccurred, &listening,
                     [&](const sTraceEvent& event, eEventLogSources, const QString&) { heard.push_back(event.mText); });
    QObject::connect(mAggregator.get(), &cEventLogAggregator::RecentEventsOccurred, &listening,
                     [&](const QList<sTraceEvent>& events, bool, eEventLogSources, const QString&) {
                         for (const sTraceEvent& event : events)
                             heard.push_back(event.mText);
                     });
    // Logged just before the links are made: still on its way into the list.
    mLogger->EventLoggerReportHistory("Admin logged in");
    mAggregator->Link(false, false);
    WaitForLinks();
    mLogger->EventLoggerReportHistory("Admin logged out");
    Settle();
    Tick();
    Settle();
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"Admin logged in", "Admin logged out", "Profile reset"}));
}

// A form's clients gone before the server they link to is there, their
// links already waiting for it or still queued: the links go with the
// clients, so the server that comes later and a new form under the same name
// meet nothing of the gone one, and the new form hears each entry once.
TEST_F(EventLogAggregator, AFormGoneBeforeItsServerCame_LeavesNothingOfItForTheServerOrTheNextForm)
{
    const auto waitingFor = [](const char* name) {
        const std::vector<std::string> names = gSystemBuilder->GetParkedNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    const std::string client = "Event Log Form Vantor Event Log Client";
    mServer.reset();
    Settle();
    mAggregator = std::make_unique<cEventLogAggregator>("Event Log Form", &mUnits);
    mAggregator->Link(true, true);
    WaitForLinks();
    ASSERT_TRUE(waitingFor(ELP::cServerName));
    mAggregator.reset();
    Settle();
    EXPECT_FALSE(waitingFor(ELP::cServerName)) << "the links of a form gone are dropped with it";
    // Gone while its links are still queued: they wait for nothing.
    mAggregator = std::make_unique<cEventLogAggregator>("Event Log Form", &mUnits);
    mAggregator->Link(true, true);
    mAggregator.reset();
    WaitForLinks();
    EXPECT_FALSE(waitingFor(client.c_str())) << "the links still queued of a form gone are dropped with it";
    EXPECT_FALSE(waitingFor(ELP::cServerName));

    mServer = std::make_unique<cEventLogServer>(ELP::cServerName);
    WaitForLinks();
    mAggregator = std::make_unique<cEventLogAggregator>("Event Log Form", &mUnits);
    std::vector<std::string> heard;
    QObject listening;
    QObject::connect(mAggregator.get(), &cEventLogAggregator::EventOccurred, &listening,
                     [&](const sTraceEvent& event, eEventLogSources, const QString&) { heard.push_back(event.mText); });
    mAggregator->Link(true, true);
    WaitForLinks();
    EXPECT_FALSE(waitingFor(client.c_str()));
    mLogger->EventLoggerReportHistory("After the gone forms");
    Settle();
    Tick();
    Settle();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "After the gone forms"), 1);
}

// Archive chunks count only while an archive is expected, from the server,
// within the cap and with a count of bytes to come that each chunk lowers by
// its own size; anything else ends the transfer as failed.
TEST_F(EventLogAggregator, ArchiveChunksOnlyWhileExpectedFromTheServerCappedAndShrinking)
{
    cTraceCapture trace;
    cEventLogClient client("Archive Test Client");
    client.SetArchiveTimeoutMs(60000);
    QSignalSpy received(&client, &cEventLogClient::EventLogsReceived);
    const QString path = mRoot.FilePath(QStringLiteral("archive.bin"));
    const auto chunk = [&](ULONG remaining, const QByteArray& bytes, UWORD from) {
        std::vector<UBYTE> payload = {UBYTE(remaining >> 24), UBYTE(remaining >> 16), UBYTE(remaining >> 8),
                                      UBYTE(remaining)};
        payload.insert(payload.end(), bytes.begin(), bytes.end());
        Post(client.GetHandle(), ELP::M_ARCHIVE_CHUNK, payload.data(), int(payload.size()), from);
        Settle();
    };
    const UWORD server = mServer->GetHandle();

    chunk(0, "stray", server);
    EXPECT_EQ(received.count(), 0);
    EXPECT_TRUE(trace.Contains("Received unexpected event log data"));
    Post(client.GetHandle(), ELP::M_NO_ARCHIVE, nullptr, 0, server);
    Settle();
    EXPECT_EQ(received.count(), 0) << "no transfer to end";

    struct sCase
    {
        const char* mWhat;
        std::vector<std::pair<ULONG, QByteArray>> mChunks;
        bool mSuccess;
        QByteArray mWritten;
    };
    const sCase cases[] = {
        {"two chunks", {{3, "abc"}, {0, "def"}}, true, "abcdef"},
        {"count grows", {{3, "abc"}, {5, "de"}}, false, "abc"},
        {"count falls by less than the chunk", {{10, "abc"}, {9, "def"}}, false, "abc"},
        {"empty chunk with more to come", {{3, ""}}, false, ""},
        {"over the cap", {{ULONG(cEventLogClient::cMaxArchiveBytes), "x"}}, false, ""},
    };
    for (const sCase& c : cases)
    {
        QFile::remove(path);
        received.clear();
        client.GetEventLogs(path);
        for (const auto& part : c.mChunks)
            chunk(part.first, part.second, server);
        ASSERT_EQ(received.count(), 1) << c.mWhat;
        EXPECT_EQ(received.at(0).at(0).toBool(), c.mSuccess) << c.mWhat;
        EXPECT_FALSE(client.IsArchiveExpected()) << c.mWhat;
        QFile written(path);
        written.open(QIODevice::ReadOnly);
        EXPECT_EQ(written.readAll(), c.mWritten) << c.mWhat;
    }

    // Another object's chunk in the middle of a transfer is dropped.
    received.clear();
    client.GetEventLogs(path);
    chunk(3, "abc", server);
    chunk(0, "evil", mServer->GetHandle() + 1);
    EXPECT_EQ(received.count(), 0);
    chunk(0, "def", server);
    ASSERT_EQ(received.count(), 1);
    EXPECT_TRUE(received.at(0).at(0).toBool());

    // A transfer that stalls ends by its time-out.
    received.clear();
    client.SetArchiveTimeoutMs(50);
    client.GetEventLogs(path);
    chunk(3, "abc", server);
    ASSERT_TRUE(WaitUntil([&] { return received.count() == 1; }));
    EXPECT_FALSE(received.at(0).at(0).toBool());
}

// The surface's archive through the real server: unpacked into the export
// folder; a late settings report after the time-out does not fetch it again;
// an archive with an entry outside the export folder unpacks nothing and the
// copy reports false.
TEST_F(EventLogAggregator, SurfaceArchiveFetchedOnceAndUnpackedOnlyIntoTheExportFolder)
{
    MakeAggregator();
    ConnectSurface();
    mAggregator->SetSettingsCopyTimeoutMs(20);
    struct sCase
    {
        QString mEntry;
        bool mSuccess;
    };
    const sCase cases[] = {{QStringLiteral("ExportedEventLogs/Surface/surface.log"), true},
                           {QStringLiteral("Shows/evil.log"), false}};
    for (const sCase& c : cases)
    {
        cTraceCapture trace;
        mLogger->mArchive = Archive(c.mEntry, cArchiveManager::eCompressionGzip);
        mLogger->mArchiveRequests = 0;
        QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);
        mAggregator->SafeCopyLogFiles();
        Settle();
        // The settings screen has not answered: its time-out starts the
        // fetch, and its report comes while the archive is on its way.
        ASSERT_TRUE(WaitUntil(
            [&] { return trace.Contains("Timeout while waiting for remote settings event logs to be copied"); }));
        Copied(EVENT_LOG_SOURCE_SETTINGS_TOUCH_SCREEN);
        ASSERT_TRUE(WaitForCopy(copied)) << c.mEntry.toStdString();
        Settle();
        EXPECT_EQ(mLogger->mArchiveRequests, 1) << "the surface's logs are fetched once per copy";
        EXPECT_EQ(copied.at(0).at(0).toBool(), c.mSuccess) << c.mEntry.toStdString() << trace.Printed();
        EXPECT_EQ(QFileInfo::exists(DataFile(c.mEntry)), c.mSuccess) << c.mEntry.toStdString();
        EXPECT_FALSE(QFileInfo::exists(cFileLocations::EventLogsTarTempFilePath()));
        EXPECT_FALSE(mAggregator->IsCopying());
    }
}

// The Tarvex's logs over HTTP, from its discovery object's host: what fails
// ends the copy with false, leaves nothing outside the export folder and no
// staged file; a good archive is unpacked.
TEST_F(EventLogAggregator, TarvexLogsOverHttp)
{
    MakeAggregator();
    ConnectTarvex();
    cHttpServer http;
    cRemoteEventLogFetch::sLimits limits;
    limits.mPort = http.Port();
    limits.mMaxBytes = 64 * 1024;
    limits.mTimeoutMs = 500;
    mAggregator->SetRemoteFetchLimits(limits);
    const QByteArray good =
        Archive(QStringLiteral("ExportedEventLogs/DedodUri/tarvex.log"), cArchiveManager::eCompressionNone);
    const QByteArray outside = Archive(QStringLiteral("Shows/evil.log"), cArchiveManager::eCompressionNone);
    const QByteArray redirect = "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" + QByteArray::number(http.Port()) +
                                "/elsewhere\r\nContent-Length: 0\r\n\r\n";
    struct sCase
    {
        const char* mWhat;
        QByteArray mAnswer;
        bool mSuccess;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"good", Ok(good), true, nullptr},
        {"missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", false, "Failed to retrieve remote logs"},
        {"hang", "", false, "Failed to retrieve remote logs: timed out"},
        {"oversize", Ok(QByteArray(200 * 1024, 'x'), false), false, "larger than allowed"},
        {"redirect", redirect, false, "Failed to retrieve remote logs: answer 302"},
        {"outside", Ok(outside), false, "outside ExportedEventLogs"},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture trace;
        http.mAnswer = c.mAnswer;
        http.mRequests.clear();
        QSignalSpy copied(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);
        mAggregator->SafeCopyLogFiles();
        Settle();
        EXPECT_EQ(copied.count(), 0) << c.mWhat << ": the Tarvex has not copied yet";
        Copied(EVENT_LOG_SOURCE_TARVEX);
        ASSERT_TRUE(WaitForCopy(copied)) << c.mWhat;
        EXPECT_EQ(copied.at(0).at(0).toBool(), c.mSuccess) << c.mWhat << trace.Printed();
        // Asked for the logs and nothing else: a redirect is not followed.
        // Qt's HTTP may send the request once more when the server closes a
        // connection it kept open before Qt has taken the answer in (the
        // redirect's answer keeps the connection), so a second request for
        // the same path is no fault.
        ASSERT_GE(http.mRequests.size(), 1u) << c.mWhat;
        for (const QByteArray& request : http.mRequests)
            EXPECT_EQ(request, QByteArray("GET /DedodUriEventLogs.tar HTTP/1.1")) << c.mWhat;
        EXPECT_EQ(QFileInfo::exists(DataFile(QStringLiteral("ExportedEventLogs/DedodUri/tarvex.log"))), c.mSuccess)
            << c.mWhat;
        EXPECT_FALSE(QFileInfo::exists(DataFile(QStringLiteral("Shows/evil.log")))) << c.mWhat;
        EXPECT_FALSE(QFileInfo::exists(DataFile(QStringLiteral("DedodUriLogs.tar")))) << c.mWhat;
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mWhat << trace.Printed();
    }
}

// The sources the program builds clients for with their names, and the link
// rows to the program's own server, with and without the historic list and
// the copy controls.
TEST_F(EventLogAggregator, SourceNamesAndTheLinkRowsToTheOwnServer)
{
    const std::pair<int, const char*> sources[] = {
        {3, "Vantor"},
        {4, "Tarvex"},
        {5, "Surface"},
        {6, "Processing TouchScreen"},
        {7, "Settings TouchScreen"},
        {8, "External Screen"},
    };
    const std::string client = "Event Log Form Vantor Event Log Client";
    const std::string server = "Event Log Server";
    const std::vector<std::string> basic = {
        server + " 0x1001 -> " + client + " 0x1001 sync 1 remove 0 bidirectional 1",
        server + " 0x1000 -> " + client + " 0x1000 sync 0 remove 0 bidirectional 1",
        server + " 0x1003 -> " + client + " 0x1003 sync 0 remove 0 bidirectional 0",
        client + " 0x1005 -> " + server + " 0x1005 sync 0 remove 0 bidirectional 0",
    };
    std::vector<std::string> full = basic;
    full.push_back(server + " 0x1002 -> " + client + " 0x1002 sync 1 remove 0 bidirectional 1");
    full.push_back(server + " 0x1007 -> " + client + " 0x1007 sync 0 remove 0 bidirectional 0");
    full.push_back(client + " 0x1006 -> " + server + " 0x1006 sync 0 remove 0 bidirectional 0");
    for (bool everything : {false, true})
    {
        SCOPED_TRACE(everything);
        mAggregator = std::make_unique<cEventLogAggregator>("Event Log Form", &mUnits);
        for (const auto& [source, name] : sources)
        {
            cTaggedEventLogClient* tagged = mAggregator->Client(static_cast<eEventLogSources>(source));
            ASSERT_NE(tagged, nullptr) << source;
            EXPECT_EQ(tagged->SourceName(), QString::fromLatin1(name)) << source;
            EXPECT_EQ(int(tagged->Source()), source);
            EXPECT_EQ(tagged->Client()->GetName(), "Event Log Form " + std::string(name) + " Event Log Client");
        }
        cLinkCommandRecorder links;
        mAggregator->Link(everything, everything);
        EXPECT_EQ(links.Lines(), everything ? full : basic);
        mAggregator.reset();
        Settle();
    }
}

// What arrives on the client by method number: the recent and historic
// lists, cleared and copied reports, and a refused archive.
TEST_F(EventLogAggregator, TheClientsMethodsFromTheServer)
{
    mAggregator = std::make_unique<cEventLogAggregator>("Home Screen", &mUnits);
    cTaggedEventLogClient* tagged = mAggregator->Client(static_cast<eEventLogSources>(5));
    ASSERT_NE(tagged, nullptr);
    std::vector<std::string> heard;
    QObject listening;
    QObject::connect(tagged, &cTaggedEventLogClient::RecentEventsOccurredTagged, &listening,
                     [&](const QList<sTraceEvent>& events, bool last, eEventLogSources, const QString&) {
                         heard.push_back("recent " + std::to_string(events.size()) + (last ? " last" : ""));
                     });
    QObject::connect(tagged, &cTaggedEventLogClient::HistoricEventsOccurredTagged, &listening,
                     [&](const QList<sTraceEvent>& events, bool last, eEventLogSources, const QString&) {
                         heard.push_back("historic " + std::to_string(events.size()) + (last ? " last" : ""));
                     });
    QObject::connect(tagged, &cTaggedEventLogClient::EventLogsCleared, &listening,
                     [&](eEventLogSources) { heard.push_back("cleared"); });
    QObject::connect(tagged, &cTaggedEventLogClient::EventLogsCopied, &listening,
                     [&](eEventLogSources) { heard.push_back("copied"); });
    QObject::connect(tagged, &cTaggedEventLogClient::EventLogsReceived, &listening,
                     [&](eEventLogSources, bool success) { heard.push_back(success ? "received" : "not received"); });
    // The last part, no events, an empty text.
    const UBYTE emptyLastPart[] = {1, 0, 0, 0};
    const struct
    {
        UWORD mMethod;
        bool mList;
        const char* mHeard;
    } methods[] = {
        {4097, true, "recent 0 last"}, {4098, true, "historic 0 last"}, {4099, false, "cleared"},
        {4103, false, "copied"},       {4106, false, "not received"},
    };
    for (const auto& m : methods)
    {
        heard.clear();
        // The refusal answers a request, the client's own: the aggregator,
        // which did not ask, says so.
        std::unique_ptr<cExpectedTraces> notAsked;
        if (m.mMethod == 4106)
        {
            notAsked = std::make_unique<cExpectedTraces>(std::vector<std::string>{"Not expecting event logs"});
            tagged->GetEventLogs(cFileLocations::EventExportBaseDirectory() + QStringLiteral("EventLogs.tar.gz"));
        }
        Post(tagged->Client()->GetHandle(), m.mMethod, m.mList ? emptyLastPart : nullptr, m.mList ? 4 : 0,
             mServer->GetHandle());
        Settle();
        notAsked.reset();
        EXPECT_EQ(heard, std::vector<std::string>{m.mHeard}) << m.mMethod;
    }
}
}
