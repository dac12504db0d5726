// The multiband compressor graph: sizes and axes, crossover and overall
// curves against the analogue transfer functions, potential gains, what each
// change recomputes and repaints, refused bands and ratios, crossover spacing,
// the meter object's cycles, pictures at both scales, and setters and meters
// from other threads.

#include "TestSupport/MultibandRatios.h"

#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompViews.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include "AES-Standards/ParameterConversions.h"
#include "FXGraphTestSupport.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "TestSupport/cTraceCapture.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace MultiBCompWidgetTest
{
using namespace FXGraphTest;
using tComplex = std::complex<double>;

// Frequencies travel as logarithmic words, 4608 to the octave. These lie close to the round values
// but not exactly on them, so expected curves are worked out from Hz() of the word and not from
// 100, 1000 or 10000.
constexpr UWORD cHundredHertz = 21398;
constexpr UWORD cOneKilohertz = 36707;
constexpr UWORD cTenKilohertz = 52014;

// Word 0 is 4 Hz and each 4608 doubles it: 4608 gives 8 Hz, and 21398 gives just under 100 Hz.
double Hz(int word)
{
    return 4.0 * std::pow(2.0, word / 4608.0);
}

// The word at a pixel column: 6091 is about 10 Hz and 6091 + 50530 = 56621 about 20 kHz. The
// product comes before the integer division, which drops the fraction: column 120 of 574 gives
// 6091 + 10563 = 16654, about 49 Hz. Curves are compared to 1e-9 dB, so a differently rounded word
// would fail.
int ColumnWord(int column, int points)
{
    return 6091 + 50530 * column / points;
}

// Amplitude to decibels: a magnitude of 0.5 gives -6.02 dB. A magnitude of zero gives minus
// infinity.
double Level(tComplex h)
{
    return 20.0 * std::log10(std::abs(h));
}

// One side of a crossover at wc, as the slope modes build it: first-order,
// third-order Butterworth (first times second order of Q 1) or fourth-order
// Linkwitz-Riley (two second-order sections of Q 1 / sqrt 2).
tComplex Side(eMBCompSlopeMode mode, bool lowPass, double wc, double w)
{
    // The response is taken on the imaginary axis, at s = jw, with w and wc both in radians per
    // second.
    const tComplex s(0, w);
    // The damping is wc / Q. At w = wc the magnitude is wc / damping, so Q 1 gives 1 and Q 1 /
    // sqrt 2 gives 0.7071. The low-pass and high-pass sides differ in the numerator alone.
    const auto second = [&](double damping) {
        return (lowPass ? tComplex(wc * wc) : s * s) / (s * s + damping * s + wc * wc);
    };
    const tComplex first = lowPass ? wc / (s + wc) : s / (s + wc);
    switch (mode)
    {
    // At wc the second-order section has magnitude 1, so the first-order one alone sets the -3.01
    // dB there.
    case MBC_SLOPE_18:
        return first * second(wc);
    // Two sections of 0.7071 each make 0.5 at wc, which is -6.02 dB.
    case MBC_SLOPE_24:
        return second(std::sqrt(2.0) * wc) * second(std::sqrt(2.0) * wc);
    default:
        return first;
    }
}

// Band b of bands over the crossovers (Hz): the high-pass side of the one
// below times the low-pass side of the one above.
tComplex BandResponse(eMBCompSlopeMode mode, const std::vector<double>& crossovers, int band, double w)
{
    // Starts at unity, so the lowest band keeps just its low-pass side and the highest just its
    // high-pass side. Three crossovers therefore make bands 0 to 3.
    tComplex h(1, 0);
    if (band > 0)
        h *= Side(mode, false, crossovers[size_t(band - 1)] * 6.283185308, w);
    if (band < int(crossovers.size()))
        h *= Side(mode, true, crossovers[size_t(band)] * 6.283185308, w);
    return h;
}

// Gives each test a shown parent window with a four-band graph, 573 by 128, whose meter object is
// fed through the router fixture. The curves are worked out when the graph is painted, so tests
// change settings, call grab() and only then read the arrays.
class MultiBCompWidgetTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        mParent.resize(1000, 500);
        mParent.show();
        // The repaint tests count paint events, and a window that is not yet exposed may receive
        // none.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mParent, cWaitBoundMs));
        MakeGraph(cMultiBCompWidget::eMBCFourBand, QSize(573, 128));
    }
    void TearDown() override
    {
        // The graph and its meter object go before the base fixture is torn down.
        mGraph.reset();
        // The factor is global and the picture test leaves it at 1.5, so it is put back for
        // whatever runs next.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }

    void MakeGraph(cMultiBCompWidget::eMBCBandNumber bands, QSize size)
    {
        // Assigning alone would build the new graph before deleting the old one, and two graphs
        // would then exist under the same net object name.
        mGraph.reset();
        mGraph = std::make_unique<cMultiBCompWidget>("Test Multi Band Comp Four 1 Meter Netobject", bands, &MBCStyle(),
                                                     &MBCLines(), &mParent);
        mGraph->resize(size);
        // A child made after its parent was shown stays hidden until it is shown itself.
        mGraph->show();
        DeliverPosted();
    }

    // The reference is good until the next MakeGraph, which destroys the bands along with their
    // graph.
    cMultiBCompBand& Band(int b) { return *mGraph->GetMBCBand(b); }
    cMultiBCompOverallGainCurveWidget& Overall() { return *mGraph->GetOverallGainCurveWidget(); }
    // One more than the widget's width, 574 for 573, because both edges have a point.
    int Points() { return mGraph->GetPixelWidth(); }
    double Omega(int column) { return Hz(ColumnWord(column, Points())) * 2.0 * 3.141592654; }

    // Sends one meter message per value, method 256 for band 0 upwards, with the value as two
    // bytes, high byte first. The unit is 1/256 dB: -1536 is -6 dB and travels as 0xFA, 0x00.
    // Passing fewer values than the graph has bands leaves the cycle incomplete, which one test
    // uses on purpose.
    void MeterCycle(const std::vector<short>& values)
    {
        const UWORD handle = Overall().GetMeterNetObject()->GetHandle();
        for (size_t band = 0; band < values.size(); ++band)
        {
            const unsigned char payload[] = {UBYTE(UWORD(values[band]) >> 8), UBYTE(values[band] & 0xFF)};
            Post(handle, UWORD(256 + band), payload, 2);
        }
        Pump();
    }

    // The meter object does not repaint for its first 100 cycles; this uses them up with zero
    // reduction. The band count must be that of the graph, because a cycle is complete after as
    // many messages as there are bands.
    void PassSettling(int bands = 4)
    {
        for (int cycle = 0; cycle < 100; ++cycle)
            MeterCycle(std::vector<short>(size_t(bands), 0));
    }

    // Crossovers at 100 Hz, 1 kHz and 10 kHz, every band in.
    void Standard(eMBCompSlopeMode mode)
    {
        // Each frequency call carries all the crossovers but sets the filter sections of just the
        // one it names, so every crossover takes a call of its own.
        mGraph->SetMBCSlopeMode(mode);
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq2, cHundredHertz, cOneKilohertz, cTenKilohertz);
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq1, cHundredHertz, cOneKilohertz, cTenKilohertz);
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq0, cHundredHertz, cOneKilohertz, cTenKilohertz);
        for (UBYTE b = 0; b < mGraph->GetNumMBCBands(); ++b)
            mGraph->SetMBCBandIn(b, true);
    }

    std::vector<double> StandardCrossovers() { return {Hz(cHundredHertz), Hz(cOneKilohertz), Hz(cTenKilohertz)}; }

    // Turns a y of the overall view back into decibels. The top edge is +18 dB and y grows
    // downwards: at 96 pixels for 44 dB, y 39.27 is 39.27 / 2.1818 = 18 dB below the top, hence 0
    // dB.
    double OverallLevel(double y) const { return 18.0 - y / mGraph->GetOverallGainCurvePixelsPerDB(); }

    // The parent is declared before the graph and so destroyed after it. The other way round, the
    // parent would delete its child and the unique pointer would delete it again.
    QWidget mParent;
    std::unique_ptr<cMultiBCompWidget> mGraph;
};

