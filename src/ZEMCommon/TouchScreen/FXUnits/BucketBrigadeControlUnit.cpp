#include "ZEMCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <iterator>

namespace BucketBrigadeControlUnit
{
// clang-format off
using C = cFXTapDelayControls;
using I = cFXImages;
using F = cFXGUIFontManager;

const C::sLabel cLabels[] = {
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_L, {306, 103, 5, 7}},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_R, {464, 103, 7, 7}},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_L_TAP, {292, 103, 33, 7}},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_R_TAP, {450, 103, 34, 7}},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_TAP, {377, 103, 23, 7}},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_ms, {344, 161, 18, 8}},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_ms, {503, 161, 18, 8}},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_BPM, {375, 178, 26, 7}},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_Fraction, {404, 222, 9, 12}},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_Note, {403, 243, 6, 14}},
};
const C::sRotary cRotaries[] = {
    {5, &I::GetBucketBrigadeSmallTFTControlAffinePot, {33, 45, 44, 44}},
    {6, &I::GetBucketBrigadeSmallTFTControlAffinePot, {158, 45, 44, 44}},
    {3, &I::GetBucketBrigadeSmallTFTControlAffinePot, {96, 122, 44, 44}},
    {7, &I::GetBucketBrigadeSmallTFTControlAffinePot, {718, 68, 44, 44}},
    {8, &I::GetBucketBrigadeSmallTFTControlAffinePot, {634, 68, 44, 44}},
    {2, &I::GetBucketBrigadeLargeTFTControlAffinePot, {553, 162, 52, 52}},
};
const C::sSwitch cSwitches[] = {
    {4, C::SWITCH_LINK, &I::GetBucketBrigadeSquareSwitch, {356, 63, 55, 39}, false, {5, 5, 5, 5}},
    {10, C::SWITCH_OTHER, &I::GetBucketBrigadeSquareSwitch, {546, 70, 55, 39}, false, {5, 5, 5, 5}},
    {16, C::SWITCH_GLOBAL_LOCK, &I::GetBucketBrigadeVerticalTwoSwitch, {279, 218, 50, 45}, false, {0, 10, 0, 10}},
    {13, C::SWITCH_BPM_MODE, &I::GetBucketBrigadeVerticalTwoSwitch, {439, 218, 50, 45}, true, {0, 10, 0, 10}},
    {17, C::SWITCH_NOTE_MODE, &I::GetBucketBrigadeVerticalTwoSwitch, {359, 218, 50, 45}, false, {0, 10, 0, 10}},
    {11, C::SWITCH_OTHER, &I::GetBucketBrigadeVerticalThreeSwitch, {625, 173, 40, 63}, false, {5, 5, 5, 5}},
    {12, C::SWITCH_OTHER, &I::GetBucketBrigadeVerticalThreeSwitch, {727, 173, 40, 63}, false, {5, 5, 5, 5}},
};

const C::sDesign cDesign = {
    &F::mBucketBrigadeNameStyle, {54, 240, 135, 24},
    &F::mBucketBrigadeLabelStyle, {54, 210, 135, 24},
    cLabels, int(std::size(cLabels)),
    cRotaries, int(std::size(cRotaries)),
    cSwitches, int(std::size(cSwitches)),
    true, &F::mBucketBrigadeValueStyle, &F::mBucketBrigadeValueStyle, &I::GetBucketBrigadeTapImages,
    // left, linked, right, BPM, global left, right, BPM
    {{269, 126, 71, 46}, {428, 126, 71, 46}, {428, 126, 71, 46}, {352, 126, 71, 46},
     {269, 126, 71, 46}, {428, 126, 71, 46}, {352, 126, 71, 46}},
    IFX_FORMAT_RAW_4_DIGITS,
    {14, 15}, &I::GetBucketBrigadeNoteImages, &I::GetBucketBrigadeFractionImages,
    {{283, 113, 48, 76}, {441, 113, 48, 76}},
    {{300, 70, 18, 18}, {458, 70, 18, 18}},
    &I::GetBucketBrigadeMeterImages,
};
// clang-format on
} // namespace BucketBrigadeControlUnit

cBucketBrigadeControlUnit::cBucketBrigadeControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_BUCKET_BRIGADE)
    , mControls(std::make_unique<cFXTapDelayControls>(this, BucketBrigadeControlUnit::cDesign))
{
    if (cFXImages* images = cUIManagerHolder::Instance()->GetFXImages())
        CreateBackgroundPixmap(images->GetBucketBrigadeFXUnitBackground());
    mControls->CreateComponents();
    LayoutComponents();
    mControls->CreateControls();
}

cBucketBrigadeControlUnit::~cBucketBrigadeControlUnit() = default;

void cBucketBrigadeControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cBucketBrigadeControlUnit::ControlsState()
{
    mControls->ControlsState();
}

void cBucketBrigadeControlUnit::BPMChanged()
{
    using C = cFXTapDelayControls;
    cFXTapNoteWidget* const order[2 * C::cNumberOfSides] = {
        mControls->mNotes[C::SIDE_LEFT],       mControls->mNotes[C::SIDE_LINKED],
        mControls->mNotes[C::SIDE_RIGHT],      mControls->mFractions[C::SIDE_LEFT],
        mControls->mFractions[C::SIDE_LINKED], mControls->mFractions[C::SIDE_RIGHT],
    };
    mControls->BPMChanged(order);
}

void cBucketBrigadeControlUnit::LeftTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_LEFT, qint64(TimeStamp));
}

void cBucketBrigadeControlUnit::LeftLinkedTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_LINKED, qint64(TimeStamp));
}

void cBucketBrigadeControlUnit::RightTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_RIGHT, qint64(TimeStamp));
}

void cBucketBrigadeControlUnit::BPMTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_BPM, qint64(TimeStamp));
}

void cBucketBrigadeControlUnit::GlobalLeftTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_GLOBAL_LEFT, qint64(TimeStamp));
}

void cBucketBrigadeControlUnit::GlobalRightTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_GLOBAL_RIGHT, qint64(TimeStamp));
}

void cBucketBrigadeControlUnit::GlobalBPMTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_GLOBAL_BPM, qint64(TimeStamp));
}

void cBucketBrigadeControlUnit::LeftTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_LEFT, ConnectedToExternalControl);
}

void cBucketBrigadeControlUnit::LeftLinkedTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_LINKED, ConnectedToExternalControl);
}

void cBucketBrigadeControlUnit::RightTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_RIGHT, ConnectedToExternalControl);
}

void cBucketBrigadeControlUnit::BPMTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_BPM, ConnectedToExternalControl);
}

void cBucketBrigadeControlUnit::GlobalLeftTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_GLOBAL_LEFT, ConnectedToExternalControl);
}

void cBucketBrigadeControlUnit::GlobalRightTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_GLOBAL_RIGHT, ConnectedToExternalControl);
}

void cBucketBrigadeControlUnit::GlobalBPMTapConnectionChanged(bool ConnectedToExternalControl)
{
    mControls->ConnectionChanged(cFXTapDelayControls::TAP_GLOBAL_BPM, ConnectedToExternalControl);
}
