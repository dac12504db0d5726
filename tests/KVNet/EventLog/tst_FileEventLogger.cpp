/*
 * Drives the file-backed event logger through start-up, rotation, write-out, removal, copying and
 * archiving, and checks the files on disk as well as the lists it answers with. Most tests prepare
 * log files, start the logger on the test thread, report events, then let queued calls run and
 * call the timer by hand. Reported entries reach the file on a timer tick, on a copy or when the
 * logger goes, so the order of these calls decides what a file holds. The last two tests use the
 * controller instead, with the logger on a thread of its own.
 */
#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "KVNet/EventLog/cFileEventLogger.h"
#include "KVNet/EventLog/iEventTimeSource.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "KVNet/Core/cTrace.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The current file has this plain name. Rotated generations add .1, .2 and so on, with .1 the
// newest.
const char* const cLogName = "VantorEventLog.log";

// Formats through the event's own stream operator, so prepared files hold lines the logger can
// read back. The time is fixed, which leaves the text as the one thing that sets a line's length.
QString EventLine(const QString& text)
{
    sTraceEvent event;
    event.mTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8));
    event.SetText(text.toUtf8().constData());
    event.mLevel = 3;
    QString line;
    QTextStream stream(&line);
    stream << event;
    stream.flush();
    return line;
}

// A log file of numbered entries, padded past a size when asked.
void WriteLog(const QString& path, const QString& prefix, int entries, qint64 atLeastBytes = 0)
{
    QFile file(path);
    // A failed ASSERT leaves this function alone; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes;
    for (int i = 0; i < entries; ++i)
        bytes += EventLine(QStringLiteral("%1 %2").arg(prefix).arg(i)).toUtf8();
    // Padding is added in whole lines, so the file may end a little above the size asked for. With
    // 0 entries and 25001 bytes, the file consists of padding lines alone.
    while (bytes.size() < atLeastBytes)
        bytes += EventLine(prefix + QStringLiteral(" padding")).toUtf8();
    file.write(bytes);
}

// A missing file reads as empty. Tests that have to tell the two apart ask QFileInfo as well.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A number written in letters, a for 0 to j for 9: 299 is cjj.
QString Letters(int number)
{
    QString letters = QString::number(number);
    for (QChar& digit : letters)
        digit = QLatin1Char(char('a' + digit.digitValue()));
    return letters;
}

void ProcessQueued()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Gives the same time on every call, so the stamp of a reported event can be compared exactly.
class cFixedClock : public iEventTimeSource
{
public:
    QDateTime GetDateTime() override { return QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5)); }
};
}

// The logger runs on the test thread: start-up is called directly, queued
// requests are delivered by processing events and the timer is called by hand.
class FileEventLoggerTest : public ::testing::Test
{
protected:
    QString LogPath(const QString& suffix = QString()) const { return mLogs.filePath(cLogName + suffix); }

    // Tests that start a second logger reset mLogger first: the assignment would otherwise build
    // the new logger while the old one still exists and has the same files in use.
    cFileEventLogger& Start()
    {
        mLogger = std::make_unique<cFileEventLogger>(QDir(mLogs.path()), cLogName,
                                                     QDir(mData.filePath("ExportedEventLogs/Vantor")));
        mLogger->InitOnThread();
        return *mLogger;
    }

    // The recent and historic lists as the logger answers them.
    std::pair<QList<sTraceEvent>, QList<sTraceEvent>> Lists()
    {
        // The spies have to be in place before the requests, as the answers arrive as signals
        // while the queued calls run.
        QSignalSpy recent(mLogger.get(), &cBaseEventLogger::RecentEventList);
        QSignalSpy historic(mLogger.get(), &cBaseEventLogger::HistoricEventList);
        mLogger->RequestRecentEventList(1, 2, 3);
        mLogger->RequestHistoricEventList(1, 2, 3);
        ProcessQueued();
        // Unless each request got exactly one answer, the result is a pair of empty lists, so
        // nothing is read from a spy that caught nothing.
        if (recent.size() != 1 || historic.size() != 1)
            return {};
        return {recent[0][0].value<QList<sTraceEvent>>(), historic[0][0].value<QList<sTraceEvent>>()};
    }

