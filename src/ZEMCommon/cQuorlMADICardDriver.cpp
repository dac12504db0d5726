/*
 * Turns the card's settings into pair configuration bytes and a table of router entries, and sends
 * the table to the routing FPGA in small steps. The setters check their input, store it and raise
 * flags; they write nothing to the router themselves. USBSetup works the flags off one job per
 * call: first changed router entries, then the configuration, then a rebuild of the table, whose
 * entries go out on a later call. Redundancy and receive configuration feed into the routing, so
 * they should be set before it.
 */
#include "ZEMCommon/cQuorlMADICardDriver.h"

#include "ZEMCommon/cQuorlMADICardStatus.h"
#include "ZEMCommon/cFPGALoader.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>

cPortBPlusMADIMk2Driver::cPortBPlusMADIMk2Driver(cUSBManager* manager, UBYTE address, UBYTE select, UBYTE portNumber,
                                                 const char* name)
    : cOptionCardDriverBase(manager, select)
    , mAddress(address)
    , mPortNumber(portNumber)
    , mName(name ? name : "")
    , mRouter(
          new cFPGARouterUSBDriver(manager, cRouterChannels, select, 0, cRouterCoefficientBase, cRouterOddHeader, 0))
{
    AddDriver(cBusPort, 0);
}

cPortBPlusMADIMk2Driver::~cPortBPlusMADIMk2Driver()
{
    // The status object keeps a plain pointer to this driver, so it goes first, while the driver
    // is still whole.
    delete mStatusObject;
    mRouter.reset();
    RemoveDriver();
}

// Packs redundancy, sync source and pair use into four bytes. Bit 2 is each pair's own redundant
// flag, but the upper bits are shared out: byte 0 carries the sync link in bits 5 to 7, and bytes
// 1 and 2 carry the use of pairs 0/1 and 2/3 in bits 5 and 6. Sync link 5 with pair 0 redundant
// gives 0xA0 | 0x04 = 0xA4.
void cPortBPlusMADIMk2Driver::UpdatePairConfiguration()
{
    auto redundantBit = [this](int pair) { return UBYTE(mRedundant[pair] ? 0x04 : 0); };
    auto used = [this](int first) { return UBYTE((mPairUsed[first] ? 1 : 0) + (mPairUsed[first + 1] ? 2 : 0)); };
    mPairConfiguration[0] = UBYTE(redundantBit(0) | (mSyncSourceLink << 5));
    mPairConfiguration[1] = UBYTE(redundantBit(1) | (used(0) << 5));
    mPairConfiguration[2] = UBYTE(redundantBit(2) | (used(2) << 5));
    mPairConfiguration[3] = redundantBit(3);
    mConfigurationUpdatePending = true;
}

bool cPortBPlusMADIMk2Driver::SetSyncSourceLinkNumber(UBYTE link)
{
    if (link >= cLinks)
    {
        KV_ERR("Invalid MADI Sync Source Link Number");
        return false;
    }
    mSyncSourceLink = link;
    UpdatePairConfiguration();
    return true;
}

bool cPortBPlusMADIMk2Driver::SetEnableRedundant(UBYTE pair, bool on)
{
    if (pair >= cLinkPairs)
    {
        KV_ERR("Invalid LinkPair");
        return false;
    }
    mRedundant[pair] = on;
    UpdatePairConfiguration();
    return true;
}

bool cPortBPlusMADIMk2Driver::SetMADIRxConfig(UBYTE link, const sMADIRxConfig& config)
{
    if (link >= cLinks)
    {
        KV_ERR("Invalid Link");
        return false;
    }
    // An unchanged configuration is accepted without raising a flag, so repeated pushes cost no
    // USB work.
    if (MADICommon::SameRxConfig(mRxConfig[link], config))
        return true;
    // SetupChannelMap reads the low four bits of mValue to pick a block's channels, so a change
    // here must also lead to a rebuilt map. USBSetup does that after the configuration has had its
    // turn.
    if (mRxConfig[link].mValue != config.mValue)
        mRoutingChanged = true;
    mRxConfig[link] = config;
    mConfigurationUpdatePending = true;
    return true;
}

