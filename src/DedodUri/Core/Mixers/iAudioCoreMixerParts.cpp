/*
 * Builds the audio core's mixer objects, each function creating one concrete driver and returning
 * it through an interface pointer, so a caller needs just the interface. The class holds no state
 * and keeps no pointer to what it creates, so the result is the caller's to own. The functions are
 * virtual, and a derived class can replace one part and keep the rest. The arguments set the order
 * of building: the DCAs and the ganging come before the mixers that take them, and the four mixer
 * drivers before the monitor manager.
 */
#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cFXReturnMixerDriver.h"
#include "DedodUri/Core/Mixers/cFXSendMixerDriver.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Mixers/cMainPAFLGains.h"
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"
#include "DedodUri/Core/Mixers/cMonitorManagerDriver.h"
#include "DedodUri/Core/Mixers/cMonitorMixerDriver.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"

iAudioCorePart* iAudioCoreMixerParts::CreateMainPAFLGains(cNonVolatileStorageManager& storage)
{
    return new cMainPAFLGains(storage);
}

// The two filters have the same type, here and in the mixer functions below, so swapping recall
// and update would still compile. The configuration goes on by reference; a local copy would miss
// the changes the core makes in place.
iAudioCoreDCAs* iAudioCoreMixerParts::CreateDCAs(cNonVolatileStorageManager& storage, tAudioCoreFilter recallFilter,
                                                 tAudioCoreFilter updateFilter,
                                                 const sMixerConfigurationSettings& configuration)
{
    return new cDCALevelsAndMutes(storage, recallFilter, updateFilter, configuration);
}

iAudioCoreMixerDriver* iAudioCoreMixerParts::CreateInputMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                              iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                              tAudioCoreFilter updateFilter, cFPGAMixer* mixer,
                                                              const sMixerConfigurationSettings& configuration,
                                                              const sInputConfigurationSettings& inputConfiguration)
{
    // This driver takes the inner objects, not the core parts that wrap them, so both are fetched
    // here. A missing part becomes null instead of being dereferenced, and a DCA part that keeps
    // the default GetDCALevelsAndMutes gives null as well.
    return new cInputMixerDriver(storage, dcas ? dcas->GetDCALevelsAndMutes() : nullptr,
                                 ganging ? ganging->GetInputGanging() : nullptr, recallFilter, updateFilter, mixer,
                                 configuration, inputConfiguration);
}

iAudioCoreMixerDriver* iAudioCoreMixerParts::CreateFXReturnMixer(cNonVolatileStorageManager& storage,
                                                                 iAudioCoreDCAs* dcas, tAudioCoreFilter recallFilter,
                                                                 tAudioCoreFilter updateFilter, cFPGAMixer* mixer,
                                                                 const sMixerConfigurationSettings& configuration)
{
    // The part itself is handed on, null included, because this driver attaches its own mixer to
    // the DCA object.
    return new cFXMixerDriver(storage, dcas, recallFilter, updateFilter, mixer, configuration);
}

iAudioCoreMixerDriver* iAudioCoreMixerParts::CreateFXSendMixer(cNonVolatileStorageManager& storage,
                                                               iAudioCoreDCAs* dcas, tAudioCoreFilter recallFilter,
                                                               tAudioCoreFilter updateFilter, cDSPManager* dsp,
                                                               const sMixerConfigurationSettings& configuration)
{
    return new cFXSendMixerDriver(storage, dcas, recallFilter, updateFilter, dsp, configuration);
}

iAudioCoreMixerDriver* iAudioCoreMixerParts::CreateMixMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                            iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                            tAudioCoreFilter updateFilter, cFPGAMixer* mixer,
                                                            cFPGAMixProc* mixProcessor,
                                                            const sMixerConfigurationSettings& configuration)
{
    return new cMixMixerDriver(storage, dcas, ganging, &recallFilter, &updateFilter, mixer, mixProcessor,
                               configuration);
}

iAudioCorePart* iAudioCoreMixerParts::CreateMonitorMixer(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1,
                                                         cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas)
{
    return new cMonitorMixerDriver(monitorCore0, monitorCore1, storage, dcas);
}

iAudioCorePart* iAudioCoreMixerParts::CreateMonitorManager(
    iAudioCoreMixerDriver* inputMixer, iAudioCoreMixerDriver* fxReturnMixer, iAudioCoreMixerDriver* mixMixer,
    iAudioCoreMixerDriver* fxSendMixer, cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor,
    cFPGADynProc* dynamicsProcessor, cFPGAMixer* mixer, cDSPManager* dsp)
{
    // The first four arguments share one type, so the compiler cannot catch a wrong order: input,
    // FX return, mix, FX send.
    return new cMonitorManagerDriver(inputMixer, fxReturnMixer, mixMixer, fxSendMixer, inputProcessor, mixProcessor,
                                     dynamicsProcessor, mixer, dsp);
}
