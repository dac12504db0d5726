// The grids' gestures: taps and drags become pending crosspoints, shown with
// highlighters, confirmed when they would replace a patch, then assigned.

#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cQuickMatrix.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>

#include <cmath>

// Feeds touches, touches filtered from child items and mouse input through touchEvent, which
// tracks the points that are down. While a point stays down, UpdateDragAssignment rebuilds
// mPending and mAllAssigned from the start cell and the current cell. When the last point lifts,
// CompleteDragAssignment turns mPending into requests, which either show a confirmation popup or
// go through assign to the subclass's AssignCrosspoint. The pairs of a drag are also kept in
// mPendingMultiple, which outlives the gesture so that assignMultiple or cancelPending can settle
// them after the popup.
bool cQuickMatrix::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (!mMayAssign)
        return false;
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    {
        auto* touch = static_cast<QTouchEvent*>(event);
        touchEvent(touch);
        // A single finger is taken from the child item; with two or more, the child still receives
        // the event although the grid has seen it too.
        return touch->touchPoints().size() == 1;
    }
    case QEvent::TouchEnd:
        touchEvent(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return false;
    }
}

// touchEvent ignores the result; what counts there is that a single-finger begin is accepted,
// since Qt sends the later updates of a touch to the item that accepted its begin.
bool cQuickMatrix::IsEventWanted(QTouchEvent* event)
{
    if (event->touchPoints().size() != 1)
        return false;
    event->accept();
    return true;
}

void cQuickMatrix::touchEvent(QTouchEvent* event)
{
    if (!mMayAssign || !mHavePermission)
    {
        // The base implementation ignores the event, so it can pass to an item below.
        QQuickItem::touchEvent(event);
        return;
    }
    switch (event->type())
    {
    case QEvent::TouchBegin:
        // A cancelled touch leaves its points in the map. Left there, they would keep it from
        // becoming empty, and the next release would not complete.
        mTouchPoints.clear();
        IsEventWanted(event);
        UpdateTouchPoints(event);
        break;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        UpdateTouchPoints(event);
        break;
    case QEvent::TouchCancel:
        ClearHighlighters();
        mPending.clear();
        mAllAssigned = true;
        break;
    default:
        break;
    }
}

void cQuickMatrix::MouseToTouch(QMouseEvent* event, QEvent::Type type, Qt::TouchPointState state)
{
    mMouseTouchPoint.setId(mMouseTouchId);
    if (type == QEvent::TouchBegin)
    {
        mMouseTouchPoint.setStartPos(event->localPos());
        mMouseTouchPoint.setLastPos(event->localPos());
    }
    else
        mMouseTouchPoint.setLastPos(mMouseTouchPoint.pos());
    mMouseTouchPoint.setPos(event->localPos());
    mMouseTouchPoint.setState(state);
    QTouchEvent touch(type, nullptr, Qt::NoModifier, state, {mMouseTouchPoint});
    touchEvent(&touch);
    // Qt sends the moves and the release only to the item that accepted the press.
    event->setAccepted(true);
}

void cQuickMatrix::mousePressEvent(QMouseEvent* event)
{
    MouseToTouch(event, QEvent::TouchBegin, Qt::TouchPointPressed);
}

void cQuickMatrix::mouseMoveEvent(QMouseEvent* event)
{
    MouseToTouch(event, QEvent::TouchUpdate, Qt::TouchPointMoved);
}

void cQuickMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    MouseToTouch(event, QEvent::TouchEnd, Qt::TouchPointReleased);
    // Alternates between -1 and -2, so two mouse gestures in a row have different ids; neither
    // equals the initial mDragTouchId of -3.
    mMouseTouchId = mMouseTouchId == -1 ? -2 : -1;
}

// A released point is only removed, its final position unused, so the release acts on the mPending
// of the last press or move. With several fingers down, the lowest id steers the gesture, because
// QMap sorts by key.
void cQuickMatrix::UpdateTouchPoints(QTouchEvent* event)
{
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        if (point.state() == Qt::TouchPointReleased)
            mTouchPoints.remove(point.id());
        else
            mTouchPoints.insert(point.id(), point);
    }
    if (mTouchPoints.isEmpty())
        CompleteDragAssignment();
    else
        UpdateDragAssignment(mTouchPoints.first());
}

