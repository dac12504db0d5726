/*
 * Builds messages in a buffer the caller supplies: one helper sets source, method and payload, and
 * the public functions add the addressing. FillInform leaves the sending to its caller, while
 * Answer sends at once.
 */
#include "DedodUri/Core/EQ/BlockMessages.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"

#include <cstring>

namespace BlockMessages
{
namespace
{
void Fill(const cNetObject& object, cKVNetMessage& out, UWORD method, const UBYTE* payload, UWORD length)
{
    out.mSource = object.GetHandle();
    out.mMethod = method;
    out.SetLength(length);
    // An empty message may come with a null payload, which memcpy must not be given even for zero
    // bytes.
    if (length)
        std::memcpy(out.Data(), payload, length);
}
}

void FillInform(const cNetObject& object, cKVNetMessage& out, UWORD method, const UBYTE* payload, UWORD length)
{
    Fill(object, out, method, payload, length);
    out.mConnectionId = KVNet::cNoConnection;
    out.mDestination = KVNet::cNoHandle;
}

void Answer(const cNetObject& object, cKVNetMessage& out, UWORD connectionId, UWORD handle, UWORD method,
            const UBYTE* payload, UWORD length)
{
    Fill(object, out, method, payload, length);
    out.mConnectionId = connectionId;
    out.mDestination = handle;
    SyscallSendMessage(out);
}
}
