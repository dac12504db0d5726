// The surface login over the engine's real user-profile store: the surface
// stays locked until a valid login, a new user's login scene goes out on
// 4108 to the surface scene manager, the permission-blocked event, and the
// saved user ID in its battery-backed words.

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cEncryption.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceUserIdentification.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QByteArray>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace SurfaceUserIdentificationTest
{
// Opens the saved-ID word to the tests.
class cOpenSurfaceUserIdentification : public cSurfaceUserIdentification
{
public:
    using cSurfaceUserIdentification::cSurfaceUserIdentification;
    using cSurfaceUserIdentification::LoadSavedUserID;
};

// Answers the surface's calls during the login test. Both requests are ignored, and GetSurface
// hands out whatever the test has put in mSurface.
class cLoginTestApplication : public iSurfaceApplication
{
public:
    void ShutDownRequested(bool) override {}
    void DedoduriConnectionCancelRequested() override {}
    cSurface* GetSurface() override { return mSurface; }
    // Not owned. It is null while the cSurface constructor runs, because the surface needs the
    // application first and the test can set the pointer only afterwards.
    cSurface* mSurface = nullptr;
};

// The number under which a password is kept in the settings. A failed encryption marks the test as
// failed but does not stop it.
ULONG PasswordValue(const char* password)
{
    ULONG value = 0;
    EXPECT_TRUE(cEncryption::EncryptPaddedPassword(password, std::strlen(password), value));
    return value;
}

// An active profile with no password set, which is why the tests log these users in with an empty
// QByteArray. The name must fit mName together with its terminating zero.
cUserProfile ActiveUser(const char* name, UWORD loginScene)
{
    cUserProfile profile;
    std::strcpy(profile.mName, name);
    profile.mActive = true;
    profile.mLoginScene = loginScene;
    return profile;
}

// Looks for the text anywhere inside a recorded report, so whatever the logger puts before or
// after it does not matter.
bool HistoryContains(const cTraceCapture& capture, const std::string& text)
{
    for (const auto& report : capture.Logger().Reports())
        if (report.second.find(text) != std::string::npos)
            return true;
    return false;
}

class SurfaceUserIdentification : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the probes are made and torn down after they are gone,
        // so they live entirely inside it.
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.IsValid());
        mSceneManager.reset(new cProbeObject("Surface Scene Manager", 2));
        mWatcher.reset(new cProbeObject("Login watcher", 16));
    }
    void TearDown() override
    {
        // The login object holds a plain pointer to the storage, so it goes first. The Pump after
        // the last reset runs while the router fixture is still up.
        mLogin.reset();
        mStorage.reset();
        mProfiles.reset();
        mSceneManager.reset();
        mWatcher.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Call this after writing any settings the profiles depend on, and before BuildLogin, which
    // looks for the store under its object name.
    void BuildProfiles()
    {
        mProfiles.reset(new cUserProfileManager(false));
        Pump();
    }
    // The login object on the surface's storage file, without a surface root.
    void BuildLogin()
    {
        // On a second call the old login object must go before the storage it points to. Both are
        // then rebuilt on the same file, so the second call acts as a restart with the words of
        // the first run still stored.
        mLogin.reset();
        mStorage.reset();
        Pump();
        mStorage.reset(new cNonVolatileStorageManager(mTemp.FilePath("Surface.sram"), 0x1000, false, true));
        mLogin.reset(new cOpenSurfaceUserIdentification(nullptr, mStorage.get(), cUserProfileManager::cObjectName));
        mLogin->Init();
        Pump();
    }
    // The three words the login object took first from the storage.
    UWORD StoredWord(int index)
    {
        // Rewinds the allocator and takes the words again in their first order, without writing to
        // them. StoredWord(2) allocates three times and reads the third word. Index 0 is the first
        // guard, 1 the saved user ID and 2 the second guard. A negative index would leave the
        // pointer null.
        mStorage->SetAllocationCursor(0);
        UWORD* word = nullptr;
        for (int i = 0; i <= index; ++i)
            word = static_cast<UWORD*>(mStorage->AllocateBBSRAM(sizeof(UWORD)));
        return *word;
    }

    // Declared first and so destroyed last, after the members that work on files in it.
    cTemporaryDataRoot mTemp;
    std::unique_ptr<cProbeObject> mSceneManager;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cUserProfileManager> mProfiles;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cOpenSurfaceUserIdentification> mLogin;
};

