/*
 * Routes a block's messages and builds its replies. A message is offered to the scene methods,
 * then to the block's own parameters, and goes to cAudioObject only if both decline.
 */
#include "DedodUri/Core/Channels/cBlockAudioObject.h"

#include "DedodUri/Core/EQ/BlockMessages.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"

cBlockAudioObject::cBlockAudioObject(const char* name, UWORD numberOfParameters, bool ticked)
    : cAudioObject(name, numberOfParameters, ticked)
    , cBlockSceneMethods(eDefaults | eTracking)
{
}

void cBlockAudioObject::EntrypointMessage(cKVNetMessage& message)
{
    if (AnswerSceneMethod(message, GetName()) || HandleParameter(message))
        return;
    cAudioObject::EntrypointMessage(message);
}

void cBlockAudioObject::LoadSceneDefaults()
{
    // Loading defaults counts as a change to the block.
    mChanged = true;
    LoadDefaultsOfCurrentType();
}

void cBlockAudioObject::InformOwn(UWORD method, const UBYTE* payload, UWORD length)
{
    // The cast presents the object as a cAudioObject, whose InformOtherObjects drops messages
    // while informs are switched off.
    BlockMessages::InformOwn(static_cast<cAudioObject&>(*this), mOutMessage, method, payload, length);
}

void cBlockAudioObject::AnswerNewObject(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload,
                                        UWORD length)
{
    BlockMessages::Answer(*this, mOutMessage, connectionId, handle, method, payload, length);
}

void cBlockAudioObject::ReplyStatus(const cKVNetMessage& request)
{
    // The reply is addressed and sized before the writer fills it, so StatusLength must agree with
    // what WriteStatus writes.
    PrepareReply(request, StatusLength());
    cKVNetWriter writer(mOutMessage);
    WriteStatus(writer);
    SyscallSendMessage(mOutMessage);
}
