/*
 * Checks a scrolling list box: row geometry, selection by index or position, item ownership, touch
 * gestures, centring, threading and drawing. Pointer events go to the list box itself, which
 * decides between a tap, a scroll, a swipe and a drag of the slider; a fling then goes on in its
 * timer slot. The painted area inside it is 4 pixels in from the edge and reports the slider's
 * place in its own coordinates. Drag speeds come from a clock that the tests set by hand, so mNow
 * has to be moved between moves and before a release.
 */
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "QtGUIComponents/Widgets/Lists/cListboxBoxWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "WidgetTestSupport.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <memory>

namespace
{
using WidgetTest::DragTo;
using WidgetTest::Render;
using WidgetTest::Settle;

// A list box on a clock the test moves by hand.
class cClockedListbox : public cListboxWidget
{
public:
    cClockedListbox()
        : cListboxWidget(nullptr)
    {
    }
    // Replaces the list box's time source, so that a drag's speed depends on the test's numbers
    // and not on how fast the machine runs.
    qint64 Now() const override { return mNow; }
    qint64 mNow = 1000;
};

class ListboxTest : public WidgetTest::cStandInGraphicsTest
{
protected:
    void SetUp() override
    {
        cStandInGraphicsTest::SetUp();
        // One distinct colour per style, so a single pixel tells which state a row was drawn in.
        mProject.SetFill(QStringLiteral("SELECTED"), QColor(0, 0, 255));
        mProject.SetFill(QStringLiteral("TOUCHED"), QColor(0, 255, 0));
        mProject.SetFill(QStringLiteral("INACTIVE"), QColor(255, 0, 255));
        mProject.SetFill(QStringLiteral("TFTACTIVE"), QColor(255, 128, 0));
        mProject.SetFill(QStringLiteral("DEFAULT"), QColor(128, 128, 128));
        mProject.SetOperationFill("GetListboxSlider", QColor(255, 255, 0));
    }
    std::unique_ptr<cClockedListbox> MakeList(int rows, QSize size = QSize(200, 200))
    {
        auto list = std::make_unique<cClockedListbox>();
        // Sized, filled and shown before Settle, so the geometry is final when the list is handed
        // to the test.
        list->resize(size);
        for (int i = 0; i < rows; ++i)
            list->AddItem(QStringLiteral("Row %1").arg(i));
        list->show();
        Settle();
        return list;
    }
    // The middle of row r in list-box coordinates at offset 0.
    static QPoint RowPoint(const cListboxWidget& list, int r)
    {
        // The 4 is the frame above the painted area; x = 60 is over the rows, well away from the
        // slider.
        return QPoint(60, 4 + r * list.GetItemHeight() + list.GetItemHeight() / 2);
    }
};

TEST_F(ListboxTest, GeometryFollowsRowsAndFont)
{
    auto list = MakeList(30);
    const sFont* font = cFontManager::Instance()->mWhite12.mFont;
    EXPECT_EQ(list->GetItemHeight(), font->mHeight + 20);
    const int boxHeight = list->GetListboxBoxWidget()->height();
    // 200 less the 4-pixel frame at top and bottom.
    EXPECT_EQ(boxHeight, 192);
    // Each row ends in a 4-pixel gap, and the gap after the last row is not counted.
    EXPECT_EQ(list->GetMaxListHeight(), 30 * list->GetItemHeight() - 4);
    EXPECT_EQ(list->GetMaxPixelsOffset(), list->GetMaxListHeight() - boxHeight);
    // List pixels per slider pixel: the slider is 28 high, so it can travel 192 - 28 = 164 while
    // the list covers its whole offset range.
    EXPECT_FLOAT_EQ(list->GetScrollerStep(), float(list->GetMaxPixelsOffset()) / float(boxHeight - 28));
    EXPECT_EQ(list->ValidateThisOffset(-5), 0);
    EXPECT_EQ(list->ValidateThisOffset(1 << 30), list->GetMaxPixelsOffset());
    EXPECT_EQ(list->GetIndexOfItemAtLoaction(1, true, false), 0); // -1 / h truncates to 0
    // With the first flag a point off the rows gives -1, and with the second one below them gives
    // the last row. With neither flag it gives 30, the row count, which is not a valid index,
    // while a point above gives 0.
    EXPECT_EQ(list->GetIndexOfItemAtLoaction(100000, true, false), -1);
    EXPECT_EQ(list->GetIndexOfItemAtLoaction(100000, false, true), 29);
    EXPECT_EQ(list->GetIndexOfItemAtLoaction(100000, false, false), 30);
    EXPECT_EQ(list->GetIndexOfItemAtLoaction(-100, false, false), 0);
    EXPECT_EQ(list->GetIndexOfItemAtLoaction(-100, true, false), -1);
}

TEST_F(ListboxTest, PositionSelectsRows)
{
    struct sCase
    {
        int rows;
        float position;
        int row;
    };
    // The rows follow position x (rows - 1), rounded up: for 3 rows 0.4 gives 0.8 and row 1, 0.5
    // gives exactly 1, and 0.51 gives 1.02 and row 2. Results outside the list end on the first or
    // last row, even for 1e30, which no int could hold.
    const sCase cases[] = {{1, 0.0f, 0}, {1, 0.7f, 0}, {1, 1.0f, 0}, {3, 0.4f, 1},  {3, 0.51f, 2},
                           {3, 0.5f, 1}, {3, 2.0f, 2}, {3, -1.f, 0}, {3, 1e30f, 2}, {5, 0.25f, 1}};
    for (const sCase& c : cases)
    {
        auto list = MakeList(c.rows);
        list->UpdateToPos(c.position);
        EXPECT_EQ(list->GetSelectedIndex(), c.row) << c.rows << " rows at " << c.position;
    }

    auto list = MakeList(5);
    QSignalSpy changed(list.get(), &cListboxWidget::SelectedItemChanged);
    // Index 7 of five rows is held to the last, 4, at position 1.0.
    list->SetSelectedIndex(7);
    EXPECT_EQ(list->GetSelectedIndex(), 4);
    EXPECT_FLOAT_EQ(list->GetPosition(), 1.0f);
    list->SetSelectedIndex(7);
    // Each call reports, and the argument tells whether the selection moved. Clearing it with -1
    // emits nothing.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(changed.at(1).at(0).toBool());
    list->SetSelectedIndex(-1);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(changed.count(), 2);
    list->SetIndex(2, true);
    // Index 2 of five rows is 2 / 4 along.
    EXPECT_FLOAT_EQ(list->GetPosition(), 0.5f);
    EXPECT_EQ(list->GetSelectedItemDescription(), QStringLiteral("Row 2"));
    // An index past the end gives an empty text.
    EXPECT_EQ(list->GetItemDescriptionAtIndex(9), QString());
}

TEST_F(ListboxTest, RowCountFollowsEntriesEvenForAnItemHeldTwice)
{
    auto list = MakeList(3);
    auto* twice = new cTextListItem(QStringLiteral("Twice"), list.get());
    list->AddItem(twice);
    list->AddItem(twice);
    EXPECT_EQ(list->GetNumberOfItems(), 5);
    list->SetSelectedIndex(2);
    QSignalSpy modified(list.get(), &cListboxWidget::ListModified);
    // Removing by pointer takes out both entries, 5 to 3, and hands the item back undeleted. From
    // here the test owns it and deletes it further down.
    EXPECT_EQ(list->RemoveItem(twice), twice);
    EXPECT_EQ(list->GetNumberOfItems(), 3);
    EXPECT_EQ(list->GetItems().size(), 3);
    EXPECT_EQ(list->RemoveItem(twice), nullptr);
    EXPECT_EQ(modified.count(), 2);
    list->RemoveItem(QStringLiteral("Row 0"));
    EXPECT_EQ(list->GetNumberOfItems(), 2);
    // Two rows are left, so index 2 now points past the end, and the selected item is null.
    EXPECT_EQ(list->GetSelectedIndex(), 2); // the index does not move
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
    // Removing a held-twice text deletes nothing while an entry remains;
    // deleting all deletes it once.
    auto* doubled = new cTextListItem(QStringLiteral("Doubled"), nullptr);
    // The guard turns null when the item is destroyed, which shows the deletion without touching
    // the item.
    QPointer<cTextListItem> guard(doubled);
    list->AddItem(doubled);
    list->AddItem(doubled);
    // By text a single entry goes, and the item has to live on for the one that remains.
    list->RemoveItem(QStringLiteral("Doubled"));
    EXPECT_TRUE(list->ContainsItem(doubled));
    EXPECT_EQ(list->GetNumberOfItems(), list->GetItems().size());
    list->RemoveAndDeleteAllItems();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(list->GetNumberOfItems(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    delete twice;

    // An empty list keeps its position within 0 to 1.
    auto single = MakeList(1);
    single->SetSelectedIndex(0);
    single->RemoveItem(QStringLiteral("Row 0"));
    // With no rows there is nothing to hold index 3 to, so the selection becomes -1.
    single->SetSelectedIndex(3);
    EXPECT_EQ(single->GetSelectedIndex(), -1);
    EXPECT_EQ(single->GetPosition(), 0.0f);
}

TEST_F(ListboxTest, TapsDragsAndTheStartTest)
{
    auto list = MakeList(30);
    QSignalSpy changed(list.get(), &cListboxWidget::SelectedItemChanged);
    QSignalSpy clicked(list.get(), &cListboxWidget::ItemClicked);
    QSignalSpy dragging(list.get(), &cUserControl::DraggingChanged);
    const QPoint row1 = RowPoint(*list, 1);

    // 10 pixels is still a tap on the pressed row.
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_EQ(list->GetTouchedIndex(), 1);
    // The limit is inclusive: a move of 10 neither starts a drag nor loses the touched row.
    DragTo(list.get(), row1 + QPoint(0, 10));
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, row1 + QPoint(0, 10));
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_EQ(dragging.count(), 0);
    ASSERT_EQ(clicked.count(), 1);

    // The selected row again: changed false, clicked again.
    QTest::mouseClick(list.get(), Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_FALSE(changed.last().at(0).toBool());
    EXPECT_EQ(clicked.count(), 2);

    // 11 pixels start a drag; the starting move does not scroll.
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, row1);
    DragTo(list.get(), row1 - QPoint(0, 11));
    EXPECT_TRUE(list->IsDragging());
    // Once a drag starts, no row counts as touched, so the release will not click.
    EXPECT_EQ(list->GetTouchedIndex(), -1);
    EXPECT_EQ(list->GetPixelsOffset(), 0);
    // Counted from where the drag began and not from the press: 31 - 11 = 20.
    DragTo(list.get(), row1 - QPoint(0, 31));
    EXPECT_EQ(list->GetPixelsOffset(), 20); // finger up scrolls towards the end
    list->mNow += 500;                      // a rest: no fling
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, row1 - QPoint(0, 31));
    EXPECT_FALSE(list->IsDecelerating());
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(clicked.count(), 2);

    // 5 pixels outside starts a drag; 12 outside starts nothing until back.
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 100));
    DragTo(list.get(), QPoint(-5, 100));
    EXPECT_TRUE(list->IsDragging());
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, QPoint(-5, 100));
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 100));
    DragTo(list.get(), QPoint(-12, 100));
    EXPECT_FALSE(list->IsDragging());
    // A further 100 pixels along the list, far more than a drag needs, still does nothing while
    // the pointer is this far outside.
    DragTo(list.get(), QPoint(-12, 200));
    EXPECT_FALSE(list->IsDragging());
    DragTo(list.get(), QPoint(-3, 100));
    EXPECT_TRUE(list->IsDragging());
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, QPoint(-3, 100));

    // A release outside the list gives the touch back to the selected row.
    list->SetPixelsOffset(0);
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, RowPoint(*list, 2));
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
    // Row 2 was pressed but not clicked, so the highlight returns to row 1, which the first tap
    // selected.
    EXPECT_EQ(list->GetTouchedIndex(), 1);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
}

