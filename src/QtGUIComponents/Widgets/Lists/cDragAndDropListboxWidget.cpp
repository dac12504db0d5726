/*
 * Lets a row be dragged from one list box to another and shows where it would land. A sideways
 * move packs the pressed row's number into mime data, records the source in two statics and runs
 * the drag. The target checks events against those statics, turns the pointer position into
 * mDropIndex and hands an accepted drop to its listener. That index drives the painting, either as
 * a replaced row background or as a bar between rows.
 */
#include "QtGUIComponents/Widgets/Lists/cDragAndDropListboxWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace DragAndDropListboxDetail
{
const QString kRowType = QStringLiteral("text/plain");

int RoundedY(const QDropEvent* event)
{
    return static_cast<int>(std::lround(event->posF().y()));
}
} // namespace DragAndDropListboxDetail

cDragAndDropListboxBoxWidget::cDragAndDropListboxBoxWidget(cListboxWidget* listbox)
    : cListboxBoxWidget(listbox)
{
}

void cDragAndDropListboxBoxWidget::CreatePixmaps()
{
    // The base call comes first because the overwrite picture takes its size from
    // mDefaultItemPixmap.
    cListboxBoxWidget::CreatePixmaps();
    mOverwriteItemPixmap =
        cGraphicsFactory::Instance()->GetListboxItemBackground(mDefaultItemPixmap.size(), QStringLiteral("OVERWRITE"));
}

QPixmap* cDragAndDropListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected,
                                                        bool& touched, bool& inactive)
{
    auto* list = qobject_cast<cDragAndDropListboxWidget*>(mListbox);
    // An mDropIndex of -1 matches no row, as index is unsigned and widens to 0 or more. The
    // returned picture stays owned by this widget.
    if (list != nullptr && list->mDropOverwrites && index == list->mDropIndex)
    {
        selected = true;
        touched = false;
        inactive = false;
        return &mOverwriteItemPixmap;
    }
    return cListboxBoxWidget::GetPixmapForItem(index, item, selected, touched, inactive);
}

cDragAndDropListboxWidget::cDragAndDropListboxWidget(QWidget* parent)
    : cListboxWidget(parent)
{
    SetListboxBoxWidget(new cDragAndDropListboxBoxWidget(this));
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAcceptDrops(true);
}

void cDragAndDropListboxWidget::SetSelectedIndex(int index, int pixelsOffset)
{
    mPixelsOffset = pixelsOffset;
    // The offset is validated before the selection is made, so a rebuilt list that became shorter
    // does not keep a stale position.
    ValidateOffset();
    cListboxWidget::SetSelectedIndex(index);
}

void cDragAndDropListboxWidget::SetDropIndex(int index)
{
    // Drag moves arrive continuously, so a repaint is asked for only when the marked row changes.
    if (index == mDropIndex)
        return;
    mDropIndex = index;
    cDrawingUtility::Update(GetListboxBoxWidget());
}

QMimeData* cDragAndDropListboxWidget::CreateRowMimeData(int row)
{
    auto* data = new QMimeData;
    QByteArray bytes;
    // High byte first: row 300 becomes 1 and 44, which DroppedRow joins again as 1 * 256 + 44. Two
    // bytes hold rows up to 65535.
    bytes.append(static_cast<char>((row >> 8) & 0xFF));
    bytes.append(static_cast<char>(row & 0xFF));
    data->setData(DragAndDropListboxDetail::kRowType, bytes);
    return data;
}

// Both are set only while ExecDrag runs and are null otherwise, which is how DroppedRow tells a
// running drag of this kind from other drops.
cDragAndDropListboxWidget* cDragAndDropListboxWidget::sDragSource = nullptr;
const QMimeData* cDragAndDropListboxWidget::sDragData = nullptr;

