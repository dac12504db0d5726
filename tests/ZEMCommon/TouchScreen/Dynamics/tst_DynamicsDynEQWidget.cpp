// The dynamic-EQ graph: axes, curves against the analogue responses, static
// gains, the cut/boost walk and frequency drags, mouse and touch, pictures at
// both scales, and meters arriving from the message pump while it paints.

#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQMeterNetObject.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"

#include "DynamicsGraphTestSupport.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <memory>
#include <thread>
#include <vector>

namespace DynamicsDynEQWidgetTest
{
using namespace DynamicsGraphTest;

// The word of column 403 of 665 (about 1 kHz): a band there has its centre on a column.
constexpr UWORD cColumn403Word = 6091 + (56621 - 6091) * 403 / 665;

// Built on the first call rather than at program start, because it takes a font from the font
// manager, which the fixture's SetUp initialises first.
const sGraphStyleData& Style()
{
    static const sGraphStyleData style(cFontManager::Instance()->mScaledFont10, 0, 3, 1, 0, QColor(0, 112, 0),
                                       QColor(0, 160, 80), QColor(0, 0, 0), QColor(230, 230, 230));
    return style;
}

// The tables are static so that they live as long as the scale that is given their addresses. The
// counts 7, 4, 1, 1 and 3, 3 must match the array lengths and follow the order of the arrays. A
// frequency word stands for 4 x 2^(word / 4608) Hz: 36707 / 4608 is about 7.966, which gives 1
// kHz.
const sGainFreqGraphLineDataWithLegend& Scale()
{
    static const unsigned short minorFreqs[] = {15307, 21398, 26007, 32098, 41314, 47406, 52014};
    static const unsigned short majorFreqs[] = {36707};
    static const int minorGains[] = {-12, -6, 6, 12};
    static const int majorGains[] = {0};
    static const sGainFreqGraphLineData lines(minorFreqs, minorGains, majorFreqs, majorGains, 7, 4, 1, 1);
    static const sGraphLegend freqs[] = {{21398, "100"}, {36707, "1k"}, {52014, "10k"}};
    static const sGraphLegend gains[] = {{-12, "-12"}, {0, "0"}, {12, "12"}};
    static const sGainFreqGraphLineDataWithLegend scale(&lines, freqs, gains, 3, 3);
    return scale;
}

// The form's side: records what the graph reports; the cut/boost table runs
// from factor -0.96 (index 0) through 0 (index 54) to +0.96 (index 108).
class cRecordingDriver : public iDynamicsDynEQGraphDriver
{
public:
    void DynEQFrequencyDragged(eOctiveDynEQBandSubType band, UWORD freq) override { mFreqs.push_back({band, freq}); }
    // The letter tells the two drag modes apart in one list: 'f' for frequency here, 'g' for gain
    // below.
    void DynEQFrequencyDragpointActive(eOctiveDynEQBandSubType band) override { mActive.push_back({band, 'f'}); }
    void DynEQCutBoostDragged(eOctiveDynEQBandSubType band, UWORD index) override { mIndexes.push_back({band, index}); }
    void DynEQCutBoostDragpointActive(eOctiveDynEQBandSubType band) override { mActive.push_back({band, 'g'}); }
    // An index outside the table gets the factor of the nearest end, so a walk that steps past 0
    // or 108 still gets a number.
    double DynEQGetRatioForCutBoost(signed char index) override { return Factor(std::clamp<int>(index, 0, 108)); }
    // Linear in the index, about 0.0178 a step: index 40 gives -14 / 54 x 0.96, about -0.249.
    static double Factor(int index) { return (index - 54) / 54.0 * 0.96; }

