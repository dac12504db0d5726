// The compressor tab's skinned model panels: 16T, 16 VU, Opto and the
// Amplifier 76 peak limiter, their drivers, meters and view-only selectors.

#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"

#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompMeterWidgets.h"
#include "TouchScreen/Forms/Processing/Gate/DynamicsFormSupport.h"
#include "Surface/Protocol/DynamicsSelectorParameters.h"
#include "ZEMQtGUIComponents/Graphs/PeakLimiter76Lookup.h"

namespace CompressorFormPanels
{
// Knob limits on the unsigned scale that UWORDToGain converts from. Threshold and gain share the
// upper limit but not the lower one, so the threshold knob spans 0x4000 steps and the gain knob
// 0x2400.
constexpr UWORD cThresholdLower = 0x5200, cThresholdUpper = 0x9200;
// The range the gain drivers are built with; LinkModelPanels links a range parameter to them as
// well.
constexpr UWORD cGainLower = 0x6E00, cGainUpper = 0x9200;
constexpr UWORD cRatioLower = 0, cRatioUpper = 40;
// Attack and release have plain limits, whereas the input and output knobs of the same panel go
// through c76GainLookup.
constexpr UWORD c76AttackLower = 44651, c76AttackUpper = 52098;
constexpr UWORD c76ReleaseLower = 28992, c76ReleaseUpper = 37539;
// The offset a needle gets when it is created. The Amplifier 76 panel goes back to it for its
// output needle and, outside the all mode, for gain reduction.
constexpr GAIN cNeedleOffset = 4608;
// Replaces cNeedleOffset for the gain-reduction needle in the all mode. It belongs with the blue
// pictures and the expanded needle type, so the three have to change together.
constexpr GAIN cBlueGainReductionOffset = 6144;
// Lower than cNeedleOffset by 2048. The output and output +8 needles have the same feed, pictures
// and attack and decay steps, so this difference alone makes them read differently.
constexpr GAIN cPlus8Offset = 2560;
// The strips' thresholds, entry k + 1 for LED k.
const short c16TLevelTable[cCompressorForm::c16TLevelLEDs + 1] = {-32767, -14848, -12288, -9728, -8448, -7168, -6656,
                                                                  -6144,  -5888,  -5632,  -5376, -5120, -4864, -4608,
                                                                  -4352,  -4096,  -3584,  -3072, -2048, -512};
// Entry 0 belongs to no lamp: LED 0 takes -10240 and LED 11, the last, takes -256. The entries
// rise without a repeat, as they do in the level table, so each lamp has a threshold of its own.
const short c16TGainReductionTable[cCompressorForm::c16TGainReductionLEDs + 1] = {
    -32767, -10240, -7680, -5120, -3840, -2560, -2048, -1536, -1280, -1024, -768, -512, -256};
// The input and output drivers of the Amplifier 76 are both given the address of this one object.
// At namespace scope it lasts longer than any form that uses it.
const cPeakLimiter76Lookup c76GainLookup;

int Scaled(int value)
{
    // The cast drops the fraction, so 5 at a factor of 1.5 gives 7. Only the SetOffsets values
    // pass through here; positions and sizes are handed to the widgets as they are.
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace CompressorFormPanels

cRotaryWidget* cCompressorForm::Knob(QWidget* parent, sAffinePotImages* images, int x, int y)
{
    auto* knob = new cRotaryWidget(parent);
    // A knob without images is still created and placed, so the drivers, links and connections
    // made on it later need no null checks.
    if (images)
        knob->SetAffinePotImages(images, true);
    knob->move(x, y);
    return knob;
}

cSwitchWidget* cCompressorForm::SkinnedSwitch(QWidget* parent, cSwitchImages* images, QRect geometry, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    if (name)
        button->setObjectName(QString::fromLatin1(name));
    if (images)
        button->SetSwitchImages(images);
    // Place and size come from the caller and not from the images, so the switch covers the same
    // area with or without artwork and after a change of pictures.
    button->setGeometry(geometry);
    return button;
}

cImageWidget* cCompressorForm::Picture(QWidget* parent, const QImage& image, int x, int y)
{
    auto* picture = new cImageWidget(parent);
    picture->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
    // The widget takes its size from this first image. Later SetImage calls stretch their picture
    // into the same rectangle, so a replacement with other proportions would be distorted. An
    // empty image gives a widget of 0 by 0, and Qt clips children to their parent, so a panel
    // built that way shows nothing.
    picture->setGeometry(x, y, image.width(), image.height());
    return picture;
}

cVUMeterWidget* cCompressorForm::Needle(QWidget* parent, sVUMeterImages* images, int x, int y)
{
    auto* needle = new cVUMeterWidget(parent);
    if (images)
        needle->Init(images, true, CompressorFormPanels::cNeedleOffset);
    needle->move(x, y);
    // Needles start hidden because several of them share one spot. Whoever selects a view shows
    // the one that belongs to it.
    needle->hide();
    return needle;
}

// Creates the three drivers and hands them back through the reference parameters. A caller that
// connects to the threshold driver's value interpreter has to do so after this call.
void cCompressorForm::ModelKnobDrivers(cRotaryWidget* threshold, cRotaryWidget* ratio, cRotaryWidget* gain,
                                       const char* model, cUserControlDriverWrapper*& thresholdDriver,
                                       cUserControlDriverWrapper*& ratioDriver, cUserControlDriverWrapper*& gainDriver)
{
    using namespace CompressorFormPanels;
    cExternalControllerManager* manager = mServices.GetControllers();
    // The model text keeps the driver names of the three panels apart: with 16T the first driver
    // becomes "Comp 16T Threshold Rotary".
    const QByteArray prefix = QByteArray("Comp ") + model;
    thresholdDriver =
        new cUserControlDriverWrapper(&gFormatGainOneDP, threshold, prefix + " Threshold Rotary", cThresholdLower,
                                      cThresholdUpper, false, manager, cUserControl::ABSOLUTE);
    // Ratio is the one knob of the three that works in DELTA mode; threshold and gain are
    // ABSOLUTE.
    ratioDriver = new cUserControlDriverWrapper(&gFormatNoUnits, ratio, prefix + " Ratio Rotary", cRatioLower,
                                                cRatioUpper, false, manager, cUserControl::DELTA);
    gainDriver = new cUserControlDriverWrapper(&gFormatGainOneDP, gain, prefix + " Gain Rotary", cGainLower, cGainUpper,
                                               false, manager, cUserControl::ABSOLUTE);
}

// All four panels are built once, whatever model is running, and start hidden. LinkModelPanels and
// SetModelPanelsInitialStates use the members of these structs without checking them, so they may
// run only after this.
void cCompressorForm::CreateModelPanels()
{
    Create16TPanel();
    Create16VUPanel();
    CreateOptoPanel();
    Create76Panel();
}

void cCompressorForm::Create16TPanel()
{
    using namespace CompressorFormPanels;
    cCompImages* images = mImages;
    // The picture is created first because it is the parent of the knobs, switches and lamps,
    // whose positions are relative to it.
    m16T.mPanel = Picture(this, images ? images->Get16TBackground() : QImage(), 5, 35);
    m16T.mPanel->hide();
    QWidget* panel = m16T.mPanel;
    m16T.mThreshold = Knob(panel, images ? images->Get16TRedRotary() : nullptr, 88, 192);
    m16T.mRatio = Knob(panel, images ? images->Get16TBlueRotary() : nullptr, 413, 192);
    m16T.mGain = Knob(panel, images ? images->Get16TGreenRotary() : nullptr, 634, 192);
    ModelKnobDrivers(m16T.mThreshold, m16T.mRatio, m16T.mGain, "16T", m16T.mThresholdDriver, m16T.mRatioDriver,
                     m16T.mGainDriver);
    m16T.mKneeSwitch =
        SkinnedSwitch(panel, images ? images->Get16TKneeSwitch() : nullptr, QRect(230, 246, 89, 64), "16TKneeSwitch");
    m16T.mKneeDriver = new cSwitchControlDriverWrapper(m16T.mKneeSwitch, "Comp 16T Knee Latching Switch");

    auto led = [panel](sLEDImages* pair, int x, int y, const QString& name) {
        auto* lamp = new cLEDWidget(panel);
        if (pair)
            lamp->SetLEDImages(pair, true);
        lamp->move(x, y);
        if (!name.isEmpty())
            lamp->setObjectName(name);
        return lamp;
    };
    sLEDImages* green = images ? images->Get16TGreenLED() : nullptr;
    sLEDImages* orange = images ? images->Get16TOrangeLED() : nullptr;
    sLEDImages* red = images ? images->Get16TRedLED() : nullptr;
    m16T.mThresholdLEDs[0] = led(green, 233, 187, QStringLiteral("ThresholdGreenLED"));
    m16T.mThresholdLEDs[1] = led(orange, 259, 187, QStringLiteral("ThresholdOrangeLED"));
    m16T.mThresholdLEDs[2] = led(red, 285, 187, QStringLiteral("ThresholdRedLED"));
    m16T.mInputLED = led(red, 316, 31, QStringLiteral("InputRedLED"));
    m16T.mOutputLED = led(red, 316, 54, QStringLiteral("OutputRedLED"));
    m16T.mInputOutputSwitch = SkinnedSwitch(panel, images ? images->Get16TSmallSwitch() : nullptr,
                                            QRect(334, 95, 48, 45), "16TInputOutputSwitch");
    // The lamps stand 18 apart, starting at x 402. The first twelve are orange and the others red:
    // LED 11 at x 600 is the last orange one, LED 12 at x 618 the first red one, and LED 18 ends
    // the row at x 726.
    for (int k = 0; k < c16TLevelLEDs; ++k)
    {
        cLEDWidget* lamp =
            led(k < 12 ? orange : red, 402 + 18 * k, 44, QStringLiteral("m16TInputOutputMeterLEDs: %1").arg(k));
        lamp->SetDynamicName(
            k < 12 ? QStringLiteral("m16TInputOutputMeterLEDs") : QStringLiteral("16TInputOutputMeterLEDs"), UBYTE(k));
        m16T.mLevelLEDs[k] = lamp;
    }
    // Uses the same start and spacing as the level lamps, 36 lower, so the two rows line up column
    // by column.
    for (int k = 0; k < c16TGainReductionLEDs; ++k)
    {
        cLEDWidget* lamp = led(red, 402 + 18 * k, 80, QStringLiteral("m16TGainReductionLEDs: %1").arg(k));
        lamp->SetDynamicName(QStringLiteral("16TGainReductionLED"), UBYTE(k));
        // Only this row is inverted; the level lamps keep the sense in which their strip sets
        // them.
        lamp->SetInverted(true);
        m16T.mGainReductionLEDs[k] = lamp;
    }
    // Created after the loop, because it is handed the array of lamps and has to find it filled.
    // The strip is a widget so that a meter driver can feed it, but it is hidden and shows its
    // value through the lamps.
    m16T.mLevelStrip = new cCompStripLEDWidgetDriver(m16T.mLevelLEDs, c16TLevelLEDs, c16TLevelTable, panel);
    m16T.mLevelStrip->hide();
    m16T.mLevelStripDriver = new cMeterWidgetDriverWrapper(m16T.mLevelStrip, "Comp 16T Input Output Strip Meter");
    // The attack step is 2048 and the decay step 294, so the strip jumps up quickly and sinks back
    // slowly.
    m16T.mLevelStripDriver->SetAttackAndDecayStep(2048, -294);
    m16T.mGainReductionStrip =
        new cCompStripLEDWidgetDriver(m16T.mGainReductionLEDs, c16TGainReductionLEDs, c16TGainReductionTable, panel);
    m16T.mGainReductionStrip->hide();
    m16T.mGainReductionStripDriver =
        new cMeterWidgetDriverWrapper(m16T.mGainReductionStrip, "Comp 16T Gain Reduction Strip Meter");
    // The reverse of the level strip: the downward step of 1318 is the large one and the upward
    // step of 115 the small one, so the value drops fast and climbs back slowly.
    m16T.mGainReductionStripDriver->SetAttackAndDecayStep(115, -1318);

    // A child of the form and not of the panel, and hidden: it takes the input level and the
    // threshold and turns them into signals for the lamps.
    m16T.mThresholdMeter = new cCompThresholdMeterWidget(this);
    m16T.mThresholdMeter->hide();
    m16T.mThresholdMeterDriver = new cMeterWidgetDriverWrapper(m16T.mThresholdMeter, "Comp 16T Threshold Meter");
    connect(m16T.mThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, m16T.mThresholdLEDs[0],
            QOverload<bool>::of(&cLEDWidget::SetLED));
    connect(m16T.mThresholdMeter, &cCompThresholdMeterWidget::OrangeLEDState, m16T.mThresholdLEDs[1],
            QOverload<bool>::of(&cLEDWidget::SetLED));
    connect(m16T.mThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, m16T.mThresholdLEDs[2],
            QOverload<bool>::of(&cLEDWidget::SetLED));
    // The meter is told the knee as well as the threshold. The 16 VU panel has no knee switch, and
    // its meter gets the threshold alone.
    connect(m16T.mKneeSwitch, &cSwitchWidget::StateChangedSignal, m16T.mThresholdMeter,
            &cCompThresholdMeterWidget::SetKnee);
    // Passes a knee change on this panel straight to the switch of the standard panel. Qt makes no
    // connection to a null receiver, so the standard panel must already exist here.
    connect(m16T.mKneeSwitch, &cSwitchWidget::StateChangedSignal, mStandard.mKneeSwitch, &cSwitchWidget::SetState);
    // The lamps depend on the threshold as well as on the level, so the meter has to hear of each
    // new knob value. The interpreter belongs to the driver, which ModelKnobDrivers has created
    // above.
    connect(m16T.mThresholdDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cCompressorForm::Comp16TThresholdChanged);
    connect(m16T.mInputOutputSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::Comp16TInputStateChanged);
}

void cCompressorForm::Create16VUPanel()
{
    using namespace CompressorFormPanels;
    cCompImages* images = mImages;
    m16VU.mPanel = Picture(this, images ? images->Get16VUBackground() : QImage(), 5, 35);
    m16VU.mPanel->hide();
    QWidget* panel = m16VU.mPanel;
    m16VU.mThreshold = Knob(panel, images ? images->Get16VUSmallRotary() : nullptr, 50, 122);
    m16VU.mRatio = Knob(panel, images ? images->Get16VULargeRotary() : nullptr, 192, 109);
    m16VU.mGain = Knob(panel, images ? images->Get16VUSmallRotary() : nullptr, 359, 122);
    ModelKnobDrivers(m16VU.mThreshold, m16VU.mRatio, m16VU.mGain, "16 VU", m16VU.mThresholdDriver, m16VU.mRatioDriver,
                     m16VU.mGainDriver);
    sVUMeterImages* needles = images ? images->Get16VUImages() : nullptr;
    // All three needles sit at 514, 107, so at most one may be visible. They stay hidden until
    // SetModelPanelsInitialStates shows the gain-reduction needle.
    m16VU.mInputNeedle = Needle(panel, needles, 514, 107);
    m16VU.mOutputNeedle = Needle(panel, needles, 514, 107);
    m16VU.mGainReductionNeedle = Needle(panel, needles, 514, 107);
    m16VU.mInputDriver = new cMeterWidgetDriverWrapper(m16VU.mInputNeedle, "Comp 16 VU Input Meter");
    m16VU.mOutputDriver = new cMeterWidgetDriverWrapper(m16VU.mOutputNeedle, "Comp 16 VU Output Meter");
    m16VU.mGainReductionDriver = new cMeterWidgetDriverWrapper(m16VU.mGainReductionNeedle, "Comp 16 VU GR Meter");
    sLEDImages* red = images ? images->Get16VURedLED() : nullptr;
    auto led = [panel, red](int x, int y, const char* name) {
        auto* lamp = new cLEDWidget(panel);
        if (red)
            lamp->SetLEDImages(red, true);
        lamp->move(x, y);
        lamp->setObjectName(QString::fromLatin1(name));
        return lamp;
    };
    m16VU.mBelowLED = led(50, 66, "VUThresholdBelowLED");
    m16VU.mAboveLED = led(100, 66, "VUThresholdAboveLED");
    m16VU.mInputButton = SkinnedSwitch(panel, images ? images->Get16VULeftSwitch() : nullptr, QRect(514, 254, 67, 42),
                                       "16VUInputSwitch");
    m16VU.mOutputButton = SkinnedSwitch(panel, images ? images->Get16VUMidSwitch() : nullptr, QRect(581, 254, 67, 42),
                                        "16VUOutputSwitch");
    m16VU.mGainButton = SkinnedSwitch(panel, images ? images->Get16VURightSwitch() : nullptr, QRect(648, 254, 67, 42),
                                      "16VUGainSwitch");
    // Connected to Pressed and not to the state signal, because Select16VUMeter sets the state of
    // all three buttons itself and would otherwise be called again by its own changes.
    connect(m16VU.mInputButton, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUInputPressed);
    connect(m16VU.mOutputButton, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUOutputPressed);
    connect(m16VU.mGainButton, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUGainPressed);

    m16VU.mThresholdMeter = new cCompThresholdMeterWidget(this);
    m16VU.mThresholdMeter->hide();
    m16VU.mThresholdMeterDriver = new cMeterWidgetDriverWrapper(m16VU.mThresholdMeter, "Comp 16VU Threshold Meter");
    // The green signal lights the below lamp and the red signal the above lamp, although both
    // lamps use the red picture. The meter's orange signal stays unconnected, as this panel has no
    // third lamp.
    connect(m16VU.mThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, m16VU.mBelowLED,
            QOverload<bool>::of(&cLEDWidget::SetLED));
    connect(m16VU.mThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, m16VU.mAboveLED,
            QOverload<bool>::of(&cLEDWidget::SetLED));
    connect(m16VU.mThresholdDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cCompressorForm::Comp16VUThresholdChanged);
}

void cCompressorForm::CreateOptoPanel()
{
    using namespace CompressorFormPanels;
    cCompImages* images = mImages;
    // Starts with the picture for the compressor switched in; CompressorIn replaces it to follow
    // the in/out switch. This panel sits at 296, 10, while the other three model panels sit at 5,
    // 35.
    mOpto.mPanel = Picture(this, images ? images->GetOptoBackgroundOn() : QImage(), 296, 10);
    mOpto.mPanel->hide();
    QWidget* panel = mOpto.mPanel;
    mOpto.mThreshold = Knob(panel, images ? images->GetOptoRotary() : nullptr, 54, 273);
    mOpto.mRatio = Knob(panel, images ? images->GetOptoSteppedRotary() : nullptr, 204, 273);
    mOpto.mGain = Knob(panel, images ? images->GetOptoRotary() : nullptr, 355, 273);
    ModelKnobDrivers(mOpto.mThreshold, mOpto.mRatio, mOpto.mGain, "Opto", mOpto.mThresholdDriver, mOpto.mRatioDriver,
                     mOpto.mGainDriver);
    const QImage window = images ? images->GetOptoVUCompoundBackground() : QImage();
    mOpto.mLeftWindow = Picture(panel, window, 44, 39);
    mOpto.mRightWindow = Picture(panel, window, 285, 39);
    sVUMeterImages* needles = images ? images->GetOptoVUImages() : nullptr;
    // The needles are children of the windows, so their positions count from the window's corner:
    // 10, 21 inside the left window at 44, 39 is 54, 60 on the panel.
    mOpto.mInputNeedle = Needle(mOpto.mLeftWindow, needles, 10, 21);
    mOpto.mOutputNeedle = Needle(mOpto.mLeftWindow, needles, 10, 21);
    mOpto.mGainReductionNeedle = Needle(mOpto.mRightWindow, needles, 10, 21);
    mOpto.mGainReductionNeedle->SetType(cVUMeterWidget::VU_TYPE_PLAIN);
    // Shown once and for good, because no other needle shares the right window. The two needles on
    // the left wait for CompOptoVUMeterStateChanged to show one of them.
    mOpto.mGainReductionNeedle->show();
    mOpto.mInputDriver = new cMeterWidgetDriverWrapper(mOpto.mInputNeedle, "Comp Opto Input Meter");
    // Input and output get equal steps, so switching the left window between them does not change
    // how the needle moves.
    mOpto.mInputDriver->SetAttackAndDecayStep(960, -38);
    mOpto.mOutputDriver = new cMeterWidgetDriverWrapper(mOpto.mOutputNeedle, "Comp Opto Output Meter");
    mOpto.mOutputDriver->SetAttackAndDecayStep(960, -38);
    mOpto.mGainReductionDriver = new cMeterWidgetDriverWrapper(mOpto.mGainReductionNeedle, "Comp Opto GR Meter");
    // Equal steps up and down let this needle follow both directions at the same rate, while the
    // level needles rise by 960 and fall by 38.
    mOpto.mGainReductionDriver->SetAttackAndDecayStep(3072, -3072);

    cSwitchImages* twoState = images ? images->GetOptoVerticalTwoStateSwitch() : nullptr;
    cSwitchImages* threeState = images ? images->GetOptoVerticalThreeStateSwitch() : nullptr;
    cSwitchImages* small = images ? images->GetOptoSmallSwitch() : nullptr;
    mOpto.mMeterSwitch = SkinnedSwitch(panel, twoState, QRect(96, 165, 50, 64), "OptoVUMeterSwitch");
    mOpto.mAttackSwitch = SkinnedSwitch(panel, threeState, QRect(217, 165, 50, 64), "OptoAttackSwitch");
    mOpto.mRecoverySwitch = SkinnedSwitch(panel, threeState, QRect(318, 165, 50, 64), "OptoRecoverySwitch");
    mOpto.mBurnSwitch = SkinnedSwitch(panel, small, QRect(407, 209, 56, 50), "OptoBurnSwitch");
    mOpto.mTransientSwitch = SkinnedSwitch(panel, small, QRect(407, 156, 56, 50), "OptoTransientSwitch");
    // The offsets are multiplied by the screen factor so that they keep their proportion on other
    // screen sizes. The two groups of switches differ in the first offset alone, 5 here and 15 for
    // the small switches.
    for (cSwitchWidget* button : {mOpto.mMeterSwitch, mOpto.mAttackSwitch, mOpto.mRecoverySwitch})
        button->SetOffsets(Scaled(5), Scaled(10), Scaled(5), Scaled(10));
    for (cSwitchWidget* button : {mOpto.mBurnSwitch, mOpto.mTransientSwitch})
        button->SetOffsets(Scaled(15), Scaled(10), Scaled(5), Scaled(10));
    // Three states, 0 to 2, match the fast, medium and slow legends. A further state would need a
    // picture in SetOptoSpeedLegend, which logs anything above 2.
    mOpto.mAttackSwitch->SetNumberOfStates(3);
    mOpto.mRecoverySwitch->SetNumberOfStates(3);
    mOpto.mAttackDriver = new cSwitchControlDriverWrapper(mOpto.mAttackSwitch, "Comp Opto Atack State Switch");
    mOpto.mRecoveryDriver = new cSwitchControlDriverWrapper(mOpto.mRecoverySwitch, "Comp Opto Recovery Switch");
    mOpto.mBurnDriver = new cSwitchControlDriverWrapper(mOpto.mBurnSwitch, "Comp Opto Burn Switch");
    mOpto.mTransientDriver = new cSwitchControlDriverWrapper(mOpto.mTransientSwitch, "Comp Opto Transient Switch");

    // The three legends 14 high, their feet on the switches' tops: their
    // words read on a laptop's screen.
    mOpto.mInputLegend = Picture(panel, images ? images->GetOptoTextInputOn() : QImage(), 45, 151);
    mOpto.mAttackLegend = Picture(panel, images ? images->GetOptoTextFastLit() : QImage(), 243, 151);
    mOpto.mRecoveryLegend = Picture(panel, images ? images->GetOptoTextFastLit() : QImage(), 344, 151);
    mOpto.mBurnLegend = Picture(panel, images ? images->GetOptoTextBurnOff() : QImage(), 404, 193);
    mOpto.mTransientLegend = Picture(panel, images ? images->GetOptoTextTransientOff() : QImage(), 390, 140);
    connect(mOpto.mMeterSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompOptoVUMeterStateChanged);
    connect(mOpto.mAttackSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompOptoAttackStateChanged);
    connect(mOpto.mRecoverySwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompOptoRecoveryStateChanged);
    connect(mOpto.mBurnSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompOptoBurnStateChanged);
    connect(mOpto.mTransientSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompOptoTransientStateChanged);
    // Called directly so that the legends match the switches from the start and do not wait for a
    // first state change. Each call uses a switch and its legend, so these lines must stay below
    // the creation of both.
    CompOptoAttackStateChanged();
    CompOptoRecoveryStateChanged();
    CompOptoBurnStateChanged();
    CompOptoTransientStateChanged();
}

void cCompressorForm::Create76Panel()
{
    using namespace CompressorFormPanels;
    cCompImages* images = mImages;
    m76.mPanel = Picture(this, images ? images->GetAmplifier76BackgroundSilver() : QImage(), 5, 35);
    m76.mPanel->hide();
    QWidget* panel = m76.mPanel;
    cExternalControllerManager* manager = mServices.GetControllers();
    m76.mInput = Knob(panel, images ? images->GetAmplifier76LargeInputRotarySilver() : nullptr, 22, 129);
    m76.mOutput = Knob(panel, images ? images->GetAmplifier76LargeOutputRotarySilver() : nullptr, 183, 129);
    m76.mAttack = Knob(panel, images ? images->GetAmplifier76SmallAttackRotarySilver() : nullptr, 340, 59);
    m76.mRelease = Knob(panel, images ? images->GetAmplifier76SmallReleaseRotarySilver() : nullptr, 340, 174);
    // This form of the driver takes a lookup table in place of lower and upper limits and a
    // control mode.
    m76.mInputDriver = new cUserControlDriverWrapper(&gFormatGainOneDP, m76.mInput, "Comp Amplifier 76 Input Rotary",
                                                     &c76GainLookup, manager);
    m76.mOutputDriver = new cUserControlDriverWrapper(&gFormatGainOneDP, m76.mOutput, "Comp Amplifier 76 Output Rotary",
                                                      &c76GainLookup, manager);
    m76.mAttackDriver =
        new cUserControlDriverWrapper(&gFormatTimeSecInverted, m76.mAttack, "Comp Amplifier 76 Attack Rotary",
                                      c76AttackLower, c76AttackUpper, false, manager, cUserControl::ABSOLUTE);
    m76.mReleaseDriver =
        new cUserControlDriverWrapper(&gFormatTimeSecInverted, m76.mRelease, "Comp Amplifier 76 Release Rotary",
                                      c76ReleaseLower, c76ReleaseUpper, false, manager, cUserControl::ABSOLUTE);
    // The legends begin with their off pictures. SetAmplifier76AB, called at the end of this
    // method, sets them again from the actual connection state of each knob.
    m76.mInputLegend = Picture(panel, images ? images->GetAmplifier76InputOffSilver() : QImage(), 72, 266);
    m76.mOutputLegend = Picture(panel, images ? images->GetAmplifier76OutputOffSilver() : QImage(), 224, 266);
    m76.mAttackLegend = Picture(panel, images ? images->GetAmplifier76AttackOffSilver() : QImage(), 365, 48);
    m76.mReleaseLegend = Picture(panel, images ? images->GetAmplifier76ReleaseOffSilver() : QImage(), 360, 276);
    connect(m76.mInput, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76InputRotaryConnectionChanged);
    connect(m76.mOutput, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76OutputRotaryConnectionChanged);
    connect(m76.mAttack, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76AttackRotaryConnectionChanged);
    connect(m76.mRelease, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76ReleaseRotaryConnectionChanged);

    // Ratio buttons 20, 12, 8 and 4, and the "all" member, never shown.
    const char* const ratioNames[5] = {"Amplifier76Switch20", "Amplifier76Switch12", "Amplifier76Switch8",
                                       "Amplifier76Switch4", "Amplifier76SwitchAll"};
    // The entries stay null when there are no images, which SkinnedSwitch accepts.
    cSwitchImages* ratioImages[5] = {};
    if (images)
    {
        ratioImages[0] = images->GetAmplifier76Switch20Silver();
        ratioImages[1] = images->GetAmplifier76Switch12Silver();
        ratioImages[2] = images->GetAmplifier76Switch8Silver();
        ratioImages[3] = images->GetAmplifier76Switch4Silver();
        // The fifth member is there to give the group an entry for the all mode. It borrows the
        // pictures and the place of the 4 button, which does not matter while it stays hidden.
        ratioImages[4] = ratioImages[3];
    }
    const int ratioY[5] = {70, 115, 160, 205, 205};
    for (int i = 0; i < 5; ++i)
    {
        m76.mRatioButtons[i] = SkinnedSwitch(panel, ratioImages[i], QRect(464, ratioY[i], 67, 45), ratioNames[i]);
        // All five start hidden; SetAmplifier76ToRatio, called further down, shows either the
        // first four or the picture for all.
        m76.mRatioButtons[i]->hide();
    }
    // The on picture starts at the top of the button column because it replaces the buttons. The
    // off picture stands below them at y 264 and is seen along with them.
    m76.mAllOn = Picture(panel, images ? images->GetAmplifier76AllOnSilver() : QImage(), 464, 70);
    m76.mAllOn->hide();
    m76.mAllOff = Picture(panel, images ? images->GetAmplifier76AllOffSilver() : QImage(), 464, 264);
    m76.mAllOff->hide();
    m76.mRatioGroup = new cRadioButtonContainer(this);
    // The order of adding fixes the group's index: the all member becomes 0, then 4, 8, 12 and 20
    // become 1 to 4, which are the values of eAmplifier76Ratio. Adding the buttons from 0 upward
    // would turn the ratio parameter round.
    for (int member : {4, 3, 2, 1, 0})
        m76.mRatioGroup->AddButton(m76.mRatioButtons[member]);
    // The buttons do not react to the mouse themselves. Presses arrive through the hit areas,
    // which select in the group, so the buttons merely display the selection.
    for (cSwitchWidget* button : m76.mRatioButtons)
        button->SetMouseControlSuspended(true);
    // The driver is attached to the group and not to a button, so the parameter carries the
    // selected index.
    m76.mRatioDriver = new cSwitchControlDriverWrapper(m76.mRatioGroup, "Comp Amplifier 76 Ratio Switch");
    // The first four areas lie exactly over the ratio buttons, the fifth over the off picture for
    // all. The array shares its index with hitSlots, so the two must be reordered together.
    const QRect hitAreas[5] = {
        {464, 70, 67, 45}, {464, 115, 67, 45}, {464, 160, 67, 45}, {464, 205, 67, 45}, {464, 264, 65, 45}};
    void (cCompressorForm::*const hitSlots[5])() = {
        &cCompressorForm::Amplifier76TransparentRatio20Pressed, &cCompressorForm::Amplifier76TransparentRatio12Pressed,
        &cCompressorForm::Amplifier76TransparentRatio8Pressed, &cCompressorForm::Amplifier76TransparentRatio4Pressed,
        &cCompressorForm::Amplifier76TransparentRatioAllPressed};
    for (int i = 0; i < 5; ++i)
    {
        // The colour has an alpha of 0, so the area is invisible but still a widget that can
        // report presses. It remains when the buttons are hidden, which is how a single ratio can
        // be picked out of the all mode.
        auto* area = new cColouredWidget(panel, QColor(0, 0, 0, 0));
        area->setGeometry(hitAreas[i]);
        area->SetMouseReportingEnabled(true);
        area->raise();
        connect(area, &cColouredWidget::Pressed, this, hitSlots[i]);
        m76.mHitAreas[i] = area;
    }

    const char* const meterNames[3] = {"Amplifier76GRSwitch", "Amplifier76OutSwitch", "Amplifier76OutPlus8Switch"};
    cSwitchImages* meterImages[3] = {};
    if (images)
    {
        meterImages[0] = images->GetAmplifier76GRSwitchSilver();
        meterImages[1] = images->GetAmplifier76OutSwitchSilver();
        meterImages[2] = images->GetAmplifier76OffSwitchSilver();
    }
    m76.mMeterGroup = new cRadioButtonContainer(this);
    for (int i = 0; i < 3; ++i)
    {
        // The buttons touch, at x 580, 629 and 678. They are added in array order, so here the
        // group index equals the array index, unlike in the ratio group.
        m76.mMeterButtons[i] = SkinnedSwitch(panel, meterImages[i], QRect(580 + 49 * i, 208, 49, 45), meterNames[i]);
        m76.mMeterGroup->AddButton(m76.mMeterButtons[i]);
    }
    m76.mABSwitch = SkinnedSwitch(panel, images ? images->GetAmplifier76ABSwitchSilver() : nullptr,
                                  QRect(616, 267, 65, 44), "Amplifier76ABSwitch");
    m76.mABDriver = new cSwitchControlDriverWrapper(m76.mABSwitch, "Comp Amplifier 76 AB Switch");

    m76.mMeterWindow = Picture(panel, images ? images->GetAmplifier76SilverCompoundBackground() : QImage(), 559, 73);
    sVUMeterImages* needles = images ? images->GetAmplifier76VUSilverImages() : nullptr;
    m76.mGainReductionNeedle = Needle(m76.mMeterWindow, needles, 19, 28);
    m76.mGainReductionNeedle->SetType(cVUMeterWidget::VU_TYPE_PLAIN);
    m76.mOutputNeedle = Needle(m76.mMeterWindow, needles, 19, 28);
    m76.mOutputPlus8Needle = Needle(m76.mMeterWindow, needles, 19, 28);
    m76.mGainReductionDriver = new cMeterWidgetDriverWrapper(m76.mGainReductionNeedle, "Comp Amplifier 76 GR Meter");
    m76.mOutputNeedleDriver = new cMeterWidgetDriverWrapper(m76.mOutputNeedle, "Comp Amplifier 76 Output Meter");
    // The output and output +8 needles get the same steps, so they move alike. The gain-reduction
    // needle's steps depend on the ratio and are set in SetAmplifier76VUMode.
    m76.mOutputNeedleDriver->SetAttackAndDecayStep(307, -128);
    m76.mOutputPlus8Driver =
        new cMeterWidgetDriverWrapper(m76.mOutputPlus8Needle, "Comp Amplifier 76 Output Plus 8 Meter");
    m76.mOutputPlus8Driver->SetAttackAndDecayStep(307, -128);

    // Both groups start at index 0 before anyone listens.
    m76.mRatioGroup->SetSelectedButtonIndex(0);
    m76.mMeterGroup->SetSelectedButtonIndex(0);
    connect(m76.mRatioGroup, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cCompressorForm::SetAmplifier76Ratio);
    connect(m76.mMeterGroup, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cCompressorForm::SetAmplifier76VUMode);
    connect(m76.mABSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::SetAmplifier76AB);
    // The groups were given their starting index before the connections were made, so no slot has
    // run for it. This call and the next draw the first state by hand.
    SetAmplifier76ToRatio(eAmplifier76Ratio(m76.mRatioGroup->GetSelectedIndex()));
    // Comes last because it puts new pictures on nearly every widget created above and reads the
    // selection of the meter group.
    SetAmplifier76AB(UBYTE(m76.mABSwitch->GetStateProperty()));
}

void cCompressorForm::LinkModelPanels()
{
    // Points into mSelectorName, so the name must be set before this runs and must not change
    // until it returns.
    const char* s = mSelectorName.c_str();
    // One surface parameter feeds the same knob on three panels. The hidden panels are linked too,
    // so a change of model needs no relinking here.
    for (cUserControlDriverWrapper* threshold : {m16T.mThresholdDriver, m16VU.mThresholdDriver, mOpto.mThresholdDriver})
        threshold->Link(ParameterLink::AtMethod(s, CompSelector::cThreshold), 0, true);
    for (cUserControlDriverWrapper* ratio : {m16T.mRatioDriver, m16VU.mRatioDriver, mOpto.mRatioDriver})
        ratio->Link(ParameterLink::AtMethod(s, CompSelector::cRatio), 0, true);
    for (cUserControlDriverWrapper* gain : {m16T.mGainDriver, m16VU.mGainDriver, mOpto.mGainDriver})
    {
        // Gain is the only knob here whose range is linked as well as its value. cGainLower and
        // cGainUpper are what its driver is built with.
        gain->LinkRange(ParameterLink::AtMethod(s, CompSelector::cGainRange), 0);
        gain->Link(ParameterLink::AtMethod(s, CompSelector::cGain), 0, true);
    }
    m16T.mKneeDriver->Link(ParameterLink::AtMethod(s, CompSelector::cKnee), 0, 1);
    mOpto.mAttackDriver->Link(ParameterLink::AtMethod(s, CompSelector::cOptoAttack), 0, 1);
    mOpto.mRecoveryDriver->Link(ParameterLink::AtMethod(s, CompSelector::cOptoRecovery), 0, 1);
    mOpto.mBurnDriver->Link(ParameterLink::AtMethod(s, CompSelector::cOptoBurn), 0, 1);
    mOpto.mTransientDriver->Link(ParameterLink::AtMethod(s, CompSelector::cOptoTransient), 0, 1);
    // The linked value is the group index and so a value of eAmplifier76Ratio: 0 for all, 4 for
    // the ratio 20.
    m76.mRatioDriver->Link(ParameterLink::AtMethod(s, CompSelector::c76Ratio), 0, 1);
    m76.mAttackDriver->Link(ParameterLink::AtMethod(s, CompSelector::c76Attack), 0, true);
    m76.mReleaseDriver->Link(ParameterLink::AtMethod(s, CompSelector::c76Release), 0, true);
    m76.mABDriver->Link(ParameterLink::AtMethod(s, CompSelector::c76AB), 0, 1);
    m76.mInputDriver->Link(ParameterLink::AtMethod(s, CompSelector::c76Input), 0, true);
    m76.mOutputDriver->Link(ParameterLink::AtMethod(s, CompSelector::c76Output), 0, true);

    const char* repeater = MeteringRepeaterProtocol::cName;
    // The 16T level strip is left out of this list on purpose: it shows input or output, and
    // Comp16TInputStateChanged links it to whichever is selected.
    m16T.mGainReductionStripDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompGainReduction), 0);
    m16T.mThresholdMeterDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompInput), 0);
    m16VU.mInputDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompInput), 0);
    m16VU.mOutputDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompOutput), 0);
    m16VU.mGainReductionDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompGainReduction), 0);
    m16VU.mThresholdMeterDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompInput), 0);
    mOpto.mInputDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompInput), 0);
    mOpto.mOutputDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompOutput), 0);
    mOpto.mGainReductionDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompGainReduction), 0);
    m76.mGainReductionDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompGainReduction), 0);
    m76.mOutputNeedleDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompOutput), 0);
    m76.mOutputPlus8Driver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompOutput), 0);
}

