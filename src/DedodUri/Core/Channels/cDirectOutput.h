#pragma once

// The level of one input channel's direct output ("Direct Output, Input
// Channel %02d"): a trim that can follow the channel's fader and mute (heard
// from "Input Mixer") and can make up for changes of the preamp gain. The tap
// point and the three follow options come from "Global Direct Outputs"; the
// output stays silent until the first follow-mute setting has arrived from
// there. Only the trim is kept in battery-backed storage and in scenes
// (status record version 1).

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"

class cDirectOutputDriver;
class cKVNetWriter;
class cNonVolatileStorageManager;
class iMixerConfigurationSource;

class cDirectOutput : public cBlockAudioObject
{
public:
    enum eMethod : UWORD
    {
        C_CHANNEL_FADER = DirectOutputProtocol::cChannelFaderCommand, // gain word, from the input mixer
        C_CHANNEL_MUTE = DirectOutputProtocol::cChannelMuteCommand,   // bool byte, from the input mixer
        C_PREAMP_GAIN = DirectOutputProtocol::cPreampGainCommand,     // gain word, from the analogue input patched
        P_TAP_POINT = ParameterFamily::Base(DirectOutputProtocol::eTapPoint),       // byte eInputChannelSourcePoint
        P_TRIM = ParameterFamily::Base(DirectOutputProtocol::eTrim),                // gain word
        P_FOLLOW_FADER = ParameterFamily::Base(DirectOutputProtocol::eFollowFader), // bool byte
        P_FOLLOW_MUTE = ParameterFamily::Base(DirectOutputProtocol::eFollowMute),   // bool byte
        P_COMPENSATION =
            ParameterFamily::Base(DirectOutputProtocol::eCompensation), // bool byte: preamp-gain compensation
    };
    static constexpr UWORD cNumberOfParameters = DirectOutputProtocol::cNumberOfParameters;

    static constexpr UWORD cFirstSentinel = 0xD99D;
    static constexpr UWORD cSecondSentinel = 0xBA45;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 3;
    // Preamp-gain compensation keeps the trim within -100..+10 dB.
    static constexpr SLONG cLowestCompensatedTrim = -25600;
    static constexpr SLONG cHighestCompensatedTrim = 2560;

    // input: 0-based; configuration: where the input pairing is read (null: the engine identification).
    cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE input, cNonVolatileStorageManager& storage,
                  const iMixerConfigurationSource* configuration);
    ~cDirectOutput() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // No longer safe, then trim 0 dB.
    void Reset();
    // Trim 0 dB, applied and told.
    void LoadDefaults();
    // Writes the output level, once the output is enabled.
    void UpdateDriverTrim();
    void UpdateDriverSource();
    // Follows a new input pairing: the fader and mute links move to the pair's left channel or back.
    void NewInputStereoConfiguration();
    // Queues (or, with remove, takes away) the links from the input mixer's fader and mute.
    void CreateAssignments(bool remove);

    // The level the output gets from the trim, the fader and the mute.
    SWORD OutputLevel() const;
    // The input mixer channel whose fader and mute are followed.
    UBYTE SourceChannel() const;

    SWORD GetTrim() const { return *mTrim; }
    UBYTE GetTapPoint() const { return mTapPoint; }
    bool IsEnabled() const { return mEnabled; }
    bool IsStereo() const { return mStereo; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override { LoadDefaults(); }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    bool ReadStereo() const;
    void InformTrim();
    void CompensatePreampGain(SWORD gain);

    cDirectOutputDriver* mDriver;
    const iMixerConfigurationSource* mConfiguration;
    UBYTE mInput;
    bool mStereo = false;
    UBYTE mTapPoint = eInputSourcePostGate;
    bool mFollowFader = true;
    bool mFollowMute = true;
    bool mChannelMuted = true;
    SWORD mFaderLevel = -32767; // off
    bool mCompensation = false;
    bool mFirstPreampGain = true;
    SWORD mLastPreampGain = 0;
    bool mEnabled = false;

    UWORD* mSentinel1 = nullptr;
    SWORD* mTrim = nullptr;
    UWORD* mSentinel2 = nullptr;
};
