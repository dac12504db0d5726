/*
 * Builds the graphs, meters, side-chain panel and histogram of a gate or compressor block and
 * links them to their sources. The constructor picks one Create method by block type; it makes the
 * widgets and their network drivers first and then calls the matching link method, since links are
 * made by driver name. A channel-locked block links straight to its channel's objects, while one
 * that follows the selection links to the channel selector and hears of a new channel through
 * SetSelectedChannel. The side-chain source text depends on two keys, the block's own channel and
 * the source, and is rewritten when either changes.
 */
#include "TouchScreen/Forms/East/cEastSpecialBlock.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "Surface/Protocol/DynamicsSelectorParameters.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSideChainSelectQObject.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <string>
#include <vector>

namespace EastSpecialBlockDetail
{
using ParameterFamily::Base;
namespace GG = GateProtocol::GraphDriver;
namespace CG = CompressorProtocol::GraphDriver;

// Meters: side chain and outputs -90 dB to +2 dB, gain reduction -25 dB to 0.
constexpr GAIN cLevelMinimum = -23040;
// Values are in steps of 1/256 dB: -23040 / 256 = -90 and 512 / 256 = 2.
constexpr GAIN cLevelMaximum = 512;
constexpr GAIN cGainReductionMinimum = -6400;
constexpr GAIN cScaleOffset = 4608;
// Larger than the whole gain-reduction range of 6400, so a meter with this step reaches any new
// value in a single step.
constexpr GAIN cInstantStep = 32767;
// A meter driver's display state: the gate or compressor in.
constexpr UWORD cMeterDisplayState = PARAMETER_BASE + 6;
constexpr UWORD cHistogramValues = 500;
// The side-chain filter's two bands: high pass (type 4) and low pass (type 3).
constexpr UBYTE cSideChainLowType = 4;
constexpr UBYTE cSideChainHighType = 3;
constexpr int cSideChainBands = 2;
constexpr UWORD cSideChainGraphBypass = EqualiserProtocol::PEQGraphDriver::cBypass;
// The frequency of the first band; the second band's is the next parameter, which is why the links
// below add 1.
constexpr UWORD cSideChainGraphFrequency =
    EqualiserProtocol::PEQGraphDriver::BlockBase(EqualiserProtocol::PEQGraphDriver::eFrequency, cSideChainBands);
// The project font style of the panel's texts: a small light label.
constexpr int cPanelTextStyle = 4;
// The peak-limiter model, which has no side chain.
constexpr int cPeakLimiter = 6;

// A link, made only when both ends are named (a name that does not fit a
// link is traced and not linked).
void Bind(const ParameterLink::sRow& row)
{
    if (row.mFrom.mObject.empty() || row.mTo.mObject.empty())
        return;
    ParameterLink::Make({row}, ParameterLink::cLink);
}
// The same with sync, by methods.
void Bind(const std::string& source, UWORD sourceMethod, const std::string& destination, UWORD destinationMethod,
          bool bidirectional)
{
    Bind({ParameterLink::AtMethod(source, sourceMethod), ParameterLink::AtMethod(destination, destinationMethod),
          bidirectional});
}

// A missing driver or name gives an empty string, which Bind takes as a link to leave out. Callers
// can therefore pass a driver that was never made.
std::string NameOf(const cMeterWidgetDriverWrapper* driver)
{
    const char* name = driver != nullptr ? driver->GetObjectName() : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

// The compressor's values the graph draws, both ways, from the compressor's
// front end (by its families) or from the selector lite.
std::vector<ParameterLink::sRow> CompressorGraphLinks(const std::string& source, bool frontEnd,
                                                      const std::string& graph)
{
    namespace C = CompressorProtocol;
    // The same table serves both sources: a front end is addressed by parameter family, the
    // selector by plain method number. Only the selected one of the two is used, so each row has
    // to name both.
    const auto row = [&](C::eFamily family, UWORD selector, CG::eFamily drawn) -> ParameterLink::sRow {
        return {frontEnd ? ParameterLink::At(source, family) : ParameterLink::AtMethod(source, selector),
                ParameterLink::At(graph, drawn)};
    };
    return {
        row(C::eModel, CompSelector::cType, CG::eModel),
        row(C::eEnabled, CompSelector::cIn, CG::eCompressorIn),
        row(C::eMakeup, CompSelector::cGain, CG::eMakeup),
        row(C::eThreshold, CompSelector::cThreshold, CG::eThreshold),
        row(C::eRatio, CompSelector::cRatio, CG::eRatio),
        row(C::eKnee, CompSelector::cKnee, CG::eSoftKnee),
        row(C::eDuckDepth, CompSelector::cDepth, CG::eDepth),
        row(C::eA76RatioState, CompSelector::c76Ratio, CG::eA76Ratio),
        row(C::eA76ABState, CompSelector::c76AB, CG::eA76ABState),
        row(C::eInputGain, CompSelector::c76Input, CG::eA76InGain),
        row(C::eOutputGain, CompSelector::c76Output, CG::eA76OutGain),
    };
}

QRect Scaled(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}

// A stereo pair is handled through its left channel: the right half gives its partner, while a
// left half, an unpaired channel or null comes back unchanged.
cChannel* FirstHalf(cChannel* channel)
{
    if (channel != nullptr && !channel->IsLeftHandSide() && channel->GetPairedChannel() != nullptr)
        return channel->GetPairedChannel();
    return channel;
}
} // namespace EastSpecialBlockDetail

cEastSpecialBlock::cEastSpecialBlock(const cTouchScreenServices& services, UBYTE pageIndex, bool top,
                                     const sSoftControlBlock& block, QWidget* parent)
    : QWidget(parent)
    , mServices(services)
    , mPageIndex(pageIndex)
    , mIsTop(top)
    , mBlock(block)
{
    setObjectName(QStringLiteral("EastSpecialBlock"));
    // A block of any other type stays an empty widget; the later calls test each member for null
    // because only some of them are made for a given type.
    switch (EastBlock::TypeOf(mBlock))
    {
    case eSoftRotaryBlockGate1:
        CreateGate1();
        break;
    case eSoftRotaryBlockGate2:
        CreateGate2();
        break;
    case eSoftRotaryBlockComp1:
        CreateComp1();
        break;
    case eSoftRotaryBlockComp2:
        CreateComp2();
        break;
    default:
        break;
    }
}

cEastSpecialBlock::~cEastSpecialBlock()
{
    // The histogram stops following its channel's history before it goes.
    if (mHistogram != nullptr && mHistogramChannel != nullptr)
        if (cHistogramManager* histograms = EastZoneShell::HistogramManager())
        {
            // The same split by type as when the histogram was connected: compressor widgets and
            // gate widgets are registered through separate calls.
            if (EastBlock::TypeOf(mBlock) == eSoftRotaryBlockComp2)
                histograms->ConnectCompWidget(mHistogram, mHistogramChannel, nullptr);
            else
                histograms->ConnectGateWidget(mHistogram, mHistogramChannel, nullptr);
        }
    // The side-chain select object is a network object: it goes under the lock.
    cSyscallPollLocker lock;
    // The object was made without a parent, so Qt would not delete it with this widget.
    delete mSideChainSelect;
    mSideChainSelect = nullptr;
}

// Page, row and part together make the name, so the blocks of different pages and rows do not
// share a driver. The result can be empty, so test it before creating a driver.
std::string cEastSpecialBlock::DriverName(const char* part) const
{
    return EastNames::PageObject(mPageIndex, EastBlock::Position(mIsTop), (std::string(" ") + part).c_str());
}

void cEastSpecialBlock::paintEvent(QPaintEvent* /*event*/)
{
    // Nothing: the block's background shows through.
}

// The driver comes back through the reference and is left untouched when its name is empty; the
// meter itself is returned in either case. LinkMeter and NameOf accept the null that then remains
// in the member.
cMeterWidget* cEastSpecialBlock::Meter(const char* objectName, const QRect& designRect, bool gainReduction,
                                       cMeterWidgetDriverWrapper*& driver, const char* driverPart)
{
    using namespace EastSpecialBlockDetail;
    auto* meter = new cMeterWidget(this);
    meter->setObjectName(QString::fromLatin1(objectName));
    meter->setGeometry(cZEMScreenScaling::GetScaledGeometry(designRect));
    if (gainReduction)
        meter->Init(cGainReductionMinimum, 0, cMeterWidget::METER_STYLE_TINY_GR, nullptr, cScaleOffset);
    else
        meter->Init(cLevelMinimum, cLevelMaximum, cMeterWidget::METER_STYLE_TINY, nullptr, cScaleOffset);
    const std::string name = DriverName(driverPart);
    if (!name.empty())
    {
        cSyscallPollLocker lock;
        driver = new cMeterWidgetDriverWrapper(meter, name.c_str());
        // Gain reduction is shown without smoothing. The decay step is the same size with the
        // opposite sign.
        if (gainReduction)
            driver->SetAttackAndDecayStep(cInstantStep, GAIN(-cInstantStep));
    }
    return meter;
}

void cEastSpecialBlock::CreateGate1()
{
    using namespace EastSpecialBlockDetail;
    mSideChainOutputMeter =
        Meter("SideChainOutputMeter", QRect(0, 0, 7, 65), false, mSideChainOutputMeterDriver, "SideChainOutputMeter");
    mGateGraph = new cGateGraphWidget(this);
    mGateGraph->setObjectName(QStringLiteral("GateGraph"));
    mGateGraph->setGeometry(Scaled(10, 0, 65, 65));
    // The graph only displays: a disabled widget takes no mouse or keyboard input, so the curve
    // cannot be dragged here.
    mGateGraph->setEnabled(false);
    {
        const std::string name = DriverName("GateGraph");
        cSyscallPollLocker lock;
        if (!name.empty())
            mGateGraph->Graph()->Init(name.c_str());
    }
    mGainReductionMeter =
        Meter("GainReductionMeter", QRect(78, 0, 7, 65), true, mGainReductionMeterDriver, "GainReductionMeter");
    // Links come last because they look up the names of the drivers made above. A block with
    // neither behaviour keeps its widgets but gets no links.
    if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryChannelLocked)
        ChannelLockedLinkGate1();
    else if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryFollowSel)
        FollowSelLinkGate1();
}

