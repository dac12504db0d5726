/*
 * Keeps two metering source choices, one for inputs and one for mixes, directly in battery-backed
 * memory, so a write through either pointer is already the stored setting. Network messages can
 * set one choice, or read and write both as a short versioned record. Changes are passed on to
 * subscribers, and a new subscriber is sent the current value.
 */
#include "DedodUri/Core/Services/cMeteringSourcesGlobal.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cNonVolatileStorageManager& storage)
    : cNetObject(MeteringSourcesProtocol::cGlobalName, cNumberOfParameters, false, false)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mInputSource = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mMixSource = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // The values are written before the sentinels, so an interrupted first setup does not leave
    // unset values marked as valid.
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        *mInputSource = cDefaultInputSource;
        *mMixSource = cDefaultMixSource;
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    // Applied to storage that passed the check too, so a 1 kept from earlier becomes 2 at
    // start-up.
    if (*mInputSource == cRetiredInputSource)
        *mInputSource = cReplacementInputSource;
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal()
{
    Unregister();
}

void cMeteringSourcesGlobal::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case P_INPUT_SOURCE:
    case P_MIX_SOURCE:
    {
        cKVNetReader reader(message);
        const UBYTE source = reader.Byte();
        // An incomplete message is dropped before it can change the stored choice.
        if (!reader.Complete(GetName()))
            return;
        *(message.mMethod == P_INPUT_SOURCE ? mInputSource : mMixSource) = source;
        // The received message itself is forwarded, even when the value is the same as before;
        // SetStatus informs only on a change.
        InformOtherObjects(message);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cMeteringSourcesGlobal::GetStatus(const cKVNetMessage& request)
{
    PrepareReply(request, cStatusLength);
    cKVNetWriter writer(mOutMessage);
    // The order must match SetStatus: version, input, mix. With the defaults the record is 2, 5,
    // 15.
    writer.Byte(cStatusVersion);
    writer.Byte(UBYTE(*mInputSource));
    writer.Byte(UBYTE(*mMixSource));
    SyscallSendMessage(mOutMessage);
}

void cMeteringSourcesGlobal::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    // Checked before the other bytes are read, as a newer record may be laid out differently.
    if (version > cStatusVersion)
    {
        KV_ERR("Metering sources global version mismatch");
        return;
    }
    const UBYTE input = reader.Byte();
    const UBYTE mix = reader.Byte();
    // Both bytes are read before either is stored, so a truncated record changes nothing.
    if (!reader.Complete(GetName()))
        return;
    // Only version 1 records are translated: 1, 1, 15 selects input source 2, while 2, 1, 15 keeps
    // 1.
    const SLONG newInput = version == 1 && input == cRetiredInputSource ? cReplacementInputSource : input;
    if (newInput != *mInputSource)
    {
        *mInputSource = newInput;
        InformSubscribersUBYTE(P_INPUT_SOURCE, UBYTE(newInput));
    }
    if (mix != *mMixSource)
    {
        *mMixSource = mix;
        InformSubscribersUBYTE(P_MIX_SOURCE, mix);
    }
}

void cMeteringSourcesGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod == P_INPUT_SOURCE || sourceMethod == P_MIX_SOURCE)
    {
        // Goes to the new subscriber alone, under the method it asked for.
        SendUBYTE(connectionId, handle, destinationMethod,
                  UBYTE(sourceMethod == P_INPUT_SOURCE ? *mInputSource : *mMixSource));
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
