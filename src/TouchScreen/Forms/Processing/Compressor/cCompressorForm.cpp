/*
 * Builds the compressor tab of the touch screen and keeps it matched to the selected channel and
 * compressor type. The constructor creates the widgets and drivers, wires graphs, meters and the
 * permission block, and then links the drivers by name, so that values travel over those links and
 * not through code here. Afterwards two events reshape the form: ChangeChannel swaps what depends
 * on the channel, and CompressorTypeChanged leads to SetToCompressorType, which shows the panel
 * for the type in mType. Controls that get hidden are asked to give up their external controller,
 * and mSideChainShown has to change together with the side-chain panel's visibility.
 */
#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"

#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "AES-Standards/cFaderLookup.h"
#include "KVNet/Core/cTrace.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"
#include "TouchScreen/Forms/Processing/Gate/DynamicsFormSupport.h"
#include "Surface/Protocol/DynamicsSelectorParameters.h"
#include "TouchScreen/Forms/Processing/cSideChainSelectPopup.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelTypePermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchableColouredPanel.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <vector>

namespace CompressorFormLayout
{
using namespace DynamicsFormSupport;

constexpr const char* cPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr UWORD cHPFLower = 10699, cHPFUpper = 47406;
constexpr UWORD cLPFLower = 22611, cLPFUpper = 56622;
constexpr UWORD cAttackLower = 8801, cAttackUpper = 32633;
constexpr UWORD cReleaseLower = 27996, cReleaseUpper = 37541;
constexpr UWORD cThresholdLower = 0x5200, cThresholdUpper = 0x9200;
// The gain limits lie evenly around 0x8000, with 0x1200 steps on either side, while the depth
// range below starts at 0x8000 and only goes up.
constexpr UWORD cGainLower = 0x6E00, cGainUpper = 0x9200;
constexpr UWORD cDepthLower = 0x8000, cDepthUpper = 0xBC00;
constexpr UWORD cHoldLower = 23832, cHoldUpper = 39912;
constexpr const char* cGraphName = "Processing Comp Graph Widget";
constexpr const char* cSideChainGraphName = "Processing Comp SCF Graph";
// The dry/wet law: the fader law's first 197 points, minus infinity to 0 dB.
const cFaderLookup cDryWetLookup(196);

// The context and the source text are both part of the translation key. If either is changed
// without the translation files, the lookup finds nothing and the source text is shown instead.
// Own below works the same way with this form's own context.
QString Common(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}
QString Own(const char* text)
{
    return QCoreApplication::translate("cCompressorForm", text);
}

// The standard panel's places: compressor (types 0, 1) and ducker (5).
struct sLayout
{
    QPoint mThreshold, mDepth, mAttack, mHold, mRelease;
    QRect mSideChain, mGraph, mGainReduction, mOutput;
};
// Both layouts are in unscaled design units, and ApplyStandardLayout scales them. Here the depth
// box has the same place as the gain box, which works because types 0 and 1 hide the depth. The
// ducker hides knee, ratio and gain, so its layout has no place for them.
const sLayout cCompressorLayout = {{380, 207},         {380, 300},         {140, 20},           {18, 10},
                                   {260, 20},          {30, 110, 16, 260}, {53, 110, 260, 260}, {320, 110, 16, 260},
                                   {338, 110, 16, 260}};
const sLayout cDuckerLayout = {{60, 315},         {180, 315},         {350, 70},          {350, 160},        {350, 250},
                               {30, 85, 16, 220}, {53, 85, 220, 220}, {280, 85, 16, 220}, {300, 85, 16, 220}};
} // namespace CompressorFormLayout

cCompressorForm::cCompressorForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    mHelpKey = QStringLiteral("Compressor");
    setObjectName(QStringLiteral("CompressorForm"));
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * s), int(560 * s));
    const iUIImages* images = services.GetImages();
    mImages = images ? images->GetCompImages() : nullptr;
    // CreateStaticAssignments builds its link addresses from this name, so it has to be set before
    // that call.
    mSelectorName = DynamicsFormSupport::SelectorLiteName();
    // The order of these calls matters. CreateUI makes the widgets and most drivers, the next two
    // calls initialise the graphs and add the meter drivers, and CreateStaticAssignments uses all
    // of those drivers, including the name of the gain-reduction meter driver.
    CreateUI();
    CreateSideChainGraphPanel();
    CreateCompGraphPanelAndMeters();
    CreatePermissionsBlocks();
    CreateStaticAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cCompressorForm::InputConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cCompressorForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cCompressorForm::ChangeChannel);
        // The signal only reports later changes, so the channel that is already selected is
        // fetched here. This needs the popup, the output meter driver and the permission block to
        // exist, since ChangeChannel uses them without a check.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorForm::CompressorTypeChanged);
    // The type is read and applied directly because CompressorTypeChanged returns early while the
    // form is not shown, which would leave the panels unsorted until the first showing.
    mType = mTypeWatcher->GetCompressorTypeValue();
    SetToCompressorType();
    CompressorIn();
}

cCompressorForm::~cCompressorForm() = default;

// Creates the box and its wrapper together and hands the wrapper back through the reference, so
// the caller's driver member is set as a side effect. The wrapper needs the box, and the box then
// needs the wrapper's value interpreter, which fixes the order of the three steps. The control is
// always ABSOLUTE; the ratio box needs DELTA and is therefore built by hand in
// CreateStandardPanel.
cValueWidget* cCompressorForm::StandardBox(cUserControlDriverWrapper*& wrapper, const char* name, UWORD lower,
                                           UWORD upper, const cKVCCFormat& format, QWidget* parent)
{
    cValueWidget* box = DynamicsFormSupport::ValueBox(parent);
    wrapper = new cUserControlDriverWrapper(&format, box, name, lower, upper, false, mServices.GetControllers(),
                                            cUserControl::ABSOLUTE);
    box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    return box;
}

