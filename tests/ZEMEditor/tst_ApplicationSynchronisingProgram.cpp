// The running program's side of synchronising with a unit: handed to the
// remote connection manager for the application's lifetime, it answers from
// the program's own objects (offline setup, show manager client, scene
// managers, show file manager, last recalled show) and fails, traced, where
// an object is missing.

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "cApplicationTestSupport.h"

#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/RemoteConnection/iRemoteConnectionProgram.h"
#include "ZEMEditor/RemoteConnection/iRemoteSynchronisingProgram.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "ZEMEditor/cApplicationSynchronisingProgram.h"

#include "Common/Qt/cFileLocations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ApplicationSynchronisingProgramTest
{
constexpr const char* cNoProgramTrace = "No synchronising program: ApplicationRestarted waits";

// A synchronising step that only reports whether the manager has a program.
void RunProbeStep(cRemoteConnectionManager* manager)
{
    QMetaObject::invokeMethod(manager, "Connecting_ApplicationRestartedStateEntered", Qt::DirectConnection);
}

// The running program once its user interface is built, else null; at the
// time bound the run ends.
cApplication* BuiltProgram(QTimer& poll, const cTimeBound& bound)
{
    cApplication* application = cApplication::Instance();
    if (bound.Passed())
    {
        poll.stop();
        QCoreApplication::quit();
        return nullptr;
    }
    if (!application || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
        !application->IsUserInterfaceBuilt())
        return nullptr;
    return application;
}
} // namespace ApplicationSynchronisingProgramTest

class ApplicationSynchronisingProgram : public cProgramFixture
{
};

