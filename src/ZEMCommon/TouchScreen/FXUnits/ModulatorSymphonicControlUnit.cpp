/*
 * Builds an effect panel from constant design data: two rotary controls, numbered 2 and 3, placed
 * where the panel's face has its labels. The constructor passes the design to a cFXPanelControls
 * object, then has it create the components, lay them out and create the controls, in that order.
 * This class adds the help key, the background and the alignment of the library text.
 */
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorSymphonicControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"

#include <iterator>

namespace ModulatorSymphonicControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cSymphonic[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::ROTARY, 2, &I::GetModulatorSymphAffinePot, nullptr, 0, Place(0), P::NO_OFFSETS},
    {P::ROTARY, 3, &I::GetModulatorSymphAffinePot, nullptr, 0, Place(1), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {2, 3};
// Both counts come from std::size, so a control or a binding added to the arrays above is counted
// without a change here.
const P::sDesign cDesign = {
    &F::mSymphonicNameStyle,   {485, 206, 220, 36}, &F::mSymphonicLibraryStyle, {227, 123, 200, 28}, cControls,
    int(std::size(cControls)), cBindOrder,          int(std::size(cBindOrder))};
} // namespace ModulatorSymphonicControlUnit

cModulatorSymphonicControlUnit::cModulatorSymphonicControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                               const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_SYMPHONIC, context)
    , mControls(std::make_unique<cFXPanelControls>(this, ModulatorSymphonicControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXSymphonic");
    // Without an image set the panel is still built, just with no background created here.
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetModulatorSymphFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cModulatorSymphonicControlUnit::~cModulatorSymphonicControlUnit() = default;

void cModulatorSymphonicControlUnit::CreateComponents()
{
    mControls->CreateComponents();
    // The scroller has to exist before its text display can be reached, so this must follow the
    // shared creation.
    mControls->mLibraryScroller->GetTextDisplay()->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void cModulatorSymphonicControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cModulatorSymphonicControlUnit::CreateControls()
{
    mControls->CreateControls();
}
