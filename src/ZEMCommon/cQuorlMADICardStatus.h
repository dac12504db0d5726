#pragma once

// The Quorl MADI card's settings ("Port B MADI Mk2 Status - Port %d"): sync
// source link, the pairs' redundancy, each link's receive configuration and
// the input and output routing, in battery-backed storage and pushed to the
// driver. The touch screen's Quorl setup speaks the 56-byte configuration
// message to it.

#include "ZEMCommon/cOptionCardSettingsObject.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"

class cKVNetWriter;
class cNonVolatileStorageManager;
class iQuorlMADICardControl;
struct sMADIRxConfig;

class cPortBPlusMADIMk2Status : public cOptionCardSettingsObject
{
public:
    static constexpr UWORD cStartSentinel = 0x5678;
    static constexpr UWORD cEndSentinel = 0x8765;

    cPortBPlusMADIMk2Status(cNonVolatileStorageManager& storage, iQuorlMADICardControl* driver, const char* name);
    ~cPortBPlusMADIMk2Status() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    static int ConfigMessageLength() { return QuorlProtocol::cConfigLength; }
    // Method 4098 with the 56 configuration bytes of what is stored.
    void PackConfigMessage(cKVNetMessage& message) const;
    // Applies the 56 bytes from offset on: what the driver refuses keeps its
    // stored value. False when anything was refused.
    bool UnPackConfigMessage(const cKVNetMessage& message, int offset = 0);

private:
    void SetDefaults();
    bool PushToDriver();
    void WriteConfig(cKVNetWriter& out) const;
    void ApplyStatus(const cKVNetMessage& message) override;
    void ReplyStatus(const cKVNetMessage& request) override;
    void AnnounceConfiguration();

    iQuorlMADICardControl* mDriver;
    // Battery-backed, allocated in this order.
    UWORD* mStartGuard;
    UBYTE* mSyncSourceLink;
    UBYTE* mRedundant;
    sMADIRxConfig* mRxConfig;
    UBYTE* mInputRouting;
    UBYTE* mOutputRouting;
    UWORD* mEndGuard;
};
