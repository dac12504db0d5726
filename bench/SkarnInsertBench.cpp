// The first open of a Skarn insert as the insert tab makes it: the insert
// form with the control form of unit 1, its library popup and options, built,
// first drawn and linked (the engine unit a stand-in answering every link).
// Beside it, in the same iteration, a plain QWidget tree of as many children
// and as many bare network objects, two links each to the stand-in, drawn
// once. Then 50 opens and closes, counting the registry's objects and the
// application's widgets before and after.
// Goals: the first open within eight 20 ms ticks ("goal_met" 1), and neither
// count growing over the cycles.

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Dynamics/DynamicsInsertForm.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

// At file scope, as the resource macros ask.
static void LoadDynamicsImages()
{
    Q_INIT_RESOURCE(DynamicsImages);
}

namespace SkarnInsertBenchDetail
{
constexpr double cTickMs = 20.0;
constexpr int cTicks = 8;
constexpr int cCycles = 50;
constexpr int cUnit = 0;
constexpr char cEngineUnit[] = "Dynamics Unit 01";
constexpr UWORD cEngineParameters = 300;

class cBenchImageCaches : public iUIImageCaches
{
public:
    void InitImageManager() override {}
    cRotaryImages* CreateRotaryImages() override { return nullptr; }
    void DeleteRotaryImages(cRotaryImages*) override {}
    cDynamicsImages* CreateDynamicsImages() override { return new cDynamicsImages; }
    void DeleteDynamicsImages(cDynamicsImages* images) override { delete images; }
};

// Until the builder has made (and synchronised) every link asked for.
void UntilLinked()
{
    for (int i = 0; i < 2000 && cBuilderIdleWait::SystemBuilderBusy(); ++i)
        DeliverBenchTick();
    QCoreApplication::processEvents();
}

struct sPlain
{
    std::unique_ptr<QWidget> mTree;
    std::vector<std::unique_ptr<cBenchLinkProbe>> mObjects;
};

sPlain PlainTree(int children, int objects, int round)
{
    sPlain plain;
    plain.mTree = std::make_unique<QWidget>();
    plain.mTree->resize(790, 560);
    for (int i = 0; i < children; ++i)
    {
        auto* label = new QLabel(QStringLiteral("Control %1").arg(i), plain.mTree.get());
        label->setGeometry((i * 7) % 700, (i * 11) % 520, 80, 30);
    }
    {
        cSyscallPollLocker lock;
        for (int i = 0; i < objects; ++i)
        {
            const std::string name = "Plain " + std::to_string(round) + " Object " + std::to_string(i);
            plain.mObjects.push_back(std::make_unique<cBenchLinkProbe>(name, 3));
            const UWORD point = UWORD(i % 60);
            CreateAssignmentsUtility(cEngineUnit, UWORD(4098 + point), name.c_str(), 4096, true, 0, 1);
            CreateAssignmentsUtility(cEngineUnit, UWORD(4158 + point), name.c_str(), 4098, false, 0, 1);
        }
    }
    benchmark::DoNotOptimize(plain.mTree->grab().cacheKey());
    return plain;
}

struct sWorld
{
    sWorld()
    {
        LoadDynamicsImages();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        cUIManagerHolder::SetUIImageCaches(&mCaches);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->Init();
        mHolder->InitialEnquiryComplete("", "");
        mServices.SetUIManagerHolder(mHolder);
        DrainBenchTicksAndEvents();
        {
            cSyscallPollLocker lock;
            mEngineUnit = std::make_unique<cBenchLinkProbe>(cEngineUnit, cEngineParameters);
            mRack = std::make_unique<cDynamicsRack>(mHolder->GetAudioSendReceivePointManager());
        }
        DrainBenchTicksAndEvents();
        mPage = std::make_unique<cFormBase>(nullptr);
        mPage->resize(790, 560);
    }
    ~sWorld()
    {
        mPage.reset();
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mEngineUnit.reset();
        }
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    cDynamicsInsertForm* Open()
    {
        auto* insert = new cDynamicsInsertForm(mServices, mPage.get());
        insert->setGeometry(0, 0, 790, 560);
        {
            cSyscallPollLocker lock;
            insert->CreateComponents(cChannel::INSERT_POINT_A, "Insert A", mRack->GetDynamicsUnitClient(cUnit),
                                     nullptr);
        }
        return insert;
    }
    static void Close(cDynamicsInsertForm* insert)
    {
        cSyscallPollLocker lock;
        delete insert;
    }

