// The parametric EQ graph: picking and dragging band points, its drivers on
// probe subscribers, and its painting at both screen scales.

#include "GraphTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidgetDriver.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ParametricWidgetTests
{
using ColourProbe::Over;
using GraphTest::PixelNear;

// The painting test expects this colour wherever the plot is bare, and uses it as the backdrop
// when it works out how a translucent fill should look.
const QColor cPlot(11, 11, 11);

// Owns one graph and at most one probe at a time. Tests build the graph with Make, hook the probe
// to one of its drivers with Listen, and then act on it with Drag, setters or posted messages.
class ParametricWidget : public GraphTest::cGraphFixture
{
protected:
    // The probe goes first, while the driver it subscribed to still exists, then the graph that
    // supplies the drivers. Both must be gone before the base fixture's teardown runs; left to the
    // destructor, they would outlive it.
    void TearDown() override
    {
        mProbe.reset();
        mGraph.reset();
        GraphTest::cGraphFixture::TearDown();
    }

    // Builds a fresh widget on each call, because a widget accepts Init once and refuses a second
    // one. The previous widget is deleted here, so a reference, band pointer or driver pointer
    // obtained from an earlier Make must not be used afterwards.
    cParametricWidget& Make(cParametricWidget::ePEQModes mode, QSize size = QSize(700, 300))
    {
        mGraph.reset(new cParametricWidget(nullptr));
        mGraph->resize(size);
        mGraph->Init("PEQ Graph", mode, "PEQ HPF Graph", "PEQ LPF Graph");
        return *mGraph;
    }
    // A probe subscribed to the driver's parameters from..to, each on its own number.
    void Listen(cNetObject& driver, UWORD from, UWORD to)
    {
        // Needed as a separate step: reset(new ...) constructs the new object before deleting the
        // old one, so two probes named "Probe" would exist side by side for a moment.
        mProbe.reset();
        mProbe.reset(new cProbeObject("Probe", 64));
        // The first parameter arrives as PARAMETER_BASE and the others follow on. With from =
        // 4102, parameter 4107 arrives as PARAMETER_BASE + 5; with from = 4099, parameter 4102
        // arrives as PARAMETER_BASE + 3. Changing from therefore shifts the numbers a test must
        // look for.
        for (UWORD method = from; method <= to; ++method)
            Subscribe(driver, *mProbe, UWORD(method - from + PARAMETER_BASE), method);
        // Anything that arrived while subscribing is dropped, so a test counts what its own
        // actions cause.
        mProbe->ClearReceived();
    }
    static QPoint PointOf(const cCurveData* band) { return QPoint(band->PointX(), band->PointY()); }
    // Jumps to the target in a single move between press and release. Both points are in widget
    // coordinates, and y grows downwards, so a negative y offset raises the gain.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, from);
        // A move has no button of its own, hence NoButton, but the held left button must appear in
        // the buttons state for this to be a drag. sendEvent delivers synchronously, so the graph
        // has handled the move before the release is sent.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mGraph.get(), &move);
        QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // Declared before the probe, so that implicit destruction, which runs in reverse order, also
    // removes the probe first.
    std::unique_ptr<cParametricWidget> mGraph;
    std::unique_ptr<cProbeObject> mProbe;
};

// At scale 1 a point is hit within 32 pixels of its 16-pixel square.
TEST_F(ParametricWidget, Touch_PicksTheBandWithin32PixelsOfItsSquare)
{
    cParametricWidget& graph = Make(cParametricWidget::ePEQModeSingleBand);
    graph.SetFreq(0, FreqToUWORD(200.0));
    graph.SetGain(0, -5 * 256);
    const QPoint point = PointOf(graph.Band(0));
    // The spy stores signal arguments as QVariants, so the argument type has to be known to the
    // meta-object system under the name the signal uses.
    qRegisterMetaType<SBYTE>("SBYTE");
    QSignalSpy selected(&graph, &cParametricWidget::PEQBandSelected);
    struct sCase
    {
        int mDx;
        short mSelected;
    };
    // Half the square is 8 pixels, and 8 + 32 = 40 pixels from the centre is the first distance
    // that misses. So 39 hits and 40 does not, on either side. A selection of -2 means that
    // nothing is picked.
    const sCase cases[] = {{10, 0}, {39, 0}, {40, -2}, {-40, -2}, {-39, 0}};
    for (const sCase& c : cases)
    {
        // Clears the pick of the previous case, otherwise a miss could not be told from a
        // selection left over from an earlier hit.
        graph.SelectBand(-2, false);
        graph.BeginGesture(point + QPoint(c.mDx, 0));
        EXPECT_EQ(graph.SelectedBand(), c.mSelected) << c.mDx;
    }
    // Three of the five cases hit (10, 39 and -39). Neither the misses nor the clearing before
    // each case may emit the signal.
    EXPECT_EQ(selected.count(), 3);

    // One filter and no bands: any touch picks it.
    cParametricWidget& west = Make(cParametricWidget::ePEQModeWestHighPass);
    QSignalSpy highPass(&west, &cParametricWidget::HPFBandSelected);
    west.BeginGesture(QPoint(1, 1));
    // Selections are numbered from 0 for the bands, -1 stands for the high-pass filter and -2 for
    // none.
    EXPECT_EQ(west.SelectedBand(), -1);
    EXPECT_EQ(highPass.count(), 1);
}

// Each kind of point dragged by the mouse: values follow, the range pins
// them, and the driver sends each changed value once on the next tick.
TEST_F(ParametricWidget, DraggedPoints_AreClampedToTheirRanges_AndSentOnceOnTheNextTick)
{
    cParametricWidget& graph = Make(cParametricWidget::ePEQModeChannel);
    Listen(*graph.GetPEQDriver(), 4102, 4133);
    graph.SetFreq(0, FreqToUWORD(80.0));
    graph.SetGain(0, 0);
    // The setters above leave values waiting for the driver. This tick sends them and the clear
    // drops them, so that what arrives later comes from the drag.
    Tick();
    mProbe->ClearReceived();

    const QPoint start = PointOf(graph.Band(0));
    Drag(start, start + QPoint(12, -30));
    EXPECT_EQ(graph.SelectedBand(), 0);
    // The move went 12 pixels right and 30 up, so both values must have grown from 0 dB and 80 Hz.
    EXPECT_GT(graph.GetGraphGain(0), 0);
    EXPECT_GT(graph.GetGraphFreq(0), FreqToUWORD(80.0));
    EXPECT_TRUE(mProbe->Received().empty()) << "nothing before the tick";
    Tick();
    // Band 0 of four: gain on 4102, frequency on 4106 (each subscribed on 4096 + offset).
    const auto gain = mProbe->ReceivedWith(PARAMETER_BASE + 0);
    const auto frequency = mProbe->ReceivedWith(PARAMETER_BASE + 4);
    ASSERT_EQ(gain.size(), 1u);
    ASSERT_EQ(frequency.size(), 1u);
    // On the wire a gain is an unsigned word with 0 dB at 0x8000 and 256 steps per dB, while the
    // graph keeps the signed 256ths; GainToUWORD converts between them. A frequency is the same
    // word on both sides.
    EXPECT_EQ(gain[0].GetDataBufferUWORD(0), GainToUWORD(graph.GetGraphGain(0)));
    EXPECT_EQ(frequency[0].GetDataBufferUWORD(0), graph.GetGraphFreq(0));
    // Exactly the gain and the frequency: the drag must not cause other parameters of the band, or
    // other bands, to be sent.
    EXPECT_EQ(mProbe->Received().size(), 2u);
    mProbe->ClearReceived();
    // A second tick without a change stays silent, which shows that the driver remembers what it
    // has sent.
    Tick();
    EXPECT_TRUE(mProbe->Received().empty());

    // Far beyond the band's corner: pinned to its range (20 Hz to 200 Hz, +15 dB).
    Drag(PointOf(graph.Band(0)), PointOf(graph.Band(0)) + QPoint(500, -250));
    // 26007 is the word for 200 Hz, the band's upper limit, and 3840 on the next line is 15 dB in
    // 256ths (15 * 256).
    EXPECT_EQ(graph.GetGraphFreq(0), 26007);
    EXPECT_EQ(graph.GetGraphGain(0), 3840);
    EXPECT_EQ(graph.Band(0)->PointX(), graph.Band(0)->Right());

    // A high-pass type band moves only across.
    graph.SetEQType(0, ePEQHighPass);
    // The row is noted after the type change, since that change may itself move the point. The
    // drag below asks for 40 pixels down and must get none of them.
    const int row = graph.Band(0)->PointY();
    Drag(PointOf(graph.Band(0)), PointOf(graph.Band(0)) + QPoint(-60, 40));
    EXPECT_EQ(graph.Band(0)->PointY(), row);

    // The high-pass filter: across only, pinned at 2 kHz.
    graph.SetHPFFreq(FreqToUWORD(100.0));
    cHPFBand* highPass = graph.GetPreampHPFBand();
    const int filterRow = highPass->PointY();
    Drag(PointOf(highPass) + QPoint(0, 0), PointOf(highPass) + QPoint(600, 50));
    EXPECT_EQ(graph.SelectedBand(), -1);
    // 2 kHz as a word. The 600 pixels asked for lead far past it, so the value stops at the limit.
    EXPECT_EQ(graph.GetHPFGraphFreq(), 41314);
    EXPECT_EQ(highPass->PointY(), filterRow);
}

// A drag along one axis changes only that axis's value: along the point's
// row the band keeps its gain, up or down it keeps its frequency (neither
// snapped to the pixel the point sits on, which sent the engine a value
// nobody touched); a pass filter dragged up or down keeps its frequency.
TEST_F(ParametricWidget, DragAlongOneAxis_ChangesOnlyThatAxissValue)
{
    cParametricWidget& graph = Make(cParametricWidget::ePEQModeChannel);
    Listen(*graph.GetPEQDriver(), 4102, 4133);
    struct sCase
    {
        const char* mWhat;
        QPoint mMove;
        bool mGainSent;
        bool mFrequencySent;
    };
    const sCase cases[] = {{"along the row", QPoint(25, 0), false, true},
                           {"up", QPoint(0, -20), true, false},
                           {"down", QPoint(0, 15), true, false}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // 3.906 dB and 200 Hz: between two pixel rows and two columns.
        graph.SetGain(1, 1000);
        graph.SetFreq(1, FreqToUWORD(200.0));
        // Each case puts the band back to the same start. Sending that reset here keeps it out of
        // the counts after the drag.
        Tick();
        mProbe->ClearReceived();
        const QPoint start = PointOf(graph.Band(1));
        Drag(start, start + c.mMove);
        // The comparison is exact, without a tolerance: 1000 must survive as 1000 when the drag
        // follows the row. Reading the gain back from the point's pixel would give a neighbouring
        // value.
        EXPECT_EQ(graph.GetGraphGain(1) == 1000, !c.mGainSent) << graph.GetGraphGain(1);
        EXPECT_EQ(graph.GetGraphFreq(1) == FreqToUWORD(200.0), !c.mFrequencySent) << graph.GetGraphFreq(1);
        Tick();
        // Band 1 of four: its gain is 4103, one past the start of the subscribed range, and its
        // frequency is 4107, five past it.
        EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE + 1).size(), c.mGainSent ? 1u : 0u) << "the gain";
        EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE + 5).size(), c.mFrequencySent ? 1u : 0u) << "the frequency";
    }

    graph.SetHPFFreq(FreqToUWORD(100.0));
    cHPFBand* highPass = graph.GetPreampHPFBand();
    Drag(PointOf(highPass), PointOf(highPass) + QPoint(0, 30));
    EXPECT_EQ(graph.SelectedBand(), -1);
    // The vertical drag still selects the filter, but the frequency word must be exactly the one
    // that was set.
    EXPECT_EQ(graph.GetHPFGraphFreq(), FreqToUWORD(100.0));
}