TEST_F(MultiBCompWidgetTest, ViewsShareTheHeightAndThePixelPointsSpanTenHertzToTwentyKilohertz)
{
    // Three quarters of the height go to the overall view and one quarter to the crossover view:
    // 96 and 32 of 128.
    EXPECT_EQ(QRect(0, 0, 573, 96), Overall().geometry());
    EXPECT_EQ(QRect(0, 96, 573, 32), mGraph->GetCrossOverWidget()->geometry());
    EXPECT_EQ(574, Points());
    EXPECT_EQ(574, Overall().GetPixelWidth());
    EXPECT_EQ(574u, Band(2).mPotentialGainFunctionStash.size());
    // (36707 - 6091) / 50530 * 574 = 347.79.
    EXPECT_NEAR(347.79, cMultiBCompWidget::GetGraphPosFromFreq(cOneKilohertz, 574), 0.005);
    EXPECT_EQ(6091, cMultiBCompWidget::GetFreqFromGraphPos(0, 574));
    EXPECT_EQ(56621, cMultiBCompWidget::GetFreqFromGraphPos(574, 574));
    // The crossover view spans 6 dB, so 32 / 6 = 5.3333 pixels per dB; -6 dB falls on its bottom
    // edge and -3 dB on its middle.
    EXPECT_NEAR(5.3333, mGraph->GetCrossOverPixelsPerDB(), 1e-4);
    EXPECT_NEAR(39.27, mGraph->GetOverallGainCurveGraphPosFromGain(0.0), 0.005);
    EXPECT_DOUBLE_EQ(32.0, mGraph->GetCrossOverGraphPosFromGain(-6.0));
    EXPECT_DOUBLE_EQ(-26.0, mGraph->GetGainFromOverallGainCurveGraphPos(96.0));
    EXPECT_DOUBLE_EQ(-3.0, mGraph->GetGainFromCrossOverGraphPos(16.0));

    // Resized: every array follows.
    mGraph->resize(400, 200);
    EXPECT_EQ(401, Points());
    EXPECT_EQ(401u, Overall().GetStaticGainCurvePixelY().size());
    EXPECT_EQ(401u, Band(0).mCrossOverPixelY.size());
    EXPECT_EQ(401u, mGraph->GetPEQBand(7)->mSPlaneFunctionStash.size());
    // No width: one pixel point at 10 Hz; no height: the gain offsets stay numbers.
    mGraph->resize(0, 0);
    EXPECT_EQ(1, Points());
    EXPECT_EQ(6091, cMultiBCompWidget::GetFreqFromGraphPos(0, 1));
    // A count of zero points must give the lowest word instead of dividing by zero.
    EXPECT_EQ(6091, cMultiBCompWidget::GetFreqFromGraphPos(5, 0));
    EXPECT_EQ(0.0, mGraph->GetCrossOverGainOffset());
    EXPECT_EQ(0.0, mGraph->GetOverallGainCurveGainOffset());
    mGraph->grab();
}

