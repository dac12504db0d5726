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
// and the slowest of its later changes ("<Area>_ms"); the slowest three
// areas are named in the label, "ratio" is the slowest change over the
// plain swap, "goal_met" 1 when every change of every area, the first too,
// takes under 100 ms.

#include "BenchProgramStart.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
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
// reached), and the plain swap's mean; filled inside the program's run.
std::array<double, cAreas.size()> gFirstMs;
std::array<double, cAreas.size()> gAreaMs;
double gPlainSwapMs = -1.0;
double gAheadMs = -1.0;
double gAheadLongestStepMs = -1.0;
double gAheadLongestBlockMs = -1.0;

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
    gAheadMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    gAheadLongestBlockMs = static_cast<double>(longestNs) / 1e6;
    if (const cScreensAhead* ahead = dialog.GetScreensAhead())
        gAheadLongestStepMs = ahead->GetLongestStepMs();
    return true;
}

// Every area a few rounds, then the plain swap.
void Measure()
{
    cUserInterfaceDialog* dialog = TouchScreen();
    gFirstMs.fill(-1.0);
    gAreaMs.fill(-1.0);
    if (!dialog || !dialog->GetKeyManager() || !WaitForScreensBuiltAhead(*dialog))
        return;
    const UWORD manager = dialog->GetKeyManager()->GetHandle();
    for (int round = 0; round < cRounds; ++round)
        for (std::size_t area = 0; area < cAreas.size(); ++area)
        {
            const double ms = ChangeTo(*dialog, manager, cAreas[area].mState);
            if (round == 0)
                gFirstMs[area] = ms;
            else if (ms < 0)
                gAreaMs[area] = -1.0;
            else if (round == 1 || gAreaMs[area] >= 0)
                gAreaMs[area] = std::max(gAreaMs[area], ms);
        }
    gPlainSwapMs = PlainSwap(dialog->size());
}
} // namespace

static void BM_KeyToPaintedScreen(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!BenchOnWholeProgramHomeScreen(&Measure))
        {
            state.SkipWithError("the program did not show its home screen");
            return;
        }
        double slowest = 0;
        for (std::size_t area = 0; area < cAreas.size(); ++area)
            slowest = std::max({slowest, gFirstMs[area], gAreaMs[area]});
        state.SetIterationTime(slowest / 1000.0);
    }
    std::vector<std::pair<double, std::string>> byTime;
    bool allReached = true;
    for (std::size_t area = 0; area < cAreas.size(); ++area)
    {
        state.counters[std::string(cAreas[area].mName) + "_first_ms"] = gFirstMs[area];
        state.counters[std::string(cAreas[area].mName) + "_ms"] = gAreaMs[area];
        allReached = allReached && gFirstMs[area] >= 0 && gAreaMs[area] >= 0;
        byTime.emplace_back(std::max(gFirstMs[area], gAreaMs[area]), cAreas[area].mName);
    }
    std::sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string label = "slowest:";
    for (std::size_t i = 0; i < std::min<std::size_t>(3, byTime.size()); ++i)
        label += " " + byTime[i].second;
    state.SetLabel(label);
    const double slowest = byTime.empty() ? -1.0 : byTime.front().first;
    state.counters["slowest_ms"] = slowest;
    state.counters["plain_swap_ms"] = gPlainSwapMs;
    state.counters["ahead_ms"] = gAheadMs;
    state.counters["ahead_longest_step_ms"] = gAheadLongestStepMs;
    state.counters["ahead_longest_block_ms"] = gAheadLongestBlockMs;
    if (gPlainSwapMs > 0)
        state.counters["ratio"] = slowest / gPlainSwapMs;
    state.counters["goal_met"] = allReached && slowest < cGoalMs ? 1 : 0;
}
BENCHMARK(BM_KeyToPaintedScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return BenchWholeProgramMain(argc, argv);
}
