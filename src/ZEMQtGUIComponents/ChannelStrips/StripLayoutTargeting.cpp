// Drop targeting of a strip layout: the target slot and the manager's drag
// entry points.

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>

// Shows where a drag would land and turns a drop into changes of the rows. The manager's drag
// entry points turn a pointer position into a row and slot and hand them to its target slot, a
// strip widget that either sits in the row as a gap or lies over the strips a drop would replace.
// Leaving the layout changes just the destination, and with it the colour; the target itself stays
// until a new target, a drop or a stop clears it. Row, index and mode describe one target
// together, so they are reset together once the slot is out of the row.
const QColor cStripLayoutTargetSlot::cTargetGreen(50, 255, 50, 150);
const QColor cStripLayoutTargetSlot::cTargetRed(255, 50, 50, 150);

cStripLayoutTargetSlot::cStripLayoutTargetSlot(cStripLayoutManager* manager)
    : cChannelStripWidget(sChannelStripKey(), nullptr, true, true, false, true, Qt::Vertical,
                          int(27 * cScreenScaling::GetScalingFactor()), manager, false)
    , mManager(manager)
{
    hide();
}

// An internal drag heading outside is red whatever the mode. Otherwise a gap is green and an
// overlay red, since a drop there replaces the strips beneath, and both are transparent while the
// destination is external.
QColor cStripLayoutTargetSlot::FillColour() const
{
    if (mDirection == DRAG_OBJECT_INTERNAL && mDestination == DRAG_OBJECT_EXTERNAL)
        return cTargetRed;
    if (mTargetMode == TARGET_INSERTED)
        return mDestination == DRAG_OBJECT_INTERNAL ? cTargetGreen : QColor(0, 0, 0, 0);
    if (mTargetMode == TARGET_OVERLAY && mDestination == DRAG_OBJECT_INTERNAL)
        return cTargetRed;
    return QColor(0, 0, 0, 0);
}

void cStripLayoutTargetSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(FillColour());
    // The half-pixel offset centres the one-pixel outline on whole pixels: at a width of 27 it
    // runs from 0.5 to 26.5 and stays inside the widget.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

// Direction and destination are left alone: the drag entry points still read the direction after a
// target is cleared.
void cStripLayoutTargetSlot::ResetTarget()
{
    mTargetRow = nullptr;
    mTargetIndex = 255;
    mTargetMode = TARGET_NONE;
    mObjectCount = 0;
}

// Leaving the row's widget tree matters because a row deletes its child widgets with itself, and
// this slot is used again for the next target.
void cStripLayoutTargetSlot::BackToManager()
{
    setParent(mManager);
    hide();
    ResetTarget();
}

void cStripLayoutTargetSlot::SetTargetDestination(eDragObjectDirection destination)
{
    mDestination = destination;
    update();
}

void cStripLayoutTargetSlot::Target(cStripLayoutRow* row, UBYTE index, eDragObjectDirection direction, UBYTE count)
{
    // Repeated moves within one slot end here, so the gap is not taken out and put back at each
    // mouse move.
    if (row == mTargetRow && index == mTargetIndex)
        return;
    // Must come before the new values are stored: it works on the old row and ends by resetting
    // these same fields.
    StopTargeting();
    mTargetRow = row;
    mTargetIndex = index;
    mDirection = direction;
    mObjectCount = count;
    mDestination = DRAG_OBJECT_INTERNAL;
    cChannelStripWidget* strip = row->GetStripAtIndex(index);
    // An overlay is chosen where making a gap would push an occupied strip out of the row, and for
    // external drags whenever slots are fixed. A slot without a strip always gets the inserted
    // gap.
    const bool overlay =
        strip && ((direction == DRAG_OBJECT_INTERNAL && row->LastSlotIsOccupied()) ||
                  (direction == DRAG_OBJECT_EXTERNAL && (mManager->HasFixedSlots() || row->LastSlotIsOccupied())));
    if (overlay)
    {
        // The overlay stops at the end of the row: with 8 strips per row, index 6 and count 4 give
        // min(9, 7) = 7, so slots 6 and 7 are covered.
        const int last = std::min<int>(index + count - 1, row->GetStripsPerRow() - 1);
        cChannelStripWidget* lastStrip = row->GetStripAtIndex(UBYTE(last));
        setParent(strip->parentWidget());
        setGeometry(QRect(strip->geometry().topLeft(), (lastStrip ? lastStrip : strip)->geometry().bottomRight()));
        mTargetMode = TARGET_OVERLAY;
    }
    else
    {
        // Asked before the insertion, because the slot entering a row can change the answer.
        const bool hint = mManager->ShowsHint();
        row->InsertStrip(index, this);
        if (hint)
            mManager->update();
        mTargetMode = TARGET_INSERTED;
    }
    mManager->ValidateTargetPosition(row, index, count);
    show();
    raise();
    update();
}

