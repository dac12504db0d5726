/*
 * Creates the link families, owns them and passes each group call on to them. The list order fixed
 * in the constructor is the order in which the listed families are created, reconfigured and
 * destroyed. Three families stay outside the list: channel ganging and IP controllers, which run
 * before it and have calls of their own, and metering, which is started by a separate call.
 * CreateAssignments has to come before the configuration-dependent calls, because those carry no
 * prefixes and the families work from the ones they stored then. No state is kept here beyond the
 * families themselves.
 */
#include "cRemoteParameterLinkManager.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cIORemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cMixerRemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cProcessingRemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cSystemRemoteParameterLinks.h"

// Environment and option cards belong to the caller. Several families take the environment by
// reference, so it has to outlive this object.
cRemoteParameterLinkManager::cRemoteParameterLinkManager(iRemoteOptionCardIds* optionCards,
                                                         iRemoteParameterLinkEnvironment& environment)
{
    // The order in which links are created and removed.
    mLinks.reserve(cNumberOfListedLinks);
    // The 46 entries match cNumberOfListedLinks, so the reserved vector does not grow while raw
    // pointers are handed to it. Adding a family means raising that constant, and its place in the
    // list decides when its links are made and removed relative to the others.
    mLinks.emplace_back(new cPEQAttributesRemoteParameterLink);
    mLinks.emplace_back(new cMixMixerRemoteParameterLink(environment));
    mLinks.emplace_back(new cInputMixerRemoteParameterLink(environment));
    mLinks.emplace_back(new cMixProcessingRemoteParameterLink(environment));
    mLinks.emplace_back(new cNameAndColourRemoteParameterLink);
    mLinks.emplace_back(new cBankSwitcherRemoteParameterLink(environment));
    mLinks.emplace_back(new cChannelMapperRemoteParameterLink);
    mLinks.emplace_back(new cFXManagerRemoteParameterLink);
    mLinks.emplace_back(new cInputProcessingRemoteParameterLink);
    mLinks.emplace_back(new cFXSendMixerRemoteParameterLink);
    mLinks.emplace_back(new cFXReturnMixerRemoteParameterLink(environment));
    mLinks.emplace_back(new cFXReturnPEQRemoteParameterLink);
    mLinks.emplace_back(new cSoftkeyRemoteParameterLink);
    mLinks.emplace_back(new cOutputPolarityRemoteParameterLink);
    mLinks.emplace_back(new cPreampRemoteParameterLink);
    mLinks.emplace_back(new cDigitalInputsRemoteParameterLink);
    mLinks.emplace_back(new cDigitalOutputsRemoteParameterLink);
    mLinks.emplace_back(new cDravexNetObjectRemoteParameterLink);
    mLinks.emplace_back(new cDCALevelsAndMutesRemoteParameterLink);
    mLinks.emplace_back(new cDirectOutputRemoteParameterLink);
    mLinks.emplace_back(new cSignalGenRemoteParameterLink);
    mLinks.emplace_back(new cAudioClockSourceRemoteParameterLink);
    mLinks.emplace_back(new cWordClockRemoteParameterLink);
    mLinks.emplace_back(new cSurfaceAESSampleRateRemoteParameterLink);
    mLinks.emplace_back(new cPAFLSettingsRemoteParameterLink(environment));
    mLinks.emplace_back(new cMonitorMixerRemoteParameterLink);
    mLinks.emplace_back(new cTalkbackSettingsRemoteParameterLink);
    mLinks.emplace_back(new cMIDISettingsRemoteParameterLink);
    mLinks.emplace_back(new cCustomMeteringManagerRemoteParameterLink);
    mLinks.emplace_back(new cSceneManagerRemoteParameterLink);
    mLinks.emplace_back(new cSceneSafeManagerRemoteParameterLink);
    mLinks.emplace_back(new cLibraryManagerRemoteParameterLink);
    mLinks.emplace_back(new cMonitorManagerRemoteParameterLink);
    mLinks.emplace_back(new cMIDIStripRemoteParameterLink);
    mLinks.emplace_back(new cDimmerRemoteParameterLink);
    mLinks.emplace_back(new cDravexStatusManagerRemoteParameterLink);
    mLinks.emplace_back(new cSoftRotariesControlManagerRemoteParameterLink);
    mLinks.emplace_back(new cSouthConfigManagerRemoteParameterLink);
    mLinks.emplace_back(new cEventLogRemoteParameterLink);
    mLinks.emplace_back(new cLastShowRecalledManagerRemoteParameterLink);
    mLinks.emplace_back(new cDynamicsRemoteParameterLink);
    mLinks.emplace_back(new cOptionCardRemoteParameterLink(optionCards));
    mLinks.emplace_back(new cUserProfileRemoteParameterLink);
    mLinks.emplace_back(new cGigaVOQStatusRemoteParameterLink(environment));
    mLinks.emplace_back(new cPSUStatusMonitorRemoteParameterLink);
    mLinks.emplace_back(new cDateTimeManagerRemoteParameterLink);

    // Held by their concrete types: ReEnableSurpressedLocalLinks needs methods that the base class
    // does not have, and a metering family in the list would be started together with all the
    // others.
    mChannelGangingLink = std::make_unique<cChannelGangingRemoteParameterLink>(environment);
    mIPCtlrManagerLink = std::make_unique<cIPCtlrManagerRemoteParameterLink>(environment);
    mMeteringLink = std::make_unique<cMeteringRemoteParameterLink>(environment);
}

