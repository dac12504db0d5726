#include "Surface/Protocol/NotificationPopupProtocol.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"

#include <gtest/gtest.h>

#include <string>

// The surface's objects that the engine, the strips, the IP controllers and
// the surface's scenes address by name.
TEST(SurfaceObjectsProtocol, Names)
{
    EXPECT_STREQ(SurfaceMIDIProtocol::cManagerName, "Surface MIDI Manager");
    EXPECT_STREQ(SurfaceMIDIProtocol::cStripNameColourManagerName, "MIDI Strip Name Colour Manager");
    EXPECT_STREQ(SurfaceIPControllerProtocol::cLumbraManagerNamePattern, "Surface Lumbra Manager %02d");
    EXPECT_STREQ(SurfaceIPControllerProtocol::cFennixManagerNamePattern, "Surface Fennix Manager %02d");
}

TEST(SurfaceInputsProtocol, Names)
{
    namespace SIP = SurfaceInputsProtocol;
    EXPECT_EQ(SIP::AnalogueInputName(1), "Surface Analogue Input, Number 01");
    EXPECT_EQ(SIP::DravexAnalogueInputName(32), "Surface Dravex Analogue Input, Number 32");
    EXPECT_STREQ(SIP::cDravexDigitalInputNamePattern, "Surface Dravex Digital Input, Number %02d");
    EXPECT_STREQ(SIP::cDravexDigitalOutputNamePattern, "Surface Dravex Digital Output, Number %02d");
    // Each prefix is its pattern before the number.
    const char* const pairs[][2] = {
        {SIP::cAnalogueInputNamePattern, SIP::cAnalogueInputNamePrefix},
        {SIP::cDravexAnalogueInputNamePattern, SIP::cDravexAnalogueInputNamePrefix},
        {SIP::cDravexDigitalInputNamePattern, SIP::cDravexDigitalInputNamePrefix},
        {SIP::cDravexDigitalOutputNamePattern, SIP::cDravexDigitalOutputNamePrefix},
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(std::string(pair[1]) + "%02d", pair[0]);
}

// The touch screen's momentary popup and the surface's links to it.
TEST(NotificationPopupProtocol, NamesAndMethods)
{
    namespace NPP = NotificationPopupProtocol;
    EXPECT_STREQ(NPP::cProcessingManagerName, "Processing Notification Popup Manager");
    EXPECT_STREQ(NPP::cSettingsManagerName, "Settings Notification Popup Manager");
    EXPECT_EQ(NPP::cNumberOfParameters, 2);
    EXPECT_EQ(NPP::M_SHOW_TEXT_CODE, 4096);
    EXPECT_EQ(NPP::M_HIDE, 4097);
    EXPECT_STREQ(NPP::cBankSwitcherName, "Channel Left Bank Switcher");
    EXPECT_EQ(NPP::cBankSwitcherShowMethod, 5553);
    EXPECT_EQ(NPP::cBankSwitcherHideMethod, 5554);
    EXPECT_EQ(NPP::cSelectorLiteShowMethod, 4223);
    EXPECT_EQ(NPP::cSelectorLiteHideMethod, 4224);
    EXPECT_EQ(NPP::TEXT_PRESS_MIX_TO_FREEZE_STRIP, 1);
    EXPECT_EQ(NPP::TEXT_LAST_CODE, 3);
}