TEST_F(ParametricWidget, Drivers_ApplyValuesWithoutEcho_ReSendInOrder_AndRefuseWhatTheyCannotRead)
{
    cParametricWidget& graph = Make(cParametricWidget::ePEQModeChannel);
    cParametricWidgetDriver& driver = *graph.GetPEQDriver();
    // Starts at 4099, the bypass of the whole graph, rather than at the first gain as in the drag
    // tests. The order check below undoes this offset.
    Listen(driver, 4099, 4133);
    const UWORD handle = driver.GetHandle();
    // Words travel with the high byte first. Pump delivers the posted message before the lambda
    // returns, so the graph can be checked straight away.
    auto postWord = [&](UWORD method, UWORD value) {
        const unsigned char payload[2] = {UBYTE(value >> 8), UBYTE(value)};
        Post(handle, method, payload, 2);
        Pump();
    };
    // Gain of band 2: 0x8600 - 0x8000 = 0x0600 = 1536, which is 6 dB in 256ths.
    postWord(4102 + 2, 0x8600);
    EXPECT_EQ(graph.GetGraphGain(2), 1536);
    const unsigned char bypass = 1;
    Post(handle, 4122 + 3, &bypass, 1);
    Pump();
    EXPECT_EQ(graph.GetBandBypass(3), 1);
    Post(handle, 4099, &bypass, 1);
    Pump();
    EXPECT_TRUE(graph.IsBypassed());
    // A frequency range is two words, minimum then maximum, each with the high byte first: 0x3000
    // and 0x9000.
    const unsigned char range[4] = {0x30, 0x00, 0x90, 0x00};
    Post(handle, 4126 + 1, range, 4);
    Pump();
    EXPECT_EQ(graph.GetFreqRangeMin(1), 0x3000);
    EXPECT_EQ(graph.GetFreqRangeMax(1), 0x9000);
    mProbe->ClearReceived();
    // A received value must count as already sent. If it were sent back, the sender and the graph
    // could keep answering each other.
    Tick();
    EXPECT_TRUE(mProbe->Received().empty()) << "nothing that arrived goes back";

    {
        // These two parameters are accepted but have no effect yet; the trace is their visible
        // result.
        cTraceCapture trace;
        postWord(4118, 1);
        postWord(4133, 1);
        EXPECT_TRUE(trace.Contains("ConstQ. Handling NYI"));
        EXPECT_TRUE(trace.Contains("QRanges. Handling NYI"));
    }
    {
        cTraceCapture trace;
        // One byte where a word is needed, and below three bytes where a range needs four. Each
        // must be refused with one error and leave the value as it was, rather than being applied
        // in part.
        const unsigned char shortWord = 0x90;
        Post(handle, 4102 + 2, &shortWord, 1);
        Post(handle, 4126 + 1, range, 3);
        Pump();
        EXPECT_EQ(trace.CountPrinted("ERROR"), 2) << trace.Printed();
        EXPECT_EQ(graph.GetGraphGain(2), 1536);
        EXPECT_EQ(graph.GetFreqRangeMax(1), 0x9000);
    }

    // ReSend: per band gain, frequency, width and range; never type or bypass.
    mProbe->ClearReceived();
    {
        // The lock covers the ReSend call alone. The braces release it before Pump delivers the
        // messages.
        cSyscallPollLocker locker;
        driver.ReSend();
    }
    Pump();
    std::vector<UWORD> order;
    // Turns the probe's own numbers back into the driver's parameter numbers, so that the list can
    // be compared with the real ones.
    for (const cKVNetMessage& m : mProbe->Received())
        order.push_back(UWORD(m.mMethod - PARAMETER_BASE + 4099));
    // The values go band by band, not parameter by parameter: 4102, 4106, 4110 and 4126 all belong
    // to band 0, then the same four follow for band 1, each one higher.
    const std::vector<UWORD> expected = {4102, 4106, 4110, 4126, 4103, 4107, 4111, 4127,
                                         4104, 4108, 4112, 4128, 4105, 4109, 4113, 4129};
    EXPECT_EQ(order, expected);

    // The pass filters: bypass applied and never cached, type echoed only when the user changed it.
    cHPFWidgetDriver& highPass = *graph.GetHPFDriver();
    // Replaces the probe that was on the band driver. Numbers now start at 4097: bypass arrives as
    // PARAMETER_BASE, frequency as + 1 and type as + 2.
    Listen(highPass, 4097, 4099);
    const unsigned char slope = 2;
    Post(highPass.GetHandle(), 4099, &slope, 1);
    Post(highPass.GetHandle(), 4097, &bypass, 1);
    Pump();
    EXPECT_EQ(graph.GetHPFType(), eHighPass24dBButterworth);
    EXPECT_TRUE(graph.GetPreampHPFBand()->IsBypassed());
    mProbe->ClearReceived();
    Tick();
    EXPECT_TRUE(mProbe->Received().empty());
    graph.SetHPFType(eHighPass18dBBessel);
    Tick();
    const auto type = mProbe->ReceivedWith(PARAMETER_BASE + 2);
    ASSERT_EQ(type.size(), 1u);
    // The type is sent as its single-byte number. A received 2 selected 24 dB Butterworth above,
    // and 18 dB Bessel goes out as 3.
    EXPECT_EQ(type[0].GetDataBufferUBYTE(0), 3);
    mProbe->ClearReceived();
    {
        cSyscallPollLocker locker;
        highPass.ReSend();
    }
    Pump();
    // Two messages, so the bypass received earlier is left out of the resend.
    ASSERT_EQ(mProbe->Received().size(), 2u);
    EXPECT_EQ(mProbe->Received()[0].mMethod, PARAMETER_BASE + 2) << "type first";
    EXPECT_EQ(mProbe->Received()[1].mMethod, PARAMETER_BASE + 1);
}

