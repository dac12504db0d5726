#include "AES-Standards/ParameterConversions.h"
#include "AES-Standards/cFaderLookup.h"

#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(ParameterConversions, GainWords_MapBothWays_IncludingTheEnds)
{
    struct sCase
    {
        UWORD mWord;
        GAIN mGain;
    };
    const sCase toGain[] = {{0, -32767}, {1, -32767}, {0x8000, 0}, {0x8A00, 2560}, {0xFFFF, 32767}, {0x7FFF, -1}};
    for (const sCase& c : toGain)
        EXPECT_EQ(UWORDToGain(c.mWord), c.mGain) << c.mWord;

    const sCase toWord[] = {{0, -32767}, {0, -32768}, {0x8000, 0}, {0x8A00, 2560}, {0xFFFF, 32767}, {2, -32766}};
    for (const sCase& c : toWord)
        EXPECT_EQ(GainToUWORD(c.mGain), c.mWord) << c.mGain;
    // Every word but 0 and 1 survives the round trip; 1 and 0 both mean off.
    for (int word = 2; word <= 0xFFFF; ++word)
        ASSERT_EQ(GainToUWORD(UWORDToGain(static_cast<UWORD>(word))), word);
}

TEST(ParameterConversions, FrequencyWords_FollowTheOctaveScale_AndWrapOffTheScale)
{
    EXPECT_DOUBLE_EQ(UWORDToFreq(0), 4.0);
    EXPECT_DOUBLE_EQ(UWORDToFreq(4608), 8.0);
    EXPECT_NEAR(UWORDToFreq(65535), 76438.0, 1.0);
    EXPECT_NEAR(UWORDToFreq(36706), 999.95, 0.005);

    struct sCase
    {
        double mHz;
        UWORD mWord;
    };
    const sCase cases[] = {
        {4.0, 0},
        {8.0, 4608},
        {1000.0, 36706}, // exact value 36706.33: truncated, not rounded
        {3.0, 63624},    // below 4 Hz the integer part is negative and wraps
        {80000.0, 301},  // above the top of the scale it wraps too
        {0.0, 0},        // log of zero: no integer part to take
        {-5.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(FreqToUWORD(c.mHz), c.mWord) << c.mHz;
}

TEST(ParameterConversions, TimeWords_FollowTheDecadeScale_AndWordZeroIsNoTime)
{
    EXPECT_EQ(UWORDToTime(0), 0.0);
    EXPECT_DOUBLE_EQ(UWORDToTime(1), 0.000001);
    EXPECT_NEAR(UWORDToTime(65535), 99923.0, 1.0);

    struct sCase
    {
        double mSeconds;
        UWORD mWord;
    };
    const sCase cases[] = {
        {0.0, 0},
        {0.000001, 1},
        {0.001, 17874},
        {1.0, 35747},
        {200000.0, 1794}, // past the top of the scale the word wraps
        {-1.0, 0},        // no logarithm of a negative time
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(TimeToUWORD(c.mSeconds), c.mWord) << c.mSeconds;
}

TEST(ParameterConversions, SwitchBytes_TraceAnythingButZeroOrOne)
{
    struct sCase
    {
        UBYTE mByte;
        bool mValue;
        const char* mTraced; // nullptr: nothing traced
    };
    const sCase cases[] = {
        {0, false, nullptr},
        {1, true, nullptr},
        {2, true, "Bad conversion to boolean for UBYTE with value 0x2"},
        {3, true, "Bad conversion to boolean for UBYTE with value 0x3"},
        {0xFF, true, "Bad conversion to boolean for UBYTE with value 0xFF"},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture capture;
        EXPECT_EQ(UBYTEToBool(c.mByte), c.mValue) << int(c.mByte);
        EXPECT_EQ(UBYTEToBool(c.mByte, "Input Strip 01", "main assign"), c.mValue) << int(c.mByte);
        if (!c.mTraced)
        {
            EXPECT_FALSE(capture.Contains("Bad conversion")) << int(c.mByte);
            continue;
        }
        EXPECT_TRUE(capture.Contains(c.mTraced)) << int(c.mByte);
        // The named form says what the byte was for.
        EXPECT_TRUE(capture.Contains(std::string(c.mTraced) + " (\"Input Strip 01\" main assign)")) << int(c.mByte);
    }
    EXPECT_EQ(BoolToUBYTE(false), 0);
    EXPECT_EQ(BoolToUBYTE(true), 1);
}

TEST(FaderLookup, Table_HitsItsBreakPoints_AndAscends)
{
    const cFaderLookup fader(255);
    struct sCase
    {
        UBYTE mIndex;
        int mDb;
    };
    const sCase breaks[] = {{1, -99},  {8, -69}, {16, -50}, {31, -40}, {124, -10},
                            {157, -5}, {196, 0}, {231, 5},  {255, 10}};
    for (const sCase& c : breaks)
        EXPECT_EQ(UWORDToGain(fader.GetValue(c.mIndex)), c.mDb * 256) << int(c.mIndex);
    EXPECT_EQ(fader.GetValue(0), 0);
    for (int i = 1; i < cFaderTableSize; ++i)
        ASSERT_LT(FaderTable()[i - 1], FaderTable()[i]) << i;
}

TEST(FaderLookup, GetIndex_FindsTheSmallestIndexAtOrAboveTheValue)
{
    struct sCase
    {
        UBYTE mLastIndex;
        UWORD mValue;
        UBYTE mIndex;
    };
    const sCase cases[] = {
        {255, 0, 0},       {255, 1, 1},       {255, 0x8000, 196}, {255, 32769, 197},
        {255, 40000, 255}, {196, 40000, 196}, {196, 0x8000, 196}, {255, 7425, 2},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cFaderLookup(c.mLastIndex).GetIndex(c.mValue), c.mIndex) << int(c.mLastIndex) << " " << c.mValue;

    // Every entry finds its own index.
    const cFaderLookup fader = FaderLookupTo10dB();
    for (int i = 0; i < cFaderTableSize; ++i)
        ASSERT_EQ(fader.GetIndex(fader.GetValue(static_cast<UBYTE>(i))), i);
}

TEST(FaderLookup, CopiesKeepTheirTableAndLastIndex)
{
    cNonLinearLookup lookup = FaderLookupTo0dB();
    EXPECT_EQ(lookup.GetLastIndex(), 196);
    lookup = FaderLookupTo10dB();
    EXPECT_EQ(lookup.GetLastIndex(), 255);
    EXPECT_EQ(lookup.GetTable(), FaderTable());
    EXPECT_EQ(FaderLookupTo0dB().GetValue(255), 0x8000); // clamped to its last entry
}