TEST_F(ApplicationSynchronisingProgram, OfflineProgram_AnswersTheSteps_ShowRequestsGiveTheirResults_ClearedWhenItGoes)
{
    using namespace ApplicationSynchronisingProgramTest;
    // The show a reconfiguration stored, in the internal location.
    ASSERT_TRUE(QDir().mkpath(cFileLocations::InternalShowDirectory()));
    const QString showFile = QDir(cFileLocations::InternalShowDirectory()).filePath("Vantor Reconf.tar.gz");
    {
        QFile file(showFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    cTraceCapture capture;
    auto* launcher = new cApplicationLauncher(nullptr);

    bool hooked = false;
    bool reached = false;
    int noProgramWhileRunning = -1;
    int noProgramAfterGone = -1;
    iRemoteSynchronisingProgram::sOfflineSetup setup;
    iRemoteSynchronisingProgram::sOfflineSetup settingsSetup;
    int scenesAttachedEngine = -1;
    int scenesAttachedBoth = -1;
    // The scenes waited on, engine's and surface's, as queued.
    std::vector<UWORD> waitingEngine;
    std::vector<UWORD> waitingSurface;
    int scenesDetached = -1;
    // Each show request runs once the previous one has been answered.
    using tShowResult = iRemoteSynchronisingProgram::tShowResult;
    std::vector<std::pair<std::string, std::function<bool(tShowResult)>>> showSteps;
    std::function<void()> afterShowSteps;
    std::vector<std::string> results;
    std::function<void(size_t)> runShowStep = [&](size_t step) {
        if (step == showSteps.size())
            return afterShowSteps();
        const std::string what = showSteps[step].first;
        const bool requested = showSteps[step].second([&, what, step](bool ok) {
            results.push_back(what + (ok ? " ok" : " failed"));
            runShowStep(step + 1);
        });
        if (!requested)
        {
            results.push_back(what + " not requested");
            afterShowSteps();
        }
    };
    const cTimeBound bound(cProgramRunLimitMs);
    QTimer poll;

    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* application = cApplication::Instance();
        if (bound.Passed())
        {
            poll.stop();
            QCoreApplication::quit();
            return;
        }
        if (!application)
            return;
        if (!hooked)
        {
            hooked = true;
            // Once the application has gone, a step finds no program.
            QObject::connect(application, &QObject::destroyed, [&, launcher]() {
                RunProbeStep(launcher->GetRemoteConnectionManager());
                noProgramAfterGone = capture.CountPrinted(cNoProgramTrace);
            });
        }
        const cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cShowManagerClient* client = holder ? holder->GetShowManagerClient() : nullptr;
        if (application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt() || !client || !client->HasFoundShowFileManager())
            return;
        poll.stop();
        iRemoteSynchronisingProgram* program = application->GetRemoteSynchronisingProgram();
        iRemoteConnectionProgram* remoteProgram = application->GetRemoteConnectionProgram();
        if (!program || !remoteProgram)
        {
            application->GetMainWindow()->close();
            return;
        }
        reached = true;
        RunProbeStep(launcher->GetRemoteConnectionManager());
        noProgramWhileRunning = capture.CountPrinted(cNoProgramTrace);

        setup = program->GetOfflineSetup();
        const cOfflineSystemManager offline;
        settingsSetup.mDedodUriUnitType = offline.GetTarvexTypeCode();
        settingsSetup.mSurfaceUnitType = offline.GetSurfaceTypeCode();
        settingsSetup.mIOPortCardIdents = offline.GetIOPortCardIdents();

        program->GetLastRecalledShowName();
        program->SendShowCompleteMessage(QStringLiteral("Qirvo Vantor"));

        // Last, peers on a unit that is not there: the scenes stay queued
        // for it until the peers are taken away.
        const auto scenesThenClose = [&, application, program, remoteProgram]() {
            program->AttachRemoteSceneManagers("Remote Unit/Surface Scene Manager",
                                               "Remote Unit/Scene Manager Intermediate",
                                               "Remote Unit/DedodUri Scene Manager", true);
            scenesAttachedEngine = program->SceneSyncProgress(false).mRemaining;
            const iRemoteSynchronisingProgram::sSceneSyncProgress both = program->SceneSyncProgress(true);
            scenesAttachedBoth = both.mRemaining;
            waitingEngine = both.mWaiting;
            waitingSurface = both.mSurfaceWaiting;
            remoteProgram->DetachRemoteSceneManagers();
            scenesDetached = program->SceneSyncProgress(true).mRemaining;
            application->GetMainWindow()->close();
        };

        // A store refused at once, then the stored reconfiguration show
        // deleted, a second delete and a recall of it that find none.
        const QString name = QLatin1String(cRemoteConnectionManager::cReconfigurationShowName);
        showSteps = {
            {"store", [=](tShowResult done) { return program->StoreShow(QStringLiteral("Bad/Name"), done); }},
            {"delete", [=](tShowResult done) { return program->DeleteShow(name, done); }},
            {"delete again", [=](tShowResult done) { return program->DeleteShow(name, done); }},
            {"recall", [=](tShowResult done) { return program->RecallShow(name, done); }},
        };
        afterShowSteps = scenesThenClose;
        runShowStep(0);
    });
    poll.start(10);
    // Every wait above is bounded: an answer that never comes ends the run,
    // at the same bound as the wait for the built program.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, []() { QCoreApplication::quit(); });
    limit.start(cProgramRunLimitMs);
    const int result = launcher->exec(*qApp);
    delete launcher;

    EXPECT_EQ(result, 0);
    ASSERT_TRUE(reached);
    EXPECT_EQ(noProgramWhileRunning, 0);
    EXPECT_EQ(noProgramAfterGone, 1);
    EXPECT_EQ(setup.mDedodUriUnitType, settingsSetup.mDedodUriUnitType);
    EXPECT_EQ(setup.mSurfaceUnitType, settingsSetup.mSurfaceUnitType);
    EXPECT_EQ(setup.mIOPortCardIdents, settingsSetup.mIOPortCardIdents);
    EXPECT_EQ(setup.mIOPortCardIdents.size(), 5);
    EXPECT_EQ(capture.CountPrinted("No show file manager"), 0);
    EXPECT_EQ(capture.CountPrinted("No last show recalled manager"), 0);
    EXPECT_EQ(results, (std::vector<std::string>{"store failed", "delete ok", "delete again failed", "recall failed"}));
    EXPECT_FALSE(QFile::exists(showFile));
    EXPECT_EQ(scenesAttachedEngine, MAX_SCENES);
    EXPECT_EQ(scenesAttachedBoth, 2 * MAX_SCENES);
    std::vector<UWORD> allScenes(MAX_SCENES);
    for (UWORD scene = 0; scene < MAX_SCENES; ++scene)
        allScenes[scene] = scene;
    EXPECT_EQ(waitingEngine, allScenes);
    EXPECT_EQ(waitingSurface, allScenes);
    EXPECT_EQ(scenesDetached, 0);
    EXPECT_EQ(capture.CountPrinted("scene manager: "), 0);
}

