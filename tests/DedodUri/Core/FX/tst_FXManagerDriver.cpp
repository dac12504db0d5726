/*
 * Checks cFXManagerDriver by the DSP words it produces. A test calls Build with a unit number,
 * works the driver and compares what Writes() returns with literal addresses and values. Writes()
 * also empties the log, so a call whose result is dropped removes the construction's words before
 * the step under test. An entry carries a memory letter, where 'r' marks a read, and SetReadBack
 * chooses what such a read returns. The expected addresses depend on whether the unit number is
 * even or odd.
 */
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "TestSupport/cTraceCapture.h"
#include "cFXDriverFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <vector>

class FXManagerDriverTest : public cFXDriverFixture
{
protected:
    // The first two words of a construction: the bypass gains.
    static std::vector<sFXDSPWord> Head(const std::vector<sFXDSPWord>& words, size_t n)
    {
        // Cutting n to the log's length makes a log that is too short compare unequal instead of
        // being read past its end.
        return std::vector<sFXDSPWord>(words.begin(), words.begin() + std::min(n, words.size()));
    }
    // GetCoeffSd23 of a gain in 1/256 dB below 0 dB on its 0.1 dB steps.
    static double Sd23(int gain) { return 8388607.0 * std::pow(10.0, -int(-gain * 10 / 256) * 0.1 / 20.0); }
};

// One parity's column of the map.
struct sFXParityMap
{
    // The two constants below fill these fields by position and nearly all have the same type, so
    // a reordered field would compile and shift the values unnoticed.
    ULONG mYParam, mRamp, mXParam, mRamp2, mMute, mDry, mWet, mInit, mYTable;
    ULONG mMemAreas[7];
    ULONG mSDRAMStartWord, mCodeStart;
};
// The ramp blocks of the two parities lie end to end, 0x90 (144) words apart: 0x800 even, 0x890
// odd, 0x920 even, 0x9B0 odd.
constexpr sFXParityMap cFXEvenUnitMap = {
    0x200, 0x800, 0x240, 0x920, 1540, 1550, 1551, 2, 0x500, {0x2000, 0x4000, 0x4000, 0x0C80, 0x0D80, 0x1000, 0x1000},
    87,    2048};
constexpr sFXParityMap cFXOddUnitMap = {
    0x290, 0x890, 0x270, 0x9B0, 1541, 1552, 1553, 3, 0x580, {0x2000, 0x6000, 0x8000, 0x0D00, 0x0DC0, 0x1800, 0x8000},
    88,    3072};

struct sFXUnitMapCase
{
    UBYTE mUnit;
    const sFXParityMap& mMap;
    // In the rows below the start follows 0x40000 * (unit % 4 + 1), so unit 13 gives 2 * 0x40000 =
    // 0x80000; the end lies 0x20000 above it.
    ULONG mSDRAMStart, mSDRAMEnd;
};

