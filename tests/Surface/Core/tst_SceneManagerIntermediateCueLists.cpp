/*
 * Drives the cue list side of cSceneManagerIntermediate through posted messages and compares four
 * views of each step: the controller's getters, the files on disk, what a subscribed probe
 * receives and what is traced. The first fixture runs one controller in a temporary folder; the
 * derived one adds a second controller, or a probe bearing its name, to exercise synchronisation.
 * Message delivery needs pumping, so a step posts, settles and only then checks. A controller
 * takes its data folder when it is built, so the folder is chosen and its files are written before
 * construction, unless a test is about files that appear later. The last two tests work on a small
 * file system, one being the child run of the other.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cScene.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CueListTesting
{
using tController = cSceneManagerIntermediate;
using tCueList = cSceneManagerIntermediate::tCueList;
using tParameter = cSceneManagerIntermediate::eParameter;
// The link is made by name, so the second controller, the probes that stand in for it and Link()
// have to share this one string.
constexpr const char* cPeerName = "Peer Scene Manager Intermediate";

// Positions not given stay NO_SCENE, and a NO_SCENE among the entries makes a gap: {3, NO_SCENE,
// 7} puts 7 at position 2. The entries are written without a bounds check, so no more may be given
// than tCueList holds.
tCueList MakeList(std::initializer_list<UWORD> entries)
{
    tCueList list;
    list.fill(NO_SCENE);
    size_t i = 0;
    for (UWORD entry : entries)
        list[i++] = entry;
    return list;
}

// A file that can't be opened gives an empty array, the same as an empty file. Comparisons with
// expected bytes therefore fail for a missing file too, since the shortest valid content is the
// version byte 01.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Creates the parent folders first, so a test can fill a unit's folder before a controller exists.
// A failed assertion returns from this helper alone: the calling test is marked failed but runs
// on. The file is closed when the local QFile goes out of scope, so the bytes are there for
// whoever reads next.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Name commands carry the text and its terminating zero, so "Act 1" becomes 6 bytes and an empty
// name a single zero byte.
std::vector<UBYTE> NameBytes(const std::string& name)
{
    std::vector<UBYTE> bytes(name.begin(), name.end());
    bytes.push_back(0);
    return bytes;
}

// Builds the message form of a list, which differs from the file form: high byte first, and empty
// entries included. Scene 500 is 01 F4 here but f4 01 in a file. With 500 entries the result is
// always 1000 bytes; a name puts a 21-byte field in front of them and makes it 1021.
std::vector<UBYTE> ListBytes(const tCueList& list, const std::string& nameField = std::string())
{
    std::vector<UBYTE> bytes;
    for (UWORD entry : list)
    {
        bytes.push_back(UBYTE(entry >> 8));
        bytes.push_back(UBYTE(entry));
    }
    if (!nameField.empty())
    {
        // Zero filled, so a name of up to 20 characters is terminated by the padding. A longer one
        // is cut at 21 bytes and then has no terminator.
        std::vector<UBYTE> field(21, 0);
        std::memcpy(field.data(), nameField.data(), std::min<size_t>(nameField.size(), 21));
        bytes.insert(bytes.begin(), field.begin(), field.end());
    }
    return bytes;
}

// The length is capped at 21, so a field that is full and has no terminator is still read without
// running past its end.
std::string NameField(const cKVNetMessage& message, int offset)
{
    return std::string(reinterpret_cast<const char*>(message.Data() + offset),
                       strnlen(reinterpret_cast<const char*>(message.Data() + offset), 21));
}
} // namespace CueListTesting

using namespace CueListTesting;

// Common ground for the tests: a router, a temporary root folder, a watcher subscribed to the
// controller's parameters, and helpers that post and then pump until the effects can be checked.
// mPeer stays null unless the derived fixture builds it.
class SceneManagerIntermediateCueLists : public cRouterFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        // Set before the base fixture starts, so paths resolved from here on already lie under
        // mRoot.
        UseFolder("local");
        cRouterFixture::SetUp();
        mWatcher.reset(new cProbeObject("Cue list watcher", 40));
        Pump();
    }
    void TearDown() override
    {
        // The objects go while the router still runs, and the pump after them lets pending
        // messages be dealt with before the base fixture takes the router down. The root folders
        // are reset last, because they would otherwise keep pointing into a temporary directory
        // that is removed with mRoot.
        mController.reset();
        mPeer.reset();
        mWatcher.reset();
        Pump();
        cRouterFixture::TearDown();
        cFileLocations::ResetRootFolders();
    }

    // Every unit has its own data folder: the next controller built takes this one.
    void UseFolder(const char* unit)
    {
        cFileLocations::SetRootFolders(mRoot.filePath(QString(unit) + "/home"),
                                       mRoot.filePath(QString(unit) + "/data"));
    }
    // Follows the latest UseFolder() call, not a particular controller. A test with two units has
    // to keep the path of the first before switching. File names are appended directly, so the
    // path has to end with a separator.
    static QString Folder() { return cFileLocations::SurfaceScenesDirectory(); }

    // One delivered message may make its handler post another, as in a sync where request, reply
    // and next transfer follow each other. The number of rounds is fixed, not tied to a condition,
    // so a longer chain of messages in a new test may need more of them.
    static void Settle()
    {
        for (int i = 0; i < 8; ++i)
            Pump();
    }

    // Files that construction should find must be written before this call. Any list traffic
    // caused by subscribing is discarded at the end, so tests count from an empty watcher.
    void Build()
    {
        mController.reset(new tController(nullptr, nullptr, nullptr));
        Settle();
        // The same number is given for the parameter and for the method the watcher is to receive,
        // which is what lets Informed() look messages up by tController::Method().
        for (UWORD parameter = 0; parameter < 16; ++parameter)
            Subscribe(*mController, *mWatcher, UWORD(PARAMETER_BASE + parameter), UWORD(PARAMETER_BASE + parameter));
        Settle();
        mWatcher->ClearReceived();
    }

    // Returns after settling, so the caller can check results at once. Connection 0 stands for a
    // sender in this program; tests pass a handle in `from` when the controller must answer it or
    // judge who is asking.
    void Send(tController& to, UWORD method, const std::vector<UBYTE>& bytes, UWORD from = 0xFFFF, UWORD connection = 0)
    {
        Post(to.GetHandle(), method, bytes.data(), int(bytes.size()), from, connection);
        Settle();
    }
    void Command(UWORD method, const std::string& name) { Send(*mController, method, NameBytes(name)); }

    // Gives the messages since the last ClearReceived(), so a test that counts the effects of one
    // command clears the watcher just before it.
    std::vector<cKVNetMessage> Informed(tParameter parameter) const
    {
        return mWatcher->ReceivedWith(tController::Method(parameter));
    }
    // The offset is where the name field starts: 0 for messages that begin with the name, 1 for
    // CUE_FILE_STATUS_PARAMETER, whose first byte is the status.
    std::vector<std::string> InformedNames(tParameter parameter, int offset = 0) const
    {
        std::vector<std::string> names;
        for (const cKVNetMessage& message : Informed(parameter))
            names.push_back(NameField(message, offset));
        return names;
    }

    // Declared first and therefore destroyed last, after the objects whose files lie in it. Its
    // content is removed with it.
    QTemporaryDir mRoot;
    // Build() subscribes it to mController alone, so changes of mPeer are checked through that
    // object's getters and files.
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<tController> mController;
    std::unique_ptr<tController> mPeer;
};

// ---- the file format ----

TEST_F(SceneManagerIntermediateCueLists, File_WritesNonEmptyEntriesLowByteFirst_AndReadsThemBack)
{
    // Neither folder exists yet, so the writer has to create the path itself.
    const QString path = mRoot.filePath("new/folder/List.cue");
    ASSERT_TRUE(tController::WriteCuelistFile(path, MakeList({3, NO_SCENE, 7})));
    // One version byte, then 3 as 03 00 and 7 as 07 00. The gap between them is not stored, so
    // positions are not preserved: 7 comes back at position 1 instead of 2.
    EXPECT_EQ(FileBytes(path), QByteArray::fromHex("0103000700"));
    // Filled beforehand so that leftovers would show: the reader has to reset the whole list,
    // otherwise the result would be 3, 7, 3, 4.
    tCueList list = MakeList({1, 2, 3, 4});
    ASSERT_TRUE(tController::ReadCuelistFile(path, list));
    EXPECT_EQ(list, MakeList({3, 7}));

    // A list without entries is still a valid file of one byte, distinct from a file of no bytes,
    // which the reader refuses.
    ASSERT_TRUE(tController::WriteCuelistFile(path, MakeList({})));
    EXPECT_EQ(FileBytes(path), QByteArray::fromHex("01"));
    ASSERT_TRUE(tController::ReadCuelistFile(path, list));
    EXPECT_EQ(list, MakeList({}));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(mRoot.filePath("new/folder")).entryList(QDir::Files | QDir::Hidden), QStringList{"List.cue"});
}

TEST_F(SceneManagerIntermediateCueLists, File_ReaderTakesWholeEntriesOfVersionOne)
{
    const struct
    {
        const char* mName;
        const char* mHex;
        bool mRead;
        // Two kinds of trouble are kept apart here. A bad entry is dropped and its successors
        // close up: 5, 500, 600, 6, 487 reads as 5, 6, 487. A wrong version or an odd number of
        // entry bytes refuses the file as a whole, and mList is then not looked at.
        tCueList mList;
    } cases[] = {
        {"500 and 600 dropped, the next entries move up",
         "01"
         "0500"
         "f401"
         "5802"
         "0600"
         "e701",
         true, MakeList({5, 6, 487})},
        {"an empty entry in a file is dropped too",
         "01"
         "ffff"
         "0200",
         true, MakeList({2})},
        {"version 2",
         "02"
         "0300",
         false,
         {}},
        {"no version", "", false, {}},
        {"an unpaired last byte",
         "01"
         "0300"
         "07",
         false,
         {}},
    };
    for (const auto& c : cases)
    {
        const QString path = mRoot.filePath("read.cue");
        WriteBytes(path, QByteArray::fromHex(c.mHex));
        // The 42 proves that a refused file leaves the caller's list as it was, instead of
        // emptying it or filling it halfway.
        tCueList list = MakeList({42});
        cTraceCapture trace;
        EXPECT_EQ(tController::ReadCuelistFile(path, list), c.mRead) << c.mName;
        EXPECT_EQ(list, c.mRead ? c.mList : MakeList({42})) << c.mName;
        if (!c.mRead)
            EXPECT_NE(trace.Printed(), "") << c.mName;
    }
    // At most 500 entries are taken; what follows is ignored.
    QByteArray many("\x01", 1);
    // The values wrap at 500, so each is a valid scene number and none is dropped for its value;
    // the limit on the count is what ends the reading. Entry 499 is written as f3 01.
    for (int i = 0; i < 600; ++i)
        many.append(char(i % 500 & 0xFF)).append(char((i % 500) >> 8));
    WriteBytes(mRoot.filePath("many.cue"), many);
    tCueList list;
    ASSERT_TRUE(tController::ReadCuelistFile(mRoot.filePath("many.cue"), list));
    EXPECT_EQ(list[499], 499);
    EXPECT_EQ(list[0], 0);
}

// ---- construction ----

TEST_F(SceneManagerIntermediateCueLists, Construction_ReadsTheLiveListAndListsOnlyGoodNames)
{
    // The live list has a fixed file name of its own, next to the saved lists with the extension
    // .cue. These bytes are the scenes 4 and 9.
    WriteBytes(Folder() + "Cuelist.dat", QByteArray::fromHex("01"
                                                             "0400"
                                                             "0900"));
    WriteBytes(Folder() + "Verse.cue", QByteArray::fromHex("01"));
    WriteBytes(Folder() + "Chorus.cue", QByteArray::fromHex("01"));
    // Three files that must not be listed: a name with a dot in it, a name of 21 characters, which
    // would leave no room for the terminator in a 21-byte field, and an extension in capitals.
    WriteBytes(Folder() + "bad.name.cue", QByteArray::fromHex("01"));
    WriteBytes(Folder() + "123456789012345678901.cue", QByteArray::fromHex("01"));
    WriteBytes(Folder() + "Other.CUE", QByteArray::fromHex("01"));
    // Started before Build(), because the names are judged, and a refused one is traced, during
    // construction.
    cTraceCapture trace;
    Build();
    EXPECT_EQ(mController->GetCueList(), MakeList({4, 9}));
    // Sorted by name: Chorus comes first although Verse was written first.
    EXPECT_EQ(mController->GetCueFileList(), (std::vector<QString>{"Chorus", "Verse"}));
    EXPECT_TRUE(trace.Contains("bad.name.cue"));
}

// The cue file list asked for goes to the asker alone, name by name in
// order: a local asker gets it here, an asker on another connection on that
// connection, and the manager's subscribers get nothing of it.
TEST_F(SceneManagerIntermediateCueLists, FileListSync_GoesToTheAskerAlone_HereOrOnItsConnection)
{
    WriteBytes(Folder() + "Verse.cue", QByteArray::fromHex("01"));
    WriteBytes(Folder() + "Chorus.cue", QByteArray::fromHex("01"));
    Build();
    const UWORD nameAdded = tController::Method(tParameter::CUE_FILE_NAME_ADDED_PARAMETER);
    const std::vector<std::string> names = {"Chorus", "Verse"};

    // Not subscribed to anything, so whatever it receives was addressed to it directly. The
    // watcher is subscribed to the same parameter and would see an announcement made to
    // subscribers.
    cProbeObject asker("Cue list asker", 40);
    Pump();
    Send(*mController, tController::SEND_CUE_FILE_LIST_COMMAND, {}, asker.GetHandle());
    std::vector<std::string> received;
    for (const cKVNetMessage& message : asker.ReceivedWith(nameAdded))
        received.push_back(NameField(message, 0));
    EXPECT_EQ(received, names);
    EXPECT_TRUE(mWatcher->Received().empty());

    cInstalledRecordingNetwork network(1);
    // A handle identifies an object only together with its connection. The answers must therefore
    // carry both 0x0123 and connection 7, or they would reach somebody else.
    const UWORD remoteAsker = 0x0123;
    Post(mController->GetHandle(), tController::SEND_CUE_FILE_LIST_COMMAND, nullptr, 0, remoteAsker, 7);
    Settle();
    received.clear();
    for (const cKVNetMessage& message : network.mSent)
    {
        EXPECT_EQ(message.mConnectionId, 7);
        EXPECT_EQ(message.mDestination, remoteAsker);
        EXPECT_EQ(message.mSource, mController->GetHandle());
        EXPECT_EQ(message.mMethod, nameAdded);
        received.push_back(NameField(message, 0));
    }
    EXPECT_EQ(received, names);
    // Still the two names from the first request: the second answer went out by the network and
    // was not delivered locally as well.
    EXPECT_EQ(asker.ReceivedWith(nameAdded).size(), 2u) << "nothing more here";
    EXPECT_TRUE(mWatcher->Received().empty());
}

// ---- names ----

TEST_F(SceneManagerIntermediateCueLists, BadNames_AreRefusedAndNothingIsWritten)
{
    Build();
    const QString top = mRoot.path();
    // Collects folders and hidden files too, so a stray directory or a leftover temporary file
    // counts as a change. The recursion goes through a std::function because a lambda can't call
    // itself by name. Paths are compared, not contents.
    auto allFiles = [&top] {
        QStringList files;
        std::function<void(const QString&)> walk = [&](const QString& folder) {
            for (const QFileInfo& info :
                 QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            {
                files << info.absoluteFilePath();
                if (info.isDir())
                    walk(info.absoluteFilePath());
            }
        };
        walk(top);
        return files;
    };
    // Taken after Build(), so anything construction creates is part of the starting state.
    const QStringList before = allFiles();
    // One character more than fits into a 21-byte field with its terminator.
    const std::string tooLong(21, 'a');
    for (const std::string& name : {std::string(), tooLong, std::string(".."), std::string("a/b"), std::string("x.cue"),
                                    std::string("../up"), std::string("Cuelist.dat")})
    {
        cTraceCapture trace;
        Command(tController::SAVE_CUE_FILE_COMMAND, name);
        Command(tController::LOAD_CUE_FILE_COMMAND, name);
        Command(tController::DELETE_CUE_FILE_COMMAND, name);
        EXPECT_TRUE(trace.Contains("refused")) << name;
    }
    EXPECT_EQ(allFiles(), before);
    EXPECT_TRUE(mController->GetCueFileList().empty());
    EXPECT_TRUE(Informed(tParameter::CUE_FILE_NAME_ADDED_PARAMETER).empty());
    EXPECT_TRUE(Informed(tParameter::CUE_FILE_STATUS_PARAMETER).empty());
    EXPECT_STREQ(mController->GetLoadedCueListName(), "");
}

// ---- setting, saving, loading, deleting ----

TEST_F(SceneManagerIntermediateCueLists, SetList_WritesTheLiveFile_AndMarksDirtyOnce)
{
    Build();
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({3, NO_SCENE, 7})));
    // In memory and in the message the gap is kept; the file checked next closes it. A controller
    // started from that file would have 7 at position 1.
    EXPECT_EQ(mController->GetCueList(), MakeList({3, NO_SCENE, 7}));
    EXPECT_EQ(FileBytes(Folder() + "Cuelist.dat"), QByteArray::fromHex("0103000700"));
    ASSERT_EQ(Informed(tParameter::CUE_LIST_PARAMETER).size(), 1u);
    // The offset counts bytes: 4 is the third entry of two bytes each, which holds the 7.
    EXPECT_EQ(Informed(tParameter::CUE_LIST_PARAMETER)[0].GetDataBufferUWORD(4), 7);
    ASSERT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER).size(), 1u);
    // One status byte followed by the 21-byte name field, hence the offset of 1 when the name is
    // read below.
    EXPECT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER)[0].mLength, 22);
    EXPECT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER)[0].GetDataBufferUBYTE(0), tController::CUE_FILE_CHANGED);
    EXPECT_EQ(InformedNames(tParameter::CUE_FILE_STATUS_PARAMETER, 1), std::vector<std::string>{"Cuelist.dat"});
    EXPECT_TRUE(mController->IsCueListDirty());
    EXPECT_EQ(Informed(tParameter::CUE_LIST_DIRTY_PARAMETER).size(), 1u);

    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({8})));
    EXPECT_EQ(mController->GetCueList(), MakeList({8}));
    // The watcher was not cleared in between, so a count of 1 means the second change sent no
    // dirty message: subscribers hear about the flag when it changes, not on each edit.
    EXPECT_EQ(Informed(tParameter::CUE_LIST_DIRTY_PARAMETER).size(), 1u);
}

TEST_F(SceneManagerIntermediateCueLists, SetList_RefusesAWrongLengthOrEntryWhole)
{
    Build();
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({2})));
    mWatcher->ClearReceived();
    const QByteArray file = FileBytes(Folder() + "Cuelist.dat");

    // One byte off in each direction: 999 and 1001 instead of 1000.
    std::vector<UBYTE> shortList = ListBytes(MakeList({4}));
    shortList.pop_back();
    std::vector<UBYTE> longList = ListBytes(MakeList({4}));
    longList.push_back(0);
    // Stricter than the file reader, which drops a bad entry and keeps the rest. Here the valid 4
    // in front of 500 must not get through either, so list, file and subscribers stay as they
    // were. 500 is the first number out of range, and 0xFFFE lies right below the ffff of an empty
    // entry.
    for (const std::vector<UBYTE>& bytes :
         {shortList, longList, ListBytes(MakeList({4, 500})), ListBytes(MakeList({4, 0xFFFE}))})
    {
        cTraceCapture trace;
        Send(*mController, tController::SET_CUE_LIST_COMMAND, bytes);
        EXPECT_TRUE(trace.Contains("Cue list refused"));
    }
    EXPECT_EQ(mController->GetCueList(), MakeList({2}));
    EXPECT_EQ(FileBytes(Folder() + "Cuelist.dat"), file);
    EXPECT_TRUE(mWatcher->Received().empty());
}

TEST_F(SceneManagerIntermediateCueLists, Save_NewNameIsListedAndAnnounced_ExistingNameOnlyReported)
{
    Build();
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({1, 2})));
    mWatcher->ClearReceived();

    // Saving stores the current live list under the name, makes that name the loaded one and
    // clears the dirty flag, since memory and saved file now agree.
    Command(tController::SAVE_CUE_FILE_COMMAND, "Act 1");
    EXPECT_EQ(FileBytes(Folder() + "Act 1.cue"), QByteArray::fromHex("0101000200"));
    EXPECT_EQ(mController->GetCueFileList(), std::vector<QString>{"Act 1"});
    EXPECT_EQ(InformedNames(tParameter::CUE_FILE_NAME_ADDED_PARAMETER), std::vector<std::string>{"Act 1"});
    EXPECT_EQ(InformedNames(tParameter::LOADED_CUE_LIST_NAME_PARAMETER), std::vector<std::string>{"Act 1"});
    EXPECT_STREQ(mController->GetLoadedCueListName(), "Act 1");
    EXPECT_FALSE(mController->IsCueListDirty());
    ASSERT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER).size(), 1u);
    EXPECT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER)[0].GetDataBufferUBYTE(0), tController::CUE_FILE_ADDED);

    mWatcher->ClearReceived();
    // The same command on a listed name overwrites the file. The status is then CHANGED instead of
    // ADDED, and the list of names must not gain a duplicate.
    Command(tController::SAVE_CUE_FILE_COMMAND, "Act 1");
    EXPECT_TRUE(Informed(tParameter::CUE_FILE_NAME_ADDED_PARAMETER).empty());
    EXPECT_EQ(mController->GetCueFileList(), std::vector<QString>{"Act 1"});
    ASSERT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER).size(), 1u);
    EXPECT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER)[0].GetDataBufferUBYTE(0), tController::CUE_FILE_CHANGED);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Act 1.cue", "Cuelist.dat"}));
}

TEST_F(SceneManagerIntermediateCueLists, Load_TakesTheSavedList_AndAMissingOrBadFileChangesNothing)
{
    WriteBytes(Folder() + "Intro.cue", QByteArray::fromHex("01"
                                                           "0a00"
                                                           "0b00"));
    WriteBytes(Folder() + "Broken.cue", QByteArray::fromHex("02"
                                                            "0a00"));
    Build();
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({1})));
    mWatcher->ClearReceived();

    // One name without a file and one whose file has version 2. The list has to be read completely
    // before anything is replaced: the live list, its dirty flag and the subscribers see nothing
    // of a failed load.
    for (const char* name : {"Missing", "Broken"})
    {
        Command(tController::LOAD_CUE_FILE_COMMAND, name);
        EXPECT_EQ(mController->GetCueList(), MakeList({1})) << name;
        EXPECT_TRUE(mController->IsCueListDirty()) << name;
        EXPECT_TRUE(mWatcher->Received().empty()) << name;
    }

    Command(tController::LOAD_CUE_FILE_COMMAND, "Intro");
    EXPECT_EQ(mController->GetCueList(), MakeList({10, 11}));
    // Loading also rewrites the live file, so a restart comes up with the loaded list, here 10 and
    // 11.
    EXPECT_EQ(FileBytes(Folder() + "Cuelist.dat"), QByteArray::fromHex("01"
                                                                       "0a00"
                                                                       "0b00"));
    EXPECT_STREQ(mController->GetLoadedCueListName(), "Intro");
    EXPECT_FALSE(mController->IsCueListDirty());
    // Exactly one status message: the rewriting of the live file is not reported separately as a
    // change.
    ASSERT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER).size(), 1u);
    EXPECT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER)[0].GetDataBufferUBYTE(0), tController::CUE_FILE_LOADED);
    EXPECT_EQ(Informed(tParameter::CUE_LIST_PARAMETER).size(), 1u);
}

TEST_F(SceneManagerIntermediateCueLists, Delete_OfTheLoadedList_ClearsNameAndDirtyFlag)
{
    WriteBytes(Folder() + "Intro.cue", QByteArray::fromHex("01"
                                                           "0a00"));
    WriteBytes(Folder() + "Outro.cue", QByteArray::fromHex("01"
                                                           "0b00"));
    Build();
    Command(tController::LOAD_CUE_FILE_COMMAND, "Intro");
    // Editing after the load gives the state the test needs: a loaded name together with a dirty
    // flag. Setting a list does not clear the loaded name.
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({1})));
    ASSERT_TRUE(mController->IsCueListDirty());

    mWatcher->ClearReceived();
    // Deleting some other list must leave both the loaded name and the dirty flag alone.
    Command(tController::DELETE_CUE_FILE_COMMAND, "Outro");
    EXPECT_FALSE(QFile::exists(Folder() + "Outro.cue"));
    EXPECT_STREQ(mController->GetLoadedCueListName(), "Intro");
    EXPECT_TRUE(mController->IsCueListDirty());
    EXPECT_EQ(InformedNames(tParameter::CUE_FILE_DELETED_PARAMETER), std::vector<std::string>{"Outro"});

    mWatcher->ClearReceived();
    Command(tController::DELETE_CUE_FILE_COMMAND, "Intro");
    EXPECT_FALSE(QFile::exists(Folder() + "Intro.cue"));
    EXPECT_STREQ(mController->GetLoadedCueListName(), "");
    EXPECT_FALSE(mController->IsCueListDirty());
    EXPECT_TRUE(mController->GetCueFileList().empty());
    // The cleared name is announced as an empty string, so subscribers drop the old one as well.
    EXPECT_EQ(InformedNames(tParameter::LOADED_CUE_LIST_NAME_PARAMETER), std::vector<std::string>{""});
    ASSERT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER).size(), 1u);
    EXPECT_EQ(Informed(tParameter::CUE_FILE_STATUS_PARAMETER)[0].GetDataBufferUBYTE(0), tController::CUE_FILE_DELETED);
    // The live list stays.
    EXPECT_EQ(mController->GetCueList(), MakeList({1}));
}

// ---- selecting the cue list ----

TEST_F(SceneManagerIntermediateCueLists, Select_MapsPositionsIntoAndOutOfTheCueList)
{
    Build();
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({5, 9, 7, 9})));
    // While the cue list is not selected these are scene numbers; once it is selected the same
    // getters return positions in the cue list.
    mController->SetCurrentAndGoSceneIndex(7, 9);
    const UBYTE on = 1;
    const UBYTE off = 0;
    Send(*mController, tController::Method(tParameter::CUE_LIST_SELECTED_PARAMETER), {on});
    EXPECT_TRUE(mController->IsCueListSelected());
    // Scene 7 stands at position 2. Scene 9 occurs at positions 1 and 3, and the first match is
    // taken.
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 2);
    EXPECT_EQ(mController->GetGoSceneIndex(), 1);
    EXPECT_EQ(Informed(tParameter::CUE_LIST_SELECTED_PARAMETER).size(), 1u);

    // Back to the scene list: the positions become the scene numbers.
    Send(*mController, tController::Method(tParameter::CUE_LIST_SELECTED_PARAMETER), {off});
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 7);
    EXPECT_EQ(mController->GetGoSceneIndex(), 9);

    // A list without the current scene: its position becomes 0.
    mController->SetCurrentAndGoSceneIndex(40, 5);
    Send(*mController, tController::Method(tParameter::CUE_LIST_SELECTED_PARAMETER), {on});
    // The two zeros have different causes: scene 40 is not in the list and falls back to 0,
    // whereas scene 5 really stands at position 0.
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 0);
    EXPECT_EQ(mController->GetGoSceneIndex(), 0);
    // Deselected before the list is emptied, so the next selection has to do the mapping itself
    // instead of inheriting positions reset by the new list.
    Send(*mController, tController::Method(tParameter::CUE_LIST_SELECTED_PARAMETER), {off});

    // An empty list: both positions none.
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({})));
    mController->SetCurrentAndGoSceneIndex(3, 4);
    Send(*mController, tController::Method(tParameter::CUE_LIST_SELECTED_PARAMETER), {on});
    EXPECT_EQ(mController->GetCurrentSceneIndex(), NO_SCENE);
    EXPECT_EQ(mController->GetGoSceneIndex(), NO_SCENE);

    // While selected, a new list restarts the positions at its first entry.
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({12, 13})));
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 0);
    // The position is 0, and the scene number is looked up through the list, which gives 12.
    EXPECT_EQ(mController->GetCurrentSceneNumber(), 12);
}

// ---- two controllers ----

class SceneManagerIntermediateCuePeers : public SceneManagerIntermediateCueLists
{
protected:
    // The local side: live list 1, 2 and "Alpha"; the peer: live list 9,
    // "Beta" and a file of its own.
    void BuildBoth()
    {
        // The order matters: each controller is constructed while its own folder is set, and the
        // path is stored before UseFolder() moves on, because Folder() would then answer for the
        // other unit.
        UseFolder("local");
        WriteBytes(Folder() + "Cuelist.dat", QByteArray::fromHex("01"
                                                                 "0100"
                                                                 "0200"));
        WriteBytes(Folder() + "Alpha.cue", QByteArray::fromHex("01"
                                                               "0500"));
        mLocalFolder = Folder();
        Build();
        UseFolder("peer");
        WriteBytes(Folder() + "Cuelist.dat", QByteArray::fromHex("01"
                                                                 "0900"));
        WriteBytes(Folder() + "Beta.cue", QByteArray::fromHex("01"
                                                              "0800"));
        mPeerFolder = Folder();
        // Carries the name Link() looks for, and stays without a watcher.
        mPeer.reset(new tController(nullptr, nullptr, nullptr, "", cPeerName));
        Settle();
    }
    // The flag chooses the direction of the first synchronisation: true uploads the local lists,
    // false fetches those of the peer. The peer has to exist before the call.
    void Link(bool localIsMaster)
    {
        mController->SetRemoteSceneManagerIntermediate(cPeerName, localIsMaster);
        Settle();
    }

    QString mLocalFolder;
    QString mPeerFolder;
};

TEST_F(SceneManagerIntermediateCuePeers, LocalMaster_SendsTheLiveListAndEverySavedList)
{
    BuildBoth();
    Link(true);
    EXPECT_TRUE(mController->IsCuePeerFound());
    EXPECT_FALSE(mController->IsCueSyncRunning());
    EXPECT_EQ(mController->CueSyncQueueSize(), 0u);
    // Not the 1, 2 of the local live list. That list is sent first, then Alpha is uploaded, and
    // the peer loads an uploaded saved list, which replaces its live list with 5.
    EXPECT_EQ(FileBytes(mPeerFolder + "Cuelist.dat"), QByteArray::fromHex("01"
                                                                          "0500"));
    EXPECT_EQ(FileBytes(mPeerFolder + "Alpha.cue"), QByteArray::fromHex("01"
                                                                        "0500"));
    // Synchronising merges and does not mirror: Beta, unknown to the master, survives on the peer.
    EXPECT_EQ(mPeer->GetCueFileList(), (std::vector<QString>{"Alpha", "Beta"}));
    // An uploaded saved list is loaded on the peer.
    EXPECT_STREQ(mPeer->GetLoadedCueListName(), "Alpha");
    EXPECT_EQ(mPeer->GetCueList(), MakeList({5}));
    // The peer's loading of Alpha must not come back as a load here, or the master would lose its
    // own live list.
    EXPECT_EQ(mController->GetCueList(), MakeList({1, 2}));
}

TEST_F(SceneManagerIntermediateCuePeers, PeerMaster_FetchesTheLiveListAndThePeersNames)
{
    BuildBoth();
    Link(false);
    EXPECT_FALSE(mController->IsCueSyncRunning());
    // The 9 shows that Beta, fetched during the same sync, was stored without being loaded;
    // otherwise the live list would be 8.
    EXPECT_EQ(mController->GetCueList(), MakeList({9}));
    EXPECT_EQ(FileBytes(mLocalFolder + "Cuelist.dat"), QByteArray::fromHex("01"
                                                                           "0900"));
    EXPECT_EQ(FileBytes(mLocalFolder + "Beta.cue"), QByteArray::fromHex("01"
                                                                        "0800"));
    // Alpha stays although the master does not have it.
    EXPECT_EQ(mController->GetCueFileList(), (std::vector<QString>{"Alpha", "Beta"}));
    EXPECT_EQ(mPeer->GetCueList(), MakeList({9}));
}

TEST_F(SceneManagerIntermediateCuePeers, Linked_ChangesFollowBothWays)
{
    BuildBoth();
    Link(true);

    // A save here is uploaded; a delete and a load are passed on by status.
    Send(*mController, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({20, 21})));
    EXPECT_EQ(mPeer->GetCueList(), MakeList({20, 21}));
    Command(tController::SAVE_CUE_FILE_COMMAND, "Gamma");
    // The list just set, 20 and 21, as 14 00 and 15 00.
    EXPECT_EQ(FileBytes(mPeerFolder + "Gamma.cue"), QByteArray::fromHex("01"
                                                                        "1400"
                                                                        "1500"));
    EXPECT_STREQ(mPeer->GetLoadedCueListName(), "Gamma");
    // No list needs to travel for this: the peer has held its own copy of Alpha since the link was
    // made, so the status message is enough for it to load the same content.
    Command(tController::LOAD_CUE_FILE_COMMAND, "Alpha");
    EXPECT_STREQ(mPeer->GetLoadedCueListName(), "Alpha");
    EXPECT_EQ(mPeer->GetCueList(), MakeList({5}));
    Command(tController::DELETE_CUE_FILE_COMMAND, "Alpha");
    EXPECT_FALSE(QFile::exists(mPeerFolder + "Alpha.cue"));
    EXPECT_STREQ(mPeer->GetLoadedCueListName(), "");

    // A list saved on the peer is fetched here (and loaded).
    Send(*mPeer, tController::SET_CUE_LIST_COMMAND, ListBytes(MakeList({30})));
    Send(*mPeer, tController::SAVE_CUE_FILE_COMMAND, NameBytes("Delta"));
    EXPECT_EQ(FileBytes(mLocalFolder + "Delta.cue"), QByteArray::fromHex("01"
                                                                         "1e00"));
    EXPECT_STREQ(mController->GetLoadedCueListName(), "Delta");
    EXPECT_EQ(mController->GetCueList(), MakeList({30}));
    EXPECT_EQ(mController->CueSyncQueueSize(), 0u);
}

TEST_F(SceneManagerIntermediateCuePeers, Transfers_OnlyFromTheLinkedPeer_AndOnlyWhole)
{
    BuildBoth();
    cProbeObject stranger("Stranger", 16);
    Pump();
    // Complete and well formed, 1021 bytes with valid entries, so a refusal can't be put down to
    // its length or content.
    const std::vector<UBYTE> upload = ListBytes(MakeList({1}), "Evil");
    cTraceCapture trace;
    Send(*mPeer, tController::UPLOAD_CUE_FILE_COMMAND, upload, stranger.GetHandle());
    Send(*mPeer, tController::DOWNLOAD_CUE_FILE_COMMAND, NameBytes("Beta"), stranger.GetHandle());
    Send(*mPeer, tController::Method(tParameter::CUE_FILE_STATUS_PARAMETER),
         {tController::CUE_FILE_DELETED, 'B', 'e', 't', 'a', 0}, stranger.GetHandle());
    // Upload and download are requests and are each answered with a failure. The status message is
    // a notification and gets no reply, hence two and not three.
    ASSERT_EQ(stranger.ReceivedWith(M_REPLY_FAIL).size(), 2u);
    EXPECT_TRUE(stranger.ReceivedWith(M_REPLY_OK).empty());
    EXPECT_FALSE(QFile::exists(mPeerFolder + "Evil.cue"));
    EXPECT_TRUE(QFile::exists(mPeerFolder + "Beta.cue"));
    EXPECT_TRUE(trace.Contains("not the linked peer"));

    // The linked peer's handle on another connection is another unit, at
    // fault itself: refused, with no error of this program.
    const int errors = trace.CountPrinted("ERROR");
    Send(*mPeer, tController::Method(tParameter::CUE_FILE_STATUS_PARAMETER),
         {tController::CUE_FILE_DELETED, 'B', 'e', 't', 'a', 0}, mController->GetHandle(), cOtherConnection);
    EXPECT_TRUE(QFile::exists(mPeerFolder + "Beta.cue"));
    EXPECT_TRUE(trace.Logged("cue file status from connection 7 refused", EventLogger::eEvent)) << trace.Printed();
    EXPECT_EQ(trace.CountPrinted("ERROR"), errors) << trace.Printed();
}

// A peer that answers as told: the queue holds each name once, and a refused
// upload drops the rest.
TEST_F(SceneManagerIntermediateCuePeers, Queue_HoldsEachNameOnce_AndARefusedUploadEmptiesIt)
{
    UseFolder("local");
    WriteBytes(Folder() + "Alpha.cue", QByteArray::fromHex("01"
                                                           "0500"));
    Build();
    // A probe under the peer's name records requests and answers nothing by itself, which holds
    // the transfer open so the queue can be inspected midway.
    cProbeObject peer(cPeerName, 16);
    Pump();
    Link(true);
    ASSERT_TRUE(mController->IsCuePeerFound());
    const auto uploads = peer.ReceivedWith(tController::UPLOAD_CUE_FILE_COMMAND);
    // Transfers run one at a time: Alpha has to wait for the answer to the live list.
    ASSERT_EQ(uploads.size(), 1u);
    // 21 bytes of name and 500 entries of 2 bytes each.
    EXPECT_EQ(uploads[0].mLength, 1021);
    EXPECT_EQ(NameField(uploads[0], 0), "Cuelist.dat");
    // The live list and Alpha. The entry being transferred stays in the queue until its answer
    // arrives.
    EXPECT_EQ(mController->CueSyncQueueSize(), 2u);

    mController->AddCueListToSyncQueue("Alpha", tController::SYNC_UPLOAD);
    mController->AddCueListToSyncQueue("Alpha", tController::SYNC_DOWNLOAD);
    mController->AddCueListToSyncQueue("Cuelist.dat", tController::SYNC_UPLOAD);
    mController->AddCueListToSyncQueue("../x", tController::SYNC_UPLOAD);
    // The four calls together raise the count by one, from 2 to 3.
    EXPECT_EQ(mController->CueSyncQueueSize(), 3u);

    // A reply from someone else is not taken for the peer's.
    cProbeObject other("Other", 4);
    Pump();
    // The very message that ends the sync a few steps later; the sender alone makes the
    // difference.
    Send(*mController, M_REPLY_FAIL, {}, other.GetHandle());
    EXPECT_TRUE(mController->IsCueSyncRunning());

    cTraceCapture trace;
    Send(*mController, M_REPLY_FAIL, {}, peer.GetHandle());
    EXPECT_TRUE(trace.Contains("Sync of Cue List Cuelist.dat Failed"));
    EXPECT_EQ(mController->CueSyncQueueSize(), 0u);
    EXPECT_FALSE(mController->IsCueSyncRunning());
    // The count of 1 confirms that Alpha was dropped, not sent next.
    EXPECT_EQ(peer.ReceivedWith(tController::UPLOAD_CUE_FILE_COMMAND).size(), 1u);
}

TEST_F(SceneManagerIntermediateCuePeers, Download_ABadAnswerFails_AndKeepsTheEntry)
{
    UseFolder("local");
    Build();
    cProbeObject peer(cPeerName, 16);
    Pump();
    Link(false);
    ASSERT_EQ(peer.ReceivedWith(tController::DOWNLOAD_CUE_FILE_COMMAND).size(), 1u);
    cTraceCapture trace;
    // The answer to a download is a bare list without a name field. The reply says OK and has the
    // right length, but 600 is out of range, so the list is refused whole and the valid 1 is not
    // taken over either.
    std::vector<UBYTE> answer = ListBytes(MakeList({1, 600}));
    Send(*mController, M_REPLY_OK, answer, peer.GetHandle());
    EXPECT_TRUE(trace.Contains("Sync of Cue List Cuelist.dat Failed"));
    EXPECT_EQ(mController->GetCueList(), MakeList({}));
    // Unlike a refused upload, which empties the queue, a failed download keeps its entry. The
    // sync stops nonetheless and does not ask again by itself right away.
    EXPECT_EQ(mController->CueSyncQueueSize(), 1u);
    EXPECT_FALSE(mController->IsCueSyncRunning());
}

TEST_F(SceneManagerIntermediateCueLists, FilesRestoredByAShow_AreReadListedAndReported)
{
    // Built on an empty folder first. The files then appear behind the controller's back, and it
    // learns of them through CuelistFilesRestored() alone.
    Build();
    WriteBytes(Folder() + "Cuelist.dat", QByteArray::fromHex("01"
                                                             "0300"));
    WriteBytes(Folder() + "Verse.cue", QByteArray::fromHex("01"));
    mController->CuelistFilesRestored("Verse", true);
    Settle();
    EXPECT_EQ(mController->GetCueList(), MakeList({3}));
    EXPECT_EQ(mController->GetCueFileList(), std::vector<QString>{"Verse"});
    // The live file is reported as well as the saved list, the live one first.
    EXPECT_EQ(InformedNames(tParameter::CUE_FILE_STATUS_PARAMETER, 1),
              (std::vector<std::string>{"Cuelist.dat", "Verse"}));
    EXPECT_STREQ(mController->GetLoadedCueListName(), "Verse");
    // The flag passed in becomes the dirty state, although the list was freshly read from disk.
    EXPECT_TRUE(mController->IsCueListDirty());

    // A show's name that could not name a cue list is not shown.
    cTraceCapture trace;
    mController->CuelistFilesRestored("../Verse", false);
    // A refused name clears the loaded name; the earlier "Verse" must not remain as if it belonged
    // to the new show.
    EXPECT_STREQ(mController->GetLoadedCueListName(), "");
    EXPECT_TRUE(trace.Contains("refused"));
}

TEST_F(SceneManagerIntermediateCuePeers, Transfer_UnansweredInTime_Fails)
{
    UseFolder("local");
    Build();
    cProbeObject peer(cPeerName, 16);
    Pump();
    Link(true);
    // Checked first, since the final conditions would also hold if no transfer had ever been
    // started.
    ASSERT_TRUE(mController->IsCueSyncRunning());
    cTraceCapture trace;
    // The limit is counted in ticks, so the test reaches it without waiting in real time. Running
    // out of time is treated like a refused upload: the sync ends and the queue is emptied.
    for (int tick = 0; tick < tController::cCueSyncWaitTicks; ++tick)
        Tick();
    EXPECT_TRUE(trace.Contains("Sync of Cue List Cuelist.dat Failed"));
    EXPECT_FALSE(mController->IsCueSyncRunning());
    EXPECT_EQ(mController->CueSyncQueueSize(), 0u);
}

namespace CueListTesting
{
// A cue list written on a full disk, then into a read-only folder, on a
// small file system of the test's own: the write fails with an error line
// and the list on disk stays whole (before, a buffered save took the failed
// write for a whole one and renamed an empty file over it).
TEST(CueListFileOnASmallDisk, Child)
{
    // In an ordinary run of the test program there is no small file system, and the test skips
    // itself. The test below starts it again with one in place.
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by CueListFileOnASmallDisk.FullDiskOrReadOnlyFolder_KeepsTheStoredList";
    const QString folder = SmallFileSystem::Folder() + QStringLiteral("/Scenes");
    const QString path = folder + QStringLiteral("/Show Cues.dat");
    const tCueList stored = MakeList({3, 1, 4, 1, 5});
    // Written while there is still room, so both rounds have a good file to lose.
    ASSERT_TRUE(tController::WriteCuelistFile(path, stored));
    for (bool readOnly : {false, true})
    {
        SCOPED_TRACE(readOnly ? "a read-only folder" : "a full disk");
        // The read-only round first leaves 1 MiB free, so its write fails for the permission and
        // not for lack of space. Filling has to come before the folder is locked.
        ASSERT_TRUE(readOnly ? SmallFileSystem::FillLeaving(1024 * 1024) && SmallFileSystem::MakeReadOnly(folder)
                             : SmallFileSystem::FillLeaving(0));
        cTraceCapture trace;
        // Differs from the stored list in length and content, so even a partly replaced file would
        // be noticed.
        EXPECT_FALSE(tController::WriteCuelistFile(path, MakeList({9, 2, 6})));
        EXPECT_TRUE(trace.Contains("ERROR: "));
        // Starts empty, so equality with the stored list can only come from the file.
        tCueList read = MakeList({});
        ASSERT_TRUE(tController::ReadCuelistFile(path, read));
        EXPECT_EQ(read, stored);
        // An abandoned temporary file next to the list would show up here.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("Show Cues.dat")}));
    }
}

TEST(CueListFileOnASmallDisk, FullDiskOrReadOnlyFolder_KeepsTheStoredList)
{
    // A text in return means the child could not be run, and becomes the reason for the skip. The
    // name passed has to match the test above, or that test would not be the one started.
    const std::string notRun = SmallFileSystem::RunChild("CueListFileOnASmallDisk.Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}
} // namespace CueListTesting