void cStripLayoutTargetSlot::StopTargeting()
{
    if (mTargetMode == TARGET_NONE)
        return;
    hide();
    // Just an inserted slot is in the row's strip list; an overlay is merely a child widget, so
    // there is nothing to take out.
    if (mTargetMode == TARGET_INSERTED && mTargetRow)
    {
        const int at = mTargetRow->IndexOf(this);
        if (at >= 0)
            mTargetRow->TakeStripAt(UBYTE(at), false);
    }
    if (!mManager->HasFixedSlots() && mManager->AllRowsEmpty())
        mManager->update();
    BackToManager();
}

// The mode is checked before any strip is made, so a refused drop leaves nothing to delete. The
// strips made here pass to the overload below, which disposes of them on every path.
void cStripLayoutTargetSlot::AddStripsAtTarget(const QList<sChannelStripKey>& keys)
{
    if (mTargetMode == TARGET_NONE)
    {
        KV_ERR("Drop target has become invalid");
        return;
    }
    QList<cChannelStripWidget*> strips;
    for (const sChannelStripKey& key : keys)
        strips.append(mManager->NewStrip(key, true));
    AddStripsAtTarget(strips);
}

void cStripLayoutTargetSlot::AddStripsAtTarget(const QList<cChannelStripWidget*>& strips)
{
    hide();
    if (!mTargetRow)
    {
        KV_ERR("Drop target has become invalid");
        qDeleteAll(strips);
        BackToManager();
        return;
    }
    // The gap goes first, so that the new strips start at its index and keep their order: index 2
    // with three strips fills 2, 3 and 4. For an overlay each exchange hands back the old strip,
    // which is deleted here; past the end of the chain it returns null, which delete ignores.
    if (mTargetMode == TARGET_INSERTED)
    {
        const int at = mTargetRow->IndexOf(this);
        if (at >= 0)
            mTargetRow->TakeStripAt(UBYTE(at), false);
        for (int k = 0; k < strips.size(); ++k)
            mTargetRow->InsertStrip(UBYTE(mTargetIndex + k), strips.at(k));
    }
    else
        for (int k = 0; k < strips.size(); ++k)
            delete mTargetRow->ExchangeStrip(UBYTE(mTargetIndex + k), strips.at(k));
    BackToManager();
}

void cStripLayoutTargetSlot::ReplaceTargetWithBlank()
{
    if (mTargetRow)
    {
        // Taking the slot out with a blank in its place keeps the other strips where they are. An
        // overlay is not found in the list, so the row stays unchanged.
        const int at = mTargetRow->IndexOf(this);
        if (at >= 0)
            mTargetRow->TakeStripAt(UBYTE(at), true);
    }
    BackToManager();
}

void cStripLayoutManager::DragEnter(QObject* row, QPoint pos, eDragObjectDirection direction, UBYTE count)
{
    // The destination is set before the move is handled, because Target returns early for an
    // unchanged row and slot and would leave it external after a re-entry.
    if (mTargetSlot->GetTargetMode() != cStripLayoutTargetSlot::TARGET_NONE && !mIgnoreDropDestination)
        mTargetSlot->SetTargetDestination(DRAG_OBJECT_INTERNAL);
    if (mTargetSlot->GetDirection() == DRAG_OBJECT_INTERNAL)
        mTargetSlot->SetTargetDestination(DRAG_OBJECT_INTERNAL);
    DragMove(row, pos, direction, count);
}

