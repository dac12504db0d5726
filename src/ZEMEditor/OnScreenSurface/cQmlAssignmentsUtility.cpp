/*
 * Gives the controls of the editor's QML surface their network object names and links them to
 * their counterparts on the current surface. The name methods and the link methods read the same
 * constant table, one row per control, so they agree on a name when called with the same
 * arguments. Link chooses a helper by the row's shape, and a helper that accepts the names calls
 * CreateDelayedAssignment. Commands wait in a shared queue until ProcessDelayedAssignments hands
 * them to gSystemBuilder; later ones go straight there until ResetDelayedAssignments turns
 * queueing on again. Only relinkSurfaceTalkbackSwitch bypasses the queue.
 */
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"

#include "ZEMEditor/OnScreenSurface/SurfaceModel.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/BankSwitcherProtocol.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "Surface/Protocol/TalkbackSettingsProtocol.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QByteArray>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace AssignmentsDetail
{
namespace SPP = SurfacePanelProtocol;
namespace BSP = BankSwitcherProtocol;
namespace BSM = BankSwitcherManagerProtocol;
namespace SSM = SurfaceSwitchManagerProtocol;
// The QML-side objects are controls of the same kinds as the panel's and
// carry the same methods.
constexpr UWORD cValueParameter = SPP::P_CONTROLLER_VALUE;
// Used by continuous controllers alone, which link a range as well as a value. The other helpers
// that name a parameter themselves use cValueParameter.
constexpr UWORD cRangeParameter = SPP::P_CONTROLLER_RANGE;
// The room for a path with its terminating zero, so the longest text that fits has cPathSize - 1
// characters. FitsPath and Link both test against it.
constexpr int cPathSize = sParameterLinkingCommand::cPathSize;

// The controls of the link table, in its order.
enum eControl : int
{
    // Each value doubles as the row index into cLinks, so this one is row 0. A control added in
    // the middle needs its row at the same place in the table, or the static_assert below the
    // table stops the build.
    eChannelMuteSwitch,
    eChannelDCAMuteLED,
    eChannelSelectSwitch,
    // Shares its surface switch pattern with eChannelSelectSwitch: two QML objects for one surface
    // switch, told apart by their QML-side names.
    eChannelDisplaySelectSwitch,
    eChannelMixSwitch,
    eChannelMixLED,
    eChannelPAFLSwitch,
    eChannelMotorFader,
    eChannelRotaryLED,
    eChannelMeter,
    eChannelGRMeter,
    eChannelGateActiveLED,
    eChannelRotary,
    // The one control whose row has the shape eNoLink. It has a name method but no link method.
    eChannelPadSwitch,
    eChannelPrePostSwitch,
    eChannelPrePostLED,
    eChannelPrePostMode,
    eChannelOnSwitch,
    eChannelOnLED,
    eChannelOnMode,
    eChannelRotaryType,
    eChannelPeakLED,
    eChannelName,
    eChannelType,
    eChannelColor,
    // From here the second number of a two-number row can be a layer. It goes into the surface
    // name as a format argument, whereas the bank switcher rows above add their second number to
    // the parameter.
    eFaderBankLayerSwitch,
    eFaderBankLayerPeakLED,
    eProcessingFaderBankLayerSwitch,
    eViewSwitch,
    eEncoderFunctionSwitch,
    eSoftKeySwitch,
    eSoftKeyLed,
    eProcessingPageSwitch,
    eSettingsPageSwitch,
    eMetersSwitch,
    eFXSwitch,
    eIOSwitch,
    eScenesSwitch,
    eGangingSwitch,
    eSetupTarvexSwitch,
    eSetupSurfaceSwitch,
    eSetupUtilitySwitch,
    eRoutingSwitch,
    eProcessingSwitch,
    eMetersLED,
    eFXLED,
    eIOLED,
    eScenesLED,
    eGangingLED,
    eSetupTarvexLED,
    eSetupSurfaceLED,
    eSetupUtilityLED,
    eRoutingLED,
    eProcessingLED,
    eLibrariesSwitch,
    eSetupSwitch,
    eListenSwitch,
    eSettingsViewSwitch,
    eSettingsHelpSwitch,
    eSpillActiveSwitch,
    // Tied to P_RADIO_SELECTED of the encoder function switch manager, while
    // eEncoderFunctionSwitch ties the numbered switches one by one through P_SWITCH_VALUE.
    eRotaryFunctionIndexSwitch,
    // Copy, paste and reset share one surface object, the switch manager, and differ only in the
    // parameter their rows name.
    eCopySwitch,
    ePasteSwitch,
    eResetSwitch,
    ePAFLLed,
    ePAFLClearSwitch,
    eMainLeftMeter,
    eMainRightMeter,
    eMainMonoMeter,
    eTalkAssignLevelSwitch,
    eTalkActiveLed,
    eTalkSwitch,
    eTalkbackSettingsLatching,
    eHomeSwitch,
    eStoreSwitch,
    eNewSwitch,
    eUpdateSwitch,
    ePreviousSwitch,
    eNextSwitch,
    eGoSwitch,
    eAutoLed,
    eLeftPrePostSwitch,
    eMiddlePrePostSwitch,
    eLeftAssignSwitch,
    eMiddleAssignSwitch,
    eSafesSwitch,
    eFreezeInLayersSwitch,
    eGEQFaderFlipSwitch,
    e48VSwitch,
    ePadSwitch,
    ePolaritySwitch,
    eHPFInSwitch,
    eLPFInSwitch,
    eInsertInSwitch,
    ePreampPeakLED,
    eInsertAssignedLED,
    eGainRotaryLED,
    eTrimRotaryLED,
    eHPFRotaryLED,
    eLPFRotaryLED,
    ePreampGainRotary,
    ePreampTrimRotary,
    eHPFRotary,
    eLPFRotary,
    ePEQInSwitch,
    ePEQPeakLED,
    ePEQLFFreqRotary,
    ePEQLFWidthRotary,
    ePEQLFGainRotary,
    ePEQLFFreqRotaryLED,
    ePEQLFWidthRotaryLED,
    ePEQLFGainRotaryLED,
    ePEQLMFreqRotary,
    ePEQLMWidthRotary,
    ePEQLMGainRotary,
    ePEQLMFreqRotaryLED,
    ePEQLMWidthRotaryLED,
    ePEQLMGainRotaryLED,
    ePEQHMFreqRotary,
    ePEQHMWidthRotary,
    ePEQHMGainRotary,
    ePEQHMFreqRotaryLED,
    ePEQHMWidthRotaryLED,
    ePEQHMGainRotaryLED,
    ePEQHFFreqRotary,
    ePEQHFWidthRotary,
    ePEQHFGainRotary,
    ePEQHFFreqRotaryLED,
    ePEQHFWidthRotaryLED,
    ePEQHFGainRotaryLED,
    // The N stands for a number filled in at run time: one row covers a whole group of rotaries,
    // and the link methods pass 1, 2 or 3. The peak, in-switch and in-LED rows that follow take no
    // number.
    eProcessingSoftUpperNRotary,
    eProcessingSoftLowerNRotary,
    eProcessingSoftUpperNRotaryLED,
    eProcessingSoftLowerNRotaryLED,
    eProcessingSoftUpperPeakLED,
    eProcessingSoftLowerPeakLED,
    eProcessingSoftUpperInSwitch,
    eProcessingSoftLowerInSwitch,
    eProcessingSoftUpperInLED,
    eProcessingSoftLowerInLED,
    eSettingsSoftUpperNRotary,
    eSettingsSoftLowerNRotary,
    eSettingsSoftUpperNRotaryLED,
    eSettingsSoftLowerNRotaryLED,
    eSettingsSoftUpperPeakLED,
    eSettingsSoftLowerPeakLED,
    eSettingsSoftUpperInSwitch,
    eSettingsSoftLowerInSwitch,
    eSettingsSoftUpperInLED,
    eSettingsSoftLowerInLED,
    eProcessingViewSwitch,
    eProcessingHelpSwitch,
    // Must stay last, because its value is then the number of controls above it. InControlOrder
    // compares it with the number of rows, and a control added after it would fall outside that
    // check.
    cNumberOfControls,
};

// One control of the link table: the control, its QML-side name ("%1", "%2" in plain
// decimal), its surface name (a format of "%02d" or "%d"; null for the bank
// switcher shapes, whose surface object is the bank's switcher), the surface
// parameter (for the bank switcher shapes the base the strip index is added
// to) and the shape of its link.
struct sLink
{
    // The shape settles what the row alone does not say: which end is the source, whether the link
    // runs both ways, whether sync is asked for, and where the surface path comes from. Link has
    // one case for each value, so a new shape needs a case there too.
    enum eShape
    {
        // The control has a name only; Link returns without making a command.
        eNoLink,
        // The surface object is the source and changes travel both ways. The row's parameter is
        // used on the surface end and cValueParameter on the QML end.
        eTwoWay,
        // One way, from the surface to QML, so a change on the QML side is not sent back through
        // this link.
        eLED,
        // Makes two commands per control: the range one way, then the value both ways.
        eContinuousController,
        // One way with sync 0. The row's parameter is used on both ends, so the QML meter is
        // written through a level parameter and not through cValueParameter.
        eMeter,
        // Two-way like eTwoWay, but the helper takes the surface object's name from
        // SurfaceSwitchManagerProtocol itself. The name in the row is formatted and checked by
        // Link, then not passed on.
        eSwitchManager,
        // The QML key is the source and the bank's switcher the destination, the reverse of the
        // other shapes.
        eBankSwitcherKey,
        // Addresses the switcher in the same way as eBankSwitcherKey, but runs one way from the
        // switcher to QML.
        eBankSwitcherDisplay,
        // Also one way to QML, but the switcher's path is asked from the surface's hardware model.
        // Without a model no link is made, whereas the two shapes above use fixed switcher names.
        eBankDisplay,
    };
    // Present for the order check alone. Name and Link find a row by its position and do not read
    // this field.
    eControl mControl;
    // Plain text for QString::arg. Name fills the markers in order, so %1 takes the first number
    // and %2 the second.
    const char* mQmlName;
    // Passed to snprintf with two int arguments, so a name may hold at most two conversions and
    // they must take int. A name without conversions comes out as it stands, and surplus arguments
    // are ignored.
    const char* mSurfaceName;
    // Link reads this for the two-way, meter, switch manager and bank shapes. The LED and
    // continuous controller helpers choose their parameters themselves, so changing the value in
    // such a row alone does not change the link.
    UWORD mParameter;
    eShape mShape;
    // How many of the QML-side name's numbers are filled in.
    int mNumberOfArguments;
};

// clang-format off
constexpr sLink cLinks[] = {
    {eChannelMuteSwitch, "Editor Qml Control Surface Channel %1 Mute Switch", SPP::cChannelMuteSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eChannelDCAMuteLED, "Editor Qml Control Surface Channel %1 DCA Mute LED", SPP::cChannelDCAMuteLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eChannelSelectSwitch, "Editor Qml Control Surface Channel %1 Select Switch", SPP::cChannelSelectSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eChannelDisplaySelectSwitch, "Editor Qml Control Surface Channel Display %1 Select Switch", SPP::cChannelSelectSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eChannelMixSwitch, "Editor Qml Control Surface Channel %1 Mix Switch", SPP::cChannelMixSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eChannelMixLED, "Editor Qml Control Surface Channel %1 Mix LED", SPP::cChannelMixSwitchLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eChannelPAFLSwitch, "Editor Qml Control Surface Channel %1 PAFL Switch", SPP::cChannelPAFLSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eChannelMotorFader, "Editor Qml Control Surface Motor Fader %1", SPP::cMotorFaderPattern, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 1},
    {eChannelRotaryLED, "Editor Qml Control Surface %1 Rotary LED", SPP::cChannelRotaryLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eChannelMeter, "Editor Qml Control Surface Channel Meter %1", SPP::cChannelMeterPattern, SPP::P_METER_LEVEL, sLink::eMeter, 1},
    {eChannelGRMeter, "Editor Qml Control Surface Channel GR Meter %1", SPP::cGRMeterPattern, SPP::P_GR_METER_LEVEL, sLink::eMeter, 1},
    {eChannelGateActiveLED, "Editor Qml Control Surface Channel Gate Active LED %1", SPP::cChannelGateActivePattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eChannelRotary, "Editor Qml Control Surface Channel Rotary %1 Child %2", SPP::cChannelRotaryChildPattern, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 2},
    {eChannelPadSwitch, "Editor Qml Channel %1 Pad Switch", nullptr, 0, sLink::eNoLink, 1},
    {eChannelPrePostSwitch, "Editor Qml Control Surface Bank %1 Channel %2 PrePost Switch", nullptr, BSP::Method(BSP::P_PRE_KEY), sLink::eBankSwitcherKey, 2},
    {eChannelPrePostLED, "Editor Qml Control Surface Bank %1 Channel %2 PrePost LED", nullptr, BSP::Method(BSP::P_PRE_ICON), sLink::eBankSwitcherDisplay, 2},
    {eChannelPrePostMode, "Editor Qml Control Surface Bank %1 Channel %2 PrePost Mode", nullptr, BSP::Method(BSP::P_PRE_POST_MODE), sLink::eBankSwitcherDisplay, 2},
    {eChannelOnSwitch, "Editor Qml Control Surface Bank %1 Channel %2 On Switch", nullptr, BSP::Method(BSP::P_ASSIGN_KEY), sLink::eBankSwitcherKey, 2},
    {eChannelOnLED, "Editor Qml Control Surface Bank %1 Channel %2 On LED", nullptr, BSP::Method(BSP::P_ASSIGN_ICON), sLink::eBankSwitcherDisplay, 2},
    {eChannelOnMode, "Editor Qml Control Surface Bank %1 Channel %2 On Mode", nullptr, BSP::Method(BSP::P_ASSIGN_MODE), sLink::eBankSwitcherDisplay, 2},
    {eChannelRotaryType, "Editor Qml Control Surface Channel Rotary Type Bank %1 Strip %2", nullptr, BSP::Method(BSP::P_ROTARY_TYPE), sLink::eBankSwitcherDisplay, 2},
    {eChannelPeakLED, "Editor Qml Control Surface Bank %1 Channel %2 Channel Peak", nullptr, BSP::Method(BSP::P_STRIP_PEAK), sLink::eBankDisplay, 2},
    {eChannelName, "Editor Qml Control Surface Bank %1 Channel %2 Channel Name", nullptr, BSP::Method(BSP::P_TEXT), sLink::eBankDisplay, 2},
    {eChannelType, "Editor Qml Control Surface Bank %1 Channel %2 Type Name", nullptr, BSP::Method(BSP::P_CHANNEL_TYPE), sLink::eBankDisplay, 2},
    {eChannelColor, "Editor Qml Control Surface Bank %1 Channel %2 Channel Color", nullptr, BSP::Method(BSP::P_COLOUR), sLink::eBankDisplay, 2},
    {eFaderBankLayerSwitch, "Editor Qml Control Surface Fader Bank %1 Layer %2 Switch", SPP::cLayerSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 2},
    {eFaderBankLayerPeakLED, "Editor Qml Control Surface Fader Bank %1 Layer %2 Peak LED", SPP::cLayerPeakLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 2},
    {eProcessingFaderBankLayerSwitch, "Editor Qml Processing Fader Bank %1 Layer %2 Switch", SPP::cLayerSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 2},
    {eViewSwitch, "Editor Qml Control Surface View %1 Switch", SPP::cViewSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eEncoderFunctionSwitch, "Editor Qml Control Surface Endcoder Function %1 Switch", SPP::cEncoderFunctionSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eSoftKeySwitch, "Editor Qml Control Surface Soft Key %1 Switch", SPP::cUserSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eSoftKeyLed, "Editor Qml Control Surface Soft Key %1 Led", SPP::cUserLEDPattern, SPP::P_LED_VALUE, sLink::eTwoWay, 1},
    {eProcessingPageSwitch, "Editor QML Control Surface Processing Page %1 Switch", SPP::cProcessingEastPageSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eSettingsPageSwitch, "Editor QML Control Surface Settings Page %1 Switch", SPP::cSettingsEastPageSwitchPattern, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 1},
    {eMetersSwitch, "Editor Qml Control Surface Meters Switch", SPP::cMetersSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eFXSwitch, "Editor Qml Control Surface FX Switch", SPP::cFXSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eIOSwitch, "Editor Qml Control Surface IO Switch", SPP::cIOSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eScenesSwitch, "Editor Qml Control Surface Scenes Switch", SPP::cScenesSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eGangingSwitch, "Editor Qml Control Surface Ganging Switch", SPP::cGangingSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSetupTarvexSwitch, "Editor Qml Control Surface Setup Tarvex Switch", SPP::cSetupTarvexSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSetupSurfaceSwitch, "Editor Qml Control Surface Setup Surface Switch", SPP::cSetupSurfaceSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSetupUtilitySwitch, "Editor Qml Control Surface Setup Utility Switch", SPP::cSetupUtilitySwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eRoutingSwitch, "Editor Qml Control Surface Routing Switch", SPP::cRoutingSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eProcessingSwitch, "Editor Qml Control Surface Processing Switch", SPP::cProcessingSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eMetersLED, "Editor Qml Control Surface Meters LED", SPP::cMetersLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eFXLED, "Editor Qml Control Surface FX LED", SPP::cFXLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eIOLED, "Editor Qml Control Surface IO LED", SPP::cIOLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eScenesLED, "Editor Qml Control Surface Scenes LED", SPP::cScenesLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eGangingLED, "Editor Qml Control Surface Ganging LED", SPP::cGangingLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eSetupTarvexLED, "Editor Qml Control Surface Setup Tarvex LED", SPP::cSetupTarvexLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eSetupSurfaceLED, "Editor Qml Control Surface Setup Surface LED", SPP::cSetupSurfaceLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eSetupUtilityLED, "Editor Qml Control Surface Setup Utility LED", SPP::cSetupUtilityLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eRoutingLED, "Editor Qml Control Surface Routing LED", SPP::cRoutingLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eProcessingLED, "Editor Qml Control Surface Setup Processing LED", SPP::cProcessingLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eLibrariesSwitch, "Editor QML Control Surface Libraries Switch", SPP::cLibrariesSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSetupSwitch, "Editor QML Control Surface Setup Switch", SPP::cSetupSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eListenSwitch, "Editor QML Control Surface Listen Switch", SPP::cListenSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSettingsViewSwitch, "Editor Qml Control Surface Settings View Switch", SPP::cSettingsViewSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSettingsHelpSwitch, "Editor Qml Control Surface Settings Help Switch", SPP::cSettingsHelpSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSpillActiveSwitch, "Editor Qml Control Surface Spill Active Switch", BSM::cName, BSM::Method(BSM::P_SPILL_MODE), sLink::eTwoWay, 0},
    {eRotaryFunctionIndexSwitch, "Editor Qml Control Surface Rotary Function Index Switch", SPP::cEncoderFunctionSwitchManager, SPP::P_RADIO_SELECTED, sLink::eTwoWay, 0},
    {eCopySwitch, "Editor Qml Control Surface Copy Switch", SSM::cName, SSM::Method(SSM::P_COPY), sLink::eSwitchManager, 0},
    {ePasteSwitch, "Editor Qml Control Surface Paste Switch", SSM::cName, SSM::Method(SSM::P_PASTE), sLink::eSwitchManager, 0},
    {eResetSwitch, "Editor Qml Control Surface Reset Switch", SSM::cName, SSM::Method(SSM::P_RESET), sLink::eSwitchManager, 0},
    {ePAFLLed, "Editor Qml Control Surface PAFL LED", SPP::cPAFLLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePAFLClearSwitch, "Editor Qml Control Surface PAFL Clear Switch", SPP::cPAFLClearSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eMainLeftMeter, "Editor Qml Control Surface Main Left Meter", SPP::cMainMeterLeft, SPP::P_METER_LEVEL, sLink::eMeter, 0},
    {eMainRightMeter, "Editor Qml Control Surface Main Right Meter", SPP::cMainMeterRight, SPP::P_METER_LEVEL, sLink::eMeter, 0},
    {eMainMonoMeter, "Editor Qml Control Surface Main Mono Meter", SPP::cMainMeterMono, SPP::P_METER_LEVEL, sLink::eMeter, 0},
    {eTalkAssignLevelSwitch, "Editor Qml Control Surface Talk Assign Level Switch", SPP::cTalkAssignLevelSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eTalkActiveLed, "Editor Qml Control Surface Talk Active LED", SPP::cTalkActiveLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eTalkSwitch, "Editor Qml Control Surface Talk Switch", SPP::cTalkSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eTalkbackSettingsLatching, "Editor Qml Talkback Settings Latching Switch", TalkbackSettingsProtocol::cName, TalkbackSettingsProtocol::P_LATCHING, sLink::eTwoWay, 0},
    {eHomeSwitch, "Editor Qml Control Surface Home Switch", SPP::cHomeSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eStoreSwitch, "Editor Qml Control Surface Store Switch", SPP::cStoreSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eNewSwitch, "Editor Qml Control Surface New Switch", SPP::cInsertNewSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eUpdateSwitch, "Editor Qml Control Surface Update Switch", SPP::cUpdateSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {ePreviousSwitch, "Editor Qml Control Surface Previous Switch", SPP::cPreviousSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eNextSwitch, "Editor Qml Control Surface Next Switch", SPP::cNextSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eGoSwitch, "Editor Qml Control Surface Go Switch", SPP::cGoSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eAutoLed, "Editor Qml Control Surface Auto LED", SPP::cAutoLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eLeftPrePostSwitch, "Editor Qml Control Surface Left Pre Post Switch", SPP::cLeftPrePostSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eMiddlePrePostSwitch, "Editor Qml Control Surface Middle Pre Post Switch", SPP::cMiddlePrePostSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eLeftAssignSwitch, "Editor Qml Control Surface Left Assign Switch", SPP::cLeftAssignSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eMiddleAssignSwitch, "Editor Qml Control Surface Middle Assign Switch", SPP::cMiddleAssignSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSafesSwitch, "Editor Qml Control Surface Safes Switch", SPP::cSafesSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eFreezeInLayersSwitch, "Editor Qml Control Surface Freeze In Layers Switch", SPP::cFreezeInLayersSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eGEQFaderFlipSwitch, "Editor Qml Control Surface GEQ Fader Flip Switch", SPP::cGEQFaderFlipSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {e48VSwitch, "Editor QML Control Surface 48V Switch", SPP::c48VSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {ePadSwitch, "Editor QML Control Surface Pad Switch", SPP::cPadSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {ePolaritySwitch, "Editor QML Control Surface Polarity Switch", SPP::cPolaritySwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eHPFInSwitch, "Editor QML Control Surface HPF In Switch", SPP::cHPFInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eLPFInSwitch, "Editor QML Control Surface LPF In Switch", SPP::cLPFInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eInsertInSwitch, "Editor QML Control Surface Insert In Switch", SPP::cInsertInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {ePreampPeakLED, "Editor Qml Control Surface Preamp Peak LED", SPP::cPreampPeakLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eInsertAssignedLED, "Editor Qml Control Surface Insert Assigned LED", SPP::cInsertAssignedLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eGainRotaryLED, "Editor Qml Control Surface Gain Rotary LED", SPP::cPreampGainRotaryLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eTrimRotaryLED, "Editor Qml Control Surface Trim Rotary LED", SPP::cPreampTrimRotaryLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eHPFRotaryLED, "Editor Qml Control Surface HPF Rotary LED", SPP::cHPFFreqRotaryLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eLPFRotaryLED, "Editor Qml Control Surface LPF Rotary LED", SPP::cLPFFreqRotaryLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePreampGainRotary, "Editor Qml Control Surface Preamp Gain Rotary", SPP::cPreampGainRotary, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePreampTrimRotary, "Editor Qml Control Surface Preamp Trim Rotary", SPP::cPreampTrimRotary, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {eHPFRotary, "Editor Qml Control Surface HPF Rotary", SPP::cHPFRotary, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {eLPFRotary, "Editor Qml Control Surface LPF Rotary", SPP::cLPFRotary, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQInSwitch, "Editor Qml Control Surface PEQ In Switch", SPP::cPEQInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {ePEQPeakLED, "Editor Qml Control Surface PEQ Peak LED", SPP::cPEQPeakLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQLFFreqRotary, "Editor Qml Control Surface PEQ LF Freq Rotary", SPP::cPEQFreqRotaries[SPP::eLF], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQLFWidthRotary, "Editor Qml Control Surface PEQ LF Width Rotary", SPP::cPEQWidthRotaries[SPP::eLF], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQLFGainRotary, "Editor Qml Control Surface PEQ LF Gain Rotary", SPP::cPEQGainRotaries[SPP::eLF], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQLFFreqRotaryLED, "Editor Qml Control Surface PEQ LF Freq Rotary LED", SPP::cPEQFreqRotaryLEDs[SPP::eLF], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQLFWidthRotaryLED, "Editor Qml Control Surface PEQ LF Width Rotary LED", SPP::cPEQWidthRotaryLEDs[SPP::eLF], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQLFGainRotaryLED, "Editor Qml Control Surface PEQ LF Gain Rotary LED", SPP::cPEQGainRotaryLEDs[SPP::eLF], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQLMFreqRotary, "Editor Qml Control Surface PEQ LM Freq Rotary", SPP::cPEQFreqRotaries[SPP::eLM], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQLMWidthRotary, "Editor Qml Control Surface PEQ LM Width Rotary", SPP::cPEQWidthRotaries[SPP::eLM], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQLMGainRotary, "Editor Qml Control Surface PEQ LM Gain Rotary", SPP::cPEQGainRotaries[SPP::eLM], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQLMFreqRotaryLED, "Editor Qml Control Surface PEQ LM Freq Rotary LED", SPP::cPEQFreqRotaryLEDs[SPP::eLM], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQLMWidthRotaryLED, "Editor Qml Control Surface PEQ LM Width Rotary LED", SPP::cPEQWidthRotaryLEDs[SPP::eLM], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQLMGainRotaryLED, "Editor Qml Control Surface PEQ LM Gain Rotary LED", SPP::cPEQGainRotaryLEDs[SPP::eLM], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQHMFreqRotary, "Editor Qml Control Surface PEQ HM Freq Rotary", SPP::cPEQFreqRotaries[SPP::eHM], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQHMWidthRotary, "Editor Qml Control Surface PEQ HM Width Rotary", SPP::cPEQWidthRotaries[SPP::eHM], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQHMGainRotary, "Editor Qml Control Surface PEQ HM Gain Rotary", SPP::cPEQGainRotaries[SPP::eHM], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQHMFreqRotaryLED, "Editor Qml Control Surface PEQ HM Freq Rotary LED", SPP::cPEQFreqRotaryLEDs[SPP::eHM], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQHMWidthRotaryLED, "Editor Qml Control Surface PEQ HM Width Rotary LED", SPP::cPEQWidthRotaryLEDs[SPP::eHM], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQHMGainRotaryLED, "Editor Qml Control Surface PEQ HM Gain Rotary LED", SPP::cPEQGainRotaryLEDs[SPP::eHM], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQHFFreqRotary, "Editor Qml Control Surface PEQ HF Freq Rotary", SPP::cPEQFreqRotaries[SPP::eHF], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQHFWidthRotary, "Editor Qml Control Surface PEQ HF Width Rotary", SPP::cPEQWidthRotaries[SPP::eHF], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQHFGainRotary, "Editor Qml Control Surface PEQ HF Gain Rotary", SPP::cPEQGainRotaries[SPP::eHF], SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 0},
    {ePEQHFFreqRotaryLED, "Editor Qml Control Surface PEQ HF Freq Rotary LED", SPP::cPEQFreqRotaryLEDs[SPP::eHF], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQHFWidthRotaryLED, "Editor Qml Control Surface PEQ HF Width Rotary LED", SPP::cPEQWidthRotaryLEDs[SPP::eHF], SPP::P_LED_VALUE, sLink::eLED, 0},
    {ePEQHFGainRotaryLED, "Editor Qml Control Surface PEQ HF Gain Rotary LED", SPP::cPEQGainRotaryLEDs[SPP::eHF], SPP::P_LED_VALUE, sLink::eLED, 0},
    {eProcessingSoftUpperNRotary, "Editor Qml Control Surface Processing Soft Upper %1 Rotary", SPP::cProcessingSoftUpperRotaryPattern, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 1},
    {eProcessingSoftLowerNRotary, "Editor Qml Control Surface Processing Soft Lower %1 Rotary", SPP::cProcessingSoftLowerRotaryPattern, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 1},
    {eProcessingSoftUpperNRotaryLED, "Editor Qml Control Surface Proc Soft Upper %1 Rotary LED", SPP::cProcessingSoftUpperRotaryLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eProcessingSoftLowerNRotaryLED, "Editor Qml Control Surface Proc Soft Lower %1 Rotary LED", SPP::cProcessingSoftLowerRotaryLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eProcessingSoftUpperPeakLED, "Editor Qml Control Surface Processing Soft Upper Peak LED", SPP::cProcessingSoftUpperPeakLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eProcessingSoftLowerPeakLED, "Editor Qml Control Surface Processing Soft Lower Peak LED", SPP::cProcessingSoftLowerPeakLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eProcessingSoftUpperInSwitch, "Editor Qml Control Surface Processing Soft Upper In Switch", SPP::cProcessingSoftUpperInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eProcessingSoftLowerInSwitch, "Editor Qml Control Surface Processing Soft Lower In Switch", SPP::cProcessingSoftLowerInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eProcessingSoftUpperInLED, "Editor Qml Control Surface Processing Soft Upper In LED", SPP::cProcessingSoftUpperInLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eProcessingSoftLowerInLED, "Editor Qml Control Surface Processing Soft Lower In LED", SPP::cProcessingSoftLowerInLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eSettingsSoftUpperNRotary, "Editor Qml Control Surface Settings Soft Upper %1 Rotary", SPP::cSettingsSoftUpperRotaryPattern, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 1},
    {eSettingsSoftLowerNRotary, "Editor Qml Control Surface Settings Soft Lower %1 Rotary", SPP::cSettingsSoftLowerRotaryPattern, SPP::P_CONTROLLER_VALUE, sLink::eContinuousController, 1},
    {eSettingsSoftUpperNRotaryLED, "Editor Qml Control Surface Settings Soft Upper %1 Rotary LED", SPP::cSettingsSoftUpperRotaryLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eSettingsSoftLowerNRotaryLED, "Editor Qml Control Surface Settings Soft Lower %1 Rotary LED", SPP::cSettingsSoftLowerRotaryLEDPattern, SPP::P_LED_VALUE, sLink::eLED, 1},
    {eSettingsSoftUpperPeakLED, "Editor Qml Control Surface Settings Soft Upper Peak LED", SPP::cSettingsSoftUpperPeakLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eSettingsSoftLowerPeakLED, "Editor Qml Control Surface Settings Soft Lower Peak LED", SPP::cSettingsSoftLowerPeakLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eSettingsSoftUpperInSwitch, "Editor Qml Control Surface Settings Soft Upper In Switch", SPP::cSettingsSoftUpperInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSettingsSoftLowerInSwitch, "Editor Qml Control Surface Settings Soft Lower In Switch", SPP::cSettingsSoftLowerInSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eSettingsSoftUpperInLED, "Editor Qml Control Surface Settings Soft Upper In LED", SPP::cSettingsSoftUpperInLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eSettingsSoftLowerInLED, "Editor Qml Control Surface Settings Soft Lower In LED", SPP::cSettingsSoftLowerInLED, SPP::P_LED_VALUE, sLink::eLED, 0},
    {eProcessingViewSwitch, "Editor Qml Control Surface Processing View Switch", SPP::cProcessingViewSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
    {eProcessingHelpSwitch, "Editor Qml Control Surface Processing Help Switch", SPP::cProcessingHelpSwitch, SPP::P_SWITCH_VALUE, sLink::eTwoWay, 0},
};
// clang-format on

// Every control has its row, at its own place.
constexpr bool InControlOrder()
{
    // Counts the rows while comparing: row++ hands the old value to the comparison and then steps
    // on. If the eChannelMixSwitch row were left out, row 4 would hold eChannelMixLED, whose value
    // is 5, and the check would fail there.
    int row = 0;
    for (const sLink& link : cLinks)
        if (link.mControl != row++)
            return false;
    // Catches rows missing at the end. With the last row gone every comparison above still passes,
    // but row stops at cNumberOfControls - 1.
    return row == cNumberOfControls;
}
// Name and Link index cLinks by control value without a search. A swapped pair of rows would
// compile without this line and give each control the other's name and link.
static_assert(InControlOrder(), "the link table has one row per control, in control order");

// Starts true, so links asked for early in the program's life are queued.
// ProcessDelayedAssignments clears it and ResetDelayedAssignments sets it again.
bool gDelayingCreateAssignments = true;
// Returns the one shared queue by reference, so callers push to and clear the same vector. As a
// function-local static it is built on first use, which makes it usable even while the static
// objects of other source files are still being constructed.
std::vector<sParameterLinkingCommand>& DelayedAssignments()
{
    static std::vector<sParameterLinkingCommand> assignments;
    return assignments;
}
// Null until the first GetInstance call, which creates the object and keeps its address here.
cQmlAssignmentsUtility* gInstance = nullptr;

// The engine-side partner of SurfaceHostPrefix: an empty prefix until both the discovery singleton
// and its engine discovery object exist. relinkSurfaceTalkbackSwitch needs it because the channel
// mapper is addressed on the engine's host, not the surface's.
const char* EngineHostPrefix()
{
    const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    const cDedodUriDiscoveryObject* object = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return object ? object->GetHostPrefix() : "";
}

// The surface path: prefix and name, or "" (traced) when it does not fit.
std::string SurfacePath(const char* name)
{
    // The prefix is read at the moment of the call and becomes part of the command. A command
    // waiting in the queue therefore keeps the prefix it was built with, even if another surface
    // is found before the queue is processed.
    return UnitObjectName::Join(OnScreenSurface::SurfaceHostPrefix(), name);
}

// A QML-side name as a path, or "" (traced) when it does not fit.
bool FitsPath(const char* qmlName)
{
    // Strictly less, to leave room for the terminating zero. If cPathSize were 64, a name of 63
    // characters would pass and one of 64 would be refused.
    if (std::strlen(qmlName) < std::size_t(cPathSize))
        return true;
    // The trace shows at most the first 64 characters, as the name is known to be overlong here,
    // and gives the full length after it.
    KV_ERR("Net object name '%.64s...' does not fit a path (%d) - not linked", qmlName, int(std::strlen(qmlName)));
    return false;
}

// Maps a bank number that counts from 1 to the fixed name of that bank's switcher: 2 is the middle
// bank and 3 the right one.
const char* BankSwitcherName(int bankNumber)
{
    switch (bankNumber)
    {
    case 2:
        return "Channel Middle Bank Switcher";
    case 3:
        return "Channel Right Bank Switcher";
    // Covers bank 1, and any number other than 2 and 3 as well, so this function always returns a
    // name. The range check in CreateSurfaceBankDisplayLink has no equal on this path.
    default:
        return "Channel Left Bank Switcher";
    }
}
} // namespace AssignmentsDetail

using namespace AssignmentsDetail;

// Creates the object on the first call and returns the same pointer from then on. C++ callers and
// the QML singleton callback both come through here, so they share one object.
cQmlAssignmentsUtility* cQmlAssignmentsUtility::GetInstance()
{
    if (!gInstance)
        gInstance = new cQmlAssignmentsUtility;
    return gInstance;
}

// The callback that QML uses to obtain the singleton. The two engine arguments are unnamed because
// the same object is returned whatever engine asks.
QObject* cQmlAssignmentsUtility::GetQmlAssignmentUtility(QQmlEngine*, QJSEngine*)
{
    cQmlAssignmentsUtility* instance = GetInstance();
    // The engine must not delete the one instance.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

// Makes the object reachable from QML as QmlAssignmentsUtility after an import of KVQml 1.0. It
// has to run before QML that uses the name is loaded, since an unregistered type fails to resolve.
void cQmlAssignmentsUtility::RegisterQmlType()
{
    // Registers a callback and not an object, so registration itself creates nothing; the instance
    // appears when the callback or GetInstance first runs.
    qmlRegisterSingletonType<cQmlAssignmentsUtility>("KVQml", 1, 0, "QmlAssignmentsUtility",
                                                     &cQmlAssignmentsUtility::GetQmlAssignmentUtility);
}

// The common end of the link helpers. It decides only when a command reaches the builder, now or
// later; path lengths and empty paths have to be checked by the caller, as the helpers below do.
void cQmlAssignmentsUtility::CreateDelayedAssignment(const char* sourcePath, UWORD sourceParameter,
                                                     const char* destinationPath, UWORD destinationParameter,
                                                     bool bidirectional, UBYTE remove, UBYTE sync)
{
    // Built before the branch, so a queued command and a direct one are made in the same way from
    // the same arguments.
    const sParameterLinkingCommand command = CreateLinkingCommand(sourcePath, sourceParameter, destinationPath,
                                                                  destinationParameter, bidirectional, remove, sync);
    // While queueing is on, the builder is not touched and may still be null. Once queueing is
    // off, a command that finds no builder is dropped, and the link has to be asked for again.
    if (gDelayingCreateAssignments)
        DelayedAssignments().push_back(command);
    else if (gSystemBuilder)
        gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

// Ends the queueing phase and passes on what has gathered, in the order in which it was queued.
// That order matters to continuous controllers, whose range command is queued ahead of the value
// command.
void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    // Cleared before the queue is emptied, so a link requested from here on goes to the builder
    // directly and does not land in a queue that has already been read.
    gDelayingCreateAssignments = false;
    // Works on a copy, and the shared queue is emptied before the first command is handed over.
    // The loop below is thus independent of the shared vector, and a second call finds nothing to
    // send twice.
    const std::vector<sParameterLinkingCommand> assignments = DelayedAssignments();
    DelayedAssignments().clear();
    // The queue is already empty and the flag already cleared at this point, so without a builder
    // the gathered commands are discarded. Call this after the builder has been set up.
    if (!gSystemBuilder)
        return;
    // The queue stores the command alone, so the direction that CreateDelayedAssignment received
    // as an argument is read back from the command's own field.
    for (const sParameterLinkingCommand& command : assignments)
        gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
}

// Turns queueing on again for a new round of links. It leaves the queue's contents alone: commands
// gathered since the last ProcessDelayedAssignments stay in it and are sent with the next batch.
void cQmlAssignmentsUtility::ResetDelayedAssignments()
{
    gDelayingCreateAssignments = true;
}

bool cQmlAssignmentsUtility::IsDelayingAssignments()
{
    return gDelayingCreateAssignments;
}

// Counts commands, not controls. One motor fader adds two, its range and its value, while a mute
// switch adds one. The count is 0 after ProcessDelayedAssignments and stays there until queueing
// is turned on again.
int cQmlAssignmentsUtility::GetNumberOfDelayedAssignments()
{
    return int(DelayedAssignments().size());
}

// Reports a name above the network's length limit but refuses nothing, so the helper that called
// it carries on. What stops a link is the separate test against the path size. The name must not
// be null, as strlen reads it.
void cQmlAssignmentsUtility::CheckNameLength(const char* name) const
{
    const int length = int(std::strlen(name));
    if (length > cMaximumNetObjectNameLength)
        KV_ERR("Net object name '%s' too long (%d)", name, length);
}

// Links a surface object and a QML object in both directions, each end with its own parameter. It
// serves the eTwoWay rows, where the surface parameter can be a switch value, a radio selection or
// a manager's method while the QML end stays at cValueParameter.
void cQmlAssignmentsUtility::CreateSurfaceLink(const char* surfaceName, UWORD surfaceParameter, const char* qmlName,
                                               UWORD qmlParameter) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    // Both ends must fit or no command is made at all. SurfacePath checks the name joined with its
    // prefix, so a surface name that is short enough alone can still be refused with a long
    // prefix.
    if (path.empty() || !FitsPath(qmlName))
        return;
    // The surface is the source: bidirectional is true, remove is 0 and sync is 1, so the
    // surface's present state is what the new link starts from.
    CreateDelayedAssignment(path.c_str(), surfaceParameter, qmlName, qmlParameter, true, 0, 1);
}

// A shortcut for a switch whose two ends both use cValueParameter. Link does not come through
// here; it calls CreateSurfaceLink with the parameter from the table.
void cQmlAssignmentsUtility::CreateSurfaceSwitchLink(const char* surfaceName, const char* qmlName) const
{
    CreateSurfaceLink(surfaceName, cValueParameter, qmlName, cValueParameter);
}

// Like CreateSurfaceLink, but one way and with cValueParameter on both ends. A QML LED shows the
// surface's state and has nothing to send back.
void cQmlAssignmentsUtility::CreateSurfaceLEDLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    CreateDelayedAssignment(path.c_str(), cValueParameter, qmlName, cValueParameter, false, 0, 1);
}

// Both commands share the two name checks at the top, so either the range and the value are both
// linked or neither is.
void cQmlAssignmentsUtility::CreateSurfaceContinuousControllerLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    // The range first, so that the value arrives in a known range.
    CreateDelayedAssignment(path.c_str(), cRangeParameter, qmlName, cRangeParameter, false, 0, 1);
    // The value runs both ways, so that moving the QML control moves the surface's and the
    // reverse. The range above runs one way, because the surface's control is the one that defines
    // it.
    CreateDelayedAssignment(path.c_str(), cValueParameter, qmlName, cValueParameter, true, 0, 1);
}

// Takes the parameter from the caller because meters do not all use the same one: level meters
// pass P_METER_LEVEL and gain reduction meters P_GR_METER_LEVEL.
void cQmlAssignmentsUtility::CreateSurfaceMeterLink(const char* surfaceName, const char* qmlName, UWORD parameter) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    // One way, and with sync 0, in contrast to the LED link: no first value is requested, and the
    // meter follows with the next level the surface sends.
    CreateDelayedAssignment(path.c_str(), parameter, qmlName, parameter, false, 0, 0);
}

// Needs no surface name, since every such control lives on the single switch manager object. The
// parameter alone tells copy, paste and reset apart.
void cQmlAssignmentsUtility::CreateSurfaceSwitchManagerLink(UWORD surfaceParameter, const char* qmlName) const
{
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(SurfaceSwitchManagerProtocol::cName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    // Two-way with sync 1, as in CreateSurfaceLink. The manager's own parameter is on the surface
    // end and cValueParameter on the QML end.
    CreateDelayedAssignment(path.c_str(), surfaceParameter, qmlName, cValueParameter, true, 0, 1);
}

// Links one strip of a bank. The bank number picks the switcher object, and surfaceParameter must
// already include the strip index, which Link adds before the call.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLink(int bankNumber, UWORD surfaceParameter, const char* qmlName,
                                                           UWORD qmlParameter, bool isSwitch) const
{
    const char* bankSwitcher = BankSwitcherName(bankNumber);
    CheckNameLength(bankSwitcher);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(bankSwitcher);
    if (path.empty() || !FitsPath(qmlName))
        return;
    // The two branches swap source and destination. A key press starts on the QML side and must
    // not be overwritten when the link is made, while a display has to show the switcher's present
    // state at once, hence sync 1 in the other branch.
    if (isSwitch)
        // The key is the source: nothing is pushed when the link is made.
        CreateDelayedAssignment(qmlName, qmlParameter, path.c_str(), surfaceParameter, true, 0, 0);
    else
        CreateDelayedAssignment(path.c_str(), surfaceParameter, qmlName, qmlParameter, false, 0, 1);
}

// Fixes the QML end at cValueParameter and lets the caller choose between key and display
// behaviour with isSwitch.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherSwitchLink(int bankNumber, UWORD surfaceParameter,
                                                                 const char* qmlName, bool isSwitch) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, surfaceParameter, qmlName, cValueParameter, isSwitch);
}

// Passes false for isSwitch, so the link runs one way from the switcher with sync 1.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLEDLink(int bankNumber, UWORD surfaceParameter,
                                                              const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, surfaceParameter, qmlName, cValueParameter, false);
}

// Makes the same link as the LED variant for the same arguments. Which of the switcher's values is
// shown depends only on surfaceParameter.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherModeLink(int bankNumber, UWORD surfaceParameter,
                                                               const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, surfaceParameter, qmlName, cValueParameter, false);
}