void cCompressorForm::SetModelPanelsInitialStates()
{
    // Passes the current knob values to the threshold meters, which otherwise hear of a threshold
    // only when it changes.
    Comp16TThresholdChanged();
    Comp16VUThresholdChanged();
    m16T.mInputOutputSwitch->SetState(0);
    // Called outright and not left to the switch's signal, since setting a switch to the state it
    // already has need not report a change. This call also gives the level strip its first link.
    Comp16TInputStateChanged(0);

    // The level needles use the offset type and the gain-reduction needle the plain one, because
    // they show different kinds of value on the same artwork.
    for (cVUMeterWidget* needle : {m16VU.mInputNeedle, m16VU.mOutputNeedle})
        needle->SetType(cVUMeterWidget::VU_TYPE_OFFSET);
    m16VU.mGainReductionNeedle->SetType(cVUMeterWidget::VU_TYPE_PLAIN);
    // These needles rise by the same step as those of the Opto but fall faster, 230 against 38.
    m16VU.mInputDriver->SetAttackAndDecayStep(960, -230);
    m16VU.mOutputDriver->SetAttackAndDecayStep(960, -230);
    m16VU.mGainReductionDriver->SetAttackAndDecayStep(115, -1318);
    // From here to the button states the result equals Select16VUMeter(2): the gain-reduction
    // needle is visible and its button alone is on.
    m16VU.mInputNeedle->hide();
    m16VU.mOutputNeedle->hide();
    m16VU.mGainReductionNeedle->show();
    m16VU.mInputButton->SetState(0);
    m16VU.mOutputButton->SetState(0);
    m16VU.mGainButton->SetState(1);

    mOpto.mMeterSwitch->SetState(0);
    // State 0 brings up the output needle. The direct call is needed for the same reason as on the
    // 16T panel: until it runs, both needles in the left window are hidden.
    CompOptoVUMeterStateChanged(0);
}

