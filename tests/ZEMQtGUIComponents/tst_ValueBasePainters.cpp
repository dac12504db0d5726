#include "ProjectGraphicsTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

// A named namespace keeps the using-directive out of the unity batch.
namespace ValueBasePainterTests
{
using namespace ProjectGraphicsTest;

const QColor cValueClear(0, 0, 0, 0);
const QColor cValueBlack(0, 0, 0);
const QColor cValueBlue(0, 174, 239);
const QColor cValueOrange(247, 173, 52);
const QColor cValueGrey(82, 87, 92);
const QColor cPanBand(35, 31, 32);

// The gradient's last stop, (74, 140, 201) at alpha 205, over black.
QColor GradientEndOverBlack()
{
    return QColor(74 * 205 / 255, 140 * 205 / 255, 201 * 205 / 255);
}

// The most opaque pixel of a rectangle: a label's colour, unblended.
QColor StrongestPixel(const QPixmap& pixmap, const QRect& rect)
{
    const QImage image = cPictureWork::Converted(pixmap.toImage(), QImage::Format_ARGB32);
    QColor best(0, 0, 0, 0);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).alpha() > best.alpha())
                best = image.pixelColor(x, y);
    return best;
}

QImage Region(const QPixmap& pixmap, const QRect& rect)
{
    return cPictureWork::Converted(pixmap.toImage(), QImage::Format_ARGB32).copy(rect);
}

class ValueBasePainters : public cProjectPainterTest
{
protected:
    static QPixmap ValueBase(QSize size, const QString& style)
    {
        return cGraphicsFactory::Instance()->GetValueWidgetBase(size, style);
    }
    static QPixmap PanBase(QSize size, const QString& style)
    {
        return cGraphicsFactory::Instance()->GetPanWidgetBase(size, style);
    }
};

