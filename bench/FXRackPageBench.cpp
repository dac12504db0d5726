// The FX rack page built cold and drawn to its first frame: the 16 unit
// buttons, unit 0's front panel, every unit's signal panels with their
// drivers and the links they queue, then the system builder left to make
// them. Beside it, in the same iterations, a plain tree of as many QWidgets
// shown and drawn the same way. Goal: the first frame within 25 ticks of
// 20 ms with the builder idle afterwards ("goal_met" 1); "ratio" is the page
// over the plain tree.

#include "BenchSmoke.h"
#include "BenchFXHolder.h"
#include "BenchFXMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/FXForm/cFXForm.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QWidget>

#include <algorithm>

namespace FXRackPageBenchDetail
{
constexpr double cTickMs = 20.0;
constexpr double cGoalTicks = 25.0;

QWidget* BuildPage(const cTouchScreenServices& services)
{
    auto* page = new cFXForm(services, nullptr, nullptr);
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    page->repaint();
    return page;
}

QWidget* BuildPlain(int widgets)
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->resize(790, 598);
    for (int i = 0; i < widgets; ++i)
    {
        auto* child = new QWidget(window);
        child->setGeometry((i * 7) % 770, (i * 13) % 580, 20, 20);
    }
    window->show();
    window->repaint();
    return window;
}
} // namespace FXRackPageBenchDetail

static void BM_FXRackPageFirstFrame(benchmark::State& state)
{
    using namespace FXRackPageBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchFXHolder world;
        cUIManagerHolder* holder = world.Holder();
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        QWidget* probe = BuildPage(services);
        const int widgets = probe->findChildren<QWidget*>().size();
        delete probe;
        DrainBenchTicksAndEvents();
        double pageSeconds = 0.0;
        double plainSeconds = 0.0;
        double slowest = 0.0;
        bool idle = true;
        for (auto _ : state)
        {
            const double seconds = CpuSecondsToMake(state, [&] {
                QWidget* page = BuildPage(services);
                // The links it queued made before the frame counts as done.
                DrainBenchTicksAndEvents();
                idle = idle && !cBuilderIdleWait::SystemBuilderBusy();
                return page;
            });
            pageSeconds += seconds;
            slowest = std::max(slowest, seconds);
            plainSeconds += CpuSecondsToMake(state, [widgets]() { return BuildPlain(widgets); });
        }
        const double runs = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double pageMs = 1000.0 * pageSeconds / runs;
        const double plainMs = 1000.0 * plainSeconds / runs;
        const double ratio = plainMs > 0.0 ? pageMs / plainMs : 0.0;
        state.counters["widgets"] = widgets;
        state.counters["page_ms"] = pageMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["slowest_ticks"] = 1000.0 * slowest / cTickMs;
        state.counters["ratio"] = ratio;
        state.counters["builder_idle"] = idle ? 1 : 0;
        state.counters["goal_met"] = idle && 1000.0 * slowest / cTickMs < cGoalTicks ? 1 : 0;
    }
    DrainBenchTicksAndEvents();
    UninitialiseSyscall();
}
BENCHMARK(BM_FXRackPageFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

int main(int argc, char** argv)
{
    return RunFXBenchmarks(argc, argv);
}