int cDragAndDropListboxWidget::DroppedRow(const QDropEvent* event)
{
    // The mime data is matched by pointer, so equal bytes from another drag do not pass.
    if (event == nullptr || sDragSource == nullptr || event->mimeData() == nullptr || event->mimeData() != sDragData)
        return -1;
    const QByteArray bytes = event->mimeData()->data(DragAndDropListboxDetail::kRowType);
    if (bytes.size() != 2)
        return -1;
    // The unsigned casts matter where char is signed: a low byte of 200 would otherwise turn
    // negative and spoil the result.
    return (static_cast<unsigned char>(bytes.at(0)) << 8) | static_cast<unsigned char>(bytes.at(1));
}

bool cDragAndDropListboxWidget::AcceptsSource(const QDropEvent* event) const
{
    // Not from itself, and only a row of another list box of this kind.
    return sDragSource != this && DroppedRow(event) >= 0;
}

void cDragAndDropListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mPressPoint = QPoint(static_cast<int>(std::lround(event->localPos().x())),
                             static_cast<int>(std::lround(event->localPos().y())));
    cListboxWidget::mousePressEvent(event);
}

void cDragAndDropListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    cListboxWidget::mouseReleaseEvent(event);
}

void cDragAndDropListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Only sideways travel of more than 25 pixels from the press starts a drag, which leaves
    // vertical movement to the base class.
    if ((event->buttons() & Qt::LeftButton) && mDragEnabled && std::abs(event->localPos().x() - mPressPoint.x()) > 25)
    {
        ReleaseTouchedIndex();
        // The row comes from the press point, since the pointer may have drifted onto another row
        // by now.
        const int row = GetIndexOfItemAtLoaction(mPressPoint.y(), false, true);
        auto* drag = new QDrag(this);
        drag->setMimeData(CreateRowMimeData(row));
        drag->setDragCursor(QPixmap(), Qt::CopyAction);
        // Set before ExecDrag because the target's drag events are handled while it runs, and
        // cleared afterwards so that later drops are refused.
        sDragSource = this;
        sDragData = drag->mimeData();
        ExecDrag(drag);
        sDragSource = nullptr;
        sDragData = nullptr;
    }
    cListboxWidget::mouseMoveEvent(event);
}

void cDragAndDropListboxWidget::ExecDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}

void cDragAndDropListboxWidget::SetDropRow(const QDropEvent* event)
{
    // Half a row is added so that the lower half of a row already means the next one: with rows 40
    // high, y 30 is looked up as 70 - 20 = 50.
    SetDropIndex(
        GetIndexOfItemAtLoaction(DragAndDropListboxDetail::RoundedY(event) + GetItemHeight() / 2, false, false));
}

void cDragAndDropListboxWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptsSource(event))
    {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    SetDropRow(event);
}

void cDragAndDropListboxWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!AcceptsSource(event))
    {
        event->ignore();
        return;
    }
    SetDropRow(event);
}

void cDragAndDropListboxWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::dropEvent(QDropEvent* event)
{
    if (mListener == nullptr || !AcceptsSource(event))
    {
        event->ignore();
        SetDropIndex(-1);
        return;
    }
    event->accept();
    // The listener runs before the index is reset, so it can still ask the list where the row
    // lands.
    mListener->ItemDropped(this, event);
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::ListboxBoxPaintEvent(QPaintEvent* event)
{
    cListboxWidget::ListboxBoxPaintEvent(event);
    if (mDropIndex == -1 || mDropOverwrites)
        return;
    cListboxBoxWidget* box = GetListboxBoxWidget();
    const int h = GetItemHeight();
    // Puts an 8 pixel bar across the upper edge of the drop row. Row 3 at height 40 with an offset
    // of 20 gives 120 - 6 - 20 = 94, so the bar covers 94 to 101 around the edge at 100. The limit
    // of -6 keeps its last 2 pixels visible at the top.
    const int top = std::max(mDropIndex * h - 6 - mPixelsOffset, -6);
    const int width = box->width() - cListboxBoxWidget::GetScrollerWidth();
    QPainter painter(box);
    painter.fillRect(QRect(0, top, width, 8), QColor(255, 0, 0, 200));
}
