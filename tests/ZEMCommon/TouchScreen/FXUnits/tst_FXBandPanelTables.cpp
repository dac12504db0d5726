// The dynamic-EQ and multiband front panels' designed tables, read off one
// built panel each: every widget's rectangle in the panel's design units, the
// switches' and boxes' texts in each state, the word range each parameter
// control's driver starts with, and the style and scale records the panels
// give their graphs.

#include "FXControlUnitTestSupport.h"

#include "TestSupport/DriverNamed.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBandGraphRecords.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXThresholdMeterWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace FXBandPanelTablesTest
{
// Counts from zero, while the names the panel gives its drivers count units from one: unit 2 is
// the "3" in " 3 ParamControl " and "Library Driver 3" below. Changing the unit means changing
// those strings with it.
constexpr int cTablesUnit = 2;
constexpr eIFXDSPProgType cTablesDynEQ = eIFXDSPProgType(28);
constexpr eIFXDSPProgType cTablesFourBand = eIFXDSPProgType(29);
constexpr eIFXDSPProgType cTablesThreeBand = eIFXDSPProgType(30);

// A widget and its designed rectangle, relative to its parent.
struct sDesignedPlace
{
    const QWidget* mWidget;
    int mX, mY, mWidth, mHeight;
    const char* mWhat;
};

// Turns a designed rectangle into pixels with GetResizedRect and compares it with the widget's
// geometry, which Qt gives in the parent's coordinates. A null widget fails the ASSERT and leaves
// this helper, so the places after it in the list go unchecked while the calling test carries on;
// a wrong rectangle is an EXPECT, so the rest of the list is still compared.
void ExpectPlaces(std::initializer_list<sDesignedPlace> places)
{
    for (const sDesignedPlace& place : places)
    {
        ASSERT_NE(place.mWidget, nullptr) << place.mWhat;
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(place.mX, place.mY, place.mWidth, place.mHeight),
                  place.mWidget->geometry())
            << place.mWhat;
    }
}

// The switch's label in its off state, then in its on state.
void ExpectLabels(cUserControlSwitch* control, const char* off, const char* on)
{
    ASSERT_NE(control->GetLabel(), nullptr) << off;
    control->SetState(0);
    EXPECT_EQ(control->GetLabel()->GetText().toStdString(), off);
    control->SetState(1);
    EXPECT_EQ(control->GetLabel()->GetText().toStdString(), on);
    control->SetState(0);
}

// Overload for buttons that hand out their label text directly: there is no label object to test
// for null, so it has no ASSERT and reads the text in both states. The static type of the panel's
// member picks the overload.
void ExpectLabels(cSwitchWidget* control, const char* off, const char* on)
{
    control->SetState(0);
    EXPECT_EQ(control->GetLabelText().toStdString(), off);
    control->SetState(1);
    EXPECT_EQ(control->GetLabelText().toStdString(), on);
    control->SetState(0);
}

// A parameter control's driver by its CC index, and its starting range.
struct sCCRange
{
    // Counts from zero; the driver's name counts from one, so index 12 belongs to "ParamControl
    // 13".
    int mCC;
    UWORD mLower, mUpper;
};

void ExpectCCRanges(const cFXControlUnitBase* panel, std::initializer_list<sCCRange> ranges)
{
    // The unit's number is part of the prefix, so it is built once and the index appended: {12,
    // 0x7CE0, 0x8120} asks for the driver ending in " 3 ParamControl 13" and expects its range to
    // run from 0x7CE0 to 0x8120.
    const std::string prefix = std::string(panel->GetControlUnitName()) + " 3 ParamControl ";
    for (const sCCRange& range : ranges)
        ExpectDriverRange(panel, prefix + std::to_string(range.mCC + 1), range.mLower, range.mUpper);
}

// No driver of the panel is named for the CC index.
void ExpectUnbound(const cFXControlUnitBase* panel, std::initializer_list<int> ccs)
{
    // Must stay the same prefix as in ExpectCCRanges. A misspelt one would find no driver for any
    // index, and this check would then pass without testing anything; the range checks that use
    // the same text are what show the spelling is right.
    const std::string prefix = std::string(panel->GetControlUnitName()) + " 3 ParamControl ";
    for (int cc : ccs)
        EXPECT_EQ(DriverNamed(panel, prefix + std::to_string(cc + 1)), nullptr) << cc;
}
} // namespace FXBandPanelTablesTest

