// Pasting the mix assignments of a full aux: one set status to "Mix
// Assignments Copy Paste Reset Manager" that writes the sends of 128 inputs,
// 32 FX returns and 62 groups into the aux strip (666 setters), each of which
// tells the engine through the router as a strip control does. "tick_%"
// gives its share of one 20 ms tick (the library marks the inverted rate
// with an "s"; read the number). The goal: under 25 %. Beside it, the same
// number of bare parameter informs through the router. Run it through
// scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "Surface/Core/CopyPaste/cMixAssignmentsCopyPasteResetManager.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CopyPasteResetBenchDetail
{
constexpr int cGroups = 62;

class cSystem : public iCopyPasteResetSystem
{
public:
    std::string GetEnginePrefix() const override { return {}; }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return {}; }
    sInputConfigurationSettings GetInputConfiguration() const override { return {}; }
    int GetNumberOfEngineInputSockets() const override { return 0; }
    int GetNumberOfSurfaceAnalogueInputs() const override { return 0; }
    bool GetCurrentUserPermission(eUserPermissions) const override { return true; }
};

// A strip whose send setters inform the engine of each value, one parameter
// per kind of setter, as a strip control's do.
class cStrip : public cNetObject, public iCopyPasteResetStrip
{
public:
    cStrip(const std::string& name, UBYTE processing)
        : cNetObject(name.c_str(), 9, false, false)
        , mProcessing(processing)
    {
    }
    ~cStrip() override { Unregister(); }

    UBYTE GetProcessingChannelNumber() const override { return mProcessing; }
    void SetInputAuxAssign(bool on, UBYTE) override { Tell(0, on); }
    void SetInputAuxGain(UWORD value, UBYTE) override { Tell(1, value); }
    void SetInputAuxPan(UWORD value, UBYTE) override { Tell(2, value); }
    void SetFXReturnAuxAssign(bool on, UBYTE) override { Tell(3, on); }
    void SetFXReturnAuxGain(UWORD value, UBYTE) override { Tell(4, value); }
    void SetFXReturnAuxPan(UWORD value, UBYTE) override { Tell(5, value); }
    void SetGroupAuxAssign(bool on, UBYTE) override { Tell(6, on); }
    void SetGroupAuxGain(UWORD value, UBYTE) override { Tell(7, value); }
    void SetGroupAuxPan(UWORD value, UBYTE) override { Tell(8, value); }

private:
    void Tell(int parameter, UWORD value) { InformSubscribersUWORD(UWORD(PARAMETER_BASE + parameter), value); }

    UBYTE mProcessing;
};

class cChannels : public iCopyPasteResetChannels
{
public:
    iCopyPasteResetStrip* GetChannel(eChannelStripType type, UBYTE number) override
    {
        const auto found = mStrips.find({type, number});
        return found == mStrips.end() ? nullptr : found->second.get();
    }
    void RefreshSurface() override {}

    std::map<std::pair<int, int>, std::unique_ptr<cStrip>> mStrips;
};

// The aux, the groups, the manager, its only sender and a listener that
// stands for the engine.
class cRig
{
public:
    cRig()
    {
        mChannels.mStrips[{eChannelStripMonoAux, 0}].reset(new cStrip("Bench Aux", 0));
        for (int group = 0; group < cGroups; ++group)
            mChannels.mStrips[{eChannelStripMonoGroup, group}].reset(
                new cStrip("Bench Group " + std::to_string(group), UBYTE(group)));
        mManager.reset(new cMixAssignmentsCopyPasteResetManager(&mChannels, &mSystem, sInputConfigurationSettings()));
        mSender.reset(new cBenchCountingListener(cMixAssignmentsCopyPasteResetManager::cSenderName));
        mListener.reset(new cBenchCountingListener("Bench engine"));
        gRegistryRouter->SyscallPoll();
        cStrip& aux = *mChannels.mStrips[{eChannelStripMonoAux, 0}];
        for (int parameter = 0; parameter < 9; ++parameter)
            mListener->SubscribeTo(aux.GetHandle(), UWORD(PARAMETER_BASE + parameter));
        gRegistryRouter->SyscallPoll();
        // The status: every send on at 0 dB, centre pan.
        std::vector<UBYTE> status = {1, UBYTE(eChannelStripMonoAux), 0, UBYTE(eChannelStripMonoAux), 1};
        const int sends =
            mManager->GetNumberOfLogicalInputs() + cMixAssignmentsCopyPasteResetManager::cNumberOfFXReturns + cGroups;
        for (int send = 0; send < sends; ++send)
            status.insert(status.end(), {1, 0x80, 0x00, 0, 37});
        mMessage.SetLength(UWORD(status.size()));
        for (std::size_t index = 0; index < status.size(); ++index)
            mMessage.SetDataBufferUBYTE(int(index), status[index]);
        mMessage.mConnectionId = KVNet::cLocalConnection;
        mMessage.mDestination = mManager->GetHandle();
        mMessage.mSource = mSender->GetHandle();
        mMessage.mMethod = M_ALL_SET_CURRENT_STORE;
        mSetters = 3 * sends;
        mListener->ResetInforms();
    }
    ~cRig()
    {
        mListener.reset();
        mSender.reset();
        mManager.reset();
        mChannels.mStrips.clear();
        gRegistryRouter->SyscallPoll();
    }

    void Paste()
    {
        gRegistryRouter->PostLocalMessage(mMessage);
        gRegistryRouter->SyscallPoll();
    }
    cBenchCountingListener& Listener() { return *mListener; }
    cStrip& Aux() { return *mChannels.mStrips[{eChannelStripMonoAux, 0}]; }
    int Setters() const { return mSetters; }

private:
    cSystem mSystem;
    cChannels mChannels;
    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mManager;
    std::unique_ptr<cBenchCountingListener> mSender;
    std::unique_ptr<cBenchCountingListener> mListener;
    cKVNetMessage mMessage;
    int mSetters = 0;
};
} // namespace CopyPasteResetBenchDetail

static void BM_PasteFullAuxMixAssignments(benchmark::State& state)
{
    using namespace CopyPasteResetBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig;
        rig.Paste();
        if (rig.Listener().Informs() != rig.Setters())
            state.SkipWithError("the paste did not reach every setter");
        rig.Listener().ResetInforms();
        for (auto _ : state)
            rig.Paste();
        state.counters["setters"] = double(rig.Setters());
        state.counters["informs"] =
            benchmark::Counter(double(rig.Listener().Informs()), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_PasteFullAuxMixAssignments)->Unit(benchmark::kMicrosecond);

// The same number of informs, posted by the strip itself: the router's part.
static void BM_BareInformsOfAFullAux(benchmark::State& state)
{
    using namespace CopyPasteResetBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig;
        for (auto _ : state)
        {
            for (int setter = 0; setter < rig.Setters(); ++setter)
                rig.Aux().SetInputAuxGain(0x8000, 0);
            gRegistryRouter->SyscallPoll();
        }
        state.counters["informs"] =
            benchmark::Counter(double(rig.Listener().Informs()), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_BareInformsOfAFullAux)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
