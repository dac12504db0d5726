/*
 * Draws a vertical fader and turns mouse and touch drags into a position from 0 to 1. Both kinds
 * of input go through BeginGesture, UpdateGesture and ReleaseGesture, while positions set from
 * outside arrive through UpdateToPos. The position is kept as a fraction and the knob's place as
 * pixels above the bottom of its travel, so a change of height or knob height has to recompute the
 * second from the first. The pictures are cached in the image data, redrawn on resize or when the
 * look changes, and only composed in paintEvent.
 */
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace FaderWidgetDetail
{
QPen SolidPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace FaderWidgetDetail

void cFaderImageData::CreateFader()
{
    if (mFader == nullptr)
        return;
    const int w = mFader->width();
    const int k = mFader->GetFaderKnobHeight();
    // A null pixmap marks the knob as having no picture; paintEvent skips null pixmaps.
    if (w <= 0 || k <= 0)
    {
        mKnob = QPixmap();
        return;
    }
    QPixmap knob(w, k);
    knob.fill(QColor(0, 0, 0, 0));
    QPainter painter(&knob);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    // The 2 pixel outline straddles this path, so the inset of 1 keeps its outer half inside the
    // pixmap.
    body.addRoundedRect(QRectF(1, 1, w - 2, k - 2), 5, 5);
    QLinearGradient gradient(QPointF(w * 0.5, 2), QPointF(w * 0.5, k - 2));
    gradient.setColorAt(0.0, QColor(55, 56, 57));
    gradient.setColorAt(0.2, Qt::black);
    gradient.setColorAt(0.8, Qt::black);
    gradient.setColorAt(1.0, QColor(55, 56, 57));
    painter.fillPath(body, gradient);
    painter.setPen(FaderWidgetDetail::SolidPen(Qt::white, 3.0));
    painter.drawLine(QPointF(0, k * 0.5), QPointF(w, k * 0.5));
    // Stroked last, so that the outline covers the ends of the white centre line.
    painter.strokePath(body, FaderWidgetDetail::SolidPen(QColor(102, 102, 102), 2.0));
    // The painter has to finish before the pixmap is assigned, or a picture still being painted
    // would be copied.
    painter.end();
    mKnob = knob;
}

void cFaderImageData::CreateBackground()
{
    if (mFader == nullptr)
        return;
    const int w = mFader->width();
    const int h = mFader->height();
    if (w <= 0 || h <= 0)
    {
        mBackground = QPixmap();
        return;
    }
    QPixmap background(w, h);
    background.fill(Qt::transparent);
    QPainter painter(&background);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath slot;
    // The slot is 6 pixels wide and centred: a widget 40 wide has it from 17 to 23.
    slot.addRoundedRect(QRectF(w * 0.5 - 3, 0.5, 6, h - 1), 3, 3);
    painter.fillPath(slot, Qt::black);
    // The orange is translucent, so the black slot below darkens it.
    if (mFader->IsDisplayedAsConnected())
        painter.fillPath(slot, QColor(255, 165, 0, 170));
    painter.end();
    mBackground = background;
}

// Until the first resize, travel and knob place both equal the knob height, which puts the knob at
// the top, in keeping with a position of 1. The initialisers rely on mKnobHeight being declared
// before the two members that read it.
cFaderWidget::cFaderWidget(QWidget* parent)
    : cUserControl(parent)
    , mImageData(new cFaderImageData)
    , mKnobHeight(static_cast<quint8>(static_cast<int>(40 * cScreenScaling::GetScalingFactor())))
    , mTravel(mKnobHeight)
    , mKnobPosition(mKnobHeight)
{
    mImageData->mFader = this;
    mCurrentPos = 1.0f;
    setAttribute(Qt::WA_AcceptTouchEvents);
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    // Going through a signal lets another thread ask for new pictures: Qt then queues the slot to
    // the widget's own thread, where pixmaps may be drawn.
    connect(this, &cFaderWidget::RequestPixmapUpdate, this, &cFaderWidget::UpdatePixmaps);
    // The background shows the connection, so its cached picture is stale once that changes.
    connect(this, &cUserControl::ConnectionChanged, this, &cFaderWidget::RequestPixmapUpdate);
}

cFaderWidget::~cFaderWidget()
{
    SignalDeletion();
    delete mImageData;
}

// The previous data is deleted, so pointers to it must not be kept. Passing the current data again
// does nothing, as it would otherwise be deleted and then used. Null is accepted, and the fader
// then paints nothing.
void cFaderWidget::SetFaderImageData(cFaderImageData* data)
{
    if (data == mImageData)
        return;
    delete mImageData;
    mImageData = data;
    if (mImageData != nullptr)
        mImageData->mFader = this;
}

// Keeps the position and moves the knob to suit the new travel. The height is held in a quint8, so
// it must lie within 0 to 255. The knob picture is not redrawn here; paintEvent stretches the old
// one until an update is requested.
void cFaderWidget::SetFaderKnobHeight(int height)
{
    mKnobHeight = static_cast<quint8>(height);
    mTravel = this->height() - mKnobHeight;
    UpdateToPos(mCurrentPos);
}

void cFaderWidget::ReScale()
{
    mTravel = height() - mKnobHeight;
    UpdateToPos(mCurrentPos);
}

QRect cFaderWidget::GetFaderBounds() const
{
    // The knob place counts upwards and widget y downwards: with a travel of 200 and a knob place
    // of 150, the knob's top is at 50.
    return QRect(0, mTravel - mKnobPosition, width(), mKnobHeight);
}

void cFaderWidget::RequestUpdate()
{
    emit RequestPixmapUpdate();
}

// Redraws the two pictures that depend on state. The scale is left alone; resizeEvent calls
// CreateScale.
void cFaderWidget::UpdatePixmaps()
{
    if (mImageData != nullptr)
    {
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    cDrawingUtility::Update(this);
}

void cFaderWidget::SetCurrentPos(float position)
{
    SetCurrentPosAndSignal(position);
}

void cFaderWidget::UpdateToPos(float position)
{
    mCurrentPos = position;
    const int travel = mTravel;
    // The upper bound is kept at 0 or more because travel is negative when the widget is shorter
    // than its knob, and std::clamp needs its bounds in order. Only the pixel place is clamped;
    // mCurrentPos keeps the value as given.
    mKnobPosition = std::clamp(static_cast<int>(travel * position), 0, std::max(travel, 0));
    cDrawingUtility::Update(this);
}

void cFaderWidget::SetBypassed(bool bypassed)
{
    if (bypassed == mBypassed)
        return;
    mBypassed = bypassed;
    emit RequestPixmapUpdate();
}

bool cFaderWidget::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // A disabled fader leaves touches to QWidget's own handling.
        if (isEnabled())
            return touchEvent(static_cast<QTouchEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void cFaderWidget::changeEvent(QEvent* event)
{
    cDrawingUtility::Update(this);
    cUserControl::changeEvent(event);
}

void cFaderWidget::resizeEvent(QResizeEvent*)
{
    if (mImageData != nullptr)
    {
        mImageData->CreateScale();
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    cDrawingUtility::Update(this);
    mTravel = height() - mKnobHeight;
    UpdateToPos(mCurrentPos);
}

void cFaderWidget::paintEvent(QPaintEvent*)
{
    if (mImageData == nullptr)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QRect whole(0, 0, width(), height());
    const QRect knob = GetFaderBounds();
    if (!mImageData->mScale.isNull())
        painter.drawPixmap(whole, mImageData->mScale);
    const bool clip = mImageData->mClipBackgroundUnderKnob;
    if (clip)
    {
        // Under the path's default odd-even fill the inner rectangle becomes a hole, so the
        // background is painted everywhere except beneath the knob.
        QPainterPath outside;
        outside.addRect(whole);
        outside.addRect(knob);
        painter.setClipPath(outside, Qt::ReplaceClip);
    }
    if (!mImageData->mBackground.isNull())
        painter.drawPixmap(whole, mImageData->mBackground);
    // The clip must go before the knob is drawn, as it shuts out just that area.
    if (clip)
        painter.setClipping(false);
    if ((isEnabled() || mShowFaderWhenDisabled) && !mImageData->mKnob.isNull())
        painter.drawPixmap(knob, mImageData->mKnob);
}

void cFaderWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cFaderWidget::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && mDragging)
        UpdateGesture(event->localPos().toPoint());
}

void cFaderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ReleaseGesture(event->globalPos());
}

// Starts a gesture at a point in widget coordinates. A drag begins only if the point is on the
// knob and mouse control is forced or not suspended, but a press elsewhere still asks to connect
// the control and may light the highlight.
void cFaderWidget::BeginGesture(QPoint point)
{
    mGestureActive = true;
    mLastGesturePoint = point;
    const QRect knob = GetFaderBounds();
    // Remembers how far below the knob's top it was gripped, so that ReleaseGesture can put the
    // cursor back on the same spot of the knob.
    mGrabOffset = point.y() - knob.top();
    if ((mMouseControlForced || !mMouseControlSuspended) && knob.contains(point))
    {
        if (!mDragging)
        {
            mDragging = true;
            emit DraggingChanged(true);
        }
        mSavedCursorPos = mapToGlobal(point);
        setCursor(Qt::BlankCursor);
    }
    if (!mControlConnected)
        PublicToggleConnection();
    if (mToggleHighlightOnMouseControl)
        DisplayAsConnectedToExternalControl();
    UpdatePixmaps();
}

// Moves by the distance since the last point, not to the point itself, so the knob doesn't jump to
// the finger or cursor. With a travel of 200, 20 pixels up add 0.1, or 0.0125 with Ctrl held.
void cFaderWidget::UpdateGesture(QPoint point)
{
    const int dy = mLastGesturePoint.y() - point.y();
    mLastGesturePoint = point;
    if (mTravel <= 0)
        return;
    float change = static_cast<float>(dy) / mTravel;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        change *= 0.125f;
    const float old = mCurrentPos;
    // Movement beyond either end is dropped, not saved up, so the knob follows at once when the
    // direction turns.
    const float position = std::clamp(old + change, 0.0f, 1.0f);
    mCurrentPos = position;
    mKnobPosition = static_cast<int>(mTravel * position + 0.5f);
    if (position != old)
    {
        emit PositionChanged(position);
        cDrawingUtility::Update(this);
    }
}

void cFaderWidget::ReleaseGesture(QPoint releasedAt)
{
    if (mDragging)
    {
        // With a travel of 200, a knob place of 150 and a grip 12 below the knob's top, the
        // cursor's y is 62 in the widget. Its x is that of the press, as the knob moves only
        // vertically.
        const QPoint onKnob = mapToGlobal(QPoint(0, mTravel - mKnobPosition + mGrabOffset));
        cUIUtility::PutCursorBack(QPoint(mSavedCursorPos.x(), onKnob.y()), releasedAt);
        unsetCursor();
    }
    if (mToggleHighlightOnMouseControl)
        DisplayAsDisconnectedFromExternalControl();
    // Both flags are cleared before DraggingChanged goes out, so its receivers see the gesture as
    // ended.
    mGestureActive = false;
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    UpdatePixmaps();
}

bool cFaderWidget::touchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* taken = nullptr;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        // While a touch is tracked only its id counts, so a second finger is ignored; with none
        // tracked, the last point in the list is taken.
        if (!mTouchTracking || point.id() == mTrackedTouchId)
            taken = &point;
    }
    if (taken != nullptr)
        mTrackedTouchId = taken->id();
    mTouchTracking = taken != nullptr;
    if (taken == nullptr)
    {
        event->accept();
        return true;
    }
    const QPoint position(static_cast<int>(std::lround(taken->pos().x())),
                          static_cast<int>(std::lround(taken->pos().y())));
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(position);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(position);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        // The end of a touch ends a drag of the knob as a mouse release does.
        mTouchTracking = false;
        ReleaseGesture(mapToGlobal(position));
        return true;
    case QEvent::TouchCancel:
        return true;
    default:
        return QWidget::event(event);
    }
}
