// The program's font files, the touch screen's 56 font styles against their
// table, the shared tab looks built once and again after a reset, and the
// title bar on its "INACTIVE_TITLE" background.

#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/cTraceCapture.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <malloc.h>
#include <vector>

using namespace ProjectGraphicsTest;

namespace
{
// The touch screen styles point at fonts held by the other two managers, so their manager is
// cleaned up before the fonts go.
void CleanupAllFonts()
{
    cTouchScreenFontManager::Cleanup();
    cProjectFontManager::Cleanup();
    cFontManager::Cleanup();
}

// Scale and font managers are shared by the whole process. Each test therefore starts without
// fonts and leaves the scale as it found it, whatever order the tests run in.
class TouchScreenStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mScale = cScreenScaling::GetScalingFactor();
        CleanupAllFonts();
    }
    void TearDown() override
    {
        // Fonts go before the scale is put back, so none made at a test's scale is left for the
        // next one.
        CleanupAllFonts();
        cScreenScaling::SetScalingFactor(mScale);
    }
    double mScale = 1.0;
};

// "MS Shell Dlg 2" rows give a negative size.
struct sFontRow
{
    // One row per combination of font and colour, listing the style numbers that share it. Numbers
    // count from 1, as Style() takes them.
    std::vector<int> mEntries;
    int mSize;
    QColor mColour;
};

// Gives the address of the manager's own font, so a test can check that a style shares that object
// instead of merely resembling it. A size without a font here gives null, which then fails the
// comparison.
const sFont* ArialOf(const cFontManager& fonts, int size)
{
    switch (size)
    {
    case 7:
        return &fonts.mScaledFont7;
    case 8:
        return &fonts.mScaledFont8;
    case 9:
        return &fonts.mScaledFont9;
    case 10:
        return &fonts.mScaledFont10;
    case 11:
        return &fonts.mScaledFont11;
    case 12:
        return &fonts.mScaledFont12;
    case 14:
        return &fonts.mScaledFont14;
    case 16:
        return &fonts.mScaledFont16;
    case 20:
        return &fonts.mScaledFont20;
    case 24:
        return &fonts.mScaledFont24;
    default:
        return nullptr;
    }
}
} // namespace