bool cPortBPlusMADIMk2Driver::SetInputRouting(const UBYTE sources[cInputBlocks], bool apply)
{
    // All blocks are checked before the first is stored, so a bad last block cannot leave half of
    // a new routing behind.
    for (int block = 0; block < cInputBlocks; ++block)
    {
        const UBYTE source = sources[block];
        if (source >= cLinks)
        {
            KV_ERR("Input block %d, source %d out of range.", block, int(source));
            return false;
        }
        // Odd links are the second of their pair: source 3 belongs to pair 1 and is refused while
        // mRedundant[1] is set.
        if ((source & 1) != 0 && mRedundant[source / 2])
        {
            KV_ERR("Input block %d, cannot route from second link of pair %d that is in redundant mode.", block,
                   int(source / 2));
            return false;
        }
    }
    bool used[cLinkPairs] = {};
    for (int block = 0; block < cInputBlocks; ++block)
    {
        mInputRouting[block] = sources[block];
        used[sources[block] / 2] = true;
    }
    // The pair bytes depend only on which pairs are used, not on which block uses them. Sources
    // {0, 0, 2, 2} use pairs 0 and 1, giving 0x60 in the upper bits of byte 1 and none in byte 2.
    if (!std::equal(used, used + cLinkPairs, mPairUsed))
    {
        std::copy(used, used + cLinkPairs, mPairUsed);
        UpdatePairConfiguration();
    }
    // Without apply the routing is only stored; the table keeps its old entries until something
    // else rebuilds it.
    if (apply)
        SetupChannelMap();
    return true;
}

bool cPortBPlusMADIMk2Driver::SetOutputRouting(const UBYTE banks[cLinks], bool apply)
{
    for (int link = 0; link < cLinks; ++link)
    {
        if (banks[link] >= cOutputBanks)
        {
            KV_ERR("Link %d, output channel %d out of range.", link, int(banks[link]));
            return false;
        }
        // A pair's port carries both links' blocks in a row from one bank, so in redundant mode
        // the odd link must name the same bank as the even link before it.
        if ((link & 1) != 0 && mRedundant[link / 2] && banks[link] != banks[link - 1])
        {
            KV_ERR("Link %d, outputs in a pair must have the same output routing when in redundant mode.", link);
            return false;
        }
    }
    std::copy(banks, banks + cLinks, mOutputRouting);
    if (apply)
        SetupChannelMap();
    return true;
}

sMADIStatus cPortBPlusMADIMk2Driver::GetMADIStatus(UBYTE link)
{
    // Asking for link 0 requests another configuration pass, so a caller that polls the links in
    // order from 0 triggers one per round. The value returned is the one last decoded, not the
    // result of that pass.
    if (link == 0)
        mConfigurationUpdatePending = true;
    else if (link >= cLinks)
    {
        KV_ERR("Invalid Link, returning status for Link 0");
        link = 0;
    }
    return mStatus[link];
}

void cPortBPlusMADIMk2Driver::SetEntry(int index, UBYTE sourcePort, UWORD sourceChannel, UBYTE destinationPort,
                                       UWORD destinationChannel)
{
    sChannelMapEntry& entry = mChannelMap[std::size_t(index)];
    // Only a changed source marks the entry, because the router word holds no destination. The
    // flag is never cleared here, so a change still waiting to be written survives a second
    // rebuild.
    if (entry.mSourcePort != sourcePort || entry.mSourceChannel != sourceChannel)
        entry.mDirty = true;
    entry.mSourcePort = sourcePort;
    entry.mSourceChannel = sourceChannel;
    entry.mDestinationPort = destinationPort;
    entry.mDestinationChannel = destinationChannel;
    entry.mInUse = true;
}

