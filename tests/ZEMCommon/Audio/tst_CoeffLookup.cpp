#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{
// The ideal word of a gain, saturated at the largest word.
double CoeffLookupIdeal(int gain, double unity)
{
    const double value = std::pow(10.0, gain / 5120.0) * unity;
    return value > 2147483647.0 ? 2147483647.0 : value;
}

// One table step is 0.1 dB (25.6 in 1/256 dB, each entry truncated): the word
// of a gain lies between the ideal word of that gain and that of one step up.
void CoeffLookupExpectWithinOneStep(SLONG word, int gain, double unity, int top)
{
    const int stepUp = gain + 27 > top ? top : gain + 27;
    EXPECT_GE(word, std::floor(CoeffLookupIdeal(gain, unity)) - 1) << gain;
    EXPECT_LE(word, CoeffLookupIdeal(stepUp, unity) + 1) << gain;
}
}

TEST(CoeffLookup, GlobalTablesHaveTheirCounts)
{
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    EXPECT_EQ(lookup.GetCountA(), 1530);
    EXPECT_EQ(lookup.GetCountB(), 1530);
    EXPECT_EQ(lookup.GetCountC(), 1280);
    EXPECT_EQ(lookup.GetEntryB(0), 0x7FFFFFFF);
    EXPECT_EQ(lookup.GetEntryC(0), 0x7FFFFF);
}

TEST(CoeffLookup, CountsDivideEachTermBy256OnItsOwn)
{
    struct sCase
    {
        UWORD mSteps;
        SWORD mMinimum, mMaximumA, mMaximumB;
        UWORD mCountA, mCountB, mCountC;
    };
    const sCase cases[] = {
        {10, -32768, 6400, 6400, 1530, 1530, 1280},
        {10, -32700, 6500, 6300, 1520, 1510, 1270}, // (6500 + 32700) / 256 together would give 1531
        {4, -25600, 2560, 0, 440, 400, 400},
    };
    for (const sCase& c : cases) {
        const cCoeffLookup lookup(c.mSteps, c.mMinimum, c.mMaximumA, c.mMaximumB);
        EXPECT_EQ(lookup.GetCountA(), c.mCountA) << c.mMinimum;
        EXPECT_EQ(lookup.GetCountB(), c.mCountB) << c.mMinimum;
        EXPECT_EQ(lookup.GetCountC(), c.mCountC) << c.mMinimum;
        // Unity where the tables reach 0 dB, the largest word above their tops.
        EXPECT_EQ(lookup.GetCoeffSd23(0, 0, 0), 0x7FFFFF);
        EXPECT_EQ(lookup.GetCoeffS4d27(c.mMaximumA, 0, 0), 0x7FFFFFFF);
    }
}

TEST(CoeffLookup, EveryGainIsWithinOneTableStepOfTheIdealWord)
{
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    // Down to the lowest table entry (-32742, about -127.9 dB); below it the last entry holds.
    for (int gain = -32742; gain <= 6400; ++gain) {
        const SWORD g = static_cast<SWORD>(gain);
        CoeffLookupExpectWithinOneStep(lookup.GetCoeff(g, 0, 0), gain, 268435456.0, 6400);
        CoeffLookupExpectWithinOneStep(lookup.GetCoeffS4d27(g, 0, 0), gain, 134217728.0, 6400);
        if (gain <= 0)
            CoeffLookupExpectWithinOneStep(lookup.GetCoeffSd23(g, 0, 0), gain, 8388607.0, 0);
        if (HasFailure())
            FAIL() << "first failing gain " << gain;
    }
}

TEST(CoeffLookup, EdgeCases)
{
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    EXPECT_EQ(lookup.GetCoeff(0, 0, 0), 268435456);
    EXPECT_EQ(lookup.GetCoeffS4d27(0, 0, 0), 134217728);
    EXPECT_EQ(lookup.GetCoeffSd23(0, 0, 0), 0x7FFFFF);
    for (UBYTE a = 0; a < 2; ++a) {
        for (UBYTE b = 0; b < 2; ++b) {
            EXPECT_EQ(lookup.GetCoeff(-32767, a, b), 0);
            EXPECT_EQ(lookup.GetCoeffS4d27(-32767, a, b), 0);
            EXPECT_EQ(lookup.GetCoeffSd23(-32767, a, b), 0);
        }
    }
    // Below the minimum the last entry holds, not 0.
    EXPECT_EQ(lookup.GetCoeff(-32766, 0, 0), lookup.GetEntryB(1529));
    EXPECT_EQ(lookup.GetCoeff(-32768, 0, 0), lookup.GetEntryB(1529));
    EXPECT_GT(lookup.GetEntryB(1529), 0);
    EXPECT_EQ(lookup.GetCoeffSd23(-32766, 0, 0), lookup.GetEntryC(1279));
    // At and above the maxima the largest word.
    for (SWORD g : {SWORD(6400), SWORD(6401), SWORD(32767)}) {
        EXPECT_EQ(lookup.GetCoeff(g, 0, 0), 0x7FFFFFFF);
        EXPECT_EQ(lookup.GetCoeffS4d27(g, 0, 0), 0x7FFFFFFF);
    }
    EXPECT_EQ(lookup.GetCoeff(5120, 0, 0), 0x7FFFFFFF);
    EXPECT_EQ(lookup.GetCoeffS4d27(5120, 0, 0), 1342177280);
    for (SWORD g : {SWORD(1), SWORD(256), SWORD(32767)})
        EXPECT_EQ(lookup.GetCoeffSd23(g, 0, 0), 0x7FFFFF);
}

TEST(CoeffLookup, DifferentPolaritiesNegateTheWord)
{
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    EXPECT_EQ(lookup.GetCoeff(0, 1, 0), -268435456);
    EXPECT_EQ(lookup.GetCoeff(0, 0, 1), -268435456);
    EXPECT_EQ(lookup.GetCoeff(0, 1, 1), 268435456);
    for (SWORD g : {SWORD(-32766), SWORD(-6000), SWORD(-256), SWORD(0), SWORD(3000), SWORD(6400)}) {
        EXPECT_EQ(lookup.GetCoeff(g, 1, 0), -lookup.GetCoeff(g, 0, 0)) << g;
        EXPECT_EQ(lookup.GetCoeffS4d27(g, 1, 0), -lookup.GetCoeffS4d27(g, 0, 0)) << g;
        EXPECT_EQ(lookup.GetCoeffSd23(g, 1, 0), -lookup.GetCoeffSd23(g, 0, 0)) << g;
    }
}

TEST(CoeffLookup, S3d24IsTheSameWordAsS3d28ForEveryGain)
{
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    for (int gain = INT16_MIN; gain <= INT16_MAX; ++gain) {
        const SWORD g = static_cast<SWORD>(gain);
        if (lookup.GetCoeffS3d24(g, 0, 1) != lookup.GetCoeff(g, 0, 1))
            FAIL() << gain;
    }
}

TEST(CoeffLookup, GlobalNameReachesTheOneLookup)
{
    EXPECT_EQ(COEFF_LOOKUP.GetCoeff(-2560, 0, 0), cCoeffLookup::Instance().GetCoeff(-2560, 0, 0));
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(-2560, 0, 0), cCoeffLookup::Instance().GetCoeffSd23(-2560, 0, 0));
}
