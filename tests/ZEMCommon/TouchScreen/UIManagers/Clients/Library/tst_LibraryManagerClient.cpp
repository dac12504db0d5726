#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/LibraryClientFixture.h"

#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>

using namespace LibraryClientTesting;
namespace LFP = LibraryFileProtocol;

namespace
{
// The client beside a stand-in file manager that records what reaches it.
class LibraryManagerClientTest : public cLibraryClientFixture
{
protected:
    void SetUp() override
    {
        cLibraryClientFixture::SetUp();
        mFileManager.reset(new cProbeObject(LFP::cObjectName, LFP::cNumberOfParameters));
        mClient.reset(new cLibraryManagerClient);
        mChanged.reset(new QSignalSpy(mClient.get(), &cLibraryManagerClient::LibraryChangedSignal));
        // The links, the find, the three requests.
        ASSERT_TRUE(WaitUntil([this] {
            Tick();
            return mFileManager->ReceivedWith(LFP::cSyncUSBCommand).size() == 1 &&
                   mFileManager->GetNumberOfInformListItems(LFP::cUSBAddMethod) == 1 &&
                   mClient->GetNumberOfInformListItems(LFP::cUSBRenameMethod) == 1;
        }));
    }
    void TearDown() override
    {
        mChanged.reset();
        mClient.reset();
        mFileManager.reset();
        Pump();
        cLibraryClientFixture::TearDown();
    }
    // A library of the file manager's, as it sends one.
    void Receive(const cLibraryData& library, UWORD method)
    {
        cKVNetMessage message;
        ASSERT_TRUE(library.PutLibraryInMessage(message, method));
        PostTo(*mClient, method, Payload(message), mFileManager->GetHandle());
    }
    static cLibraryData Gate(const char* name, eLibraryLocation location, tBytes gate, tBytes sideChain)
    {
        cLibraryData library(QString::fromLatin1(name), location, eLibraryTypeGate);
        library.AddAllLibraryData(
            {tLibraryBytes(gate.begin(), gate.end()), tLibraryBytes(sideChain.begin(), sideChain.end())});
        return library;
    }
    std::vector<cKVNetMessage> Sent(UWORD method) const { return mFileManager->ReceivedWith(method); }
    QList<tLibraryBytes> Entries(const sLibraryKey& key) const { return mClient->GetCopyOfLibraryDataList(key); }

    std::unique_ptr<cProbeObject> mFileManager;
    std::unique_ptr<cLibraryManagerClient> mClient;
    std::unique_ptr<QSignalSpy> mChanged;
};

const sLibraryKey cVocal(QStringLiteral("Vocal"), eLibraryLocationUser, eLibraryTypeGate);
} // namespace

// A store run goes to the file as one add, once its last store has ended,
// carrying every entry; the list's signal comes with the first status.
TEST_F(LibraryManagerClientTest, ACreatedLibraryGoesToTheFileOnce_WithEveryEntry)
{
    cStandInBlock gate("Stand-in gate", {1, 2, 3});
    cStandInBlock sideChain("Stand-in side chain", {9});
    mClient->CreateLibrary(cVocal, {QStringLiteral("Stand-in gate"), QStringLiteral("Stand-in side chain")});
    EXPECT_EQ(mClient->GetState(), cLibraryManagerClient::eStoreSeeking);
    EXPECT_EQ(mChanged->count(), 0);
    ASSERT_TRUE(RunQueue(*mClient));

    EXPECT_EQ(Entries(cVocal), (QList<tLibraryBytes>{{1, 2, 3}, {9}}));
    EXPECT_EQ(mChanged->count(), 1);
    const auto adds = Sent(LFP::cUserAddMethod);
    ASSERT_EQ(adds.size(), 1u);
    cLibraryData sent;
    ASSERT_TRUE(sent.GetLibraryFromMessage(adds[0]));
    EXPECT_EQ(sent.GetKey(), cVocal);
    EXPECT_EQ(sent.GetAllLibraryData(), Entries(cVocal));
}

