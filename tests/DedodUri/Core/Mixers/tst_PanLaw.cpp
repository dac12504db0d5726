/*
 * Pins the pan and balance gain tables number by number, then the image control law that adds such
 * gains together into the feeds of a channel. The table tests ask cPanLookup for whole positions
 * from 0 (hard left) to 74 (hard right) and beyond. The law tests fill an sImageControlPositions,
 * pass it with a lookup and a main mix mode to SetImageControlGains, and compare the
 * sImageControlGains that comes back. Gains count in 1/256 dB, with -32767 as off. The lookup
 * takes a position as a plain byte, the law as a word with the position in its high byte.
 */
#include "DedodUri/Core/Mixers/cImageControlLaw.h"
#include "DedodUri/Core/Mixers/cPanLookup.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <gtest/gtest.h>

namespace
{
constexpr GAIN cPanLawOff = GAIN_OFF;

// One lookup and its expected gains; mBalance picks GetBalanceGains when true and GetPanGains when
// false.
struct sPinnedPan
{
    bool mBalance;
    UBYTE mPosition;
    GAIN mLeft;
    GAIN mRight;
};

// Puts a whole position in the high byte and leaves the fraction in the low byte at zero: 37
// becomes 0x2500, while 0x2480 would be 36.5.
UWORD PanLawWord(UBYTE position)
{
    return static_cast<UWORD>(position << 8);
}
}

TEST(PanLookup, GivesThePinnedGains)
{
    // The rows sit where the laws change shape. Pan is flat at -1024 (-4 dB) over 36 to 38, and at
    // 35 it already differs by side, -984 against -1066. Balance keeps both sides at 0 from 35 to
    // 39 and first cuts the left at 40, by 85.
    const sPinnedPan rows[] = {
        {false, 0, 0, cPanLawOff}, {false, 74, cPanLawOff, 0}, {false, 36, -1024, -1024}, {false, 37, -1024, -1024},
        {false, 38, -1024, -1024}, {false, 35, -984, -1066},   {false, 1, -5, -8914},     {true, 35, 0, 0},
        {true, 37, 0, 0},          {true, 39, 0, 0},           {true, 40, -85, 0},        {true, 0, 0, cPanLawOff},
        {true, 74, cPanLawOff, 0}, {true, 73, -10080, 0},
    };
    const cPanLookup lookup;
    for (const sPinnedPan& row : rows)
    {
        // No entry of either law is above 0, so a 1 left in place shows that the lookup wrote
        // nothing.
        GAIN left = 1, right = 1;
        const bool ok = row.mBalance ? lookup.GetBalanceGains(left, right, row.mPosition)
                                     : lookup.GetPanGains(left, right, row.mPosition);
        EXPECT_TRUE(ok);
        EXPECT_EQ(left, row.mLeft) << (row.mBalance ? "balance " : "pan ") << int(row.mPosition);
        EXPECT_EQ(right, row.mRight) << (row.mBalance ? "balance " : "pan ") << int(row.mPosition);
    }
}

TEST(PanLookup, EveryPositionOfBothLawsGivesItsEntry_TheFarSideTheMirrorEntry)
{
    // Both laws in full, by position 0 to 74, in 1/256 dB.
    const GAIN pan[75] = {
        0,     -5,    -12,   -23,   -35,   -51,   -68,   -86,   -107,  -129,  -152,  -176,  -201,  -227,  -255,
        -283,  -312,  -342,  -372,  -403,  -435,  -468,  -501,  -535,  -570,  -605,  -640,  -676,  -713,  -750,
        -788,  -826,  -865,  -904,  -944,  -984,  -1024, -1024, -1024, -1066, -1107, -1149, -1191, -1234, -1277,
        -1321, -1366, -1410, -1456, -1502, -1549, -1597, -1646, -1696, -1749, -1803, -1861, -1923, -1990, -2064,
        -2147, -2243, -2355, -2488, -2649, -2848, -3098, -3413, -3819, -4345, -5037, -5958, -7202, -8914, -32767,
    };
    // Zero up to 39, so for positions 35 to 39 both p and 74 - p fall in the flat part and neither
    // side is cut.
    const GAIN balance[75] = {
        0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
        0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
        0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     -85,   -170,  -255,  -340,   -425,
        -512,  -640,  -768,  -896,  -1152, -1260, -1368, -1476, -1584, -1920, -2080, -2240, -2400, -2560,  -2880,
        -3200, -3520, -3840, -4160, -4480, -4800, -5120, -5760, -6400, -7040, -7680, -8480, -9280, -10080, -32767,
    };
    const cPanLookup lookup;
    for (int p = 0; p <= 74; ++p)
    {
        const UBYTE position = static_cast<UBYTE>(p);
        GAIN left = 1, right = 1;
        ASSERT_TRUE(lookup.GetPanGains(left, right, position));
        EXPECT_EQ(left, pan[p]) << "pan " << p;
        // The right side reads the same table from the other end: at position 1 the left is pan[1]
        // = -5 and the right pan[73] = -8914.
        EXPECT_EQ(right, pan[74 - p]) << "pan " << p;
        left = right = 1;
        ASSERT_TRUE(lookup.GetBalanceGains(left, right, position));
        EXPECT_EQ(left, balance[p]) << "balance " << p;
        EXPECT_EQ(right, balance[74 - p]) << "balance " << p;
    }
}

