// Start-up of the whole program, from before the Qt application exists to
// its connected offline state, beside the floor: a minimal Qt Widgets program
// that opens one window. Each run is a child process of its own, so that its
// time is a cold start of the program's objects and its peak memory
// (maximum resident set) is its own.
//
// Then the start a user waits for: the whole user interface until the touch
// screen's home screen is shown, beside the same program started without a
// touch screen (its engine, surface and main window) and beside a minimal
// Qt Quick window's first frame, in the same run. The goal: under 1 s, and
// within 4 times the start without the touch screen ("ratio"; "goal_met" 1).
// Then the program come to rest at home, every screen of the screen-select
// keys built ahead: "rss_KiB" is what it holds there once settled, the
// screens built and a few seconds gone by (goal
// under 250 MB, "memory_goal_met" 1), "peak_KiB" the most it held on the way;
// beside it the program at home building no screen ahead. Then the first
// opening of each screen that may be built ahead, built ahead and not: what
// building it ahead saves a user and what it costs at home.
//
// The program runs with its own parts, as a user starts it (the offline
// system, its engine and audio core in the process); every file goes to a
// temporary folder and every socket to loopback.

#include "BenchSmoke.h"
#include "BenchProgramStart.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMEditor/iTouchScreenParts.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// The same program without its touch screen: no touch-screen window is made.
class cBenchNoTouchScreenParts : public cApplicationPartFactory, public iTouchScreenParts
{
public:
    cBenchNoTouchScreenParts() { Provide<iTouchScreenParts>(this); }
    iTouchScreenDialog* CreateTouchScreenDialog(QWidget*) override { return nullptr; }
};

constexpr double cHomeShownGoalMs = 1000.0;
constexpr double cHomeShownRatioGoal = 4.0;
constexpr double cAtRestGoalKiB = 250.0 * 1000 * 1000 / 1024;
double gNoTouchScreenMs = -1.0;
// How long the program rests at home, its screens built ahead, before its
// memory is read: a smoke run reads no figure and rests briefly.
qint64 SettleMs()
{
    return BenchSpanMs(5000, 200);
}

// Milliseconds to the connected offline state; negative when it was not reached.
double BenchVantorStartup()
{
    return BenchStartToConnectedOffline([] { return std::make_unique<cApplicationPartFactory>(); });
}

double BenchNoTouchScreenStartup()
{
    return BenchStartToConnectedOffline([] { return std::make_unique<cBenchNoTouchScreenParts>(); });
}

// Milliseconds until the touch screen's home screen is shown; the resident
// memory then.
double BenchHomeShownStartup()
{
    return BenchStartToConnectedOffline([] { return std::make_unique<cApplicationPartFactory>(); },
                                        [](cApplication&) {
                                            if (!BenchHomeScreenShown())
                                                return false;
                                            gBenchResidentKiB = BenchResidentMiB() * 1024.0;
                                            return true;
                                        });
}

// The touch-screen window; null before it exists.
cUserInterfaceDialog* BenchTouchScreenWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<cUserInterfaceDialog*>(widget))
            return window;
    return nullptr;
}

// What the heap holds at the moment of a resident figure, beside what the
// allocator keeps free and has not handed back to the system (on standard
// error; with VANTOR_BENCH_MALLOC_INFO set, the allocator's own report of
// each arena as well).
void BenchPrintHeap()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = ::mallinfo2();
    std::fprintf(stderr,
                 "Heap at rest: resident %.1f MiB, in use %.1f MiB (mapped %.1f), free in the allocator %.1f MiB\n",
                 BenchResidentMiB(), static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0,
                 static_cast<double>(heap.hblkhd) / 1048576.0, static_cast<double>(heap.fordblks) / 1048576.0);
    if (qEnvironmentVariableIsSet("VANTOR_BENCH_MALLOC_INFO"))
        ::malloc_info(0, stderr);
#endif
}

