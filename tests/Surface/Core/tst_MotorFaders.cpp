/*
 * Drives a motor-fader USB board object through its public methods and through the message router,
 * and checks fader positions, move flags, calibration records, the surface lock and which boards a
 * unit type gets. The fixture writes a unit type to the settings, builds a hardware discovery from
 * it, opens a storage file and then builds the board on both, so the members depend on each other
 * in that order and are torn down in reverse. Posted messages take effect only once Pump has run,
 * and the tests about resting faders also call Tick. The last fixture builds a whole surface
 * instead and reaches its boards through the list the surface hands out.
 */
#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Panel/cMotorFaderUSBDriver.h"
#include "Surface/Core/Panel/cRotaryUSBDriver.h"
#include "Surface/Core/Panel/iSurfaceFaderParts.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceHardwareDiscovery.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace MotorFaderTesting
{
using tBoard = cMotorFaderUSBDriver;
using tRecord = std::vector<int>;

// Turns a record into a vector so that whole records compare and print in one expectation. A null
// record becomes an empty vector, which can't equal a record of eight bytes, so a missing record
// shows as a failed comparison and not as a crash.
tRecord Bytes(const sFaderCalibrationRecord* record)
{
    return record ? tRecord(record->mBytes, record->mBytes + sFaderCalibrationRecord::cSize) : tRecord();
}

// The record of a fader that was never calibrated. The tests below show where a measured point
// lands: point 0 in byte 0, point 1 in byte 1, point 2 in byte 3 and point 4 in byte 7. Setting
// point 2 to 120 leaves the 124 in byte 4 alone.
const tRecord cDefaultRecord = {255, 196, 196, 124, 124, 62, 62, 0};

class MotorFaderBoard : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A fatal assertion in SetUp keeps the test body from running, so no test opens storage
        // under an invalid path.
        ASSERT_TRUE(mRoot.isValid());
        cTemporaryDataRoot::UseSandboxedSettings();
    }
    void TearDown() override
    {
        // The board was built on references to the discovery and the storage, so it has to go
        // before them.
        mBoard.reset();
        mDiscovery.reset();
        mStorage.reset();
        Pump();
        // The unit type lives in the settings, outside the fixture, and would otherwise carry over
        // into the next test.
        QSettings().remove(QLatin1String(gSettingsKeyConsoleID));
        cRouterFixture::TearDown();
    }
    // Stores the unit type first and creates the discovery afterwards, so that the new discovery
    // finds it. The previous discovery is destroyed here, so a board built on it must already be
    // gone; Build sees to that.
    void SetModel(int unitType)
    {
        QSettings settings;
        settings.setValue(QLatin1String(gSettingsKeyConsoleID), unitType);
        settings.sync();
        mDiscovery = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    }
    // A fresh start of the board on the storage file, as after a restart.
    void Build(int unitType = 8, eBank bank = eBankLeft)
    {
        mBoard.reset();
        // The old storage is closed before the same file is opened again, so the new board reads
        // what the old one left there.
        mStorage.reset();
        SetModel(unitType);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x1000, false, true);
        mBoard = std::make_unique<tBoard>(*mDiscovery, nullptr, *mStorage, bank);
        Pump();
    }
    // Collects the records in fader order, so one comparison covers the whole board and also
    // catches a change to a fader the test did not mean to touch.
    std::vector<tRecord> Records() const
    {
        std::vector<tRecord> records;
        for (UBYTE fader = 0; fader < mBoard->GetNumberOfFaders(); ++fader)
            records.push_back(Bytes(mBoard->GetCalibrationRecord(fader)));
        return records;
    }
    // Clears every calibration move flag, so that the next moves show.
    void ClearCalibrationMoves()
    {
        for (UBYTE fader = 0; fader < mBoard->GetNumberOfFaders(); ++fader)
            mBoard->SetMotorFaderCalibrationMoveFlag(fader, false);
    }

    // Each test gets its own fixture object and so its own directory: the storage file starts out
    // absent and lasts through several calls of Build within one test. Declared first, the
    // directory is also destroyed last, after the objects that use files in it.
    QTemporaryDir mRoot;
    std::unique_ptr<cSurfaceHardwareDiscovery> mDiscovery;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<tBoard> mBoard;
};