    std::vector<std::pair<int, UWORD>> mFreqs;
    std::vector<std::pair<int, UWORD>> mIndexes;
    std::vector<std::pair<int, char>> mActive;
};

class DynamicsDynEQWidgetTest : public cDynamicsGraphFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: the graph needs the initialised font manager and the shown parent
        // window.
        cDynamicsGraphFixture::SetUp();
        MakeGraph(QSize(665, 320));
    }
    void DropGraph() override { mGraph.reset(); }

    void MakeGraph(QSize size, cDynamicsImages* images = nullptr)
    {
        // The old graph goes before the new one is built. With the assignment alone both would
        // exist for a moment, with meter objects of the same name.
        mGraph.reset();
        mGraph =
            std::make_unique<cDynamicsDynEQWidget>(&mDriver, images, *cFontManager::Instance(),
                                                   "Test Dyn 01 DynEQ Meter Netobject", &Style(), &Scale(), &mParent);
        mGraph->resize(size);
        mGraph->show();
        // Events posted while the graph was made, sized and shown are delivered before a test
        // looks at it.
        QCoreApplication::sendPostedEvents();
    }

    // Counts from 0, as the band enum does: Band(3) is DYNEQ_BAND_4.
    cDynamicsDynEQBand& Band(int band) { return *mGraph->GetBand(band); }

    // A static gain g in dB: above a -12 dBFS threshold with factor g / 12.
    void SetStaticGain(int band, double gain, UBYTE index = 54)
    {
        // Above the threshold the static gain is the distance from the threshold up to 0 dBFS
        // times the factor. For +6 dB the factor is 6 / 12 = 0.5, and 12 x 0.5 gives the 6 back.
        // The index is passed on as given and is not worked out from the gain.
        mGraph->SetAboveBelow(eOctiveDynEQBandSubType(band), true);
        mGraph->SetThreshdBFS(eOctiveDynEQBandSubType(band), -12.0);
        mGraph->SetRatioG(eOctiveDynEQBandSubType(band), gain / 12.0, index);
    }

    // One meter word per band (as the metering sends it), delivered.
    void Meters(const std::vector<SWORD>& words)
    {
        const UWORD handle = mGraph->GetMeterNetObject()->GetHandle();
        for (size_t band = 0; band < words.size(); ++band)
        {
            // High byte first. A meter of +12 dB is sent as 12 x 256 - 4608 = -1536, which is
            // 0xFA00, so the bytes are 0xFA and 0x00.
            const unsigned char payload[] = {UBYTE(UWORD(words[band]) >> 8), UBYTE(words[band] & 0xFF)};
            Post(handle, UWORD(256 + band), payload, 2);
        }
        Pump();
    }

    // The dB value of a row, for a graph 320 pixels high only: 32 dB at 10 pixels each with 0 dB
    // at row 160, so row 100 is 16 - 10 = +6 dB.
    double Level(double y) const { return 16.0 - y / 10.0; }

    cRecordingDriver mDriver;
    std::unique_ptr<cDynamicsDynEQWidget> mGraph;
};

TEST_F(DynamicsDynEQWidgetTest, AxesAndBandRangesFollowTheSize)
{
    // (36707 - 6091) / (56621 - 6091) x 665 is about 402.9.
    EXPECT_NEAR(402.9, mGraph->GetGraphPosFromFreq(36707), 0.05);
    EXPECT_DOUBLE_EQ(0.0, mGraph->GetGraphPosFromFreq(6091));
    EXPECT_DOUBLE_EQ(665.0, mGraph->GetGraphPosFromFreq(56621));
    EXPECT_EQ(6091, mGraph->GetFreqFromGraphPos(0.0));
    EXPECT_EQ(56621, mGraph->GetFreqFromGraphPos(665.0));
    EXPECT_DOUBLE_EQ(160.0, mGraph->GetZerodBY());
    EXPECT_DOUBLE_EQ(100.0, mGraph->GetGraphPosFromGain(6.0));
    // The two gain conversions use different units: a position is asked for in dB, but a gain
    // comes back in 1/256 dB, so the bottom row's -16 dB reads -4096.
    EXPECT_DOUBLE_EQ(-16.0 * 256, mGraph->GetGainFromGraphPos(320.0));
    // Bands: 40 Hz to 18 kHz, -15 to +15 dB.
    EXPECT_EQ(int(mGraph->GetGraphPosFromFreq(15307)), Band(0).mMinX);
    // The limits are whole pixels, cut and not rounded: the top frequency lies at about 655.8 and
    // gives 655.
    EXPECT_EQ(int(mGraph->GetGraphPosFromFreq(55921)), Band(0).mMaxX);
    EXPECT_EQ(10, Band(3).mTopY);
    EXPECT_EQ(310, Band(3).mBottomY);

    // A resize rebuilds the arrays and puts every band's point and readout back.
    mGraph->SetFreq(DYNEQ_BAND_2, 26007);
    // At half the height a dB takes 5 pixels and the 0 dB row moves from 160 to 80.
    mGraph->resize(400, 160);
    // The graph is painted at its new size before the curve arrays and the points are read.
    mGraph->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(size_t(400), Band(1).mStaticCurve.size());
    EXPECT_DOUBLE_EQ(80.0, mGraph->GetZerodBY());
    EXPECT_DOUBLE_EQ(mGraph->GetGraphPosFromFreq(26007), Band(1).GetDragPointX());
    EXPECT_DOUBLE_EQ(80.0, Band(1).GetDragPointY());
    // The readout need not be centred on its point; it passes as long as the point is within its
    // width, give or take 2 pixels.
    EXPECT_NEAR(mGraph->GetGraphPosFromFreq(26007), mGraph->GetTextHover(1)->geometry().center().x(),
                mGraph->GetTextHover(1)->width() / 2 + 2);
}

