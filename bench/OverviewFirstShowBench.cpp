// The first show of the input overview: its eight panels built with their
// drivers and every link queued with the system builder, then its first
// frame drawn. Beside it, in turn in every iteration, the same tree built
// and drawn with no link queued (a surface and engine prefix that name no
// unit, so no panel links anything). Goal: within twice the unlinked tree
// and under 50 ms.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/cChannelOverviewForms.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QImage>

namespace OverviewFirstShowBenchDetail
{
constexpr double cGoalMilliseconds = 50.0;
constexpr double cGoalRatio = 2.0;

// Builds the overview under the services, draws its first frame and takes
// it down again; the processor seconds of the build and the frame.
double FirstShow(cTouchScreenServices& services, QImage& frame)
{
    QWidget root;
    cUIServices::Attach(&root, &services);
    const double start = ThreadCpuSeconds();
    auto* overview = new cInputOverviewForm(services, nullptr, &root);
    overview->render(&frame);
    const double spent = ThreadCpuSeconds() - start;
    benchmark::DoNotOptimize(frame.constBits());
    delete overview;
    // The links left waiting for their objects are dropped with them.
    QCoreApplication::sendPostedEvents();
    return spent;
}
} // namespace OverviewFirstShowBenchDetail

static void BM_InputOverviewFirstShowBesideUnlinked(benchmark::State& state)
{
    using namespace OverviewFirstShowBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cScreenScaling::SetScalingFactor(1.0);
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    {
        cTouchScreenServices linked;
        cTouchScreenServices unlinked;
        // Not a host name and a slash: no object is named behind it.
        unlinked.SetPrefixes(QStringLiteral("no unit"), QStringLiteral("no unit"));
        QImage frame(790, 560, QImage::Format_ARGB32_Premultiplied);
        double linkedSeconds = 0;
        double unlinkedSeconds = 0;
        ULONG queued = 0;
        for (auto _ : state)
        {
            const ULONG before = gSystemBuilder->GetRequestedCount();
            linkedSeconds += FirstShow(linked, frame);
            queued = gSystemBuilder->GetRequestedCount() - before;
            unlinkedSeconds += FirstShow(unlinked, frame);
        }
        const double n = double(state.iterations());
        const double linkedMs = 1000.0 * linkedSeconds / n;
        const double unlinkedMs = 1000.0 * unlinkedSeconds / n;
        state.counters["linked_ms"] = linkedMs;
        state.counters["unlinked_ms"] = unlinkedMs;
        state.counters["ratio"] = unlinkedMs > 0 ? linkedMs / unlinkedMs : 0;
        state.counters["links_queued"] = double(queued);
        state.counters["goal_met"] =
            linkedMs < cGoalMilliseconds && unlinkedMs > 0 && linkedMs / unlinkedMs <= cGoalRatio ? 1 : 0;
    }
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    UninitialiseSyscall();
}
BENCHMARK(BM_InputOverviewFirstShowBesideUnlinked)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
