/*
 * Drives an IP controller manager through its connection sequence, firmware update, layers and
 * stored settings, with a fake unit on the loopback side answering or withholding numbered
 * methods. A connection test writes the firmware files, starts the unit, makes the manager with a
 * host name, ticks to the next attempt and then waits for a sequence state or for messages
 * recorded by the unit. The unit has to listen before the attempt, because its port is handed to
 * the transport. Other tests leave the network out and post parameter messages straight to the
 * manager, reading the result from its getters or from a subscribed probe. Storage, finder,
 * helpers and managers live in one fixture, and tests that loop over cases drop the manager
 * between rows.
 */
#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/sUnit.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/IPControllers/cTestIPSoftSettingFactory.h"
#include "ZEMCommon/SoftControls/cSoftControlFactory.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// Handle under which the fake unit offers its identity object. The manager must report the same
// value as its unit handle, and messages that should pass for the unit's own carry it as their
// source.
constexpr UWORD cIdentity = 0x0120;

// A manager that can be created in a test: the overrides for configuration changes do nothing, and
// linking is replaced by a counter so that connection tests queue no real links.
class cTestIPCtlrManager : public cIPCtlrManagerBase
{
public:
    using cIPCtlrManagerBase::cIPCtlrManagerBase;
    ~cTestIPCtlrManager() override = default;

    void MixerConfigurationChanged(bool) override {}
    void InputConfigurationChanged() override {}
    const char* GetMeteringRepeaterName() override { return "Metering Repeater"; }

    // Counts link requests, not removals. A value of 1 after a connection shows that the sequence
    // linked the controller exactly once, and 0 that it stopped before linking.
    int mAssignments = 0;
    // The real links to the controller (the connection tests only count them).
    void Link(bool remove) { cIPCtlrManagerBase::CreateAssignments(remove); }

protected:
    // A virtual call from the base class ends up here and is only counted. Link() names the base
    // class in its call, which skips this override and runs the real linking.
    void CreateAssignments(bool remove) override
    {
        if (!remove)
            ++mAssignments;
    }
};

QByteArray Text(const char* text)
{
    // The + 1 takes in the terminating zero, so "1.0" becomes 4 bytes. The manager refuses a
    // posted host name without that zero.
    return QByteArray(text, static_cast<int>(std::strlen(text) + 1));
}

// Makes a repeatable binary: byte 0 is 0x80, byte 1 is 0x87, and byte 19 wraps to 0x85, since 133
// % 128 is 5. Every value lies between 0x80 and 0xFF.
QByteArray Firmware(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(0x80 + (i * 7) % 128); // high bytes: the sum must not go negative
    return bytes;
}
} // namespace

// Surroundings shared by the tests: a temporary folder for firmware and storage, a finder reached
// through the global pointer, and at most one fake unit at a time in mUnit.
class IPCtlrManager : public cTransportFixture
{
protected:
    void SetUp() override
    {
        cTransportFixture::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        // From here the firmware paths resolve inside the temporary folder, so this must come
        // before any of those paths is asked for.
        cFileLocations::SetFactoryDataFolder(mFolder.path());
        // Opening a QFile for writing does not create missing folders, so the firmware folder has
        // to exist before WriteFile() is used.
        QDir().mkpath(QFileInfo(cFileLocations::LumbraFirmwarePath()).absolutePath());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Surface.sram"), 0x10000, false, true);
        // Controllers named by host name are found through discovery.
        gMultiUnitFinder = &mFinder;
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture and must not outlive it.
        gMultiUnitFinder = nullptr;
        // Both managers go before the helpers and the storage, because they were handed these at
        // creation and may use them until they are destroyed. The transport is shut down last.
        mManager.reset();
        mOther.reset();
        mHelpers.reset();
        mUnit.reset();
        mStorage.reset();
        cFileLocations::SetFactoryDataFolder(QString());
        cTransportFixture::TearDown();
    }

    // A unit of the given type and version serving its identity object; it
    // leaves the unanswered method (if any) without an answer.
    void StartUnit(int unitType, const char* version, bool answerData = true, UWORD unanswered = 0)
    {
        // Replacing mUnit also discards the messages recorded by the previous unit, so counts
        // taken through ToUnit() start from zero for each unit.
        mUnit = std::make_unique<cFakeUnit>(QStringLiteral("IP Controller"));
        const quint16 port = mUnit->Listen();
        ASSERT_NE(0, port);
        // The qualified name is needed: the fixture's own mManager, the controller manager, hides
        // the transport manager of the base class.
        cTransportFixture::mManager->SetKVNetPort(port);
        mUnit->AddObject(QStringLiteral("IP Controller Identity"), cIdentity);
        // The unit type travels as a single byte in the answer to 4096. It is the first question
        // after the find, and its answer decides whether the sequence goes on to the version.
        mUnit->AddAnswer(cIdentity, 4096, M_REPLY_OK, QByteArray(1, char(unitType)));
        mUnit->AddAnswer(cIdentity, 4097, M_REPLY_OK, Text(version));
        if (unanswered != 4100)
            mUnit->AddAnswer(cIdentity, 4100, M_REPLY_OK, Text("Stage Left"));
        // One leading byte is followed by address, mask and gateway, four bytes each with the high
        // byte first: 10, 0, 0, 7 is read as 0x0A000007. The casts are required where char is
        // signed, as 255 in a braced list would otherwise be a narrowing error.
        const char network[13] = {0, 10, 0, 0, 7, char(255), char(255), 0, 0, 10, 0, 0, 1};
        if (unanswered != 4102)
            mUnit->AddAnswer(cIdentity, 4102, M_REPLY_OK, QByteArray(network, 13));
        // An empty positive answer is enough to accept the firmware header; the blocks sent with
        // 4099 follow it.
        mUnit->AddAnswer(cIdentity, 4098, M_REPLY_OK, QByteArray());
        // Without this answer the manager sends one block and then waits, which is how a stalled
        // update is produced.
        if (answerData)
            mUnit->AddAnswer(cIdentity, 4099, M_REPLY_OK, QByteArray());
    }
    // With controls, the manager builds its switch and LED controls and its
    // soft knobs as its owning side would.
    cTestIPCtlrManager& Make(eIPControllerManagerType type, const char* host = "desk-left", bool controls = false)
    {
        // The new manager replaces the one in mManager, so a reference from an earlier Make() is
        // dead after this line.
        mManager = MakeManager("Surface IP Controller Manager 01", type, 0, controls);
        Pump();
        // A null host leaves the name as it came from storage. Tests use this to see the stored
        // name, or to keep a manager with an empty name from connecting.
        if (host)
        {
            // Every name is a controller found at loopback; a new name for
            // each unit keeps a closing connection from being reused.
            sUnit unit;
            // The finder entry maps the host name to the loopback address and has to be in place
            // before the name is set and an attempt looks it up.
            unit.mAddress = QHostAddress(QHostAddress::LocalHost);
            unit.mUnitName = QString::fromLatin1(host);
            unit.mFindString = QString::fromLatin1(UnitFind::cLumbra);
            mFinder.SingleUnitFound(unit);
            mManager->SetTargetHostName(host);
        }
        return *mManager;
    }
    std::unique_ptr<cTestIPCtlrManager> MakeManager(const char* name, eIPControllerManagerType type, UWORD slot,
                                                    bool controls)
    {
        // Slot 0 is used for the manager in mManager, and slot 1 for the second one, which shares
        // the same storage.
        auto manager = std::make_unique<cTestIPCtlrManager>(name, "Surface", type, slot, *mStorage);
        // The helpers are created once, on the first manager with controls, and shared by later
        // ones. They must therefore stay alive until the last such manager is gone.
        if (controls && !mHelpers)
            mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
                "IP Test Soft Assignment Helper", "", "Metering Repeater", "Surface MIDI Manager",
                "Surface Scene Manager", sMixerConfigurationSettings::Default(), sInputConfigurationSettings());
        // Layers are set up first in either case. Only with controls do the control factory and
        // the two init calls follow, so without them a test has layer settings but builds no
        // controls here.
        manager->SetupLayers(controls ? mHelpers.get() : nullptr, mFactory);
        if (controls)
        {
            manager->SetSoftControlFactory(&mControlFactory);
            manager->InitSoftControls();
            manager->InitSoftContinuousControllers();
        }
        return manager;
    }
    // The end of a table row: its manager and its unit go.
    void EndRow()
    {
        // The manager goes first, while its unit still exists. The pump afterwards lets pending
        // messages run out before the next row starts a new unit.
        mManager.reset();
        mUnit.reset();
        Pump();
    }
    // Ticks through the retry countdown to the next attempt.
    void Attempt()
    {
        // The comparison is <=, so this runs cRetryTicks + 1 ticks: the full countdown and one
        // more for the attempt itself. It does not wait for any answer.
        for (int i = 0; i <= cIPCtlrManagerBase::cRetryTicks; ++i)
            Tick();
    }
    // As the tests show, state 0 is before the find is answered, 1 waits for the unit type, 3 for
    // the name, 4 for the network settings, and 5 is the end. State 5 is also reached by a refused
    // update, so success needs the error state checked too.
    bool WaitForSequence(int state)
    {
        return WaitFor([&] { return mManager->GetSequenceState() == state; });
    }
    void WriteFile(const QString& path, const QByteArray& bytes)
    {
        // Truncating matters when a row rewrites a file with shorter content, as old bytes would
        // otherwise stay at its end. The file is closed when the function returns, so the manager
        // then reads complete content. A failed assertion leaves this helper but not the calling
        // test.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The Lumbra firmware files: version text, binary and (unless empty) its digest.
    void WriteLumbraFirmware(const char* version, const QByteArray& binary, const QByteArray& digest)
    {
        // An empty digest writes no digest file but does not delete one left by an earlier call; a
        // test that needs it missing has to remove it first.
        WriteFile(cFileLocations::LumbraFirmwareVersionPath(), version);
        WriteFile(cFileLocations::LumbraFirmwarePath(), binary);
        if (!digest.isEmpty())
            WriteFile(cFileLocations::LumbraFirmwarePath() + ".sha256", digest + "  LumbraFirmware.bin\n");
    }
    static QByteArray Digest(const QByteArray& bytes)
    {
        // Gives the SHA-256 as lower-case hexadecimal text, the form in which the digest file
        // holds it in front of the file name.
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }
    // Returns everything the current unit has received for the method so far, not just what is
    // new, so repeated requests show up as a growing count.
    std::vector<cKVNetMessage> ToUnit(UWORD method) const { return mUnit->ReceivedWith(method); }

    // Members are destroyed in reverse order of declaration. The managers stand last and so go
    // first, and this folder goes after the storage that keeps its file in it.
    QTemporaryDir mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cTestIPSoftSettingFactory mFactory;
    cMultiUnitFinder mFinder;
    std::unique_ptr<cFakeUnit> mUnit;
    cSoftControlFactoryBase mControlFactory;
    // Stays null until a manager with controls is made. A test that reopens the storage drops the
    // managers first and then this.
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cTestIPCtlrManager> mManager;
    // Second manager for tests that copy a status from one to another. Make() and
    // WaitForSequence() do not touch it.
    std::unique_ptr<cTestIPCtlrManager> mOther;
};

