#include "ZEMCommon/TouchScreen/FXUnits/ModulatorDoublerControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <iterator>

namespace ModulatorDoublerControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// clang-format off
const P::sControl cControls[] = {
    {P::ROTARY, 3, &I::GetModulatorDoublerRedAffinePot, nullptr, 0, {468, 41, 67, 68}, P::NO_OFFSETS},
    {P::SWITCH, 4, nullptr, &I::GetDoublerHorizontalSwitch, 0, {416, 174, 68, 32}, P::OFFSETS_5_CORNERS},
    {P::ROTARY, 5, &I::GetModulatorDoublerRedAffinePot, nullptr, 0, {358, 41, 67, 68}, P::NO_OFFSETS},
    {P::SWITCH, 6, nullptr, &I::GetDoublerHorizontalSwitch, 0, {159, 210, 68, 32}, P::OFFSETS_5_CORNERS},
    {P::ROTARY, 7, &I::GetModulatorDoublerBlueAffinePot, nullptr, 0, {616, 41, 67, 68}, P::NO_OFFSETS},
    {P::ROTARY, 8, &I::GetModulatorDoublerBlueAffinePot, nullptr, 0, {616, 153, 67, 68}, P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {3, 4, 5, 6, 7, 8};
const P::sDesign cDesign = {
    &F::mDoublerNameStyle,     {95, 90, 196, 36}, &F::mDoublerLibraryStyle,  {95, 140, 196, 36}, cControls,
    int(std::size(cControls)), cBindOrder,        int(std::size(cBindOrder))};
} // namespace ModulatorDoublerControlUnit

cModulatorDoublerControlUnit::cModulatorDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_DOUBLER)
    , mControls(std::make_unique<cFXPanelControls>(this, ModulatorDoublerControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXDoubler");
    if (cFXImages* images = cUIManagerHolder::Instance()->GetFXImages())
        CreateBackgroundPixmap(images->GetModulatorDoublerFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cModulatorDoublerControlUnit::~cModulatorDoublerControlUnit() = default;

void cModulatorDoublerControlUnit::CreateComponents()
{
    mControls->CreateComponents();
}

void cModulatorDoublerControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cModulatorDoublerControlUnit::CreateControls()
{
    mControls->CreateControls();
}
