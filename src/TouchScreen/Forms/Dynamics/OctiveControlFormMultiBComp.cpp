// The multiband compressor page of the Skarn control form: the four band
// columns, their bindings, the graph's callbacks, and link and relative
// editing of one setting of every band.

#include "TouchScreen/Forms/Dynamics/OctiveControlForm.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Dynamics/OctiveControlFormParts.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsThresholdMeterWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"
#include <QMouseEvent>
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace OctiveControlFormParts;

namespace
{
// The hidden type switch runs through states 0 to 5. MultiBCompTypeStateChanged splits them into 0
// to 1 and 2 to 5, so a change of this count needs a matching change there.
constexpr int cTypeStates = 6;
// Upper end of the range that the link and relative controls start with.
// SetMultiBCompActiveControl replaces it with the range of the touched kind before either control
// is used.
constexpr UWORD cTFTUpper = 65535;

// Maps a kind of band control to its parameter type. OCTIVE_NUM_PARAM_TYPES is the answer for no
// kind, and RangeOf tests for it.
eOctiveParamType ParamTypeOf(cOctiveControlForm::eOctiveMBCActiveControl control)
{
    switch (control)
    {
    case cOctiveControlForm::MBC_ACTIVE_ATTACK:
        return MBC_ATTACK_PARAM_TYPE;
    case cOctiveControlForm::MBC_ACTIVE_RELEASE:
        return MBC_RELEASE_PARAM_TYPE;
    case cOctiveControlForm::MBC_ACTIVE_THRESHOLD:
        return MBC_THRESHOLD_PARAM_TYPE;
    case cOctiveControlForm::MBC_ACTIVE_GAIN:
        return MBC_GAIN_PARAM_TYPE;
    case cOctiveControlForm::MBC_ACTIVE_RATIO:
        return MBC_RATIO_PARAM_TYPE;
    default:
        return OCTIVE_NUM_PARAM_TYPES;
    }
}

// The range of the kind's parameter; 0..0 for none.
void RangeOf(cOctiveControlForm::eOctiveMBCActiveControl control, UWORD& min, UWORD& max)
{
    const eOctiveParamType type = ParamTypeOf(control);
    // The marker for no kind is not a parameter type, so it is answered here and does not reach
    // the GetParameterType lookup.
    if (type == OCTIVE_NUM_PARAM_TYPES)
    {
        min = max = 0;
        return;
    }
    const sOctiveParameterType record = cDynamicsProgramDefines::GetParameterType(type);
    min = record.mMin;
    max = record.mMax;
}

// Builds one value control of a band column. The caller chooses the artwork by passing a
// cDynamicsImages member function, so gain, ratio, threshold, attack and release differ only in
// that argument.
cFXMouseRedirectingValueWidget* BandControl(cDynamicsImages* cache, QWidget* column,
                                            sValueWidgetImages* (cDynamicsImages::*images)())
{
    auto* control = new cFXMouseRedirectingValueWidget(ValueFont(), UnitsFont(), ValueBox(cache, images), column);
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    control->ConnectTextDisplayToExternalControlState();
    return control;
}

// Builds a non-momentary switch. For the type, link and rel switches the shown state is written
// back with SetState after a press, from the hidden type switch or from the control mode, so the
// press alone does not decide what they show.
cSwitchWidget* LatchingSwitch(cDynamicsImages* cache, QWidget* parent, cSwitchImages* (cDynamicsImages::*images)(),
                              const QString& name)
{
    auto* widget = new cSwitchWidget(parent);
    widget->SetSwitchImages(Switch(cache, images));
    widget->SetMomentary(false);
    if (!name.isEmpty())
        widget->setObjectName(name);
    return widget;
}
} // namespace

// Gives the array of band drivers for a kind, indexed by band from 0 to cBands - 1. It is nullptr
// for MBC_ACTIVE_NONE, and MultiBCompLinkedControlChange relies on that to drop a change while no
// kind is active.
cUserControlDriverWrapper* const* cOctiveControlForm::MultiBCompDrivers(eOctiveMBCActiveControl kind) const
{
    switch (kind)
    {
    case MBC_ACTIVE_ATTACK:
        return mMultiBCompAttackDriver;
    case MBC_ACTIVE_RELEASE:
        return mMultiBCompReleaseDriver;
    case MBC_ACTIVE_THRESHOLD:
        return mMultiBCompThresholdDriver;
    case MBC_ACTIVE_GAIN:
        return mMultiBCompGainDriver;
    case MBC_ACTIVE_RATIO:
        return mMultiBCompRatioDriver;
    default:
        return nullptr;
    }
}

// The widget side of MultiBCompDrivers. Both switches must cover the same kinds, because
// SetMultiBCompActiveControl indexes both results for one kind without testing for nullptr.
cFXMouseRedirectingValueWidget* const* cOctiveControlForm::MultiBCompControls(eOctiveMBCActiveControl kind) const
{
    switch (kind)
    {
    case MBC_ACTIVE_ATTACK:
        return mMultiBCompAttackControl;
    case MBC_ACTIVE_RELEASE:
        return mMultiBCompReleaseControl;
    case MBC_ACTIVE_THRESHOLD:
        return mMultiBCompThresholdControl;
    case MBC_ACTIVE_GAIN:
        return mMultiBCompGainControl;
    case MBC_ACTIVE_RATIO:
        return mMultiBCompRatioControl;
    default:
        return nullptr;
    }
}

// Bands count from 0. A band outside the range, or a kind without controls, gives nullptr instead
// of an access past the array.
cFXMouseRedirectingValueWidget* cOctiveControlForm::GetMultiBCompControl(eOctiveMBCActiveControl kind, int band) const
{
    cFXMouseRedirectingValueWidget* const* controls = MultiBCompControls(kind);
    return controls && band >= 0 && band < cBands ? controls[band] : nullptr;
}

// Follows the same rules as GetMultiBCompControl, so a kind and band that give a control there
// have a driver slot here.
cUserControlDriverWrapper* cOctiveControlForm::GetMultiBCompDriver(eOctiveMBCActiveControl kind, int band) const
{
    cUserControlDriverWrapper* const* drivers = MultiBCompDrivers(kind);
    return drivers && band >= 0 && band < cBands ? drivers[band] : nullptr;
}

