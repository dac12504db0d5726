/*
 * An event filter on the registered sources turns presses, moves and releases into a drag, and a
 * non-null mDraggable marks one as running. The press position is recorded first; once a move
 * exceeds the source's threshold, BeginDrag makes the draggable, and from then on moves shift it
 * and run CheckHover, which picks a receiver and reports it through EnterLeave. A release goes to
 * Drop, which delivers and then lets CancelDrag reset the state. The united rectangle of the
 * receivers is cached for a quick rejection and refreshed by a queued call when the listener sees
 * a move or resize.
 */
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

cDragSource::cDragSource(QWidget* parent)
    : cSquishableWidget(parent, true, false)
{
}

cDraggableWidget::cDraggableWidget(QWidget* parent)
    : QWidget(parent)
{
}

cReceiverLayoutListener::cReceiverLayoutListener(cDragAndDropFramework* framework)
    : QObject(framework)
    , mFramework(framework)
{
}

bool cReceiverLayoutListener::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        mFramework->RequestReceiverGeometryUpdate();
    // The listener only observes, so the watched widget still gets its event.
    return false;
}

cDragAndDropFramework::cDragAndDropFramework(QObject* parent)
    : QObject(parent)
    , mLayoutListener(new cReceiverLayoutListener(this))
{
}

QWidget* cDragAndDropFramework::Base() const
{
    return mLayout != nullptr ? mLayout->parentWidget() : nullptr;
}

void cDragAndDropFramework::SetLayeredWidgetLayout(cLayeredWidgetLayout* layout)
{
    mLayout = layout;
    if (QWidget* base = Base())
        base->installEventFilter(mLayoutListener);
}

void cDragAndDropFramework::RegisterSource(cDragSource* source)
{
    source->installEventFilter(this);
}

void cDragAndDropFramework::UnRegisterSource(cDragSource* source)
{
    source->removeEventFilter(this);
}

void cDragAndDropFramework::RegisterReceiver(cDropReceiver* receiver)
{
    // The rectangle is joined before the append, so an empty list means this is the first receiver
    // and its rectangle is taken alone.
    QWidget* widget = receiver->ReceiverWidget();
    if (mLayout != nullptr)
    {
        const QRect r = MapRectToBase(widget);
        mReceiversBounds = mReceivers.isEmpty() ? r : mReceiversBounds.united(r);
    }
    mReceivers.append(receiver);
    if (widget != nullptr)
        widget->installEventFilter(mLayoutListener);
}

void cDragAndDropFramework::UnRegisterReceiver(cDropReceiver* receiver)
{
    mReceivers.removeAll(receiver);
    RequestReceiverGeometryUpdate();
}

void cDragAndDropFramework::ClearReceivers()
{
    mReceivers.clear();
    mReceiversBounds = QRect();
}

// Requests made in one burst share one recalculation: if ten receivers move, ten calls are queued,
// the first clears the dirty flag and the other nine return at once. The call is made by name, so
// UpdateReceiverGeometry must stay invokable.
void cDragAndDropFramework::RequestReceiverGeometryUpdate()
{
    mGeometryDirty = true;
    QMetaObject::invokeMethod(this, "UpdateReceiverGeometry", Qt::QueuedConnection);
}

void cDragAndDropFramework::UpdateReceiverGeometry()
{
    if (mLayout == nullptr || !mGeometryDirty || mReceivers.isEmpty())
        return;
    QRect bounds;
    // A receiver without a widget yields a null rectangle, which leaves the union unchanged.
    for (cDropReceiver* receiver : qAsConst(mReceivers))
        bounds = bounds.united(MapRectToBase(receiver->ReceiverWidget()));
    mReceiversBounds = bounds;
    mGeometryDirty = false;
}

// Goes through screen coordinates, so the widget need not be a descendant of the base. Without a
// base the result stays in screen coordinates.
QRect cDragAndDropFramework::MapRectToBase(QWidget* widget) const
{
    if (widget == nullptr)
        return QRect();
    QWidget* base = Base();
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QRect(base != nullptr ? base->mapFromGlobal(origin) : origin, widget->size());
}

