// The multiband graph and its two views: layout and maps, the crossover
// slopes, the crossover limits, the gain functions and overall curves,
// gestures on both views, pictures at both scales, and meters and setters
// from the message pump while it paints.

#include "TestSupport/MultibandRatios.h"

#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompViews.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompWidget.h"

#include "AES-Standards/ParameterConversions.h"
#include "DynamicsGraphTestSupport.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/PaintRecorder.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace DynamicsMultiBCompWidgetTest
{
using namespace DynamicsGraphTest;

// The word of column 403 of 666 (about 1 kHz): a crossover there has its corner on a column.
constexpr UWORD cColumn403Word = 6091 + (56621 - 6091) * 403 / 666;
constexpr UWORD cMaxCrossover = 55921;
constexpr UWORD cMinCrossover = 10699;

// What the view paints, as commands.
PaintRecorder::sDrawn RecordedPaint(QWidget* view)
{
    PaintRecorder::cRecordingDevice device(view->size());
    view->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.Drawn();
}

// A path or line stroked in exactly the colour (and, when given, width).
bool StrokedIn(const PaintRecorder::sDrawn& drawn, const QColor& colour, qreal width = -1)
{
    for (const PaintRecorder::sPath& path : drawn.mPaths)
        if (path.mPenStyle != Qt::NoPen && path.mPen == colour && (width < 0 || path.mPenWidth == width))
            return true;
    for (const PaintRecorder::sLine& line : drawn.mLines)
        if (line.mPen == colour && width < 0)
            return true;
    return false;
}

// A path filled with exactly the colour, or with the gradient's two stops.
bool FilledWith(const PaintRecorder::sDrawn& drawn, const QColor& colour)
{
    for (const PaintRecorder::sPath& path : drawn.mPaths)
        if (path.mBrush.isValid() && path.mBrush == colour)
            return true;
    return false;
}

bool FilledWithGradient(const PaintRecorder::sDrawn& drawn, const QColor& top, const QColor& bottom)
{
    const QGradientStops stops{{0.0, top}, {1.0, bottom}};
    for (const PaintRecorder::sPath& path : drawn.mPaths)
        if (path.mGradient == stops)
            return true;
    return false;
}

const sGraphStyleData& Style()
{
    static const sGraphStyleData style(cFontManager::Instance()->mScaledFont8, 0, 3, 1, 0, QColor(85, 85, 85),
                                       QColor(125, 125, 125), QColor(0, 0, 0), QColor(145, 145, 145));
    return style;
}

const sGainFreqGraphLineDataWithLegend& Scale()
{
    static const unsigned short minorFreqs[] = {15307, 21398, 26007, 32098, 41314, 47406, 52014};
    static const unsigned short majorFreqs[] = {36707};
    static const int minorGains[] = {-24, -12, -3, 12};
    static const int majorGains[] = {0};
    static const sGainFreqGraphLineData lines(minorFreqs, minorGains, majorFreqs, majorGains, 7, 4, 1, 1);
    static const sGraphLegend freqs[] = {{21398, "100"}, {36707, "1k"}, {52014, "10k"}};
    static const sGraphLegend gains[] = {{-24, "-24"}, {-12, "-12"}, {0, "0"}, {12, "12"}};
    static const sGainFreqGraphLineDataWithLegend scale(&lines, freqs, gains, 3, 4);
    return scale;
}

class cRecordingDrivers : public iDynamicsMultiBCompFreqDriver, public iDynamicsMultiBCompGainDriver
{
public:
    void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD word) override
    {
        mFreqs.push_back({crossover, word});
    }
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) override { mFreqActive.push_back(crossover); }
    void MultiBandCompGainDragged(eOctiveMBCBandSubType band, UWORD word) override { mGains.push_back({band, word}); }
    void MultiBandCompGainDragpointActive(eOctiveMBCBandSubType band) override { mGainActive.push_back(band); }

    std::vector<std::pair<int, UWORD>> mFreqs;
    std::vector<int> mFreqActive;
    std::vector<std::pair<int, UWORD>> mGains;
    std::vector<int> mGainActive;
};

class DynamicsMultiBCompWidgetTest : public cDynamicsGraphFixture
{
protected:
    void SetUp() override
    {
        cDynamicsGraphFixture::SetUp();
        MakeGraph(QSize(665, 320));
    }
    void DropGraph() override { mGraph.reset(); }

    void MakeGraph(QSize size)
    {
        mGraph.reset();
        mGraph = std::make_unique<cDynamicsMultiBCompWidget>(&mDrivers, &mDrivers, nullptr, *cFontManager::Instance(),
                                                             "Test Dyn 01 MBC Meter Netobject", &Style(), &Scale(),
                                                             &mParent);
        mGraph->resize(size);
        mGraph->show();
        QCoreApplication::sendPostedEvents();
    }

