#pragma once

// The links of the engine's mixers, DCAs, PAFL settings and monitor mixer.
// Most of them follow the mixer (and the input mixer also the input stereo)
// configuration: each such family keeps the configuration under which it
// made its links, so that it removes exactly those before making the ones
// of the new configuration.

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cRemoteParameterLink.h"

class iRemoteParameterLinkEnvironment;

// Walks the buses of a configuration in mix-bus order.
namespace RemoteMixerLinks
{
// The left (or only) mix number of bus n of a type.
UBYTE Mix(const sMixerConfigurationSettings& configuration, eChannelStripType type, int n);
// The mains that have links of their own: the active mains, without the right
// members of stereo mains.
bool IsLinkedMain(const sMixerConfigurationSettings& configuration, int main);
}

// A family whose links follow the mixer configuration: it keeps the
// configuration its links were made under and takes them back under it.
class cMixerConfigurationRemoteParameterLink : public cRemoteParameterLink
{
public:
    // removeValue: the remove flag its removals carry (1 or 255).
    cMixerConfigurationRemoteParameterLink(iRemoteParameterLinkEnvironment& environment, UBYTE removeValue);
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    // Takes the configuration now reported, then makes its links.
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override;

protected:
    // Queues every configuration-dependent link with the remove flag given.
    virtual void CreateRemoveAssignments(UBYTE remove) = 0;

    iRemoteParameterLinkEnvironment& mEnvironment;
    sMixerConfigurationSettings mMixerConfiguration;

private:
    UBYTE mRemoveValue;
};

class cInputMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    explicit cInputMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override;
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override;
    void CreateInputConfigurationDependentAssignments() override;
    void RemoveInputConfigurationDependentAssignments() override;

private:
    void CreateRemoveAssignments(UBYTE remove);

    iRemoteParameterLinkEnvironment& mEnvironment;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;
};

class cMixMixerRemoteParameterLink : public cMixerConfigurationRemoteParameterLink
{
public:
    explicit cMixMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override {}

private:
    void CreateRemoveAssignments(UBYTE remove) override;
};

class cFXReturnMixerRemoteParameterLink : public cMixerConfigurationRemoteParameterLink
{
public:
    explicit cFXReturnMixerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override;

private:
    void CreateRemoveAssignments(UBYTE remove) override;
};

class cPAFLSettingsRemoteParameterLink : public cMixerConfigurationRemoteParameterLink
{
public:
    explicit cPAFLSettingsRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override;

private:
    void CreateRemoveAssignments(UBYTE remove) override;
};

class cFXSendMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cDCALevelsAndMutesRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMonitorMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMonitorManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
