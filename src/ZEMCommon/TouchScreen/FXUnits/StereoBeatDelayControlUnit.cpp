#include "ZEMCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <iterator>

namespace StereoBeatDelayControlUnit
{
// clang-format off
using C = cFXTapDelayControls;
using I = cFXImages;
using F = cFXGUIFontManager;

const C::sLabel cLabels[] = {
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_L, {306, 67, 6, 9}},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_R, {477, 67, 9, 9}},
    {C::LABEL_MS_MODE, &I::GetBeatDelayLabel_L_TAP, {289, 73, 37, 9}},
    {C::LABEL_MS_MODE, &I::GetBeatDelayLabel_R_TAP, {463, 73, 40, 9}},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_TAP, {377, 67, 35, 15}},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_Fraction, {389, 198, 12, 13}},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_Note, {392, 250, 5, 14}},
};
const C::sRotary cRotaries[] = {
    {5, &I::GetBeatDelayTFTControlAffinePot, {73, 71, 40, 40}},
    {6, &I::GetBeatDelayTFTControlAffinePot, {186, 71, 40, 40}},
    {4, &I::GetBeatDelayTFTControlAffinePot, {674, 194, 40, 40}},
    {7, &I::GetBeatDelayTFTControlAffinePot, {565, 71, 40, 40}},
    {8, &I::GetBeatDelayTFTControlAffinePot, {674, 71, 40, 40}},
    {3, &I::GetBeatDelayTFTControlAffinePot, {565, 194, 40, 40}},
};
const C::sSwitch cSwitches[] = {
    {9, C::SWITCH_LINK, &I::GetBeatDelayLinkSwitch, {376, 159, 41, 35}, false, {0, 0, 0, 0}},
    {2, C::SWITCH_OTHER, &I::GetBeatDelayScatterSwitch, {620, 130, 41, 35}, false, {0, 0, 0, 0}},
    {10, C::SWITCH_GLOBAL_LOCK, &I::GetBeatDelayVerticalSwitch, {285, 209, 51, 47}, true, {5, 15, 5, 15}},
    {13, C::SWITCH_BPM_MODE, &I::GetBeatDelayVerticalSwitch, {459, 209, 51, 47}, false, {5, 15, 5, 15}},
    {14, C::SWITCH_NOTE_MODE, &I::GetBeatDelayVerticalSwitch, {372, 209, 51, 47}, true, {5, 15, 5, 15}},
};

const C::sDesign cDesign = {
    &F::mStereoTapDelayNameStyle, {56, 165, 186, 33},
    &F::mStereoTapDelayLabelStyle, {56, 205, 186, 33},
    cLabels, int(std::size(cLabels)),
    cRotaries, int(std::size(cRotaries)),
    cSwitches, int(std::size(cSwitches)),
    false, &F::mStereoTapDelayValueStyle, &F::mStereoTapDelayUnitsStyle, &I::GetBeatDelayTapImages,
    // left, linked, right, BPM, global left, right, BPM
    {{276, 91, 67, 58}, {450, 91, 67, 58}, {450, 91, 67, 58}, {363, 91, 67, 58},
     {276, 91, 67, 58}, {450, 91, 67, 58}, {363, 91, 67, 58}},
    IFX_FORMAT_RAW_MS,
    {11, 12}, &I::GetBeatDelayNoteImages, &I::GetBeatDelayFractionImages,
    {{284, 80, 48, 76}, {458, 80, 48, 76}},
    {{344, 109, 15, 15}, {432, 109, 15, 15}},
    &I::GetBeatDelayMeterImages,
};
// clang-format on
} // namespace StereoBeatDelayControlUnit

cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_STEREO_TAP_DELAY)
    , mControls(std::make_unique<cFXTapDelayControls>(this, StereoBeatDelayControlUnit::cDesign))
{
    if (cFXImages* images = cUIManagerHolder::Instance()->GetFXImages())
        CreateBackgroundPixmap(images->GetBeatDelayFXUnitBackground());
    mControls->CreateComponents();
    LayoutComponents();
    mControls->CreateControls();
}

cStereoBeatDelayControlUnit::~cStereoBeatDelayControlUnit() = default;

void cStereoBeatDelayControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cStereoBeatDelayControlUnit::ControlsState()
{
    mControls->ControlsState();
}

void cStereoBeatDelayControlUnit::BPMChanged()
{
    using C = cFXTapDelayControls;
    cFXTapNoteWidget* const order[2 * C::cNumberOfSides] = {
        mControls->mNotes[C::SIDE_LEFT],       mControls->mNotes[C::SIDE_LINKED],
        mControls->mNotes[C::SIDE_RIGHT],      mControls->mFractions[C::SIDE_LEFT],
        mControls->mFractions[C::SIDE_LINKED], mControls->mFractions[C::SIDE_RIGHT],
    };
    mControls->BPMChanged(order);
}

void cStereoBeatDelayControlUnit::LeftTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_LEFT, qint64(TimeStamp));
}

void cStereoBeatDelayControlUnit::LeftLinkedTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_LINKED, qint64(TimeStamp));
}

void cStereoBeatDelayControlUnit::RightTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_RIGHT, qint64(TimeStamp));
}

void cStereoBeatDelayControlUnit::BPMTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_BPM, qint64(TimeStamp));
}

void cStereoBeatDelayControlUnit::GlobalLeftTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_GLOBAL_LEFT, qint64(TimeStamp));
}

void cStereoBeatDelayControlUnit::GlobalRightTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_GLOBAL_RIGHT, qint64(TimeStamp));
}

void cStereoBeatDelayControlUnit::GlobalBPMTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_GLOBAL_BPM, qint64(TimeStamp));
}

void cStereoBeatDelayControlUnit::LeftTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_LEFT, ConnectedToExternalControl);
}

void cStereoBeatDelayControlUnit::LeftLinkedTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_LINKED, ConnectedToExternalControl);
}

void cStereoBeatDelayControlUnit::RightTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_RIGHT, ConnectedToExternalControl);
}

void cStereoBeatDelayControlUnit::BPMTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_BPM, ConnectedToExternalControl);
}

void cStereoBeatDelayControlUnit::GlobalLeftTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_GLOBAL_LEFT, ConnectedToExternalControl);
}

void cStereoBeatDelayControlUnit::GlobalRightTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_GLOBAL_RIGHT, ConnectedToExternalControl);
}

void cStereoBeatDelayControlUnit::GlobalBPMTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_GLOBAL_BPM, ConnectedToExternalControl);
}