bool cDragAndDropFramework::eventFilter(QObject* watched, QEvent* event)
{
    auto* source = qobject_cast<cDragSource*>(watched);
    if (source == nullptr || !source->IsDraggable())
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        mPressPosition = static_cast<QMouseEvent*>(event)->screenPos().toPoint();
        return false;
    case QEvent::TouchBegin:
    {
        const auto& points = static_cast<QTouchEvent*>(event)->touchPoints();
        if (!points.isEmpty())
            mPressPosition = points.first().screenPos().toPoint();
        // Claiming the start of a touch is what keeps its updates and its end coming; a mouse
        // press is passed on so that the source can still react to it.
        return true;
    }
    case QEvent::MouseMove:
        return PointerMoved(source, QPointF(static_cast<QMouseEvent*>(event)->screenPos().toPoint()));
    case QEvent::TouchUpdate:
    {
        const auto& points = static_cast<QTouchEvent*>(event)->touchPoints();
        return !points.isEmpty() && PointerMoved(source, points.first().screenPos());
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // A release without a drag is left to the source, which can treat it as a click or tap.
        if (mDraggable == nullptr)
            return false;
        Drop();
        return true;
    default:
        return false;
    }
}

bool cDragAndDropFramework::PointerMoved(cDragSource* source, QPointF position)
{
    const QPoint rounded = position.toPoint();
    if (mDraggable != nullptr)
    {
        mDraggable->move(rounded + mDragOffset);
        CheckHover(rounded);
        return true;
    }
    // The touch distance is measured before rounding.
    const double distance = std::abs(position.x() - mPressPosition.x()) + std::abs(position.y() - mPressPosition.y());
    // With the default threshold of 10, a move of 6 across and 4 down gives 10 and starts nothing,
    // while 6 and 5 give 11 and start the drag.
    if (distance <= source->DragThreshold())
        return false;
    BeginDrag(source, rounded);
    CheckHover(rounded);
    return true;
}

void cDragAndDropFramework::BeginDrag(cDragSource* source, QPoint position)
{
    emit DragBeginning();
    mSource = source;
    mDraggable = source->CreateDraggableWidget();
    // A source may decline by returning null. mDraggable then stays null, so the CheckHover that
    // follows does nothing and the next move past the threshold tries again.
    if (mDraggable == nullptr)
    {
        mSource = nullptr;
        return;
    }
    // The draggable's own geometry counts as relative to the source's top left corner and is moved
    // into base coordinates here.
    QRect r = mDraggable->geometry().translated(MapRectToBase(source).topLeft());
    // Taken lower than the draggable reaches: where the source was pressed,
    // not where this move is, which a loaded machine may deliver far off.
    if (source->mapFromGlobal(mPressPosition).y() > r.height())
    {
        const double s = cScreenScaling::GetScalingFactor();
        const int parentWidth = source->parentWidget() != nullptr ? source->parentWidget()->width() : 0;
        // At a scale of 1, with a parent 200 wide and a draggable 40 high, this shifts by 24 - 200
        // = -176 across and 40 - 8 = 32 down.
        r.translate(static_cast<int>(24 * s - parentWidth), static_cast<int>(r.height() - 8 * s));
    }
    // Held by the point that was pressed: the draggable starts as far from
    // its place as this first move is from the press, and keeps that point
    // under the pointer however far the move went (a loaded machine merges
    // moves), so that the drop lands where the pointer is let go rather than
    // short of it by the first move.
    r.translate(position - mPressPosition);
    if (mLayout != nullptr)
        mLayout->AddToLayer({mDraggable, r, UI_LAYER_14, false});
    else
        mDraggable->setGeometry(r);
    // The offset also absorbs the difference between screen and base coordinates. With r at (112,
    // 50) and the pointer at (132, 60) it is (-20, -10), so a later pointer at (200, 100) puts the
    // draggable at (180, 90).
    mDragOffset = r.topLeft() - position;
}