// Each type at a gain against its analogue response written out here.
TEST_F(DynamicsDynEQWidgetTest, CurvesMatchTheAnalogueResponses)
{
    // On the centre frequency s * s and w0 * w0 cancel, which leaves exactly a whatever the Q.
    // With a = 1 the two halves of the fraction are equal and the curve is flat.
    const auto bell = [](double w, double w0, double q, double a) {
        const std::complex<double> s(0, w);
        return (s * s + a * (w0 / q) * s + w0 * w0) / (s * s + (w0 / q) * s + w0 * w0);
    };
    // Q is given in 1/256 steps, so 1024 is a Q of 4. The shelf formulas below do not use it.
    const struct
    {
        const char* mCase;
        cDynamicsDynEQBand::eOctiveDynEQBandType mType;
        int mQ;
        double mGain;
    } rows[] = {
        {"bell Q 1, +6 dB", cDynamicsDynEQBand::BELL, 256, 6.0},
        {"bell Q 4, -12 dB", cDynamicsDynEQBand::BELL, 1024, -12.0},
        {"low shelf, +9 dB", cDynamicsDynEQBand::LOW_SHELF, 256, 9.0},
        {"high shelf, -15 dB", cDynamicsDynEQBand::HIGH_SHELF, 256, -15.0},
        {"bell at 0 dB", cDynamicsDynEQBand::BELL, 512, 0.0},
        {"low shelf at 0 dB", cDynamicsDynEQBand::LOW_SHELF, 256, 0.0},
        {"high shelf at 0 dB", cDynamicsDynEQBand::HIGH_SHELF, 256, 0.0},
    };
    for (const auto& row : rows)
    {
        mGraph->SetFreq(DYNEQ_BAND_1, cColumn403Word);
        mGraph->SetEQTypeAndQ(DYNEQ_BAND_1, row.mType, row.mQ);
        SetStaticGain(0, row.mGain);
        // Painting brings the curves up to date with the new settings, so it has to come between
        // the setters and the reads.
        mGraph->grab();
        // ColumnOmega cuts its word to a whole number just as cColumn403Word does, to 36712 for
        // column 403. The expected centre is therefore exactly the band's own, which the 1e-9
        // tolerance depends on.
        const double w0 = ColumnOmega(403, 665);
        const double a = std::pow(10.0, row.mGain / 20.0);
        for (int i = 0; i < 665; ++i)
        {
            const double w = ColumnOmega(i, 665);
            const std::complex<double> s(0, w);
            // Towards low frequencies the low shelf tends to a and the high shelf to 1; towards
            // high frequencies it is the other way round.
            const std::complex<double> h = row.mType == cDynamicsDynEQBand::BELL        ? bell(w, w0, row.mQ / 256.0, a)
                                           : row.mType == cDynamicsDynEQBand::LOW_SHELF ? (s + a * w0) / (s + w0)
                                                                                        : (a * s + w0) / (s + w0);
            // An assertion that stops at the first wrong column, since a wrong curve would
            // otherwise report up to 665 failures.
            ASSERT_NEAR(20.0 * std::log10(std::abs(h)), Level(Band(0).mStaticCurve[size_t(i)]), 1e-9)
                << row.mCase << " column " << i;
        }
        // With no meter the dynamic curve is the flat 0 dB line.
        for (double y : Band(0).mDynamicCurve)
            ASSERT_NEAR(160.0, y, 1e-9) << row.mCase;
    }
    // The +6 dB bell peaks at row 100 on its centre column; the shelves reach their gain at the far end.
    SetStaticGain(0, 6.0);
    mGraph->SetEQTypeAndQ(DYNEQ_BAND_1, cDynamicsDynEQBand::BELL, 256);
    mGraph->grab();
    EXPECT_NEAR(100.0, Band(0).mStaticCurve[403], 1e-9);
    // Rows grow downwards, so the smallest y is the highest gain.
    EXPECT_NEAR(100.0, *std::min_element(Band(0).mStaticCurve.begin(), Band(0).mStaticCurve.end()), 1e-9);
    mGraph->SetEQTypeAndQ(DYNEQ_BAND_1, cDynamicsDynEQBand::LOW_SHELF, 256);
    mGraph->grab();
    EXPECT_NEAR(6.0, Level(Band(0).mStaticCurve[0]), 0.05);
    // A first-order shelf only approaches its end value. Near 20 kHz, some 20 times the centre
    // frequency, about 0.03 dB of the +6 dB shelf is left, hence the wide tolerance.
    EXPECT_NEAR(0.0, Level(Band(0).mStaticCurve[664]), 0.05);
    mGraph->SetEQTypeAndQ(DYNEQ_BAND_1, cDynamicsDynEQBand::HIGH_SHELF, 256);
    mGraph->grab();
    EXPECT_NEAR(0.0, Level(Band(0).mStaticCurve[0]), 0.05);
    EXPECT_NEAR(6.0, Level(Band(0).mStaticCurve[664]), 0.05);
}

