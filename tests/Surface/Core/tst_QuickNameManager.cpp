/*
 * Drives the quick-name manager from both ends, through its file on disk and through the messages
 * it takes, and compares the names it holds with the bytes it writes and the messages two probes
 * hear. A test that wants a file loaded writes it before Build(). Requests then go in with Send(),
 * and GetQuickName(), Contents() and Heard() show the result. Files are compared byte for byte, so
 * FileOf() and Names() have to produce exactly the layout the manager writes.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/UserFiles/cQuickNameManager.h"
#include "TestSupport/cTraceCapture.h"
#include "UserFileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace QuickNameTesting
{
using tManager = cQuickNameManager;
using tBytes = UserFileTesting::tBytes;

using UserFileTesting::Contents;
using UserFileTesting::WriteBytes;

// A quick-name file of the given version line and name lines.
QByteArray FileOf(const QByteArray& version, const std::vector<QByteArray>& names)
{
    // The version line and the name lines all end in a newline, the last one included. Fifteen
    // empty names under version "1" are therefore "1" followed by sixteen newlines.
    QByteArray text = version + '\n';
    for (const QByteArray& name : names)
        text += name + '\n';
    return text;
}

// Numbering starts at 0 to match the slot index: Names("Gtr ")[14] is "Gtr 14".
std::vector<QByteArray> Names(const char* prefix, int count = tManager::cNamesPerType)
{
    std::vector<QByteArray> names;
    for (int index = 0; index < count; ++index)
        names.push_back(prefix + QByteArray::number(index));
    return names;
}

// A name as it travels in a message, with a closing zero byte: "Twelve chars" becomes 13 bytes.
tBytes Text(const std::string& text)
{
    tBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

class QuickNameManager : public UserFileTesting::cUserFileFixture<tManager>
{
protected:
    void SetUp() override
    {
        cUserFileFixture::SetUp();
        mPath = cFileLocations::QuickNameDirectory() + "ChannelQuickName.dat";
    }
    // Drops messages below PARAMETER_BASE and gives the others relative to it, so the first of
    // each pair is the slot index. The data is copied, so the result stays valid when the probe is
    // cleared later.
    static std::vector<std::pair<int, tBytes>> Heard(const cProbeObject& probe)
    {
        std::vector<std::pair<int, tBytes>> heard;
        for (const cKVNetMessage& message : probe.Received())
            if (message.mMethod >= PARAMETER_BASE)
                heard.push_back(
                    {message.mMethod - PARAMETER_BASE, tBytes(message.Data(), message.Data() + message.mLength)});
        return heard;
    }

    QString mPath;
};

TEST_F(QuickNameManager, FirstStart_WritesFifteenEmptyNames_ALinkingClientGetsNinByteEmptyNames)
{
    Build();
    EXPECT_EQ(Contents(mPath), FileOf("1", std::vector<QByteArray>(15)));
    cProbeObject linking("Quick name linking client", tManager::cNumberOfParameters);
    Pump();
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tManager::cNumberOfParameters; ++method)
        Subscribe(*mManager, linking, method, method, true);
    const auto heard = Heard(linking);
    ASSERT_EQ(heard.size(), 15u);
    for (int index = 0; index < 15; ++index)
    {
        EXPECT_EQ(heard[size_t(index)].first, index);
        // Eight characters and the closing zero: an empty name is sent at full width, not as a
        // single zero byte.
        EXPECT_EQ(heard[size_t(index)].second, tBytes(9, 0));
    }
}

// A version-one file of fifteen sound lines is taken whole. Any other is
// kept whole beside the new file, and the sound name lines before the fault
// of a version-one file are taken.
TEST_F(QuickNameManager, Files_ASoundFileIsTaken_ADamagedOneIsKeptAndWhatItHoldsTaken)
{
    struct sCase
    {
        const char* mName;
        QByteArray mText;
        // Counts the leading names expected to survive; the slots after them are expected to be
        // empty.
        int mNamesTaken;
        bool mSound;
    };
    const sCase cases[] = {
        {"fifteen", FileOf("1", Names("Gtr ")), 15, true},
        {"fourteen", FileOf("1", Names("Gtr ", 14)), 14, false},
        {"sixteen", FileOf("1", Names("Gtr ", 16)), 15, false},
        {"version 2", FileOf("2", Names("Gtr ")), 0, false},
        {"control character", FileOf("1", Names("Gtr\t")), 0, false},
        {"line too long", FileOf("1", {QByteArray(300, 'a')}), 0, false},
    };
    for (const sCase& c : cases)
    {
        // A refused copy left by the case before would satisfy, or for a sound file break, the
        // checks below.
        QFile::remove(mPath + ".refused");
        WriteBytes(mPath, c.mText);
        cTraceCapture trace;
        Build();
        std::vector<QByteArray> expected = Names("Gtr ", c.mNamesTaken);
        // Pads the missing slots with empty names. In the "fourteen" case slots 0 to 13 keep their
        // names and slot 14 is empty.
        expected.resize(15);
        for (int index = 0; index < 15; ++index)
            EXPECT_EQ(mManager->GetQuickName(index), QString(expected[size_t(index)])) << c.mName << " " << index;
        // Whatever was read, the file on disk ends as a version 1 file of fifteen lines, also
        // after a refused version 2 file.
        EXPECT_EQ(Contents(mPath), FileOf("1", expected)) << c.mName;
        if (c.mSound)
            EXPECT_FALSE(QFileInfo::exists(mPath + ".refused")) << c.mName;
        else
        {
            EXPECT_EQ(Contents(mPath + ".refused"), c.mText) << c.mName << ": the damaged file is kept whole";
            EXPECT_TRUE(trace.Contains("kept whole as")) << c.mName;
        }
    }

    // The version is the line's low byte: 257 reads as 1, and the file is taken as it stands.
    QFile::remove(mPath + ".refused");
    WriteBytes(mPath, FileOf("257", Names("Bass")));
    Build();
    EXPECT_EQ(mManager->GetQuickName(14), QString(Names("Bass")[14]));
    EXPECT_EQ(Contents(mPath), FileOf("257", Names("Bass")));
    EXPECT_FALSE(QFileInfo::exists(mPath + ".refused"));
}

TEST_F(QuickNameManager, ParameterSetsRelayWhole_CommandSetsInformEightCharacters)
{
    Build();
    Send(PARAMETER_BASE + 1, Text("Twelve chars"));
    EXPECT_EQ(mManager->GetQuickName(1), QString("Twelve chars"));
    EXPECT_TRUE(Contents(mPath).contains("\nTwelve chars\n"));
    EXPECT_TRUE(Heard(*mClient).empty()) << "not relayed to the sender";
    ASSERT_EQ(Heard(*mOther).size(), 1u);
    EXPECT_EQ(Heard(*mOther)[0].second, Text("Twelve chars")) << "relayed as received";

    // The command starts with the slot as two bytes, high byte first, so {0, 4} is slot 4.
    tBytes command = {0, 4};
    const tBytes name = Text("Lead vocal 2");
    command.insert(command.end(), name.begin(), name.end());
    Send(tManager::cSetQuickNameCommand, command);
    EXPECT_EQ(mManager->GetQuickName(4), QString("Lead vocal 2"));
    EXPECT_TRUE(Contents(mPath).contains("\nLead vocal 2\n"));
    ASSERT_EQ(Heard(*mClient).size(), 1u) << "the sender is told too";
    EXPECT_EQ(Heard(*mClient)[0].first, 4);
    // The manager keeps and stores all twelve characters, but the message it makes itself carries
    // the first eight and a zero. The parameter path above passes the received bytes on uncut.
    EXPECT_EQ(Heard(*mClient)[0].second, Text("Lead voc"));
}

TEST_F(QuickNameManager, UnknownSlotsAndUnprintableNames_ChangeNothing)
{
    Build();
    const QByteArray before = Contents(mPath);
    // Slots 256 and 15 lie past the last slot, 14. The others hold a line break, which would split
    // one name over two lines of the file, or lack the closing zero, or end within the slot
    // number.
    const std::vector<std::pair<UWORD, tBytes>> refused = {
        {tManager::cSetQuickNameCommand, {1, 0, 'a', 0}},
        {tManager::cSetQuickNameCommand, {0, 15, 'a', 0}},
        {tManager::cSetQuickNameCommand, {0, 1, 'a', '\n', 'b', 0}},
        {tManager::cSetQuickNameCommand, {0, 1, 'a'}},
        {tManager::cSetQuickNameCommand, {0}},
        {PARAMETER_BASE + 2, {'a', '\r', 0}},
        {PARAMETER_BASE + 2, {'a', 'b'}},
    };
    for (const auto& request : refused)
    {
        cTraceCapture trace;
        Send(request.first, request.second);
        EXPECT_FALSE(trace.Printed().empty());
        // The probes are not cleared between requests, so a message caused by an earlier one would
        // still show here.
        EXPECT_TRUE(Heard(*mClient).empty());
        EXPECT_TRUE(Heard(*mOther).empty());
    }
    for (int index = 0; index < 15; ++index)
        EXPECT_TRUE(mManager->GetQuickName(index).isEmpty());
    EXPECT_EQ(Contents(mPath), before);
}

TEST_F(QuickNameManager, ShowRecall_InformsOnlyTheNamesThatDiffer_ARefusedCopyKeepsTheNames)
{
    WriteBytes(mPath, FileOf("1", Names("Ch ")));
    Build();
    QTemporaryDir show;
    std::vector<QByteArray> names = Names("Ch ");
    names[3] = "Bass";
    names[7] = "Keys";
    WriteBytes(show.path() + "/ChannelQuickName.dat", FileOf("1", names));
    EXPECT_TRUE(mManager->LoadFromShowFile(QDir(show.path())));
    Pump();
    const auto heard = Heard(*mOther);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 3);
    EXPECT_EQ(heard[1].first, 7);
    EXPECT_EQ(Contents(mPath), FileOf("1", names));

    Clear();
    // At start a file of fourteen names gives up its fourteen. A show recall is all or nothing:
    // the same damage leaves the names, the file and the listeners untouched.
    WriteBytes(show.path() + "/ChannelQuickName.dat", FileOf("1", Names("X", 14)));
    EXPECT_FALSE(mManager->LoadFromShowFile(QDir(show.path())));
    Pump();
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_EQ(mManager->GetQuickName(3), QString("Bass"));
    EXPECT_EQ(Contents(mPath), FileOf("1", names));
}
} // namespace QuickNameTesting
