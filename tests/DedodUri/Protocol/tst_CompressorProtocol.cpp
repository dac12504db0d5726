#include "DedodUri/Protocol/CompressorProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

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
        {CompressorProtocol::SideChainSourceInputName(5), "Compressor side chain source, Input Channel 05"},
        {CompressorProtocol::SideChainSourceMixName("Mono Group", 1, ""),
         "Compressor side chain source, Mono Group Channel 01 "},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mName, c.mExpected);
    EXPECT_EQ(CompressorProtocol::InputChannelName(1).rfind(CompressorProtocol::cNamePrefix, 0), 0u);
    EXPECT_EQ(std::string(CompressorProtocol::cInputChannelNameStem) + "%02d",
              CompressorProtocol::cInputChannelNamePattern);
    EXPECT_EQ(CompressorProtocol::SideChainSourceMixName("Main", 1, "Left")
                  .rfind(CompressorProtocol::cSideChainSourceNamePrefix, 0),
              0u);
    EXPECT_EQ(std::string(CompressorProtocol::cSideChainSourceInputStem) + "%02d",
              CompressorProtocol::cSideChainSourceInputPattern);
}

// One single parameter per family, in method order: the payload of each
// as the compressor's parameter table reads and reports it.
TEST(CompressorProtocol, Families)
{
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 2}, {0x1001, 1, 1},  {0x1002, 1, 2},  {0x1003, 1, 2}, {0x1004, 1, 2}, {0x1005, 1, 5},
        {0x1006, 1, 2}, {0x1007, 1, 1},  {0x1008, 1, 1},  {0x1009, 1, 1}, {0x100A, 1, 1}, {0x100B, 1, 1},
        {0x100C, 1, 1}, {0x100D, 1, 2},  {0x100E, 1, 2},  {0x100F, 1, 1}, {0x1010, 1, 2}, {0x1011, 1, 2},
        {0x1012, 1, 1}, {0x1013, 1, 2},  {0x1014, 1, 2},  {0x1015, 1, 2}, {0x1016, 1, 2}, {0x1017, 1, 1},
        {0x1018, 1, 1}, {0x1019, 1, 59}, {0x101A, 1, 30},
    };
    ParameterFamilyChecks::ExpectRows(CompressorProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(CompressorProtocol::cFamilies);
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