// Follows the full sequence for four unit types, two for each model, with equal firmware on file
// and on the unit.
TEST_F(IPCtlrManager, SequenceForEachUnitType)
{
    struct sCase
    {
        eIPControllerManagerType mModel;
        int mUnitType;
        // State expected once the sequence has ended. Types 1 and 2 are still eIPConnecting at
        // that point although their links have been requested; a matching version takes types 3
        // and 4 to eIPConnected.
        eIPConnectionState mState;
    };
    // Types 1 and 2 are linked without a firmware check; 3 and 4 compare the firmware.
    const sCase cases[] = {{eIPControllerLumbra, 1, eIPConnecting},
                           {eIPControllerFennix, 2, eIPConnecting},
                           {eIPControllerLumbra, 3, eIPConnected},
                           {eIPControllerFennix, 4, eIPConnected}};
    // The space and newline have to be ignored when the file is compared with the unit's "1.2.0".
    WriteFile(cFileLocations::LumbraFirmwareVersionPath(), "1.2.0 \n");
    // The length is given because the text holds a zero: 5 characters, the zero and 7 more make
    // 13. Reading must stop at the zero for the versions to match.
    WriteFile(cFileLocations::FennixFirmwareVersionPath(), QByteArray("1.2.0\0garbage", 13));
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mUnitType);
        StartUnit(c.mUnitType, "1.2.0");
        const std::string host = "desk-" + std::to_string(c.mUnitType);
        cTestIPCtlrManager& manager = Make(c.mModel, host.c_str());
        EXPECT_EQ(eIPNotConnected, manager.GetConnectionState());
        Attempt();
        // The state changes with the attempt itself, before any answer has been waited for.
        EXPECT_EQ(eIPConnecting, manager.GetConnectionState());
        ASSERT_TRUE(WaitForSequence(5));
        EXPECT_EQ(c.mState, manager.GetConnectionState());
        EXPECT_FALSE(manager.GetErrorState());
        EXPECT_EQ(c.mUnitType, manager.GetUnitType());
        EXPECT_STREQ("1.2.0", manager.GetVersion());
        EXPECT_STREQ("Stage Left", manager.GetUnitName());
        // Bytes 10, 0, 0, 7 of the unit's answer, joined with the high byte first.
        EXPECT_EQ(0x0A000007u, manager.GetIPAddress());
        EXPECT_EQ(0xFFFF0000u, manager.GetMask());
        EXPECT_EQ(0x0A000001u, manager.GetGateway());
        EXPECT_EQ(cIdentity, manager.GetUnitHandle());
        EXPECT_EQ(1, manager.mAssignments);
        // Equal versions must not start an update, so no firmware header may have reached the
        // unit.
        EXPECT_TRUE(ToUnit(4098).empty());
        EndRow();
    }
}

// Unit type 3 belongs to the Lumbra model while the manager is a Fennix. The sequence has to end
// at the type answer, before the version is asked for.
TEST_F(IPCtlrManager, WrongModelGoesToTheErrorStateAndStopsTrying)
{
    cTraceCapture capture;
    StartUnit(3, "1.2.0");
    cTestIPCtlrManager& manager = Make(eIPControllerFennix);
    Attempt();
    ASSERT_TRUE(WaitFor([&] { return manager.GetErrorState(); }));
    EXPECT_TRUE(ToUnit(4097).empty());
    EXPECT_TRUE(capture.Logged("Invalid IP Controller", EventLogger::eExplicitError));
    // The count is taken after the error, so that two further full countdowns can be shown to send
    // no find. The pump gives a wrongly sent one the chance to arrive before the comparison.
    const int finds = mUnit->FindRequests();
    Attempt();
    Attempt();
    Pump();
    EXPECT_EQ(finds, mUnit->FindRequests());
    EXPECT_TRUE(manager.GetErrorState());
}

// The unit is listening and would count a find, so the zero below comes from the empty host name
// and not from a missing partner.
TEST_F(IPCtlrManager, EmptyHostNameNeverAttempts)
{
    StartUnit(1, "1.0");
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr);
    Attempt();
    Attempt();
    EXPECT_EQ(eIPNotConnected, manager.GetConnectionState());
    EXPECT_EQ(0, mUnit->FindRequests());
}