// 100 x 30 at s = 1: pen 2, the outline covers rows 0 and 1; the middle is
// the fill.
TEST_F(ValueBasePainters, ValueBoxColoursFollowTheTokensInOrder)
{
    const struct
    {
        const char* mStyle;
        QColor mLine;
        QColor mBody;
    } cases[] = {
        {"VALUE INACTIVE PEQ_BAND_1", QColor(192, 70, 255), cValueBlack},
        {"VALUE INACTIVE PEQ_BAND_2", QColor(50, 190, 190), cValueBlack},
        {"VALUE INACTIVE PEQ_BAND_3", QColor(50, 100, 190), cValueBlack},
        {"VALUE INACTIVE PEQ_BAND_4", QColor(250, 60, 60), cValueBlack},
        {"VALUE INACTIVE HPF_BAND", QColor(60, 230, 60), cValueBlack},
        {"VALUE INACTIVE LPF_BAND", QColor(230, 230, 25), cValueBlack},
        {"VALUE INACTIVE GREEN", QColor(141, 198, 63), cValueBlack},
        {"VALUE INACTIVE RED", QColor(237, 28, 36), cValueBlack},
        // Bands before colours, "GREEN" before "RED".
        {"VALUE INACTIVE RED PEQ_BAND_2", QColor(50, 190, 190), cValueBlack},
        {"VALUE INACTIVE RED_GREEN", QColor(141, 198, 63), cValueBlack},
        {"VALUE INACTIVE", cValueBlue, cValueBlack},
        // "INACTIVE" is never active: no gradient.
        {"VALUE ACTIVE PEQ_BAND_2", cValueOrange, GradientEndOverBlack()},
        // Black at 120, then the grey wash at 128 over it.
        {"VALUE DISABLED", cValueGrey, QColor(44, 44, 44, 188)},
        // The line takes "ACTIVE" first, the body wash "DISABLED" first:
        // the grey wash over solid black.
        {"VALUE ACTIVE DISABLED", cValueOrange, QColor(32, 32, 32)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap base = ValueBase(QSize(100, 30), c.mStyle);
        ASSERT_EQ(base.size(), QSize(100, 30));
        EXPECT_PIXEL(base, 50, 1, c.mLine);
        EXPECT_PIXEL(base, 50, 25, c.mBody);
    }
}

TEST_F(ValueBasePainters, ValueBoxRoundsTopRightAndBottomLeft)
{
    const QPixmap base = ValueBase(QSize(100, 30), "VALUE INACTIVE");
    EXPECT_PIXEL(base, 0, 0, cValueBlue);
    EXPECT_PIXEL(base, 99, 29, cValueBlue);
    EXPECT_PIXEL(base, 99, 0, cValueClear);
    EXPECT_PIXEL(base, 0, 29, cValueClear);
}

// At s = 1, 100 x 30: the body ends at 18.25, the bar runs from 22.25 to 29.
TEST_F(ValueBasePainters, SliderCentreMarkOnlyInTheBar)
{
    const QPixmap width = ValueBase(QSize(100, 30), "VALUE SLIDER WIDTH ACTIVE");
    EXPECT_PIXEL(width, 50, 26, cValueOrange);
    EXPECT_PIXEL(width, 40, 26, cValueBlack);
    EXPECT_PIXEL(width, 50, 20, cValueClear);
    EXPECT_PIXEL(width, 50, 28, cValueOrange);
    // Only the bottom-left corner of the bar is rounded.
    EXPECT_PIXEL(width, 0, 29, cValueClear);
    EXPECT_PIXEL(width, 99, 29, cValueOrange);

    const QPixmap plain = ValueBase(QSize(100, 30), "VALUE SLIDER ACTIVE");
    EXPECT_PIXEL(plain, 50, 26, cValueBlack);
    EXPECT_PIXEL(plain, 50, 20, cValueClear);
}

TEST_F(ValueBasePainters, NoStateLeavesValueBoxAndPanTransparent)
{
    for (const char* style : {"VALUE", "VALUE SLIDER WIDTH", "PAN GREEN", "", "value active"})
    {
        SCOPED_TRACE(style);
        const QPixmap value = ValueBase(QSize(80, 24), style);
        ASSERT_EQ(value.size(), QSize(80, 24));
        EXPECT_TRUE(IsFullyTransparent(value));
        const QPixmap pan = PanBase(QSize(60, 30), style);
        ASSERT_EQ(pan.size(), QSize(60, 30));
        EXPECT_TRUE(IsFullyTransparent(pan));
    }
    EXPECT_TRUE(ValueBase(QSize(0, 24), "VALUE ACTIVE").isNull());
}

TEST_F(ValueBasePainters, ListSelectorRimAndHandle)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const struct
    {
        const char* mStyle;
        QColor mRim;
    } cases[] = {{"LIST", cValueBlue}, {"LIST DISABLED", cValueGrey}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap base = cache->GetListSelectionWidgetBase(QSize(100, 30), c.mStyle);
        EXPECT_PIXEL(base, 50, 0, c.mRim);
        EXPECT_PIXEL(base, 50, 15, cValueBlack);
        EXPECT_PIXEL(base, 0, 0, cValueClear);

        // The cache keys on size and name alone: the handle takes another
        // size than the base of the same name.
        const QPixmap handle = cache->GetListSelectionWidgetHandle(QSize(30, 30), c.mStyle);
        EXPECT_PIXEL(handle, 15, 0, c.mRim);
        EXPECT_PIXEL(handle, 15, 16, QColor(35, 31, 32));
        EXPECT_PIXEL(handle, 15, 28, c.mRim);
        EXPECT_PIXEL(handle, 0, 0, cValueClear);
    }
}

