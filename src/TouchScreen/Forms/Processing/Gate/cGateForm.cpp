/*
 * Builds the gate tab of an input channel and keeps it in step with the selected channel and the
 * gate type. Parameter values travel over links made once to the channel selector lite, so a
 * channel change relinks no control; it only moves the histogram, the side-chain popup, the
 * permission block and the rotary release to the new channel. The gate type arrives through a
 * watcher and rearranges one set of widgets as either gate or ducker. Selecting a point in a graph
 * asks for the rotary on the matching value box, and a box that gains the rotary selects its point
 * in the graph.
 */
#include "TouchScreen/Forms/Processing/Gate/cGateForm.h"

#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"
#include "TouchScreen/Forms/Processing/Gate/DynamicsFormSupport.h"
#include "Surface/Protocol/DynamicsSelectorParameters.h"
#include "TouchScreen/Forms/Processing/cSideChainSelectPopup.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <vector>

namespace GateFormLayout
{
using namespace DynamicsFormSupport;

// Shared by the three panels of the tab.
constexpr const char* cPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr int cDuckerLogoImage = 16;
// Word ranges of the boxes.
constexpr UWORD cHPFLower = 10699, cHPFUpper = 47406;
constexpr UWORD cLPFLower = 22611, cLPFUpper = 56622;
constexpr UWORD cAttackLower = 10123, cAttackUpper = 32633;
constexpr UWORD cReleaseLower = 23832, cReleaseUpper = 35747;
constexpr UWORD cThresholdLower = 14336, cThresholdUpper = 35840;
constexpr UWORD cDepthLower = 32768, cDepthUpper = 48128;
constexpr UWORD cHoldLower = 23832, cHoldUpper = 39912;

// Looks the text up in the shared "QObject" context with a disambiguation, where Own below uses
// the form's own context. Qt returns the source text itself when no translation is found, so a
// caption is not left blank.
QString Common(const char* text)
{
    return QCoreApplication::translate("QObject", text, "Processing control");
}
QString Own(const char* text)
{
    return QCoreApplication::translate("cGateForm", text);
}

// The gate panel's places per type: gate (0) and ducker (1).
struct sTypeLayout
{
    // The initialisers in the table below are positional: five points in this order, then the
    // three rectangles, then the caption. Reordering these members without the table would
    // silently swap controls, since neighbouring members share a type.
    QPoint mThreshold, mDepth, mAttack, mHold, mRelease;
    QRect mGainReduction, mSideChain, mGraph;
    const char* mInOut;
};
// Indexed directly by mGateType, in design units. The first row repeats the places CreateUI gives
// the widgets, so the two must be changed together. In both rows the meters are as tall as the
// graph and stand 7 units from it: for the ducker the side-chain meter ends at 30 + 16 = 46 and
// the graph starts at 53, then ends at 273 with the gain reduction at 280.
const sTypeLayout cTypeLayouts[2] = {
    {{380, 207},
     {380, 300},
     {33, 20},
     {143, 20},
     {253, 20},
     {320, 110, 16, 260},
     {30, 110, 16, 260},
     {53, 110, 260, 260},
     "Gate"},
    {{60, 315},
     {180, 315},
     {350, 70},
     {350, 160},
     {350, 250},
     {280, 85, 16, 220},
     {30, 85, 16, 220},
     {53, 85, 220, 220},
     "Ducker"},
};
} // namespace GateFormLayout

// The order of the steps matters. The selector name must be known before CreateStaticAssignments
// links to it, and CreateUI must have made the widgets and drivers that the later steps use. The
// permission block has to exist before the first ChangeChannel, which updates it.
cGateForm::cGateForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    mHelpKey = QStringLiteral("Gate");
    setObjectName(QStringLiteral("GateForm"));
    const double s = cScreenScaling::GetScalingFactor();
    // The form scales its own size here; its children are scaled at the end of CreateUI.
    setFixedSize(int(790 * s), int(560 * s));
    mSelectorName = DynamicsFormSupport::SelectorLiteName();
    CreateUI();
    CreateSideChainGraphPanel();
    CreateGateGraphPanel();
    CreatePermissionsBlocks();
    CreateStaticAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        // The signal reports later changes only, so the channel already selected is fetched and
        // applied by hand. ChangeChannel ignores a null one.
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cGateForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    connect(mTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cGateForm::GateTypeChanged);
    // GateTypeChanged does nothing while the form is hidden, so the first layout is applied
    // directly, whatever the type is.
    mGateType = mTypeWatcher->GetGateTypeValue();
    SetToGateType();
}

