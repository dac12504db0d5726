/*
 * Builds a row of panels, one for each EQ band, each showing the band's width, frequency and gain
 * beside a switch for the band's type. The view makes the panels first, then gives each the same
 * selector name, from which a panel works out its band's parameter addresses and links its drivers
 * to them. A type change comes back from the type driver through the panel to the value display,
 * which hides the values that type doesn't use. A change of channel relinks nothing here; it only
 * shows or hides the panels.
 */
#include "TouchScreen/Forms/South/Views/PEQValues/cSouthValueView.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/Views/SouthEQGround.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cCustomValueWidget.h"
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
// The two limits lie equally far from 0x8000: 0x8000 - 0x7100 and 0x8F00 - 0x8000 are both 0x0F00,
// or 3840 steps.
constexpr UWORD cGainLowest = 0x7100;
constexpr UWORD cGainHighest = 0x8F00;

cCustomValueWidget* MakeValue(const iUIStyles& styles, QSize size, bool fill, const char* style)
{
    auto* value = new cCustomValueWidget(styles.TouchScreenFonts()->Style(cValueFont), size,
                                         cValueWidgetBase::SLIDER_BOX, fill, nullptr);
    value->SetCustomStyle(QString::fromLatin1(style));
    // Mouse events pass through to the widget beneath, so the value can't be dragged or clicked
    // here.
    value->setAttribute(Qt::WA_TransparentForMouseEvents);
    return value;
}

// Returns a temporary, so a c_str() taken from it is valid only until the end of the full
// expression, here the driver's constructor call.
std::string Named(const char* name, const char* suffix)
{
    return std::string(name) + suffix;
}
}

cSouthValueDisplay::cSouthValueDisplay(QWidget* parent)
    : QWidget(parent)
    , mBasePanel(new cStyledPanel(this))
    , mWidthLabel(new cLabeledComponent(mBasePanel))
    , mFreqLabel(new cLabeledComponent(mBasePanel))
    , mGainLabel(new cLabeledComponent(mBasePanel))
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mBasePanel);
    // Fixed positions, with no layout inside the base panel. The rectangles overlap at their
    // corners: width reaches x 90, y 71 while gain starts at x 70, y 60, so the stacking order of
    // the labels matters there.
    mWidthLabel->setGeometry(10, 10, 80, 61);
    mFreqLabel->setGeometry(144, 20, 91, 61);
    mGainLabel->setGeometry(70, 60, 91, 61);
    resize(248, 139);
}

cSouthValueDisplay::~cSouthValueDisplay() = default;

// Makes the value widgets and then their drivers, since each driver is built on its widget. Link()
// does nothing until this has run.
void cSouthValueDisplay::Init(const cTouchScreenServices& services, const char* name)
{
    const sFontStyle& label = services.GetStyles().TouchScreenFonts()->Style(cLabelFont);
    cExternalControllerManager* manager = services.GetControllers();
    mBasePanel->SetStyle(QStringLiteral("SOUTH_MAIN"), false);

    mWidthWidget = MakeValue(services.GetStyles(), QSize(60, 30), true, "YELLOW_NO_LR");
    mWidthLabel->Init(QCoreApplication::translate("cSouthValueDisplay", "Width"), label, mWidthWidget, 2, LABEL_ABOVE);
    mFrequencyWidget = MakeValue(services.GetStyles(), QSize(80, 40), false, "GREEN_NO_LR");
    mFreqLabel->Init(QCoreApplication::translate("cSouthValueDisplay", "Freq"), label, mFrequencyWidget, 2,
                     LABEL_ABOVE);
    mGainWidget = MakeValue(services.GetStyles(), QSize(80, 40), false, "RED_NO_LR");
    mGainLabel->Init(QCoreApplication::translate("cSouthValueDisplay", "Gain"), label, mGainWidget, 2, LABEL_ABOVE);

    // Held to the end of the method, so the three drivers and their interpreter connections are
    // made under one lock.
    cSyscallPollLocker lock;
    mWidthDriver = new cUserControlDataRepresenter(mWidthWidget, Named(name, "_Value_Display_Width").c_str(),
                                                   cProjectUIUtility::GetPEQWidthRepresentedData(), manager,
                                                   cUserControl::ABSOLUTE, false, nullptr);
    // The starting range runs from the first band's lowest frequency to the last band's highest,
    // the same in each panel. Link() then ties the driver to the band's own range address.
    mFrequencyDriver = new cUserControlDriverWrapper(
        &gFormatFreqHz, mFrequencyWidget, Named(name, "_Value_Display_Freq").c_str(), SouthEQ::Band(0).mLowestFrequency,
        SouthEQ::Band(SouthEQ::cNumberOfBands - 1).mHighestFrequency, false, manager, cUserControl::ABSOLUTE);
    mGainDriver =
        new cUserControlDriverWrapper(&gFormatGainOneDP, mGainWidget, Named(name, "_Value_Display_Gain").c_str(),
                                      cGainLowest, cGainHighest, false, manager, cUserControl::ABSOLUTE);
    // The cast gives the braced list a single element type, which the loop needs. The cast of
    // parent() is unchecked: it relies on each driver being a child of its value widget. A driver
    // without an interpreter is skipped.
    for (cUserControlDriverWrapper* driver :
         {static_cast<cUserControlDriverWrapper*>(mWidthDriver), mFrequencyDriver, mGainDriver})
        if (cKVCCValueInterpreterQObject* interpreter = driver->GetValueInterpreter())
            static_cast<cValueWidgetBase*>(driver->parent())->ConnectToValueInterpreter(interpreter);
}