void cCompressorForm::CompressorIn()
{
    // Either pointer may still be null while the form is being built or when there is no artwork.
    // There is nothing to redraw then.
    if (!mImages || !mOpto.mPanel)
        return;
    // The state is read from the switch at the time of the call, so the slot takes no argument and
    // can also be called just to refresh the picture.
    const QImage picture =
        mInOut.mInOutSwitch->GetIsOn() ? mImages->GetOptoBackgroundOn() : mImages->GetOptoBackgroundOff();
    mOpto.mPanel->SetImage(picture, cImageWidget::SCALE_MODE_STRETCH);
}

void cCompressorForm::Comp16TThresholdChanged()
{
    // The interpreter holds the raw UWORD of the knob, which has to be converted into a gain
    // before the meter can use it.
    m16T.mThresholdMeter->SetThreshold(UWORDToGain(m16T.mThresholdDriver->GetValueInterpreter()->GetValue()));
}

void cCompressorForm::Comp16VUThresholdChanged()
{
    m16VU.mThresholdMeter->SetThreshold(UWORDToGain(m16VU.mThresholdDriver->GetValueInterpreter()->GetValue()));
}

void cCompressorForm::Comp16TInputStateChanged(UBYTE State)
{
    // State 0 is input; any other value counts as output.
    const bool input = State == 0;
    // One strip serves both views, so its feed is exchanged. The 16 VU and Opto panels instead
    // keep a needle for each feed and change which one is visible.
    m16T.mLevelStripDriver->Link(
        ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                input ? DynamicsMeters::cCompInput : DynamicsMeters::cCompOutput),
        0);
    // Done after the new link so that the strip does not start from the level of the previous feed
    // and creep down from it by the small decay step.
    m16T.mLevelStripDriver->ResetMeterBallistics();
    // The two lamps are always opposite, so exactly one names the feed in view.
    m16T.mInputLED->SetLED(input);
    m16T.mOutputLED->SetLED(!input);
}

