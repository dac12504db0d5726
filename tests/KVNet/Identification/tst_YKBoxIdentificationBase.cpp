/*
 * Checks the part of a unit's identification that all box types share: its answers to questions,
 * its unit name, network settings, connection count and MIDI channel. A probe asks by message,
 * either locally or as if from a numbered connection, and a recording network layer catches
 * replies that would leave the program. Changes pass a check of the sender first and of the
 * content next. The unit name takes effect in memory at once, while its file is stored on another
 * thread, so tests of the file wait for it or delete the object, which completes the store.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cAskFixture.h"
#include "TestSupport/cErrorThreadLogger.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

// Captures what would leave for the network and reports a chosen number of connections.
using cFakeIdentificationNetwork = cRecordingNetworkLayer;

// Supplies what the base class leaves to each box type, with fixed answers, so that the tests see
// the shared code at work.
class cTestIdentification : public cYKBoxIdentificationBase
{
public:
    cTestIdentification()
        : cYKBoxIdentificationBase("Test Identification", 7)
    {
    }
    ~cTestIdentification() override = default;

    // Goes up when the base class hands on a record, so it counts the records that passed both the
    // sender and the format check.
    int mNetworkSettingsTaken = 0;

protected:
    void GetBoxType(const cKVNetMessage& request) override { SendReplyText(request, "TestUnit V1.52 - Rev. 35214"); }
    UBYTE GetBootStatus() override { return 0; }
    void SetNetworkSettingsFromMessage(cKVNetMessage&) override { ++mNetworkSettingsTaken; }
    void GetNetworkSettings(cKVNetMessage& request) override
    {
        const UBYTE record[cNetworkSettingsLength] = {};
        SendReply(request, record, cNetworkSettingsLength);
    }
};

namespace
{
// A plain function, as its address is what gets installed as the sender check. It accepts
// connection 3 and refuses the rest.
bool IdentificationTestTrustsConnection3(UWORD connectionId)
{
    return connectionId == 3;
}
}

class YKBoxIdentificationBase : public cAskFixture
{
protected:
    void SetUp() override
    {
        // When this fails, the test body is skipped but TearDown still runs; mIdentification is
        // null then, which delete accepts.
        ASSERT_TRUE(mRoot.isValid());
        cFileLocations::SetRootFolders(mRoot.path() + "/home", mRoot.path() + "/data");
        // Installed before the router fixture starts and removed after it has stopped, so the
        // router never works without the layer in between.
        SetNetworkLayer(&mNetwork);
        cRouterFixture::SetUp();
        mIdentification = new cTestIdentification;
        mAsker.reset(new cProbeObject("asker", 4));
    }
    void TearDown() override
    {
        mAsker.reset();
        // Going, the object stores a name that still waits, so it has to go while the root folders
        // point into the temporary folder.
        delete mIdentification;
        cRouterFixture::TearDown();
        SetNetworkLayer(nullptr);
        // The sender check and the connected units are static and would carry over into the next
        // test.
        cYKBoxIdentificationBase::SetSettingsSenderCheck(nullptr);
        cYKBoxIdentificationBase::SetConnectedUnitConnections({});
        cFileLocations::ResetRootFolders();
    }

    cNetObject& Asked() override { return *mIdentification; }
    // A missing file gives a text of its own, because an empty file is a valid result: it holds a
    // name made of blanks.
    static std::string UnitNameFile()
    {
        QFile file(cFileLocations::UnitNameFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }
    // The name file is stored off the thread that sets the name.
    static bool UnitNameFileBecomes(const std::string& text)
    {
        return WaitUntil([&] { return UnitNameFile() == text; });
    }
    // A store puts a new file in place of the old one, which changes the inode even when the text
    // is the same. An equal inode therefore means that nothing was written. A missing file gives
    // 0.
    static ino_t UnitNameFileInode()
    {
        struct stat status = {};
        return ::stat(QFile::encodeName(cFileLocations::UnitNameFilePath()).constData(), &status) == 0 ? status.st_ino
                                                                                                       : 0;
    }
    // Subscribes the asker to sourceMethod on destinationMethod.
    void SubscribeAsker(UWORD destinationMethod, UWORD sourceMethod, bool sync)
    {
        Subscribe(*mIdentification, *mAsker, destinationMethod, sourceMethod, sync);
    }

    QTemporaryDir mRoot;
    cFakeIdentificationNetwork mNetwork;
    // A plain pointer, as some tests delete the object and build another; TearDown deletes the
    // last one.
    cTestIdentification* mIdentification = nullptr;
};

TEST_F(YKBoxIdentificationBase, AnswersTheCommonQuestions)
{
    Ask(cYKBoxIdentificationBase::M_GET_VERSION_STRING);
    EXPECT_EQ(LastReply(), "V1.5X - Rev. 35214");
    Ask(cYKBoxIdentificationBase::M_GET_UNIT_NAME);
    // The name is sent as a field of 16 bytes: 10 characters and 6 zeros here. The length is
    // passed so that std::string keeps the zeros.
    EXPECT_EQ(LastReply(), std::string("ZEM Editor\0\0\0\0\0\0", 16));
    Ask(cYKBoxIdentificationBase::M_GET_BOOT_STATUS);
    EXPECT_EQ(LastReply(), std::string(1, '\0'));
    Ask(cYKBoxIdentificationBase::M_GET_BOX_TYPE);
    // This text goes out with its terminator, 27 + 1 bytes, whereas the version string above has
    // none.
    EXPECT_EQ(LastReply(), std::string("TestUnit V1.52 - Rev. 35214\0", 28));
    const auto replies = mAsker->ReceivedWith(M_REPLY_OK);
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.back().mSource, mIdentification->GetHandle());
}

TEST_F(YKBoxIdentificationBase, RepliesToARemoteAskerOnItsConnection)
{
    Ask(cYKBoxIdentificationBase::M_GET_VERSION_STRING, {}, 5);
    ASSERT_EQ(mNetwork.mSent.size(), 1u);
    EXPECT_EQ(mNetwork.mSent[0].mConnectionId, 5);
    EXPECT_EQ(mNetwork.mSent[0].mDestination, mAsker->GetHandle());
    EXPECT_EQ(mNetwork.mSent[0].mMethod, M_REPLY_OK);
    // The 18 characters of the version string and no terminator.
    EXPECT_EQ(mNetwork.mSent[0].mLength, 18);
}

TEST_F(YKBoxIdentificationBase, SetUnitName_CutsBlanksAndKeepsPrintableText)
{
    struct sCase
    {
        std::string payload;
        std::string stored;
    };
    // In turn: blanks at the end are cut but the one inside stays; 16 blanks leave an empty name;
    // text after a zero byte is ignored; 21 letters are cut to 16; control characters are dropped
    // from the middle as well. The first case fills all 16 bytes and so needs no terminator.
    const sCase cases[] = {
        {std::string("Stage Left      ", 16), "Stage Left"},
        {std::string(16, ' '), ""},
        {std::string("FOH\0garbage", 11), "FOH"},
        {std::string("ABCDEFGHIJKLMNOPQRSTU", 21), "ABCDEFGHIJKLMNOP"},
        {std::string("Mon\x01\x7F\tRack\n\0", 13), "MonRack"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.stored);
        AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, c.payload);
        EXPECT_STREQ(mIdentification->GetUnitName(), c.stored.c_str());
        // Waits for the file in each round, so a late store cannot be taken for the result of the
        // next name.
        EXPECT_TRUE(UnitNameFileBecomes(c.stored)) << UnitNameFile();
        Ask(cYKBoxIdentificationBase::M_GET_UNIT_NAME);
        std::string expected = c.stored;
        expected.resize(16, '\0');
        EXPECT_EQ(LastReply(), expected);
    }
}

TEST_F(YKBoxIdentificationBase, SetUnitName_RefusesUnterminatedShortTextAndStrangers)
{
    cTraceCapture trace;
    // Five bytes without a zero at the end: shorter than the full field, so the text may be
    // incomplete and is refused.
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, "Short");
    EXPECT_STREQ(mIdentification->GetUnitName(), "ZEM Editor");
    EXPECT_TRUE(trace.Contains("without a terminator"));

    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Intruder\0", 9), 3);
    EXPECT_STREQ(mIdentification->GetUnitName(), "ZEM Editor");
    EXPECT_TRUE(trace.Contains("unit name change from connection 3 refused"));
    // Neither refusal has touched the disk; no file was ever written.
    EXPECT_EQ(UnitNameFile(), "<missing>");

    // The check decides for each connection: 3 was refused a moment ago and is now accepted, while
    // 4 is still refused.
    cYKBoxIdentificationBase::SetSettingsSenderCheck(&IdentificationTestTrustsConnection3);
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Tarvex\0", 7), 3);
    EXPECT_STREQ(mIdentification->GetUnitName(), "Tarvex");
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Other\0", 6), 4);
    EXPECT_STREQ(mIdentification->GetUnitName(), "Tarvex");
}

// The units the program is connected to may change what they own, whatever
// the installed check says; a stranger may not, nor a unit once left.
TEST_F(YKBoxIdentificationBase, SettingsFromConnectedUnitsAreTaken_StrangersAndUnitsLeftAreRefused)
{
    cTraceCapture trace;
    // No sender check is installed here, so being in this list is what lets connection 5 through.
    cYKBoxIdentificationBase::SetConnectedUnitConnections({2, 5});
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Stage\0", 6), 5);
    EXPECT_STREQ(mIdentification->GetUnitName(), "Stage");
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Stranger\0", 9), 3);
    EXPECT_STREQ(mIdentification->GetUnitName(), "Stage");
    EXPECT_TRUE(trace.Contains("unit name change from connection 3 refused"));

    // The new list replaces the old one, and the right to change settings ends with it at once.
    cYKBoxIdentificationBase::SetConnectedUnitConnections({});
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Again\0", 6), 5);
    EXPECT_STREQ(mIdentification->GetUnitName(), "Stage");
    EXPECT_TRUE(trace.Contains("unit name change from connection 5 refused"));
}

TEST_F(YKBoxIdentificationBase, NetworkSettings_OnlyWellFormedFromTrustedSenders)
{
    cTraceCapture trace;
    // A record has 49 bytes: a flag at 0 and three texts of 16 bytes at 1, 17 and 33, filled up
    // with blanks.
    std::string record(49, ' ');
    record[0] = 1;
    std::memcpy(&record[1], "192.168.1.80", 12);
    std::memcpy(&record[17], "255.255.255.0", 13);
    std::memcpy(&record[33], "192.168.1.254", 13);

    // Well formed but from an unknown connection. It is refused for its sender, so it does not
    // count among the malformed ones below.
    AskText(cYKBoxIdentificationBase::M_SET_NETWORK_SETTINGS, record, 9);
    AskText(cYKBoxIdentificationBase::M_SET_NETWORK_SETTINGS, record.substr(0, 48));
    std::string badFlag = record;
    badFlag[0] = 7;
    AskText(cYKBoxIdentificationBase::M_SET_NETWORK_SETTINGS, badFlag);
    std::string control = record;
    // Byte 20 is the fourth character of the second text, which starts at 17. A control character
    // there spoils the whole record.
    control[20] = '\x1B';
    AskText(cYKBoxIdentificationBase::M_SET_NETWORK_SETTINGS, control);
    EXPECT_EQ(mIdentification->mNetworkSettingsTaken, 0);
    // One byte short, a flag of 7 and the control character: three records from a local sender,
    // each refused for its content.
    EXPECT_EQ(trace.CountPrinted("malformed network settings record"), 3);

    AskText(cYKBoxIdentificationBase::M_SET_NETWORK_SETTINGS, record);
    EXPECT_EQ(mIdentification->mNetworkSettingsTaken, 1);
}

TEST_F(YKBoxIdentificationBase, Tick_InformsTheConnectionCountOnlyWhenItChanges)
{
    // A synchronous subscription is answered with the present value at once, so the count of
    // messages starts at 1 and not at 0.
    SubscribeAsker(4097, cYKBoxIdentificationBase::P_NUMBER_OF_CONNECTIONS, true);
    ASSERT_EQ(mAsker->ReceivedWith(4097).size(), 1u);
    EXPECT_EQ(mAsker->ReceivedWith(4097)[0].GetDataBufferUBYTE(0), 0);

    Tick();
    EXPECT_EQ(mAsker->ReceivedWith(4097).size(), 1u);
    // The count is taken from the network layer at the next tick. It is sent once when it goes
    // from 0 to 2, and the tick after that adds nothing.
    mNetwork.mConnections = 2;
    Tick();
    ASSERT_EQ(mAsker->ReceivedWith(4097).size(), 2u);
    EXPECT_EQ(mAsker->ReceivedWith(4097)[1].GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(mIdentification->GetNumberOfConnections(), 2);
    Tick();
    EXPECT_EQ(mAsker->ReceivedWith(4097).size(), 2u);
}

TEST_F(YKBoxIdentificationBase, MIDIChannel_StoredAndForwardedToOthers)
{
    cProbeObject other("other", 4);
    // Without sync there is no first message, so anything found under 4096 later would be an echo
    // of the asker's own change.
    SubscribeAsker(4096, cYKBoxIdentificationBase::P_MIDI_CHANNEL, false);
    Subscribe(*mIdentification, other, 4097, cYKBoxIdentificationBase::P_MIDI_CHANNEL);

    AskText(cYKBoxIdentificationBase::P_MIDI_CHANNEL, std::string(1, '\x05'));
    EXPECT_EQ(mIdentification->GetMIDIChannel(), 5);
    // The sender knows the value already and is left out; the other subscriber is told.
    EXPECT_TRUE(mAsker->ReceivedWith(4096).empty());
    ASSERT_EQ(other.ReceivedWith(4097).size(), 1u);
    EXPECT_EQ(other.ReceivedWith(4097)[0].GetDataBufferUBYTE(0), 5);

    mAsker->ClearReceived();
    // A late subscriber gets the stored 5, which shows that the channel was kept and not merely
    // passed on.
    SubscribeAsker(4098, cYKBoxIdentificationBase::P_MIDI_CHANNEL, true);
    ASSERT_EQ(mAsker->ReceivedWith(4098).size(), 1u);
    EXPECT_EQ(mAsker->ReceivedWith(4098)[0].GetDataBufferUBYTE(0), 5);
}

TEST_F(YKBoxIdentificationBase, UnitNameFile_ReadBackAndUnwritableFileTraced)
{
    mIdentification->SetUnitName("Balcony");
    // Two names in quick succession: the file has to end with the later one.
    mIdentification->SetUnitName("Changed");
    ASSERT_TRUE(UnitNameFileBecomes("Changed"));
    {
        QFile file(cFileLocations::UnitNameFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is changed behind the object's back and ends with a line end, which must not
        // become part of the name.
        file.write("Balcony\n");
    }
    mIdentification->ReadUnitNameFromFile();
    EXPECT_STREQ(mIdentification->GetUnitName(), "Balcony");

    cTraceCapture trace;
    // The file has to go first, as a folder cannot be made under a name already taken. Every store
    // then fails.
    QFile::remove(cFileLocations::UnitNameFilePath());
    ASSERT_TRUE(QDir().mkpath(cFileLocations::UnitNameFilePath())); // a folder where the file should be
    mIdentification->SetUnitName("Gallery");
    EXPECT_STREQ(mIdentification->GetUnitName(), "Gallery");
    EXPECT_TRUE(WaitUntil([&] { return trace.Contains("Could not write file"); }));
}

// Each connection hands the program the unit's name again: a name the file
// holds already (as read, or as written last) is not written again.
TEST_F(YKBoxIdentificationBase, UnitNameTheFileHoldsAlready_IsNotWrittenAgain_AChangedOneIs)
{
    mIdentification->SetUnitName("Balcony");
    ASSERT_TRUE(UnitNameFileBecomes("Balcony"));
    const ino_t written = UnitNameFileInode();
    // An inode of 0 would mean a missing file, and two missing files would compare as equal below.
    ASSERT_NE(0u, written);
    mIdentification->SetUnitName("Balcony");
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Balcony\0", 8));
    // Going, it stores what still waits.
    delete mIdentification;
    mIdentification = new cTestIdentification;
    EXPECT_EQ(written, UnitNameFileInode());

    // The new object has written nothing itself; it knows what the file holds from reading it, and
    // that has to be enough to skip the store.
    mIdentification->ReadUnitNameFromFile();
    mIdentification->SetUnitName("Balcony");
    delete mIdentification;
    mIdentification = new cTestIdentification;
    EXPECT_EQ(written, UnitNameFileInode());

    mIdentification->SetUnitName("Gallery");
    delete mIdentification;
    mIdentification = new cTestIdentification;
    EXPECT_EQ(UnitNameFile(), "Gallery");
    EXPECT_NE(written, UnitNameFileInode());
}

// The message pump sets the name as a connection is made: it does not wait
// for the disk, the store is made (and its failure told) on another thread.
TEST_F(YKBoxIdentificationBase, UnitNameIsStoredOffTheThreadThatSetsIt)
{
    cTraceCapture trace;
    // Notes the thread on which an error is reported, which is where the failed store ran.
    cErrorThreadLogger logger;
    cEventLogger* const previous = cEventLogger::InstanceQuiet();
    cEventLogger::SetInstance(&logger);
    ASSERT_TRUE(QDir().mkpath(cFileLocations::UnitNameFilePath())); // a folder where the file should be
    AskText(cYKBoxIdentificationBase::M_SET_UNIT_NAME, std::string("Balcony\0", 8));
    EXPECT_STREQ(mIdentification->GetUnitName(), "Balcony");
    EXPECT_TRUE(WaitUntil([&] { return logger.Reported(); }));
    EXPECT_NE(std::this_thread::get_id(), logger.Thread());
    // The logger is a local object, so the previous one is put back before this one goes out of
    // scope.
    cEventLogger::SetInstance(previous);
    EXPECT_TRUE(trace.Contains("Could not write file"));
}

// A full disk, then a read-only data folder, on a small file system of the
// test's own: a name that cannot be written whole leaves the file holding the
// name stored before, with an error line; the new name is kept in memory.
TEST_F(YKBoxIdentificationBase, OnASmallDisk_Child)
{
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by YKBoxIdentificationBase.FullDiskOrReadOnlyFolder_KeepsTheUnitNameStoredBefore";
    mIdentification->SetUnitName("Balcony");
    // The old name has to be on disk before room runs out, or there would be nothing to keep.
    ASSERT_TRUE(UnitNameFileBecomes("Balcony"));
    const QString folder = QFileInfo(cFileLocations::UnitNameFilePath()).absolutePath();
    for (const SmallFileSystem::sNoRoom& c : SmallFileSystem::NoRoomCases(folder))
    {
        SCOPED_TRACE(c.mWhy);
        ASSERT_TRUE(c.mMake());
        cTraceCapture trace;
        // The second round sets the same name as the first, but the file still holds Balcony, so
        // the store is tried again and fails again.
        mIdentification->SetUnitName("Gallery");
        EXPECT_STREQ(mIdentification->GetUnitName(), "Gallery");
        // The wait comes before the file is read: until the store has been tried, the old name
        // would be there in any case.
        EXPECT_TRUE(WaitUntil([&] { return trace.Contains("Could not write file"); })) << trace.Printed();
        EXPECT_EQ(UnitNameFile(), "Balcony");
    }
}

TEST_F(YKBoxIdentificationBase, FullDiskOrReadOnlyFolder_KeepsTheUnitNameStoredBefore)
{
    // Runs the test above by its name in a child process that has the small file system, so both
    // names have to change together. A text in return is the reason why it could not run, and the
    // test is skipped with it.
    const std::string notRun = SmallFileSystem::RunChild("YKBoxIdentificationBase.OnASmallDisk_Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}
