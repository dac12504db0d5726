// The EQ graph's drawing: curves, fills, drag handles and the 0 dB line as
// one triangle strip, clipped to the item one edge at a time.

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <cmath>

namespace PEQPaintDetail
{
using tVertex = cPEQQmlBackEnd::tVertex;

// Channels already scaled by alpha, the form QSGVertexColorMaterial blends with, so r, g and b do
// not exceed a.
struct sPremultiplied
{
    uchar r, g, b, a;
};

// Scales each channel by alpha and truncates: red 200 at alpha 51 gives 0.2 * 200 = 40. Passing
// unscaled channels to Vertex would make translucent colours too bright.
sPremultiplied Premultiply(const QColor& colour)
{
    const double alpha = colour.alpha() / 255.0;
    return {static_cast<uchar>(alpha * colour.red()), static_cast<uchar>(alpha * colour.green()),
            static_cast<uchar>(alpha * colour.blue()), static_cast<uchar>(colour.alpha())};
}

tVertex Vertex(double x, double y, sPremultiplied c)
{
    tVertex v;
    v.set(static_cast<float>(x), static_cast<float>(y), c.r, c.g, c.b, c.a);
    return v;
}

// A zero vector comes back as zero instead of dividing by zero, so repeated curve points yield a
// zero normal rather than NaN vertices.
QPointF Normalised(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0.0 ? v / length : QPointF(0.0, 0.0);
}

// Repeats the last vertex and adds the first new one: a join of zero-area triangles.
void Join(cPEQQmlBackEnd::tStrip& strip, const tVertex& first)
{
    if (strip.empty())
        return;
    const tVertex last = strip.back();
    strip.push_back(last);
    strip.push_back(first);
}

// Cross product of v - p with the edge direction d: positive means outside, zero means on the edge
// and counts as inside. With p = (0, h) and d = (-1, 0) it reduces to v.y - h, so points below the
// item are outside.
float Side(QSGGeometry::Point2D p, QSGGeometry::Point2D d, const tVertex& v)
{
    return (v.x - p.x) * d.y - (v.y - p.y) * d.x;
}
} // namespace PEQPaintDetail

using namespace PEQPaintDetail;

// Two ribbons share the centre line, each fading from the full colour to transparent over half the
// width, which gives soft edges without multisampling.
void cPEQQmlBackEnd::DrawLine(const tPoints& points, const QColor& colour, float width, tStrip& strip)
{
    DrawLineHalf(points, colour, width, true, strip);
    DrawLineHalf(points, colour, width, false, strip);
}

// Builds one side of the line as pairs of a coloured centre vertex and a transparent one offset
// along the normal. Fewer than two points leave the strip untouched, which also keeps n - 2 below
// from wrapping.
void cPEQQmlBackEnd::DrawLineHalf(const tPoints& points, const QColor& colour, float width, bool side, tStrip& strip)
{
    const size_t n = points.size();
    if (n < 2)
        return;
    const sPremultiplied c = Premultiply(colour);
    const sPremultiplied clear{0, 0, 0, 0};
    Join(strip, Vertex(points[0].x(), points[0].y(), c));
    const double s = side ? 1.0 : -1.0;
    const auto normal = [&](size_t segment) {
        const QPointF d = points[segment + 1] - points[segment];
        return Normalised(QPointF(-d.y(), d.x())) * s;
    };
    const double half = width / 2.0;
    for (size_t i = 0; i < n; ++i)
    {
        strip.push_back(Vertex(points[i].x(), points[i].y(), c));
        // An inner point uses the normalised sum of its two neighbouring normals, so both segments
        // share one offset vertex and no gap opens at the bend. The end points have a single
        // segment to take it from. If the curve doubles back on itself the normals cancel and the
        // offset falls on the centre.
        QPointF direction;
        if (i + 1 == n)
            direction = normal(n - 2);
        else
            direction = Normalised(normal(i == 0 ? 0 : i - 1) + normal(i));
        const QPointF offset = points[i] + direction * half;
        strip.push_back(Vertex(offset.x(), offset.y(), clear));
    }
}

