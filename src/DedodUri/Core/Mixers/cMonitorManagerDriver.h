#pragma once

// Turns a listen source of "Monitor Manager" into FPGA constants and listen
// switches (input, mix and dynamics processors and the FPGA mixer's listen
// paths) or into an FX core's listen word. Listen paths 2n and 2n + 1 are
// the left and right of output n (PAFL bus n). Owns the manager.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "KVNet/Controls/cAudioDriver.h"

#include <memory>

class cDSPManager;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class iAudioCoreMixerDriver;

class cMonitorManagerDriver : public cAudioDriver, public iAudioCorePart
{
public:
    static constexpr int cNumberOfFXUnits = 16;
    // An FX unit's eight listen words start here on its core (even and odd unit).
    static constexpr ULONG cFXListenBase[2] = {2048, 2192};
    static constexpr ULONG cFXListenOn = 0x7FFFFF;

    // The audio core's hook: each mixer's PAFL buses are muted through its
    // driver (MutePAFLBuss); a null driver is skipped.
    cMonitorManagerDriver(iAudioCoreMixerDriver* inputMixer, iAudioCoreMixerDriver* fxReturnMixer,
                          iAudioCoreMixerDriver* mixMixer, iAudioCoreMixerDriver* fxSendMixer,
                          cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor, cFPGADynProc* dynamicsProcessor,
                          cFPGAMixer* mixer, cDSPManager* dsp);
    // With the mixers' PAFL bus mutes as they are (any may be null).
    cMonitorManagerDriver(iPAFLBussMuting* inputMixer, iPAFLBussMuting* fxReturnMixer, iPAFLBussMuting* mixMixer,
                          iPAFLBussMuting* fxSendMixer, cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor,
                          cFPGADynProc* dynamicsProcessor, cFPGAMixer* mixer, cDSPManager* dsp);
    ~cMonitorManagerDriver() override;

    // For the FX managers, through the audio core.
    cMonitorManager* GetMonitorManager() const { return mManager; }

    // Applies a source to output 0 or 1.
    void NewMonitorSettings(eAudioChannelType type, UBYTE a, UBYTE b, UBYTE fxUnit, eMonitorSourcePoint point,
                            UBYTE output);
    // Switches the output's two FPGA listen paths off.
    void ClearFPGAProcessorListenPoints(UBYTE output);
    // Writes 0 to the FX listen word of the unit, FX point and output.
    void ClearFXMonitorSettings(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output);

    // The listen-unit word of a channel or dynamics unit: its three low bits
    // moved to the top of the byte, times 16.
    static ULONG EncodeListenUnit(UBYTE number);
    // Where an FX listen word lies on its core.
    static ULONG FXListenAddress(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output);

private:
    // The processors only; each public constructor then builds the manager.
    cMonitorManagerDriver(cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor, cFPGADynProc* dynamicsProcessor,
                          cFPGAMixer* mixer, cDSPManager* dsp);
    // Builds the manager; the driver mutes (if any) are owned by this driver.
    void CreateManager(iPAFLBussMuting* inputMixer, iPAFLBussMuting* fxReturnMixer, iPAFLBussMuting* fxSendMixer,
                       iPAFLBussMuting* mixMixer);
    void WriteFXListenWord(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output, ULONG word);
    static bool CheckOutput(UBYTE output);

    cFPGAInputProc* mInputProcessor;
    cFPGAMixProc* mMixProcessor;
    cFPGADynProc* mDynamicsProcessor;
    cFPGAMixer* mFPGAMixer;
    cDSPManager* mDSP;
    std::unique_ptr<iPAFLBussMuting> mAdapters[4];
    cMonitorManager* mManager = nullptr;
};
