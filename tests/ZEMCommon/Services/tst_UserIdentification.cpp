#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingUserIdentification.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cUserProfilePublisher.h"
#include "ZEMCommon/Services/cUserIdentification.h"
#include "Common/Qt/cEncryption.h"

#include <QByteArray>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class UserIdentificationTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        mOwner = std::make_unique<cUserProfilePublisher>();
    }
    void TearDown() override
    {
        mIdentification.reset();
        mOwner.reset();
        cRouterFixture::TearDown();
    }

    static ULONG PasswordValue(const char* password)
    {
        ULONG value = 0;
        EXPECT_TRUE(cEncryption::EncryptPaddedPassword(password, std::strlen(password), value));
        return value;
    }

    static cUserProfile Profile(bool active, const char* password = "")
    {
        cUserProfile profile;
        profile.mActive = active;
        profile.mPassword = PasswordValue(password);
        profile.SetPermission(false, eUserPermissionShowManager);
        return profile;
    }

    void Build(UWORD saved)
    {
        mIdentification = std::make_unique<cRecordingUserIdentification>(saved);
        mIdentification->Init();
        Pump();
    }

    // Profile 3 has a password, 5 is inactive, the rest are active without one.
    void PublishAll()
    {
        for (int user = 0; user < 10; ++user)
            mOwner->Publish(user, user == 3 ? Profile(true, "s3cret") : Profile(user != 5));
        Pump();
    }

    std::unique_ptr<cUserProfilePublisher> mOwner;
    std::unique_ptr<cRecordingUserIdentification> mIdentification;
};

TEST_F(UserIdentificationTest, ProfilesArrivingOneByOne_TenthCompletesAndLogsSavedUserIn)
{
    Build(2);
    for (int user = 0; user < 9; ++user)
        mOwner->Publish(user, Profile(true));
    Pump();
    EXPECT_FALSE(mIdentification->IsInitialInquiryComplete());
    EXPECT_FALSE(mIdentification->GetCurrentUserPermission(eUserPermissionAudioSettings));
    EXPECT_TRUE(mIdentification->mCalls.empty());

    mOwner->Publish(9, Profile(true));
    Pump();
    EXPECT_TRUE(mIdentification->IsInitialInquiryComplete());
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 2);
    EXPECT_EQ(mIdentification->mCalls, (std::vector<std::string>{"save 2", "changed 2 unchanged", "valid"}));
    EXPECT_TRUE(mIdentification->GetCurrentUserPermission(eUserPermissionAudioSettings));
    EXPECT_FALSE(mIdentification->GetCurrentUserPermission(eUserPermissionShowManager));
}

TEST_F(UserIdentificationTest, SavedUserWithPassword_IsNotLoggedInAutomatically)
{
    Build(3);
    PublishAll();
    EXPECT_TRUE(mIdentification->IsInitialInquiryComplete());
    EXPECT_EQ(mIdentification->GetCurrentUserID(), cUserIdentification::cNoUser);
    EXPECT_FALSE(mIdentification->GetCurrentUserPermission(eUserPermissionAudioSettings));
}

TEST_F(UserIdentificationTest, LocalLogin_RightPasswordLogsIn_WrongOrOverlongIsRefused_NeverTraced)
{
    Build(3);
    cProbeObject listener("Login Listener");
    CreateAssignmentsUtility("Surface User Identification", cUserIdentification::cCurrentUserMethod, "Login Listener",
                             PARAMETER_BASE, false, 0, 0);
    PublishAll();
    cTraceCapture capture;

    EXPECT_FALSE(mIdentification->LoginUser(3, QByteArray("wrong")));
    EXPECT_FALSE(mIdentification->LoginUser(3, QByteArray("s3cret-and-far-too-long")));
    EXPECT_FALSE(mIdentification->LoginUser(5, QByteArray("")));
    EXPECT_EQ(mIdentification->GetCurrentUserID(), cUserIdentification::cNoUser);
    EXPECT_EQ(capture.CountPrinted("login of user 3 refused"), 2);

    EXPECT_TRUE(mIdentification->LoginUser(3, QByteArray("s3cret")));
    Pump();
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 3);
    EXPECT_EQ(listener.Value(0), 3);

    const ULONG value = PasswordValue("s3cret");
    const std::string printed = capture.Printed();
    EXPECT_EQ(printed.find("s3cret"), std::string::npos);
    EXPECT_EQ(printed.find(std::to_string(value)), std::string::npos);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", value);
    EXPECT_EQ(printed.find(hex), std::string::npos);
}

