/*
 * Pans and zooms content in a QML item by touch or mouse, then brings it back inside its limits
 * with animations. Touch events reach touchEvent directly or through childMouseEventFilter, which
 * turns mouse events into touches first; both lead to BeginGesture, UpdateGesture and EndGesture
 * or CancelGesture. The view is held in mZoom, mOffset and mOrigin, where a content point p is
 * drawn at zoom * p + offset + (1 - zoom) * origin. The end of a gesture starts a flick or a tap
 * zoom, and when the last animation has finished the view is clamped once more.
 */
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

#include <QCoreApplication>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QSet>
#include <QWheelEvent>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace QuickPinchZoomDetail
{
const char* const cPinchZoomSource = "ZEMQtGUIComponents/QuickPinchZoom";
constexpr double cPointTolerance = 1e-12;
// Summed over both axes: a clamp or flick this close moves at once, a touch
// this far from the gesture's centre is a pan, not a tap.
constexpr double cAtOnceDistance = 20;
constexpr int cAnimationMs = 200;
// Below it a tap zooms in to cTapZoom.
constexpr double cTapZoomBelow = 0.4;
constexpr double cTapZoom = 0.8;

// Keeps rounding noise from counting as a change and firing signals. Unlike in the double setters,
// a NaN coordinate compares as no difference.
bool Differs(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) > cPointTolerance || std::abs(a.y() - b.y()) > cPointTolerance;
}

double ManhattanDistance(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

// One axis of keeping the content in view: the offset that puts the
// content's near edge where it belongs.
double ClampAxis(double offset, double origin, double zoom, double size, double view)
{
    const double k = 1 - zoom;
    const double near = offset + k * origin;
    const double far = near + size;
    double newNear = near;
    if (far < view)
    {
        // A gap at the far side: for a view of 100 and content of 300 at near = -250, far is 50,
        // and near moves to 100 - 300 = -200 so that the far edges meet. Content smaller than the
        // view goes to 0 instead.
        if (near < 0)
            newNear = std::min(view - size, 0.0);
        else if (size < view)
            newNear = 0;
    }
    else if (near > 0 && far > view)
    {
        newNear = 0;
    }
    return newNear - k * origin;
}

// One axis of the resistance against leaving the bounds during a gesture.
double ResistAxis(double step, double offset, double origin, double zoom, double size, double view)
{
    const double near = offset + step + (1 - zoom) * origin;
    const double far = near + size;
    // The further the step would leave a gap, the less of it is kept: for a view of 100 and
    // content of 300, a step that puts near at 20 and far at 320 is divided by 20 / 10 + 1 = 3.
    // Inside the bounds the step passes unchanged.
    if ((far < view && (near < 0 || size < view)) || (near > 0 && far > view))
        step /= std::min(std::abs(near), std::abs(view - far)) / 10 + 1;
    return step;
}
} // namespace QuickPinchZoomDetail

cZoomedContentObject::cZoomedContentObject(QObject* parent)
    : QObject(parent)
{
}

double cZoomedContentObject::contentWidth(double) const
{
    return 0.0;
}

double cZoomedContentObject::contentHeight(double) const
{
    return 0.0;
}

cQuickPinchZoom::cQuickPinchZoom(QQuickItem* parent)
    : QQuickItem(parent)
    , mCellSize(cIOScreenCellSize::mIOScreenCellSize)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Lets childMouseEventFilter see what children receive, so a gesture may begin on top of one.
    setFiltersChildMouseEvents(true);
    mMouseTouchPoint.setId(-1);
}

cQuickPinchZoom::~cQuickPinchZoom() = default;

void cQuickPinchZoom::RegisterQmlTypes()
{
    qmlRegisterType<cQuickPinchZoom>("DURizad", 1, 0, "PinchZoom");
    qmlRegisterType<cZoomedContentObject>("DURizad", 1, 0, "ZoomedContentObject");
}

// A NaN never equals itself, so it always counts as a change.
#define PINCH_ZOOM_SET_DOUBLE(member, value, signal)                                                                   \
    if (member == value)                                                                                               \
        return;                                                                                                        \
    member = value;                                                                                                    \
    emit signal(member)

