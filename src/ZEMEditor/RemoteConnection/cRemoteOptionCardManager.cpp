#include "ZEMEditor/RemoteConnection/cRemoteOptionCardManager.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMEditor/RemoteConnection/RemoteConnectionLinks.h"

cRemoteOptionCardManager::cRemoteOptionCardManager(bool dedodUriOnly, QObject* parent)
    : QObject(parent)
    , cNetObject(EDITOR_OPTION_CARD_MANAGER_NAME, 1, false, false)
    , mDedodUriOnly(dedodUriOnly)
{
}

cRemoteOptionCardManager::~cRemoteOptionCardManager()
{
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
    const int count = message.GetDataBufferUBYTE(0);
    // A list that reports no slot would complete a Tarvex's report with no card known.
    if (count == 0)
    {
        KV_ERR("Option card slot list with no entries refused");
        return false;
    }
    if (!RequirePayload(message, OptionCardProtocol::SlotListLength(count), "Option card slot list"))
        return false;
    for (int entry = 0; entry < count; ++entry)
    {
        const UBYTE slot = message.GetDataBufferUBYTE(1 + 2 * entry);
        if (slot >= cNumberOfSlots)
        {
            KV_ERR("Option card slot list naming slot %d refused", int(slot));
            return false;
        }
    }

    QMutexLocker lock(&mMutex);
    for (int entry = 0; entry < count; ++entry)
        mCardIds.insert(message.GetDataBufferUBYTE(1 + 2 * entry), message.GetDataBufferUBYTE(2 + 2 * entry));
    return mDedodUriOnly || mCardIds.size() == cNumberOfSlots;
}