TEST_F(DynamicsDynEQWidgetTest, StaticGainAndMeterGainStayWithinFifteenDecibels)
{
    // For the rows above the threshold the gain is the negated threshold times the factor: 40 x
    // 0.6 = 24 dB, held at 15. The drag point then sits at 160 - 10 x 15 = row 10, so the limit
    // shows in the point as well as in the gain.
    const struct
    {
        const char* mCase;
        bool mAbove;
        double mThreshold;
        double mFactor;
        double mGain;
        double mPointY;
    } rows[] = {
        {"above -20, -0.5", true, -20.0, -0.5, -10.0, 260.0},
        {"below -20, -0.5: -30 limited", false, -20.0, -0.5, -15.0, 310.0},
        {"above -40, +0.6: +24 limited", true, -40.0, 0.6, 15.0, 10.0},
        {"index 54, factor 0", true, -30.0, 0.0, 0.0, 160.0},
    };
    for (const auto& row : rows)
    {
        mGraph->SetAboveBelow(DYNEQ_BAND_3, row.mAbove);
        mGraph->SetThreshdBFS(DYNEQ_BAND_3, row.mThreshold);
        mGraph->SetRatioG(DYNEQ_BAND_3, row.mFactor, 54);
        mGraph->grab();
        EXPECT_DOUBLE_EQ(row.mGain, Band(2).mStaticGain) << row.mCase;
        EXPECT_DOUBLE_EQ(row.mPointY, Band(2).GetDragPointY()) << row.mCase;
    }
    // Meters beyond either limit are drawn at the limit: +20 dB and -20 dB (words less 18 dB).
    mGraph->SetFreq(DYNEQ_BAND_1, cColumn403Word);
    // Both bands go on a column's exact frequency. The default 1 kHz word, 36707, lies slightly
    // beside column 403, whose word is 36712, and the curve would not have its extreme on the
    // column that is checked.
    mGraph->SetFreq(DYNEQ_BAND_2, cColumn403Word);
    for (int i = 0; i < 4; ++i)
        Meters({SWORD(20 * 256 - 4608), SWORD(-20 * 256 - 4608), -4608, -4608});
    mGraph->grab();
    EXPECT_NEAR(15.0, Level(Band(0).mDynamicCurve[403]), 1e-9);
    EXPECT_NEAR(-15.0, Level(Band(1).mDynamicCurve[403]), 1e-9);
}

TEST_F(DynamicsDynEQWidgetTest, SettersRefuseABandOutOfRange)
{
    // The bands are 0 to 3, so 4 is the first value out of range.
    const eOctiveDynEQBandSubType band = eOctiveDynEQBandSubType(4);
    cTraceCapture trace;
    mGraph->SetAboveBelow(band, true);
    mGraph->SetRatioG(band, 0.5, 80);
    mGraph->SetThreshdBFS(band, -10.0);
    mGraph->SetFreq(band, 20000);
    mGraph->SetEQTypeAndQ(band, cDynamicsDynEQBand::LOW_SHELF, 300);
    EXPECT_TRUE(trace.Contains("Band out of range! AboveBelow Band: 4"));
    EXPECT_TRUE(trace.Contains("Band out of range! RatioG Band: 4"));
    EXPECT_TRUE(trace.Contains("Band out of range! ThreshdBFS Band: 4"));
    // SetFreq and SetEQTypeAndQ report with the same words and no setting name, so the two are
    // counted together; the three messages above have a name before "Band:" and do not match this
    // text.
    EXPECT_EQ(2, trace.CountPrinted("Band out of range! Band: 4"));
}

// Gestures. The bands start together at 1 kHz, 0 dB: (402.9, 160).
class DynamicsDynEQGestureTest : public DynamicsDynEQWidgetTest
{
protected:
    void SetUp() override
    {
        // The graph has to exist before its drag points can be switched on.
        DynamicsDynEQWidgetTest::SetUp();
        mDevice = QTest::createTouchDevice();
        mGraph->SetDrawDragPoints(true);
    }
    // Cut to whole pixels, as a mouse position is: the starting point 402.9 becomes 402.
    QPoint PointOf(int band) { return QPoint(int(Band(band).GetDragPointX()), int(Band(band).GetDragPointY())); }

    QTouchDevice* mDevice = nullptr;
};

