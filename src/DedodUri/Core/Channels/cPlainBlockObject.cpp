/*
 * Offers each message to the scene methods first, then to the block's own parameters and last to
 * the framework. Status replies are built in the object's shared outgoing message.
 */
#include "DedodUri/Core/Channels/cPlainBlockObject.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"

#include <cstring>

cPlainBlockObject::cPlainBlockObject(const char* name, UWORD numberOfParameters, bool ticked, UBYTE sceneMethods)
    : cNetObject(name, numberOfParameters, ticked, false)
    , cBlockSceneMethods(sceneMethods)
{
}

void cPlainBlockObject::EntrypointMessage(cKVNetMessage& message)
{
    if (AnswerSceneMethod(message, GetName()))
        return;
    // A scene method the block does not take part in is the framework's.
    if (!IsSceneMethod(message.mMethod) && HandleParameter(message))
        return;
    cNetObject::EntrypointMessage(message);
}

void cPlainBlockObject::ReplyStatus(const cKVNetMessage& request, const UBYTE* record)
{
    // A record passed in must hold StatusLength() bytes, because that many are copied whatever its
    // real size.
    PrepareReply(request, StatusLength());
    if (record)
        std::memcpy(mOutMessage.Data(), record, StatusLength());
    else
    {
        cKVNetWriter writer(mOutMessage);
        WriteStatus(writer);
    }
    SyscallSendMessage(mOutMessage);
}

bool cPlainBlockObject::ReadParameterByte(const cKVNetMessage& message, UBYTE& value) const
{
    cKVNetReader reader(message);
    // The value is assigned before the length is checked, so it counts only when true is returned.
    value = reader.Byte();
    return reader.Complete(GetName());
}
