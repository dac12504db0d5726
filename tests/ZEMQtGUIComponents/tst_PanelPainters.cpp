/*
 * Checks the panels, title bars and progress bars that the project painter draws, by comparing
 * single pixels and sizes with expected values for a given style string. A style is a row of words
 * that choose body, border, shape and title bar, with an optional block of colours and patterns at
 * its end. Pictures come either through the graphics factory, which shares them by size and style,
 * or straight from mPainter, which draws one piece at the current scale. One test compares whole
 * images, to show that titled panels leave the shared picture untouched.
 */
#include "ProjectGraphicsTestSupport.h"

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QPainter>

#include <QRegularExpression>

// A named namespace keeps the using-directive out of the unity batch.
namespace PanelPainterTests
{
using namespace ProjectGraphicsTest;

class PanelPainters : public cProjectPainterTest
{
protected:
    static QPixmap Panel(QSize size, const QString& style)
    {
        // Goes through the factory and its shared pictures, which are looked up by size and style.
        // The checks at other scales call mPainter directly instead.
        return cGraphicsFactory::Instance()->GetPanel(size, style);
    }
};

const QColor cClear(0, 0, 0, 0);
// The body colour of a panel whose style names no known body, so that a mistyped style stands out
// on the screen.
const QColor cPink(255, 105, 180);
const QColor cGreyPanel(82, 87, 92);
// The silver gradient in the middle of the panel and at its left edge.
const QColor cSilverMiddle(230, 230, 230);
const QColor cSilverEdge(167, 169, 172);

// Lowers the HSV brightness by 60 and keeps hue and saturation: (192, 70, 255) has brightness 255
// and comes out at 195, about (147, 54, 195). The brightest channel must be at least 60, or
// fromHsv gets a negative value and returns an invalid colour; the bands used here start at 190 or
// more.
QColor BandColour(int r, int g, int b)
{
    const QColor c(r, g, b);
    return QColor::fromHsv(c.hsvHue(), c.hsvSaturation(), c.value() - 60);
}

struct sPanelProbe
{
    const char* mStyle;
    QPoint mBodyAt;
    QColor mBody;
    QPoint mBorderAt;
    QColor mBorder;
};

// 100 x 60 at s = 1: the body in the middle; the border on the top edge
// unless the shape pushes that edge out of the pixmap.
TEST_F(PanelPainters, TokensChooseBodyAndBorderColours)
{
    const QPoint middle(50, 30);
    const QPoint top(50, 0);
    // Side panels are probed at their outer edge for the body: EAST_MAIN at column 99, the last
    // one, where body colour shows that no border runs there. The styles with a clear body show
    // that those pixels are left unpainted and not filled with a default.
    const sPanelProbe probes[] = {
        {"DEFAULT", middle, cGreyPanel, top, cSilverMiddle},
        {"SOME_UNKNOWN_PANEL", middle, cPink, top, cSilverMiddle},
        {"GREY_INNER_SUB_PANEL", middle, QColor(80, 80, 80), top, cGreyPanel},
        {"TEXT_ENTRY_PALE_BORDER", middle, QColor(255, 255, 255), top, QColor(5, 151, 192)},
        {"LIST_POPUP_PANEL_BLUE_BORDER", middle, QColor(0, 0, 0), top, QColor(0, 173, 238)},
        {"GREY_BLUE_BACKGROUND_SILVER_BORDER", middle, QColor(71, 81, 84), top, cSilverMiddle},
        {"SOUTH", middle, QColor(0, 0, 0, 225), top, cSilverMiddle},
        {"CLOCK", middle, cSilverMiddle, top, cSilverMiddle},
        {"STATUS_SLIDEOUT", middle, QColor(42, 57, 61), top, cSilverMiddle},
        {"PEQ_BAND_1", middle, BandColour(192, 70, 255), top, BandColour(192, 70, 255)},
        {"PEQ_BAND_2", middle, BandColour(50, 190, 190), QPoint(0, 0), BandColour(50, 190, 190)},
        // No outer path: no border at all, and a square top-left corner.
        {"PEQ_BAND_3", middle, BandColour(50, 100, 190), QPoint(0, 0), BandColour(50, 100, 190)},
        {"PEQ_BAND_4", middle, BandColour(250, 60, 60), top, BandColour(250, 60, 60)},
        {"IO_SLIDEOUT", middle, QColor(35, 31, 32), top, QColor(35, 31, 32)},
        {"TRANSPARENT", middle, cClear, top, cClear},
        {"INSET", middle, cClear, top, cSilverMiddle},
        // The side panels: the border only on the inner edges, 2s wide.
        {"EAST_MAIN", QPoint(99, 30), cGreyPanel, QPoint(1, 30), cSilverEdge},
        {"WEST_MAIN", QPoint(0, 30), cGreyPanel, QPoint(98, 30), QColor(168, 170, 173)},
        {"NORTH_EAST_MAIN", top, QColor(0, 0, 0), QPoint(50, 58), cSilverMiddle},
        {"NORTH_WEST_MAIN", QPoint(0, 0), QColor(0, 0, 0), QPoint(50, 59), cSilverMiddle},
        {"NO_BORDER_DEFAULT", top, cGreyPanel, QPoint(0, 0), cGreyPanel},
    };
    for (const sPanelProbe& probe : probes)
    {
        SCOPED_TRACE(probe.mStyle);
        const QPixmap panel = Panel(QSize(100, 60), probe.mStyle);
        // The size is asserted first, since the probes below are only meaningful, and inside the
        // picture, at 100 x 60.
        ASSERT_EQ(panel.size(), QSize(100, 60));
        EXPECT_PIXEL(panel, probe.mBodyAt.x(), probe.mBodyAt.y(), probe.mBody);
        EXPECT_PIXEL(panel, probe.mBorderAt.x(), probe.mBorderAt.y(), probe.mBorder);
    }
}

TEST_F(PanelPainters, SidePanelsRoundOnlyTheirInnerCorners)
{
    // "NORTH_WEST": only the bottom-right corner is rounded (10s).
    const QPixmap northWest = Panel(QSize(100, 60), "NORTH_WEST_MAIN");
    // With a radius of 10 the arc passes about 4 pixels inside the corner, 10 x (1.414 - 1), so
    // the corner pixel is wholly outside the shape and reads fully clear, without a blended edge.
    EXPECT_PIXEL(northWest, 99, 59, cClear);
    EXPECT_PIXEL(northWest, 0, 59, cSilverEdge);
    EXPECT_PIXEL(northWest, 99, 0, QColor(167, 169, 172));
    // "EAST": top-left and bottom-left rounded, the right side square.
    const QPixmap east = Panel(QSize(100, 60), "EAST_MAIN");
    EXPECT_PIXEL(east, 0, 0, cClear);
    EXPECT_PIXEL(east, 0, 59, cClear);
    EXPECT_PIXEL(east, 99, 0, cSilverEdge);
}

// "TABBAR" moves the edges by 32s: the top down, the right out of sight.
TEST_F(PanelPainters, TabBarTokensMoveTheEdges)
{
    // The top edge moves from row 0 to row 32: row 31 is still clear, row 32 is the one-pixel
    // border and row 33 the body.
    const QPixmap top = Panel(QSize(100, 100), "DEFAULT_TABBAR_TOP");
    EXPECT_PIXEL(top, 50, 31, cClear);
    EXPECT_PIXEL(top, 50, 32, cSilverMiddle);
    EXPECT_PIXEL(top, 50, 33, cGreyPanel);

    const QPixmap right = Panel(QSize(100, 100), "DEFAULT_TABBAR_RIGHT");
    EXPECT_PIXEL(right, 0, 50, cSilverEdge);
    EXPECT_PIXEL(right, 1, 50, cGreyPanel);
    // The right edge now lies outside the pixmap, so the last column shows body and no border. The
    // top border still runs to that column, which makes the corner square.
    EXPECT_PIXEL(right, 99, 50, cGreyPanel);
    EXPECT_PIXEL(right, 99, 0, QColor(167, 169, 172));

    // Without "TABBAR" the same words move nothing.
    const QPixmap plain = Panel(QSize(100, 100), "DEFAULT_TOP");
    EXPECT_PIXEL(plain, 50, 0, cSilverMiddle);

    // The shift scales with the screen: 32 x 1.5 = 48, so row 47 is the last clear one.
    cScreenScaling::SetScalingFactor(1.5);
    const QPixmap scaled = mPainter.CreatePanelBackground(QSize(100, 100), "DEFAULT_TABBAR_TOP");
    EXPECT_PIXEL(scaled, 50, 47, cClear);
    EXPECT_PIXEL(scaled, 50, 48, cSilverMiddle);
}

TEST_F(PanelPainters, TitleBarSizes)
{
    const struct
    {
        double mScale;
        const char* mStyle;
        QSize mBar;
    } cases[] = {
        {1.0, "PANEL_TITLEBAR", QSize(300, 36)},
        {1.0, "PANEL_TWO_LINE_TITLEBAR", QSize(300, 50)},
        {1.0, "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", QSize(36, 200)},
        {1.0, "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", QSize(300, 32)},
        {1.0, "COMPRESSED_TWO_LINE_TITLEBAR", QSize(300, 32)},
        {1.5, "PANEL_TITLEBAR", QSize(300, 54)},
        {1.5, "SIDE_TWO_LINE_TITLEBAR", QSize(75, 200)},
        {1.3, "PANEL_TITLEBAR", QSize(300, 46)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        cScreenScaling::SetScalingFactor(c.mScale);
        EXPECT_EQ(mPainter.CreatePanelTitleBar(QSize(300, 200), c.mStyle).size(), c.mBar);
    }
}

// A popup panel is rounded at all four corners; its bar only on top, with a
// v-wide silver rim round a grey-blue body.
TEST_F(PanelPainters, PopupPanelWithTitleBar)
{
    const QString style = "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    const QPixmap background = mPainter.CreatePanelBackground(QSize(300, 200), style);
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(299, 199), QPoint(0, 199)})
        EXPECT_PIXEL(background, corner.x(), corner.y(), cClear);
    // The rim is one pixel wide at scale 1: row 199 is silver and row 198 is already body.
    EXPECT_PIXEL(background, 150, 199, cSilverMiddle);
    EXPECT_PIXEL(background, 150, 198, QColor(71, 81, 84));

