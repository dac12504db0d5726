/*
 * Keeps one option-card object and card id per I/O slot, driven by slot-list messages from two
 * linked discovery objects. A message is checked and split into entries; each entry replaces the
 * slot's card, passes the new channel limits to the socket listener if one is set, and then emits
 * the signal. The listener and the cards may arrive in either order, because setting a listener
 * replays the slots already filled. The tables are changed under the mutex, but the listener and
 * the signal are called with it released.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMCommon/TouchScreen/OptionCards/cVOQOptionCard.h"

cUIOptionCardManager::cUIOptionCardManager(const std::string& dedodUriPrefix, const std::string& surfacePrefix)
    : cNetObject(cObjectName, 1, false, false)
    , mDedodUriPrefix(dedodUriPrefix)
    , mSurfacePrefix(surfacePrefix)
{
    // The signal reaches the forms queued.
    qRegisterMetaType<UBYTE>("UBYTE");
    CreateStaticAssignments();
}

cUIOptionCardManager::~cUIOptionCardManager()
{
    // Leaves the registry while the card tables are still intact.
    Unregister();
    for (std::unique_ptr<cOptionCard>& card : mCards)
        card.reset();
    mRetiredCards.clear();
}

void cUIOptionCardManager::CreateStaticAssignments()
{
    const std::string tarvex = UnitObjectName::Join(mDedodUriPrefix, OptionCardProtocol::cTarvexDiscoveryName);
    const std::string surface = UnitObjectName::Join(mSurfacePrefix, OptionCardProtocol::cSurfaceDiscoveryName);
    // An empty source name gets no link.
    for (const std::string& source : {tarvex, surface})
        if (!source.empty())
            ParameterLink::Make(
                {{ParameterLink::AtMethod(source, OptionCardProtocol::P_SLOT_LIST),
                  ParameterLink::AtMethod(GetName(), OptionCardProtocol::P_SLOT_LIST), false, ParameterLink::cSync}},
                ParameterLink::cLink);
}

cOptionCard* cUIOptionCardManager::GetOptionCard(UBYTE slot)
{
    if (slot >= cNumberOfSlots)
        return nullptr;
    QMutexLocker lock(&mMutex);
    return mCards[slot].get();
}

// The card is examined after GetOptionCard has released the mutex. The pointer stays valid even if
// the slot is refilled meanwhile, since replaced cards are retired, not deleted.
cVOQOptionCard* cUIOptionCardManager::GetVOQOptionCard(UBYTE slot)
{
    cOptionCard* card = GetOptionCard(slot);
    if (!card || card->GetType() != OptionCardProtocol::eVOQ)
    {
        KV_ERR("Option card is not VOQ");
        return nullptr;
    }
    return dynamic_cast<cVOQOptionCard*>(card);
}

// 0 is returned both for a slot out of range and for one not reported yet.
UBYTE cUIOptionCardManager::GetOptionCardId(UBYTE slot)
{
    if (slot >= cNumberOfSlots)
        return 0;
    QMutexLocker lock(&mMutex);
    return mCardIds[slot];
}

std::unique_ptr<cOptionCard> cUIOptionCardManager::MakeCard(UBYTE slot, UBYTE cardId) const
{
    if (cardId == OptionCardProtocol::cIdVOQ)
    {
        // Slot 2 takes the first prefix, slot 3 the second.
        const std::string& prefix = slot < 3 ? mDedodUriPrefix : mSurfacePrefix;
        return std::make_unique<cVOQOptionCard>(slot, cVOQOptionCard::NameOf(slot).c_str(), nullptr, prefix.c_str());
    }
    return std::make_unique<cOptionCard>(OptionCardProtocol::CardTypeOfId(cardId), cOptionCard::PlainName(slot).c_str(),
                                         1, false);
}

void cUIOptionCardManager::SetIOPortSizeListener(iIOPortSizeListener* listener)
{
    std::vector<UBYTE> reported;
    {
        QMutexLocker lock(&mMutex);
        // Storing the listener and collecting the filled slots under one lock means no card is
        // missed: a card arriving later finds the listener already set. It may be told twice.
        mSocketManager = listener;
        for (UBYTE slot = 0; slot < cNumberOfSlots; ++slot)
            if (mCards[slot])
                reported.push_back(slot);
    }
    if (listener)
        for (UBYTE slot : reported)
            TellIOPortSize(*listener, slot);
}

// Call with the mutex released, as it is locked here and is not recursive. The slot must hold a
// card; there is no null check.
void cUIOptionCardManager::TellIOPortSize(iIOPortSizeListener& listener, UBYTE slot)
{
    int inputs = 0;
    int outputs = 0;
    bool aes = false;
    {
        QMutexLocker lock(&mMutex);
        inputs = mCards[slot]->GetMaximumSupportedInputChannels();
        outputs = mCards[slot]->GetMaximumSupportedOutputChannels();
        aes = mCards[slot]->IsAES();
    }
    listener.SetIOPortSizeAndAES(slot, inputs, outputs, 0, aes);
}

void cUIOptionCardManager::OptionCardIDReceived(UBYTE slot, UBYTE cardId)
{
    if (slot >= cNumberOfSlots)
    {
        KV_ERR("Port out of range");
        return;
    }
    iIOPortSizeListener* socketManager = nullptr;
    {
        QMutexLocker lock(&mMutex);
        mCardIds[slot] = cardId;
        if (mCards[slot])
        {
            // The new card takes the same name.
            mCards[slot]->Unregister();
            // An unchanged id also replaces the card, so this list grows with every repeated
            // report.
            mRetiredCards.push_back(std::move(mCards[slot]));
        }
        mCards[slot] = MakeCard(slot, cardId);
        socketManager = mSocketManager;
    }
    // Without a socket model yet the card's limits wait with the card for
    // the one set later.
    if (socketManager)
        TellIOPortSize(*socketManager, slot);
    else
        KV_TRACE("Socket Manager not constructed: the limits of port %d wait for it", slot + 1);
    // A directly connected receiver can call the getters here, which lock the mutex themselves.
    Q_EMIT PortBCardIDDiscovered(slot);
}

void cUIOptionCardManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != OptionCardProtocol::P_SLOT_LIST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "Option card slot list"))
        return;
    cKVNetReader in(message);
    const int count = in.Byte();
    // The whole list is checked before the first entry is applied, so a short message changes no
    // slot.
    if (!RequirePayload(message, OptionCardProtocol::SlotListLength(count), "Option card slot list"))
        return;
    // Per entry the slot, then the card id in it.
    for (int entry = 0; entry < count; ++entry)
    {
        // Read in its own statement because C++ leaves the evaluation order of call arguments
        // open; two reads inside the call could swap slot and id.
        const UBYTE slot = in.Byte();
        OptionCardIDReceived(slot, in.Byte());
    }
}