TEST_F(ListboxTest, SwipeIsReportedOnceAndNeitherScrollsNorSelects)
{
    auto list = MakeList(30);
    list->SetDetectHorizontalSwipes(true);
    list->SetSelectedIndex(0);
    QSignalSpy left(list.get(), &cListboxWidget::SwipeLeft);
    QSignalSpy right(list.get(), &cListboxWidget::SwipeRight);
    const QPoint start = RowPoint(*list, 2);
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, start);
    // 30 across against 5 down reads as a swipe to the left. The next move is mostly downwards,
    // yet it neither scrolls nor reports again, as the gesture has been decided.
    DragTo(list.get(), start + QPoint(-30, 5));
    DragTo(list.get(), start + QPoint(-60, 50));
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(-60, 50));
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 0);
    EXPECT_EQ(list->GetPixelsOffset(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    // Row 2 was pressed, but after the swipe the touch is back on the selected row.
    EXPECT_EQ(list->GetTouchedIndex(), 0);
}

TEST_F(ListboxTest, FlingRunsThroughItsTimerSlotAndATapStopsIt)
{
    auto list = MakeList(100);
    const QPoint start(60, 150);
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, start);
    // Starts the drag and does not scroll, so the four moves of 10 below give the offset of 40.
    DragTo(list.get(), start - QPoint(0, 11));
    // Samples of 10 px/ms: a weighted mean of 400 px per tick, limited to 40.
    for (int i = 1; i <= 4; ++i)
    {
        list->mNow += 1;
        DragTo(list.get(), start - QPoint(0, 11 + 10 * i));
    }
    const int before = list->GetPixelsOffset();
    EXPECT_EQ(before, 40);
    list->mNow += 1;
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 61));
    ASSERT_TRUE(list->IsDecelerating());
    EXPECT_DOUBLE_EQ(list->GetVelocity(), 40.0);
    EXPECT_EQ(list->GetPixelsOffset(), before); // the release movement is not applied
    // Calls the timer slot by hand, so no real time passes. The speed drops by 3 before each step:
    // 37 + 34 + ... + 1 over 13 ticks is 247. The next tick would fall below zero, so it ends the
    // fling.
    for (int tick = 0; tick < 13; ++tick)
        list->DecelerationTimeout();
    EXPECT_EQ(list->GetPixelsOffset(), before + 247);
    EXPECT_TRUE(list->IsDecelerating());
    list->DecelerationTimeout();
    EXPECT_FALSE(list->IsDecelerating());

    // A tap during a fling stops it and clicks the row under the finger.
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, start);
    DragTo(list.get(), start + QPoint(0, 11));
    for (int i = 1; i <= 3; ++i)
    {
        list->mNow += 1;
        DragTo(list.get(), start + QPoint(0, 11 + 10 * i));
    }
    list->mNow += 1;
    // The release lies 10 beyond the last move and again only starts the fling; the list keeps its
    // offset until the first tick.
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 51));
    ASSERT_TRUE(list->IsDecelerating());
    EXPECT_DOUBLE_EQ(list->GetVelocity(), -40.0);
    // Upwards it slows by 3 a tick as well.
    const int upFrom = list->GetPixelsOffset();
    list->DecelerationTimeout();
    // Slowing works on the size of the speed, whatever its sign: -40 becomes -37, and the list
    // moves by the new value.
    EXPECT_DOUBLE_EQ(list->GetVelocity(), -37.0);
    EXPECT_EQ(list->GetPixelsOffset(), upFrom - 37);
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, start);
    // Read during the press, because the release has to select this very row.
    const int touched = list->GetTouchedIndex();
    EXPECT_TRUE(list->IsDecelerating()); // a press does not stop it
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_FALSE(list->IsDecelerating());
    EXPECT_EQ(list->GetVelocity(), 0.0);
    EXPECT_EQ(list->GetSelectedIndex(), touched);
}