// Creates the widgets, the meters and the two link and relative drivers. The drivers of the unit's
// own parameters come from CreateMultiBCompControls, which binds them to these widgets, so this
// has to run first.
void cOctiveControlForm::CreateMultiBCompComponents()
{
    QWidget* lower = mMultiBCompLowerPanel;
    // Holds the real type state and is bound to the parameter later. The visible type switch only
    // sends it presses and displays the state it reports.
    mMultiBCompTypeStateSwitch = new cUserControlSwitch(UBYTE(cTypeStates), lower);
    mMultiBCompTypeStateSwitch->hide();
    mMultiBCompTypeSwitch =
        LatchingSwitch(DynamicsImages(), lower, &cDynamicsImages::GetOctiveMBCTypeSwitch, QString());
    mMultiBCompKneeSwitch = ImageSwitch(DynamicsImages(), lower, &cDynamicsImages::GetOctiveKneeSwitch);
    // The columns come before the other band widgets, which take them as parents.
    for (int band = 0; band < cBands; ++band)
        mMultiBCompBandColumn[band] = new cTransparentMouseWidget(lower);
    // These stay hidden because the crossovers are moved on the graph. They still exist so that
    // each frequency driver has a control, and so that a touched drag point can ask for a
    // controller connection through it.
    for (cValueWidget*& control : mMultiBCompFrequencyControl)
    {
        control = new cValueWidget(ValueFont(), UnitsFont(), cValueWidgetBase::PLAIN_BOX, lower);
        control->hide();
    }
    for (int band = 0; band < cBands; ++band)
    {
        QWidget* column = mMultiBCompBandColumn[band];
        // Object names count bands from 1, so band 0 gives mSideChainMBCBand1Switch.
        const int n = band + 1;
        mSideChainMBCBandSwitch[band] =
            LatchingSwitch(DynamicsImages(), column, &cDynamicsImages::GetOctiveSelfExtSideChainSwitch,
                           QStringLiteral("mSideChainMBCBand%1Switch").arg(n));
        // Created after the switch and laid out on the same rectangle. Qt stacks later siblings on
        // top, so when the blocker is shown it takes the presses meant for the switch and passes
        // them to the self-keyed handlers.
        mSideChainMBCBandBlocker[band] = Transparent(column, true);
        connect(mSideChainMBCBandBlocker[band], &cColouredWidget::Pressed, this,
                [this](QPoint) { SideChainSelfKeyedPressed(); });
        connect(mSideChainMBCBandBlocker[band], &cColouredWidget::Released, this,
                [this](QPoint) { SideChainSelfKeyedReleased(); });
        mSideChainMBCBandWideSwitch[band] =
            LatchingSwitch(DynamicsImages(), column, &cDynamicsImages::GetOctiveWideSplitSideChainSwitch,
                           QStringLiteral("mSideChainMBCBand%1WideSwitch").arg(n));
    }
    // The order must match the band index, from LF at 0 to HF at 3.
    // MultiBCompRelativeControlChange depends on it too when it leaves out index 2.
    cSwitchImages* (cDynamicsImages::*const bandIn[cBands])() = {
        &cDynamicsImages::GetOctiveLFSwitch, &cDynamicsImages::GetOctiveLMSwitch, &cDynamicsImages::GetOctiveHMSwitch,
        &cDynamicsImages::GetOctiveHFSwitch};
    // These switches sit on the side panel and not in the columns, so the shade over a band that
    // is out does not cover the switch that brings it back in.
    for (int band = 0; band < cBands; ++band)
        mMultiBCompBandInSwitch[band] = ImageSwitch(DynamicsImages(), mMultiBCompSidePanel, bandIn[band]);
    for (int band = 0; band < cBands; ++band)
    {
        QWidget* column = mMultiBCompBandColumn[band];
        mMultiBCompGainControl[band] =
            BandControl(DynamicsImages(), column, &cDynamicsImages::GetMBCGainTFTControlImages);
        mMultiBCompRatioControl[band] =
            BandControl(DynamicsImages(), column, &cDynamicsImages::GetMBCRatioTFTControlImages);
        mMultiBCompThresholdControl[band] =
            BandControl(DynamicsImages(), column, &cDynamicsImages::GetMBCThresholdTFTControlImages);
        // The panel serves as a coloured frame. The meter is its child, and the layout insets it
        // so that a border remains visible.
        mMultiBCompBandGRMeterPanel[band] = new cColouredWidget(column, QColor(0, 100, 110));
        mMultiBCompBandGRMeter[band] = new cMeterWidget(mMultiBCompBandGRMeterPanel[band]);
        mMultiBCompBandGRMeter[band]->Init(-7680, 0, cMeterWidget::eMeterStyle(9), nullptr, 4608);
        LinkMeter(mMultiBCompBandGRMeter[band], ("Octive MBC " + std::to_string(band) + " GR Meter").c_str(), -1,
                  51 + band, mUnitIndex);
        // The limits use the scale of MultiBCompThresholdChanged, which multiplies its reading by
        // 256: -18432 is -72 and 768 is 3. A change of scale in one place must be made in the
        // other.
        mMultiBCompBandThresholdMeter[band] =
            new cDynamicsThresholdMeterWidget(-18432, 768, mServices.GetStyles().Graphics(), column);
        mMultiBCompBandThresholdMeter[band]->mNoBallistics = true;
        char name[cNetObjectNameLimit + 1];
        // snprintf cuts a long name at cNetObjectNameLimit characters and still terminates it, so
        // a long mName cannot overrun the buffer.
        std::snprintf(name, sizeof name, "%s Octive Thresh Meter %d", mName, band);
        auto* threshold = new cMeterWidgetDriverWrapper(mMultiBCompBandThresholdMeter[band], name);
        // Threshold meters use types 47 to 50 for bands 0 to 3, directly below the 51 to 54 that
        // the GR meters pass to LinkMeter. Both runs need one consecutive index for each band.
        threshold->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                                cMeteringUtility::GetParamPoint(eMeterType(47 + band), mUnitIndex)),
                        0);
        mMultiBCompAttackControl[band] =
            BandControl(DynamicsImages(), column, &cDynamicsImages::GetMBCAttackTFTControlImages);
        mMultiBCompReleaseControl[band] =
            BandControl(DynamicsImages(), column, &cDynamicsImages::GetMBCReleaseTFTControlImages);
        // The shade is created last in the column so that it lies above the other band widgets. It
        // is partly transparent, so they can still be seen beneath it.
        mMultiBCompBandBlock[band] = new cColouredWidget(column, QColor(0, 40, 50, 150));
        // Mouse events pass through the shade, so the controls of a bypassed or switched-out band
        // can still be operated.
        mMultiBCompBandBlock[band]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    mMultiBCompLinkSwitch = LatchingSwitch(DynamicsImages(), lower, &cDynamicsImages::GetOctiveLinkSwitch, QString());
    mMultiBCompRelSwitch = LatchingSwitch(DynamicsImages(), lower, &cDynamicsImages::GetOctiveRelSwitch, QString());
    char name[cNetObjectNameLimit + 1];
    // Makes the two hidden controls that stand in for a whole row of band controls. Neither is
    // linked to a unit parameter here: their value changes come back to the form, which works out
    // what to post to each band.
    for (bool relative : {false, true})
    {
        auto* control = new cFXMouseRedirectingValueWidget(ValueFont(), cValueWidgetBase::PLAIN_BOX, lower);
        control->hide();
        std::snprintf(name, sizeof name, relative ? "%s Octive Rel TFT Control" : "%s Octive Link TFT Control", mName);
        auto* driver = new cUserControlDriverWrapper(&gFormatDontInterpret, control, name, 0, cTFTUpper, false,
                                                     mServices.GetControllers(), cUserControl::ABSOLUTE);
        (relative ? mMultiBCompRelControl : mMultiBCompLinkControl) = control;
        (relative ? mMultiBCompRelDriver : mMultiBCompLinkDriver) = driver;
    }
    mMultiBCompLinkedValue = 0;
    // Any 16-bit word can be a real setting, so no value could mean unset. This flag says whether
    // mMultiBCompLinkedValue may be compared at all.
    mMultiBCompLinkedValueSet = false;
    mMultiBCompRelativeValue = 0;
}