// A status reply counts only from the block asked: a stray failure from
// another object while the block's answer is awaited deletes nothing.
TEST_F(LibraryManagerClientTest, AStrayReplyWhileAStatusIsAwaited_IsIgnored)
{
    cStandInBlock gate("Stand-in gate", {4, 5}, cStandInBlock::eHold);
    cProbeObject stranger("Stranger");
    mClient->CreateLibrary(cVocal, {QStringLiteral("Stand-in gate"), QString()});
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        return gate.mAsked == 1;
    }));
    EXPECT_EQ(mClient->GetState(), cLibraryManagerClient::eStoreStatusRequested);
    Post(mClient->GetHandle(), M_REPLY_FAIL, nullptr, 0, stranger.GetHandle());
    const tBytes strayStatus = {7, 7};
    Post(mClient->GetHandle(), M_REPLY_OK, strayStatus.data(), 2, stranger.GetHandle());
    Pump();
    ASSERT_NE(mClient->GetLibraryData(cVocal), nullptr);
    EXPECT_EQ(mClient->GetState(), cLibraryManagerClient::eStoreStatusRequested);

    gate.Answer();
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_EQ(Entries(cVocal), (QList<tLibraryBytes>{{4, 5}, {}}));
}

// An update puts the library back as it was when a block refuses, drops the
// rest of its run and sends nothing: the file still holds the old library.
TEST_F(LibraryManagerClientTest, ABlockRefusingDuringAnUpdate_PutsTheLibraryBack)
{
    Receive(Gate("Vocal", eLibraryLocationUser, {1}, {2}), LFP::cUserAddMethod);
    cStandInBlock gate("Stand-in gate", {8, 8});
    cStandInBlock refusing("Refusing side chain", {}, cStandInBlock::eRefuse);
    cStandInBlock later("Later gate", {6});
    mChanged->clear();
    mClient->UpdateLibrary(cVocal, {QStringLiteral("Stand-in gate"), QStringLiteral("Refusing side chain")});
    // A second run of the same library waits behind the first and is not dropped.
    mClient->AddObjects(cVocal, {QStringLiteral("Later gate"), QString()});
    cTraceCapture trace;
    ASSERT_TRUE(RunQueue(*mClient));

    EXPECT_TRUE(trace.Contains("Object Could not be Found by Library Manager Refusing side chain during GetStatus"));
    EXPECT_EQ(refusing.mAsked, 1);
    EXPECT_EQ(Entries(cVocal), (QList<tLibraryBytes>{{6}, {2}}));
    // The update's first entry and the restore; the later run's store finds
    // an entry already set.
    EXPECT_EQ(mChanged->count(), 2);
    const auto adds = Sent(LFP::cUserAddMethod);
    ASSERT_EQ(adds.size(), 1u);
    cLibraryData sent;
    ASSERT_TRUE(sent.GetLibraryFromMessage(adds[0]));
    EXPECT_EQ(sent.GetAllLibraryData(), (QList<tLibraryBytes>{{6}, {2}}));
}

// A library dropped because a block refused (outside an update) is deleted
// from the file when the file has it; a new one that never went out is not.
TEST_F(LibraryManagerClientTest, ALibraryDroppedAfterItsAddWentOut_IsDeletedFromTheFile)
{
    Receive(Gate("Vocal", eLibraryLocationUser, {1}, {2}), LFP::cUserAddMethod);
    cStandInBlock refusing("Refusing gate", {}, cStandInBlock::eRefuse);
    mClient->AddObjects(cVocal, {QStringLiteral("Refusing gate"), QString()});
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_EQ(mClient->GetLibraryData(cVocal), nullptr);
    const auto deletes = Sent(LFP::cUserDeleteMethod);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(Payload(deletes[0]), Record("Vocal", eLibraryLocationUser, eLibraryTypeGate));

    const sLibraryKey fresh(QStringLiteral("Fresh"), eLibraryLocationUSB, eLibraryTypeGate);
    mClient->CreateLibrary(fresh, {QStringLiteral("Refusing gate"), QString()});
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_EQ(mClient->GetLibraryData(fresh), nullptr);
    EXPECT_TRUE(Sent(LFP::cUSBDeleteMethod).empty());
    EXPECT_TRUE(Sent(LFP::cUSBAddMethod).empty());
}