// The factory's hook: which boards a model has, and the fader names on each.
struct sBankCase
{
    // For example {9, 1, 13, 8} says that unit type 9 has a board for bank 1 with 8 faders, named
    // 13 to 20.
    int mUnitType;
    UBYTE mBank;
    int mFirstNumber; // 0: no board
    int mCount;
};

class MotorFaderBanks : public MotorFaderBoard, public ::testing::WithParamInterface<sBankCase>
{
};

TEST_P(MotorFaderBanks, HookBuildsTheBankBoardWithFadersNumberedAcrossTheSurface)
{
    const sBankCase& c = GetParam();
    // Only the discovery is set up here, not the fixture's own board, because the factory under
    // test has to create the board.
    SetModel(c.mUnitType);
    cNonVolatileStorageManager storage(mRoot.filePath("Banks.sram"), 0x1000, false, true);
    cUSBManager board("", "");
    iSurfaceFaderParts factory;
    cTraceCapture traces;
    // Declared last, the part is destroyed first, while the storage, USB manager and factory it
    // was created from still exist.
    std::unique_ptr<iSurfaceLockablePart> part(
        factory.CreateMotorFaderDriver(mDiscovery.get(), board, storage, c.mBank));
    Pump();
    if (c.mFirstNumber == 0)
    {
        EXPECT_EQ(part, nullptr);
        EXPECT_TRUE(traces.Contains("no motor-fader board"));
        return;
    }
    // The factory returns the general lockable interface, so the cast also proves that the part is
    // a motor-fader board.
    auto* faders = dynamic_cast<tBoard*>(part.get());
    ASSERT_NE(faders, nullptr);
    ASSERT_EQ(faders->GetNumberOfFaders(), c.mCount);
    for (UBYTE fader = 0; fader < c.mCount; ++fader)
    {
        char name[64];
        // Names count from 1 across the whole surface while indexes count from 0 on each board.
        // With a first number of 13, index 0 is fader 13 and index 7 is fader 20.
        std::snprintf(name, sizeof(name), "Control Surface Motor Fader %02d", c.mFirstNumber + fader);
        EXPECT_STREQ(faders->GetFader(fader)->GetAudioObject()->GetName(), name);
        EXPECT_NE(gRegistryRouter->LookupHandle(name), 0xFFFF) << name;
    }
    // The count is itself the first index without a fader.
    EXPECT_EQ(faders->GetFader(UBYTE(c.mCount)), nullptr);
}

// A bank's first number is one more than the faders on the banks before it. Unit type 9 has 12 and
// 8, so bank 2 starts at 21; unit type 8 has no board for bank 1, so its bank 2 starts at 13.
INSTANTIATE_TEST_SUITE_P(Models, MotorFaderBanks,
                         ::testing::Values(sBankCase{8, 0, 1, 12}, sBankCase{8, 1, 0, 0}, sBankCase{8, 2, 13, 8},
                                           sBankCase{9, 0, 1, 12}, sBankCase{9, 1, 13, 8}, sBankCase{9, 2, 21, 8},
                                           sBankCase{10, 1, 13, 12}, sBankCase{10, 2, 25, 12}, sBankCase{11, 0, 1, 12},
                                           sBankCase{11, 2, 0, 0}, sBankCase{12, 1, 0, 0}, sBankCase{12, 2, 13, 8},
                                           sBankCase{13, 2, 13, 12}, sBankCase{13, 3, 0, 0}));

