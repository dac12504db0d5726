/*
 * Builds the transient designer's panel from three sets of pots and switches, of which the linked
 * set and row 2 stand in the same place and take turns on screen. The constructor makes and places
 * the widgets, then binds them to the unit's controllers. The switches' state signals drive the
 * rest: the link button swaps the two lower sets, and an in button shows or hides its set's fade.
 * Row 1 and the linked set are bound to the same six controllers.
 */
#include "ZEMCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"

#include "KVNet/Core/ObjectName.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <cstdio>

namespace TransientDesignerControlUnit
{
using F = cFXGUIFontManager;
// The names in the white of the panel's labels: their styles' near-black
// all but vanishes into the face's dark grey.
const QColor cNamesColour(255, 255, 255);
const cFXPanelControls::sDesign cDesign = {
    &F::mTransientNameStyle,
    FXPanelFaces::cTransient[17].Rect(),
    &F::mTransientLibraryStyle,
    FXPanelFaces::cTransient[18].Rect(),
    nullptr,
    0,
    nullptr,
    0,
    cFittedTextStyle::cSmallestPixels,
    &cNamesColour,
};
// Indexed by eSet, hence linked in the middle. Adding a control's place in its set gives the
// controller: 0 to 5 for row 1 and again for linked, 6 to 11 for row 2.
constexpr UWORD cFirstCC[3] = {0, 0, 6}; // row 1, linked, row 2
constexpr UWORD cLinkCC = 12;
constexpr int cToggle = 4;
constexpr int cIn = 5;
// The one-step LEDs light from -3 dB.
const GAIN cLEDThreshold[1] = {-768};
// The threshold's -768 for -3 dB makes 256 steps a decibel, so the meter runs from -48 dB to 0.
constexpr GAIN cMeterBottom = -12288;
constexpr GAIN cMeterTop = 0;
constexpr GAIN cScaleOffset = 4608;
constexpr GAIN cLEDAttack = 0x7FFF;
constexpr GAIN cLEDDecay = -32767;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cTransient[control].Rect();
}
// The lower pots are the upper row's rectangles moved down by this step, whereas the switches come
// straight from the face table. The assertion below compares pots 1 and 3 with the table, so
// moving them there alone stops the build.
constexpr int cRowStep = 122;
constexpr int cRow2 = FXPanelFaces::cTransientPerRow;
constexpr QRect cRotaryRects[cTransientDesignerControlUnit::cRotariesPerSet] = {Place(0), Place(1), Place(2), Place(3)};
static_assert(Place(cRow2 + 1) == cRotaryRects[1].translated(0, cRowStep) &&
                  Place(cRow2 + 3) == cRotaryRects[3].translated(0, cRowStep),
              "the second row's rotaries stand one row step below the first's");
constexpr QRect cToggleRects[2] = {Place(4), Place(cRow2 + 4)};
constexpr QRect cInRects[2] = {Place(5), Place(cRow2 + 5)};
constexpr QRect cFadeRects[2] = {{185, 31, 573, 91}, {185, 150, 573, 91}};
constexpr QRect cLinkRect = Place(FXPanelFaces::cTransientLink);
constexpr QRect cLEDRects[2] = {{270, 45, 14, 15}, {635, 45, 14, 15}}; // left, right of a row
constexpr int cMultiLEDDrop = 16;

// Meter n's type, row and side.
struct sMeter
{
    int mType;
    int mRow;
    int mSide;
};
// A row's LED and multi-LED on one side read the same meter type: entries 0 and 2 both take 36.
// LEDs and multi-LEDs must keep alternating in pairs, since CreateComponents picks the widget by
// index.
constexpr sMeter cMeters[cTransientDesignerControlUnit::cNumberOfMeters] = {
    {36, 0, 0}, {37, 1, 0}, {36, 0, 0}, {37, 1, 0}, {38, 0, 1}, {39, 1, 1}, {38, 0, 1}, {39, 1, 1},
};

int RowOf(int set)
{
    return set == cTransientDesignerControlUnit::ROW_1 ? 0 : 1;
}
} // namespace TransientDesignerControlUnit

