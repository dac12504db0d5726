/*
 * Checks that a copied graph style keeps its own font, measured metrics and colours, while copied
 * line and legend data go on pointing at the same tables.
 */
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

TEST(GraphStyleData, CopiesKeepFontMetricsAndTablePointers)
{
    WidgetTest::InitFonts();
    sFont font = cFontManager::Instance()->mScaledFont10;
    CalculateFontMetrics(font);
    ASSERT_TRUE(font.mMetricsValid);
    auto style = std::make_unique<sGraphStyleData>(font, 0, 3, 1, 0, QColor(60, 60, 60), QColor(120, 120, 120),
                                                   QColor(0, 0, 0), QColor(255, 255, 255));
    const sGraphStyleData copy(*style);
    // Destroys the source first, so the checks below can read nothing but the copy's own members.
    style.reset();
    EXPECT_TRUE(copy.mFont.mMetricsValid);
    EXPECT_EQ(copy.mFont.mHeight, font.mHeight);
    EXPECT_EQ(copy.mFont.mFont, font.mFont);
    EXPECT_EQ(copy.mLegendGap, 3);
    EXPECT_EQ(copy.mMajorLineColour, QColor(120, 120, 120));

    static const unsigned short major[] = {100, 200};
    static const int gains[] = {-12, -6, 6, 12};
    // The tables are passed as bare pointers with separate counts, and a null table goes with a
    // count of 0. Arrays, lines and legends must outlive the copies made below.
    const sGainFreqGraphLineData lines(nullptr, gains, major, nullptr, 0, 4, 2, 0);
    const sGraphLegend legends[] = {{4608, QStringLiteral("1k")}, {9216, QStringLiteral("2k")}};
    const sGainFreqGraphLineDataWithLegend withLegend(&lines, legends, nullptr, 2, 0);
    const sGainFreqGraphLineDataWithLegend copied(withLegend);
    EXPECT_EQ(copied.mLineData->mGainLines[3], 12);
    EXPECT_EQ(copied.mLineData->mFreqLines, nullptr);
    EXPECT_EQ(copied.mFreqLegends[1].mText, QStringLiteral("2k"));
}