TEST_F(MotorFaderBoard, PositionsAndMoveFlagsPerFader)
{
    Build(8, eBankRight);
    ASSERT_EQ(mBoard->GetNumberOfFaders(), 8);
    EXPECT_EQ(mBoard->GetMotorFaderScaleValue(3), 0);

    // The sent flag is set beforehand so that the test can see it cleared: a new position marks
    // the move as wanted and no longer as sent.
    mBoard->SetMotorFaderMoveSentFlag(3, true);
    mBoard->SetMotorFaderScaleValue(3, 200);
    EXPECT_EQ(mBoard->GetMotorFaderScaleValue(3), 200);
    EXPECT_TRUE(mBoard->GetMotorFaderMoveFlag(3));
    EXPECT_FALSE(mBoard->GetMotorFaderMoveSentFlag(3));
    EXPECT_FALSE(mBoard->GetMotorFaderMoveFlag(2));

    mBoard->SetMotorFaderMoveFlag(3, false);
    EXPECT_FALSE(mBoard->GetMotorFaderMoveFlag(3));
    // Setting the move flag alone, without a new position, must clear the sent flag too.
    mBoard->SetMotorFaderMoveSentFlag(3, true);
    mBoard->SetMotorFaderMoveFlag(3, true);
    EXPECT_FALSE(mBoard->GetMotorFaderMoveSentFlag(3));

    // The fader's own driver reads and writes the same position; a value
    // above the top is the top, not a wrap to the bottom.
    cMotorFaderDriver& fader = *mBoard->GetFader(3);
    EXPECT_EQ(fader.ReadControllerValue(), 200);
    fader.WriteControllerValue(17);
    EXPECT_EQ(mBoard->GetMotorFaderScaleValue(3), 17);
    fader.WriteControllerValue(0x100);
    EXPECT_EQ(mBoard->GetMotorFaderScaleValue(3), 255);
    EXPECT_EQ(fader.ReadControllerTouched(), 0);
    EXPECT_TRUE(fader.IsLevelType());
    EXPECT_EQ(fader.GetUpper(), 255);
}

