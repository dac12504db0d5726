#pragma once

// The engine-rack discovery object of the program: reports the enquiry's
// outcome and the rack's configuration changes to the application.

#include "ZEMCommon/Discovery/cDedodUriDiscoveryObjectBase.h"

class cApplicationDedoduriInterface;

class cDedodUriDiscoveryObject : public cDedodUriDiscoveryObjectBase
{
public:
    cDedodUriDiscoveryObject(const char* name, const char* hostPrefix, cApplicationDedoduriInterface* application,
                             bool wantChannelSelector, unsigned attemptsAllowed, bool findNow);
    ~cDedodUriDiscoveryObject() override;

protected:
    void SendChangeBusyMessageMessage(char* text) override;
    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SendNewMixerConfigurationMessage(bool changed) override;
    void SendNewInputConfigurationMessage() override;
    void SendInitialEnquiryCompleteMessage() override;

private:
    cApplicationDedoduriInterface* mApplication;
};
