/*
 * Links the processing objects of the inputs, mix buses, dynamics and FX units, generator and
 * talkback. Each object is found by name, and its parameters are given as runs from a first to a
 * last method number; a third member of false marks a run that is not pushed when linked. Most
 * families are static and count their objects from zero. The mix buses follow the mixer
 * configuration: their names are rebuilt from type, number and side for both making and removing,
 * so a link can only be taken back if the same name comes out again.
 */
#include "cProcessingRemoteParameterLinks.h"

#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "DedodUri/Protocol/SideChainSourceProtocol.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

#include <cstdio>

namespace RemoteProcessingLinks
{
// These counts are fixed here and not read from the protocol headers, so they have to be kept in
// step with the numbered objects that exist.
constexpr int cInputChannels = 128;
constexpr int cDynamicsUnits = 64;
constexpr int cFXUnits = 16;
constexpr int cFXReturns = 16;
constexpr int cNameSize = 128;
// The parametric EQ's and the filter blocks built on it: their band set
// follows later changes but is not pushed when linked.
constexpr UWORD cBandSet = ParameterFamily::Base(EqualiserProtocol::PEQ::eBandSet);
// Used with cBypass as the two ends of one run, which requires cAllBands to be numbered before
// cBypass.
constexpr UWORD cAllBands = ParameterFamily::Base(EqualiserProtocol::PEQ::eAllBands);
constexpr UWORD cBypass = ParameterFamily::Base(EqualiserProtocol::PEQ::eBypass);
constexpr UWORD cHPFSet = ParameterFamily::Base(EqualiserProtocol::HPF::eSet);
constexpr UWORD cSideChainSource = ParameterFamily::Base(SideChainSourceProtocol::eSource);

// A mix-bus object: block format filled with the strip type name, the number
// within the type and the side ("Left", "Right" or empty, which leaves the
// format's trailing blank).
std::string BusObjectName(const char* format, const char* type, int number, const char* side)
{
    // snprintf ends the text within the buffer, so a name of more than 127 characters would be cut
    // short and no longer match its object.
    char name[cNameSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The format must take a string, an integer and a string in that order; the compiler's check
    // is off here. "Send Source Select, %s %02d %s" with "Mono Aux", 3 and an empty side gives
    // "Send Source Select, Mono Aux 03 ", and the blank at the end is part of the name.
    std::snprintf(name, sizeof name, format, type, number, side);
#pragma GCC diagnostic pop
    return name;
}
}

// Links every input channel without looking at the stereo pairs, so right members get processing
// links too and nothing has to be redone when the pairs change.
void cInputProcessingRemoteParameterLink::CreateStaticAssignments()
{
    using ParameterFamily::Base;
    // An insert's bypass and level; its assignment is each unit's own patch.
    const sLinkRun insertRun = {Base(InsertProtocol::eBypass), Base(InsertProtocol::eLevel)};
    for (int i = 0; i < RemoteProcessingLinks::cInputChannels; ++i)
    {
        // Binds the channel number, so that the calls below differ only in pattern and runs.
        const auto name = [i](const char* format) { return NumberedName(format, i); };
        LinkRuns(name(StereoImageProtocol::cInputChannelNamePattern), true,
                 {{Base(StereoImageProtocol::eWidth), Base(StereoImageProtocol::eMode)}});
        LinkRuns(name(DigitalAttenuatorProtocol::cInputChannelNamePattern), true,
                 {{Base(DigitalAttenuatorProtocol::eGain), Base(DigitalAttenuatorProtocol::eMute)}});
        // One object holds this option for all inputs, so the channel goes into the method number
        // and not into the name. The highest channel, 127, fits the byte.
        const UWORD option = ParameterFamily::Method(PreampOptionProtocol::eOnSurface, static_cast<UBYTE>(i));
        LinkRuns(PreampOptionProtocol::cName, true, {{option, option}});
        LinkRuns(name(PreampModelProtocol::cInputChannelNamePattern), true,
                 {{Base(PreampModelProtocol::eMode), Base(PreampModelProtocol::eOutTrim)}});
        using namespace RemoteProcessingLinks;
        LinkRuns(name(EqualiserProtocol::cHPFNamePattern), true, {{cHPFSet, cHPFSet}});
        // Two runs, because the band set must not be pushed while the bands and the bypass are.
        // Joining them would give both the same treatment.
        LinkRuns(name(EqualiserProtocol::cLPFNamePattern), true, {{cBandSet, cBandSet, false}, {cAllBands, cBypass}});
        LinkRuns(name(GateProtocol::cSideChainFilterNamePattern), true,
                 {{cBandSet, cBandSet, false}, {cAllBands, cBypass}});
        namespace GP = GateProtocol;
        // Each parameter is a run of its own, so a method numbered between two of them stays
        // unlinked.
        LinkRuns(name(GP::cInputChannelNamePattern), true,
                 {{Base(GP::eType), Base(GP::eType)},
                  {Base(GP::eEnable), Base(GP::eEnable)},
                  {Base(GP::eThreshold), Base(GP::eThreshold)},
                  {Base(GP::eDepth), Base(GP::eDepth)},
                  {Base(GP::eAttack), Base(GP::eAttack)},
                  {Base(GP::eRelease), Base(GP::eRelease)},
                  {Base(GP::eHold), Base(GP::eHold)}});
        LinkRuns(name(EqualiserProtocol::cInputPEQNamePattern), true,
                 {{cBandSet, cBandSet, false}, {cAllBands, cBypass}});
        namespace CP = CompressorProtocol;
        // Here some runs span several parameters and depend on the protocol's numbering: threshold
        // to ratio, for example, takes in whatever lies between. The side chain's band set is kept
        // from being pushed, as with the equalisers.
        LinkRuns(name(CP::cInputChannelNamePattern), true,
                 {{Base(CP::eModel), Base(CP::eModel)},
                  {Base(CP::eEnabled), Base(CP::eEnabled)},
                  {Base(CP::eThreshold), Base(CP::eRatio)},
                  {Base(CP::eMakeupRange), Base(CP::eMakeup)},
                  {Base(CP::eAttack), Base(CP::eRelease)},
                  {Base(CP::eOptoAttackState), Base(CP::eParallel)},
                  {Base(CP::eSideChainBandSet), Base(CP::eSideChainBandSet), false},
                  {Base(CP::eSideChainBands), Base(CP::eSideChainBands)},
                  {Base(CP::eSideChainBypass), Base(CP::eSideChainBypass)}});
        LinkRuns(name(InsertProtocol::cInput1NamePattern), true, {insertRun});
        LinkRuns(name(InsertProtocol::cInput2NamePattern), true, {insertRun});
        // The side chain sources are objects with names of their own, apart from the gate and
        // compressor linked above.
        LinkRuns(name(GateProtocol::cSideChainSourceNamePattern), true, {{cSideChainSource, cSideChainSource}});
        LinkRuns(name(CompressorProtocol::cSideChainSourceInputPattern), true, {{cSideChainSource, cSideChainSource}});
        LinkRuns(name(DirectOutputProtocol::cInputChannelNamePattern), true,
                 {{Base(DirectOutputProtocol::eTrim), Base(DirectOutputProtocol::eTrim)}});
        LinkRuns(name(DelayProtocol::cInputChannelNamePattern), true,
                 {{Base(DelayProtocol::eDelay), Base(DelayProtocol::eBypass)}});
    }
}

// ---- Mix processing ----

cMixProcessingRemoteParameterLink::cMixProcessingRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : cMixerConfigurationRemoteParameterLink(environment, 1)
{
}

// Makes or takes back all processing links of one bus. Type, number and side must be the same in
// both cases, as they make up the names.
void cMixProcessingRemoteParameterLink::LinkProcessing(const char* type, int number, const char* side, UBYTE remove)
{
    const auto link = [&](const char* format, std::initializer_list<sLinkRun> runs) {
        // Every object gets a fresh command, so nothing set for one carries over to the next.
        sParameterLinkingCommand command;
        command.mRemove = remove;
        CreateSourceAndDestForLinkParam(RemoteProcessingLinks::BusObjectName(format, type, number, side).c_str(),
                                        command, true);
        QueueRuns(command, runs);
    };
    using ParameterFamily::Base;
    using namespace RemoteProcessingLinks;
    link(DigitalAttenuatorProtocol::cMixChannelNamePattern,
         {{Base(DigitalAttenuatorProtocol::eGain), Base(DigitalAttenuatorProtocol::eMute)}});
    link(EqualiserProtocol::cMixPEQNamePattern, {{cBandSet, cBandSet, false}, {cAllBands, cBypass}});
    namespace GEQ = EqualiserProtocol::GEQ;
    // Band records are numbered from 0, so the last is cBands - 1; using cBands would run one past
    // the equaliser's bands.
    const UWORD lastBand = ParameterFamily::Method(GEQ::eBandRecord, GEQ::cBands - 1);
    // Bands, bypass and type are marked as not pushed; only the settings run at the end goes
    // across when the link is made.
    link(EqualiserProtocol::cMixGEQNamePattern, {{Base(GEQ::eBandRecord), lastBand, false},
                                                 {Base(GEQ::eBypass), Base(GEQ::eBypass), false},
                                                 {Base(GEQ::eType), Base(GEQ::eType), false},
                                                 {GEQ::P_SETTINGS, GEQ::P_SETTINGS}});
    namespace CP = CompressorProtocol;
    // The runs differ from those of the input compressor: threshold to enabled is a single run
    // here. Changing the protocol's numbering means checking both lists.
    link(CP::cMixChannelNamePattern, {{Base(CP::eModel), Base(CP::eModel)},
                                      {Base(CP::eThreshold), Base(CP::eEnabled)},
                                      {Base(CP::eOptoAttackState), Base(CP::eParallel)},
                                      {Base(CP::eSideChainBandSet), Base(CP::eSideChainBandSet), false},
                                      {Base(CP::eSideChainBands), Base(CP::eSideChainBands)},
                                      {Base(CP::eSideChainBypass), Base(CP::eSideChainBypass)}});
    link(CompressorProtocol::cSideChainSourceMixPattern, {{cSideChainSource, cSideChainSource}});
    link(DelayProtocol::cMixChannelNamePattern, {{Base(DelayProtocol::eDelay), Base(DelayProtocol::eBypass)}});
    link(InsertProtocol::cMixChannelNamePattern, {{Base(InsertProtocol::eBypass), Base(InsertProtocol::eLevel)}});
}

// Links the send source of one side of one bus. It is separate from LinkProcessing because a
// stereo bus needs it for both sides and an FX send needs nothing else.
void cMixProcessingRemoteParameterLink::LinkSendSource(const char* type, int number, const char* side, UBYTE remove)
{
    sParameterLinkingCommand command;
    command.mRemove = remove;
    command.mSync = 1;
    CreateSourceAndDestForLinkParam(
        RemoteProcessingLinks::BusObjectName("Send Source Select, %s %02d %s", type, number, side).c_str(), command,
        true);
    Queue(command, 0x1000);
}

// Walks the stored configuration and passes the remove flag through, so the same loops make and
// remove. Bus names count from 1, so the loops do too, unlike the static families.
void cMixProcessingRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    for (int n = 1; n <= configuration.mNumberOfMonoGroups; ++n)
    {
        LinkProcessing("Mono Group", n, "", remove);
        LinkSendSource("Mono Group", n, "", remove);
    }
    // The left side carries the processing links of a stereo bus, but each side has its own send
    // source: two stereo groups give two calls for processing and four for sources.
    for (int n = 1; n <= configuration.mNumberOfStereoGroups; ++n)
    {
        LinkProcessing("Stereo Group", n, "Left", remove);
        LinkSendSource("Stereo Group", n, "Left", remove);
        LinkSendSource("Stereo Group", n, "Right", remove);
    }
    // FX sends have a send source only; no processing is linked for them here.
    for (int n = 1; n <= configuration.mNumberOfMonoFXSends; ++n)
        LinkSendSource("Mono FX", n, "", remove);
    for (int n = 1; n <= configuration.mNumberOfMonoAuxes; ++n)
    {
        LinkProcessing("Mono Aux", n, "", remove);
        LinkSendSource("Mono Aux", n, "", remove);
    }
    for (int n = 1; n <= configuration.mNumberOfStereoFXSends; ++n)
    {
        LinkSendSource("Stereo FX", n, "Left", remove);
        LinkSendSource("Stereo FX", n, "Right", remove);
    }
    for (int n = 1; n <= configuration.mNumberOfStereoAuxes; ++n)
    {
        LinkProcessing("Stereo Aux", n, "Left", remove);
        LinkSendSource("Stereo Aux", n, "Left", remove);
        LinkSendSource("Stereo Aux", n, "Right", remove);
    }
    // i counts main channels from 0 while the names count from 1. With stereo mains and six
    // channels the names are 1 Left, 1 Right, 3, 4, 5 Left and 5 Right; without stereo they are 1
    // to 6 with no side.
    for (int i = 0; i < configuration.GetNumberOfActiveMainMixChannels(); ++i)
    {
        const bool stereo = configuration.mMainLRStereo;
        if (stereo && (i == 1 || i == 5))
        {
            // The right member of a stereo main: its send source only, under its left partner's number.
            LinkSendSource("Main", i, "Right", remove);
            // Without this the right member would also be linked as a main of its own, under i + 1
            // and with processing.
            continue;
        }
        // Only the first and fifth channels lead a stereo pair; the third and fourth keep an empty
        // side even when the mains are stereo.
        const char* side = stereo && (i == 0 || i == 4) ? "Left" : "";
        LinkProcessing("Main", i + 1, side, remove);
        LinkSendSource("Main", i + 1, side, remove);
    }
    // Matrices have processing links but no send source.
    for (int n = 1; n <= configuration.mNumberOfMonoMatrices; ++n)
        LinkProcessing("Mono Matrix", n, "", remove);
    for (int n = 1; n <= configuration.mNumberOfStereoMatrices; ++n)
        LinkProcessing("Stereo Matrix", n, "Left", remove);
}

