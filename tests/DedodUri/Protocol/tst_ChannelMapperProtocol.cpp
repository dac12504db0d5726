#include "DedodUri/Protocol/ChannelMapperProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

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
        {4102, 128, 1}, {4230, 1, 1}, {4258, 64, 1}, {4327, 64, 1}, {4391, 16, 1}, {4407, 16, 1},
    };
    ParameterFamilyChecks::ExpectRows(CMP::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(CMP::cFamilies);
    EXPECT_EQ(ParameterFamily::Method(CMP::eTalkbackAssign, 9), 4258 + 9);
    EXPECT_EQ(ParameterFamily::Method(CMP::eShortReturn, 3), PARAMETER_BASE + 0x127 + 3);
    EXPECT_EQ(ParameterFamily::Method(CMP::eShortSend, 3), PARAMETER_BASE + 0x137 + 3);
    EXPECT_EQ(ParameterFamily::Method(CMP::eVirtualInputActive, 0), PARAMETER_BASE + 6);
    EXPECT_FALSE(ParameterFamily::Decode<CMP::eFamily>(CMP::P_TALKBACK_ACTIVE));
}

// Every single method of the mapper's table, and where its runs of switches
// start and end.
TEST(ChannelMapperProtocol, EveryMethodOfTheTable)
{
    const std::pair<UWORD, int> methods[] = {
        {CMP::P_INPUT_CHANNELS, 4096},
        {CMP::P_VIRTUAL_SOUND_CHECK, 4097},
        {CMP::P_RANGE_START, 4098},
        {CMP::P_RANGE_END, 4099},
        {CMP::P_RANGE_START_LIMITS, 4100},
        {CMP::P_RANGE_END_LIMITS, 4101},
        {CMP::P_VIRTUAL_SOUND_CHECK_MODE, 4230},
        {CMP::P_VIRTUAL_SOUND_CHECK_PORT, 4231},
        {CMP::P_LOCAL_OUTPUTS, 4232},
        {CMP::P_INSERT_RETURNS_1, 4233},
        {CMP::P_INSERT_RETURNS_2, 4234},
        {CMP::P_IO_MODULE_1_OUTPUTS, 4235},
        {CMP::P_IO_MODULE_2_OUTPUTS, 4236},
        {CMP::P_IO_MODULE_3_OUTPUTS, 4237},
        {CMP::P_GVOQ_OUTPUTS, 4238},
        {CMP::P_DRAVEX_1_OUTPUTS, 4239},
        {CMP::P_DRAVEX_2_OUTPUTS, 4240},
        {CMP::P_QO_OUTPUTS, 4241},
        {CMP::P_FIRST_MIX_EXTERNAL_INPUTS, 4242},
        {CMP::P_MAIN_EXTERNAL_INPUTS, 4246},
        {CMP::P_FIRST_MIX_INSERT_RETURNS, 4249},
        {CMP::P_MAIN_INSERT_RETURNS, 4253},
        {CMP::P_RACK_INPUTS, 4256},
        {CMP::P_TALKBACK_SOURCE, 4257},
        {CMP::P_TALKBACK_ASSIGN_CLEAR, 4322},
        {CMP::P_TALK_SWITCH_1, 4323},
        {CMP::P_TALK_SWITCH_2, 4324},
        {CMP::P_TALKBACK_ACTIVE, 4325},
        {CMP::P_TALKBACK_RESET, 4326},
        {CMP::P_EXTERNAL_TALK_TO_PAFL, 4423},
        {CMP::P_SURFACE_HEADPHONE_PAFL, 4424},
        {CMP::P_DYNAMICS_UNIT_INPUTS, 4425},
    };
    for (const auto& [method, expected] : methods)
        EXPECT_EQ(method, expected);
    const std::tuple<CMP::eFamily, int, int> runs[] = {
        {CMP::eVirtualInputActive, 4102, 4229}, {CMP::eVirtualSoundCheckMode, 4230, 4230},
        {CMP::eTalkbackAssign, 4258, 4321},     {CMP::eSignalGeneratorAssign, 4327, 4390},
        {CMP::eShortReturn, 4391, 4406},        {CMP::eShortSend, 4407, 4422},
    };
    for (const auto& [family, first, last] : runs)
    {
        EXPECT_EQ(ParameterFamily::Method(family, 0), first) << family;
        EXPECT_EQ(ParameterFamily::Method(family, UBYTE(last - first)), last) << family;
    }
}
