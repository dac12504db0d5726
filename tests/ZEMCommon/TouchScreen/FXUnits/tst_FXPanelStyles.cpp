#include "ZEMCommon/TouchScreen/FXUnits/FXPanelConstants.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFittedTextStyle.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <gtest/gtest.h>

namespace
{
TEST(EchoVUMeterLookup, PicksTheFirstThresholdNotBelowTheLevel)
{
    const struct
    {
        int level;
        int index;
    } cases[] = {{-32768, 0}, {-32767, 0}, {-16000, 2}, {-1536, 31}, {0, 47}, {1, 48}, {1664, 62}, {32767, 62}};
    for (const auto& c : cases)
        EXPECT_EQ(ECHO_VU_METER_LOOKUP.GetMeterIndex(GAIN(c.level)), c.index) << c.level;
    EXPECT_EQ(ECHO_VU_METER_LOOKUP.LastIndex(), 62);
    const GAIN* table = FXPanelConstants::EchoVUMeterTable();
    for (int i = 1; i < FXPanelConstants::cEchoVUMeterSteps; ++i)
        EXPECT_LT(table[i - 1], table[i]) << i;
}

class FXGUIFontManagerTest : public ::testing::Test
{
protected:
    void TearDown() override { cFXGUIFontManager::Cleanup(); }
};

TEST_F(FXGUIFontManagerTest, SizesFollowTheFactorAndFamiliesStayAsNamed)
{
    cFXGUIFontManager::Init(1.0f);
    cFXGUIFontManager* fonts = cFXGUIFontManager::Instance();
    const struct
    {
        const sFontStyle& style;
        const char* family;
        int points;
        bool bold;
        QColor colour;
    } cases[] = {
        {fonts->mDelayNameStyle, "ErasItcTEEMed", 14, true, QColor(206, 207, 206)},
        {fonts->mBucketBrigadeValueStyle, "Digital-7", 22, false, QColor(197, 0, 57)},
        {fonts->mDynamicEQUnitsStyle, "Arial", 11, false, QColor(0, 0, 0)},
        {fonts->mTQRProgramNameStyle, "Swis721 LtCn BT", 16, false, QColor(230, 230, 230)},
        {fonts->mDimensionNameStyle, "Good Times", 12, false, QColor(255, 26, 43)},
    };
    for (const auto& c : cases)
    {
        ASSERT_NE(c.style.mFont, nullptr) << c.family;
        EXPECT_EQ(c.style.mFont->mFont.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(c.style.mFont->mFont.pointSize(), c.points) << c.family;
        EXPECT_EQ(c.style.mFont->mFont.bold(), c.bold) << c.family;
        EXPECT_EQ(*c.style.mColour, c.colour) << c.family;
    }
    EXPECT_TRUE(fonts->mTQRProgramNameStyle.mFont->mFont.italic());
    EXPECT_FALSE(fonts->mTQRValueStyle.mFont->mFont.italic());
    // Every style found its font.
#define FX_GUI_FONT_FOUND(member, ...) EXPECT_NE(fonts->member.mFont, nullptr) << #member;
    FX_GUI_FONT_STYLES(FX_GUI_FONT_FOUND)
#undef FX_GUI_FONT_FOUND
}

TEST_F(FXGUIFontManagerTest, SecondInitKeepsTheFirstFactorUntilCleanup)
{
    cFXGUIFontManager::Init(1.5f);
    cFXGUIFontManager* first = cFXGUIFontManager::Instance();
    EXPECT_EQ(first->mDoublerNameStyle.mFont->mFont.pointSize(), 21);    // Arial 13
    EXPECT_EQ(first->mDynamicEQUnitsStyle.mFont->mFont.pointSize(), 15); // Arial 9
    cFXGUIFontManager::Init(1.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance(), first);
    EXPECT_EQ(first->mDoublerNameStyle.mFont->mFont.pointSize(), 21);
    cFXGUIFontManager::Cleanup();
    cFXGUIFontManager::Init(1.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance()->mDoublerNameStyle.mFont->mFont.pointSize(), 15);
}

TEST_F(FXGUIFontManagerTest, CleanupWithoutInitLeavesTheOtherManagersInPlace)
{
    cProjectFontManager::Init(1.0f);
    cProjectFontManager* project = cProjectFontManager::Instance();
    cFXGUIFontManager::Cleanup();
    EXPECT_EQ(cProjectFontManager::Instance(), project);
    // Init finds the project manager present and uses it; Cleanup takes it.
    cFXGUIFontManager::Init(1.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance()->mProjectFontManager, project);
}

using FXGUIFontManagerDeathTest = FXGUIFontManagerTest;
TEST_F(FXGUIFontManagerDeathTest, InstanceAfterCleanupIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    cFXGUIFontManager::Init(1.0f);
    cFXGUIFontManager::Cleanup();
    EXPECT_DEATH(cFXGUIFontManager::Instance(),
                 "ZEMCommon/TouchScreen/FXUnits/FXGUIFontManager Cannot use fonts before Init in main e.g. globals");
}
// A name on one line in a 120-pixel box, written at 20 pixels, with a
// floor of 12: as large as fits down to the floor, then narrower at the
// floor, and smaller than the floor only where even the narrowest letters
// would not fit, so that no name is cut.
TEST(FittedTextStyle, NarrowsTheLettersAtTheFloorBeforeWritingThemSmaller)
{
    sFont font;
    font.mFont = QFont(QStringLiteral("DejaVu Sans"));
    font.mFont.setPixelSize(20);
    const QColor colour(Qt::white);
    const sFontStyle style(&font, &colour);
    const auto width = [&font](const QString& text, int pixels, int stretch) {
        QFont shown = font.mFont;
        shown.setPixelSize(pixels);
        shown.setStretch(stretch);
        return QFontMetrics(shown).horizontalAdvance(text);
    };
    const QString fits = QStringLiteral("Phaser");
    const QString narrowed = QStringLiteral("Bus Unavailable 1234");
    const QString smaller = QStringLiteral("Bus Unavailable, Bus Unavailable, Bus");
    // What each case stands for, in this font.
    ASSERT_LT(width(fits, 20, 100), 110);
    ASSERT_GT(width(narrowed, 12, 100), 120);
    ASSERT_LT(width(narrowed, 12, cFittedTextStyle::cNarrowestStretch), 110);
    ASSERT_GT(width(smaller, 12, cFittedTextStyle::cNarrowestStretch), 130);
    const struct
    {
        const QString& text;
        bool full, atFloor, narrower;
    } cases[] = {{fits, true, false, false}, {narrowed, false, true, true}, {smaller, false, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.toStdString());
        cTextDisplay display(c.text, style, nullptr);
        display.SetTextWrapMode(Qt::TextSingleLine);
        display.resize(120, 30);
        cFittedTextStyle fit(12);
        fit.Apply(style, {&display});
        const QFont shown = fit.InColour(style).mFont->mFont;
        EXPECT_TRUE(cFittedTextStyle::Fits(&display));
        EXPECT_EQ(QFontInfo(shown).pixelSize() == 20, c.full);
        EXPECT_EQ(QFontInfo(shown).pixelSize() == 12, c.atFloor);
        if (!c.full && !c.atFloor)
            EXPECT_LT(QFontInfo(shown).pixelSize(), 12);
        EXPECT_EQ(shown.stretch() != QFont::AnyStretch && shown.stretch() < QFont::Unstretched, c.narrower);
    }
}
} // namespace
