// Bar meters against a plain widget: 128 meters in one offscreen window, each
// given a level on every tick from a worker thread (as the meter drivers do
// on the message pump), then the GUI thread repaints the changed bands. The
// baseline is one QWidget that fills 128 rectangles of the same levels. One
// iteration is one 20 ms tick's work; the goal is under a quarter of the
// tick.

#include "BenchGuiMain.h"
#include "BenchTickWorker.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

#include <QGridLayout>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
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

// The baseline: 128 bars of the same size filled by hand.
class cPlainBars : public QWidget
{
public:
    std::array<std::atomic<int>, cMeters> mHeights{};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int width = 10;
        const int height = 200;
        for (int i = 0; i < cMeters; ++i)
        {
            const QRect bar((i % cColumns) * (width + 2), (i / cColumns) * (height + 2), width, height);
            const int lit = mHeights[i].load();
            painter.fillRect(bar.adjusted(0, 0, 0, -lit), Qt::darkGray);
            painter.fillRect(bar.adjusted(0, height - lit, 0, 0), Qt::green);
        }
    }
};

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
    cPlainBars bars;
    bars.setAttribute(Qt::WA_DontShowOnScreen);
    bars.resize(cColumns * 12, (cMeters / cColumns) * 202);
    bars.show();
    SettleGui();

    cTickWorker worker([&bars](int tick) {
        for (int i = 0; i < cMeters; ++i)
            bars.mHeights[i] = (TickLevel(tick, i) - cMinimum) * 200 / (cMaximum - cMinimum);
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
