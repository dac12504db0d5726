// The processing screen's Bank tab at a layer change: 12 stereo inputs on
// the strips give way to 12 others. Each strip's back end removes the old
// channel's links and queues the new channel's; the system builder makes
// them against bare stand-ins of the engine's objects, which answer each
// new link with a value. Timed until the builder has made the last link and
// its value has been delivered; beside it, in the same run, the same link
// records between two bare probes. Goals: within 2x of the probes, and no
// layer change holding the GUI thread for a 20 ms tick.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelProcessingStripBackEnds.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BankLayerChangeBenchDetail
{
// Measures a layer change from the view's sync call until the link builder is idle and the message
// buffer is empty, then makes the same link commands between two plain probes for comparison. The
// first benchmark builds the strips, records the commands of one change and leaves them in globals
// along with its timings. The second replays those commands and reports the ratio and whether the
// goal is met, so it has to run after the first in the same process. Each benchmark starts and
// ends its own syscall system, and the objects using it are destroyed before it ends.
constexpr int cStrips = 12;
// Enough parameters for the metering repeater's and the bank switchers' methods.
constexpr UWORD cProbeParameters = 4000;

// Answers the UI's configuration queries with default mixer settings and stereo inputs. It is
// registered by plain pointer, so it must outlive its registration.
class cBenchConfiguration : public iProjectUIConfigurationSource
{
public:
    cBenchConfiguration()
    {
        // Twenty-four stereo pairs are enough for 12 strips on each of two layers.
        for (int pair = 0; pair < 24; ++pair)
            mInput.mPairIsStereo[pair] = 1;
    }
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = sMixerConfigurationSettings::Default();
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sInputConfigurationSettings mInput;
};

// One strip's drivers, as its QML makes them.
struct sStrip
{
    cQtSignalSlotMeterDriver mPreampLeft, mPreampRight, mGateGR, mCompGR, mOutLeft, mOutRight;
    cQtSignalSlotContinuousControllerDriver mGateThreshold, mGateDepth, mPan;
    cQtSignalSlotSwitchDriver mPol, mModel, mGateBypass, mGateType;
    cQtSignalSlotContinuousControllerDriver mThreshold, mGain, mRatio, mDepth, mA76In, mA76Out;
    cQtSignalSlotSwitchDriver mKnee, mBypass, mType, mA76Ratio, mA76AB;
    cPEQQmlDriverWrapper mFilters{nullptr, 2};
    cPEQQmlDriverWrapper mEQ{nullptr, 4};
    // Declared last so that it is destroyed first, since it holds plain pointers to the drivers
    // above.
    cMultiChannelInputStripBackEnd mBackEnd;

    // Passes on addresses of members, so a strip must not move afterwards. sBench keeps each strip
    // in its own allocation, which lets the vector grow without moving them.
    void Hand(int index, cMultiChannelWidget* view)
    {
        cMultiChannelInputStripBackEnd& b = mBackEnd;
        b.setMultiChannelWidget(view);
        b.setStripIndex(index);
        b.setPreampMeterLeftDriver(&mPreampLeft);
        b.setPreampMeterRightDriver(&mPreampRight);
        b.setPolDriver(&mPol);
        b.setPrempModelTypeDriver(&mModel);
        b.setGateGRMeterDriver(&mGateGR);
        b.setGateGraphThresholdDriver(&mGateThreshold);
        b.setGateGraphDepthDriver(&mGateDepth);
        b.setGateGraphByPassDriver(&mGateBypass);
        b.setGateGraphTypeDriver(&mGateType);
        b.setFiltersGraphDriverWrapper(&mFilters);
        b.setPEQGraphDriverWrapper(&mEQ);
        b.setCompGRMeterDriver(&mCompGR);
        b.setCompGraphThresholdDriver(&mThreshold);
        b.setCompGraphGainDriver(&mGain);
        b.setCompGraphRatioDriver(&mRatio);
        b.setCompGraphDepthDriver(&mDepth);
        b.setCompGraphA76InputDriver(&mA76In);
        b.setCompGraphA76OutputDriver(&mA76Out);
        b.setCompGraphKneeDriver(&mKnee);
        b.setCompGraphBypassDriver(&mBypass);
        b.setCompGraphTypeDriver(&mType);
        b.setCompGraphA76RatioDriver(&mA76Ratio);
        b.setCompGraphA76ABDriver(&mA76AB);
        b.setPanDriver(&mPan);
        b.setChannelMeterLeftDriver(&mOutLeft);
        b.setChannelMeterRightDriver(&mOutRight);
    }
};

// The holder's model, the view's model on two layers of 12 stereo inputs,
// the strips following their positions, and a stand-in for every object the
// strips link from.
struct sBench
{
    std::unique_ptr<cMultiChannelWidget> mView;
    std::vector<std::unique_ptr<sStrip>> mStrips;
    std::vector<std::unique_ptr<cBenchLinkProbe>> mSources;
    int mLayer = 0;
    // The maximum over all changes of this bench, the recorded one before the timed loop included.
    double mLongestBlockMs = 0;

    // Returns false when an input is missing or not stereo, or when the builder is still busy
    // after settling. The caller runs TearDown in either case, which also copes with a half-built
    // bench.
    bool Build()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cChannelManager* channels = holder->GetChannelManager();
        sMultiChannelViewServices services;
        services.mStrips.mChannels = holder;
        services.mStrips.mBanks = holder;
        services.mStrips.mMixModel = holder;
        services.mStrips.mFXRack = holder;
        services.mStrips.mCopyPaste = holder->GetCopyPasteResetManager();
        services.mStrips.mListen = holder->GetUIListenManager();
        // The strips queue their links on the same builder that Settle waits for and whose made
        // count is reported.
        services.mStrips.mBuilder = gSystemBuilder;
        services.mLoadQml = false;
        services.mThrottleMs = 0;
        services.mVisibleKeys = [](eBank, UBYTE layer) {
            QList<sChannelStripKey> keys;
            // Stereo inputs start on even numbers: layer 0 gives 0, 2 up to 22 and layer 1 gives
            // 24, 26 up to 46. The layers share no channel, so a change gives each strip a new
            // one.
            for (int i = 0; i < cStrips; ++i)
                keys << sChannelStripKey(eChannelStripInput, UBYTE(24 * layer + 2 * i));
            return keys;
        };
        services.mSpillKeys = [](eBank, UBYTE) { return QList<sChannelStripKey>(); };
        services.mBankSpilt = [](eBank) { return false; };
        services.mLayerDeselected = [](eBank) { return false; };
        services.mStripCount = [](eBank) { return cStrips; };
        mView = std::make_unique<cMultiChannelWidget>(std::move(services), nullptr);

        // The stand-ins: every name a strip of either layer links from.
        std::set<std::string> names = {"Metering Repeater", "Channel Left Bank Switcher"};
        // Visits the even inputs 0 to 46, the same channels that mVisibleKeys returns for layers 0
        // and 1; the two ranges must be changed together. The set reduces a repeated name to one
        // probe.
        for (int n = 0; n < 2 * 24; n += 2)
        {
            cChannel* input = channels->GetChannel(eChannelStripInput, UBYTE(n));
            if (!input || !input->IsStereo())
                return false;
            names.insert(input->GetDigitalAttenuatorName().toStdString());
            names.insert(input->GetPreampModelAudioObjectName().toStdString());
            names.insert(input->GetGateIntermediateName());
            names.insert(input->GetHPFIntermediateName());
            names.insert(input->GetLPFIntermediateName());
            names.insert(input->GetPEQIntermediateName());
            names.insert(input->GetCompIntermediateName());
        }
        {
            cSyscallPollLocker lock;
            for (const std::string& name : names)
                mSources.push_back(std::make_unique<cBenchLinkProbe>(name, cProbeParameters));
        }
        // The sources exist before the strips receive channels, so the links queued by the first
        // sync have something to connect to.
        for (int i = 0; i < cStrips; ++i)
        {
            mStrips.push_back(std::make_unique<sStrip>());
            sStrip* strip = mStrips.back().get();
            strip->Hand(i, mView.get());
            cMultiChannelWidgetChannelContainer* container = mView->channelContainers()->at(i);
            // The back end is the connection's context object, so destroying a strip also drops
            // the lambda that holds its plain pointer. Connecting before the first sync lets the
            // initial channels arrive by the same route as later ones.
            QObject::connect(container, &cMultiChannelWidgetChannelContainer::channelChanged, &strip->mBackEnd,
                             [strip, container] { strip->mBackEnd.setInputChannel(container->channel()); });
        }
        // Layer 0 agrees with the initial mLayer, so the first ChangeLayer really moves to layer
        // 1.
        mView->SyncBankAndLayer(0, 0, false);
        Settle();
        return !gSystemBuilder->IsBusy();
    }
    // The builder works its queue off and the values it asked for arrive.
    static void Settle()
    {
        // Both conditions are needed: an idle builder may still have values on their way. The
        // limit of 1000 rounds stops a link that never completes from hanging the run, so callers
        // check IsBusy afterwards.
        for (int i = 0; i < 1000 && (gSystemBuilder->IsBusy() || SyscallGetNumberOfMessagesInBuffer() > 0); ++i)
        {
            gRegistryRouter->SyscallPoll();
            // Qt events are run as well as messages, because handling either can queue more of the
            // other.
            QCoreApplication::processEvents();
        }
        gRegistryRouter->SyscallPoll();
    }
    // Starts a change and leaves its completion to Settle. The block time covers just the
    // synchronous sync call, without the throttle release before it or the polling after it.
    void ChangeLayer()
    {
        mView->ReleaseUpdateThrottle();
        // Switches between 0 and 1.
        mLayer = 1 - mLayer;
        QElapsedTimer timer;
        timer.start();
        mView->SyncBankAndLayer(0, UBYTE(mLayer), false);
        mLongestBlockMs = std::max(mLongestBlockMs, double(timer.nsecsElapsed()) / 1e6);
    }
    // The strips go first because their back ends point at the view, then the view, and the probes
    // they linked from last. The drain delivers what the removals queued while the holder still
    // exists.
    void TearDown()
    {
        mStrips.clear();
        mView.reset();
        {
            cSyscallPollLocker lock;
            mSources.clear();
        }
        DrainBenchTicksAndEvents();
    }
};

