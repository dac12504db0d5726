// A first login reaching the forms' permission overlays: the touch screen's
// user manager logs in a user who lacks every other permission, from nobody
// logged in, and its 44 PermissionChanged signals reach 300 permission
// overlays (each over a widget of a shown window, following one permission
// through the window's services); half of them show. Timed: the login and
// the window's events it leaves until they are delivered. Beside it, first
// in the same run, the same 44 signals from a plain QObject to 300 plain
// QObjects with the same comparison in their slot. Goal: the login within
// one 20 ms tick ("goal_met" 1). The iterations' times hold the logout that
// makes the next login a first one: read "login_ms". Run it through
// scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QObject>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace UserLoginBenchDetail
{
constexpr int cOverlays = 300;
constexpr UWORD cUser = 1;
constexpr ULONG cPasswordValue = 0x2468ACE1;

// The user manager as the overlays read it.
class cManagerPermissions : public iUIUserPermissions
{
public:
    explicit cManagerPermissions(cUIUserProfileManager& manager)
        : mManager(manager)
    {
    }
    cUserPermissionSignals* SignalSource() override { return &mManager; }
    bool GetCurrentUserPermission(eUserPermissions permission) override
    {
        return mManager.GetCurrentUserPermission(permission);
    }
    cUIUserProfileManager& mManager;
};

class cPlainSender : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void PermissionChanged(bool Granted, eUserPermissions Permission);
};

// What an overlay's slot does, without the overlay.
class cPlainReceiver : public QObject
{
    Q_OBJECT
public:
    explicit cPlainReceiver(eUserPermissions permission)
        : mPermission(permission)
    {
    }
    eUserPermissions mPermission;
    bool mGranted = true;
    long mDeliveries = 0;

public Q_SLOTS:
    void PermissionChanged(bool Granted, eUserPermissions Permission)
    {
        ++mDeliveries;
        if (Permission != mPermission)
            return;
        mGranted = Granted;
    }
};

// User 1, active, lacking every odd permission.
cUserProfile HalfPermittedUser()
{
    cUserProfile profile;
    profile.mActive = true;
    profile.mPassword = cPasswordValue;
    for (int permission = 1; permission < cNumberOfUserPermissions; permission += 2)
        profile.SetPermission(false, eUserPermissions(permission));
    return profile;
}

// The surface reports nobody logged in: the next login is a first one again.
void LogOut(cUIUserProfileManager& manager)
{
    cKVNetMessage message(2);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = manager.GetHandle();
    message.mSource = KVNet::cNoHandle;
    message.mMethod = cUIUserProfileManager::M_CURRENT_USER;
    message.SetLength(2);
    message.SetDataBufferUWORD(0, cUIUserProfileManager::cNoUser);
    gRegistryRouter->PostLocalMessage(message);
    gRegistryRouter->SyscallPoll();
    SettleGui();
}

double gPlainSeconds = 0;
} // namespace UserLoginBenchDetail

using namespace UserLoginBenchDetail;

static void BM_PlainSignalsToPlainObjects(benchmark::State& state)
{
    cPlainSender sender;
    std::vector<std::unique_ptr<cPlainReceiver>> receivers;
    for (int i = 0; i < cOverlays; ++i)
    {
        receivers.push_back(std::make_unique<cPlainReceiver>(eUserPermissions(i % cNumberOfUserPermissions)));
        QObject::connect(&sender, SIGNAL(PermissionChanged(bool, eUserPermissions)), receivers.back().get(),
                         SLOT(PermissionChanged(bool, eUserPermissions)), Qt::UniqueConnection);
    }
    const cUserProfile user = HalfPermittedUser();
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int permission = 0; permission < cNumberOfUserPermissions; ++permission)
            Q_EMIT sender.PermissionChanged(user.HasPermission(eUserPermissions(permission)),
                                            eUserPermissions(permission));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    gPlainSeconds = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
    long deliveries = 0;
    for (const auto& receiver : receivers)
        deliveries += receiver->mDeliveries;
    state.counters["deliveries"] = benchmark::Counter(double(deliveries), benchmark::Counter::kAvgIterations);
    state.counters["plain_ms"] = gPlainSeconds * 1000.0;
    ReportTickShare(state);
}
BENCHMARK(BM_PlainSignalsToPlainObjects)->Unit(benchmark::kMicrosecond);

static void BM_FirstLoginToPermissionOverlays(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cUIUserProfileManager manager("", "");
        manager.SetUserProfile(cUser, HalfPermittedUser());
        cManagerPermissions permissions(manager);
        cUIServices services;
        services.SetUserPermissions(&permissions);
        QWidget window;
        window.resize(800, 600);
        cUIServices::Attach(&window, &services);
        std::vector<cPermissionBlockingWidget*> overlays;
        for (int i = 0; i < cOverlays; ++i)
        {
            auto* covered = new QWidget(&window);
            covered->setGeometry((i % 20) * 40, (i / 20) * 40, 36, 36);
            overlays.push_back(
                new cPermissionBlockingWidget(covered, nullptr, eUserPermissions(i % cNumberOfUserPermissions)));
        }
        window.show();
        SettleGui();

        double seconds = 0;
        long blocking = 0;
        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            const bool in = manager.LoginUser(cUser, cPasswordValue, nullptr);
            SettleGui();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!in)
            {
                state.SkipWithError("login refused");
                break;
            }
            for (const cPermissionBlockingWidget* overlay : overlays)
                blocking += overlay->GetBlockingEnabled() ? 1 : 0;
            LogOut(manager);
        }
        const double perLogin = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
        state.counters["login_ms"] = perLogin * 1000.0;
        state.counters["plain_ms"] = gPlainSeconds * 1000.0;
        state.counters["ratio"] = gPlainSeconds > 0 ? perLogin / gPlainSeconds : 0;
        state.counters["goal_met"] = perLogin > 0 && perLogin < 0.020 ? 1 : 0;
        state.counters["overlays_blocking"] = benchmark::Counter(double(blocking), benchmark::Counter::kAvgIterations);
        // The login's share of a tick (the iteration's time holds the logout too).
        state.counters["login_tick_%"] = perLogin / 0.020 * 100.0;
        cUIServices::Attach(&window, nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_FirstLoginToPermissionOverlays)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    std::FILE* devNull = std::fopen("/dev/null", "w");
    SetTracePrintStream(devNull);
    const int result = RunGuiBenchmarks(argc, argv);
    SetTracePrintStream(nullptr);
    if (devNull)
        std::fclose(devNull);
    return result;
}

#include "UserLoginBench.moc"