cGateForm::~cGateForm() = default;

// Makes a value box on the gate panel together with its driver. The driver comes back through
// wrapper, which is a reference to the form's member, so that CreateStaticAssignments can link it
// later. Connecting the box to the driver's value interpreter joins the two; lower and upper bound
// the control's word value.
cValueWidget* cGateForm::GatePanelBox(cUserControlDriverWrapper*& wrapper, const char* name, UWORD lower, UWORD upper,
                                      const cKVCCFormat& format)
{
    cValueWidget* box = DynamicsFormSupport::ValueBox(mGatePanel);
    wrapper = new cUserControlDriverWrapper(&format, box, name, lower, upper, false, mServices.GetControllers(),
                                            cUserControl::ABSOLUTE);
    box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    return box;
}

// Works in design units throughout and makes each driver next to its widget, without linking it.
// Qt stacks later siblings on top, so the order in which children of one panel are made also
// decides what covers what.
void cGateForm::CreateUI()
{
    using namespace GateFormLayout;
    mTypeWatcher = new cGateTypeWatcher("Processing Gate Type Watcher", this);

    mSideChainPanel = DynamicsFormSupport::Placed<cStyledPanel>(this, "SideChainFilterPanel", QRect(10, 10, 280, 385));
    mGatePanel = DynamicsFormSupport::Placed<cStyledPanel>(this, "GatePanel", QRect(296, 10, 484, 385));
    mBottomPanel = DynamicsFormSupport::Placed<cStyledPanel>(this, "BottomPanel", QRect(10, 401, 770, 149));
    for (cStyledPanel* panel : {mSideChainPanel, mGatePanel, mBottomPanel})
        panel->SetStyle(QString::fromLatin1(cPanelStyle), false);

    // Side-chain filter panel.
    mSourceButton = Switch(mSideChainPanel, QStringLiteral("MOMENTARY_DEFAULT"), QSize(200, 30));
    mSourceButton->setObjectName(QStringLiteral("SideChainSourceSwitch"));
    Labelled(mSideChainPanel, Own("Side Chain Source"), mSourceButton, QRect(30, 5, 220, 55));
    mSideChainGraph =
        DynamicsFormSupport::Placed<cParametricWidget>(mSideChainPanel, "SCFDisplayWin", QRect(10, 130, 262, 180));
    mSideChainInOutSwitch = Switch(mSideChainPanel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30),
                                   QStringLiteral("Out"), QStringLiteral("In"));
    // The switch is linked to the side chain's bypass parameter, which has the opposite sense to
    // its Out and In texts. Without the inversion a bypassed filter would read "In".
    mSideChainInOutSwitch->SetInverted(true);
    Labelled(mSideChainPanel, Common("Filter"), mSideChainInOutSwitch, QRect(105, 70, 70, 60));
    mSideChainInOutDriver = new cSwitchControlDriverWrapper(mSideChainInOutSwitch, "Gate Side Chain In Out Switch");
    // The filter boxes differ from those of GatePanelBox in their parent panel, colour style and
    // frequency format, and are moved into place directly because they have no caption.
    auto makeFilterBox = [this](const char* objectName, const char* style, const char* name, UWORD lower, UWORD upper,
                                cUserControlDriverWrapper*& wrapper, int x) {
        cValueWidget* box = ValueBox(mSideChainPanel);
        box->setObjectName(QString::fromLatin1(objectName));
        box->SetCustomStyle(QString::fromLatin1(style));
        box->move(x, 325);
        wrapper = new cUserControlDriverWrapper(&gFormatFreqHz, box, name, lower, upper, false,
                                                mServices.GetControllers(), cUserControl::ABSOLUTE);
        box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
        return box;
    };
    mHPFBox = makeFilterBox("SCFHPTextField", "GREEN ", "Gate Side Chain HPF TFT Edit Box", cHPFLower, cHPFUpper,
                            mHPFDriver, 30);
    mLPFBox = makeFilterBox("SCFLPTextField", "RED ", "Gate Side Chain LPF TFT Edit Box", cLPFLower, cLPFUpper,
                            mLPFDriver, 170);

    mSideChainPopup = new cSideChainSelectPopup(mServices, this, false);
    // QWidget::setParent without flags resets the window flags, which makes the popup a child
    // widget inside the form and not a window of its own.
    mSideChainPopup->setParent(this);
    mSideChainPopup->hide();
    mSideChainPopup->SetChannel(nullptr);
    // Connected before NotifySourceText below, so that the button receives the first source text.
    // The overload is named because SetLabelText also has a form with two texts.
    connect(mSideChainPopup, &cSideChainSelectPopup::SelectedSourceText, mSourceButton,
            QOverload<QString>::of(&cSwitchWidget::SetLabelText));
    mSideChainPopup->NotifySourceText();
    connect(mSourceButton, &cSwitchWidget::Released, mSideChainPopup, &cSideChainSelectPopup::Display);

    // Gate panel.
    mDuckerLogo = new cImageWidget(mGatePanel);
    // Without an image manager the logo widget still exists, only without a picture, so
    // SetToGateType can show and hide it without a test.
    if (cImageManager* images = cImageManager::Instance())
        mDuckerLogo->SetImage(images->mImages[cDuckerLogoImage], cImageWidget::SCALE_MODE_STRETCH);
    mDuckerLogo->setGeometry(30, 20, 200, 40);
    mDuckerLogo->hide();
    mThresholdBox = GatePanelBox(mThresholdDriver, "Gate Threshold Gain Edit Box", cThresholdLower, cThresholdUpper,
                                 gFormatGainOneDP);
    mThreshold = Labelled(mGatePanel, Common("Threshold"), mThresholdBox, QRect(380, 207, 82, 62));
    mDepthBox = GatePanelBox(mDepthDriver, "Gate Gain Edit Box", cDepthLower, cDepthUpper, gFormatGainOneDP);
    mDepth = Labelled(mGatePanel, Own("Depth"), mDepthBox, QRect(380, 300, 82, 62));
    // Both meters and the graph get the gate's geometry here; SetToGateType sets it again for the
    // actual type.
    mGainReductionMeter =
        DynamicsFormSupport::Placed<cMeterWidget>(mGatePanel, "GainReductionMeter", QRect(320, 110, 16, 260));
    mSideChainMeter =
        DynamicsFormSupport::Placed<cMeterWidget>(mGatePanel, "SideChainOutputMeter", QRect(30, 110, 16, 260));
    mAttackBox = GatePanelBox(mAttackDriver, "Gate Attack Edit Box", cAttackLower, cAttackUpper, gFormatTimeSec);
    mAttack = Labelled(mGatePanel, Common("Attack"), mAttackBox, QRect(33, 20, 82, 62));
    mHoldBox = GatePanelBox(mHoldDriver, "Gate Hold Edit Box", cHoldLower, cHoldUpper, gFormatTimeSec);
    mHold = Labelled(mGatePanel, Own("Hold"), mHoldBox, QRect(143, 20, 82, 62));
    mReleaseBox = GatePanelBox(mReleaseDriver, "Gate Release Edit Box", cReleaseLower, cReleaseUpper, gFormatTimeSec);
    mRelease = Labelled(mGatePanel, Common("Release"), mReleaseBox, QRect(253, 20, 82, 62));
    mGateGraph = DynamicsFormSupport::Placed<cGateGraphWidget>(mGatePanel, "GateGraph", QRect(53, 110, 260, 260));

    // Meters: the side chain with the default ballistics, the gain reduction
    // shown as it comes.
    mSideChainMeter->Init(-23040, 512, cMeterWidget::eMeterStyle(0), nullptr, 4608);
    mSideChainMeterDriver = new cMeterWidgetDriverWrapper(mSideChainMeter, "Gate Side Chain Output Meter");
    mGainReductionMeter->Init(-6400, 0, cMeterWidget::METER_STYLE_GR, nullptr, 4608);
    mGainReductionMeter->ShowScaleNumbers(true);
    mGainReductionMeterDriver = new cMeterWidgetDriverWrapper(mGainReductionMeter, "Processing Gate GR Meter");
    // Each step is larger than the meter's whole span of 6400, so a new reading is not slowed down
    // by attack or decay.
    mGainReductionMeterDriver->SetAttackAndDecayStep(32767, -32767);

    // Bottom panel.
    mHistogram = new cHistogramWidget(mBottomPanel);
    mHistogram->setObjectName(QStringLiteral("HistogramMeter"));
    const QRect histogram(320, 30, 305, 60);
    mHistogram->setGeometry(histogram);
    // Same range as the gain-reduction meter above, so both show the same span of values.
    mHistogram->Init(-6400, 0, 500);
    mInOutSwitch = Switch(mBottomPanel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30), QStringLiteral("Out"),
                          QStringLiteral("In"));
    // The caption is kept in mInOutLabel because SetToGateType changes it between "Gate" and
    // "Ducker".
    Labelled(mBottomPanel, Common("Gate"), mInOutSwitch, QRect(670, 30, 70, 60), 2, &mInOutLabel);
    mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, "Gate In Out Switch");
    mLibraryButton = Switch(mBottomPanel, QStringLiteral("MOMENTARY_GREEN"), QSize(110, 30),
                            QCoreApplication::translate("QObject", "Library", "Button label"));
    const int bottom = histogram.y() + histogram.height();
    // Centres the button, 110 wide, under the histogram and sets it in the space below. With the
    // numbers above, x is 320 + 152 - 55 = 417, bottom is 90 and y is 90 + (118 - 89) / 2 = 104,
    // both divisions being whole-number ones.
    mLibraryButton->move(histogram.x() + histogram.width() / 2 - 55, bottom + (118 - (bottom - 1)) / 2);

    // Highlights over the two upper panels.
    auto cpr = [this](cStyledPanel* panel, eCopyPasteResetTarget target, const char* name) {
        // Made after the panel's controls and as large as the panel, so it lies above all of them;
        // its colour is fully transparent. The size is the panel's design size and is right only
        // because scaling comes later.
        auto* highlight = new cCPRHighlightWidget(panel, target, QString(), QString(), QColor(0, 0, 0, 0));
        highlight->setGeometry(0, 0, panel->width(), panel->height());
        highlight->setObjectName(QString::fromLatin1(name));
        if (iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager())
            copyPaste->ConnectCPRHighlightWidget(highlight);
        return highlight;
    };
    mSideChainCPR = cpr(mSideChainPanel, GATE_SC_TARGET, "CPRSideChainHighlightWidget");
    mGateCPR = cpr(mGatePanel, GATE_TARGET, "CPRGateHighlightWidget");
    auto listen = [this](cStyledPanel* panel, eMonitorSourcePoint point) {
        auto* highlight = new cListenHighlightWidget(panel, point, QStringLiteral("Listen"));
        highlight->setGeometry(0, 0, panel->width(), panel->height());
        if (iUIListenManager* listen = mServices.GetListenManager())
            listen->ConnectListenHighlightWidget(highlight);
        return highlight;
    };
    mSideChainListen = listen(mSideChainPanel, MONITOR_GATE_SC_FILTER);
    mGateListen = listen(mGatePanel, MONITOR_GATE);

    // Has to follow all placing in design units above. A widget placed after this call must scale
    // its own position, as SetToGateType does.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    // Made after the scaling pass, so the library form is not among the children scaled there.
    mLibraryForm = new cLibraryForm(this, mServices, eLibraryType(1));
    connect(mLibraryButton, &cSwitchWidget::Released, mLibraryForm, &cLibraryForm::Open);
}

