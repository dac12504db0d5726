#pragma once

// Writes the FX send levels and PAFL tap levels of "FX Send Mixer" into the
// Y memory of the FX cores: FX send s feeds FX unit s, which runs on FX core
// s / 2. Owns the mixer; keeps per FX unit whether its input is its FX send
// bus (a short send).

#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "AES-Standards/ParameterConversions.h"

class cDCALevelsAndMutes;
class cDedodUriSceneSafesOrRecallFilter;
class cDSPManager;
class cFXSendMixer;
class cNonVolatileStorageManager;
class iPAFLArbiter;
struct sMixerConfigurationSettings;

class cFXSendMixerDriver : public cAudioDriver, public iAudioCoreMixerDriver
{
public:
    static constexpr int cNumberOfFXUnits = 16;
    // Each word is written to two consecutive addresses: the pair of a send's
    // level, of its PAFL bus 0 tap and of its PAFL bus 1 tap.
    static constexpr ULONG cYBaseAddress = 1536;
    static constexpr ULONG cSendOffset = 0;
    static constexpr ULONG cPAFLOffset[2] = {6, 22};
    // The words sit this far below the levels (20 log10 64 and 20 log10 16
    // dB), so that levels up to that much above 0 dB stay below unity.
    static constexpr int cSendHeadroom = 9246;
    static constexpr int cPAFLHeadroom = 6164;
    // Below these the lowered level would fall beyond off: the word is 0.
    static constexpr int cLowestSendLevel = -23521;
    static constexpr int cLowestPAFLLevel = -26603;

    // The audio core's hook: attaches the mixer to the DCA object, when there is one.
    cFXSendMixerDriver(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                       const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                       const cDedodUriSceneSafesOrRecallFilter& updateFilter, cDSPManager* dsp,
                       const sMixerConfigurationSettings& configuration);
    // With any arbiter of the PAFL rules (or none); nothing is attached.
    cFXSendMixerDriver(cNonVolatileStorageManager& storage, iPAFLArbiter* dcas,
                       const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                       const cDedodUriSceneSafesOrRecallFilter& updateFilter, cDSPManager* dsp,
                       const sMixerConfigurationSettings& configuration);
    ~cFXSendMixerDriver() override;

    cFXSendMixer* GetMixer() const { return mMixer; }

    // The send word: the level less the headroom while the unit's send is
    // short, the 0 dB word whatever the level while it is not.
    void SetFXSendGain(UBYTE send, GAIN level);
    // The tap of PAFL bus 0 or 1; 0 while the unit's send is not short.
    void SetFXSendPAFL(UBYTE send, UBYTE bus, GAIN level);

    void TurnOnShortSend(UBYTE unit, bool isShort) override;
    bool IsShortSend(UBYTE unit) const { return unit < cNumberOfFXUnits && mShortSend[unit]; }
    // Every send reset (the audio core has already updated the configuration).
    void NewMixerConfiguration() override;
    void MutePAFLBuss(bool mute, UBYTE bus) override;

private:
    void WritePair(UBYTE send, ULONG address, ULONG word);

    cDSPManager* mDSP;
    bool mShortSend[cNumberOfFXUnits];
    cDCALevelsAndMutes* mDCALevelsAndMutes = nullptr;
    cFXSendMixer* mMixer = nullptr;
};