// ---- Static families ----

void cDynamicsRemoteParameterLink::CreateStaticAssignments()
{
    for (int unit = 0; unit < RemoteProcessingLinks::cDynamicsUnits; ++unit)
    {
        using namespace DynamicsUnitProtocol;
        using ParameterFamily::Base;
        using ParameterFamily::Method;
        // Two runs: the unit's status to side chain, then its points from 0 to the last index.
        LinkRuns(NumberedName(cUnitNamePattern, unit), true,
                 {{Base(eStatus), Base(eSideChain)}, {Method(ePoint, 0), Method(ePoint, cNumberOfPoints - 1)}});
    }
}

void cFXManagerRemoteParameterLink::CreateStaticAssignments()
{
    for (int unit = 0; unit < RemoteProcessingLinks::cFXUnits; ++unit)
    {
        using namespace FXUnitProtocol;
        using ParameterFamily::Base;
        using ParameterFamily::Method;
        // Status and name stand alone, while the slot values form one run that ends at
        // cNumberOfSlots - 1.
        LinkRuns(NumberedName(cManagerNamePattern, unit), true,
                 {{Base(eStatus), Base(eStatus)},
                  {Base(eName), Base(eName)},
                  {Method(eValue, 0), Method(eValue, cNumberOfSlots - 1)},
                  {Base(eWetDry), Base(eDryGain)}});
    }
    // The global tap tempo is one object shared by all units, so it is linked once, outside the
    // loop.
    const UWORD globalMs = ParameterFamily::Base(FXGlobalTapTempoProtocol::eGlobalMs);
    LinkRuns(FXGlobalTapTempoProtocol::cName, true, {{globalMs, globalMs}});
}

