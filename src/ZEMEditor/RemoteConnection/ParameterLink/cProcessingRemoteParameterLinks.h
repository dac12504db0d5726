#pragma once

// The links of the engine's processing: every block of every input channel,
// the processing and send sources of the mix buses (which follow the mixer
// configuration), the dynamics units, the FX units, the FX returns' EQs and
// the smaller global processing objects.

#include "ZEMEditor/RemoteConnection/ParameterLink/cMixerRemoteParameterLinks.h"

class cInputProcessingRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

// Links made under one configuration are removed under that configuration
// before those of the next are made, as the mix mixer does: a bus that a new
// configuration drops keeps no link to the unit.
class cMixProcessingRemoteParameterLink : public cMixerConfigurationRemoteParameterLink
{
public:
    explicit cMixProcessingRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override {}

private:
    void CreateRemoveAssignments(UBYTE remove) override;
    void LinkProcessing(const char* type, int number, const char* side, UBYTE remove);
    void LinkSendSource(const char* type, int number, const char* side, UBYTE remove);
};

class cDynamicsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cFXManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cFXReturnPEQRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cPEQAttributesRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cDirectOutputRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cSignalGenRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cTalkbackSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
