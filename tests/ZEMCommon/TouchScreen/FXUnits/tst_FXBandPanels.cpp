// The dynamic-EQ and multiband front panels: the conversions from parameter
// words, the names and links they ask for against the unit's FX manager and
// the metering repeater, the graph and meter feed, fades, pages and the
// large graph letting the controller go, link and relative editing, the
// three-band numbering, geometry and destruction while messages arrive.

#include "FXControlUnitTestSupport.h"
#include "FXGraphTestSupport.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXThresholdMeterWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <QSignalSpy>
#include <QtTest/QTest>

#include <string>
#include <vector>

namespace FXBandPanelsTest
{
constexpr int cUnitTwo = 2;
constexpr eIFXDSPProgType cDynEQProgram = eIFXDSPProgType(28);
constexpr eIFXDSPProgType cFourBandProgram = eIFXDSPProgType(29);
constexpr eIFXDSPProgType cThreeBandProgram = eIFXDSPProgType(30);

// A value arriving at a driver as the message pump brings it.
void Arrive(cUserControlDriverWrapper* driver, UWORD word)
{
    // Emits the word through the driver's value interpreter, so the slots connected to it run;
    // then the event loop is turned, because some of the panel's slots are queued (the slope
    // label's is one) and the graph or widget would otherwise still hold the old state.
    driver->GetValueInterpreter()->EmitInterpretedValue(word);
    QCoreApplication::processEvents();
}

UWORD ValueOf(const cUserControlDriverWrapper* driver)
{
    return driver->GetValueInterpreter()->GetValue();
}

bool Has(const std::vector<std::string>& lines, const std::string& text)
{
    // A plain substring search: "ParamControl 1" is also part of "ParamControl 13". Callers that
    // look for a numbered parameter control therefore end its name with a space.
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

std::string Hex(int value)
{
    // Room for "0x", five digits and the terminator; snprintf would cut a longer value short. The
    // 16-bit words and points used here need four digits at most. There is no zero padding: 256
    // gives "0x100", the form in which the recorded link lines are searched.
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// The position of the first line holding text; npos when none does.
size_t Find(const std::vector<std::string>& lines, const std::string& text)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos)
            return i;
    return std::string::npos;
}
} // namespace FXBandPanelsTest

using namespace FXBandPanelsTest;

TEST(FXBandPanelConversions, WordsBecomeTheGraphsAndMetersUnits_OutOfTableStepsTakeTheNearestEnd)
{
    using tDynEQ = cDynamicEQ4ControlUnit;
    struct sSlope
    {
        UWORD mWord;
        double mSlope;
    };
    // Beyond 0x8300 is past full boost: it stays full boost, never full cut.
    const sSlope slopes[] = {
        {0x8000, -0.96}, {0x8180, 0.0},  {0x8300, 0.96}, {0x8190, 1.0 - 1.0 / 1.04}, {0x8170, -(1.0 - 1.0 / 1.04)},
        {0x8400, 0.96},  {0x7F00, -0.96}};
    // A step is 16 words and step 24 (0x8180) is flat. One step up, 0x8190, has ratio 1.04 and
    // slope 1 - 1/1.04, about 0.038; one step down has the same with a minus. The ends have ratio
    // 25, so 1 - 1/25 = 0.96. 0x8400 and 0x7F00 lie outside the table and take the nearer end.
    for (const sSlope& row : slopes)
        EXPECT_NEAR(row.mSlope, tDynEQ::GainSlope(row.mWord), 1e-12) << Hex(row.mWord);

    struct sWidth
    {
        int mBand;
        UWORD mWord;
        cDynEQBand::eDynEQBandType mType;
        int mQ;
    };
    // The lowest step means a shelf on the outer bands alone: 0x8000 gives band 0 a low shelf,
    // band 3 a high shelf, and band 1 a bell with the same Q. One step up, at 0x8010, band 0 is a
    // bell too. Q is kept as 256 times its value, so 3077 is about 12. Words past 0x8200 stay at
    // 3077, and 0x7FE0 stays at 148.
    const sWidth widths[] = {
        {0, 0x8000, cDynEQBand::DYN_EQ_BAND_LOW_SHELF, 148},  {1, 0x8000, cDynEQBand::DYN_EQ_BAND_BELL, 148},
        {3, 0x8000, cDynEQBand::DYN_EQ_BAND_HIGH_SHELF, 148}, {0, 0x8010, cDynEQBand::DYN_EQ_BAND_BELL, 161},
        {2, 0x8200, cDynEQBand::DYN_EQ_BAND_BELL, 3077},      {2, 0x8400, cDynEQBand::DYN_EQ_BAND_BELL, 3077},
        {1, 0x7FE0, cDynEQBand::DYN_EQ_BAND_BELL, 148},
    };
    for (const sWidth& row : widths)
    {
        EXPECT_EQ(row.mType, tDynEQ::WidthType(row.mBand, row.mWord)) << row.mBand << " " << Hex(row.mWord);
        EXPECT_EQ(row.mQ, tDynEQ::WidthQ(row.mWord)) << Hex(row.mWord);
    }

    struct sThreshold
    {
        UWORD mWord;
        int mMeter;
        double mDBFS;
    };
    // Both results come from the same step count: 0x7CE0 is 800 words below 0x8000, 50 steps of 1
    // dB, so -50 x 256 = -12800 for the meter and -50 - 18 = -68 dBFS for the graph. 0x8120 is 18
    // steps up and lands on 0 dBFS.
    for (const sThreshold& row : {sThreshold{0x7CE0, -12800, -68.0}, {0x8120, 4608, 0.0}, {0x8000, 0, -18.0}})
    {
        EXPECT_EQ(row.mMeter, tDynEQ::ThresholdMeter(row.mWord)) << Hex(row.mWord);
        EXPECT_DOUBLE_EQ(row.mDBFS, tDynEQ::ThresholdDBFS(row.mWord)) << Hex(row.mWord);
    }

    using tMBC = cMultiBCompressorControlUnitBase;
    // Parts of a step are dropped towards zero: 0x8018 is one and a half steps up and gives 256,
    // 0x7FE8 is as much below and gives -256, not -512. Whole steps scale as on the dynamic EQ:
    // 0x8120 is 18 x 256 = 4608.
    for (const auto& row : {std::pair<UWORD, int>{0x7D20, -11776}, {0x8018, 256}, {0x7FE8, -256}, {0x8120, 4608}})
        EXPECT_EQ(row.second, tMBC::ThresholdGain(row.first)) << Hex(row.first);
    // A word below 0x8000 would wrap far past the 53 ratios.
    for (const auto& row : {std::pair<UWORD, int>{0x8340, 52}, {0x8000, 0}, {0x7FF0, 0}, {0x2000, 0}, {0x8400, 52}})
        EXPECT_EQ(row.second, tMBC::RatioIndex(row.first)) << Hex(row.first);
}

// The dynamic EQ's two tables, every step: the width's Q x 256 and the
// cut/boost's gain slope (flat at step 24, 1 - 1/r above it, mirrored below).
TEST(FXBandPanelConversions, TheDynamicEQsWidthAndCutBoostTablesAtEveryStep)
{
    using tDynEQ = cDynamicEQ4ControlUnit;
    // Thirty-three entries for steps 0 to 32, the words 0x8000 to 0x8200 that the Width driver's
    // range allows. The 256 at step 5 is a Q of exactly 1.
    const int widthQ[33] = {148, 161, 179, 204, 230, 256, 281, 307, 320, 332,  345,  358,  371,  384,  396,  409, 422,
                            455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
    for (int step = 0; step < 33; ++step)
        EXPECT_EQ(tDynEQ::WidthQ(UWORD(0x8000 + 16 * step)), widthQ[step]) << "width step " << step;

    const double ratios[24] = {1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4, 1.5, 1.6, 1.7, 1.8,
                               2.0,  2.3,  2.6,  3,    3.5, 4,    5,    6,   8,   12,  18,  25};
    EXPECT_DOUBLE_EQ(tDynEQ::GainSlope(UWORD(0x8000 + 16 * 24)), 0.0);
    // One pass covers both sides: j = 1 reads ratios[0] for steps 25 and 23, j = 24 reads
    // ratios[23] for steps 48 and 0. With the flat step 24 above, that makes the 49 steps between
    // 0x8000 and 0x8300.
    for (int j = 1; j <= 24; ++j)
    {
        EXPECT_NEAR(tDynEQ::GainSlope(UWORD(0x8000 + 16 * (24 + j))), 1.0 - 1.0 / ratios[j - 1], 1e-12)
            << "cut/boost step " << 24 + j;
        EXPECT_NEAR(tDynEQ::GainSlope(UWORD(0x8000 + 16 * (24 - j))), -(1.0 - 1.0 / ratios[j - 1]), 1e-12)
            << "cut/boost step " << 24 - j;
    }
}

// Panels of unit 2 ("FX Manager 03") made as the FX screen makes them, with
// the external controller attaching on touch as on the touch screen.
class cBandPanelFixture : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        // The flag is a global, so the value found is kept and put back in TearDown for the tests
        // that follow. It is raised before the base SetUp and restored after the base TearDown, so
        // the base's own work runs with it set.
        mTouchAttaches = gExternalControlSuspendMouseControl;
        gExternalControlSuspendMouseControl = true;
        cFXControlUnitFixture::SetUp();
    }
    void TearDown() override
    {
        cFXControlUnitFixture::TearDown();
        gExternalControlSuspendMouseControl = mTouchAttaches;
    }
    cDynamicEQ4ControlUnit* BuildDynEQ()
    {
        return qobject_cast<cDynamicEQ4ControlUnit*>(BuildPanel(cUnitTwo, cDynEQProgram));
    }
    cMultiBCompressorControlUnitBase* BuildMBC(eIFXDSPProgType program)
    {
        return qobject_cast<cMultiBCompressorControlUnitBase*>(BuildPanel(cUnitTwo, program));
    }
    // The messages posted to the panel's own objects, delivered.
    void Deliver()
    {
        Pump();
        Settle();
    }
    bool mTouchAttaches = false;
};

