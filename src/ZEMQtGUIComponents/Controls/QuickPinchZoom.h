#pragma once

// The zoom and pan of a large grid-like QML content (the I/O patching and
// scene-safes matrices). The item draws and transforms nothing: the QML that
// uses it scales the content by `zoom` about `origin` and then moves it by
// `offset`, so a content point P shows at zoom x P + (1 - zoom) x origin +
// offset. The item keeps the content in view, snaps the pan to whole cells,
// animates its returns and turns touch and mouse input into pan, pinch,
// flick and tap-to-zoom. GUI thread only.

#include "ZEMQtGUIComponents/Controls/Lazy.h"

#include <QEasingCurve>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QTouchEvent>

QT_BEGIN_NAMESPACE
class QAbstractAnimation;
class QParallelAnimationGroup;
class QPropertyAnimation;
QT_END_NAMESPACE

// The size of a zoomed content: a subclass answers its width and height in
// item pixels at a zoom and signals when they change.
class cZoomedContentObject : public QObject
{
    Q_OBJECT

public:
    explicit cZoomedContentObject(QObject* parent = nullptr);

    virtual double contentWidth(double zoom) const;
    virtual double contentHeight(double zoom) const;

signals:
    void contentWidthChanged();
    void contentHeightChanged();
};

class cQuickPinchZoom : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(double minZoom READ minZoom WRITE setMinZoom NOTIFY minZoomChanged)
    Q_PROPERTY(double maxZoom READ maxZoom WRITE setMaxZoom NOTIFY maxZoomChanged)
    Q_PROPERTY(double minZoomOvershoot READ minZoomOvershoot WRITE setMinZoomOvershoot NOTIFY minZoomOvershootChanged)
    Q_PROPERTY(double maxZoomOvershoot READ maxZoomOvershoot WRITE setMaxZoomOvershoot NOTIFY maxZoomOvershootChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled WRITE setNavigationEnabled NOTIFY navigationEnabledChanged)
    Q_PROPERTY(QPointF originOffset READ originOffset WRITE setOriginOffset NOTIFY originOffsetChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(
        cZoomedContentObject* contentObject READ contentObject WRITE setContentObject NOTIFY contentObjectChanged)

public:
    explicit cQuickPinchZoom(QQuickItem* parent = nullptr);
    ~cQuickPinchZoom() override;

    // Registers "PinchZoom" and "ZoomedContentObject" in "DURizad" 1.0.
    static void RegisterQmlTypes();

    double zoom() const { return mZoom; }
    double minZoom() const { return mMinZoom; }
    double maxZoom() const { return mMaxZoom; }
    double minZoomOvershoot() const { return mMinZoomOvershoot; }
    double maxZoomOvershoot() const { return mMaxZoomOvershoot; }
    double scaleFactor() const { return mScaleFactor; }
    QPointF origin() const { return mOrigin; }
    QPointF offset() const { return mOffset; }
    int cellSize() const { return mCellSize; }
    bool navigationEnabled() const { return mNavigationEnabled; }
    QPointF originOffset() const { return mOriginOffset; }
    bool moving() const { return mGesturing || mAnimating; }
    cZoomedContentObject* contentObject() const { return mContentObject; }

    QPointF MapToItem(QPointF p) const;
    QPointF MapFromItem(QPointF p) const;
    QRectF ContentRectAt(QPointF offset, double zoom) const;
    QPointF ClampOffsetValue(const QPointF& offset, double zoom) const;
    double SnapValueToCell(double value, double origin, double zoom) const;
    QPointF SnapPointToCellAtZoom(const QPointF& point, double zoom) const;

    // Made as children of the parent, not started, 200 ms.
    static Lazy<QPropertyAnimation> AnimateZoomTo(double zoom, QObject* parent, QEasingCurve::Type curve);
    static Lazy<QPropertyAnimation> AnimateOffsetTo(QPointF offset, QObject* parent, QEasingCurve::Type curve);

    // Stops every running animation of the item. No animation remains
    // afterwards, so `moving` then follows the gesture alone.
    void CancelAnimations();
    void UpdateOrigin(QPointF centre);

    static QPointF Centre(const QList<QPointF>& points);
    // The mean distance of the points from their centre.
    static double Deviation(const QList<QPointF>& points);

public slots:
    void setZoom(double zoom);
    void setMinZoom(double minZoom);
    void setMaxZoom(double maxZoom);
    void setScaleFactor(double scaleFactor);
    void setMinZoomOvershoot(double minZoomOvershoot);
    void setMaxZoomOvershoot(double maxZoomOvershoot);
    void setOrigin(QPointF origin);
    void setOffset(QPointF offset);
    void setCellSize(int cellSize);
    void setNavigationEnabled(bool navigationEnabled);
    void setOriginOffset(QPointF originOffset);
    void zoomTo(double NewZoom);
    void zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType);
    void zoomToAt(double NewZoom, QPointF Centre);
    void setGesturing(bool Gesturing);
    void AnimationFinished();
    void setContentObject(cZoomedContentObject* contentObject);

