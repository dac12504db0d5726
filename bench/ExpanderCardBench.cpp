// An expander card change on the surface's own link, as the offline system
// makes it: the card of a slot in the settings changes, the expander net
// object ("Surface Dravex NetObject") publishes the port's device status on
// its next tick, the status manager stores the card between the parent's
// Changing and Changed, and the surface tears down and rebuilds what hangs on
// the port. The surface is the default one, both build phases done, without
// an engine.
//   BM_ExpanderCardChange - one change (the slot's card alternates between a
//                           mic card and a digital input card) through the
//                           whole path, on the pump; "tick_%" its share of a
//                           20 ms tick (the library marks the inverted rate
//                           with an "s": read the number).
// The goal: under a quarter of a tick. Run it through scripts/vantor-bench or
// from an optimised build of its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "ZEMCommon/cDravexNetObject.h"
#include "KVNet/Core/cDravexStatusManagerParent.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace ExpanderCardBenchDetail
{
// The application's part: the status managers' parent hands the change to
// the surface root, as the program's application object does.
class cApplication : public iSurfaceApplication, public cDravexStatusManagerParent
{
public:
    void ShutDownRequested(bool) override {}
    void DedoduriConnectionCancelRequested() override {}
    cSurface* GetSurface() override { return mSurface; }
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE position) override
    {
        ++mChanging;
        if (mSurface)
            mSurface->DravexDeviceStatusChanging(manager, position);
    }
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE position) override
    {
        if (mSurface)
            mSurface->DravexDeviceStatusChanged(manager, position);
    }
    cSurface* mSurface = nullptr;
    long mChanging = 0;
};

class cRig
{
public:
    cRig()
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mRoot.filePath("settings"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.filePath("settings"));
        QSettings settings;
        settings.setValue(cSettingsDefaults::FerrunConnectedKey(2), true);
        settings.setValue(cSettingsDefaults::FerrunSlotCardIdKey(2, 0), 1);
        mSurface.reset(new cSurface(&mApplication));
        mApplication.mSurface = mSurface.get();
        mSurface->InitialEnquiryComplete();
        for (int tick = 0; tick < 50; ++tick)
            DeliverBenchTick();
        mNetObject = dynamic_cast<cDravexNetObject*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cDravexNetObject::cSurfaceName)));
    }
    ~cRig()
    {
        mApplication.mSurface = nullptr;
        mSurface.reset();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cFileLocations::ResetRootFolders();
    }

    QTemporaryDir mRoot;
    cApplication mApplication;
    std::unique_ptr<cSurface> mSurface;
    cDravexNetObject* mNetObject = nullptr;
};
} // namespace ExpanderCardBenchDetail

static void BM_ExpanderCardChange(benchmark::State& state)
{
    ExpanderCardBenchDetail::cRig rig;
    if (!rig.mNetObject)
    {
        state.SkipWithError("no Surface Dravex NetObject");
        return;
    }
    const QString key = cSettingsDefaults::FerrunSlotCardIdKey(2, 0);
    bool digital = false;
    const long before = rig.mApplication.mChanging;
    for (auto _ : state)
    {
        state.PauseTiming();
        digital = !digital;
        QSettings().setValue(key, digital ? 3 : 1);
        state.ResumeTiming();
        rig.mNetObject->DravexDeviceStatusChanged(0);
        DeliverBenchTick();
    }
    state.counters["changes"] = double(rig.mApplication.mChanging - before);
    ReportTickShare(state);
}
BENCHMARK(BM_ExpanderCardChange)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