TEST_F(ApplicationSynchronisingProgram, NoApplication_EveryCallFailsTraced)
{
    cTraceCapture capture;
    cApplicationSynchronisingProgram program;
    int answers = 0;
    const auto count = [&answers](bool) { ++answers; };

    EXPECT_FALSE(program.StoreShow(QStringLiteral("Vantor Reconf"), count));
    EXPECT_FALSE(program.RecallShow(QStringLiteral("Vantor Reconf"), count));
    EXPECT_FALSE(program.DeleteShow(QStringLiteral("Vantor Reconf"), count));
    EXPECT_EQ(capture.CountPrinted("UIManagerHolder null"), 3);

    program.AttachRemoteSceneManagers("", "", "Remote Unit/DedodUri Scene Manager", false);
    EXPECT_TRUE(capture.Contains("No application: scenes not synchronised"));
    // Nothing synchronised is never reported as done.
    EXPECT_EQ(program.SceneSyncProgress(false).mRemaining, MAX_SCENES);
    EXPECT_EQ(program.SceneSyncProgress(true).mRemaining, 2 * MAX_SCENES);

    // No client, nothing busy: said once.
    EXPECT_FALSE(program.IsBusyStatusClientBusy());
    program.SetBusyStatusClientBusy();
    EXPECT_FALSE(program.IsBusyStatusClientBusy());
    EXPECT_EQ(program.GetBusyStatusClient(), nullptr);
    EXPECT_EQ(capture.CountPrinted("No busy status client: not busy"), 1);

    program.SendShowCompleteMessage(QStringLiteral("Qirvo Vantor"));
    EXPECT_TRUE(capture.Contains("No application: show complete not sent"));
    EXPECT_TRUE(program.GetLastRecalledShowName().isEmpty());
    EXPECT_TRUE(capture.Contains("No application: no show name"));

    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

TEST_F(ApplicationSynchronisingProgram, ApplyOfflineSetup_StoresTheUnitsSetup_AndTheProgramRestartsWithIt)
{
    constexpr UBYTE cNoneCard = 63;
    auto* launcher = new cApplicationLauncher(nullptr);
    std::vector<int> turns;
    QObject::connect(launcher, &cApplicationLauncher::TurnStarted, [&turns](int turn) { turns.push_back(turn); });

    bool applied = false;
    QList<UBYTE> rebuiltIdents;
    // Two runs of the program: the first and the restarted one.
    const cTimeBound bound(2 * cProgramRunLimitMs);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* application = ApplicationSynchronisingProgramTest::BuiltProgram(poll, bound);
        if (!application)
            return;
        if (!applied)
        {
            // The unit's setup differs in a Tarvex slot and a surface slot.
            iRemoteSynchronisingProgram* program = application->GetRemoteSynchronisingProgram();
            if (!program)
            {
                poll.stop();
                application->GetMainWindow()->close();
                return;
            }
            iRemoteSynchronisingProgram::sOfflineSetup setup = program->GetOfflineSetup();
            setup.mIOPortCardIdents[0] = cNoneCard;
            setup.mIOPortCardIdents[3] = cNoneCard;
            applied = true;
            program->ApplyOfflineSetup(setup);
            return;
        }
        if (turns.size() < 2)
            return;
        poll.stop();
        rebuiltIdents = application->GetRemoteSynchronisingProgram()->GetOfflineSetup().mIOPortCardIdents;
        application->GetMainWindow()->close();
    });
    poll.start(10);
    const int result = launcher->exec(*qApp);
    delete launcher;

    EXPECT_EQ(result, 0);
    EXPECT_EQ(turns, (std::vector<int>{1, 2}));
    ASSERT_EQ(rebuiltIdents.size(), 5);
    EXPECT_EQ(rebuiltIdents[0], cNoneCard);
    EXPECT_EQ(rebuiltIdents[3], cNoneCard);
}

