/*
 * Queues links from the units' discovery objects to this one and files the slot lists that come
 * back in one map of slot to card id. EntrypointMessage hands a list to StoreSlotList, which
 * checks the whole message before it takes the mutex and touches the map, and emits
 * OptionCardsReceived only when that returns true. Messages for other methods go to the base
 * class.
 */
#include "ZEMEditor/RemoteConnection/cRemoteOptionCardManager.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMEditor/RemoteConnection/RemoteConnectionLinks.h"

#include <utility>
#include <vector>

cRemoteOptionCardManager::cRemoteOptionCardManager(bool dedodUriOnly, QObject* parent)
    : QObject(parent)
    , cNetObject(EDITOR_OPTION_CARD_MANAGER_NAME, 1, false, false)
    , mDedodUriOnly(dedodUriOnly)
{
}

cRemoteOptionCardManager::~cRemoteOptionCardManager()
{
    // Runs while the map and the mutex still exist; members are destroyed only after this body
    // ends.
    Unregister();
}

void cRemoteOptionCardManager::CreateConnection(const std::string& hostPrefix, const std::string& remoteObjectName,
                                                UBYTE remove)
{
    RemoteConnectionLinks::Queue(hostPrefix + remoteObjectName, OptionCardProtocol::P_SLOT_LIST, GetName(),
                                 OptionCardProtocol::P_SLOT_LIST, false, remove, 1);
}

UBYTE cRemoteOptionCardManager::OptionCardId(UBYTE slot)
{
    QMutexLocker lock(&mMutex);
    return mCardIds.value(slot, 0);
}

void cRemoteOptionCardManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != OptionCardProtocol::P_SLOT_LIST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (StoreSlotList(message))
        Q_EMIT OptionCardsReceived();
}

bool cRemoteOptionCardManager::StoreSlotList(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Option card slot list"))
        return false;
    cKVNetReader in(message);
    const int count = in.Byte();
    // A list that reports no slot would complete a Tarvex's report with no card known.
    if (count == 0)
    {
        KV_ERR("Option card slot list with no entries refused");
        return false;
    }
    // The full length depends on the count, so the payload is checked twice: one byte to read the
    // count, then the whole list before the loop reads two bytes per entry.
    if (!RequirePayload(message, OptionCardProtocol::SlotListLength(count), "Option card slot list"))
        return false;
    // Per entry the slot, then the card id in it.
    std::vector<std::pair<UBYTE, UBYTE>> entries;
    for (int entry = 0; entry < count; ++entry)
    {
        const UBYTE slot = in.Byte();
        if (slot >= cNumberOfSlots)
        {
            KV_ERR("Option card slot list naming slot %d refused", int(slot));
            return false;
        }
        entries.emplace_back(slot, in.Byte());
    }

    // Reached only when each entry has passed, so a bad slot in the last entry leaves the map
    // untouched. A repeated slot overwrites its earlier id and does not raise the size.
    QMutexLocker lock(&mMutex);
    for (const auto& entry : entries)
        mCardIds.insert(entry.first, entry.second);
    // With a surface expected, slots 0 to 2 give size 3 and false; slots 3 and 4 then make it 5
    // and true. Ids are not removed here, so a later valid list returns true again.
    return mDedodUriOnly || mCardIds.size() == cNumberOfSlots;
}
