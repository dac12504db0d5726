#include "ZEMCommon/cPortBPlusManager.h"

#include "ZEMCommon/OptionCardSettings.h"
#include "ZEMCommon/cAESXLRCard.h"
#include "ZEMCommon/cGigaVOQOptionCard.h"
#include "ZEMCommon/cOptionCardDriverBase.h"
#include "ZEMCommon/cPortBAdapter.h"
#include "ZEMCommon/cQuorlMADICardDriver.h"
#include "ZEMCommon/cQuorlMADICardStatus.h"
#include "ZEMCommon/cV3Card.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cNetObject.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QThread>

#include <cstdio>

cOptionCardDiscoveryNetObject::cOptionCardDiscoveryNetObject(const char* name, UBYTE slotCount, UBYTE firstPort,
                                                             const std::vector<UBYTE>& ids)
    : cNetObject(name, 1, false, false)
    , mSlots(slotCount)
    , mFirstPort(firstPort)
    , mIds(ids)
{
    mIds.resize(slotCount, 0);
}

cOptionCardDiscoveryNetObject::~cOptionCardDiscoveryNetObject()
{
    Unregister();
}

void cOptionCardDiscoveryNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == OptionCardProtocol::P_SLOT_LIST)
    {
        KV_ERR("Option Card ID cannot be set");
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cOptionCardDiscoveryNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != OptionCardProtocol::P_SLOT_LIST)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const int length = OptionCardProtocol::SlotListLength(mSlots);
    mOutMessage.SetLength(UWORD(length));
    mOutMessage.SetDataBufferUBYTE(0, mSlots);
    for (int slot = 0; slot < mSlots; ++slot)
    {
        mOutMessage.SetDataBufferUBYTE(1 + 2 * slot, UBYTE(mFirstPort + slot));
        mOutMessage.SetDataBufferUBYTE(2 + 2 * slot, mIds[std::size_t(slot)]);
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}

cPortBPlusManager::cPortBPlusManager(cUSBManager* manager, UBYTE slotCount, UBYTE firstPort, UBYTE sparePin,
                                     UBYTE controlPin, UBYTE address0, UBYTE select0, UBYTE address1, UBYTE select1,
                                     UBYTE address2, UBYTE select2, UBYTE setupPin, const char* discoveryName)
    : cUSBDriverBase(manager)
    , mSlots(slotCount <= cMaxSlots ? slotCount : UBYTE(cMaxSlots))
    , mFirstPort(firstPort)
    , mSparePin(sparePin)
    , mControlPin(controlPin)
    , mSetupPin(setupPin)
{
    if (slotCount > cMaxSlots)
        KV_ERR("Invalid SlotNumber = %d", int(slotCount));
    mAddress[0] = address0;
    mAddress[1] = address1;
    mAddress[2] = address2;
    mSelect[0] = select0;
    mSelect[1] = select1;
    mSelect[2] = select2;
    SetPin(mSetupPin, false);

    mIds.assign(mSlots, 0);
    mDrivers.assign(mSlots, nullptr);
    AddDriver(cBusPort, 0);
    USBStart();

    const std::vector<UBYTE> stored = OptionCardSettings::ReadCardIds(mFirstPort, mSlots);
    for (UBYTE slot = 0; slot < mSlots; ++slot)
    {
        const UBYTE id = stored[slot];
        const bool behindAdapter =
            id >= OptionCardProtocol::cFirstAdapterId && id <= OptionCardProtocol::cLastAdapterId;
        mIds[slot] = behindAdapter ? OptionCardProtocol::cIdBehindAdapter : id;
    }

    std::vector<UBYTE> discoveryIds(mSlots, 0);
    for (UBYTE slot = 0; slot < mSlots; ++slot)
    {
        cOptionCardDriverBase* driver = CreateDriver(slot, stored[slot]);
        mDrivers[slot] = driver;
        discoveryIds[slot] = mIds[slot];
        if (auto* adapter = dynamic_cast<cPortBAdapter*>(driver))
            discoveryIds[slot] = adapter->GetOptionCardId();
        if (!driver)
            continue;
        EnableOE(slot);
        driver->SetupCard();
    }
    SetPin(mSetupPin, true);
    mDiscovery = new cOptionCardDiscoveryNetObject(discoveryName, mSlots, mFirstPort, discoveryIds);
}

cPortBPlusManager* cPortBPlusManager::Create(cUSBManager* manager, const UBYTE* configuration, int count,
                                             const char* name)
{
    UBYTE bytes[cConfigurationLength] = {};
    if (configuration && count >= cConfigurationLength)
        std::copy(configuration, configuration + cConfigurationLength, bytes);
    else
        KV_ERR("Option card slot configuration of %d bytes, %d expected", count, cConfigurationLength);
    return new cPortBPlusManager(manager, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6],
                                 bytes[7], bytes[8], bytes[9], bytes[10], name);
}