// Joins the graph and the two filter boxes in both directions. Band 0 stands for the high-pass box
// and band 1 for the low-pass box, and both band slots at the end of the file rely on that
// numbering. The name given to Init must equal the one used in CreateStaticAssignments, since the
// links find the graph by name.
void cGateForm::CreateSideChainGraphPanel()
{
    mSideChainGraph->Init("Processing Gate SCF Graph", cParametricWidget::ePEQModeSideChainFilters);
    mSideChainGraph->SetEQType(0, 4);
    mSideChainGraph->SetEQType(1, 3);
    mSideChainGraph->SetUseAltFreqValues(true);
    mSideChainGraph->SetFillSeparateCurves(true);
    connect(mSideChainGraph, &cParametricWidget::PEQBandSelected, this, &cGateForm::SideChainGraphBandSelected);
    connect(mHPFBox, &cUserControl::ConnectionChanged, this, &cGateForm::SideChainGraphRepresentedTextFieldSelected);
    connect(mLPFBox, &cUserControl::ConnectionChanged, this, &cGateForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestSideChainGraphBandSelection, mSideChainGraph,
            &cParametricWidget::ExternalSelectPEQBand);
}

// The same two-way arrangement for the gate graph, with the threshold and depth boxes. Here too
// the name must match the one linked in CreateStaticAssignments.
void cGateForm::CreateGateGraphPanel()
{
    mGateGraph->Graph()->Init("Processing Gate Graph Widget");
    connect(mGateGraph, &cGateGraphWidget::DragPointSelected, this, &cGateForm::GraphDragPointSelected);
    connect(mThresholdBox, &cUserControl::ConnectionChanged, this, &cGateForm::GraphRepresentedTextFieldSelected);
    connect(mDepthBox, &cUserControl::ConnectionChanged, this, &cGateForm::GraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestGraphDragPointSelection, mGateGraph,
            &cGateGraphWidget::ExternalSetCurrentDragpoint);
}