void cCompressorForm::Select16VUMeter(int meter)
{
    // Both arrays follow the order input, output, gain reduction, and meter indexes the two of
    // them. A value outside 0 to 2 would hide every needle and switch off every button.
    cVUMeterWidget* const needles[3] = {m16VU.mInputNeedle, m16VU.mOutputNeedle, m16VU.mGainReductionNeedle};
    cSwitchWidget* const buttons[3] = {m16VU.mInputButton, m16VU.mOutputButton, m16VU.mGainButton};
    for (int i = 0; i < 3; ++i)
        needles[i]->setVisible(i == meter);
    // The button just pressed is set along with the others, so pressing the selected one again
    // leaves it on and cannot leave the panel without a selection.
    for (int i = 0; i < 3; ++i)
        buttons[i]->SetState(UBYTE(i == meter ? 1 : 0));
}

void cCompressorForm::Comp16VUInputPressed()
{
    Select16VUMeter(0);
}

void cCompressorForm::Comp16VUOutputPressed()
{
    Select16VUMeter(1);
}

void cCompressorForm::Comp16VUGainPressed()
{
    Select16VUMeter(2);
}

void cCompressorForm::CompOptoVUMeterStateChanged(UBYTE State)
{
    // Any non-zero State means input. The two needles get opposite visibility, so the left window
    // always shows exactly one.
    const bool input = State != 0;
    mOpto.mInputNeedle->setVisible(input);
    mOpto.mOutputNeedle->setVisible(!input);
    if (mImages)
        mOpto.mInputLegend->SetImage(input ? mImages->GetOptoTextInputOff() : mImages->GetOptoTextInputOn(),
                                     cImageWidget::SCALE_MODE_STRETCH);
}