TEST_F(MultiBCompWidgetTest, CrossoverCurvesAreTheSlopesTransferFunctions)
{
    // Crossover 0 on the word of column 120, so that one pixel point sits on it.
    const int column = 120;
    // Without a column exactly on the crossover, the level read there would be off the textbook
    // value by more than the tolerance allows.
    const UWORD c0 = UWORD(ColumnWord(column, Points()));
    const struct
    {
        const char* mCase;
        eMBCompSlopeMode mMode;
        double mAtCrossover;
        // The expected level divided by the view's 6 dB. 3.0103 / 6 = 0.50172 is just below the
        // middle, and 6.0206 / 6 = 1.00343 just below the bottom edge.
        double mYOverHeight;
    } rows[] = {
        {"Slope 6", MBC_SLOPE_6, -3.0103, 0.50172},
        {"Slope 18", MBC_SLOPE_18, -3.0103, 0.50172},
        {"Slope 24", MBC_SLOPE_24, -6.0206, 1.00343},
        {"mode 5 draws as Slope 6", eMBCompSlopeMode(5), -3.0103, 0.50172},
    };
    const double height = mGraph->GetCrossOverWidget()->height();
    for (const auto& row : rows)
    {
        // One capture per row, so the lines counted for mode 5 come from that row's calls.
        cTraceCapture trace;
        mGraph->SetMBCSlopeMode(row.mMode);
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq0, c0, cOneKilohertz, cTenKilohertz);
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq1, c0, cOneKilohertz, cTenKilohertz);
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq2, c0, cOneKilohertz, cTenKilohertz);
        // Painting is what brings the curve arrays up to date.
        mGraph->grab();
        if (row.mMode == eMBCompSlopeMode(5))
        {
            // Twelve lines from one place: the first ten, then the count of
            // the rest once the run is told.
            FlushRepeatedTraces();
            // The tab ends the text of a full line, which keeps the summary line with its "...
            // repeated" out of this count.
            EXPECT_EQ(10, trace.CountPrinted("Unhandled eMBCompSlopeMode: 5\t"));
            EXPECT_EQ(1, trace.CountPrinted("Unhandled eMBCompSlopeMode: 5 ... repeated 2 times"));
        }
        // The reference curve for an unknown mode is the first-order one.
        const eMBCompSlopeMode drawn = row.mMode == MBC_SLOPE_24   ? MBC_SLOPE_24
                                       : row.mMode == MBC_SLOPE_18 ? MBC_SLOPE_18
                                                                   : MBC_SLOPE_6;
        const std::vector<double> crossovers = {Hz(c0), Hz(cOneKilohertz), Hz(cTenKilohertz)};
        // In this view 0 dB is y 0 and lower levels have larger y, hence the minus sign in the
        // comparisons below.
        const double ppdb = mGraph->GetCrossOverPixelsPerDB();
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < Points(); ++i)
                ASSERT_NEAR(Level(BandResponse(drawn, crossovers, b, Omega(i))),
                            -Band(b).mCrossOverPixelY[size_t(i)] / ppdb, 1e-9)
                    << row.mCase << " band " << b << " column " << i;
        EXPECT_NEAR(row.mAtCrossover, -Band(0).mCrossOverPixelY[column] / ppdb, 5e-5) << row.mCase;
        EXPECT_NEAR(row.mYOverHeight, Band(0).mCrossOverPixelY[column] / height, 5e-5) << row.mCase;
    }
}

TEST_F(MultiBCompWidgetTest, OverallCurvesSumTheBandsWithGainsPotentialsAndMeters)
{
    Standard(MBC_SLOPE_24);
    const struct
    {
        // Thresholds are in 1/256 dB with 4608 as 0 dBFS, so dBFS = word / 256 - 18: -1536 gives
        // -24.
        double mThreshold;
        // An index into the list of ratios, not the ratio itself: 22 stands for 2:1 and 52 for
        // 20:1.
        UWORD mRatio;
        double mGain;
        // The linear gain at full reduction, threshold * (1 - 1 / ratio) in dB and no lower than
        // -18 dB: -24 * 0.5 = -12 dB gives 0.251189, and the -18 dB floor gives 0.125893.
        double mPotentialGain;
    } bands[] = {
        {4608, 40, 6.0, 1.0},         // 0 dBFS: no reduction at any ratio
        {-1536, 22, 0.0, 0.251189},   // -24 dBFS at 2:1: -12 dB
        {-10752, 52, -3.0, 0.125893}, // -60 dBFS at 20:1: -57 dB, raised to -18 dB
        {-4608, 0, 3.0, 1.0},         // 1:1
    };
    for (UBYTE b = 0; b < 4; ++b)
    {
        mGraph->SetThreshold(b, bands[b].mThreshold);
        mGraph->SetRatio(b, bands[b].mRatio);
        mGraph->SetGain(b, bands[b].mGain);
    }
    // The meter values below would otherwise fall into the cycles that do not repaint.
    PassSettling();
    const short meters[] = {-1536, 0, -768, 0};
    MeterCycle({meters[0], meters[1], meters[2], meters[3]});
    mGraph->grab();
    for (int b = 0; b < 4; ++b)
        EXPECT_NEAR(bands[b].mPotentialGain, Band(b).mPotentialGain.real(), 5e-7) << b;
    // 10 to the power of -1536 / 5120 = -0.3, which is -6 dB.
    EXPECT_NEAR(0.501187, Overall().GetMeterNetObject()->GetMeterGain(0), 1e-6);
    const std::vector<double> crossovers = StandardCrossovers();
    for (int i = 0; i < Points(); ++i)
    {
        // The bands are added as complex numbers and turned into a level afterwards. Neighbouring
        // bands differ in phase around a crossover, so adding their levels or magnitudes would
        // give another curve.
        tComplex staticSum, potentialSum, dynamicSum;
        for (int b = 0; b < 4; ++b)
        {
            const tComplex h =
                BandResponse(MBC_SLOPE_24, crossovers, b, Omega(i)) * std::pow(10.0, bands[b].mGain / 20.0);
            staticSum += h;
            potentialSum += h * Band(b).mPotentialGain.real();
            // 5120 is 20 * 256, which takes the meter's 1/256 dB to a linear gain in one step.
            dynamicSum += h * std::pow(10.0, meters[b] / 5120.0);
        }
        ASSERT_NEAR(Level(staticSum), OverallLevel(Overall().GetStaticGainCurvePixelY()[size_t(i)]), 1e-9) << i;
        ASSERT_NEAR(Level(potentialSum), OverallLevel(Overall().GetPotentialGainCurvePixelY()[size_t(i)]), 1e-9) << i;
        ASSERT_NEAR(Level(dynamicSum), OverallLevel(Overall().GetDynamicGainCurvePixelY()[size_t(i)]), 1e-9) << i;
    }
    // A band that is out enters the static curve at unity gain.
    mGraph->SetMBCBandIn(0, false);
    mGraph->grab();
    // Band 0 has a gain of 6 dB, so the two stashes would differ by a factor of about 2 if that
    // gain still counted.
    EXPECT_EQ(Band(0).mMBCFunctionStash[10], Band(0).mStaticGainFunctionStash[10]);
}

