#pragma once

// Hardware side of one input's high-pass filter: owns its audio object and
// writes the two biquads to the FPGA input processor (base and base + 5) and
// the filter's bypass word. A DSP core, when given, gets each biquad through
// its mailbox as well.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cHighPassFilter;
class cNonVolatileStorageManager;

class cHighPassFilterDriver : public cAudioDriver
{
public:
    static constexpr ULONG cBypassOn = 0x10000000;

    cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                          UWORD coefficientBase, UWORD bypassAddress, cDSPM5637x* core = nullptr, ULONG dspAddress = 0,
                          ULONG mailbox = 0);
    ~cHighPassFilterDriver() override;

    cHighPassFilter* GetHighPassFilter() const { return mFilter; }

    // The ten words in stored order: per biquad b2, b1, b0, c2, c1.
    void UpdateCoefficients(const ULONG (&words)[10]);
    void SetBypassState(bool on);
    void SetRecallFilter(bool safe);
    // No longer safe, back to the defaults.
    void Reset();

private:
    cFPGAAudioProc* mProcessor;
    UWORD mCoefficientBase;
    UWORD mBypassAddress;
    cDSPM5637x* mCore;
    ULONG mDSPAddress;
    ULONG mMailbox;
    cHighPassFilter* mFilter = nullptr;
};
