// The notification list box on an injected clock: taps select the item
// under them, slow drags end in place, flicks decelerate by 3 pixels a tick,
// fast samples are dropped, the offset stays within the content, an empty
// or short list ignores the pointer or has no scroller, and a box no taller
// than its scroller divides by nothing.

#include "cDeviceStatusFixture.h"

#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cNotificationListboxWidget.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
class NotificationListbox : public cDeviceStatusFixture
{
protected:
    void SetUp() override
    {
        cDeviceStatusFixture::SetUp();
        mList = std::make_unique<cNotificationListboxWidget>(nullptr);
        mList->SetClock([this] { return mNow; });
        mList->resize(At(263), At(150));
        mList->show();
    }
    void TearDown() override
    {
        mList.reset();
        mItems.clear();
        cDeviceStatusFixture::TearDown();
    }
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            mItems.push_back(std::make_unique<cDeviceStatusNotification>(
                QStringLiteral("Item %1").arg(i), DEVICE_STATUS_INFORMATION, SCREEN_STATE_IGNORED, true, false,
                QString(), QString(), nullptr, mList.get()));
            mList->AddItem(mItems.back().get());
        }
    }
    void Press(QPoint at) { QTest::mousePress(mList.get(), Qt::LeftButton, Qt::NoModifier, at); }
    void Move(QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mList.get(), &move);
    }
    void Release(QPoint at) { QTest::mouseRelease(mList.get(), Qt::LeftButton, Qt::NoModifier, at); }
    // Moves from y0 to y1 in steps of dy pixels, dt milliseconds apart.
    void Drag(int x, int y0, int y1, int dy, qint64 dt)
    {
        Press(QPoint(x, y0));
        const int direction = y1 > y0 ? 1 : -1;
        for (int y = y0 + direction * dy; direction * (y1 - y) >= 0; y += direction * dy)
        {
            mNow += dt;
            Move(QPoint(x, y));
        }
    }

    // Runs a flick's ticks to its end: the offset's step at each tick.
    std::vector<int> FlickSteps()
    {
        std::vector<int> steps;
        int offset = mList->GetPixelsOffset();
        while (mList->IsDecelerating() && steps.size() < 100)
        {
            mList->DecelerationTimeout();
            steps.push_back(mList->GetPixelsOffset() - offset);
            offset = mList->GetPixelsOffset();
        }
        return steps;
    }

    qint64 mNow = 1000;
    std::unique_ptr<cNotificationListboxWidget> mList;
    std::vector<std::unique_ptr<cDeviceStatusNotification>> mItems;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, NotificationListbox, ::testing::Values(1.0, 1.5));

TEST_P(NotificationListbox, TheGeometryFollowsTheFont_AndAShortListHasNoScroller)
{
    const QFontMetrics metrics(mList->GetListFont().mFont->mFont);
    EXPECT_EQ(mList->GetItemHeight(), metrics.ascent() + metrics.descent() + 1 + 20);
    EXPECT_EQ(mList->GetBox()->geometry(),
              QRect(int(4 * Scale()), int(4 * Scale()), int(At(263) - 8 * Scale()), int(At(150) - 8 * Scale())));
    EXPECT_EQ(mList->GetContentHeight(), -4);
    Fill(2);
    EXPECT_EQ(mList->GetContentHeight(), 2 * mList->GetItemHeight() - 4);
    EXPECT_EQ(mList->GetScrollRange(), 0);
    EXPECT_TRUE(mList->GetBox()->GetScrollerRect().isNull());
    EXPECT_FALSE(mList->GetBox()->IsScrollBarVisible()) << "the groove only once the content fills the list";
    Drag(20, 60, 10, 5, 16);
    Release(QPoint(20, 10));
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
}

TEST_P(NotificationListbox, AnEmptyListIgnoresThePointer)
{
    QSignalSpy clicked(mList.get(), &cNotificationListboxWidget::ItemClicked);
    Drag(20, 100, 20, 5, 16);
    Release(QPoint(20, 20));
    EXPECT_FALSE(mList->IsDragging());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(mList->GetIndexOfItemAtLocation(5, true, false), -1);
}