void cQuickMatrix::UpdateDragAssignment(const QTouchEvent::TouchPoint& point)
{
    mPending.clear();
    mAllAssigned = true;
    // A finger's start cell is taken once, when its id first appears. The mouse takes it again on
    // each event, from a startPos that only the press sets.
    if (point.id() != mDragTouchId || point.id() == mMouseTouchId)
    {
        // With 50-unit cells, y = 120 gives row 2. floor matters left of or above the grid: -10
        // gives -1, which is no cell, where a plain int cast would give 0.
        mDragStartRow = int(std::floor(point.startPos().y() / mCellSize));
        mDragStartColumn = int(std::floor(point.startPos().x() / mCellSize));
        mDragTouchId = point.id();
    }
    const int row = int(std::floor(point.pos().y() / mCellSize));
    const int column = int(std::floor(point.pos().x() / mCellSize));
    if (row == mDragStartRow && column == mDragStartColumn)
    {
        cSocket* socket = ColumnToSocket(column);
        cIORow* startRow = RowToChannel(mDragStartRow);
        if (!socket || !startRow)
        {
            CancelDragAssignment();
            return;
        }
        tCrosspoint crosspoint(mDragStartRow, mDragStartColumn);
        // A stereo input row sits on a socket pair that starts at an even point number. A tap on
        // column 5 with point number 5 therefore moves to column 4.
        if (type() == ePatchingMatrixInputs && startRow->Stereo() && socket->GetPointNumber() % 2 == 1)
            crosspoint.second = mDragStartColumn - 1;
        // Looked up again because the shifted column may have no socket; mPending then stays
        // empty.
        cIORow* pendingRow = RowToChannel(crosspoint.first);
        cSocket* pendingSocket = ColumnToSocket(crosspoint.second);
        if (pendingRow && pendingSocket)
        {
            mPending.append(crosspoint);
            mAllAssigned = mAllAssigned && CrosspointAssigned(pendingRow, pendingSocket);
        }
    }
    else
    {
        // Stays set when the drag returns to its start cell, so that release still takes the
        // multiple route.
        mDragging = true;
        mPending = ConstructDiagonal(mDragStartRow, mDragStartColumn, row, column);
        // Stays true only if all proposed crosspoints are already patched. With two of three
        // patched it becomes false, and release assigns all three; with three of three, release
        // clears them.
        for (const tCrosspoint& crosspoint : qAsConst(mPending))
            mAllAssigned =
                mAllAssigned && CrosspointAssigned(RowToChannel(crosspoint.first), ColumnToSocket(crosspoint.second));
    }
    ShowHighlighters();
}

void cQuickMatrix::ShowHighlighters()
{
    if (!mDragAssignActive)
    {
        ClearHighlighters();
        return;
    }
    QQmlContext* context = qmlContext(this);
    for (int i = 0; i < mPending.size(); ++i)
    {
        const tCrosspoint& crosspoint = mPending[i];
        const cIORow* row = RowToChannel(crosspoint.first);
        const bool stereo = type() != ePatchingMatrixOutputs && row && row->Stereo();
        // Highlighters are reused by index, so a moving drag creates items only when the line
        // grows.
        QQuickItem* highlighter = mHighlighters.value(i);
        const bool fresh = !highlighter;
        if (fresh)
        {
            if (!mHighlighterComponent || mHighlighterComponent->isError() || !context)
                return;
            highlighter = qobject_cast<QQuickItem*>(mHighlighterComponent->beginCreate(context));
            if (!highlighter)
                return;
            highlighter->setParent(this);
            highlighter->setProperty("cellSize", mCellSize);
        }
        highlighter->setProperty("column", crosspoint.second);
        highlighter->setProperty("row", crosspoint.first);
        highlighter->setProperty("stereo", stereo);
        // Shows what release would do: assign, or clear when everything is already patched.
        highlighter->setProperty("assign", !mAllAssigned);
        if (fresh)
        {
            // The parent item is set between beginCreate and completeCreate, so the highlighter is
            // already in the grid when its completion handlers run.
            highlighter->setParentItem(this);
            mHighlighterComponent->completeCreate();
            mHighlighters.insert(i, highlighter);
        }
    }
    // A drag that got shorter leaves surplus highlighters at the end of the list.
    while (mHighlighters.size() > mPending.size())
        mHighlighters.takeLast()->deleteLater();
}

