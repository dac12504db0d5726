/*
 * Checks the static helpers of cProjectUIUtility: gradient stop tables, pressed and disabled looks
 * made from an up image, sonogram colours, contrast figures and the drop shadow. Expected values
 * are written out as literals or worked out by small reference functions here, so a change in the
 * helpers shows up as a mismatch and is not copied into the expectation. The image tests build
 * plain or half-transparent pixmaps, pass them through a helper, and then read single pixels or
 * the bounding box of what is visible. The switch set tests do the same through cSwitchImages,
 * where the up looks have to be in place before the other looks are derived.
 */
#include "ProjectGraphicsTestSupport.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <vector>

namespace ProjectColoursTest
{
using namespace ProjectGraphicsTest;

// The bounding box of every pixel that shows anything.
QRect CoveredRect(const QPixmap& pixmap)
{
    // One known format with plain 8-bit alpha, so that the alpha test below means the same
    // whatever format the pixmap had.
    const QImage image = cPictureWork::Converted(pixmap.toImage(), QImage::Format_ARGB32);
    QRect covered;
    // The box starts as a null rectangle, which a union ignores, so the first visible pixel sets
    // it. A fully transparent pixmap gives back the null rectangle. Gaps inside the box do not
    // show in the result.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                covered |= QRect(x, y, 1, 1);
    return covered;
}

// The result is opaque only if the colour has alpha 255, as the colours passed in these tests do.
QPixmap Opaque(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content until it is filled.
    pixmap.fill(colour);
    return pixmap;
}

// An up image whose left half is fully transparent and right half opaque.
QPixmap HalfTransparent(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    // Filling with alpha 0 gives the pixmap an alpha channel and a defined left half, which the
    // painter below does not touch.
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    // The width is taken as the remainder, so an odd width leaves no uncovered column at the
    // right: 101 splits into 50 transparent and 51 opaque columns.
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), colour);
    return pixmap;
}

