/*
 * Builds a page with band faders, a response graph, an output meter and a row of controls for the
 * selected mix's graphic equaliser. The constructor creates the type network object, lays out and
 * scales the widgets, makes their drivers and then links them once to the channel selector. A
 * change of channel leaves those links alone and only refreshes the meter's stereo state, the
 * permission overlay and the rotary. A type that arrives from the network is queued to the form
 * before it restyles the faders. The type object's creation and removal, like the linking, happen
 * under the system call poll lock.
 */
#include "TouchScreen/Forms/Processing/GEQ/cGraphicEQForm.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/ProcessingPageParts.h"
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelTypePermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQFreqResponseGraph.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidgetBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <vector>

namespace GraphicEQFormDetail
{
namespace CSP = ChannelSelectorProtocol;
namespace MRP = MeteringRepeaterProtocol;

// The selector's GEQ parameters after its 28 band gains: out, then type.
constexpr UWORD cGEQOutMethod = CSP::P_FIRST_GEQ_BAND + CSP::cNumberOfGEQBands;
// With bands 0 to 27, the out parameter lies at P_FIRST_GEQ_BAND + 28 and the type at + 29. Both
// move if the band count changes.
constexpr UWORD cGEQTypeMethod = cGEQOutMethod + 1;
// The selected mix's post-GEQ meter pair (left or mono, right).
constexpr UWORD cOutLeftMethod = MRP::P_SELECTED_FIRST + 8;
constexpr UWORD cOutRightMethod = MRP::P_SELECTED_FIRST + 9;

constexpr char cBankName[] = "Processing GEQ Widget";
constexpr char cPlotName[] = "Processing";
constexpr char cInSwitchName[] = "GEQ In Out Switch";
constexpr char cFaderFlipName[] = "GEQ Fader Flip Switch";
// The name of the surface panel's own switch object, the far end of the link. cFaderFlipName above
// names this form's driver, so the two must not be swapped.
constexpr const char* cSurfaceFaderFlipName = SurfacePanelProtocol::cGEQFaderFlipSwitch;
constexpr char cTypeListName[] = "GEQ Type Select Combo";
constexpr char cOutMeterName[] = "Processing GEQ Out Meter";
// -48 dB to 0 dB in 1/256 dB.
constexpr GAIN cMeterFloor = -12288;

constexpr int cLabelFont = 4;

// The type parameter drives this list by index and also reaches cTypeDriver as an eGEQType, so the
// rows must stay in the order of that enum's values. Otherwise the list would name one type while
// the faders show the style of another.
const char* const cGEQTypes[] = {
    QT_TRANSLATE_NOOP("cGraphicEQForm", "Constant-Q"),
    QT_TRANSLATE_NOOP("cGraphicEQForm", "Proportional-Q"),
    QT_TRANSLATE_NOOP("cGraphicEQForm", "Digi-GEQ"),
    QT_TRANSLATE_NOOP("cGraphicEQForm", "Hybrid"),
};

using ProcessingPageParts::Font;
using ProcessingPageParts::Scaled;

// Puts a switch into its labelled holder and keeps the holder where it was.
cSwitchWidget* LabelledSwitch(cLabeledComponent* holder, const QString& label, const char* style)
{
    const QRect place = holder->geometry();
    // Starts without a parent and is handed to the holder through Init. It did not exist when the
    // scaling pass ran, which is why its size goes through Scaled here.
    auto* widget = new cSwitchWidget(nullptr);
    SetSwitchWidgetStyleAndFonts(widget, QString::fromLatin1(style));
    widget->setFixedSize(Scaled(55), Scaled(30));
    holder->Init(label, Font(cLabelFont), widget, 0, LABEL_ABOVE);
    holder->setGeometry(place);
    return widget;
}
} // namespace GraphicEQFormDetail

