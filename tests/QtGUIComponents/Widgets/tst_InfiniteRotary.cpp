/*
 * Drives an endless rotary through ApplyDelta, mouse drags and the calls of its external control,
 * and watches its angle, signals, listeners and pictures. A delta turns the angle by two degrees a
 * step and is passed to the registered listeners before ApplyDelta returns, even when the angle
 * ends where it began. The rotaries work from one image set that the test owns, and those of equal
 * size share the pixmaps made from it. The last test applies deltas on a worker thread while the
 * main thread adds and removes listeners.
 */
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "WidgetTestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace
{
using WidgetTest::DragTo;
using WidgetTest::Render;

// Records the deltas it hears, in order, with the listener's tag.
class cRecordingListener : public cDeltaChangeListener
{
public:
    // The log is borrowed and may be null, in which case only the totals are kept.
    cRecordingListener(int tag, std::vector<std::pair<int, short>>* log)
        : mTag(tag)
        , mLog(log)
    {
    }
    void DeltaChanged(cInfiniteRotaryWidget*, short delta) override
    {
        mTotal += delta;
        ++mCalls;
        // The vector has no lock, so a listener that hears deltas from another thread is given no
        // log.
        if (mLog != nullptr)
            mLog->push_back({mTag, delta});
    }
    int mTag;
    std::vector<std::pair<int, short>>* mLog;
    // Atomic because the thread that applies the delta does the adding, which in the worker test
    // is not the main thread.
    std::atomic<int> mTotal{0};
    std::atomic<int> mCalls{0};
};

// The rotaries receive the raw pointer, so a test declares the images before them and thereby
// destroys them last.
std::unique_ptr<sAffinePotImages> MakeImages()
{
    QImage base(40, 40, QImage::Format_ARGB32);
    base.fill(QColor(60, 60, 60));
    QImage on(40, 40, QImage::Format_ARGB32);
    on.fill(QColor(247, 173, 52));
    QImage pointer(30, 30, QImage::Format_ARGB32);
    pointer.fill(Qt::transparent);
    // The bar fills four middle columns of the upper half only, so a pointer turned by half a
    // circle looks different from one at rest.
    for (int y = 0; y < 15; ++y)
        for (int x = 13; x < 17; ++x)
            pointer.setPixelColor(x, y, QColor(255, 255, 255));
    return std::make_unique<sAffinePotImages>(base, on, base, pointer, 180, 45, 5, 5, 2);
}

TEST(InfiniteRotary, TurnsByStepsAndTellsEveryDelta)
{
    auto images = MakeImages();
    cInfiniteRotaryWidget rotary(images.get(), true, nullptr);
    EXPECT_EQ(rotary.size(), QSize(40, 40));
    std::vector<std::pair<int, short>> log;
    cRecordingListener first(1, &log);
    cRecordingListener second(2, &log);
    rotary.ListenToDeltaChanges(&first);
    rotary.ListenToDeltaChanges(&second);
    // Neither a second registration nor a null one adds a listener: three deltas below leave six
    // log entries, two for each delta.
    rotary.ListenToDeltaChanges(&first);
    rotary.ListenToDeltaChanges(nullptr);
    QSignalSpy moved(&rotary, &cInfiniteRotaryWidget::PositionChanged);

    // One step back from 0 is -2 degrees, which wraps to 358.
    rotary.ApplyDelta(-1);
    EXPECT_EQ(rotary.GetAngle(), 358);
    rotary.ApplyDelta(1);
    EXPECT_EQ(rotary.GetAngle(), 0);
    EXPECT_EQ(moved.count(), 2);
    rotary.ApplyDelta(180); // a whole turn: no move, still told
    EXPECT_EQ(rotary.GetAngle(), 0);
    EXPECT_EQ(moved.count(), 2);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log.at(0), std::make_pair(1, short(-1)));
    EXPECT_EQ(log.at(1), std::make_pair(2, short(-1)));
    // Entries 0 and 1 belong to the first delta, 2 and 3 to the second, 4 and 5 to the whole turn;
    // listeners are told in the order they registered.
    EXPECT_EQ(log.at(4), std::make_pair(1, short(180)));
    EXPECT_EQ(log.at(5), std::make_pair(2, short(180)));
    // At two degrees a step this is -65536 degrees. Its remainder by 360 is -16 in C++, so a wrap
    // that only took the remainder would leave the angle negative; the matching angle is 344.
    rotary.ApplyDelta(-32768); // the most negative delta still wraps into 0..359
    EXPECT_GE(rotary.GetAngle(), 0);
    EXPECT_LT(rotary.GetAngle(), 360);
    rotary.StopListeningToDeltaChanges(&second);
    // Removing a listener that is no longer registered does nothing.
    rotary.StopListeningToDeltaChanges(&second);
    rotary.ApplyDelta(3);
    EXPECT_EQ(log.back(), std::make_pair(1, short(3)));
    // The second listener heard -1, 1, 180 and -32768, but not the 3 applied after its removal.
    EXPECT_EQ(second.mCalls, 4);

    const QImage image = Render(&rotary);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(60, 60, 60));
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("InfiniteRotary")));
}