// The graph's three drivers are off the message pump's tick list while
// nothing changes: a drag, a value set by the program and a received value
// each put back the driver of what changed, and only it, for a tick; what the
// user changed goes out on that tick.
TEST_F(ParametricWidget, IdleDriversRestFromTheTicks_EveryKindOfChangeWakesTheDriverOfWhatChanged)
{
    cParametricWidget& graph = Make(cParametricWidget::ePEQModeChannel);
    // This order, bands, high-pass, low-pass, is also the order of the flags in mWoken and in the
    // vectors compared below.
    cNetObject* const drivers[] = {graph.GetPEQDriver(), graph.GetHPFDriver(), graph.GetLPFDriver()};
    // The probe hears the band driver alone. The filter cases therefore expect mSent to be false
    // although their drivers do wake.
    Listen(*graph.GetPEQDriver(), 4102, 4133);
    graph.SetFreq(0, FreqToUWORD(80.0));
    graph.SetGain(0, 0);
    auto ticked = [&] {
        std::vector<bool> ticked;
        for (cNetObject* driver : drivers)
            ticked.push_back(gRegistryRouter->IsTicked(driver));
        return ticked;
    };
    // Three ticks give a woken driver time to send what is waiting, find nothing further to do and
    // leave the list.
    auto settle = [] {
        for (int tick = 0; tick < 3; ++tick)
            Tick();
    };
    settle();
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, false})) << "after the start";

    struct sCase
    {
        const char* mName;
        std::function<void()> mChange;
        std::vector<bool> mWoken;
        bool mSent;
    };
    // The cases run in turn on the same graph, so each starts from what the previous one left. The
    // drag comes before the type change, because a high-pass type band no longer moves up and
    // down.
    const sCase cases[] = {
        {"a drag of a band",
         [&] { Drag(PointOf(graph.Band(0)), PointOf(graph.Band(0)) + QPoint(12, -30)); },
         {true, false, false},
         true},
        {"a band's type set", [&] { graph.SetEQType(0, ePEQHighPass); }, {true, false, false}, true},
        {"a received gain",
         [&] {
             const unsigned char payload[2] = {0x86, 0x00};
             Post(drivers[0]->GetHandle(), 4102 + 2, payload, 2);
             Pump();
         },
         {true, false, false},
         false},
        {"the high-pass frequency set", [&] { graph.SetHPFFreq(FreqToUWORD(100.0)); }, {false, true, false}, false},
        {"the high-pass slope set", [&] { graph.SetHPFType(eHighPass18dBBessel); }, {false, true, false}, false},
        {"the low-pass frequency set", [&] { graph.SetLPFFreq(FreqToUWORD(5000.0)); }, {false, false, true}, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        mProbe->ClearReceived();
        c.mChange();
        // One tick alone: a change has been sent by then but its driver is still on the list, so
        // both can be checked. After settle the list must be empty again.
        Tick();
        EXPECT_EQ(ticked(), c.mWoken);
        // For the received gain this shows that waking and sending are separate: the driver is
        // ticked but has nothing to send back.
        EXPECT_EQ(!mProbe->Received().empty(), c.mSent);
        settle();
        EXPECT_EQ(ticked(), (std::vector<bool>{false, false, false}));
    }
}