TEST_F(ListboxTest, NoFlingNearTheStartOrFromTooFastSamples)
{
    auto list = MakeList(100);
    const QPoint start(60, 150);
    // Released within 10 pixels of where the drag started.
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, start);
    DragTo(list.get(), start - QPoint(0, 11));
    list->mNow += 1;
    DragTo(list.get(), start - QPoint(0, 16));
    list->mNow += 1;
    // 18 from the press is 7 from the start of the drag at 11, inside the 10 that rule out a
    // fling. The offset is therefore 5 from the move plus 2 from the release.
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 18));
    EXPECT_FALSE(list->IsDecelerating());
    EXPECT_EQ(list->GetPixelsOffset(), 7); // the last movement is applied

    // Only samples above 12 px/ms: ignored, so the release does not fling.
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, start);
    DragTo(list.get(), start - QPoint(0, 11));
    for (int i = 1; i <= 3; ++i)
    {
        list->mNow += 1;
        // 13 pixels in 1 ms is just over the limit, so none of the three moves is kept as a
        // sample.
        DragTo(list.get(), start - QPoint(0, 11 + 13 * i));
    }
    EXPECT_EQ(list->VelocitySampleCount(), 0);
    list->mNow += 1;
    // From 50 to 70 within 1 ms is too fast as well, so the release brings no usable speed either.
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 70));
    EXPECT_FALSE(list->IsDecelerating());
}

