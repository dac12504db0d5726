/*
 * Builds the pitch doubler's two-channel panel and binds its widgets to the unit's parameters. The
 * constructor creates the widgets first, because layout and binding both work on what creation
 * left in mChannels. Both channels come from the same left-hand rectangles, moved by a fixed shift
 * for the right, and each has its own row of CC numbers. The widgets are handed to mControls with
 * their design rectangles, while mChannels keeps the pointers for later use. From then on a change
 * of a modulation switch shows or hides that channel's shade.
 */
#include "ZEMCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"

#include "KVNet/Core/ObjectName.h"
#include "AES-Standards/cFaderLookup.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXFaderStyles.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace PitchDoublerControlUnit
{
using F = cFXGUIFontManager;
// The face table holds the name and library boxes in the two rows after the width pot's. The
// control table and bind order are empty because this panel makes its own widgets and wrappers, so
// a new control belongs in CreateComponents and CreateControls rather than here.
const cFXPanelControls::sDesign cDesign = {
    &F::mPitchDoublerNameStyle,
    FXPanelFaces::cPitchDoubler[FXPanelFaces::cPitchDoublerWidth + 1].Rect(),
    &F::mPitchDoublerLibraryStyle,
    FXPanelFaces::cPitchDoubler[FXPanelFaces::cPitchDoublerWidth + 2].Rect(),
    nullptr,
    0,
    nullptr,
    0,
};
// The level pots run from off to unity along the fader law.
const cFaderLookup cLevelLaw(cFaderIndex0dB);

// The order here indexes both a row of cCC and a channel's mWrappers, so all three must change
// together. DEPTH, for instance, is 3, which gives CC 6 on the left and CC 7 on the right.
// cNumberOfControls must stay last; its value, 6, is also the fixed size of mWrappers.
enum eControl : int
{
    DELAY,
    CENTS,
    SPEED,
    DEPTH,
    LEVEL,
    MODULATION,
    cNumberOfControls
};
// By channel, the CC of each control.
constexpr UWORD cCC[2][cNumberOfControls] = {{0, 12, 4, 6, 2, 10}, {1, 13, 5, 7, 3, 11}};
// One width serves both channels, so it stands outside cCC; neither row there uses 8.
constexpr UWORD cWidthCC = 8;
constexpr int cKnobHeight = 29;
// The right half stands this much right of the left.
constexpr int cRightShift = FXPanelFaces::cPitchDoublerShift;
// Each control where its label is on the panel's face (the left channel's).
constexpr QRect Place(int control)
{
    return FXPanelFaces::cPitchDoubler[control].Rect();
}
// Rows 0 to 5 of the face table follow eControl, rows 6 to 8 are the value boxes of delay, cents
// and level, and row 9 is the "Active" label. Reordering that table would move the widgets without
// a compile error.
constexpr QRect cDelayRect = Place(0);
constexpr QRect cCentsRect = Place(1);
constexpr QRect cSpeedRect = Place(2);
constexpr QRect cDepthRect = Place(3);
constexpr QRect cLevelRect = Place(4);
constexpr QRect cModulationRect = Place(5);
constexpr QRect cDelayValueRect = Place(6);
constexpr QRect cCentsValueRect = Place(7);
constexpr QRect cLevelValueRect = Place(8);
constexpr QRect cActiveRect = Place(9);
// Covers x 198 to 319 and y 14 to 178 for the left channel; the right one's shade is the same box
// moved by cRightShift.
constexpr QRect cShadeRect(198, 14, 122, 165);
constexpr QRect cWidthRect = Place(FXPanelFaces::cPitchDoublerWidth);
// The project's white 12-point style for "Active".
constexpr int cActiveStyle = 21;

} // namespace PitchDoublerControlUnit