    // Crossovers set high to low so that none pushes another.
    void SetCrossovers(UWORD c1, UWORD c2, UWORD c3)
    {
        mGraph->SetBandFreqs(DYN_MBC_FREQ_3, mGraph->GetCrossover(0), mGraph->GetCrossover(1), c3);
        mGraph->SetBandFreqs(DYN_MBC_FREQ_2, mGraph->GetCrossover(0), c2, c3);
        mGraph->SetBandFreqs(DYN_MBC_FREQ_1, c1, c2, c3);
    }

    void Paint()
    {
        mGraph->GetCrossOverWidget()->grab();
        mGraph->GetGainCurveWidget()->grab();
    }

    void Meters(const std::vector<SWORD>& words)
    {
        const UWORD handle = mGraph->GetGainCurveWidget()->GetMeterNetObject()->GetHandle();
        for (size_t band = 0; band < words.size(); ++band)
        {
            const unsigned char payload[] = {UBYTE(UWORD(words[band]) >> 8), UBYTE(words[band] & 0xFF)};
            Post(handle, UWORD(256 + band), payload, 2);
        }
        Pump();
    }

    // Drag points drawn, bands 2 to 4 in with their gains, thresholds and
    // ratio, band 4 highlighted, its frequency active, gain reduction metered.
    void ShowBandsHighlightedAndMetered()
    {
        mGraph->SetDrawDragPoints(true);
        for (int b = 0; b < 4; ++b)
        {
            mGraph->SetMBCBandIn(eOctiveMBCBandSubType(b), b != 0);
            mGraph->SetGain(eOctiveMBCBandSubType(b), UWORD(32768 + 30 * b));
            mGraph->SetThreshold(eOctiveMBCBandSubType(b), -20.0 * 256);
            mGraph->SetRatio(eOctiveMBCBandSubType(b), 22);
        }
        mGraph->SelectTFTBand(DYNEQ_BAND_4);
        mGraph->SetFreqsTFTActive(false, true, false);
        for (int i = 0; i < 4; ++i)
            Meters({-1000, -2000, -3000, -4000});
    }

    cDynamicsMultiBCompBand& Band(int band) { return *mGraph->GetBand(band); }
    double CrossoverLevel(int band, int column) { return -Band(band).mCrossoverRows[size_t(column)] * 6.0 / 80.0; }
    double GainLevel(double row) const { return 18.0 - row * 44.0 / 240.0; }

    cRecordingDrivers mDrivers;
    std::unique_ptr<cDynamicsMultiBCompWidget> mGraph;
};

TEST_F(DynamicsMultiBCompWidgetTest, LayoutAndMapsFollowTheSize)
{
    EXPECT_EQ(QRect(0, 0, 665, 240), mGraph->GetGainCurveWidget()->geometry());
    EXPECT_EQ(QRect(0, 240, 665, 80), mGraph->GetCrossOverWidget()->geometry());
    EXPECT_EQ(666, mGraph->GetPixelCount());
    EXPECT_NEAR(98.18, mGraph->GetOverallGainCurveGraphPosFromGain(0.0), 0.005);
    EXPECT_DOUBLE_EQ(0.0, mGraph->GetOverallGainCurveGraphPosFromGain(18.0));
    EXPECT_DOUBLE_EQ(240.0, mGraph->GetOverallGainCurveGraphPosFromGain(-26.0));
    EXPECT_NEAR(40.0, mGraph->GetCrossOverGraphPosFromGain(-3.0), 1e-9);
    EXPECT_NEAR(-3.0, mGraph->GetGainFromCrossOverGraphPos(40.0), 1e-9);
    EXPECT_EQ(403, int(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(36707, 666)));
    EXPECT_EQ(6091, cDynamicsMultiBCompWidget::GetFreqFromGraphPos(0, 666));
    EXPECT_DOUBLE_EQ(666.0, cDynamicsMultiBCompWidget::GetGraphPosFromFreq(56621, 666));
    EXPECT_EQ(56621, cDynamicsMultiBCompWidget::GetFreqFromGraphPos(666, 666));
    // Drag columns: band 0 halfway to crossover 1, band 3 halfway from crossover 3 to the end.
    SetCrossovers(21398, 36707, 47406);
    const int x1 = int((21398 - 6091) * 666 / 50530.0);
    const int x2 = int((36707 - 6091) * 666 / 50530.0);
    const int x3 = int((47406 - 6091) * 666 / 50530.0);
    EXPECT_DOUBLE_EQ(x1 / 2, Band(0).mDragX);
    EXPECT_DOUBLE_EQ(x1 + (x2 - x1) / 2, Band(1).mDragX);
    EXPECT_DOUBLE_EQ(x2 + (x3 - x2) / 2, Band(2).mDragX);
    EXPECT_DOUBLE_EQ(x3 + (666 - x3) / 2, Band(3).mDragX);
    EXPECT_DOUBLE_EQ(x2, mGraph->GetCrossOverWidget()->GetFreqDragPoint(1).x());
}