TEST_F(TouchScreenStyles, EveryEntryIsTheFontAndColourOfItsRow)
{
    // The colours that occur in several rows; those used once are written out in their row.
    const QColor white(255, 255, 255), black(0, 0, 0), dark(29, 29, 29), light(209, 211, 212), yellow(225, 200, 0),
        silver(180, 180, 180), grey(128, 128, 128), red(255, 0, 0);
    const std::vector<sFontRow> rows = {
        {{20, 29}, 7, white},
        {{28}, 8, white},
        {{19, 26, 32}, 9, white},
        {{27}, 9, black},
        {{7, 9}, 10, dark},
        {{8, 17}, 10, light},
        {{10, 49}, 10, black},
        {{18}, 10, yellow},
        {{23}, 10, silver},
        {{31, 48}, 10, white},
        {{50}, 10, grey},
        {{37}, 11, white},
        {{3, 5}, 12, dark},
        {{4, 14, 36, 43}, 12, light},
        {{6, 41}, 12, black},
        {{13}, 12, QColor(255, 90, 0)},
        {{15, 38, 46}, 12, yellow},
        {{16, 39}, 12, grey},
        {{25, 42}, 12, white},
        {{40}, 12, QColor(35, 31, 32)},
        {{44, 45}, 12, red},
        {{47}, 12, QColor(0, 255, 0)},
        {{51}, 12, QColor(80, 80, 80)},
        {{1}, 14, light},
        {{2, 11}, 14, white},
        {{12}, 14, black},
        {{21}, 16, light},
        {{22, 35}, 16, white},
        {{24}, 16, silver},
        {{30}, 20, light},
        {{34}, 20, white},
        {{33}, 24, white},
        {{53}, -9, dark},
        {{52, 54}, -11, dark},
        {{55}, -11, white},
        {{56}, -11, QColor(120, 120, 120)},
    };
    // The managers are fetched after Init(), since the fixture has just cleaned them up and
    // pointers from before would be stale.
    cTouchScreenFontManager::Init(1.25f);
    const cTouchScreenFontManager* styles = cTouchScreenFontManager::Instance();
    const cFontManager& widgetFonts = *cFontManager::Instance();
    cProjectFontManager& projectFonts = *cProjectFontManager::Instance();

    // One element more than there are styles, so an entry number serves directly as index; element
    // 0 stays unused.
    std::vector<int> seen(cTouchScreenFontManager::cStyleCount + 1, 0);
    for (const sFontRow& row : rows)
        for (int entry : row.mEntries)
        {
            ++seen[entry];
            const sFontStyle& style = styles->Style(entry);
            // Shell 9 and 11 are the project fonts 7 and 8.
            const sFont* font =
                row.mSize > 0 ? ArialOf(widgetFonts, row.mSize) : &projectFonts.mScaledFonts[row.mSize == -9 ? 6 : 7];
            // Compares addresses, not looks. The project fonts are indexed from 0, so font 7 is
            // element 6 for a size of -9 and font 8 is element 7 for -11.
            EXPECT_EQ(style.mFont, font) << "entry " << entry;
            // Stops the test on a null colour, because the next line dereferences it.
            ASSERT_NE(style.mColour, nullptr) << "entry " << entry;
            EXPECT_EQ(*style.mColour, row.mColour) << "entry " << entry << " " << Describe(*style.mColour);
        }
    // Guards the table itself: a style left out counts 0 and one listed twice counts 2, so each of
    // the styles is compared exactly once.
    for (int entry = 1; entry <= cTouchScreenFontManager::cStyleCount; ++entry)
        EXPECT_EQ(seen[entry], 1) << "entry " << entry << " in the table";
    // The fonts are the regular Arial and "MS Shell Dlg 2" at the scale.
    EXPECT_EQ(styles->Style(36).mFont->mFont.family(), QStringLiteral("Arial"));
    EXPECT_FALSE(styles->Style(36).mFont->mFont.bold());
    // QFont::family() returns the family asked for, not the face it is drawn in; which face that
    // is gets tested with the application fonts further down.
    EXPECT_EQ(styles->Style(54).mFont->mFont.family(), QStringLiteral("MS Shell Dlg 2"));
}

