/*
 * Builds the chorus panel from constant tables and leaves the widgets to a cFXPanelControls
 * object. Each table row joins a control number, an image getter and a place on the face, and
 * cDesign gathers the rows with the two text areas and the bind order. The constructor hands
 * cDesign to mControls, sets the background, then runs CreateComponents, LayoutComponents and
 * CreateControls in that order. Those three methods only forward to mControls.
 */
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorChorusControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

#include <iterator>

namespace ModulatorChorusControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    // The index is the entry in the face table, not the control number: the row that uses Place(6)
    // carries number 8.
    return FXPanelFaces::cChorus[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::SWITCH, 0, nullptr, &I::GetChorusHorizontalSwitch, 0, Place(0), P::OFFSETS_5_CORNERS},
    {P::SWITCH, 1, nullptr, &I::GetChorusVerticalSwitch, 0, Place(1), P::OFFSETS_5_CORNERS},
    {P::ROTARY, 2, &I::GetModulatorChorusBigAffinePot, nullptr, 0, Place(2), P::NO_OFFSETS},
    {P::ROTARY, 3, &I::GetModulatorChorusBigAffinePot, nullptr, 0, Place(3), P::NO_OFFSETS},
    {P::SWITCH, 4, nullptr, &I::GetChorusVerticalSwitch, 0, Place(4), P::OFFSETS_5_CORNERS},
    {P::SWITCH, 5, nullptr, &I::GetChorusVerticalSwitch, 0, Place(5), P::OFFSETS_5_CORNERS},
    {P::ROTARY, 8, &I::GetModulatorChorusSmallAffinePot, nullptr, 0, Place(6), P::NO_OFFSETS},
    {P::ROTARY, 9, &I::GetModulatorChorusSmallAffinePot, nullptr, 0, Place(7), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {2, 3, 8, 9, 0, 1, 4, 5};
// cBindOrder holds control numbers from the table's second column, rotaries 2, 3, 8, 9 before
// switches 0, 1, 4, 5. Each row's number appears in it once.
const P::sDesign cDesign = {
    &F::mChorusNameStyle,      {55, 55, 220, 28}, &F::mChorusLibraryStyle,   {55, 100, 220, 28}, cControls,
    int(std::size(cControls)), cBindOrder,        int(std::size(cBindOrder))};
} // namespace ModulatorChorusControlUnit

cModulatorChorusControlUnit::cModulatorChorusControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                         const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_CHORUS, context)
    , mControls(std::make_unique<cFXPanelControls>(this, ModulatorChorusControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXChorus");
    // Without an image store the panel gets no background, but its controls are still built.
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetModulatorChorusFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Defaulted here because the header only forward-declares cFXPanelControls, and unique_ptr needs
// the complete type to delete it.
cModulatorChorusControlUnit::~cModulatorChorusControlUnit() = default;

void cModulatorChorusControlUnit::CreateComponents()
{
    mControls->CreateComponents();
}

void cModulatorChorusControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cModulatorChorusControlUnit::CreateControls()
{
    mControls->CreateControls();
}
