// A recall of all 64 dynamics units with every point changed: the 64 status
// records, then the tick in which every unit writes its whole slot set
// (crossovers, side-chain filters, dynamic-EQ bands and every word). It
// stands beside the same number of bare coefficient-word writes into the
// dynamics processor's ring, and "tick_%" gives its share of one 20 ms tick
// (the library marks the inverted rate with an "s"; read the number). The
// goal: under 25 % of a tick. Run it through scripts/vantor-bench or from an
// optimised build of its own (-DVANTOR_BUILD_BENCH=ON).

#include "AES-Standards/ParameterConversions.h"
#include "BenchSupport.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Dynamics/cDynamicsManager.h"
#include "DedodUri/Core/Dynamics/cDynamicsUnit.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "DedodUri/Hardware/cFDSPCommandBuffer.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace DynamicsBenchDetail
{
constexpr int cUnits = cDynamicsManager::cNumberOfUnits;
// Two status records that differ in every point. Every word lies a quarter or
// three quarters into its range; the lowest crossover stays above 200 Hz and
// the bypass off, so nothing waits for a temporary mute or bypass.
std::array<UBYTE, cDynamicsUnit::cStatusLength> Record(bool second)
{
    std::array<UBYTE, cDynamicsUnit::cStatusLength> record{};
    cKVNetWriter writer(record.data(), int(record.size()));
    writer.Byte(cDynamicsUnit::cStatusVersion);
    writer.Byte(DYN_TYPE_MBC_FOUR);
    for (int i = 0; i < 16; ++i)
        writer.Byte(1);
    writer.Byte(0);
    writer.Byte(0);
    for (int p = 0; p < cDynamicsUnit::cNumberOfPoints; ++p)
    {
        const sOctiveParameterType range =
            cDynamicsProgramDefines::GetParameterTypeForParamPoint(static_cast<eOctiveParamPoint>(p));
        const int span = range.mMax - range.mMin;
        UWORD word = static_cast<UWORD>(range.mMin + (second ? 3 * span / 4 : span / 4));
        if (p == MBC_FREQ_1)
            word = FreqToUWORD(second ? 400.0 : 250.0);
        writer.Word(word);
    }
    return record;
}

class cDynamicsBank
{
public:
    cDynamicsBank()
        : mManager("", "")
        , mFDSP(&mManager)
        , mProcessor(&mFDSP)
        , mStorage(mRoot.filePath("AudioCore.sram"), 0x100000, true, true)
    {
        mDynamics.reset(new cDynamicsManager(&mProcessor, nullptr, nullptr, mStorage));
        gRegistryRouter->SyscallPoll();
        DeliverBenchTick();
        Drain();
    }
    ~cDynamicsBank()
    {
        mDynamics.reset();
        gRegistryRouter->SyscallPoll();
    }

    void Recall(const std::array<UBYTE, cDynamicsUnit::cStatusLength>& record)
    {
        for (int n = 0; n < cUnits; ++n)
        {
            cKVNetMessage message(cDynamicsUnit::cStatusLength);
            message.mDestination = mDynamics->GetUnit(n)->GetHandle();
            message.mMethod = M_ALL_SET_CURRENT_STORE;
            std::copy(record.begin(), record.end(), message.Data());
            gRegistryRouter->PostLocalMessage(message);
        }
    }
    int Drain() { return int(mFDSP.GetCommandBuffer(eFPGADynamicsProcessor)->Drain().size()); }

private:
    QTemporaryDir mRoot;
    cUSBManager mManager;
    cUSBDriverFDSP mFDSP;
    cFPGADynProc mProcessor;
    cNonVolatileStorageManager mStorage;
    std::unique_ptr<cDynamicsManager> mDynamics;
};
}

using namespace DynamicsBenchDetail;

// Every unit recalls a status that changes all 60 points; one tick writes them.
static void BM_RecallAllDynamicsUnits(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cDynamicsBank bank;
        const auto first = Record(false);
        const auto second = Record(true);
        bool useSecond = false;
        double writes = 0;
        for (auto _ : state)
        {
            useSecond = !useSecond;
            bank.Recall(useSecond ? second : first);
            gRegistryRouter->SyscallPoll();
            DeliverBenchTick();
            state.PauseTiming();
            writes += bank.Drain();
            state.ResumeTiming();
        }
        state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_RecallAllDynamicsUnits)->Unit(benchmark::kMicrosecond);

// Baseline: one bare coefficient write per slot of every unit into the dynamics processor's ring.
static void BM_PlainDynamicsRingWrites(benchmark::State& state)
{
    cUSBManager manager("", "");
    cUSBDriverFDSP fdsp(&manager);
    cFPGADynProc processor(&fdsp);
    fdsp.GetCommandBuffer(eFPGADynamicsProcessor)->Drain();
    ULONG word = 0x10000000;
    for (auto _ : state)
    {
        word ^= 0x100;
        for (int n = 0; n < cUnits; ++n)
        {
            const sOctiveParamAddressList& list = *processor.GetOctiveParameterList(UBYTE(n));
            for (int slot = 0; slot < sOctiveParamAddressList::cNumberOfEntries; ++slot)
                processor.WriteCoefficientMemory(list[slot], word);
        }
        state.PauseTiming();
        fdsp.GetCommandBuffer(eFPGADynamicsProcessor)->Drain();
        state.ResumeTiming();
    }
    ReportTickShare(state);
}
BENCHMARK(BM_PlainDynamicsRingWrites)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
