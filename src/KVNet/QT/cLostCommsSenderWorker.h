#pragma once

// Sends a keep-alive once a period to every connection with a working UDP channel.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cThreadController.h"
#include "KVNet/QT/KVNetTransport.h"

#include <array>

class QTimer;

class cLostCommsSenderWorker : public cThreadWorker
{
    Q_OBJECT
public:
    // periodMs 0: no timer; SendMessages() is then called by whoever drives it.
    explicit cLostCommsSenderWorker(int periodMs);

    void InitOnThread() override;
    bool IsActive(UWORD connectionId) const;

public Q_SLOTS:
    void SendMessages();
    void NewUDPConnectionSlot(UWORD connectionId);
    void ConnectionClosedSlot(UWORD connectionId);

private:
    int mPeriodMs;
    QTimer* mTimer = nullptr;
    std::array<bool, KVNetTransport::cMaxConnections> mActive{};
};