// WCAG 2.0 relative luminance and contrast ratio, written out here on their
// own so that the project's functions are checked against the standard.
double ReferenceChannel(int value)
{
    // The knee at 0.03928 falls between channel values 10 (0.0392, linear part) and 11 (0.0431,
    // power part).
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The arguments are not sorted, so the lighter colour must come first to get a ratio of 1 or more.
// The added 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21.
double ReferenceContrast(QColor lighter, QColor darker)
{
    auto luminance = [](QColor c) {
        // The weights add up to 1, so white has luminance 1.
        return 0.2126 * ReferenceChannel(c.red()) + 0.7152 * ReferenceChannel(c.green()) +
               0.0722 * ReferenceChannel(c.blue());
    };
    return (luminance(lighter) + 0.05) / (luminance(darker) + 0.05);
}

using tGradientSetter = void (*)(QLinearGradient&);

// Runs each setter on a gradient that already has settings of its own. This shows that a setter
// adds its stops to what is there and does not rebuild the gradient.
TEST(ProjectColours, Gradients_WriteTheirStopsOnly)
{
    // mStops counts the stops of the setter's own table, without the extra one that the loop adds.
    const struct
    {
        const char* mName;
        tGradientSetter mSetter;
        int mStops;
        QColor mFirst;
        QColor mLast;
    } cases[] = {
        {"Button", &cProjectUIUtility::SetButtonGradient, 8, QColor(90, 90, 90), QColor(0, 0, 0)},
        {"GreenButton", &cProjectUIUtility::SetGreenButtonGradient, 6, QColor(139, 197, 63), QColor(0, 147, 69)},
        {"RedButton", &cProjectUIUtility::SetRedButtonGradient, 6, QColor(196, 62, 62), QColor(145, 0, 0)},
        {"BlueButton", &cProjectUIUtility::SetBlueButtonGradient, 2, QColor(4, 150, 191), QColor(4, 98, 191)},
        {"GreyUp", &cProjectUIUtility::SetGreyButtonGradientUp, 2, QColor(141, 143, 144), QColor(134, 145, 157)},
        {"GrayDown", &cProjectUIUtility::SetGrayButtonGradientDown, 6, QColor(51, 51, 51), QColor(10, 10, 10)},
        {"ListSlider", &cProjectUIUtility::SetListSliderGradient, 9, QColor(90, 90, 90), QColor(90, 90, 90)},
        {"ListActive", &cProjectUIUtility::SetListItemGradientActive, 2, QColor(111, 191, 225), QColor(6, 85, 148)},
        {"ListTouched", &cProjectUIUtility::SetListItemGradientTouched, 2, QColor(163, 185, 195),
         QColor(149, 188, 227)},
        {"Background", &cProjectUIUtility::SetBackgroundGradient, 2, QColor(90, 90, 90), QColor(37, 37, 37)},
        {"PanelSteel", &cProjectUIUtility::SetPanelSteelGradient, 3, QColor(67, 103, 117), QColor(78, 114, 128)},
        {"OuterBorder", &cProjectUIUtility::SetButtonOuterBorderGradient, 2, QColor(0, 0, 0), QColor(149, 188, 227)},
        {"GreyInner", &cProjectUIUtility::SetGreyButtonInnerBorderGradient, 2, QColor(188, 190, 192),
         QColor(128, 130, 133)},
        {"BlueInner", &cProjectUIUtility::SetBlueButtonInnerBorderGradient, 2, QColor(111, 191, 225),
         QColor(0, 86, 148)},
    };
    for (const auto& c : cases)
    {
        // The caller's points, spread and coordinate mode stay; a stop the
        // caller set at a position the table does not use stays too.
        QLinearGradient gradient(QPointF(3, 4), QPointF(5, 60));
        // Spread and coordinate mode are set to values other than Qt's defaults, so a setter that
        // reset them would be noticed.
        gradient.setSpread(QGradient::ReflectSpread);
        gradient.setCoordinateMode(QGradient::ObjectMode);
        gradient.setColorAt(0.777, QColor(1, 2, 3));
        c.mSetter(gradient);
        const QGradientStops stops = gradient.stops();
        // The extra 1 is the caller's stop at 0.777: eight table stops for the button gradient
        // make nine. A setter that replaced the whole list would lose that stop and fail here.
        ASSERT_EQ(stops.size(), c.mStops + 1) << c.mName;
        // Qt keeps stops sorted by position, so the first and last are those at 0 and 1, in
        // whatever order the setter wrote them.
        EXPECT_EQ(stops.first(), QGradientStop(0.0, c.mFirst)) << c.mName;
        EXPECT_EQ(stops.last(), QGradientStop(1.0, c.mLast)) << c.mName;
        EXPECT_TRUE(stops.contains(QGradientStop(0.777, QColor(1, 2, 3)))) << c.mName;
        EXPECT_EQ(gradient.start(), QPointF(3, 4)) << c.mName;
        EXPECT_EQ(gradient.finalStop(), QPointF(5, 60)) << c.mName;
        EXPECT_EQ(gradient.spread(), QGradient::ReflectSpread) << c.mName;
        EXPECT_EQ(gradient.coordinateMode(), QGradient::ObjectMode) << c.mName;
    }

    // One table whole, with its repeated colour at 0 and 0.13.
    QLinearGradient down;
    // No stop has been set on this gradient beforehand, so the list read back is the setter's
    // table alone.
    cProjectUIUtility::SetGrayButtonGradientDown(down);
    const QGradientStops expected = {{0.0, QColor(51, 51, 51)}, {0.13, QColor(51, 51, 51)}, {0.34, QColor(45, 45, 45)},
                                     {0.6, QColor(30, 30, 30)}, {0.9, QColor(20, 20, 20)},  {1.0, QColor(10, 10, 10)}};
    EXPECT_EQ(down.stops(), expected);
}

// Every stop of every gradient, in order, as the colour table gives them.
TEST(ProjectColours, Gradients_HaveEveryStopOfTheirTable)
{
    const struct
    {
        tGradientSetter mSetter;
        const char* mName;
        QGradientStops mStops;
    } rows[] = {
        {&cProjectUIUtility::SetButtonGradient,
         "SetButtonGradient",
         {{0.0, QColor(90, 90, 90)},
          {0.01, QColor(85, 85, 85)},
          {0.08, QColor(60, 60, 60)},
          {0.16, QColor(37, 37, 37)},
          {0.26, QColor(20, 20, 20)},
          {0.38, QColor(10, 10, 10)},
          {0.54, QColor(3, 3, 3)},
          {1.0, QColor(0, 0, 0)}}},
        {&cProjectUIUtility::SetGreenButtonGradient,
         "SetGreenButtonGradient",
         {{0.0, QColor(139, 197, 63)},
          {0.13, QColor(131, 194, 63)},
          {0.34, QColor(108, 186, 64)},
          {0.6, QColor(70, 172, 66)},
          {0.9, QColor(18, 154, 68)},
          {1.0, QColor(0, 147, 69)}}},
        {&cProjectUIUtility::SetRedButtonGradient,
         "SetRedButtonGradient",
         {{0.0, QColor(196, 62, 62)},
          {0.13, QColor(193, 63, 63)},
          {0.34, QColor(193, 74, 64)},
          {0.6, QColor(170, 66, 66)},
          {0.9, QColor(153, 18, 18)},
          {1.0, QColor(145, 0, 0)}}},
        {&cProjectUIUtility::SetBlueButtonGradient,
         "SetBlueButtonGradient",
         {{0.0, QColor(4, 150, 191)}, {1.0, QColor(4, 98, 191)}}},
        {&cProjectUIUtility::SetGreyButtonGradientUp,
         "SetGreyButtonGradientUp",
         {{0.0, QColor(141, 143, 144)}, {1.0, QColor(134, 145, 157)}}},
        {&cProjectUIUtility::SetGrayButtonGradientDown,
         "SetGrayButtonGradientDown",
         {{0.0, QColor(51, 51, 51)},
          {0.13, QColor(51, 51, 51)},
          {0.34, QColor(45, 45, 45)},
          {0.6, QColor(30, 30, 30)},
          {0.9, QColor(20, 20, 20)},
          {1.0, QColor(10, 10, 10)}}},
        {&cProjectUIUtility::SetListSliderGradient,
         "SetListSliderGradient",
         {{0.0, QColor(90, 90, 90)},
          {0.5, QColor(0, 0, 0)},
          {0.73, QColor(3, 3, 3)},
          {0.81, QColor(10, 10, 10)},
          {0.87, QColor(20, 20, 20)},
          {0.92, QColor(37, 37, 37)},
          {0.96, QColor(60, 60, 60)},
          {0.99, QColor(85, 85, 85)},
          {1.0, QColor(90, 90, 90)}}},
        {&cProjectUIUtility::SetListItemGradientActive,
         "SetListItemGradientActive",
         {{0.0, QColor(111, 191, 225)}, {1.0, QColor(6, 85, 148)}}},
        {&cProjectUIUtility::SetListItemGradientTouched,
         "SetListItemGradientTouched",
         {{0.0, QColor(163, 185, 195)}, {1.0, QColor(149, 188, 227)}}},
        {&cProjectUIUtility::SetBackgroundGradient,
         "SetBackgroundGradient",
         {{0.0, QColor(90, 90, 90)}, {1.0, QColor(37, 37, 37)}}},
        {&cProjectUIUtility::SetPanelSteelGradient,
         "SetPanelSteelGradient",
         {{0.0, QColor(67, 103, 117)}, {0.5, QColor(180, 212, 225)}, {1.0, QColor(78, 114, 128)}}},
        {&cProjectUIUtility::SetButtonOuterBorderGradient,
         "SetButtonOuterBorderGradient",
         {{0.0, QColor(0, 0, 0)}, {1.0, QColor(149, 188, 227)}}},
        {&cProjectUIUtility::SetGreyButtonInnerBorderGradient,
         "SetGreyButtonInnerBorderGradient",
         {{0.0, QColor(188, 190, 192)}, {1.0, QColor(128, 130, 133)}}},
        {&cProjectUIUtility::SetBlueButtonInnerBorderGradient,
         "SetBlueButtonInnerBorderGradient",
         {{0.0, QColor(111, 191, 225)}, {1.0, QColor(0, 86, 148)}}},
    };
    for (const auto& row : rows)
    {
        // A fresh gradient for each row, because the setters leave other stops in place. With a
        // shared one, the 0.01 stop of the first table would still be there when the green table
        // is compared.
        QLinearGradient gradient;
        row.mSetter(gradient);
        EXPECT_EQ(gradient.stops(), row.mStops) << row.mName;
    }
}

// The pressed look keeps the size of the up image and draws it smaller inside, leaving a
// transparent rim. CoveredRect measures what was drawn.
TEST(ProjectColours, PressedImage_ShrinksAboutTheCentre)
{
    // The expected corners are the whole-number half of the size less that of the drawn size. A
    // width of 100 drawn 95 wide starts at 50 - 47 = 3, while 101 drawn 96 wide starts at 50 - 48
    // = 2.
    const struct
    {
        QSize mSize;
        float mFactor;
        QRect mDrawn;
    } cases[] = {
        {QSize(100, 40), 0.95f, QRect(3, 1, 95, 38)},
        {QSize(101, 41), 0.95f, QRect(2, 1, 96, 39)},
        {QSize(64, 64), 0.98f, QRect(1, 1, 63, 63)},
        // 10 x 0.95f is 9.4999999 in double (a float product rounds it to 9.5
        // and so to 10).
        {QSize(10, 10), 0.95f, QRect(1, 1, 9, 9)},
        {QSize(50, 20), 1.0f, QRect(0, 0, 50, 20)},
    };
    for (const auto& c : cases)
    {
        const QPixmap down = cProjectUIUtility::CreateDownFromUp(Opaque(c.mSize, QColor(10, 200, 30)), c.mFactor);
        EXPECT_EQ(down.size(), c.mSize);
        EXPECT_EQ(CoveredRect(down), c.mDrawn) << c.mSize.width() << " x " << c.mSize.height() << " at " << c.mFactor;
        EXPECT_PIXEL(down, c.mDrawn.center().x(), c.mDrawn.center().y(), QColor(10, 200, 30));
    }
    // Factor 1 is a copy, pixel for pixel.
    const QPixmap up = HalfTransparent(QSize(30, 12), QColor(200, 100, 50));
    // The half-transparent source makes this cover alpha as well as colour.
    EXPECT_EQ(cProjectUIUtility::CreateDownFromUp(up, 1.0f).toImage(), up.toImage());
}

TEST(ProjectColours, DerivedImages_KeepTransparentPixelsTransparent)
{
    const QColor body(200, 100, 50);
    const QPixmap up = HalfTransparent(QSize(100, 40), body);
    const QPixmap disabled = cProjectUIUtility::CreateDisabledFromUp(up);
    const QPixmap down = cProjectUIUtility::CreateDownFromUp(up, 0.95f);
    ASSERT_EQ(disabled.size(), up.size());
    // The veil (50, 50, 50) at alpha 180 over the opaque half.
    const auto veiled = [](int c) { return qRound(50 * 180 / 255.0 + c * 75 / 255.0); };
    // Column 75 lies in the opaque half. The veil adds 50 * 180 / 255 = 35.3 to 75 / 255 of each
    // channel, so (200, 100, 50) becomes (94, 65, 50).
    EXPECT_PIXEL(disabled, 75, 20, QColor(veiled(200), veiled(100), veiled(50)));
    // The veil is translucent, yet over an opaque pixel the result must stay opaque.
    EXPECT_EQ(Pixel(disabled, 75, 20).alpha(), 255);
    for (const QPixmap* derived : {&disabled, &down})
    {
        // Column 10 is inside the area the pressed look draws, which starts at 3, so this tests
        // the copied transparency and not just the rim. Column 45 is close to the edge between the
        // halves, which stays near 50 in both images.
        EXPECT_EQ(Pixel(*derived, 10, 20).alpha(), 0);
        EXPECT_EQ(Pixel(*derived, 45, 5).alpha(), 0);
    }
    // The veil reaches neither beyond the opaque half nor short of it.
    EXPECT_EQ(CoveredRect(disabled), QRect(50, 0, 50, 40));

    // Side by side for the gallery: up, down, disabled over a checker.
    QImage sheet(QSize(300, 40), QImage::Format_ARGB32);
    sheet.fill(QColor(0, 0, 0, 0));
    QPainter painter(&sheet);
    painter.drawPixmap(0, 0, up);
    painter.drawPixmap(100, 0, down);
    painter.drawPixmap(200, 0, disabled);
    // Painting has to end before the sheet is read and saved.
    painter.end();
    // Column 210 is column 10 of the disabled image, drawn from 200 on, so its transparency
    // survives being painted onto the sheet.
    EXPECT_EQ(qAlpha(sheet.pixel(210, 20)), 0);
    EXPECT_TRUE(ProjectGraphicsTest::SaveToGallery(sheet, QStringLiteral("DownAndDisabledImages")));
}

TEST(ProjectColours, SwitchSets_DeriveEveryState)
{
    // The two states get different colours, so that a look derived from the wrong state can be
    // told apart.
    cSwitchImages images(2);
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, Opaque(QSize(100, 40), QColor(255, 0, 0)));
    images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, Opaque(QSize(100, 40), QColor(0, 0, 255)));
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&images, 0.95f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&images);
    for (UBYTE state = 0; state < 2; ++state)
    {
        EXPECT_EQ(CoveredRect(images.GetDownPixmap(state)), QRect(3, 1, 95, 38));
        EXPECT_EQ(Pixel(images.GetDisabledPixmap(state), 50, 20).alpha(), 255);
    }
    EXPECT_PIXEL(images.GetDownPixmap(1), 50, 20, QColor(0, 0, 255));

    // Deriving again replaces the images, with the set's trace for each.
    cTraceCapture trace;
    // The capture starts after the first derivation, so the two messages counted belong to this
    // call, one for each state.
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&images, 0.98f);
    EXPECT_EQ(trace.CountPrinted("Pixmap already exists"), 2);
    // The new look is 98 wide, wider than the earlier pressed look of 95, and starts at 50 - 49 =
    // 1. The height is 40 * 0.98 = 39.2, rounded to 39.
    EXPECT_EQ(CoveredRect(images.GetDownPixmap(1)), QRect(1, 1, 98, 39));

    // A set without states is left alone.
    cSwitchImages none(0);
    // What counts here is that both calls return with no state to work on.
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&none, 0.95f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&none);
}