class FXBandPanelLinks : public cBandPanelFixture
{
};

TEST_F(FXBandPanelLinks, TheDynamicEQBindsEveryCCRangeFirst_AndLinksItsMetersAndGraphToTheRepeater)
{
    // The recorder has to exist before the panel is built, since the links are asked for during
    // construction. Lines() is copied right afterwards, so what later steps link does not change
    // the list under test.
    cLinkCommandRecorder links;
    cDynamicEQ4ControlUnit* panel = BuildDynEQ();
    ASSERT_NE(nullptr, panel);
    const std::vector<std::string> lines = links.Lines();
    const std::string prefix = std::string(panel->GetControlUnitName()) + " 3 ";

    // Every bound CC: its range before its value; the Null places unbound.
    for (int cc = 0; cc <= 34; ++cc)
    {
        SCOPED_TRACE(cc);
        const std::string name = prefix + "ParamControl " + std::to_string(cc + 1) + " ";
        // Two parameters of the manager serve one CC: 4146 + cc carries the range and 4098 + cc
        // the value. For CC 12 these are 0x103E and 0x100E, both linked to "ParamControl 13".
        const size_t range = Find(lines, "FX Manager 03 " + Hex(4146 + cc) + " -> " + name);
        const size_t value = Find(lines, "FX Manager 03 " + Hex(4098 + cc) + " -> " + name);
        if (cc >= 28 && cc <= 31)
        {
            EXPECT_EQ(std::string::npos, range);
            EXPECT_EQ(std::string::npos, value);
            continue;
        }
        // Both positions are asserted before use: npos as an index into lines would read far out
        // of bounds. A parameter's link is "bidirectional 1", since edits on the panel go back to
        // the manager, where the graph's meter links below have 0.
        ASSERT_NE(std::string::npos, range) << ::testing::PrintToString(lines);
        ASSERT_NE(std::string::npos, value);
        EXPECT_LT(range, value);
        EXPECT_NE(std::string::npos, lines[value].find("bidirectional 1"));
    }
    EXPECT_EQ(QString::fromStdString(prefix + "ParamControl 13"),
              FXControlUnitTest::NetName(panel->mBandThresholdDriver[0]));
    EXPECT_EQ(QString::fromStdString(prefix + "ParamControl 33"), FXControlUnitTest::NetName(panel->mBypassDriver));

    // Meter points of unit 2, as the repeater numbers them.
    const std::string unit = std::string(panel->GetControlUnitName()) + " FX:3 ";
    // The points do not follow the type numbers evenly: type 31 gives 6074, but type 36 gives 6078
    // and not 6079. So the tap block and the threshold block are each checked against
    // GetParamPoint.
    EXPECT_EQ(6074, cMeteringUtility::GetParamPoint(eMeterType(31), cUnitTwo));
    EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(6074) + " -> " + prefix + "Left Tap Meter"));
    EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(6075) + " -> " + prefix + "Right Tap Meter"));
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(b);
        const std::string band = std::to_string(b + 1);
        EXPECT_EQ(6078 + b, cMeteringUtility::GetParamPoint(eMeterType(36 + b), cUnitTwo));
        // One point feeds several objects. The threshold point goes to the band's plain meter and
        // to its focused one. The gain point, four further on, goes to the cut meter, the boost
        // meter and the graph.
        EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(6078 + b) + " -> " + unit + "Threshold Meter " + band));
        EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(6078 + b) + " -> " + unit + "ThrshFoc Meter " + band));
        EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(6082 + b) + " -> " + unit + "Cut Meter " + band));
        EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(6082 + b) + " -> " + unit + "Boost Meter " + band));
        // Cutting two characters off the prefix removes "3 " and leaves the panel's name with its
        // space, because the graph's objects put the unit's number later in the name: "DynEQ 3
        // Meter Netobject 0x100" for band 0, up to 0x103 for band 3.
        const size_t graph =
            Find(lines, "Metering Repeater " + Hex(6082 + b) + " -> " + prefix.substr(0, prefix.size() - 2) +
                            "DynEQ 3 Meter Netobject " + Hex(256 + b));
        ASSERT_NE(std::string::npos, graph) << ::testing::PrintToString(lines);
        EXPECT_NE(std::string::npos, lines[graph].find("bidirectional 0"));
    }
    // The listen switches are looked up after this delivery. Their numbers start at 12, so bands 0
    // to 3 are 12 to 15.
    Deliver();
    for (int b = 0; b < 4; ++b)
    {
        const std::string name =
            std::string(panel->GetControlUnitName()) + " 3 Listen Switch " + std::to_string(12 + b);
        EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle(name.c_str())) << name;
    }
}

TEST_F(FXBandPanelLinks, TheThreeBandUnitKeepsTheEnginesHighBandNumbers_AndTakesTheThirdCCOfEachGroup)
{
    struct sCase
    {
        eIFXDSPProgType mProgram;
        int mBands;
        // Zero-based places in the groups of four. The three-band unit's high band uses the third
        // place, one below the four-band unit's, though its engine number stays 3.
        int mHighCCs[6]; // threshold, band in, gain, ratio, attack, release
        int mHighNumber; // meter types 36/40 + this, listen 12 + this
        const char* mLink;
    };
    const sCase cases[] = {
        {cFourBandProgram, 4, {3, 7, 11, 15, 31, 35}, 3, "FX:3 Link TFT Control"},
        {cThreeBandProgram, 3, {2, 6, 10, 14, 30, 34}, 3, "FX:3 Link Control"},
    };
    for (const sCase& row : cases)
    {
        SCOPED_TRACE(row.mBands);
        // Each program gets a new recorder: the empty places of the three-band panel are checked
        // by absence, and lines left from the four-band one would contain them.
        cLinkCommandRecorder links;
        cMultiBCompressorControlUnitBase* panel = BuildMBC(row.mProgram);
        ASSERT_NE(nullptr, panel);
        ASSERT_EQ(row.mBands, panel->GetBandCount());
        const std::vector<std::string> lines = links.Lines();
        const std::string prefix = std::string(panel->GetControlUnitName()) + " 3 ";
        // Two numberings meet here: hf is the panel's own index, 3 or 2, and picks the drivers and
        // the graph's meter object, while mHighNumber is 3 on both programs and picks the meter
        // types and the listen switch.
        const int hf = row.mBands - 1;
        const cUserControlDriverWrapper* high[] = {panel->mBandThresholdDriver[hf], panel->mBandInDriver[hf],
                                                   panel->mBandGainDriver[hf],      panel->mBandRatioDriver[hf],
                                                   panel->mBandAttackDriver[hf],    panel->mBandReleaseDriver[hf]};
        for (int i = 0; i < 6; ++i)
        {
            const std::string name = prefix + "ParamControl " + std::to_string(row.mHighCCs[i] + 1);
            EXPECT_EQ(QString::fromStdString(name), FXControlUnitTest::NetName(high[i]));
            EXPECT_TRUE(Has(lines, "FX Manager 03 " + Hex(4098 + row.mHighCCs[i]) + " -> " + name + " "));
        }
        // The empty places of the three-band program are bound by nothing.
        if (row.mBands == 3)
            for (int cc : {3, 7, 11, 15, 22, 31, 35})
                EXPECT_FALSE(Has(lines, "FX Manager 03 " + Hex(4098 + cc) + " -> ")) << cc;
        const std::string unit = std::string(panel->GetControlUnitName()) + " FX:3 ";
        const int thresholdPoint = cMeteringUtility::GetParamPoint(eMeterType(36 + row.mHighNumber), cUnitTwo);
        const int gainPoint = cMeteringUtility::GetParamPoint(eMeterType(40 + row.mHighNumber), cUnitTwo);
        EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(thresholdPoint) + " -> " + unit + "Thresh Meter 4"));
        // On three bands this ties gain type 43, the engine's fourth band, to the graph's object
        // 0x102, its third. The threshold meter above keeps the engine's count in its name,
        // "Thresh Meter 4", on both programs.
        EXPECT_TRUE(Has(lines, "Metering Repeater " + Hex(gainPoint) + " -> " + prefix + "Meter Netobject " +
                                   Hex(256 + hf) + " sync 0 remove 0 bidirectional 0"))
            << ::testing::PrintToString(lines);
        Deliver();
        const std::string name =
            std::string(panel->GetControlUnitName()) + " 3 Listen Switch " + std::to_string(12 + row.mHighNumber);
        EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle(name.c_str())) << name;
        EXPECT_EQ(QString::fromStdString(std::string(panel->GetControlUnitName()) + " " + row.mLink),
                  FXControlUnitTest::NetName(panel->mLinkControlDriver));
        DeletePanel();
        Deliver();
    }
}