void cCompressorForm::CreateUI()
{
    using namespace CompressorFormLayout;
    mTypeWatcher = new cCompressorTypeWatcher("Processing Comp Type Watcher", this);

    mStandard.mPanel = DynamicsFormSupport::Placed<cStyledPanel>(this, "CompPanel", QRect(296, 10, 484, 385));
    mParallel.mPanel =
        DynamicsFormSupport::Placed<cStyledPanel>(this, "CompParallelPathComponentPanel", QRect(10, 401, 231, 149));
    mInOut.mPanel = DynamicsFormSupport::Placed<cStyledPanel>(this, "InOutComponentPanel", QRect(247, 401, 533, 149));
    for (cStyledPanel* panel : {mStandard.mPanel, mParallel.mPanel, mInOut.mPanel})
        panel->SetStyle(QString::fromLatin1(cPanelStyle), false);

    // The widget is created even when there are no pictures, so SetToCompressorType can show and
    // hide it without a null check. It then simply stays empty.
    mSkinnedBackground = new cImageWidget(this);
    if (mImages)
    {
        const QImage background = mImages->GetSkinnedBackground();
        mSkinnedBackground->SetImage(background, cImageWidget::SCALE_MODE_STRETCH);
        mSkinnedBackground->setGeometry(5, 5, background.width(), background.height());
    }
    else
        KV_ERR("No compressor skin pictures: the skinned panels stay empty");
    mSkinnedBackground->hide();

    CreateStandardPanel();
    CreateParallelAndInOutPanels();
    CreateModelPanels();
    CreateSideChainPanel();
    // The panel and its flag start out hidden together. The flag records what was asked for;
    // QWidget::isVisible could not replace it, because it also returns false while the form itself
    // is hidden.
    mSideChain.mPanel->hide();
    mSideChainShown = false;

    // Everything placed so far is in design units and is scaled here in one pass. CreateHighlights
    // has to follow, because it copies the sizes of the form and the panels and would otherwise
    // read unscaled panel sizes. Geometry set later must be scaled by whoever sets it, as
    // ApplyStandardLayout does.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateHighlights();

    mLibraryForm = new cLibraryForm(this, mServices, eLibraryType(2));
    connect(mInOut.mLibraryButton, &cSwitchWidget::Released, mLibraryForm, &cLibraryForm::Open);
}

// One panel serves types 0, 1 and 5, so it holds the controls of all three, and
// SetToCompressorType hides those that the current type lacks. Gain and depth are both placed at
// (380, 300) because they are never shown together. The places given here are only a start:
// ApplyStandardLayout moves most of them when one of these types is shown.
void cCompressorForm::CreateStandardPanel()
{
    using namespace CompressorFormLayout;
    QWidget* panel = mStandard.mPanel;
    mStandard.mSideChainMeter =
        DynamicsFormSupport::Placed<cMeterWidget>(panel, "SideChainOutputMeter", QRect(30, 110, 16, 260));
    mStandard.mGraph =
        DynamicsFormSupport::Placed<cCompressorGraphWidget>(panel, "CompGraph", QRect(53, 110, 260, 260));
    mStandard.mGainReductionMeter =
        DynamicsFormSupport::Placed<cMeterWidget>(panel, "GainReductionMeter", QRect(320, 110, 16, 260));
    mStandard.mOutputMeter = DynamicsFormSupport::Placed<cStereoReadyMeterContainer>(panel, "CompressorOutputMeter",
                                                                                     QRect(338, 110, 16, 260));

    mStandard.mKneeSwitch = Switch(panel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30));
    mKneeDriver = new cSwitchControlDriverWrapper(mStandard.mKneeSwitch, "Comp Knee Latching Switch");
    mStandard.mKnee = Labelled(panel, Own("Soft Knee"), mStandard.mKneeSwitch, QRect(380, 20, 82, 60));

    mStandard.mRatioBox = ValueBox(panel);
    mStandard.mRatioBox->SetTwinTextAlignment(cUIUtility::eAlignment(2),
                                              UBYTE(int(25 * cScreenScaling::GetScalingFactor())));
    // The ratio is taken from a table of represented values and not from a lower and upper limit,
    // so it has a data representer in place of the usual wrapper.
    auto* ratio = new cUserControlDataRepresenter(mStandard.mRatioBox, "Comp Ratio Edit Box",
                                                  cProjectUIUtility::GetCompressorStandardRatioRepresentedData(),
                                                  mServices.GetControllers(), cUserControl::DELTA, false, nullptr);
    mRatioDriver = ratio;
    mStandard.mRatioBox->ConnectToValueInterpreter(mRatioDriver->GetValueInterpreter());
    mStandard.mRatio = Labelled(panel, Own("Ratio"), mStandard.mRatioBox, QRect(380, 113, 82, 62));

    mStandard.mThresholdBox = StandardBox(mThresholdDriver, "Comp Threshold Gain Edit Box", cThresholdLower,
                                          cThresholdUpper, gFormatGainOneDP, panel);
    mStandard.mThreshold = Labelled(panel, Common("Threshold"), mStandard.mThresholdBox, QRect(380, 207, 82, 62));
    mStandard.mGainBox =
        StandardBox(mGainDriver, "Comp Gain Edit Box", cGainLower, cGainUpper, gFormatGainOneDP, panel);
    mStandard.mGain = Labelled(panel, Common("Gain"), mStandard.mGainBox, QRect(380, 300, 82, 62));
    mStandard.mDepthBox =
        StandardBox(mDepthDriver, "Comp Depth Edit Box", cDepthLower, cDepthUpper, gFormatGainOneDP, panel);
    mStandard.mDepth = Labelled(panel, Own("Depth"), mStandard.mDepthBox, QRect(380, 300, 82, 62));

    // This is only a backdrop. The hold, attack and release components are its siblings, not its
    // children, and lie above it because they are created later. That lets the ducker hide the
    // backdrop and still show all three controls.
    mStandard.mAttackReleasePanel = new cStyledPanel(panel);
    mStandard.mAttackReleasePanel->setObjectName(QStringLiteral("mCompAttackReleaseComponentPanel"));
    mStandard.mAttackReleasePanel->SetStyle(QStringLiteral("DEFAULT"), false);
    mStandard.mAttackReleasePanel->setGeometry(20, 10, 347, 85);
    mStandard.mHoldBox = StandardBox(mHoldDriver, "Comp Hold Edit Box", cHoldLower, cHoldUpper, gFormatTimeSec, panel);
    mStandard.mHold = Labelled(panel, Own("Hold"), mStandard.mHoldBox, QRect(18, 10, 82, 62));
    mStandard.mAttackBox =
        StandardBox(mAttackDriver, "Comp Attack Edit Box", cAttackLower, cAttackUpper, gFormatTimeSec, panel);
    mStandard.mAttack = Labelled(panel, Common("Attack"), mStandard.mAttackBox, QRect(140, 10, 82, 62));
    mStandard.mReleaseBox =
        StandardBox(mReleaseDriver, "Comp Release Edit Box", cReleaseLower, cReleaseUpper, gFormatTimeSec, panel);
    mStandard.mRelease = Labelled(panel, Common("Release"), mStandard.mReleaseBox, QRect(260, 10, 82, 62));

    // Makes a hidden picture on the attack and release backdrop. Both watermarks use the same
    // rectangle, so only one may be shown at a time, and as children of the backdrop they vanish
    // with it in the ducker layout. Without pictures the image is a null QImage and the widget
    // still exists.
    auto watermark = [this](QImage image) {
        auto* widget = new cImageWidget(mStandard.mAttackReleasePanel);
        widget->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
        widget->setGeometry(17, 12, 85, 60);
        widget->hide();
        return widget;
    };
    mStandard.mManualPeak = watermark(mImages ? mImages->GetManualPeakWatermark() : QImage());
    mStandard.mManualRMS = watermark(mImages ? mImages->GetManualRMSWatermark() : QImage());
    mStandard.mDuckerLogo = new cImageWidget(panel);
    mStandard.mDuckerLogo->SetImage(mImages ? mImages->GetDuckerLogo() : QImage(), cImageWidget::SCALE_MODE_STRETCH);
    mStandard.mDuckerLogo->setGeometry(30, 20, 200, 40);
    mStandard.mDuckerLogo->hide();
}

