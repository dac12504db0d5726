#pragma once

// "DedodUri IP Ctlr Manager Holder": the engine's 32 IP-controller managers,
// 16 Lumbra slots then 16 Fennix slots, and the configuration changes the
// audio core passes on to them.

#include "DedodUri/Core/iAudioCoreServiceParts.h"
#include "DedodUri/Core/iIPCtlrFramework.h"
#include "KVNet/Core/cNetObject.h"

#include <array>
#include <memory>

class cIPCtlrDedodUriManager;
class cNonVolatileStorageManager;
class iMixerConfigurationSource;

class cIPCtlrDedodUriManagerHolder : public cNetObject, public iAudioCoreIPControllers
{
public:
    static constexpr UWORD cNumberOfParameters = 32;
    static constexpr int cNumberOfManagers = 2 * cIPControllersPerType;

    cIPCtlrDedodUriManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                 const iMixerConfigurationSource& configuration, iIPCtlrFrameworkParts& framework);
    ~cIPCtlrDedodUriManagerHolder() override;

    // Every manager, Lumbra 0 to 15 then Fennix 0 to 15.
    void MixerConfigurationChanged(bool flag) override;
    void InputConfigurationChanged() override;

    // Null for a type or index the holder does not have.
    cIPCtlrDedodUriManager* GetIPCtlrManager(eIPControllerManagerType type, UBYTE index) const;

private:
    std::array<std::unique_ptr<cIPCtlrDedodUriManager>, cNumberOfManagers> mManagers;
};
