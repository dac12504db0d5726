// The dynamic-EQ graph: axes, static gains and curves against the analogue
// transfer functions, what each change recomputes and repaints, refused band
// indexes, drag gestures by mouse and touch, the meter object's cycles and
// payloads, pictures at both scales, and setters and meters from other threads.

#include "ZEMCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include "FXGraphTestSupport.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cTraceCapture.h"

#include <QImage>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QTest>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace DynEQWidgetTest
{
using namespace FXGraphTest;

// Frequency words are logarithmic, 4608 to the octave: a word stands for 4 x 2^(word / 4608) Hz.
// 36707 / 4608 = 7.966 gives 4 x 250 = 1000 Hz, and 15307 gives 4 x 10 = 40 Hz.
constexpr UWORD cOneKilohertz = 36707;
constexpr UWORD cFortyHertz = 15307;

// Takes the place of the driver that a drag reports to and keeps the calls in order. It sends
// nothing back to the graph, so a drag point that moves in a test was moved by the graph itself.
class cRecordingDriver : public iDynEQFreqDriver
{
public:
    void FrequencyDraged(int band, UWORD freq) override { mDrags.push_back({band, freq}); }
    std::vector<std::pair<int, UWORD>> mDrags;
};

// The column's angular frequency as the graph defines it: 515 columns from 20 Hz to 20 kHz.
double ColumnOmega(int column, int width)
{
    // The multiplication comes first and the integer division drops the fraction, so column 291 of
    // 515 gives 10699 + 25948 = 36647. The curve test compares to 1e-9, so this rounding and the
    // short pi below have to match the graph's own arithmetic.
    const int word = 10699 + (56621 - 10699) * column / width;
    return 2.0 * (4.0 * std::pow(2.0, word / 4608.0)) * 3.141592654;
}

double Level(std::complex<double> h)
{
    // Only the magnitude counts and the phase is dropped; a factor of 2 reads as 6.02 dB.
    return 20.0 * std::log10(std::abs(h));
}

// The band responses written out: bell peaking at G with bandwidth w0 / Q,
// first-order shelves of gain G below (low) or above (high) w0.
std::complex<double> Bell(double w, double w0, double q, double g)
{
    // At w = w0 the terms s * s and w0 * w0 cancel and the quotient is exactly g; far from w0 on
    // either side it tends to 1, which is 0 dB. A larger q narrows the bell.
    const std::complex<double> s(0, w);
    return (s * s + g * (w0 / q) * s + w0 * w0) / (s * s + (w0 / q) * s + w0 * w0);
}

std::complex<double> LowShelf(double w, double w0, double g)
{
    // At w = 0 the quotient is g and at high w it tends to 1. At w0 itself the level lies between
    // the two, not at half the decibels: see the -2.745 dB for a -12 dB shelf below.
    const std::complex<double> s(0, w);
    return (s + g * w0) / (s + w0);
}

std::complex<double> HighShelf(double w, double w0, double g)
{
    // The mirror of the low shelf: 1 at w = 0, tending to g as w grows.
    const std::complex<double> s(0, w);
    return (g * s + w0) / (s + w0);
}

// Gives each test a fresh 515 x 140 graph in a shown parent window, with helpers that feed its
// meter object and read its curves. At this size a column is a pixel and 32 dB fill the height, so
// a decibel is 4.375 pixels and 0 dB lies at y = 70.
class DynEQWidgetTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Has to run before MakeGraph, since the style record handed to the graph takes its fonts
        // from the font manager.
        cFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        mParent.resize(1200, 700);
        mParent.show();
        // Qt delivers paint events only to exposed windows, so the tests that count paints need
        // the parent on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mParent, cWaitBoundMs));
        MakeGraph(QSize(515, 140));
    }
    void TearDown() override
    {
        // The graph goes while the router is still up, because its meter object has a handle
        // there.
        mGraph.reset();
        // The picture test changes the scale, which is global, so it is put back for whatever runs
        // next.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }

    void MakeGraph(QSize size)
    {
        // Assigning alone would build the new graph before deleting the old one, and for a moment
        // two graphs would carry the same meter object name.
        mGraph.reset();
        mGraph =
            std::make_unique<cDynEQWidget>(&mDriver, "Test DynEQ 1 Meter Netobject", cDynEQWidget::DYN_EQ_MODE_NORMAL,
                                           &DynEQStyle(), &DynEQScale(), &mParent);
        mGraph->resize(size);
        mGraph->show();
        // Lets the resize and the first paint happen now, so that a test does not count them as
        // its own.
        DeliverPosted();
    }

    // Looks the band up in the current graph on each call, so it stays right after MakeGraph has
    // replaced the graph. A reference kept across MakeGraph does not.
    cDynEQBand& Band(int index) { return *mGraph->GetBand(index); }

    // One cycle of meter words, bands 0 to 3, delivered.
    void MeterCycle(const std::vector<short>& words)
    {
        // The handle is fetched per cycle because MakeGraph creates a new meter object.
        const UWORD handle = mGraph->GetMeterNetObject()->GetHandle();
        for (size_t band = 0; band < words.size(); ++band)
        {
            // The word travels high byte first: -4608 is 0xEE00 and goes out as EE 00. The method
            // number, 256 plus the index, tells the meter object which band it is for.
            const unsigned char payload[] = {UBYTE(UWORD(words[band]) >> 8), UBYTE(words[band] & 0xFF)};
            Post(handle, UWORD(256 + band), payload, 2);
        }
        // Posting only queues the messages; without the pump the meter object would not have seen
        // them when the test reads its values.
        Pump();
    }

    // The meter object ignores its first 400 messages, 100 cycles of four. A word of -4608 means 0
    // dB, so the graph comes out of this with flat dynamic curves and its meters ready to react.
    void PassHoldOff()
    {
        for (int cycle = 0; cycle < 100; ++cycle)
            MeterCycle({-4608, -4608, -4608, -4608});
    }

    // Static gain g in dB through "above, threshold -12 dBFS": slope -g / 12.
    void SetStaticGain(int band, double gain)
    {
        // With the side above, the static gain is minus the threshold times the slope. A gain of 6
        // passes slope 0.5, and 12 x 0.5 = 6 dB; a gain of -12 passes slope -1. Gains beyond 15 dB
        // either way come out limited.
        mGraph->SetAboveBelow(band, true);
        mGraph->SetThreshdBFS(band, -12.0);
        mGraph->SetRatioG(band, gain / 12.0);
    }

    // Whether a pixel of band 2's static curve in the column passes the test.
    template<typename F>
    bool ShelfShows(const QImage& image, int x, F test)
    {
        // The curve's height is a fraction while pixels are whole, so the rows just above and
        // below are tried as well. The column must lie within the graph, and the curve must have
        // been computed by a paint or by RecalculateBand.
        const int curve = int(Band(2).mStaticCurve[size_t(x)]);
        for (int y = curve - 1; y <= curve + 1; ++y)
            if (test(image.pixelColor(x, y)))
                return true;
        return false;
    }

    // The inverse of the gain axis, which has +16 dB at the top: y = 70 gives 16 - 70 / 4.375 = 0
    // dB.
    double CurveLevel(double y) const { return 16.0 - y / mGraph->GetPixelsPerDB(); }

    // The driver and the parent are declared before the graph, so they are destroyed after it.
    // Were the parent to go first, it would delete the graph as its child and the pointer would
    // then delete it again.
    cRecordingDriver mDriver;
    QWidget mParent;
    std::unique_ptr<cDynEQWidget> mGraph;
};

