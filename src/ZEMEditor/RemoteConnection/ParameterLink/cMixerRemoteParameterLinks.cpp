/*
 * Turns the engine's mixer, DCA, PAFL and monitor parameters into link commands. Links that need
 * no configuration are queued by CreateStaticAssignments. The others go through one
 * CreateRemoveAssignments per class, which makes links when the remove flag is 0 and takes them
 * back when it is 1 or 255, so both directions walk the same parameters. That walk reads the
 * configuration copy held by the object, and after construction only the create calls refresh the
 * copy. A change of configuration therefore needs the remove call first and the create call after
 * it.
 */
#include "cMixerRemoteParameterLinks.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

#include <vector>

namespace RemoteMixerLinks
{
constexpr int cInputChannels = InputMixerProtocol::cNumberOfInputs;
constexpr int cFXReturnChannels = FXReturnMixerProtocol::cNumberOfChannels;
constexpr int cFXSends = FXSendMixerProtocol::cNumberOfFXSends;
constexpr int cDCAs = DCALevelsAndMutesProtocol::cNumberOfDCAs;
constexpr int cPAFLBuses = DCALevelsAndMutesProtocol::cNumberOfPAFLBuses;
// Values for a command's sync and remove fields. Both fields are used with 1 and with 255, and the
// choice differs between families, so a new family should not simply copy its neighbour. A remove
// field of 0 makes links.
constexpr UBYTE cSync = 1;
constexpr UBYTE cSyncAll = 255;
constexpr UBYTE cRemoveByOne = 1;
constexpr UBYTE cRemoveByAll = 255;

// n counts from zero within its type and is narrowed to a byte. The results for different types
// are used side by side as one index, so they must come from one numbering shared by all mixes.
UBYTE Mix(const sMixerConfigurationSettings& configuration, eChannelStripType type, int n)
{
    return configuration.GetBusNumberForMix(type, static_cast<UBYTE>(n));
}

bool IsLinkedMain(const sMixerConfigurationSettings& configuration, int main)
{
    return configuration.IsMainChannelStripNumberValid(static_cast<UBYTE>(main));
}

// The left (or only) mix numbers of every bus of the types, type by type.
std::vector<UBYTE> Buses(const sMixerConfigurationSettings& configuration,
                         std::initializer_list<eChannelStripType> types)
{
    // The order of the result is the order of the types passed in, then rising n within each type.
    // A type with no buses adds nothing, so callers need no check for empty types.
    std::vector<UBYTE> mixes;
    for (eChannelStripType type : types)
    {
        // Mains are counted by channel, so a stereo main shows up as two numbers and its right
        // member has to be filtered out. The other types get one entry for each n without a
        // filter.
        if (type == eChannelStripMain)
        {
            for (int main = 0; main < configuration.GetNumberOfActiveMainMixChannels(); ++main)
                if (IsLinkedMain(configuration, main))
                    mixes.push_back(Mix(configuration, type, main));
            // Keeps the mains out of the general loop below, which would add them a second time
            // and without the filter.
            continue;
        }
        for (int n = 0; n < configuration.GetNumberOfChannels(type); ++n)
            mixes.push_back(Mix(configuration, type, n));
    }
    return mixes;
}

// Tells which buses get a pan link from the inputs. A main gives false even when it is run in
// stereo, so this is no test for stereo mains.
bool IsStereoType(eChannelStripType type)
{
    return type == eChannelStripStereoGroup || type == eChannelStripStereoAux || type == eChannelStripStereoFXSend ||
           type == eChannelStripStereoMatrix;
}

// The method of a family's parameter, by the bus and index the loops count.
template<typename tFamily>
UWORD Parameter(tFamily family, unsigned bus, unsigned index = 0)
{
    // Both numbers are narrowed to bytes: a loop running past 255 would wrap round and address a
    // low-numbered parameter again. The index stays 0 for families that have one parameter per
    // bus.
    return ParameterFamily::Method(family, static_cast<UBYTE>(bus), static_cast<UBYTE>(index));
}
}

