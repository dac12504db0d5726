#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"

#include "ZEMEditor/OnScreenSurface/SurfaceModel.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QByteArray>
#include <QtQml>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace AssignmentsDetail
{
constexpr UWORD cValueParameter = 4096;
constexpr UWORD cRangeParameter = 4098;
constexpr char cTalkSwitchName[] = "Control Surface Talk Switch";
constexpr int cPathSize = sParameterLinkingCommand::cPathSize;

// One control of the link table: its QML-side name ("%1", "%2" in plain
// decimal), its surface name (a format of "%02d" or "%d"; null for the bank
// switcher shapes, whose surface object is the bank's switcher), the surface
// parameter (for the bank switcher shapes the base the strip index is added
// to) and the shape of its link.
struct sLink
{
    enum eShape
    {
        eNoLink,
        eTwoWay,
        eLED,
        eContinuousController,
        eMeter,
        eSwitchManager,
        eBankSwitcherKey,
        eBankSwitcherDisplay,
        eBankDisplay,
    };
    const char* mQmlName;
    const char* mSurfaceName;
    UWORD mParameter;
    eShape mShape;
    // How many of the QML-side name's numbers are filled in.
    int mNumberOfArguments;
};

// clang-format off
constexpr sLink cLinks[] = {
    {"Editor Qml Control Surface Channel %1 Mute Switch", "Control Surface Channel %02d Mute Switch", 4096, sLink::eTwoWay, 1}, // ChannelMuteSwitch
    {"Editor Qml Control Surface Channel %1 DCA Mute LED", "Control Surface Channel %02d DCA Mute LED", 4096, sLink::eLED, 1}, // ChannelDCAMuteLED
    {"Editor Qml Control Surface Channel %1 Select Switch", "Control Surface Channel %02d Select Switch", 4096, sLink::eTwoWay, 1}, // ChannelSelectSwitch
    {"Editor Qml Control Surface Channel Display %1 Select Switch", "Control Surface Channel %02d Select Switch", 4096, sLink::eTwoWay, 1}, // ChannelDisplaySelectSwitch
    {"Editor Qml Control Surface Channel %1 Mix Switch", "Control Surface Channel %02d Mix Switch", 4096, sLink::eTwoWay, 1}, // ChannelMixSwitch
    {"Editor Qml Control Surface Channel %1 Mix LED", "Control Surface Channel %02d Mix Switch LED", 4096, sLink::eLED, 1}, // ChannelMixLED
    {"Editor Qml Control Surface Channel %1 PAFL Switch", "Control Surface Channel %02d PAFL Switch", 4096, sLink::eTwoWay, 1}, // ChannelPAFLSwitch
    {"Editor Qml Control Surface Motor Fader %1", "Control Surface Motor Fader %02d", 4096, sLink::eContinuousController, 1}, // ChannelMotorFader
    {"Editor Qml Control Surface %1 Rotary LED", "Control Surface Channel %02d Rotary LED", 4096, sLink::eLED, 1}, // ChannelRotaryLED
    {"Editor Qml Control Surface Channel Meter %1", "Control Surface Channel Meter %02d", 4097, sLink::eMeter, 1}, // ChannelMeter
    {"Editor Qml Control Surface Channel GR Meter %1", "Control Surface GR Meter %02d", 4096, sLink::eMeter, 1}, // ChannelGRMeter
    {"Editor Qml Control Surface Channel Gate Active LED %1", "Control Surface Channel %02d Gate Active", 4096, sLink::eLED, 1}, // ChannelGateActiveLED
    {"Editor Qml Control Surface Channel Rotary %1 Child %2", "Control Surface Channel Rotary %02d - Child %02d", 4096, sLink::eContinuousController, 2}, // ChannelRotary
    {"Editor Qml Channel %1 Pad Switch", nullptr, 0, sLink::eNoLink, 1}, // ChannelPadSwitch
    {"Editor Qml Control Surface Bank %1 Channel %2 PrePost Switch", nullptr, 4905, sLink::eBankSwitcherKey, 2}, // ChannelPrePostSwitch
    {"Editor Qml Control Surface Bank %1 Channel %2 PrePost LED", nullptr, 4941, sLink::eBankSwitcherDisplay, 2}, // ChannelPrePostLED
    {"Editor Qml Control Surface Bank %1 Channel %2 PrePost Mode", nullptr, 4977, sLink::eBankSwitcherDisplay, 2}, // ChannelPrePostMode
    {"Editor Qml Control Surface Bank %1 Channel %2 On Switch", nullptr, 5013, sLink::eBankSwitcherKey, 2}, // ChannelOnSwitch
    {"Editor Qml Control Surface Bank %1 Channel %2 On LED", nullptr, 5049, sLink::eBankSwitcherDisplay, 2}, // ChannelOnLED
    {"Editor Qml Control Surface Bank %1 Channel %2 On Mode", nullptr, 5085, sLink::eBankSwitcherDisplay, 2}, // ChannelOnMode
    {"Editor Qml Control Surface Channel Rotary Type Bank %1 Strip %2", nullptr, 5555, sLink::eBankSwitcherDisplay, 2}, // ChannelRotaryType
    {"Editor Qml Control Surface Bank %1 Channel %2 Channel Peak", nullptr, 5480, sLink::eBankDisplay, 2}, // ChannelPeakLED
    {"Editor Qml Control Surface Bank %1 Channel %2 Channel Name", nullptr, 5330, sLink::eBankDisplay, 2}, // ChannelName
    {"Editor Qml Control Surface Bank %1 Channel %2 Type Name", nullptr, 5438, sLink::eBankDisplay, 2}, // ChannelType
    {"Editor Qml Control Surface Bank %1 Channel %2 Channel Color", nullptr, 5366, sLink::eBankDisplay, 2}, // ChannelColor
    {"Editor Qml Control Surface Fader Bank %1 Layer %2 Switch", "Control Surface Fader Bank %02d Layer %02d Switch", 4096, sLink::eTwoWay, 2}, // FaderBankLayerSwitch
    {"Editor Qml Control Surface Fader Bank %1 Layer %2 Peak LED", "Control Surface Fader Bank %02d Layer %02d Peak LED", 4096, sLink::eLED, 2}, // FaderBankLayerPeakLED
    {"Editor Qml Processing Fader Bank %1 Layer %2 Switch", "Control Surface Fader Bank %02d Layer %02d Switch", 4096, sLink::eTwoWay, 2}, // ProcessingFaderBankLayerSwitch
    {"Editor Qml Control Surface View %1 Switch", "Control Surface View %02d Switch", 4096, sLink::eTwoWay, 1}, // ViewSwitch
    {"Editor Qml Control Surface Endcoder Function %1 Switch", "Control Surface Encoder Function %02d Switch", 4096, sLink::eTwoWay, 1}, // EncoderFunctionSwitch
    {"Editor Qml Control Surface Soft Key %1 Switch", "Control Surface User %02d Switch", 4096, sLink::eTwoWay, 1}, // SoftKeySwitch
    {"Editor Qml Control Surface Soft Key %1 Led", "Control Surface User %02d LED", 4096, sLink::eTwoWay, 1}, // SoftKeyLed
    {"Editor QML Control Surface Processing Page %1 Switch", "Control Surface Processing East Page %02d Switch", 4096, sLink::eTwoWay, 1}, // ProcessingPageSwitch
    {"Editor QML Control Surface Settings Page %1 Switch", "Control Surface Settings East Page %02d Switch", 4096, sLink::eTwoWay, 1}, // SettingsPageSwitch
    {"Editor Qml Control Surface Meters Switch", "Control Surface Meters Switch", 4096, sLink::eTwoWay, 0}, // MetersSwitch
    {"Editor Qml Control Surface FX Switch", "Control Surface FX Switch", 4096, sLink::eTwoWay, 0}, // FXSwitch
    {"Editor Qml Control Surface IO Switch", "Control Surface IO Switch", 4096, sLink::eTwoWay, 0}, // IOSwitch
    {"Editor Qml Control Surface Scenes Switch", "Control Surface Scenes Switch", 4096, sLink::eTwoWay, 0}, // ScenesSwitch
    {"Editor Qml Control Surface Ganging Switch", "Control Surface Ganging Switch", 4096, sLink::eTwoWay, 0}, // GangingSwitch
    {"Editor Qml Control Surface Setup Tarvex Switch", "Control Surface Setup Tarvex Switch", 4096, sLink::eTwoWay, 0}, // SetupTarvexSwitch
    {"Editor Qml Control Surface Setup Surface Switch", "Control Surface Setup Surface Switch", 4096, sLink::eTwoWay, 0}, // SetupSurfaceSwitch
    {"Editor Qml Control Surface Setup Utility Switch", "Control Surface Setup Utility Switch", 4096, sLink::eTwoWay, 0}, // SetupUtilitySwitch
    {"Editor Qml Control Surface Routing Switch", "Control Surface Routing Switch", 4096, sLink::eTwoWay, 0}, // RoutingSwitch
    {"Editor Qml Control Surface Processing Switch", "Control Surface Processing Switch", 4096, sLink::eTwoWay, 0}, // ProcessingSwitch
    {"Editor Qml Control Surface Meters LED", "Control Surface Meters LED", 4096, sLink::eLED, 0}, // MetersLED
    {"Editor Qml Control Surface FX LED", "Control Surface FX LED", 4096, sLink::eLED, 0}, // FXLED
    {"Editor Qml Control Surface IO LED", "Control Surface IO LED", 4096, sLink::eLED, 0}, // IOLED
    {"Editor Qml Control Surface Scenes LED", "Control Surface Scenes LED", 4096, sLink::eLED, 0}, // ScenesLED
    {"Editor Qml Control Surface Ganging LED", "Control Surface Ganging LED", 4096, sLink::eLED, 0}, // GangingLED
    {"Editor Qml Control Surface Setup Tarvex LED", "Control Surface Setup Tarvex LED", 4096, sLink::eLED, 0}, // SetupTarvexLED
    {"Editor Qml Control Surface Setup Surface LED", "Control Surface Setup Surface LED", 4096, sLink::eLED, 0}, // SetupSurfaceLED
    {"Editor Qml Control Surface Setup Utility LED", "Control Surface Setup Utility LED", 4096, sLink::eLED, 0}, // SetupUtilityLED
    {"Editor Qml Control Surface Routing LED", "Control Surface Routing LED", 4096, sLink::eLED, 0}, // RoutingLED
    {"Editor Qml Control Surface Setup Processing LED", "Control Surface Processing LED", 4096, sLink::eLED, 0}, // ProcessingLED
    {"Editor QML Control Surface Libraries Switch", "Control Surface Libraries Switch", 4096, sLink::eTwoWay, 0}, // LibrariesSwitch
    {"Editor QML Control Surface Setup Switch", "Control Surface Setup Switch", 4096, sLink::eTwoWay, 0}, // SetupSwitch
    {"Editor QML Control Surface Listen Switch", "Control Surface Listen Switch", 4096, sLink::eTwoWay, 0}, // ListenSwitch
    {"Editor Qml Control Surface Settings View Switch", "Control Surface Settings View Switch", 4096, sLink::eTwoWay, 0}, // SettingsViewSwitch
    {"Editor Qml Control Surface Settings Help Switch", "Control Surface Settings Help Switch", 4096, sLink::eTwoWay, 0}, // SettingsHelpSwitch
    {"Editor Qml Control Surface Spill Active Switch", "Bank Switcher Manager", 4120, sLink::eTwoWay, 0}, // SpillActiveSwitch
    {"Editor Qml Control Surface Rotary Function Index Switch", "Control Surface Encoder Function Switch Manager", 4096, sLink::eTwoWay, 0}, // RotaryFunctionIndexSwitch
    {"Editor Qml Control Surface Copy Switch", "Surface Switch Manager", 4098, sLink::eSwitchManager, 0}, // CopySwitch
    {"Editor Qml Control Surface Paste Switch", "Surface Switch Manager", 4099, sLink::eSwitchManager, 0}, // PasteSwitch
    {"Editor Qml Control Surface Reset Switch", "Surface Switch Manager", 4100, sLink::eSwitchManager, 0}, // ResetSwitch
    {"Editor Qml Control Surface PAFL LED", "Control Surface PAFL LED", 4096, sLink::eLED, 0}, // PAFLLed
    {"Editor Qml Control Surface PAFL Clear Switch", "Control Surface PAFL Clear Switch", 4096, sLink::eTwoWay, 0}, // PAFLClearSwitch
    {"Editor Qml Control Surface Main Left Meter", "Control Surface Main Meter Left", 4097, sLink::eMeter, 0}, // MainLeftMeter
    {"Editor Qml Control Surface Main Right Meter", "Control Surface Main Meter Right", 4097, sLink::eMeter, 0}, // MainRightMeter
    {"Editor Qml Control Surface Main Mono Meter", "Control Surface Main Meter Mono", 4097, sLink::eMeter, 0}, // MainMonoMeter
    {"Editor Qml Control Surface Talk Assign Level Switch", "Control Surface Talk Assign-Level Switch", 4096, sLink::eTwoWay, 0}, // TalkAssignLevelSwitch
    {"Editor Qml Control Surface Talk Active LED", "Control Surface Talk Active LED", 4096, sLink::eLED, 0}, // TalkActiveLed
    {"Editor Qml Control Surface Talk Switch", "Control Surface Talk Switch", 4096, sLink::eTwoWay, 0}, // TalkSwitch
    {"Editor Qml Talkback Settings Latching Switch", "Talkback Settings", 4096, sLink::eTwoWay, 0}, // TalkbackSettingsLatching
    {"Editor Qml Control Surface Home Switch", "Control Surface Home Switch", 4096, sLink::eTwoWay, 0}, // HomeSwitch
    {"Editor Qml Control Surface Store Switch", "Control Surface Store Switch", 4096, sLink::eTwoWay, 0}, // StoreSwitch
    {"Editor Qml Control Surface New Switch", "Control Surface Insert New Switch", 4096, sLink::eTwoWay, 0}, // NewSwitch
    {"Editor Qml Control Surface Update Switch", "Control Surface Update Switch", 4096, sLink::eTwoWay, 0}, // UpdateSwitch
    {"Editor Qml Control Surface Previous Switch", "Control Surface Previous Switch", 4096, sLink::eTwoWay, 0}, // PreviousSwitch
    {"Editor Qml Control Surface Next Switch", "Control Surface Next Switch", 4096, sLink::eTwoWay, 0}, // NextSwitch
    {"Editor Qml Control Surface Go Switch", "Control Surface Go Switch", 4096, sLink::eTwoWay, 0}, // GoSwitch
    {"Editor Qml Control Surface Auto LED", "Control Surface Auto LED", 4096, sLink::eLED, 0}, // AutoLed
    {"Editor Qml Control Surface Left Pre Post Switch", "Control Surface Left Pre Post Switch", 4096, sLink::eTwoWay, 0}, // LeftPrePostSwitch
    {"Editor Qml Control Surface Middle Pre Post Switch", "Control Surface Middle Pre Post Switch", 4096, sLink::eTwoWay, 0}, // MiddlePrePostSwitch
    {"Editor Qml Control Surface Left Assign Switch", "Control Surface Left Assign Switch", 4096, sLink::eTwoWay, 0}, // LeftAssignSwitch
    {"Editor Qml Control Surface Middle Assign Switch", "Control Surface Middle Assign Switch", 4096, sLink::eTwoWay, 0}, // MiddleAssignSwitch
    {"Editor Qml Control Surface Safes Switch", "Control Surface Safes Switch", 4096, sLink::eTwoWay, 0}, // SafesSwitch
    {"Editor Qml Control Surface Freeze In Layers Switch", "Control Surface Freeze In Layers Switch", 4096, sLink::eTwoWay, 0}, // FreezeInLayersSwitch
    {"Editor Qml Control Surface GEQ Fader Flip Switch", "Control Surface GEQ Fader Flip Switch", 4096, sLink::eTwoWay, 0}, // GEQFaderFlipSwitch
    {"Editor QML Control Surface 48V Switch", "Control Surface 48V Switch", 4096, sLink::eTwoWay, 0}, // 48VSwitch
    {"Editor QML Control Surface Pad Switch", "Control Surface Pad Switch", 4096, sLink::eTwoWay, 0}, // PadSwitch
    {"Editor QML Control Surface Polarity Switch", "Control Surface Polarity Switch", 4096, sLink::eTwoWay, 0}, // PolaritySwitch
    {"Editor QML Control Surface HPF In Switch", "Control Surface HPF In Switch", 4096, sLink::eTwoWay, 0}, // HPFInSwitch
    {"Editor QML Control Surface LPF In Switch", "Control Surface LPF In Switch", 4096, sLink::eTwoWay, 0}, // LPFInSwitch
    {"Editor QML Control Surface Insert In Switch", "Control Surface Insert In Switch", 4096, sLink::eTwoWay, 0}, // InsertInSwitch
    {"Editor Qml Control Surface Preamp Peak LED", "Control Surface Preamp Peak LED", 4096, sLink::eLED, 0}, // PreampPeakLED
    {"Editor Qml Control Surface Insert Assigned LED", "Control Surface Insert Assigned LED", 4096, sLink::eLED, 0}, // InsertAssignedLED
    {"Editor Qml Control Surface Gain Rotary LED", "Control Surface Preamp Gain Rotary LED", 4096, sLink::eLED, 0}, // GainRotaryLED
    {"Editor Qml Control Surface Trim Rotary LED", "Control Surface Preamp Trim Rotary LED", 4096, sLink::eLED, 0}, // TrimRotaryLED
    {"Editor Qml Control Surface HPF Rotary LED", "Control Surface HPF Freq Rotary LED", 4096, sLink::eLED, 0}, // HPFRotaryLED
    {"Editor Qml Control Surface LPF Rotary LED", "Control Surface LPF Freq Rotary LED", 4096, sLink::eLED, 0}, // LPFRotaryLED
    {"Editor Qml Control Surface Preamp Gain Rotary", "Control Surface Preamp Gain Rotary", 4096, sLink::eContinuousController, 0}, // PreampGainRotary
    {"Editor Qml Control Surface Preamp Trim Rotary", "Control Surface Preamp Trim Rotary", 4096, sLink::eContinuousController, 0}, // PreampTrimRotary
    {"Editor Qml Control Surface HPF Rotary", "Control Surface HPF Rotary", 4096, sLink::eContinuousController, 0}, // HPFRotary
    {"Editor Qml Control Surface LPF Rotary", "Control Surface LPF Rotary", 4096, sLink::eContinuousController, 0}, // LPFRotary
    {"Editor Qml Control Surface PEQ In Switch", "Control Surface PEQ In Switch", 4096, sLink::eTwoWay, 0}, // PEQInSwitch
    {"Editor Qml Control Surface PEQ Peak LED", "Control Surface PEQ Peak LED", 4096, sLink::eLED, 0}, // PEQPeakLED
    {"Editor Qml Control Surface PEQ LF Freq Rotary", "Control Surface PEQ LF Freq Width Rotary - Child 01", 4096, sLink::eContinuousController, 0}, // PEQLFFreqRotary
    {"Editor Qml Control Surface PEQ LF Width Rotary", "Control Surface PEQ LF Freq Width Rotary - Child 02", 4096, sLink::eContinuousController, 0}, // PEQLFWidthRotary
    {"Editor Qml Control Surface PEQ LF Gain Rotary", "Control Surface PEQ LF Gain Rotary", 4096, sLink::eContinuousController, 0}, // PEQLFGainRotary
    {"Editor Qml Control Surface PEQ LF Freq Rotary LED", "Control Surface LF Freq Rotary LED", 4096, sLink::eLED, 0}, // PEQLFFreqRotaryLED
    {"Editor Qml Control Surface PEQ LF Width Rotary LED", "Control Surface LF Width Rotary LED", 4096, sLink::eLED, 0}, // PEQLFWidthRotaryLED
    {"Editor Qml Control Surface PEQ LF Gain Rotary LED", "Control Surface LF Gain Rotary LED", 4096, sLink::eLED, 0}, // PEQLFGainRotaryLED
    {"Editor Qml Control Surface PEQ LM Freq Rotary", "Control Surface PEQ LM Freq Width Rotary - Child 01", 4096, sLink::eContinuousController, 0}, // PEQLMFreqRotary
    {"Editor Qml Control Surface PEQ LM Width Rotary", "Control Surface PEQ LM Freq Width Rotary - Child 02", 4096, sLink::eContinuousController, 0}, // PEQLMWidthRotary
    {"Editor Qml Control Surface PEQ LM Gain Rotary", "Control Surface PEQ LM Gain Rotary", 4096, sLink::eContinuousController, 0}, // PEQLMGainRotary
    {"Editor Qml Control Surface PEQ LM Freq Rotary LED", "Control Surface LM Freq Rotary LED", 4096, sLink::eLED, 0}, // PEQLMFreqRotaryLED
    {"Editor Qml Control Surface PEQ LM Width Rotary LED", "Control Surface LM Width Rotary LED", 4096, sLink::eLED, 0}, // PEQLMWidthRotaryLED
    {"Editor Qml Control Surface PEQ LM Gain Rotary LED", "Control Surface LM Gain Rotary LED", 4096, sLink::eLED, 0}, // PEQLMGainRotaryLED
    {"Editor Qml Control Surface PEQ HM Freq Rotary", "Control Surface PEQ HM Freq Width Rotary - Child 01", 4096, sLink::eContinuousController, 0}, // PEQHMFreqRotary
    {"Editor Qml Control Surface PEQ HM Width Rotary", "Control Surface PEQ HM Freq Width Rotary - Child 02", 4096, sLink::eContinuousController, 0}, // PEQHMWidthRotary
    {"Editor Qml Control Surface PEQ HM Gain Rotary", "Control Surface PEQ HM Gain Rotary", 4096, sLink::eContinuousController, 0}, // PEQHMGainRotary
    {"Editor Qml Control Surface PEQ HM Freq Rotary LED", "Control Surface HM Freq Rotary LED", 4096, sLink::eLED, 0}, // PEQHMFreqRotaryLED
    {"Editor Qml Control Surface PEQ HM Width Rotary LED", "Control Surface HM Width Rotary LED", 4096, sLink::eLED, 0}, // PEQHMWidthRotaryLED
    {"Editor Qml Control Surface PEQ HM Gain Rotary LED", "Control Surface HM Gain Rotary LED", 4096, sLink::eLED, 0}, // PEQHMGainRotaryLED
    {"Editor Qml Control Surface PEQ HF Freq Rotary", "Control Surface PEQ HF Freq Width Rotary - Child 01", 4096, sLink::eContinuousController, 0}, // PEQHFFreqRotary
    {"Editor Qml Control Surface PEQ HF Width Rotary", "Control Surface PEQ HF Freq Width Rotary - Child 02", 4096, sLink::eContinuousController, 0}, // PEQHFWidthRotary
    {"Editor Qml Control Surface PEQ HF Gain Rotary", "Control Surface PEQ HF Gain Rotary", 4096, sLink::eContinuousController, 0}, // PEQHFGainRotary
    {"Editor Qml Control Surface PEQ HF Freq Rotary LED", "Control Surface HF Freq Rotary LED", 4096, sLink::eLED, 0}, // PEQHFFreqRotaryLED
    {"Editor Qml Control Surface PEQ HF Width Rotary LED", "Control Surface HF Width Rotary LED", 4096, sLink::eLED, 0}, // PEQHFWidthRotaryLED
    {"Editor Qml Control Surface PEQ HF Gain Rotary LED", "Control Surface HF Gain Rotary LED", 4096, sLink::eLED, 0}, // PEQHFGainRotaryLED
    {"Editor Qml Control Surface Processing Soft Upper %1 Rotary", "Control Surface Processing Soft Upper %d Rotary", 4096, sLink::eContinuousController, 1}, // ProcessingSoftUpperNRotary
    {"Editor Qml Control Surface Processing Soft Lower %1 Rotary", "Control Surface Processing Soft Lower %d Rotary", 4096, sLink::eContinuousController, 1}, // ProcessingSoftLowerNRotary
    {"Editor Qml Control Surface Proc Soft Upper %1 Rotary LED", "Control Surface Processing Soft Upper %d Rotary LED", 4096, sLink::eLED, 1}, // ProcessingSoftUpperNRotaryLED
    {"Editor Qml Control Surface Proc Soft Lower %1 Rotary LED", "Control Surface Processing Soft Lower %d Rotary LED", 4096, sLink::eLED, 1}, // ProcessingSoftLowerNRotaryLED
    {"Editor Qml Control Surface Processing Soft Upper Peak LED", "Control Surface Processing Soft Upper Peak LED", 4096, sLink::eLED, 0}, // ProcessingSoftUpperPeakLED
    {"Editor Qml Control Surface Processing Soft Lower Peak LED", "Control Surface Processing Soft Lower Peak LED", 4096, sLink::eLED, 0}, // ProcessingSoftLowerPeakLED
    {"Editor Qml Control Surface Processing Soft Upper In Switch", "Control Surface Processing Soft Upper In Switch", 4096, sLink::eTwoWay, 0}, // ProcessingSoftUpperInSwitch
    {"Editor Qml Control Surface Processing Soft Lower In Switch", "Control Surface Processing Soft Lower In Switch", 4096, sLink::eTwoWay, 0}, // ProcessingSoftLowerInSwitch
    {"Editor Qml Control Surface Processing Soft Upper In LED", "Control Surface Processing Soft Upper In LED", 4096, sLink::eLED, 0}, // ProcessingSoftUpperInLED
    {"Editor Qml Control Surface Processing Soft Lower In LED", "Control Surface Processing Soft Lower In LED", 4096, sLink::eLED, 0}, // ProcessingSoftLowerInLED
    {"Editor Qml Control Surface Settings Soft Upper %1 Rotary", "Control Surface Settings Soft Upper %d Rotary", 4096, sLink::eContinuousController, 1}, // SettingsSoftUpperNRotary
    {"Editor Qml Control Surface Settings Soft Lower %1 Rotary", "Control Surface Settings Soft Lower %d Rotary", 4096, sLink::eContinuousController, 1}, // SettingsSoftLowerNRotary
    {"Editor Qml Control Surface Settings Soft Upper %1 Rotary LED", "Control Surface Settings Soft Upper %d Rotary LED", 4096, sLink::eLED, 1}, // SettingsSoftUpperNRotaryLED
    {"Editor Qml Control Surface Settings Soft Lower %1 Rotary LED", "Control Surface Settings Soft Lower %d Rotary LED", 4096, sLink::eLED, 1}, // SettingsSoftLowerNRotaryLED
    {"Editor Qml Control Surface Settings Soft Upper Peak LED", "Control Surface Settings Soft Upper Peak LED", 4096, sLink::eLED, 0}, // SettingsSoftUpperPeakLED
    {"Editor Qml Control Surface Settings Soft Lower Peak LED", "Control Surface Settings Soft Lower Peak LED", 4096, sLink::eLED, 0}, // SettingsSoftLowerPeakLED
    {"Editor Qml Control Surface Settings Soft Upper In Switch", "Control Surface Settings Soft Upper In Switch", 4096, sLink::eTwoWay, 0}, // SettingsSoftUpperInSwitch
    {"Editor Qml Control Surface Settings Soft Lower In Switch", "Control Surface Settings Soft Lower In Switch", 4096, sLink::eTwoWay, 0}, // SettingsSoftLowerInSwitch
    {"Editor Qml Control Surface Settings Soft Upper In LED", "Control Surface Settings Soft Upper In LED", 4096, sLink::eLED, 0}, // SettingsSoftUpperInLED
    {"Editor Qml Control Surface Settings Soft Lower In LED", "Control Surface Settings Soft Lower In LED", 4096, sLink::eLED, 0}, // SettingsSoftLowerInLED
    {"Editor Qml Control Surface Processing View Switch", "Control Surface Processing View Switch", 4096, sLink::eTwoWay, 0}, // ProcessingViewSwitch
    {"Editor Qml Control Surface Processing Help Switch", "Control Surface Processing Help Switch", 4096, sLink::eTwoWay, 0}, // ProcessingHelpSwitch
};
// clang-format on

bool gDelayingCreateAssignments = true;
std::vector<sParameterLinkingCommand>& DelayedAssignments()
{
    static std::vector<sParameterLinkingCommand> assignments;
    return assignments;
}
cQmlAssignmentsUtility* gInstance = nullptr;

const char* EngineHostPrefix()
{
    const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    const cDedodUriDiscoveryObject* object = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return object ? object->GetHostPrefix() : "";
}

// The surface path: prefix and name, or "" (traced) when it does not fit.
std::string SurfacePath(const char* name)
{
    return UnitObjectName::Join(OnScreenSurface::SurfaceHostPrefix(), name);
}

// A QML-side name as a path, or "" (traced) when it does not fit.
bool FitsPath(const char* qmlName)
{
    if (std::strlen(qmlName) < std::size_t(cPathSize))
        return true;
    KV_ERR("Net object name '%.64s...' does not fit a path (%d) - not linked", qmlName, int(std::strlen(qmlName)));
    return false;
}

const char* BankSwitcherName(int bankNumber)
{
    switch (bankNumber)
    {
    case 2:
        return "Channel Middle Bank Switcher";
    case 3:
        return "Channel Right Bank Switcher";
    default:
        return "Channel Left Bank Switcher";
    }
}
} // namespace AssignmentsDetail