// A 60 x 30 base at s = 1: the arc's radius is 22 / cos 60°, just over 44,
// its circle centred at (30, 58); the ends, with round caps 4 wide, lie at
// (52, 19.9) and (8, 19.9).
TEST_F(ValueBasePainters, PanArcRadiusTickAndColours)
{
    const struct
    {
        const char* mStyle;
        QColor mRim;
    } cases[] = {
        {"PAN INACTIVE YELLOW", QColor(255, 255, 0)},
        {"PAN INACTIVE RED_GREEN", QColor(0, 255, 0)},
        {"PAN INACTIVE RED", QColor(255, 0, 0)},
        {"PAN INACTIVE AUX", cProjectUIUtility::GetQColour(6)},
        {"PAN INACTIVE MTX", cProjectUIUtility::GetQColour(5)},
        {"PAN INACTIVE", QColor(147, 149, 152)},
        {"PAN ACTIVE GREEN", cValueOrange},
        {"PAN DISABLED", QColor(160, 160, 160)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap pan = PanBase(QSize(60, 30), c.mStyle);
        // The tick crosses the band at the middle.
        EXPECT_PIXEL(pan, 30, 14, c.mRim);
        EXPECT_PIXEL(pan, 25, 14, cPanBand);
        // The right end: band at its centre, rim in its cap, clear beyond.
        EXPECT_PIXEL(pan, 52, 20, cPanBand);
        QColor cap = Pixel(pan, 55, 19);
        EXPECT_GT(cap.alpha(), 200);
        cap.setAlpha(255);
        EXPECT_TRUE(Near(cap, c.mRim)) << Describe(cap);
        EXPECT_PIXEL(pan, 58, 20, cValueClear);
        EXPECT_PIXEL(pan, 8, 20, cPanBand);
    }
    EXPECT_PIXEL(PanBase(QSize(60, 30), "PAN INACTIVE"), 30, 25, cValueClear);
}

TEST_F(ValueBasePainters, PanLabelsAndNoLR)
{
    const QRect leftBox(4, 4, 6, 8);
    const QRect rightBox(50, 4, 6, 8);
    const struct
    {
        const char* mStyle;
        QColor mLabel;
    } cases[] = {
        {"PAN ACTIVE", cValueOrange},
        {"PAN INACTIVE GREEN", QColor(0, 255, 0)},
        // Aux and matrix pans keep grey labels under their coloured rim.
        {"PAN INACTIVE AUX", QColor(147, 149, 152)},
        {"PAN INACTIVE MTX", QColor(147, 149, 152)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap pan = PanBase(QSize(60, 30), c.mStyle);
        for (const QRect& box : {leftBox, rightBox})
        {
            QColor label = StrongestPixel(pan, box);
            EXPECT_GT(label.alpha(), 128);
            label.setAlpha(255);
            EXPECT_TRUE(Near(QColor(label.red(), label.green(), label.blue()), c.mLabel, 6)) << Describe(label);
        }
        EXPECT_NE(Region(pan, leftBox), Region(pan, rightBox));
    }

    // "NO_LR": the arc at the very top, no tick, no labels.
    const QPixmap bare = PanBase(QSize(60, 30), "PAN ACTIVE NO_LR");
    EXPECT_PIXEL(bare, 30, 4, cPanBand);
    EXPECT_PIXEL(bare, 30, 0, cValueOrange);
    EXPECT_PIXEL(bare, 30, 12, cValueClear);
    EXPECT_EQ(StrongestPixel(bare, QRect(0, 0, 4, 4)).alpha(), 0);
}

TEST_F(ValueBasePainters, ScaledPanKeepsTheEndsInFromTheSides)
{
    SetScale(1.5);
    // t = 12: the ends lie 12 in from the sides, the caps reach the edges.
    const QPixmap pan = PanBase(QSize(90, 45), "PAN ACTIVE");
    EXPECT_PIXEL(pan, 12, 30, cPanBand);
    EXPECT_PIXEL(pan, 77, 30, cPanBand);
    EXPECT_PIXEL(pan, 45, 21, cValueOrange);
}

TEST_F(ValueBasePainters, Gallery)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const char* const valueStyles[] = {"VALUE ACTIVE", "VALUE INACTIVE PEQ_BAND_1", "VALUE DISABLED",
                                       "VALUE SLIDER WIDTH ACTIVE", "VALUE SLIDER INACTIVE GREEN"};
    for (const char* style : valueStyles)
        EXPECT_TRUE(SaveToGallery(cache->GetValueWidgetBase(QSize(120, 36), style),
                                  QStringLiteral("ValueBase_%1").arg(style).replace(' ', '_')));
    EXPECT_TRUE(SaveToGallery(cache->GetListSelectionWidgetBase(QSize(160, 36), "LIST"), "ListSelectionBase"));
    EXPECT_TRUE(SaveToGallery(cache->GetListSelectionWidgetHandle(QSize(36, 36), "LIST"), "ListSelectionHandle"));
    EXPECT_TRUE(SaveToGallery(cache->GetListSelectionWidgetBase(QSize(160, 36), "LIST DISABLED"),
                              "ListSelectionBase_DISABLED"));
    const char* const panStyles[] = {"PAN ACTIVE", "PAN INACTIVE AUX", "PAN DISABLED", "PAN ACTIVE NO_LR"};
    for (const char* style : panStyles)
        EXPECT_TRUE(SaveToGallery(cache->GetPanWidgetBase(QSize(80, 40), style),
                                  QStringLiteral("PanBase_%1").arg(style).replace(' ', '_')));
}
} // namespace ValueBasePainterTests