// For strip data whose switcher path comes from the surface's hardware model. It can end without a
// link for four reasons: a bank out of range, no model, an empty path from the model, or a QML
// name that does not fit.
void cQmlAssignmentsUtility::CreateSurfaceBankDisplayLink(int bankNumber, UWORD surfaceParameter,
                                                          const char* qmlName) const
{
    CheckNameLength(qmlName);
    // Banks count from 1 here. The check comes before the cast to eBank further down, which would
    // otherwise turn any number into a bank position.
    if (bankNumber < 1 || bankNumber > cSurfaceHardwareDiscoveryBase::cNumberOfBankPositions)
    {
        // An empty source path would only park in the builder.
        KV_ERR("Unknown Bank %d - '%s' not linked", bankNumber - 1, qmlName);
        return;
    }
    // The model is null before the first connection. The request is then traced and dropped, not
    // queued, so these links have to be requested again once a surface is known.
    const cSurfaceHardwareDiscoveryBase* hardware = OnScreenSurface::SurfaceModel();
    if (!hardware)
    {
        KV_ERR("No surface discovery - '%s' not linked", qmlName);
        return;
    }
    // Callers count from 1 and eBank from 0, so bank 1 asks for position 0. The result is used as
    // a complete path: no host prefix is joined here, unlike in the other surface helpers.
    const char* path = hardware->GetBankSwitcherName(eBank(bankNumber - 1));
    // Testing the first character is a test for an empty string. A position for which the model
    // gives no switcher is left unlinked without a trace.
    if (!path[0] || !FitsPath(qmlName))
        return;
    CreateDelayedAssignment(path, surfaceParameter, qmlName, cValueParameter, false, 0, 1);
}

