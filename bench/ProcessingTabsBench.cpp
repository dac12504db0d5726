// Channel selections with the PEQ (channel and FX unit) and preamp tabs
// built: 100 selections cycling through inputs, groups, auxes and FX
// returns, each running every tab's channel change (meters relinked, filter
// curves, panels, permissions, links of the preamp option) and the queued
// calls that follow. Beside it, in the same run, as many text and
// visibility updates on a plain widget tree of the same size. "gui_ms" is
// the GUI thread's processor time per selection; the goal: under a quarter
// of a 20 ms tick for each ("goal_met" 1).

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/PEQ/cParametricForm.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace ProcessingTabsBenchDetail
{
// One benchmark iteration is this many steps, so the library's own time column is for 100
// selections while gui_ms is for one.
constexpr int cSelections = 100;
constexpr double cGoalMilliseconds = 20.0 / 4.0;

// Everything one run needs, built and torn down outside the timed loop. Both benchmarks build the
// same world, with the tabs and the plain tree in it, so they differ only in the step they repeat.
class cWorld
{
public:
    cWorld()
    {
        cProjectUIUtility::Init();
        // The utility is given the address of a member, so the destructor has to take it back
        // before that member goes.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        mHolder->Init();
        DrainBenchTicksAndEvents();
        mServices.SetUIManagerHolder(mHolder);
        mWindow.resize(1024, 768);
        mForm = new cFormBase(nullptr);
        cUIServices::Attach(mForm, &mServices);
        // The holder has both a unique_ptr and a Qt parent. It must be deleted before mWindow,
        // which would otherwise delete it as its child; the destructor sees to that.
        mFormHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(1024, 768));
        mFormHolder->setParent(&mWindow);
        mPEQ = new cParametricForm(mServices, false, mForm);
        mFXPEQ = new cParametricForm(mServices, true, mForm);
        mPreamp = new cPreampForm(mServices, mForm);
        for (cFormBase* tab : std::initializer_list<cFormBase*>{mPEQ, mFXPEQ, mPreamp})
            mForm->AddChildForm(tab);
        mWindow.show();
        mFormHolder->AboutToShowForm();
        cChannelManager* channels = mHolder->GetChannelManager();
        // Up to 16 channels, four of each type in this order; numbers for which the manager
        // returns null are left out. Select needs at least one entry, as it takes the index modulo
        // the list's size.
        for (eChannelStripType type :
             {eChannelStripInput, eChannelStripMonoGroup, eChannelStripMonoAux, eChannelStripFXReturn})
            for (UBYTE number = 0; number < 4; ++number)
                if (cChannel* channel = channels->GetChannel(type, number))
                    mChannels.push_back(channel);
        DrainBenchTicksAndEvents();
        // Comes last because it counts the widgets under mForm, which must already hold the tabs.
        BuildPlainTree();
    }
    ~cWorld()
    {
        mWindow.hide();
        // The forms go while the manager holder that mServices refers to still exists;
        // DeleteInstance follows further down.
        delete mForm;
        mFormHolder.reset();
        // Deletes the text widgets too, as they are its children; mTexts only refers to them.
        mPlain.reset();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        // The body of a destructor runs before its members are destroyed, so mConfiguration is
        // still alive here.
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cProjectUIUtility::CleanUp();
    }
    // A copy would delete the same form twice, and the addresses of members handed out in the
    // constructor would not follow it.
    cWorld(const cWorld&) = delete;
    cWorld& operator=(const cWorld&) = delete;

    void Select(int index)
    {
        // With all 16 channels, index 16 returns to the first. An iteration ends on 99 % 16 = 3
        // and the next starts at 0, so the selected channel changes there as well.
        mHolder->SetCurrentlySelectedChannel(mChannels[std::size_t(index) % mChannels.size()]);
        // Runs the queued calls inside the step, so their cost counts towards the selection that
        // caused them.
        QCoreApplication::processEvents();
    }
    // As many widgets as the three tabs, each told a new text and shown or
    // hidden per selection.
    void BuildPlainTree()
    {
        mPlain = std::make_unique<QWidget>(&mWindow);
        // findChildren searches all levels, so nested widgets count too, but not mForm itself. The
        // copies all sit directly under mPlain.
        const int count = mForm->findChildren<QWidget*>().size();
        for (int i = 0; i < count; ++i)
            mTexts.push_back(new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->Style(1), mPlain.get()));
        mPlain->show();
    }
    void UpdatePlain(int index)
    {
        for (std::size_t i = 0; i < mTexts.size(); ++i)
        {
            mTexts[i]->SetText(QString::number(index + int(i)));
            // Hides every third widget and moves the pattern by one each step: at index 0 widgets
            // 0, 3 and 6 are hidden, at index 1 widgets 2, 5 and 8. So about two thirds of them
            // change visibility per step, and every text changes.
            mTexts[i]->setVisible((index + int(i)) % 3 != 0);
        }
        QCoreApplication::processEvents();
    }
    int Widgets() const { return int(mTexts.size()); }

    // Members are destroyed in reverse order, so the configuration and the services outlast the
    // window and the widgets.
    cBenchUIConfiguration mConfiguration;
    cTouchScreenServices mServices;
    cUIManagerHolder* mHolder = nullptr;
    QWidget mWindow;
    cFormBase* mForm = nullptr;
    std::unique_ptr<cFormHolder> mFormHolder;
    cParametricForm* mPEQ = nullptr;
    cParametricForm* mFXPEQ = nullptr;
    cPreampForm* mPreamp = nullptr;
    std::vector<cChannel*> mChannels;
    std::unique_ptr<QWidget> mPlain;
    std::vector<cTextDisplay*> mTexts;
};

// The step is a plain function pointer, so a lambda passed here cannot capture anything; what it
// needs has to come through cWorld.
void Run(benchmark::State& state, void (*step)(cWorld&, int))
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // The block ends the world's life before UninitialiseSyscall.
        cWorld world;
        double seconds = 0;
        for (auto _ : state)
        {
            const double start = ThreadCpuSeconds();
            for (int i = 0; i < cSelections; ++i)
                step(world, i);
            seconds += ThreadCpuSeconds() - start;
        }
        // For example, 0.6 s over 2 iterations is 1000 * 0.6 / 2 / 100 = 3 ms per selection, which
        // meets the 5 ms goal. Without any iteration it reports 0 instead of dividing by zero.
        const double perSelection =
            state.iterations() > 0 ? 1000.0 * seconds / double(state.iterations()) / cSelections : 0.0;
        state.counters["gui_ms"] = perSelection;
        state.counters["widgets"] = world.Widgets();
        state.counters["goal_met"] = perSelection < cGoalMilliseconds ? 1 : 0;
    }
    UninitialiseSyscall();
}
} // namespace ProcessingTabsBenchDetail

using namespace ProcessingTabsBenchDetail;

static void BM_PlainTextAndVisibilityUpdates(benchmark::State& state)
{
    Run(state, [](cWorld& world, int i) { world.UpdatePlain(i); });
}
BENCHMARK(BM_PlainTextAndVisibilityUpdates)->Unit(benchmark::kMillisecond);

static void BM_ChannelSelectionsWithPEQAndPreampTabs(benchmark::State& state)
{
    Run(state, [](cWorld& world, int i) { world.Select(i); });
}
BENCHMARK(BM_ChannelSelectionsWithPEQAndPreampTabs)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    // Needed before any cWorld is built, as the plain tree takes its text style from this
    // manager's instance.
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    // The result is kept so that the graphics and fonts can be taken down, in reverse order of
    // their setup, before returning it.
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