void cEastSpecialBlock::CreateComp1()
{
    mSideChainOutputMeter =
        Meter("SideChainOutputMeter", QRect(0, 0, 7, 65), false, mSideChainOutputMeterDriver, "SideChainOutputMeter");
    mCompressorGraph = new cCompressorGraphWidget(this);
    mCompressorGraph->setObjectName(QStringLiteral("CompressorGraph"));
    mCompressorGraph->setGeometry(EastSpecialBlockDetail::Scaled(10, 0, 65, 65));
    mCompressorGraph->setEnabled(false);
    {
        const std::string name = DriverName("CompressorGraph");
        cSyscallPollLocker lock;
        if (!name.empty())
            mCompressorGraph->Init(name.c_str());
    }
    mGainReductionMeter =
        Meter("GainReductionMeter", QRect(78, 0, 7, 65), true, mGainReductionMeterDriver, "GainReductionMeter");
    // A compressor block has two output meters, which a gate block lacks. Both are made before the
    // channel is known; the link step or SetSelectedChannel hides the right one for a mono
    // channel.
    mLeftOutputMeter = Meter("LeftProcessingOutputMeter", QRect(88, 0, 7, 65), false, mLeftOutputMeterDriver,
                             "LeftProcessingOutputMeter");
    mRightOutputMeter = Meter("RightProcessingOutputMeter", QRect(94, 0, 7, 65), false, mRightOutputMeterDriver,
                              "RightProcessingOutputMeter");
    if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryChannelLocked)
        ChannelLockedLinkComp1();
    else if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryFollowSel)
        FollowSelLinkComp1();
}

