/*
 * Checks the program's fixed look: the fonts and text styles of two font managers, the colour,
 * font family, image and button constants, the gradient fills and the fader skin names. The larger
 * cases hold the expected values in a local table and walk it beside the real one, by index or by
 * pointer, so a mismatch points to one row. The font cases share a fixture that removes both
 * managers before and after, because these are process-wide and the project manager keeps the
 * scale of its first Init. The project manager points into the widget manager, which decides the
 * clean-up order.
 */
#include "ProjectGraphicsTestSupport.h"

#include "ZEMQtGUIComponents/Graphics/FaderStyleNames.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>

using namespace ProjectGraphicsTest;

namespace
{
// Each case starts without font managers and ends without them.
class ProjectFonts : public ::testing::Test
{
protected:
    // A case run earlier in the same process may have left either manager behind. Init would then
    // be ignored, and the sizes read would belong to the earlier scale.
    void SetUp() override
    {
        // The project manager goes first: its styles and its mFontManager point into the widget
        // manager, so the reverse order would leave it holding pointers to fonts already gone. The
        // second call is still needed for a widget manager started on its own, which the project
        // clean-up leaves in place.
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
    }
    // Runs after a failed assertion too, so a case may stop early without handing its managers to
    // the next one. A case that has cleaned up by itself gets here with nothing left, so both
    // Cleanup calls must accept being repeated.
    void TearDown() override
    {
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
    }
};

// The scaled size is not simply base size times scale. At 1.0 the 7 point base font gives 9 and
// the 36 point one gives 38; at 0.5 the 9 point base font gives 6, not 4 or 5.
TEST_F(ProjectFonts, ScaledSizesBySizeCase)
{
    const struct
    {
        float scale;
        // Zero-based index into mScaledFonts. The failure message adds one, so index 28 is
        // reported as font 29.
        int font;
        int points;
    } cases[] = {{1.0f, 0, 9}, {1.0f, 28, 38}, {0.5f, 6, 6}};
    for (const auto& c : cases)
    {
        // Init does nothing while a project manager exists. Without this clean-up the 0.5 row
        // would still read the sizes made for 1.0.
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
        // Starts the widget manager as well when there is none, so no separate cFontManager::Init
        // is needed here.
        cProjectFontManager::Init(c.scale);
        EXPECT_EQ(cProjectFontManager::Instance()->mScaledFonts[c.font].mFont.pointSize(), c.points)
            << c.scale << " font " << c.font + 1;
    }
    // A size the scale takes under 8 pixels (5 and 4 points) is raised to
    // the least one drawn 8 pixels high.
    for (float scale : {0.5f, 0.25f})
    {
        // Both scales must end at the same 8 pixels, so a manager left over from 0.5 would let the
        // 0.25 pass succeed without testing anything.
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
        cProjectFontManager::Init(scale);
        // QFontInfo describes the font as resolved for drawing. QFont::pixelSize() would not do,
        // as it returns -1 for a font whose size was set in points.
        EXPECT_EQ(QFontInfo(cProjectFontManager::Instance()->mScaledFonts[0].mFont).pixelSize(), 8) << scale;
    }
}

// Every base font of the table: family, point size, weight and italic.
TEST_F(ProjectFonts, EveryBaseFontAsListed)
{
    // At scale 1.0 the last check of the loop can be written as base size plus two, with no
    // rounding in the way.
    cProjectFontManager::Init(1.0f);
    const cProjectFontManager* manager = cProjectFontManager::Instance();
    // A row's position is the font's index, and the styles refer to fonts by that index. Row 13,
    // the light italic, is mBaseFonts[12]; a font inserted in the middle would shift all those
    // after it and the styles that use them.
    const struct
    {
        const char* mFamily;
        int mPoints;
        // Weights on QFont's scale of 0 to 99, where 25 is light, 50 normal and 75 bold. They are
        // plain numbers here, so a change of that scale would show up as a failure.
        int mWeight;
        bool mItalic;
    } fonts[] = {
        {"Arial Narrow", 7, 75, false},
        {"Arial Narrow", 8, 75, false},
        {"Arial Narrow", 10, 75, false},
        {"Arial Narrow", 12, 75, false},
        {"Arial Rounded MT Bold", 7, 50, false},
        {"Arial Black", 10, 50, false},
        {"MS Shell Dlg 2", 9, 50, false},
        {"MS Shell Dlg 2", 11, 50, false},
        {"Swis721 LtCn BT", 11, 50, false},
        {"Swis721 LtCn BT", 12, 50, false},
        {"Swis721 LtCn BT", 13, 50, false},
        {"Swis721 LtCn BT", 14, 50, false},
        {"Swis721 LtCn BT", 14, 25, true},
        {"ErasItcTEEMed", 14, 50, false},
        {"ErasItcTEEMed", 10, 75, false},
        {"ErasItcTEEMed", 12, 75, false},
        {"Eras Medium ITC", 10, 75, false},
        {"Handwriting", 20, 50, false},
        {"Handwriting", 24, 50, false},
        {"Good Times", 10, 50, false},
        {"Good Times", 11, 50, false},
        {"GF Ordner Inverted", 9, 50, false},
        {"GF Ordner Inverted", 10, 50, false},
        {"GF Ordner Inverted", 13, 50, false},
        {"MicrogrammaDEEBolExt", 10, 50, false},
        {"Digital-7", 12, 50, false},
        {"Digital-7", 13, 50, false},
        {"Digital-7", 20, 50, false},
        {"Digital-7 Mono", 36, 50, false},
        {"Raavi", 7, 75, false},
        {"Raavi", 8, 75, false},
        {"Bradley Hand ITC TT", 12, 75, false},
        {"Bradley Hand ITC TT", 14, 75, false},
    };
    // The bound is written out and must match the number of rows above. A larger bound would read
    // past the local table.
    for (int i = 0; i < 33; ++i)
    {
        // Adds the font's number, counted from 1, to the message of any check that fails inside
        // this pass.
        SCOPED_TRACE(i + 1);
        const QFont& font = manager->mBaseFonts[i];
        // family() returns the name that was asked for, not the font the system substitutes, so
        // the check holds on a machine where these fonts are not installed.
        EXPECT_EQ(font.family(), QLatin1String(fonts[i].mFamily));
        EXPECT_EQ(font.pointSize(), fonts[i].mPoints);
        EXPECT_EQ(font.weight(), fonts[i].mWeight);
        EXPECT_EQ(font.italic(), fonts[i].mItalic);
        // Scaled at 1.0, two points larger.
        EXPECT_EQ(manager->mScaledFonts[i].mFont.pointSize(), fonts[i].mPoints + 2);
    }
}

// Every one of the 130 styles: its font (the widget manager's Arial or a
// project font) and its opaque colour.
TEST_F(ProjectFonts, EveryStyleHasItsFontAndColour)
{
    // Has to come before the table below, which takes the addresses of fonts inside both managers.
    cProjectFontManager::Init(1.0f);
    const cProjectFontManager* manager = cProjectFontManager::Instance();
    // This manager was started by the project Init above; with none present, Instance() would end
    // the process.
    const cFontManager* widgets = cFontManager::Instance();
    // Row n describes mStyles[n - 1]. Equal rows are not spare: styles 85 and 86, for example, are
    // both the 14 point font in white, and dropping one would move all later styles up by one.
    const struct
    {
        // An address, not a font value. A style must point at the manager's own font object, so a
        // copy of equal size and family would not pass.
        const sFont* mFont;
        // Built from three numbers, so its alpha is 255. QColor's comparison includes alpha, which
        // makes a see-through colour of the same red, green and blue fail.
        QColor mColour;
    } styles[] = {
        {&widgets->mScaledFont10, QColor(29, 29, 29)},       {&widgets->mScaledFont10, QColor(35, 31, 32)},
        {&widgets->mScaledFont10, QColor(80, 80, 80)},       {&widgets->mScaledFont10, QColor(130, 130, 130)},
        {&widgets->mScaledFont10, QColor(209, 211, 212)},    {&widgets->mScaledFont11, QColor(80, 80, 80)},
        {&widgets->mScaledFont12, QColor(29, 29, 29)},       {&widgets->mScaledFont12, QColor(80, 80, 80)},
        {&widgets->mScaledFont12, QColor(100, 100, 100)},    {&widgets->mScaledFont12, QColor(209, 211, 212)},
        {&widgets->mScaledFont13, QColor(30, 30, 30)},       {&widgets->mScaledFont14, QColor(30, 30, 30)},
        {&widgets->mScaledFont14, QColor(209, 211, 212)},    {&widgets->mScaledFont15, QColor(30, 30, 30)},
        {&widgets->mScaledFont16, QColor(30, 30, 30)},       {&widgets->mScaledFont6, QColor(255, 255, 255)},
        {&widgets->mScaledFont7, QColor(255, 255, 255)},     {&widgets->mScaledFont8, QColor(255, 255, 255)},
        {&widgets->mScaledFont9, QColor(255, 255, 255)},     {&widgets->mScaledFont10, QColor(255, 255, 255)},
        {&widgets->mScaledFont11, QColor(255, 255, 255)},    {&widgets->mScaledFont12, QColor(255, 255, 255)},
        {&widgets->mScaledFont13, QColor(255, 255, 255)},    {&widgets->mScaledFont14, QColor(255, 255, 255)},
        {&widgets->mScaledFont16, QColor(255, 255, 255)},    {&widgets->mScaledFont20, QColor(255, 255, 255)},
        {&widgets->mScaledFont24, QColor(255, 255, 255)},    {&widgets->mScaledFont10, QColor(209, 211, 212)},
        {&widgets->mScaledFont12, QColor(209, 211, 212)},    {&widgets->mScaledFont13, QColor(209, 211, 212)},
        {&widgets->mScaledFont14, QColor(209, 211, 212)},    {&widgets->mScaledFont16, QColor(209, 211, 212)},
        {&widgets->mScaledFont20, QColor(209, 211, 212)},    {&widgets->mScaledFont9, QColor(225, 200, 0)},
        {&widgets->mScaledFont10, QColor(225, 200, 0)},      {&widgets->mScaledFont12, QColor(225, 200, 0)},
        {&widgets->mScaledFont13, QColor(225, 200, 0)},      {&widgets->mScaledFont9, QColor(128, 128, 128)},
        {&widgets->mScaledFont10, QColor(128, 128, 128)},    {&widgets->mScaledFont12, QColor(128, 128, 128)},
        {&widgets->mScaledFont13, QColor(128, 128, 128)},    {&widgets->mScaledFont14, QColor(128, 128, 128)},
        {&widgets->mScaledFont8, QColor(180, 180, 180)},     {&widgets->mScaledFont10, QColor(180, 180, 180)},
        {&widgets->mScaledFont12, QColor(180, 180, 180)},    {&widgets->mScaledFont14, QColor(180, 180, 180)},
        {&widgets->mScaledFont16, QColor(180, 180, 180)},    {&widgets->mScaledFont10, QColor(225, 225, 225)},
        {&widgets->mScaledFont12, QColor(225, 225, 225)},    {&widgets->mScaledFont13, QColor(225, 225, 225)},
        {&widgets->mScaledFont14, QColor(225, 225, 225)},    {&widgets->mScaledFont12, QColor(35, 31, 32)},
        {&widgets->mScaledFont13, QColor(35, 31, 32)},       {&widgets->mScaledFont9, QColor(0, 0, 0)},
        {&widgets->mScaledFont10, QColor(0, 0, 0)},          {&widgets->mScaledFont11, QColor(0, 0, 0)},
        {&widgets->mScaledFont12, QColor(0, 0, 0)},          {&widgets->mScaledFont14, QColor(0, 0, 0)},
        {&widgets->mScaledFont10, QColor(255, 0, 0)},        {&widgets->mScaledFont12, QColor(255, 0, 0)},
        {&widgets->mScaledFont12Bold, QColor(255, 0, 0)},    {&widgets->mScaledFont10, QColor(255, 165, 0)},
        {&widgets->mScaledFont12, QColor(255, 165, 0)},      {&widgets->mScaledFont10Bold, QColor(249, 237, 50)},
        {&widgets->mScaledFont12Bold, QColor(249, 237, 50)}, {&widgets->mScaledFont10Bold, QColor(75, 75, 230)},
        {&widgets->mScaledFont12Bold, QColor(75, 75, 230)},  {&widgets->mScaledFont10, QColor(0, 255, 0)},
        {&widgets->mScaledFont12, QColor(0, 255, 0)},        {&widgets->mScaledFont10Bold, QColor(57, 181, 74)},
        {&widgets->mScaledFont12Bold, QColor(57, 181, 74)},  {&widgets->mScaledFont12, QColor(255, 90, 0)},
        {&manager->mScaledFonts[0], QColor(255, 255, 255)},  {&manager->mScaledFonts[1], QColor(255, 255, 255)},
        {&manager->mScaledFonts[1], QColor(0, 0, 0)},        {&manager->mScaledFonts[2], QColor(50, 50, 50)},
        {&manager->mScaledFonts[3], QColor(50, 50, 50)},     {&manager->mScaledFonts[3], QColor(235, 235, 235)},
        {&manager->mScaledFonts[4], QColor(29, 29, 29)},     {&manager->mScaledFonts[5], QColor(255, 255, 255)},
        {&manager->mScaledFonts[5], QColor(29, 29, 29)},     {&widgets->mScaledFont8Bold, QColor(255, 32, 32)},
        {&widgets->mScaledFont8Bold, QColor(255, 255, 32)},  {&widgets->mScaledFont8Bold, QColor(32, 255, 32)},
        {&widgets->mScaledFont14, QColor(255, 255, 255)},    {&widgets->mScaledFont14, QColor(255, 255, 255)},
        {&widgets->mScaledFont14, QColor(118, 119, 121)},    {&widgets->mScaledFont12, QColor(209, 211, 212)},
        {&widgets->mScaledFont12, QColor(209, 211, 212)},    {&widgets->mScaledFont12, QColor(120, 120, 120)},
        {&widgets->mScaledFont12, QColor(209, 211, 212)},    {&widgets->mScaledFont12, QColor(209, 211, 212)},
        {&widgets->mScaledFont12, QColor(120, 120, 120)},    {&widgets->mScaledFont12, QColor(209, 211, 212)},
        {&widgets->mScaledFont12, QColor(209, 211, 212)},    {&widgets->mScaledFont12, QColor(120, 120, 120)},
        {&widgets->mScaledFont12, QColor(209, 211, 212)},    {&widgets->mScaledFont12, QColor(209, 211, 212)},
        {&widgets->mScaledFont12, QColor(120, 120, 120)},    {&widgets->mScaledFont12, QColor(209, 211, 212)},
        {&widgets->mScaledFont12, QColor(209, 211, 212)},    {&widgets->mScaledFont12, QColor(120, 120, 120)},
        {&widgets->mScaledFont12, QColor(29, 29, 29)},       {&widgets->mScaledFont12, QColor(209, 211, 212)},
        {&widgets->mScaledFont12, QColor(118, 119, 121)},    {&widgets->mScaledFont10, QColor(29, 29, 29)},
        {&widgets->mScaledFont10, QColor(209, 211, 212)},    {&widgets->mScaledFont10, QColor(118, 119, 121)},
        {&widgets->mScaledFont12, QColor(29, 29, 29)},       {&widgets->mScaledFont12, QColor(29, 29, 29)},
        {&widgets->mScaledFont12, QColor(118, 119, 121)},    {&widgets->mScaledFont8Bold, QColor(255, 255, 255)},
        {&widgets->mScaledFont8Bold, QColor(180, 180, 180)}, {&widgets->mScaledFont9Bold, QColor(255, 255, 255)},
        {&widgets->mScaledFont12, QColor(255, 255, 255)},    {&widgets->mScaledFont10, QColor(255, 255, 255)},
        {&manager->mScaledFonts[6], QColor(29, 29, 29)},     {&manager->mScaledFonts[7], QColor(29, 29, 29)},
        {&manager->mScaledFonts[7], QColor(255, 255, 255)},  {&manager->mScaledFonts[7], QColor(120, 120, 120)},
        {&manager->mScaledFonts[29], QColor(0, 204, 255)},   {&manager->mScaledFonts[30], QColor(0, 204, 255)},
        {&manager->mScaledFonts[31], QColor(29, 29, 29)},    {&manager->mScaledFonts[28], QColor(0, 204, 255)},
        {&manager->mScaledFonts[8], QColor(230, 230, 230)},  {&manager->mScaledFonts[9], QColor(190, 190, 190)},
        {&manager->mScaledFonts[9], QColor(230, 230, 230)},  {&manager->mScaledFonts[11], QColor(230, 230, 230)},
        {&manager->mScaledFonts[12], QColor(230, 230, 230)}, {&manager->mScaledFonts[11], QColor(48, 247, 2)},
    };
    // The bound equals the number of rows in the table, 65 lines of two, and has to be changed
    // together with it.
    for (int i = 0; i < 130; ++i)
    {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(manager->mStyles[i].mFont, styles[i].mFont);
        // ASSERT leaves the test at once, so the next line cannot follow a null pointer. The font
        // check above compares addresses without following them and can go on after a failure.
        ASSERT_NE(manager->mStyles[i].mColour, nullptr);
        EXPECT_EQ(*manager->mStyles[i].mColour, styles[i].mColour);
    }
}

// Follows one project manager through its life: a repeated Init, the pointers it holds into itself
// and into the widget manager, and the clean-up that takes the widget manager with it.
TEST_F(ProjectFonts, SecondInitIgnoredAndCleanupOrder)
{
    cProjectFontManager::Init(1.0f);
    cProjectFontManager* first = cProjectFontManager::Instance();
    // A different scale is passed on purpose. Had it been taken, the 7 point base font would no
    // longer come out at 9 points, and the pointer comparison alone would miss a manager that was
    // rescaled in place.
    cProjectFontManager::Init(0.5f);
    EXPECT_EQ(cProjectFontManager::Instance(), first);
    EXPECT_EQ(first->mScaledFonts[0].mFont.pointSize(), 9);
    // The widget manager that the styles point into is the same object other code gets from
    // cFontManager::Instance(), not a private second one.
    EXPECT_EQ(first->mFontManager, cFontManager::Instance());
    // Index 12 is the one italic font in the list, so it shows quickly whether the order of the
    // base fonts has slipped.
    EXPECT_EQ(first->mBaseFonts[12].family(), "Swis721 LtCn BT");
    EXPECT_TRUE(first->mBaseFonts[12].italic());
    EXPECT_EQ(first->mBaseFonts[12].weight(), 25);

    // Styles point into both managers: 16 is the widget manager's 6-point
    // font in white, 73 the first project font, 130 project font 12 in green.
    EXPECT_EQ(first->mStyles[15].mFont, &cFontManager::Instance()->mScaledFont6);
    // Styles are numbered from 1 and stored from 0, hence style 16 at index 15, style 73 at index
    // 72 and style 130 at index 129.
    EXPECT_EQ(*first->mStyles[15].mColour, QColor(255, 255, 255));
    EXPECT_EQ(first->mStyles[72].mFont, &first->mScaledFonts[0]);
    EXPECT_EQ(first->mStyles[129].mFont, &first->mScaledFonts[11]);
    EXPECT_EQ(*first->mStyles[129].mColour, QColor(48, 247, 2));
    // Index 60 is style 61, which takes a bold font of the widget manager; bold fonts are separate
    // members there, not a flag on the style.
    EXPECT_EQ(first->mStyles[60].mFont, &cFontManager::Instance()->mScaledFont12Bold);
    // A range loop covers the whole of mStyles whatever its length, where the table test stops at
    // a written bound.
    for (const sFontStyle& style : first->mStyles)
        EXPECT_NE(style.mFont, nullptr);

    // Nobody called cFontManager::Init in this case; the project Init started the widget manager,
    // so its Cleanup ends that one too.
    cProjectFontManager::Cleanup();
    // The statement runs in a child process that must die with this text in its error output. The
    // test process carries on, so TearDown still runs.
    EXPECT_DEATH(cFontManager::Instance(), "Cannot use fonts before Init");
}

// The counterpart of the case above: with no project manager there is nothing to clean up, and a
// widget manager started by someone else must survive the call.
TEST_F(ProjectFonts, CleanupWithoutInitLeavesTheWidgetFonts)
{
    // Started directly, so here the widget manager does not belong to a project manager.
    cFontManager::Init(1.0f);
    cProjectFontManager::Cleanup();
    // Instance() ends the process when there is no manager, so reaching the comparison already
    // shows that the widget manager is still there.
    EXPECT_NE(cFontManager::Instance(), nullptr);
    // The expected text differs from the widget manager's message, which shows that it is the
    // project manager that refuses.
    EXPECT_DEATH(cProjectFontManager::Instance(), "ZEMQtGUIComponents/ProjectFontManager");
}

// The project colours 1 to 89, in order.
TEST(ProjectStyleConstants, EveryProjectColourInOrder)
{
    // A fourth number is the alpha and is 255 when left out: colours 25 and 26 share red, green
    // and blue and differ just in 255 against 102. The entries with darker() repeat the call
    // because its result depends on QColor's own rounding; a factor of 200 halves the brightness
    // and 300 takes it to a third.
    const QColor expected[] = {
        QColor(247, 173, 52),
        QColor(180, 17, 204),
        QColor(30, 240, 30),
        QColor(255, 90, 0),
        QColor(93, 30, 247),
        QColor(82, 87, 92),
        QColor(45, 45, 45),
        QColor(125, 186, 93),
        QColor(74, 127, 40),
        QColor(78, 141, 156),
        QColor(34, 87, 96),
        QColor(206, 68, 79),
        QColor(140, 27, 41),
        QColor(211, 171, 83),
        QColor(158, 122, 51),
        QColor(188, 190, 192),
        QColor(128, 130, 133),
        QColor(188, 190, 192),
        QColor(88, 89, 91),
        QColor(0, 0, 0),
        QColor(206, 68, 79),
        QColor(125, 186, 93),
        QColor(211, 171, 83),
        QColor(167, 169, 172),
        QColor(0, 174, 239),
        QColor(0, 174, 239, 102),
        QColor(82, 87, 92),
        QColor(82, 87, 92, 150),
        QColor(29, 29, 29),
        QColor(29, 29, 29).darker(200),
        QColor(90, 90, 90),
        QColor(11, 11, 11),
        QColor(255, 242, 0),
        QColor(237, 28, 36),
        QColor(255, 255, 120, 180),
        QColor(60, 230, 60),
        QColor(230, 230, 25),
        QColor(192, 70, 255),
        QColor(50, 190, 190),
        QColor(50, 100, 190),
        QColor(250, 60, 60),
        QColor(167, 169, 172),
        QColor(235, 32, 39),
        QColor(249, 105, 14),
        QColor(247, 236, 51),
        QColor(140, 197, 64),
        QColor(1, 105, 56),
        QColor(0, 0, 0, 100),
        QColor(255, 255, 255, 120),
        QColor(0, 174, 239),
        QColor(0, 0, 0),
        QColor(82, 87, 92),
        QColor(0, 0, 0, 120),
        QColor(0, 0, 0),
        QColor(0, 174, 239),
        QColor(82, 87, 92),
        QColor(35, 31, 32),
        QColor(45, 45, 45),
        QColor(0, 174, 239),
        QColor(209, 211, 212),
        QColor(255, 255, 255),
        QColor(0, 174, 239),
        QColor(116, 210, 232, 51),
        QColor(82, 87, 92),
        QColor(46, 204, 113, 200),
        QColor(0, 174, 239, 200),
        QColor(255, 20, 50, 200),
        QColor(255, 180, 50, 200),
        QColor(255, 180, 50, 200),
        QColor(250, 60, 60, 200),
        QColor(82, 87, 92),
        QColor(185, 223, 249),
        QColor(185, 223, 249).darker(300),
        QColor(185, 223, 249),
        QColor(57, 181, 74),
        QColor(241, 148, 41),
        QColor(241, 148, 41),
        QColor(249, 237, 50),
        QColor(249, 237, 50),
        QColor(0, 174, 239),
        QColor(57, 181, 74),
        QColor(10, 90, 120),
        QColor(60, 60, 60),
        QColor(255, 0, 0).darker(130),
        QColor(0, 0, 0),
        QColor(200, 200, 200),
        QColor(200, 200, 200),
        QColor(47, 26, 54),
        QColor(14, 12, 13),
    };
    // Stops the build when the list and the table differ in length, so the loop below can use one
    // bound for both. It does not notice two swapped colours; the loop does.
    static_assert(sizeof(expected) / sizeof(expected[0]) == PROJECT_COLOUR_COUNT, "89 colours");
    for (int i = 0; i < PROJECT_COLOUR_COUNT; ++i)
        EXPECT_EQ(PROJECT_COLOURS[i], expected[i]) << "colour " << i + 1;

    // The named colours before them, in declaration order.
    EXPECT_EQ(PROJECT_COLOUR_DARK, QColor(29, 29, 29));
    EXPECT_EQ(PROJECT_COLOUR_LIGHT, QColor(209, 211, 212));
    EXPECT_EQ(PROJECT_COLOUR_SLATE, QColor(82, 87, 92));
    // The list colours are all expected to be the same light grey, so the index in the message is
    // what tells a failing one apart.
    for (int i = 0; i < PROJECT_LIST_COLOUR_COUNT; ++i)
        EXPECT_EQ(PROJECT_LIST_COLOURS[i], QColor(209, 211, 212)) << "list colour " << i;
    EXPECT_EQ(PROJECT_COLOUR_SEPARATOR, QColor(68, 68, 68));
    EXPECT_EQ(PROJECT_COLOUR_TEXT_LIGHT, QColor(209, 211, 212));
    EXPECT_EQ(PROJECT_COLOUR_TEXT_DARK, QColor(29, 29, 29));
    EXPECT_EQ(PROJECT_COLOUR_BACKGROUND_DARK, QColor(29, 29, 29));
    EXPECT_EQ(PROJECT_COLOUR_DISABLED, QColor(88, 89, 91));
    // Two constants of value zero, compared by value only; their types are not checked here.
    EXPECT_EQ(PROJECT_STYLE_ZERO, 0);
    EXPECT_EQ(PROJECT_STYLE_ZERO_BYTE, 0);
}

// The font families, background images (with their stored sizes) and the
// action buttons, single and in sets of four.
TEST(ProjectStyleConstants, FamiliesImagesAndButtonsAsListed)
{
    // Rows hold the address of the constant, so a constant that is renamed or removed breaks the
    // build here instead of dropping out of the test unnoticed.
    const struct
    {
        const QString* mConstant;
        const char* mValue;
    } families[] = {
        {&FONT_FAMILY_ARIAL_NARROW, "Arial Narrow"},
        {&FONT_FAMILY_ARIAL_ROUNDED, "Arial Rounded MT Bold"},
        {&FONT_FAMILY_ARIAL_BLACK, "Arial Black"},
        {&FONT_FAMILY_MS_SHELL_DLG, "MS Shell Dlg 2"},
        {&FONT_FAMILY_SWISS, "Swis721 BT"},
        {&FONT_FAMILY_SWISS_LIGHT_CONDENSED, "Swis721 LtCn BT"},
        {&FONT_FAMILY_SWISS_CONDENSED, "Swis721 Cn BT"},
        {&FONT_FAMILY_ERAS_ITC, "ErasItcTEEMed"},
        {&FONT_FAMILY_ERAS_MEDIUM, "Eras Medium ITC"},
        {&FONT_FAMILY_HANDWRITING, "Handwriting"},
        {&FONT_FAMILY_GOOD_TIMES, "Good Times"},
        {&FONT_FAMILY_GF_ORDNER_INVERTED, "GF Ordner Inverted"},
        {&FONT_FAMILY_MICROGRAMMA, "MicrogrammaDEEBolExt"},
        {&FONT_FAMILY_DIGITAL_7, "Digital-7"},
        {&FONT_FAMILY_DIGITAL_7_MONO, "Digital-7 Mono"},
        {&FONT_FAMILY_RAAVI, "Raavi"},
        {&FONT_FAMILY_BRADLEY_HAND, "Bradley Hand ITC TT"},
    };
    // The comparison is exact in case and spacing, as the name has to match what the font system
    // knows: "Swis721 BT", "Swis721 Cn BT" and "Swis721 LtCn BT" are three different families.
    for (const auto& family : families)
        EXPECT_EQ(*family.mConstant, QLatin1String(family.mValue));

    const struct
    {
        const QString* mConstant;
        const char* mValue;
    } images[] = {
        {&BACKGROUND_IMAGE, ":/Backgrounds/Background01.png"},
        {&SPLASH_SCREEN_IMAGE, "://Backgrounds/Splash screen.png"},
        {&LOCK_SCREEN_IMAGE, "://Backgrounds/Lock screen.png"},
        {&NO_CHANNEL_IMAGE, "://Backgrounds/No Channel.png"},
        {&POWER_OFF_SCREEN_IMAGE, "://Backgrounds/Power_Off_Screen.png"},
    };
    // Paths are compared as text, so ":/" and "://" at the start count as different even where
    // both lead to the same resource.
    for (const auto& image : images)
        EXPECT_EQ(*image.mConstant, QLatin1String(image.mValue));

    // The result is a plain number so that a renumbered enumeration fails here: 0 is the positive
    // action, 1 the negative, 2 no action and 3 the custom one. The red and the default Cancel
    // differ in style alone, and both give 2.
    const struct
    {
        const sButtonDetail* mConstant;
        const char* mText;
        int mResult;
        int mWidth;
        const char* mStyle;
    } buttons[] = {
        {&BUTTON_NONE, "", 2, 0, "MOMENTARY_DEFAULT"},
        {&BUTTON_CANCEL_RED, "Cancel", 2, 80, "MOMENTARY_RED"},
        {&BUTTON_CANCEL, "Cancel", 2, 80, "MOMENTARY_DEFAULT"},
        {&BUTTON_RETURN, "Return", 2, 80, "MOMENTARY_DEFAULT"},
        {&BUTTON_OK, "OK", 0, 80, "MOMENTARY_GREEN"},
        {&BUTTON_CLOSE, "Close", 1, 80, "MOMENTARY_DEFAULT"},
        {&BUTTON_APPLY, "Apply", 0, 80, "MOMENTARY_GREEN"},
        {&BUTTON_DISCARD, "Discard", 1, 80, "MOMENTARY_RED"},
        {&BUTTON_ENTER, "Enter", 3, 80, "MOMENTARY_DEFAULT"},
        {&BUTTON_YES, "Yes", 0, 80, "MOMENTARY_GREEN"},
        {&BUTTON_NO, "No", 1, 80, "MOMENTARY_RED"},
    };
    for (const auto& button : buttons)
    {
        // Several buttons share a style, so this label does not name the row by itself; the
        // button's text in the later messages does. For BUTTON_NONE that text is empty.
        SCOPED_TRACE(button.mStyle);
        EXPECT_EQ(button.mConstant->mText, QLatin1String(button.mText));
        // The cast turns the enumeration value into the int that the table holds and that a
        // failure message can print.
        EXPECT_EQ(int(button.mConstant->mResult), button.mResult) << button.mText;
        EXPECT_EQ(button.mConstant->mWidth, button.mWidth) << button.mText;
        EXPECT_EQ(button.mConstant->mStyle, QLatin1String(button.mStyle)) << button.mText;
    }

    // A set is an array of four entries with the unused ones at the end filled by BUTTON_NONE. The
    // two-button OK and Cancel set therefore has two real entries followed by two empty ones.
    const struct
    {
        const sButtonDetail* mSet;
        const sButtonDetail* mEntries[4];
    } sets[] = {
        {BUTTONS_NONE, {&BUTTON_NONE, &BUTTON_NONE, &BUTTON_NONE, &BUTTON_NONE}},
        {BUTTONS_OK, {&BUTTON_OK, &BUTTON_NONE, &BUTTON_NONE, &BUTTON_NONE}},
        {BUTTONS_OK_CANCEL, {&BUTTON_OK, &BUTTON_CANCEL_RED, &BUTTON_NONE, &BUTTON_NONE}},
        {BUTTONS_YES_NO, {&BUTTON_YES, &BUTTON_NO, &BUTTON_NONE, &BUTTON_NONE}},
        {BUTTONS_APPLY_DISCARD_CANCEL, {&BUTTON_APPLY, &BUTTON_DISCARD, &BUTTON_CANCEL, &BUTTON_NONE}},
        {BUTTONS_DISCARD_CANCEL, {&BUTTON_DISCARD, &BUTTON_CANCEL, &BUTTON_NONE, &BUTTON_NONE}},
        {BUTTONS_DISCARD_RETURN, {&BUTTON_DISCARD, &BUTTON_RETURN, &BUTTON_NONE, &BUTTON_NONE}},
    };
    for (const auto& set : sets)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(set.mSet[i], *set.mEntries[i])
                << "entry " << i + 1 << " " << set.mEntries[i]->mText.toStdString();
}

// Counts the buttons a set really offers, with BUTTON_NONE as the end mark. Apply, Discard,
// Cancel, None gives 3, and a set that starts with BUTTON_NONE gives 0.
TEST(ProjectStyleConstants, ButtonSetsByThePopupRule)
{
    const struct
    {
        const sButtonDetail* set;
        int count;
    } cases[] = {{BUTTONS_NONE, 0},
                 {BUTTONS_OK, 1},
                 {BUTTONS_OK_CANCEL, 2},
                 {BUTTONS_YES_NO, 2},
                 {BUTTONS_APPLY_DISCARD_CANCEL, 3},
                 {BUTTONS_DISCARD_CANCEL, 2},
                 {BUTTONS_DISCARD_RETURN, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CountButtons(c.set, BUTTON_NONE), c.count);
    // The order inside a set matters as well as its length: the positive action comes first here
    // and the red Cancel second.
    EXPECT_EQ(BUTTONS_OK_CANCEL[0].mText, "OK");
    EXPECT_EQ(BUTTONS_OK_CANCEL[0].mStyle, "MOMENTARY_GREEN");
    EXPECT_EQ(BUTTONS_OK_CANCEL[0].mResult, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(BUTTONS_OK_CANCEL[1].mStyle, "MOMENTARY_RED");
    EXPECT_EQ(BUTTONS_OK_CANCEL[1].mResult, MESSAGE_RESULT_NO_ACTION);
    // This set takes the default Cancel, not the red one, since its Discard entry is already red.
    EXPECT_EQ(BUTTONS_APPLY_DISCARD_CANCEL[2].mStyle, "MOMENTARY_DEFAULT");
    EXPECT_EQ(BUTTON_CLOSE.mResult, MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(BUTTON_RETURN.mResult, MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(BUTTON_ENTER.mResult, MESSAGE_RESULT_CUSTOM_ACTION);
    // A full set without an end mark stops after four.
    const sButtonDetail full[] = {BUTTON_OK, BUTTON_NO, BUTTON_YES, BUTTON_ENTER};
    // The local array has exactly four entries, so a count that went on looking for the end mark
    // would read beyond it.
    EXPECT_EQ(CountButtons(full, BUTTON_NONE), 4);
    // Index 29 is colour 30, one of those derived with darker(), and index 88 is the last of the
    // 89.
    EXPECT_EQ(PROJECT_COLOURS[29], QColor(29, 29, 29).darker(200));
    EXPECT_EQ(PROJECT_COLOURS[88], QColor(14, 12, 13));
}

// Every shared fill of the table: its direction and its stops in order, as
// the brush for a 100 x 50 area carries them.
TEST(FillStyles, EveryNamedFillHasItsDirectionAndColours)
{
    const struct
    {
        // A pointer to a static function that returns a reference, so the table itself creates no
        // fill; the fill is fetched inside the loop.
        const sFillStyle& (*mGetter)();
        const char* mName;
        // True runs the colours from left to right, false from top to bottom.
        bool mHorizontal;
        // Positions go from 0 to 1 along the gradient. Two colours sit at 0 and 1, and a third one
        // in between sits at 0.5.
        QGradientStops mStops;
    } rows[] = {
        {&cProjectGradients::FS_SilverGradent,
         "FS_SilverGradent",
         true,
         {{0.0, QColor(167, 169, 172)}, {0.5, QColor(230, 230, 230)}, {1.0, QColor(167, 169, 172)}}},
        {&cProjectGradients::FS_Grey_Blue,
         "FS_Grey_Blue",
         true,
         {{0.0, QColor(42, 57, 61)}, {0.5, QColor(71, 81, 84)}, {1.0, QColor(42, 57, 61)}}},
        {&cProjectGradients::FS_Outset, "FS_Outset", false, {{0.0, QColor(149, 188, 227)}, {1.0, QColor(0, 0, 0)}}},
        {&cProjectGradients::FS_Inset, "FS_Inset", false, {{0.0, QColor(0, 0, 0)}, {1.0, QColor(149, 188, 227)}}},
        {&cProjectGradients::FS_ButtonGreyOutline,
         "FS_ButtonGreyOutline",
         false,
         {{0.0, QColor(188, 190, 192)}, {1.0, QColor(128, 130, 133)}}},
        {&cProjectGradients::FS_KeyboardButton,
         "FS_KeyboardButton",
         false,
         {{0.0, QColor(224, 224, 224)}, {1.0, QColor(134, 145, 157)}}},
        {&cProjectGradients::FS_YellowRotary,
         "FS_YellowRotary",
         false,
         {{0.0, QColor(251, 176, 64)}, {1.0, QColor(249, 237, 50)}}},
        {&cProjectGradients::FS_RedRotary,
         "FS_RedRotary",
         false,
         {{0.0, QColor(168, 30, 45)}, {1.0, QColor(237, 28, 36)}}},
        {&cProjectGradients::FS_BlueRotary,
         "FS_BlueRotary",
         false,
         {{0.0, QColor(45, 45, 110)}, {1.0, QColor(80, 80, 230)}}},
        {&cProjectGradients::FS_GreenRotary,
         "FS_GreenRotary",
         false,
         {{0.0, QColor(57, 181, 74)}, {1.0, QColor(140, 197, 64)}}},
        {&cProjectGradients::FS_MagentaRotary,
         "FS_MagentaRotary",
         false,
         {{0.0, QColor(100, 45, 100)}, {1.0, QColor(200, 80, 200)}}},
        {&cProjectGradients::FS_CyanRotary,
         "FS_CyanRotary",
         false,
         {{0.0, QColor(0, 110, 110)}, {1.0, QColor(0, 255, 255)}}},
        {&cProjectGradients::FS_WhiteRotary,
         "FS_WhiteRotary",
         false,
         {{0.0, QColor(230, 230, 230)}, {1.0, QColor(255, 255, 255)}}},
        {&cProjectGradients::FS_GreyRotary,
         "FS_GreyRotary",
         false,
         {{0.0, QColor(109, 110, 113)}, {1.0, QColor(147, 149, 152)}}},
    };
    for (const auto& row : rows)
    {
        // Width and height differ on purpose: a horizontal fill must end at (100, 0) and a
        // vertical one at (0, 50), which a square area could not tell apart from swapped sides.
        // The brush is kept in a variable because it owns the gradient read below.
        const QBrush brush = row.mGetter().CreateBrush(QSizeF(100, 50));
        const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
        // gradient() returns null for a brush that is not a gradient, for example a solid one, and
        // the cast above passes that null on. The test stops here before following it.
        ASSERT_NE(gradient, nullptr) << row.mName;
        EXPECT_EQ(gradient->start(), QPointF(0, 0)) << row.mName;
        EXPECT_EQ(gradient->finalStop(), row.mHorizontal ? QPointF(100, 0) : QPointF(0, 50)) << row.mName;
        EXPECT_EQ(gradient->stops(), row.mStops) << row.mName;
    }
}

// The fader skins' names, each constant holding its own name.
TEST(FillStyles, FaderStyleNamesHoldTheirNames)
{
    // These names are looked up as text, so the string has to repeat the constant's identifier
    // exactly; a pair copied with only one side changed is caught by this table.
    const struct
    {
        const QString* mConstant;
        const char* mName;
    } rows[] = {
        {&FADER_STYLE_DEFAULT, "FADER_STYLE_DEFAULT"},
        {&SIMPLE_OVERVIEW_FADER, "SIMPLE_OVERVIEW_FADER"},
        {&PLASTIC_ALIEN_FADER, "PLASTIC_ALIEN_FADER"},
        {&PLASTIC_ALIEN_OVERVIEW_FADER, "PLASTIC_ALIEN_OVERVIEW_FADER"},
        {&BACK_IN_BLACK_FADER, "BACK_IN_BLACK_FADER"},
        {&BACK_IN_BLACK_EDITOR_FADER, "BACK_IN_BLACK_EDITOR_FADER"},
        {&BACK_IN_BLACK_OVERVIEW_FADER, "BACK_IN_BLACK_OVERVIEW_FADER"},
        {&BRUSHED_ALU_FADER, "BRUSHED_ALU_FADER"},
        {&BRUSHED_ALU_EDITOR_FADER, "BRUSHED_ALU_EDITOR_FADER"},
        {&BRUSHED_ALU_OVERVIEW_FADER, "BRUSHED_ALU_OVERVIEW_FADER"},
        {&MINORITY_REPORT_FADER, "MINORITY_REPORT_FADER"},
        {&MINORITY_REPORT_EDITOR_FADER, "MINORITY_REPORT_EDITOR_FADER"},
        {&MINORITY_REPORT_OVERVIEW_FADER, "MINORITY_REPORT_OVERVIEW_FADER"},
        {&BAD_SCIENCE_FADER, "BAD_SCIENCE_FADER"},
        {&BAD_SCIENCE_EDITOR_FADER, "BAD_SCIENCE_EDITOR_FADER"},
        {&BAD_SCIENCE_OVERVIEW_FADER, "BAD_SCIENCE_OVERVIEW_FADER"},
        {&FADER_STYLE_EDITOR_FADER, "FADER_STYLE_EDITOR_FADER"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(*row.mConstant, QLatin1String(row.mName));
}

// Covers what the table of named fills leaves out: a single colour, an area that does not start at
// the origin, three colours, and the sharing of the named fills.
TEST(FillStyles, BrushesAndNamedFills)
{
    // One colour alone gives a solid brush, for which the requested area makes no difference.
    const sFillStyle solid(QColor(1, 2, 3));
    EXPECT_EQ(solid.CreateBrush(QSizeF(10, 10)).style(), Qt::SolidPattern);
    EXPECT_EQ(solid.CreateBrush(QSizeF(10, 10)).color(), QColor(1, 2, 3));

    const sFillStyle vertical(false, QColor(0, 0, 0), QColor(255, 0, 0), QColor(255, 255, 255));
    // The gradient lives in its brush: keep the brush while the gradient is read.
    const QBrush vBrush = sFillStyle(false, QColor(0, 0, 0), QColor(255, 255, 255)).CreateBrush(QRectF(10, 20, 30, 40));
    // The area starts at (10, 20) and is 30 wide and 40 high. Going down, x stays at 10 and y ends
    // at 20 + 40 = 60.
    const auto* v = static_cast<const QLinearGradient*>(vBrush.gradient());
    EXPECT_EQ(v->start(), QPointF(10, 20));
    EXPECT_EQ(v->finalStop(), QPointF(10, 60));
    EXPECT_EQ(v->stops().size(), 2);
    const QBrush hBrush = sFillStyle(true, QColor(0, 0, 0), QColor(255, 255, 255)).CreateBrush(QRectF(10, 20, 30, 40));
    const auto* h = static_cast<const QLinearGradient*>(hBrush.gradient());
    // Going across, y stays at 20 and x ends at 10 + 30 = 40.
    EXPECT_EQ(h->finalStop(), QPointF(40, 20));
    // The brush here is a temporary, which lives to the end of the full expression. Reading the
    // number of stops in the same statement is fine; storing the gradient pointer for a later line
    // would not be.
    EXPECT_EQ(static_cast<const QLinearGradient*>(vertical.CreateBrush().gradient())->stops().size(), 3);

    // Two calls must return the same object, not two equal ones, so a caller may hold on to the
    // reference.
    EXPECT_EQ(&cProjectGradients::FS_Outset(), &cProjectGradients::FS_Outset());
    // Inset is Outset turned over: its first colour is the other's last and the reverse. A change
    // to one of them has to be made in both.
    EXPECT_EQ(cProjectGradients::FS_Inset().mFirstColour, cProjectGradients::FS_Outset().mLastColour);
    EXPECT_EQ(cProjectGradients::FS_Inset().mLastColour, cProjectGradients::FS_Outset().mFirstColour);

    QImage silver(100, 20, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is cleared before anything is drawn on it.
    silver.fill(Qt::transparent);
    QPainter painter(&silver);
    painter.fillRect(silver.rect(), cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(100, 20)));
    // The painter is ended before the image is read, so that drawing is finished and the image is
    // no longer in use as a paint target.
    painter.end();
    // Columns 0, 50 and 99 of 100 lie next to the stops at 0, 0.5 and 1, so the two edges show the
    // dark silver and the middle the light one.
    EXPECT_PIXEL(QPixmap::fromImage(silver), 0, 10, QColor(167, 169, 172));
    EXPECT_PIXEL(QPixmap::fromImage(silver), 99, 10, QColor(167, 169, 172));
    EXPECT_PIXEL(QPixmap::fromImage(silver), 50, 10, QColor(230, 230, 230));
}
} // namespace
