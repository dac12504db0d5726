// The EQ graph's triangle strip and its clipping, checked as vertex data
// (the software scene graph does not draw custom geometry).

#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"
#include "TestSupport/cTraceCapture.h"

#include <QPointF>
#include <QSGGeometryNode>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using tStrip = cPEQQmlBackEnd::tStrip;
using tVertex = cPEQQmlBackEnd::tVertex;

tVertex V(float x, float y, uchar a = 255)
{
    tVertex v;
    v.set(x, y, a, a, a, a);
    return v;
}

bool Same(const tVertex& a, const tVertex& b)
{
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && a.r == b.r && a.g == b.g && a.b == b.b &&
           a.a == b.a;
}

class cPaintableGraph : public cPEQQmlBackEnd
{
public:
    using cPEQQmlBackEnd::updatePaintNode;
};

// A graph of the default size with one flat band and its curve computed.
struct sGraphWithBand
{
    sGraphWithBand()
    {
        graph.setSize(QSizeF(649, 325));
        graph.AppendBand(&band);
        graph.setQMLPEQObjectAndStart(nullptr);
        band.SetFrequency(20000);
        band.SetWidth(0x0400);
        graph.InternalActionTick();
    }
    cPaintableGraph graph;
    cPEQQmlBand band;
};
} // namespace

TEST(PEQGraphDrawing, LineHalvesFadeOutwardsOverHalfTheWidth)
{
    tStrip strip;
    cPEQQmlBackEnd::DrawLineHalf({{0, 10}, {10, 10}}, QColor(255, 0, 0, 128), 4.0f, true, strip);
    ASSERT_EQ(strip.size(), 4u);
    EXPECT_TRUE(Same(strip[0], tVertex{0, 10, 128, 0, 0, 128}));
    EXPECT_TRUE(Same(strip[1], tVertex{0, 12, 0, 0, 0, 0}));
    EXPECT_TRUE(Same(strip[2], tVertex{10, 10, 128, 0, 0, 128}));
    EXPECT_TRUE(Same(strip[3], tVertex{10, 12, 0, 0, 0, 0}));

    // The other half goes the other way, joined by a repeated vertex.
    cPEQQmlBackEnd::DrawLineHalf({{0, 10}, {10, 10}}, QColor(255, 0, 0, 128), 4.0f, false, strip);
    ASSERT_EQ(strip.size(), 10u);
    EXPECT_TRUE(Same(strip[4], strip[3]));
    EXPECT_EQ(strip[7].y, 8.0f);
    cPEQQmlBackEnd::DrawLineHalf({{0, 10}}, Qt::red, 4.0f, true, strip);
    EXPECT_EQ(strip.size(), 10u);
}

TEST(PEQGraphDrawing, FillsAddTwoVerticesWhereTheCurveCrossesTheBase)
{
    struct sCase
    {
        cPEQQmlBackEnd::tPoints curve;
        size_t vertices;
    };
    for (const sCase& c : {sCase{{{0, 100}, {10, 120}}, 4u}, sCase{{{0, 100}, {10, 200}}, 6u},
                           sCase{{{0, 163}, {10, 200}}, 4u}, sCase{{{0, 200}, {10, 100}, {20, 200}}, 10u}})
    {
        tStrip strip;
        cPEQQmlBackEnd::DrawFill(163.0, c.curve, Qt::green, strip);
        EXPECT_EQ(strip.size(), c.vertices) << c.curve.size() << " points";
    }
    tStrip strip;
    cPEQQmlBackEnd::DrawFill(163.0, {{0, 100}, {10, 200}}, Qt::green, strip);
    EXPECT_NEAR(strip[2].x, 6.3f, 1e-5f);
    EXPECT_EQ(strip[2].y, 163.0f);
    EXPECT_TRUE(Same(strip[2], strip[3]));
}

