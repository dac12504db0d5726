#include "cMixerRemoteParameterLinks.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

#include <vector>

namespace RemoteMixerLinks
{
constexpr int cInputChannels = 128;
constexpr int cFXReturnChannels = 32;
constexpr int cFXSends = 16;
constexpr int cDCAs = 32;
constexpr int cPAFLBuses = 10;
constexpr UBYTE cSync = 1;
constexpr UBYTE cSyncAll = 255;
constexpr UBYTE cRemoveByOne = 1;
constexpr UBYTE cRemoveByAll = 255;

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
    std::vector<UBYTE> mixes;
    for (eChannelStripType type : types)
    {
        if (type == eChannelStripMain)
        {
            for (int main = 0; main < configuration.GetNumberOfActiveMainMixChannels(); ++main)
                if (IsLinkedMain(configuration, main))
                    mixes.push_back(Mix(configuration, type, main));
            continue;
        }
        for (int n = 0; n < configuration.GetNumberOfChannels(type); ++n)
            mixes.push_back(Mix(configuration, type, n));
    }
    return mixes;
}

bool IsStereoType(eChannelStripType type)
{
    return type == eChannelStripStereoGroup || type == eChannelStripStereoAux || type == eChannelStripStereoFXSend ||
           type == eChannelStripStereoMatrix;
}

UWORD Parameter(unsigned base, unsigned offset)
{
    return static_cast<UWORD>(base + offset);
}
}

// ---- Families that follow the mixer configuration ----

cMixerConfigurationRemoteParameterLink::cMixerConfigurationRemoteParameterLink(
    iRemoteParameterLinkEnvironment& environment, UBYTE removeValue)
    : mEnvironment(environment)
    , mRemoveValue(removeValue)
{
}

void cMixerConfigurationRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mEnvironment.GetReportedMixerConfiguration();
    CreateRemoveAssignments(0);
}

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

void cInputMixerRemoteParameterLink::CreateInitialInputAndMixerConfigAssignments()
{
    mMixerConfiguration = mEnvironment.GetReportedMixerConfiguration();
    mInputStereoConfiguration = mEnvironment.GetReportedInputStereoConfiguration();
    CreateRemoveAssignments(0);
}

void cInputMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mEnvironment.GetReportedMixerConfiguration();
    CreateRemoveAssignments(0);
}

void cInputMixerRemoteParameterLink::RemoveMixerConfigurationDependentAssignments()
{
    CreateRemoveAssignments(RemoteMixerLinks::cRemoveByAll);
}

void cInputMixerRemoteParameterLink::CreateInputConfigurationDependentAssignments()
{
    mInputStereoConfiguration = mEnvironment.GetReportedInputStereoConfiguration();
    CreateRemoveAssignments(0);
}

void cInputMixerRemoteParameterLink::RemoveInputConfigurationDependentAssignments()
{
    CreateRemoveAssignments(RemoteMixerLinks::cRemoveByAll);
}

void cInputMixerRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Input Mixer", command, true);
    command.mSync = RemoteMixerLinks::cSyncAll;
    command.mRemove = remove;
    for (unsigned a = 0; a < RemoteMixerLinks::cInputChannels; ++a)
    {
        // The right member of a stereo pair is run by its left member.
        if ((a & 1) && mInputStereoConfiguration.mPairIsStereo[a / 2])
            continue;
        QueueList(command, {RemoteMixerLinks::Parameter(0x3000, a), RemoteMixerLinks::Parameter(0x3080, a),
                            RemoteMixerLinks::Parameter(0x3100, a), RemoteMixerLinks::Parameter(0x3180, a),
                            RemoteMixerLinks::Parameter(0x3200, a), RemoteMixerLinks::Parameter(0x3280, a),
                            RemoteMixerLinks::Parameter(0xEA80, a), RemoteMixerLinks::Parameter(0xEB00, a)});
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup}))
            Queue(command, RemoteMixerLinks::Parameter(0x3A00, 64 * a + m));
        for (eChannelStripType type :
             {eChannelStripMonoAux, eChannelStripStereoAux, eChannelStripMonoFXSend, eChannelStripStereoFXSend})
        {
            for (UBYTE m : RemoteMixerLinks::Buses(configuration, {type}))
            {
                QueueList(command, {RemoteMixerLinks::Parameter(0x5A00, 64 * a + m),
                                    RemoteMixerLinks::Parameter(0x7A00, 64 * a + m),
                                    RemoteMixerLinks::Parameter(0x9A00, 64 * a + m)});
                if (RemoteMixerLinks::IsStereoType(type))
                    Queue(command, RemoteMixerLinks::Parameter(0xBA00, 64 * a + m));
            }
        }
        if (configuration.mMainMixMode == eMainMix51Surround)
            QueueList(command, {RemoteMixerLinks::Parameter(0x3300, a), RemoteMixerLinks::Parameter(0x3380, a),
                                RemoteMixerLinks::Parameter(0x3400, a), RemoteMixerLinks::Parameter(0x3480, a)});
        for (unsigned p = 0; p < configuration.mNumberOfPAFLs; ++p)
            Queue(command, RemoteMixerLinks::Parameter(0x3500, 10 * a + p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(0xDA00, 32 * a + d));
    }
}

