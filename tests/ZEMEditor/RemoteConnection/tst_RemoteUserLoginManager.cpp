/*
 * Checks how the login manager collects ten user profiles from a unit and answers who may log in
 * with them. The fixture runs a profile publisher and the manager on one router: Publish or a raw
 * message queues a profile, Pump delivers it, and only then do the manager's answers reflect it.
 * Two helpers build the profiles and their encrypted passwords, so the expected values come from
 * the same encryption as the stored ones. The cases cover the links, the signals, password checks,
 * permissions, user numbers out of range and damaged messages.
 */
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"

#include "Common/Qt/cEncryption.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cUserProfilePublisher.h"

#include <QSignalSpy>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Gives the value a profile stores for a password. A password that cannot be encrypted fails the
// calling test through the EXPECT, so the helper is for valid ones only.
ULONG RemoteLoginTestValue(const char* password)
{
    ULONG value = 0;
    EXPECT_TRUE(cEncryption::EncryptPaddedPassword(password, std::strlen(password), value));
    return value;
}

cUserProfile RemoteLoginTestProfile(const char* name, bool active, const char* password = "", bool push = true)
{
    cUserProfile profile;
    // strncpy fills the rest of the field with zeros, but adds none to a name of cNameLength
    // characters or more, so test names stay shorter.
    std::strncpy(profile.mName, name, cUserProfile::cNameLength);
    profile.mActive = active;
    profile.mPassword = RemoteLoginTestValue(password);
    profile.SetPermission(push, eUserPermissionRemoteSetup);
    return profile;
}

// The unit's "User Profile Manager" in this process (empty host prefix).
class RemoteUserLoginManagerTest : public cRouterFixture
{
protected:
    // The settings are sandboxed before anything can read them, and the router runs before the two
    // objects that talk over it. The ticks at the end let the connection's links be made before a
    // test publishes.
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        mUnit = std::make_unique<cUserProfilePublisher>();
        mManager = std::make_unique<cRemoteUserLoginManager>();
        mManager->CreateConnection("", 0);
        for (int tick = 0; tick < 5; ++tick)
            Tick();
    }
    // The reverse of SetUp: both objects go while the router they are attached to still exists.
    void TearDown() override
    {
        mManager.reset();
        mUnit.reset();
        cRouterFixture::TearDown();
    }

    // User 0 "Admin" with a password, 2 "Guest" active without one and
    // without push permission, 4 "Engineer" with a password, the rest inactive.
    void PublishAll()
    {
        for (int user = 0; user < cUserProfilePublisher::cNumberOfUsers; ++user)
        {
            // The inactive users get a real password, so that a refusal for user 5 with "spare"
            // can only come from the user being inactive.
            if (user == 0)
                mUnit->Publish(user, RemoteLoginTestProfile("Admin", true, "root pw"));
            else if (user == 2)
                mUnit->Publish(user, RemoteLoginTestProfile("Guest", true, "", false));
            else if (user == 4)
                mUnit->Publish(user, RemoteLoginTestProfile("Engineer", true, "s3cret"));
            else
                mUnit->Publish(user, RemoteLoginTestProfile("Spare", false, "spare"));
        }
        Pump();
    }

    // Posts straight to the manager, past the publisher, so that a test can deliver bytes no valid
    // profile would pack to. The parameter number picks the user.
    void SendRaw(UWORD user, const std::vector<UBYTE>& payload)
    {
        Post(mManager->GetHandle(), UWORD(PARAMETER_BASE + user), payload.data(), int(payload.size()));
        Pump();
    }

    std::unique_ptr<cUserProfilePublisher> mUnit;
    std::unique_ptr<cRemoteUserLoginManager> mManager;
};
} // namespace

using RemoteUserLoginLinksTest = cRouterFixture;

TEST_F(RemoteUserLoginLinksTest, TenLinksTakeTheUnitsProfilesOnly)
{
    // Made before the manager, so that it sees the links from the first one on.
    cLinkCommandRecorder recorder;
    cRemoteUserLoginManager manager;
    manager.CreateConnection("rack/", 0);
    // An ASSERT, because the lines below index the list. Each user has a parameter of its own, the
    // same on both sides: user 0 on 0x1000, user 9 on 0x1009.
    ASSERT_EQ(recorder.Lines().size(), 10u);
    EXPECT_EQ(recorder.Lines()[0],
              "rack/User Profile Manager 0x1000 -> Editor User Login Manager 0x1000 sync 1 remove 0 bidirectional 0");
    EXPECT_EQ(recorder.Lines()[9],
              "rack/User Profile Manager 0x1009 -> Editor User Login Manager 0x1009 sync 1 remove 0 bidirectional 0");
}

