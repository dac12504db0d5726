#pragma once

// The channel delays on the FPGA delay unit: input n on line n, mix n on line
// 128 + n. Only the delay itself is written; the unit has no mute, so muting
// and unmuting do nothing. Without a delay unit nothing is written.

#include "DedodUri/Core/Channels/cDelayDriver.h"

class cFPGADelayUnit;

class cFPGALineDelayDriver : public cDelayDriver
{
public:
    ~cFPGALineDelayDriver() override = default;

    void MuteDelay(SWORD) override {}
    void UnMuteDelay() override {}
    void SetDelay(UWORD samples) override;

    UWORD GetDelayLine() const { return mDelayLine; }

protected:
    cFPGALineDelayDriver(const char* name, UBYTE channel, UWORD delayLine, cNonVolatileStorageManager& storage,
                         cFPGADelayUnit* unit, bool forceDefaults);

private:
    cFPGADelayUnit* mUnit;
    UWORD mDelayLine;
};

// "Delay, Input Channel %02d": up to 32767 samples.
class cInputDelayDriver : public cFPGALineDelayDriver
{
public:
    // input: 0-based; unit may be null.
    cInputDelayDriver(const char* name, UBYTE input, cNonVolatileStorageManager& storage, cFPGADelayUnit* unit);
};

// "Mix Delay, %s Channel %02d %s": up to 65535 samples.
class cMixDelayDriver : public cFPGALineDelayDriver
{
public:
    static constexpr UWORD cFirstMixLine = 128;

    // mix: the 0-based mix number; unit may be null.
    cMixDelayDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& storage, cFPGADelayUnit* unit,
                    bool forceDefaults);
};
