/*
 * Builds the flanger panel: table-driven controls from cFXPanelControls, plus hand-made radio
 * buttons and LEDs. Two hidden switches hold the LFO choice and the predelay choice, and each is
 * wired both ways to a radio group, so a button press and a parameter change reach the same state.
 * The buttons' state signals light the LEDs, and the manual button's state also swaps the speed
 * and manual rotaries. CreateComponents makes all the widgets and connections before
 * LayoutComponents and CreateControls run.
 */
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <iterator>

namespace ModulatorFlangerControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cFlanger[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::HIDDEN_SWITCH, 0, nullptr, nullptr, 5, Place(0), P::NO_OFFSETS},
    {P::SWITCH, 1, nullptr, &I::GetModulatorFlangerSwitch, 0, Place(1), P::OFFSETS_5_TOP_LEFT},
    {P::ROTARY, 2, &I::GetModulatorFlangerAffinePot, nullptr, 0, Place(2), P::NO_OFFSETS},
    {P::ROTARY, 3, &I::GetModulatorFlangerAffinePot, nullptr, 0, Place(3), P::NO_OFFSETS},
    {P::SWITCH, 4, nullptr, &I::GetModulatorFlangerSwitch, 0, Place(4), P::OFFSETS_5_TOP_LEFT},
    {P::ROTARY, 5, &I::GetModulatorFlangerAffinePot, nullptr, 0, Place(5), P::NO_OFFSETS},
    {P::HIDDEN_SWITCH, 11, nullptr, nullptr, 3, Place(6), P::NO_OFFSETS},
    {P::ROTARY, 12, &I::GetModulatorFlangerAffinePot, nullptr, 0, Place(7), P::NO_OFFSETS},
};
// clang-format on
const UWORD cBindOrder[] = {2, 12, 3, 5, 1, 4, 0, 11};
// The hidden switches, 0 and 11, are bound last, after the four rotaries and the two visible
// switches. Their rows carry 5 and 3, equal to the number of LFO and predelay buttons, so a change
// to either count has to be made in both places.
const P::sDesign cDesign = {
    &F::mFlangerNameStyle,     {306, 213, 200, 23}, &F::mFlangerLibraryStyle,  {326, 243, 184, 23}, cControls,
    int(std::size(cControls)), cBindOrder,          int(std::size(cBindOrder))};

// These are control numbers from the second column of cControls, as Switch() and Rotary() expect,
// not row positions: cManual is 12 but sits in the eighth row.
constexpr UWORD cLFOSelect = 0;
constexpr UWORD cPhase = 1;
constexpr UWORD cSpeed = 2;
constexpr UWORD cWidth = 4;
constexpr UWORD cPredelay = 11;
constexpr UWORD cManual = 12;
// Only the size of this rectangle and of cLEDSize is used; At() supplies the position.
constexpr QRect cButtonSize(0, 0, 57, 34);
constexpr QRect cLEDSize(0, 0, 15, 14);
constexpr int cLFOButtonX = 49;
constexpr int cLFOLEDX = 102;
// The automatic LFO buttons' column, and the manual button above it.
constexpr int cLFOButtonY[cModulatorFlangerControlUnit::cNumberOfLFOButtons] = {76, 121, 166, 211, 31};
// Same index order as cLFOButtonY. The LEDs sit 9, 8, 8, 8 and 9 pixels below their buttons' tops,
// so they are listed rather than worked out from one offset.
constexpr int cLFOLEDY[cModulatorFlangerControlUnit::cNumberOfLFOButtons] = {85, 129, 174, 219, 40};
constexpr QRect cManualLEDRect(296, 85, 15, 14);
constexpr QRect cPhaseLEDRect(287, 219, 15, 14);
constexpr QRect cWidthLEDRect(456, 185, 15, 14);
constexpr int cPredelayButtonX = 524;
constexpr int cPredelayLEDX = 577;
// Distance between neighbouring predelay buttons and between their LEDs: the buttons start at x
// 524, 604 and 684, the LEDs at 577, 657 and 737.
constexpr int cPredelayStep = 80;
constexpr int cPredelayButtonY = 177;
constexpr int cPredelayLEDY = 185;

