// The dynamic-EQ page of the Skarn control form: the four band columns,
// the master trim and side-panel meters, their bindings, and the graph's
// callbacks through the hidden frequency and cut/boost proxies.

#include "TouchScreen/Forms/Dynamics/OctiveControlForm.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Dynamics/OctiveControlFormParts.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQBand.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsThresholdMeterWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <cstdio>

using namespace OctiveControlFormParts;

namespace
{
constexpr int cRatioEntries = 109;
// The last valid index, one less than the number of entries: 0 is full cut, 54 flat, 108 full
// boost.
constexpr int cMaxCutBoost = 108;
// One entry per width step. With 16 words to a step, the steps run from word 32768 to 32768 + 32 *
// 16 = 33280.
constexpr int cWidthSteps = 33;
// Both ends belong to the state: 15 words either side of 32768. With states 16 words apart, the
// next one starts its own centre at 32784, just outside.
constexpr UWORD cFirstStateLow = 32753, cFirstStateHigh = 32783;

// The ratios R of the cut/boost steps either side of flat (index 54).
constexpr double cRatios[54] = {1.04, 1.06, 1.08, 1.1,  1.12, 1.14, 1.16, 1.18, 1.2, 1.23, 1.26, 1.29, 1.32, 1.36,
                                1.4,  1.45, 1.5,  1.55, 1.6,  1.65, 1.7,  1.75, 1.8, 1.85, 2,    2.15, 2.3,  2.45,
                                2.6,  2.75, 3,    3.25, 3.5,  3.75, 4,    4.5,  5,   6,    7,    8,    9,    10,
                                11,   12,   13,   14,   15,   16,   17,   18,   19,  21,   23,   25};
// Q times 256, rising with the step: entry 0 is 148 (Q about 0.58), entry 5 is 256 (Q 1), entry 31
// is 2560 (Q 10).
constexpr int cWidthQ[cWidthSteps] = {148, 161, 179, 204, 230,  256,  281,  307,  320,  332,  345,
                                      358, 371, 384, 396, 409,  422,  455,  473,  493,  512,  549,
                                      588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};

// Null pictures are passed on as null, and the widgets are then made without these images.
cFXImages* FXImages(const iUIImages* images)
{
    return images ? images->GetFXImages() : nullptr;
}

bool InFirstState(UWORD word)
{
    return word >= cFirstStateLow && word <= cFirstStateHigh;
}
} // namespace

// Turns a step into 1 - 1/R, with the sign giving cut or boost, so equal distances from flat give
// equal and opposite factors. Index 79 is 25 steps up, R is 2 and the result 0.5; index 29 gives
// -0.5. The ends, 108 and 0, give 0.96 and -0.96.
double cOctiveControlForm::CutBoostRatio(int index)
{
    if (index < 0)
        index = 0;
    if (index > cMaxCutBoost)
        index = cMaxCutBoost;
    // Flat has no ratio in the table and must leave here: its distance of 0 would read cRatios[-1]
    // below.
    if (index == 54)
        return 0.0;
    // Distance from flat, 1..54 after the clamp and the flat case, so j - 1 stays within the 54
    // ratios.
    const int j = index > 54 ? index - 54 : 54 - index;
    const double factor = 1.0 - 1.0 / cRatios[j - 1];
    return index > 54 ? factor : -factor;
}

int cOctiveControlForm::WidthQ(int step)
{
    // A step outside the table takes the nearest end: -3 gives 148 and 40 gives 3077.
    return cWidthQ[step < 0 ? 0 : (step >= cWidthSteps ? cWidthSteps - 1 : step)];
}