// ---- Families that follow the mixer configuration ----

cMixerConfigurationRemoteParameterLink::cMixerConfigurationRemoteParameterLink(
    iRemoteParameterLinkEnvironment& environment, UBYTE removeValue)
    : mEnvironment(environment)
    , mRemoveValue(removeValue)
{
}

// The copy has to be taken before the walk, which reads nothing else. It also overwrites the
// record of the previous links, so calling this before the matching removal leaves no way to work
// out which old links to take back.
void cMixerConfigurationRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mEnvironment.GetReportedMixerConfiguration();
    CreateRemoveAssignments(0);
}

// Does not ask the environment, which may already report the new configuration. If the links were
// made for 8 mono groups and 4 are reported now, the stored copy still says 8 and all 8 are taken
// back.
void cMixerConfigurationRemoteParameterLink::RemoveMixerConfigurationDependentAssignments()
{
    CreateRemoveAssignments(mRemoveValue);
}

// ---- Input mixer ----

cInputMixerRemoteParameterLink::cInputMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : mEnvironment(environment)
    , mMixerConfiguration(environment.GetReportedMixerConfiguration())
    , mInputStereoConfiguration(environment.GetReportedInputStereoConfiguration())
{
}

// Refreshes both copies and then walks once. Calling the two configuration-specific create methods
// instead would queue the whole set twice.
void cInputMixerRemoteParameterLink::CreateInitialInputAndMixerConfigAssignments()
{
    mMixerConfiguration = mEnvironment.GetReportedMixerConfiguration();
    mInputStereoConfiguration = mEnvironment.GetReportedInputStereoConfiguration();
    CreateRemoveAssignments(0);
}

// Refreshes the mixer copy alone; the input stereo copy stays as it was. The walk still covers the
// complete set, because each link depends on the stereo pairs and many depend on the buses too.
void cInputMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mEnvironment.GetReportedMixerConfiguration();
    CreateRemoveAssignments(0);
}

// Takes back the complete set, just as the removal for the input configuration does. One of the
// two is enough before a new create call.
void cInputMixerRemoteParameterLink::RemoveMixerConfigurationDependentAssignments()
{
    CreateRemoveAssignments(RemoteMixerLinks::cRemoveByAll);
}

// The counterpart for a change of stereo pairs: the mixer copy is kept, but the links of all
// inputs are queued again, not just those of the changed pair.
void cInputMixerRemoteParameterLink::CreateInputConfigurationDependentAssignments()
{
    mInputStereoConfiguration = mEnvironment.GetReportedInputStereoConfiguration();
    CreateRemoveAssignments(0);
}

// Must run while the old stereo pairs are still stored, since they decide which odd channels had
// links. With the new pairs, a channel that has just become a right member would be skipped and
// keep its links.
void cInputMixerRemoteParameterLink::RemoveInputConfigurationDependentAssignments()
{
    CreateRemoveAssignments(RemoteMixerLinks::cRemoveByAll);
}

