// The insert page following the selection: 100 channel changes on a shown
// "Ins A" page (each re-reads the patch, chooses the mode and runs the dirty
// test; the two inputs alternate between a socket insert and none), beside
// as many rounds of text and visibility updates on a plain
// widget tree with as many widgets as the page. "change_ms" is the GUI
// thread's processor time per channel change, "plain_ms" per plain round;
// the goal: a change under a quarter of a 20 ms tick ("goal_met" 1).

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <vector>

namespace InsertPageBenchDetail
{
// An even count gives each of the two channels the same number of changes. It also means a batch
// ends on the second channel and the next starts on the first, so no batch opens by selecting the
// channel already shown.
constexpr int cChanges = 100;
constexpr double cGoalMilliseconds = 5.0;

class cWorld
{
public:
    cWorld()
    {
        // The source is a pointer to a member of this object, set before Init() and cleared again
        // in the destructor.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        // The world does not own this pointer; the destructor releases the instance through
        // DeleteInstance().
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        mServices.SetUIManagerHolder(mHolder);
        mPage = std::make_unique<cInsertForm>(mServices, nullptr, cChannel::INSERT_POINT_A, nullptr);
        mPage->show();
        mPage->AboutToShowForm();
        DrainBenchTicksAndEvents();
        mChannels = {mHolder->GetChannelManager()->GetChannel(eChannelStripInput, 0),
                     mHolder->GetChannelManager()->GetChannel(eChannelStripInput, 1)};
        // Input 1 patched to Tarvex sockets, input 2 unpatched: every change
        // redraws the descriptions, the socket boxes and the level.
        PatchToSockets(mChannels[0]);
        DrainBenchTicksAndEvents();
        // The plain tree: as many labels as the page has widgets.
        const int widgets = mPage->findChildren<QWidget*>().size();
        mPlain.resize(790, 560);
        for (int i = 0; i < widgets; ++i)
        {
            // The parent widget owns the labels; mLabels only points at them.
            auto* label = new QLabel(&mPlain);
            // Every label stays inside the 790 by 560 widget: the right edge is at most 699 + 80 =
            // 779 and the bottom 499 + 20 = 519. Label 20, for example, sits at 740 % 700 = 40,
            // 460.
            label->setGeometry((i * 37) % 700, (i * 23) % 500, 80, 20);
            mLabels.push_back(label);
        }
        mPlain.show();
        DrainBenchTicksAndEvents();
    }
    ~cWorld()
    {
        // The page goes first, because it was built on services that hold the manager holder. The
        // configuration source is cleared last, before mConfiguration itself is destroyed.
        mPage.reset();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    cWorld(const cWorld&) = delete;
    cWorld& operator=(const cWorld&) = delete;

    // Patches the left leg only, from the first local output and input sockets. Each early return
    // leaves mPatched false, which the "patched" counter reports as 0.
    void PatchToSockets(cChannel* channel)
    {
        cSocketManager* sockets = mHolder->GetSocketModel() ? mHolder->GetSocketModel()->GetSocketManager() : nullptr;
        if (!channel || !sockets)
            return;
        const QList<cSocket*> outputs = sockets->GetOutputSockets(cSocket::LOC_TARVEX_LOCAL);
        const QList<cSocket*> inputs = sockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
        if (outputs.isEmpty() || inputs.isEmpty())
            return;
        cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
        sChannelInsertTargetAndSourcePoints patch;
        patch.mSendTargetLeft = outputs[0]->GetReceivePoint();
        patch.mSendTargetRight = points->GetInvalidTargetPoint();
        patch.mReturnSourceLeft = inputs[0]->GetSendPoint();
        patch.mReturnSourceRight = points->GetMutedSourcePoint();
        channel->SetInserts(patch, cChannel::INSERT_POINT_A);
        mPatched = true;
    }
    void Change(int i)
    {
        mHolder->SetCurrentlySelectedChannel(mChannels[size_t(i % 2)]);
        // Runs inside the timed stretch, so work the selection posts to the event loop counts
        // towards the change, and the page is checked only afterwards.
        QCoreApplication::processEvents();
        if (mPage->GetChannel() == mChannels[size_t(i % 2)])
            ++mFollowed;
    }
    // The sum i + k moves on by one each round, so each label gets a new text, and is hidden when
    // the sum divides by 3. Label 2 is shown in round 0 (2), hidden in round 1 (3) and shown again
    // in round 2 (4).
    void PlainRound(int i)
    {
        for (size_t k = 0; k < mLabels.size(); ++k)
        {
            mLabels[k]->setText(QString::number(i + int(k)));
            mLabels[k]->setVisible(((i + int(k)) % 3) != 0);
        }
        QCoreApplication::processEvents();
    }

    cBenchUIConfiguration mConfiguration;
    cUIManagerHolder* mHolder = nullptr;
    cTouchScreenServices mServices;
    std::unique_ptr<cInsertForm> mPage;
    std::vector<cChannel*> mChannels;
    QWidget mPlain;
    std::vector<QLabel*> mLabels;
    // Changes the page followed: every one, or the figure measures nothing.
    int mFollowed = 0;
    bool mPatched = false;
};
} // namespace InsertPageBenchDetail

using namespace InsertPageBenchDetail;

static void BM_ChannelChangesBesidePlainUpdates(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // The inner block destroys the world before UninitialiseSyscall() runs.
        cWorld world;
        double changes = 0;
        double plain = 0;
        for (auto _ : state)
        {
            // Both batches run in every iteration, so slow spells tend to touch both. Thread
            // processor time leaves out waiting and the work of other threads.
            double start = ThreadCpuSeconds();
            for (int i = 0; i < cChanges; ++i)
                world.Change(i);
            changes += ThreadCpuSeconds() - start;
            start = ThreadCpuSeconds();
            for (int i = 0; i < cChanges; ++i)
                world.PlainRound(i);
            plain += ThreadCpuSeconds() - start;
        }
        const double rounds = double(state.iterations()) * cChanges;
        // Mean per change: 5 iterations make 500 rounds, so 1.5 s of processor time gives 3 ms.
        const double changeMs = rounds > 0 ? 1000.0 * changes / rounds : 0.0;
        const double plainMs = rounds > 0 ? 1000.0 * plain / rounds : 0.0;
        state.counters["widgets"] = double(world.mLabels.size());
        // 1.0 means that the page showed the selected channel after every change.
        state.counters["followed"] = rounds > 0 ? double(world.mFollowed) / rounds : 0.0;
        state.counters["patched"] = world.mPatched ? 1 : 0;
        state.counters["change_ms"] = changeMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = plainMs > 0 ? changeMs / plainMs : 0.0;
        state.counters["goal_met"] = changeMs < cGoalMilliseconds ? 1 : 0;
    }
    UninitialiseSyscall();
}
// The benchmark's own time column covers both batches together; the counters separate them.
BENCHMARK(BM_ChannelChangesBesidePlainUpdates)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is created, and the fonts and graphics are
    // set up before the benchmark builds its page.
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    // The result is kept so that the graphics and fonts are torn down, in reverse order of set-up,
    // before returning.
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
