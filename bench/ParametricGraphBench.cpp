// A channel change on the parametric EQ graph of the channel PEQ form: a
// four-band PEQ with both pass filters, 700 columns wide, every value new,
// then the paint that evaluates the six curves, sums the bands and draws
// them. Beside it, the same six responses and the sum in a plain loop of
// std::complex (no drawing). The goal is under a quarter of the 20 ms tick.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <complex>
#include <vector>

namespace ParametricGraphBenchDetail
{
// The widget's width and the length of the plain loop's arrays, so both benchmarks cover the same
// number of columns.
constexpr int cColumns = 700;
constexpr int cHeight = 300;

// Two channels' settings, alternated so that every value is new each time.
struct sChannel
{
    // In steps of 1/256 dB, as the plain loop reads them: -4 * 256 is -4 dB.
    GAIN mGains[4];
    double mFrequencies[4];
    UWORD mWidths[4];
    double mHighPass;
    double mLowPass;
};
// Every field must differ between the two rows, or a setter would be handed the value it already
// has and the run would no longer measure a full change.
const sChannel cChannels[2] = {
    {{-4 * 256, 6 * 256, -3 * 256, 3 * 256}, {100, 1000, 4000, 8000}, {0x0400, 0x0800, 0x0C00, 0x0400}, 80, 16000},
    {{3 * 256, -6 * 256, 5 * 256, -2 * 256}, {150, 700, 6000, 10000}, {0x0600, 0x0A00, 0x0300, 0x0500}, 120, 12000},
};
} // namespace ParametricGraphBenchDetail

static void BM_ParametricGraphChannelChange(benchmark::State& state)
{
    using namespace ParametricGraphBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cProjectFontManager::Init(1.0f);
    {
        // The inner block destroys the graph before UninitialiseSyscall runs.
        cParametricWidget graph(nullptr);
        graph.resize(cColumns, cHeight);
        graph.Init("Bench PEQ Graph Widget", cParametricWidget::ePEQModeChannel, "Bench HPF Graph Widget",
                   "Bench LPF Graph Widget");
        graph.SetHPFType(eHighPass24dBButterworth);
        QImage target(cColumns, cHeight, QImage::Format_ARGB32_Premultiplied);
        graph.render(&target); // the scale, drawn once
        int step = 0;
        for (auto _ : state)
        {
            // The step is raised before it is masked, so the rows are taken in the order 1, 0, 1,
            // and so on.
            const sChannel& c = cChannels[++step & 1];
            for (UBYTE band = 0; band < 4; ++band)
            {
                graph.SetGain(band, c.mGains[band]);
                graph.SetFreq(band, FreqToUWORD(c.mFrequencies[band]));
                graph.SetQ(band, c.mWidths[band]);
            }
            graph.SetHPFFreq(FreqToUWORD(c.mHighPass));
            graph.SetLPFFreq(FreqToUWORD(c.mLowPass));
            // QWidget::render paints at once into the image, so the painting falls inside the
            // timed iteration without a shown window or an event loop.
            graph.render(&target);
            benchmark::DoNotOptimize(target.constBits());
        }
        state.counters["columns"] = graph.GetGraph()->Width();
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ParametricGraphChannelChange)->Unit(benchmark::kMicrosecond);

static void BM_PlainSixCurveLoop(benchmark::State& state)
{
    using namespace ParametricGraphBenchDetail;
    using tComplex = std::complex<double>;
    constexpr double cTwoPi = 6.283185308;
    const double widths[4] = {1.281, 1.673, 2.145, 1.281};
    std::vector<double> omega(cColumns);
    // Worked out before timing starts, so the conversion to frequency costs the loop nothing. The
    // words run from 10699 at column 0 to 10699 + 45856 = 56555 at column 699, and the largest
    // product, about 32 million, fits an int.
    for (int i = 0; i < cColumns; ++i)
        omega[i] = UWORDToFreq(UWORD(10699 + (45922 * i) / cColumns)) * cTwoPi;
    std::vector<double> bands(cColumns), highPass(cColumns), lowPass(cColumns);
    int step = 0;
    for (auto _ : state)
    {
        const sChannel& c = cChannels[++step & 1];
        const double wh = cTwoPi * c.mHighPass;
        const double wl = cTwoPi * c.mLowPass;
        for (int i = 0; i < cColumns; ++i)
        {
            const tComplex s(0, omega[i]);
            double sum = 0;
            for (int band = 0; band < 4; ++band)
            {
                const double w = cTwoPi * c.mFrequencies[band];
                // Decibels to a linear factor: 6 * 256 gives 6 dB and a = 1.995, so d = 2.995.
                const double a = std::pow(10.0, c.mGains[band] / 256.0 / 20);
                const double d = 1 + a;
                tComplex h;
                // Low shelf: h tends to a far below the corner and to 1 far above it.
                if (band == 0)
                    h = (s + cTwoPi * w * a / d) / (s + cTwoPi * w / d);
                else if (band == 3)
                    h = (cTwoPi * (a / d) * s + w) / (cTwoPi * (1 / d) * s + w);
                else
                {
                    const double m = 3.141592654 / widths[band];
                    // At the centre s * s + w * w vanishes, leaving h = (m + k) / (m - k) = a. For
                    // 6 dB, k / m = 0.995 / 2.995 = 0.332 and 1.332 / 0.668 gives 1.995 again. A
                    // gain of 0 dB makes k zero and the band flat.
                    const double k = m * (a - 1) / d;
                    h = (s * s + (m + k) * w * s + w * w) / (s * s + (m - k) * w * s + w * w);
                }
                // Bands in series multiply their responses, so their decibels add.
                sum += 20 * std::log10(std::abs(h));
            }
            bands[i] = sum;
            // Two second-order sections make the fourth-order Butterworth slope set on the widget.
            // At the corner their magnitudes are 0.541 and 1.307, whose product 0.707 is -3 dB.
            const tComplex hp = s * s / (s * s + wh / 0.541196100146 * s + wh * wh) * s * s /
                                (s * s + wh / 1.306562964876 * s + wh * wh);
            highPass[i] = 20 * std::log10(std::abs(hp));
            lowPass[i] = 20 * std::log10(std::abs(wl * wl / (s * s + wl / 0.707106781187 * s + wl * wl)));
        }
        benchmark::DoNotOptimize(bands.data());
        benchmark::DoNotOptimize(highPass.data());
        benchmark::DoNotOptimize(lowPass.data());
    }
    ReportTickShare(state);
}
BENCHMARK(BM_PlainSixCurveLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Must exist before the benchmarks run, as Qt allows no widget without an application object.
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
