/*
 * Builds the rotary speaker's panel from a table of pots and switches, which cFXPanelControls
 * creates, lays out and binds. Three things are added by hand: the separation window, its label
 * and the level LED. The microphone switch governs the separation group: each state change runs
 * SeperationActive, which shows window, pot and label together or hides them together. The group
 * starts hidden, so the panel is consistent before the first state change arrives.
 */
#include "ZEMCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXPageLabel.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <iterator>

namespace RotarySpeakerControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cRotarySpeaker[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::SWITCH, 9, nullptr, &I::GetRotarySpeakerOnOffSwitch, 0, Place(0), P::NO_OFFSETS},
    {P::ROTARY, 0, &I::GetRotarySpeakerAffinePot, nullptr, 0, Place(1), P::NO_OFFSETS},
    {P::ROTARY, 5, &I::GetRotarySpeakerAffinePot, nullptr, 0, Place(2), P::NO_OFFSETS},
    {P::ROTARY, 3, &I::GetRotarySpeakerAffinePot, nullptr, 0, Place(3), P::NO_OFFSETS},
    {P::SWITCH, 6, nullptr, &I::GetRotarySpeakerOnOffSwitch, 0, Place(4), P::NO_OFFSETS},
    {P::SWITCH, 4, nullptr, &I::GetRotarySpeakerOnOffSwitch, 0, Place(5), P::NO_OFFSETS},
    {P::SWITCH, 7, nullptr, &I::GetRotarySpeakerThreeStateSwitch, 0, Place(6), P::NO_OFFSETS},
    {P::ROTARY, 8, &I::GetRotarySpeakerAffinePot, nullptr, 0, Place(7), P::NO_OFFSETS},
    {P::SWITCH, 2, nullptr, &I::GetRotarySpeakerThreeStateSwitch, 0, Place(8), P::NO_OFFSETS},
    {P::SWITCH, 1, nullptr, &I::GetRotarySpeakerCurrentSwitch, 0, Place(9), P::NO_OFFSETS},
    {P::ROTARY, 10, &I::GetRotarySpeakerAffinePot, nullptr, 0, Place(10), P::NO_OFFSETS},
    {P::SWITCH, 11, nullptr, &I::GetRotarySpeakerOnOffSwitch, 0, Place(11), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {9, 0, 5, 3, 6, 4, 7, 8, 2, 1, 10, 11};
// The counts come from the arrays, so both can grow without further edits here. cBindOrder repeats
// the CC column of cControls, 0 to 11 once each, so a new row needs its CC there too. The name box
// spans y 81 to 100 and the library box y 97 to 116, an overlap of four pixels.
const P::sDesign cDesign = {
    &F::mRotatorNameStyle,     {518, 81, 106, 20}, &F::mRotatorLibraryStyle,  {518, 97, 106, 20}, cControls,
    int(std::size(cControls)), cBindOrder,         int(std::size(cBindOrder))};

// One row of the face table supplies both the lit window's rectangle and its label, which keeps
// the two aligned.
const FXPanelFaces::sControl& cSeparationWindow =
    FXPanelFaces::cRotarySpeaker[FXPanelFaces::cRotarySeparationWindowRow];
constexpr QRect cLEDRect(188, 39, 36, 36);
constexpr short cLEDBottom = -12000;
constexpr short cLEDTop = 0;
// The third position: three microphones.
constexpr UBYTE cThreeMicrophones = 2;
} // namespace RotarySpeakerControlUnit

cRotarySpeakerControlUnit::cRotarySpeakerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                     const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_ROTATOR, context)
    , mControls(std::make_unique<cFXPanelControls>(this, RotarySpeakerControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXRotarySpeaker");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetRotarySpeakerFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Defined where cFXPanelControls is a complete type, as the unique_ptr's deleter requires.
cRotarySpeakerControlUnit::~cRotarySpeakerControlUnit() = default;

void cRotarySpeakerControlUnit::CreateComponents()
{
    using namespace RotarySpeakerControlUnit;
    cFXImages* images = mContext.mImages;
    // The separation's lit window lies under its pot: made before the
    // controls, which stack above it.
    mSeparation = new cImageWidget(this);
    if (images != nullptr)
        mSeparation->SetImage(images->GetRotarySpeakerSeperationActiveImage(), cImageWidget::SCALE_MODE_STRETCH);
    mSeparation->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSeparation->hide();
    mControls->CreateComponents();
    // Stacking follows creation, not this call, so the window can be added after the controls and
    // still lie beneath them.
    mControls->Add(mSeparation, cSeparationWindow.Rect());
    // The pot exists once CreateComponents has run; it is hidden here to match the window and
    // label.
    mControls->Rotary(cSeparationCC)->hide();
    {
        // The label's text colour is chosen against the panel's colour at its centre pixel: a 640
        // by 200 face is sampled at 320, 100. The constructor must have set the background by now;
        // with no background the ground counts as black.
        const QImage face = mBackgroundPixmap.toImage();
        const QColor ground = face.isNull() ? QColor(Qt::black) : face.pixelColor(face.width() / 2, face.height() / 2);
        mSeparationLabel =
            new cFXPageLabel(cSeparationWindow, FXPanelFaces::cLabelPixels, FXPanelFaces::TextColour(ground), this);
        mSeparationLabel->hide();
    }
    mLevelLED = new cPulsingLEDWidget(this);
    mLevelLED->Init(cLEDBottom, cLEDTop, images != nullptr ? images->GetRotarySpeakerLED() : nullptr, false);
    const std::string name = FXControlUnitParts::UnitName("%s %d Left Tap Meter", this);
    FXControlUnitParts::LinkMeter(this, mLevelLED, name.c_str(), eMeterType(31));
    mControls->Add(mLevelLED, cLEDRect);
    // Connected before CreateControls binds the switch, so a state change raised by the binding
    // already updates the separation group.
    connect(mControls->Switch(cMicrophonesCC), SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(SeperationActive()));
}

void cRotarySpeakerControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
    // The label is never handed to mControls, so the panel's layout does not move it and it has to
    // be placed here.
    mSeparationLabel->Place(0);
}

void cRotarySpeakerControlUnit::CreateControls()
{
    mControls->CreateControls();
}

// Reads the switch's current state instead of the signal's value. State 2 shows the group; states
// 0 and 1 fall through to the hiding branch. The three widgets must change together, or a label or
// lit window would remain without its pot.
void cRotarySpeakerControlUnit::SeperationActive()
{
    cRotaryWidget* separation = mControls->Rotary(cSeparationCC);
    if (mControls->Switch(cMicrophonesCC)->GetCurrentState() == RotarySpeakerControlUnit::cThreeMicrophones)
    {
        mSeparation->show();
        separation->show();
        mSeparationLabel->show();
        return;
    }
    // Asked for before hiding, so that a pot the user can no longer see is not left connected.
    separation->PublicRequestDisconnection();
    mSeparation->hide();
    separation->hide();
    mSeparationLabel->hide();
}