// A host given as a numeric address takes two attempts: the first starts the reachability test,
// and the next one uses its result and sends the find.
TEST_F(IPCtlrManager, DottedAddressIsTestedForReachabilityFirst)
{
    StartUnit(1, "1.0");
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, "127.0.0.1");
    Attempt();
    EXPECT_TRUE(manager.IsReachabilityTestRunning());
    ASSERT_TRUE(WaitFor([&] { return manager.IsReachabilityTestFinished(); }));
    // A finished test does not send the find by itself; that is left to the next attempt.
    EXPECT_EQ(0, mUnit->FindRequests());
    Attempt();
    EXPECT_FALSE(manager.IsReachabilityTestRunning());
    ASSERT_TRUE(WaitForSequence(5));
    EXPECT_EQ(1, mUnit->FindRequests());

    // An address that does not answer: the test ends, the next attempt drops
    // it and sends nothing, and the one after starts a new test.
    mManager.reset();
    cTestIPCtlrManager& other = Make(eIPControllerLumbra, "127.0.0.2");
    Attempt();
    ASSERT_TRUE(WaitFor([&] { return other.IsReachabilityTestFinished(); }));
    Attempt();
    EXPECT_FALSE(other.IsReachabilityTestRunning());
    Attempt();
    EXPECT_TRUE(other.IsReachabilityTestRunning());
    // Still the single find from the first half: neither the failed test nor its repetition has
    // sent another.
    EXPECT_EQ(1, mUnit->FindRequests());
}

// Follows a complete update. 1300 bytes give two full blocks of 512 and a last one of 276,
// announced by one header.
TEST_F(IPCtlrManager, NewerFirmwareGoesAsHeaderThenBlocks)
{
    cTraceCapture capture;
    const QByteArray binary = Firmware(1300);
    WriteLumbraFirmware("1.3.0\n", binary, Digest(binary));
    StartUnit(3, "1.2.9");
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra);
    Attempt();
    // Three blocks received does not yet mean that the manager has handled the last answer.
    // Waiting for the file to be closed as well makes the state checks below reliable.
    ASSERT_TRUE(WaitFor([&] { return ToUnit(4099).size() == 3 && !manager.IsFirmwareFileOpen(); }));

    const auto headers = ToUnit(4098);
    ASSERT_EQ(1u, headers.size());
    // The header is two 32-bit values: the byte sum at offset 0 and the file size at offset 4.
    ASSERT_EQ(8, headers[0].mLength);
    // The sum needs the unsigned cast, since 0x80 would count as -128 where char is signed. For
    // these 1300 bytes it comes to 248882, which would not fit in 16 bits.
    ULONG sum = 0;
    for (char byte : binary)
        sum += static_cast<UBYTE>(byte);
    EXPECT_EQ(sum, headers[0].GetDataBufferULONG(0));
    EXPECT_EQ(1300u, headers[0].GetDataBufferULONG(4));

    const auto blocks = ToUnit(4099);
    const int sizes[] = {512, 512, 276};
    // Joining the blocks in the order of arrival and comparing with the file checks their content
    // as well as their sizes.
    QByteArray sent;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(sizes[i], blocks[i].mLength);
        sent.append(reinterpret_cast<const char*>(blocks[i].Data()), blocks[i].mLength);
    }
    EXPECT_EQ(binary, sent);
    // The update ends in a fresh start; no restart is asked of a unit that is updating.
    EXPECT_EQ(eIPNotConnected, manager.GetConnectionState());
    EXPECT_EQ(0, manager.GetSequenceState());
    EXPECT_TRUE(ToUnit(4104).empty());
    EXPECT_TRUE(capture.Logged("Updating IP Controller Firmware to - 1.3.0", EventLogger::eEvent));
}

// Refusals come at two points. A version that is older or cannot be read stops the update before
// the header, while a wrong or missing digest stops it after the header, before any data.
TEST_F(IPCtlrManager, RefusedPushesSendNoBlock)
{
    const QByteArray binary = Firmware(700);
    struct sCase
    {
        const char* mName;
        const char* mFileVersion;
        QByteArray mDigest;
        // Whether the header is expected at the unit: true for the digest rows, false for the
        // version rows.
        bool mHeader;
    };
    const sCase cases[] = {
        {"wrong digest", "1.3.0", Digest(binary + "x"), true},
        {"missing digest", "1.3.0", QByteArray(), true},
        {"older file", "1.2.0", Digest(binary), false},
        {"not a version", "1.3.0-beta", Digest(binary), false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCapture capture;
        // The row without a digest must not find the file left by the row before it, as writing an
        // empty digest leaves an existing file alone.
        QFile::remove(cFileLocations::LumbraFirmwarePath() + ".sha256");
        WriteLumbraFirmware(c.mFileVersion, binary, c.mDigest);
        StartUnit(3, "1.2.5");
        const std::string host = std::string("desk ") + c.mName;
        // Host names are cut to 16 characters, so the finder entry is given the cut name too:
        // "desk missing digest" becomes "desk missing dig". The four names still differ after the
        // cut.
        cTestIPCtlrManager& manager = Make(eIPControllerLumbra, host.substr(0, 16).c_str());
        Attempt();
        ASSERT_TRUE(WaitFor([&] { return manager.GetErrorState(); }));
        // The header still reaches the unit; no block follows its answer.
        EXPECT_TRUE(WaitFor([&] { return ToUnit(4098).size() == (c.mHeader ? 1u : 0u); }));
        // This wait is meant to run out. It leaves time for a block that should not be sent to
        // show up.
        EXPECT_FALSE(WaitFor([&] { return !ToUnit(4099).empty(); }, 300));
        EXPECT_EQ(c.mHeader ? 1u : 0u, ToUnit(4098).size());
        EXPECT_FALSE(manager.IsFirmwareFileOpen());
        // The sequence counts as ended although nothing was linked; the error state and the zero
        // assignments tell it from a success.
        EXPECT_EQ(5, manager.GetSequenceState());
        EXPECT_EQ(0, manager.mAssignments);
        EXPECT_TRUE(capture.Logged("", EventLogger::eExplicitError));
        EndRow();
    }
}

TEST_F(IPCtlrManager, FirmwareIsPushedOnlyWhenTheFileIsNewer)
{
    const QByteArray binary = Firmware(600);
    struct sCase
    {
        const char* mFileVersion;
        const char* mUnitVersion;
        bool mPushed;
    };
    const sCase cases[] = {
        {"1.2.5.0", "1.2.5", false}, {"1.2.5", "1.2.5.0", false}, {"1.02.5", "1.2.5", false},
        {"1.2.5.1", "1.2.5", true},  {"1.10", "1.9.9", true},
    };
    // Gives each row its own host name. "desk-version-1" has 14 characters and so stays whole
    // under the 16-character limit.
    int turn = 0;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.mFileVersion) + " on file, " + c.mUnitVersion + " on the unit");
        WriteLumbraFirmware(c.mFileVersion, binary, Digest(binary));
        StartUnit(3, c.mUnitVersion);
        const std::string host = "desk-version-" + std::to_string(++turn);
        cTestIPCtlrManager& manager = Make(eIPControllerLumbra, host.c_str());
        Attempt();
        if (c.mPushed)
        {
            // 600 bytes make two blocks, 512 and 88.
            EXPECT_TRUE(WaitFor([&] { return ToUnit(4099).size() == 2 && !manager.IsFirmwareFileOpen(); }));
            EXPECT_EQ(1u, ToUnit(4098).size());
        }
        else
        {
            ASSERT_TRUE(WaitForSequence(5));
            EXPECT_EQ(eIPConnected, manager.GetConnectionState());
            EXPECT_FALSE(manager.GetErrorState());
            EXPECT_EQ(1, manager.mAssignments);
            EXPECT_TRUE(ToUnit(4098).empty());
        }
        EndRow();
    }
}