    QTemporaryDir mLogs;
    QTemporaryDir mData;
    // Declared after the folders and so destroyed before them: entries written as the logger goes
    // still find their folder.
    std::unique_ptr<cFileEventLogger> mLogger;
};

TEST_F(FileEventLoggerTest, FirstStart_CreatesFolderAndEmptyCurrentFile)
{
    // The temporary folder itself is removed, so start-up has to create it before it can open the
    // file.
    QDir(mLogs.path()).removeRecursively();
    Start();
    EXPECT_TRUE(QFileInfo::exists(LogPath()));
    EXPECT_EQ(QFileInfo(LogPath()).size(), 0);
    const auto lists = Lists();
    EXPECT_TRUE(lists.first.isEmpty());
    EXPECT_TRUE(lists.second.isEmpty());
}

TEST_F(FileEventLoggerTest, Start_OversizedCurrentFile_RotatesBeforeReading)
{
    // Rotation moves this file from .1 to .2, and the oversized current file takes its place as
    // .1.
    WriteLog(LogPath(".1"), "older", 3);
    // One byte above the limit of 25000 is the least that has to trigger a rotation at start.
    WriteLog(LogPath(), "current", 0, 25001);
    ASSERT_GT(QFileInfo(LogPath()).size(), 25000);
    Start();
    EXPECT_EQ(QFileInfo(LogPath()).size(), 0);
    EXPECT_TRUE(ReadAll(LogPath(".2")).contains("older 2"));
    const auto lists = Lists();
    ASSERT_FALSE(lists.second.isEmpty());
    // The current file was emptied, so this entry can only come from .1, which shows that reading
    // follows the rotation.
    EXPECT_STREQ(lists.second.first().mText, "current padding");
}

TEST_F(FileEventLoggerTest, Rotation_MovesGenerationsUpAndStopsAtGaps)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<int> mPresent;               // generations on disk before; 0 is the current file
        std::vector<std::pair<int, int>> mAfter; // generation -> which old generation it now holds (-1: none)
    };
    // With all ten present, each moves up by one and the old .10 is dropped. With .2 missing, the
    // current file becomes .1 and .1 fills the gap as .2; .3 stays where it is and no .4 appears.
    const std::vector<sCase> cases = {
        {"all ten", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{1, 0}, {2, 1}, {5, 4}, {10, 9}}},
        {"gap at .2", {0, 1, 3}, {{1, 0}, {2, 1}, {3, 3}, {4, -1}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Files left by the previous case would fill the gaps that the next one depends on.
        for (const QString& name : QDir(mLogs.path()).entryList(QDir::Files))
            QFile::remove(mLogs.filePath(name));
        for (int generation : c.mPresent)
        {
            const QString suffix = generation ? QStringLiteral(".%1").arg(generation) : QString();
            // The current file alone is padded past the limit, as its size is what sets off the
            // rotation.
            WriteLog(LogPath(suffix), QStringLiteral("gen%1").arg(generation), 2, generation == 0 ? 25001 : 0);
        }
        Start();
        for (const auto& after : c.mAfter)
        {
            const QByteArray bytes = ReadAll(LogPath(QStringLiteral(".%1").arg(after.first)));
            if (after.second < 0)
                EXPECT_TRUE(bytes.isEmpty()) << after.first;
            else
                EXPECT_TRUE(bytes.contains(QStringLiteral("gen%1 1").arg(after.second).toUtf8())) << after.first;
        }
        EXPECT_FALSE(ReadAll(LogPath(".10")).contains("gen10"));
        mLogger.reset();
    }
}

TEST_F(FileEventLoggerTest, Start_ReadsBackOnlyNewestGenerationAndCurrentFile)
{
    // Ten generations of two entries each, so reading any more than the newest would show in the
    // count below.
    for (int generation = 10; generation >= 1; --generation)
        WriteLog(LogPath(QStringLiteral(".%1").arg(generation)), QStringLiteral("gen%1").arg(generation), 2);
    WriteLog(LogPath(), "gen0", 2);
    Start();
    const auto lists = Lists();
    // Two entries from .1 and two from the current file, oldest first. The entries of .2 to .10
    // stay on disk unread.
    ASSERT_EQ(lists.second.size(), 4);
    EXPECT_STREQ(lists.second[0].mText, "gen1 0");
    EXPECT_STREQ(lists.second[3].mText, "gen0 1");
}

