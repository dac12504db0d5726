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
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
class DriverThreads : public DriversFixture
{
protected:
    // The fader bound both ways to "Threaded remote" (a probe), with the
    // pump's thread and the tick timer running and the first tick past.
    void Start(cFaderWidget* fader)
    {
        {
            cSyscallPollLocker lock;
            mTicks.reset(new cActionTickDriver(nullptr));
            mRemote.reset(new cProbeObject("Threaded remote"));
        }
        mFader = fader;
        mFader->SetFaderKnobHeight(40);
        mFader->resize(30, 200);
        mFader->show();
        mFader->UpdateToPos(0.0f);
        mWrapper = new cUserControlDriverWrapper(&gFormatGainOneDP, mFader, "Threaded fader", 0, 1000, false, nullptr,
                                                 cUserControl::ABSOLUTE);
        mWrapper->Link(ParameterLink::AtMethod("Threaded remote", 4096), 0, true);

        mPump = std::make_unique<cSyscallThread>();
        mPump->StartSyscall();
        SyscallSetStartTicks(true);
        mTicks->StartTimer();
        mFaderHandle = gRegistryRouter->LookupHandle("Threaded fader");
        ASSERT_TRUE(WaitUntil([&] {
            cSyscallPollLocker lock;
            return mRemote->GetNumberOfInformListItems(4096) == 1;
        }));

        // The first tick only samples the fader, and a loaded machine may run
        // it late: until a drag has gone out, nudge the knob up and down.
        QTest::mousePress(mFader, Qt::LeftButton, Qt::NoModifier, mFader->GetFaderBounds().center());
        int nudge = -2;
        ASSERT_TRUE(WaitUntil([&] {
            nudge = -nudge;
            DriversTest::DragTo(mFader, mFader->GetFaderBounds().center() + QPoint(0, nudge));
            cSyscallPollLocker lock;
            return !mRemote->ReceivedWith(4096).empty();
        }));
        QTest::mouseRelease(mFader, Qt::LeftButton, Qt::NoModifier, mFader->GetFaderBounds().center());
    }
    // A value from the remote to the fader, queued as a connection's would be.
    void SendFromRemote(UWORD value) const
    {
        cKVNetMessage message(2);
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = mFaderHandle;
        message.mSource = mRemote->GetHandle();
        message.mMethod = 4096;
        message.SetDataBufferUWORD(0, value);
        SyscallSendMessage(message);
    }
    // The values the remote heard from the fader.
    std::vector<int> Heard() const
    {
        cSyscallPollLocker lock;
        return Values(*mRemote, 4096);
    }
    // Deletes the fader (with its wrapper) while the pump runs, then stops
    // the pump and the ticks.
    void Stop()
    {
        delete mFader;
        mFader = nullptr;
        SyscallSetStartTicks(false);
        mPump->QuitSyscallAndWait();
        mPump.reset();
        cSyscallPollLocker lock;
        mTicks.reset();
        mRemote.reset();
    }
    void TearDown() override
    {
        if (mPump != nullptr)
            Stop();
        DriversFixture::TearDown();
    }

    std::unique_ptr<cActionTickDriver> mTicks;
    std::unique_ptr<cProbeObject> mRemote;
    cFaderWidget* mFader = nullptr;
    cUserControlDriverWrapper* mWrapper = nullptr;
    std::unique_ptr<cSyscallThread> mPump;
    UWORD mFaderHandle = KVNet::cNoHandle;
};

// A fader whose next write from another thread (the pump's, of a value that
// arrived) stops inside the write until the user has dragged it on the GUI
// thread: the drag falls between the pump's write and its read-back.
class cFaderDraggedDuringAWrite : public cFaderWidget
{
public:
    using cFaderWidget::cFaderWidget;

    void UpdateToPos(float position) override
    {
        cFaderWidget::UpdateToPos(position);
        if (QThread::currentThread() == thread() || !mHoldNextWrite.exchange(false))
            return;
        std::unique_lock<std::mutex> lock(mMutex);
        mInWrite = true;
        mChanged.notify_all();
        mChanged.wait_for(lock, std::chrono::milliseconds(cWaitBoundMs), [this] { return mDragged; });
    }
    // On the GUI thread: waits until the pump is inside the write, drags,
    // and lets the pump go on.
    bool DragDuringTheWrite(QPoint to)
    {
        {
            std::unique_lock<std::mutex> lock(mMutex);
            if (!mChanged.wait_for(lock, std::chrono::milliseconds(cWaitBoundMs), [this] { return mInWrite; }))
                return false;
        }
        DriversTest::DragTo(this, to);
        std::lock_guard<std::mutex> lock(mMutex);
        mDragged = true;
        mChanged.notify_all();
        return true;
    }

    std::atomic<bool> mHoldNextWrite{false};

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mInWrite = false;
    bool mDragged = false;
};
} // namespace

TEST_F(DriverThreads, ThePumpTicksWhileTheGuiDragsAndARemoteValueArrives_ThenTheFaderGoes)
{
    ASSERT_NO_FATAL_FAILURE(Start(new cFaderWidget(nullptr)));
    cFaderWidget* fader = mFader;
    cProbeObject* remote = mRemote.get();

    // The GUI thread drags the knob up while another thread sends remote values.
    std::atomic<bool> dragging{true};
    std::thread sender([&] {
        for (UWORD v = 0; dragging; v = UWORD((v + 37) % 1000))
        {
            SendFromRemote(v);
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
    SendFromRemote(750);
    ASSERT_TRUE(WaitUntil([&] { return std::abs(fader->GetPosition() - 0.75f) < 1e-6f; }));

    // Deleted while the pump runs: driver and object go first, the name is free.
    fader->SignalDeletion();
    EXPECT_EQ(mWrapper->GetAudioObject(), nullptr);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->LookupHandle("Threaded fader"), KVNet::cNoHandle);
    }
    delete fader; // a second notice, and the wrapper with it
    mFader = nullptr;
    QThread::msleep(60); // a few more ticks without the fader
    Stop();
}

TEST_F(DriverThreads, AUserDragBetweenThePumpsWriteOfARemoteValueAndItsReadBack_GoesOut)
{
    auto* fader = new cFaderDraggedDuringAWrite(nullptr);
    ASSERT_NO_FATAL_FAILURE(Start(fader));
    // Quiet: the nudges' last value has gone out.
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<int> heard = Heard();
        return !heard.empty() && std::abs(heard.back() - fader->GetPosition() * 1000.0f) <= 1.0f;
    }));
    {
        cSyscallPollLocker lock;
        mRemote->ClearReceived();
    }

    // The user holds the knob; a remote value arrives and, while the pump
    // writes it, the user drags the knob 20 pixels up.
    QPoint point = fader->GetFaderBounds().center();
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, point);
    fader->mHoldNextWrite = true;
    SendFromRemote(250);
    point += QPoint(0, -20);
    ASSERT_TRUE(fader->DragDuringTheWrite(point));
    // From the remote value's place, 20 of the travel's 160 pixels up.
    EXPECT_NEAR(fader->GetPosition(), 0.25f + 20.0f / 160.0f, 1e-6f);

    // The drag goes out on a tick; the remote value is not sent back.
    EXPECT_TRUE(WaitUntil([&] { return Heard() == std::vector<int>{375}; }))
        << "heard " << ::testing::PrintToString(Heard());
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, point);
    QThread::msleep(60); // more ticks: nothing more goes out
    EXPECT_EQ(Heard(), std::vector<int>{375});
}
