// The Tarvex's device status widget fed by the engine's real "Tarvex PSU
// Status" on a running message-pump thread, while the GUI thread lists,
// clears and adds notifications: the pump's status recalculation and the
// GUI's list changes meet only under the dispatch lock, and the last
// report arrives.

#include "cDeviceStatusFixture.h"

#include "DedodUri/Core/Hardware/cPSUStatusMonitor.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
class DeviceStatusThreads : public cDeviceStatusFixture
{
};

// Sends the monitor a one-byte supply report, 1 for good and 0 for bad, over the local connection
// with the monitor as both source and destination. It is called from the GUI thread and from the
// sender thread; the handling itself is left to the pump.
void SendSupply(UWORD monitor, UBYTE good)
{
    cKVNetMessage message(1);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = monitor;
    message.mSource = monitor;
    message.mMethod = cPSUStatusMonitor::cSupply1Method;
    message.SetDataBufferUBYTE(0, good);
    SyscallSendMessage(message);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, DeviceStatusThreads, ::testing::Values(1.0));

TEST_P(DeviceStatusThreads, TheRealPowerSupplyStatusOnThePumpWhileTheGUIChangesTheLists)
{
    // Declared outside the block so that they outlive the lock, which is held only while they are
    // constructed.
    std::unique_ptr<cActionTickDriver> ticks;
    std::unique_ptr<cPSUStatusMonitor> monitor;
    {
        cSyscallPollLocker lock;
        ticks.reset(new cActionTickDriver(nullptr));
        monitor.reset(new cPSUStatusMonitor);
    }
    auto widget = std::make_unique<cDeviceStatusWidget>(cDeviceStatusWidget::DEVICE_TYPE_TARVEX,
                                                        cDeviceStatusWidget::PORT_NODE_TARVEX, QStringLiteral("Tarvex"),
                                                        0, nullptr, 4, nullptr);
    widget->show();
    // The pump starts only after the monitor, the ticks and the widget exist, so none of them is
    // constructed while messages are already being handled.
    cSyscallThread pump;
    pump.StartSyscall();
    SyscallSetStartTicks(true);
    ticks->StartTimer();
    const UWORD handle = monitor->GetHandle();
    cDeviceStatusNotification* power = widget->GetPower1Notification();
    SendSupply(handle, 1);
    ASSERT_TRUE(WaitUntil([&] {
        // Events run before the lock is taken. The status is read under the lock because the pump
        // thread may be writing it at that moment.
        QCoreApplication::processEvents();
        cSyscallPollLocker lock;
        return power->GetStatus() == DEVICE_STATUS_OK;
    })) << "the link was made and the supply reported";

    // Atomic because the GUI thread clears it while the sender thread reads it.
    std::atomic<bool> running{true};
    std::thread sender([&] {
        for (int i = 0; running; ++i)
        {
            // Alternates 0, 1, 0, 1, so successive reports differ and keep the pump recalculating
            // while the GUI changes the lists.
            SendSupply(handle, UBYTE(i % 2));
            QThread::msleep(2);
        }
    });
    for (int round = 0; round < 60; ++round)
    {
        QCoreApplication::processEvents();
        widget->AddErrorNotification(SCREEN_STATE_IGNORED);
        widget->AddNotification(QStringLiteral("note"), DEVICE_STATUS_INFORMATION, SCREEN_STATE_IGNORED,
                                cDeviceStatusWidget::PERSISTENCE_TEMPORARY, false, QString(), QString());
        // Clears in rounds 0, 3, 6 and so on, so notes pile up for a few rounds and the pump meets
        // both filled and emptied lists.
        if (round % 3 == 0)
            widget->ClearButtonPressed();
        widget->ClearGenericError();
        // processEvents leaves deleteLater deletions pending when no event loop runs, so they are
        // carried out here, while the pump is still busy.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    running = false;
    // The sender has ended before the last report goes out, so no alternating report can follow it
    // and hide the result.
    sender.join();
    SendSupply(handle, 0);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        cSyscallPollLocker lock;
        return power->GetStatus() == DEVICE_STATUS_ERROR;
    }));

    SyscallSetStartTicks(false);
    // Once the pump thread has ended, the GUI thread is alone and the list can be read below
    // without the lock.
    pump.QuitSyscallAndWait();
    QCoreApplication::processEvents();
    widget->ClearButtonPressed();
    EXPECT_TRUE(widget->GetTemporaryNotifications().isEmpty());
    // The widget goes before the monitor it was linked to. The ticks and the monitor are then
    // destroyed under the lock, as they were constructed.
    widget.reset();
    cSyscallPollLocker lock;
    ticks.reset();
    monitor.reset();
}
