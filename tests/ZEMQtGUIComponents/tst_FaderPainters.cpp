#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <algorithm>
#include <cmath>

using namespace ProjectGraphicsTest;

namespace
{
class FaderPainters : public cProjectPainterTest
{
};

TEST_F(FaderPainters, SlotsWashedOrangeOrNotAtBothScales)
{
    const QColor wash(170, 110, 0);
    for (double s : {1.0, 1.5})
    {
        SetScale(s);
        SCOPED_TRACE(s);
        cGraphicsFactory* cache = cGraphicsFactory::Instance();
        const QPixmap active = cache->GetFaderSlot(QSize(40, 200), "FADER_STYLE_DEFAULT ACTIVE");
        const QPixmap inactive = cache->GetFaderSlot(QSize(40, 200), "FADER_STYLE_DEFAULT INACTIVE");
        EXPECT_PIXEL(active, 20, 100, wash);
        EXPECT_PIXEL(inactive, 20, 100, QColor(0, 0, 0));
        // The slot is 6s wide about the centre.
        const int edge = static_cast<int>(std::ceil(20 - 3 * s));
        EXPECT_PIXEL(inactive, edge, 100, QColor(0, 0, 0));
        EXPECT_EQ(Pixel(inactive, edge - 2, 100).alpha(), 0);

        // The editor fader: only the orange bar, or nothing.
        const QPixmap editor = cache->GetFaderSlot(QSize(40, 200), "FADER_STYLE_EDITOR_FADER ACTIVE");
        EXPECT_NEAR(Pixel(editor, 20, 100).alpha(), 170, 4);
        EXPECT_EQ(Pixel(editor, static_cast<int>(20 - 3 * s), 100).alpha(), 0);
        const QPixmap editorOff = cache->GetFaderSlot(QSize(40, 200), "FADER_STYLE_EDITOR_FADER INACTIVE");
        EXPECT_EQ(Pixel(editorOff, 20, 100).alpha(), 0);

        // The black slot shows the foam texture from its column 5: its
        // colour within the foam's grain and pores.
        const QPixmap black = cache->GetFaderSlot(QSize(40, 200), "BACK_IN_BLACK_FADER INACTIVE");
        const QColor foam = ProjectStandIns::StandInColour(":/Textures/Black_Foam_30x260.png");
        EXPECT_TRUE(Near(Pixel(black, 18, 100), foam, 22)) << Describe(Pixel(black, 18, 100));
    }
    cTraceCapture trace;
    const QPixmap unknown = mPainter.GetFaderSlot(QSize(40, 200), "UNKNOWN_FADER");
    EXPECT_TRUE(trace.Contains("Unhandled Fader Style: UNKNOWN_FADER"));
    EXPECT_PIXEL(unknown, 20, 100, QColor(170, 110, 0));
}

TEST_F(FaderPainters, KnobOutlinesAtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        SetScale(s);
        SCOPED_TRACE(s);
        cGraphicsFactory* cache = cGraphicsFactory::Instance();
        const QPixmap active = cache->GetFaderKnob(QSize(40, 60), "FADER_STYLE_DEFAULT ACTIVE");
        const QPixmap highlighted = cache->GetFaderKnob(QSize(40, 60), "FADER_STYLE_DEFAULT HIGHLIGHTED");
        const QPixmap inactive = cache->GetFaderKnob(QSize(40, 60), "FADER_STYLE_DEFAULT INACTIVE HIGHLIGHTED");
        const int x = static_cast<int>(1.5 * s);
        EXPECT_PIXEL(active, x, 15, QColor(35, 31, 32));
        EXPECT_PIXEL(highlighted, x, 15, QColor(247, 173, 52));
        // The gradient outline: light blue at the top, darker further down.
        const QColor upper = Pixel(inactive, x, 10);
        const QColor lower = Pixel(inactive, x, 50);
        EXPECT_GT(upper.blue(), lower.blue() + 60) << Describe(upper) << Describe(lower);
        // The light centre line in a dark band.
        EXPECT_PIXEL(active, 20, 30, QColor(209, 211, 212));
        EXPECT_PIXEL(active, 20, static_cast<int>(30 - 3.5 * s), QColor(0, 0, 0));
    }
    // The editor knob is the drawing, centred and kept in proportion.
    const QPixmap editor = cGraphicsFactory::Instance()->GetFaderKnob(QSize(60, 64), "FADER_STYLE_EDITOR_FADER");
    EXPECT_EQ(Pixel(editor, 5, 20).alpha(), 0);
    EXPECT_PIXEL(editor, 30, 20, QColor(0x60, 0x64, 0x70));
}

TEST_F(FaderPainters, EditorScaleMarks)
{
    SetScale(1.0);
    const int h = 400;
    const QPixmap scale =
        cGraphicsFactory::Instance()->GetFaderBackground(QSize(60, h), "FADER_STYLE_EDITOR_FADER SCALE **1** **40**");
    const int y10 = 20;
    const int y0 = static_cast<int>((h - 40) * 0.231 + 20);
    EXPECT_GT(Pixel(scale, 50, y10).alpha() + Pixel(scale, 50, y10 - 1).alpha(), 200);
    EXPECT_GT(Pixel(scale, 50, y0).alpha() + Pixel(scale, 50, y0 + 1).alpha(), 100);
    EXPECT_EQ(Pixel(scale, 50, 60).alpha(), 0);
    EXPECT_EQ(Pixel(scale, 58, y10).alpha(), 0);
    // The scale has the two marks its style gives and no other: lines only
    // at "10" and "0" in the mark column, and each label beside its line in
    // the label column.
    const auto inkAt = [&](int x, int y) { return Pixel(scale, x, y).alpha() > 0; };
    int marked10 = 0;
    int marked0 = 0;
    for (int y = 0; y < h; ++y)
    {
        if (!inkAt(45, y))
            continue;
        marked10 += std::abs(y - y10) <= 1 ? 1 : 0;
        marked0 += std::abs(y - y0) <= 1 ? 1 : 0;
        EXPECT_TRUE(std::abs(y - y10) <= 1 || std::abs(y - y0) <= 1) << "a mark at row " << y;
    }
    EXPECT_GT(marked10, 0);
    EXPECT_GT(marked0, 0);
    const int p = 32; // the pixel size, 32 times the scaling given
    const auto labelInk = [&](int from, int to) {
        int ink = 0;
        for (int y = std::max(0, from); y < std::min(h, to); ++y)
            for (int x = 0; x < 30; ++x)
                ink += inkAt(x, y) ? 1 : 0;
        return ink;
    };
    EXPECT_GT(labelInk(y10 - p, y10 + p), 0);
    EXPECT_GT(labelInk(y0 - p, y0 + p), 0);
    EXPECT_EQ(labelInk(y10 + p, y0 - p), 0);
    EXPECT_EQ(labelInk(y0 + p, h), 0);
    // Without SCALE the small view's background is empty; others are black.
    const QPixmap small = cGraphicsFactory::Instance()->GetFaderBackground(QSize(60, h), "FADER_STYLE_EDITOR_FADER");
    EXPECT_EQ(Pixel(small, 50, y10).alpha(), 0);
    const QPixmap other = cGraphicsFactory::Instance()->GetFaderBackground(QSize(60, h), "BRUSHED_ALU_FADER");
    EXPECT_PIXEL(other, 5, 5, QColor(0, 0, 0));
}
} // namespace