using namespace FXBandPanelTablesTest;

class FXBandPanelTables : public cFXControlUnitFixture
{
protected:
    cDynamicEQ4ControlUnit* BuildDynEQ()
    {
        // qobject_cast gives null when the panel built for the program is of another class, which
        // is why the tests assert the result before touching a member.
        return qobject_cast<cDynamicEQ4ControlUnit*>(BuildPanel(cTablesUnit, cTablesDynEQ));
    }
    cMultiBCompressorControlUnitBase* BuildMBC(eIFXDSPProgType program)
    {
        return qobject_cast<cMultiBCompressorControlUnitBase*>(BuildPanel(cTablesUnit, program));
    }
};

TEST_F(FXBandPanelTables, TheDynamicEQPlacesEveryWidgetAsDesigned)
{
    cDynamicEQ4ControlUnit* p = BuildDynEQ();
    ASSERT_NE(p, nullptr);
    // The panel is read as it stands after construction, with the small graph and the Thresh page.
    // The background is already laid out at its large size, 4 units left of the graph (133 against
    // 137) and 2 above it (3 against 5).
    ExpectPlaces({
        {p->mGraphModeArea, 0, 0, 130, 80, "graph mode area"},
        {p->mLargeGraphBackground, 133, 3, 523, 266, "large graph background"},
        {p->mGraph, 137, 5, 515, 140, "small graph"},
        {p->mLibraryScroller, 5, 86, 124, 30, "library scroller"},
        {p->mReceivePointNameDisplay, 5, 61, 124, 20, "receive point name"},
        {p->mTrimControl, 676, 154, 60, 33, "trim"},
        {p->mSideChainSwitch, 30, 143, 73, 28, "side chain"},
        {p->mThreshPageSwitch, 30, 190, 73, 28, "Thresh page"},
        {p->mFilterPageSwitch, 30, 230, 73, 28, "Filter page"},
        {p->mBandInSwitch[0], 672, 17, 40, 29, "band in 0"},
        {p->mBandInSwitch[1], 733, 17, 40, 29, "band in 1"},
        {p->mBandInSwitch[2], 672, 66, 40, 29, "band in 2"},
        {p->mBandInSwitch[3], 733, 66, 40, 29, "band in 3"},
        {p->mBypassSwitch, 687, 226, 73, 28, "bypass"},
        {p->mLeftTapMeterFrame, 746, 137, 10, 59, "left tap frame"},
        {p->mRightTapMeterFrame, 756, 137, 10, 59, "right tap frame"},
    });
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(b);
        // The band columns repeat every 131 units. Band 3 is shifted by 393, so its fade runs from
        // 530 to 653, still inside the large background's right edge at 656.
        const int dx = 131 * b;
        // Controls of both pages are compared, although one page is hidden: geometry does not
        // depend on visibility. That is why release (141, 158) and frequency (144, 161) can claim
        // the same spot. The focused meter has no dx, since its place is counted from its own
        // parent. The threshold meter's place is that of the Thresh page; the Filter page moves
        // it.
        ExpectPlaces({
            {p->mBandPanelFade[b], 137 + dx, 153, 123, 113, "fade"},
            {p->mBandReleaseSwitch[b], 141 + dx, 158, 45, 30, "release"},
            {p->mBandCutBoostControl[b], 216 + dx, 160, 34, 34, "cut/boost"},
            {p->mBandPotMarks[b], 206 + dx, 155, 53, 52, "pot marks"},
            {p->mBandAboveBelowSwitch[b], 210 + dx, 223, 46, 39, "above/below"},
            {p->mBandCutMeterFrame[b], 140 + dx, 207, 48, 9, "cut meter frame"},
            {p->mBandBoostMeterFrame[b], 209 + dx, 207, 48, 9, "boost meter frame"},
            {p->mBandThresholdControl[b], 139 + dx, 219, 51, 44, "threshold"},
            {p->mBandThresholdFocusedMeter[b], 42, 5, 4, 34, "focused meter"},
            {p->mBandFrequencyControl[b], 144 + dx, 161, 73, 28, "frequency"},
            {p->mBandWidthControl[b], 144 + dx, 196, 73, 28, "width"},
            {p->mListenSwitch[b], 144 + dx, 231, 73, 28, "listen"},
            {p->mBandThresholdMeter[b], 192 + dx, 190, 15, 73, "threshold meter, Thresh page"},
        });
    }
}

