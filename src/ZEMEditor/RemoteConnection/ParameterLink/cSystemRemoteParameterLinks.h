#pragma once

// The links of everything that is not audio processing: channel ganging and
// the IP controllers (whose local links are switched off while connected),
// names and colours, banks, soft controls, MIDI, scenes, libraries, users,
// date and time, the event log, the south screens, LED brightness and the
// metering stream. Surface objects are linked only with a surface.

#include "ZEMEditor/RemoteConnection/ParameterLink/cRemoteParameterLink.h"

class iRemoteParameterLinkEnvironment;
namespace IPControllerProtocol
{
struct sModel;
}

class cChannelGangingRemoteParameterLink : public cRemoteParameterLink
{
public:
    explicit cChannelGangingRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    // Unlinks the local gangs and keeps them unlinked before linking.
    void CreateAssignments(const std::string& dedodUriPrefix, const std::string& surfacePrefix,
                           bool localIsMaster) override;
    void CreateStaticAssignments() override;
    void ReLinkLocalChannelGangs();

private:
    iRemoteParameterLinkEnvironment& mEnvironment;
};

class cIPCtlrManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int cManagersPerModel = 16;

    explicit cIPCtlrManagerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override;
    void AllowLocalIPCtrlLinks();

private:
    void LinkManagers(const char* format, const IPControllerProtocol::sModel& model, bool onDedodUri);

    iRemoteParameterLinkEnvironment& mEnvironment;
};

class cMeteringRemoteParameterLink : public cRemoteParameterLink
{
public:
    explicit cMeteringRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override;

private:
    iRemoteParameterLinkEnvironment& mEnvironment;
};

class cEventLogRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;

private:
    void LinkEventLogClient(const std::string& server, const std::string& client, bool formLinks, bool formFeed);
};

class cBankSwitcherRemoteParameterLink : public cRemoteParameterLink
{
public:
    explicit cBankSwitcherRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override;

private:
    iRemoteParameterLinkEnvironment& mEnvironment;
};

VANTOR_REMOTE_LINK_FAMILY(cNameAndColourRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cSoftkeyRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cSoftRotariesControlManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cMIDIStripRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cMIDISettingsRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cSceneManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cSceneSafeManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cLibraryManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cLastShowRecalledManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cUserProfileRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cDateTimeManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cCustomMeteringManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cSouthConfigManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cDimmerRemoteParameterLink);