using namespace AssignmentsDetail;

cQmlAssignmentsUtility* cQmlAssignmentsUtility::GetInstance()
{
    if (!gInstance)
        gInstance = new cQmlAssignmentsUtility;
    return gInstance;
}

QObject* cQmlAssignmentsUtility::GetQmlAssignmentUtility(QQmlEngine*, QJSEngine*)
{
    cQmlAssignmentsUtility* instance = GetInstance();
    // The engine must not delete the one instance.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void cQmlAssignmentsUtility::RegisterQmlType()
{
    qmlRegisterSingletonType<cQmlAssignmentsUtility>("KVQml", 1, 0, "QmlAssignmentsUtility",
                                                     &cQmlAssignmentsUtility::GetQmlAssignmentUtility);
}

void cQmlAssignmentsUtility::CreateDelayedAssignment(const char* sourcePath, UWORD sourceParameter,
                                                     const char* destinationPath, UWORD destinationParameter,
                                                     bool bidirectional, UBYTE remove, UBYTE sync)
{
    const sParameterLinkingCommand command = CreateLinkingCommand(sourcePath, sourceParameter, destinationPath,
                                                                  destinationParameter, bidirectional, remove, sync);
    if (gDelayingCreateAssignments)
        DelayedAssignments().push_back(command);
    else if (gSystemBuilder)
        gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    gDelayingCreateAssignments = false;
    const std::vector<sParameterLinkingCommand> assignments = DelayedAssignments();
    DelayedAssignments().clear();
    if (!gSystemBuilder)
        return;
    for (const sParameterLinkingCommand& command : assignments)
        gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
}

void cQmlAssignmentsUtility::ResetDelayedAssignments()
{
    gDelayingCreateAssignments = true;
}

bool cQmlAssignmentsUtility::IsDelayingAssignments()
{
    return gDelayingCreateAssignments;
}

int cQmlAssignmentsUtility::GetNumberOfDelayedAssignments()
{
    return int(DelayedAssignments().size());
}

void cQmlAssignmentsUtility::CheckNameLength(const char* name) const
{
    const int length = int(std::strlen(name));
    if (length > cMaximumNetObjectNameLength)
        KV_ERR("Net object name '%s' too long (%d)", name, length);
}

void cQmlAssignmentsUtility::CreateSurfaceLink(const char* surfaceName, UWORD surfaceParameter, const char* qmlName,
                                               UWORD qmlParameter) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    CreateDelayedAssignment(path.c_str(), surfaceParameter, qmlName, qmlParameter, true, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceSwitchLink(const char* surfaceName, const char* qmlName) const
{
    CreateSurfaceLink(surfaceName, cValueParameter, qmlName, cValueParameter);
}

void cQmlAssignmentsUtility::CreateSurfaceLEDLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    CreateDelayedAssignment(path.c_str(), cValueParameter, qmlName, cValueParameter, false, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceContinuousControllerLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    // The range first, so that the value arrives in a known range.
    CreateDelayedAssignment(path.c_str(), cRangeParameter, qmlName, cRangeParameter, false, 0, 1);
    CreateDelayedAssignment(path.c_str(), cValueParameter, qmlName, cValueParameter, true, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceMeterLink(const char* surfaceName, const char* qmlName, UWORD parameter) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(surfaceName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    CreateDelayedAssignment(path.c_str(), parameter, qmlName, parameter, false, 0, 0);
}

void cQmlAssignmentsUtility::CreateSurfaceSwitchManagerLink(UWORD surfaceParameter, const char* qmlName) const
{
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(SurfaceSwitchManagerProtocol::cName);
    if (path.empty() || !FitsPath(qmlName))
        return;
    CreateDelayedAssignment(path.c_str(), surfaceParameter, qmlName, cValueParameter, true, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLink(int bankNumber, UWORD surfaceParameter, const char* qmlName,
                                                           UWORD qmlParameter, bool isSwitch) const
{
    const char* bankSwitcher = BankSwitcherName(bankNumber);
    CheckNameLength(bankSwitcher);
    CheckNameLength(qmlName);
    const std::string path = SurfacePath(bankSwitcher);
    if (path.empty() || !FitsPath(qmlName))
        return;
    if (isSwitch)
        // The key is the source: nothing is pushed when the link is made.
        CreateDelayedAssignment(qmlName, qmlParameter, path.c_str(), surfaceParameter, true, 0, 0);
    else
        CreateDelayedAssignment(path.c_str(), surfaceParameter, qmlName, qmlParameter, false, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherSwitchLink(int bankNumber, UWORD surfaceParameter,
                                                                 const char* qmlName, bool isSwitch) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, surfaceParameter, qmlName, cValueParameter, isSwitch);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLEDLink(int bankNumber, UWORD surfaceParameter,
                                                              const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, surfaceParameter, qmlName, cValueParameter, false);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherModeLink(int bankNumber, UWORD surfaceParameter,
                                                               const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, surfaceParameter, qmlName, cValueParameter, false);
}

void cQmlAssignmentsUtility::CreateSurfaceBankDisplayLink(int bankNumber, UWORD surfaceParameter,
                                                          const char* qmlName) const
{
    CheckNameLength(qmlName);
    if (bankNumber < 1 || bankNumber > cSurfaceHardwareDiscoveryBase::cNumberOfBankPositions)
    {
        // An empty source path would only park in the builder.
        KV_ERR("Unknown Bank %d - '%s' not linked", bankNumber - 1, qmlName);
        return;
    }
    const cSurfaceHardwareDiscoveryBase* hardware = OnScreenSurface::SurfaceModel();
    if (!hardware)
    {
        KV_ERR("No surface discovery - '%s' not linked", qmlName);
        return;
    }
    const char* path = hardware->GetBankSwitcherName(eBank(bankNumber - 1));
    if (!path[0] || !FitsPath(qmlName))
        return;
    CreateDelayedAssignment(path, surfaceParameter, qmlName, cValueParameter, false, 0, 1);
}

void cQmlAssignmentsUtility::relinkSurfaceTalkbackSwitch(bool Latching) const
{
    const std::string mapper = UnitObjectName::Join(EngineHostPrefix(), ChannelMapperProtocol::cName);
    if (mapper.empty() || !gSystemBuilder)
        return;
    const UWORD latching = ChannelMapperProtocol::P_TALK_SWITCH_1;
    const UWORD momentary = ChannelMapperProtocol::P_TALK_SWITCH_2;
    // The other mode's link goes first, then the chosen one is made.
    gSystemBuilder->AddLinkCommandToList(CreateLinkingCommand(mapper.c_str(), Latching ? momentary : latching,
                                                              cTalkSwitchName, cValueParameter, true, 1, 1),
                                         true);
    gSystemBuilder->AddLinkCommandToList(CreateLinkingCommand(mapper.c_str(), Latching ? latching : momentary,
                                                              cTalkSwitchName, cValueParameter, true, 0, 1),
                                         true);
}

QString cQmlAssignmentsUtility::Name(int control, int first, int second, const QString& postFix) const
{
    const sLink& link = cLinks[control];
    QString name = QString::fromLatin1(link.mQmlName);
    if (link.mNumberOfArguments >= 1)
        name = name.arg(first);
    if (link.mNumberOfArguments >= 2)
        name = name.arg(second);
    return name + postFix;
}

void cQmlAssignmentsUtility::Link(int control, int first, int second, const QString& postFix) const
{
    const sLink& link = cLinks[control];
    const QByteArray qmlName = Name(control, first, second, postFix).toLocal8Bit();
    char surfaceName[cPathSize] = {};
    if (link.mSurfaceName)
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        const int length = std::snprintf(surfaceName, sizeof surfaceName, link.mSurfaceName, first, second);
#pragma GCC diagnostic pop
        if (length < 0 || length >= cPathSize)
        {
            KV_ERR("Net object name for '%s' does not fit a path - not linked", qmlName.constData());
            return;
        }
    }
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
        CreateSurfaceBankSwitcherLink(first, UWORD(link.mParameter + second), qmlName.constData(), cValueParameter,
                                      link.mShape == sLink::eBankSwitcherKey);
        return;
    case sLink::eBankDisplay:
        CreateSurfaceBankDisplayLink(first, UWORD(link.mParameter + second), qmlName.constData());
        return;
    }
}

// The controls of the link table.

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const
{
    return Name(0, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const
{
    Link(0, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const
{
    return Name(1, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const
{
    Link(1, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const
{
    return Name(2, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const
{
    Link(2, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const
{
    return Name(3, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const
{
    Link(3, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const
{
    return Name(4, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const
{
    Link(4, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixLEDName(int ChannelNumber) const
{
    return Name(5, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMixLEDLink(int ChannelNumber) const
{
    Link(5, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const
{
    return Name(6, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const
{
    Link(6, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const
{
    return Name(7, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const
{
    Link(7, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const
{
    return Name(8, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const
{
    Link(8, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMeterName(int ChannelNumber) const
{
    return Name(9, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMeterLink(int ChannelNumber) const
{
    Link(9, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const
{
    return Name(10, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGRMeterLink(int ChannelNumber) const
{
    Link(10, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const
{
    return Name(11, ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const
{
    Link(11, ChannelNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const
{
    return Name(12, ChannelNumber, RotaryType);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const
{
    if (RotaryType < 1 || RotaryType > cNumberOfRotaryTypes)
    {
        KV_ERR("Unknown rotary type");
        return;
    }
    Link(12, ChannelNumber, RotaryType);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPadSwitchName(int StripNumber) const
{
    return Name(13, StripNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const
{
    return Name(14, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const
{
    Link(14, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const
{
    return Name(15, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const
{
    Link(15, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const
{
    return Name(16, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const
{
    Link(16, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const
{
    return Name(17, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const
{
    Link(17, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const
{
    return Name(18, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const
{
    Link(18, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const
{
    return Name(19, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const
{
    Link(19, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryTypeName(int BankNumber, int StripIndexInBank) const
{
    return Name(20, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryTypeLink(int BankNumber, int StripIndexInBank) const
{
    Link(20, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const
{
    return Name(21, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const
{
    Link(21, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const
{
    return Name(22, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const
{
    Link(22, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelTypeName(int BankNumber, int StripIndexInBank) const
{
    return Name(23, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelTypeLink(int BankNumber, int StripIndexInBank) const
{
    Link(23, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const
{
    return Name(24, BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const
{
    Link(24, BankNumber, StripIndexInBank);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return Name(25, BankNumber, LayerNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    Link(25, BankNumber, LayerNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const
{
    return Name(26, BankNumber, LayerNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const
{
    Link(26, BankNumber, LayerNumber);
}

QString cQmlAssignmentsUtility::qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return Name(27, BankNumber, LayerNumber);
}

void cQmlAssignmentsUtility::createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    Link(27, BankNumber, LayerNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceViewSwitchName(int SwitchNumber) const
{
    return Name(28, SwitchNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceViewSwitchLink(int SwitchNumber) const
{
    Link(28, SwitchNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceEncoderFunctionSwitchName(int SwitchNumber) const
{
    return Name(29, SwitchNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceEncoderFunctionSwitchLink(int SwitchNumber) const
{
    Link(29, SwitchNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const
{
    return Name(30, SoftKeyNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const
{
    Link(30, SoftKeyNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const
{
    return Name(31, SoftKeyNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const
{
    Link(31, SoftKeyNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingPageSwitchName(int PageNumber) const
{
    return Name(32, PageNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingPageSwitchLink(int PageNumber) const
{
    Link(32, PageNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsPageSwitchName(int PageNumber) const
{
    return Name(33, PageNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsPageSwitchLink(int PageNumber) const
{
    Link(33, PageNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMetersSwitchName(const QString& PostFix) const
{
    return Name(34, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceMetersSwitchLink(const QString& PostFix) const
{
    Link(34, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXSwitchName(const QString& PostFix) const
{
    return Name(35, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceFXSwitchLink(const QString& PostFix) const
{
    Link(35, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOSwitchName(const QString& PostFix) const
{
    return Name(36, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceIOSwitchLink(const QString& PostFix) const
{
    Link(36, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesSwitchName(const QString& PostFix) const
{
    return Name(37, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceScenesSwitchLink(const QString& PostFix) const
{
    Link(37, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingSwitchName(const QString& PostFix) const
{
    return Name(38, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceGangingSwitchLink(const QString& PostFix) const
{
    Link(38, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupTarvexSwitchName(const QString& PostFix) const
{
    return Name(39, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupTarvexSwitchLink(const QString& PostFix) const
{
    Link(39, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceSwitchName(const QString& PostFix) const
{
    return Name(40, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceSwitchLink(const QString& PostFix) const
{
    Link(40, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilitySwitchName(const QString& PostFix) const
{
    return Name(41, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupUtilitySwitchLink(const QString& PostFix) const
{
    Link(41, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingSwitchName(const QString& PostFix) const
{
    return Name(42, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceRoutingSwitchLink(const QString& PostFix) const
{
    Link(42, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSwitchName(const QString& PostFix) const
{
    return Name(43, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSwitchLink(const QString& PostFix) const
{
    Link(43, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMetersLEDName(const QString& PostFix) const
{
    return Name(44, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceMetersLEDLink(const QString& PostFix) const
{
    Link(44, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXLEDName(const QString& PostFix) const
{
    return Name(45, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceFXLEDLink(const QString& PostFix) const
{
    Link(45, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOLEDName(const QString& PostFix) const
{
    return Name(46, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceIOLEDLink(const QString& PostFix) const
{
    Link(46, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesLEDName(const QString& PostFix) const
{
    return Name(47, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceScenesLEDLink(const QString& PostFix) const
{
    Link(47, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingLEDName(const QString& PostFix) const
{
    return Name(48, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceGangingLEDLink(const QString& PostFix) const
{
    Link(48, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupTarvexLEDName(const QString& PostFix) const
{
    return Name(49, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupTarvexLEDLink(const QString& PostFix) const
{
    Link(49, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceLEDName(const QString& PostFix) const
{
    return Name(50, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceLEDLink(const QString& PostFix) const
{
    Link(50, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilityLEDName(const QString& PostFix) const
{
    return Name(51, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupUtilityLEDLink(const QString& PostFix) const
{
    Link(51, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingLEDName(const QString& PostFix) const
{
    return Name(52, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceRoutingLEDLink(const QString& PostFix) const
{
    Link(52, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingLEDName(const QString& PostFix) const
{
    return Name(53, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingLEDLink(const QString& PostFix) const
{
    Link(53, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLibrariesSwitchName(const QString& PostFix) const
{
    return Name(54, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceLibrariesSwitchLink(const QString& PostFix) const
{
    Link(54, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSwitchName(const QString& PostFix) const
{
    return Name(55, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSwitchLink(const QString& PostFix) const
{
    Link(55, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceListenSwitchName(const QString& PostFix) const
{
    return Name(56, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceListenSwitchLink(const QString& PostFix) const
{
    Link(56, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsViewSwitchName(const QString& PostFix) const
{
    return Name(57, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsViewSwitchLink(const QString& PostFix) const
{
    Link(57, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsHelpSwitchName(const QString& PostFix) const
{
    return Name(58, 0, 0, PostFix);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsHelpSwitchLink(const QString& PostFix) const
{
    Link(58, 0, 0, PostFix);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSpillActiveSwitchName() const
{
    return Name(59);
}

void cQmlAssignmentsUtility::createControlSurfaceSpillActiveSwitchLink() const
{
    Link(59);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRotaryFunctionIndexSwitchName() const
{
    return Name(60);
}

void cQmlAssignmentsUtility::createControlSurfaceRotaryFunctionIndexSwitchLink() const
{
    Link(60);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceCopySwitchName() const
{
    return Name(61);
}

void cQmlAssignmentsUtility::createControlSurfaceCopySwitchLink() const
{
    Link(61);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePasteSwitchName() const
{
    return Name(62);
}

void cQmlAssignmentsUtility::createControlSurfacePasteSwitchLink() const
{
    Link(62);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceResetSwitchName() const
{
    return Name(63);
}

void cQmlAssignmentsUtility::createControlSurfaceResetSwitchLink() const
{
    Link(63);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLLedName() const
{
    return Name(64);
}

void cQmlAssignmentsUtility::createControlSurfacePAFLLedLink() const
{
    Link(64);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLClearSwitchName() const
{
    return Name(65);
}

void cQmlAssignmentsUtility::createControlSurfacePAFLClearSwitchLink() const
{
    Link(65);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainLeftMeterName() const
{
    return Name(66);
}

void cQmlAssignmentsUtility::createControlSurfaceMainLeftMeterLink() const
{
    Link(66);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainRightMeterName() const
{
    return Name(67);
}

void cQmlAssignmentsUtility::createControlSurfaceMainRightMeterLink() const
{
    Link(67);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainMonoMeterName() const
{
    return Name(68);
}

void cQmlAssignmentsUtility::createControlSurfaceMainMonoMeterLink() const
{
    Link(68);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkAssignLevelSwitchName() const
{
    return Name(69);
}

void cQmlAssignmentsUtility::createControlSurfaceTalkAssignLevelSwitchLink() const
{
    Link(69);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkActiveLedName() const
{
    return Name(70);
}

void cQmlAssignmentsUtility::createControlSurfaceTalkActiveLedLink() const
{
    Link(70);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkSwitchName() const
{
    return Name(71);
}

void cQmlAssignmentsUtility::createControlSurfaceTalkSwitchLink() const
{
    Link(71);
}

QString cQmlAssignmentsUtility::qmlTalkbackSettingsLatchingName() const
{
    return Name(72);
}

void cQmlAssignmentsUtility::createTalkbackSettingsLatchingLink() const
{
    Link(72);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHomeSwitchName() const
{
    return Name(73);
}

void cQmlAssignmentsUtility::createControlSurfaceHomeSwitchLink() const
{
    Link(73);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceStoreSwitchName() const
{
    return Name(74);
}

void cQmlAssignmentsUtility::createControlSurfaceStoreSwitchLink() const
{
    Link(74);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNewSwitchName() const
{
    return Name(75);
}

void cQmlAssignmentsUtility::createControlSurfaceNewSwitchLink() const
{
    Link(75);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceUpdateSwitchName() const
{
    return Name(76);
}

void cQmlAssignmentsUtility::createControlSurfaceUpdateSwitchLink() const
{
    Link(76);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreviousSwitchName() const
{
    return Name(77);
}

void cQmlAssignmentsUtility::createControlSurfacePreviousSwitchLink() const
{
    Link(77);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNextSwitchName() const
{
    return Name(78);
}

void cQmlAssignmentsUtility::createControlSurfaceNextSwitchLink() const
{
    Link(78);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGoSwitchName() const
{
    return Name(79);
}

void cQmlAssignmentsUtility::createControlSurfaceGoSwitchLink() const
{
    Link(79);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceAutoLedName() const
{
    return Name(80);
}

void cQmlAssignmentsUtility::createControlSurfaceAutoLedLink() const
{
    Link(80);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftPrePostSwitchName() const
{
    return Name(81);
}

void cQmlAssignmentsUtility::createControlSurfaceLeftPrePostSwitchLink() const
{
    Link(81);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddlePrePostSwitchName() const
{
    return Name(82);
}

void cQmlAssignmentsUtility::createControlSurfaceMiddlePrePostSwitchLink() const
{
    Link(82);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftAssignSwitchName() const
{
    return Name(83);
}

void cQmlAssignmentsUtility::createControlSurfaceLeftAssignSwitchLink() const
{
    Link(83);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddleAssignSwitchName() const
{
    return Name(84);
}

void cQmlAssignmentsUtility::createControlSurfaceMiddleAssignSwitchLink() const
{
    Link(84);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSafesSwitchName() const
{
    return Name(85);
}

void cQmlAssignmentsUtility::createControlSurfaceSafesSwitchLink() const
{
    Link(85);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFreezeInLayersSwitchName() const
{
    return Name(86);
}

void cQmlAssignmentsUtility::createControlSurfaceFreezeInLayersSwitchLink() const
{
    Link(86);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGEQFaderFlipSwitchName() const
{
    return Name(87);
}

void cQmlAssignmentsUtility::createControlSurfaceGEQFaderFlipSwitchLink() const
{
    Link(87);
}

QString cQmlAssignmentsUtility::qmlControlSurface48VSwitchName() const
{
    return Name(88);
}

void cQmlAssignmentsUtility::createControlSurface48VSwitchLink() const
{
    Link(88);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePadSwitchName() const
{
    return Name(89);
}

void cQmlAssignmentsUtility::createControlSurfacePadSwitchLink() const
{
    Link(89);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePolaritySwitchName() const
{
    return Name(90);
}

void cQmlAssignmentsUtility::createControlSurfacePolaritySwitchLink() const
{
    Link(90);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFInSwitchName() const
{
    return Name(91);
}

void cQmlAssignmentsUtility::createControlSurfaceHPFInSwitchLink() const
{
    Link(91);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFInSwitchName() const
{
    return Name(92);
}

void cQmlAssignmentsUtility::createControlSurfaceLPFInSwitchLink() const
{
    Link(92);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertInSwitchName() const
{
    return Name(93);
}

void cQmlAssignmentsUtility::createControlSurfaceInsertInSwitchLink() const
{
    Link(93);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampPeakLEDName() const
{
    return Name(94);
}

void cQmlAssignmentsUtility::createControlSurfacePreampPeakLEDLink() const
{
    Link(94);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertAssignedLEDName() const
{
    return Name(95);
}

void cQmlAssignmentsUtility::createControlSurfaceInsertAssignedLEDLink() const
{
    Link(95);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGainRotaryLEDName() const
{
    return Name(96);
}

void cQmlAssignmentsUtility::createControlSurfaceGainRotaryLEDLink() const
{
    Link(96);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTrimRotaryLEDName() const
{
    return Name(97);
}

void cQmlAssignmentsUtility::createControlSurfaceTrimRotaryLEDLink() const
{
    Link(97);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryLEDName() const
{
    return Name(98);
}

void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLEDLink() const
{
    Link(98);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryLEDName() const
{
    return Name(99);
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLEDLink() const
{
    Link(99);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampGainRotaryName() const
{
    return Name(100);
}

void cQmlAssignmentsUtility::createControlSurfacePreampGainRotaryLink() const
{
    Link(100);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampTrimRotaryName() const
{
    return Name(101);
}

void cQmlAssignmentsUtility::createControlSurfacePreampTrimRotaryLink() const
{
    Link(101);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryName() const
{
    return Name(102);
}

void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLink() const
{
    Link(102);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryName() const
{
    return Name(103);
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLink() const
{
    Link(103);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQInSwitchName() const
{
    return Name(104);
}

void cQmlAssignmentsUtility::createControlSurfacePEQInSwitchLink() const
{
    Link(104);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQPeakLEDName() const
{
    return Name(105);
}

void cQmlAssignmentsUtility::createControlSurfacePEQPeakLEDLink() const
{
    Link(105);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryName() const
{
    return Name(106);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLink() const
{
    Link(106);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryName() const
{
    return Name(107);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLink() const
{
    Link(107);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryName() const
{
    return Name(108);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLink() const
{
    Link(108);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryLEDName() const
{
    return Name(109);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLEDLink() const
{
    Link(109);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryLEDName() const
{
    return Name(110);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLEDLink() const
{
    Link(110);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryLEDName() const
{
    return Name(111);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLEDLink() const
{
    Link(111);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryName() const
{
    return Name(112);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLink() const
{
    Link(112);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryName() const
{
    return Name(113);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLink() const
{
    Link(113);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryName() const
{
    return Name(114);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLink() const
{
    Link(114);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryLEDName() const
{
    return Name(115);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLEDLink() const
{
    Link(115);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryLEDName() const
{
    return Name(116);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLEDLink() const
{
    Link(116);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryLEDName() const
{
    return Name(117);
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLEDLink() const
{
    Link(117);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryName() const
{
    return Name(118);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLink() const
{
    Link(118);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryName() const
{
    return Name(119);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLink() const
{
    Link(119);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryName() const
{
    return Name(120);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLink() const
{
    Link(120);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryLEDName() const
{
    return Name(121);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLEDLink() const
{
    Link(121);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryLEDName() const
{
    return Name(122);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLEDLink() const
{
    Link(122);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryLEDName() const
{
    return Name(123);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLEDLink() const
{
    Link(123);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryName() const
{
    return Name(124);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLink() const
{
    Link(124);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryName() const
{
    return Name(125);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLink() const
{
    Link(125);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryName() const
{
    return Name(126);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLink() const
{
    Link(126);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryLEDName() const
{
    return Name(127);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLEDLink() const
{
    Link(127);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryLEDName() const
{
    return Name(128);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLEDLink() const
{
    Link(128);
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryLEDName() const
{
    return Name(129);
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLEDLink() const
{
    Link(129);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryName(int RotaryNumber) const
{
    return Name(130, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLink() const
{
    Link(130, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLink() const
{
    Link(130, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLink() const
{
    Link(130, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryName(int RotaryNumber) const
{
    return Name(131, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLink() const
{
    Link(131, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLink() const
{
    Link(131, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLink() const
{
    Link(131, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return Name(132, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLEDLink() const
{
    Link(132, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLEDLink() const
{
    Link(132, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLEDLink() const
{
    Link(132, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return Name(133, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLEDLink() const
{
    Link(133, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLEDLink() const
{
    Link(133, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLEDLink() const
{
    Link(133, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperPeakLEDName() const
{
    return Name(134);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperPeakLEDLink() const
{
    Link(134);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerPeakLEDName() const
{
    return Name(135);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerPeakLEDLink() const
{
    Link(135);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInSwitchName() const
{
    return Name(136);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInSwitchLink() const
{
    Link(136);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInSwitchName() const
{
    return Name(137);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInSwitchLink() const
{
    Link(137);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInLEDName() const
{
    return Name(138);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInLEDLink() const
{
    Link(138);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInLEDName() const
{
    return Name(139);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInLEDLink() const
{
    Link(139);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryName(int RotaryNumber) const
{
    return Name(140, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLink() const
{
    Link(140, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLink() const
{
    Link(140, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLink() const
{
    Link(140, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryName(int RotaryNumber) const
{
    return Name(141, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLink() const
{
    Link(141, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLink() const
{
    Link(141, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLink() const
{
    Link(141, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return Name(142, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLEDLink() const
{
    Link(142, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLEDLink() const
{
    Link(142, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLEDLink() const
{
    Link(142, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return Name(143, RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLEDLink() const
{
    Link(143, 1);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLEDLink() const
{
    Link(143, 2);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLEDLink() const
{
    Link(143, 3);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperPeakLEDName() const
{
    return Name(144);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperPeakLEDLink() const
{
    Link(144);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerPeakLEDName() const
{
    return Name(145);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerPeakLEDLink() const
{
    Link(145);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInSwitchName() const
{
    return Name(146);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInSwitchLink() const
{
    Link(146);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInSwitchName() const
{
    return Name(147);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInSwitchLink() const
{
    Link(147);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInLEDName() const
{
    return Name(148);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInLEDLink() const
{
    Link(148);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInLEDName() const
{
    return Name(149);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInLEDLink() const
{
    Link(149);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingViewSwitchName() const
{
    return Name(150);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingViewSwitchLink() const
{
    Link(150);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingHelpSwitchName() const
{
    return Name(151);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingHelpSwitchLink() const
{
    Link(151);
}
