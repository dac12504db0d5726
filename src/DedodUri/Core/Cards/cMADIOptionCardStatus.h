/*
 * Declares the message numbers and the stored state of a MADI card's settings object. Messages
 * enter through EntrypointMessage, private setters cover the individual settings, and PushToDriver
 * is the link to the card's control interface. The settings are reached through pointers into
 * battery-backed storage, so these must be set before a getter is called.
 */
#pragma once

// "MADI Set-up Option Card, %02d" (port number plus one): the MADI card's
// settings in battery-backed storage, pushed to the driver.

#include "DedodUri/Core/Cards/cMADICommon.h"
#include "DedodUri/Core/Cards/cOptionCardSettingsObject.h"

class cKVNetWriter;
class cNonVolatileStorageManager;
class iMADIOptionCardControl;

namespace MADIProtocol
{
constexpr char cNameFormat[] = "MADI Set-up Option Card, %02d";
constexpr UWORD cNumberOfParameters = 7;
constexpr UWORD P_CARD_STATUS = PARAMETER_BASE;
constexpr UWORD P_SYNC_SOURCE = PARAMETER_BASE + 1;
constexpr UWORD P_ENABLE_REDUNDANT = PARAMETER_BASE + 2;
constexpr UWORD P_AUX_BNC_MODE = PARAMETER_BASE + 3;
// Keeps its number although retired, so the parameters after it stay at offsets 5 and 6 and the
// count stays at 7.
constexpr UWORD P_RETIRED = PARAMETER_BASE + 4;
constexpr UWORD P_INPUT_ROUTING = PARAMETER_BASE + 5;
constexpr UWORD P_RX_CONFIGS = PARAMETER_BASE + 6;
// Room for two receive configurations, one for each link that GetRxConfig can select.
constexpr int cRxConfigsLength = 2 * MADICommon::cRxConfigLength;
constexpr UBYTE cStatusVersion = 2;
constexpr int cStatusLength = 15;
constexpr UBYTE cOldStatusVersion = 1;
constexpr int cOldStatusLength = 6;
} // namespace MADIProtocol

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

    // The stored value is a ULONG and is narrowed to its low byte here, as is the auxiliary BNC
    // mode below.
    UBYTE GetSyncSource() const { return UBYTE(*mSyncSource); }
    UBYTE GetAuxBNCMode() const { return UBYTE(*mAuxBNCMode); }
    // Link 0 selects the first configuration and any other number the second, so the index cannot
    // leave the pair.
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
