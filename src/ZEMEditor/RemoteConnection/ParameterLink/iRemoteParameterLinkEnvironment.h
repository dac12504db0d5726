#pragma once

// What the remote link families need of the program around them: the card
// in each I/O-port slot of the real units, the configuration the real engine
// reported, the bank switchers of the real surface's model, and the local
// objects whose own links are switched off while connected. The remote
// connection hands both to the link manager.

#include "KVNet/Core/KVTypes.h"

#include <string>
#include <vector>

struct sIPStereoConfigurationData;
struct sMixerConfigurationSettings;

// The card ids the real units report for I/O-port slots 0 to 4 (0: none).
class iRemoteOptionCardIds
{
public:
    virtual ~iRemoteOptionCardIds() = default;
    virtual UBYTE OptionCardId(UBYTE slot) = 0;
};

class iRemoteParameterLinkEnvironment
{
public:
    virtual ~iRemoteParameterLinkEnvironment() = default;

    // What the connected engine last reported.
    virtual sMixerConfigurationSettings GetReportedMixerConfiguration() const = 0;
    virtual sIPStereoConfigurationData GetReportedInputStereoConfiguration() const = 0;
    // The bank switcher names (without host) of the connected surface's
    // model, in the model's bank order.
    virtual std::vector<std::string> GetSurfaceBankSwitcherNames() const = 0;
    // The touch-screen card type the user interface holds for an I/O-port
    // slot (0 to 4).
    virtual UBYTE GetTouchScreenOptionCardType(UBYTE slot) const = 0;

    // The local engine's channel ganging. HasLocalChannelGanging is false
    // while no application or engine exists; the rest then do nothing.
    virtual bool HasLocalChannelGanging() const = 0;
    virtual bool GetPreventLocalGangLinking() const = 0;
    virtual void SetPreventLocalGangLinking(bool prevent) = 0;
    virtual void UnlinkLocalGangs() = 0;
    virtual void LinkLocalGangs() = 0;

    // Local device linking of the IP-controller manager holders.
    virtual void SetEngineIPCtlrLocalDeviceLinking(bool on) = 0;
    virtual void SetSurfaceIPCtlrLocalDeviceLinking(bool on) = 0;

    // The local metering repeater links itself to (or from) the source path.
    virtual void CreateMeteringRepeaterAssignments(const std::string& source, bool remove, bool datagram) = 0;
};

// Reads the configuration and the bank switchers from the program's current
// discovery objects; the application supplies the local objects.
class cDiscoveryRemoteParameterLinkEnvironment : public iRemoteParameterLinkEnvironment
{
public:
    sMixerConfigurationSettings GetReportedMixerConfiguration() const override;
    sIPStereoConfigurationData GetReportedInputStereoConfiguration() const override;
    std::vector<std::string> GetSurfaceBankSwitcherNames() const override;
};