// The words an up look carries go with the looks made from it: where the
// pressed look, drawn 0.95 of its size about its middle, shows them, as
// high as it shows them; in the disabled look's veil, (50, 50, 50) at
// alpha 180 over white.
TEST(ProjectColours, SwitchSets_TheDerivedLooksCarryTheUpLooksWords)
{
    cSwitchImages images(1);
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, Opaque(QSize(100, 40), QColor(20, 20, 20)));
    // The word has to be set before the looks are derived, since it is carried over in that step.
    // Its fields are the text, the box of the letters, the height of the capitals and the ink.
    images.SetWords(0, cSwitchImages::DISPLAY_STATE_UP,
                    {{QStringLiteral("LINK"), QRectF(10, 10, 40, 20), 20, QColor(255, 255, 255)}});
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&images, 0.95f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&images);
    const QList<PictureWords::sWord> down = images.GetWords(0, cSwitchImages::DISPLAY_STATE_DOWN);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0].mText, QStringLiteral("LINK"));
    // Positions are scaled and then moved by the corner of the drawn rectangle, (3, 1) for this
    // size: 3 + 10 * 0.95 = 12.5 and 1 + 10 * 0.95 = 10.5. The box shrinks to 38 by 19.
    EXPECT_EQ(down[0].mLetters, QRectF(12.5, 10.5, 38, 19));
    // The ratio of drawn to full height, 38 / 40, gives 19. A double product with 0.95f itself
    // would be about 18.9999998 and fail this comparison.
    EXPECT_DOUBLE_EQ(down[0].mCapitals, 19);
    EXPECT_EQ(down[0].mInk, QColor(255, 255, 255));
    const QList<PictureWords::sWord> disabled = images.GetWords(0, cSwitchImages::DISPLAY_STATE_DISABLED);
    ASSERT_EQ(disabled.size(), 1);
    // The disabled look is not shrunk, so the letters stay where they were.
    EXPECT_EQ(disabled[0].mLetters, QRectF(10, 10, 40, 20));
    // White under the veil is 35.3 + 75 = 110.3, so 110. Comparing rgba() compares 8-bit channels;
    // QColor holds 16 bits for each and its own comparison would see the difference below that.
    EXPECT_EQ(disabled[0].mInk.rgba(), QColor(110, 110, 110).rgba());
}