// A unit that falls silent after its version matched must not hold the manager in the connected
// state for good.
TEST_F(IPCtlrManager, UnansweredNameOrNetworkSettingsAfterAVersionMatchStartOver)
{
    WriteFile(cFileLocations::LumbraFirmwareVersionPath(), "1.2.0");
    for (const UWORD unanswered : {UWORD(4100), UWORD(4102)})
    {
        SCOPED_TRACE(unanswered);
        cTraceCapture capture;
        // The state in which the sequence waits for the withheld answer: 3 for the name (4100), 4
        // for the network settings (4102).
        const int waiting = unanswered == 4100 ? 3 : 4;
        StartUnit(3, "1.2.0", true, unanswered);
        const std::string host = "desk-" + std::to_string(unanswered);
        cTestIPCtlrManager& manager = Make(eIPControllerLumbra, host.c_str());
        Attempt();
        // Both conditions are needed: the state shows that the manager is waiting, and the
        // recorded request shows that the unit was really asked.
        ASSERT_TRUE(WaitFor([&] { return manager.GetSequenceState() == waiting && !ToUnit(unanswered).empty(); }));
        // The matching version alone sets this state, before name and network settings are known.
        // Links are still missing at this point, as the zero assignments below show.
        EXPECT_EQ(eIPConnected, manager.GetConnectionState());

        // Given up within as many ticks as an unanswered find waits for its retry.
        for (int i = 0; i <= cIPCtlrManagerBase::cRetryTicks && manager.GetSequenceState() == waiting; ++i)
            Tick();
        EXPECT_EQ(0, manager.GetSequenceState());
        EXPECT_EQ(eIPNotConnected, manager.GetConnectionState());
        EXPECT_TRUE(capture.Contains("starting over"));
        EXPECT_EQ(0, manager.mAssignments);

        // And tried again after the retry countdown.
        const int finds = mUnit->FindRequests();
        Attempt();
        EXPECT_TRUE(WaitFor([&] { return mUnit->FindRequests() == finds + 1; }));
        // The unit has kept the first request, so the second attempt brings the count to two.
        EXPECT_TRUE(WaitFor([&] { return ToUnit(unanswered).size() == 2; }));
        EndRow();
    }
}

// The file holds 1.2.0 and the unit 1.10.0, which is newer because 10 is greater than 2. The
// manager stops in the error state until the older file is confirmed.
TEST_F(IPCtlrManager, OlderFirmwareGoesOnceTheUserConfirms)
{
    cTraceCapture capture;
    const QByteArray binary = Firmware(600);
    WriteLumbraFirmware("1.2.0", binary, Digest(binary));
    StartUnit(3, "1.10.0");
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra);
    Attempt();
    ASSERT_TRUE(WaitFor([&] { return manager.GetErrorState(); }));
    // A further countdown in the error state must not push anything without the confirmation.
    Attempt();
    EXPECT_TRUE(ToUnit(4098).empty());

    // Confirming clears the error but sends nothing itself. The update starts with the next
    // attempt, and the 600 bytes again go as two blocks.
    manager.ConfirmOlderFirmwareUpdate();
    EXPECT_FALSE(manager.GetErrorState());
    Attempt();
    ASSERT_TRUE(WaitFor([&] { return ToUnit(4099).size() == 2 && !manager.IsFirmwareFileOpen(); }));
    EXPECT_EQ(1u, ToUnit(4098).size());
}

// With 4099 unanswered the second block is never due, so the update hangs after the first until
// the stall limit ends it.
TEST_F(IPCtlrManager, StalledUpdateEndsAndIsRetried)
{
    cTraceCapture capture;
    const QByteArray binary = Firmware(1300);
    WriteLumbraFirmware("2.0", binary, Digest(binary));
    StartUnit(3, "1.0", false);
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra);
    Attempt();
    ASSERT_TRUE(WaitFor([&] { return ToUnit(4099).size() == 1; }));
    EXPECT_EQ(eIPUpdatingFirmware, manager.GetConnectionState());
    // The loop stops as soon as the file is closed. The checks after it fail if
    // cFirmwareStallTicks ticks were not enough.
    for (int i = 0; i < cIPCtlrManagerBase::cFirmwareStallTicks && manager.IsFirmwareFileOpen(); ++i)
        Tick();
    EXPECT_FALSE(manager.IsFirmwareFileOpen());
    EXPECT_EQ(eIPNotConnected, manager.GetConnectionState());
    EXPECT_EQ(0, manager.GetSequenceState());
    // Ending a stalled update is not an error state: the next countdown must lead to exactly one
    // new find.
    const int finds = mUnit->FindRequests();
    Attempt();
    EXPECT_TRUE(WaitFor([&] { return mUnit->FindRequests() == finds + 1; }));
}

TEST_F(IPCtlrManager, RetryAfterAFailureStartsOverAndIgnoresLateAnswers)
{
    StartUnit(1, "1.0");
    // No identity object yet: the find fails and the slot falls back.
    mUnit = std::make_unique<cFakeUnit>(QStringLiteral("IP Controller"));
    cTransportFixture::mManager->SetKVNetPort(mUnit->Listen());
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra);
    Attempt();
    ASSERT_TRUE(WaitFor([&] { return mUnit->FindRequests() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return manager.GetConnectionState() == eIPNotConnected; }));

    // The identity object answers the find but never the unit type.
    mUnit->AddObject(QStringLiteral("IP Controller Identity"), cIdentity);
    Attempt();
    ASSERT_TRUE(WaitForSequence(1));
    // Kept so that the late answer below can carry the connection of the abandoned attempt and
    // look genuine.
    const UWORD connection = manager.GetUnitConnectionId();

    // The next attempt starts over; a late unit-type answer is not taken for the find.
    Attempt();
    EXPECT_EQ(0, manager.GetSequenceState());
    const UBYTE type = 1;
    // In form a valid unit-type answer, with the right source and connection. If it were taken for
    // the answer to the find, the state would move on from 0 and a unit handle would be set.
    Post(manager.GetHandle(), M_REPLY_OK, &type, 1, cIdentity, connection);
    Pump();
    EXPECT_EQ(0, manager.GetSequenceState());
    EXPECT_EQ(0, manager.GetUnitType());
    EXPECT_EQ(KVNet::cNoHandle, manager.GetUnitHandle());
    // The real answer to the find arrives now, which shows that ignoring the late one did not
    // disturb the new attempt.
    ASSERT_TRUE(WaitForSequence(1));
    EXPECT_EQ(cIdentity, manager.GetUnitHandle());

    // Answers added now help the next attempt; the one waiting in state 1 has already asked, so
    // another countdown is run first.
    mUnit->AddAnswer(cIdentity, 4096, M_REPLY_OK, QByteArray(1, char(1)));
    mUnit->AddAnswer(cIdentity, 4097, M_REPLY_OK, Text("1.0"));
    mUnit->AddAnswer(cIdentity, 4100, M_REPLY_OK, Text("Stage Left"));
    mUnit->AddAnswer(cIdentity, 4102, M_REPLY_OK, QByteArray(13, '\0'));
    Attempt();
    ASSERT_TRUE(WaitForSequence(5));
    EXPECT_EQ(1, manager.GetUnitType());
}

TEST_F(IPCtlrManager, HostNameOnlyFromThisSystem)
{
    cTraceCapture capture;
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr);
    const QByteArray name = Text("Remote Desk 12345678");
    // The last two arguments are the sending handle and the connection. Connection 7 stands for a
    // sender elsewhere, 0 for this system; the same text is refused from the first and accepted
    // from the second.
    Post(manager.GetHandle(), PARAMETER_BASE + 3, reinterpret_cast<const unsigned char*>(name.constData()), name.size(),
         0x40, 7);
    Pump();
    EXPECT_STREQ("", manager.GetTargetHostName());
    EXPECT_TRUE(capture.Contains("host name change from connection 7 refused"));
    Post(manager.GetHandle(), PARAMETER_BASE + 3, reinterpret_cast<const unsigned char*>(name.constData()), name.size(),
         0x40, 0);
    Pump();
    EXPECT_STREQ("Remote Desk 1234", manager.GetTargetHostName()); // cut to 16
    // Nor may a unit name from elsewhere rename the controller.
    const QByteArray unitName = Text("Elsewhere");
    Post(manager.GetHandle(), PARAMETER_BASE + 6, reinterpret_cast<const unsigned char*>(unitName.constData()),
         unitName.size(), 0x40, 7);
    Pump();
    EXPECT_STREQ("", manager.GetUnitName());
    EXPECT_TRUE(capture.Contains("unit name change from connection 7 refused"));
    // The other connection's fault, not an error of this program.
    EXPECT_TRUE(capture.Logged("unit name change from connection 7 refused", EventLogger::eEvent));
    EXPECT_EQ(capture.CountPrinted("ERROR"), 0) << capture.Printed();
    // A text without its terminating zero is refused.
    Post(manager.GetHandle(), PARAMETER_BASE + 3, reinterpret_cast<const unsigned char*>("abc"), 3, 0x40, 0);
    Pump();
    // Length 3 leaves out the zero that closes "abc", so the name accepted before stays in force.
    EXPECT_STREQ("Remote Desk 1234", manager.GetTargetHostName());
}

