// The library popups when libraries arrive: five gate-library popups alive on
// a processing tab, and 250 user gate libraries arriving in the library
// client, each with its own change signal. The popups take the signal
// queued, so all 1,250 refreshes run in the GUI's next turns; each rebuilds
// its list from the client, which by then holds all 250 (the worst case: a
// GUI that keeps up sees shorter lists). Beside it, in the same run, one
// rebuild per popup over the same 250 libraries. "gui_ms" is the GUI
// thread's processor time for the arrivals; the goal: under 100 ms
// ("goal_met" 1).

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "ZEMCommon/Surface/cLibraryData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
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

namespace LibraryPopupBenchDetail
{
constexpr int cLibraries = 250;
constexpr int cPopups = 5;
constexpr double cGoalMilliseconds = 100.0;

// A window whose global layer is a real layered layout, as the program's.
class cWindowLayer : public iFormGlobalLayer
{
public:
    explicit cWindowLayer(QSize size)
    {
        mWindow.resize(size);
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), &mWindow);
    }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mLayout->AddToLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    QWidget mWindow;
    cLayeredWidgetLayout* mLayout;
};

// The holder and its library client, a processing tab on screen and its
// five popups.
class cWorld
{
public:
    cWorld()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        mClient = mHolder->GetLibraryManagerClient();
        mServices.SetUIManagerHolder(mHolder);
        mServices.SetGlobalLayer(&mWindowLayer);
        mForm = new cFormBase(nullptr);
        cUIServices::Attach(&mWindowLayer.mWindow, &mServices);
        cUIServices::Attach(mForm, &mServices);
        mFormHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 560));
        mFormHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mFormHolder.get());
        mWindowLayer.mWindow.show();
        for (int i = 0; i < cPopups; ++i)
            mPopups.push_back(std::make_unique<cLibraryForm>(mForm, mServices, eLibraryTypeGate));
        mFormHolder->AboutToShowForm();
        DrainBenchTicksAndEvents();
    }
    ~cWorld()
    {
        mPopups.clear();
        mWindowLayer.mWindow.hide();
        delete mForm;
        mFormHolder.reset();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    cWorld(const cWorld&) = delete;
    cWorld& operator=(const cWorld&) = delete;

    // One library's arrival: into the client, then its change signal.
    void Arrive(int index)
    {
        const sLibraryKey key(QStringLiteral("Gate %1").arg(index), eLibraryLocationUser, eLibraryTypeGate);
        mClient->AddLibrary(new cLibraryData(key));
        emit mClient->LibraryChangedSignal(eLibraryLocationUser);
    }
    void RemoveAll()
    {
        mClient->RemoveLibrariesByLocation(eLibraryLocationUser);
        RunQueuedRefreshes();
    }
    static void RunQueuedRefreshes()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    int Rows() const { return mPopups.front()->GetRowKeys().size(); }

    cBenchUIConfiguration mConfiguration;
    cWindowLayer mWindowLayer{QSize(1024, 768)};
    cTouchScreenServices mServices;
    cUIManagerHolder* mHolder = nullptr;
    cLibraryManagerClient* mClient = nullptr;
    cFormBase* mForm = nullptr;
    std::unique_ptr<cFormHolder> mFormHolder;
    std::vector<std::unique_ptr<cLibraryForm>> mPopups;
};

void WithWorld(benchmark::State& state, void (*run)(benchmark::State&, cWorld&))
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cWorld world;
        run(state, world);
    }
    UninitialiseSyscall();
}
} // namespace LibraryPopupBenchDetail

using namespace LibraryPopupBenchDetail;

static void BM_OneRebuildPerPopup(benchmark::State& state)
{
    WithWorld(state, [](benchmark::State& s, cWorld& world) {
        for (int i = 0; i < cLibraries; ++i)
            world.Arrive(i);
        cWorld::RunQueuedRefreshes();
        double seconds = 0;
        for (auto _ : s)
        {
            const double start = ThreadCpuSeconds();
            for (const std::unique_ptr<cLibraryForm>& popup : world.mPopups)
                popup->LibrariesChanged();
            seconds += ThreadCpuSeconds() - start;
        }
        s.counters["rows"] = world.Rows();
        s.counters["gui_ms"] = s.iterations() > 0 ? 1000.0 * seconds / double(s.iterations()) : 0.0;
        world.RemoveAll();
    });
}
BENCHMARK(BM_OneRebuildPerPopup)->Unit(benchmark::kMillisecond);

static void BM_LibrariesArrivingOneSignalEach(benchmark::State& state)
{
    WithWorld(state, [](benchmark::State& s, cWorld& world) {
        double seconds = 0;
        for (auto _ : s)
        {
            const double start = ThreadCpuSeconds();
            for (int i = 0; i < cLibraries; ++i)
                world.Arrive(i);
            cWorld::RunQueuedRefreshes();
            seconds += ThreadCpuSeconds() - start;
            s.PauseTiming();
            s.counters["rows"] = world.Rows();
            world.RemoveAll();
            s.ResumeTiming();
        }
        const double milliseconds = s.iterations() > 0 ? 1000.0 * seconds / double(s.iterations()) : 0.0;
        s.counters["gui_ms"] = milliseconds;
        s.counters["goal_met"] = milliseconds < cGoalMilliseconds ? 1 : 0;
    });
}
BENCHMARK(BM_LibrariesArrivingOneSignalEach)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