// The form's GEQ type network object: a type received goes to the form.
class cGraphicEQForm::cTypeDriver : public cGraphicEQTypeDriver
{
public:
    // The object takes the fixed name that CreateStaticAssignments uses as the destination of the
    // type link.
    explicit cTypeDriver(cGraphicEQForm& form)
        : cGraphicEQTypeDriver(cGraphicEQForm::cTypeDriverName)
        , mForm(form)
    {
    }

protected:
    // Touches no widget itself: the form's function of the same name only queues the work.
    void NewGEQType(eGEQType type) override { mForm.NewGEQType(type); }

private:
    // The form owns this object and deletes it in its destructor, so the reference stays valid for
    // the object's whole life.
    cGraphicEQForm& mForm;
};

cGraphicEQForm::cGraphicEQForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    {
        // The inner braces end the lock as soon as the network object exists, so the widgets are
        // built without holding it. CreateStaticAssignments takes a lock of its own later.
        cSyscallPollLocker lock;
        mTypeNetObject = std::make_unique<cTypeDriver>(*this);
    }
    setObjectName(QStringLiteral("GraphicEQForm"));
    mHelpKey = QStringLiteral("GEQ");
    BuildLayout();
    setFixedSize(GraphicEQFormDetail::Scaled(790), GraphicEQFormDetail::Scaled(560));
    // Has to come between BuildLayout, which uses unscaled numbers, and CreateUI, which scales its
    // own.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    mLibraryForm = new cLibraryForm(this, mServices, eLibraryTypeGEQ);
    CreatePermissionsBlocks();
    CreateStaticAssignments();
    // This comes last because ChangeChannel uses the meter driver, the overlay and the rotary
    // release made above. The signal reports only later changes, so the channel already selected
    // is applied by hand. Without a channel manager the form keeps the permissions of
    // eChannelStripNone.
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cGraphicEQForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

// The reset is explicit so that the network object goes while the lock is held and the form's
// members still exist. Left to the automatic destruction of members, it would go after the lock
// had been released.
cGraphicEQForm::~cGraphicEQForm()
{
    cSyscallPollLocker lock;
    mTypeNetObject.reset();
}

// Coordinates are those of an unscaled 790 by 560 page. The main panel ends at 10 + 411 = 421 and
// the lower one runs from 427 to 549. The main panel's content is arranged by layouts, while the
// lower panel's holders have fixed places.
void cGraphicEQForm::BuildLayout()
{
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(10, 10, 770, 411);
    auto* rows = new QVBoxLayout(mMainPanel);
    rows->setSpacing(10);
    rows->setContentsMargins(10, 10, 10, 10);
    auto* plotRow = new QHBoxLayout();
    plotRow->setObjectName(QStringLiteral("mGEQPlotLayout"));
    // The right margin of 26 equals the fader row's spacing of 6 plus the meter's minimum width of
    // 20. With the meter at that width, the plot ends level with the fader bank below it.
    plotRow->setContentsMargins(0, 0, 26, 0);
    mGEQPlot = new cGraphicEQFreqResponseGraph(mServices.GetChannels(), mMainPanel);
    mGEQPlot->setObjectName(QStringLiteral("mGEQPlot"));
    mGEQPlot->setMinimumHeight(95);
    plotRow->addWidget(mGEQPlot);
    rows->addLayout(plotRow);
    auto* faderRow = new QHBoxLayout();
    faderRow->setObjectName(QStringLiteral("mGEQFaderLayout"));
    faderRow->setSpacing(6);
    mGEQWidget = new cGraphicEQWidget(mServices.GetChannels(), mServices.GetControllers(), mMainPanel);
    mGEQWidget->setObjectName(QStringLiteral("mGEQWidget"));
    faderRow->addWidget(mGEQWidget);
    mGEQOutputMeter = new cStereoReadyMeterContainer(mMainPanel);
    mGEQOutputMeter->setObjectName(QStringLiteral("mGEQOutputMeter"));
    // The meter keeps its width and grows only in height, so spare width in the row goes to the
    // faders.
    mGEQOutputMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    mGEQOutputMeter->setMinimumWidth(20);
    faderRow->addWidget(mGEQOutputMeter);
    rows->addLayout(faderRow);

    mInOutComponentPanel = new cStyledPanel(this);
    mInOutComponentPanel->setObjectName(QStringLiteral("mInOutComponentPanel"));
    mInOutComponentPanel->setGeometry(10, 427, 770, 122);
    // The three labelled components are empty holders here; CreateUI puts the switches and the
    // type list into them.
    mInOutLEDSwitch = new cLabeledComponent(mInOutComponentPanel);
    mInOutLEDSwitch->setGeometry(60, 35, 71, 60);
    mGEQTypeCombo = new cLabeledComponent(mInOutComponentPanel);
    mGEQTypeCombo->setGeometry(270, 30, 201, 60);
    mFaderFlipSwitch = new cLabeledComponent(mInOutComponentPanel);
    mFaderFlipSwitch->setGeometry(595, 35, 111, 60);
}