// Changes brightness, layers and host name, reopens the storage file to find them again, and then
// damages one stored value to see it replaced.
TEST_F(IPCtlrManager, StoredConfigurationIsCheckedAndKept)
{
    {
        cTestIPCtlrManager& manager = Make(eIPControllerLumbra, "desk-left");
        EXPECT_EQ(1, manager.GetNumberOfLayers());
        EXPECT_EQ(2, manager.GetBrightnessLevel());
        // The brightness switch steps 2 -> 3, 4, 0, 1, 2; a release does nothing.
        cProbeObject probe("IP Controller Brightness Probe", 4);
        Pump();
        // Manager parameter 2, the brightness value, is sent to parameter 0 of the probe.
        Subscribe(manager, probe, PARAMETER_BASE + 0, PARAMETER_BASE + 2);
        const UBYTE pressed = 1;
        const UBYTE released = 0;
        // Pairs of level and published value. The value is the level times 256, so level 3 gives
        // 768 and level 4 gives 1024, and the step after 4 wraps to 0.
        const int expected[][2] = {{3, 768}, {4, 1024}, {0, 0}, {1, 256}, {2, 512}};
        for (const auto& step : expected)
        {
            Post(manager.GetHandle(), PARAMETER_BASE + 1, &pressed, 1);
            Post(manager.GetHandle(), PARAMETER_BASE + 1, &released, 1);
            Pump();
            EXPECT_EQ(step[0], manager.GetBrightnessLevel());
            EXPECT_EQ(step[1], probe.Value(0));
        }
        // Ten messages were posted, but only the five presses may publish a value.
        EXPECT_EQ(5u, probe.ReceivedWith(PARAMETER_BASE + 0).size());
        // Six layers are the most there can be, so 7 is refused and the number stays 1.
        const UBYTE layers = 7;
        cTraceCapture capture;
        Post(manager.GetHandle(), PARAMETER_BASE + 8, &layers, 1);
        Pump();
        EXPECT_EQ(1, manager.GetNumberOfLayers());
        const UBYTE three = 3;
        Post(manager.GetHandle(), PARAMETER_BASE + 8, &three, 1);
        Pump();
        // The manager works on the current storage object and has to go before that object is
        // replaced.
        mManager.reset();
    }
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Surface.sram"), 0x10000, false, true);
        cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr);
        EXPECT_STREQ("desk-left", manager.GetTargetHostName());
        EXPECT_EQ(3, manager.GetNumberOfLayers());
        mManager.reset();
    }
    // A brightness level above 4 in storage is refused for the default.
    {
        QFile file(mFolder.filePath("Surface.sram"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The level is the next block after the 17-byte host name; blocks start at multiples of 8.
        const int at = bytes.indexOf("desk-left") + 24;
        // A name that is not found gives -1 + 24 = 23 and fails here, before any byte is
        // overwritten.
        ASSERT_GT(at, 24);
        // The level takes two bytes with the low one first, so 9 and 0 store the value 9.
        bytes[at] = 9;
        bytes[at + 1] = 0;
        file.seek(0);
        file.write(bytes);
    }
    cTraceCapture capture;
    // The storage is opened again after the edit so that the next manager loads the changed bytes.
    // The host name beside the level has to survive.
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Surface.sram"), 0x10000, false, true);
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr);
    EXPECT_EQ(2, manager.GetBrightnessLevel());
    EXPECT_STREQ("desk-left", manager.GetTargetHostName());
    EXPECT_TRUE(capture.Contains("stored brightness level 9 refused"));
}

// Each range starts where the one before it ends. For the Lumbra, 19 switches run from 11 to 29,
// 19 LEDs from 30 to 48, then come six layers of 19 settings for each: 49 + 114 = 163 and 163 +
// 114 = 277.
TEST_F(IPCtlrManager, ParameterRangesOfBothModels)
{
    struct sCase
    {
        eIPControllerManagerType mModel;
        UWORD mParameters;
        UWORD mFirsts[8];
    };
    // The Fennix has 23 switches and 8 knobs. Its two equal entries of 333 mean that the range of
    // multi-knob switches is empty, so the knob values start at the same number.
    const sCase cases[] = {{eIPControllerLumbra, 379, {11, 30, 49, 163, 277, 283, 295, 307}},
                           {eIPControllerFennix, 397, {11, 34, 57, 195, 333, 333, 341, 349}}};
    for (const sCase& c : cases)
    {
        cTestIPCtlrManager& manager = Make(c.mModel, nullptr);
        EXPECT_EQ(c.mParameters, manager.GetNumberOfParameters());
        const UWORD firsts[8] = {manager.SwitchStates().mFirst,      manager.LEDStates().mFirst,
                                 manager.SwitchSettings().mFirst,    manager.LEDSettings().mFirst,
                                 manager.MultiKnobSwitches().mFirst, manager.KnobValues().mFirst,
                                 manager.KnobRanges().mFirst,        manager.KnobSettings().mFirst};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(c.mFirsts[i], firsts[i]) << i;
        // The knob settings come last, so their end must be the total: 307 + 72 = 379 for the
        // Lumbra and 349 + 48 = 397 for the Fennix.
        EXPECT_EQ(c.mParameters, manager.KnobSettings().mFirst + manager.KnobSettings().mCount);
        mManager.reset();
    }
    cTraceCapture capture;
    // A value outside the two models must give 0 parameters and a trace.
    EXPECT_EQ(0, cIPCtlrManagerBase::GetNumOfParameters(static_cast<eIPControllerManagerType>(5)));
    EXPECT_TRUE(capture.Contains("Unknown Manager Type"));
}

TEST_F(IPCtlrManager, NewUnitNameBecomesTheHostNameAndReconnects)
{
    WriteFile(cFileLocations::LumbraFirmwareVersionPath(), "1.2.0");
    StartUnit(3, "1.2.0");
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra);
    Attempt();
    ASSERT_TRUE(WaitForSequence(5));
    ASSERT_EQ(eIPConnected, manager.GetConnectionState());

    // Renaming a connected unit does several things at once: the name is sent with 4101, a restart
    // is asked for with 4104, the new name becomes the host name to look for, and the sequence
    // returns to 0.
    manager.SetUnitName("Stage Right");
    EXPECT_STREQ("Stage Right", manager.GetTargetHostName());
    EXPECT_EQ(eIPNotConnected, manager.GetConnectionState());
    EXPECT_EQ(0, manager.GetSequenceState());
    ASSERT_TRUE(WaitFor([&] { return !ToUnit(4104).empty(); }));
    const auto renames = ToUnit(4101);
    ASSERT_EQ(1u, renames.size());
    EXPECT_STREQ("Stage Right", renames[0].GetDataBufferString(0));

    // Not connected: the name and the network settings are kept here and
    // nothing goes to the unit; the log says so with a plain trace, as a
    // state the unit is in, not as an internal error.
    cTraceCapture capture;
    manager.SetUnitName("Third");
    EXPECT_STREQ("Third", manager.GetUnitName());
    manager.SetNetworkSettings(false, 0xC0A80A05, 0xFFFFFF00, 0xC0A80A01);
    EXPECT_TRUE(capture.Contains("SetUnitName with Invalid ConnectionId"));
    EXPECT_TRUE(capture.Contains("SetNetworkSettings with Invalid ConnectionId"));
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty()) << capture.Printed();
    EXPECT_EQ(capture.Printed().find("ERROR"), std::string::npos) << capture.Printed();
    EXPECT_TRUE(ToUnit(4103).empty());
}

