/*
 * Writes channel delays through cFPGADelayUnit and reads back the commands it left for the FPGA,
 * walking a table of channel and delay pairs placed along the limits. An accepted write must show
 * up as one command with one data word, a refused one as a trace and no command. The address given
 * for a bad channel and the SDRAM start command are checked at the end.
 */
#include "DedodUri/Core/Processors/cFPGADelayUnit.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/Rings/cFPGARingFixture.h"

#include <gtest/gtest.h>

#include <string>

using FPGADelayUnitTest = cFPGARingFixture;

TEST_F(FPGADelayUnitTest, DelaysLandInTheirBanks)
{
    cFPGADelayUnit unit(&mDriver);
    struct sCase
    {
        UWORD mChannel;
        ULONG mDelay;
        int mAddress; // -1: refused
        const char* mTrace;
    };
    // Channels 0 to 127 take delays up to 32767, 128 to 191 up to 65535. From 160 on the address
    // skips 32, so 160 lands at 192.
    const sCase cases[] = {
        {0, 0, 0, nullptr},
        {100, 32767, 100, nullptr},
        {100, 32768, -1, "Delay value too high"},
        {127, 32767, 127, nullptr},
        {128, 65535, 128, nullptr},      // mix 0
        {128 + 40, 40000, 200, nullptr}, // mix 40
        {159, 65535, 159, nullptr},
        {160, 65535, 192, nullptr},
        {191, 65535, 223, nullptr},
        {191, 65536, -1, "Delay value too high"},
        {192, 0, -1, "ChannelNumber out of range"},
        {0xFFFF, 0, -1, "ChannelNumber out of range"},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture capture;
        unit.WriteDelayAmount(c.mChannel, c.mDelay);
        const std::vector<sFDSPCommand> written = Drain(eFPGADelayUnit);
        if (c.mAddress < 0)
        {
            EXPECT_TRUE(written.empty()) << c.mChannel;
            EXPECT_TRUE(capture.Contains(c.mTrace)) << c.mChannel;
        }
        else
        {
            ASSERT_EQ(written.size(), 1u) << c.mChannel;
            EXPECT_EQ(written[0].mAddress, c.mAddress) << c.mChannel;
            EXPECT_EQ(written[0].mCount, 1);
            EXPECT_EQ(written[0].mData[0], c.mDelay) << c.mChannel;
            EXPECT_FALSE(capture.Contains("ERROR")) << c.mChannel;
        }
    }
    // 256 lies above 223, the highest address a valid channel gets.
    EXPECT_EQ(cFPGADelayUnit::GetChannelAddress(192), 256);
    EXPECT_EQ(cFPGADelayUnit::GetChannelAddress(255), 256);

    unit.StartSDRAMInitSequence();
    EXPECT_EQ(Words(Drain(eFPGADelayUnit)), (std::vector<std::pair<UWORD, ULONG>>{{0xE000, 0}}));
}
