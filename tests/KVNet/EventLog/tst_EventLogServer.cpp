/*
 * Runs an event log server against a logger that keeps no files and checks what a probe object
 * receives from it. Events and requests go in through direct calls or posted messages, and the
 * answers are read back from the probe. Calls between logger and server are queued in Qt, while
 * messages travel through the router, so the tests alternate ProcessQueued and Pump. An answer
 * that crosses both needs both, in the order in which it crosses them.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/EventLog/cBaseEventLogger.h"
#include "KVNet/EventLog/cEventLogServer.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A logger without files on the test thread, the server and a client probe.
class EventLogServerTest : public cRouterFixture
{
protected:
    // The root folders point into the temporary folder before logger and server are built, so the
    // archive path used later lies in the test's own folder. The last Pump lets messages posted
    // during construction arrive before a test starts counting.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        mLogger = std::make_unique<cBaseEventLogger>();
        mServer = std::make_unique<cEventLogServer>("Event Log Server");
        mClient = std::make_unique<cProbeObject>("Client", 11);
        Pump();
    }
    // Undoes SetUp in reverse: the server goes before the logger it listens to, and all three
    // objects go before the router fixture is torn down.
    void TearDown() override
    {
        mClient.reset();
        mServer.reset();
        mLogger.reset();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    // Several passes, so that a queued call which itself queues another is carried through too.
    static void ProcessQueued()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void Subscribe(UWORD parameterMethod)
    {
        // The same number serves as source and destination method, so a test finds the messages at
        // the probe under the server's own method number.
        cRouterFixture::Subscribe(*mServer, *mClient, parameterMethod, parameterMethod);
    }

    // Texts of the list chunks received with the method, with their flags and counts.
    struct sChunk
    {
        bool mLast;
        int mCount;
        QByteArray mText;
    };
    std::vector<sChunk> Chunks(UWORD method) const
    {
        std::vector<sChunk> chunks;
        for (const cKVNetMessage& message : mClient->ReceivedWith(method))
        {
            // A chunk is a flag byte, a two-byte count at offset 1 and a terminated text at offset
            // 3. A text of 10 characters thus makes 3 + 10 + 1 = 14 bytes, and an empty one the
            // minimum of 4.
            EXPECT_GE(message.mLength, 4);
            EXPECT_TRUE(message.HasStringAt(3));
            chunks.push_back({message.GetDataBufferUBYTE(0) == 1, message.GetDataBufferUWORD(1),
                              QByteArray(message.GetDataBufferString(3))});
            EXPECT_EQ(message.mLength, chunks.back().mText.size() + 4);
        }
        return chunks;
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cBaseEventLogger> mLogger;
    std::unique_ptr<cEventLogServer> mServer;
    std::unique_ptr<cProbeObject> mClient;
};

TEST_F(EventLogServerTest, NewEvents_ReachSubscribersAtTheNextTick_InOrder)
{
    Subscribe(cEventLogServer::eNewEventMethod);
    mLogger->EventLoggerReportEvent("one");
    mLogger->EventLoggerReportErrorEvent("two");
    mLogger->EventLoggerReportHistory("three");
    // Both queues are emptied without a tick, which shows that the server holds new events back
    // until its timer runs.
    ProcessQueued();
    Pump();
    EXPECT_TRUE(mClient->ReceivedWith(cEventLogServer::eNewEventMethod).empty());

    Tick();
    ProcessQueued();
    Pump();
    const auto messages = mClient->ReceivedWith(cEventLogServer::eNewEventMethod);
    ASSERT_EQ(messages.size(), 3u);
    // Each line ends with the text, the level (3 event, 2 error, 0 history) and -1. What stands
    // before the text differs from run to run, so the end of the line alone is compared.
    const char* expected[] = {" :: one :: 3 :: -1\n", " :: two :: 2 :: -1\n", " :: three :: 0 :: -1\n"};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(messages[i].HasStringAt(0));
        const QByteArray text(messages[i].GetDataBufferString(0));
        EXPECT_TRUE(text.endsWith(expected[i])) << text.constData();
        EXPECT_EQ(messages[i].mLength, text.size() + 1);
    }
}

TEST_F(EventLogServerTest, Lists_AreSentInChunksBelowTheLimit)
{
    const QByteArray filler(220, 'e');
    // Each entry in words of its own (its number in letters, a for 0 to j
    // for 9): the same words with other numbers would be counted as repeats.
    for (int i = 0; i < 200; ++i)
    {
        QByteArray letters = QByteArray::number(i);
        for (char& digit : letters)
            digit = char('a' + (digit - '0'));
        mLogger->EventLoggerReportEvent(letters.append(' ').append(filler).constData());
    }
    ProcessQueued();

    // The lists are asked for directly, each under a method number of its own, so the chunks of
    // one cannot be mistaken for those of the other.
    mServer->UpdateNewObject(0, mClient->GetHandle(), cEventLogServer::eRecentListMethod,
                             cEventLogServer::eRecentListMethod);
    mServer->UpdateNewObject(0, mClient->GetHandle(), cEventLogServer::eHistoricListMethod,
                             cEventLogServer::eHistoricListMethod);
    ProcessQueued();
    Pump();

    const auto chunks = Chunks(cEventLogServer::eRecentListMethod);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_FALSE(chunks[0].mLast);
    EXPECT_TRUE(chunks[1].mLast);
    EXPECT_LE(chunks[0].mText.size(), cEventLogServer::cListChunkTextBytes);
    // The first chunk is as full as the next whole entry allows.
    const int lineLength = chunks[0].mText.indexOf('\n') + 1;
    // The first line carries a one-letter number and so has the shortest text. If not even a line
    // of that length would still fit, the chunk was not cut too early.
    EXPECT_GT(chunks[0].mText.size() + lineLength, cEventLogServer::cListChunkTextBytes);
    // The counts add up to the number reported: no entry is lost or sent twice where the list is
    // cut.
    EXPECT_EQ(chunks[0].mCount + chunks[1].mCount, 200);
    EXPECT_EQ(chunks[0].mText.count('\n'), chunks[0].mCount);
    // Entry 199, the last one reported, is bjj in letters and has to be in the last chunk.
    EXPECT_TRUE(chunks[1].mText.contains(" :: bjj eee"));

    // Everything is recent in this run: the historic list is empty and sends nothing.
    EXPECT_TRUE(mClient->ReceivedWith(cEventLogServer::eHistoricListMethod).empty());
}

TEST_F(EventLogServerTest, RequestLists_AnswersBothListsToTheSender)
{
    mLogger->EventLoggerReportEvent("x");
    ProcessQueued();
    Post(mServer->GetHandle(), cEventLogServer::eRequestListsMethod, nullptr, 0, mClient->GetHandle());
    // The first Pump brings the request to the server, ProcessQueued runs the logger's answer, and
    // the second Pump brings the chunks to the client.
    Pump();
    ProcessQueued();
    Pump();
    const auto recent = Chunks(cEventLogServer::eRecentListMethod);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_TRUE(recent[0].mLast);
    EXPECT_EQ(recent[0].mCount, 1);
    // An overlapping second request is answered once more, not twice.
    Post(mServer->GetHandle(), cEventLogServer::eRequestListsMethod, nullptr, 0, mClient->GetHandle());
    Post(mServer->GetHandle(), cEventLogServer::eRequestListsMethod, nullptr, 0, mClient->GetHandle());
    Pump();
    ProcessQueued();
    Pump();
    // The probe was not cleared, so 3 is the one chunk from before plus one for each of the two
    // new requests. Had each answer gone to both waiting requests, it would be 1 + 4 = 5.
    EXPECT_EQ(Chunks(cEventLogServer::eRecentListMethod).size(), 3u);
}

TEST_F(EventLogServerTest, Archive_IsSentInChunksAndTheTempFileRemoved)
{
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    QByteArray data(100000, '\0');
    // The byte pattern repeats every 256 bytes, and the chunks cut it at other places, so swapped
    // or shifted chunks would not compare equal.
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    struct sCase
    {
        const char* mWhat;
        bool mWriteFile;
        bool mSuccess;
    };
    // An empty file is reported as a success but has nothing to send, so it is expected to end
    // like a missing archive.
    const sCase cases[] = {{"archive written", true, true}, {"no archive", false, false}, {"empty file", true, true}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        mClient->ClearReceived();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (c.mWriteFile)
        {
            // The file closes at the end of this block, so its bytes are on disk before the server
            // opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(std::string(c.mWhat) == "empty file" ? QByteArray() : data);
        }
        cTraceCapture capture;
        // The destination has to be set before LogsArchived, which sends to it and then forgets
        // it.
        mServer->SetEventLogsReplyInfo(0, mClient->GetHandle());
        mServer->LogsArchived(c.mSuccess);
        Pump();
        const auto chunks = mClient->ReceivedWith(cEventLogServer::eArchiveChunkMethod);
        if (std::string(c.mWhat) == "archive written")
        {
            ASSERT_EQ(chunks.size(), 3u);
            // Each chunk starts with the count of bytes still to come after it. The first two
            // carry 39996 bytes: 100000 - 39996 = 60004, then 60004 - 39996 = 20008. The last
            // carries 20008 and leaves 0, which tells the receiver that the archive is complete.
            const ULONG remaining[] = {60004, 20008, 0};
            QByteArray received;
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(chunks[i].GetDataBufferULONG(0), remaining[i]);
                received.append(reinterpret_cast<const char*>(chunks[i].Data()) + 4, chunks[i].mLength - 4);
            }
            EXPECT_EQ(received, data);
            EXPECT_TRUE(mClient->ReceivedWith(cEventLogServer::eNoArchiveMethod).empty());
        }
        else
        {
            EXPECT_TRUE(chunks.empty());
            EXPECT_EQ(mClient->ReceivedWith(cEventLogServer::eNoArchiveMethod).size(), 1u);
            EXPECT_TRUE(capture.Contains("Cannot open logs export file"));
        }
        // Whatever the outcome, the temp file is gone and the destination is back to 0xFFFF, the
        // value for none, so a later archive cannot go to an earlier asker.
        EXPECT_FALSE(QFileInfo::exists(path));
        UWORD connection = 0, handle = 0;
        mServer->GetEventLogsReplyInfo(&connection, &handle);
        EXPECT_EQ(connection, 0xFFFF);
        EXPECT_EQ(handle, 0xFFFF);
    }

    // With no one to send to, nothing is sent.
    cTraceCapture capture;
    mClient->ClearReceived();
    // The last case above left no destination, so even a reported success sends nothing and is
    // just traced.
    mServer->LogsArchived(true);
    Pump();
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_TRUE(capture.Contains("Invalid reply destination for event log archive"));
}

TEST_F(EventLogServerTest, RemoveLogs_InformsLogsCleared)
{
    Subscribe(cEventLogServer::eLogsClearedMethod);
    Post(mServer->GetHandle(), cEventLogServer::eRemoveLogsMethod, nullptr, 0, mClient->GetHandle());
    Pump();
    ProcessQueued();
    Pump();
    const auto messages = mClient->ReceivedWith(cEventLogServer::eLogsClearedMethod);
    ASSERT_EQ(messages.size(), 1u);
    // The notice has no payload; its method number says it all.
    EXPECT_EQ(messages[0].mLength, 0);
}