// With no signal a band's threshold meters, linked, light nothing: a level
// of 0 dB is one that came, not where a meter stands before any.
TEST_F(FXBandPanelLinks, EveryThresholdMeterStandsDarkUntilALevelComes)
{
    const auto meters = [](QWidget* panel) {
        std::vector<cFXThresholdMeterBase*> found;
        if (auto* dynEQ = qobject_cast<cDynamicEQ4ControlUnit*>(panel))
            for (int b = 0; b < 4; ++b)
                found.insert(found.end(), {dynEQ->mBandThresholdMeter[b], dynEQ->mBandThresholdFocusedMeter[b]});
        // Four places are tried on both multiband programs and the null ones left out, so three
        // bands give 6 meters and four give 8. The casts to the base are there because the two
        // pointer types need one common type inside the braces.
        if (auto* multiband = qobject_cast<cMultiBCompressorControlUnitBase*>(panel))
            for (int b = 0; b < 4; ++b)
                for (cFXThresholdMeterBase* meter :
                     {static_cast<cFXThresholdMeterBase*>(multiband->mBandThresholdMeter[b]),
                      static_cast<cFXThresholdMeterBase*>(multiband->mBandThresholdFocusedMeter[b])})
                    if (meter)
                        found.push_back(meter);
        return found;
    };
    for (eIFXDSPProgType program : {cDynEQProgram, cFourBandProgram, cThreeBandProgram})
    {
        SCOPED_TRACE(int(program));
        QWidget* panel = BuildPanel(cUnitTwo, program);
        ASSERT_NE(panel, nullptr);
        Deliver();
        const std::vector<cFXThresholdMeterBase*> bandMeters = meters(panel);
        EXPECT_EQ(bandMeters.size(), program == cThreeBandProgram ? 6u : 8u);
        for (cFXThresholdMeterBase* meter : bandMeters)
        {
            EXPECT_FALSE(meter->IsDisconnected());
            EXPECT_EQ(meter->GetMeterHeight(), 0) << qPrintable(meter->objectName());
        }
        // A level lights the plain meters.
        for (cFXThresholdMeterBase* meter : bandMeters)
            if (qobject_cast<cFXThresholdMeterWidget*>(meter))
            {
                // A level of 0 has to be told from no level at all, so here it must give a height
                // above 60. The cast leaves the focused meters out.
                meter->NewMeterValueLog(0, 0);
                EXPECT_GT(meter->GetMeterHeight(), 60) << qPrintable(meter->objectName());
            }
        DeletePanel();
        Deliver();
    }
}

class FXDynamicEQPanel : public cBandPanelFixture
{
};

TEST_F(FXDynamicEQPanel, DriverValuesReachTheGraphAndTheThresholdMeters)
{
    cDynamicEQ4ControlUnit* panel = BuildDynEQ();
    Deliver();
    cDynEQWidget* graph = panel->mGraph;

    Arrive(panel->mBandWidthDriver[0], 0x8000);
    Arrive(panel->mBandWidthDriver[3], 0x8000);
    Arrive(panel->mBandWidthDriver[1], 0x8010);
    EXPECT_EQ(cDynEQBand::DYN_EQ_BAND_LOW_SHELF, graph->GetBand(0)->mEQType.load());
    EXPECT_EQ(cDynEQBand::DYN_EQ_BAND_HIGH_SHELF, graph->GetBand(3)->mEQType.load());
    EXPECT_EQ(cDynEQBand::DYN_EQ_BAND_BELL, graph->GetBand(1)->mEQType.load());
    EXPECT_EQ(161, graph->GetBand(1)->mQ.load());

    Arrive(panel->mBandCutBoostDriver[2], 0x8190);
    EXPECT_NEAR(1.0 - 1.0 / 1.04, graph->GetBand(2)->mRatioG, 1e-12);
    // The sense is inverted on the way to the graph: the on word 0x8010 clears mAboveBelow and the
    // off word 0x8000 sets it.
    Arrive(panel->mBandAboveBelowDriver[2], 0x8010);
    EXPECT_FALSE(graph->GetBand(2)->mAboveBelow);
    Arrive(panel->mBandAboveBelowDriver[2], 0x8000);
    EXPECT_TRUE(graph->GetBand(2)->mAboveBelow);
    Arrive(panel->mBandFrequencyDriver[1], 36707);
    EXPECT_EQ(36707, graph->GetBand(1)->GetFreq());

    const int bandZeroBefore = panel->mBandThresholdMeter[0]->GetThresholdLevelProperty();
    Arrive(panel->mBandThresholdDriver[1], 0x7CE0);
    // The meter holds the threshold on its own scale, 18 dB down.
    const int offset = cFXThresholdMeterWidget::cThresholdOffset;
    EXPECT_EQ(-12800 - offset, panel->mBandThresholdMeter[1]->GetThresholdLevelProperty());
    EXPECT_DOUBLE_EQ(-68.0, graph->GetBand(1)->mThreshdBFS);
    // The other bands stay where they were.
    EXPECT_EQ(bandZeroBefore, panel->mBandThresholdMeter[0]->GetThresholdLevelProperty());
}

TEST_F(FXDynamicEQPanel, FadesShowWhileABandIsOutOrTheUnitIsBypassed)
{
    cDynamicEQ4ControlUnit* panel = BuildDynEQ();
    Deliver();
    mForm->show();
    panel->show();
    auto fades = [&] {
        std::string shown;
        for (int b = 0; b < 4; ++b)
            shown += panel->mBandPanelFade[b]->isVisible() ? 'F' : '-';
        return shown;
    };
    // The steps: band in switches, then bypass, then a band out under bypass.
    for (int b = 0; b < 4; ++b)
        panel->mBandInSwitch[b]->SetState(1);
    QCoreApplication::processEvents();
    EXPECT_EQ("----", fades());
    EXPECT_TRUE(panel->mGraph->GetBand(2)->mBandIn.load());

    panel->mBypassSwitch->SetState(1);
    QCoreApplication::processEvents();
    EXPECT_EQ("FFFF", fades());
    EXPECT_TRUE(panel->mGraph->IsBypassed());

    // The band goes out while bypass already shades its column, so no fade changes, but the graph
    // must record it all the same. That remembered state is what leaves "-F--" when bypass ends: a
    // fade shows if the unit is bypassed or its band is out.
    panel->mBandInSwitch[1]->SetState(0);
    QCoreApplication::processEvents();
    EXPECT_EQ("FFFF", fades());
    EXPECT_FALSE(panel->mGraph->GetBand(1)->mBandIn.load());

    panel->mBypassSwitch->SetState(0);
    QCoreApplication::processEvents();
    EXPECT_EQ("-F--", fades());
    EXPECT_FALSE(panel->mGraph->IsBypassed());
}

