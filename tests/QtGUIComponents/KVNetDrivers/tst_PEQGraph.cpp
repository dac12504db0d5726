// The EQ graph item: its axes and scale, its size handling, its binding to
// the driver and the bands, and its tick, with the remote EQ as a probe.

#include "DriversTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscallThread.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Labels come in the graph's list order: eight frequency labels first, then the gains from top to
// bottom. Gains carry no sign, so "6" stands for both +6 and -6 dB and only its place in the list
// tells them apart.
QStringList Labels(const cPEQQmlBackEnd& graph)
{
    QStringList texts;
    for (const cPEQScaleText* text : graph.GetScaleTexts())
        texts << text->scaleText();
    return texts;
}

int Lines(const QString& path)
{
    // Each grid line is one "M x,y L x,y " segment, so counting the moves counts the lines; the 0
    // dB path "M 0,163.5 L 649,163.5 " counts as 1.
    return path.count(QStringLiteral("M "));
}

class PEQGraph : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        // SetUp runs before each test, but a function-local static is initialised once per
        // process, so the QML types are registered a single time.
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
    }
};
} // namespace

TEST_F(PEQGraph, ScaleAtTheDefaultSize)
{
    cPEQQmlBackEnd graph;
    graph.setQMLPEQObjectAndStart(nullptr);
    // The default item is 649 by 325 pixels with gains from -20 to 20 dB: 325 / 40 = 8.125 pixels
    // per dB. 0 dB then falls at 20 * 8.125 = 162.5, which is reported as 163.
    EXPECT_EQ(graph.GetPixelsPerDB(), 8.125);
    EXPECT_EQ(graph.GetGraphPosFromGain(0), 163.0f);
    EXPECT_EQ(graph.zeroYPos(), 163.5);
    // 24 vertical frequency lines plus 4 horizontal ones at +12, +6, -6 and -12 dB. The 0 dB line
    // is not among them, as it has a path of its own.
    EXPECT_EQ(Lines(graph.svgPathDataScaleMinor()), 24 + 4);
    EXPECT_EQ(Lines(graph.svgPathDataScaleMajor()), 3);
    EXPECT_EQ(graph.svgPathDataScaleZero(), QStringLiteral("M 0,163.5 L 649,163.5 "));
    EXPECT_TRUE(graph.svgPathDataScaleMinor().startsWith(QStringLiteral("M 0.5,0 L 0.5,325 ")));
    EXPECT_EQ(Labels(graph),
              (QStringList{"50", "100", "200", "500", "1k", "2k", "5k", "10k", "12", "6", "0", "6", "12"}));
    EXPECT_EQ(graph.GetScaleTexts()[10]->position(), QPointF(0, 163));

    // Axis ends.
    EXPECT_EQ(graph.GetFreqFromGraphPos(2000), FreqToUWORD(20000.0));
    // Positions beyond the 649 by 325 graph are held to the axis ends. Gains are in 1/256 dB, so
    // the bottom end is -20 * 256 = -5120.
    EXPECT_EQ(graph.GetGainFromGraphPos(1000), -20 * 256.0);
    EXPECT_EQ(graph.GetGraphPosFromFreq(FreqToUWORD(20.0)), 0.0f);
}

TEST_F(PEQGraph, ScaleWithMarginsAndAnotherGainRange)
{
    cPEQQmlBackEnd graph;
    graph.setQMLPEQObjectAndStart(nullptr);
    graph.setYScaleMargin(30);
    graph.setXScaleMargin(20);
    EXPECT_EQ(Lines(graph.svgPathDataScaleMinor()), 23 + 4); // 20 Hz at x 0 is left of the margin
    EXPECT_TRUE(graph.svgPathDataScaleMinor().contains(QStringLiteral("M 30,66 L 649,66 ")));
    EXPECT_TRUE(graph.svgPathDataScaleMajor().contains(QStringLiteral(",0 L ")));
    // The bottom margin of 20 ends the vertical lines at 325 - 20 = 305. Labels are centred in
    // their margins: 325 - 10 = 315 for the frequencies and 30 / 2 = 15 for the gains.
    EXPECT_TRUE(graph.svgPathDataScaleMajor().contains(QStringLiteral(",305 ")));
    EXPECT_EQ(graph.GetScaleTexts()[0]->position().y(), 315.0);
    EXPECT_EQ(graph.GetScaleTexts()[8]->position().x(), 15.0);

    cPEQQmlBackEnd cut;
    cut.setGainRangeMin(-25);
    cut.setGainRangeMax(6);
    cut.setQMLPEQObjectAndStart(nullptr);
    // With -25 to 6 dB, the 6 dB line would lie on the top edge and gets no label, so the labels
    // read 0, -6, -12 and -20 downwards. The last three are also the 3 horizontal minor lines; the
    // span is 6 + 25 = 31 dB.
    EXPECT_EQ(Labels(cut).mid(8), (QStringList{"0", "6", "12", "20"}));
    EXPECT_EQ(Lines(cut.svgPathDataScaleMinor()), 24 + 3);
    EXPECT_NEAR(cut.GetPixelsPerDB(), 325.0 / 31.0, 1e-12);
}

