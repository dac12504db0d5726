#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Core/Dynamics/sCompressorTables.h"

#include <gtest/gtest.h>

// Expected words below were computed independently from the formulas in
// double precision (trunc(x * 2^28), two's complement).

TEST(CompressorCoefficients, LogGainAndThresholdWords)
{
    EXPECT_EQ(cCompressorCoefficients::LogGainWord(-20.0), 0xFDB289C9u);
    EXPECT_EQ(cCompressorCoefficients::LogGainWord(-6.0), 0xFF4F2956u);
    EXPECT_EQ(cCompressorCoefficients::LogGainWord(0.0), 0u);
    // Threshold words lie 30.0390625 dB below the threshold.
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(0), 0xFC8AA7F2u);
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(0), cCompressorCoefficients::LogGainWord(-30.0390625));
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(-1536), 0xFBD9D148u);
    EXPECT_EQ(cCompressorCoefficients::ThresholdWord(-1536), cCompressorCoefficients::LogGainWord(-36.0390625));
}

TEST(CompressorCoefficients, TimeWords)
{
    // 10 ms after the time word's quantisation (word 23832).
    ASSERT_EQ(TimeToUWORD(0.01), 23832);
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(TimeToUWORD(0.01))), 0x443D0u);
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(21823)), 0x943D8u);
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(33954)), 0x15D9u);
    EXPECT_EQ(cCompressorCoefficients::LinearReleaseWord(UWORDToTime(33954)), 0x192u);
    // Word 0 is zero time: the coefficient is unity, never a division fault.
    EXPECT_EQ(cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(0)), 0x10000000u);
    EXPECT_EQ(cCompressorCoefficients::LinearReleaseWord(0.0), 0x10000000u);
    // Shorter than ln(10)/(32 x 96000) s: a linear step of more than one.
    EXPECT_EQ(cCompressorCoefficients::LinearReleaseWord(7e-7), 0x10000000u);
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
        ULONG ratio = 1;
        ULONG limit = 1;
        ASSERT_TRUE(cCompressorDriver::RatioWords(c.index, c.type, ratio, limit));
        EXPECT_EQ(ratio, c.ratio);
        EXPECT_EQ(limit, c.limit);
    }
    ULONG ratio = 0;
    ULONG limit = 0;
    EXPECT_FALSE(cCompressorDriver::RatioWords(20, eCompressPeakLimiter76, ratio, limit));
    EXPECT_FALSE(cCompressorDriver::RatioWords(41, eCompressManualRMS, ratio, limit));
}

TEST(CompressorCoefficients, RatioLabels)
{
    EXPECT_STREQ(sCompressorTables::cManualRatios[0].mLabel, "1  : 1");
    EXPECT_STREQ(sCompressorTables::cManualRatios[2].mLabel, "1.05 : 1");
    EXPECT_STREQ(sCompressorTables::cManualRatios[40].mLabel, "Infinity");
    EXPECT_STREQ(sCompressorTables::c16TRatios[33].mLabel, "Infinity");
    EXPECT_STREQ(sCompressorTables::c16TRatios[34].mLabel, "-5 : 1");
    EXPECT_STREQ(sCompressorTables::c16VURatios[15].mLabel, "3.3 : 1");
    EXPECT_STREQ(CompressTypeTitle(eCompressPeakLimiter76), "Compressor Peak Limiter 76");
    EXPECT_EQ(CompressTypeTitle(7), nullptr);
}