TEST_F(FXManagerDriverTest, Map_EvenAndOddUnits_LandOnTheirWords)
{
    // Unit 4 shares unit 0's external region, on another core.
    const sFXUnitMapCase cases[] = {{0, cFXEvenUnitMap, 0x40000, 0x60000},
                                    {3, cFXOddUnitMap, 0x100000, 0x120000},
                                    {4, cFXEvenUnitMap, 0x40000, 0x60000},
                                    {13, cFXOddUnitMap, 0x80000, 0xA0000}};
    for (const sFXUnitMapCase& c : cases)
    {
        SCOPED_TRACE(int(c.mUnit));
        const sFXParityMap& m = c.mMap;
        cFXManagerDriver& driver = Build(c.mUnit);
        EXPECT_EQ(driver.GetFXNum(), c.mUnit);
        EXPECT_EQ(driver.GetYParamBlock(), m.mYParam);
        EXPECT_EQ(driver.GetRampBlock(), m.mRamp);
        EXPECT_EQ(driver.GetXParamBlock(), m.mXParam);
        EXPECT_EQ(driver.GetRampBlock2(), m.mRamp2);
        EXPECT_EQ(driver.GetYTableBlock(), m.mYTable);
        // Areas are numbered from 1 and the array from 0. Number 8, one past the last, must read
        // as 0.
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(driver.GetMemArea(n), m.mMemAreas[n - 1]) << n;
        EXPECT_EQ(driver.GetMemArea(8), 0u);
        EXPECT_EQ(driver.GetSDRAMStart(), c.mSDRAMStart);
        EXPECT_EQ(driver.GetSDRAMEnd(), c.mSDRAMEnd);
        EXPECT_EQ(driver.GetProgramInitWord(), m.mInit);

        // The words themselves, through the operations that write them.
        const std::vector<sFXDSPWord> built = Writes();
        const std::vector<sFXDSPWord> bypass = {{'Y', m.mDry, 0}, {'Y', m.mWet, 0x7FFFFF}};
        EXPECT_EQ(Head(built, 2), bypass);
        driver.MuteDSPFXReturn();
        driver.UnMuteDSPFXReturn();
        const ULONG code[3] = {0, 0, 0};
        driver.LoadDSPCode(code, driver.GetCodeStart(), 3);
        SetReadBack(3);
        driver.BeginDSPFXCodeUpdate(c.mUnit);
        // The order counts too: the status is read, written back without the unit's own bit, and
        // only then does the external start address follow.
        const std::vector<sFXDSPWord> expected = {
            {'Y', m.mMute, 0},
            {'Y', m.mMute, 0x7FFFFF},
            {'P', m.mCodeStart, 0},
            {'P', m.mCodeStart + 1, 0},
            {'P', m.mCodeStart + 2, 0},
            {'r', 512, 0},
            {'X', 512, (c.mUnit & 1) ? 1u : 2u},
            {'X', m.mSDRAMStartWord, c.mSDRAMStart},
        };
        EXPECT_EQ(Writes(), expected);
    }
}

TEST_F(FXManagerDriverTest, Construction_BypassesWetDryAndCreatesTheNamedNetObject)
{
    cFXManagerDriver& driver = Build(3);
    ASSERT_NE(driver.GetNetObject(), nullptr);
    EXPECT_EQ(driver.GetAudioObject(), driver.GetNetObject());
    // Names count from one with two digits, so unit 3 is 04.
    EXPECT_STREQ(driver.GetNetObject()->GetName(), "FX Manager 04");
    EXPECT_TRUE(driver.IsWetDryBypassed());
    EXPECT_EQ(driver.mSubTsMode, 0xFF);

    // Bypass gains first, then each return-EQ band once through the staging block.
    const std::vector<sFXDSPWord> words = Writes();
    // Two bypass words and twelve bands of six make 74. The assertion ends the test on a short
    // log, since the loop indexes up to word 73.
    ASSERT_EQ(words.size(), 2u + 12u * 6u);
    for (int band = 0; band < 12; ++band)
    {
        // The last word of a group of six puts the band's target address into X:0xB00. Targets are
        // five words apart, so band 11 gets 0x9B0 + 55 = 0x9E7.
        const sFXDSPWord& handOver = words[2 + 6 * band + 5];
        EXPECT_EQ(handOver, (sFXDSPWord{'X', 0xB00, 0x9B0 + 5u * ULONG(band)})) << band;
    }

    Build(15);
    EXPECT_STREQ(mDriver->GetNetObject()->GetName(), "FX Manager 16");
}

