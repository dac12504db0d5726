// The effect families' heaviest tick: all 16 FX units, each running a
// program of a heavy family, change every word of their program and one tick
// of every unit applies them: the gated reverbs recompute their weights, the
// reverbs write their whole reflection model (the 160 ms update wait has run
// out before the timed tick), the multiband compressors their bands and 12
// crossover filters, the dynamic EQs their detector records and filters, the
// pitch shifters their window. The words alternate between a quarter and
// three quarters of each range, so every word changes every iteration.
// "tick_%" gives the share of one 20 ms tick (the library marks the inverted
// rate with an "s"; read the number). The goal: under 10 % of a tick.
// Run it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "FXUnitBank.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace FXFamiliesBenchDetail
{
constexpr int cUnits = cFXUnitBank::cUnits;
constexpr int cWords = cFXManagerNetObject::cNumberOfFXParameters;

// The program of each unit: gated reverbs, the four reverbs, multiband
// compressors, dynamic EQs and pitch shifters.
constexpr eIFXDSPProgType cPrograms[cUnits] = {
    IFX_GATED_VERB_PROG,
    IFX_CLASSIC_REVERB_PROG,
    IFX_MULTI_B_COMP_FOUR_PROG,
    IFX_DYN_EQ4_PROG,
    IFX_VOCAL_SHIFT_PROG,
    IFX_HALL_REVERB_PROG,
    IFX_MULTI_B_COMP_THREE_PROG,
    IFX_GATED_RES_PROG,
    IFX_ROOM_REVERB_PROG,
    IFX_MULTI_B_COMP_FOUR_PROG,
    IFX_DYN_EQ4_PROG,
    IFX_PITCH_DOUBLER_PROG,
    IFX_EMT_REVERB_PROG,
    IFX_GATED_VERB_PROG,
    IFX_CLASSIC_REVERB_PROG,
    IFX_MULTI_B_COMP_FOUR_PROG,
};

bool WaitsBeforeItsModel(eIFXDSPProgType program)
{
    return program >= IFX_CLASSIC_REVERB_PROG && program <= IFX_ROOM_REVERB_PROG;
}

class cFXFamilyBank : public cFXUnitBank
{
public:
    cFXFamilyBank()
    {
        // Each unit loads its program (a status record naming it; the words are ranged).
        for (int u = 0; u < cUnits; ++u)
        {
            cKVNetMessage message(cFXManagerNetObject::cStatusLength);
            message.mDestination = Unit(u).GetHandle();
            message.mMethod = M_ALL_SET_CURRENT_STORE;
            std::fill(message.Data(), message.Data() + cFXManagerNetObject::cStatusLength, UBYTE(0));
            message.Data()[0] = cFXManagerNetObject::cLatestStatusVersion;
            message.Data()[cFXManagerNetObject::cStatusProgramOffset + 1] = UBYTE(cPrograms[u]);
            message.Data()[cFXManagerNetObject::cStatusNameOffset] = 'B';
            gRegistryRouter->PostLocalMessage(message);
        }
        gRegistryRouter->SyscallPoll();
        Settle();
    }
    // Every word of the chosen units as its own parameter message, all delivered.
    void PostEveryWord(bool second, bool reverbs)
    {
        for (int u = 0; u < cUnits; ++u)
        {
            if (WaitsBeforeItsModel(cPrograms[u]) != reverbs)
                continue;
            for (int i = 0; i < cWords; ++i)
                PostQuarterWord(u, cPrograms[u], i, second);
        }
        gRegistryRouter->SyscallPoll();
    }
    // One 20 ms tick of every unit.
    void TickAll()
    {
        mClock.mNow += 20;
        for (int u = 0; u < cUnits; ++u)
            Unit(u).ActionTick();
    }
    // Ticks until every change, load, ramp and wait has run out.
    void Settle()
    {
        for (int t = 0; t < 40; ++t)
            TickAll();
        Drain();
    }
    // Lets the reverbs' update wait run out without a tick.
    void PassTheUpdateWait() { mClock.mNow += cFXManagerDriver::cReverbUpdateWaitMs; }
};
}

using namespace FXFamiliesBenchDetail;

// The reverbs' changes are handed over and their wait started before the
// timed tick (their return muted, 160 ms passed); the other units' words
// arrive just before it. The timed tick writes every model and applies every
// other unit's words; the DSP writes of that tick are counted.
static void BM_SixteenFXUnitsHeaviestFamilyWordsInOneTick(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cFXFamilyBank bank;
        for (int u = 0; u < cUnits; ++u)
            if (bank.Unit(u).GetProgType() != cPrograms[u])
                state.SkipWithError("a unit did not load its program");
        bool second = false;
        double writes = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            second = !second;
            bank.PostEveryWord(second, true);
            bank.TickAll();
            bank.PassTheUpdateWait();
            bank.PostEveryWord(second, false);
            bank.Drain();
            for (int u = 0; u < cUnits; ++u)
                if (WaitsBeforeItsModel(cPrograms[u]) && bank.Unit(u).GetIFXProgramState() != PROGRAM_PARAMETER_LOADING)
                    state.SkipWithError("a reverb is not waiting to write its model");
            state.ResumeTiming();

            for (int u = 0; u < cUnits; ++u)
                bank.Unit(u).ActionTick();

            state.PauseTiming();
            writes += bank.Drain();
            bank.Settle();
            state.ResumeTiming();
        }
        state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SixteenFXUnitsHeaviestFamilyWordsInOneTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