// Names pass the stored-name check before anything goes out; a block name
// longer than a find carries is refused whole, not cut to another name.
TEST_F(LibraryManagerClientTest, NamesAreCheckedBeforeTheyAreSent)
{
    cTraceCapture trace;
    const sLibraryKey slash(QStringLiteral("Bad/Name"), eLibraryLocationUser, eLibraryTypeGate);
    mClient->CreateLibrary(slash, {QStringLiteral("Stand-in gate"), QString()});
    EXPECT_EQ(mClient->GetLibraryData(slash), nullptr);
    mClient->CreateLibrary(sLibraryKey(QStringLiteral("NineteenCharacters1"), eLibraryLocationUser, eLibraryTypeGate),
                           {QStringLiteral("Stand-in gate"), QString()});
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands(), 0);

    Receive(Gate("Vocal", eLibraryLocationUser, {1}, {2}), LFP::cUserAddMethod);
    EXPECT_EQ(mClient->ReNameLibrary(cVocal, QStringLiteral("Vo:cal")), cLibraryManagerClient::eLibraryReNameRefused);
    EXPECT_NE(mClient->GetLibraryData(cVocal), nullptr);

    const std::string name128(128, 'x');
    cStandInBlock cut(std::string(127, 'x').c_str(), {5});
    const QString longName = QString::fromStdString(name128);
    mClient->RecallObjectFromLibrary(cVocal, eLibraryObjectGate, longName);
    mClient->UpdateLibrary(cVocal, {longName, QString()});
    mClient->CreateLibrary(sLibraryKey(QStringLiteral("Other"), eLibraryLocationUser, eLibraryTypeGate),
                           {longName, QString()});
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands(), 0);
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_EQ(cut.mAsked, 0);
    EXPECT_TRUE(cut.mSet.empty());
    EXPECT_EQ(Entries(cVocal), (QList<tLibraryBytes>{{1}, {2}}));
    EXPECT_TRUE(trace.Contains("Object name of 128 bytes refused"));
    EXPECT_TRUE(Sent(LFP::cUserAddMethod).empty());
    EXPECT_TRUE(Sent(LFP::cUserRenameMethod).empty());
}

// The file manager's messages are read within their payload and the
// library data's 40,000 bytes; short records change nothing.
TEST_F(LibraryManagerClientTest, FileManagerMessagesAreReadWithinTheirBounds)
{
    cTraceCapture trace;
    // 22 + (2 + 20000) + (2 + 19975) = 40001 bytes, which the library's own
    // writer would not make.
    tBytes huge = Record("Huge", eLibraryLocationUser, eLibraryTypeGate);
    huge.push_back(2);
    for (const int size : {20000, 19975})
    {
        huge.push_back(UBYTE(size >> 8));
        huge.push_back(UBYTE(size));
        huge.insert(huge.end(), size_t(size), UBYTE(1));
    }
    ASSERT_EQ(huge.size(), 40001u);
    PostTo(*mClient, LFP::cUserAddMethod, huge, mFileManager->GetHandle());
    EXPECT_EQ(mClient->GetLibrariesList(eLibraryLocationUser)->size(), 0);
    EXPECT_TRUE(trace.Contains("Library message of 40001 bytes refused"));
    Receive(Gate("Large", eLibraryLocationUser, tBytes(20000, 1), tBytes(19974, 2)), LFP::cUserAddMethod);
    EXPECT_EQ(mClient->GetLibrariesList(eLibraryLocationUser)->size(), 1);

    Receive(Gate("Vocal", eLibraryLocationUSB, {1}, {2}), LFP::cUSBAddMethod);
    tBytes shortDelete = Record("Vocal", eLibraryLocationUSB, eLibraryTypeGate);
    shortDelete.pop_back();
    PostTo(*mClient, LFP::cUSBDeleteMethod, shortDelete, mFileManager->GetHandle());
    tBytes unterminated = Record("Vocal", eLibraryLocationUSB, eLibraryTypeGate);
    std::fill(unterminated.begin(), unterminated.begin() + LFP::cNameField, UBYTE('V'));
    PostTo(*mClient, LFP::cUSBDeleteMethod, unterminated, mFileManager->GetHandle());
    tBytes shortMove = Record("Vocal", eLibraryLocationUSB, eLibraryTypeGate);
    const tBytes newName = Record("Moved", 0, 0);
    shortMove.insert(shortMove.end(), newName.begin(), newName.begin() + LFP::cNameField);
    PostTo(*mClient, LFP::cUSBRenameMethod, shortMove, mFileManager->GetHandle());
    ASSERT_EQ(mClient->GetLibrariesList(eLibraryLocationUSB)->size(), 1);
    EXPECT_EQ(mClient->GetLibrariesList(eLibraryLocationUSB)->at(0)->GetKey().mName, QStringLiteral("Vocal"));

    // Whole, they apply: a move from the drive to the user location tells both.
    shortMove.push_back(eLibraryLocationUser);
    mChanged->clear();
    PostTo(*mClient, LFP::cUSBRenameMethod, shortMove, mFileManager->GetHandle());
    ASSERT_EQ(mChanged->count(), 2);
    EXPECT_EQ(mChanged->at(0).at(0).value<eLibraryLocation>(), eLibraryLocationUSB);
    EXPECT_EQ(mChanged->at(1).at(0).value<eLibraryLocation>(), eLibraryLocationUser);
    EXPECT_NE(mClient->GetLibraryData(sLibraryKey(QStringLiteral("Moved"), eLibraryLocationUser, eLibraryTypeGate)),
              nullptr);
}