void cPortBPlusMADIMk2Driver::SetupChannelMap()
{
    for (int block = 0; block < cInputBlocks; ++block)
    {
        const UBYTE source = mInputRouting[block];
        // With the low four bits zero, the block's parity picks the half: block 1 from source 0
        // takes channels 32 to 63 of port 0. Otherwise the link's parity does: source 1 takes 32
        // to 63 and source 0 takes 0 to 31, whatever the block.
        const bool valueSet = (mRxConfig[source].mValue & 0x0F) != 0;
        const bool secondHalf = ((block & 1) != 0 && !valueSet) || ((source & 1) != 0 && valueSet);
        const UWORD offset = secondHalf ? cChannelsPerBlock : 0;
        for (int c = 0; c < cChannelsPerBlock; ++c)
            SetEntry(cChannelsPerBlock * block + c, mLinkToRouterPortMapping[source].mPairPort, UWORD(offset + c),
                     cConsolePort, UWORD(cChannelsPerBlock * block + c));
    }
    // Each link is fed twice, once through its pair's port and once through its own. For link 1 on
    // bank 0, entries 160 to 191 take console channels 32 to 63 to port 0, channels 32 to 63,
    // while entries 416 to 447 take console channels 0 to 31 to port 2.
    for (int link = 0; link < cLinks; ++link)
    {
        const int bank = mOutputRouting[link];
        const int odd = (link & 1) != 0 ? cChannelsPerBlock : 0;
        const sLinkPorts& ports = mLinkToRouterPortMapping[std::size_t(link)];
        for (int c = 0; c < cChannelsPerBlock; ++c)
        {
            SetEntry(cPairOutputsFirstEntry + cChannelsPerBlock * link + c, cConsolePort,
                     UWORD(cChannelsPerBlock * bank + c + odd), ports.mPairPort, UWORD(c + odd));
            SetEntry(cLinkOutputsFirstEntry + cChannelsPerBlock * link + c, cConsolePort,
                     UWORD(cChannelsPerBlock * bank + c), ports.mOwnPort, UWORD(c));
        }
    }
    mChannelMapDirty = true;
}

ULONG cPortBPlusMADIMk2Driver::RouterWord(const sChannelMapEntry& entry)
{
    // The port sits from bit 24 and the channel from bit 13, so a channel must stay below 2048 to
    // keep out of the port's bits. Port 3, channel 32 gives 0x03041000.
    return (ULONG(entry.mSourcePort) << 24) | (ULONG(entry.mSourceChannel) << 13) | (ULONG(1) << 12);
}

void cPortBPlusMADIMk2Driver::WriteDirtyEntries()
{
    // The index passed to the router stands for the destination. Entries start dirty, so the first
    // run writes the whole table, including those from 640 up, which SetupChannelMap does not
    // fill.
    for (UWORD index = 0; index < cRouterChannels; ++index)
    {
        sChannelMapEntry& entry = mChannelMap[index];
        if (!entry.mDirty)
            continue;
        mRouter->WriteChannelMap(index, RouterWord(entry));
        entry.mDirty = false;
    }
}

void cPortBPlusMADIMk2Driver::DecodeLinkStatusBlock(const UBYTE block[cLinkStatusBlockLength])
{
    for (int link = 0; link < cLinks; ++link)
    {
        const UBYTE* bytes = block + 3 * link;
        mStatus[link] = MADICommon::ULONGToMADIStatus((ULONG(bytes[0]) << 16) | (ULONG(bytes[1]) << 8) | bytes[2]);
    }
}

bool cPortBPlusMADIMk2Driver::USBSetup()
{
    mReturnExpected = false;
    if (!mCardEnabled)
        return false;
    // The flag is cleared before the work, and the call ends here, so a pending configuration
    // waits for the next call. Only the configuration pass returns true and expects a USBReturn.
    if (mChannelMapDirty)
    {
        mChannelMapDirty = false;
        WriteDirtyEntries();
        return false;
    }
    if (mConfigurationUpdatePending)
    {
        mConfigurationUpdatePending = false;
        for (int link = 0; link < cLinks; ++link)
            mRxConfigBytes[link] = MADICommon::MADIRxConfigToUBYTE(mRxConfig[link]);
        mReturnExpected = true;
        return true;
    }
    if (mRoutingChanged)
    {
        // This sets mChannelMapDirty, so the rebuilt entries are written on the next call.
        SetupChannelMap();
        mRoutingChanged = false;
    }
    return false;
}

void cPortBPlusMADIMk2Driver::USBReturn()
{
    if (!mReturnExpected)
        return;
    mReturnExpected = false;
    // No status request is defined for the card, so the block stays empty.
    const UBYTE block[cLinkStatusBlockLength] = {};
    DecodeLinkStatusBlock(block);
}

void cPortBPlusMADIMk2Driver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber)
{
    // The status object's constructor pushes the stored settings into this driver, which also
    // builds the first channel map. The test keeps a second call from allocating storage again.
    if (!mStatusObject)
        mStatusObject = new cPortBPlusMADIMk2Status(storage, this, mName.c_str());
}

cNetObject* cPortBPlusMADIMk2Driver::GetNetObject() const
{
    return mStatusObject;
}

void cPortBPlusMADIMk2Driver::SetRecallFilter(bool safe)
{
    // Before CreateNetObjects there is nothing to hold the flag, and the call has no effect.
    if (mStatusObject)
        mStatusObject->SetRecallFilter(safe);
}
