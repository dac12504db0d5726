/*
 * Builds the processing overview's read-only panels for filters, gate, PEQ, compressor and GEQ.
 * Each panel creates its graphs, meters and highlights first, then links their drivers by name to
 * the channel selector, so values arrive through links and not through calls from a channel
 * object. Meter levels come from the metering repeater instead. The selection signal mostly serves
 * to set the meters to mono or stereo, while watchers report type changes that alter titles or
 * looks. Drivers are created, linked and explicitly deleted under the poll lock, and links need
 * the drivers to exist already.
 */
#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQTypeDriver.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidgetDriver.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"

#include <QCoreApplication>

#include <utility>

namespace OverviewBlockPanelsDetail
{
constexpr int cGateTypeOffset = 2;        // the gate type among the gate's values
constexpr int cCompressorTypeOffset = 11; // the model among the compressor's values
// Also the index of the last title in TitleOf, so the two have to change together.
constexpr int cPeakLimiter76 = 6;

constexpr int cValueStyle = 25;
// Frequency words: 20 Hz to 2 kHz (high pass), 20 Hz to 20 kHz (low pass).
constexpr UWORD cLowestFrequency = 10699;
// The words are spaced logarithmically: the two decades from 20 Hz to 2 kHz take 30615 steps, and
// the next decade up to 20 kHz takes 15308.
constexpr UWORD cHighestHPFFrequency = 41314;
constexpr UWORD cHighestLPFFrequency = 56622;
// The graph drivers' parameters: the filters', and the four-band EQ graph's.
using ParameterFamily::Base;
namespace EQGraph = EqualiserProtocol::PEQGraphDriver;
constexpr int cGraphBands = 4;
constexpr UWORD cHPFBypass = Base(EqualiserProtocol::HPFGraphDriver::eBypass);
constexpr UWORD cHPFFrequency = Base(EqualiserProtocol::HPFGraphDriver::eFrequency);
constexpr UWORD cHPFType = Base(EqualiserProtocol::HPFGraphDriver::eType);
constexpr UWORD cLPFBypass = Base(EqualiserProtocol::LPFGraphDriver::eBypass);
constexpr UWORD cLPFFrequency = Base(EqualiserProtocol::LPFGraphDriver::eFrequency);
constexpr UWORD cGraphBypass = EQGraph::cBypass;
// The graph keeps one block per kind of value with one entry per band, so the band's index is
// added to the block's base: the third band's gain is cBandGain + 2.
constexpr UWORD cBandGain = EQGraph::BlockBase(EQGraph::eGain, cGraphBands);
constexpr UWORD cBandFrequency = EQGraph::BlockBase(EQGraph::eFrequency, cGraphBands);
constexpr UWORD cBandWidth = EQGraph::BlockBase(EQGraph::eWidth, cGraphBands);
constexpr UWORD cBandType = EQGraph::BlockBase(EQGraph::eType, cGraphBands);
constexpr UWORD cBandBypass = EQGraph::BlockBase(EQGraph::eBandBypass, cGraphBands);
constexpr UWORD cBandRange = EQGraph::BlockBase(EQGraph::eFrequencyRange, cGraphBands);
// The gate graph's parameters and the meter's display state.
constexpr UWORD cGateGraphIn = Base(GateProtocol::GraphDriver::eGateIn);
constexpr UWORD cGateGraphDepth = Base(GateProtocol::GraphDriver::eDepth);
constexpr UWORD cGateGraphThreshold = Base(GateProtocol::GraphDriver::eThreshold);
constexpr UWORD cGateGraphType = Base(GateProtocol::GraphDriver::eType);
constexpr UWORD cMeterDisplayState = M_METER_DISPLAY_STATE_TOGGLE;
// Gain-reduction meters: -25 dB to 0, scale offset +18 dB, instant steps.
constexpr GAIN cGRMinimum = -6400;
// Levels count 256 to the decibel: 18 x 256 is 4608, just as -25 x 256 is -6400.
constexpr GAIN cGRScaleOffset = 4608;
// Larger than the meter's whole span of 6400, so a single step covers any change.
constexpr GAIN cInstantStep = 32767;
// The side-chain filter's two bands: high pass (type 4) and low pass (type 3).
constexpr UBYTE cSideChainLowType = 4;
constexpr UBYTE cSideChainHighType = 3;
// Output meters: -48 dB to 0 (PEQ), -90 to +1.3 dB (compressor).
constexpr GAIN cPEQMeterMinimum = -12288;
constexpr GAIN cCompMeterMinimum = -23040;
constexpr GAIN cCompMeterMaximum = 332;
constexpr UWORD cGateGainReduction = 7367;
constexpr UWORD cCompGainReduction = 7369;
// Each output level is a pair with the right side one above the left: 7371 and 7372 here, 7373 and
// 7374 for the PEQ, 7375 and 7376 for the GEQ.
constexpr UWORD cCompOutputLeft = 7371;
constexpr UWORD cPEQOutputLeft = 7373;
constexpr UWORD cGEQOutputLeft = 7375;
// Sets the number of faders and also where the two values behind the bands are found, at offsets
// 28 and 29.
constexpr int cGEQBands = 28;
// The side-chain filter graph's two bands.
constexpr UWORD cSideChainFrequency = EQGraph::cSideChainHighPassFrequency;

// Looks the text up in the shared translation context; Qt returns the source text itself if there
// is no translation.
QString CommonTr(const char* source)
{
    return QCoreApplication::translate("cUICommonTr", source);
}

// A link from the selector to one of the panel's objects, with sync.
void Bind(const std::string& selector, UWORD parameter, const char* object, UWORD method, bool both)
{
    // An empty selector or a missing object name makes this a no-op, so callers can pass names on
    // unchecked. With both set, changes on the object's side travel back to the selector as well.
    if (!selector.empty() && object != nullptr && *object != 0)
        ParameterLink::Make({{ParameterLink::AtMethod(selector, parameter), ParameterLink::AtMethod(object, method),
                              both, ParameterLink::cSync}},
                            ParameterLink::cLink);
}

// Passes a missing driver on as a null name, which Bind then skips, so just that driver's links
// are left out.
const char* NameOf(const cNetObject* object)
{
    return object != nullptr ? object->GetName() : nullptr;
}

// The graph of a read-only panel: the look the overview's graphs share.
// The preamp filters' curves of a graph, one way from the selector: the
// high pass's bypass, frequency and slope, the low pass's bypass and frequency.
void BindFilterCurves(const std::string& selector, const cParametricWidget& graph)
{
    using namespace ChannelSelectorProtocol;
    // The names are read from the graph's own drivers, so the graph's Init has to come first.
    const char* hpf = NameOf(graph.GetHPFDriver());
    const char* lpf = NameOf(graph.GetLPFDriver());
    Bind(selector, P_HPF_IN, hpf, cHPFBypass, false);
    Bind(selector, P_HPF_FREQUENCY, hpf, cHPFFrequency, false);
    Bind(selector, UWORD(P_HPF_IN + 1), hpf, cHPFType, false);
    Bind(selector, P_LPF_IN, lpf, cLPFBypass, false);
    Bind(selector, P_LPF_FREQUENCY, lpf, cLPFFrequency, false);
}

// A dynamics side-chain filter graph: high pass and low pass bands.
void InitSideChainGraph(cParametricWidget& graph, const std::string& name)
{
    graph.Init(name.c_str(), cParametricWidget::ePEQModeSideChainFilters);
    // Band 0 is the high pass and band 1 the low pass. The frequency links rely on this order,
    // sending the first value to cSideChainFrequency and the second to the parameter after it.
    graph.SetEQType(0, cSideChainLowType);
    graph.SetEQType(1, cSideChainHighType);
    graph.SetUseAltFreqValues(true);
}

// A panel's stereo-ready output meter at the right edge of its graph.
cStereoReadyMeterContainer* OutputMeter(QWidget* parent, GAIN minimum, GAIN maximum)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(QStringLiteral("OutputMeter"));
    // Covers x 295 to 305, right of the gain-reduction meter's 281 to 291, with the same top and
    // height as the large graphs.
    meter->setGeometry(295, 84, 11, 130);
    meter->Init(minimum, maximum);
    return meter;
}

