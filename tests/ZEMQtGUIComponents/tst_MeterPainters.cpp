/*
 * Draws meter bars, backgrounds and scales from style strings and compares single pixels with
 * positions and colours worked out here. A style string carries the kind of meter, the side or
 * Mono, the range as Min and Max, and words such as INACTIVE; gains are in 1/256 dB, so 3840 is
 * +15 dB. Row turns a gain into the pixel row where a band or line belongs, and most tests build
 * on it. Images come either from cGraphicsFactory, which caches by size and style, or straight
 * from mPainter when a fresh drawing is wanted.
 */
#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/cTraceCapture.h"

#include <cmath>
#include <iterator>
#include <vector>

using namespace ProjectGraphicsTest;

namespace
{
class MeterPainters : public cProjectPainterTest
{
};

// -40 dB to +15 dB.
const QString cRange = QStringLiteral(" Mono Min:**-10240** Max:**3840** ");

// The row from the top of a gain, computed in double precision.
int Row(int gain, int min, int max, int h)
{
    // The distance from the bottom is rounded down before it is taken from h. For -40 to +15 dB
    // and h 220, one pixel is 64 units: gain 3584 lies 13824 / 64 = 216 up, so its row is 4. The
    // maximum gives row 0 and the minimum gives h, one past the last row. The maximum must be
    // greater than the minimum.
    return h - static_cast<int>(std::floor((gain - min) * (static_cast<double>(h) / (max - min))));
}

TEST_F(MeterPainters, ThreeColourBandsAndGradientStopsAtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        // The sizes requested are in device pixels and stay the same at both scales, so the same
        // rows must hold at 1.0 and at 1.5.
        SetScale(s);
        SCOPED_TRACE(s);
        const int h = 220;
        // The bands change at +14 dB and at +3 dB, which are rows 4 and 48 here. The checks look
        // at the pixels on both sides of each change, so a shift by one row fails.
        const int top = Row(3584, -10240, 3840, h);
        const int mid = Row(768, -10240, 3840, h);
        const QPixmap bands =
            cGraphicsFactory::Instance()->GetThreeColourMeter(QSize(6, h), "SQUARE_THREE_COLOUR_METER" + cRange);
        EXPECT_PIXEL(bands, 3, top - 1, QColor(255, 0, 0));
        EXPECT_PIXEL(bands, 3, top, QColor(255, 255, 0));
        EXPECT_PIXEL(bands, 3, mid - 1, QColor(255, 255, 0));
        EXPECT_PIXEL(bands, 3, mid, QColor(0, 255, 0));
        const QPixmap inactive = cGraphicsFactory::Instance()->GetThreeColourMeter(
            QSize(6, h), "SQUARE_THREE_COLOUR_METER INACTIVE" + cRange);
        EXPECT_PIXEL(inactive, 3, top, QColor(111, 112, 0));
        const QPixmap focused =
            cGraphicsFactory::Instance()->GetMeterGradient(QSize(6, h), "SQUARE_THRESHOLD_FOCUSED_METER" + cRange);
        // This style has a single threshold at 0 dB, row 60: yellow down to row 59 and green from
        // there.
        EXPECT_PIXEL(focused, 3, Row(0, -10240, 3840, h) - 1, QColor(255, 255, 0));
        EXPECT_PIXEL(focused, 3, Row(0, -10240, 3840, h), QColor(0, 255, 0));

        // The +14 dB stop: orange at its row; green below +0.5 dB; the top red.
        const QPixmap bar = cGraphicsFactory::Instance()->GetMeterGradient(QSize(6, h), "METER_STYLE_DEFAULT" + cRange);
        // The gradient changes within a pixel, so a pixel on a stop only comes close to the stop's
        // colour; hence the tolerance of 12.
        EXPECT_TRUE(Near(Pixel(bar, 3, top), QColor(251, 127, 21), 12)) << Describe(Pixel(bar, 3, top));
        EXPECT_TRUE(Near(Pixel(bar, 3, Row(128, -10240, 3840, h) + 1), QColor(15, 210, 40), 12));
        EXPECT_GT(Pixel(bar, 3, 0).red(), 240);
        EXPECT_LT(Pixel(bar, 3, 0).green(), Pixel(bar, 3, top).green() / 2);
        // Inactive: the same stops at alpha 50 over black.
        const QPixmap dim =
            cGraphicsFactory::Instance()->GetMeterGradient(QSize(6, h), "METER_STYLE_DEFAULT INACTIVE" + cRange);
        // Row 150 lies well inside the green part. The same pixel is read from the lit and the
        // inactive bar, so only the dimming differs: a green of 210, for example, becomes about
        // 41.
        const QColor lit = Pixel(bar, 3, 150);
        const QColor shaded = Pixel(dim, 3, 150);
        // The inactive bar has to stay opaque, because the dimming comes from the black beneath
        // and not from a see-through pixmap.
        EXPECT_EQ(shaded.alpha(), 255);
        EXPECT_NEAR(shaded.green(), lit.green() * 50 / 255, 3);
        EXPECT_NEAR(shaded.red(), lit.red() * 50 / 255, 3);
    }
}

