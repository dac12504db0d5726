// Building the home screen (the Tarvex and the surface, three expanders,
// five I/O-port cards, the panel's login form) and both corners, shown and
// drawn to their first frame, beside a plain tree of as many QWidgets shown
// and drawn the same way, in the same iterations; processor time of the GUI
// thread. Goal: within three times the plain tree ("ratio" <= 3) and under
// 25 ticks of 20 ms ("goal_met" 1).

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Forms/Home/cCornerForms.h"
#include "TouchScreen/Forms/Home/cHomeScreen.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace HomeScreenBenchDetail
{
// The slowest build is held against 25 ticks of 20 ms, which is 500 ms. The test is strict, so a
// build of exactly 500 ms misses the goal.
constexpr double cTickMs = 20.0;
constexpr double cGoalTicks = 25.0;

// Five digital-link cards, one in each slot.
void ReportCards(cUIOptionCardManager* cards)
{
    using namespace OptionCardProtocol;
    // The leading 5 is the number of slot and card pairs that follow, so adding or removing a pair
    // must change it too. The message length follows from the array by itself.
    const UBYTE entries[] = {5, 0, cIdGigaVOQ, 1, cIdFibreVOQ, 2, cIdGigaVOQ, 3, cIdGigaVOQ, 4, cIdFibreVOQ};
    cKVNetMessage message;
    message.mMethod = P_SLOT_LIST;
    message.SetLength(sizeof entries);
    for (int i = 0; i < int(sizeof entries); ++i)
        message.SetDataBufferUBYTE(i, entries[i]);
    // The message is filled beforehand, so the lock covers just the hand-over, which calls the
    // manager directly on this thread.
    cSyscallPollLocker lock;
    cards->EntrypointMessage(message);
}

// Hands the caller a window that owns the three forms as children, so deleting the window frees
// them. It is shown and painted without appearing on a display, and repaint() paints before it
// returns, which puts the first frame inside the time a caller measures.
QWidget* BuildHome(const cTouchScreenServices& services)
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->resize(1024, 768);
    auto* home = new cHomeScreen(services, window);
    home->setGeometry(117, 55, 790, 600);
    auto* west = new cNorthWestCornerForm(services, TOUCH_SCREEN_TYPE_UNIFIED, window);
    west->setGeometry(0, 0, 112, 55);
    auto* east = new cNorthEastCornerForm(services, TOUCH_SCREEN_TYPE_UNIFIED, window);
    east->setGeometry(912, 0, 112, 55);
    window->show();
    window->repaint();
    return window;
}

// Takes the same steps as BuildHome with the same window size, so the two times differ by what the
// children cost.
QWidget* BuildPlain(int widgets)
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->resize(1024, 768);
    for (int i = 0; i < widgets; ++i)
    {
        auto* child = new QWidget(window);
        // The remainders scatter the children but keep them inside the window: child 150 lands at
        // 50, 470, and no child reaches past 1019, 759.
        child->setGeometry((i * 7) % 1000, (i * 13) % 740, 20, 20);
    }
    window->show();
    window->repaint();
    return window;
}
} // namespace HomeScreenBenchDetail

static void BM_HomeScreenAndCorners(benchmark::State& state)
{
    using namespace HomeScreenBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        DrainBenchTicksAndEvents();
        ReportCards(holder->GetUIOptionCardManager());
        DrainBenchTicksAndEvents();
        // A trial build gives the widget count for the plain tree and keeps the one-time work of a
        // first build out of the timed rounds. findChildren leaves out the window itself, which
        // BuildPlain likewise makes on top of its count.
        QWidget* probe = BuildHome(services);
        const int widgets = probe->findChildren<QWidget*>().size();
        delete probe;
        DrainBenchTicksAndEvents();
        double homeSeconds = 0.0;
        double plainSeconds = 0.0;
        double slowest = 0.0;
        for (auto _ : state)
        {
            const double seconds = CpuSecondsToMake(state, [&] { return BuildHome(services); });
            homeSeconds += seconds;
            slowest = std::max(slowest, seconds);
            plainSeconds += CpuSecondsToMake(state, [widgets]() { return BuildPlain(widgets); });
        }
        const double runs = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double homeMs = 1000.0 * homeSeconds / runs;
        const double plainMs = 1000.0 * plainSeconds / runs;
        const double ratio = plainMs > 0.0 ? homeMs / plainMs : 0.0;
        state.counters["widgets"] = widgets;
        state.counters["home_ms"] = homeMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["slowest_ticks"] = 1000.0 * slowest / cTickMs;
        state.counters["ratio"] = ratio;
        // The ratio compares averages while the tick limit looks at the worst round. With 300 ms
        // against 120 ms the ratio is 2.5, and a slowest round of 420 ms is 21 ticks, so the goal
        // is met.
        state.counters["goal_met"] = ratio <= 3.0 && 1000.0 * slowest / cTickMs < cGoalTicks ? 1 : 0;
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
    }
    DrainBenchTicksAndEvents();
    UninitialiseSyscall();
}
BENCHMARK(BM_HomeScreenAndCorners)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