// A gain-reduction meter beside a dynamics graph, instant both ways.
cMeterWidget* GainReductionMeter(QWidget* parent)
{
    auto* meter = new cMeterWidget(parent);
    meter->setObjectName(QStringLiteral("GRMeter"));
    meter->setGeometry(281, 84, 11, 130);
    // The instant steps are not set here but on the meter's driver wrapper, by the panel that
    // creates it.
    meter->Init(cGRMinimum, 0, cMeterWidget::METER_STYLE_GR, nullptr, cGRScaleOffset);
    return meter;
}

// The copy/paste/reset highlight of a target over a rectangle of the panel.
cCPRHighlightWidget* TargetHighlight(QWidget* panel, eCopyPasteResetTarget target, const QRect& rect)
{
    return OverviewPanels::MakeCPRHighlight(panel, target, rect, OverviewPanels::BlockHighlightIcon());
}

// The listen highlight of a point over a rectangle of the panel.
cListenHighlightWidget* ListenHighlight(QWidget* panel, eMonitorSourcePoint point, const QRect& rect)
{
    return OverviewPanels::MakeListenHighlight(panel, point, rect, OverviewPanels::BlockHighlightIcon());
}

// Creates a graph that shows curves but takes no input, being disabled. It has no drivers yet; the
// caller still has to call its Init under the poll lock.
cParametricWidget* ReadOnlyGraph(QWidget* parent, const char* name, QRect rect)
{
    auto* graph = new cParametricWidget(parent);
    graph->setObjectName(QString::fromLatin1(name));
    graph->setGeometry(rect);
    graph->SetFillSeparateCurves(false);
    graph->setEnabled(false);
    return graph;
}
} // namespace OverviewBlockPanelsDetail