// Every family of the gradient table: the colour of its first stop at the
// top-left corner and of its last at the bottom-right (the gradient runs
// corner to corner), lit and, at alpha 50 over black, inactive.
TEST_F(MeterPainters, EveryGradientFamilyHasItsEndColours)
{
    const QColor standardFirst(255, 0, 0);
    const QColor standardLast(5, 130, 25);
    const struct
    {
        const char* mStyle;
        QColor mFirst;
        QColor mLast;
    } rows[] = {
        {"METER_STYLE_DEFAULT", standardFirst, standardLast},
        {"METER_STEREO_STYLE_DEFAULT", standardFirst, standardLast},
        {"DEFAULT_TINY_METER", standardFirst, standardLast},
        {"DEFAULT_TINY_STEREO_METER", standardFirst, standardLast},
        {"HISTOGRAM", QColor(235, 32, 39), QColor(235, 32, 39)},
        {"GR_METER", QColor(235, 32, 39), QColor(235, 32, 39)},
        {"TINY_GR_METER", QColor(235, 32, 39), QColor(235, 32, 39)},
        {"GREY_METER", QColor(90, 90, 90), QColor(120, 120, 120)},
        {"GREY_GR_METER", QColor(90, 90, 90), QColor(120, 120, 120)},
        {"TINY_GREY_GR_METER", QColor(90, 90, 90), QColor(120, 120, 120)},
        {"GREY_HISTOGRAM", QColor(90, 90, 90), QColor(120, 120, 120)},
        {"PEAK_HOLD_METER", QColor(255, 190, 150), QColor(255, 255, 20)},
        {"PEAK_HOLD_PEAK_BAND_METER", QColor(255, 80, 80), QColor(255, 100, 80)},
        {"METER_STYLE_EDITOR_FADER_STRIP", standardFirst, standardLast},
        {"EDITOR_FADER_GR_METER", QColor(221, 123, 50), QColor(221, 123, 50)},
    };
    // Up to +60 dB, so that the threshold stops lie far from the corners.
    const QString range = QStringLiteral(" Mono Min:**-10240** Max:**15360** ");
    // With this range and a square of 300, the highest threshold, +15 dB, lies 135 pixels down.
    // One pixel in from a corner, the colour is still practically that of the end stop.
    const int side = 300;
    cTraceCapture trace;
    for (const auto& row : rows)
        for (const bool inactive : {false, true})
        {
            const QString style =
                QLatin1String(row.mStyle) + (inactive ? QStringLiteral(" INACTIVE") : QString()) + range;
            SCOPED_TRACE(style.toStdString());
            const QPixmap bar = cGraphicsFactory::Instance()->GetMeterGradient(QSize(side, side), style);
            ASSERT_EQ(bar.size(), QSize(side, side));
            // Works out alpha 50 over black for each channel, in whole numbers: 235 becomes 235 *
            // 50 / 255 = 46.
            const auto shown = [inactive](QColor c) {
                return inactive ? QColor(c.red() * 50 / 255, c.green() * 50 / 255, c.blue() * 50 / 255) : c;
            };
            const QColor first = Pixel(bar, 1, 1);
            const QColor last = Pixel(bar, side - 2, side - 2);
            EXPECT_TRUE(Near(first, shown(row.mFirst), 3)) << Describe(first);
            EXPECT_TRUE(Near(last, shown(row.mLast), 3)) << Describe(last);
        }
    // The capture spans the whole loop, so this shows that no style in the table was turned away
    // as something other than a meter.
    EXPECT_FALSE(trace.Contains("non meter-type widget"));
}

