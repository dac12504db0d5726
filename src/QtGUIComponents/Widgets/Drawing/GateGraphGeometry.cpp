/*
 * Computes the handles and the curve of a gate or ducker graph from its size, depth and threshold,
 * and turns touches and drags back into values. ScaleFor supplies the pixels per decibel used in
 * both directions, and the clamp functions bound values on the way in and out. Nothing is stored
 * between calls, so the caller keeps the depth and threshold.
 */
#include "QtGUIComponents/Widgets/Drawing/GateGraphGeometry.h"

#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include <QLineF>
#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace GateGraphGeometry
{
sScale ScaleFor(QSizeF size)
{
    const float w = static_cast<float>(size.width());
    const float h = static_cast<float>(size.height());
    // A 920 x 460 graph gives 10 and 5 pixels per dB and an aspect of 0.5. Zero width gets aspect
    // 0 instead of a division by zero.
    return {w / cDecibelsAcross, h / cDecibelsAcross, w > 0.0f ? h / w : 0.0f};
}

float ClampDepth(float depth)
{
    // NaN becomes the minimum, so the casts to int further on start from a finite number.
    return std::isnan(depth) ? cDepthMinimum : std::min(cDepthMaximum, std::max(cDepthMinimum, depth));
}

float ClampThreshold(float threshold)
{
    return std::isnan(threshold) ? cThresholdMinimum
                                 : std::min(cThresholdMaximum, std::max(cThresholdMinimum, threshold));
}

int ThresholdOffset(QSizeF size, float threshold)
{
    // At 10 pixels per dB a threshold of -20 gives -40 * -10 = 400 pixels from the right edge. The
    // clamp to +12 dB keeps the offset at 80 or more there.
    return static_cast<quint16>(static_cast<int>((ClampThreshold(threshold) - 20.0f) * -ScaleFor(size).mKx));
}

sHandles Handles(QSizeF size, float depth, float threshold)
{
    const sScale scale = ScaleFor(size);
    const int x = static_cast<int>(size.width()) - ThresholdOffset(size, threshold);
    const int y = static_cast<int>((ClampThreshold(threshold) - 20.0f) * -scale.mKy);
    const int drop = static_cast<qint16>(static_cast<int>(ClampDepth(depth) * scale.mKy));
    // On the 920 x 460 graph, threshold -20 and depth 30 put the handles at (520, 200) and (520,
    // 350). The minimum stops a deep setting at the bottom edge.
    const int depthY = std::min(static_cast<int>(size.height()), static_cast<int>(static_cast<qint16>(y + drop)));
    return {QPoint(x, y), QPoint(x, depthY)};
}

QPolygonF Curve(QSizeF size, float depth, float threshold, int type, float penWidth, bool* knownType)
{
    const sScale scale = ScaleFor(size);
    const int w = static_cast<int>(size.width());
    const double h = size.height();
    const int drop = static_cast<qint16>(static_cast<int>(ClampDepth(depth) * scale.mKy));
    const int thresholdX = w - ThresholdOffset(size, threshold);
    int left = 0;
    int right = 0;
    if (type == GATE)
        left = drop;
    else if (type == DUCKER)
        right = drop;
    if (knownType != nullptr)
        *knownType = type == GATE || type == DUCKER;

    QPolygonF curve;
    curve.reserve(w + 3);
    // The threshold column itself counts as right of the threshold. For a gate with the values
    // above, column 519 lies at 460 - 259.5 + 150 = 350.5 and column 520 at 200. The points are
    // not clamped, so a gate's dropped part can run below the graph.
    for (int x = 0; x <= w; ++x)
        curve << QPointF(x, h - x * static_cast<double>(scale.mAspect) + (x < thresholdX ? left : right));
    curve << QPointF(w + penWidth, 0.0) << QPointF(w + penWidth, h);
    return curve;
}

eDragPoint NearestDragPoint(const sHandles& handles, QPoint point, double scaling)
{
    const int apart = static_cast<int>(QLineF(handles.mDepth, handles.mThreshold).length());
    // At scaling 1, handles 12 pixels apart overlap, and a touch near either one takes both.
    const bool overlapping = 16.0 * scaling > apart;
    const int side = static_cast<int>(16.0 * scaling);
    auto square = [&](QPoint centre) {
        return QRect(static_cast<int>(centre.x() - 8.0 * scaling), static_cast<int>(centre.y() - 8.0 * scaling), side,
                     side);
    };
    // The reach is the first distance to beat. Comparisons are strict, so a touch equally far from
    // both handles takes the depth handle, which is tested first.
    unsigned int best = static_cast<unsigned int>(32.0 * scaling);
    eDragPoint result = NO_POINT;
    if (!handles.mDepth.isNull())
    {
        const unsigned int distance = cUIUtility::GetLocationDelta(point, square(handles.mDepth));
        if (distance < best)
        {
            if (overlapping)
                return BOTH_POINTS;
            result = DEPTH_POINT;
            best = distance;
        }
    }
    if (!handles.mThreshold.isNull() && cUIUtility::GetLocationDelta(point, square(handles.mThreshold)) < best)
        result = overlapping ? BOTH_POINTS : THRESHOLD_POINT;
    return result;
}

float ThresholdAfterDrag(QSizeF size, float threshold, int dx)
{
    const float kx = ScaleFor(size).mKx;
    // At 10 pixels per dB, 50 pixels to the right add 5 dB. An empty graph has no scale to divide
    // by, so the threshold is only clamped.
    return kx > 0.0f ? ClampThreshold(threshold + static_cast<float>(dx) / kx) : ClampThreshold(threshold);
}

float DepthAfterDrag(QSizeF size, float depth, int dy)
{
    const float ky = ScaleFor(size).mKy;
    return ky > 0.0f ? ClampDepth(depth + static_cast<float>(static_cast<qint16>(dy)) / ky) : ClampDepth(depth);
}

float DepthBelowDiagonal(QSizeF size, float depthAtStart, QPoint point)
{
    const sScale scale = ScaleFor(size);
    if (scale.mKy <= 0.0f)
        return ClampDepth(depthAtStart);
    // On the 920 x 460 graph the diagonal at x = 520 is at y = 200, so a touch at y = 250 adds 50
    // / 5 = 10 dB. Touches above the diagonal reduce the depth. Each call starts from
    // depthAtStart, so rounding does not build up during a drag.
    const float below = std::trunc(static_cast<float>(point.y() - (size.height() - point.x() * scale.mAspect)));
    return ClampDepth(depthAtStart + below / scale.mKy);
}
} // namespace GateGraphGeometry
