// The channel compressors recomputing and writing every coefficient: all 128
// input channels per iteration, as on a scene recall or a reset of the
// engine. The goal is well under one 20 ms tick.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Hardware/cFDSPCommandBuffer.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Channel numbers run from 0 to 127, so the casts to UBYTE below lose nothing. The same count
// scales the items processed, which makes the reported rate one per compressor, not one per
// iteration.
constexpr int cBenchInputs = 128;

// An engine's worth of input compressors on one input processor.
class cCompressorBank
{
public:
    // Members are initialised in the order they are declared, not the order of this list: the
    // folder has to exist before the storage file path is taken from it, and each of manager,
    // driver and processor before the one that keeps its address.
    cCompressorBank()
        : mManager("", "")
        , mFDSP(&mManager)
        , mInput(&mFDSP)
        , mStorage(mRoot.filePath("AudioCore.sram"), 0x100000, true, true)
    {
        char name[64];
        for (int n = 0; n < cBenchInputs; ++n)
        {
            // Names count from 1 while the parameter lists and side-chain addresses count from 0:
            // n = 0 gives the name numbered 1 with list 0, and n = 127 the name numbered 128 with
            // list 127.
            std::snprintf(name, sizeof name, CompressorProtocol::cInputChannelNamePattern, n + 1);
            mDrivers.emplace_back(
                new cCompressorDriver(name, mStorage, &mInput, mInput.GetCompParameterList(static_cast<UBYTE>(n)),
                                      cFPGAInputProc::GetCompSideChainPEQAddress(static_cast<UBYTE>(n)), true));
        }
        // Empties what building the drivers left in the command buffer, so that the first timed
        // iteration starts as the later ones do.
        Drain();
    }
    // The drivers were given the storage and the input processor, so they go first. Clearing them
    // here, not leaving it to the member destructors, lets the poll run after they are gone but
    // while the rest of the bank still exists.
    ~cCompressorBank()
    {
        mDrivers.clear();
        gRegistryRouter->SyscallPoll();
    }

    void Drain() { mFDSP.GetCommandBuffer(eFPGAInputProcessor)->Drain(); }
    std::vector<std::unique_ptr<cCompressorDriver>>& Drivers() { return mDrivers; }

private:
    // The declaration order carries the construction order, and its reverse the destruction order;
    // keep each member below those it is built from.
    QTemporaryDir mRoot;
    cUSBManager mManager;
    cUSBDriverFDSP mFDSP;
    cFPGAInputProc mInput;
    cNonVolatileStorageManager mStorage;
    std::vector<std::unique_ptr<cCompressorDriver>> mDrivers;
};

// Two status records that differ in every value the recall compares.
void BenchStatusRecords(cCompressor& compressor, cKVNetMessage& a, cKVNetMessage& b)
{
    using CompressorProtocol::sStatusRecord;
    // One buffer serves twice: it holds the compressor's present status until that is copied into
    // the first message, then it is overwritten with the altered record for the second.
    UBYTE record[sStatusRecord::cLength];
    compressor.GetStatus(record);
    a.SetLength(sStatusRecord::cLength);
    b.SetLength(sStatusRecord::cLength);
    for (int i = 0; i < sStatusRecord::cLength; ++i)
        a.SetDataBufferUBYTE(i, record[i]);

    sStatusRecord other;
    // Byte 0 is the version, handed over separately, so the reader starts one byte in and is one
    // byte shorter.
    cKVNetReader reader(record + 1, sStatusRecord::cLength - 1);
    other.ReadAfterVersion(reader, record[0]);
    other.mModel = 0; // manual peak
    other.mEnabled = 1;
    other.mThreshold = -1536; // -6 dB
    // Flipping a bit makes the value differ whatever it was: 0x20 becomes 0x60, and 0x60 becomes
    // 0x20. A fixed number could happen to equal the present one.
    other.mAttack ^= 0x40;
    other.mRelease ^= 0x40;
    other.mRatio = 30;
    other.mMakeupGain = 2;
    other.mKnee = 1;
    other.mBands[0].mCoefficients[0] ^= 0x10;
    cKVNetWriter writer(record, sStatusRecord::cLength);
    other.Write(writer);
    for (int i = 0; i < sStatusRecord::cLength; ++i)
        b.SetDataBufferUBYTE(i, record[i]);
    a.mMethod = b.mMethod = M_ALL_SET_CURRENT_STORE;
    a.mConnectionId = b.mConnectionId = 0;
}
}

// Reset of every input compressor: global defaults, every word written, every value informed.
static void BM_ResetAllInputCompressors(benchmark::State& state)
{
    // The inner block ends the bank's life before the syscall layer is shut down, because the
    // bank's destructor still polls the registry router.
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cCompressorBank bank;
        for (auto _ : state)
        {
            for (auto& driver : bank.Drivers())
                driver->Reset();
            // Only the resets are timed. Draining between iterations keeps the commands of one
            // from piling up in the next.
            state.PauseTiming();
            bank.Drain();
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * cBenchInputs);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ResetAllInputCompressors)->Unit(benchmark::kMicrosecond);

// A scene recall of every input compressor, alternating two records that differ everywhere.
static void BM_RecallAllInputCompressors(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cCompressorBank bank;
        cKVNetMessage a;
        cKVNetMessage b;
        // Both records come from the first compressor, but every compressor receives them.
        BenchStatusRecords(*bank.Drivers()[0]->GetCompressor(), a, b);
        // The altered record goes first, since the other one is the status the first compressor
        // already has; after that the two take turns, so each recall brings changed values.
        bool toggle = false;
        for (auto _ : state)
        {
            cKVNetMessage& record = toggle ? a : b;
            toggle = !toggle;
            for (auto& driver : bank.Drivers())
                driver->GetCompressor()->EntrypointMessage(record);
            state.PauseTiming();
            bank.Drain();
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * cBenchInputs);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_RecallAllInputCompressors)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
