// A channel change on the graphic EQ's response graph: 28 coefficient
// messages handed to its driver as the engine sends them, the redraw
// request, the queued evaluations (700 columns each) and the paint of the
// scale, the analyser and the curves. Beside it, the same 28 biquads over
// the same 700 columns in a plain loop of std::complex, summed (no
// drawing). The goal is under a quarter of the 20 ms tick.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQFreqResponseGraph.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QCoreApplication>
#include <QImage>

#include <cmath>
#include <complex>
#include <vector>

namespace GEQResponseBenchDetail
{
// The graph's width in pixels and the number of points in the plain loop, so both sides evaluate
// equally many columns.
constexpr int cColumns = 700;
constexpr int cHeight = 200;
constexpr int cBands = 28;
// Scale of the fixed-point coefficients, 2 to the power 28: 1.0 is stored as 268435456. A signed
// 32-bit word then reaches from -8 to just under 8, enough for the middle terms near -2 and 2.
constexpr double cUnit = 268435456.0;
const double cCentres[cBands] = {31.25,  39.37,  49.6, 62.5,    78.75,   99.2,  125,   157.49, 198.4, 250,
                                 314.98, 396.85, 500,  629.963, 793.702, 1000,  1260,  1587,   1999,  2519,
                                 3174,   3999,   5038, 6347,    7997,    10080, 12699, 16000};

struct sBiquad
{
    // Three feedforward terms, then two feedback terms with their signs already flipped.
    SLONG mWords[5];
};

// Two channels' GEQs: every band peaking by a different amount, so that
// every coefficient is new each time.
std::vector<sBiquad> Channel(int which)
{
    std::vector<sBiquad> bands(cBands);
    const double pi = std::acos(-1.0);
    for (int b = 0; b < cBands; ++b)
    {
        // Whole decibels from -12 to 12. Band 3 gets 21 - 12 = 9 in channel 0 and (26 % 25) - 12 =
        // -11 in channel 1; the shift of 5 makes every band differ between the channels.
        const double dB = ((b * 7 + which * 5) % 25) - 12;
        // Divided by 40, not 20, because the gain at the centre is a squared: 12 dB gives a =
        // 1.995 and a squared = 3.98.
        const double a = std::pow(10.0, dB / 40.0);
        const double w0 = 2.0 * pi * cCentres[b] / 96000.0;
        const double alpha = std::sin(w0) / (2.0 * 4.3);
        const double norm = 1.0 + alpha / a;
        // Dividing by norm makes the leading denominator term 1, so it needs no word. The feedback
        // terms are negated here, which is why the plain loop subtracts them.
        const double c[5] = {(1.0 + alpha * a) / norm, -2.0 * std::cos(w0) / norm, (1.0 - alpha * a) / norm,
                             2.0 * std::cos(w0) / norm, -(1.0 - alpha / a) / norm};
        for (int k = 0; k < 5; ++k)
            bands[b].mWords[k] = SLONG(std::lround(c[k] * cUnit));
    }
    return bands;
}

cKVNetMessage Coefficients(int band, const sBiquad& biquad)
{
    cKVNetMessage message(cGraphicEQWidgetDriver::cCoefficientsLength);
    message.mMethod = cGraphicEQWidgetDriver::cCoefficientsMethod;
    message.SetLength(cGraphicEQWidgetDriver::cCoefficientsLength);
    message.SetDataBufferUBYTE(0, UBYTE(band));
    for (int k = 0; k < 5; ++k)
        for (int byte = 0; byte < 4; ++byte)
            message.SetDataBufferUBYTE(1 + 4 * k + byte, UBYTE(ULONG(biquad.mWords[k]) >> (24 - 8 * byte)));
    return message;
}
} // namespace GEQResponseBenchDetail

static void BM_GEQResponseChannelChange(benchmark::State& state)
{
    using namespace GEQResponseBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cProjectFontManager::Init(1.0f);
    InstallProjectGraphics();
    {
        // The inner block destroys the graph before the graphics and the syscall layer are taken
        // down below.
        cGraphicEQFreqResponseGraph graph(nullptr, nullptr);
        graph.resize(cColumns, cHeight);
        graph.Init(QStringLiteral("Bench"), cBands);
        QImage target(cColumns, cHeight, QImage::Format_ARGB32_Premultiplied);
        graph.render(&target); // the scale, drawn once
        std::vector<cKVNetMessage> channels[2];
        for (int which = 0; which < 2; ++which)
        {
            // The messages are prepared outside the loop, so working out coefficients is not
            // timed.
            const std::vector<sBiquad> bands = Channel(which);
            for (int b = 0; b < cBands; ++b)
                channels[which].push_back(Coefficients(b, bands[b]));
        }
        cGraphicEQWidgetDriver* driver = graph.GetGEQDriver();
        int step = 0;
        for (auto _ : state)
        {
            // Starts with channel 1 and alternates, so each band's message differs from the one it
            // last received.
            for (cKVNetMessage& message : channels[++step & 1])
                driver->EntrypointMessage(message);
            // What the redraw request does once a channel is selected.
            graph.RequestInvalidateGraph();
            // Delivers the graph's queued events now, so the evaluations run inside the timed
            // iteration and before the paint.
            QCoreApplication::sendPostedEvents(&graph);
            graph.render(&target);
            benchmark::DoNotOptimize(target.constBits());
        }
        state.counters["columns"] = cColumns;
        state.counters["evaluations"] = graph.Evaluations();
        ReportTickShare(state);
    }
    UninstallProjectGraphics();
    UninitialiseSyscall();
}
BENCHMARK(BM_GEQResponseChannelChange)->Unit(benchmark::kMicrosecond);

static void BM_PlainBiquadLoop(benchmark::State& state)
{
    using namespace GEQResponseBenchDetail;
    using tComplex = std::complex<double>;
    std::vector<tComplex> delays(cColumns);
    for (int i = 0; i < cColumns; ++i)
    {
        // Logarithmic spacing from 22.5 Hz at column 0 to 22500 Hz at column 699, about 1% per
        // column.
        const double hz = 22.5 * std::pow(1000.0, double(i) / (cColumns - 1));
        const double omega = hz * 6.283185308 / 96000.0;
        // The one-sample delay at this frequency, a unit vector turned by -omega. It does not
        // depend on the coefficients, so it is worked out once, untimed.
        delays[i] = tComplex(std::cos(omega), -std::sin(omega));
    }
    const std::vector<sBiquad> channels[2] = {Channel(0), Channel(1)};
    std::vector<double> sum(cColumns);
    int step = 0;
    for (auto _ : state)
    {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (const sBiquad& band : channels[++step & 1])
        {
            double c[5];
            for (int k = 0; k < 5; ++k)
                c[k] = band.mWords[k] / cUnit;
            for (int i = 0; i < cColumns; ++i)
            {
                const tComplex d = delays[i];
                const tComplex h = (c[0] + c[1] * d + c[2] * d * d) / (1.0 - c[3] * d - c[4] * d * d);
                // Filters in series multiply, so their decibels add: +6 and -6 at one column give
                // 0.
                sum[i] += 20.0 * std::log10(std::abs(h));
            }
        }
        benchmark::DoNotOptimize(sum.data());
    }
    ReportTickShare(state);
}
BENCHMARK(BM_PlainBiquadLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Qt widgets need an application object, so it is made before the benchmarks run and outlives
    // them.
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