TEST_F(MeterPainters, StereoHalvesJoinWithoutTheirInnerCorners)
{
    SetScale(1.5);
    const QString left = "METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ";
    const QString right = "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-10240** Max:**3840** ";
    // The reference is a whole bar 6 wide, against halves 5 wide. The left half corresponds to its
    // columns 0 to 4 and the right half to its columns 1 to 5, so each half lacks the far column
    // with the other rounded edge.
    const QPixmap mono = mPainter.GetMeterGradient(QSize(6, 100), left);
    const QPixmap l = cGraphicsFactory::Instance()->GetStereoMeterGradient(QSize(5, 100), left);
    const QPixmap r = cGraphicsFactory::Instance()->GetStereoMeterGradient(QSize(5, 100), right);
    ASSERT_EQ(l.size(), QSize(5, 100));
    // The mono bar's outer top corners show the rounding; the inner edges of
    // the halves do not.
    EXPECT_FALSE(Near(Pixel(mono, 5, 0), Pixel(mono, 4, 0), 2));
    // Column 4 of the left half equals column 4 of the whole bar, and column 0 of the right half
    // equals its column 1. On the outer side, column 4 of the right half is the bar's rounded
    // column 5.
    EXPECT_PIXEL(l, 4, 0, Pixel(mono, 4, 0));
    EXPECT_PIXEL(r, 0, 0, Pixel(mono, 1, 0));
    EXPECT_PIXEL(r, 4, 0, Pixel(mono, 5, 0));
    // Backgrounds likewise (straight from the painter: the cache keys by
    // size and style only, and the bar above has the same key).
    const QPixmap monoBackground = mPainter.GetMeterBorderedBackground(QSize(6, 100), left);
    const QPixmap lb = mPainter.GetStereoMeterBorderedBackground(QSize(5, 100), left);
    const QPixmap rb = mPainter.GetStereoMeterBorderedBackground(QSize(5, 100), right);
    EXPECT_PIXEL(lb, 4, 50, QColor(167, 169, 172));
    EXPECT_PIXEL(lb, 4, 0, Pixel(monoBackground, 4, 0));
    EXPECT_PIXEL(rb, 0, 0, Pixel(monoBackground, 1, 0));
    // The outer corner must still be rounded, so a half that simply fills its rectangle fails
    // here.
    EXPECT_LT(Pixel(lb, 0, 0).alpha(), 255);
}