TEST_F(MultiBCompWidgetTest, EachChangeRecomputesOnlyWhatDependsOnIt)
{
    // Settling and painting first clear whatever the set-up left to recompute, so the first row,
    // which changes nothing, can expect zeros throughout.
    Standard(MBC_SLOPE_18);
    PassSettling();
    mGraph->grab();
    using sBand = cMultiBCompBand::sRecalculations;
    using sView = cMultiBCompOverallGainCurveWidget::sRecalculations;
    // Per band: function, crossover y, static, potential gain, potential stash; then the overall static,
    // potential and dynamic curves.
    const auto counts = [this] {
        // Five counters for each of the four bands and three for the overall view make the 23 that
        // the expected vectors hold.
        std::vector<int> c;
        for (int b = 0; b < 4; ++b)
        {
            const sBand& r = Band(b).mRecalculations;
            c.insert(c.end(),
                     {r.mFunction, r.mCrossOverPixelY, r.mStaticGain, r.mPotentialGain, r.mPotentialGainFunction});
        }
        const sView& v = Overall().GetRecalculations();
        c.insert(c.end(), {v.mStatic, v.mPotential, v.mDynamic});
        return c;
    };
    // Builds an expected vector that is zero except at the given indices.
    const auto only = [](std::vector<std::pair<int, int>> changed) {
        std::vector<int> d(23, 0);
        for (auto [index, times] : changed)
            d[size_t(index)] = times;
        return d;
    };
    // Index of a band stage: 5 b + stage; the overall curves 20, 21, 22.
    const struct
    {
        // The rows run in order on one graph and build on each other: the unchanged meter row
        // repeats the values of the row before. A gain of band 2 touches 12 and 14 but not 13,
        // because the reduction does not depend on the gain. Crossover 1 borders bands 1 and 2, so
        // their functions and what follows from them change, but neither band's potential gain.
        const char* mCase;
        std::function<void()> mChange;
        std::vector<int> mRecalculated;
    } rows[] = {
        {"nothing", [] {}, only({})},
        {"threshold of band 1", [this] { mGraph->SetThreshold(1, 0); }, only({{8, 1}, {9, 1}, {21, 1}})},
        {"ratio of band 1", [this] { mGraph->SetRatio(1, 30); }, only({{8, 1}, {9, 1}, {21, 1}})},
        {"gain of band 2", [this] { mGraph->SetGain(2, 4.5); }, only({{12, 1}, {14, 1}, {20, 1}, {21, 1}, {22, 1}})},
        {"band 3 out", [this] { mGraph->SetMBCBandIn(3, false); }, only({{17, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}})},
        {"crossover 1",
         [this] { mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq1, cHundredHertz, 38000, cTenKilohertz); },
         only({{5, 1}, {6, 1}, {7, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}, {14, 1}, {20, 1}, {21, 1}, {22, 1}})},
        {"meter",
         [this] {
             MeterCycle({-500, 0, 0, 0});
         },
         only({{22, 1}})},
        {"unchanged meter",
         [this] {
             MeterCycle({-500, 0, 0, 0});
         },
         only({})},
        {"bypass", [this] { mGraph->SetBypass(true); }, only({})},
    };
    for (const auto& row : rows)
    {
        // The counters only add up, so a row is judged by the difference.
        const std::vector<int> before = counts();
        row.mChange();
        // Recomputing waits for a paint; without this every difference would be zero.
        mGraph->grab();
        std::vector<int> delta = counts();
        for (size_t i = 0; i < delta.size(); ++i)
            delta[i] -= before[i];
        EXPECT_EQ(row.mRecalculated, delta) << row.mCase;
    }
}

