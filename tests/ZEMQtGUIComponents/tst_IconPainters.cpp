#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/ColourProbes.h"

#include "ZEMQtGUIComponents/StandIns/ProjectStandInIcons.h"

// A named namespace keeps the using-directive out of the unity batch.
namespace IconPainterTests
{
using namespace ProjectGraphicsTest;

const QColor cIconClear(0, 0, 0, 0);
const QColor cCellRim(200, 200, 200);
const QColor cCellBody(163, 185, 195);
const QColor cCellLabel(35, 31, 32);

QColor Drawing(const char* path)
{
    const QColor colour = ProjectStandIns::IconColour(path);
    EXPECT_TRUE(colour.isValid()) << path;
    return colour;
}

QColor Stripes(int index)
{
    return ProjectStandIns::StripeColour(ProjectStandIns::cStripeImages[index]);
}
const int cInvalid = 0;
const int cVS = 1;
const int cVSRecord = 2;

// How many pixels of a region are, within a few steps, of a colour.
int CountNear(const QPixmap& pixmap, const QRect& region, QColor colour)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (Near(image.pixelColor(x, y), colour, 12))
                ++count;
    return count;
}

class IconPainters : public cProjectPainterTest
{
protected:
    static QPixmap Icon(QSize size, const QString& name) { return cGraphicsFactory::Instance()->GetIcon(size, name); }
    static QPixmap Cell(QSize size, const QString& name) { return cGraphicsFactory::Instance()->GetCell(size, name); }
};