// The size is fixed here because BuildPanel reads it back to size the titled panel.
cOverviewBlockPanel::cOverviewBlockPanel(const cTouchScreenServices& services, const char* objectName, int width,
                                         int height, QWidget* parent)
    : QWidget(parent)
    , mServices(services)
{
    setObjectName(QString::fromLatin1(objectName));
    setFixedSize(width, height);
}

// Has to run before anything else in a panel's setup: the other widgets are created as children of
// the panel made here, and SetTitle uses it without a null check.
void cOverviewBlockPanel::BuildPanel(const QString& prefix, const QString& title)
{
    mPrefix = prefix;
    mTitle = title;
    mPanel = OverviewPanels::MakeTitledPanel(mServices.GetStyles(), this, title, width(), height());
}

void cOverviewBlockPanel::SetTitle(const QString& title)
{
    // Type changes may report the title already shown; stopping here avoids a needless repaint.
    if (mTitle == title)
        return;
    mTitle = title;
    mPanel->SetTitle(title, OverviewPanels::TitleBarHeight(), Qt::Horizontal, Qt::AlignCenter);
    mPanel->update();
}

cFiltersOverviewForm::cFiltersOverviewForm(const cTouchScreenServices& services, QWidget* parent)
    : cOverviewBlockPanel(services, "FiltersOverviewForm", 195, cFullHeight, parent)
{
}