// Addressing, sync and remove flag are set once and the same command then serves every parameter.
// Any condition added to this walk must depend on the two stored configurations alone, or a
// removal will not match its creation.
void cInputMixerRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    namespace IMP = InputMixerProtocol;
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(IMP::cName, command, true);
    command.mSync = RemoteMixerLinks::cSyncAll;
    command.mRemove = remove;
    // Channels pair up as 0-1, 2-3 and so on. For a = 5 the pair is 5 / 2 = 2; if that pair is
    // stereo, channel 5 is skipped and only channel 4 gets links. An even channel is always
    // linked.
    for (unsigned a = 0; a < RemoteMixerLinks::cInputChannels; ++a)
    {
        // The right member of a stereo pair is run by its left member.
        if ((a & 1) && mInputStereoConfiguration.mPairIsStereo[a / 2])
            continue;
        // These do not depend on the buses, but they are part of this walk because the stereo
        // pairs decide which channels have them.
        QueueList(command,
                  {RemoteMixerLinks::Parameter(IMP::eMainGain, a), RemoteMixerLinks::Parameter(IMP::eMainOn, a),
                   RemoteMixerLinks::Parameter(IMP::eMainMonoOn, a), RemoteMixerLinks::Parameter(IMP::eMute, a),
                   RemoteMixerLinks::Parameter(IMP::eImageControl1, a),
                   RemoteMixerLinks::Parameter(IMP::eImageControl2, a), RemoteMixerLinks::Parameter(IMP::eWedgeOn, a),
                   RemoteMixerLinks::Parameter(IMP::eIEMOn, a)});
        // An input is only switched on or off to a group, so there is one link per group and no
        // level or pan.
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup}))
            Queue(command, RemoteMixerLinks::Parameter(IMP::eGroupOn, a, m));
        // Types are walked one at a time, since a mix number alone does not tell whether the bus
        // is stereo. With 4 mono and 2 stereo auxes and no FX sends, each linked channel gets 4 *
        // 3 + 2 * 4 = 20 send links.
        for (eChannelStripType type :
             {eChannelStripMonoAux, eChannelStripStereoAux, eChannelStripMonoFXSend, eChannelStripStereoFXSend})
        {
            for (UBYTE m : RemoteMixerLinks::Buses(configuration, {type}))
            {
                QueueList(command, {RemoteMixerLinks::Parameter(IMP::eAuxOn, a, m),
                                    RemoteMixerLinks::Parameter(IMP::eAuxPre, a, m),
                                    RemoteMixerLinks::Parameter(IMP::eSendLevel, a, m)});
                // Only a stereo destination has a pan link; a mono one stops at on, pre and level.
                if (RemoteMixerLinks::IsStereoType(type))
                    Queue(command, RemoteMixerLinks::Parameter(IMP::eAuxPan, a, m));
            }
        }
        // The mode comes from the stored copy, so these four are taken back exactly when they were
        // made, even if the mode has changed since.
        if (configuration.mMainMixMode == eMainMix51Surround)
            QueueList(command,
                      {RemoteMixerLinks::Parameter(IMP::eLCRModeSetting, a),
                       RemoteMixerLinks::Parameter(IMP::eDivergence, a), RemoteMixerLinks::Parameter(IMP::eLFESend, a),
                       RemoteMixerLinks::Parameter(IMP::eNonLFELevel, a)});
        // The number of PAFLs is the configuration's, so these links come and go with it, while
        // the DCAs below have a fixed count.
        for (unsigned p = 0; p < configuration.mNumberOfPAFLs; ++p)
            Queue(command, RemoteMixerLinks::Parameter(IMP::ePAFLOn, a, p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(IMP::eInDCAGroup, a, d));
    }
}

// ---- Mix mixer ----

cMixMixerRemoteParameterLink::cMixMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : cMixerConfigurationRemoteParameterLink(environment, RemoteMixerLinks::cRemoveByOne)
{
}