// An unmoved fader's object is off the message pump's tick list: a position
// the board takes and a value from the network each put it back, and a
// position nobody sent goes out on that tick.
TEST_F(MotorFaderBoard, AnUnmovedFaderRestsFromTheTicks_EveryPositionWakesIt)
{
    Build(8, eBankRight);
    cMotorFaderDriver& fader = *mBoard->GetFader(3);
    cNetObject* object = fader.GetAudioObject();
    ASSERT_NE(object, nullptr);
    cProbeObject probe("Probe", 2);
    Subscribe(*object, probe, 4096, M_CONTINUOUS_CONTROLLER_VALUE);
    // Gives the object three ticks to settle and then expects it off the tick list. Every use
    // follows a different cause of waking, so a fader that stayed awake is reported with that
    // cause.
    auto expectRest = [&](const char* after) {
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        EXPECT_FALSE(gRegistryRouter->IsTicked(object)) << "after " << after;
    };
    expectRest("the start");

    probe.ClearReceived();
    mBoard->SetMotorFaderScaleValue(3, 120);
    Tick();
    ASSERT_EQ(probe.ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(probe.ReceivedWith(4096)[0].GetDataBufferUWORD(0), fader.ReadControllerValue());
    expectRest("a move");

    probe.ClearReceived();
    // The value is a 16-bit word with the high byte first, so 0x00, 0x40 is position 64.
    const unsigned char value[] = {0x00, 0x40};
    Post(object->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, value, 2, probe.GetHandle());
    Pump();
    EXPECT_EQ(mBoard->GetMotorFaderScaleValue(3), 0x40);
    expectRest("a value from the network");
    // The probe is named as the sender of the value and is also a subscriber, yet it gets nothing
    // back.
    EXPECT_TRUE(probe.ReceivedWith(4096).empty());
}

TEST_F(MotorFaderBoard, FaderIndexesBeyondTheBoardChangeNothing)
{
    Build(8, eBankRight);
    const UBYTE n = mBoard->GetNumberOfFaders();
    // The indexes sit at the edges: n is the first one past the board, 31 the last flag bit used
    // below, 32 the one after it and 255 the largest UBYTE.
    for (UBYTE fader : {n, UBYTE(31), UBYTE(32), UBYTE(255)})
    {
        mBoard->SetMotorFaderScaleValue(fader, 99);
        mBoard->SetMotorFaderMoveFlag(fader, true);
        mBoard->SetMotorFaderCalibrationScaleValue(fader, 99);
        mBoard->SetMotorFaderCalibrationMoveFlag(fader, true);
        mBoard->SetMotorFaderMoveSentFlag(fader, true);
        EXPECT_EQ(mBoard->GetMotorFaderScaleValue(fader), 0) << int(fader);
        EXPECT_FALSE(mBoard->GetMotorFaderMoveFlag(fader));
        EXPECT_FALSE(mBoard->GetMotorFaderCalibrationMoveFlag(fader));
        EXPECT_FALSE(mBoard->GetMotorFaderMoveSentFlag(fader));
        EXPECT_EQ(mBoard->GetCalibrationRecord(fader), nullptr);
    }
    cTraceCapture traces;
    // Each call has one bad argument, first the fader and then the point, as points run from 0 to
    // 4. Each must be traced once, which makes two, and leave the records alone.
    mBoard->SetFaderCalibrationPoint(eFaderCalibrationPoint(1), n, 10);
    mBoard->SetFaderCalibrationPoint(eFaderCalibrationPoint(5), 0, 10);
    EXPECT_EQ(traces.CountPrinted("out of range"), 2);
    EXPECT_EQ(Records(), std::vector<tRecord>(n, cDefaultRecord));

    sMoveFlags flags;
    flags.Set(40, true);
    flags.Set(31, true);
    EXPECT_TRUE(tBoard::GetMotorFaderMotionFlag(31, &flags));
    EXPECT_FALSE(tBoard::GetMotorFaderMotionFlag(40, &flags));
    // Flag 31 is bit 7 of byte 3, since 31 is 3 * 8 + 7, which gives 0x80. Flag 40 was refused.
    EXPECT_EQ(flags.mBytes[3], 0x80);
}

TEST_F(MotorFaderBoard, ExchangeHandsOverTheMoveFlagsUnlessLocked)
{
    Build(9, eBankMiddle);
    mBoard->SetMotorFaderScaleValue(1, 10);
    mBoard->SetMotorFaderScaleValue(6, 20);
    EXPECT_FALSE(mBoard->USBSetup()) << "not kicked";
    // The exchange runs only after a kick and uses it up, so each further exchange needs the flag
    // set again.
    mBoard->mKicked = true;
    EXPECT_TRUE(mBoard->USBSetup());
    EXPECT_FALSE(mBoard->mKicked);
    for (UBYTE fader = 0; fader < mBoard->GetNumberOfFaders(); ++fader)
        EXPECT_EQ(mBoard->GetMotorFaderMoveSentFlag(fader), fader == 1 || fader == 6) << int(fader);

    mBoard->SetSurfaceLock(true);
    mBoard->mKicked = true;
    EXPECT_FALSE(mBoard->USBSetup()) << "locked";
    // Cleared while locked, so that the flags found after the unlock can only come from the unlock
    // itself.
    for (UBYTE fader = 0; fader < mBoard->GetNumberOfFaders(); ++fader)
        mBoard->SetMotorFaderMoveFlag(fader, false);
    mBoard->SetSurfaceLock(false);
    for (UBYTE fader = 0; fader < mBoard->GetNumberOfFaders(); ++fader)
        EXPECT_TRUE(mBoard->GetMotorFaderMoveFlag(fader)) << "unlocking moves every fader";
    EXPECT_TRUE(mBoard->USBSetup()) << "the kick waited for the unlock";
}

TEST_F(MotorFaderBoard, CalibrationRunStoresEachPointAndMovesToTheNext)
{
    Build(8, eBankRight);
    mBoard->SetFaderCalibrationPoint(eFaderCalibrationPoint(0), 2, 250);
    mBoard->SetFaderCalibrationPoint(eFaderCalibrationPoint(2), 2, 120);
    const tRecord before = Bytes(mBoard->GetCalibrationRecord(2));
    EXPECT_EQ(before, (tRecord{250, 196, 196, 120, 124, 62, 62, 0}));

    // Entering sets the working records to the defaults and keeps the earlier ones aside. The
    // saved ones still choose where the faders go, which is why fader 2 heads for 250 and not 255.
    mBoard->EnterFaderCalibration();
    EXPECT_TRUE(mBoard->IsInCalibrationMode());
    EXPECT_EQ(Records(), std::vector<tRecord>(8, cDefaultRecord));
    EXPECT_EQ(mBoard->GetMotorFaderCalibrationScaleValue(2), 250) << "to the saved top";
    EXPECT_TRUE(mBoard->GetMotorFaderCalibrationMoveFlag(2));

    // Point 1: the measured position and its target; then on to point 2
    // where the saved record had it.
    mBoard->SetMotorFaderCalibrationScaleValue(2, 180);
    ClearCalibrationMoves();
    // Stores each fader's calibration position as point 1, then sends it to its saved point 2: 120
    // for fader 2, which had been set, and 124 for fader 0, which had the default. Byte 0 reads
    // 255 because this run has not calibrated the top.
    mBoard->Calibrate(eFaderCalibrationPoint(1));
    EXPECT_EQ(Bytes(mBoard->GetCalibrationRecord(2)), (tRecord{255, 180, 196, 124, 124, 62, 62, 0}));
    EXPECT_EQ(mBoard->GetMotorFaderCalibrationScaleValue(2), 120);
    EXPECT_EQ(mBoard->GetMotorFaderCalibrationScaleValue(0), 124);
    EXPECT_TRUE(mBoard->GetMotorFaderCalibrationMoveFlag(0));

    // The bottom point is stored and nothing moves.
    mBoard->SetMotorFaderCalibrationScaleValue(2, 3);
    ClearCalibrationMoves();
    mBoard->Calibrate(eFaderCalibrationPoint(4));
    EXPECT_EQ(mBoard->GetCalibrationRecord(2)->mBytes[7], 3);
    EXPECT_FALSE(mBoard->GetMotorFaderCalibrationMoveFlag(2));
    const tRecord calibrated = Bytes(mBoard->GetCalibrationRecord(2));
    mBoard->Calibrate(eFaderCalibrationPoint(5));
    EXPECT_EQ(Bytes(mBoard->GetCalibrationRecord(2)), calibrated) << "no point 5";

    // The exchange follows the calibration moves while calibrating.
    mBoard->SetMotorFaderScaleValue(5, 77);
    // Fader 5 has an ordinary move pending, but while calibrating the exchange must not mark that
    // move as sent.
    mBoard->mKicked = true;
    EXPECT_TRUE(mBoard->USBSetup());
    EXPECT_FALSE(mBoard->GetMotorFaderMoveSentFlag(5));

    // Exit without cancel keeps the new calibration and sends every fader
    // back to its position.
    for (UBYTE fader = 0; fader < mBoard->GetNumberOfFaders(); ++fader)
        mBoard->SetMotorFaderMoveFlag(fader, false);
    mBoard->ExitFaderCalibration();
    EXPECT_FALSE(mBoard->IsInCalibrationMode());
    EXPECT_EQ(Bytes(mBoard->GetCalibrationRecord(2)), calibrated);
    // Ordinary and calibration positions are kept apart, so the 77 written during the run is still
    // there to return to.
    EXPECT_EQ(mBoard->GetMotorFaderScaleValue(5), 77);
    for (UBYTE fader = 0; fader < mBoard->GetNumberOfFaders(); ++fader)
        EXPECT_TRUE(mBoard->GetMotorFaderMoveFlag(fader));
}

TEST_F(MotorFaderBoard, CancelThenExitRestoresThePreviousCalibration)
{
    Build(10, eBankLeft);
    // Gives the last fader a value that differs from the default, so that restored records can be
    // told from default ones.
    mBoard->SetFaderCalibrationPoint(eFaderCalibrationPoint(3), 11, 70);
    const std::vector<tRecord> before = Records();

    mBoard->EnterFaderCalibration();
    mBoard->SetMotorFaderCalibrationScaleValue(11, 190);
    mBoard->Calibrate(eFaderCalibrationPoint(0));
    mBoard->CancelFaderCalibration();
    EXPECT_TRUE(mBoard->IsInCalibrationMode()) << "cancel does not leave calibration";
    mBoard->ExitFaderCalibration();
    EXPECT_EQ(Records(), before);

    // A second entry restarts the run but keeps what the first one saved.
    mBoard->EnterFaderCalibration();
    mBoard->Calibrate(eFaderCalibrationPoint(1));
    // The board is still calibrating here. If this entry saved the working records again, the 70
    // set above would be lost and the final comparison would fail.
    mBoard->EnterFaderCalibration();
    EXPECT_EQ(Records(), std::vector<tRecord>(12, cDefaultRecord));
    EXPECT_EQ(mBoard->GetMotorFaderCalibrationScaleValue(11), 255);
    mBoard->CancelFaderCalibration();
    mBoard->ExitFaderCalibration();
    EXPECT_EQ(Records(), before);
}

TEST_F(MotorFaderBoard, CalibrationSurvivesARestartAndBadSentinelsGiveDefaults)
{
    Build(12, eBankRight);
    mBoard->SetFaderCalibrationPoint(eFaderCalibrationPoint(1), 7, 150);
    const std::vector<tRecord> stored = Records();
    // With the default records still in place, the comparison after the restart would prove
    // nothing.
    ASSERT_NE(stored, std::vector<tRecord>(8, cDefaultRecord));

    Build(12, eBankRight);
    EXPECT_EQ(Records(), stored);

    // A damaged start sentinel: the board starts from the defaults again.
    mBoard.reset();
    // Both are closed so that the block below is the only user of the file while it changes it.
    mStorage.reset();
    {
        // The first word allocated from a freshly opened storage is where the board keeps its
        // start sentinel. The block ends before Build, so the changed file is closed when the
        // board reads it.
        cNonVolatileStorageManager storage(mRoot.filePath("Surface.sram"), 0x1000, false, true);
        *static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))) = 0x1234;
    }
    Build(12, eBankRight);
    EXPECT_EQ(Records(), std::vector<tRecord>(8, cDefaultRecord));
    Build(12, eBankRight);
    EXPECT_EQ(Records(), std::vector<tRecord>(8, cDefaultRecord)) << "the sentinels were written";
}

