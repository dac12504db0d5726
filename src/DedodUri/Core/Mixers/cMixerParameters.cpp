/*
 * Translates between network method numbers and channel settings in both directions. An incoming
 * message is decoded into a kind, an input and an index; its value is read as a word or a byte
 * according to the kind, checked, handed to the matching setter and then passed on to other
 * objects. Reports and the answer to a new subscriber take the reverse path, reading the value
 * from the input's attributes. The table of widths must follow the order of the parameter kinds,
 * because both directions index it by kind.
 */
#include "DedodUri/Core/Mixers/cMixer.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

namespace MixerChannelParameters
{
// Whether each kind travels as a word (gains, positions) or a byte.
// clang-format off
constexpr bool cWord[cMixer::cNumberOfParameterKinds] = {
    true,  // raw gain
    true,  // main gain
    false, // main on
    false, // main mono on
    false, // mute
    true,  // image control 1
    true,  // image control 2
    false, // LCR mode
    true,  // divergence
    true,  // LFE send
    true,  // non-LFE level
    false, // PAFL on
    false, // group on
    false, // aux on
    false, // aux pre
    true,  // send level
    true,  // aux pan
    false, // in DCA group
    false, // muted by DCA
    false, // wedge on
    false, // IEM on
    false, // all group on
    false, // all aux on
    false, // all aux pre
};
// clang-format on

// The one-input switch that an all-input switch sets.
cMixer::eChannelParameter SingleChannelSwitch(cMixer::eChannelParameter kind)
{
    // Meant only for the all-input kinds: anything that is not an aux switch comes out as
    // eGroupOn, so callers check with IsAllChannelsSwitch first.
    switch (kind)
    {
    case cMixer::eAllAuxOn:
        return cMixer::eAuxOn;
    case cMixer::eAllAuxPre:
        return cMixer::eAuxPre;
    default:
        return cMixer::eGroupOn;
    }
}
}

cMixer::sChannelParameter cMixer::DecodeChannelParameter(const tParameterRanges& ranges, UWORD method)
{
    // The first range that holds the method wins, so the ranges must not overlap.
    for (int kind = 0; kind < cNumberOfParameterKinds; ++kind)
    {
        const sParameterRange& range = ranges[kind];
        if (method < range.mBase || method >= range.mBase + range.mStride * range.mInputs)
            continue;
        // With a base of 100, a stride of 4 and 3 inputs the range is 100 to 111, and method 109
        // has offset 9: input 9 / 4 = 2, index 9 % 4 = 1. A stride of 0 makes the range empty, so
        // the divisions below are never reached with it.
        const int offset = method - range.mBase;
        return {eChannelParameter(kind), UBYTE(offset / range.mStride), UBYTE(offset % range.mStride)};
    }
    return {};
}

UWORD cMixer::ChannelParameterMethod(const tParameterRanges& ranges, const sChannelParameter& parameter)
{
    // The inverse of DecodeChannelParameter. The kind indexes the table unchecked, so it has to be
    // a real kind and not eNoParameter.
    const sParameterRange& range = ranges[parameter.mKind];
    return UWORD(range.mBase + parameter.mInput * range.mStride + parameter.mIndex);
}

bool cMixer::IsWordParameter(eChannelParameter kind)
{
    // A kind outside the table counts as a byte instead of reading beyond the array.
    return kind >= 0 && kind < cNumberOfParameterKinds && MixerChannelParameters::cWord[kind];
}

