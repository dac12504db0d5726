/*
 * Pins the conversions between 16-bit words and gains, frequencies, times and switches, and the
 * fader law built on gain words. The conversion tests run small tables of input and expected
 * output through free functions; the switch test also reads the trace. The fader tests compare the
 * shared table word by word, then check that cFaderLookup finds values by index and indexes by
 * value up to a chosen last index. UWORDToGain ties the two halves together, because the fader
 * table holds gain words.
 */
#include "AES-Standards/ParameterConversions.h"
#include "AES-Standards/cFaderLookup.h"

#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// The gain is the word less 32768, in steps of 1/256 dB: 0x8A00 is 35328, and 35328 - 32768 =
// 2560, or 10 dB.
TEST(ParameterConversions, GainWords_MapBothWays_IncludingTheEnds)
{
    struct sCase
    {
        UWORD mWord;
        GAIN mGain;
    };
    // Plain subtraction would turn word 0 into -32768, but it is held at -32767, the gain that
    // word 1 gives as well.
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
    // The word is the integer part of 4608 * log2(Hz / 4), cut to 16 bits. For 3 Hz that is -1912,
    // and 65536 - 1912 = 63624; for 80000 Hz it is 65837, and 65837 - 65536 = 301. A frequency off
    // the scale thus gives a wrapped word, not the nearest end.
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

// Word 1 is 1 microsecond and each decade takes about 5957.8 words, so 1 second, six decades up,
// is 35746 steps above word 1, hence 35747. Word 0 lies outside that law.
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
        // A fresh capture for each byte limits the checks to what its own two calls trace.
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

// Break points are given in dB and compared as gains of 256 steps per dB. Word 7424 at index 1 is
// gain 7424 - 32768 = -25344, which is -99 * 256.
TEST(FaderLookup, Table_HitsItsBreakPoints_AndAscends)
{
    const cFaderLookup fader(255);
    struct sCase
    {
        UBYTE mIndex;
        int mDb;
    };
    // From index 31 (22528) to 124 (30208) the words run in a straight line, cut to whole numbers:
    // the slope is 7680 / 93 = 82.58, so index 32 holds 22610.
    const sCase breaks[] = {{1, -99},  {8, -69}, {16, -50}, {31, -40}, {124, -10},
                            {157, -5}, {196, 0}, {231, 5},  {255, 10}};
    for (const sCase& c : breaks)
        EXPECT_EQ(UWORDToGain(fader.GetValue(c.mIndex)), c.mDb * 256) << int(c.mIndex);
    EXPECT_EQ(fader.GetValue(0), 0);
    // The ascent must be strict: with two equal neighbours GetIndex would return the lower index
    // for both, and the round trip below would fail.
    for (int i = 1; i < cFaderTableSize; ++i)
        ASSERT_LT(FaderTable()[i - 1], FaderTable()[i]) << i;
}

// The fader law word by word, in rows of sixteen by index.
TEST(FaderLookup, Table_EveryWord)
{
    // clang-format off
    const UWORD table[cFaderTableSize] = {
        0, 7424, 8856, 9898, 10939, 11980, 13021, 14062, 15104, 15712, 16320, 16928, 17536, 18144, 18752, 19360, // 0-15
        19968, 20138, 20309, 20480, 20650, 20821, 20992, 21162, 21333, 21504, 21674, 21845, 22016, 22186, 22357, 22528, // 16-31
        22610, 22693, 22775, 22858, 22940, 23023, 23106, 23188, 23271, 23353, 23436, 23518, 23601, 23684, 23766, 23849, // 32-47
        23931, 24014, 24097, 24179, 24262, 24344, 24427, 24509, 24592, 24675, 24757, 24840, 24922, 25005, 25088, 25170, // 48-63
        25253, 25335, 25418, 25500, 25583, 25666, 25748, 25831, 25913, 25996, 26078, 26161, 26244, 26326, 26409, 26491, // 64-79
        26574, 26657, 26739, 26822, 26904, 26987, 27069, 27152, 27235, 27317, 27400, 27482, 27565, 27648, 27730, 27813, // 80-95
        27895, 27978, 28060, 28143, 28226, 28308, 28391, 28473, 28556, 28638, 28721, 28804, 28886, 28969, 29051, 29134, // 96-111
        29217, 29299, 29382, 29464, 29547, 29629, 29712, 29795, 29877, 29960, 30042, 30125, 30208, 30246, 30285, 30324, // 112-127
        30363, 30401, 30440, 30479, 30518, 30557, 30595, 30634, 30673, 30712, 30751, 30789, 30828, 30867, 30906, 30944, // 128-143
        30983, 31022, 31061, 31100, 31138, 31177, 31216, 31255, 31294, 31332, 31371, 31410, 31449, 31488, 31520, 31553, // 144-159
        31586, 31619, 31652, 31684, 31717, 31750, 31783, 31816, 31849, 31881, 31914, 31947, 31980, 32013, 32045, 32078, // 160-175
        32111, 32144, 32177, 32210, 32242, 32275, 32308, 32341, 32374, 32406, 32439, 32472, 32505, 32538, 32571, 32603, // 176-191
        32636, 32669, 32702, 32735, 32768, 32804, 32841, 32877, 32914, 32950, 32987, 33024, 33060, 33097, 33133, 33170, // 192-207
        33206, 33243, 33280, 33316, 33353, 33389, 33426, 33462, 33499, 33536, 33572, 33609, 33645, 33682, 33718, 33755, // 208-223
        33792, 33828, 33865, 33901, 33938, 33974, 34011, 34048, 34167, 34218, 34268, 34319, 34369, 34420, 34470, 34520, // 224-239
        34571, 34621, 34672, 34722, 34773, 34823, 34874, 34924, 34974, 35025, 35075, 35126, 35176, 35227, 35277, 35328, // 240-255
    };
    // clang-format on
    for (int i = 0; i < cFaderTableSize; ++i)
        EXPECT_EQ(FaderTable()[i], table[i]) << i;
}

TEST(FaderLookup, GetIndex_FindsTheSmallestIndexAtOrAboveTheValue)
{
    struct sCase
    {
        UBYTE mLastIndex;
        UWORD mValue;
        UBYTE mIndex;
    };
    // A value between two entries goes to the upper one: 7425 lies just past entry 1 (7424), so it
    // gives 2. A value above the last entry in use gives the last index, so 40000 ends at 255 or
    // at 196.
    const sCase cases[] = {
        {255, 0, 0},       {255, 1, 1},       {255, 0x8000, 196}, {255, 32769, 197},
        {255, 40000, 255}, {196, 40000, 196}, {196, 0x8000, 196}, {255, 7425, 2},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cFaderLookup(c.mLastIndex).GetIndex(c.mValue), c.mIndex) << int(c.mLastIndex) << " " << c.mValue;

    // Every entry finds its own index.
    const cFaderLookup fader = FaderLookupTo10dB();
    // The counter is an int because a UBYTE would wrap from 255 to 0 and the loop would not end.
    for (int i = 0; i < cFaderTableSize; ++i)
        ASSERT_EQ(fader.GetIndex(fader.GetValue(static_cast<UBYTE>(i))), i);
}

TEST(FaderLookup, CopiesKeepTheirTableAndLastIndex)
{
    // Held as a cNonLinearLookup, so the assignment has to carry over both the table and the last
    // index.
    cNonLinearLookup lookup = FaderLookupTo0dB();
    EXPECT_EQ(lookup.GetLastIndex(), 196);
    lookup = FaderLookupTo10dB();
    EXPECT_EQ(lookup.GetLastIndex(), 255);
    EXPECT_EQ(lookup.GetTable(), FaderTable());
    EXPECT_EQ(FaderLookupTo0dB().GetValue(255), 0x8000); // clamped to its last entry
}
