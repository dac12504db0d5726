#pragma once

// "VOQ Option Card Status. Option Card, %02d": the VOQ card's settings in
// battery-backed storage (default receive port, redundancy, input routing),
// pushed to the driver, and the card's status published twice a second.
// The MAC address, which programs the card's EEPROM, is taken only from the
// local system and the connected unit.

#include "ZEMCommon/cOptionCardSettingsObject.h"

class cNonVolatileStorageManager;
class iVOQOptionCardControl;
struct sVOQMAC;

class cVOQOptionCardStatus : public cOptionCardSettingsObject
{
public:
    static constexpr UWORD cStartSentinel = 0xEED4;
    static constexpr UWORD cEndSentinel = 0x48EA;
    static constexpr int cTicksPerStatus = 25;

    cVOQOptionCardStatus(cNonVolatileStorageManager& storage, iVOQOptionCardControl* driver, UBYTE portNumber);
    ~cVOQOptionCardStatus() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void SetDefaultRXPort(UBYTE port);
    void SetEnableRedundant(UBYTE on);
    // False, traced, for a mode above 1.
    bool SetInputRoutingMode(UBYTE mode);
    void SetMAC(const sVOQMAC& mac);
    void FlushInputRoutingToDriver();
    // The driver's new address, announced on 4098.
    void InformMAC(const sVOQMAC& mac);

    bool GetDefaultRXPort() const { return *mDefaultRXPort != 0; }
    bool GetEnableRedundant() const { return *mEnableRedundant != 0; }
    UBYTE GetInputRoutingMode() const { return UBYTE(*mInputRoutingMode); }

private:
    void ApplyStatus(const cKVNetMessage& message) override;
    void ReplyStatus(const cKVNetMessage& request) override;
    void InformCardStatus();

    iVOQOptionCardControl* mDriver;
    int mTicks = 0;
    // Battery-backed, allocated in this order.
    UWORD* mStartGuard;
    UBYTE* mDefaultRXPort;
    UBYTE* mEnableRedundant;
    ULONG* mInputRoutingMode;
    UWORD* mEndGuard;
};