// Outside the sideways case, the end column only helps to choose the direction; the end row sets
// the length. With both steps 1, mono rows dragged from row 2, column 3 to row 4 give (2,3), (3,4)
// and (4,5). Crosspoints that don't exist are left out, while a missing row ends the line.
QList<cQuickMatrix::tCrosspoint> cQuickMatrix::ConstructDiagonal(int startRow, int startColumn, int endRow,
                                                                 int endColumn) const
{
    QList<tCrosspoint> line;
    const eDragDirection direction = GetDirectionFromEndPoints(startRow, startColumn, endRow, endColumn);
    const int rowStep = RowStep(direction);
    const int columnStep = ColumnStep(direction);
    const bool outputs = type() == ePatchingMatrixOutputs;
    const auto propose = [&](int row, int column) {
        if (CrosspointExists(row, column))
            line.append(tCrosspoint(row, column));
    };

    if (direction == eRight || direction == eLeft)
    {
        // On the Inputs grid a sideways drag doesn't extend past its start column, so one row
        // isn't offered several sockets.
        const int lastColumn = type() == ePatchingMatrixInputs ? startColumn : endColumn;
        for (int column = startColumn; ColumnInRange(column, lastColumn, direction); column += columnStep)
        {
            const cIORow* row = RowToChannel(startRow);
            if (!row)
                break;
            // Sideways drags propose nothing for stereo rows, except on the Outputs grid.
            if (!(row->Stereo() && !outputs))
                propose(startRow, column);
        }
        return line;
    }
    int lastRow = endRow;
    // A straight vertical drag on these two grids stays on its start row, so one socket isn't
    // offered to several rows.
    if ((direction == eUp || direction == eDown) && (outputs || type() == ePatchingMatrixTieLines))
        lastRow = startRow;
    int column = startColumn;
    for (int row = startRow; RowInRange(row, lastRow, direction); row += rowStep)
    {
        const cIORow* current = RowToChannel(row);
        if (!current)
            break;
        if (!current->Stereo() || outputs)
        {
            propose(row, column);
            column += columnStep;
            continue;
        }
        const cSocket* socket = ColumnToSocket(column);
        // Pairing depends on the socket's point number, so a stereo row can't be placed without a
        // socket.
        if (!socket)
            break;
        if (socket->GetPointNumber() % 2 == 1)
        {
            propose(row, column + columnStep - 1);
            column += 3 * columnStep;
        }
        else if (direction == eUp || direction == eUpRight || direction == eDownRight || direction == eDown)
        {
            // A stereo row uses two columns: with step 1, a row at column 4 sends the next row to
            // column 6.
            propose(row, column);
            column += 2 * columnStep;
        }
        else if (direction == eUpLeft || direction == eDownLeft)
        {
            // Going left, the row before decides whether the pair at this column is free. A mono
            // row at column 9 leaves column 8, whose pair it already half uses, so with step -1
            // the stereo row goes to 6 and the next row starts at 4. After a stereo row the pair
            // is free and is used as it stands.
            const cIORow* previous = RowToChannel(row - rowStep);
            if (previous && previous->Stereo())
            {
                propose(row, column);
                column += 2 * columnStep;
            }
            else
            {
                propose(row, column + 2 * columnStep);
                column += 4 * columnStep;
            }
        }
    }
    return line;
}

void cQuickMatrix::CompleteDragAssignment()
{
    if (mDragAssignActive)
    {
        mPendingMultiple.clear();
        QList<QPair<cIORow*, cSocket*>> pairs;
        // The loop runs over a copy, so it holds even if an assignment leads to mPending being
        // cleared.
        const QList<tCrosspoint> pending = mPending;
        for (const tCrosspoint& crosspoint : pending)
        {
            cIORow* row = RowToChannel(crosspoint.first);
            cSocket* socket = ColumnToSocket(crosspoint.second);
            if (mDragging)
            {
                // Stored before the request below, because the popup gets only text and a
                // confirmation finds its pairs here. The QPointers turn null if a row or socket is
                // deleted meanwhile.
                mPendingMultiple.append(qMakePair(QPointer<cIORow>(row), QPointer<cSocket>(socket)));
                pairs.append(qMakePair(row, socket));
                // Kept apart from mAllAssigned, which is reset below before a confirmation can
                // arrive.
                mMultipleAssign = !mAllAssigned;
            }
            else
                requestAssign(row, socket, !CrosspointAssigned(row, socket));
        }
        if (mDragging)
            requestAssignMultiple(pairs, !mAllAssigned);
    }
    else if (!mPending.isEmpty())
    {
        // With drag assignment off, a drag acts like a tap: only the first pending crosspoint is
        // toggled.
        cIORow* row = RowToChannel(mPending.first().first);
        cSocket* socket = ColumnToSocket(mPending.first().second);
        requestAssign(row, socket, !CrosspointAssigned(row, socket));
    }
    ClearHighlighters();
    mPending.clear();
    mAllAssigned = true;
    // With the warning on, a popup may still be waiting for these pairs, so they stay until they
    // are confirmed, cancelled or replaced by a later gesture.
    if (!WarnReassign())
    {
        mPendingMultiple.clear();
        mMultipleAssign = true;
    }
    mDragging = false;
}

void cQuickMatrix::ClearHighlighters()
{
    for (QQuickItem* highlighter : qAsConst(mHighlighters))
        highlighter->deleteLater();
    mHighlighters.clear();
}

