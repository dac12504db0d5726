#include "DedodUri/Protocol/CompressorProtocol.h"

#include <gtest/gtest.h>

#include <string>

// The names the engine gives its compressors and their intermediates, which
// the surface, the remote links and scenes address.
TEST(CompressorProtocol, Names)
{
    struct sCase
    {
        std::string mName;
        const char* mExpected;
    };
    const sCase cases[] = {
        {CompressorProtocol::InputChannelName(7), "Compressor, Input Channel 07"},
        {CompressorProtocol::InputChannelName(128), "Compressor, Input Channel 128"},
        {CompressorProtocol::MixChannelName("Aux", 3, "Left"), "Compressor, Aux Channel 03 Left"},
        {CompressorProtocol::InputChannelIntermediateName(12), "Compressor, Input Channel 12 - Intermediate"},
        {CompressorProtocol::MixChannelIntermediateName(64), "Compressor, Mix Channel 64 - Intermediate"},
        {CompressorProtocol::InputSideChainSelectName(1), "SC Select Compressor, Input Channel 01 - Intermediate"},
        {CompressorProtocol::MixSideChainSelectName(9), "SC Select Compressor, Mix Channel 09 - Intermediate"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mName, c.mExpected);
    EXPECT_EQ(CompressorProtocol::InputChannelName(1).rfind(CompressorProtocol::cNamePrefix, 0), 0u);
    EXPECT_EQ(std::string(CompressorProtocol::cInputChannelNameStem) + "%02d",
              CompressorProtocol::cInputChannelNamePattern);
}

TEST(CompressorProtocol, MethodsAndLengths)
{
    EXPECT_EQ(CompressorProtocol::P_THRESHOLD, 0x1000);
    EXPECT_EQ(CompressorProtocol::P_ENABLED, 0x1007);
    EXPECT_EQ(CompressorProtocol::P_MODEL, 0x1008);
    EXPECT_EQ(CompressorProtocol::P_SIDE_CHAIN_BANDS, 0x1019);
    EXPECT_EQ(CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, 0x101A);
    EXPECT_EQ(CompressorProtocol::cNumberOfParameters, 27);
    EXPECT_EQ(CompressorProtocol::sStatusRecord::cLength, 96);
    EXPECT_EQ(CompressorProtocol::sStatusRecord::LengthOf(1), 82);
}