TEST_F(MeterPainters, ScaleLinesAndBadgesForMinus40ToPlus15)
{
    for (double s : {1.0, 1.5})
    {
        SetScale(s);
        SCOPED_TRACE(s);
        const int h = 220;
        const QPixmap lines =
            mPainter.GetMeterScale(QSize(20, h), "METER_STYLE_DEFAULT" + cRange + "ACTIVE_LINE_SCALE");
        // At h 220 these gains lie at rows 60, 20, 100 and 140, far enough apart for the clear
        // rows around one line not to meet another.
        for (int gain : {0, 2560, -2560, -5120})
        {
            const int row = Row(gain, -10240, 3840, h);
            EXPECT_NEAR(Pixel(lines, 10, row).alpha(), 100, 8) << gain;
            EXPECT_EQ(Pixel(lines, 10, row - 2).alpha(), 0) << gain;
            // The distance below is 3 rows and not 2 because the check has to hold at both scales.
            // The test further down that runs at scale 1 alone also requires row + 2 to be clear.
            EXPECT_EQ(Pixel(lines, 10, row + 3).alpha(), 0) << gain;
        }
        // -40 dB is the bottom of the range: no line.
        EXPECT_EQ(Pixel(lines, 10, h - 1).alpha(), 0);

        const QPixmap numbers =
            mPainter.GetMeterScale(QSize(20, h), "METER_STYLE_DEFAULT" + cRange + "ACTIVE_NUMERICAL_SCALE");
        // The side of a badge grows with the scale, 16 at 1.0 and 24 at 1.5. Centred on a width of
        // 20 it starts at x 2 or -2, so at 1.5 its left edge is cut off and x + 2 is the first
        // column of the pixmap.
        const int n = qRound(16 * s);
        const int x = static_cast<int>(10 - n * 0.5);
        for (int gain : {2560, -2560, -5120})
        {
            const int row = Row(gain, -10240, 3840, h);
            // The badge's disc below the line, left of its text.
            EXPECT_GT(Pixel(numbers, x + 2, static_cast<int>(row + s + n / 2)).alpha(), 60) << gain;
        }
        // None under 0 dB.
        EXPECT_EQ(Pixel(numbers, x + 2, static_cast<int>(Row(0, -10240, 3840, h) + s + n / 2)).alpha(), 0);

        const QPixmap text = cGraphicsFactory::Instance()->GetSeparateMeterScale(QSize(20, h), "LEFT" + cRange);
        // Text rendering differs between machines, so only the amount of ink is checked here. Its
        // position is checked at scale 1 in the test of the marks.
        int inked = 0;
        for (int y = 0; y < h; ++y)
            for (int xx = 0; xx < 20; ++xx)
                inked += Pixel(text, xx, y).alpha() > 0 ? 1 : 0;
        EXPECT_GT(inked, 10);
    }
}

// -70 dB to +15 dB: every mark of a scale lies inside it.
const QString cWideRange = QStringLiteral(" Mono Min:**-17920** Max:**3840** ");

// Whether the square of side n at (x, y) of a scale holds the badge as drawn alone.
bool HoldsBadge(const QPixmap& scale, int x, int y, const QPixmap& badge)
{
    // Transparent pixels of the badge are compared as well, so a line or another badge crossing
    // its square makes the answer false. The square has to lie entirely inside the scale.
    for (int by = 0; by < badge.height(); ++by)
        for (int bx = 0; bx < badge.width(); ++bx)
        {
            const QColor got = Pixel(scale, x + bx, y + by);
            const QColor want = Pixel(badge, bx, by);
            // Colour counts only where the badge is visible, since a fully transparent pixel has
            // no meaningful colour.
            if (std::abs(got.alpha() - want.alpha()) > 2 || (want.alpha() > 0 && !Near(got, want, 2)))
                return false;
        }
    return true;
}