// The prefix goes into the driver names, so panels built with different prefixes get different
// drivers. Until this has run, the panel is an empty widget of fixed size.
void cFiltersOverviewForm::Init(QString prefix, QString title)
{
    using namespace OverviewBlockPanelsDetail;
    BuildPanel(prefix, title);
    const sFontStyle& style = mServices.GetStyles().TouchScreenFonts()->Style(cValueStyle);
    mGraph = ReadOnlyGraph(GetPanel(), "FiltersGraph", QRect(14, 84, 167, 100));
    mHPFValue = new cValueWidget(style, QSize(75, 25), cValueWidgetBase::ALWAYS_INACTIVE_BOX, GetPanel());
    mHPFValue->setObjectName(QStringLiteral("HPFValue"));
    mHPFValue->setGeometry(14, 189, 75, 25);
    OverviewPanels::LetTouchesThrough(mHPFValue);
    mLPFValue = new cValueWidget(style, QSize(75, 25), cValueWidgetBase::ALWAYS_INACTIVE_BOX, GetPanel());
    mLPFValue->setObjectName(QStringLiteral("LPFValue"));
    mLPFValue->setGeometry(106, 189, 75, 25);
    OverviewPanels::LetTouchesThrough(mLPFValue);
    // Each half of the panel, graph and value box together, is one highlight area. They cover x 14
    // to 97 and 97 to 180, which is the graph's width, and share column 97.
    const QRect hpfArea(14, 83, 84, 132);
    const QRect lpfArea(97, 83, 84, 132);
    TargetHighlight(GetPanel(), CPR_TARGET_HPF, hpfArea);
    ListenHighlight(GetPanel(), eMonitorSourceHPF, hpfArea);
    TargetHighlight(GetPanel(), CPR_TARGET_LPF, lpfArea);
    ListenHighlight(GetPanel(), eMonitorSourceLPF, lpfArea);
    // One format serves both value boxes, and as a child of the panel it is deleted with it.
    mFormat = new cKVCCFormat(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    mFormat->setParent(this);
    {
        cSyscallPollLocker lock;
        // No name is given for an EQ band driver, as this graph shows just the two filters; their
        // drivers get the names that follow.
        mGraph->Init(nullptr, cParametricWidget::ePEQModeFilters,
                     OverviewPanels::DriverName(prefix, "Preamp HPF Graph").c_str(),
                     OverviewPanels::DriverName(prefix, "Preamp LPF Graph").c_str());
        mGraph->SetUseAltFreqValues(true);
        mHPFWrapper = new cUserControlDriverWrapper(
            mFormat, mHPFValue, OverviewPanels::DriverName(prefix, "Preamp HPF Freq Textfield").c_str(),
            cLowestFrequency, cHighestHPFFrequency, false, nullptr, cUserControl::ABSOLUTE);
        mLPFWrapper = new cUserControlDriverWrapper(
            mFormat, mLPFValue, OverviewPanels::DriverName(prefix, "Preamp LPF Freq Textfield").c_str(),
            cLowestFrequency, cHighestLPFFrequency, false, nullptr, cUserControl::ABSOLUTE);
    }
    // Connected before the links are made below, so that values arriving over them find the boxes
    // ready. A wrapper without an interpreter is passed over.
    for (auto [wrapper, value] : {std::make_pair(mHPFWrapper, mHPFValue), std::make_pair(mLPFWrapper, mLPFValue)})
        if (cKVCCValueInterpreterQObject* interpreter = wrapper->GetValueInterpreter())
            value->ConnectToValueInterpreter(interpreter);
    CreateStaticAssignments();
}

void cFiltersOverviewForm::CreateStaticAssignments()
{
    using namespace OverviewBlockPanelsDetail;
    using namespace ChannelSelectorProtocol;
    const std::string selector = OverviewPanels::SelectorName(this);
    cSyscallPollLocker lock;
    BindFilterCurves(selector, *mGraph);
    // The wrappers are linked directly and not through Bind, so the check for an empty selector is
    // needed here.
    if (!selector.empty())
    {
        mHPFWrapper->Link(ParameterLink::AtMethod(selector, P_HPF_FREQUENCY), 0, true);
        mLPFWrapper->Link(ParameterLink::AtMethod(selector, P_LPF_FREQUENCY), 0, true);
    }
}

// Complete once constructed, with a fixed prefix and no Init to call. The type watcher and meter
// wrapper from CreateUI are used by CreateStaticAssignments, so the order of the two calls
// matters.
cGateOverviewForm::cGateOverviewForm(const cTouchScreenServices& services, QWidget* parent)
    : cOverviewBlockPanel(services, "GateOverviewForm", 320, cFullHeight, parent)
{
    const QString prefix = QStringLiteral("Input Overview");
    CreateUI(prefix);
    CreateStaticAssignments(prefix);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cGateOverviewForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    // Queued, so the title is changed from the panel's own event loop whatever thread the watcher
    // signals on.
    connect(mTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cGateOverviewForm::GateTypeChanged,
            Qt::QueuedConnection);
    // A type that arrived before the connection was made would go unnoticed, so the title is set
    // once from the watcher's present value.
    GateTypeChanged();
}

void cGateOverviewForm::CreateUI(const QString& prefix)
{
    using namespace OverviewBlockPanelsDetail;
    BuildPanel(prefix, CommonTr("Gate"));
    // The side-chain graph is smaller than the gate graph, and both are centred on the same
    // height: 99 + 50 and 84 + 65 are both 149.
    mSideChainGraph = ReadOnlyGraph(GetPanel(), "SCFGraph", QRect(14, 99, 120, 100));
    mGateGraph = new cGateGraphWidget(GetPanel());
    mGateGraph->setObjectName(QStringLiteral("GateGraph"));
    mGateGraph->setGeometry(148, 84, 130, 130);
    mGateGraph->setEnabled(false);
    mGRMeter = GainReductionMeter(GetPanel());
    // The highlights copy the graphs' rectangles, so they are created after the graphs have been
    // placed.
    ListenHighlight(GetPanel(), eMonitorSourceGateSideChainFilter, mSideChainGraph->geometry());
    ListenHighlight(GetPanel(), eMonitorSourceGate, mGateGraph->geometry());
    TargetHighlight(GetPanel(), CPR_TARGET_GATE_SCF, mSideChainGraph->geometry());
    TargetHighlight(GetPanel(), CPR_TARGET_GATE, mGateGraph->geometry());
    cSyscallPollLocker lock;
    // Created without a parent, so Qt does not clean it up and the destructor deletes it.
    mTypeWatcher = new cGateTypeWatcher(OverviewPanels::DriverName(prefix, "Gate Type Watcher").c_str(), nullptr);
    InitSideChainGraph(*mSideChainGraph, OverviewPanels::DriverName(prefix, "Gate SCF Graph"));
    mGateGraph->Graph()->Init(OverviewPanels::DriverName(prefix, "Gate Graph Widget").c_str());
    mGRMeterWrapper =
        new cMeterWidgetDriverWrapper(mGRMeter, OverviewPanels::DriverName(prefix, "Gate GR Meter").c_str());
    mGRMeterWrapper->SetAttackAndDecayStep(cInstantStep, GAIN(-cInstantStep));
}

void cGateOverviewForm::CreateStaticAssignments(const QString& prefix)
{
    using namespace OverviewBlockPanelsDetail;
    using namespace ChannelSelectorProtocol;
    const std::string selector = OverviewPanels::SelectorName(this);
    // These two names must be built exactly as in CreateUI, since links find the graphs by name.
    const std::string scf = OverviewPanels::DriverName(prefix, "Gate SCF Graph");
    const std::string graph = OverviewPanels::DriverName(prefix, "Gate Graph Widget");
    // Offsets used from the gate's first value: 0 and 1 side-chain frequencies, 2 type, 5
    // threshold, 6 depth, 8 side-chain bypass, 9 gate in.
    const UWORD type = UWORD(P_FIRST_GATE + cGateTypeOffset);
    const UWORD in = UWORD(P_FIRST_GATE + 9);
    cSyscallPollLocker lock;
    if (!selector.empty())
        mTypeWatcher->Link(ParameterLink::AtMethod(selector, type), 0, 1);
    Bind(selector, UWORD(P_FIRST_GATE + 8), scf.c_str(), cGraphBypass, false);
    Bind(selector, P_FIRST_GATE, scf.c_str(), cSideChainFrequency, true);
    Bind(selector, UWORD(P_FIRST_GATE + 1), scf.c_str(), UWORD(cSideChainFrequency + 1), true);
    Bind(selector, type, graph.c_str(), cGateGraphType, true);
    Bind(selector, in, graph.c_str(), cGateGraphIn, true);
    Bind(selector, UWORD(P_FIRST_GATE + 6), graph.c_str(), cGateGraphDepth, true);
    Bind(selector, UWORD(P_FIRST_GATE + 5), graph.c_str(), cGateGraphThreshold, true);
    // The gate's in switch also sets the meter's display state, one way, so the meter cannot
    // switch the gate.
    Bind(selector, in, mGRMeterWrapper->GetObjectName(), cMeterDisplayState, false);
    // The level comes from the metering repeater under a fixed name, so this link is made even
    // without a selector.
    mGRMeterWrapper->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, cGateGainReduction), 0);
}