TEST_F(FXBandPanelTables, TheDynamicEQsLabelsAndParameterRanges)
{
    cDynamicEQ4ControlUnit* p = BuildDynEQ();
    ASSERT_NE(p, nullptr);
    ExpectLabels(p->mSideChainSwitch, "Parallel", "Cascade");
    ExpectLabels(p->mBypassSwitch, "Bypass", "Bypass");
    ExpectLabels(p->mThreshPageSwitch, "Thresh", "Thresh");
    ExpectLabels(p->mFilterPageSwitch, "Filter", "Filter");
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(b);
        ExpectLabels(p->mBandInSwitch[b], "In", "In");
        ExpectLabels(p->mBandReleaseSwitch[b], "Std9", "Fast9");
        ExpectLabels(p->mListenSwitch[b], "Listen", "Listen");
        // A switch without words: either no label object or an empty one will do. The null test
        // has to come first, as the || stops there and the text is not read through a null
        // pointer.
        EXPECT_EQ(p->mBandAboveBelowSwitch[b]->GetLabel() == nullptr ||
                      p->mBandAboveBelowSwitch[b]->GetLabel()->GetText().isEmpty(),
                  true);
        // Parameters lie in groups of four, one place per band, so a group's first index plus the
        // band gives the CC: Threshold of band 2 is 12 + 2 = 14. Sixteen words make one step:
        // Width's 0x200 is 32 steps, or 33 positions, Cut/Boost's 0x300 is 48 steps, or 49
        // positions, and a two-state switch spans the single step from 0x8000 to 0x8010.
        ExpectCCRanges(p, {
                              {0 + b, 0x8000, 0x8200},  // Width
                              {4 + b, 0x3BCB, 0xDA71},  // Frequency
                              {8 + b, 0x8000, 0x8300},  // Cut/Boost
                              {12 + b, 0x7CE0, 0x8120}, // Threshold
                              {16 + b, 0x8000, 0x8010}, // Above/Below
                              {20 + b, 0x8000, 0x8010}, // Release
                              {24 + b, 0x8000, 0x8010}, // Band In
                          });
    }
    ExpectCCRanges(p, {
                          {32, 0x8000, 0x8010}, // Bypass
                          {33, 0x7E80, 0x8180}, // Dyn EQ Trim
                          {34, 0x8000, 0x8010}, // SideChain
                      });
    // 28 to 31 would be an eighth group of four and have no driver; 35 and 47 lie past the last
    // bound index, 34.
    ExpectUnbound(p, {28, 29, 30, 31, 35, 47});
    ExpectDriverRange(p, std::string(p->GetControlUnitName()) + " Library Driver 3", 0, 256);
}

