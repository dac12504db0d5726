// A screen change as the user meets it: the whole program (its default
// parts, the offline system) started to its home screen, then each of the
// surface's ten screen-select keys pressed in turn, from its key message
// (to the touch screen's key manager, through the message pump) until the
// touch screen shows the key's screen and has painted it. Beside it, in the
// same run and the same window size, a plain widget swap: two empty widgets
// of a stacked widget exchanged and painted. The keys are pressed once the
// touch screen has built its screens ahead, in the quiet time after home
// shows: how long that took from home shown ("ahead_ms"), the longest one
// step of it held the GUI thread ("ahead_longest_step_ms") and the longest
// the GUI thread was held meanwhile by anything, the start's own remaining
// work too ("ahead_longest_block_ms": what a touch in that time could wait)
// are reported. Each area's first change is reported ("<Area>_first_ms")
// and the slowest of its later changes ("<Area>_ms"), and, once the rounds
// are over, its change after the screens left have given back what they
// hold only to draw with and the caches theirs ("<Area>_given_back_ms",
// each area shown once the program has been on another for longer than the
// give-back and the trim after it); the slowest three
// areas are named in the label, "ratio" is the slowest change over the
// plain swap, "goal_met" 1 when every change of every area, the first too,
// takes under 100 ms.
//
// Beside it, in the same run, the same program building every screen of a
// screen-select key ahead, and building none ahead, so that each first
// opening is seen beside the one built ahead. Each start
// runs in a child process of its own, whose peak memory is reported
// ("peak_KiB"), and how long the program took to quit once every screen
// was opened ("quit_ms": from the main window's close request until it
// ends, at once once its exit files are written, as a user's program does),
// and what it holds resident once every screen was opened ("walked_KiB":
// after the rounds) and once the screens left have given back
// ("given_back_KiB").

#include "BenchProgramStart.h"
#include "BenchSmoke.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/Keys/cTFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TouchScreenStates.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr double cGoalMs = 100.0;
constexpr int cRounds = 3;
// The smoke run's rounds: the first change of each area and one later one.
constexpr int cSmokeRounds = 2;
// The smoke run's give-back delay: the screens left give back within the
// walk, and each area's change after the give-back needs no long wait.
constexpr int cSmokeGiveBackDelayMs = 50;
constexpr int cPlainSwaps = 50;
// A screen that has not shown in this time counts as not reached.
constexpr qint64 cAreaTimeoutMs = 10000;
// The longest the touch screen may take to build its screens ahead.
constexpr qint64 cAheadTimeoutMs = 60000;

struct sArea
{
    eTFTSwitchStates mState;
    const char* mName;
};

// In the order pressed: each key another section than the one shown, the
// last back to processing, where the program starts.
constexpr std::array<sArea, 10> cAreas = {{
    {TFT_STATE_METERS, "Meters"},
    {TFT_STATE_FX, "FX"},
    {TFT_STATE_IO, "IO"},
    {TFT_STATE_SCENES, "Scenes"},
    {TFT_STATE_GANGING, "Ganging"},
    {TFT_STATE_SETUP_TARVEX, "SetupTarvex"},
    {TFT_STATE_SETUP_SURFACE, "SetupSurface"},
    {TFT_STATE_SETUP_UTILITY, "SetupUtility"},
    {TFT_STATE_ROUTING, "Routing"},
    {TFT_STATE_PROCESSING, "Processing"},
}};

// Per area its first change and the slowest later one (negative: not
// reached), and the plain swap's mean; filled inside the program's run, in
// a child process, and handed back whole.
struct sMeasured
{
    std::array<double, cAreas.size()> mFirstMs{};
    std::array<double, cAreas.size()> mAreaMs{};
    std::array<double, cAreas.size()> mGivenBackMs{};
    double mPlainSwapMs = -1.0;
    double mAheadMs = -1.0;
    double mAheadLongestStepMs = -1.0;
    double mAheadLongestBlockMs = -1.0;
    // From the main window's close request, once every screen was opened,
    // to the end of the program's run.
    double mQuitMs = -1.0;
    double mWalkedKiB = -1.0;
    double mGivenBackKiB = -1.0;
};
QElapsedTimer gSinceClose;
sMeasured gMeasured;

cUserInterfaceDialog* TouchScreen()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(widget))
            return dialog;
    return nullptr;
}

void PostKey(UWORD manager, eTFTSwitchStates state, bool pressed)
{
    cKVNetMessage message(1);
    message.SetDataBufferUBYTE(0, pressed ? 1 : 0);
    message.mDestination = manager;
    message.mMethod = static_cast<UWORD>(cTFTSwitchRotaryManager::P_FIRST_KEY + state);
    cSyscallPollLocker lock;
    gRegistryRouter->PostLocalMessage(message);
}