TEST_F(DynamicsDynEQGestureTest, PressTakesTheNearestBandAndTiesGoToTheHigherBand)
{
    // All four on one point: band 4 is tried first and wins.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, PointOf(0));
    EXPECT_EQ(&Band(3), mGraph->GetDraggedBand());
    EXPECT_EQ(DYNEQ_BAND_4, mGraph->GetLastSelectedBand());
    ASSERT_EQ(1u, mDriver.mActive.size());
    EXPECT_EQ((std::pair<int, char>(3, 'f')), mDriver.mActive[0]);
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, PointOf(0));
    EXPECT_EQ(nullptr, mGraph->GetDraggedBand());

    // Band 1 at 100 Hz, band 2 at 200 Hz: a press nearer band 2 takes it, in gain mode.
    mGraph->SetFreq(DYNEQ_BAND_1, 21398);
    mGraph->SetFreq(DYNEQ_BAND_2, 26007);
    mGraph->SetDragModeIsGain(true);
    const int x1 = PointOf(0).x();
    const int x2 = PointOf(1).x();
    // The points are at x 201 and 262, so the press lands at (201 + 524) / 3 = 241: 40 pixels from
    // band 1 and 21 from band 2.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint((x1 + 2 * x2) / 3, 160));
    EXPECT_EQ(&Band(1), mGraph->GetDraggedBand());
    EXPECT_EQ((std::pair<int, char>(1, 'g')), mDriver.mActive.back());
    // Far from every point (32 px or more from each box): released.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x2, 160 + 8 + 32));
    // There was no release after the last press, so it is this press that lets band 2 go. The
    // driver is not told about it: the count stays at 2.
    EXPECT_EQ(nullptr, mGraph->GetDraggedBand());
    EXPECT_EQ(2u, mDriver.mActive.size());
}

TEST_F(DynamicsDynEQGestureTest, FrequencyDragsStopAtTheBandRange)
{
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, PointOf(0));
    // Pixel 2 is far left of the band's lowest x, 121, so the reported word must stop at the
    // range's lower end.
    MouseDrag(mGraph.get(), QPoint(2, 160));
    ASSERT_FALSE(mDriver.mFreqs.empty());
    EXPECT_EQ((std::pair<int, UWORD>(3, 15307)), mDriver.mFreqs.back());
    MouseDrag(mGraph.get(), QPoint(664, 160));
    EXPECT_EQ((std::pair<int, UWORD>(3, 55921)), mDriver.mFreqs.back());
    EXPECT_EQ(Band(3).mMaxX, int(Band(3).GetDragPointX()));
    MouseDrag(mGraph.get(), QPoint(403, 160));
    // One pixel is 50530 / 665, about 76 word steps, so 80 allows for a whole-pixel mouse
    // position.
    EXPECT_NEAR(36707, mDriver.mFreqs.back().second, 80);
}

// The walk: threshold -10 dBFS above gives index 0 at -9.6 dB; at -20 dBFS
// index 11 is the first to reach -15 dB and index 97 the first to reach +15.
TEST_F(DynamicsDynEQGestureTest, CutBoostWalkStopsAtTheTableEndOrTheLimit)
{
    mGraph->SetDragModeIsGain(true);
    const struct
    {
        const char* mCase;
        double mThreshold;
        int mTargetY;
        int mExpected;
    } rows[] = {
        {"-10 dBFS to the bottom: index 0", -10.0, 319, 0},
        {"-10 dBFS to the top: index 108", -10.0, 0, 108},
        {"-20 dBFS to the bottom: first at -15 dB", -20.0, 319, 11},
        {"-20 dBFS to the top: first at +15 dB", -20.0, 0, 97},
        {"-20 dBFS to -5 dB: the nearest index", -20.0, 210, 40},
        {"onto its own point: nothing", -20.0, 160, -1},
    };
    for (const auto& row : rows)
    {
        // Cleared for each row, so that the count below belongs to one drag alone.
        mDriver.mIndexes.clear();
        mGraph->SetAboveBelow(DYNEQ_BAND_4, true);
        mGraph->SetThreshdBFS(DYNEQ_BAND_4, row.mThreshold);
        // Back to index 54 and factor 0, so each walk starts from row 160 whatever the row before
        // did. The driver here only records indexes and does not set the graph's ratio.
        mGraph->SetRatioG(DYNEQ_BAND_4, 0.0, 54);
        // Painted first, so that the drag point has returned to its row before the press looks for
        // it.
        mGraph->grab();
        QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, PointOf(3));
        ASSERT_EQ(&Band(3), mGraph->GetDraggedBand()) << row.mCase;
        MouseDrag(mGraph.get(), QPoint(PointOf(3).x(), row.mTargetY));
        QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(PointOf(3).x(), row.mTargetY));
        // -1 marks a drag that must report nothing: its target is the row the point is already on.
        if (row.mExpected < 0)
        {
            EXPECT_TRUE(mDriver.mIndexes.empty()) << row.mCase;
            continue;
        }
        // One move gives one report with the final index, however many indexes the walk passes. At
        // -20 dBFS a step is about 0.356 dB: index 12 gives -14.93 dB and index 11 gives -15.29,
        // so the walk down ends at 11.
        ASSERT_EQ(1u, mDriver.mIndexes.size()) << row.mCase;
        EXPECT_EQ((std::pair<int, UWORD>(3, UWORD(row.mExpected))), mDriver.mIndexes[0]) << row.mCase;
    }
    // The nearest index to -5 dB at -20 dBFS: gain 20 x factor, factor (i - 54) / 54 x 0.96.
    EXPECT_LT(std::abs(20 * cRecordingDriver::Factor(40) + 5), std::abs(20 * cRecordingDriver::Factor(39) + 5));
    EXPECT_LT(std::abs(20 * cRecordingDriver::Factor(40) + 5), std::abs(20 * cRecordingDriver::Factor(41) + 5));
}