TEST_F(DynEQWidgetTest, AxesFollowTheFrequencyWordsAndTheHeight)
{
    // (36707 - 10699) / (56621 - 10699) of the way along 515 pixels: 26008 / 45922 x 515 = 291.67.
    EXPECT_NEAR(291.67, mGraph->GetGraphPosFromFreq(cOneKilohertz), 0.005);
    EXPECT_DOUBLE_EQ(0.0, mGraph->GetGraphPosFromFreq(10699));
    EXPECT_DOUBLE_EQ(515.0, mGraph->GetGraphPosFromFreq(56621));
    EXPECT_EQ(10699, mGraph->GetFreqFromGraphPos(0.0));
    EXPECT_EQ(56621, mGraph->GetFreqFromGraphPos(515.0));
    EXPECT_DOUBLE_EQ(4.375, mGraph->GetPixelsPerDB());
    EXPECT_DOUBLE_EQ(70.0, mGraph->GetZeroDBY());
    // Gains in words count 256 to the decibel, and the bottom edge is -16 dB.
    EXPECT_DOUBLE_EQ(-16.0 * 256, mGraph->GetGainFromGraphPos(140.0));
    // The bands' limits: 40 Hz to 18 kHz, -15 to +15 dB.
    EXPECT_EQ(int(mGraph->GetGraphPosFromFreq(cFortyHertz)), Band(0).mMinX);
    // The limits are whole pixels, cut down from the exact position. Vertically, +15 dB is 1 dB
    // below the top, so 4.375 becomes 4, and -15 dB is 31 dB below it, so 135.625 becomes 135.
    EXPECT_EQ(int(mGraph->GetGraphPosFromFreq(55921)), Band(0).mMaxX);
    EXPECT_EQ(int(4.375), Band(0).mMinY);
    EXPECT_EQ(int(31 * 4.375), Band(0).mMaxY);

    // 400 / 32 = 12.5 pixels per decibel, so +6 dB lies (16 - 6) x 12.5 = 125 pixels down.
    mGraph->resize(515, 400);
    EXPECT_DOUBLE_EQ(12.5, mGraph->GetPixelsPerDB());
    EXPECT_DOUBLE_EQ(125.0, mGraph->GetGraphPosFromGain(6.0));
    EXPECT_DOUBLE_EQ(275.0, mGraph->GetGraphPosFromGain(-6.0));
    EXPECT_DOUBLE_EQ(200.0, mGraph->GetZeroDBY());
}

TEST_F(DynEQWidgetTest, StaticGainFollowsThresholdSlopeAndSideWithinFifteenDecibels)
{
    // Above, the gain is the slope times the distance from the threshold up to 0 dBFS; below, it
    // is the slope times the distance down to -80 dBFS. So below -50 with slope -0.2 gives 30 x
    // -0.2 = -6, and below -40 with slope 0.5 gives 40 x 0.5 = 20, limited to 15.
    const struct
    {
        const char* mCase;
        bool mAbove;
        double mThreshold;
        double mSlope;
        double mStaticGain;
    } rows[] = {
        {"above at 0 dBFS", true, 0.0, -0.9, 0.0},
        {"below at -80 dBFS", false, -80.0, 0.9, 0.0},
        {"above -30, slope -0.75: -22.5 limited", true, -30.0, -0.75, -15.0},
        {"below -40, slope +0.5: +20 limited", false, -40.0, 0.5, 15.0},
        {"above -12, slope +0.5", true, -12.0, 0.5, 6.0},
        {"below -50, slope -0.2", false, -50.0, -0.2, -6.0},
    };
    // Each row sets all three inputs, so no row leans on what the one before it left in band 1.
    for (const auto& row : rows)
    {
        mGraph->SetAboveBelow(1, row.mAbove);
        mGraph->SetThreshdBFS(1, row.mThreshold);
        mGraph->SetRatioG(1, row.mSlope);
        // Calling the calculation directly saves a paint; the setters alone only mark the band as
        // out of date.
        mGraph->RecalculateBand(&Band(1));
        EXPECT_DOUBLE_EQ(row.mStaticGain, Band(1).mStaticGain) << row.mCase;
        // The drag point's height shows the static gain.
        EXPECT_DOUBLE_EQ(mGraph->GetGraphPosFromGain(row.mStaticGain), Band(1).GetDragPointY()) << row.mCase;
        // No gain must mean a flat line at 0 dB in all columns, whatever the threshold and slope
        // that led to it.
        if (row.mStaticGain == 0.0)
            for (double y : Band(1).mStaticCurve)
                ASSERT_NEAR(70.0, y, 1e-9) << row.mCase;
    }
}