// The painting at both scales: the border, plotting area and grid, the
// summed and separate fills, points only when enabled, and the filters'
// own graphs (7 and 9 hang from the top, filled down to the bottom).
TEST_F(ParametricWidget, Painting_AtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        // Set before Make, so that the widget is built, sized and painted at this scale. Fixed
        // pixel distances in the test are multiplied by s for the same reason.
        cScreenScaling::SetScalingFactor(s);
        const QString scale = s == 1.0 ? QStringLiteral("1") : QStringLiteral("1_5");
        const int w = int(700 * s);
        const int h = int(300 * s);
        cParametricWidget& graph = Make(cParametricWidget::ePEQModeChannel, QSize(w, h));
        graph.SetHPFFreq(FreqToUWORD(20.0));
        // The word for 20 kHz. With the filters at 20 Hz and 20 kHz, the curve around 1 kHz is
        // shaped by band 1 almost alone.
        graph.SetLPFFreq(56622);
        graph.SetFreq(1, FreqToUWORD(1000.0));
        graph.SetGain(1, 12 * 256);
        graph.SetQ(1, 0x0400);
        QImage picture = GraphTest::Picture(graph);
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("ParametricChannel_%1").arg(scale)));
        const int b = int(std::max(1.0, s));
        // The silver frame's stops: its edge and its middle pixel lie within a
        // tenth of a step of a stop, so they read as the stop's colour exactly.
        EXPECT_TRUE(PixelNear(picture, 0, h / 2, QColor(167, 169, 172), 0));
        EXPECT_TRUE(PixelNear(picture, w / 2, 0, QColor(230, 230, 230), 0));
        const cPEQGraph& axes = *graph.GetGraph();
        const int x600 = int(axes.GetGraphPosFromFreq(FreqToUWORD(600.0)));
        const int x700 = int(axes.GetGraphPosFromFreq(FreqToUWORD(700.0)));
        // Halfway between 600 and 700 Hz there is no vertical grid line, so the pixel at -12 dB
        // shows the horizontal line and the one 8 pixels lower shows the bare plot.
        const int between = (x600 + x700) / 2;
        // The axis takes whole dB here, not the 256ths that SetGain takes.
        const int y12 = int(axes.GetGraphPosFromGain(-12));
        EXPECT_TRUE(PixelNear(picture, between, y12, QColor(90, 90, 90), 4));
        EXPECT_TRUE(PixelNear(picture, between, y12 + 8, cPlot));
        // The sum over the bell at 1 kHz, filled pale yellow.
        const int x1k = int(axes.GetGraphPosFromFreq(FreqToUWORD(1000.0)));
        // 9 dB above the 0 dB line, which lies under the top of the 12 dB bell and so within its
        // fill.
        const int inside = int(axes.YOrigin()) - int(9 * axes.PixelsPerDb());
        EXPECT_TRUE(PixelNear(picture, x1k + int(20 * s), inside, Over(QColor(255, 255, 120, 100), cPlot), 6));
        // The bell's point, its colour on its ring.
        const QPoint point(graph.Band(1)->PointX(), graph.Band(1)->PointY());
        // 8 scaled pixels from the centre is half the 16-pixel square, where the ring runs. The
        // wide tolerance allows for smoothed edges, and the disabled check below uses the same
        // pixel and tolerance.
        EXPECT_TRUE(PixelNear(picture, point.x() + int(8 * s), point.y(), QColor(50, 190, 190), 60));
        EXPECT_LT(b, 3);

        graph.SetFillSeparateCurves(true);
        picture = GraphTest::Picture(graph);
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("ParametricSeparate_%1").arg(scale)));
        // The same pixel as before, now filled in the band's own colour instead of the yellow of
        // the sum.
        EXPECT_TRUE(PixelNear(picture, x1k + int(20 * s), inside, Over(QColor(50, 190, 190, 100), cPlot), 6));

        graph.setEnabled(false);
        picture = GraphTest::Picture(graph);
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("ParametricDisabled_%1").arg(scale)));
        EXPECT_FALSE(PixelNear(picture, point.x() + int(8 * s), point.y(), QColor(50, 190, 190), 60))
            << "no points when disabled";

        // The filters' graph, both drawn on their own.
        cParametricWidget& filters = Make(cParametricWidget::ePEQModeFilters, QSize(int(300 * s), int(150 * s)));
        // Make has just deleted the channel graph, so graph and axes are no longer usable. The
        // coordinates taken from them were plain copies.
        filters.SetHPFFreq(FreqToUWORD(200.0));
        filters.SetLPFFreq(FreqToUWORD(5000.0));
        picture = GraphTest::Picture(filters);
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("ParametricFilters_%1").arg(scale)));
        // 1500 Hz lies between the two cut-offs, where the curve stays at 0 dB. The fill reaches
        // from the 0 dB line to the curve, so 10 pixels below that line there is none.
        const int x1kFilters = int(filters.GetGraph()->GetGraphPosFromFreq(FreqToUWORD(1500.0)));
        const int yFilters = int(filters.GetGraph()->YOrigin()) + int(10 * s);
        EXPECT_TRUE(PixelNear(picture, x1kFilters, yFilters, cPlot)) << "below the flat top nothing is filled";
        // 75 Hz is well under the 200 Hz cut-off, so the curve has dropped and the same height now
        // falls inside the fill.
        const int x50 = int(filters.GetGraph()->GetGraphPosFromFreq(FreqToUWORD(75.0)));
        EXPECT_TRUE(PixelNear(picture, x50, yFilters, Over(QColor(255, 255, 120, 100), cPlot), 6))
            << "the high-pass area below 0 dB";

        // The west area's small graphs: from the curve down to the bottom.
        for (auto mode : {cParametricWidget::ePEQModeWestHighPass, cParametricWidget::ePEQModeWestLowPass})
        {
            const bool high = mode == cParametricWidget::ePEQModeWestHighPass;
            cParametricWidget& west = Make(mode, QSize(int(160 * s), int(60 * s)));
            if (high)
                west.SetHPFFreq(FreqToUWORD(200.0));
            else
                west.SetLPFFreq(FreqToUWORD(2000.0));
            picture = GraphTest::Picture(west);
            EXPECT_TRUE(GraphTest::SaveToGallery(
                picture, QStringLiteral("Parametric%1_%2").arg(high ? "WestHighPass" : "WestLowPass", scale)));
            const QColor small = high ? QColor(110, 189, 70, 100) : QColor(243, 235, 40, 100);
            // Columns in a graph 160 wide. A high-pass passes on the right (140) and stops on the
            // left (5); a low-pass passes on the left (36) and stops on the right (150).
            const int passBand = high ? int(140 * s) : int(36 * s);
            const int stopBand = high ? int(5 * s) : int(150 * s);
            EXPECT_TRUE(PixelNear(picture, passBand, int(60 * s) - int(2 * s), Over(small, cPlot), 6))
                << (high ? "high" : "low");
            EXPECT_TRUE(PixelNear(picture, passBand, int(6 * s), Over(small, cPlot), 6)) << "0 dB near the top";
            // Here the curve has fallen past the bottom edge, which leaves no area between it and
            // the bottom to fill.
            EXPECT_TRUE(PixelNear(picture, stopBand, int(60 * s) - int(2 * s), cPlot, 6)) << "nothing where it stops";
        }
    }
}
// The frequency labels, drawn only while the graph is enabled: what the
// enabled picture has more than the disabled one in the label rows lies in
// the boxes of the labels of the list in use, each of which holds some of
// it; the usual eight and the alternative three.
TEST_F(ParametricWidget, TheFrequencyLabelsStandAtTheirFrequencies)
{
    const struct
    {
        bool mAlternative;
        std::vector<double> mFrequencies;
    } lists[] = {
        {false, {50, 100, 200, 500, 1000, 2000, 5000, 10000}},
        {true, {100, 1000, 10000}},
    };
    for (const auto& list : lists)
    {
        SCOPED_TRACE(list.mAlternative ? "alternative" : "usual");
        cParametricWidget& graph = Make(cParametricWidget::ePEQModeChannel);
        graph.SetUseAltFreqValues(list.mAlternative);
        const QImage labelled = GraphTest::Picture(graph);
        graph.setEnabled(false);
        // The same graph painted without labels. Subtracting it finds their pixels without
        // depending on the font's shapes.
        const QImage bare = GraphTest::Picture(graph);
        ASSERT_EQ(labelled.size(), bare.size());
        const int w = labelled.width();
        const int h = labelled.height();
        std::vector<bool> drawn(size_t(w), false);
        // The ten rows near the bottom edge that hold the labels. A column counts as drawn if one
        // of these rows differs.
        for (int y = h - 13; y <= h - 4; ++y)
            for (int x = 0; x < w; ++x)
                if (labelled.pixel(x, y) != bare.pixel(x, y))
                    drawn[size_t(x)] = true;
        std::vector<std::pair<int, int>> boxes;
        for (double frequency : list.mFrequencies)
        {
            const double x = graph.GetGraph()->GetGraphPosFromFreq(FreqToUWORD(frequency));
            boxes.emplace_back(int(x - 11), int(x + 11));
            bool any = false;
            // Looks closer to the centre than the box, 6 pixels each way instead of 11, so ink
            // from the box's edge alone does not satisfy a label. The bounds keep the index inside
            // the picture.
            for (int column = std::max(0, int(x) - 6); column <= std::min(w - 1, int(x) + 6); ++column)
                any = any || drawn[size_t(column)];
            EXPECT_TRUE(any) << frequency << " Hz";
        }
        std::vector<int> stray;
        for (int x = 0; x < w; ++x)
            if (drawn[size_t(x)] && std::none_of(boxes.begin(), boxes.end(), [x](const std::pair<int, int>& box) {
                    return x >= box.first && x <= box.second;
                }))
                stray.push_back(x);
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // offending columns.
        EXPECT_EQ(stray, std::vector<int>()) << "columns drawn outside every label's box";
    }
}

