// The audio core's default option-card slot manager and expander link: the
// slot manager, the link driver with its net object, and the device manager
// that runs the link protocol and names the personal mixers' channels.

#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Cards/cDravexDeviceManager.h"
#include "DedodUri/Core/Cards/cDravexDriver.h"
#include "DedodUri/Core/Cards/cPortBPlusManager.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDeviceManager.h"
#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"

namespace
{
// The engine's device manager: the link protocol, with the channel names of
// the personal mixers sent on each exchange when no update runs.
class cAudioCoreDravexLinkManager : public cDravexDeviceManager, public iAudioCoreExpanderDeviceManager
{
public:
    cAudioCoreDravexLinkManager(cDravexDriver* driver, cAudioCoreQZ* core,
                                const sMixerConfigurationSettings& configuration)
        : cDravexDeviceManager(driver)
        , mNames(driver, core, configuration)
    {
    }
    void SendQONames() override { mNames.SendQONames(); }
    void LoadOfflineDravexDevice(UBYTE position) override { cDravexDeviceManager::LoadOfflineDravexDevice(position); }

private:
    cDedodUriDravexDeviceManager mNames;
};
} // namespace

iAudioCoreOptionCards* iAudioCoreHardwareParts::CreateOptionCardManager(cUSBManager* bus, const UBYTE* arguments,
                                                                        int count, const char* name)
{
    return cPortBPlusManager::Create(bus, arguments, count, name);
}

iAudioCoreExpanderDriver* iAudioCoreHardwareParts::CreateExpanderDriver(cUSBManager* bus, const char* name,
                                                                        cNonVolatileStorageManager& storage,
                                                                        unsigned long long macAddress, UBYTE port,
                                                                        bool flagA, bool flagB)
{
    return new cDravexDriver(bus, name, storage, macAddress, port, flagA, flagB);
}

iAudioCoreExpanderDeviceManager* iAudioCoreHardwareParts::CreateExpanderDeviceManager(
    iAudioCoreExpanderDriver* driver, cAudioCoreQZ* core, const sMixerConfigurationSettings& configuration)
{
    auto* link = dynamic_cast<cDravexDriver*>(driver);
    return link ? new cAudioCoreDravexLinkManager(link, core, configuration) : nullptr;
}

const char* cAudioCoreQZ::GetOptionCardStatusObjectName(int slot) const
{
    return mOptionCardManager ? mOptionCardManager->GetStatusObjectName(slot) : nullptr;
}
