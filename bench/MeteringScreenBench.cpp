// The metering screen at metering rate. One tick: the engine's meter pages
// (every word moved) posted to the engine's repeater, mirrored by the
// program's "Metering Repeater" to every meter point of the Inputs tab (128
// input strips, each with its gain-reduction meters), delivered, and the tab
// repainted (the shown window paints what changed). In the same iterations the baseline: one plain widget painting
// the same rectangles with the same levels. "tab_us" and "plain_us" per
// tick ("deliver_us" the messages' share), "ratio" the one over the other, "tick_%" the tab's share of a 20 ms
// tick; "goal_met" 1 under a quarter of the tick. A second benchmark reports
// each tab's first show (built and painted) in milliseconds.

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchMeterPages.h"
#include "BenchMeterSupport.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "DedodUri/Core/Services/cEngineMeteringRepeater.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Metering/cChannelMeteringForms.h"
#include "TouchScreen/Forms/Metering/cParentMeteringForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace MeteringScreenBenchDetail
{
// One 20 ms tick in microseconds, the unit of the sums it is compared with.
constexpr double cTickUs = 20000.0;
constexpr UWORD cEngineParameters = 3523;

// Reads the clock without resetting anything, so one start point can serve several readings, as it
// does for deliver_us and tab_us.
double Microseconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
}