TEST_F(FXDynamicEQPanel, PagesHideTheirControlsAndLetTheControllerGo_TheLargeGraphOnlyOnTheWayIn)
{
    cDynamicEQ4ControlUnit* panel = BuildDynEQ();
    Deliver();
    mForm->show();
    panel->show();
    // After construction: the Thresh page, its meters between the controls.
    EXPECT_TRUE(panel->mBandThresholdControl[2]->isVisible());
    EXPECT_FALSE(panel->mBandFrequencyControl[2]->isVisible());
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(192 + 131 * 2, 190, 15, 73), panel->mBandThresholdMeter[2]->geometry());

    QSignalSpy threshold(panel->mBandThresholdControl[2], &cUserControl::DisconnectionRequested);
    QSignalSpy width(panel->mBandWidthControl[2], &cUserControl::DisconnectionRequested);
    panel->mPageSelector->SetSelectedButtonIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, panel->GetParamPage());
    EXPECT_FALSE(panel->mBandThresholdControl[2]->isVisible());
    EXPECT_FALSE(panel->mBandCutMeterFrame[2]->isVisible());
    EXPECT_TRUE(panel->mListenSwitch[2]->isVisible());
    // Leaving a page disconnects that page's controls: the threshold, now hidden, has asked once,
    // and the width, now shown, has not. An external controller would otherwise go on driving a
    // control that cannot be seen.
    EXPECT_EQ(1, threshold.count());
    EXPECT_EQ(0, width.count());
    // The meter moves 38 units right and 16 up, from (192, 190) to (230, 174), which clears the
    // Filter page's wider boxes: their right edge is at 144 + 73 = 217.
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(230 + 131 * 2, 174, 15, 73), panel->mBandThresholdMeter[2]->geometry());

    // A direct call that disagrees with the selector: the meters stay at
    // the selector's page.
    panel->SetParamPageVisible(0);
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(230 + 131 * 2, 174, 15, 73), panel->mBandThresholdMeter[2]->geometry());
    // The direct call still lets the Filter page's controls go: the width's count rises to 1
    // although the selector stays at index 1.
    EXPECT_EQ(1, width.count());

    threshold.clear();
    width.clear();
    QSignalSpy rotary(panel->mBandCutBoostControl[0], &cUserControl::DisconnectionRequested);
    // On the way in, a control of each page and the rotary ask once to be let go, whichever page
    // is showing, as the large graph (262 units high instead of 140) covers the columns. On the
    // way back the counts stay at 1, since nothing is being covered.
    panel->ToggleGraphMode();
    EXPECT_TRUE(panel->IsLargeGraphMode());
    EXPECT_TRUE(panel->mLargeGraphBackground->isVisible());
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(137, 5, 515, 262), panel->mGraph->geometry());
    EXPECT_EQ(1, threshold.count());
    EXPECT_EQ(1, width.count());
    EXPECT_EQ(1, rotary.count());
    panel->ToggleGraphMode();
    EXPECT_EQ(1, threshold.count());
    EXPECT_EQ(1, rotary.count());
    EXPECT_FALSE(panel->mLargeGraphBackground->isVisible());
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(137, 5, 515, 140), panel->mGraph->geometry());

    // The corner above the receive point's name toggles it.
    QTest::mouseClick(panel->mGraphModeArea, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(panel->IsLargeGraphMode());
}

TEST_F(FXDynamicEQPanel, ADraggedBandPostsItsFrequency_AnUnknownBandIsTracedAndPostsNothing)
{
    cDynamicEQ4ControlUnit* panel = BuildDynEQ();
    Deliver();
    const UWORD before = ValueOf(panel->mBandFrequencyDriver[0]);
    {
        // The capture is confined to this block, so the valid drag below is not part of it. 4 and
        // -1 are the nearest numbers outside bands 0 to 3, and each must leave exactly one trace
        // line.
        cTraceCapture trace;
        panel->FrequencyDraged(4, 30000);
        panel->FrequencyDraged(-1, 30000);
        EXPECT_EQ(1, trace.CountPrinted("Unhandled Band Index: 4"));
        EXPECT_EQ(1, trace.CountPrinted("Unhandled Band Index: -1"));
    }
    panel->FrequencyDraged(2, 30000);
    // The drag is posted and not applied in place: the driver holds 30000 once the messages have
    // been delivered, hence the wait. After that the graph must agree, and the three other drivers
    // must not have taken the word.
    ASSERT_TRUE(WaitUntil([&] {
        Deliver();
        return ValueOf(panel->mBandFrequencyDriver[2]) == 30000;
    }));
    EXPECT_EQ(30000, panel->mGraph->GetBand(2)->GetFreq());
    for (int b : {0, 1, 3})
        EXPECT_NE(30000, ValueOf(panel->mBandFrequencyDriver[b])) << b;
    EXPECT_EQ(before, ValueOf(panel->mBandFrequencyDriver[0]));
}

TEST_F(FXDynamicEQPanel, ItGoesWhileThePumpDeliversMeterAndListenMessages)
{
    StartRepeater();
    cDynamicEQ4ControlUnit* panel = BuildDynEQ();
    Deliver();
    const std::string listen = std::string(panel->GetControlUnitName()) + " 3 Listen Switch 12";
    const UWORD handle = gRegistryRouter->LookupHandle(listen.c_str());
    ASSERT_NE(KVNet::cNoHandle, handle);
    const UWORD gain = cMeteringUtility::GetParamPoint(eMeterType(40), cUnitTwo);
    const UWORD threshold = cMeteringUtility::GetParamPoint(eMeterType(36), cUnitTwo);
    // A pass sends band 0 a gain level, a threshold level and a PAFL number for its listen switch.
    // The values vary with n, the levels over 100 steps (-4000 to -4099 for the gain) and the bus
    // between 0 and 1, so a message differs from the one before it.
    const auto cycle = [&](int n) {
        const UBYTE bus = UBYTE(n & 1);
        mRepeater->Level(gain, SWORD(-4000 - n % 100));
        mRepeater->Level(threshold, SWORD(-9000 - n % 100));
        Post(handle, cFXListenSwitchWidgetDriver::cPAFLNumberMethod, &bus, 1);
        Pump();
    };
    EXPECT_TRUE(FXGraphTest::WhileMetering(cycle, [this] { DeletePanel(); }));
    // The name must be gone together with the panel; a handle left in the registry could still
    // lead messages to the deleted driver.
    EXPECT_EQ(KVNet::cNoHandle, gRegistryRouter->LookupHandle(listen.c_str()));
}

// The band panels write their values in black: every value shown on the
// dynamic EQ's pages and on both multiband compressors reads on its box at
// 4.5 : 1 or more.
TEST_F(FXBandPanelLinks, EveryValueOfTheBandPanelsReadsOnItsBox)
{
    const auto expectValuesRead = [&](cFXControlUnitBase* panel) {
        ASSERT_NE(nullptr, panel);
        mForm->show();
        panel->show();
        Deliver();
        const auto values = FXControlUnitTest::ValueTextsReading(FXControlUnitTest::Rendered(panel), panel, panel);
        for (const auto& value : values)
            EXPECT_GE(value.second, 4.5) << panel->GetControlUnitName() << ": \"" << value.first.toStdString() << "\"";
        // At least four values have to be found: an empty list would pass the loop above without a
        // single check.
        EXPECT_GE(values.size(), 4u) << panel->GetControlUnitName();
    };
    // Its bands in: an out band lies under its veil.
    cDynamicEQ4ControlUnit* eq = BuildDynEQ();
    ASSERT_NE(nullptr, eq);
    Deliver();
    for (cUserControlSwitch* in : eq->mBandInSwitch)
        in->SetState(1);
    expectValuesRead(eq);
    eq->mPageSelector->SetSelectedButtonIndex(1);
    expectValuesRead(eq);
    expectValuesRead(BuildMBC(cThreeBandProgram));
    expectValuesRead(BuildMBC(cFourBandProgram));
}

class FXMultiBandPanel : public cBandPanelFixture
{
protected:
    // Each band's driver of a kind gets its word, as from the engine.
    static void ArriveAll(cUserControlDriverWrapper* const* drivers, std::initializer_list<UWORD> words)
    {
        // Words go to the drivers in band order and the loop runs over the words, so a shorter
        // list leaves the later bands alone. A list longer than the driver array would read past
        // its end.
        int b = 0;
        for (UWORD word : words)
            Arrive(drivers[b++], word);
    }
    static std::vector<UWORD> Values(cUserControlDriverWrapper* const* drivers, int count)
    {
        std::vector<UWORD> values;
        for (int b = 0; b < count; ++b)
            values.push_back(ValueOf(drivers[b]));
        return values;
    }
    bool WaitForValues(cUserControlDriverWrapper* const* drivers, const std::vector<UWORD>& expected)
    {
        // Messages are delivered on each try and the whole row is compared at once, so the wait
        // ends when the last band has its value and none holds another. The expected list's length
        // sets how many drivers are read.
        return WaitUntil([&] {
            Deliver();
            return Values(drivers, int(expected.size())) == expected;
        });
    }
};

