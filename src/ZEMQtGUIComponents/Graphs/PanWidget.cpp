/*
 * Shows a pan position as a pointer on an arc and turns mouse drags into new positions. A drag
 * through UpdateGesture and a position set through UpdateToPos both write mCurrentPos and emit
 * RequestSliderPixmapUpdate; UpdateSliderPath answers by rebuilding the pointer's path and asking
 * for a paint. Init makes that link, so before it a new position alone does not move the pointer.
 * The skins, the clip region and the path all depend on the widget's size and are renewed together
 * by UpdateSizes.
 */
#include "ZEMQtGUIComponents/Graphs/PanWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Controls/cCustomValueWidget.h"

#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace
{
// The sine of half the arc as it has always been computed.
constexpr double cPanHalfArcSine = 0.5000000000592083;
// The pointer's circle stands 10 pixels down; the arc's band is 8 wide, 3 in.
constexpr double cPanTop = 10.0;
constexpr double cPanBandWidth = 8.0;
constexpr double cPanBandInset = 3.0;
constexpr double cPanPointerWidth = 4.0;
} // namespace

cPanWidget::cPanWidget(QWidget* parent)
    : cUserControl(parent)
{
    ApplySettings();
}

cPanWidget::~cPanWidget()
{
    SignalDeletion();
}

void cPanWidget::ApplySettings()
{
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    EnableExternalControlEffect(true);
    setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum, QSizePolicy::DefaultType));
}

void cPanWidget::PrimaryInit()
{
    ApplySettings();
}

void cPanWidget::Init()
{
    // Unique connections keep a second Init from linking the signals twice. A change of attachment
    // goes through the same signal as a move, since the pointer's colour depends on it.
    connect(this, &cUserControl::ConnectionChanged, this, &cPanWidget::RequestSliderPixmapUpdate, Qt::UniqueConnection);
    connect(this, &cPanWidget::RequestSliderPixmapUpdate, this, &cPanWidget::UpdateSliderPath, Qt::UniqueConnection);
    mCurrentPos = 1.0f;
    mControlConnected = false;
    mDisplayAsConnected = false;
    UpdateSizes();
}

void cPanWidget::UpdateSizes()
{
    updateGeometry();
    GetBasePixmaps();
    UpdateSliderClipPath();
    UpdateSliderPath();
}

void cPanWidget::GetBasePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactiveBase = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_INACTIVE"));
    mActiveBase = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_ACTIVE"));
    mDisabledBase = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_DISABLED"));
}

void cPanWidget::UpdateSliderClipPath()
{
    mClipRegion = CreateEyeBrowClipRegion(size(), cArcAngle, cPanBandWidth, cPanBandInset, cPanTop);
}

void cPanWidget::UpdateSliderPath()
{
    // The circle's radius is c and its centre lies c below the top margin. For a width of 70, b is
    // 35 and c is 27 / 0.5 + 4 = 58, so the centre is (35, 68).
    const int b = width() / 2;
    const double c = (b - 8) / cPanHalfArcSine + 4;
    mPointerPath = std::make_unique<QPainterPath>();
    // Qt counts degrees anticlockwise from three o'clock: position 0 gives 120, 0.5 gives 90
    // (straight up) and 1 gives 60. At width 70, position 0 starts at about (6, 18) and 0.5 at
    // (35, 10).
    mPointerPath->arcMoveTo(QRectF(b - c, cPanTop, 2 * c, 2 * c), 120.0 - 60.0 * double(mCurrentPos));
    mPointerPath->lineTo(QPointF(b, (b - 8) / cPanHalfArcSine + 14));
    cDrawingUtility::Update(this);
}

void cPanWidget::SetCurrentPos(float position)
{
    SetCurrentPosAndSignal(position);
}

void cPanWidget::UpdateToPos(float position)
{
    // The position is taken without a clamp, and PositionChanged is not emitted here, unlike in a
    // drag.
    mCurrentPos = position;
    emit RequestSliderPixmapUpdate();
}

void cPanWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const bool enabled = isEnabled();
    const QPixmap& base = !enabled ? mDisabledBase : (mDisplayAsConnected ? mActiveBase : mInactiveBase);
    if (!base.isNull())
        painter.drawPixmap(0, 0, base);
    // A disabled knob shows its skin alone. The path is null until UpdateSliderPath has run once.
    if (!enabled || !mPointerPath)
        return;
    // The path runs all the way to the circle's centre; the clip leaves only the piece that
    // crosses the arc's band.
    painter.setClipRegion(mClipRegion, Qt::ReplaceClip);
    const QColor colour = mDisplayAsConnected ? QColor(255, 255, 0) : QColor(255, 0, 0);
    painter.strokePath(*mPointerPath, QPen(colour, cPanPointerWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void cPanWidget::resizeEvent(QResizeEvent* event)
{
    cUserControl::resizeEvent(event);
    UpdateSizes();
}

void cPanWidget::changeEvent(QEvent* event)
{
    cUserControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void cPanWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cPanWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cPanWidget::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is always NoButton, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

void cPanWidget::BeginGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
    {
        mSavedCursorPos = mapToGlobal(point);
        setCursor(Qt::BlankCursor);
    }
    if (mReportMousePressTimes)
        emit MousePressTime(QDateTime::currentMSecsSinceEpoch());
    mLastGesturePoint = point;
    // Forced mouse control wins over suspended control. If neither rule lets the drag start, the
    // press toggles the attachment below, and UpdateGesture ignores the moves that follow.
    if (!mDragging && (mMouseControlForced || !mMouseControlSuspended))
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    if (!mDragging)
        PublicToggleConnection();
    else if (mToggleHighlightOnMouseControl)
        DisplayAsConnectedToExternalControl();
    emit Pressed();
}

void cPanWidget::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControlEnabled)
        return;
    // Rows grow downwards, hence the minus. Moving 27 pixels right gives 27 / 270 = 0.1, or 0.0125
    // with Control; 10 right and 10 down cancel out.
    float delta = float((point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y())) / cDragPixels;
    // The point is stored on every move, even at an end of the range, so turning back after an
    // overshoot moves the pointer at once, and pressing Control in mid-drag causes no jump.
    mLastGesturePoint = point;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        delta *= cFineFactor;
    const float old = mCurrentPos;
    const float position = std::clamp(old + delta, 0.0f, 1.0f);
    if (position == old)
        return;
    mCurrentPos = position;
    emit PositionChanged(position);
    emit RequestSliderPixmapUpdate();
}

void cPanWidget::EndGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
    {
        cUIUtility::PutCursorBack(mSavedCursorPos, mapToGlobal(point));
        unsetCursor();
    }
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    // This does not depend on a drag having taken place, and Released likewise follows every
    // gesture, as Pressed does.
    if (mToggleHighlightOnMouseControl)
        DisplayAsDisconnectedFromExternalControl();
    emit Released();
}
