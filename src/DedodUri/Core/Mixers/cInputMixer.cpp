/*
 * Applies changes to the input channels' settings on top of cMixer and passes them on to gang
 * partners, MIDI and subscribers. A received parameter goes through ApplyReceivedParameter, which
 * sets it, spreads it over the input's gang and echoes it to MIDI. Changes from MIDI and copies
 * between gang members take the shorter route through ApplyAndInform, which neither spreads nor
 * echoes, so they cannot loop. When the stereo configuration changes, the pairing flags are
 * updated first, because gains and reports depend on them.
 */
#include "DedodUri/Core/Mixers/cInputMixer.h"

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/iInputGanging.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

namespace InputMixerParameters
{
// Marks a kind that is not spread over a gang; SpreadOverGang stops on it.
constexpr int cNoLink = -1;

// Methods base + input x stride + index for the inputs below the count, in
// kind order, as the protocol's families number them.
constexpr cMixer::sFamilyRanges cRanges(InputMixerProtocol::cFamilies);
// The ranges are built from the protocol's families, while cLinks is indexed by the mixer's kinds.
// A family inserted in one list only would shift the entries behind it and pair settings with the
// wrong methods or links, so change both lists and cLinks together.
static_assert(int(InputMixerProtocol::cNumberOfFamilies) == int(cMixer::cNumberOfParameterKinds) &&
                  int(InputMixerProtocol::eAllAuxPre) == int(cMixer::eAllAuxPre) &&
                  int(InputMixerProtocol::eInDCAGroup) == int(cMixer::eInDCAGroup) &&
                  int(InputMixerProtocol::ePAFLOn) == int(cMixer::ePAFLOn),
              "the mixer's kinds are the protocol's families, in the same order");

// The gang link that spreads each kind over an input gang, in kind order.
constexpr int cLinks[cInputMixer::cNumberOfParameterKinds] = {
    cNoLink,                        // raw gain
    sChannelGang::eLinkFader,       // main gain
    sChannelGang::eLinkRouting,     // main on
    sChannelGang::eLinkRouting,     // main mono on
    sChannelGang::eLinkMute,        // mute
    sChannelGang::eLinkPanAndImage, // image control 1
    sChannelGang::eLinkPanAndImage, // image control 2
    cNoLink,                        // LCR mode
    sChannelGang::eLinkPanAndImage, // divergence
    sChannelGang::eLinkRouting,     // LFE send
    sChannelGang::eLinkRouting,     // non-LFE level
    cNoLink,                        // PAFL on
    sChannelGang::eLinkRouting,     // group on
    sChannelGang::eLinkRouting,     // aux on
    sChannelGang::eLinkRouting,     // aux pre
    sChannelGang::eLinkRouting,     // send level
    sChannelGang::eLinkPanAndImage, // aux pan
    sChannelGang::eLinkRouting,     // in DCA group
    cNoLink,                        // muted by DCA
    cNoLink,                        // wedge on
    cNoLink,                        // IEM on
    cNoLink,                        // all group on
    cNoLink,                        // all aux on
    cNoLink,                        // all aux pre
};
// clang-format on

// The main settings of one input in the order InformObjectsOfNewSettings reports them.
constexpr cInputMixer::eParameter cMainSettings[] = {
    cInputMixer::eMainGain,   cInputMixer::eMainOn,        cInputMixer::eMainMonoOn,    cInputMixer::eMute,
    cInputMixer::eMutedByDCA, cInputMixer::eImageControl1, cInputMixer::eImageControl2, cInputMixer::eLCRModeSetting,
    cInputMixer::eDivergence, cInputMixer::eLFESend,       cInputMixer::eNonLFELevel,
};
}

// The all-aux-pre block, one parameter per mix, has to stay last, and its end must agree with the
// count handed to the base class.
static_assert(cInputMixer::cAllAuxPreBase + cMixer::cNumberOfMixes == PARAMETER_BASE + cInputMixer::cNumberOfParameters,
              "the parameter table fills the object's parameters");

const cMixer::tParameterRanges& cInputMixer::ParameterRanges()
{
    return InputMixerParameters::cRanges.mRanges;
}