TEST_F(FXMultiBandPanel, ItStartsInNormalModeWithBandZerosBox_AndFeedsTheGraphFromEveryDriver)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cFourBandProgram);
    Deliver();
    mForm->show();
    panel->show();
    EXPECT_EQ(eMBCControlNormal, panel->GetControlMode());
    EXPECT_FALSE(panel->mLinkButton->GetIsOn());
    EXPECT_FALSE(panel->mRelButton->GetIsOn());
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(b == 0, panel->mAttackReleaseBox[b]->isVisible()) << b;
        EXPECT_FALSE(panel->mAttackReleaseLinkLabel[b]->isVisible()) << b;
        EXPECT_FALSE(panel->mBandGainControl[b]->IsMouseRedirectingEnabled()) << b;
    }
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(103, 40, 573, 128), panel->mGraph->geometry());
    EXPECT_FALSE(panel->mLargeGraphBackground->isVisible());

    cMultiBCompWidget* graph = panel->mGraph;
    Arrive(panel->mBandThresholdDriver[1], 0x8018);
    const int offset = cFXThresholdMeterWidget::cThresholdOffset;
    EXPECT_EQ(256 - offset, panel->mBandThresholdMeter[1]->GetThresholdLevelProperty());
    // A gain step of 16 words is half a dB: 0x8030 is three steps, 1.5 dB, and the graph keeps it
    // as the factor 10^(1.5/20), about 1.19.
    Arrive(panel->mBandGainDriver[2], 0x8030);
    EXPECT_NEAR(std::pow(10.0, 1.5 / 20.0), graph->GetMBCBand(2)->mGain, 1e-12);
    Arrive(panel->mBandRatioDriver[3], 0x8340);
    EXPECT_DOUBLE_EQ(cMultiBCompWidget::GetRatioMultiplier(52), graph->GetMBCBand(3)->mRatioMultiplier);
    // A ratio word below the list: the first ratio, not a wrapped index.
    {
        // The word is turned into index 0 before the graph looks the ratio up, so the out-of-range
        // trace stays silent. The capture lives in its own block around this one arrival.
        cTraceCapture trace;
        Arrive(panel->mBandRatioDriver[3], 0x7FF0);
        EXPECT_FALSE(trace.Contains("Ratio out of range"));
    }
    EXPECT_DOUBLE_EQ(cMultiBCompWidget::GetRatioMultiplier(0), graph->GetMBCBand(3)->mRatioMultiplier);
}

TEST_F(FXMultiBandPanel, APressSelectsItsBandFirst_AndInNormalModeOnlyClearsTheHighlights)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cFourBandProgram);
    Deliver();
    mForm->show();
    panel->show();
    panel->mBandGainControl[0]->DisplayAsConnectedToExternalControl();
    std::vector<int> order;
    // This slot is connected after the panel was built, and Qt calls directly connected slots in
    // the order of their connection. Reading 2 here shows that the press had already selected its
    // band when a later listener hears of it. The highlight set on band 0's gain above gives the
    // press something to clear.
    QObject::connect(panel->mBandThresholdControl[2], &cValueWidgetBase::Pressed, panel,
                     [&] { order.push_back(panel->GetActiveBand()); });
    QTest::mousePress(panel->mBandThresholdControl[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(panel->mBandThresholdControl[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(std::vector<int>{2}, order);
    EXPECT_EQ(2, panel->GetActiveBand());
    EXPECT_TRUE(panel->mAttackReleaseBox[2]->isVisible());
    EXPECT_FALSE(panel->mAttackReleaseBox[0]->isVisible());
    EXPECT_FALSE(panel->mBandGainControl[0]->IsDisplayedAsConnected());
    EXPECT_EQ(eMBCActiveNone, panel->GetActiveControl());
}

TEST_F(FXMultiBandPanel, LinkModeGivesEveryBandTheHiddenControlsValue_IgnoringItsFirstEchoAndClampingToTheKind)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cFourBandProgram);
    Deliver();
    // The bands start apart, and band 1's 0x8000 is unlike the other three, so the test can tell
    // whose value the hidden control takes and whether its first report changes a band.
    ArriveAll(panel->mBandGainDriver, {0x8010, 0x8000, 0x8020, 0x8030});
    panel->LinkPressed();
    EXPECT_EQ(eMBCControlLink, panel->GetControlMode());
    EXPECT_TRUE(panel->mLinkButton->GetIsOn());
    EXPECT_TRUE(panel->mAttackReleaseLinkLabel[0]->isVisibleTo(panel->mAttackReleaseBox[0]));
    EXPECT_TRUE(panel->mBandAttackControl[1]->IsMouseRedirectingEnabled());

    QSignalSpy connection(panel->mLinkControl, &cUserControl::ConnectionRequested);
    // The call names a kind and the band that was pressed. It asks for the hidden control to be
    // connected once, and marks that kind's controls on the four bands as connected, since they
    // now move together.
    panel->SetActiveControl(eMBCActiveGain, 1);
    EXPECT_EQ(eMBCActiveGain, panel->GetActiveControl());
    EXPECT_EQ(1, connection.count());
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(panel->mBandGainControl[b]->IsDisplayedAsConnected()) << b;
    // The hidden control takes the gain's range and band 1's value; its
    // report of that value changes no band.
    ASSERT_TRUE(WaitUntil([&] {
        Deliver();
        return ValueOf(panel->mLinkControlDriver) == 0x8000;
    }));
    // Another round of delivery lets a late echo arrive. If the report of 0x8000 were taken as an
    // edit, the four gains would all become 0x8000 and the comparison below would fail.
    Deliver();
    EXPECT_EQ((std::vector<UWORD>{0x8010, 0x8000, 0x8020, 0x8030}), Values(panel->mBandGainDriver, 4));

    Arrive(panel->mLinkControlDriver, 0x8100);
    EXPECT_TRUE(WaitForValues(panel->mBandGainDriver, {0x8100, 0x8100, 0x8100, 0x8100}));
    // 0x9000 lies beyond the gain's range of 0x7F40 to 0x8240, so the bands get the top, 0x8240.
    Arrive(panel->mLinkControlDriver, 0x9000);
    EXPECT_TRUE(WaitForValues(panel->mBandGainDriver, {0x8240, 0x8240, 0x8240, 0x8240}));

    // Leaving the mode: no kind is active and the hidden control moves nothing.
    panel->LinkPressed();
    EXPECT_EQ(eMBCActiveNone, panel->GetActiveControl());
    Arrive(panel->mLinkControlDriver, 0x8000);
    Deliver();
    EXPECT_EQ((std::vector<UWORD>{0x8240, 0x8240, 0x8240, 0x8240}), Values(panel->mBandGainDriver, 4));
}

TEST_F(FXMultiBandPanel, RelativeModeMovesEveryBandByTheSameSteps_EachClampedOnItsOwn)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cFourBandProgram);
    Deliver();
    ArriveAll(panel->mBandThresholdDriver, {0x7D30, 0x8000, 0x8100, 0x8110});
    panel->RelativePressed();
    ASSERT_EQ(eMBCControlRelative, panel->GetControlMode());
    EXPECT_FALSE(panel->mBandAttackControl[0]->IsMouseRedirectingEnabled());
    EXPECT_TRUE(panel->mBandThresholdControl[0]->IsMouseRedirectingEnabled());
    panel->SetActiveControl(eMBCActiveThreshold, 1);
    ASSERT_TRUE(WaitUntil([&] {
        Deliver();
        return ValueOf(panel->mRelControlDriver) == 0x8000;
    }));
    struct sStep
    {
        int mOffset;
        std::vector<UWORD> mThresholds;
    };
    // An offset is added to a band's present value and clamped there. Up 0x20, band 3 would go
    // from 0x8110 to 0x8130 and stops at 0x8120. Down 0x20, it goes from there to 0x8100 and not
    // back to 0x8110: the clamped part is lost, and with it the band's distance from band 2.
    const sStep steps[] = {{+0x20, {0x7D50, 0x8020, 0x8120, 0x8120}}, {-0x20, {0x7D30, 0x8000, 0x8100, 0x8100}}};
    UWORD rel = 0x8000;
    for (const sStep& step : steps)
    {
        SCOPED_TRACE(step.mOffset);
        // The control reports positions, not differences: 0x8020, then 0x8000 again. The panel has
        // to work out the step from the position before.
        rel = UWORD(rel + step.mOffset);
        Arrive(panel->mRelControlDriver, rel);
        EXPECT_TRUE(WaitForValues(panel->mBandThresholdDriver, step.mThresholds))
            << ::testing::PrintToString(Values(panel->mBandThresholdDriver, 4));
    }

    // Attack and release are not relative: a press leaves no kind active,
    // and later steps move nothing.
    panel->SetActiveControl(eMBCActiveRelease, 0);
    EXPECT_EQ(eMBCActiveNone, panel->GetActiveControl());
    Arrive(panel->mRelControlDriver, UWORD(rel + 0x40));
    Deliver();
    EXPECT_EQ((std::vector<UWORD>{0x7D30, 0x8000, 0x8100, 0x8100}), Values(panel->mBandThresholdDriver, 4));
}

