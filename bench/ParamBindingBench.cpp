// Controls on engine parameters, every one changing every tick: one control
// (the cost of one value change) and a screen of 200. Bound three ways: by
// hand-written continuous drivers (the QML signal/slot driver, linked both
// ways: the baseline), by parameter bindings made in C++, and by parameter
// bindings declared in QML and read and written through their properties,
// as a QML control does. Each runs alone against the same stand-in "Input
// Mixer" (which keeps and counts what it is sent and informs its
// subscribers), in two directions: the user moves every control (set on
// the GUI thread, sent to the engine), or the engine moves every parameter
// (informed, shown on the GUI thread). One iteration is one tick with its
// GUI events. The bindings' runs report "ratio": their time over the
// drivers' time with the same direction and count, measured earlier in the
// same run; the goal is at most 1.2. Here the message pump runs on the GUI
// thread, so a driver's signal of an engine value reaches its control at
// once, while a binding always hands its value to the GUI thread queued (as
// it must from the program's pump thread); "ratio_queued" compares with
// drivers whose engine values reach the controls queued, as in the program.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include <QQmlComponent>
#include <QMetaProperty>
#include <QQmlEngine>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ParamBindingBenchDetail
{
// The most controls of a run.
constexpr int cMostControls = 512;
constexpr int cMixes = 4; // inputs 0 to 127, sends to mixes 0 to 3
enum eDirection
{
    eUserMoves = 0,
    eEngineMoves = 1,
};

// Seconds per tick of the drivers' run, by direction and number of
// controls; missing until it ran. The second as in the program, where the
// message pump has a thread of its own and a driver's signal of a value
// from the engine reaches the GUI thread queued (here the pump runs on the
// GUI thread, where it arrives at once).
std::map<std::pair<int, int>, double> gDriverTickSeconds;
std::map<std::pair<int, int>, double> gQueuedDriverTickSeconds;

int ControlsOf(const benchmark::State& state)
{
    return int(state.range(1));
}

void ReportRatio(benchmark::State& state, double seconds)
{
    const std::pair<int, int> run{int(state.range(0)), ControlsOf(state)};
    const auto report = [&](const std::map<std::pair<int, int>, double>& baseline, const char* counter) {
        const auto drivers = baseline.find(run);
        if (seconds > 0 && drivers != baseline.end() && drivers->second > 0)
            state.counters[counter] = seconds / drivers->second;
    };
    report(gDriverTickSeconds, "ratio");
    report(gQueuedDriverTickSeconds, "ratio_queued");
}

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
        , mLevels(cMostControls, 0)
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
    // The first controls' levels moved, and their subscribers told.
    void MoveAll(int tick, int controls)
    {
        for (int control = 0; control < controls; ++control)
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

// What each control shows (shown, one per binding), told by its binding's
// signal as a QML control is; the connections go with controls.
void Tell(const std::vector<std::unique_ptr<cParamBinding>>& bindings, QObject& controls, std::vector<int>& shown)
{
    shown.assign(bindings.size(), -1);
    for (size_t control = 0; control < bindings.size(); ++control)
    {
        cParamBinding* binding = bindings[control].get();
        QObject::connect(binding, &cParamBinding::valueChanged, &controls,
                         [&shown, binding, control] { shown[control] = binding->value(); });
    }
}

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
    const int controls = ControlsOf(state);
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
            for (int control = 0; control < controls; ++control)
                set(control, ValueAt(tick, control));
        }
        else
        {
            cSyscallPollLocker lock;
            engine.MoveAll(tick, controls);
        }
        DeliverBenchTick();
        QCoreApplication::processEvents();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    for (int control = 0; control < controls; ++control)
    {
        const int expected = ValueAt(tick, control);
        const int actual = direction == eUserMoves ? engine.mLevels[size_t(control)] : shown(control);
        if (actual != expected)
        {
            state.SkipWithError("a value did not arrive within its tick");
            return 0;
        }
    }
    state.counters["controls"] = controls;
    ReportTickShare(state);
    return state.iterations() > 0 ? spent.count() / double(state.iterations()) : 0;
}
} // namespace ParamBindingBenchDetail

