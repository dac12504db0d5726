// The global safes form polls whether the scene-safes cells differ from the
// safes last received (every 500 ms on the GUI thread): the compare walk over
// a full synthetic configuration (every cell of the thirteen categories that
// the engine and surface filters map: 128 inputs, every kind of bus as many as
// the mixes allow, and so on), beside 76,734 lookups in one flat 64-bit-keyed
// hash holding as many keys, in the same run. The walk reports "ratio", its
// time over the lookups', "tick_%" and "goal_met" 1 when it takes under a
// quarter of a 20 ms tick. Beside them: seven engine parts relayed to the
// user interface's safes object, each differing, until the cells have
// settled. Run it through scripts/vantor-bench or from an optimised build of
// its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace SceneSafesBenchDetail
{
using namespace SafesTypes;
constexpr int cEngineFlags = 76734;
constexpr double cTickSeconds = 0.020;
double gFlatSeconds = 0;

// Every kind of bus, as many as the mixes allow.
sMixerConfigurationSettings FullMixer()
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoGroups = 8;
    mixer.mNumberOfStereoGroups = 4;
    mixer.mNumberOfMonoAuxes = 10;
    mixer.mNumberOfStereoAuxes = 4;
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfStereoFXSends = 4;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfStereoMatrices = 2;
    return mixer;
}

// Every cell of a category over ranges of column and row offsets.
class cFullTree
{
public:
    cFullTree()
    {
        mManager.MixerConfigChanged(FullMixer());
        for (int column = 2; column <= 31; ++column)
            for (int n = 0; n < 128; ++n)
                Add(eInputSafeColumnType(column), column >= 13 && column <= 28 ? 64 : 1,
                    eInputSafeRowType(SceneSafeKeys::GetInputRowGrouping(UBYTE(n))), n);
        for (int column = 2; column <= 44; ++column)
            for (int row = 1; row <= 7; ++row)
                for (int i = 0; i < 16; ++i)
                    Add(eMixSafeColumnType(column), column >= 10 && column <= 41 ? 32 : 1, eMixSafeRowType(row), i);
        for (int u = 0; u < 16; ++u)
            for (int column = 0; column <= 1; ++column)
                Add(eFXUnitSafeColumnType(column), 1, eFXUnitSafeRowType::FXUnit, u);
        for (int column = 0; column <= 18; ++column)
            for (int row = 1; row <= 2; ++row)
                for (int i = 0; i < 16; ++i)
                    Add(eFXSendSafeColumnType(column), column >= 15 && column <= 16 ? 24 : 1, eFXSendSafeRowType(row),
                        i);
        for (int column = 0; column <= 21; ++column)
            for (int r = 0; r < 16; ++r)
                Add(eFXReturnSafeColumnType(column), column >= 3 && column <= 20 ? 64 : 1,
                    eFXReturnSafeRowType::FXReturn, r);
        for (int column = 0; column <= 13; ++column)
            for (int d = 0; d < 24; ++d)
                Add(eDCASafeColumnType(column), column <= 10 ? 128 : 1, eDCASafeRowType::DCA, d);
        for (int column = 0; column <= 11; ++column)
            for (int g = 0; g < 8; ++g)
                Add(eMuteGroupSafeColumnType(column), column <= 10 ? 128 : 1, eMuteGroupSafeRowType::MuteGroup, g);
        for (int row = 0; row <= 27; ++row)
            for (int q = 0; q < 3; ++q)
                Add(eOtherSafeColumnType::Column1, 1, eOtherSafeRowType(row), q);
        for (int row = 0; row <= 13; ++row)
            for (int s = 0; s < 64; ++s)
                Add(eSocketSafeColumnType::Preamp, 1, eSocketSafeRowType(row), s);
        for (int column = 0; column <= 3; ++column)
            for (int c = 0; c < 16; ++c)
                Add(eIPControllerSafeColumnType(column), 1, eIPControllerSafeRowType::Controller, c);
        for (int k = 0; k < 64; ++k)
            Add(eDynamicsSafeColumnType::Dynamics, 1, eDynamicsSafeRowType::DynamicsUnit, k);
        for (int k = 0; k < 26; ++k)
            Add(eSoftKeySafeColumnType::SoftKeys, 1, eSoftKeySafeRowType::SoftKey, k);
        for (int i = 0; i < 32; ++i)
            for (int column = 0; column <= 1; ++column)
                Add(eMIDISafeColumnType(column), 1, eMIDISafeRowType::MIDIStrip, i);
    }