void cEastSpecialBlock::CreateGate2()
{
    // The panel comes first because it makes the side-chain select object and sets the own key,
    // and the link methods called at the end use the select object and the histogram.
    CreateSideChainPanel();
    CreateHistogram();
    mHistogram->setObjectName(QStringLiteral("GateHistogramMeter"));
    if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryChannelLocked)
        ChannelLockedLinkGate2();
    else if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryFollowSel)
        FollowSelLinkGate2();
}

void cEastSpecialBlock::CreateComp2()
{
    CreateSideChainPanel();
    CreateHistogram();
    mHistogram->setObjectName(QStringLiteral("CompHistogramMeter"));
    if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryChannelLocked)
        ChannelLockedLinkComp2();
    else if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryFollowSel)
        FollowSelLinkComp2();
}

void cEastSpecialBlock::CreateHistogram()
{
    using namespace EastSpecialBlockDetail;
    mHistogram = new cHistogramWidget(this);
    // The side-chain panel above is 46 units high, so starting at 56 leaves 10 units between the
    // two.
    mHistogram->setGeometry(Scaled(0, 56, 101, 40));
    mHistogram->Init(cGainReductionMinimum, 0, cHistogramValues);
}

void cEastSpecialBlock::CreateSideChainPanel()
{
    using namespace EastSpecialBlockDetail;
    // Deleting the panel also deletes the label, source text and graph, which are its children.
    delete mSideChainPanel;
    const double s = cScreenScaling::GetScalingFactor();
    const QSize size(int(std::lround(101 * s)), int(std::lround(46 * s)));
    mSideChainPanel = new cImageWidget(this);
    mSideChainPanel->setObjectName(QStringLiteral("SideChainPanel"));
    mSideChainPanel->setFixedSize(size);
    mSideChainPanel->move(0, 0);
    QPixmap picture(size);
    picture.fill(QColor(cPanelColour));
    {
        QPainter painter(&picture);
        cDrawingUtility::SetHighQuality(painter);
        // The rectangle is larger than the picture, so that the outline's straight edges fall
        // outside it. At scale 1 and a width of 101 it runs from -0.5 to 101.5, and the one-pixel
        // pen covers -1 to 0 on the left. Inside the picture only the rounded corners let the
        // panel colour through.
        const QRectF rect(0.5 - s, 0.5 - s, size.width() - 1 + 2 * s, size.height() - 1 + 2 * s);
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, QColor(5, 78, 96, 205));
        gradient.setColorAt(1, QColor(74, 140, 201, 205));
        painter.setPen(QColor(cPanelColour));
        painter.setBrush(gradient);
        painter.drawRoundedRect(rect, 2 * s, 2 * s);
    }
    mSideChainPanel->SetPixmap(picture, cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);

    // A locked block knows its channel from the start. One that follows the selection holds a
    // default key until SetSelectedChannel brings the first channel.
    mOwnChannelKey = EastBlock::BehaviourOf(mBlock) == eSoftRotaryChannelLocked ? EastBlock::LockedKeyOf(mBlock)
                                                                                : sChannelStripKey();
    const std::string selectName = DriverName("SideChainSource");
    if (!selectName.empty())
    {
        cSyscallPollLocker lock;
        mSideChainSelect = new cSideChainSelectQObject(nullptr, selectName.c_str());
    }
    // The select object belongs to the network side, so the connection is queued: the key is
    // handed over to the GUI thread before any text is changed.
    if (mSideChainSelect != nullptr)
        connect(mSideChainSelect, &cSideChainSelectQObject::NetworkSelectedSource, this,
                &cEastSpecialBlock::SetTargetChannelStripKey, Qt::QueuedConnection);

    const sFontStyle& style = mServices.GetStyles().ProjectFonts()->mStyles[cPanelTextStyle];
    auto* label = new cTextDisplay(QStringLiteral("SC Src"), style, mSideChainPanel);
    label->setObjectName(QStringLiteral("SideChainSourceLabel"));
    label->setGeometry(Scaled(0, 0, 50, 13));
    // Stays empty until NotifySourceText runs for the first time, after a source key or a selected
    // channel has arrived.
    mSourceText = new cTextDisplay(QString(), style, mSideChainPanel);
    mSourceText->setObjectName(QStringLiteral("SideChainSourceText"));
    mSourceText->setGeometry(Scaled(0, 13, 52, 30));
    mSourceText->SetTextWrapMode(Qt::TextWordWrap);

    mSideChainGraph = new cParametricWidget(mSideChainPanel);
    mSideChainGraph->setObjectName(QStringLiteral("SideChainGraph"));
    mSideChainGraph->setGeometry(Scaled(53, 4, 44, 38));
    const std::string graphName = DriverName("SideChainGraph");
    {
        cSyscallPollLocker lock;
        if (!graphName.empty())
            mSideChainGraph->Init(graphName.c_str(), cParametricWidget::ePEQModeSideChainFilters);
    }
    // The band order must match the frequency links: band 0 is the high pass, on
    // cSideChainGraphFrequency, and band 1 the low pass, on the parameter after it. Swapping one
    // without the other would draw each frequency on the wrong slope.
    mSideChainGraph->SetEQType(0, cSideChainLowType);
    mSideChainGraph->SetEQType(1, cSideChainHighType);
    mSideChainGraph->HideAllGridLines(true);
    mSideChainGraph->setEnabled(false);
    mSideChainGraph->SetFillSeparateCurves(false);
}

