/*
 * Draws a gate's or ducker's transfer curve with two draggable handles, inside a bordered frame
 * widget. Depth and threshold are the shared state: the driver sets them through ChangeValue,
 * gestures change them and clear the matching unchanged flag, and the driver's tick reads them
 * back. Painting also places the handles that the hit test uses, so a graph has to be painted
 * before a handle can be picked. The scale is cached in a pixmap that is rebuilt in paintEvent
 * when marked dirty.
 */
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphDriver.h"
#include "ZEMQtGUIComponents/Graphs/GraphStyles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace GateGraphLimits
{
// The limit comes first in both calls, so a NaN fails the comparison and ends up as 0 here, and as
// -72 in ClampThreshold.
float ClampDepth(float dB)
{
    return std::min(60.0f, std::max(0.0f, dB));
}
float ClampThreshold(float dB)
{
    return std::min(12.0f, std::max(-72.0f, dB));
}
} // namespace GateGraphLimits

cGateGraph::cGateGraph(QWidget* parent)
    : cDynamicsGraphBase(parent, GraphStyles::LabelStyle8())
    , mHandleColours{GraphStyles::DepthRed(), GraphStyles::ThresholdYellow()}
{
    InitBasedOnSize();
}

cGateGraph::~cGateGraph()
{
    // The driver holds a pointer to this graph, so it has to go before the graph's members do.
    DeleteDriver(mDriver);
}

void cGateGraph::Init(const char* name)
{
    MakeDriver(mDriver, name, this, "cGateGraph");
}

// Leaves the unchanged flags alone, so a value set from the network does not count as dragged.
void cGateGraph::ChangeValue(float depth, float threshold)
{
    mDepth = GateGraphLimits::ClampDepth(depth);
    mThreshold = GateGraphLimits::ClampThreshold(threshold);
    cDrawingUtility::Update(this);
}

// Requests no repaint, unlike ChangeValue; the new depth appears with the next paint.
void cGateGraph::SetDepth(float dB)
{
    mDepth = GateGraphLimits::ClampDepth(dB);
}

void cGateGraph::SetThreshold(float dB)
{
    mThreshold = GateGraphLimits::ClampThreshold(dB);
}

void cGateGraph::SetBypass(bool bypass)
{
    mBypassed = bypass;
    cDrawingUtility::Update(this);
}

void cGateGraph::SetType(eGateType type)
{
    mType = type;
    cDrawingUtility::Update(this);
}

void cGateGraph::SetOpaqueCornerColour(QColor colour)
{
    // The corner colour fills the pixmap of a widget that paints opaquely; a translucent colour
    // would let old pixels through.
    colour.setAlpha(255);
    mCornerColour = colour;
    MarkGraphicsDirty();
}

// Returns a candidate value without storing or clamping it. With a threshold of -20 and Kx()
// returning 4, a delta of 20 gives -15.
float cGateGraph::MouseDeltaToThreshold(SWORD delta) const
{
    return mThreshold + delta / Kx();
}

float cGateGraph::MouseDeltaToDepth(SWORD delta) const
{
    return mDepth + delta / Ky();
}

// The joined and empty selections have no position of their own and give the null point.
QPoint cGateGraph::HandlePosition(eGateDragPoint point) const
{
    return point == eDepthPoint || point == eThresholdPoint ? mHandles[point] : QPoint();
}

// Emits no DragPointSelected, so two graphs that follow each other's selection do not call back
// and forth.
void cGateGraph::ExternalSetCurrentDragpoint(eGateDragPoint DragPoint)
{
    mCurrentDragPoint = DragPoint;
    cDrawingUtility::Update(this);
}

void cGateGraph::InitBasedOnSize()
{
    // The fallback of 1 avoids a division by zero before the widget has a width.
    mAspect = width() > 0 ? float(height()) / float(width()) : 1.0f;
}