TEST_F(DynEQWidgetTest, CurvesAreTheBandTransferFunctionsAtEveryColumn)
{
    // The same rounded constants as in ColumnOmega, since the comparison leaves no room for a more
    // exact pi.
    const double w0 = 4.0 * std::pow(2.0, cOneKilohertz / 4608.0) * 6.283185308;
    const double g6 = std::pow(10.0, 6.0 / 20.0);
    const double g12 = std::pow(10.0, -12.0 / 20.0);
    // The Q argument counts 256 as a Q of 1. Type 5 is none of the named types and is to be drawn
    // as a bell.
    const struct
    {
        const char* mCase;
        cDynEQBand::eDynEQBandType mType;
        double mGain;
        std::function<std::complex<double>(double)> mResponse;
    } rows[] = {
        {"bell +6 dB, Q 1", cDynEQBand::DYN_EQ_BAND_BELL, 6.0, [&](double w) { return Bell(w, w0, 1.0, g6); }},
        {"type 5 is a bell", cDynEQBand::eDynEQBandType(5), 6.0, [&](double w) { return Bell(w, w0, 1.0, g6); }},
        {"low shelf -12 dB", cDynEQBand::DYN_EQ_BAND_LOW_SHELF, -12.0, [&](double w) { return LowShelf(w, w0, g12); }},
        {"high shelf -12 dB", cDynEQBand::DYN_EQ_BAND_HIGH_SHELF, -12.0,
         [&](double w) { return HighShelf(w, w0, g12); }},
    };
    for (const auto& row : rows)
    {
        mGraph->SetFreq(2, cOneKilohertz);
        mGraph->SetEQTypeAndQ(2, row.mType, 256);
        SetStaticGain(2, row.mGain);
        mGraph->RecalculateBand(&Band(2));
        // Stops here if the length is wrong, because the loop below indexes the curves up to
        // column 514.
        ASSERT_EQ(515u, Band(2).mStaticCurve.size());
        for (int i = 0; i < 515; ++i)
        {
            const double expected = Level(row.mResponse(ColumnOmega(i, 515)));
            ASSERT_NEAR(expected, CurveLevel(Band(2).mStaticCurve[size_t(i)]), 1e-9) << row.mCase << " column " << i;
            // No meter yet: the dynamic response is the flat 0 dB line.
            ASSERT_NEAR(70.0, Band(2).mDynamicCurve[size_t(i)], 1e-9) << row.mCase;
        }
    }
    // The figures the curves are read by.
    const auto at = [](double hz) { return 2.0 * hz * 3.141592654; };
    // These tie the reference formulas to fixed figures, so that a slip in the formulas cannot
    // pass merely because the graph has the same one.
    EXPECT_NEAR(6.000, Level(Bell(w0, w0, 1.0, g6)), 5e-4);
    EXPECT_NEAR(0.129, Level(Bell(at(100), w0, 1.0, g6)), 5e-4);
    EXPECT_NEAR(0.129, Level(Bell(at(10000), w0, 1.0, g6)), 5e-4);
    EXPECT_NEAR(-11.97, Level(LowShelf(at(20), w0, g12)), 5e-3);
    // At w0 the squared magnitude is (1 + g x g) / 2. With g = 0.2512 that is 0.5316, or -2.745
    // dB.
    EXPECT_NEAR(-2.745, Level(LowShelf(w0, w0, g12)), 5e-4);
    EXPECT_NEAR(-0.010, Level(LowShelf(at(20000), w0, g12)), 5e-4);
    // The bell's peak column reads +6.000 dB, y = 10 x 4.375.
    mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BAND_BELL, 256);
    SetStaticGain(0, 6.0);
    mGraph->RecalculateBand(&Band(0));
    // y grows downwards, so the smallest y is the highest level. No column falls exactly on 1 kHz:
    // column 292 is 29 words above it, which costs less than 0.0005 dB and explains the tolerance.
    const double peak = *std::min_element(Band(0).mStaticCurve.begin(), Band(0).mStaticCurve.end());
    EXPECT_NEAR(6.000, CurveLevel(peak), 5e-4);
}

TEST_F(DynEQWidgetTest, EachChangeRecomputesOnlyWhatDependsOnIt)
{
    // During the hold-off the meter rows would read 0 dB and recompute nothing.
    PassHoldOff();
    // Painting brings all curves up to date, so the first row starts with nothing pending.
    mGraph->grab();
    using sCounts = cDynEQBand::sRecalculations;
    // The order of the four differences is the order of the numbers in the rows.
    const auto delta = [](const sCounts& before, const sCounts& after) {
        return std::vector<int>{after.mStaticGain - before.mStaticGain, after.mSPlane - before.mSPlane,
                                after.mStaticCurve - before.mStaticCurve, after.mDynamicCurve - before.mDynamicCurve};
    };
    // Threshold, slope and side act only on the static gain and its curve. Frequency, type and Q
    // change the filter, so both curves follow while the gain stays. The meter touches the dynamic
    // curve alone, and band in and bypass only change how things are drawn. The rows build on each
    // other: the unchanged meter repeats the row before it, and width comes last.
    const struct
    {
        const char* mCase;
        std::function<void()> mChange;
        // static gain, all-pass, static curve, dynamic curve
        std::vector<int> mRecalculated;
    } rows[] = {
        {"nothing", [] {}, {0, 0, 0, 0}},
        {"threshold", [this] { mGraph->SetThreshdBFS(1, -20.0); }, {1, 0, 1, 0}},
        {"slope", [this] { mGraph->SetRatioG(1, 0.3); }, {1, 0, 1, 0}},
        {"above/below", [this] { mGraph->SetAboveBelow(1, true); }, {1, 0, 1, 0}},
        {"frequency", [this] { mGraph->SetFreq(1, 30000); }, {0, 1, 1, 1}},
        {"type and Q", [this] { mGraph->SetEQTypeAndQ(1, cDynEQBand::DYN_EQ_BAND_HIGH_SHELF, 512); }, {0, 1, 1, 1}},
        {"meter",
         [this] {
             // Word 0 is 4608 above the 0 dB word, and 4608 / 256 = 18 dB.
             MeterCycle({-4608, 0, -4608, -4608});
         },
         {0, 0, 0, 1}},
        {"unchanged meter",
         [this] {
             MeterCycle({-4608, 0, -4608, -4608});
         },
         {0, 0, 0, 0}},
        {"band in", [this] { mGraph->SetEQBandIn(1, true); }, {0, 0, 0, 0}},
        {"bypass", [this] { mGraph->SetBypass(true); }, {0, 0, 0, 0}},
        {"width", [this] { mGraph->resize(300, 140); }, {0, 1, 1, 1}},
    };
    for (const auto& row : rows)
    {
        const sCounts before = Band(1).mRecalculations;
        const sCounts other = Band(3).mRecalculations;
        row.mChange();
        // Setters only mark what is out of date; the painting does the work, so the counts are
        // read after it.
        mGraph->grab();
        EXPECT_EQ(row.mRecalculated, delta(before, Band(1).mRecalculations)) << row.mCase;
        // Band 3 is not touched by any row except the width, which changes the number of columns
        // for all bands.
        if (std::string(row.mCase) != "width")
            EXPECT_EQ(std::vector<int>(4, 0), delta(other, Band(3).mRecalculations)) << row.mCase << ": band 3";
    }
    // The meter of +18 dB is drawn as +15 dB.
    EXPECT_EQ(4608, Band(1).mMeterValue);
}