// Changes which of the engine's two talk parameters the talk switch drives. With Latching true the
// link to P_TALK_SWITCH_2 is removed and the one to P_TALK_SWITCH_1 made; with false the two
// change places.
void cQmlAssignmentsUtility::relinkSurfaceTalkbackSwitch(bool Latching) const
{
    // Commands go to the builder directly, even while other links are being queued. Without a
    // builder the request is dropped, so this is meant for a running system.
    const std::string mapper = UnitObjectName::Join(EngineHostPrefix(), ChannelMapperProtocol::cName);
    if (mapper.empty() || !gSystemBuilder)
        return;
    // These two constants decide the meaning of the modes: switch 1 of the mapper is the latching
    // one and switch 2 the momentary one. Both calls below choose from them with opposite
    // conditions.
    const UWORD latching = ChannelMapperProtocol::P_TALK_SWITCH_1;
    const UWORD momentary = ChannelMapperProtocol::P_TALK_SWITCH_2;
    // The other mode's link goes first, then the chosen one is made.
    gSystemBuilder->AddLinkCommandToList(CreateLinkingCommand(mapper.c_str(), Latching ? momentary : latching,
                                                              SPP::cTalkSwitch, cValueParameter, true, 1, 1),
                                         true);
    // Differs from the command above in the parameter and in remove, which is 0 here and 1 there.
    // If the other link were left in place, the talk switch would be tied to both of the mapper's
    // parameters at once.
    gSystemBuilder->AddLinkCommandToList(CreateLinkingCommand(mapper.c_str(), Latching ? latching : momentary,
                                                              SPP::cTalkSwitch, cValueParameter, true, 0, 1),
                                         true);
}

