#pragma once

#include "KVTypes.h"

// Decides what a closed connection does to the system builder's queue.
class cConnectionTerminatedBehaviourDelegate
{
public:
    enum eConnectionTerminatedBehaviour
    {
        eKeepWorking = 0, // re-seek the object that was on the closed connection
        eAbortAll = 1,    // abort every queued link
    };

    virtual ~cConnectionTerminatedBehaviourDelegate() = default;
    virtual eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) = 0;
};