cGateOverviewForm::~cGateOverviewForm()
{
    cSyscallPollLocker lock;
    delete mTypeWatcher;
    mTypeWatcher = nullptr;
}

void cGateOverviewForm::ChangeChannel(cChannel* channel)
{
    // Other channel types and an empty selection are ignored, so the panel keeps the last input it
    // was given.
    if (channel != nullptr && channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT)
        mChannel = channel;
}

void cGateOverviewForm::GateTypeChanged()
{
    // Any type but 0 and 1 is logged and leaves the title as it was.
    const int type = mTypeWatcher->GetGateTypeValue();
    if (type == 0)
        SetTitle(QStringLiteral("Gate"));
    else if (type == 1)
        SetTitle(QStringLiteral("Ducker"));
    else
        KV_ERR("Unhandled Gate Type: %d", type);
}

cPEQOverviewForm::cPEQOverviewForm(const cTouchScreenServices& services, QWidget* parent)
    : cOverviewBlockPanel(services, "PEQOverviewForm", 320, cFullHeight, parent)
{
}

// The order is fixed by what each step uses: the links need the graph's drivers and the meter
// wrapper, and ChangeChannel, called last for the present selection, sets the wrapper to mono or
// stereo.
void cPEQOverviewForm::Init(QString prefix)
{
    using namespace OverviewBlockPanelsDetail;
    BuildPanel(prefix, CommonTr("PEQ"));
    mGraph = ReadOnlyGraph(GetPanel(), "PEQGraph", QRect(14, 84, 278, 130));
    {
        cSyscallPollLocker lock;
        mGraph->Init(OverviewPanels::DriverName(prefix, "PEQ Graph Widget").c_str(),
                     cParametricWidget::ePEQModeChannelOverview,
                     OverviewPanels::DriverName(prefix, "HPF Graph Widget").c_str(),
                     OverviewPanels::DriverName(prefix, "LPF Graph Widget").c_str());
    }
    // The preamp's filters have a panel of their own (and a mix has none):
    // this graph shows the bands alone.
    for (cPFBand* filter :
         {static_cast<cPFBand*>(mGraph->GetPreampHPFBand()), static_cast<cPFBand*>(mGraph->GetPreampLPFBand())})
        if (filter != nullptr)
            filter->SetVisible(false);
    mOutputMeter = OutputMeter(GetPanel(), cPEQMeterMinimum, 0);
    TargetHighlight(GetPanel(), CPR_TARGET_PEQ, mGraph->geometry());
    ListenHighlight(GetPanel(), eMonitorSourcePEQ, mGraph->geometry());
    {
        cSyscallPollLocker lock;
        mOutputMeterWrapper = new cStereoReadyMeterDriverWrapper(
            mOutputMeter, OverviewPanels::DriverName(prefix, "PEQ Out Meter").c_str());
    }
    CreateStaticAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cPEQOverviewForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

void cPEQOverviewForm::ChangeChannel(cChannel* channel)
{
    // On a channel without a PEQ the panel keeps its last channel and meter layout.
    if (channel == nullptr || !channel->HasPEQ())
        return;
    mChannel = channel;
    mOutputMeterWrapper->SetStereo(channel->IsStereo());
}

void cPEQOverviewForm::CreateStaticAssignments()
{
    using namespace OverviewBlockPanelsDetail;
    using namespace ChannelSelectorProtocol;
    const std::string selector = OverviewPanels::SelectorName(this);
    // Taken from the graph's driver and not rebuilt from the prefix, so it cannot differ from the
    // name given in Init.
    const char* peq = NameOf(mGraph->GetPEQDriver());
    cSyscallPollLocker lock;
    BindFilterCurves(selector, *mGraph);
    // Each band: range, frequency, width, gain, bypass (band 4's one way), and
    // the outer bands' shapes.
    for (UWORD band = 0; band < 4; ++band)
    {
        // The selector groups its values by band: width, frequency, gain, range and bypass at
        // offsets 0 to 4. The graph groups them by kind, so for the third band the gain goes from
        // P_BAND1_Q + 2 * cValuesPerBand + 2 to cBandGain + 2.
        const UWORD base = UWORD(P_BAND1_Q + band * cValuesPerBand);
        Bind(selector, UWORD(base + 3), peq, UWORD(cBandRange + band), false);
        Bind(selector, UWORD(base + 1), peq, UWORD(cBandFrequency + band), true);
        Bind(selector, base, peq, UWORD(cBandWidth + band), true);
        Bind(selector, UWORD(base + 2), peq, UWORD(cBandGain + band), true);
        Bind(selector, UWORD(base + 4), peq, UWORD(cBandBypass + band), band != 3);
        if (band == 0)
            Bind(selector, P_BAND1_TYPE, peq, cBandType, false);
        if (band == 3)
            Bind(selector, P_BAND4_TYPE, peq, UWORD(cBandType + 3), false);
    }
    Bind(selector, P_PEQ_IN, peq, cGraphBypass, true);
    // Left and right are both linked whatever the channel; whether the meter shows as stereo is
    // set separately in ChangeChannel.
    mOutputMeterWrapper->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, cPEQOutputLeft),
                              ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, UWORD(cPEQOutputLeft + 1)), 0,
                              true);
}