TEST_F(MeterPainters, EveryMarkHasItsLineAndItsOwnBadge_BelowItForLevelsAboveItForGainReduction)
{
    SetScale(1.0);
    const int min = -17920;
    const int max = 3840;
    // At this height one pixel is 54.4 units and every badge fits. Above its line the +10 dB badge
    // starts at 24 - 16 - 1 = 7, and below its line the -60 dB badge ends at 354 + 15 = 369.
    const int h = 400;
    const int n = 16;
    // Labels carry no sign, so +10 and -10 dB share the badge "10". The order matters, because the
    // histogram checks below pick entries 2 and 3 by position.
    const struct
    {
        int mDb;
        const char* mLabel; // nullptr: no badge
    } marks[] = {{0, nullptr}, {10, "10"}, {-10, "10"}, {-20, "20"}, {-40, "40"}, {-60, "60"}};
    const QPixmap lines =
        mPainter.GetMeterScale(QSize(20, h), "METER_STYLE_DEFAULT" + cWideRange + "ACTIVE_LINE_SCALE");
    const QPixmap below =
        mPainter.GetMeterScale(QSize(20, h), "METER_STYLE_DEFAULT" + cWideRange + "ACTIVE_NUMERICAL_SCALE");
    const QPixmap above = mPainter.GetMeterScale(QSize(20, h), "GR_METER" + cWideRange + "ACTIVE_NUMERICAL_SCALE");
    for (const auto& mark : marks)
    {
        SCOPED_TRACE(mark.mDb);
        const int row = Row(mark.mDb * 256, min, max, h);
        EXPECT_NEAR(Pixel(lines, 10, row).alpha(), 100, 8);
        EXPECT_EQ(Pixel(lines, 10, row - 2).alpha(), 0);
        EXPECT_EQ(Pixel(lines, 10, row + 2).alpha(), 0);
        if (!mark.mLabel)
        {
            // Looks at the middle of where a badge for 0 dB would lie, as this mark has a line
            // only.
            EXPECT_EQ(Pixel(below, 10, row + 1 + n / 2).alpha(), 0);
            continue;
        }
        // The badge drawn alone is the reference, so the comparison also tells a "20" from a "40"
        // and not just a badge from none.
        const QPixmap badge = mPainter.GetMeterScaleNumber(QSize(n, n), QLatin1String(mark.mLabel));
        // The 2 centres a badge of 16 in a width of 20. Below, the badge starts right after the
        // line; above, it covers row - 17 to row - 2 and leaves one row free.
        EXPECT_TRUE(HoldsBadge(below, 2, row + 1, badge));
        EXPECT_TRUE(HoldsBadge(above, 2, row - n - 1, badge));
    }

    // A histogram's lines stop 20 short of its edges but the -60 dB line's
    // left end; its badges stand at both edges for -10 and -20 dB.
    const QPixmap histogram =
        mPainter.GetMeterScale(QSize(100, h), "HISTOGRAM" + cWideRange + "ACTIVE_NUMERICAL_SCALE");
    // At x 10, inside the 20-pixel margin, only the -60 dB line is present. At x 50 the -40 dB
    // line is there too, and at x 90 the -60 dB line has already ended.
    EXPECT_NEAR(Pixel(histogram, 10, Row(-60 * 256, min, max, h)).alpha(), 100, 8);
    EXPECT_EQ(Pixel(histogram, 10, Row(-40 * 256, min, max, h)).alpha(), 0);
    EXPECT_NEAR(Pixel(histogram, 50, Row(-40 * 256, min, max, h)).alpha(), 100, 8);
    EXPECT_EQ(Pixel(histogram, 90, Row(-60 * 256, min, max, h)).alpha(), 0);
    for (const auto& mark : {marks[2], marks[3]})
    {
        SCOPED_TRACE(mark.mDb);
        const QPixmap badge = mPainter.GetMeterScaleNumber(QSize(n, n), QLatin1String(mark.mLabel));
        // Here a badge is centred on its line: -10 dB lies at row 118, so the badge starts at 110.
        // Its left edge is at x 2 at one side and at 100 - 16 - 2 = 82 at the other.
        const int y = Row(mark.mDb * 256, min, max, h) - n / 2;
        EXPECT_TRUE(HoldsBadge(histogram, 2, y, badge));
        EXPECT_TRUE(HoldsBadge(histogram, 100 - n - 2, y, badge));
    }

    // The separate scale's four texts each lie in the box at their gain's row.
    const QPixmap text = mPainter.GetSeparateMeterScale(QSize(20, h), "LEFT" + cWideRange);
    std::vector<bool> inBox(std::size_t(h), false);
    for (int gain : {2560, 0, -2560, -5120})
    {
        // Each text gets a box of 10 rows starting 5 above its gain's row. The rows are 24, 71,
        // 118 and 165, so the boxes don't overlap and ink in one can't count for another.
        const int top = Row(gain, min, max, h) - 5;
        int inked = 0;
        for (int y = top; y < top + 10; ++y)
        {
            inBox[std::size_t(y)] = true;
            for (int x = 0; x < 20; ++x)
                inked += Pixel(text, x, y).alpha() > 0 ? 1 : 0;
        }
        EXPECT_GT(inked, 4) << gain;
    }
    // Together with the count above, this proves that all ink lies in the four boxes. The
    // assertion stops at the first stray pixel, so a misplaced text doesn't report thousands of
    // failures.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 20 && !inBox[std::size_t(y)]; ++x)
            ASSERT_EQ(Pixel(text, x, y).alpha(), 0) << x << "," << y;
}

