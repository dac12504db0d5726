/*
 * Passes each accepted surface state on to the surface root: on connection the show file manager
 * is requested first, then the identification object is told of the state.
 */
#include "ZEMEditor/cSurfaceStateMachine.h"

#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"

cSurfaceStateMachine::cSurfaceStateMachine()
    : cApplicationStateMachine(ApplicationStates::cSurfaceAllowedRequests, "mSurfaceApplicationState")
{
}

void cSurfaceStateMachine::Request(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType,
                                   cSurface* surface)
{
    if (!Take(state))
        return;
    KV_DIAG("SurfaceActionStateChange SurfaceIdentification %d :: %d", static_cast<int>(state),
            static_cast<int>(subType));
    // Take has already changed the state here, so a null surface costs only the two calls below.
    if (!surface)
        return;
    if (state == SAS_CONNECTED_OK)
        surface->CreateShowFileManager();
    if (surface->GetIdentification())
        surface->GetIdentification()->ApplicationStateChanged(state, subType);
}