TEST_F(FXMultiBandPanel, TheModeButtonsAttachTheirHiddenControlOnTheWayIn_AndNeverReattachItOnTheWayOut)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cFourBandProgram);
    Deliver();
    mForm->show();
    panel->show();
    QSignalSpy link(panel->mLinkControl, &cUserControl::ToggleConnection);
    QSignalSpy rel(panel->mRelControl, &cUserControl::ToggleConnection);
    auto press = [](cSwitchWidget* button) {
        const QPoint centre(button->width() / 2, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
    };
    struct sPress
    {
        cSwitchWidget* mButton;
        eMBCControlMode mMode;
        int mLinkToggles;
        int mRelToggles;
    };
    // Read as a walk: Link in, Link out, Relative in, Link straight from Relative, Relative
    // straight from Link, Relative out. The counts are running totals. Entering a mode adds one to
    // its own control's count, also when coming from the other mode; leaving adds none.
    const sPress presses[] = {
        {panel->mLinkButton, eMBCControlLink, 1, 0},    {panel->mLinkButton, eMBCControlNormal, 1, 0},
        {panel->mRelButton, eMBCControlRelative, 1, 1}, {panel->mLinkButton, eMBCControlLink, 2, 1},
        {panel->mRelButton, eMBCControlRelative, 2, 2}, {panel->mRelButton, eMBCControlNormal, 2, 2},
    };
    int n = 0;
    for (const sPress& row : presses)
    {
        SCOPED_TRACE(n++);
        press(row.mButton);
        EXPECT_EQ(row.mMode, panel->GetControlMode());
        EXPECT_EQ(row.mLinkToggles, link.count());
        EXPECT_EQ(row.mRelToggles, rel.count());
        EXPECT_EQ(row.mMode == eMBCControlLink, panel->mLinkButton->GetIsOn());
        EXPECT_EQ(row.mMode == eMBCControlRelative, panel->mRelButton->GetIsOn());
    }
}

TEST_F(FXMultiBandPanel, TypesLockTheTimeControls_AndSlopeLabelsFollowTheQueuedSlot)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cFourBandProgram);
    Deliver();
    for (UBYTE state = 0; state < 6; ++state)
    {
        SCOPED_TRACE(int(state));
        panel->mTypeSwitch->SetState(state);
        QCoreApplication::processEvents();
        // Types 0 and 1 leave the attack and release controls enabled; the four others lock them
        // on every band.
        const bool timed = state < 2;
        EXPECT_EQ(cFXGUIIdentity::GetMBCType(state).mMBCTypeName, panel->mTypeButton->GetLabelText());
        for (int b = 0; b < 4; ++b)
        {
            EXPECT_EQ(timed, panel->mBandAttackControl[b]->isEnabled()) << b;
            EXPECT_EQ(timed, panel->mBandReleaseControl[b]->isEnabled()) << b;
        }
    }
    // The slope is applied through a queued slot: right after SetState the label still has its old
    // text, and the new one comes with the event loop. Code that reads the label straight after
    // the switch would see the former slope.
    panel->mSlopeSwitch->SetState(1);
    EXPECT_NE(QStringLiteral("Slope 18"), panel->mSlopeButton->GetLabelText()) << "applied before the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringLiteral("Slope 18"), panel->mSlopeButton->GetLabelText());

    // Bypass shades every band and box; a band out stays shaded after.
    for (int b = 0; b < 4; ++b)
        panel->mBandInSwitch[b]->SetState(1);
    panel->mBandInSwitch[2]->SetState(0);
    panel->mBypassSwitch->SetState(1);
    for (int b = 0; b < 4; ++b)
    {
        // The fades are asked against their parents: the panel is not shown here and the boxes of
        // the inactive bands are hidden, so isVisible would be false whatever the fade's own
        // state.
        EXPECT_TRUE(panel->mBandPanelFade[b]->isVisibleTo(panel->mBandPanel[b])) << b;
        EXPECT_TRUE(panel->mAttackReleasePanelFade[b]->isVisibleTo(panel->mAttackReleaseBox[b])) << b;
    }
    panel->mBypassSwitch->SetState(0);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(b == 2, panel->mBandPanelFade[b]->isVisibleTo(panel->mBandPanel[b])) << b;
    EXPECT_FALSE(panel->mGraph->GetMBCBand(2)->mBandIn.load());
}

TEST_F(FXMultiBandPanel, TheLargeGraphLetsTheBandAndHiddenControlsGoOnTheWayInOnly)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cFourBandProgram);
    Deliver();
    QSignalSpy gain(panel->mBandGainControl[3], &cUserControl::DisconnectionRequested);
    QSignalSpy hidden(panel->mRelControl, &cUserControl::DisconnectionRequested);
    QSignalSpy attack(panel->mBandAttackControl[0], &cUserControl::DisconnectionRequested);
    panel->ToggleGraphMode();
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(103, 40, 573, 227), panel->mGraph->geometry());
    EXPECT_TRUE(panel->mLargeGraphBackground->isVisibleTo(panel));
    panel->ToggleGraphMode();
    // The counts are read after both toggles, so 1 means let go on the way in and not again on the
    // way out. The attack control stays attached: its box, 2 to 95 across, lies left of the graph,
    // which starts at 103. The gain is in a band panel at y 175, which the graph covers once it
    // has grown from 128 to 227 units high.
    EXPECT_EQ(1, gain.count());
    EXPECT_EQ(1, hidden.count());
    EXPECT_EQ(0, attack.count());
    EXPECT_FALSE(panel->mLargeGraphBackground->isVisibleTo(panel));
}

TEST_F(FXMultiBandPanel, TheThreeBandUnitsHighBandIsNumberThreeToTheUnitAndTwoToTheGraph)
{
    cMultiBCompressorControlUnitBase* panel = BuildMBC(cThreeBandProgram);
    Deliver();
    ASSERT_EQ(3, panel->GetBandCount());
    // Index 2 is number 3 and number 2 is skipped on this unit. BandIndex answers -1 for the
    // skipped number, which callers have to take as no band before indexing an array with it.
    EXPECT_EQ(3, panel->BandNumber(2));
    EXPECT_EQ(2, panel->BandIndex(3));
    EXPECT_EQ(-1, panel->BandIndex(2));

    Arrive(panel->mBandGainDriver[2], 0x8020);
    EXPECT_NEAR(std::pow(10.0, 1.0 / 20.0), panel->mGraph->GetMBCBand(2)->mGain, 1e-12);

    // Link from the HF band's threshold: the hidden control starts from its value.
    ArriveAll(panel->mBandThresholdDriver, {0x8000, 0x8010, 0x8050});
    panel->LinkPressed();
    // The band is given by its number, 3, while the list of words above goes by index. The start
    // value 0x8050 awaited below shows that 3 was turned into index 2.
    panel->SetActiveControl(eMBCActiveThreshold, 3);
    EXPECT_EQ(eMBCActiveThreshold, panel->GetActiveControl());
    EXPECT_TRUE(WaitUntil([&] {
        Deliver();
        return ValueOf(panel->mLinkControlDriver) == 0x8050;
    }));
    // Band number 2 is no band of this unit: nothing becomes active.
    panel->SetActiveControl(eMBCActiveThreshold, 2);
    EXPECT_EQ(eMBCActiveNone, panel->GetActiveControl());
}

TEST_F(FXBandPanelLinks, ANameThatDoesNotFitIsTracedAndLinksNothing_ThePanelStillWorks)
{
    // The panel's name fills the name buffer, so no object name of it fits.
    const std::string name(40, 'N');
    // The panel is made by hand to give it this name, so the unit's program has to be set here to
    // match the class built below.
    Unit(cUnitTwo)->UpdateProgramType(cThreeBandProgram);
    cTraceCapture trace;
    cLinkCommandRecorder links;
    cMultiBCompressorControlUnitBase* panel = nullptr;
    {
        // The lock covers the construction alone and is released at the end of the block, before
        // Deliver runs the messages. Storing the panel in mPanel hands it to the fixture, whose
        // DeletePanel is used below.
        cSyscallPollLocker lock;
        panel = new cMultiBCompressorThreeControlUnit(name.c_str(), mForm.get(), Unit(cUnitTwo), Context());
        mPanel = panel;
    }
    Deliver();
    EXPECT_TRUE(trace.Contains("Name too long for its buffer"));
    // A name that does not fit leaves the driver null, so the paths that edit by link, by relative
    // steps or by a drag have to cope without a driver; the calls below go through those paths.
    EXPECT_EQ(nullptr, panel->mLinkControlDriver);
    EXPECT_EQ(nullptr, panel->mBandGainDriver[0]);
    for (const std::string& line : links.Lines())
        EXPECT_EQ(std::string::npos, line.find(name)) << line;

    // Editing with nothing bound changes nothing and reaches no object.
    panel->LinkPressed();
    panel->SetActiveControl(eMBCActiveGain, 0);
    // Called directly, as is RelativeControlChange below, since with no driver there is no
    // arriving value to set it off.
    panel->LinkedControlChange();
    panel->RelativePressed();
    panel->SetActiveControl(eMBCActiveGain, 0);
    panel->RelativeControlChange();
    Deliver();
    EXPECT_EQ(eMBCActiveNone, panel->GetActiveControl());

    DeletePanel();
    // The unit changes program after the old panel is deleted and before the new one is built, so
    // neither panel stands on a unit set to the other's program.
    Unit(cUnitTwo)->UpdateProgramType(cDynEQProgram);
    cDynamicEQ4ControlUnit* eq = nullptr;
    {
        cSyscallPollLocker lock;
        eq = new cDynamicEQ4ControlUnit(name.c_str(), mForm.get(), Unit(cUnitTwo), Context());
        mPanel = eq;
    }
    eq->FrequencyDraged(1, 30000);
    Deliver();
    EXPECT_EQ(nullptr, eq->mBandFrequencyDriver[1]);
    for (const std::string& line : links.Lines())
        EXPECT_EQ(std::string::npos, line.find(name)) << line;
}

