/*
 * Pins the names and methods of the user keys, of the manager that holds their state, and of the
 * soft rotaries' pages. Both managers start at 4096 and are told apart by object name.
 */
#include "Surface/Protocol/SoftKeysProtocol.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

TEST(SoftKeysProtocol, NamesAndState)
{
    EXPECT_EQ(SoftKeysProtocol::SwitchName(1), "Control Surface User 01 Switch");
    EXPECT_EQ(SoftKeysProtocol::SwitchName(24), "Control Surface User 24 Switch");
    EXPECT_EQ(SoftKeysProtocol::LEDName(12), "Control Surface User 12 LED");
    EXPECT_EQ(SoftKeysProtocol::P_STATE, 4096);
}

// What the touch screen's soft-key copy, the scene manager and the remote
// links address.
TEST(SoftKeysProtocol, ManagerNameAndMethods)
{
    EXPECT_STREQ(SoftKeysProtocol::cManagerName, "Surface Soft Controls");
    EXPECT_EQ(SoftKeysProtocol::cNumberOfSoftKeys, 26);
    EXPECT_EQ(SoftKeysProtocol::cNumberOfCompactSoftKeys, 19);
    EXPECT_EQ(SoftKeysProtocol::P_SWITCH_STATE, 4096);
    EXPECT_EQ(SoftKeysProtocol::P_LED_COLOUR, 4122);
    EXPECT_EQ(SoftKeysProtocol::P_SWITCH_SETTING, 4148);
    // The four parameter groups each hold one method per soft key, so they start 26 apart: 4096,
    // 4122, 4148, 4174. A 27th key would move the last three and raise the total of 4 * 26 = 104.
    EXPECT_EQ(SoftKeysProtocol::P_LED_SETTING, 4174);
    EXPECT_EQ(SoftKeysProtocol::cNumberOfManagerParameters, 104);
}

TEST(SoftRotariesProtocol, NameFamiliesAndScreens)
{
    namespace SRP = SoftRotariesProtocol;
    EXPECT_STREQ(SRP::cName, "Soft Rotaries Control Manager");
    const ParameterFamilyChecks::sExpected expected[] = {{4096, 3, 28}, {4099, 3, 28}};
    ParameterFamilyChecks::ExpectRows(SRP::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(SRP::cFamilies);
    EXPECT_EQ(SRP::cNumberOfParameters, 6);
    // Two families of three methods fill 4096 to 4101, so 4102 is the first number that must not
    // decode.
    EXPECT_FALSE(ParameterFamily::Decode<SRP::eFamily>(4102));

    // Touch-screen types: processing, settings, unified, external.
    const SRP::eFamily screens[] = {SRP::eProcessingPage, SRP::eSettingsPage, SRP::eProcessingPage, SRP::eSettingsPage};
    // Unified screens share the processing pages and external ones the settings pages, so four
    // types map to two families.
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(SRP::PagesOfTouchScreen(type), screens[type]) << type;
    // The settings pages start at 4099, and 4099 + 2 = 4101 is their last page.
    EXPECT_EQ(ParameterFamily::Method(SRP::PagesOfTouchScreen(3), 2), 4101);
}