// What a wrong request is told, and that it changes nothing.
TEST_F(ParametricWidget, WrongRequestsAreTracedInTheirOwnWords)
{
    cParametricWidget& graph = Make(cParametricWidget::ePEQModeFourBands);
    cTraceCapture trace;
    // Four bands are numbered 0 to 3, so 4 is the first one outside. The getter answers 0 for it.
    graph.SetGain(4, 256);
    EXPECT_TRUE(trace.Contains("Band out of range!"));
    EXPECT_EQ(graph.GetGraphGain(4), 0);
    graph.ExternalSelectPEQBand(7);
    EXPECT_TRUE(trace.Contains("Unhandled band:7"));
    EXPECT_EQ(graph.SelectedBand(), -2);
    graph.Init("Again", cParametricWidget::ePEQModeSideChainFilters, nullptr, nullptr);
    EXPECT_TRUE(trace.Contains("Trying to setup Again on a previously set up cParametricWidget!"));
    EXPECT_EQ(graph.Mode(), cParametricWidget::ePEQModeFourBands);
    // This mode has no pass filters. The getter returns null and says so in the trace, so callers
    // have to check the result.
    EXPECT_EQ(graph.GetPreampHPFBand(), nullptr);
    EXPECT_TRUE(trace.Contains("HPF not available - will return null!"));
}