// Fills between the curve and baseY with a vertical pair of vertices per point, the curve's first
// and the base line's second.
void cPEQQmlBackEnd::DrawFill(double baseY, const tPoints& points, const QColor& colour, tStrip& strip)
{
    const sPremultiplied c = Premultiply(colour);
    if (points.size() < 2)
        return;
    Join(strip, Vertex(points[0].x(), points[0].y(), c));
    for (size_t i = 0; i < points.size(); ++i)
    {
        const double x = points[i].x();
        const double y = points[i].y();
        strip.push_back(Vertex(x, y, c));
        strip.push_back(Vertex(x, baseY, c));
        if (i + 1 < points.size())
        {
            const double nx = points[i + 1].x();
            const double ny = points[i + 1].y();
            // Strict comparisons leave out points lying on the base line, where the pair already
            // meets, and guarantee ny != y for the division below.
            if ((y < baseY && ny > baseY) || (y > baseY && ny < baseY))
            {
                // From (10, 90) to (12, 110) with baseY 100 this gives 2 * 10 / 20 + 10 = 11.
                const double crossing = (nx - x) * (baseY - y) / (ny - y) + x;
                // The doubled vertex pinches the strip to a point at the crossing. Without it the
                // two pairs would span a twisted quad whose triangles cover area outside the fill.
                strip.push_back(Vertex(crossing, baseY, c));
                strip.push_back(Vertex(crossing, baseY, c));
            }
        }
    }
}

void cPEQQmlBackEnd::DrawDragHandle(const cPEQQmlBandBase* band, tStrip& strip) const
{
    const QPointF centre = band->graphDragPoint();
    tPoints circle;
    // Steps of about ten degrees in radians; the first point is appended again afterwards to close
    // the ring.
    for (float t = 0.0f; t < 6.2831854f; t += 0.1745329277777778f)
        circle.push_back(centre + mDragPointRadius * QPointF(std::cos(t), std::sin(t)));
    circle.push_back(circle.front());
    DrawLine(circle, band->bandLineColor(), mThickLineWidth, strip);
    // An unselected band shows just the ring; the disc below marks the selection.
    if (!band->bandSelected())
        return;
    const sPremultiplied c = Premultiply(band->bandFillColor());
    const tVertex middle = Vertex(centre.x(), centre.y(), c);
    if (!strip.empty())
    {
        const tVertex last = strip.back();
        strip.push_back(last);
        strip.push_back(middle);
    }
    // The second copy of the centre starts the disc after the join, as Join's callers do with
    // their first vertex.
    strip.push_back(middle);
    for (size_t k = 0; k < circle.size(); ++k)
    {
        const tVertex point = Vertex(circle[k].x(), circle[k].y(), c);
        strip.push_back(point);
        // Emulates a triangle fan inside the strip: M, P0, P1, P1, M, P2, P3, P3, M and so on.
        // Returning to the centre after every second point yields the triangles M P0 P1, P1 M P2
        // and M P2 P3, with zero-area ones between them.
        if (k % 2 == 1)
        {
            strip.push_back(point);
            strip.push_back(middle);
        }
    }
}

void cPEQQmlBackEnd::DrawBand(const cPEQQmlBandBase* band, double baseY, bool drawLineAndFill, tStrip& strip) const
{
    // Gray replaces the colours of the line and fill alone; the drag handle keeps the band's own
    // colours when bypassed.
    const bool gray = band->IsBypassed() || mFullyBypassed;
    // Zero or a negative width, such as the -1 a band starts with, selects the default of 2
    // pixels.
    const float width = band->bandLineWidth() > 0.0 ? static_cast<float>(band->bandLineWidth()) : 2.0f;
    if (drawLineAndFill)
    {
        DrawLine(band->GetCurve(), gray ? mGrayLineColor : band->bandLineColor(), width, strip);
        DrawFill(baseY, band->GetCurve(), gray ? mGrayFillColor : band->bandFillColor(), strip);
    }
    if (mShowDragHandles)
        DrawDragHandle(band, strip);
}