void cOctiveControlForm::LayoutMultiBCompComponents()
{
    mMultiBCompLinkSwitch->setGeometry(Scaled(13, 4, 38, 30));
    mMultiBCompRelSwitch->setGeometry(Scaled(65, 4, 38, 30));
    mMultiBCompKneeSwitch->setGeometry(Scaled(13, 48, 90, 30));
    mMultiBCompTypeSwitch->setGeometry(Scaled(13, 163, 90, 26));
    for (int band = 0; band < cBands; ++band)
    {
        // Columns are 158 wide at a pitch of 166, which leaves a gap of 8. Band 3 starts at 120 +
        // 498 = 618. Everything set below is relative to its column, so the same numbers serve
        // each band.
        mMultiBCompBandColumn[band]->setGeometry(Scaled(120 + 166 * band, 0, 158, 200));
        mMultiBCompGainControl[band]->setGeometry(Scaled(105, 7, 48, 40));
        mMultiBCompRatioControl[band]->setGeometry(Scaled(105, 50, 48, 40));
        mMultiBCompThresholdControl[band]->setGeometry(Scaled(5, 28, 68, 50));
        mMultiBCompBandThresholdMeter[band]->setGeometry(Scaled(76, 15, 15, 75));
        mMultiBCompBandGRMeterPanel[band]->setGeometry(Scaled(94, 15, 8, 75));
        // The panel must have its geometry before its size is read here. The border of 2 is in
        // real pixels and does not pass through Scaled.
        const QSize panel = mMultiBCompBandGRMeterPanel[band]->size();
        mMultiBCompBandGRMeter[band]->setGeometry(2, 2, panel.width() - 4, panel.height() - 4);
        mSideChainMBCBandSwitch[band]->setGeometry(Scaled(9, 109, 66, 26));
        // Must stay equal to the rectangle of the switch above, or part of the switch could be
        // pressed past the blocker.
        mSideChainMBCBandBlocker[band]->setGeometry(Scaled(9, 109, 66, 26));
        mSideChainMBCBandWideSwitch[band]->setGeometry(Scaled(83, 109, 66, 26));
        mMultiBCompAttackControl[band]->setGeometry(Scaled(9, 151, 66, 51));
        mMultiBCompReleaseControl[band]->setGeometry(Scaled(83, 151, 66, 51));
        mMultiBCompBandBlock[band]->setGeometry(Scaled(1, 1, 155, 197));
    }
}