// Band 0 is the low side of crossover 1 alone, band 1 its high side (crossover 2 far above).
TEST_F(DynamicsMultiBCompWidgetTest, CrossoverSlopesAtTheirCorner)
{
    const struct
    {
        eOctiveMBCompSlopeMode mMode;
        double mAtCorner;
        double mOctaveBelow;
    } rows[] = {
        {MBC_SLOPE_6, -3.0103, -0.9691},
        {MBC_SLOPE_18, -3.0103, -1.0},
        {MBC_SLOPE_24, -6.0206, -0.0},
    };
    SetCrossovers(cColumn403Word, 53000, cMaxCrossover);
    for (const auto& row : rows)
    {
        mGraph->SetMBCSlopeMode(row.mMode);
        Paint();
        EXPECT_NEAR(row.mAtCorner, CrossoverLevel(0, 403), 1e-3) << row.mMode;
        // Band 1 also has crossover 2's low side, two decades up.
        EXPECT_NEAR(row.mAtCorner, CrossoverLevel(1, 403), 0.1) << row.mMode;
        // Both sides fall away from the corner, each on its own side.
        EXPECT_GT(CrossoverLevel(0, 200), CrossoverLevel(0, 403)) << row.mMode;
        EXPECT_LT(CrossoverLevel(0, 600), CrossoverLevel(0, 403) - 10) << row.mMode;
        EXPECT_LT(CrossoverLevel(1, 200), CrossoverLevel(1, 403) - 10) << row.mMode;
    }
    // A zero magnitude would sit at -80 dB; none here: all rows finite.
    for (double y : Band(2).mCrossoverRows)
        ASSERT_TRUE(std::isfinite(y));
}

TEST_F(DynamicsMultiBCompWidgetTest, CrossoversKeepTheirDistance)
{
    const auto hz = [](UWORD word) { return UWORDToFreq(word); };
    // 100 Hz, 1 kHz, 5 kHz; crossover 2 down to 150 Hz pushes crossover 1 to 62.1 Hz.
    SetCrossovers(FreqToUWORD(100.0), FreqToUWORD(1000.0), FreqToUWORD(5000.0));
    const UWORD stored =
        mGraph->SetBandFreqs(DYN_MBC_FREQ_2, mGraph->GetCrossover(0), FreqToUWORD(150.0), mGraph->GetCrossover(2));
    EXPECT_NEAR(62.1, hz(mGraph->GetCrossover(0)), 0.02);
    EXPECT_NEAR(150.0, hz(stored), 0.02);
    EXPECT_NEAR(5000.0, hz(mGraph->GetCrossover(2)), 1.0);
    // The pushed crossover's point moves at once; its sections wait for its own value.
    EXPECT_EQ(int((mGraph->GetCrossover(0) - 6091) * 666 / 50530.0),
              int(mGraph->GetCrossOverWidget()->GetFreqDragPoint(0).x()));
    EXPECT_EQ(FreqToUWORD(100.0), mGraph->GetSection(false, 0)->mFrequency);

    // Crossover 3 to its minimum: 20 Hz, 48.28 Hz, 116.5 Hz; the stored value is returned.
    const UWORD third =
        mGraph->SetBandFreqs(DYN_MBC_FREQ_3, mGraph->GetCrossover(0), mGraph->GetCrossover(1), cMinCrossover);
    EXPECT_NEAR(20.0, hz(mGraph->GetCrossover(0)), 0.01);
    EXPECT_NEAR(48.28, hz(mGraph->GetCrossover(1)), 0.02);
    EXPECT_NEAR(116.5, hz(third), 0.1);
    EXPECT_EQ(third, mGraph->GetCrossover(2));
    EXPECT_EQ(third, mGraph->GetSection(false, 8)->mFrequency);

    // Crossover 1 to the top: crossover 3 is held at its maximum, 2 below it, 1 below that.
    const UWORD first =
        mGraph->SetBandFreqs(DYN_MBC_FREQ_1, cMaxCrossover, mGraph->GetCrossover(1), mGraph->GetCrossover(2));
    EXPECT_EQ(cMaxCrossover, mGraph->GetCrossover(2));
    EXPECT_NEAR(0.414 * hz(cMaxCrossover), hz(mGraph->GetCrossover(1)), 1.0);
    EXPECT_NEAR(0.414 * 0.414 * hz(cMaxCrossover), hz(first), 1.0);

    // Three bands: the mode's words are taken unlimited; crossover 2 limits nothing and tunes nothing.
    mGraph->SetNumberOfActiveBands(true, FreqToUWORD(100.0), FreqToUWORD(120.0), FreqToUWORD(150.0));
    EXPECT_NEAR(150.0, hz(mGraph->GetCrossover(2)), 0.02);
    const UWORD before = mGraph->GetSection(true, 4)->mFrequency;
    mGraph->SetBandFreqs(DYN_MBC_FREQ_2, 5, 65000, FreqToUWORD(150.0));
    EXPECT_EQ(cMinCrossover, mGraph->GetCrossover(0));
    EXPECT_EQ(cMaxCrossover, mGraph->GetCrossover(1));
    EXPECT_EQ(before, mGraph->GetSection(true, 4)->mFrequency);
    // Three bands: crossover 1 up to 100 Hz pushes crossover 3 to 241.4 Hz.
    mGraph->SetBandFreqs(DYN_MBC_FREQ_1, FreqToUWORD(100.0), mGraph->GetCrossover(1), mGraph->GetCrossover(2));
    EXPECT_NEAR(241.4, hz(mGraph->GetCrossover(2)), 0.1);
    // The moved crossover stops at 0.414 x 241.4 Hz: 0.414 lies just below 1 / 2.414.
    EXPECT_NEAR(99.94, hz(mGraph->GetCrossover(0)), 0.05);
    // The same mode again ignores its words.
    const UWORD kept = mGraph->GetCrossover(0);
    mGraph->SetNumberOfActiveBands(true, 20000, 30000, 40000);
    EXPECT_EQ(kept, mGraph->GetCrossover(0));
}