TEST_F(ListboxTest, SliderDragAndWheel)
{
    auto list = MakeList(30);
    cListboxBoxWidget* box = list->GetListboxBoxWidget();
    // The slider's rectangle is relative to the painted area, while the mouse events go to the
    // list box, hence the shift.
    const QRect slider = box->GetScrollerRect().translated(box->pos());
    ASSERT_FALSE(slider.isNull());
    EXPECT_EQ(slider.top(), 4);
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, slider.center());
    EXPECT_TRUE(list->IsScrollerDragging());
    DragTo(list.get(), slider.center() + QPoint(0, 50));
    // One pixel of tolerance, since the offset is a whole number and the step is not.
    EXPECT_NEAR(list->GetPixelsOffset(), 50 * list->GetScrollerStep(), 1.0);
    DragTo(list.get(), slider.center() + QPoint(0, 5000)); // far below: the last row
    EXPECT_EQ(list->GetPixelsOffset(), list->GetMaxPixelsOffset());
    // The slider stops with the list, its lower edge at the end of the painted area, however far
    // the pointer goes.
    EXPECT_NEAR(box->GetScrollerRect().bottom(), box->height() - 1, 1);
    DragTo(list.get(), slider.center() - QPoint(0, 5000));
    EXPECT_EQ(list->GetPixelsOffset(), 0);
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, slider.center());
    EXPECT_FALSE(list->IsScrollerDragging());
    EXPECT_EQ(list->GetSelectedIndex(), -1); // no click

    list->SetPixelsOffset(300);
    // One notch up, 120, takes 120 off the offset: 300 becomes 180. The sideways event below has
    // no vertical part and changes nothing.
    QWheelEvent up(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.get(), &up);
    EXPECT_EQ(list->GetPixelsOffset(), 180);
    QWheelEvent sideways(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.get(), &sideways);
    EXPECT_EQ(list->GetPixelsOffset(), 180);

    // Nothing to scroll: no slider, and a press there is a press on a row.
    auto shortList = MakeList(2);
    EXPECT_TRUE(shortList->GetListboxBoxWidget()->GetScrollerRect().isNull());
}

