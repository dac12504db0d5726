/*
 * Shows all four bands in one graph, with a row of titled panels and type switches beneath it. The
 * constructor builds the widgets and CreateUI then names the graph and links the selector's
 * parameters to it by that name, so band values reach the graph over links and not through this
 * class. What remains at run time is small: ChangeChannel sets the visibility and Reconfigure
 * passes on one display option.
 */
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/cSouthUnifiedPEQView.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/Views/SouthEQGround.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/EQViews/LabelledPEQWidget.h"
#include "ZEMQtGUIComponents/EQViews/cEQTypeSwitchDriver.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace SouthEQ::Fonts;

namespace
{
namespace Graph = EqualiserProtocol::PEQGraphDriver;

// The graph groups its parameters by kind, with the bands side by side inside a block, whereas the
// selector groups them by band. Band 2 of a block is therefore the block's base plus 2. The base
// depends on the number of bands, which has to match the graph's four-band mode.
UWORD GraphParameter(Graph::eBlock block, UBYTE band)
{
    return UWORD(Graph::BlockBase(block, SouthEQ::cNumberOfBands) + band);
}
}

cSouthUnifiedPEQView::cSouthUnifiedPEQView(const cTouchScreenServices& services, int view,
                                           const cSouthConfigDataBase* config, const std::string& surfacePrefix,
                                           QWidget* parent)
    : cSquishableWidget(parent, false, false)
    , cSouthConfigurable(config)
    , mServices(services)
    , mView(view)
    , mSouthPanel(new cStyledPanel(this))
    , mFullRangePEQ(new cLabelledPEQWidget(services.GetChannels(), services.GetControllers(), mSouthPanel))
{
    setObjectName(QStringLiteral("SouthUnifiedPEQView"));
    resize(1024, 164);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mSouthPanel);
    auto* column = new QVBoxLayout(mSouthPanel);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // The heights are matched: 127 for the graph, 4 for the row's top margin and at least 32 for
    // the panels make 163, which fits the view's 164.
    mFullRangePEQ->setFixedSize(1024, 127);
    column->addWidget(mFullRangePEQ, 1);
    auto* row = new QHBoxLayout();
    row->setSpacing(5);
    row->setContentsMargins(4, 4, 4, 0);
    for (int band = 0; band < SouthEQ::cNumberOfBands; ++band)
    {
        auto* panel = new cStyledPanel(mSouthPanel);
        panel->setMinimumHeight(32);
        auto* typeSwitch = new cSwitchWidget(panel);
        // The switch is placed by hand and not by a layout: 2 down and 28 high, it ends at 30,
        // inside the panel's minimum height of 32.
        typeSwitch->setGeometry(4, 2, 28, 28);
        row->addWidget(panel, 1);
        mBandPanels[size_t(band)] = panel;
        mBandTypeSwitches[size_t(band)] = typeSwitch;
    }
    column->addLayout(row);
    CreateUI(surfacePrefix);
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

cSouthUnifiedPEQView::~cSouthUnifiedPEQView() = default;

