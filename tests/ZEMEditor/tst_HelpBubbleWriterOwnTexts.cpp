#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"

#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using ePlace = cHelpBubbleWriter::ePlace;

cHelpBubbleWriter::sPlacement Place(const QRect& control, QSize box, ePlace place, const std::vector<QRect>& texts)
{
    return cHelpBubbleWriter::PlaceBox(control, box, {}, {}, {}, place, {}, QRect(), texts);
}
} // namespace

// A value box with its value across its middle (the gate's attack, "106 µs"),
// a key with its legend (Apply), a list selection with its value left of its
// arrow: the tip that would point at the control's middle ends at the
// control's edge instead, off the text, and the box lies on none of it.
TEST(HelpBubbleWriterOwnTexts, ATipStopsShortOfItsControlsValueOrLegend)
{
    const struct
    {
        const char* mWhat;
        QRect mControl;
        QRect mText;
        ePlace mPlace;
    } cases[] = {
        {"a value box", QRect(447, 91, 78, 37), QRect(466, 100, 40, 18), ePlace::Beside},
        {"a key's legend", QRect(308, 523, 98, 28), QRect(335, 529, 44, 16), ePlace::Beside},
        {"a list's value", QRect(316, 213, 272, 30), QRect(330, 219, 180, 18), ePlace::BesideTipAtEdge},
    };
    for (const auto& c : cases)
    {
        const cHelpBubbleWriter::sPlacement placed = Place(c.mControl, QSize(150, 31), c.mPlace, {c.mText});
        EXPECT_TRUE(placed.mTipsClear) << c.mWhat;
        EXPECT_TRUE(c.mControl.contains(placed.mTarget)) << c.mWhat;
        EXPECT_TRUE(cHelpBubbleWriter::OnOwnTexts(placed.mBox, placed.mTarget, {c.mText}).empty())
            << c.mWhat << ": the tip at " << placed.mTarget.x() << "," << placed.mTarget.y();
    }
    // The texts told: the box on the legend, and a tip run across it to the
    // key's middle; not a tip that ends at the key's edge beside it.
    const QRect key(308, 523, 98, 28);
    const QRect legend(335, 529, 44, 16);
    EXPECT_EQ(cHelpBubbleWriter::OnOwnTexts(QRect(320, 535, 150, 31), key.center(), {legend}),
              (std::vector<QRect>{legend}));
    EXPECT_EQ(cHelpBubbleWriter::OnOwnTexts(QRect(280, 570, 150, 31), key.center(), {legend}),
              (std::vector<QRect>{legend}));
    EXPECT_TRUE(cHelpBubbleWriter::OnOwnTexts(QRect(200, 570, 150, 31), QPoint(312, 548), {legend}).empty());
}

// A large control (a list of rows) is entered, but its tip ends between its
// rows' texts and its box lies on none of them.
TEST(HelpBubbleWriterOwnTexts, ATipEntersALargeControlBetweenItsTexts)
{
    const QRect list(300, 100, 400, 500);
    std::vector<QRect> rows;
    for (int y = 104; y < 596; y += 30)
        rows.emplace_back(304, y, 392, 20);
    const cHelpBubbleWriter::sPlacement placed = Place(list, QSize(200, 44), ePlace::Beside, rows);
    EXPECT_TRUE(placed.mTipsClear);
    EXPECT_TRUE(list.contains(placed.mTarget));
    EXPECT_TRUE(cHelpBubbleWriter::OnOwnTexts(placed.mBox, placed.mTarget, rows).empty())
        << "box at " << placed.mBox.x() << "," << placed.mBox.y() << ", tip at " << placed.mTarget.x() << ","
        << placed.mTarget.y();
}

// A tab bar whose names are the only way to its pages (the meter, scene and
// processing pages'): its bubble lies beside the bar, its tip at the bar's
// edge, and neither box nor tip lies on a tab's name; the bar is not one
// whose bubble lies on it.
TEST(HelpBubbleWriterOwnTexts, ATabBarsBubbleKeepsOffItsTabsNames)
{
    for (const int view :
         {int(TFT_STATE_METERS), HelpBubbleTable::cMixMetersPage, HelpBubbleTable::cRTAPage, int(TFT_STATE_SCENES),
          HelpBubbleTable::cCueListPage, HelpBubbleTable::cCompPage, HelpBubbleTable::cInputOverviewPage,
          HelpBubbleTable::cInsertPage, HelpBubbleTable::cDynamicsFaceView})
    {
        EXPECT_TRUE(HelpBubbleTable::KeepsOffItsTabsNames(view, "TabBar")) << view;
        EXPECT_FALSE(HelpBubbleTable::LiesOnItsControl(view, "TabBar")) << view;
    }
    const QRect bar(238, 1, 629, 35);
    std::vector<QRect> names;
    for (int x = 250; x < 860; x += 76)
        names.emplace_back(x, 9, 50, 20);
    const cHelpBubbleWriter::sPlacement placed =
        cHelpBubbleWriter::PlaceBox(bar, QSize(270, 31), {}, {}, {}, ePlace::BesideTipAtEdge, {}, QRect(), names);
    EXPECT_TRUE(placed.mTipsClear);
    EXPECT_TRUE(bar.contains(placed.mTarget));
    EXPECT_TRUE(cHelpBubbleWriter::OnOwnTexts(placed.mBox, placed.mTarget, names).empty())
        << "box at " << placed.mBox.x() << "," << placed.mBox.y() << ", tip at " << placed.mTarget.x() << ","
        << placed.mTarget.y();
}
