/*
 * Checks how the widget fonts are scaled, measured, paired with colours and shared. ScaleFont
 * turns a base font and a scale into an sFont with its metrics marked stale, and
 * CalculateFontMetrics fills them in when they are needed. cFontManager holds the base fonts,
 * their scaled copies and the styles pointing at those copies, all for the scale of the first
 * Init. That manager is one object for the whole process, so tests that depend on a scale call
 * Cleanup before Init and those that change it put scale 1 back. The text measuring helper and the
 * font size adjuster are covered at the end.
 */
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QColor>
#include <QFontInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Fonts, ScaleFontTruncatesAndKeepsAFloorOfFour)
{
    // The size is trunc(points x scale + 2), raised to 4 if less. For example 9 x 1.25 + 2 = 13.25
    // gives 13, while 24 x 0.05 + 2 = 3.2 gives 3 and so becomes 4.
    const struct
    {
        int points;
        int weight;
        float scale;
        int expected;
    } cases[] = {{10, QFont::Normal, 1.0f, 12}, {10, QFont::Normal, 1.5f, 17}, {24, QFont::Bold, 1.0f, 26},
                 {24, QFont::Bold, 0.05f, 4},   {6, QFont::Normal, 0.2f, 4},   {9, QFont::Normal, 1.25f, 13}};
    for (const auto& c : cases)
    {
        sFont font;
        // Seeds the font with metrics that look valid, so that the checks below fail if ScaleFont
        // leaves measurements of the former size behind.
        font.mMetricsValid = true;
        font.mHeight = 99;
        ScaleFont(font, QFont(QStringLiteral("Arial"), c.points, c.weight), c.scale);
        EXPECT_EQ(font.mFont.pointSize(), c.expected) << c.points << " at " << c.scale;
        EXPECT_EQ(font.mFont.weight(), c.weight);
        EXPECT_EQ(font.mFont.family(), QStringLiteral("Arial"));
        EXPECT_FALSE(font.mMetricsValid);
        EXPECT_EQ(font.mHeight, 0);
    }
}

// The managers' fonts of a small screen's scale: a two-thirds scale takes 6
// to 9 points under 8 pixels (trunc(9 x 0.66 + 2) = 7), which are raised to
// the least size drawn 8 pixels high; the sizes the scale leaves above it
// are as scaled.
TEST(FontManager, TheScaledFontsOfASmallScreenAreDrawnAtLeastEightPixelsHigh)
{
    // Init does nothing to a manager that already exists, so one left by an earlier test has to go
    // first or its scale would stay.
    cFontManager::Cleanup();
    // The platform's font factor is divided out here, and the expected size of mScaledFont24 below
    // has to use the same quotient.
    cFontManager::Init(float(0.66 / cScreenScaling::GetPlatformDpiFontScale()));
    cFontManager* manager = cFontManager::Instance();
    // mScaledFont10 is the edge of the range: with a platform factor of 1, 10 x 0.66 + 2 = 8.6
    // truncates to 8 without being raised.
    for (const sFont* font : {&manager->mScaledFont6, &manager->mScaledFont6Bold, &manager->mScaledFont7,
                              &manager->mScaledFont8DemiBold, &manager->mScaledFont9, &manager->mScaledFont10})
        EXPECT_EQ(QFontInfo(font->mFont).pixelSize(), 8) << font->mFont.pointSize() << " points";
    // A size well above the least one must not be flattened to it: with a platform factor of 1, 14
    // x 0.66 + 2 = 11.24 gives 11 points.
    EXPECT_GT(QFontInfo(manager->mScaledFont14.mFont).pixelSize(), 8);
    EXPECT_EQ(manager->mScaledFont24.mFont.pointSize(),
              int(24 * 0.66f / cScreenScaling::GetPlatformDpiFontScale() + 2));
    // Puts the shared manager back to scale 1, so that the small scale does not reach the tests
    // that follow.
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
}

