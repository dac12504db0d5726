// The surface root's default option-card slot manager and expander link: the
// slot manager, the link driver "Surface Dravex NetObject" and its device
// manager, each held by the part the root owns, the expander inputs and
// outputs on that link and the built-in high-capacity link port.

#include "Surface/Core/Hardware/iSurfaceCardParts.h"

#include "ZEMCommon/cDravexDeviceManager.h"
#include "ZEMCommon/cDravexDriver.h"
#include "ZEMCommon/cGigaVOQ.h"
#include "ZEMCommon/cPortBPlusManager.h"
#include "ZEMCommon/iDravexIODriver.h"
#include "Surface/Core/Banks/cSurfaceChannelMapper.h"
#include "Surface/Core/Banks/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Hardware/cSurfaceDravexIODrivers.h"
#include "Surface/Core/Panel/cSurfaceMacAddressManager.h"

#include <memory>

namespace
{
class cSurfaceCardSlots : public iSurfaceOptionCardSlotPart
{
public:
    explicit cSurfaceCardSlots(cPortBPlusManager* manager)
        : mManager(manager)
    {
    }
    UBYTE GetMaskByte() const override { return mManager->GetMaskByte(); }
    UBYTE GetCardID(UBYTE slot) const override { return mManager->GetCardID(slot); }
    void SetRecallFilter(UBYTE slot, bool safe) override { mManager->SetRecallFilter(slot, safe); }
    void CreateNetObjects(cNonVolatileStorageManager& storage) override { mManager->CreateNetObjects(storage); }
    std::string GetStatusObjectName(int slot) const override
    {
        const char* name = mManager->GetStatusObjectName(slot);
        return name ? name : std::string();
    }

private:
    std::unique_ptr<cPortBPlusManager> mManager;
};

class cSurfaceCardDravexDeviceManager : public iSurfaceDravexDeviceManagerPart
{
public:
    explicit cSurfaceCardDravexDeviceManager(cDravexDriver* driver)
        : mManager(driver)
    {
    }
    void LoadOfflineDravexDevice(UBYTE position) override { mManager.LoadOfflineDravexDevice(position); }
    cDravexDeviceManager& Manager() { return mManager; }

private:
    cDravexDeviceManager mManager;
};

class cSurfaceCardDravexDriver : public iSurfaceDravexDriverPart
{
public:
    explicit cSurfaceCardDravexDriver(cDravexDriver* driver)
        : mDriver(driver)
    {
    }
    void SetDeviceManager(iSurfacePart* deviceManager) override
    {
        auto* manager = dynamic_cast<cSurfaceCardDravexDeviceManager*>(deviceManager);
        mDriver->SetDeviceManager(manager ? &manager->Manager() : nullptr);
    }
    void Initialised() override { mDriver->Initialised(); }
    cDravexDriver* Driver() const { return mDriver.get(); }

private:
    std::unique_ptr<cDravexDriver> mDriver;
};

// The surface channel map's expander trims, seen as a gain mapper.
class cSurfaceCardDravexTrims : public iPreampGainMapper
{
public:
    explicit cSurfaceCardDravexTrims(cSurfaceChannelMapper& mapper)
        : mMapper(mapper)
    {
    }
    void SetDedodUriInputGain(UBYTE input, SWORD gain) override {}
    void SetDravexInputGain(UBYTE input, SWORD gain) override { mMapper.SetDravexInputGain(input, gain); }

private:
    cSurfaceChannelMapper& mMapper;
};

// Built before the driver, which may hand trims over while it is built.
struct sSurfaceCardDravexTrimsHolder
{
    std::unique_ptr<iPreampGainMapper> mTrims;
};

class cSurfaceCardDravexAnalogueInput : private sSurfaceCardDravexTrimsHolder, public cSurfaceDravexAnalogueInputDriver
{
public:
    cSurfaceCardDravexAnalogueInput(iDravexIODriver* link, cNonVolatileStorageManager& storage,
                                    iPreampGainMapper* trims)
        : sSurfaceCardDravexTrimsHolder{std::unique_ptr<iPreampGainMapper>(trims)}
        , cSurfaceDravexAnalogueInputDriver(link, storage, trims)
    {
    }
};

// The built-in high-capacity link port as a part the surface root owns.
class cSurfaceCardGigaVOQ : public iSurfacePart
{
public:
    explicit cSurfaceCardGigaVOQ(cGigaVOQDriver* driver)
        : mDriver(driver)
    {
    }

private:
    std::unique_ptr<cGigaVOQDriver> mDriver;
};

iDravexIODriver* SurfaceCardDravexLinkOf(iSurfaceDravexDriverPart* link)
{
    auto* part = dynamic_cast<cSurfaceCardDravexDriver*>(link);
    return part ? part->Driver() : nullptr;
}
} // namespace