// Creation order matters here beyond the pointers: among Qt siblings a later widget lies above an
// earlier one, so the blockers cover their switches and the dimming sheet, made last in a column,
// covers the column's other widgets.
void cOctiveControlForm::CreateDynEQ4Components()
{
    static_assert(cRatioEntries == 2 * 54 + 1, "one flat entry and 54 steps either side");
    // Pointers to member functions, in band order, so the loop can fetch a different picture for
    // each band. ImageSwitch receives the getter itself rather than a picture.
    cSwitchImages* (cDynamicsImages::*const bandIn[cBands])() = {
        &cDynamicsImages::GetOctiveLFSwitch, &cDynamicsImages::GetOctiveLMSwitch, &cDynamicsImages::GetOctiveHMSwitch,
        &cDynamicsImages::GetOctiveHFSwitch};
    for (int band = 0; band < cBands; ++band)
        mDynEQBandInSwitch[band] = ImageSwitch(DynamicsImages(), mDynEQSidePanel, bandIn[band]);
    for (int band = 0; band < cBands; ++band)
        mDynEQBandColumn[band] = new cTransparentMouseWidget(mDynEQLowerPanel);
    // May be null, so both uses in the loop test it: the rotary then keeps its default look and
    // the frequency control is given no box images.
    cFXImages* fx = FXImages(mServices.GetImages());
    for (int band = 0; band < cBands; ++band)
    {
        QWidget* column = mDynEQBandColumn[band];
        // Object names count bands from 1, while arrays and the threshold meter's network name
        // count from 0.
        const int n = band + 1;
        mDynEQBandReleaseSwitch[band] =
            ImageSwitch(DynamicsImages(), column, &cDynamicsImages::GetDynEQBalisticsSwitch);
        mDynEQBandCutBoostControl[band] = new cRotaryWidget(column);
        if (fx)
            mDynEQBandCutBoostControl[band]->SetAffinePotImages(fx->GetDynamicEQTFTControlAffinePot(), false);
        mDynEQBandThresholdControl[band] =
            new cValueWidget(ValueFont(), UnitsFont(),
                             ValueBox(DynamicsImages(), &cDynamicsImages::GetMBCThresholdTFTControlImages), column);
        mDynEQBandThresholdControl[band]->ConnectTextDisplayToExternalControlState();
        mDynEQBandAboveBelowSwitch[band] =
            ImageSwitch(DynamicsImages(), column, &cDynamicsImages::GetOctiveAboveBelowSwitch);
        mDynEQBandFrequencyControl[band] =
            new cValueWidget(ValueFont(), UnitsFont(), fx ? fx->GetDynamicEQTFTControlImages() : nullptr, column);
        mDynEQBandWidthControl[band] =
            new cValueWidget(ValueFont(), UnitsFont(),
                             ValueBox(DynamicsImages(), &cDynamicsImages::GetDynEQWidthTFTControlImages), column);
        mDynEQBandWidthControl[band]->ConnectTextDisplayToExternalControlState();
        // The sizes come from LayoutDynEQ4Components, and the fixed policy tells Qt that the
        // controls should not be stretched.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 mDynEQBandThresholdControl[band], mDynEQBandFrequencyControl[band], mDynEQBandWidthControl[band]})
            control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The band's threshold meter, fed without ballistics.
        mDynEQBandThresholdMeter[band] =
            new cDynamicsThresholdMeterWidget(-18432, 768, mServices.GetStyles().Graphics(), column);
        mDynEQBandThresholdMeter[band]->mNoBallistics = true;
        auto* meter = new cMeterWidgetDriverWrapper(
            mDynEQBandThresholdMeter[band], FormatObjectName("%s OctDyn4 Threshold Meter %d", mName, band).c_str());
        // The four bands use consecutive meter types, 55..58, so the type is found by adding the
        // band. The unit index then selects this unit's own metering point.
        meter->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                            cMeteringUtility::GetParamPoint(eMeterType(55 + band), mUnitIndex)),
                    0);
        mSideChainDynEQBandSwitch[band] = new cSwitchWidget(column);
        mSideChainDynEQBandSwitch[band]->SetSwitchImages(
            Switch(DynamicsImages(), &cDynamicsImages::GetOctiveSelfExtSideChainSwitch));
        // Not momentary, so the switch keeps its state after the finger is lifted.
        mSideChainDynEQBandSwitch[band]->SetMomentary(false);
        mSideChainDynEQBandSwitch[band]->setObjectName(QStringLiteral("mSideChainDynEQBand%1Switch").arg(n));
        // Made after the switch so that it lies above it. A touch therefore reaches the form's
        // press and release handlers and not the switch directly.
        mSideChainDynEQBandBlocker[band] = Transparent(column, true);
        connect(mSideChainDynEQBandBlocker[band], &cColouredWidget::Pressed, this,
                [this](QPoint) { SideChainSelfKeyedPressed(); });
        connect(mSideChainDynEQBandBlocker[band], &cColouredWidget::Released, this,
                [this](QPoint) { SideChainSelfKeyedReleased(); });
        mSideChainDynEQBandWideSwitch[band] = new cSwitchWidget(column);
        mSideChainDynEQBandWideSwitch[band]->SetSwitchImages(
            Switch(DynamicsImages(), &cDynamicsImages::GetOctiveWideSplitSideChainSwitch));
        mSideChainDynEQBandWideSwitch[band]->SetMomentary(false);
        mSideChainDynEQBandWideSwitch[band]->setObjectName(QStringLiteral("mSideChainDynEQBand%1WideSwitch").arg(n));
        mDynEQBandBlock[band] = new cColouredWidget(column, QColor(0, 40, 50, 150));
        // Without this attribute the sheet would swallow the touches meant for the controls under
        // it, and a band that is out or bypassed could not be adjusted.
        mDynEQBandBlock[band]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The master trim and the side panel's meters, placed by the frame.
    mMasterTrimControl = new cValueWidget(ValueFont(), UnitsFont(),
                                          ValueBox(DynamicsImages(), &cDynamicsImages::GetMasterTrimTFTControlImages),
                                          mOverviewSidePanel);
    mMasterTrimControl->ConnectTextDisplayToExternalControlState();
    mMasterTrimCaption = Image(DynamicsImages(), mOverviewSidePanel, &cDynamicsImages::GetSkarnMasterTrim, QRect());
    auto meterPanel = [this] { return new cColouredWidget(mOverviewSidePanel, QColor(0, 100, 110)); };
    mInMeterLeftPanel = meterPanel();
    mInMeterRightPanel = meterPanel();
    mOutMeterLeftPanel = meterPanel();
    mOutMeterRightPanel = meterPanel();
    // Captures nothing, and gives the four side-panel meters the same range and style.
    auto meter = [](cColouredWidget* panel) {
        auto* widget = new cMeterWidget(panel);
        widget->Init(-12288, 0, cMeterWidget::eMeterStyle(4), nullptr, 4608);
        return widget;
    };
    mInMeterLeft = meter(mInMeterLeftPanel);
    mInMeterRight = meter(mInMeterRightPanel);
    mOutMeterLeft = meter(mOutMeterLeftPanel);
    mOutMeterRight = meter(mOutMeterRightPanel);
    LinkMeter(mInMeterLeft, "Left In Meter", -1, 63, mUnitIndex);
    LinkMeter(mOutMeterLeft, "Left Out Meter", -1, 64, mUnitIndex);
    // Only the left meters are linked above. Null marks the right-hand pair as having no driver
    // yet.
    mInMeterRightDriver = nullptr;
    mOutMeterRightDriver = nullptr;
}

