/*
 * Checks the echo meter's level lookup, the font styles of the FX panels and the fitting of a name
 * into a narrow box. The meter tests compare the lookup with its threshold table and with a
 * literal copy of it. The font tests share one process-wide manager, which must be set up with
 * Init before Instance is called and which the fixture drops after each test, so that a scale
 * factor doesn't leak into the next one. The fitting test builds its own font and style, measures
 * sample names first, then puts them through cFittedTextStyle on a real display widget.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelConstants.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace
{
// The lookup rounds a level up to the next threshold: -16000 lies above -16640 and below -11520,
// so it gives row 2, while -1536 is itself a threshold and gives its own row, 31. A level of 1
// already passes the 0 at row 47 and gives 48.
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
    // The order must be strictly rising. With two equal thresholds the lookup would stop at the
    // first and the second row could never be chosen. The loop starts at 1 because each entry is
    // compared with the one before it.
    for (int i = 1; i < FXPanelConstants::cEchoVUMeterSteps; ++i)
        EXPECT_LT(table[i - 1], table[i]) << i;
}

// The echo VU meter's 63 thresholds, in 1/256 dB.
TEST(EchoVUMeterLookup, EveryThreshold_IsItsRow)
{
    // A literal copy of the table, so that a changed threshold shows up here even when the table
    // is still in rising order.
    const int thresholds[63] = {-32767, -16640, -11520, -7680, -6400, -5120, -4480, -3840, -3712, -3584, -3496,
                                -3412,  -3328,  -3240,  -3156, -3072, -2944, -2816, -2728, -2644, -2560, -2472,
                                -2388,  -2304,  -2176,  -2048, -1960, -1876, -1792, -1704, -1620, -1536, -1408,
                                -1280,  -1192,  -1108,  -1024, -936,  -852,  -768,  -640,  -512,  -424,  -340,
                                -256,   -168,   -84,    0,     84,    168,   256,   340,   424,   512,   640,
                                768,    896,    1024,   1152,  1280,  1408,  1536,  1664};
    // Fatal on a mismatch, because the loop below reads 63 entries and would run past the end of a
    // shorter table.
    ASSERT_EQ(FXPanelConstants::cEchoVUMeterSteps, 63);
    const GAIN* table = FXPanelConstants::EchoVUMeterTable();
    for (int i = 0; i < 63; ++i)
    {
        EXPECT_EQ(thresholds[i], int(table[i])) << i;
        // A level equal to a threshold must give that threshold's own row and not the next one,
        // which fixes the comparison as inclusive.
        EXPECT_EQ(i, ECHO_VU_METER_LOOKUP.GetMeterIndex(GAIN(thresholds[i]))) << i;
    }
}

// Fixture for tests that use the shared font manager. It has no SetUp: each test calls Init
// itself, since the factor and the moment of the call are part of what is tested.
class FXGUIFontManagerTest : public ::testing::Test
{
protected:
    // Runs even when a failed ASSERT has left the test body early. Without it the next test's Init
    // would find the old manager and keep its factor. Some tests have already called Cleanup by
    // then, so it must also work with no manager present.
    void TearDown() override { cFXGUIFontManager::Cleanup(); }
};

TEST_F(FXGUIFontManagerTest, SizesFollowTheFactorAndFamiliesStayAsNamed)
{
    cFXGUIFontManager::Init(1.0f);
    cFXGUIFontManager* fonts = cFXGUIFontManager::Instance();
    const struct
    {
        // Refers to the style inside the manager, so the table is usable only until Cleanup.
        const sFontStyle& style;
        const char* family;
        // The final size, not the base size: mDelayNameStyle has a base of 12 and is expected at
        // 14.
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
        // Must be an ASSERT, since the next lines read through this pointer.
        ASSERT_NE(c.style.mFont, nullptr) << c.family;
        // QFont::family returns the name that was asked for, not the font the system matched to
        // it, so a substituted font doesn't change the result.
        EXPECT_EQ(c.style.mFont->mFont.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(c.style.mFont->mFont.pointSize(), c.points) << c.family;
        EXPECT_EQ(c.style.mFont->mFont.bold(), c.bold) << c.family;
        // mColour is a pointer, so it is dereferenced to compare colours instead of addresses.
        // Alpha counts as well: a QColor made from three numbers is opaque.
        EXPECT_EQ(*c.style.mColour, c.colour) << c.family;
    }
    EXPECT_TRUE(fonts->mTQRProgramNameStyle.mFont->mFont.italic());
    EXPECT_FALSE(fonts->mTQRValueStyle.mFont->mFont.italic());
    // Every style found its font.
#define FX_GUI_FONT_FOUND(member, ...) EXPECT_NE(fonts->member.mFont, nullptr) << #member;
    // The list macro applies the check to each of its entries. The check uses the member name
    // alone and swallows the entry's other arguments through the ellipsis.
    FX_GUI_FONT_STYLES(FX_GUI_FONT_FOUND)
#undef FX_GUI_FONT_FOUND
}

// Every style of the FX panels at a factor of 1: its family, its base size
// plus 2 points, its weight and slant, and its colour.
TEST_F(FXGUIFontManagerTest, EveryStyle_IsItsRow)
{
    cFXGUIFontManager::Init(1.0f);
    cFXGUIFontManager* f = cFXGUIFontManager::Instance();
    const struct
    {
        const sFontStyle* style;
        const char* family;
        int base;
        // One flag covers both light weight and italic slant, because the one style that has
        // either has both: mTQRProgramNameStyle.
        bool bold, lightItalic;
        QColor colour;
    } rows[] = {
        {&f->mDelayNameStyle, "ErasItcTEEMed", 12, true, false, QColor(206, 207, 206)},
        {&f->mDelayLabelStyle, "Eras Medium ITC", 10, true, false, QColor(206, 207, 206)},
        {&f->mSymphonicNameStyle, "Handwriting", 24, false, false, QColor(0, 0, 0)},
        {&f->mSymphonicBackNameStyle, "Handwriting", 20, false, false, QColor(0, 0, 0)},
        {&f->mSymphonicLabelStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mSymphonicLibraryStyle, "Good Times", 11, false, false, QColor(0, 250, 0)},
        {&f->mDoublerNameStyle, "Arial", 13, false, false, QColor(255, 255, 255)},
        {&f->mDoublerLabelStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mDoublerLibraryStyle, "Arial", 14, false, false, QColor(255, 255, 255)},
        {&f->mChorusNameStyle, "Arial", 13, false, false, QColor(30, 30, 30)},
        {&f->mChorusLabelStyle, "Arial", 12, false, false, QColor(0, 0, 0)},
        {&f->mChorusLibraryStyle, "Arial", 14, false, false, QColor(30, 30, 30)},
        {&f->mFlangerNameStyle, "GF Ordner Inverted", 10, false, false, QColor(255, 255, 255)},
        {&f->mFlangerBackNameStyle, "GF Ordner Inverted", 9, false, false, QColor(255, 255, 255)},
        {&f->mFlangerLabelStyle, "MicrogrammaDEEBolExt", 10, false, false, QColor(239, 235, 239)},
        {&f->mFlangerLibraryStyle, "GF Ordner Inverted", 13, false, false, QColor(255, 255, 255)},
        {&f->mTQRNameStyle, "ErasItcTEEMed", 14, false, false, QColor(0, 0, 0)},
        {&f->mTQRLabelStyle, "Swis721 LtCn BT", 12, false, false, QColor(230, 230, 230)},
        {&f->mTQRLibraryStyle, "Swis721 LtCn BT", 14, false, false, QColor(48, 247, 2)},
        {&f->mTQRProgramNameStyle, "Swis721 LtCn BT", 14, false, true, QColor(230, 230, 230)},
        {&f->mTQRValueStyle, "Swis721 LtCn BT", 14, false, false, QColor(230, 230, 230)},
        {&f->mTQRUnitsStyle, "Swis721 LtCn BT", 12, false, false, QColor(230, 230, 230)},
        {&f->mTQRParameterLabelStyle, "Swis721 LtCn BT", 11, false, false, QColor(230, 230, 230)},
        {&f->mTQRPageSwitchStyle, "Swis721 LtCn BT", 12, false, false, QColor(230, 230, 230)},
        {&f->mTQRPageNameStyle, "Swis721 LtCn BT", 12, false, false, QColor(230, 230, 230)},
        {&f->mTQRExpertOffStyle, "Swis721 LtCn BT", 12, false, false, QColor(190, 190, 190)},
        {&f->mTQRExpertOnStyle, "Swis721 LtCn BT", 12, false, false, QColor(230, 230, 230)},
        {&f->mSubHarmonicBackNameStyle, "Arial", 13, false, false, QColor(255, 255, 255)},
        {&f->mSubHarmonicNameStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mSubHarmonicLibraryStyle, "Arial", 13, false, false, QColor(255, 255, 255)},
        {&f->mGatedVerbNameStyle, "Arial", 13, false, false, QColor(255, 255, 255)},
        {&f->mGatedVerbLabelStyle, "Arial Black", 10, false, false, QColor(255, 255, 255)},
        {&f->mGatedVerbLibraryStyle, "Arial", 14, false, false, QColor(255, 255, 255)},
        {&f->mPhaserNameStyle, "Digital-7", 12, false, false, QColor(255, 0, 0)},
        {&f->mPhaserLabelStyle, "ErasItcTEEMed", 10, true, false, QColor(255, 255, 255)},
        {&f->mPhaserLibraryStyle, "Digital-7", 13, false, false, QColor(255, 0, 0)},
        {&f->mVocalShiftNameStyle, "Arial Narrow", 12, true, false, QColor(50, 50, 50)},
        {&f->mVocalShiftLabelStyle, "Arial Narrow", 12, true, false, QColor(235, 235, 235)},
        {&f->mVocalShiftLibraryStyle, "Arial Narrow", 12, true, false, QColor(50, 50, 50)},
        {&f->mVocalShiftRotaryValueStyle, "Arial", 12, false, false, QColor(100, 100, 100)},
        {&f->mPitchDoublerNameStyle, "Arial Narrow", 10, true, false, QColor(50, 50, 50)},
        {&f->mPitchDoublerLabelStyle, "Arial Narrow", 12, true, false, QColor(235, 235, 235)},
        {&f->mPitchDoublerLibraryStyle, "Arial Narrow", 12, true, false, QColor(50, 50, 50)},
        {&f->mRotatorNameStyle, "Arial", 10, false, false, QColor(255, 255, 255)},
        {&f->mRotatorLabelStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mRotatorLibraryStyle, "Arial", 11, false, false, QColor(255, 255, 255)},
        {&f->mDeEsserNameStyle, "Bradley Hand ITC TT", 12, true, false, QColor(29, 29, 29)},
        {&f->mDeEsserLabelStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mDeEsserLibraryStyle, "Bradley Hand ITC TT", 12, true, false, QColor(29, 29, 29)},
        {&f->mDynamicEQNameStyle, "Arial", 11, false, false, QColor(255, 255, 255)},
        {&f->mDynamicEQLabelStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mDynamicEQLibraryStyle, "Arial", 11, false, false, QColor(255, 255, 255)},
        {&f->mDynamicEQSwitchStyle, "Arial", 10, false, false, QColor(0, 0, 0)},
        {&f->mDynamicEQBandInOffStyle, "Arial", 10, false, false, QColor(130, 130, 130)},
        {&f->mDynamicEQValueStyle, "Arial", 10, false, false, QColor(0, 0, 0)},
        {&f->mDynamicEQUnitsStyle, "Arial", 9, false, false, QColor(0, 0, 0)},
        {&f->mMultiBandCompNameStyle, "Arial", 10, false, false, QColor(0, 0, 0)},
        {&f->mMultiBandCompLabelStyle, "Arial", 12, false, false, QColor(0, 0, 0)},
        {&f->mMultiBandCompLibraryStyle, "Arial", 11, false, false, QColor(0, 0, 0)},
        {&f->mMultiBandCompSwitchStyle, "Arial", 10, false, false, QColor(0, 0, 0)},
        {&f->mMultiBandCompParameterLabelStyle, "Arial", 10, false, false, QColor(80, 80, 80)},
        {&f->mMultiBandCompLinkLabelStyle, "Arial", 10, false, false, QColor(80, 80, 80)},
        {&f->mMultiBandCompValueStyle, "Arial", 11, false, false, QColor(0, 0, 0)},
        {&f->mMultiBandCompUnitsStyle, "Arial", 9, false, false, QColor(0, 0, 0)},
        {&f->mTransientNameStyle, "Arial", 13, false, false, QColor(30, 30, 30)},
        {&f->mTransientLabelStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mTransientLibraryStyle, "Arial", 14, false, false, QColor(30, 30, 30)},
        {&f->mDistortionNameStyle, "Arial", 13, false, false, QColor(30, 30, 30)},
        {&f->mDistortionLabelStyle, "Arial", 12, false, false, QColor(0, 0, 0)},
        {&f->mBucketBrigadeNameStyle, "Arial", 12, false, false, QColor(181, 166, 138)},
        {&f->mBucketBrigadeLabelStyle, "Arial", 12, false, false, QColor(181, 166, 138)},
        {&f->mBucketBrigadeValueStyle, "Digital-7", 20, false, false, QColor(197, 0, 57)},
        {&f->mStereoTapDelayNameStyle, "Arial", 12, false, false, QColor(0, 0, 0)},
        {&f->mStereoTapDelayLabelStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mStereoTapDelayValueStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mStereoTapDelayUnitsStyle, "Arial", 12, false, false, QColor(255, 255, 255)},
        {&f->mDimensionNameStyle, "Good Times", 10, false, false, QColor(255, 26, 43)},
    };
    // Counts the rows of the table above, so adding or removing a row means changing this number
    // too.
    ASSERT_EQ(77u, std::size(rows));
    for (const auto& row : rows)
    {
        ASSERT_NE(row.style->mFont, nullptr) << row.family << " " << row.base;
        const QFont& font = row.style->mFont->mFont;
        const std::string trace = std::string(row.family) + " " + std::to_string(row.base);
        EXPECT_EQ(QString::fromLatin1(row.family), font.family()) << trace;
        EXPECT_EQ(row.base + 2, font.pointSize()) << trace;
        EXPECT_EQ(row.bold, font.bold()) << trace;
        EXPECT_EQ(row.lightItalic, font.italic()) << trace;
        // The light flag is looked at first, then bold, and anything else must be normal. The
        // exact weight is needed beside the bold check above, because bold() is false for light
        // and normal alike.
        EXPECT_EQ(row.lightItalic ? int(QFont::Light)
                  : row.bold      ? int(QFont::Bold)
                                  : int(QFont::Normal),
                  font.weight())
            << trace;
        EXPECT_EQ(row.colour, *row.style->mColour) << trace;
    }
}

// The factor is fixed by the first Init. A later Init with another factor changes nothing until
// Cleanup has dropped the manager.
TEST_F(FXGUIFontManagerTest, SecondInitKeepsTheFirstFactorUntilCleanup)
{
    cFXGUIFontManager::Init(1.5f);
    cFXGUIFontManager* first = cFXGUIFontManager::Instance();
    // The base is scaled first, then the 2 points are added and the fraction is dropped: 13 * 1.5
    // = 19.5, plus 2 is 21.5, giving 21. Scaling the sum instead would give 15 * 1.5 = 22.5 and a
    // size of 22.
    EXPECT_EQ(first->mDoublerNameStyle.mFont->mFont.pointSize(), 21);    // Arial 13
    // 9 * 1.5 + 2 = 15.5, giving 15; scaling 11 by 1.5 would give 16.
    EXPECT_EQ(first->mDynamicEQUnitsStyle.mFont->mFont.pointSize(), 15); // Arial 9
    cFXGUIFontManager::Init(1.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance(), first);
    // Would be 15 if the second Init had applied its factor of 1.
    EXPECT_EQ(first->mDoublerNameStyle.mFont->mFont.pointSize(), 21);
    cFXGUIFontManager::Cleanup();
    cFXGUIFontManager::Init(1.0f);
    // Instance is asked again here because the pointer in first belongs to the manager that
    // Cleanup dropped. The new factor now holds: 13 + 2 = 15.
    EXPECT_EQ(cFXGUIFontManager::Instance()->mDoublerNameStyle.mFont->mFont.pointSize(), 15);
}

// Cleanup reaches the project manager only through an existing FX manager. Called with none, it
// must leave a project manager that someone else set up.
TEST_F(FXGUIFontManagerTest, CleanupWithoutInitLeavesTheOtherManagersInPlace)
{
    cProjectFontManager::Init(1.0f);
    cProjectFontManager* project = cProjectFontManager::Instance();
    cFXGUIFontManager::Cleanup();
    EXPECT_EQ(cProjectFontManager::Instance(), project);
    // Init finds the project manager present and uses it; Cleanup takes it.
    cFXGUIFontManager::Init(1.0f);
    // From here on the project manager goes with the FX manager, so the fixture's Cleanup clears
    // both and nothing is left for the next test.
    EXPECT_EQ(cFXGUIFontManager::Instance()->mProjectFontManager, project);
}

using FXGUIFontManagerDeathTest = FXGUIFontManagerTest;
// The alias gives the suite a name ending in DeathTest, which GoogleTest runs ahead of the other
// suites.
TEST_F(FXGUIFontManagerDeathTest, InstanceAfterCleanupIsFatal)
{
    // This style starts the test program afresh for the child process instead of carrying on from
    // a bare fork, which is risky once threads are running. The child therefore goes through Init
    // and Cleanup again before it reaches the fatal call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    cFXGUIFontManager::Init(1.0f);
    cFXGUIFontManager::Cleanup();
    // The text is matched as a pattern against the child's error output, so a crash for some other
    // reason doesn't pass.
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
    // The style holds pointers to the font and the colour, so both must outlive it.
    const sFontStyle style(&font, &colour);
    // Measures a text on a copy of the font, leaving the font behind the style untouched. A
    // stretch of 100 is the normal letter width.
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
    // These checks guard the samples, not the fitting code. The limits of 110 and 130 keep clear
    // of the 120-pixel box by 10 pixels on either side, so a small difference in measuring can't
    // move a sample into another case. With a substitute font of other widths the test stops here.
    ASSERT_GT(width(narrowed, 12, 100), 120);
    ASSERT_LT(width(narrowed, 12, cFittedTextStyle::cNarrowestStretch), 110);
    ASSERT_GT(width(smaller, 12, cFittedTextStyle::cNarrowestStretch), 130);
    const struct
    {
        const QString& text;
        // Expected outcome: full means still 20 pixels, atFloor means exactly 12, narrower means
        // squeezed letters. The third sample has neither of the first two, which stands for a size
        // below 12.
        bool full, atFloor, narrower;
    } cases[] = {{fits, true, false, false}, {narrowed, false, true, true}, {smaller, false, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.toStdString());
        cTextDisplay display(c.text, style, nullptr);
        // On a single line a long name can't escape into a second row, so the width alone forces
        // the narrowing.
        display.SetTextWrapMode(Qt::TextSingleLine);
        // The box needs its size before Apply, which fits the text to it.
        display.resize(120, 30);
        cFittedTextStyle fit(12);
        fit.Apply(style, {&display});
        // Copies the font out, so the checks below don't depend on the temporary style that
        // InColour returns.
        const QFont shown = fit.InColour(style).mFont->mFont;
        EXPECT_TRUE(cFittedTextStyle::Fits(&display));
        // QFontInfo gives the size of the font really used, not only the one requested.
        EXPECT_EQ(QFontInfo(shown).pixelSize() == 20, c.full);
        EXPECT_EQ(QFontInfo(shown).pixelSize() == 12, c.atFloor);
        if (!c.full && !c.atFloor)
            EXPECT_LT(QFontInfo(shown).pixelSize(), 12);
        // AnyStretch is 0 and means that no stretch was set. It has to be ruled out first, or an
        // untouched font would count as narrower than 100.
        EXPECT_EQ(shown.stretch() != QFont::AnyStretch && shown.stretch() < QFont::Unstretched, c.narrower);
    }
}
} // namespace
