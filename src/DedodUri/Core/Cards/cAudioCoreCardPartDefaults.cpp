// The audio core's default option-card slot manager and expander link: the
// slot manager, the link driver with its net object, and the device manager
// that runs the link protocol and names the personal mixers' channels.

#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "ZEMCommon/cDravexDeviceManager.h"
#include "ZEMCommon/cDravexDriver.h"
#include "ZEMCommon/cPortBPlusManager.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDeviceManager.h"
#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"

#include <memory>

namespace
{
// The slot manager as the audio core's option cards and the channel
// selectors' view of the cards in the slots.
class cAudioCoreOptionCardSlots : public iAudioCoreOptionCards, public iChannelSelectorOptionCards
{
public:
    explicit cAudioCoreOptionCardSlots(cPortBPlusManager* manager)
        : mManager(manager)
    {
    }
    UBYTE GetMaskByte() const override { return mManager->GetMaskByte(); }
    void CreateNetObjects(cNonVolatileStorageManager& storage) override { mManager->CreateNetObjects(storage); }
    const char* GetStatusObjectName(int slot) const override { return mManager->GetStatusObjectName(slot); }
    UBYTE GetCardID(UBYTE slot) const override { return mManager->GetCardID(slot); }

private:
    std::unique_ptr<cPortBPlusManager> mManager;
};

// The expander link driver as the audio core's expander driver.
class cAudioCoreDravexLink : public cDravexDriver, public iAudioCoreExpanderDriver
{
public:
    using cDravexDriver::cDravexDriver;
    void SetDeviceManager(iAudioCoreExpanderDeviceManager* manager) override
    {
        cDravexDriver::SetDeviceManager(dynamic_cast<cDravexDeviceManager*>(manager));
    }
    void Initialised() override { cDravexDriver::Initialised(); }
};

// The engine's device manager: the link protocol, with the channel names of
// the personal mixers sent on each exchange when no update runs.
class cAudioCoreDravexLinkManager : public cDravexDeviceManager, public iAudioCoreExpanderDeviceManager
{
public:
    cAudioCoreDravexLinkManager(cDravexDriver* link, iAudioCoreExpanderDriver* driver, cAudioCoreQZ* core,
                                const sMixerConfigurationSettings& configuration)
        : cDravexDeviceManager(link)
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
    return new cAudioCoreOptionCardSlots(cPortBPlusManager::Create(bus, arguments, count, name));
}

iAudioCoreExpanderDriver* iAudioCoreHardwareParts::CreateExpanderDriver(cUSBManager* bus, const char* name,
                                                                        cNonVolatileStorageManager& storage,
                                                                        unsigned long long macAddress, UBYTE port,
                                                                        bool flagA, bool flagB)
{
    return new cAudioCoreDravexLink(bus, name, storage, macAddress, port, flagA, flagB);
}

iAudioCoreExpanderDeviceManager* iAudioCoreHardwareParts::CreateExpanderDeviceManager(
    iAudioCoreExpanderDriver* driver, cAudioCoreQZ* core, const sMixerConfigurationSettings& configuration)
{
    auto* link = dynamic_cast<cDravexDriver*>(driver);
    return link ? new cAudioCoreDravexLinkManager(link, driver, core, configuration) : nullptr;
}

const char* cAudioCoreQZ::GetOptionCardStatusObjectName(int slot) const
{
    return mOptionCardManager ? mOptionCardManager->GetStatusObjectName(slot) : nullptr;
}