// A rotary's pictures are drawn when it is first painted, at its size, and
// every rotary of one image set and size holds the same ones: a rotary on a
// screen never shown holds none.
TEST(InfiniteRotary, PicturesAreMadeWhenFirstPainted_AndSharedByRotariesOfOneSize)
{
    auto images = MakeImages();
    cInfiniteRotaryWidget a(images.get(), true, nullptr);
    cInfiniteRotaryWidget b(images.get(), true, nullptr);
    cInfiniteRotaryWidget wide(images.get(), false, nullptr);
    wide.resize(60, 50);
    // Handling pending events must not create pictures either; only painting does.
    QCoreApplication::processEvents();
    for (cInfiniteRotaryWidget* rotary : {&a, &b, &wide})
    {
        EXPECT_EQ(rotary->GetBasePictures(), nullptr);
        EXPECT_TRUE(rotary->GetPointerPicture().isNull());
    }
    // Both are turned alike, because the pointer picture can only be shared and the renderings
    // only match at the same angle.
    a.ApplyDelta(10);
    b.ApplyDelta(10);
    const QImage first = Render(&a);
    EXPECT_EQ(Render(&b), first);
    (void)Render(&wide);
    for (cInfiniteRotaryWidget* rotary : {&a, &b, &wide})
        ASSERT_NE(rotary->GetBasePictures(), nullptr);
    const sAffinePotPixmaps& shared = *a.GetBasePictures();
    EXPECT_EQ(shared.mOff.size(), QSize(40, 40));
    // Equal cache keys mean that two pixmaps share the same data; equal pixels alone would not
    // prove that.
    EXPECT_EQ(b.GetBasePictures()->mOff.cacheKey(), shared.mOff.cacheKey());
    EXPECT_EQ(b.GetBasePictures()->mOn.cacheKey(), shared.mOn.cacheKey());
    EXPECT_EQ(b.GetBasePictures()->mDisabled.cacheKey(), shared.mDisabled.cacheKey());
    EXPECT_EQ(b.GetPointerPicture().cacheKey(), a.GetPointerPicture().cacheKey());
    // Another size has pictures of its own, the image centred in it.
    EXPECT_EQ(wide.GetBasePictures()->mOff.size(), QSize(60, 50));
    EXPECT_NE(wide.GetBasePictures()->mOff.cacheKey(), shared.mOff.cacheKey());
    // The 40 x 40 image in a 60 x 50 picture leaves margins of 10 columns and 5 rows, so it covers
    // columns 10 to 49 and rows 5 to 44. The probes sit just inside and just outside two opposite
    // corners.
    const QImage wideOff = wide.GetBasePictures()->mOff.toImage();
    EXPECT_EQ(wideOff.pixelColor(9, 4).alpha(), 0);
    EXPECT_EQ(wideOff.pixelColor(10, 5), QColor(60, 60, 60));
    EXPECT_EQ(wideOff.pixelColor(49, 44), QColor(60, 60, 60));
    EXPECT_EQ(wideOff.pixelColor(50, 45).alpha(), 0);

    // Resized, a rotary draws with the pictures of its new size.
    b.MakeRigid(60, 50);
    (void)Render(&b);
    ASSERT_NE(b.GetBasePictures(), nullptr);
    // The two were constructed with different flags, yet image set and size alone decide which
    // pictures they share.
    EXPECT_EQ(b.GetBasePictures()->mOff.cacheKey(), wide.GetBasePictures()->mOff.cacheKey());
    // Turned back, the first rotary shows what it showed.
    a.ApplyDelta(-10);
    a.ApplyDelta(10);
    EXPECT_EQ(Render(&a), first);
}

// Without images a delta is dropped whole: the angle stays and the listener hears nothing.
TEST(InfiniteRotary, RefusesADeltaBeforeItsImages)
{
    cInfiniteRotaryWidget rotary(nullptr);
    cRecordingListener listener(1, nullptr);
    rotary.ListenToDeltaChanges(&listener);
    EXPECT_EQ(rotary.GetDeltaValue(), 0);
    rotary.ApplyDelta(5);
    EXPECT_EQ(rotary.GetAngle(), 0);
    EXPECT_EQ(listener.mCalls, 0);
}