// Looks up the channel named in the block's key, taking the left half of a pair. It is null when
// the model, its manager or the channel is missing, and the link methods then leave the block
// unlinked.
cChannel* cEastSpecialBlock::LockedChannel() const
{
    iUIChannels* model = mServices.GetChannels();
    cChannelManager* channels = model != nullptr ? model->GetChannelManager() : nullptr;
    return channels != nullptr ? EastSpecialBlockDetail::FirstHalf(channels->GetChannel(EastBlock::LockedKeyOf(mBlock)))
                               : nullptr;
}

std::string cEastSpecialBlock::SelectorLite() const
{
    return UnitObjectName::Join(EastZoneShell::SurfacePrefix(this), ChannelSelectorLiteProtocol::cName);
}

std::string cEastSpecialBlock::EngineName(const char* pattern, int number) const
{
    return UnitObjectName::Make(EastZoneShell::EnginePrefix(this).c_str(), pattern, number);
}

void cEastSpecialBlock::LinkMeter(cMeterWidgetDriverWrapper* driver, UWORD method)
{
    // Method 0 stands for no meter point, so such a meter is left unlinked, as is one whose driver
    // was never made.
    if (driver != nullptr && method != 0)
        driver->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, method), 0);
}

void cEastSpecialBlock::ChannelLockedLinkGate1()
{
    using namespace EastSpecialBlockDetail;
    cChannel* channel = LockedChannel();
    if (channel == nullptr)
        return;
    // The meters are linked before the gate's front end is looked up, so they still work when that
    // has no name.
    LinkMeter(mSideChainOutputMeterDriver, cMeteringUtility::GetParamPoint(channel->GetPostGateSCMeterPoint()));
    LinkMeter(mGainReductionMeterDriver, cMeteringUtility::GetParamPoint(channel->GetGateGRMeterPoint()));
    const std::string gate = EastZoneShell::GateFrontEnd(this, channel);
    if (gate.empty())
        return;
    const std::string graph = DriverName("GateGraph");
    const UWORD in = Base(GateProtocol::eEnable);
    Bind(gate, Base(GateProtocol::eType), graph, Base(GG::eType), true);
    Bind(gate, in, graph, Base(GG::eGateIn), true);
    Bind(gate, Base(GateProtocol::eDepth), graph, Base(GG::eDepth), true);
    Bind(gate, Base(GateProtocol::eThreshold), graph, Base(GG::eThreshold), true);
    // The second use of the in state, one way only: it tells the gain-reduction meter whether the
    // gate is in, and the meter has nothing to send back.
    Bind(gate, in, NameOf(mGainReductionMeterDriver), cMeterDisplayState, false);
}

