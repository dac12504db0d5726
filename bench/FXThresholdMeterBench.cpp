// The dynamic-EQ and multiband panels' band meters at metering rate: 40
// threshold meters (32 plain, 8 focused) in one offscreen window, each given
// a level on every tick from a worker thread (as their drivers do on the
// message pump), then the GUI thread repaints the changed rows. In the same
// iterations the baseline: one QWidget that fills as many rectangles of the
// same levels. "meters_us" and "plain_us" per tick (wall time, the worker's
// share included), "ratio" the one over the other, "tick_%" the meters'
// share of a 20 ms tick, "goal_met" 1 under a quarter of the tick and at
// most twice the baseline. Beside them the medians over the ticks, which a
// hand-off held up now and then on a busy machine moves less:
// "meters_median_us", "plain_median_us" and their "median_ratio"; and the
// medians of the GUI thread's share alone, from the worker's return to the
// last repaint, "meters_gui_us" and "plain_gui_us": what the widgets cost
// without the thread hand-off, whose wake-up latency swings with the load.

#include "BenchGuiMain.h"
#include "BenchMeterSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXThresholdMeterWidgets.h"

#include <QRect>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace FXThresholdMeterBenchDetail
{
constexpr int cPlainMeters = 32;
constexpr int cFocusedMeters = 8;
constexpr int cMeters = cPlainMeters + cFocusedMeters;
constexpr double cTickUs = 20000.0;
// The panels' ranges.
constexpr GAIN cPlainMin = -18176;
constexpr GAIN cPlainMax = 512;
constexpr GAIN cFocusedMin = -6912;
constexpr GAIN cFocusedMax = -3072;

GAIN TickLevel(int tick, int index)
{
    return GAIN(cPlainMin + ((tick * 97 + index * 31) * 37) % (cPlainMax - cPlainMin));
}

double Microseconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One phase's times, tick by tick: the whole tick and the GUI thread's
// share after the worker returned.
struct sPhaseTimes
{
    double mTotalUs = 0;
    std::vector<double> mTicks;
    std::vector<double> mGuiShares;

    void Add(double tickUs, double guiUs)
    {
        mTotalUs += tickUs;
        mTicks.push_back(tickUs);
        mGuiShares.push_back(guiUs);
    }
};

// The baseline's bars: as many of the meters' sizes, where the meters are.
std::vector<QRect> PlainBars()
{
    std::vector<QRect> bars;
    for (int i = 0; i < cMeters; ++i)
        bars.emplace_back(i * 17, 0, i < cPlainMeters ? 15 : 4, i < cPlainMeters ? 73 : 34);
    return bars;
}
} // namespace FXThresholdMeterBenchDetail

static void BM_FXThresholdMetersTickBesidePlainRectangles(benchmark::State& state)
{
    using namespace FXThresholdMeterBenchDetail;
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(cMeters * 17, 80);
    std::vector<cFXThresholdMeterBase*> meters;
    for (int i = 0; i < cMeters; ++i)
    {
        cFXThresholdMeterBase* meter =
            i < cPlainMeters
                ? static_cast<cFXThresholdMeterBase*>(
                      new cFXThresholdMeterWidget(cPlainMin, cPlainMax, cGraphicsFactory::Instance(), &window))
                : new cFXThresholdFocusedMeterWidget(cFocusedMin, cFocusedMax, cGraphicsFactory::Instance(), &window);
        meter->move(i * 17, 0);
        meter->SetConnected(true);
        meter->SetThreshold(GAIN(-4608 + 128 * i));
        meters.push_back(meter);
    }
    window.show();
    cPlainBars bars(PlainBars());
    bars.setAttribute(Qt::WA_DontShowOnScreen);
    bars.resize(cMeters * 17, 80);
    bars.show();
    SettleGui();

    cTickWorker meterWorker([&meters](int tick) {
        for (int i = 0; i < cMeters; ++i)
            meters[i]->NewMeterValueLog(TickLevel(tick, i), TickLevel(tick, i));
    });
    cTickWorker plainWorker([&bars](int tick) {
        for (int i = 0; i < cMeters; ++i)
        {
            const bool plain = i < cPlainMeters;
            const int height = plain ? 73 : 34;
            const int min = plain ? cPlainMin : cFocusedMin - (-4608 + 128 * i);
            const int max = plain ? cPlainMax : cFocusedMax - (-4608 + 128 * i);
            const int v = TickLevel(tick, i);
            bars.SetHeight(std::size_t(i), v <= min ? 0 : v >= max ? height : (v - min) * height / (max - min));
        }
    });
    int tick = 0;
    sPhaseTimes meterTimes;
    sPhaseTimes plainTimes;
    for (auto _ : state)
    {
        ++tick;
        auto start = std::chrono::steady_clock::now();
        meterWorker.Tick(tick);
        auto handedOver = std::chrono::steady_clock::now();
        SettleGui();
        meterTimes.Add(Microseconds(start), Microseconds(handedOver));

        start = std::chrono::steady_clock::now();
        plainWorker.Tick(tick);
        handedOver = std::chrono::steady_clock::now();
        bars.update();
        SettleGui();
        plainTimes.Add(Microseconds(start), Microseconds(handedOver));
    }
    const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
    const double meterUs = meterTimes.mTotalUs / n;
    const double plainUs = plainTimes.mTotalUs / n;
    const double ratio = plainUs > 0 ? meterUs / plainUs : 0.0;
    const double meterMedianUs = Median(meterTimes.mTicks);
    const double plainMedianUs = Median(plainTimes.mTicks);
    state.counters["meters"] = cMeters;
    state.counters["meters_us"] = meterUs;
    state.counters["plain_us"] = plainUs;
    state.counters["ratio"] = ratio;
    state.counters["meters_median_us"] = meterMedianUs;
    state.counters["plain_median_us"] = plainMedianUs;
    state.counters["median_ratio"] = plainMedianUs > 0 ? meterMedianUs / plainMedianUs : 0.0;
    state.counters["meters_gui_us"] = Median(meterTimes.mGuiShares);
    state.counters["plain_gui_us"] = Median(plainTimes.mGuiShares);
    state.counters["tick_%"] = 100.0 * meterUs / cTickUs;
    state.counters["goal_met"] = meterUs < cTickUs / 4.0 && ratio <= 2.0 ? 1 : 0;
}
BENCHMARK(BM_FXThresholdMetersTickBesidePlainRectangles)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunGuiBenchmarks(argc, argv);
}
