#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/cTraceCapture.h"

// A named namespace keeps the using-directive out of the unity batch.
namespace TabPainterTests
{
using namespace ProjectGraphicsTest;

class TabPainters : public cProjectPainterTest
{
protected:
    static cGraphicsFactory* Cache() { return cGraphicsFactory::Instance(); }
};

const QColor cClear(0, 0, 0, 0);
const QColor cTabBlue(0, 173, 238);
const QColor cSilverMiddle(230, 230, 230);
const QColor cSilverEdge(167, 169, 172);
const QColor cItemRim(185, 223, 249);
const QColor cGreen(57, 181, 74);

struct sProbe
{
    QPoint mAt;
    QColor mColour;
};

// 80 x 30 tabs at s = 1.
TEST_F(TabPainters, ShapesAndColours)
{
    const struct
    {
        const char* mStyle;
        std::vector<sProbe> mProbes;
    } cases[] = {
        // Normal shape: top-right 10s rounded, square bottom, blue throughout.
        {"DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE",
         {{{40, 15}, cTabBlue}, {{40, 0}, cTabBlue}, {{0, 29}, cTabBlue}, {{79, 29}, cTabBlue}, {{79, 0}, cClear}}},
        // A silver rim ceil(s) wide round a dark body, closed at the bottom.
        {"DEFAULT_GLASS_TAB LAST_TAB INACTIVE",
         {{{40, 15}, QColor(45, 45, 45)},
          {{40, 0}, cSilverMiddle},
          {{0, 15}, cSilverEdge},
          {{1, 15}, QColor(45, 45, 45)},
          {{40, 29}, cSilverMiddle},
          {{79, 0}, cClear}}},
        // "MAIN" opens the tab at the bottom.
        {"MAIN_TAB INACTIVE", {{{40, 29}, QColor(45, 45, 45)}, {{0, 29}, cSilverEdge}}},
        // Title: open at the top, square top corners, bottom-left 10s,
        // silver throughout.
        {"TAB_ROUTING_TITLE",
         {{{40, 0}, cSilverMiddle}, {{0, 0}, cSilverEdge}, {{40, 15}, cSilverMiddle}, {{0, 29}, cClear}}},
        // "TITLE" is tested before "INACTIVE".
        {"INACTIVE_TITLE", {{{40, 15}, cSilverMiddle}}},
        // Free: every corner rounded.
        {"FREE_TAB INACTIVE", {{{79, 0}, cClear}, {{0, 29}, cClear}, {{40, 15}, QColor(45, 45, 45)}}},
        // "INACTIVE" is tested before "ACTIVE".
        {"TAB ACTIVE INACTIVE", {{{40, 15}, QColor(45, 45, 45)}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap tab = Cache()->GetTabBackground(QSize(80, 30), c.mStyle);
        ASSERT_EQ(tab.size(), QSize(80, 30));
        for (const sProbe& probe : c.mProbes)
            EXPECT_PIXEL(tab, probe.mAt.x(), probe.mAt.y(), probe.mColour);
    }
}

TEST_F(TabPainters, TabWithoutStateIsNullAndTracedEachTime)
{
    cTraceCapture trace;
    EXPECT_TRUE(Cache()->GetTabBackground(QSize(80, 30), "NORMAL_TAB").isNull());
    EXPECT_TRUE(Cache()->GetTabBackground(QSize(80, 30), "NORMAL_TAB").isNull());
    EXPECT_EQ(trace.CountPrinted("Tab type not recognised! NORMAL_TAB"), 2);
}

TEST_F(TabPainters, PaneBarAndPageBackgroundReuseOrStayClear)
{
    const QString pane = "TAB_PANE_TABBAR_TOP_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    EXPECT_EQ(Cache()->GetTabPane(QSize(200, 120), pane).toImage(),
              mPainter.CreatePanelBackground(QSize(200, 120), pane).toImage());
    for (const QPixmap& clear :
         {Cache()->GetTabBar(QSize(200, 32), "ANY"), Cache()->GetPageControlBackground(QSize(60, 12), "ANY")})
    {
        EXPECT_PIXEL(clear, 0, 0, cClear);
        EXPECT_PIXEL(clear, clear.width() / 2, clear.height() / 2, cClear);
    }
}

TEST_F(TabPainters, ListBoxBodyAndScrollPieces)
{
    const QPixmap body = Cache()->GetListboxBackground(QSize(100, 60), "LIST_BOX_BACKGROUND");
    EXPECT_PIXEL(body, 50, 0, cSilverMiddle);
    EXPECT_PIXEL(body, 50, 1, QColor(0, 0, 0));
    const QPixmap tft = Cache()->GetListboxBackground(QSize(100, 60), "LIST_BOX_BACKGROUND TFTACTIVE");
    EXPECT_PIXEL(tft, 50, 1, QColor(247, 173, 52));
    EXPECT_PIXEL(tft, 50, 2, QColor(0, 0, 0));

    // The 10 x 60 capsule turned on its side: radius 5, rounded ends left
    // and right, straight long sides.
    const QPixmap turned = Cache()->GetListboxSlider(QSize(60, 10), "Horizontal");
    EXPECT_PIXEL(turned, 30, 0, QColor(209, 211, 212));
    EXPECT_PIXEL(turned, 30, 9, QColor(209, 211, 212));
    EXPECT_PIXEL(turned, 2, 5, QColor(209, 211, 212));
    EXPECT_PIXEL(turned, 0, 0, cClear);
    EXPECT_PIXEL(turned, 59, 9, cClear);
    const QPixmap upright = Cache()->GetListboxSlider(QSize(10, 60), "Vertical Indicator");
    EXPECT_PIXEL(upright, 0, 30, QColor(128, 130, 133));
    EXPECT_PIXEL(upright, 0, 0, cClear);
    EXPECT_PIXEL(upright, 5, 2, QColor(128, 130, 133));

    const QPixmap groove = Cache()->GetListboxSliderGroove(QSize(10, 60), "Vertical");
    EXPECT_PIXEL(groove, 0, 30, QColor(128, 130, 133));
    EXPECT_PIXEL(groove, 5, 30, QColor(29, 29, 29));
    EXPECT_PIXEL(groove, 0, 0, cClear);
    // The cache keys by size and name alone: a groove needs a name of its own.
    const QPixmap flat = Cache()->GetListboxSliderGroove(QSize(60, 10), "Horizontal Groove");
    EXPECT_PIXEL(flat, 30, 0, QColor(128, 130, 133));
    EXPECT_PIXEL(flat, 30, 5, QColor(29, 29, 29));
}

// 100 x 30 items at s = 1: the body in the middle, the rim on top, and just
// inside a ceil(3s) rim where the table widens it.
TEST_F(TabPainters, ListItemRows)
{
    const struct
    {
        const char* mStyle;
        QColor mBody;
        QColor mRim;
        bool mWideRim;
    } cases[] = {
        {"LIST_ITEM SELECTED NEXT SPECIAL", QColor(241, 148, 41), cGreen, true},
        {"LIST_ITEM TFTACTIVE NEXT", QColor(249, 237, 50), cGreen, true},
        {"LIST_ITEM SELECTED SPECIAL", QColor(241, 148, 41), cItemRim, false},
        {"LIST_ITEM SELECTED STORE", QColor(249, 237, 50), cItemRim, false},
        {"LIST_ITEM SELECTED", QColor(0, 174, 239), cItemRim, false},
        {"LIST_ITEM OVERWRITE SELECTED", QColor(0, 174, 239), cItemRim, false},
        {"LIST_ITEM NEXT", cGreen, cItemRim, false},
        {"LIST_ITEM TOUCHED", QColor(10, 90, 120), cItemRim, false},
        {"LIST_ITEM INACTIVE", QColor(60, 60, 60), cItemRim, false},
        {"LIST_ITEM OVERWRITE", QColor(196, 0, 0), cItemRim, false},
        {"LIST_ITEM", QColor(0, 0, 0), cItemRim, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap item = Cache()->GetListboxItemBackground(QSize(100, 30), c.mStyle);
        EXPECT_PIXEL(item, 50, 15, c.mBody);
        EXPECT_PIXEL(item, 50, 0, c.mRim);
        EXPECT_PIXEL(item, 50, 2, c.mWideRim ? c.mRim : c.mBody);
        EXPECT_PIXEL(item, 50, 3, c.mBody);
    }
}

TEST_F(TabPainters, ListItemOverlayRows)
{
    const struct
    {
        const char* mStyle;
        QColor mMiddle;
    } cases[] = {
        {"INACTIVE", QColor(100, 100, 255, 128)},
        {"ROW ACTIVE", QColor(255, 165, 0, 128)},
        {"HIGHLIGHTED", QColor(255, 255, 0, 128)},
        {"GO ON TOUCH", QColor(255, 0, 0, 130)},
        {"GO ON TOUCH LIGHT", QColor(200, 50, 50, 128)},
        // Whole-name tests: anything more falls through to "GO".
        {"GO ON TOUCH NOW", QColor(0, 255, 0, 80)},
        {"GO ON TOUCH LIGHT ", QColor(0, 255, 0, 80)},
        {"GO", QColor(0, 255, 0, 80)},
        {"GO OUTLINE", cClear},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap overlay = Cache()->GetListboxItemOverlay(QSize(100, 30), c.mStyle);
        ASSERT_EQ(overlay.size(), QSize(100, 30));
        EXPECT_TRUE(Near(Pixel(overlay, 50, 15), c.mMiddle, 4)) << Describe(Pixel(overlay, 50, 15));
    }
    const QPixmap outline = Cache()->GetListboxItemOverlay(QSize(100, 30), "GO OUTLINE");
    EXPECT_TRUE(Near(Pixel(outline, 50, 1), QColor(0, 255, 0, 190), 4)) << Describe(Pixel(outline, 50, 1));

    cTraceCapture trace;
    EXPECT_TRUE(Cache()->GetListboxItemOverlay(QSize(100, 30), "STOP").isNull());
    EXPECT_TRUE(trace.Contains("Unhandled GraphicsType: STOP"));
}

TEST_F(TabPainters, PagePips)
{
    const QColor dark(82, 87, 92);
    const QColor light(230, 230, 230);
    for (const auto& c : {std::make_pair("PAGE_CONTROL_PIP_OFF", dark), std::make_pair("PAGE_CONTROL_PIP_ON", light),
                          std::make_pair("OFF", dark), std::make_pair("ANY", light)})
    {
        SCOPED_TRACE(c.first);
        const QPixmap pip = Cache()->GetPageControlPip(QSize(12, 12), c.first);
        EXPECT_PIXEL(pip, 6, 6, c.second);
        EXPECT_EQ(Pixel(pip, 0, 0).alpha(), 0);
        // The light rim on the edge.
        EXPECT_TRUE(Near(Pixel(pip, 6, 0), light, 40)) << Describe(Pixel(pip, 6, 0));
    }
}

TEST_F(TabPainters, Gallery)
{
    const struct
    {
        const char* mName;
        QPixmap mPixmap;
    } shots[] = {
        {"Tab_Active", Cache()->GetTabBackground(QSize(120, 36), "DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE")},
        {"Tab_Inactive", Cache()->GetTabBackground(QSize(120, 36), "DEFAULT_GLASS_TAB LAST_TAB INACTIVE")},
        {"Tab_Title", Cache()->GetTabBackground(QSize(120, 36), "TAB_TITLE")},
        {"Tab_Free", Cache()->GetTabBackground(QSize(120, 36), "FREE_TAB INACTIVE")},
        {"TabPane", Cache()->GetTabPane(QSize(240, 160), "TAB_PANE_GREY_BLUE_BACKGROUND_SILVER_BORDER")},
        {"ListboxBackground", Cache()->GetListboxBackground(QSize(200, 160), "LIST_BOX_BACKGROUND")},
        {"ListboxSlider", Cache()->GetListboxSlider(QSize(12, 80), "Vertical")},
        {"ListboxSliderGroove", Cache()->GetListboxSliderGroove(QSize(12, 160), "Vertical")},
        {"ListItem_Selected", Cache()->GetListboxItemBackground(QSize(200, 30), "LIST_ITEM SELECTED")},
        {"ListItem_Next", Cache()->GetListboxItemBackground(QSize(200, 30), "LIST_ITEM SELECTED NEXT")},
        {"ListItem_Plain", Cache()->GetListboxItemBackground(QSize(200, 30), "LIST_ITEM")},
        {"ListItemOverlay_GoOutline", Cache()->GetListboxItemOverlay(QSize(200, 30), "GO OUTLINE")},
        {"PageControlPip_On", Cache()->GetPageControlPip(QSize(12, 12), "PAGE_CONTROL_PIP_ON")},
        {"PageControlPip_Off", Cache()->GetPageControlPip(QSize(12, 12), "PAGE_CONTROL_PIP_OFF")},
    };
    for (const auto& shot : shots)
    {
        ASSERT_FALSE(shot.mPixmap.isNull()) << shot.mName;
        EXPECT_TRUE(SaveToGallery(shot.mPixmap, shot.mName)) << shot.mName;
    }
}
} // namespace TabPainterTests