void cCompressorForm::SetOptoSpeedLegend(cImageWidget* legend, const cSwitchWidget* button, const char* signature,
                                         const char* unhandled)
{
    const int state = int(button->GetStateProperty());
    // Tested before the images are, so an unexpected state is logged even without artwork. The
    // legend then keeps its last picture.
    if (state > 2)
    {
        // The signature is the __PRETTY_FUNCTION__ of the calling slot, so the trace names attack
        // or recovery and not this shared helper.
        DebugErrTrace(__FILE__, __LINE__, signature, "%s %d", unhandled, state);
        return;
    }
    // State 0 gives fast and 1 medium. The last branch can only be 2, slow, because the check
    // above has already turned away anything higher.
    if (mImages)
        legend->SetImage(state == 0   ? mImages->GetOptoTextFastLit()
                         : state == 1 ? mImages->GetOptoTextMedLit()
                                      : mImages->GetOptoTextSlowLit(),
                         cImageWidget::SCALE_MODE_STRETCH);
}

void cCompressorForm::CompOptoAttackStateChanged()
{
    // The helper reads the state from the switch and not from the signal, which lets
    // CreateOptoPanel call this slot without an argument.
    SetOptoSpeedLegend(mOpto.mAttackLegend, mOpto.mAttackSwitch, __PRETTY_FUNCTION__, "Unhandled CompOptoAttackState");
}