void cCompressorForm::CreateParallelAndInOutPanels()
{
    using namespace CompressorFormLayout;
    QWidget* parallel = mParallel.mPanel;
    mParallel.mSwitch = Switch(parallel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(111, 30), QStringLiteral("Off"),
                               QStringLiteral("On"));
    mParallelDriver = new cSwitchControlDriverWrapper(mParallel.mSwitch, "Comp Parallel Switch");
    Labelled(parallel, Own("Parallel Path"), mParallel.mSwitch, QRect(60, 10, 111, 55), 1);
    // The dry and wet boxes take their scale from the shared lookup table, where StandardBox would
    // use two limits. As there, the wrapper member is set through the reference.
    auto dryWet = [this, parallel](const char* name, cUserControlDriverWrapper*& wrapper) {
        cValueWidget* box = ValueBox(parallel, QSize(68, 40));
        wrapper =
            new cUserControlDriverWrapper(&gFormatGainOneDP, box, name, &cDryWetLookup, mServices.GetControllers());
        box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
        return box;
    };
    mParallel.mDryBox = dryWet("Comp Dry Control", mDryDriver);
    mParallel.mDry = Labelled(parallel, Common("Dry"), mParallel.mDryBox, QRect(40, 70, 70, 65));
    mParallel.mWetBox = dryWet("Comp Wet Control", mWetDriver);
    mParallel.mWet = Labelled(parallel, Common("Wet"), mParallel.mWetBox, QRect(120, 70, 71, 65));
    // The two ends of the dry/wet law, shown while the parallel path is off.
    const sFontStyle fixedFont = mServices.GetStyles().Fonts()->mLightGrey12;
    // Builds a box that looks like a live one but is purely for display: no driver is attached,
    // mouse control is suspended, and mouse events pass through to whatever lies beneath. Its text
    // is formatted once here, and nothing in this form updates it afterwards.
    auto fixed = [parallel, &fixedFont](UWORD word, float position, const QString& label, const char* objectName,
                                        QRect geometry, cValueWidget*& box) {
        box = new cValueWidget(parallel);
        box->Init(fixedFont, cValueWidgetBase::SLIDER_BOX);
        box->setFixedSize(68, 40);
        box->SetMouseControlSuspended(true);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        const cValueUnitStrings texts = gFormatGainOneDP.InterpretValue(word, 0.0);
        box->GetTextDisplay()->SetText(texts.mValue);
        if (box->GetUnitsTextDisplay())
            box->GetUnitsTextDisplay()->SetText(texts.mUnits);
        box->SetCurrentPos(position);
        auto* component = new cLabeledComponent(parallel);
        component->Init(label, fixedFont, box, 2, LABEL_ABOVE);
        component->setObjectName(QString::fromLatin1(objectName));
        component->setGeometry(geometry);
        return component;
    };
    // The table has 197 points, so its indexes run from 0 to 196. Dry shows point 0, minus
    // infinity, with the slider at 0.0, and wet shows point 196, 0 dB, with the slider at 1.0: the
    // signal is then fully compressed. The rectangles equal those of the live boxes, which these
    // replace while the path is off.
    mParallel.mDryFixed = fixed(cDryWetLookup.GetValue(0), 0.0f, Common("Dry"), "ParallelDryDisabledTextField",
                                QRect(40, 70, 70, 65), mParallel.mDryFixedBox);
    mParallel.mWetFixed = fixed(cDryWetLookup.GetValue(196), 1.0f, Common("Wet"), "ParallelWetDisabledTextField",
                                QRect(120, 70, 71, 65), mParallel.mWetFixedBox);
    connect(mParallel.mSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::ParallelPathMode);
    // The signal only reports changes, so the first state is applied by hand. Without this call
    // the live and the fixed boxes would both be showing in the same places.
    ParallelPathMode(UBYTE(mParallel.mSwitch->GetStateProperty()));

    QWidget* inOut = mInOut.mPanel;
    mInOut.mHistogram = DynamicsFormSupport::Placed<cHistogramWidget>(inOut, "HistogramMeter", QRect(83, 30, 305, 60));
    mInOut.mInOutSwitch = Switch(inOut, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30), QStringLiteral("Out"),
                                 QStringLiteral("In"));
    mInOut.mInOutSwitch->setObjectName(QStringLiteral("InOutLEDSwitch"));
    mInOutDriver = new cSwitchControlDriverWrapper(mInOut.mInOutSwitch, "Comp In Out Switch");
    cLabeledComponent* inOutComponent =
        Labelled(inOut, Common("Comp"), mInOut.mInOutSwitch, QRect(433, 30, 70, 60), 2, &mInOut.mInOutLabel);
    inOutComponent->setObjectName(QStringLiteral("InOutLEDSwitch"));
    connect(mInOut.mInOutSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompressorIn);
    // The filter button is a child of this coloured panel, so showing or hiding the panel does the
    // same to the button. SetToCompressorType shows it for types 3 and 4 only.
    mInOut.mSCFIndicator = new cSwitchableColouredPanel(inOut, QColor(255, 255, 0), QColor(180, 180, 180));
    mInOut.mSCFIndicator->setGeometry(12, 45, 59, 34);
    mInOut.mSCFIndicator->hide();
    mSCFIndicatorDriver = new cSwitchControlDriverWrapper(mInOut.mSCFIndicator, "Comp SCF In Panel");
    mInOut.mSCFButton = Switch(mInOut.mSCFIndicator, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30),
                               QCoreApplication::translate("cCompressorForm", "SCF", "Side Chain Filter"));
    mInOut.mSCFButton->move(2, 2);
    connect(mInOut.mSCFButton, &cSwitchWidget::Pressed, this, &cCompressorForm::SCFButtonPressed);
    mInOut.mLibraryButton = Switch(inOut, QStringLiteral("MOMENTARY_GREEN"), QSize(110, 30),
                                   QCoreApplication::translate("cUICommonTr", "Library", "Button label"));
    mInOut.mLibraryButton->setObjectName(QStringLiteral("Library Button"));
    mInOut.mLibraryButton->move(180, 104);
}

