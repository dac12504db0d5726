#include "ZEMCommon/cByteStatusObject.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

bool cByteStatusObject::ReadByteStatus(const cKVNetMessage& message, const char* what, const char* mismatch,
                                       UBYTE& value)
{
    if (!RequirePayload(message, cStatusLength, what))
        return false;
    cKVNetReader in(message);
    if (in.Byte() != cStatusVersion)
    {
        KV_ERR("%s", mismatch);
        return false;
    }
    value = in.Byte();
    return true;
}

void cByteStatusObject::ReplyByteStatus(const cKVNetMessage& request, UBYTE value)
{
    PrepareReply(request, cStatusLength);
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    writer.Byte(value);
    SyscallSendMessage(mOutMessage);
}
