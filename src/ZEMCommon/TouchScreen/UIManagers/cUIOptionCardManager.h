#pragma once

// The user interface's view of the five I/O-port slots (0 to 2 the Tarvex's,
// 3 and 4 the surface's): linked to both units' option-card discovery
// objects, it keeps the card id of each slot and one option-card object per
// slot for the forms, and tells the socket model each port's channel limits.
//
// A slot whose card is reported again gets a new object; the previous one
// leaves the registry at once (its name is the new one's) but lives on until
// the manager goes, so a form still holding it never holds a dangling pointer.
//
// Threads: slot lists arrive on the message pump; the getters run on the GUI
// thread. The mutex guards the tables; the signal is emitted after it is released.

#include "KVNet/Core/cNetObject.h"

#include <QMutex>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

class cOptionCard;
class cVOQOptionCard;

// The socket model's part that hears of each port's channel limits.
class iIOPortSizeListener
{
public:
    virtual ~iIOPortSizeListener() = default;
    virtual void SetIOPortSizeAndAES(UBYTE slot, int inputs, int outputs, int offset, bool aes) = 0;
};

class cUIOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UBYTE cNumberOfSlots = 5;
    static constexpr char cObjectName[] = "UI Option Card Manager";

    // The prefixes are the units' name prefixes (empty offline).
    cUIOptionCardManager(const std::string& dedodUriPrefix = std::string(),
                         const std::string& surfacePrefix = std::string());
    ~cUIOptionCardManager() override;

    void CreateStaticAssignments();

    // Null for a slot above 4 or one not reported yet.
    cOptionCard* GetOptionCard(UBYTE slot);
    // Null, traced "Option card is not VOQ", unless the slot holds a VOQ card.
    cVOQOptionCard* GetVOQOptionCard(UBYTE slot);
    UBYTE GetOptionCardId(UBYTE slot);

    void OptionCardIDReceived(UBYTE slot, UBYTE cardId);
    void EntrypointMessage(cKVNetMessage& message) override;

    // Null until the socket model exists: each slot's channel limits are then
    // kept, and a socket model set later is told those of every slot reported
    // so far at once.
    void SetIOPortSizeListener(iIOPortSizeListener* listener);

Q_SIGNALS:
    void PortBCardIDDiscovered(UBYTE Port);

private:
    std::unique_ptr<cOptionCard> MakeCard(UBYTE slot, UBYTE cardId) const;
    // The limits of the card in the slot (which holds one).
    void TellIOPortSize(iIOPortSizeListener& listener, UBYTE slot);

    std::string mDedodUriPrefix;
    std::string mSurfacePrefix;
    iIOPortSizeListener* mSocketManager = nullptr;
    QMutex mMutex;
    UBYTE mCardIds[cNumberOfSlots] = {};
    std::unique_ptr<cOptionCard> mCards[cNumberOfSlots];
    // Replaced cards, out of the registry, kept for whoever still holds them.
    std::vector<std::unique_ptr<cOptionCard>> mRetiredCards;
};