// The first token of the table that the name contains picks the drawing,
// so a token that contains another is tested before it.
TEST_F(IconPainters, TokenOrderPicksTheDrawing)
{
    const struct
    {
        const char* mName;
        const char* mDrawing;
    } cases[] = {
        {"WHITE_LOCK", "Icons/Padlock.svg"},
        {"ICON_LOCK", "Icons/Padlock.svg"},
        {"ICON_YELLOW_LOCK_BUTTON", "Icons/Padlock_button_yellow.svg"},
        {"ICON_LOCK_BUTTON", "Icons/Padlock_button.svg"},
        {"ICON_LOCK_LIST", "Icons/Padlock_list.svg"},
        {"ICON_HELP_EDIT_SAVE", "Icons/HelpEditSave.svg"},
        {"ICON_EDIT", "Icons/Edit.svg"},
        {"ICON_CROSSFADE", "Icons/Stopwatch.svg"},
        {"ICON_CROSS", "Icons/Red_cross.svg"},
        {"TYPE_SWITCH_HF_BELL", "Switches/EQ_HF_Type_Switch_State_1_Up.svg"},
        {"TYPE_SWITCH_LF_SHELF", "Switches/EQ_LF_Type_Switch_State_0_Up.svg"},
        {"ICON_BELL", "Icons/Bell.svg"},
        {"ICON_EMBEDDED_RECALL_BUTTON", "Icons/Embedded_recall_button.svg"},
        {"ICON_EMBEDDED_RECALL", "Icons/Embedded_recall.svg"},
        {"MOMENTARY_GREEN_ICON_RECALL_BUTTON*DOWN*", "Icons/Recall_button.svg"},
        {"ICON_LAST_RECALLED", "Icons/Small_play_list.svg"},
        {"ICON_RECALL", "Icons/Recall.svg"},
        {"ICON_TICK_LIST", "Icons/Tick_list.svg"},
        {"ICON_TICK", "Icons/Green_tick.svg"},
        {"WHITE_USER", "Icons/User_white.svg"},
        {"ICON_USER", "Icons/User.svg"},
        {"ICON_DOT_SCENE_SAFE", "Icons/Scene_safe.svg"},
        {"ICON_SCENE", "Icons/Scene.svg"},
        {"ICON_IP_NOT_CONNECTED", "Icons/IP_Not_Connected.svg"},
        {"ICON_POWER", "Icons/Power.svg"},
        {"COPY_INDICATOR_ICON", "Icons/Copy_Indicator.svg"},
        {"ROUND_ICON_DEFAULT_PLUS", "Icons/Plus.svg"},
        {"ROUND_ICON_DEFAULT_MINUS", "Icons/Minus.svg"},
        {"ICON_QIRVO_LOGO", "Logos/QirvoLogo.svg"},
        // No token: the placeholder, unreported; tests are case-sensitive.
        {"ICON", "Icons/Banana.svg"},
        {"", "Icons/Banana.svg"},
        {"icon_lock", "Icons/Banana.svg"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QPixmap icon = Icon(QSize(32, 32), c.mName);
        ASSERT_EQ(icon.size(), QSize(32, 32));
        EXPECT_PIXEL(icon, 1, 16, Drawing(c.mDrawing));
        EXPECT_PIXEL(icon, 30, 30, Drawing(c.mDrawing));
        EXPECT_PIXEL(icon, 16, 16, cIconClear);
    }
}

// The keyboard's Backspace and Return are line drawings of what they say,
// not squares: a key pointing left with a cross on it, and a line down the
// right and back to the left ending in an arrow head.
TEST_F(IconPainters, KeyboardDrawingsShowWhatTheySay)
{
    const struct
    {
        const char* mName;
        const char* mDrawing;
        QPoint mDrawn[3];
        QPoint mClear[3];
    } cases[] = {
        {"ICON_BACKSPACE", "Icons/Backspace.svg", {{3, 16}, {20, 6}, {19, 16}}, {{30, 30}, {1, 1}, {0, 16}}},
        {"ICON_RETURN", "Icons/KeyB_Return.svg", {{26, 10}, {16, 17}, {9, 14}}, {{30, 30}, {16, 8}, {1, 16}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QImage icon = Icon(QSize(32, 32), c.mName).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(32, 32));
        for (const QPoint& at : c.mDrawn)
            EXPECT_TRUE(ColourProbe::Near(icon.pixelColor(at), Drawing(c.mDrawing), 40))
                << at.x() << "," << at.y() << ": " << ColourProbe::Describe(icon.pixelColor(at));
        for (const QPoint& at : c.mClear)
            EXPECT_EQ(icon.pixelColor(at).alpha(), 0) << at.x() << "," << at.y();
    }
}

TEST_F(IconPainters, EmptySizeIsNullAndDrawingsAreNeverStretched)
{
    for (const QSize size : {QSize(0, 20), QSize(20, 0), QSize(-1, 20)})
        EXPECT_TRUE(mPainter.GetIcon(size, "ICON_LOCK").isNull());

    // A square drawing in 100 x 20: 20 x 20 at x = 40, its frame 5 wide.
    const QColor plus = Drawing("Icons/Plus.svg");
    const QPixmap wide = Icon(QSize(100, 20), "ICON_PLUS");
    ASSERT_EQ(wide.size(), QSize(100, 20));
    const struct
    {
        int mX;
        QColor mColour;
    } row[] = {{0, cIconClear},  {39, cIconClear}, {40, plus}, {44, plus},       {45, cIconClear},
               {54, cIconClear}, {55, plus},       {59, plus}, {60, cIconClear}, {99, cIconClear}};
    for (const auto& probe : row)
        EXPECT_PIXEL(wide, probe.mX, 10, probe.mColour);
    // A tall request centres it vertically.
    const QPixmap tall = Icon(QSize(20, 100), "ICON_PLUS");
    EXPECT_PIXEL(tall, 10, 39, cIconClear);
    EXPECT_PIXEL(tall, 10, 40, plus);
    EXPECT_PIXEL(tall, 10, 59, plus);
    EXPECT_PIXEL(tall, 10, 60, cIconClear);
}

// 100 x 40 at s = 1: the rim 2 wide, the body inside; the invalid stripes
// cover the left half of their area, the virtual-soundcheck stripes the top
// half.
TEST_F(IconPainters, CellStripesByName)
{
    const struct
    {
        const char* mName;
        QColor mTopLeft;
        QColor mBottomLeft;
        QColor mTopRight;
        QColor mBottomRight;
    } cases[] = {
        {"CELL", cCellBody, cCellBody, cCellBody, cCellBody},
        {"CELL_INVALID", Stripes(cInvalid), Stripes(cInvalid), cCellBody, cCellBody},
        {"CELL_VS", Stripes(cVS), cCellBody, Stripes(cVS), cCellBody},
        // Ends with "VSRECORD", not with "VS".
        {"CELL_VSRECORD", Stripes(cVSRecord), cCellBody, Stripes(cVSRecord), cCellBody},
        // The record stripes over the invalid ones.
        {"CELL_INVALID_VSRECORD", Stripes(cVSRecord), Stripes(cInvalid), Stripes(cVSRecord), cCellBody},
        {"CELL_INVALID_VS", Stripes(cVS), Stripes(cInvalid), Stripes(cVS), cCellBody},
        // "VS" not at the end: no stripes of that kind.
        {"CELL_VS_SPARE", cCellBody, cCellBody, cCellBody, cCellBody},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QPixmap cell = Cell(QSize(100, 40), c.mName);
        ASSERT_EQ(cell.size(), QSize(100, 40));
        EXPECT_PIXEL(cell, 0, 20, cCellRim);
        EXPECT_PIXEL(cell, 1, 20, cCellRim);
        EXPECT_PIXEL(cell, 50, 0, cCellRim);
        EXPECT_PIXEL(cell, 99, 20, cCellRim);
        EXPECT_PIXEL(cell, 0, 0, cIconClear);
        EXPECT_PIXEL(cell, 25, 10, c.mTopLeft);
        EXPECT_PIXEL(cell, 25, 30, c.mBottomLeft);
        EXPECT_PIXEL(cell, 75, 10, c.mTopRight);
        EXPECT_PIXEL(cell, 75, 30, c.mBottomRight);
        // The stripes stay inside the body.
        EXPECT_PIXEL(cell, 25, 1, cCellRim);
        EXPECT_PIXEL(cell, 25, 38, cCellRim);
        EXPECT_EQ(CountNear(cell, QRect(2, 2, 96, 36), cCellLabel), 0);
    }
    // At s = 2 the rim is 4 wide.
    SetScale(2.0);
    const QPixmap scaled = Cell(QSize(100, 40), "CELL_INVALID");
    EXPECT_PIXEL(scaled, 3, 20, cCellRim);
    EXPECT_PIXEL(scaled, 4, 20, Stripes(cInvalid));
}

// A stereo cell: the stripes stretched into each half on its own, "L" and
// "R" centred in the halves of the body.
TEST_F(IconPainters, StereoCellHalvesAndLabels)
{
    const QPixmap cell = Cell(QSize(200, 40), "CELL_STEREO_INVALID");
    EXPECT_PIXEL(cell, 20, 20, Stripes(cInvalid));
    EXPECT_PIXEL(cell, 80, 20, cCellBody);
    EXPECT_PIXEL(cell, 120, 20, Stripes(cInvalid));
    EXPECT_PIXEL(cell, 180, 20, cCellBody);

    const QPixmap vs = Cell(QSize(200, 40), "CELL_STEREO_VS");
    EXPECT_PIXEL(vs, 20, 8, Stripes(cVS));
    EXPECT_PIXEL(vs, 180, 8, Stripes(cVS));
    EXPECT_PIXEL(vs, 20, 32, cCellBody);
    // One label in each half, none in a mono cell.
    EXPECT_GT(CountNear(vs, QRect(2, 2, 98, 36), cCellLabel), 10);
    EXPECT_GT(CountNear(vs, QRect(100, 2, 98, 36), cCellLabel), 10);
    EXPECT_EQ(CountNear(Cell(QSize(200, 40), "CELL_VS"), QRect(2, 2, 196, 36), cCellLabel), 0);

    // An odd width: each half 20.5 wide rounds up to 21, so the right half
    // starts at x = 21.
    const QPixmap odd = Cell(QSize(41, 40), "CELL_STEREO_INVALID");
    EXPECT_PIXEL(odd, 20, 3, cCellBody);
    EXPECT_PIXEL(odd, 21, 3, Stripes(cInvalid));
}

TEST_F(IconPainters, Gallery)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const char* const icons[] = {"ICON_LOCK", "ICON_WARNING", "ICON", "ROUND_ICON_DEFAULT_PLUS"};
    for (const char* name : icons)
        EXPECT_TRUE(SaveToGallery(cache->GetIcon(QSize(60, 40), name), QStringLiteral("Icon_%1").arg(name)));
    const char* const cells[] = {"CELL", "CELL_INVALID_VSRECORD", "CELL_STEREO_VS", "CELL_STEREO_INVALID_VSRECORD"};
    for (const char* name : cells)
        EXPECT_TRUE(SaveToGallery(cache->GetCell(QSize(120, 40), name), QStringLiteral("Cell_%1").arg(name)));
}
} // namespace IconPainterTests
