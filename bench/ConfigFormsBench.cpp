// The Tarvex setup page's configuration forms: each form built, shown and
// drawn once offscreen, beside a plain widget tree with as many widgets
// drawn the same way; and the input stereo form reloading all 64 switches
// from the Tarvex's configuration, beside a 20 ms tick. The world is the
// UI manager holder and the engine's identification object found by the
// program's discovery. Goals: each form under 100 ms and within 3x of its
// plain tree; a reload under one tick.

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TestSupport/cIdentificationEngineStandIn.h"
#include "KVNet/Core/cNetObject.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/cMixerConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/cNameAndColourForm.h"
#include "TouchScreen/Forms/Setup/Config/cStereoConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/cUserProfilesForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSelMixPAFLComboForm.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QLabel>
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

namespace ConfigFormsBenchDetail
{
constexpr double cFormGoalMs = 100.0;
constexpr double cRatioGoal = 3.0;
constexpr double cTickMs = 20.0;

// An engine object the discovery links to, holding nothing.
class cQuietObject : public cNetObject
{
public:
    cQuietObject(const char* name, UWORD parameters)
        : cNetObject(name, parameters, false, false)
    {
    }
    // Unregisters while the object is still whole, before the base class destructor runs.
    ~cQuietObject() override { Unregister(); }
};

// Ignores every callback. The bench learns of the end of discovery by polling its state in Found()
// instead.
class cQuietApplication : public cApplicationDedoduriInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void DedodUriConnectionTimeout() override {}
    void DedodUriInitialEnquiryComplete() override {}
    void DedodUriVersionMissmatch() override {}
    void DedodUriUnitTypeInvalid() override {}
};

// Builds the engine's side first, lets discovery find it, and only then creates the UI manager
// holder that the forms reach through mServices. The destructor takes the holder and the discovery
// away before the engine objects they were connected to.
class cWorld
{
public:
    cWorld()
    {
        // The source has to be set before Init() and stays set until after CleanUp().
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        mStorage =
            std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("AudioCore.sram"), 0x10000, false, true);
        mIdentification = std::make_unique<cYKIdentification>(&mEngine, *mStorage);
        mIdentification->SetDSPVersion("DSP 2.1");
        mIdentification->SetACQZ(&mEngine);
        mMapper = std::make_unique<cQuietObject>("Channel Mapper", 512);
        mMIDIManager = std::make_unique<cQuietObject>("MIDI Manager", 1);
        mSelectorManager = std::make_unique<cQuietObject>("Channel Selector Manager", 1);
        // Settles the new engine objects before discovery starts looking for them.
        DrainBenchTicksAndEvents();
        cDiscovery::Instance()->Connect("", &mApplication, false);
        // Each round delivers ticks and events, which is what moves discovery forward; the loop
        // stops at the first round that finds it done, and the count bounds the wait.
        for (int tick = 0; tick < 5000 && !Found(); ++tick)
            DrainBenchTicksAndEvents();
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        mServices.SetUIManagerHolder(mHolder);
    }
    ~cWorld()
    {
        // Draining directly after the holder's deletion lets its queued work finish while the
        // discovery and the engine objects still exist. The storage is not reset here: it goes
        // with the members, after the identification object that was given a reference to it.
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cDiscovery::DeleteInstance();
        mMapper.reset();
        mMIDIManager.reset();
        mSelectorManager.reset();
        mIdentification.reset();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    // A copy would tear down the same single holder and discovery a second time.
    cWorld(const cWorld&) = delete;
    cWorld& operator=(const cWorld&) = delete;

    static bool Found()
    {
        // There may be no discovery object yet, so the pointer is tested first. A finished
        // discovery is not enough either: the system builder must also have no links left to make.
        const cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
        return discovery && discovery->GetState() == cDedodUriDiscoveryObjectBase::eDone && !gSystemBuilder->IsBusy();
    }

    cBenchUIConfiguration mConfiguration;
    // The storage file lies in this folder, so the folder is declared first and is removed last.
    // The engine likewise comes before the identification object that keeps its address.
    QTemporaryDir mFolder;
    cIdentificationEngineStandIn mEngine;
    cQuietApplication mApplication;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cYKIdentification> mIdentification;
    std::unique_ptr<cQuietObject> mMapper;
    std::unique_ptr<cQuietObject> mMIDIManager;
    std::unique_ptr<cQuietObject> mSelectorManager;
    cUIManagerHolder* mHolder = nullptr;
    cTouchScreenServices mServices;
};

// Shows and draws a tree offscreen, as its first frame.
QWidget* ShowAndDraw(QWidget* widget)
{
    // Events are processed between showing and grabbing, so that posted layout and polish work
    // belongs to the frame. The grabbed picture is dropped; the widget is returned so that the
    // call can wrap a maker.
    widget->show();
    QCoreApplication::processEvents();
    widget->grab();
    return widget;
}