TEST_F(DynEQWidgetTest, AnEqualValueAsksForNoRepaintButFrequencyAndTypeAlwaysDo)
{
    cPaintCounter paints(mGraph.get());
    // NaN compares unequal to itself, so a setter that skips equal values sees a new value each
    // time it gets one.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The order matters: a "same" row repeats either the value of an earlier row or the one the
    // band started with.
    const struct
    {
        const char* mCase;
        std::function<void()> mSet;
        bool mRepaints;
    } rows[] = {
        {"new threshold", [&] { mGraph->SetThreshdBFS(0, -20.0); }, true},
        {"same threshold", [&] { mGraph->SetThreshdBFS(0, -20.0); }, false},
        {"NaN threshold", [&] { mGraph->SetThreshdBFS(0, nan); }, true},
        {"NaN threshold again", [&] { mGraph->SetThreshdBFS(0, nan); }, true},
        {"same slope", [&] { mGraph->SetRatioG(0, 0.0); }, false},
        {"NaN slope", [&] { mGraph->SetRatioG(0, nan); }, true},
        {"same side", [&] { mGraph->SetAboveBelow(0, false); }, false},
        {"new side", [&] { mGraph->SetAboveBelow(0, true); }, true},
        {"same frequency", [&] { mGraph->SetFreq(0, cOneKilohertz); }, true},
        {"same type and Q", [&] { mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BAND_BELL, 1); }, true},
        {"same band in", [&] { mGraph->SetEQBandIn(0, false); }, false},
        {"new band in", [&] { mGraph->SetEQBandIn(0, true); }, true},
    };
    for (const auto& row : rows)
    {
        // Paints still due from the previous row are delivered before the count is taken, so they
        // are not credited to this one.
        DeliverPosted();
        const int before = paints.mPaints;
        row.mSet();
        DeliverPosted();
        // An expected paint may take a while to arrive and is waited for; an absent one can only
        // be judged after posted events have been delivered.
        if (row.mRepaints)
            EXPECT_TRUE(WaitUntil([&] { return paints.mPaints > before; })) << row.mCase;
        else
            EXPECT_EQ(before, paints.mPaints) << row.mCase;
    }
}

TEST_F(DynEQWidgetTest, BandIndexesOutOfRangeAreTracedAndChangeNothing)
{
    // The paint clears the bands' dirty flags, so a flag found set at the end would come from a
    // refused call.
    mGraph->grab();
    const struct
    {
        const char* mCase;
        std::function<void(int)> mSet;
        const char* mTrace;
    } rows[] = {
        {"above/below", [&](int b) { mGraph->SetAboveBelow(b, true); }, "Band out of range! AboveBelow Band: "},
        {"slope", [&](int b) { mGraph->SetRatioG(b, 0.5); }, "Band out of range! RatioG Band: "},
        {"threshold", [&](int b) { mGraph->SetThreshdBFS(b, -20); }, "Band out of range! ThreshdBFS Band: "},
        {"frequency", [&](int b) { mGraph->SetFreq(b, 20000); }, "Band out of range! Band: "},
        {"type", [&](int b) { mGraph->SetEQTypeAndQ(b, cDynEQBand::DYN_EQ_BAND_LOW_SHELF, 2); },
         "Band out of range! Band: "},
        {"band in", [&](int b) { mGraph->SetEQBandIn(b, true); }, "Band out of range! BandIn Band: "},
    };
    // 4 is the first index past the end and -1 the last before the start. A new capture per call
    // keeps one setter's trace from passing for another's, and the index is part of the text
    // looked for.
    for (const auto& row : rows)
        for (int band : {4, -1})
        {
            cTraceCapture trace;
            row.mSet(band);
            EXPECT_TRUE(trace.Contains(row.mTrace + std::to_string(band))) << row.mCase << " " << band;
        }
    for (int b = 0; b < 4; ++b)
    {
        // The static gain's inputs and its dirty flag are read under the mutex that belongs to
        // them.
        QMutexLocker lock(&Band(b).mStaticGainMutex);
        EXPECT_FALSE(Band(b).mStaticGainCalculationDirty) << b;
        EXPECT_FALSE(Band(b).mAboveBelow) << b;
    }
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_FALSE(Band(b).mSPlaneCalculationDirty) << b;
        EXPECT_FALSE(Band(b).mBandIn) << b;
        EXPECT_EQ(cOneKilohertz, Band(b).GetFreq()) << b;
    }
}

TEST_F(DynEQWidgetTest, AWidthOfZeroComputesAndDrawsNothing)
{
    // The frequency axis divides by the width. With no columns the vectors are to be empty, and
    // any position is to read as the lowest frequency word, 10699.
    mGraph->resize(0, 140);
    mGraph->RecalculateBand(&Band(0));
    EXPECT_TRUE(Band(0).mResponse.empty());
    EXPECT_TRUE(Band(0).mStaticCurve.empty());
    EXPECT_TRUE(Band(0).mDynamicCurve.empty());
    EXPECT_EQ(10699, mGraph->GetFreqFromGraphPos(12.0));
    // Nothing is checked after this paint; the test passes if painting an empty graph returns.
    mGraph->resize(0, 0);
    mGraph->grab();
}