// Milliseconds from the key's message until the section is shown in the
// main slot and the window has painted; negative when it did not show.
double ChangeTo(cUserInterfaceDialog& dialog, UWORD manager, eTFTSwitchStates state)
{
    QElapsedTimer clock;
    clock.start();
    PostKey(manager, state, true);
    PostKey(manager, state, false);
    while (dialog.GetCurrentTFTState() != state || !dialog.GetSlot(FORM_POSITION_MAIN))
    {
        if (clock.elapsed() > cAreaTimeoutMs)
            return -1.0;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    dialog.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double PlainSwap(QSize size)
{
    QStackedWidget stack;
    stack.addWidget(new QWidget);
    stack.addWidget(new QWidget);
    stack.resize(size);
    stack.show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    for (int swap = 0; swap < cPlainSwaps; ++swap)
    {
        stack.setCurrentIndex(1 - stack.currentIndex());
        stack.repaint();
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6 / cPlainSwaps;
}

// Runs the event loop until the touch screen has built its screens ahead;
// false when it did not in time. Records how long that took and the longest
// single pass of the loop meanwhile.
bool WaitForScreensBuiltAhead(const cUserInterfaceDialog& dialog)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastNs = 0;
    qint64 longestNs = 0;
    while (!dialog.AreScreensBuiltAhead())
    {
        if (clock.elapsed() > cAheadTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 nowNs = clock.nsecsElapsed();
        longestNs = std::max(longestNs, nowNs - lastNs);
        lastNs = nowNs;
    }
    gMeasured.mAheadMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    gMeasured.mAheadLongestBlockMs = static_cast<double>(longestNs) / 1e6;
    if (const cScreensAhead* ahead = dialog.GetScreensAhead())
        gMeasured.mAheadLongestStepMs = ahead->GetLongestStepMs();
    return true;
}

// Runs the event loop while the screens left give back and, with
// withTrim, the heap is trimmed after them.
void WaitForTheGiveBack(bool withTrim)
{
    const int giveBackMs = BenchSpanMs(cHiddenGiveBack::cGiveBackDelayMs, cSmokeGiveBackDelayMs);
    const int waitMs = giveBackMs + (withTrim ? cHiddenGiveBack::cHeapTrimDelayMs : 0) + BenchSpanMs(500, 100);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Every area a few rounds, then once more each after the give-back, then
// the plain swap.
void Measure()
{
    cUserInterfaceDialog* dialog = TouchScreen();
    gMeasured.mFirstMs.fill(-1.0);
    gMeasured.mAreaMs.fill(-1.0);
    gMeasured.mGivenBackMs.fill(-1.0);
    if (!dialog || !dialog->GetKeyManager() || !WaitForScreensBuiltAhead(*dialog))
        return;
    const UWORD manager = dialog->GetKeyManager()->GetHandle();
    if (BenchSmokeRun())
        cHiddenGiveBack::SetGiveBackDelay(cSmokeGiveBackDelayMs);
    const int rounds = BenchSmokeRun() ? cSmokeRounds : cRounds;
    for (int round = 0; round < rounds; ++round)
        for (std::size_t area = 0; area < cAreas.size(); ++area)
        {
            const double ms = ChangeTo(*dialog, manager, cAreas[area].mState);
            if (round == 0)
                gMeasured.mFirstMs[area] = ms;
            else if (ms < 0)
                gMeasured.mAreaMs[area] = -1.0;
            else if (round == 1 || gMeasured.mAreaMs[area] >= 0)
                gMeasured.mAreaMs[area] = std::max(gMeasured.mAreaMs[area], ms);
        }
    gMeasured.mWalkedKiB = BenchResidentMiB() * 1024.0;
    for (std::size_t area = 0; area < cAreas.size(); ++area)
    {
        // The smoke run waits for the heap's trim before the last area only.
        const bool last = area + 1 == cAreas.size();
        WaitForTheGiveBack(last || !BenchSmokeRun());
        if (last)
            gMeasured.mGivenBackKiB = BenchResidentMiB() * 1024.0;
        gMeasured.mGivenBackMs[area] = ChangeTo(*dialog, manager, cAreas[area].mState);
    }
    gMeasured.mPlainSwapMs = PlainSwap(dialog->size());
    // The close request follows at once.
    gSinceClose.start();
}

void KeyToPaintedScreen(benchmark::State& state, const std::vector<eTFTSwitchStates>& ahead)
{
    sMeasured measured;
    long peakKiB = 0;
    for (auto _ : state)
    {
        sMeasured failed;
        failed.mAheadMs = -2.0;
        measured = BenchInChild<sMeasured>(
            [&ahead] {
                // The program ends as a user's does, at once once its exit
                // files are written: the figures go back from there.
                cApplicationLauncher::EndAtOnceAfterExitWrites([] {
                    if (gSinceClose.isValid())
                        gMeasured.mQuitMs = static_cast<double>(gSinceClose.nsecsElapsed()) / 1e6;
                    BenchHandBackResult(gMeasured);
                });
                const bool shown = BenchOnWholeProgramHomeScreen(
                    &Measure, [&ahead] { return std::make_unique<cBenchScreensAheadParts>(ahead); });
                if (!shown)
                    gMeasured.mAheadMs = -2.0;
                else if (gSinceClose.isValid())
                    gMeasured.mQuitMs = static_cast<double>(gSinceClose.nsecsElapsed()) / 1e6;
                return gMeasured;
            },
            failed, &peakKiB);
        if (measured.mAheadMs < -1.5)
        {
            state.SkipWithError("the program did not show its home screen");
            return;
        }
        double slowest = 0;
        for (std::size_t area = 0; area < cAreas.size(); ++area)
            slowest = std::max({slowest, measured.mFirstMs[area], measured.mAreaMs[area]});
        state.SetIterationTime(slowest / 1000.0);
    }
    std::vector<std::pair<double, std::string>> byTime;
    bool allReached = true;
    for (std::size_t area = 0; area < cAreas.size(); ++area)
    {
        state.counters[std::string(cAreas[area].mName) + "_first_ms"] = measured.mFirstMs[area];
        state.counters[std::string(cAreas[area].mName) + "_ms"] = measured.mAreaMs[area];
        state.counters[std::string(cAreas[area].mName) + "_given_back_ms"] = measured.mGivenBackMs[area];
        allReached = allReached && measured.mFirstMs[area] >= 0 && measured.mAreaMs[area] >= 0;
        byTime.emplace_back(std::max(measured.mFirstMs[area], measured.mAreaMs[area]), cAreas[area].mName);
    }
    std::sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string label = "slowest:";
    for (std::size_t i = 0; i < std::min<std::size_t>(3, byTime.size()); ++i)
        label += " " + byTime[i].second;
    state.SetLabel(label);
    const double slowest = byTime.empty() ? -1.0 : byTime.front().first;
    state.counters["slowest_ms"] = slowest;
    state.counters["plain_swap_ms"] = measured.mPlainSwapMs;
    state.counters["ahead_ms"] = measured.mAheadMs;
    state.counters["ahead_longest_step_ms"] = measured.mAheadLongestStepMs;
    state.counters["ahead_longest_block_ms"] = measured.mAheadLongestBlockMs;
    state.counters["peak_KiB"] = static_cast<double>(peakKiB);
    state.counters["walked_KiB"] = measured.mWalkedKiB;
    state.counters["given_back_KiB"] = measured.mGivenBackKiB;
    state.counters["quit_ms"] = measured.mQuitMs;
    if (measured.mPlainSwapMs > 0)
        state.counters["ratio"] = slowest / measured.mPlainSwapMs;
    state.counters["goal_met"] = allReached && slowest < cGoalMs ? 1 : 0;
}
} // namespace

static void BM_KeyToPaintedScreen(benchmark::State& state)
{
    KeyToPaintedScreen(state, cUserInterfaceDialog::DefaultScreensAhead());
}
BENCHMARK(BM_KeyToPaintedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_KeyToPaintedScreenEveryScreenAhead(benchmark::State& state)
{
    KeyToPaintedScreen(state,
                       {TFT_STATE_METERS, TFT_STATE_IO, TFT_STATE_FX, TFT_STATE_ROUTING, TFT_STATE_GANGING,
                        TFT_STATE_SCENES, TFT_STATE_SETUP_TARVEX, TFT_STATE_SETUP_SURFACE, TFT_STATE_SETUP_UTILITY});
}
BENCHMARK(BM_KeyToPaintedScreenEveryScreenAhead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_KeyToPaintedScreenNoneAhead(benchmark::State& state)
{
    KeyToPaintedScreen(state, {});
}
BENCHMARK(BM_KeyToPaintedScreenNoneAhead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Headless unless the run names a platform (an X server, to read what
    // the program holds there once every screen was opened).
    return BenchWholeProgramMain(argc, argv, true);
}
