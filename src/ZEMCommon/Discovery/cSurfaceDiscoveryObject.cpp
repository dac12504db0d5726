/*
 * Hands each outcome of the surface enquiry, and each application state the surface reports, to
 * the application interface, or drops it when no application was given. The enquiry runs in the
 * base classes, which call these overrides while handling messages and ticks; nothing is decided
 * or stored here.
 */
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

#include "ZEMCommon/Discovery/cApplicationSurfaceInterface.h"

cSurfaceDiscoveryObject::cSurfaceDiscoveryObject(const char* name, const char* hostPrefix,
                                                 cApplicationSurfaceInterface* application, unsigned attemptsAllowed,
                                                 bool findNow)
    : cSurfaceDiscoveryObjectBase(name, hostPrefix, attemptsAllowed, findNow)
    , mApplication(application)
{
}

cSurfaceDiscoveryObject::~cSurfaceDiscoveryObject()
{
    // Leaves the router while the overrides below still exist, so that no message reaches a partly
    // destroyed object.
    Unregister();
}

// Busy texts are dropped: the surface enquiry shows the application no progress.
void cSurfaceDiscoveryObject::SendChangeBusyMessageMessage(char*) {}

void cSurfaceDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mApplication)
        mApplication->SurfaceUnitTypeInvalid();
}

void cSurfaceDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mApplication)
        mApplication->SurfaceConnectionTimeout();
}

void cSurfaceDiscoveryObject::SendVersionMismatchMessage()
{
    if (mApplication)
        mApplication->SurfaceVersionMissmatch();
}

void cSurfaceDiscoveryObject::SurfacesConnectionState(eSurfaceApplicationState state,
                                                      eSurfaceConnectionFailedSubTypes subType)
{
    if (mApplication)
        mApplication->SurfacesConnectionState(state, subType);
}

void cSurfaceDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mApplication)
        mApplication->SurfaceInitialEnquiryComplete();
}
