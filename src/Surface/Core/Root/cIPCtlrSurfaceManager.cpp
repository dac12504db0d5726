/*
 * Connects the shared IP-controller manager code to the surface and to the engine's current
 * configuration. The holder's constructor makes the managers, and each manager's constructor
 * builds its soft-control tools and hands them to the base. Later configuration notices carry no
 * settings: the manager reads them from the engine's discovery object at that moment and passes
 * them to the base's update calls. Both destructors end the registration themselves before the
 * base destructors run.
 */
#include "Surface/Core/Root/cIPCtlrSurfaceManager.h"

#include "KVNet/Protocol/NameFormat.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "Surface/SoftControls/cSurfaceSoftControls.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftSettingFactories.h"

#include <cstdio>
#include <string>

namespace IPCtlrSurfaceManagerDetail
{
// The engine's discovery object, or null before it exists and after teardown.
const cDedodUriDiscoveryObject* EngineDiscovery()
{
    const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    return discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
}

sMixerConfigurationSettings EngineMixerConfiguration()
{
    // With no discovery object the settings are default-constructed, so a manager can be built
    // before the engine's side exists.
    const cDedodUriDiscoveryObject* discovery = EngineDiscovery();
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sInputConfigurationSettings EngineInputConfiguration()
{
    const cDedodUriDiscoveryObject* discovery = EngineDiscovery();
    return discovery ? discovery->GetInputConfiguration() : sInputConfigurationSettings();
}
} // namespace IPCtlrSurfaceManagerDetail

cIPCtlrSurfaceManager::cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType type, UBYTE index,
                                             cNonVolatileStorageManager& storage)
    : cIPCtlrManagerBase(name, "Surface", type, index, storage)
{
    using namespace IPCtlrSurfaceManagerDetail;
    const cDedodUriDiscoveryObject* discovery = EngineDiscovery();
    // Spelled as the other sides spell theirs.
    char helpersName[96];
    // The type and the zero-based index are both in the name, which keeps it distinct for each
    // slot. The fixed text with the longest int and a three-digit index stays well below 96
    // characters, so nothing is cut off.
    std::snprintf(helpersName, sizeof(helpersName), "Surface IP Controler %d %d Soft Assignement Helper", int(type),
                  int(index));
    // The three tools are made here and their ownership moves into the base through the unique
    // pointers.
    BuildWithSoftControlTools(std::make_unique<cSoftControlAssignmentHelpers>(
                                  helpersName, discovery ? discovery->GetHostPrefix() : "", cMeteringRepeaterName,
                                  SurfaceMIDIProtocol::cManagerName, SurfaceScenesProtocol::cSceneManagerName,
                                  EngineMixerConfiguration(), EngineInputConfiguration()),
                              std::make_unique<cIPCtlrSurfaceSoftControlFactory>(UBYTE(type), index),
                              std::make_unique<cIPCtlrSurfaceSoftSettingFactory>());
}

cIPCtlrSurfaceManager::~cIPCtlrSurfaceManager()
{
    // The tools handed over in the constructor are released first, while this object is still
    // registered.
    ReleaseSoftControlTools();
    Unregister();
}

void cIPCtlrSurfaceManager::MixerConfigurationChanged(bool furtherChangesPending)
{
    UpdateToMixerConfig(IPCtlrSurfaceManagerDetail::EngineMixerConfiguration(), furtherChangesPending);
}

void cIPCtlrSurfaceManager::InputConfigurationChanged()
{
    // An input change passes on both configurations, each read afresh.
    UpdateToInputConfigAndOptionalyMixerConfig(IPCtlrSurfaceManagerDetail::EngineInputConfiguration(),
                                               IPCtlrSurfaceManagerDetail::EngineMixerConfiguration());
}

cIPCtlrSurfaceManagerHolder::cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager& storage)
    : cIPCtlrManagerHolderBase(name)
{
    // The loop takes the two kinds to be adjacent enumerators; a kind placed between them would be
    // given the Fennix name pattern.
    for (int kind = eIPControllerLumbra; kind <= eIPControllerFennix; ++kind)
    {
        const auto type = static_cast<eIPControllerManagerType>(kind);
        for (UBYTE index = 0; index < cManagersPerType; ++index)
        {
            // Names count from 1 while slots count from 0: index 0 is named with 1 and index 15
            // with 16.
            const std::string managerName =
                KVNetName::Format(type == eIPControllerLumbra ? SurfaceIPControllerProtocol::cLumbraManagerNamePattern
                                                              : SurfaceIPControllerProtocol::cFennixManagerNamePattern,
                                  index + 1);
            SetManager(type, index, std::make_unique<cIPCtlrSurfaceManager>(managerName.c_str(), type, index, storage));
        }
    }
}

cIPCtlrSurfaceManagerHolder::~cIPCtlrSurfaceManagerHolder()
{
    // The holder is unregistered while its managers still exist, and they are deleted after that.
    Unregister();
    DeleteManagers();
}

void cIPCtlrSurfaceManagerHolder::MixerConfigurationChanged(bool furtherChangesPending)
{
    // The qualified call reaches the base's version; an unqualified one would call this override
    // again without end.
    cIPCtlrManagerHolderBase::MixerConfigurationChanged(furtherChangesPending);
}

void cIPCtlrSurfaceManagerHolder::InputConfigurationChanged()
{
    cIPCtlrManagerHolderBase::InputConfigurationChanged();
}

void cIPCtlrSurfaceManagerHolder::SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter)
{
    cIPCtlrManagerHolderBase::SetRecallFilter(filter);
}