TEST_F(PEQGraph, SizesAndGainRangesThatCannotBeUsedAreRefused)
{
    cPEQQmlBackEnd graph;
    graph.setQMLPEQObjectAndStart(nullptr);
    QSignalSpy relabelled(&graph, &cPEQQmlBackEnd::scaleTextListChanged);

    graph.setSize(QSizeF(400, 200)); // size changes not allowed yet
    EXPECT_EQ(graph.GetGraphWidth(), 649);
    // The size refused above is remembered: allowing changes applies 400 by 200 at once, without
    // another setSize.
    graph.setAllowSizeChanges(true);
    EXPECT_EQ(graph.GetGraphWidth(), 400);
    EXPECT_EQ(graph.GetGraphHeight(), 200);
    const int afterResize = relabelled.count();
    // Sizes are cut to whole pixels, not rounded: 400.7 stays 400, so nothing is laid out again. A
    // width of 0 is dropped, and the last good size stays.
    graph.setSize(QSizeF(400.7, 200.2)); // the same size in whole pixels
    graph.setSize(QSizeF(0, 200));
    EXPECT_EQ(relabelled.count(), afterResize);
    EXPECT_EQ(graph.GetGraphWidth(), 400);

    cTraceCapture trace;
    graph.setGainRangeMax(200); // beyond a signed byte
    EXPECT_EQ(graph.gainRangeMax(), 20);
    // 20 fits the signed byte, so the setter takes it, but a range of 20 to 20 dB has no height to
    // divide by. The scale keeps its last good value, 200 / 40 = 5 pixels per dB.
    graph.setGainRangeMin(20); // the maximum is not above it
    graph.InitBasedOnSize();
    EXPECT_TRUE(trace.Contains("Graph gain range maximum 200 dB refused"));
    EXPECT_TRUE(trace.Contains("Gain range 20 to 20 dB refused"));
    EXPECT_EQ(graph.GetPixelsPerDB(), 200.0 / 40.0);

    // No band was appended, so index 7 is out of range; each of the two setters must print the
    // refusal and return without touching a band.
    graph.SetBandWidth(7, 0x0400);
    graph.SetBandGain(7, 256);
    EXPECT_EQ(trace.CountPrinted("Band index out of range"), 2);
    EXPECT_TRUE(trace.Contains("Band index out of range 7"));
}

// A gain range end is kept in a signed byte: both ends of that byte are
// taken, one past either end is refused, for the minimum and the maximum.
TEST_F(PEQGraph, GainRangeEndsAreTakenWithinASignedByteOnly)
{
    struct sCase
    {
        int mDB;
        bool mTaken;
    };
    const sCase cases[] = {{-129, false}, {-128, true}, {127, true}, {128, false}};
    for (const sCase& c : cases)
    {
        cTraceCapture trace;
        cPEQQmlBackEnd graph;
        // The setters check the byte's range but not one end against the other: a minimum of 127
        // is taken while the maximum is still 20. A refused value leaves the defaults of -20 and
        // 20.
        graph.setGainRangeMin(c.mDB);
        graph.setGainRangeMax(c.mDB);
        EXPECT_EQ(graph.gainRangeMin(), c.mTaken ? c.mDB : -20) << c.mDB;
        EXPECT_EQ(graph.gainRangeMax(), c.mTaken ? c.mDB : 20) << c.mDB;
        EXPECT_EQ(trace.Contains("refused: -128 to 127"), !c.mTaken) << c.mDB;
    }
}

