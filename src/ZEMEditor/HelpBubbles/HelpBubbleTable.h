#pragma once

// What the touch screen's help says: one row a bubble, the help tag of the
// form it belongs to, the screen that shows the form, the object name of the
// control it points at and its text. The bubble writer finds each control on
// its screen and lays the bubble out beside it.

#include "TouchScreen/Core/TouchScreenStates.h"

#include <cstddef>

namespace HelpBubbleTable
{
// The screen a row is found on: a screen-select key's section, or home.
constexpr int cHomeScreen = TFT_STATE_NONE;

struct sRow
{
    const char* mTag;
    int mScreen;
    const char* mControl;
    const char* mText;
};

const sRow* Rows();
std::size_t RowCount();
}