// With the engine's FX managers running the unit's program.
class FXBandPanelEngine : public cBandPanelFixture
{
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so that the flag is in place when the fixture is put
        // together.
        mWithEngine = true;
        cBandPanelFixture::SetUp();
    }
    static cFXManagerNetObject* Manager()
    {
        // Found by name in the registry. The cast is unchecked, so the name must belong to an FX
        // manager, and the test asserts the pointer before using it.
        return static_cast<cFXManagerNetObject*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Manager 03")));
    }
    static void FromEngine(int cc, UWORD word)
    {
        // High byte first: 0x8340 goes out as 0x83, 0x40. The CC index is added to the first value
        // parameter, so CC 12 is the thirteenth value. The panel's drivers may follow later than
        // this Pump, which is why the tests wait for their values.
        const UBYTE bytes[2] = {UBYTE(word >> 8), UBYTE(word)};
        Post(gRegistryRouter->LookupHandle("FX Manager 03"), UWORD(cFXProgramDefine::cFirstValueParameter + cc), bytes,
             2);
        Pump();
    }
};

TEST_F(FXBandPanelEngine, ADynamicEQBandDraggedOnTheGraphReachesItsFrequencyCC_AndEngineValuesMoveControlAndGraph)
{
    RecallEngine(cUnitTwo, cDynEQProgram, "Dynamic EQ 4");
    ASSERT_EQ(cDynEQProgram, Unit(cUnitTwo)->GetIFXDSPProgType());
    cDynamicEQ4ControlUnit* panel = qobject_cast<cDynamicEQ4ControlUnit*>(BuildPanel(cUnitTwo));
    ASSERT_NE(nullptr, panel);
    Deliver();
    mForm->show();
    panel->show();
    cFXManagerNetObject* manager = Manager();
    ASSERT_NE(nullptr, manager);
    Tick();
    Deliver();

    cDynEQWidget* graph = panel->mGraph;
    const QPoint at(int(graph->GetBand(1)->GetDragPointX()), int(graph->GetBand(1)->GetDragPointY()));
    graph->SetFreq(1, 20000); // band 1 alone at the left, so the press picks it
    const QPoint from(int(graph->GetBand(1)->GetDragPointX()), at.y());
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
    ASSERT_EQ(graph->GetBand(1), graph->GetSelectedBand());
    const QPoint to = from + QPoint(40, 0);
    // Built by hand for its buttons: NoButton as the cause and LeftButton as held, which is how Qt
    // describes a move during a drag.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(graph, &move);
    // What the graph sent: the word of its drag point.
    const UWORD dragged = graph->GetFreqFromGraphPos(graph->GetBand(1));
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_GT(dragged, 20000);
    // CC 4 + 1 is the Frequency of band 1. The word has to travel from the graph to the manager,
    // so engine ticks and deliveries alternate until it is there.
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        Deliver();
        return manager->GetParameterWord(4 + 1) == dragged;
    })) << manager->GetParameterWord(4 + 1)
        << " " << dragged;
    EXPECT_EQ(dragged, ValueOf(panel->mBandFrequencyDriver[1]));

    // From the engine: band 0's threshold at its top, 0 dBFS to the graph.
    FromEngine(12, 0x8120);
    ASSERT_TRUE(WaitUntil([&] {
        Deliver();
        return ValueOf(panel->mBandThresholdDriver[0]) == 0x8120;
    }));
    EXPECT_DOUBLE_EQ(0.0, graph->GetBand(0)->mThreshdBFS);
    EXPECT_EQ(QStringLiteral("18"), panel->mBandThresholdControl[0]->GetText().trimmed());
}

TEST_F(FXBandPanelEngine, EngineValuesReachBothMultibandGraphs)
{
    for (eIFXDSPProgType program : {cFourBandProgram, cThreeBandProgram})
    {
        SCOPED_TRACE(int(program));
        RecallEngine(cUnitTwo, program, "MultiBand");
        ASSERT_EQ(program, Unit(cUnitTwo)->GetIFXDSPProgType());
        auto* panel = qobject_cast<cMultiBCompressorControlUnitBase*>(BuildPanel(cUnitTwo));
        ASSERT_NE(nullptr, panel);
        Deliver();
        // The high band's ratio: the third place of the group on three bands.
        const int hf = panel->GetBandCount() - 1;
        FromEngine(12 + hf, 0x8340);
        ASSERT_TRUE(WaitUntil([&] {
            Deliver();
            return ValueOf(panel->mBandRatioDriver[hf]) == 0x8340;
        }));
        EXPECT_DOUBLE_EQ(cMultiBCompWidget::GetRatioMultiplier(52), panel->mGraph->GetMBCBand(hf)->mRatioMultiplier);
        EXPECT_EQ(QStringLiteral("20 :1"), panel->mBandRatioDriver[hf]->GetText());
        DeletePanel();
    }
}

namespace FXBandPanelsTest
{
QImage Face(QWidget* panel)
{
    // Pending events go first, so queued layout and label changes are in the picture. The white
    // ground makes pixels that the panel leaves unpainted stand out from the black ones checked
    // below.
    QCoreApplication::processEvents();
    QImage picture(panel->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    panel->render(&picture);
    return picture;
}

// A frame's outer pixels are black, and its meter sits inside it by the
// margins: 2 on the outer side, top and bottom, 1 towards the neighbour.
void ExpectFramedMeters(const QImage& face, QWidget* panel, QWidget* leftFrame, QWidget* left, QWidget* rightFrame,
                        QWidget* right)
{
    const QSize frame = leftFrame->size();
    // Margins of 2 and 1 take 3 off the width, 2 and 2 take 4 off the height: a 10 x 59 frame at
    // scale 1 holds a 7 x 55 meter, at x 2 on the left and x 1 on the right. The margins are
    // pixels and do not grow with the scale.
    EXPECT_EQ(QRect(2, 2, frame.width() - 3, frame.height() - 4), left->geometry());
    EXPECT_EQ(QRect(1, 2, frame.width() - 3, frame.height() - 4), right->geometry());
    for (QWidget* f : {leftFrame, rightFrame})
    {
        const QPoint corner = f->mapTo(panel, QPoint(0, 0));
        EXPECT_EQ(qRgb(0, 0, 0), face.pixel(corner)) << f->geometry().x();
        EXPECT_EQ(qRgb(0, 0, 0), face.pixel(corner + QPoint(0, f->height() - 1)));
    }
}
} // namespace FXBandPanelsTest

class FXBandPanelPictures : public cBandPanelFixture, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
    QString Name(const QString& what) const
    {
        return QStringLiteral("%1_%2").arg(what, Scale() == 1.0 ? QStringLiteral("1") : QStringLiteral("1.5"));
    }
    void Save(QWidget* panel, const QString& what)
    {
        EXPECT_TRUE(Gallery::Save(Face(panel), QStringLiteral("FXBandPanels"), Name(what)));
    }
    void ShowPanel(QWidget* panel)
    {
        Deliver();
        mForm->resize(panel->size());
        mForm->show();
        panel->show();
        QCoreApplication::processEvents();
    }
};

TEST_P(FXBandPanelPictures, TheDynamicEQOnBothPagesAndGraphSizes)
{
    cDynamicEQ4ControlUnit* panel = BuildDynEQ();
    ShowPanel(panel);
    // Bands in, so that no fade lies over the columns.
    for (int b = 0; b < 4; ++b)
        panel->mBandInSwitch[b]->SetState(1);
    EXPECT_EQ(cFXGUIIdentity::GetFXSize(), panel->size());
    // At scale 1 the design units are the pixels, which lets the graph's place be checked without
    // going through GetResizedRect.
    if (Scale() == 1.0)
        EXPECT_EQ(QRect(137, 5, 515, 140), panel->mGraph->geometry());
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(216 + 131 * b, 160, 34, 34),
                  panel->mBandCutBoostControl[b]->geometry());
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(42, 5, 4, 34), panel->mBandThresholdFocusedMeter[b]->geometry());
        const QSize cut = panel->mBandCutMeterFrame[b]->size();
        EXPECT_EQ(QRect(2, 2, cut.width() - 4, cut.height() - 4), panel->mBandCutMeter[b]->geometry());
    }
    QImage face = Face(panel);
    ExpectFramedMeters(face, panel, panel->mLeftTapMeterFrame, panel->mLeftTapMeter, panel->mRightTapMeterFrame,
                       panel->mRightTapMeter);
    EXPECT_EQ(qRgb(0, 0, 0), face.pixel(panel->mBandCutMeterFrame[1]->geometry().topLeft()));
    Save(panel, QStringLiteral("DynamicEQ_Thresh"));

    panel->mPageSelector->SetSelectedButtonIndex(1);
    Save(panel, QStringLiteral("DynamicEQ_Filter"));
    panel->ToggleGraphMode();
    face = Face(panel);
    // The large graph covers the band columns: no cut meter frame shows.
    const QPoint column = panel->mBandWidthControl[1]->geometry().center();
    // The width box of band 1 is centred near (311, 210) in design units: below the small graph's
    // foot at 145 and inside the large one, which reaches down to 267.
    EXPECT_EQ(panel->mGraph->geometry().contains(column), true);
    EXPECT_TRUE(Gallery::Save(face, QStringLiteral("FXBandPanels"), Name(QStringLiteral("DynamicEQ_LargeGraph"))));
}

