#include "DedodUri/Protocol/ChannelMapperProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

namespace CMP = ChannelMapperProtocol;

TEST(ChannelMapperProtocol, NameAndMethods)
{
    EXPECT_STREQ(CMP::cName, "Channel Mapper");
    EXPECT_EQ(CMP::cNumberOfParameters, 330);
    // As the surface, the monitor mixer and the dynamics manager link them.
    EXPECT_EQ(CMP::P_VIRTUAL_SOUND_CHECK_MODE, 4230);
    EXPECT_EQ(CMP::P_TALK_SWITCH_1, 4323);
    EXPECT_EQ(CMP::P_TALKBACK_ACTIVE, 4325);
    EXPECT_EQ(CMP::P_TALKBACK_RESET, 0xE6 + PARAMETER_BASE);
    EXPECT_EQ(CMP::P_DYNAMICS_UNIT_INPUTS, 4425);
    EXPECT_EQ(CMP::P_DYNAMICS_UNIT_INPUTS, PARAMETER_BASE + CMP::cNumberOfParameters - 1);
}

TEST(ChannelMapperProtocol, Families)
{
    const ParameterFamilyChecks::sExpected expected[] = {
        {4102, 128, 1}, {4258, 64, 1}, {4327, 64, 1}, {4391, 16, 1}, {4407, 16, 1},
    };
    ParameterFamilyChecks::ExpectRows(CMP::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(CMP::cFamilies);
    EXPECT_EQ(ParameterFamily::Method(CMP::eTalkbackAssign, 9), 4258 + 9);
    EXPECT_EQ(ParameterFamily::Method(CMP::eShortReturn, 3), PARAMETER_BASE + 0x127 + 3);
    EXPECT_EQ(ParameterFamily::Method(CMP::eShortSend, 3), PARAMETER_BASE + 0x137 + 3);
    EXPECT_EQ(ParameterFamily::Method(CMP::eVirtualInputActive, 0), PARAMETER_BASE + 6);
    EXPECT_FALSE(ParameterFamily::Decode<CMP::eFamily>(CMP::P_TALKBACK_ACTIVE));
}
