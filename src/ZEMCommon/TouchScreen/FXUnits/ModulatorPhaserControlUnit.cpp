/*
 * Builds the phaser panel from a control table and adds two pulsing LEDs driven by meters. The
 * table's rotaries and its one switch are made by mControls, which also takes the LEDs, so one
 * LayoutComponents call covers both kinds. CreateComponents links each LED to its own meter by
 * name and type, and after that the LEDs need no code in this class to move.
 */
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorPhaserControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"

#include <iterator>

namespace ModulatorPhaserControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cPhaser[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::ROTARY, 0, &I::GetModulatorPhaser180AffinePot, nullptr, 0, Place(0), P::NO_OFFSETS},
    {P::SWITCH, 1, nullptr, &I::GetModulatorPhaserSwitch, 0, Place(1), P::NO_OFFSETS},
    {P::ROTARY, 2, &I::GetModulatorPhaserAffinePot, nullptr, 0, Place(2), P::NO_OFFSETS},
    {P::ROTARY, 7, &I::GetModulatorPhaserAffinePot, nullptr, 0, Place(3), P::NO_OFFSETS},
    {P::ROTARY, 12, &I::GetModulatorPhaser150AffinePot, nullptr, 0, Place(4), P::NO_OFFSETS},
    {P::ROTARY, 13, &I::GetModulatorPhaser150AffinePot, nullptr, 0, Place(5), P::NO_OFFSETS},
    {P::ROTARY, 14, &I::GetModulatorPhaserAffinePot, nullptr, 0, Place(6), P::NO_OFFSETS},
    {P::ROTARY, 15, &I::GetModulatorPhaserAffinePot, nullptr, 0, Place(7), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {0, 2, 7, 12, 13, 14, 15, 1};
// The seven-segment names are hard to read below this size.
constexpr int cSmallestNamePixels = 16;
// The bind order takes the seven rotaries first and switch 1 last. The extra final value sets the
// smallest pixel size for the name text.
const P::sDesign cDesign = {
    &F::mPhaserNameStyle,      {30, 111, 128, 20}, &F::mPhaserLibraryStyle,    {30, 123, 128, 40}, cControls,
    int(std::size(cControls)), cBindOrder,         int(std::size(cBindOrder)), cSmallestNamePixels};

// The LEDs pulse over -46.9 dB to 0 dB.
constexpr short cLEDBottom = -12000;
// The range is in steps of 1/256 dB: -12000 / 256 is -46.875.
constexpr short cLEDTop = 0;
// Indexed by side, 0 for left and 1 for right, like cNames and mTapLEDs.
constexpr QRect cLEDRects[2] = {{564, 127, 16, 17}, {589, 127, 16, 17}};
} // namespace ModulatorPhaserControlUnit

cModulatorPhaserControlUnit::cModulatorPhaserControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                         const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_PHASER, context)
    , mControls(std::make_unique<cFXPanelControls>(this, ModulatorPhaserControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXModulatorPhaser");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetModulatorPhaserFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cModulatorPhaserControlUnit::~cModulatorPhaserControlUnit() = default;

void cModulatorPhaserControlUnit::CreateComponents()
{
    mControls->CreateComponents();
    using namespace ModulatorPhaserControlUnit;
    cFXImages* images = mContext.mImages;
    // Formats for UnitName; each must keep one %s followed by one %d.
    static const char* const cNames[2] = {"%s %d Left Tap Meter", "%s %d Right Tap Meter"};
    for (int side = 0; side < 2; ++side)
    {
        mTapLEDs[side] = new cPulsingLEDWidget(this);
        // With no image store the LED is still initialised, with a null image set.
        mTapLEDs[side]->Init(cLEDBottom, cLEDTop, images != nullptr ? images->GetModulatorPhaserLED() : nullptr, false);
        // The string is held in a local so that the c_str() pointer stays valid through the
        // LinkMeter call; it ends with this pass of the loop.
        const std::string name = FXControlUnitParts::UnitName(cNames[side], this);
        // Left uses meter type 31 and right 32, so the two enum values must stay next to each
        // other and in that order.
        FXControlUnitParts::LinkMeter(this, mTapLEDs[side], name.c_str(), eMeterType(31 + side));
        // Registration has to happen before the constructor calls LayoutComponents, or the LED
        // would miss that layout pass.
        mControls->Add(mTapLEDs[side], cLEDRects[side]);
    }
}

void cModulatorPhaserControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cModulatorPhaserControlUnit::CreateControls()
{
    mControls->CreateControls();
}
