/*
 * Keeps the card's settings in battery-backed storage and holds storage, driver and subscribers in
 * step. At start the stored values are checked by their guards and pushed to the driver, with
 * defaults taking over if either step fails. Later changes arrive as single messages or as a whole
 * status record; the driver judges sync link and routing before they are stored, and subscribers
 * then hear of the result. Replies, announcements and updates to new subscribers are all built in
 * the shared mOutMessage, so each must be filled and sent before the next is begun.
 */
#include "ZEMCommon/cQuorlMADICardStatus.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cMADICommon.h"
#include "ZEMCommon/iQuorlMADICardControl.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>

namespace
{
using tQuorlDriver = iQuorlMADICardControl;
// Sources 0 and 2 are first links of their pairs, which the driver accepts even with every pair
// redundant, as the defaults have them.
constexpr UBYTE cQuorlDefaultInputRouting[tQuorlDriver::cInputBlocks] = {0, 0, 2, 2};
// Both links of a pair name the same bank, as redundant pairs require.
constexpr UBYTE cQuorlDefaultOutputRouting[tQuorlDriver::cLinks] = {0, 0, 2, 2, 0, 0, 2, 2};
// The configuration message is read and written field after field.
static_assert(QuorlProtocol::cInputRoutingOffset == QuorlProtocol::cRedundantOffset + tQuorlDriver::cLinkPairs &&
                  QuorlProtocol::cOutputRoutingOffset ==
                      QuorlProtocol::cInputRoutingOffset + tQuorlDriver::cInputBlocks &&
                  QuorlProtocol::cRxConfigOffset == QuorlProtocol::cOutputRoutingOffset + tQuorlDriver::cLinks &&
                  QuorlProtocol::cConfigLength ==
                      QuorlProtocol::cRxConfigOffset + tQuorlDriver::cLinks * MADICommon::cRxConfigLength,
              "Quorl configuration layout");
} // namespace

cPortBPlusMADIMk2Status::cPortBPlusMADIMk2Status(cNonVolatileStorageManager& storage, iQuorlMADICardControl* driver,
                                                 const char* name)
    : cOptionCardSettingsObject(name, QuorlProtocol::cNumberOfParameters, true, false)
    , mDriver(driver)
{
    // The pointers lead straight into the storage, so a write through them changes the stored copy
    // itself. The two guards are allocated around the settings, and a new setting belongs between
    // them.
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSyncSourceLink = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mRedundant = static_cast<UBYTE*>(storage.AllocateBBSRAM(tQuorlDriver::cLinkPairs));
    mRxConfig = static_cast<sMADIRxConfig*>(storage.AllocateBBSRAM(tQuorlDriver::cLinks * sizeof(sMADIRxConfig)));
    mInputRouting = static_cast<UBYTE*>(storage.AllocateBBSRAM(tQuorlDriver::cInputBlocks));
    mOutputRouting = static_cast<UBYTE*>(storage.AllocateBBSRAM(tQuorlDriver::cLinks));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // A wrong guard means the contents cannot be relied on, as with storage not yet written by
    // this class. SetDefaults writes the guards too, so the settings are found valid at the next
    // start.
    if (!storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, GetName()))
        SetDefaults();
    // Correct guards do not prove that the values fit the card, so the driver has the last word.
    // One refusal replaces all settings, including those it accepted. The second push needs no
    // check: sync link 0 and the default routings meet the driver's rules.
    if (!PushToDriver())
    {
        // Settings the card cannot take are not kept.
        KV_ERR("%s: stored settings refused, defaults restored", GetName());
        SetDefaults();
        PushToDriver();
    }
}

cPortBPlusMADIMk2Status::~cPortBPlusMADIMk2Status()
{
    Unregister();
}

void cPortBPlusMADIMk2Status::SetDefaults()
{
    *mSyncSourceLink = 0;
    std::fill(mRedundant, mRedundant + tQuorlDriver::cLinkPairs, UBYTE(1));
    std::fill(mRxConfig, mRxConfig + tQuorlDriver::cLinks, sMADIRxConfig());
    std::copy(cQuorlDefaultInputRouting, cQuorlDefaultInputRouting + tQuorlDriver::cInputBlocks, mInputRouting);
    std::copy(cQuorlDefaultOutputRouting, cQuorlDefaultOutputRouting + tQuorlDriver::cLinks, mOutputRouting);
    *mStartGuard = cStartSentinel;
    *mEndGuard = cEndSentinel;
}

