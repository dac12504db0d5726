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
//
// And the main window's Home key, clicked as a user clicks it, until the
// touch screen's home screen is shown and painted: its way goes through the
// surface (the key's switch read on the surface's tick, the surface's home
// switch, the touch screen's) and back to the GUI thread. Clicked five times
// once the rounds are over, each from another screen with a channel
// selected ("home_key_ms" the slowest, and its median), then the same five
// with every pass of the GUI thread's event loop held 25 ms by other work,
// as passes take under load in a sanitised build ("home_key_busy_ms", and
// its median): each pass the key's way waits for costs one such pass there.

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
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "Surface/Core/Banks/iSurfaceBankParts.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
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
// The main window's Home key is clicked this often, each time from another
// area's screen.
constexpr int cHomePresses = 5;
// How long a screen shows before Home is clicked.
constexpr int cHomeKeyAfterChangeMs = 300;
// In the busy presses every pass of the GUI thread's event loop is held this
// long by other work besides, as passes take under load in a sanitised build:
// each wait of the key's way for a pass of its own costs one such pass.
constexpr int cBusyPassMs = 25;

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
    // The main window's Home key clicked on another screen, until the
    // home screen is shown and painted: each press's time, in order.
    std::array<double, cHomePresses> mHomeKeyMs{};
    // The same with every pass of the event loop held cBusyPassMs.
    std::array<double, cHomePresses> mHomeKeyBusyMs{};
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

// Runs the event loop until done() holds; false when it does not within
// cAreaTimeoutMs of clock's start.
template<typename tDone>
bool RunEventsUntil(const QElapsedTimer& clock, tDone done)
{
    while (!done())
    {
        if (clock.elapsed() > cAreaTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Selects the input channel number (from 0) on the surface, as its select
// key does, until the touch screen holds it; false when it did not.
bool SelectInput(const cUserInterfaceDialog& dialog, UBYTE number)
{
    cApplication* application = cApplication::Instance();
    cSurface* surface = application ? application->GetSurface() : nullptr;
    const auto* banks = surface ? dynamic_cast<const cNetObject*>(surface->GetBankSwitcherManager()) : nullptr;
    if (!banks)
        return false;
    cKVNetMessage message(2);
    message.SetDataBufferUBYTE(0, UBYTE(eChannelStripInput));
    message.SetDataBufferUBYTE(1, number);
    message.mDestination = banks->GetHandle();
    message.mMethod = BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SELECTED_CHANNEL);
    {
        cSyscallPollLocker lock;
        gRegistryRouter->PostLocalMessage(message);
    }
    QElapsedTimer clock;
    clock.start();
    return RunEventsUntil(clock, [&dialog] { return dialog.GetCurrentChannel() != nullptr; });
}

// Milliseconds from the key's message until the section is shown in the
// main slot and the window has painted; negative when it did not show.
double ChangeTo(cUserInterfaceDialog& dialog, UWORD manager, eTFTSwitchStates state)
{
    QElapsedTimer clock;
    clock.start();
    PostKey(manager, state, true);
    PostKey(manager, state, false);
    if (!RunEventsUntil(clock,
                        [&] { return dialog.GetCurrentTFTState() == state && dialog.GetSlot(FORM_POSITION_MAIN); }))
        return -1.0;
    dialog.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The main window's Home key clicked as a user clicks it (a press and a
// release at its middle), until the touch screen shows its home screen and
// has painted it; negative when the key was not found or home did not show.
double HomeKeyToHomeShown(cUserInterfaceDialog& dialog)
{
    const cApplication* application = cApplication::Instance();
    QQuickWidget* view = application ? application->GetMainQmlView() : nullptr;
    QQuickItem* root = view ? view->rootObject() : nullptr;
    auto* key = root ? root->findChild<QQuickItem*>(QStringLiteral("homeKey")) : nullptr;
    if (!key || !key->isVisible())
        return -1.0;
    const QPointF middle = key->mapToScene(QPointF(key->width() / 2, key->height() / 2));
    const QPointF global = view->mapToGlobal(middle.toPoint());
    QElapsedTimer clock;
    clock.start();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    {
        QMouseEvent click(type, middle, middle, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &click);
    }
    if (!RunEventsUntil(clock, [&dialog] {
            return dialog.GetCurrentTFTState() == TFT_STATE_PROCESSING && !dialog.GetCurrentChannel() &&
                   BenchHomeScreenShown();
        }))
        return -1.0;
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

// Runs the event loop for waitMs.
void WaitForTheEventLoop(int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the event loop while the screens left give back and, with
// withTrim, the heap is trimmed after them.
void WaitForTheGiveBack(bool withTrim)
{
    const int giveBackMs = BenchSpanMs(cHiddenGiveBack::cGiveBackDelayMs, cSmokeGiveBackDelayMs);
    WaitForTheEventLoop(giveBackMs + (withTrim ? cHiddenGiveBack::cHeapTrimDelayMs : 0) + BenchSpanMs(500, 100));
}

// While it lives, every pass of the GUI thread's event loop is held
// cBusyPassMs by other work.
class cBusyPasses
{
public:
    cBusyPasses()
    {
        mPass.setInterval(0);
        QObject::connect(&mPass, &QTimer::timeout, [] {
            QElapsedTimer held;
            held.start();
            while (held.elapsed() < cBusyPassMs)
            {
            }
        });
        mPass.start();
    }

private:
    QTimer mPass;
};

// Each press from another area's screen, a channel selected and the screen
// shown a moment before, as a user turns to Home; with busy, every pass of
// the event loop held meanwhile. False when a screen was not reached.
bool PressHomeFromEachArea(cUserInterfaceDialog& dialog, UWORD manager, std::array<double, cHomePresses>& ms, bool busy)
{
    ms.fill(-1.0);
    for (int press = 0; press < cHomePresses; ++press)
    {
        if (!SelectInput(dialog, UBYTE(press)) ||
            ChangeTo(dialog, manager, cAreas[press % (cAreas.size() - 1)].mState) < 0)
            return false;
        WaitForTheEventLoop(BenchSpanMs(cHomeKeyAfterChangeMs, 50));
        std::optional<cBusyPasses> passes;
        if (busy)
            passes.emplace();
        ms[press] = HomeKeyToHomeShown(dialog);
    }
    return true;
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
    if (PressHomeFromEachArea(*dialog, manager, gMeasured.mHomeKeyMs, false))
        PressHomeFromEachArea(*dialog, manager, gMeasured.mHomeKeyBusyMs, true);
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
    // The Home key's slowest and median press, at rest and with every pass
    // held; negative when a press did not bring home.
    for (const auto& [name, presses] :
         {std::make_pair("home_key", measured.mHomeKeyMs), std::make_pair("home_key_busy", measured.mHomeKeyBusyMs)})
    {
        std::array<double, cHomePresses> home = presses;
        std::sort(home.begin(), home.end());
        state.counters[std::string(name) + "_ms"] = home.front() < 0 ? -1.0 : home.back();
        state.counters[std::string(name) + "_median_ms"] = home.front() < 0 ? -1.0 : home[home.size() / 2];
    }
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