TEST(PanLookup, BothLawsAreMirrorImagesAndMonotoneOverEveryPosition)
{
    const cPanLookup lookup;
    for (bool balance : {false, true})
    {
        // These are the hard left gains, so position 0 passes both comparisons by equality. The
        // comparisons must allow equality further on too, because both laws have flat stretches.
        GAIN previousLeft = 0, previousRight = cPanLawOff;
        for (int p = 0; p <= cPanLookup::cMaxPosition; ++p)
        {
            // These start without values and the results of the calls are not checked, so p and 74
            // - p must both stay inside the table: a refused lookup leaves its outputs as they
            // were.
            GAIN left, right, mirroredLeft, mirroredRight;
            const UBYTE position = static_cast<UBYTE>(p), mirrored = static_cast<UBYTE>(74 - p);
            if (balance)
            {
                lookup.GetBalanceGains(left, right, position);
                lookup.GetBalanceGains(mirroredLeft, mirroredRight, mirrored);
            }
            else
            {
                lookup.GetPanGains(left, right, position);
                lookup.GetPanGains(mirroredLeft, mirroredRight, mirrored);
            }
            EXPECT_EQ(left, mirroredRight) << p;
            EXPECT_EQ(right, mirroredLeft) << p;
            EXPECT_LE(left, previousLeft) << p;
            EXPECT_GE(right, previousRight) << p;
            EXPECT_LE(left, 0) << p;
            previousLeft = left;
            previousRight = right;
        }
    }
}

TEST(PanLookup, PositionBeyondTheTableChangesNothingAndIsTraced)
{
    const cPanLookup lookup;
    // 75 is the first position past the table and 255 the largest a byte can hold.
    for (UBYTE position : {UBYTE(75), UBYTE(255)})
    {
        cTraceCapture capture;
        GAIN left = 111, right = 222;
        EXPECT_FALSE(lookup.GetPanGains(left, right, position));
        EXPECT_FALSE(lookup.GetBalanceGains(left, right, position));
        EXPECT_EQ(left, 111);
        EXPECT_EQ(right, 222);
        // Two traces are expected because each of the two refused lookups prints its own, with the
        // position as a decimal number.
        EXPECT_EQ(capture.CountPrinted("Value Out of Range = " + std::to_string(position)), 2);
    }
}

namespace
{
// Inputs and expected gains of one call. The rows are filled by position, so a field added or
// moved here shifts the meaning of the numbers in each row.
struct sImageControlCase
{
    const char* mName;
    UBYTE mMode;
    eLCRMode mLCRMode;
    UWORD mImageControl1;
    UWORD mImageControl2;
    UWORD mDivergence;
    GAIN mNonLFELevel;
    GAIN mMainLeft, mMainRight, mCentre, mSurroundLeft, mSurroundRight, mPAFLLeft, mPAFLRight;
};
}