// Hands all stored settings to the driver and returns false if it refused the sync link or a
// routing. Without a driver there is nothing to refuse them, and the result is true.
bool cPortBPlusMADIMk2Status::PushToDriver()
{
    if (!mDriver)
        return true;
    bool accepted = mDriver->SetSyncSourceLinkNumber(*mSyncSourceLink);
    // Redundancy goes before the routings, because the driver checks them against it; the other
    // way round they would be judged by the old flags. The loop bounds keep pair and link in
    // range, so these results are not needed.
    for (UBYTE pair = 0; pair < tQuorlDriver::cLinkPairs; ++pair)
        mDriver->SetEnableRedundant(pair, mRedundant[pair] != 0);
    for (UBYTE link = 0; link < tQuorlDriver::cLinks; ++link)
        mDriver->SetMADIRxConfig(link, mRxConfig[link]);
    // The driver call stands before accepted, so that an earlier refusal does not skip it through
    // short-circuit evaluation.
    accepted = mDriver->SetInputRouting(mInputRouting, true) && accepted;
    return mDriver->SetOutputRouting(mOutputRouting, true) && accepted;
}

// The configuration message's fields in order: redundant flags, input
// block sources, output banks, receive configurations.
void cPortBPlusMADIMk2Status::WriteConfig(cKVNetWriter& out) const
{
    out.Bytes(mRedundant, tQuorlDriver::cLinkPairs);
    out.Bytes(mInputRouting, tQuorlDriver::cInputBlocks);
    out.Bytes(mOutputRouting, tQuorlDriver::cLinks);
    // Each receive configuration passes through a small buffer, because the message has its own
    // byte layout, independent of the struct kept in storage. Eight of five bytes each follow the
    // 16 bytes above, which makes 56.
    UBYTE rx[MADICommon::cRxConfigLength];
    for (int link = 0; link < tQuorlDriver::cLinks; ++link)
    {
        MADICommon::WriteRxConfig(mRxConfig[link], rx);
        out.Bytes(rx, MADICommon::cRxConfigLength);
    }
}

void cPortBPlusMADIMk2Status::PackConfigMessage(cKVNetMessage& message) const
{
    // Only method, length and payload are set here; the caller fills in the addresses, and may
    // replace the method afterwards.
    message.mMethod = QuorlProtocol::P_CONFIGURATION;
    message.SetLength(QuorlProtocol::cConfigLength);
    cKVNetWriter out(message);
    WriteConfig(out);
}

bool cPortBPlusMADIMk2Status::UnPackConfigMessage(const cKVNetMessage& message, int offset)
{
    // The length is checked before anything is changed, so a short message leaves storage and
    // driver as they were. The result is then false, the same as for a refusal.
    if (!RequirePayload(message, offset + QuorlProtocol::cConfigLength, GetName()))
        return false;
    cKVNetReader in(message);
    in.Skip(offset);
    // The flags come first in the message and are applied at once, so the routings that follow are
    // judged by the new redundancy. Any non-zero byte is stored as 1.
    for (UBYTE pair = 0; pair < tQuorlDriver::cLinkPairs; ++pair)
    {
        mRedundant[pair] = in.Byte() != 0;
        if (mDriver)
            mDriver->SetEnableRedundant(pair, mRedundant[pair] != 0);
    }
    bool accepted = true;
    // The sources are read into a local array, because reading them straight into mInputRouting
    // would overwrite the stored routing before the driver has accepted the new one.
    UBYTE inputs[tQuorlDriver::cInputBlocks];
    for (int block = 0; block < tQuorlDriver::cInputBlocks; ++block)
        inputs[block] = in.Byte();
    if (!mDriver || mDriver->SetInputRouting(inputs, true))
        std::copy(inputs, inputs + tQuorlDriver::cInputBlocks, mInputRouting);
    else
        accepted = false;
    UBYTE outputs[tQuorlDriver::cLinks];
    for (int link = 0; link < tQuorlDriver::cLinks; ++link)
        outputs[link] = in.Byte();
    // Input and output routing are judged separately: refused outputs do not undo inputs already
    // accepted, and reading goes on to the receive configurations either way.
    if (!mDriver || mDriver->SetOutputRouting(outputs, true))
        std::copy(outputs, outputs + tQuorlDriver::cLinks, mOutputRouting);
    else
        accepted = false;
    UBYTE rx[MADICommon::cRxConfigLength];
    for (UBYTE link = 0; link < tQuorlDriver::cLinks; ++link)
    {
        in.Bytes(rx, MADICommon::cRxConfigLength);
        mRxConfig[link] = MADICommon::ReadRxConfig(rx);
        if (mDriver)
            mDriver->SetMADIRxConfig(link, mRxConfig[link]);
    }
    return accepted;
}

