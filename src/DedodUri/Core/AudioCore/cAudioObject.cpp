/*
 * Sends an audio object's informs through cNetObject, and drops them without queuing while its
 * flag forbids them.
 */
#include "DedodUri/Core/AudioCore/cAudioObject.h"

cAudioObject::cAudioObject(const char* name, UWORD numberOfParameters, bool ticked)
    : cNetObject(name, numberOfParameters, ticked, false)
{
}

void cAudioObject::InformOtherObjects(const cKVNetMessage& message)
{
    if (mAllowInformOtherObjects)
        cNetObject::InformOtherObjects(message);
}
