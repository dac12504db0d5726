/*
 * Draws the transfer curve of a compressor or ducker over a dB grid and turns mouse drags on its
 * handles into new values. Setters store a value and mark the curve dirty; the next paint rebuilds
 * whatever is stale, draws the curve and, on an enabled widget, places the handles. A mouse press
 * is tested against those painted positions, so a paint has to come before a drag. A drag writes
 * the value and clears its unchanged flag, which lets the driver send it on its next tick.
 */
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphDriver.h"
#include "ZEMQtGUIComponents/Graphs/GraphStyles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

cCompressorGraphWidget::cCompressorGraphWidget(QWidget* parent)
    : cDynamicsGraphBase(parent, GraphStyles::LabelStyle9())
    , mHandleColours{QColor(237, 28, 36), QColor(140, 197, 64), QColor(0, 255, 255), QColor(237, 28, 36)}
    , mT(std::max(1.0, cScreenScaling::GetScalingFactor()))
{
    // InitBasedOnSize derives the offset and the curve's length from mSide, so the side must be
    // set first, here as in resizeEvent.
    mSide = std::min(width(), height());
    InitBasedOnSize();
}

cCompressorGraphWidget::~cCompressorGraphWidget()
{
    DeleteDriver(mDriver);
}

void cCompressorGraphWidget::Init(const char* name)
{
    MakeDriver(mDriver, name, this, "cCompressorGraphWidget");
}

void cCompressorGraphWidget::ForceSquare(QSize size)
{
    const int side = std::min(size.width(), size.height());
    resize(side, side);
}

void cCompressorGraphWidget::ValueChanged()
{
    // The curve is not computed here but in paintEvent, so several setters in a row cost one
    // calculation.
    mCurveDirty = true;
    cDrawingUtility::Update(this);
}

void cCompressorGraphWidget::SetGain(float dB)
{
    mGain = dB;
    ValueChanged();
}

void cCompressorGraphWidget::SetThreshold(float dB)
{
    mThreshold = dB;
    ValueChanged();
}

void cCompressorGraphWidget::SetRatio(UWORD index)
{
    mRatio = index;
    ValueChanged();
}

void cCompressorGraphWidget::SetCompressType(eCompressType type)
{
    mCompressType = type;
    ValueChanged();
}

void cCompressorGraphWidget::SetDepth(float dB)
{
    // Uses the same 0 to 60 dB range as a drag in UpdateGesture.
    mDepth = std::min(60.0f, std::max(0.0f, dB));
    ValueChanged();
}

void cCompressorGraphWidget::SetSoftKnee(bool on)
{
    mSoftKnee = on;
    ValueChanged();
}

void cCompressorGraphWidget::SetAmplifier76Ratio(eAmplifier76Ratio ratio)
{
    mA76Ratio = ratio;
    ValueChanged();
}

void cCompressorGraphWidget::SetAmplifier76ABState(bool on)
{
    mA76ABState = on;
    ValueChanged();
}

void cCompressorGraphWidget::SetAmplifier76InGain(float dB)
{
    mA76InGain = dB;
    ValueChanged();
}

void cCompressorGraphWidget::SetAmplifier76OutGain(float dB)
{
    mA76OutGain = dB;
    ValueChanged();
}

void cCompressorGraphWidget::SetBypass(bool bypass)
{
    // Bypass changes only pens and fills, so the curve stays valid and a repaint is enough.
    mBypassed = bypass;
    cDrawingUtility::Update(this);
}

void cCompressorGraphWidget::RequestLineCalculation()
{
    ValueChanged();
}

void cCompressorGraphWidget::SetPoint(UWORD column, float dB)
{
    // Entries are pixels below the top edge, so a negative level becomes a positive number. A
    // column past the end is ignored, and the next UpdateLineCalculation overwrites what is set
    // here.
    if (column < mCurve.size())
        mCurve[column] = -PixelsPerDb() * dB;
}

