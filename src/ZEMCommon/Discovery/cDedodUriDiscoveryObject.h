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
    // Publishes the configuration for readers off the message-pump thread
    // when this is the program's current engine-rack object.
    void ConfigurationStored() override;

private:
    cApplicationDedoduriInterface* mApplication;
};