void cCompressorForm::CreateSideChainPanel()
{
    using namespace CompressorFormLayout;
    mSideChain.mPanel =
        DynamicsFormSupport::Placed<cStyledPanel>(this, "SideChainFilterPanel", QRect(10, 10, 280, 385));
    mSideChain.mPanel->SetStyle(QString::fromLatin1(cPanelStyle), false);
    QWidget* panel = mSideChain.mPanel;
    mSideChain.mSourceButton = Switch(panel, QStringLiteral("MOMENTARY_DEFAULT"), QSize(200, 30));
    mSideChain.mSourceButton->setObjectName(QStringLiteral("SideChainSourceSwitch"));
    Labelled(panel, Own("Side Chain Source"), mSideChain.mSourceButton, QRect(30, 5, 220, 55));
    mSideChain.mInOutSwitch = Switch(panel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30), QStringLiteral("Out"),
                                     QStringLiteral("In"));
    // The switch reads In and Out, but CreateStaticAssignments links it to a bypass parameter,
    // which has the opposite sense. Inverting the switch makes In stand for bypass off.
    mSideChain.mInOutSwitch->SetInverted(true);
    mSideChainInOutDriver = new cSwitchControlDriverWrapper(mSideChain.mInOutSwitch, "Comp Side Chain In Out Switch");
    Labelled(panel, Common("Filter"), mSideChain.mInOutSwitch, QRect(105, 70, 70, 60))
        ->setObjectName(QStringLiteral("SCInOutLEDSwitch"));
    mSideChain.mGraph =
        DynamicsFormSupport::Placed<cParametricWidget>(panel, "SCFDisplayWin", QRect(10, 130, 262, 180));
    mSideChain.mHPFBox =
        StandardBox(mHPFDriver, "Comp Side Chain HPF TFT Edit Box", cHPFLower, cHPFUpper, gFormatFreqHz, panel);
    mSideChain.mHPFBox->setObjectName(QStringLiteral("SCFHPTextField"));
    mSideChain.mHPFBox->SetCustomStyle(QStringLiteral("GREEN "));
    mSideChain.mHPFBox->move(30, 325);
    mSideChain.mLPFBox =
        StandardBox(mLPFDriver, "Comp Side Chain LPF TFT Edit Box", cLPFLower, cLPFUpper, gFormatFreqHz, panel);
    mSideChain.mLPFBox->setObjectName(QStringLiteral("SCFLPTextField"));
    mSideChain.mLPFBox->SetCustomStyle(QStringLiteral("RED "));
    mSideChain.mLPFBox->move(170, 325);

    mSideChainPopup = new cSideChainSelectPopup(mServices, this, true);
    // In Qt, setParent resets the window flags, so from here on the popup is a child inside the
    // form and not a window of its own. The explicit hide that follows keeps it from appearing
    // together with the form.
    mSideChainPopup->setParent(this);
    mSideChainPopup->hide();
    // The popup has no channel until ChangeChannel gives it one.
    mSideChainPopup->SetChannel(nullptr);
    mSideChainPopup->setObjectName(QStringLiteral("Compressor Sidechain Select Popup"));
    connect(mSideChainPopup, &cSideChainSelectPopup::SelectedSourceText, mSideChain.mSourceButton,
            QOverload<QString>::of(&cSwitchWidget::SetLabelText));
    // This has to come after the connection above, because it makes the popup send its source text
    // again, and that is how the button gets its first label.
    mSideChainPopup->NotifySourceText();
    connect(mSideChain.mSourceButton, &cSwitchWidget::Released, mSideChainPopup, &cSideChainSelectPopup::Display);
}

