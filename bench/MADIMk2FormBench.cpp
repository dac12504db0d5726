// A MADI Mk2 card's tab following the card: 100 configurations, each
// changing every link pair's rate and redundancy and the routing, sent by
// the card and applied through the form's status object into the QML view
// and drawn, beside the status object alone taking the same configurations,
// in the same run (processor time of the GUI thread, which is also the
// pump). Goal: under 5 ms of GUI time per configuration.

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cPortBPlusMADIMk2UIStatus.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace MADIMk2FormBenchDetail
{
constexpr int cConfigurations = 100;
constexpr char cFormCard[] = "Port B MADI Mk2 Status - Port 1";
constexpr char cAloneCard[] = "Port B MADI Mk2 Status - Port 2";

// The card's object: sends its subscribers a configuration.
class cCard : public cNetObject
{
public:
    explicit cCard(const char* name)
        : cNetObject(name, QuorlProtocol::cNumberOfParameters, false, false)
    {
    }
    ~cCard() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void Send(const std::vector<UBYTE>& config) { InformSubscribersBytes(QuorlProtocol::P_CONFIGURATION, config); }
};

// Configuration n: every pair at a rate of its own, redundant at 48k and on
// every other configuration otherwise, the blocks and starts moving along.
std::vector<UBYTE> Configuration(int n)
{
    std::vector<UBYTE> bytes(QuorlProtocol::cConfigLength, 0);
    for (int pair = 0; pair < 4; ++pair)
    {
        const UBYTE rate = UBYTE((n + pair) % 3);
        bytes[size_t(pair)] = rate == 0 || n % 2 == 0 ? 1 : 0;
        for (int link = 2 * pair; link <= 2 * pair + 1; ++link)
        {
            bytes[size_t(20 + 5 * link)] = rate;
            bytes[size_t(16 + 5 * link)] = UBYTE((n + link) % 2);
            bytes[size_t(8 + link)] = UBYTE(rate == 0 ? 2 * ((n + link) % 2) : (n + link) % 4);
        }
    }
    for (int block = 0; block < 4; ++block)
        bytes[size_t(4 + block)] = UBYTE((n + 2 * block) % 8);
    return bytes;
}

void Drain()
{
    for (int i = 0; i < 200 && cBuilderIdleWait::SystemBuilderBusy(); ++i)
        DrainBenchTicksAndEvents();
    DrainBenchTicksAndEvents();
}

// One configuration from the card to its subscribers, applied; with a view,
// drawn. Returns the GUI thread's processor seconds.
double Apply(cCard& card, const std::vector<UBYTE>& config, cMADIMk2OptionCardForm* view, double* drawn = nullptr)
{
    const double start = ThreadCpuSeconds();
    {
        cSyscallPollLocker lock;
        card.Send(config);
    }
    gRegistryRouter->SyscallPoll();
    QCoreApplication::processEvents();
    const double applied = ThreadCpuSeconds();
    if (view)
        view->grabFramebuffer();
    if (drawn)
        *drawn += ThreadCpuSeconds() - applied;
    return ThreadCpuSeconds() - start;
}
} // namespace MADIMk2FormBenchDetail

static void BM_MADIMk2FormConfigurations(benchmark::State& state)
{
    using namespace MADIMk2FormBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        RegisterKVNetDriversQmlTypes();
        cQMLEngineManager::Instance();
        auto formCard = std::make_unique<cCard>(cFormCard);
        auto aloneCard = std::make_unique<cCard>(cAloneCard);
        std::unique_ptr<cPortBPlusMADIMk2UIStatus> alone;
        {
            cSyscallPollLocker lock;
            alone = std::make_unique<cPortBPlusMADIMk2UIStatus>("MADI Mk2 Bench Status Alone", cAloneCard);
        }
        auto view = std::make_unique<cMADIMk2OptionCardForm>(0, nullptr, nullptr);
        view->show();
        Drain();
        if (!view->rootObject())
            state.SkipWithError("the MADI Mk2 form's QML did not load");
        std::vector<std::vector<UBYTE>> configs;
        for (int n = 0; n < cConfigurations; ++n)
            configs.push_back(Configuration(n));

        double formSeconds = 0, aloneSeconds = 0, drawSeconds = 0;
        int applied = 0;
        for (auto _ : state)
        {
            double round = 0;
            for (const std::vector<UBYTE>& config : configs)
            {
                round += Apply(*formCard, config, view.get(), &drawSeconds);
                aloneSeconds += Apply(*aloneCard, config, nullptr);
                ++applied;
            }
            formSeconds += round;
            state.SetIterationTime(round / cConfigurations);
        }
        const double formMs = applied ? formSeconds / applied * 1000.0 : 0;
        const double aloneMs = applied ? aloneSeconds / applied * 1000.0 : 0;
        state.counters["form_config_ms"] = formMs;
        state.counters["status_alone_config_ms"] = aloneMs;
        state.counters["configurations"] = applied;
        state.counters["form_draw_ms"] = applied ? drawSeconds / applied * 1000.0 : 0;
        const double ratio = aloneMs > 0 ? formMs / aloneMs : 0;
        state.counters["ratio"] = ratio;
        state.counters["goal_met"] = formMs > 0 && formMs < 5.0 ? 1 : 0;

        view.reset();
        DrainBenchTicksAndEvents();
        {
            cSyscallPollLocker lock;
            alone.reset();
        }
        aloneCard.reset();
        formCard.reset();
        DrainBenchTicksAndEvents();
        cQMLEngineManager::DeleteInstance();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MADIMk2FormConfigurations)->UseManualTime()->Iterations(BenchIterations(5))->Unit(benchmark::kMicrosecond);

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