TEST(InfiniteRotary, DragsAndTheExternalControlProtocol)
{
    auto images = MakeImages();
    cInfiniteRotaryWidget rotary(images.get(), true, nullptr);
    QSignalSpy toggled(&rotary, &cInfiniteRotaryWidget::ToggleConnection);
    QSignalSpy requested(&rotary, &cInfiniteRotaryWidget::ConnectionRequested);
    QSignalSpy released(&rotary, &cInfiniteRotaryWidget::DisconnectionRequested);
    // Kept because the press hides the cursor and the release must put it back where it was.
    const QPoint cursorBefore = QCursor::pos();

    QTest::mousePress(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(rotary.cursor().shape(), Qt::BlankCursor);
    DragTo(&rotary, QPoint(13, 11)); // 3 right, 1 down
    // Right counts up and down counts down: 3 - 1 is a delta of 2, hence 4 degrees.
    EXPECT_EQ(rotary.GetAngle(), 4);
    EXPECT_EQ(rotary.GetDeltaValue(), 2);
    // Reading the delta value also clears it, so the second read gives 0.
    EXPECT_EQ(rotary.GetDeltaValue(), 0);
    QTest::mouseRelease(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(13, 11));
    EXPECT_EQ(QCursor::pos(), cursorBefore);
    EXPECT_EQ(rotary.cursor().shape(), Qt::ArrowCursor);

    rotary.SetMouseControlSuspended(true);
    QTest::mousePress(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(rotary.cursor().shape(), Qt::BlankCursor);
    DragTo(&rotary, QPoint(30, 10));
    // While mouse control is suspended the press still hides the cursor, but the drag of 20
    // pixels, worth 40 degrees, turns nothing.
    EXPECT_EQ(rotary.GetAngle(), 4);
    QTest::mouseRelease(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));

    // External control on press is off in this system: only the release asks.
    rotary.PublicToggleConnection();
    rotary.PublicRequestConnection();
    rotary.PublicRequestDisconnection();
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(released.count(), 1);

    QSignalSpy changed(&rotary, &cInfiniteRotaryWidget::ConnectionChanged);
    rotary.ConnectedToExternalControl();
    rotary.ConnectedToExternalControl();
    // Reporting the same connection twice counts as one change.
    EXPECT_EQ(changed.count(), 1);
    rotary.SetExternalControlSuspended(true);
    // Suspending external control while connected asks for a disconnection; doing so again once
    // detached, as below, asks for nothing.
    EXPECT_EQ(released.count(), 2);
    rotary.DisconnectedFromExternalControl();
    rotary.SetExternalControlSuspended(true);
    EXPECT_EQ(released.count(), 2);
    EXPECT_EQ(changed.count(), 2);

    // With the global setting on, a press asks to attach.
    gExternalControlSuspendMouseControl = true;
    // The setting is read during construction: it is off again before the press, and the press
    // still asks. Switching it back at once also keeps it from the other tests.
    cInfiniteRotaryWidget attaching(images.get(), true, nullptr);
    gExternalControlSuspendMouseControl = false;
    QSignalSpy attachToggled(&attaching, &cInfiniteRotaryWidget::ToggleConnection);
    QTest::mousePress(&attaching, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&attaching, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(attachToggled.count(), 1);
}

TEST(InfiniteRotary, DeltasFromAWorkerWhileListenersComeAndGo)
{
    auto images = MakeImages();
    cInfiniteRotaryWidget rotary(images.get(), true, nullptr);
    cRecordingListener steady(0, nullptr);
    rotary.ListenToDeltaChanges(&steady);
    std::vector<std::unique_ptr<cRecordingListener>> passing;
    for (int i = 0; i < 8; ++i)
        passing.push_back(std::make_unique<cRecordingListener>(i + 1, nullptr));

    // The final angle follows from this count: 5000 * 2 is 10000 degrees, which leaves 280 after
    // 27 turns.
    constexpr int cDeltas = 5000;
    std::unique_ptr<QThread> worker(QThread::create([&rotary] {
        for (int i = 0; i < cDeltas; ++i)
            rotary.ApplyDelta(1);
    }));
    worker->start();
    // Each pass adds all eight listeners and removes them again, so none is still registered when
    // the loop ends.
    while (!worker->isFinished())
    {
        for (auto& listener : passing)
            rotary.ListenToDeltaChanges(listener.get());
        for (auto& listener : passing)
            rotary.StopListeningToDeltaChanges(listener.get());
    }
    // The counters and the angle are read only after the worker has ended.
    worker->wait();
    // The steady listener may not miss a single delta while the others come and go.
    EXPECT_EQ(steady.mTotal, cDeltas);
    EXPECT_EQ(rotary.GetAngle(), (cDeltas * 2) % 360);
    for (auto& listener : passing)
        EXPECT_EQ(listener->mTotal, listener->mCalls);
}
} // namespace
