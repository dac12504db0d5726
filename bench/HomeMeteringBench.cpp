// The steady state a user leaves the program in: the whole program (its
// default parts, the offline system) on its home screen while a unit's
// meters move. Every 20 ms tick a thread of its own posts the six meter
// pages (128 input meters and every other meter point, every word a new
// level) to the program's metering repeater, where a connected unit's pages
// arrive and which the meters on the screen link to; the program's message
// pump and its GUI thread take them as they take a unit's. Measured over a
// span of ticks each: the GUI thread's processor time per tick with the
// meters moving ("home_tick_ms"), with no pages at all ("idle_tick_ms"),
// with pages whose levels stay ("still_tick_ms"), and with a plain widget of
// 128 bars repainted each tick in the same program ("plain_tick_ms");
// "tick_share" is the GUI thread's share of each 20 ms tick with the meters
// moving, "ratio" the home tick over the plain one, "goal_met" 1 when the
// share is under a tenth. Beside them the frames every Qt Quick window of
// the program renders a second: with the meters moving ("home_fps", to
// equal the meters' rate, "meter_rate"), with the levels still
// ("still_fps") and with no pages ("idle_fps"), where only the clock's
// seconds may draw; "fps_goal_met" 1 when all three hold. "meter_changes"
// is how many of the meters shown change a tick while they move: 0 would
// mean the pages reach no meter on the screen.

#include "BenchMeterPages.h"
#include "BenchMeterSupport.h"
#include "BenchProgramStart.h"
#include "BenchSmoke.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cMeterBarQmlItem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRect>
#include <QSet>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int cTickMs = 20;
constexpr int cTicks = 150;
constexpr int cSmokeTicks = 10;
constexpr int cInputMeters = 128;
constexpr double cShareGoal = 0.10;
constexpr double cMeterRate = 1000.0 / cTickMs;
// Frames a second beside the meters' that may come from the clock, and the
// share of the meters' ticks a loaded machine may let go by without a frame.
constexpr double cClockFrames = 1.0;
constexpr double cMissedTicks = 0.1;
// A tick whose levels stay.
constexpr int cStillTick = 7;

struct sSpan
{
    double mTickMs = -1.0;
    double mFramesPerSecond = -1.0;
    double mMeterChangesPerTick = -1.0;
};

struct sFigures
{
    bool mHomeShown = false;
    sSpan mHome;
    sSpan mIdle;
    sSpan mStill;
    double mPlainTickMs = -1.0;
};
sFigures gFigures;

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// Every Qt Quick window of the program: the quick widgets' own and the
// windows of their own.
QSet<QQuickWindow*> QuickWindows()
{
    QSet<QQuickWindow*> windows;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<QQuickWidget*>(widget))
            windows.insert(view->quickWindow());
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            windows.insert(quick);
    return windows;
}

void CollectMeters(QQuickItem* item, std::vector<cMeterBarQmlItem*>& meters)
{
    if (!item->isVisible())
        return;
    if (auto* meter = qobject_cast<cMeterBarQmlItem*>(item))
        meters.push_back(meter);
    for (QQuickItem* child : item->childItems())
        CollectMeters(child, meters);
}

// The meters the shown Qt Quick views draw.
std::vector<cMeterBarQmlItem*> ShownMeters()
{
    std::vector<cMeterBarQmlItem*> meters;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<QQuickWidget*>(widget))
            if (view->isVisible() && view->rootObject())
                CollectMeters(view->rootObject(), meters);
    return meters;
}

// Counts, while it lives, the frames every Qt Quick window renders (on
// whichever thread renders it) and the level changes of the meters shown.
class cFrameCount
{
public:
    cFrameCount()
    {
        for (QQuickWindow* window : QuickWindows())
            QObject::connect(
                window, &QQuickWindow::afterRendering, &mListening, [this] { ++mFrames; }, Qt::DirectConnection);
        for (cMeterBarQmlItem* meter : ShownMeters())
            QObject::connect(meter, &cMeterBarQmlItem::levelsChanged, &mListening, [this] { ++mChanges; });
    }
    int Frames() const { return mFrames; }
    int Changes() const { return mChanges; }

private:
    QObject mListening;
    std::atomic<int> mFrames{0};
    int mChanges = 0;
};

