#pragma once

// The Quorl MADI card (id 26): eight MADI links in four pairs, routed
// through the card's routing FPGA. The driver keeps the pairs' configuration,
// each link's receive configuration and status, the input and output routing
// and the router's channel map, which it writes to the router.

#include "ZEMCommon/cMADICommon.h"
#include "ZEMCommon/cOptionCardDriverBase.h"
#include "ZEMCommon/iQuorlMADICardControl.h"

#include <array>
#include <memory>
#include <string>

class cFPGARouterUSBDriver;
class cPortBPlusMADIMk2Status;

class cPortBPlusMADIMk2Driver : public cOptionCardDriverBase, public iQuorlMADICardControl
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr int cOutputBanks = 4;
    static constexpr int cChannelsPerBlock = 32;
    static constexpr int cLinkStatusBlockLength = 3 * cLinks;
    // The card's routing FPGA, built with these.
    static constexpr UWORD cRouterChannels = 896;
    static constexpr UWORD cRouterCoefficientBase = 7168;
    static constexpr bool cRouterOddHeader = true;
    static constexpr UBYTE cConsolePort = 12;
    static constexpr int cPairOutputsFirstEntry = 128;
    static constexpr int cLinkOutputsFirstEntry = 384;

    struct sLinkPorts
    {
        UBYTE mPairPort;
        UBYTE mOwnPort;
        UBYTE mPosition;
    };
    static constexpr std::array<sLinkPorts, cLinks> mLinkToRouterPortMapping = {{
        {0, 1, 0},
        {0, 2, 1},
        {3, 4, 0},
        {3, 5, 1},
        {6, 7, 0},
        {6, 8, 1},
        {9, 10, 0},
        {9, 11, 1},
    }};

    struct sChannelMapEntry
    {
        UBYTE mSourcePort = 0;
        UWORD mSourceChannel = 0;
        UBYTE mDestinationPort = 0;
        UWORD mDestinationChannel = 0;
        bool mInUse = false;
        bool mDirty = true;
    };

    cPortBPlusMADIMk2Driver(cUSBManager* manager, UBYTE address, UBYTE select, UBYTE portNumber, const char* name);
    ~cPortBPlusMADIMk2Driver() override;

    // The setters refuse, with a trace, a link, pair, source or bank beyond
    // the card's and a routing that a redundant pair cannot carry; a refusal
    // changes nothing.
    bool SetSyncSourceLinkNumber(UBYTE link) override;
    bool SetEnableRedundant(UBYTE pair, bool on) override;
    bool SetMADIRxConfig(UBYTE link, const sMADIRxConfig& config) override;
    bool SetInputRouting(const UBYTE sources[cInputBlocks], bool apply) override;
    bool SetOutputRouting(const UBYTE banks[cLinks], bool apply) override;
    sMADIStatus GetMADIStatus(UBYTE link);

    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool safe) override;
    bool USBSetup() override;
    void USBReturn() override;

    // Decodes the links' status block: links in order, a big-endian 24-bit word each.
    void DecodeLinkStatusBlock(const UBYTE block[cLinkStatusBlockLength]);
    // The router word of a channel-map entry.
    static ULONG RouterWord(const sChannelMapEntry& entry);

    const std::string& GetName() const { return mName; }
    UBYTE GetAddress() const { return mAddress; }
    UBYTE GetPortNumber() const { return mPortNumber; }
    UBYTE GetSyncSourceLinkNumber() const { return mSyncSourceLink; }
    bool IsRedundant(UBYTE pair) const { return pair < cLinkPairs && mRedundant[pair]; }
    UBYTE GetPairConfiguration(UBYTE pair) const { return pair < cLinkPairs ? mPairConfiguration[pair] : 0; }
    UBYTE GetRxConfigByte(UBYTE link) const { return link < cLinks ? mRxConfigBytes[link] : 0; }
    const sMADIRxConfig& GetMADIRxConfig(UBYTE link) const { return mRxConfig[link < cLinks ? link : 0]; }
    UBYTE GetInputRouting(UBYTE block) const { return block < cInputBlocks ? mInputRouting[block] : 0; }
    UBYTE GetOutputRouting(UBYTE link) const { return link < cLinks ? mOutputRouting[link] : 0; }
    const sChannelMapEntry& GetChannelMapEntry(UWORD index) const
    {
        return mChannelMap[index < cRouterChannels ? index : 0];
    }
    bool IsConfigurationUpdatePending() const { return mConfigurationUpdatePending; }
    bool IsChannelMapDirty() const { return mChannelMapDirty; }
    bool IsRoutingChanged() const { return mRoutingChanged; }
    cPortBPlusMADIMk2Status* GetStatusObject() const { return mStatusObject; }
    cFPGARouterUSBDriver* GetRouter() const { return mRouter.get(); }

private:
    void UpdatePairConfiguration();
    void SetEntry(int index, UBYTE sourcePort, UWORD sourceChannel, UBYTE destinationPort, UWORD destinationChannel);
    void SetupChannelMap();
    void WriteDirtyEntries();

    UBYTE mAddress;
    UBYTE mPortNumber;
    std::string mName;
    std::unique_ptr<cFPGARouterUSBDriver> mRouter;
    UBYTE mSyncSourceLink = 0;
    bool mRedundant[cLinkPairs] = {};
    bool mPairUsed[cLinkPairs] = {true, true, true, true};
    UBYTE mPairConfiguration[cLinkPairs] = {0x00, 0x60, 0x60, 0x00};
    sMADIRxConfig mRxConfig[cLinks];
    UBYTE mRxConfigBytes[cLinks] = {};
    sMADIStatus mStatus[cLinks];
    UBYTE mInputRouting[cInputBlocks] = {0, 0, 2, 2};
    UBYTE mOutputRouting[cLinks] = {};
    std::array<sChannelMapEntry, cRouterChannels> mChannelMap;
    bool mConfigurationUpdatePending = true;
    bool mChannelMapDirty = false;
    bool mRoutingChanged = false;
    bool mCardEnabled = true;
    bool mReturnExpected = false;
    cPortBPlusMADIMk2Status* mStatusObject = nullptr;
};
