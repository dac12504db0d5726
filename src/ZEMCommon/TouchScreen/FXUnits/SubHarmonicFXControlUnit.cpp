/*
 * Builds the sub-harmonic synthesiser's panel from a table of four rotaries and a switch, and adds
 * two stepped meters by hand. The table's controls are created, placed and bound by a
 * cFXPanelControls object. The meters are created and linked here, then handed to the same object
 * with their rectangles, so that one layout call places everything. That is why CreateComponents
 * must run before LayoutComponents.
 */
#include "ZEMCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"

#include <iterator>

namespace SubHarmonicFXControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cSubHarmonic[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::ROTARY, 0, &I::GetModulatorDoublerRedAffinePot, nullptr, 0, Place(0), P::NO_OFFSETS},
    {P::ROTARY, 1, &I::GetModulatorDoublerRedAffinePot, nullptr, 0, Place(1), P::NO_OFFSETS},
    {P::ROTARY, 2, &I::GetModulatorDoublerRedAffinePot, nullptr, 0, Place(2), P::NO_OFFSETS},
    {P::ROTARY, 3, &I::GetModulatorDoublerBlueAffinePot, nullptr, 0, Place(3), P::NO_OFFSETS},
    {P::SWITCH, 4, nullptr, &I::GetSubHarmonicSwitch, 0, Place(4), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {0, 1, 2, 3, 4};
// The binding order 0 to 4 matches both the indexes in cControls and the numbers in its second
// column. Both counts come from std::size, but a control added to cControls still needs its own
// entry in cBindOrder.
const P::sDesign cDesign = {
    &F::mSubHarmonicNameStyle, {17, 159, 162, 26}, &F::mSubHarmonicLibraryStyle, {17, 199, 162, 26}, cControls,
    int(std::size(cControls)), cBindOrder,         int(std::size(cBindOrder))};

// Nine LEDs, -54 dB to -6 dB in steps of 6 dB.
const GAIN cThresholds[9] = {-13824, -12288, -10752, -9216, -7680, -6144, -4608, -3072, -1536};
// At 256 units to the decibel, as in the thresholds above, this is -56 dB, 2 dB below the lowest
// LED.
constexpr GAIN cMeterBottom = -14336;
constexpr GAIN cMeterTop = 0;
constexpr GAIN cScaleOffset = 4608;
constexpr GAIN cAttack = 32767;
// The attack covers the whole range in one step, while the fall is 1.5 dB a step: four steps for
// one LED and 38 from top to bottom (14336 / 384, rounded up).
constexpr GAIN cDecay = -384;
// Indexed by side, left then right, like the meter names and mTapMeters.
constexpr QRect cMeterRects[2] = {{415, 73, 12, 70}, {613, 73, 12, 70}};
} // namespace SubHarmonicFXControlUnit

cSubHarmonicFXControlUnit::cSubHarmonicFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                     const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_SUB_HARMONIC_SYNTH, context)
    , mControls(std::make_unique<cFXPanelControls>(this, SubHarmonicFXControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXSubHarmonic");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetSubHarmonicFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Defined here because the header only forward-declares cFXPanelControls, and unique_ptr needs the
// complete type to delete it.
cSubHarmonicFXControlUnit::~cSubHarmonicFXControlUnit() = default;

void cSubHarmonicFXControlUnit::CreateComponents()
{
    mControls->CreateComponents();
    using namespace SubHarmonicFXControlUnit;
    cFXImages* images = mContext.mImages;
    static const char* const cNames[2] = {"%s %d Left Tap Meter", "%s %d Right Tap Meter"};
    for (int side = 0; side < 2; ++side)
    {
        auto* meter = new cMeterWidget(this);
        meter->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        meter->SetStepped(9, cThresholds, cBasicMeterWidget::eAlignment(0));
        // Missing images leave the meter without pictures, but it is still linked and placed.
        meter->Init(cMeterBottom, cMeterTop, cMeterWidget::METER_STYLE_DEFAULT,
                    images != nullptr ? images->GetSubHarmonicMeterImages() : nullptr, cScaleOffset);
        const std::string name = FXControlUnitParts::UnitName(cNames[side], this);
        // The left side reads meter type 31 and the right side 32.
        FXControlUnitParts::LinkMeter(this, meter, name.c_str(), eMeterType(31 + side))
            ->SetAttackAndDecayStep(cAttack, cDecay);
        mTapMeters[side] = meter;
        // No geometry is set in this loop; the meter gets its place from this rectangle when
        // mControls lays out.
        mControls->Add(meter, cMeterRects[side]);
    }
}

void cSubHarmonicFXControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cSubHarmonicFXControlUnit::CreateControls()
{
    mControls->CreateControls();
}
