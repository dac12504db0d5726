// The steady state a user leaves the program in: the whole program (its
// default parts, the offline system) on its home screen while the engine's
// meters move. Every 20 ms tick a thread of its own posts the engine's six
// meter pages (128 input meters and every other meter point, every word a
// new level) to the engine's metering repeater, as the audio core does; the
// program's message pump and its GUI thread take them as they take the
// engine's. Measured: the GUI thread's processor time per tick over a span
// of ticks ("home_tick_ms"), beside the same span with no meters moving
// ("idle_tick_ms") and beside a plain widget of 128 bars repainted each tick
// in the same program ("plain_tick_ms"). "tick_share" is the GUI thread's
// share of each 20 ms tick with the meters moving, "ratio" the home tick
// over the plain one, "goal_met" 1 when the share is under a quarter.

#include "BenchMeterPages.h"
#include "BenchMeterSupport.h"
#include "BenchProgramStart.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QRect>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int cTickMs = 20;
constexpr int cTicks = 150;
constexpr int cInputMeters = 128;
constexpr double cShareGoal = 0.25;

struct sFigures
{
    double mHomeTickMs = -1.0;
    double mIdleTickMs = -1.0;
    double mPlainTickMs = -1.0;
};
sFigures gFigures;

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// The GUI thread's processor time per tick while a thread of its own runs
// the tick's work every 20 ms for the span; the GUI thread meanwhile runs
// its event loop as the program does.
double GuiMillisecondsPerTick(const std::function<void(int)>& tickWork)
{
    QEventLoop loop;
    const double cpuStart = ThreadCpuMilliseconds();
    std::thread ticker([&]() {
        auto next = std::chrono::steady_clock::now();
        for (int tick = 1; tick <= cTicks; ++tick)
        {
            if (tickWork)
                tickWork(tick);
            next += std::chrono::milliseconds(cTickMs);
            std::this_thread::sleep_until(next);
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    ticker.join();
    QCoreApplication::processEvents();
    return (ThreadCpuMilliseconds() - cpuStart) / cTicks;
}

// Once the home screen shows and has settled: idle, meters moving, then
// the plain bars.
void Measure()
{
    gFigures = sFigures();
    UWORD engine = 0;
    {
        cSyscallPollLocker lock;
        engine = gRegistryRouter->LookupHandle(MeteringRepeaterProtocol::cEngineRepeaterName);
    }
    if (engine != 0)
    {
        // What the start left to do done first (one span, not counted).
        GuiMillisecondsPerTick({});
        gFigures.mIdleTickMs = GuiMillisecondsPerTick({});
        gFigures.mHomeTickMs = GuiMillisecondsPerTick([engine](int tick) {
            cSyscallPollLocker lock;
            PostBenchMeterPages(engine, tick);
        });

        std::vector<QRect> places;
        for (int meter = 0; meter < cInputMeters; ++meter)
            places.emplace_back(8 + meter * 8, 100, 6, 400);
        cPlainBars bars(places);
        bars.setAttribute(Qt::WA_DontShowOnScreen);
        bars.resize(1040, 600);
        bars.show();
        QCoreApplication::processEvents();
        gFigures.mPlainTickMs = GuiMillisecondsPerTick([&bars, &places](int tick) {
            for (std::size_t i = 0; i < places.size(); ++i)
                bars.SetHeight(i, (BenchMeterLevel(tick, int(i)) + 12000) * places[i].height() / 11000);
            QMetaObject::invokeMethod(
                &bars, [&bars]() { bars.repaint(); }, Qt::QueuedConnection);
        });
        QCoreApplication::processEvents();
    }
}
} // namespace

static void BM_HomeScreenWithMetersMoving(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!BenchOnWholeProgramHomeScreen(&Measure))
        {
            state.SkipWithError("the program did not show its home screen");
            return;
        }
        if (gFigures.mHomeTickMs < 0)
        {
            state.SkipWithError("the program has no engine metering repeater");
            return;
        }
        state.SetIterationTime(gFigures.mHomeTickMs / 1000.0);
    }
    state.counters["home_tick_ms"] = gFigures.mHomeTickMs;
    state.counters["idle_tick_ms"] = gFigures.mIdleTickMs;
    state.counters["plain_tick_ms"] = gFigures.mPlainTickMs;
    const double share = gFigures.mHomeTickMs / cTickMs;
    state.counters["tick_share"] = share;
    if (gFigures.mPlainTickMs > 0)
        state.counters["ratio"] = gFigures.mHomeTickMs / gFigures.mPlainTickMs;
    state.counters["goal_met"] = share < cShareGoal ? 1 : 0;
}
BENCHMARK(BM_HomeScreenWithMetersMoving)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return BenchWholeProgramMain(argc, argv);
}