    const QPixmap bar = mPainter.CreatePanelTitleBar(QSize(300, 200), style);
    EXPECT_PIXEL(bar, 1, 1, cClear);
    EXPECT_PIXEL(bar, 298, 1, cClear);
    // Near the bottom of the 36-pixel bar its left side is opaque right out to the edge, where at
    // the top the same column is clear. The bar's lower corners are therefore square and join the
    // panel below without a notch.
    EXPECT_EQ(Pixel(bar, 1, 34).alpha(), 255);
    EXPECT_PIXEL(bar, 150, 0, cSilverMiddle);
    EXPECT_PIXEL(bar, 150, 18, QColor(71, 81, 84));

    // The panel: the bar over the background, at (0, 0).
    const QPixmap panel = Panel(QSize(300, 200), style);
    // Row 35 is the last row of the bar, its lower rim. The background alone would show grey-blue
    // here, so silver proves that the bar was drawn over it.
    EXPECT_PIXEL(panel, 150, 35, cSilverMiddle);
    EXPECT_PIXEL(panel, 150, 100, QColor(71, 81, 84));
    EXPECT_PIXEL(panel, 0, 0, cClear);
}

TEST_F(PanelPainters, PlainTitleBarIsOnePieceOfItsOuterColour)
{
    const QPixmap panel = Panel(QSize(300, 200), "DEFAULT_TITLEBAR");
    // Row 1 and the middle row have the same colour, so this bar has no separate rim. Row 100 is
    // well below its 36 pixels and shows the panel body.
    EXPECT_PIXEL(panel, 150, 1, QColor(5, 151, 192));
    EXPECT_PIXEL(panel, 150, 18, QColor(5, 151, 192));
    EXPECT_PIXEL(panel, 150, 100, cGreyPanel);
    // "TITLE" without "TITLEBAR" still draws the bar, over a default shape.
    const QPixmap side = Panel(QSize(300, 200), "SIDE_TITLE_DEFAULT");
    // A SIDE bar stands along the left edge: column 18 is in its middle, while row 18 further
    // right is plain body, so no bar lies along the top.
    EXPECT_PIXEL(side, 18, 100, QColor(5, 151, 192));
    EXPECT_PIXEL(side, 150, 18, cGreyPanel);
}

