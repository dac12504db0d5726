#include "ProjectGraphicsTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/ColourProbes.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInIcons.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <vector>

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

// The drawing at that resource path on its own, as the icons are drawn.
QImage Drawn(const char* path)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/") + QLatin1String(path));
    EXPECT_TRUE(renderer.isValid()) << path;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    renderer.render(&painter, QRectF(0, 0, 32, 32));
    painter.end();
    return cPictureWork::Converted(image, QImage::Format_ARGB32);
}

// The colours the icons' names give, or light grey on the dark screens.
enum eHue
{
    LIGHT,
    GREEN,
    RED,
    AMBER,
    BLUE
};

bool OfHue(QColor pixel, eHue hue)
{
    const int h = pixel.hue();
    const bool strong = pixel.alpha() > 200 && pixel.saturation() > 120;
    switch (hue)
    {
    case LIGHT:
        return pixel.alpha() > 200 && pixel.lightness() > 150 && pixel.saturation() < 60;
    case GREEN:
        return strong && h > 100 && h < 160;
    case RED:
        return strong && (h < 15 || h > 345);
    case AMBER:
        return strong && h > 35 && h < 65;
    case BLUE:
        return strong && h > 190 && h < 225;
    }
    return false;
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
    const QImage image = cPictureWork::Converted(pixmap.toImage(), QImage::Format_ARGB32);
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
// so a token that contains another is tested before it. No two drawings
// look alike, so the picture tells which drawing was picked.
TEST_F(IconPainters, TokenOrderPicksTheDrawing)
{
    InitProjectResources();
    for (int i = 0; i < ProjectStandIns::cIconDrawingCount; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_NE(Drawn(ProjectStandIns::cIconDrawings[i].mPath), Drawn(ProjectStandIns::cIconDrawings[j].mPath))
                << ProjectStandIns::cIconDrawings[i].mPath << " looks like " << ProjectStandIns::cIconDrawings[j].mPath;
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
        EXPECT_EQ(cPictureWork::Converted(icon.toImage(), QImage::Format_ARGB32), Drawn(c.mDrawing));
    }
}

// Every row of the icon table: each token alone picks its own drawing (no
// token contains one of an earlier row, so the row is the first match).
TEST_F(IconPainters, EveryTokenOfTheTablePicksItsDrawing)
{
    InitProjectResources();
    const struct
    {
        const char* mToken;
        const char* mDrawing;
    } rows[] = {
        {"POWER", "Icons/Power.svg"},
        {"WHITE_LOCK", "Icons/Padlock.svg"},
        {"WHITE_USER", "Icons/User_white.svg"},
        {"TYPE_SWITCH_LF_SHELF", "Switches/EQ_LF_Type_Switch_State_0_Up.svg"},
        {"TYPE_SWITCH_LF_BELL", "Switches/EQ_LF_Type_Switch_State_1_Up.svg"},
        {"TYPE_SWITCH_LF_LPASS", "Switches/EQ_LF_Type_Switch_State_2_Up.svg"},
        {"TYPE_SWITCH_HF_SHELF", "Switches/EQ_HF_Type_Switch_State_0_Up.svg"},
        {"TYPE_SWITCH_HF_BELL", "Switches/EQ_HF_Type_Switch_State_1_Up.svg"},
        {"TYPE_SWITCH_HF_HPASS", "Switches/EQ_HF_Type_Switch_State_2_Up.svg"},
        {"BELL", "Icons/Bell.svg"},
        {"LF_SHELF", "Icons/LF_shelf.svg"},
        {"LPASS", "Icons/LPass.svg"},
        {"HF_SHELF", "Icons/HF_shelf.svg"},
        {"HPASS", "Icons/HPass.svg"},
        {"HELP_EDIT_NEW", "Icons/HelpEditNew.svg"},
        {"HELP_EDIT_SAVE", "Icons/HelpEditSave.svg"},
        {"HELP_EDIT_RELOAD", "Icons/HelpEditReload.svg"},
        {"EDIT", "Icons/Edit.svg"},
        {"DOT_SCENE_SAFE", "Icons/Scene_safe.svg"},
        {"DOT_FILTER", "Icons/Dot_filter.svg"},
        {"DELETE_BUTTON", "Icons/Delete_button.svg"},
        {"YELLOW_LOCK_BUTTON", "Icons/Padlock_button_yellow.svg"},
        {"LOCK_BUTTON", "Icons/Padlock_button.svg"},
        {"FILTER_BUTTON", "Icons/Filter_button.svg"},
        {"EMBEDDED_RECALL_BUTTON", "Icons/Embedded_recall_button.svg"},
        {"RECALL_BUTTON", "Icons/Recall_button.svg"},
        {"LOCK_LIST", "Icons/Padlock_list.svg"},
        {"TICK_LIST", "Icons/Tick_list.svg"},
        {"FILTER_LIST", "Icons/Filter_list.svg"},
        {"EMBEDDED_RECALL_LIST", "Icons/Embedded_recall_list.svg"},
        {"DELETE_LIST", "Icons/Delete_list.svg"},
        {"SWAP", "Icons/Swap_list.svg"},
        {"DELETE", "Icons/Delete.svg"},
        {"LOCK", "Icons/Padlock.svg"},
        {"FILTER", "Icons/Filter.svg"},
        {"CROSSFADE", "Icons/Stopwatch.svg"},
        {"EMBEDDED_RECALL", "Icons/Embedded_recall.svg"},
        {"STORE", "Icons/Store_button.svg"},
        {"LAST_RECALLED", "Icons/Small_play_list.svg"},
        {"RECALL", "Icons/Recall.svg"},
        {"SCENE", "Icons/Scene.svg"},
        {"TICK", "Icons/Green_tick.svg"},
        {"CROSS", "Icons/Red_cross.svg"},
        {"USER", "Icons/User.svg"},
        {"INFORMATION", "Icons/Information.svg"},
        {"WARNING", "Icons/Warning.svg"},
        {"ERROR", "Icons/Error.svg"},
        {"UPDATING", "Icons/Blue_arrow.svg"},
        {"IP_CONNECTING", "Icons/IP_Connecting.svg"},
        {"IP_CONNECTED", "Icons/IP_Connected.svg"},
        {"IP_NOT_CONNECTED", "Icons/IP_Not_Connected.svg"},
        {"QUESTION", "Icons/Question.svg"},
        {"LANGUAGES", "Icons/Languages.svg"},
        {"FACTORY", "Icons/Factory.svg"},
        {"USB", "Icons/USB.svg"},
        {"SOCKET_IN", "Icons/Socket_in.svg"},
        {"SOCKET_OUT", "Icons/Socket_out.svg"},
        {"OPTIONS_INDICATOR_ICON", "Icons/Options_Indicator.svg"},
        {"COPY_INDICATOR_ICON", "Icons/Copy_Indicator.svg"},
        {"PASTE_INDICATOR_ICON", "Icons/Paste_Indicator.svg"},
        {"RESET_INDICATOR_ICON", "Icons/Reset_Indicator.svg"},
        {"LISTEN_INDICATOR_ICON", "Icons/Listen_Indicator.svg"},
        {"DROP_HERE", "Icons/Drag_drop.svg"},
        {"BACKSPACE", "Icons/Backspace.svg"},
        {"PLUS", "Icons/Plus.svg"},
        {"MINUS", "Icons/Minus.svg"},
        {"RETURN", "Icons/KeyB_Return.svg"},
        {"QIRVO_LOGO", "Logos/QirvoLogo.svg"},
    };
    std::map<QString, QImage> drawn;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mToken);
        const QPixmap icon = Icon(QSize(32, 32), row.mToken);
        ASSERT_EQ(icon.size(), QSize(32, 32));
        auto found = drawn.find(row.mDrawing);
        if (found == drawn.end())
            found = drawn.emplace(row.mDrawing, Drawn(row.mDrawing)).first;
        EXPECT_EQ(cPictureWork::Converted(icon.toImage(), QImage::Format_ARGB32), found->second);
    }
}

