/*
 * Forwards the outcome of the engine-rack enquiry and the rack's configuration changes to the
 * application interface given at construction. The base class runs the enquiry and calls the Send
 * overrides, which do nothing while the interface is null. Stored configurations take a second
 * path, through cDiscovery, before the application hears of them.
 */
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cDiscovery.h"

cDedodUriDiscoveryObject::cDedodUriDiscoveryObject(const char* name, const char* hostPrefix,
                                                   cApplicationDedoduriInterface* application, bool wantChannelSelector,
                                                   unsigned attemptsAllowed, bool findNow)
    : cDedodUriDiscoveryObjectBase(name, hostPrefix, wantChannelSelector, attemptsAllowed, findNow)
    , mApplication(application)
{
    if (!mApplication)
        KV_ERR("%s - created without an application interface: its results go nowhere", GetName());
}

cDedodUriDiscoveryObject::~cDedodUriDiscoveryObject()
{
    // Done while the overrides of this class still exist: once this body ends, a virtual call
    // would reach the base class, where several of them are pure.
    Unregister();
}

void cDedodUriDiscoveryObject::SendChangeBusyMessageMessage(char*) {}

void cDedodUriDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mApplication)
        mApplication->DedodUriUnitTypeInvalid();
}

void cDedodUriDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mApplication)
        mApplication->DedodUriConnectionTimeout();
}

void cDedodUriDiscoveryObject::SendVersionMismatchMessage()
{
    if (mApplication)
        mApplication->DedodUriVersionMissmatch();
}

void cDedodUriDiscoveryObject::SendNewMixerConfigurationMessage(bool changed)
{
    if (mApplication)
        mApplication->NewMixerConfiguration(GetMixerConfigurationFlag(), changed);
}

void cDedodUriDiscoveryObject::SendNewInputConfigurationMessage()
{
    if (mApplication)
        mApplication->NewInputConfiguration();
}

void cDedodUriDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mApplication)
        mApplication->DedodUriInitialEnquiryComplete();
}

void cDedodUriDiscoveryObject::ConfigurationStored()
{
    // InstanceIfCreated may return null, and then nothing is published.
    if (cDiscovery* discovery = cDiscovery::InstanceIfCreated())
        discovery->PublishConfiguration(*this);
}