// ---- Mix mixer ----

cMixMixerRemoteParameterLink::cMixMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : cMixerConfigurationRemoteParameterLink(environment, RemoteMixerLinks::cRemoveByOne)
{
}

void cMixMixerRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Mix Mixer", command, true);
    command.mSync = RemoteMixerLinks::cSync;
    command.mRemove = remove;

    for (UBYTE m :
         RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,
                                                 eChannelStripStereoAux, eChannelStripMain, eChannelStripMonoMatrix,
                                                 eChannelStripStereoMatrix}))
    {
        QueueList(command, {RemoteMixerLinks::Parameter(0x2000, m), RemoteMixerLinks::Parameter(0x2040, m),
                            RemoteMixerLinks::Parameter(0x2080, m), RemoteMixerLinks::Parameter(0x20C0, m),
                            RemoteMixerLinks::Parameter(0x2100, m), RemoteMixerLinks::Parameter(0x2140, m)});
        if (configuration.mMainMixMode == eMainMix51Surround)
            QueueList(command, {RemoteMixerLinks::Parameter(0x2180, m), RemoteMixerLinks::Parameter(0x21C0, m),
                                RemoteMixerLinks::Parameter(0x2200, m), RemoteMixerLinks::Parameter(0x2240, m)});
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(0xA280, 10u * m + p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(0xA500, 64 * d + m));
        QueueList(command, {RemoteMixerLinks::Parameter(0xADB8, m), RemoteMixerLinks::Parameter(0xADF8, m),
                            RemoteMixerLinks::Parameter(0xAF38, m)});
    }

    const auto sends = [&](const std::vector<UBYTE>& destinations, const std::vector<UBYTE>& sources,
                           std::initializer_list<unsigned> bases) {
        for (UBYTE t : destinations)
            for (UBYTE s : sources)
                for (unsigned base : bases)
                    Queue(command, RemoteMixerLinks::Parameter(base, 64u * s + t));
    };
    const std::vector<UBYTE> groups =
        RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup});
    sends(RemoteMixerLinks::Buses(configuration, {eChannelStripMonoAux, eChannelStripStereoAux}), groups,
          {0x2280, 0x3280, 0x4280, 0x5280});
    sends(RemoteMixerLinks::Buses(configuration, {eChannelStripMonoFXSend, eChannelStripStereoFXSend}), groups,
          {0x2280, 0x3280, 0x4280, 0x5280});
    sends(RemoteMixerLinks::Buses(configuration, {eChannelStripMonoMatrix, eChannelStripStereoMatrix}),
          RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup,
                                                  eChannelStripMonoAux, eChannelStripStereoAux, eChannelStripMain}),
          {0x6280, 0x7280, 0x8280, 0x9280});
}

// ---- FX return mixer ----

cFXReturnMixerRemoteParameterLink::cFXReturnMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : cMixerConfigurationRemoteParameterLink(environment, RemoteMixerLinks::cRemoveByAll)
{
}

void cFXReturnMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("FX Return Mixer", command, true);
    command.mSync = RemoteMixerLinks::cSyncAll;
    // The returns are stereo: the left channel of each carries the link.
    for (unsigned c = 0; c < RemoteMixerLinks::cFXReturnChannels; c += 2)
    {
        QueueList(command, {RemoteMixerLinks::Parameter(0x1800, c), RemoteMixerLinks::Parameter(0x1820, c),
                            RemoteMixerLinks::Parameter(0x1840, c), RemoteMixerLinks::Parameter(0x1860, c),
                            RemoteMixerLinks::Parameter(0x1880, c), RemoteMixerLinks::Parameter(0x18A0, c)});
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(0x1940, 10 * c + p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(0x4280, 32 * c + d));
        QueueList(command, {RemoteMixerLinks::Parameter(0x46A0, c), RemoteMixerLinks::Parameter(0x46C0, c)});
    }
}

void cFXReturnMixerRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("FX Return Mixer", command, true);
    command.mSync = RemoteMixerLinks::cSync;
    command.mRemove = remove;
    for (unsigned c = 0; c < RemoteMixerLinks::cFXReturnChannels; c += 2)
    {
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripMonoGroup, eChannelStripStereoGroup}))
            Queue(command, RemoteMixerLinks::Parameter(0x1A80, 64 * c + m));
        // Mix-bus order: mono FX sends before mono auxes, stereo FX sends before stereo auxes.
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripMonoFXSend, eChannelStripMonoAux}))
            QueueList(command,
                      {RemoteMixerLinks::Parameter(0x3280, 64 * c + m), RemoteMixerLinks::Parameter(0x2280, 64 * c + m),
                       RemoteMixerLinks::Parameter(0x2A80, 64 * c + m)});
        for (UBYTE m : RemoteMixerLinks::Buses(configuration, {eChannelStripStereoFXSend, eChannelStripStereoAux}))
            QueueList(command,
                      {RemoteMixerLinks::Parameter(0x3280, 64 * c + m), RemoteMixerLinks::Parameter(0x2280, 64 * c + m),
                       RemoteMixerLinks::Parameter(0x2A80, 64 * c + m),
                       RemoteMixerLinks::Parameter(0x3A80, 64 * c + m)});
        if (configuration.mMainMixMode == eMainMix51Surround)
            QueueList(command, {RemoteMixerLinks::Parameter(0x18C0, c), RemoteMixerLinks::Parameter(0x18E0, c),
                                RemoteMixerLinks::Parameter(0x1900, c), RemoteMixerLinks::Parameter(0x1920, c)});
    }
}

// ---- PAFL settings ----

cPAFLSettingsRemoteParameterLink::cPAFLSettingsRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : cMixerConfigurationRemoteParameterLink(environment, RemoteMixerLinks::cRemoveByOne)
{
}

void cPAFLSettingsRemoteParameterLink::CreateStaticAssignments()
{
    for (UBYTE n = 0; n < 2; ++n)
        LinkList(NumberedName("External Talk To PAFL Digital Attenuator %02d", n).c_str(), true, {0x1002, 0x1000});
    for (UBYTE n = 0; n < 2; ++n)
        LinkList(NumberedName("PFL %02d Delay Left", n).c_str(), true, {0x1000, 0x1001});
}

void cPAFLSettingsRemoteParameterLink::CreateRemoveAssignments(UBYTE remove)
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Main PAFL Gains", command, true);
    command.mSync = RemoteMixerLinks::cSync;
    command.mRemove = remove;
    for (unsigned b = 0; b < mMixerConfiguration.GetNumberOfActiveMainMixChannels(); ++b)
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            QueueList(command, {RemoteMixerLinks::Parameter(0x1000, 10 * b + p),
                                RemoteMixerLinks::Parameter(0x103C, 10 * b + p)});
}

// ---- Static families ----

void cFXSendMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("FX Send Mixer", command, true);
    command.mSync = RemoteMixerLinks::cSync;
    for (unsigned s = 0; s < RemoteMixerLinks::cFXSends; ++s)
    {
        QueueList(command, {RemoteMixerLinks::Parameter(0x1000, s), RemoteMixerLinks::Parameter(0x1010, s)});
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(0x1020, 10 * s + p));
        for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
            Queue(command, RemoteMixerLinks::Parameter(0x10C0, 16 * d + s));
        QueueList(command, {RemoteMixerLinks::Parameter(0x12D0, s), RemoteMixerLinks::Parameter(0x12E0, s)});
    }
}

void cDCALevelsAndMutesRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("DCA Levels and Mutes", command, true);
    command.mSync = RemoteMixerLinks::cSync;
    for (unsigned d = 0; d < RemoteMixerLinks::cDCAs; ++d)
    {
        QueueList(command, {RemoteMixerLinks::Parameter(0x1000, d), RemoteMixerLinks::Parameter(0x1020, d)});
        for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
            Queue(command, RemoteMixerLinks::Parameter(0x1040, 10 * d + p));
        Queue(command, RemoteMixerLinks::Parameter(0x11B2, d));
    }
    // The clear-PAFL commands (0x1194 to 0x119D) act once and are not linked.
    for (unsigned p = 0; p < RemoteMixerLinks::cPAFLBuses; ++p)
        QueueList(command, {RemoteMixerLinks::Parameter(0x1180, p), RemoteMixerLinks::Parameter(0x119E, p),
                            RemoteMixerLinks::Parameter(0x11A8, p)});
}

void cMonitorMixerRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Monitor Mixer", true, 0x1000, 0x1006);
}

void cMonitorManagerRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Monitor Manager", true, 0x1000, 0x1001);
}