TEST_P(NotificationListbox, TapsSelectTheItemUnderThem)
{
    Fill(3);
    QSignalSpy clicked(mList.get(), &cNotificationListboxWidget::ItemClicked);
    const int item = mList->GetItemHeight();
    const struct
    {
        int mY;
        int mIndex; // -1: nothing
    } taps[] = {{0, 0}, {1, 0}, {item + 5, 1}, {2 * item + 5, 2}, {3 * item + 5, -1}};
    for (const auto& tap : taps)
    {
        clicked.clear();
        Press(QPoint(20, tap.mY));
        Release(QPoint(20, tap.mY));
        if (tap.mIndex < 0)
            EXPECT_EQ(clicked.count(), 0) << tap.mY;
        else
        {
            ASSERT_EQ(clicked.count(), 1) << tap.mY;
            EXPECT_EQ(clicked.first().first().value<cDeviceStatusNotification*>(), mItems[size_t(tap.mIndex)].get());
        }
    }
    EXPECT_EQ(mList->GetIndexOfItemAtLocation(-50, false, false), 0);
    EXPECT_EQ(mList->GetIndexOfItemAtLocation(10 * item, false, true), 2);
    EXPECT_EQ(mList->GetIndexOfItemAtLocation(10 * item, true, true), -1);
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(1), QString("Item 1"));
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(3), QString());
}

TEST_P(NotificationListbox, ASlowDragEndsInPlace_AFastOneFlicksAndDecelerates)
{
    Fill(20);
    ASSERT_GT(mList->GetScrollRange(), 400);
    // One sample every 250 ms: the cache stays empty, no flick.
    Drag(20, 120, 40, 20, 250);
    EXPECT_TRUE(mList->IsDragging());
    EXPECT_TRUE(mList->GetVelocityCache().isEmpty());
    Release(QPoint(20, 40));
    EXPECT_FALSE(mList->IsDecelerating());
    const int afterSlow = mList->GetPixelsOffset();
    EXPECT_EQ(afterSlow, 80 - 20) << "the moves past the drag's start";

    // 5 px every 4 ms upwards: 1.25 px/ms, x 40 = 50, capped at 40 a tick.
    mList->SetPixelsOffset(0);
    Drag(20, 130, 30, 5, 4);
    mNow += 4;
    Release(QPoint(20, 25));
    ASSERT_TRUE(mList->IsDecelerating());
    EXPECT_DOUBLE_EQ(mList->GetVelocity(), 40.0);
    const std::vector<int> steps = FlickSteps();
    const std::vector<int> expected = {37, 34, 31, 28, 25, 22, 19, 16, 13, 10, 7, 4, 1, 0};
    EXPECT_EQ(steps, expected);
    int total = 0;
    for (int step : steps)
        total += step;
    EXPECT_EQ(total, 247);

    // A tap stops a running flick.
    mList->SetPixelsOffset(0);
    Drag(20, 130, 30, 5, 4);
    Release(QPoint(20, 30));
    ASSERT_TRUE(mList->IsDecelerating());
    Press(QPoint(20, 50));
    Release(QPoint(20, 50));
    EXPECT_FALSE(mList->IsDecelerating());
    EXPECT_EQ(mList->GetVelocity(), 0.0);
}