// Validation comes first, in a switch of its own, so a refused value leaves the state untouched.
// True tells that the value was handed to a setter, not that the setter accepted it: SetPAFLState,
// for one, can still ignore a bad bus. False means nothing was applied.
bool cMixer::ApplyChannelParameter(const sChannelParameter& parameter, UWORD value)
{
    const UBYTE input = parameter.mInput;
    const UBYTE index = parameter.mIndex;
    // A switch byte other than 0 or 1 is traced with this object and the switch.
    const auto on = [this, value](const char* what) { return UBYTEToBool(UBYTE(value), GetName(), what); };
    // Both conversions are made for every kind, but each case uses just the one that fits it. The
    // switch conversion is a lambda because it traces odd values and must run only for switches.
    const GAIN gain = UWORDToGain(value);
    // Positions sit in the high byte of a word: position 5 becomes 0x0500. The range check below
    // comes before any use of the result, as larger values could lose upper bits in this shift.
    const UWORD position = UWORD(value << 8);
    switch (parameter.mKind)
    {
    case eImageControl1:
    case eImageControl2:
    case eDivergence:
    case eAuxPan:
        if (value > cPanLookup::cMaxPosition)
        {
            KV_ERR("%s - position %d of channel %d is beyond %d; ignored", GetName(), value, input + 1,
                   cPanLookup::cMaxPosition);
            return false;
        }
        break;
    case eLCRModeSetting:
        if (value > eLCRModeLCRPlus)
        {
            KV_ERR("%s - unknown LCR mode %d for channel %d; ignored", GetName(), value, input + 1);
            return false;
        }
        break;
    default:
        break;
    }

    switch (parameter.mKind)
    {
    case eRawGain:
        SetRawGain(input, index, gain);
        return true;
    case eMainGain:
        SetMainGain(input, gain);
        return true;
    case eMainOn:
        SetMainOnSwitch(input, on("main on"));
        return true;
    case eMainMonoOn:
        SetMainMonoOnSwitch(input, on("main mono on"));
        return true;
    case eMute:
        SetMainMute(input, on("mute"));
        return true;
    case eImageControl1:
        SetImageControl1(mAttributes, input, position, true);
        SetThisInputsGains(input);
        return true;
    case eImageControl2:
        SetImageControl2(mAttributes, input, position, true);
        SetThisInputsGains(input);
        return true;
    case eLCRModeSetting:
        SetLCRMode(mAttributes, input, eLCRMode(value));
        SetThisInputsGains(input);
        return true;
    case eDivergence:
        SetMainDivergence(mAttributes, input, position, true);
        SetThisInputsGains(input);
        return true;
    case eLFESend:
        SetMainLFESend(input, gain);
        return true;
    case eNonLFELevel:
        SetMainNonLFELevel(input, gain);
        return true;
    case ePAFLOn:
        SetPAFLState(input, index, on("PAFL"));
        return true;
    case eGroupOn:
        SetGroupSwitch(input, index, on("group on"));
        return true;
    case eAuxOn:
        SetAuxOnSwitch(input, index, on("aux on"));
        return true;
    case eAuxPre:
        SetAuxPreSwitch(input, index, on("aux pre"));
        return true;
    case eSendLevel:
        SetAuxGain(input, index, gain);
        return true;
    case eAuxPan:
        SetAuxPan(mAttributes, input, index, position, true, false);
        return true;
    case eInDCAGroup:
        // For this kind the index is the DCA, which SetDCAGroupAssign takes before the input.
        SetDCAGroupAssign(index, input, on("DCA assign"));
        return true;
    case eWedgeOn:
        SetWedgeOnSwitch(input, on("wedge on"));
        return true;
    case eIEMOn:
        SetIEMOnSwitch(input, on("IEM on"));
        return true;
    // The all-input switches and eMutedByDCA end up here, as they have no setter for a single
    // input.
    default:
        return false;
    }
}

void cMixer::ApplyAllChannelsSwitch(const sChannelParameter& parameter, bool on)
{
    const eChannelParameter kind = MixerChannelParameters::SingleChannelSwitch(parameter.mKind);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        const sChannelParameter one{kind, input, parameter.mIndex};
        // Inputs already in the wanted state are neither set nor reported, so subscribers hear
        // only of inputs that had to change.
        if ((ChannelParameterValue(one) != 0) == on)
            continue;
        ApplyChannelParameter(one, on);
        InformChannelParameter(one);
    }
}