void cCompressorForm::CompOptoRecoveryStateChanged()
{
    SetOptoSpeedLegend(mOpto.mRecoveryLegend, mOpto.mRecoverySwitch, __PRETTY_FUNCTION__,
                       "Unhandled CompOptoRecoveryState");
}

void cCompressorForm::CompOptoBurnStateChanged()
{
    // Takes the state from the switch as well, so a direct call and a signal give the same
    // picture.
    if (mImages)
        mOpto.mBurnLegend->SetImage(mOpto.mBurnSwitch->GetIsOn() ? mImages->GetOptoTextBurnOn()
                                                                 : mImages->GetOptoTextBurnOff(),
                                    cImageWidget::SCALE_MODE_STRETCH);
}

void cCompressorForm::CompOptoTransientStateChanged()
{
    if (mImages)
        mOpto.mTransientLegend->SetImage(mOpto.mTransientSwitch->GetIsOn() ? mImages->GetOptoTextTransientOn()
                                                                           : mImages->GetOptoTextTransientOff(),
                                         cImageWidget::SCALE_MODE_STRETCH);
}

void cCompressorForm::SetAmplifier76AB(UBYTE State)
{
    // Stored before anything else, because the legend and meter methods called below read it. It
    // is kept even when there are no images.
    m76.mOldLook = State != 0;
    if (!mImages)
        return;
    cCompImages& i = *mImages;
    const bool old = m76.mOldLook;
    // From here on only pictures are exchanged. Drivers, links and selections are not touched, so
    // the settings survive a change of look.
    m76.mABSwitch->SetSwitchImages(old ? i.GetAmplifier76ABSwitchOld() : i.GetAmplifier76ABSwitchSilver());
    m76.mInput->SetAffinePotImages(
        old ? i.GetAmplifier76LargeInputRotaryOld() : i.GetAmplifier76LargeInputRotarySilver(), false);
    m76.mOutput->SetAffinePotImages(
        old ? i.GetAmplifier76LargeOutputRotaryOld() : i.GetAmplifier76LargeOutputRotarySilver(), false);
    m76.mAttack->SetAffinePotImages(
        old ? i.GetAmplifier76SmallAttackRotaryOld() : i.GetAmplifier76SmallAttackRotarySilver(), false);
    m76.mRelease->SetAffinePotImages(
        old ? i.GetAmplifier76SmallReleaseRotaryOld() : i.GetAmplifier76SmallReleaseRotarySilver(), false);
    // Members 0 to 3 are the ratios 20, 12, 8 and 4. Member 4 gets no new pictures because it is
    // never shown.
    m76.mRatioButtons[0]->SetSwitchImages(old ? i.GetAmplifier76Switch20Old() : i.GetAmplifier76Switch20Silver());
    m76.mRatioButtons[1]->SetSwitchImages(old ? i.GetAmplifier76Switch12Old() : i.GetAmplifier76Switch12Silver());
    m76.mRatioButtons[2]->SetSwitchImages(old ? i.GetAmplifier76Switch8Old() : i.GetAmplifier76Switch8Silver());
    m76.mRatioButtons[3]->SetSwitchImages(old ? i.GetAmplifier76Switch4Old() : i.GetAmplifier76Switch4Silver());
    // Both pictures for all are replaced although at most one of them is visible, so that a later
    // ratio change finds the right artwork in place.
    m76.mAllOn->SetImage(old ? i.GetAmplifier76AllOnOld() : i.GetAmplifier76AllOnSilver(),
                         cImageWidget::SCALE_MODE_STRETCH);
    m76.mAllOff->SetImage(old ? i.GetAmplifier76AllOffOld() : i.GetAmplifier76AllOffSilver(),
                          cImageWidget::SCALE_MODE_STRETCH);
    m76.mMeterButtons[0]->SetSwitchImages(old ? i.GetAmplifier76GRSwitchOld() : i.GetAmplifier76GRSwitchSilver());
    m76.mMeterButtons[1]->SetSwitchImages(old ? i.GetAmplifier76OutSwitchOld() : i.GetAmplifier76OutSwitchSilver());
    m76.mMeterButtons[2]->SetSwitchImages(old ? i.GetAmplifier76OffSwitchOld() : i.GetAmplifier76OffSwitchSilver());
    m76.mPanel->SetImage(old ? i.GetAmplifier76BackgroundOld() : i.GetAmplifier76BackgroundSilver(),
                         cImageWidget::SCALE_MODE_STRETCH);
    // The connection slots are called with each knob's present state. That redraws the legends in
    // the new look without waiting for a knob to connect or disconnect.
    Amplifier76InputRotaryConnectionChanged(m76.mInput->IsControlConnected());
    Amplifier76OutputRotaryConnectionChanged(m76.mOutput->IsControlConnected());
    Amplifier76AttackRotaryConnectionChanged(m76.mAttack->IsControlConnected());
    Amplifier76ReleaseRotaryConnectionChanged(m76.mRelease->IsControlConnected());
    // Redraws the meter window and the selected needle in the new look. While the all ratio is
    // selected they stay blue.
    SetAmplifier76VUMode(m76.mMeterGroup->GetSelectedIndex());
}

