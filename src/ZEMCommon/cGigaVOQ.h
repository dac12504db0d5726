#pragma once

// The high-capacity digital link, built into the Tarvex and the surface and
// fitted as an option card (gigaVOQ, fibreVOQ): the link's register bytes and
// its status object, and the built-in port's bus driver.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "KVNet/Core/cNetObject.h"

#include <array>

class iUSBDevice;

namespace GigaVOQProtocol
{
constexpr UWORD cStatusParameters = 2;
constexpr UWORD P_LINK_STATUS = PARAMETER_BASE;
constexpr UWORD P_RX_REGISTER = PARAMETER_BASE + 1;
constexpr int cLinkStatusLength = 3;
constexpr UBYTE cLinkADown = 0x01;
constexpr UBYTE cLinkBDown = 0x02;
} // namespace GigaVOQProtocol

// Six bytes, first byte first.
using tGigaVOQMacAddress = std::array<UBYTE, 6>;

class cGigaVOQBase;

// The link status: links A and B up or down, the receive register and a
// two-bit value, taken from the link's registers when it is built and
// updated by the status that a real unit's object sends.
class cGigaVOQStatus : public cNetObject
{
public:
    cGigaVOQStatus(const char* name, cGigaVOQBase* base);
    ~cGigaVOQStatus() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    bool IsLinkAUp() const { return (mLinkFlags & GigaVOQProtocol::cLinkADown) == 0; }
    bool IsLinkBUp() const { return (mLinkFlags & GigaVOQProtocol::cLinkBDown) == 0; }
    UBYTE GetRxRegister() const { return mRxRegister; }

private:
    UBYTE mLinkFlags;
    UBYTE mRxRegister;
    UBYTE mTwoBitValue;
};

class cGigaVOQBase
{
public:
    explicit cGigaVOQBase(const char* statusName);
    virtual ~cGigaVOQBase();
    cGigaVOQBase(const cGigaVOQBase&) = delete;
    cGigaVOQBase& operator=(const cGigaVOQBase&) = delete;

    // The link's register operations. None of them reaches the device in
    // this system; the two receive steps clear their register byte.
    void SetEthernetHeaders(iUSBDevice* device, UBYTE select, const tGigaVOQMacAddress& mac) {}
    void GetRxRegistersTx(iUSBDevice* device, UBYTE select) {}
    void GetRxRegistersRx(iUSBDevice* device) { mRxRegister = 0; }
    void ReadClkCtrlTx(iUSBDevice* device, UBYTE select) {}
    void ReadClkCtrlRx(iUSBDevice* device) { mClockControl = 0; }
    void ResetRx(iUSBDevice* device, UBYTE select) {}
    void SetTX_PAD_0(iUSBDevice* device, UBYTE select, UBYTE value) {}
    void GetMiscRegistersTx(iUSBDevice* device, UBYTE select) {}
    void GetMiscRegistersRx(iUSBDevice* device) {}

    UBYTE GetRxRegisterByte() const { return mRxRegister; }
    UBYTE GetClockControlByte() const { return mClockControl; }
    UBYTE GetThirdRegisterByte() const { return mThirdRegister; }
    cGigaVOQStatus* GetStatusObject() const { return mStatus; }

protected:
    UBYTE mRxRegister = 0xFF;
    UBYTE mClockControl = 0;
    UBYTE mThirdRegister = 0;
    cGigaVOQStatus* mStatus = nullptr;
};

// The built-in port: "Tarvex GigaVOQ Status" (select 0x2B) and "Surface
// GigaVOQ Status" (select 0x0A). The engine root owns it as one of its parts.
class cGigaVOQDriver : public cUSBDriverBase, public cGigaVOQBase
{
public:
    static constexpr UBYTE cBusPort = 16;
    static constexpr UBYTE cKickInterval = 100;

    cGigaVOQDriver(cUSBManager* manager, UBYTE select, unsigned long long macAddress, const char* statusName);
    ~cGigaVOQDriver() override;

    void SetOffline(bool offline) override {}
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    UBYTE GetSelect() const { return mSelect; }
    unsigned long long GetMacAddress() const { return mMacAddress; }

private:
    UBYTE mSelect;
    unsigned long long mMacAddress;
};