// Queues first the parameters each bus has of its own, then the sends from bus to bus. The first
// part grows with the number of buses, the second with sources times destinations.
void cMixMixerRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    namespace MMP = MixMixerProtocol;
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(MMP::cName, command, true);
    command.mSync = RemoteMixerLinks::cSync;
    command.mRemove = remove;

    // FX sends are left out here: their level, mute, PAFL and DCA links belong to
    // cFXSendMixerRemoteParameterLink. They appear below only as destinations.
    for (UBYTE m :
         RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,
                                                 eChannelStripStereoAux, eChannelStripMain, eChannelStripMonoMatrix,
                                                 eChannelStripStereoMatrix}))
    {
        QueueList(command,
                  {RemoteMixerLinks::Parameter(MMP::eFader, m), RemoteMixerLinks::Parameter(MMP::eMute, m),
                   RemoteMixerLinks::Parameter(MMP::eMainOn, m), RemoteMixerLinks::Parameter(MMP::eMainMonoOn, m),
                   RemoteMixerLinks::Parameter(MMP::eImageControl1, m),
                   RemoteMixerLinks::Parameter(MMP::eImageControl2, m)});
        if (configuration.mMainMixMode == eMainMix51Surround)
            QueueList(command,
                      {RemoteMixerLinks::Parameter(MMP::eLCRModeSetting, m),
                       RemoteMixerLinks::Parameter(MMP::eDivergence, m), RemoteMixerLinks::Parameter(MMP::eLFESend, m),
                       RemoteMixerLinks::Parameter(MMP::eNonLFELevel, m)});
        // Uses the protocol's fixed number of PAFL buses, not the number in the configuration as
        // the input mixer does.
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(MMP::ePAFL, m, p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(MMP::eDCAAssign, m, d));
        QueueList(command, {RemoteMixerLinks::Parameter(MMP::eWedge, m), RemoteMixerLinks::Parameter(MMP::eIEM, m),
                            RemoteMixerLinks::Parameter(MMP::eOutputBalance, m)});
    }

    // Links every family for each pair of source and destination. The source is the first number
    // of the parameter and the destination the second; swapping them would address another pair.
    // Two destinations, three sources and four families give 24 links, and an empty list on either
    // side gives none.
    const auto sends = [&](const std::vector<UBYTE>& destinations, const std::vector<UBYTE>& sources,
                           std::initializer_list<MMP::eFamily> families) {
        for (UBYTE t : destinations)
            for (UBYTE s : sources)
                for (MMP::eFamily family : families)
                    Queue(command, RemoteMixerLinks::Parameter(family, s, t));
    };
    const std::vector<UBYTE> groups =
        RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup});
    // Pan is linked for mono destinations as well, unlike in the input mixer.
    sends(RemoteMixerLinks::Buses(configuration, {eChannelStripMonoAux, eChannelStripStereoAux}), groups,
          {MMP::eAuxOn, MMP::eAuxPre, MMP::eAuxGain, MMP::eAuxPan});
    // FX sends use the same families as auxes and are told apart from them only by their mix
    // number.
    sends(RemoteMixerLinks::Buses(configuration, {eChannelStripMonoFXSend, eChannelStripStereoFXSend}), groups,
          {MMP::eAuxOn, MMP::eAuxPre, MMP::eAuxGain, MMP::eAuxPan});
    // Groups, auxes and mains feed the matrices; FX sends do not, and a matrix is never a source.
    sends(RemoteMixerLinks::Buses(configuration, {eChannelStripMonoMatrix, eChannelStripStereoMatrix}),
          RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup,
                                                  eChannelStripMonoAux, eChannelStripStereoAux, eChannelStripMain}),
          {MMP::eMatrixOn, MMP::eMatrixPre, MMP::eMatrixGain, MMP::eMatrixPan});
}

// ---- FX return mixer ----

cFXReturnMixerRemoteParameterLink::cFXReturnMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : cMixerConfigurationRemoteParameterLink(environment, RemoteMixerLinks::cRemoveByAll)
{
}