TEST_F(PanelPainters, OptionBlock)
{
    const QColor stripes = ProjectStandIns::StandInColour(":/Textures/Red_Construction_Lines_Tilable_364x364.png");
    // An invalid colour here would make the stripe comparisons below meaningless, so the test
    // stops at once.
    ASSERT_TRUE(stripes.isValid());
    const QColor cStripeDark(26, 26, 28);
    // Options stand between "|-" and "-|", joined by "--"; without the bars they are ignored. Of
    // two equal keys the last wins, an unknown pattern changes nothing, and NONE takes a pattern
    // off again so that the colour shows. Colours are alpha first: #8000ff00 is green at alpha
    // 128. A pattern covers the border as well, so both probes read stripe colour: (50 + 30) % 28
    // = 24 and (50 + 0) % 28 = 22.
    const struct
    {
        const char* mStyle;
        QColor mBody;
        QColor mBorder;
    } cases[] = {
        {"DEFAULT|-FGCOLOUR:#ff00ff00-|", cGreyPanel, QColor(0, 255, 0)},
        {"DEFAULT|-BGCOLOUR:#ffff0000-|", QColor(255, 0, 0), cSilverMiddle},
        {"DEFAULT|-BGCOLOUR:#ffff0000--BGCOLOUR:#ff0000ff-|", QColor(0, 0, 255), cSilverMiddle},
        {"DEFAULT|-BGCOLOUR:#ff0000ff--FGCOLOUR:#ffffff00-|", QColor(0, 0, 255), QColor(255, 255, 0)},
        {"DEFAULT|-BGCOLOUR:#8000ff00-|", QColor(0, 255, 0, 128), cSilverMiddle},
        {"DEFAULT -BGCOLOUR:#ffff0000- -FGCOLOUR:#ff00ff00-", cGreyPanel, cSilverMiddle},
        {"DEFAULT|-BGPATTERN:POLKA_DOTS-|", cGreyPanel, cSilverMiddle},
        // Drawn at (0, 0): diagonal bands 14 wide, red where (x + y) % 28 is
        // under 14 and dark between; both probes fall on dark bands.
        {"DEFAULT|-BGPATTERN:CONSTRUCTION_STRIPES-|", cStripeDark, cStripeDark},
        {"DEFAULT|-BGCOLOUR:#ffff0000--BGPATTERN:CONSTRUCTION_STRIPES--BGPATTERN:NONE-|", QColor(255, 0, 0),
         cSilverMiddle},
        {"UNKNOWN|-BGCOLOUR:#ff000000-|", QColor(0, 0, 0), cSilverMiddle},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap panel = Panel(QSize(100, 60), c.mStyle);
        EXPECT_PIXEL(panel, 50, 30, c.mBody);
        EXPECT_PIXEL(panel, 50, 0, c.mBorder);
    }
    const QPixmap striped = Panel(QSize(100, 60), "DEFAULT|-BGPATTERN:CONSTRUCTION_STRIPES-|");
    // The same rule along row 30: 60 % 28 = 4 and 66 % 28 = 10 fall on red, 74 % 28 = 18 on dark.
    EXPECT_PIXEL(striped, 30, 30, stripes);
    EXPECT_PIXEL(striped, 36, 30, stripes);
    EXPECT_PIXEL(striped, 44, 30, cStripeDark);

    // The title bar reads only FGCOLOUR.
    const QPixmap bar = mPainter.CreatePanelTitleBar(QSize(300, 200), "DEFAULT_TITLEBAR|-BGCOLOUR:#ff0000ff--FGCOLOUR:"
                                                                      "#ffff0000-|");
    EXPECT_PIXEL(bar, 150, 18, QColor(255, 0, 0));
}