void cCompressorForm::CreateHighlights()
{
    mCPR = new cCPRHighlightWidget(this, COMPRESSOR_TARGET, QString(), QString(), QColor(0, 0, 0, 0));
    mCPR->setObjectName(QStringLiteral("CPRCompHighlightWidget"));
    mCPR->setGeometry(0, 0, width(), height());
    mCPR->SetRoundedCornerFlags(15);
    if (iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager())
        copyPaste->ConnectCPRHighlightWidget(mCPR);
    // The highlight is a child of its panel and takes the panel's size once, so it comes and goes
    // with the panel but does not follow a later resize. Without a listen manager it is still
    // created, just not connected.
    auto listen = [this](QWidget* panel, eMonitorSourcePoint point) {
        auto* highlight = new cListenHighlightWidget(panel, point, QStringLiteral("Listen"));
        highlight->setObjectName(QStringLiteral("Listen"));
        highlight->setGeometry(0, 0, panel->width(), panel->height());
        if (iUIListenManager* listen = mServices.GetListenManager())
            listen->ConnectListenHighlightWidget(highlight);
    };
    listen(mSideChain.mPanel, MONITOR_COMP_SC_FILTER);
    // All five panels get a highlight for the same listen point. SetToCompressorType shows at most
    // one of these panels, so at most one of the highlights can be seen.
    for (QWidget* panel :
         {static_cast<QWidget*>(mStandard.mPanel), static_cast<QWidget*>(m16T.mPanel),
          static_cast<QWidget*>(m16VU.mPanel), static_cast<QWidget*>(mOpto.mPanel), static_cast<QWidget*>(m76.mPanel)})
        listen(panel, MONITOR_COMP);
}

// Ties the side-chain graph to the two filter boxes in both directions. Selecting a band asks the
// matching box to connect to a controller, and a box that connects asks the graph to select its
// band. Band 0 is the high-pass box and band 1 the low-pass box, and both handlers rely on that
// numbering.
void cCompressorForm::CreateSideChainGraphPanel()
{
    using namespace CompressorFormLayout;
    cParametricWidget* graph = mSideChain.mGraph;
    graph->Init(cSideChainGraphName, cParametricWidget::ePEQModeSideChainFilters);
    graph->SetEQType(0, 4);
    graph->SetEQType(1, 3);
    graph->SetUseAltFreqValues(true);
    graph->SetFillSeparateCurves(true);
    connect(graph, &cParametricWidget::PEQBandSelected, this, &cCompressorForm::SideChainGraphBandSelected);
    connect(mSideChain.mHPFBox, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::SideChainGraphRepresentedTextFieldSelected);
    connect(mSideChain.mLPFBox, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestSideChainGraphBandSelection, graph,
            &cParametricWidget::ExternalSelectPEQBand);
}

void cCompressorForm::CreateCompGraphPanelAndMeters()
{
    using namespace CompressorFormLayout;
    // The name given here is also the target address of the graph rows in CreateStaticAssignments,
    // so both have to use the same constant or the graph receives no values.
    mStandard.mGraph->Init(cGraphName);
    connect(mStandard.mGraph, &cCompressorGraphWidget::DragPointSelected, this,
            &cCompressorForm::GraphDragPointSelected);
    // The four boxes share one slot, which tells them apart by sender(). A box added here also
    // needs a branch in that slot, otherwise its connection is ignored.
    for (cValueWidget* box : {mStandard.mThresholdBox, mStandard.mRatioBox, mStandard.mGainBox, mStandard.mDepthBox})
        connect(box, &cUserControl::ConnectionChanged, this, &cCompressorForm::GraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestGraphDragPointSelection, mStandard.mGraph,
            &cCompressorGraphWidget::ExternalSetCurrentDragpoint);

    mStandard.mSideChainMeter->Init(-23040, 512, cMeterWidget::eMeterStyle(0), nullptr, 4608);
    mSideChainMeterDriver = new cMeterWidgetDriverWrapper(mStandard.mSideChainMeter, "Comp Side Chain Output Meter");
    mStandard.mGainReductionMeter->Init(-6400, 0, cMeterWidget::METER_STYLE_GR, nullptr, 4608);
    mStandard.mGainReductionMeter->ShowScaleNumbers(true);
    mGainReductionMeterDriver =
        new cMeterWidgetDriverWrapper(mStandard.mGainReductionMeter, "Processing Comp GR Meter");
    // These steps are the largest a signed 16-bit value allows in each direction. They exceed the
    // meter's whole span of 6400, so a single step can cover any change.
    mGainReductionMeterDriver->SetAttackAndDecayStep(32767, -32767);
    mStandard.mOutputMeter->Init(-23040, 512);
    mStandard.mOutputMeter->ShowScaleNumbers(true);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mStandard.mOutputMeter, "Processing Comp Out Meter");
    // The span from -6400 to 0 is the same as that of the gain-reduction meter above, so both
    // should be changed together.
    mInOut.mHistogram->Init(-6400, 0, 500);
}

void cCompressorForm::CreatePermissionsBlocks()
{
    // The block has to exist before the rotary release, which is constructed with it, and before
    // UpdatePermissionsBlocks, which dereferences it.
    mPermissionBlock = new cPermissionBlockingWidget(this, this, eUserPermissionInputDynamics);
    // The rotary lets go of a control of this tab when the block starts to
    // cover it: on a channel change (below), a permission or a user change.
    mRotaryRelease = new cPageRotaryRelease(this, mPermissionBlock, mServices.GetControllers());
    UpdatePermissionsBlocks();
}

// Without a channel the permissions of eChannelStripNone apply. That is the case on the first
// call, from CreatePermissionsBlocks, and ChangeChannel repeats the call once a channel is known.
void cCompressorForm::UpdatePermissionsBlocks()
{
    const eChannelStripType type = mChannel ? mChannel->GetChannelStripType() : eChannelStripNone;
    ChannelTypes::Guard(*mPermissionBlock, ChannelTypes::PermissionsOf(type).mCompressor);
}

