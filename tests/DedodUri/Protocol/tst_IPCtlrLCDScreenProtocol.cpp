#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"

#include <gtest/gtest.h>

#include <iterator>

// An IP controller's strip screen as its senders and the controller speak
// it: the values its messages carry, one method per parameter, and where a
// widget record keeps its fields.
TEST(IPCtlrLCDScreenProtocol, ValuesMethodsAndWidgetRecords)
{
    namespace LCD = IPCtlrLCDScreenProtocol;
    EXPECT_EQ(LCD::cNumberOfParameters, 13);
    const int numbers[][2] = {
        // Border and mix-send colours.
        {eLCDBacklightOff, 0},
        {eLCDBacklightRed, 1},
        {eLCDBacklightGreen, 2},
        {eLCDBacklightYellow, 3},
        {eLCDBacklightBlue, 4},
        {eLCDBacklightMagenta, 5},
        {eLCDBacklightCyan, 6},
        {eLCDBacklightWhite, 7},
        // Button images.
        {eLCDButtonImageNone, 0},
        {eLCDButtonImageRed, 1},
        {eLCDButtonImageGreen, 2},
        {eLCDButtonImageYellow, 3},
        {eLCDButtonImageBlue, 4},
        // The widgets of each area.
        {eLCDNorthText, 0},
        {eLCDNorthButton, 1},
        {eLCDEastNone, 0},
        {eLCDEastMeter, 1},
        {eLCDEastDCALevel, 2},
        {eLCDEastLevel, 3},
        {eLCDSouthText, 0},
        {eLCDSouthButton, 1},
        {eLCDSouthGain, 2},
        {eLCDSouthPan, 3},
        // The methods, parameter by parameter.
        {LCD::M_BORDER_COLOUR, 4096},
        {LCD::M_MIX_SEND_COLOUR, 4097},
        {LCD::M_NORTH_WIDGET, 4098},
        {LCD::M_NORTH_BUTTON_STATE, 4099},
        {LCD::M_MID_TEXT_1, 4100},
        {LCD::M_MID_TEXT_2, 4101},
        {LCD::M_EAST_TYPE, 4102},
        {LCD::M_EAST_FADER, 4103},
        {LCD::M_EAST_METER, 4104},
        {LCD::M_SOUTH_WIDGET, 4105},
        {LCD::M_SOUTH_BUTTON_STATE, 4106},
        {LCD::M_SOUTH_GAIN, 4107},
        {LCD::M_SOUTH_PAN, 4108},
        // A widget record: a text widget's text after its type; a button's
        // off image, on image, state and text.
        {LCD::cWidgetTypeOffset, 0},
        {LCD::cWidgetTextOffset, 1},
        {LCD::cButtonOffImageOffset, 1},
        {LCD::cButtonOnImageOffset, 2},
        {LCD::cButtonStateOffset, 3},
        {LCD::cButtonTextOffset, 4},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n[0], n[1]) << "row " << std::distance(numbers, &n);
}

// The controller's one brightness: a big-endian duty value on one parameter.
TEST(IPCtlrLCDScreenProtocol, Brightness)
{
    namespace B = IPCtlrBrightnessProtocol;
    EXPECT_EQ(B::cNumberOfParameters, 1);
    EXPECT_EQ(B::M_BRIGHTNESS, 4096);
    EXPECT_EQ(B::cBrightnessLength, 2);
    const int steps[] = {0, 256, 512, 768, 1024};
    ASSERT_EQ(std::size(B::cBrightnessSteps), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(B::cBrightnessSteps[i], steps[i]) << "step " << i;
}
