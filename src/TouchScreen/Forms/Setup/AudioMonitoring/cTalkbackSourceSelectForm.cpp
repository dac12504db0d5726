/*
 * Builds the page that selects the talkback source and sets its trim, high-pass filter, latching
 * and PAFL dimming, and ties the controls to surface and engine objects. The constructor's order
 * matters: CreateUI makes widgets in design units together with their drivers, the children are
 * then scaled, the chooser gets its receive point, and CreateStaticAssignments links the drivers,
 * which must exist by then. Those links are made once and name fixed objects. The preamp's socket
 * controls are left to the chooser, because their target changes with the patch.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cTalkbackSourceSelectForm.h"

#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "Surface/Protocol/TalkbackSettingsProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringParts.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSocketSourceChooser.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <string>

using namespace AudioMonitoringParts;

namespace
{
constexpr char cTalkbackSourceTraceSource[] = "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm";
constexpr char cTalkbackSourceTitled[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
// Serves both as the name the graph is initialised with and as the object name at the graph's end
// of the filter links. The two uses have to agree, or the links would not reach the graph.
constexpr char cHPFGraphName[] = "Talkback Source HPF Graph";
// The filter's front end, numbered as the graph's one band.
constexpr UWORD cHPFBypassMethod = EqualiserProtocol::PEQGraphDriver::cBypass;
// Filter and graph take the same method numbers, so this constant stands at both ends of the
// frequency link, as the bypass constant does for its own.
constexpr UWORD cHPFFrequencyMethod =
    EqualiserProtocol::PEQGraphDriver::BlockBase(EqualiserProtocol::PEQGraphDriver::eFrequency, 1);
// The talkback trim meter: meter type 22 of the monitor DSP.
constexpr eMeterType cTalkbackTrimMeterType = eMeterType(22);
} // namespace

cTalkbackSourceSelectForm::cTalkbackSourceSelectForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("TalkbackSourceSelectForm"));
    mHelpKey = QStringLiteral("TalkbackSourceSelect");
    // A size in design units, so it has to be set before ScaleWidget turns it into screen size.
    resize(778, 523);
    cZEMScreenScaling::ScaleWidget(this);
    CreateUI();
    // Runs after CreateUI because the rectangles there are in design units too; a child added
    // after this call would miss the scaling.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    const iUISendReceivePoints* points = mServices.GetSendReceivePoints();
    cAudioSendReceivePointManager* manager = points ? points->GetAudioSendReceivePointManager() : nullptr;
    // If the services offer no send and receive points, or those have no manager, the chooser
    // stays without a point and its CurrentSource is null. The rest of the page still gets its
    // links.
    if (manager)
        mChooser->SetReceivePoint(manager->GetReceivePoint(eAudioTargetTalkback, 0));
    CreateStaticAssignments();
}

cTalkbackSourceSelectForm::~cTalkbackSourceSelectForm() = default;

void cTalkbackSourceSelectForm::CreateUI()
{
    // The panels form a two by two grid with gaps of 6: the left column ends at 7 + 375 = 382 and
    // the right one starts at 388, while the upper row ends at 7 + 240 = 247 and the lower one
    // starts at 253. A change to one size means moving its neighbours.
    mSettingsPanel = MakePanel(this, "mSettingsPanel", QRect(7, 7, 375, 240), cTalkbackSourceTitled, tr("General"));
    mSourceSelectPanel =
        MakePanel(this, "mSourceSelectPanel", QRect(388, 7, 375, 240), cTalkbackSourceTitled, tr("Source Select"));
    mPreampPanel =
        MakePanel(this, "mPreampPanel", QRect(7, 253, 375, 242), cTalkbackSourceTitled, tr("Talkback Source Preamp"));
    mHPFPanel = MakePanel(this, "mHPFPanel", QRect(388, 253, 375, 242), cTalkbackSourceTitled, tr("HPF"));

    MakeLabel(mSettingsPanel, "mEnableLatchingTalkbackLabel", QRect(30, 60, 230, 30), tr("Enable Latching"));
    cSwitchWidget* latching = MakeOnOffSwitch(mSettingsPanel, "mEnableLatchingTalkbackSwitch", QRect(280, 60, 55, 30));
    MakeLabel(mSettingsPanel, "mDimPAFLonTalkLabel", QRect(30, 130, 230, 30), tr("Enable Dim PAFL on Talkback"));
    cSwitchWidget* dim = MakeOnOffSwitch(mSettingsPanel, "mDimPAFLonTalkSwitch", QRect(280, 130, 55, 30));
    for (cSwitchWidget* widget : {latching, dim})
        widget->setFixedSize(55, 30);

    // The rectangles are relative to the source or preamp panel, not to the form. Fields not set
    // here keep their defaults, so mLocationSetsForPorts stays false and locations other than the
    // two local ones count their sockets from "1".
    cSocketSourceChooser::sLayout layout;
    layout.mSourcePanel = mSourceSelectPanel;
    layout.mList = QRect(90, 45, 195, 35);
    layout.mFrame = QRect(147, 90, 80, 80);
    layout.mStatus = QRect(240, 110, 40, 40);
    layout.mApply = QRect(70, 190, 100, 35);
    layout.mCancel = QRect(205, 190, 100, 35);
    layout.mPreampPanel = mPreampPanel;
    // Wide enough for its caption, "Scene Recall", centred where the key stands.
    layout.mSceneSafe = QRect(30, 50, 100, 60);
    layout.mPhantom = QRect(150, 50, 80, 60);
    layout.mPad = QRect(260, 50, 80, 60);
    // Shares its row with the trim field made below, which is not the chooser's: gain covers x 80
    // to 160 and trim starts at 215, both at y 140.
    layout.mGain = QRect(80, 140, 80, 70);
    layout.mListName = QStringLiteral("Talkback Source Combo");
    layout.mSocketName = QStringLiteral("Talkback Source Socket Textfield");
    layout.mPhantomName = QStringLiteral("Talkback Source Phantom Power Switch");
    layout.mGainName = QStringLiteral("Talkback Source Gain Textfield");
    layout.mPadName = QStringLiteral("Talkback Source Pad Switch");
    layout.mPadExponentName = QStringLiteral("Talkback Source Pad Exponent Switcher");
    layout.mSceneSafeName = QStringLiteral("Talkback Source Scene Safe Switch");
    layout.mTraceSource = cTalkbackSourceTraceSource;
    layout.mPreampHelpTag = QStringLiteral("TalkbackPreamp");
    mChooser = new cSocketSourceChooser(this, mServices, layout);

    mTrimValue = new cValueWidget(Font(cValueFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    mTrimValue->setObjectName(QStringLiteral("mTrimValue"));
    Label(mPreampPanel, QRect(215, 140, 80, 70), mTrimValue, QSize(80, 40), Common("Trim", "Processing control"));

    mHPFGraph = new cParametricWidget(mHPFPanel);
    mHPFGraph->setObjectName(QStringLiteral("mHPFGraph"));
    mHPFGraph->setGeometry(15, 45, 230, 180);
    mTrimMeter = new cMeterWidget(mHPFPanel);
    mTrimMeter->setObjectName(QStringLiteral("mTrimMeter"));
    mTrimMeter->setGeometry(255, 45, 11, 180);
    mTrimMeter->setMinimumWidth(11);
    mTrimMeter->Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 4608);
    mHPFInSwitch = new cSwitchWidget(nullptr);
    mHPFInSwitch->setObjectName(QStringLiteral("mHPFInSwitch"));
    mHPFInSwitch->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"), false);
    // The key reads IN, but its driver is linked to the filter's bypass, which has the opposite
    // sense. Without the inversion it would show the filter as in while it is bypassed.
    mHPFInSwitch->SetInverted(true);
    Label(mHPFPanel, QRect(280, 50, 80, 60), mHPFInSwitch, QSize(55, 30), Common("IN", "Processing control"));
    mHPFValue = new cValueWidget(Font(cValueFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    mHPFValue->setObjectName(QStringLiteral("mHPFValue"));
    Label(mHPFPanel, QRect(280, 140, 80, 70), mHPFValue, QSize(80, 40), Common("Freq", "Processing control"));

    // Scoped lock, held to the end of the function so that it covers the creation of all the
    // drivers below.
    cSyscallPollLocker lock;
    mLatchingSwitchDriver = new cSwitchControlDriverWrapper(latching, "Talkback latching enable switch");
    mDimPAFLSwitchDriver = new cSwitchControlDriverWrapper(dim, "Dim PAFL on Talkback switch");
    mTrimDriver = new cUserControlDriverWrapper(&gFormatGainForceZero, mTrimValue, "Trim Texfield Name", 0x6800, 0x9800,
                                                false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    // The interpreter belongs to the driver, so the field can be connected only once the driver
    // exists; the filter frequency below follows the same order.
    mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    mHPFInSwitchDriver = new cSwitchControlDriverWrapper(mHPFInSwitch, "Talkback Source HPF InOut Switch");
    mHPFFreqDriver =
        new cUserControlDriverWrapper(&gFormatFreqHz, mHPFValue, "Talkback Source HPF Freq Textfield", 0x29CB, 0xA162,
                                      false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    mHPFValue->ConnectToValueInterpreter(mHPFFreqDriver->GetValueInterpreter());
    // Gives the graph its object name, which must be done before CreateStaticAssignments links the
    // filter to that name.
    mHPFGraph->Init(cHPFGraphName, cParametricWidget::ePEQModeSingleBand);
    mHPFGraph->SetEQType(0, 4);
    mHPFGraph->SetUseAltFreqValues(true);
    mHPFGraph->SetFillSeparateCurves(true);
    mTrimMeterDriver = new cMeterWidgetDriverWrapper(mTrimMeter, "Talkback Source Trim Meter");

    // Made after the panels, since Qt stacks a later child widget above its earlier siblings and a
    // blocker has to lie over what it blocks.
    new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
}

void cTalkbackSourceSelectForm::CreateStaticAssignments()
{
    // Talkback settings and the metering repeater are looked up on the surface, the other three on
    // the engine. An empty name skips only the links of that object: without the trim's name, for
    // example, the trim field stays unlinked while the filter still works.
    const std::string settings = SurfaceObjectName(this, TalkbackSettingsProtocol::cName);
    const std::string monitor = EngineObjectName(MonitorMixerProtocol::cName);
    const std::string trim = EngineObjectName(DigitalAttenuatorProtocol::cTalkbackName);
    const std::string filter = EngineObjectName(EqualiserProtocol::cTalkbackHPFIntermediateName);
    const std::string repeater = SurfaceObjectName(this, MeteringRepeaterProtocol::cName);
    // Taken after the name lookups, so it covers only the linking.
    cSyscallPollLocker lock;
    if (!settings.empty())
        mLatchingSwitchDriver->Link(ParameterLink::AtMethod(settings, TalkbackSettingsProtocol::P_LATCHING), 0, 1);
    if (!monitor.empty())
        mDimPAFLSwitchDriver->Link(
            ParameterLink::AtMethod(monitor, ParameterFamily::Base(MonitorMixerProtocol::eDimOnTalkback)), 0, 1);
    if (!trim.empty())
        mTrimDriver->Link(ParameterLink::AtMethod(trim, ParameterFamily::Base(DigitalAttenuatorProtocol::eGain)), 0,
                          true);
    if (!filter.empty())
    {
        mHPFInSwitchDriver->Link(ParameterLink::AtMethod(filter, cHPFBypassMethod), 0, 1);
        mHPFFreqDriver->Link(ParameterLink::AtMethod(filter, cHPFFrequencyMethod), 0, true);
        // The graph is linked to the filter itself and not to the switch or the field, so a filter
        // change made elsewhere reaches the curve as well. The switch and the graph share the
        // bypass parameter, but only the switch is inverted.
        ParameterLink::Make({{ParameterLink::AtMethod(filter, cHPFBypassMethod),
                              ParameterLink::AtMethod(cHPFGraphName, cHPFBypassMethod), true, ParameterLink::cSync}},
                            ParameterLink::cLink);
        ParameterLink::Make({{ParameterLink::AtMethod(filter, cHPFFrequencyMethod),
                              ParameterLink::AtMethod(cHPFGraphName, cHPFFrequencyMethod), true, ParameterLink::cSync}},
                            ParameterLink::cLink);
    }
    // The meter's level is read from the repeater on the surface, at the point that the meter type
    // and index 0 select, and not from the trim object.
    if (!repeater.empty())
        mTrimMeterDriver->Link(
            ParameterLink::AtMethod(repeater, cMeteringUtility::GetParamPoint(cTalkbackTrimMeterType, 0)), 0);
}
