/*
 * Pins the selector lite's name, the ends of its method range, single methods within it, and the
 * starts of the pre-amp runs for inputs and mixes.
 */
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"

#include <gtest/gtest.h>

namespace CSL = ChannelSelectorLiteProtocol;

// The numbers the selector lite, the surface's control links and the touch
// screen's side-chain source bridge use today.
TEST(ChannelSelectorLiteProtocol, NameAndMethods)
{
    EXPECT_STREQ(CSL::cName, "Control Surface Channel Selector Lite");
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mLiteral;
    };
    // The two side-chain rows are written as offsets from PARAMETER_BASE and follow it if it
    // moves; the other rows are absolute and would then fail.
    const sCase cases[] = {
        {"first", CSL::cFirstMethod, 4096},
        {"last", CSL::cLastMethod, 4226},
        {"channel select", CSL::P_CHANNEL_SELECT, 4220},
        {"unlock", CSL::P_UNLOCK, 4221},
        {"lowest band type", CSL::P_LOWEST_BAND_TYPE, 4158},
        {"highest band type", CSL::P_HIGHEST_BAND_TYPE, 4159},
        {"gate side-chain source", CSL::P_GATE_SIDE_CHAIN_SOURCE, PARAMETER_BASE + 34},
        {"compressor side-chain source", CSL::P_COMPRESSOR_SIDE_CHAIN_SOURCE, PARAMETER_BASE + 91},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
    // Both ends of the range count: 4226 - 4096 + 1 = 131.
    EXPECT_EQ(CSL::cNumberOfParameters, 131);
}

TEST(ChannelSelectorLiteProtocol, PreAmpRuns)
{
    struct sCase
    {
        const char* mWhat;
        CSL::sPreAmpRuns mRuns;
        CSL::sPreAmpRuns mLiteral;
    };
    // The literals fill sPreAmpRuns by position. Gain to phantom is 128 for inputs and 64 for
    // mixes, and pad to SRC bypass repeats that step.
    const sCase cases[] = {
        {"input", CSL::cInputPreAmp, {5251, 5379, 5763, 5891}},
        {"mix", CSL::cMixPreAmp, {21555, 21619, 21811, 21875}},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(c.mRuns.mGain, c.mLiteral.mGain) << c.mWhat;
        EXPECT_EQ(c.mRuns.mPhantom, c.mLiteral.mPhantom) << c.mWhat;
        EXPECT_EQ(c.mRuns.mPad, c.mLiteral.mPad) << c.mWhat;
        EXPECT_EQ(c.mRuns.mSRCBypass, c.mLiteral.mSRCBypass) << c.mWhat;
    }
}
