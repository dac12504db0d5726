#pragma once

// "Input Mixer": the mixer base for the 128 input channels, with its
// parameter numbering, its message handling, the spreading of changes over
// input gangs, MIDI echo and the stereo pairing of inputs. Every fader, send,
// pan, mute, routing and DCA change of an input channel ends here.

#include "DedodUri/Core/Mixers/cMixer.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"

class cDCALevelsAndMutes;
class iInputGanging;
struct sInputConfigurationSettings;

// Where the input mixer echoes network changes for MIDI feedback.
class iInputMixerMIDIFeedback
{
public:
    virtual ~iInputMixerMIDIFeedback() = default;
    virtual void SendInputMainGain(UBYTE input, UWORD word) = 0;
    virtual void SendInputMainOn(UBYTE input, bool on) = 0;
    virtual void SendInputMute(UBYTE input, bool mute) = 0;
    virtual void SendInputSendGain(UBYTE input, UBYTE mix, UWORD word) = 0;
    virtual void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on) = 0;
};

class cInputMixer : public cMixer
{
public:
    static constexpr UBYTE cNumberOfInputs = InputMixerProtocol::cNumberOfInputs;
    static constexpr UWORD cNumberOfParameters = InputMixerProtocol::cNumberOfParameters;

    // Parameter methods: base + input x stride + index (see ParameterRanges).
    static constexpr UWORD cRawGainBase = ParameterFamily::Base(InputMixerProtocol::eRawGain);
    static constexpr UWORD cMainGainBase = ParameterFamily::Base(InputMixerProtocol::eMainGain);
    static constexpr UWORD cMainOnBase = ParameterFamily::Base(InputMixerProtocol::eMainOn);
    static constexpr UWORD cMainMonoOnBase = ParameterFamily::Base(InputMixerProtocol::eMainMonoOn);
    static constexpr UWORD cMuteBase = ParameterFamily::Base(InputMixerProtocol::eMute);
    static constexpr UWORD cImageControl1Base = ParameterFamily::Base(InputMixerProtocol::eImageControl1);
    static constexpr UWORD cImageControl2Base = ParameterFamily::Base(InputMixerProtocol::eImageControl2);
    static constexpr UWORD cLCRModeBase = ParameterFamily::Base(InputMixerProtocol::eLCRModeSetting);
    static constexpr UWORD cDivergenceBase = ParameterFamily::Base(InputMixerProtocol::eDivergence);
    static constexpr UWORD cLFESendBase = ParameterFamily::Base(InputMixerProtocol::eLFESend);
    static constexpr UWORD cNonLFELevelBase = ParameterFamily::Base(InputMixerProtocol::eNonLFELevel);
    static constexpr UWORD cPAFLOnBase = ParameterFamily::Base(InputMixerProtocol::ePAFLOn);
    static constexpr UWORD cGroupOnBase = ParameterFamily::Base(InputMixerProtocol::eGroupOn);
    static constexpr UWORD cAuxOnBase = ParameterFamily::Base(InputMixerProtocol::eAuxOn);
    static constexpr UWORD cAuxPreBase = ParameterFamily::Base(InputMixerProtocol::eAuxPre);
    static constexpr UWORD cSendLevelBase = ParameterFamily::Base(InputMixerProtocol::eSendLevel);
    static constexpr UWORD cAuxPanBase = ParameterFamily::Base(InputMixerProtocol::eAuxPan);
    static constexpr UWORD cInDCAGroupBase = ParameterFamily::Base(InputMixerProtocol::eInDCAGroup);
    static constexpr UWORD cMutedByDCABase = ParameterFamily::Base(InputMixerProtocol::eMutedByDCA);
    static constexpr UWORD cWedgeOnBase = ParameterFamily::Base(InputMixerProtocol::eWedgeOn);
    static constexpr UWORD cIEMOnBase = ParameterFamily::Base(InputMixerProtocol::eIEMOn);
    static constexpr UWORD cAllGroupOnBase = ParameterFamily::Base(InputMixerProtocol::eAllGroupOn);
    static constexpr UWORD cAllAuxOnBase = ParameterFamily::Base(InputMixerProtocol::eAllAuxOn);
    static constexpr UWORD cAllAuxPreBase = ParameterFamily::Base(InputMixerProtocol::eAllAuxPre);

