// The message pump's tick with the routing screen's rows in the process: the
// screen shown for an input, shown for a main in 5.1, and hidden, beside the
// tick of the same user interface without the screen, in the same run (each
// pair of ticks taken in turn, processor time). Goal: the screen adds less
// than a tenth of a 20 ms tick. Also reported: the longest hold of the pump
// lock while a mixer change rebuilds the rows.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QCoreApplication>
#include <QWidget>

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
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cConfiguration configuration;
        if (which == eSurroundMainShown)
            configuration.mMixer.mMainMixMode = eMainMix51Surround;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->Init();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        WaitForBuilder();
        QWidget window;
        window.resize(790, 600);
        window.show();
        double with = 0, without = 0, longestHold = 0;
        {
            // The same user interface without the screen first: its tick.
            for (auto _ : state)
            {
                state.PauseTiming();
                without += TicksSeconds();
                auto widget = std::make_unique<cRoutingQuickWidget>(services, &window);
                widget->setGeometry(0, 0, 790, 600);
                if (which != eHidden)
                    widget->show();
                cChannel* channel = which == eSurroundMainShown
                                        ? holder->GetChannelManager()->GetChannel(eChannelStripMain, 0)
                                        : holder->GetChannelManager()->GetChannel(eChannelStripInput, 7);
                holder->SetCurrentlySelectedChannel(channel);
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
                    holder->NewMixerConfiguration(false);
                    WaitForBuilder();
                    longestHold = std::max(longestHold, probe.LongestMilliseconds());
                }
                holder->SetCurrentlySelectedChannel(nullptr);
                widget.reset();
                WaitForBuilder();
                state.ResumeTiming();
            }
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
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_TickWithRoutingScreen)
    ->Arg(RoutingScreenBenchDetail::eInputShown)
    ->Arg(RoutingScreenBenchDetail::eSurroundMainShown)
    ->Arg(RoutingScreenBenchDetail::eHidden)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qgetenv("QT_QUICK_BACKEND").isEmpty())
        qputenv("QT_QUICK_BACKEND", QByteArray("software"));
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