TEST_F(MultiBCompWidgetTest, RepaintsFollowChangesAndTheSettersThatAlwaysRepaint)
{
    cPaintCounter crossover(mGraph->GetCrossOverWidget());
    cPaintCounter overall(&Overall());
    const struct
    {
        // The rows depend on their order: each "same" row repeats either a new graph's default or
        // a value set by an earlier row. The slope and crossover setters repaint both views even
        // when nothing changes.
        const char* mCase;
        std::function<void()> mSet;
        bool mCrossOver;
        bool mOverall;
    } rows[] = {
        {"gain 0 dB on a new band", [&] { mGraph->SetGain(0, 0.0); }, false, false},
        {"gain", [&] { mGraph->SetGain(0, 3.0); }, false, true},
        {"same threshold", [&] { mGraph->SetThreshold(0, 4608); }, false, false},
        {"threshold", [&] { mGraph->SetThreshold(0, 0); }, false, true},
        {"same ratio", [&] { mGraph->SetRatio(0, 0); }, false, false},
        {"ratio", [&] { mGraph->SetRatio(0, 5); }, false, true},
        {"same slope", [&] { mGraph->SetMBCSlopeMode(MBC_SLOPE_6); }, true, true},
        {"same crossover", [&] { mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreq0, 0, 0, 0); }, true, true},
        {"same band in", [&] { mGraph->SetMBCBandIn(1, false); }, false, false},
        {"band in", [&] { mGraph->SetMBCBandIn(1, true); }, true, true},
        {"bypass", [&] { mGraph->SetBypass(true); }, true, true},
        {"same bypass", [&] { mGraph->SetBypass(true); }, false, false},
    };
    for (const auto& row : rows)
    {
        // Delivers updates still pending from the row before, so they are not counted for this
        // one.
        DeliverPosted();
        const int crossoverBefore = crossover.mPaints;
        const int overallBefore = overall.mPaints;
        row.mSet();
        DeliverPosted();
        // An expected paint may arrive late, so it is waited for, and more than one is accepted.
        // An unexpected one is looked for right after the posted events have been delivered.
        if (row.mOverall)
            EXPECT_TRUE(WaitUntil([&] { return overall.mPaints > overallBefore; })) << row.mCase;
        else
            EXPECT_EQ(overallBefore, overall.mPaints) << row.mCase;
        if (row.mCrossOver)
            EXPECT_TRUE(WaitUntil([&] { return crossover.mPaints > crossoverBefore; })) << row.mCase;
        else
            EXPECT_EQ(crossoverBefore, crossover.mPaints) << row.mCase;
    }
}

TEST_F(MultiBCompWidgetTest, BandsAndRatiosOutOfRangeAreTraced)
{
    MakeGraph(cMultiBCompWidget::eMBCThreeBand, QSize(573, 128));
    // Clears the dirty flags, so that any flag set below must come from a refused call.
    mGraph->grab();
    const struct
    {
        const char* mCase;
        std::function<void()> mSet;
    } rows[] = {
        {"threshold", [&] { mGraph->SetThreshold(3, 0); }},
        {"gain", [&] { mGraph->SetGain(3, 6.0); }},
        {"ratio", [&] { mGraph->SetRatio(3, 10); }},
        {"band in", [&] { mGraph->SetMBCBandIn(3, true); }},
    };
    for (const auto& row : rows)
    {
        cTraceCapture trace;
        row.mSet();
        EXPECT_TRUE(trace.Contains("Band out of range! MBCBand: 3")) << row.mCase;
    }
    for (int b = 0; b < 3; ++b)
    {
        // A refused band must not spill over into a valid one: nothing is marked for recomputing
        // and no band has been switched in.
        EXPECT_FALSE(Band(b).mPotentialGainDirty) << b;
        EXPECT_FALSE(Band(b).mStaticGainFunctionStashDirty) << b;
        EXPECT_FALSE(Band(b).mBandIn) << b;
    }
    // A ratio index past 52 takes 20:1.
    cTraceCapture trace;
    mGraph->SetRatio(1, 60);
    EXPECT_TRUE(trace.Contains("Ratio out of range! MBCBand: 1 Ratio: 60"));
    // 1 - 1 / 20 = 0.95.
    EXPECT_DOUBLE_EQ(0.95, Band(1).mRatioMultiplier);
}