cTransientDesignerControlUnit::cTransientDesignerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                             const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_TRANSIENT, context)
    , mControls(std::make_unique<cFXPanelControls>(this, TransientDesignerControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXTransientDesigner");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetTransientFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Defined here, where cFXPanelControls is a complete type, as the unique_ptr member needs to
// delete it.
cTransientDesignerControlUnit::~cTransientDesignerControlUnit() = default;

void cTransientDesignerControlUnit::CreateComponents()
{
    using namespace TransientDesignerControlUnit;
    mControls->CreateComponents();
    cFXImages* images = mContext.mImages;
    sAffinePotImages* large = images != nullptr ? images->GetTransientLargeAffinePot() : nullptr;
    sAffinePotImages* small = images != nullptr ? images->GetTransientSmallAffinePot() : nullptr;
    cSwitchImages* green = images != nullptr ? images->GetTransientGreenSwitch() : nullptr;
    cSwitchImages* yellow = images != nullptr ? images->GetTransientYellowSwitch() : nullptr;
    cSwitchImages* toggle = images != nullptr ? images->GetTransientToggleSwitch() : nullptr;
    sMeterWidgetImages* red = images != nullptr ? images->GetTransientMeterImages() : nullptr;
    sMultiLEDImages* bands = images != nullptr ? images->GetTransientMultiLED() : nullptr;

    for (int set : {ROW_1, LINKED, ROW_2})
    {
        const int row = RowOf(set);
        for (int i = 0; i < cRotariesPerSet; ++i)
        {
            auto* rotary = new cRotaryWidget(this);
            if (large != nullptr)
                rotary->SetAffinePotImages(i == 1 || i == 2 ? large : small, false);
            mSets[set].mRotaries[i] = rotary;
            mControls->Add(rotary, cRotaryRects[i].translated(0, row * cRowStep));
        }
        mSets[set].mToggle = new cUserControlSwitch(toggle, this);
        mControls->Add(mSets[set].mToggle, cToggleRects[row]);
        mSets[set].mIn = new cUserControlSwitch(green, this);
        mControls->Add(mSets[set].mIn, cInRects[row]);
    }
    mLink = new cUserControlSwitch(yellow, this);
    mControls->Add(mLink, cLinkRect);

    // Meters 1 and 2, 3 and 4, ...: a one-step LED pair, then a multi pair.
    for (int meter = 0; meter < cNumberOfMeters; ++meter)
    {
        const sMeter& where = cMeters[meter];
        // Meter index 5 is row 1, side 1, so its LED goes to x 635, y 45 + 122 = 167.
        const QRect led = cLEDRects[where.mSide].translated(0, where.mRow * cRowStep);
        const std::string name = FormatObjectName("%s %d Output Meter %d", GetControlUnitName(),
                                                  int(GetFXUnit()->GetFXUnitNumber()) + 1, meter + 1);
        // Indices 0, 1, 4 and 5 become one-step LEDs, the others multi-LEDs. Each index fills one
        // of the two arrays and leaves null in the other, so GetLED(3) returns null.
        if ((meter / 2) % 2 == 0)
        {
            auto* one = new cMeterWidget(this);
            one->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType));
            one->SetStepped(1, cLEDThreshold, cBasicMeterWidget::eAlignment(0));
            one->Init(cMeterBottom, cMeterTop, cMeterWidget::METER_STYLE_DEFAULT, red, cScaleOffset);
            FXControlUnitParts::LinkMeter(this, one, name.c_str(), eMeterType(where.mType))
                ->SetAttackAndDecayStep(cLEDAttack, cLEDDecay);
            mLEDs[meter] = one;
            mControls->Add(one, led);
        }
        else
        {
            auto* multi = new cMultiLEDWidget(this);
            multi->Init(bands, false);
            FXControlUnitParts::LinkMeter(this, multi, name.c_str(), eMeterType(where.mType));
            mMultiLEDs[meter] = multi;
            mControls->Add(multi, led.translated(0, cMultiLEDDrop));
        }
    }

    // Made after the pots and switches, since Qt stacks later siblings above earlier ones and the
    // fade has to cover them.
    for (int set : {ROW_1, ROW_2, LINKED})
    {
        auto* fade = new cImageWidget(this);
        if (images != nullptr)
            fade->SetImage(images->GetTransientPanelFade(), cImageWidget::SCALE_MODE_STRETCH);
        // The fade lies over live controls, so touches must pass through to them.
        fade->setAttribute(Qt::WA_TransparentForMouseEvents);
        fade->hide();
        mSets[set].mFade = fade;
        mControls->Add(fade, cFadeRects[RowOf(set)]);
    }

    // Connected before CreateControls binds the switches, so a state that arrives with binding
    // already reaches the slots. These text signatures are matched at run time: a renamed slot
    // still compiles but no longer connects.
    connect(mLink, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(LinkSwitch()));
    connect(mSets[ROW_1].mIn, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(LeftInChanged()));
    connect(mSets[ROW_2].mIn, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(RightInChanged()));
    connect(mSets[LINKED].mIn, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(LinkLeftInChanged()));
    // The starting picture is set by hand, without waiting for a signal. LinkSwitch hides one of
    // the two lower sets; row 1's fade is not part of its work and needs its own call.
    LinkSwitch();
    FollowIn(ROW_1);
    FollowIn(mLink->GetCurrentState() == 0 ? ROW_2 : LINKED);
}

void cTransientDesignerControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cTransientDesignerControlUnit::CreateControls()
{
    using namespace TransientDesignerControlUnit;
    for (int set : {ROW_1, LINKED, ROW_2})
    {
        FXControlUnitParts::sBinding binding;
        binding.mSuffix = set == LINKED ? " Linked" : "";
        for (int i = 0; i < 6; ++i)
        {
            const UWORD cc = UWORD(cFirstCC[set] + i);
            // Controllers count from 0 and the binding's numbers from 1: row 2's toggle, i = 4,
            // has controller 6 + 4 = 10 and number 11.
            binding.mNumber = UWORD(cc + 1);
            mSets[set].mWrappers[i] = i < cRotariesPerSet
                                          ? FXControlUnitParts::Bind(this, cc, mSets[set].mRotaries[i], binding)
                                          : FXControlUnitParts::BindSwitch(
                                                this, cc, i == cToggle ? mSets[set].mToggle : mSets[set].mIn, binding);
        }
    }
    mLinkWrapper = FXControlUnitParts::BindSwitch(this, cLinkCC, mLink);
}

void cTransientDesignerControlUnit::FollowIn(eSet set)
{
    mSets[set].mFade->setVisible(mSets[set].mIn->GetCurrentState() == 0);
}

// Swaps the lower row between LINKED and ROW_2. The old set goes out of sight and its pots are
// asked to disconnect before the new one appears in the same place; row 1 is not touched.
void cTransientDesignerControlUnit::LinkSwitch()
{
    const bool linked = mLink->GetCurrentState() != 0;
    sSet& hidden = mSets[linked ? ROW_2 : LINKED];
    sSet& shown = mSets[linked ? LINKED : ROW_2];
    for (cRotaryWidget* rotary : hidden.mRotaries)
        rotary->hide();
    hidden.mToggle->hide();
    hidden.mIn->hide();
    hidden.mFade->hide();
    for (cRotaryWidget* rotary : hidden.mRotaries)
        rotary->PublicRequestDisconnection();
    for (cRotaryWidget* rotary : shown.mRotaries)
        rotary->show();
    shown.mToggle->show();
    shown.mIn->show();
    // The link is read again: if it has changed since this pass began, the fade is left alone, as
    // it would belong to a set that is no longer current.
    if ((mLink->GetCurrentState() != 0) == linked)
        FollowIn(linked ? LINKED : ROW_2);
}

void cTransientDesignerControlUnit::LeftInChanged()
{
    FollowIn(ROW_1);
}

void cTransientDesignerControlUnit::RightInChanged()
{
    // Row 2's in button stays bound while hidden, so its state can still change; without this test
    // its fade would come up over the linked controls. LinkSwitch catches up when row 2 returns.
    if (mLink->GetCurrentState() == 0)
        FollowIn(ROW_2);
}

void cTransientDesignerControlUnit::LinkLeftInChanged()
{
    // The linked button shares controller 5 with row 1's, so it can change while unlinked, when
    // its fade would cover row 2.
    if (mLink->GetCurrentState() != 0)
        FollowIn(LINKED);
}