// While the manager links its own controller it decides the state itself, so a state posted from
// outside is ignored. With linking off it takes over the posted state.
TEST_F(IPCtlrManager, ConnectionStateIsMirroredOnlyWhileLinkingIsOff)
{
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr);
    const UBYTE connected = eIPConnected;
    Post(manager.GetHandle(), PARAMETER_BASE + 4, &connected, 1);
    Pump();
    EXPECT_EQ(eIPNotConnected, manager.GetConnectionState());
    manager.SetLocalDeviceLinking(false);
    Post(manager.GetHandle(), PARAMETER_BASE + 4, &connected, 1);
    Pump();
    EXPECT_EQ(eIPConnected, manager.GetConnectionState());
    // A value that names no connection state is refused and leaves the last good one in place.
    const UBYTE unknown = 9;
    Post(manager.GetHandle(), PARAMETER_BASE + 4, &unknown, 1);
    Pump();
    EXPECT_EQ(eIPConnected, manager.GetConnectionState());
}

TEST_F(IPCtlrManager, NewSubscribersGetTheCurrentValues)
{
    cTestIPCtlrManager& manager = Make(eIPControllerFennix, "desk-left");
    cProbeObject probe("IP Controller Probe", 8);
    Pump();
    // With the last argument set, the subscriber is sent the current value at once. Each
    // subscription uses its own probe parameter so that the replies can be told apart.
    Subscribe(manager, probe, PARAMETER_BASE + 0, PARAMETER_BASE + 2, true);
    Subscribe(manager, probe, PARAMETER_BASE + 1, PARAMETER_BASE + 3, true);
    // The settings run layer by layer with 8 knobs each on this model, so offset 9 is layer 1,
    // knob 1.
    Subscribe(manager, probe, PARAMETER_BASE + 2, PARAMETER_BASE + manager.KnobSettings().mFirst + 9, true);
    Subscribe(manager, probe, PARAMETER_BASE + 3, PARAMETER_BASE + manager.KnobRanges().mFirst + 7, true);

    const auto brightness = probe.ReceivedWith(PARAMETER_BASE + 0);
    ASSERT_EQ(1u, brightness.size());
    EXPECT_EQ(512, brightness[0].GetDataBufferUWORD(0));
    const auto host = probe.ReceivedWith(PARAMETER_BASE + 1);
    ASSERT_EQ(1u, host.size());
    EXPECT_STREQ("desk-left", host[0].GetDataBufferString(0));
    const auto knob = probe.ReceivedWith(PARAMETER_BASE + 2);
    ASSERT_EQ(1u, knob.size());
    // A knob setting is 11 bytes long and starts with its version, 2.
    EXPECT_EQ(11, knob[0].mLength);
    EXPECT_EQ(2, knob[0].GetDataBufferUBYTE(0));
    // An unused knob answers the range of the invalid setting.
    const auto range = probe.ReceivedWith(PARAMETER_BASE + 3);
    ASSERT_EQ(1u, range.size());
    // The range message holds the lowest value at offset 0, the highest at offset 2 and one more
    // byte, 5 in all.
    ASSERT_EQ(5, range[0].mLength);
    EXPECT_EQ(0, range[0].GetDataBufferUWORD(0));
    EXPECT_EQ(0xFFFF, range[0].GetDataBufferUWORD(2));
}

// ---- controls, layers and the stored status ----

namespace
{
// Packs a real setting and then overwrites the version byte. The length stays that of the packed
// form, so a test wanting another length has to resize the bytes itself.
cKVNetMessage KnobSettingMessage(UBYTE function, UBYTE version = 2)
{
    const cIPCtlrContinuousControllerSetting setting(static_cast<eIPCtlrContinuousControllerFunction>(function),
                                                     sChannelStripKey(eChannelStripInput, 4), sChannelStripKey(),
                                                     0x1000, 0xF000, true);
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    message.SetDataBufferUBYTE(0, version);
    return message;
}

// A mute setting for one input channel. Different inputs give settings that compare as different,
// which the layer tests rely on.
cChannelBasedSoftSetting Mute(UBYTE input)
{
    return cChannelBasedSoftSetting(eSoftFunctionMute, sChannelStripKey(eChannelStripInput, input), eRGBLEDRed);
}
} // namespace

TEST_F(IPCtlrManager, LinksToTheControllerAreQueuedInTheirTable)
{
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, "desk-left", true);
    // Ticks reach the controls only while no connection attempt takes them.
    manager.SetLocalDeviceLinking(false);
    Tick();
    ASSERT_FALSE(manager.AreControlsDirty());
    // Created after the controls have been built, so the lines it collects come from the Link()
    // calls that follow.
    cLinkCommandRecorder recorder;
    manager.Link(false);
    const std::vector<std::string> lines = recorder.Lines();
    const std::string own = manager.GetName();
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // The numbers follow from the parameter ranges. Switch 01 uses 0x100B, offset 11; LED 19 uses
    // 0x1030, offset 48 = 30 + 18; multi-knob switch 06 uses 0x111A, offset 282 = 277 + 5; the
    // range of knob 12 uses 0x1132, offset 306 = 295 + 11. Knob values are the links that run both
    // ways.
    EXPECT_TRUE(
        has("desk-left/IP Controller Soft Switch 01 0x1000 -> " + own + " 0x100B sync 1 remove 0 bidirectional 0"));
    EXPECT_TRUE(has(own + " 0x1030 -> desk-left/IP Controller Soft LED 19 0x1000 sync 1 remove 0 bidirectional 0"));
    EXPECT_TRUE(
        has("desk-left/IP Controller Multi CC Switch 06 0x1000 -> " + own + " 0x111A sync 1 remove 0 bidirectional 0"));
    EXPECT_TRUE(
        has(own + " 0x111B -> desk-left/IP Controller Continuous Ctlr 01 0x1000 sync 1 remove 0 bidirectional 1"));
    EXPECT_TRUE(
        has(own + " 0x1132 -> desk-left/IP Controller Continuous Ctlr 12 0x1002 sync 1 remove 0 bidirectional 0"));
    EXPECT_TRUE(
        has(own + " 0x1002 -> desk-left/IP Controller Brightness Object 0x1000 sync 1 remove 0 bidirectional 0"));
    // The brightness switch comes last, the only link without sync.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("desk-left/IP Controller Brightness Switch 0x1000 -> " + own + " 0x1001 sync 0 remove 0 bidirectional 0",
              lines.back());
    // Every screen is linked to its strip's screen object between the knobs and the brightness.
    int screens = 0;
    for (const std::string& line : lines)
        screens += line.find("desk-left/IP Controller LCD Screen 0") != std::string::npos;
    EXPECT_GT(screens, 0);
    // Every control is rebuilt once the builder is idle (no controller
    // answers here, so its queue is dropped).
    // The control in place is marked: a rebuilt one starts unmarked (its
    // address may well be the old one's).
    EXPECT_TRUE(manager.AreControlsDirty());
    ASSERT_NE(nullptr, manager.GetSoftSwitchControl(0));
    manager.GetSoftSwitchControl(0)->SetRecreatePending(true);
    Tick();
    EXPECT_TRUE(manager.AreControlsDirty());
    ASSERT_NE(nullptr, manager.GetSoftSwitchControl(0));
    EXPECT_TRUE(manager.GetSoftSwitchControl(0)->GetRecreatePending());
    // Dropping the queue lets the builder become idle, and only then may the next tick rebuild the
    // controls and clear the dirty mark.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Tick();
    EXPECT_FALSE(manager.AreControlsDirty());
    ASSERT_NE(nullptr, manager.GetSoftSwitchControl(0));
    EXPECT_FALSE(manager.GetSoftSwitchControl(0)->GetRecreatePending());

    recorder.Clear();
    manager.Link(true);
    ASSERT_FALSE(recorder.Commands().empty());
    for (const sParameterLinkingCommand& command : recorder.Commands())
        EXPECT_NE(0, command.mRemove) << cLinkCommandRecorder::Line(command);
}

