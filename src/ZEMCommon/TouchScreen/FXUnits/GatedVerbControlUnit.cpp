/*
 * Builds the panel from constant tables: the control rows, their bind order and the design go to
 * one cFXPanelControls, which does the work behind the create, layout and bind steps. The envelope
 * graph is the one part made by hand, and it joins the same controls object through Add, with its
 * own rectangle. The constructor runs the steps in a fixed order, components first, then layout,
 * then controls.
 */
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"

#include <iterator>

namespace GatedVerbControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    // The argument is the position in the face's list, not the number that follows the kind in a
    // row: the switch numbered 1 takes Place(7).
    return FXPanelFaces::cGatedVerb[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::ROTARY, 0, &I::GetGatedVerbAffinePot, nullptr, 0, Place(0), P::NO_OFFSETS},
    {P::ROTARY, 2, &I::GetGatedVerb360AffinePot, nullptr, 0, Place(1), P::NO_OFFSETS},
    {P::ROTARY, 3, &I::GetGatedVerb360AffinePot, nullptr, 0, Place(2), P::NO_OFFSETS},
    {P::ROTARY, 4, &I::GetGatedVerb360AffinePot, nullptr, 0, Place(3), P::NO_OFFSETS},
    {P::ROTARY, 6, &I::GetGatedVerbAffinePot, nullptr, 0, Place(4), P::NO_OFFSETS},
    {P::ROTARY, 7, &I::GetGatedVerbAffinePot, nullptr, 0, Place(5), P::NO_OFFSETS},
    {P::ROTARY, 8, &I::GetGatedVerbAffinePot, nullptr, 0, Place(6), P::NO_OFFSETS},
    {P::SWITCH, 1, nullptr, &I::GetGatedVerbSwitch, 0, Place(7), P::NO_OFFSETS},
    {P::SWITCH, 5, nullptr, &I::GetGatedVerbSwitch, 0, Place(8), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {0, 2, 3, 4, 6, 7, 8, 1, 5};
const P::sDesign cDesign = {
    &F::mGatedVerbNameStyle,   {37, 59, 195, 32}, &F::mGatedVerbLibraryStyle, {37, 102, 195, 32}, cControls,
    int(std::size(cControls)), cBindOrder,        int(std::size(cBindOrder))};
// The size equals the graph's 355 x 95 design grid, so its drawing scale is about 1 here.
constexpr QRect cGraphRect(259, 47, 355, 95);
} // namespace GatedVerbControlUnit

cGatedVerbControlUnit::cGatedVerbControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                             const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_GATED_VERB, context)
    , mControls(std::make_unique<cFXPanelControls>(this, GatedVerbControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXGatedVerb");
    // Without an image source the panel is still built, just with no background picture.
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetGatedVerbFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Defined here, where cFXPanelControls is included in full, since unique_ptr cannot delete the
// type the header only declares.
cGatedVerbControlUnit::~cGatedVerbControlUnit() = default;

void cGatedVerbControlUnit::CreateComponents()
{
    mControls->CreateComponents();
    // The graph is a child widget that Qt deletes with the panel, after mControls has already been
    // destroyed.
    mGraph = new cGatedVerbGraphWidget(this, GetFXUnit());
    mControls->Add(mGraph, GatedVerbControlUnit::cGraphRect);
}

void cGatedVerbControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cGatedVerbControlUnit::CreateControls()
{
    mControls->CreateControls();
}
