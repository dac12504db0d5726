// The east zone rebuilt after a mixer configuration change, at scale 1.5:
// three pages of a first compressor block over a second one, each rebuilt
// from its stored page once the system builder is idle. Measured is the
// longest the GUI thread was held at once, as the lateness of a 1 ms timer,
// from the change until every page is built and the builder idle. Beside it,
// in the same iteration, the same number of network objects made and linked
// as bare probes, and plain widgets as many as the pages hold, measured the
// same way. The goal: no stall over one 20 ms tick, "goal_met" 1; "ratio" is
// the zone's stall over the probes'.

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/East/EastSoftPage.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "TouchScreen/Forms/East/cEastComponentForm.h"
#include "TouchScreen/Forms/East/cEastComponentPage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EastZoneRebuildBenchDetail
{
constexpr double cScale = 1.5;
constexpr double cTickMs = 20.0;

sSoftControlBlock Block(eSoftRotaryBlockType type)
{
    sSoftControlBlock block;
    block.mRotaryBlockType = type;
    block.mFollowMode = eSoftRotaryFollowSel;
    block.mFurtherValue1 = eRGBLEDCyan;
    block.mFurtherValue2 = eRGBLEDGreen;
    block.mFurtherValue3 = eRGBLEDRed;
    return block;
}

// The page as the surface's manager posts it to a page object.
void DeliverPage(cSoftRotaryControlPageNetObject* object)
{
    cKVNetMessage message(sEastSoftPage::cMessageLength);
    UWORD position = 0;
    AddSoftPageToKVNetMessage(message, position, Block(eSoftRotaryBlockComp1));
    AddSoftPageToKVNetMessage(message, position, Block(eSoftRotaryBlockComp2));
    message.mDestination = object->GetHandle();
    message.mMethod = cSoftRotaryControlPageNetObject::P_PAGE;
    gRegistryRouter->PostLocalMessage(message);
    gRegistryRouter->SyscallPoll();
}

// The longest the GUI thread went without running a 1 ms timer, in ms, from
// start() until done() holds; ticks and events are worked off meanwhile.
double LongestStall(const std::function<void()>& start, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    timer.start();
    last = clock.nsecsElapsed();
    start();
    int quiet = 0;
    while (quiet < 5)
    {
        DeliverBenchTick();
        QCoreApplication::processEvents();
        quiet = done() ? quiet + 1 : 0;
    }
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    return std::max(0.0, double(longest) * 1e-6 - 1.0);
}

class cBareProbe : public cNetObject
{
public:
    explicit cBareProbe(const char* name)
        : cNetObject(name, 4, false, false)
    {
    }
    ~cBareProbe() override { Unregister(); }
};
} // namespace EastZoneRebuildBenchDetail

static void BM_EastZoneRebuild(benchmark::State& state)
{
    using namespace EastZoneRebuildBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchUIConfiguration configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cProjectUIUtility::Init();
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->Init();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        DrainBenchTicksAndEvents();
        holder->SetCurrentlySelectedChannel(holder->GetChannelManager()->GetChannel(eChannelStripInput, 0));
        DrainBenchTicksAndEvents();

        auto zone = std::make_unique<cEastComponentForm>(services, TOUCH_SCREEN_TYPE_PROCESSING, nullptr);
        zone->show();
        for (int page = 0; page < cEastComponentForm::cPages; ++page)
            DeliverPage(zone->GetPage(page)->GetPageNetObject());
        DrainBenchTicksAndEvents();
        const auto rebuilt = [&] {
            if (cBuilderIdleWait::SystemBuilderBusy())
                return false;
            for (int page = 0; page < cEastComponentForm::cPages; ++page)
                if (zone->GetPage(page)->WaitingRebuilds() != 0 || !zone->GetPage(page)->GetTopBlock())
                    return false;
            return true;
        };
        int widgets = 0;
        for (int page = 0; page < cEastComponentForm::cPages; ++page)
            widgets += zone->GetPage(page)->findChildren<QWidget*>().size();
        const int objects = 20 * cEastComponentForm::cPages;

        double zoneStall = 0.0;
        double probeStall = 0.0;
        for (auto _ : state)
        {
            zoneStall = std::max(zoneStall, LongestStall([&] { zone->MixerConfigurationChanged(false); }, rebuilt));
            std::vector<std::unique_ptr<cBareProbe>> probes;
            std::vector<std::unique_ptr<QWidget>> plain;
            probeStall = std::max(
                probeStall,
                LongestStall(
                    [&] {
                        QWidget* root = new QWidget;
                        plain.emplace_back(root);
                        for (int i = 1; i < widgets; ++i)
                            new QWidget(root);
                        root->show();
                        cSyscallPollLocker lock;
                        for (int i = 0; i < objects; ++i)
                            probes.push_back(std::make_unique<cBareProbe>(("Bare probe " + std::to_string(i)).c_str()));
                        for (int i = 1; i < objects; ++i)
                            PostBenchSubscription(probes[size_t(i - 1)]->GetHandle(), probes[size_t(i)]->GetHandle(),
                                                  PARAMETER_BASE, PARAMETER_BASE);
                    },
                    [] { return !cBuilderIdleWait::SystemBuilderBusy(); }));
            {
                cSyscallPollLocker lock;
                probes.clear();
            }
            plain.clear();
            DrainBenchTicksAndEvents();
        }
        state.counters["stall_ms"] = zoneStall;
        state.counters["probe_stall_ms"] = probeStall;
        state.counters["ratio"] = probeStall > 0.0 ? zoneStall / probeStall : 0.0;
        state.counters["widgets"] = widgets;
        state.counters["goal_met"] = zoneStall <= cTickMs ? 1 : 0;
        zone.reset();
        DrainBenchTicksAndEvents();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_EastZoneRebuild)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(EastZoneRebuildBenchDetail::cScale);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