void cOctiveControlForm::LayoutDynEQ4Components()
{
    for (int band = 0; band < cBands; ++band)
    {
        // Columns start at 120, 286, 452 and 618 before scaling. A pitch of 166 and a width of 158
        // leave a gap of 8. The rectangles below are relative to the column, so they are the same
        // for all bands.
        mDynEQBandColumn[band]->setGeometry(Scaled(120 + 166 * band, 0, 158, 200));
        mDynEQBandWidthControl[band]->setGeometry(Scaled(5, 32, 54, 41));
        mDynEQBandCutBoostControl[band]->setGeometry(Scaled(90, 7, 64, 24));
        mDynEQBandAboveBelowSwitch[band]->setGeometry(Scaled(85, 5, 64, 32));
        mDynEQBandThresholdControl[band]->setGeometry(Scaled(85, 40, 68, 50));
        mDynEQBandThresholdMeter[band]->setGeometry(Scaled(64, 15, 15, 75));
        mSideChainDynEQBandSwitch[band]->setGeometry(Scaled(9, 109, 66, 26));
        // Must stay equal to the switch's rectangle above, or part of the switch would be open to
        // direct touches.
        mSideChainDynEQBandBlocker[band]->setGeometry(Scaled(9, 109, 66, 26));
        mSideChainDynEQBandWideSwitch[band]->setGeometry(Scaled(83, 109, 66, 26));
        mDynEQBandFrequencyControl[band]->setGeometry(Scaled(5, 155, 75, 27));
        mDynEQBandReleaseSwitch[band]->setGeometry(Scaled(51, 163, 56, 26));
        mDynEQBandBlock[band]->setGeometry(Scaled(1, 1, 155, 197));
    }
}

