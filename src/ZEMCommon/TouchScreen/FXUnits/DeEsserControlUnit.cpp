/*
 * Builds the de-esser panel and binds its knobs and link switch to the unit's control numbers 0 to
 * 6. Rectangles come from one face table that is read side by side, and tables indexed by side or
 * knob keep both channels alike. The right knob area holds two sets of widgets in the same place,
 * the right channel's own knobs and mirrors of the left ones. Both sets are created once, and a
 * change of the link switch only swaps which of them is visible. The listen switches are not bound
 * by control number but have drivers of their own, which the panel deletes itself.
 */
#include "ZEMCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"

#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <array>
#include <cstdio>

namespace DeEsserControlUnit
{
using F = cFXGUIFontManager;
// The names in the white of the panel's labels: their styles' near-black
// all but vanishes into the face's dark grey.
const QColor cNamesColour(255, 255, 255);
// The two null tables with count 0 are the control table and the bind order: this panel creates
// and binds its own widgets, and uses the shared parts for the name texts and for placing.
const cFXPanelControls::sDesign cDesign = {
    &F::mDeEsserNameStyle,
    FXPanelFaces::cDeEsser[13].Rect(),
    &F::mDeEsserLibraryStyle,
    FXPanelFaces::cDeEsser[14].Rect(),
    nullptr,
    0,
    nullptr,
    0,
    cFittedTextStyle::cSmallestPixels,
    &cNamesColour,
};
// Index of the frequency knob within a side. It is also the left knob's control number; the right
// one's is cKnobsPerSide + 1 = 4.
constexpr int cFrequency = 1;
using tKnob = sAffinePotImages* (cFXImages::*)();
// A std::array, not a plain one: gcc's bounds check at -O1 takes a plain
// array of member-function pointers, indexed in a loop, for out of bounds.
constexpr std::array<tKnob, cDeEsserControlUnit::cKnobsPerSide> cKnobImages = {
    &cFXImages::GetDeEsserRedAffinePot, &cFXImages::GetDeEsserGreenAffinePot, &cFXImages::GetDeEsserBlackAffinePot};
const char* const cMirrorNames[cDeEsserControlUnit::cKnobsPerSide] = {
    "LeftLinkedReductionRotary", "LeftLinkedFrequencyRotary", "LeftLinkedResponseRotary"};
// By side: reduction, frequency, response.
// Each control where its label is on the panel's face: side 0 or 1, the
// control's row of its side.
constexpr QRect Place(int side, int control)
{
    // The table holds all of side 0's entries before side 1's, so Place(1, 3) reads entry
    // cDeEsserPerSide + 3, one whole side after Place(0, 3).
    return FXPanelFaces::cDeEsser[side * FXPanelFaces::cDeEsserPerSide + control].Rect();
}
constexpr QRect cKnobRects[2][cDeEsserControlUnit::cKnobsPerSide] = {{Place(0, 0), Place(0, 1), Place(0, 2)},
                                                                     {Place(1, 0), Place(1, 1), Place(1, 2)}};
// Rows 3, 4 and 5 of a side follow its three knobs, so a change of the face table's order has to
// be repeated in these indices.
constexpr QRect cListenRects[2] = {Place(0, 3), Place(1, 3)};
constexpr QRect cReadoutRects[2] = {Place(0, 4), Place(1, 4)};
constexpr QRect cLEDRowRects[2] = {Place(0, 5), Place(1, 5)};
// The first entry after both sides' blocks, as the link switch belongs to neither channel.
constexpr QRect cLinkRect = FXPanelFaces::cDeEsser[2 * FXPanelFaces::cDeEsserPerSide].Rect();
constexpr eMonitorSourcePoint cListenPoints[2] = {MONITOR_FX_POINT_3, MONITOR_FX_POINT_4};

// Nine LEDs from -37.9 dB to -17.9 dB.
const GAIN cLEDThresholds[9] = {-9702, -8422, -7142, -6630, -6118, -5606, -5094, -4838, -4583};
// In 1/256 dB like the thresholds: -9984 / 256 = -39 dB and -4352 / 256 = -17 dB, so all nine
// thresholds lie inside the row's range.
constexpr GAIN cRowBottom = -9984;
constexpr GAIN cRowTop = -4352;
// 4608 / 256 = 18 dB.
constexpr GAIN cScaleOffset = 4608;
// The attack step exceeds the row's whole span of 5632 (-9984 to -4352). The decay step is 384 /
// 256 = 1.5 dB, so about fifteen of them cover that span.
constexpr GAIN cRowAttack = 32767;
constexpr GAIN cRowDecay = -384;
// By side, the number that goes into the meter's object name. cRowTypes gives the meter type for
// its link in the same order.
constexpr int cRowMeters[2] = {1, 3};
constexpr int cRowTypes[2] = {36, 38};
} // namespace DeEsserControlUnit

