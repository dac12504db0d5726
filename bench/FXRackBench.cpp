// A show recall as the FX rack meets it: all 16 FX units inserted anew into
// input channels 0 to 15 through the patch model's PerformTasks (each unit
// validating its inserts and FX return after every change), then freed
// again, beside the same task lists applied to stand-in owners of the same
// points that validate nothing. Measured against one 20 ms tick ("tick_%").
// The goal: at most twice the stand-ins' time and under one tick. Run it
// through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace FXRackBenchDetail
{
class cConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// Owners of an FX unit's points that answer no validation.
class cQuietUnit : public cAudioReceivePointParent, public cAudioSendPointParent
{
public:
    cQuietUnit(UBYTE unit, cAudioSendReceivePointManager* points)
        : cAudioReceivePointParent(AUDIO_POINT_PARENT_FX_UNIT)
        , cAudioSendPointParent(AUDIO_POINT_PARENT_FX_UNIT)
    {
        ClaimChildTarget(eAudioTargetFXUnitInput, UWORD(2 * unit), points, true);
        ClaimChildTarget(eAudioTargetFXUnitInput, UWORD(2 * unit + 1), points, true);
        ClaimChildSource(eAudioSourceFXUnitOutput, UWORD(2 * unit), points, true);
        ClaimChildSource(eAudioSourceFXUnitOutput, UWORD(2 * unit + 1), points, true);
    }
    void ReceivePointUpdated() override {}
    void SendPointUpdated() override {}
};

class cRig
{
public:
    explicit cRig(bool validating)
        : mNames(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{})
        , mPoints(cAudioSendReceivePointManager::cObjectName, &mNames, nullptr, sUnitAddress{})
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mChannels = std::make_unique<cChannelManager>(&mPoints, mConfiguration.mMixer, mConfiguration.mInput);
        // The task lists are the rack's; the stand-ins take over its points.
        mRack = std::make_unique<cFXRack>(&mPoints);
        for (UBYTE i = 0; i < cFXRack::cNumberOfUnits; ++i)
        {
            cChannel* channel = mChannels->GetAllInputChannels()[i];
            mInsert.append(mRack->GetFXUnit(i)->CreateStandardChannelInsertTasks(channel, cChannel::INSERT_POINT_A));
            mFree.append(mRack->GetFXUnit(i)->CreateFullyUnassignTasks());
        }
        if (!validating)
        {
            mRack.reset();
            for (UBYTE i = 0; i < cFXRack::cNumberOfUnits; ++i)
                mQuiet.push_back(std::make_unique<cQuietUnit>(i, &mPoints));
        }
    }
    ~cRig()
    {
        mQuiet.clear();
        mRack.reset();
        mChannels.reset();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    void Recall()
    {
        mPoints.PerformTasks(mInsert);
        mPoints.PerformTasks(mFree);
        QCoreApplication::processEvents();
    }

private:
    cConfiguration mConfiguration;
    cUINameColourManager mNames;
    cAudioSendReceivePointManager mPoints;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cFXRack> mRack;
    std::vector<std::unique_ptr<cQuietUnit>> mQuiet;
    QList<sASRPMTask> mInsert;
    QList<sASRPMTask> mFree;
};

void Run(benchmark::State& state, bool validating)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cRig rig(validating);
        gRegistryRouter->SyscallPoll();
        for (auto _ : state)
            rig.Recall();
    }
    UninitialiseSyscall();
    ReportTickShare(state);
}
} // namespace FXRackBenchDetail

static void BM_RecallSixteenUnits_Validating(benchmark::State& state)
{
    FXRackBenchDetail::Run(state, true);
}
BENCHMARK(BM_RecallSixteenUnits_Validating)->Unit(benchmark::kMillisecond);

static void BM_RecallSixteenUnits_ValidationStubbed(benchmark::State& state)
{
    FXRackBenchDetail::Run(state, false);
}
BENCHMARK(BM_RecallSixteenUnits_ValidationStubbed)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