TEST(PEQGraphDrawing, ClipCodesAndTheirTriangles)
{
    // Clipping at the left edge: x below 0 is outside.
    const QSGGeometry::Point2D p{0, 0};
    const QSGGeometry::Point2D d{0, -1};
    // One triangle a (x, 0), b (x, 10), c (x, 20), each vertex at x 2 inside
    // or -2 outside, so every crossing lies halfway: a-b at (0, 5), a-c at
    // (0, 10), b-c at (0, 15). The strip of the clipped triangle, vertex for
    // vertex, in the order each code appends them.
    struct sCase
    {
        float ax, bx, cx;
        int code;
        std::vector<QPointF> strip;
    };
    const sCase cases[] = {
        {2, 2, 2, 0, {{2, 0}, {2, 10}, {2, 20}}},
        {-2, 2, 2, 1, {{0, 5}, {2, 10}, {0, 10}, {2, 10}, {2, 20}}},
        {2, -2, 2, 2, {{2, 0}, {0, 5}, {2, 20}, {0, 15}, {2, 20}}},
        {-2, -2, 2, 3, {{0, 10}, {0, 10}, {0, 15}, {2, 20}}},
        {2, 2, -2, 4, {{2, 0}, {2, 10}, {0, 10}, {2, 10}, {0, 15}}},
        {-2, 2, -2, 5, {{0, 5}, {2, 10}, {0, 15}}},
        {2, -2, -2, 6, {{2, 0}, {0, 5}, {0, 10}, {0, 10}}},
        {-2, -2, -2, 7, {}},
    };
    for (const sCase& c : cases)
    {
        const tVertex a = V(c.ax, 0), b = V(c.bx, 10), cc = V(c.cx, 20);
        EXPECT_EQ(cPEQQmlBackEnd::GetClipCode(p, d, a, b, cc), c.code);
        const tStrip clipped = cPEQQmlBackEnd::ClipTriangleStrip({a, b, cc}, p, d);
        ASSERT_EQ(clipped.size(), c.strip.size()) << "code " << c.code;
        for (size_t i = 0; i < clipped.size(); ++i)
        {
            const QPointF expected = c.strip[i];
            EXPECT_TRUE(Same(clipped[i], V(static_cast<float>(expected.x()), static_cast<float>(expected.y()))))
                << "code " << c.code << " vertex " << i << ": (" << clipped[i].x << ", " << clipped[i].y << ")";
        }
    }

    // Only the third vertex outside: a, b, I1, then b, I2; the crossing keeps the fade.
    const tStrip clipped = cPEQQmlBackEnd::ClipTriangleStrip({V(4, 0), V(4, 10), V(-4, 10, 0)}, p, d);
    ASSERT_EQ(clipped.size(), 5u);
    EXPECT_TRUE(Same(clipped[0], V(4, 0)));
    EXPECT_TRUE(Same(clipped[1], V(4, 10)));
    EXPECT_TRUE(Same(clipped[2], tVertex{0, 5, 127, 127, 127, 127}));
    EXPECT_TRUE(Same(clipped[3], V(4, 10)));
    EXPECT_TRUE(Same(clipped[4], tVertex{0, 10, 127, 127, 127, 127}));

    // Wholly inside: vertex for vertex.
    const tStrip inside = {V(1, 1), V(2, 1), V(1, 2), V(2, 2), V(3, 3)};
    const tStrip kept = cPEQQmlBackEnd::ClipTriangleStrip(inside, p, d);
    ASSERT_EQ(kept.size(), inside.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(Same(kept[i], inside[i]));
}

TEST(PEQGraphDrawing, HandlesAreCutAtTheEdgesOnlyWhenShown)
{
    sGraphWithBand g;
    g.band.SetFrequency(10699); // at x 0: half the handle lies left of the item
    g.band.setBandSelected(true);
    g.graph.InternalActionTick();
    const auto minX = [](const tStrip& strip) {
        return std::min_element(strip.begin(), strip.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    };
    EXPECT_GE(minX(g.graph.BuildStrip()), 0.0f);

    g.graph.setShowDragHandles(false);
    tStrip withoutHandles = g.graph.BuildStrip();
    EXPECT_GE(minX(withoutHandles), -1.0f); // only the curves' own fades, never a handle

    // A handle alone (no bands drawn, no 0 dB line) reaches past the edge when nothing cuts it.
    tStrip handle;
    g.graph.DrawDragHandle(&g.band, handle);
    EXPECT_LT(minX(handle), -4.0f);
    EXPECT_EQ(handle.front().x, 5.0f); // the circle starts at angle 0
}

TEST(PEQGraphDrawing, BypassedBandsAreGrayButTheirHandlesKeepTheirColour)
{
    sGraphWithBand g;
    g.graph.setProperty("grayLineColor", QColor(100, 100, 100));
    g.graph.setProperty("grayFillColor", QColor(50, 50, 50));
    g.band.setBandLineColor(QColor(255, 0, 0));
    g.band.SetBypassed(true);
    g.graph.InternalActionTick();
    tStrip strip;
    g.graph.DrawBand(&g.band, 163.0, true, strip);
    EXPECT_EQ(strip[0].r, 100);
    EXPECT_TRUE(std::any_of(strip.begin(), strip.end(), [](const tVertex& v) { return v.r == 50; }));
    EXPECT_TRUE(std::any_of(strip.begin(), strip.end(), [](const tVertex& v) { return v.r == 255 && v.g == 0; }));

    // A line width of 0 or below draws 2 pixels wide.
    g.band.setBandLineWidth(0.0);
    strip.clear();
    g.graph.setShowDragHandles(false);
    g.graph.DrawBand(&g.band, 163.0, true, strip);
    EXPECT_NEAR(std::abs(strip[1].y - strip[0].y), 1.0f, 1e-4f);
}

TEST(PEQGraphDrawing, OverviewModeFillsOnlyTheCombinedCurveAndDropsTheZeroLine)
{
    sGraphWithBand g;
    g.graph.setShowDragHandles(false);
    g.graph.setCombinedColor(QColor(0, 0, 255));
    g.graph.setCombinedFillColor(QColor(0, 0, 200));
    const auto hasColour = [](const tStrip& strip, QColor c) {
        return std::any_of(strip.begin(), strip.end(),
                           [&](const tVertex& v) { return v.r == c.red() && v.g == c.green() && v.b == c.blue(); });
    };
    const tStrip normal = g.graph.BuildStrip();
    EXPECT_TRUE(hasColour(normal, QColor(0, 255, 0)));     // the band's line
    EXPECT_TRUE(hasColour(normal, QColor(255, 255, 255))); // the 0 dB line
    EXPECT_FALSE(hasColour(normal, QColor(0, 0, 200)));

    g.graph.setProperty("overviewMode", true);
    const tStrip overview = g.graph.BuildStrip();
    EXPECT_FALSE(hasColour(overview, QColor(0, 255, 0)));
    EXPECT_FALSE(hasColour(overview, QColor(255, 255, 255)));
    EXPECT_TRUE(hasColour(overview, QColor(0, 0, 200)));
}

TEST(PEQGraphDrawing, TheFirstPaintIsKeptWhileSizeChangesAreNotAllowed)
{
    sGraphWithBand g;
    QSGNode* node = g.graph.updatePaintNode(nullptr, nullptr);
    ASSERT_EQ(node->type(), QSGNode::GeometryNodeType);
    QSGGeometry* geometry = static_cast<QSGGeometryNode*>(node)->geometry();
    EXPECT_EQ(geometry->vertexCount(), static_cast<int>(g.graph.BuildStrip().size()));
    EXPECT_EQ(geometry->drawingMode(), static_cast<unsigned int>(QSGGeometry::DrawTriangleStrip));
    const int count = geometry->vertexCount();
    g.band.setBandSelected(true);
    EXPECT_EQ(g.graph.updatePaintNode(node, nullptr), node);
    EXPECT_EQ(geometry->vertexCount(), count);

    g.graph.setAllowSizeChanges(true);
    EXPECT_EQ(g.graph.updatePaintNode(node, nullptr), node);
    EXPECT_GT(geometry->vertexCount(), count);

    cTraceCapture trace;
    QSGNode plain;
    EXPECT_EQ(g.graph.updatePaintNode(&plain, nullptr), &plain);
    EXPECT_TRUE(trace.Contains("Could not get geometry node"));
    delete node;
}