// Milliseconds until home is shown, the touch screen has built its screens
// ahead (those the parts makeParts makes choose) and the program has rested
// there for SettleMs() more: what it holds once the thumbnail has taken its
// pictures of the touch screen since. With none ahead, the measured run's
// rest is more than the quiet time the screens ahead wait for.
double BenchAtRestAtHome(const std::function<std::unique_ptr<cApplicationPartFactory>()>& makeParts)
{
    QElapsedTimer builtAhead;
    return BenchStartToConnectedOffline(makeParts, [&builtAhead](cApplication&) {
        if (!BenchHomeScreenShown())
            return false;
        const cUserInterfaceDialog* window = BenchTouchScreenWindow();
        if (!window || !window->AreScreensBuiltAhead())
            return false;
        if (!builtAhead.isValid())
            builtAhead.start();
        if (builtAhead.elapsed() < SettleMs())
            return false;
        gBenchResidentKiB = BenchResidentMiB() * 1024.0;
        BenchPrintHeap();
        return true;
    });
}

// The program's own choice of screens ahead.
double BenchAtRestAtHomeStartup()
{
    return BenchAtRestAtHome([] { return std::make_unique<cApplicationPartFactory>(); });
}

// The screens the next start builds ahead, for the cases that choose them.
std::vector<eTFTSwitchStates> gAhead;

double BenchAtRestAtHomeChosenAheadStartup()
{
    return BenchAtRestAtHome([] { return std::make_unique<cBenchScreensAheadParts>(gAhead); });
}

// The first opening of one screen at rest at home, built ahead or not: from
// the screen-select state handed to the window until the screen is laid out
// and the window drawn. gBenchResidentKiB is what the program held at home
// just before. gOpened is the screen opened.
eTFTSwitchStates gOpened = TFT_STATE_NONE;

double BenchFirstOpeningAtRest()
{
    double openedMs = -1.0;
    QElapsedTimer builtAhead;
    const auto open = [&](cApplication&) {
        if (openedMs >= 0)
            return true;
        cUserInterfaceDialog* window = BenchHomeScreenShown() ? BenchTouchScreenWindow() : nullptr;
        if (!window || !window->AreScreensBuiltAhead())
            return false;
        if (!builtAhead.isValid())
            builtAhead.start();
        if (builtAhead.elapsed() < SettleMs() / 2)
            return false;
        gBenchResidentKiB = BenchResidentMiB() * 1024.0;
        QElapsedTimer clock;
        clock.start();
        window->TFTSwitchStateChanged(gOpened);
        window->repaint();
        QCoreApplication::processEvents();
        openedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        return true;
    };
    const auto parts = [] { return std::make_unique<cBenchScreensAheadParts>(gAhead); };
    return BenchStartToConnectedOffline(parts, open) < 0 ? -1.0 : openedMs;
}

// Milliseconds until a minimal Qt Quick window has drawn its first frame.
double BenchMinimalQuickWindow()
{
    QElapsedTimer clock;
    clock.start();
    const cBenchApplication application;
    QQmlApplicationEngine engine;
    double shownMs = -1.0;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [&](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window)
        {
            QCoreApplication::quit();
            return;
        }
        QObject::connect(window, &QQuickWindow::frameSwapped, [&]() {
            if (shownMs < 0)
                shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            QCoreApplication::quit();
        });
    });
    engine.loadData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                    "Window { visible: true; width: 800; height: 600; "
                    "Rectangle { anchors.fill: parent; color: \"gray\" } }");
    if (!engine.rootObjects().isEmpty())
        QCoreApplication::exec();
    return shownMs;
}

// Milliseconds until one plain window is shown.
double BenchMinimalWindow()
{
    QElapsedTimer clock;
    clock.start();
    const cBenchApplication application;
    QWidget window;
    window.resize(800, 600);
    window.show();
    QCoreApplication::processEvents();
    const double shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.close();
    return shownMs;
}

double BenchStartup(benchmark::State& state, double (*scenario)(), long* peakKiB = nullptr,
                    double* residentKiB = nullptr)
{
    long peak = 0;
    double resident = -1.0;
    double total = 0;
    int runs = 0;
    for (auto _ : state)
    {
        const sBenchRun run = BenchRunInChild(scenario);
        if (run.mMilliseconds < 0)
        {
            state.SkipWithError("the program did not reach its state");
            break;
        }
        state.SetIterationTime(run.mMilliseconds / 1000.0);
        peak = std::max(peak, run.mPeakKiB);
        resident = std::max(resident, run.mResidentKiB);
        total += run.mMilliseconds;
        ++runs;
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
    if (peakKiB)
        *peakKiB = peak;
    if (resident >= 0)
        state.counters["rss_KiB"] = resident;
    if (residentKiB)
        *residentKiB = resident;
    return runs > 0 ? total / runs : -1.0;
}
}