cInputMixer::cInputMixer(cNonVolatileStorageManager& storage, cMixerDriver* driver,
                         const sMixerConfigurationSettings& configuration,
                         const sInputConfigurationSettings& inputConfiguration, cDCALevelsAndMutes* dcas,
                         iInputGanging* ganging, const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                         const cDedodUriSceneSafesOrRecallFilter& updateFilter)
    : cMixer(InputMixerProtocol::cName, cNumberOfParameters, storage, cNumberOfInputs, driver, configuration, dcas,
             recallFilter, updateFilter)
    , mInputConfiguration(inputConfiguration)
    , mDCALevelsAndMutes(dcas)
    , mGanging(ganging)
{
    // The ganging and DCA objects are optional. Each is given a pointer to this mixer, which the
    // destructor takes back by passing null.
    if (mGanging)
        mGanging->SetInputMixer(this);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->AttachInputMixer(this);
    // Pairing comes before the gains: SetAndInformAllRawGains asks whether an input is a right
    // member, and that is decided here.
    ConfigureInputStereoStatus();
    for (UBYTE input = 0; input < cNumberOfInputs; ++input)
        SetAndInformAllRawGains(input);
}

cInputMixer::~cInputMixer()
{
    Unregister();
    if (mGanging)
        mGanging->SetInputMixer(nullptr);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->AttachInputMixer(nullptr);
}

// ---- Messages ----

void cInputMixer::EntrypointMessage(cKVNetMessage& message)
{
    HandleChannelMessage(message, "Input Mixer parameter");
}

bool cInputMixer::ApplyReceivedParameter(const sParameter& parameter, UWORD value)
{
    // A parameter that is not applied goes no further: no gang member follows it and MIDI is not
    // told.
    if (!ApplyChannelParameter(parameter, value))
        return false;
    SpreadOverGang(parameter, value);
    EchoToMIDI(parameter, value);
    return true;
}

// Gives the other gang members the same word, not an offset: when one fader moves, the others take
// its level and earlier differences between them are lost. The members are set through
// ApplyAndInform, so the change does not spread again from each of them.
void cInputMixer::SpreadOverGang(const sParameter& parameter, UWORD value)
{
    const int link = InputMixerParameters::cLinks[parameter.mKind];
    if (link == InputMixerParameters::cNoLink || !mGanging || !mGanging->IsInputInGang(parameter.mInput))
        return;
    // Only an input gang with this kind's link switched on passes the change on, so members can
    // share their mutes, for example, and still keep separate faders.
    const sChannelGang* gang = mGanging->GetGang(mGanging->GetInputGangNumber(parameter.mInput));
    if (!gang || !gang->IsInputGang() || !gang->IsLinked(sChannelGang::eLink(link)))
        return;
    for (UBYTE member : gang->mMembers)
    {
        if (member == sChannelGang::cEmptyMember)
            continue;
        sParameter other = parameter;
        // The mask reduces the member entry to a plain input number before it is compared or used.
        other.mInput = UBYTE(member & sChannelGang::cInputMask);
        if (other.mInput == parameter.mInput)
            continue;
        ApplyAndInform(other, value);
    }
}

void cInputMixer::EchoToMIDI(const sParameter& parameter, UWORD value)
{
    if (!mMIDI)
        return;
    const UBYTE input = parameter.mInput;
    switch (parameter.mKind)
    {
    case eMainGain:
        mMIDI->SendInputMainGain(input, value);
        break;
    case eMainOn:
        mMIDI->SendInputMainOn(input, value != 0);
        break;
    case eMute:
        // The mute is read back from the mixer, while the other kinds send the value as it was
        // received.
        mMIDI->SendInputMute(input, GetInputMute(input));
        break;
    case eSendLevel:
        mMIDI->SendInputSendGain(input, parameter.mIndex, value);
        break;
    case eInDCAGroup:
        mMIDI->SendInputDCAGroupAssign(input, parameter.mIndex, value != 0);
        break;
    default:
        break;
    }
}

// ---- Values and reports ----

void cInputMixer::ApplyAndInform(const sParameter& parameter, UWORD value)
{
    // Common route for gang members, MIDI and gang sync. Subscribers are told only when
    // ApplyChannelParameter returns true.
    if (ApplyChannelParameter(parameter, value))
        InformChannelParameter(parameter);
}

void cInputMixer::InformObjectsOfNewSettings()
{
    // A stereo pair is reported once, through its left member: with 6 and 7 paired, the loop goes
    // from 6 to 8. This relies on pairs starting at an even input.
    for (UBYTE input = 0; input < cNumberOfInputs; input = UBYTE(input + (GetInputAttributes(input).mStereo ? 2 : 1)))
    {
        for (eParameter kind : InputMixerParameters::cMainSettings)
        {
            // Here a muted channel is not also reported as muted by a DCA.
            if (kind == eMutedByDCA)
                InformChannelParameter({kind, input, 0}, IsChannelMutedByDCA(input) && !GetInputMute(input));
            else
                InformChannelParameter({kind, input, 0});
        }
        InformChannelRoutingSettings(input);
    }
}

