/*
 * Creates one manager per slot at construction, then passes configuration changes to them through
 * the holder base. On destruction it unregisters itself before deleting the managers.
 */
#include "DedodUri/Core/Services/cIPCtlrDedodUriManagerHolder.h"

#include "DedodUri/Core/Services/cIPCtlrDedodUriManager.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriSoftControlFactory.h"

cIPCtlrDedodUriManagerHolder::cIPCtlrDedodUriManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                                           const iMixerConfigurationSource* configuration)
    : cIPCtlrManagerHolderBase(name)
{
    for (int slot = 0; slot < cNumberOfManagers; ++slot)
    {
        // With 16 slots per type, slot 17 is not below 16, so it becomes Fennix with index 17 % 16
        // = 1.
        const auto type = slot < cManagersPerType ? eIPControllerLumbra : eIPControllerFennix;
        const auto index = UBYTE(slot % cManagersPerType);
        SetManager(type, index,
                   std::make_unique<cIPCtlrDedodUriManager>(
                       cIPCtlrDedodUriSoftControlFactory::ManagerName(UBYTE(type), index).c_str(), type, index, storage,
                       configuration));
    }
}

cIPCtlrDedodUriManagerHolder::~cIPCtlrDedodUriManagerHolder()
{
    Unregister();
    DeleteManagers();
}

void cIPCtlrDedodUriManagerHolder::MixerConfigurationChanged(bool furtherChangesPending)
{
    // The base name must stay: an unqualified call would come back to this override and recurse
    // without end.
    cIPCtlrManagerHolderBase::MixerConfigurationChanged(furtherChangesPending);
}

void cIPCtlrDedodUriManagerHolder::InputConfigurationChanged()
{
    cIPCtlrManagerHolderBase::InputConfigurationChanged();
}