// Builds the QML-side name from the control's row. Link calls it with the same arguments that the
// public name methods use, which is what keeps a registered object and its link on the same text.
// control must be a value below cNumberOfControls, as it indexes the table unchecked.
QString cQmlAssignmentsUtility::Name(int control, int first, int second, const QString& postFix) const
{
    const sLink& link = cLinks[control];
    QString name = QString::fromLatin1(link.mQmlName);
    // QString::arg replaces the lowest-numbered marker left in the text, so the first call fills
    // %1 and the next one %2. For eChannelRotary with 5 and 2 the result is "Editor Qml Control
    // Surface Channel Rotary 5 Child 2".
    if (link.mNumberOfArguments >= 1)
        name = name.arg(first);
    // Skipped for rows with one number. Calling arg on a text without a marker would make Qt print
    // a warning and leave the text as it is.
    if (link.mNumberOfArguments >= 2)
        name = name.arg(second);
    // Appended after the numbers are filled in, so a percent sign in the postfix is not taken for
    // a marker.
    return name + postFix;
}

// The single route from the public link methods to the helpers. first and second fill the names,
// except in the bank shapes, where first is the bank number and second the strip index. A failure
// is traced at most; callers get no result to test.
void cQmlAssignmentsUtility::Link(int control, int first, int second, const QString& postFix) const
{
    const sLink& link = cLinks[control];
    // Built before the surface name because the trace below quotes it. The byte array is held in a
    // local so that the pointer from constData stays valid while the helpers run.
    const QByteArray qmlName = Name(control, first, second, postFix).toLocal8Bit();
    // Stays empty for rows without a surface name. The shapes of those rows do not read it.
    char surfaceName[cPathSize] = {};
    if (link.mSurfaceName)
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // Numbers can be padded here though the QML name has them plain. With a "%02d" pattern,
        // channel 7 becomes 07 on the surface side and stays 7 on the QML side.
        const int length = std::snprintf(surfaceName, sizeof surfaceName, link.mSurfaceName, first, second);
#pragma GCC diagnostic pop
        // snprintf returns the length the full text would have had, so a result of cPathSize or
        // more means the text was cut. A cut name could match a different object, so the link is
        // given up. A negative result is an encoding error.
        if (length < 0 || length >= cPathSize)
        {
            KV_ERR("Net object name for '%s' does not fit a path - not linked", qmlName.constData());
            return;
        }
    }
    // Each case returns, and there is no default, which lets the compiler warn when a new shape is
    // not handled here.
    switch (link.mShape)
    {
    case sLink::eNoLink:
        return;
    case sLink::eTwoWay:
        CreateSurfaceLink(surfaceName, link.mParameter, qmlName.constData(), cValueParameter);
        return;
    case sLink::eLED:
        CreateSurfaceLEDLink(surfaceName, qmlName.constData());
        return;
    case sLink::eContinuousController:
        CreateSurfaceContinuousControllerLink(surfaceName, qmlName.constData());
        return;
    case sLink::eMeter:
        CreateSurfaceMeterLink(surfaceName, qmlName.constData(), link.mParameter);
        return;
    case sLink::eSwitchManager:
        CreateSurfaceSwitchManagerLink(link.mParameter, qmlName.constData());
        return;
    case sLink::eBankSwitcherKey:
    case sLink::eBankSwitcherDisplay:
        // The strip index selects the strip by offset from the row's parameter. For the pre/post
        // key of bank 2, strip 4, that is BSP::Method(BSP::P_PRE_KEY) + 4 on the middle bank's
        // switcher. The sum is an int and is cast back to the parameter's width.
        CreateSurfaceBankSwitcherLink(first, UWORD(link.mParameter + second), qmlName.constData(), cValueParameter,
                                      link.mShape == sLink::eBankSwitcherKey);
        return;
    case sLink::eBankDisplay:
        // Uses the same offset rule as the case above. The difference lies in the helper, which
        // checks the bank and asks the hardware model for the path.
        CreateSurfaceBankDisplayLink(first, UWORD(link.mParameter + second), qmlName.constData());
        return;
    }
}