TEST_F(DynamicsDynEQGestureTest, TouchFollowsOneFingerAndOnlyWhilePointsAreShown)
{
    // Moved away from the others so that the two fingers touch different bands, at x 201 and 402.
    mGraph->SetFreq(DYNEQ_BAND_1, 21398);
    const QPointF band1 = PointOf(0);
    const QPointF band4 = PointOf(3);
    // Two fingers at once: the last of the list is taken.
    EXPECT_TRUE(SendTouch(mGraph.get(), mDevice, QEvent::TouchBegin, {{1, band1}, {2, band4}}));
    EXPECT_EQ(&Band(3), mGraph->GetDraggedBand());
    // Tracked: finger 1 is ignored, finger 2 drags; lifting keeps the band.
    SendTouch(mGraph.get(), mDevice, QEvent::TouchUpdate, {{1, QPointF(10, 160)}, {2, band4 + QPointF(-50, 0)}});
    ASSERT_FALSE(mDriver.mFreqs.empty());
    EXPECT_EQ(3, mDriver.mFreqs.back().first);
    // Had finger 1 at x 10 been followed, the point would have stopped at the band's left limit
    // near 121 rather than 50 pixels left of where it was.
    EXPECT_NEAR(band4.x() - 50, Band(3).GetDragPointX(), 1.0);
    EXPECT_TRUE(SendTouch(mGraph.get(), mDevice, QEvent::TouchEnd, {{2, band4}}));
    // This differs from the mouse, where a release clears the dragged band.
    EXPECT_EQ(&Band(3), mGraph->GetDraggedBand());

    // Points hidden: a touch is accepted and changes nothing; a mouse press still takes a band.
    mGraph->SetDrawDragPoints(false);
    // Hiding the points also drops the band that the lifted finger had left selected.
    EXPECT_EQ(nullptr, mGraph->GetDraggedBand());
    const size_t active = mDriver.mActive.size();
    EXPECT_TRUE(SendTouch(mGraph.get(), mDevice, QEvent::TouchBegin, {{5, band1}}));
    EXPECT_EQ(nullptr, mGraph->GetDraggedBand());
    EXPECT_EQ(active, mDriver.mActive.size());
    SendTouch(mGraph.get(), mDevice, QEvent::TouchEnd, {{5, band1}});
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, band1.toPoint());
    EXPECT_EQ(&Band(0), mGraph->GetDraggedBand());
}

TEST_F(DynamicsDynEQWidgetTest, SelectionTellsTheDriverAndTheHighlightFollows)
{
    mGraph->SetDragModeIsGain(true);
    mGraph->SelectBand(&Band(2));
    EXPECT_EQ(DYNEQ_BAND_3, mGraph->GetLastSelectedBand());
    EXPECT_EQ((std::pair<int, char>(2, 'g')), mDriver.mActive.back());
    mGraph->SelectBand(nullptr);
    // Selecting nothing sends the driver no message and keeps the last selected band.
    EXPECT_EQ(1u, mDriver.mActive.size());
    EXPECT_EQ(DYNEQ_BAND_3, mGraph->GetLastSelectedBand());
    mGraph->SelectTFTBand(DYNEQ_BAND_2);
    EXPECT_EQ(&Band(1), mGraph->GetTFTBand());
    mGraph->DeSelectTFTBand();
    EXPECT_EQ(nullptr, mGraph->GetTFTBand());
}

