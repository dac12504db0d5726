#pragma once

// The gigaVOQ and fibreVOQ option cards (ids 17 and 25): the link's status
// object and the card's MAC address, which the card keeps in its EEPROM.

#include "ZEMCommon/cGigaVOQ.h"
#include "ZEMCommon/cOptionCardDriverBase.h"

class cPortBPlusGigaVOQ;

namespace GigaVOQProtocol
{
constexpr char cCardStatusNameFormat[] = "Port B Giga VOQ Status - Port %d";
constexpr char cMACNameFormat[] = "Port B Plus gigaVOQ MAC Address Setup. Option Card, %02d";
constexpr UWORD P_MAC_ADDRESS = PARAMETER_BASE;
constexpr int cMACLength = 6;
} // namespace GigaVOQProtocol

// "Port B Plus gigaVOQ MAC Address Setup. Option Card, %02d" (port number
// plus one): the card's MAC address. It programs the card's EEPROM, so only
// the local system and the connected unit may set it.
class cPortBGigaVOQMACAddressNetObject : public cNetObject
{
public:
    cPortBGigaVOQMACAddressNetObject(cPortBPlusGigaVOQ* driver, UBYTE portNumber);
    ~cPortBGigaVOQMACAddressNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    cPortBPlusGigaVOQ* mDriver;
};

class cPortBPlusGigaVOQ : public cOptionCardDriverBase, public cGigaVOQBase
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 100;
    static constexpr UBYTE cProgramRegisterValue = 0x3F;

    cPortBPlusGigaVOQ(cUSBManager* manager, UBYTE address, UBYTE select, UBYTE portNumber, const char* statusName);
    ~cPortBPlusGigaVOQ() override;

    void SetOffline(bool offline) override {}
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber) override;
    bool USBSetup() override;
    void USBReturn() override;

    // Keeps the address with its byte order reversed and asks for the write.
    void StoreMacAddress(const tGigaVOQMacAddress& mac);
    const tGigaVOQMacAddress& GetMacAddress() const { return mMacAddress; }

    UBYTE GetStep() const { return mStep; }
    UBYTE GetPortNumber() const { return mPortNumber; }
    bool IsMacWriteRequested() const { return mMacWriteRequested; }
    cPortBGigaVOQMACAddressNetObject* GetMACAddressObject() const { return mMACObject; }

private:
    UBYTE mAddress;
    UBYTE mPortNumber;
    UBYTE mStep = 0;
    bool mMacWriteRequested = false;
    tGigaVOQMacAddress mMacAddress = {};
    cPortBGigaVOQMACAddressNetObject* mMACObject = nullptr;
};
