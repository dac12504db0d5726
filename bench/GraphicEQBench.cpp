// A type change on all 64 mix graphic EQs with every band away from 0 dB:
// the type messages, the tick in which each unit corrects its gains and
// computes, writes and tells all 28 bands (1,792 biquads), and the delivery
// of what it tells to one subscriber per unit (the response graph's front
// end). It stands beside the same number of bare bell computations and of
// bare biquad ring writes, and "tick_%" gives its share of one 20 ms tick
// (the library marks the inverted rate with an "s"; read the number). The
// goal: under 25 % of a tick. Run it through scripts/vantor-bench or from an
// optimised build of its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/EQ/GraphicEQConsts.h"
#include "DedodUri/Core/EQ/cGraphicEQDriver.h"
#include "DedodUri/Core/EQ/cGraphicEQUnit.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Hardware/cFDSPCommandBuffer.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace GraphicEQBenchDetail
{
constexpr int cUnits = cFPGAMixProc::cNumberOfChannels;
constexpr int cBands = GraphicEQ::cNumberOfBands;

// 64 graphic EQs on a mix processor without a device, every fader at
// +/-3 dB in turn so that no band stays flat under any type.
class cGraphicEQBank
{
public:
    cGraphicEQBank()
        : mManager("", "")
        , mFDSP(&mManager)
        , mMix(&mFDSP)
        , mStorage(mRoot.filePath("AudioCore.sram"), 0x100000, true, true)
    {
        char name[64];
        // Stands in for the front ends: counts the band-coefficient records.
        mListener.reset(new cBenchCountingListener("Graphic EQ bench listener"));
        for (int n = 0; n < cUnits; ++n)
        {
            const UBYTE mix = UBYTE(n);
            std::snprintf(name, sizeof name, "Graphic EQ, Mono Aux Channel %02d ", n + 1);
            mDrivers.emplace_back(new cGraphicEQDriver(name, mStorage, &mMix, cFPGAMixProc::GetGEQCoeffBase(mix),
                                                       cFPGAMixProc::GetGEQDryBypassParamAddress(mix),
                                                       cFPGAMixProc::GetGEQWetBypassParamAddress(mix), true));
            cGraphicEQUnit& unit = *mDrivers.back()->GetUnit();
            mListener->SubscribeTo(unit.GetHandle(), cGraphicEQUnit::P_BAND_COEFFICIENTS);
            for (int b = 0; b < cBands; ++b)
                Post(unit.GetHandle(), UWORD(cGraphicEQUnit::P_FIRST_FADER + b), b % 2 ? 0x8000 + 768 : 0x8000 - 768,
                     2);
        }
        gRegistryRouter->SyscallPoll();
        DeliverBenchTick();
        Drain();
        mListener->ResetInforms();
    }
    ~cGraphicEQBank()
    {
        mListener.reset();
        mDrivers.clear();
        gRegistryRouter->SyscallPoll();
    }

    void Post(UWORD handle, UWORD method, UWORD value, int length)
    {
        cKVNetMessage message(static_cast<UWORD>(length));
        message.mDestination = handle;
        message.mMethod = method;
        if (length == 2)
            message.SetDataBufferUWORD(0, value);
        else
            message.SetDataBufferUBYTE(0, UBYTE(value));
        gRegistryRouter->PostLocalMessage(message);
    }
    // The biquads written since the last drain.
    int Drain() { return int(mFDSP.GetCommandBuffer(eFPGAMixProcessor)->Drain().size()); }

    std::vector<std::unique_ptr<cGraphicEQDriver>>& Drivers() { return mDrivers; }
    cFPGAMixProc& Mix() { return mMix; }
    cBenchCountingListener& Listener() { return *mListener; }

private:
    QTemporaryDir mRoot;
    cUSBManager mManager;
    cUSBDriverFDSP mFDSP;
    cFPGAMixProc mMix;
    cNonVolatileStorageManager mStorage;
    std::unique_ptr<cBenchCountingListener> mListener;
    std::vector<std::unique_ptr<cGraphicEQDriver>> mDrivers;
};
}

using namespace GraphicEQBenchDetail;

// The type of every unit changes ("Constant-Q" and "Proportional-Q" in turn);
// one tick recomputes all 28 bands of all 64 units.
static void BM_TypeChangeOnAllGraphicEQs(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cGraphicEQBank bank;
        UBYTE type = eGEQConstantQ;
        double writes = 0;
        for (auto _ : state)
        {
            type = type == eGEQConstantQ ? eGEQProportionalQ : eGEQConstantQ;
            for (auto& driver : bank.Drivers())
                bank.Post(driver->GetUnit()->GetHandle(), cGraphicEQUnit::P_TYPE, type, 1);
            gRegistryRouter->SyscallPoll();
            DeliverBenchTick();
            state.PauseTiming();
            writes += bank.Drain();
            state.ResumeTiming();
        }
        state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
        state.counters["informs"] =
            benchmark::Counter(double(bank.Listener().Informs()), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_TypeChangeOnAllGraphicEQs)->Unit(benchmark::kMicrosecond);

// Baseline: the same count of bare constant-Q bells from the biquad library, scaled to words.
static void BM_PlainBellCoefficients(benchmark::State& state)
{
    const double period = 1.0 / 96000;
    double gain = 3;
    for (auto _ : state)
    {
        gain = -gain;
        for (int n = 0; n < cUnits; ++n)
            for (int b = 0; b < cBands; ++b)
            {
                double b0, b1, b2, c1, c2;
                cBiquadFunctions::ConstantQBell(gain, GraphicEQ::cBandFrequencies[b], 4.3, 1.0, period, b0, b1, b2, c1,
                                                c2);
                ULONG words[5] = {cFPGAAudioProc::ToFixedPoint428(b0), cFPGAAudioProc::ToFixedPoint428(b1),
                                  cFPGAAudioProc::ToFixedPoint428(b2), cFPGAAudioProc::ToFixedPoint428(c1),
                                  cFPGAAudioProc::ToFixedPoint428(c2)};
                benchmark::DoNotOptimize(words);
            }
    }
    ReportTickShare(state);
}
BENCHMARK(BM_PlainBellCoefficients)->Unit(benchmark::kMicrosecond);

// Baseline: the same count of bare biquad writes into the mix processor's ring.
static void BM_PlainBiquadRingWrites(benchmark::State& state)
{
    cUSBManager manager("", "");
    cUSBDriverFDSP fdsp(&manager);
    cFPGAMixProc mix(&fdsp);
    fdsp.GetCommandBuffer(eFPGAMixProcessor)->Drain();
    ULONG word = 0x10000000;
    for (auto _ : state)
    {
        word ^= 0x100;
        for (int n = 0; n < cUnits; ++n)
            for (int b = 0; b < cBands; ++b)
                mix.WriteOneBiquad(UWORD(cFPGAMixProc::GetGEQCoeffBase(UBYTE(n)) + 5 * b), word, word, word, word,
                                   word);
        state.PauseTiming();
        fdsp.GetCommandBuffer(eFPGAMixProcessor)->Drain();
        state.ResumeTiming();
    }
    ReportTickShare(state);
}
BENCHMARK(BM_PlainBiquadRingWrites)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