// Mouse and touch on the drag points. The bands start together at 1 kHz, 0 dB: (291.67, 70).
class DynEQGestureTest : public DynEQWidgetTest
{
protected:
    void SetUp() override
    {
        DynEQWidgetTest::SetUp();
        // Qt registers the device and deletes it with the application, so the fixture only keeps
        // the pointer.
        mDevice = QTest::createTouchDevice();
    }
    void MoveWithLeftHeld(QPoint position)
    {
        // A move has no button that caused it, hence NoButton; the held left button goes in the
        // set of buttons that are down. The event is sent, not posted, so the drag has been
        // recorded when this returns.
        QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mGraph.get(), &move);
    }
    QTouchDevice* mDevice = nullptr;
};

TEST_F(DynEQGestureTest, APressPicksTheNearestBandAndTiesGoToTheHigherOne)
{
    // All four points lie on top of each other here, so the distance cannot decide and the highest
    // index is taken.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(292, 70));
    EXPECT_EQ(&Band(3), mGraph->GetSelectedBand());
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(292, 70));
    EXPECT_EQ(nullptr, mGraph->GetSelectedBand());

    // Band 3 moved away: the three left at 1 kHz tie, band 2 wins.
    mGraph->SetFreq(3, 45000);
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(292, 70));
    EXPECT_EQ(&Band(2), mGraph->GetSelectedBand());
    // Inside band 3's rectangle: band 3, though band 2 was selected.
    const int x3 = int(mGraph->GetGraphPosFromFreq(45000));
    // No release in between: a new press chooses afresh and does not hold on to the earlier
    // selection.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x3, 70));
    EXPECT_EQ(&Band(3), mGraph->GetSelectedBand());
    // 32 pixels or more from every rectangle: nothing, and the selection goes.
    const QRect r = Band(3).GetRect();
    // QRect::right() is the last column inside the rectangle, so 33 is just beyond the reach of 32
    // and the 31 below is just within it.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(r.right() + 33, 70));
    EXPECT_EQ(nullptr, mGraph->GetSelectedBand());
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(r.right() + 31, 70));
    EXPECT_EQ(&Band(3), mGraph->GetSelectedBand());
}

TEST_F(DynEQGestureTest, ADragMovesTheFrequencyOnlyAndStopsAtTheBandsRange)
{
    // With the others at 50000, about x = 440, band 0 is the only one near 292 and no tie arises.
    for (int b = 1; b < 4; ++b)
        mGraph->SetFreq(b, 50000);
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(292, 70));
    ASSERT_EQ(&Band(0), mGraph->GetSelectedBand());
    // Vertical movement changes nothing but resends the frequency.
    MoveWithLeftHeld(QPoint(292, 20));
    // One move gives one report, and the press before it gave none.
    ASSERT_EQ(1u, mDriver.mDrags.size());
    EXPECT_EQ(0, mDriver.mDrags.back().first);
    // The word comes from where the drag point is, which need not be where the cursor is.
    EXPECT_EQ(mGraph->GetFreqFromGraphPos(Band(0).GetDragPointX()), mDriver.mDrags.back().second);
    EXPECT_DOUBLE_EQ(70.0, Band(0).GetDragPointY());
    // Left of 40 Hz: the point stops at the band's limit, and 40 Hz goes out on every move.
    for (int x : {20, 10, 2})
        MoveWithLeftHeld(QPoint(x, 70));
    // All three positions are left of the limit at column 51. Converting that whole column back
    // would give 15246; what goes out is the exact limit, 15307.
    ASSERT_EQ(4u, mDriver.mDrags.size());
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(std::make_pair(0, cFortyHertz), mDriver.mDrags[i]);
    EXPECT_DOUBLE_EQ(Band(0).mMinX, Band(0).GetDragPointX());
    // Nothing has painted since the drag, so the flag is still set; a paint before this check
    // would clear it.
    EXPECT_TRUE(Band(0).mSPlaneCalculationDirty);
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 70));
    EXPECT_EQ(nullptr, mGraph->GetSelectedBand());
    // A move without a selected band does nothing.
    MoveWithLeftHeld(QPoint(200, 70));
    EXPECT_EQ(4u, mDriver.mDrags.size());
}

TEST_F(DynEQGestureTest, OneFingerIsTrackedAndTouchEndKeepsTheBand)
{
    // A touch sequence sends its event when the temporary ends, so each statement here is one
    // event however many fingers it names.
    QTest::touchEvent(mGraph.get(), mDevice).press(7, QPoint(292, 70), mGraph.get());
    ASSERT_EQ(&Band(3), mGraph->GetSelectedBand());
    // A second finger in the same events is ignored.
    QTest::touchEvent(mGraph.get(), mDevice)
        .move(7, QPoint(250, 70), mGraph.get())
        .press(8, QPoint(400, 70), mGraph.get());
    ASSERT_EQ(1u, mDriver.mDrags.size());
    // The position passes through a whole frequency word and back, so it can come out a fraction
    // of a pixel off.
    EXPECT_NEAR(250.0, Band(3).GetDragPointX(), 0.5);
    EXPECT_EQ(mGraph->GetFreqFromGraphPos(Band(3).GetDragPointX()), mDriver.mDrags.back().second);
    // Finger 7 again at 250: its drag is sent again; finger 8's move moved nothing.
    QTest::touchEvent(mGraph.get(), mDevice)
        .move(7, QPoint(250, 70), mGraph.get())
        .move(8, QPoint(450, 70), mGraph.get());
    ASSERT_EQ(2u, mDriver.mDrags.size());
    EXPECT_EQ(mDriver.mDrags[0], mDriver.mDrags[1]);
    QTest::touchEvent(mGraph.get(), mDevice)
        .release(7, QPoint(250, 70), mGraph.get())
        .release(8, QPoint(450, 70), mGraph.get());
    // Unlike a mouse release, lifting the fingers leaves the band selected.
    EXPECT_EQ(&Band(3), mGraph->GetSelectedBand());
}

