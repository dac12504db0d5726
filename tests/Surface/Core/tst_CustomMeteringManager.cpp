/*
 * Follows four metering layouts between their user files, the manager's memory and the clients
 * that subscribe to them. A layout arrives as a packed message or is read from a text file with a
 * version line and then one line for each row; tests compare the bytes on disk with the payloads
 * heard. Files meant for start-up must be written before Build(), and a trace capture must be open
 * by then to catch what the reading reports. Layouts are indexed from 0 and their files from 1, so
 * layout 2 lives in Custom3.dat.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/UserFiles/cCustomMeteringManager.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cTraceCapture.h"
#include "UserFileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CustomMeteringTesting
{
using tManager = cCustomMeteringManager;
using tBytes = UserFileTesting::tBytes;

using UserFileTesting::Contents;
using UserFileTesting::WriteBytes;

class CustomMeteringManager : public UserFileTesting::cUserFileFixture<tManager>
{
protected:
    static std::vector<tBytes> Payloads(const cProbeObject& probe, UWORD method)
    {
        // Returns whole payloads in the order received and leaves the probe as it is, so a test
        // calls Clear() when it needs a fresh start.
        std::vector<tBytes> payloads;
        for (const cKVNetMessage& message : probe.ReceivedWith(method))
            payloads.emplace_back(message.Data(), message.Data() + message.mLength);
        return payloads;
    }
    QString UserFile(int number) const
    {
        return cFileLocations::CustomMetersDirectory() + QStringLiteral("Custom%1.dat").arg(number);
    }
};

TEST_F(CustomMeteringManager, FirstStart_WritesFourFiles_ALinkingClientGetsFourEmptyLayouts)
{
    Build();
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(Contents(UserFile(number)), QByteArray("1\n")) << number;
    // Joins after the start and no layout changes afterwards, so the one payload it gets for each
    // method comes from linking itself. An empty layout is the single byte 0, a count of no rows.
    cProbeObject linking("Meter linking client", tManager::cNumberOfParameters);
    Pump();
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tManager::cLayouts; ++method)
        Subscribe(*mManager, linking, method, method, true);
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tManager::cLayouts; ++method)
        EXPECT_EQ(Payloads(linking, method), std::vector<tBytes>{tBytes{0}}) << method;
}

// A client on another connection gets a layout there, the last layout's too.
TEST_F(CustomMeteringManager, AClientOnAnotherConnectionGetsTheLastLayoutThere)
{
    Build();
    cInstalledRecordingNetwork network(8);
    // The last of the layout methods, the edge of the range that has to be served.
    const UWORD lastLayout = PARAMETER_BASE + tManager::cLayouts - 1;
    std::vector<tBytes> layouts;
    for (const cKVNetMessage& message :
         SubscribeFromAnotherConnection(network.mSent, mManager->GetHandle(), lastLayout, lastLayout))
        layouts.emplace_back(message.Data(), message.Data() + message.mLength);
    EXPECT_EQ(layouts, std::vector<tBytes>{tBytes{0}});
}

TEST_F(CustomMeteringManager, Rows_SkipInvalidKeys_TypeNineBecomesMain)
{
    cTraceCapture trace;
    // Three of the pieces become keys: 13,2 and 1,3 as they stand and 9,0 as the main strip. The
    // empty piece, x and 300,1 are skipped without ending the row; 300 is more than a type byte
    // can hold.
    const tManager::tRow row = tManager::ReadRowIn("13,2;;x;1,3;9,0;300,1;");
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0], sChannelStripKey(eChannelStripDCA, 2));
    EXPECT_EQ(row[1], sChannelStripKey(eChannelStripInput, 3));
    EXPECT_EQ(row[2], sChannelStripKey(eChannelStripMain, 0));
    EXPECT_TRUE(trace.Contains("Invalid channel (x) from file"));
    EXPECT_TRUE(trace.Contains("Invalid channel (300,1) from file"));
}

TEST_F(CustomMeteringManager, Files_ReadAtStart_OtherVersionsRewrittenWithoutTellingAndKeptWhole)
{
    // The blank second line is a row without meters. It counts as a row, so the layout has two and
    // is not trimmed to one.
    WriteBytes(UserFile(1), "1\n1,0;1,1;\n\n");
    WriteBytes(UserFile(2), "2\n1,0;\n");
    // The version is the line's low byte: 257 reads as 1.
    WriteBytes(UserFile(3), "257\n1,2;\n");
    cTraceCapture trace;
    Build();
    EXPECT_EQ(mManager->GetLayout(2), (tManager::tLayout{{{eChannelStripInput, 2}}}));
    EXPECT_FALSE(QFileInfo::exists(UserFile(3) + ".refused"));
    EXPECT_EQ(mManager->GetLayout(0).size(), 2);
    EXPECT_EQ(mManager->GetLayout(0)[0], (tManager::tRow{{eChannelStripInput, 0}, {eChannelStripInput, 1}}));
    EXPECT_TRUE(mManager->GetLayout(0)[1].isEmpty());
    EXPECT_EQ(Contents(UserFile(1)), QByteArray("1\n1,0;1,1;\n\n"));
    EXPECT_FALSE(QFileInfo::exists(UserFile(1) + ".refused"));
    EXPECT_TRUE(mManager->GetLayout(1).isEmpty());
    EXPECT_EQ(Contents(UserFile(2)), QByteArray("1\n"));
    // The old bytes move to a .refused file before the user file is rewritten as an empty layout,
    // so the other version's content is not lost.
    EXPECT_EQ(Contents(UserFile(2) + ".refused"), QByteArray("2\n1,0;\n"));
    EXPECT_TRUE(trace.Contains("version 2 refused"));
    EXPECT_TRUE(trace.Contains("kept whole as"));

    // A show copy of another version tells nobody.
    QTemporaryDir show;
    WriteBytes(show.path() + "/Custom2.dat", "2\n1,0;\n");
    // Drops earlier messages, so that anything found below was caused by the recall.
    Clear();
    mManager->LoadFromShowFile(QDir(show.path()));
    Pump();
    EXPECT_TRUE(Payloads(*mOther, PARAMETER_BASE + 1).empty());
}

// A file cut inside its last row ("2," reads as meter 0 of type 2) takes
// its whole rows only, says so, and is kept whole beside the next one.
TEST_F(CustomMeteringManager, FileCutInItsLastRow_TakesTheWholeRowsAndSaysSo)
{
    const QByteArray cut = "1\n1,0;1,1;\n2,4;2,";
    WriteBytes(UserFile(3), cut);
    cTraceCapture trace;
    Build();
    EXPECT_TRUE(trace.Contains("is cut short: its last row, not whole, is left out"));
    EXPECT_EQ(mManager->GetLayout(2), (tManager::tLayout{{{eChannelStripInput, 0}, {eChannelStripInput, 1}}}));
    // Starting up leaves the cut file as it is; it is set aside when the next change writes the
    // layout.
    EXPECT_EQ(Contents(UserFile(3)), cut);
    Send(tManager::cSetLayoutCommand + 2, tBytes{1, 1, 1, 5});
    EXPECT_EQ(Contents(UserFile(3) + ".refused"), cut);
    EXPECT_EQ(Contents(UserFile(3)), QByteArray("1\n1,5;\n"));
}

TEST_F(CustomMeteringManager, SetCommandTellsEveryone_ParameterSetIsRelayedToOthers)
{
    Build();
    // Packed as a row count, then for each row a key count and its type and number pairs: 2 rows,
    // the first with 1 key (1,4), the second with 2 keys (13,0 and 8,1). The file below shows the
    // same rows as text.
    const tBytes twoRows = {2, 1, 1, 4, 2, 13, 0, 8, 1};
    Send(tManager::cSetLayoutCommand + 1, twoRows);
    // The command tells the sender too, while setting the parameter directly, as further down,
    // reaches the others and not the sender.
    EXPECT_EQ(Payloads(*mClient, PARAMETER_BASE + 1), std::vector<tBytes>{twoRows});
    EXPECT_EQ(Payloads(*mOther, PARAMETER_BASE + 1), std::vector<tBytes>{twoRows});
    EXPECT_EQ(Contents(UserFile(2)), QByteArray("1\n1,4;\n13,0;8,1;\n"));

    Send(PARAMETER_BASE + 2, twoRows);
    EXPECT_TRUE(Payloads(*mClient, PARAMETER_BASE + 2).empty()) << "not relayed to the sender";
    EXPECT_EQ(Payloads(*mOther, PARAMETER_BASE + 2), std::vector<tBytes>{twoRows});
    EXPECT_EQ(Contents(UserFile(3)), QByteArray("1\n1,4;\n13,0;8,1;\n"));

    // A row of 200 meters packs to 402 bytes.
    tBytes wide = {1, 200};
    for (int key = 0; key < 200; ++key)
        wide.insert(wide.end(), {1, UBYTE(key)});
    Send(tManager::cSetLayoutCommand + 3, wide);
    ASSERT_EQ(Payloads(*mOther, PARAMETER_BASE + 3).size(), 1u);
    // One row count, one key count and 200 keys of two bytes: 1 + 1 + 400 = 402, more than a
    // one-byte length could express.
    EXPECT_EQ(Payloads(*mOther, PARAMETER_BASE + 3)[0].size(), 402u);
}

TEST_F(CustomMeteringManager, MessagesNotAWholeLayout_AreRefusedAndNotRelayed)
{
    Build();
    const tBytes layout = {1, 1, 1, 4};
    Send(PARAMETER_BASE, layout);
    const QByteArray before = Contents(UserFile(1));
    // In order: no bytes at all, two rows announced but one present, two keys announced but one
    // present, a byte left over, and a key without its number.
    for (const tBytes& bad : {tBytes{}, tBytes{2, 1, 1, 4}, tBytes{1, 2, 1, 4}, tBytes{1, 1, 1, 4, 9}, tBytes{1, 1, 1}})
    {
        // Opened anew in each pass, so every bad message has to leave its own trace.
        cTraceCapture trace;
        Send(PARAMETER_BASE, bad);
        Send(tManager::cSetLayoutCommand, bad);
        EXPECT_TRUE(trace.Contains("is not a whole layout"));
        EXPECT_TRUE(mOther->Received().empty());
        EXPECT_TRUE(mClient->Received().empty());
        EXPECT_EQ(Contents(UserFile(1)), before);
        EXPECT_EQ(mManager->GetLayout(0), (tManager::tLayout{{{eChannelStripInput, 4}}}));
    }
}

TEST_F(CustomMeteringManager, ShowRecall_MissingLayoutsStay_UnopenableFileKeepsTheLayout)
{
    Build();
    // Each layout gets its index as meter number, so a later check can tell which one was kept or
    // replaced.
    for (UWORD index = 0; index < 4; ++index)
        Send(PARAMETER_BASE + index, {1, 1, 1, UBYTE(index)});
    QTemporaryDir show;
    WriteBytes(show.path() + "/Custom1.dat", "1\n12,5;\n");
    ASSERT_TRUE(QDir().mkpath(show.path() + "/Custom2.dat")); // exists, cannot be opened as a file
    // Custom3.dat and Custom4.dat are missing.
    WriteBytes(UserFile(3), "damaged");
    Clear();
    cTraceCapture trace;
    mManager->LoadFromShowFile(QDir(show.path()));
    Pump();
    EXPECT_EQ(mManager->GetLayout(0), (tManager::tLayout{{{eChannelStripFXReturn, 5}}}));
    EXPECT_EQ(mManager->GetLayout(1), (tManager::tLayout{{{eChannelStripInput, 1}}})) << "unopenable: kept";
    EXPECT_TRUE(trace.Contains("Could not open file"));
    EXPECT_EQ(mManager->GetLayout(2), (tManager::tLayout{{{eChannelStripInput, 2}}}));
    EXPECT_EQ(Contents(UserFile(1)), QByteArray("1\n12,5;\n"));
    EXPECT_EQ(Contents(UserFile(3)), QByteArray("1\n1,2;\n")) << "rewritten from memory";
    // The recalled layout is told once; the one whose file could not be opened did not change and
    // is not told.
    EXPECT_EQ(Payloads(*mOther, PARAMETER_BASE).size(), 1u);
    EXPECT_TRUE(Payloads(*mOther, PARAMETER_BASE + 1).empty());
}
} // namespace CustomMeteringTesting