// Needs the scaled holders from BuildLayout and leaves everything unlinked. What the controls show
// until CreateStaticAssignments are defaults.
void cGraphicEQForm::CreateUI()
{
    using namespace GraphicEQFormDetail;
    cExternalControllerManager* controllers = mServices.GetControllers();

    // 1. Panels.
    for (cStyledPanel* panel : {mMainPanel, mInOutComponentPanel})
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    // 2. and 3. The in switch (lit while the GEQ is in) and the fader flip.
    mInSwitch = LabelledSwitch(mInOutLEDSwitch, QCoreApplication::translate("cUICommonTr", "IN", "Processing control"),
                               "LATCHING_GREY_GREEN");
    mInSwitch->setObjectName(QStringLiteral("GEQInSwitch"));
    // The linked parameter says that the GEQ is out, so the switch is inverted to light "IN" at 0.
    mInSwitch->SetInverted(true);
    mInDriver = new cSwitchControlDriverWrapper(mInSwitch, cInSwitchName);
    mFaderFlipSwitchWidget = LabelledSwitch(
        mFaderFlipSwitch, QCoreApplication::translate("cGraphicEQForm", "GEQ Fader Flip"), "MOMENTARY_DEFAULT");
    mFaderFlipSwitchWidget->setObjectName(QStringLiteral("GEQFaderFlipSwitch"));
    mFaderFlipDriver = new cSwitchControlDriverWrapper(mFaderFlipSwitchWidget, cFaderFlipName);

    // 4. The output meter.
    mGEQOutputMeter->Init(cMeterFloor, 0);
    mGEQOutputMeter->ShowScaleNumbers(true);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mGEQOutputMeter, cOutMeterName);

    // 5. Band faders and the response graph.
    const QString style = cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQConstantQ);
    mGEQWidget->Init(cBankName, GEQBands::cCount, style, true);
    mGEQPlot->Init(QString::fromLatin1(cPlotName), GEQBands::cCount);
    mGEQWidget->SetStyle(style);

    // 6. The type list.
    mTypeList = ProcessingPageParts::MakeListSelection(this);
    mTypeList->setObjectName(QStringLiteral("GEQTypeList"));
    mTypeList->setFixedHeight(Scaled(35));
    {
        // The holder's place is saved across Init and put back, as LabelledSwitch does for the
        // switches.
        const QRect place = mGEQTypeCombo->geometry();
        mGEQTypeCombo->Init(QCoreApplication::translate("cGraphicEQForm", "GEQ Type"), Font(cLabelFont), mTypeList, 0,
                            LABEL_ABOVE);
        mGEQTypeCombo->setGeometry(place);
    }
    for (const char* type : cGEQTypes)
        mTypeList->AddItem(QCoreApplication::translate("cGraphicEQForm", type), true);
    // Chosen before the list's driver exists, so this default cannot be sent out as a change of
    // type.
    mTypeList->SetCurrentIndex(0);
    mTypeDriver = new cListboxControlDriverWrapper(mTypeList->GetUserControl(), cTypeListName, controllers,
                                                   cListboxControlDriverWrapper::INDEX_DRIVER);

    // 7. and 8. Highlights over the faders.
    const QRect over(0, 0, Scaled(724), Scaled(286));
    mHighlight = ProcessingPageParts::MakeCPRHighlight(mGEQWidget, CPR_TARGET_GEQ, "CPRHighlightWidget", over);
    mListen = ProcessingPageParts::MakeListenHighlight(mGEQWidget, MONITOR_GEQ, over);
}

