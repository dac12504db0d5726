// The heaviest thing the user interface's patch model does on the message
// pump: the channel mapper's 30 patch tables arriving at once (as after
// linking), each one changing every entry, applied with the reports to the
// owners of the points (stand-in owners of the input channels, the surface
// outputs and the FX unit inputs, which validate and hear each change),
// beside decoding the same bytes into a plain array, in the same run. Each is
// measured against one 20 ms tick ("tick_%"; the library marks the inverted
// rate with an "s": read the number). The goal: applying under 25 % of a
// tick. Run it through scripts/vantor-bench or from an optimised build of
// its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace PatchTablesBenchDetail
{
// An owner that validates (answering nothing) and counts its reports.
class cCountingOwner : public cAudioReceivePointParent
{
public:
    cCountingOwner()
        : cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL)
    {
    }
    void ReceivePointUpdated() override { ++mReports; }
    void ValidateReceivePointChanges() override { ++mValidations; }
    long mReports = 0;
    long mValidations = 0;
};

// The 30 tables, every entry from sources of kind 2 (I/O port 1 inputs) or 3,
// by position: two sets differ in every entry.
std::vector<cKVNetMessage> Tables(int which)
{
    std::vector<cKVNetMessage> tables;
    for (const ChannelMapperProtocol::sPatchTable& table : ChannelMapperProtocol::cPatchTables)
    {
        const int length = ChannelMapperProtocol::PatchTableLength(table.mTargetKind);
        cKVNetMessage message{UWORD(length)};
        message.mConnectionId = 0;
        message.mMethod = table.mClientMethod;
        for (int entry = 0; entry * ChannelMapperProtocol::cPatchEntryLength < length; ++entry)
        {
            message.SetDataBufferUBYTE(3 * entry, UBYTE(2 + which));
            message.SetDataBufferUWORD(3 * entry + 1, UWORD(entry % 128));
        }
        tables.push_back(message);
    }
    return tables;
}

class cRig
{
public:
    cRig()
        : mManager(cAudioSendReceivePointManager::cObjectName, nullptr, nullptr, sUnitAddress{})
    {
        for (UWORD n = 0; n < 128; ++n)
            mOwners[0].ClaimChildTarget(eAudioTargetInputChannelSource, n, &mManager, true);
        for (UWORD n = 0; n < 512; ++n)
            mOwners[1].ClaimChildTarget(eAudioTargetGVOQOutput, n, &mManager, true);
        for (UWORD n = 0; n < 32; ++n)
            mOwners[2].ClaimChildTarget(eAudioTargetFXUnitInput, n, &mManager, true);
    }
    void Apply(std::vector<cKVNetMessage>& tables)
    {
        for (cKVNetMessage& table : tables)
        {
            table.mDestination = mManager.GetHandle();
            mManager.EntrypointMessage(table);
        }
    }
    long Reports() const { return mOwners[0].mReports + mOwners[1].mReports + mOwners[2].mReports; }

private:
    cAudioSendReceivePointManager mManager;
    cCountingOwner mOwners[3];
};
} // namespace PatchTablesBenchDetail

using namespace PatchTablesBenchDetail;

static void BM_ApplyThirtyTables(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig;
        std::vector<cKVNetMessage> tables[2] = {Tables(0), Tables(1)};
        int which = 0;
        for (auto _ : state)
        {
            rig.Apply(tables[which]);
            which = 1 - which;
        }
        state.counters["reports"] = benchmark::Counter(double(rig.Reports()), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ApplyThirtyTables)->Unit(benchmark::kMicrosecond);

static void BM_DecodeThirtyTablesIntoAnArray(benchmark::State& state)
{
    std::vector<cKVNetMessage> tables[2] = {Tables(0), Tables(1)};
    std::vector<sAudioSource> patch(std::size_t(8192));
    int which = 0;
    for (auto _ : state)
    {
        std::size_t at = 0;
        for (const cKVNetMessage& table : tables[which])
            for (int offset = 0; offset + 3 <= table.mLength; offset += 3)
                patch[at++ % patch.size()] = sAudioSource(eAudioSourceType(table.GetDataBufferUBYTE(offset)),
                                                          table.GetDataBufferUWORD(offset + 1));
        benchmark::DoNotOptimize(patch.data());
        which = 1 - which;
    }
    ReportTickShare(state);
}
BENCHMARK(BM_DecodeThirtyTablesIntoAnArray)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
