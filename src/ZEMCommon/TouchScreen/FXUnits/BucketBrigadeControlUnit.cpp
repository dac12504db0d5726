/*
 * Describes the bucket-brigade panel as constant tables and leaves its behaviour to a shared
 * tap-delay controls object. The tables give each label, rotary, switch and display its image and
 * place, and are gathered into one design that the constructor hands over. Construction then
 * creates the components, lays them out and creates the controls, in that order. After that the
 * slots only forward: each tap or connection slot adds the constant saying which tap it stands
 * for, so the panel itself keeps no tap state.
 */
#include "ZEMCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

#include <iterator>

namespace BucketBrigadeControlUnit
{
// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    // The index is a position in the face's own list, so reordering that list moves controls here
    // without any change to the tables below.
    return FXPanelFaces::cBucketBrigade[control].Rect();
}
// Rotaries take entries 0 to 5 of the face, switches start at cSwitch and run to cSwitch + 6, and
// the tap section uses cTap to cTap + 8.
constexpr int cSwitch = FXPanelFaces::cBucketBrigadeRotaries;
constexpr int cTap = FXPanelFaces::cBucketBrigadeTaps;

// clang-format off
using C = cFXTapDelayControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Labels of the two modes share the same spots: "L" starts at 306 and is 5 wide, "L TAP" starts at
// 292 and is 33 wide, so both are centred on x 308.5. Keep that centre when an image changes
// width.
const C::sLabel cLabels[] = {
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_L, {306, 103, 5, 7}, "L"},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_R, {464, 103, 7, 7}, "R"},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_L_TAP, {292, 103, 33, 7}, "L TAP"},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_R_TAP, {450, 103, 34, 7}, "R TAP"},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_TAP, {377, 103, 23, 7}, "TAP"},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_ms, {344, 161, 18, 8}, "ms"},
    {C::LABEL_MS_MODE, &I::GetBucketBrigadeLabel_ms, {503, 161, 18, 8}, "ms"},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_BPM, {375, 178, 26, 7}, "BPM"},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_Fraction, {404, 222, 9, 12}},
    {C::LABEL_BPM_MODE, &I::GetBucketBrigadeLabel_Note, {403, 243, 6, 14}},
};
// The leading number and the Place index are independent: the third row pairs 3 with Place(2), the
// last pairs 2 with Place(5). Change one without the other and a control ends up under the wrong
// label.
const C::sRotary cRotaries[] = {
    {5, &I::GetBucketBrigadeSmallTFTControlAffinePot, Place(0)},
    {6, &I::GetBucketBrigadeSmallTFTControlAffinePot, Place(1)},
    {3, &I::GetBucketBrigadeSmallTFTControlAffinePot, Place(2)},
    {7, &I::GetBucketBrigadeSmallTFTControlAffinePot, Place(3)},
    {8, &I::GetBucketBrigadeSmallTFTControlAffinePot, Place(4)},
    {2, &I::GetBucketBrigadeLargeTFTControlAffinePot, Place(5)},
};
// The second column gives the switch its role, so the link, lock, BPM and note switches are told
// apart by it and not by their row.
const C::sSwitch cSwitches[] = {
    {4, C::SWITCH_LINK, &I::GetBucketBrigadeSquareSwitch, Place(cSwitch), false, {5, 5, 5, 5}},
    {10, C::SWITCH_OTHER, &I::GetBucketBrigadeSquareSwitch, Place(cSwitch + 1), false, {5, 5, 5, 5}},
    {16, C::SWITCH_GLOBAL_LOCK, &I::GetBucketBrigadeVerticalTwoSwitch, Place(cSwitch + 2), false, {0, 10, 0, 10}},
    {13, C::SWITCH_BPM_MODE, &I::GetBucketBrigadeVerticalTwoSwitch, Place(cSwitch + 3), true, {0, 10, 0, 10}},
    {17, C::SWITCH_NOTE_MODE, &I::GetBucketBrigadeVerticalTwoSwitch, Place(cSwitch + 4), false, {0, 10, 0, 10}},
    {11, C::SWITCH_OTHER, &I::GetBucketBrigadeVerticalThreeSwitch, Place(cSwitch + 5), false, {5, 5, 5, 5}},
    {12, C::SWITCH_OTHER, &I::GetBucketBrigadeVerticalThreeSwitch, Place(cSwitch + 6), false, {5, 5, 5, 5}},
};

// The tap displays' figures in the full red of the phaser's seven-segment
// figures: their style's darker red stands out too little from the boxes'
// near-black.
const QColor cValueColour(255, 0, 0);
// Filled by position, so the order must follow the struct's fields. It points at the tables and
// the colour instead of holding them, which works because they are constants of the same namespace
// and live as long as it does. The seven tap roles share three places: linked, right and global
// right all sit at cTap + 1, left and global left at cTap, and the two BPM displays at cTap + 2.
const C::sDesign cDesign = {
    &F::mBucketBrigadeNameStyle, Place(cTap + 7),
    &F::mBucketBrigadeLabelStyle, Place(cTap + 8),
    cLabels, int(std::size(cLabels)),
    cRotaries, int(std::size(cRotaries)),
    cSwitches, int(std::size(cSwitches)),
    true, &F::mBucketBrigadeValueStyle, &F::mBucketBrigadeValueStyle, &I::GetBucketBrigadeTapImages,
    // left, linked, right, BPM, global left, right, BPM
    {Place(cTap), Place(cTap + 1), Place(cTap + 1), Place(cTap + 2),
     Place(cTap), Place(cTap + 1), Place(cTap + 2)},
    IFX_FORMAT_RAW_4_DIGITS,
    {14, 15}, &I::GetBucketBrigadeNoteImages, &I::GetBucketBrigadeFractionImages,
    {Place(cTap + 3), Place(cTap + 4)},
    {Place(cTap + 5), Place(cTap + 6)},
    &I::GetBucketBrigadeMeterImages,
    &cValueColour,
};
// clang-format on
} // namespace BucketBrigadeControlUnit

cBucketBrigadeControlUnit::cBucketBrigadeControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                     const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_BUCKET_BRIGADE, context)
    , mControls(std::make_unique<cFXTapDelayControls>(this, BucketBrigadeControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXBucketBrigade");
    // The images may be absent; the panel is then built without its background.
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetBucketBrigadeFXUnitBackground());
    // The components must exist before they can be placed, so this call stays ahead of the layout.
    mControls->CreateComponents();
    LayoutComponents();
    mControls->CreateControls();
}

// Defaulted here and not in the header, where cFXTapDelayControls is only declared: the unique_ptr
// needs the complete type to delete it.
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
    // Notes come first, then fractions, each as left, linked, right. The array lives on the stack,
    // so the pointer passed on is good only during the call.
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

// The linked tap is a role of its own and not a second name for the left one; its display sits
// where the right one does.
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

// Shares its display's place with the left tap but reports a separate role, which is how the
// controls tell the two apart.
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

// The connection slots use the same role constants as the tap slots, so a tap and its connection
// state reach the controls under one identity.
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