TEST_F(DynamicsMultiBCompWidgetTest, GainFunctionsAndOverallCurves)
{
    SetCrossovers(21398, 36707, 47406);
    // All bands out: the static sum is the crossovers' own, at unity whatever the gains.
    mGraph->SetGain(MBC_BAND_2, 32768 + 60);
    Paint();
    const std::vector<double> unity = mGraph->GetGainCurveWidget()->GetStaticRows();
    mGraph->SetMBCBandIn(MBC_BAND_2, true);
    Paint();
    // Band 2 in at +6 dB: the curve rises in its range, by about 6 dB in its middle.
    const int middle = int(Band(1).mDragX);
    EXPECT_NEAR(GainLevel(unity[size_t(middle)]) + 6.0,
                GainLevel(mGraph->GetGainCurveWidget()->GetStaticRows()[size_t(middle)]), 1.0);
    // With every meter at 0 the dynamic curve is the static one.
    for (int i = 0; i < 4; ++i)
        Meters({0, 0, 0, 0});
    Paint();
    const auto& view = *mGraph->GetGainCurveWidget();
    for (size_t i = 0; i < view.GetStaticRows().size(); ++i)
        ASSERT_NEAR(view.GetStaticRows()[i], view.GetDynamicRows()[i], 1e-9) << i;

    // Potential factor: ratio 0 none; 20:1 at the lowest threshold, -60.8 dB, shown as -18 dB.
    EXPECT_DOUBLE_EQ(0.0, cDynamicsMultiBCompWidget::GetRatioMultiplier(0));
    EXPECT_DOUBLE_EQ(0.95, cDynamicsMultiBCompWidget::GetRatioMultiplier(52));
    mGraph->SetThreshold(MBC_BAND_2, -46.0 * 256);
    mGraph->SetRatio(MBC_BAND_2, 52);
    EXPECT_DOUBLE_EQ(-64.0, Band(1).mThresholdTerm);
    Paint();
    EXPECT_NEAR(std::pow(10.0, -18.0 / 20.0), Band(1).mPotentialFactor.real(), 1e-12);
    EXPECT_LT(GainLevel(view.GetPotentialRows()[size_t(middle)]),
              GainLevel(view.GetStaticRows()[size_t(middle)]) - 6.0);

    // Refused: a band above 3 in every band setter; a ratio index past the table takes its end.
    cTraceCapture trace;
    const eOctiveMBCBandSubType band = eOctiveMBCBandSubType(4);
    mGraph->SetGain(band, 32800);
    mGraph->SetThreshold(band, 0);
    mGraph->SetRatio(band, 3);
    mGraph->SetMBCBandIn(band, true);
    mGraph->SelectTFTBand(eOctiveDynEQBandSubType(4));
    EXPECT_EQ(5, trace.CountPrinted("Band out of range! MBCBand: 4"));
    mGraph->SetRatio(MBC_BAND_1, 200);
    EXPECT_TRUE(trace.Contains("Ratio index out of range!"));
    EXPECT_DOUBLE_EQ(0.95, Band(0).mRatioMultiplier);
}

class DynamicsMultiBCompGestureTest : public DynamicsMultiBCompWidgetTest
{
protected:
    void SetUp() override
    {
        DynamicsMultiBCompWidgetTest::SetUp();
        mDevice = QTest::createTouchDevice();
        SetCrossovers(21398, 36707, 47406);
        mGraph->SetDrawDragPoints(true);
        Paint();
    }
    cDynamicsMultiBCompCrossOverWidget* CrossOver() { return mGraph->GetCrossOverWidget(); }
    cDynamicsMultiBCompOverallGainCurveWidget* GainCurve() { return mGraph->GetGainCurveWidget(); }
    QPoint CrossoverPoint(int index) { return CrossOver()->GetFreqDragPoint(index).toPoint(); }
    QPoint GainPoint(int band) { return QPoint(int(Band(band).mDragX), int(Band(band).GetDragPointY())); }

