// The message pump's tick with the routing screen's rows in the process: the
// screen shown for an input, shown for a main in 5.1, and hidden, beside the
// tick of the same user interface without the screen, in the same run (each
// pair of ticks taken in turn, processor time). Goal: the screen adds less
// than a tenth of a 20 ms tick. Also reported: the longest hold of the pump
// lock while a mixer change rebuilds the rows.
//
// And the time from a channel of another routing type selected on the shown
// screen to its view drawn: with the screen just shown (the view not made
// yet, the other types' views still to be made in the background) and shown
// a while (every view made).

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Highlights/HighlightQmlTypes.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace RoutingScreenBenchDetail
{
constexpr int cTicksPerRound = 50;

class cConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = sInputConfigurationSettings();
        return true;
    }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
};

double TicksSeconds()
{
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < cTicksPerRound; ++i)
        DeliverBenchTick();
    return (ThreadCpuSeconds() - start) / cTicksPerRound;
}

void WaitForBuilder()
{
    for (int i = 0; i < 2000 && cBuilderIdleWait::SystemBuilderBusy(); ++i)
        DrainBenchTicksAndEvents();
    DrainBenchTicksAndEvents();
}

bool ViewLoaded(const cRoutingQuickWidget& widget, const char* view)
{
    const QQuickItem* loader = widget.rootObject()->findChild<QQuickItem*>(QLatin1String(view));
    return loader && qvariant_cast<QQuickItem*>(loader->property("item")) != nullptr;
}

template<typename tCondition>
void PumpUntil(tCondition condition)
{
    QElapsedTimer bound;
    bound.start();
    while (!condition() && bound.elapsed() < 20000)
        DrainBenchTicksAndEvents();
}

// The holder and its services as the program has them, offline, and a
// window for the screen.
class cWorld
{
public:
    explicit cWorld(bool surroundMain)
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        // The shared controls, the value formats and the highlights the
        // screen's QML imports, as the program registers them at its start.
        static const bool registered = [] {
            RegisterKVNetDriversQmlTypes();
            cKVCCFormat::RegisterQmlTypes();
            RegisterHighlightQmlTypes();
            cQMLEngineManager::SetScalingFactorGetters(&cScreenScaling::GetScalingFactor,
                                                       &cScreenScaling::GetQMLFontScalingFactor);
            cQMLEngineManager::InstallAsQmlEngineInitialiser();
            return true;
        }();
        Q_UNUSED(registered);
        if (surroundMain)
            mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->Init();
        mHolder->InitialEnquiryComplete("", "");
        mServices = std::make_unique<cTouchScreenServices>();
        mServices->SetUIManagerHolder(mHolder);
        WaitForBuilder();
        mWindow = std::make_unique<QWidget>();
        mWindow->resize(790, 600);
        mWindow->show();
    }
    ~cWorld()
    {
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        mWindow.reset();
        mServices.reset();
        UninitialiseSyscall();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }

    cConfiguration mConfiguration;
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cTouchScreenServices> mServices;
    std::unique_ptr<QWidget> mWindow;
};

enum eCase : int
{
    eInputShown,
    eSurroundMainShown,
    eHidden,
};
} // namespace RoutingScreenBenchDetail

static void BM_TickWithRoutingScreen(benchmark::State& state)
{
    using namespace RoutingScreenBenchDetail;
    const auto which = eCase(state.range(0));
    cWorld world(which == eSurroundMainShown);
    double with = 0, without = 0, longestHold = 0;
    // The same user interface without the screen first: its tick.
    for (auto _ : state)
    {
        state.PauseTiming();
        without += TicksSeconds();
        auto widget = std::make_unique<cRoutingQuickWidget>(*world.mServices, world.mWindow.get());
        widget->setGeometry(0, 0, 790, 600);
        if (which != eHidden)
            widget->show();
        cChannel* channel =
            which == eSurroundMainShown ? world.Channel(eChannelStripMain, 0) : world.Channel(eChannelStripInput, 7);
        world.mHolder->SetCurrentlySelectedChannel(channel);
        WaitForBuilder();
        state.ResumeTiming();
        const double seconds = TicksSeconds();
        with += seconds;
        state.SetIterationTime(seconds);
        state.PauseTiming();
        if (which == eInputShown)
        {
            // A rebuild, with a probe keeping the longest pump-lock wait.
            cBenchLockProbe probe;
            world.mHolder->NewMixerConfiguration(false);
            WaitForBuilder();
            longestHold = std::max(longestHold, probe.LongestMilliseconds());
        }
        world.mHolder->SetCurrentlySelectedChannel(nullptr);
        widget.reset();
        WaitForBuilder();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["with_ms"] = with / n * 1000.0;
    state.counters["without_ms"] = without / n * 1000.0;
    state.counters["added_ms"] = (with - without) / n * 1000.0;
    state.counters["added_tick_%"] = (with - without) / n / 0.020 * 100.0;
    state.counters["ratio"] = without > 0 ? with / without : 0;
    state.counters["goal_met"] = (with - without) / n < 0.002 ? 1 : 0;
    if (which == eInputShown)
        state.counters["rebuild_longest_lock_ms"] = longestHold;
}
BENCHMARK(BM_TickWithRoutingScreen)
    ->Arg(RoutingScreenBenchDetail::eInputShown)
    ->Arg(RoutingScreenBenchDetail::eSurroundMainShown)
    ->Arg(RoutingScreenBenchDetail::eHidden)
    ->UseManualTime()
    ->Iterations(BenchIterations(5))
    ->Unit(benchmark::kMicrosecond);

static void BM_RoutingTypeChangeShown(benchmark::State& state)
{
    using namespace RoutingScreenBenchDetail;
    const bool everyViewMade = state.range(0) != 0;
    const char* const views[] = {"mixView",   "mainView", "matrixView", "inputView",
                                 "groupView", "dcaView",  "monitorView"};
    cWorld world(false);
    for (auto _ : state)
    {
        state.PauseTiming();
        world.mHolder->SetCurrentlySelectedChannel(world.Channel(eChannelStripInput, 7));
        auto widget = std::make_unique<cRoutingQuickWidget>(*world.mServices, world.mWindow.get());
        widget->setGeometry(0, 0, 790, 600);
        widget->hide();
        PumpUntil([&] { return ViewLoaded(*widget, "inputView"); });
        WaitForBuilder();
        widget->show();
        widget->grabFramebuffer();
        if (everyViewMade)
        {
            PumpUntil([&] {
                return std::all_of(std::begin(views), std::end(views),
                                   [&](const char* view) { return ViewLoaded(*widget, view); });
            });
            WaitForBuilder();
        }
        state.ResumeTiming();
        QElapsedTimer elapsed;
        elapsed.start();
        world.mHolder->SetCurrentlySelectedChannel(world.Channel(eChannelStripMonoAux, 0));
        PumpUntil([&] { return widget->type() == cRoutingQuickWidget::Mix && ViewLoaded(*widget, "mixView"); });
        widget->grabFramebuffer();
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
        state.PauseTiming();
        world.mHolder->SetCurrentlySelectedChannel(nullptr);
        widget.reset();
        WaitForBuilder();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoutingTypeChangeShown)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(BenchIterations(5))
    ->Unit(benchmark::kMillisecond);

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