void cQuickPinchZoom::setZoom(double zoom)
{
    PINCH_ZOOM_SET_DOUBLE(mZoom, zoom, zoomChanged);
}

void cQuickPinchZoom::setMinZoom(double minZoom)
{
    PINCH_ZOOM_SET_DOUBLE(mMinZoom, minZoom, minZoomChanged);
}

void cQuickPinchZoom::setMaxZoom(double maxZoom)
{
    PINCH_ZOOM_SET_DOUBLE(mMaxZoom, maxZoom, maxZoomChanged);
}

void cQuickPinchZoom::setScaleFactor(double scaleFactor)
{
    PINCH_ZOOM_SET_DOUBLE(mScaleFactor, scaleFactor, scaleFactorChanged);
}

void cQuickPinchZoom::setMinZoomOvershoot(double minZoomOvershoot)
{
    PINCH_ZOOM_SET_DOUBLE(mMinZoomOvershoot, minZoomOvershoot, minZoomOvershootChanged);
}

void cQuickPinchZoom::setMaxZoomOvershoot(double maxZoomOvershoot)
{
    PINCH_ZOOM_SET_DOUBLE(mMaxZoomOvershoot, maxZoomOvershoot, maxZoomOvershootChanged);
}

#undef PINCH_ZOOM_SET_DOUBLE

void cQuickPinchZoom::setOrigin(QPointF origin)
{
    if (QuickPinchZoomDetail::Differs(origin, mOrigin))
        MoveOrigin(origin);
}

void cQuickPinchZoom::setOffset(QPointF offset)
{
    if (!QuickPinchZoomDetail::Differs(offset, mOffset))
        return;
    mOffset = offset;
    emit offsetChanged(mOffset);
}

void cQuickPinchZoom::setCellSize(int cellSize)
{
    if (cellSize == mCellSize)
        return;
    mCellSize = cellSize;
    emit cellSizeChanged(mCellSize);
}

void cQuickPinchZoom::setNavigationEnabled(bool navigationEnabled)
{
    if (navigationEnabled == mNavigationEnabled)
        return;
    mNavigationEnabled = navigationEnabled;
    emit navigationEnabledChanged(mNavigationEnabled);
}

void cQuickPinchZoom::setOriginOffset(QPointF originOffset)
{
    if (!QuickPinchZoomDetail::Differs(originOffset, mOriginOffset))
        return;
    mOriginOffset = originOffset;
    emit originOffsetChanged(mOriginOffset);
}

void cQuickPinchZoom::setGesturing(bool Gesturing)
{
    if (Gesturing == mGesturing)
        return;
    mGesturing = Gesturing;
    emit movingChanged();
}

void cQuickPinchZoom::SetAnimating(bool animating)
{
    if (animating == mAnimating)
        return;
    mAnimating = animating;
    emit movingChanged();
}

void cQuickPinchZoom::setContentObject(cZoomedContentObject* contentObject)
{
    if (contentObject == mContentObject)
        return;
    if (mContentObject)
        disconnect(mContentObject, nullptr, this, nullptr);
    mContentObject = contentObject;
    if (contentObject)
    {
        connect(contentObject, &cZoomedContentObject::contentWidthChanged, this, &cQuickPinchZoom::ContentChangedSlot);
        connect(contentObject, &cZoomedContentObject::contentHeightChanged, this, &cQuickPinchZoom::ContentChangedSlot);
    }
    emit contentObjectChanged(contentObject);
}

double cQuickPinchZoom::ContentWidth(double zoom) const
{
    return mContentObject ? mContentObject->contentWidth(zoom) : 0.0;
}

double cQuickPinchZoom::ContentHeight(double zoom) const
{
    return mContentObject ? mContentObject->contentHeight(zoom) : 0.0;
}

double cQuickPinchZoom::LimitedZoom(double zoom) const
{
    if (zoom > mMaxZoom)
        return mMaxZoom;
    if (zoom < mMinZoom)
        return mMinZoom;
    return zoom;
}

