// Histogram meters against a plain widget: 64 histograms of 200 columns in
// one offscreen window, each taking one value per tick on the GUI thread (as
// the histogram driver hands them over), then the repaints. The baseline is
// one QWidget that draws 64 polylines of 200 points from rings of the same
// values. One iteration is one 20 ms tick's work; the goal is under a quarter
// of the tick.

#include "BenchGuiMain.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"

#include <QGridLayout>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace HistogramBenchDetail
{
constexpr int cHistograms = 64;
constexpr int cColumns = 200;
constexpr int cPerRow = 4;
constexpr GAIN cMinimum = -6400;
constexpr GAIN cMaximum = 0;

GAIN TickLevel(int tick, int index)
{
    return GAIN(cMinimum + ((tick * 97 + index * 31) % (cMaximum - cMinimum)));
}

// The baseline: 64 outlines of the same rings drawn by hand.
class cPlainPolylines : public QWidget
{
public:
    cPlainPolylines()
    {
        for (int i = 0; i < cHistograms; ++i)
            mRings.emplace_back(cColumns);
    }
    std::vector<circular_buffer<double>> mRings;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygonF line;
        for (int i = 0; i < cHistograms; ++i)
        {
            const QPointF origin((i % cPerRow) * (cColumns + 6), (i / cPerRow) * 32);
            line.clear();
            const circular_buffer<double>& ring = mRings[i];
            for (size_t k = 0; k < ring.size(); ++k)
                line << origin + QPointF(cColumns - static_cast<double>(ring.size() - 1 - k), ring[k]);
            painter.drawPolyline(line);
        }
    }
};

} // namespace HistogramBenchDetail

static void BM_HistogramsTick(benchmark::State& state)
{
    using namespace HistogramBenchDetail;
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QGridLayout* grid = new QGridLayout(&window);
    grid->setSpacing(2);
    std::vector<cHistogramWidget*> histograms;
    for (int i = 0; i < cHistograms; ++i)
    {
        cHistogramWidget* histogram = new cHistogramWidget(&window);
        histogram->setFixedSize(cColumns + 4, 30);
        histogram->Init(cMinimum, cMaximum, cColumns);
        histogram->SetConnected(true);
        grid->addWidget(histogram, i / cPerRow, i % cPerRow);
        histograms.push_back(histogram);
    }
    window.show();
    SettleGui();
    int tick = 0;
    for (int t = 0; t < cColumns; ++t, ++tick)
        for (int i = 0; i < cHistograms; ++i)
            histograms[i]->CacheUpdated(TickLevel(tick, i));
    SettleGui();
    for (auto _ : state)
    {
        for (int i = 0; i < cHistograms; ++i)
            histograms[i]->CacheUpdated(TickLevel(tick, i));
        ++tick;
        SettleGui();
    }
    state.counters["histograms"] = cHistograms;
}
BENCHMARK(BM_HistogramsTick)->Unit(benchmark::kMicrosecond);

static void BM_PlainPolylinesTick(benchmark::State& state)
{
    using namespace HistogramBenchDetail;
    cPlainPolylines lines;
    lines.setAttribute(Qt::WA_DontShowOnScreen);
    lines.resize(cPerRow * (cColumns + 6), (cHistograms / cPerRow) * 32);
    lines.show();
    SettleGui();
    int tick = 0;
    const auto push = [&lines](int t) {
        for (int i = 0; i < cHistograms; ++i)
            lines.mRings[i].push_back(26.0 - (TickLevel(t, i) - cMinimum) * 26.0 / (cMaximum - cMinimum));
    };
    for (int t = 0; t < cColumns; ++t)
        push(tick++);
    for (auto _ : state)
    {
        push(tick++);
        lines.update();
        SettleGui();
    }
    state.counters["histograms"] = cHistograms;
}
BENCHMARK(BM_PlainPolylinesTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunGuiBenchmarks(argc, argv);
}