TEST_F(MultiBCompWidgetTest, AMovedCrossoverKeepsItsDistanceFromItsNeighbours)
{
    // Each crossover owns four consecutive filter sections, so crossover 1 has sections 4 to 7;
    // all four must carry the same frequency.
    const auto sectionsAt = [this](int crossover) {
        std::vector<UWORD> words;
        for (int i = 4 * crossover; i < 4 * crossover + 4; ++i)
            words.push_back(mGraph->GetPEQBand(i)->mFreq);
        return words;
    };
    const struct
    {
        const char* mCase;
        cMultiBCompWidget::eMBCBandNumber mBands;
        // The crossover being moved. The other words state where its neighbours stand.
        cMultiBCompWidget::eMBCFreqParam mWhich;
        std::vector<UWORD> mWords;
        // Neighbours keep a factor of 2.414. In the first row 200 Hz is nearer than that, so the
        // result is 0.414 * 2.414 = 0.9994 times the requested 100 Hz, word 21393. In the second,
        // 22416 is about 116.5 Hz, which is 2.414 * 2.414 times the 19.9987 Hz minimum. In the
        // third, 50058 is about 7452 Hz, 0.414 times the neighbour's 18 kHz.
        UWORD mExpected;
    } rows[] = {
        {"four: 0 up to 100 Hz under 200 Hz",
         cMultiBCompWidget::eMBCFourBand,
         cMultiBCompWidget::eMBCFreq0,
         {21398, 26006, 41314},
         21393},
        {"four: 2 down to 30 Hz over 50 and 100 Hz",
         cMultiBCompWidget::eMBCFourBand,
         cMultiBCompWidget::eMBCFreq2,
         {16790, 21398, 13394},
         22416},
        {"three: 0 up to 17 kHz under the top",
         cMultiBCompWidget::eMBCThreeBand,
         cMultiBCompWidget::eMBCFreq0,
         {55541, 55921},
         50058},
        {"four: 1 far enough",
         cMultiBCompWidget::eMBCFourBand,
         cMultiBCompWidget::eMBCFreq1,
         {21398, 36707, 52014},
         36707},
        // Crossover 0 would have to go below its minimum of 19.9987 Hz: 1 stays 2.414 times above it.
        {"four: 1 down to 30 Hz over 0 at 20 Hz",
         cMultiBCompWidget::eMBCFourBand,
         cMultiBCompWidget::eMBCFreq1,
         {10699, 13394, 52014},
         FreqToUWORD(2.414 * Hz(10699))},
        {"three: 1 down to 30 Hz over 0 at 20 Hz",
         cMultiBCompWidget::eMBCThreeBand,
         cMultiBCompWidget::eMBCFreq1,
         {10699, 13394},
         FreqToUWORD(2.414 * Hz(10699))},
        {"four: 1 up to 1 kHz under 2 at 1.5 kHz",
         cMultiBCompWidget::eMBCFourBand,
         cMultiBCompWidget::eMBCFreq1,
         {21398, 36707, 39400},
         FreqToUWORD(0.414 * (2.414 * Hz(36707)))},
        {"four: 1 too near both, the lower rules",
         cMultiBCompWidget::eMBCFourBand,
         cMultiBCompWidget::eMBCFreq1,
         {10699, 13394, 14000},
         FreqToUWORD(2.414 * Hz(10699))},
    };
    for (const auto& row : rows)
    {
        // A new graph for each row: its sections start at 0, which is how the loop below can tell
        // that a neighbour was left alone.
        MakeGraph(row.mBands, QSize(573, 128));
        if (row.mBands == cMultiBCompWidget::eMBCFourBand)
            mGraph->SetFourBandFreqs(row.mWhich, row.mWords[0], row.mWords[1], row.mWords[2]);
        else
            mGraph->SetThreeBandFreqs(row.mWhich, row.mWords[0], row.mWords[1]);
        EXPECT_EQ(std::vector<UWORD>(4, row.mExpected), sectionsAt(row.mWhich)) << row.mCase;
        // The neighbours' sections reach the graph through calls of their own.
        for (int other = 0; other < mGraph->GetNumPEQBands() / 4; ++other)
            if (other != row.mWhich)
                EXPECT_EQ(std::vector<UWORD>(4, 0), sectionsAt(other)) << row.mCase << " " << other;
    }
}

TEST_F(MultiBCompWidgetTest, MeterObjectSettlesThenRepaintsOncePerChangedCycle)
{
    MakeGraph(cMultiBCompWidget::eMBCThreeBand, QSize(573, 128));
    Standard(MBC_SLOPE_6);
    DeliverPosted();
    // Made after the posted events are delivered, so the paints caused by the set-up are not
    // counted.
    cPaintCounter paints(&Overall());
    const cMultiBCompMeterNetObject& meter = *Overall().GetMeterNetObject();
    // A three-band object: a cycle is three messages, whichever methods; 259 counts as band 3.
    const UWORD handle = meter.GetHandle();
    // The value -1536, a reduction of 6 dB.
    const unsigned char minusSix[] = {0xFA, 0x00};
    for (int cycle = 0; cycle < 100; ++cycle)
    {
        Post(handle, 256, minusSix, 2);
        Post(handle, 257, minusSix, 2);
        Post(handle, 259, minusSix, 2);
        Pump();
    }
    DeliverPosted();
    EXPECT_EQ(0, paints.mPaints);
    // The gains are stored during settling although nothing is painted.
    EXPECT_DOUBLE_EQ(std::pow(10.0, -1536 / 5120.0), meter.GetMeterGain(0));
    // Method 259 completed the cycles but set no gain of band 2, which stays at unity.
    EXPECT_DOUBLE_EQ(1.0, meter.GetMeterGain(2));
    // Cycle 101 draws what changed meanwhile.
    MeterCycle({-1536, -1536, 0});
    // The values equal those already stored, yet this cycle paints, because the change made during
    // settling has not been drawn so far.
    EXPECT_TRUE(WaitUntil([&] { return paints.mPaints == 1; }));
    MeterCycle({-1536, -1536, 0});
    DeliverPosted();
    // The same values again, this time already drawn, so no second paint follows.
    EXPECT_EQ(1, paints.mPaints);
    // A short payload is refused and not counted: the next cycle needs three good messages.
    cTraceCapture trace;
    const unsigned char oneByte[] = {0xFA};
    Post(handle, 258, oneByte, 1);
    MeterCycle({-1536, -1536});
    DeliverPosted();
    EXPECT_TRUE(trace.Contains("payload of 1 bytes is shorter than 2"));
    // Two good messages leave the cycle open. Had the short one counted, they would have completed
    // it.
    EXPECT_EQ(1, paints.mPaints);
    // The third good message closes the cycle and brings the second paint; band 0 is now at -12
    // dB.
    MeterCycle({-3072});
    EXPECT_TRUE(WaitUntil([&] { return paints.mPaints == 2; }));
    // The dynamic curve lies below the static one by the metered reductions.
    mGraph->grab();
    const std::vector<double> crossovers = {Hz(cHundredHertz), Hz(cOneKilohertz)};
    const double gains[] = {std::pow(10.0, -3072 / 5120.0), std::pow(10.0, -1536 / 5120.0), 1.0};
    for (int i = 0; i < Points(); i += 25)
    {
        tComplex dynamic;
        for (int b = 0; b < 3; ++b)
            dynamic += BandResponse(MBC_SLOPE_6, crossovers, b, Omega(i)) * gains[b];
        EXPECT_NEAR(Level(dynamic), OverallLevel(Overall().GetDynamicGainCurvePixelY()[size_t(i)]), 1e-9) << i;
    }
}