// Holds the links that no configuration changes, so they are not taken back when the mixer
// configuration changes. Anything that depends on a bus or on the main mix mode belongs in
// CreateRemoveAssignments instead.
void cFXReturnMixerRemoteParameterLink::CreateStaticAssignments()
{
    namespace FRP = FXReturnMixerProtocol;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(FRP::cName, command, true);
    command.mSync = RemoteMixerLinks::cSyncAll;
    // The returns are stereo: the left channel of each carries the link.
    for (unsigned c = 0; c < RemoteMixerLinks::cFXReturnChannels; c += 2)
    {
        // c is a channel number and not a return number: the second return is c = 2.
        QueueList(command,
                  {RemoteMixerLinks::Parameter(FRP::eMainGain, c), RemoteMixerLinks::Parameter(FRP::eMainOn, c),
                   RemoteMixerLinks::Parameter(FRP::eMainMonoOn, c), RemoteMixerLinks::Parameter(FRP::eMute, c),
                   RemoteMixerLinks::Parameter(FRP::eImageControl1, c),
                   RemoteMixerLinks::Parameter(FRP::eImageControl2, c)});
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(FRP::ePAFLOn, c, p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(FRP::eInDCAGroup, c, d));
        QueueList(command,
                  {RemoteMixerLinks::Parameter(FRP::eWedgeOn, c), RemoteMixerLinks::Parameter(FRP::eIEMOn, c)});
    }
}

// Links the returns to the buses of the stored configuration. It steps over the right channels
// just as the static links do, so both sets sit on the same channels.
void cFXReturnMixerRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    namespace FRP = FXReturnMixerProtocol;
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(FRP::cName, command, true);
    // The static links of this mixer are queued with 255 here, these with 1.
    command.mSync = RemoteMixerLinks::cSync;
    command.mRemove = remove;
    for (unsigned c = 0; c < RemoteMixerLinks::cFXReturnChannels; c += 2)
    {
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup}))
            Queue(command, RemoteMixerLinks::Parameter(FRP::eGroupOn, c, m));
        // Mix-bus order: mono FX sends before mono auxes, stereo FX sends before stereo auxes.
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripMonoFXSend, eChannelStripMonoAux}))
            QueueList(command, {RemoteMixerLinks::Parameter(FRP::eSendLevel, c, m),
                                RemoteMixerLinks::Parameter(FRP::eAuxOn, c, m),
                                RemoteMixerLinks::Parameter(FRP::eAuxPre, c, m)});
        // Stereo destinations are queued apart from the mono ones because they add the pan, giving
        // four links per bus instead of three.
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripStereoFXSend, eChannelStripStereoAux}))
            QueueList(command,
                      {RemoteMixerLinks::Parameter(FRP::eSendLevel, c, m),
                       RemoteMixerLinks::Parameter(FRP::eAuxOn, c, m), RemoteMixerLinks::Parameter(FRP::eAuxPre, c, m),
                       RemoteMixerLinks::Parameter(FRP::eAuxPan, c, m)});
        if (configuration.mMainMixMode == eMainMix51Surround)
            QueueList(command,
                      {RemoteMixerLinks::Parameter(FRP::eLCRModeSetting, c),
                       RemoteMixerLinks::Parameter(FRP::eDivergence, c), RemoteMixerLinks::Parameter(FRP::eLFESend, c),
                       RemoteMixerLinks::Parameter(FRP::eNonLFELevel, c)});
    }
}

// ---- PAFL settings ----

cPAFLSettingsRemoteParameterLink::cPAFLSettingsRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : cMixerConfigurationRemoteParameterLink(environment, RemoteMixerLinks::cRemoveByOne)
{
}

// Each talk-to-PAFL attenuator and each PFL delay is an object of its own, found by its numbered
// name, so n goes into the name and not into the parameter. The name is a temporary that lasts
// until the end of the statement.
void cPAFLSettingsRemoteParameterLink::CreateStaticAssignments()
{
    using ParameterFamily::Base;
    for (UBYTE n = 0; n < DigitalAttenuatorProtocol::cNumberOfTalkToPAFL; ++n)
        LinkList(NumberedName(DigitalAttenuatorProtocol::cTalkToPAFLNamePattern, n).c_str(), true,
                 {Base(DigitalAttenuatorProtocol::eMute), Base(DigitalAttenuatorProtocol::eGain)});
    // Only the objects of the left name pattern are linked.
    for (UBYTE n = 0; n < DelayProtocol::cNumberOfPFLDelays; ++n)
        LinkList(NumberedName(DelayProtocol::cPFLLeftNamePattern, n).c_str(), true,
                 {Base(DelayProtocol::eDelay), Base(DelayProtocol::eBypass)});
}

