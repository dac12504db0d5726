/*
 * Applies FX return settings that arrive over the network or from MIDI to the channel state the
 * base mixer keeps, and passes each change on to the other side. A received parameter goes through
 * ApplyReceivedParameter and, once accepted, is echoed to the attached MIDI manager. A MIDI change
 * goes through ApplyFromMIDI and is reported to the network without an echo, so it doesn't bounce
 * back to its sender. Construction attaches the mixer to the DCAs, pairs the channels and then
 * works out the first gains, in that order.
 */
#include "DedodUri/Core/Mixers/cFXReturnMixer.h"

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

namespace FXReturnMixerParameters
{
// Methods base + channel x stride + index for the channels below the count,
// in kind order, as the protocol's families number them.
constexpr cMixer::sFamilyRanges cRanges(FXReturnMixerProtocol::cFamilies);
// ParameterRanges hands a table built from the protocol's families to code that looks it up by
// parameter kind, so both enumerations must run in step. The count and three positions are
// compared here; the order of the kinds in between has to be kept by hand.
static_assert(int(FXReturnMixerProtocol::cNumberOfFamilies) == int(cMixer::cNumberOfParameterKinds) &&
                  int(FXReturnMixerProtocol::eAllAuxPre) == int(cMixer::eAllAuxPre) &&
                  int(FXReturnMixerProtocol::eInDCAGroup) == int(cMixer::eInDCAGroup) &&
                  int(FXReturnMixerProtocol::ePAFLOn) == int(cMixer::ePAFLOn),
              "the mixer's kinds are the protocol's families, in the same order");

// The main settings InformObjectsOfNewSettings reports of one FX return, in
// order; LCR mode, the 5.1 levels, wedge and IEM are not among them.
constexpr cFXMixer::eParameter cReportedMainSettings[] = {
    cFXMixer::eMainGain,   cFXMixer::eMainOn,        cFXMixer::eMainMonoOn,    cFXMixer::eMute,
    cFXMixer::eMutedByDCA, cFXMixer::eImageControl1, cFXMixer::eImageControl2, cFXMixer::eDivergence,
};
}

// The all-aux-pre family comes last and takes one method per mix, so its end must meet the end of
// the object's parameter range. A family added behind it needs this check moved.
static_assert(cFXMixer::cAllAuxPreBase + cMixer::cNumberOfMixes == PARAMETER_BASE + cFXMixer::cNumberOfParameters,
              "the parameter table fills the object's parameters");

const cMixer::tParameterRanges& cFXMixer::ParameterRanges()
{
    return FXReturnMixerParameters::cRanges.mRanges;
}

cFXMixer::cFXMixer(cNonVolatileStorageManager& storage, cMixerDriver* driver,
                   const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcas,
                   const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                   const cDedodUriSceneSafesOrRecallFilter& updateFilter)
    : cMixer(FXReturnMixerProtocol::cName, cNumberOfParameters, storage, cNumberOfChannels, driver, configuration, dcas,
             recallFilter, updateFilter)
    , mDCALevelsAndMutes(dcas)
{
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->AttachFXReturnMixer(this);
    // Pairing comes before the gain loop, so the first gains are calculated from channels already
    // marked left or right. The call stands here because a virtual call made in the base
    // constructor would not reach this class's override.
    ConfigureInputStereoStatus();
    // The stored raw gains start off: every level that is not off is written and reported once.
    for (UBYTE channel = 0; channel < cNumberOfChannels; ++channel)
    {
        const GAIN total = CalculateTotalMainGain(channel);
        for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
            SetRawGainAndInform(channel, mix, CalculateGain(channel, mix, total));
    }
}

cFXMixer::~cFXMixer()
{
    // Done here rather than left to the base destructor, which runs when the overrides and members
    // of this class are already gone.
    Unregister();
    // The DCA object keeps a plain pointer to this mixer and would go on pushing levels and mutes
    // through it. It must therefore outlive the mixer.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->AttachFXReturnMixer(nullptr);
}

// ---- Messages ----

void cFXMixer::EntrypointMessage(cKVNetMessage& message)
{
    HandleChannelMessage(message, "FX Return Mixer parameter");
}

// A mute takes its own path and counts as accepted; for other kinds a refusal by
// ApplyChannelParameter returns false before the echo, so MIDI never hears of a refused value.
bool cFXMixer::ApplyReceivedParameter(const sParameter& parameter, UWORD value)
{
    if (parameter.mKind == eMute)
        ApplyMute(parameter.mInput, UBYTEToBool(UBYTE(value), GetName(), "mute"));
    else if (!ApplyChannelParameter(parameter, value))
        return false;
    EchoToMIDI(parameter, value);
    return true;
}