void cGateForm::CreatePermissionsBlocks()
{
    mPermissionBlock = new cPermissionBlockingWidget(this, this, eUserPermissionInputDynamics);
    // The rotary lets go of a control of this tab when the block starts to
    // cover it: on a channel change (below), a permission or a user change.
    mRotaryRelease = new cPageRotaryRelease(this, mPermissionBlock, mServices.GetControllers());
    UpdatePermissionsBlocks();
}

// The block is enabled only for an input channel strip; with no channel or another kind of strip
// it is disabled. It reads mChannel, so ChangeChannel must store the new channel before calling
// this.
void cGateForm::UpdatePermissionsBlocks()
{
    mPermissionBlock->SetPermission(eUserPermissionInputDynamics);
    mPermissionBlock->SetEnabled(mChannel && mChannel->GetChannelStripType() == eChannelStripInput);
}

// Runs once. The links name the selector and a parameter number, not a channel, which is why
// ChangeChannel has no links to remake.
void cGateForm::CreateStaticAssignments()
{
    // Points into mSelectorName, so that string must not be changed while this method runs.
    const char* selector = mSelectorName.c_str();
    mHPFDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cSideChainHPF), 0, true);
    mLPFDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cSideChainLPF), 0, true);
    mAttackDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cAttack), 0, true);
    mReleaseDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cRelease), 0, true);
    mThresholdDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cThreshold), 0, true);
    mDepthDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cDepth), 0, true);
    mHoldDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cHold), 0, true);
    // A bypass parameter, matched by the inversion set on the switch in CreateUI.
    mSideChainInOutDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cSideChainBypass), 0, 1);
    mInOutDriver->Link(ParameterLink::AtMethod(selector, GateSelector::cIn), 0, 1);
    mTypeWatcher->Link(ParameterLink::AtMethod(selector, GateSelector::cType), 0, 1);

    namespace GG = GateProtocol::GraphDriver;
    using ParameterLink::At;
    const char* gateGraph = "Processing Gate Graph Widget";
    const auto fromSelector = [selector](UWORD method) { return ParameterLink::AtMethod(selector, method); };
    // Rows without a third value link both ways, so dragging a point in the graph also moves the
    // depth or threshold in the selector. The type and in parameters also feed the watcher and the
    // in switch linked above.
    std::vector<ParameterLink::sRow> links = {
        {fromSelector(GateSelector::cType), At(gateGraph, GG::eType)},
        {fromSelector(GateSelector::cIn), At(gateGraph, GG::eGateIn)},
        {fromSelector(GateSelector::cDepth), At(gateGraph, GG::eDepth)},
        {fromSelector(GateSelector::cThreshold), At(gateGraph, GG::eThreshold)},
    };
    // In declaration order: in, bypass, high pass, low pass. All four are plain UWORDs, so a
    // swapped pair would compile and link the wrong parameters.
    const DynamicsFormSupport::sSideChainSelector sideChain{GateSelector::cIn, GateSelector::cSideChainBypass,
                                                            GateSelector::cSideChainHPF, GateSelector::cSideChainLPF};
    // The returned vector lives until the loop ends, so its rows can be moved out. They add the
    // filter graph's three links and the one that makes the gain-reduction meter follow the in
    // switch.
    for (ParameterLink::sRow& row : DynamicsFormSupport::SideChainLinks(
             selector, sideChain, "Processing Gate SCF Graph", mGainReductionMeterDriver->GetObjectName()))
        links.push_back(std::move(row));
    ParameterLink::Make(links, ParameterLink::cLink);

    // The meter readings come from the metering repeater and not from the selector, so
    // mSelectorName plays no part in these two links.
    const char* repeater = MeteringRepeaterProtocol::cName;
    mSideChainMeterDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cGateSideChain), 0);
    mGainReductionMeterDriver->Link(ParameterLink::AtMethod(repeater, DynamicsMeters::cGateGainReduction), 0);
}

