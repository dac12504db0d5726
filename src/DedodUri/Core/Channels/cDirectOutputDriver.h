#pragma once

// Hardware side of one input channel's direct output: owns its audio object,
// writes the output level as a coefficient of the input FPGA processor, and
// sets the one tap point the processor has for every direct output.

#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDirectOutput;
class cFPGAInputProc;
class cNonVolatileStorageManager;
class iMixerConfigurationSource;

class cDirectOutputDriver : public cAudioDriver
{
public:
    // Levels within this window (about +-0.2 dB) are written as exactly 0 dB.
    static constexpr SLONG cUnityWindow = 51;

    // input: 0-based; trimAddress: the channel's direct-output trim;
    // configuration: where the input pairing is read (null: the engine identification).
    cDirectOutputDriver(const char* name, UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                        UWORD trimAddress, const iMixerConfigurationSource* configuration = nullptr);
    ~cDirectOutputDriver() override;

    cDirectOutput* GetDirectOutput() const { return mDirectOutput; }

    void SetTrim(SWORD level);
    void SetSource(eInputChannelSourcePoint point);
    void Reset();
    void SetRecallFilter(bool safe);
    void NewInputStereoConfiguration();

private:
    cFPGAInputProc* mProcessor;
    UWORD mTrimAddress;
    cDirectOutput* mDirectOutput = nullptr;
};