TEST_F(ListboxTest, SliderWithoutTravelStaysInRange)
{
    // The painted area is exactly as high as the slider: the slider step is
    // infinite, and the float-to-int steps fall back to the first row.
    auto list = MakeList(30, QSize(200, 36));
    cListboxBoxWidget* box = list->GetListboxBoxWidget();
    // 36 less the frame of 4 at top and bottom is 28, the slider's own height, so 28 - 28 leaves a
    // divisor of 0 for the step.
    ASSERT_EQ(box->height(), 28);
    const QRect slider = box->GetScrollerRect().translated(box->pos());
    ASSERT_FALSE(slider.isNull());
    EXPECT_EQ(slider.top(), 4);
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, slider.center());
    ASSERT_TRUE(list->IsScrollerDragging());
    DragTo(list.get(), slider.center() + QPoint(0, 3));
    // Only the range is checked: whatever the infinite step yields, the offset must stay between
    // the first and last valid one.
    EXPECT_GE(list->GetPixelsOffset(), 0);
    EXPECT_LE(list->GetPixelsOffset(), list->GetMaxPixelsOffset());
    QTest::mouseRelease(list.get(), Qt::LeftButton, Qt::NoModifier, slider.center());
    list->SetPixelsOffset(list->GetMaxPixelsOffset());
    EXPECT_EQ(box->GetScrollerRect().top(), 0);
    // 1e12 does not fit an int, and such a conversion is undefined in C++, so the helper answers
    // with a fixed value. Values that fit are cut towards zero, -7.9 to -7.
    EXPECT_EQ(cListboxWidget::TruncateOrIntMinimum(1e12), INT_MIN);
    EXPECT_EQ(cListboxWidget::TruncateOrIntMinimum(-7.9), -7);
}

