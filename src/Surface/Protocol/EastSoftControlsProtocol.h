#pragma once

// The surface's soft controls beside a touch screen, which the touch screen's
// east zone labels and assigns: two rows (upper and lower) of three soft
// rotaries, each with an RGB LED, an "in" switch with its LED and a peak LED
// per row, and the one-of-three page switch over the three east-page keys.
// The processing screen's block and the settings screen's block differ only
// in the word after "Control Surface"; each name is taken after the
// surface's name prefix.

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

namespace EastSoftControlsProtocol
{
constexpr int cNumberOfBlocks = 2;
constexpr int cRotariesPerRow = 3;
constexpr int cNumberOfRows = 2;
constexpr int cNumberOfPages = 3;

enum eBlock : int
{
    eProcessingBlock,
    eSettingsBlock,
};
enum eRow : int
{
    eUpperRow,
    eLowerRow,
};

// The block a touch screen of a type labels: the processing screen (0) the
// processing block, every other the settings block.
constexpr eBlock BlockOfTouchScreen(int touchScreenType)
{
    return touchScreenType == 0 ? eProcessingBlock : eSettingsBlock;
}

// [block]
constexpr const char* cPageSwitchNames[cNumberOfBlocks] = {
    SurfacePanelProtocol::cProcessingEastPageSwitchManager,
    SurfacePanelProtocol::cSettingsEastPageSwitchManager,
};
// [block][row][rotary]
constexpr const char* cRotaryNames[cNumberOfBlocks][cNumberOfRows][cRotariesPerRow] = {
    {{SurfacePanelProtocol::cProcessingSoftRotaries[0][0], SurfacePanelProtocol::cProcessingSoftRotaries[0][1],
      SurfacePanelProtocol::cProcessingSoftRotaries[0][2]},
     {SurfacePanelProtocol::cProcessingSoftRotaries[1][0], SurfacePanelProtocol::cProcessingSoftRotaries[1][1],
      SurfacePanelProtocol::cProcessingSoftRotaries[1][2]}},
    {{SurfacePanelProtocol::cSettingsSoftRotaries[0][0], SurfacePanelProtocol::cSettingsSoftRotaries[0][1],
      SurfacePanelProtocol::cSettingsSoftRotaries[0][2]},
     {SurfacePanelProtocol::cSettingsSoftRotaries[1][0], SurfacePanelProtocol::cSettingsSoftRotaries[1][1],
      SurfacePanelProtocol::cSettingsSoftRotaries[1][2]}},
};
constexpr const char* cRotaryLEDNames[cNumberOfBlocks][cNumberOfRows][cRotariesPerRow] = {
    {{SurfacePanelProtocol::cProcessingSoftRotaryLEDs[0][0], SurfacePanelProtocol::cProcessingSoftRotaryLEDs[0][1],
      SurfacePanelProtocol::cProcessingSoftRotaryLEDs[0][2]},
     {SurfacePanelProtocol::cProcessingSoftRotaryLEDs[1][0], SurfacePanelProtocol::cProcessingSoftRotaryLEDs[1][1],
      SurfacePanelProtocol::cProcessingSoftRotaryLEDs[1][2]}},
    {{SurfacePanelProtocol::cSettingsSoftRotaryLEDs[0][0], SurfacePanelProtocol::cSettingsSoftRotaryLEDs[0][1],
      SurfacePanelProtocol::cSettingsSoftRotaryLEDs[0][2]},
     {SurfacePanelProtocol::cSettingsSoftRotaryLEDs[1][0], SurfacePanelProtocol::cSettingsSoftRotaryLEDs[1][1],
      SurfacePanelProtocol::cSettingsSoftRotaryLEDs[1][2]}},
};
// [block][row]
constexpr const char* cInSwitchNames[cNumberOfBlocks][cNumberOfRows] = {
    {SurfacePanelProtocol::cProcessingSoftUpperInSwitch, SurfacePanelProtocol::cProcessingSoftLowerInSwitch},
    {SurfacePanelProtocol::cSettingsSoftUpperInSwitch, SurfacePanelProtocol::cSettingsSoftLowerInSwitch},
};
constexpr const char* cInLEDNames[cNumberOfBlocks][cNumberOfRows] = {
    {SurfacePanelProtocol::cProcessingSoftUpperInLED, SurfacePanelProtocol::cProcessingSoftLowerInLED},
    {SurfacePanelProtocol::cSettingsSoftUpperInLED, SurfacePanelProtocol::cSettingsSoftLowerInLED},
};
constexpr const char* cPeakLEDNames[cNumberOfBlocks][cNumberOfRows] = {
    {SurfacePanelProtocol::cProcessingSoftUpperPeakLED, SurfacePanelProtocol::cProcessingSoftLowerPeakLED},
    {SurfacePanelProtocol::cSettingsSoftUpperPeakLED, SurfacePanelProtocol::cSettingsSoftLowerPeakLED},
};

// The page switch's selected key, 0 to 2.
constexpr UWORD P_PAGE_SELECTED = PARAMETER_BASE;
// A rotary's value, range and signed delta.
constexpr UWORD P_ROTARY_VALUE = PARAMETER_BASE;
constexpr UWORD P_ROTARY_RANGE = PARAMETER_BASE + 2;
constexpr UWORD P_ROTARY_DELTA = PARAMETER_BASE + 4;
// A switch's value, an LED's byte.
constexpr UWORD P_SWITCH_VALUE = PARAMETER_BASE;
constexpr UWORD P_LED_VALUE = PARAMETER_BASE;
}