TEST_F(DynEQGestureTest, TouchCancelKeepsTrackingUntilAnEventWithoutTheFinger)
{
    QTest::touchEvent(mGraph.get(), mDevice).press(3, QPoint(292, 70), mGraph.get());
    ASSERT_EQ(&Band(3), mGraph->GetSelectedBand());
    // QTest's touch sequences offer no cancel, so the events are made by hand and sent straight to
    // the graph, one finger at a time.
    const auto send = [&](QEvent::Type type, int id, QPointF position, Qt::TouchPointState state) {
        QTouchEvent::TouchPoint point(id);
        point.setPos(position);
        point.setState(state);
        QTouchEvent event(type, mDevice, Qt::NoModifier, state, {point});
        QCoreApplication::sendEvent(mGraph.get(), &event);
    };
    send(QEvent::TouchCancel, 3, QPointF(292, 70), Qt::TouchPointReleased);
    // Still tracked: a move of finger 3 drags, finger 4 alone is ignored.
    send(QEvent::TouchUpdate, 3, QPointF(280, 70), Qt::TouchPointMoved);
    ASSERT_EQ(1u, mDriver.mDrags.size());
    // This event does two things: it is not taken as a drag, and because finger 3 is missing from
    // it, the tracking ends. The selection stays.
    send(QEvent::TouchUpdate, 4, QPointF(100, 70), Qt::TouchPointMoved);
    EXPECT_EQ(1u, mDriver.mDrags.size());
    EXPECT_EQ(&Band(3), mGraph->GetSelectedBand());
    // That event had no finger 3 and cleared the tracking: finger 4 now begins anew.
    send(QEvent::TouchBegin, 4, QPointF(10, 10), Qt::TouchPointPressed);
    // (10, 10) is out of reach of all points, so the begin clears the selection. Had it been
    // ignored as a second finger, band 3 would still be selected.
    EXPECT_EQ(nullptr, mGraph->GetSelectedBand());
}

TEST_F(DynEQWidgetTest, MeterObjectHoldsOffThenRepaintsOncePerChangedCycle)
{
    DeliverPosted();
    cPaintCounter paints(mGraph.get());
    const cDynEQMeterNetObject& meter = *mGraph->GetMeterNetObject();
    // During the first 100 cycles (400 messages) the words say +6 dB, the graph reads 0 dB and is not repainted.
    for (int cycle = 0; cycle < 99; ++cycle)
        MeterCycle({short(-3072 + cycle), -3072, -3072, -3072});
    DeliverPosted();
    EXPECT_EQ(0, paints.mPaints);
    EXPECT_EQ(0, meter.GetMeterValue(0));
    // Message 400 ends the hold-off. The value can be read from now on, -3072 + 4608 = 1536 or 6
    // dB, but this cycle still asks for no repaint.
    MeterCycle({-3072, -3072, -3072, -3072});
    DeliverPosted();
    EXPECT_EQ(0, paints.mPaints);
    EXPECT_EQ(1536, meter.GetMeterValue(0));
    // Cycle 101 repaints for what changed since creation, though it changed nothing itself.
    MeterCycle({-3072, -3072, -3072, -3072});
    EXPECT_TRUE(WaitUntil([&] { return paints.mPaints == 1; }));
    // An unchanged cycle repaints nothing; a changed one once.
    MeterCycle({-3072, -3072, -3072, -3072});
    DeliverPosted();
    EXPECT_EQ(1, paints.mPaints);
    // Only band 2 changes, from 6 dB back to 0 dB, and one changed band is enough for one repaint
    // of the whole graph.
    MeterCycle({-3072, -3072, -4608, -3072});
    EXPECT_TRUE(WaitUntil([&] { return paints.mPaints == 2; }));
    EXPECT_EQ(0, meter.GetMeterValue(2));
}

TEST_F(DynEQWidgetTest, ShortPayloadsAreRefusedAndHighWordsDoNotWrap)
{
    const UWORD handle = mGraph->GetMeterNetObject()->GetHandle();
    const unsigned char oneByte[] = {0x10};
    // Every cycle carries a one-byte message too: refused, so not counted;
    // each refusal is traced, as the case means it to be.
    {
        // The expectation covers only this block, so the refusal provoked after it reaches the
        // capture that is checked.
        const cExpectedTraces refused({"payload of 1 bytes is shorter than 2 (method 259"});
        // 99 cycles of four valid messages make 396, four short of the 400 that end the hold-off.
        for (int cycle = 0; cycle < 99; ++cycle)
        {
            Post(handle, 259, oneByte, 1);
            MeterCycle({-4000, -4608, -4608, -4608});
        }
    }
    cTraceCapture trace;
    Post(handle, 257, oneByte, 1);
    Pump();
    EXPECT_TRUE(trace.Contains("payload of 1 bytes is shorter than 2"));
    // Counted, the short messages would have ended the hold-off 24 cycles ago.
    EXPECT_EQ(0, mGraph->GetMeterNetObject()->GetMeterValue(0));
    // These four complete the 400, and -4000 + 4608 = 608 shows.
    MeterCycle({-4000, -4608, -4608, -4608});
    EXPECT_EQ(608, mGraph->GetMeterNetObject()->GetMeterValue(0));
    // 30000 + 4608 is beyond 16 bits: a high gain (drawn at +15 dB), not a deep cut.
    MeterCycle({30000, -4608 - 5000, 0, -4608});
    const cDynEQMeterNetObject& meter = *mGraph->GetMeterNetObject();
    // 30000 + 4608 = 34608 is held at the largest 16-bit value; wrapped, it would read -30928.
    EXPECT_EQ(32767, meter.GetMeterValue(0));
    EXPECT_EQ(-5000, meter.GetMeterValue(1));
    EXPECT_EQ(4608, meter.GetMeterValue(2));
    // The dynamic curves are computed by painting, so the extremes below need this first.
    mGraph->grab();
    const double peak0 = *std::min_element(Band(0).mDynamicCurve.begin(), Band(0).mDynamicCurve.end());
    // The deepest cut is the largest y. -5000 / 256 is about -19.5 dB, drawn at the -15 dB limit.
    const double dip1 = *std::max_element(Band(1).mDynamicCurve.begin(), Band(1).mDynamicCurve.end());
    EXPECT_NEAR(15.0, CurveLevel(peak0), 0.01);
    EXPECT_NEAR(-15.0, CurveLevel(dip1), 0.01);
}

