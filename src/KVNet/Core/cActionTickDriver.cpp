/*
 * Runs a thread whose event loop timer calls TickMe() each period, which flushes due trace counts,
 * calls the parent and then may send the one prepared message. TickMe() raises the count of
 * outstanding ticks and ActionTick() lowers it, so slow handling holds the sending back.
 */
#include "cActionTickDriver.h"

#include "cRepeatedLineLimiter.h"
#include "cSyscall.h"

#include <QObject>
#include <QTimerEvent>

namespace
{
// Lives on the tick thread and hands each timer event to the driver.
class cActionTickObject : public QObject
{
public:
    explicit cActionTickObject(cActionTickDriver* driver)
        : mDriver(driver)
    {
        startTimer(cActionTickDriver::cTickPeriodMs, Qt::CoarseTimer);
    }

protected:
    void timerEvent(QTimerEvent*) override { mDriver->TickMe(); }

private:
    cActionTickDriver* mDriver;
};
}

cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : cNetObject("Action Tick Driver", 0, true, false)
    , mParent(parent)
{
    setObjectName(QStringLiteral("ActionTickThread"));
    moveToThread(this);
    mTickMessage.mConnectionId = KVNet::cLocalConnection;
    mTickMessage.mDestination = KVNet::cRouterHandle;
    mTickMessage.mSource = KVNet::cNoHandle;
    mTickMessage.mMethod = M_REG_TICK;
    mTickMessage.SetLength(0);
    mOutstandingTicks = 1;
    SyscallSendMessage(mTickMessage);
}

cActionTickDriver::~cActionTickDriver()
{
    mStopping = true;
    quit();
    // The thread must have ended before the object unregisters and its members go, as TickMe()
    // uses them.
    wait();
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    start();
}

void cActionTickDriver::run()
{
    setPriority(QThread::HighPriority);
    // Made here rather than in the constructor, so that it belongs to this thread and its timer
    // fires in exec().
    cActionTickObject tickObject(this);
    exec();
}

void cActionTickDriver::timerEvent(QTimerEvent*)
{
    TickMe();
}

void cActionTickDriver::TickMe()
{
    if (mStopping)
        return;
    // A burst of traces that has ended is told with its count though
    // nothing is traced after it.
    TellDueRepeatedTraces();
    if (mParent)
        mParent->TickEvent();
    if (!SyscallGetStartTicks())
        return;
    const ULONG queued = SyscallGetNumberOfMessagesInBuffer();
    // With one tick outstanding and 4999 messages queued another goes, making two; at two, none
    // goes until ActionTick() runs.
    if (mOutstandingTicks.load() <= 1 && queued < cQueueGate)
    {
        ++mOutstandingTicks;
        SyscallSendMessage(mTickMessage);
    }
}

void cActionTickDriver::ActionTick()
{
    --mOutstandingTicks;
}
