#pragma once

#include "KVTypes.h"

// Decides what a closed connection does to the system builder's queue, and
// hears of the links the builder gives up.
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
    // The builder gave up a link because the name on another unit (host
    // prefix and object name) was not found in time: the unit answered that
    // it has no such object (answered), or never answered at all. Called on
    // the message pump under the dispatch lock.
    virtual void LinkGivenUp(const char* name, bool answered)
    {
        (void)name;
        (void)answered;
    }
};