// Creates the drivers that tie the widgets to the unit's parameters. It needs the widgets of
// CreateMultiBCompComponents, and LinkMultiBCompSignalsAndInit in turn uses each driver made here
// without a null test.
void cOctiveControlForm::CreateMultiBCompControls()
{
    for (int k = 0; k < 3; ++k)
    {
        // Adding an index to the first point needs the MBC_FREQ points to be consecutive. The band
        // parameters below use the same arithmetic and carry the same condition.
        mMultiBCompFrequencyDriver[k] =
            BindPoint(eOctiveParamPoint(MBC_FREQ_1 + k), mMultiBCompFrequencyControl[k], cUserControl::ABSOLUTE);
        mMultiBCompFrequencyControl[k]->ConnectToValueInterpreter(mMultiBCompFrequencyDriver[k]->GetValueInterpreter());
    }
    for (int band = 0; band < cBands; ++band)
    {
        const auto point = eOctiveParamPoint(MBC_BAND_IN_1 + band);
        mMultiBCompBandInDriver[band] = BindPoint(point, mMultiBCompBandInSwitch[band], cUserControl::ABSOLUTE);
        // The switch works in states and the parameter in words, so it takes its map between the
        // two from the type record of this very point.
        mMultiBCompBandInSwitch[band]->SetStateMapForLinearOffsetParam(
            cDynamicsProgramDefines::GetParameterTypeForParamPoint(point));
    }
    for (int band = 0; band < cBands; ++band)
    {
        // Gain is the one band value bound as DELTA; ratio, threshold, attack and release are
        // ABSOLUTE.
        mMultiBCompGainDriver[band] =
            BindPoint(eOctiveParamPoint(MBC_GAIN_1 + band), mMultiBCompGainControl[band], cUserControl::DELTA);
        mMultiBCompGainControl[band]->ConnectToValueInterpreter(mMultiBCompGainDriver[band]->GetValueInterpreter());
    }
    for (int band = 0; band < cBands; ++band)
    {
        const auto point = eOctiveParamPoint(MBC_RATIO_1 + band);
        char name[cNetObjectNameLimit + 1];
        std::snprintf(name, sizeof name, "%s Dyn ParamControl %d", mName, int(point) + 1);
        // Ratio does not go through BindPoint because its values are represented through the
        // MBCRatioData table. The name and the link to the unit are therefore made by hand here.
        auto* ratio =
            new cUserControlDataRepresenter(mMultiBCompRatioControl[band], name, MBCRatioData(),
                                            mServices.GetControllers(), cUserControl::ABSOLUTE, true, nullptr);
        LinkToUnit(ratio, point);
        mMultiBCompRatioDriver[band] = ratio;
        mMultiBCompRatioControl[band]->ConnectToValueInterpreter(ratio->GetValueInterpreter());
    }
    for (int band = 0; band < cBands; ++band)
    {
        mMultiBCompThresholdDriver[band] = BindPoint(eOctiveParamPoint(MBC_THRESHOLD_1 + band),
                                                     mMultiBCompThresholdControl[band], cUserControl::ABSOLUTE);
        mMultiBCompThresholdControl[band]->ConnectToValueInterpreter(
            mMultiBCompThresholdDriver[band]->GetValueInterpreter());
    }
    // Binds a switch and gives it the state map of the same point, so that the two cannot be set
    // up for different parameters.
    auto bindSwitch = [this](eOctiveParamPoint point, cUserControlSwitch* control) {
        cUserControlDriverWrapper* driver = BindPoint(point, control, cUserControl::ABSOLUTE);
        control->SetStateMapForLinearOffsetParam(cDynamicsProgramDefines::GetParameterTypeForParamPoint(point));
        return driver;
    };
    // CreateMultiBCompComponents does not make mSlopeStateSwitch, so it has to exist before this
    // method runs.
    mSlopeDriver = bindSwitch(MBC_SLOPE, mSlopeStateSwitch);
    mMultiBCompTypeDriver = bindSwitch(MBC_TYPE, mMultiBCompTypeStateSwitch);
    mMultiBCompKneeDriver = bindSwitch(MBC_SOFT_KNEE, mMultiBCompKneeSwitch);
    for (int band = 0; band < cBands; ++band)
    {
        mMultiBCompAttackDriver[band] =
            BindPoint(eOctiveParamPoint(MBC_ATTACK_1 + band), mMultiBCompAttackControl[band], cUserControl::ABSOLUTE);
        mMultiBCompAttackControl[band]->ConnectToValueInterpreter(mMultiBCompAttackDriver[band]->GetValueInterpreter());
    }
    for (int band = 0; band < cBands; ++band)
    {
        mMultiBCompReleaseDriver[band] =
            BindPoint(eOctiveParamPoint(MBC_RELEASE_1 + band), mMultiBCompReleaseControl[band], cUserControl::ABSOLUTE);
        mMultiBCompReleaseControl[band]->ConnectToValueInterpreter(
            mMultiBCompReleaseDriver[band]->GetValueInterpreter());
    }
}