cPortBPlusManager::~cPortBPlusManager()
{
    for (cOptionCardDriverBase*& driver : mDrivers)
    {
        delete driver;
        driver = nullptr;
    }
    delete mDiscovery;
    mDiscovery = nullptr;
    SetPin(mControlPin, true);
    RemoveDriver();
}

cOptionCardDriverBase* cPortBPlusManager::CreateDriver(UBYTE slot, UBYTE id)
{
    const UBYTE port = UBYTE(mFirstPort + slot);
    if (id >= OptionCardProtocol::cFirstAdapterId && id <= OptionCardProtocol::cLastAdapterId)
        return new cPortBAdapter(mManager, mAddress[slot], mSelect[slot], port);
    char name[64];
    switch (id)
    {
    case OptionCardProtocol::cIdGigaVOQ:
    case OptionCardProtocol::cIdFibreVOQ:
        std::snprintf(name, sizeof name, GigaVOQProtocol::cCardStatusNameFormat, port + 1);
        return new cPortBPlusGigaVOQ(mManager, mAddress[slot], mSelect[slot], port, name);
    case OptionCardProtocol::cIdWavesV3:
        return new cPortBPlusWaves3(mManager, mAddress[slot], mSelect[slot]);
    case OptionCardProtocol::cIdQuorl:
        std::snprintf(name, sizeof name, QuorlProtocol::cNameFormat, port + 1);
        return new cPortBPlusMADIMk2Driver(mManager, mAddress[slot], mSelect[slot], port, name);
    default:
        if (id >= OptionCardProtocol::cIdAesXlr0In5Out && id <= OptionCardProtocol::cIdAesXlr3In2Out)
            return new cPortBPlusAesXlr(mManager, mAddress[slot], mSelect[slot]);
        return nullptr;
    }
}

cOptionCardDriverBase* cPortBPlusManager::GetDriver(UBYTE slot) const
{
    return slot < mSlots ? mDrivers[slot] : nullptr;
}

const char* cPortBPlusManager::GetStatusObjectName(int slot) const
{
    const cOptionCardDriverBase* driver = slot >= 0 ? GetDriver(UBYTE(slot)) : nullptr;
    const cNetObject* object = driver ? driver->GetNetObject() : nullptr;
    return object ? object->GetName() : nullptr;
}

void cPortBPlusManager::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    for (UBYTE slot = 0; slot < mSlots; ++slot)
        if (mDrivers[slot])
            mDrivers[slot]->CreateNetObjects(storage, UBYTE(mFirstPort + slot));
}

void cPortBPlusManager::SetRecallFilter(UBYTE slot, bool safe)
{
    if (cOptionCardDriverBase* driver = GetDriver(slot))
        driver->SetRecallFilter(safe);
}

UBYTE cPortBPlusManager::GetCardID(UBYTE slot) const
{
    if (mIds.empty())
    {
        KV_ERR("Invalid SlotNumber");
        return 0;
    }
    return slot < mSlots ? mIds[slot] : 0;
}

void cPortBPlusManager::EnableOE(UBYTE slot)
{
    if (slot < cMaxSlots)
        mOutputEnableMask = UBYTE(mOutputEnableMask & ~(0x10 << slot));
    else
        KV_ERR("Invalid SlotNumber = %d", int(slot));
    mOutputEnablePending = true;
    USBStart();
}

void cPortBPlusManager::SetPin(UBYTE pin, bool level)
{
    if (mManager)
        mManager->USBSetPortPin(pin, level);
}

bool cPortBPlusManager::USBSetup()
{
    if (!mStatusReadPending && mPinLowPending)
        SetPin(mControlPin, false);
    return false;
}

void cPortBPlusManager::USBReturn()
{
    // The board's status and the card ids are never requested (the ids come
    // from the settings); these steps stand ready for their replies.
    if (!mDevice)
        return;
    if (mStatusReadPending)
    {
        UBYTE reply[2] = {};
        if (mDevice->Read(reply, 2) != 2)
            return;
        mBoardStatus = UBYTE(reply[0] & 0xF8);
        mLinkMask = UBYTE(reply[0] & 0x07);
        mStatusReadPending = false;
        mPinLowPending = true;
    }
    else if (mPinLowPending)
    {
        mWaiting = true;
        mPinLowPending = false;
        QThread::msleep(100);
    }
    else if (mWaiting)
        mWaiting = false;
    else if (mOutputEnablePending)
        mOutputEnablePending = false;
    else if (mIdsRead < mSlots)
    {
        UBYTE id = 0;
        if (mDevice->Read(&id, 1) == 1)
            mIds[mIdsRead++] = UBYTE(id & 0x3F);
    }
}