TEST(ImageControlLaw, MonoInputGainsFollowTheMainMixMode)
{
    constexpr GAIN off = cPanLawOff;
    // Gains in series add up. In "5.1 LR half rear" the left pan gives 0, the split at rear
    // position 37 gives -1024 and the level adds 256, so front and surround left are both -768,
    // while the right stays off in spite of the positive level. In "5.1 low level" the surround
    // left is -152 - 35 - 30000 = -30187, but the main left would be -152 - 5037 - 30000 = -35189,
    // which is below -32767 and so becomes off. The two LCR+ rows in 5.1 differ only in
    // divergence: 0x4AFF feeds the sides, 0 the centre.
    const sImageControlCase rows[] = {
        {"LR centre", eMainMixLR, eLCRModeLCR, PanLawWord(37), 0, 0x4AFF, 0, -1024, -1024, off, off, off, -1024, -1024},
        {"LR hard left", eMainMixLRM, eLCRModeLR, PanLawWord(0), 0, 0x4AFF, 0, 0, off, off, off, off, 0, off},
        {"LCR centre", eMainMixLCR, eLCRModeLCR, PanLawWord(37), 0, 0x4AFF, 0, off, off, 0, off, off, -1024, -1024},
        {"LCR left", eMainMixLCR, eLCRModeLCR, PanLawWord(0), 0, 0x4AFF, 0, 0, off, off, off, off, 0, off},
        {"LCR right", eMainMixLCR, eLCRModeLCRPlus, PanLawWord(74), 0, 0x4AFF, 0, off, 0, off, off, off, off, 0},
        // The segment pan reads the fraction: 36.5 is 73 steps into the left half.
        {"LCR fraction", eMainMixLCR, eLCRModeLCR, 0x2480, 0, 0x4AFF, 0, -8914, off, -5, off, off, -1024, -1024},
        {"LCR as LR", eMainMixLCR, eLCRModeLR, PanLawWord(37), 0, 0x4AFF, 0, -1024, -1024, off, off, off, -1024, -1024},
        {"5.1 LR front", eMainMix51Surround, eLCRModeLR, PanLawWord(37), 0, 0x4AFF, 0, -1024, -1024, off, off, off,
         -1024, -1024},
        {"5.1 LR rear", eMainMix51Surround, eLCRModeLR, PanLawWord(37), PanLawWord(74), 0x4AFF, 0, off, off, off, -1024,
         -1024, -1024, -1024},
        {"5.1 LR half rear", eMainMix51Surround, eLCRModeLR, PanLawWord(0), PanLawWord(37), 0x4AFF, 256, -768, off, off,
         -768, off, 0, off},
        {"5.1 LCR centre", eMainMix51Surround, eLCRModeLCR, PanLawWord(37), 0, 0x4AFF, 0, off, off, 0, off, off, -1024,
         -1024},
        {"5.1 LCR+ sides", eMainMix51Surround, eLCRModeLCRPlus, PanLawWord(37), 0, 0x4AFF, 0, -1024, -1024, off, off,
         off, -1024, -1024},
        {"5.1 LCR+ centre", eMainMix51Surround, eLCRModeLCRPlus, PanLawWord(37), 0, 0, 0, off, off, 0, off, off, -1024,
         -1024},
        // A very low non-LFE level takes a quiet feed to off, never round to a loud one.
        {"5.1 low level", eMainMix51Surround, eLCRModeLR, PanLawWord(10), PanLawWord(70), 0x4AFF, -30000, off, off, off,
         -30187, -32684, -152, -2649},
    };
    const cPanLookup lookup;
    for (const sImageControlCase& row : rows)
    {
        sImageControlPositions positions;
        positions.mLCRMode = row.mLCRMode;
        positions.mImageControl1 = row.mImageControl1;
        positions.mImageControl2 = row.mImageControl2;
        positions.mDivergence = row.mDivergence;
        positions.mNonLFELevel = row.mNonLFELevel;
        // Made anew for each row, so a gain left by one mode cannot pass for the result of the
        // next.
        sImageControlGains gains;
        ImageControlLaw::SetImageControlGains(lookup, row.mMode, positions, gains);
        EXPECT_EQ(gains.mMainLeft, row.mMainLeft) << row.mName;
        EXPECT_EQ(gains.mMainRight, row.mMainRight) << row.mName;
        EXPECT_EQ(gains.mCentre, row.mCentre) << row.mName;
        EXPECT_EQ(gains.mSurroundLeft, row.mSurroundLeft) << row.mName;
        EXPECT_EQ(gains.mSurroundRight, row.mSurroundRight) << row.mName;
        // The PAFL gains follow the left/right pan alone: the rear position and the non-LFE level
        // do not enter, so "5.1 low level" still expects -152 and -2649.
        EXPECT_EQ(gains.mPAFLLeft, row.mPAFLLeft) << row.mName;
        EXPECT_EQ(gains.mPAFLRight, row.mPAFLRight) << row.mName;
        // The group gains have no columns of their own; they are expected to equal the PAFL gains
        // in every row.
        EXPECT_EQ(gains.mGroupLeft, row.mPAFLLeft) << row.mName;
        EXPECT_EQ(gains.mGroupRight, row.mPAFLRight) << row.mName;
    }
}

