#pragma once

// The surface discovery object of the program: reports the enquiry's outcome
// and the surface's application state to the application.

#include "ZEMCommon/Discovery/cSurfaceDiscoveryObjectBase.h"

class cApplicationSurfaceInterface;

class cSurfaceDiscoveryObject : public cSurfaceDiscoveryObjectBase
{
public:
    cSurfaceDiscoveryObject(const char* name, const char* hostPrefix, cApplicationSurfaceInterface* application,
                            unsigned attemptsAllowed, bool findNow);
    ~cSurfaceDiscoveryObject() override;

protected:
    void SendChangeBusyMessageMessage(char* text) override;
    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    void SendInitialEnquiryCompleteMessage() override;

private:
    cApplicationSurfaceInterface* mApplication;
};