TEST_F(FXManagerDriverTest, WetDry_BypassedWritesNothing_UnbypassedWritesTheStoredGains)
{
    cFXManagerDriver& driver = Build(0);
    Writes();
    // The call must not replace the stored gains either: unbypassing below brings -4 dB on both
    // words, not the 0 dB given here.
    driver.WetDry(0, 0);
    EXPECT_TRUE(Writes().empty());

    // The audio core reaches the driver through its FX role: inserted means unbypassed.
    iAudioCoreFXManager& role = driver;
    role.BypassWetDry(false);
    EXPECT_FALSE(driver.IsWetDryBypassed());
    std::vector<sFXDSPWord> words = Writes();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].mAddress, 1550u);
    EXPECT_EQ(words[1].mAddress, 1551u);
    // Sd23(-1024) takes 1024 * 10 / 256 = 40 steps of 0.1 dB, which is about 0.631 of full scale.
    EXPECT_NEAR(double(words[0].mWord), Sd23(-1024), 1.0); // -4 dB
    EXPECT_NEAR(double(words[1].mWord), Sd23(-1024), 1.0);

    // The off value gives an exact zero, while +1 dB (256) is held at 0x7FFFFF, the largest
    // positive 24-bit word.
    driver.WetDry(cFXManagerDriver::cGainOff, 256);
    const std::vector<sFXDSPWord> dryOffWetUp = {{'Y', 1550, 0}, {'Y', 1551, 0x7FFFFF}};
    EXPECT_EQ(Writes(), dryOffWetUp);
    driver.WetDry(0, -2560);
    words = Writes();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], (sFXDSPWord{'Y', 1550, 0x7FFFFF}));
    EXPECT_NEAR(double(words[1].mWord), Sd23(-2560), 1.0);

    // Returning to bypass writes the fully wet pair at once, although the wet gain was last set to
    // -10 dB.
    role.BypassWetDry(true);
    const std::vector<sFXDSPWord> fullyWet = {{'Y', 1550, 0}, {'Y', 1551, 0x7FFFFF}};
    EXPECT_EQ(Writes(), fullyWet);
    driver.WetDry(0, 0);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(FXManagerDriverTest, WetDryLaw_GivesDryAtPositionAndWetMirrored_RefusesBeyond44)
{
    // The wet gain at position p is the dry gain at 44 - p: position 1 gives -25 and -7680,
    // position 43 the same two swapped, and 22, the middle, -4 dB on both.
    struct
    {
        UWORD mPosition;
        SWORD mDry, mWet;
    } const cases[] = {{0, 0, -32767}, {1, -25, -7680}, {22, -1024, -1024}, {43, -7680, -25}, {44, -32767, 0}};
    for (const auto& c : cases)
    {
        // No row expects 1, so an output that is left unwritten shows up.
        SWORD dry = 1;
        SWORD wet = 1;
        EXPECT_TRUE(cFXManagerDriver::GetWetDryLawGains(c.mPosition, dry, wet)) << c.mPosition;
        EXPECT_EQ(dry, c.mDry) << c.mPosition;
        EXPECT_EQ(wet, c.mWet) << c.mPosition;
    }
    // 45 is the first position past the end. A refusal must leave both outputs as the caller set
    // them.
    for (UWORD position : {UWORD(45), UWORD(0xFFFF)})
    {
        cTraceCapture capture;
        SWORD dry = 7;
        SWORD wet = 9;
        EXPECT_FALSE(cFXManagerDriver::GetWetDryLawGains(position, dry, wet));
        EXPECT_EQ(dry, 7);
        EXPECT_EQ(wet, 9);
        EXPECT_TRUE(capture.Contains("Wet/dry position")) << position;
    }
}

