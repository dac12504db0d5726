// The FX rear views built cold: a fresh FX picture catalogue, then the 16
// units' universal back panels made (every control, driver and representer,
// the rear pictures of each unit's effect loaded, the present patch synced).
// Beside them, in the same iteration, 16 plain QWidget trees of as many
// children with texts over the same rear pictures, loaded from one fresh
// catalogue. The goals: under 40 ms a panel and within 3x of the
// plain trees ("goal_met" 1).

#include "BenchFXHolder.h"
#include "BenchFXMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <vector>

namespace FXBackPanelBenchDetail
{
constexpr double cGoalRatio = 3.0;
constexpr double cGoalMilliseconds = 40.0;
constexpr int cUnits = 16;

// As many children as a panel has, each with a text, over the rear
// pictures of the null unit taken from the catalogue.
QWidget* PlainTree(QWidget* parent, int children, cFXImages& images)
{
    auto* top = new QWidget(parent);
    top->resize(790, 272);
    const QImage system = images.GetNullFXUnitBackground();
    const QImage insert = images.GetNullBackpanelInsertFXBackground();
    benchmark::DoNotOptimize(system.constBits());
    benchmark::DoNotOptimize(insert.constBits());
    for (int i = 0; i < children; ++i)
    {
        auto* label = new QLabel(QStringLiteral("Channel %1").arg(i), top);
        label->setGeometry((i * 7) % 700, (i * 11) % 240, 80, 30);
    }
    return top;
}
} // namespace FXBackPanelBenchDetail

static void BM_FXBackPanelsBuiltCold(benchmark::State& state)
{
    using namespace FXBackPanelBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchFXHolder world;
        cUIManagerHolder* holder = world.Holder();
        auto* rack = static_cast<cFXRack*>(holder->GetFXRack());
        cFormBase form(nullptr);
        QWidget plainParent;
        double panelSeconds = 0.0;
        double plainSeconds = 0.0;
        int children = 0;
        QElapsedTimer timer;
        for (auto _ : state)
        {
            state.PauseTiming();
            holder->RecreateImageCaches();
            // The context names the catalogue just made: the one before is gone.
            const sFXUnitContext context = FXUnitContext::Of(holder);
            state.ResumeTiming();
            timer.start();
            std::vector<std::unique_ptr<cFXUniversalBackPanel>> panels;
            for (int unit = 0; unit < cUnits; ++unit)
                panels.push_back(std::make_unique<cFXUniversalBackPanel>(&form, rack->GetFXUnit(UBYTE(unit)), context));
            panelSeconds += double(timer.nsecsElapsed()) * 1e-9;
            children = panels.front()->findChildren<QWidget*>().size();
            // One fresh catalogue for the 16 trees, as the panels share one.
            timer.start();
            cFXImages images;
            std::vector<std::unique_ptr<QWidget>> plain;
            for (int unit = 0; unit < cUnits; ++unit)
                plain.emplace_back(PlainTree(&plainParent, children, images));
            plainSeconds += double(timer.nsecsElapsed()) * 1e-9;
            state.PauseTiming();
            plain.clear();
            panels.clear();
            DrainBenchTicksAndEvents();
            state.ResumeTiming();
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) * cUnits : 1.0;
        const double panelMs = 1000.0 * panelSeconds / n;
        const double plainMs = 1000.0 * plainSeconds / n;
        const double ratio = plainMs > 0.0 ? panelMs / plainMs : 0.0;
        state.counters["panel_ms"] = panelMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = ratio;
        state.counters["children"] = children;
        state.counters["goal_met"] = (ratio <= cGoalRatio && panelMs < cGoalMilliseconds) ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_FXBackPanelsBuiltCold)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunFXBenchmarks(argc, argv);
}