// The paths leave a rounded corner uncovered: a "QML" panel is cleared to
// transparent first like every other.
TEST_F(PanelPainters, QmlPanelStartsTransparent)
{
    // A new QPixmap holds undefined pixels until it is filled, and leftovers might not show in
    // every picture, so four different widths are drawn. The right corner moves along with the
    // width, to column 119 + i.
    for (int i = 0; i < 4; ++i)
    {
        const QPixmap panel =
            mPainter.CreatePanelBackground(QSize(120 + i, 80), "QML_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
        EXPECT_PIXEL(panel, 0, 0, cClear);
        EXPECT_PIXEL(panel, 119 + i, 79, cClear);
        EXPECT_PIXEL(panel, 60, 40, QColor(71, 81, 84));
    }
}

// A titled panel holds the cache's own picture, shared by every panel of its
// size and style, and draws its title over it when painted: the pixels shown
// are those of the title painted into a copy of the picture, as it was drawn
// before, over a clear or a dark opaque ground.
TEST_F(PanelPainters, TitledPanelsShareTheirBackground_AndShowTheTitleAsPaintedIntoIt)
{
    const struct
    {
        const char* mStyle;
        const char* mTitle;
        Qt::Orientation mOrientation;
        Qt::Alignment mAlignment;
        QSize mSize;
    } cases[] = {
        {"TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Inputs 1-8", Qt::Horizontal, Qt::AlignCenter,
         QSize(300, 160)},
        {"POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Library", Qt::Horizontal, Qt::AlignLeft,
         QSize(240, 120)},
        {"SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Delay", Qt::Vertical, Qt::AlignCenter, QSize(200, 180)},
    };
    const sFontStyle& font = cFontManager::Instance()->mWhite20;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QString style = QLatin1String(c.mStyle);
        cStyledPanel first(nullptr);
        cStyledPanel second(nullptr);
        // Both panels get the same style and size but different titles. They must still share one
        // picture, which is only possible if the title is kept out of it.
        for (cStyledPanel* panel : {&first, &second})
        {
            panel->SetStyle(style, false);
            panel->SetFont(font, false);
            panel->SetTitle(panel == &first ? QLatin1String(c.mTitle) : QStringLiteral("Other"), 36, c.mOrientation,
                            c.mAlignment);
            panel->resize(c.mSize);
        }
        // Setting style, title and size does not fetch the picture yet; it is there once the panel
        // has been painted.
        EXPECT_TRUE(first.GetBackgroundPicture().isNull());

        // The title as it was painted into the panel's own copy.
        QPixmap before = mPainter.GetPanel(c.mSize, style);
        {
            // The inner block ends this painter before the finished pixmap is drawn elsewhere.
            QPainter painter(&before);
            painter.setFont(QFont(font.mFont->mFont));
            painter.setPen(*font.mColour);
            painter.setRenderHint(QPainter::TextAntialiasing);
            QRect textRect = first.GetTitleRect();
            if (c.mOrientation == Qt::Vertical)
            {
                // Moves the origin to the bottom-left corner and turns it, so that text runs
                // upwards along the left edge. A point (x, y) lands at (y, height - x), which
                // makes the 36-high rectangle a strip 36 wide over the panel's full height.
                painter.translate(0, before.height());
                painter.rotate(-90);
                textRect = QRect(0, 0, before.height(), 36);
            }
            painter.drawText(textRect, static_cast<int>(c.mAlignment | Qt::AlignVCenter), QLatin1String(c.mTitle));
        }
        for (const QColor& ground : {QColor(0, 0, 0, 0), QColor(30, 60, 90)})
        {
            QImage shown(c.mSize, QImage::Format_ARGB32_Premultiplied);
            shown.fill(ground);
            // Copied after the fill and before the render, so both images start from the same
            // ground. The clear ground compares the alpha values too, the opaque one the blended
            // colours.
            QImage expected = shown;
            first.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            QPainter(&expected).drawPixmap(0, 0, before);
            EXPECT_EQ(ColourProbe::FirstDifference(shown, expected), "") << Describe(ground);
        }
        (void)second.grab();

        const QPixmap cached = cGraphicsFactory::Instance()->GetPixmapByKey(c.mSize, style);
        ASSERT_FALSE(cached.isNull());
        // Equal cache keys mean the same pixmap data. A panel that had painted into its picture
        // would have detached it and would show a different key.
        EXPECT_EQ(first.GetBackgroundPicture().cacheKey(), cached.cacheKey());
        EXPECT_EQ(second.GetBackgroundPicture().cacheKey(), cached.cacheKey());
        // The shared picture itself carries no title.
        EXPECT_EQ(ColourProbe::FirstDifference(cached.toImage(), mPainter.GetPanel(c.mSize, style).toImage()), "");
    }
}

