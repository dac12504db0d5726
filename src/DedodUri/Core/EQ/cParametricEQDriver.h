#pragma once

// Hardware side of one parametric equaliser: owns its audio object and writes
// each band's five coefficient words either to an FPGA channel processor (one
// biquad at base + 5 x band, and the input low-pass filter's own bypass word)
// or through the mailbox of a DSP core. With neither nothing is written and
// every write is traced; the object's state still changes.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cParametricEQ;
struct sParametricEQSetup;

class cParametricEQDriver : public cAudioDriver, public iAudioCoreRecallFiltered
{
public:
    static constexpr ULONG cLPFBypassOn = 0x10000000;

    // On an FPGA processor: the band coefficients from coefficientBase, the
    // low-pass filter's bypass word (setup.mHasLPFBypass only) at lpfBypassAddress.
    cParametricEQDriver(const char* name, const sParametricEQSetup& setup, cNonVolatileStorageManager& storage,
                        cFPGAAudioProc* processor, UWORD coefficientBase, UWORD lpfBypassAddress = 0);
    // On a DSP core: the band coefficients from coefficientAddress, written through the mailbox.
    cParametricEQDriver(const char* name, const sParametricEQSetup& setup, cNonVolatileStorageManager& storage,
                        cDSPM5637x* core, ULONG coefficientAddress, ULONG mailbox);
    ~cParametricEQDriver() override;

    cParametricEQ* GetParametricEQ() const { return mEQ; }

    // Words in the section's order b0, b1, b2, c1, c2.
    void UpdateCoefficients(UBYTE band, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    void SetLPFBypassState(bool on);
    void SetRecallFilter(bool safe) override;
    // No longer safe, back to the defaults.
    void Reset();

private:
    void Build(const char* name, const sParametricEQSetup& setup, cNonVolatileStorageManager& storage);

    cDSPM5637x* mCore = nullptr;
    ULONG mMailbox = 0;
    cFPGAAudioProc* mProcessor = nullptr;
    ULONG mCoefficientBase = 0;
    UWORD mLPFBypassAddress = 0;
    cParametricEQ* mEQ = nullptr;
};