// Keeps the drag start and mPendingMultiple, so a finger still down can go on to another cell and
// build a line from the same start.
void cQuickMatrix::CancelDragAssignment()
{
    ClearHighlighters();
    mPending.clear();
    mAllAssigned = true;
    mDragging = false;
}

// Requests.

bool cQuickMatrix::Reassigning(cIORow* row, cSocket* socket) const
{
    if (!WarnReassign() || !row || !socket)
        return false;
    switch (type())
    {
    case ePatchingMatrixOutputs:
    case ePatchingMatrixTieLines:
        return socket->Assigned();
    case ePatchingMatrixInputs:
        return row->Assigned();
    case ePatchingMatrixVirtualSoundCheck:
        return row->Assigned() || socket->Assigned();
    default:
        return false;
    }
}

void cQuickMatrix::requestAssign(cIORow* row, cSocket* socket, bool assign)
{
    if (!mHavePermission || !row || !socket)
        return;
    // Only assigning asks first; clearing a patch goes straight through, as does an assignment
    // when there is no popup.
    if (assign && Reassigning(row, socket))
    {
        if (QQuickItem* popup = ConfirmPopup())
        {
            // Functions written in QML take their arguments as QVariant, hence the wrapping.
            // Nothing is patched before the return.
            QMetaObject::invokeMethod(popup, "showConfirmationMessage",
                                      Q_ARG(QVariant, QVariant::fromValue<QObject*>(row)),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject*>(socket)));
            return;
        }
    }
    // The bool parameter hides the method of the same name, so this-> is needed.
    this->assign(row, socket, assign);
}

void cQuickMatrix::requestAssignMultiple(QList<QPair<cIORow*, cSocket*>> pairs, bool assign)
{
    if (!mHavePermission)
        return;
    QStringList lines;
    if (assign)
    {
        for (const auto& pair : qAsConst(pairs))
        {
            cIORow* row = pair.first;
            cSocket* socket = pair.second;
            if (!row || !socket || !Reassigning(row, socket))
                continue;
            switch (type())
            {
            case ePatchingMatrixInputs:
                // An input already on this very socket loses nothing and isn't listed.
                if (lookupRowAssignment(row) != socket)
                    lines.append(row->ShortName() + QStringLiteral(" is assigned to ") + row->AssignmentString());
                break;
            case ePatchingMatrixOutputs:
                // Both sides are compared as QObject pointers, so this tests for the same object,
                // not an equal name.
                if (socket->Assigned() && static_cast<QObject*>(socket->GetChannel()) != row->raw())
                    lines.append(socket->GetName() + QStringLiteral(" is assigned to ") +
                                 socket->GetAssignmentsDescription());
                break;
            case ePatchingMatrixTieLines:
                if (socket->Assigned() && static_cast<QObject*>(socket->GetTieLineSocket()) != row->raw())
                    lines.append(socket->GetName() + QStringLiteral(" is assigned to ") +
                                 socket->GetAssignmentsDescription());
                break;
            case ePatchingMatrixVirtualSoundCheck:
            {
                const cSocket* current = lookupRowAssignment(row);
                if (current && current != socket)
                    lines.append(row->ShortName() + QStringLiteral(" \u2194 ") + row->AssignmentString());
                break;
            }
            }
        }
    }
    // One listed conflict holds back the whole batch: of three pairs with one conflict, the popup
    // shows one line and none is patched yet. With no conflict, all are patched at once.
    QQuickItem* popup = lines.isEmpty() ? nullptr : ConfirmPopup();
    if (popup)
    {
        const QString text = QStringLiteral("Some of these channels are already assigned to something.\nDo you want "
                                            "to reassign them?\nExisting Assignments:\n") +
                             lines.join(QLatin1Char('\n'));
        QMetaObject::invokeMethod(popup, "showMultipleConfirmationMessage", Q_ARG(QVariant, text));
        return;
    }
    for (const auto& pair : qAsConst(pairs))
        this->assign(pair.first, pair.second, assign);
}

// The common last gate for direct, confirmed and batch assignments. The null check also drops
// pairs whose row or socket was deleted while waiting.
void cQuickMatrix::assign(cIORow* row, cSocket* socket, bool assign)
{
    if (!mHavePermission || !row || !socket)
        return;
    AssignCrosspoint(row, socket, assign);
}

void cQuickMatrix::assignMultiple()
{
    // The list is emptied before any patching, and even without permission, so a second
    // confirmation finds nothing to repeat.
    const auto pairs = mPendingMultiple;
    mPendingMultiple.clear();
    if (!mHavePermission)
        return;
    for (const auto& pair : pairs)
        assign(pair.first, pair.second, mMultipleAssign);
}

// mMultipleAssign can keep its old value, since a drag sets it again whenever it stores pairs.
void cQuickMatrix::cancelPending()
{
    mPendingMultiple.clear();
}