TEST_F(FXBandPanelTables, TheMultibandPanelsPlaceEveryWidgetAsDesigned)
{
    for (eIFXDSPProgType program : {cTablesFourBand, cTablesThreeBand})
    {
        SCOPED_TRACE(int(program));
        cMultiBCompressorControlUnitBase* p = BuildMBC(program);
        ASSERT_NE(p, nullptr);
        const bool four = program == cTablesFourBand;
        ASSERT_EQ(p->GetBandCount(), four ? 4 : 3);
        ASSERT_EQ(p->GetCrossoverCount(), four ? 3 : 2);
        ExpectPlaces({
            {p->mGraphModeArea, 684, 0, 106, 40, "graph mode area"},
            {p->mLargeGraphBackground, 99, 36, 581, 235, "large graph background"},
            {p->mGraph, 103, 40, 573, 128, "small graph"},
            {p->mLibraryScroller, 685, 180, 99, 20, "library scroller"},
            {p->mReceivePointNameDisplay, 685, 205, 99, 28, "receive point name"},
            {p->mSlopeButton, 12, 5, 75, 27, "slope"},
            {p->mTypeButton, 12, 48, 75, 27, "type"},
            {p->mKneeSwitch, 12, 90, 75, 27, "knee"},
            {p->mLinkButton, 687, 41, 47, 35, "link"},
            {p->mRelButton, 736, 41, 47, 35, "relative"},
            {p->mBypassSwitch, 698, 238, 75, 27, "bypass"},
            {p->mTrimControl, 691, 118, 57, 27, "trim"},
            {p->mLeftTapMeterFrame, 757, 101, 10, 59, "left tap frame"},
            {p->mRightTapMeterFrame, 767, 101, 10, 59, "right tap frame"},
        });
        // Positions are tabulated because no fixed pitch gives them: the four-band headers step by
        // 147, 146 and 147 and the three-band ones by 182 and 183, while the panels step evenly by
        // 147 and by 181.
        const int fourHeaders[] = {138, 285, 431, 578};
        const int threeHeaders[] = {177, 359, 542};
        const int fourPanels[] = {100, 247, 394, 541};
        const int threePanels[] = {139, 320, 501};
        for (int b = 0; b < p->GetBandCount(); ++b)
        {
            SCOPED_TRACE(b);
            // The attack/release box has no band offset: the boxes lie on one another, and the
            // active band's is the one to show. Small rectangles such as gain (80, 15) are counted
            // from the parent, so they are the same for each band and for both programs.
            ExpectPlaces({
                {p->mAttackReleaseBox[b], 2, 132, 93, 138, "attack/release box"},
                {p->mBandHeaderArea[b], four ? fourHeaders[b] : threeHeaders[b], 0, 63, 35, "header area"},
                {p->mBandPanel[b], four ? fourPanels[b] : threePanels[b], 175, 138, 94, "band panel"},
                {p->mListenSwitch[b], 30, 10, 30, 17, "listen"},
                {p->mBandInSwitch[b], 6, 14, 50, 29, "band in"},
                {p->mBandGainControl[b], 80, 15, 54, 27, "gain"},
                {p->mBandRatioControl[b], 80, 63, 54, 27, "ratio"},
                {p->mBandThresholdControl[b], 5, 46, 55, 44, "threshold"},
                {p->mBandThresholdMeter[b], 62, 15, 15, 75, "threshold meter"},
                {p->mBandPanelFade[b], 2, 2, 134, 90, "band panel fade"},
                {p->mBandThresholdFocusedMeter[b], 45, 5, 4, 34, "focused meter"},
                {p->mAttackReleaseLinkLabel[b], 5, 12, 25, 15, "Link label"},
                {p->mAttackLabel[b], 9, 35, 75, 15, "Attack label"},
                {p->mBandAttackControl[b], 9, 50, 75, 27, "attack"},
                {p->mReleaseLabel[b], 9, 84, 75, 15, "Release label"},
                {p->mBandReleaseControl[b], 9, 99, 75, 27, "release"},
                {p->mAttackReleasePanelFade[b], 3, 3, 87, 132, "attack/release fade"},
            });
        }
        // A crossover box stands in the gap between two headers. With four bands the first header
        // ends at 138 + 63 = 201 and the next starts at 285; the box fills 210 to 275.
        const int fourCrossovers[] = {210, 357, 503};
        const int threeCrossovers[] = {267, 448};
        for (int c = 0; c < p->GetCrossoverCount(); ++c)
            ExpectPlaces(
                {{p->mCrossoverControl[c], four ? fourCrossovers[c] : threeCrossovers[c], 5, 65, 27, "crossover"}});
        DeletePanel();
    }
}