// Makes the connections and then applies the present state by direct calls, since a signal reports
// only later changes. The widgets, the drivers and the graph must all exist by now.
void cOctiveControlForm::LinkMultiBCompSignalsAndInit()
{
    // 1. The type switch steps the hidden six-state switch.
    connect(mMultiBCompTypeSwitch, &cSwitchWidget::Pressed, mMultiBCompTypeStateSwitch,
            &cUserControlSwitch::AdvanceState);
    // Queued, so the handler runs from the event loop after the switch has finished its change. It
    // takes no state from the signal but reads the switch, so after two quick steps both calls see
    // the latest state.
    connect(mMultiBCompTypeStateSwitch, &cUserControlSwitch::StateChangedSignal, this,
            &cOctiveControlForm::MultiBCompTypeStateChanged, Qt::QueuedConnection);
    // 2. A touched control picks its kind and band.
    const eOctiveMBCActiveControl kinds[] = {MBC_ACTIVE_ATTACK, MBC_ACTIVE_RELEASE, MBC_ACTIVE_GAIN,
                                             MBC_ACTIVE_THRESHOLD, MBC_ACTIVE_RATIO};
    // The lambda copies kind and band, because the loop variables are gone when a press arrives.
    // Presses in normal mode are forwarded as well, and SetMultiBCompActiveControl turns them into
    // no active kind.
    for (eOctiveMBCActiveControl kind : kinds)
        for (int band = 0; band < cBands; ++band)
            connect(MultiBCompControls(kind)[band], &cValueWidgetBase::Pressed, this,
                    [this, kind, band] { SetMultiBCompActiveControl(kind, static_cast<signed char>(band)); });
    // 3.
    for (int band = 0; band < cBands; ++band)
        connect(mMultiBCompBandInSwitch[band], &cUserControlSwitch::StateChangedSignal, this,
                [this, band](UBYTE) { MultiBCompBlockBand(band); });
    // Sets the shade and the graph from the switch states as they are now, without waiting for a
    // first change.
    for (int band = 0; band < cBands; ++band)
        MultiBCompBlockBand(band);
    // 4.-6.
    connect(mMultiBCompLinkSwitch, &cSwitchWidget::Pressed, this, &cOctiveControlForm::MultiBCompLinkPressed);
    connect(mMultiBCompRelSwitch, &cSwitchWidget::Pressed, this, &cOctiveControlForm::MultiBCompRelativePressed);
    for (cFXMouseRedirectingValueWidget* control : {mMultiBCompLinkControl, mMultiBCompRelControl})
        connect(control, &cUserControl::ConnectionChanged, this,
                &cOctiveControlForm::MultiBCompLinkRelConectionChanged);
    connect(mMultiBCompLinkDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cOctiveControlForm::MultiBCompLinkedControlChange);
    connect(mMultiBCompRelDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cOctiveControlForm::MultiBCompRelativeControlChange);
    // 7. Mouse redirection to the TFT controls.
    for (eOctiveMBCActiveControl kind : kinds)
        for (int band = 0; band < cBands; ++band)
        {
            cFXMouseRedirectingValueWidget* control = MultiBCompControls(kind)[band];
            QList<cFXMouseRedirectingValueWidget*> targets{mMultiBCompLinkControl};
            // Relative editing does not cover attack and release, so these two redirect to the
            // link control alone.
            if (kind != MBC_ACTIVE_ATTACK && kind != MBC_ACTIVE_RELEASE)
                targets << mMultiBCompRelControl;
            // The connections are made once and stay. SetMultiBCompControlMode turns redirecting
            // on and off at the source, and the value handlers ignore a change that does not
            // belong to the current mode.
            for (cFXMouseRedirectingValueWidget* target : targets)
            {
                connect(control, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, target,
                        &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent);
                connect(control, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, target,
                        &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent);
                connect(control, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, target,
                        &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent);
            }
        }
    // 8. The initial state: every normal-mode effect applied once.
    const UBYTE slope = mSlopeStateSwitch->GetCurrentState();
    mSlopeSwitch->SetState(slope);
    mMultiBCompGraph->SetMBCSlopeMode(eOctiveMBCompSlopeMode(slope));
    MultiBCompTypeStateChanged();
    mMultiBCompActiveControl = MBC_ACTIVE_NONE;
    // SetMultiBCompControlMode returns at once when the mode is unchanged. Storing link first
    // makes the next call a real change, so that redirecting, both switches and the connections
    // are all set for normal mode.
    mMultiBCompControlMode = MBC_CONTROL_LINK;
    SetMultiBCompControlMode(MBC_CONTROL_NORMAL);
    // 9.
    if (mDynamicsUnitClient)
        connect(mDynamicsUnitClient, &cDynamicsUnitClient::SetStatusWarning, this,
                &cOctiveControlForm::SetStatusWarning);
    // 10. Values to the graph and meters, now and from now on.
    auto follow = [this](cUserControlDriverWrapper* driver, void (cOctiveControlForm::*slot)(int), int index) {
        // The value in the signal is not used. Each handler gets the index and reads the driver
        // again, which lets the same handlers be called directly for the initial values.
        connect(driver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                [this, slot, index] { (this->*slot)(index); });
    };
    // Each group connects first and then calls its handler once for each index, so that the graph
    // also gets the values the drivers already hold.
    for (int band = 0; band < cBands; ++band)
        follow(mMultiBCompThresholdDriver[band], &cOctiveControlForm::MultiBCompThresholdChanged, band);
    for (int band = 0; band < cBands; ++band)
        MultiBCompThresholdChanged(band);
    for (int k = 0; k < 3; ++k)
        follow(mMultiBCompFrequencyDriver[k], &cOctiveControlForm::MultiBCompFrequencyChanged, k);
    for (int k = 0; k < 3; ++k)
        MultiBCompFrequencyChanged(k);
    for (int band = 0; band < cBands; ++band)
        follow(mMultiBCompGainDriver[band], &cOctiveControlForm::MultiBCompGainChanged, band);
    for (int band = 0; band < cBands; ++band)
        MultiBCompGainChanged(band);
    for (int band = 0; band < cBands; ++band)
        follow(mMultiBCompRatioDriver[band], &cOctiveControlForm::MultiBCompRatioChanged, band);
    for (int band = 0; band < cBands; ++band)
        MultiBCompRatioChanged(band);
}

// Values to the graph.

void cOctiveControlForm::MultiBCompThresholdChanged(int band)
{
    // The reading is scaled by 256 and cut to a short, so -20 becomes -5120. A short has room for
    // readings just short of 128 either way. The graph receives the same scaled number, not the
    // plain reading.
    const auto t = short(cDynamicsProgramDefines::GetFromOffsetHalved(Word(mMultiBCompThresholdDriver[band])) * 256.0);
    mMultiBCompBandThresholdMeter[band]->SetThreshold(t);
    mMultiBCompGraph->SetThreshold(eOctiveMBCBandSubType(band), double(t));
}

void cOctiveControlForm::MultiBCompFrequencyChanged(int crossover)
{
    // The graph takes all three crossovers together, with the index telling it which one moved.
    // The returned word is not needed here, because the value came from the parameter;
    // MultiBCompFrequencyDragged does use it.
    mMultiBCompGraph->SetBandFreqs(eDynMBCFreqParam(crossover), Word(mMultiBCompFrequencyDriver[0]),
                                   Word(mMultiBCompFrequencyDriver[1]), Word(mMultiBCompFrequencyDriver[2]));
}

void cOctiveControlForm::MultiBCompGainChanged(int band)
{
    mMultiBCompGraph->SetGain(eOctiveMBCBandSubType(band), Word(mMultiBCompGainDriver[band]));
}

void cOctiveControlForm::MultiBCompRatioChanged(int band)
{
    // Ratio words start at 32768 and go up by 16 for each table step: 32768 gives 0, 32784 gives 1
    // and 33088 gives 20. A word below the start gives a negative index, which is held at 0
    // because it would wrap to a large number as a UWORD.
    const int index = (int(Word(mMultiBCompRatioDriver[band])) - 32768) / 16;
    mMultiBCompGraph->SetRatio(eOctiveMBCBandSubType(band), UWORD(std::max(index, 0)));
}

// Bypass and band-in both decide the shade, but the graph is told only about band-in. A bypassed
// unit therefore has every column shaded while the graph keeps its bands as they are set. The
// bypass switch is optional and counts as off when absent.
void cOctiveControlForm::MultiBCompBlockBand(int band)
{
    const bool bypassed = mBypassSwitch && mBypassSwitch->GetCurrentState() != 0;
    const bool in = mMultiBCompBandInSwitch[band]->GetCurrentState() != 0;
    mMultiBCompBandBlock[band]->setVisible(bypassed || !in);
    mMultiBCompGraph->SetMBCBandIn(eOctiveMBCBandSubType(band), in);
}

