/*
 * Holds the polarity switches as one array of 96 bytes, indexed by bank times 32 plus socket.
 * After construction every switch change goes through Store, which writes the byte, marks the
 * socket changed and has the mapper patch it. Store tells no subscriber: a parameter message is
 * passed on by its handler, while Reset and ApplyStatus send the new byte themselves. The changed
 * flags then decide, in ReplyUpdate, which sockets take their live value in an updated scene
 * record.
 */
#include "DedodUri/Core/Channels/cOutputPolarity.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

#include <cstring>

cOutputPolarity::cOutputPolarity(cNonVolatileStorageManager& storage, iOutputPolarityPatching* mapper)
    : cPlainBlockObject("Output Socket Polarity", cNumberOfSockets, false, eDefaults | eTracking)
    , mMapper(mapper)
{
    // The order of these allocations is the layout in battery-backed storage, so reordering them
    // would misread the state kept from an earlier run.
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSockets = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfSockets));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        // The switches are cleared before the sentinels are written, so a start cut short in
        // between finds wrong sentinels again and clears once more.
        std::memset(mSockets, 0, cNumberOfSockets);
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
}

cOutputPolarity::~cOutputPolarity()
{
    // Done here, while this class's overrides still exist; from a base destructor virtual calls
    // would no longer reach them.
    Unregister();
}

bool cOutputPolarity::GetSocket(eBank bank, UBYTE socket) const
{
    // An out-of-range socket reads as not inverted. Socket 5 of eDravex1 is byte 1 * 32 + 5 = 37.
    return socket < cSocketsPerBank && mSockets[bank * cSocketsPerBank + socket] != 0;
}

void cOutputPolarity::SetSocket(eBank bank, UBYTE socket, bool invert)
{
    // Without this check local socket 40 would land on index 40, which is socket 8 of the next
    // bank.
    if (socket >= cSocketsPerBank)
    {
        KV_ERR("Output Socket Polarity - socket %d out of range", socket);
        return;
    }
    Store(bank * cSocketsPerBank + socket, invert);
}

void cOutputPolarity::Store(int index, bool invert)
{
    // Written before the mapper is called, because the mapper is given just a socket number and
    // has to read the switch back. The index is not checked here; callers keep it within 0..95.
    mSockets[index] = BoolToUBYTE(invert);
    mSocketChanged[index] = true;
    if (!mMapper)
        return;
    // Index 70 gives socket 6 of bank 2, so NewDravex2Polarity(6) is called.
    const UBYTE socket = UBYTE(index % cSocketsPerBank);
    switch (index / cSocketsPerBank)
    {
    case eLocal:
        mMapper->NewLocalOutputPolarity(socket);
        break;
    case eDravex1:
        mMapper->NewDravex1Polarity(socket);
        break;
    default:
        mMapper->NewDravex2Polarity(socket);
        break;
    }
}

void cOutputPolarity::Reset()
{
    // A socket already at normal is skipped, so it is neither patched nor marked changed. Safe
    // flags play no part in a reset.
    auto clear = [this](int index) {
        if (!mSockets[index])
            return;
        Store(index, false);
        InformByte(UWORD(P_FIRST_SOCKET + index), 0);
    };
    for (int socket = 0; socket < cSocketsPerBank; ++socket)
        clear(eLocal * cSocketsPerBank + socket);
    // The two links are cleared in step, socket by socket: 32, 64, 33, 65 and so on.
    for (int socket = 0; socket < cSocketsPerBank; ++socket)
    {
        clear(eDravex1 * cSocketsPerBank + socket);
        clear(eDravex2 * cSocketsPerBank + socket);
    }
}

void cOutputPolarity::SetRecallFilter(bool safe)
{
    for (bool& socketSafe : mSocketSafe)
        socketSafe = safe;
}

bool cOutputPolarity::HasChanged() const
{
    for (bool changed : mSocketChanged)
        if (changed)
            return true;
    return false;
}

void cOutputPolarity::ClearChanged()
{
    for (bool& changed : mSocketChanged)
        changed = false;
}

bool cOutputPolarity::HandleParameter(const cKVNetMessage& message)
{
    const int index = message.mMethod - P_FIRST_SOCKET;
    // The method is tested as well as the index, since a method below the first socket gives a
    // negative index that would pass the upper bound. False hands the message on to the framework.
    if (message.mMethod < P_FIRST_SOCKET || index >= cNumberOfSockets)
        return false;
    UBYTE value = 0;
    // A message without its byte still counts as handled, so it goes no further.
    if (!ReadParameterByte(message, value))
        return true;
    Store(index, UBYTEToBool(value));
    InformOtherObjects(message);
    return true;
}

bool cOutputPolarity::ReadRecord(const cKVNetMessage& message, UBYTE (&sockets)[cNumberOfSockets]) const
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    // The array is filled before the record is checked, so callers must not use it when this
    // returns false.
    reader.Bytes(sockets, cNumberOfSockets);
    if (!reader.Complete(GetName()))
        return false;
    if (version != cStatusVersion)
    {
        KV_ERR("Output Socket Polarity - status version %d unknown, ignored", version);
        return false;
    }
    return true;
}

void cOutputPolarity::ApplyStatus(const cKVNetMessage& message, bool keepSafes)
{
    UBYTE sockets[cNumberOfSockets];
    if (!ReadRecord(message, sockets))
        return;
    for (int index = 0; index < cNumberOfSockets; ++index)
    {
        const bool invert = UBYTEToBool(sockets[index]);
        // Sockets that already match are left alone, which avoids needless patching and keeps
        // their changed flags clear.
        if (invert == (mSockets[index] != 0) || (keepSafes && mSocketSafe[index]))
            continue;
        Store(index, invert);
        InformByte(UWORD(P_FIRST_SOCKET + index), sockets[index]);
    }
}

void cOutputPolarity::ReplyUpdate(const cKVNetMessage& request)
{
    if (!mTrackingChanges)
    {
        ReplyStatus(request);
        return;
    }
    // The store keeps its own value for every socket nobody changed and takes
    // the live value of each one that was changed. Only the reply is merged:
    // the live switches and their changed flags stay as they are.
    UBYTE stored[cNumberOfSockets];
    if (!ReadRecord(request, stored))
    {
        // A record that cannot be read is answered with a failure, so the requester is not left
        // waiting or given a half-merged record.
        ReplyFail(request);
        return;
    }
    // Same layout as WriteStatus: the version byte, then 96 switches, 97 bytes in all.
    UBYTE record[cStatusLength];
    record[0] = cStatusVersion;
    for (int index = 0; index < cNumberOfSockets; ++index)
        record[1 + index] =
            mSocketChanged[index] ? BoolToUBYTE(mSockets[index] != 0) : BoolToUBYTE(UBYTEToBool(stored[index]));
    ReplyStatus(request, record);
}

void cOutputPolarity::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    for (int index = 0; index < cNumberOfSockets; ++index)
        writer.Byte(BoolToUBYTE(mSockets[index] != 0));
}

void cOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int index = sourceMethod - P_FIRST_SOCKET;
    if (sourceMethod >= P_FIRST_SOCKET && index < cNumberOfSockets)
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mSockets[index] != 0));
    else
        cPlainBlockObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
