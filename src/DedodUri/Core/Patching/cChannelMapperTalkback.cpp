// Talkback and the signal generator take over the external inputs of the
// mixes they are assigned to: talkback while a talk switch is on, the signal
// generator whenever it is assigned; talkback wins over the signal
// generator, and both over the patched source. Every change of what a mix
// hears goes through the change machine of the tick (mute, switch, unmute).

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"

namespace ChannelMapperTalkback
{

// The monitor DSP send points of talkback and the signal generator.
constexpr UWORD cTalkbackSendPoint = 8;
constexpr UWORD cSignalGeneratorSendPoint = 9;

} // namespace ChannelMapperTalkback

bool cChannelMapper::HasRightMember(UBYTE mix) const
{
    return mix % 2 == 0 && mix + 1 < cNumberOfMixes && mMixerConfiguration.IsMixChannelStereo(mix);
}

bool cChannelMapper::StoreMixAssignment(bool* flags, UWORD firstMethod, UBYTE mix, bool on)
{
    if (mix >= cNumberOfMixes)
    {
        KV_ERR("Channel Mapper: assignment of mix %d refused", mix);
        return false;
    }
    // The left member of a stereo bus speaks for both.
    if (mix % 2 == 1 && mMixerConfiguration.IsMixChannelStereo(mix))
        return false;
    flags[mix] = on;
    if (HasRightMember(mix))
    {
        flags[mix + 1] = on;
        InformSubscribersUBYTE(UWORD(firstMethod + mix + 1), BoolToUBYTE(on));
    }
    return true;
}

bool cChannelMapper::SetTalkbackAssignState(UBYTE mix, bool on)
{
    if (!StoreMixAssignment(mTalkbackAssign, eFirstTalkbackAssignMethod, mix, on))
        return false;
    RequestExternalInputChange(mix);
    if (HasRightMember(mix))
        RequestExternalInputChange(UBYTE(mix + 1));
    SendTalkbackActive();
    return true;
}

bool cChannelMapper::SetTalkbackAssignState(cKVNetMessage& message)
{
    const int mix = AssignmentMix(message, eFirstTalkbackAssignMethod);
    if (mix < 0)
        return false;
    SetTalkbackAssignState(UBYTE(mix), UBYTEToBool(message.GetDataBufferUBYTE(0)));
    return true;
}

int cChannelMapper::AssignmentMix(const cKVNetMessage& message, UWORD firstMethod)
{
    const int mix = message.mMethod - firstMethod;
    if (message.Covers(0, 1) && mix >= 0 && mix < cNumberOfMixes)
        return mix;
    KV_ERR("Channel Mapper: assignment on method %d with %d bytes refused", message.mMethod, message.mLength);
    return -1;
}

bool cChannelMapper::SetSignalGeneratorAssignState(UBYTE mix, bool on)
{
    if (!StoreMixAssignment(mSignalGeneratorAssign, eFirstSignalGeneratorAssignMethod, mix, on))
        return false;
    SlateSignalGenerator(mix);
    if (HasRightMember(mix))
        SlateSignalGenerator(UBYTE(mix + 1));
    return true;
}

bool cChannelMapper::SetSignalGeneratorAssignState(cKVNetMessage& message)
{
    const int mix = AssignmentMix(message, eFirstSignalGeneratorAssignMethod);
    if (mix < 0)
        return false;
    SetSignalGeneratorAssignState(UBYTE(mix), UBYTEToBool(message.GetDataBufferUBYTE(0)));
    return true;
}

void cChannelMapper::TalkbackAssignClear()
{
    for (int m = 0; m < cNumberOfMixes; ++m)
    {
        mTalkbackAssign[m] = false;
        RequestExternalInputChange(UBYTE(m));
    }
    SendTalkbackActive();
}

void cChannelMapper::TalkbackTalkChanged()
{
    const bool active = mTalkbackTalk[0] || mTalkbackTalk[1];
    if (active == mTalkbackActive)
        return;
    mTalkbackActive = active;
    for (int m = 0; m < cNumberOfMixes; ++m)
    {
        if (mTalkbackAssign[m])
            RequestExternalInputChange(UBYTE(m));
    }
    SendTalkbackActive();
}

void cChannelMapper::TalkbackReset()
{
    for (int m = 0; m < cNumberOfMixes; ++m)
    {
        if (!mTalkbackAssign[m])
            continue;
        SetTalkbackAssignState(UBYTE(m), false);
        if (mTalkbackAssign[m])
        {
            // A right member whose left member was not assigned: what is
            // reported below must also be what the mix hears.
            mTalkbackAssign[m] = false;
            RequestExternalInputChange(UBYTE(m));
        }
        InformSubscribersUBYTE(UWORD(eFirstTalkbackAssignMethod + m), 0);
    }
}

bool cChannelMapper::GetTalkbackActive() const
{
    if (!mTalkbackActive)
        return false;
    for (int m = 0; m < cNumberOfMixes; ++m)
    {
        if (mTalkbackAssign[m])
            return true;
    }
    return false;
}

void cChannelMapper::SendTalkbackActive()
{
    InformSubscribersUBYTE(eTalkbackActiveMethod, BoolToUBYTE(GetTalkbackActive()));
}

void cChannelMapper::ChangeExternalInputSource(UBYTE mix)
{
    if (mix >= cNumberOfMixes)
    {
        KV_ERR("Channel Mapper: external input of mix %d out of range", mix);
        return;
    }
    sAudioSource source;
    UBYTE offset = 0;
    if (TalkbackHolds(mix))
        source = sAudioSource(eAudioSourceMonitorDSPSend, ChannelMapperTalkback::cTalkbackSendPoint);
    else if (mSignalGeneratorAssign[mix])
        source = sAudioSource(eAudioSourceMonitorDSPSend, ChannelMapperTalkback::cSignalGeneratorSendPoint);
    else
    {
        source = GetExternalAudioSourceFromMixNumber(mix);
        // The right member of a stereo bus takes the next leg of the stored source.
        if (mix % 2 == 1 && mMixerConfiguration.IsMixChannelStereo(mix))
            offset = RightLegOffset(source);
    }
    ConfigurePatchBay(source, UWORD(GetChannelMapIndex(eMixProcessorPort) + 64 + mix), offset, false);
}

void cChannelMapper::SlateTalkback(UBYTE mix)
{
    RequestExternalInputChange(mix);
}

void cChannelMapper::ResetExternalInput(UBYTE mix)
{
    RequestExternalInputChange(mix);
}

void cChannelMapper::SlateSignalGenerator(UBYTE mix)
{
    // Talkback keeps the input while it holds it.
    if (!TalkbackHolds(mix))
        RequestExternalInputChange(mix);
}

void cChannelMapper::ClearSignalGenerator(UBYTE mix)
{
    SlateSignalGenerator(mix);
}

void cChannelMapper::ClearTalkback(UBYTE mix)
{
    if (!(mSignalGeneratorAssign[mix] && TalkbackHolds(mix)))
        RequestExternalInputChange(mix);
}

void cChannelMapper::FillInMessageData(const sAudioSource* sources, UWORD count, int& position)
{
    for (UWORD i = 0; i < count; ++i)
    {
        mOutMessage.SetDataBufferUBYTE(position, UBYTE(sources[i].mSourceType));
        mOutMessage.SetDataBufferUWORD(position + 1, sources[i].mSourceNumber);
        position += cPatchEntryBytes;
    }
}