TEST_F(FileEventLoggerTest, RecentAndHistoricLists_SplitAtThisRun)
{
    WriteLog(LogPath(), "old", 40);
    cFixedClock clock;
    Start().mDateTimeSource = &clock;
    mLogger->EventLoggerReportEvent("first");
    mLogger->EventLoggerReportErrorEvent("second");
    // Asked before the queued calls run: the error flag is set by the report itself and does not
    // wait for the entry to be delivered.
    EXPECT_TRUE(mLogger->HasErrorBeenReported());
    ProcessQueued();
    const auto lists = Lists();
    // The 40 entries read from the file are historic and the two reported since the start are
    // recent; neither list holds entries of the other.
    ASSERT_EQ(lists.first.size(), 2);
    EXPECT_EQ(lists.second.size(), 40);
    EXPECT_STREQ(lists.first[1].mText, "second");
    EXPECT_EQ(lists.first[1].mLevel, EventLogger::eError);
    EXPECT_EQ(lists.first[0].mTime, clock.GetDateTime());
}

TEST_F(FileEventLoggerTest, WriteOut_Utf8AndLineEnds_SurviveRestart)
{
    Start();
    // The literal is split because a hex escape takes every hex digit that follows, so \x9C and
    // the letter A would become one escape. The text holds a line end and the field separator,
    // either of which could break the line format if written as it is.
    const char* text = "Sc\xC3\xA8ne \xE2\x80\x9C"
                       "A\"\nforged :: line";
    mLogger->EventLoggerReportNotification(text);
    ProcessQueued();
    mLogger->TimerTick();
    mLogger.reset();

    const QByteArray bytes = ReadAll(LogPath());
    // One line end in the file means that the one inside the text was stored in another form.
    // Otherwise the text's second half would read back as a line of its own.
    EXPECT_EQ(bytes.count('\n'), 1);
    EXPECT_TRUE(bytes.contains("Sc\xC3\xA8ne"));
    Start();
    const auto lists = Lists();
    ASSERT_EQ(lists.second.size(), 1);
    // The text comes back unchanged, line end and separator included, so what was altered for the
    // file is restored on reading.
    EXPECT_STREQ(lists.second[0].mText, text);
    EXPECT_EQ(lists.second[0].mLevel, EventLogger::eNotification);
}

TEST_F(FileEventLoggerTest, WriteOut_PastLimit_RotatesAndKeepsEveryEntry)
{
    Start();
    const QString text = QString(200, QLatin1Char('x'));
    // Entries in words of their own: the same words with other numbers alone
    // would be counted as one source's repeats.
    for (int i = 0; i < 300; ++i)
        mLogger->EventLoggerReportEvent(QStringLiteral("%1 %2").arg(Letters(i)).arg(text).toUtf8().constData());
    ProcessQueued();
    mLogger->TimerTick();
    EXPECT_TRUE(QFileInfo::exists(LogPath(".1")));
    EXPECT_TRUE(QFileInfo::exists(LogPath(".2")));
    // The file grows past the limit by at most ten entries before it rotates.
    EXPECT_LT(QFileInfo(LogPath(".2")).size(), 25000 + 10 * 260);
    // How many rotations take place depends on the line length, so .3 is read as well; it adds
    // nothing if it does not exist.
    const QByteArray all =
        ReadAll(LogPath(".3")) + ReadAll(LogPath(".2")) + ReadAll(LogPath(".1")) + ReadAll(LogPath());
    // One line for each entry over all files: none was lost or written twice at a rotation. The
    // text looked for next is entry 299, the last.
    EXPECT_EQ(all.count('\n'), 300);
    EXPECT_TRUE(all.contains("cjj xx"));
}

