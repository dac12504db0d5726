// The touch screen's users against the engine's real "User Profile Manager"
// and the surface's real "Surface User Identification", in this process:
// the profiles and the current user arrive on linking, a first login is
// announced whole and reaches the surface on the next tick, the surface's
// own report of the same user is told again (as every received user is),
// a control the surface refused shows the timed notification, and a
// stranger's user or profile reaches neither side.

#include "Common/Qt/SettingsKeys.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Root/cSurfaceUserIdentification.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Users/UserLoginTestSupport.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace UserLoginWithUnitsTest
{
constexpr const char* cAdminPassword = "s3cret";

class UserLoginWithUnits : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        // An administrator with a password: the surface starts with nobody
        // logged in.
        QSettings settings;
        settings.setValue(gSettingsKeyInitialAdminPasswordValue, QString::number(UIUserTestValue(cAdminPassword)));
        settings.sync();
        mProfiles = std::make_unique<cUserProfileManager>(false);
        Pump();
        mSurface = std::make_unique<cSurfaceUserIdentification>(nullptr, nullptr, cUserProfileManager::cObjectName);
        mSurface->Init();
        Pump();
        mManager = std::make_unique<cUIUserProfileManager>("", "");
        mComplete = std::make_unique<QSignalSpy>(mManager.get(), &cUIUserProfileManager::UserProfileInquiryComplete);
    }
    void TearDown() override
    {
        mComplete.reset();
        mManager.reset();
        mSurface.reset();
        mProfiles.reset();
        Pump();
        // The settings sandbox is the process's: later tests start from the
        // blank administrator password.
        QSettings settings;
        settings.remove(gSettingsKeyInitialAdminPasswordValue);
        settings.sync();
        cRouterFixture::TearDown();
    }
    // The links are made and both sides have answered.
    bool Linked()
    {
        return WaitUntil([this] {
            Tick();
            return mSurface->IsInitialInquiryComplete() && mComplete->count() > 0;
        });
    }

    cTemporaryDataRoot mRoot;
    std::unique_ptr<cUserProfileManager> mProfiles;
    std::unique_ptr<cSurfaceUserIdentification> mSurface;
    std::unique_ptr<cUIUserProfileManager> mManager;
    std::unique_ptr<QSignalSpy> mComplete;
};
} // namespace UserLoginWithUnitsTest

using namespace UserLoginWithUnitsTest;

TEST_F(UserLoginWithUnits, AFirstLoginIsAnnouncedWhole_ReachesTheSurface_AndItsOwnReportIsToldAgain)
{
    QSignalSpy initial(mManager.get(), &cUIUserProfileManager::InitialLogin);
    QSignalSpy login(mManager.get(), &cUIUserProfileManager::UserLogin);
    QSignalSpy current(mManager.get(), &cUIUserProfileManager::CurrentUserChanged);
    QSignalSpy permissions(mManager.get(), &cUIUserProfileManager::PermissionChanged);
    ASSERT_TRUE(Linked());
    EXPECT_EQ(mComplete->count(), 1);
    EXPECT_TRUE(mManager->CurrentUserNeedsLogin());
    EXPECT_EQ(mManager->GetUserProfile(0).mPassword, UIUserTestValue(cAdminPassword));
    EXPECT_EQ(login.count(), 0);

    // The engine's user 3 is not active: no password lets it in.
    cRecordingLoginListener results;
    EXPECT_FALSE(mManager->LoginUser(3, mManager->GetUserProfile(3).mPassword, &results));

    EXPECT_TRUE(mManager->LoginUser(0, UIUserTestValue(cAdminPassword), &results));
    EXPECT_EQ(results.mResults, (std::vector<std::pair<UWORD, bool>>{{3, false}, {0, true}}));
    EXPECT_EQ(initial.count(), 1);
    EXPECT_EQ(login.count(), 1);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].value<UWORD>(), 0);
    EXPECT_EQ(permissions.count(), cNumberOfUserPermissions);
    // Sent on the next tick; the surface does not send it back.
    EXPECT_EQ(mSurface->GetCurrentUserID(), cUserIdentification::cNoUser);
    Tick();
    EXPECT_EQ(mSurface->GetCurrentUserID(), 0);
    Tick();
    EXPECT_EQ(login.count(), 1);

    // The surface logs the same user in itself: every received user is told,
    // the user and the permissions have not changed.
    ASSERT_TRUE(mSurface->LoginUser(0, QByteArray(cAdminPassword)));
    Pump();
    EXPECT_EQ(login.count(), 2);
    EXPECT_EQ(login[1][0].value<UWORD>(), 0);
    EXPECT_EQ(initial.count(), 1);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(permissions.count(), cNumberOfUserPermissions);

    // A profile changed on the engine (by an editor of this process) arrives;
    // the inquiry completed once.
    cUserProfile stage = mProfiles->GetUserProfile(3);
    std::strcpy(stage.mName, "Stage");
    stage.mActive = true;
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(stage, message);
    Post(mProfiles->GetHandle(), UWORD(cUserProfileManager::cFirstProfileMethod + 3), message.Data(), message.mLength);
    EXPECT_TRUE(WaitUntil([this] {
        Tick();
        return mManager->GetUserProfile(3).mActive;
    }));
    EXPECT_EQ(mComplete->count(), 1);
}

TEST_F(UserLoginWithUnits, ARefusedControlOnTheSurfaceShowsTheNotification_AStrangerReachesNeitherSide)
{
    ASSERT_TRUE(Linked());
    cRecordingUserPopup popup;
    mManager->SetNotificationPopup(&popup);
    mSurface->PermissionBlocked();
    Pump();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(popup.mCount, 1);
    EXPECT_EQ(popup.mText, QStringLiteral("Current user does not have permission to use these controls"));
    EXPECT_EQ(popup.mMilliseconds, 2500);
    EXPECT_EQ(popup.mPopupId, 1);

    // A unit this program is not linked to (connection 5) names a user and
    // sends a profile: traced, neither taken nor passed on.
    cTraceCapture capture(false);
    QSignalSpy current(mManager.get(), &cUIUserProfileManager::CurrentUserChanged);
    cKVNetMessage word(2);
    word.SetDataBufferUWORD(0, 0);
    Post(mManager->GetHandle(), cUIUserProfileManager::M_CURRENT_USER, word.Data(), 2, 0xFFFF, 5);
    cUserProfile intruder = cUserProfile::CreateAdminProfile();
    intruder.mPassword = UIUserTestValue("intruder");
    cKVNetMessage profile;
    cUserProfile::PackKVNetMessage(intruder, profile);
    Post(mManager->GetHandle(), cUIUserProfileManager::M_FIRST_PROFILE, profile.Data(), profile.mLength, 0xFFFF, 5);
    Pump();
    Tick();
    EXPECT_TRUE(capture.Contains("Current user ID from connection 5 refused"));
    EXPECT_TRUE(capture.Contains("User profile from connection 5 refused"));
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(mManager->GetCurrentUserID(), cUIUserProfileManager::cNoUser);
    EXPECT_EQ(mSurface->GetCurrentUserID(), cUserIdentification::cNoUser);
    EXPECT_EQ(mManager->GetUserProfile(0).mPassword, UIUserTestValue(cAdminPassword));
    EXPECT_EQ(mProfiles->GetUserProfile(0).mPassword, UIUserTestValue(cAdminPassword));
}
