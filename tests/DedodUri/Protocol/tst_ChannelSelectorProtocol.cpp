#include "DedodUri/Protocol/ChannelSelectorProtocol.h"

#include <gtest/gtest.h>

namespace CSP = ChannelSelectorProtocol;

TEST(ChannelSelectorProtocol, Names)
{
    EXPECT_STREQ(CSP::cManagerName, "Channel Selector Manager");
    EXPECT_EQ(CSP::SelectorName(1), "Control Surface Channel Selector 01");
    EXPECT_EQ(CSP::SelectorName(4), "Control Surface Channel Selector 04");
    EXPECT_STREQ(CSP::cLiteName, "Control Surface Channel Selector Lite");
}

// The numbers the selector's relay test, the surface's control links and
// the side-chain selector's back end use today.
TEST(ChannelSelectorProtocol, Methods)
{
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mLiteral;
    };
    const sCase cases[] = {
        {"channel select", CSP::P_CHANNEL_SELECT, 4220},
        {"unlock", CSP::P_UNLOCK, 4221},
        {"preamp gain", CSP::P_PREAMP_GAIN, 4104},
        {"trim", CSP::P_TRIM, 4105},
        {"HPF frequency", CSP::P_HPF_FREQUENCY, 4099},
        {"HPF in", CSP::P_HPF_IN, 4100},
        {"HPF type", CSP::P_HPF_TYPE, 4101},
        {"stereo width", CSP::P_STEREO_WIDTH, 4097},
        {"stereo mode", CSP::P_STEREO_MODE, 4098},
        {"preamp model mode", CSP::PreampModel(PreampModelProtocol::eMode), 4111},
        {"preamp model in", CSP::PreampModel(PreampModelProtocol::eIn), 4112},
        {"preamp model stage 1 valve type", CSP::PreampModel(PreampModelProtocol::eStage1ValveType), 4113},
        {"preamp model harmonic gain", CSP::PreampModel(PreampModelProtocol::eHarmonicGain), 4114},
        {"preamp model stage 2 valve type", CSP::PreampModel(PreampModelProtocol::eStage2ValveType), 4115},
        {"preamp model high drive", CSP::PreampModel(PreampModelProtocol::eHiDrive), 4116},
        {"preamp model stage 2 bias", CSP::PreampModel(PreampModelProtocol::eStage2Bias), 4117},
        {"preamp model HF", CSP::PreampModel(PreampModelProtocol::eHF), 4118},
        {"preamp model out trim", CSP::PreampModel(PreampModelProtocol::eOutTrim), 4119},
        {"LPF frequency", CSP::P_LPF_FREQUENCY, 4102},
        {"LPF in", CSP::P_LPF_IN, 4103},
        {"band 1 frequency", CSP::P_BAND1_FREQUENCY, 4138},
        {"band 1 gain", CSP::P_BAND1_GAIN, 4139},
        {"band 1 frequency range", CSP::P_BAND1_FREQUENCY_RANGE, 4140},
        {"PEQ in", CSP::P_PEQ_IN, 4157},
        {"first GEQ band", CSP::P_FIRST_GEQ_BAND, 0x105C},
        {"gate attack", CSP::P_GATE_ATTACK, 4123},
        {"gate side-chain source", CSP::P_GATE_SIDE_CHAIN_SOURCE, PARAMETER_BASE + 34},
        {"compressor side-chain source", CSP::P_COMPRESSOR_SIDE_CHAIN_SOURCE, PARAMETER_BASE + 91},
        {"band 4 Q", CSP::P_BAND4_Q, 4152},
        {"GEQ graph", CSP::P_GEQ_GRAPH, 4218},
        {"PAFL number", CSP::P_PAFL_NUMBER, 4225},
        {"PAFL clear", CSP::P_PAFL_CLEAR, 4226},
        {"input 7's gain", UWORD(CSP::B_INPUT_GAIN + 6), 5251 + 6},
        {"mix 11's gain", UWORD(CSP::B_MIX_GAIN + 10), 21555 + 10},
        {"PAFL clear of every DCA", CSP::cPAFLClearMethod, 0x5673},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
    EXPECT_EQ(CSP::cNumberOfParameters, 18036);
}
