/*
 * Answers the parameter links' questions about the system from the two discovery singletons,
 * engine and surface. Each method looks its singleton up with InstanceIfCreated(), so asking never
 * creates one, and returns its result by value. When the singleton or its data is missing, the
 * caller gets a default configuration or an empty list.
 */
#include "iRemoteParameterLinkEnvironment.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

// The configurations come from the copy the engine's discovery publishes,
// without the dispatch lock.
sMixerConfigurationSettings cDiscoveryRemoteParameterLinkEnvironment::GetReportedMixerConfiguration() const
{
    sMixerConfigurationSettings mixer;
    const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    // A refused copy counts the same as no discovery object. The error path returns a fresh
    // default, so nothing a failed call left in the local variable gets out.
    if (!discovery || !discovery->GetPublishedMixerConfiguration(mixer))
    {
        KV_ERR("No engine discovery object: no mixer configuration");
        return sMixerConfigurationSettings();
    }
    return mixer;
}

sIPStereoConfigurationData cDiscoveryRemoteParameterLinkEnvironment::GetReportedInputStereoConfiguration() const
{
    sInputConfigurationSettings input;
    const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    if (!discovery || !discovery->GetPublishedInputConfiguration(input))
    {
        KV_ERR("No engine discovery object: no input configuration");
        return sIPStereoConfigurationData();
    }
    return sIPStereoConfigurationData(input);
}

std::vector<std::string> cDiscoveryRemoteParameterLinkEnvironment::GetSurfaceBankSwitcherNames() const
{
    // Returned empty, without a log entry, when the discovery, its object or its hardware is null.
    std::vector<std::string> names;
    // Taken before the lookup and held until the return, so the pointers are fetched and used
    // under one hold of the lock.
    cSyscallPollLocker lock;
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
    const cSurfaceDiscoveryObject* object = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cSurfaceHardwareDiscoveryBase* hardware = object ? object->GetSurfaceHardwareDiscovery() : nullptr;
    if (!hardware)
        return names;
    // The base class names them without the surface's host prefix.
    for (eBank bank : hardware->GetBankList())
        names.emplace_back(hardware->cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(bank));
    return names;
}
