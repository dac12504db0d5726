/*
 * Drives a cUIUserProfileManager with posted parameter messages and direct calls, then checks its
 * signals, its stored profiles and the messages that reach a probe subscribed to its parameters.
 * The fixture's Send helpers pack a payload, post it to the manager's handle and pump, so the
 * effect is in place when they return. What direct calls change goes out later, so tests call Tick
 * before they look at the probe. Login attempts share one back-off, whose clock is the fixture's
 * mNow; adding to mNow lets waiting time pass. The manager and the probe belong to the fixture and
 * are replaced together when a test needs other unit prefixes.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include "Common/Qt/cSettingsDefaults.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Users/UserLoginTestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Two units on connections 3 ("Rack", the engine) and 4 ("Desk", the
// surface), and a stranger on 5.
class cUIUserHostsNetworkLayer : public iNetworkLayer
{
public:
    void SendNetworkMessage(const cKVNetMessage&) override {}
    void SendNetworkDatagramMessage(const cKVNetMessage&) override {}
    // Gives the same answer for every name, so the connections can be told apart only through
    // GetHostNameFromConnId below.
    UWORD FindConnection(const char*) override { return 0xFFFF; }
    const char* GetHostNameFromConnId(UWORD connectionId) override
    {
        // The names carry no slash, whereas the prefixes passed to Build do: "Rack/" belongs to
        // "Rack". An ID outside 3 to 5, such as the default connection 0, gets an empty string and
        // not null.
        return connectionId == 3 ? "Rack" : connectionId == 4 ? "Desk" : connectionId == 5 ? "Other" : "";
    }
    UBYTE GetNumberOfConnections() override { return 3; }
};

class UIUserProfileManagerTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // Comes before the base class's set-up and Build, so that settings they touch are already
        // the sandboxed ones.
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        Build("", "");
    }
    void TearDown() override
    {
        // Both objects go while the router still exists, so the base class's teardown has to come
        // last. The probe goes first because it is subscribed to the manager.
        delete mSurface;
        delete mManager;
        SetNetworkLayer(nullptr);
        cRouterFixture::TearDown();
    }
    // Can be called again within a test: the old pair is deleted first, which does nothing for the
    // null pointers of the first call, and a new manager and probe take its place. Signal spies
    // belong to the manager they were made for, so a test creates them after its last Build.
    void Build(const char* enginePrefix, const char* surfacePrefix)
    {
        delete mSurface;
        delete mManager;
        mManager = new cUIUserProfileManager(enginePrefix, surfacePrefix);
        // The lambda reads mNow at each call, so time stands still until a test adds to it and no
        // test has to sleep. Each new manager needs the clock set again.
        mManager->LoginBackOff().SetClock([this]() { return mNow; });
        // The probe has as many parameters as the manager, so the loop below can map each method
        // to the same number. Sent can then be asked with the manager's own constants.
        mSurface = new cProbeObject("Stand-in Surface Identification", cUIUserProfileManager::cNumberOfParameters);
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cUIUserProfileManager::cNumberOfParameters;
             ++method)
            Subscribe(*mManager, *mSurface, method, method);
    }

    // Posts the value as a two-byte payload. The connection says where the message claims to come
    // from; the default 0 counts as this process.
    void SendWord(UWORD method, UWORD value, UWORD connection = 0)
    {
        cKVNetMessage word(2);
        word.SetDataBufferUWORD(0, value);
        Post(mManager->GetHandle(), method, word.Data(), 2, 0xFFFF, connection);
        Pump();
    }
    void SendUserID(UWORD userID, UWORD connection = 0)
    {
        SendWord(cUIUserProfileManager::M_CURRENT_USER, userID, connection);
    }
    // The user is picked by the method number, M_FIRST_PROFILE + userID, and not by anything in
    // the payload. A length of 0 or more replaces the packed size, so a valid profile can be cut
    // short: 8 posts just its first 8 bytes, while the default -1 posts all of message.mLength.
    void SendProfile(UWORD userID, const cUserProfile& profile, UWORD connection = 0, int length = -1)
    {
        cKVNetMessage message;
        cUserProfile::PackKVNetMessage(profile, message);
        Post(mManager->GetHandle(), UWORD(cUIUserProfileManager::M_FIRST_PROFILE + userID), message.Data(),
             length < 0 ? message.mLength : length, 0xFFFF, connection);
        Pump();
    }
    // Starts from a default cUserProfile, so fields not set here, the permissions among them, keep
    // their defaults. The password goes through UIUserTestValue, as do the passwords the tests log
    // in with, so both sides compare in the same form.
    static cUserProfile Profile(bool active, const char* password = "", UWORD loginScene = cUserProfile::cNoLoginScene)
    {
        cUserProfile profile;
        std::strcpy(profile.mName, "User");
        profile.mActive = active;
        profile.mPassword = UIUserTestValue(password);
        profile.mLoginScene = loginScene;
        return profile;
    }
    std::vector<cKVNetMessage> Sent(UWORD method) const { return mSurface->ReceivedWith(method); }

    cUIUserProfileManager* mManager = nullptr;
    cProbeObject* mSurface = nullptr;
    // Time of the login back-off in milliseconds. It moves only when a test adds to it.
    qint64 mNow = 100000;
};
} // namespace

// With cNoUser no permission is withheld: restrictions come from the profile of a current user,
// not from the absence of one. User 0 is active before a profile has arrived, so somebody can log
// in from the start.
TEST_F(UIUserProfileManagerTest, AFreshManagerHasNobodyLoggedInAndGrantsEverything)
{
    EXPECT_EQ(mManager->GetCurrentUserID(), cUIUserProfileManager::cNoUser);
    EXPECT_TRUE(mManager->CurrentUserNeedsLogin());
    for (int permission = 0; permission < cNumberOfUserPermissions; ++permission)
        EXPECT_TRUE(mManager->GetCurrentUserPermission(eUserPermissions(permission)));
    EXPECT_STREQ(mManager->GetUserProfile(0).mName, "Admin");
    EXPECT_TRUE(mManager->GetUserProfile(0).mActive);
}

// All ten names are sent before the first is read back, so a slot shared by two users would show:
// if user 9 were stored over user 0, the check for user 0 would read "User 9". The trace check
// guards the upper end, where a limit one too low would report ID 9 as unknown.
TEST_F(UIUserProfileManagerTest, TheTenUsersProfilesAreEachTheirOwn_TheLastOneToo)
{
    cTraceCapture trace;
    for (UWORD user = 0; user < 10; ++user)
    {
        cUserProfile profile = Profile(true);
        std::snprintf(profile.mName, sizeof profile.mName, "User %d", int(user));
        SendProfile(user, profile);
    }
    for (UWORD user = 0; user < 10; ++user)
        EXPECT_EQ(QString::fromLatin1(mManager->GetUserProfile(user).mName), QStringLiteral("User %1").arg(user))
            << user;
    EXPECT_FALSE(trace.Contains("Unknown User ID"));
}

TEST_F(UIUserProfileManagerTest, FirstLoginAnnouncesEverythingOnce_AndTheNextTickSendsTheID)
{
    cRecordingLoginListener listener;
    QSignalSpy initial(mManager, &cUIUserProfileManager::InitialLogin);
    QSignalSpy login(mManager, &cUIUserProfileManager::UserLogin);
    QSignalSpy current(mManager, &cUIUserProfileManager::CurrentUserChanged);
    QSignalSpy permissions(mManager, &cUIUserProfileManager::PermissionChanged);
    // The listener and the signals are served inside this call; the ID goes out on the Tick
    // further down.
    EXPECT_TRUE(mManager->LoginUser(0, cSettingsDefaults::InitialAdminPasswordValue(), &listener));
    EXPECT_EQ(listener.mResults, (std::vector<std::pair<UWORD, bool>>{{0, true}}));
    EXPECT_EQ(initial.count(), 1);
    EXPECT_EQ(login.count(), 1);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].value<UWORD>(), 0);
    // The first login signals each permission once, although all of them were granted before it. A
    // log-out, by contrast, signals just the permissions that differ, as the test with user 2
    // shows.
    EXPECT_EQ(permissions.count(), cNumberOfUserPermissions);
    Tick();
    ASSERT_EQ(Sent(cUIUserProfileManager::M_CURRENT_USER).size(), 1u);
    EXPECT_EQ(Sent(cUIUserProfileManager::M_CURRENT_USER)[0].GetDataBufferUWORD(0), 0);

    // The same user again: announced, nothing sent.
    mSurface->ClearReceived();
    EXPECT_TRUE(mManager->LoginUser(0, cSettingsDefaults::InitialAdminPasswordValue(), nullptr));
    EXPECT_EQ(login.count(), 2);
    EXPECT_EQ(current.count(), 1);
    Tick();
    EXPECT_TRUE(Sent(cUIUserProfileManager::M_CURRENT_USER).empty());
}

// Each attempt has a single reason to fail. User 3 is given the right password but is inactive,
// user 4 is active but the password differs in the case of one letter, and 10 is one past the last
// user ID.
TEST_F(UIUserProfileManagerTest, LoginFailsForAWrongPasswordAnInactiveUserOrAnUnknownID)
{
    SendProfile(3, Profile(false, "three"));
    SendProfile(4, Profile(true, "four"));
    cRecordingLoginListener listener;
    QSignalSpy login(mManager, &cUIUserProfileManager::UserLogin);
    cTraceCapture capture(false);
    EXPECT_FALSE(mManager->LoginUser(3, UIUserTestValue("three"), &listener));
    EXPECT_FALSE(mManager->LoginUser(4, UIUserTestValue("Four"), &listener));
    EXPECT_FALSE(mManager->LoginUser(10, UIUserTestValue("four"), &listener));
    EXPECT_TRUE(capture.Contains("Unknown User ID 10"));
    // The trace names the refused ID but must not carry the password that was tried with it.
    EXPECT_FALSE(capture.Contains("four"));
    // Each attempt gives the listener exactly one answer, the unknown ID included, so a form
    // waiting for the result is not left without one.
    EXPECT_EQ(listener.mResults, (std::vector<std::pair<UWORD, bool>>{{3, false}, {4, false}, {10, false}}));
    EXPECT_EQ(login.count(), 0);
    EXPECT_TRUE(mManager->CurrentUserNeedsLogin());
    // Three failures make the next attempt wait a second.
    mNow += cLoginBackOff::cFirstRefusalMs;
    // Waiting exactly the refusal time is enough. This is also the proof that the active user 4
    // can log in at all, so the failure above was due to the password.
    EXPECT_TRUE(mManager->LoginUser(4, UIUserTestValue("four"), &listener));
}

TEST_F(UIUserProfileManagerTest, TheSurfaceLoggingOutRestoresThePermissionsUser2Lacked)
{
    cUserProfile two = Profile(true);
    two.SetPermission(false, eUserPermissionRemoteSetup);
    two.SetPermission(false, eUserPermissionConfiguration);
    SendProfile(2, two);
    SendUserID(2);
    EXPECT_FALSE(mManager->GetCurrentUserPermission(eUserPermissionRemoteSetup));
    QSignalSpy login(mManager, &cUIUserProfileManager::UserLogin);
    QSignalSpy current(mManager, &cUIUserProfileManager::CurrentUserChanged);
    QSignalSpy permissions(mManager, &cUIUserProfileManager::PermissionChanged);
    SendUserID(cUIUserProfileManager::cNoUser);
    // Logging out reports a changed current user, but it is not a login.
    EXPECT_EQ(login.count(), 0);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].value<UWORD>(), cUIUserProfileManager::cNoUser);
    // With nobody logged in everything is granted, so only the two permissions user 2 lacked
    // change, both to true.
    ASSERT_EQ(permissions.count(), 2);
    EXPECT_TRUE(permissions[0][0].toBool());
    // The signals do not follow the order in which the permissions were taken away: remote setup
    // was cleared first above, yet configuration is reported first.
    EXPECT_EQ(permissions[0][1].value<eUserPermissions>(), eUserPermissionConfiguration);
    EXPECT_EQ(permissions[1][1].value<eUserPermissions>(), eUserPermissionRemoteSetup);
}

TEST_F(UIUserProfileManagerTest, AChangedProfileIsSentOnTheNextTick_AnEqualOneIsNot)
{
    QSignalSpy changed(mManager, &cUIUserProfileManager::UserProfileChanged);
    QSignalSpy active(mManager, &cUIUserProfileManager::NumberOfActiveUsersChanged);
    // Writes the manager's own profile back. Being equal, it raises no signal and leaves nothing
    // for the tick to send.
    mManager->SetUserProfile(0, mManager->GetUserProfile(0));
    Tick();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(Sent(cUIUserProfileManager::M_FIRST_PROFILE).empty());

    cUserProfile admin = mManager->GetUserProfile(0);
    // Has to be something other than the blank password, because a blank one for user 0 is never
    // sent and the message expected below would not come.
    admin.mPassword = cSettingsDefaults::BlankPasswordValue() + 1;
    mManager->SetUserProfile(0, admin);
    mManager->SetUserProfile(5, Profile(true));
    EXPECT_EQ(changed.count(), 2);
    // Two profiles changed, but only user 5 went from inactive to active. User 0 was active before
    // and after, so the number of active users changed once.
    EXPECT_EQ(active.count(), 1);
    Tick();
    ASSERT_EQ(Sent(cUIUserProfileManager::M_FIRST_PROFILE).size(), 1u);
    EXPECT_EQ(cUserProfile::UnpackKVNetMessage(Sent(cUIUserProfileManager::M_FIRST_PROFILE)[0]), admin);
    EXPECT_EQ(Sent(cUIUserProfileManager::M_FIRST_PROFILE + 5).size(), 1u);
    // The first tick used up the pending change: a second one finds nothing to send, and the count
    // stays at one.
    Tick();
    EXPECT_EQ(Sent(cUIUserProfileManager::M_FIRST_PROFILE).size(), 1u);
}

TEST_F(UIUserProfileManagerTest, InquiryCompletesOnceAfterTheIDAndAllTenProfilesInAnyOrder)
{
    QSignalSpy complete(mManager, &cUIUserProfileManager::UserProfileInquiryComplete);
    for (UWORD user = 9; user > 0; --user)
        SendProfile(user, Profile(false));
    // The eleven expected messages are one ID and ten profiles; this is the tenth to arrive. It
    // counts although cNoUser is what the manager started with, so completion depends on what was
    // received and not on what changed.
    SendUserID(cUIUserProfileManager::cNoUser);
    EXPECT_EQ(complete.count(), 0);
    SendProfile(0, cUserProfile::CreateAdminProfile());
    EXPECT_EQ(complete.count(), 1);
    // Once complete, the inquiry stays complete: further profiles and IDs do not signal it again.
    SendProfile(4, Profile(true));
    SendUserID(0);
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(UIUserProfileManagerTest, LoginSceneRecallFollowsThePreviousAndCurrentUser)
{
    SendProfile(4, Profile(true, "", 7));
    SendProfile(5, Profile(true, "", 8));
    SendWord(cUIUserProfileManager::M_PREVIOUS_USER, 4);
    // User 4 was the previous user, so logging in again recalls nothing, while user 5 brings scene
    // 8. User 1 was never given a login scene.
    EXPECT_FALSE(mManager->LoginWillCauseSceneRecall(4));
    EXPECT_TRUE(mManager->LoginWillCauseSceneRecall(5));
    EXPECT_FALSE(mManager->LoginWillCauseSceneRecall(1));
    SendUserID(5);
    // With user 5 now current the answers swap, although the last previous-user message named 4.
    // The current user is what counts when there is one, and the previous user stands in while
    // nobody is logged in.
    EXPECT_FALSE(mManager->LoginWillCauseSceneRecall(5));
    EXPECT_TRUE(mManager->LoginWillCauseSceneRecall(4));
}

TEST_F(UIUserProfileManagerTest, BadMessagesAreRefusedOrClearTheProfile)
{
    SendProfile(6, Profile(true, "six"));
    cTraceCapture capture(false);
    QSignalSpy current(mManager, &cUIUserProfileManager::CurrentUserChanged);
    // One byte cannot hold the two-byte ID, so the message is dropped whole and its 6 is not taken
    // for user 6.
    Post(mManager->GetHandle(), cUIUserProfileManager::M_CURRENT_USER, std::vector<UBYTE>{6}.data(), 1);
    Pump();
    SendUserID(12);
    EXPECT_TRUE(capture.Contains("Current user ID: payload of 1 bytes is shorter than 2"));
    EXPECT_TRUE(capture.Contains("Unknown User ID 12"));
    EXPECT_EQ(current.count(), 0);
    EXPECT_TRUE(mManager->CurrentUserNeedsLogin());

    // A foreign version has a harsher result than a payload cut short: the stored profile is
    // cleared, so user 6 turns inactive and the old password no longer logs in. The payload is
    // also only 3 bytes long, yet a version mismatch is reported, so the version is judged before
    // completeness.
    const std::vector<UBYTE> foreign = {2, 'X', 0};
    Post(mManager->GetHandle(), UWORD(cUIUserProfileManager::M_FIRST_PROFILE + 6), foreign.data(), int(foreign.size()));
    Pump();
    EXPECT_TRUE(capture.Contains("Version mismatch"));
    EXPECT_FALSE(mManager->GetUserProfile(6).mActive);
    EXPECT_FALSE(mManager->LoginUser(6, UIUserTestValue("six"), nullptr));
}

TEST_F(UIUserProfileManagerTest, ARefusedControlShowsTheTimedNotification)
{
    cRecordingUserPopup popup;
    mManager->SetNotificationPopup(&popup);
    // Posted without a payload: the arrival alone is the message.
    Post(mManager->GetHandle(), cUIUserProfileManager::M_PERMISSION_BLOCKED);
    Pump();
    // Pumping the router does not show the popup yet. The manager defers it through Qt's event
    // queue, so it appears only when the posted events are delivered on the next line.
    EXPECT_TRUE(popup.mText.isEmpty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(popup.mText, QStringLiteral("Current user does not have permission to use these controls"));
    EXPECT_EQ(popup.mMilliseconds, 2500);
    EXPECT_EQ(popup.mPopupId, 1);
}

TEST(UILoginBackOff, ThreeFailuresRefuseForOneSecond_EachFurtherOneDoublesUpToAMinute)
{
    qint64 now = 5000;
    cLoginBackOff backOff([&now]() { return now; });
    // Failures in a row, and the wait after the last of them.
    const std::vector<std::pair<int, qint64>> table = {{1, 0},    {2, 0},     {3, 1000},  {4, 2000},  {5, 4000},
                                                       {6, 8000}, {7, 16000}, {8, 32000}, {9, 60000}, {12, 60000}};
    // Carries over from row to row: each row adds just the failures still missing to reach its
    // count. From the third failure on the wait is 1000 ms doubled for each further one, so the
    // eighth gives 32000. The ninth would give 64000 and is held at 60000, and three more failures
    // leave it there.
    int failures = 0;
    for (const auto& row : table)
    {
        while (failures < row.first)
        {
            backOff.ReportFailure();
            ++failures;
        }
        EXPECT_EQ(backOff.RemainingMs(), row.second) << row.first;
        // Waiting out the full time ends the refusal but keeps the count, which is why the next
        // row's wait is still longer.
        now += row.second;
        EXPECT_EQ(backOff.RemainingMs(), 0) << row.first;
    }
    backOff.ReportFailure();
    // A success clears the count along with the wait. Without that, the two failures below would
    // be the 14th and 15th and each would refuse for a minute; counted from zero they bring no
    // wait.
    backOff.ReportSuccess();
    EXPECT_EQ(backOff.RemainingMs(), 0);
    backOff.ReportFailure();
    backOff.ReportFailure();
    EXPECT_EQ(backOff.RemainingMs(), 0);
}

TEST_F(UIUserProfileManagerTest, RepeatedFailedLoginsAreRefusedForAWhile_ASuccessClearsTheCount)
{
    SendProfile(4, Profile(true, "four"));
    cRecordingLoginListener listener;
    cTraceCapture capture(false);
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(mManager->LoginUser(4, UIUserTestValue("guess"), &listener));
    // Even the right password waits now, and the wait is not a new failure.
    EXPECT_EQ(mManager->LoginBackOff().RemainingMs(), 1000);
    EXPECT_FALSE(mManager->LoginUser(4, UIUserTestValue("four"), &listener));
    EXPECT_EQ(listener.mResults.back(), std::make_pair(UWORD(4), false));
    EXPECT_TRUE(mManager->CurrentUserNeedsLogin());
    // Still the first refusal time. Had the refused attempt counted as a fourth failure, 2000 ms
    // would be left here.
    EXPECT_EQ(mManager->LoginBackOff().RemainingMs(), 1000);
    EXPECT_TRUE(capture.Contains("too many failed logins, 1000 ms to wait"));
    for (const char* form : {"guess", "four"})
        EXPECT_FALSE(capture.Contains(form)) << form;

    mNow += 1000;
    EXPECT_TRUE(mManager->LoginUser(4, UIUserTestValue("four"), &listener));
    // Cleared: a form's own failed checks start from the beginning again.
    mManager->LoginBackOff().ReportFailure();
    mManager->LoginBackOff().ReportFailure();
    EXPECT_EQ(mManager->LoginBackOff().RemainingMs(), 0);
    // The third failure reported from outside blocks LoginUser as well, even with the right
    // password: forms and logins share one count.
    mManager->LoginBackOff().ReportFailure();
    EXPECT_FALSE(mManager->LoginUser(4, UIUserTestValue("four"), nullptr));
}

// The count of sent messages is the measure. A real password goes out once; after that the blank
// one is stored, and neither the ticks nor the two direct calls may raise the count above one.
TEST_F(UIUserProfileManagerTest, User0WithTheBlankPasswordIsKeptHereAndNeverSent)
{
    cUserProfile admin = mManager->GetUserProfile(0);
    admin.mPassword = UIUserTestValue("secret");
    mManager->SetUserProfile(0, admin);
    Tick();
    ASSERT_EQ(Sent(cUIUserProfileManager::M_FIRST_PROFILE).size(), 1u);

    // What the remote connection does on returning to the unconnected state.
    admin.mPassword = cSettingsDefaults::BlankPasswordValue();
    mManager->SetUserProfile(0, admin);
    Tick();
    // Explicit requests to send are held back too, not just the change noticed by the tick.
    // Otherwise the blank password would still go out on user 0's parameter.
    mManager->SendUserProfileMessage(0);
    mManager->SignalUserProfileChangesToNetwork(0);
    Tick();
    EXPECT_EQ(Sent(cUIUserProfileManager::M_FIRST_PROFILE).size(), 1u);
    EXPECT_EQ(mManager->GetUserProfile(0).mPassword, cSettingsDefaults::BlankPasswordValue());
    // Keeping the profile back from the network does not keep it from being used: the blank
    // password logs user 0 in here.
    EXPECT_TRUE(mManager->LoginUser(0, cSettingsDefaults::BlankPasswordValue(), nullptr));

    // Another user without a password is sent as ever.
    mManager->SetUserProfile(1, Profile(true));
    Tick();
    EXPECT_EQ(Sent(cUIUserProfileManager::M_FIRST_PROFILE + 1).size(), 1u);
}

TEST_F(UIUserProfileManagerTest, UsersAndProfilesComeOnlyFromThisProcessOrTheirLinkedUnit)
{
    cUIUserHostsNetworkLayer network;
    SetNetworkLayer(&network);
    // From here on the two prefixes decide who may send what: profiles come from "Rack" on
    // connection 3, the current user from "Desk" on connection 4.
    Build("Rack/", "Desk/");
    SendProfile(2, Profile(true, "two"), 3);
    cTraceCapture capture(false);
    QSignalSpy changed(mManager, &cUIUserProfileManager::UserProfileChanged);
    QSignalSpy current(mManager, &cUIUserProfileManager::CurrentUserChanged);
    // Drops what the accepted profile of user 2 passed on, so anything the probe holds afterwards
    // would come from the refused messages.
    mSurface->ClearReceived();

    // Each kind of message is tried from the stranger on 5 and from the linked unit that serves
    // the other kind: 4 may set the current user but not a profile, and 3 the reverse. That makes
    // two refusals of each kind.
    SendProfile(2, Profile(false), 5);
    SendProfile(3, Profile(true, "three"), 4);
    SendUserID(2, 3);
    SendUserID(2, 5);
    EXPECT_EQ(capture.CountPrinted("User profile from connection"), 2);
    EXPECT_EQ(capture.CountPrinted("Current user ID from connection"), 2);
    // The other connections' faults, not errors of this program.
    EXPECT_EQ(capture.CountPrinted("ERROR"), 0) << capture.Printed();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(current.count(), 0);
    EXPECT_TRUE(mManager->GetUserProfile(2).mActive);
    EXPECT_FALSE(mManager->GetUserProfile(3).mActive);
    EXPECT_TRUE(mSurface->ReceivedWith(cUIUserProfileManager::M_CURRENT_USER).empty());
    EXPECT_TRUE(mSurface->ReceivedWith(cUIUserProfileManager::M_FIRST_PROFILE + 2).empty());

    SendUserID(2, 4);
    EXPECT_EQ(mManager->GetCurrentUserID(), 2);
    // The profile refused from connection 4 is accepted from connection 0, which counts as this
    // process even when prefixes are set.
    SendProfile(3, Profile(true, "three"), 0);
    EXPECT_TRUE(mManager->GetUserProfile(3).mActive);
}

TEST_F(UIUserProfileManagerTest, AProfileCutShortIsRefusedAndTheStoredOneKept)
{
    SendProfile(6, Profile(true, "six"));
    mSurface->ClearReceived();
    QSignalSpy changed(mManager, &cUIUserProfileManager::UserProfileChanged);
    cTraceCapture capture(false);
    // The payload comes from an inactive profile, so if even a part of it were applied, user 6
    // could turn inactive. The lengths cover an empty payload, a single byte and two cuts further
    // in.
    for (int length : {0, 1, 8, 20})
        SendProfile(6, Profile(false), 0, length);
    EXPECT_EQ(capture.CountPrinted("profile of user 6 refused, the stored profile is kept"), 4);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(mManager->GetUserProfile(6).mActive);
    // A refused profile is not passed on to subscribers either.
    EXPECT_TRUE(mSurface->ReceivedWith(cUIUserProfileManager::M_FIRST_PROFILE + 6).empty());
    EXPECT_TRUE(mManager->LoginUser(6, UIUserTestValue("six"), nullptr));
}

TEST_F(UIUserProfileManagerTest, TheSurfaceLoggingOutAfterALoginAsksForTheLoginForm)
{
    QSignalSpy loggedOut(mManager, &cUIUserProfileManager::UserLoggedOut);
    // Nobody is logged in yet, so this is not a log-out. Only the step from a user, here 0, to
    // cNoUser raises the signal.
    SendUserID(cUIUserProfileManager::cNoUser);
    EXPECT_EQ(loggedOut.count(), 0);
    SendUserID(0);
    SendUserID(cUIUserProfileManager::cNoUser);
    EXPECT_EQ(loggedOut.count(), 1);
    EXPECT_TRUE(mManager->CurrentUserNeedsLogin());
}

// The parameters by their method numbers and the links that carry them, in
// link order: the surface's current and previous user, the unit's ten
// profiles, the surface's refused control.
TEST_F(UIUserProfileManagerTest, ParameterMethodsAndTheirLinks)
{
    // Has to exist before Build, because the manager issues its link commands while it is
    // constructed.
    cLinkCommandRecorder links;
    Build("rack/", "desk/");
    // The links are bidirectional where the manager also sends, which are the current user and the
    // profiles. The previous user and the refused control only come in.
    std::vector<std::string> expected = {
        "desk/Surface User Identification 0x1000 -> UI User Profile Manager 0x1000 sync 1 remove 0 bidirectional 1",
        "desk/Surface User Identification 0x1001 -> UI User Profile Manager 0x1001 sync 1 remove 0 bidirectional 0",
    };
    // The unit counts its profiles from 0x1000, while the manager's are shifted by two, behind the
    // current and previous user. User 5 thus goes from 0x1005 to 0x1007.
    const char* profileLinks[] = {
        "rack/User Profile Manager 0x1000 -> UI User Profile Manager 0x1002",
        "rack/User Profile Manager 0x1001 -> UI User Profile Manager 0x1003",
        "rack/User Profile Manager 0x1002 -> UI User Profile Manager 0x1004",
        "rack/User Profile Manager 0x1003 -> UI User Profile Manager 0x1005",
        "rack/User Profile Manager 0x1004 -> UI User Profile Manager 0x1006",
        "rack/User Profile Manager 0x1005 -> UI User Profile Manager 0x1007",
        "rack/User Profile Manager 0x1006 -> UI User Profile Manager 0x1008",
        "rack/User Profile Manager 0x1007 -> UI User Profile Manager 0x1009",
        "rack/User Profile Manager 0x1008 -> UI User Profile Manager 0x100A",
        "rack/User Profile Manager 0x1009 -> UI User Profile Manager 0x100B",
    };
    for (const char* link : profileLinks)
        expected.push_back(std::string(link) + " sync 1 remove 0 bidirectional 1");
    // The one surface link whose two ends have different method numbers: 0x100D there, 0x100C
    // here.
    expected.push_back(
        "desk/Surface User Identification 0x100D -> UI User Profile Manager 0x100C sync 0 remove 0 bidirectional 0");
    EXPECT_EQ(links.Lines(), expected);

    // What arrives on each method.
    QSignalSpy current(mManager, &cUIUserProfileManager::CurrentUserChanged);
    QSignalSpy profile(mManager, &cUIUserProfileManager::UserProfileChanged);
    QSignalSpy blocked(mManager, &cUIUserProfileManager::SurfacePermissionBlockedSignal);
    // The method numbers are written out instead of taken from the M_ constants, so a renumbering
    // that no longer fits the links shows up here. User 5 is 4098 + 5 = 4103, the 0x1007 of the
    // list above.
    for (UWORD user : {0, 5, 9})
    {
        cKVNetMessage message;
        cUserProfile::PackKVNetMessage(Profile(true, "pw", 7), message);
        Post(mManager->GetHandle(), UWORD(4098 + user), message.Data(), message.mLength);
        Pump();
        ASSERT_FALSE(profile.isEmpty());
        EXPECT_EQ(profile.takeLast()[0].value<UWORD>(), user) << "4098 + user: that user's profile";
        EXPECT_EQ(mManager->GetUserProfile(user).mLoginScene, 7);
    }
    // User 5 has a login scene, but nobody is logged in and no previous user has arrived, so no
    // recall is foreseen yet.
    EXPECT_FALSE(mManager->LoginWillCauseSceneRecall(5));
    SendWord(4097, 4);
    EXPECT_TRUE(mManager->LoginWillCauseSceneRecall(5)) << "4097: the previous user";
    EXPECT_FALSE(mManager->LoginWillCauseSceneRecall(4));
    SendWord(4096, 2);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].value<UWORD>(), 2) << "4096: the current user";
    Post(mManager->GetHandle(), 4108);
    Pump();
    EXPECT_EQ(blocked.count(), 1) << "4108: a refused control";
}