// These links name the selector and not a channel, so they are made once and stay when the
// selection changes; SetSelectedChannel makes no parameter links. Apart from the source they pair
// up the same values as ChannelLockedLinkGate1.
void cEastSpecialBlock::FollowSelLinkGate1()
{
    using namespace EastSpecialBlockDetail;
    LinkMeter(mSideChainOutputMeterDriver, DynamicsMeters::cGateSideChain);
    LinkMeter(mGainReductionMeterDriver, DynamicsMeters::cGateGainReduction);
    const std::string lite = SelectorLite();
    const std::string graph = DriverName("GateGraph");
    Bind(lite, GateSelector::cType, graph, Base(GG::eType), true);
    Bind(lite, GateSelector::cIn, graph, Base(GG::eGateIn), true);
    Bind(lite, GateSelector::cDepth, graph, Base(GG::eDepth), true);
    Bind(lite, GateSelector::cThreshold, graph, Base(GG::eThreshold), true);
    Bind(lite, GateSelector::cIn, NameOf(mGainReductionMeterDriver), cMeterDisplayState, false);
}

void cEastSpecialBlock::ChannelLockedLinkComp1()
{
    using namespace EastSpecialBlockDetail;
    cChannel* channel = LockedChannel();
    // A channel without a compressor has nothing to link, so all the meters and the graph stay at
    // rest.
    if (channel == nullptr || !channel->HasComp())
        return;
    LinkMeter(mSideChainOutputMeterDriver, cMeteringUtility::GetParamPoint(channel->GetPostCompSCMeterPoint()));
    LinkMeter(mGainReductionMeterDriver, cMeteringUtility::GetParamPoint(channel->GetCompGRMeterPoint()));
    // One point serves both outputs: the left meter takes it as it is, the right meter its
    // right-hand counterpart.
    const sMeterPoint output = channel->GetPostCompMeterPoint();
    LinkMeter(mLeftOutputMeterDriver, cMeteringUtility::GetParamPoint(output));
    // A mono channel's right output meter would stay dark: it is hidden.
    if (channel->IsStereo())
        LinkMeter(mRightOutputMeterDriver, cMeteringUtility::GetParamPoint(output.GetRHSMeterPoint()));
    else
        mRightOutputMeter->hide();
    const std::string compressor = EastZoneShell::CompressorFrontEnd(this, channel);
    if (compressor.empty())
        return;
    const std::string graph = DriverName("CompressorGraph");
    // Bind is called row by row, so each link is checked for empty names by itself.
    for (const ParameterLink::sRow& link : CompressorGraphLinks(compressor, true, graph))
        Bind(link);
    Bind(compressor, CompressorProtocol::P_ENABLED, NameOf(mGainReductionMeterDriver), cMeterDisplayState, false);
}

