#include "CompositingTestSupport.h"
#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/cTraceCapture.h"

namespace CustomWidgetPaintersTest
{
using namespace ProjectGraphicsTest;
using namespace CompositingTest;

namespace
{
class CustomWidgetPainters : public cProjectPainterTest
{
};

TEST_F(CustomWidgetPainters, DispatchOrderSendsProgressBarPartsAndGlowsToTheirPainters)
{
    const QSize size(100, 20);
    // The longer progress-bar names come first: they contain "PROGRESS_BAR".
    const QPixmap background = mPainter.GetCustomWidget(size, "MY_PROGRESS_BAR_BACKGROUND");
    EXPECT_TRUE(SameImage(background, mPainter.CreateProgressBarBackground(size, QString())));
    EXPECT_PIXEL(background, 0, 0, QColor(29, 29, 29));

    const QPixmap end = mPainter.GetCustomWidget(size, "MY_PROGRESS_BAR_END");
    EXPECT_EQ(end.size(), QSize(20, 20));
    EXPECT_TRUE(IsFullyTransparent(end));

    const QPixmap bar = mPainter.GetCustomWidget(size, "MY_PROGRESS_BAR");
    EXPECT_TRUE(SameImage(bar, mPainter.CreateProgressBar(size, QString())));
    EXPECT_EQ(Pixel(bar, 0, 0).alpha(), 0);
    EXPECT_PIXEL(bar, 50, 10, QColor(209, 211, 212));

    const QSize glow(80, 80);
    EXPECT_TRUE(SameImage(mPainter.GetCustomWidget(glow, "GLOW_EFFECT ROTARY"),
                          mPainter.CreateSelectionGlow(glow, "GLOW_EFFECT ROTARY")));
    EXPECT_FALSE(IsFullyTransparent(mPainter.GetCustomWidget(glow, "GLOW_EFFECT ROTARY")));
    EXPECT_TRUE(SameImage(mPainter.GetCustomWidget(glow, "GLOW_EFFECT PAN"),
                          mPainter.CreateSelectionGlow(glow, "GLOW_EFFECT PAN")));

    // Prefixes, not substrings, choose the arrow, glow, LED and radio button.
    cTraceCapture trace;
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (const char* name : {"X LED GREEN*ON*", "led GREEN*ON*", "X RADIO_BUTTON", "X EDITOR_ARROW_UP", ""})
    {
        EXPECT_TRUE(cache->GetCustomWidget(QSize(20, 20), QString::fromLatin1(name)).isNull()) << name;
        EXPECT_TRUE(cache->GetPixmapByKey(QSize(20, 20), QString::fromLatin1(name)).isNull()) << name;
    }
    // A null result is asked for, and traced, again.
    EXPECT_TRUE(cache->GetCustomWidget(QSize(20, 20), QStringLiteral("X LED GREEN*ON*")).isNull());
    EXPECT_EQ(trace.CountPrinted("Unhandled style in GetCustomWIdget"), 6);
}

TEST_F(CustomWidgetPainters, LedAndRadioButtonColoursAndTheDiscAtOneSix)
{
    const QColor red(206, 68, 79);
    const QColor green(125, 186, 93);
    const QColor yellow(211, 171, 83);
    const QColor blue(0, 174, 239);
    const struct
    {
        const char* mName;
        QColor mColour;
    } cases[] = {
        {"LED", HalfAlpha(red.darker(200))},
        {"LED RED*ON*", red},
        {"LED GREEN*ON*", green},
        {"LED YELLOW*ON*", yellow},
        {"LED GREEN YELLOW*ON*", green},
        {"LED YELLOW*OFF*", HalfAlpha(yellow.darker(200))},
        {"LEDX_ANYTHING*ON*", red},
        {"RADIO_BUTTON", blue},
        {"RADIO_BUTTON *ON*", blue},
        {"RADIO_BUTTON *OFF*", HalfAlpha(QColor(141, 143, 144))},
    };
    EXPECT_EQ(HalfAlpha(red.darker(200)).alpha(), 127);
    // The gloss is centred at (3, h + 3) with radius d = 18: the middle
    // and the upper right lie beyond it and get its outer white.
    const QColor outerGloss(255, 255, 255, 50);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QPixmap disc = cGraphicsFactory::Instance()->GetCustomWidget(QSize(20, 30), c.mName);
        ASSERT_EQ(disc.size(), QSize(20, 30));
        EXPECT_PIXEL(disc, 10, 15, Over(outerGloss, c.mColour));
        EXPECT_PIXEL(disc, 14, 10, Over(outerGloss, c.mColour));
        // Nearer the bottom-left the gloss is whiter.
        EXPECT_GT(Pixel(disc, 5, 20).red(), Pixel(disc, 10, 15).red());
        // The disc spans (1, 6) to (19, 24); its black outline straddles
        // the edge.
        for (const QPoint outside : {QPoint(10, 4), QPoint(10, 25), QPoint(0, 5), QPoint(19, 25)})
            EXPECT_EQ(Pixel(disc, outside.x(), outside.y()).alpha(), 0) << outside.x() << "," << outside.y();
        for (const QPoint edge : {QPoint(10, 5), QPoint(10, 24), QPoint(0, 15), QPoint(19, 15)})
        {
            EXPECT_GT(Pixel(disc, edge.x(), edge.y()).alpha(), 40) << edge.x() << "," << edge.y();
            EXPECT_LT(Pixel(disc, edge.x(), edge.y()).value(), 110) << edge.x() << "," << edge.y();
        }
    }
    // Too small for a disc: nothing drawn, but a pixmap of the size.
    const QPixmap tiny = mPainter.GetCustomWidget(QSize(2, 8), "LED RED*ON*");
    EXPECT_EQ(tiny.size(), QSize(2, 8));
    EXPECT_TRUE(IsFullyTransparent(tiny));
}

TEST_F(CustomWidgetPainters, EditorArrowsPointByUpAndFillWhenEnabled)
{
    const QColor blue(40, 170, 225);
    const QColor none(0, 0, 0, 0);
    // 20 x 12: the up arrow's base runs along y = 10.5 with its tip at
    // (10, 1.5); the down arrow is its mirror image.
    const struct
    {
        const char* mName;
        QPoint mPoint;
        QColor mColour;
    } cases[] = {
        {"EDITOR_ARROW_UP ENABLED", {10, 7}, blue},
        {"EDITOR_ARROW_UP ENABLED", {5, 9}, blue},
        {"EDITOR_ARROW_UP ENABLED", {5, 3}, none},
        {"EDITOR_ARROW_UP", {10, 7}, none},
        {"EDITOR_ARROW_UP", {10, 10}, blue},
        {"EDITOR_ARROW_DOWN ENABLED", {10, 4}, blue},
        {"EDITOR_ARROW_DOWN ENABLED", {5, 3}, blue},
        {"EDITOR_ARROW_DOWN ENABLED", {5, 9}, none},
        {"EDITOR_ARROW_DOWN", {10, 4}, none},
        {"EDITOR_ARROW_DOWN", {10, 1}, blue},
        // Only the substring counts: a down arrow whose name carries "UP".
        {"EDITOR_ARROW_DOWN_SETUP ENABLED", {5, 9}, blue},
        {"EDITOR_ARROW_DOWN_SETUP ENABLED", {5, 3}, none},
    };
    for (const auto& c : cases)
    {
        const QPixmap arrow = cGraphicsFactory::Instance()->GetCustomWidget(QSize(20, 12), c.mName);
        ASSERT_EQ(arrow.size(), QSize(20, 12)) << c.mName;
        const QColor actual = Pixel(arrow, c.mPoint.x(), c.mPoint.y());
        if (c.mColour.alpha() == 0)
            EXPECT_EQ(actual.alpha(), 0) << c.mName << " at " << c.mPoint.x() << "," << c.mPoint.y();
        else
            EXPECT_TRUE(Near(QColor(actual.red(), actual.green(), actual.blue()), c.mColour) && actual.alpha() > 150)
                << c.mName << " at " << c.mPoint.x() << "," << c.mPoint.y() << " " << Describe(actual);
    }
}
} // namespace
} // namespace CustomWidgetPaintersTest
