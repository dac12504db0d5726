/*
 * Describes the doubler panel as data, four rotaries and two switches, and lets cFXPanelControls
 * turn that data into widgets. Control numbers, images and face positions meet in cControls, which
 * reaches mControls through cDesign. Construction goes from background to components, layout and
 * controls, with each of the last three steps passed on to mControls.
 */
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorDoublerControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

#include <iterator>

namespace ModulatorDoublerControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cDoubler[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::ROTARY, 3, &I::GetModulatorDoublerRedAffinePot, nullptr, 0, Place(0), P::NO_OFFSETS},
    {P::SWITCH, 4, nullptr, &I::GetDoublerHorizontalSwitch, 0, Place(1), P::OFFSETS_5_CORNERS},
    {P::ROTARY, 5, &I::GetModulatorDoublerRedAffinePot, nullptr, 0, Place(2), P::NO_OFFSETS},
    {P::SWITCH, 6, nullptr, &I::GetDoublerHorizontalSwitch, 0, Place(3), P::OFFSETS_5_CORNERS},
    {P::ROTARY, 7, &I::GetModulatorDoublerBlueAffinePot, nullptr, 0, Place(4), P::NO_OFFSETS},
    {P::ROTARY, 8, &I::GetModulatorDoublerBlueAffinePot, nullptr, 0, Place(5), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {3, 4, 5, 6, 7, 8};
// Control numbers run from 3 to 8 while face entries run from 0 to 5, so the row with number 7
// uses Place(4). The bind order is the table order, with rotaries and switches mixed.
const P::sDesign cDesign = {
    &F::mDoublerNameStyle,     {95, 90, 196, 36}, &F::mDoublerLibraryStyle,  {95, 140, 196, 36}, cControls,
    int(std::size(cControls)), cBindOrder,        int(std::size(cBindOrder))};
} // namespace ModulatorDoublerControlUnit

// mControls is made in the initialiser list because the body calls it at once through the three
// build steps. The base is constructed before it, so mContext is ready when the body reads it.
cModulatorDoublerControlUnit::cModulatorDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                           const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_DOUBLER, context)
    , mControls(std::make_unique<cFXPanelControls>(this, ModulatorDoublerControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXDoubler");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetModulatorDoublerFXUnitBackground());
    // The widgets must exist before LayoutComponents can place them, so this call stays first.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cModulatorDoublerControlUnit::~cModulatorDoublerControlUnit() = default;

void cModulatorDoublerControlUnit::CreateComponents()
{
    mControls->CreateComponents();
}

// Being a slot, this can also run from a signal after construction.
void cModulatorDoublerControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cModulatorDoublerControlUnit::CreateControls()
{
    mControls->CreateControls();
}