void cPortBPlusMADIMk2Status::AnnounceConfiguration()
{
    // No single receiver is addressed; InformOtherObjects takes care of who gets the message.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    PackConfigMessage(mOutMessage);
    InformOtherObjects(mOutMessage);
}

void cPortBPlusMADIMk2Status::ApplyStatus(const cKVNetMessage& message)
{
    // The record is exactly the version, the sync link and the 56 bytes:
    // anything else is not read.
    if (message.mLength != QuorlProtocol::cStatusLength)
    {
        KV_ERR("Problem with message length");
        return;
    }
    cKVNetReader in(message);
    if (in.Byte() != QuorlProtocol::cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    const UBYTE sync = in.Byte();
    // A refused link leaves the stored one in place, and the line below then reports that stored
    // value rather than the one received.
    if (!mDriver || mDriver->SetSyncSourceLinkNumber(sync))
        *mSyncSourceLink = sync;
    InformSubscribersUBYTE(QuorlProtocol::P_SYNC_SOURCE_LINK, *mSyncSourceLink);
    // Version and sync link have been read, so the configuration starts at offset 2. The result
    // can be ignored, because the announcement below sends what is stored, whether or not
    // something was refused.
    UnPackConfigMessage(message, in.Offset());
    mChanged = true;
    AnnounceConfiguration();
}

void cPortBPlusMADIMk2Status::ReplyStatus(const cKVNetMessage& request)
{
    // The fields are written in the order in which ApplyStatus reads them, so a reply can be sent
    // back as a record to restore. Both places must change together.
    PrepareReply(request, QuorlProtocol::cStatusLength);
    cKVNetWriter out(mOutMessage);
    out.Byte(QuorlProtocol::cStatusVersion);
    out.Byte(*mSyncSourceLink);
    WriteConfig(out);
    SyscallSendMessage(mOutMessage);
}

void cPortBPlusMADIMk2Status::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case QuorlProtocol::P_CARD_STATUS:
        InformOtherObjects(message);
        return;
    case QuorlProtocol::P_SYNC_SOURCE_LINK:
    {
        if (!RequirePayload(message, 1, GetName()))
            return;
        const UBYTE sync = message.GetDataBufferUBYTE(0);
        // A refused link ends here: the stored value stays, mChanged is not set and subscribers
        // hear nothing.
        if (mDriver && !mDriver->SetSyncSourceLinkNumber(sync))
            return;
        *mSyncSourceLink = sync;
        mChanged = true;
        InformOtherObjects(message);
        return;
    }
    case QuorlProtocol::P_CONFIGURATION:
        // UnPackConfigMessage checks the length too, but its false would lead to an announcement.
        // Checking here first makes a short message end without one and without setting mChanged.
        if (!RequirePayload(message, QuorlProtocol::cConfigLength, GetName()))
            return;
        mChanged = true;
        // What was refused goes out as it stays, so every subscriber, the
        // sender too, sees the card's routing.
        if (UnPackConfigMessage(message))
            InformOtherObjects(message);
        else
            AnnounceConfiguration();
        return;
    default:
        // Store methods get their turn first; only what they do not handle goes on to cNetObject.
        if (!HandleStoreMethod(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

// Sends the current value to one new subscriber, under the method that it named as its
// destination.
void cPortBPlusMADIMk2Status::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case QuorlProtocol::P_SYNC_SOURCE_LINK:
        SendUBYTE(connectionId, handle, destinationMethod, *mSyncSourceLink);
        return;
    case QuorlProtocol::P_CONFIGURATION:
        PackConfigMessage(mOutMessage);
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        // This has to follow PackConfigMessage, which sets the method to P_CONFIGURATION.
        mOutMessage.mMethod = destinationMethod;
        SyscallSendMessage(mOutMessage);
        return;
    default:
        KV_ERR("No matching method at this level.");
        return;
    }
}