    cBenchUIConfiguration mConfiguration;
    cBenchImageCaches mCaches;
    cUIManagerHolder* mHolder = nullptr;
    cTouchScreenServices mServices;
    std::unique_ptr<cBenchLinkProbe> mEngineUnit;
    std::unique_ptr<cDynamicsRack> mRack;
    std::unique_ptr<cFormBase> mPage;
};
} // namespace SkarnInsertBenchDetail

static void BM_SkarnInsertFirstOpen(benchmark::State& state)
{
    using namespace SkarnInsertBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sWorld world;
        double formSeconds = 0.0;
        double plainSeconds = 0.0;
        int children = 0;
        int objects = 0;
        int round = 0;
        QElapsedTimer timer;
        for (auto _ : state)
        {
            state.PauseTiming();
            const int before = gRegistryRouter->GetNumberOfObjects();
            state.ResumeTiming();
            timer.start();
            cDynamicsInsertForm* insert = world.Open();
            benchmark::DoNotOptimize(insert->grab().cacheKey());
            UntilLinked();
            formSeconds += double(timer.nsecsElapsed()) * 1e-9;
            state.PauseTiming();
            children = insert->findChildren<QWidget*>().size();
            objects = gRegistryRouter->GetNumberOfObjects() - before;
            state.ResumeTiming();
            timer.start();
            {
                sPlain plain = PlainTree(children, objects, ++round);
                UntilLinked();
                plainSeconds += double(timer.nsecsElapsed()) * 1e-9;
                state.PauseTiming();
            }
            sWorld::Close(insert);
            DrainBenchTicksAndEvents();
            state.ResumeTiming();
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double formMs = 1000.0 * formSeconds / n;
        const double plainMs = 1000.0 * plainSeconds / n;
        state.counters["form_ms"] = formMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = plainMs > 0.0 ? formMs / plainMs : 0.0;
        state.counters["ticks"] = formMs / cTickMs;
        state.counters["children"] = children;
        state.counters["objects"] = objects;
        state.counters["goal_met"] = formMs <= cTicks * cTickMs ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SkarnInsertFirstOpen)->Unit(benchmark::kMillisecond);

static void BM_SkarnInsertOpenCloseCycles(benchmark::State& state)
{
    using namespace SkarnInsertBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sWorld world;
        // One cycle first: the caches and statics made once are not growth.
        sWorld::Close(world.Open());
        DrainBenchTicksAndEvents();
        const int objectsBefore = gRegistryRouter->GetNumberOfObjects();
        const int widgetsBefore = QApplication::allWidgets().size();
        for (auto _ : state)
        {
            for (int cycle = 0; cycle < cCycles; ++cycle)
            {
                cDynamicsInsertForm* insert = world.Open();
                UntilLinked();
                sWorld::Close(insert);
                DrainBenchTicksAndEvents();
            }
        }
        const int objectGrowth = gRegistryRouter->GetNumberOfObjects() - objectsBefore;
        const int widgetGrowth = QApplication::allWidgets().size() - widgetsBefore;
        state.counters["objects_before"] = objectsBefore;
        state.counters["object_growth"] = objectGrowth;
        state.counters["widget_growth"] = widgetGrowth;
        state.counters["goal_met"] = objectGrowth == 0 && widgetGrowth == 0 ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SkarnInsertOpenCloseCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    cFXGUIFontManager::Init(1.0f);
    cFXGUIIdentity::Init();
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cFXGUIIdentity::CleanUp();
    cFXGUIFontManager::Cleanup();
    cTouchScreenFontManager::Cleanup();
    return result;
}