cCompressorOverviewForm::cCompressorOverviewForm(const cTouchScreenServices& services, QWidget* parent)
    : cOverviewBlockPanel(services, "CompressorOverviewForm", 320, cFullHeight, parent)
{
}

cCompressorOverviewForm::~cCompressorOverviewForm()
{
    // The watcher has no parent, so it is deleted here, and under the lock like the other drivers.
    cSyscallPollLocker lock;
    delete mTypeWatcher;
}

// The type watcher comes from CreateUI and is linked in CreateStaticAssignments. The last call
// reads its present type, so the title and the side-chain graph are right before the first change
// is signalled.
void cCompressorOverviewForm::Init(QString prefix)
{
    CreateUI(prefix);
    CreateStaticAssignments(prefix);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cCompressorOverviewForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorOverviewForm::CompressorTypeChanged, Qt::QueuedConnection);
    CompressorTypeChanged();
}

void cCompressorOverviewForm::CreateUI(const QString& prefix)
{
    using namespace OverviewBlockPanelsDetail;
    BuildPanel(prefix, CommonTr("Compressor"));
    mSideChainGraph = ReadOnlyGraph(GetPanel(), "SCFGraph", QRect(14, 99, 120, 100));
    mCompressorGraph = new cCompressorGraphWidget(GetPanel());
    mCompressorGraph->setObjectName(QStringLiteral("CompressorGraph"));
    mCompressorGraph->setGeometry(148, 84, 130, 130);
    mCompressorGraph->setEnabled(false);
    mGRMeter = GainReductionMeter(GetPanel());
    mOutputMeter = OutputMeter(GetPanel(), cCompMeterMinimum, cCompMeterMaximum);
    // One target covers both graphs, unlike the gate with its separate side-chain target. The
    // rectangle runs from x 13 to 277 and so stops short of the gain-reduction meter at 281.
    TargetHighlight(GetPanel(), CPR_TARGET_COMPRESSOR, QRect(13, 82, 265, 133));
    // Kept in a member because CompressorTypeChanged has to hide it for the peak limiter.
    mSideChainListenHighlight =
        ListenHighlight(GetPanel(), eMonitorSourceCompressorSideChainFilter, mSideChainGraph->geometry());
    ListenHighlight(GetPanel(), eMonitorSourceCompressor, mCompressorGraph->geometry());
    cSyscallPollLocker lock;
    InitSideChainGraph(*mSideChainGraph, OverviewPanels::DriverName(prefix, "Comp SCF Graph"));
    mCompressorGraph->Init(OverviewPanels::DriverName(prefix, "Comp Graph Widget").c_str());
    mGRMeterWrapper =
        new cMeterWidgetDriverWrapper(mGRMeter, OverviewPanels::DriverName(prefix, "Comp GR Meter").c_str());
    mGRMeterWrapper->SetAttackAndDecayStep(cInstantStep, GAIN(-cInstantStep));
    mOutputMeterWrapper =
        new cStereoReadyMeterDriverWrapper(mOutputMeter, OverviewPanels::DriverName(prefix, "Comp Out Meter").c_str());
    mTypeWatcher = new cCompressorTypeWatcher(OverviewPanels::DriverName(prefix, "Comp Type Watcher").c_str(), nullptr);
}