void cFXMixer::ApplyMute(UBYTE channel, bool mute)
{
    // A real change is reported here at once, and again by the relay of the message.
    const bool before = GetInputMute(channel);
    // The state is read back afterwards instead of trusting the requested value, so setting a mute
    // that is already set does not call MuteChanged.
    ApplyChannelParameter({eMute, channel, 0}, mute);
    if (GetInputMute(channel) != before)
        MuteChanged(channel);
}

void cFXMixer::EchoToMIDI(const sParameter& parameter, UWORD value)
{
    if (!mMIDI)
        return;
    // MIDI feedback counts FX returns, not channels: channels 6 and 7 both give FX return 3.
    const UBYTE fxReturn = UBYTE(parameter.mInput / 2);
    switch (parameter.mKind)
    {
    case eMainGain:
        mMIDI->SendFXReturnGain(fxReturn, value);
        break;
    case eMainOn:
        mMIDI->SendFXReturnMainOn(fxReturn, value != 0);
        break;
    case eMute:
        mMIDI->SendFXReturnMute(fxReturn, value != 0);
        break;
    case eSendLevel:
        mMIDI->SendFXReturnSendGain(fxReturn, parameter.mIndex, value);
        break;
    case eInDCAGroup:
        mMIDI->SendFXReturnDCAGroupAssign(fxReturn, parameter.mIndex, value != 0);
        break;
    // The remaining kinds, such as pan and image controls, have no MIDI feedback.
    default:
        break;
    }
}

// ---- Values and reports ----

void cFXMixer::InformObjectsOfNewSettings()
{
    // An FX return is reported through its left channel only.
    for (UBYTE channel = 0; channel < cNumberOfChannels; channel = UBYTE(channel + 2))
    {
        for (eParameter kind : FXReturnMixerParameters::cReportedMainSettings)
            InformChannelParameter({kind, channel, 0});
        InformChannelRoutingSettings(channel);
    }
}

const sInputSceneSafeRecallFilterBase& cFXMixer::GetSceneSafesRecallFilters(
    const cDedodUriSceneSafesOrRecallFilter& filter, UBYTE channel) const
{
    // Indexed by channel and not by FX return, so the two halves of a pair have an entry each.
    return filter.mFXReturns[channel];
}

// ---- Pairing ----

void cFXMixer::ConfigureInputStereoStatus()
{
    const UBYTE mode = GetMixerConfiguration().mMainMixMode;
    for (UBYTE channel = 0; channel < cNumberOfChannels; ++channel)
    {
        sInputAttributes& a = Attributes(channel);
        // A channel already marked stereo keeps its settings, which makes repeated calls harmless.
        // Others are reset once for the current main mix mode and then marked; channel 5, being
        // odd, becomes a right half.
        if (a.mStereo)
            continue;
        a.ResetAsStereo(mode);
        a.mStereo = true;
        a.mLeft = channel % 2 == 0;
    }
}

// ---- MIDI ----

void cFXMixer::ApplyFromMIDI(eParameter kind, UBYTE channel, UBYTE index, UWORD value, bool toLeftChannel)
{
    if (channel >= cNumberOfChannels)
    {
        KV_ERR("FX Return Mixer - MIDI for channel %d, which does not exist", channel + 1);
        return;
    }
    // Clearing the lowest bit leads to the left half of the pair: channel 7 becomes 6, and 6 stays
    // 6. The report below then names that left channel too.
    if (toLeftChannel && GetInputAttributes(channel).mStereo)
        channel = UBYTE(channel & ~1);
    const sParameter parameter{kind, channel, index};
    ApplyChannelParameter(parameter, value);
    InformChannelParameter(parameter);
}

void cFXMixer::MIDISetMainGain(UBYTE channel, UWORD word)
{
    ApplyFromMIDI(eMainGain, channel, 0, word, true);
}

void cFXMixer::MIDISetAuxGain(UBYTE channel, UBYTE mix, UWORD word)
{
    // A mix out of range is dropped without a trace, while ApplyFromMIDI traces a bad channel.
    if (mix < cNumberOfMixes)
        ApplyFromMIDI(eSendLevel, channel, mix, word, true);
}

void cFXMixer::MIDISetMainMute(UBYTE channel, bool mute)
{
    ApplyFromMIDI(eMute, channel, 0, mute, true);
}

void cFXMixer::MIDISetMainOnSwitch(UBYTE channel, bool on)
{
    ApplyFromMIDI(eMainOn, channel, 0, on, true);
}

void cFXMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE channel, bool on)
{
    // The last argument is false, so the assignment goes to exactly the channel named, left or
    // right.
    if (dca < cNumberOfDCAs)
        ApplyFromMIDI(eInDCAGroup, channel, dca, on, false);
}