// Pictures: both sizes at both scales, with one band boosted by its meter,
// one band out, then bypassed.
TEST_F(DynEQWidgetTest, PicturesShowScaleCurvesFillsAndDragPoints)
{
    using ColourProbe::Near;
    using ColourProbe::Over;
    for (double scale : {1.0, 1.5})
        for (int height : {140, 262})
        {
            // The scale comes before the graph is made, since both the size asked for and the
            // drawing depend on it.
            cScreenScaling::SetScalingFactor(scale);
            const QSize size = cFXGUIIdentity::GetResizedRect(137, 5, 515, height).size();
            MakeGraph(size);
            const int w = size.width();
            // Each new graph has a new meter object whose hold-off starts again, so it is passed
            // in each round.
            PassHoldOff();
            for (int b = 0; b < 4; ++b)
                mGraph->SetEQBandIn(b, b != 3);
            mGraph->SetFreq(1, 21398);
            mGraph->SetFreq(2, 47406);
            mGraph->SetFreq(3, 52014);
            SetStaticGain(2, -12.0);
            mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BAND_BELL, 256);
            mGraph->SetEQTypeAndQ(2, cDynEQBand::DYN_EQ_BAND_HIGH_SHELF, 256);
            // Band 0 at +12 dB now.
            MeterCycle({-1536, -4608, -4608, -4608});
            QImage image = mGraph->grab().toImage();
            const QString name = QStringLiteral("DynEQGraph_%1x%2_%3").arg(w).arg(size.height()).arg(scale);
            EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXGraphs"), name));

            const double ppdb = mGraph->GetPixelsPerDB();
            const auto x = [&](UWORD word) { return mGraph->GetGraphPosFromFreq(word); };
            const auto pixel = [&](double px, double py) { return image.pixelColor(int(px), int(py)); };
            // A line may be rounded to the column on either side, so the neighbours count too.
            const auto lineAt = [&](double px, double py, QColor colour) {
                return Near(pixel(px, py), colour) || Near(pixel(px + 1, py), colour) ||
                       Near(pixel(px - 1, py), colour);
            };
            // Between the 300 and 400 Hz lines and at +14 dB there is neither grid nor curve, so
            // the bare background shows.
            EXPECT_TRUE(Near(pixel((x(28702) + x(30615)) / 2, 2 * ppdb), QColor(0, 0, 0))) << qPrintable(name);
            EXPECT_TRUE(lineAt(x(26007), ppdb, QColor(0, 112, 0))) << qPrintable(name);
            EXPECT_TRUE(lineAt(x(36707) - 0.5, ppdb, QColor(0, 160, 80))) << qPrintable(name);
            // Band 0's fill between its +12 dB bell and the 0 dB line, off the grid lines.
            const double fillX = (x(35223) + x(36005)) / 2;
            // 13 dB below the top is +3 dB, inside the area between the 0 dB line and the +12 dB
            // bell. The colour expected is the half-transparent fill blended over black, with 2
            // allowed for rounding.
            EXPECT_TRUE(Near(pixel(fillX, 13 * ppdb), Over(QColor(255, 0, 255, 150), Qt::black), 2))
                << qPrintable(name) << " " << ColourProbe::Describe(pixel(fillX, 13 * ppdb));
            EXPECT_TRUE(ShelfShows(image, w - 3, [](QColor c) { return c.blue() > c.red() + 20; })) << qPrintable(name);
            // Band 3 is out: its drag ring keeps its colour.
            const double ring = 8 * scale;
            // Band 3 has no gain, so its point sits on the 0 dB line and the top of the ring lies
            // 8 scaled pixels above it. Five rows are searched because the exact row depends on
            // rounding.
            bool ringRed = false;
            for (int dy = -2; dy <= 2; ++dy)
                ringRed = ringRed || pixel(x(52014), mGraph->GetZeroDBY() - ring + dy).red() > 200;
            EXPECT_TRUE(ringRed) << qPrintable(name);

            mGraph->SetBypass(true);
            image = mGraph->grab().toImage();
            EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXGraphs"), name + QStringLiteral("_bypassed")));
            EXPECT_TRUE(Near(pixel(fillX, 13 * ppdb), Over(QColor(140, 140, 140, 120), Qt::black), 2))
                << qPrintable(name) << " " << ColourProbe::Describe(pixel(fillX, 13 * ppdb));
            // Band 2's static high shelf near 20 kHz: grey now, blue before.
            EXPECT_TRUE(ShelfShows(image, w - 3, [](QColor c) {
                // Grey means three channels within 2 of each other; the lower bound of 30 keeps
                // the black background from passing as grey.
                return std::abs(c.red() - c.green()) <= 2 && std::abs(c.green() - c.blue()) <= 2 && c.red() >= 30;
            })) << qPrintable(name);
            EXPECT_FALSE(ShelfShows(image, w - 3, [](QColor c) { return c.blue() > c.red() + 20; }))
                << qPrintable(name);
            ringRed = false;
            for (int dy = -2; dy <= 2; ++dy)
                ringRed = ringRed || pixel(x(52014), mGraph->GetZeroDBY() - ring + dy).red() > 200;
            EXPECT_TRUE(ringRed) << qPrintable(name);
            // Searches the bypassed picture, the last one grabbed. The assertion stops the test at
            // the first such pixel, so it does not report thousands.
            for (int py = 0; py < image.height(); ++py)
                for (int px = 0; px < image.width(); ++px)
                    ASSERT_NE(QColor(50, 250, 50), image.pixelColor(px, py)) << px << ", " << py;
        }
}

TEST_F(DynEQWidgetTest, ABandThatIsOutLiesUnderTheBandsThatAreIn)
{
    PassHoldOff();
    // Bands 0 (in) and 1 (out) as the same +12 dB bell: band 0's fill covers band 1's grey one.
    for (int b : {0, 1})
        mGraph->SetEQTypeAndQ(b, cDynEQBand::DYN_EQ_BAND_BELL, 256);
    // Band 1 is left as it started, out; both stay at 1 kHz, so the two bells coincide.
    mGraph->SetEQBandIn(0, true);
    MeterCycle({-1536, -1536, -4608, -4608});
    const QImage image = mGraph->grab().toImage();
    const double x = (mGraph->GetGraphPosFromFreq(35223) + mGraph->GetGraphPosFromFreq(36005)) / 2;
    const QColor probe = image.pixelColor(int(x), int(13 * mGraph->GetPixelsPerDB()));
    // Grey over black gives about 66 in each channel, and magenta over that about (177, 27, 177).
    // Drawn the other way round it would be near (145, 66, 145), far outside the tolerance.
    const QColor greyUnder = ColourProbe::Over(QColor(140, 140, 140, 120), Qt::black);
    EXPECT_TRUE(ColourProbe::Near(probe, ColourProbe::Over(QColor(255, 0, 255, 150), greyUnder), 2))
        << ColourProbe::Describe(probe);
}