TEST_F(MotorFaderBoard, ServoSettingsStartAtTheirDefaults)
{
    Build();
    EXPECT_EQ(mBoard->GetD128Numerator(), 220);
    EXPECT_EQ(mBoard->GetKp(), 4);
    EXPECT_EQ(mBoard->GetKi(), 30);
    EXPECT_EQ(mBoard->GetKd(), 2);
    mBoard->Kp(9);
    mBoard->WritePIDSettings();
    EXPECT_EQ(mBoard->GetKp(), 9);
}

TEST_F(MotorFaderBoard, CalibrationManagerDrivesTheBoard)
{
    Build(8, eBankLeft);
    // The manager asks for its boards through a callback. It is local to the test and so goes
    // before TearDown destroys the board that the callback returns.
    cFaderCalibrationManager manager([this] { return std::vector<iFaderCalibrationDriver*>{mBoard.get()}; });
    Pump();
    Post(manager.GetHandle(), cFaderCalibrationManager::P_ENTER);
    Pump();
    EXPECT_TRUE(mBoard->IsInCalibrationMode());
    mBoard->SetMotorFaderCalibrationScaleValue(0, 181);
    const UBYTE point = 1;
    // The payload is one byte with the point number. The exit is queued behind it and both are
    // handled by the same Pump in that order, so 181 is stored in byte 1 before calibration ends.
    Post(manager.GetHandle(), cFaderCalibrationManager::P_CALIBRATE, &point, 1);
    Post(manager.GetHandle(), cFaderCalibrationManager::P_EXIT);
    Pump();
    EXPECT_FALSE(mBoard->IsInCalibrationMode());
    EXPECT_EQ(mBoard->GetCalibrationRecord(0)->mBytes[1], 181);
}