// Catches up with a type change that arrived while the form was hidden. The base class goes first,
// because GateTypeChanged returns at once unless the form counts as shown.
void cGateForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    GateTypeChanged();
}

// Lays the tab out again only when it is shown and the type really differs. If the type goes from
// 0 to 1 while hidden, mGateType stays 0 and the next showing applies the change; if it goes back
// to 0 before that, nothing is moved.
void cGateForm::GateTypeChanged()
{
    if (!IsFormShown())
        return;
    const int type = mTypeWatcher->GetGateTypeValue();
    if (type == mGateType)
        return;
    mGateType = type;
    SetToGateType();
}

void cGateForm::SetToGateType()
{
    using namespace GateFormLayout;
    // Also guards the table index below. For an unknown type the previous layout stays, and since
    // mGateType keeps the unknown value, the error is not repeated until the type changes again.
    if (mGateType != 0 && mGateType != 1)
    {
        KV_ERR("Unhandled eGateType %d", mGateType);
        return;
    }
    const sTypeLayout& layout = cTypeLayouts[mGateType];
    mDuckerLogo->setVisible(mGateType == 1);
    // The labelled boxes only change position, so move is enough; the meters and the graph also
    // change size and get a whole rectangle. CreateUI's scaling pass is over by now, so each place
    // is scaled here: at a factor of 1.5 the ducker's threshold at (60, 315) goes to (90, 472).
    const auto place = [](QWidget* widget, QPoint at) { widget->move(Scaled(at.x(), at.y())); };
    place(mThreshold, layout.mThreshold);
    place(mDepth, layout.mDepth);
    place(mAttack, layout.mAttack);
    place(mHold, layout.mHold);
    place(mRelease, layout.mRelease);
    mGainReductionMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(layout.mGainReduction));
    mSideChainMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(layout.mSideChain));
    mGateGraph->setGeometry(cZEMScreenScaling::GetScaledGeometry(layout.mGraph));
    mInOutLabel->SetText(QString::fromLatin1(layout.mInOut));
}