void cDragAndDropFramework::CheckHover(QPoint position)
{
    if (mDraggable == nullptr)
        return;
    // Cleared before any test, so a move that finds no target leaves null behind and a release
    // there drops on nothing.
    mHoveredReceiver = nullptr;
    const QRect active = mDraggable->ActiveGeometry();
    if (!active.intersects(mReceiversBounds))
    {
        // Outside the bounds the leave calls go out once, on the first such move; mHovering
        // suppresses them afterwards.
        if (mHovering)
        {
            mHovering = false;
            EnterLeave();
        }
        return;
    }
    mHovering = true;
    QWidget* base = Base();
    const QPoint pointer = base != nullptr ? base->mapFromGlobal(position) : position;

    QList<cDropReceiver*> candidates;
    if (mUsePointerPosition)
        for (cDropReceiver* receiver : qAsConst(mReceivers))
        {
            QWidget* widget = receiver->ReceiverWidget();
            if (widget != nullptr && widget->isVisible() && MapRectToBase(widget).contains(pointer) &&
                receiver->AcceptsDrop(mSource))
                candidates.append(receiver);
        }
    // A single accepting receiver under the pointer wins whatever the overlap. Several compete by
    // overlap among themselves; with none, or with pointer use switched off, the whole list
    // competes.
    if (candidates.size() == 1)
        mHoveredReceiver = candidates.first();
    else
    {
        int bestOverlap = 0;
        int bestX = 1000000;
        for (cDropReceiver* receiver : candidates.size() > 1 ? candidates : mReceivers)
        {
            QWidget* widget = receiver->ReceiverWidget();
            if (widget == nullptr || !widget->isVisible())
                continue;
            const QRect overlap = MapRectToBase(widget).intersected(active);
            const int area = overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
            if (area > bestOverlap && receiver->AcceptsDrop(mSource))
            {
                mHoveredReceiver = receiver;
                bestOverlap = area;
                bestX = widget->x();
            }
            else if (area == bestOverlap && bestOverlap > 0 && widget->x() < bestX && receiver->AcceptsDrop(mSource))
            {
                mHoveredReceiver = receiver;
                bestX = widget->x();
            }
        }
    }
    EnterLeave();
}

void cDragAndDropFramework::EnterLeave()
{
    // Leaves go out before the enter, so an old highlight is dropped before the new one appears.
    // Enter calls repeat on further moves over the same receiver and must tolerate that.
    for (cDropReceiver* receiver : qAsConst(mReceivers))
        if (receiver != mHoveredReceiver)
            receiver->HoverLeave();
    if (mHoveredReceiver != nullptr)
    {
        mDraggable->HoverEnter(mHoveredReceiver);
        mSource->SourceHoverEnter(mHoveredReceiver);
        mHoveredReceiver->HoverEnter(mSource);
    }
    else
    {
        mDraggable->HoverLeave();
        mSource->SourceHoverLeave();
    }
}

void cDragAndDropFramework::CancelDrag()
{
    if (mDraggable == nullptr)
        return;
    for (cDropReceiver* receiver : qAsConst(mReceivers))
        receiver->HoverLeave();
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(mDraggable);
    // Deletion waits for the event loop, while the pointers are cleared at once so that later
    // events see no drag.
    mDraggable->deleteLater();
    mDraggable = nullptr;
    mHoveredReceiver = nullptr;
    mSource = nullptr;
    mHovering = false;
}

void cDragAndDropFramework::Drop()
{
    if (mHoveredReceiver != nullptr)
    {
        // The receiver acts before the source hears of the drop. DropAction must not end the drag
        // itself, because mSource and mHoveredReceiver are read again right after it; CancelDrag
        // therefore comes last.
        mHoveredReceiver->DropAction(mSource);
        mSource->DropEvent(mHoveredReceiver);
    }
    else
        mSource->DropEvent(nullptr);
    CancelDrag();
}