TEST_F(FXManagerDriverTest, OffsetRamp_StepsThroughAChangeAndRefusesWhileLoading)
{
    cFXManagerDriver& driver = Build(2);
    cStandInFXManagerNetObject& object = NetObject();

    // Idle: the first step starts the ramp and takes the unit into parameter loading.
    EXPECT_EQ(driver.NewOffsetRampState(), RAMP_FIRST_STEP);
    EXPECT_EQ(object.mState, PROGRAM_PARAMETER_LOADING);
    std::vector<int> steps;
    // The state moves on by one per call and then stays at 5; it does not start over until the
    // unit has been idle.
    for (int i = 0; i < 5; ++i)
        steps.push_back(driver.NewOffsetRampState());
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 4, 5, 5}));

    object.ConditionalIdle();
    EXPECT_EQ(driver.NewOffsetRampState(), RAMP_FIRST_STEP);
    EXPECT_EQ(driver.NewOffsetRampState(), RAMP_FIRST_WAIT);

    // A call refused during a program load must leave the ramp state where it was.
    object.mState = PROGRAM_LOADING;
    EXPECT_EQ(driver.NewOffsetRampState(), RAMP_NONE);
    EXPECT_EQ(driver.GetRampState(), RAMP_FIRST_WAIT);

    cTraceCapture capture;
    object.mState = static_cast<eIFXProgramState>(7);
    EXPECT_EQ(driver.NewOffsetRampState(), RAMP_NONE);
    EXPECT_TRUE(capture.Contains("Unknown State"));
    // The construction alone accounts for these 74 words, so stepping the ramp state sends nothing
    // to the DSP.
    EXPECT_EQ(Writes().size(), 2u + 72u); // only the construction wrote
}

TEST_F(FXManagerDriverTest, CodeUpdate_ClearsAndSetsTheUnitsBitOfTheSharedStatus)
{
    // Bit 0 is the even unit's and bit 1 the odd one's. Unit 3 turns 3 into 3 & ~2 = 1; unit 6
    // turns 1 into 0, as its partner is already stopped.
    struct
    {
        UBYTE mUnit;
        ULONG mRunning, mStopped, mStart, mStartWord;
    } const cases[] = {{0, 3, 2, 0x40000, 87}, {3, 3, 1, 0x100000, 88}, {6, 1, 0, 0xC0000, 87}, {9, 2, 0, 0x80000, 88}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mUnit));
        cFXManagerDriver& driver = Build(c.mUnit);
        Writes();
        SetReadBack(c.mRunning);
        driver.BeginDSPFXCodeUpdate(c.mUnit);
        // The read has to come first: both units share the word, and writing a constant would
        // change the partner's bit.
        const std::vector<sFXDSPWord> begun = {{'r', 512, 0}, {'X', 512, c.mStopped}, {'X', c.mStartWord, c.mStart}};
        EXPECT_EQ(Writes(), begun);

        // The partner may have changed its bit meanwhile: only ours is set again.
        SetReadBack(c.mStopped);
        driver.EndDSPFXCodeUpdate(c.mUnit);
        const std::vector<sFXDSPWord> ended = {{'r', 512, 0}, {'X', 512, c.mStopped | ((c.mUnit & 1) ? 2u : 1u)}};
        EXPECT_EQ(Writes(), ended);
    }

    cFXManagerDriver& driver = Build(0);
    Writes();
    // The getter returns the whole word unmasked. The setter replaces it without reading, so the
    // single 'r' in the log is the getter's.
    SetReadBack(0x123);
    EXPECT_EQ(driver.GetDSPFXCodeUpdateStatus(), 0x123u);
    driver.SetDSPFXCodeUpdateStatus(1);
    const std::vector<sFXDSPWord> set = {{'r', 512, 0}, {'X', 512, 1}};
    EXPECT_EQ(Writes(), set);
}

TEST_F(FXManagerDriverTest, CleanRampedMemory_ClearsBothBlocksInBothMemories)
{
    cFXManagerDriver& driver = Build(3);
    Writes();
    driver.CleanRampedMemory();
    const std::vector<sFXDSPWord> words = Writes();
    // Stopping at 144 matters: 0x890 + 144 is 0x920, where the even unit's second block begins.
    ASSERT_EQ(words.size(), 4u * 144u);
    for (ULONG i = 0; i < 144; ++i)
    {
        const std::vector<sFXDSPWord> group(words.begin() + 4 * i, words.begin() + 4 * i + 4);
        const std::vector<sFXDSPWord> expected = {
            {'Y', 0x890 + i, 0}, {'X', 0x890 + i, 0}, {'Y', 0x9B0 + i, 0}, {'X', 0x9B0 + i, 0}};
        ASSERT_EQ(group, expected) << i;
    }
}

