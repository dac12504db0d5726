#pragma once

// "MADI Set-up Option Card, %02d" (port number plus one): the MADI card's
// settings in battery-backed storage, pushed to the driver.

#include "ZEMCommon/cMADICommon.h"
#include "ZEMCommon/cOptionCardSettingsObject.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"

class cKVNetWriter;
class cNonVolatileStorageManager;
class iMADIOptionCardControl;

class cMADIOptionCardStatus : public cOptionCardSettingsObject
{
public:
    static constexpr UWORD cStartSentinel = 0x6553;
    static constexpr UWORD cEndSentinel = 0x8395;

    cMADIOptionCardStatus(cNonVolatileStorageManager& storage, iMADIOptionCardControl* driver, UBYTE portNumber);
    ~cMADIOptionCardStatus() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    UBYTE GetSyncSource() const { return UBYTE(*mSyncSource); }
    UBYTE GetAuxBNCMode() const { return UBYTE(*mAuxBNCMode); }
    const sMADIRxConfig& GetRxConfig(UBYTE link) const { return mRxConfig[link == 0 ? 0 : 1]; }

private:
    bool SetSyncSource(UBYTE source);
    void SetEnableRedundant(UBYTE on);
    bool SetAuxBNCMode(UBYTE mode);
    void SetInputRouting(UBYTE routing);
    void SetRxConfigs(const UBYTE* bytes);
    void PushToDriver();
    void ApplyStatus(const cKVNetMessage& message) override;
    void ReplyStatus(const cKVNetMessage& request) override;
    void WriteRxConfigs(cKVNetWriter& out) const;

    iMADIOptionCardControl* mDriver;
    // Battery-backed, allocated in this order.
    UWORD* mStartGuard;
    ULONG* mSyncSource;
    UBYTE* mEnableRedundant;
    ULONG* mAuxBNCMode;
    UBYTE* mInputRouting;
    sMADIRxConfig* mRxConfig;
    UWORD* mEndGuard;
};