// mSlopeStateSwitch holds the state, and the visible switch and the graph both follow it. The same
// steps are done once in LinkMultiBCompSignalsAndInit.
void cOctiveControlForm::MultiBCompSlopeStateChanged()
{
    const UBYTE slope = mSlopeStateSwitch->GetCurrentState();
    mSlopeSwitch->SetState(slope);
    mMultiBCompGraph->SetMBCSlopeMode(eOctiveMBCompSlopeMode(slope));
}

// Passes the state to the visible switch and decides whether attack and release can be used: in
// states 0 and 1 they can, in states 2 to 5 they cannot.
void cOctiveControlForm::MultiBCompTypeStateChanged()
{
    const UBYTE type = mMultiBCompTypeStateSwitch->GetCurrentState();
    mMultiBCompTypeSwitch->SetState(type);
    if (type >= 2 && type <= 5)
    {
        // If attack or release is being edited for all bands, that has to end first. Otherwise the
        // link control would go on posting values to controls that are about to be disabled.
        if (mMultiBCompActiveControl == MBC_ACTIVE_ATTACK || mMultiBCompActiveControl == MBC_ACTIVE_RELEASE)
            SetMultiBCompActiveControl(MBC_ACTIVE_NONE, 0);
        for (cFXMouseRedirectingValueWidget* const* controls : {mMultiBCompAttackControl, mMultiBCompReleaseControl})
            for (int band = 0; band < cBands; ++band)
            {
                // Gives up the external connection before disabling, so that no controller stays
                // attached to a control the user can no longer touch.
                controls[band]->PublicRequestDisconnection();
                controls[band]->setEnabled(false);
            }
    }
    else if (type <= 1)
    {
        // Only enabling is undone here; a connection dropped earlier is not requested again. A
        // state above 5 matches neither branch and leaves the controls as they were.
        for (cFXMouseRedirectingValueWidget* const* controls : {mMultiBCompAttackControl, mMultiBCompReleaseControl})
            for (int band = 0; band < cBands; ++band)
                controls[band]->setEnabled(true);
    }
}

// Control modes.

void cOctiveControlForm::SetMultiBCompControlMode(eOctiveMBCControlMode mode)
{
    // Setting the same mode again changes nothing, so an active kind and its connection survive.
    // For a real change, the old mode is taken down first and the new one is set up after it.
    if (mode == mMultiBCompControlMode)
        return;
    cExternalControllerManager* manager = mServices.GetControllers();
    if (manager)
    {
        manager->DisconnectThisWidget(mMultiBCompLinkControl);
        manager->DisconnectThisWidget(mMultiBCompRelControl);
    }
    // MultiBCompLinkRelConectionChanged clears the same two things when a connection ends. They
    // are cleared here as well because without a manager nothing is disconnected, and the old kind
    // would stay active in the new mode.
    mMultiBCompActiveControl = MBC_ACTIVE_NONE;
    SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    mMultiBCompControlMode = mode;
    const bool link = mode == MBC_CONTROL_LINK;
    const bool relative = mode == MBC_CONTROL_RELATIVE;
    for (int band = 0; band < cBands; ++band)
    {
        // Attack and release pass on the mouse in link mode only; gain, threshold and ratio do so
        // in relative mode too. This must agree with the targets connected in
        // LinkMultiBCompSignalsAndInit.
        mMultiBCompAttackControl[band]->SetMouseRedirectingEnabled(link);
        mMultiBCompReleaseControl[band]->SetMouseRedirectingEnabled(link);
        mMultiBCompGainControl[band]->SetMouseRedirectingEnabled(link || relative);
        mMultiBCompThresholdControl[band]->SetMouseRedirectingEnabled(link || relative);
        mMultiBCompRatioControl[band]->SetMouseRedirectingEnabled(link || relative);
    }
    if (manager && (link || relative))
    {
        // Link and relative editing take over the controller, so the crossovers let go of it.
        // Normal mode skips this, which MultiBCompFrequencyDragpointActive relies on.
        for (cValueWidget* control : mMultiBCompFrequencyControl)
            manager->DisconnectThisWidget(control);
        // Attack and release cannot be edited in relative mode, so a controller still attached to
        // one of them is released.
        if (relative)
            for (int band = 0; band < cBands; ++band)
            {
                manager->DisconnectThisWidget(mMultiBCompAttackControl[band]);
                manager->DisconnectThisWidget(mMultiBCompReleaseControl[band]);
            }
    }
    // At most one of the two switches is on, and both are off in normal mode. Writing both also
    // corrects the one that was not pressed when the user goes straight from link to relative.
    mMultiBCompLinkSwitch->SetState(link ? 1 : 0);
    mMultiBCompRelSwitch->SetState(relative ? 1 : 0);
    TFTConnectionEstablished();
}

// A press toggles between link and normal. From relative mode it goes directly to link, without
// passing through normal.
void cOctiveControlForm::MultiBCompLinkPressed()
{
    SetMultiBCompControlMode(mMultiBCompControlMode == MBC_CONTROL_LINK ? MBC_CONTROL_NORMAL : MBC_CONTROL_LINK);
}

void cOctiveControlForm::MultiBCompRelativePressed()
{
    SetMultiBCompControlMode(mMultiBCompControlMode == MBC_CONTROL_RELATIVE ? MBC_CONTROL_NORMAL
                                                                            : MBC_CONTROL_RELATIVE);
}