TEST_F(DynEQWidgetTest, ABandCutToItsLimitLeavesTheFrequencyLegendUnderItsPointRead)
{
    PassHoldOff();
    const sGraphStyleData& style = DynEQStyle();
    const QFontMetrics metrics(style.mFont.mFont);
    // Where the graph writes its legends, worked out from the same font and margin; the boxes
    // compared below rest on it.
    const int baseline = mGraph->height() - metrics.descent() - style.mBottomMargin;
    // Each band on one of the legends, its point cut to -15 dB: the ring
    // and the fill reach down into the legends' strip.
    const struct
    {
        int mBand;
        UWORD mFreq;
        const char* mLegend;
    } rows[] = {{0, 21398, "100"}, {1, 32098, "500"}, {2, 41314, "2k"}, {3, 52014, "10k"}};
    for (int b = 0; b < 4; ++b)
        mGraph->SetEQBandIn(b, true);
    for (const auto& row : rows)
        mGraph->SetFreq(row.mBand, row.mFreq);
    // Taken with the frequencies already set, so the two pictures differ only by the cut.
    const QImage flat = mGraph->grab().toImage();
    for (const auto& row : rows)
        SetStaticGain(row.mBand, -15.0);
    DeliverPosted();
    const QImage cut = mGraph->grab().toImage();
    for (const auto& row : rows)
    {
        const QString text = QString::fromLatin1(row.mLegend);
        // A legend is centred on its frequency, so half the text's width is taken off.
        const int left = int(mGraph->GetGraphPosFromFreq(row.mFreq)) - metrics.horizontalAdvance(text) / 2;
        const QRect legend(left, baseline - metrics.ascent(), metrics.horizontalAdvance(text),
                           metrics.ascent() + metrics.descent());
        // The point does lie over its legend.
        ASSERT_TRUE(Band(row.mBand).GetRect().intersects(legend)) << row.mLegend;
        // Background pixels in the box count as well as the letters, so a fill showing between the
        // letters is caught too. The loops include right() and bottom(), which are the last pixels
        // inside a QRect.
        int differing = 0;
        for (int y = legend.top(); y <= legend.bottom(); ++y)
            for (int x = legend.left(); x <= legend.right(); ++x)
                differing += cut.pixelColor(x, y) != flat.pixelColor(x, y) ? 1 : 0;
        EXPECT_EQ(0, differing) << row.mLegend << ": pixels of the legend's box drawn over";
    }
}

TEST_F(DynEQWidgetTest, SettersFromAnotherThreadWhilePainting)
{
    PassHoldOff();
    std::atomic<bool> stop{false};
    // Messages are posted and pumped on this thread as well, so meter values arrive while the
    // test's thread paints. The changing remainders give nearly all calls a new value, so there is
    // something to recompute.
    std::thread pump([&] {
        for (int i = 0; !stop; ++i)
        {
            const int band = i % 4;
            mGraph->SetThreshdBFS(band, -(i % 60));
            mGraph->SetRatioG(band, (i % 7) * 0.1 - 0.3);
            mGraph->SetAboveBelow(band, i % 2 == 0);
            mGraph->SetFreq(band, UWORD(20000 + i % 20000));
            mGraph->SetEQTypeAndQ(band, cDynEQBand::eDynEQBandType(i % 3), 128 + i % 512);
            mGraph->SetEQBandIn(band, i % 3 == 0);
            MeterCycle({short(-4608 + i % 3000), -4608, short(-i % 2000), 0});
        }
    });
    for (int paint = 0; paint < 30; ++paint)
        mGraph->grab();
    stop = true;
    // The graph may only be read without locks once the other thread has ended; the paint after it
    // takes in the last changes.
    pump.join();
    mGraph->grab();
    for (int b = 0; b < 4; ++b)
        for (double y : Band(b).mStaticCurve)
            ASSERT_TRUE(std::isfinite(y)) << b;
}

TEST_F(DynEQWidgetTest, AGraphDestroyedWhileMeterMessagesArrive)
{
    // The number is copied into the lambda, because the other thread goes on posting to it when
    // the graph is gone.
    const UWORD handle = mGraph->GetMeterNetObject()->GetHandle();
    const auto cycle = [handle](int n) {
        // The high byte runs from 0 to 15, so each cycle differs from the last and gives the graph
        // a reason to repaint.
        const unsigned char payload[] = {UBYTE(n & 0x0F), 0};
        for (UWORD band = 0; band < 4; ++band)
            Post(handle, UWORD(256 + band), payload, 2);
        Pump();
    };
    // The graph is destroyed after more than 150 cycles, past the hold-off of 100, when meter
    // changes do ask for repaints. The result is true only if another 20 cycles go through without
    // it.
    EXPECT_TRUE(WhileMetering(cycle, [this] { mGraph.reset(); }));
}

// Each band's drag point, static curve and dynamic fill colours.
TEST_F(DynEQWidgetTest, EachBandTakesItsOwnColours)
{
    struct sColours
    {
        QColor mPoint;
        QColor mCurve;
        QColor mFill;
    };
    // In band order. A fill is its point's colour at alpha 150, which lets the grid and other
    // bands show through; points and curves are opaque.
    const sColours bands[] = {
        {{255, 0, 255, 255}, {130, 0, 130, 255}, {255, 0, 255, 150}},
        {{16, 176, 177, 255}, {13, 100, 100, 255}, {16, 176, 177, 150}},
        {{0, 0, 255, 255}, {0, 0, 130, 255}, {0, 0, 255, 150}},
        {{255, 0, 0, 255}, {130, 0, 0, 255}, {255, 0, 0, 150}},
    };
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        // rgba() compares the 8-bit channels with alpha, so a difference in transparency alone
        // fails too.
        EXPECT_EQ(Band(band).mColour.rgba(), bands[band].mPoint.rgba());
        EXPECT_EQ(Band(band).mCurveColour.rgba(), bands[band].mCurve.rgba());
        EXPECT_EQ(Band(band).mFillColour.rgba(), bands[band].mFill.rgba());
    }
}
} // namespace DynEQWidgetTest