// The drivers are linked to the selector's name and not to a channel, so this runs once and
// ChangeChannel has no links to renew. Each address pairs the selector with a method number from
// CompSelector. The graphs are linked to the same parameters as the boxes, which keeps a box and
// its graph showing the same value.
void cCompressorForm::CreateStaticAssignments()
{
    using namespace CompressorFormLayout;
    const char* s = mSelectorName.c_str();
    mHPFDriver->Link(ParameterLink::AtMethod(s, CompSelector::cSideChainHPF), 0, true);
    mLPFDriver->Link(ParameterLink::AtMethod(s, CompSelector::cSideChainLPF), 0, true);
    mAttackDriver->Link(ParameterLink::AtMethod(s, CompSelector::cAttack), 0, true);
    mReleaseDriver->Link(ParameterLink::AtMethod(s, CompSelector::cRelease), 0, true);
    mSideChainInOutDriver->Link(ParameterLink::AtMethod(s, CompSelector::cSideChainBypass), 0, 1);
    // The indicator follows the same bypass parameter as the filter switch in the side-chain
    // panel. This lets types 3 and 4 show the filter's state while that panel is closed.
    mSCFIndicatorDriver->Link(ParameterLink::AtMethod(s, CompSelector::cSideChainBypass), 0, 1);
    mThresholdDriver->Link(ParameterLink::AtMethod(s, CompSelector::cThreshold), 0, true);
    mKneeDriver->Link(ParameterLink::AtMethod(s, CompSelector::cKnee), 0, 1);
    mRatioDriver->Link(ParameterLink::AtMethod(s, CompSelector::cRatio), 0, true);
    // Gain is the one control here that links its range as well as its value, in addition to the
    // limits it was built with.
    mGainDriver->LinkRange(ParameterLink::AtMethod(s, CompSelector::cGainRange), 0);
    mGainDriver->Link(ParameterLink::AtMethod(s, CompSelector::cGain), 0, true);
    mInOutDriver->Link(ParameterLink::AtMethod(s, CompSelector::cIn), 0, 1);
    mTypeWatcher->Link(ParameterLink::AtMethod(s, CompSelector::cType), 0, 1);
    mDepthDriver->Link(ParameterLink::AtMethod(s, CompSelector::cDepth), 0, true);
    mHoldDriver->Link(ParameterLink::AtMethod(s, CompSelector::cHold), 0, true);
    mParallelDriver->Link(ParameterLink::AtMethod(s, CompSelector::cParallel), 0, 1);
    mDryDriver->Link(ParameterLink::AtMethod(s, CompSelector::cDry), 0, true);
    mWetDriver->Link(ParameterLink::AtMethod(s, CompSelector::cWet), 0, true);

    namespace CG = CompressorProtocol::GraphDriver;
    using ParameterLink::At;
    const auto selector = [this](UWORD method) { return ParameterLink::AtMethod(mSelectorName, method); };
    // Each row pairs a parameter of the selector with an input of the compressor graph. The graph
    // always receives the parameters of both the standard types and the type 6 panel, whichever
    // type is active, and gets the type itself through eModel.
    std::vector<ParameterLink::sRow> links = {
        {selector(CompSelector::cIn), At(cGraphName, CG::eCompressorIn)},
        {selector(CompSelector::cType), At(cGraphName, CG::eModel)},
        {selector(CompSelector::cGain), At(cGraphName, CG::eMakeup)},
        {selector(CompSelector::cThreshold), At(cGraphName, CG::eThreshold)},
        {selector(CompSelector::cRatio), At(cGraphName, CG::eRatio)},
        {selector(CompSelector::cKnee), At(cGraphName, CG::eSoftKnee)},
        {selector(CompSelector::cDepth), At(cGraphName, CG::eDepth)},
        {selector(CompSelector::c76Ratio), At(cGraphName, CG::eA76Ratio)},
        {selector(CompSelector::c76AB), At(cGraphName, CG::eA76ABState)},
        {selector(CompSelector::c76Input), At(cGraphName, CG::eA76InGain)},
        {selector(CompSelector::c76Output), At(cGraphName, CG::eA76OutGain)},
    };
    const sSideChainSelector sideChain{CompSelector::cIn, CompSelector::cSideChainBypass, CompSelector::cSideChainHPF,
                                       CompSelector::cSideChainLPF};
    // The side-chain rows are added to the same list, so that one Make call below creates all the
    // links. They also need the name of the gain-reduction meter driver, which is why that driver
    // has to exist by now.
    for (ParameterLink::sRow& row :
         SideChainLinks(mSelectorName, sideChain, cSideChainGraphName, mGainReductionMeterDriver->GetObjectName()))
        links.push_back(std::move(row));
    ParameterLink::Make(links, ParameterLink::cLink);

    const char* repeater = MeteringRepeaterProtocol::cName;
    mSideChainMeterDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompSideChain), 0);
    mGainReductionMeterDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompGainReduction), 0);
    // Held explicitly, so a change between mono and stereo keeps both links.
    mOutputMeterDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cCompOutputLeft),
                             ParameterLink::AtMethod(repeater, DynamicsMeters::cCompOutputRight), 0, true);

    LinkModelPanels();
    SetModelPanelsInitialStates();
}

// The base call goes first because CompressorTypeChanged does nothing unless the form counts as
// shown. The second call then catches up with any type change that was ignored while the form was
// hidden.
void cCompressorForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    CompressorTypeChanged();
}

// Changes are ignored while the form is hidden and mType keeps its old value. If the type goes
// from 0 to 5 meanwhile, mType stays 0, and AboutToShowForm later finds 5 and switches the panels
// once. If it has gone back to 0 by then, nothing is rebuilt.
void cCompressorForm::CompressorTypeChanged()
{
    if (!IsFormShown())
        return;
    const int type = mTypeWatcher->GetCompressorTypeValue();
    if (type == mType)
        return;
    mType = type;
    SetToCompressorType();
}