QPoint cCompressorGraphWidget::HandlePosition(eCompDragPoint point) const
{
    // Only the four single handles have a position; other values, such as the combined point, give
    // a null point.
    return point >= eDepthPoint && point <= eGainPoint ? mHandles[point] : QPoint();
}

void cCompressorGraphWidget::ExternalSetCurrentDragpoint(eCompDragPoint DragPoint)
{
    mCurrentDragPoint = DragPoint;
    cDrawingUtility::Update(this);
}

cCompressorGraphWidget::eStyle cCompressorGraphWidget::Style() const
{
    const SLONG type = mCompressType;
    if (type == eCompressDucker)
        return eDuckerStyle;
    // The range test relies on the enumerators from manual peak to 16 VU being consecutive and all
    // drawn as compressors.
    if ((type >= eCompressManualPeak && type <= eCompress16VU) || type == eCompressPeakLimiter76)
        return eCompressorStyle;
    return eUnknownStyle;
}

void cCompressorGraphWidget::InitBasedOnSize()
{
    // A shift of 2 dB on a 92 dB scale: a side of 460 gives -10 pixels. The curve has its knee 18
    // dB below the threshold value, while grid and handles count from 20 dB, and this closes the
    // gap.
    mOffset = SBYTE(int(-2.0 * mSide / 92.0));
    mAspect = width() > 0 ? float(height()) / float(width()) : 1.0f;
    // One entry per pixel column. A side of 0 leaves the curve empty, which paintEvent and
    // UpdateLineCalculation both check for.
    mCurve.assign(size_t(std::max(mSide, 0)), 0.0f);
    mCurveDirty = true;
}

void cCompressorGraphWidget::UpdateGraphicsProperties()
{
    // Cleared first, so the repaint requested at the end does not start another rebuild.
    mGraphicsDirty = false;
    CreateScalePixmap();
    mOuterPath = QPainterPath();
    mOuterPath.addRoundedRect(QRectF(0, 0, mSide, mSide), 0, 0);
    mBackgroundBrush = GraphStyles::SilverBrush(QSizeF(mSide, mSide));
    // The inner path is the clip for everything after the background, which leaves a border of
    // this width visible.
    const int inset = int(mT);
    mInnerPath = QPainterPath();
    mInnerPath.addRoundedRect(QRectF(inset, inset, mSide - 2 * inset, mSide - 2 * inset), 0, 0);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    cDrawingUtility::Update(this);
}

void cCompressorGraphWidget::CreateScalePixmap()
{
    // paintEvent tests for the null pixmap and then skips the grid.
    if (mSide <= 0)
    {
        mScalePixmap = QPixmap();
        return;
    }
    mScalePixmap = QPixmap(mSide, mSide);
    mScalePixmap.fill(GraphStyles::ScaleBackground());
    if (!mDrawScale)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const float k = PixelsPerDb();
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    const QPen gridPen(GraphStyles::ScaleGrid(), s);
    const bool enabled = isEnabled();
    // A disabled graph has no labels, so its grid lines run on into the space they would take.
    const int labelHeight = enabled ? 15 : 0;
    const int labelWidth = enabled ? 19 : 0;
    for (int v = 0; v >= -60; v -= 20)
    {
        const UWORD g = UWORD(int(k * (20 - v)));
        // Set again on each pass, because drawing the labels may have left the label colour in the
        // painter.
        painter.setPen(gridPen);
        const double x = (mSide - 1 - g) + 0.5;
        painter.drawLine(QPointF(x, mT), QPointF(x, mSide - 1 - labelHeight));
        painter.drawLine(QPointF(labelWidth + 2, g + 0.5), QPointF(mSide - mT, g + 0.5));
        if (!enabled)
            continue;
        if (mLabelStyle.mFont)
            painter.setFont(mLabelStyle.mFont->mFont);
        if (mLabelStyle.mColour)
            painter.setPen(*mLabelStyle.mColour);
        const QString text = QString::number(v);
        // The boxes are 19 by 15 pixels, and the 7.5 and 9.5 are half of that, centring each label
        // on its grid line.
        PaintedTexts::Draw(painter, QRect(0, int(g - 7.5), 19, 15), Qt::AlignRight | Qt::AlignVCenter, text);
        PaintedTexts::Draw(painter, QRect(int(mSide - 1 - g - 9.5), mSide - 1 - 15, 19, 15), Qt::AlignCenter, text);
    }
}

