// The graphs' own objects: the compressor, gate and EQ graphs number their
// parameters as the forms link them, and the compressor models and gate
// types the engine and the graphs share.

#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Protocol/eGateType.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

TEST(GraphDriversProtocol, CompressorAndGateGraphs)
{
    // Eleven families of one method each, running from 4096 to 4106 without a gap. Inserting one
    // in the middle would move the methods after it, and so the numbers the forms link.
    const ParameterFamilyChecks::sExpected compressor[] = {
        {4096, 1, 1}, {4097, 1, 1}, {4098, 1, 2}, {4099, 1, 2}, {4100, 1, 2}, {4101, 1, 1},
        {4102, 1, 2}, {4103, 1, 1}, {4104, 1, 1}, {4105, 1, 2}, {4106, 1, 2},
    };
    ParameterFamilyChecks::ExpectRows(CompressorProtocol::GraphDriver::cFamilies, compressor);
    ParameterFamilyChecks::ExpectRoundTrips(CompressorProtocol::GraphDriver::cFamilies);
    EXPECT_EQ(CompressorProtocol::GraphDriver::cNumberOfParameters, 11);
    EXPECT_EQ(CompressorProtocol::GraphDriver::cMaxRatioIndex, 40);

    const ParameterFamilyChecks::sExpected gate[] = {{4096, 1, 1}, {4097, 1, 2}, {4098, 1, 2}, {4099, 1, 1}};
    ParameterFamilyChecks::ExpectRows(GateProtocol::GraphDriver::cFamilies, gate);
    ParameterFamilyChecks::ExpectRoundTrips(GateProtocol::GraphDriver::cFamilies);
    EXPECT_EQ(GateProtocol::GraphDriver::cNumberOfParameters, 4);

    // The enumerators' values double as indexes into the titles below: 5 must find the ducker's
    // title and 6 the peak limiter's, so the enumeration and the title order have to change
    // together.
    EXPECT_EQ(eCompressDucker, 5);
    EXPECT_EQ(eCompressPeakLimiter76, 6);
    const char* const titles[] = {
        "Compressor Manual Peak", "Compressor Manual RMS",      "Compressor Opto", "Compressor 16T", "Compressor 16 VU",
        "Compressor Ducker",      "Compressor Peak Limiter 76",
    };
    for (int model = 0; model < 7; ++model)
        EXPECT_STREQ(CompressTypeTitle(model), titles[model]) << model;
    // Both neighbours of the valid range 0 to 6 give a null pointer, so a caller with an unchecked
    // model has to test the result before using it as text.
    EXPECT_EQ(CompressTypeTitle(7), nullptr);
    EXPECT_EQ(CompressTypeTitle(-1), nullptr);
    EXPECT_EQ(eGateTypeDucker, 1);
}

TEST(GraphDriversProtocol, EqualiserGraphs)
{
    using namespace EqualiserProtocol::PEQGraphDriver;
    // Four bands: 38 parameters, the blocks four apart.
    EXPECT_EQ(cBypass, 4099);
    // Six parameters come before the blocks, and each of the eight blocks has one parameter per
    // band: 6 + 8 * 4 = 38. One band gives 6 + 8 = 14.
    EXPECT_EQ(NumberOfParameters(4), 38);
    const UWORD bases[cNumberOfBlocks] = {4102, 4106, 4110, 4114, 4118, 4122, 4126, 4130};
    for (int b = 0; b < cNumberOfBlocks; ++b)
        EXPECT_EQ(BlockBase(eBlock(b), 4), bases[b]) << "block " << b;
    // A block's base depends on the band count. Frequency is block 1, so two bands put it at 4102
    // + 1 * 2 = 4104, against 4106 with four. The side chain's two frequencies are this block's
    // bands 0 and 1.
    EXPECT_EQ(BlockBase(eFrequency, 2), 4104);
    EXPECT_EQ(cSideChainBands, 2);
    EXPECT_EQ(cSideChainHighPassFrequency, 4104);
    EXPECT_EQ(cSideChainLowPassFrequency, 4105);
    EXPECT_EQ(NumberOfParameters(1), 14);
    EXPECT_EQ(BlockPayload(eGain), 2);
    EXPECT_EQ(BlockPayload(eType), 1);
    EXPECT_EQ(BlockPayload(eBandBypass), 1);
    EXPECT_EQ(BlockPayload(eFrequencyRange), 4);

    const ParameterFamilyChecks::sExpected highPass[] = {{4097, 1, 1}, {4098, 1, 2}, {4099, 1, 1}};
    ParameterFamilyChecks::ExpectRows(EqualiserProtocol::HPFGraphDriver::cFamilies, highPass);
    // The count includes 4096, which has no row above, so it is one more than the number of
    // families.
    EXPECT_EQ(EqualiserProtocol::HPFGraphDriver::cNumberOfParameters, 4);
    const ParameterFamilyChecks::sExpected lowPass[] = {{4096, 1, 1}, {4097, 1, 2}};
    ParameterFamilyChecks::ExpectRows(EqualiserProtocol::LPFGraphDriver::cFamilies, lowPass);
    EXPECT_EQ(EqualiserProtocol::LPFGraphDriver::cNumberOfParameters, 2);
}
