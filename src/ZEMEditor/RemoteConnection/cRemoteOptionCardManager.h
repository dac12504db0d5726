#pragma once

// Collects the card id of every I/O-port slot of the real units while a
// connection is made: linked (with sync) to the option-card discovery objects
// of the Tarvex (slots 0 to 2) and of the surface (slots 3 and 4), it stores
// what their slot lists report and says when it has them all. The remote
// connection compares them with the offline setup; the option-card links
// read them.
//
// Threads: the slot lists arrive on the message pump; OptionCardId is asked
// on the GUI thread. The mutex guards the ids between them; the signal is
// emitted after it is released.

#include "KVNet/Core/cNetObject.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

#include <QMap>
#include <QMutex>
#include <QObject>

#include <string>

#define EDITOR_OPTION_CARD_MANAGER_NAME "Editor Option Card Manager"

class cRemoteOptionCardManager : public QObject, public cNetObject, public iRemoteOptionCardIds
{
    Q_OBJECT
public:
    static constexpr UBYTE cNumberOfSlots = 5;

    // dedodUriOnly: only a Tarvex is connected, so its report alone is complete.
    explicit cRemoteOptionCardManager(bool dedodUriOnly, QObject* parent = nullptr);
    ~cRemoteOptionCardManager() override;

    // Links the unit's discovery object (hostPrefix + remoteObjectName) to this one.
    void CreateConnection(const std::string& hostPrefix, const std::string& remoteObjectName, UBYTE remove);

    // The id reported for the slot; 0 while none has been.
    UBYTE OptionCardId(UBYTE slot) override;

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void OptionCardsReceived();

private:
    // False, traced, when the slot list has no entries, does not fit its
    // payload or names a slot outside 0 to 4; then nothing is stored.
    bool StoreSlotList(const cKVNetMessage& message);

    bool mDedodUriOnly;
    QMap<UBYTE, UBYTE> mCardIds;
    QMutex mMutex;
};
