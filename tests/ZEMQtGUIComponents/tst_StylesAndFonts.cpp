#include "ProjectGraphicsTestSupport.h"

#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QLinearGradient>
#include <QPainter>

using namespace ProjectGraphicsTest;

namespace
{
// Each case starts without font managers and ends without them.
class ProjectFonts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
    }
    void TearDown() override
    {
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
    }
};

TEST_F(ProjectFonts, ScaledSizesBySizeCase)
{
    const struct
    {
        float scale;
        int font;
        int points;
    } cases[] = {{1.0f, 0, 9}, {1.0f, 28, 38}, {0.5f, 0, 5}, {0.5f, 6, 6}, {0.25f, 0, 4}};
    for (const auto& c : cases)
    {
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
        cProjectFontManager::Init(c.scale);
        EXPECT_EQ(cProjectFontManager::Instance()->mScaledFonts[c.font].mFont.pointSize(), c.points)
            << c.scale << " font " << c.font + 1;
    }
}

TEST_F(ProjectFonts, SecondInitIgnoredAndCleanupOrder)
{
    cProjectFontManager::Init(1.0f);
    cProjectFontManager* first = cProjectFontManager::Instance();
    cProjectFontManager::Init(0.5f);
    EXPECT_EQ(cProjectFontManager::Instance(), first);
    EXPECT_EQ(first->mScaledFonts[0].mFont.pointSize(), 9);
    EXPECT_EQ(first->mFontManager, cFontManager::Instance());
    EXPECT_EQ(first->mBaseFonts[12].family(), "Swis721 LtCn BT");
    EXPECT_TRUE(first->mBaseFonts[12].italic());
    EXPECT_EQ(first->mBaseFonts[12].weight(), 25);

    // Styles point into both managers: 16 is the widget manager's 6-point
    // font in white, 73 the first project font, 130 project font 12 in green.
    EXPECT_EQ(first->mStyles[15].mFont, &cFontManager::Instance()->mScaledFont6);
    EXPECT_EQ(*first->mStyles[15].mColour, QColor(255, 255, 255));
    EXPECT_EQ(first->mStyles[72].mFont, &first->mScaledFonts[0]);
    EXPECT_EQ(first->mStyles[129].mFont, &first->mScaledFonts[11]);
    EXPECT_EQ(*first->mStyles[129].mColour, QColor(48, 247, 2));
    EXPECT_EQ(first->mStyles[60].mFont, &cFontManager::Instance()->mScaledFont12Bold);
    for (const sFontStyle& style : first->mStyles)
        EXPECT_NE(style.mFont, nullptr);

    cProjectFontManager::Cleanup();
    EXPECT_DEATH(cFontManager::Instance(), "Cannot use fonts before Init");
}

TEST_F(ProjectFonts, CleanupWithoutInitLeavesTheWidgetFonts)
{
    cFontManager::Init(1.0f);
    cProjectFontManager::Cleanup();
    EXPECT_NE(cFontManager::Instance(), nullptr);
    EXPECT_DEATH(cProjectFontManager::Instance(), "ZEMQtGUIComponents/ProjectFontManager");
}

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
    EXPECT_EQ(BUTTONS_OK_CANCEL[0].mText, "OK");
    EXPECT_EQ(BUTTONS_OK_CANCEL[0].mStyle, "MOMENTARY_GREEN");
    EXPECT_EQ(BUTTONS_OK_CANCEL[0].mResult, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(BUTTONS_OK_CANCEL[1].mStyle, "MOMENTARY_RED");
    EXPECT_EQ(BUTTONS_OK_CANCEL[1].mResult, MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(BUTTONS_APPLY_DISCARD_CANCEL[2].mStyle, "MOMENTARY_DEFAULT");
    EXPECT_EQ(BUTTON_CLOSE.mResult, MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(BUTTON_RETURN.mResult, MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(BUTTON_ENTER.mResult, MESSAGE_RESULT_CUSTOM_ACTION);
    // A full set without an end mark stops after four.
    const sButtonDetail full[] = {BUTTON_OK, BUTTON_NO, BUTTON_YES, BUTTON_ENTER};
    EXPECT_EQ(CountButtons(full, BUTTON_NONE), 4);
    EXPECT_EQ(PROJECT_COLOURS[29], QColor(29, 29, 29).darker(200));
    EXPECT_EQ(PROJECT_COLOURS[88], QColor(14, 12, 13));
}

TEST(FillStyles, BrushesAndNamedFills)
{
    const sFillStyle solid(QColor(1, 2, 3));
    EXPECT_EQ(solid.CreateBrush(QSizeF(10, 10)).style(), Qt::SolidPattern);
    EXPECT_EQ(solid.CreateBrush(QSizeF(10, 10)).color(), QColor(1, 2, 3));

    const sFillStyle vertical(false, QColor(0, 0, 0), QColor(255, 0, 0), QColor(255, 255, 255));
    // The gradient lives in its brush: keep the brush while the gradient is read.
    const QBrush vBrush = sFillStyle(false, QColor(0, 0, 0), QColor(255, 255, 255)).CreateBrush(QRectF(10, 20, 30, 40));
    const auto* v = static_cast<const QLinearGradient*>(vBrush.gradient());
    EXPECT_EQ(v->start(), QPointF(10, 20));
    EXPECT_EQ(v->finalStop(), QPointF(10, 60));
    EXPECT_EQ(v->stops().size(), 2);
    const QBrush hBrush = sFillStyle(true, QColor(0, 0, 0), QColor(255, 255, 255)).CreateBrush(QRectF(10, 20, 30, 40));
    const auto* h = static_cast<const QLinearGradient*>(hBrush.gradient());
    EXPECT_EQ(h->finalStop(), QPointF(40, 20));
    EXPECT_EQ(static_cast<const QLinearGradient*>(vertical.CreateBrush().gradient())->stops().size(), 3);

    EXPECT_EQ(&cProjectGradients::FS_Outset(), &cProjectGradients::FS_Outset());
    EXPECT_EQ(cProjectGradients::FS_Inset().mFirstColour, cProjectGradients::FS_Outset().mLastColour);
    EXPECT_EQ(cProjectGradients::FS_Inset().mLastColour, cProjectGradients::FS_Outset().mFirstColour);

    QImage silver(100, 20, QImage::Format_ARGB32);
    silver.fill(Qt::transparent);
    QPainter painter(&silver);
    painter.fillRect(silver.rect(), cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(100, 20)));
    painter.end();
    EXPECT_PIXEL(QPixmap::fromImage(silver), 0, 10, QColor(167, 169, 172));
    EXPECT_PIXEL(QPixmap::fromImage(silver), 99, 10, QColor(167, 169, 172));
    EXPECT_PIXEL(QPixmap::fromImage(silver), 50, 10, QColor(230, 230, 230));
}
} // namespace