// Renders the whole widget into an image, whether or not anything changed. DoNotOptimize keeps the
// compiler from treating the pixels as unused.
void Paint(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// The world the screen stands on: the holder on the benchmark's
// configurations and both repeaters, the program's mirroring the engine's.
struct sWorld
{
    sWorld()
    {
        // Set before the holder is created and withdrawn only after it is deleted, so the holder
        // never exists without a configuration source.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->Init();
        mHolder->InitialEnquiryComplete("", "");
        mServices.SetUIManagerHolder(mHolder);
        // The engine's repeater comes first, because the mirror assignments below refer to it by
        // name.
        mEngine = std::make_unique<cEngineMeteringRepeater>(MeteringRepeaterProtocol::cEngineRepeaterName, true,
                                                            cEngineParameters);
        mRepeater =
            std::make_unique<cEditorMeteringRepeater>(MeteringRepeaterProtocol::cName, nullptr, mHolder->GetStyles());
        {
            // The lock covers only the making of the assignments. The block ends it before the
            // drain that follows.
            cSyscallPollLocker lock;
            // Without a system builder no assignments are made, and the program's repeater is left
            // unconnected to the engine's.
            if (gSystemBuilder)
                mRepeater->CreateMirrorAssignments(*gSystemBuilder, MeteringRepeaterProtocol::cEngineRepeaterName, 0,
                                                   false);
        }
        DrainBenchTicksAndEvents();
    }
    // The mirror goes before the engine's repeater it follows, and both go before the holder,
    // whose styles the mirror was given. Left to the members' own destruction, the repeaters would
    // outlive the holder, since members are destroyed only after this body has run.
    ~sWorld()
    {
        DrainBenchTicksAndEvents();
        mRepeater.reset();
        mEngine.reset();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    cBenchUIConfiguration mConfiguration;
    cUIManagerHolder* mHolder = nullptr;
    cTouchScreenServices mServices;
    std::unique_ptr<cEngineMeteringRepeater> mEngine;
    std::unique_ptr<cEditorMeteringRepeater> mRepeater;
};

// The baseline's bars: where the tab's meters are, their sizes.
std::vector<QRect> BarsOf(QWidget* form)
{
    // Positions are read as they stand at the call, so the form must already be shown and laid
    // out. A strip adds up to three bars, since meters it does not have are skipped. mapTo turns
    // each meter's origin into form coordinates, which fit the baseline widget because it is
    // resized to the form's size.
    std::vector<QRect> bars;
    for (auto* strip : form->findChildren<cChannelStripWithMeters*>())
        for (QWidget* meter :
             {static_cast<QWidget*>(strip->GetMainMeter()), static_cast<QWidget*>(strip->GetCompGRMeter()),
              static_cast<QWidget*>(strip->GetGateGRMeter())})
            if (meter != nullptr)
                bars.emplace_back(QRect(meter->mapTo(form, QPoint(0, 0)), meter->size()));
    return bars;
}
} // namespace MeteringScreenBenchDetail

static void BM_InputsTabTickThroughTheRepeaterBesidePlainRectangles(benchmark::State& state)
{
    using namespace MeteringScreenBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sWorld world;
        auto form = std::make_unique<cInputMeteringForm>(world.mServices, nullptr);
        // Qt then treats the form as visible, laying it out and painting it, without putting a
        // window on the screen.
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        DrainBenchTicksAndEvents();
        const int strips = form->findChildren<cChannelStripWithMeters*>().size();
        // Taken after the drain above, when the layout has settled. The baseline gets these places
        // once and keeps them for the whole run.
        std::vector<QRect> places = BarsOf(form.get());
        cPlainBars bars(places);
        bars.setAttribute(Qt::WA_DontShowOnScreen);
        bars.resize(form->size());
        bars.show();
        DrainBenchTicksAndEvents();
        const UWORD engine = world.mEngine->GetHandle();
        int tick = 0;
        double tabUs = 0;
        double plainUs = 0;
        double deliverUs = 0;
        for (auto _ : state)
        {
            // Advanced before use, so the first tick posted is 1. The same number feeds the tab's
            // pages and the baseline's levels, which keeps the two comparable.
            ++tick;
            auto start = std::chrono::steady_clock::now();
            PostBenchMeterPages(engine, tick);
            DeliverBenchTick();
            // The start point is kept, so tab_us below includes this share and is not a separate
            // sum beside it.
            deliverUs += Microseconds(start);
            // The meters that moved repaint in the shown window.
            SettleGui();
            tabUs += Microseconds(start);

            start = std::chrono::steady_clock::now();
            // Maps a level to a bar height: -12000 gives 0, -1000 gives the full height, and -6500
            // in a bar 200 high gives 5500 * 200 / 11000 = 100.
            for (std::size_t i = 0; i < places.size(); ++i)
                bars.SetHeight(i, (BenchMeterLevel(tick, int(i)) + 12000) * places[i].height() / 11000);
            // update() only schedules the painting. SettleGui has to run inside the timed span, as
            // it does for the tab, or the baseline would be charged for setting heights alone.
            bars.update();
            SettleGui();
            plainUs += Microseconds(start);
        }
        // Guards the divisions below against a run without iterations.
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        tabUs /= n;
        plainUs /= n;
        deliverUs /= n;
        const double ratio = plainUs > 0 ? tabUs / plainUs : 0.0;
        state.counters["strips"] = strips;
        state.counters["meters"] = double(places.size());
        state.counters["tab_us"] = tabUs;
        state.counters["plain_us"] = plainUs;
        state.counters["deliver_us"] = deliverUs;
        state.counters["ratio"] = ratio;
        // A tab at 3,000 us gives 15 % and meets the goal; at exactly 5,000 us it gives 25 % and
        // misses it.
        state.counters["tick_%"] = 100.0 * tabUs / cTickUs;
        state.counters["goal_met"] = tabUs < cTickUs / 4.0 ? 1 : 0;
        // The form was built on world.mServices, so it has to go while the world still stands.
        form.reset();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_InputsTabTickThroughTheRepeaterBesidePlainRectangles)->Unit(benchmark::kMicrosecond);

static void BM_MeteringTabsFirstShow(benchmark::State& state)
{
    using namespace MeteringScreenBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sWorld world;
        // The order matters: names[0] is the screen's construction with its first tab, and names[i
        // + 1] belongs to tabs[i] below.
        const char* names[] = {"inputs_ms", "fx_ms", "mix_ms", "user1_ms", "rta_ms"};
        double sums[5] = {};
        QElapsedTimer timer;
        for (auto _ : state)
        {
            timer.start();
            // A new screen in each iteration, because a tab that has been shown before would no
            // longer give a first-show time.
            auto* screen = new cParentMeteringForm(world.mServices, nullptr);
            screen->setAttribute(Qt::WA_DontShowOnScreen);
            screen->show();
            Paint(screen);
            sums[0] += double(timer.nsecsElapsed()) * 1e-6;
            cTab* tabs[] = {screen->GetFXTab(), screen->GetMixTab(), screen->GetCustomTab(0), screen->GetRTATab()};
            for (int i = 0; i < 4; ++i)
            {
                // Restarted for each tab, so a figure covers that tab's change, the events it
                // leaves pending and one full paint, but none of the tabs before it.
                timer.start();
                screen->GetTabWidget()->RequestTabChange(tabs[i]);
                QCoreApplication::processEvents();
                Paint(screen);
                sums[i + 1] += double(timer.nsecsElapsed()) * 1e-6;
            }
            DeleteUntimed(state, screen);
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        for (int i = 0; i < 5; ++i)
            state.counters[names[i]] = sums[i] / n;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MeteringTabsFirstShow)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// The application object is the first local, so it exists before any widget or font is made and is
// destroyed last. Graphics and fonts are taken down in the reverse order of their setup, and the
// result is held back until that is done.
int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
