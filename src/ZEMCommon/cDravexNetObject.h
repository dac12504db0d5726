#pragma once

// The expander link port's network object ("Dedoduri Dravex NetObject",
// "Surface Dravex NetObject"): the status of the port's two expander
// positions and of its local links, and the stereo links of the personal
// mixers' 20 channel pairs in battery-backed storage. Offline, the device
// status comes from the settings the offline system writes.

#include "ZEMCommon/DravexLink.h"
#include "ZEMCommon/cOptionCardSettingsObject.h"

class cDravexDriver;
class cNonVolatileStorageManager;

class cDravexNetObject : public cOptionCardSettingsObject
{
public:
    static constexpr UWORD cNumberOfParameters = 23;
    static constexpr int cNumberOfPairs = 20;
    static constexpr UWORD P_FIRST_STEREO_LINK = PARAMETER_BASE;
    static constexpr UWORD P_LOCAL_STATUS = PARAMETER_BASE + 20;
    static constexpr UWORD P_DEVICE_STATUS = PARAMETER_BASE + 21; // + position
    static constexpr int cLocalStatusLength = 5;
    static constexpr int cDeviceStatusLength = 26;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr int cStatusLength = 1 + cNumberOfPairs;
    static constexpr UWORD cStartSentinel = 0xAB56;
    static constexpr UWORD cEndSentinel = 0x17E1;
    static constexpr char cSurfaceName[] = "Surface Dravex NetObject";

    cDravexNetObject(cNonVolatileStorageManager& storage, cDravexDriver* driver, const char* name);
    ~cDravexNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    cDravexDriver* GetDriver() const { return mDriver; }
    void DravexDeviceStatusChanged(UBYTE position);
    void DravexLocalStatusChanged() { mLocalStatusChanged = true; }
    void SetStereoLink(UBYTE pair, bool linked);
    bool GetStereoLink(UBYTE pair) const;
    sDiscoveredDravexDevice LoadDeviceDetailsFromSettings(UBYTE position) const;
    void ResetBatteryBackedMembers();

    // The 26-byte device status of a record.
    static void WriteDeviceStatus(cKVNetMessage& message, UBYTE position, const sDiscoveredDravexDevice& device);

private:
    void BuildDeviceStatusMessage(UBYTE position);
    void BuildLocalStatusMessage();
    void ApplyStatus(const cKVNetMessage& message) override;
    void ReplyStatus(const cKVNetMessage& request) override;
    void InformPair(UBYTE pair);

    cDravexDriver* mDriver;
    // Battery-backed, allocated in this order.
    UWORD* mStartGuard;
    UBYTE* mStereoLinks;
    UWORD* mEndGuard;
    bool mDeviceChanged[DravexLink::cNumberOfPositions] = {};
    bool mLocalStatusChanged = false;
};