// A plain tree of labels, as many as the form has widgets, of its size.
QWidget* PlainTree(QSize size, int widgets)
{
    auto* plain = new QWidget();
    plain->resize(size);
    for (int i = 0; i < widgets; ++i)
    {
        auto* label = new QLabel(QString::number(i), plain);
        // Keeps each 80 by 20 label inside the tree: at a width of 800, x stays below 720, and
        // label 20 gets 740 % 720 = 20. The lower limit of 1 prevents a modulo by zero when the
        // form is no larger than a label.
        label->setGeometry((i * 37) % qMax(1, size.width() - 80), (i * 23) % qMax(1, size.height() - 20), 80, 20);
    }
    return ShowAndDraw(plain);
}

// Runs the comparison for one form. The caller supplies only the function that makes it, so every
// form is measured and judged by the same steps.
void BuildBesidePlain(benchmark::State& state, const std::function<QWidget*(cTouchScreenServices&)>& make)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // The world lives in a block of its own, so that its destructor, which still drains ticks,
        // runs before the syscall layer is shut down.
        cWorld world;
        int widgets = 0;
        QSize size;
        double form = 0;
        double plain = 0;
        for (auto _ : state)
        {
            // The form must be made before the plain tree: the lambda leaves its widget count and
            // size in the captured variables, and the next call builds the tree from them.
            form += CpuSecondsToMake(state, [&] {
                QWidget* built = ShowAndDraw(make(world.mServices));
                widgets = built->findChildren<QWidget*>().size();
                size = built->size();
                return built;
            });
            plain += CpuSecondsToMake(state, [&] { return PlainTree(size, widgets); });
        }
        const double iterations = double(state.iterations());
        const double formMs = iterations > 0 ? 1000.0 * form / iterations : 0.0;
        const double plainMs = iterations > 0 ? 1000.0 * plain / iterations : 0.0;
        const double ratio = plainMs > 0 ? formMs / plainMs : 0.0;
        state.counters["widgets"] = widgets;
        state.counters["form_ms"] = formMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = ratio;
        // The whole condition is evaluated before the choice of 1 or 0. A form of 60 ms beside a
        // tree of 25 ms has a ratio of 2.4 and passes; beside 15 ms the ratio is 4 and it does
        // not.
        state.counters["goal_met"] = formMs < cFormGoalMs && ratio <= cRatioGoal ? 1 : 0;
    }
    UninitialiseSyscall();
}
} // namespace ConfigFormsBenchDetail

using namespace ConfigFormsBenchDetail;

static void BM_MixerConfigFormBesidePlainTree(benchmark::State& state)
{
    BuildBesidePlain(state, [](cTouchScreenServices& services) { return new cMixerConfigForm(services, nullptr); });
}
// The iteration count is given explicitly, so the library does not choose one by running time;
// each iteration builds two whole widget trees.
BENCHMARK(BM_MixerConfigFormBesidePlainTree)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

static void BM_StereoConfigFormBesidePlainTree(benchmark::State& state)
{
    BuildBesidePlain(state, [](cTouchScreenServices& services) { return new cStereoConfigForm(services, nullptr); });
}
BENCHMARK(BM_StereoConfigFormBesidePlainTree)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

static void BM_NameAndColourFormBesidePlainTree(benchmark::State& state)
{
    BuildBesidePlain(state, [](cTouchScreenServices& services) { return new cNameAndColourForm(services, nullptr); });
}
BENCHMARK(BM_NameAndColourFormBesidePlainTree)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

// All 64 switches turned against the Tarvex's configuration (untimed), then
// loaded back from it and drawn (timed), as after a change from elsewhere.
static void BM_StereoSwitchesReload(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cWorld world;
        // Held by a smart pointer so that it can be destroyed early, while the world whose
        // services it was given still exists.
        auto form = std::make_unique<cStereoConfigForm>(world.mServices, nullptr);
        // The first frame is drawn here, outside the measurement, so the loop times reloads of a
        // form that has already been shown.
        ShowAndDraw(form.get());
        double reload = 0;
        int reloaded = 0;
        for (auto _ : state)
        {
            // Every switch is moved away from the stored state, so that the reload has to change
            // all of them. The events this causes are processed before the clock is read.
            for (int pair = 0; pair < cStereoConfigForm::cNumberOfPairs; ++pair)
                form->GetSwitch(pair)->SetState(1);
            QCoreApplication::processEvents();
            const double start = ThreadCpuSeconds();
            // Cancelling is what loads the switches back. The handler is called directly, so no
            // mouse event is part of the time.
            form->CancelButtonClicked();
            QCoreApplication::processEvents();
            form->grab();
            reload += ThreadCpuSeconds() - start;
            // Checks the last of the 64 switches: it was set to 1 above, so 0 shows that the
            // reload reached it. The counter is the share of iterations where it did, so 20 out of
            // 20 gives 1.0 and 19 gives 0.95.
            reloaded += form->GetSwitch(63)->mCurrentState == 0 ? 1 : 0;
        }
        const double iterations = double(state.iterations());
        const double reloadMs = iterations > 0 ? 1000.0 * reload / iterations : 0.0;
        state.counters["reloaded"] = iterations > 0 ? reloaded / iterations : 0.0;
        state.counters["reload_ms"] = reloadMs;
        state.counters["tick_ms"] = cTickMs;
        // Here the ratio is a share of a tick, not a comparison with a plain tree: a reload of 5
        // ms gives 0.25.
        state.counters["ratio"] = reloadMs / cTickMs;
        state.counters["goal_met"] = reloadMs < cTickMs ? 1 : 0;
        form.reset();
        DrainBenchTicksAndEvents();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_StereoSwitchesReload)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