void cGraphicEQForm::CreatePermissionsBlocks()
{
    // Made after the panels so that Qt stacks it above them.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionMixGEQ);
    mRotaryRelease = new cPageRotaryRelease(this, mPermissionOverlay, mServices.GetControllers());
    // No channel has been applied yet, so this first call sets the overlay for eChannelStripNone.
    UpdatePermissionsBlocks();
}

// Each of the three names can come back empty, and each guards only its own links. With no
// selector name, for example, the bands, the type and the in switch stay unlinked, while the RTA,
// fader flip and meter links are still made.
void cGraphicEQForm::CreateStaticAssignments()
{
    using namespace GraphicEQFormDetail;
    mSelectorName = ProcessingPageParts::SelectorLiteName(this);
    const std::string bankSwitcher = ProcessingPageParts::SurfaceObjectName(this, BankSwitcherManagerProtocol::cName);
    const std::string faderFlip = ProcessingPageParts::SurfaceObjectName(this, cSurfaceFaderFlipName);
    cSyscallPollLocker lock;
    cGraphicEQWidgetDriver* bankDriver = mGEQWidget->GetGEQDriver();
    cGraphicEQWidgetDriver* plotDriver = mGEQPlot->GetGEQDriver();
    cRTAWidgetDriver* rtaDriver = mGEQPlot->GetRTADriver();
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    if (!mSelectorName.empty())
    {
        const std::string& selector = mSelectorName;
        // Band 0 is linked from P_FIRST_GEQ_BAND and band 27 from that number + 27. A band whose
        // fader has no network object is skipped without shifting the others, because the method
        // number comes from the band and not from the row count.
        for (UBYTE band = 0; band < GEQBands::cCount; ++band)
            if (const char* fader = mGEQWidget->GetBandFaderNetObjectName(band))
                links.push_back(
                    {AtMethod(selector, UWORD(CSP::P_FIRST_GEQ_BAND + band)), AtMethod(fader, PARAMETER_BASE)});
        // The out parameter feeds the bypass of both the fader bank and the plot, each guarded on
        // its own as either driver may be null.
        if (bankDriver != nullptr)
            links.push_back({AtMethod(selector, cGEQOutMethod),
                             AtMethod(bankDriver->GetName(), cGraphicEQWidgetDriver::cBypassMethod), false});
        if (plotDriver != nullptr)
        {
            links.push_back({AtMethod(selector, cGEQOutMethod),
                             AtMethod(plotDriver->GetName(), cGraphicEQWidgetDriver::cBypassMethod), false});
            // The plot gets no band gains from these rows: its curve data come from the selector's
            // graph parameter, followed by the redraw parameter.
            links.push_back({AtMethod(selector, CSP::P_GEQ_GRAPH),
                             AtMethod(plotDriver->GetName(), cGraphicEQWidgetDriver::cCoefficientsMethod), false});
            links.push_back({AtMethod(selector, CSP::P_GEQ_REDRAW),
                             AtMethod(plotDriver->GetName(), cGraphicEQWidgetDriver::cRedrawMethod), false});
        }
        // In this order: the graphs, then the type with its driver, then the in switch.
        ParameterLink::Make(links, ParameterLink::cLink);
        // The same vector collects the RTA rows below. Without clearing it, the final Make would
        // link the rows above a second time.
        links.clear();
        mTypeDriver->Link(AtMethod(selector, cGEQTypeMethod), 0);
        // The second destination of the type parameter: the list driver shows the type's name,
        // while this object passes it to the form for the fader style.
        ParameterLink::Make(
            {{AtMethod(selector, cGEQTypeMethod), AtMethod(cTypeDriverName, cGraphicEQTypeDriver::cTypeMethod)}},
            ParameterLink::cLink);
        mInDriver->Link(AtMethod(selector, cGEQOutMethod), 0, 1);
    }
    if (rtaDriver != nullptr)
    {
        // Only the peak band setting depends on the bank switcher's name; the frames below are
        // linked without it.
        if (!bankSwitcher.empty())
            links.push_back({AtMethod(bankSwitcher, BankSwitcherManagerProtocol::Method(
                                                        BankSwitcherManagerProtocol::P_SHOW_PEAK_BAND)),
                             AtMethod(rtaDriver->GetName(), cRTAWidgetDriver::cShowPeakBandMethod), false});
        // The one row marked cNoSync. It asks for no current value when linked, so the display
        // waits for the next summary to be sent.
        links.push_back({AtMethod(MRP::cName, MRP::P_RTA_SUMMARY),
                         AtMethod(rtaDriver->GetName(), cRTAWidgetDriver::cFrameMethod), false,
                         ParameterLink::cNoSync});
    }
    // Carries only RTA rows at this point. If the plot has no RTA driver, the list is empty.
    ParameterLink::Make(links, ParameterLink::cLink);
    // The flip is linked to the surface panel's switch and not to the selector, so it does not
    // depend on the selected channel.
    if (!faderFlip.empty())
        mFaderFlipDriver->Link(ParameterLink::AtMethod(faderFlip, PARAMETER_BASE), 0, 1);
    // Both sides are linked whatever the channel is; ChangeChannel then sets through SetStereo
    // whether the meter runs as stereo.
    mOutputMeterDriver->Link(AtMethod(MRP::cName, cOutLeftMethod), AtMethod(MRP::cName, cOutRightMethod), 0, true);
}