TEST_F(PEQGraph, BandsFollowTheDriverAndDragsGoBack)
{
    cProbeObject remote("Remote EQ", 40);
    cPEQQmlDriverWrapper wrapper(nullptr, 4, "Graph EQ");
    cPEQNetObject* peq = wrapper.driver();
    for (uint band = 0; band < 4; ++band)
    {
        peq->SetBandFreq(band, 30000);
        peq->SetBandFreqRange(band, 10699, 56621);
    }
    peq->SetBandGain(2, 768);
    // With 4 bands, the gains have the ids 4097 to 4100 and the frequencies follow from 4101, so
    // band 1's frequency is 4097 + 4 + 1 = 4102.
    Subscribe(*peq, remote, 4097 + 4 + 1, 4097 + 4 + 1); // band 1's frequency

    cPEQQmlBackEnd graph;
    cPEQQmlBand bands[4];
    for (cPEQQmlBand& band : bands)
        graph.AppendBand(&band);
    // The bands are appended before the driver is set, and the values the driver already holds
    // must show up in them: band 2 gets 768, which is 3 dB.
    graph.setDriver(peq);
    graph.setQMLPEQObjectAndStart(nullptr);
    // The graph's ticks are the test's own: its timer, due every 20 ms, would
    // also tick whenever a delivery below lets the events run late.
    for (QTimer* timer : graph.findChildren<QTimer*>())
        timer->stop();
    EXPECT_EQ(bands[2].GetGain(), 768); // loaded from the driver

    graph.InternalActionTick();
    // One value for each column from 0 to 649, both ends included, hence 650 for a width of 649.
    ASSERT_EQ(bands[2].GetDecibels().size(), 650u);
    EXPECT_FALSE(graph.GetCombinedCurve().empty());

    // A remote gain reaches band 0 and is drawn on the next tick.
    const UBYTE gain[] = {0x86, 0x00}; // +6 dB
    // On the wire a gain is offset by 0x8000: 0x8600 - 0x8000 = 0x0600 = 1536 = 6 * 256. The
    // delivery only stores the gain and marks the band; its curve is computed by the tick.
    Post(peq->GetHandle(), 4097, gain, 2, remote.GetHandle());
    Deliver();
    EXPECT_EQ(bands[0].GetGain(), 6 * 256);
    EXPECT_TRUE(bands[0].NeedsRecalculation());
    graph.InternalActionTick();
    EXPECT_FALSE(bands[0].NeedsRecalculation());
    const UWORD column100 = static_cast<UWORD>(std::lround(graph.GetGraphPosFromFreq(bands[0].GetFrequency())));
    EXPECT_NEAR(bands[0].GetDecibels()[column100], 6.0, 0.05);

    // A drag of band 1 goes back to the remote EQ; pinches reach selected bands only.
    remote.ClearReceived();
    // x sets the frequency and y the gain, but the remote subscribed to the frequency alone, so
    // exactly one message with id 4102 is expected.
    bands[1].setDragPos(300, 100);
    Pump();
    ASSERT_EQ(remote.ReceivedWith(4102).size(), 1u);
    EXPECT_EQ(remote.ReceivedWith(4102)[0].GetDataBufferUWORD(0), graph.GetFreqFromGraphPos(300));
    bands[3].SetWidth(0x0C00);
    bands[3].setBandSelected(true);
    graph.setPinchDelta(1.0);
    EXPECT_LT(bands[3].GetWidth(), 0x0C00);
    EXPECT_EQ(bands[1].GetWidth(), 0);

    // Locals are destroyed in reverse order, the bands before the graph and the graph before the
    // wrapper, so the driver is detached while all of them still exist.
    graph.setDriver(nullptr);
}