TEST_F(ListboxTest, CentresTheSelectionAtOnceOrAnimated)
{
    auto list = MakeList(30);
    const int h = list->GetItemHeight();
    const int boxHeight = list->GetListboxBoxWidget()->height();
    list->SetIndex(15, true);
    // Centring happens while painting, so the offset is read after a render and not straight after
    // SetIndex.
    Render(list.get());
    // The row's middle minus half the visible height puts row 15 in the middle of the area.
    EXPECT_EQ(list->GetPixelsOffset(), 15 * h + h / 2 - boxHeight / 2);
    // With false the list glides there: the animation is running after the render, and its end
    // value is the offset to expect.
    list->SetIndex(20, false);
    Render(list.get());
    EXPECT_EQ(list->GetOffsetAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(list->GetOffsetAnimation()->endValue().toInt(), 20 * h + h / 2 - boxHeight / 2);
    list->SetNoSelectedItem();
    // Hiding and showing makes the list place itself anew.
    list->hide();
    list->show();
    Settle();
    Render(list.get());
    EXPECT_EQ(list->GetOffsetAnimation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(list->GetPixelsOffset(), 0); // no selection: back to the top, at once
}

// A receiver on the GUI thread that records where the signal arrived.
class cThreadProbe : public QObject
{
public:
    void Record(bool changed)
    {
        // Taken inside the slot, so it is the thread the signal was delivered on, not the one that
        // emitted it.
        mThreads.append(QThread::currentThread());
        mChanged.append(changed);
    }
    QList<QThread*> mThreads;
    QList<bool> mChanged;
};

TEST_F(ListboxTest, DriversWriteFromAWorkerThread)
{
    auto list = MakeList(10);
    cThreadProbe probe;
    QObject::connect(list.get(), &cListboxWidget::SelectedItemChanged, &probe, &cThreadProbe::Record);
    // The two writes follow each other on the worker. wait() returns when they are done, so the
    // index can be read here without a race.
    std::unique_ptr<QThread> worker(QThread::create([&list] {
        list->UpdateToPos(0.5f);
        list->SetSelectedIndex(7);
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(list->GetSelectedIndex(), 7);
    // The probe lives on the GUI thread, so signals emitted by the worker are queued until Settle
    // processes them.
    EXPECT_TRUE(probe.mThreads.isEmpty()); // nothing reached the GUI thread yet
    Settle();
    ASSERT_EQ(probe.mThreads.size(), 2);
    for (QThread* thread : probe.mThreads)
        EXPECT_EQ(thread, list->thread());
    // The first write moves the selection away from -1, so it reports a change.
    EXPECT_TRUE(probe.mChanged.at(0));
}

TEST_F(ListboxTest, RowsAreDrawnByState)
{
    auto list = MakeList(4);
    // The last style, for inactive rows, is deliberately left unset; the red text further down
    // depends on it.
    list->SetFontStyles(cFontManager::Instance()->mWhite12, cFontManager::Instance()->mGrey12,
                        cFontManager::Instance()->mBlack12, sFontStyle());
    list->SetSelectedIndex(0);
    // Pressed and not released, so row 1 stays touched for the pictures. With row 0 selected, row
    // 2 inactive and row 3 plain, one render shows four states.
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::NoModifier, RowPoint(*list, 1));
    list->SetItemAppearsActive(2, false);
    const int h = list->GetItemHeight();
    // Near the left edge and 3 pixels below the row's top, where the background shows and no text
    // is expected. It works for offset 0 only.
    auto rowColour = [&](const QImage& image, int r) { return image.pixelColor(6, 4 + r * h + 3); };

    QImage image = Render(list.get());
    EXPECT_EQ(rowColour(image, 0), QColor(0, 0, 255));
    EXPECT_EQ(rowColour(image, 1), QColor(0, 255, 0));
    EXPECT_EQ(rowColour(image, 2), QColor(255, 0, 255));
    EXPECT_EQ(rowColour(image, 3), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(6, 4 + h - 2), QColor(0, 0, 0));   // the gap below a row
    EXPECT_EQ(image.pixelColor(195, 100), QColor(128, 128, 128)); // the groove, no slider
    EXPECT_EQ(image.pixelColor(195, 10), QColor(128, 128, 128));
    // The inactive row with a style nobody set: red text (and a trace).
    int red = 0;
    // Counts nearly red pixels within row 2, leaving out its 4-pixel gap. The wide tolerance lets
    // in the softened edges of the letters.
    for (int x = 10; x < 180; ++x)
        for (int y = 4 + 2 * h; y < 4 + 3 * h - 4; ++y)
            if (WidgetTest::Near(image.pixelColor(x, y), QColor(255, 0, 0), 60))
                ++red;
    EXPECT_GT(red, 10);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ListboxRows")));

    // Attached: the selected row in "TFTACTIVE", inactive rows ordinary.
    list->EnableExternalControlEffect(false); // the glow is the user control's
    list->SetDisplayAsConnectedToExternalControl(true);
    image = Render(list.get());
    EXPECT_EQ(rowColour(image, 0), QColor(255, 128, 0));
    EXPECT_EQ(rowColour(image, 2), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 128, 0)); // the frame's active background
    list->SetDisplayAsConnectedToExternalControl(false);

    // Without background: only the black fill.
    list->GetItems().at(3)->mNoBackground = true;
    list->SetDisableOverlay(true);
    image = Render(list.get());
    // With the overlay disabled, the selected row 0 gets the ordinary background.
    EXPECT_EQ(rowColour(image, 0), QColor(128, 128, 128));
    EXPECT_EQ(rowColour(image, 3), QColor(0, 0, 0));

    // Scroll bar off: rows take the whole width, no groove.
    list->SetScrollBarOff(true);
    // Rebuilds the pictures after the switch, since row backgrounds are made for a given width.
    list->CreateBasePixmaps();
    image = Render(list.get());
    EXPECT_EQ(image.pixelColor(193, 4 + 3), QColor(128, 128, 128));

    // Scrolled by 25: row 0 at -25 on the painted area.
    auto scrolled = MakeList(30);
    Render(scrolled.get());
    scrolled->SetItemAppearsActive(1, false);
    scrolled->SetPixelsOffset(25);
    image = Render(scrolled.get());
    EXPECT_EQ(image.pixelColor(6, 4), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(6, 4 + h - 25 - 2), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(6, 4 + h - 25), QColor(255, 0, 255)); // row 1 at h - 25
    // The shift by the frame turns the painted area's coordinates into those of the rendered list
    // box.
    const QRect slider = scrolled->GetListboxBoxWidget()->GetScrollerRect().translated(4, 4);
    EXPECT_EQ(image.pixelColor(slider.center()), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(slider.center().x(), slider.bottom() + 5), QColor(128, 128, 128));
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ListboxScrolled")));
}
} // namespace

// What a new list box and its painted area are made of, and the pictures
// they ask for, from the list box's tables.
TEST_F(ListboxTest, ANewListAndItsPaintedArea_AreTheirTables)
{
    cListboxWidget fresh(nullptr);
    cFontManager* fonts = cFontManager::Instance();
    const struct
    {
        const char* style;
        const sFontStyle& font;
        const sFont* expectedFont;
        QColor colour;
    } styles[] = {
        {"selected", fresh.GetSelectedFontStyle(), fonts->mWhite12.mFont, QColor(255, 255, 255)},
        {"normal", fresh.GetNormalFontStyle(), fonts->mGrey12.mFont, QColor(100, 100, 100)},
        {"touched", fresh.GetTouchedFontStyle(), fonts->mBlack12.mFont, QColor(0, 0, 0)},
        {"inactive", fresh.GetInactiveFontStyle(), nullptr, QColor(255, 0, 0)},
    };
    for (const auto& s : styles)
    {
        EXPECT_EQ(s.font.mFont, s.expectedFont) << s.style;
        ASSERT_NE(s.font.mColour, nullptr) << s.style;
        EXPECT_EQ(*s.font.mColour, s.colour) << s.style;
    }
    EXPECT_EQ(fresh.sizeHint(), QSize(20, 100));
    EXPECT_EQ(fresh.minimumSizeHint(), QSize(20, 100));
    EXPECT_EQ(fresh.GetSelectedIndex(), -1);
    EXPECT_EQ(fresh.GetTouchedIndex(), -1);
    // The same formula as for a filled list: no rows, less the gap of 4.
    EXPECT_EQ(fresh.GetMaxListHeight(), -4);
    EXPECT_EQ(fresh.GetItemHeight(), fonts->mWhite12.mFont->mHeight + 20);
    QPropertyAnimation* animation = fresh.GetOffsetAnimation();
    EXPECT_EQ(animation->propertyName(), QByteArray("mPixelsOffset"));
    EXPECT_EQ(animation->targetObject(), &fresh);
    EXPECT_EQ(animation->duration(), 350);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::Linear);
    const QList<QTimer*> timers = fresh.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    // One tick is 40 ms, which is why 10 px/ms counts as 400 pixels per tick in the fling test.
    EXPECT_EQ(timers[0]->interval(), 40);
    EXPECT_FALSE(timers[0]->isActive());
    EXPECT_EQ(cListboxWidget::GetListItemMargin(), 4);
    EXPECT_EQ(cListboxBoxWidget::GetScrollerWidth(), 8);
    EXPECT_EQ(cListboxBoxWidget::GetScrollerHeight(), 28);

    cListboxBoxWidget* area = fresh.GetListboxBoxWidget();
    EXPECT_EQ(area->parentWidget(), &fresh);
    EXPECT_EQ(area->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt does not clear such a widget before painting, so the area has to cover every pixel
    // itself.
    EXPECT_TRUE(area->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(area->mBackgroundColour, QColor(0, 0, 0));
    EXPECT_TRUE(area->mScrollBarOn);
    fresh.setObjectName(QStringLiteral("Scene's"));
    EXPECT_EQ(area->objectName(), QStringLiteral("Scene'sListboxBoxWidget"));

    // The pictures of a 200 x 150 list: the frame in two styles, the five row
    // backgrounds, the slider and its groove.
    auto list = MakeList(3, QSize(200, 150));
    const int h = list->GetItemHeight();
    EXPECT_EQ(list->GetListboxBoxWidget()->geometry(), QRect(4, 4, 192, 142));
    // The row background is 192 - 10 = 182 wide, and the text area is another 8 narrower, 174.
    // With the scroll bar off, at the end of this test, it is 182.
    EXPECT_EQ(list->GetListItemInnerRect(), QRect(4, 4, 200 - 10 - 8 - 8, h - 12));
    const struct
    {
        const char* operation;
        QSize size;
        const char* style;
    } asked[] = {
        {"GetListboxBackground", QSize(200, 150), "DEFAULT"},
        {"GetListboxBackground", QSize(200, 150), "TFTACTIVE"},
        {"GetListboxItemBackground", QSize(192 - 10, h - 4), "DEFAULT"},
        {"GetListboxItemBackground", QSize(192 - 10, h - 4), "TFTACTIVE"},
        {"GetListboxItemBackground", QSize(192 - 10, h - 4), "SELECTED"},
        {"GetListboxItemBackground", QSize(192 - 10, h - 4), "TOUCHED"},
        {"GetListboxItemBackground", QSize(192 - 10, h - 4), "INACTIVE"},
        {"GetListboxSlider", QSize(8, 28), "DEFAULT"},
        {"GetListboxSliderGroove", QSize(8, 142), "DEFAULT"},
    };
    std::vector<WidgetTest::sGraphicsRequest> requests;
    for (const WidgetTest::sGraphicsRequest& r : mProject.Requests())
        if (r.mOperation.rfind("GetListbox", 0) == 0)
            requests.push_back(r);
    // Stops the test on a different count, so the loop below cannot read past the recorded
    // requests.
    ASSERT_EQ(requests.size(), std::size(asked));
    for (size_t i = 0; i < std::size(asked); ++i)
    {
        EXPECT_EQ(requests[i].mOperation, asked[i].operation) << i;
        EXPECT_EQ(requests[i].mSize, asked[i].size) << i;
        EXPECT_EQ(requests[i].mStyle, QLatin1String(asked[i].style)) << i;
    }

    list->SetScrollBarOff(true);
    EXPECT_EQ(list->GetListItemInnerRect(), QRect(4, 4, 200 - 18, h - 12));
}
