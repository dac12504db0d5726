#pragma once

// Counts down a time to live per watched connection: warns when it runs low,
// and declares comms lost when it runs out.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cThreadController.h"
#include "KVNet/QT/KVNetTransport.h"

#include <QMutex>

#include <array>

class QTimer;

class cLostCommsReceiverWorker : public cThreadWorker
{
    Q_OBJECT
public:
    // periodMs 0: no timer; AgeTTL() is then called by whoever drives it.
    explicit cLostCommsReceiverWorker(int periodMs);

    void InitOnThread() override;
    void SetReportLostComms(UWORD connectionId, bool report);
    bool GetReportLostComms(UWORD connectionId) const;
    // Worker thread only.
    UBYTE TimeToLive(UWORD connectionId) const;

Q_SIGNALS:
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

public Q_SLOTS:
    void AgeTTL();
    void ReceivedMessageSlot(UWORD connectionId);
    void NewUDPConnectionSlot(UWORD connectionId);
    void ConnectionClosedSlot(UWORD connectionId);

private:
    struct sWatch
    {
        UBYTE mTimeToLive = 0; // 0: not watched
        bool mReport = true;
        bool mLowWarned = false;
    };
    static bool ValidId(UWORD connectionId)
    {
        return connectionId >= 1 && connectionId <= KVNetTransport::cMaxConnections;
    }
    void LogLostComms(UWORD connectionId);

    int mPeriodMs;
    QTimer* mTimer = nullptr;
    mutable QMutex mReportMutex;
    std::array<sWatch, KVNetTransport::cMaxConnections> mWatch{};
};
