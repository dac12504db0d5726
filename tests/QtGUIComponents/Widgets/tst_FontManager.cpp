#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QColor>
#include <QFontInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Fonts, ScaleFontTruncatesAndKeepsAFloorOfFour)
{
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

TEST(Fonts, MetricsAreCachedOnFirstUse)
{
    sFont font;
    ScaleFont(font, QFont(QStringLiteral("Arial"), 10), 1.0f);
    CalculateFontMetrics(font);
    EXPECT_TRUE(font.mMetricsValid);
    EXPECT_GT(font.mAscent, 0);
    EXPECT_EQ(font.mHeight, font.mAscent + font.mDescent + 1);
    font.mAscent = -5; // a valid cache is not measured again
    CalculateFontMetrics(font);
    EXPECT_EQ(font.mAscent, -5);
}

TEST(Fonts, ArialIsServedByAMetricCompatibleFace)
{
    const QFontInfo info(QFont(QStringLiteral("Arial"), 12));
    EXPECT_TRUE(info.family() == QLatin1String("Arial") || info.family() == QLatin1String("Liberation Sans"))
        << info.family().toStdString();
}

TEST(FontManager, FirstScaleStaysAndStylesPointAtSharedObjects)
{
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
    cFontManager::Init(2.0f);
    cFontManager* manager = cFontManager::Instance();
    EXPECT_EQ(manager->mScaledFont10.mFont.pointSize(), 12);
    EXPECT_EQ(manager->mScaledFont24.mFont.pointSize(), 26);
    EXPECT_EQ(manager->mFont8DemiBold.weight(), QFont::DemiBold);
    EXPECT_EQ(manager->mScaledFont8DemiBold.mFont.weight(), QFont::DemiBold);
    EXPECT_EQ(manager->mBlack10.mFont, &manager->mScaledFont10);
    EXPECT_EQ(manager->mBlack10.mColour, &WidgetPalette().mBlack);
    EXPECT_EQ(manager->mGrey12.mFont, &manager->mScaledFont12);
    EXPECT_EQ(*manager->mGrey12.mColour, QColor(100, 100, 100));
    EXPECT_EQ(*manager->mLightGrey9.mColour, QColor(209, 211, 212));
    EXPECT_EQ(*manager->mSlate12.mColour, QColor(82, 87, 92));
    EXPECT_EQ(*manager->mPaleGrey13.mColour, QColor(225, 225, 225));
    EXPECT_EQ(manager->mYellow7Bold.mFont, &manager->mScaledFont7Bold);
    EXPECT_EQ(manager->mWhite20.mFont, &manager->mScaledFont20);

    cFontManager::Cleanup();
    cFontManager::Init(1.5f);
    EXPECT_EQ(cFontManager::Instance()->mScaledFont10.mFont.pointSize(), 17);
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
}

TEST(FontManager, DefaultStyleHasNoFontAndTheSharedRed)
{
    const sFontStyle style;
    EXPECT_EQ(style.mFont, nullptr);
    EXPECT_EQ(style.mColour, &WidgetPalette().mRed);
    EXPECT_EQ(*style.mColour, QColor(255, 0, 0));
}

TEST(FontManagerDeathTest, FontsBeforeInitStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            cFontManager::Cleanup();
            cFontManager::Instance();
        },
        "Cannot use fonts before Init in main e.g. globals");
}

TEST(FontUtility, InkedHeightAndDisplacementFromTheLetters)
{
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
    adjuster->SetFontSizeAdjuster(0);
    EXPECT_EQ(changed.count(), 0);
    adjuster->SetFontSizeAdjuster(2);
    adjuster->IncreaseFontSizeAdjuster();
    adjuster->DecreaseFontSizeAdjuster();
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 3);
    EXPECT_EQ(changed.at(2).at(0).toInt(), 2);
    cDynamicFontSizeAdjuster::Cleanup();
}