TEST_F(PanelPainters, ProgressBarPieces)
{
    const QPixmap background = mPainter.CreateProgressBarBackground(QSize(100, 12), "ANY");
    EXPECT_PIXEL(background, 0, 0, QColor(29, 29, 29));
    EXPECT_PIXEL(background, 99, 11, QColor(29, 29, 29));

    const QPixmap bar = mPainter.CreateProgressBar(QSize(100, 12), QString());
    EXPECT_PIXEL(bar, 1, 1, cClear);
    // The bar is inset by 2 pixels on all sides: of 100 x 12 it fills columns 2 to 97 and rows 2
    // to 9.
    EXPECT_PIXEL(bar, 2, 2, QColor(209, 211, 212));
    EXPECT_PIXEL(bar, 97, 9, QColor(209, 211, 212));
    EXPECT_PIXEL(bar, 98, 10, cClear);

    const QPixmap end = mPainter.CreateProgressBarEnd(QSize(100, 12), QString());
    // The end piece ignores the width asked for and is a square of the bar's height.
    EXPECT_EQ(end.size(), QSize(12, 12));
    EXPECT_PIXEL(end, 6, 6, cClear);

    // An empty size gives a null pixmap.
    EXPECT_TRUE(mPainter.CreatePanelBackground(QSize(0, 10), "DEFAULT").isNull());
}