// Makes one kind the target of the link or relative control. The touched band supplies the
// starting value; the other bands keep theirs until the control is moved.
void cOctiveControlForm::SetMultiBCompActiveControl(eOctiveMBCActiveControl control, signed char band)
{
    if (mMultiBCompControlMode == MBC_CONTROL_NORMAL)
        control = MBC_ACTIVE_NONE;
    else if (mMultiBCompControlMode == MBC_CONTROL_RELATIVE &&
             (control == MBC_ACTIVE_ATTACK || control == MBC_ACTIVE_RELEASE))
    {
        // Touching attack or release in relative mode ends that mode. The mode has to change
        // before the control is chosen below, so that none is chosen.
        SetMultiBCompControlMode(MBC_CONTROL_NORMAL);
        control = MBC_ACTIVE_NONE;
    }
    // Stays null in normal mode, and then the block that posts and connects is skipped.
    cFXMouseRedirectingValueWidget* tft = nullptr;
    cUserControlDriverWrapper* tftDriver = nullptr;
    if (mMultiBCompControlMode == MBC_CONTROL_LINK)
    {
        tft = mMultiBCompLinkControl;
        tftDriver = mMultiBCompLinkDriver;
    }
    else if (mMultiBCompControlMode == MBC_CONTROL_RELATIVE)
    {
        tft = mMultiBCompRelControl;
        tftDriver = mMultiBCompRelDriver;
    }
    // No kind may be active while the new range and value are posted. If gain were still active
    // when ratio is touched, the value change caused by the post could be written to the gains.
    // The new kind is stored only at the end of the block.
    mMultiBCompActiveControl = MBC_ACTIVE_NONE;
    SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    if (control != MBC_ACTIVE_NONE && tft && band >= 0 && band < cBands)
    {
        UWORD min = 0, max = 0;
        RangeOf(control, min, max);
        const UWORD value = Word(MultiBCompDrivers(control)[band]);
        if (mMultiBCompControlMode == MBC_CONTROL_LINK)
        {
            // Stored before the post, so that MultiBCompLinkedControlChange can recognise the
            // starting value when it comes back and not copy it to every band. The relative value
            // serves the same end, since it gives a step of 0.
            mMultiBCompLinkedValue = value;
            mMultiBCompLinkedValueSet = true;
        }
        else
            mMultiBCompRelativeValue = value;
        // Range and value go out before the connection is requested, so that the control starts at
        // the touched band's setting and not at the one left by the previous kind.
        tftDriver->PostContinuousControllerRangeAndValue(min, max, value);
        tft->PublicRequestConnection();
        // All bands are shown as connected, whichever was touched, because they move together.
        for (int b = 0; b < cBands; ++b)
            MultiBCompControls(control)[b]->DisplayAsConnectedToExternalControl();
        mMultiBCompActiveControl = control;
    }
    TFTConnectionEstablished();
}

// Acts only when a connection is lost. The active kind is cleared but the mode stays, so touching
// a band control starts editing again.
void cOctiveControlForm::MultiBCompLinkRelConectionChanged(bool ConnectedToExternalControl)
{
    if (ConnectedToExternalControl)
        return;
    mMultiBCompActiveControl = MBC_ACTIVE_NONE;
    SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
}

// Goes through all five kinds and not just the active one, because its callers have already reset
// the active kind when they get here.
void cOctiveControlForm::SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl()
{
    for (cFXMouseRedirectingValueWidget* const* controls :
         {mMultiBCompAttackControl, mMultiBCompReleaseControl, mMultiBCompGainControl, mMultiBCompThresholdControl,
          mMultiBCompRatioControl})
        for (int band = 0; band < cBands; ++band)
            controls[band]->DisplayAsDisconnectedFromExternalControl();
}

// Copies the link control's value to every band of the active kind, which makes the bands equal
// from the first real move onwards.
void cOctiveControlForm::MultiBCompLinkedControlChange()
{
    if (mMultiBCompControlMode != MBC_CONTROL_LINK)
        return;
    const UWORD value = Word(mMultiBCompLinkDriver);
    // With a starting value of 40000, the 40000 that comes back from the post is ignored, and a
    // move to 40100 goes to all bands.
    if (mMultiBCompLinkedValueSet && value == mMultiBCompLinkedValue)
        return;
    // The starting value is ignored only until the first different one. After that, a return to
    // 40000 is a real move and has to be posted.
    mMultiBCompLinkedValueSet = false;
    cUserControlDriverWrapper* const* drivers = MultiBCompDrivers(mMultiBCompActiveControl);
    if (!drivers)
        return;
    UWORD min = 0, max = 0;
    RangeOf(mMultiBCompActiveControl, min, max);
    // The control's own range is set by a post, so the word is limited again here to the range of
    // the kind that is active now.
    const UWORD clamped = cDynamicsProgramDefines::RangeLimitValue(value, min, max);
    for (int band = 0; band < cBands; ++band)
        drivers[band]->PostContinuousControllerValue(clamped);
}

void cOctiveControlForm::MultiBCompRelativeControlChange()
{
    if (mMultiBCompControlMode != MBC_CONTROL_RELATIVE)
        return;
    const UWORD value = Word(mMultiBCompRelDriver);
    // The control's position does not matter, only how far it moved since the last change. From
    // 30000 to 30050 is a step of 50, and then to 30030 is a step of -20.
    const int step = int(value) - int(mMultiBCompRelativeValue);
    if (step == 0)
        return;
    // Stored before the checks that may drop the step. Movement without an active kind, or against
    // a limit, is thus not saved up, and turning back takes effect from the next change.
    mMultiBCompRelativeValue = value;
    if (mMultiBCompActiveControl != MBC_ACTIVE_THRESHOLD && mMultiBCompActiveControl != MBC_ACTIVE_GAIN &&
        mMultiBCompActiveControl != MBC_ACTIVE_RATIO)
        return;
    UWORD min = 0, max = 0;
    RangeOf(mMultiBCompActiveControl, min, max);
    cUserControlDriverWrapper* const* drivers = MultiBCompDrivers(mMultiBCompActiveControl);
    const bool threeBands = mDynamicsUnitClient && mDynamicsUnitClient->mDynamicsType.load() == DYN_TYPE_MBC_THREE;
    // A three-band unit uses indexes 0, 1 and 3. Index 2 is left out entirely: it is not moved,
    // and its being at a limit does not hold the others back.
    if (threeBands)
        SetMultiBComp3ToRelativeValue(drivers[0], drivers[1], drivers[3], step, min, max);
    else
        SetMultiBComp4ToRelativeValue(drivers[0], drivers[1], drivers[2], drivers[3], step, min, max);
}