void cStripLayoutManager::DragMove(QObject* row, QPoint pos, eDragObjectDirection direction, UBYTE count)
{
    auto* target = dynamic_cast<cStripLayoutRow*>(row);
    if (target)
        mTargetSlot->Target(target, UBYTE(target->GetIndexAtCoordinates(pos)), direction, count);
}

void cStripLayoutManager::SetDragDestination(eDragObjectDirection destination)
{
    if (mTargetSlot->GetTargetMode() != cStripLayoutTargetSlot::TARGET_NONE && !mIgnoreDropDestination)
        mTargetSlot->SetTargetDestination(destination);
}

void cStripLayoutManager::DragLeave(QObject*)
{
    if (mTargetSlot->GetTargetMode() != cStripLayoutTargetSlot::TARGET_NONE && !mIgnoreDropDestination)
        mTargetSlot->SetTargetDestination(DRAG_OBJECT_EXTERNAL);
    if (mTargetSlot->GetDirection() == DRAG_OBJECT_INTERNAL)
        mTargetSlot->SetTargetDestination(DRAG_OBJECT_EXTERNAL);
}

void cStripLayoutManager::DropEventReceived(QList<sChannelStripKey> keys)
{
    if (mTargetSlot->GetTargetMode() != cStripLayoutTargetSlot::TARGET_NONE)
    {
        // A drop whose destination is external just removes the target, unless the manager ignores
        // destinations. The wrap and crop warnings are cleared in every case.
        if (mIgnoreDropDestination || mTargetSlot->GetDestination() == DRAG_OBJECT_INTERNAL)
        {
            mTargetSlot->AddStripsAtTarget(keys);
            emit DropOperationChangedInternalState();
        }
        else
            mTargetSlot->StopTargeting();
    }
    emit ReportDropWillWrap(false);
    emit ReportDropWillCrop(false);
}

void cStripLayoutManager::InternalObjectPickedUp(cChannelStripWidget* strip)
{
    auto* row = strip ? dynamic_cast<cStripLayoutRow*>(strip->parentWidget()) : nullptr;
    // The strip leaves its row before the target is placed, so the gap takes up the room it had.
    if (!row || !row->TakeStrip(strip))
    {
        KV_ERR("Picked-up strip is not in a row of this layout");
        return;
    }
    // Called from the strip's own press: it is taken out now and deleted
    // once its event is over.
    strip->hide();
    strip->deleteLater();
    mTargetSlot->SetTargetDestination(DRAG_OBJECT_INTERNAL);
    mTargetSlot->Target(row, UBYTE(row->GetIndexAtCoordinates(row->mapFromGlobal(QCursor::pos()))),
                        DRAG_OBJECT_INTERNAL, 1);
}

void cStripLayoutManager::InternalObjectDroppedOutside()
{
    // With fixed slots the place stays as a blank; otherwise the row closes up.
    if (mFixedSlots)
        mTargetSlot->ReplaceTargetWithBlank();
    else
        mTargetSlot->StopTargeting();
    emit DropOperationChangedInternalState();
}

void cStripLayoutManager::ValidateTargetPosition(cStripLayoutRow* row, UBYTE index, UBYTE count)
{
    if (count > 1)
    {
        // Rows needed, counted from the target row: with 8 per row, index 6 and count 4 give 9 / 8
        // + 1 = 2. In the first of two rows that reports a wrap and no crop; in the last row it
        // reports a crop and no wrap. Both are reported when rows follow but are too few.
        const int needed = (index + count - 1) / mStripsPerRow + 1;
        if (needed > 1)
        {
            const int at = mRows.indexOf(row);
            emit ReportDropWillWrap(row != mRows.last());
            emit ReportDropWillCrop(mRows.size() - at < needed);
            return;
        }
    }
    emit ReportDropWillWrap(false);
    emit ReportDropWillCrop(false);
}