// The point the rotaries edit is crowned with the hollow-centre picture of
// the images the graph was given, and nothing else changes; without images
// it is a ring alone.
TEST_F(DynamicsDynEQWidgetTest, TheHighlightedPointIsCrownedWithTheGivenImagesPicture)
{
    cScreenScaling::SetScalingFactor(1.0);
    cDynamicsImages images;
    const QImage centre = images.GetOctiveTFTHollowCentre16();
    // Without a picture the two renderings could not differ and the comparison would say nothing.
    ASSERT_FALSE(centre.isNull());
    // Builds a new graph each time with the same settings, so the images are the one thing that
    // differs between the two pictures.
    const auto picture = [this](cDynamicsImages* given) {
        MakeGraph(QSize(665, 320), given);
        mGraph->SetDrawDragPoints(true);
        mGraph->SelectTFTBand(DYNEQ_BAND_3);
        return mGraph->grab().toImage();
    };
    const QImage plain = picture(nullptr);
    const QImage crowned = picture(&images);
    ASSERT_EQ(plain.size(), crowned.size());
    // The crown's size follows the screen scaling and its centre is the drag point of the graph
    // made last, which has the same settings as the first.
    QRect crown = cZEMScreenScaling::GetScaledGeometry(0, 0, centre.width(), centre.height());
    crown.moveCenter(QPoint(int(Band(2).GetDragPointX()), int(Band(2).GetDragPointY())));
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != crowned.pixel(x, y))
                ++(crown.contains(x, y) ? inside : outside);
    // Needed beside the check below, which would also pass if no crown were drawn.
    EXPECT_GT(inside, 0) << "the crown is drawn";
    EXPECT_EQ(outside, 0) << "nothing but the crown differs";
}

// Pictures at both scales: two bands in (a bell boosted by its meter, a cut
// high shelf highlighted for the rotaries), one out, then bypassed.
TEST_F(DynamicsDynEQWidgetTest, PicturesShowCurvesFillsAndDragPoints)
{
    using ColourProbe::Near;
    using ColourProbe::Over;
    for (double scale : {1.0, 1.5})
    {
        // Set before the graph is made, so that it is built at this scale; the fixture's TearDown
        // puts the scale back to 1.
        cScreenScaling::SetScalingFactor(scale);
        // Cut to whole pixels: at 1.5 the graph is 997 by 480.
        const QSize size(int(665 * scale), int(320 * scale));
        MakeGraph(size);
        mGraph->SetDrawDragPoints(true);
        for (int b = 0; b < 4; ++b)
            mGraph->SetEQBandIn(eOctiveDynEQBandSubType(b), b != 1);
        mGraph->SetFreq(DYNEQ_BAND_1, 36707);
        mGraph->SetFreq(DYNEQ_BAND_2, 21398);
        mGraph->SetFreq(DYNEQ_BAND_3, 47406);
        mGraph->SetFreq(DYNEQ_BAND_4, 52014);
        mGraph->SetEQTypeAndQ(DYNEQ_BAND_1, cDynamicsDynEQBand::BELL, 256);
        mGraph->SetEQTypeAndQ(DYNEQ_BAND_3, cDynamicsDynEQBand::HIGH_SHELF, 256);
        SetStaticGain(2, -12.0);
        SetStaticGain(1, 9.0);
        mGraph->SelectTFTBand(DYNEQ_BAND_3);
        // Band 1 at +12 dB now.
        for (int i = 0; i < 4; ++i)
            Meters({SWORD(12 * 256 - 4608), -4608, -4608, -4608});
        QImage image = mGraph->grab().toImage();
        const QString name = QStringLiteral("DynEQ_%1").arg(scale);
        EXPECT_TRUE(Gallery::Save(image, QStringLiteral("DynamicsGraphs"), name));

        // The height spans 32 dB at either scale: 10 pixels a dB at 1.0 and 15 at 1.5.
        const double ppdb = size.height() / 32.0;
        const auto x = [&](UWORD word) { return mGraph->GetGraphPosFromFreq(word); };
        const auto pixel = [&](double px, double py) { return image.pixelColor(int(px), int(py)); };
        // Background between grid lines; band 1's fill under its +12 dB peak.
        EXPECT_TRUE(Near(pixel((x(28702) + x(30615)) / 2, 2 * ppdb), QColor(0, 0, 0))) << qPrintable(name);
        // Three pixels beside the centre, clear of the major grid line at 1 kHz. Six dB below the
        // top is the +10 dB row, just under the +12 dB peak and so inside the fill.
        const double fillX = x(36707) + 3;
        const QColor fill = pixel(fillX, 6 * ppdb);
        EXPECT_GT(fill.red(), fill.green() + 60) << qPrintable(name) << " " << ColourProbe::Describe(fill);
        EXPECT_GT(fill.blue(), fill.green() + 30) << qPrintable(name) << " " << ColourProbe::Describe(fill);
        // The highlighted point: its highlight fill at the centre.
        const QColor centre = pixel(Band(2).GetDragPointX(), Band(2).GetDragPointY() - 3 * scale);
        EXPECT_TRUE(Near(centre, Over(QColor(247, 173, 52, 220), Qt::black), 30))
            << qPrintable(name) << " " << ColourProbe::Describe(centre);
        // Band 2 is out: its static curve grey (shaded over two rows).
        const int greyX = int(x(21398)) + 5;
        // Five pixels right of the band's frequency, because a minor grid line runs through 21398
        // itself.
        const int greyY = int(Band(1).mStaticCurve[size_t(greyX)]);
        bool grey = false;
        for (int dy = -1; dy <= 1; ++dy)
        {
            const QColor c = pixel(greyX, greyY + dy);
            // The lower bound of 30 matters: the black background also has three equal channels
            // and would pass for grey.
            grey = grey || (c.red() >= 30 && c.red() == c.green() && c.green() == c.blue());
        }
        EXPECT_TRUE(grey) << qPrintable(name);

        mGraph->SetBypass(true);
        image = mGraph->grab().toImage();
        EXPECT_TRUE(Gallery::Save(image, QStringLiteral("DynamicsGraphs"), name + QStringLiteral("_bypassed")));
        // The same pixel as before the bypass, now the grey fill at alpha 120 over black: 140 x
        // 120 / 255, about 66 in each channel.
        const QColor bypassed = pixel(fillX, 6 * ppdb);
        EXPECT_TRUE(Near(bypassed, Over(QColor(140, 140, 140, 120), Qt::black), 3))
            << qPrintable(name) << " " << ColourProbe::Describe(bypassed);
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px)
                ASSERT_NE(QColor(50, 250, 50), image.pixelColor(px, py)) << px << ", " << py;
    }
}

