#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DravexProtocol.h"
#include "DedodUri/Protocol/GigaVOQStatusProtocol.h"
#include "DedodUri/Protocol/PSUStatusProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

// The expander status manager: one parameter per field of each position's
// device status, the cards four to a position.
TEST(DravexStatusProtocol, NamesAndParameters)
{
    namespace DSP = DravexStatusProtocol;
    EXPECT_STREQ(DSP::cTarvexName, "Dedoduri Dravex Status Manager");
    EXPECT_STREQ(DSP::cSurfaceName, "Surface Dravex Status Manager");
    EXPECT_EQ(DSP::cDeviceStatusLength, 26);
    const ParameterFamilyChecks::sExpected expected[] = {
        {4096, 2, 26}, // device status record, input only
        {4098, 2, 1},  // present
        {4100, 2, 1},  // board id
        {4102, 2, 1},  // update state
        {4104, 2, 1},  // locked
        {4106, 2, 1},  // PSU 1 good
        {4108, 2, 1},  // PSU 2 good
        {4110, 2, 1},  // link A
        {4112, 2, 1},  // link B
        {4114, 8, 1},  // card type of slot s of position p: 4114 + 4p + s
    };
    ParameterFamilyChecks::ExpectRows(DSP::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(DSP::cFamilies);
    EXPECT_EQ(DSP::cNumberOfParameters, 26);
    // Position 1 is reached through 4097, 4099, ..., 4113 and 4118..4121.
    EXPECT_EQ(ParameterFamily::Method(DSP::eLinkB, 1), 4113);
    EXPECT_EQ(ParameterFamily::Method(DSP::eCard, DSP::cSlotsPerPosition * 1 + 0), 4118);
    EXPECT_EQ(ParameterFamily::Method(DSP::eCard, DSP::cSlotsPerPosition * 1 + 3), 4121);
}

// The power-supply and high-capacity link status objects the device status
// widgets follow, the Tarvex's and the surface's alike.
TEST(UnitStatusProtocol, PowerSupplyAndLinkStatus)
{
    EXPECT_STREQ(PSUStatusProtocol::cTarvexName, "Tarvex PSU Status");
    EXPECT_STREQ(PSUStatusProtocol::cSurfaceName, "Surface PSU Status");
    const ParameterFamilyChecks::sExpected supplies[] = {{4096, 2, 1}};
    ParameterFamilyChecks::ExpectRows(PSUStatusProtocol::cFamilies, supplies);
    EXPECT_EQ(PSUStatusProtocol::cNumberOfParameters, 2);

    namespace GSP = GigaVOQStatusProtocol;
    EXPECT_STREQ(GSP::cTarvexName, "Tarvex GigaVOQ Status");
    EXPECT_STREQ(GSP::cSurfaceName, "Surface GigaVOQ Status");
    const ParameterFamilyChecks::sExpected link[] = {{4096, 1, 3}};
    ParameterFamilyChecks::ExpectRows(GSP::cFamilies, link);
    EXPECT_EQ(GSP::cNumberOfParameters, 1);
    EXPECT_EQ(GSP::cPortAUpByte, 0);
    EXPECT_EQ(GSP::cPortBUpByte, 1);
    EXPECT_EQ(GSP::cLinkModeByte, 2);
    EXPECT_EQ(GSP::cModeHighCapacity, 1);
    EXPECT_EQ(GSP::cModeFibre, 2);
    EXPECT_EQ(GSP::cModeFibreConvert, 3);
}

TEST(DelaySettingsProtocol, NamesAndParameters)
{
    namespace DSP = DelaySettingsProtocol;
    EXPECT_STREQ(DSP::cName, "Delay Settings");
    const struct
    {
        UWORD mMethod;
        UWORD mExpected;
    } cases[] = {
        {DSP::P_INPUT_UNITS, 4096}, {DSP::P_INPUT_MUTE_ON_CHANGE, 4097},
        {DSP::P_MIX_UNITS, 4098},   {DSP::P_MIX_MUTE_ON_CHANGE, 4099},
        {DSP::P_PFL_UNITS, 4100},   {DSP::P_PFL_MUTE_ON_CHANGE, 4101},
        {DSP::P_TEMPERATURE, 4102},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mMethod, c.mExpected);
    EXPECT_EQ(DSP::cNumberOfParameters, 7);
}
