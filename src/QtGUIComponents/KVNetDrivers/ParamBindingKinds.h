/*
 * Joins three things that must agree: the protocol headers' family numbers, the QML enumerations
 * that mirror them, and the sKind record that lets code use any kind through plain ints. Find
 * gives the record for an object's name; its function pointers then answer for a family, bus and
 * index. The enumerations take each value from the protocol, and a static_assert after each
 * compares the last one with the protocol's count, so a family appended there stops the build
 * until it is named here. RegisterQmlFamilies must run before QML uses the names.
 */
#pragma once

// The engine object kinds a parameter binding can address by name, each
// with its parameter families from the object's protocol header, and the
// families as QML enumerations ("MixMixer.Fader", "InputMixer.Mute").
//
// A kind is one line of the table in ParamBindingKinds.cpp, which names its
// QML enumeration, declared here. An object of many instances ("Gate, Input
// Channel 03") is known by its header's name patterns.

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DigitalIOProtocol.h"
#include "DedodUri/Protocol/DravexProtocol.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "DedodUri/Protocol/OutputPolarityProtocol.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"
#include "KVNet/Core/KVTypes.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "Surface/Protocol/SurfaceOutputsProtocol.h"

#include <QObject>

namespace ParamBindingKinds
{
// The most names or name patterns a kind has.
constexpr int cMostNames = 6;

// One object kind: its names and its families, by family number.
struct sKind
{
    // The object's name, or the patterns of its names, each as its protocol
    // header spells it: "%02d" stands for a number, "%s" for any text.
    const char* mNames[cMostNames];
    // Its families as QML knows them: "MixMixer", MixMixerFamilies.
    const char* mQmlName;
    // Points at the namespace's staticMetaObject, which lives as long as the program and is not
    // owned.
    const QMetaObject* mFamilies;
    // One more than the last family's number, as the assertions below require, so it serves as the
    // upper bound for a family held as an int.
    int mNumberOfFamilies;
    // Takes the family as an int because the record has dropped the protocol's enum type; the
    // function behind the pointer casts it back.
    int (*mPayloadSize)(int family);
    // Whether the family has a parameter at this bus and index. Ask it before mMethod, as it gets
    // both numbers at full width.
    bool (*mContains)(int family, int bus, int index);
    // Gives the method number that addresses one parameter. Bus and index are cut down to UBYTE on
    // the way, so they must already be known to be in range.
    UWORD (*mMethod)(int family, int bus, int index);
};

// The kind of an object name ("Mix Mixer", or "host/Mix Mixer" on another
// unit), or null for a name of no known kind.
const sKind* Find(const char* objectName);

// Whether name is one the pattern makes.
bool Matches(const char* pattern, const char* name);

// Registers every kind's families for QML, as uncreatable enumerations.
void RegisterQmlFamilies(const char* uri, int major, int minor);
} // namespace ParamBindingKinds