TEST_F(PEQGraph, ARemoteChangeRedrawsOnTheNextGraphTickWithThePumpOnItsOwnThread)
{
    std::unique_ptr<cProbeObject> remote;
    std::unique_ptr<cPEQQmlDriverWrapper> wrapper;
    {
        cSyscallPollLocker lock;
        remote.reset(new cProbeObject("Threaded EQ", 40));
    }
    wrapper.reset(new cPEQQmlDriverWrapper(nullptr, 4, "Threaded Graph EQ"));
    cPEQQmlBackEnd graph;
    cPEQQmlBand bands[4];
    for (cPEQQmlBand& band : bands)
        graph.AppendBand(&band);
    for (uint band = 0; band < 4; ++band)
        wrapper->driver()->SetBandFreq(band, 30000);
    graph.setDriver(wrapper->driver());
    graph.setQMLPEQObjectAndStart(nullptr);
    ASSERT_TRUE(graph.IsStarted());

    cSyscallThread pump;
    pump.StartSyscall();
    cKVNetMessage message(2);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = wrapper->driver()->GetHandle();
    message.mSource = remote->GetHandle();
    message.mMethod = 4097 + 3;
    message.SetDataBufferUWORD(0, GainToUWORD(-9 * 256));
    SyscallSendMessage(message);

    // No tick is called by hand here; the graph's own timer has to redraw. The gain alone would be
    // true before the redraw, so the wait also asks for a cleared mark and a computed curve.
    auto drawn = [&] {
        return bands[3].GetGain() == -9 * 256 && !bands[3].NeedsRecalculation() && !bands[3].GetDecibels().empty();
    };
    EXPECT_TRUE(WaitUntil(drawn));
    // A bell with a negative gain is lowest at its own frequency, so the smallest column value is
    // the gain. No column need hit that frequency exactly, hence the tolerance.
    const double dip = *std::min_element(bands[3].GetDecibels().begin(), bands[3].GetDecibels().end());
    EXPECT_NEAR(dip, -9.0, 0.05);

    // The pump thread ends first, so no delivery can run while the driver is detached and the
    // objects are destroyed. The explicit resets destroy wrapper and remote under the lock, which
    // the end of the scope alone would not do.
    pump.QuitSyscallAndWait();
    graph.setDriver(nullptr);
    cSyscallPollLocker lock;
    wrapper.reset();
    remote.reset();
}

namespace
{
// The combined curve's y at column x, read between its kept points.
double CombinedCurveAt(const std::vector<QPointF>& curve, double x)
{
    for (size_t i = 1; i < curve.size(); ++i)
        if (curve[i].x() >= x)
        {
            const QPointF& a = curve[i - 1];
            const QPointF& b = curve[i];
            // Linear between neighbours: from (0, 10) to (4, 18), x = 1 gives 10 + 8 * 1 / 4 = 12.
            // Two points in the same column would divide by zero, so the later one's y is taken.
            return b.x() == a.x() ? b.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        }
    return curve.empty() ? 0.0 : curve.back().y();
}
} // namespace

TEST_F(PEQGraph, TheCombinedCurveSumsOnlyTheActiveBands)
{
    // Three +6 dB bells; band 2 is not added to the combined curve.
    cPEQQmlBackEnd graph;
    cPEQQmlBand bands[3];
    // Bands 0 and 1 share a frequency, so they add up to +12 dB there. Band 2 peaks elsewhere, so
    // adding it by mistake would show in the columns around its own peak.
    const UWORD frequencies[] = {30000, 30000, 40000};
    for (int i = 0; i < 3; ++i)
    {
        bands[i].SetFrequency(frequencies[i]);
        bands[i].SetWidth(0x0400);
        bands[i].SetGain(6 * 256);
        graph.AppendBand(&bands[i]);
    }
    bands[2].SetAddToCombined(false);
    graph.setQMLPEQObjectAndStart(nullptr);

    struct sStep
    {
        const char* mWhat;
        std::function<void()> mChange;
        std::vector<int> mSummed;
    };
    // The steps build on each other: band 1 comes back while the whole EQ is still bypassed, and
    // the sum must hold both bands again.
    const sStep steps[] = {
        {"bands 0 and 1 active", [] {}, {0, 1}},
        {"band 1 bypassed", [&] { graph.SetBypass(1, true); }, {0}},
        {"the whole EQ bypassed: only the colours change", [&] { graph.SetFullyBypassed(true); }, {0}},
        {"band 1 back", [&] { graph.SetBypass(1, false); }, {0, 1}},
    };
    for (const sStep& step : steps)
    {
        step.mChange();
        graph.InternalActionTick();
        const std::vector<QPointF>& combined = graph.GetCombinedCurve();
        ASSERT_FALSE(combined.empty()) << step.mWhat;
        int wrong = 0;
        for (int x = 0; x <= graph.GetGraphWidth(); ++x)
        {
            double sum = 0.0;
            for (int band : step.mSummed)
                sum += bands[band].GetDecibels()[static_cast<size_t>(x)];
            const double expected = graph.GetGraphPosFromGain(sum);
            // One pixel of slack is about 0.12 dB at 8.125 pixels per dB. The count rises only for
            // columns outside it, and only the first three are printed, so a wrong curve does not
            // flood the log.
            if (std::abs(CombinedCurveAt(combined, x) - expected) > 1.0 && wrong++ < 3)
                ADD_FAILURE() << step.mWhat << ": column " << x << " at " << CombinedCurveAt(combined, x) << ", not "
                              << expected;
        }
        EXPECT_EQ(wrong, 0) << step.mWhat;
    }
}