TEST_F(MultiBCompWidgetTest, PicturesShowGridCurvesReductionAndGreys)
{
    using ColourProbe::Near;
    using ColourProbe::Over;
    for (double scale : {1.0, 1.5})
        for (int height : {128, 227})
        {
            // Set before the size is worked out and the graph built, so both are made at the same
            // scale.
            cScreenScaling::SetScalingFactor(scale);
            const QSize size = cFXGUIIdentity::GetResizedRect(103, 40, 573, height).size();
            MakeGraph(cMultiBCompWidget::eMBCFourBand, size);
            Standard(MBC_SLOPE_6);
            for (UBYTE b = 0; b < 4; ++b)
            {
                // -24 dBFS at 2:1 puts the potential curve 12 dB below the static one, and the
                // meters below put the dynamic curve 6 dB below it. That keeps the three curves
                // apart for the pixel checks.
                mGraph->SetThreshold(b, -1536);
                mGraph->SetRatio(b, 22);
            }
            PassSettling();
            MeterCycle({-1536, -1536, -1536, -1536});
            const QString name =
                QStringLiteral("MultiBCompGraph_%1x%2_%3").arg(size.width()).arg(size.height()).arg(scale);
            QImage image = mGraph->grab().toImage();
            EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXGraphs"), name));

            const int n = Points();
            const int top = Overall().height();
            const auto x = [&](UWORD word) { return cMultiBCompWidget::GetGraphPosFromFreq(word, n); };
            const auto y = [&](double dB) { return mGraph->GetOverallGainCurveGraphPosFromGain(dB); };
            // Heights in the crossover view are counted from its own top edge, which lies below
            // the overall view in the picture.
            const auto crossY = [&](double dB) { return top + mGraph->GetCrossOverGraphPosFromGain(dB); };
            const auto pixel = [&](double px, double py) { return image.pixelColor(int(px), int(py)); };
            // Allows one pixel to either side, since a line's position is fractional while pixel()
            // cuts it down to a whole column.
            const auto lineAt = [&](double px, double py, QColor colour) {
                return Near(pixel(px, py), colour) || Near(pixel(px + 1, py), colour) ||
                       Near(pixel(px - 1, py), colour);
            };
            // A curve drawn antialiased over the grid: some pixel of the column near y passes the test.
            const auto curveAt = [&](double px, double py, const std::function<bool(QColor)>& test) {
                for (int dy = -1; dy <= 1; ++dy)
                    if (test(pixel(px, py + dy)))
                        return true;
                return false;
            };
            // Looks at the green and blue parts alone, so an antialiased, darker yellow still
            // passes.
            const auto yellow = [](QColor c) { return c.green() > 100 && c.blue() < 40; };
            // The three colour parts may differ by 3 at most, and least sets the minimum
            // brightness. It is captured by value because the returned test outlives this call.
            const auto grey = [](int least) {
                return [least](QColor c) {
                    return std::abs(c.red() - c.green()) <= 3 && std::abs(c.green() - c.blue()) <= 3 &&
                           c.red() >= least;
                };
            };
            // Between the 300 and 400 Hz lines, clear of every frequency line.
            const double clear = (x(28702) + x(30615)) / 2;
            // At +16 dB no curve or fill reaches the column, which leaves the bare background.
            EXPECT_TRUE(Near(pixel(clear, y(16)), QColor(0, 0, 0))) << qPrintable(name);
            EXPECT_TRUE(lineAt(x(28702), y(16), QColor(85, 85, 85))) << qPrintable(name);
            EXPECT_TRUE(lineAt(x(36707), y(16), QColor(125, 125, 125))) << qPrintable(name);
            // Potential 12 dB and dynamic 6 dB below the static curve; the reduction filled between the last two.
            const double staticY = Overall().GetStaticGainCurvePixelY()[size_t(clear)];
            const double potentialY = Overall().GetPotentialGainCurvePixelY()[size_t(clear)];
            // Halfway between the static and dynamic curves, about 3 dB from each and so well
            // inside the fill.
            const double reductionY = (staticY + Overall().GetDynamicGainCurvePixelY()[size_t(clear)]) / 2;
            EXPECT_TRUE(curveAt(clear, staticY, yellow)) << qPrintable(name);
            EXPECT_TRUE(curveAt(clear, potentialY, grey(100))) << qPrintable(name);
            // The expected colour is the translucent fill laid over black; the tolerance of 2
            // absorbs rounding in the blend.
            EXPECT_TRUE(Near(pixel(clear, reductionY), Over(QColor(255, 0, 0, 180), Qt::black), 2))
                << qPrintable(name) << " " << ColourProbe::Describe(pixel(clear, reductionY));
            // The crossover view under 20 Hz shows band 0's fill only.
            const double low = (x(10699) + x(13395)) / 2;
            EXPECT_TRUE(Near(pixel(low, crossY(-3)), Over(QColor(255, 0, 255, 120), Qt::black), 2))
                << qPrintable(name) << " " << ColourProbe::Describe(pixel(low, crossY(-3)));
            // Band 0 out: its crossover fill is grey.
            mGraph->SetMBCBandIn(0, false);
            // The picture is a copy, so it has to be taken again after each change.
            image = mGraph->grab().toImage();
            EXPECT_TRUE(Near(pixel(low, crossY(-3)), Over(QColor(140, 140, 140, 120), Qt::black), 2))
                << qPrintable(name) << " " << ColourProbe::Describe(pixel(low, crossY(-3)));
            // Band 0 goes back in first, so that the grey fill checked next comes from the bypass.
            mGraph->SetMBCBandIn(0, true);
            mGraph->SetBypass(true);
            image = mGraph->grab().toImage();
            EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXGraphs"), name + QStringLiteral("_bypassed")));
            // Light grey static, dark grey potential (no lighter than the grid line it lies on).
            EXPECT_TRUE(curveAt(clear, staticY, grey(150))) << qPrintable(name);
            EXPECT_FALSE(curveAt(clear, staticY, yellow)) << qPrintable(name);
            EXPECT_FALSE(curveAt(clear, potentialY, grey(100))) << qPrintable(name);
            EXPECT_TRUE(Near(pixel(clear, reductionY), Over(QColor(173, 173, 173, 120), Qt::black), 2))
                << qPrintable(name) << " " << ColourProbe::Describe(pixel(clear, reductionY));
            EXPECT_TRUE(Near(pixel(low, crossY(-3)), Over(QColor(140, 140, 140, 120), Qt::black), 2))
                << qPrintable(name);
            // The whole bypassed picture is searched: not one pixel may have exactly this green.
            for (int py = 0; py < image.height(); ++py)
                for (int px = 0; px < image.width(); ++px)
                    ASSERT_NE(QColor(50, 250, 50), image.pixelColor(px, py)) << px << ", " << py;
        }
}

