/*
 * Keeps a single flag in battery-backed storage and tells subscribers when it is set. It can
 * change through the parameter itself, a recalled status or a return to the default, and each path
 * stores the flag before telling anyone. The constructor must allocate the storage first, since
 * the flag is reached through a pointer.
 */
#include "DedodUri/Core/EQ/cPEQAttributesNetObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/EQ/BlockMessages.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

cPEQAttributesNetObject::cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage,
                                                 bool allowFullRange)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mDefault(allowFullRange)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAllowFullRange = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // With good sentinels the stored flag stands and allowFullRange matters only for a later
    // return to the default. Otherwise the default is stored, and the sentinels are written after
    // it.
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        *mAllowFullRange = BoolToUBYTE(mDefault);
        InformFlag();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
}

cPEQAttributesNetObject::~cPEQAttributesNetObject()
{
    Unregister();
}

void cPEQAttributesNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    // Both forms of recall are handled alike, as this object keeps no safe state of its own.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
    {
        // Version first, then the flag, the order in which SetStatus reads them back.
        const UBYTE status[cStatusLength] = {cStatusVersion, *mAllowFullRange};
        BlockMessages::Answer(*this, mOutMessage, message.mConnectionId, message.mSource, M_REPLY_OK, status,
                              cStatusLength);
        return;
    }
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        *mAllowFullRange = BoolToUBYTE(mDefault);
        // Sent even if the flag already had its default value, unlike a recall, which is silent
        // when nothing changes.
        InformFlag();
        return;
    case P_ALLOW_FULL_RANGE:
    {
        cKVNetReader reader(message);
        const UBYTE allow = reader.Byte();
        // Checked before the store, so an incomplete message leaves the flag as it was.
        if (!reader.Complete(GetName()))
            return;
        *mAllowFullRange = BoolToUBYTE(allow != 0);
        InformOtherObjects(message);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cPEQAttributesNetObject::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    const UBYTE flag = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("PEQ - Mismatch version numbers");
        return;
    }
    SetAllowFullRange(UBYTEToBool(flag));
}

// Returning early on an equal value keeps repeated recalls from sending messages to every follower
// of the flag.
void cPEQAttributesNetObject::SetAllowFullRange(bool allow)
{
    if (allow == GetAllowFullRange())
        return;
    *mAllowFullRange = BoolToUBYTE(allow);
    InformFlag();
}

void cPEQAttributesNetObject::InformFlag()
{
    InformSubscribersUBYTE(P_ALLOW_FULL_RANGE, *mAllowFullRange);
}

void cPEQAttributesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != P_ALLOW_FULL_RANGE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendUBYTE(connectionId, handle, destinationMethod, *mAllowFullRange);
}
