/*
 * Builds the vocal shifter's panel: a left and a right set of pitch controls, and a linked set
 * that stands in the right one's place. The linked set has no bindings of its own; its pots and
 * octave button mirror the left ones. The constructor creates and places the widgets, then binds
 * them and keeps the wrappers by controller number. Later the link button swaps the right and
 * linked sets, and the flatten buttons post through the wrappers.
 */
#include "ZEMCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace VocalShifterControlUnit
{
using F = cFXGUIFontManager;
const cFXPanelControls::sDesign cDesign = {
    &F::mVocalShiftNameStyle,
    FXPanelFaces::cVocalShift[10].Rect(),
    &F::mVocalShiftLibraryStyle,
    FXPanelFaces::cVocalShift[11].Rect(),
    nullptr,
    0,
    nullptr,
    0,
};
// Per channel: cents, semitones, octave.
constexpr UWORD cCents[2] = {0, 3};
// Left holds controllers 0 to 2 and right 3 to 5, each as cents, semitones, octave. The side picks
// the entry, so LEFT and RIGHT must stay 0 and 1.
constexpr UWORD cSemitones[2] = {1, 4};
constexpr UWORD cOctave[2] = {2, 5};
constexpr UWORD cWidthCC = 6;
constexpr UWORD cLinkCC = 7;
// Each control where its label is on the panel's face.
constexpr const FXPanelFaces::sControl* cFace = FXPanelFaces::cVocalShift;
// All four pitch pots share the first one's y and width, and the octave and flatten buttons take
// theirs from entry 4. The other entries of these controls only add an x, so moving one up or down
// in the table changes nothing here.
constexpr int cRotaryY = cFace[0].mY;
constexpr int cRotarySize = cFace[0].mWidth;
constexpr int cButtonY = cFace[4].mY;
constexpr QSize cButtonSize(cFace[4].mWidth, cFace[4].mHeight);
// Left, right (and linked) x of semitones, cents, octave and flatten.
constexpr int cSemitonesX[2] = {cFace[0].mX, cFace[2].mX};
constexpr int cCentsX[2] = {cFace[1].mX, cFace[3].mX};
constexpr int cOctaveX[2] = {cFace[4].mX, cFace[6].mX};
constexpr int cFlattenX[2] = {cFace[5].mX, cFace[7].mX};
constexpr QRect cLinkRect = cFace[8].Rect();
constexpr QRect cWidthRect = cFace[9].Rect();

QRect Rotary(int x)
{
    return QRect(x, cRotaryY, cRotarySize, cRotarySize);
}
QRect Button(int x)
{
    return QRect(QPoint(x, cButtonY), cButtonSize);
}
} // namespace VocalShifterControlUnit