void cEastSpecialBlock::FollowSelLinkComp1()
{
    using namespace EastSpecialBlockDetail;
    LinkMeter(mSideChainOutputMeterDriver, DynamicsMeters::cCompSideChain);
    LinkMeter(mGainReductionMeterDriver, DynamicsMeters::cCompGainReduction);
    LinkMeter(mLeftOutputMeterDriver, DynamicsMeters::cCompOutputLeft);
    // The right output is linked whatever is selected; for a mono channel SetSelectedChannel hides
    // its meter, and the link stays ready for the next stereo one.
    LinkMeter(mRightOutputMeterDriver, DynamicsMeters::cCompOutputRight);
    const std::string lite = SelectorLite();
    const std::string graph = DriverName("CompressorGraph");
    for (const ParameterLink::sRow& link : CompressorGraphLinks(lite, false, graph))
        Bind(link);
    Bind(lite, CompSelector::cIn, NameOf(mGainReductionMeterDriver), cMeterDisplayState, false);
}

void cEastSpecialBlock::ChannelLockedLinkGate2()
{
    using namespace EastSpecialBlockDetail;
    cChannel* channel = LockedChannel();
    if (channel == nullptr || !channel->HasGate())
        return;
    // The second argument is the channel followed so far and the third the new one; null as the
    // second means that the widget followed none yet.
    if (cHistogramManager* histograms = EastZoneShell::HistogramManager())
        histograms->ConnectGateWidget(mHistogram, nullptr, channel);
    // Kept so that the destructor can name this channel when it disconnects the histogram.
    mHistogramChannel = channel;
    // Channel numbers count from 0 and the engine's object names from 1: channel 0 uses the
    // objects numbered 1.
    const int number = channel->GetChannelNumber() + 1;
    const std::string filter = EngineName(GateProtocol::cSideChainFilterIntermediatePattern, number);
    const std::string graph = DriverName("SideChainGraph");
    // The bypass only flows towards the graph, while the two frequencies are linked both ways.
    Bind(filter, cSideChainGraphBypass, graph, cSideChainGraphBypass, false);
    Bind(filter, cSideChainGraphFrequency, graph, cSideChainGraphFrequency, true);
    Bind(filter, UWORD(cSideChainGraphFrequency + 1), graph, UWORD(cSideChainGraphFrequency + 1), true);
    if (mSideChainSelect != nullptr)
        Bind(EngineName(GateProtocol::cSideChainSelectPattern, number), cSideChainSelectQObject::cSourceMethod,
             mSideChainSelect->GetName(), cSideChainSelectQObject::cSourceMethod, false);
}