TEST_F(TouchScreenStyles, EachTabLookIsBuiltOnceAtTheScaleOfItsFirstUse)
{
    cTabWidgetStyles::Reset(); // nothing built: nothing to do
    // The fonts are made at 1.0 but the screen scale is 1.5, so the lengths below show that the
    // looks follow the screen scale and not the factor given to Init().
    cScreenScaling::SetScalingFactor(1.5);
    cTouchScreenFontManager::Init(1.0f);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();

    const sTabWidgetStyle* freeFixed = cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle();
    // The second call returns the same object, so callers share one look and may compare or keep
    // the pointer until the next reset.
    EXPECT_EQ(cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle(), freeFixed);
    EXPECT_EQ(freeFixed->mTabLength, 69); // 46 x 1.5
    // A spacing of 6 at scale 1.5.
    EXPECT_EQ(freeFixed->mTabSpacing, 9);
    EXPECT_EQ(freeFixed->mBarMargin, 4);
    EXPECT_EQ(freeFixed->mTabKind, QStringLiteral("FREE"));
    // Both end words are the one for middle tabs, so the first and last tab of this look have no
    // special shape.
    EXPECT_EQ(freeFixed->mFirstTabWord, QStringLiteral("NORMAL_TAB"));
    EXPECT_EQ(freeFixed->mLastTabWord, QStringLiteral("NORMAL_TAB"));
    // Arial 12: light grey, black when active, yellow when highlighted.
    EXPECT_EQ(freeFixed->mNormalTextStyle.mFont, &cFontManager::Instance()->mScaledFont12);
    // Colours are compared by value here, the font above by address.
    EXPECT_EQ(*freeFixed->mNormalTextStyle.mColour, QColor(209, 211, 212));
    EXPECT_EQ(*freeFixed->mActiveTextStyle.mColour, QColor(0, 0, 0));
    EXPECT_EQ(*freeFixed->mHighlightedTextStyle.mColour, QColor(225, 200, 0));

    const sTabWidgetStyle* mainFixed = cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle();
    // A length of 130 at scale 1.5; the same look comes to 260 at 2.0 below.
    EXPECT_EQ(mainFixed->mTabLength, 195);
    EXPECT_EQ(mainFixed->mPaneStyle, QStringLiteral("TAB_PANE_TRANSPARENT_BLUE_BORDER"));

    // The ganging looks copy their base and set plain pixels.
    const sTabWidgetStyle* gangingTitle = cTabWidgetStyles::GetGangingTitleTabWidgetStyle();
    // The ganging look was asked for first, so it can't count on a caller having built its base
    // already.
    const sTabWidgetStyle* title = cTabWidgetStyles::GetTitleTabWidgetStyle();
    EXPECT_EQ(title->mFreeLength, 1);
    EXPECT_EQ(title->mTabSpacing, 9);
    EXPECT_EQ(gangingTitle->mTabLength, 35);
    // Base and copy differ here: the title look has 9, scaled from 6, while the copy has a plain 4
    // that stays 4 at scale 2.0 below.
    EXPECT_EQ(gangingTitle->mTabSpacing, 4);
    EXPECT_EQ(gangingTitle->mFreeLength, 0);
    EXPECT_EQ(gangingTitle->mPaneMargin, 0);
    EXPECT_EQ(gangingTitle->mOrientation, 1);

    // Built again after a reset, at the scale then in force.
    cTabWidgetStyles::Reset();
    cScreenScaling::SetScalingFactor(2.0);
    const sTabWidgetStyle* leftEdge = cTabWidgetStyles::GetLeftEdgeTabWidgetStyle();
    // Margin 5 and spacing 6, each doubled.
    EXPECT_EQ(leftEdge->mPaneMargin, 10);
    EXPECT_EQ(leftEdge->mTabSpacing, 12);
    EXPECT_EQ(leftEdge->mOrientation, 2);
    const sTabWidgetStyle* gangingLeft = cTabWidgetStyles::GetGangingLeftEdgeTabWidgetStyle();
    // The spacing of 12 is the scaled one taken over from the left-edge look, while the length of
    // 46 is set in plain pixels and doesn't become 92.
    EXPECT_EQ(gangingLeft->mTabSpacing, 12);
    EXPECT_EQ(gangingLeft->mTabLength, 46);
    // Twice 46 would be 92, but the length stops at 70. At 1.5 the 69 lay just under that limit,
    // so only this scale shows it.
    EXPECT_EQ(cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle()->mTabLength, 70);
    EXPECT_EQ(cTabWidgetStyles::GetTitleTabWidgetStyle()->mTabSpacing, 12);
    EXPECT_EQ(cTabWidgetStyles::GetGangingTitleTabWidgetStyle()->mTabSpacing, 4);
    EXPECT_EQ(cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle()->mTabLength, 260);
    // Resetting the looks leaves the font manager alone; it is still the instance fetched at the
    // start.
    EXPECT_EQ(fonts, cTouchScreenFontManager::Instance());
}