void cGateGraph::UpdateGraphicsProperties()
{
    const double s = cScreenScaling::GetScalingFactor();
    mOuterPath = QPainterPath();
    mOuterPath.addRoundedRect(QRectF(0, 0, width(), height()), 0 - std::ceil(s), 0 - std::ceil(s));
    // Cleared before the pixmap is drawn: a change marked by another thread during the drawing
    // sets the flag again and is picked up by the next paint.
    mGraphicsDirty = false;
    CreateScalePixmap();
    // Kept as it always was: the graph paints over every pixel, so the
    // green never shows.
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cGateGraph::CreateScalePixmap()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
    {
        // A null pixmap is what paintEvent tests for before drawing the scale.
        mScalePixmap = QPixmap();
        return;
    }
    mScalePixmap = QPixmap(w, h);
    mScalePixmap.fill(mCornerColour);
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(mOuterPath, GraphStyles::ScaleBackground());
    if (!mDrawScale)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const bool enabled = isEnabled();
    const QPen gridPen(GraphStyles::ScaleGrid(), s);
    for (int v = 0; v >= -60; v -= 20)
    {
        // Both axes end at +20, at the right and at the top, and distances are measured from
        // there. With Kx() returning 4, the line for -20 lies 160 pixels from the right edge.
        const UWORD gx = UWORD(int(Kx() * (20 - v)));
        const UWORD gy = UWORD(int(Ky() * (20 - v)));
        painter.setPen(gridPen);
        painter.drawLine(QPointF(w - gx + s / 2, 0), QPointF(w - gx + s / 2, h));
        painter.drawLine(QPointF(0, gy + s / 2), QPointF(w, gy + s / 2));
        // A disabled graph keeps its grid lines but shows no numbers.
        if (!enabled)
            continue;
        if (mLabelStyle.mFont)
            painter.setFont(mLabelStyle.mFont->mFont);
        if (mLabelStyle.mColour)
            painter.setPen(*mLabelStyle.mColour);
        const QString text = QString::number(v);
        PaintedTexts::Draw(painter, QRect(1, int(gy - 7.5), 19, 15), Qt::AlignRight | Qt::AlignVCenter, text);
        PaintedTexts::Draw(painter, QRect(int(w - gx - 9.5), h - 15, 19, 15), Qt::AlignCenter, text);
    }
}

void cGateGraph::paintEvent(QPaintEvent*)
{
    if (mGraphicsDirty)
        UpdateGraphicsProperties();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (!mScalePixmap.isNull())
        painter.drawPixmap(0, 0, mScalePixmap);
    // Before Init there are no pens and no driver values, so the bare scale is all that shows.
    if (!mInitialised)
        return;
    painter.setClipPath(mOuterPath);
    DrawLines(painter);
    if (isEnabled())
        DrawControlPoints(painter);
}

