#pragma once

// The action-tick thread: posts a tick to the router every 20 ms while ticks
// are enabled, holding back while earlier ticks are outstanding or the queue
// is long (the system's only back-pressure).

#include "cKVNetMessage.h"
#include "cNetObject.h"

#include <QThread>

#include <atomic>

class cActionTickParent
{
public:
    virtual ~cActionTickParent() = default;
    // Called on the tick thread every period, ticks enabled or not.
    virtual void TickEvent() = 0;
};

class cActionTickDriver : public QThread, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int cTickPeriodMs = 20;
    static constexpr ULONG cQueueGate = 5000;

    explicit cActionTickDriver(cActionTickParent* parent);
    ~cActionTickDriver() override;

    void StartTimer();
    // One tick period now, outside the timer.
    void TickMe();
    void ActionTick() override;

    int OutstandingTicks() const { return mOutstandingTicks.load(); }

protected:
    void run() override;
    void timerEvent(QTimerEvent* event) override;

private:
    cKVNetMessage mTickMessage;
    cActionTickParent* mParent;
    std::atomic<int> mOutstandingTicks{0};
    std::atomic<bool> mStopping{false};
};