namespace ConfigFormsBenchDetail
{
constexpr int cHeaderChanges = 500;
// For all 500 changes together, which allows 0.4 ms for each.
constexpr double cHeaderGoalMs = 200.0;
constexpr double cHeaderRatioGoal = 2.0;

// Gives fixed answers to the forms' questions; the bench uses it to emit the header signal itself.
class cBenchSceneClient : public iUISceneClient
{
public:
    bool GetPreviewModeStatus() const override { return false; }
    UBYTE GetRemoteSceneUpdateStatus() const override { return cNoRemoteSceneUpdate; }
};

// Serves as the receiver of the queued calls. It needs no slot of its own, because a lambda is
// invoked with it as the context object.
class cEmptySlot : public QObject
{
public:
    int mCalls = 0;
};
} // namespace ConfigFormsBenchDetail

// The soft-key and user forms built (2,001 scene items listening to the
// scene client), then 500 scene header changes emitted and drained, beside
// as many queued calls to an empty slot in the same run.
static void BM_SceneHeaderChangesBesideQueuedCalls(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cWorld world;
        cBenchSceneClient scenes;
        // The client is set before any form is made, so that the forms find it while they are
        // being built.
        world.mServices.SetSceneClient(&scenes);
        auto host = std::make_unique<QWidget>();
        cUIServices::Attach(host.get(), &world.mServices);
        // The forms are made with the host as parent, so the raw pointers need no delete:
        // resetting the host destroys them all. This one is also passed as owner to the three that
        // follow.
        auto* owner = new cUserProfilesForm(world.mServices, host.get());
        new cSceneControlForm(world.mServices, owner, QStringLiteral("Bench NextGoPrev"),
                              cSceneControlForm::SURFACE_SCENE_CONTROL_MODES, host.get());
        new cSceneControlForm(world.mServices, owner, QStringLiteral("Bench IP NextGoPrev"),
                              cSceneControlForm::DEDODURI_SCENE_CONTROL_MODES, host.get());
        new cSelMixPAFLComboForm(world.mServices, owner, QStringLiteral("Bench SelMixPAFL"), host.get());
        host->show();
        // Showing and linking the forms is finished here, so the first iteration measures header
        // changes only.
        DrainBenchTicksAndEvents();
        cEmptySlot empty;
        double changes = 0;
        double queued = 0;
        for (auto _ : state)
        {
            double start = ThreadCpuSeconds();
            // A different number goes out each time, 0 to 499. Processing events inside the timed
            // span also counts work that the listeners put off to the event loop.
            for (int i = 0; i < cHeaderChanges; ++i)
                Q_EMIT scenes.SceneHeaderChanged(UWORD(i));
            QCoreApplication::processEvents();
            changes += ThreadCpuSeconds() - start;
            start = ThreadCpuSeconds();
            // Each call only posts an event; the lambdas run in processEvents() below, so posting
            // and delivery are both measured, as with the changes above.
            for (int i = 0; i < cHeaderChanges; ++i)
                QMetaObject::invokeMethod(
                    &empty, [&empty] { ++empty.mCalls; }, Qt::QueuedConnection);
            QCoreApplication::processEvents();
            queued += ThreadCpuSeconds() - start;
        }
        const double iterations = double(state.iterations());
        const double changesMs = iterations > 0 ? 1000.0 * changes / iterations : 0.0;
        const double queuedMs = iterations > 0 ? 1000.0 * queued / iterations : 0.0;
        const double ratio = queuedMs > 0 ? changesMs / queuedMs : 0.0;
        // Counted while the host still exists, and through all levels of the tree, so it shows how
        // many list items were present during the run.
        state.counters["scene_items"] = double(host->findChildren<cAbstractListItem*>().size());
        state.counters["changes_ms"] = changesMs;
        state.counters["queued_ms"] = queuedMs;
        state.counters["ratio"] = ratio;
        // For example, 30 ms of changes beside 20 ms of queued calls is a ratio of 1.5 and meets
        // the goal; 50 ms beside 20 ms is 2.5 and does not, although it is far below 200 ms.
        state.counters["goal_met"] = changesMs < cHeaderGoalMs && ratio <= cHeaderRatioGoal ? 1 : 0;
        // The forms go while the scene client and the services are still there, and the drain then
        // completes any deletions left to the event loop.
        host.reset();
        DrainBenchTicksAndEvents();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SceneHeaderChangesBesideQueuedCalls)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
