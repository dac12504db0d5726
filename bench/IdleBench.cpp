// The program at rest, as a user leaves it after its start: nothing pressed,
// offline, so nothing on screen changes but the clock's seconds. Each case
// runs in a child process of its own on the platform this benchmark is run
// with (offscreen unless QT_QPA_PLATFORM says otherwise; xcb with DISPLAY for
// a real X server) and is measured after its start has settled:
// - "cpu_percent": the process's processor time over a 30 s span as a share
//   of one core, for a minimal Qt Quick window (a rectangle and a text), a
//   plain QWidget window (a label), a Qt Quick view in a widget window over
//   the whole screen whose one text shows the time to the second (what the
//   program's clock asks of a screen at rest, a frame a second), the
//   program's Main tab with the touch screen as a thumbnail, the program
//   with the touch screen enlarged over it (its home screen), and the
//   program with the touch screen in a window of its own (the Main tab's
//   thumbnail copying it);
// - "rss_mib": the resident memory at that point, "peak_mib" the process's
//   peak;
// - "quit_ms": from the main window's close request to the end of the
//   process as the program ends (at once, once everything it writes at exit
//   is written), and "teardown_ms" to the end of its run when it takes
//   everything down in order instead (as the sanitised build does).
// The goals: at most 2 % of a core offscreen and at most three times the
// clock's window on an X server ("clock_ratio"; "minimal_ratio" is beside
// the minimal Qt Quick window, which draws nothing at all); under 250 MiB at
// home; quitting in under 500 ms. VANTOR_BENCH_IDLE_MS shortens the span
// (for a quick look).

#include "BenchProgramStart.h"
#include "BenchSmoke.h"
#include "Common/Qt/SettingsKeys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QScreen>
#include <QVBoxLayout>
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
constexpr int cSmokeSpanMs = 200;
constexpr double cOffscreenGoalPercent = 2.0;
constexpr double cHomeGoalMiB = 250.0;
constexpr double cQuitGoalMs = 500.0;
constexpr double cXServerGoalRatio = 3.0;

// This run's baselines, for the program's cases that follow them.
double gMinimalQuickPercent = -1.0;
double gClockWindowPercent = -1.0;

int SpanMs()
{
    bool ok = false;
    const int span = qEnvironmentVariableIntValue("VANTOR_BENCH_IDLE_MS", &ok);
    return ok && span > 0 ? span : BenchSpanMs(cDefaultSpanMs, cSmokeSpanMs);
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
    RunFor(BenchSpanMs(cSettleMs, cSmokeSpanMs));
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
    double mTeardownMs = -1.0;
    double mPeakMiB = -1.0;
};

// The program's figures of this child, handed back from its end.
sFigures gProgramFigures;
QElapsedTimer gSinceClose;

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