// A layer change may not pull controls away while links are still being made or removed. It is
// kept as a request and carried out over several ticks.
TEST_F(IPCtlrManager, LayerSwitchWaitsForTheBuilderAndForLinksToGo)
{
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr, true);
    manager.SetAndInformNumberOfLayers(2);
    const cChannelBasedSoftSetting mute = Mute(0);
    // The arguments after the setting are layer and switch: switch 0 has the mute on layer 0, and
    // switch 1 has it on layer 1.
    ASSERT_TRUE(manager.NewSoftSwitchSetting(&mute, 0, 0));
    ASSERT_TRUE(manager.NewSoftSwitchSetting(&mute, 1, 1));
    // Switch 2 is the same on both layers.
    const cChannelBasedSoftSetting other = Mute(5);
    ASSERT_TRUE(manager.NewSoftSwitchSetting(&other, 0, 2));
    ASSERT_TRUE(manager.NewSoftSwitchSetting(&other, 1, 2));
    Tick();
    ASSERT_EQ(eSoftFunctionMute, manager.GetSoftSwitchControl(0)->GetFunction());
    ASSERT_TRUE(manager.GetSoftSwitchControl(0)->AreAssignmentsMade());
    // Kept to compare addresses later: a control whose setting is the same on both layers should
    // not be rebuilt.
    cSoftControl* unchanged = manager.GetSoftSwitchControl(2);

    // While the builder is busy, ticks must leave the old layer and its links alone even though
    // the request is already recorded.
    gSystemBuilder->EnterBusy();
    const UBYTE layer = 1;
    Post(manager.GetHandle(), PARAMETER_BASE + 10, &layer, 1);
    Tick();
    Tick();
    EXPECT_EQ(1, manager.GetRequestedLayer());
    EXPECT_EQ(0, manager.GetCurrentLayer());
    EXPECT_TRUE(manager.GetSoftSwitchControl(0)->AreAssignmentsMade());
    gSystemBuilder->ExitBusy();

    // The first idle tick takes the old control's links down and waits.
    cLinkCommandRecorder recorder;
    Tick();
    EXPECT_EQ(0, manager.GetCurrentLayer());
    EXPECT_FALSE(manager.GetSoftSwitchControl(0)->AreAssignmentsMade());
    ASSERT_FALSE(recorder.Commands().empty());
    EXPECT_NE(0, recorder.Commands().front().mRemove);
    // How many ticks the removal takes is left open. The limit of 50 keeps a change that never
    // comes from hanging the test.
    for (int i = 0; i < 50 && manager.GetCurrentLayer() != 1; ++i)
        Tick();
    EXPECT_EQ(1, manager.GetCurrentLayer());
    EXPECT_EQ(eSoftFunctionUnused, manager.GetSoftSwitchControl(0)->GetFunction());
    EXPECT_EQ(eSoftFunctionMute, manager.GetSoftSwitchControl(1)->GetFunction());
    EXPECT_EQ(unchanged, manager.GetSoftSwitchControl(2));
}

TEST_F(IPCtlrManager, NumberOfLayersAndLayerRequests)
{
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr);
    cProbeObject probe("IP Controller Layer Probe", 4);
    Pump();
    // The layer in force, manager parameter 10, arrives at parameter 0 of the probe.
    Subscribe(manager, probe, PARAMETER_BASE + 0, PARAMETER_BASE + 10);
    manager.SetAndInformNumberOfLayers(3);
    const UBYTE two = 2;
    Post(manager.GetHandle(), PARAMETER_BASE + 10, &two, 1);
    Pump();
    Tick();
    ASSERT_EQ(2, manager.GetCurrentLayer());

    // Asking for a layer not in use is answered with the one in force.
    const UBYTE five = 5;
    // With three layers the valid requests are 0 to 2, so 5 is turned down and the sender's view
    // is corrected with layer 2.
    Post(manager.GetHandle(), PARAMETER_BASE + 10, &five, 1);
    Pump();
    auto layers = probe.ReceivedWith(PARAMETER_BASE + 0);
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(2, layers.back().GetDataBufferUBYTE(0));
    EXPECT_EQ(2, manager.GetRequestedLayer());

    // Four layers keep the layer; two take it back to 0 and say so.
    manager.SetAndInformNumberOfLayers(4);
    EXPECT_EQ(2, manager.GetCurrentLayer());
    manager.SetAndInformNumberOfLayers(2);
    EXPECT_EQ(0, manager.GetCurrentLayer());
    EXPECT_EQ(0, manager.GetRequestedLayer());
    Pump();
    layers = probe.ReceivedWith(PARAMETER_BASE + 0);
    EXPECT_EQ(0, layers.back().GetDataBufferUBYTE(0));

    cTraceCapture capture;
    // The allowed numbers are 1 to 6. Values just outside on either side are traced and leave the
    // two layers as they are.
    manager.SetAndInformNumberOfLayers(0);
    manager.SetAndInformNumberOfLayers(7);
    EXPECT_EQ(2, manager.GetNumberOfLayers());
    EXPECT_TRUE(capture.Contains("NumberOfLayers is less than the minimum possible value"));
    EXPECT_TRUE(capture.Contains("NumberOfLayers is more than the maximum possible value"));

    // An LED index beyond the controller's LEDs is traced and changes nothing.
    manager.SetLEDState(18, eRGBLEDRed);
    // The 19 LEDs have the indexes 0 to 18, so 18 is the last valid one and 19 the first refused.
    manager.SetLEDState(19, eRGBLEDGreen);
    EXPECT_TRUE(capture.Contains("LEDIndex 19 out of bounds"));
    EXPECT_EQ(eRGBLEDRed, manager.GetLEDState(18));
}

// Version and length must agree: version 2 takes 11 bytes and version 1 takes 10. Any other
// pairing in the table leaves the setting untouched.
TEST_F(IPCtlrManager, KnobSettingMessagesAreExactlyOneSetting)
{
    cTestIPCtlrManager& manager = Make(eIPControllerFennix, nullptr);
    struct sCase
    {
        const char* mName;
        int mLength;
        UBYTE mVersion;
        bool mTaken;
    };
    const sCase cases[] = {{"version 2, 11 bytes", 11, 2, true},
                           {"version 1, 10 bytes", 10, 1, true},
                           {"version 2, 10 bytes", 10, 2, false},
                           {"version 1, 11 bytes", 11, 1, false},
                           {"12 bytes", 12, 2, false},
                           {"9 bytes", 9, 1, false}};
    // Layer 1, knob 5.
    const UWORD method = PARAMETER_BASE + manager.KnobSettings().mFirst + 8 + 5;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCapture capture;
        const cIPCtlrContinuousControllerSetting blank;
        // Puts the knob back to unused before each row, so that a setting taken by an earlier row
        // cannot pass for one taken now.
        ASSERT_TRUE(manager.NewContinuousControllerSetting(&blank, 1, 5));
        cKVNetMessage message = KnobSettingMessage(eIPCtlrCCPan, c.mVersion);
        QByteArray bytes(reinterpret_cast<const char*>(message.Data()), message.mLength);
        // Cuts the packed message or extends it by a byte without touching the version, which
        // makes the pairs that do not agree.
        bytes.resize(c.mLength);
        Post(manager.GetHandle(), method, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        Pump();
        EXPECT_EQ(c.mTaken ? eIPCtlrCCPan : eIPCtlrCCUnused,
                  manager.GetLayer(1)->GetContinuousControllerSetting(5)->GetFunction());
    }
}

