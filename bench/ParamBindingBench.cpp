// A screen of 512 controls on engine parameters, every one changing every
// tick: bound by parameter bindings, and bound by today's continuous
// drivers (the QML signal/slot driver, linked both ways). Each runs alone
// against the same stand-in "Input Mixer" (which keeps and counts what it
// is sent and informs its subscribers), in two directions: the user moves
// every control (set on the GUI thread, sent to the engine), or the engine
// moves every parameter (informed, shown on the GUI thread). One iteration
// is one tick with its GUI events. The bindings' run reports "ratio": its
// time over the drivers' time in the same direction, measured earlier in
// the same run; the goal is at most 1.2.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include <memory>
#include <string>
#include <vector>

namespace ParamBindingBenchDetail
{
constexpr int cControls = 512;
constexpr int cMixes = 4; // inputs 0 to 127, sends to mixes 0 to 3
enum eDirection
{
    eUserMoves = 0,
    eEngineMoves = 1,
};

// Seconds per tick of the drivers' run, by direction; 0 until it ran.
double gDriverTickSeconds[2] = {0, 0};

UWORD MethodOf(int control)
{
    return ParameterFamily::Method(InputMixerProtocol::eSendLevel, UBYTE(control / cMixes), UBYTE(control % cMixes));
}

UWORD ValueAt(int tick, int control)
{
    return UWORD((tick * 7919 + control * 31) & 0xFFFF);
}

// "Input Mixer" as far as its send levels go.
class cEngineStandIn : public cNetObject
{
public:
    cEngineStandIn()
        : cNetObject(InputMixerProtocol::cName, InputMixerProtocol::cNumberOfParameters, false, false)
        , mLevels(cControls, 0)
    {
    }
    ~cEngineStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        const int control = ControlOf(message.mMethod);
        if (control < 0)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        cKVNetReader reader(message);
        const UWORD level = reader.Word();
        if (!reader.Complete("Send level"))
            return;
        mLevels[size_t(control)] = level;
        ++mReceived;
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const int control = ControlOf(sourceMethod);
        if (control >= 0)
            SendUWORD(connectionId, handle, destinationMethod, mLevels[size_t(control)]);
        else
            cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
    // Every level moved, and its subscribers told.
    void MoveAll(int tick)
    {
        for (int control = 0; control < cControls; ++control)
        {
            mLevels[size_t(control)] = ValueAt(tick, control);
            InformSubscribersUWORD(MethodOf(control), mLevels[size_t(control)]);
        }
    }

    std::vector<UWORD> mLevels;
    long mReceived = 0;

private:
    static int ControlOf(UWORD method)
    {
        const auto decoded = ParameterFamily::Decode<InputMixerProtocol::eFamily>(method);
        if (!decoded || decoded.mAddress.mFamily != InputMixerProtocol::eSendLevel || decoded.mAddress.mIndex >= cMixes)
            return -1;
        return decoded.mAddress.mBus * cMixes + decoded.mAddress.mIndex;
    }
};

// Ticks until the system builder has made every link asked for.
bool LinkAll()
{
    for (int i = 0; i < 10000; ++i)
    {
        DeliverBenchTick();
        QCoreApplication::processEvents();
        if (!gSystemBuilder->IsBusy() && gSystemBuilder->GetQueuedCount() == 0)
            return true;
    }
    return false;
}

// One iteration per tick: every control moved from the GUI (set(control,
// value)) or the engine, the tick delivered, the GUI's events run; then
// checks that the last values arrived (shown(control) on the GUI). Returns
// the seconds per tick.
template<typename tSet, typename tShown>
double RunTicks(benchmark::State& state, cEngineStandIn& engine, tSet set, tShown shown)
{
    const auto direction = eDirection(state.range(0));
    if (!LinkAll())
    {
        state.SkipWithError("links not made");
        return 0;
    }
    int tick = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        ++tick;
        if (direction == eUserMoves)
        {
            for (int control = 0; control < cControls; ++control)
                set(control, ValueAt(tick, control));
        }
        else
        {
            cSyscallPollLocker lock;
            engine.MoveAll(tick);
        }
        DeliverBenchTick();
        QCoreApplication::processEvents();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    for (int control = 0; control < cControls; ++control)
    {
        const int expected = ValueAt(tick, control);
        const int actual = direction == eUserMoves ? engine.mLevels[size_t(control)] : shown(control);
        if (actual != expected)
        {
            state.SkipWithError("a value did not arrive within its tick");
            return 0;
        }
    }
    state.counters["controls"] = cControls;
    ReportTickShare(state);
    return state.iterations() > 0 ? spent.count() / double(state.iterations()) : 0;
}
} // namespace ParamBindingBenchDetail

static void BM_ContinuousDrivers(benchmark::State& state)
{
    using namespace ParamBindingBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cEngineStandIn engine;
        std::vector<std::unique_ptr<cQtSignalSlotContinuousControllerDriver>> drivers;
        for (int control = 0; control < cControls; ++control)
        {
            const std::string name = "Send Driver " + std::to_string(control);
            drivers.emplace_back(new cQtSignalSlotContinuousControllerDriver(name.c_str()));
            drivers.back()->Link(InputMixerProtocol::cName, MethodOf(control), 0, true);
        }
        gDriverTickSeconds[state.range(0)] = RunTicks(
            state, engine, [&](int control, UWORD value) { drivers[size_t(control)]->SetNetworkValue(value); },
            [&](int control) { return drivers[size_t(control)]->GetNetworkValue(); });
        drivers.clear();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ContinuousDrivers)
    ->ArgName("engine_moves")
    ->Arg(ParamBindingBenchDetail::eUserMoves)
    ->Arg(ParamBindingBenchDetail::eEngineMoves)
    ->Unit(benchmark::kMicrosecond);

static void BM_ParamBindings(benchmark::State& state)
{
    using namespace ParamBindingBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cEngineStandIn engine;
        std::vector<std::unique_ptr<cParamBinding>> bindings;
        for (int control = 0; control < cControls; ++control)
            bindings.emplace_back(new cParamBinding(QString::fromLatin1(InputMixerProtocol::cName),
                                                    InputMixerProtocol::eSendLevel, control / cMixes,
                                                    control % cMixes));
        const double seconds = RunTicks(
            state, engine, [&](int control, UWORD value) { bindings[size_t(control)]->setValue(value); },
            [&](int control) { return bindings[size_t(control)]->value(); });
        const double drivers = gDriverTickSeconds[state.range(0)];
        if (seconds > 0 && drivers > 0)
            state.counters["ratio"] = seconds / drivers;
        bindings.clear();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ParamBindings)
    ->ArgName("engine_moves")
    ->Arg(ParamBindingBenchDetail::eUserMoves)
    ->Arg(ParamBindingBenchDetail::eEngineMoves)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
