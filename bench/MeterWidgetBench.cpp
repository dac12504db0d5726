// Bar meters against a plain widget: 128 meters in one offscreen window, each
// given a level on every tick from a worker thread (as the meter drivers do
// on the message pump), then the GUI thread repaints the changed bands. The
// baseline is one QWidget that fills 128 rectangles of the same levels. One
// iteration is one 20 ms tick's work; the goal is under a quarter of the
// tick.

#include "BenchGuiMain.h"
#include "BenchMeterSupport.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

#include <QGridLayout>
#include <QRect>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace MeterWidgetBenchDetail
{
constexpr int cMeters = 128;
constexpr int cColumns = 32;
constexpr GAIN cMinimum = -12288;
constexpr GAIN cMaximum = 0;

GAIN TickLevel(int tick, int index)
{
    return GAIN(cMinimum + ((tick * 97 + index * 31) % (cMaximum - cMinimum)));
}

// The baseline's bars: 128 of the meters' size, in the meters' grid.
std::vector<QRect> PlainBars()
{
    std::vector<QRect> bars;
    for (int i = 0; i < cMeters; ++i)
        bars.emplace_back((i % cColumns) * 12, (i / cColumns) * 202, 10, 200);
    return bars;
}
} // namespace MeterWidgetBenchDetail

static void BM_BarMetersTick(benchmark::State& state)
{
    using namespace MeterWidgetBenchDetail;
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QGridLayout* grid = new QGridLayout(&window);
    grid->setSpacing(2);
    std::vector<cMeterWidget*> meters;
    for (int i = 0; i < cMeters; ++i)
    {
        cMeterWidget* meter = new cMeterWidget(&window);
        meter->Init(cMinimum, cMaximum, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 0);
        meter->SetConnected(true);
        meter->setFixedSize(10, 200);
        grid->addWidget(meter, i / cColumns, i % cColumns);
        meters.push_back(meter);
    }
    window.show();
    SettleGui();

    cTickWorker worker([&meters](int tick) {
        for (int i = 0; i < cMeters; ++i)
            meters[i]->NewMeterValueLog(TickLevel(tick, i), TickLevel(tick, i));
    });
    int tick = 0;
    for (auto _ : state)
    {
        worker.Tick(tick++);
        SettleGui();
    }
    state.counters["meters"] = cMeters;
}
BENCHMARK(BM_BarMetersTick)->Unit(benchmark::kMicrosecond);

static void BM_PlainRectanglesTick(benchmark::State& state)
{
    using namespace MeterWidgetBenchDetail;
    cPlainBars bars(PlainBars());
    bars.setAttribute(Qt::WA_DontShowOnScreen);
    bars.resize(cColumns * 12, (cMeters / cColumns) * 202);
    bars.show();
    SettleGui();

    cTickWorker worker([&bars](int tick) {
        for (int i = 0; i < cMeters; ++i)
            bars.SetHeight(std::size_t(i), (TickLevel(tick, i) - cMinimum) * 200 / (cMaximum - cMinimum));
    });
    int tick = 0;
    for (auto _ : state)
    {
        worker.Tick(tick++);
        bars.update();
        SettleGui();
    }
    state.counters["meters"] = cMeters;
}
BENCHMARK(BM_PlainRectanglesTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunGuiBenchmarks(argc, argv);
}