// The touch screen's busy status client, answering for the program, on the
// whole engine: the hold it asks for
// reaches the engine's busy status manager and keeps the client busy; a
// unit's hold arriving at that manager comes back as ManualEnterBusy; the
// busy step's check passes once the holds have run out; the client goes
// before the engine does.
TEST_F(ApplicationSynchronisingProgram, BusyStatusClient_HoldReachesTheEngine_AUnitsHoldComesBack_ThenNotBusy)
{
    auto* launcher = new cApplicationLauncher(nullptr);
    enum eStep
    {
        eStarting,
        eHoldRequested,
        eUnitHoldSent,
        eDone,
    };
    eStep step = eStarting;
    cApplicationSynchronisingProgram* program = nullptr;
    bool busyAfterRequest = false;
    int engineHold = 0;
    int manualEnterBusy = 0;
    int statesUpdated = 0;
    int holdPolls = 0;
    bool clientWentBeforeEngine = false;

    const cTimeBound bound(cProgramRunLimitMs);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* application = ApplicationSynchronisingProgramTest::BuiltProgram(poll, bound);
        if (!application)
            return;
        if (!program)
        {
            program = dynamic_cast<cApplicationSynchronisingProgram*>(application->GetRemoteSynchronisingProgram());
            cSystemBusyStatusClient* client = program ? program->GetBusyStatusClient() : nullptr;
            if (!client)
            {
                poll.stop();
                application->GetMainWindow()->close();
                return;
            }
            QObject::connect(client, &cSystemBusyStatusClient::ManualEnterBusy, client,
                             [&manualEnterBusy]() { ++manualEnterBusy; });
            QObject::connect(client, &cSystemBusyStatusClient::SystemBusyStatesUpdated, client,
                             [&statesUpdated]() { ++statesUpdated; });
            QObject::connect(client, &QObject::destroyed, [&clientWentBeforeEngine]() {
                cApplication* running = cApplication::Instance();
                clientWentBeforeEngine = running && running->GetDedodUri();
            });
        }
        switch (step)
        {
        case eStarting:
            // The client is linked (its synchronised link has brought the
            // manager's states) and the program's own linking has ended.
            if (statesUpdated == 0 || program->IsBusyStatusClientBusy())
                return;
            program->SetBusyStatusClientBusy();
            busyAfterRequest = program->IsBusyStatusClientBusy();
            step = eHoldRequested;
            return;
        case eHoldRequested:
        {
            cSyscallPollLocker lock;
            auto* manager = dynamic_cast<cSystemBusyStatusManager*>(
                gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cSystemBusyStatusManager::cObjectName)));
            if (!manager || manager->GetManualBusyCount() == 0)
            {
                // The client's hold link may be made after its states link
                // (a loaded machine): a hold sent before it reaches nobody.
                if (++holdPolls % 50 == 0)
                    program->SetBusyStatusClientBusy();
                return;
            }
            engineHold = manager->GetManualBusyCount();
            // A unit's hold, as the link to the unit's manager delivers it.
            cProbeObject unit("Unit Busy Status Manager");
            unit.SendValue(0, manager->GetHandle(), cSystemBusyStatusManager::P_MANUAL_BUSY, 20);
            step = eUnitHoldSent;
            return;
        }
        case eUnitHoldSent:
            if (manualEnterBusy == 0 || program->IsBusyStatusClientBusy())
                return;
            step = eDone;
            poll.stop();
            application->GetMainWindow()->close();
            return;
        case eDone:
            return;
        }
    });
    poll.start(10);
    const int result = launcher->exec(*qApp);
    delete launcher;

    EXPECT_EQ(result, 0);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(step, eDone);
    EXPECT_TRUE(busyAfterRequest);
    EXPECT_GT(engineHold, 0);
    EXPECT_LE(engineHold, cSystemBusyStatusClient::cManualBusyTicks);
    EXPECT_EQ(manualEnterBusy, 1);
    EXPECT_TRUE(clientWentBeforeEngine);
}
