#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Covered = std::vector<cHelpBubbleWriter::sCovered>;

// The places a bubble's box was found on, texts apart from controls.
std::vector<QRect> Places(const Covered& covered, bool texts)
{
    std::vector<QRect> places;
    for (const cHelpBubbleWriter::sCovered& place : covered)
        if (place.mText == texts)
            places.push_back(place.mPlace);
    return places;
}
} // namespace

// The equaliser page's In/Out bubble as it lay, under its key and over the
// south area's band headings; and the width bubble over the next band's
// width box, whose value is a text inside another control. Each is told,
// whatever its tip points at; the key's own legend and a text in the
// control its tip enters are its own.
TEST(HelpBubbleWriterCovered, ABoxOnAHeadingOrAnotherControlsTextIsToldButNotOnItsOwnControlsText)
{
    const QRect inOut(141, 550, 55, 30);
    const QRect inOutLegend(143, 551, 51, 28);
    const QRect southArea(0, 605, 1024, 163);
    const QRect lowHeading(117, 612, 23, 25);
    const QRect lowWidthHeading(185, 610, 44, 28);
    const std::vector<QRect> texts{inOutLegend, lowHeading, lowWidthHeading};
    const Covered underTheKey =
        cHelpBubbleWriter::CoveredPlaces(QRect(72, 592, 170, 30), QPoint(166, 562), {inOut}, {southArea}, texts);
    EXPECT_EQ(Places(underTheKey, true), (std::vector<QRect>{lowHeading, lowWidthHeading}));
    // The south area fills a fifth of the screen: only its middle counts.
    EXPECT_TRUE(Places(underTheKey, false).empty());

    const QRect lowWidth(267, 470, 80, 40);
    const QRect midWidth(397, 470, 80, 40);
    const QRect midWidthValue(425, 473, 27, 25);
    const Covered width = cHelpBubbleWriter::CoveredPlaces(QRect(360, 468, 150, 40), QPoint(345, 489), {lowWidth},
                                                           {midWidth}, {midWidthValue});
    EXPECT_EQ(Places(width, false), (std::vector<QRect>{midWidth}));
    EXPECT_EQ(Places(width, true), (std::vector<QRect>{midWidthValue}));

    // Moved clear of both, it lies on nothing; on its own control's legend
    // (a bubble over its block's caption) nothing either.
    EXPECT_TRUE(cHelpBubbleWriter::CoveredPlaces(QRect(12, 516, 110, 30), QPoint(166, 562), {inOut}, {southArea}, texts)
                    .empty());
    EXPECT_TRUE(cHelpBubbleWriter::CoveredPlaces(QRect(142, 552, 40, 20), QPoint(166, 562), {inOut}, {southArea}, texts)
                    .empty());
}

// A control its tip enters (a tab in its bar: the bar holds the target) and
// every control of its own name (one bubble speaks for a row of tiles) are
// what it speaks for, and so are the texts inside them; a neighbouring
// control of another name, and its text, are not.
TEST(HelpBubbleWriterCovered, WhatItsTipEntersAndTheControlsOfItsNameAreItsOwn)
{
    const QRect bar(100, 10, 600, 30);
    const QRect tab(100, 10, 80, 30);
    const QRect otherTabLabel(200, 15, 60, 20);
    EXPECT_TRUE(
        cHelpBubbleWriter::CoveredPlaces(QRect(150, 12, 200, 26), QPoint(140, 25), {tab}, {bar}, {otherTabLabel})
            .empty());

    const std::vector<QRect> tiles{QRect(140, 160, 90, 56), QRect(235, 160, 90, 56), QRect(330, 160, 90, 56)};
    const QRect tileName(250, 175, 60, 20);
    const QRect neighbour(430, 160, 90, 56);
    const QRect neighbourName(440, 175, 60, 20);
    const Covered covered = cHelpBubbleWriter::CoveredPlaces(QRect(200, 170, 260, 40), QPoint(185, 188), tiles,
                                                             {neighbour}, {tileName, neighbourName});
    EXPECT_EQ(Places(covered, false), (std::vector<QRect>{neighbour}));
    EXPECT_EQ(Places(covered, true), (std::vector<QRect>{neighbourName}));
}
