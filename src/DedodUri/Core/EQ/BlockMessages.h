#pragma once

// The two messages every block object sends of its own accord: an inform of
// one of its values to all its subscribers (nobody sent it, so nobody is
// skipped), and an answer to one subscriber (a sync-up or a reply). Both are
// built in the object's own out message. An inform goes through the
// InformOtherObjects of the type it is given: an audio object's stays quiet
// while its informs are switched off.

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cNetObject;

namespace BlockMessages
{
// Fills out as an inform of method from object, from no connection to nobody in particular.
void FillInform(const cNetObject& object, cKVNetMessage& out, UWORD method, const UBYTE* payload, UWORD length);

template<typename tObject>
void InformOwn(tObject& object, cKVNetMessage& out, UWORD method, const UBYTE* payload, UWORD length)
{
    FillInform(object, out, method, payload, length);
    object.InformOtherObjects(out);
}

void Answer(const cNetObject& object, cKVNetMessage& out, UWORD connectionId, UWORD handle, UWORD method,
            const UBYTE* payload, UWORD length);
}