// What each mode builds: its bands (types in list order, frequency words,
// gain range, colour), its pass filters and the graph's gain axis.
TEST_F(ParametricWidget, EachModeBuildsTheBandsOfItsTable)
{
    // Frequencies are words and gains are dB. The words are logarithmic, a decade taking about
    // 15307.5 steps: 10699 is 20 Hz, 26007 is 200 Hz, 41314 is 2 kHz and 56622 is 20 kHz.
    struct sBand
    {
        std::vector<int> mTypes;
        UWORD mMinimum, mMaximum;
        double mMinimumGain, mMaximumGain;
        QColor mColour;
    };
    const sBand low{{1, 0, 4}, 10699, 26007, -15, 15, QColor(192, 70, 255)};
    const sBand lowMid{{0}, 14420, 36707, -15, 15, QColor(50, 190, 190)};
    const sBand highMid{{0}, 32098, 54709, -15, 15, QColor(50, 100, 190)};
    const sBand high{{2, 0, 3}, 41314, 56622, -15, 15, QColor(250, 60, 60)};
    const std::vector<sBand> fourBands{low, lowMid, highMid, high};
    enum ePass
    {
        eNone,
        eInGraph,
        eOnItsOwn
    };
    struct sMode
    {
        int mMode;
        std::vector<sBand> mBands;
        ePass mHighPass, mLowPass;
        int mGraphMinimum, mGraphMaximum;
    };
    const sMode modes[] = {
        {0, fourBands, eInGraph, eInGraph, -20, 20},
        {1, fourBands, eInGraph, eInGraph, -20, 20},
        {2, fourBands, eNone, eNone, -20, 20},
        {3,
         {{{4}, 10699, 47406, -15, 15, QColor(60, 230, 60)}, {{3}, 22611, 56622, -15, 15, QColor(250, 60, 60)}},
         eNone,
         eNone,
         -25,
         6},
        {4, {}, eOnItsOwn, eNone, -25, 6},
        {5, {}, eOnItsOwn, eOnItsOwn, -25, 6},
        {6, {{{4}, 10699, 41314, -20, 5, QColor(192, 70, 255)}}, eNone, eNone, -25, 6},
        {7, {}, eOnItsOwn, eNone, -25, 6},
        {8, {}, eNone, eOnItsOwn, -25, 6},
        {9, {}, eNone, eOnItsOwn, -25, 6},
        {10, fourBands, eInGraph, eInGraph, -20, 20},
    };
    // A failed ASSERT inside the lambda leaves the lambda alone, so the rest of the mode is still
    // checked. The early return keeps an absent filter, which is correct for some modes, from
    // being dereferenced.
    auto expectPass = [](const cPFBand* band, ePass expected, const char* which) {
        ASSERT_EQ(band != nullptr, expected != eNone) << which;
        if (!band)
            return;
        EXPECT_EQ(band->IsPartOfPEQGraph(), expected == eInGraph) << which;
        // Both gain limits are zero, which fits a point that can be dragged across but not up or
        // down.
        EXPECT_EQ(band->MinimumGain(), 0.0) << which;
        EXPECT_EQ(band->MaximumGain(), 0.0) << which;
    };
    for (const sMode& m : modes)
    {
        SCOPED_TRACE(::testing::Message() << "mode " << m.mMode);
        cParametricWidget& graph = Make(cParametricWidget::ePEQModes(m.mMode));
        // One past the last expected band must be null. Without this, a mode that builds too many
        // bands would pass.
        ASSERT_EQ(graph.Band(int(m.mBands.size())), nullptr);
        for (std::size_t i = 0; i < m.mBands.size(); ++i)
        {
            const sBand& expected = m.mBands[i];
            cPEQBand* band = graph.Band(int(i));
            ASSERT_NE(band, nullptr) << "band " << i;
            std::vector<int> types;
            // One step more than the list is long, to see it wrap: {1, 0, 4} must be read as 1, 0,
            // 4, 1. The first value read is also the type the band starts with.
            for (std::size_t t = 0; t < expected.mTypes.size() + 1; ++t)
            {
                types.push_back(band->EQType());
                band->IncrementEQType();
            }
            std::vector<int> cycle = expected.mTypes;
            cycle.push_back(expected.mTypes.front()); // and round again
            EXPECT_EQ(types, cycle) << "band " << i;
            EXPECT_EQ(band->MinimumFrequency(), expected.mMinimum) << "band " << i;
            EXPECT_EQ(band->MaximumFrequency(), expected.mMaximum) << "band " << i;
            EXPECT_EQ(band->MinimumGain(), expected.mMinimumGain) << "band " << i;
            EXPECT_EQ(band->MaximumGain(), expected.mMaximumGain) << "band " << i;
            EXPECT_EQ(band->Colour(), expected.mColour) << "band " << i;
        }
        {
            // A new capture for each mode, so a message from an earlier mode cannot satisfy the
            // check below.
            cTraceCapture trace;
            expectPass(graph.GetPreampHPFBand(), m.mHighPass, "high-pass");
            expectPass(graph.GetPreampLPFBand(), m.mLowPass, "low-pass");
            EXPECT_EQ(trace.Contains("HPF not available - will return null!"), m.mHighPass == eNone);
        }
        EXPECT_EQ(graph.GetGraph()->MinimumGain(), m.mGraphMinimum);
        EXPECT_EQ(graph.GetGraph()->MaximumGain(), m.mGraphMaximum);
        // A driver exists exactly when there is something for it to drive, so callers must expect
        // null from these getters in some modes.
        EXPECT_EQ(graph.GetPEQDriver() != nullptr, !m.mBands.empty());
        EXPECT_EQ(graph.GetHPFDriver() != nullptr, m.mHighPass != eNone);
        EXPECT_EQ(graph.GetLPFDriver() != nullptr, m.mLowPass != eNone);
    }
    // Checks the widget of the last mode in the table, which the fixture still holds after the
    // loop.
    EXPECT_EQ(mGraph->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
}
} // namespace ParametricWidgetTests
