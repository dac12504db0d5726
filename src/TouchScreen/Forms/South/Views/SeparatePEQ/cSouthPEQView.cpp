/*
 * Lays out one panel per PEQ band and wires everything once, during construction: each panel's
 * switch, width value and graph are linked by name to one selector object, so a channel change
 * makes no new links here. Values then travel over those links, while Qt signals carry the
 * decisions: a band type shows or hides the width, and the two full-range options and the selected
 * channel choose the graphs' frequency range. The view creates its full-range drivers before it
 * first calls ChangeChannel, which reads them. Driver creation, linking and deletion run under
 * cSyscallPollLocker.
 */
#include "TouchScreen/Forms/South/Views/SeparatePEQ/cSouthPEQView.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/Views/SouthEQGround.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"
#include "ZEMQtGUIComponents/EQViews/SinglePEQWidget.h"
#include "ZEMQtGUIComponents/EQViews/cEQTypeSwitchDriver.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace SouthEQ::Fonts;

namespace
{
}

// Only creates and arranges the child widgets. Names, styles, drivers and links follow in Init,
// because they depend on the view number, the band and the selector.
cSouthPEQPanel::cSouthPEQPanel(const cTouchScreenServices& services, QWidget* parent)
    : cStyledPanel(parent)
    , mBandTypeSwitch(new cSwitchWidget(this))
    , mWidthLabel(new cTextDisplay(this))
    , mWidthValue(new cCompactValueWidget(this, 0))
    , mPEQGraph(new cSinglePEQWidget(services.GetChannels(), services.GetControllers(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QHBoxLayout();
    title->setSpacing(0);
    title->setContentsMargins(4, 2, 4, 2);
    mBandTypeSwitch->setFixedSize(28, 28);
    title->addWidget(mBandTypeSwitch);
    title->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mWidthLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mWidthLabel->setMinimumWidth(30);
    title->addWidget(mWidthLabel);
    mWidthValue->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mWidthValue->setMinimumWidth(20);
    title->addWidget(mWidthValue);
    // Index 1 is the spacer added above. Giving it the stretch keeps the type switch at the left
    // edge and pushes the width label and value to the right.
    title->setStretch(1, 1);
    layout->addLayout(title);
    auto* body = new QVBoxLayout();
    body->setContentsMargins(4, -1, 4, 4);
    body->addWidget(mPEQGraph, 1);
    layout->addLayout(body, 1);
    resize(308, 276);
}

// The drivers go in the destructor's body, while the widgets they were built on still exist; Qt
// deletes child widgets later, in the base destructors. The switch and type drivers are null for
// the two middle bands, which delete accepts.
cSouthPEQPanel::~cSouthPEQPanel()
{
    cSyscallPollLocker lock;
    delete mBandTypeSwitchDriver;
    delete mBandTypeDriver;
    delete mWidthDriver;
}

// Call it once per panel: it overwrites the driver pointers that the destructor deletes. Names are
// built from the view number and title. For view 1, mode 11 and the title "HM", the band is 2, the
// panel is "South View 1 HM", its graph "South View 1 HM PEQ Graph Widget" and its width driver
// "Small South View 1 HM Width Driver".
void cSouthPEQPanel::Init(const cTouchScreenServices& services, int view, int mode, const QString& title,
                          const std::string& selector)
{
    mMode = mode;
    mBand = SouthEQ::BandOfMode(mode);
    mPanelStyle = SouthEQ::PanelStyleOfMode(mode);
    mPanelName = SouthEQ::PanelName(view, title.toLocal8Bit().constData());
    setObjectName(QString::fromLocal8Bit(mPanelName.c_str()));
    SetStyle(mPanelStyle, false);
    SetFont(services.GetStyles().TouchScreenFonts()->Style(cPEQPanelTitleFont), false);
    SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
    // The graph is initialised under the same string that CreateBandAssignments later gets as link
    // destination, so the two must stay identical.
    const std::string graph = mPanelName + " PEQ Graph Widget";
    mPEQGraph->Init(graph.c_str(), cSinglePEQWidget::ePEQModes(mode), false);

    mWidthLabel->SetFontStyle(services.GetStyles().TouchScreenFonts()->Style(cSmallTextFont));
    mWidthLabel->SetText(QCoreApplication::translate("cSouthPEQPanel", "Width:"));
    mWidthLabel->SetAlignment(Qt::AlignVCenter);
    mWidthValue->Init(services.GetStyles().TouchScreenFonts()->Style(cLabelFont), cValueWidgetBase::NO_BACKGROUND_BOX);
    // Mouse events pass through the value to the widget beneath it, so the width can be read here
    // but not dragged.
    mWidthValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        // This scope releases the lock before CreateBandAssignments runs, which takes the lock
        // itself. The width driver must be created here first, as CreateBandAssignments links it
        // without a null check.
        cSyscallPollLocker lock;
        mWidthDriver =
            new cUserControlDataRepresenter(mWidthValue, ("Small " + mPanelName + " Width Driver").c_str(),
                                            cProjectUIUtility::GetPEQWidthRepresentedData(), services.GetControllers(),
                                            cUserControl::ABSOLUTE, false, nullptr);
        if (cKVCCValueInterpreterQObject* interpreter = mWidthDriver->GetValueInterpreter())
            mWidthValue->ConnectToValueInterpreter(interpreter);
    }
    CreateBandAssignments(UBYTE(mBand), selector.c_str(), graph.c_str());
}

// Makes the type drivers and then links the band's parameters to the graph. Range and type are
// linked one way, from selector to graph; frequency, width, gain and the bypasses are linked both
// ways.
void cSouthPEQPanel::CreateBandAssignments(UBYTE band, const char* selector, const char* graph)
{
    const SouthEQ::sBandTypeDrivers drivers =
        SouthEQ::CreateBandTypeDrivers(mBandTypeSwitch, mPanelName, band, selector, true);
    mBandTypeSwitchDriver = drivers.mSwitch;
    mBandTypeDriver = drivers.mType;
    // The middle bands get no type driver, so nothing is connected for them: mBandType stays 0 and
    // their width stays visible.
    if (mBandTypeDriver)
        connect(mBandTypeDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthPEQPanel::UpdateEQType);
    const UWORD typeParameter = SouthEQ::TypeParameter(band);
    const std::string source(selector);
    const std::string destination(graph);
    cSyscallPollLocker lock;

    using namespace SouthEQ;
    const UWORD width = SelectorParameter(band, eWidth);
    const UWORD frequency = SelectorParameter(band, eFrequency);
    const UWORD gain = SelectorParameter(band, eGain);
    mWidthDriver->Link(ParameterLink::AtMethod(selector, width), 0, true);
    Link(source, SelectorParameter(band, eRange), destination, cSinglePEQWidgetDriver::cFrequencyRangeMethod, false);
    Link(source, frequency, destination, cSinglePEQWidgetDriver::cFrequencyMethod, true);
    Link(source, width, destination, cSinglePEQWidgetDriver::cWidthMethod, true);
    Link(source, gain, destination, cSinglePEQWidgetDriver::cGainMethod, true);
    Link(source, SelectorParameter(band, eBypass), destination, cSinglePEQWidgetDriver::cBandBypassMethod, true);
    // This is the bypass of the whole EQ, not of one band. It is linked in each panel because each
    // panel has a graph of its own.
    Link(source, ChannelSelectorProtocol::P_PEQ_IN, destination, cSinglePEQWidgetDriver::cBypassMethod, true);
    // A type parameter of 0 means that the band has no selectable type, so there is nothing to
    // link.
    if (typeParameter != 0)
        Link(source, typeParameter, destination, cSinglePEQWidgetDriver::cTypeMethod, false);
    mPEQGraph->Link(ParameterLink::AtMethod(selector, frequency), ParameterLink::AtMethod(selector, gain));
}

// Without full range the limits come from the band table: band 2 gets 32098 to 54709. The flag is
// kept so that IsFullRange can report the last choice.
void cSouthPEQPanel::SwitchToFullRange(bool fullRange)
{
    mFullRange = fullRange;
    const SouthEQ::sBand& band = SouthEQ::Band(mBand);
    if (fullRange)
        mPEQGraph->SetFreqRange(cSinglePEQWidget::cFullRangeMinimum, cSinglePEQWidget::cFullRangeMaximum);
    else
        mPEQGraph->SetFreqRange(band.mLowestFrequency, band.mHighestFrequency);
}

// Turning the option off also hides the values that are on screen now, so the change shows at once
// and not only at the next channel change.
void cSouthPEQPanel::SetShowValuesWhenChangingChannel(bool show)
{
    mPEQGraph->mShowValuesOnChannelChange = show;
    if (!show)
    {
        mPEQGraph->HideFrequencyValue();
        mPEQGraph->HideGainValue();
    }
}

// Receives the type from the band's type driver. Type 2, for example, hides both the width label
// and its value, while type 0 shows them; hiding just one would leave a label without a number or
// the reverse.
void cSouthPEQPanel::UpdateEQType(int type)
{
    mBandType = type;
    const bool show = SouthEQ::TypeShowsWidth(type);
    mWidthLabel->setVisible(show);
    mWidthValue->setVisible(show);
}

// The panels are added in band order, so the index in mPanels is the band number that CreateUI
// passes to SouthEQ::Band. They must exist before CreateUI, which dereferences each of them.
// Scaling comes last, when the overlays have been added as well.
cSouthPEQView::cSouthPEQView(const cTouchScreenServices& services, int view, const cSouthConfigDataBase* config,
                             const std::string& surfacePrefix, const std::string& enginePrefix, QWidget* parent)
    : cSquishableWidget(parent, false, false)
    , cSouthConfigurable(config)
    , mServices(services)
    , mView(view)
    , mSouthPanel(new cStyledPanel(this))
{
    setObjectName(QStringLiteral("SouthPEQView"));
    resize(1024, 163);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mSouthPanel);
    auto* row = new QHBoxLayout(mSouthPanel);
    row->setSpacing(5);
    row->setContentsMargins(4, 4, 4, 0);
    for (auto& panel : mPanels)
    {
        panel = new cSouthPEQPanel(mServices, mSouthPanel);
        row->addWidget(panel, 1);
    }
    CreateUI(surfacePrefix, enginePrefix);
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

// The panels delete their own drivers; only the two full-range drivers belong to the view itself.
cSouthPEQView::~cSouthPEQView()
{
    cSyscallPollLocker lock;
    delete mInputFullRangeDriver;
    delete mMixFullRangeDriver;
}

// The order matters: full-range drivers, then panels, then configuration, then the first
// ChangeChannel. That last call reads the drivers and sets the panels' range and visibility for
// the channel already selected, for which no ChannelChanged signal would come.
void cSouthPEQView::CreateUI(const std::string& surfacePrefix, const std::string& enginePrefix)
{
    using namespace EqualiserProtocol::PEQAttributes;
    mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"), false);
    {
        cSyscallPollLocker lock;
        mInputFullRangeDriver = new cQtSignalSlotSwitchDriver(
            QString::asprintf("South View %d Input Full Range Driver", mView).toLocal8Bit().constData(), 50, true);
        mMixFullRangeDriver = new cQtSignalSlotSwitchDriver(
            QString::asprintf("South View %d Mix Full Range Driver", mView).toLocal8Bit().constData(), 50, true);
        // Both signals are connected before the drivers are linked, so a first value arriving over
        // a link already reaches its slot.
        connect(mInputFullRangeDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthPEQView::SetInputFullRange);
        connect(mMixFullRangeDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthPEQView::SetMixFullRange);
        mInputFullRangeDriver->Link(
            ParameterLink::AtMethod(UnitObjectName::Join(enginePrefix, cInputName).c_str(), P_ALLOW_FULL_RANGE), 0, 1);
        mMixFullRangeDriver->Link(
            ParameterLink::AtMethod(UnitObjectName::Join(enginePrefix, cMixName).c_str(), P_ALLOW_FULL_RANGE), 0, 1);
    }
    const std::string selector = SouthEQ::SelectorName(surfacePrefix);
    for (int band = 0; band < SouthEQ::cNumberOfBands; ++band)
    {
        const SouthEQ::sBand& data = SouthEQ::Band(band);
        mPanels[size_t(band)]->Init(mServices, mView, data.mMode,
                                    QCoreApplication::translate("cUICommonTr", data.mTitle), selector);
        // Has to follow Init, which sets a title font too; the later call wins. Both font
        // constants are 2, so the style is the same for now.
        mPanels[size_t(band)]->SetFont(mServices.GetStyles().TouchScreenFonts()->Style(cPanelTitleFont), false);
    }
    SouthEQ::CreateOverlays(mServices, this);
    Reconfigure();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cSouthPEQView::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

// A missing configuration, or one that is not a cGraphsConfigData, makes the cast give null and
// counts as "do not show".
void cSouthPEQView::Reconfigure()
{
    const auto* graphs = dynamic_cast<const cGraphsConfigData*>(GetConfig());
    const bool show = graphs && graphs->GetShowValuesOnChannelSelect();
    for (cSouthPEQPanel* panel : mPanels)
        panel->SetShowValuesWhenChangingChannel(show);
}

void cSouthPEQView::SwitchToFullRange(bool fullRange)
{
    for (cSouthPEQPanel* panel : mPanels)
        panel->SwitchToFullRange(fullRange);
}

// A null channel or one without an EQ hides the panels and leaves their range untouched. Otherwise
// the range is set before the panels are shown. Channel types other than input, FX return and mix
// have no full-range option here and get the bands' own ranges.
void cSouthPEQView::ChangeChannel(cChannel* channel)
{
    if (!SouthEQ::ShowsEQ(channel))
    {
        for (cSouthPEQPanel* panel : mPanels)
            panel->hide();
        return;
    }
    const auto type = channel->GetChannelType();
    bool fullRange = false;
    if (type == cChannel::CHANNEL_TYPE_INPUT || type == cChannel::CHANNEL_TYPE_FX_RETURN)
        fullRange = mInputFullRangeDriver->GetValue();
    else if (type == cChannel::CHANNEL_TYPE_MIX)
        fullRange = mMixFullRangeDriver->GetValue();
    SwitchToFullRange(fullRange);
    for (cSouthPEQPanel* panel : mPanels)
        panel->show();
}

namespace
{
// Null when there is no channel manager or no channel is selected; both slots below test for it.
cChannel* SelectedChannel(const cTouchScreenServices& services)
{
    iUIChannels* channels = services.GetChannels();
    return channels ? channels->GetCurrentlySelectedChannel() : nullptr;
}
}

// The option can change while a channel of another kind is selected. It is then ignored here and
// not lost, because ChangeChannel reads the driver's current value when an input or FX return is
// selected next.
void cSouthPEQView::SetInputFullRange(bool fullRange)
{
    const cChannel* channel = SelectedChannel(mServices);
    if (channel && (channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT ||
                    channel->GetChannelType() == cChannel::CHANNEL_TYPE_FX_RETURN))
        SwitchToFullRange(fullRange);
}

// The counterpart for mixes: with an input selected, a change of the mix option leaves the graphs
// as they are.
void cSouthPEQView::SetMixFullRange(bool fullRange)
{
    const cChannel* channel = SelectedChannel(mServices);
    if (channel && channel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX)
        SwitchToFullRange(fullRange);
}
