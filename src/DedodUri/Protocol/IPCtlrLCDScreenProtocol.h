#pragma once

// The screens and the brightness of an IP remote controller as their senders
// (the LCD screen managers of the engine's and the surface's IP-controller
// managers) and their receivers (the controller's own screen and brightness
// objects, real or simulated) speak them. Parameter n is method
// PARAMETER_BASE + n; offsets count from the payload's start; texts are 8-bit
// and end with a NUL inside the payload; the one word is big-endian.

#include "KVNet/Core/cKVNetMessage.h"

// A screen's border and mix-send colours; 0 is the screen's own background.
enum eIPCtlrLCDBacklightColours : int
{
    eLCDBacklightOff = 0,
    eLCDBacklightRed = 1,
    eLCDBacklightGreen = 2,
    eLCDBacklightYellow = 3,
    eLCDBacklightBlue = 4,
    eLCDBacklightMagenta = 5,
    eLCDBacklightCyan = 6,
    eLCDBacklightWhite = 7,
};

// The images a screen button can show; 0 is the unlit button.
enum eLCDButtonImages : int
{
    eLCDButtonImageNone = 0,
    eLCDButtonImageRed = 1,
    eLCDButtonImageGreen = 2,
    eLCDButtonImageYellow = 3,
    eLCDButtonImageBlue = 4,
};

enum eLCDNorthWidgetType : int
{
    eLCDNorthText = 0,
    eLCDNorthButton = 1,
};

// The east area: nothing, a meter bar, a fader bar (the DCA level), or the
// fader bar with the meter bar beside it (a channel's level).
enum eLCDEastWidgetType : int
{
    eLCDEastNone = 0,
    eLCDEastMeter = 1,
    eLCDEastDCALevel = 2,
    eLCDEastLevel = 3,
};

enum eLCDSouthWidgetType : int
{
    eLCDSouthText = 0,
    eLCDSouthButton = 1,
    eLCDSouthGain = 2,
    eLCDSouthPan = 3,
};

namespace IPCtlrLCDScreenProtocol
{
constexpr UWORD cNumberOfParameters = 13;

enum eMethod : UWORD
{
    // Byte 0: eIPCtlrLCDBacklightColours.
    M_BORDER_COLOUR = PARAMETER_BASE + 0,
    M_MIX_SEND_COLOUR = PARAMETER_BASE + 1,
    // Byte 0: eLCDNorthWidgetType; then a text widget's text from
    // cWidgetTextOffset, or a button widget's record (below).
    M_NORTH_WIDGET = PARAMETER_BASE + 2,
    // Byte 0: 0 off, 1 on.
    M_NORTH_BUTTON_STATE = PARAMETER_BASE + 3,
    // The text from byte 0.
    M_MID_TEXT_1 = PARAMETER_BASE + 4,
    M_MID_TEXT_2 = PARAMETER_BASE + 5,
    // Byte 0: eLCDEastWidgetType.
    M_EAST_TYPE = PARAMETER_BASE + 6,
    // Byte 0: 0 empty .. 255 full.
    M_EAST_FADER = PARAMETER_BASE + 7,
    M_EAST_METER = PARAMETER_BASE + 8,
    // Byte 0: eLCDSouthWidgetType; text and button widgets as for the north
    // widget, the bars nothing more.
    M_SOUTH_WIDGET = PARAMETER_BASE + 9,
    M_SOUTH_BUTTON_STATE = PARAMETER_BASE + 10,
    M_SOUTH_GAIN = PARAMETER_BASE + 11,
    // Byte 0: a signed byte, negative to the left.
    M_SOUTH_PAN = PARAMETER_BASE + 12,
};

// A widget record: the type at byte 0, then for a text widget the text; for
// a button widget the off image, the on image, the state byte and the text.
constexpr int cWidgetTypeOffset = 0;
constexpr int cWidgetTextOffset = 1;
constexpr int cButtonOffImageOffset = 1;
constexpr int cButtonOnImageOffset = 2;
constexpr int cButtonStateOffset = 3;
constexpr int cButtonTextOffset = 4;
} // namespace IPCtlrLCDScreenProtocol

namespace IPCtlrBrightnessProtocol
{
constexpr UWORD cNumberOfParameters = 1;
// Bytes 0-1: the PWM duty value, big-endian.
constexpr UWORD M_BRIGHTNESS = PARAMETER_BASE + 0;
constexpr int cBrightnessLength = 2;
// The duty values in use, dimmest first.
constexpr UWORD cBrightnessSteps[] = {0, 256, 512, 768, 1024};
} // namespace IPCtlrBrightnessProtocol
