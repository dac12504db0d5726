/*
 * Finds the nearest willing widget for a mouse event and posts a copy of the event to it. Redirect
 * rounds the screen position, ConsumeEvent measures the distance to each candidate from
 * ParseHierarchy, and the closest one is kept with the point inside it that the copy will carry.
 * The default distance of 6 doubles as the search limit, because a candidate has to be strictly
 * closer to replace it. Press and release are looked up separately, so they can end at different
 * widgets.
 */
#include "QtGUIComponents/Widgets/Bases/cMouseRedirectingManager.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

sLocationDelta::sLocationDelta(unsigned int delta, int x, int y)
    : mDelta(delta)
    , mX(x)
    , mY(y)
{
}

bool sLocationDelta::operator==(const sLocationDelta& other) const
{
    return mDelta == other.mDelta && mX == other.mX && mY == other.mY;
}

QString sLocationDelta::Description() const
{
    return QStringLiteral("Delta:%1  X:%2 Y:%3").arg(mDelta).arg(mX).arg(mY);
}

sWidgetLocation::sWidgetLocation(QWidget* widget, sLocationDelta delta)
    : mWidget(widget)
    , mLocationDelta(delta)
{
}

bool sWidgetLocation::operator==(const sWidgetLocation& other) const
{
    return mWidget == other.mWidget && mLocationDelta == other.mLocationDelta;
}

// On a tie the earlier widget stays: distances 4, 4 and 2 in turn select the first, keep it, then
// select the third.
void sWidgetLocation::UpdateIfCloser(QWidget* widget, sLocationDelta delta)
{
    if (delta.mDelta < mLocationDelta.mDelta)
    {
        mWidget = widget;
        mLocationDelta = delta;
    }
}

QString sWidgetLocation::Description() const
{
    // The two-argument arg() replaces both markers in one pass, so a percent marker inside an
    // object name is not expanded.
    return QStringLiteral("Widget:\"%1\" -- %2")
        .arg(mWidget ? mWidget->objectName() : QStringLiteral("NULL"), mLocationDelta.Description());
}

namespace cMouseRedirectingDistance
{
// Rounding decides who is in reach: offsets 3 and 4 give 5, while 4 and 4 give 5.66, which becomes
// 6 and is too far.
unsigned int CornerDistance(QPoint point, int x, int y)
{
    return static_cast<unsigned int>(RoundHalfAwayFromZero(std::hypot(point.x() - x, point.y() - y)));
}
} // namespace cMouseRedirectingDistance

sLocationDelta PointToRectLocationDelta(QPoint point, QRect rect, sLocationDelta invalidAnswer)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return invalidAnswer;
    using cMouseRedirectingDistance::CornerDistance;
    const int px = point.x();
    const int py = point.y();
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    if (rect.contains(point))
        return sLocationDelta(0, px - x1, py - y1);
    // QRect's right() and bottom() name the last pixel inside. With left 100 and width 50 they put
    // x2 at 149 and the edge at 150, so x = 97 and x = 153 are both 3 away. The returned local x
    // is then 0 or 49, which stays inside the widget.
    const bool withinX = px >= x1 && px <= x2;
    const bool withinY = py >= y1 && py <= y2;
    if (withinX)
    {
        if (py < y1)
            return sLocationDelta(static_cast<unsigned int>(y1 - py), px - x1, 0);
        return sLocationDelta(static_cast<unsigned int>(py - (y2 + 1)), px - x1, y2 - y1);
    }
    if (withinY)
    {
        if (px < x1)
            return sLocationDelta(static_cast<unsigned int>(x1 - px), 0, py - y1);
        return sLocationDelta(static_cast<unsigned int>(px - (x2 + 1)), x2 - x1, py - y1);
    }
    const bool left = px < x1;
    const bool above = py < y1;
    const int cornerX = left ? x1 : x2 + 1;
    const int cornerY = above ? y1 : y2 + 1;
    return sLocationDelta(CornerDistance(point, cornerX, cornerY), left ? 0 : x2 - x1, above ? 0 : y2 - y1);
}

cMouseRedirectingManager::cMouseRedirectingManager(QWidget* widget)
    : mWidget(widget)
{
}

sLocationDelta cMouseRedirectingManager::GetFullLocationDelta(QPoint point, QRect rect)
{
    // The answer for an empty rectangle equals the search limit, so UpdateIfCloser does not pick
    // such a widget in ConsumeEvent.
    return PointToRectLocationDelta(point, rect, sLocationDelta(6, 0, 0));
}

QList<QWidget*> cMouseRedirectingManager::ParseHierarchy(bool press)
{
    QList<QWidget*> list;
    list.reserve(100);
    RecursivelyParseHierarchy(mWidget, list, press);
    return list;
}

// Lists a parent before its children. Where both are willing and contain the point, both distances
// are 0 and the outer widget wins the tie. A hidden widget drops its whole subtree, while an
// unwilling one is left out but still searched.
void cMouseRedirectingManager::RecursivelyParseHierarchy(QWidget* parent, QList<QWidget*>& list, bool press)
{
    const char* property = press ? "MousePressRedirect" : "MouseReleaseRedirect";
    for (QObject* child : parent->children())
    {
        QWidget* widget = qobject_cast<QWidget*>(child);
        if (!widget || !widget->isVisible())
            continue;
        if (widget->property(property).toBool() && widget->isEnabled())
            list.append(widget);
        RecursivelyParseHierarchy(widget, list, press);
    }
}

sWidgetLocation cMouseRedirectingManager::ConsumeEvent(QPoint globalPoint, bool press)
{
    sWidgetLocation best;
    if (!mWidget || !mWidget->isVisible())
        return best;
    for (QWidget* candidate : ParseHierarchy(press))
    {
        // Brings the candidate into the same global coordinates as the point before measuring.
        const QRect global(candidate->mapToGlobal(QPoint(0, 0)), candidate->size());
        best.UpdateIfCloser(candidate, GetFullLocationDelta(globalPoint, global));
    }
    return best;
}

void cMouseRedirectingManager::RedirectMousePressEvent(QMouseEvent* event)
{
    Redirect(event, true);
}

void cMouseRedirectingManager::RedirectMouseReleaseEvent(QMouseEvent* event)
{
    Redirect(event, false);
}

void cMouseRedirectingManager::Redirect(QMouseEvent* event, bool press)
{
    if (!mRedirectEnabled)
        return;
    const QPointF screen = event->screenPos();
    const QPoint globalPoint(RoundHalfAwayFromZero(screen.x()), RoundHalfAwayFromZero(screen.y()));
    // Stored even when nothing was found, so LastLocation() then has a null widget.
    mLastLocation = ConsumeEvent(globalPoint, press);
    if (!mLastLocation.mWidget)
        return;
    QWidget* target = mLastLocation.mWidget;
    const QPoint local = mLastLocation.mLocationDelta.GetPoint();
    // postEvent takes ownership and delivers later, when the original event may be gone, hence a
    // new heap object. The global position is derived from the local one so that the two agree.
    QCoreApplication::postEvent(target, new QMouseEvent(event->type(), local, target->mapToGlobal(local),
                                                        event->button(), event->buttons(), event->modifiers()));
}
