#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Lists/cCustomScrollBar.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

cFlickableScrollArea::cFlickableScrollArea(QWidget* parent)
    : QScrollArea(parent)
    , mOverlay(new QWidget(this))
    , mScrollTimer(new QTimer(this))
{
    mOverlay->installEventFilter(this);
    mTickTime = QTime::currentTime().msecsSinceStartOfDay();
    const double s = cScreenScaling::GetScalingFactor();
    const auto length = static_cast<unsigned char>(28 * s);
    const auto thickness = static_cast<unsigned char>(8 * s);
    setVerticalScrollBar(new cCustomScrollBar(nullptr, false, length, thickness, 4));
    setHorizontalScrollBar(new cCustomScrollBar(nullptr, true, length, thickness, 4));
    setFrameShape(QFrame::NoFrame);
    connect(mScrollTimer, &QTimer::timeout, this, &cFlickableScrollArea::ScrollTimer);
    setStyleSheet(QStringLiteral(" * { background-color: rgba(0, 0, 0, 0); border-color: rgba(0, 0, 0, 0) } "));
}

int cFlickableScrollArea::TimeOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay();
}

QPoint cFlickableScrollArea::CursorPosition() const
{
    return QCursor::pos();
}

void cFlickableScrollArea::setWidget(QWidget* widget)
{
    QScrollArea::setWidget(widget);
    mOverlay->raise();
}

void cFlickableScrollArea::SetVerticalFlick(bool enabled, int threshold)
{
    mVerticalFlick = enabled;
    mVerticalThreshold = threshold;
}

void cFlickableScrollArea::SetHorizontalFlick(bool enabled, int threshold)
{
    mHorizontalFlick = enabled;
    mHorizontalThreshold = threshold;
}

void cFlickableScrollArea::SetSurpressScrolling(bool SurpressScrolling)
{
    mSuppressScrolling = SurpressScrolling;
}

void cFlickableScrollArea::SetScrolling(bool on)
{
    mScrolling = on;
    if (on)
        mScrollTimer->start(20);
    else
    {
        mScrollTimer->stop();
        mVerticalVelocity = 0.0f;
        mHorizontalVelocity = 0.0f;
    }
    if (on && mPressedChild)
    {
        // The control under the finger drops the press it was given.
        const QPointF away(-1000, -1000);
        QCoreApplication::postEvent(mPressedChild, new QMouseEvent(QEvent::MouseMove, away, away, Qt::NoButton,
                                                                   Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(mPressedChild, new QMouseEvent(QEvent::MouseButtonRelease, away, away,
                                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    emit ScrollingSignal(on);
}

void cFlickableScrollArea::StopScroll()
{
    mStopped = true;
    SetScrolling(false);
}

void cFlickableScrollArea::wheelEvent(QWheelEvent* event)
{
    QAbstractScrollArea::wheelEvent(event);
}

bool cFlickableScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != nullptr && watched == widget())
    {
        // The overlay covers the content; QScrollArea's own filter then
        // refreshes the viewport and the ranges.
        if (event->type() == QEvent::Resize)
            mOverlay->resize(widget()->size());
        return QScrollArea::eventFilter(watched, event);
    }
    if (watched == mOverlay && OverlayEvent(event))
        return true;
    return QScrollArea::eventFilter(watched, event);
}

void cFlickableScrollArea::ApplyDelta(QPointF screenPosition, QPointF delta)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() - static_cast<int>(delta.y()));
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - static_cast<int>(delta.x()));
    mLastPosition = screenPosition;
}

bool cFlickableScrollArea::OverlayEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (type == QEvent::Wheel)
    {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (!mouse)
        return false;
    auto* mouseEvent = static_cast<QMouseEvent*>(event);
    const QPointF screen = mouseEvent->screenPos();
    if (type == QEvent::MouseButtonPress)
    {
        mStopped = false;
        mLastPosition = screen;
        mPressed = true;
        SetScrolling(false);
    }
    else if (type == QEvent::MouseButtonRelease)
        mPressed = false;
    else if (type == QEvent::MouseMove && !mSuppressScrolling && !mStopped)
    {
        const QPointF delta = screen - mLastPosition;
        if (mScrolling)
            ApplyDelta(screen, delta);
        else
        {
            if (mVerticalFlick && std::abs(delta.y()) > mVerticalThreshold && verticalScrollBar()->maximum() != 0)
                SetScrolling(true);
            else if (mHorizontalFlick && std::abs(delta.x()) > mHorizontalThreshold &&
                     horizontalScrollBar()->maximum() != 0)
                SetScrolling(true);
            if (mScrolling)
                ApplyDelta(screen, QPointF());
        }
    }
    if (mScrolling)
        return false;

    // Nothing scrolls: the event goes on to the control under the finger.
    const QPoint point = mouseEvent->pos() + mOverlay->pos();
    if (type == QEvent::MouseButtonPress)
    {
        mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        mPressedChild = childAt(point);
        mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    if (auto* child = qobject_cast<QWidget*>(mPressedChild.data()))
    {
        const QPointF local = child->mapFromGlobal(screen.toPoint());
        QCoreApplication::postEvent(child, new QMouseEvent(type, local, screen, mouseEvent->button(),
                                                           mouseEvent->buttons(), mouseEvent->modifiers()));
    }
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
        mPressedChild = nullptr;
    return true;
}

void cFlickableScrollArea::ScrollTimer()
{
    const int now = TimeOfDay();
    int dt = now - mTickTime;
    if (dt < 0)
        dt = 20;
    mTickTime = now;
    if (mPressed)
    {
        const QPoint cursor = CursorPosition();
        // Two ticks in the same millisecond give no speed to measure.
        if (dt > 0)
        {
            mVerticalVelocity = std::clamp((cursor.y() - mCursorSample.y()) * 1000.0f / dt, -1000.0f, 1000.0f);
            mHorizontalVelocity = std::clamp((cursor.x() - mCursorSample.x()) * 1000.0f / dt, -1000.0f, 1000.0f);
        }
        mCursorSample = cursor;
        return;
    }
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    horizontal->setValue(horizontal->value() - static_cast<int>(mHorizontalVelocity * dt / 1000.0f));
    vertical->setValue(vertical->value() - static_cast<int>(mVerticalVelocity * dt / 1000.0f));
    const auto decelerate = [dt](float& velocity, QScrollBar* bar) {
        const bool atEnd = bar->value() == bar->minimum() || bar->value() == bar->maximum();
        if (std::abs(velocity) < dt || atEnd)
            velocity = 0.0f;
        else
            velocity += velocity > 0 ? -dt : dt;
    };
    decelerate(mHorizontalVelocity, horizontal);
    decelerate(mVerticalVelocity, vertical);
    if (std::abs(mHorizontalVelocity) < 10 && std::abs(mVerticalVelocity) < 10)
        SetScrolling(false);
}
