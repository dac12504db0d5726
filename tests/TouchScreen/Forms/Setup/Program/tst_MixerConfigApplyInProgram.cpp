// A mixer configuration applied in the headless program with all its own
// parts (the whole engine, the surface, the touch screen), as the "Mixer
// Config" form applies it: the current settings stored as their scene, the
// configuration sent to the Tarvex, the settings recalled once it has taken
// it; each step is answered, in time.

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/QT/cUnitFinder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Config/cMixerConfigForm.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace MixerConfigApplyInProgramTest
{
// The whole run, start to end, on a loaded two-core machine in the sanitised build.
constexpr int cRunLimitMs = 240000;

// How long the program is watched, idle, after the apply.
constexpr int cQuietMs = 5000;

int Lines(const cTraceCapture& capture)
{
    const std::string printed = capture.Printed();
    return int(std::count(printed.begin(), printed.end(), '\n'));
}

bool BuilderBusy()
{
    cSyscallPollLocker lock;
    return gSystemBuilder && gSystemBuilder->IsBusy();
}
} // namespace MixerConfigApplyInProgramTest

// The program as it starts, with every part its own (the whole engine, the
// surface, the touch screen), in a temporary data root, finding units and
// serving on loopback only.
class MixerConfigApplyInProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        SetApplicationNames();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.filePath("settings"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mRoot.filePath("settings"));
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        QSettings().setValue(QLatin1String(gSettingsKeyShowInitialSetup), false);
        cUnitFinder::sNetwork finders;
        finders.mTarget = QHostAddress(QHostAddress::LocalHost);
        finders.mBindAddresses = {QHostAddress(QHostAddress::LocalHost)};
        finders.mPeriodMs = 0;
        cApplicationLauncher::SetUnitFinderNetwork(finders);
        cApplication::sServerAddress server;
        server.mOverride = true;
        server.mPort = 0;
        server.mAddress = QHostAddress(QHostAddress::LocalHost);
        cApplication::SetServerAddress(server);
        cApplicationPartFactory::Install(nullptr);
        RegisterMetaTypes();
    }
    void TearDown() override
    {
        cQMLEngineManager::DeleteInstance();
        cApplication::SetServerAddress(cApplication::sServerAddress());
        cFileLocations::ResetRootFolders();
    }

    QTemporaryDir mRoot;
};

// The whole apply of a configuration with more auxes and a stereo group: the
// engine takes it, the program's screens are told, the settings are recalled
// under it, each step answered well within the form's wait; and then the
// program is quiet.
TEST_F(MixerConfigApplyInProgram, EachStepIsAnsweredInTimeAndTheProgramIsQuietAfterwards)
{
    using namespace MixerConfigApplyInProgramTest;
    cTraceCapture capture;
    auto* launcher = new cApplicationLauncher(nullptr);

    enum eStep
    {
        eWaiting,
        eStoring,
        eSending,
        eRecalling,
        eQuiet,
        eDone,
    };
    eStep step = eWaiting;
    std::vector<qint64> answeredAfterMs;
    QElapsedTimer clock;
    sMixerConfigurationSettings wanted;
    bool takenByTheEngine = false;
    int linesWhenDone = 0;
    int linesAfterQuiet = 0;
    // The run ends as a user ends it; should the window stay, the turn ends anyway.
    const auto close = [] {
        if (cApplication* application = cApplication::Instance())
            application->GetMainWindow()->close();
        QTimer::singleShot(1000, qApp, [] { QCoreApplication::quit(); });
    };
    const auto answered = [&](eStep next) {
        answeredAfterMs.push_back(clock.restart());
        step = next;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* application = cApplication::Instance();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cSceneManagerIntermediateClient* scenes = holder ? holder->GetSceneManagerIntermediateClient() : nullptr;
        cDedodUriDiscoveryObject* discovery =
            cDiscovery::Instance() ? cDiscovery::Instance()->GetDedodUriDiscoveryObject() : nullptr;
        if (step == eDone)
            return;
        if (step != eWaiting)
        {
            // A step without its answer ends the run.
            if (step != eQuiet && clock.elapsed() > cMixerConfigForm::cDefaultWaitMs)
            {
                step = eDone;
                close();
            }
            return;
        }
        if (!application || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt() || !scenes || !discovery || BuilderBusy())
            return;
        step = eStoring;
        clock.start();
        // The answers come as the form takes them: on the GUI thread.
        QObject::connect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, qApp, [&, discovery]() {
            if (step != eStoring)
                return;
            answered(eSending);
            wanted = discovery->GetMixerConfiguration();
            wanted.mNumberOfMonoAuxes = 14;
            wanted.mNumberOfStereoGroups = 1;
            cSyscallPollLocker lock;
            discovery->SendMixerConfigurationSetMessage(wanted, false);
        });
        QObject::connect(holder, &cUIManagerHolder::MixerConfigurationChanged, qApp, [&, scenes, discovery]() {
            if (step != eSending)
                return;
            answered(eRecalling);
            takenByTheEngine = discovery->GetMixerConfiguration() == wanted;
            cSyscallPollLocker lock;
            scenes->RecallCurrentSettings();
        });
        QObject::connect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, qApp, [&]() {
            if (step != eRecalling)
                return;
            answered(eQuiet);
            linesWhenDone = Lines(capture);
            QTimer::singleShot(MixerConfigApplyInProgramTest::cQuietMs, [&, close]() {
                linesAfterQuiet = Lines(capture);
                step = eDone;
                close();
            });
        });
        cSyscallPollLocker lock;
        scenes->StoreCurrentSettings();
    });
    poll.start(10);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, []() { QCoreApplication::quit(); });
    limit.start(cRunLimitMs);
    const int result = launcher->exec(*qApp);
    delete launcher;

    EXPECT_EQ(result, 0);
    EXPECT_EQ(step, eDone);
    // Stored, configured, recalled: each answered before the form would give up.
    ASSERT_EQ(answeredAfterMs.size(), 3u) << capture.Printed().substr(0, 4000);
    for (qint64 ms : answeredAfterMs)
        EXPECT_LT(ms, cMixerConfigForm::cDefaultWaitMs);
    EXPECT_TRUE(takenByTheEngine);
    EXPECT_EQ(capture.CountPrinted("Recall queue full"), 0);
    EXPECT_EQ(capture.CountPrinted("refused"), 0);
    // Quiet afterwards: a few lines at most while nothing is asked.
    EXPECT_LE(linesAfterQuiet - linesWhenDone, 5);
}
