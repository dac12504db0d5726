/*
 * Keeps one tap point and three on/off options in battery-backed storage and passes changes on to
 * the linked direct outputs. Single parameter messages and whole scene records both end in Store,
 * whose result decides whether the links are told. A newly linked object is answered with the
 * current value straight away. The storage must be allocated before anything else runs, because
 * the accessors read through its pointers without a check.
 */
#include "DedodUri/Core/Channels/cDirectOutputGlobal.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/Channels/cDirectOutput.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

cDirectOutputGlobal::cDirectOutputGlobal(cNonVolatileStorageManager& storage)
    : cBlockAudioObject(DirectOutputProtocol::cGlobalName, cNumberOfParameters)
{
    AllocateStorage(storage);
    // Storage that fails the sentinel check gets defaults: post-gate tap and all three options
    // off. The sentinels are set after the values, so the block counts as valid only once it is
    // filled.
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        *mTapPoint = eInputSourcePostGate;
        *mFollowMute = 0;
        *mFollowFader = 0;
        *mCompensation = 0;
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    // Each direct output takes the settings from here; the first follow-mute
    // value it hears is what lets it write its level.
    const char* format = cInputChannel::BlockNameFormat(cInputChannel::eDirectOutput);
    // Counting starts at 1 because the channels build their block names from the input number plus
    // one; the links find their targets by these names.
    for (int n = 1; n <= cNumberOfDirectOutputs; ++n)
    {
        const cAudioCoreName directOutput(format, n);
        CreateAssignmentsUtility(GetName(), P_TAP_POINT, directOutput, cDirectOutput::P_TAP_POINT, false, 0, 1);
        CreateAssignmentsUtility(GetName(), P_FOLLOW_FADER, directOutput, cDirectOutput::P_FOLLOW_FADER, false, 0, 1);
        CreateAssignmentsUtility(GetName(), P_FOLLOW_MUTE, directOutput, cDirectOutput::P_FOLLOW_MUTE, false, 0, 1);
        CreateAssignmentsUtility(GetName(), P_COMPENSATION, directOutput, cDirectOutput::P_COMPENSATION, false, 0, 1);
    }
}

cDirectOutputGlobal::~cDirectOutputGlobal()
{
    Unregister();
}

// The tap point takes a whole SLONG here, although messages and scene records carry it as one
// byte.
void cDirectOutputGlobal::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mTapPoint = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mFollowMute = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mFollowFader = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mCompensation = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

void cDirectOutputGlobal::EntrypointMessage(cKVNetMessage& message)
{
    // This one method skips cBlockAudioObject and goes straight to cNetObject.
    if (message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cBlockAudioObject::EntrypointMessage(message);
}

// Null means either the tap point or an unknown method, so callers have to tell those two apart
// themselves.
UBYTE* cDirectOutputGlobal::Flag(UWORD method) const
{
    switch (method)
    {
    case P_FOLLOW_FADER:
        return mFollowFader;
    case P_FOLLOW_MUTE:
        return mFollowMute;
    case P_COMPENSATION:
        return mCompensation;
    default:
        return nullptr;
    }
}

UBYTE cDirectOutputGlobal::Value(UWORD method) const
{
    if (method == P_TAP_POINT)
        return UBYTE(*mTapPoint);
    const UBYTE* flag = Flag(method);
    return flag ? BoolToUBYTE(*flag != 0) : 0;
}

// Sends the stored value rather than a received message, which suits a scene record, where one
// message carries several settings.
void cDirectOutputGlobal::Inform(UWORD method)
{
    const UBYTE value = Value(method);
    InformOwn(method, &value, 1);
}

bool cDirectOutputGlobal::SetGlobalSource(eInputChannelSourcePoint point)
{
    // The object is marked changed even when the point stays the same; only the return value tells
    // the two cases apart.
    mChanged = true;
    if (*mTapPoint == point)
        return false;
    *mTapPoint = point;
    return true;
}

// Any method without a flag is taken as the tap point, so callers must rule out unknown methods
// first. With a stored 0, a received 1 returns true, and the same 1 again returns false.
bool cDirectOutputGlobal::Store(UWORD method, UBYTE byte)
{
    UBYTE* flag = Flag(method);
    if (!flag)
    {
        const bool changed = *mTapPoint != byte;
        *mTapPoint = byte;
        return changed;
    }
    const UBYTE on = BoolToUBYTE(UBYTEToBool(byte));
    const bool changed = on != *flag;
    *flag = on;
    return changed;
}

// False means the method is not a setting of this object. A message that fails the reader's check
// still returns true: it is used up, but nothing is stored.
bool cDirectOutputGlobal::HandleParameter(const cKVNetMessage& message)
{
    UBYTE* flag = Flag(message.mMethod);
    if (!flag && message.mMethod != P_TAP_POINT)
        return false;
    cKVNetReader reader(message);
    const UBYTE byte = reader.Byte();
    if (!reader.Complete(GetName()))
        return true;
    mChanged = true;
    if (Store(message.mMethod, byte))
        InformOtherObjects(message);
    return true;
}

void cDirectOutputGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_TAP_POINT && !Flag(sourceMethod))
    {
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UBYTE value = Value(sourceMethod);
    AnswerNewObject(connectionId, handle, destinationMethod, &value, 1);
}

// SetStatus reads the values back by position, counting up from PARAMETER_BASE, so this order must
// follow the parameter numbers. The version and four values make up the five bytes of
// cStatusLength.
void cDirectOutputGlobal::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    writer.Byte(Value(P_TAP_POINT));
    writer.Byte(Value(P_FOLLOW_FADER));
    writer.Byte(Value(P_FOLLOW_MUTE));
    writer.Byte(Value(P_COMPENSATION));
}

void cDirectOutputGlobal::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("%s - Version number mismatch: %d", GetName(), version);
        return;
    }
    // The whole record is read before any value is stored, so a record that is cut short changes
    // nothing.
    UBYTE values[cNumberOfParameters];
    reader.Bytes(values, cNumberOfParameters);
    if (!reader.Complete(GetName()))
        return;
    for (UWORD i = 0; i < cNumberOfParameters; ++i)
    {
        const UWORD method = UWORD(PARAMETER_BASE + i);
        if (Store(method, values[i]))
            Inform(method);
    }
    mChanged = true;
}
