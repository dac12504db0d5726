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
// A row of an area shown beside every screen (the south area, whose form is
// on every help path): one bubble, the same on every screen, that the
// screens' own bubbles keep clear of. It is not shown under a panel's tag.
constexpr int cEveryScreen = -1;
// Panels opened over the home screen that put their own tag over the help
// path while they are open: their rows are found with the panel open.
constexpr int cEastSetupPanel = 100;
constexpr int cSouthSetupPanel = 101;

// Pages reached from a screen by pressing tabs, the labels in turn: their
// rows are found with the page shown.
constexpr int cPreampPage = 200;
constexpr int cFilterPage = 201;
constexpr int cGatePage = 202;
constexpr int cPEQPage = 203;
constexpr int cCompPage = 204;
constexpr int cDelayPage = 205;
constexpr int cSceneUpdatePage = 206;
constexpr int cCueListPage = 207;
constexpr int cSceneImportPage = 208;
constexpr int cGlobalSafesPage = 209;
struct sPage
{
    int mView;
    int mScreen;
    const char* mTabs[2];
};
const sPage* PageOf(int view);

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
