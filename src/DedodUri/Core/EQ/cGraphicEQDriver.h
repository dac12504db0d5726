#pragma once

// Hardware side of one mix channel's graphic EQ: owns the graphic EQ unit and
// writes its 28 biquads and its dry and wet bypass words on the FPGA mix
// processor. Without a processor nothing is written; the unit's state still
// changes.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cGraphicEQUnit;
class cNonVolatileStorageManager;

class cGraphicEQDriver : public cAudioDriver
{
public:
    static constexpr ULONG cUnity = 0x10000000;

    // coefficientBase: the first word of band 0's biquad (five words a band).
    cGraphicEQDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                     UWORD coefficientBase, UWORD dryBypassAddress, UWORD wetBypassAddress, bool forceDefaults);
    ~cGraphicEQDriver() override;

    // Back to the defaults ("Constant-Q"), no longer safe.
    void Reset();
    void SetRecallFilter(bool safe);
    // Hardware offline while a scene is previewed.
    void SetOffline(bool offline);

    // Band's words in the order b0, b1, b2, c1, c2; the processor takes them as b2, b1, b0, c2, c1.
    void UpdateCoeff(int band, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    // Bypassed: only the dry path; otherwise only the wet (equalised) path.
    void SetBypass(bool on);
    // Mutes the wet path while a type change settles; the dry word is left alone.
    void SetTempBypass(bool on);

    cGraphicEQUnit* GetUnit() const { return mUnit; }

private:
    void Write(UWORD address, ULONG word);

    cFPGAAudioProc* mProcessor;
    UWORD mCoefficientBase;
    UWORD mDryBypassAddress;
    UWORD mWetBypassAddress;
    cGraphicEQUnit* mUnit = nullptr;
};
