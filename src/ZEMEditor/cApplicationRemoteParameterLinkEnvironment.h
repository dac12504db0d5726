#pragma once

// What the remote link families ask of the running program, answered from
// the program's own objects: the engine's channel ganging, the engine's and
// the surface's IP-controller manager holders, the application's metering
// repeater and the user interface's option cards. The configuration the
// connected engine reported and the surface's bank switchers come from the
// discovery objects, as in the discovery default.
//
// It holds no state: every answer looks for the objects afresh, so it serves
// across the launcher's turns and answers "nothing" while no application (or
// no such object) exists, with a trace where a step is lost. The objects are
// reached under the dispatch lock; called on the GUI thread.

#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

class cChannelGangingBase;
class cIPCtlrManagerHolderBase;

class cApplicationRemoteParameterLinkEnvironment : public cDiscoveryRemoteParameterLinkEnvironment
{
public:
    // The local objects' names.
    static constexpr const char* cChannelGangingName = "Channel Ganging";
    static constexpr const char* cEngineIPCtlrHolderName = "DedodUri IP Ctlr Manager Holder";
    static constexpr const char* cSurfaceIPCtlrHolderName = "Surface IP Ctlr Manager Holder";

    // The program's one environment, for the remote connection manager: it
    // outlives every turn of the launcher and every link manager.
    static cApplicationRemoteParameterLinkEnvironment& Instance();

    UBYTE GetTouchScreenOptionCardType(UBYTE slot) const override;

    bool HasLocalChannelGanging() const override;
    bool GetPreventLocalGangLinking() const override;
    void SetPreventLocalGangLinking(bool prevent) override;
    void UnlinkLocalGangs() override;
    void LinkLocalGangs() override;

    void SetEngineIPCtlrLocalDeviceLinking(bool on) override;
    void SetSurfaceIPCtlrLocalDeviceLinking(bool on) override;

    void CreateMeteringRepeaterAssignments(const std::string& source, bool remove, bool datagram) override;

private:
    // Null unless an application runs and holds the object; the caller holds
    // the dispatch lock.
    static cChannelGangingBase* LocalChannelGanging();
    // Runs the action on the local channel ganging under the dispatch lock,
    // or traces what was lost without one.
    template<class tAction>
    static void WithLocalChannelGanging(const char* lost, tAction action);
    static cIPCtlrManagerHolderBase* LocalIPCtlrHolder(const char* name);
    static void SetLocalDeviceLinking(const char* holderName, bool on);
};