TEST_F(FXBandPanelTables, TheMultibandPanelsLabelsAndParameterRanges)
{
    for (eIFXDSPProgType program : {cTablesFourBand, cTablesThreeBand})
    {
        SCOPED_TRACE(int(program));
        cMultiBCompressorControlUnitBase* p = BuildMBC(program);
        ASSERT_NE(p, nullptr);
        const bool four = program == cTablesFourBand;
        ExpectLabels(p->mKneeSwitch, "Hard Knee", "Soft Knee");
        ExpectLabels(p->mBypassSwitch, "Bypass", "Bypass");
        for (int b = 0; b < p->GetBandCount(); ++b)
        {
            SCOPED_TRACE(b);
            EXPECT_EQ(p->mAttackReleaseLinkLabel[b]->GetText().toStdString(), "Link");
            EXPECT_EQ(p->mAttackLabel[b]->GetText().toStdString(), "Attack");
            EXPECT_EQ(p->mReleaseLabel[b]->GetText().toStdString(), "Release");
            // Gain from 0x7F40 to 0x8240 is 12 steps of 16 words below 0x8000 and 36 above.
            // Ratio's 0x340 is 52 steps, so indexes 0 to 52 reach the 53 entries of its list. With
            // three bands the loop leaves the fourth place of a group alone; those places are
            // checked as unbound below.
            ExpectCCRanges(p, {
                                  {0 + b, 0x7D20, 0x8120},  // Threshold
                                  {4 + b, 0x8000, 0x8010},  // Band In
                                  {8 + b, 0x7F40, 0x8240},  // Gain
                                  {12 + b, 0x8000, 0x8340}, // Ratio, from its list of 53
                                  {28 + b, 0x39A7, 0x7F79}, // Attack
                                  {32 + b, 0x6D5C, 0x92A5}, // Release
                              });
        }
        for (int c = 0; c < p->GetCrossoverCount(); ++c)
            ExpectCCRanges(p, {{20 + c, 0x29CB, 0xDA71}}); // Freq c
        ExpectCCRanges(p, {
                              {23, 0x8000, 0x8020}, // Slope
                              {24, 0x7E80, 0x8180}, // Trim
                              {25, 0x8000, 0x8050}, // Type
                              {26, 0x8000, 0x8010}, // Soft Knee
                              {27, 0x8000, 0x8010}, // Bypass
                          });
        // 16 to 19 form a group without drivers on both programs; 36 and 47 lie past the release
        // group, whose last place is 35.
        ExpectUnbound(p, {16, 17, 18, 19, 36, 47});
        // Three bands fill the first three places of a group, so the fourth stays empty: 3, 7, 11,
        // 15, 31 and 35, together with the third crossover, 22.
        if (!four)
            ExpectUnbound(p, {3, 7, 11, 15, 22, 31, 35});
        const std::string unit = std::string(p->GetControlUnitName()) + " FX:3 ";
        // The link and relative controls carry different names on the two programs. They start
        // with the full word range, as no kind of control has been picked for them yet.
        ExpectDriverRange(p, unit + (four ? "Link TFT Control" : "Link Control"), 0, 0xFFFF);
        ExpectDriverRange(p, unit + (four ? "Rel TFT Control" : "Rel Control"), 0, 0xFFFF);
        ExpectDriverRange(p, std::string(p->GetControlUnitName()) + " Library Driver 3", 0, 256);
        DeletePanel();
    }
}

namespace FXBandPanelTablesTest
{
struct sStyleRow
{
    // Rows are filled by position, so the four ints must keep this order: {0, 3, 1, 0} is a legend
    // gap of 3 and a bottom gap of 1 with no margins.
    int mLeftMargin, mLegendGap, mBottomGap, mBottomMargin;
    QColor mMinor, mMajor, mBackground, mLegend;
};

// A record takes its font from the styles it is given, as scaled when asked
// (a kept record: those of the first panel that asks); in a test program an
// earlier case may have scaled the fonts or asked first, so the font is
// checked for its family.
void ExpectStyle(const sGraphStyleData& style, const sStyleRow& row)
{
    EXPECT_EQ(style.mLeftMargin, row.mLeftMargin);
    EXPECT_EQ(style.mLegendGap, row.mLegendGap);
    EXPECT_EQ(style.mBottomGap, row.mBottomGap);
    EXPECT_EQ(style.mBottomMargin, row.mBottomMargin);
    EXPECT_EQ(style.mMinorLineColour, row.mMinor);
    EXPECT_EQ(style.mMajorLineColour, row.mMajor);
    EXPECT_EQ(style.mBackgroundColour, row.mBackground);
    EXPECT_EQ(style.mLegendColour, row.mLegend);
    EXPECT_EQ(style.mFont.mFont.family().toStdString(), "Arial");
}

template<typename T>
void ExpectEntries(const T* entries, int count, std::initializer_list<int> expected)
{
    // The count comes first and ends the helper on a mismatch; without that the loop could read
    // past the end of the record's array. Entries are compared as int, so one kind of list serves
    // words such as 52014 and gains such as -12.
    ASSERT_EQ(count, int(expected.size()));
    int i = 0;
    for (int value : expected)
    {
        EXPECT_EQ(int(entries[i]), value) << i;
        ++i;
    }
}

void ExpectLegends(const sGraphLegend* legends, int count, std::initializer_list<std::pair<int, const char*>> expected)
{
    ASSERT_EQ(count, int(expected.size()));
    int i = 0;
    for (const auto& legend : expected)
    {
        EXPECT_EQ(legends[i].mValue, legend.first) << i;
        EXPECT_EQ(legends[i].mText.toStdString(), legend.second) << i;
        ++i;
    }
}
} // namespace FXBandPanelTablesTest