void cOctiveControlForm::CreateDynEQ4Controls()
{
    // The state map is chosen from the type of the same parameter point, so the switch's states
    // match the words that its driver carries.
    auto bindSwitch = [this](eOctiveParamPoint point, cUserControlSwitch* control) {
        cUserControlDriverWrapper* driver = BindPoint(point, control, cUserControl::ABSOLUTE);
        control->SetStateMapForLinearOffsetParam(cDynamicsProgramDefines::GetParameterTypeForParamPoint(point));
        return driver;
    };
    // The value widget gets its text from the interpreter of its own driver, so the driver has to
    // be made first.
    auto bindValue = [this](eOctiveParamPoint point, cValueWidgetBase* control,
                            cUserControl::eContinuousControllerType kind) {
        cUserControlDriverWrapper* driver = BindPoint(point, control, kind);
        control->ConnectToValueInterpreter(driver->GetValueInterpreter());
        return driver;
    };
    // Adding the band to the first point relies on the four points of a setting being consecutive
    // and in band order in the enum. The other loops here do the same.
    for (int band = 0; band < cBands; ++band)
        mDynEQBandReleaseDriver[band] =
            bindSwitch(eOctiveParamPoint(DYNEQ_RELEASE_1 + band), mDynEQBandReleaseSwitch[band]);
    for (int band = 0; band < cBands; ++band)
        mDynEQBandAboveBelowDriver[band] =
            bindSwitch(eOctiveParamPoint(DYNEQ_ABOVE_BELOW_1 + band), mDynEQBandAboveBelowSwitch[band]);
    for (int band = 0; band < cBands; ++band)
        mDynEQBandCutBoostDriver[band] = BindPoint(eOctiveParamPoint(DYNEQ_CUT_BOOST_1 + band),
                                                   mDynEQBandCutBoostControl[band], cUserControl::ABSOLUTE);
    for (int band = 0; band < cBands; ++band)
        mDynEQBandThresholdDriver[band] = bindValue(eOctiveParamPoint(DYNEQ_THRESHOLD_1 + band),
                                                    mDynEQBandThresholdControl[band], cUserControl::ABSOLUTE);
    for (int band = 0; band < cBands; ++band)
        mDynEQBandFrequencyDriver[band] = bindValue(eOctiveParamPoint(DYNEQ_FREQUENCY_1 + band),
                                                    mDynEQBandFrequencyControl[band], cUserControl::ABSOLUTE);
    for (int band = 0; band < cBands; ++band)
    {
        const auto point = eOctiveParamPoint(DYNEQ_WIDTH_1 + band);
        // The outer bands take a different set of width data, matching DynEQ4WidthChanged, where
        // their first step changes the curve type.
        const bool shelf = band == 0 || band == cBands - 1;
        // Room for 63 characters and the NUL; snprintf cuts a longer name instead of writing past
        // the end.
        char name[cNetObjectNameLimit + 1];
        std::snprintf(name, sizeof name, "%s Dyn ParamControl %d", mName, int(point) + 1);
        auto* width =
            new cUserControlDataRepresenter(mDynEQBandWidthControl[band], name, DynEQWidthData(shelf),
                                            mServices.GetControllers(), cUserControl::ABSOLUTE, true, nullptr);
        // These drivers do not come from BindPoint, so the link to the parameter point has to be
        // made here.
        LinkToUnit(width, point);
        mDynEQBandWidthDriver[band] = width;
        mDynEQBandWidthControl[band]->ConnectToValueInterpreter(width->GetValueInterpreter());
    }
    // The one control on this page bound as DELTA; the others are ABSOLUTE.
    mMasterTrimDriver = bindValue(OCTIVE_TRIM, mMasterTrimControl, cUserControl::DELTA);
    for (int band = 0; band < cBands; ++band)
        mDynEQBandInDriver[band] = bindSwitch(eOctiveParamPoint(DYNEQ_BAND_IN_1 + band), mDynEQBandInSwitch[band]);
}

