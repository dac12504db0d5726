// A bound fader with a real message-pump thread and tick thread: the GUI
// thread drags while a remote value arrives from another thread, and the
// fader is deleted while the pump runs.

#include "DriversTestSupport.h"

#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cSyscallThread.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "TestSupport/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace
{
class DriverThreads : public DriversFixture
{
};
} // namespace

TEST_F(DriverThreads, ThePumpTicksWhileTheGuiDragsAndARemoteValueArrives_ThenTheFaderGoes)
{
    std::unique_ptr<cActionTickDriver> ticks;
    std::unique_ptr<cProbeObject> remote;
    {
        cSyscallPollLocker lock;
        ticks.reset(new cActionTickDriver(nullptr));
        remote.reset(new cProbeObject("Threaded remote"));
    }
    auto* fader = new cFaderWidget(nullptr);
    fader->SetFaderKnobHeight(40);
    fader->resize(30, 200);
    fader->show();
    fader->UpdateToPos(0.0f);
    auto* wrapper = new cUserControlDriverWrapper(&gFormatGainOneDP, fader, "Threaded fader", 0, 1000, false, nullptr,
                                                  cUserControl::ABSOLUTE);
    wrapper->Link(ParameterLink::AtMethod("Threaded remote", 4096), 0, true);

    cSyscallThread pump;
    pump.StartSyscall();
    SyscallSetStartTicks(true);
    ticks->StartTimer();
    const UWORD faderHandle = gRegistryRouter->LookupHandle("Threaded fader");
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return remote->GetNumberOfInformListItems(4096) == 1;
    }));

    // The first tick only samples the fader, and a loaded machine may run it
    // late: until a drag has gone out, nudge the knob up and down.
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, fader->GetFaderBounds().center());
    int nudge = -2;
    ASSERT_TRUE(WaitUntil([&] {
        nudge = -nudge;
        DriversTest::DragTo(fader, fader->GetFaderBounds().center() + QPoint(0, nudge));
        cSyscallPollLocker lock;
        return !remote->ReceivedWith(4096).empty();
    }));
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, fader->GetFaderBounds().center());

    // The GUI thread drags the knob up while another thread sends remote values.
    std::atomic<bool> dragging{true};
    std::thread sender([&] {
        cKVNetMessage message(2);
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = faderHandle;
        message.mSource = remote->GetHandle();
        message.mMethod = 4096;
        for (UWORD v = 0; dragging; v = UWORD((v + 37) % 1000))
        {
            message.SetDataBufferUWORD(0, v);
            SyscallSendMessage(message);
            QThread::msleep(3);
        }
    });
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, fader->GetFaderBounds().center());
    // The fader's move is the distance from the last point its gesture saw.
    QPoint lastPoint = fader->GetFaderBounds().center();
    for (int i = 0; i < 40; ++i)
    {
        lastPoint = fader->GetFaderBounds().center() + QPoint(0, -2);
        DriversTest::DragTo(fader, lastPoint);
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    dragging = false;
    sender.join();
    // The remote side is quiet once the pump has delivered what it sent: a
    // marker sent behind its values comes back after them, and their
    // positions reach the fader with the events that follow.
    {
        cKVNetMessage marker(2);
        marker.mConnectionId = KVNet::cLocalConnection;
        marker.mDestination = remote->GetHandle();
        marker.mSource = remote->GetHandle();
        marker.mMethod = 4097;
        SyscallSendMessage(marker);
    }
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return !remote->ReceivedWith(4097).empty();
    }));
    QCoreApplication::processEvents();
    // A remote value can overwrite a drag before a tick sees it; once the remote
    // side is quiet, a last drag must go out on a tick, at the fader's value.
    // The remote values moved the knob under the pointer, so the last drag is
    // measured from the last point the gesture saw, not from the knob: a move
    // from the knob could land where the gesture already was and move nothing.
    {
        cSyscallPollLocker lock;
        remote->ClearReceived();
    }
    const int step = fader->GetPosition() > 0.5f ? 4 : -4;
    DriversTest::DragTo(fader, lastPoint + QPoint(0, step));
    // The fader's value of that place, to within the rounding of a position
    // that lies half way between two values.
    const double dragged = fader->GetPosition() * 1000.0;
    int lastSent = -1;
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        const std::vector<int> sent = Values(*remote, 4096);
        lastSent = sent.empty() ? -1 : sent.back();
        return !sent.empty() && std::abs(lastSent - dragged) <= 1.0;
    })) << "the last drag, to "
        << dragged << ", not sent (last sent: " << lastSent << ")";
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, fader->GetFaderBounds().center());

    // After the remote values stop, one last remote value moves the fader.
    {
        cKVNetMessage last(2);
        last.mConnectionId = KVNet::cLocalConnection;
        last.mDestination = faderHandle;
        last.mSource = remote->GetHandle();
        last.mMethod = 4096;
        last.SetDataBufferUWORD(0, 750);
        SyscallSendMessage(last);
    }
    ASSERT_TRUE(WaitUntil([&] { return std::abs(fader->GetPosition() - 0.75f) < 1e-6f; }));

    // Deleted while the pump runs: driver and object go first, the name is free.
    fader->SignalDeletion();
    EXPECT_EQ(wrapper->GetAudioObject(), nullptr);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->LookupHandle("Threaded fader"), KVNet::cNoHandle);
    }
    delete fader;        // a second notice, and the wrapper with it
    QThread::msleep(60); // a few more ticks without the fader

    SyscallSetStartTicks(false);
    pump.QuitSyscallAndWait();
    cSyscallPollLocker lock;
    ticks.reset();
    remote.reset();
}