TEST_F(FileEventLoggerTest, RemoveAllLogs_DeletesGenerationsAndDumps_ClearsError)
{
    WriteLog(LogPath(".1"), "a", 2);
    WriteLog(LogPath(), "b", 2);
    // A dump file does not carry the log's name, yet it has to go with the logs.
    WriteLog(mLogs.filePath("crash.dmp"), "dump", 1);
    Start();
    mLogger->EventLoggerReportExplicitErrorEvent("bad");
    ProcessQueued();
    // The spy is set before the request, and the request itself is queued, so nothing is removed
    // until the events are processed.
    QSignalSpy cleared(mLogger.get(), &cBaseEventLogger::EventLogsCleared);
    mLogger->PermanentlyRemoveAllLogs();
    ProcessQueued();
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_FALSE(mLogger->HasErrorBeenReported());
    // The current file is the only one left and it is empty, so logging can go on in it at once.
    EXPECT_EQ(QDir(mLogs.path()).entryList(QDir::Files), QStringList({cLogName}));
    EXPECT_EQ(QFileInfo(LogPath()).size(), 0);
    const auto lists = Lists();
    EXPECT_TRUE(lists.first.isEmpty() && lists.second.isEmpty());
}

TEST_F(FileEventLoggerTest, CopyTwiceThenArchive_WorksAndCleansUpExportOnly)
{
    WriteLog(LogPath(), "old", 2);
    Start();
    QSignalSpy copied(mLogger.get(), &cBaseEventLogger::EventLogsCopied);
    QSignalSpy archived(mLogger.get(), &cBaseEventLogger::EventLogsArchived);
    mLogger->EventLoggerReportEvent("new");
    ProcessQueued();
    {
        // The second copy finds the files of the first in its way and has to replace them without
        // tracing an error.
        cTraceCapture capture;
        mLogger->CopyEventLogs();
        ProcessQueued();
        mLogger->CopyEventLogs();
        ProcessQueued();
        EXPECT_FALSE(capture.Contains("ERROR: "));
    }
    ASSERT_EQ(copied.size(), 2);
    const QString exported = mData.filePath(QStringLiteral("ExportedEventLogs/Vantor/") + cLogName);
    // No timer tick has run since the event was reported, so the copy itself has to write pending
    // entries out first.
    EXPECT_TRUE(ReadAll(exported).contains("new"));

    const QString archivePath = mData.filePath("EventLogs.tar.gz");
    mLogger->ArchiveEventLogs(archivePath.toUtf8().constData());
    ProcessQueued();
    ASSERT_EQ(archived.size(), 1);
    EXPECT_TRUE(archived[0][0].toBool());
    // Archiving takes the exported folder with it, parent included, but leaves the logger's own
    // files in place.
    EXPECT_FALSE(QFileInfo::exists(mData.filePath("ExportedEventLogs")));
    EXPECT_TRUE(QFileInfo::exists(LogPath()));
    // Paths in the archive start at the export folder and not at the root of the file system.
    EXPECT_TRUE(
        cArchiveManager::GetFileList(archivePath).contains(QStringLiteral("ExportedEventLogs/Vantor/") + cLogName));

    // Nothing exported now: the archive fails, and says so.
    QFile::remove(archivePath);
    cTraceCapture capture;
    mLogger->ArchiveEventLogs(archivePath.toUtf8().constData());
    ProcessQueued();
    // The failure is still signalled, with false, so whoever waits for the archive gets an answer.
    ASSERT_EQ(archived.size(), 2);
    EXPECT_FALSE(archived[1][0].toBool());
}

