// The message pump's work per tick for a full screen of bound widgets: 200
// value controls (a quarter of them moving each tick, each change sent to a
// subscriber) and 128 meter wrappers each given a level. Beside it, as many
// bare objects ticked and messaged the same way. One iteration is one tick;
// the goal is under 5 % of the 20 ms tick.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace WidgetDriversBenchDetail
{
constexpr int cControls = 200;
constexpr int cMovingEvery = 4;
constexpr int cMeters = 128;

// A ticked object that informs its subscriber of a new word when told to move.
class cBareControl : public cNetObject
{
public:
    explicit cBareControl(const char* name)
        : cNetObject(name, 1, true, false)
    {
    }
    ~cBareControl() override { Unregister(); }
    void ActionTick() override
    {
        if (mValue != mSent)
        {
            mSent = mValue;
            InformSubscribersUWORD(PARAMETER_BASE, mSent);
        }
    }
    UWORD mValue = 0;
    UWORD mSent = 0;
};

// An object that keeps the last word it is given.
class cBareMeter : public cNetObject
{
public:
    explicit cBareMeter(const char* name)
        : cNetObject(name, 2, false, false)
    {
    }
    ~cBareMeter() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE && message.mLength >= 2)
            mLevel = message.GetDataBufferSWORD(0);
    }
    SWORD mLevel = 0;
};

void PostLevel(UWORD handle, UWORD method, SWORD level)
{
    cKVNetMessage message(4);
    message.mDestination = handle;
    message.mMethod = method;
    message.SetDataBufferSWORD(0, level);
    message.SetDataBufferSWORD(2, level);
    gRegistryRouter->PostLocalMessage(message);
}

std::string Name(const char* prefix, int i)
{
    return std::string(prefix) + std::to_string(i);
}
} // namespace WidgetDriversBenchDetail

namespace WidgetDriversBenchDetail
{
// One tick per iteration: a quarter of the controls moved by move(i, tick),
// a level posted to every meter, the tick delivered. The texts of moved
// controls go to the GUI thread, outside the pump's work.
template<typename tMove>
void RunTicks(benchmark::State& state, const cBenchCountingListener& listener, const std::vector<UWORD>& meterHandles,
              tMove move)
{
    gRegistryRouter->SyscallPoll();
    DeliverBenchTick();
    int tick = 0;
    for (auto _ : state)
    {
        ++tick;
        for (int i = tick % cMovingEvery; i < cControls; i += cMovingEvery)
            move(i, tick);
        for (size_t i = 0; i < meterHandles.size(); ++i)
            PostLevel(meterHandles[i], PARAMETER_BASE, SWORD(-12288 + (tick * 97 + int(i) * 31) % 12288));
        DeliverBenchTick();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["controls"] = cControls;
    state.counters["meters"] = double(meterHandles.size());
    state.counters["sent"] = benchmark::Counter(double(listener.Informs()), benchmark::Counter::kAvgIterations);
    ReportTickShare(state);
}
} // namespace WidgetDriversBenchDetail

static void BM_BoundScreenTick(benchmark::State& state)
{
    using namespace WidgetDriversBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cBenchCountingListener listener("Listener");
        std::vector<std::unique_ptr<cFaderWidget>> faders;
        std::vector<std::unique_ptr<cMeterWidget>> meters;
        std::vector<UWORD> meterHandles;
        for (int i = 0; i < cControls; ++i)
        {
            faders.emplace_back(new cFaderWidget(nullptr));
            auto* wrapper =
                new cUserControlDriverWrapper(&gFormatGainOneDP, faders.back().get(), Name("Control ", i).c_str(), 0,
                                              0x8A00, true, nullptr, cUserControl::ABSOLUTE);
            listener.SubscribeTo(wrapper->GetAudioObject()->GetHandle(), PARAMETER_BASE);
        }
        for (int i = 0; i < cMeters; ++i)
        {
            meters.emplace_back(new cMeterWidget(nullptr));
            meters.back()->Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT, nullptr, 0);
            auto* wrapper = new cMeterWidgetDriverWrapper(meters.back().get(), Name("Meter ", i).c_str());
            meterHandles.push_back(wrapper->GetDisplayDriver()->GetAudioObject()->GetHandle());
        }
        RunTicks(state, listener, meterHandles,
                 [&](int i, int tick) { faders[i]->UpdateToPos(float((tick * 7 + i) % 100) / 100.0f); });
        meters.clear();
        faders.clear();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_BoundScreenTick)->Unit(benchmark::kMicrosecond);

static void BM_BareObjectsTick(benchmark::State& state)
{
    using namespace WidgetDriversBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cBenchCountingListener listener("Listener");
        std::vector<std::unique_ptr<cBareControl>> controls;
        std::vector<std::unique_ptr<cBareMeter>> meters;
        std::vector<UWORD> meterHandles;
        for (int i = 0; i < cControls; ++i)
        {
            controls.emplace_back(new cBareControl(Name("Control ", i).c_str()));
            listener.SubscribeTo(controls.back()->GetHandle(), PARAMETER_BASE);
        }
        for (int i = 0; i < cMeters; ++i)
        {
            meters.emplace_back(new cBareMeter(Name("Meter ", i).c_str()));
            meterHandles.push_back(meters.back()->GetHandle());
        }
        RunTicks(state, listener, meterHandles,
                 [&](int i, int tick) { controls[i]->mValue = UWORD((tick * 7 + i) % 100 * 354); });
        meters.clear();
        controls.clear();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_BareObjectsTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