TEST_F(TouchScreenStyles, TheShortTopEdgeLookHasFixedWidthTabsAtEachScale)
{
    struct sCase
    {
        double mScale;
        // For 0.75 the products are 75, 4.5 and 3.75, expected as 75, 4 and 3. Rounding to nearest
        // would give a pane margin of 4, so this scale tells the two apart.
        UWORD mLength;
        UWORD mSpacing;
        UBYTE mPaneMargin;
    };
    // 0.75: 4.5 and 3.75 are cut toward zero.
    for (const sCase& c : {sCase{1.0, 100, 6, 5}, sCase{0.75, 75, 4, 3}})
    {
        // The scale has to be set before the look is first asked for, since its sizes are fixed at
        // that moment.
        cScreenScaling::SetScalingFactor(c.mScale);
        cTouchScreenFontManager::Init(1.0f);
        const sTabWidgetStyle* shortTop = cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle();
        // A second request gives the same object at either scale.
        EXPECT_EQ(cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle(), shortTop);
        EXPECT_EQ(shortTop->mTabKind, QStringLiteral("TOP_EDGE")) << c.mScale;
        EXPECT_EQ(shortTop->mTabLength, c.mLength) << c.mScale;
        EXPECT_EQ(shortTop->mTabSpacing, c.mSpacing) << c.mScale;
        EXPECT_EQ(shortTop->mBarMargin, 0) << c.mScale;
        EXPECT_EQ(shortTop->mFreeLength, 0) << c.mScale;
        EXPECT_EQ(shortTop->mOrientation, 1) << c.mScale;
        EXPECT_EQ(shortTop->mPaneMargin, c.mPaneMargin) << c.mScale;
        EXPECT_EQ(shortTop->mPaneStyle, QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));
        // The left-edge look's labels.
        EXPECT_EQ(shortTop->mNormalTextStyle.mFont,
                  cTabWidgetStyles::GetLeftEdgeTabWidgetStyle()->mNormalTextStyle.mFont);
        // Shared colour objects, compared by address like the font above.
        EXPECT_EQ(shortTop->mActiveTextStyle.mColour,
                  cTabWidgetStyles::GetLeftEdgeTabWidgetStyle()->mActiveTextStyle.mColour);
        // Cleanup resets the looks with the fonts.
        CleanupAllFonts();
    }
    cScreenScaling::SetScalingFactor(1.0);
}

TEST_F(TouchScreenStyles, NewFontsBringNewTabLooks)
{
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    // Builds the look once at scale 1.0, so there is an old one that the font cleanup has to get
    // rid of.
    EXPECT_EQ(cTabWidgetStyles::GetTitleTabWidgetStyle()->mTabSpacing, 6);

    // A new scale: the fonts are made again, and with them the looks.
    cTouchScreenFontManager::Cleanup();
    // Set between Cleanup() and Init(), so both the fonts and the looks made afterwards belong to
    // the new scale. No Reset() is called here: the cleanup has to do it.
    cScreenScaling::SetScalingFactor(1.5);
    cTouchScreenFontManager::Init(1.5f);
    const sTabWidgetStyle* title = cTabWidgetStyles::GetTitleTabWidgetStyle();
    // Spacing 6 at 1.5; a look left over from before would still say 6.
    EXPECT_EQ(title->mTabSpacing, 9);
    // Styles 4 and 6 are the light and the black Arial 12 of the table. The addresses must be
    // those of the new manager, since a look that survived would point at fonts already destroyed.
    EXPECT_EQ(title->mNormalTextStyle.mFont, cTouchScreenFontManager::Instance()->Style(4).mFont);
    EXPECT_EQ(title->mActiveTextStyle.mColour, cTouchScreenFontManager::Instance()->Style(6).mColour);
}

namespace
{
// Adds nothing to its base; it gives the title bar tests a suite name of their own.
class TitleToolbar : public cProjectPainterTest
{
};
} // namespace