QPointF cQuickPinchZoom::MapToItem(QPointF p) const
{
    // At p = mOrigin this is mOrigin + mOffset whatever the zoom, which is why changing the zoom
    // alone keeps the origin's point still on screen.
    return mZoom * p + mOffset + (1 - mZoom) * mOrigin;
}

QPointF cQuickPinchZoom::MapFromItem(QPointF p) const
{
    return p + (1 - mZoom) * mOrigin;
}

QRectF cQuickPinchZoom::ContentRectAt(QPointF offset, double zoom) const
{
    return QRectF(offset + (1 - zoom) * mOrigin, QSizeF(ContentWidth(zoom), ContentHeight(zoom)));
}

QPointF cQuickPinchZoom::ClampOffsetValue(const QPointF& offset, double zoom) const
{
    using namespace QuickPinchZoomDetail;
    return QPointF(ClampAxis(offset.x(), mOrigin.x(), zoom, ContentWidth(zoom), width()),
                   ClampAxis(offset.y(), mOrigin.y(), zoom, ContentHeight(zoom), height()));
}

double cQuickPinchZoom::SnapValueToCell(double value, double origin, double zoom) const
{
    const double cell = mCellSize * zoom;
    return std::round(value + std::remainder(std::abs(value), cell) -
                      std::remainder(std::abs((1 - zoom) * origin), cell) + 0.5);
}

QPointF cQuickPinchZoom::SnapPointToCellAtZoom(const QPointF& point, double zoom) const
{
    return QPointF(SnapValueToCell(point.x(), mOrigin.x(), zoom), SnapValueToCell(point.y(), mOrigin.y(), zoom));
}

Lazy<QPropertyAnimation> cQuickPinchZoom::AnimateZoomTo(double zoom, QObject* parent, QEasingCurve::Type curve)
{
    // Animates the property by its name, so the name must match the declared one; a mismatch does
    // not fail to compile. With no start value set, Qt begins from the property's value at the
    // time the animation starts, which lets one animation follow another in a sequence.
    auto* animation = new QPropertyAnimation(parent, "zoom", parent);
    animation->setEasingCurve(curve);
    animation->setEndValue(zoom);
    animation->setDuration(QuickPinchZoomDetail::cAnimationMs);
    return Lazy<QPropertyAnimation>(parent, animation);
}

Lazy<QPropertyAnimation> cQuickPinchZoom::AnimateOffsetTo(QPointF offset, QObject* parent, QEasingCurve::Type curve)
{
    auto* animation = new QPropertyAnimation(parent, "offset", parent);
    animation->setEasingCurve(curve);
    animation->setEndValue(offset);
    animation->setDuration(QuickPinchZoomDetail::cAnimationMs);
    return Lazy<QPropertyAnimation>(parent, animation);
}

// Works out a resting place for the given offset and zoom and returns the animations towards it,
// not yet started. The offset is clamped at the limited zoom, as the content's size there is what
// counts. A correction of up to 20 pixels, summed over both axes, is applied at once, and a group
// with nothing to animate stays null. zoomAnimated tells the caller whether the zoom is already
// taken care of.
Lazy<QParallelAnimationGroup> cQuickPinchZoom::ClampOffsetAndZoom(QPointF Offset, double Zoom, bool* zoomAnimated)
{
    using namespace QuickPinchZoomDetail;
    Lazy<QParallelAnimationGroup> group(this);
    const double limited = LimitedZoom(Zoom);
    const QPointF snapped = SnapPointToCellAtZoom(ClampOffsetValue(Offset, limited), limited);
    const bool zoomOutside = limited != Zoom;
    if (zoomOutside)
        group.Add(AnimateZoomTo(limited, this, QEasingCurve::InOutQuad).Object());
    if (zoomAnimated)
        *zoomAnimated = zoomOutside;
    if (Differs(snapped, Offset))
    {
        if (ManhattanDistance(snapped, Offset) > cAtOnceDistance)
            group.Add(AnimateOffsetTo(snapped, this, QEasingCurve::InOutQuad).Object());
        else
            setOffset(snapped);
    }
    return group;
}