// The standard colours along the bar's diagonal, stop by stop: each stop at
// the fraction of the height where its gain lies.
TEST_F(MeterPainters, StandardColoursChangeAtEachThresholdsRow)
{
    SetScale(1.0);
    const int min = -10240;
    const int max = 15360;
    const int side = 300;
    // The distance from the top is cut to whole pixels before it becomes a fraction. Gain 384 lies
    // 175.5 pixels down, is taken as 175 and gives 175 / 300 = 0.583. Every stop therefore falls
    // on an edge between two pixels.
    const auto at = [&](int gain) { return std::trunc((max - gain) * (float(side) / (max - min))) / side; };
    const struct
    {
        double mPosition;
        QColor mColour;
    } stops[] = {{0.0, QColor(255, 0, 0)},       {at(3840), QColor(255, 0, 40)}, {at(3584), QColor(251, 127, 21)},
                 {at(384), QColor(255, 175, 3)}, {at(128), QColor(15, 210, 40)}, {1.0, QColor(5, 130, 25)}};
    const QPixmap bar = mPainter.GetMeterGradient(
        QSize(side, side), QStringLiteral("METER_STYLE_DEFAULT Mono Min:**-10240** Max:**15360** "));
    // Finds the first stop at or past the position and blends linearly from the one before it.
    // Starting at 1 ensures there is one before, and the loop's limit keeps k on the last stop.
    // Position 0.225 is halfway to the stop at 0.45 and gives (255, 0, 20). The stops must be in
    // ascending order.
    const auto colourAt = [&stops](double position) {
        std::size_t k = 1;
        while (k + 1 < std::size(stops) && stops[k].mPosition < position)
            ++k;
        const auto& from = stops[k - 1];
        const auto& to = stops[k];
        const double f = (position - from.mPosition) / (to.mPosition - from.mPosition);
        const auto mix = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
        return QColor(mix(from.mColour.red(), to.mColour.red()), mix(from.mColour.green(), to.mColour.green()),
                      mix(from.mColour.blue(), to.mColour.blue()));
    };
    // Each pixel's colour lies between those at its two edges; clear of the
    // rounded corners.
    for (int i = 4; i < side - 4; ++i)
    {
        // The gradient runs from corner to corner of a square, so pixel (i, i) covers the
        // positions from i / 300 to (i + 1) / 300.
        const QColor got = Pixel(bar, i, i);
        const QColor top = colourAt(double(i) / side);
        const QColor bottom = colourAt(double(i + 1) / side);
        // A channel may rise or fall, hence the minimum and maximum. Comparing with one value
        // would be too strict: between the stops at pixels 175 and 178 red falls from 255 to 15,
        // about 80 per pixel.
        const auto within = [](int value, int a, int b) {
            return value >= std::min(a, b) - 6 && value <= std::max(a, b) + 6;
        };
        EXPECT_TRUE(within(got.red(), top.red(), bottom.red()) && within(got.green(), top.green(), bottom.green()) &&
                    within(got.blue(), top.blue(), bottom.blue()))
            << i << ": " << Describe(got) << " expected between " << Describe(top) << " and " << Describe(bottom);
    }
}