void cCompressorForm::ShowSideChainPanel()
{
    if (!mSideChainShown)
    {
        mSideChain.mPanel->show();
        mSideChainShown = true;
    }
}

// Works in three steps: hide every panel and mark that belongs to some type, make controls let go
// of their controllers, then show what mType needs. Because it starts from everything hidden, each
// case only has to name what it shows. The side-chain panel is the exception: it is not hidden up
// front, so each case decides about it and keeps mSideChainShown in step.
void cCompressorForm::SetToCompressorType()
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m16T.mPanel), static_cast<QWidget*>(m16VU.mPanel), static_cast<QWidget*>(mOpto.mPanel),
          static_cast<QWidget*>(m76.mPanel), static_cast<QWidget*>(mSkinnedBackground),
          static_cast<QWidget*>(mStandard.mPanel), static_cast<QWidget*>(mStandard.mManualPeak),
          static_cast<QWidget*>(mStandard.mManualRMS), static_cast<QWidget*>(mStandard.mDuckerLogo)})
        widget->hide();
    // A controller must not go on moving a control that can no longer be seen. The model panels'
    // controls are released even when the new type shows them again, so the user has to pick one
    // afresh after a type change. The depth and hold boxes are here because only type 5 shows
    // them.
    for (cUserControl* control :
         {static_cast<cUserControl*>(m16T.mThreshold), static_cast<cUserControl*>(m16T.mRatio),
          static_cast<cUserControl*>(m16T.mGain), static_cast<cUserControl*>(m16VU.mThreshold),
          static_cast<cUserControl*>(m16VU.mRatio), static_cast<cUserControl*>(m16VU.mGain),
          static_cast<cUserControl*>(mOpto.mThreshold), static_cast<cUserControl*>(mOpto.mRatio),
          static_cast<cUserControl*>(mOpto.mGain), static_cast<cUserControl*>(m76.mInput),
          static_cast<cUserControl*>(m76.mOutput), static_cast<cUserControl*>(m76.mAttack),
          static_cast<cUserControl*>(m76.mRelease), static_cast<cUserControl*>(mStandard.mDepthBox),
          static_cast<cUserControl*>(mStandard.mHoldBox)})
        control->PublicRequestDisconnection();
    // Only type 5 uses another label, so resetting it here spares the other cases from doing so.
    mInOut.mInOutLabel->SetText(QStringLiteral("Comp"));
    switch (mType)
    {
    case 0:
    case 1:
        (mType == 0 ? mStandard.mManualPeak : mStandard.mManualRMS)->show();
        mStandard.mPanel->show();
        mStandard.mHold->hide();
        mStandard.mDepth->hide();
        mStandard.mKnee->show();
        mStandard.mRatio->show();
        mStandard.mGain->show();
        mInOut.mSCFIndicator->hide();
        ShowSideChainPanel();
        mStandard.mDuckerLogo->hide();
        // Puts the controls back in their compressor places, which matters when the previous type
        // was the ducker.
        ApplyStandardLayout(false);
        mStandard.mAttackReleasePanel->show();
        break;
    case 2:
        mOpto.mPanel->show();
        mInOut.mSCFIndicator->hide();
        ShowSideChainPanel();
        break;
    case 3:
    case 4:
        mSkinnedBackground->show();
        (mType == 3 ? m16T.mPanel : m16VU.mPanel)->show();
        // These boxes sit on the standard panel, which types 3 and 4 keep hidden, so they release
        // their controllers here.
        for (cUserControl* box :
             {static_cast<cUserControl*>(mStandard.mAttackBox), static_cast<cUserControl*>(mStandard.mReleaseBox),
              static_cast<cUserControl*>(mStandard.mRatioBox), static_cast<cUserControl*>(mStandard.mThresholdBox),
              static_cast<cUserControl*>(mStandard.mGainBox)})
            box->PublicRequestDisconnection();
        mInOut.mSCFIndicator->show();
        // For these types the side-chain panel follows the filter button, and calling the handler
        // brings the two into line. Coming from type 0 with the panel open and the button off,
        // this closes the panel and releases both filter boxes.
        SCFButtonPressed();
        break;
    case 5:
        mStandard.mDuckerLogo->show();
        mStandard.mHold->show();
        mStandard.mDepth->show();
        mStandard.mKnee->hide();
        mStandard.mRatio->hide();
        mStandard.mGain->hide();
        mStandard.mPanel->show();
        // Ratio and gain have no place in the ducker, so they are released as well as hidden.
        // Threshold, attack and release stay in use and may keep their controller.
        mStandard.mRatioBox->PublicRequestDisconnection();
        mStandard.mGainBox->PublicRequestDisconnection();
        mInOut.mSCFIndicator->hide();
        ShowSideChainPanel();
        ApplyStandardLayout(true);
        mInOut.mInOutLabel->SetText(QStringLiteral("Ducker"));
        mStandard.mAttackReleasePanel->hide();
        break;
    case 6:
        mSkinnedBackground->show();
        m76.mPanel->show();
        mInOut.mSCFIndicator->hide();
        // Type 6 offers neither the side-chain panel nor the button that opens it. Clearing the
        // flag is what lets ShowSideChainPanel open the panel again for a later type.
        mSideChain.mPanel->hide();
        mSideChainShown = false;
        mSideChain.mHPFBox->PublicRequestDisconnection();
        mSideChain.mLPFBox->PublicRequestDisconnection();
        break;
    default:
        // An unknown type leaves the type panels hidden, since they were hidden above, and leaves
        // the side-chain panel as it was.
        KV_ERR("Unhandled compressor type: %d", mType);
        break;
    }
}

