/*
 * Shows an endless knob that reports movement in steps and has no end stops. Mouse moves become
 * deltas, which ApplyDelta turns into an angle from 0 to 359 and hands on to the listeners. Init
 * supplies the images, and without them nothing is painted and deltas are refused. The drawing is
 * lazy: a change of size or images drops the cached pictures, a change of angle drops just the
 * turned pointer, and paintEvent rebuilds what is gone. Connection requests go out as signals, and
 * the connected state changes only when the two external control methods are called.
 */
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cmath>

cInfiniteRotaryWidget::cInfiniteRotaryWidget(QWidget* parent)
    : QWidget(parent)
    , mExternalControlOnTouch(gExternalControlSuspendMouseControl)
{
    setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
    UpdateRadius();
}

cInfiniteRotaryWidget::cInfiniteRotaryWidget(sAffinePotImages* images, bool fixSize, QWidget* parent)
    : cInfiniteRotaryWidget(parent)
{
    Init(images, fixSize);
}

cInfiniteRotaryWidget::~cInfiniteRotaryWidget() = default;

// Keeps the pointer and not a copy, and nothing here deletes it, so the images must outlive their
// use by the widget. With fixSize the widget takes the size of its base image; null images leave
// the size alone.
void cInfiniteRotaryWidget::Init(sAffinePotImages* images, bool fixSize)
{
    mImages = images;
    if (fixSize && images != nullptr)
    {
        setFixedSize(images->mBaseImageOff.width(), images->mBaseImageOff.height());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The unique connection lets Init be called again without CreateRotary running several times
    // for one signal.
    connect(this, &cInfiniteRotaryWidget::RequestPixmapUpdate, this, &cInfiniteRotaryWidget::CreateRotary,
            Qt::UniqueConnection);
    emit RequestPixmapUpdate();
}

// Puts the widget back to its state without images, so Init has to follow before it paints again.
// The flags are reset without any signal, and registered listeners stay registered.
void cInfiniteRotaryWidget::PrimaryInit()
{
    mKnobPixmaps.reset();
    mImages = nullptr;
    mRotatedPixmapValid = false;
    mAngle = 0;
    mDragging = false;
    mControlConnected = false;
    mExternalControlSuspended = false;
    mMouseControlSuspended = false;
    mExternalControlOnTouch = gExternalControlSuspendMouseControl;
    setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
    UpdateRadius();
}

void cInfiniteRotaryWidget::UpdateRadius()
{
    const int w = width();
    const int h = height();
    // A widget 100 by 90 gets a radius of 40 (40.5 rounded down), a diameter of 80, a vertical
    // inset of 5 and a horizontal one of 10.
    mRadius = std::floor(std::min(w, h) * 0.45f);
    mDiameter = 2 * mRadius;
    mVerticalInset = h / 2 - mDiameter * 0.5f;
    mHorizontalInset = w / 2 - mDiameter * 0.5f;
}

void cInfiniteRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cInfiniteRotaryWidget::CreateRotary()
{
    if (mImages != nullptr)
        CreateRotaryFromImages();
}

// Reading clears the value, so a second call returns 0 until the mouse moves again.
short cInfiniteRotaryWidget::GetDeltaValue()
{
    const short delta = mLastMouseDelta;
    mLastMouseDelta = 0;
    return delta;
}

void cInfiniteRotaryWidget::ApplyDelta(short delta)
{
    const sAffinePotImages* images = mImages;
    if (images == nullptr)
    {
        KV_ERR("Endless rotary \"%s\" was given a delta of %d before its images", qPrintable(objectName()), delta);
        return;
    }
    const int step = images->mDegreesPerStep;
    // The remainder keeps the sign of its left operand, hence the correction below: at 10 degrees
    // with 3 per step, a delta of -5 gives -5 and then 355.
    int angle = (mAngle + step * delta) % 360;
    if (angle < 0)
        angle += 360;
    // The exchange stores the new angle and yields the old one in a single step. A whole turn
    // leaves the angle equal, so there is no repaint or signal, yet the listeners below still get
    // the delta.
    if (angle != mAngle.exchange(angle))
    {
        mRotatedPixmapValid = false;
        cDrawingUtility::Update(this);
        emit PositionChanged(static_cast<float>(angle));
    }
    // The lock is held during the callbacks, so once StopListeningToDeltaChanges has returned,
    // another thread can't still be calling that listener. Listeners should therefore return
    // quickly.
    QMutexLocker lock(&mListenerMutex);
    for (cDeltaChangeListener* listener : mListeners)
        listener->DeltaChanged(this, delta);
}

void cInfiniteRotaryWidget::ListenToDeltaChanges(cDeltaChangeListener* listener)
{
    QMutexLocker lock(&mListenerMutex);
    if (listener != nullptr && !mListeners.contains(listener))
        mListeners.append(listener);
}

void cInfiniteRotaryWidget::StopListeningToDeltaChanges(cDeltaChangeListener* listener)
{
    QMutexLocker lock(&mListenerMutex);
    mListeners.removeAll(listener);
}

void cInfiniteRotaryWidget::PublicToggleConnection()
{
    if (mExternalControlOnTouch && !mExternalControlSuspended)
        emit ToggleConnection();
}

void cInfiniteRotaryWidget::PublicRequestConnection()
{
    if (mExternalControlOnTouch && !mExternalControlSuspended)
        emit ConnectionRequested();
}

// Not tied to the touch setting or the suspension, unlike the two requests above, so a connection
// can be given up in either state.
void cInfiniteRotaryWidget::PublicRequestDisconnection()
{
    emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::ConnectedToExternalControl()
{
    // A repeated call must not send ConnectionChanged twice; the method below guards itself in the
    // same way.
    if (mControlConnected)
        return;
    mControlConnected = true;
    cDrawingUtility::Update(this);
    emit ConnectionChanged(true);
}

void cInfiniteRotaryWidget::DisconnectedFromExternalControl()
{
    if (!mControlConnected)
        return;
    mControlConnected = false;
    cDrawingUtility::Update(this);
    emit ConnectionChanged(false);
}

// Only asks for the disconnection: mControlConnected stays set until
// DisconnectedFromExternalControl is called.
void cInfiniteRotaryWidget::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    if (suspended && mControlConnected)
        emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mSavedCursorPos = event->globalPos();
    setCursor(Qt::BlankCursor);
    mLastGesturePoint =
        QPoint(RoundHalfAwayFromZero(event->localPos().x()), RoundHalfAwayFromZero(event->localPos().y()));
    // Suspended mouse control stops the turning but not the connection request that follows.
    mDragging = !mMouseControlSuspended;
    PublicToggleConnection();
}

void cInfiniteRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mDragging)
        return;
    const QPoint point(RoundHalfAwayFromZero(event->localPos().x()), RoundHalfAwayFromZero(event->localPos().y()));
    // Right and up turn clockwise.
    const int delta = (point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y());
    // Moving on the reference point makes each delta cover one event only. A move of 3 right and 2
    // up gives 3 - (-2) = 5 steps.
    mLastGesturePoint = point;
    // Stored before ApplyDelta runs, so a listener that calls GetDeltaValue from its callback gets
    // this move.
    mLastMouseDelta = static_cast<short>(delta);
    ApplyDelta(mLastMouseDelta);
}

void cInfiniteRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Done whether or not a drag was on, because the press hides the cursor even when mouse
    // control is suspended.
    cUIUtility::PutCursorBack(mSavedCursorPos, event->globalPos());
    unsetCursor();
    mDragging = false;
}

// Needs images; both callers check for them. The radius here comes from the pointer image and the
// insets from the image set, replacing what UpdateRadius derived from the widget's size.
void cInfiniteRotaryWidget::CreateRotaryFromImages()
{
    mRadius = std::floor(mImages->mPointerImage.width() * 0.5f);
    mDiameter = 2 * mRadius;
    mHorizontalInset = mImages->mHorizontalInset;
    mVerticalInset = mImages->mVerticalInset;
    // The pictures are drawn when the rotary is first painted at this size.
    mKnobPixmaps.reset();
    mPointerPixmap = QPixmap();
    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

void cInfiniteRotaryWidget::DrawSharedPictures()
{
    const int w = width();
    const int h = height();
    // Every rotary of the set at one size shares its pictures: each image
    // unscaled, centred where the widget is larger.
    mKnobPixmaps = cRotaryWidget::SharedBasePixmaps(*mImages, w, h, QStringLiteral("centred unscaled"),
                                                    [w, h](QPainter& painter, const QImage& image) {
                                                        // A widget 100 wide with an image 80 wide draws it
                                                        // at x 10. An image larger than the widget starts at
                                                        // 0 and loses its right or bottom part.
                                                        const int x = w > image.width() ? (w - image.width()) / 2 : 0;
                                                        const int y = h > image.height() ? (h - image.height()) / 2 : 0;
                                                        painter.drawImage(x, y, image);
                                                    });
    mPointerPixmap =
        cRotaryWidget::SharedPointerImage(mImages->mPointerImage, mRadius, mDiameter, mImages->mStartRotation - 45);
    mRotatedPixmapValid = false;
}

void cInfiniteRotaryWidget::CalculateRotatedRotary()
{
    mRotatedPixmap = cRotaryWidget::SharedTurnedPointer(mPointerPixmap, mRadius, mDiameter, mAngle);
    // A null result stays marked as not valid, so the next paint tries again.
    mRotatedPixmapValid = !mRotatedPixmap.isNull();
}

void cInfiniteRotaryWidget::paintEvent(QPaintEvent*)
{
    if (mImages == nullptr)
        return;
    // This has to come before the check below: it makes the pointer picture that is then turned,
    // and marks the turned one as out of date.
    if (!mKnobPixmaps)
        DrawSharedPictures();
    if (!mRotatedPixmapValid)
        CalculateRotatedRotary();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    PaintImagedRotary(painter);
}

// Relies on paintEvent having filled mKnobPixmaps. A disabled rotary gets the off picture with the
// disabled one over it, and no pointer.
void cInfiniteRotaryWidget::PaintImagedRotary(QPainter& painter)
{
    auto draw = [&painter](int x, int y, const QPixmap& pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(x, y, pixmap);
    };
    if (!isEnabled())
    {
        draw(0, 0, mKnobPixmaps->mOff);
        draw(0, 0, mKnobPixmaps->mDisabled);
        return;
    }
    draw(0, 0, mControlConnected ? mKnobPixmaps->mOn : mKnobPixmaps->mOff);
    draw(static_cast<int>(mHorizontalInset), static_cast<int>(mVerticalInset), mRotatedPixmap);
}

void cInfiniteRotaryWidget::resizeEvent(QResizeEvent*)
{
    // The shared pictures are made for one widget size, so a resize must drop them even though the
    // images themselves aren't scaled.
    if (mImages != nullptr)
        CreateRotaryFromImages();
    else
        UpdateRadius();
}