// The records both panels give their graphs: the dynamic EQ's style and
// scale with legends, the multiband style (fresh and kept) and grid.
TEST_F(FXBandPanelTables, TheGraphRecordsCarryTheirDesignedLinesLegendsAndColours)
{
    ExpectStyle(FXBandGraphRecords::DynEQStyle(cFXGUIFontManager::ProcessStyles()),
                {0, 3, 1, 0, QColor(0, 112, 0, 255), QColor(0, 160, 80, 255), QColor(0, 0, 0, 255),
                 QColor(230, 230, 230, 255)});
    const sStyleRow mbc = {0,
                           3,
                           1,
                           0,
                           QColor(85, 85, 85, 255),
                           QColor(125, 125, 125, 255),
                           QColor(0, 0, 0, 255),
                           QColor(145, 145, 145, 255)};
    ExpectStyle(FXBandGraphRecords::MBCStyle(cFXGUIFontManager::ProcessStyles()), mbc);
    ExpectStyle(FXBandGraphRecords::KeptMBCStyle(cFXGUIFontManager::ProcessStyles()), mbc);

    const sGainFreqGraphLineDataWithLegend& scale = FXBandGraphRecords::DynEQScale();
    ASSERT_NE(scale.mLineData, nullptr);
    const sGainFreqGraphLineData& dynEQ = *scale.mLineData;
    // Frequencies are words on a logarithmic scale: by the legends 21398 is 100 and 36707 is 1k,
    // so a decade is about 15308 words and an octave about 4608 (26007 less 21398 is 4609). The
    // major lines at 100, 1k and 10k are in this list too.
    ExpectEntries(dynEQ.mFreqLines, dynEQ.mNumFreqLines,
                  {13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007, 28702, 30615, 32098, 33310,
                   34335, 35223, 36005, 36707, 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014});
    // 0 is left out here and stands alone in the major list, unlike the major frequencies, which
    // are in both.
    ExpectEntries(dynEQ.mGainLines, dynEQ.mNumGainLines, {-12, -6, 6, 12});
    ExpectEntries(dynEQ.mMajorFreqLines, dynEQ.mNumMajorFreqLines, {21398, 36707, 52014});
    ExpectEntries(dynEQ.mMajorGainLines, dynEQ.mNumMajorGainLines, {0});
    ExpectLegends(scale.mFreqLegends, scale.mNumFreqLegends,
                  {{16791, "50"},
                   {21398, "100"},
                   {26007, "200"},
                   {32098, "500"},
                   {36707, "1k"},
                   {41314, "2k"},
                   {47406, "5k"},
                   {52014, "10k"}});
    ExpectLegends(scale.mGainLegends, scale.mNumGainLegends,
                  {{-12, "-12"}, {-6, "-6"}, {0, "0"}, {6, "6"}, {12, "12"}});

    const sGainFreqGraphLineData& grid = FXBandGraphRecords::MBCLines();
    // The multiband grid adds one line at the low end: 10699 is a decade below the "200" at 26007,
    // so it stands for 20. The other 26 are the dynamic EQ's.
    ExpectEntries(grid.mFreqLines, grid.mNumFreqLines,
                  {10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007, 28702, 30615, 32098, 33310,
                   34335, 35223, 36005, 36707, 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014});
    ExpectEntries(grid.mGainLines, grid.mNumGainLines, {-12, -6, 6, 12});
    ExpectEntries(grid.mMajorFreqLines, grid.mNumMajorFreqLines, {21398, 36707, 52014});
    ExpectEntries(grid.mMajorGainLines, grid.mNumMajorGainLines, {0});
}