namespace
{
// Moves all the given bands by one common amount or not at all, so that the differences between
// them are kept. The arrays hold cBands entries, so count must not exceed that.
void MoveTogether(cUserControlDriverWrapper* const* drivers, int count, int step, UWORD min, UWORD max)
{
    if (step == 0)
        return;
    // Held as int so that a word plus a step can go past the 16-bit range, or below zero, without
    // wrapping.
    int words[cOctiveControlForm::cBands] = {};
    int next[cOctiveControlForm::cBands] = {};
    bool clampedAny = false;
    for (int i = 0; i < count; ++i)
    {
        words[i] = Word(drivers[i]);
        // One band already at the limit in the direction of the step stops the whole group,
        // because moving the rest would change the differences.
        if ((step > 0 && words[i] >= max) || (step < 0 && words[i] <= min))
            return;
    }
    int common = step;
    for (int i = 0; i < count; ++i)
    {
        const int target = words[i] + step;
        next[i] = cDynamicsProgramDefines::RangeLimitValue(target, min, max);
        if (next[i] != target)
            clampedAny = true;
        const int move = next[i] - words[i];
        // Keeps the move nearest to zero, the smallest when going up and the largest when going
        // down. With max 1000, words 900 and 950 and a step of 80, the moves are 80 and 50, so
        // common is 50.
        common = step > 0 ? std::min(common, move) : std::max(common, move);
    }
    // Works out the targets again with the common move: 900 and 950 become 950 and 1000.
    // Downwards, with min 100, words 130 and 300 and a step of -80, the common move is -30 and
    // they become 100 and 270.
    if (clampedAny && common != step)
        for (int i = 0; i < count; ++i)
            next[i] = cDynamicsProgramDefines::RangeLimitValue(words[i] + common, min, max);
    // A last check before anything is posted: if one band would stay where it is, none moves.
    for (int i = 0; i < count; ++i)
        if (next[i] == words[i])
            return;
    // Posting waits until every target is known, so no target is worked out from a word that this
    // step has already changed.
    for (int i = 0; i < count; ++i)
        drivers[i]->PostContinuousControllerValue(UWORD(next[i]));
}
} // namespace

// The parameters are positions in the group and not band indexes: the caller passes the driver of
// index 3 as band3.
void cOctiveControlForm::SetMultiBComp3ToRelativeValue(cUserControlDriverWrapper* band1,
                                                       cUserControlDriverWrapper* band2,
                                                       cUserControlDriverWrapper* band3, int step, UWORD min, UWORD max)
{
    cUserControlDriverWrapper* const drivers[] = {band1, band2, band3};
    MoveTogether(drivers, 3, step, min, max);
}

void cOctiveControlForm::SetMultiBComp4ToRelativeValue(cUserControlDriverWrapper* band1,
                                                       cUserControlDriverWrapper* band2,
                                                       cUserControlDriverWrapper* band3,
                                                       cUserControlDriverWrapper* band4, int step, UWORD min, UWORD max)
{
    cUserControlDriverWrapper* const drivers[] = {band1, band2, band3, band4};
    MoveTogether(drivers, 4, step, min, max);
}

// The graph's callbacks.

void cOctiveControlForm::MultiBandCompGainDragged(eOctiveMBCBandSubType band, UWORD gain)
{
    // The band comes from the graph as an enum value and is used as an array index, so it is
    // checked and logged first.
    if (band < 0 || band >= cBands)
    {
        KV_ERR("Unhandled Band Index: %d", int(band));
        return;
    }
    // Posts to the dragged band alone, in whatever control mode the form is.
    mMultiBCompGainDriver[band]->PostContinuousControllerValue(gain);
}

// Called when a gain point on the graph is touched. In link or relative mode it acts like a touch
// on that band's gain control; in normal mode it connects that one control.
void cOctiveControlForm::MultiBandCompGainDragpointActive(eOctiveMBCBandSubType band)
{
    if (band < 0 || band >= cBands)
        KV_ERR("Unhandled Band Index: %d", int(band));
    else if (mMultiBCompControlMode != MBC_CONTROL_NORMAL)
        SetMultiBCompActiveControl(MBC_ACTIVE_GAIN, static_cast<signed char>(band));
    else
        mMultiBCompGainControl[band]->PublicRequestConnection();
    // Only one point should be selected across both graphs, so the EQ band and the crossover are
    // deselected. This also happens after a band index that was refused.
    mDynEQGraph->SelectBand(nullptr);
    mMultiBCompGraph->DeSelectFreq();
}

// Sends a dragged crossover through the graph before it reaches the parameter. The graph sees the
// new word together with the two others and returns the one it accepts.
void cOctiveControlForm::MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD frequency)
{
    const int k = int(crossover);
    if (k < 0 || k > 2)
        return;
    UWORD words[3] = {Word(mMultiBCompFrequencyDriver[0]), Word(mMultiBCompFrequencyDriver[1]),
                      Word(mMultiBCompFrequencyDriver[2])};
    // Only the dragged entry is replaced. For crossover 1 the graph gets the current words of 0
    // and 2 with the new word between them.
    words[k] = frequency;
    const UWORD accepted = mMultiBCompGraph->SetBandFreqs(crossover, words[0], words[1], words[2]);
    // Posts the accepted word and not the dragged one, so that the parameter and the graph agree.
    // The other two drivers are not written.
    mMultiBCompFrequencyDriver[k]->PostContinuousControllerValue(accepted);
}

// Connects the hidden control of the touched crossover and clears the other selections, as the
// gain version does, but it also leaves link or relative mode.
void cOctiveControlForm::MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover)
{
    const int k = int(crossover);
    if (k < 0 || k > 2)
        KV_ERR("Unhandled Band Index: %d", k);
    else
        mMultiBCompFrequencyControl[k]->PublicRequestConnection();
    mDynEQGraph->SelectBand(nullptr);
    mMultiBCompGraph->DeSelectGainBand();
    // Can follow the connection request because changing to normal mode disconnects only the link
    // and relative controls. A change to link or relative would drop the crossover that was just
    // connected.
    SetMultiBCompControlMode(MBC_CONTROL_NORMAL);
}