void cGateGraph::DrawLines(QPainter& painter)
{
    const int w = width();
    const int h = height();
    // Both values become pixels: p is how far the curve is pushed down, q how far the threshold
    // lies from the right edge. With Kx() and Ky() returning 4, threshold -20 and depth 10 give q
    // 160 and p 40.
    const SWORD p = SWORD(int(mDepth * Ky()));
    const UWORD q = UWORD(int((mThreshold - 20) * -Kx()));
    int leftOffset = 0;
    int rightOffset = 0;
    switch (mType.load())
    {
    case eGateTypeGate:
        leftOffset = p;
        break;
    case eGateTypeDucker:
        rightOffset = p;
        break;
    default:
        // An unknown type leaves both offsets at 0, so the plain diagonal is drawn.
        KV_ERR("Unhandled Type: %d", int(mType.load()));
        break;
    }
    QPainterPath path;
    for (int x = 0; x <= w; ++x)
    {
        // The diagonal is shifted down on one side of the threshold: left for a gate, right for a
        // ducker. In a graph of 368 by 368 with q 160 the step lies at x 208; a gate with p 40 has
        // y 308 at x 100 instead of 268.
        const double y = h - x * mAspect + (x < w - q ? leftOffset : rightOffset);
        if (x == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    // The closing side lies a pen width beyond the right edge, where its stroke is not seen; the
    // fill reaches down to the bottom corner.
    path.lineTo(w + mCurvePen.widthF(), 0);
    path.lineTo(w + mCurvePen.widthF(), h);
    painter.setPen(mBypassed ? mShadePen : mCurvePen);
    painter.setBrush(mBypassed ? GraphStyles::BypassedFill() : GraphStyles::DuckerFill());
    painter.drawPath(path);
}

void cGateGraph::DrawControlPoints(QPainter& painter)
{
    const UWORD q = UWORD(int((mThreshold - 20) * -Kx()));
    const int x = width() - q;
    const int y = int((mThreshold - 20) * -Ky());
    const SWORD p = SWORD(int(mDepth * Ky()));
    mHandles[eThresholdPoint] = QPoint(x, y);
    // The depth handle hangs p below the threshold handle, held at the bottom edge so that a large
    // depth leaves it within reach. In the example of DrawLines the handles lie at (208, 160) and
    // (208, 200).
    mHandles[eDepthPoint] = QPoint(x, std::min<int>(height(), SWORD(y + p)));
    GraphStyles::DrawThresholdMarker(painter, y, mHandleColours[eThresholdPoint], 0);
    const bool both = mCurrentDragPoint == eThresholdAndDepthPoint;
    for (int handle = eDepthPoint; handle <= eThresholdPoint; ++handle)
        GraphStyles::DrawHandle(painter, mHandles[handle], mHandleColours[handle], both || mCurrentDragPoint == handle);
}

cGateGraph::eGateDragPoint cGateGraph::FindNearestDragPoint(QPoint point) const
{
    return eGateDragPoint(NearestHandle(point, mHandles, 2, 0x3, true, eThresholdAndDepthPoint, eNoPoint));
}

void cGateGraph::BeginGesture(QPoint point)
{
    // A joined drag computes the depth from this starting value, not from the previous move.
    mDepthAtGestureStart = mDepth;
    const eGateDragPoint previous = mCurrentDragPoint;
    mCurrentDragPoint = FindNearestDragPoint(point);
    if (mCurrentDragPoint != eNoPoint && mCurrentDragPoint != eUnusedPoint)
    {
        // A joined selection is held by the threshold handle. The offsets keep the grip where the
        // user touched, so the handle does not jump to the pointer.
        const QPoint handle = mHandles[mCurrentDragPoint == eDepthPoint ? eDepthPoint : eThresholdPoint];
        mGestureOffsetX = handle.x() - point.x();
        mGestureOffsetY = handle.y() - point.y();
        mLastGesturePoint = handle;
    }
    if (mCurrentDragPoint != previous)
        emit DragPointSelected(mCurrentDragPoint);
    cDrawingUtility::Update(this);
}

void cGateGraph::UpdateGesture(QPoint point)
{
    const QPoint q(point.x() + mGestureOffsetX, point.y() + mGestureOffsetY);
    auto dragThreshold = [&] {
        // Works on the distance since the last move: 8 pixels to the right with Kx() returning 4
        // add 2 dB.
        mThreshold = GateGraphLimits::ClampThreshold(mThreshold + (q.x() - mLastGesturePoint.x()) / Kx());
        mThresholdUnchanged = false;
    };
    switch (mCurrentDragPoint)
    {
    case eDepthPoint:
        mDepth = GateGraphLimits::ClampDepth(mDepth + SWORD(q.y() - mLastGesturePoint.y()) / Ky());
        mDepthUnchanged = false;
        break;
    case eThresholdPoint:
        dragThreshold();
        break;
    case eThresholdAndDepthPoint:
    {
        dragThreshold();
        // Measures how far the grip lies below the diagonal at its own x. With height 368, aspect
        // 1 and the grip at (208, 180), that is 180 - 160 = 20, which adds 5 dB to the starting
        // depth when Ky() returns 4.
        const float below = float(int(q.y() - (height() - q.x() * mAspect)));
        mDepth = GateGraphLimits::ClampDepth(mDepthAtGestureStart + below / Ky());
        mDepthUnchanged = false;
        break;
    }
    default:
        break;
    }
    mLastGesturePoint = q;
    cDrawingUtility::Update(this);
}

void cGateGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mInitialised && isEnabled())
        BeginGesture(event->localPos().toPoint());
}

