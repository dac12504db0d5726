// The running program's side of the remote connection: handed to the manager
// for the application's lifetime, it reaches the UI's user profiles, and the
// manager no longer goes without it.

#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "cApplicationTestSupport.h"

#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/RemoteConnection/iRemoteConnectionProgram.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

class ApplicationRemoteProgram : public cProgramFixture
{
};

TEST_F(ApplicationRemoteProgram, OfflineProgram_HandsItsSideToTheManager_ReachesUserProfiles_ClearsItWhenItGoes)
{
    constexpr ULONG cPasswordValue = 0x5A3C96E1;
    cTraceCapture capture;
    auto* launcher = new cApplicationLauncher(nullptr);

    bool reached = false;
    bool hooked = false;
    bool clearedBeforeGone = false;
    iRemoteConnectionProgram::eUserProfileAccess setAccess = iRemoteConnectionProgram::eNoUIManagerHolder;
    iRemoteConnectionProgram::eUserProfileAccess loginAccess = iRemoteConnectionProgram::eNoUIManagerHolder;
    ULONG storedValue = 0;
    std::vector<int> logins;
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
            // Once the application has gone, the manager's cleanup must not
            // reach the program's side any more.
            QObject::connect(application, &QObject::destroyed, [&, launcher]() {
                launcher->GetRemoteConnectionManager()->ClearupConnectionObjects();
                clearedBeforeGone = true;
            });
        }
        const cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cUIUserProfileManager* profiles = holder ? holder->GetUIUserProfileManager() : nullptr;
        if (application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt() || !profiles)
            return;
        poll.stop();
        iRemoteConnectionProgram* program = application->GetRemoteConnectionProgram();
        if (program)
        {
            QObject::connect(profiles, &cUIUserProfileManager::UserLogin,
                             [&logins](UWORD user) { logins.push_back(user); });
            setAccess = program->SetUserZeroPasswordValue(cPasswordValue);
            storedValue = profiles->GetUserProfile(0).mPassword;
            // The login takes the stored value itself: no second check.
            loginAccess = program->LogUserIn(0);
            program->SelectNoChannel();
            program->DetachRemoteSceneManagers();
            reached = true;
        }
        application->GetMainWindow()->close();
    });
    poll.start(10);
    const int result = launcher->exec(*qApp);
    delete launcher;

    EXPECT_EQ(result, 0);
    ASSERT_TRUE(reached);
    EXPECT_EQ(setAccess, iRemoteConnectionProgram::eProfileDone);
    EXPECT_EQ(storedValue, cPasswordValue);
    EXPECT_EQ(loginAccess, iRemoteConnectionProgram::eProfileDone);
    // The login is told at once; the surface's report of the same user, when
    // it comes before the window closes, is told again.
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins, std::vector<int>(logins.size(), 0));
    EXPECT_TRUE(clearedBeforeGone);
    // The return to "Unconnected" at the start found the program.
    EXPECT_EQ(capture.CountPrinted("UIManagerHolder null"), 0);
    EXPECT_EQ(capture.CountPrinted("UIUserProfileManager null"), 0);
    // The password value is never traced.
    for (const char* form : {"5A3C96E1", "5a3c96e1", "1513920225"})
        EXPECT_EQ(capture.Printed().find(form), std::string::npos) << form;
}