// A flick down the list is the upward one mirrored: capped at 40 a tick,
// slowing by 3 a tick, and samples faster than 12 pixels a millisecond
// dropped.
TEST_P(NotificationListbox, AFlickDownwardsIsCappedAndDeceleratesAsAnUpwardOne)
{
    Fill(20);
    ASSERT_GT(mList->GetScrollRange(), 400);
    mList->SetPixelsOffset(mList->GetScrollRange());
    // 5 px every 4 ms downwards: -1.25 px/ms, x 40 = -50, capped at -40.
    Drag(20, 30, 130, 5, 4);
    mNow += 4;
    Release(QPoint(20, 135));
    ASSERT_TRUE(mList->IsDecelerating());
    EXPECT_DOUBLE_EQ(mList->GetVelocity(), -40.0);
    const std::vector<int> steps = FlickSteps();
    const std::vector<int> expected = {-37, -34, -31, -28, -25, -22, -19, -16, -13, -10, -7, -4, -1, 0};
    EXPECT_EQ(steps, expected);

    // 13 px a millisecond downwards, just past the bound: every sample
    // dropped, no flick.
    Drag(20, 10, 140, 13, 1);
    EXPECT_TRUE(mList->GetVelocityCache().isEmpty());
    Release(QPoint(20, 140));
    EXPECT_FALSE(mList->IsDecelerating());
}

TEST_P(NotificationListbox, SamplesFasterThanTwelvePixelsAMillisecondAreDropped)
{
    Fill(20);
    // 30 px a millisecond: every sample dropped, no flick.
    Drag(20, 130, 10, 30, 1);
    EXPECT_TRUE(mList->GetVelocityCache().isEmpty());
    Release(QPoint(20, 10));
    EXPECT_FALSE(mList->IsDecelerating());

    // The newest ten are kept, weighted 1 then 0.5.
    for (int i = 0; i < 12; ++i)
    {
        mNow += 10;
        mList->AdjustVelocityCache(QPoint(0, 200 - 10 * (i + 1)));
    }
    EXPECT_EQ(mList->GetVelocityCache().size(), cNotificationListboxWidget::cMaximumSamples);
    EXPECT_DOUBLE_EQ(mList->WeightedAverageMouseVelocity(), 1.0);
}

TEST_P(NotificationListbox, TheOffsetStaysWithinTheContent_AndTheScrollerWithinTheBox)
{
    Fill(20);
    const int bound = mList->GetContentHeight() - mList->GetBox()->height();
    EXPECT_EQ(mList->ValidateThisOffset(-5), 0);
    EXPECT_EQ(mList->ValidateThisOffset(bound + 50), bound);
    mList->SetPixelsOffset(bound);
    const QRect scroller = mList->GetBox()->GetScrollerRect();
    EXPECT_LE(scroller.top(), int(mList->GetBox()->height() - 26 * Scale()));
    EXPECT_EQ(scroller.left(), int(mList->GetBox()->width() - 7 * Scale()));
    EXPECT_TRUE(mList->GetBox()->IsScrollBarVisible());

    // Removing an item that is not listed only recomputes.
    cDeviceStatusNotification stranger(QStringLiteral("x"), DEVICE_STATUS_OK, SCREEN_STATE_IGNORED, true, false,
                                       QString(), QString(), nullptr, mList.get());
    mList->RemoveItem(&stranger);
    EXPECT_EQ(mList->GetItems().size(), 20);
    EXPECT_EQ(mList->GetPixelsOffset(), bound);

    // The scroller is drawn where its rectangle says, over the groove.
    const QImage box = mList->GetBox()->grab().toImage();
    ASSERT_FALSE(scroller.isEmpty());
    EXPECT_NE(box.pixel(scroller.center()), box.pixel(scroller.left() - 3, scroller.center().y()));
    QImage picture = mList->grab().toImage();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("NotificationListbox") + Suffix()));
}

TEST_P(NotificationListbox, ABoxNoTallerThanItsScrollerHasNoStep)
{
    Fill(5);
    mList->resize(At(263), int(8 * Scale()) + mList->GetBox()->GetScrollerHeight() - 2);
    EXPECT_GT(mList->GetScrollRange(), 0);
    EXPECT_EQ(mList->GetScrollerStep(), 0.0f);
    const QRect scroller = mList->GetBox()->GetScrollerRect();
    EXPECT_GE(scroller.top(), std::min(0, int(mList->GetBox()->height() - 26 * Scale())));
    mList->grab();
}
