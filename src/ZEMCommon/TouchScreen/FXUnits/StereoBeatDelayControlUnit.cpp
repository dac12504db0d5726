/*
 * Builds the stereo tap delay's front panel from one constant design and leaves its behaviour to
 * the cFXTapDelayControls object it owns. The tables give that object the labels, rotaries,
 * switches and tap buttons, mostly placed by index into the panel's face table. The constructor
 * creates the components, lays them out and then creates the controls, in that order. Afterwards
 * each tap or connection slot forwards its argument with a TAP_ value naming the button, so the
 * panel itself keeps no tap state.
 */
#include "ZEMCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

#include <iterator>

namespace StereoBeatDelayControlUnit
{
// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cStereoTapDelay[control].Rect();
}
// The tables below count from these two starts in the face table: switches from cSwitch, and from
// cTap the tap buttons (offsets 0 to 2) and the other fields of cDesign (offsets 3 to 8). A change
// in the face table's order moves controls here without a compile error.
constexpr int cSwitch = FXPanelFaces::cStereoTapDelayRotaries;
constexpr int cTap = FXPanelFaces::cStereoTapDelayTaps;

// clang-format off
using C = cFXTapDelayControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each label belongs to one mode, BPM or milliseconds. The two sets share space on the face: L
// covers x 306 to 311, inside the 289 to 325 of L TAP, so they cannot be shown together. The
// fraction and note entries have no text and leave that field at its default.
const C::sLabel cLabels[] = {
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_L, {306, 67, 6, 9}, "L"},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_R, {477, 67, 9, 9}, "R"},
    {C::LABEL_MS_MODE, &I::GetBeatDelayLabel_L_TAP, {289, 73, 37, 9}, "L TAP"},
    {C::LABEL_MS_MODE, &I::GetBeatDelayLabel_R_TAP, {463, 73, 40, 9}, "R TAP"},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_TAP, {377, 67, 35, 15}, "TAP"},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_Fraction, {389, 198, 12, 13}},
    {C::LABEL_BPM_MODE, &I::GetBeatDelayLabel_Note, {392, 250, 5, 14}},
};
// Entries follow the face's order, not the order of their numbers: place 0 holds number 5 and
// place 5 holds number 3. Move a number and its Place together, or a knob lands under another's
// label.
const C::sRotary cRotaries[] = {
    {5, &I::GetBeatDelayTFTControlAffinePot, Place(0)},
    {6, &I::GetBeatDelayTFTControlAffinePot, Place(1)},
    {4, &I::GetBeatDelayTFTControlAffinePot, Place(2)},
    {7, &I::GetBeatDelayTFTControlAffinePot, Place(3)},
    {8, &I::GetBeatDelayTFTControlAffinePot, Place(4)},
    {3, &I::GetBeatDelayTFTControlAffinePot, Place(5)},
};
// These numbers, the rotaries' 3 to 8 and the pair 11 and 12 in cDesign together cover 2 to 14
// with no number used twice; keep it so when adding a control.
const C::sSwitch cSwitches[] = {
    {9, C::SWITCH_LINK, &I::GetBeatDelayLinkSwitch, Place(cSwitch), false, {0, 0, 0, 0}},
    {2, C::SWITCH_OTHER, &I::GetBeatDelayScatterSwitch, Place(cSwitch + 1), false, {0, 0, 0, 0}},
    {10, C::SWITCH_GLOBAL_LOCK, &I::GetBeatDelayVerticalSwitch, Place(cSwitch + 2), true, {5, 15, 5, 15}},
    {13, C::SWITCH_BPM_MODE, &I::GetBeatDelayVerticalSwitch, Place(cSwitch + 3), false, {5, 15, 5, 15}},
    {14, C::SWITCH_NOTE_MODE, &I::GetBeatDelayVerticalSwitch, Place(cSwitch + 4), true, {5, 15, 5, 15}},
};

// The input's name in the label style, the same font in white: the name
// style's black all but vanishes into the face's dark green-grey.
const C::sDesign cDesign = {
    &F::mStereoTapDelayLabelStyle, Place(cTap + 7),
    &F::mStereoTapDelayLabelStyle, Place(cTap + 8),
    cLabels, int(std::size(cLabels)),
    cRotaries, int(std::size(cRotaries)),
    cSwitches, int(std::size(cSwitches)),
    false, &F::mStereoTapDelayValueStyle, &F::mStereoTapDelayUnitsStyle, &I::GetBeatDelayTapImages,
    // left, linked, right, BPM, global left, right, BPM
    {Place(cTap), Place(cTap + 1), Place(cTap + 1), Place(cTap + 2),
     Place(cTap), Place(cTap + 1), Place(cTap + 2)},
    IFX_FORMAT_RAW_MS,
    {11, 12}, &I::GetBeatDelayNoteImages, &I::GetBeatDelayFractionImages,
    {Place(cTap + 3), Place(cTap + 4)},
    {Place(cTap + 5), Place(cTap + 6)},
    &I::GetBeatDelayMeterImages,
};
// clang-format on
} // namespace StereoBeatDelayControlUnit

cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                         const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_STEREO_TAP_DELAY, context)
    , mControls(std::make_unique<cFXTapDelayControls>(this, StereoBeatDelayControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXStereoTapDelay");
    // With no image catalogue the background is skipped, but the panel is still built and laid
    // out.
    if (cFXImages* images = mContext.mImages)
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
    // The notes come first and the fractions after them, both as left, linked, right: index 1 is
    // the linked note and index 4 the linked fraction. The array lives only for this call.
    cFXTapNoteWidget* const order[2 * C::cNumberOfSides] = {
        mControls->mNotes[C::SIDE_LEFT],       mControls->mNotes[C::SIDE_LINKED],
        mControls->mNotes[C::SIDE_RIGHT],      mControls->mFractions[C::SIDE_LEFT],
        mControls->mFractions[C::SIDE_LINKED], mControls->mFractions[C::SIDE_RIGHT],
    };
    mControls->BPMChanged(order);
}

// The cast gives the time stamp a fixed 64-bit width, since long has 32 bits on Windows and 64 on
// 64-bit Linux. The other tap slots do the same.
void cStereoBeatDelayControlUnit::LeftTapPressed(long TimeStamp)
{
    mControls->Tap(cFXTapDelayControls::TAP_LEFT, qint64(TimeStamp));
}

// The linked and right buttons share one rectangle, Place(cTap + 1), so the tap's identity comes
// from the slot that was called, not from where it was pressed.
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

// The global buttons lie on the same rectangles as the local ones: global left on left, global
// right on right, global BPM on BPM. There is no global linked button, which makes seven taps
// rather than eight.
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

// Connection changes use the same TAP_ values as the presses, so a button's two slots must name
// the same value; otherwise one button's connection would be credited to another.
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
