// The program at rest, as a user leaves it after its start: nothing pressed,
// offline, so nothing on screen changes but the clock's seconds. Each case
// runs in a child process of its own on the platform this benchmark is run
// with (offscreen unless QT_QPA_PLATFORM says otherwise; xcb with DISPLAY for
// a real X server) and is measured after its start has settled:
// - "cpu_percent": the process's processor time over a 30 s span as a share
//   of one core, for a minimal Qt Quick window (a rectangle and a text), a
//   plain QWidget window (a label), the program's Main tab with the touch
//   screen as a thumbnail, and the program with the touch screen enlarged
//   over it (its home screen);
// - "rss_mib": the resident memory at that point, "peak_mib" the process's
//   peak;
// - "quit_ms": from the main window's close request to the end of the
//   program's run, everything it writes at exit written.
// The goals: at most 2 % of a core offscreen and at most three times the
// minimal Qt Quick window on an X server; under 250 MiB at home; quitting in
// under 500 ms. VANTOR_BENCH_IDLE_MS shortens the span (for a quick look).

#include "BenchProgramStart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <functional>

namespace
{
constexpr int cSettleMs = 5000;
constexpr int cDefaultSpanMs = 30000;
constexpr double cOffscreenGoalPercent = 2.0;
constexpr double cHomeGoalMiB = 250.0;
constexpr double cQuitGoalMs = 500.0;

int SpanMs()
{
    bool ok = false;
    const int span = qEnvironmentVariableIntValue("VANTOR_BENCH_IDLE_MS", &ok);
    return ok && span > 0 ? span : cDefaultSpanMs;
}

double ProcessCpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000.0 +
           (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000.0;
}

// The process's resident memory now, in MiB; -1 when it cannot be read.
// Lets the event loop run for the time given.
void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The processor time of the whole process over the span, as a percentage
// of one core, once what the start left to do has settled.
double IdlePercent()
{
    RunFor(cSettleMs);
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = ProcessCpuMs();
    RunFor(SpanMs());
    return 100.0 * (ProcessCpuMs() - cpuStart) / double(wall.elapsed());
}

struct sFigures
{
    double mCpuPercent = -1.0;
    double mResidentMiB = -1.0;
    double mQuitMs = -1.0;
    double mPeakMiB = -1.0;
};

// Runs scenario in a child process on this run's platform.
sFigures InChild(const std::function<sFigures()>& scenario)
{
    long peakKiB = 0;
    sFigures figures = BenchInChild<sFigures>(scenario, sFigures(), &peakKiB);
    figures.mPeakMiB = double(peakKiB) / 1024.0;
    return figures;
}

sFigures QuickWindow()
{
    QGuiApplication application(gBenchProgramArgc, gBenchProgramArgv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick 2.12\nRectangle { width: 800; height: 600; color: \"black\";"
                      " Text { anchors.centerIn: parent; color: \"white\"; text: \"Idle\" } }\n",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (root)
        root->setParentItem(view.contentItem());
    view.resize(800, 600);
    view.show();
    sFigures figures;
    figures.mCpuPercent = IdlePercent();
    figures.mResidentMiB = BenchResidentMiB();
    delete root;
    return figures;
}

sFigures WidgetWindow()
{
    QApplication application(gBenchProgramArgc, gBenchProgramArgv);
    QLabel window(QStringLiteral("Idle"));
    window.resize(800, 600);
    window.show();
    sFigures figures;
    figures.mCpuPercent = IdlePercent();
    figures.mResidentMiB = BenchResidentMiB();
    return figures;
}

// The whole program to its home screen, the touch screen as a thumbnail or
// enlarged; measured there, then closed as a user closes its window.
sFigures Program(bool touchScreenEnlarged)
{
    sFigures figures;
    QElapsedTimer sinceClose;
    bool measured = false;
    const double reachedMs = BenchStartToConnectedOffline(
        [touchScreenEnlarged] {
            QSettings().setValue(QStringLiteral("TouchScreenState"),
                                 touchScreenEnlarged ? QStringLiteral("large") : QStringLiteral("small"));
            return std::make_unique<cApplicationPartFactory>();
        },
        [&](cApplication&) {
            if (measured)
                return true;
            if (!BenchHomeScreenShown())
                return false;
            measured = true;
            figures.mCpuPercent = IdlePercent();
            figures.mResidentMiB = BenchResidentMiB();
            // The close request follows at once.
            sinceClose.start();
            return true;
        });
    if (reachedMs >= 0 && sinceClose.isValid())
        figures.mQuitMs = double(sinceClose.nsecsElapsed()) / 1e6;
    return figures;
}

void Report(benchmark::State& state, const std::function<sFigures()>& scenario, bool program)
{
    sFigures figures;
    for (auto _ : state)
    {
        figures = InChild(scenario);
        if (figures.mCpuPercent < 0)
        {
            state.SkipWithError("the case did not reach its resting state");
            return;
        }
        state.SetIterationTime(figures.mCpuPercent / 100.0);
    }
    state.counters["cpu_percent"] = figures.mCpuPercent;
    state.counters["rss_mib"] = figures.mResidentMiB;
    state.counters["peak_mib"] = figures.mPeakMiB;
    if (!program)
        return;
    state.counters["quit_ms"] = figures.mQuitMs;
    const bool offscreen = qgetenv("QT_QPA_PLATFORM") == "offscreen";
    state.counters["goals_met"] = (!offscreen || figures.mCpuPercent <= cOffscreenGoalPercent) &&
                                  figures.mResidentMiB < cHomeGoalMiB && figures.mQuitMs >= 0 &&
                                  figures.mQuitMs < cQuitGoalMs;
}
} // namespace

static void BM_IdleMinimalQuickWindow(benchmark::State& state)
{
    Report(state, &QuickWindow, false);
}
static void BM_IdlePlainWidgetWindow(benchmark::State& state)
{
    Report(state, &WidgetWindow, false);
}
static void BM_IdleMainTab(benchmark::State& state)
{
    Report(
        state, [] { return Program(false); }, true);
}
static void BM_IdleTouchScreenEnlarged(benchmark::State& state)
{
    Report(
        state, [] { return Program(true); }, true);
}
BENCHMARK(BM_IdleMinimalQuickWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePlainWidgetWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMainTab)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTouchScreenEnlarged)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Offscreen unless the run names a platform: a real X server is
    // measured with QT_QPA_PLATFORM=xcb and its DISPLAY, drawn as a user's
    // program draws there.
    return BenchWholeProgramMain(argc, argv, true);
}
