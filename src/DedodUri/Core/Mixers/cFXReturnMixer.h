#pragma once

// "FX Return Mixer": the mixer base for the 32 FX return channels. FX unit u
// returns in stereo on channels 2u (left) and 2u + 1 (right), so every
// channel is half of a stereo pair. Adds the FX return numbering of the
// parameters, the message handling, MIDI entry points and MIDI feedback.

#include "DedodUri/Core/Mixers/cMixer.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"

class cDCALevelsAndMutes;

// Where the FX return mixer echoes network changes for MIDI feedback; the
// first argument is the FX return (the unit), not the channel.
class iFXReturnMixerMIDIFeedback
{
public:
    virtual ~iFXReturnMixerMIDIFeedback() = default;
    virtual void SendFXReturnGain(UBYTE fxReturn, UWORD word) = 0;
    virtual void SendFXReturnMainOn(UBYTE fxReturn, bool on) = 0;
    virtual void SendFXReturnMute(UBYTE fxReturn, bool mute) = 0;
    virtual void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD word) = 0;
    virtual void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on) = 0;
};

class cFXMixer : public cMixer
{
public:
    static constexpr UBYTE cNumberOfChannels = FXReturnMixerProtocol::cNumberOfChannels;
    static constexpr UWORD cNumberOfParameters = FXReturnMixerProtocol::cNumberOfParameters;

    static constexpr UWORD cSetStatusMethod = 10;
    static constexpr UWORD cGetStatusMethod = 11;
    static constexpr UWORD cRecallStatusMethod = 14;

    // Parameter methods: base + channel x stride + index (see ParameterRanges).
    static constexpr UWORD cRawGainBase = ParameterFamily::Base(FXReturnMixerProtocol::eRawGain);
    static constexpr UWORD cMainGainBase = ParameterFamily::Base(FXReturnMixerProtocol::eMainGain);
    static constexpr UWORD cMainOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eMainOn);
    static constexpr UWORD cMainMonoOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eMainMonoOn);
    static constexpr UWORD cMuteBase = ParameterFamily::Base(FXReturnMixerProtocol::eMute);
    static constexpr UWORD cImageControl1Base = ParameterFamily::Base(FXReturnMixerProtocol::eImageControl1);
    static constexpr UWORD cImageControl2Base = ParameterFamily::Base(FXReturnMixerProtocol::eImageControl2);
    static constexpr UWORD cLCRModeBase = ParameterFamily::Base(FXReturnMixerProtocol::eLCRModeSetting);
    static constexpr UWORD cDivergenceBase = ParameterFamily::Base(FXReturnMixerProtocol::eDivergence);
    static constexpr UWORD cLFESendBase = ParameterFamily::Base(FXReturnMixerProtocol::eLFESend);
    static constexpr UWORD cNonLFELevelBase = ParameterFamily::Base(FXReturnMixerProtocol::eNonLFELevel);
    static constexpr UWORD cPAFLOnBase = ParameterFamily::Base(FXReturnMixerProtocol::ePAFLOn);
    static constexpr UWORD cGroupOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eGroupOn);
    static constexpr UWORD cAuxOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eAuxOn);
    static constexpr UWORD cAuxPreBase = ParameterFamily::Base(FXReturnMixerProtocol::eAuxPre);
    static constexpr UWORD cSendLevelBase = ParameterFamily::Base(FXReturnMixerProtocol::eSendLevel);
    static constexpr UWORD cAuxPanBase = ParameterFamily::Base(FXReturnMixerProtocol::eAuxPan);
    static constexpr UWORD cInDCAGroupBase = ParameterFamily::Base(FXReturnMixerProtocol::eInDCAGroup);
    static constexpr UWORD cMutedByDCABase = ParameterFamily::Base(FXReturnMixerProtocol::eMutedByDCA);
    static constexpr UWORD cWedgeOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eWedgeOn);
    static constexpr UWORD cIEMOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eIEMOn);
    static constexpr UWORD cAllGroupOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eAllGroupOn);
    static constexpr UWORD cAllAuxOnBase = ParameterFamily::Base(FXReturnMixerProtocol::eAllAuxOn);
    static constexpr UWORD cAllAuxPreBase = ParameterFamily::Base(FXReturnMixerProtocol::eAllAuxPre);

    // The kinds of parameter and one parameter (mInput is the channel), as the base numbers them.
    using eParameter = eChannelParameter;
    using sParameter = sChannelParameter;
    // The FX return mixer's table of method ranges, one per kind.
    static const tParameterRanges& ParameterRanges();
    static sParameter DecodeParameter(UWORD method) { return DecodeChannelParameter(ParameterRanges(), method); }
    static UWORD ParameterMethod(const sParameter& parameter)
    {
        return ChannelParameterMethod(ParameterRanges(), parameter);
    }

    // dcas may be null. The configuration is read where it stands whenever
    // the mixer is told it changed; it outlives the mixer.
    cFXMixer(cNonVolatileStorageManager& storage, cMixerDriver* driver,
             const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcas,
             const cDedodUriSceneSafesOrRecallFilter& recallFilter,
             const cDedodUriSceneSafesOrRecallFilter& updateFilter);
    ~cFXMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Null until the MIDI manager attaches itself.
    void SetMIDIManager(iFXReturnMixerMIDIFeedback* midi) { mMIDI = midi; }

    // From the MIDI manager: an FX return is addressed through its left
    // channel (except for DCA assignments); applied and reported, no feedback.
    void MIDISetMainGain(UBYTE channel, UWORD word);
    void MIDISetAuxGain(UBYTE channel, UBYTE mix, UWORD word);
    void MIDISetMainMute(UBYTE channel, bool mute);
    void MIDISetMainOnSwitch(UBYTE channel, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE channel, bool on);

protected:
    void ConfigureInputStereoStatus() override;
    const tParameterRanges& GetParameterRanges() const override { return ParameterRanges(); }
    // A mute also reports a real change at once, before the relay.
    bool ApplyReceivedParameter(const sParameter& parameter, UWORD value) override;
    void InformObjectsOfNewSettings() override;
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cDedodUriSceneSafesOrRecallFilter& filter,
                                                                      UBYTE channel) const override;

private:
    void ApplyMute(UBYTE channel, bool mute);
    void EchoToMIDI(const sParameter& parameter, UWORD value);
    // A MIDI-addressed channel: applied to the left of its pair, then reported.
    void ApplyFromMIDI(eParameter kind, UBYTE channel, UBYTE index, UWORD value, bool toLeftChannel);

    cDCALevelsAndMutes* mDCALevelsAndMutes;
    iFXReturnMixerMIDIFeedback* mMIDI = nullptr;
};
