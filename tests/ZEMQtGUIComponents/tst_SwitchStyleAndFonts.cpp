#include "FormTestSupport.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"

#include <QtTest/QTest>

#include <algorithm>
#include <map>

using namespace FormTest;

namespace SwitchStyleTestDetail
{
// The colour of the label's fully opaque text pixels, and the height of
// its ink.
QColor TextColour(cTextDisplay* label, int* inkHeight)
{
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QColor colour;
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
            {
                if (!colour.isValid())
                    colour = image.pixelColor(x, y);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    *inkHeight = bottom - top + 1;
    return colour;
}
} // namespace SwitchStyleTestDetail

using namespace SwitchStyleTestDetail;

class SwitchStyleAndFonts : public cFormTest
{
};

TEST_F(SwitchStyleAndFonts, PrefixChoosesLabelDropAndLabelStyles)
{
    struct sCase
    {
        const char* mStyle;
        bool mDrops;
        bool mMomentary;
        QColor mOff;
        int mPointSize; // of the label font at font scale 1
    };
    const QColor light(209, 211, 212), dark(29, 29, 29), white(255, 255, 255);
    const sCase cases[] = {
        {"MOMENTARY_RED", true, true, light, 14},
        {"MOMENTARY_GREEN_ICON_EMBEDDED_RECALL_BUTTON", true, true, light, 14},
        {"LATCHING_GREY_VS_RECORD_SEND", false, false, dark, 14},
        {"LATCHING_GREY_BLUE", false, false, white, 16},
        {"momentary_red", false, false, white, 16},
        {"X_MOMENTARY_RED", false, true, white, 16},
        {"", false, false, white, 16},
    };
    std::map<int, int> inkBySize;
    for (const sCase& c : cases)
    {
        QWidget window;
        auto* button = new cSwitchWidget(&window);
        button->setFixedSize(110, 30);
        SetSwitchWidgetStyleAndFonts(button, c.mStyle);
        button->SetLabelText(QStringLiteral("Go"));
        window.show();
        Settle();
        EXPECT_EQ(button->IsMomentary(), c.mMomentary) << c.mStyle;
        cTextDisplay* label = button->GetLabel();
        ASSERT_NE(label, nullptr) << c.mStyle;
        int ink = 0;
        const QColor off = TextColour(label, &ink);
        EXPECT_EQ(off.rgb(), c.mOff.rgb()) << c.mStyle;
        // One size per group: the same ink height for the same size.
        if (inkBySize.count(c.mPointSize))
            EXPECT_EQ(ink, inkBySize[c.mPointSize]) << c.mStyle;
        inkBySize[c.mPointSize] = ink;

        const int restingTop = label->y();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
        EXPECT_EQ(label->y() - restingTop, c.mDrops ? 1 : 0) << c.mStyle;
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    EXPECT_GT(inkBySize[16], inkBySize[14]);
}

// Every prefix row: its label drop and its group's off, on and disabled
// label styles (Arial at font scale 1: base size plus 2 points); the
// disabled greys light enough to read on a switched-off key's face.
TEST_F(SwitchStyleAndFonts, EveryPrefixRow_GivesItsGroupsThreeLabelStyles)
{
    const QColor light(209, 211, 212), dark(29, 29, 29), white(255, 255, 255), momentaryOff(120, 120, 120),
        greyOff(118, 119, 121);
    const struct
    {
        const char* mStyle;
        bool mDrops;
        QColor mOff, mOn, mDisabled;
        int mPointSize;
    } rows[] = {
        {"MOMENTARY_GREEN", true, light, light, momentaryOff, 14},
        {"MOMENTARY_RED", true, light, light, momentaryOff, 14},
        {"MOMENTARY_YELLOW", true, light, light, momentaryOff, 14},
        {"MOMENTARY_BLUE", true, light, light, momentaryOff, 14},
        {"MOMENTARY_DEFAULT", true, light, light, momentaryOff, 14},
        {"LATCHING_GREY_GREEN", false, dark, light, greyOff, 14},
        {"LATCHING_GREY_RED", false, dark, light, greyOff, 14},
        {"LATCHING_GREY_YELLOW", false, dark, light, greyOff, 14},
        {"LATCHING_GREY_VIRTUAL_SOUND_CHECK", false, dark, light, greyOff, 14},
        {"LATCHING_GREY_VS_RECORD_SEND", false, dark, light, greyOff, 14},
        {"ROUND_ICON_GREEN_WHITE_USER", false, white, white, greyOff, 16},
    };
    for (const auto& row : rows)
    {
        QWidget window;
        auto* button = new cSwitchWidget(&window);
        button->setFixedSize(110, 30);
        SetSwitchWidgetStyleAndFonts(button, row.mStyle);
        button->SetLabelText(QStringLiteral("Go"));
        window.show();
        Settle();
        for (const sFontStyle* style : {&button->GetOffStyle(), &button->GetOnStyle()})
        {
            ASSERT_NE(style->mFont, nullptr) << row.mStyle;
            EXPECT_EQ(QStringLiteral("Arial"), style->mFont->mFont.family()) << row.mStyle;
            EXPECT_EQ(row.mPointSize, style->mFont->mFont.pointSize()) << row.mStyle;
            EXPECT_FALSE(style->mFont->mFont.bold()) << row.mStyle;
            EXPECT_FALSE(style->mFont->mFont.italic()) << row.mStyle;
        }
        EXPECT_EQ(row.mOff, *button->GetOffStyle().mColour) << row.mStyle;
        EXPECT_EQ(row.mOn, *button->GetOnStyle().mColour) << row.mStyle;
        button->setEnabled(false);
        Settle();
        int ink = 0;
        EXPECT_EQ(row.mDisabled.rgb(), TextColour(button->GetLabel(), &ink).rgb()) << row.mStyle;
        button->setEnabled(true);
        Settle();
        const int restingTop = button->GetLabel()->y();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
        EXPECT_EQ(row.mDrops ? 1 : 0, button->GetLabel()->y() - restingTop) << row.mStyle;
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
}