void cQuickPinchZoom::StartAnimation(QAbstractAnimation* group)
{
    if (!group)
        return;
    SetAnimating(true);
    connect(group, &QAbstractAnimation::finished, this, &cQuickPinchZoom::AnimationFinished, Qt::QueuedConnection);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

bool cQuickPinchZoom::HasRunningAnimation() const
{
    // A stopped group is already on its way to deletion.
    for (QObject* child : children())
    {
        const auto* animation = qobject_cast<const QAbstractAnimation*>(child);
        if (animation && animation->state() != QAbstractAnimation::Stopped)
            return true;
    }
    return false;
}

void cQuickPinchZoom::AnimationFinished()
{
    // Another group may have started since the finished signal was queued; its own end will bring
    // the call again.
    if (HasRunningAnimation())
        return;
    SetAnimating(false);
    // An animation may end outside the limits, since zoomToAt does not limit its zoom; the chain
    // ends when the clamp has nothing to animate.
    StartAnimation(ClampOffsetAndZoom(mOffset, mZoom).Object());
}

void cQuickPinchZoom::CancelAnimations()
{
    for (QObject* child : children())
    {
        auto* animation = qobject_cast<QAbstractAnimation*>(child);
        if (!animation)
            continue;
        // Stopped before the deferred delete, because a running group would go on writing zoom and
        // offset until the event loop deletes it.
        animation->stop();
        animation->deleteLater();
    }
    // Nothing runs any more: a gesture that ends without a new animation
    // must not leave the item moving.
    SetAnimating(false);
}

void cQuickPinchZoom::ContentChangedSlot()
{
    // Content gone for a while (a matrix whose trees were given back) is no
    // reason to move the view: it comes back where it was.
    if (mGesturing || mAnimating || ContentWidth(mZoom) <= 0 || ContentHeight(mZoom) <= 0)
        return;
    // Reached just at rest: a gesture or animation in progress clamps against the new size when it
    // ends.
    StartAnimation(ClampOffsetAndZoom(mOffset, mZoom).Object());
}

void cQuickPinchZoom::MoveOrigin(QPointF newOrigin)
{
    // Compensates so that the picture stays where it is: at zoom 0.5, an origin going from 0 to
    // 100 changes the offset by 0.5 * (0 - 100) = -50, and -50 + 0.5 * 100 is 0 as before. Both
    // fields are set before either signal, so a listener does not see a new origin with an old
    // offset.
    mOffset += (1 - mZoom) * (mOrigin - newOrigin);
    mOrigin = newOrigin;
    emit originChanged(mOrigin);
    emit offsetChanged(mOffset);
}

void cQuickPinchZoom::NormaliseOrigin()
{
    if (QuickPinchZoomDetail::Differs(mOrigin, QPointF()))
        MoveOrigin(QPointF());
}

void cQuickPinchZoom::UpdateOrigin(QPointF centre)
{
    // Finds the content point under centre. This holds for an origin of (0, 0), so NormaliseOrigin
    // has to come first, and mZoom must not be 0. With offset 0, zoom 0.5 and centre 100 the
    // origin becomes 200 and the offset -100, and 200 - 100 is again 100; later zoom steps leave
    // that point where it is.
    const QPointF newOrigin = (centre - mOffset) / mZoom;
    if (QuickPinchZoomDetail::Differs(newOrigin, mOrigin))
        MoveOrigin(newOrigin);
}

void cQuickPinchZoom::zoomTo(double NewZoom)
{
    if (NewZoom > mZoom)
    {
        zoomToAt(NewZoom, boundingRect().center(), QEasingCurve::OutQuad);
        return;
    }
    NormaliseOrigin();
    bool zoomAnimated = false;
    Lazy<QParallelAnimationGroup> group = ClampOffsetAndZoom(QPointF(0, 0), NewZoom, &zoomAnimated);
    const double limited = LimitedZoom(NewZoom);
    // ClampOffsetAndZoom animates the zoom only when it lies outside the limits; a zoom inside
    // them needs its own animation here, and the flag prevents two on the same property.
    if (!zoomAnimated && limited != mZoom)
        group.Add(AnimateZoomTo(limited, this, QEasingCurve::InOutQuad).Object());
    StartAnimation(group.Object());
}

void cQuickPinchZoom::zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType)
{
    // Running animations would fight with the new ones over zoom and offset, and the origin
    // formula below starts from an origin of (0, 0).
    CancelAnimations();
    NormaliseOrigin();
    const QPointF newOrigin = (Centre - mOffset) / mZoom - mOriginOffset / 2;
    if (QuickPinchZoomDetail::Differs(newOrigin, mOrigin))
        MoveOrigin(newOrigin);
    // The origin is drawn at origin + offset, so this offset brings it to the middle: in a view
    // 800 wide, an origin of 300 gets 400 - 300 = 100. The clamp follows so that content near an
    // edge does not open a gap.
    QPointF target = QPointF(width() / 2, height() / 2) - newOrigin;
    target = SnapPointToCellAtZoom(ClampOffsetValue(target, NewZoom), NewZoom);
    Lazy<QParallelAnimationGroup> group(this);
    group.Add(AnimateOffsetTo(target, this, CurveType).Object());
    group.Add(AnimateZoomTo(NewZoom, this, CurveType).Object());
    StartAnimation(group.Object());
}