void cOctiveControlForm::ConnectDynEQ4SignalsAndInitStates()
{
    for (int band = 0; band < cBands; ++band)
        connect(mDynEQBandInSwitch[band], &cUserControlSwitch::StateChangedSignal, this,
                [this, band](UBYTE) { BlockDynEQ4Band(band); });
    using tSlot = void (cOctiveControlForm::*)(int);
    // Pairs a driver array with the slot that follows it, so one table drives both the connections
    // and the first fill and the two cannot differ.
    struct sFollow
    {
        cUserControlDriverWrapper* const* mDrivers;
        tSlot mSlot;
    };
    const sFollow follows[] = {
        {mDynEQBandAboveBelowDriver, &cOctiveControlForm::DynEQ4AboveBelowChanged},
        {mDynEQBandCutBoostDriver, &cOctiveControlForm::DynEQ4CutBoostChanged},
        {mDynEQBandFrequencyDriver, &cOctiveControlForm::DynEQ4FrequencyChanged},
        {mDynEQBandWidthDriver, &cOctiveControlForm::DynEQ4WidthChanged},
        {mDynEQBandThresholdDriver, &cOctiveControlForm::DynEQ4ThresholdChanged},
    };
    for (const sFollow& follow : follows)
        for (int band = 0; band < cBands; ++band)
        {
            // The lambda outlives this function and its local table, so the member pointer is
            // captured by value. A captured reference to the table entry would dangle at the first
            // signal.
            const tSlot slot = follow.mSlot;
            connect(follow.mDrivers[band]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                    [this, slot, band] { (this->*slot)(band); });
        }
    // Signals report later changes only, so the starting state is applied by hand, after
    // connecting.
    for (int band = 0; band < cBands; ++band)
        BlockDynEQ4Band(band);
    for (const sFollow& follow : follows)
        for (int band = 0; band < cBands; ++band)
            (this->*follow.mSlot)(band);
}

void cOctiveControlForm::BlockDynEQ4Band(int band)
{
    // Without a bypass switch the unit counts as not bypassed.
    const bool bypassed = mBypassSwitch && mBypassSwitch->GetCurrentState() != 0;
    const bool in = mDynEQBandInSwitch[band]->GetCurrentState() != 0;
    mDynEQBandBlock[band]->setVisible(bypassed || !in);
    // The graph is told the band's own state, not the bypass: with the unit bypassed and the band
    // in, the column is dimmed but the graph still has the band as in.
    mDynEQGraph->SetEQBandIn(eOctiveDynEQBandSubType(band), in);
}

void cOctiveControlForm::DynEQ4AboveBelowChanged(int band)
{
    // True for words 32753..32783, false for anything else.
    mDynEQGraph->SetAboveBelow(eOctiveDynEQBandSubType(band), InFirstState(Word(mDynEQBandAboveBelowDriver[band])));
}

void cOctiveControlForm::DynEQ4CutBoostChanged(int band)
{
    // A word beyond the table shows as its last entry, full boost; read
    // as an index it would have shown full cut.
    int index = Word(mDynEQBandCutBoostDriver[band]);
    if (index > cMaxCutBoost)
        index = cMaxCutBoost;
    // The graph gets the factor and the index it came from. After the limit the index is at most
    // 108, so the narrowing to UBYTE keeps its value.
    mDynEQGraph->SetRatioG(eOctiveDynEQBandSubType(band), CutBoostRatio(index), UBYTE(index));
}

void cOctiveControlForm::DynEQ4FrequencyChanged(int band)
{
    // The word goes to the graph as it is, with no limit or conversion here.
    mDynEQGraph->SetFreq(eOctiveDynEQBandSubType(band), Word(mDynEQBandFrequencyDriver[band]));
}

void cOctiveControlForm::DynEQ4WidthChanged(int band)
{
    const sOctiveParameterType type = cDynamicsProgramDefines::GetParameterType(DYNEQ_WIDTH_PARAM_TYPE);
    // Limited to the parameter's range first, so that a stray word cannot distort the step or the
    // type test below.
    const UWORD w = cDynamicsProgramDefines::RangeLimitValue(Word(mDynEQBandWidthDriver[band]), type.mMin, type.mMax);
    // Word 32848 is 80 above the base, which is step 5 and Q 1. The division drops the remainder,
    // so words 32768..32783 are all step 0.
    const int step = (int(w) - 32768) / 16;
    auto eqType = cDynamicsDynEQBand::eOctiveDynEQBandType(0);
    // At the first state band 0 becomes type 1 and band 3 type 2. The middle bands keep type 0 at
    // every width.
    if (InFirstState(w) && band == 0)
        eqType = cDynamicsDynEQBand::eOctiveDynEQBandType(1);
    else if (InFirstState(w) && band == cBands - 1)
        eqType = cDynamicsDynEQBand::eOctiveDynEQBandType(2);
    mDynEQGraph->SetEQTypeAndQ(eOctiveDynEQBandSubType(band), eqType, WidthQ(step));
}