void cSouthValueDisplay::Link(const sSouthBandAddresses& band)
{
    // Init() makes the three drivers together, so this one stands for them all.
    if (!mFrequencyDriver)
        return;
    cSyscallPollLocker lock;
    // The range goes first, so that the frequency driver already has its range link when its value
    // is linked.
    mFrequencyDriver->LinkRange(band.mRange, 0);
    mWidthDriver->Link(band.mWidth, 0, true);
    mFrequencyDriver->Link(band.mFrequency, 0, true);
    mGainDriver->Link(band.mGain, 0, true);
}

// Frequency stays visible for every type; only width and gain depend on it.
void cSouthValueDisplay::UpdateEQType(int type)
{
    mWidthLabel->setVisible(SouthEQ::TypeShowsWidth(type));
    mGainLabel->setVisible(SouthEQ::TypeShowsGain(type));
    mFreqLabel->show();
}

cSouthValuePanel::cSouthValuePanel(QWidget* parent)
    : cStyledPanel(parent)
    , mBandTypeSwitch(new cSwitchWidget(this))
    , mValueDisplay(new cSouthValueDisplay(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QHBoxLayout();
    title->setSpacing(0);
    title->setContentsMargins(4, 2, 4, 2);
    mBandTypeSwitch->setMinimumSize(26, 28);
    mBandTypeSwitch->setMaximumSize(28, 28);
    mBandTypeSwitch->resize(28, 28);
    title->addWidget(mBandTypeSwitch);
    title->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Item 1 is the spacer: it takes the spare width and keeps the switch at the left.
    title->setStretch(1, 1);
    layout->addLayout(title);
    auto* body = new QVBoxLayout();
    // The -1 leaves the top margin unset, which Qt takes as 0 in a nested layout.
    body->setContentsMargins(4, -1, 4, 4);
    body->addWidget(mValueDisplay, 1);
    layout->addLayout(body, 1);
    resize(308, 276);
    // Comes last, once the children exist and their unscaled sizes are set.
    cZEMScreenScaling::ScaleWidget(this);
}

// The type drivers are deleted here, under the lock, while the switch they serve still exists;
// QWidget's destructor deletes the child widgets only afterwards.
cSouthValuePanel::~cSouthValuePanel()
{
    cSyscallPollLocker lock;
    delete mBandTypeSwitchDriver;
    delete mBandTypeDriver;
}

void cSouthValuePanel::Init(const cTouchScreenServices& services, int view, int mode, const QString& title,
                            const std::string& selector)
{
    mMode = mode;
    mBand = SouthEQ::BandOfMode(mode);
    mPanelStyle = SouthEQ::PanelStyleOfMode(mode);
    // The name is built from the title as passed in, which the view has already translated, so the
    // driver names follow the language too.
    mPanelName = SouthEQ::PanelName(view, title.toLocal8Bit().constData());
    setObjectName(QString::fromLocal8Bit(mPanelName.c_str()));
    SetStyle(mPanelStyle, false);
    SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
    // Must precede CreateBandAssignments(), whose Link() would otherwise find no drivers. Names
    // are chained: a panel named "P" gets a width driver named "P PEQ Graph
    // Widget_Value_Display_Width".
    mValueDisplay->Init(services, (mPanelName + " PEQ Graph Widget").c_str());
    CreateBandAssignments(UBYTE(mBand), selector.c_str());
    // The value widgets were made by Init() above, after the constructor's scaling had run.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

void cSouthValuePanel::CreateBandAssignments(UBYTE band, const char* selector)
{
    using SouthEQ::SelectorParameter;
    // The values are matched by position, so their order must stay range, width, frequency, gain.
    mValueDisplay->Link({ParameterLink::AtMethod(selector, SelectorParameter(band, SouthEQ::eRange)),
                         ParameterLink::AtMethod(selector, SelectorParameter(band, SouthEQ::eWidth)),
                         ParameterLink::AtMethod(selector, SelectorParameter(band, SouthEQ::eFrequency)),
                         ParameterLink::AtMethod(selector, SelectorParameter(band, SouthEQ::eGain))});
    const SouthEQ::sBandTypeDrivers drivers =
        SouthEQ::CreateBandTypeDrivers(mBandTypeSwitch, mPanelName, band, selector, true);
    mBandTypeSwitchDriver = drivers.mSwitch;
    mBandTypeDriver = drivers.mType;
    // Without a type driver no type arrives, and the width and gain labels stay as they are.
    if (mBandTypeDriver)
        connect(mBandTypeDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthValuePanel::UpdateEQType);
}

void cSouthValuePanel::UpdateEQType(int type)
{
    mBandType = type;
    mValueDisplay->UpdateEQType(type);
}

cSouthValueView::cSouthValueView(const cTouchScreenServices& services, int view, const cSouthConfigDataBase* config,
                                 const std::string& surfacePrefix, QWidget* parent)
    : cSquishableWidget(parent, false, false)
    , cSouthConfigurable(config)
    , mServices(services)
    , mView(view)
    , mSouthPanel(new cStyledPanel(this))
{
    setObjectName(QStringLiteral("SouthValueView"));
    // Fractions are dropped: a factor of 1.5 gives 1536 by 244, from 244.5.
    resize(int(1024 * cScreenScaling::GetScalingFactor()), int(163 * cScreenScaling::GetScalingFactor()));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mSouthPanel);
    auto* row = new QHBoxLayout(mSouthPanel);
    row->setSpacing(cZEMScreenScaling::ScalePlain(5));
    row->setContentsMargins(cZEMScreenScaling::ScalePlain(4), cZEMScreenScaling::ScalePlain(4),
                            cZEMScreenScaling::ScalePlain(4), 0);
    // Equal stretch shares the row's width evenly. The panels must all exist before CreateUI(),
    // which initialises them by band index.
    for (auto& panel : mPanels)
    {
        panel = new cSouthValuePanel(mSouthPanel);
        row->addWidget(panel, 1);
    }
    CreateUI(surfacePrefix);
}

cSouthValueView::~cSouthValueView() = default;

void cSouthValueView::CreateUI(const std::string& surfacePrefix)
{
    mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"), false);
    const std::string selector = SouthEQ::SelectorName(surfacePrefix);
    for (int band = 0; band < SouthEQ::cNumberOfBands; ++band)
    {
        const SouthEQ::sBand& data = SouthEQ::Band(band);
        mPanels[size_t(band)]->Init(mServices, mView, data.mMode,
                                    QCoreApplication::translate("cUICommonTr", data.mTitle), selector);
        mPanels[size_t(band)]->SetFont(mServices.GetStyles().TouchScreenFonts()->Style(cPanelTitleFont), false);
    }
    SouthEQ::CreateOverlays(mServices, this);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        // The signal reports only later changes, so the current channel is applied by hand
        // straight after connecting. Without a channels object the panels keep their initial
        // visibility.
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cSouthValueView::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

void cSouthValueView::ChangeChannel(cChannel* channel)
{
    const bool show = SouthEQ::ShowsEQ(channel);
    for (cSouthValuePanel* panel : mPanels)
        panel->setVisible(show);
}