// A null channel or one without a GEQ changes nothing: mChannel, the meter and the overlay stay as
// the last accepted channel left them. No link is touched, since the selector's parameters follow
// the selection.
void cGraphicEQForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasGEQ())
        return;
    // Stored first because UpdatePermissionsBlocks reads the strip type from it. The rotary comes
    // last, once the overlay has been set for the new channel.
    mChannel = channel;
    mOutputMeterDriver->SetStereo(channel->IsStereo());
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

void cGraphicEQForm::FillCurvesSwitchStateChanged(UBYTE state)
{
    // Any nonzero state counts as on.
    mGEQPlot->SetFillSeparateCurves(state != 0);
}

void cGraphicEQForm::UpdatePermissionsBlocks()
{
    // Lets the function be called before CreatePermissionsBlocks has made the overlay.
    if (mPermissionOverlay == nullptr)
        return;
    const eChannelStripType type = mChannel != nullptr ? mChannel->GetChannelStripType() : eChannelStripNone;
    ChannelTypes::Guard(*mPermissionOverlay, ChannelTypes::PermissionsOf(type).mGEQ);
}

void cGraphicEQForm::UpdateTFTConnectedControls()
{
    if (mRotaryRelease != nullptr)
        mRotaryRelease->Update();
}

// The call is queued even when it comes from the GUI thread, so the caller returns before any
// widget changes. The type is captured by value and does not depend on the caller's data. As the
// form is the context object, Qt discards calls still waiting when the form is destroyed.
void cGraphicEQForm::NewGEQType(eGEQType type)
{
    QMetaObject::invokeMethod(
        this, [this, type] { ApplyGEQType(type); }, Qt::QueuedConnection);
}

// Runs from the event loop of the form's thread. Only the fader style changes here, as the type
// list gets its index over its own link.
void cGraphicEQForm::ApplyGEQType(eGEQType type)
{
    mGEQWidget->SetStyle(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(type));
}
