#pragma once

// How the surface discovery object reports to its owner. Every call arrives
// on the message-pump thread, under the dispatch lock; an owner that must act
// elsewhere queues the request. An owner must not replace or delete the
// discovery object from inside a call.

#include "Surface/Protocol/eSurfaceApplicationState.h"

class cApplicationSurfaceInterface
{
public:
    // The surface was not found or did not answer.
    virtual void SurfaceConnectionTimeout() = 0;
    // The unit that answered is no surface.
    virtual void SurfaceUnitTypeInvalid() = 0;
    virtual void SurfaceVersionMissmatch() = 0;
    virtual void SurfaceInitialEnquiryComplete() = 0;
    // The surface reported its application state.
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;

protected:
    ~cApplicationSurfaceInterface() = default;
};