    QTouchDevice* mDevice = nullptr;
};

TEST_F(DynamicsMultiBCompGestureTest, CrossoverPicksAndDrags)
{
    // Between crossovers 1 and 2 at equal distance, within the limit: the higher one.
    const auto box = [](QPoint p) { return QRect(p.x() - 8, p.y() - 8, 16, 16); };
    QPoint a;
    QPoint b;
    int tie = -1;
    for (UWORD c2 = 21398 + 5870; tie < 0 && c2 < 21398 + 5900; ++c2)
    {
        SetCrossovers(21398, c2, 47406);
        Paint();
        a = CrossoverPoint(0);
        b = CrossoverPoint(1);
        for (int x = a.x(); x <= b.x(); ++x)
        {
            const unsigned int da = cUIUtility::GetLocationDelta(QPoint(x, a.y()), box(a));
            if (da < 32 && da == cUIUtility::GetLocationDelta(QPoint(x, a.y()), box(b)))
                tie = x;
        }
    }
    ASSERT_GE(tie, 0);
    QTest::mousePress(CrossOver(), Qt::LeftButton, Qt::NoModifier, QPoint(tie, a.y()));
    EXPECT_EQ(1, CrossOver()->GetSelectedFreq());
    EXPECT_EQ(std::vector<int>{1}, mDrivers.mFreqActive);
    // Beyond the right edge: column W plus the offset, clamped into crossover 2's range.
    MouseDrag(CrossOver(), QPoint(900, a.y()));
    ASSERT_EQ(1u, mDrivers.mFreqs.size());
    EXPECT_EQ((std::pair<int, UWORD>(1, cMaxCrossover)), mDrivers.mFreqs[0]);
    MouseDrag(CrossOver(), QPoint(b.x() - 20, a.y()));
    // The column keeps the offset of the press from the point.
    EXPECT_EQ(cDynamicsMultiBCompWidget::GetFreqFromGraphPos(b.x() - 20 + (b.x() - tie), 666),
              mDrivers.mFreqs.back().second);
    QTest::mouseRelease(CrossOver(), Qt::LeftButton, Qt::NoModifier, b);
    EXPECT_EQ(-1, CrossOver()->GetSelectedFreq());
    EXPECT_EQ(1u, mDrivers.mFreqActive.size());

    // 32 px from every point's box: nothing.
    QTest::mousePress(CrossOver(), Qt::LeftButton, Qt::NoModifier, QPoint(CrossoverPoint(2).x() + 8 + 32, a.y()));
    EXPECT_EQ(-1, CrossOver()->GetSelectedFreq());

    // Three bands: crossover 2 is neither drawn nor taken, and its readout is hidden.
    mGraph->SetNumberOfActiveBands(true, 21398, 23000, 47406);
    Paint();
    EXPECT_FALSE(CrossOver()->GetTextHover(1)->isVisible());
    QTest::mousePress(CrossOver(), Qt::LeftButton, Qt::NoModifier, CrossoverPoint(1));
    EXPECT_EQ(0, CrossOver()->GetSelectedFreq());

    // A finger keeps its pick when lifted; another finger drags nothing.
    EXPECT_TRUE(SendTouch(CrossOver(), mDevice, QEvent::TouchBegin, {{4, CrossoverPoint(2)}}));
    EXPECT_EQ(2, CrossOver()->GetSelectedFreq());
    const size_t drags = mDrivers.mFreqs.size();
    EXPECT_TRUE(SendTouch(CrossOver(), mDevice, QEvent::TouchUpdate, {{9, QPointF(10, 40)}}));
    EXPECT_EQ(drags, mDrivers.mFreqs.size());
    EXPECT_EQ(2, CrossOver()->GetSelectedFreq());
    EXPECT_TRUE(SendTouch(CrossOver(), mDevice, QEvent::TouchEnd, {{4, CrossoverPoint(2)}}));
    EXPECT_EQ(2, CrossOver()->GetSelectedFreq());
    // Points hidden: the selection goes and touches do nothing; the mouse still picks.
    mGraph->SetDrawDragPoints(false);
    EXPECT_EQ(-1, CrossOver()->GetSelectedFreq());
    SendTouch(CrossOver(), mDevice, QEvent::TouchBegin, {{5, CrossoverPoint(0)}});
    EXPECT_EQ(-1, CrossOver()->GetSelectedFreq());
    SendTouch(CrossOver(), mDevice, QEvent::TouchEnd, {{5, CrossoverPoint(0)}});
    QTest::mousePress(CrossOver(), Qt::LeftButton, Qt::NoModifier, CrossoverPoint(0));
    EXPECT_EQ(0, CrossOver()->GetSelectedFreq());
}