// Google Benchmark may call a benchmark body several times while it settles on an iteration count.
// Each successful call replaces these results, so the last one is what the comparison uses.
std::vector<sParameterLinkingCommand> gOneChange;
double gBankNs = 0;
double gProbeNs = 0;
// Negative means that no layer change has been measured, which keeps goal_met at 0.
double gLongestBlockMs = -1;
// The GUI thread's tick: no layer change may hold it longer.
constexpr double cTickMs = 20.0;
} // namespace BankLayerChangeBenchDetail

static void BM_BankLayerChange(benchmark::State& state)
{
    using namespace BankLayerChangeBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchConfiguration configuration;
        // Set before the holder is created, so that the channels it makes can see the stereo
        // pairs.
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        sBench bench;
        if (!bench.Build())
            state.SkipWithError("the strips' links were not made");
        else
        {
            {
                // One untimed change is recorded. The recorder's scope ends before the timed loop,
                // so recording adds nothing to the measured changes.
                cBenchCommandRecorder recorder;
                bench.ChangeLayer();
                sBench::Settle();
                gOneChange = recorder.mCommands;
            }
            // The baseline leaves out links made while building and recording. The counter divides
            // the difference by the iterations: 1,200 links over 10 changes shows as 120.
            const ULONG made = gSystemBuilder->GetMadeCount();
            int changes = 0;
            QElapsedTimer total;
            // A separate wall-clock sum, because the second benchmark needs this average and
            // cannot read it from the library's own results.
            qint64 ns = 0;
            for (auto _ : state)
            {
                total.start();
                bench.ChangeLayer();
                sBench::Settle();
                ns += total.nsecsElapsed();
                ++changes;
                if (gSystemBuilder->IsBusy())
                    state.SkipWithError("the builder did not finish");
            }
            gBankNs = double(ns) / std::max(1, changes);
            state.counters["links"] = double(gOneChange.size());
            state.counters["made"] =
                benchmark::Counter(double(gSystemBuilder->GetMadeCount() - made), benchmark::Counter::kAvgIterations);
            state.counters["gui_block_ms_max"] = bench.mLongestBlockMs;
            gLongestBlockMs = bench.mLongestBlockMs;
        }
        // Reached after a failed build too. The bench goes before the holder, whose services its
        // view and strips use, and the configuration is unregistered last, while it is still in
        // scope.
        bench.TearDown();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_BankLayerChange)->Unit(benchmark::kMillisecond);

