// The graphs while the message pump runs: values arrive and ticks read the
// dragged values on the pump thread while the GUI thread drags and paints.

#include "GraphTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphDriver.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphDriver.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidgetDriver.h"

#include <QElapsedTimer>

namespace GraphThreadsTests
{
// The empty body gives these tests a suite name of their own on top of the shared graph fixture.
class GraphThreads : public GraphTest::cGraphFixture
{
};

TEST_F(GraphThreads, PumpSetsValuesWhileTheGuiDragsAndPaints)
{
    cParametricWidget peq(nullptr);
    peq.resize(400, 200);
    peq.Init("Threads PEQ Graph", cParametricWidget::ePEQModeChannel, "Threads HPF", "Threads LPF");
    cCompressorGraphWidget compressor(nullptr);
    compressor.resize(200, 200);
    compressor.Init("Threads Comp Graph");
    cGateGraph gate(nullptr);
    gate.resize(200, 100);
    gate.Init("Threads Gate Graph");
    // Shown, so that each resize reaches them at once and re-applies the
    // drivers' values while the pump writes them.
    peq.show();
    compressor.show();
    gate.show();
    GraphTest::Picture(compressor);
    GraphTest::Picture(gate);
    GraphTest::Picture(peq);

    const UWORD peqHandle = peq.GetPEQDriver()->GetHandle();
    const UWORD compressorHandle = compressor.GetDriver()->GetHandle();
    const UWORD gateHandle = gate.GetDriver()->GetHandle();
    // Splits a word into two bytes, high byte first, so 0x1234 is posted as 0x12, 0x34.
    auto postWord = [](UWORD handle, UWORD method, UWORD value) {
        const unsigned char payload[2] = {UBYTE(value >> 8), UBYTE(value)};
        Post(handle, method, payload, 2);
    };

    // Started only after the widgets are initialised, shown and painted once and their handles are
    // read, so none of that setup races with the pump. Declared after the widgets, it is also
    // destroyed before them.
    cSyscallThread pump;
    pump.StartSyscall();
    QElapsedTimer timer;
    timer.start();
    // Bounded by time, not by a count, so a slow machine runs fewer rounds instead of a longer
    // test.
    for (int round = 0; timer.elapsed() < 400; ++round)
    {
        // Runs from 0 to 19 and repeats. Gains are in 1/256 dB, so the equaliser gain below sweeps
        // from -10 to +9 dB.
        const int step = round % 20;
        // The low two bits of the round pick one of four consecutive methods, so each band gets
        // its turn; 4104 is the gain of band 2, as the end of the test shows.
        postWord(peqHandle, 4102 + (round & 3), GainToUWORD(GAIN((step - 10) * 256)));
        postWord(peqHandle, 4106 + (round & 3), UWORD(20000 + step * 1000));
        postWord(compressorHandle, 4099, GainToUWORD(GAIN(-step * 256)));
        postWord(gateHandle, 4097, GainToUWORD(GAIN(step * 256)));

        // The point is read again for each call because the pump may have moved the band since the
        // last one.
        peq.BeginGesture(QPoint(peq.Band(1)->PointX(), peq.Band(1)->PointY()));
        // Odd rounds pull right and even rounds left, so the sideways moves cancel instead of
        // walking the point to an edge.
        peq.UpdateGesture(QPoint(peq.Band(1)->PointX() + (round & 1 ? 3 : -3), peq.Band(1)->PointY() - 2));
        const QPoint threshold = compressor.HandlePosition(cCompressorGraphWidget::eThresholdPoint);
        compressor.BeginGesture(threshold);
        compressor.UpdateGesture(threshold + QPoint(round & 1 ? 4 : -4, 0));
        const QPoint depth = gate.HandlePosition(cGateGraph::eDepthPoint);
        gate.BeginGesture(depth);
        gate.UpdateGesture(depth + QPoint(0, round & 1 ? 3 : -3));
        if (step == 0)
        {
            // The width changes every 20 rounds: 200 in round 0, 220 in round 20, 200 again in
            // round 40.
            compressor.resize((round / 20) & 1 ? 220 : 200, 200);
            gate.resize((round / 20) & 1 ? 220 : 200, 100);
        }
        GraphTest::Picture(peq);
        GraphTest::Picture(compressor);
        GraphTest::Picture(gate);
        QCoreApplication::processEvents();
    }
    // The last word from the network is what the graphs show.
    postWord(compressorHandle, 4099, GainToUWORD(-20 * 256));
    postWord(gateHandle, 4098, GainToUWORD(-30 * 256));
    postWord(peqHandle, 4104, GainToUWORD(5 * 256));
    // The values are set on the pump thread, so they are polled. Exact comparison works because
    // -20 * 256 and -30 * 256 are whole decibels.
    EXPECT_TRUE(WaitUntil([&] {
        return compressor.GetThreshold() == -20.0f && gate.GetThreshold() == -30.0f && peq.GetGraphGain(2) == 5 * 256;
    }));
    // Stopped before the closing checks, which then read and paint with no writer running.
    pump.QuitSyscallAndWait();

    EXPECT_GE(compressor.GetThreshold(), -46.0f);
    EXPECT_LE(gate.GetDepth(), 60.0f);
    EXPECT_FALSE(GraphTest::Picture(peq).isNull());
}
} // namespace GraphThreadsTests