// The QML names of the families; each value is its protocol header's.
namespace MixMixerFamilies
{
// Gives the namespace the staticMetaObject whose address the kinds table stores. The enum is
// unscoped, so its names land directly in the namespace; that is why each kind has a namespace of
// its own, as "Mute" and "Gain" occur in several.
Q_NAMESPACE
enum Family
{
    // The lines could stand in any order, since each value is taken from the protocol by name.
    // Keeping the protocol's order makes a gap easy to see and leaves the last family at the end
    // for the assertion.
    RawGain = MixMixerProtocol::eRawGain,
    Fader = MixMixerProtocol::eFader,
    Mute = MixMixerProtocol::eMute,
    MainOn = MixMixerProtocol::eMainOn,
    MainMonoOn = MixMixerProtocol::eMainMonoOn,
    ImageControl1 = MixMixerProtocol::eImageControl1,
    ImageControl2 = MixMixerProtocol::eImageControl2,
    LCRModeSetting = MixMixerProtocol::eLCRModeSetting,
    Divergence = MixMixerProtocol::eDivergence,
    LFESend = MixMixerProtocol::eLFESend,
    NonLFELevel = MixMixerProtocol::eNonLFELevel,
    AuxOn = MixMixerProtocol::eAuxOn,
    AuxPre = MixMixerProtocol::eAuxPre,
    AuxGain = MixMixerProtocol::eAuxGain,
    AuxPan = MixMixerProtocol::eAuxPan,
    MatrixOn = MixMixerProtocol::eMatrixOn,
    MatrixPre = MixMixerProtocol::eMatrixPre,
    MatrixGain = MixMixerProtocol::eMatrixGain,
    MatrixPan = MixMixerProtocol::eMatrixPan,
    PAFL = MixMixerProtocol::ePAFL,
    DCAAssign = MixMixerProtocol::eDCAAssign,
    MainPAFLLeft = MixMixerProtocol::eMainPAFLLeft,
    MainPAFLRight = MixMixerProtocol::eMainPAFLRight,
    MutedByDCA = MixMixerProtocol::eMutedByDCA,
    Wedge = MixMixerProtocol::eWedge,
    IEM = MixMixerProtocol::eIEM,
    AllAuxOn = MixMixerProtocol::eAllAuxOn,
    AllMatrixOn = MixMixerProtocol::eAllMatrixOn,
    AllAuxPre = MixMixerProtocol::eAllAuxPre,
    AllMatrixPre = MixMixerProtocol::eAllMatrixPre,
    OutputBalance = MixMixerProtocol::eOutputBalance,
};
// Records the names in the meta object; without it QML would find the type but none of its values.
// The assertion after it looks only at the last family, so one inserted in the middle of the
// protocol's list must be added here by hand.
Q_ENUM_NS(Family)
static_assert(OutputBalance + 1 == MixMixerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace MixMixerFamilies

namespace InputMixerFamilies
{
// Several families named otherwise in MixMixer have their own spelling here: MainGain beside
// Fader, PAFLOn beside PAFL, InDCAGroup beside DCAAssign, WedgeOn beside Wedge. A QML expression
// moved from one mixer to the other needs its names changed too.
Q_NAMESPACE
enum Family
{
    RawGain = InputMixerProtocol::eRawGain,
    MainGain = InputMixerProtocol::eMainGain,
    MainOn = InputMixerProtocol::eMainOn,
    MainMonoOn = InputMixerProtocol::eMainMonoOn,
    Mute = InputMixerProtocol::eMute,
    ImageControl1 = InputMixerProtocol::eImageControl1,
    ImageControl2 = InputMixerProtocol::eImageControl2,
    LCRModeSetting = InputMixerProtocol::eLCRModeSetting,
    Divergence = InputMixerProtocol::eDivergence,
    LFESend = InputMixerProtocol::eLFESend,
    NonLFELevel = InputMixerProtocol::eNonLFELevel,
    PAFLOn = InputMixerProtocol::ePAFLOn,
    GroupOn = InputMixerProtocol::eGroupOn,
    AuxOn = InputMixerProtocol::eAuxOn,
    AuxPre = InputMixerProtocol::eAuxPre,
    // One SendLevel stands here where MixMixer has both AuxGain and MatrixGain.
    SendLevel = InputMixerProtocol::eSendLevel,
    AuxPan = InputMixerProtocol::eAuxPan,
    InDCAGroup = InputMixerProtocol::eInDCAGroup,
    MutedByDCA = InputMixerProtocol::eMutedByDCA,
    WedgeOn = InputMixerProtocol::eWedgeOn,
    IEMOn = InputMixerProtocol::eIEMOn,
    AllGroupOn = InputMixerProtocol::eAllGroupOn,
    AllAuxOn = InputMixerProtocol::eAllAuxOn,
    AllAuxPre = InputMixerProtocol::eAllAuxPre,
};
// A name QML uses that is missing here yields undefined when the expression runs, not an error in
// the C++ build, so search the QML before renaming one.
Q_ENUM_NS(Family)
static_assert(AllAuxPre + 1 == InputMixerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace InputMixerFamilies

namespace FXReturnMixerFamilies
{
// Has the same names in the same order as InputMixerFamilies, but takes its values from its own
// protocol. Use the enumeration of the object being addressed, even where the numbers happen to
// agree.
Q_NAMESPACE
enum Family
{
    RawGain = FXReturnMixerProtocol::eRawGain,
    MainGain = FXReturnMixerProtocol::eMainGain,
    MainOn = FXReturnMixerProtocol::eMainOn,
    MainMonoOn = FXReturnMixerProtocol::eMainMonoOn,
    Mute = FXReturnMixerProtocol::eMute,
    ImageControl1 = FXReturnMixerProtocol::eImageControl1,
    ImageControl2 = FXReturnMixerProtocol::eImageControl2,
    LCRModeSetting = FXReturnMixerProtocol::eLCRModeSetting,
    Divergence = FXReturnMixerProtocol::eDivergence,
    LFESend = FXReturnMixerProtocol::eLFESend,
    NonLFELevel = FXReturnMixerProtocol::eNonLFELevel,
    PAFLOn = FXReturnMixerProtocol::ePAFLOn,
    GroupOn = FXReturnMixerProtocol::eGroupOn,
    AuxOn = FXReturnMixerProtocol::eAuxOn,
    AuxPre = FXReturnMixerProtocol::eAuxPre,
    SendLevel = FXReturnMixerProtocol::eSendLevel,
    AuxPan = FXReturnMixerProtocol::eAuxPan,
    InDCAGroup = FXReturnMixerProtocol::eInDCAGroup,
    MutedByDCA = FXReturnMixerProtocol::eMutedByDCA,
    WedgeOn = FXReturnMixerProtocol::eWedgeOn,
    IEMOn = FXReturnMixerProtocol::eIEMOn,
    AllGroupOn = FXReturnMixerProtocol::eAllGroupOn,
    AllAuxOn = FXReturnMixerProtocol::eAllAuxOn,
    AllAuxPre = FXReturnMixerProtocol::eAllAuxPre,
};
// The list mirrors InputMixer's by hand; nothing in the build ties the two together, so a family
// added to one protocol does not have to appear in the other.
Q_ENUM_NS(Family)
static_assert(AllAuxPre + 1 == FXReturnMixerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace FXReturnMixerFamilies

namespace FXSendMixerFamilies
{
// Apart from Gain, the names are those of MixMixer, which has RawGain and Fader instead. The
// numbers come from another protocol, so equal names do not mean equal values.
Q_NAMESPACE
enum Family
{
    Gain = FXSendMixerProtocol::eGain,
    Mute = FXSendMixerProtocol::eMute,
    PAFL = FXSendMixerProtocol::ePAFL,
    DCAAssign = FXSendMixerProtocol::eDCAAssign,
    MutedByDCA = FXSendMixerProtocol::eMutedByDCA,
    Wedge = FXSendMixerProtocol::eWedge,
    IEM = FXSendMixerProtocol::eIEM,
};
// Registered for QML as "FXSendMixer", without the namespace's "Families" ending; the kinds table
// sets that name.
Q_ENUM_NS(Family)
static_assert(IEM + 1 == FXSendMixerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace FXSendMixerFamilies

namespace DCALevelsAndMutesFamilies
{
// Shares Gain, Mute and PAFL with FXSendMixerFamilies by name only.
Q_NAMESPACE
enum Family
{
    Gain = DCALevelsAndMutesProtocol::eGain,
    Mute = DCALevelsAndMutesProtocol::eMute,
    PAFL = DCALevelsAndMutesProtocol::ePAFL,
    AddMode = DCALevelsAndMutesProtocol::eAddMode,
    // Separate from PAFL above, with a number of its own; a binding has to pick the one it means.
    PAFLActive = DCALevelsAndMutesProtocol::ePAFLActive,
    ClearPAFLs = DCALevelsAndMutesProtocol::eClearPAFLs,
    InputAFLMode = DCALevelsAndMutesProtocol::eInputAFLMode,
    OutputAFLMode = DCALevelsAndMutesProtocol::eOutputAFLMode,
    ForceTo0dB = DCALevelsAndMutesProtocol::eForceTo0dB,
};
Q_ENUM_NS(Family)
static_assert(ForceTo0dB + 1 == DCALevelsAndMutesProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DCALevelsAndMutesFamilies

namespace MainPAFLGainsFamilies
{
// MixMixerFamilies has MainPAFLLeft and MainPAFLRight as well. Those belong to a different object,
// so the two pairs cannot stand in for each other.
Q_NAMESPACE
enum Family
{
    Left = MainPAFLGainsProtocol::eLeft,
    Right = MainPAFLGainsProtocol::eRight,
};
Q_ENUM_NS(Family)
static_assert(Right + 1 == MainPAFLGainsProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace MainPAFLGainsFamilies

namespace MonitorMixerFamilies
{
// There is no plain Mute or Level here: the wedge and IEM families each carry their prefix, so QML
// must say which of the two it addresses.
Q_NAMESPACE
enum Family
{
    WedgeLevel = MonitorMixerProtocol::eWedgeLevel,
    WedgeMute = MonitorMixerProtocol::eWedgeMute,
    IEMLevel = MonitorMixerProtocol::eIEMLevel,
    IEMMute = MonitorMixerProtocol::eIEMMute,
    PFLTrim = MonitorMixerProtocol::ePFLTrim,
    DimOnTalkback = MonitorMixerProtocol::eDimOnTalkback,
    TalkbackActive = MonitorMixerProtocol::eTalkbackActive,
};
// Q_ENUM_NS has to follow the enum and stay in the same namespace as Q_NAMESPACE, since it adds to
// that namespace's meta object.
Q_ENUM_NS(Family)
static_assert(TalkbackActive + 1 == MonitorMixerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace MonitorMixerFamilies

namespace MonitorManagerFamilies
{
// A single family still gets its enumeration, so that QML can write "MonitorManager.Source" in
// place of a bare number. The assertion stops the build once the protocol's count grows.
Q_NAMESPACE
enum Family
{
    Source = MonitorManagerProtocol::eSource,
};
Q_ENUM_NS(Family)
static_assert(Source + 1 == MonitorManagerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace MonitorManagerFamilies

namespace SignalGeneratorFamilies
{
// The output strength is Level here, not Gain as in the DCA and attenuator enumerations.
Q_NAMESPACE
enum Family
{
    SignalType = SignalGeneratorProtocol::eSignalType,
    Frequency = SignalGeneratorProtocol::eFrequency,
    Level = SignalGeneratorProtocol::eLevel,
    Mute = SignalGeneratorProtocol::eMute,
};
Q_ENUM_NS(Family)
static_assert(Mute + 1 == SignalGeneratorProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace SignalGeneratorFamilies

namespace ChannelMapperFamilies
{
Q_NAMESPACE
enum Family
{
    VirtualInputActive = ChannelMapperProtocol::eVirtualInputActive,
    VirtualSoundCheckMode = ChannelMapperProtocol::eVirtualSoundCheckMode,
    TalkbackAssign = ChannelMapperProtocol::eTalkbackAssign,
    // Belongs to the channel mapper object, not to the signal generator, whose own enumeration has
    // no assign family.
    SignalGeneratorAssign = ChannelMapperProtocol::eSignalGeneratorAssign,
    ShortReturn = ChannelMapperProtocol::eShortReturn,
    ShortSend = ChannelMapperProtocol::eShortSend,
};
Q_ENUM_NS(Family)
static_assert(ShortSend + 1 == ChannelMapperProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace ChannelMapperFamilies

namespace MeteringRepeaterFamilies
{
// The Input and Mix families are not parallel lists: InputPostDelay has no Mix partner, and
// MixPostGEQ has no Input partner. A QML name cannot be made by swapping the prefix without
// checking that it exists.
Q_NAMESPACE
enum Family
{
    InputPostPreamp = MeteringRepeaterProtocol::eInputPostPreamp,
    InputPostDigitalAttenuation = MeteringRepeaterProtocol::eInputPostDigitalAttenuation,
    InputPostGatePEQ = MeteringRepeaterProtocol::eInputPostGatePEQ,
    InputPostCompressor = MeteringRepeaterProtocol::eInputPostCompressor,
    InputPostDelay = MeteringRepeaterProtocol::eInputPostDelay,
    InputGateSideChain = MeteringRepeaterProtocol::eInputGateSideChain,
    InputCompressorSideChain = MeteringRepeaterProtocol::eInputCompressorSideChain,
    InputGateReduction = MeteringRepeaterProtocol::eInputGateReduction,
    InputCompressorReduction = MeteringRepeaterProtocol::eInputCompressorReduction,
    MixPostPreamp = MeteringRepeaterProtocol::eMixPostPreamp,
    MixPostMixMatrix = MeteringRepeaterProtocol::eMixPostMixMatrix,
    MixPostPEQ = MeteringRepeaterProtocol::eMixPostPEQ,
    MixPostGEQ = MeteringRepeaterProtocol::eMixPostGEQ,
    MixPostCompressor = MeteringRepeaterProtocol::eMixPostCompressor,
    MixPostFader = MeteringRepeaterProtocol::eMixPostFader,
    MixPostInsertReturn = MeteringRepeaterProtocol::eMixPostInsertReturn,
    MixCompressorSideChain = MeteringRepeaterProtocol::eMixCompressorSideChain,
    MixCompressorReduction = MeteringRepeaterProtocol::eMixCompressorReduction,
    MonitorPoint = MeteringRepeaterProtocol::eMonitorPoint,
    FXUnitPoint = MeteringRepeaterProtocol::eFXUnitPoint,
    InputPeakIndicator = MeteringRepeaterProtocol::eInputPeakIndicator,
    MixPeakIndicator = MeteringRepeaterProtocol::eMixPeakIndicator,
    StatusFlag = MeteringRepeaterProtocol::eStatusFlag,
    // Two families, so the digit is part of the name and not a bus or index.
    FXPeakIndicator1 = MeteringRepeaterProtocol::eFXPeakIndicator1,
    FXPeakIndicator2 = MeteringRepeaterProtocol::eFXPeakIndicator2,
};
Q_ENUM_NS(Family)
static_assert(FXPeakIndicator2 + 1 == MeteringRepeaterProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace MeteringRepeaterFamilies

namespace GateFamilies
{
// One enumeration serves both name patterns of the Gate kind, the input channels and their
// intermediates, so the same family number works whichever object the name leads to.
Q_NAMESPACE
enum Family
{
    Type = GateProtocol::eType,
    Threshold = GateProtocol::eThreshold,
    Attack = GateProtocol::eAttack,
    Hold = GateProtocol::eHold,
    Depth = GateProtocol::eDepth,
    Release = GateProtocol::eRelease,
    // Spelt Enable here, while the compressor's is Enabled.
    Enable = GateProtocol::eEnable,
};
Q_ENUM_NS(Family)
static_assert(Enable + 1 == GateProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace GateFamilies

namespace DelayFamilies
{
// Serves all six Delay patterns: input and mix channels, the left and right PFL delays, and the
// two intermediate forms.
Q_NAMESPACE
enum Family
{
    // The kind and the family share a name, so QML writes "Delay.Delay".
    Delay = DelayProtocol::eDelay,
    Bypass = DelayProtocol::eBypass,
    MuteOnDelayChange = DelayProtocol::eMuteOnDelayChange,
};
Q_ENUM_NS(Family)
static_assert(MuteOnDelayChange + 1 == DelayProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DelayFamilies

namespace DigitalAttenuatorFamilies
{
// Shared by four names: the input and mix channel patterns, the talk to PAFL pattern and the
// talkback name. Which parameters exist is asked through mContains with family, bus and index, not
// with the object's name.
Q_NAMESPACE
enum Family
{
    Gain = DigitalAttenuatorProtocol::eGain,
    Polarity = DigitalAttenuatorProtocol::ePolarity,
    Mute = DigitalAttenuatorProtocol::eMute,
};
Q_ENUM_NS(Family)
static_assert(Mute + 1 == DigitalAttenuatorProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DigitalAttenuatorFamilies

namespace FXUnitFamilies
{
// These are the families of the objects named by cManagerNamePattern, the one pattern the kinds
// table gives for FXUnit.
Q_NAMESPACE
enum Family
{
    ProgramType = FXUnitProtocol::eProgramType,
    Name = FXUnitProtocol::eName,
    Value = FXUnitProtocol::eValue,
    Range = FXUnitProtocol::eRange,
    WetDry = FXUnitProtocol::eWetDry,
    WetGain = FXUnitProtocol::eWetGain,
    DryGain = FXUnitProtocol::eDryGain,
    MonitorSource = FXUnitProtocol::eMonitorSource,
    Status = FXUnitProtocol::eStatus,
};
Q_ENUM_NS(Family)
static_assert(Status + 1 == FXUnitProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace FXUnitFamilies

namespace FXGlobalTapTempoFamilies
{
// Addresses one object by a fixed name, so there is no unit number to choose here, unlike FXUnit
// with its name pattern.
Q_NAMESPACE
enum Family
{
    GlobalMs = FXGlobalTapTempoProtocol::eGlobalMs,
    GlobalSwitch = FXGlobalTapTempoProtocol::eGlobalSwitch,
};
Q_ENUM_NS(Family)
static_assert(GlobalSwitch + 1 == FXGlobalTapTempoProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace FXGlobalTapTempoFamilies

namespace DynamicsUnitFamilies
{
// Status and Range also occur in FXUnitFamilies, and Type in GateFamilies. Each is a separate
// number from a separate protocol, so the kind's prefix in QML is what tells them apart.
Q_NAMESPACE
enum Family
{
    Status = DynamicsUnitProtocol::eStatus,
    Type = DynamicsUnitProtocol::eType,
    SideChain = DynamicsUnitProtocol::eSideChain,
    Point = DynamicsUnitProtocol::ePoint,
    Range = DynamicsUnitProtocol::eRange,
};
Q_ENUM_NS(Family)
static_assert(Range + 1 == DynamicsUnitProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DynamicsUnitFamilies

namespace CompressorFamilies
{
// Serves input and mix channels and their intermediates, four patterns in all. The Opto, Duck and
// A76 families are part of this one list beside the shared ones, so their numbers stay the same
// whatever Model holds.
Q_NAMESPACE
enum Family
{
    Threshold = CompressorProtocol::eThreshold,
    Knee = CompressorProtocol::eKnee,
    Ratio = CompressorProtocol::eRatio,
    // A76Attack and A76Release further down are families of their own; setting this one addresses
    // a different parameter.
    Attack = CompressorProtocol::eAttack,
    Release = CompressorProtocol::eRelease,
    MakeupRange = CompressorProtocol::eMakeupRange,
    Makeup = CompressorProtocol::eMakeup,
    Enabled = CompressorProtocol::eEnabled,
    Model = CompressorProtocol::eModel,
    OptoAttackState = CompressorProtocol::eOptoAttackState,
    OptoRecoveryState = CompressorProtocol::eOptoRecoveryState,
    OptoBurn = CompressorProtocol::eOptoBurn,
    OptoTransient = CompressorProtocol::eOptoTransient,
    DuckDepth = CompressorProtocol::eDuckDepth,
    DuckHold = CompressorProtocol::eDuckHold,
    A76RatioState = CompressorProtocol::eA76RatioState,
    A76Attack = CompressorProtocol::eA76Attack,
    A76Release = CompressorProtocol::eA76Release,
    A76ABState = CompressorProtocol::eA76ABState,
    InputGain = CompressorProtocol::eInputGain,
    OutputGain = CompressorProtocol::eOutputGain,
    WetGain = CompressorProtocol::eWetGain,
    DryGain = CompressorProtocol::eDryGain,
    Parallel = CompressorProtocol::eParallel,
    SideChainBypass = CompressorProtocol::eSideChainBypass,
    SideChainBands = CompressorProtocol::eSideChainBands,
    SideChainBandSet = CompressorProtocol::eSideChainBandSet,
};
// With this many families a gap is easy to miss, and the assertion would still pass if one before
// SideChainBandSet were left out; compare the list with the protocol's whenever that changes.
Q_ENUM_NS(Family)
static_assert(SideChainBandSet + 1 == CompressorProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace CompressorFamilies

namespace AnalogueInputFamilies
{
// Used for names from two headers, the AnalogueInput protocol's and the surface inputs protocol's.
// Both sets of objects must therefore number these families alike.
Q_NAMESPACE
enum Family
{
    Gain = AnalogueInputProtocol::eGain,
    Phantom = AnalogueInputProtocol::ePhantom,
    Pad = AnalogueInputProtocol::ePad,
};
Q_ENUM_NS(Family)
static_assert(Pad + 1 == AnalogueInputProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace AnalogueInputFamilies

namespace OutputSocketPolarityFamilies
{
// The QML name, "OutputSocketPolarity", differs from the protocol's, OutputPolarityProtocol. The
// link between them is the line in the kinds table.
Q_NAMESPACE
enum Family
{
    Inverted = OutputPolarityProtocol::eInverted,
};
Q_ENUM_NS(Family)
static_assert(Inverted + 1 == OutputPolarityProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace OutputSocketPolarityFamilies

namespace SurfaceOutputSocketPolarityFamilies
{
// Differs from OutputSocketPolarity in having two families on one object, so the outputs and the
// Dravex outputs are told apart by family and not by name.
Q_NAMESPACE
enum Family
{
    OutputInverted = SurfaceOutputsProtocol::eOutputInverted,
    DravexInverted = SurfaceOutputsProtocol::eDravexInverted,
};
Q_ENUM_NS(Family)
static_assert(DravexInverted + 1 == SurfaceOutputsProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace SurfaceOutputSocketPolarityFamilies

namespace DravexStatusFamilies
{
// Answers for two object names, the protocol's cTarvexName and cSurfaceName, with the same numbers
// for both.
Q_NAMESPACE
enum Family
{
    DeviceStatus = DravexStatusProtocol::eDeviceStatus,
    Present = DravexStatusProtocol::ePresent,
    BoardId = DravexStatusProtocol::eBoardId,
    UpdateState = DravexStatusProtocol::eUpdateState,
    Locked = DravexStatusProtocol::eLocked,
    // The two supplies, like LinkA and LinkB below, are separate families and not one family with
    // an index, so QML needs a binding to each by name.
    PSU1Good = DravexStatusProtocol::ePSU1Good,
    PSU2Good = DravexStatusProtocol::ePSU2Good,
    LinkA = DravexStatusProtocol::eLinkA,
    LinkB = DravexStatusProtocol::eLinkB,
    Card = DravexStatusProtocol::eCard,
};
Q_ENUM_NS(Family)
static_assert(Card + 1 == DravexStatusProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DravexStatusFamilies

namespace DravexNetObjectFamilies
{
// Found under two names, as DravexStatus is, but these constants come from
// DravexNetObjectProtocol; the status families cannot be asked of this kind.
Q_NAMESPACE
enum Family
{
    StereoLink = DravexNetObjectProtocol::eStereoLink,
};
Q_ENUM_NS(Family)
static_assert(StereoLink + 1 == DravexNetObjectProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DravexNetObjectFamilies

namespace AESXLRCardFamilies
{
// The families come from AESXLRCardProtocol, but the object's name format is in
// OptionCardProtocol, so a change to the kind may touch both.
Q_NAMESPACE
enum Family
{
    OutputSampleRate = AESXLRCardProtocol::eOutputSampleRate,
    SRCBypass = AESXLRCardProtocol::eSRCBypass,
};
Q_ENUM_NS(Family)
static_assert(SRCBypass + 1 == AESXLRCardProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace AESXLRCardFamilies

namespace DigitalInputFamilies
{
// SRCBypass is also a family of AESXLRCard, under that protocol's number. This one is for the
// digital inputs, whose three name patterns come from the Dravex audio and surface inputs
// protocols.
Q_NAMESPACE
enum Family
{
    SRCBypass = DigitalInputProtocol::eSRCBypass,
};
Q_ENUM_NS(Family)
static_assert(SRCBypass + 1 == DigitalInputProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DigitalInputFamilies

namespace DigitalOutputFamilies
{
// The output side has a sample rate and no SRC bypass, the reverse of DigitalInput. Its AESXLRCard
// counterpart is called OutputSampleRate, so the names do not carry over.
Q_NAMESPACE
enum Family
{
    SampleRate = DigitalOutputProtocol::eSampleRate,
};
Q_ENUM_NS(Family)
static_assert(SampleRate + 1 == DigitalOutputProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace DigitalOutputFamilies