TEST_F(TitleToolbar, DrawsTheInactiveTitleBackgroundAtEachNewSize)
{
    for (double s : {1.0, 1.5})
    {
        SCOPED_TRACE(s);
        // Comes before the toolbar is built, so that it is made at this scale from the start.
        SetScale(s);
        cTitleToolbar toolbar(nullptr);
        toolbar.SetTitle(QStringLiteral("Mixer"));
        toolbar.SetForegroundColour(QColor(255, 255, 255));
        // 36 at scale 1.0 and 54 at 1.5. The widths below are 115 and 240, then 173 (172.5 rounded
        // up) and 360.
        const int h = qRound(36 * s);
        for (int w : {qRound(115 * s), qRound(240 * s)})
        {
            // The same toolbar is resized in the second pass, so a background kept from the first
            // width would be noticed.
            toolbar.resize(w, h);
            // Both pictures are brought to one pixel format, so that equal colours also compare as
            // equal.
            const QImage shown = toolbar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage background = cGraphicsFactory::Instance()
                                          ->GetTabBackground(QSize(w, h), QStringLiteral("INACTIVE_TITLE"))
                                          .toImage()
                                          .convertToFormat(QImage::Format_ARGB32);
            // Pixels are read by coordinates taken from w and h, so a picture of another size must
            // end the test here.
            ASSERT_EQ(shown.size(), QSize(w, h));
            ASSERT_EQ(background.size(), QSize(w, h));
            // Left of the centred title and at the right end, the bar is its
            // background of this size; the title is drawn over the middle.
            for (const QPoint& p : {QPoint(qRound(6 * s), h / 2), QPoint(w - qRound(6 * s), h / 2), QPoint(w / 2, 1),
                                    QPoint(1, h - 1), QPoint(w - 1, h - 1)})
                EXPECT_EQ(shown.pixelColor(p), background.pixelColor(p))
                    << "at " << p.x() << ", " << p.y() << " " << Describe(shown.pixelColor(p));
            // Two transparent pixels would also match each other; the full alpha shows that a
            // background was really painted.
            EXPECT_EQ(shown.pixelColor(qRound(6 * s), h / 2).alpha(), 255);
            bool titleDrawn = false;
            // Looks along the middle row, 20 scaled pixels to either side of the centre, for one
            // pixel of the pure title colour. One is enough, as the smoothed edges of the letters
            // are mixed with the background.
            for (int x = w / 2 - qRound(20 * s); x < w / 2 + qRound(20 * s) && !titleDrawn; ++x)
                titleDrawn = shown.pixelColor(x, h / 2) == QColor(255, 255, 255);
            EXPECT_TRUE(titleDrawn);
            // The size in the name keeps the pictures of the four passes apart.
            EXPECT_TRUE(Gallery::Save(shown, QStringLiteral("FormGallery"),
                                      QStringLiteral("TitleToolbar_%1x%2").arg(w).arg(h)));
        }
    }
}