TEST_F(UserIdentificationTest, UserIDFromOwner_RefusedWhenInvalidOrInactive)
{
    Build(0);
    PublishAll();
    cTraceCapture capture;
    mOwner->SendUserID(mIdentification->GetHandle(), 10);
    mOwner->SendUserID(mIdentification->GetHandle(), 5);
    Pump();
    EXPECT_TRUE(capture.Contains("User ID 10 is not valid"));
    EXPECT_TRUE(capture.Contains("User ID 5 Profile is not active"));
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 0);

    mOwner->SendUserID(mIdentification->GetHandle(), 4);
    Pump();
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 4);
    EXPECT_EQ(mIdentification->GetPreviousUserID(), 0);
}

TEST_F(UserIdentificationTest, OtherSenders_CannotChangeUserOrProfiles_AndGetAFailure)
{
    Build(0);
    PublishAll();
    cProbeObject intruder("Intruder");
    cTraceCapture capture;

    struct sCase
    {
        const char* mWhat;
        UWORD mSource;
        UWORD mConnection;
        UWORD mMethod;
    };
    const sCase cases[] = {
        {"user ID from another object", intruder.GetHandle(), 0, cUserIdentification::cCurrentUserMethod},
        {"profile from another object", intruder.GetHandle(), 0, cUserIdentification::cFirstProfileMethod + 4},
        {"owner's handle on a connection", mOwner->GetHandle(), 3, cUserIdentification::cCurrentUserMethod},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        intruder.ClearReceived();
        const int errorsBefore = capture.CountPrinted("ERROR");
        cKVNetMessage message;
        if (c.mMethod == cUserIdentification::cCurrentUserMethod)
        {
            message.SetLength(2);
            message.SetDataBufferUWORD(0, 4);
        }
        else
        {
            cUserProfile::PackKVNetMessage(Profile(false), message);
        }
        Post(mIdentification->GetHandle(), c.mMethod, message.Data(), message.mLength, c.mSource, c.mConnection);
        Pump();
        EXPECT_EQ(mIdentification->GetCurrentUserID(), 0);
        EXPECT_TRUE(mIdentification->GetUserProfile(4).mActive);
        if (c.mConnection == 0)
        {
            EXPECT_EQ(intruder.ReceivedWith(M_REPLY_FAIL).size(), 1u);
        }
        // An object of this process that sends it is this program's fault;
        // another connection is at fault itself.
        EXPECT_EQ(capture.CountPrinted("ERROR") - errorsBefore, c.mConnection == 0 ? 1 : 0) << capture.Printed();
    }
    EXPECT_EQ(capture.CountPrinted("refused"), 3);
    EXPECT_TRUE(capture.Logged("User ID change from connection 3 refused", EventLogger::eEvent));
}

TEST_F(UserIdentificationTest, TrustedLoginSource_ChangesUser_AndIsRelayedToOthers)
{
    Build(0);
    cProbeObject uiManager("UI User Profile Manager");
    cProbeObject listener("Login Listener");
    mIdentification->AddTrustedLoginSource("UI User Profile Manager");
    CreateAssignmentsUtility("Surface User Identification", cUserIdentification::cCurrentUserMethod,
                             "UI User Profile Manager", PARAMETER_BASE, true, 0, 0);
    CreateAssignmentsUtility("Surface User Identification", cUserIdentification::cCurrentUserMethod, "Login Listener",
                             PARAMETER_BASE, false, 0, 0);
    PublishAll();

    uiManager.SetOwnValue(0, 7);
    Pump();
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 7);
    EXPECT_EQ(listener.Value(0), 7);
    EXPECT_TRUE(uiManager.ReceivedWith(PARAMETER_BASE).empty());
}

TEST(UserProfileTest, PackUnpack_RoundTripsAndRefusesShortOrForeignPayloads)
{
    cTemporaryDataRoot::UseSandboxedSettings();
    cUserProfile profile = cUserProfile::CreateAdminProfile();
    std::strcpy(profile.mName, "ABCDEFGHIJKLMNOP");
    std::memset(profile.mComment, 'c', cUserProfile::cCommentLength);
    profile.mLoginScene = 12;
    profile.SetPermission(false, eUserPermissionIPControllerSimulator);
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(profile, message);
    EXPECT_EQ(message.mLength, 224);
    EXPECT_TRUE(cUserProfile::UnpackKVNetMessage(message) == profile);

    cTraceCapture capture;
    for (UWORD length : {UWORD(0), UWORD(1), UWORD(20), UWORD(223)})
    {
        cKVNetMessage shortMessage(length);
        if (length)
            std::memcpy(shortMessage.Data(), message.Data(), length);
        EXPECT_FALSE(cUserProfile::UnpackKVNetMessage(shortMessage).mActive) << length;
    }
    message.SetDataBufferUBYTE(0, 2);
    EXPECT_FALSE(cUserProfile::UnpackKVNetMessage(message).mActive);
    EXPECT_TRUE(capture.Contains("Version mismatch"));
}