// The hand-written drivers; the engine's values told to the controls at
// once, or (queued) through the GUI thread's queue.
static void RunContinuousDrivers(benchmark::State& state, bool queued)
{
    using namespace ParamBindingBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cEngineStandIn engine;
        std::vector<std::unique_ptr<cQtSignalSlotContinuousControllerDriver>> drivers;
        for (int control = 0; control < ControlsOf(state); ++control)
        {
            const std::string name = "Send Driver " + std::to_string(control);
            drivers.emplace_back(new cQtSignalSlotContinuousControllerDriver(name.c_str()));
            drivers.back()->Link(ParameterLink::AtMethod(InputMixerProtocol::cName, MethodOf(control)), 0, true);
        }
        // What the control shows, told by the driver's signal as a QML control is.
        QObject controls;
        std::vector<int> shown(drivers.size(), -1);
        for (size_t control = 0; control < drivers.size(); ++control)
        {
            cQtSignalSlotContinuousControllerDriver* driver = drivers[control].get();
            QObject::connect(
                driver, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, &controls,
                [&shown, driver, control] { shown[control] = driver->GetNetworkValue(); },
                queued && state.range(0) == eEngineMoves ? Qt::QueuedConnection : Qt::DirectConnection);
        }
        (queued ? gQueuedDriverTickSeconds : gDriverTickSeconds)[{int(state.range(0)), ControlsOf(state)}] = RunTicks(
            state, engine, [&](int control, UWORD value) { drivers[size_t(control)]->SetNetworkValue(value); },
            [&](int control) { return shown[size_t(control)]; });
        drivers.clear();
    }
    UninitialiseSyscall();
}
static void BM_ContinuousDrivers(benchmark::State& state)
{
    RunContinuousDrivers(state, false);
}
BENCHMARK(BM_ContinuousDrivers)
    ->ArgNames({"engine_moves", "controls"})
    ->ArgsProduct({{ParamBindingBenchDetail::eUserMoves, ParamBindingBenchDetail::eEngineMoves}, {1, 200}})
    ->Unit(benchmark::kMicrosecond);

static void BM_ContinuousDriversQueued(benchmark::State& state)
{
    RunContinuousDrivers(state, true);
}
BENCHMARK(BM_ContinuousDriversQueued)
    ->ArgNames({"engine_moves", "controls"})
    ->ArgsProduct({{ParamBindingBenchDetail::eEngineMoves}, {1, 200}})
    ->Unit(benchmark::kMicrosecond);

static void BM_ParamBindings(benchmark::State& state)
{
    using namespace ParamBindingBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cEngineStandIn engine;
        std::vector<std::unique_ptr<cParamBinding>> bindings;
        for (int control = 0; control < ControlsOf(state); ++control)
            bindings.emplace_back(new cParamBinding(QString::fromLatin1(InputMixerProtocol::cName),
                                                    InputMixerProtocol::eSendLevel, control / cMixes,
                                                    control % cMixes));
        QObject controls;
        std::vector<int> shown;
        Tell(bindings, controls, shown);
        const double seconds = RunTicks(
            state, engine, [&](int control, UWORD value) { bindings[size_t(control)]->setValue(value); },
            [&](int control) { return shown[size_t(control)]; });
        ReportRatio(state, seconds);
        bindings.clear();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ParamBindings)
    ->ArgNames({"engine_moves", "controls"})
    ->ArgsProduct({{ParamBindingBenchDetail::eUserMoves, ParamBindingBenchDetail::eEngineMoves}, {1, 200}})
    ->Unit(benchmark::kMicrosecond);

// Each binding declared in QML, as a form's QML declares it, and set
// through its "value" property.
static void BM_QmlParamBindings(benchmark::State& state)
{
    using namespace ParamBindingBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
        cEngineStandIn engine;
        QQmlEngine qml;
        QQmlComponent component(&qml);
        component.setData("import KVDrivers 1.0\n"
                          "ParamBinding { object: \"Input Mixer\"; family: InputMixer.SendLevel }\n",
                          QUrl(QStringLiteral("qrc:/bench/SendBinding.qml")));
        std::vector<std::unique_ptr<cParamBinding>> bindings;
        for (int control = 0; control < ControlsOf(state) && component.isReady(); ++control)
        {
            QObject* binding = component.beginCreate(qml.rootContext());
            binding->setProperty("bus", control / cMixes);
            binding->setProperty("index", control % cMixes);
            component.completeCreate();
            bindings.emplace_back(qobject_cast<cParamBinding*>(binding));
        }
        if (!component.isReady())
            state.SkipWithError(component.errorString().toLatin1().constData());
        else
        {
            // Written through the property, as the QML engine writes it.
            const QMetaProperty value =
                cParamBinding::staticMetaObject.property(cParamBinding::staticMetaObject.indexOfProperty("value"));
            QObject controls;
            std::vector<int> shown;
            Tell(bindings, controls, shown);
            const double seconds = RunTicks(
                state, engine,
                [&](int control, UWORD word) { value.write(bindings[size_t(control)].get(), int(word)); },
                [&](int control) { return shown[size_t(control)]; });
            ReportRatio(state, seconds);
        }
        bindings.clear();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_QmlParamBindings)
    ->ArgNames({"engine_moves", "controls"})
    ->ArgsProduct({{ParamBindingBenchDetail::eUserMoves, ParamBindingBenchDetail::eEngineMoves}, {1, 200}})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