// The edits the forms make: what each sends, refuses and signals.
TEST_F(LibraryManagerClientTest, LocalEdits_SendRefuseAndSignal)
{
    Receive(Gate("Vocal", eLibraryLocationUser, {1}, {2}), LFP::cUserAddMethod);
    Receive(Gate("Factory", eLibraryLocationFactory, {3}, {}), LFP::cFactoryLibraryMethod);
    Receive(Gate("Vocal", eLibraryLocationUSB, {5}, {6}), LFP::cUSBAddMethod);
    const sLibraryKey factory(QStringLiteral("Factory"), eLibraryLocationFactory, eLibraryTypeGate);
    const sLibraryKey usb(QStringLiteral("Vocal"), eLibraryLocationUSB, eLibraryTypeGate);
    cTraceCapture trace;
    mChanged->clear();

    EXPECT_EQ(mClient->CopyLibrary(cVocal, eLibraryLocationUSB), cLibraryManagerClient::eLibraryCopyNotUnique);
    EXPECT_EQ(mClient->CopyLibrary(factory, eLibraryLocationUser), cLibraryManagerClient::eLibraryCopied);
    EXPECT_EQ(mClient->ReNameLibrary(factory, QStringLiteral("Mine")), cLibraryManagerClient::eLibraryReNamed);
    EXPECT_EQ(mClient->ReNameLibrary(usb, QStringLiteral("Stick")), cLibraryManagerClient::eLibraryReNamed);
    EXPECT_EQ(mClient->ReNameLibrary(usb, QStringLiteral("Stick")), cLibraryManagerClient::eLibraryReNameNotFound);
    mClient->DeleteLibrary(sLibraryKey(QStringLiteral("Stick"), eLibraryLocationUSB, eLibraryTypeGate));
    mClient->DeleteLibrary(sLibraryKey(QStringLiteral("Mine"), eLibraryLocationFactory, eLibraryTypeGate));
    EXPECT_EQ(mChanged->count(), 5);
    Tick();

    const auto adds = Sent(LFP::cUserAddMethod);
    ASSERT_EQ(adds.size(), 1u);
    cLibraryData copy;
    ASSERT_TRUE(copy.GetLibraryFromMessage(adds[0]));
    EXPECT_EQ(copy.GetKey(), sLibraryKey(QStringLiteral("Factory"), eLibraryLocationUser, eLibraryTypeGate));
    EXPECT_EQ(copy.GetAllLibraryData(), (QList<tLibraryBytes>{{3}, {}}));
    EXPECT_TRUE(trace.Contains("Cannot rename factory libraries"));
    EXPECT_TRUE(trace.Contains("Invalid lovation for delete: 0"));
    const auto renames = Sent(LFP::cUSBRenameMethod);
    ASSERT_EQ(renames.size(), 1u);
    tBytes rename = Record("Vocal", eLibraryLocationUSB, eLibraryTypeGate);
    const tBytes stick = Record("Stick", 0, 0);
    rename.insert(rename.end(), stick.begin(), stick.begin() + LFP::cNameField);
    rename.push_back(eLibraryLocationUSB);
    EXPECT_EQ(Payload(renames[0]), rename);
    const auto deletes = Sent(LFP::cUSBDeleteMethod);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(Payload(deletes[0]), Record("Stick", eLibraryLocationUSB, eLibraryTypeGate));
    EXPECT_TRUE(Sent(LFP::cUserDeleteMethod).empty());

    // The user location empties on the file manager's word, signalled even when empty.
    mChanged->clear();
    PostTo(*mClient, LFP::cUserClearedMethod, {}, mFileManager->GetHandle());
    PostTo(*mClient, LFP::cUserClearedMethod, {}, mFileManager->GetHandle());
    EXPECT_EQ(mChanged->count(), 2);
    EXPECT_EQ(mClient->GetLibrariesList(eLibraryLocationUser)->size(), 0);
}