// The scaling pass in CreateUI is long over when this runs, so each value is scaled here from
// design units, and repeated calls do not add up. The labelled controls are only moved and keep
// their size, while the meters and the graph are resized too: the graph is 260 units square for
// the compressor and 220 for the ducker.
void cCompressorForm::ApplyStandardLayout(bool ducker)
{
    using namespace CompressorFormLayout;
    const sLayout& layout = ducker ? cDuckerLayout : cCompressorLayout;
    const auto place = [](QWidget* widget, QPoint at) { widget->move(Scaled(at.x(), at.y())); };
    place(mStandard.mThreshold, layout.mThreshold);
    place(mStandard.mDepth, layout.mDepth);
    place(mStandard.mAttack, layout.mAttack);
    place(mStandard.mHold, layout.mHold);
    place(mStandard.mRelease, layout.mRelease);
    mStandard.mSideChainMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(layout.mSideChain));
    mStandard.mGraph->setGeometry(cZEMScreenScaling::GetScaledGeometry(layout.mGraph));
    mStandard.mGainReductionMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(layout.mGainReduction));
    mStandard.mOutputMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(layout.mOutput));
}

void cCompressorForm::SCFButtonPressed()
{
    const bool on = mInOut.mSCFButton->GetIsOn();
    // Acts only when the button and the panel disagree, so calling it again changes nothing.
    // Closing the panel also releases the two filter boxes, since they can no longer be seen.
    if (!on && mSideChainShown)
    {
        mSideChain.mPanel->hide();
        mSideChainShown = false;
        mSideChain.mHPFBox->PublicRequestDisconnection();
        mSideChain.mLPFBox->PublicRequestDisconnection();
    }
    else if (on && !mSideChainShown)
    {
        mSideChain.mPanel->show();
        // Types 3 and 4 show the skinned background in the same area of the form, so the panel is
        // raised to lie above its siblings.
        mSideChain.mPanel->raise();
        mSideChainShown = true;
    }
}

// The live and the fixed boxes occupy the same rectangles, so exactly one pair may be visible.
// When the path goes off, the live boxes also release their controllers; when it comes on, nothing
// is connected until the user picks a box.
void cCompressorForm::ParallelPathMode(UBYTE Mode)
{
    const bool on = Mode != 0;
    mParallel.mDryFixed->setVisible(!on);
    mParallel.mWetFixed->setVisible(!on);
    mParallel.mDry->setVisible(on);
    mParallel.mWet->setVisible(on);
    if (!on)
    {
        mParallel.mDryBox->PublicRequestDisconnection();
        mParallel.mWetBox->PublicRequestDisconnection();
    }
}

void cCompressorForm::GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint)
{
    // The position in this array is the drag point's number, so point 2 connects the ratio box.
    // GraphRepresentedTextFieldSelected holds the same mapping in reverse and has to be changed
    // along with it. A number outside 0 to 3 is ignored.
    cValueWidget* const boxes[4] = {mStandard.mDepthBox, mStandard.mThresholdBox, mStandard.mRatioBox,
                                    mStandard.mGainBox};
    const int point = int(DragPoint);
    if (point >= 0 && point < 4)
        boxes[point]->PublicRequestConnection();
}

void cCompressorForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // Only a box that gains a controller selects its drag point. One that loses it leaves the
    // graph's selection alone, so moving from one box to another does not clear the new choice.
    if (!ConnectedToExternalControl)
        return;
    // sender() is only valid while a signal is being delivered, so this slot cannot usefully be
    // called directly: the box would be null, point would stay -1 and nothing would be emitted.
    const QObject* box = sender();
    int point = -1;
    if (box == mStandard.mThresholdBox)
        point = 1;
    else if (box == mStandard.mRatioBox)
        point = 2;
    else if (box == mStandard.mGainBox)
        point = 3;
    else if (box == mStandard.mDepthBox)
        point = 0;
    if (point >= 0)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint(point));
}

void cCompressorForm::SideChainGraphBandSelected(SBYTE Band)
{
    // Any other band number is ignored, as only these two filters exist here.
    if (Band == 0)
        mSideChain.mHPFBox->PublicRequestConnection();
    else if (Band == 1)
        mSideChain.mLPFBox->PublicRequestConnection();
}

void cCompressorForm::SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    if (!ConnectedToExternalControl)
        return;
    if (sender() == mSideChain.mHPFBox)
        emit RequestSideChainGraphBandSelection(0);
    else if (sender() == mSideChain.mLPFBox)
        emit RequestSideChainGraphBandSelection(1);
}

void cCompressorForm::ChangeChannel(cChannel* Channel)
{
    // A null channel, or one without a compressor, is ignored, and the form goes on showing the
    // channel it had.
    if (!Channel || !Channel->HasComp())
        return;
    // The manager is given both the old and the new channel, so this has to run before mChannel is
    // overwritten. On the first call the old channel is null.
    if (cHistogramManager* histograms = DynamicsFormSupport::HistogramManager())
        histograms->ConnectCompWidget(mInOut.mHistogram, mChannel, Channel);
    mChannel = Channel;
    mHelpSubKey =
        mChannel->GetChannelType() == cChannel::eChannelType(0) ? QStringLiteral("CompressorInput") : QString();
    mSideChainPopup->SetChannel(mChannel);
    // Only the display changes between mono and stereo. Both meter links were made in
    // CreateStaticAssignments and stay in place.
    mOutputMeterDriver->SetStereo(mChannel->IsStereo());
    // The permission block is brought up to date first, because the rotary release in the next
    // call depends on whether that block now covers the tab.
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

void cCompressorForm::UpdateTFTConnectedControls()
{
    if (mRotaryRelease)
        mRotaryRelease->Update();
}

void cCompressorForm::ReleaseRotary()
{
    UpdateTFTConnectedControls();
}

// Forgets a channel of type 0 when the input configuration changes, so that the old pointer is not
// used again. Nothing is redrawn here; the next ChangeChannel passes null to the histogram manager
// as the old channel. MixerConfigurationChanged does the same for type 1, and each leaves the
// other's channels alone.
void cCompressorForm::InputConfigurationChanged()
{
    if (mChannel && mChannel->GetChannelType() == cChannel::eChannelType(0))
        mChannel = nullptr;
}

void cCompressorForm::MixerConfigurationChanged()
{
    if (mChannel && mChannel->GetChannelType() == cChannel::eChannelType(1))
        mChannel = nullptr;
}
