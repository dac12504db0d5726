/*
 * Checks the gain-to-coefficient tables of cCoeffLookup, which turn a gain in 1/256 dB and two
 * polarity flags into a fixed-point word. The results are held against three independent
 * references: the ideal value within one table step, a model that recomputes tables and indices
 * for every 16-bit gain, and words pinned as literals. Most tests read the shared Instance; the
 * one on table counts builds lookups with arguments of its own. Gain -32767 stands apart
 * throughout, as the one gain whose word is 0.
 */
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
// The ideal word of a gain, saturated at the largest word.
double CoeffLookupIdeal(int gain, double unity)
{
    // 20 dB times 256 is 5120, so the quotient is dB / 20. Gain 5120 gives a factor of 10, and
    // with a unity of 134217728 the word 1342177280. The divisor must stay a double, or the
    // division would drop the fraction.
    const double value = std::pow(10.0, gain / 5120.0) * unity;
    return value > 2147483647.0 ? 2147483647.0 : value;
}

// One table step is 0.1 dB (25.6 in 1/256 dB, each entry truncated): the word
// of a gain lies between the ideal word of that gain and that of one step up.
void CoeffLookupExpectWithinOneStep(SLONG word, int gain, double unity, int top)
{
    // The index is truncated, so the entry used can lie up to 25.6 above the gain, and truncating
    // the entry's own gain adds less than 1 more. 27 covers both; the table has nothing above top.
    const int stepUp = gain + 27 > top ? top : gain + 27;
    EXPECT_GE(word, std::floor(CoeffLookupIdeal(gain, unity)) - 1) << gain;
    EXPECT_LE(word, CoeffLookupIdeal(stepUp, unity) + 1) << gain;
}

// The lookup written out afresh from its definition, with the global
// arguments: tables of truncated words running down 0.1 dB per entry, and a
// truncated index into them.
class cCoeffLookupModel
{
public:
    cCoeffLookupModel()
    {
        for (int i = 0; i < cCount; ++i)
        {
            // Entry 1 is 6400 - 25 = 6375, since -39168 / 1530 = -25.6 truncates to -25. The last
            // entry, 1529, is -32742.
            const int g = cMaximum + Truncated(i * (cMinimum - cMaximum), cCount);
            // Unity is 2^27 in table A and 2^28 in table B, so A saturates from a factor of 16 and
            // B already from a factor of 8.
            mTableA.push_back(Word(g, 134217728.0));
            mTableB.push_back(Word(g, 268435456.0));
        }
        // Table C starts at 0 dB instead of the maximum, so it holds no gain above unity.
        for (int j = 0; j < cCountC; ++j)
            mTableC.push_back(Word(Truncated(j * cMinimum, cCountC), 8388607.0));
    }

    int64_t S4d27(int gain) const { return FromTop(gain, mTableA); }
    int64_t S3d28(int gain) const { return FromTop(gain, mTableB); }
    int64_t Sd23(int gain) const
    {
        // This must come before the index is worked out: -32767 would give index 1279 and so the
        // last entry, 3, instead of 0.
        if (gain == -32767)
            return 0;
        // Gains above 0 give an index of 0 or less and so the largest word. -32768 gives 1280, one
        // past the end, and takes the last entry.
        const int index = Truncated(gain * cCountC, cMinimum);
        return index <= 0 ? 0x7FFFFF : index >= cCountC ? mTableC.back() : mTableC[index];
    }

private:
    static constexpr int cMinimum = -32768;
    static constexpr int cMaximum = 6400;
    // One entry per 25.6 units: (6400 + 32768) / 25.6 = 1530, and 32768 / 25.6 = 1280 for table C.
    static constexpr int cCount = 1530;
    static constexpr int cCountC = 1280;

    // Integer division truncating toward zero, spelt out.
    static int Truncated(int numerator, int denominator)
    {
        const int magnitude = std::abs(numerator) / std::abs(denominator);
        return (numerator < 0) != (denominator < 0) ? -magnitude : magnitude;
    }
    static int64_t Word(int gain, double unity)
    {
        const double scaled = std::pow(10.0, gain / 5120.0) * unity;
        // The limit is tested before the truncation: entry 0 of table A has a factor of about
        // 17.8, which would pass 2^31.
        return scaled >= 2147483648.0 ? 2147483647 : static_cast<int64_t>(std::trunc(scaled));
    }
    static int64_t FromTop(int gain, const std::vector<int64_t>& table)
    {
        if (gain == -32767)
            return 0;
        // Gain 0 gives 9792000 / 39168 = 250 exactly, and entry 250 is 0 dB, so unity comes out
        // exact. Gain 1 gives 249.96, truncated to 249, and so gets the word of gain 26; gain -1
        // stays at 250 and gets unity.
        const int index = Truncated((gain - cMaximum) * cCount, cMinimum - cMaximum);
        return index <= 0 ? 2147483647 : index >= cCount ? table.back() : table[index];
    }

