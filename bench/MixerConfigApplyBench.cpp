// A mixer configuration applied in the whole program offline, as the "Mixer
// Config" form applies it (the current settings stored as their scene, the
// configuration with two more mono auxes and one more stereo group sent to
// the engine, the settings recalled once the engine has taken it and the
// program's screens are told), timed from the request to the recall's report
// (the form's confirmation), beside the program's start to its connected
// offline state, each in a child process of its own. The goal: under 2 s
// ("goal_met" 1). The child writes the three steps' own times on standard
// error. Run it through scripts/vantor-bench.

#include "BenchProgramStart.h"

#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QEventLoop>

#include <array>

namespace
{
// Longer than any step may take: the form gives up after 20 s.
constexpr int cApplyLimitMs = 60000;

// The three steps' times, or negative times when the apply did not end.
std::array<double, 3> ApplyOnce()
{
    std::array<double, 3> steps = {-1.0, -1.0, -1.0};
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSceneManagerIntermediateClient* scenes = holder ? holder->GetSceneManagerIntermediateClient() : nullptr;
    cDedodUriDiscoveryObject* discovery =
        cDiscovery::Instance() ? cDiscovery::Instance()->GetDedodUriDiscoveryObject() : nullptr;
    if (!scenes || !discovery)
        return steps;
    QEventLoop loop;
    QElapsedTimer clock;
    int step = 0;
    sMixerConfigurationSettings wanted = discovery->GetMixerConfiguration();
    wanted.mNumberOfMonoAuxes = UBYTE(wanted.mNumberOfMonoAuxes + 2);
    wanted.mNumberOfStereoGroups = UBYTE(wanted.mNumberOfStereoGroups + 1);
    const auto answered = [&](int expected) {
        if (step != expected)
            return false;
        steps[size_t(step++)] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        return true;
    };
    // The answers come as the form takes them: on the GUI thread.
    QObject::connect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, &loop, [&]() {
        if (!answered(0))
            return;
        cSyscallPollLocker lock;
        discovery->SendMixerConfigurationSetMessage(wanted, false);
    });
    QObject::connect(holder, &cUIManagerHolder::MixerConfigurationChanged, &loop, [&]() {
        if (!answered(1))
            return;
        cSyscallPollLocker lock;
        scenes->RecallCurrentSettings();
    });
    QObject::connect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, &loop, [&]() {
        if (answered(2))
            loop.quit();
    });
    QTimer::singleShot(cApplyLimitMs, &loop, &QEventLoop::quit);
    clock.start();
    {
        cSyscallPollLocker lock;
        scenes->StoreCurrentSettings();
    }
    loop.exec();
    if (step != 3)
        steps = {-1.0, -1.0, -1.0};
    return steps;
}

void BM_MixerConfigApplyOffline(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The child reports the whole apply, and its steps on standard error.
        const sBenchRun apply = BenchRunInChild([] {
            double total = -1.0;
            const bool ran = BenchOnWholeProgramHomeScreen([&] {
                const std::array<double, 3> measured = ApplyOnce();
                if (measured[2] >= 0)
                    total = measured[0] + measured[1] + measured[2];
                std::fprintf(stderr, "steps %.1f %.1f %.1f\n", measured[0], measured[1], measured[2]);
            });
            return ran ? total : -1.0;
        });
        const sBenchRun start = BenchRunInChild(
            [] { return BenchStartToConnectedOffline([] { return std::make_unique<cApplicationPartFactory>(); }); });
        if (apply.mMilliseconds < 0 || start.mMilliseconds < 0)
        {
            state.SkipWithError("the program did not start or the apply did not end");
            return;
        }
        state.SetIterationTime(apply.mMilliseconds / 1000.0);
        state.counters["apply_ms"] = apply.mMilliseconds;
        state.counters["start_ms"] = start.mMilliseconds;
        state.counters["ratio"] = apply.mMilliseconds / start.mMilliseconds;
        state.counters["goal_met"] = apply.mMilliseconds < 2000.0 ? 1 : 0;
    }
}
BENCHMARK(BM_MixerConfigApplyOffline)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return BenchWholeProgramMain(argc, argv);
}