TEST_F(FileEventLoggerTest, CorruptLogFile_IsReportedAndLoggingGoesOn)
{
    {
        QFile file(LogPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is given because the text starts with a zero byte, which would otherwise end
        // it at once: 3 raw bytes, 8 for the blank and the word, and 1 line end make 12.
        file.write(QByteArray("\x00\xFF\xFE garbage\n", 12) + EventLine("good").toUtf8());
    }
    cTraceCapture capture;
    Start();
    EXPECT_TRUE(capture.Contains("unreadable lines"));
    mLogger->EventLoggerReportEvent("after");
    ProcessQueued();
    mLogger->TimerTick();
    EXPECT_TRUE(ReadAll(LogPath()).contains("after"));
    // The readable line stays in the file: start-up reports the bad one without dropping the rest,
    // and new entries are added behind.
    EXPECT_TRUE(ReadAll(LogPath()).contains("good"));
}

TEST(EventLoggerController, InitEventLogger_RunsLoggerOnItsThreadUntilDeleted)
{
    QTemporaryDir home;
    cFileLocations::SetRootFolders(home.filePath("home"), home.filePath("data"));
    cEventLoggerController* controller = cEventLoggerController::InitEventLogger();
    // Checked right after the call without any waiting: when InitEventLogger returns, the instance
    // is set and the log file exists.
    ASSERT_NE(cEventLogger::InstanceQuiet(), nullptr);
    EXPECT_EQ(cBaseEventLogger::BaseEventLoggerInstance(), controller->Logger());
    EXPECT_NE(controller->Logger()->thread(), QThread::currentThread());
    EXPECT_TRUE(QFileInfo::exists(cFileLocations::EventLogDirectory() + cFileLocations::EventLogFileName()));
    cEventLogger::InstanceQuiet()->EventLoggerReportEvent("from the main thread");
    delete controller;
    // Deleting the controller clears both instance pointers, so a later report finds no logger
    // instead of one already destroyed.
    EXPECT_EQ(cEventLogger::InstanceQuiet(), nullptr);
    EXPECT_EQ(cBaseEventLogger::BaseEventLoggerInstance(), nullptr);
    // Pending entries are written out when the logger goes.
    EXPECT_TRUE(ReadAll(cFileLocations::EventLogDirectory() + cFileLocations::EventLogFileName())
                    .contains("from the main thread"));
    cFileLocations::ResetRootFolders();
}

// One error line traced thousands of times a second (a fault's retry loop)
// is held back and counted on its way to the event log, so the log's earlier
// lines stay: the flood alone would fill every generation several times.
TEST(EventLoggerController, AFloodOfOneErrorLine_LeavesTheLogsEarlierLinesInPlace)
{
    QTemporaryDir home;
    cFileLocations::SetRootFolders(home.filePath("home"), home.filePath("data"));
    cEventLoggerController* controller = cEventLoggerController::InitEventLogger();
    ASSERT_NE(cEventLogger::InstanceQuiet(), nullptr);
    // These two lines are the earlier ones that have to outlive the flood.
    cEventLogger::InstanceQuiet()->EventLoggerReportEvent("Application Started");
    KV_HISTORY("Recalling Show: %s", "GigA");

    // At least 5,000 lines over more than one of the limiter's windows.
    constexpr int cLeast = 5000;
    int traced = 0;
    {
        // The flood is this case's own: what it prints is taken in here.
        const cTraceCapture printed{cTraceCapture::sPrintedOnly{}};
        QElapsedTimer flood;
        flood.start();
        // Both conditions have to be met: a fast machine reaches the count early and goes on for
        // 2.5 seconds, while a slow one goes on until it has traced 5000 lines.
        while (traced < cLeast || flood.elapsed() < 2500)
        {
            KV_ERR("Recall queue full, recall of scene %d refused", 7);
            ++traced;
        }
        // Lines held back so far are told now, while the capture is still in place and the logger
        // still exists.
        FlushRepeatedTraces();
        EXPECT_LT(printed.CountPrinted("Recall queue full"), 200);
    }
    // Pending entries are written out when the logger goes.
    delete controller;

    QByteArray all;
    const QString log = cFileLocations::EventLogDirectory() + cFileLocations::EventLogFileName();
    // Collects from the oldest generation down to .1 and then the current file, so the bytes stand
    // in the order in which they were logged.
    for (int generation = cFileEventLogger::cGenerations; generation > 0; --generation)
        all += ReadAll(log + QLatin1Char('.') + QString::number(generation));
    all += ReadAll(log);
    cFileLocations::ResetRootFolders();
    // What the flood would have written, had every line reached the log.
    const qint64 flooded = qint64(traced) * QByteArray("Recall queue full, recall of scene 7 refused").size();
    // If the flood could not fill every generation and the current file, finding the early lines
    // again would prove nothing.
    ASSERT_GT(flooded, (cFileEventLogger::cGenerations + 1) * cFileEventLogger::cRotateBytes);
    EXPECT_TRUE(all.contains("Application Started"));
    EXPECT_TRUE(all.contains("Recalling Show: GigA"));
    EXPECT_TRUE(all.contains("repeated")) << "the held-back lines are told with their count";
    EXPECT_LT(all.count("Recall queue full"), 200) << "of " << traced << " traced";
}