sFigures ClockWindow()
{
    QApplication application(gBenchProgramArgc, gBenchProgramArgv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QQuickWidget(&window);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    QQmlComponent component(view->engine());
    component.setData("import QtQuick 2.12\nRectangle { color: \"black\";"
                      " Text { id: clock; anchors.centerIn: parent; color: \"white\" }"
                      " Timer { running: true; repeat: true; triggeredOnStart: true; interval: 1000;"
                      " onTriggered: clock.text = Qt.formatTime(new Date(), \"hh:mm:ss\") } }\n",
                      QUrl());
    view->setContent(QUrl(), &component, component.create());
    layout->addWidget(view);
    // As the program places its main window at its first start.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showFullScreen();
    sFigures figures;
    figures.mCpuPercent = IdlePercent();
    figures.mResidentMiB = BenchResidentMiB();
    return figures;
}

// The whole program to its home screen, the touch screen as a thumbnail,
// enlarged or in its own window; measured there, then closed as a user closes its window. The
// program ends at once after its exit writes, as it does for a user, unless
// teardown asks for the orderly end.
enum class eTouchScreen
{
    eThumbnail,
    eEnlarged,
    eWindowed,
};

sFigures Program(eTouchScreen touchScreen, bool teardown)
{
    if (!teardown)
    {
        cApplicationLauncher::EndAtOnceAfterExitWrites([] {
            if (gSinceClose.isValid())
                gProgramFigures.mQuitMs = double(gSinceClose.nsecsElapsed()) / 1e6;
            BenchHandBackResult(gProgramFigures);
        });
    }
    sFigures& figures = gProgramFigures;
    QElapsedTimer& sinceClose = gSinceClose;
    bool measured = false;
    const double reachedMs = BenchStartToConnectedOffline(
        [touchScreen] {
            QSettings settings;
            settings.setValue(QStringLiteral("TouchScreenState"), touchScreen == eTouchScreen::eEnlarged
                                                                      ? QStringLiteral("large")
                                                                      : QStringLiteral("small"));
            settings.setValue(QLatin1String(gSettingsKeyWindowedTouchscreen), touchScreen == eTouchScreen::eWindowed);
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
        figures.mTeardownMs = double(sinceClose.nsecsElapsed()) / 1e6;
    return figures;
}

enum class eCase
{
    eMinimalQuick,
    eClockWindow,
    eOther,
    eProgram,
};

void Report(benchmark::State& state, const std::function<sFigures()>& scenario, eCase kind)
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
    if (kind == eCase::eMinimalQuick)
        gMinimalQuickPercent = figures.mCpuPercent;
    if (kind == eCase::eClockWindow)
        gClockWindowPercent = figures.mCpuPercent;
    if (kind != eCase::eProgram)
        return;
    if (figures.mQuitMs >= 0)
        state.counters["quit_ms"] = figures.mQuitMs;
    if (figures.mTeardownMs >= 0)
        state.counters["teardown_ms"] = figures.mTeardownMs;
    const bool offscreen = qgetenv("QT_QPA_PLATFORM") == "offscreen";
    bool idleMet = figures.mCpuPercent <= cOffscreenGoalPercent;
    if (!offscreen)
    {
        if (gMinimalQuickPercent > 0)
            state.counters["minimal_ratio"] = figures.mCpuPercent / gMinimalQuickPercent;
        idleMet = gClockWindowPercent > 0 && figures.mCpuPercent <= cXServerGoalRatio * gClockWindowPercent;
        if (gClockWindowPercent > 0)
            state.counters["clock_ratio"] = figures.mCpuPercent / gClockWindowPercent;
    }
    const double quitMs = figures.mQuitMs >= 0 ? figures.mQuitMs : figures.mTeardownMs;
    state.counters["goals_met"] = idleMet && figures.mResidentMiB < cHomeGoalMiB && quitMs >= 0 && quitMs < cQuitGoalMs;
}
} // namespace

static void BM_IdleMinimalQuickWindow(benchmark::State& state)
{
    Report(state, &QuickWindow, eCase::eMinimalQuick);
}
static void BM_IdlePlainWidgetWindow(benchmark::State& state)
{
    Report(state, &WidgetWindow, eCase::eOther);
}
static void BM_IdleClockWindow(benchmark::State& state)
{
    Report(state, &ClockWindow, eCase::eClockWindow);
}
static void BM_IdleMainTab(benchmark::State& state)
{
    Report(
        state, [] { return Program(eTouchScreen::eThumbnail, false); }, eCase::eProgram);
}
static void BM_IdleTouchScreenEnlarged(benchmark::State& state)
{
    Report(
        state, [] { return Program(eTouchScreen::eEnlarged, false); }, eCase::eProgram);
}
static void BM_IdleWindowedTouchScreen(benchmark::State& state)
{
    Report(
        state, [] { return Program(eTouchScreen::eWindowed, false); }, eCase::eProgram);
}
// The orderly end (every object taken down before the process ends), from
// the Main tab.
static void BM_IdleMainTabTeardown(benchmark::State& state)
{
    Report(
        state, [] { return Program(eTouchScreen::eThumbnail, true); }, eCase::eProgram);
}
BENCHMARK(BM_IdleMinimalQuickWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePlainWidgetWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleClockWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMainTab)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTouchScreenEnlarged)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowedTouchScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMainTabTeardown)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Offscreen unless the run names a platform: a real X server is
    // measured with QT_QPA_PLATFORM=xcb and its DISPLAY, drawn as a user's
    // program draws there.
    return BenchWholeProgramMain(argc, argv, true);
}