cVocalShifterControlUnit::cVocalShifterControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                   const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_VOCAL_SHIFT, context)
    , mControls(std::make_unique<cFXPanelControls>(this, VocalShifterControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXVocalShifter");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetVocalShiftFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cVocalShifterControlUnit::~cVocalShifterControlUnit() = default;

void cVocalShifterControlUnit::CreateComponents()
{
    using namespace VocalShifterControlUnit;
    mControls->CreateComponents();
    cFXImages* images = mContext.mImages;
    const cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
    // The value style's letters in the labels' light grey: its own mid grey
    // all but vanishes into the knobs' dark faces.
    const sFontStyle font(fonts->mVocalShiftRotaryValueStyle.mFont, fonts->mVocalShiftLabelStyle.mColour);
    const auto pot = [&](int x) {
        auto* rotary = new cRotaryValueWidget(font, this);
        if (images != nullptr)
            rotary->SetAffinePotImages(images->GetVocalShiftAffinePot(), false);
        mControls->Add(rotary, Rotary(x));
        return rotary;
    };
    sSet& left = mSets[LEFT];
    sSet& right = mSets[RIGHT];
    sSet& linked = mSets[LINKED];
    left.mSemitones = pot(cSemitonesX[0]);
    left.mCents = pot(cCentsX[0]);
    linked.mSemitones = pot(cSemitonesX[1]);
    linked.mCents = pot(cCentsX[1]);
    // The linked pots follow the left ones and act on them.
    FXControlUnitParts::Mirror(left.mSemitones, linked.mSemitones);
    FXControlUnitParts::Mirror(left.mCents, linked.mCents);
    right.mSemitones = pot(cSemitonesX[1]);
    right.mCents = pot(cCentsX[1]);

    mWidth = new cRotaryWidget(this);
    if (images != nullptr)
        mWidth->SetAffinePotImages(images->GetVocalShiftSmallAffinePot(), false);
    mControls->Add(mWidth, cWidthRect);

    cSwitchImages* buttons = images != nullptr ? images->GetVocalShiftSwitch() : nullptr;
    const int octaveX[cNumberOfSets] = {cOctaveX[0], cOctaveX[1], cOctaveX[1]};
    for (int set : {LEFT, RIGHT, LINKED})
    {
        mSets[set].mOctave = new cUserControlSwitch(buttons, this);
        mSets[set].mOctave->SetInverted(true);
        mControls->Add(mSets[set].mOctave, Button(octaveX[set]));
    }
    // The linked button is not bound, so it is tied both ways to the left one: a press on it
    // reaches controller 2 through the left button, and changes of the left show on it.
    connect(left.mOctave, SIGNAL(StateChangedSignal(UBYTE)), linked.mOctave, SLOT(SetState(UBYTE)));
    connect(linked.mOctave, SIGNAL(StateChangedSignal(UBYTE)), left.mOctave, SLOT(SetState(UBYTE)));

    const int flattenX[cNumberOfSets] = {cFlattenX[0], cFlattenX[1], cFlattenX[1]};
    for (int set : {LEFT, RIGHT, LINKED})
    {
        auto* flatten = new cSwitchWidget(this);
        flatten->SetSwitchImages(buttons);
        flatten->SetMomentary(true);
        mSets[set].mFlatten = flatten;
        // Named so that help can point at the left one and keep the others
        // clear of its bubbles.
        flatten->setObjectName(set == LEFT    ? QStringLiteral("FlattenLeft")
                               : set == RIGHT ? QStringLiteral("FlattenRight")
                                              : QStringLiteral("FlattenLinked"));
        mControls->Add(flatten, Button(flattenX[set]));
        // The linked flatten resets the left channel. The slots take no state, so every state
        // change the button signals runs the reset, and a repeat posts the same values again.
        connect(flatten, SIGNAL(StateChangedSignal(UBYTE)), this,
                set == RIGHT ? SLOT(FlattenRight()) : SLOT(FlattenLeft()));
    }
    // The panel starts unlinked; without this the linked set and the right one would lie on top of
    // each other.
    linked.mSemitones->hide();
    linked.mCents->hide();
    linked.mOctave->hide();
    linked.mFlatten->hide();

    mLink = new cUserControlSwitch(buttons, this);
    mControls->Add(mLink, cLinkRect);
    // Connected before CreateControls binds the link, so that a state arriving then already swaps
    // the sets.
    connect(mLink, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(LinkPressed()));
}

void cVocalShifterControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cVocalShifterControlUnit::CreateControls()
{
    using namespace VocalShifterControlUnit;
    using FXControlUnitParts::sBinding;
    sBinding delta;
    delta.mKind = cUserControl::DELTA;
    for (int side : {LEFT, RIGHT})
    {
        sSet& set = mSets[side];
        mWrappers[cSemitones[side]] = FXControlUnitParts::BindRotary(this, cSemitones[side], set.mSemitones);
        // The interpreter comes from the wrapper that binding returns, so the pot can only be
        // connected to it afterwards.
        set.mSemitones->ConnectToValueInterpreter(mWrappers[cSemitones[side]]->GetValueInterpreter());
        mWrappers[cCents[side]] = FXControlUnitParts::Bind(this, cCents[side], set.mCents, delta);
        set.mCents->ConnectToValueInterpreter(mWrappers[cCents[side]]->GetValueInterpreter());
        if (side == LEFT)
        {
            sSet& linked = mSets[LINKED];
            // The linked pots have no wrappers and take the left ones' interpreters, those of
            // controllers 1 and 0.
            linked.mSemitones->ConnectToValueInterpreter(mWrappers[cSemitones[side]]->GetValueInterpreter());
            linked.mCents->ConnectToValueInterpreter(mWrappers[cCents[side]]->GetValueInterpreter());
            // As a bound control gets it from its driver.
            linked.mSemitones->SetMouseControlSuspended(gExternalControlSuspendMouseControl);
            linked.mCents->SetMouseControlSuspended(gExternalControlSuspendMouseControl);
        }
        mWrappers[cOctave[side]] = FXControlUnitParts::BindSwitch(this, cOctave[side], set.mOctave);
        // Without a binding the linked octave needs its state map set by hand. It comes from the
        // left parameter's type, so that a state passed between the two buttons means the same on
        // both.
        if (side == LEFT)
            mSets[LINKED].mOctave->SetStateMapForLinearOffsetParam(
                FXControlUnitParts::ParameterType(this, cOctave[side]));
    }
    // Bound after both sides: if binding turns the link on, LinkPressed asks the right pots to
    // disconnect, and by then they are bound.
    mWrappers[cLinkCC] = FXControlUnitParts::BindSwitch(this, cLinkCC, mLink);
    mWrappers[cWidthCC] = FXControlUnitParts::BindRotary(this, cWidthCC, mWidth);
}

// Posts cNoShift to one channel's semitones, cents and octave through the wrappers, without
// setting the widgets itself. A set other than RIGHT counts as left: FlattenRight reaches
// controllers 4, 3 and 5, FlattenLeft 1, 0 and 2.
void cVocalShifterControlUnit::Flatten(eSet set)
{
    using namespace VocalShifterControlUnit;
    const int side = set == RIGHT ? 1 : 0;
    // Held until the function returns, so the three posts are made under one lock.
    cSyscallPollLocker lock;
    for (UWORD cc : {cSemitones[side], cCents[side], cOctave[side]})
        mWrappers[cc]->PostContinuousControllerValue(cNoShift);
}

void cVocalShifterControlUnit::FlattenLeft()
{
    Flatten(LEFT);
}

void cVocalShifterControlUnit::FlattenRight()
{
    Flatten(RIGHT);
}

// Hides one of the two sets that share the right side before showing the other. It goes by the
// button's current state and does not toggle, so a repeated call for the same state ends with the
// same set shown.
void cVocalShifterControlUnit::LinkPressed()
{
    const bool linked = mLink->GetCurrentState() != 0;
    sSet& right = mSets[RIGHT];
    sSet& shared = mSets[LINKED];
    if (linked)
    {
        right.mSemitones->hide();
        right.mCents->hide();
        right.mOctave->hide();
        right.mFlatten->hide();
        // Only the right pots are let go. The linked ones have no binding to release, and the left
        // ones, which they mirror, stay in view.
        right.mSemitones->PublicRequestDisconnection();
        right.mCents->PublicRequestDisconnection();
    }
    else
    {
        shared.mSemitones->hide();
        shared.mCents->hide();
        shared.mOctave->hide();
        shared.mFlatten->hide();
    }
    sSet& shown = linked ? shared : right;
    shown.mSemitones->show();
    shown.mCents->show();
    shown.mOctave->show();
    shown.mFlatten->show();
}