TEST(ImageControlLaw, StereoPairMembersBalanceOnTheirOwnOutsideSurround)
{
    const cPanLookup lookup;
    sImageControlPositions left, right;
    // Only the right member is moved. Balance at 50 cuts the left side to -1260 and leaves the
    // right side at 0; the left member keeps its default position, which gives 0 on both sides.
    right.mImageControl1 = PanLawWord(50);
    for (UBYTE mode : {UBYTE(eMainMixLR), UBYTE(eMainMixLCR)})
    {
        sImageControlGains leftGains, rightGains;
        leftGains.mCentre = rightGains.mCentre = 123;
        ImageControlLaw::SetImageControlGains(lookup, mode, left, leftGains, &right, &rightGains);
        EXPECT_EQ(leftGains.mMainLeft, 0) << int(mode);
        EXPECT_EQ(leftGains.mMainRight, 0) << int(mode);
        EXPECT_EQ(rightGains.mMainLeft, -1260) << int(mode);
        EXPECT_EQ(rightGains.mMainRight, 0) << int(mode);
        EXPECT_EQ(rightGains.mPAFLLeft, -1260) << int(mode);
        EXPECT_EQ(rightGains.mGroupLeft, -1260) << int(mode);
        // The centre of a stereo pair is never touched by the balance.
        EXPECT_EQ(leftGains.mCentre, 123) << int(mode);
        EXPECT_EQ(rightGains.mCentre, 123) << int(mode);
    }

    // In 5.1 the right member takes the left member's gains, balance law throughout.
    left.mLCRMode = eLCRModeLR;
    left.mImageControl1 = PanLawWord(50);
    left.mImageControl2 = PanLawWord(37);
    sImageControlGains leftGains, rightGains;
    ImageControlLaw::SetImageControlGains(lookup, eMainMix51Surround, left, leftGains, &right, &rightGains);
    // The left/right balance at 50 gives -1260 and the front/rear split at 37 takes another 1024
    // from front and surround alike. The right side has only the split, and the PAFL gain only the
    // balance.
    EXPECT_EQ(leftGains.mMainLeft, -1260 - 1024);
    EXPECT_EQ(leftGains.mMainRight, -1024);
    EXPECT_EQ(leftGains.mSurroundLeft, -1260 - 1024);
    EXPECT_EQ(leftGains.mPAFLLeft, -1260);
    EXPECT_EQ(rightGains, leftGains);
}

TEST(ImageControlLaw, NoMainsUnknownModesAndBadPositionsLeaveEveryGain)
{
    const cPanLookup lookup;
    sImageControlGains untouched;
    // Four different values in four fields, so that a write to one of them or a swap between them
    // breaks the comparison below.
    untouched.mMainLeft = 1;
    untouched.mCentre = 2;
    untouched.mSurroundRight = 3;
    untouched.mGroupLeft = 4;

    sImageControlPositions badPan;
    badPan.mImageControl1 = PanLawWord(80);
    // Only the rear position is out of range here, the left/right one keeps its default. The gains
    // must still come back whole, so the law may not write the front feeds before it knows that
    // the rear lookup succeeds.
    sImageControlPositions badRear;
    badRear.mLCRMode = eLCRModeLR;
    badRear.mImageControl2 = PanLawWord(75);
    struct sRow
    {
        UBYTE mMode;
        const sImageControlPositions* mPositions;
        const char* mTrace;
    };
    const sImageControlPositions sound;
    // A null trace means that the row checks the gains only. The LCR row gives the text without a
    // number, so it does not pin which value is reported.
    const sRow rows[] = {
        {eMainMixNone, &sound, nullptr},
        {6, &sound, "Unknown Main Mix Mode"},
        {eMainMixLR, &badPan, "Value Out of Range = 80"},
        {eMainMixLCR, &badPan, "Value Out of Range"},
        {eMainMix51Surround, &badRear, "Value Out of Range = 75"},
    };
    for (const sRow& row : rows)
    {
        cTraceCapture capture;
        sImageControlGains gains = untouched;
        ImageControlLaw::SetImageControlGains(lookup, row.mMode, *row.mPositions, gains);
        EXPECT_EQ(gains, untouched) << int(row.mMode);
        if (row.mTrace)
        {
            EXPECT_TRUE(capture.Contains(row.mTrace)) << int(row.mMode);
        }
    }
}
