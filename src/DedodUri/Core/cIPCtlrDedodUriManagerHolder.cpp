/*
 * Keeps the managers in one flat array and maps a pair of type and index onto it. The constructor
 * fills every slot, so the two change handlers call each manager without a null check. The
 * constructor and the lookup have to agree on the slot order.
 */
#include "DedodUri/Core/cIPCtlrDedodUriManagerHolder.h"

#include "DedodUri/Core/cIPCtlrDedodUriManager.h"
#include "DedodUri/Core/cIPCtlrDedodUriSoftControlFactory.h"

cIPCtlrDedodUriManagerHolder::cIPCtlrDedodUriManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                                           const iMixerConfigurationSource& configuration,
                                                           iIPCtlrFrameworkParts& framework)
    : cNetObject(name, cNumberOfParameters, true, false)
{
    for (int slot = 0; slot < cNumberOfManagers; ++slot)
    {
        // With 16 slots per type, slot 5 is Lumbra index 5 and slot 21 is Fennix index 21 % 16 =
        // 5.
        const auto type = slot < cIPControllersPerType ? eIPControllerManagerLumbra : eIPControllerManagerFennix;
        const auto index = UBYTE(slot % cIPControllersPerType);
        // The name is a temporary string that lives only until this statement ends.
        mManagers[slot] = std::make_unique<cIPCtlrDedodUriManager>(
            cIPCtlrDedodUriSoftControlFactory::ManagerName(type, index).c_str(), type, index, storage, configuration,
            framework);
    }
}

cIPCtlrDedodUriManagerHolder::~cIPCtlrDedodUriManagerHolder()
{
    Unregister();
    for (auto& manager : mManagers)
        manager.reset();
}

void cIPCtlrDedodUriManagerHolder::MixerConfigurationChanged(bool flag)
{
    for (auto& manager : mManagers)
        manager->MixerConfigurationChanged(flag);
}

void cIPCtlrDedodUriManagerHolder::InputConfigurationChanged()
{
    for (auto& manager : mManagers)
        manager->InputConfigurationChanged();
}

cIPCtlrDedodUriManager* cIPCtlrDedodUriManagerHolder::GetIPCtlrManager(eIPControllerManagerType type, UBYTE index) const
{
    if ((type != eIPControllerManagerLumbra && type != eIPControllerManagerFennix) || index >= cIPControllersPerType)
        return nullptr;
    // This needs Lumbra to be 0 and Fennix 1: Fennix index 3 gives 1 * 16 + 3 = slot 19.
    return mManagers[type * cIPControllersPerType + index].get();
}