// The GUI thread's processor time per tick, the frames a second and the
// meters' changes per tick while a thread of its own runs the tick's work
// every 20 ms for the span; the GUI thread meanwhile runs its event loop as
// the program does.
sSpan MeasureSpan(const std::function<void(int)>& tickWork)
{
    const int ticks = BenchSmokeRun() ? cSmokeTicks : cTicks;
    QEventLoop loop;
    cFrameCount count;
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = ThreadCpuMilliseconds();
    std::thread ticker([&]() {
        auto next = std::chrono::steady_clock::now();
        for (int tick = 1; tick <= ticks; ++tick)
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
    sSpan span;
    span.mTickMs = (ThreadCpuMilliseconds() - cpuStart) / ticks;
    span.mFramesPerSecond = count.Frames() * 1000.0 / double(clock.elapsed());
    span.mMeterChangesPerTick = double(count.Changes()) / ticks;
    return span;
}

// Once the home screen shows and has settled: no pages, the meters moving,
// their levels still, then the plain bars.
void Measure()
{
    gFigures = sFigures();
    UWORD repeater = 0;
    {
        cSyscallPollLocker lock;
        repeater = gRegistryRouter->LookupHandle(MeteringRepeaterProtocol::cName);
    }
    if (repeater != 0)
    {
        const auto post = [repeater](int tick) {
            cSyscallPollLocker lock;
            PostBenchMeterPages(repeater, tick);
        };
        // What the start left to do done first (one span, not counted).
        MeasureSpan({});
        gFigures.mIdle = MeasureSpan({});
        gFigures.mHome = MeasureSpan(post);
        // The meters fall to the still levels and their peaks are let go
        // first (not counted).
        MeasureSpan([&post](int) { post(cStillTick); });
        gFigures.mStill = MeasureSpan([&post](int) { post(cStillTick); });

        std::vector<QRect> places;
        for (int meter = 0; meter < cInputMeters; ++meter)
            places.emplace_back(8 + meter * 8, 100, 6, 400);
        cPlainBars bars(places);
        bars.setAttribute(Qt::WA_DontShowOnScreen);
        bars.resize(1040, 600);
        bars.show();
        QCoreApplication::processEvents();
        gFigures.mPlainTickMs =
            MeasureSpan([&bars, &places](int tick) {
                for (std::size_t i = 0; i < places.size(); ++i)
                    bars.SetHeight(i, (BenchMeterLevel(tick, int(i)) + 12000) * places[i].height() / 11000);
                QMetaObject::invokeMethod(
                    &bars, [&bars]() { bars.repaint(); }, Qt::QueuedConnection);
            }).mTickMs;
        QCoreApplication::processEvents();
    }
}

// The program once, in a child process of its own: a process holds one
// run of the whole program, so each repetition starts afresh.
sFigures MeasureInChild()
{
    return BenchInChild<sFigures>(
        [] {
            const bool shown = BenchOnWholeProgramHomeScreen(&Measure);
            sFigures figures = gFigures;
            figures.mHomeShown = shown;
            return figures;
        },
        sFigures(), nullptr);
}
} // namespace

static void BM_HomeScreenWithMetersMoving(benchmark::State& state)
{
    for (auto _ : state)
    {
        gFigures = MeasureInChild();
        if (!gFigures.mHomeShown)
        {
            state.SkipWithError("the program did not show its home screen");
            return;
        }
        if (gFigures.mHome.mTickMs < 0)
        {
            state.SkipWithError("the program has no metering repeater");
            return;
        }
        state.SetIterationTime(gFigures.mHome.mTickMs / 1000.0);
    }
    const sFigures& figures = gFigures;
    state.counters["home_tick_ms"] = figures.mHome.mTickMs;
    state.counters["idle_tick_ms"] = figures.mIdle.mTickMs;
    state.counters["still_tick_ms"] = figures.mStill.mTickMs;
    state.counters["plain_tick_ms"] = figures.mPlainTickMs;
    const double share = figures.mHome.mTickMs / cTickMs;
    state.counters["tick_share"] = share;
    if (figures.mPlainTickMs > 0)
        state.counters["ratio"] = figures.mHome.mTickMs / figures.mPlainTickMs;
    state.counters["goal_met"] = share < cShareGoal ? 1 : 0;
    state.counters["meter_rate"] = cMeterRate;
    state.counters["home_fps"] = figures.mHome.mFramesPerSecond;
    state.counters["still_fps"] = figures.mStill.mFramesPerSecond;
    state.counters["idle_fps"] = figures.mIdle.mFramesPerSecond;
    state.counters["meter_changes"] = figures.mHome.mMeterChangesPerTick;
    const bool moving = figures.mHome.mFramesPerSecond <= cMeterRate + cClockFrames &&
                        figures.mHome.mFramesPerSecond >= cMeterRate * (1.0 - cMissedTicks);
    const bool still = figures.mStill.mFramesPerSecond <= cClockFrames;
    const bool idle = figures.mIdle.mFramesPerSecond <= cClockFrames;
    state.counters["fps_goal_met"] = moving && still && idle ? 1 : 0;
}
BENCHMARK(BM_HomeScreenWithMetersMoving)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Headless unless the run names a platform (QT_QPA_PLATFORM=xcb on an X
// server draws with Qt Quick's default backend).
int main(int argc, char** argv)
{
    return BenchWholeProgramMain(argc, argv, true);
}