TEST(Fonts, MetricsAreCachedOnFirstUse)
{
    sFont font;
    // ScaleFont leaves mMetricsValid false, which is what makes the first CalculateFontMetrics
    // call measure.
    ScaleFont(font, QFont(QStringLiteral("Arial"), 10), 1.0f);
    CalculateFontMetrics(font);
    EXPECT_TRUE(font.mMetricsValid);
    EXPECT_GT(font.mAscent, 0);
    // The height counts one row more than ascent and descent together: an ascent of 11 and a
    // descent of 3 would give 15.
    EXPECT_EQ(font.mHeight, font.mAscent + font.mDescent + 1);
    // No measurement gives a negative ascent, so finding -5 afterwards proves that the second call
    // returned early. Code that changes mFont by itself must therefore clear mMetricsValid too.
    font.mAscent = -5; // a valid cache is not measured again
    CalculateFontMetrics(font);
    EXPECT_EQ(font.mAscent, -5);
}

TEST(Fonts, ArialIsServedByAMetricCompatibleFace)
{
    // QFontInfo tells which face the system really matched, whereas QFont::family() would just
    // repeat the name asked for.
    const QFontInfo info(QFont(QStringLiteral("Arial"), 12));
    // Liberation Sans has the same character widths as Arial, so text laid out for one fits with
    // the other.
    EXPECT_TRUE(info.family() == QLatin1String("Arial") || info.family() == QLatin1String("Liberation Sans"))
        << info.family().toStdString();
}

TEST(FontManager, FirstScaleStaysAndStylesPointAtSharedObjects)
{
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
    // Has no effect, since a manager exists by now. Had the scale of 2 been taken, the 10 point
    // font would be 22 points and the 24 point font 50.
    cFontManager::Init(2.0f);
    cFontManager* manager = cFontManager::Instance();
    EXPECT_EQ(manager->mScaledFont10.mFont.pointSize(), 12);
    EXPECT_EQ(manager->mScaledFont24.mFont.pointSize(), 26);
    EXPECT_EQ(manager->mFont8DemiBold.weight(), QFont::DemiBold);
    EXPECT_EQ(manager->mScaledFont8DemiBold.mFont.weight(), QFont::DemiBold);
    // Addresses are compared, not values: a style refers to the manager's own scaled font, so
    // metrics cached there serve each style that uses it.
    EXPECT_EQ(manager->mBlack10.mFont, &manager->mScaledFont10);
    // The colour is likewise the palette's own object and not a copy of it.
    EXPECT_EQ(manager->mBlack10.mColour, &WidgetPalette().mBlack);
    EXPECT_EQ(manager->mGrey12.mFont, &manager->mScaledFont12);
    EXPECT_EQ(*manager->mGrey12.mColour, QColor(100, 100, 100));
    EXPECT_EQ(*manager->mLightGrey9.mColour, QColor(209, 211, 212));
    EXPECT_EQ(*manager->mSlate12.mColour, QColor(82, 87, 92));
    EXPECT_EQ(*manager->mPaleGrey13.mColour, QColor(225, 225, 225));
    EXPECT_EQ(manager->mYellow7Bold.mFont, &manager->mScaledFont7Bold);
    EXPECT_EQ(manager->mWhite20.mFont, &manager->mScaledFont20);

    // Once the manager is gone the next Init may choose a new scale: 10 x 1.5 + 2 = 17.
    cFontManager::Cleanup();
    cFontManager::Init(1.5f);
    EXPECT_EQ(cFontManager::Instance()->mScaledFont10.mFont.pointSize(), 17);
    // Later tests expect scale 1 again.
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
}