cDeEsserControlUnit::cDeEsserControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                         const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_DE_ESSER, context)
    , mControls(std::make_unique<cFXPanelControls>(this, DeEsserControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXDeEsser");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetDeEsserFXUnitBackground());
    // The order matters: layout places the widgets that were added to mControls, and
    // CreateControls() dereferences the knobs, readouts and switches made here. Without images the
    // panel is still built, just without its background and pictures.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cDeEsserControlUnit::~cDeEsserControlUnit()
{
    // Held until the end of the body, so it covers both deletions, as CreateControls() covers both
    // creations. The switches the drivers were given are children of the panel and outlive this
    // body.
    cSyscallPollLocker lock;
    for (cFXListenSwitchWidgetDriver*& driver : mListenDrivers)
    {
        delete driver;
        driver = nullptr;
    }
}

void cDeEsserControlUnit::CreateComponents()
{
    using namespace DeEsserControlUnit;
    mControls->CreateComponents();
    cFXImages* images = mContext.mImages;
    // One index serves pictures, rectangles and control numbers, so the three knobs must keep the
    // order reduction, frequency, response.
    for (int knob = 0; knob < cKnobsPerSide; ++knob)
    {
        mLeftKnobs[knob] = new cRotaryValueWidget(this);
        if (images != nullptr)
            mLeftKnobs[knob]->SetAffinePotImages((images->*cKnobImages[knob])(), false);
        mControls->Add(mLeftKnobs[knob], cKnobRects[LEFT][knob]);
    }
    for (int knob = 0; knob < cKnobsPerSide; ++knob)
    {
        mMirrors[knob] = new cRotaryValueWidget(this);
        mMirrors[knob]->setObjectName(QString::fromLatin1(cMirrorNames[knob]));
        if (images != nullptr)
            mMirrors[knob]->SetAffinePotImages((images->*cKnobImages[knob])(), false);
        // The same rectangles as the right knobs get below, so one of the two sets has to be
        // hidden at any time.
        mControls->Add(mMirrors[knob], cKnobRects[RIGHT][knob]);
    }
    for (int knob = 0; knob < cKnobsPerSide; ++knob)
    {
        mRightKnobs[knob] = new cRotaryWidget(this);
        if (images != nullptr)
            mRightKnobs[knob]->SetAffinePotImages((images->*cKnobImages[knob])(), false);
        mControls->Add(mRightKnobs[knob], cKnobRects[RIGHT][knob]);
    }
    // Pairs equal indices and needs both sets to exist. The mirrors get no control number of their
    // own in CreateControls(); they work through the left knobs.
    for (int knob = 0; knob < cKnobsPerSide; ++knob)
        FXControlUnitParts::Mirror(mLeftKnobs[knob], mMirrors[knob]);

    // The frequency readouts write in the panels' readout styles: made
    // without them they would hold no text to show.
    cFontManager* fonts = mContext.Styles().Fonts();
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        mReadouts[side] = new cTwinTextWidget(fonts->mWhite10, fonts->mWhite9, this);
        mControls->Add(mReadouts[side], cReadoutRects[side]);
    }
    mLinkedReadout = new cTwinTextWidget(fonts->mWhite10, fonts->mWhite9, this);
    mControls->Add(mLinkedReadout, cReadoutRects[RIGHT]);
    // A press on a readout toggles the connection of the frequency knob in its own set; the linked
    // readout therefore acts on the mirror and not on the hidden right knob.
    connect(mReadouts[LEFT], SIGNAL(MousePressed()), mLeftKnobs[cFrequency], SLOT(PublicToggleConnection()));
    connect(mReadouts[RIGHT], SIGNAL(MousePressed()), mRightKnobs[cFrequency], SLOT(PublicToggleConnection()));
    connect(mLinkedReadout, SIGNAL(MousePressed()), mMirrors[cFrequency], SLOT(PublicToggleConnection()));
    // The panel starts in the unlinked arrangement, with the right knobs and their readout
    // visible, until LinkPressed() swaps the sets.
    for (cRotaryValueWidget* mirror : mMirrors)
        mirror->hide();
    mLinkedReadout->hide();

    mLink = new cUserControlSwitch(images != nullptr ? images->GetDeEsserSwitch() : nullptr, this);
    mControls->Add(mLink, cLinkRect);
    // The slot drops the signal's UBYTE and reads the state from the switch itself.
    connect(mLink, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(LinkPressed()));

    for (int side = 0; side < cNumberOfSides; ++side)
    {
        mListenSwitches[side] = new cSwitchWidget(this);
        mListenSwitches[side]->SetSwitchImages(images != nullptr ? images->GetDeEsserListenSwitch() : nullptr);
        mControls->Add(mListenSwitches[side], cListenRects[side]);
    }
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        auto* row = new cMeterWidget(this);
        row->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        row->SetStepped(9, cLEDThresholds, cBasicMeterWidget::eAlignment(1));
        row->Init(cRowBottom, cRowTop, cMeterWidget::METER_STYLE_GR_OFFSET,
                  images != nullptr ? images->GetDeEsserMeterImages() : nullptr, cScaleOffset);
        // Unit numbers count from 0 but names from 1: for unit 0 the left row's name ends in "1
        // Output Meter 1" and the right row's in "1 Output Meter 3".
        const std::string name = FormatObjectName("%s %d Output Meter %d", GetControlUnitName(),
                                                  int(GetFXUnit()->GetFXUnitNumber()) + 1, cRowMeters[side]);
        FXControlUnitParts::LinkMeter(this, row, name.c_str(), eMeterType(cRowTypes[side]))
            ->SetAttackAndDecayStep(cRowAttack, cRowDecay);
        mLEDRows[side] = row;
        mControls->Add(row, cLEDRowRects[side]);
    }
}

void cDeEsserControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cDeEsserControlUnit::CreateControls()
{
    using namespace DeEsserControlUnit;
    // Control numbers 0 to 2 are the left knobs and 3 to 5 the right ones: cc 4 gives
    // mRightKnobs[4 - 3], the right frequency knob.
    for (UWORD cc = 0; cc < cLinkCC; ++cc)
    {
        cUserControl* knob = cc < cKnobsPerSide ? static_cast<cUserControl*>(mLeftKnobs[cc])
                                                : static_cast<cUserControl*>(mRightKnobs[cc - cKnobsPerSide]);
        mWrappers[cc] = FXControlUnitParts::BindRotary(this, cc, knob);
        // The left frequency feeds two readouts, because the linked one stands in the right
        // channel's place while showing the left knob's value.
        if (cc == cFrequency)
        {
            mReadouts[LEFT]->ConnectToValueInterpreter(mWrappers[cc]->GetValueInterpreter());
            mLinkedReadout->ConnectToValueInterpreter(mWrappers[cc]->GetValueInterpreter());
        }
        else if (cc == cKnobsPerSide + cFrequency)
            mReadouts[RIGHT]->ConnectToValueInterpreter(mWrappers[cc]->GetValueInterpreter());
    }
    // Control 6 takes the last slot of mWrappers, which is why that array has cLinkCC + 1 entries.
    mWrappers[cLinkCC] = FXControlUnitParts::BindSwitch(this, cLinkCC, mLink);

    cSyscallPollLocker lock;
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        const std::string name = FormatObjectName(cFXListenSwitchWidgetDriver::cNamePattern, GetControlUnitName(),
                                                  int(GetFXUnit()->GetFXUnitNumber()) + 1, int(cListenPoints[side]));
        // The driver receives the unit number counted from 0, while the name built above carries
        // it counted from 1.
        mListenDrivers[side] = new cFXListenSwitchWidgetDriver(name.c_str(), mListenSwitches[side], cListenPoints[side],
                                                               GetFXUnit()->GetFXUnitNumber(), mContext.Styles());
    }
}

void cDeEsserControlUnit::LinkPressed()
{
    // Any state other than 0 counts as linked.
    const bool linked = mLink->GetCurrentState() != 0;
    if (linked)
    {
        // Both branches hide the outgoing set before showing the other, so the two never show
        // together in the area they share.
        for (cRotaryWidget* knob : mRightKnobs)
            knob->hide();
        mReadouts[RIGHT]->hide();
        // A hidden knob can no longer be toggled from its readout, so each right knob is asked to
        // give up its connection here.
        for (cRotaryWidget* knob : mRightKnobs)
            knob->PublicRequestDisconnection();
        for (cRotaryValueWidget* mirror : mMirrors)
            mirror->show();
        mLinkedReadout->show();
        return;
    }
    for (cRotaryValueWidget* mirror : mMirrors)
        mirror->hide();
    mLinkedReadout->hide();
    for (cRotaryWidget* knob : mRightKnobs)
        knob->show();
    mReadouts[RIGHT]->show();
}