// The histogram is not connected here, because the selected channel is not known yet;
// SetSelectedChannel connects it. The side-chain source is linked both ways, unlike in the
// channel-locked case.
void cEastSpecialBlock::FollowSelLinkGate2()
{
    using namespace EastSpecialBlockDetail;
    const std::string lite = SelectorLite();
    const std::string graph = DriverName("SideChainGraph");
    Bind(lite, GateSelector::cSideChainBypass, graph, cSideChainGraphBypass, false);
    Bind(lite, GateSelector::cSideChainHPF, graph, cSideChainGraphFrequency, true);
    Bind(lite, GateSelector::cSideChainLPF, graph, UWORD(cSideChainGraphFrequency + 1), true);
    if (mSideChainSelect != nullptr)
        Bind(lite, cSideChainSelectQObject::cGateSideChainSourceMethod, mSideChainSelect->GetName(),
             cSideChainSelectQObject::cSourceMethod, true);
}

void cEastSpecialBlock::ChannelLockedLinkComp2()
{
    using namespace EastSpecialBlockDetail;
    cChannel* channel = LockedChannel();
    if (channel == nullptr || !channel->HasComp())
        return;
    // Connected before the front end is looked up, since the histogram follows the channel itself
    // and does not need that name.
    if (cHistogramManager* histograms = EastZoneShell::HistogramManager())
        histograms->ConnectCompWidget(mHistogram, nullptr, channel);
    mHistogramChannel = channel;
    const std::string compressor = EastZoneShell::CompressorFrontEnd(this, channel);
    if (compressor.empty())
        return;
    const bool input = channel->isInput();
    const int number = channel->GetChannelNumber() + 1;
    // The compressor's side-chain filter has no frequency words of its own
    // (its bands travel as records): the graph shows its state.
    Bind(compressor, CompressorProtocol::P_SIDE_CHAIN_BYPASS, DriverName("SideChainGraph"), cSideChainGraphBypass,
         false);
    // Inputs and mixes number their select objects separately, so the channel's kind has to choose
    // the name pattern before the number means anything.
    if (mSideChainSelect != nullptr)
        Bind(EngineName(input ? CompressorProtocol::cInputSideChainSelectPattern
                              : CompressorProtocol::cMixSideChainSelectPattern,
                        number),
             cSideChainSelectQObject::cSourceMethod, mSideChainSelect->GetName(),
             cSideChainSelectQObject::cSourceMethod, false);
}

void cEastSpecialBlock::FollowSelLinkComp2()
{
    using namespace EastSpecialBlockDetail;
    const std::string lite = SelectorLite();
    const std::string graph = DriverName("SideChainGraph");
    Bind(lite, CompSelector::cSideChainBypass, graph, cSideChainGraphBypass, false);
    // High pass first, then low pass: the order in which CreateSideChainPanel gave the two bands
    // their types.
    Bind(lite, CompSelector::cSideChainHPF, graph, cSideChainGraphFrequency, true);
    Bind(lite, CompSelector::cSideChainLPF, graph, UWORD(cSideChainGraphFrequency + 1), true);
    if (mSideChainSelect != nullptr)
        Bind(lite, cSideChainSelectQObject::cCompressorSideChainSourceMethod, mSideChainSelect->GetName(),
             cSideChainSelectQObject::cSourceMethod, true);
}

// Moves the parts that links through the selector cannot move: the right meter's visibility, the
// histogram and the own key. A null channel changes nothing, so the block goes on showing the last
// one, and a channel-locked block ignores the selection altogether.
void cEastSpecialBlock::SetSelectedChannel(cChannel* channel)
{
    if (channel == nullptr || EastBlock::BehaviourOf(mBlock) != eSoftRotaryFollowSel)
        return;
    if (mRightOutputMeter != nullptr)
        mRightOutputMeter->setVisible(channel->IsStereo());
    if (mHistogram != nullptr)
    {
        const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
        cHistogramManager* histograms = EastZoneShell::HistogramManager();
        // The histogram moves only to a channel that has the processor this block shows. Otherwise
        // mHistogramChannel keeps naming the channel still connected, which is what the next
        // connect call and the destructor need as the old channel.
        const bool follows = (type == eSoftRotaryBlockComp2 && channel->HasComp()) ||
                             (type == eSoftRotaryBlockGate2 && channel->HasGate());
        if (follows)
        {
            if (histograms != nullptr && type == eSoftRotaryBlockComp2)
                histograms->ConnectCompWidget(mHistogram, mHistogramChannel, channel);
            else if (histograms != nullptr)
                histograms->ConnectGateWidget(mHistogram, mHistogramChannel, channel);
            mHistogramChannel = channel;
        }
    }
    if (mSideChainPanel != nullptr)
    {
        // The text depends on the own key too: with an unchanged source, selecting that source
        // channel turns its name into Self Keyed, and selecting another turns it back.
        mOwnChannelKey = channel->GetChannelStripKey();
        NotifySourceText();
    }
}

