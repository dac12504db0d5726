/*
 * Drives drag and drop between list boxes without the system's drag loop. A simulated mouse press
 * and sideways move make the source list call its overridden ExecDrag, which notes the payload and
 * runs a hook. Inside that hook the tests send enter and drop events to a target list and look at
 * its drop index, its painted marking and what its listener was told. The hook runs within the one
 * mouse move, so whatever it gathers can be checked as soon as that move returns.
 */
#include "QtGUIComponents/Widgets/Lists/cDragAndDropListboxWidget.h"
#include "WidgetTestSupport.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using WidgetTest::Near;
using WidgetTest::Settle;

// Runs the drag by hand: what the drag carries, and a hook that delivers it.
class cTestDragList : public cDragAndDropListboxWidget
{
public:
    cTestDragList()
        : cDragAndDropListboxWidget(nullptr)
    {
    }
    int mDrags = 0;
    QByteArray mPayload;
    // Gets the live drag while the source is still handling its mouse move; left empty, the drag
    // ends at once.
    std::function<void(QDrag*)> mDuringDrag;

protected:
    // Stands in for the blocking system drag and returns when the hook is done. Deletion is
    // deferred to the event loop, so the drag and its mime data stay valid through the hook and
    // the return from here.
    void ExecDrag(QDrag* drag) override
    {
        ++mDrags;
        mPayload = drag->mimeData()->data(QStringLiteral("text/plain"));
        if (mDuringDrag)
            mDuringDrag(drag);
        drag->deleteLater();
    }
};

class cRecordingListener : public cDragAndDropListboxWidgetListener
{
public:
    void ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event) override
    {
        mRows.push_back(cDragAndDropListboxWidget::DroppedRow(event));
        // Has to be read during the callback: once the drop is over the list's index is back at
        // -1.
        mDropIndex = list->GetDropIndex();
    }
    std::vector<int> mRows;
    // Neither a row nor the -1 of a list without a drop row, so it shows that no drop has arrived.
    int mDropIndex = -2;
};