// Each icon is a drawing of what its name says, in the colour its name
// gives or light on the dark screens, never a square frame: the probes lie
// on its strokes and in the gaps between them, where a frame's hole or band
// would be.
TEST_F(IconPainters, IconsShowWhatTheySay)
{
    const struct
    {
        const char* mName;
        eHue mHue;
        std::vector<QPoint> mDrawn;
        std::vector<QPoint> mClear;
    } cases[] = {
        // The tick's corner at the bottom and its long stroke up to the
        // right; the cross's middle, where a tick leaves a gap.
        {"ICON_TICK", GREEN, {{12, 24}, {20, 16}, {6, 17}}, {{15, 14}, {8, 8}, {24, 24}, {2, 16}}},
        {"ICON_TICK_LIST", GREEN, {{12, 23}, {20, 15}}, {{15, 14}, {8, 8}, {24, 24}}},
        {"ICON_CROSS", RED, {{15, 14}, {8, 8}, {23, 8}, {8, 23}, {23, 23}}, {{16, 4}, {4, 16}, {27, 16}, {16, 27}}},
        // A triangle with "!" in it; rings with "i", "?" and a cross.
        {"ICON_WARNING", AMBER, {{15, 4}, {15, 14}, {15, 23}, {3, 26}, {28, 26}}, {{10, 20}, {4, 8}, {27, 8}}},
        {"ICON_INFORMATION", BLUE, {{15, 18}, {15, 9}, {4, 15}, {27, 15}}, {{15, 12}, {10, 15}, {21, 15}}},
        {"ICON_QUESTION", BLUE, {{15, 23}, {12, 11}, {4, 15}}, {{20, 17}, {9, 18}, {21, 22}}},
        {"ICON_ERROR", RED, {{15, 15}, {11, 11}, {4, 15}}, {{15, 8}, {8, 15}}},
        // A padlock: the shackle's sides over the body, its keyhole.
        {"ICON_LOCK", LIGHT, {{9, 12}, {21, 12}, {15, 27}, {15, 21}}, {{15, 12}, {11, 21}, {2, 2}}},
        {"ICON_YELLOW_LOCK_BUTTON", AMBER, {{9, 12}, {21, 12}, {15, 27}}, {{15, 12}, {11, 21}}},
        // The USB trident's stem, its arrow head's arms and its round foot.
        {"ICON_USB", LIGHT, {{15, 12}, {12, 7}, {8, 13}, {22, 11}, {16, 28}}, {{16, 26}, {5, 16}, {27, 20}}},
        // Two arrows chasing each other round; one arrow each way.
        {"ICON_UPDATING", BLUE, {{7, 7}, {23, 24}, {11, 10}, {20, 21}}, {{15, 15}, {27, 4}, {4, 27}}},
        {"ICON_SWAP", LIGHT, {{15, 9}, {24, 9}, {15, 21}, {6, 21}}, {{15, 15}, {5, 4}, {26, 27}}},
        // A ring open at the top with the bar down into it.
        {"ICON_POWER", LIGHT, {{15, 6}, {15, 14}, {6, 18}, {25, 18}, {15, 25}}, {{15, 20}, {11, 13}}},
        {"ROUND_ICON_DEFAULT_PLUS", LIGHT, {{15, 8}, {15, 24}, {8, 15}, {24, 15}}, {{8, 8}, {24, 24}, {2, 15}}},
        {"ROUND_ICON_DEFAULT_MINUS", LIGHT, {{8, 15}, {24, 15}}, {{15, 8}, {15, 24}, {2, 15}}},
        // A bin and a funnel.
        {"ICON_DELETE", LIGHT, {{15, 8}, {10, 18}, {15, 26}, {13, 18}}, {{9, 5}, {3, 18}, {27, 26}}},
        {"ICON_FILTER", LIGHT, {{15, 6}, {15, 26}, {6, 7}}, {{15, 12}, {6, 20}, {26, 22}}},
        // The keyboard's Backspace, a key pointing left with a cross on it,
        // and Return, down the right and back to the left to an arrow head.
        {"ICON_BACKSPACE", LIGHT, {{3, 16}, {20, 6}, {19, 16}}, {{30, 30}, {1, 1}, {0, 16}}},
        {"ICON_RETURN", LIGHT, {{26, 10}, {16, 17}, {9, 14}}, {{30, 30}, {16, 8}, {1, 16}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QImage icon = cPictureWork::Converted(Icon(QSize(32, 32), c.mName).toImage(), QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(32, 32));
        for (const QPoint& at : c.mDrawn)
            EXPECT_TRUE(OfHue(icon.pixelColor(at), c.mHue))
                << at.x() << "," << at.y() << ": " << ColourProbe::Describe(icon.pixelColor(at));
        for (const QPoint& at : c.mClear)
            EXPECT_EQ(icon.pixelColor(at).alpha(), 0) << at.x() << "," << at.y();
    }
}

// Each kind of popup shows its own icon at the popup's size: the widget
// popups by their icon number, the QML popups by "ICON_" and the kind's
// name. None is blank, none is the picture for a name no drawing has, and
// no two are alike.
TEST_F(IconPainters, EachKindOfPopupHasItsOwnIcon)
{
    const struct
    {
        eMessageIcon mIcon;
        const char* mName;
    } kinds[] = {{WARNING_ICON, "WARNING"},
                 {INFORMATION_ICON, "INFORMATION"},
                 {QUESTION_ICON, "QUESTION"},
                 {ERROR_ICON, "ERROR"},
                 {POWER_ICON, "POWER"}};
    SetScale(1.0);
    const QSize side(44, 44);
    const QImage unknown = Icon(side, "ICON_NO_SUCH_DRAWING").toImage();
    cPopupMessage popup(nullptr, "Kinds", "x", PM_OK_ONLY, WARNING_ICON, true, true, nullptr, false);
    std::vector<QImage> seen;
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.mName);
        const QImage icon = popup.GetIconPixmap(kind.mIcon).toImage();
        ASSERT_EQ(icon.size(), side);
        EXPECT_EQ(Icon(side, QStringLiteral("ICON_") + QLatin1String(kind.mName)).toImage(), icon);
        EXPECT_NE(icon, unknown);
        QImage blank(side, icon.format());
        blank.fill(Qt::transparent);
        EXPECT_NE(icon, blank);
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NE(icon, seen[i]) << "alike: " << kinds[i].mName;
        seen.push_back(icon);
    }
    // The five side by side on the popups' own ground.
    QImage sheet = cGraphicsFactory::Instance()->GetPanel(QSize(5 * 64 + 20, 64), "DEFAULT").toImage();
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < seen.size(); ++i)
        painter.drawImage(QPoint(10 + 64 * static_cast<int>(i), 10), seen[i]);
    painter.end();
    EXPECT_TRUE(SaveToGallery(sheet, QStringLiteral("PopupIcons")));
}