void cQuickPinchZoom::zoomToAt(double NewZoom, QPointF Centre)
{
    zoomToAt(NewZoom, Centre, QEasingCurve::OutQuad);
}

// The gestures.

QPointF cQuickPinchZoom::Centre(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return QPointF();
    QPointF sum;
    for (const QPointF& point : points)
        sum += point;
    return sum / points.size();
}

// The mean distance of the points from their centre: two fingers 100 apart give 50, a single one
// 0. UpdateGesture compares two such values to measure the pinch.
double cQuickPinchZoom::Deviation(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return 0;
    const QPointF centre = Centre(points);
    double sum = 0;
    for (const QPointF& point : points)
        sum += std::hypot(point.x() - centre.x(), point.y() - centre.y());
    const double deviation = sum / points.size();
    if (std::isnan(deviation))
        DebugErrTrace(QuickPinchZoomDetail::cPinchZoomSource, __LINE__, __PRETTY_FUNCTION__, "Deviation is nan");
    return deviation;
}

QPointF cQuickPinchZoom::MapTouchPoint(QPointF position) const
{
    // Points come in the coordinates of whichever item they were delivered
    // to (a child's, when filtered); their scene position is common to all.
    return mapFromScene(position);
}

QList<QPointF> cQuickPinchZoom::AllPointsPos(const QList<QTouchEvent::TouchPoint>& points) const
{
    QList<QPointF> positions;
    for (const QTouchEvent::TouchPoint& point : points)
        positions.append(MapTouchPoint(point.scenePos()));
    return positions;
}

QList<QPointF> cQuickPinchZoom::AllUnreleasedPointsPos(const QList<QTouchEvent::TouchPoint>& points) const
{
    QList<QPointF> positions;
    for (const QTouchEvent::TouchPoint& point : points)
        if (point.state() != Qt::TouchPointReleased)
            positions.append(MapTouchPoint(point.scenePos()));
    return positions;
}

// Leaves out fingers that came down in this event: with one finger at 100 and a new one at 300,
// the centre would leap to 200 and the content with it.
QList<QPointF> cQuickPinchZoom::PreExistingPointsPos(const QList<QTouchEvent::TouchPoint>& points) const
{
    QList<QPointF> positions;
    for (const QTouchEvent::TouchPoint& point : points)
    {
        const bool held = point.state() == Qt::TouchPointMoved || point.state() == Qt::TouchPointStationary;
        if (held && mPreviousPositions.contains(point.id()))
            positions.append(MapTouchPoint(point.scenePos()));
    }
    return positions;
}

void cQuickPinchZoom::RebuildPreviousPositions(const QList<QTouchEvent::TouchPoint>& points)
{
    mPreviousPositions.clear();
    for (const QTouchEvent::TouchPoint& point : points)
        if (point.state() != Qt::TouchPointReleased)
            mPreviousPositions.insert(point.id(), MapTouchPoint(point.scenePos()));
}