TEST_F(DynamicsMultiBCompGestureTest, GainDragTruncatesItsWord)
{
    // Band 3 at +0.7 dB, its point at row 94.36: pressed at 94, dragged to 80, it lands on +3.27 dB.
    mGraph->SetGain(MBC_BAND_3, 32775);
    EXPECT_NEAR(94.36, Band(2).GetDragPointY(), 0.01);
    QTest::mousePress(GainCurve(), Qt::LeftButton, Qt::NoModifier, QPoint(int(Band(2).mDragX), 94));
    EXPECT_EQ(&Band(2), GainCurve()->GetSelectedBand());
    EXPECT_EQ(std::vector<int>{2}, mDrivers.mGainActive);
    MouseDrag(GainCurve(), QPoint(int(Band(2).mDragX), 80));
    ASSERT_EQ(1u, mDrivers.mGains.size());
    EXPECT_EQ((std::pair<int, UWORD>(2, 32800)), mDrivers.mGains[0]);
    EXPECT_EQ(32800, Band(2).mGainWord);
    // Far above the range: +18 dB; far below: -6 dB while the point stops at -6.5 dB.
    MouseDrag(GainCurve(), QPoint(int(Band(2).mDragX), -200));
    EXPECT_EQ(32948, mDrivers.mGains.back().second);
    MouseDrag(GainCurve(), QPoint(int(Band(2).mDragX), 400));
    EXPECT_EQ(32708, mDrivers.mGains.back().second);
    EXPECT_EQ(int(mGraph->GetOverallGainCurveGraphPosFromGain(-6.0)), int(Band(2).GetDragPointY()));
    QTest::mouseRelease(GainCurve(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    EXPECT_EQ(nullptr, GainCurve()->GetSelectedBand());

    // A finger keeps its band when lifted.
    mGraph->SetGain(MBC_BAND_3, 32768);
    EXPECT_TRUE(SendTouch(GainCurve(), mDevice, QEvent::TouchBegin, {{1, GainPoint(3)}}));
    EXPECT_EQ(&Band(3), GainCurve()->GetSelectedBand());
    EXPECT_TRUE(SendTouch(GainCurve(), mDevice, QEvent::TouchEnd, {{1, GainPoint(3)}}));
    EXPECT_EQ(&Band(3), GainCurve()->GetSelectedBand());
    mGraph->DeSelectGainBand();
    EXPECT_EQ(nullptr, GainCurve()->GetSelectedBand());
    EXPECT_EQ(2u, mDrivers.mGainActive.size());
}

// Pictures: four bands at each slope and three bands, at both scales, with a
// band out, gain reduction metered, a highlighted band, and bypassed.
TEST_F(DynamicsMultiBCompWidgetTest, PicturesShowEachModeAndSlope)
{
    using ColourProbe::Near;
    using ColourProbe::Over;
    const struct
    {
        const char* mName;
        bool mThreeBands;
        eOctiveMBCompSlopeMode mSlope;
    } rows[] = {
        {"4Bands_Slope6", false, MBC_SLOPE_6},
        {"4Bands_Slope18", false, MBC_SLOPE_18},
        {"4Bands_Slope24", false, MBC_SLOPE_24},
        {"3Bands_Slope24", true, MBC_SLOPE_24},
    };
    for (double scale : {1.0, 1.5})
        for (const auto& row : rows)
        {
            cScreenScaling::SetScalingFactor(scale);
            MakeGraph(QSize(int(665 * scale), int(320 * scale)));
            if (row.mThreeBands)
                mGraph->SetNumberOfActiveBands(true, 21398, 36707, 47406);
            else
                SetCrossovers(21398, 36707, 47406);
            mGraph->SetMBCSlopeMode(row.mSlope);
            ShowBandsHighlightedAndMetered();
            QImage image = mGraph->grab().toImage();
            const QString name = QStringLiteral("MultiBand_%1_%2").arg(row.mName).arg(scale);
            EXPECT_TRUE(Gallery::Save(image, QStringLiteral("DynamicsGraphs"), name));

            const QRect gain = mGraph->GetGainCurveWidget()->geometry();
            const QRect cross = mGraph->GetCrossOverWidget()->geometry();
            const auto pixel = [&](double px, double py) { return image.pixelColor(int(px), int(py)); };
            // Band 3's crossover fill under its top edge: the band's colours over black.
            const double x3 = Band(3).mDragX;
            const QColor fill = pixel(x3, cross.top() + cross.height() * 0.6);
            EXPECT_GT(fill.red(), fill.blue() + 40) << qPrintable(name) << " " << ColourProbe::Describe(fill);
            // Band 0 is out: grey fill.
            const QColor grey = pixel(Band(0).mDragX / 2, cross.top() + cross.height() * 0.8);
            EXPECT_TRUE(Near(grey, Over(QColor(140, 140, 140, 120), Qt::black), 4))
                << qPrintable(name) << " " << ColourProbe::Describe(grey);
            // The gain reduction of band 3: orange between the static and dynamic rows.
            const auto& view = *mGraph->GetGainCurveWidget();
            const size_t column = size_t(x3);
            const double reduction = (view.GetStaticRows()[column] + view.GetDynamicRows()[column]) / 2;
            ASSERT_GT(view.GetDynamicRows()[column] - view.GetStaticRows()[column], 6.0) << qPrintable(name);
            const QColor orange = pixel(x3 + 3, gain.top() + reduction);
            EXPECT_GT(orange.red(), orange.blue() + 60) << qPrintable(name) << " " << ColourProbe::Describe(orange);
            // The highlighted band 4 point and crossover 2 point: the highlight fill in their centres.
            const QColor tft = pixel(x3, Band(3).GetDragPointY() - 3 * scale);
            EXPECT_TRUE(Near(tft, Over(QColor(247, 173, 52, 220), Qt::black), 40))
                << qPrintable(name) << " " << ColourProbe::Describe(tft);
            if (!row.mThreeBands)
            {
                const QPointF p = mGraph->GetCrossOverWidget()->GetFreqDragPoint(1);
                const QColor c = pixel(p.x(), cross.top() + p.y() - 3 * scale);
                EXPECT_GT(c.red(), 150) << qPrintable(name) << " " << ColourProbe::Describe(c);
            }

            mGraph->SetBypass(true);
            image = mGraph->grab().toImage();
            EXPECT_TRUE(Gallery::Save(image, QStringLiteral("DynamicsGraphs"), name + QStringLiteral("_bypassed")));
            // The overlapping fills, all grey.
            const QColor bypassed = pixel(x3, cross.top() + cross.height() * 0.6);
            EXPECT_TRUE(bypassed.red() >= 60 && bypassed.red() == bypassed.green() &&
                        bypassed.green() == bypassed.blue())
                << qPrintable(name) << " " << ColourProbe::Describe(bypassed);
            const QColor greyReduction = pixel(x3 + 3, gain.top() + reduction);
            EXPECT_TRUE(Near(greyReduction, Over(QColor(173, 173, 173, 120), Qt::black), 30))
                << qPrintable(name) << " " << ColourProbe::Describe(greyReduction);
            for (int py = 0; py < image.height(); ++py)
                for (int px = 0; px < image.width(); ++px)
                    ASSERT_NE(QColor(50, 250, 50), image.pixelColor(px, py)) << px << ", " << py;
        }
}

TEST_F(DynamicsMultiBCompWidgetTest, NoBandInDrawsTheFlatLine)
{
    SetCrossovers(21398, 36707, 47406);
    const QImage image = mGraph->GetGainCurveWidget()->grab().toImage();
    const int row = int(mGraph->GetGainCurveWidget()->GetZerodBRow());
    bool flat = false;
    for (int dy = -1; dy <= 1; ++dy)
        flat = flat || ColourProbe::Near(image.pixelColor(300, row + dy), QColor(173, 173, 173), 30);
    EXPECT_TRUE(flat) << ColourProbe::Describe(image.pixelColor(300, row));
}

TEST_F(DynamicsMultiBCompWidgetTest, MetersAndSettersFromThePumpWhilePainting)
{
    SetCrossovers(21398, 36707, 47406);
    for (int b = 0; b < 4; ++b)
        mGraph->SetMBCBandIn(eOctiveMBCBandSubType(b), true);
    const UWORD handle = mGraph->GetGainCurveWidget()->GetMeterNetObject()->GetHandle();
    std::atomic<int> messages{0};
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        for (int i = 0; !stop; ++i)
        {
            const SWORD word = SWORD(-(i * 37) % 5000);
            const unsigned char payload[] = {UBYTE(UWORD(word) >> 8), UBYTE(word & 0xFF)};
            Post(handle, UWORD(256 + i % 4), payload, 2);
            Pump();
            mGraph->SetThreshold(eOctiveMBCBandSubType(i % 4), -(i % 40) * 256.0);
            mGraph->SetMBCSlopeMode(eOctiveMBCompSlopeMode(i % 3));
            ++messages;
        }
    });
    EXPECT_TRUE(WaitUntil([&] {
        Paint();
        return messages.load() > 400;
    }));
    stop = true;
    pump.join();
    Paint();
    for (double y : mGraph->GetGainCurveWidget()->GetDynamicRows())
        ASSERT_TRUE(std::isfinite(y));
}