TEST(ApplicationFonts, EveryProjectFamilyIsDrawnInItsShippedFace_AbsentAndBadFilesAreTraced)
{
    {
        // Captures in a scope of its own, so that messages from registering don't mix with those
        // provoked later in the test.
        cTraceCapture traces;
        cApplicationUtility::RegisterFonts();
        EXPECT_FALSE(traces.Contains("not provided")) << traces.Printed();
        EXPECT_FALSE(traces.Contains("could not be loaded")) << traces.Printed();
        EXPECT_FALSE(traces.Contains("is drawn in")) << traces.Printed();
    }
    // The result lists the families drawn in a face other than the one shipped for them, so it is
    // empty while everything is registered.
    EXPECT_TRUE(cApplicationUtility::CheckShippedFaces().isEmpty());
    const QStringList files = cApplicationUtility::FontFiles();
    // Asserted before first() and last(), which need a list that isn't empty.
    ASSERT_EQ(files.size(), 26);
    EXPECT_EQ(files.first(), QStringLiteral(":/arial.ttf"));
    EXPECT_EQ(files.last(), QStringLiteral(":/Bradley_Hand_ITC_TT_Bold.ttf"));
    for (const QString& file : files)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();

    // Each family the fonts ask for, the free face that ships for it, and a
    // weight and slant the program draws it in.
    struct sFamilyRow
    {
        const char* mFamily;
        const char* mFace;
        int mWeight;
        bool mItalic;
    };
    // Arial stands here twice because regular and bold are matched separately. Several families
    // share one free face, so a row checks the mapping and not that the faces differ.
    const sFamilyRow rows[] = {
        {"Arial", "Liberation Sans", QFont::Normal, false},
        {"Arial", "Liberation Sans", QFont::Bold, false},
        {"Arial Narrow", "Liberation Sans Narrow", QFont::Bold, false},
        {"Arial Rounded MT Bold", "Liberation Sans", QFont::Normal, false},
        {"Arial Black", "Liberation Sans", QFont::Normal, false},
        {"MS Shell Dlg 2", "Liberation Sans", QFont::Normal, false},
        {"Swis721 BT", "Liberation Sans", QFont::Normal, true},
        {"Swis721 Cn BT", "Liberation Sans Narrow", QFont::Normal, false},
        {"Swis721 BlkCn BT", "Liberation Sans Narrow", QFont::Bold, false},
        {"Swis721 LtCn BT", "Liberation Sans Narrow", QFont::Light, true},
        {"ErasItcTEEMed", "Liberation Sans", QFont::Bold, false},
        {"Eras Medium ITC", "Liberation Sans", QFont::Bold, false},
        {"Handwriting", "DkgHandwriting", QFont::Normal, false},
        {"Good Times", "Liberation Sans", QFont::Normal, false},
        {"GF Ordner Inverted", "Liberation Sans Narrow", QFont::Normal, false},
        {"MicrogrammaDEEBolExt", "Liberation Sans", QFont::Normal, false},
        {"Digital-7", "DSEG7 Classic", QFont::Normal, false},
        {"Digital-7 Mono", "DSEG7 Classic Mini", QFont::Normal, false},
        {"Raavi", "Liberation Sans", QFont::Bold, false},
        {"Bradley Hand ITC TT", "DkgHandwriting", QFont::Bold, false},
    };
    for (const sFamilyRow& row : rows)
    {
        // QFont holds what is asked for, QFontInfo what the font database found for it; a
        // substitution shows only in the second.
        const QFont asked(QLatin1String(row.mFamily), 12, row.mWeight, row.mItalic);
        const QFontInfo drawn(asked);
        // Both names are put in lower case, so a difference in capitals alone doesn't count as
        // another face.
        EXPECT_EQ(drawn.family().toLower().toStdString(), QString::fromLatin1(row.mFace).toLower().toStdString())
            << row.mFamily;
        // The utility's own answer has to agree with what is really drawn, as CheckShippedFaces()
        // reports on those faces.
        EXPECT_EQ(cApplicationUtility::ShippedFace(QLatin1String(row.mFamily)).toLower().toStdString(),
                  QString::fromLatin1(row.mFace).toLower().toStdString())
            << row.mFamily;
        // A bold request must be drawn bold, and a normal or light one must not.
        EXPECT_EQ(drawn.bold(), row.mWeight >= QFont::Bold) << row.mFamily;
    }
    // A seven-segment face draws digits, not the letters of a sans face.
    EXPECT_NE(QFontMetrics(QFont(QStringLiteral("Digital-7"), 20)).horizontalAdvance(QStringLiteral("1")),
              QFontMetrics(QFont(QStringLiteral("Arial"), 20)).horizontalAdvance(QStringLiteral("1")));

    cApplicationUtility::UnRegisterFonts();
    // Unregistering takes back the substitutions as well as the files; one left behind would keep
    // sending the family to a face that is gone.
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("Good Times")).isEmpty());
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("MS Shell Dlg 2")).isEmpty());

    // Without its face a family asked for is drawn in another: an error that
    // names both.
    {
        cTraceCapture traces;
        // The same check that came back empty above now names the family, which shows that it can
        // fail.
        EXPECT_TRUE(cApplicationUtility::CheckShippedFaces().contains(QStringLiteral("Digital-7 Mono")));
        EXPECT_TRUE(traces.Contains("ERROR")) << traces.Printed();
        EXPECT_TRUE(traces.Contains("Font \"Digital-7 Mono\" is drawn in \"")) << traces.Printed();
    }

    // A file the build does not provide: traced, and its family drawn in Arial.
    {
        cTraceCapture traces;
        // A missing file and an unreadable one are told apart: this one gives the "not provided"
        // message and must not give the other as well.
        EXPECT_FALSE(cApplicationUtility::LoadFont(QStringLiteral(":/no-such-font.ttf")));
        EXPECT_TRUE(traces.Contains("Font file not provided: \":/no-such-font.ttf\""));
        EXPECT_FALSE(traces.Contains("could not be loaded"));
    }

    // A file that is there but is no font: the error, and a false result.
    QTemporaryDir folder;
    // Without a folder the file below could not be written, and the load would fail for the wrong
    // reason.
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("broken.ttf"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    // Closing writes out the buffered text, so LoadFont() meets a file with content instead of an
    // empty one.
    broken.close();
    cTraceCapture traces;
    EXPECT_FALSE(cApplicationUtility::LoadFont(path));
    // The message carries the full path, so a bad file can be found from the trace alone.
    EXPECT_TRUE(traces.Contains("Font could not be loaded. Path: \"" + path.toStdString() + "\""));
}