TEST_F(IconPainters, EmptySizeIsNullAndDrawingsAreNeverStretched)
{
    for (const QSize size : {QSize(0, 20), QSize(20, 0), QSize(-1, 20)})
        EXPECT_TRUE(mPainter.GetIcon(size, "ICON_LOCK").isNull());

    // A square drawing in 320 x 64: 64 x 64 at x = 128, twice its own size;
    // the plus's bars 6 wide across its middle, from 12 to 52 with round
    // ends 3 long.
    const QColor plus = Drawing("Icons/Plus.svg");
    const QPixmap wide = Icon(QSize(320, 64), "ICON_PLUS");
    ASSERT_EQ(wide.size(), QSize(320, 64));
    const struct
    {
        int mX;
        QColor mColour;
    } row[] = {{0, cIconClear}, {127, cIconClear}, {134, cIconClear}, {140, plus},
               {180, plus},     {186, cIconClear}, {319, cIconClear}};
    for (const auto& probe : row)
        EXPECT_PIXEL(wide, probe.mX, 32, probe.mColour);
    EXPECT_PIXEL(wide, 160, 14, plus);
    EXPECT_PIXEL(wide, 145, 20, cIconClear);
    // A tall request centres it vertically.
    const QPixmap tall = Icon(QSize(64, 320), "ICON_PLUS");
    EXPECT_PIXEL(tall, 32, 134, cIconClear);
    EXPECT_PIXEL(tall, 32, 140, plus);
    EXPECT_PIXEL(tall, 32, 180, plus);
    EXPECT_PIXEL(tall, 32, 186, cIconClear);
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
    // Every drawing at twice its size on the screens' ground.
    QImage sheet(ProjectStandIns::cIconDrawingCount * 72 + 8, 80, QImage::Format_ARGB32);
    sheet.fill(QColor(32, 36, 42));
    QPainter painter(&sheet);
    for (int i = 0; i < ProjectStandIns::cIconDrawingCount; ++i)
    {
        QSvgRenderer drawing(QStringLiteral(":/") + QLatin1String(ProjectStandIns::cIconDrawings[i].mPath));
        drawing.render(&painter, QRectF(8 + 72 * i, 8, 64, 64));
    }
    painter.end();
    EXPECT_TRUE(SaveToGallery(sheet, QStringLiteral("IconDrawings")));
    const char* const cells[] = {"CELL", "CELL_INVALID_VSRECORD", "CELL_STEREO_VS", "CELL_STEREO_INVALID_VSRECORD"};
    for (const char* name : cells)
        EXPECT_TRUE(SaveToGallery(cache->GetCell(QSize(120, 40), name), QStringLiteral("Cell_%1").arg(name)));
}
} // namespace IconPainterTests
