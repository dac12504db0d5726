/*
 * Pins the fixed-point words that the compressor code derives from decibels, times and ratio
 * indices, together with the labels of its ratio tables. The coefficient tests feed in physical
 * values and compare raw 32-bit words, so a difference of one in the last bit fails. The ratio
 * tests follow an index and a model through RatioWords, first with chosen cases and failures, then
 * across the four tables. Words are signed 4.28 values held in ULONG, so 0x10000000 is 1.0 and
 * negative values have the top bit set.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Core/Dynamics/sCompressorTables.h"

#include <gtest/gtest.h>

#include <cmath>

// Expected words below were computed independently from the formulas in
// double precision (trunc(x * 2^28), two's complement).

TEST(CompressorCoefficients, LogGainAndThresholdWords)
{
    // The word is the natural log of the gain divided by 16, in 4.28. For -20 dB that is
    // -ln(10)/16 = -0.143912, which times 2^28 and truncated is -38630967, or 0xFDB289C9. Unity
    // gain has log 0 and so word 0.
    EXPECT_EQ(cCompressorCoefficients::LogGainWord(-20.0), 0xFDB289C9u);
    EXPECT_EQ(cCompressorCoefficients::LogGainWord(-6.0), 0xFF4F2956u);
    EXPECT_EQ(cCompressorCoefficients::LogGainWord(0.0), 0u);
    // Threshold words lie 30.0390625 dB below the threshold.
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(0), 0xFC8AA7F2u);
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(0), cCompressorCoefficients::LogGainWord(-30.0390625));
    // The argument counts 1/256 dB: -1536 / 256 = -6 dB, and the fixed offset brings it to
    // -36.0390625 dB, the value the next line checks.
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(-1536), 0xFBD9D148u);
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(-1536), cCompressorCoefficients::LogGainWord(-36.0390625));
}

TEST(CompressorCoefficients, TimeWords)
{
    // 10 ms after the time word's quantisation (word 23832).
    ASSERT_EQ(TimeToUWORD(0.01), 23832);
    // The expected words fit a one-pole coefficient 1 - exp(-1/(96000 x T)) in 4.28. For T near 10
    // ms that is about 0.001041, or 0x443D0. The time goes through the word and back first,
    // because the quantised time gives a slightly different coefficient from an exact 0.01.
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(TimeToUWORD(0.01))), 0x443D0u);
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(21823)), 0x943D8u);
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(33954)), 0x15D9u);
    // The linear step is ln(10)/(32 x 96000 x T). At about 0.5 s this is roughly 1.5e-6, which
    // truncates to 402 = 0x192. At 7e-7 s it would be about 1.07, so the result is held at 1.0.
    EXPECT_EQ(cCompressorCoefficients::LinearReleaseWord(UWORDToTime(33954)), 0x192u);
    // Word 0 is zero time: the coefficient is unity, never a division fault.
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(0)), 0x10000000u);
    EXPECT_EQ(cCompressorCoefficients::LinearReleaseWord(0.0), 0x10000000u);
    // Shorter than ln(10)/(32 x 96000) s: a linear step of more than one.
    EXPECT_EQ(cCompressorCoefficients::LinearReleaseWord(7e-7), 0x10000000u);
    // Samples are counted at 96000 per second: 17706 samples are about 184 ms.
    EXPECT_EQ(cCompressorCoefficients::SampleCount(UWORDToTime(31374)), 17706u);
}

TEST(CompressorCoefficients, RatioWordsByModelAndIndex)
{
    struct sCase
    {
        UWORD index;
        SLONG type;
        ULONG ratio;
        ULONG limit;
    };
    // The ratio word is 1/r - 1, truncated toward zero. For 3 : 1 it is -2/3, giving 0xF5555556,
    // where rounding down would give 0xF5555555. A ratio of -1 gives -2, or 0xE0000000. Index 24
    // appears twice to show that the model decides the result.
    const sCase cases[] = {
        {20, eCompressManualRMS, 0xF5555556, 0xF5A36C05}, // 3 : 1
        {0, eCompressManualPeak, 0, 0xF5A36C05},          // 1 : 1
        {24, eCompressDucker, 0, 0xF5A36C05},             // no ratio whatever the index
        {33, eCompressOpto, 0xF4000000, 0xFE9E52AC},      // 4 : 1, -12 dB
        {34, eCompressOpto, 0xF2AAAAAB, 0xFE45E756},      // 6 : 1, -15 dB
        {40, eCompress16T, 0xE0000000, 0xF5A36C05},       // ratio -1
        {24, eCompress16VU, 0xF3333334, 0xF5A36C05},      // 5 : 1
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " model " << c.type);
        // Starts at 1 because 0 is a valid result for 1 : 1 and for the ducker; a word left
        // unwritten would then still fail the comparison.
        ULONG ratio = 1;
        ULONG limit = 1;
        ASSERT_TRUE(cCompressorDriver::RatioWords(c.index, c.type, ratio, limit));
        EXPECT_EQ(ratio, c.ratio);
        EXPECT_EQ(limit, c.limit);
    }
    ULONG ratio = 0;
    ULONG limit = 0;
    // Index 20 is valid for other models, so this refusal comes from the model.
    EXPECT_FALSE(cCompressorDriver::RatioWords(20, eCompressPeakLimiter76, ratio, limit));
    // The tables end at index 40, so 41 is the first index past the end.
    EXPECT_FALSE(cCompressorDriver::RatioWords(41, eCompressManualRMS, ratio, limit));
}

TEST(CompressorCoefficients, RatioLabels)
{
    EXPECT_STREQ(sCompressorTables::cManualRatios[0].mLabel, "1  : 1");
    EXPECT_STREQ(sCompressorTables::cManualRatios[2].mLabel, "1.05 : 1");
    EXPECT_STREQ(sCompressorTables::cManualRatios[40].mLabel, "Infinity");
    EXPECT_STREQ(sCompressorTables::c16TRatios[33].mLabel, "Infinity");
    // Negative ratios directly follow the "Infinity" entries in this table.
    EXPECT_STREQ(sCompressorTables::c16TRatios[34].mLabel, "-5 : 1");
    EXPECT_STREQ(sCompressorTables::c16VURatios[15].mLabel, "3.3 : 1");
    EXPECT_STREQ(CompressTypeTitle(eCompressPeakLimiter76), "Compressor Peak Limiter 76");
    // A type without a title yields a null pointer, so callers must check before using the text.
    EXPECT_EQ(CompressTypeTitle(7), nullptr);
}

// Every entry of the four ratio tables (label and ratio), the ratio word
// 4.28 of 1/r - 1 that each model writes for it, and the Opto limit of the
// index; the other models write no limit.
TEST(CompressorCoefficients, EveryEntryOfTheRatioTablesAndItsWords)
{
    struct sEntry
    {
        const char* mLabels[4]; // Manual, Opto, 16T, 16 VU
        double mRatios[4];
        // Only the Opto model uses this. It depends on the index through the Opto ratio, so it
        // changes exactly where that column does, from -6 dB at 1.2 : 1 to -20 dB at 10 : 1.
        ULONG mOptoLimit;
    };
    // Labels are display text and can be rounded: "2.3 : 1" stands for 2.25 and "Infinity" for 60.
    // The words follow the numeric ratio, so both must be kept in step by hand.
    const sEntry entries[41] = {
        {{"1  : 1", "1.2 : 1", "1  : 1", "1  : 1"}, {1, 1.2, 1, 1}, 0xFF4F2956},
        {{"1.03 : 1", "1.2 : 1", "1.03 : 1", "1.1 : 1"}, {1.025, 1.2, 1.025, 1.1}, 0xFF4F2956},
        {{"1.05 : 1", "1.2 : 1", "1.05 : 1", "1.25 : 1"}, {1.05, 1.2, 1.05, 1.25}, 0xFF4F2956},
        {{"1.07 : 1", "1.2 : 1", "1.1 : 1", "1.5 : 1"}, {1.075, 1.2, 1.1, 1.5}, 0xFF4F2956},
        {{"1.1 : 1", "1.2 : 1", "1.2 : 1", "1.6 : 1"}, {1.1, 1.2, 1.2, 1.6}, 0xFF4F2956},
        {{"1.15 : 1", "1.2 : 1", "1.3 : 1", "1.75 : 1"}, {1.15, 1.2, 1.3, 1.75}, 0xFF4F2956},
        {{"1.2 : 1", "1.2 : 1", "1.5 : 1", "2 : 1"}, {1.2, 1.2, 1.5, 2}, 0xFF4F2956},
        {{"1.25 : 1", "1.5 : 1", "1.7 : 1", "2.1 : 1"}, {1.25, 1.5, 1.7, 2.1}, 0xFF4F2956},
        {{"1.3 : 1", "1.5 : 1", "2 : 1", "2.3 : 1"}, {1.3, 1.5, 2, 2.25}, 0xFF4F2956},
        {{"1.35 : 1", "1.5 : 1", "2.1 : 1", "2.5 : 1"}, {1.35, 1.5, 2.1, 2.5}, 0xFF4F2956},
        {{"1.4 : 1", "1.5 : 1", "2.3 : 1", "2.6 : 1"}, {1.4, 1.5, 2.25, 2.6}, 0xFF4F2956},
        {{"1.5 : 1", "1.5 : 1", "2.5 : 1", "2.7 : 1"}, {1.5, 1.5, 2.5, 2.75}, 0xFF4F2956},
        {{"1.6 : 1", "1.5 : 1", "2.6 : 1", "2.85 : 1"}, {1.6, 1.5, 2.6, 2.85}, 0xFF4F2956},
        {{"1.7 : 1", "1.5 : 1", "2.7 : 1", "3 : 1"}, {1.7, 1.5, 2.75, 3}, 0xFF4F2956},
        {{"1.8 : 1", "2 : 1", "2.85 : 1", "3.1 : 1"}, {1.8, 2, 2.85, 3.1}, 0xFF22F3AB},
        {{"1.9 : 1", "2 : 1", "3 : 1", "3.3 : 1"}, {1.9, 2, 3, 3.25}, 0xFF22F3AB},
        {{"2 : 1", "2 : 1", "3.1 : 1", "3.5 : 1"}, {2, 2, 3.1, 3.5}, 0xFF22F3AB},
        {{"2.3 : 1", "2 : 1", "3.3 : 1", "3.6 : 1"}, {2.25, 2, 3.25, 3.6}, 0xFF22F3AB},
        {{"2.5 : 1", "2 : 1", "3.5 : 1", "3.7 : 1"}, {2.5, 2, 3.5, 3.75}, 0xFF22F3AB},
        {{"2.7 : 1", "2 : 1", "3.7 : 1", "3.85 : 1"}, {2.75, 2, 3.75, 3.85}, 0xFF22F3AB},
        {{"3 : 1", "3 : 1", "4 : 1", "4 : 1"}, {3, 3, 4, 4}, 0xFEF6BE01},
        {{"3.3 : 1", "3 : 1", "4.3 : 1", "4.3 : 1"}, {3.25, 3, 4.25, 4.25}, 0xFEF6BE01},
        {{"3.5 : 1", "3 : 1", "4.5 : 1", "4.5 : 1"}, {3.5, 3, 4.5, 4.5}, 0xFEF6BE01},
        {{"3.7 : 1", "3 : 1", "5 : 1", "4.7 : 1"}, {3.75, 3, 5, 4.75}, 0xFEF6BE01},
        {{"4 : 1", "3 : 1", "5.5 : 1", "5 : 1"}, {4, 3, 5.5, 5}, 0xFEF6BE01},
        {{"4.3 : 1", "3 : 1", "6 : 1", "5.3 : 1"}, {4.25, 3, 6, 5.25}, 0xFEF6BE01},
        {{"4.5 : 1", "3 : 1", "7 : 1", "5.5 : 1"}, {4.5, 3, 7, 5.5}, 0xFEF6BE01},
        {{"4.7 : 1", "4 : 1", "8 : 1", "5.7 : 1"}, {4.75, 4, 8, 5.75}, 0xFE9E52AC},
        {{"5 : 1", "4 : 1", "10 : 1", "6 : 1"}, {5, 4, 10, 6}, 0xFE9E52AC},
        {{"5.3 : 1", "4 : 1", "12 : 1", "6.5 : 1"}, {5.25, 4, 12, 6.5}, 0xFE9E52AC},
        {{"5.5 : 1", "4 : 1", "16 : 1", "7 : 1"}, {5.5, 4, 16, 7}, 0xFE9E52AC},
        {{"5.7 : 1", "4 : 1", "20 : 1", "7.5 : 1"}, {5.75, 4, 20, 7.5}, 0xFE9E52AC},
        {{"6 : 1", "4 : 1", "Infinity", "8 : 1"}, {6, 4, 60, 8}, 0xFE9E52AC},
        {{"7 : 1", "4 : 1", "Infinity", "9 : 1"}, {7, 4, 60, 9}, 0xFE9E52AC},
        {{"8 : 1", "6 : 1", "-5 : 1", "10 : 1"}, {8, 6, -5, 10}, 0xFE45E756},
        {{"10 : 1", "6 : 1", "-3.2 : 1", "12 : 1"}, {10, 6, -3.2, 12}, 0xFE45E756},
        {{"12 : 1", "6 : 1", "-2 : 1", "16 : 1"}, {12, 6, -2, 16}, 0xFE45E756},
        {{"16 : 1", "6 : 1", "-1.7 : 1", "20 : 1"}, {16, 6, -1.7, 20}, 0xFE45E756},
        {{"20 : 1", "6 : 1", "-1.5 : 1", "30 : 1"}, {20, 6, -1.5, 30}, 0xFE45E756},
        {{"40 : 1", "6 : 1", "-1.2 : 1", "40 : 1"}, {40, 6, -1.2, 40}, 0xFE45E756},
        {{"Infinity", "10 : 1", "-1 : 1", "Infinity"}, {60, 10, -1, 60}, 0xFDB289C9},
    };
    // The order must match the columns of mLabels and mRatios and the rows of models, since one
    // index t selects from all of them.
    const sCompressorRatio* const tables[4] = {sCompressorTables::cManualRatios, sCompressorTables::cOptoRatios,
                                               sCompressorTables::c16TRatios, sCompressorTables::c16VURatios};
    // Both manual models share one table. The other rows repeat their model only to fill the
    // second slot.
    const SLONG models[4][2] = {{eCompressManualPeak, eCompressManualRMS},
                                {eCompressOpto, eCompressOpto},
                                {eCompress16T, eCompress16T},
                                {eCompress16VU, eCompress16VU}};
    for (UWORD i = 0; i < 41; ++i)
        for (int t = 0; t < 4; ++t)
        {
            SCOPED_TRACE(::testing::Message() << "table " << t << " index " << i);
            EXPECT_STREQ(tables[t][i].mLabel, entries[i].mLabels[t]);
            // Exact comparison of doubles works here because both sides are stored constants, not
            // calculated results.
            EXPECT_EQ(tables[t][i].mRatio, entries[i].mRatios[t]);
            for (SLONG model : models[t])
            {
                ULONG ratio = 1;
                ULONG limit = 1;
                ASSERT_TRUE(cCompressorDriver::RatioWords(i, model, ratio, limit));
                // Uses the ratio listed in this test, not the one in the table under test. The
                // cast goes through SLONG because converting a negative double straight to an
                // unsigned type is undefined. 268435456 is 2^28.
                EXPECT_EQ(ratio, ULONG(SLONG(std::trunc((1.0 / entries[i].mRatios[t] - 1.0) * 268435456.0))));
                // Models other than Opto give the same limit word at every index.
                EXPECT_EQ(limit, model == eCompressOpto ? entries[i].mOptoLimit : 0xF5A36C05u);
            }
        }
}