TEST_F(MeterPainters, NarrowScalesAndStereoScaleHalves)
{
    const QPixmap narrow =
        mPainter.GetMeterScale(QSize(6, 220), "METER_STYLE_DEFAULT" + cRange + "ACTIVE_NUMERICAL_SCALE");
    const QPixmap narrowLines =
        mPainter.GetMeterScale(QSize(6, 220), "METER_STYLE_DEFAULT" + cRange + "ACTIVE_LINE_SCALE");
    // A plain scale only 6 pixels wide has no room for badges, so asking for numbers gives exactly
    // the line scale.
    EXPECT_EQ(narrow.toImage(), narrowLines.toImage());
    // A 3-pixel stereo half reads a 6-pixel double scale, which has badges.
    const QString stereo = "METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE";
    const QPixmap half = cGraphicsFactory::Instance()->GetScaledStereoMeter(QSize(3, 220), stereo);
    const QPixmap wide = mPainter.GetMeterScale(QSize(6, 220), stereo);
    const QPixmap wideLines = mPainter.GetMeterScale(
        QSize(6, 220), "METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ACTIVE_LINE_SCALE");
    // At the same width of 6 the stereo style does differ from its line scale, so the stereo
    // style, and not the width alone, decides whether badges appear.
    EXPECT_NE(wide.toImage(), wideLines.toImage());
    EXPECT_EQ(half.size(), QSize(3, 220));
}

TEST_F(MeterPainters, RangeWithoutExtentAndForeignStyles)
{
    cTraceCapture trace;
    // The first style has a range whose ends are equal and the second has no range at all. Both
    // must behave alike, as neither gives a span to divide by.
    for (const QString& style : {QStringLiteral("METER_STYLE_DEFAULT Mono Min:**0** Max:**0** ACTIVE_NUMERICAL_SCALE"),
                                 QStringLiteral("METER_STYLE_DEFAULT ACTIVE_NUMERICAL_SCALE")})
    {
        SCOPED_TRACE(style.toStdString());
        const QPixmap scale = mPainter.GetMeterScale(QSize(20, 100), style);
        ASSERT_FALSE(scale.isNull());
        EXPECT_TRUE(IsFullyTransparent(scale));
        EXPECT_FALSE(cGraphicsFactory::Instance()->GetThreeColourMeter(QSize(6, 100), style).isNull());
        // Without a usable range even the top pixel is green, where a bar with a normal range is
        // red.
        EXPECT_PIXEL(mPainter.GetThreeColourMeter(QSize(6, 100), style), 3, 0, QColor(0, 255, 0));
        EXPECT_FALSE(mPainter.GetMeterGradient(QSize(6, 100), style).isNull());
        EXPECT_TRUE(IsFullyTransparent(mPainter.GetSeparateMeterScale(QSize(20, 100), style)));
    }
    // A style that isn't a meter gives a null pixmap and a trace. A meter style with an unusable
    // range, as above, gives a real pixmap whose scale is blank, so callers can tell the two
    // apart.
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetMeterGradient(QSize(6, 100), QStringLiteral("PANEL")).isNull());
    EXPECT_TRUE(trace.Contains("trying to get a meter gradient for a non meter-type widget! PANEL"));
    EXPECT_TRUE(mPainter.GetMeterScale(QSize(6, 100), "PANEL" + cRange + "NUMERICAL_SCALE").isNull());
    EXPECT_TRUE(trace.Contains("trying to get a meter scale for an unrecognised/non meter-type widget!"));
}

TEST_F(MeterPainters, HistogramBackgroundIsSilver)
{
    const QPixmap grey = cGraphicsFactory::Instance()->GetMeterBorderedBackground(QSize(100, 20), "GREY_HISTOGRAM");
    EXPECT_PIXEL(grey, 50, 10, QColor(230, 230, 230));
    // Silver is reached only towards the middle. Three pixels from the left edge the background is
    // still close to the grey that the GR_METER style shows at its centre.
    EXPECT_TRUE(Near(Pixel(grey, 3, 10), QColor(167, 169, 172), 6));
    const QPixmap plain = cGraphicsFactory::Instance()->GetMeterBorderedBackground(QSize(100, 20), "GR_METER");
    EXPECT_PIXEL(plain, 50, 10, QColor(167, 169, 172));
    EXPECT_EQ(Pixel(plain, 0, 0).alpha() < 255, true);
}
} // namespace