void cCompressorForm::Set76Legend(cImageWidget* legend, bool lit, QImage silverOn, QImage silverOff, QImage oldOn,
                                  QImage oldOff)
{
    // The look is chosen first, then the lit state: the old look with a connected knob gives
    // oldOn. Passing the four images by value is cheap, since QImage shares its pixels until one
    // copy is changed.
    legend->SetImage(m76.mOldLook ? (lit ? oldOn : oldOff) : (lit ? silverOn : silverOff),
                     cImageWidget::SCALE_MODE_STRETCH);
}

void cCompressorForm::Amplifier76InputRotaryConnectionChanged(bool Connected)
{
    if (mImages)
        Set76Legend(m76.mInputLegend, Connected, mImages->GetAmplifier76InputOnSilver(),
                    mImages->GetAmplifier76InputOffSilver(), mImages->GetAmplifier76InputOnOld(),
                    mImages->GetAmplifier76InputOffOld());
}

void cCompressorForm::Amplifier76OutputRotaryConnectionChanged(bool Connected)
{
    if (mImages)
        Set76Legend(m76.mOutputLegend, Connected, mImages->GetAmplifier76OutputOnSilver(),
                    mImages->GetAmplifier76OutputOffSilver(), mImages->GetAmplifier76OutputOnOld(),
                    mImages->GetAmplifier76OutputOffOld());
}