// The surface root with its own parts: the fader boards of the model, the
// calibration manager on them, the rotary board, and the lock on all.
class SurfaceRootPanelDrivers : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
    }
    void TearDown() override
    {
        // The surface goes and the queue is pumped while the router fixture is still up.
        mSurface.reset();
        Pump();
        QSettings().remove(QLatin1String(gSettingsKeyConsoleID));
        cRouterFixture::TearDown();
    }
    // Without an engine view the root works with an empty engine prefix.
    cSurface& BuildWithOwnParts(int unitType)
    {
        QSettings settings;
        settings.setValue(QLatin1String(gSettingsKeyConsoleID), unitType);
        settings.sync();
        // Every model uses the same object names, starting at fader 01. The old surface is removed
        // and the queue emptied first, so that a lookup by name finds an object of the new
        // surface.
        mSurface.reset();
        Pump();
        mSurface.reset(new cSurface(nullptr));
        mSurface->InitialEnquiryComplete();
        Pump();
        return *mSurface;
    }

    cTemporaryDataRoot mRoot;
    std::unique_ptr<cSurface> mSurface;
};

TEST_F(SurfaceRootPanelDrivers, BuildsTheModelsFaderBoardsAndRotariesAndLocksThem)
{
    struct sCase
    {
        int mUnitType;
        // Faders on each board in bank order; a bank without a board has no entry. The sum is the
        // number in the last fader's name: 12 + 8 + 8 gives 28.
        std::vector<int> mFaders;
        const char* mLastFader;
        const char* mLastStripRotary;
    };
    const sCase cases[] = {
        {9, {12, 8, 8}, "Control Surface Motor Fader 28", "Control Surface Channel Rotary 28"},
        {11, {12}, "Control Surface Motor Fader 12", "Control Surface Channel Rotary 12"},
        {13, {12, 12}, "Control Surface Motor Fader 24", "Control Surface Channel Rotary 24"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mUnitType);
        cSurface& surface = BuildWithOwnParts(c.mUnitType);
        std::vector<int> faders;
        // These pointers belong to the surface and are valid only until the next pass builds
        // another one.
        std::vector<tBoard*> boards;
        for (iSurfaceLockablePart* part : surface.GetMotorFaderUSBDrivers())
        {
            auto* board = dynamic_cast<tBoard*>(part);
            ASSERT_NE(board, nullptr);
            boards.push_back(board);
            faders.push_back(board->GetNumberOfFaders());
        }
        EXPECT_EQ(faders, c.mFaders);
        EXPECT_NE(gRegistryRouter->LookupHandle(c.mLastFader), 0xFFFF);
        EXPECT_NE(gRegistryRouter->LookupHandle(c.mLastStripRotary), 0xFFFF);
        auto* rotaries = dynamic_cast<cRotaryUSBDriver*>(surface.GetRotaryDriver());
        ASSERT_NE(rotaries, nullptr);
        EXPECT_NE(rotaries->GetSwitchLEDDriver(), nullptr);

        const UWORD calibration = gRegistryRouter->LookupHandle("Fader Calibration Manager");
        ASSERT_NE(calibration, 0xFFFF);
        // One message to the manager must reach all boards of the model, not just the first.
        Post(calibration, cFaderCalibrationManager::P_ENTER);
        Pump();
        for (tBoard* board : boards)
            EXPECT_TRUE(board->IsInCalibrationMode());

        // The boards are still calibrating at this point, and the lock must reach them and the
        // rotary board all the same.
        surface.SetSurfaceLock(true);
        EXPECT_TRUE(rotaries->GetSurfaceLock());
        for (tBoard* board : boards)
            EXPECT_TRUE(board->GetSurfaceLock());
        surface.SetSurfaceLock(false);
        for (tBoard* board : boards)
            EXPECT_FALSE(board->GetSurfaceLock());
    }
}
}