void cQuickPinchZoom::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void cQuickPinchZoom::touchEvent(QTouchEvent* event)
{
    if (!mNavigationEnabled)
        return;
    switch (event->type())
    {
    case QEvent::TouchBegin:
        mLastEventTime = event->timestamp();
        BeginGesture(event->touchPoints());
        break;
    case QEvent::TouchUpdate:
        // The interval since the last event plus a quarter of the earlier value: steady events
        // every 16 ms settle at 16 / 0.75, about 21.3. The casts to double keep an earlier
        // timestamp from wrapping to a huge unsigned number.
        mSmoothedEventInterval = (static_cast<double>(event->timestamp()) - static_cast<double>(mLastEventTime)) +
                                 0.25 * mSmoothedEventInterval;
        mLastEventTime = event->timestamp();
        UpdateGesture(event->touchPoints());
        break;
    case QEvent::TouchEnd:
        EndGesture(event->touchPoints());
        break;
    case QEvent::TouchCancel:
        CancelGesture();
        break;
    default:
        QQuickItem::touchEvent(event);
        break;
    }
}

void cQuickPinchZoom::touchUngrabEvent()
{
    // After a release the gesture has already ended.
    if (mGesturing)
        CancelGesture();
}

bool cQuickPinchZoom::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (!mNavigationEnabled)
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    {
        // The mouse event becomes a touch event that this method handles like a real one; one of
        // type None ends in the default case and is left to the child.
        std::unique_ptr<QTouchEvent> touch(ConstructTouchEvent(static_cast<QMouseEvent*>(event)));
        return childMouseEventFilter(item, touch.get());
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    {
        auto* touch = static_cast<QTouchEvent*>(event);
        // Handled before the question whether it is wanted, since a new gesture sets the centre
        // that IsEventWanted measures from. A fresh press lies at that centre and so still reaches
        // the child.
        touchEvent(touch);
        if (!IsEventWanted(touch))
            return false;
        // The child may already have seen the press, so it is told to drop it once the pan or
        // pinch takes over. postEvent takes ownership, hence a new event.
        QCoreApplication::postEvent(item, new QTouchEvent(QEvent::TouchCancel));
        return true;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    {
        auto* touch = static_cast<QTouchEvent*>(event);
        touchEvent(touch);
        // A tap that zooms in never reaches the child.
        if (mZoom < QuickPinchZoomDetail::cTapZoomBelow)
            return true;
        return IsEventWanted(touch);
    }
    default:
        return false;
    }
}

// Decides whether the gesture takes the event from the child: two points do, and so does a held
// one whose summed distance exceeds 20, such as 12 across and 9 down. A released single point does
// not.
bool cQuickPinchZoom::IsEventWanted(QTouchEvent* event)
{
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    bool wanted = false;
    if (points.size() > 1)
    {
        wanted = true;
    }
    else if (points.size() == 1)
    {
        const QTouchEvent::TouchPoint& point = points.first();
        wanted = point.state() != Qt::TouchPointReleased &&
                 QuickPinchZoomDetail::ManhattanDistance(mGestureCentre, MapTouchPoint(point.scenePos())) >
                     QuickPinchZoomDetail::cAtOnceDistance;
    }
    if (wanted)
        event->accept();
    return wanted;
}

// The caller owns the returned event; type None stands for a mouse event to be left alone.
QTouchEvent* cQuickPinchZoom::ConstructTouchEvent(QMouseEvent* event)
{
    // Mouse events made from touches: the touches themselves come here too.
    if (event->source() != Qt::MouseEventNotSynthesized)
        return new QTouchEvent(QEvent::None);
    // The gestures read scene positions, as of real touch points.
    const QPointF scene = event->windowPos();
    const QPointF position(std::round(scene.x()), std::round(scene.y()));
    QEvent::Type type = QEvent::None;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mMouseTouchPoint.setState(Qt::TouchPointPressed);
        mMouseTouchPoint.setScenePos(position);
        mMouseTouchPoint.setLastScenePos(position);
        mMouseTouchPoint.setStartScenePos(position);
        type = QEvent::TouchBegin;
        break;
    case QEvent::MouseMove:
        mMouseTouchPoint.setState(Qt::TouchPointMoved);
        mMouseTouchPoint.setLastScenePos(mMouseTouchPoint.scenePos());
        mMouseTouchPoint.setScenePos(position);
        type = QEvent::TouchUpdate;
        break;
    case QEvent::MouseButtonRelease:
        mMouseTouchPoint.setState(Qt::TouchPointReleased);
        type = QEvent::TouchEnd;
        break;
    default:
        return new QTouchEvent(QEvent::None);
    }
    mMouseTouchPoint.setId(-1);
    auto* touch = new QTouchEvent(type, nullptr, Qt::NoModifier, Qt::TouchPointStates(), {mMouseTouchPoint});
    touch->setTimestamp(event->timestamp());
    return touch;
}

