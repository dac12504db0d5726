/*
 * Drives the library file manager through messages and compares three things after each step: the
 * list in memory, the bytes of the file and what the clients were sent. Files are written before
 * Build, which reads the factory and user sets, while the drive's set is read on a hot-plug
 * message. A change that is accepted rewrites its file and is relayed to the other clients. One
 * that cannot be stored is taken back, and the clients get the stored set again. The helpers at
 * the top build the same texts and payloads that the manager reads and writes.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/cTraceCapture.h"
#include "UserFileTestSupport.h"
#include "ZEMCommon/Surface/cLibraryData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LibraryFileManagerTesting
{
using tManager = cLibraryFileManager;

using UserFileTesting::Contents;
using UserFileTesting::WriteBytes;

// A gate library whose objects hold the byte seed.
cLibraryData Library(const char* name, eLibraryLocation location, eLibraryType type = eLibraryTypeGate, UBYTE seed = 1)
{
    cLibraryData library(QString::fromLatin1(name), location, type);
    QList<tLibraryBytes> data;
    // Each object holds two bytes, the seed and its own index, so two libraries with one key but
    // different seeds give different files.
    for (int object = 0; object < library.GetNumberOfDataLists(); ++object)
        data.append(tLibraryBytes{seed, UBYTE(object)});
    library.AddAllLibraryData(data);
    return library;
}

// A library whose objects hold 48 bytes each: long data lines to cut into.
cLibraryData LongLibrary(const char* name, eLibraryType type)
{
    cLibraryData library(QString::fromLatin1(name), eLibraryLocationUser, type);
    QList<tLibraryBytes> data;
    for (int object = 0; object < library.GetNumberOfDataLists(); ++object)
    {
        tLibraryBytes bytes;
        // With 48 values to a line, dropping the last 20 characters of a file still ends inside
        // the last data line, and not in a line before it.
        for (int i = 0; i < 48; ++i)
            bytes.append(UBYTE(0xA0 + object));
        data.append(bytes);
    }
    library.AddAllLibraryData(data);
    return library;
}

// A library file of the given version line holding libraries.
QByteArray FileOf(const QByteArray& versionLine, const std::vector<cLibraryData>& libraries)
{
    QByteArray text;
    QTextStream stream(&text);
    // The layout is the version line, then for each library a [Library] line, its text and an
    // empty line.
    stream << versionLine << '\n';
    for (const cLibraryData& library : libraries)
        stream << "[Library]\n" << library << '\n';
    // The stream buffers what it is given; without the flush text could be returned incomplete.
    stream.flush();
    return text;
}

std::vector<UBYTE> KeyPayload(const char* name, UBYTE location, UBYTE type)
{
    // A key is 21 bytes: the name in bytes 0 to 18, the location in 19 and the type in 20. Shorter
    // names are filled up with zeros. A name of 19 characters fills its field and leaves no
    // terminator, which the refusal cases make use of.
    std::vector<UBYTE> payload(21, 0);
    for (int i = 0; name[i] && i < 19; ++i)
        payload[size_t(i)] = UBYTE(name[i]);
    payload[19] = location;
    payload[20] = type;
    return payload;
}

std::vector<UBYTE> RenamePayload(const char* oldName, UBYTE oldLocation, UBYTE type, const char* newName,
                                 UBYTE newLocation)
{
    // 41 bytes in all: the old key in 0 to 20, the new name in 21 to 39 and the new location in
    // 40. The type appears once, since a rename keeps it.
    std::vector<UBYTE> payload = KeyPayload(oldName, oldLocation, type);
    std::vector<UBYTE> name = KeyPayload(newName, 0, 0);
    payload.insert(payload.end(), name.begin(), name.begin() + 19);
    payload.push_back(newLocation);
    return payload;
}

// What leaves for other units, by method.
class cSentToNetwork : public iNetworkLayer
{
public:
    // Messages and datagrams go into one list, so a check on mMethods covers both ways out.
    void SendNetworkMessage(const cKVNetMessage& message) override { mMethods.push_back(message.mMethod); }
    void SendNetworkDatagramMessage(const cKVNetMessage& message) override { mMethods.push_back(message.mMethod); }
    UWORD FindConnection(const char*) override { return KVNet::cNoConnection; }
    const char* GetHostNameFromConnId(UWORD) override { return ""; }
    UBYTE GetNumberOfConnections() override { return 1; }
    std::vector<UWORD> mMethods;
};

// Joins the user file fixture with a temporary folder that plays the USB drive. The drive is
// plugged in and pulled by setting mDrivePresent and then sending the hot-plug message. mClient
// sends the changes and mOther is the second client that hears of them.
class LibraryFileManager : public UserFileTesting::cUserFileFixture<tManager>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDrive.isValid());
        cUserFileFixture::SetUp();
    }
    // Every parameter but the one that sends the user set on linking and the
    // hot-plug input.
    std::vector<UWORD> SubscribedMethods() const override
    {
        std::vector<UWORD> methods;
        // The bound is exclusive: the hot-plug method and whatever is numbered above it are left
        // out.
        for (UWORD method = PARAMETER_BASE; method < tManager::cUSBHotplugMethod; ++method)
            if (method != tManager::cUserSetOnLinkMethod)
                methods.push_back(method);
        return methods;
    }
    void Build()
    {
        // The inner callback is how the manager finds the drive. It reads mDrivePresent at the
        // time of the call, so a test can change the flag after the manager is built.
        cUserFileFixture::Build([this] {
            return new tManager([this](QString& folder) {
                folder = mDrive.path() + '/';
                return mDrivePresent;
            });
        });
    }
    void SendLibrary(const cLibraryData& library, UWORD method)
    {
        cKVNetMessage message;
        // The library is packed by its own code, and the bytes are then sent as a client's
        // message, so the manager unpacks what a real sender would give it.
        ASSERT_TRUE(library.PutLibraryInMessage(message, method));
        Send(method, std::vector<UBYTE>(message.Data(), message.Data() + message.mLength));
    }
    std::vector<QString> Names(eLibraryLocation location) const
    {
        // Names come in list order and without their type, so two libraries of different types can
        // show up as the same name twice.
        std::vector<QString> names;
        for (const cLibraryData* library : mManager->GetLibrariesList(location))
            names.push_back(library->GetKey().mName);
        return names;
    }
    static std::vector<UWORD> Methods(const cProbeObject& probe)
    {
        // Messages numbered below 256 are left out, so the expectations list the manager's own
        // methods alone.
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : probe.Received())
            if (message.mMethod >= 256)
                methods.push_back(message.mMethod);
        return methods;
    }
    QString UserPath() const { return cFileLocations::UserLibraryFilePath(); }
    // The path within the drive is relative and is put behind the folder that the callback
    // reports.
    QString USBPath() const { return mDrive.path() + '/' + cFileLocations::USBLibraryFilePath(); }

    QTemporaryDir mDrive;
    bool mDrivePresent = false;
};

TEST_F(LibraryFileManager, FirstStart_CreatesBothFilesWithTheVersionLine_SyncsSendOnlyTheClear)
{
    Build();
    EXPECT_EQ(Contents(cFileLocations::FactoryLibraryFilePath()), QByteArray("2\n"));
    EXPECT_EQ(Contents(UserPath()), QByteArray("2\n"));
    Send(tManager::cSyncFactoryCommand, {});
    Send(tManager::cSyncUSBCommand, {});
    EXPECT_TRUE(Methods(*mClient).empty());
    Send(tManager::cSyncUserCommand, {});
    // The clear is sent even when there are no libraries to follow, so a client drops whatever it
    // still held. The factory and USB syncs have no such clear.
    EXPECT_EQ(Methods(*mClient), std::vector<UWORD>{tManager::cUserClearedMethod});
}

// Each sync request is answered with every library of its location, in the
// order of the list, and to the one that asked only.
TEST_F(LibraryFileManager, EachSyncSendsItsLocationsLibrariesInOrder_ToTheSenderAlone)
{
    // A factory folder of the test's own, not the one beside the program.
    QTemporaryDir factory;
    ASSERT_TRUE(factory.isValid());
    // The destructor runs on every way out of the test, a failed ASSERT included, so later tests
    // do not inherit this folder. Being declared after the temporary folder, it also runs before
    // that folder is deleted.
    struct sFactoryFolder
    {
        explicit sFactoryFolder(const QString& folder) { cFileLocations::SetFactoryDataFolder(folder); }
        ~sFactoryFolder() { cFileLocations::SetFactoryDataFolder(QString()); }
    } const factoryFolder(factory.path());
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir(factory.path()).mkpath("Factory Libraries");
    WriteBytes(cFileLocations::FactoryLibraryFilePath(),
               FileOf("2", {Library("Factory A", eLibraryLocationFactory),
                            Library("Factory B", eLibraryLocationFactory, eLibraryTypeCompressor),
                            Library("Factory C", eLibraryLocationFactory)}));
    WriteBytes(UserPath(),
               FileOf("2", {Library("User A", eLibraryLocationUser), Library("User B", eLibraryLocationUser)}));
    WriteBytes(USBPath(), FileOf("2", {Library("Drive A", eLibraryLocationUSB)}));
    Build();
    // The flag has to be set before the message: handling the hot-plug is what makes the manager
    // ask for the drive.
    mDrivePresent = true;
    Send(tManager::cUSBHotplugMethod, {1});
    // Turns each message into its method number and the name at the start of its payload, for
    // example "259 Factory A". This shows the order within one method, which the method numbers
    // alone would not.
    const auto names = [](const cProbeObject& probe) {
        std::vector<std::string> seen;
        for (const cKVNetMessage& message : probe.Received())
            if (message.mMethod >= 256)
                seen.push_back(std::to_string(message.mMethod) + " " + message.GetDataBufferString(0));
        return seen;
    };

    Send(tManager::cSyncFactoryCommand, {});
    EXPECT_EQ(names(*mClient), (std::vector<std::string>{"259 Factory A", "259 Factory B", "259 Factory C"}));
    EXPECT_TRUE(names(*mOther).empty());

    Send(tManager::cSyncUserCommand, {});
    EXPECT_EQ(Methods(*mClient),
              (std::vector<UWORD>{tManager::cUserClearedMethod, tManager::cUserAddMethod, tManager::cUserAddMethod}));
    const std::vector<std::string> user = names(*mClient);
    // The first entry is the clear, which stands for no library, and is skipped.
    EXPECT_EQ(std::vector<std::string>(user.begin() + 1, user.end()),
              (std::vector<std::string>{"4098 User A", "4098 User B"}));
    EXPECT_TRUE(names(*mOther).empty());

    Send(tManager::cSyncUSBCommand, {});
    EXPECT_EQ(names(*mClient), (std::vector<std::string>{"4103 Drive A"}));
    EXPECT_TRUE(names(*mOther).empty());
}

TEST_F(LibraryFileManager, AddOverwriteRenameDelete_RewriteTheFileAndAreRelayedToOthers)
{
    Build();
    SendLibrary(Library("Kick", eLibraryLocationUser), tManager::cUserAddMethod);
    SendLibrary(Library("Snare", eLibraryLocationUser), tManager::cUserAddMethod);
    // One add and not two: each Send starts with empty records, so this is the relay of "Snare"
    // alone.
    EXPECT_EQ(Methods(*mOther), std::vector<UWORD>{tManager::cUserAddMethod});
    EXPECT_TRUE(Methods(*mClient).empty()) << "not relayed to the sender";
    EXPECT_EQ(Contents(UserPath()),
              FileOf("2", {Library("Kick", eLibraryLocationUser), Library("Snare", eLibraryLocationUser)}));

    // Overwriting keeps the library in its place.
    SendLibrary(Library("Kick", eLibraryLocationUser, eLibraryTypeGate, 9), tManager::cUserAddMethod);
    EXPECT_EQ(Contents(UserPath()), FileOf("2", {Library("Kick", eLibraryLocationUser, eLibraryTypeGate, 9),
                                                 Library("Snare", eLibraryLocationUser)}));

    // Renaming to an equal key fails; to a name held by another type succeeds.
    SendLibrary(Library("Vox", eLibraryLocationUser, eLibraryTypeCompressor), tManager::cUserAddMethod);
    {
        cTraceCapture trace;
        Send(tManager::cUserRenameMethod, RenamePayload("Kick", 1, eLibraryTypeGate, "Snare", 1));
        EXPECT_TRUE(trace.Contains("Library not unique. Name: \"Snare\""));
        EXPECT_TRUE(Methods(*mOther).empty()) << "a refused change is not relayed";
    }
    // The compressor "Vox" does not stand in the way of a gate "Vox", as the type is part of the
    // key. The renamed library gives up its first place in the list.
    Send(tManager::cUserRenameMethod, RenamePayload("Kick", 1, eLibraryTypeGate, "Vox", 1));
    EXPECT_EQ(Names(eLibraryLocationUser), (std::vector<QString>{"Snare", "Vox", "Vox"}));
    EXPECT_EQ(Methods(*mOther), std::vector<UWORD>{tManager::cUserRenameMethod});

    // Deleting a library that is not there changes nothing, and is relayed.
    const QByteArray before = Contents(UserPath());
    // The other clients may still hold a library that the manager does not, so the delete is
    // passed on even though nothing was removed here.
    Send(tManager::cUserDeleteMethod, KeyPayload("Nothing", 1, eLibraryTypeGate));
    EXPECT_EQ(Contents(UserPath()), before);
    EXPECT_EQ(Methods(*mOther), std::vector<UWORD>{tManager::cUserDeleteMethod});
    Send(tManager::cUserDeleteMethod, KeyPayload("Snare", 1, eLibraryTypeGate));
    EXPECT_EQ(Names(eLibraryLocationUser), (std::vector<QString>{"Vox", "Vox"}));

    // A clear empties the set in memory; the file waits for the next change.
    const QByteArray held = Contents(UserPath());
    // Memory and file differ from here until the next stored change: the list is empty while the
    // file still holds both "Vox" libraries.
    Send(tManager::cUserClearedMethod, {});
    EXPECT_TRUE(Names(eLibraryLocationUser).empty());
    EXPECT_EQ(Contents(UserPath()), held);
    EXPECT_EQ(Methods(*mOther), std::vector<UWORD>{tManager::cUserClearedMethod});
}

TEST_F(LibraryFileManager, RefusedChanges_ChangeNothingAndAreNotRelayed)
{
    Build();
    SendLibrary(Library("Keep", eLibraryLocationUser), tManager::cUserAddMethod);
    const QByteArray before = Contents(UserPath());
    cKVNetMessage whole;
    ASSERT_TRUE(Library("Cut", eLibraryLocationUser).PutLibraryInMessage(whole, tManager::cUserAddMethod));
    // The last byte is dropped from a message that is otherwise good, so its length is the one
    // thing wrong with it.
    const std::vector<UBYTE> cut(whole.Data(), whole.Data() + whole.mLength - 1);
    struct sCase
    {
        const char* mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    // The short ones miss their length by one byte: 20 of 21 for a key and 40 of 41 for a rename.
    // The unterminated key has the right length but no zero within its 19 name bytes. The two rows
    // with an empty payload are placeholders, and the loop builds their messages from a whole
    // library.
    const sCase cases[] = {
        {"short library", tManager::cUserAddMethod, cut},
        {"path in name", tManager::cUserAddMethod, {}},
        {"location 3", tManager::cUserAddMethod, {}},
        {"short key", tManager::cUserDeleteMethod, std::vector<UBYTE>(20, 'a')},
        {"unterminated key", tManager::cUserDeleteMethod, std::vector<UBYTE>(21, 'a')},
        {"short rename", tManager::cUserRenameMethod, std::vector<UBYTE>(40, 0)},
        {"rename to a dot name", tManager::cUserRenameMethod, RenamePayload("Keep", 1, eLibraryTypeGate, "..", 1)},
        {"rename to line end", tManager::cUserRenameMethod, RenamePayload("Keep", 1, eLibraryTypeGate, "a\nb", 1)},
        {"rename to 19 bytes", tManager::cUserRenameMethod,
         RenamePayload("Keep", 1, eLibraryTypeGate, "1234567890123456789", 1)},
        {"rename to location 3", tManager::cUserRenameMethod, RenamePayload("Keep", 1, eLibraryTypeGate, "New", 3)},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture trace;
        // These two are picked out by name, so renaming a row in the table means changing it here
        // as well.
        if (std::string(c.mName) == "path in name")
            SendLibrary(Library("../x", eLibraryLocationUser), tManager::cUserAddMethod);
        else if (std::string(c.mName) == "location 3")
            SendLibrary(Library("Fine", eLibraryLocationInvalid), tManager::cUserAddMethod);
        else
            Send(c.mMethod, c.mPayload);
        // A refusal has to leave a trace, and the list, the file and the other client must look as
        // if the message had not come.
        EXPECT_FALSE(trace.Printed().empty()) << c.mName;
        EXPECT_TRUE(Methods(*mOther).empty()) << c.mName;
        EXPECT_EQ(Names(eLibraryLocationUser), std::vector<QString>{"Keep"}) << c.mName;
        EXPECT_EQ(Contents(UserPath()), before) << c.mName;
    }
}

TEST_F(LibraryFileManager, Reading_VersionsMarkersDuplicatesAndCutFiles)
{
    const cLibraryData first = Library("Same", eLibraryLocationUser, eLibraryTypeGate, 1);
    const cLibraryData second = Library("Same", eLibraryLocationUser, eLibraryTypeGate, 2);
    struct sCase
    {
        const char* mName;
        QByteArray mText;
        std::vector<QString> mNames;
        // Null means that no error about a cut file is expected.
        const char* mTrace;
    };
    QByteArray cutShort = FileOf("2", {first, Library("Other", eLibraryLocationUser)});
    // The cut takes the end of "Other", so the text stops within the second library and the first
    // one is still taken.
    cutShort.chop(12);
    // The old form keeps its version between markers; each library then has its name, its type and
    // its data on lines of their own.
    QByteArray legacy = "{START_KV_VERSION}1{END_KV_VERSION}\n[Library]\nOld\nGATE\n1,2,\n\n";
    // A PEQ library and an FX library; cuts whose text before them still parses.
    const QByteArray two = FileOf("2", {LongLibrary("LibA", eLibraryTypePEQ), LongLibrary("FxA", eLibraryTypeFX)});
    // The start of the second library's header, used to place the cuts. Four characters further on
    // leaves "[Lib", so no second library has begun and the damage is reported after library 1.
    // Twenty characters before it lies in the first library's last data line, so nothing is taken.
    const int cut = two.lastIndexOf("[Library]");
    // Version 258 is accepted because just its low byte counts: 258 - 256 = 2. A start marker
    // without its end gives version 0, which is refused. Dropping two characters from the legacy
    // text removes both of its final line ends.
    const sCase cases[] = {
        {"duplicate keeps the first", FileOf("2", {first, second}), {"Same"}, "Library not unique. Name: \"Same\""},
        {"markers around version 2", FileOf("{START_KV_VERSION}2{END_KV_VERSION}", {first}), {"Same"}, nullptr},
        {"version 1 between markers", legacy, {"Old"}, nullptr},
        {"start marker alone", FileOf("{START_KV_VERSION}2", {first}), {}, "Library Version 0 unsuported"},
        {"version 3", FileOf("3", {first}), {}, "Library Version 3 unsuported"},
        {"version 258 is 2", FileOf("258", {first}), {"Same"}, nullptr},
        {"a legacy file may end without a line end", legacy.left(legacy.size() - 2), {"Old"}, nullptr},
        {"cut short", cutShort, {"Same"}, "is cut short or damaged in library 2: the 1 libraries before"},
        {"cut in the second library's last data line", two.left(two.size() - 20), {"LibA"}, "damaged in library 2"},
        {"cut in the second library's first line", two.left(cut + 4), {"LibA"}, "damaged after library 1"},
        {"cut in the first library's last data line", two.left(cut - 20), {}, "damaged in library 1"},
    };
    for (const sCase& c : cases)
    {
        // Written before Build, which replaces the manager of the previous case and makes the new
        // one read this file.
        WriteBytes(UserPath(), c.mText);
        cTraceCapture trace;
        Build();
        EXPECT_EQ(Names(eLibraryLocationUser), c.mNames) << c.mName;
        if (c.mTrace)
            EXPECT_TRUE(trace.Logged(c.mTrace, EventLogger::eError)) << c.mName << trace.Printed();
        else
            EXPECT_FALSE(trace.Contains("cut short")) << c.mName << trace.Printed();
        EXPECT_EQ(Contents(UserPath()), c.mText) << c.mName << ": reading never rewrites";
    }
    // The last case was cut within its first library, so that manager ends up with no user
    // libraries at all.
    ASSERT_EQ(mManager->GetLibrariesList(eLibraryLocationUser).size(), 0u);
}

TEST_F(LibraryFileManager, RefusedFile_IsMovedAsideWholeBeforeTheFirstChangeRewritesItsLocation)
{
    // Two intact libraries and a third cut inside its last data line, which
    // still parses: the file is refused, the two before the cut are taken.
    QByteArray damaged = FileOf("2", {Library("One", eLibraryLocationUser), Library("Two", eLibraryLocationUser),
                                      LongLibrary("Three", eLibraryTypePEQ)});
    damaged.chop(20);
    WriteBytes(UserPath(), damaged);
    QByteArray usbDamaged = FileOf("2", {Library("Stick", eLibraryLocationUSB)});
    usbDamaged.chop(12);
    WriteBytes(USBPath(), usbDamaged);
    // An earlier refused file keeps its name.
    WriteBytes(USBPath() + ".refused", "earlier");
    {
        cTraceCapture trace;
        Build();
        mDrivePresent = true;
        // The damaged drive file is read here, not in Build, since the drive was absent until now.
        Send(tManager::cUSBHotplugMethod, {1});
    }
    ASSERT_EQ(Names(eLibraryLocationUser), (std::vector<QString>{"One", "Two"}));
    ASSERT_TRUE(Names(eLibraryLocationUSB).empty());

    const std::vector<cLibraryData> kept = {Library("One", eLibraryLocationUser), Library("Two", eLibraryLocationUser)};
    {
        cTraceCapture trace;
        // Reading alone left the refused file in place. This first change moves it aside and then
        // writes the two libraries that were read, followed by the new one.
        SendLibrary(Library("New", eLibraryLocationUser), tManager::cUserAddMethod);
        EXPECT_EQ(Contents(UserPath() + ".refused"), damaged) << "every intact library is kept on disk";
        EXPECT_EQ(Contents(UserPath()), FileOf("2", {kept[0], kept[1], Library("New", eLibraryLocationUser)}));
        EXPECT_TRUE(trace.Contains("kept whole as"));
        EXPECT_TRUE(trace.Logged("kept whole as", EventLogger::eError));
    }
    {
        // Once moved aside, later changes rewrite the new file alone.
        cTraceCapture trace;
        Send(tManager::cUserDeleteMethod, KeyPayload("New", 1, eLibraryTypeGate));
        EXPECT_EQ(Contents(UserPath()), FileOf("2", kept));
        EXPECT_FALSE(trace.Contains("kept whole as"));
        EXPECT_FALSE(QFileInfo::exists(UserPath() + ".refused.1"));
        EXPECT_EQ(Contents(UserPath() + ".refused"), damaged);
    }
    // A move onto the drive rewrites its refused file too: aside under the next free name.
    SendLibrary(Library("Moving", eLibraryLocationUser), tManager::cUserAddMethod);
    // A rename whose new location is 2 moves the library from the user set to the drive, so both
    // files are rewritten.
    Send(tManager::cUserRenameMethod, RenamePayload("Moving", 1, eLibraryTypeGate, "Moving", 2));
    EXPECT_EQ(Contents(USBPath() + ".refused"), QByteArray("earlier"));
    // ".refused" was taken by the earlier file, so the copy gets the first free number. "Stick"
    // was not loaded and is missing from the new file, but its text is still there in this copy.
    EXPECT_EQ(Contents(USBPath() + ".refused.1"), usbDamaged);
    EXPECT_EQ(Contents(USBPath()), FileOf("2", {Library("Moving", eLibraryLocationUSB)}));
}

TEST_F(LibraryFileManager, RefusedFileThatCannotBeMovedAside_IsNotWrittenOverUntilItCan)
{
    // "2", "[Library]" and "One" take 16 characters with their line ends, so the text stops four
    // characters into the line after the name.
    const QByteArray damaged = FileOf("2", {Library("One", eLibraryLocationUser)}).left(20);
    WriteBytes(UserPath(), damaged);
    WriteBytes(UserPath() + ".refused", "taken");
    // Together with the plain ".refused" this uses up every name that the manager may try, so
    // there is nowhere to move the damaged file.
    for (int copy = 1; copy < tManager::cMaxRefusedCopies; ++copy)
        WriteBytes(UserPath() + ".refused." + QString::number(copy), "taken");
    Build();
    {
        // The change cannot be stored: it is taken back, and the clients told.
        cTraceCapture trace;
        SendLibrary(Library("New", eLibraryLocationUser), tManager::cUserAddMethod);
        EXPECT_TRUE(trace.Contains("nor moved aside"));
        EXPECT_TRUE(trace.Contains("Library change not stored"));
        EXPECT_EQ(Contents(UserPath()), damaged);
        EXPECT_TRUE(Names(eLibraryLocationUser).empty());
        // The stored set is empty, since the one library in the file was cut. The clients are
        // therefore sent the clear with no adds behind it, and the refused add is not relayed.
        EXPECT_EQ(Methods(*mOther), std::vector<UWORD>{tManager::cUserClearedMethod});
    }
    // Room again: the next change moves it aside and writes the list.
    ASSERT_TRUE(QFile::remove(UserPath() + ".refused.7"));
    SendLibrary(Library("Next", eLibraryLocationUser), tManager::cUserAddMethod);
    EXPECT_EQ(Contents(UserPath() + ".refused.7"), damaged);
    EXPECT_EQ(Contents(UserPath()), FileOf("2", {Library("Next", eLibraryLocationUser)}));
}

TEST_F(LibraryFileManager, ShowCopy_SoundReplacesAndResyncs_BadKeepsTheUserSet)
{
    Build();
    SendLibrary(Library("Mine", eLibraryLocationUser), tManager::cUserAddMethod);
    QTemporaryDir show;
    const QString copyPath = show.path() + "/Library.dat";
    const QByteArray mine = Contents(UserPath());

    // One copy has a version that is not supported, the other breaks off within its library.
    // Either way the load must return false and leave the list, the file and the clients alone.
    for (const QByteArray& bad : {QByteArray("7\n"), FileOf("2", {Library("A", eLibraryLocationUser)}).left(30)})
    {
        WriteBytes(copyPath, bad);
        QFile copy(copyPath);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly | QIODevice::Text));
        // The load is a direct call and not a Send, so what the clients heard before has to be
        // cleared by hand.
        Clear();
        cTraceCapture trace;
        EXPECT_FALSE(mManager->LoadUserLibrariesFromShowFile(copy));
        Pump();
        EXPECT_TRUE(trace.Contains("the user libraries stay as they are"));
        EXPECT_EQ(Names(eLibraryLocationUser), std::vector<QString>{"Mine"});
        EXPECT_EQ(Contents(UserPath()), mine);
        EXPECT_TRUE(Methods(*mOther).empty());
    }

    WriteBytes(copyPath, FileOf("2", {Library("A", eLibraryLocationUser), Library("B", eLibraryLocationUser)}));
    QFile copy(copyPath);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly | QIODevice::Text));
    Clear();
    EXPECT_TRUE(mManager->LoadUserLibrariesFromShowFile(copy));
    Pump();
    EXPECT_EQ(Names(eLibraryLocationUser), (std::vector<QString>{"A", "B"}));
    // The user file is rewritten as part of the load and comes out byte for byte like the sound
    // copy.
    EXPECT_EQ(Contents(UserPath()), Contents(copyPath));
    EXPECT_EQ(Methods(*mOther),
              (std::vector<UWORD>{tManager::cUserClearedMethod, tManager::cUserAddMethod, tManager::cUserAddMethod}));
}

TEST_F(LibraryFileManager, USBHotPlug_LoadsTheDriveSet_MoveRewritesBoth_RemovalClears)
{
    WriteBytes(USBPath(), FileOf("2", {Library("OnDrive", eLibraryLocationUSB)}));
    Build();
    mDrivePresent = true;
    Send(tManager::cUSBHotplugMethod, {1});
    EXPECT_EQ(Names(eLibraryLocationUSB), std::vector<QString>{"OnDrive"});
    // Plugging in announces the set unasked: first the clear, then one add for each library on the
    // drive.
    EXPECT_EQ(Methods(*mOther), (std::vector<UWORD>{tManager::cUSBClearedMethod, tManager::cUSBAddMethod}));

    SendLibrary(Library("Moving", eLibraryLocationUser), tManager::cUserAddMethod);
    Send(tManager::cUserRenameMethod, RenamePayload("Moving", 1, eLibraryTypeGate, "Moving", 2));
    EXPECT_TRUE(Names(eLibraryLocationUser).empty());
    EXPECT_EQ(Names(eLibraryLocationUSB), (std::vector<QString>{"OnDrive", "Moving"}));
    // The user set is empty after the move, but its file stays and holds the version line alone.
    EXPECT_EQ(Contents(UserPath()), QByteArray("2\n"));
    EXPECT_TRUE(Contents(USBPath()).contains("\nMoving\n"));

    // Cleared before the message, so the manager finds no drive when it handles the removal. It
    // then drops the set, tells the clients and has no path for the location any more.
    mDrivePresent = false;
    Send(tManager::cUSBHotplugMethod, {0});
    EXPECT_TRUE(Names(eLibraryLocationUSB).empty());
    EXPECT_EQ(Methods(*mOther), std::vector<UWORD>{tManager::cUSBClearedMethod});
    EXPECT_TRUE(mManager->GetFilePath(eLibraryLocationUSB).isEmpty());
}

TEST_F(LibraryFileManager, ALinkingClientGetsTheClearThenTheUserSet)
{
    WriteBytes(UserPath(), FileOf("2", {Library("One", eLibraryLocationUser), Library("Two", eLibraryLocationUser)}));
    Build();
    // A new client is used because the fixture's own clients leave this method out of their
    // subscriptions.
    cProbeObject linking("Library linking client", tManager::cNumberOfParameters);
    Pump();
    // Linking to this one method is enough to be sent the user set; the client does not send a
    // sync request. The clear comes first, so that the adds build on an empty list.
    Subscribe(*mManager, linking, tManager::cUserSetOnLinkMethod, tManager::cUserSetOnLinkMethod, true);
    EXPECT_EQ(Methods(linking),
              (std::vector<UWORD>{tManager::cUserClearedMethod, tManager::cUserAddMethod, tManager::cUserAddMethod}));
}
} // namespace LibraryFileManagerTesting

namespace LibraryFileManagerTesting
{
// A full disk, then a read-only library folder, on a small file system of
// the test's own: an add, a rename and a delete that cannot reach the file
// are taken back with an error line, the file stays as it was, and every
// client, the sender too, is sent the libraries as stored instead of the
// change being relayed as made; the sender alone is also told it was not.
TEST_F(LibraryFileManager, OnASmallDisk_Child)
{
    // Without the small file system there is no full disk to test on, so the test skips itself
    // when it is run directly.
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by LibraryFileManager.FullDiskOrReadOnlyFolder_TakesTheChangeBackAndSaysSo";
    Build();
    SendLibrary(Library("Kick", eLibraryLocationUser), tManager::cUserAddMethod);
    const QByteArray stored = Contents(UserPath());
    ASSERT_EQ(stored, FileOf("2", {Library("Kick", eLibraryLocationUser)}));
    // After each failed change: the whole user set again, from its clear; the
    // sender then hears that its change was not stored.
    const std::vector<UWORD> told = {tManager::cUserClearedMethod, tManager::cUserAddMethod};
    const std::vector<UWORD> toldSender = {tManager::cUserClearedMethod, tManager::cUserAddMethod,
                                           tManager::cChangeNotStoredMethod};
    for (const SmallFileSystem::sNoRoom& c : SmallFileSystem::NoRoomCases(QFileInfo(UserPath()).absolutePath()))
    {
        SCOPED_TRACE(c.mWhy);
        // mMake brings about the condition named by mWhy. If that fails, the changes below would
        // simply succeed, so the test stops here.
        ASSERT_TRUE(c.mMake());
        cTraceCapture trace;
        const std::vector<std::function<void()>> changes = {
            [this] { SendLibrary(Library("Snare", eLibraryLocationUser), tManager::cUserAddMethod); },
            [this] { Send(tManager::cUserRenameMethod, RenamePayload("Kick", 1, eLibraryTypeGate, "Tom", 1)); },
            [this] { Send(tManager::cUserDeleteMethod, KeyPayload("Kick", 1, eLibraryTypeGate)); },
        };
        // Each change starts from the same state, as the one before it was taken back. That is why
        // "Kick" can be renamed and afterwards still be deleted under its old name.
        for (const auto& change : changes)
        {
            change();
            EXPECT_EQ(Methods(*mOther), told) << "no change is relayed as made";
            EXPECT_EQ(Methods(*mClient), toldSender) << "the sender is told what is stored, and why";
        }
        // One line for each of the three changes; the capture is made anew for each case.
        EXPECT_EQ(trace.CountPrinted("Library change not stored"), 3);
        EXPECT_EQ(Contents(UserPath()), stored);
        EXPECT_EQ(Names(eLibraryLocationUser), std::vector<QString>{"Kick"});
    }

    // A change a linked unit relays from outside is taken back too, but that
    // unit is not sent a text for a user (a method it may not know).
    cSentToNetwork network;
    // The layer is a local of this test and is handed over by address, so it is taken out again
    // before it goes out of scope.
    SetNetworkLayer(&network);
    Clear();
    const std::vector<UBYTE> key = KeyPayload("Kick", 1, eLibraryTypeGate);
    // The last argument marks the message as coming in over a connection, unlike the changes
    // above. There is still no room to write, so this delete fails too, and the client gets the
    // stored set without the extra message.
    Post(mManager->GetHandle(), tManager::cUserDeleteMethod, key.data(), int(key.size()), mClient->GetHandle(), 3);
    Pump();
    SetNetworkLayer(nullptr);
    EXPECT_EQ(Methods(*mClient), told);
    EXPECT_EQ(Names(eLibraryLocationUser), std::vector<QString>{"Kick"});
    // Other messages may go out to the network; the one that must not is the notice to the sender.
    for (const UWORD method : network.mMethods)
        EXPECT_NE(method, tManager::cChangeNotStoredMethod);
}

TEST_F(LibraryFileManager, FullDiskOrReadOnlyFolder_TakesTheChangeBackAndSaysSo)
{
    // Runs the test above by its full name on the small file system, so the two names must be kept
    // the same. A returned text says why it could not be run, and becomes the reason for the skip.
    const std::string notRun = SmallFileSystem::RunChild("LibraryFileManager.OnASmallDisk_Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}
} // namespace LibraryFileManagerTesting
