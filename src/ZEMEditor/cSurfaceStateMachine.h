#pragma once

// What this program reports as a control surface: the surface application
// state, which the surface root's identification object tells its linked
// peers. GUI thread only.

#include "Surface/Protocol/eSurfaceApplicationState.h"
#include "ZEMEditor/cApplicationStateMachine.h"

class cSurface;

class cSurfaceStateMachine : public cApplicationStateMachine
{
public:
    cSurfaceStateMachine();

    eSurfaceApplicationState State() const
    {
        return static_cast<eSurfaceApplicationState>(cApplicationStateMachine::State());
    }
    // An accepted request creates the surface's show file manager on
    // connection and tells the surface's identification object; without a
    // surface root only the state changes.
    void Request(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType, cSurface* surface);
};