TEST(ProjectColours, Sonogram_Levels)
{
    // Levels outside 0 to 1 take the colour of the nearer end. Between the fixed colours the
    // channels run in a straight line and fractions are cut: blue at 0.15 is halfway from 76 to
    // 255, 165.5, and is expected as 165. At 0.7 and 0.9 the values on paper are 170 and 102, so
    // rounding would break those rows.
    const struct
    {
        double mLevel;
        QColor mColour;
    } cases[] = {
        {-0.5, QColor(0, 0, 0)},    {0, QColor(0, 0, 0)},     {0.05, QColor(38, 0, 38)},  {0.1, QColor(76, 0, 76)},
        {0.15, QColor(38, 0, 165)}, {0.2, QColor(0, 0, 255)}, {0.3, QColor(0, 127, 255)}, {0.4, QColor(0, 255, 255)},
        {0.5, QColor(0, 255, 127)}, {0.6, QColor(0, 255, 0)}, {0.7, QColor(169, 255, 0)}, {0.75, QColor(255, 255, 0)},
        {0.9, QColor(255, 101, 0)}, {1, QColor(255, 0, 0)},   {2, QColor(255, 0, 0)},
    };
    for (const auto& c : cases)
    {
        const QColor colour = cProjectUIUtility::GetSonogramColour(c.mLevel);
        EXPECT_EQ(colour, c.mColour) << c.mLevel << ": " << Describe(colour);
        EXPECT_EQ(colour.alpha(), 255);
    }
}