void cOctiveControlForm::DynEQ4ThresholdChanged(int band)
{
    // Held in 1/256 units, with the fraction cut off by the cast to short.
    const auto t = short(cDynamicsProgramDefines::GetFromOffsetHalved(Word(mDynEQBandThresholdDriver[band])) * 256.0);
    mDynEQBandThresholdMeter[band]->SetThreshold(t);
    // 4608 is 18 * 256, so the graph's threshold lies 18 below the control's value: 0 becomes
    // -18.0 and 18 becomes 0.0 dBFS.
    mDynEQGraph->SetThreshdBFS(eOctiveDynEQBandSubType(band), (double(t) - 4608.0) / 256.0);
}

void cOctiveControlForm::DynEQDragModePressed()
{
    // Anything other than 0 turns into 0, so the mode is back in range after one press.
    mDynEQHoverTextMode = mDynEQHoverTextMode == 0 ? 1 : 0;
    UpdateToCurrentDynamicsDynEQHoverTextMode(true);
}

// The graph's callbacks.

void cOctiveControlForm::DynEQFrequencyDragged(eOctiveDynEQBandSubType band, UWORD word)
{
    // The band comes from outside the form and indexes an array of four, so it is checked before
    // use; a bad one is logged and nothing is posted.
    if (band < 0 || band >= cBands)
    {
        KV_ERR("Unhandled Band Index: %d", int(band));
        return;
    }
    // Only posts. The graph's own value is set by DynEQ4FrequencyChanged once the driver's
    // interpreter signals.
    mDynEQBandFrequencyDriver[band]->PostContinuousControllerValue(word);
}

void cOctiveControlForm::DynEQFrequencyDragpointActive(eOctiveDynEQBandSubType band)
{
    // Chained with else rather than a return, so a bad band or mode still reaches the two calls at
    // the end.
    if (band < 0 || band >= cBands)
        KV_ERR("Unhandled Band Index: %d", int(band));
    else if (mDynEQHoverTextMode == 1)
        mDynEQBandCutBoostControl[band]->PublicRequestConnection();
    else if (mDynEQHoverTextMode == 0)
        mDynEQBandFrequencyControl[band]->PublicRequestConnection();
    else
        KV_ERR("Unhandled HoverTextMode: %d", mDynEQHoverTextMode);
    // Clears the other graph's gain and crossover selection, so that no compressor point stays
    // marked while a dynamic-EQ point is active.
    mMultiBCompGraph->DeSelectGainBand();
    mMultiBCompGraph->DeSelectFreq();
}

void cOctiveControlForm::DynEQCutBoostDragged(eOctiveDynEQBandSubType band, UWORD index)
{
    if (band < 0 || band >= cBands)
    {
        KV_ERR("Unhandled Band Index: %d", int(band));
        return;
    }
    // Posted without a limit; DynEQ4CutBoostChanged limits the word when it is read back for the
    // graph.
    mDynEQBandCutBoostDriver[band]->PostContinuousControllerValue(index);
}

void cOctiveControlForm::DynEQCutBoostDragpointActive(eOctiveDynEQBandSubType band)
{
    if (band < 0 || band >= cBands)
        KV_ERR("Unhandled Band Index: %d", int(band));
    else
        mDynEQBandCutBoostControl[band]->PublicRequestConnection();
    mMultiBCompGraph->DeSelectGainBand();
    mMultiBCompGraph->DeSelectFreq();
}

double cOctiveControlForm::DynEQGetRatioForCutBoost(signed char index)
{
    // The same function fills the graph in DynEQ4CutBoostChanged, so a factor the graph asks for
    // agrees with the one it is given later.
    return CutBoostRatio(index);
}