cPitchDoublerControlUnit::cPitchDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                   const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_PITCH_DOUBLER, context)
    , mControls(std::make_unique<cFXPanelControls>(this, PitchDoublerControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXPitchDoubler");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetPitchDoublerFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Defaulted here because the unique_ptr needs the complete cFXPanelControls to delete it, and the
// header just forward-declares that class.
cPitchDoublerControlUnit::~cPitchDoublerControlUnit() = default;

// Qt stacks later siblings above earlier ones, so the loops run by layer: faders, pots and value
// boxes first, then the shades, then the modulation switches and "Active" labels. Creating the
// shades last would draw them over the very switch that removes them.
void cPitchDoublerControlUnit::CreateComponents()
{
    using namespace PitchDoublerControlUnit;
    mControls->CreateComponents();
    cFXImages* images = mContext.mImages;
    cFontManager* fonts = mContext.Styles().Fonts();
    const auto shifted = [](const QRect& rect, int side) { return rect.translated(side * cRightShift, 0); };
    // A press on a value box toggles the connection of the control it belongs to, so the number
    // acts as a second touch area for its fader or pot. The control therefore has to be created
    // before its box.
    const auto valueDisplay = [&](cUserControl* control, const QRect& rect, int side) {
        auto* display = new cTwinTextWidget(fonts->mWhite10, fonts->mWhite9, this);
        connect(display, SIGNAL(MousePressed()), control, SLOT(PublicToggleConnection()));
        mControls->Add(display, shifted(rect, side));
        return display;
    };
    const auto rotary = [&](const QRect& rect, int side) {
        auto* pot = new cRotaryWidget(this);
        if (images != nullptr)
            pot->SetAffinePotImages(images->GetVocalShiftSmallAffinePot(), false);
        mControls->Add(pot, shifted(rect, side));
        return pot;
    };
    const auto fader = [&](eFXFaderStyle style, const QRect& rect, int side) {
        auto* control = new cFaderWidget(this);
        control->SetMouseControlForced(true);
        cFXFaderStyles::SetFaderStyle(control, style, mContext.mImages);
        control->SetFaderKnobHeight(cKnobHeight);
        mControls->Add(control, shifted(rect, side));
        return control;
    };
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        sChannel& channel = mChannels[side];
        channel.mDelay = fader(FX_FADER_STYLE_SHORT, cDelayRect, side);
        channel.mDelayValue = valueDisplay(channel.mDelay, cDelayValueRect, side);
        channel.mCents = fader(FX_FADER_STYLE_LONG, cCentsRect, side);
        channel.mCentsValue = valueDisplay(channel.mCents, cCentsValueRect, side);
    }
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        sChannel& channel = mChannels[side];
        channel.mSpeed = rotary(cSpeedRect, side);
        channel.mDepth = rotary(cDepthRect, side);
        channel.mLevel = rotary(cLevelRect, side);
        channel.mLevelValue = valueDisplay(channel.mLevel, cLevelValueRect, side);
    }
    mWidth = rotary(cWidthRect, 0);
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        sChannel& channel = mChannels[side];
        channel.mShade = new cImageWidget(this);
        if (images != nullptr)
            channel.mShade->SetImage(images->GetPitchDoublerBlockingImage(), cImageWidget::SCALE_MODE_STRETCH);
        // The controls beneath still take presses.
        channel.mShade->setAttribute(Qt::WA_TransparentForMouseEvents);
        mControls->Add(channel.mShade, shifted(cShadeRect, side));
    }
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        sChannel& channel = mChannels[side];
        channel.mModulation =
            new cUserControlSwitch(images != nullptr ? images->GetPitchDoublerSwitch() : nullptr, this);
        // Shifted once and used twice: the switch's offsets and its placement must come from the
        // same box.
        const QRect rect = shifted(cModulationRect, side);
        int offsets[4];
        cFXPanelControls::Offsets(cFXPanelControls::OFFSETS_5_TOP_LEFT, rect, offsets);
        channel.mModulation->SetOffsets(offsets[0], offsets[1], offsets[2], offsets[3]);
        mControls->Add(channel.mModulation, rect);
        // The slots drop the signal's argument and read the switch themselves. Connecting before
        // CreateControls binds the switch lets a state change raised by the binding reach the
        // shade. String-based connections are resolved at run time, so a renamed slot would still
        // compile but no longer be called.
        connect(channel.mModulation, SIGNAL(StateChangedSignal(UBYTE)), this,
                side == LEFT ? SLOT(BlockLeft()) : SLOT(BlockRight()));
    }
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        mChannels[side].mActive =
            new cTextDisplay(QStringLiteral("Active"), mContext.Styles().ProjectFonts()->mStyles[cActiveStyle], this);
        mControls->Add(mChannels[side].mActive, shifted(cActiveRect, side));
    }
}

void cPitchDoublerControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
    // The boxes must have their new size before the style is fitted to them, so this follows the
    // panel's layout and has to be repeated whenever the layout changes.
    mActiveStyle.Apply(mContext.Styles().ProjectFonts()->mStyles[PitchDoublerControlUnit::cActiveStyle],
                       {mChannels[LEFT].mActive, mChannels[RIGHT].mActive});
}

void cPitchDoublerControlUnit::CreateControls()
{
    using namespace PitchDoublerControlUnit;
    using FXControlUnitParts::sBinding;
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        sChannel& channel = mChannels[side];
        const UWORD* cc = cCC[side];
        sBinding delta;
        delta.mKind = cUserControl::DELTA;
        channel.mWrappers[DELAY] = FXControlUnitParts::Bind(this, cc[DELAY], channel.mDelay, delta);
        // The value box takes its text from the wrapper's interpreter, so it can be connected once
        // Bind has returned the wrapper.
        channel.mDelayValue->ConnectToValueInterpreter(channel.mWrappers[DELAY]->GetValueInterpreter());
        channel.mWrappers[CENTS] = FXControlUnitParts::Bind(this, cc[CENTS], channel.mCents, delta);
        channel.mCentsValue->ConnectToValueInterpreter(channel.mWrappers[CENTS]->GetValueInterpreter());
        channel.mWrappers[SPEED] = FXControlUnitParts::BindRotary(this, cc[SPEED], channel.mSpeed);
        channel.mWrappers[DEPTH] = FXControlUnitParts::BindRotary(this, cc[DEPTH], channel.mDepth);

        // The level along the fader law: a value link only.
        const sIFXCCParameter level = cFXProgramDefine::GetIFXParameter(GetFXUnit()->GetIFXDSPProgType(), cc[LEVEL]);
        const std::string name = FXControlUnitParts::ParamControlName(this, cc[LEVEL]);
        // Built by hand, unlike the other pots, so that the wrapper can be given cLevelLaw; the
        // value format still comes from the parameter's own type.
        auto* wrapper = new cUserControlDriverWrapper(
            sFXCCFormat::GetKVCCFormat(cFXProgramDefine::GetParameterType(level).mFormat), channel.mLevel, name.c_str(),
            &cLevelLaw, FXControlUnitParts::ControllerManager(this));
        char target[cFXUnit::cLinkNameSize] = {};
        GetFXUnit()->GetFXCCNameToLinkTo(target, cc[LEVEL]);
        // The target name has to be filled in before this call, and both it and the value
        // parameter must come from the same CC.
        wrapper->Link(ParameterLink::AtMethod(target, GetFXUnit()->GetFXCCValueParamToLinkTo(cc[LEVEL])), 0, true);
        // A fixed parameter keeps its pot on the panel, but external control of it is suspended.
        if (level.IsFixed())
            channel.mLevel->SetExternalControlSuspended(true);
        channel.mWrappers[LEVEL] = wrapper;
        channel.mLevelValue->ConnectToValueInterpreter(wrapper->GetValueInterpreter());

        channel.mWrappers[MODULATION] = FXControlUnitParts::BindSwitch(this, cc[MODULATION], channel.mModulation);
    }
    mWidthWrapper = FXControlUnitParts::BindRotary(this, cWidthCC, mWidth);
}

void cPitchDoublerControlUnit::Block(eSide side)
{
    // State 0 shows the shade and any other state hides it. The state is read from the switch, so
    // this needs both widgets to exist but does not depend on which signal led here.
    const sChannel& channel = mChannels[side];
    channel.mShade->setVisible(channel.mModulation->GetCurrentState() == 0);
}

void cPitchDoublerControlUnit::BlockLeft()
{
    Block(LEFT);
}

void cPitchDoublerControlUnit::BlockRight()
{
    Block(RIGHT);
}