TEST(ProjectColours, LuminanceAndContrast_FollowWcag)
{
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminance(QColor(255, 255, 255)), 1.0);
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminance(QColor(0, 0, 0)), 0.0);
    // Alpha has no part in luminance: fully transparent white counts as white.
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminance(QColor(255, 255, 255, 0)), 1.0);
    // 10 / 255 lies under the knee, 11 / 255 above it.
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminancePartial(10), 10 / 255.0 / 12.92);
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminancePartial(11), std::pow((11 / 255.0 + 0.055) / 1.055, 2.4));

    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(white, black), 21.0, 1e-12);
    // The first colour is the numerator and the function does not sort its arguments, so swapping
    // them gives the reciprocal.
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(black, white), 1 / 21.0, 1e-12);
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(white, QColor(118, 118, 118)), 4.54, 0.005);
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(white, QColor(119, 119, 119)), 4.48, 0.005);
    // The name displays' limit falls between the two greys.
    EXPECT_GE(cProjectUIUtility::GetContrastRatio(white, QColor(118, 118, 118)), 4.5);
    EXPECT_LT(cProjectUIUtility::GetContrastRatio(white, QColor(119, 119, 119)), 4.5);

    // Greys give the same luminance however the three weights are split, as long as they add up to
    // 1. Colours with unequal channels would show a swapped weight.
    const QColor colours[] = {QColor(186, 49, 59),  QColor(26, 153, 77),  QColor(242, 231, 95),  QColor(4, 65, 153),
                              QColor(160, 45, 152), QColor(73, 200, 206), QColor(230, 231, 232), QColor(45, 45, 45)};
    for (const QColor& c : colours)
        EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(white, c), ReferenceContrast(white, c), 1e-12) << Describe(c);
}

TEST(ProjectColours, DropShadow_ReplacesTheEffect)
{
    QWidget widget;
    cProjectUIUtility::SetDropShadow(&widget);
    // QPointer turns null when its object is deleted, which is how the test sees that the first
    // effect is gone and not merely detached.
    QPointer<QGraphicsEffect> first = widget.graphicsEffect();
    ASSERT_TRUE(first);
    cProjectUIUtility::SetDropShadow(&widget);
    EXPECT_TRUE(first.isNull());
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(widget.graphicsEffect());
    // A fatal check, because the pointer is used below.
    ASSERT_NE(shadow, nullptr);
    // The widget owns its effect as a child, so a second child would mean that the old one was
    // left behind.
    EXPECT_EQ(widget.findChildren<QGraphicsEffect*>().size(), 1);
    EXPECT_EQ(shadow->blurRadius(), 10);
    EXPECT_EQ(shadow->offset(), QPointF(0, 0));
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0));
    cTraceCapture trace;
    // A null widget is accepted and answered with a trace; the capture has to exist before the
    // call to catch it.
    cProjectUIUtility::SetDropShadow(nullptr);
    EXPECT_TRUE(trace.Contains("No widget to give a drop shadow"));
}
} // namespace ProjectColoursTest