void cCompressorForm::Amplifier76AttackRotaryConnectionChanged(bool Connected)
{
    if (mImages)
        Set76Legend(m76.mAttackLegend, Connected, mImages->GetAmplifier76AttackOnSilver(),
                    mImages->GetAmplifier76AttackOffSilver(), mImages->GetAmplifier76AttackOnOld(),
                    mImages->GetAmplifier76AttackOffOld());
}

void cCompressorForm::Amplifier76ReleaseRotaryConnectionChanged(bool Connected)
{
    if (mImages)
        Set76Legend(m76.mReleaseLegend, Connected, mImages->GetAmplifier76ReleaseOnSilver(),
                    mImages->GetAmplifier76ReleaseOffSilver(), mImages->GetAmplifier76ReleaseOnOld(),
                    mImages->GetAmplifier76ReleaseOffOld());
}

void cCompressorForm::SetAmplifier76Ratio(UBYTE State)
{
    // The cast does not check the range. A State above 4 ends in the error branch of
    // SetAmplifier76ToRatio.
    SetAmplifier76ToRatio(eAmplifier76Ratio(State));
}

void cCompressorForm::SetAmplifier76ToRatio(eAmplifier76Ratio Ratio)
{
    const int ratio = int(Ratio);
    // All four single ratios lead to the same set of visible widgets; which button is on is left
    // to the group. So this method needs to tell just the all mode from the others.
    if (ratio >= 1 && ratio <= 4)
    {
        // Stops at 4 although the array has five members, which keeps the all member hidden.
        for (int i = 0; i < 4; ++i)
            m76.mRatioButtons[i]->show();
        m76.mAllOff->show();
        m76.mAllOn->hide();
    }
    else if (ratio == 0)
    {
        // The buttons make room for mAllOn, which takes over their column. The hit areas are not
        // hidden, so the next press still finds its ratio.
        for (int i = 0; i < 4; ++i)
            m76.mRatioButtons[i]->hide();
        m76.mAllOff->hide();
        m76.mAllOn->show();
    }
    else
        KV_ERR("Unahndled Ratio: %d", ratio);
    // The hit areas stay above whatever is shown.
    for (cColouredWidget* area : m76.mHitAreas)
        area->raise();
    // The meter depends on the ratio too, because the all mode has its own window, needles, offset
    // and steps. The call passes the meter selection on unchanged and also runs after an unknown
    // ratio has been logged.
    SetAmplifier76VUMode(m76.mMeterGroup->GetSelectedIndex());
}

void cCompressorForm::SetAmplifier76VUMode(UBYTE State)
{
    using namespace CompressorFormPanels;
    // Without images the method ends before it touches the needles, so their visibility stays as
    // it was.
    if (!mImages)
        return;
    cCompImages& i = *mImages;
    // The ratio is read from the group and not passed in, so the group must already hold its new
    // index when this runs.
    const bool all = m76.mRatioGroup->GetSelectedIndex() == 0;
    // Blue outranks both looks: while all is selected, mOldLook affects neither the window nor the
    // needles.
    const QImage window =
        all ? i.GetAmplifier76BlueCompoundBackground()
            : (m76.mOldLook ? i.GetAmplifier76OldCompoundBackground() : i.GetAmplifier76SilverCompoundBackground());
    m76.mMeterWindow->SetImage(window, cImageWidget::SCALE_MODE_STRETCH);
    sVUMeterImages* needles = all ? i.GetAmplifier76VUBlueImages()
                                  : (m76.mOldLook ? i.GetAmplifier76VUOldImages() : i.GetAmplifier76VUSilverImages());
    cVUMeterWidget* shown = nullptr;
    switch (State)
    {
    case 0:
        shown = m76.mGainReductionNeedle;
        m76.mGainReductionOffset = all ? cBlueGainReductionOffset : cNeedleOffset;
        m76.mGainReductionImages = needles;
        // The needle is initialised at each selection because the look or the ratio may have
        // changed while it was hidden. Needles that are not selected keep their previous pictures
        // until their turn comes.
        shown->Init(needles, false, GAIN(m76.mGainReductionOffset));
        shown->SetType(all ? cVUMeterWidget::VU_TYPE_EXPANDED : cVUMeterWidget::VU_TYPE_PLAIN);
        // In the all mode the attack step is the largest a signed 16-bit value can hold, so the
        // needle leaps up at once and sinks by 128 a step. Otherwise it rises by 64 and falls by
        // 256.
        if (all)
            m76.mGainReductionDriver->SetAttackAndDecayStep(32767, -128);
        else
            m76.mGainReductionDriver->SetAttackAndDecayStep(64, -256);
        // Starts the needle afresh, so that it does not carry on from a position reached with the
        // previous steps.
        m76.mGainReductionDriver->ResetMeterBallistics();
        break;
    case 1:
        shown = m76.mOutputNeedle;
        m76.mOutputOffset = cNeedleOffset;
        m76.mOutputImages = needles;
        // The output needles need no ballistics here, as their steps are the same for every ratio
        // and were set in Create76Panel. The offset does not depend on the ratio either, only the
        // pictures do.
        shown->Init(needles, false, cNeedleOffset);
        break;
    case 2:
        shown = m76.mOutputPlus8Needle;
        m76.mOutputPlus8Offset = cPlus8Offset;
        m76.mOutputPlus8Images = needles;
        shown->Init(needles, false, cPlus8Offset);
        break;
    default:
        KV_ERR("Unahndled State: %d", int(State));
        // Leaves before the visibility loop, so the needle in view stays there instead of all
        // three being hidden. The window picture has already been updated by then.
        return;
    }
    // The pointer comparison shows the chosen needle and hides the other two, which occupy the
    // same spot.
    for (cVUMeterWidget* needle : {m76.mGainReductionNeedle, m76.mOutputNeedle, m76.mOutputPlus8Needle})
        needle->setVisible(needle == shown);
}

void cCompressorForm::Amplifier76TransparentRatio20Pressed()
{
    // This slot and the four below merely select in the group. The group's change signal then
    // leads to SetAmplifier76Ratio, which redraws the panel, so a press and a value from the
    // surface take the same path. The index is 4, although this button is the first in the column
    // and in mRatioButtons.
    m76.mRatioGroup->SetSelectedButtonIndex(AMPLIFIER_76_RATIO_20);
}

void cCompressorForm::Amplifier76TransparentRatio12Pressed()
{
    m76.mRatioGroup->SetSelectedButtonIndex(AMPLIFIER_76_RATIO_12);
}

void cCompressorForm::Amplifier76TransparentRatio8Pressed()
{
    m76.mRatioGroup->SetSelectedButtonIndex(AMPLIFIER_76_RATIO_8);
}

void cCompressorForm::Amplifier76TransparentRatio4Pressed()
{
    m76.mRatioGroup->SetSelectedButtonIndex(AMPLIFIER_76_RATIO_4);
}

void cCompressorForm::Amplifier76TransparentRatioAllPressed()
{
    // Index 0 is the hidden member, so no visible ratio button is on afterwards. The redraw
    // replaces the whole column with mAllOn and turns the meter blue.
    m76.mRatioGroup->SetSelectedButtonIndex(AMPLIFIER_76_RATIO_ALL);
}
