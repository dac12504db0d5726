#pragma once

// The surface's soft controls beside a touch screen, which the touch screen's
// east zone labels and assigns: two rows (upper and lower) of three soft
// rotaries, each with an RGB LED, an "in" switch with its LED and a peak LED
// per row, and the one-of-three page switch over the three east-page keys.
// The processing screen's block and the settings screen's block differ only
// in the word after "Control Surface"; each name is taken after the
// surface's name prefix.

#include "KVNet/Core/cKVNetMessage.h"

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
    "Control Surface Processing East Page Switch Manager",
    "Control Surface Settings East Page Switch Manager",
};
// [block][row][rotary]
constexpr const char* cRotaryNames[cNumberOfBlocks][cNumberOfRows][cRotariesPerRow] = {
    {{"Control Surface Processing Soft Upper 1 Rotary", "Control Surface Processing Soft Upper 2 Rotary",
      "Control Surface Processing Soft Upper 3 Rotary"},
     {"Control Surface Processing Soft Lower 1 Rotary", "Control Surface Processing Soft Lower 2 Rotary",
      "Control Surface Processing Soft Lower 3 Rotary"}},
    {{"Control Surface Settings Soft Upper 1 Rotary", "Control Surface Settings Soft Upper 2 Rotary",
      "Control Surface Settings Soft Upper 3 Rotary"},
     {"Control Surface Settings Soft Lower 1 Rotary", "Control Surface Settings Soft Lower 2 Rotary",
      "Control Surface Settings Soft Lower 3 Rotary"}},
};
constexpr const char* cRotaryLEDNames[cNumberOfBlocks][cNumberOfRows][cRotariesPerRow] = {
    {{"Control Surface Processing Soft Upper 1 Rotary LED", "Control Surface Processing Soft Upper 2 Rotary LED",
      "Control Surface Processing Soft Upper 3 Rotary LED"},
     {"Control Surface Processing Soft Lower 1 Rotary LED", "Control Surface Processing Soft Lower 2 Rotary LED",
      "Control Surface Processing Soft Lower 3 Rotary LED"}},
    {{"Control Surface Settings Soft Upper 1 Rotary LED", "Control Surface Settings Soft Upper 2 Rotary LED",
      "Control Surface Settings Soft Upper 3 Rotary LED"},
     {"Control Surface Settings Soft Lower 1 Rotary LED", "Control Surface Settings Soft Lower 2 Rotary LED",
      "Control Surface Settings Soft Lower 3 Rotary LED"}},
};
// [block][row]
constexpr const char* cInSwitchNames[cNumberOfBlocks][cNumberOfRows] = {
    {"Control Surface Processing Soft Upper In Switch", "Control Surface Processing Soft Lower In Switch"},
    {"Control Surface Settings Soft Upper In Switch", "Control Surface Settings Soft Lower In Switch"},
};
constexpr const char* cInLEDNames[cNumberOfBlocks][cNumberOfRows] = {
    {"Control Surface Processing Soft Upper In LED", "Control Surface Processing Soft Lower In LED"},
    {"Control Surface Settings Soft Upper In LED", "Control Surface Settings Soft Lower In LED"},
};
constexpr const char* cPeakLEDNames[cNumberOfBlocks][cNumberOfRows] = {
    {"Control Surface Processing Soft Upper Peak LED", "Control Surface Processing Soft Lower Peak LED"},
    {"Control Surface Settings Soft Upper Peak LED", "Control Surface Settings Soft Lower Peak LED"},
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