// Copies a status from one manager to another and checks that a damaged status changes nothing at
// all, not even the parts that could be read.
TEST_F(IPCtlrManager, StatusRoundTripAndStatusesRefusedWhole)
{
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, nullptr, true);
    manager.SetAndInformNumberOfLayers(2);
    manager.SetAndInformDefaultMixChannel(eChannelStripMonoAux, 3);
    manager.BrightnessSwitchPressed(true);
    const cChannelBasedSoftSetting mute = Mute(7);
    ASSERT_TRUE(manager.NewSoftSwitchSetting(&mute, 1, 4));
    ASSERT_TRUE(manager.NewSoftLEDSetting(&mute, 1, 9));
    const cIPCtlrContinuousControllerSetting knob(eIPCtlrCCInputLevel, sChannelStripKey(eChannelStripInput, 2),
                                                  sChannelStripKey(), 0x100, 0xF000, true);
    ASSERT_TRUE(manager.NewContinuousControllerSetting(&knob, 1, 11));

    cProbeObject probe("IP Controller Status Probe", 4);
    Pump();
    const auto statusOf = [&](cTestIPCtlrManager& of) {
        // Earlier replies stay in the probe, so the count is taken first and exactly one more is
        // expected; the last one is the status asked for.
        const size_t before = probe.ReceivedWith(M_REPLY_OK).size();
        Post(of.GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, probe.GetHandle());
        Pump();
        const auto replies = probe.ReceivedWith(M_REPLY_OK);
        EXPECT_EQ(before + 1, replies.size());
        return QByteArray(reinterpret_cast<const char*>(replies.back().Data()), replies.back().mLength);
    };
    const QByteArray status = statusOf(manager);
    ASSERT_GT(status.size(), 6);
    // Byte 0 is the version, 1 the number of layers, 2 and 3 the type and number of the default
    // mix channel, and 5 the brightness, raised from 2 to 3 by the press above.
    EXPECT_EQ(1, status[0]);
    EXPECT_EQ(2, status[1]);
    EXPECT_EQ(eChannelStripMonoAux, status[2]);
    EXPECT_EQ(3, status[3]);
    EXPECT_EQ(3, status[5]);

    mOther = MakeManager("Surface IP Controller Manager 02", eIPControllerLumbra, 1, true);
    Pump();
    const auto apply = [&](const QByteArray& bytes, UWORD method = M_ALL_SET_CURRENT_STORE) {
        Post(mOther->GetHandle(), method, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        Pump();
    };
    // State of the untouched second manager, against which the refused statuses are compared.
    const QByteArray fresh = statusOf(*mOther);

    // Refused whole: a version 2, a status cut short by one byte, one whose
    // layer 1 knob does not read.
    cTraceCapture capture;
    QByteArray version2 = status;
    version2[0] = 2;
    apply(version2);
    EXPECT_TRUE(capture.Contains("Version number mismatch, Version  = 2"));
    apply(status.left(status.size() - 1));
    QByteArray badKnob = status;
    // The last knob of the last layer fills the final 11 bytes, so its version is at size - 11.
    // With the fault this late, a reader that applied values as it went would already have changed
    // the rest.
    badKnob[status.size() - 11] = 7; // the last knob's version
    apply(badKnob);
    EXPECT_EQ(fresh, statusOf(*mOther));
    EXPECT_EQ(1, mOther->GetNumberOfLayers());

    // A recall-filtered manager ignores a recall but not a set.
    mOther->SetRecallFiltered(true);
    apply(status, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    EXPECT_EQ(fresh, statusOf(*mOther));
    apply(status);
    // Comparing the bytes of both statuses covers each value the status carries; the two checks
    // below look at the layer settings themselves.
    EXPECT_EQ(status, statusOf(*mOther));
    EXPECT_EQ(eSoftFunctionMute, mOther->GetLayer(1)->GetSoftLEDSetting(9)->GetFunction());
    EXPECT_EQ(eIPCtlrCCInputLevel, mOther->GetLayer(1)->GetContinuousControllerSetting(11)->GetFunction());

    // A brightness level above 4 keeps the stored one; a default mix channel
    // the mixer does not have becomes none.
    QByteArray odd = status;
    // The stored level is 3 from the status applied before, so it has to remain 3. Other bad
    // values in a status refuse it whole; this one is replaced on its own.
    odd[5] = 9;
    odd[2] = eChannelStripStereoAux;
    apply(odd);
    EXPECT_EQ(3, mOther->GetBrightnessLevel());
    EXPECT_EQ(eChannelStripNone, mOther->GetDefaultMixChannel().mType);
    EXPECT_TRUE(capture.Contains("brightness level 9 refused"));

    // Tracking: nothing changed since tracking began answers M_REPLY_FAIL.
    const UBYTE on = 1;
    Post(mOther->GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Post(mOther->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, probe.GetHandle());
    Pump();
    EXPECT_EQ(1u, probe.ReceivedWith(M_REPLY_FAIL).size());
}

TEST_F(IPCtlrManager, ResetLeavesOneLayerWithTheLCDViewKey)
{
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, "desk-left", true);
    manager.SetAndInformNumberOfLayers(4);
    const cChannelBasedSoftSetting mute = Mute(1);
    // Settings can be written to all six layers although four are in use, so the reset has to
    // clear the unused layers too.
    for (UBYTE layer = 0; layer < 6; ++layer)
        ASSERT_TRUE(manager.NewSoftSwitchSetting(&mute, layer, 18));
    manager.Reset();
    EXPECT_EQ(1, manager.GetNumberOfLayers());
    EXPECT_STREQ("", manager.GetTargetHostName());
    for (UBYTE layer = 0; layer < 6; ++layer)
    {
        // Switch 18 is the last of the 19. The reset gives it the LCD view key in every layer and
        // leaves switch 4, as a sample of the others, unused.
        EXPECT_EQ(eSoftFunctionIPCtlrLCDView, manager.GetLayer(layer)->GetSoftSwitchSetting(18)->GetFunction());
        EXPECT_EQ(eRGBLEDWhite, manager.GetLayer(layer)->GetSoftSwitchSetting(18)->GetLEDColour());
        EXPECT_EQ(eSoftFunctionUnused, manager.GetLayer(layer)->GetSoftSwitchSetting(4)->GetFunction());
    }
    // The reset changes the settings; the control for the switch is rebuilt on the tick.
    Tick();
    EXPECT_EQ(eSoftFunctionIPCtlrLCDView, manager.GetSoftSwitchControl(18)->GetFunction());

    // What a layer holds comes back from storage.
    ASSERT_TRUE(manager.NewSoftLEDSetting(&mute, 3, 7));
    // Manager, helpers and storage are replaced in this order, so that nothing still alive refers
    // to the old storage.
    mManager.reset();
    mHelpers.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Surface.sram"), 0x10000, false, true);
    cTestIPCtlrManager& again = Make(eIPControllerLumbra, nullptr, true);
    EXPECT_EQ(eSoftFunctionMute, again.GetLayer(3)->GetSoftLEDSetting(7)->GetFunction());
}

// Two knobs with the same function on the same channel should move together when the unit reports
// a turn, but a value from another sender moves just the knob it addresses.
TEST_F(IPCtlrManager, KnobsFollowEachOtherOnlyOnValuesFromTheUnit)
{
    StartUnit(1, "1.0");
    cTestIPCtlrManager& manager = Make(eIPControllerLumbra, "desk-left", true);
    const cIPCtlrContinuousControllerSetting level(eIPCtlrCCInputLevel, sChannelStripKey(eChannelStripInput, 3),
                                                   sChannelStripKey(), 0, 0xFFFF, true);
    // Knobs 0 and 7 share one setting, while knob 1 stays unused and shows that others are not
    // affected.
    ASSERT_TRUE(manager.NewContinuousControllerSetting(&level, 0, 0));
    ASSERT_TRUE(manager.NewContinuousControllerSetting(&level, 0, 7));
    Attempt();
    ASSERT_TRUE(WaitForSequence(5));

    const UWORD firstKnob = PARAMETER_BASE + manager.KnobValues().mFirst;
    cKVNetMessage turned(2);
    turned.mDestination = manager.GetHandle();
    // The message goes through the unit's own connection with the identity object as its source,
    // which marks it as a value from the controller.
    turned.mSource = cIdentity;
    turned.mMethod = firstKnob;
    turned.SetDataBufferUWORD(0, 0x6000);
    mUnit->SendMessage(turned);
    ASSERT_TRUE(WaitFor([&] { return manager.GetKnobLastValue(7) == 0x6000; }));
    EXPECT_EQ(0x6000, manager.GetKnobLastValue(0));
    EXPECT_EQ(0, manager.GetKnobLastValue(1));

    // From anywhere else only the knob itself moves.
    const UBYTE value[2] = {0x70, 0x00};
    Post(manager.GetHandle(), firstKnob, value, 2);
    Pump();
    EXPECT_EQ(0x7000, manager.GetKnobLastValue(0));
    // Knob 7 keeps the value it got from the unit, which shows that the posted one was not passed
    // on.
    EXPECT_EQ(0x6000, manager.GetKnobLastValue(7));
}