// The controls of the link table.

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const
{
    // With ChannelNumber 7 this gives "Editor Qml Control Surface Channel 7 Mute Switch". The
    // number is not checked, here or in the link method.
    return Name(eChannelMuteSwitch, ChannelNumber);
}

// The methods come in pairs. The QML object has to carry the text returned by the name method for
// the same number, because Link builds that text again from the row and addresses the object by
// it.
void cQmlAssignmentsUtility::createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const
{
    Link(eChannelMuteSwitch, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const
{
    return Name(eChannelDCAMuteLED, ChannelNumber);
}

// An LED row: the link runs from the surface to QML only, and the row's parameter is not
// consulted.
void cQmlAssignmentsUtility::createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const
{
    Link(eChannelDCAMuteLED, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const
{
    return Name(eChannelSelectSwitch, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const
{
    Link(eChannelSelectSwitch, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const
{
    return Name(eChannelDisplaySelectSwitch, ChannelNumber);
}

// For one ChannelNumber this ties a second QML object to the surface switch that the plain select
// switch is also tied to. Pressing either one therefore acts on the same surface object.
void cQmlAssignmentsUtility::createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const
{
    Link(eChannelDisplaySelectSwitch, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const
{
    return Name(eChannelMixSwitch, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const
{
    Link(eChannelMixSwitch, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixLEDName(int ChannelNumber) const
{
    return Name(eChannelMixLED, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMixLEDLink(int ChannelNumber) const
{
    Link(eChannelMixLED, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const
{
    return Name(eChannelPAFLSwitch, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const
{
    Link(eChannelPAFLSwitch, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const
{
    return Name(eChannelMotorFader, ChannelNumber);
}

// One call queues two commands, range and then value, so GetNumberOfDelayedAssignments grows by 2
// for each fader.
void cQmlAssignmentsUtility::createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const
{
    Link(eChannelMotorFader, ChannelNumber);
}

// The number stands directly after "Surface" in this name: channel 4 gives "Editor Qml Control
// Surface 4 Rotary LED".
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const
{
    return Name(eChannelRotaryLED, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const
{
    Link(eChannelRotaryLED, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMeterName(int ChannelNumber) const
{
    return Name(eChannelMeter, ChannelNumber);
}

// Uses P_METER_LEVEL on both ends, so the QML object must accept that parameter; a value sent to
// cValueParameter is not part of this link.
void cQmlAssignmentsUtility::createControlSurfaceChannelMeterLink(int ChannelNumber) const
{
    Link(eChannelMeter, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const
{
    return Name(eChannelGRMeter, ChannelNumber);
}

// Same shape as the channel meter, but P_GR_METER_LEVEL is used on both ends. That parameter is
// read from the row, so it is the row that must change if the meter's parameter does.
void cQmlAssignmentsUtility::createControlSurfaceChannelGRMeterLink(int ChannelNumber) const
{
    Link(eChannelGRMeter, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const
{
    return Name(eChannelGateActiveLED, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const
{
    Link(eChannelGateActiveLED, ChannelNumber);
}

// The method takes the rotary type first, but the channel fills %1 and the type %2, so the
// arguments are swapped on the way. A call with type 2 and channel 5 gives "... Channel Rotary 5
// Child 2".
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const
{
    return Name(eChannelRotary, ChannelNumber, RotaryType);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const
{
    // Types count from 1 up to and including cNumberOfRotaryTypes. The check is made here because
    // Link would put any number into the names. The name method has no such check and returns a
    // text for other types as well.
    if (RotaryType < 1 || RotaryType > cNumberOfRotaryTypes)
    {
        KV_ERR("Unknown rotary type");
        return;
    }
    Link(eChannelRotary, ChannelNumber, RotaryType);
}

// Has no link method beside it; the row's shape is eNoLink and its surface name is null. The name
// is all this class supplies for the control.
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPadSwitchName(int StripNumber) const
{
    return Name(eChannelPadSwitch, StripNumber);
}

// Numbered by bank and strip, not by channel: bank 1, strip 0 gives "Editor Qml Control Surface
// Bank 1 Channel 0 PrePost Switch".
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelPrePostSwitch, BankNumber, StripIndexInBank);
}

// The QML key is the source. Bank 3 with strip 5 links it to the switcher of the right bank at
// BSP::Method(BSP::P_PRE_KEY) + 5, with sync 0, so making the link does not act as a key press.
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelPrePostSwitch, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelPrePostLED, BankNumber, StripIndexInBank);
}

// Same bank and strip addressing as the switch, but it starts from P_PRE_ICON and runs from the
// switcher to QML. The key and its light are two links on two QML objects.
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelPrePostLED, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelPrePostMode, BankNumber, StripIndexInBank);
}

// A third link for the same strip, from P_PRE_POST_MODE, one way like the LED.
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelPrePostMode, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelOnSwitch, BankNumber, StripIndexInBank);
}

// Follows the pre/post key with P_ASSIGN_KEY as its base, so the QML side is again the source.
void cQmlAssignmentsUtility::createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelOnSwitch, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelOnLED, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelOnLED, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelOnMode, BankNumber, StripIndexInBank);
}

// One way from P_ASSIGN_MODE plus the strip index. Together with the switch and the LED it makes
// three separate links per strip, each requested by its own call.
void cQmlAssignmentsUtility::createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelOnMode, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryTypeName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelRotaryType, BankNumber, StripIndexInBank);
}

// A display link in the same manner as the modes. Its name is ordered differently, with bank and
// strip at the end: "... Channel Rotary Type Bank 1 Strip 0".
void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryTypeLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelRotaryType, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelPeakLED, BankNumber, StripIndexInBank);
}

// This link and those for name, type and colour use the hardware model for the switcher's path.
// Call them once a surface has been discovered and with a bank in range; otherwise they trace and
// make no link.
void cQmlAssignmentsUtility::createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelPeakLED, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelName, BankNumber, StripIndexInBank);
}

// The source is P_TEXT plus the strip index, but the QML end is still cValueParameter, as for the
// other strip displays.
void cQmlAssignmentsUtility::createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelName, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelTypeName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelType, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelTypeLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelType, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const
{
    return Name(eChannelColor, BankNumber, StripIndexInBank);
}

// One way, so the QML side shows the strip's colour and cannot set it through this link.
void cQmlAssignmentsUtility::createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const
{
    Link(eChannelColor, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return Name(eFaderBankLayerSwitch, BankNumber, LayerNumber);
}

// Both numbers are format arguments of the surface switch's name, so each bank and layer pair has
// its own surface object. Nothing is added to the parameter, unlike in the per-strip links above.
void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    Link(eFaderBankLayerSwitch, BankNumber, LayerNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const
{
    return Name(eFaderBankLayerPeakLED, BankNumber, LayerNumber);
}

// Takes the same bank and layer numbers as the switch but names a separate LED object, linked one
// way.
void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const
{
    Link(eFaderBankLayerPeakLED, BankNumber, LayerNumber);
}

QString cQmlAssignmentsUtility::qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return Name(eProcessingFaderBankLayerSwitch, BankNumber, LayerNumber);
}

// Uses the surface pattern of the fader bank layer switch again. Bank 1, layer 2 of either QML
// object is therefore tied to the same surface switch, and a change made on one reaches the other
// through it.
void cQmlAssignmentsUtility::createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    Link(eProcessingFaderBankLayerSwitch, BankNumber, LayerNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceViewSwitchName(int SwitchNumber) const
{
    return Name(eViewSwitch, SwitchNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceViewSwitchLink(int SwitchNumber) const
{
    Link(eViewSwitch, SwitchNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceEncoderFunctionSwitchName(int SwitchNumber) const
{
    return Name(eEncoderFunctionSwitch, SwitchNumber);
}

// Ties one numbered switch. The selected index of the whole group is a separate link, made by
// createControlSurfaceRotaryFunctionIndexSwitchLink.
void cQmlAssignmentsUtility::createControlSurfaceEncoderFunctionSwitchLink(int SwitchNumber) const
{
    Link(eEncoderFunctionSwitch, SwitchNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const
{
    return Name(eSoftKeySwitch, SoftKeyNumber);
}

// The surface's name for these keys comes from cUserSwitchPattern, so a soft key number here is a
// user switch number there.
void cQmlAssignmentsUtility::createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const
{
    Link(eSoftKeySwitch, SoftKeyNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const
{
    return Name(eSoftKeyLed, SoftKeyNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const
{
    Link(eSoftKeyLed, SoftKeyNumber);
}

// Begins with "Editor QML" in capitals where most rows have "Editor Qml". Taking the text from
// this method avoids spelling it out a second time.
QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingPageSwitchName(int PageNumber) const
{
    return Name(eProcessingPageSwitch, PageNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingPageSwitchLink(int PageNumber) const
{
    Link(eProcessingPageSwitch, PageNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsPageSwitchName(int PageNumber) const
{
    return Name(eSettingsPageSwitch, PageNumber);
}

// Differs from the processing pages only in its row: the settings pages have their own surface
// pattern and QML name.
void cQmlAssignmentsUtility::createControlSurfaceSettingsPageSwitchLink(int PageNumber) const
{
    Link(eSettingsPageSwitch, PageNumber);
}

// From here to the settings help switch the methods take a postfix instead of a number. The two
// zeros fill unused places, as these rows have no markers. A postfix of " 2" gives "Editor Qml
// Control Surface Meters Switch 2".
QString cQmlAssignmentsUtility::qmlControlSurfaceMetersSwitchName(const QString& PostFix) const
{
    return Name(eMetersSwitch, 0, 0, PostFix);
}

// The postfix changes the QML name only. Several QML objects with different postfixes can thus be
// tied to the one surface switch, each by its own call, and the postfix must match the one given
// to the name method.
void cQmlAssignmentsUtility::createControlSurfaceMetersSwitchLink(const QString& PostFix) const
{
    Link(eMetersSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXSwitchName(const QString& PostFix) const
{
    return Name(eFXSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceFXSwitchLink(const QString& PostFix) const
{
    Link(eFXSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOSwitchName(const QString& PostFix) const
{
    return Name(eIOSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceIOSwitchLink(const QString& PostFix) const
{
    Link(eIOSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesSwitchName(const QString& PostFix) const
{
    return Name(eScenesSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceScenesSwitchLink(const QString& PostFix) const
{
    Link(eScenesSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingSwitchName(const QString& PostFix) const
{
    return Name(eGangingSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceGangingSwitchLink(const QString& PostFix) const
{
    Link(eGangingSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupTarvexSwitchName(const QString& PostFix) const
{
    return Name(eSetupTarvexSwitch, 0, 0, PostFix);
}

// Follows the pattern of the meters switch, as do the other page switches here: one surface
// switch, any number of QML objects told apart by postfix.
void cQmlAssignmentsUtility::createControlSurfaceSetupTarvexSwitchLink(const QString& PostFix) const
{
    Link(eSetupTarvexSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceSwitchName(const QString& PostFix) const
{
    return Name(eSetupSurfaceSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceSwitchLink(const QString& PostFix) const
{
    Link(eSetupSurfaceSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilitySwitchName(const QString& PostFix) const
{
    return Name(eSetupUtilitySwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupUtilitySwitchLink(const QString& PostFix) const
{
    Link(eSetupUtilitySwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingSwitchName(const QString& PostFix) const
{
    return Name(eRoutingSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceRoutingSwitchLink(const QString& PostFix) const
{
    Link(eRoutingSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSwitchName(const QString& PostFix) const
{
    return Name(eProcessingSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSwitchLink(const QString& PostFix) const
{
    Link(eProcessingSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMetersLEDName(const QString& PostFix) const
{
    return Name(eMetersLED, 0, 0, PostFix);
}

// An LED with a postfix works like the switches above, but one way: each QML copy needs its own
// call and then follows the same surface LED.
void cQmlAssignmentsUtility::createControlSurfaceMetersLEDLink(const QString& PostFix) const
{
    Link(eMetersLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXLEDName(const QString& PostFix) const
{
    return Name(eFXLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceFXLEDLink(const QString& PostFix) const
{
    Link(eFXLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOLEDName(const QString& PostFix) const
{
    return Name(eIOLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceIOLEDLink(const QString& PostFix) const
{
    Link(eIOLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesLEDName(const QString& PostFix) const
{
    return Name(eScenesLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceScenesLEDLink(const QString& PostFix) const
{
    Link(eScenesLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingLEDName(const QString& PostFix) const
{
    return Name(eGangingLED, 0, 0, PostFix);
}

// Separate from the ganging switch link, so a QML button that shows its light as well needs both
// calls with the same postfix.
void cQmlAssignmentsUtility::createControlSurfaceGangingLEDLink(const QString& PostFix) const
{
    Link(eGangingLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupTarvexLEDName(const QString& PostFix) const
{
    return Name(eSetupTarvexLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupTarvexLEDLink(const QString& PostFix) const
{
    Link(eSetupTarvexLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceLEDName(const QString& PostFix) const
{
    return Name(eSetupSurfaceLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceLEDLink(const QString& PostFix) const
{
    Link(eSetupSurfaceLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilityLEDName(const QString& PostFix) const
{
    return Name(eSetupUtilityLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupUtilityLEDLink(const QString& PostFix) const
{
    Link(eSetupUtilityLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingLEDName(const QString& PostFix) const
{
    return Name(eRoutingLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceRoutingLEDLink(const QString& PostFix) const
{
    Link(eRoutingLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingLEDName(const QString& PostFix) const
{
    return Name(eProcessingLED, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingLEDLink(const QString& PostFix) const
{
    Link(eProcessingLED, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLibrariesSwitchName(const QString& PostFix) const
{
    return Name(eLibrariesSwitch, 0, 0, PostFix);
}

// Two-way with a postfix like the page switches. The table holds no LED for libraries, setup or
// listen, so the switch is their only link.
void cQmlAssignmentsUtility::createControlSurfaceLibrariesSwitchLink(const QString& PostFix) const
{
    Link(eLibrariesSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSwitchName(const QString& PostFix) const
{
    return Name(eSetupSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSwitchLink(const QString& PostFix) const
{
    Link(eSetupSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceListenSwitchName(const QString& PostFix) const
{
    return Name(eListenSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceListenSwitchLink(const QString& PostFix) const
{
    Link(eListenSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsViewSwitchName(const QString& PostFix) const
{
    return Name(eSettingsViewSwitch, 0, 0, PostFix);
}

// Takes a postfix, so this switch can have several QML copies; the processing view switch at the
// end of the table cannot.
void cQmlAssignmentsUtility::createControlSurfaceSettingsViewSwitchLink(const QString& PostFix) const
{
    Link(eSettingsViewSwitch, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsHelpSwitchName(const QString& PostFix) const
{
    return Name(eSettingsHelpSwitch, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsHelpSwitchLink(const QString& PostFix) const
{
    Link(eSettingsHelpSwitch, 0, 0, PostFix);
}

// From here on most names are fixed texts without number or postfix, so each has one QML object.
// The arguments left out fall back to the defaults declared for Name.
QString cQmlAssignmentsUtility::qmlControlSurfaceSpillActiveSwitchName() const
{
    return Name(eSpillActiveSwitch);
}

// The surface end is not a panel switch but the bank switcher manager's P_SPILL_MODE. The link is
// an ordinary two-way one, with cValueParameter on the QML end.
void cQmlAssignmentsUtility::createControlSurfaceSpillActiveSwitchLink() const
{
    Link(eSpillActiveSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRotaryFunctionIndexSwitchName() const
{
    return Name(eRotaryFunctionIndexSwitch);
}

// The surface end is P_RADIO_SELECTED of the switch manager, so this object holds which encoder
// function is selected and not whether one switch is down.
void cQmlAssignmentsUtility::createControlSurfaceRotaryFunctionIndexSwitchLink() const
{
    Link(eRotaryFunctionIndexSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceCopySwitchName() const
{
    return Name(eCopySwitch);
}

// Copy, paste and reset all link to the switch manager, with P_COPY, P_PASTE and P_RESET. Renaming
// the manager in the row would not move the link, because the helper names the object itself.
void cQmlAssignmentsUtility::createControlSurfaceCopySwitchLink() const
{
    Link(eCopySwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePasteSwitchName() const
{
    return Name(ePasteSwitch);
}

void cQmlAssignmentsUtility::createControlSurfacePasteSwitchLink() const
{
    Link(ePasteSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceResetSwitchName() const
{
    return Name(eResetSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceResetSwitchLink() const
{
    Link(eResetSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLLedName() const
{
    return Name(ePAFLLed);
}

// One way, and the partner of the clear switch below, which sends in both directions to a surface
// object of its own.
void cQmlAssignmentsUtility::createControlSurfacePAFLLedLink() const
{
    Link(ePAFLLed);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLClearSwitchName() const
{
    return Name(ePAFLClearSwitch);
}

void cQmlAssignmentsUtility::createControlSurfacePAFLClearSwitchLink() const
{
    Link(ePAFLClearSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainLeftMeterName() const
{
    return Name(eMainLeftMeter);
}

// The three main meters have a fixed surface name each, so no number is involved. Like the channel
// meters they use P_METER_LEVEL on both ends and start without a first value.
void cQmlAssignmentsUtility::createControlSurfaceMainLeftMeterLink() const
{
    Link(eMainLeftMeter);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainRightMeterName() const
{
    return Name(eMainRightMeter);
}

void cQmlAssignmentsUtility::createControlSurfaceMainRightMeterLink() const
{
    Link(eMainRightMeter);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainMonoMeterName() const
{
    return Name(eMainMonoMeter);
}

void cQmlAssignmentsUtility::createControlSurfaceMainMonoMeterLink() const
{
    Link(eMainMonoMeter);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkAssignLevelSwitchName() const
{
    return Name(eTalkAssignLevelSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceTalkAssignLevelSwitchLink() const
{
    Link(eTalkAssignLevelSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkActiveLedName() const
{
    return Name(eTalkActiveLed);
}

// One way from the surface's LED, so this shows whether talk is active and does not switch it.
void cQmlAssignmentsUtility::createControlSurfaceTalkActiveLedLink() const
{
    Link(eTalkActiveLed);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkSwitchName() const
{
    return Name(eTalkSwitch);
}

// Ties the QML switch to the surface's talk switch. How that switch reaches the engine is a
// separate matter, handled by relinkSurfaceTalkbackSwitch.
void cQmlAssignmentsUtility::createControlSurfaceTalkSwitchLink() const
{
    Link(eTalkSwitch);
}

QString cQmlAssignmentsUtility::qmlTalkbackSettingsLatchingName() const
{
    return Name(eTalkbackSettingsLatching);
}

// Links the setting itself, P_LATCHING of the talkback settings object, in both directions. A
// change of the setting does not alter the talk switch's link here; that takes a call of
// relinkSurfaceTalkbackSwitch with the new mode.
void cQmlAssignmentsUtility::createTalkbackSettingsLatchingLink() const
{
    Link(eTalkbackSettingsLatching);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHomeSwitchName() const
{
    return Name(eHomeSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceHomeSwitchLink() const
{
    Link(eHomeSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceStoreSwitchName() const
{
    return Name(eStoreSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceStoreSwitchLink() const
{
    Link(eStoreSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNewSwitchName() const
{
    return Name(eNewSwitch);
}

// The surface calls this switch cInsertNewSwitch while the QML name says only "New Switch"; the
// row is what joins the two.
void cQmlAssignmentsUtility::createControlSurfaceNewSwitchLink() const
{
    Link(eNewSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceUpdateSwitchName() const
{
    return Name(eUpdateSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceUpdateSwitchLink() const
{
    Link(eUpdateSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreviousSwitchName() const
{
    return Name(ePreviousSwitch);
}

void cQmlAssignmentsUtility::createControlSurfacePreviousSwitchLink() const
{
    Link(ePreviousSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNextSwitchName() const
{
    return Name(eNextSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceNextSwitchLink() const
{
    Link(eNextSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGoSwitchName() const
{
    return Name(eGoSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceGoSwitchLink() const
{
    Link(eGoSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceAutoLedName() const
{
    return Name(eAutoLed);
}

// The table holds an LED for auto but no switch, so there is one link and it runs from the surface
// to QML.
void cQmlAssignmentsUtility::createControlSurfaceAutoLedLink() const
{
    Link(eAutoLed);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftPrePostSwitchName() const
{
    return Name(eLeftPrePostSwitch);
}

// A single panel switch with P_SWITCH_VALUE, not one of the per-strip keys. It is linked in both
// directions with the surface as source, where the strip keys have QML as source and no sync.
void cQmlAssignmentsUtility::createControlSurfaceLeftPrePostSwitchLink() const
{
    Link(eLeftPrePostSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddlePrePostSwitchName() const
{
    return Name(eMiddlePrePostSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceMiddlePrePostSwitchLink() const
{
    Link(eMiddlePrePostSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftAssignSwitchName() const
{
    return Name(eLeftAssignSwitch);
}

// Left and middle have an assign switch and a pre/post switch each; the table has no row of this
// kind for the right side.
void cQmlAssignmentsUtility::createControlSurfaceLeftAssignSwitchLink() const
{
    Link(eLeftAssignSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddleAssignSwitchName() const
{
    return Name(eMiddleAssignSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceMiddleAssignSwitchLink() const
{
    Link(eMiddleAssignSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSafesSwitchName() const
{
    return Name(eSafesSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceSafesSwitchLink() const
{
    Link(eSafesSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFreezeInLayersSwitchName() const
{
    return Name(eFreezeInLayersSwitch);
}

// An ordinary two-way switch row; the surface's state is taken over when the link is made, as sync
// is 1.
void cQmlAssignmentsUtility::createControlSurfaceFreezeInLayersSwitchLink() const
{
    Link(eFreezeInLayersSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGEQFaderFlipSwitchName() const
{
    return Name(eGEQFaderFlipSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceGEQFaderFlipSwitchLink() const
{
    Link(eGEQFaderFlipSwitch);
}

// This and the next five switches, up to insert in, have "Editor QML" in capitals in their rows.
QString cQmlAssignmentsUtility::qmlControlSurface48VSwitchName() const
{
    return Name(e48VSwitch);
}

void cQmlAssignmentsUtility::createControlSurface48VSwitchLink() const
{
    Link(e48VSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePadSwitchName() const
{
    return Name(ePadSwitch);
}

// Not to be confused with the numbered channel pad switch, which has a name but no link. This one
// is tied to SPP::cPadSwitch in both directions.
void cQmlAssignmentsUtility::createControlSurfacePadSwitchLink() const
{
    Link(ePadSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePolaritySwitchName() const
{
    return Name(ePolaritySwitch);
}

void cQmlAssignmentsUtility::createControlSurfacePolaritySwitchLink() const
{
    Link(ePolaritySwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFInSwitchName() const
{
    return Name(eHPFInSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceHPFInSwitchLink() const
{
    Link(eHPFInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFInSwitchName() const
{
    return Name(eLPFInSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceLPFInSwitchLink() const
{
    Link(eLPFInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertInSwitchName() const
{
    return Name(eInsertInSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceInsertInSwitchLink() const
{
    Link(eInsertInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampPeakLEDName() const
{
    return Name(ePreampPeakLED);
}

// One way. The LED names in this group are fixed, so the object shows whatever the surface's one
// preamp LED shows.
void cQmlAssignmentsUtility::createControlSurfacePreampPeakLEDLink() const
{
    Link(ePreampPeakLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertAssignedLEDName() const
{
    return Name(eInsertAssignedLED);
}

void cQmlAssignmentsUtility::createControlSurfaceInsertAssignedLEDLink() const
{
    Link(eInsertAssignedLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGainRotaryLEDName() const
{
    return Name(eGainRotaryLED);
}

// The surface object is cPreampGainRotaryLED although the QML name says only "Gain Rotary LED".
// The rotary itself is a separate control with its own link.
void cQmlAssignmentsUtility::createControlSurfaceGainRotaryLEDLink() const
{
    Link(eGainRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTrimRotaryLEDName() const
{
    return Name(eTrimRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfaceTrimRotaryLEDLink() const
{
    Link(eTrimRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryLEDName() const
{
    return Name(eHPFRotaryLED);
}

// The surface names this LED by frequency, cHPFFreqRotaryLED, and the rotary cHPFRotary, so the
// two surface names do not follow from one another.
void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLEDLink() const
{
    Link(eHPFRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryLEDName() const
{
    return Name(eLPFRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLEDLink() const
{
    Link(eLPFRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampGainRotaryName() const
{
    return Name(ePreampGainRotary);
}

// Makes two commands like the motor fader: the range from the surface first, then the value in
// both directions. The trim, HPF and LPF rotaries work in the same way.
void cQmlAssignmentsUtility::createControlSurfacePreampGainRotaryLink() const
{
    Link(ePreampGainRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampTrimRotaryName() const
{
    return Name(ePreampTrimRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePreampTrimRotaryLink() const
{
    Link(ePreampTrimRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryName() const
{
    return Name(eHPFRotary);
}

void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLink() const
{
    Link(eHPFRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryName() const
{
    return Name(eLPFRotary);
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLink() const
{
    Link(eLPFRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQInSwitchName() const
{
    return Name(ePEQInSwitch);
}

// Two-way for the switch, while the peak LED that follows is one way.
void cQmlAssignmentsUtility::createControlSurfacePEQInSwitchLink() const
{
    Link(ePEQInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQPeakLEDName() const
{
    return Name(ePEQPeakLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQPeakLEDLink() const
{
    Link(ePEQPeakLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryName() const
{
    return Name(ePEQLFFreqRotary);
}

// The equaliser has four bands with frequency, width and gain each, hence twelve rotaries and
// twelve LEDs. The surface names come from arrays indexed by band, here
// cPEQFreqRotaries[SPP::eLF], while the QML names are written out in full.
void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLink() const
{
    Link(ePEQLFFreqRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryName() const
{
    return Name(ePEQLFWidthRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLink() const
{
    Link(ePEQLFWidthRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryName() const
{
    return Name(ePEQLFGainRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLink() const
{
    Link(ePEQLFGainRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryLEDName() const
{
    return Name(ePEQLFFreqRotaryLED);
}

// Taken from a separate array, cPEQFreqRotaryLEDs, at the same band index as the rotary. Rotary
// and LED are linked by two calls, the first two commands deep and the second one.
void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLEDLink() const
{
    Link(ePEQLFFreqRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryLEDName() const
{
    return Name(ePEQLFWidthRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLEDLink() const
{
    Link(ePEQLFWidthRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryLEDName() const
{
    return Name(ePEQLFGainRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLEDLink() const
{
    Link(ePEQLFGainRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryName() const
{
    return Name(ePEQLMFreqRotary);
}

// The LM band repeats the six controls of LF with SPP::eLM as index. Row, enum value and band
// index must agree; the static_assert checks the first two but not the index into the arrays.
void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLink() const
{
    Link(ePEQLMFreqRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryName() const
{
    return Name(ePEQLMWidthRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLink() const
{
    Link(ePEQLMWidthRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryName() const
{
    return Name(ePEQLMGainRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLink() const
{
    Link(ePEQLMGainRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryLEDName() const
{
    return Name(ePEQLMFreqRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLEDLink() const
{
    Link(ePEQLMFreqRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryLEDName() const
{
    return Name(ePEQLMWidthRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLEDLink() const
{
    Link(ePEQLMWidthRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryLEDName() const
{
    return Name(ePEQLMGainRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLEDLink() const
{
    Link(ePEQLMGainRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryName() const
{
    return Name(ePEQHMFreqRotary);
}

// The HM band, with SPP::eHM as index. The order within a band is the same throughout: frequency,
// width and gain rotary, then their LEDs.
void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLink() const
{
    Link(ePEQHMFreqRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryName() const
{
    return Name(ePEQHMWidthRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLink() const
{
    Link(ePEQHMWidthRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryName() const
{
    return Name(ePEQHMGainRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLink() const
{
    Link(ePEQHMGainRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryLEDName() const
{
    return Name(ePEQHMFreqRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLEDLink() const
{
    Link(ePEQHMFreqRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryLEDName() const
{
    return Name(ePEQHMWidthRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLEDLink() const
{
    Link(ePEQHMWidthRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryLEDName() const
{
    return Name(ePEQHMGainRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLEDLink() const
{
    Link(ePEQHMGainRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryName() const
{
    return Name(ePEQHFFreqRotary);
}

// The HF band, the last of the four. As for the other bands the rotary's range arrives one way and
// its value travels both ways.
void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLink() const
{
    Link(ePEQHFFreqRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryName() const
{
    return Name(ePEQHFWidthRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLink() const
{
    Link(ePEQHFWidthRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryName() const
{
    return Name(ePEQHFGainRotary);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLink() const
{
    Link(ePEQHFGainRotary);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryLEDName() const
{
    return Name(ePEQHFFreqRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLEDLink() const
{
    Link(ePEQHFFreqRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryLEDName() const
{
    return Name(ePEQHFWidthRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLEDLink() const
{
    Link(ePEQHFWidthRotaryLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryLEDName() const
{
    return Name(ePEQHFGainRotaryLED);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLEDLink() const
{
    Link(ePEQHFGainRotaryLED);
}

// One name method serves the whole group and accepts any number, while links are offered for 1 to
// 3 only. With 2 the name is "Editor Qml Control Surface Processing Soft Upper 2 Rotary".
QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryName(int RotaryNumber) const
{
    return Name(eProcessingSoftUpperNRotary, RotaryNumber);
}

// The number in the method's name is passed on as first and fills both the QML name and the
// surface pattern. The QML object must have been named with 1 for this link to find it.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLink() const
{
    Link(eProcessingSoftUpperNRotary, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLink() const
{
    Link(eProcessingSoftUpperNRotary, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLink() const
{
    Link(eProcessingSoftUpperNRotary, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryName(int RotaryNumber) const
{
    return Name(eProcessingSoftLowerNRotary, RotaryNumber);
}

// Like the upper rotaries, with a surface pattern of its own, so upper 1 and lower 1 are different
// surface objects.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLink() const
{
    Link(eProcessingSoftLowerNRotary, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLink() const
{
    Link(eProcessingSoftLowerNRotary, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLink() const
{
    Link(eProcessingSoftLowerNRotary, 3);
}

// The text shortens "Processing" to "Proc" here: number 3 gives "Editor Qml Control Surface Proc
// Soft Upper 3 Rotary LED". The rotary's own name has the word in full, so one name cannot be made
// from the other by adding "LED".
QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return Name(eProcessingSoftUpperNRotaryLED, RotaryNumber);
}

// One command, one way, against the two commands of the rotary with the same number.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLEDLink() const
{
    Link(eProcessingSoftUpperNRotaryLED, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLEDLink() const
{
    Link(eProcessingSoftUpperNRotaryLED, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLEDLink() const
{
    Link(eProcessingSoftUpperNRotaryLED, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return Name(eProcessingSoftLowerNRotaryLED, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLEDLink() const
{
    Link(eProcessingSoftLowerNRotaryLED, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLEDLink() const
{
    Link(eProcessingSoftLowerNRotaryLED, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLEDLink() const
{
    Link(eProcessingSoftLowerNRotaryLED, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperPeakLEDName() const
{
    return Name(eProcessingSoftUpperPeakLED);
}

// Without a number: there is one peak LED for the upper row and one for the lower, not one per
// rotary.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperPeakLEDLink() const
{
    Link(eProcessingSoftUpperPeakLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerPeakLEDName() const
{
    return Name(eProcessingSoftLowerPeakLED);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerPeakLEDLink() const
{
    Link(eProcessingSoftLowerPeakLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInSwitchName() const
{
    return Name(eProcessingSoftUpperInSwitch);
}

// Two-way, so the switch can be pressed on either side. Its light is a separate surface object
// with the separate link below.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInSwitchLink() const
{
    Link(eProcessingSoftUpperInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInSwitchName() const
{
    return Name(eProcessingSoftLowerInSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInSwitchLink() const
{
    Link(eProcessingSoftLowerInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInLEDName() const
{
    return Name(eProcessingSoftUpperInLED);
}

// Shows the surface's LED only. A QML button that both switches and lights needs this link as well
// as the switch link.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInLEDLink() const
{
    Link(eProcessingSoftUpperInLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInLEDName() const
{
    return Name(eProcessingSoftLowerInLED);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInLEDLink() const
{
    Link(eProcessingSoftLowerInLED);
}

// The settings controls repeat the processing group row for row, with their own surface names.
// Links made for one group have no effect on the other.
QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryName(int RotaryNumber) const
{
    return Name(eSettingsSoftUpperNRotary, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLink() const
{
    Link(eSettingsSoftUpperNRotary, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLink() const
{
    Link(eSettingsSoftUpperNRotary, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLink() const
{
    Link(eSettingsSoftUpperNRotary, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryName(int RotaryNumber) const
{
    return Name(eSettingsSoftLowerNRotary, RotaryNumber);
}

// The three numbered methods differ only in the number they pass, so a change in how these
// rotaries are linked belongs in the row or the helper, not here.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLink() const
{
    Link(eSettingsSoftLowerNRotary, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLink() const
{
    Link(eSettingsSoftLowerNRotary, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLink() const
{
    Link(eSettingsSoftLowerNRotary, 3);
}

// The settings LEDs keep the full word: number 1 gives "Editor Qml Control Surface Settings Soft
// Upper 1 Rotary LED", where the processing group has the shortened form.
QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return Name(eSettingsSoftUpperNRotaryLED, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLEDLink() const
{
    Link(eSettingsSoftUpperNRotaryLED, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLEDLink() const
{
    Link(eSettingsSoftUpperNRotaryLED, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLEDLink() const
{
    Link(eSettingsSoftUpperNRotaryLED, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return Name(eSettingsSoftLowerNRotaryLED, RotaryNumber);
}

// Uses the lower LED pattern with number 1, one way. The name method above must have been given
// the same number.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLEDLink() const
{
    Link(eSettingsSoftLowerNRotaryLED, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLEDLink() const
{
    Link(eSettingsSoftLowerNRotaryLED, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLEDLink() const
{
    Link(eSettingsSoftLowerNRotaryLED, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperPeakLEDName() const
{
    return Name(eSettingsSoftUpperPeakLED);
}

// A single LED for the upper settings row, linked one way like its processing counterpart.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperPeakLEDLink() const
{
    Link(eSettingsSoftUpperPeakLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerPeakLEDName() const
{
    return Name(eSettingsSoftLowerPeakLED);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerPeakLEDLink() const
{
    Link(eSettingsSoftLowerPeakLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInSwitchName() const
{
    return Name(eSettingsSoftUpperInSwitch);
}

// Two-way, with the row's P_SWITCH_VALUE on the surface end and cValueParameter on the QML end.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInSwitchLink() const
{
    Link(eSettingsSoftUpperInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInSwitchName() const
{
    return Name(eSettingsSoftLowerInSwitch);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInSwitchLink() const
{
    Link(eSettingsSoftLowerInSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInLEDName() const
{
    return Name(eSettingsSoftUpperInLED);
}

// One way; the state shown comes from the surface's LED object and not from the in switch next to
// it.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInLEDLink() const
{
    Link(eSettingsSoftUpperInLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInLEDName() const
{
    return Name(eSettingsSoftLowerInLED);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInLEDLink() const
{
    Link(eSettingsSoftLowerInLED);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingViewSwitchName() const
{
    return Name(eProcessingViewSwitch);
}

// Has no postfix, unlike the settings view switch, so the name is fixed and one QML object can be
// tied to it.
void cQmlAssignmentsUtility::createControlSurfaceProcessingViewSwitchLink() const
{
    Link(eProcessingViewSwitch);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingHelpSwitchName() const
{
    return Name(eProcessingHelpSwitch);
}

// Belongs to the last row of the table. A control added after it needs an enum value before
// cNumberOfControls, a row at the end and a pair of methods like this one.
void cQmlAssignmentsUtility::createControlSurfaceProcessingHelpSwitchLink() const
{
    Link(eProcessingHelpSwitch);
}