void cQuickPinchZoom::BeginGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    // Stops animations so they do not move the view under the fingers; then the origin goes to (0,
    // 0), as UpdateOrigin needs, before it is placed under the touch.
    CancelAnimations();
    NormaliseOrigin();
    mLastScaleStep = 1.0;
    mGestureCentre = Centre(AllUnreleasedPointsPos(points));
    UpdateOrigin(mGestureCentre);
    RebuildPreviousPositions(points);
}

void cQuickPinchZoom::UpdateGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    using namespace QuickPinchZoomDetail;
    // Keep the previous positions of exactly the points still down that were
    // down before.
    QSet<int> carried;
    for (const QTouchEvent::TouchPoint& point : points)
    {
        carried.insert(point.id());
        if (point.state() == Qt::TouchPointReleased)
            mPreviousPositions.remove(point.id());
    }
    for (auto it = mPreviousPositions.begin(); it != mPreviousPositions.end();)
        it = carried.contains(it.key()) ? it + 1 : mPreviousPositions.erase(it);

    const QList<QPointF> current = PreExistingPointsPos(points);
    const QList<QPointF> previous = mPreviousPositions.values();
    // Both centres are taken over the same fingers, so a finger added or lifted does not move the
    // content.
    QPointF step = Centre(current) - Centre(previous);

    if ((std::abs(step.x()) + std::abs(step.y()) > cAtOnceDistance || current.size() >= 2) && !mGesturing)
    {
        mGesturing = true;
        emit movingChanged();
    }

    if (!mAxisLockReleased)
    {
        const QPointF moved = Centre(current) - mGestureCentre;
        // The step stays on one axis while the drift across it is under half the movement along it
        // and under 60: (10, 50) moves just vertically, (30, 50) frees both axes until the gesture
        // ends.
        if (std::min(60.0, std::abs(moved.y()) / 2) > std::abs(moved.x()))
            step.setX(0);
        else if (std::min(60.0, std::abs(moved.x()) / 2) > std::abs(moved.y()))
            step.setY(0);
        else
            mAxisLockReleased = true;
    }

    step.setX(ResistAxis(step.x(), mOffset.x(), mOrigin.x(), mZoom, ContentWidth(mZoom), width()));
    step.setY(ResistAxis(step.y(), mOffset.y(), mOrigin.y(), mZoom, ContentHeight(mZoom), height()));
    setOffset(mOffset + step);
    mLastPanStep = step;

    if (current.size() >= 2)
    {
        const double before = Deviation(previous);
        const double after = Deviation(current);
        if (before < 0)
            DebugErrTrace(cPinchZoomSource, __LINE__, __PRETTY_FUNCTION__, "Problem with mathematics");
        if (before != 0 && previous.size() == 1)
            DebugErrTrace(cPinchZoomSource, __LINE__, __PRETTY_FUNCTION__,
                          "Point appears to have deviated from itself!");
        // Adding 1 avoids a division by 0 for fingers at one place; deviations of 50 and then 60
        // give 61 / 51, about 1.2. As for the damping, with a limit of 1, an overshoot limit of
        // 1.2 and the zoom at 1, a ratio of 1.1 shrinks to 0.1 * 2 * 0.2 + 1 = 1.04.
        double ratio = (after + 1) / (before + 1);
        // Past a limit the pinch weakens as the zoom nears its overshoot.
        if (ratio * mZoom > mMaxZoom)
            ratio = (ratio - 1) * 2 * (mMaxZoomOvershoot - mZoom) + 1;
        else if (ratio * mZoom < mMinZoom)
            ratio = (ratio - 1) * 2 * (mZoom - mMinZoomOvershoot) + 1;
        // One large step (touch moves merged into one frame) would carry the
        // damped ratio past the overshoot, even below zero.
        const double zoom = std::clamp(ratio * mZoom, mMinZoomOvershoot, mMaxZoomOvershoot);
        mLastScaleStep = mZoom > 0 ? zoom / mZoom : 1.0;
        setZoom(zoom);
    }

    // Comes last, as the step and the ratio above compare with the positions of the event before.
    RebuildPreviousPositions(points);
}

