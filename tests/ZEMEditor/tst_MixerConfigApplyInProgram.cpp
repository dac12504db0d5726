// A mixer configuration applied in the headless program with all its own
// parts (the whole engine, the surface, the touch screen), as the "Mixer
// Config" form applies it: the current settings stored as their scene, the
// configuration sent to the Tarvex, the settings recalled once it has taken
// it; each step is answered, in time.

#include "TestSupport/cTraceCapture.h"
#include "cApplicationTestSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Forms/Setup/Config/cMixerConfigForm.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace MixerConfigApplyInProgramTest
{
// How long the program is watched, idle, after the apply.
constexpr int cQuietMs = 5000;

int Lines(const cTraceCapture& capture)
{
    const std::string printed = capture.Printed();
    return int(std::count(printed.begin(), printed.end(), '\n'));
}
} // namespace MixerConfigApplyInProgramTest

// The program fixture's data root and loopback network, with every part the
// program's own: the whole engine, the surface and the touch screen.
class MixerConfigApplyInProgram : public cProgramFixture
{
protected:
    void SetUp() override
    {
        cProgramFixture::SetUp();
        cApplicationPartFactory::Install(nullptr);
    }
};

// The whole apply of a configuration with more auxes and a stereo group: the
// engine takes it, the program's screens are told, the settings are recalled
// under it, each step answered well within the form's wait; and then the
// program is quiet.
TEST_F(MixerConfigApplyInProgram, EachStepIsAnsweredInTimeAndTheProgramIsQuietAfterwards)
{
    using namespace MixerConfigApplyInProgramTest;
    cTraceCapture capture;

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
    const auto close = &CloseProgram;
    const auto answered = [&](eStep next) {
        answeredAfterMs.push_back(clock.restart());
        step = next;
    };
    const auto poll = [&]() {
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
            !application->IsUserInterfaceBuilt() || !scenes || !discovery || SystemBuilderBusy())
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
    };
    const int result = RunProgramPolled(poll, cWholeEngineRunLimitMs);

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