signals:
    void zoomChanged(double zoom);
    void minZoomChanged(double minZoom);
    void maxZoomChanged(double maxZoom);
    void minZoomOvershootChanged(double minZoomOvershoot);
    void maxZoomOvershootChanged(double maxZoomOvershoot);
    void scaleFactorChanged(double scaleFactor);
    void originChanged(QPointF origin);
    void offsetChanged(QPointF offset);
    void cellSizeChanged(int cellSize);
    void navigationEnabledChanged(bool navigationEnabled);
    void originOffsetChanged(QPointF originOffset);
    void movingChanged();
    void contentObjectChanged(cZoomedContentObject* contentObject);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    // The touch points were taken from the item (another item grabbed them,
    // or the window let go of them): a gesture still running ends there.
    void touchUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

    void BeginGesture(const QList<QTouchEvent::TouchPoint>& points);
    void UpdateGesture(const QList<QTouchEvent::TouchPoint>& points);
    void EndGesture(const QList<QTouchEvent::TouchPoint>& points);
    // A gesture that ends without its release (a cancelled sequence, a grab
    // lost): no flick and no tap, the content settles back into view.
    void CancelGesture();
    void Flick();
    bool IsEventWanted(QTouchEvent* event);
    // The caller owns the event made.
    QTouchEvent* ConstructTouchEvent(QMouseEvent* event);
    QList<QPointF> AllPointsPos(const QList<QTouchEvent::TouchPoint>& points) const;
    QList<QPointF> AllUnreleasedPointsPos(const QList<QTouchEvent::TouchPoint>& points) const;
    QList<QPointF> PreExistingPointsPos(const QList<QTouchEvent::TouchPoint>& points) const;
    QPointF MapTouchPoint(QPointF position) const;

private slots:
    void NormaliseOrigin();
    void ContentChangedSlot();

private:
    // The clamp step: the zoom into its limits, the content into view and
    // the pan onto a cell; null when nothing is to be animated. When
    // zoomAnimated is given it tells whether a zoom animation was added.
    Lazy<QParallelAnimationGroup> ClampOffsetAndZoom(QPointF Offset, double Zoom, bool* zoomAnimated = nullptr);
    // The start step for any group.
    void StartAnimation(QAbstractAnimation* group);
    double ContentWidth(double zoom) const;
    double ContentHeight(double zoom) const;
    double LimitedZoom(double zoom) const;
    void SetAnimating(bool animating);
    void MoveOrigin(QPointF newOrigin);
    bool HasRunningAnimation() const;
    void RebuildPreviousPositions(const QList<QTouchEvent::TouchPoint>& points);

    double mZoom = 0.4;
    double mMinZoom = 0.2;
    double mMaxZoom = 1.0;
    double mMinZoomOvershoot = 0.15;
    double mMaxZoomOvershoot = 1.2;
    double mScaleFactor = 100;
    QPointF mOrigin;
    QPointF mOffset;
    int mCellSize;
    bool mNavigationEnabled = true;
    QPointF mOriginOffset;
    bool mGesturing = false;
    bool mAnimating = false;
    // A content object that goes away counts as no content: empty.
    QPointer<cZoomedContentObject> mContentObject;

    // The gesture.
    QPointF mGestureCentre;
    QMap<int, QPointF> mPreviousPositions;
    QPointF mLastPanStep;
    double mLastScaleStep = 1.0;
    unsigned long mLastEventTime = 0;
    double mSmoothedEventInterval = 0;
    bool mAxisLockReleased = false;
    QTouchEvent::TouchPoint mMouseTouchPoint;
};
