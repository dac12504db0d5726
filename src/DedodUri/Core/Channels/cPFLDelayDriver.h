#pragma once

// The delay of one side of a PFL bus ("PFL %02d Delay Left"/"Right") on a
// monitor DSP core: two chained stages of the core's delay line in X memory
// take the whole 16-bit range, and a gain word in Y memory mutes the side
// while the delay settles. Without a core nothing is written.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Core/Channels/cDelayDriver.h"

class cDSPM5637x;

class cPFLDelayDriver : public cDelayDriver, public iAudioCorePart
{
public:
    static constexpr ULONG cFirstStageAddress = 4176; // + line; the second stage 2 further on
    static constexpr ULONG cGainAddress = 2218;       // + line
    static constexpr UWORD cLongestFirstStage = 8190;
    static constexpr ULONG cUnityGain = 0x7FFFFF;

    // line: 0 left, 1 right.
    cPFLDelayDriver(const char* name, UBYTE line, cDSPM5637x* core, cNonVolatileStorageManager& storage);
    ~cPFLDelayDriver() override = default;

    void MuteDelay(SWORD gain) override;
    void UnMuteDelay() override;
    void SetDelay(UWORD samples) override;

private:
    cDSPM5637x* mCore;
};