UWORD cMixer::ChannelParameterValue(const sChannelParameter& parameter) const
{
    const UBYTE input = parameter.mInput;
    const UBYTE index = parameter.mIndex;
    const sInputAttributes& a = mAttributes[input];
    switch (parameter.mKind)
    {
    case eRawGain:
        return GainToUWORD(GetRawGain(input, index));
    case eMainGain:
        // During a cross-fade this is the level reached so far, not the target of the ramp.
        return GainToUWORD(a.mMainGain.mCurrent);
    case eMainOn:
        return a.mMainOn;
    case eMainMonoOn:
        return a.mMainMonoOn;
    case eMute:
        return a.mMute;
    case eImageControl1:
        return a.mImageControl1.Position();
    case eImageControl2:
        return a.mImageControl2.Position();
    case eLCRModeSetting:
        return UWORD(a.mLCRMode);
    case eDivergence:
        // Undoes the shift made on the way in: 0x0500 goes out as 5.
        return UWORD(a.mDivergence >> 8);
    case eLFESend:
        return GainToUWORD(a.mLFESend);
    case eNonLFELevel:
        return GainToUWORD(a.mNonLFELevel);
    case ePAFLOn:
        return a.mPAFLOn[index];
    case eGroupOn:
        return a.mGroupOn[index];
    case eAuxOn:
        return a.mAuxOn[index];
    case eAuxPre:
        return a.mAuxPre[index];
    case eSendLevel:
        return GainToUWORD(a.mSendLevel[index].mCurrent);
    case eAuxPan:
        return a.mAuxPan[index].Position();
    case eInDCAGroup:
        return a.mDCAAssign[index];
    case eMutedByDCA:
        return IsChannelMutedByDCA(input);
    case eWedgeOn:
        return a.mWedgeOn;
    case eIEMOn:
        return a.mIEMOn;
    default:
        return 0;
    }
}

void cMixer::InformChannelParameter(const sChannelParameter& parameter)
{
    InformChannelParameter(parameter, ChannelParameterValue(parameter));
}

void cMixer::InformChannelParameter(const sChannelParameter& parameter, UWORD value)
{
    const UWORD method = MethodOf(parameter);
    if (IsWordParameter(parameter.mKind))
        InformSubscribersUWORD(method, value);
    else
        InformSubscribersUBYTE(method, UBYTE(value));
}

void cMixer::InformChannelRoutingSettings(UBYTE input)
{
    // The loops run over the full array sizes, not the configured counts, so unused buses and
    // mixes are reported too.
    for (UBYTE bus = 0; bus < cNumberOfPAFLBuses; ++bus)
        InformChannelParameter({ePAFLOn, input, bus});
    for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
        InformChannelParameter({eGroupOn, input, mix});
    for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
        for (eChannelParameter kind : {eAuxOn, eAuxPre, eSendLevel, eAuxPan})
            InformChannelParameter({kind, input, mix});
    for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
        InformChannelParameter({eInDCAGroup, input, dca});
}

void cMixer::HandleChannelMessage(cKVNetMessage& message, const char* what)
{
    if (HandleStatusMessage(message))
        return;
    const sChannelParameter parameter = DecodeMethod(message.mMethod);
    // Muted by a DCA follows from the DCAs; it is never set from outside.
    if (parameter.mKind == eNoParameter || parameter.mKind == eMutedByDCA)
    {
        cMixer::EntrypointMessage(message);
        return;
    }
    // The value is used only after Complete has accepted the payload, so a message that fails the
    // check changes nothing.
    cKVNetReader reader(message);
    const UWORD value = IsWordParameter(parameter.mKind) ? reader.Word() : reader.Byte();
    if (!reader.Complete(what))
        return;
    if (IsAllChannelsSwitch(parameter.mKind))
        ApplyAllChannelsSwitch(parameter, UBYTEToBool(UBYTE(value), GetName(), what));
    else if (!ApplyReceivedParameter(parameter, value))
        return;
    // A refused single-input value has already returned above, so it is not passed on.
    InformOtherObjects(message);
}

void cMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const sChannelParameter parameter = DecodeMethod(sourceMethod);
    // An all-input switch has no single value to answer with. The input is checked as well,
    // because a method range may cover more inputs than this mixer has and would then index past
    // its attributes.
    if (parameter.mKind == eNoParameter || IsAllChannelsSwitch(parameter.mKind) || parameter.mInput >= mNumberOfInputs)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD value = ChannelParameterValue(parameter);
    if (IsWordParameter(parameter.mKind))
        SendUWORD(connectionId, handle, destinationMethod, value);
    else
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(value));
}
