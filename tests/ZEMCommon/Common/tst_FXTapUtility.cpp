/*
 * Checks the tap tempo arithmetic and the parameter lookups for delay programs. Tempo and note
 * length become milliseconds, and milliseconds become samples at 48 per millisecond; the way back
 * gives quarter notes per minute, held within limits. The other tests ask which slots of a program
 * hold the delay times and the link, lock and BPM mode switches, and what a program without them
 * answers. Bad notes, tempos and unit numbers must be traced and given a defined result.
 */
#include "ZEMCommon/cFXTapUtility.h"

#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

namespace FXTapUtilityTest
{
using tTap = cFXTapUtility;

// Lets the loops step through the notes by number and lets a test pass numbers that are no note,
// such as 15 and -1.
tTap::eFXTapNote Note(int n)
{
    return static_cast<tTap::eFXTapNote>(n);
}

TEST(FXTapUtility, BPMConversions_UseTheDecimalTripletModifier)
{
    EXPECT_DOUBLE_EQ(500.0, tTap::BPMToMs(120, tTap::NOTE_QUARTER));
    EXPECT_EQ(24000u, tTap::BPMToSamples(120, tTap::NOTE_QUARTER));
    EXPECT_DOUBLE_EQ(83.333333325, tTap::BPMToMs(120, tTap::NOTE_SIXTEENTH_TRIPLET));
    // The modifier 0.6666666666 is a little under two thirds. At 120 BPM it gives 83.333333325 ms,
    // or just under 4000 samples, and truncation makes that 3999.
    EXPECT_EQ(3999u, tTap::BPMToSamples(120, tTap::NOTE_SIXTEENTH_TRIPLET));
    // Two thirds exactly would give 8000.
    EXPECT_EQ(7999u, tTap::BPMToSamples(120, tTap::NOTE_EIGHTH_TRIPLET));
    EXPECT_EQ(36000u, tTap::BPMToSamples(120, tTap::NOTE_DOTTED_QUARTER));
    // 3000 ms, longer than the global maximum of 2700: the conversion itself does not limit its
    // result.
    EXPECT_EQ(144000u, tTap::BPMToSamples(120, tTap::NOTE_DOTTED_WHOLE));

    // The notes are ordered by length, and samples follow the milliseconds.
    for (int n = 0; n < tTap::NUM_NOTES; ++n)
    {
        // Note 0 has none before it, and Note(-1) would be taken as a quarter, which is longer
        // than note 0.
        if (n > 0)
        {
            EXPECT_LT(tTap::BPMToMs(97, Note(n - 1)), tTap::BPMToMs(97, Note(n)));
        }
        EXPECT_EQ(tTap::MsToSamples(tTap::BPMToMs(97, Note(n))), tTap::BPMToSamples(97, Note(n)));
    }
}

// Each note's length factor and modifier, at 120 BPM (a quarter is 500 ms).
TEST(FXTapUtility, EveryNote_HasItsLengthFactorAndModifier)
{
    const double triplet = 0.6666666666;
    // Listed in enum order, which is by resulting length and not by note name: the dotted
    // sixteenth (0.25 * 1.5 = 0.375) comes after the eighth triplet (0.333).
    const std::pair<double, double> notes[] = {{0.25, triplet}, {0.25, 1.0},    {0.5, triplet}, {0.25, 1.5},
                                               {0.5, 1.0},      {1.0, triplet}, {0.5, 1.5},     {1.0, 1.0},
                                               {2.0, triplet},  {1.0, 1.5},     {2.0, 1.0},     {4.0, triplet},
                                               {2.0, 1.5},      {4.0, 1.0},     {4.0, 1.5}};
    ASSERT_EQ(int(std::size(notes)), tTap::NUM_NOTES);
    for (int n = 0; n < tTap::NUM_NOTES; ++n)
    {
        EXPECT_DOUBLE_EQ(500.0 * notes[n].first * notes[n].second, tTap::BPMToMs(120, Note(n))) << n;
        // The cast drops the fraction just as the conversion must; rounding to nearest would
        // differ for the triplets.
        EXPECT_EQ(ULONG(500.0 * notes[n].first * notes[n].second * 48), tTap::BPMToSamples(120, Note(n))) << n;
    }
}

// The time slots of the five tap programs: range and format, left and right.
TEST(FXTapUtility, EveryTapProgram_HasItsTimeRangeAndFormat)
{
    struct sRow
    {
        int mProg;
        UWORD mMin, mMax;
        eIFXDSPParamFormat mFormat;
    };
    // Left and right share one expected row, so both sides are checked for the same range and
    // format.
    const sRow rows[] = {{6, 32848, 43648, eIFXDSPParamFormat(6)},
                         {10, 22038, 36543, eIFXDSPParamFormat(13)},
                         {20, 22038, 38317, eIFXDSPParamFormat(13)},
                         {34, 5, 2700, eIFXDSPParamFormat(3)},
                         {35, 5, 2700, eIFXDSPParamFormat(2)}};
    for (const sRow& row : rows)
        for (bool left : {true, false})
        {
            const auto prog = eIFXDSPProgType(row.mProg);
            EXPECT_EQ(row.mMin, tTap::GetTapDelayParameterMin(prog, left)) << row.mProg << left;
            EXPECT_EQ(row.mMax, tTap::GetTapDelayParameterMax(prog, left)) << row.mProg << left;
            EXPECT_EQ(row.mFormat, tTap::GetTapDelayParameterFormat(prog, left)) << row.mProg << left;
            EXPECT_TRUE(tTap::HasTapDelayParameter(prog));
        }
}

TEST(FXTapUtility, UnhandledNote_IsTracedAndTakenAsAQuarter)
{
    cTraceCapture trace;
    // 15 is the first number past the last note. The answer is the plain quarter at 120 BPM, so a
    // caller gets a usable time and not zero.
    EXPECT_DOUBLE_EQ(500.0, tTap::BPMToMs(120, Note(15)));
    EXPECT_TRUE(trace.Contains("Unhandled Note: 15"));
    EXPECT_EQ(24000u, tTap::BPMToSamples(120, Note(-1)));
    EXPECT_TRUE(trace.Contains("Unhandled Note: -1"));
}

TEST(FXTapUtility, MsToBPMQuaterNote_TruncatesThenLimits)
{
    // 60000 divided by the time, cut to a whole number, then held between 23 and 12000: 1001 ms is
    // 59.94 and gives 59, while 2700 ms is 22.2, cut to 22 and raised to 23. Zero and negative
    // times answer the maximum; plain division would send -3 to the lower limit.
    const std::pair<double, UWORD> cases[] = {{500, 120},  {2700, 23},     {5, 12000}, {4, 12000}, {1001, 59},
                                              {60000, 23}, {0.001, 12000}, {0, 12000}, {-3, 12000}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, tTap::MsToBPMQuaterNote(c.first)) << c.first;
    EXPECT_DOUBLE_EQ(1.0, tTap::SamplesToMs(48));
    EXPECT_EQ(120, tTap::SamplesToBPMQuaterNote(24000));
    EXPECT_EQ(12000, tTap::SamplesToBPMQuaterNote(0));
    EXPECT_EQ(tTap::GetGlobalBPMMax(), tTap::MsToBPMQuaterNote(0));
}

TEST(FXTapUtility, MsToSamples_TruncatesAndKeepsToTheSampleRange)
{
    double unrounded = 0.0;
    // The second argument is optional and receives the product before truncation, so a caller can
    // see what was cut off: 1.09 ms is 52.32 samples and gives 52.
    EXPECT_EQ(129600u, tTap::MsToSamples(2700.0, &unrounded));
    EXPECT_DOUBLE_EQ(129600.0, unrounded);
    EXPECT_EQ(52u, tTap::MsToSamples(1.09, &unrounded));
    EXPECT_NEAR(52.32, unrounded, 1e-9);
    EXPECT_EQ(0u, tTap::MsToSamples(-1.0));
    // The product is far beyond 32 bits, so the result must stop at the largest ULONG value, as a
    // negative time stops at 0.
    EXPECT_EQ(0xFFFFFFFFu, tTap::MsToSamples(1e12));
}

TEST(FXTapUtility, ZeroTempo_IsTracedNotDividedBy)
{
    cTraceCapture trace;
    // A tempo of 0 is treated like 1 BPM, where a quarter lasts 60000 ms.
    EXPECT_DOUBLE_EQ(60000.0, tTap::BPMToMs(0, tTap::NOTE_QUARTER));
    EXPECT_TRUE(trace.Contains("Tempo 0 BPM is not valid"));
}

TEST(FXTapUtility, GetMaximumNoteForBPM_FollowsTheLadder)
{
    // The pairs stand on both sides of each step. At 29 BPM a half triplet lasts about 2759 ms,
    // over the 2700 limit, so the quarter (7) remains; at 30 BPM it lasts about 2667 ms and note 8
    // is allowed. Tempos outside the normal range take the end steps.
    const std::pair<UWORD, int> cases[] = {{0, 7},   {29, 7},   {30, 8},   {33, 8},     {34, 9},    {44, 9},
                                           {45, 10}, {59, 10},  {60, 11},  {66, 11},    {67, 12},   {88, 12},
                                           {89, 13}, {133, 13}, {134, 14}, {12000, 14}, {65535, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, tTap::GetMaximumNoteForBPM(c.first)) << c.first;
}

// Over the whole tempo range the ladder is the longest note within the
// global maximum time.
TEST(FXTapUtility, GetMaximumNoteForBPM_IsTheLongestNoteWithin2700Ms)
{
    // The counter is a UWORD and the upper limit is 12000, so the increment past the limit cannot
    // wrap around.
    for (UWORD bpm = tTap::GetGlobalBPMMin(); bpm <= tTap::GetGlobalBPMMax(); ++bpm)
    {
        const tTap::eFXTapNote note = tTap::GetMaximumNoteForBPM(bpm);
        ASSERT_LE(tTap::BPMToMs(bpm, note), tTap::GetGlobalMsMax()) << bpm;
        // Nothing is longer than the dotted whole; one step further would be an invalid note,
        // measured as a quarter.
        if (note < tTap::NOTE_DOTTED_WHOLE)
        {
            // The next longer note must already be too long, which proves the answer is the
            // longest one and not merely one that fits.
            ASSERT_GT(tTap::BPMToMs(bpm, Note(note + 1)), tTap::GetGlobalMsMax()) << bpm;
        }
    }
}

// A 0 means that the program has no such slot. The other numbers are 4098 plus the slot index: the
// beat delay's lock is slot 10 and so 4108.
struct sParameterCase
{
    int mProg;
    UWORD mLeft;
    UWORD mRight;
    UWORD mLink;
    UWORD mLock;
    UWORD mBPMMode;
};

TEST(FXTapUtility, SlotParameters_OfEachTapProgram)
{
    const sParameterCase cases[] = {
        {6, 4103, 4105, 4104, 0, 0},
        {10, 4103, 4105, 4104, 0, 0},
        {20, 4103, 4105, 4104, 0, 0},
        {34, 4098, 4099, 4102, 4114, 4111},
        {35, 4098, 4099, 4107, 4108, 4111},
        {7, 0, 0, 0, 0, 0},
        {38, 0, 0, 0, 0, 0},
    };
    cTraceCapture trace;
    for (const sParameterCase& c : cases)
    {
        const eIFXDSPProgType prog = static_cast<eIFXDSPProgType>(c.mProg);
        // The unit must be valid but does not show in the expected number. Units 0, 3 and 15 are
        // used, 15 being the last valid one.
        EXPECT_EQ(c.mLeft, tTap::GetTapDelayParameter(prog, 3, true)) << c.mProg;
        EXPECT_EQ(c.mRight, tTap::GetTapDelayParameter(prog, 3, false)) << c.mProg;
        EXPECT_EQ(c.mLink, tTap::GetTapDelayLinkedParameter(prog, 15)) << c.mProg;
        EXPECT_EQ(c.mLock, tTap::GetTapDelayLockedToGlobalParameter(prog, 0)) << c.mProg;
        EXPECT_EQ(c.mBPMMode, tTap::GetTapDelayBPMModeParameter(prog, 0)) << c.mProg;
        EXPECT_EQ(c.mLeft != 0, tTap::HasTapDelayParameter(prog));
        EXPECT_EQ(c.mLeft != 0, tTap::HasTapDelayMeterParameter(prog));
        EXPECT_EQ(c.mLock != 0, tTap::HasGlobalLockParameter(prog));
        // The global millisecond slots go with the lock switch: of the programs listed, 34 and 35
        // have both and the others neither.
        EXPECT_EQ(c.mLock != 0, tTap::HasGlobalMsLeftParameter(prog));
        EXPECT_EQ(c.mLock != 0, tTap::HasGlobalMsRightParameter(prog));
    }
    // Every slot asked for exists: no lookup fell back to index 0.
    EXPECT_FALSE(trace.Contains("not matched")) << trace.Printed();
}

TEST(FXTapUtility, InvalidUnit_IsTracedAndAnswersZero)
{
    cTraceCapture trace;
    EXPECT_EQ(0, tTap::GetTapDelayParameter(IFX_TWO_TAP_DELAY_PROG, 16, true));
    EXPECT_TRUE(trace.Contains("FXUnit 16 is not valid"));
    EXPECT_EQ(0, tTap::GetFXProgramTypeParameter(200));
    EXPECT_TRUE(trace.Contains("FXUnit 200 is not valid"));
    EXPECT_EQ(0, tTap::GetTapDelayLinkedParameter(IFX_STEREO_DELAY_PROG, 16));
    EXPECT_EQ(0, tTap::GetTapDelayLockedToGlobalParameter(IFX_BUCKET_BRIGADE_PROG, 16));
    EXPECT_EQ(0, tTap::GetTapDelayBPMModeParameter(IFX_BUCKET_BRIGADE_PROG, 16));
    // One trace from each of the four lookups given unit 16. The call with unit 200 prints a
    // different text and is not counted.
    EXPECT_EQ(4, trace.CountPrinted("FXUnit 16 is not valid"));
    EXPECT_EQ(4096, tTap::GetFXProgramTypeParameter(15));
}

TEST(FXTapUtility, SwitchWords_AreOnAwayFromTheirMinimum)
{
    EXPECT_FALSE(tTap::IsTapDelayLinked(IFX_TWO_TAP_DELAY_PROG, 32768));
    EXPECT_TRUE(tTap::IsTapDelayLinked(IFX_TWO_TAP_DELAY_PROG, 32784));
    // The word 1 counts as on too, so the test for "on" is not tied to the value 32784.
    EXPECT_TRUE(tTap::IsTapDelayLinked(IFX_BUCKET_BRIGADE_PROG, 1));
    // Without a link slot the answer is off, whatever the word says.
    EXPECT_FALSE(tTap::IsTapDelayLinked(IFX_FLANGER_PROG, 32784));
    EXPECT_FALSE(tTap::IsTapDelayLockedToGlobal(IFX_TWO_TAP_DELAY_PROG, 32784)); // no lock slot
    EXPECT_TRUE(tTap::IsTapDelayLockedToGlobal(IFX_STEREO_BEAT_DELAY_PROG, 32784));
    EXPECT_FALSE(tTap::IsTapDelayLockedToGlobal(IFX_STEREO_BEAT_DELAY_PROG, 32768));
    EXPECT_TRUE(tTap::IsTapDelayInBPMMode(IFX_BUCKET_BRIGADE_PROG, 32784));
    EXPECT_FALSE(tTap::IsTapDelayInBPMMode(IFX_STEREO_DELAY_PROG, 32784));
}

TEST(FXTapUtility, TimeSlotRangesAndFormats)
{
    EXPECT_EQ(IFX_FORMAT_RAW_MS, tTap::GetTapDelayParameterFormat(IFX_STEREO_BEAT_DELAY_PROG, true));
    EXPECT_EQ(IFX_FORMAT_TIME_MS_S, tTap::GetTapDelayParameterFormat(IFX_TWO_TAP_DELAY_SUB_TS_PROG, false));
    // A program without delay time slots answers the raw format, as it answers 0 for the limits.
    EXPECT_EQ(IFX_FORMAT_RAW, tTap::GetTapDelayParameterFormat(IFX_CHORUS_PROG, true));
    EXPECT_EQ(IFX_FORMAT_RAW_4_DIGITS, tTap::GetTapDelayParameterFormat(IFX_BUCKET_BRIGADE_PROG, false));
    EXPECT_EQ(32848, tTap::GetTapDelayParameterMin(IFX_TWO_TAP_DELAY_PROG, true));
    EXPECT_EQ(43648, tTap::GetTapDelayParameterMax(IFX_TWO_TAP_DELAY_PROG, true));
    EXPECT_EQ(38317, tTap::GetTapDelayParameterMax(IFX_STEREO_DELAY_PROG, false));
    EXPECT_EQ(0, tTap::GetTapDelayParameterMax(IFX_ECHO_PROG, false));
    EXPECT_EQ(32768, tTap::GetTapDelayLinkedParameterMin(IFX_STEREO_BEAT_DELAY_PROG));
    EXPECT_EQ(32784, tTap::GetTapDelayLinkedParameterMax(IFX_TWO_TAP_DELAY_PROG));
    EXPECT_EQ(0, tTap::GetTapDelayLinkedParameterMax(IFX_ECHO_PROG));
    EXPECT_EQ(5, tTap::GetGlobalMsParameterMin(IFX_BUCKET_BRIGADE_PROG));
    EXPECT_EQ(2700, tTap::GetGlobalMsParameterMax(IFX_STEREO_BEAT_DELAY_PROG));
    EXPECT_EQ(0, tTap::GetGlobalMsParameterMax(IFX_TWO_TAP_DELAY_PROG));
    EXPECT_EQ(0, tTap::GetGlobalMsLeftParameterIndex(IFX_STEREO_BEAT_DELAY_PROG));
    EXPECT_EQ(1, tTap::GetGlobalMsRightParameterIndex(IFX_STEREO_BEAT_DELAY_PROG));
    EXPECT_EQ(1, tTap::GetGlobalMsRightParameterIndex(IFX_BUCKET_BRIGADE_PROG));
    // 0 is the answer for a program without the slot, yet it is also the beat delay's real left
    // index, so ask HasGlobalMsRightParameter or its left counterpart before using an index.
    EXPECT_EQ(0, tTap::GetGlobalMsRightParameterIndex(IFX_TWO_TAP_DELAY_PROG));
    // The threshold does not depend on having a tap delay: the empty rack gets the same value as
    // the global meter.
    EXPECT_EQ(-1536, tTap::GetTapDelayMeterOnThreshold(IFX_EMPTY_RACK_PROG));
    EXPECT_EQ(-1536, tTap::GetGlobalTapMeterOnThreshold());
}
} // namespace FXTapUtilityTest