// Every index of the ratio control gives its band 1 - 1/ratio of its entry.
TEST_F(DynamicsMultiBCompWidgetTest, EveryRatioIndexGivesItsBandTheMultiplierOfItsRatio)
{
    for (UWORD index = 0; index < 53; ++index)
    {
        mGraph->SetRatio(MBC_BAND_3, index);
        EXPECT_NEAR(Band(2).mRatioMultiplier, 1.0 - 1.0 / MultibandRatios::cRatios[index], 1e-12)
            << "ratio index " << index;
    }
}

// Each band's main and outline colour, and its fill's top and bottom colours.
TEST_F(DynamicsMultiBCompWidgetTest, EachBandTakesItsColours)
{
    const struct
    {
        QColor mMain, mFillTop, mFillBottom;
    } bands[4] = {
        {QColor(194, 0, 149), QColor(255, 82, 189, 120), QColor(195, 0, 149, 120)},
        {QColor(0, 206, 189), QColor(159, 221, 189, 120), QColor(0, 206, 189, 120)},
        {QColor(0, 60, 255), QColor(54, 101, 255, 120), QColor(0, 60, 255, 120)},
        {QColor(255, 57, 0), QColor(255, 131, 52, 120), QColor(255, 57, 0, 120)},
    };
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(Band(b).mMainColour, bands[b].mMain) << "band " << b;
        EXPECT_EQ(Band(b).mOutlineColour, bands[b].mMain) << "band " << b;
        EXPECT_EQ(Band(b).mFillTopColour, bands[b].mFillTop) << "band " << b;
        EXPECT_EQ(Band(b).mFillBottomColour, bands[b].mFillBottom) << "band " << b;
    }
}
// The fixed colours of the crossover graph and the overall gain curve graph,
// each exactly as painted: normal, bypassed, and with no band in.
TEST_F(DynamicsMultiBCompWidgetTest, TheGraphsFixedColours_AreTheirTables)
{
    SetCrossovers(21398, 36707, 47406);
    ShowBandsHighlightedAndMetered();

    const QColor highlight(247, 173, 52, 220);
    {
        SCOPED_TRACE("crossover graph");
        const PaintRecorder::sDrawn drawn = RecordedPaint(mGraph->GetCrossOverWidget());
        EXPECT_TRUE(StrokedIn(drawn, QColor(230, 230, 25, 255), 3.0)); // the TFT-active point's ring
        EXPECT_TRUE(StrokedIn(drawn, QColor(230, 230, 25, 255), 2.0)); // the others
        EXPECT_TRUE(FilledWith(drawn, highlight));
        EXPECT_TRUE(FilledWith(drawn, QColor(0, 0, 0, 0)));
        // Band 0 is out: its curve in grey.
        EXPECT_TRUE(FilledWith(drawn, QColor(140, 140, 140, 120)));
        EXPECT_TRUE(StrokedIn(drawn, QColor(140, 140, 140, 255)));
    }
    {
        SCOPED_TRACE("gain curve graph");
        const PaintRecorder::sDrawn drawn = RecordedPaint(mGraph->GetGainCurveWidget());
        EXPECT_TRUE(StrokedIn(drawn, QColor(200, 200, 0, 255)));  // static curve
        EXPECT_TRUE(StrokedIn(drawn, QColor(0, 89, 89, 255)));    // potential curve
        EXPECT_TRUE(StrokedIn(drawn, QColor(255, 131, 52, 255))); // gain-reduction outline
        EXPECT_TRUE(FilledWithGradient(drawn, QColor(255, 57, 0, 150), QColor(255, 131, 52, 150)));
        EXPECT_TRUE(FilledWith(drawn, highlight));
        EXPECT_FALSE(StrokedIn(drawn, QColor(173, 173, 173, 255)));
    }

    mGraph->SetBypass(true);
    {
        SCOPED_TRACE("crossover graph, bypassed");
        const PaintRecorder::sDrawn drawn = RecordedPaint(mGraph->GetCrossOverWidget());
        EXPECT_TRUE(FilledWith(drawn, QColor(140, 140, 140, 120)));
        EXPECT_TRUE(StrokedIn(drawn, QColor(140, 140, 140, 255)));
    }
    {
        SCOPED_TRACE("gain curve graph, bypassed");
        const PaintRecorder::sDrawn drawn = RecordedPaint(mGraph->GetGainCurveWidget());
        EXPECT_TRUE(StrokedIn(drawn, QColor(173, 173, 173, 255)));
        EXPECT_TRUE(StrokedIn(drawn, QColor(77, 77, 77, 255)));
        EXPECT_TRUE(FilledWith(drawn, QColor(173, 173, 173, 120)));
        EXPECT_FALSE(StrokedIn(drawn, QColor(200, 200, 0, 255)));
        EXPECT_FALSE(StrokedIn(drawn, QColor(0, 89, 89, 255)));
    }

    mGraph->SetBypass(false);
    for (int b = 0; b < 4; ++b)
        mGraph->SetMBCBandIn(eOctiveMBCBandSubType(b), false);
    {
        SCOPED_TRACE("gain curve graph, no band in");
        const PaintRecorder::sDrawn drawn = RecordedPaint(mGraph->GetGainCurveWidget());
        EXPECT_TRUE(StrokedIn(drawn, QColor(77, 77, 77, 255)));
        EXPECT_TRUE(StrokedIn(drawn, QColor(173, 173, 173, 255)));
        EXPECT_FALSE(StrokedIn(drawn, QColor(0, 89, 89, 255)));
    }
}

} // namespace DynamicsMultiBCompWidgetTest
