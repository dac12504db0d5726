#pragma once

// The links of the audio inputs and outputs and of the system's status:
// preamps, digital I/O, expanders, option cards by the card the unit
// reports, gigaVOQ links, power supplies, clocks, the channel mapper and the
// output polarities. Status that only the hardware knows runs from the unit
// to the program whatever side is master.

#include "ZEMEditor/RemoteConnection/ParameterLink/cRemoteParameterLink.h"

class iRemoteOptionCardIds;
class iRemoteParameterLinkEnvironment;

class cOptionCardRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int cNumberOfSlots = 5;
    // The Tarvex's slots; the surface's follow.
    static constexpr int cNumberOfDedodUriSlots = 3;

    // Reads the card of every slot at once; no cards without a manager.
    explicit cOptionCardRemoteParameterLink(iRemoteOptionCardIds* manager);
    void CreateStaticAssignments() override;

private:
    UBYTE mOptionCardIds[cNumberOfSlots] = {};
};

class cGigaVOQStatusRemoteParameterLink : public cRemoteParameterLink
{
public:
    explicit cGigaVOQStatusRemoteParameterLink(iRemoteParameterLinkEnvironment& environment);
    void CreateStaticAssignments() override;

private:
    iRemoteParameterLinkEnvironment& mEnvironment;
};

VANTOR_REMOTE_LINK_FAMILY(cPreampRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cDigitalInputsRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cDigitalOutputsRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cDravexNetObjectRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cDravexStatusManagerRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cPSUStatusMonitorRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cAudioClockSourceRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cWordClockRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cSurfaceAESSampleRateRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cChannelMapperRemoteParameterLink);
VANTOR_REMOTE_LINK_FAMILY(cOutputPolarityRemoteParameterLink);