iSurfaceOptionCardSlotPart* iSurfaceCardParts::CreateOptionCardSlotManager(cUSBManager& audioBoard,
                                                                           const UBYTE* configuration, const char* name)
{
    return new cSurfaceCardSlots(
        cPortBPlusManager::Create(&audioBoard, configuration, cPortBPlusManager::cConfigurationLength, name));
}

iSurfaceDravexDriverPart* iSurfaceCardParts::CreateDravexDriver(cUSBManager& audioBoard, const char* name,
                                                                cNonVolatileStorageManager& storage,
                                                                iSurfacePart* macAddressManager, UBYTE port, bool first,
                                                                bool second)
{
    const auto* addresses = dynamic_cast<const cSurfaceMacAddressManager*>(macAddressManager);
    const unsigned long long macAddress = addresses ? addresses->GetExpanderMacAddressBase() : 0;
    return new cSurfaceCardDravexDriver(new cDravexDriver(&audioBoard, name, storage, macAddress, port, first, second));
}

iSurfaceDravexDeviceManagerPart* iSurfaceCardParts::CreateDravexDeviceManager(iSurfaceDravexDriverPart* driver)
{
    auto* link = dynamic_cast<cSurfaceCardDravexDriver*>(driver);
    return link ? new cSurfaceCardDravexDeviceManager(link->Driver()) : nullptr;
}

iSurfaceDravexAnalogueInputPart* iSurfaceCardParts::CreateDravexAnalogueInputDriver(iSurfaceDravexDriverPart* link,
                                                                                    cNonVolatileStorageManager& storage,
                                                                                    iSurfaceChannelMapPart* channelMap)
{
    auto* map = dynamic_cast<cSurfaceChannelMapperUSBDriver*>(channelMap);
    iPreampGainMapper* trims = map ? new cSurfaceCardDravexTrims(map->GetChannelMapper()) : nullptr;
    return new cSurfaceCardDravexAnalogueInput(SurfaceCardDravexLinkOf(link), storage, trims);
}

iSurfaceDravexSocketsPart* iSurfaceCardParts::CreateDravexDigitalInputDriver(iSurfaceDravexDriverPart* link,
                                                                             cNonVolatileStorageManager& storage)
{
    return new cSurfaceDravexDigitalInputDriver(SurfaceCardDravexLinkOf(link), storage);
}

iSurfaceDravexSocketsPart* iSurfaceCardParts::CreateDravexDigitalOutputDriver(iSurfaceDravexDriverPart* link,
                                                                              cNonVolatileStorageManager& storage)
{
    return new cSurfaceDravexDigitalOutputDriver(SurfaceCardDravexLinkOf(link), storage);
}

iSurfacePart* iSurfaceCardParts::CreateGigaVOQDriver(cUSBManager& audioBoard, UBYTE slot,
                                                     iSurfacePart* macAddressManager, const char* name)
{
    const auto* addresses = dynamic_cast<const cSurfaceMacAddressManager*>(macAddressManager);
    const unsigned long long macAddress = addresses ? addresses->GetDigitalLinkMacAddress() : 0;
    return new cSurfaceCardGigaVOQ(new cGigaVOQDriver(&audioBoard, slot, macAddress, name));
}

iSurfacePart* iSurfaceCardParts::CreateMacAddressManager(cUSBManager& audioBoard)
{
    return new cSurfaceMacAddressManager(&audioBoard);
}
