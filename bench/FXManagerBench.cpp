// The FX engine's heaviest ticks: all 16 units with every one of their 48
// words changed by messages and handed over in one tick, and the completion
// of a program load on all 16 units (1024 code words each, the configuration,
// every parameter and the code-update handshake). The units run the reverb,
// so the return-EQ parameters compute and write their biquads; the effect
// families' own DSP words are stood in for by routines that apply each word
// at once. "tick_%" gives the share of one 20 ms tick (the library marks the
// inverted rate with an "s"; read the number). The goal: under 10 % of a tick.
// Run it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "FXUnitBank.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace FXManagerBenchDetail
{
constexpr int cUnits = cFXUnitBank::cUnits;
constexpr int cWords = cFXManagerNetObject::cNumberOfFXParameters;

// Every family word is applied at once, as a family does during a load.
class cBenchFXManager : public cFXManagerNetObject
{
public:
    using cFXManagerNetObject::cFXManagerNetObject;
    static cFXManagerNetObjectBase* Create(const sFXManagerNetObjectArgs& args)
    {
        return new cBenchFXManager(args.mName, args.mDriver, args.mFXNum, args.mTapTempo, *args.mStorage,
                                   args.mMonitorManager);
    }

protected:
    bool DispatchToFamily(const sIFXCCParameter& parameter) override
    {
        if (!cFXManagerNetObject::DispatchToFamily(parameter))
            return false;
        ClearParameterChanged(parameter.mType, parameter.mSubType);
        return true;
    }
};

// A status record of the latest version: program and every word a quarter
// (or three quarters) into its range.
std::array<UBYTE, cFXManagerNetObject::cStatusLength> Record(eIFXDSPProgType program, bool second)
{
    std::array<UBYTE, cFXManagerNetObject::cStatusLength> record{};
    cKVNetWriter writer(record.data(), int(record.size()));
    writer.Byte(4);
    writer.Word(UWORD(program));
    const UBYTE name[19] = {'B', 'e', 'n', 'c', 'h'};
    writer.Bytes(name, 19);
    auto word = [&](int i) {
        const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(program, UWORD(i));
        const int span = range.mMax - range.mMin;
        return UWORD(range.mMin + (second ? 3 * span / 4 : span / 4));
    };
    for (int i = 0; i < cWords / 2; ++i)
        writer.Word(word(i));
    writer.Word(22);
    for (int i = cWords / 2; i < cWords; ++i)
        writer.Word(word(i));
    writer.Word(0x8000);
    writer.Word(0x8000);
    return record;
}

class cFXBank : public cFXUnitBank
{
public:
    cFXBank()
        : cFXUnitBank(&cBenchFXManager::Create)
    {
        // X 512 reads back 0 here: each handshake writes its own bit.
        LoadAll(IFX_HALL_REVERB_PROG, false);
        Drain();
    }

    void Recall(eIFXDSPProgType program, bool second)
    {
        const auto record = Record(program, second);
        for (int u = 0; u < cUnits; ++u)
        {
            cKVNetMessage message(cFXManagerNetObject::cStatusLength);
            message.mDestination = Unit(u).GetHandle();
            message.mMethod = M_ALL_SET_CURRENT_STORE;
            std::copy(record.begin(), record.end(), message.Data());
            gRegistryRouter->PostLocalMessage(message);
        }
        gRegistryRouter->SyscallPoll();
    }
    // Every word of every unit as its own parameter message, all delivered.
    void PostEveryWord(bool second)
    {
        for (int u = 0; u < cUnits; ++u)
        {
            const eIFXDSPProgType program = Unit(u).GetStoredProgramType();
            for (int i = 0; i < cWords; ++i)
                PostQuarterWord(u, program, i, second);
        }
        gRegistryRouter->SyscallPoll();
    }
    // Runs whole loads on the manual clock until every unit is idle.
    void LoadAll(eIFXDSPProgType program, bool second)
    {
        Recall(program, second);
        for (int t = 0; t < 40; ++t)
        {
            mClock.mNow += 20;
            DeliverBenchTick();
            Drain();
        }
    }
    // Starts a load on every unit: their returns are muted and their words handed over.
    void StartLoads(eIFXDSPProgType program, bool second)
    {
        Recall(program, second);
        DeliverBenchTick();
    }
};
}

using namespace FXManagerBenchDetail;

namespace FXManagerBenchDetail
{
// Runs one step per iteration on a fresh bank and reports the DSP writes per
// iteration and the tick share; step does its own untimed preparation.
template<typename tStep>
void RunOnBank(benchmark::State& state, tStep step)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cFXBank bank;
        bool second = false;
        double writes = 0;
        for (auto _ : state)
        {
            second = !second;
            step(state, bank, second);
            state.PauseTiming();
            writes += bank.Drain();
            state.ResumeTiming();
        }
        state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
}

// 768 parameter messages (48 on each unit), then the tick that ranges, hands
// over and applies every one of them.
static void BM_EveryWordOfEveryFXUnitInOneTick(benchmark::State& state)
{
    RunOnBank(state, [](benchmark::State&, cFXBank& bank, bool second) {
        bank.PostEveryWord(second);
        DeliverBenchTick();
    });
}
BENCHMARK(BM_EveryWordOfEveryFXUnitInOneTick)->Unit(benchmark::kMicrosecond);

// The last step of a program load on all 16 units at once (alternating
// between two programs, so every unit loads its code).
static void BM_SixteenFXLoadCompletions(benchmark::State& state)
{
    RunOnBank(state, [](benchmark::State& timing, cFXBank& bank, bool second) {
        timing.PauseTiming();
        bank.StartLoads(second ? IFX_ROOM_REVERB_PROG : IFX_HALL_REVERB_PROG, second);
        bank.Drain();
        timing.ResumeTiming();
        for (int u = 0; u < cUnits; ++u)
            bank.Unit(u).CompleteLoadFXDSPProgram();
    });
}
BENCHMARK(BM_SixteenFXLoadCompletions)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