TEST_F(DynamicsDynEQWidgetTest, MetersFromThePumpWhilePainting)
{
    const UWORD handle = mGraph->GetMeterNetObject()->GetHandle();
    // The counter and the stop flag are shared by the two threads, hence atomic.
    std::atomic<int> messages{0};
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        for (int i = 0; !stop; ++i)
        {
            // The words run from -4608 up to 1391 at most, that is from 0 to about 23.4 dB, so the
            // meters also go past the 15 dB limit while the graph paints.
            const SWORD word = SWORD(-4608 + (i * 97) % 6000);
            const unsigned char payload[] = {UBYTE(UWORD(word) >> 8), UBYTE(word & 0xFF)};
            Post(handle, UWORD(256 + i % 4), payload, 2);
            Pump();
            // Counted after the pump, so the total is of messages already handed over.
            ++messages;
        }
    });
    // Paints on this thread until more than 400 messages have gone through. It is an expectation
    // and not an assertion so that a timeout still reaches the join below: destroying a thread
    // that has not been joined ends the program.
    EXPECT_TRUE(WaitUntil([&] {
        mGraph->grab();
        return messages.load() > 400;
    }));
    stop = true;
    pump.join();
    // Painted once more with the other thread finished, so the curves no longer change while they
    // are read.
    mGraph->grab();
    for (int b = 0; b < 4; ++b)
        for (double y : Band(b).mDynamicCurve)
            ASSERT_TRUE(std::isfinite(y) && y >= 9.99 && y <= 310.01) << b << " " << y;
}

// Each band's four colours as the graph gives them: the drag-point ring and
// the curve alike, the fill at the curve's extreme and at the 0 dB line.
TEST_F(DynamicsDynEQWidgetTest, EachBandTakesItsOwnColours)
{
    struct sColours
    {
        QColor mRing;
        QColor mFillPeak;
        QColor mFillBase;
    };
    // In band order, since the loop uses the band as the row number. The base fill cannot be taken
    // from the ring colour: band 1 has red 195 in the fill and 194 in the ring.
    const sColours bands[] = {
        {{194, 0, 149, 255}, {255, 82, 189, 120}, {195, 0, 149, 120}},
        {{0, 206, 189, 255}, {159, 221, 189, 120}, {0, 206, 189, 120}},
        {{0, 60, 255, 255}, {54, 101, 255, 120}, {0, 60, 255, 120}},
        {{255, 57, 0, 255}, {255, 131, 52, 120}, {255, 57, 0, 120}},
    };
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        EXPECT_EQ(Band(band).mPointColour.rgba(), bands[band].mRing.rgba());
        EXPECT_EQ(Band(band).mCurveColour.rgba(), bands[band].mRing.rgba());
        EXPECT_EQ(Band(band).mFillPeakColour.rgba(), bands[band].mFillPeak.rgba());
        EXPECT_EQ(Band(band).mFillBaseColour.rgba(), bands[band].mFillBase.rgba());
    }
}
} // namespace DynamicsDynEQWidgetTest
