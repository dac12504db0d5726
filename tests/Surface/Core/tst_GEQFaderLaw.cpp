/*
 * Pins the integer fader law to exact arithmetic: 256 positions spread over gains 0x7400 to
 * 0x8C00, truncated both ways. It compares the whole range against a double calculation first,
 * then fixes the edge values by hand. The band labels and the reading of the analyser message are
 * checked beside it.
 */
#include "Surface/Core/Banks/GEQFaderLaw.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

TEST(GEQFaderLaw, PositionsAndGainsMatchTheExactLaw)
{
    // An int counter is needed here: a UBYTE would wrap from 255 to 0 and the loop would not end.
    for (int position = 0; position <= 255; ++position)
    {
        const double exact = std::trunc(position * (6144.0 / 255.0) + 29696.0);
        ASSERT_EQ(GEQFaderLaw::PositionToGain(UBYTE(position)), exact) << position;
    }
    for (int gain = 0x7400; gain <= 0x8C00; ++gain)
    {
        const double exact = std::trunc((gain - 29696.0) / (6144.0 / 255.0));
        ASSERT_EQ(GEQFaderLaw::GainToPosition(UWORD(gain)), exact) << gain;
    }
    // The cases of the fader: ends, the two flat positions and their neighbours.
    EXPECT_EQ(GEQFaderLaw::PositionToGain(0), 0x7400);
    EXPECT_EQ(GEQFaderLaw::PositionToGain(255), 0x8C00);
    // 127 * 24.094 + 29696 = 32755.95, truncated to 0x7FF3. No position lands on 0x8000, so 127
    // and 128 both count as flat.
    EXPECT_EQ(GEQFaderLaw::PositionToGain(127), 0x7FF3);
    EXPECT_EQ(GEQFaderLaw::PositionToGain(128), 0x800C);
    EXPECT_EQ(GEQFaderLaw::PositionToGain(126), 0x7FDB);
    EXPECT_EQ(GEQFaderLaw::PositionToGain(129), 0x8024);
    // Truncating both ways can lose a step: position 127 gives 0x7FF3, which reads back as 126.96
    // and so 126.
    EXPECT_EQ(GEQFaderLaw::GainToPosition(0x7FF3), 126);
    EXPECT_EQ(GEQFaderLaw::GainToPosition(0x8000), 127);
    EXPECT_TRUE(GEQFaderLaw::IsFlat(0x7FF3));
    EXPECT_TRUE(GEQFaderLaw::IsFlat(0x800C));
    EXPECT_FALSE(GEQFaderLaw::IsFlat(0x7FDB));
    EXPECT_FALSE(GEQFaderLaw::IsFlat(0x8024));
}

TEST(GEQFaderLaw, GainsBeyondTheRangeGoToTheFadersEnds)
{
    EXPECT_EQ(GEQFaderLaw::GainToPosition(0), 0);
    EXPECT_EQ(GEQFaderLaw::GainToPosition(0x73FF), 0);
    EXPECT_EQ(GEQFaderLaw::GainToPosition(0x8C01), 255);
    EXPECT_EQ(GEQFaderLaw::GainToPosition(0xFFFF), 255);
    EXPECT_STREQ(GEQFaderLaw::BandLabel(-1), "");
    EXPECT_STREQ(GEQFaderLaw::BandLabel(28), "");
}

TEST(GEQFaderLaw, EveryBandHasItsFiveCharacterLabel)
{
    const char* const labels[28] = {
        " 31  ", " 40  ", " 50  ", " 63  ", " 80  ", " 100 ", " 125 ", " 160 ", " 200 ", " 250 ",
        " 315 ", " 400 ", " 500 ", " 630 ", " 800 ", " 1k  ", "1.25k", "1.6k ", " 2k  ", "2.5k ",
        "3.15k", " 4k  ", " 5k  ", "6.3k ", " 8k  ", " 10k ", "12.5k", " 16k ",
    };
    for (int band = 0; band < 28; ++band)
        EXPECT_STREQ(GEQFaderLaw::BandLabel(band), labels[band]) << "band " << band;
}

TEST(GEQFaderLaw, RTAMessagesAreLengthChecked)
{
    cTraceCapture capture;
    std::vector<UBYTE> message(63, 0);
    message[4 + 2 * 3] = 0xFF;
    // Levels are signed 16-bit values, high byte first, from byte 4 on: 0xFF38 is -200.
    message[5 + 2 * 3] = 0x38; // band 3 at -200
    message[62] = 5;           // band 3 peaks
    GEQFaderLaw::sRTA rta;
    ASSERT_TRUE(GEQFaderLaw::ReadRTA(message.data(), int(message.size()), rta));
    EXPECT_EQ(rta.mLevels[3], -200);
    EXPECT_EQ(rta.mPeakBand, 3);
    message[62] = 1;
    ASSERT_TRUE(GEQFaderLaw::ReadRTA(message.data(), int(message.size()), rta));
    EXPECT_EQ(rta.mPeakBand, -1);

    GEQFaderLaw::sRTA untouched;
    // One byte less than the 63 needed would cut off the peak byte at index 62.
    EXPECT_FALSE(GEQFaderLaw::ReadRTA(message.data(), 62, untouched));
    EXPECT_TRUE(capture.Contains("RTA message too short 62 63"));
    EXPECT_EQ(untouched.mPeakBand, -1);
}