// The font files live in the program's resources; registering them and
// drawing with every face keeps no copy of them on the heap (the database
// reads them where they lie).
TEST(ApplicationFonts, RegisteredAndDrawnFacesKeepNoCopyOfTheirFilesOnTheHeap)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the heap figures are the sanitiser's own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Clang announces the sanitiser through __has_feature. The test is nested because a
    // preprocessor without it could not parse the call if it stood in the #elif itself.
    GTEST_SKIP() << "the heap figures are the sanitiser's own";
#endif
#endif
    // Fonts registered by an earlier test would make the figures too small, so the measurement
    // starts from none.
    cApplicationUtility::UnRegisterFonts();
    qint64 fileBytes = 0;
    for (const QString& file : cApplicationUtility::FontFiles())
        fileBytes += QResource(file).size();
    // Makes sure the resources were found: with a sum of 0 both limits at the end would be
    // meaningless, and with over a million bytes a copy stands out clearly from small allocations.
    ASSERT_GT(fileBytes, 1000000);

    // glibc's count of heap bytes in use. The signed type lets a difference come out negative if
    // memory is freed in between.
    const auto heapBytes = [] { return static_cast<qint64>(mallinfo2().uordblks); };
    const qint64 before = heapBytes();
    cApplicationUtility::RegisterFonts();
    // Taken before the canvas exists, so it holds the cost of registering alone.
    const qint64 registered = heapBytes() - before;
    // At 4 bytes a pixel the canvas takes 32,000 bytes, which count towards the figure after
    // drawing.
    QImage canvas(200, 40, QImage::Format_ARGB32_Premultiplied);
    // Eight families, each upright and italic, regular and bold: 32 drawings, so that the faces
    // are really opened and not just listed.
    for (const char* family : {"Arial", "Arial Narrow", "Swis721 BT", "Swis721 LtCn BT", "Handwriting", "Digital-7",
                               "Digital-7 Mono", "Bradley Hand ITC TT"})
        for (const bool bold : {false, true})
            for (const bool italic : {false, true})
            {
                canvas.fill(Qt::white);
                // Lives for one pass, so it has finished with the canvas before the next fill.
                QPainter painter(&canvas);
                painter.setFont(QFont(QLatin1String(family), 14, bold ? QFont::Bold : QFont::Normal, italic));
                painter.drawText(canvas.rect(), QStringLiteral("Level 0123"));
            }
    // Measured from the same start as the first figure, so it includes the cost of registering.
    const qint64 drawn = heapBytes() - before;
    // Before: about one copy of the files after registering, two after drawing;
    // now a few tens of KB, and what FreeType keeps for each face drawn.
    EXPECT_LT(registered, fileBytes / 4);
    // Drawing may cost more than registering, since an opened face keeps data of its own. For
    // files of 4 million bytes the limits would be 1 million after registering and 4 million here.
    EXPECT_LT(drawn, fileBytes);
    // Leaves the process without the fonts, as the test began.
    cApplicationUtility::UnRegisterFonts();
}
