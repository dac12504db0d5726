#include "ProjectGraphicsTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "ZEMQtGUIComponents/StandIns/ProjectStandInIcons.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <vector>

// A named namespace keeps the using-directive out of the unity batch.
namespace RoundIconPainterTests
{
using namespace ProjectGraphicsTest;

const QColor cButtonClear(0, 0, 0, 0);
const QColor cBlack(0, 0, 0);
const QColor cPanelLit(0, 173, 238);
const QColor cPanelRule(5, 151, 192);
const QColor cMainLRPen(0, 174, 239);
const QColor cMainLRFill(0, 174, 239, 51);
const QColor cCaption(209, 211, 212);

QColor Plus()
{
    return ProjectStandIns::IconColour("Icons/Plus.svg");
}

QColor Fader()
{
    return ProjectStandIns::StandInColour("Buttons/MainLRConfigFader.png");
}

// How many pixels of a region are opaque and light: caption text over the
// pale fill.
int CountCaption(const QPixmap& pixmap, const QRect& region)
{
    const QImage image = cPictureWork::Converted(pixmap.toImage(), QImage::Format_ARGB32);
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (Near(image.pixelColor(x, y), cCaption, 40))
                ++count;
    return count;
}

class RoundIconPainters : public cProjectPainterTest
{
protected:
    static QPixmap Button(QSize size, const QString& style)
    {
        return cGraphicsFactory::Instance()->GetButtonPixmap(size, style);
    }
};

// 40 x 40 at s = 1: the rim circle, the ring from x = 1, the icon 36 x 36
// at (2, 2) (the face shows between the plus's bars).
TEST_F(RoundIconPainters, RoundIconColoursByStateAndWord)
{
    const QColor pink(255, 105, 180);
    const struct
    {
        const char* mStyle;
        QColor mFace;
        QColor mRing;
    } cases[] = {
        {"ROUND_ICON_DEFAULT_PLUS", cBlack, QColor(88, 89, 91)},
        {"ROUND_ICON_DEFAULT_PLUS*DOWN*", QColor(82, 84, 83), QColor(188, 190, 192)},
        {"ROUND_ICON_RED_PLUS", cBlack, QColor(237, 28, 36)},
        {"ROUND_ICON_RED_PLUS*DOWN*", QColor(101, 18, 20), QColor(237, 28, 36)},
        {"ROUND_ICON_GREEN_PLUS", cBlack, QColor(0, 167, 129)},
        {"ROUND_ICON_GREEN_PLUS*DOWN*", QColor(0, 67, 53), QColor(0, 167, 129)},
        {"ROUND_ICON_BLUE_PLUS", cBlack, QColor(28, 117, 188)},
        {"ROUND_ICON_BLUE_PLUS*DOWN*", QColor(11, 46, 74), QColor(28, 117, 188)},
        {"ROUND_ICON_YELLOW_PLUS", cBlack, QColor(255, 242, 0)},
        {"ROUND_ICON_YELLOW_PLUS*DOWN*", QColor(100, 97, 0), QColor(255, 242, 0)},
        // "RED" is tried before "DEFAULT"; "*DISABLED*" before any word.
        {"ROUND_ICON_DEFAULT_RED_PLUS", cBlack, QColor(237, 28, 36)},
        {"ROUND_ICON_RED_PLUS*DISABLED*", QColor(47, 46, 48), QColor(88, 89, 91)},
        {"ROUND_ICON_PLUS", pink, pink},
        {"ROUND_ICON_PLUS*DOWN*", pink, pink},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap button = Button(QSize(40, 40), c.mStyle);
        ASSERT_EQ(button.size(), QSize(40, 40));
        EXPECT_PIXEL(button, 12, 12, c.mFace);
        // The ring shows one pixel wide between the rim and the icon, a
        // little of the black rim blended in.
        EXPECT_TRUE(Near(Pixel(button, 1, 20), c.mRing, 12)) << Describe(Pixel(button, 1, 20));
        EXPECT_TRUE(Near(Pixel(button, 20, 1), c.mRing, 12)) << Describe(Pixel(button, 20, 1));
        // The icon is the same in every state.
        EXPECT_PIXEL(button, 9, 20, Plus());
        EXPECT_PIXEL(button, 30, 20, Plus());
        EXPECT_PIXEL(button, 20, 9, Plus());
    }
}

TEST_F(RoundIconPainters, RoundIconPlaceAndIconSize)
{
    // At s = 1, 40 x 40: the icon asked for at 36 x 36, drawn at (2, 2): the
    // plus's bars, 36 / 32 of its drawing's, reach from 7.1 to 32.9 across
    // the middle.
    const QPixmap square = Button(QSize(40, 40), "ROUND_ICON_DEFAULT_PLUS");
    EXPECT_PIXEL(square, 0, 0, cButtonClear);
    EXPECT_PIXEL(square, 5, 20, cBlack);
    EXPECT_PIXEL(square, 9, 20, Plus());
    EXPECT_PIXEL(square, 30, 20, Plus());
    EXPECT_PIXEL(square, 34, 20, cBlack);
    EXPECT_PIXEL(square, 20, 5, cBlack);
    EXPECT_PIXEL(square, 20, 9, Plus());
    EXPECT_PIXEL(square, 20, 30, Plus());
    EXPECT_PIXEL(square, 20, 34, cBlack);
    EXPECT_PIXEL(square, 12, 12, cBlack);

    // 60 x 40: the circles in the square at x0 = 10, y0 = 0, side 40.
    const QPixmap wide = Button(QSize(60, 40), "ROUND_ICON_DEFAULT_PLUS");
    EXPECT_PIXEL(wide, 9, 20, cButtonClear);
    EXPECT_TRUE(Near(Pixel(wide, 10, 20), cBlack, 12)) << Describe(Pixel(wide, 10, 20));
    EXPECT_TRUE(Near(Pixel(wide, 11, 20), QColor(88, 89, 91), 12)) << Describe(Pixel(wide, 11, 20));
    EXPECT_PIXEL(wide, 15, 20, cBlack);
    EXPECT_PIXEL(wide, 19, 20, Plus());
    EXPECT_PIXEL(wide, 40, 20, Plus());
    EXPECT_PIXEL(wide, 44, 20, cBlack);
    EXPECT_PIXEL(wide, 50, 20, cButtonClear);
    // 40 x 60: the square at y0 = 10.
    const QPixmap tall = Button(QSize(40, 60), "ROUND_ICON_DEFAULT_PLUS");
    EXPECT_PIXEL(tall, 20, 9, cButtonClear);
    EXPECT_TRUE(Near(Pixel(tall, 20, 10), cBlack, 12)) << Describe(Pixel(tall, 20, 10));
    EXPECT_PIXEL(tall, 20, 15, cBlack);
    EXPECT_PIXEL(tall, 20, 19, Plus());

    // At s = 2 the ring starts 2 in: the icon 34 x 34 at (3, 3), its bars
    // from 7.8 to 32.2.
    SetScale(2.0);
    const QPixmap scaled = Button(QSize(40, 40), "ROUND_ICON_DEFAULT_PLUS");
    EXPECT_PIXEL(scaled, 10, 20, Plus());
    EXPECT_PIXEL(scaled, 30, 20, Plus());
    EXPECT_TRUE(Near(Pixel(scaled, 33, 20), cBlack, 12)) << Describe(Pixel(scaled, 33, 20));
    EXPECT_TRUE(Near(Pixel(scaled, 37, 20), QColor(88, 89, 91), 12)) << Describe(Pixel(scaled, 37, 20));
}

TEST_F(RoundIconPainters, SystemPanelButton)
{
    const struct
    {
        double mScale;
        const char* mStyle;
        bool mLit;
    } cases[] = {
        {1.0, "SYSTEM_STATUS_PANEL_BUTTON*ON*", true},    {1.0, "SYSTEM_STATUS_PANEL_FIRST_BUTTON_SOMETHING*ON*", true},
        {1.0, "SYSTEM_STATUS_PANEL_BUTTON", false},       {2.0, "SYSTEM_STATUS_PANEL_BUTTON*ON*", true},
        {2.0, "SYSTEM_STATUS_PANEL_FIRST_BUTTON", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        SetScale(c.mScale);
        const QPixmap button = Button(QSize(60, 20), c.mStyle);
        ASSERT_EQ(button.size(), QSize(60, 20));
        const QColor body = c.mLit ? cPanelLit : cButtonClear;
        EXPECT_PIXEL(button, 0, 0, body);
        EXPECT_PIXEL(button, 30, 10, body);
        const int rule = static_cast<int>(c.mScale);
        for (int x : {0, 30, 59})
        {
            EXPECT_PIXEL(button, x, 19, cPanelRule);
            EXPECT_PIXEL(button, x, 20 - rule, cPanelRule);
            EXPECT_PIXEL(button, x, 19 - rule, body);
        }
    }
}

// 100 x 160 at s = 1: the fader stand-in (26 x 114, a black frame around
// its colour) at y = 23; one at x = 37, or two at x = 16 and x = 58.
TEST_F(RoundIconPainters, MainLRFaderPositions)
{
    const struct
    {
        const char* mStyle;
        std::vector<int> mFaders;
    } cases[] = {
        {"MAIN_LR_GANGED_BUTTON", {37}},
        {"MAIN_LR_INDIVIDUAL_BUTTON", {16, 58}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap button = Button(QSize(100, 160), c.mStyle);
        ASSERT_EQ(button.size(), QSize(100, 160));
        for (int x : c.mFaders)
        {
            EXPECT_PIXEL(button, x - 1, 80, cMainLRFill);
            EXPECT_PIXEL(button, x, 80, cBlack);
            EXPECT_PIXEL(button, x + 1, 80, Fader());
            EXPECT_PIXEL(button, x + 24, 80, Fader());
            EXPECT_PIXEL(button, x + 25, 80, cBlack);
            EXPECT_PIXEL(button, x + 26, 80, cMainLRFill);
            EXPECT_PIXEL(button, x + 1, 23, cBlack);
            EXPECT_PIXEL(button, x + 1, 24, Fader());
            EXPECT_PIXEL(button, x + 1, 136, cBlack);
            EXPECT_PIXEL(button, x + 1, 137, cMainLRFill);
        }
        // Captions in the margins above and below.
        EXPECT_GT(CountCaption(button, QRect(4, 3, 92, 19)), 5);
        EXPECT_GT(CountCaption(button, QRect(4, 138, 92, 19)), 5);
    }
    // At s = 2 the fader doubles: 52 x 228 at ((120 - 52) / 2, (260 - 228) / 2).
    SetScale(2.0);
    const QPixmap scaled = Button(QSize(120, 260), "MAIN_LR_GANGED_BUTTON");
    EXPECT_PIXEL(scaled, 34, 130, cBlack);
    EXPECT_PIXEL(scaled, 35, 130, cBlack);
    EXPECT_PIXEL(scaled, 36, 130, Fader());
    EXPECT_PIXEL(scaled, 36, 16, cBlack);
    EXPECT_PIXEL(scaled, 36, 18, Fader());
}

// At s = 1 the ganged outline's pen is 1.2 wide (centred 0.6 in), the
// individual one's 2 (centred 1 in): the second column is solid pen only in
// the second.
TEST_F(RoundIconPainters, MainLROutlinePenWidths)
{
    const QPixmap ganged = Button(QSize(100, 160), "MAIN_LR_GANGED_BUTTON");
    EXPECT_PIXEL(ganged, 0, 80, cMainLRPen);
    const QColor second = Pixel(ganged, 1, 80);
    EXPECT_GT(second.alpha(), 60);
    EXPECT_LT(second.alpha(), 140);
    EXPECT_PIXEL(ganged, 2, 80, cMainLRFill);

    const QPixmap individual = Button(QSize(100, 160), "MAIN_LR_INDIVIDUAL_BUTTON");
    EXPECT_PIXEL(individual, 0, 80, cMainLRPen);
    EXPECT_PIXEL(individual, 1, 80, cMainLRPen);
    EXPECT_PIXEL(individual, 2, 80, cMainLRFill);

    // "*OFF*": no fill, a silver pen.
    for (const char* style : {"MAIN_LR_GANGED_BUTTON*OFF*", "MAIN_LR_INDIVIDUAL_BUTTON*OFF*"})
    {
        SCOPED_TRACE(style);
        const QPixmap off = Button(QSize(100, 160), style);
        EXPECT_PIXEL(off, 3, 80, cButtonClear);
        const QColor pen = Pixel(off, 0, 80);
        EXPECT_EQ(pen.alpha(), 255);
        EXPECT_NEAR(pen.red(), pen.blue(), 30) << Describe(pen);
    }
}

TEST_F(RoundIconPainters, Gallery)
{
    const struct
    {
        QSize mSize;
        const char* mStyle;
    } buttons[] = {
        {QSize(40, 40), "ROUND_ICON_DEFAULT_PLUS"},          {QSize(40, 40), "ROUND_ICON_DEFAULT_MINUS*DOWN*"},
        {QSize(60, 40), "ROUND_ICON_RED_MINUS*DISABLED*"},   {QSize(80, 30), "SYSTEM_STATUS_PANEL_BUTTON*ON*"},
        {QSize(80, 30), "SYSTEM_STATUS_PANEL_FIRST_BUTTON"}, {QSize(100, 160), "MAIN_LR_GANGED_BUTTON"},
        {QSize(100, 160), "MAIN_LR_GANGED_BUTTON*OFF*"},     {QSize(100, 160), "MAIN_LR_INDIVIDUAL_BUTTON"},
        {QSize(100, 160), "MAIN_LR_INDIVIDUAL_BUTTON*OFF*"},
    };
    for (const auto& b : buttons)
        EXPECT_TRUE(
            SaveToGallery(Button(b.mSize, b.mStyle), QStringLiteral("Button_%1").arg(b.mStyle).replace('*', '_')));
}
} // namespace RoundIconPainterTests
