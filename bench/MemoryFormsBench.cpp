// The utility page's show and library managers rebuilding their lists: from
// the change signal's slot to the repainted form, for 1,000 user shows and
// 2,000 libraries. Beside each, a QListWidget cleared, filled with the same
// names and repainted. Goal: each rebuild under 50 ms.

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Memory/cLibraryManagerForm.h"
#include "TouchScreen/Forms/Setup/Memory/cShowManagerForm.h"
#include "ZEMCommon/Surface/cLibraryData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStringList>

#include <memory>

namespace MemoryFormsBenchDetail
{
// Both counts stay below 10000, the range of numbers Name() can produce, so that no two shows and
// no two libraries get the same name.
constexpr int cShows = 1000;
constexpr int cLibraries = 2000;
constexpr double cGoalMs = 50.0;

// Multiplying by 7919, which shares no factor with 10000, scatters the numbers without repeating
// one for i below 10000. Index 0 gives "Show 0000", 1 gives "Show 7919" and 2 gives "Show 5838",
// so rows are added out of alphabetical order.
QString Name(const char* stem, int i)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg((i * 7919) % 10000, 4, 10, QLatin1Char('0'));
}

// Must be built after InitialiseSyscall and destroyed before UninitialiseSyscall. Forms that take
// mServices must be gone before it too, because the destructor deletes the holder mServices points
// to.
class cWorld
{
public:
    cWorld()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        mServices.SetUIManagerHolder(mHolder);
        cShowManagerClient* shows = mHolder->GetShowManagerClient();
        for (int i = 0; i < cShows; ++i)
        {
            cKVNetMessage message;
            // Only the name differs from show to show. The location is the one the benchmark later
            // hands to ShowsChanged.
            sShowKey(Name("Show", i), eShowLocationUser, 120, QStringLiteral("2026-12-19 15:00"))
                .PutShowKeyInMessage(message, cShowFileManager::eShowAdded);
            shows->AddShow(message);
            mShowNames << Name("Show", i);
        }
        cLibraryManagerClient* libraries = mHolder->GetLibraryManagerClient();
        for (int i = 0; i < cLibraries; ++i)
        {
            // The type runs through 1 to 11 and starts over: i = 0 gives 1, i = 10 gives 11, i =
            // 11 gives 1 again.
            libraries->AddLibrary(
                new cLibraryData(sLibraryKey(Name("Lib", i), eLibraryLocationUser, eLibraryType(1 + i % 11))));
            mLibraryNames << Name("Lib", i);
        }
    }
    ~cWorld()
    {
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::CleanUp();
        // The source is a pointer to a member of this object, so it is withdrawn here, before that
        // member is destroyed.
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    // A copy would delete the one holder instance a second time, and the configuration source
    // would still point into the first object.
    cWorld(const cWorld&) = delete;
    cWorld& operator=(const cWorld&) = delete;

    cBenchUIConfiguration mConfiguration;
    cUIManagerHolder* mHolder = nullptr;
    cTouchScreenServices mServices;
    QStringList mShowNames;
    QStringList mLibraryNames;
};

// A plain list of the same rows, rebuilt and repainted.
class cPlainList
{
public:
    explicit cPlainList(const QStringList& names)
        : mNames(names)
    {
        mList.resize(272, 311);
        // Qt ignores repaint() on a hidden widget, so the list has to be shown before Rebuild() is
        // timed.
        mList.show();
    }
    void Rebuild()
    {
        mList.clear();
        mList.addItems(mNames);
        // repaint() paints before it returns, while update() would leave the painting to the event
        // loop, outside the timed call.
        mList.repaint();
    }

private:
    QStringList mNames;
    QListWidget mList;
};

// Counts only what happens before the callable returns; 2,500,000 ns come back as 2.5.
template<typename tRebuild>
double Milliseconds(tRebuild rebuild)
{
    QElapsedTimer timer;
    timer.start();
    rebuild();
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace MemoryFormsBenchDetail

static void BM_ShowAndLibraryListsRebuiltBesideQListWidget(benchmark::State& state)
{
    using namespace MemoryFormsBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // The inner block destroys lists, forms and world, in that order, before
        // UninitialiseSyscall runs.
        cWorld world;
        cShowManagerForm showsForm(world.mServices, nullptr);
        cLibraryManagerForm librariesForm(world.mServices, nullptr);
        showsForm.show();
        librariesForm.show();
        cPlainList plainShows(world.mShowNames);
        cPlainList plainLibraries(world.mLibraryNames);
        // Work left over from the first show is handled here, so that it does not count towards
        // the first rebuild.
        SettleGui();
        double shows = 0;
        double libraries = 0;
        double plainShowsMs = 0;
        double plainLibrariesMs = 0;
        double runs = 0;
        for (auto _ : state)
        {
            shows += Milliseconds([&] {
                showsForm.ShowsChanged(eShowLocationUser);
                showsForm.repaint();
            });
            libraries += Milliseconds([&] {
                librariesForm.LibraryChangedSlot(eLibraryLocationUser);
                librariesForm.repaint();
            });
            plainShowsMs += Milliseconds([&] { plainShows.Rebuild(); });
            plainLibrariesMs += Milliseconds([&] { plainLibraries.Rebuild(); });
            runs += 1;
        }
        const double showMs = shows / runs;
        const double libraryMs = libraries / runs;
        state.counters["shows_ms"] = showMs;
        state.counters["libraries_ms"] = libraryMs;
        state.counters["plain_shows_ms"] = plainShowsMs / runs;
        state.counters["plain_libraries_ms"] = plainLibrariesMs / runs;
        // Both sides are means per run: managers at 30 and 50 ms beside plain lists totalling 20
        // ms give 4.
        state.counters["ratio"] = (showMs + libraryMs) / ((plainShowsMs + plainLibrariesMs) / runs);
        // Each manager has to meet the goal by itself: 10 and 51 ms give 0, and so does exactly
        // 50.
        state.counters["goal_met"] = showMs < cGoalMs && libraryMs < cGoalMs ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ShowAndLibraryListsRebuiltBesideQListWidget)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(20));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