    template<class tColumn, class tRow>
    void Add(tColumn column, int columnOffsets, tRow row, int rowOffset)
    {
        for (int offset = 0; offset < columnOffsets && offset < 128; ++offset)
        {
            mCells.push_back(std::make_unique<cSceneSafeCell>(nullptr, nullptr, true));
            mManager.AddLeafCell(std::type_index(typeid(SafesCategoryKey<tColumn, tRow>)), UBYTE(column), UBYTE(offset),
                                 UBYTE(row), UBYTE(rowOffset), mCells.back().get());
        }
    }

    std::vector<std::unique_ptr<cSceneSafeCell>> mCells;
    cUISceneSafeManager mManager;
};

// Every flag set or clear at random, the same each run.
cDedodUriSceneSafesOrRecallFilter RandomFilter(unsigned seed)
{
    cDedodUriSceneSafesOrRecallFilter filter;
    std::mt19937 random(seed);
    for (auto& input : filter.mInputs)
    {
        input.mTrim = random() & 1;
        input.mMainOn = random() & 1;
        for (bool& send : input.mSendOn)
            send = random() & 1;
        for (bool& dca : input.mDCA)
            dca = random() & 1;
    }
    for (auto& mix : filter.mMixes)
        for (bool& send : mix.mSendLevel)
            send = random() & 1;
    for (auto& dca : filter.mDCAs)
        dca.mMute = random() & 1;
    return filter;
}
} // namespace SceneSafesBenchDetail

using namespace SceneSafesBenchDetail;

static void BM_FlatHashLookups(benchmark::State& state)
{
    std::unordered_map<qulonglong, void*> table;
    std::vector<qulonglong> keys;
    std::mt19937_64 random(7);
    for (int i = 0; i < cEngineFlags; ++i)
    {
        keys.push_back(random());
        table.emplace(keys.back(), &table);
    }
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        long found = 0;
        for (qulonglong key : keys)
            found += table.find(key) != table.end();
        benchmark::DoNotOptimize(found);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    gFlatSeconds = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
    state.counters["lookups"] = cEngineFlags;
    ReportTickShare(state);
}
BENCHMARK(BM_FlatHashLookups)->Unit(benchmark::kMicrosecond);

static void BM_CompareWalk(benchmark::State& state)
{
    cFullTree tree;
    const cDedodUriSceneSafesOrRecallFilter engine = RandomFilter(1);
    const cSurfaceSceneSafesOrRecallFilter surface;
    SafesFilterWalks::WriteEngine(tree.mManager, engine, cSceneSafeNode::GlobalSafe);
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        // Equal: the whole map is walked.
        const bool dirty = SafesFilterWalks::EngineDiffers(tree.mManager, engine, cSceneSafeNode::GlobalSafe) ||
                           SafesFilterWalks::SurfaceDiffers(tree.mManager, surface, cSceneSafeNode::GlobalSafe);
        benchmark::DoNotOptimize(dirty);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perWalk = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
    state.counters["cells"] = double(tree.mManager.GetNumberOfLeafCells());
    state.counters["mixes"] = FullMixer().GetNumberOfMixes();
    state.counters["usable"] = FullMixer().IsUsable() ? 1 : 0;
    if (gFlatSeconds > 0)
        state.counters["ratio"] = perWalk / gFlatSeconds;
    state.counters["goal_met"] = perWalk < cTickSeconds / 4 ? 1 : 0;
    ReportTickShare(state);
}
BENCHMARK(BM_CompareWalk)->Unit(benchmark::kMicrosecond);

// Another client's Apply relayed by the engine manager: seven parts, each
// making the received filter differ, each applied to the cells on the GUI
// thread, until the posted recalculations have run.
static void BM_SevenRelayedParts(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cFullTree tree;
        const cProcessStyles styles{};
        cUISceneSafeNetObject safes("Bench UI Scene Safe Manager", &tree.mManager, styles, gSystemBuilder);
        std::vector<cKVNetMessage> parts[2];
        for (int which = 0; which < 2; ++which)
        {
            cDedodUriSceneSafesOrRecallFilter filter = RandomFilter(unsigned(2 + which));
            filter.mMixerConfiguration = safes.GetCurrentEngineFilter().mMixerConfiguration;
            for (int part = 0; part < 7; ++part)
            {
                cKVNetMessage message;
                filter.AddAreaToKVNetMessage(part, message);
                message.mMethod = UWORD(cUISceneSafeNetObject::P_INPUT_PART + part);
                parts[which].push_back(message);
            }
        }
        int which = 0;
        for (auto _ : state)
        {
            for (cKVNetMessage& part : parts[which])
            {
                {
                    cSyscallPollLocker lock;
                    safes.EntrypointMessage(part);
                }
                QCoreApplication::sendPostedEvents(nullptr, 0);
            }
            for (int pass = 0; pass < 8; ++pass)
                QCoreApplication::sendPostedEvents(nullptr, 0);
            which = 1 - which;
        }
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SevenRelayedParts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
