#pragma once

// "DedodUri IP Ctlr Manager Holder": the engine's 32 IP-controller managers,
// 16 Lumbra slots then 16 Fennix slots, and the configuration changes the
// audio core passes on to them.

#include "DedodUri/Core/Services/iAudioCoreServiceParts.h"
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"

class iMixerConfigurationSource;

class cIPCtlrDedodUriManagerHolder : public cIPCtlrManagerHolderBase, public iAudioCoreIPControllers
{
public:
    static constexpr int cNumberOfManagers = 2 * cManagersPerType;

    // configuration is borrowed (may be null).
    cIPCtlrDedodUriManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                 const iMixerConfigurationSource* configuration);
    ~cIPCtlrDedodUriManagerHolder() override;

    // Every manager, Lumbra 0 to 15 then Fennix 0 to 15.
    void MixerConfigurationChanged(bool furtherChangesPending) override;
    void InputConfigurationChanged() override;
};