TEST_P(FXBandPanelPictures, TheMultibandPanelsInBothGraphSizes)
{
    for (eIFXDSPProgType program : {cFourBandProgram, cThreeBandProgram})
    {
        SCOPED_TRACE(int(program));
        cMultiBCompressorControlUnitBase* panel = BuildMBC(program);
        ShowPanel(panel);
        for (int b = 0; b < panel->GetBandCount(); ++b)
            panel->mBandInSwitch[b]->SetState(b != 1);
        const bool four = program == cFourBandProgram;
        const int panelX[] = {100, 247, 394, 541};
        const int threeX[] = {139, 320, 501};
        for (int b = 0; b < panel->GetBandCount(); ++b)
        {
            EXPECT_EQ(cFXGUIIdentity::GetResizedRect(four ? panelX[b] : threeX[b], 175, 138, 94),
                      panel->mBandPanel[b]->geometry());
            EXPECT_EQ(cFXGUIIdentity::GetResizedRect(80, 63, 54, 27), panel->mBandRatioControl[b]->geometry());
            EXPECT_EQ(cFXGUIIdentity::GetResizedRect(2, 132, 93, 138), panel->mAttackReleaseBox[b]->geometry());
        }
        const QImage face = Face(panel);
        ExpectFramedMeters(face, panel, panel->mLeftTapMeterFrame, panel->mLeftTapMeter, panel->mRightTapMeterFrame,
                           panel->mRightTapMeter);
        const QString name = four ? QStringLiteral("MultiBCompFour") : QStringLiteral("MultiBCompThree");
        Save(panel, name);
        panel->ToggleGraphMode();
        Save(panel, name + QStringLiteral("_LargeGraph"));
        // Laying out again gives the same places.
        const QRect graph = panel->mGraph->geometry();
        // Called while the graph is large, so a layout that fell back to the small size would be
        // caught.
        panel->LayoutComponents();
        EXPECT_EQ(graph, panel->mGraph->geometry());
        DeletePanel();
    }
}

namespace FXBandPanelsTest
{
// The label's light letters in a design rectangle of the panel's picture:
// its pixels far brighter than the dark face, the grey marks of a knob's
// travel and the meters' green left out.
int LetterPixels(const QImage& face, const QRect& design)
{
    const QRect r = cFXGUIIdentity::GetResizedRect(design.x(), design.y(), design.width(), design.height());
    int count = 0;
    // QRect's right and bottom are the last pixels inside it, hence the <= in both loops. The
    // rectangle comes in design units and is scaled first, so at 1.5 the same strip holds more
    // pixels and the count grows with it.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(face.pixel(x, y)) >= 200)
                ++count;
    return count;
}
} // namespace FXBandPanelsTest

// The band columns' controls are named on the face where the panels put the
// controls, in the strips the controls leave free: each label's letters
// stand there, and the dynamic EQ's labels come and go with their page.
TEST_P(FXBandPanelPictures, TheBandColumnsNameTheirControlsBesideThem)
{
    cDynamicEQ4ControlUnit* eq = BuildDynEQ();
    ShowPanel(eq);
    for (int b = 0; b < 4; ++b)
        eq->mBandInSwitch[b]->SetState(1);
    // Each page's texts whole in their boxes, its labels among them.
    const auto expectWhole = [eq](const char* page) {
        // Check returns the texts that do not fit their boxes; each becomes a failure naming the
        // page and the text, and an empty list passes.
        for (const sTextMisfit& misfit : cTextFitCheck::Check({eq}, {}))
            ADD_FAILURE() << page << ": " << misfit.Describe().toStdString();
    };
    const QImage thresh = Face(eq);
    expectWhole("Thresh");
    eq->mPageSelector->SetSelectedButtonIndex(1);
    const QImage filter = Face(eq);
    expectWhole("Filter");
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE("dynamic EQ band " + std::to_string(b));
        const int x = 131 * b;
        // "Release" between the graph's foot (y 145) and its switch at
        // (141, 158, 45, 30); "Cut/Boost" under its rotary (216, 160, 34, 34),
        // above the boost meter at y 207; "Threshold" between the release
        // switch and the cut meter (140, 207, 48, 9), over the threshold box.
        EXPECT_GE(LetterPixels(thresh, QRect(141 + x, 145, 45, 13)), 10) << "Release";
        // The strips follow from the neighbours: the rotary ends at 160 + 34 = 194 and the boost
        // meter starts at 207, leaving 13 units for "Cut/Boost"; the release switch ends at 158 +
        // 30 = 188, leaving 19 for "Threshold". The search must stay inside them, as bright pixels
        // of a box would count as letters.
        EXPECT_GE(LetterPixels(thresh, QRect(209 + x, 194, 48, 13)), 10) << "Cut/Boost";
        EXPECT_GE(LetterPixels(thresh, QRect(140 + x, 188, 48, 19)), 10) << "Threshold";
        // "Frequency" between the graph's foot and its box (144, 161, 73, 28),
        // wider than "Release": its right end stands on the "Filter" page only.
        EXPECT_GE(LetterPixels(filter, QRect(144 + x, 145, 73, 16)), 10) << "Frequency";
        // "Release" is searched up to x 186 and this slice starts at 192, so bright pixels here
        // can come from the longer word alone: at least one on the Filter page, none on the Thresh
        // page.
        EXPECT_GE(LetterPixels(filter, QRect(192 + x, 145, 13, 12)), 1) << "Frequency's end";
        EXPECT_EQ(LetterPixels(thresh, QRect(192 + x, 145, 13, 12)), 0) << "Frequency on the Thresh page";
        // Between the width box and the threshold meter, which stands at
        // (230, 174) on the "Filter" page: "Cut/Boost" on its own page only.
        EXPECT_GE(LetterPixels(thresh, QRect(218 + x, 194, 11, 13)), 1) << "Cut/Boost's middle";
        EXPECT_EQ(LetterPixels(filter, QRect(218 + x, 194, 11, 13)), 0) << "Cut/Boost on the Filter page";
    }
    DeletePanel();

    for (eIFXDSPProgType program : {cFourBandProgram, cThreeBandProgram})
    {
        cMultiBCompressorControlUnitBase* panel = BuildMBC(program);
        ShowPanel(panel);
        for (int b = 0; b < panel->GetBandCount(); ++b)
            panel->mBandInSwitch[b]->SetState(1);
        const QImage face = Face(panel);
        const int fourX[] = {100, 247, 394, 541};
        const int threeX[] = {139, 320, 501};
        for (int b = 0; b < panel->GetBandCount(); ++b)
        {
            SCOPED_TRACE("program " + std::to_string(int(program)) + " band " + std::to_string(b));
            const int x = program == cFourBandProgram ? fourX[b] : threeX[b];
            // Between the graph's foot (y 168) and the band panel's in switch
            // (6, 14) and threshold meter (62, 15): "Threshold"; above the
            // gain box (80, 15, 54, 27): "Gain"; between it and the ratio box
            // (80, 63, 54, 27): "Ratio". The band panel stands at (x, 175).
            EXPECT_GE(LetterPixels(face, QRect(x + 6, 168, 71, 21)), 10) << "Threshold";
            // The band panel starts at y 175, so its gain box runs from 190 to 217 and its ratio
            // box starts at 238. "Gain" has the 22 units from the graph's foot at 168 to 190,
            // "Ratio" the 21 from 217 to 238.
            EXPECT_GE(LetterPixels(face, QRect(x + 80, 168, 54, 22)), 10) << "Gain";
            EXPECT_GE(LetterPixels(face, QRect(x + 80, 217, 54, 21)), 10) << "Ratio";
        }
        DeletePanel();
    }
}

// Runs the picture tests once at each scale. Name puts the scale into the picture's name, so the
// two runs do not overwrite each other's files.
INSTANTIATE_TEST_SUITE_P(Scales, FXBandPanelPictures, ::testing::Values(1.0, 1.5));
