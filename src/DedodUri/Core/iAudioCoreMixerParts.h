/*
 * Defines interfaces whose methods do nothing and whose factory hooks give null until overridden,
 * so an implementation supplies just the parts it has. The parameters fix a build order: the DCAs
 * come first, then the four mixer drivers that take them, then the monitor manager that takes all
 * four drivers. Since a hook left at its default gives null, a pointer handed on from one hook to
 * another can be null too.
 */
#pragma once

// What the mixers, DCAs and monitor mixes build for the audio core: the main
// PAFL gains, the DCAs, the input, FX return, FX send and mix mixer drivers,
// the monitor mixer and the monitor manager.

#include "DedodUri/Core/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cDSPManager;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cNonVolatileStorageManager;
class iAudioCoreGanging;
struct sMixerConfigurationSettings;

// The input, FX return, FX send and mix mixer drivers.
class iAudioCoreMixerDriver : public iAudioCoreConfigurationFollower
{
public:
    virtual void TurnOnShortReturn(UBYTE unit, bool on) {}
    virtual void TurnOnShortSend(UBYTE unit, bool on) {}
};

class iAudioCoreDCAs : public iAudioCorePart
{
public:
    // The mixers are given the DCAs when they are built, while CreateDCAs receives no mixer, so an
    // implementation must learn of its mixers some other way.
    virtual void TellMixersOfSettings() {}
    virtual void SetPAFLActiveLEDS() {}
    virtual void SetOffline(bool offline) {}
};

class iAudioCoreMixerParts
{
public:
    // Virtual so that deleting an override through this base runs the override's own destructor.
    virtual ~iAudioCoreMixerParts() = default;

    virtual iAudioCorePart* CreateMainPAFLGains(cNonVolatileStorageManager& storage) { return nullptr; }
    // The two filters share one type, recall first and update second, so swapping them still
    // compiles.
    virtual iAudioCoreDCAs* CreateDCAs(cNonVolatileStorageManager& storage, tAudioCoreFilter recallFilter,
                                       tAudioCoreFilter updateFilter, const sMixerConfigurationSettings& configuration)
    {
        return nullptr;
    }
    virtual iAudioCoreMixerDriver* CreateInputMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                    iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                    tAudioCoreFilter updateFilter, cFPGAMixer* mixer)
    {
        return nullptr;
    }
    virtual iAudioCoreMixerDriver* CreateFXReturnMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                       tAudioCoreFilter recallFilter, tAudioCoreFilter updateFilter,
                                                       cFPGAMixer* mixer)
    {
        return nullptr;
    }
    // Takes the DSP manager where the other three mixer hooks take the FPGA mixer, and like the FX
    // return hook it gets no ganging.
    virtual iAudioCoreMixerDriver* CreateFXSendMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                     tAudioCoreFilter recallFilter, tAudioCoreFilter updateFilter,
                                                     cDSPManager* dsp)
    {
        return nullptr;
    }
    virtual iAudioCoreMixerDriver* CreateMixMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                  iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                  tAudioCoreFilter updateFilter, cFPGAMixer* mixer,
                                                  cFPGAMixProc* mixProcessor)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateMonitorMixer(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1,
                                               cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas)
    {
        return nullptr;
    }
    // The mixer order here is input, FX return, mix, FX send, with the last two the other way
    // round from the hooks above. All four have the same type, so the compiler won't catch a
    // mix-up.
    virtual iAudioCorePart* CreateMonitorManager(iAudioCoreMixerDriver* inputMixer,
                                                 iAudioCoreMixerDriver* fxReturnMixer, iAudioCoreMixerDriver* mixMixer,
                                                 iAudioCoreMixerDriver* fxSendMixer, cFPGAInputProc* inputProcessor,
                                                 cFPGAMixProc* mixProcessor, cFPGADynProc* dynamicsProcessor,
                                                 cFPGAMixer* mixer, cDSPManager* dsp)
    {
        return nullptr;
    }
};