// Stores and recalls run one at a time; a store's block that is not found
// ends its store with the entries stored so far; a recall waits behind a
// store (and sends the entry as it is then), and an empty entry recalls
// nothing.
TEST_F(LibraryManagerClientTest, StoresAndRecallsRunOneAtATime)
{
    cStandInBlock gate("Stand-in gate", {4});
    cStandInBlock target("Recall target", {});
    cTraceCapture trace;
    mClient->AddObjects(cVocal, {QStringLiteral("Stand-in gate")});
    EXPECT_TRUE(trace.Contains("Unexpected data sizes, 1 != 2"));
    mClient->CreateLibrary(cVocal, {QStringLiteral("Stand-in gate"), QStringLiteral("Nobody")});
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_TRUE(trace.Contains("Could Not Find Object Handle in Library Manager"));
    EXPECT_EQ(Entries(cVocal), (QList<tLibraryBytes>{{4}, {}}));
    EXPECT_EQ(Sent(LFP::cUserAddMethod).size(), 1u);

    gate.mStatus = {7};
    gate.mMode = cStandInBlock::eHold;
    mClient->AddObjects(cVocal, {QStringLiteral("Stand-in gate"), QString()});
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        return gate.mAsked == 2;
    }));
    mClient->RecallObjectFromLibrary(cVocal, eLibraryObjectGate, QStringLiteral("Recall target"));
    mClient->RecallObjectFromLibrary(cVocal, eLibraryObjectGateSidechain, QStringLiteral("Recall target"));
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands(), 2);
    EXPECT_EQ(mClient->GetState(), cLibraryManagerClient::eStoreStatusRequested);
    gate.Answer();
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_EQ(target.mSet, (tBytes{7}));

    mClient->RecallObjectFromLibrary(cVocal, eLibraryObjectGate, QStringLiteral("Nobody"));
    EXPECT_EQ(mClient->GetState(), cLibraryManagerClient::eRecallSeeking);
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_TRUE(trace.Contains("Object Could not be Found by Library Manager Nobody during SetStatus"));
}

// The file manager's messages by their numbers and byte layouts, written out
// by hand: a record is a 19-byte name field, the location at 19 and the type
// at 20; library data adds the entry count at 21 and then each entry as a
// two-byte length and its bytes; an update record adds a new 19-byte name
// field at 21 and the new location at 40.
TEST_F(LibraryManagerClientTest, FileManagerMethodsAndRecordsByNumber)
{
    // The three requests went out on the client's start.
    for (const UWORD request : {256, 257, 258})
        EXPECT_EQ(Sent(request).size(), 1u) << request;

    const auto name = [](const char* text) {
        tBytes field(19, 0);
        std::memcpy(field.data(), text, std::strlen(text));
        return field;
    };
    const auto record = [&name](const char* text, UBYTE location) {
        tBytes bytes = name(text);
        bytes.push_back(location);
        bytes.push_back(1); // a gate library
        return bytes;
    };
    const auto data = [&record](const char* text, UBYTE location) {
        tBytes bytes = record(text, location);
        bytes.insert(bytes.end(), {2, 0x00, 0x02, 0xA1, 0xA2, 0x00, 0x00});
        return bytes;
    };
    const auto update = [&record, &name](const char* from, UBYTE location, const char* to, UBYTE newLocation) {
        tBytes bytes = record(from, location);
        const tBytes field = name(to);
        bytes.insert(bytes.end(), field.begin(), field.end());
        bytes.push_back(newLocation);
        return bytes;
    };
    const auto names = [this](eLibraryLocation location) {
        QStringList found;
        for (const cLibraryData* library : *mClient->GetLibrariesList(location))
            found << library->GetKey().mName;
        return found;
    };

    struct sCase
    {
        UWORD method;
        tBytes payload;
        eLibraryLocation location;
        QStringList expected;
    };
    const sCase cases[] = {
        {259, data("Factory", 0), eLibraryLocationFactory, {"Factory"}},
        {0x1002, data("Mine", 1), eLibraryLocationUser, {"Mine"}},
        {0x1002, data("Other", 1), eLibraryLocationUser, {"Mine", "Other"}},
        {0x1007, data("Stick", 2), eLibraryLocationUSB, {"Stick"}},
        {0x1007, data("Spare", 2), eLibraryLocationUSB, {"Stick", "Spare"}},
        {0x1003, update("Mine", 1, "Renamed", 1), eLibraryLocationUser, {"Other", "Renamed"}},
        {0x1008, update("Stick", 2, "Moved", 2), eLibraryLocationUSB, {"Spare", "Moved"}},
        {0x1001, record("Other", 1), eLibraryLocationUser, {"Renamed"}},
        {0x1006, record("Spare", 2), eLibraryLocationUSB, {"Moved"}},
        {0x1000, {}, eLibraryLocationUser, {}},
        {0x1005, {}, eLibraryLocationUSB, {}},
    };
    for (const sCase& c : cases)
    {
        PostTo(*mClient, c.method, c.payload, mFileManager->GetHandle());
        EXPECT_EQ(names(c.location), c.expected) << std::hex << c.method;
    }
    const cLibraryData* factory =
        mClient->GetLibraryData(sLibraryKey(QStringLiteral("Factory"), eLibraryLocationFactory, eLibraryTypeGate));
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->GetAllLibraryData(), (QList<tLibraryBytes>{{0xA1, 0xA2}, {}}));
}