    // The kinds of parameter and one parameter, as the base numbers them.
    using eParameter = eChannelParameter;
    using sParameter = sChannelParameter;
    // The input mixer's table of method ranges, one per kind.
    static const tParameterRanges& ParameterRanges();
    static sParameter DecodeParameter(UWORD method) { return DecodeChannelParameter(ParameterRanges(), method); }
    static UWORD ParameterMethod(eParameter kind, UBYTE input, UBYTE index = 0)
    {
        return ChannelParameterMethod(ParameterRanges(), {kind, input, index});
    }

    // ganging and dcas may be null. The configurations are read where they
    // stand whenever the mixer is told they changed; both outlive the mixer.
    cInputMixer(cNonVolatileStorageManager& storage, cMixerDriver* driver,
                const sMixerConfigurationSettings& configuration, const sInputConfigurationSettings& inputConfiguration,
                cDCALevelsAndMutes* dcas, iInputGanging* ganging, const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                const cDedodUriSceneSafesOrRecallFilter& updateFilter);
    ~cInputMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The input pairing changed: pairs reset, every raw gain set again, every setting reported.
    void NewInputStereoConfiguration();
    // Writes the stored raw gain of every input into the mix again (its tap point changed).
    void RefreshGainsForNewSourcePoint(UBYTE mix);

    // Null until the MIDI manager registers itself.
    void SetMIDIManager(iInputMixerMIDIFeedback* midi) { mMIDI = midi; }

    // From the MIDI manager: the left member of a stereo input stands for the
    // pair (except for DCA assignments); applied and reported, never ganged or echoed.
    void MIDISetMainGain(UBYTE input, UWORD word);
    void MIDISetMainMute(UBYTE input, bool mute);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDISetAuxGain(UBYTE input, UBYTE mix, UWORD word);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);

    // From channel ganging: input a's current setting to input b, reported on b.
    void SyncMainGain(UBYTE a, UBYTE b);
    void SyncMainMute(UBYTE a, UBYTE b);
    void SyncImageControl1(UBYTE a, UBYTE b);
    void SyncImageControl2(UBYTE a, UBYTE b);
    void SyncMainDivergence(UBYTE a, UBYTE b);
    void SyncMainLFESend(UBYTE a, UBYTE b);
    void SyncMainNonLFELevel(UBYTE a, UBYTE b);
    void SyncMainOn(UBYTE a, UBYTE b);
    void SyncMainMonoOn(UBYTE a, UBYTE b);
    // Main on and mono on, the 5.1 levels, every send switch and level and every DCA assignment.
    void SyncMainRouting(UBYTE a, UBYTE b);
    void SyncGroupOnSwitches(UBYTE a, UBYTE b);
    void SyncAuxOnSwitches(UBYTE a, UBYTE b);
    void SyncAuxPreSwitches(UBYTE a, UBYTE b);
    void SyncAuxGains(UBYTE a, UBYTE b);
    // The pans of the left mixes of stereo buses (even mix numbers).
    void SyncAuxPans(UBYTE a, UBYTE b);
    void SyncDCAGroupSwitches(UBYTE a, UBYTE b);

protected:
    void ConfigureInputStereoStatus() override;
    const tParameterRanges& GetParameterRanges() const override { return ParameterRanges(); }
    bool ApplyReceivedParameter(const sParameter& parameter, UWORD value) override;
    void InformObjectsOfNewSettings() override;
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cDedodUriSceneSafesOrRecallFilter& filter,
                                                                      UBYTE input) const override;

private:
    // The same value to every other member of the input's gang when the
    // parameter's link is set, each member's parameter reported.
    void SpreadOverGang(const sParameter& parameter, UWORD value);
    void EchoToMIDI(const sParameter& parameter, UWORD value);
    // Applied and, when taken, reported.
    void ApplyAndInform(const sParameter& parameter, UWORD value);
    // Every raw gain of the input set and reported, with its left member's total for a right member.
    void SetAndInformAllRawGains(UBYTE input);
    // A MIDI-addressed input taken down to the left member of its pair.
    UBYTE LeftMemberOf(UBYTE input) const;
    void SyncParameter(eParameter kind, UBYTE a, UBYTE b, UBYTE index = 0);
    void SyncEveryMix(eParameter kind, UBYTE a, UBYTE b);

    const sInputConfigurationSettings& mInputConfiguration;
    cDCALevelsAndMutes* mDCALevelsAndMutes;
    iInputGanging* mGanging;
    iInputMixerMIDIFeedback* mMIDI = nullptr;
};