TEST_F(MultiBCompWidgetTest, SettersFromAnotherThreadWhilePainting)
{
    Standard(MBC_SLOPE_6);
    PassSettling();
    // Written by the painting thread and read by the pump thread, hence atomic.
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        for (int i = 0; !stop; ++i)
        {
            // Cycling through the bands and, below, through values with different periods makes
            // the combinations keep changing. The ratio index stays within 0 to 52 and the
            // threshold below 4608, so none of these calls is refused as out of range.
            const UBYTE band = UBYTE(i % 4);
            mGraph->SetThreshold(band, -11776 + i % 16000);
            mGraph->SetGain(band, (i % 24) - 12);
            mGraph->SetRatio(band, UWORD(i % 53));
            mGraph->SetMBCBandIn(band, i % 3 != 0);
            mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreqParam(i % 3), UWORD(15000 + i % 5000),
                                     UWORD(30000 + i % 5000), UWORD(45000 + i % 5000));
            mGraph->SetMBCSlopeMode(eMBCompSlopeMode(i % 3));
            mGraph->SetBypass(i % 5 == 0);
            MeterCycle({short(-(i % 3000)), 0, short(-(i % 700)), -100});
        }
    });
    // Each grab recomputes and draws on this thread while the setters run on the other.
    for (int paint = 0; paint < 30; ++paint)
        mGraph->grab();
    stop = true;
    // The thread uses the graph and the local flag, so it has to end before either goes away.
    pump.join();
    // Takes in whatever the last setters left dirty, now that no other thread is writing the
    // arrays.
    mGraph->grab();
    for (double y : Overall().GetStaticGainCurvePixelY())
        ASSERT_TRUE(std::isfinite(y));
}

TEST_F(MultiBCompWidgetTest, AGraphDestroyedWhileMeterMessagesArrive)
{
    Standard(MBC_SLOPE_6);
    // Fetched while the graph exists and copied into the lambda, so posting a cycle never touches
    // the graph and can go on after it is destroyed.
    const UWORD handle = Overall().GetMeterNetObject()->GetHandle();
    const auto cycle = [handle](int n) {
        // The low byte follows n, so successive cycles carry different reductions of at most 1 dB,
        // from -256 to -1 in 1/256 dB.
        const unsigned char payload[] = {0xFF, UBYTE(n & 0xFF)};
        for (UWORD band = 0; band < 4; ++band)
            Post(handle, UWORD(256 + band), payload, 2);
        Pump();
    };
    EXPECT_TRUE(WhileMetering(cycle, [this] { mGraph.reset(); }));
}

// Every index of the ratio control gives its band 1 - 1/ratio of its entry.
TEST_F(MultiBCompWidgetTest, EveryRatioIndexGivesItsBandTheMultiplierOfItsRatio)
{
    // The indices 0 to 52 are all the valid ones. The multiplier scales the threshold into the
    // reduction: a ratio of 2 gives 0.5, a ratio of 20 gives 0.95.
    for (UWORD index = 0; index < 53; ++index)
    {
        mGraph->SetRatio(2, index);
        EXPECT_NEAR(Band(2).mRatioMultiplier, 1.0 - 1.0 / MultibandRatios::cRatios[index], 1e-12)
            << "ratio index " << index;
    }
}

// Each band's line colour in both layouts; its fill is the same colour at
// alpha 120.
TEST_F(MultiBCompWidgetTest, EachBandTakesTheColourOfItsLayout)
{
    // Opaque line colours from the lowest band to the highest.
    const QColor four[4] = {QColor(255, 0, 255), QColor(16, 176, 177), QColor(0, 0, 255), QColor(255, 0, 0)};
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(Band(b).mLineColour, four[b]) << "four bands, band " << b;
        EXPECT_EQ(Band(b).mFillColour, QColor(four[b].red(), four[b].green(), four[b].blue(), 120))
            << "four bands, band " << b;
    }
    // The layout is fixed when a graph is built, so the three-band colours need a new one.
    MakeGraph(cMultiBCompWidget::eMBCThreeBand, QSize(573, 128));
    // The top band is red in both layouts; the three-band one leaves out the blue, so band 2
    // changes colour between them.
    const QColor three[3] = {QColor(255, 0, 255), QColor(16, 176, 177), QColor(255, 0, 0)};
    for (int b = 0; b < 3; ++b)
    {
        EXPECT_EQ(Band(b).mLineColour, three[b]) << "three bands, band " << b;
        EXPECT_EQ(Band(b).mFillColour, QColor(three[b].red(), three[b].green(), three[b].blue(), 120))
            << "three bands, band " << b;
    }
}
} // namespace MultiBCompWidgetTest