void cGateGraph::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && mInitialised && mCurrentDragPoint != eNoPoint)
        UpdateGesture(event->localPos().toPoint());
}

void cGateGraph::mouseReleaseEvent(QMouseEvent* event)
{
    // The selection outlasts the release, so the handle stays highlighted. When a joined pair is
    // released out of reach of both handles, it stays joined.
    if (event->button() != Qt::LeftButton)
        return;
    // Handles that lay together part into the one nearer the release.
    if (mCurrentDragPoint == eThresholdAndDepthPoint)
        mCurrentDragPoint = eGateDragPoint(
            NearestHandle(event->localPos().toPoint(), mHandles, 2, 0x3, false, mCurrentDragPoint, mCurrentDragPoint));
    cDrawingUtility::Update(this);
}

void cGateGraph::resizeEvent(QResizeEvent* event)
{
    cDynamicsGraphBase::resizeEvent(event);
    InitBasedOnSize();
    // The outline path and the scale pixmap still have the old size; the next paint rebuilds them.
    mGraphicsDirty = true;
    if (mInitialised)
    {
        // The driver's stored values are written on the message-pump thread, so they are read back
        // under the dispatch lock. The driver exists whenever mInitialised is set.
        cSyscallPollLocker locker;
        mDriver->FlushGraphDataToDisplayWin();
    }
}

// ---- cGateGraphWidget

cGateGraphWidget::cGateGraphWidget(QWidget* parent)
    : QWidget(parent)
    , mT(std::max(1.0, cScreenScaling::GetScalingFactor()))
    , mGraph(new cGateGraph(this))
{
    mGraph->SetOpaqueCornerColour(mBorderColour);
    connect(mGraph, &cGateGraph::DragPointSelected, this, &cGateGraphWidget::GateGraphDragPointSelected);
}

cGateGraphWidget::~cGateGraphWidget() = default;

void cGateGraphWidget::GateGraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint)
{
    emit DragPointSelected(DragPoint);
}

void cGateGraphWidget::ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint)
{
    mGraph->ExternalSetCurrentDragpoint(DragPoint);
}

void cGateGraphWidget::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    mGraph->SetOpaqueCornerColour(colour);
    mBorderDirty = true;
    update();
}

void cGateGraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int inset = int(mT);
    // The lost fractions fall to the right and bottom: with mT 1.5 and width 200 the graph starts
    // at 1 and is 197 wide, which leaves 2 on the right.
    mGraph->setGeometry(inset, inset, int(width() - 2 * mT), int(height() - 2 * mT));
    mBorderDirty = true;
}

void cGateGraphWidget::paintEvent(QPaintEvent*)
{
    // With an empty size the flag stays set, so the border is drawn once there is an area. The
    // block also ends the pixmap's painter before the pixmap itself is drawn.
    if (mBorderDirty && width() > 0 && height() > 0)
    {
        mBorderDirty = false;
        mBorderPixmap = QPixmap(size());
        mBorderPixmap.fill(Qt::transparent);
        QPainter painter(&mBorderPixmap);
        QPainterPath border;
        border.addRoundedRect(QRectF(0, 0, width(), height()), 0, 0);
        painter.fillPath(border, GraphStyles::SilverBrush(QSizeF(width(), height())));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBorderPixmap);
}
