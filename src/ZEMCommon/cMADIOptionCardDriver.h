#pragma once

// The first-generation MADI card (two links), behind the slot adapter: its
// configuration byte, input routing and the two links' receive
// configuration and status, and its settings object.

#include "ZEMCommon/cMADICommon.h"
#include "ZEMCommon/cOptionCardDriverBase.h"
#include "ZEMCommon/iMADIOptionCardControl.h"

class cMADIOptionCardStatus;

class cMADIOptionCardDriver : public cOptionCardDriverBase, public iMADIOptionCardControl
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cConfigurationStart = 0x1C;

    cMADIOptionCardDriver(cUSBManager* manager, UBYTE select);
    ~cMADIOptionCardDriver() override;

    // Each keeps the value and marks an update pending; false, traced, for a
    // value beyond its two bits.
    bool SetSyncSource(UBYTE source) override;
    void SetEnableRedundant(bool on) override;
    bool SetAuxBNCMode(UBYTE mode) override;
    void SetInputRoutingByte(UBYTE routing) override;
    // Link 0, or link 2 for any other value.
    void SetMADIRxConfig(const sMADIRxConfig& config, UBYTE link) override;
    // Link 2's status for a non-zero link; link 1's for link 0, which also
    // asks for an update.
    sMADIStatus GetMADIStatus(UBYTE link);

    void SetupCard() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool safe) override;
    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetConfigurationByte() const { return mConfiguration; }
    UBYTE GetInputRoutingByte() const { return mInputRouting; }
    const sMADIRxConfig& GetMADIRxConfig(UBYTE link) const { return mRxConfig[link == 0 ? 0 : 1]; }
    // The receive configurations as the last exchange converted them.
    UBYTE GetRxConfigByte(UBYTE link) const { return mRxConfigBytes[link == 0 ? 0 : 1]; }
    bool IsUpdatePending() const { return mUpdatePending; }
    cMADIOptionCardStatus* GetStatusObject() const { return mStatusObject; }

private:
    void UpdateConfiguration();

    UBYTE mSyncSource = 0;
    bool mEnableRedundant = true;
    UBYTE mAuxBNCMode = eMADIAuxBNCModeDefault;
    UBYTE mConfiguration = cConfigurationStart;
    UBYTE mInputRouting = 0;
    sMADIRxConfig mRxConfig[2];
    UBYTE mRxConfigBytes[2] = {};
    sMADIStatus mStatus[2];
    bool mUpdatePending = true;
    cMADIOptionCardStatus* mStatusObject = nullptr;
};