// Defined in this file because the families' types are complete here; the header only declares
// them, and unique_ptr needs the full type to delete.
cRemoteParameterLinkManager::~cRemoteParameterLinkManager()
{
    // List order first, then the three kept apart; no removal is queued.
    for (auto& link : mLinks)
        link.reset();
    // The loop above has already destroyed the families one by one, as the standard does not fix
    // the order in which clear destroys elements. Only null pointers are left to drop.
    mLinks.clear();
    mChannelGangingLink.reset();
    mIPCtlrManagerLink.reset();
    mMeteringLink.reset();
}

void cRemoteParameterLinkManager::CreateAssignments(const std::string& dedodUriPrefix, const std::string& surfacePrefix,
                                                    bool localIsMaster)
{
    // The pump thread works none of the thousands of commands until all are queued.
    cSyscallPollLocker lock;
    // Ganging and IP controllers switch off the matching local links as part of their own
    // CreateAssignments, so this is done before the bulk of the links is queued.
    mChannelGangingLink->CreateAssignments(dedodUriPrefix, surfacePrefix, localIsMaster);
    mIPCtlrManagerLink->CreateAssignments(dedodUriPrefix, surfacePrefix, localIsMaster);
    for (auto& link : mLinks)
        link->CreateAssignments(dedodUriPrefix, surfacePrefix, localIsMaster);
}

void cRemoteParameterLinkManager::CreateMeteringAssignments(const std::string& dedodUriPrefix,
                                                            const std::string& surfacePrefix, bool localIsMaster)
{
    // Held until return, so the metering assignments are also complete before the pump thread gets
    // to them.
    cSyscallPollLocker lock;
    mMeteringLink->CreateAssignments(dedodUriPrefix, surfacePrefix, localIsMaster);
}

void cRemoteParameterLinkManager::RemoveMixerConfigDependentAssignments()
{
    // Ganging goes first here as well. The IP-controller and metering families get no call on a
    // mixer configuration change.
    mChannelGangingLink->RemoveMixerConfigurationDependentAssignments();
    for (auto& link : mLinks)
        link->RemoveMixerConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::CreateMixerConfigDependentAssignments()
{
    mChannelGangingLink->CreateMixerConfigurationDependentAssignments();
    for (auto& link : mLinks)
        link->CreateMixerConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::RemoveInputConfigDependentAssignments()
{
    // Only the listed families are asked; ganging takes part in mixer configuration changes but
    // not in input ones.
    for (auto& link : mLinks)
        link->RemoveInputConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::CreateInputConfigDependentAssignments()
{
    for (auto& link : mLinks)
        link->CreateInputConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::ReEnableSurpressedLocalLinks()
{
    // Ganging relinks only if it had suppressed the local gangs, while the IP-controller links are
    // switched on unconditionally. Calling this without an earlier connection therefore leaves the
    // gangs as they are.
    mChannelGangingLink->ReLinkLocalChannelGangs();
    mIPCtlrManagerLink->AllowLocalIPCtrlLinks();
}
