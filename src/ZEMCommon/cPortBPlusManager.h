#pragma once

// One unit's row of I/O port slotCount: learns the card in each slot from the
// settings, creates the card's driver, has the drivers create their status
// objects, passes scene-safe flags on to them and publishes the slot list on
// its discovery object.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "KVNet/Core/cNetObject.h"

#include <vector>

class cNonVolatileStorageManager;
class cOptionCardDriverBase;

// "Dedoduri Option Card Discovery" and "Surface Option Card Discovery": the
// slot list, read only.
class cOptionCardDiscoveryNetObject : public cNetObject
{
public:
    cOptionCardDiscoveryNetObject(const char* name, UBYTE slotCount, UBYTE firstPort, const std::vector<UBYTE>& ids);
    ~cOptionCardDiscoveryNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const std::vector<UBYTE>& GetIds() const { return mIds; }

private:
    UBYTE mSlots;
    UBYTE mFirstPort;
    std::vector<UBYTE> mIds;
};

class cPortBPlusManager : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr int cMaxSlots = 3;
    static constexpr UBYTE cOutputEnableStart = 0x70;
    // The eleven configuration bytes in constructor order: slotCount, first port,
    // spare pin, control pin, three (address, select) pairs, set-up pin.
    static constexpr int cConfigurationLength = 11;

    cPortBPlusManager(cUSBManager* manager, UBYTE slotCount, UBYTE firstPort, UBYTE sparePin, UBYTE controlPin,
                      UBYTE address0, UBYTE select0, UBYTE address1, UBYTE select1, UBYTE address2, UBYTE select2,
                      UBYTE setupPin, const char* discoveryName);
    // The same from the configuration bytes; a short configuration builds a
    // manager without slotCount.
    static cPortBPlusManager* Create(cUSBManager* manager, const UBYTE* configuration, int count, const char* name);
    ~cPortBPlusManager() override;

    void CreateNetObjects(cNonVolatileStorageManager& storage);
    void SetRecallFilter(UBYTE slot, bool safe);
    UBYTE GetCardID(UBYTE slot) const;
    void EnableOE(UBYTE slot);
    UBYTE GetMaskByte() const { return mLinkMask; }

    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetNumberOfSlots() const { return mSlots; }
    UBYTE GetFirstPort() const { return mFirstPort; }
    UBYTE GetSparePin() const { return mSparePin; }
    UBYTE GetOutputEnableMask() const { return mOutputEnableMask; }
    cOptionCardDriverBase* GetDriver(UBYTE slot) const;
    // The status object of the card in a slot; null when the slot is empty or its card has none.
    const char* GetStatusObjectName(int slot) const;
    cOptionCardDiscoveryNetObject* GetDiscoveryObject() const { return mDiscovery; }

private:
    cOptionCardDriverBase* CreateDriver(UBYTE slot, UBYTE id);
    void SetPin(UBYTE pin, bool level);

    UBYTE mSlots;
    UBYTE mFirstPort;
    UBYTE mSparePin; // unused by the board
    UBYTE mControlPin;
    UBYTE mSetupPin;
    UBYTE mAddress[cMaxSlots] = {};
    UBYTE mSelect[cMaxSlots] = {};
    std::vector<UBYTE> mIds;
    std::vector<cOptionCardDriverBase*> mDrivers;
    UBYTE mOutputEnableMask = cOutputEnableStart;
    UBYTE mBoardStatus = 0;
    UBYTE mLinkMask = 0;
    bool mStatusReadPending = true;
    bool mPinLowPending = false;
    bool mWaiting = false;
    bool mOutputEnablePending = false;
    UBYTE mIdsRead = 0;
    cOptionCardDiscoveryNetObject* mDiscovery = nullptr;
};
