/*
 * Runs the setup page of one PAFL bus at a time, held from zero in mPAFLNumber and shown from one.
 * The constructor builds the panels and the driver wrappers of their controls, then links the
 * wrappers to engine and surface parameters. A new bus number, from the field after a delay or
 * from the surface, goes through MoveToPAFLNumber, which unlinks the old bus before it links the
 * new one. A new mixer configuration rebuilds the mains boxes and links again. Linking, unlinking
 * and deleting wrappers happen under a cSyscallPollLocker.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cPAFLForm.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Delays/DelayUnitsTable.h"
#include "TouchScreen/Forms/Delays/cDelayUnitsForm.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringParts.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSocketSourceChooser.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontInfo>
#include <QSpacerItem>
#include <QTimer>

#include <string>

using namespace AudioMonitoringParts;

namespace
{
constexpr char cPAFLTraceSource[] = "TouchScreen/Forms/Setup/Audio/PAFLForm";
constexpr char cPAFLTitled[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr char cPAFLPlain[] = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
// The external input's trim meter: meter type 24 of the monitor DSP.
constexpr eMeterType cExtIpTrimMeterType = eMeterType(24);

// Asks the configuration source afresh on each call, so callers work with the present number of
// PAFLs and the present mains mode and not with a copy that a configuration change has outdated.
sMixerConfigurationSettings Configuration()
{
    sMixerConfigurationSettings settings;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(settings);
    return settings;
}

// Builds a label, an on/off switch and the switch's wrapper on one line of the panel and returns
// the wrapper, which is not linked yet. With the default positions the label ends at 200, ten
// units before the switch. The two output pointers may be null; a caller passes them when it has
// to hide the widgets later. Callers hold the poll lock, since the wrapper is made here.
cSwitchControlDriverWrapper* Row(QWidget* panel, const char* labelName, const char* switchName, int y,
                                 const QString& text, const char* driver, int labelX = 20, int switchX = 210,
                                 cTextDisplay** label = nullptr, cSwitchWidget** widget = nullptr)
{
    cTextDisplay* made = MakeLabel(panel, labelName, QRect(labelX, y, 180, 30), text);
    cSwitchWidget* control = MakeOnOffSwitch(panel, switchName, QRect(switchX, y, 40, 30));
    if (label)
        *label = made;
    if (widget)
        *widget = control;
    return new cSwitchControlDriverWrapper(control, driver);
}
} // namespace

cPAFLForm::cPAFLForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mPAFLNumberApplyTimer(new QTimer())
{
    setObjectName(QStringLiteral("PAFLForm"));
    mHelpKey = QStringLiteral("PAFL");
    {
        // The block keeps the lock just for reading the surface's number and frees it before the
        // widgets are built. Without a surface object the page starts at bus 0, shown as 1.
        cSyscallPollLocker lock;
        const cSurfaceDiscovery* discovery = services.GetStyles().SurfaceDiscoveryIfMade();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        mPAFLNumber = surface ? surface->GetPAFLNumber() : 0;
    }
    resize(780, 510);
    mSettingsPanel = MakePanel(this, "mSettingsPanel", QRect(7, 7, 270, 355), cPAFLTitled, tr("PAFL Settings"));
    mAFLPanel = MakePanel(mSettingsPanel, "mAFLPanel", QRect(10, 250, 250, 85), cPAFLPlain, QString());
    mTrimDelayPanel = MakePanel(this, "mTrimDelayPanel", QRect(7, 368, 270, 127), cPAFLPlain, QString());
    mExtIpToPAFLPanel =
        MakePanel(this, "mExtIpToPAFLPanel", QRect(283, 7, 235, 320), cPAFLTitled, tr("Ext Ip To PAFL Source"));
    mExtIpPreampPanel = MakePanel(this, "mExtIpPreampPanel", QRect(524, 7, 239, 320), cPAFLPlain, QString());
    mMainsToPAFLPanel =
        MakePanel(this, "mMainsToPAFLPanel", QRect(283, 333, 480, 162), cPAFLTitled, tr("Mains To PAFL"));
    mMainsToPAFLPanel->setFixedSize(480, 162);
    auto* layoutWidget = new QWidget(mMainsToPAFLPanel);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(70, 20, 401, 141);
    mMainsToPAFLHolder = new QHBoxLayout(layoutWidget);
    mMainsToPAFLHolder->setObjectName(QStringLiteral("mMainsToPAFLHolder"));
    mMainsToPAFLHolder->setSpacing(0);
    mMainsToPAFLHolder->setContentsMargins(0, 0, 0, 0);
    cZEMScreenScaling::ScaleWidget(this);

    // These four calls place their widgets in design units, and ScaleWidgetUIChildren scales them
    // afterwards. Whatever is made after that call, such as the setup menu and the mains boxes,
    // has to multiply by the scale itself.
    CreateSettingsPanel();
    CreateTrimDelayPanel();
    CreateExtIpToPAFLPanel();
    CreateMainToPAFLPanel();
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateSetupMenuPopup();

    // Made after the panels so that it lies above them. The mains boxes are built later still, but
    // inside one of those panels, and so stay beneath it.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);

    // The first mains boxes are built by the same slot that serves later configuration changes. It
    // has to follow the Create calls above, because it shows or hides the side labels and reads
    // the number field for the cross.
    MixerConfigurationChanged();
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cPAFLForm::MixerConfigurationChanged);

    // Needs the chooser from CreateExtIpToPAFLPanel, which is given the receive point of the
    // starting bus here.
    UpdateExtIpRecievePoint();
    CreateStaticAssignments();
    CreateDynamicPAFLAssignments(0);
}

cPAFLForm::~cPAFLForm()
{
    // The links go first, while the wrappers, their widgets and the bus number they were made with
    // still exist. The timer was created without a parent, so it has to be deleted by hand.
    CreateDynamicPAFLAssignments(cRemove);
    delete mPAFLNumberApplyTimer;
    cSyscallPollLocker lock;
    delete mPAFLNumberWrapper;
    delete mSurfacePAFLNumber;
}

// The external input's open source list lies over the page's switches and
// the mains' captions: the page's bubbles would lie on it and point at what
// it hides. The list's own show in any case.
bool cPAFLForm::HelpKeysOnPath() const
{
    const cListSelectionWidget* list = mExtIpChooser ? mExtIpChooser->GetList() : nullptr;
    return !(list && list->IsPopupShown());
}

void cPAFLForm::CreateSettingsPanel()
{
    {
        cTextDisplay* label =
            MakeLabel(mSettingsPanel, "mPaflNumberLabel", QRect(20, 40, 115, 30), QStringLiteral("PAFL Number:"));
        label->setMinimumSize(75, 12);
    }
    mPaflNumberLabelCross = new cImageWidget(mSettingsPanel);
    mPaflNumberLabelCross->setObjectName(QStringLiteral("mPaflNumberLabelCross"));
    mPaflNumberLabelCross->setGeometry(165, 40, 40, 30);
    mPaflNumberLabelCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::eScaleMode(0));
    mPAFLNumberField =
        new cValueWidget(Font(cLabelFont), QSize(40, 30), cValueWidget::eDisplayStyle(0), mSettingsPanel);
    mPAFLNumberField->setObjectName(QStringLiteral("PAFLNumberField"));
    mPAFLNumberField->setGeometry(210, 40, 40, 30);

    // Held to the end of the function: the wrappers below are made, and the first number is
    // posted, under this one lock.
    cSyscallPollLocker lock;
    mMixFollowsMixWrapper = Row(mSettingsPanel, "mMixFollowsMixPAFLLabel", "mMixFollowsMixPAFLSwitch", 75,
                                tr("Mix Follows Mix PAFL"), "PAFL Mix Follows Mix PAFL Switch");
    mMixFollowsInputWrapper = Row(mSettingsPanel, "mMixFollowsInputPAFLLabel", "mMixFollowsInputPAFLSwitch", 110,
                                  tr("Mix Follows Input PAFL"), "PAFL Mix Follows Input PAFL Switch");
    mSelFollowsWrapper = Row(mSettingsPanel, "mSelFollowsPAFLLabel", "mSelFollowsPAFLSwitch", 145,
                             tr("Sel Follows PAFL"), "PAFL Sel Follows PAFL Switch");
    mAdditiveModeWrapper = Row(mSettingsPanel, "mAdditiveModeLabel", "mAdditiveModeSwitch", 180, tr("Additive Mode"),
                               "PAFL Additive Mode Switch", 20, 210, &mAdditiveModeLabel, &mAdditiveModeSwitch);
    mOutputAFLWrapper =
        Row(mAFLPanel, "mOutputAFLLabel", "mOutputAFLSwitch", 10, tr("Output AFL"), "PAFL Output AFL Switch", 10, 200);
    mInputAFLWrapper =
        Row(mAFLPanel, "mInputAFLLabel", "mInputAFLSwitch", 45, tr("Input AFL"), "PAFL Input AFL Switch", 10, 200);

    mPAFLNumberWrapper = new cUserControlDriverWrapper(&gFormatNoUnits, mPAFLNumberField, "PAFL Mix Number Textfield",
                                                       1, 10, false, mServices.GetControllers(), cUserControl::DELTA);
    mPAFLNumberField->ConnectToValueInterpreter(mPAFLNumberWrapper->GetValueInterpreter());
    // The field counts from 1 and mPAFLNumber from 0, so bus 0 is posted as 1.
    // PAFLMixNumberChanged compares with the same offset, which is why this starting value sets
    // off no delayed change of bus.
    mPAFLNumberWrapper->PostContinuousControllerValue(UWORD(mPAFLNumber + 1));
    connect(mPAFLNumberWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPAFLForm::PAFLMixNumberChanged);
    connect(mPAFLNumberApplyTimer, &QTimer::timeout, this, &cPAFLForm::PAFLNumberApplyTimeout);
}

void cPAFLForm::CreateTrimDelayPanel()
{
    mTrimField = new cValueWidget(Font(cValueFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    mTrimField->setObjectName(QStringLiteral("PFLTrimField"));
    mDelayField = new cValueWidget(Font(cValueFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    mDelayField->setObjectName(QStringLiteral("PFLDelayField"));
    mDelay = new cLabeledComponent(mTrimDelayPanel);
    mDelay->setObjectName(QStringLiteral("mDelay"));
    mTrim = new cLabeledComponent(mTrimDelayPanel);
    mTrim->setObjectName(QStringLiteral("mTrim"));
    mDelayField->setFixedSize(80, 40);
    mTrim->Init(tr("PFL Trim"), Font(cLabelFont), mTrimField, 2, LABEL_ABOVE);
    mDelay->Init(tr("Delay"), Font(cLabelFont), mDelayField, 2, LABEL_ABOVE);
    mDelay->setGeometry(20, 21, 80, 70);
    mTrim->setGeometry(170, 21, 80, 70);
    cSyscallPollLocker lock;
    mTrimWrapper = new cUserControlDriverWrapper(&gFormatGainOneDP, mTrimField, "PAFL Trim TextField", 0x6800, 0x8000,
                                                 false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    mTrimField->ConnectToValueInterpreter(mTrimWrapper->GetValueInterpreter());
    // The field starts in the first unit of the table. DelayUnitsChanged later replaces just the
    // format, so the raw range of 0 to 16376 is the same in each unit.
    mDelayWrapper = new cUserControlDriverWrapper(gDelayUnitsTable[0].mFormat, mDelayField, "PAFL Delay TextField", 0,
                                                  16376, false, mServices.GetControllers(), cUserControl::DELTA);
    mDelayField->ConnectToValueInterpreter(mDelayWrapper->GetValueInterpreter());
}

void cPAFLForm::CreateExtIpToPAFLPanel()
{
    MakeLabel(mExtIpToPAFLPanel, "mExtIpToPAFLLabel", QRect(20, 75, 145, 30), tr("Ext Ip Talk To PAFL"));
    mExtIpToPAFLSwitch = MakeOnOffSwitch(mExtIpToPAFLPanel, "mExtIpToPAFLSwitch", QRect(175, 75, 40, 30));
    // The switch is linked to the mute parameter of the talk attenuator, so its sense has to be
    // turned round: ON, talk reaches the PAFL, means mute off.
    mExtIpToPAFLSwitch->SetInverted(true);
    mExtIpSourcePanel =
        MakePanel(mExtIpToPAFLPanel, "mExtIpSourcePanel", QRect(10, 120, 215, 185), cPAFLPlain, QString());

    // The chooser receives its panels, places, driver names and trace texts in this one block,
    // which therefore has to be complete before the chooser is made.
    cSocketSourceChooser::sLayout layout;
    layout.mSourcePanel = mExtIpSourcePanel;
    layout.mList = QRect(10, 10, 195, 30);
    layout.mFrame = QRect(68, 50, 80, 80);
    layout.mStatus = QRect(151, 70, 40, 40);
    layout.mApply = QRect(10, 145, 90, 30);
    layout.mCancel = QRect(115, 145, 90, 30);
    layout.mPreampPanel = mExtIpPreampPanel;
    layout.mPhantom = QRect(15, 50, 80, 60);
    layout.mGain = QRect(15, 140, 80, 70);
    layout.mPad = QRect(15, 240, 80, 60);
    // Wide enough for its caption, "Scene Recall", centred where the key stands.
    layout.mSceneSafe = QRect(95, 240, 100, 60);
    layout.mListName = QStringLiteral("PAFL Ext Ip Source Combo");
    layout.mSocketName = QStringLiteral("PAFL Ext Ip Source Socket Textfield");
    layout.mPhantomName = QStringLiteral("PAFL Ext Ip Source Phantom Power Switch");
    layout.mGainName = QStringLiteral("PAFL Ext Ip Source Gain Textfield");
    layout.mPadName = QStringLiteral("PAFL Ext Ip Source Pad Switch");
    layout.mPadExponentName = QStringLiteral("PAFL Ext Ip Source Pad Exponent Switcher");
    layout.mSceneSafeName = QStringLiteral("PAFL Ext Ip Scene Safe Switch");
    layout.mLocationSetsForPorts = true;
    layout.mTraceSource = cPAFLTraceSource;
    layout.mUnhandledSelectionText = "Unhandled source type selection:";
    mExtIpChooser = new cSocketSourceChooser(this, mServices, layout);
    // Connected before the chooser is given a receive point, so the first source shown is not
    // missed. The slot uses the trim holder and the meter made below, so the chooser must not get
    // a receive point until both exist.
    connect(mExtIpChooser, &cSocketSourceChooser::SourceShown, this, &cPAFLForm::ExtIpSourceShown);

    // The trim and the meter belong to the form but share the preamp panel with the chooser's
    // controls. The trim stands beside the gain at y 140, and the meter at x 210 clears the scene
    // safe key, which ends at 195.
    mExtIpTrimValue = new cValueWidget(Font(cLabelFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    mExtIpTrimValue->setObjectName(QStringLiteral("mExtIpTrimValue"));
    mExtIpTrimHolder = Label(mExtIpPreampPanel, QRect(110, 140, 80, 70), mExtIpTrimValue, QSize(80, 40),
                             Common("Trim", "Processing control"));
    mExtIpMeter = new cMeterWidget(mExtIpPreampPanel);
    mExtIpMeter->setObjectName(QStringLiteral("mExtIpMeter"));
    mExtIpMeter->setGeometry(210, 50, 11, 241);
    mExtIpMeter->setMinimumWidth(11);
    mExtIpMeter->Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 4608);

    cSyscallPollLocker lock;
    mExtIpToPAFLWrapper = new cSwitchControlDriverWrapper(mExtIpToPAFLSwitch, "PAFL Ext Ip To PAFL Switch");
    mExtIpTrimWrapper =
        new cUserControlDriverWrapper(&gFormatGainForceZero, mExtIpTrimValue, "PAFL Ext Ip Source Trim Textfield",
                                      0x6800, 0x9800, false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    mExtIpTrimValue->ConnectToValueInterpreter(mExtIpTrimWrapper->GetValueInterpreter());
    mExtIpMeterWrapper = new cMeterWidgetDriverWrapper(mExtIpMeter, "PAFL Ext Ip Source Trim Meter");
}

void cPAFLForm::CreateMainToPAFLPanel()
{
    // The labels run from x 5 to 80, while the holder of the boxes starts at x 70. The last 10
    // units of a label thus lie over the holder, which KeepColumnsClearOfTheSideLabels allows for
    // when there are six columns.
    auto side = [this](const char* name, int y, const QString& text) {
        auto* label = new cTextDisplay(text, Font(cMainsLabelFont), mMainsToPAFLPanel);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(5, y, 75, 17);
        label->setFixedSize(75, 17);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    mMainsToPAFLLeftLabel = side("mMainsToPAFLLeftLabel", 75, tr("PAFL Left"));
    mMainsToPAFLRightLabel = side("mMainsToPAFLRightLabel", 122, tr("PAFL Right"));
}

void cPAFLForm::CreateSetupMenuPopup()
{
    // Scaled here by hand, because the menu is made after the form's children were scaled.
    const QSize size(Scaled(300), Scaled(350));
    mSetupMenu =
        new cFormContextMenu(size, this, tr("PAFL Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetMenuPanelTitle(tr("PAFL Options"));
    mDelayUnitsForm = new cDelayUnitsForm(mServices, cDelayUnitsForm::PAFL_DELAYS, mSetupMenu->GetMenuPanel());
    mDelayUnitsForm->setFixedSize(size);
    mSetupMenu->SetMenuPanelTitle(QCoreApplication::translate("cDelayOptions", "Delay Units"));
    SetContextMenu(mSetupMenu);
    AddChildForm(mDelayUnitsForm);
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cPAFLForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cPAFLForm::SetTemperature);
}

void cPAFLForm::CreateStaticAssignments()
{
    using namespace BankSwitcherManagerProtocol;
    // Through the using directive, cName is the bank switcher manager's name. The links below
    // belong to the whole surface and not to one bus, so they are made once and MoveToPAFLNumber
    // leaves them alone. If the name comes back empty none of them is made, and the page does not
    // follow the surface's number.
    const std::string banks = SurfaceObjectName(this, cName);
    if (!banks.empty())
    {
        cSyscallPollLocker lock;
        mSelFollowsWrapper->Link(ParameterLink::AtMethod(banks.c_str(), Method(P_PAFL_TO_SELECT)), 0, 1);
        mMixFollowsInputWrapper->Link(ParameterLink::AtMethod(banks.c_str(), Method(P_INPUT_PAFL_TO_MIX)), 0, 1);
        mMixFollowsMixWrapper->Link(ParameterLink::AtMethod(banks.c_str(), Method(P_MIX_PAFL_TO_MIX)), 0, 1);
        // The number changed elsewhere (a soft key, another screen) moves
        // the page with it.
        mSurfacePAFLNumber = new cQtSignalSlotSwitchDriver("PAFL Form Surface PAFL Number", 50, true);
        // The queued connection runs the slot from the event loop, after the driver's own call has
        // returned. The slot takes the poll lock and relinks wrappers, which should not happen in
        // the middle of a driver's notification. Connecting before the link below keeps the first
        // value from being lost.
        connect(mSurfacePAFLNumber, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cPAFLForm::SurfacePAFLNumberChanged, Qt::QueuedConnection);
        mSurfacePAFLNumber->Link(ParameterLink::AtMethod(banks.c_str(), Method(P_PAFL_BUS)), 0, 1);
    }
}

// Links the controls of the current bus when remove is 0 and undoes the same links when it is
// cRemove, by passing the flag on to each Link call. The addresses are built from mPAFLNumber both
// times, so a removal has to run before that number changes.
void cPAFLForm::CreateDynamicPAFLAssignments(UBYTE remove)
{
    const sMixerConfigurationSettings settings = Configuration();
    const UBYTE count = settings.mNumberOfPAFLs;
    const int mains = settings.GetNumberOfActiveMainMixChannels();
    if (remove != 0)
    {
        // Callers may ask for a removal without knowing whether anything is linked. The flag
        // decides and not the present PAFL count, which may have changed since the links were
        // made.
        if (!mDynamicPAFLAssignmentsMade)
            return;
        mDynamicPAFLAssignmentsMade = false;
    }
    else
    {
        // A bus exists when its number is below the count. With two PAFLs, bus 2, shown as 3,
        // hides these parts and links nothing, and the flag stays false so that the next removal
        // has nothing to undo.
        const bool valid = mPAFLNumber < count;
        mDynamicPAFLAssignmentsMade = valid;
        for (QWidget* widget : std::initializer_list<QWidget*>{mAdditiveModeLabel, mAdditiveModeSwitch, mAFLPanel,
                                                               mTrimDelayPanel, mMainsToPAFLPanel})
            widget->setVisible(valid);
        if (!valid)
            return;
    }
    const UBYTE n = mPAFLNumber;
    const std::string dca = EngineObjectName(DCALevelsAndMutesProtocol::cName);
    cSyscallPollLocker lock;
    if (!dca.empty())
    {
        using namespace DCALevelsAndMutesProtocol;
        mAdditiveModeWrapper->Link(ParameterLink::AtMethod(dca.c_str(), ParameterFamily::Method(eAddMode, n)), remove,
                                   1);
        mInputAFLWrapper->Link(ParameterLink::AtMethod(dca.c_str(), ParameterFamily::Method(eInputAFLMode, n)), remove,
                               1);
        mOutputAFLWrapper->Link(ParameterLink::AtMethod(dca.c_str(), ParameterFamily::Method(eOutputAFLMode, n)),
                                remove, 1);
    }
    // The trim, delay and external talk links are made for the first two buses. Object names count
    // from one and parameter indexes from zero: bus 1 uses the delay and talk objects numbered 2,
    // but trim index 1. On a higher bus that exists, the trim and delay panel, made visible above,
    // is hidden again.
    if (n <= 1)
    {
        const std::string prefix = EnginePrefix();
        const std::string monitor = EngineObjectName(MonitorMixerProtocol::cName);
        const std::string delay = UnitObjectName::Make(prefix.c_str(), DelayProtocol::cPFLLeftNamePattern, n + 1);
        const std::string talk =
            UnitObjectName::Make(prefix.c_str(), DigitalAttenuatorProtocol::cTalkToPAFLNamePattern, n + 1);
        if (!monitor.empty())
            mTrimWrapper->Link(
                ParameterLink::AtMethod(monitor.c_str(), ParameterFamily::Method(MonitorMixerProtocol::ePFLTrim, n)),
                remove, true);
        if (!delay.empty())
            mDelayWrapper->Link(ParameterLink::AtMethod(delay.c_str(), ParameterFamily::Base(DelayProtocol::eDelay)),
                                remove, true);
        if (!talk.empty())
        {
            mExtIpToPAFLWrapper->Link(
                ParameterLink::AtMethod(talk.c_str(), ParameterFamily::Base(DigitalAttenuatorProtocol::eMute)), remove,
                1);
            mExtIpTrimWrapper->Link(
                ParameterLink::AtMethod(talk.c_str(), ParameterFamily::Base(DigitalAttenuatorProtocol::eGain)), remove,
                true);
        }
        // The repeater's name is used as it stands, without the engine prefix, so this link does
        // not depend on the names built above.
        mExtIpMeterWrapper->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                                         cMeteringUtility::GetParamPoint(cExtIpTrimMeterType, n)),
                                 remove);
    }
    else if (remove == 0)
        mTrimDelayPanel->hide();
    const std::string gains = EngineObjectName(MainPAFLGainsProtocol::cName);
    if (gains.empty())
        return;
    // Each active main has one gain to the left and one to the right side of this bus. The bound
    // cMaximumMains protects the wrapper arrays, and the null tests skip mains without boxes, as
    // when the arrays have just been cleared for a rebuild.
    for (int i = 0; i < mains && i < cMaximumMains; ++i)
    {
        using namespace MainPAFLGainsProtocol;
        if (mMainsToLeftPAFLWrappers[i])
            mMainsToLeftPAFLWrappers[i]->Link(
                ParameterLink::AtMethod(gains.c_str(), ParameterFamily::Method(eLeft, UBYTE(i), n)), remove, true);
        if (mMainsToRightPAFLWrappers[i])
            mMainsToRightPAFLWrappers[i]->Link(
                ParameterLink::AtMethod(gains.c_str(), ParameterFamily::Method(eRight, UBYTE(i), n)), remove, true);
    }
}

void cPAFLForm::MixerConfigurationChanged()
{
    // Deleting the container takes its boxes and name displays along, and Qt removes it from the
    // holder's layout. The lock is needed because the wrappers go too.
    if (mMainsToPAFLContainer)
    {
        cSyscallPollLocker lock;
        delete mMainsToPAFLContainer;
        mMainsToPAFLContainer = nullptr;
    }
    // The main wrappers went with their boxes, their links with them.
    for (int i = 0; i < cMaximumMains; ++i)
        mMainsToLeftPAFLWrappers[i] = mMainsToRightPAFLWrappers[i] = nullptr;
    // Runs after the arrays are cleared, so it undoes the links of the other controls and does not
    // touch a deleted mains wrapper. The call at the end of the function links everything again.
    CreateDynamicPAFLAssignments(cRemove);

    const double s = cScreenScaling::GetScalingFactor();
    mMainsToPAFLContainer = new QWidget();
    mMainsToPAFLContainer->setObjectName(QStringLiteral("mMainsToPAFLContainer"));
    mMainsToPAFLHolder->addWidget(mMainsToPAFLContainer, 0);
    auto* column = new QVBoxLayout(mMainsToPAFLContainer);
    column->setSpacing(0);
    // The holder reaches up under the panel's title bar: the rows stand at
    // their own heights in the middle of what lies below it, where the side
    // labels meet the two rows of boxes.
    column->setContentsMargins(0, MainsRowsTop(), -int(s), 0);
    auto* names = new QHBoxLayout();
    auto* left = new QHBoxLayout();
    auto* right = new QHBoxLayout();
    for (QHBoxLayout* row : {names, left, right})
        row->setSpacing(int(9 * s));
    column->addStretch();
    column->addLayout(names);
    column->addLayout(left);
    column->addItem(new QSpacerItem(0, int(8 * s), QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addLayout(right);
    column->addStretch();

    const sMixerConfigurationSettings settings = Configuration();
    // Mode 0 has no mains, so the side labels are hidden and no boxes are made. The other modes
    // begin with Left and Right, and the switch appends what follows: mode 2 gives three names,
    // mode 5 gives six. The order counts, since one index picks the name, the driver name and the
    // gain parameter of a main.
    const int mode = int(settings.mMainMixMode);
    if (mode == 0)
    {
        mMainsToPAFLLeftLabel->hide();
        mMainsToPAFLRightLabel->hide();
    }
    else
    {
        mMainsToPAFLLeftLabel->show();
        mMainsToPAFLRightLabel->show();
        QStringList channelNames{Common("Left", nullptr), Common("Right", nullptr)};
        switch (mode)
        {
        case 1:
            break;
        case 2:
            channelNames << Common("Mono Sum", nullptr);
            break;
        case 3:
            channelNames << Common("Mono", nullptr);
            break;
        case 4:
            channelNames << Common("Centre", nullptr);
            break;
        case 5:
            channelNames << Common("Centre", nullptr) << Common("LFE", nullptr) << Common("Left Surround", nullptr)
                         << Common("Right Surround", nullptr);
            break;
        default:
            // An unknown mode is traced but still gets its Left and Right columns.
            DebugErrTrace(cPAFLTraceSource, __LINE__, __PRETTY_FUNCTION__, "Unhandled eMainMixMode: %d", mode);
            break;
        }
        // Six columns of 80 units would take 480, more than the 401 of the holder; at 60 they take
        // 360 and leave some room for gaps.
        const int w = mode == 5 ? 60 : 80;
        const sFontStyle& font = Font(mode == 5 ? cSixColumnValueFont : cValueFont);
        // Limits the columns to the names at hand, since channelNames.at(i) must stay within the
        // list even if the configuration reports more mains.
        const int mains = qMin(int(settings.GetNumberOfActiveMainMixChannels()), int(channelNames.size()));
        if (mode == 5)
            KeepColumnsClearOfTheSideLabels(column, {names, left, right}, mains, qRound(w * s));
        cSyscallPollLocker lock;
        QList<cTextDisplay*> nameDisplays;
        for (int i = 0; i < mains && i < cMaximumMains; ++i)
        {
            // The panel is the parent just until addWidget, which moves the display into the
            // container; that is how it goes away with the container at the next rebuild.
            auto* name = new cTextDisplay(channelNames.at(i), Font(cMainsLabelFont), mMainsToPAFLPanel);
            name->setFixedSize(qRound(w * s), qRound(35 * s));
            name->SetAlignment(Qt::AlignCenter);
            name->setContentsMargins(1, 1, 1, 1);
            names->addWidget(name, 0, Qt::AlignCenter);
            nameDisplays << name;
            auto makeBox = [&](QHBoxLayout* row, bool leftSide) {
                auto* box =
                    new cValueWidget(font, QSize(qRound(w * s), qRound(40 * s)), cValueWidget::SLIDER_BOX, nullptr);
                row->addWidget(box, 1, Qt::AlignCenter);
                // Driver names count from one: index 0 gives "Mains Ch1 To Left PAFL Textfield".
                const QByteArray driver = (leftSide ? QStringLiteral("Mains Ch%1 To Left PAFL Textfield")
                                                    : QStringLiteral("Mains Ch%1 To Right PAFL Textfield"))
                                              .arg(i + 1)
                                              .toLatin1();
                auto* wrapper =
                    new cUserControlDriverWrapper(&gFormatGainOneDP, box, driver.constData(), 0x5800, 0x8000, true,
                                                  mServices.GetControllers(), cUserControl::ABSOLUTE);
                box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
                return wrapper;
            };
            mMainsToLeftPAFLWrappers[i] = makeBox(left, true);
            mMainsToRightPAFLWrappers[i] = makeBox(right, false);
        }
        FitMainsNames(nameDisplays);
    }
    UpdatePAFLNumberCross();
    // Comes last because it links the wrappers just made; until then the new boxes have no
    // parameter behind them.
    CreateDynamicPAFLAssignments(0);
}

// Six columns at the rows' spacing are wider than the holder, whose left
// part lies under the side labels: laid out from the holder's left edge they
// would cover the labels' ends. They start a gap after the labels' ends
// instead, and that gap and the spacing between them are what the holder
// leaves shared evenly, up to the rows' own spacing.
void cPAFLForm::KeepColumnsClearOfTheSideLabels(QVBoxLayout* column, std::initializer_list<QHBoxLayout*> rows,
                                                int columns, int columnWidth)
{
    QWidget* holder = mMainsToPAFLHolder->parentWidget();
    const int labelsEnd =
        qMax(mMainsToPAFLLeftLabel->geometry().right(), mMainsToPAFLRightLabel->geometry().right()) + 1;
    const int underLabels = qMax(0, labelsEnd - holder->x());
    QMargins margins = column->contentsMargins();
    // At scale 1 with six columns, the labels end at 80 and the holder starts at 70, so 10 units
    // lie under them. The right margin is -1, which leaves 401 - 10 + 1 - 360 = 32 units of room.
    // Shared by six that is a spacing of 5, below the rows' own 9, and the left margin becomes 15.
    const int room = holder->width() - underLabels - margins.right() - columns * columnWidth;
    int spacing = 0;
    for (QHBoxLayout* row : rows)
    {
        // Dividing by the number of columns and not by one less counts the gap in front of the
        // first column as well. With no room left the result is held at 0, so columns do not
        // overlap.
        spacing = qBound(0, room / qMax(1, columns), row->spacing());
        row->setSpacing(spacing);
    }
    margins.setLeft(underLabels + spacing);
    column->setContentsMargins(margins);
}

// The 5.1 mains' two-word names ("Left Surround") take two lines in cells
// narrower and lower than the mains label font needs for them on a small
// screen. All names take one size, the largest at which each stands whole
// in its cell: at each size down to the readable floor their letters are
// first narrowed, to 70 % of their width at most, then made smaller.
void cPAFLForm::FitMainsNames(const QList<cTextDisplay*>& names)
{
    const sFontStyle& base = Font(cMainsLabelFont);
    const auto allWhole = [&names]() {
        for (const cTextDisplay* name : names)
        {
            QString shown;
            QRect area;
            QRect needed;
            // A display that reports no shown text counts as whole and does not force a smaller
            // font.
            if (name->ShownText(&shown, &area, &needed) &&
                (needed.width() > area.width() || needed.height() > area.height()))
                return false;
        }
        return true;
    };
    if (base.mFont == nullptr || allWhole())
        return;
    // The style made below holds a pointer to this font and the displays go on using it, so it is
    // a member and not a local. Because they share it, one change of size or stretch applies to
    // all the names.
    if (!mMainsNamesFont)
        mMainsNamesFont = std::make_unique<sFont>();
    // Copying the base font afresh also clears the size and stretch left by an earlier fitting.
    mMainsNamesFont->mFont = base.mFont->mFont;
    const sFontStyle fitted(mMainsNamesFont.get(), base.mColour);
    constexpr int cNarrowestStretch = 70;
    constexpr int cStretchStep = 5;
    // Tries seven widths per size, from 100 down to 70 in steps of 5, before going one pixel
    // smaller. QFontInfo supplies the pixel size even if the font was set in points, where QFont
    // itself would return -1. If nothing fits, the names keep the last attempt, the smallest size
    // at stretch 70.
    for (int pixels = QFontInfo(base.mFont->mFont).pixelSize(); pixels >= cFittedTextStyle::cSmallestPixels; --pixels)
        for (int stretch = 100; stretch >= cNarrowestStretch; stretch -= cStretchStep)
        {
            // A display takes a style again only when it is another font.
            for (cTextDisplay* name : names)
                name->SetFontStyle(base);
            mMainsNamesFont->mFont.setPixelSize(pixels);
            mMainsNamesFont->mFont.setStretch(stretch);
            // Metrics worked out for the previous size or stretch no longer hold once the font is
            // altered in place.
            mMainsNamesFont->mMetricsValid = false;
            for (cTextDisplay* name : names)
                name->SetFontStyle(fitted);
            if (allWhole())
                return;
        }
}

int cPAFLForm::MainsRowsTop() const
{
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added. If it is 31 and the
    // holder starts at y 20, the rows begin 12 pixels down in the holder; a title that ends above
    // the holder gives 0.
    const int titleEnd = mMainsToPAFLPanel->GetTitleRect().bottom() + 1;
    return qMax(0, titleEnd - mMainsToPAFLHolder->parentWidget()->y());
}

UBYTE cPAFLForm::FieldNumber() const
{
    return UBYTE(mPAFLNumberWrapper->GetValueInterpreter()->GetValue());
}

void cPAFLForm::UpdatePAFLNumberCross()
{
    // With two PAFLs, a field of 2 is bus 1 and hides the cross, while 3 is bus 2 and shows it. A
    // field of 0 wraps to 255 and counts as a bus that does not exist.
    const UBYTE bus = UBYTE(FieldNumber() - 1);
    mPaflNumberLabelCross->setVisible(bus >= Configuration().mNumberOfPAFLs);
}

void cPAFLForm::PAFLMixNumberChanged()
{
    // The cross follows the field at once, but the bus waits for the delay. Each further change
    // starts the delay anew, so turning quickly from 1 to 4 relinks for 4 and not for the numbers
    // in between.
    UpdatePAFLNumberCross();
    if (FieldNumber() != UBYTE(mPAFLNumber + 1))
        mPAFLNumberApplyTimer->start(cApplyDelayMs);
}

void cPAFLForm::PAFLNumberApplyTimeout()
{
    const UBYTE v = FieldNumber();
    // The field may have returned to the present bus while the delay ran, or the surface may have
    // moved the page there; then there is nothing to do.
    if (v == UBYTE(mPAFLNumber + 1))
        return;
    // The page moves before the surface is told. When the surface reports the number back,
    // SurfacePAFLNumberChanged finds it equal to mPAFLNumber and stops, so the change does not go
    // round again.
    MoveToPAFLNumber(UBYTE(v - 1));
    cSyscallPollLocker lock;
    cSurfaceDiscovery* discovery = mServices.GetStyles().SurfaceDiscoveryIfMade();
    if (cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr)
        surface->SetPAFLNumber(mPAFLNumber);
}

void cPAFLForm::SurfacePAFLNumberChanged(int Number)
{
    // Negative numbers are ignored, and an equal one is the page's own change coming back.
    if (Number < 0 || Number == mPAFLNumber)
        return;
    MoveToPAFLNumber(UBYTE(Number));
    // The field shows the bus followed; nothing is left to apply.
    cSyscallPollLocker lock;
    mPAFLNumberWrapper->PostContinuousControllerValue(UWORD(mPAFLNumber + 1));
}

void cPAFLForm::MoveToPAFLNumber(UBYTE number)
{
    // Has to stand before the assignment: going from bus 0 to bus 1, this must still address delay
    // object 1, or the old links would stay in place beside the new ones.
    CreateDynamicPAFLAssignments(cRemove);
    mPAFLNumber = number;
    UpdateExtIpRecievePoint();
    CreateDynamicPAFLAssignments(0);
    UpdatePAFLNumberCross();
}

void cPAFLForm::UpdateExtIpRecievePoint()
{
    const iUISendReceivePoints* points = mServices.GetSendReceivePoints();
    cAudioSendReceivePointManager* manager = points ? points->GetAudioSendReceivePointManager() : nullptr;
    // Buses above 1 have no external input here. Besides hiding the panels, the chooser's receive
    // point is cleared so that it does not go on working on the input of the bus just left.
    if (mPAFLNumber > 1)
    {
        mExtIpToPAFLPanel->hide();
        mExtIpPreampPanel->hide();
        mExtIpChooser->SetReceivePoint(nullptr);
        return;
    }
    mExtIpToPAFLPanel->show();
    mExtIpPreampPanel->show();
    if (manager)
        mExtIpChooser->SetReceivePoint(manager->GetReceivePoint(eAudioTargetPAFLExternalInput, mPAFLNumber));
}

void cPAFLForm::ExtIpSourceShown(int parentKind, bool)
{
    // The trim and the meter appear for a source with a socket or one from an FX unit; for other
    // sources the panel stays plain.
    ShowExtIpTrim(mExtIpChooser->GetCurrentSocket() != nullptr || parentKind == AUDIO_POINT_PARENT_FX_UNIT);
}

void cPAFLForm::ShowExtIpTrim(bool show)
{
    if (show)
        StylePanel(mExtIpPreampPanel, cPAFLTitled, tr("Ext Ip Preamp / Trim"));
    else
    {
        mExtIpPreampPanel->SetStyle(QString::fromLatin1(cPAFLPlain), true);
        // The empty title clears the one StylePanel set when the trim was last shown.
        mExtIpPreampPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    }
    mExtIpTrimHolder->setVisible(show);
    mExtIpMeter->setVisible(show);
}

void cPAFLForm::DelayUnitsChanged(UBYTE Index)
{
    // An index outside the units table is ignored and the field keeps its present format.
    if (Index < cDelayUnitCount)
        mDelayWrapper->GetValueInterpreter()->SetFormat(gDelayUnitsTable[Index].mFormat);
}

void cPAFLForm::SetTemperature(float Temperature)
{
    // The speed of sound goes to the field's interpreter alone; nothing here writes the delay
    // parameter itself.
    mDelayWrapper->GetValueInterpreter()->SetExponent(cChannelDelayWidget::SpeedOfSound(Temperature));
}