void cCompressorGraphWidget::UpdateLineCalculation()
{
    mCurveDirty = false;
    if (mCurve.empty())
        return;
    CompressorCurve::sParameters p;
    p.mType = mCompressType;
    p.mThreshold = mThreshold;
    p.mRatioIndex = mRatio;
    p.mSoftKnee = mSoftKnee;
    p.mA76Ratio = mA76Ratio;
    p.mA76ABState = mA76ABState;
    p.mA76InGain = mA76InGain;
    // Compute writes dB into the curve's own storage and the loop below turns it into pixels: at 5
    // pixels per dB, -10 dB becomes 50 below the top. Make-up gain is not included, since
    // DrawCompressorStyleLines adds it.
    CompressorCurve::Compute(p, int(mCurve.size()), mCurve.data());
    const float k = -PixelsPerDb();
    for (float& entry : mCurve)
        entry *= k;
}

int cCompressorGraphWidget::RatioColumn() const
{
    const double s = cScreenScaling::GetScalingFactor();
    // Takes back the shift by mOffset used in drawing, to find the curve entry near the ratio
    // handle. With side 920 and scaling 1 this is 919 - 10 + 20 = 929, so it is clamped to the
    // last column, 919. The side must be at least 1.
    const int column = int(mSide - 1 - 10 * s - mOffset);
    return std::min(std::max(column, 0), mSide - 1);
}

void cCompressorGraphWidget::paintEvent(QPaintEvent*)
{
    // Must come before any drawing, as the paths, brush and pixmap used below are made there.
    if (mGraphicsDirty)
        UpdateGraphicsProperties();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(mOuterPath, mBackgroundBrush);
    painter.setClipPath(mInnerPath);
    if (!mScalePixmap.isNull())
        painter.drawPixmap(0, 0, mScalePixmap);
    // A widget with no side has no curve to draw.
    if (!mInitialised || mCurve.empty())
        return;
    // Lines and ratio handle both read mCurve, so it has to be current before either is drawn.
    if (mCurveDirty)
        UpdateLineCalculation();
    DrawLines(painter);
    if (isEnabled())
        DrawControlPoints(painter);
}

void cCompressorGraphWidget::DrawLines(QPainter& painter)
{
    switch (Style())
    {
    case eCompressorStyle:
        DrawCompressorStyleLines(painter);
        break;
    case eDuckerStyle:
        DrawDuckerStyleLines(painter);
        break;
    default:
        KV_ERR("Unhandled mCompressType: %d", int(mCompressType.load()));
        break;
    }
}

