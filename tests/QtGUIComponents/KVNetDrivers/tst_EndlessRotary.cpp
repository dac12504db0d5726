// The endless rotary's delta driver.

#include "DriversTestSupport.h"

#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cInfiniteDeltaDriver.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Keeps the deltas in order of arrival, so a test can check both their number and their sequence.
struct cDeltaLog : cDeltaChangeListener
{
    void DeltaChanged(cInfiniteRotaryWidget*, short delta) override { mDeltas.push_back(delta); }
    std::vector<short> mDeltas;
};

// Supplies the name of the hardware side, which turns up as the destination of the link when a
// driver attaches.
class cRotaryManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Hardware Knob"; }
};

// The rotary is handed raw pointers to the images and the log, and its driver one to the manager.
// TearDown therefore drops the rotary first; left to member order, the log and the manager would
// be destroyed before it.
class EndlessRotary : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        QImage base(40, 40, QImage::Format_ARGB32);
        base.fill(QColor(60, 60, 60));
        QImage pointer(30, 30, QImage::Format_ARGB32);
        pointer.fill(Qt::white);
        mImages = std::make_unique<sAffinePotImages>(base, base, base, pointer, 180, 45, 5, 5, 2);
        mRotary = std::make_unique<cInfiniteRotaryWidget>(mImages.get(), true, nullptr);
        mRotary->ListenToDeltaChanges(&mLog);
    }
    void TearDown() override
    {
        mRotary.reset(); // the driver with it
        DriversFixture::TearDown();
    }
    // Sends a delta as the network would, high byte first: -3 becomes 0xFFFD and goes out as FF
    // FD. A driver named "FX Knob" must exist, since the handle is looked up by that name.
    void SendDelta(SWORD delta)
    {
        const UBYTE bytes[] = {UBYTE(UWORD(delta) >> 8), UBYTE(delta)};
        Post(gRegistryRouter->LookupHandle("FX Knob"), M_INFINITE_DELTA, bytes, 2);
        Pump();
    }

    std::unique_ptr<sAffinePotImages> mImages;
    std::unique_ptr<cInfiniteRotaryWidget> mRotary;
    cDeltaLog mLog;
    cRotaryManager mManager;
};
} // namespace

TEST_F(EndlessRotary, DeltasTurnTheKnobAndReachListenersInOrder_SendingNothing)
{
    // Not deleted here: the driver goes when TearDown resets the rotary.
    auto* driver = new cInfiniteDeltaDriverQObject(mRotary.get(), "FX Knob", &mManager);
    EXPECT_EQ(mRotary->objectName(), QStringLiteral("FX Knob"));
    cProbeObject subscriber("Listener", 1);
    cTraceCapture trace;
    Subscribe(*driver->GetAudioObject(), subscriber, 4096, M_INFINITE_DELTA, true);
    EXPECT_TRUE(subscriber.ReceivedWith(4096).empty()); // no value to sync
    const int angle = mRotary->GetAngle();
    SendDelta(3);
    // The knob turns two degrees per step, so 3 gives 6, wrapped at 360.
    EXPECT_EQ(mRotary->GetAngle(), (angle + 6) % 360);
    SendDelta(-3);
    EXPECT_EQ(mRotary->GetAngle(), angle);
    EXPECT_EQ(mLog.mDeltas, (std::vector<short>{3, -3}));
    Tick();
    EXPECT_TRUE(subscriber.ReceivedWith(4096).empty());

    // One byte is half of the word a delta needs. The message is traced and dropped, so the log
    // stays at two entries.
    const UBYTE half[] = {1};
    Post(driver->GetAudioObject()->GetHandle(), M_INFINITE_DELTA, half, 1);
    Pump();
    EXPECT_TRUE(trace.Contains("Endless rotary delta"));
    EXPECT_EQ(mLog.mDeltas.size(), 2u);
}

TEST_F(EndlessRotary, AttachesAsADeltaControl_AndTheSettingStopsDrags)
{
    // The setting is on only while the driver is made and is put back at once. Drags are still
    // refused later, so what counts is its state at construction.
    const bool saved = gExternalControlSuspendMouseControl;
    gExternalControlSuspendMouseControl = true;
    auto* driver = new cInfiniteDeltaDriverQObject(mRotary.get(), "FX Knob", &mManager);
    gExternalControlSuspendMouseControl = saved;
    cLinkCommandRecorder recorder;
    driver->ToggleConnection();
    EXPECT_TRUE(mRotary->IsControlConnected());
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{"FX Knob 0x1000 -> Hardware Knob 0x1004 sync 0 remove 0 bidirectional 1"}));
    driver->ConnectionRequested(); // attached already
    // A request while attached makes no second link, so the count stays at one.
    EXPECT_EQ(recorder.Commands().size(), 1u);
    driver->ToggleConnection();
    EXPECT_FALSE(mRotary->IsControlConnected());
    EXPECT_EQ(recorder.Commands().size(), 2u);

    // Dragging does not turn it; deltas from the network do.
    mRotary->show();
    const int angle = mRotary->GetAngle();
    QTest::mousePress(mRotary.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    DriversTest::DragTo(mRotary.get(), QPoint(30, 10));
    QTest::mouseRelease(mRotary.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    EXPECT_EQ(mRotary->GetAngle(), angle);
    SendDelta(5);
    EXPECT_EQ(mRotary->GetAngle(), (angle + 10) % 360);

    // The driver goes with the rotary: the manager forgets it, the name is free.
    driver->ConnectionRequested();
    EXPECT_EQ(mManager.GetAttachedWidget(), mRotary.get());
    mRotary.reset();
    EXPECT_EQ(mManager.GetAttachedWidget(), nullptr);
    EXPECT_FALSE(NameRegistered("FX Knob"));
}
