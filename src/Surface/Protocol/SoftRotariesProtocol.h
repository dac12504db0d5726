#pragma once

// "Soft Rotaries Control Manager"'s wire contract: the pages of the east
// zone's soft rotaries, which the surface keeps and the touch screen's east
// zone, the surface scene manager and the remote links address by name and
// number. One parameter per touch-screen page: three of the processing
// screen's, then three of the settings screen's, each carrying two soft
// pages of cSoftPageLength bytes.

#include "KVNet/Protocol/ParameterFamily.h"

namespace SoftRotariesProtocol
{
// inline: the manager's class constant points at it.
inline constexpr char cName[] = "Soft Rotaries Control Manager";

constexpr int cNumberOfPagesPerScreen = 3;
// One soft page in its message form, and the two a parameter carries.
constexpr UWORD cSoftPageLength = 14;
constexpr UWORD cSoftPagesPerParameter = 2;

// bus: the touch-screen page (0 to 2).
enum eFamily : int
{
    eProcessingPage,
    eSettingsPage,
    cNumberOfFamilies
};
using sAddress = ParameterFamily::sAddress<eFamily>;

// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eProcessingPage, PARAMETER_BASE,                           cNumberOfPagesPerScreen, 28, ParameterFamily::cBus},
    {eSettingsPage,   PARAMETER_BASE + cNumberOfPagesPerScreen, cNumberOfPagesPerScreen, 28, ParameterFamily::cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[eProcessingPage].mPayload == cSoftPagesPerParameter * cSoftPageLength,
              "a parameter carries two soft pages");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The family a touch screen of a type follows: the processing (0) and
// unified (2) screens the processing pages, the settings (1) and external
// (3) screens the settings pages.
constexpr eFamily PagesOfTouchScreen(int touchScreenType)
{
    return touchScreenType == 1 || touchScreenType == 3 ? eSettingsPage : eProcessingPage;
}
}