void cCompressorGraphWidget::DrawCompressorStyleLines(QPainter& painter)
{
    const double s = cScreenScaling::GetScalingFactor();
    const float k = PixelsPerDb();
    int left = int(s + mT);
    int right = int(mSide - 1 - s);
    if (isEnabled())
    {
        left = int(left + 8 * s);
        right = int(right - 8 * s);
    }
    const int top = int(mT);
    const double gainTop = mT;
    const int bottom = mSide - 1;
    const int h = height();
    const bool bypassed = mBypassed;

    // The filled area follows the curve without gain; the line drawn after it includes the gain.
    // The path starts along the bottom edge, and filling closes it from the last curve point.
    QPainterPath shape;
    shape.moveTo(right - 1, h);
    shape.lineTo(0, h);
    for (int i = 1; i < mSide; ++i)
    {
        // Both drawing loops shift the curve left and down by the size of mOffset, which is
        // negative. They start at entry 1 and skip points outside the drawing area.
        const double x = i + mOffset - 1;
        const double y = mCurve[i] - mOffset;
        if (x >= left && x <= right && y >= top && y <= bottom)
            shape.lineTo(x, y);
    }
    QColor fill = bypassed ? mShadePen.color() : mCurvePen.color();
    fill.setAlpha(100);
    painter.setPen(mShadePen);
    painter.setBrush(fill);
    painter.drawPath(shape);

    const float gain = mCompressType == eCompressPeakLimiter76 ? mA76OutGain.load() : mGain.load();
    // Gain moves the line up, towards smaller y: 6 dB at 5 pixels per dB gives -30.
    const SWORD o = SWORD(int(gain * -k));
    QPainterPath line;
    bool started = false;
    for (int i = 1; i < mSide; ++i)
    {
        const double x = i + mOffset - 1;
        const double y = mCurve[i] + o - mOffset;
        if (x < left || x > right || y < gainTop || y > bottom)
            continue;
        // The first visible point opens the path, so no line is drawn to it from the origin.
        if (!started)
            line.moveTo(x, y);
        else
            line.lineTo(x, y);
        started = true;
    }
    painter.setPen(bypassed ? mShadePen : mCurvePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}

void cCompressorGraphWidget::DrawDuckerStyleLines(QPainter& painter)
{
    const float k = PixelsPerDb();
    const int w = width();
    const int h = height();
    const SWORD p = SWORD(int(mDepth * k));
    // Distance of the threshold from the right edge: -20 dB at 5 pixels per dB gives 200. Drags
    // stop at 18 dB, which keeps it at 2 dB or more.
    const UWORD q = UWORD(int((mThreshold - 20) * -k));
    QPainterPath path;
    for (int x = 0; x <= w; ++x)
    {
        // Input equals output along the diagonal, and mAspect lets it reach the top right corner
        // of a widget that is not square. From the threshold column on, the line drops by the
        // depth.
        double y = h - x * mAspect;
        if (x >= w - q)
            y += p;
        if (x == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    const QPen& pen = mBypassed ? mShadePen : mCurvePen;
    // Going one pen width past the right edge keeps the outline of that side out of view.
    path.lineTo(w + mCurvePen.widthF(), 0);
    path.lineTo(w + mCurvePen.widthF(), h);
    painter.setPen(pen);
    painter.setBrush(mBypassed ? GraphStyles::BypassedFill() : GraphStyles::DuckerFill());
    painter.drawPath(path);
}

void cCompressorGraphWidget::DrawControlPoints(QPainter& painter)
{
    switch (Style())
    {
    case eCompressorStyle:
        DrawCompressorStyleControlPoints(painter);
        break;
    case eDuckerStyle:
        DrawDuckerStyleControlPoints(painter);
        break;
    default:
        KV_ERR("Unhandled mCompressType: %d", int(mCompressType.load()));
        break;
    }
}

void cCompressorGraphWidget::DrawCompressorStyleControlPoints(QPainter& painter)
{
    const double s = cScreenScaling::GetScalingFactor();
    const float k = PixelsPerDb();
    const UWORD distance = UWORD(int((mThreshold - 20) * -k));
    // Equal distances from the right and the top put the handle on the diagonal. With side 460,
    // threshold -20 and 5 pixels per dB it is at (259, 200).
    mHandles[eThresholdPoint] = QPoint(UWORD(mSide - 1 - distance), distance);
    const int column = RatioColumn();
    mHandles[eRatioPoint] = QPoint(int(mSide - 1 - 10 * s), int(mCurve[column] - mOffset));
    const float gain = mCompressType == eCompressPeakLimiter76 ? mA76OutGain.load() : mGain.load();
    const SWORD p = SWORD(int(gain * k));
    // The handle stays near the left edge and rises with the gain, starting just above the bottom
    // at 0 dB.
    mHandles[eGainPoint] = QPoint(int(9 * s + mT), int(mSide - 1 - (8 * s + p + mT)));
    GraphStyles::DrawThresholdMarker(painter, mHandles[eThresholdPoint].y(), mHandleColours[eThresholdPoint], mT);
    // Relies on the threshold, ratio and gain points being consecutive enumerators.
    for (int handle = eThresholdPoint; handle <= eGainPoint; ++handle)
        GraphStyles::DrawHandle(painter, mHandles[handle], mHandleColours[handle], mCurrentDragPoint == handle);
}

void cCompressorGraphWidget::DrawDuckerStyleControlPoints(QPainter& painter)
{
    const float k = PixelsPerDb();
    const UWORD q = UWORD(int((mThreshold - 20) * -k));
    const int x = width() - q;
    const UWORD y = UWORD(int((mThreshold - 20) * -k));
    mHandles[eThresholdPoint] = QPoint(x, y);
    // Both handles share one x, with the depth handle below the threshold by the depth and held at
    // the widget's bottom edge. At depth 0 they coincide.
    mHandles[eDepthPoint] = QPoint(x, std::min<int>(height(), SWORD(y + int(mDepth * k))));
    GraphStyles::DrawThresholdMarker(painter, y, GraphStyles::ThresholdYellow(), 0);
    const bool both = mCurrentDragPoint == eThresholdAndDepthPoint;
    GraphStyles::DrawHandle(painter, mHandles[eDepthPoint], GraphStyles::DepthRed(),
                            both || mCurrentDragPoint == eDepthPoint);
    GraphStyles::DrawHandle(painter, mHandles[eThresholdPoint], GraphStyles::ThresholdYellow(),
                            both || mCurrentDragPoint == eThresholdPoint);
}

cCompressorGraphWidget::eCompDragPoint cCompressorGraphWidget::FindNearestDragPoint(QPoint point) const
{
    // One bit per handle. Limiting the set to the current style keeps positions left from another
    // style from being picked.
    unsigned considered = 0xF;
    switch (Style())
    {
    case eCompressorStyle:
        considered = 1u << eThresholdPoint | 1u << eRatioPoint | 1u << eGainPoint;
        break;
    case eDuckerStyle:
        considered = 1u << eDepthPoint | 1u << eThresholdPoint;
        break;
    default:
        KV_ERR("Unhandled mCompressType: %d", int(mCompressType.load()));
        break;
    }
    return eCompDragPoint(
        NearestHandle(point, mHandles, 4, considered, Style() == eDuckerStyle, eThresholdAndDepthPoint, eNoPoint));
}

void cCompressorGraphWidget::BeginGesture(QPoint point)
{
    // Dragging threshold and depth together works from this starting depth, not from the last
    // step's value.
    mDepthAtGestureStart = mDepth;
    const eCompDragPoint previous = mCurrentDragPoint;
    mCurrentDragPoint = FindNearestDragPoint(point);
    if (mCurrentDragPoint <= eGainPoint || mCurrentDragPoint == eThresholdAndDepthPoint)
    {
        const QPoint handle =
            mHandles[mCurrentDragPoint == eThresholdAndDepthPoint ? eThresholdPoint : mCurrentDragPoint];
        // Remembering how far the press was from the handle's centre stops the handle from
        // jumping. A press 3 pixels to the right gives -3, so moving 7 pixels further counts as 7.
        mGestureOffsetX = handle.x() - point.x();
        mGestureOffsetY = handle.y() - point.y();
        mLastGesturePoint = handle;
    }
    // A release resets the point to eNoPoint, so pressing the same handle again is announced
    // again.
    if (mCurrentDragPoint != previous)
        emit DragPointSelected(mCurrentDragPoint);
    cDrawingUtility::Update(this);
}

UWORD cCompressorGraphWidget::GetRatioIndex(QPoint point) const
{
    // Horizontal space between the threshold handle and the right edge, taken from the last paint.
    // It is the divisor below, so zero is caught first.
    const UWORD room = UWORD(mSide - 1 - mHandles[eThresholdPoint].x());
    if (room == 0)
    {
        KV_ERR("No X distance between Threshold and Ratio Control Points! DIV/0!");
        return 0;
    }
    const SWORD rise = std::max<SWORD>(0, SWORD(mHandles[eThresholdPoint].y() - point.y()));
    // The ratio is chosen by the slope from the threshold handle to the pointer. A pointer below
    // the handle counts as flat, and slopes above 1 as 1.
    const float slope = std::min(1.0f, float(rise) / float(room));
    // Slope 1 gives index 0 and a flat line gives 40, the last entry. With a rise of 100 over 200
    // pixels the index is 40 - 20 = 20, which is a ratio of 3 in the standard list.
    return UWORD(40 - int(std::floor(40 * slope + 0.5f)));
}

void cCompressorGraphWidget::UpdateGesture(QPoint point)
{
    if (mSide <= 0)
        return;
    const QPoint q(point.x() + mGestureOffsetX, point.y() + mGestureOffsetY);
    // Movement since the last event in dB: with side 460, 10 pixels are 2 dB. Right and up count
    // as positive.
    const float mh = float(q.x() - mLastGesturePoint.x()) * 92.0f / float(mSide);
    const float mv = float(mLastGesturePoint.y() - q.y()) * 92.0f / float(mSide);
    auto dragThreshold = [&] {
        mThreshold = std::min(18.0f, std::max(-46.0f, mThreshold + mh));
        mThresholdUnchanged = false;
    };
    switch (mCurrentDragPoint)
    {
    case eDepthPoint:
        mDepth = std::min(60.0f, std::max(0.0f, mDepth - mv));
        mDepthUnchanged = false;
        break;
    case eThresholdPoint:
        dragThreshold();
        break;
    case eRatioPoint:
        mRatio = GetRatioIndex(q);
        mRatioUnchanged = false;
        break;
    case eGainPoint:
    {
        // Clamped in units of 1/256 dB, where 4608 is 18 dB.
        const float gain = std::min(4608.0f, std::max(0.0f, (mGain + mv) * 256.0f));
        mGain = gain / 256.0f;
        mGainUnchanged = false;
        break;
    }
    case eThresholdAndDepthPoint:
    {
        dragThreshold();
        // Pixels by which the pointer is below the diagonal. With side 460, 50 pixels add 10 dB to
        // the depth the gesture began with.
        const float below = float(int(q.y() - (height() - q.x() * mAspect)));
        mDepth = std::min(60.0f, std::max(0.0f, mDepthAtGestureStart + below * 92.0f / float(mSide)));
        mDepthUnchanged = false;
        break;
    }
    default:
        break;
    }
    // Must follow the switch, which measures its movement from the previous point.
    mLastGesturePoint = q;
    ValueChanged();
}

void cCompressorGraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mInitialised && isEnabled())
        BeginGesture(event->localPos().toPoint());
}

void cCompressorGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mInitialised || mCurrentDragPoint == eNoPoint)
        return;
    // The combined point has no position of its own, so the threshold handle stands for it. A null
    // position means that no paint has placed the handle yet.
    const eCompDragPoint placed = mCurrentDragPoint == eThresholdAndDepthPoint ? eThresholdPoint : mCurrentDragPoint;
    if (placed > eGainPoint || mHandles[placed].isNull())
        return;
    UpdateGesture(event->localPos().toPoint());
}

void cCompressorGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends the drag without emitting DragPointSelected.
    if (event->button() == Qt::LeftButton)
        mCurrentDragPoint = eNoPoint;
}

void cCompressorGraphWidget::resizeEvent(QResizeEvent* event)
{
    cDynamicsGraphBase::resizeEvent(event);
    mSide = std::min(width(), height());
    InitBasedOnSize();
    mGraphicsDirty = true;
    if (mInitialised)
    {
        // The driver's values otherwise belong to the message pump, so the lock is held while this
        // handler has them read back into the widget.
        cSyscallPollLocker locker;
        mDriver->FlushGraphDataToDisplayWin();
    }
}
