// The two heaviest things the channel mapper does on the message pump: a new
// mixer configuration, which patches every block of the channel map again,
// and a recall (method 10) of a status record in which every entry differs
// from the current patch. Each is measured against one 20 ms engine tick
// ("tick_%"; the library marks the inverted rate with an "s": read the
// number), with "entries" the channel-map entries each one changes. The
// goal: each under 10 % of a tick. Run it through
// scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace ChannelMapperBenchDetail
{
// An audio core that takes the mapper's calls and does nothing with them.
class cQuietAudioCore : public iChannelMapperAudioCore
{
public:
    void AssignInputInsert1(UBYTE, bool, bool) override {}
    void AssignInputInsert2(UBYTE, bool, bool) override {}
    void AssignMixInsert(UBYTE, bool, bool) override {}
    void MuteExternalInput(UBYTE, SWORD) override {}
    void UnMuteExternalInput(UBYTE) override {}
    void FXHasShortReturn(UBYTE, bool) override {}
    void FXHasShortSend(UBYTE, bool) override {}
    void FXIsInserted(UBYTE, bool) override {}
};

// Two layouts of the 64 buses that number almost every mix differently.
sMixerConfigurationSettings Layout(int which)
{
    sMixerConfigurationSettings configuration;
    configuration.mMainMixMode = eMainMixLR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 1;
    if (which == 0)
    {
        configuration.mNumberOfMonoGroups = 16;
        configuration.mNumberOfStereoGroups = 8;
        configuration.mNumberOfMonoAuxes = 16;
        configuration.mNumberOfStereoAuxes = 4;
    }
    else
    {
        configuration.mNumberOfMonoAuxes = 24;
        configuration.mNumberOfStereoAuxes = 8;
        configuration.mNumberOfMonoMatrices = 8;
        configuration.mNumberOfStereoMatrices = 4;
    }
    return configuration;
}

class cConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixes; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }
    sMixerConfigurationSettings mMixes = Layout(0);
    sInputConfigurationSettings mInputs;
};

class cRig
{
public:
    cRig()
        : mStorage(mRoot.filePath("AudioCore.sram"), 0x100000, true, true)
    {
        mMapper.reset(new cChannelMapper(mStorage, &mAudioCore, nullptr, mUpdateFilter, &mConfiguration));
    }

    cChannelMapper& Mapper() { return *mMapper; }
    // Counts the channel-map entries marked dirty and clears them, as the bus driver would.
    int TakeDirtyEntries()
    {
        int dirty = 0;
        for (cChannelMapper::sChannelMap& entry : mMapper->mChannelMap)
        {
            dirty += entry.mDirty;
            entry.mDirty = 0;
        }
        mMapper->mChannelMapDirty = false;
        return dirty;
    }
    cConfiguration& Configuration() { return mConfiguration; }

    // Every stored table fed from mix outputs, which the layouts number apart.
    void PatchEveryOutputFromMixes()
    {
        sAudioSource* const tables[] = {mMapper->mLocalOutputSources,     mMapper->mIOModule1OutputSources,
                                        mMapper->mIOModule2OutputSources, mMapper->mIOModule3OutputSources,
                                        mMapper->mDravex1OutputSources,   mMapper->mDravex2OutputSources};
        const int sizes[] = {32, 128, 128, 128, 32, 32};
        for (int t = 0; t < 6; ++t)
        {
            for (int n = 0; n < sizes[t]; ++n)
                tables[t][n] = sAudioSource(eAudioSourceMonoAuxOutput, UWORD(n % 16));
        }
        for (int n = 0; n < cChannelMapper::cNumberOfGVOQOutputs; ++n)
            mMapper->mGVOQOutputSources[n] = sAudioSource(eAudioSourceMonoAuxOutput, UWORD(n % 16));
    }

private:
    QTemporaryDir mRoot;
    cNonVolatileStorageManager mStorage;
    cQuietAudioCore mAudioCore;
    cConfiguration mConfiguration;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cChannelMapper> mMapper;
};

// A version-2 status record with every source entry on I/O port inputs of
// one port (kind 2 or 3, number by position) and the virtual sound-check
// settings of one of two kinds: two of them differ in every entry.
cKVNetMessage RecallRecord(int which)
{
    constexpr int cLength = 7233;
    constexpr int cActiveFlags = 1153;
    constexpr int cVirtualSettings = 1281;
    cKVNetMessage record(cLength);
    record.mConnectionId = KVNet::cLocalConnection;
    record.mMethod = M_ALL_SET_CURRENT_STORE;
    record.SetDataBufferUBYTE(0, 2);
    auto fill = [&](int from, int to) {
        for (int offset = from, n = 0; offset + 3 <= to; offset += 3, ++n)
        {
            record.SetDataBufferUBYTE(offset, UBYTE(2 + which));
            record.SetDataBufferUWORD(offset + 1, UWORD(n % 128));
        }
    };
    fill(1, cActiveFlags);
    for (int n = 0; n < 128; ++n)
        record.SetDataBufferUBYTE(cActiveFlags + n, UBYTE(which));
    record.SetDataBufferUBYTE(cVirtualSettings, UBYTE(which == 0 ? 3 : 0));
    record.SetDataBufferUBYTE(cVirtualSettings + 1, UBYTE(which));
    record.SetDataBufferUBYTE(cVirtualSettings + 2, UBYTE(128 - which));
    fill(cVirtualSettings + 3, cLength);
    return record;
}

// Runs change(turn) every iteration, turn alternating 1 and 0, and counts
// the entries each one changes (cleared outside the timing).
template<typename tChange>
void MeasureChanges(benchmark::State& state, cRig& rig, tChange change)
{
    int turn = 0;
    double entries = 0;
    for (auto _ : state)
    {
        change(turn ^= 1);
        state.PauseTiming();
        entries += rig.TakeDirtyEntries();
        state.ResumeTiming();
    }
    state.counters["entries"] = benchmark::Counter(entries, benchmark::Counter::kAvgIterations);
    ReportTickShare(state);
}
} // namespace ChannelMapperBenchDetail

// A new mixer configuration, the two layouts taken in turn.
static void BM_MixerConfigurationRepatch(benchmark::State& state)
{
    using namespace ChannelMapperBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig;
        rig.PatchEveryOutputFromMixes();
        MeasureChanges(state, rig, [&rig](int turn) {
            rig.Configuration().mMixes = Layout(turn);
            rig.Mapper().NewMixerConfiguration();
        });
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MixerConfigurationRepatch)->Unit(benchmark::kMicrosecond);

// A recall with method 10 of a record that changes every entry, two records taken in turn.
static void BM_RecallChangingEveryEntry(benchmark::State& state)
{
    using namespace ChannelMapperBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig;
        cKVNetMessage records[2] = {RecallRecord(0), RecallRecord(1)};
        MeasureChanges(state, rig, [&](int turn) { rig.Mapper().SetStatus(records[turn], true); });
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_RecallChangingEveryEntry)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