void cCompressorOverviewForm::CreateStaticAssignments(const QString& prefix)
{
    using namespace OverviewBlockPanelsDetail;
    using namespace ChannelSelectorProtocol;
    const std::string selector = OverviewPanels::SelectorName(this);
    const std::string scf = OverviewPanels::DriverName(prefix, "Comp SCF Graph");
    const std::string graph = OverviewPanels::DriverName(prefix, "Comp Graph Widget");
    // Turns an offset among the compressor's values into a selector parameter; comp(10), for
    // example, is the in switch.
    const auto comp = [](int offset) { return UWORD(P_FIRST_COMPRESSOR + offset); };
    const UWORD type = comp(cCompressorTypeOffset);
    const UWORD in = comp(10);
    cSyscallPollLocker lock;
    // The side-chain filter uses offsets 0 and 1 for its frequencies and 4 for its bypass, which
    // goes one way, to the graph.
    Bind(selector, comp(4), scf.c_str(), cGraphBypass, false);
    Bind(selector, comp(0), scf.c_str(), cSideChainFrequency, true);
    Bind(selector, comp(1), scf.c_str(), UWORD(cSideChainFrequency + 1), true);
    // The compressor's values (by offset) and the graph's parameters: type,
    // in, make-up gain, threshold, ratio, knee, depth, then the peak
    // limiter's ratio, A/B state, input and output gains.
    namespace CG = CompressorProtocol::GraphDriver;
    // The pairs are independent of each other, so their order is free; showing a further value
    // takes one more pair here.
    const std::pair<int, UWORD> graphLinks[] = {
        {11, Base(CG::eModel)},     {10, Base(CG::eCompressorIn)}, {9, Base(CG::eMakeup)},
        {5, Base(CG::eThreshold)},  {7, Base(CG::eRatio)},         {6, Base(CG::eSoftKnee)},
        {16, Base(CG::eDepth)},     {18, Base(CG::eA76Ratio)},     {21, Base(CG::eA76ABState)},
        {22, Base(CG::eA76InGain)}, {23, Base(CG::eA76OutGain)}};
    for (const auto& [offset, method] : graphLinks)
        Bind(selector, comp(offset), graph.c_str(), method, true);
    if (!selector.empty())
        mTypeWatcher->Link(ParameterLink::AtMethod(selector, type), 0, 1);
    Bind(selector, in, mGRMeterWrapper->GetObjectName(), cMeterDisplayState, false);
    // As on the gate panel, the meters are fed by the repeater and do not depend on the selector's
    // name.
    mGRMeterWrapper->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, cCompGainReduction), 0);
    mOutputMeterWrapper->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, cCompOutputLeft),
                              ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, UWORD(cCompOutputLeft + 1)), 0,
                              true);
}

void cCompressorOverviewForm::ChangeChannel(cChannel* channel)
{
    // Channels without a compressor are ignored, which leaves the meter in the layout of the last
    // one that had it.
    if (channel == nullptr || !channel->HasComp())
        return;
    mChannel = channel;
    mOutputMeterWrapper->SetStereo(channel->IsStereo());
}

// The type is the index into the titles: 2 gives "Compressor Opto". A value outside 0 to 6, such
// as -1 or 7, gives the plain "Compressor".
QString cCompressorOverviewForm::TitleOf(int type)
{
    using namespace OverviewBlockPanelsDetail;
    static const char* const cTitles[] = {
        "Compressor Manual Peak", "Compressor Manual RMS", "Compressor Opto",           "Compressor 16T",
        "Compressor 16 VU",       "Compressor Ducker",     "Compressor Peak Limiter 76"};
    // The table's size is cast to int so that a negative type is not compared as a huge unsigned
    // number.
    if (type < 0 || type >= int(sizeof cTitles / sizeof cTitles[0]))
        return CommonTr("Compressor");
    return CommonTr(cTitles[type]);
}

void cCompressorOverviewForm::CompressorTypeChanged()
{
    using namespace OverviewBlockPanelsDetail;
    const int type = mTypeWatcher->GetCompressorTypeValue();
    SetTitle(TitleOf(type));
    // The peak limiter has no side-chain filter, nor a listen point on it.
    const bool peakLimiter = type == cPeakLimiter76;
    // Shown again for the other types, so switching away from type 6 brings the graph back.
    mSideChainGraph->setVisible(!peakLimiter);
    mSideChainListenHighlight->SetIgnoreVisibilityChanges(peakLimiter);
    // The highlight is hidden here but not shown again: for the other types this method just
    // clears the ignore flag set above.
    if (peakLimiter)
        mSideChainListenHighlight->hide();
}

// The panel's "GEQ Overview Type Driver": hands each type to the panel.
class cGEQOverviewForm::cTypeDriver : public cGraphicEQTypeDriver
{
public:
    // The driver has a fixed name, cTypeDriverName, which is also the name that
    // CreateStaticAssignments links to.
    explicit cTypeDriver(cGEQOverviewForm* panel)
        : cGraphicEQTypeDriver(cGEQOverviewForm::cTypeDriverName)
        , mPanel(panel)
    {
    }

protected:
    // Passed straight on; the panel itself moves the work to its own event loop.
    void NewGEQType(eGEQType type) override { mPanel->NewGEQType(type); }

private:
    // Borrowed. The panel owns this driver and deletes it in its destructor, so the pointer stays
    // valid for the driver's whole life.
    cGEQOverviewForm* mPanel;
};