// Moves a size template to a position: At(49, 76, cButtonSize) gives a 57 by 34 rectangle with its
// top left at 49, 76.
QRect At(int x, int y, const QRect& size)
{
    return QRect(QPoint(x, y), size.size());
}
} // namespace ModulatorFlangerControlUnit

cModulatorFlangerControlUnit::cModulatorFlangerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                           const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_FLANGER, context)
    , mControls(std::make_unique<cFXPanelControls>(this, ModulatorFlangerControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXFlanger");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetModulatorFlangerFXUnitBackground());
    // The signal connections are made in this step, so a state change raised during CreateControls
    // already has its receivers. Queued ones are delivered once the event loop runs.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cModulatorFlangerControlUnit::~cModulatorFlangerControlUnit() = default;

void cModulatorFlangerControlUnit::CreateComponents()
{
    // Must come first, because the Switch() and Rotary() lookups below need the table's controls
    // to exist.
    mControls->CreateComponents();
    using namespace ModulatorFlangerControlUnit;
    cFXImages* images = mContext.mImages;
    cSwitchImages* buttonImages = images != nullptr ? images->GetModulatorFlangerSwitch() : nullptr;
    // Makes one button with the panel as parent, and registers it with mControls so that
    // LayoutComponents covers it like the table's controls.
    const auto makeButton = [&](const QRect& rect) {
        auto* button = new cSwitchWidget(this);
        button->SetSwitchImages(buttonImages);
        int offsets[4];
        cFXPanelControls::Offsets(cFXPanelControls::OFFSETS_5_TOP_LEFT, rect, offsets);
        button->SetOffsets(offsets[0], offsets[1], offsets[2], offsets[3]);
        mControls->Add(button, rect);
        return button;
    };
    // Taking the getter as a member pointer keeps the null check on images in one place; without
    // images the LED is still made and registered, just with no pictures set.
    const auto makeLED = [&](sLEDImages* (cFXImages::*getter)(), const QRect& rect) {
        auto* led = new cLEDWidget(this);
        if (images != nullptr)
            led->SetLEDImages((images->*getter)(), false);
        mControls->Add(led, rect);
        return led;
    };

    // Buttons join the group in index order, since the group and the hidden switch exchange the
    // choice as a plain index, with 4 for the manual LFO.
    mLFOGroup = new cRadioButtonContainer(this);
    for (int i = 0; i < cNumberOfLFOButtons; ++i)
    {
        mLFOButtons[i] = makeButton(At(cLFOButtonX, cLFOButtonY[i], cButtonSize));
        mLFOButtons[i]->setObjectName(QStringLiteral("LFOButton%1").arg(i));
        mLFOGroup->AddButton(mLFOButtons[i]);
        mLFOLEDs[i] = makeLED(i == cManualLFOButton ? &cFXImages::GetModulatorFlangerGreenLED
                                                    : &cFXImages::GetModulatorFlangerRedLED,
                              At(cLFOLEDX, cLFOLEDY[i], cLEDSize));
        // These connections are matched by text at run time, so a renamed signal or slot still
        // compiles but no longer connects. Queued delivery also needs UBYTE to be known to Qt's
        // metatype system.
        connect(mLFOButtons[i], SIGNAL(StateChangedSignal(UBYTE)), mLFOLEDs[i], SLOT(SetLED(UBYTE)),
                Qt::QueuedConnection);
        // Pressed() only chooses which rotary asks for a connection; the selection itself travels
        // through the group.
        if (i == cManualLFOButton)
            connect(mLFOButtons[i], SIGNAL(Pressed()), this, SLOT(ManualLFOSwitchPressed()), Qt::QueuedConnection);
        else
            connect(mLFOButtons[i], SIGNAL(Pressed()), this, SLOT(AutoLFOSwitchPressed()), Qt::QueuedConnection);
    }
    // A second LED for the manual button, apart from the green one beside it; both follow the same
    // state signal.
    mManualLED = makeLED(&cFXImages::GetModulatorFlangerRedGreenLED, cManualLEDRect);
    connect(mLFOButtons[cManualLFOButton], SIGNAL(StateChangedSignal(UBYTE)), mManualLED, SLOT(SetLED(UBYTE)),
            Qt::QueuedConnection);
    // Tied to the state rather than the press, so the rotaries also swap when the choice changes
    // without a touch.
    connect(mLFOButtons[cManualLFOButton], SIGNAL(StateChangedSignal(UBYTE)), this,
            SLOT(ManualLFOStateChangedSignal(UBYTE)), Qt::QueuedConnection);
    cUserControlSwitch* lfoSelect = mControls->Switch(cLFOSelect);
    // The two connections form a loop between group and switch. It settles only when one side
    // stays silent on a value it already holds.
    connect(mLFOGroup, SIGNAL(SelectedButtonChanged(UBYTE)), lfoSelect, SLOT(SetState(UBYTE)));
    connect(lfoSelect, SIGNAL(StateChangedSignal(UBYTE)), mLFOGroup, SLOT(SetSelectedButtonIndex(UBYTE)));

    mPredelayGroup = new cRadioButtonContainer(this);
    for (int i = 0; i < cNumberOfPredelayButtons; ++i)
    {
        mPredelayButtons[i] = makeButton(At(cPredelayButtonX + cPredelayStep * i, cPredelayButtonY, cButtonSize));
        mPredelayButtons[i]->setObjectName(QStringLiteral("PredelayButton%1").arg(i));
        mPredelayGroup->AddButton(mPredelayButtons[i]);
        mPredelayLEDs[i] = makeLED(&cFXImages::GetModulatorFlangerYellowLED,
                                   At(cPredelayLEDX + cPredelayStep * i, cPredelayLEDY, cLEDSize));
        connect(mPredelayButtons[i], SIGNAL(StateChangedSignal(UBYTE)), mPredelayLEDs[i], SLOT(SetLED(UBYTE)),
                Qt::QueuedConnection);
    }
    // Same two-way link as for the LFO, here with control 11 and three positions.
    cUserControlSwitch* predelay = mControls->Switch(cPredelay);
    connect(mPredelayGroup, SIGNAL(SelectedButtonChanged(UBYTE)), predelay, SLOT(SetState(UBYTE)));
    connect(predelay, SIGNAL(StateChangedSignal(UBYTE)), mPredelayGroup, SLOT(SetSelectedButtonIndex(UBYTE)));

    mPhaseLED = makeLED(&cFXImages::GetModulatorFlangerRedLED, cPhaseLEDRect);
    // Phase and width are ordinary switches from the table, so their LEDs listen to the switch
    // itself with no radio group between.
    connect(mControls->Switch(cPhase), SIGNAL(StateChangedSignal(UBYTE)), mPhaseLED, SLOT(SetLED(UBYTE)),
            Qt::QueuedConnection);
    mWidthLED = makeLED(&cFXImages::GetModulatorFlangerRedLED, cWidthLEDRect);
    connect(mControls->Switch(cWidth), SIGNAL(StateChangedSignal(UBYTE)), mWidthLED, SLOT(SetLED(UBYTE)),
            Qt::QueuedConnection);

    // The speed rotary until the manual LFO is chosen.
    mControls->Rotary(cSpeed)->hide();
    // Gives the same result as ManualLFOStateChangedSignal(0), so the panel starts with one of the
    // two rotaries visible even before any state signal arrives.
    mControls->Rotary(cManual)->hide();
    mControls->Rotary(cSpeed)->show();
}

void cModulatorFlangerControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cModulatorFlangerControlUnit::CreateControls()
{
    mControls->CreateControls();
}

// A slot despite its name. Zero shows the speed rotary and any other value the manual one, so the
// two are never both shown.
void cModulatorFlangerControlUnit::ManualLFOStateChangedSignal(UBYTE NewState)
{
    using namespace ModulatorFlangerControlUnit;
    mControls->Rotary(cSpeed)->setVisible(NewState == 0);
    mControls->Rotary(cManual)->setVisible(NewState != 0);
}

// Shared by the four automatic LFO buttons, which all use the speed rotary. It runs on a press
// only, so a choice that arrives from the parameter does not request a connection.
void cModulatorFlangerControlUnit::AutoLFOSwitchPressed()
{
    mControls->Rotary(ModulatorFlangerControlUnit::cSpeed)->PublicRequestConnection();
}

void cModulatorFlangerControlUnit::ManualLFOSwitchPressed()
{
    mControls->Rotary(ModulatorFlangerControlUnit::cManual)->PublicRequestConnection();
}