// As many bare links between two probes, then the goal.
static void BM_SameLinksBetweenProbes(benchmark::State& state)
{
    using namespace BankLayerChangeBenchDetail;
    // Checked before the syscall system is started, so the early return has nothing to undo.
    if (gOneChange.empty())
    {
        state.SkipWithError("run BM_BankLayerChange first");
        return;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    qint64 ns = 0;
    int rounds = 0;
    for (auto _ : state)
    {
        // Making and registering the probes is not timed. Fresh ones in each round keep links from
        // piling up on the same pair.
        state.PauseTiming();
        std::unique_ptr<cBenchLinkProbe> source;
        std::unique_ptr<cBenchLinkProbe> destination;
        {
            cSyscallPollLocker lock;
            source = std::make_unique<cBenchLinkProbe>("Bench Link Source", cProbeParameters);
            destination = std::make_unique<cBenchLinkProbe>("Bench Link Destination", cProbeParameters);
        }
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        for (const sParameterLinkingCommand& original : gOneChange)
        {
            // A copy, because the paths are rewritten and the recorded command is needed again in
            // the next round.
            sParameterLinkingCommand command = original;
            command.SetSourcePath(source->GetName());
            command.SetDestinationPath(destination->GetName());
            // The lock lasts for one command and is released before Settle starts polling.
            cSyscallPollLocker lock;
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        }
        // The same end condition as for the layer change, so the two times cover comparable work.
        sBench::Settle();
        ns += timer.nsecsElapsed();
        ++rounds;
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            source.reset();
            destination.reset();
        }
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    UninitialiseSyscall();
    gProbeNs = double(ns) / std::max(1, rounds);
    // Zero stands for a missing measurement on either side, and the goal test rejects it.
    const double ratio = gProbeNs > 0 ? gBankNs / gProbeNs : 0;
    state.counters["bank_ms"] = gBankNs / 1e6;
    state.counters["gui_block_ms_max"] = gLongestBlockMs;
    state.counters["ratio"] = ratio;
    // Both limits must hold. A bank time of 6 ms against 4 ms for the probes gives 1.5, which
    // passes with a longest block of 12 ms and fails with one of 25 ms.
    state.counters["goal_met"] =
        ratio > 0 && ratio <= 2.0 && gLongestBlockMs >= 0 && gLongestBlockMs <= cTickMs ? 1 : 0;
}
BENCHMARK(BM_SameLinksBetweenProbes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Made before any widget and kept until the benchmarks have finished, since Settle runs its Qt
    // events.
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