// The 23 base fonts in their order, with the scaled copy each one makes at scale 1.
TEST(FontManager, BaseFontsHaveTheListedSizesAndWeights)
{
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
    cFontManager* m = cFontManager::Instance();
    const struct
    {
        // Added to each failure message, as the line number alone would not tell which row of the
        // table failed.
        const char* member;
        // Both fonts are references into the live manager, so it must not be cleaned up while the
        // table is in use.
        const QFont& font;
        const sFont& scaled;
        int points;
        int weight;
    } cases[] = {
        {"mFont6", m->mFont6, m->mScaledFont6, 6, QFont::Normal},
        {"mFont6Bold", m->mFont6Bold, m->mScaledFont6Bold, 6, QFont::Bold},
        {"mFont7", m->mFont7, m->mScaledFont7, 7, QFont::Normal},
        {"mFont7Bold", m->mFont7Bold, m->mScaledFont7Bold, 7, QFont::Bold},
        {"mFont8", m->mFont8, m->mScaledFont8, 8, QFont::Normal},
        {"mFont8DemiBold", m->mFont8DemiBold, m->mScaledFont8DemiBold, 8, QFont::DemiBold},
        {"mFont8Bold", m->mFont8Bold, m->mScaledFont8Bold, 8, QFont::Bold},
        {"mFont9", m->mFont9, m->mScaledFont9, 9, QFont::Normal},
        {"mFont9Bold", m->mFont9Bold, m->mScaledFont9Bold, 9, QFont::Bold},
        {"mFont10", m->mFont10, m->mScaledFont10, 10, QFont::Normal},
        {"mFont10Bold", m->mFont10Bold, m->mScaledFont10Bold, 10, QFont::Bold},
        {"mFont11", m->mFont11, m->mScaledFont11, 11, QFont::Normal},
        {"mFont12", m->mFont12, m->mScaledFont12, 12, QFont::Normal},
        {"mFont12Bold", m->mFont12Bold, m->mScaledFont12Bold, 12, QFont::Bold},
        {"mFont13", m->mFont13, m->mScaledFont13, 13, QFont::Normal},
        {"mFont14", m->mFont14, m->mScaledFont14, 14, QFont::Normal},
        {"mFont14Bold", m->mFont14Bold, m->mScaledFont14Bold, 14, QFont::Bold},
        {"mFont15", m->mFont15, m->mScaledFont15, 15, QFont::Normal},
        {"mFont16", m->mFont16, m->mScaledFont16, 16, QFont::Normal},
        {"mFont20", m->mFont20, m->mScaledFont20, 20, QFont::Normal},
        {"mFont20Bold", m->mFont20Bold, m->mScaledFont20Bold, 20, QFont::Bold},
        {"mFont24Bold", m->mFont24Bold, m->mScaledFont24Bold, 24, QFont::Bold},
        {"mFont24", m->mFont24, m->mScaledFont24, 24, QFont::Normal},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.font.family(), QStringLiteral("Arial")) << c.member;
        EXPECT_EQ(c.font.pointSize(), c.points) << c.member;
        EXPECT_EQ(c.font.weight(), c.weight) << c.member;
        EXPECT_FALSE(c.font.italic()) << c.member;
        // At scale 1 the formula comes down to points + 2. The smallest font gives 6 + 2 = 8, so
        // the floor of 4 plays no part here.
        EXPECT_EQ(c.scaled.mFont.pointSize(), c.points + 2) << c.member;
        EXPECT_EQ(c.scaled.mFont.weight(), c.weight) << c.member;
    }
}