TEST_F(FXManagerDriverTest, SendSources_AndStateHelpers)
{
    cFXManagerDriver& driver = Build(3);
    Writes();
    // Sources reach the DSP with 352 added, 1 as 353 and 2 as 354; unassigning puts 26 into both
    // words.
    driver.SetSendAssignment(1, 2);
    driver.SetSendUnassigned();
    const std::vector<sFXDSPWord> sends = {{'X', 519, 353}, {'X', 520, 354}, {'X', 519, 26}, {'X', 520, 26}};
    EXPECT_EQ(Writes(), sends);

    driver.mSubTsMode = 2;
    driver.mSubTsSwitchPending = true;
    driver.InvalidateSubTsMode();
    EXPECT_EQ(driver.mSubTsMode, 0xFF);
    EXPECT_FALSE(driver.mSubTsSwitchPending);

    driver.SetRecallFilter(true);
    EXPECT_TRUE(NetObject().mRecallFiltered);
    driver.SetRecallFilter(false);
    EXPECT_FALSE(NetObject().mRecallFiltered);
}

TEST_F(FXManagerDriverTest, WithoutCore_NothingIsWrittenAndTheStatusReadsZero)
{
    cFXManagerDriver& driver = Build(1, false);
    const ULONG code[2] = {5, 6};
    // Bypass is lifted first, because a bypassed WetDry() would write nothing even with a core.
    driver.BypassWetDry(false);
    driver.WetDry(0, 0);
    driver.MuteDSPFXReturn();
    driver.UnMuteDSPFXReturn();
    driver.LoadDSPCode(code, driver.GetCodeStart(), 2);
    driver.BeginDSPFXCodeUpdate(1);
    driver.EndDSPFXCodeUpdate(1);
    driver.SetDSPFXCodeUpdateStatus(3);
    driver.SetSendAssignment(0, 1);
    driver.CleanRampedMemory();
    driver.GetNetObject()->SetPEQGain(0, 0x8600);
    EXPECT_EQ(driver.GetDSPFXCodeUpdateStatus(), 0u);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(mDSPDriver->GetNumberOfWaitingCommands(cCoreIndex), 0);
}

namespace FXManagerDriverTestFactories
{
// A factory that fails, to show what the driver does when it gets no net object.
cFXManagerNetObjectBase* NoObject(const sFXManagerNetObjectArgs&)
{
    return nullptr;
}
}

TEST_F(FXManagerDriverTest, FailedNetObject_IsTracedAndTheDriverStillWorks)
{
    // Opened before the construction, because the message is traced during it.
    cTraceCapture capture;
    mDriver.reset(
        new cFXManagerDriver(mCore.get(), 5, nullptr, *mStorage, nullptr, &FXManagerDriverTestFactories::NoObject));
    EXPECT_TRUE(capture.Contains("FX Manager 06 not created"));
    EXPECT_EQ(mDriver->GetAudioObject(), nullptr);
    EXPECT_EQ(mDriver->NewOffsetRampState(), RAMP_NONE);
    // Clears the construction's words, so that the empty log below speaks for the two calls that
    // depend on the net object.
    Writes();
    mDriver->BypassWetDry(false); // no stored gains to restore
    mDriver->SetRecallFilter(true);
    EXPECT_TRUE(Writes().empty());
    // Muting does not need the net object. Unit 5 is odd, hence word 1541.
    mDriver->MuteDSPFXReturn();
    EXPECT_EQ(Writes(), (std::vector<sFXDSPWord>{{'Y', 1541, 0}}));
}
