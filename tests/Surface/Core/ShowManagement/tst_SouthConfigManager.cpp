/*
 * Checks how a manager of view lists loads, saves and shares its list, once as a text file and
 * once as a byte message. Each test builds a manager on a temporary data folder, feeds it a file
 * before construction or a message after it, then compares the views in memory, the file on disk
 * and the messages received by probe clients. Both forms start with a version and then give each
 * view as a type number followed by its fields: type 2 has none, types 0 and 1 have one, type 3
 * has three. A file puts each view on its own line, while a message runs them together, so there
 * the type alone tells where the next view starts.
 */
#include "Surface/Core/ShowManagement/cSouthConfigManager.h"

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/Surface/SouthConfig/cSouthConfigDataBase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SouthConfigManagerTests
{
using tBytes = std::vector<UBYTE>;
using cManager = cSouthConfigManager;

class SouthLayouts : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        // QFile creates a file but no parent folders, so Write() would fail in a fresh root
        // without this.
        QDir().mkpath(cFileLocations::SouthConfigDirectory());
    }
    static QByteArray Read(const char* name)
    {
        QFile file(cFileLocations::SouthConfigDirectory() + name);
        // The marker tells an absent file from an empty one, which would give an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void Write(const char* name, const QByteArray& content)
    {
        // The file is closed when this local goes out of scope, so the content is on disk before a
        // manager is built to read it.
        QFile file(cFileLocations::SouthConfigDirectory() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static tBytes Payload(const cKVNetMessage& message)
    {
        return tBytes(message.Data(), message.Data() + message.mLength);
    }
    static void Send(const cManager& manager, const cProbeObject& from, const tBytes& payload)
    {
        // The sender's handle goes along with the bytes, which lets a test tell the sending client
        // from the other subscribers. Pump() then runs before returning, so callers can check
        // results straight away.
        Post(manager.GetHandle(), cManager::cLayoutMethod, payload.data(), int(payload.size()), from.GetHandle());
        Pump();
    }

    // A new fixture object is made per test, so this exists before SetUp() runs and outlasts
    // TearDown().
    cTemporaryDataRoot mRoot;
};

TEST_F(SouthLayouts, FirstStartWritesTheDefaults_AWrongVersionFileIsKeptAndReplacedByThem)
{
    {
        // The inner block destroys both managers, so the later one of the same name starts from
        // the file and not from a live list.
        cManager processing(cManager::cProcessingObjectName, cManager::eSouthProcessingScreen);
        cManager settings(cManager::cSettingsObjectName, cManager::eSouthSettingsScreen);
        EXPECT_EQ(processing.GetViews().size(), 3u);
        EXPECT_EQ(settings.GetViews().size(), 2u);
    }
    EXPECT_EQ(Read("SouthProcessingScreen.dat"), QByteArray("1\n0,0,\n1,0,\n2,\n"));
    EXPECT_EQ(Read("SouthSettingsScreen.dat"), QByteArray("1\n3,0,5,15,\n3,2,5,15,\n"));

    Write("SouthSettingsScreen.dat", "2\n2,\n");
    // Must exist before the manager, because the file is read and the mismatch traced during
    // construction.
    cTraceCapture trace;
    cManager settings(cManager::cSettingsObjectName, cManager::eSouthSettingsScreen);
    EXPECT_TRUE(trace.Contains("mismatched version numbers"));
    // The refused file holds one view, so a count of two shows that the defaults were taken.
    EXPECT_EQ(settings.GetViews().size(), 2u);
    EXPECT_EQ(Read("SouthSettingsScreen.dat"), QByteArray("1\n3,0,5,15,\n3,2,5,15,\n"));
    EXPECT_EQ(Read("SouthSettingsScreen.dat.refused"), QByteArray("2\n2,\n"));
    EXPECT_TRUE(trace.Contains("kept whole as"));
}

// Lines of unknown views are left out, said so, and the file is kept whole
// beside the next one written.
TEST_F(SouthLayouts, AFileListIsRead_UnknownTypesLeftOutAndTheFileKept)
{
    const QByteArray text("1\n2,\n9,1,\n3,6,5,15,\n1,1,\n");
    Write("SouthProcessingScreen.dat", text);
    cTraceCapture trace;
    cManager processing(cManager::cProcessingObjectName, cManager::eSouthProcessingScreen);
    ASSERT_EQ(processing.GetViews().size(), 3u);
    EXPECT_EQ(processing.GetViews()[0]->GetViewType(), eSouthViewValuesOnly);
    EXPECT_EQ(processing.GetViews()[1]->GetViewType(), eSouthViewMeters);
    EXPECT_EQ(processing.GetViews()[2]->GetViewType(), eSouthViewUnifiedGraphs);
    EXPECT_TRUE(trace.Contains("line 3 is not a view"));
    processing.WriteFile();
    EXPECT_EQ(Read("SouthProcessingScreen.dat.refused"), text);
    EXPECT_EQ(Read("SouthProcessingScreen.dat"), QByteArray("1\n2,\n3,6,5,15,\n1,1,\n"));
}

TEST_F(SouthLayouts, ClientsShareEveryList_TheSenderIsNotEchoed)
{
    cManager processing(cManager::cProcessingObjectName, cManager::eSouthProcessingScreen);
    cProbeObject first("South Client 1", 1), second("South Client 2", 1);
    Subscribe(processing, first, PARAMETER_BASE, cManager::cLayoutMethod, true);
    Subscribe(processing, second, PARAMETER_BASE, cManager::cLayoutMethod, true);
    // Subscribing alone delivers the current list, with no change needed first.
    ASSERT_EQ(first.ReceivedWith(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(Payload(first.ReceivedWith(PARAMETER_BASE)[0]), (tBytes{1, 0, 0, 1, 0, 2}));
    // Drops the lists received on subscribing, so the counts below reflect the sent change alone.
    first.ClearReceived();
    second.ClearReceived();

    // Version byte 7 is stored all the same.
    const tBytes list = {7, 3, 1, 5, 15, 0, 1};
    Send(processing, first, list);
    EXPECT_TRUE(first.ReceivedWith(PARAMETER_BASE).empty());
    ASSERT_EQ(second.ReceivedWith(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(Payload(second.ReceivedWith(PARAMETER_BASE)[0]), list);
    // Type 3 takes 1, 5 and 15, then type 0 takes the last 1. The file carries version 1 although
    // the message said 7.
    EXPECT_EQ(Read("SouthProcessingScreen.dat"), QByteArray("1\n3,1,5,15,\n0,1,\n"));

    // A client that links later gets the changed list at once.
    cProbeObject third("South Client 3", 1);
    Subscribe(processing, third, PARAMETER_BASE, cManager::cLayoutMethod, true);
    ASSERT_EQ(third.ReceivedWith(PARAMETER_BASE).size(), 1u);
    // The late client gets version 1, whereas the second client received the sender's bytes
    // unchanged, with the 7.
    EXPECT_EQ(Payload(third.ReceivedWith(PARAMETER_BASE)[0]), (tBytes{1, 3, 1, 5, 15, 0, 1}));

    // Only the version byte: an empty list.
    Send(processing, first, {1});
    EXPECT_TRUE(processing.GetViews().empty());
    EXPECT_EQ(Read("SouthProcessingScreen.dat"), QByteArray("1\n"));
}

TEST_F(SouthLayouts, ListsCutShortOrOfUnknownViews_AreReadWithinTheirLength)
{
    cManager settings(cManager::cSettingsObjectName, cManager::eSouthSettingsScreen);
    cProbeObject client("South Client", 1);
    cTraceCapture trace;
    // A meter view cut after two of its three fields: dropped, the views before kept.
    Send(settings, client, {1, 2, 0, 1, 3, 0, 5});
    // The defaults also number two, so the count alone proves nothing; the type below does, since
    // the second default is a type 3 view.
    ASSERT_EQ(settings.GetViews().size(), 2u);
    EXPECT_EQ(settings.GetViews()[1]->GetViewType(), eSouthViewSeparateGraphs);
    // An unknown type byte is skipped and reading goes on.
    Send(settings, client, {1, 9, 2});
    // In a message just the byte 9 is skipped, as no line end marks where its fields stop; the 2
    // after it is read as a view of its own.
    ASSERT_EQ(settings.GetViews().size(), 1u);
    EXPECT_EQ(settings.GetViews()[0]->GetViewType(), eSouthViewValuesOnly);
    EXPECT_TRUE(trace.Contains("Unhandled type"));
    // An empty message: an empty list, nothing read beyond it.
    Send(settings, client, {});
    // One view was left from the previous message, so an empty list shows that this one replaced
    // it.
    EXPECT_TRUE(settings.GetViews().empty());
}
} // namespace SouthConfigManagerTests