// Complete once constructed. CreateStaticAssignments asks the GEQ widget for its faders' names, so
// CreateUI has to come first.
cGEQOverviewForm::cGEQOverviewForm(const cTouchScreenServices& services, QWidget* parent)
    : cOverviewBlockPanel(services, "GEQOverviewForm", 320, cFullHeight, parent)
{
    CreateUI();
    CreateStaticAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cGEQOverviewForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

cGEQOverviewForm::~cGEQOverviewForm()
{
    // The type driver points back to this panel, so it has to go before the panel does.
    cSyscallPollLocker lock;
    delete mTypeDriver;
    mTypeDriver = nullptr;
}

// Returned as the base type because cTypeDriver is defined in this source file alone; the
// conversion needs that definition.
cNetObject* cGEQOverviewForm::GetTypeDriver() const
{
    return mTypeDriver;
}

void cGEQOverviewForm::CreateUI()
{
    using namespace OverviewBlockPanelsDetail;
    const QString prefix = QStringLiteral("Mix Overview");
    BuildPanel(prefix, CommonTr("GEQ"));
    // Starting look, used until the type driver reports the channel's own type.
    mFaderStyle = cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQConstantQ);
    mGEQWidget = new cGraphicEQWidget(mServices.GetChannels(), mServices.GetControllers(), GetPanel());
    mGEQWidget->setObjectName(QStringLiteral("GEQWidget"));
    mGEQWidget->setGeometry(14, 84, 278, 130);
    mOutputMeter = OutputMeter(GetPanel(), cPEQMeterMinimum, 0);
    TargetHighlight(GetPanel(), CPR_TARGET_GEQ, mGEQWidget->geometry());
    ListenHighlight(GetPanel(), eMonitorSourceGEQ, mGEQWidget->geometry());
    cSyscallPollLocker lock;
    mGEQWidget->Init(OverviewPanels::DriverName(prefix, "GEQ Widget").c_str(), cGEQBands, mFaderStyle, false);
    mGEQWidget->setEnabled(false);
    mOutputMeterWrapper =
        new cStereoReadyMeterDriverWrapper(mOutputMeter, OverviewPanels::DriverName(prefix, "GEQ Out Meter").c_str());
    mTypeDriver = new cTypeDriver(this);
}

void cGEQOverviewForm::CreateStaticAssignments()
{
    using namespace OverviewBlockPanelsDetail;
    using namespace ChannelSelectorProtocol;
    const std::string selector = OverviewPanels::SelectorName(this);
    // Must match the name given to the widget's Init in CreateUI.
    const std::string widget = OverviewPanels::DriverName(QStringLiteral("Mix Overview"), "GEQ Widget");
    cSyscallPollLocker lock;
    // Each band is linked both ways to the net object of its own fader: band 0 to the first GEQ
    // value, band 27 to the one 27 further on.
    for (int band = 0; band < cGEQBands; ++band)
        Bind(selector, UWORD(P_FIRST_GEQ_BAND + band), mGEQWidget->GetBandFaderNetObjectName(UBYTE(band)),
             PARAMETER_BASE, true);
    // Behind the 28 bands come two more values: offset 28 goes one way to the GEQ widget itself,
    // and offset 29 goes both ways to the type driver.
    Bind(selector, UWORD(P_FIRST_GEQ_BAND + cGEQBands), widget.c_str(), PARAMETER_BASE, false);
    Bind(selector, UWORD(P_FIRST_GEQ_BAND + cGEQBands + 1), cTypeDriverName, cGraphicEQTypeDriver::cTypeMethod, true);
    mOutputMeterWrapper->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, cGEQOutputLeft),
                              ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, UWORD(cGEQOutputLeft + 1)), 0,
                              true);
}

void cGEQOverviewForm::ChangeChannel(cChannel* channel)
{
    // Channels without a GEQ leave the panel on the last one that had it.
    if (channel == nullptr || !channel->HasGEQ())
        return;
    mChannel = channel;
    mOutputMeterWrapper->SetStereo(channel->IsStereo());
}

// Called by the type driver, and defers the change to the panel's event loop, so widgets are not
// touched from the driver's call. The type is captured by value, and Qt drops the pending call if
// the panel is destroyed first.
void cGEQOverviewForm::NewGEQType(UBYTE type)
{
    QMetaObject::invokeMethod(
        this, [this, type] { ApplyType(type); }, Qt::QueuedConnection);
}

void cGEQOverviewForm::ApplyType(UBYTE type)
{
    // Different GEQ types may map to one fader style; the result is kept in mFaderStyle and
    // applied to the widget in the same step, so the two agree.
    mFaderStyle = cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType(type));
    mGEQWidget->SetStyle(mFaderStyle);
}