TEST_F(LibraryManagerClientTest, TheUserLocationHoldsUpTo250)
{
    for (int n = 0; n < 249; ++n)
        Receive(Gate(QStringLiteral("L%1").arg(n).toLatin1().constData(), eLibraryLocationUser, {1}, {}),
                LFP::cUserAddMethod);
    EXPECT_TRUE(mClient->GetLocalLibraryMemoryFree());
    Receive(Gate("Last", eLibraryLocationUser, {1}, {}), LFP::cUserAddMethod);
    EXPECT_FALSE(mClient->GetLocalLibraryMemoryFree());
}

// With the message pump on its own thread, as in the program, a burst of
// the forms' operations (some made under the dispatch lock, as forms that
// touch network objects do) never stalls against the pump's ticks.
TEST_F(LibraryManagerClientTest, AGuiBurstWithThePumpOnItsOwnThread_NeverDeadlocks)
{
    std::vector<std::unique_ptr<cStandInBlock>> blocks;
    for (int n = 0; n < 4; ++n)
        blocks.emplace_back(new cStandInBlock(("Burst block " + std::to_string(n)).c_str(), {UBYTE(n)}));
    constexpr int cRounds = 1000;
    // The signal comes on both threads here: no spy records it.
    mChanged.reset();
    cSyscallThread pump;
    pump.StartSyscall();
    std::atomic<bool> ticking{true};
    std::thread ticks([&] {
        while (ticking)
        {
            cKVNetMessage tick;
            tick.mConnectionId = 0;
            tick.mDestination = 0;
            tick.mMethod = M_REG_TICK;
            SyscallSendMessage(tick);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    auto burst = std::async(std::launch::async, [&] {
        for (int round = 0; round < cRounds; ++round)
        {
            const sLibraryKey key(QStringLiteral("Burst%1").arg(round), eLibraryLocationUser, eLibraryTypeGate);
            const QList<QString> names = {QStringLiteral("Burst block %1").arg(round % 4),
                                          QStringLiteral("Burst block %1").arg((round + 1) % 4)};
            if (round % 2)
            {
                cSyscallPollLocker lock;
                mClient->CreateLibrary(key, names);
            }
            else
                mClient->CreateLibrary(key, names);
            mClient->RecallObjectFromLibrary(key, eLibraryObjectGate, names[1]);
            mClient->UpdateLibrary(key, names);
            if (round % 3 == 0)
                mClient->DeleteLibrary(key);
        }
    });
    // The watchdog: a stall never ends, and cannot be cleaned up after.
    const bool finished = burst.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!finished)
    {
        std::fprintf(stderr, "The library client's burst stalled against the pump\n");
        std::abort();
    }
    const bool idle = finished && WaitUntil([&] { return mClient->GetNumberOfQueuedCommands() == 0; }, 60000);
    ticking = false;
    ticks.join();
    pump.QuitSyscallAndWait();
    EXPECT_TRUE(idle);
    QList<sLibraryKey> keys;
    mClient->GetLibraries(keys, eLibraryLocationUser);
    EXPECT_EQ(keys.size(), cRounds - (cRounds + 2) / 3);
}