    std::vector<int64_t> mTableA;
    std::vector<int64_t> mTableB;
    std::vector<int64_t> mTableC;
};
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
    // A count is the steps per dB times the sum of the whole dB on both sides of 0. In the second
    // case 6500 gives 25 and 32700 gives 127, so table A has 10 * 152 = 1520 entries; table B has
    // 10 * (24 + 127) = 1510. Table C counts the part below 0 only.
    const sCase cases[] = {
        {10, -32768, 6400, 6400, 1530, 1530, 1280},
        {10, -32700, 6500, 6300, 1520, 1510, 1270}, // (6500 + 32700) / 256 together would give 1531
        {4, -25600, 2560, 0, 440, 400, 400},
    };
    for (const sCase& c : cases)
    {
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
    for (int gain = -32742; gain <= 6400; ++gain)
    {
        const SWORD g = static_cast<SWORD>(gain);
        CoeffLookupExpectWithinOneStep(lookup.GetCoeff(g, 0, 0), gain, 268435456.0, 6400);
        CoeffLookupExpectWithinOneStep(lookup.GetCoeffS4d27(g, 0, 0), gain, 134217728.0, 6400);
        // Table C ends at 0 dB; the gains above it are covered by the edge cases.
        if (gain <= 0)
            CoeffLookupExpectWithinOneStep(lookup.GetCoeffSd23(g, 0, 0), gain, 8388607.0, 0);
        // Stops at the first bad gain, as the expectations alone would go on to report thousands.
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
    for (UBYTE a = 0; a < 2; ++a)
    {
        for (UBYTE b = 0; b < 2; ++b)
        {
            EXPECT_EQ(lookup.GetCoeff(-32767, a, b), 0);
            EXPECT_EQ(lookup.GetCoeffS4d27(-32767, a, b), 0);
            EXPECT_EQ(lookup.GetCoeffSd23(-32767, a, b), 0);
        }
    }
    // Below the minimum the last entry holds, not 0.
    EXPECT_EQ(lookup.GetCoeff(-32766, 0, 0), lookup.GetEntryB(1529));
    // -32768 lies below the zero gain -32767 and still gives the last entry, so the test for 0 has
    // to be an equality and not a comparison.
    EXPECT_EQ(lookup.GetCoeff(-32768, 0, 0), lookup.GetEntryB(1529));
    EXPECT_GT(lookup.GetEntryB(1529), 0);
    EXPECT_EQ(lookup.GetCoeffSd23(-32766, 0, 0), lookup.GetEntryC(1279));
    // At and above the maxima the largest word.
    for (SWORD g : {SWORD(6400), SWORD(6401), SWORD(32767)})
    {
        EXPECT_EQ(lookup.GetCoeff(g, 0, 0), 0x7FFFFFFF);
        EXPECT_EQ(lookup.GetCoeffS4d27(g, 0, 0), 0x7FFFFFFF);
    }
    // Ten times unity is 2684354560, too large for a 3.28 word, while the 4.27 word still has room
    // for it.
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
    // 6400 is included for the largest word: -0x7FFFFFFF still fits a signed 32-bit word, so
    // negating a saturated coefficient does not overflow.
    for (SWORD g : {SWORD(-32766), SWORD(-6000), SWORD(-256), SWORD(0), SWORD(3000), SWORD(6400)})
    {
        EXPECT_EQ(lookup.GetCoeff(g, 1, 0), -lookup.GetCoeff(g, 0, 0)) << g;
        EXPECT_EQ(lookup.GetCoeffS4d27(g, 1, 0), -lookup.GetCoeffS4d27(g, 0, 0)) << g;
        EXPECT_EQ(lookup.GetCoeffSd23(g, 1, 0), -lookup.GetCoeffSd23(g, 0, 0)) << g;
    }
}

TEST(CoeffLookup, S3d24IsTheSameWordAsS3d28ForEveryGain)
{
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    const cCoeffLookupModel model;
    // The counter is an int because a 16-bit one could never pass INT16_MAX and the loop would not
    // end.
    for (int gain = INT16_MIN; gain <= INT16_MAX; ++gain)
    {
        const SWORD g = static_cast<SWORD>(gain);
        if (lookup.GetCoeffS3d24(g, 0, 1) != lookup.GetCoeff(g, 0, 1))
            FAIL() << gain;
        // Both are the 3.28 word itself, not merely each other.
        if (lookup.GetCoeffS3d24(g, 0, 0) != model.S3d28(gain) || lookup.GetCoeffS3d24(g, 1, 0) != -model.S3d28(gain))
            FAIL() << gain << ": " << lookup.GetCoeffS3d24(g, 0, 0) << " against " << model.S3d28(gain);
    }
}

TEST(CoeffLookup, EveryGainGivesExactlyTheTruncatedWord)
{
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    const cCoeffLookupModel model;
    for (int gain = INT16_MIN; gain <= INT16_MAX; ++gain)
    {
        const SWORD g = static_cast<SWORD>(gain);
        for (UBYTE polarity : {UBYTE(0), UBYTE(1)})
        {
            const int64_t sign = polarity ? -1 : 1;
            ASSERT_EQ(lookup.GetCoeff(g, polarity, 0), sign * model.S3d28(gain)) << gain;
            ASSERT_EQ(lookup.GetCoeffS4d27(g, polarity, 0), sign * model.S4d27(gain)) << gain;
            ASSERT_EQ(lookup.GetCoeffSd23(g, polarity, 0), sign * model.Sd23(gain)) << gain;
        }
    }
}

TEST(CoeffLookup, PinnedWords)
{
    // Worked out apart from the code, in exact decimal arithmetic; rounding
    // where the words are truncated changes most of them.
    struct sPinned
    {
        SWORD mGain;
        SLONG mS3d28, mS4d27, mSd23;
    };
    // Gain 4623 shows the step at work: it is looked up at entry 69, which holds gain 4634. That
    // factor is about 8.04, so the 3.28 word saturates, although the factor of 4623 itself, about
    // 7.997, would fit.
    const sPinned pinned[] = {
        {-32768, 108, 54, 3},
        {-32766, 108, 54, 3},
        {-26603, 1713, 856, 53},
        {-15360, 268435, 134217, 8388},
        {-6000, 18151729, 9075864, 567241},
        {-1536, 134536423, 67268211, 4204262},
        {-256, 239243351, 119621675, 7476353},
        {-1, 268435456, 134217728, 8388607},
        {1, 271592644, 135796322, 8388607},
        {256, 301189535, 150594767, 8388607},
        {1536, 535599149, 267799574, 8388607},
        {4623, 2147483647, 1078668528, 8388607},
        {5120, 2147483647, 1342177280, 8388607},
        {6399, 2147483647, 2147483647, 8388607},
    };
    const cCoeffLookup& lookup = cCoeffLookup::Instance();
    for (const sPinned& p : pinned)
    {
        EXPECT_EQ(lookup.GetCoeff(p.mGain, 0, 0), p.mS3d28) << p.mGain;
        EXPECT_EQ(lookup.GetCoeffS3d24(p.mGain, 0, 0), p.mS3d28) << p.mGain;
        EXPECT_EQ(lookup.GetCoeffS4d27(p.mGain, 0, 0), p.mS4d27) << p.mGain;
        EXPECT_EQ(lookup.GetCoeffSd23(p.mGain, 0, 0), p.mSd23) << p.mGain;
    }
    const std::pair<int, SLONG> entriesB[] = {{0, 2147483647}, {100, 1509523500}, {1000, 47735}, {1529, 108}};
    for (const auto& e : entriesB)
        EXPECT_EQ(lookup.GetEntryB(e.first), e.second) << e.first;
    // Entry 10 is 24 dB, a factor of about 15.85, and so just below the point where table A
    // saturates.
    EXPECT_EQ(lookup.GetEntryA(10), 2127207634);
    EXPECT_EQ(lookup.GetEntryA(1529), 54);
    EXPECT_EQ(lookup.GetEntryC(1), 8294821);
    EXPECT_EQ(lookup.GetEntryC(1279), 3);
}

TEST(CoeffLookup, GlobalNameReachesTheOneLookup)
{
    EXPECT_EQ(COEFF_LOOKUP.GetCoeff(-2560, 0, 0), cCoeffLookup::Instance().GetCoeff(-2560, 0, 0));
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(-2560, 0, 0), cCoeffLookup::Instance().GetCoeffSd23(-2560, 0, 0));
}