void cEastSpecialBlock::SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey)
{
    mSideChainSourceKey = TargetChannelStripKey;
    NotifySourceText();
}

void cEastSpecialBlock::NotifySourceText()
{
    // Drops the previous source's name signal first, on every path, so at most one channel is
    // followed and the early returns below leave none. On the first call the connection is empty
    // and disconnecting it does nothing.
    disconnect(mSourceNameConnection);
    if (mSourceText == nullptr)
        return;
    const sChannelStripKey key = mSideChainSourceKey;
    // Tested before the type, so a channel keyed by itself needs no lookup and no name to follow.
    if (key == mOwnChannelKey)
    {
        mSourceText->SetText(tr("Self Keyed"));
        return;
    }
    // Types no source text describes (none, the retired main, beyond the matrices).
    const bool described = (key.mType >= eChannelStripInput && key.mType <= eChannelStripMain) ||
                           key.mType == eChannelStripMonoMatrix || key.mType == eChannelStripStereoMatrix;
    if (!described)
    {
        mSourceText->SetText(tr("Unhandled: %1, %2").arg(int(key.mType)).arg(int(key.mNumber)));
        return;
    }
    iUIChannels* model = mServices.GetChannels();
    cChannelManager* channels = model != nullptr ? model->GetChannelManager() : nullptr;
    // For a stereo source the left half supplies both the name and the name signal. The type tests
    // below still use the key as it arrived.
    cChannel* source = channels != nullptr ? EastSpecialBlockDetail::FirstHalf(channels->GetChannel(key)) : nullptr;
    if (source == nullptr)
    {
        mSourceText->SetText(tr("Unknown: %1, %2").arg(int(key.mType)).arg(int(key.mNumber)));
        return;
    }
    // A main by its description; an input pair with the stereo prefix; the
    // mixes (groups, auxes, FX sends, matrices) by their short type name.
    const QString typeName = cProjectUIUtility::GetChannelTypeShortName(key.mType, true);
    QString text;
    if (key.mType == eChannelStripMain)
        text = QStringLiteral("%1 - %2").arg(source->GetName(),
                                             cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber));
    else if (key.mType == eChannelStripInput && source->IsStereo())
        text = QStringLiteral("%1 - %2 %3")
                   .arg(source->GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(), typeName);
    else
        text = QStringLiteral("%1 - %2").arg(source->GetName(), typeName);
    // A renamed source runs this method again, which builds the text afresh and replaces this
    // connection. The signal's new name is not passed on; the text reads it from the channel.
    mSourceNameConnection =
        connect(source, QOverload<QString>::of(&cChannel::NameChanged), this, &cEastSpecialBlock::NotifySourceText);
    mSourceText->SetText(text);
}

void cEastSpecialBlock::CompressorTypeChanged(eCompressType type)
{
    using namespace EastSpecialBlockDetail;
    // Accepts 0 to 6. A 7 or a negative number is traced and leaves the block showing what it did
    // before.
    if (int(type) < 0 || int(type) > cPeakLimiter)
    {
        KV_ERR("Unhandled CompressType: %d", int(type));
        return;
    }
    // Only type 6 hides the side-chain meter and panel; changing to any of 0 to 5 shows them
    // again. A block holds either the meter or the panel, hence the separate null tests.
    const bool sideChain = int(type) != cPeakLimiter;
    if (mSideChainOutputMeter != nullptr)
        mSideChainOutputMeter->setVisible(sideChain);
    if (mSideChainPanel != nullptr)
        mSideChainPanel->setVisible(sideChain);
    if (mCompressorGraph != nullptr)
        mCompressorGraph->show();
}

void cEastSpecialBlock::GateTypeChanged(eGateType type)
{
    // Accepts 0 and 1 only; other values are traced and change nothing. Both gate types use the
    // same graph, so no part is hidden for either.
    if (int(type) < 0 || int(type) > 1)
    {
        KV_ERR("Unhandled GateType: %d", int(type));
        return;
    }
    if (mGateGraph != nullptr)
        mGateGraph->show();
}