void cQuickPinchZoom::EndGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    using namespace QuickPinchZoomDetail;
    const QPointF centre = Centre(AllPointsPos(points));
    // A tap never became a gesture: a pinch about a still centre is no tap.
    if (!mGesturing && ManhattanDistance(centre, mGestureCentre) < cAtOnceDistance && mZoom < cTapZoomBelow)
        zoomToAt(cTapZoom, centre, QEasingCurve::OutQuad);
    else
        Flick();
    mAxisLockReleased = false;
    // Cleared after any animation has started, so that there is no moment at rest between the
    // gesture and its flick.
    setGesturing(false);
}

void cQuickPinchZoom::CancelGesture()
{
    mPreviousPositions.clear();
    // No flick follows a cancel; the last steps are dropped so that a later one does not reuse
    // them.
    mLastPanStep = QPointF();
    mLastScaleStep = 1.0;
    mAxisLockReleased = false;
    setGesturing(false);
    StartAnimation(ClampOffsetAndZoom(mOffset, mZoom).Object());
}

void cQuickPinchZoom::Flick()
{
    using namespace QuickPinchZoomDetail;
    double acceleration = (mLastScaleStep - 1) * 0.95;
    if (mSmoothedEventInterval != 0)
        acceleration /= mSmoothedEventInterval;
    double targetZoom = (1 + acceleration) * mZoom;
    if (targetZoom > mMaxZoomOvershoot)
        targetZoom = mMaxZoomOvershoot;
    else if (targetZoom < mMinZoomOvershoot)
        targetZoom = mMinZoomOvershoot;

    QPointF target = SnapPointToCellAtZoom(mOffset, targetZoom);
    // Carries the last step on in proportion to its speed: 30 pixels in an interval of 20 go on
    // for 30 * 40 / 20 = 60 more. An interval of 0 adds no such glide, and the division is
    // skipped.
    if (mSmoothedEventInterval != 0)
        target = SnapPointToCellAtZoom(mOffset + mLastPanStep * 40 / mSmoothedEventInterval, targetZoom);
    mLastScaleStep = 1.0;
    mLastPanStep = QPointF();

    const double zoomChange = std::abs(targetZoom - mZoom);
    const double distance = ManhattanDistance(target, mOffset);
    const bool zoomMoves = zoomChange > 0.05;
    const bool offsetMoves = distance > cAtOnceDistance;
    Lazy<QParallelAnimationGroup> motion(this);
    if (zoomMoves)
        motion.Add(AnimateZoomTo(targetZoom, this, QEasingCurve::OutQuad).Object());
    if (zoomMoves || offsetMoves)
        motion.Add(AnimateOffsetTo(target, this, QEasingCurve::OutQuad).Object());
    // The clamp runs after the motion, so the content may glide past an edge and then come back.
    Lazy<QSequentialAnimationGroup> sequence(this);
    if (!motion.IsNull())
        sequence.Add(motion.Object());
    if (!offsetMoves)
        setOffset(target);
    // Clamped from where the motion will end, as nothing has started yet; a part that does not
    // move is taken from its present value.
    Lazy<QParallelAnimationGroup> clamp =
        ClampOffsetAndZoom(offsetMoves ? target : mOffset, zoomMoves ? targetZoom : mZoom);
    if (!clamp.IsNull())
        sequence.Add(clamp.Object());
    StartAnimation(sequence.Object());
}
