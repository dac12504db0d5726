#pragma once

// Hardware side of one input gate: owns the gate's audio object and turns its
// values into the eight coefficient words of the FPGA input processor, through
// the channel's gate address list. Without a processor nothing is written; the
// object's state still changes.

#include "DedodUri/Protocol/eGateType.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cGate;
class cNonVolatileStorageManager;
struct sGateParamAddressList;

class cGateDriver : public cAudioDriver
{
public:
    // Roles of the eight entries of the address list.
    enum eSlot : int
    {
        eOpenThreshold = 0,
        eHold = 1,
        eCloseThreshold = 2,
        eAttack = 3,
        eRelease = 4,
        eGainAbove = 5,
        eGainBelow = 6,
        eEnable = 7,
        cNumberOfSlots = 8,
    };
    static constexpr ULONG cUnity = 0x10000000;
    // The gate opens 7690/256 = 30.04 dB and closes 8458/256 = 33.04 dB below
    // the threshold word's level: 3 dB of hysteresis.
    static constexpr SLONG cOpenOffset = 7690;
    static constexpr SLONG cCloseOffset = 8458;

    cGateDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                sGateParamAddressList* list);
    ~cGateDriver() override;

    // Back to the defaults, no longer safe.
    void Reset();
    void SetRecallFilter(bool safe);

    cGate* GetGate() const { return mGate; }

    void ChangeThreshold(SWORD threshold);
    void ChangeDepth(eGateType type, SWORD depth);
    void ChangeAttack(ULONG coefficient);
    void ChangeHold(ULONG samples);
    void ChangeRelease(ULONG coefficient);
    void ChangeBypass(bool enable);

    // The 2^28-scaled lookup of a gain (1/256 dB) formed wider than a GAIN and
    // limited to -32767 (off) below and to maximum above.
    static ULONG LimitedGainWord(SLONG gain, SLONG maximum);
    // The gain the depth leaves: the lookup of -depth, never above 0 dB.
    static ULONG DepthGainWord(SWORD depth);

private:
    void Write(int slot, ULONG word);

    cFPGAAudioProc* mProcessor;
    sGateParamAddressList* mAddressList;
    cGate* mGate = nullptr;
};
