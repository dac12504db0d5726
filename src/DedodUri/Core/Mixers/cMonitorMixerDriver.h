#pragma once

// Writes the monitor levels of "Monitor Mixer" into the Y memory of the
// monitor DSP cores: the wedge and IEM levels on core 0, the PFL trim of PAFL
// bus b on core b. Owns the mixer.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "AES-Standards/ParameterConversions.h"

class cDCALevelsAndMutes;
class cDSPM5637x;
class cMonitorMixer;
class cNonVolatileStorageManager;
class iAudioCoreDCAs;

class cMonitorMixerDriver : public cAudioDriver, public iAudioCorePart
{
public:
    static constexpr ULONG cPFLTrimAddress = 2221;
    static constexpr ULONG cWedgeAddress = 2222;
    static constexpr ULONG cIEMAddress = 2223;
    // Monitor words sit 20 log10 16 dB below their level, so that levels up
    // to that much above 0 dB stay below the unity word.
    static constexpr int cMonitorHeadroom = 6164;
    // Below this the lowered level would fall beyond off: the word is 0.
    static constexpr GAIN cLowestMonitorLevel = -26603;

    // The audio core's hook: monitor cores 0 and 1 (either may be null).
    cMonitorMixerDriver(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1, cNonVolatileStorageManager& storage,
                        iAudioCoreDCAs* dcas);
    cMonitorMixerDriver(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1, cNonVolatileStorageManager& storage,
                        cDCALevelsAndMutes* dcas);
    ~cMonitorMixerDriver() override;

    void SetWedgeGain(GAIN level);
    void SetIEMGain(GAIN level);
    // The word of the level with no headroom: 0 dB and above give the unity word.
    void SetPFLTrimAtten(UBYTE bus, GAIN level);

    // The word of a wedge or IEM level.
    static ULONG MonitorLevelWord(GAIN level);

    cMonitorMixer* GetMixer() const { return mMixer; }

private:
    cDSPM5637x* mCores[2];
    cMonitorMixer* mMixer = nullptr;
};