class DragAndDropListboxTest : public WidgetTest::cStandInGraphicsTest
{
protected:
    std::unique_ptr<cTestDragList> MakeList(int rows)
    {
        auto list = std::make_unique<cTestDragList>();
        list->resize(200, 240);
        for (int i = 0; i < rows; ++i)
            list->AddItem(QStringLiteral("Row %1").arg(i));
        list->show();
        Settle();
        return list;
    }
    static void Mouse(QWidget* w, QEvent::Type type, QPoint p)
    {
        QMouseEvent e(type, QPointF(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(DragAndDropListboxTest, SidewaysDragCarriesTheRow)
{
    auto list = MakeList(5);
    const int h = list->GetItemHeight();
    ASSERT_GT(h, 0);
    // Half a row below the top of row 3, counted from 0 with the rows starting at y 4; the payload
    // must then name row 3.
    Mouse(list.get(), QEvent::MouseButtonPress, QPoint(50, 4 + 3 * h + h / 2));
    Mouse(list.get(), QEvent::MouseMove, QPoint(75, 4 + 3 * h + h / 2)); // 25: nothing
    EXPECT_EQ(list->mDrags, 0);
    // The same 25 pixels are tried again with dragging enabled, which separates the switch from
    // the distance: 75 - 50 = 25 is still too short, 76 - 50 = 26 starts the drag.
    list->mDragEnabled = true;
    Mouse(list.get(), QEvent::MouseMove, QPoint(75, 4 + 3 * h + h / 2));
    EXPECT_EQ(list->mDrags, 0);
    Mouse(list.get(), QEvent::MouseMove, QPoint(76, 4 + 3 * h + h / 2)); // 26
    EXPECT_EQ(list->mDrags, 1);
    // The row travels as two bytes, high byte first. The length is given because the leading zero
    // would otherwise end the literal.
    EXPECT_EQ(list->mPayload, QByteArray("\x00\x03", 2));
    Mouse(list.get(), QEvent::MouseButtonRelease, QPoint(76, 4 + 3 * h + h / 2));

    // The caller owns the mime data here, as no drag takes it over. Row 300 needs both bytes: 1 *
    // 256 + 44, and 44 is 0x2C.
    std::unique_ptr<QMimeData> data(cDragAndDropListboxWidget::CreateRowMimeData(300));
    EXPECT_EQ(data->data(QStringLiteral("text/plain")), QByteArray("\x01\x2C", 2));
}

TEST_F(DragAndDropListboxTest, DropRowLineAndListener)
{
    auto source = MakeList(5);
    auto target = MakeList(5);
    source->mDragEnabled = true;
    cRecordingListener listener;
    const int h = target->GetItemHeight();
    cListboxBoxWidget* box = target->GetListboxBoxWidget();
    QImage withLine;
    std::vector<int> dropRows;

    source->mDuringDrag = [&](QDrag* drag) {
        const auto dropAt = [&](int y) {
            QDragEnterEvent enter(QPoint(50, y), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target.get(), &enter);
            EXPECT_TRUE(enter.isAccepted());
            dropRows.push_back(target->GetDropIndex());
        };
        dropAt(15);
        dropAt(25);
        // Five rows have the indices 0 to 4, so the 5 expected here is the place after the last
        // one.
        dropAt(h * 5 + 30); // below the last row
        dropAt(h + 5);
        // Rendered while the drop row is 1 and before any drop, since the line goes when the drop
        // row does.
        withLine = WidgetTest::Render(box);

        // Over its own list a drag is ignored and draws nothing.
        QDragEnterEvent self(QPoint(50, 15), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source.get(), &self);
        EXPECT_FALSE(self.isAccepted());
        EXPECT_EQ(source->GetDropIndex(), -1);

        // Without a listener the drop is not accepted.
        QDropEvent noListener(QPointF(50, 25), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target.get(), &noListener);
        EXPECT_FALSE(noListener.isAccepted());

        // A fresh enter puts the drop row at 1 again, whatever the refused drop has left, so that
        // the listener has an index to read.
        dropAt(25);
        target->mListener = &listener;
        QDropEvent drop(QPointF(50, 25), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target.get(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    };
    Mouse(source.get(), QEvent::MouseButtonPress, QPoint(50, 4 + 2 * h + 5));
    // 40 pixels sideways, beyond the 25 needed; the whole hook above runs inside this call.
    Mouse(source.get(), QEvent::MouseMove, QPoint(90, 4 + 2 * h + 5));
    Mouse(source.get(), QEvent::MouseButtonRelease, QPoint(90, 4 + 2 * h + 5));
    ASSERT_EQ(source->mDrags, 1);
    EXPECT_EQ(dropRows, (std::vector<int>{0, 1, 5, 1, 1}));
    EXPECT_EQ(listener.mRows, std::vector<int>{2});
    EXPECT_EQ(listener.mDropIndex, 1);
    EXPECT_EQ(target->GetDropIndex(), -1);

    // Drop row 1 at offset 0: the line spans y h - 6 to h + 1 of the painted area.
    EXPECT_TRUE(WidgetTest::SaveToGallery(withLine, QStringLiteral("DragAndDropListboxLine")));
    // h - 2 lies within the line's span, while h + 4 and h - 8 lie just below and above it.
    const QColor line = withLine.pixelColor(20, h - 2);
    EXPECT_GE(line.red(), 190);
    EXPECT_LT(line.green(), 80);
    EXPECT_FALSE(Near(withLine.pixelColor(20, h + 4), line, 10));
    EXPECT_FALSE(Near(withLine.pixelColor(20, h - 8), line, 10));
}

TEST_F(DragAndDropListboxTest, ForeignDragsNeverReachTheListener)
{
    auto target = MakeList(5);
    cRecordingListener listener;
    // Set from the start, so that a refusal cannot come from a missing listener.
    target->mListener = &listener;
    // Text from another program: two bytes of text/plain, but no drag of a
    // list box behind it.
    QMimeData text;
    text.setData(QStringLiteral("text/plain"), QByteArray("\x00\x03", 2));
    QDragEnterEvent enter(QPoint(50, 25), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(target->GetDropIndex(), -1);
    QDropEvent drop(QPointF(50, 25), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target.get(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(listener.mRows.empty());

    // Overwrite marking: no line, the row under the pointer in "OVERWRITE".
    auto source = MakeList(5);
    source->mDragEnabled = true;
    target->mDropOverwrites = true;
    mProject.SetFill(QStringLiteral("OVERWRITE"), QColor(0, 0, 255));
    // The new fill is set first, then the cached graphics are dropped and the list's pixmaps
    // rebuilt, so that the marking is made with the blue.
    cGraphicsFactory::Instance()->ClearCache();
    target->CreateBasePixmaps();
    QImage marked;
    source->mDuringDrag = [&](QDrag* drag) {
        QDragEnterEvent over(QPoint(50, 25), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target.get(), &over);
        marked = WidgetTest::Render(target->GetListboxBoxWidget());
    };
    Mouse(source.get(), QEvent::MouseButtonPress, QPoint(50, 20));
    Mouse(source.get(), QEvent::MouseMove, QPoint(90, 20));
    const int h = target->GetItemHeight();
    // The pointer at y 25 is over row 1, whose middle is at h + h / 2.
    EXPECT_TRUE(Near(marked.pixelColor(20, h + h / 2), QColor(0, 0, 255)))
        << WidgetTest::Describe(marked.pixelColor(20, h + h / 2));
}
} // namespace
