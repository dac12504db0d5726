// One 20 ms tick of the EQ graph with four bands while the high-pass band
// is being dragged: the band's 650 columns, its simplification, the
// combined curve, then the whole triangle strip and its clipping. Beside
// it, the same high-pass response and combined sum in a plain loop of
// std::complex. The goal is under 10 % of the 20 ms tick.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBand.h"

#include <cmath>
#include <complex>
#include <vector>

static void BM_PEQGraphTick(benchmark::State& state)
{
    cPEQQmlBackEnd graph;
    cHPFQmlBand highPass;
    cPEQQmlBand bell, lowShelf, highShelf;
    graph.AppendBand(&highPass);
    graph.AppendBand(&bell);
    graph.AppendBand(&lowShelf);
    graph.AppendBand(&highShelf);
    graph.setSize(QSizeF(649, 325));
    graph.setQMLPEQObjectAndStart(nullptr);
    highPass.SetType(2);
    highPass.SetFrequency(FreqToUWORD(80.0));
    bell.SetType(cPEQQmlBand::BELL);
    bell.SetFrequency(FreqToUWORD(1000.0));
    bell.SetWidth(0x0800);
    bell.SetGain(static_cast<UWORD>(SWORD(6 * 256)));
    lowShelf.SetType(cPEQQmlBand::LFSHELF);
    lowShelf.SetFrequency(FreqToUWORD(100.0));
    lowShelf.SetGain(static_cast<UWORD>(SWORD(-4 * 256)));
    highShelf.SetType(cPEQQmlBand::HFSHELF);
    highShelf.SetFrequency(FreqToUWORD(8000.0));
    highShelf.SetGain(static_cast<UWORD>(SWORD(3 * 256)));
    highPass.setBandSelected(true);
    graph.InternalActionTick();

    const UWORD frequencies[2] = {FreqToUWORD(80.0), FreqToUWORD(120.0)};
    size_t vertices = 0;
    int step = 0;
    for (auto _ : state)
    {
        highPass.SetFrequency(frequencies[++step & 1]);
        graph.InternalActionTick();
        const cPEQQmlBackEnd::tStrip strip = graph.BuildStrip();
        vertices = strip.size();
        benchmark::DoNotOptimize(strip.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["combined_points"] = static_cast<double>(graph.GetCombinedCurve().size());
    ReportTickShare(state);
}
BENCHMARK(BM_PEQGraphTick)->Unit(benchmark::kMicrosecond);

static void BM_PlainComplexLoop(benchmark::State& state)
{
    constexpr int cColumns = 650;
    std::vector<double> w(cColumns);
    for (int i = 0; i < cColumns; ++i)
        w[i] = UWORDToFreq(static_cast<UWORD>(10699 + (45922 * i) / 649)) * 6.283185308;
    // The other three bands' decibels, as the graph keeps them.
    std::vector<double> others(cColumns, 0.5);
    std::vector<double> combined(cColumns);
    const double frequencies[2] = {80.0, 120.0};
    int step = 0;
    for (auto _ : state)
    {
        const double w0 = frequencies[++step & 1] * 6.283185308;
        for (int i = 0; i < cColumns; ++i)
        {
            const std::complex<double> s(0.0, w[i]);
            const std::complex<double> h = s * s / (s * s + w0 / 0.541196100146 * s + w0 * w0) * s * s /
                                           (s * s + w0 / 1.306562964876 * s + w0 * w0);
            combined[i] = 20.0 * std::log10(std::abs(h)) + others[i];
        }
        benchmark::DoNotOptimize(combined.data());
    }
    ReportTickShare(state);
}
BENCHMARK(BM_PlainComplexLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