// A transport with two connected hosts, "Rack" on 3 and "Other" on 4, that
// records what is sent.
class cTwoHostNetworkLayer : public iNetworkLayer
{
public:
    void SendNetworkMessage(const cKVNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cKVNetMessage& message) override { mSent.push_back(message); }
    UWORD FindConnection(const char* hostName) override
    {
        return std::strcmp(hostName, "Rack") == 0 ? 3 : std::strcmp(hostName, "Other") == 0 ? 4 : 0xFFFF;
    }
    const char* GetHostNameFromConnId(UWORD connectionId) override
    {
        return connectionId == 3 ? "Rack" : connectionId == 4 ? "Other" : "";
    }
    UBYTE GetNumberOfConnections() override { return 2; }

    // Find requests sent by the object with that handle.
    std::vector<cKVNetMessage> FindsFrom(UWORD handle) const
    {
        std::vector<cKVNetMessage> finds;
        for (const cKVNetMessage& message : mSent)
            if (message.mMethod == M_REG_FIND_OBJECT && message.mSource == handle)
                finds.push_back(message);
        return finds;
    }

    std::vector<cKVNetMessage> mSent;
};

class RemoteOwnerUserIdentificationTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        SetNetworkLayer(&mNetwork);
        mIdentification =
            std::make_unique<cUserIdentification>("Surface User Identification", "Rack/User Profile Manager", 14);
        mIdentification->Init();
        Pump();
    }
    void TearDown() override
    {
        mIdentification.reset();
        SetNetworkLayer(nullptr);
        cRouterFixture::TearDown();
    }

    void AnswerFind(UWORD handle)
    {
        const UBYTE answer[2] = {UBYTE(handle >> 8), UBYTE(handle)};
        Post(mIdentification->GetHandle(), M_REPLY_OK, answer, 2, 0, 3);
        Pump();
    }
    void SendProfile(UWORD source, UWORD connection, bool active)
    {
        cUserProfile profile;
        profile.mActive = active;
        cKVNetMessage message;
        cUserProfile::PackKVNetMessage(profile, message);
        Post(mIdentification->GetHandle(), cUserIdentification::cFirstProfileMethod, message.Data(), message.mLength,
             source, connection);
        Pump();
    }

    cTwoHostNetworkLayer mNetwork;
    std::unique_ptr<cUserIdentification> mIdentification;
};

TEST_F(RemoteOwnerUserIdentificationTest, ProfilesTakenOnlyFromTheHandleTheOwnersHostGave)
{
    const auto finds = mNetwork.FindsFrom(mIdentification->GetHandle());
    ASSERT_EQ(finds.size(), 1u);
    EXPECT_EQ(finds[0].mConnectionId, 3);
    EXPECT_STREQ(finds[0].GetDataBufferString(0), "User Profile Manager");
    AnswerFind(77);

    cTraceCapture capture;
    SendProfile(78, 3, true);
    SendProfile(77, 4, true);
    EXPECT_FALSE(mIdentification->GetUserProfile(0).mActive);
    EXPECT_EQ(capture.CountPrinted("User profile from connection"), 2);
    EXPECT_TRUE(capture.Logged("User profile from connection 4 refused (handle 77)", EventLogger::eEvent));
    EXPECT_EQ(capture.CountPrinted("ERROR"), 0) << capture.Printed();

    SendProfile(77, 3, true);
    EXPECT_TRUE(mIdentification->GetUserProfile(0).mActive);

    // A closed connection forgets the owner: the next message is refused and it is sought again.
    mIdentification->ConnectionTerminated(3);
    SendProfile(77, 3, false);
    EXPECT_TRUE(mIdentification->GetUserProfile(0).mActive);
    EXPECT_EQ(mNetwork.FindsFrom(mIdentification->GetHandle()).size(), 2u);
}