// Left and right are separate objects and both are linked, whereas the FX return mixer links the
// left channels only.
void cFXReturnPEQRemoteParameterLink::CreateStaticAssignments()
{
    using namespace RemoteProcessingLinks;
    for (int n = 0; n < cFXReturns; ++n)
    {
        LinkRuns(NumberedName(EqualiserProtocol::cFXReturnPEQLeftNamePattern, n), true,
                 {{cBandSet, cBandSet, false}, {cAllBands, cBypass}});
        LinkRuns(NumberedName(EqualiserProtocol::cFXReturnPEQRightNamePattern, n), true,
                 {{cBandSet, cBandSet, false}, {cAllBands, cBypass}});
    }
}

void cPEQAttributesRemoteParameterLink::CreateStaticAssignments()
{
    // Each of the two objects has a single method linked, so first and last are the same.
    LinkRange("Input Type PEQ Attributes", true, 0x1000, 0x1000);
    LinkRange("Mix Type PEQ Attributes", true, 0x1000, 0x1000);
}

void cDirectOutputRemoteParameterLink::CreateStaticAssignments()
{
    namespace GDO = DirectOutputProtocol::Global;
    // The ends rely on the tap point being numbered before the compensation; what lies between is
    // linked with them.
    LinkRange(DirectOutputProtocol::cGlobalName, true, ParameterFamily::Base(GDO::eTapPoint),
              ParameterFamily::Base(GDO::eCompensation));
}

void cSignalGenRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange(SignalGeneratorProtocol::cName, true, ParameterFamily::Base(SignalGeneratorProtocol::eSignalType),
              ParameterFamily::Base(SignalGeneratorProtocol::eMute));
}

// Only the gain of the talkback attenuator is linked, not its mute as for the inputs and mixes.
void cTalkbackSettingsRemoteParameterLink::CreateStaticAssignments()
{
    const UWORD trim = ParameterFamily::Base(DigitalAttenuatorProtocol::eGain);
    LinkRange(DigitalAttenuatorProtocol::cTalkbackName, true, trim, trim);
    // This object is linked only when there is a surface.
    if (HasSurface())
        LinkRange("Talkback Settings", false, 0x1000, 0x1000);
    using namespace RemoteProcessingLinks;
    // Takes the band set runs of the equalisers, not the single method used for the input HPF.
    LinkRuns(EqualiserProtocol::cTalkbackHPFName, true, {{cBandSet, cBandSet, false}, {cAllBands, cBypass}});
}