// The 38 ready-made styles: each points at its scaled font and its palette colour.
TEST(FontManager, StylesPairTheListedFontsAndColours)
{
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
    cFontManager* m = cFontManager::Instance();
    const struct
    {
        const char* member;
        const sFontStyle& style;
        // The expected font is an address within the same manager, so a style holding a separate
        // but equal font would fail.
        const sFont* font;
        // The colour is given as a value, so a changed palette entry is noticed as well as a style
        // pointing at the wrong one.
        QColor colour;
    } cases[] = {
        {"mWhite6", m->mWhite6, &m->mScaledFont6, QColor(255, 255, 255)},
        {"mWhite7Bold", m->mWhite7Bold, &m->mScaledFont7Bold, QColor(255, 255, 255)},
        {"mWhite8DemiBold", m->mWhite8DemiBold, &m->mScaledFont8DemiBold, QColor(255, 255, 255)},
        {"mWhite9", m->mWhite9, &m->mScaledFont9, QColor(255, 255, 255)},
        {"mWhite10", m->mWhite10, &m->mScaledFont10, QColor(255, 255, 255)},
        {"mWhite10Bold", m->mWhite10Bold, &m->mScaledFont10Bold, QColor(255, 255, 255)},
        {"mWhite11", m->mWhite11, &m->mScaledFont11, QColor(255, 255, 255)},
        {"mWhite12", m->mWhite12, &m->mScaledFont12, QColor(255, 255, 255)},
        {"mWhite12Bold", m->mWhite12Bold, &m->mScaledFont12Bold, QColor(255, 255, 255)},
        {"mWhite13", m->mWhite13, &m->mScaledFont13, QColor(255, 255, 255)},
        {"mWhite14", m->mWhite14, &m->mScaledFont14, QColor(255, 255, 255)},
        {"mWhite14Bold", m->mWhite14Bold, &m->mScaledFont14Bold, QColor(255, 255, 255)},
        {"mWhite20", m->mWhite20, &m->mScaledFont20, QColor(255, 255, 255)},
        {"mLightGrey8DemiBold", m->mLightGrey8DemiBold, &m->mScaledFont8DemiBold, QColor(209, 211, 212)},
        {"mLightGrey9", m->mLightGrey9, &m->mScaledFont9, QColor(209, 211, 212)},
        {"mLightGrey10", m->mLightGrey10, &m->mScaledFont10, QColor(209, 211, 212)},
        {"mLightGrey12", m->mLightGrey12, &m->mScaledFont12, QColor(209, 211, 212)},
        {"mGrey6Bold", m->mGrey6Bold, &m->mScaledFont6Bold, QColor(100, 100, 100)},
        {"mGrey7Bold", m->mGrey7Bold, &m->mScaledFont7Bold, QColor(100, 100, 100)},
        {"mGrey8DemiBold", m->mGrey8DemiBold, &m->mScaledFont8DemiBold, QColor(100, 100, 100)},
        {"mGrey10", m->mGrey10, &m->mScaledFont10, QColor(100, 100, 100)},
        {"mGrey12", m->mGrey12, &m->mScaledFont12, QColor(100, 100, 100)},
        {"mPaleGrey8DemiBold", m->mPaleGrey8DemiBold, &m->mScaledFont8DemiBold, QColor(225, 225, 225)},
        {"mPaleGrey13", m->mPaleGrey13, &m->mScaledFont13, QColor(225, 225, 225)},
        {"mSlate10", m->mSlate10, &m->mScaledFont10, QColor(82, 87, 92)},
        {"mSlate12", m->mSlate12, &m->mScaledFont12, QColor(82, 87, 92)},
        {"mBlack6Bold", m->mBlack6Bold, &m->mScaledFont6Bold, QColor(0, 0, 0)},
        {"mBlack7Bold", m->mBlack7Bold, &m->mScaledFont7Bold, QColor(0, 0, 0)},
        {"mBlack8DemiBold", m->mBlack8DemiBold, &m->mScaledFont8DemiBold, QColor(0, 0, 0)},
        {"mBlack9", m->mBlack9, &m->mScaledFont9, QColor(0, 0, 0)},
        {"mBlack10", m->mBlack10, &m->mScaledFont10, QColor(0, 0, 0)},
        {"mBlack12", m->mBlack12, &m->mScaledFont12, QColor(0, 0, 0)},
        {"mBlack16", m->mBlack16, &m->mScaledFont16, QColor(0, 0, 0)},
        {"mYellow7Bold", m->mYellow7Bold, &m->mScaledFont7Bold, QColor(255, 255, 0)},
        {"mYellow8DemiBold", m->mYellow8DemiBold, &m->mScaledFont8DemiBold, QColor(255, 255, 0)},
        {"mYellow9", m->mYellow9, &m->mScaledFont9, QColor(255, 255, 0)},
        {"mYellow10", m->mYellow10, &m->mScaledFont10, QColor(255, 255, 0)},
        {"mYellow12", m->mYellow12, &m->mScaledFont12, QColor(255, 255, 0)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.style.mFont, c.font) << c.member;
        // Ends the test on a null pointer, because the next line dereferences it.
        ASSERT_NE(c.style.mColour, nullptr) << c.member;
        // rgba() compares the packed channels, alpha included, and leaves out how each QColor
        // stores its colour internally.
        EXPECT_EQ(c.style.mColour->rgba(), c.colour.rgba()) << c.member;
    }
}