static void BM_StartupToConnectedOffline(benchmark::State& state)
{
    BenchStartup(state, &BenchVantorStartup);
}
BENCHMARK(BM_StartupToConnectedOffline)->UseManualTime()->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

static void BM_MinimalWidgetsWindowFloor(benchmark::State& state)
{
    BenchStartup(state, &BenchMinimalWindow);
}
BENCHMARK(BM_MinimalWidgetsWindowFloor)->UseManualTime()->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

static void BM_StartupWithoutTouchScreen(benchmark::State& state)
{
    gNoTouchScreenMs = BenchStartup(state, &BenchNoTouchScreenStartup);
}
BENCHMARK(BM_StartupWithoutTouchScreen)->UseManualTime()->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

static void BM_MinimalQuickWindowFloor(benchmark::State& state)
{
    BenchStartup(state, &BenchMinimalQuickWindow);
}
BENCHMARK(BM_MinimalQuickWindowFloor)->UseManualTime()->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

static void BM_StartupToHomeShown(benchmark::State& state)
{
    const double homeMs = BenchStartup(state, &BenchHomeShownStartup);
    if (homeMs < 0 || gNoTouchScreenMs <= 0)
        return;
    const double ratio = homeMs / gNoTouchScreenMs;
    state.counters["ratio"] = ratio;
    state.counters["goal_met"] = homeMs < cHomeShownGoalMs && ratio <= cHomeShownRatioGoal ? 1 : 0;
}
BENCHMARK(BM_StartupToHomeShown)->UseManualTime()->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

static void BM_StartupToAtRestAtHome(benchmark::State& state)
{
    long peakKiB = 0;
    double residentKiB = -1.0;
    if (BenchStartup(state, &BenchAtRestAtHomeStartup, &peakKiB, &residentKiB) < 0)
        return;
    state.counters["memory_goal_met"] = residentKiB > 0 && residentKiB < cAtRestGoalKiB ? 1 : 0;
}
BENCHMARK(BM_StartupToAtRestAtHome)->UseManualTime()->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

static void BM_StartupToAtRestAtHomeNoneAhead(benchmark::State& state)
{
    gAhead.clear();
    BenchStartup(state, &BenchAtRestAtHomeChosenAheadStartup);
}
BENCHMARK(BM_StartupToAtRestAtHomeNoneAhead)
    ->UseManualTime()
    ->Iterations(BenchIterations(3))
    ->Unit(benchmark::kMillisecond);

// Each screen that could be built ahead, alone: what it holds at rest, to
// be read beside the none-ahead case (the argument is the screen-select
// state: 0 processing, 1 meters, 2 FX, 3 I/O, 4 scenes, 5 ganging, 9 routing).
static void BM_StartupToAtRestAtHomeOneAhead(benchmark::State& state)
{
    const auto screen = static_cast<eTFTSwitchStates>(state.range(0));
    gAhead = {screen};
    BenchStartup(state, &BenchAtRestAtHomeChosenAheadStartup);
}
BENCHMARK(BM_StartupToAtRestAtHomeOneAhead)
    ->UseManualTime()
    ->Iterations(BenchIterations(2))
    ->Unit(benchmark::kMillisecond)
    ->Arg(TFT_STATE_METERS)
    ->Arg(TFT_STATE_FX)
    ->Arg(TFT_STATE_ROUTING)
    ->Arg(TFT_STATE_GANGING)
    ->Arg(TFT_STATE_SCENES)
    ->Arg(TFT_STATE_IO)
    ->Arg(TFT_STATE_PROCESSING);

// The first opening of each screen the program may build ahead, at rest at
// home: built ahead (the second argument 1) or built at its opening (0).
// "rss_KiB" is what the program held at home before the opening.
static void BM_FirstOpeningAtRest(benchmark::State& state)
{
    gOpened = static_cast<eTFTSwitchStates>(state.range(0));
    gAhead.clear();
    if (state.range(1) != 0)
        gAhead = {gOpened};
    BenchStartup(state, &BenchFirstOpeningAtRest);
}
BENCHMARK(BM_FirstOpeningAtRest)
    ->UseManualTime()
    ->Iterations(BenchIterations(2))
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{TFT_STATE_METERS, TFT_STATE_FX, TFT_STATE_SCENES, TFT_STATE_ROUTING, TFT_STATE_GANGING}, {1, 0}});

BENCHMARK_MAIN();
