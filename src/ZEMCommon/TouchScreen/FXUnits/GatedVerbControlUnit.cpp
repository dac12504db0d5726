#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"

#include <iterator>

namespace GatedVerbControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// clang-format off
const P::sControl cControls[] = {
    {P::ROTARY, 0, &I::GetGatedVerbAffinePot, nullptr, 0, {255, 168, 71, 71}, P::NO_OFFSETS},
    {P::ROTARY, 2, &I::GetGatedVerb360AffinePot, nullptr, 0, {349, 168, 71, 71}, P::NO_OFFSETS},
    {P::ROTARY, 3, &I::GetGatedVerb360AffinePot, nullptr, 0, {453, 168, 71, 71}, P::NO_OFFSETS},
    {P::ROTARY, 4, &I::GetGatedVerb360AffinePot, nullptr, 0, {549, 168, 71, 71}, P::NO_OFFSETS},
    {P::ROTARY, 6, &I::GetGatedVerbAffinePot, nullptr, 0, {662, 168, 71, 71}, P::NO_OFFSETS},
    {P::ROTARY, 7, &I::GetGatedVerbAffinePot, nullptr, 0, {51, 168, 71, 71}, P::NO_OFFSETS},
    {P::ROTARY, 8, &I::GetGatedVerbAffinePot, nullptr, 0, {147, 168, 71, 71}, P::NO_OFFSETS},
    {P::SWITCH, 1, nullptr, &I::GetGatedVerbSwitch, 0, {647, 23, 43, 58}, P::NO_OFFSETS},
    {P::SWITCH, 5, nullptr, &I::GetGatedVerbSwitch, 0, {647, 94, 43, 58}, P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {0, 2, 3, 4, 6, 7, 8, 1, 5};
const P::sDesign cDesign = {
    &F::mGatedVerbNameStyle,   {37, 59, 195, 32}, &F::mGatedVerbLibraryStyle, {37, 102, 195, 32}, cControls,
    int(std::size(cControls)), cBindOrder,        int(std::size(cBindOrder))};
constexpr QRect cGraphRect(259, 47, 355, 95);
} // namespace GatedVerbControlUnit

cGatedVerbControlUnit::cGatedVerbControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_GATED_VERB)
    , mControls(std::make_unique<cFXPanelControls>(this, GatedVerbControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXGatedVerb");
    if (cFXImages* images = cUIManagerHolder::Instance()->GetFXImages())
        CreateBackgroundPixmap(images->GetGatedVerbFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cGatedVerbControlUnit::~cGatedVerbControlUnit() = default;

void cGatedVerbControlUnit::CreateComponents()
{
    mControls->CreateComponents();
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
