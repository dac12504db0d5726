#pragma once

// What the mixers, DCAs and monitor mixes build for the audio core: the main
// PAFL gains, the DCAs, the input, FX return, FX send and mix mixer drivers,
// the monitor mixer and the monitor manager.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cDCALevelsAndMutes;
class cDSPM5637x;
class cDSPManager;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cNonVolatileStorageManager;
class iAudioCoreGanging;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;
enum eInputMixSendSourceIndex : int;

// The input, FX return, FX send and mix mixer drivers.
class iAudioCoreMixerDriver : public iAudioCoreConfigurationFollower
{
public:
    virtual void TurnOnShortReturn(UBYTE unit, bool on) {}
    virtual void TurnOnShortSend(UBYTE unit, bool on) {}
    // The monitor manager mutes a PAFL bus of every mixer while a listen point is heard.
    virtual void MutePAFLBuss(bool mute, UBYTE bus) {}
    // The input mixer driver's tap point of a mix bus, set by the bus's send-source select.
    virtual void SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index) {}
};

class iAudioCoreDCAs : public iAudioCorePart
{
public:
    virtual void TellMixersOfSettings() {}
    virtual void SetPAFLActiveLEDS() {}
    virtual void SetOffline(bool offline) {}
    // The DCA object itself, for the mixers that attach to it while they are built.
    virtual cDCALevelsAndMutes* GetDCALevelsAndMutes() { return nullptr; }
};

class iAudioCoreMixerParts
{
public:
    virtual ~iAudioCoreMixerParts() = default;

    // Default: "Main PAFL Gains" (cMainPAFLGains).
    virtual iAudioCorePart* CreateMainPAFLGains(cNonVolatileStorageManager& storage);
    // Default: "DCA Levels and Mutes" (cDCALevelsAndMutes). The configuration
    // is the core's own, which it changes in place.
    virtual iAudioCoreDCAs* CreateDCAs(cNonVolatileStorageManager& storage, tAudioCoreFilter recallFilter,
                                       tAudioCoreFilter updateFilter, const sMixerConfigurationSettings& configuration);
    // Default: the input mixer driver with "Input Mixer" (cInputMixerDriver),
    // attached to the DCA object and the ganging when they exist. The
    // configurations are the core's own, which it changes in place.
    virtual iAudioCoreMixerDriver* CreateInputMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                    iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                    tAudioCoreFilter updateFilter, cFPGAMixer* mixer,
                                                    const sMixerConfigurationSettings& configuration,
                                                    const sInputConfigurationSettings& inputConfiguration);
    // The mixer drivers below and the monitor mixer attach their mixers to
    // the DCA object themselves (when it exists) and detach them when they go.
    // Default: the FX return mixer driver with "FX Return Mixer" (cFXMixerDriver).
    virtual iAudioCoreMixerDriver* CreateFXReturnMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                       tAudioCoreFilter recallFilter, tAudioCoreFilter updateFilter,
                                                       cFPGAMixer* mixer,
                                                       const sMixerConfigurationSettings& configuration);
    // Default: the FX send mixer driver with "FX Send Mixer" (cFXSendMixerDriver).
    virtual iAudioCoreMixerDriver* CreateFXSendMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                     tAudioCoreFilter recallFilter, tAudioCoreFilter updateFilter,
                                                     cDSPManager* dsp,
                                                     const sMixerConfigurationSettings& configuration);
    // Default: the mix mixer driver with the mix mixer (cMixMixerDriver), with
    // the ganging's mix side when there is one.
    virtual iAudioCoreMixerDriver* CreateMixMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                  iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                  tAudioCoreFilter updateFilter, cFPGAMixer* mixer,
                                                  cFPGAMixProc* mixProcessor,
                                                  const sMixerConfigurationSettings& configuration);
    // Default: the monitor mixer driver with "Monitor Mixer" (cMonitorMixerDriver).
    virtual iAudioCorePart* CreateMonitorMixer(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1,
                                               cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas);
    // Default: the monitor manager driver with "Monitor Manager"
    // (cMonitorManagerDriver), muting the PAFL buses of the four mixers.
    virtual iAudioCorePart* CreateMonitorManager(iAudioCoreMixerDriver* inputMixer,
                                                 iAudioCoreMixerDriver* fxReturnMixer, iAudioCoreMixerDriver* mixMixer,
                                                 iAudioCoreMixerDriver* fxSendMixer, cFPGAInputProc* inputProcessor,
                                                 cFPGAMixProc* mixProcessor, cFPGADynProc* dynamicsProcessor,
                                                 cFPGAMixer* mixer, cDSPManager* dsp);
};