// Only the main PAFL gains follow the configuration in this family; the attenuators and delays
// above stay linked throughout.
void cPAFLSettingsRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    namespace MPG = MainPAFLGainsProtocol;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(MPG::cName, command, true);
    command.mSync = RemoteMixerLinks::cSync;
    command.mRemove = remove;
    // Counts every active main channel and, unlike Buses, keeps the right members of stereo mains,
    // since each channel has its own left and right gain into each PAFL bus. Six active channels
    // give 6 * 2 = 12 links per PAFL bus.
    for (unsigned b = 0; b < mMixerConfiguration.GetNumberOfActiveMainMixChannels(); ++b)
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            QueueList(command,
                      {RemoteMixerLinks::Parameter(MPG::eLeft, b, p), RemoteMixerLinks::Parameter(MPG::eRight, b, p)});
}

// ---- Static families ----

void cFXSendMixerRemoteParameterLink::CreateStaticAssignments()
{
    namespace FSP = FXSendMixerProtocol;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(FSP::cName, command, true);
    command.mSync = RemoteMixerLinks::cSync;
    // Covers every FX send the protocol has, whatever number is configured, which is why this
    // family needs no removal when the configuration changes.
    for (unsigned s = 0; s < RemoteMixerLinks::cFXSends; ++s)
    {
        QueueList(command, {RemoteMixerLinks::Parameter(FSP::eGain, s), RemoteMixerLinks::Parameter(FSP::eMute, s)});
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(FSP::ePAFL, s, p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(FSP::eDCAAssign, s, d));
        QueueList(command, {RemoteMixerLinks::Parameter(FSP::eWedge, s), RemoteMixerLinks::Parameter(FSP::eIEM, s)});
    }
}

// Queues the parameters of each DCA first and then the modes that belong to a PAFL bus. The second
// loop is separate because those modes have no DCA number; inside the first they would be queued
// once per DCA.
void cDCALevelsAndMutesRemoteParameterLink::CreateStaticAssignments()
{
    namespace DCP = DCALevelsAndMutesProtocol;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(DCP::cName, command, true);
    command.mSync = RemoteMixerLinks::cSync;
    for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
    {
        QueueList(command, {RemoteMixerLinks::Parameter(DCP::eGain, d), RemoteMixerLinks::Parameter(DCP::eMute, d)});
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(DCP::ePAFL, d, p));
        Queue(command, RemoteMixerLinks::Parameter(DCP::eForceTo0dB, d));
    }
    // The clear-PAFL commands act once and are not linked.
    for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
        QueueList(command,
                  {RemoteMixerLinks::Parameter(DCP::eAddMode, p), RemoteMixerLinks::Parameter(DCP::eInputAFLMode, p),
                   RemoteMixerLinks::Parameter(DCP::eOutputAFLMode, p)});
}

// The range is given by its two end parameters, so it relies on their order in the protocol: a
// parameter numbered between them is linked without any change here, and one added after the last
// is not.
void cMonitorMixerRemoteParameterLink::CreateStaticAssignments()
{
    // Every parameter but the talkback-active indication, which follows the channel mapper.
    LinkRange(MonitorMixerProtocol::cName, true, ParameterFamily::Base(MonitorMixerProtocol::eWedgeLevel),
              ParameterFamily::Base(MonitorMixerProtocol::eDimOnTalkback));
}

// One source parameter per output, numbered from 0, so the last one is the number of outputs minus
// one. With four outputs the range would end at index 3.
void cMonitorManagerRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange(MonitorManagerProtocol::cName, true, ParameterFamily::Base(MonitorManagerProtocol::eSource),
              ParameterFamily::Method(MonitorManagerProtocol::eSource, MonitorManagerProtocol::cNumberOfOutputs - 1));
}
