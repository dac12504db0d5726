// A dynamic-EQ band on a graph with simple maps: its limits, its drag point,
// what it asks of the graph; and the meter object's values and repaint rate.

#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQBand.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQMeterNetObject.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace DynamicsDynEQBandTest
{
// x: one pixel per 100 frequency-word steps from 15307; y: 10 px/dB, 0 dB at row 160.
class cLinearGraph : public iDynamicsDynEQBandGraph
{
public:
    double GetGraphPosFromFreq(UWORD freq) const override { return (freq - 15307) / 100.0; }
    double GetGraphPosFromGain(double gain) const override { return 160.5 - 10.0 * gain; }
    void RequestSPlaneCalculation(cDynamicsDynEQBand* band, bool repaint) override
    {
        mRequests.push_back(repaint && band);
    }
    void RequestRepaint() override { ++mRepaints; }

    std::vector<bool> mRequests;
    int mRepaints = 0;
};

class cCountingWidget : public QWidget
{
public:
    int mPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++mPaints; }
};

TEST(DynamicsDynEQBand, LimitsFrequencyAndDragPoint)
{
    cLinearGraph graph;
    cDynamicsDynEQBand band(&graph, DYNEQ_BAND_2);
    EXPECT_EQ(cDynamicsDynEQBand::cDefaultFreq, band.GetFreq());
    EXPECT_EQ(54, band.mCutBoostIndex);
    EXPECT_EQ(QColor(255, 0, 0, 255), band.mCurveColour);
    // The graph's range: 40 Hz to 18 kHz, -15 dB to +15 dB.
    band.SetRange(15307, 55921, -3840, 3840);
    EXPECT_EQ(0, band.mMinX);
    EXPECT_EQ(406, band.mMaxX);
    EXPECT_EQ(10, band.mTopY);
    EXPECT_EQ(310, band.mBottomY);
    EXPECT_DOUBLE_EQ(-15.0, band.mMinGain);

    // Type before any width: stored, nothing asked.
    band.SetEQType(cDynamicsDynEQBand::LOW_SHELF);
    EXPECT_EQ(cDynamicsDynEQBand::LOW_SHELF, band.mEQType);
    EXPECT_TRUE(graph.mRequests.empty());

    const struct
    {
        int mGiven;
        UWORD mStored;
    } freqs[] = {{100, 15307}, {15307, 15307}, {30000, 30000}, {55921, 55921}, {65000, 55921}};
    for (const auto& row : freqs)
    {
        band.SetFreq(UWORD(row.mGiven));
        EXPECT_EQ(row.mStored, band.GetFreq()) << row.mGiven;
    }

    // The width: flat curves on the 0 dB row, the drag point at the band's
    // frequency and static gain, one recalculation with repaint.
    band.SetFreq(36707);
    band.mStaticGain = 20.0;
    band.SetPixelWidth(665);
    ASSERT_EQ(665u, band.mSPlane.size());
    ASSERT_EQ(665u, band.mStaticCurve.size());
    EXPECT_DOUBLE_EQ(160.0, band.mDynamicCurve[0]);
    EXPECT_DOUBLE_EQ(160.0, band.mStaticCurve[664]);
    EXPECT_EQ(std::complex<double>(0, 0), band.mSPlane[300]);
    EXPECT_DOUBLE_EQ(214.0, band.GetDragPointX());
    EXPECT_DOUBLE_EQ(10.0, band.GetDragPointY());
    EXPECT_TRUE(band.mInitialised);
    EXPECT_EQ(std::vector<bool>{true}, graph.mRequests);
    band.SetEQType(cDynamicsDynEQBand::BELL);
    EXPECT_EQ((std::vector<bool>{true, true}), graph.mRequests);

    // Unlimited x stays outside; limited, x and y come back inside.
    band.SetDragPointY(400.0);
    band.SetDragPointX(-30.0, false);
    EXPECT_DOUBLE_EQ(-30.0, band.GetDragPointX());
    EXPECT_DOUBLE_EQ(400.0, band.GetDragPointY());
    band.SetDragPointX(900.0, true);
    EXPECT_DOUBLE_EQ(406.0, band.GetDragPointX());
    EXPECT_DOUBLE_EQ(310.0, band.GetDragPointY());
    EXPECT_DOUBLE_EQ(10.0, band.SanitiseYCoord(-5.0));

    band.SetColours(Qt::green, Qt::blue, Qt::yellow, Qt::cyan);
    EXPECT_EQ(1, graph.mRepaints);
    EXPECT_EQ(QColor(Qt::blue), band.mCurveColour);
    band.mStaticGainDirty = false;
    band.SetStaticGainCalculationDirty();
    EXPECT_TRUE(band.mStaticGainDirty);
}

class DynamicsDynEQMeter : public cRouterFixture
{
protected:
    void Send(UBYTE band, SWORD value, int length = 2)
    {
        const UBYTE payload[2] = {UBYTE(UWORD(value) >> 8), UBYTE(value)};
        Post(mMeter->GetHandle(), UWORD(cDynamicsDynEQMeterNetObject::cFirstMeterMethod + band), payload, length);
        Pump();
        QApplication::processEvents();
    }
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mGraph.resize(40, 40);
        mGraph.show();
        QApplication::processEvents();
        mGraph.mPaints = 0;
        mMeter = std::make_unique<cDynamicsDynEQMeterNetObject>("Test DynEQ Meter Netobject", &mGraph);
    }
    void TearDown() override
    {
        mMeter.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    cCountingWidget mGraph;
    std::unique_ptr<cDynamicsDynEQMeterNetObject> mMeter;
};

TEST_F(DynamicsDynEQMeter, StoresShiftedValuesAndRepaintsEveryFourthMessageOnAChange)
{
    Send(0, -4608);
    EXPECT_EQ(0, mMeter->GetMeterValue(0));
    Send(3, 256);
    EXPECT_EQ(256 + 4608, mMeter->GetMeterValue(3));
    Send(1, -5000);
    EXPECT_EQ(UWORD(-5000 + 4608), mMeter->GetMeterValue(1));
    EXPECT_EQ(-392, SWORD(mMeter->GetMeterValue(1)));
    // Three messages: no repaint yet; the fourth asks for one.
    EXPECT_EQ(0, mGraph.mPaints);
    Send(2, 100);
    EXPECT_EQ(1, mGraph.mPaints);
    // Four messages that change nothing: no repaint.
    for (int i = 0; i < 4; ++i)
        Send(0, -4608);
    EXPECT_EQ(1, mGraph.mPaints);
    // One change among four: one repaint, on the fourth.
    Send(0, 10);
    Send(0, 10);
    Send(0, 10);
    EXPECT_EQ(1, mGraph.mPaints);
    Send(0, 10);
    EXPECT_EQ(2, mGraph.mPaints);

    // A short payload is refused and not counted; other methods go to the base.
    cTraceCapture trace;
    Send(1, 999, 1);
    EXPECT_EQ(-392, SWORD(mMeter->GetMeterValue(1)));
    EXPECT_TRUE(trace.Contains(mMeter->GetName()));
    const UBYTE payload[2] = {0, 9};
    Post(mMeter->GetHandle(), 260, payload, 2);
    Pump();
    for (UBYTE band = 0; band < 4; ++band)
        EXPECT_NE(UWORD(9 + 4608), mMeter->GetMeterValue(band));
    EXPECT_EQ(0, mMeter->GetMeterValue(4));
}
} // namespace DynamicsDynEQBandTest