// A null channel or one without a gate is ignored, and the tab stays on the channel it had.
void cGateForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !Channel->HasGate())
        return;
    // Needs both the old and the new channel, so it must come before mChannel is overwritten.
    // Without a manager the histogram is left as it is.
    if (cHistogramManager* histograms = DynamicsFormSupport::HistogramManager())
        histograms->ConnectGateWidget(mHistogram, mChannel, Channel);
    mChannel = Channel;
    mSideChainPopup->SetChannel(mChannel);
    UpdatePermissionsBlocks();
    // Comes last, because the release depends on whether the block covers the tab for the new
    // channel.
    ReleaseRotary();
}

// Does nothing until CreatePermissionsBlocks has made the release object.
void cGateForm::ReleaseRotary()
{
    if (mRotaryRelease)
        mRotaryRelease->Update();
}

// Point 0 is the depth and point 1 the threshold; other values are ignored.
// GraphRepresentedTextFieldSelected maps the same numbers back, so the two must agree.
void cGateForm::GraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint)
{
    if (DragPoint == cGateGraph::eGateDragPoint(0))
        mDepthBox->PublicRequestConnection();
    else if (DragPoint == cGateGraph::eGateDragPoint(1))
        mThresholdBox->PublicRequestConnection();
}

// Only gaining the rotary selects a point. A box that loses it reports false and leaves the
// graph's selection alone, so moving from one box to the other does not depend on which report
// comes first.
void cGateForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    if (!ConnectedToExternalControl)
        return;
    // One slot serves both boxes and tells them apart by sender(), which Qt sets only during a
    // signal call. Called directly, the slot would match neither box and emit nothing.
    if (sender() == mThresholdBox)
        emit RequestGraphDragPointSelection(cGateGraph::eGateDragPoint(1));
    else if (sender() == mDepthBox)
        emit RequestGraphDragPointSelection(cGateGraph::eGateDragPoint(0));
}

// Uses the band numbers set up in CreateSideChainGraphPanel: 0 asks for the rotary on the
// high-pass box, 1 on the low-pass box, and any other band is ignored.
void cGateForm::SideChainGraphBandSelected(SBYTE Band)
{
    if (Band == 0)
        mHPFBox->PublicRequestConnection();
    else if (Band == 1)
        mLPFBox->PublicRequestConnection();
}

// The way back from box to band, with the same rules as GraphRepresentedTextFieldSelected: a
// report of false is dropped, and sender() decides the band.
void cGateForm::SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    if (!ConnectedToExternalControl)
        return;
    if (sender() == mHPFBox)
        emit RequestSideChainGraphBandSelection(0);
    else if (sender() == mLPFBox)
        emit RequestSideChainGraphBandSelection(1);
}
