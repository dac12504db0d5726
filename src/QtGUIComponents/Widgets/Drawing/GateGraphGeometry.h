#pragma once

// Where a gate graph puts things: the 1:1 diagonal of a 92 dB square that
// drops by the depth below the threshold (a gate) or above it (a ducker),
// the threshold and depth handles on it, which handle a touch takes, and
// how a drag moves the threshold and the depth. The widget graph and the
// QML graph both draw from here, so the two always agree to the pixel.
//
// W and H are the graph's size in pixels; kx = W / 92 and ky = H / 92 are
// the pixels per dB across and down. The threshold lies at x = W - q with
// q = trunc((T - 20) * -kx), so +20 dB is the right edge; the depth drops
// the line by trunc(depth * ky) pixels.

#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

namespace GateGraphGeometry
{
constexpr float cDepthMinimum = 0.0f;
constexpr float cDepthMaximum = 60.0f;
constexpr float cThresholdMinimum = -72.0f;
constexpr float cThresholdMaximum = 12.0f;
constexpr float cDecibelsAcross = 92.0f;

enum eGateType
{
    GATE = 0,
    DUCKER = 1
};

// Which handle a touch takes: the two together when they overlap.
enum eDragPoint
{
    DEPTH_POINT = 0,
    THRESHOLD_POINT = 1,
    BOTH_POINTS = 3,
    NO_POINT = 4
};

struct sScale
{
    float mKx;     // pixels per dB across
    float mKy;     // pixels per dB down
    float mAspect; // H / W, 0 for an empty graph
};

struct sHandles
{
    QPoint mThreshold;
    QPoint mDepth;
};

sScale ScaleFor(QSizeF size);
float ClampDepth(float depth);
float ClampThreshold(float threshold);

// The x of the threshold and its offset q from the right edge.
int ThresholdOffset(QSizeF size, float threshold);

// Both handles; the depth handle sits below the threshold handle for both
// types, never below the graph.
sHandles Handles(QSizeF size, float depth, float threshold);

// The line, one point per pixel column from x = 0 to W, then out to the
// right beyond the pen and down to the bottom, so that filling it shades
// the part below the line. An unknown type draws the undropped diagonal
// and reports it through knownType.
QPolygonF Curve(QSizeF size, float depth, float threshold, int type, float penWidth, bool* knownType = nullptr);

// The handle a touch at point takes: the nearer within 32 s pixels, both
// when the handles lie closer than 16 s; NO_POINT when none is near.
// Handles at (0, 0) count as not yet placed.
eDragPoint NearestDragPoint(const sHandles& handles, QPoint point, double scaling);

// A drag of dx pixels across moves the threshold, dy down adds depth.
float ThresholdAfterDrag(QSizeF size, float threshold, int dx);
float DepthAfterDrag(QSizeF size, float depth, int dy);
// Both handles together: the depth follows the point's distance below the
// diagonal, added to the depth the drag began with.
float DepthBelowDiagonal(QSizeF size, float depthAtStart, QPoint point);
} // namespace GateGraphGeometry