TEST_F(SurfaceUserIdentification, SurfaceStaysLockedUntilAValidLogin)
{
    // The settings are written and synced before BuildProfiles, so that the administrator's
    // profile starts with this password.
    QSettings settings;
    settings.setValue(gSettingsKeyConsoleID, 8);
    settings.setValue(gSettingsKeyInitialAdminPasswordValue, QString::number(PasswordValue("s3cret")));
    settings.sync();
    BuildProfiles();

    // Declared before the surface so that it outlives it, since the surface keeps calling through
    // this pointer.
    cLoginTestApplication application;
    cSurface surface(&application);
    application.mSurface = &surface;
    surface.InitialEnquiryComplete();
    Pump();
    cUserIdentification* login = surface.GetUserIdentification();
    ASSERT_NE(login, nullptr);
    // Every profile is in, but the administrator has a password: nobody is logged in.
    EXPECT_TRUE(login->IsInitialInquiryComplete());
    EXPECT_EQ(login->GetCurrentUserID(), cUserIdentification::cNoUser);
    EXPECT_TRUE(surface.IsSurfaceLocked());

    // Two ways to fail: a wrong password for an existing user, and user 1, for whom no profile was
    // set up, with an empty password. Neither may release the lock.
    EXPECT_FALSE(login->LoginUser(0, QByteArray("wrong")));
    EXPECT_FALSE(login->LoginUser(1, QByteArray()));
    EXPECT_TRUE(surface.IsSurfaceLocked());

    EXPECT_TRUE(login->LoginUser(0, QByteArray("s3cret")));
    EXPECT_FALSE(surface.IsSurfaceLocked());
    EXPECT_EQ(login->GetCurrentUserID(), 0);
}

TEST_F(SurfaceUserIdentification, LoginScene_GoesOutOn4108_OnlyForANewUserWithAScene)
{
    BuildProfiles();
    cUserProfile admin = cUserProfile::CreateAdminProfile();
    // The administrator gets a scene of his own, so the absence of a recall at start can only come
    // from the user being the same, not from having no scene.
    admin.mLoginScene = 7;
    mProfiles->SetUserProfile(admin, 0);
    mProfiles->SetUserProfile(ActiveUser("Stage", 42), 3);
    mProfiles->SetUserProfile(ActiveUser("Front of House", cUserProfile::cNoLoginScene), 4);
    // Has to exist before BuildLogin, because the login of user 0 is traced while the login object
    // starts.
    cTraceCapture capture;
    BuildLogin();

    // Each start logs the saved user 0 in again: the same user, so no recall.
    EXPECT_EQ(mLogin->GetCurrentUserID(), 0);
    EXPECT_TRUE(mSceneManager->ReceivedWith(PARAMETER_BASE).empty());
    EXPECT_TRUE(HistoryContains(capture, "Admin logged in"));

    ASSERT_TRUE(mLogin->LoginUser(3, QByteArray()));
    Pump();
    // ASSERT rather than EXPECT, because the next line reads element 0.
    ASSERT_EQ(mSceneManager->ReceivedWith(PARAMETER_BASE).size(), 1u);
    const cKVNetMessage recall = mSceneManager->ReceivedWith(PARAMETER_BASE)[0];
    // The payload is one UWORD, the scene number of profile 3.
    EXPECT_EQ(recall.mLength, 2);
    EXPECT_EQ(recall.GetDataBufferUWORD(0), 42);
    EXPECT_TRUE(HistoryContains(capture, "Stage logged in"));

    ASSERT_TRUE(mLogin->LoginUser(4, QByteArray()));
    Pump();
    // The count is still 1, the recall of scene 42: profile 4 has no login scene, so its login is
    // traced but sends nothing.
    EXPECT_EQ(mSceneManager->ReceivedWith(PARAMETER_BASE).size(), 1u);
    EXPECT_TRUE(HistoryContains(capture, "Front of House logged in"));

    // The permission-blocked event: empty, to every subscriber.
    Subscribe(*mLogin, *mWatcher, cSurfaceUserIdentification::cPermissionBlockedMethod,
              cSurfaceUserIdentification::cPermissionBlockedMethod);
    mLogin->PermissionBlocked();
    Pump();
    ASSERT_EQ(mWatcher->ReceivedWith(cSurfaceUserIdentification::cPermissionBlockedMethod).size(), 1u);
    EXPECT_EQ(mWatcher->ReceivedWith(cSurfaceUserIdentification::cPermissionBlockedMethod)[0].mLength, 0);
}

TEST_F(SurfaceUserIdentification, SavedUserID_IsKeptBetweenItsGuards_AndEachStartBeginsWithUserZero)
{
    BuildProfiles();
    mProfiles->SetUserProfile(ActiveUser("Stage", cUserProfile::cNoLoginScene), 3);
    BuildLogin();
    EXPECT_EQ(StoredWord(0), cSurfaceUserIdentification::cFirstGuard);
    EXPECT_EQ(StoredWord(2), cSurfaceUserIdentification::cSecondGuard);
    EXPECT_EQ(mLogin->LoadSavedUserID(), 0);

    // No separate save call follows: the login itself writes the ID, and both the loader and the
    // raw word between the guards show 3.
    ASSERT_TRUE(mLogin->LoginUser(3, QByteArray()));
    EXPECT_EQ(mLogin->LoadSavedUserID(), 3);
    EXPECT_EQ(StoredWord(1), 3);

    // A restart on the same storage: the guards hold, the saved user is 0 again.
    BuildLogin();
    EXPECT_EQ(StoredWord(0), cSurfaceUserIdentification::cFirstGuard);
    EXPECT_EQ(StoredWord(2), cSurfaceUserIdentification::cSecondGuard);
    EXPECT_EQ(mLogin->LoadSavedUserID(), 0);
    EXPECT_EQ(mLogin->GetCurrentUserID(), 0);
}
} // namespace SurfaceUserIdentificationTest