// Needs the panels and switches from the constructor. The graph gets its name before the links
// that use it as destination, and the configuration is applied before the first ChangeChannel.
void cSouthUnifiedPEQView::CreateUI(const std::string& surfacePrefix)
{
    mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"), false);
    const std::string selector = SouthEQ::SelectorName(surfacePrefix);
    for (int band = 0; band < SouthEQ::cNumberOfBands; ++band)
    {
        const SouthEQ::sBand& data = SouthEQ::Band(band);
        cStyledPanel* panel = mBandPanels[size_t(band)];
        panel->SetStyle(QString::fromLatin1(data.mPanelStyle), false);
        panel->SetFont(mServices.GetStyles().TouchScreenFonts()->Style(cPanelTitleFont), false);
        panel->SetTitle(QCoreApplication::translate("cUICommonTr", data.mTitle),
                        UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
        // The last argument asks for no separate type driver: this view has no width value that
        // would have to follow the type.
        const SouthEQ::sBandTypeDrivers drivers = SouthEQ::CreateBandTypeDrivers(
            mBandTypeSwitches[size_t(band)], SouthEQ::PanelName(mView, data.mTitle), band, selector.c_str(), false);
        // Only the outer bands get a switch driver; for the two middle bands drivers.mSwitch is
        // null and there is nothing to keep.
        if (band == 0)
            mLFTypeDriver = drivers.mSwitch;
        else if (band == SouthEQ::cNumberOfBands - 1)
            mHFTypeDriver = drivers.mSwitch;
    }
    const std::string graph =
        QString::asprintf("South View %d Combined PEQ Graph Widget", mView).toLocal8Bit().toStdString();
    mFullRangePEQ->InitLabelled(graph.c_str(), 0, cParametricWidget::ePEQModeFourBands);
    {
        // One lock covers the whole set of graph links: 1 for the bypass, 5 for each of the 4
        // bands and 2 for the outer bands' types, 23 in all.
        cSyscallPollLocker lock;
        // The whole EQ's bypass once for the graph, then every band's own links.
        SouthEQ::Link(selector, ChannelSelectorProtocol::P_PEQ_IN, graph, Graph::cBypass, true);
        for (int band = 0; band < SouthEQ::cNumberOfBands; ++band)
            CreateMultiBandAssignments(UBYTE(band), selector.c_str(), graph.c_str(), 0);
    }
    // One call links every band's value labels.
    mFullRangePEQ->Link(mFullRangePEQ->SelectorBands(selector));
    // A disabled Qt widget handles no mouse or key input, so the graph only displays.
    mFullRangePEQ->setEnabled(false);
    SouthEQ::CreateOverlays(mServices, this);
    Reconfigure();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cSouthUnifiedPEQView::ChangeChannel);
        // Applies the channel that is already selected, since the signal reports only later
        // changes. Without a channel manager the widgets keep their initial visibility.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

// Expects the caller to hold the lock. Range and type run one way, from selector to graph, and the
// rest both ways. The remove value goes unchanged to each link; CreateUI passes 0.
void cSouthUnifiedPEQView::CreateMultiBandAssignments(UBYTE band, const char* selector, const char* graph, UBYTE remove)
{
    using namespace SouthEQ;
    const std::string source(selector);
    const std::string destination(graph);
    Link(source, SelectorParameter(band, eRange), destination, GraphParameter(Graph::eFrequencyRange, band), false,
         remove);
    Link(source, SelectorParameter(band, eFrequency), destination, GraphParameter(Graph::eFrequency, band), true,
         remove);
    Link(source, SelectorParameter(band, eWidth), destination, GraphParameter(Graph::eWidth, band), true, remove);
    Link(source, SelectorParameter(band, eGain), destination, GraphParameter(Graph::eGain, band), true, remove);
    Link(source, SelectorParameter(band, eBypass), destination, GraphParameter(Graph::eBandBypass, band), true, remove);
    // Zero for the middle bands, so they get five links and the outer bands six.
    if (const UWORD type = TypeParameter(band))
        Link(source, type, destination, GraphParameter(Graph::eType, band), false, remove);
}

// Sets only the flag and leaves values already on screen alone. A missing configuration or one of
// another type gives false.
void cSouthUnifiedPEQView::Reconfigure()
{
    const auto* graphs = dynamic_cast<const cGraphsConfigData*>(GetConfig());
    mFullRangePEQ->mShowValuesOnChannelChange = graphs && graphs->GetShowValuesOnChannelSelect();
}

// There is no frequency range to choose here, so only the visibility changes. A null channel or
// one without an EQ hides the graph and the band panels together, while mSouthPanel around them
// stays.
void cSouthUnifiedPEQView::ChangeChannel(cChannel* channel)
{
    const bool show = SouthEQ::ShowsEQ(channel);
    mFullRangePEQ->setVisible(show);
    for (cStyledPanel* panel : mBandPanels)
        panel->setVisible(show);
}