const sInputSceneSafeRecallFilterBase& cInputMixer::GetSceneSafesRecallFilters(
    const cDedodUriSceneSafesOrRecallFilter& filter, UBYTE input) const
{
    return filter.mInputs[input];
}

// ---- Pairing and tap points ----

void cInputMixer::ConfigureInputStereoStatus()
{
    const UBYTE mode = GetMixerConfiguration().mMainMixMode;
    for (UBYTE input = 0; input < cNumberOfInputs; ++input)
    {
        sInputAttributes& a = Attributes(input);
        if (mInputConfiguration.IsInputStereo(input))
        {
            // Only an input that was mono until now is reset, so an existing pair keeps its
            // settings when the configuration changes elsewhere.
            if (!a.mStereo)
                a.ResetAsStereo(mode);
            a.mStereo = true;
            // The even input of a pair is the left member: 6 is left, 7 is right.
            a.mLeft = input % 2 == 0;
        }
        else
        {
            // Likewise, only an input that leaves a pair is reset; one that was already mono keeps
            // its settings. The LCR mode is set after Reset so that it holds whatever Reset puts
            // there.
            if (a.mStereo)
            {
                a.Reset(mode);
                a.mLCRMode = eLCRModeLCR;
            }
            a.mStereo = false;
            a.mLeft = false;
        }
    }
}

void cInputMixer::NewInputStereoConfiguration()
{
    // The order matters: pairing flags first, then for each input the 5.1 pan gains before the raw
    // gains. The settings are reported last, so that subscribers get the finished values.
    ConfigureInputStereoStatus();
    const bool surround = GetMixerConfiguration().mMainMixMode == eMainMix51Surround;
    for (UBYTE input = 0; input < cNumberOfInputs; ++input)
    {
        if (surround)
            Calculate5P1Surround(&Attributes(0), input);
        SetAndInformAllRawGains(input);
    }
    InformObjectsOfNewSettings();
    if (iPAFLArbiter* dcas = GetPAFLArbiter())
        dcas->SetPAFLActiveLEDS();
}

void cInputMixer::SetAndInformAllRawGains(UBYTE input)
{
    // A right member's levels follow its left member's fader and DCAs.
    const UBYTE totalFrom = GetInputAttributes(input).IsRightMember() ? UBYTE(input - 1) : input;
    // Worked out once and shared by all mixes of this input. For the pair 6 and 7, input 7 uses
    // the total of input 6, but CalculateGain is still asked for input 7 itself.
    const GAIN total = CalculateTotalMainGain(totalFrom);
    for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
        SetRawGainAndInform(input, mix, CalculateGain(input, mix, total));
}

void cInputMixer::RefreshGainsForNewSourcePoint(UBYTE mix)
{
    // Sends the stored raw gains to the driver again without recalculating them or telling
    // subscribers. A mix out of range, or a mixer without a driver, does nothing.
    if (mix >= cNumberOfMixes || !GetDriver())
        return;
    for (UBYTE input = 0; input < cNumberOfInputs; ++input)
        GetDriver()->SetMatrixGain(input, mix, GetRawGain(input, mix), 0);
}

// ---- MIDI ----

UBYTE cInputMixer::LeftMemberOf(UBYTE input) const
{
    // Clearing the lowest bit turns a stereo 7 into 6 and leaves 6 as it is; a mono 7 stays 7.
    return GetInputAttributes(input).mStereo ? UBYTE(input & ~1) : input;
}

void cInputMixer::MIDISetMainGain(UBYTE input, UWORD word)
{
    // A number beyond the last input is dropped without a trace. The check must stay ahead of
    // LeftMemberOf, which reads the attributes of that input.
    if (input >= cNumberOfInputs)
        return;
    const sParameter parameter{eMainGain, LeftMemberOf(input), 0};
    // Going straight to ApplyAndInform means that a level from MIDI is neither echoed back to MIDI
    // nor spread over the input's gang.
    ApplyAndInform(parameter, word);
}

void cInputMixer::MIDISetMainMute(UBYTE input, bool mute)
{
    if (input >= cNumberOfInputs)
        return;
    const sParameter parameter{eMute, LeftMemberOf(input), 0};
    // The bool travels as the parameter word 0 or 1.
    ApplyAndInform(parameter, mute);
}

void cInputMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (input >= cNumberOfInputs)
        return;
    const sParameter parameter{eMainOn, LeftMemberOf(input), 0};
    ApplyAndInform(parameter, on);
}

void cInputMixer::MIDISetAuxGain(UBYTE input, UBYTE mix, UWORD word)
{
    // The mix is checked as well, because it becomes the index of the parameter.
    if (input >= cNumberOfInputs || mix >= cNumberOfMixes)
        return;
    const sParameter parameter{eSendLevel, LeftMemberOf(input), mix};
    ApplyAndInform(parameter, word);
}

void cInputMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (input >= cNumberOfInputs || dca >= cNumberOfDCAs)
        return;
    const sParameter parameter{eInDCAGroup, input, dca};
    ApplyAndInform(parameter, on);
}

// ---- Gang sync ----

void cInputMixer::SyncParameter(eParameter kind, UBYTE a, UBYTE b, UBYTE index)
{
    // In the Sync methods a is the source and b the input that is overwritten. Inputs are traced
    // counting from one, so input 0 appears as input 1.
    if (a >= cNumberOfInputs || b >= cNumberOfInputs)
    {
        KV_ERR("Input Mixer - gang sync from input %d to input %d out of range", a + 1, b + 1);
        return;
    }
    // The index selects the mix or the DCA for kinds that have one of each. Because the copy uses
    // ApplyAndInform, it does not set off a further spread over the gang that is being synced.
    ApplyAndInform({kind, b, index}, ChannelParameterValue({kind, a, index}));
}

void cInputMixer::SyncEveryMix(eParameter kind, UBYTE a, UBYTE b)
{
    for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
        SyncParameter(kind, a, b, mix);
}

void cInputMixer::SyncMainGain(UBYTE a, UBYTE b)
{
    SyncParameter(eMainGain, a, b);
}

void cInputMixer::SyncMainMute(UBYTE a, UBYTE b)
{
    SyncParameter(eMute, a, b);
}

void cInputMixer::SyncImageControl1(UBYTE a, UBYTE b)
{
    SyncParameter(eImageControl1, a, b);
}

void cInputMixer::SyncImageControl2(UBYTE a, UBYTE b)
{
    SyncParameter(eImageControl2, a, b);
}

void cInputMixer::SyncMainDivergence(UBYTE a, UBYTE b)
{
    SyncParameter(eDivergence, a, b);
}

void cInputMixer::SyncMainLFESend(UBYTE a, UBYTE b)
{
    SyncParameter(eLFESend, a, b);
}

void cInputMixer::SyncMainNonLFELevel(UBYTE a, UBYTE b)
{
    SyncParameter(eNonLFELevel, a, b);
}

void cInputMixer::SyncMainOn(UBYTE a, UBYTE b)
{
    SyncParameter(eMainOn, a, b);
}

void cInputMixer::SyncMainMonoOn(UBYTE a, UBYTE b)
{
    SyncParameter(eMainMonoOn, a, b);
}

// Copies the kinds that cLinks ties to eLinkRouting, so a kind that gains or loses that link has
// to be added or removed here too. Otherwise members would follow later changes to a setting that
// was never brought into line.
void cInputMixer::SyncMainRouting(UBYTE a, UBYTE b)
{
    SyncMainOn(a, b);
    SyncMainMonoOn(a, b);
    // Outside 5.1 the pan law does not use the non-LFE level, so it and the LFE send are left as
    // they are in b.
    if (GetMixerConfiguration().mMainMixMode == eMainMix51Surround)
    {
        SyncMainLFESend(a, b);
        SyncMainNonLFELevel(a, b);
    }
    SyncGroupOnSwitches(a, b);
    SyncAuxOnSwitches(a, b);
    SyncAuxPreSwitches(a, b);
    SyncAuxGains(a, b);
    SyncDCAGroupSwitches(a, b);
}

void cInputMixer::SyncGroupOnSwitches(UBYTE a, UBYTE b)
{
    SyncEveryMix(eGroupOn, a, b);
}

void cInputMixer::SyncAuxOnSwitches(UBYTE a, UBYTE b)
{
    SyncEveryMix(eAuxOn, a, b);
}

void cInputMixer::SyncAuxPreSwitches(UBYTE a, UBYTE b)
{
    SyncEveryMix(eAuxPre, a, b);
}

void cInputMixer::SyncAuxGains(UBYTE a, UBYTE b)
{
    SyncEveryMix(eSendLevel, a, b);
}

void cInputMixer::SyncAuxPans(UBYTE a, UBYTE b)
{
    // Pans are copied for the even mixes only, 0, 2, 4 and so on, one for each pair of mixes.
    for (UBYTE mix = 0; mix < cNumberOfMixes; mix = UBYTE(mix + 2))
        SyncParameter(eAuxPan, a, b, mix);
}

void cInputMixer::SyncDCAGroupSwitches(UBYTE a, UBYTE b)
{
    // Switches that are off in a are copied too, so b ends up in the same DCA groups as a rather
    // than in the groups of both.
    for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
        SyncParameter(eInDCAGroup, a, b, dca);
}