TEST_F(RemoteUserLoginManagerTest, NineProfilesGiveNoSignal_TheTenthGivesBoth)
{
    QSignalSpy all(mManager.get(), &cRemoteUserLoginManager::AllUserProfilesReceived);
    QSignalSpy active(mManager.get(), &cRemoteUserLoginManager::ActiveUsersUpdated);
    // Users 0 to 8, of which only user 0 is active: an active user among them must not announce
    // the list while one profile is outstanding.
    for (int user = 0; user < 9; ++user)
        mUnit->Publish(user, RemoteLoginTestProfile("User", user == 0));
    Pump();
    EXPECT_EQ(all.count(), 0);
    EXPECT_EQ(active.count(), 0);
    mUnit->Publish(9, RemoteLoginTestProfile("Last", true));
    Pump();
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(active.count(), 1);
    // An edit on the console while the login is pending keeps the list current.
    mUnit->Publish(9, RemoteLoginTestProfile("Last", false));
    Pump();
    // Once the set is complete a single changed profile is enough for another update: the count
    // goes from 1 to 2 without the other nine being sent again.
    EXPECT_EQ(active.count(), 2);
    EXPECT_FALSE(mManager->UserIsActive(9));
}

TEST_F(RemoteUserLoginManagerTest, PasswordsAreCheckedAgainstTheUnitsValues)
{
    PublishAll();
    EXPECT_TRUE(mManager->UserHasPassword(0));
    EXPECT_FALSE(mManager->UserHasPassword(2));
    EXPECT_EQ(mManager->UserPasswordHash(4), RemoteLoginTestValue("s3cret"));
    EXPECT_EQ(mManager->UserPasswordHash(2), cSettingsDefaults::BlankPasswordValue());

    struct sCase
    {
        const char* mTyped;
        UWORD mUser;
        bool mAccepted;
    };
    // "s3cret" is right for user 4 but refused for user 0, so the check is made against the chosen
    // user's own value. "spare" is what user 5 stores and is still refused.
    const sCase cases[] = {
        {"s3cret", 4, true},  {"s3cret ", 4, true}, // padded with blanks to 16 either way
        {"S3cret", 4, false}, {"", 4, false},        {"root pw", 0, true},
        {"s3cret", 0, false}, {"anything", 2, true}, // no password
        {"", 2, true},        {"spare", 5, false},   // inactive: never
        {"", 5, false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(mManager->CheckPassword(QString::fromLatin1(c.mTyped), c.mUser), c.mAccepted)
            << c.mTyped << " as " << c.mUser;
}

TEST_F(RemoteUserLoginManagerTest, OverlongPasswordNeverMatches_EvenAStoredZero)
{
    // A stored value of 0 is what a failed encryption could be mistaken for if its result were
    // compared anyway. User 1 holds it to show that a password too long to encrypt is refused
    // before any comparison.
    cUserProfile zero = RemoteLoginTestProfile("Zero", true);
    zero.mPassword = 0;
    for (int user = 0; user < cUserProfilePublisher::cNumberOfUsers; ++user)
        mUnit->Publish(user, user == 1 ? zero : RemoteLoginTestProfile("Other", true, "abcdefghijklmnop"));
    Pump();
    cTraceCapture capture(false);
    EXPECT_TRUE(mManager->CheckPassword(QStringLiteral("abcdefghijklmnop"), 3));
    // 17 characters, the first 16 of which are user 3's password: cutting the input to 16 would
    // wrongly accept it.
    EXPECT_FALSE(mManager->CheckPassword(QStringLiteral("abcdefghijklmnopq"), 3));
    EXPECT_FALSE(mManager->CheckPassword(QStringLiteral("abcdefghijklmnopq"), 1));
    EXPECT_TRUE(capture.Contains("Password is too long!"));
    // The typed password must not reach the trace. The 16 letters searched for are also the start
    // of the 17-letter one, so this covers both.
    EXPECT_FALSE(capture.Contains("abcdefghijklmnop"));
}

TEST_F(RemoteUserLoginManagerTest, ActiveUsersAreListedInOrderWithTheirPushPermission)
{
    PublishAll();
    EXPECT_FALSE(mManager->OnlyAdminActive());
    const QList<cUserProfileLoginInfo> users = mManager->GetActiveUsers();
    ASSERT_EQ(users.size(), 3);
    // mUserId is the profile's number, not its place in the list: places 0, 1 and 2 hold users 0,
    // 2 and 4.
    EXPECT_EQ(users[0].mUserId, 0);
    EXPECT_EQ(users[0].mUserName, QStringLiteral("Admin"));
    EXPECT_EQ(users[1].mUserId, 2);
    EXPECT_FALSE(users[1].mHasPushPermission);
    EXPECT_EQ(users[2].mUserId, 4);
    EXPECT_EQ(users[2].mUserName, QStringLiteral("Engineer"));
    EXPECT_TRUE(users[2].mHasPushPermission);

    // Only an active user may be picked, and only one with permission 40 to push.
    EXPECT_TRUE(mManager->UserMayConnect(2, false));
    // The same active user as the line above: only the request to push makes the difference.
    EXPECT_FALSE(mManager->UserMayConnect(2, true));
    EXPECT_TRUE(mManager->UserMayConnect(4, true));
    EXPECT_FALSE(mManager->UserMayConnect(5, false));
}

TEST_F(RemoteUserLoginManagerTest, OnlyTheAdministratorActive)
{
    for (int user = 0; user < cUserProfilePublisher::cNumberOfUsers; ++user)
        mUnit->Publish(user, RemoteLoginTestProfile(user == 0 ? "Admin" : "Off", user == 0));
    Pump();
    EXPECT_TRUE(mManager->OnlyAdminActive());
    EXPECT_EQ(mManager->GetActiveUsers().size(), 1);
}

TEST_F(RemoteUserLoginManagerTest, UsersOutOfRangeAreRefusedWithATrace)
{
    PublishAll();
    cTraceCapture capture(false);
    EXPECT_FALSE(mManager->UserHasPassword(10));
    EXPECT_FALSE(mManager->UserIsActive(10));
    EXPECT_FALSE(mManager->CheckPassword(QString(), 0xFFFF));
    EXPECT_EQ(mManager->UserPasswordHash(10), 0u);
    EXPECT_FALSE(mManager->UserMayConnect(10, false));
    // The valid users are 0 to 9. Four of the five calls name user 10 and one names 65535, so each
    // call must trace exactly once, UserMayConnect included, although it looks at both activity
    // and permission.
    EXPECT_EQ(capture.CountPrinted("User 10 out of range"), 4);
    EXPECT_EQ(capture.CountPrinted("User 65535 out of range"), 1);
}

TEST_F(RemoteUserLoginManagerTest, ForeignOrTruncatedProfilesLeaveTheUserUnableToConnect)
{
    PublishAll();
    cUserProfile admin = RemoteLoginTestProfile("Admin", true, "root pw");
    cKVNetMessage packed;
    cUserProfile::PackKVNetMessage(admin, packed);
    std::vector<UBYTE> whole(packed.Data(), packed.Data() + packed.mLength);

    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    };
    std::vector<UBYTE> version2 = whole;
    // The first byte of a packed profile is its version.
    version2[0] = 2;
    // An empty message has no version byte to read, and is reported as a mismatch rather than as
    // too short.
    const sCase cases[] = {
        {"version 2", version2, "Version mismatch"},
        {"cut after the name", std::vector<UBYTE>(whole.begin(), whole.begin() + 8), "User profile message too short"},
        {"cut in the permissions", std::vector<UBYTE>(whole.begin(), whole.end() - 3),
         "User profile message too short"},
        {"empty", {}, "Version mismatch"},
    };
    for (const sCase& c : cases)
    {
        // A good profile first, so that user 0 is active again before each case; otherwise the
        // refusals could be left over from the case before.
        SendRaw(0, whole);
        ASSERT_TRUE(mManager->UserIsActive(0)) << c.mWhat;
        // Started after the good message, so that the trace found belongs to the damaged one.
        cTraceCapture capture(false);
        SendRaw(0, c.mPayload);
        EXPECT_TRUE(capture.Contains(c.mTrace)) << c.mWhat;
        EXPECT_FALSE(mManager->UserIsActive(0)) << c.mWhat;
        EXPECT_FALSE(mManager->UserMayConnect(0, false)) << c.mWhat;
        // A rejected profile must not turn into one that accepts an empty password.
        EXPECT_FALSE(mManager->CheckPassword(QString(), 0)) << c.mWhat;
    }
}
