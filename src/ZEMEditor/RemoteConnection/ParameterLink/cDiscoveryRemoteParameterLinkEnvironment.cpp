#include "iRemoteParameterLinkEnvironment.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

sMixerConfigurationSettings cDiscoveryRemoteParameterLinkEnvironment::GetReportedMixerConfiguration() const
{
    cSyscallPollLocker lock;
    cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    const cDedodUriDiscoveryObject* object = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    if (!object)
    {
        KV_ERR("No engine discovery object: no mixer configuration");
        return sMixerConfigurationSettings();
    }
    return object->GetMixerConfiguration();
}

sIPStereoConfigurationData cDiscoveryRemoteParameterLinkEnvironment::GetReportedInputStereoConfiguration() const
{
    cSyscallPollLocker lock;
    cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    const cDedodUriDiscoveryObject* object = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    if (!object)
    {
        KV_ERR("No engine discovery object: no input configuration");
        return sIPStereoConfigurationData();
    }
    return sIPStereoConfigurationData(object->GetInputConfiguration());
}

std::vector<std::string> cDiscoveryRemoteParameterLinkEnvironment::GetSurfaceBankSwitcherNames() const
{
    std::vector<std::string> names;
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