// One bit per vertex outside the edge: 1 for a, 2 for b, 4 for c. Code 5 thus means that b alone
// is inside, and 7 that the whole triangle is dropped.
int cPEQQmlBackEnd::GetClipCode(QSGGeometry::Point2D p, QSGGeometry::Point2D d, const tVertex& a, const tVertex& b,
                                const tVertex& c)
{
    return (Side(p, d, a) > 0.0f ? 1 : 0) | (Side(p, d, b) > 0.0f ? 2 : 0) | (Side(p, d, c) > 0.0f ? 4 : 0);
}

// Solves for t where a + t * (b - a) meets the infinite line through p along d, and accepts it
// within the segment a to b. On false, out is left unchanged, which the caller's fallback relies
// on.
bool cPEQQmlBackEnd::GetLineLineSegmentIntersection(QSGGeometry::Point2D p, QSGGeometry::Point2D d, const tVertex& a,
                                                    const tVertex& b, tVertex& out)
{
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float den = d.y * ex - d.x * ey;
    // The segment runs parallel to the edge or has no length, so there is no single crossing.
    if (den == 0.0f)
        return false;
    const float t = (d.y * (p.x - a.x) - d.x * (p.y - a.y)) / den;
    if (t < 0.0f || t > 1.0f)
        return false;
    // Colours are interpolated with the position, so the fade across a line's edge continues
    // unchanged up to the cut.
    const auto mix = [t](uchar from, uchar to) { return static_cast<uchar>(to * t + from * (1.0f - t)); };
    out.set(a.x + t * ex, a.y + t * ey, mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
    return true;
}

// Slides a window of three vertices along the strip and emits the part of each triangle on the
// inner side of one edge. Each step writes just the leading vertices, because the next window
// writes the rest; the last window has no successor and adds them itself. For a, b, c, d with c
// alone outside, code 4 emits a, b, ac, then code 2 emits b, bc, d, cd, d.
cPEQQmlBackEnd::tStrip cPEQQmlBackEnd::ClipTriangleStrip(const tStrip& strip, QSGGeometry::Point2D p,
                                                         QSGGeometry::Point2D d)
{
    // Two vertices or fewer form no triangle, so there is nothing to cut.
    if (strip.size() <= 2)
        return strip;
    tStrip result;
    result.reserve(strip.size() + strip.size() / 4);
    const auto intersect = [&](const tVertex& from, const tVertex& to) {
        tVertex out = to; // the edge's far end stands in when rounding finds no crossing
        if (!GetLineLineSegmentIntersection(p, d, from, to, out))
            KV_ERR("Problem getting intersection");
        return out;
    };
    tVertex a = strip[0];
    tVertex b = strip[1];
    for (size_t i = 2; i < strip.size(); ++i)
    {
        const tVertex c = strip[i];
        const bool last = i + 1 == strip.size();
        switch (GetClipCode(p, d, a, b, c))
        {
        case 0:
            result.push_back(a);
            if (last)
                result.insert(result.end(), {b, c});
            break;
        // The remaining shape is the quad i1, b, c, i2. The next window starts with b and c, which
        // completes its second half.
        case 1:
        {
            const tVertex i1 = intersect(a, b);
            const tVertex i2 = intersect(a, c);
            result.insert(result.end(), {i1, b, i2});
            if (last)
                result.insert(result.end(), {b, c});
            break;
        }
        // With b outside, the next window has code 1 or 5 and begins with this same b-c crossing,
        // so i2 is written here just for the last triangle.
        case 2:
        {
            const tVertex i1 = intersect(a, b);
            const tVertex i2 = intersect(b, c);
            result.insert(result.end(), {a, i1, c});
            if (last)
                result.insert(result.end(), {i2, c});
            break;
        }
        case 3:
        {
            const tVertex i1 = intersect(a, c);
            const tVertex i2 = intersect(b, c);
            // Doubled to restart the strip with zero-area triangles, since the windows before this
            // one may have emitted nothing or ended elsewhere.
            result.insert(result.end(), {i1, i1});
            if (last)
                result.insert(result.end(), {i2, c});
            break;
        }
        case 4:
        {
            const tVertex i1 = intersect(a, c);
            const tVertex i2 = intersect(b, c);
            result.insert(result.end(), {a, b, i1});
            if (last)
                result.insert(result.end(), {b, i2});
            break;
        }
        case 5:
        {
            const tVertex i1 = intersect(a, b);
            const tVertex i2 = intersect(b, c);
            result.push_back(i1);
            if (last)
                result.insert(result.end(), {b, i2});
            break;
        }
        case 6:
        {
            const tVertex i1 = intersect(a, b);
            const tVertex i2 = intersect(a, c);
            // The triangle is complete here, so the last window needs no extra. The repeated i2
            // ends this run, letting a later one start anywhere without a visible triangle between
            // them.
            result.insert(result.end(), {a, i1, i2, i2});
            break;
        }
        default: // wholly outside
            break;
        }
        a = b;
        b = c;
    }
    return result;
}

// Later shapes paint over earlier ones: bands in vector order, then the combined curve, then the 0
// dB line.
cPEQQmlBackEnd::tStrip cPEQQmlBackEnd::BuildStrip() const
{
    const bool drawBands = mFillCurves && !mOverviewMode;
    // Moved to the centre of a pixel row so that the one-pixel line does not straddle two rows.
    const double zero = std::floor(GetGraphPosFromGain(0.0)) + 0.5;
    const double baseY = mFillFromMin ? height() : zero;
    tStrip strip;
    for (const cPEQQmlBandBase* band : mBandVector)
        DrawBand(band, baseY, drawBands, strip);
    if (mDrawCombinedCurve)
    {
        DrawLine(mCombinedCurve, mFullyBypassed ? mGrayLineColor : mCombinedColor, mThickLineWidth, strip);
        // The combined curve is filled when the bands are not, so the two kinds of fill do not
        // pile up.
        if (!drawBands)
            DrawFill(baseY, mCombinedCurve, mFullyBypassed ? mGrayFillColor : mCombinedFillColor, strip);
    }
    if (!mOverviewMode)
        DrawLine({QPointF(0, zero), QPointF(mGraphWidth, zero)}, QColor(255, 255, 255, 255), 1.0f, strip);

    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    // The direction of d picks the side that is cut: first below the bottom edge, then above the
    // top. Reversing it would keep the outside.
    strip = ClipTriangleStrip(strip, {0.0f, h}, {-1.0f, 0.0f});
    strip = ClipTriangleStrip(strip, {0.0f, 0.0f}, {1.0f, 0.0f});
    // A handle at either end of the frequency range reaches past the item's sides, hence the left
    // and right cuts.
    if (mShowDragHandles)
    {
        strip = ClipTriangleStrip(strip, {0.0f, 0.0f}, {0.0f, -1.0f});
        strip = ClipTriangleStrip(strip, {w, 0.0f}, {0.0f, 1.0f});
    }
    return strip;
}

// Called by the scene graph on the render thread while the GUI thread is blocked, which is what
// allows it to read the bands here.
QSGNode* cPEQQmlBackEnd::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    // With size changes off, an existing node keeps the geometry it was last given.
    if (oldNode && !mAllowSizeChanges)
        return oldNode;
    QSGGeometryNode* node = nullptr;
    if (oldNode)
    {
        // The static_cast below is valid just for a geometry node, so the type is checked first.
        if (oldNode->type() != QSGNode::GeometryNodeType)
        {
            KV_ERR("Could not get geometry node");
            return oldNode;
        }
        node = static_cast<QSGGeometryNode*>(oldNode);
    }
    else
    {
        node = new QSGGeometryNode;
        auto* geometry =
            new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 3, 0, QSGGeometry::UnsignedShortType);
        geometry->setLineWidth(1);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        // The ownership flags make the node delete its geometry and material with itself; nothing
        // here frees them.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const tStrip strip = BuildStrip();
    QSGGeometry* geometry = node->geometry();
    // Reallocation discards the old vertex storage, so the data pointer has to be fetched after
    // it.
    geometry->allocate(static_cast<int>(strip.size()));
    tVertex* vertices = geometry->vertexDataAsColoredPoint2D();
    for (size_t i = 0; i < strip.size(); ++i)
        vertices[i] = strip[i];
    // The scene graph does not watch the vertex data; without this mark the new vertices might not
    // be uploaded.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