TEST(FontManager, DefaultStyleHasNoFontAndTheSharedRed)
{
    const sFontStyle style;
    // Code that takes a style has to allow for a null font, though a default style does come with
    // a colour.
    EXPECT_EQ(style.mFont, nullptr);
    EXPECT_EQ(style.mColour, &WidgetPalette().mRed);
    EXPECT_EQ(*style.mColour, QColor(255, 0, 0));
}

// Googletest runs suites whose names end in DeathTest ahead of the others.
TEST(FontManagerDeathTest, FontsBeforeInitStopTheProgram)
{
    // This style starts the test program afresh for the child process instead of going on from a
    // bare fork, which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so its Cleanup leaves the parent's manager alone. The
    // text is matched against what the child writes to stderr before it dies.
    EXPECT_DEATH(
        {
            cFontManager::Cleanup();
            cFontManager::Instance();
        },
        "Cannot use fonts before Init in main e.g. globals");
}

TEST(FontUtility, InkedHeightAndDisplacementFromTheLetters)
{
    // Both results are in the units of the size passed, here 12. Small letters such as "can" are 8
    // high and begin 4 down. A tail adds 4 below, so "up" is 12 high and still begins at 4. "j"
    // reaches both up and down, giving 4 + 8 + 4 = 16 from the top.
    const struct
    {
        const char* text;
        int height;
        int displacement;
    } cases[] = {{"can", 8, 4}, {"Can", 12, 0}, {"up", 12, 4}, {"j", 16, 0}, {"", 0, 12}, {"7", 12, 0}, {"g", 12, 4}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(cFontUtility::ArialQStringHeight(QString::fromLatin1(c.text), 12), c.height) << c.text;
        EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(QString::fromLatin1(c.text), 12), c.displacement)
            << c.text;
    }
}

TEST(DynamicFontSizeAdjuster, SignalsOnlyRealChangesExceptSteps)
{
    cDynamicFontSizeAdjuster::Init();
    cDynamicFontSizeAdjuster* adjuster = cDynamicFontSizeAdjuster::Instance();
    QSignalSpy changed(adjuster, &cDynamicFontSizeAdjuster::FontSizeAdjusterChanged);
    // The adjuster starts at 0, so setting 0 is no change and must stay silent.
    adjuster->SetFontSizeAdjuster(0);
    EXPECT_EQ(changed.count(), 0);
    adjuster->SetFontSizeAdjuster(2);
    adjuster->IncreaseFontSizeAdjuster();
    adjuster->DecreaseFontSizeAdjuster();
    // The values go 2, 3, 2 with one signal each. The count is asserted because the at() calls
    // below need three recorded signals.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 3);
    EXPECT_EQ(changed.at(2).at(0).toInt(), 2);
    // The adjuster is shared by the process, so its last value of 2 is not left for later tests.
    cDynamicFontSizeAdjuster::Cleanup();
}