TEST_F(PanelPainters, Gallery)
{
    const char* const styles[] = {"POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER",
                                  "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER",
                                  "DEFAULT_TITLEBAR",
                                  "GREY_INNER_SUB_PANEL",
                                  "NORTH_WEST_MAIN",
                                  "EAST_MAIN",
                                  "PEQ_BAND_1",
                                  "IO_SLIDEOUT",
                                  "TAB_PANE_TABBAR_TOP_GREY_BLUE_BACKGROUND_SILVER_BORDER",
                                  "DEFAULT|-BGPATTERN:CONSTRUCTION_STRIPES-|",
                                  "UNKNOWN"};
    for (const char* style : styles)
    {
        const QPixmap panel = Panel(QSize(240, 160), style);
        ASSERT_FALSE(panel.isNull()) << style;
        // Each run of characters outside A-Z, 0-9 and the underscore becomes one underscore, since
        // "|" and ":" cannot stand in file names on Windows. The striped style is saved as
        // Panel_DEFAULT_BGPATTERN_CONSTRUCTION_STRIPES_.
        const QString name = QString::fromLatin1(style).replace(QRegularExpression("[^A-Z0-9_]+"), "_");
        EXPECT_TRUE(SaveToGallery(panel, "Panel_" + name)) << style;
    }
    EXPECT_TRUE(SaveToGallery(mPainter.CreateProgressBar(QSize(200, 14), QString()), "ProgressBar"));
}
} // namespace PanelPainterTests
