/*
 * Drives the surface identification object through router messages and checks its replies, its
 * informs to subscribers, the files it reads and writes, and its calls to the application. The
 * fixture builds it on a temporary data root with a recording application, and a probe object does
 * the asking. Files that should influence the object are written before it is built. The last test
 * constructs whole surfaces for several unit types and follows a lock message from the
 * identification to the root.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
#include "TestSupport/cAskFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records what the identification asks of the application, and what was
// already done when it asked for a shutdown.
class cRecordingSurfaceApplication : public iSurfaceApplication
{
public:
    // Takes its snapshot inside the call, because looking after the test has pumped could not show
    // whether the inform and the file came before the request.
    void ShutDownRequested(bool quit) override
    {
        mShutdowns.push_back(quit);
        // Informs are queued: what the watcher will hear is in the queue by now.
        mQueuedAtShutdown = SyscallGetNumberOfMessagesInBuffer();
        mFileAtShutdown = QFileInfo::exists(cFileLocations::DedodUriHostNameFilePath());
    }
    void DedoduriConnectionCancelRequested() override { ++mCancels; }
    cSurface* GetSurface() override { return mSurface; }

    std::vector<bool> mShutdowns;
    int mCancels = 0;
    cSurface* mSurface = nullptr;
    ULONG mQueuedAtShutdown = 0;
    bool mFileAtShutdown = false;
};

class SurfaceIdentification : public cAskFixture
{
protected:
    // The router fixture comes up first, since the asker created below is a net object that
    // exchanges messages through it.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        mAsker.reset(new cProbeObject("surface identification asker", 8));
    }
    // Both net objects are destroyed while the router fixture is still up. Either pointer may
    // already be null, which reset accepts.
    void TearDown() override
    {
        mIdentification.reset();
        mAsker.reset();
        cRouterFixture::TearDown();
    }
    // The new object is constructed before reset deletes the previous one. A test that builds
    // twice therefore resets mIdentification itself first, so that two identifications never exist
    // together. Pump then handles whatever construction has queued.
    void Build(int unitType = 8)
    {
        mIdentification.reset(new cSurfaceIdentification(&mApplication, unitType));
        Pump();
    }
    // Dereferences the pointer unchecked, so Build has to run before the first Ask.
    cNetObject& Asked() override { return *mIdentification; }
    // Creates the parent directory first, because QFile::open does not. WriteOnly truncates an
    // existing file, and the local QFile closes on return, so the content can be read straight
    // afterwards. A failed ASSERT leaves only this helper, not the calling test.
    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Members are destroyed in reverse order, so the data root and the application outlive the
    // identification, which was given a pointer to the application.
    cTemporaryDataRoot mRoot;
    cRecordingSurfaceApplication mApplication;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
};

TEST_F(SurfaceIdentification, BoxType_NamesEachSurfaceModelWithTheVersion)
{
    // The last two unit types, 3 and 0, have no model name and must give the unknown name together
    // with a trace.
    const std::pair<int, const char*> cases[] = {
        {8, "ZEM120Surface"},   {9, "ZEM168Surface"},  {10, "ZEM216Surface"},    {11, "UlmixSurface"},
        {12, "ZandrelSurface"}, {13, "BrevixSurface"}, {3, "ZEMUnknownSurface"}, {0, "ZEMUnknownSurface"},
    };
    for (const auto& c : cases)
    {
        cTraceCapture capture;
        Build(c.first);
        Ask(cSurfaceIdentification::M_GET_BOX_TYPE);
        // The terminating zero is part of the reply. It is appended as a one-character string
        // because a zero inside a literal would end the comparison text early.
        EXPECT_EQ(LastReply(), std::string(c.second) + " V1.52 - Rev. 35214" + std::string(1, '\0')) << c.first;
        EXPECT_EQ(capture.Contains("Unknown UnitType"), std::string(c.second) == "ZEMUnknownSurface") << c.first;
        mIdentification.reset();
    }
}

TEST_F(SurfaceIdentification, BootStatusAndBoardVersions_AnsweredFromWhatTheRootSet)
{
    Build();
    Ask(cSurfaceIdentification::M_GET_BOOT_STATUS);
    // Before anything has set a boot status the reply is the single byte 16.
    EXPECT_EQ(LastReply(), std::string(1, char(16)));
    mIdentification->SetBootStatus(0);
    Ask(cSurfaceIdentification::M_GET_BOOT_STATUS);
    EXPECT_EQ(LastReply(), std::string(1, '\0'));

    mIdentification->SetMotorFaderMidVersion("Version 2.1 and more");
    Ask(cSurfaceIdentification::M_GET_MOTOR_FADER_MID_VERSION);
    // The version field is always 13 bytes here: 12 characters and a zero. "Version 2.1 and more"
    // is therefore cut after the space that follows 2.1, and a version never set comes back as 13
    // zeros.
    EXPECT_EQ(LastReply(), std::string("Version 2.1 ") + std::string(1, '\0'));
    Ask(cSurfaceIdentification::M_GET_MOTOR_FADER_RIGHT_VERSION);
    EXPECT_EQ(LastReply(), std::string(13, '\0'));
}

TEST_F(SurfaceIdentification, NetworkSettings_ReplyPadsAndRequestTrims)
{
    Build();
    Ask(cSurfaceIdentification::M_GET_NETWORK_SETTINGS);
    EXPECT_EQ(LastReply(), std::string(1, '\0') + "192.168.1.71    255.255.255.0   192.168.1.254   ");

    Ask(cSurfaceIdentification::M_SET_NETWORK_SETTINGS,
        NetworkSettingsPayload(false, "192.168.1.2", "255.255.0.0", "10.0.0.1"));
    EXPECT_STREQ(mIdentification->GetIPAddress(), "192.168.1.2");
    EXPECT_STREQ(mIdentification->GetSubnetMask(), "255.255.0.0");
    EXPECT_STREQ(mIdentification->GetGateway(), "10.0.0.1");

    // With DHCP set only the flag changes.
    Ask(cSurfaceIdentification::M_SET_NETWORK_SETTINGS, NetworkSettingsPayload(true, "1.1.1.1", "2.2.2.2", "3.3.3.3"));
    EXPECT_TRUE(mIdentification->GetDHCP());
    EXPECT_STREQ(mIdentification->GetIPAddress(), "192.168.1.2");

    // A short record is refused by the base.
    cTraceCapture capture;
    // Two bytes hold the flag and one character, far less than the three address fields need.
    Ask(cSurfaceIdentification::M_SET_NETWORK_SETTINGS, {0, '1'});
    EXPECT_TRUE(capture.Contains("malformed network settings"));
}

TEST_F(SurfaceIdentification, NetworkInterfacesFile_FirstMatchingWordOfEachLineApplies)
{
    // The file has to exist before Build. Its last line starts with a comment sign, yet the word
    // dhcp in it still sets the flag, and the addresses read from the lines above stay in place.
    WriteFile(cFileLocations::NetworkInterfacesFilePath(),
              "iface eth0 inet static\n  address 10.0.0.5\n  netmask 255.0.0.0\n  gateway 10.0.0.254\n"
              "# dhcp comes last\n");
    Build();
    EXPECT_TRUE(mIdentification->GetDHCP());
    EXPECT_STREQ(mIdentification->GetIPAddress(), "10.0.0.5");
    EXPECT_STREQ(mIdentification->GetSubnetMask(), "255.0.0.0");
    EXPECT_STREQ(mIdentification->GetGateway(), "10.0.0.254");
}

TEST_F(SurfaceIdentification, HostName_MissingFileCreatedEmptyStoredFileRead)
{
    Build();
    QFile file(cFileLocations::DedodUriHostNameFilePath());
    // Building alone has created the file, with no content.
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);
    mIdentification.reset();

    WriteFile(cFileLocations::DedodUriHostNameFilePath(), "a-very-long-tarvex-host-name\nsecond line\n");
    Build();
    // Only the first line counts, and of its 28 characters the first 16 are kept.
    EXPECT_STREQ(mIdentification->GetDedodUriHostName(), "a-very-long-tarv");
}

TEST_F(SurfaceIdentification, HostNameMessage_WritesAndInformsBeforeTheShutdown)
{
    Build();
    cProbeObject watcher("host name watcher", 8);
    // Subscribed without an initial sync, so the one message counted below is the inform about the
    // change.
    Subscribe(watcher, cSurfaceIdentification::P_DEDODURI_HOST_NAME, false);
    // Build has already created this file. Removing it means that its presence at shutdown proves
    // the new name was written first.
    QFile::remove(cFileLocations::DedodUriHostNameFilePath());

    // The leading 1 asks for a shutdown after the name is stored, and the application then sees
    // quit as true. The name follows with its terminator.
    Ask(cSurfaceIdentification::P_DEDODURI_HOST_NAME, {1, 't', 'a', 'r', 'v', 'e', 'x', '2', 0});
    EXPECT_STREQ(mIdentification->GetDedodUriHostName(), "tarvex2");
    ASSERT_EQ(mApplication.mShutdowns, std::vector<bool>{true});
    EXPECT_GE(mApplication.mQueuedAtShutdown, 1u);
    EXPECT_EQ(watcher.ReceivedWith(cSurfaceIdentification::P_DEDODURI_HOST_NAME).size(), 1u);
    EXPECT_TRUE(mApplication.mFileAtShutdown);
    QFile file(cFileLocations::DedodUriHostNameFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The terminator is not written: the file holds the seven characters alone.
    EXPECT_EQ(file.readAll(), QByteArray("tarvex2"));

    // Without the flag: stored, no shutdown. A text without terminator is
    // read only as far as the payload goes.
    Ask(cSurfaceIdentification::P_DEDODURI_HOST_NAME, {0, 'x', 'y'});
    EXPECT_STREQ(mIdentification->GetDedodUriHostName(), "xy");
    EXPECT_EQ(mApplication.mShutdowns.size(), 1u);
}

TEST_F(SurfaceIdentification, ShutdownCancelAndEmptyPayloads)
{
    Build();
    // The payload byte arrives as the quit argument, so 0 still requests a shutdown but with quit
    // false.
    Ask(cSurfaceIdentification::M_START_SAFE_SHUTDOWN, {0});
    EXPECT_EQ(mApplication.mShutdowns, std::vector<bool>{false});
    Ask(cSurfaceIdentification::P_CONNECTION_CANCEL);
    EXPECT_EQ(mApplication.mCancels, 1);

    cTraceCapture capture;
    Ask(cSurfaceIdentification::M_START_SAFE_SHUTDOWN);
    Ask(cSurfaceIdentification::P_DEDODURI_HOST_NAME);
    Ask(cSurfaceIdentification::P_SURFACE_LOCK);
    // The count is still the one from the valid request above. Each of the three empty messages
    // must print an error instead of being acted on.
    EXPECT_EQ(mApplication.mShutdowns.size(), 1u);
    EXPECT_GE(capture.CountPrinted("ERROR"), 3);
}

TEST_F(SurfaceIdentification, ShutdownAndHostName_FromAPeerThatIsNotTheConnectedUnit_AreRefused)
{
    Build();
    cTraceCapture capture;
    // The leading 1 would also request a shutdown if the name were accepted, so the empty shutdown
    // list below covers both messages.
    const std::vector<UBYTE> hostName = {1, 'e', 'v', 'i', 'l', 0};
    Post(mIdentification->GetHandle(), cSurfaceIdentification::P_DEDODURI_HOST_NAME, hostName.data(),
         static_cast<int>(hostName.size()), 7, 9);
    const UBYTE flag = 1;
    Post(mIdentification->GetHandle(), cSurfaceIdentification::M_START_SAFE_SHUTDOWN, &flag, 1, 7, 9);
    Pump();
    EXPECT_TRUE(mApplication.mShutdowns.empty());
    EXPECT_STRNE(mIdentification->GetDedodUriHostName(), "evil");
    EXPECT_EQ(capture.CountPrinted("from connection 9 refused"), 2);
}

TEST_F(SurfaceIdentification, StateAndLock_InformLinkedPeersAndSyncNewOnes)
{
    Build();
    cProbeObject peer("state peer", 8);
    // Subscribing with sync delivers the current state at once, which is the first of the two
    // messages counted further down.
    Subscribe(peer, cSurfaceIdentification::P_APPLICATION_STATE, true);
    ASSERT_EQ(peer.ReceivedWith(cSurfaceIdentification::P_APPLICATION_STATE).size(), 1u);

    mIdentification->ApplicationStateChanged(SAS_CONNECTION_FAILED, SCFST_DEDODURI_HARDWARE_FAILURE);
    // Informs wait in the queue, so the peer hears the change only after this.
    Pump();
    const auto states = peer.ReceivedWith(cSurfaceIdentification::P_APPLICATION_STATE);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states.back().mLength, 2);
    // The state travels as two bytes, first the application state (4), then the failure subtype
    // (2).
    EXPECT_EQ(states.back().GetDataBufferUBYTE(0), 4);
    EXPECT_EQ(states.back().GetDataBufferUBYTE(1), 2);

    Ask(cSurfaceIdentification::P_SURFACE_LOCK, {1});
    EXPECT_TRUE(mIdentification->GetSurfaceLock());
    // This peer subscribes after both changes, so what it receives can only come from the sync and
    // must carry the current values.
    cProbeObject late("late peer", 8);
    Subscribe(late, cSurfaceIdentification::P_SURFACE_LOCK, true);
    Subscribe(late, cSurfaceIdentification::P_APPLICATION_STATE, true);
    const auto locks = late.ReceivedWith(cSurfaceIdentification::P_SURFACE_LOCK);
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(late.ReceivedWith(cSurfaceIdentification::P_APPLICATION_STATE).back().GetDataBufferUBYTE(0), 4);
}

// Reuses the data root and router but never calls Build, because each cSurface brings its own
// identification.
class SurfaceRoot : public SurfaceIdentification
{
};

TEST_F(SurfaceRoot, BoardsFollowTheUnitTypeAndOpenWithoutDevice)
{
    struct sCase
    {
        int mUnitType;
        bool mMid;
        bool mRight;
    };
    // Unit 8 has only the right motor fader board, unit 10 has both, and unit 11 has neither.
    const sCase cases[] = {{8, false, true}, {10, true, true}, {11, false, false}};
    for (const sCase& c : cases)
    {
        // Stored before the surface is constructed, which takes its unit type from this setting.
        QSettings().setValue("Setup/ConsoleID", c.mUnitType);
        cRecordingSurfaceApplication application;
        cSurface surface(&application);
        // The surface needs the application for its construction, so the link back can be set only
        // now. Until then GetSurface returns null.
        application.mSurface = &surface;
        EXPECT_EQ(surface.GetUnitType(), c.mUnitType);
        EXPECT_EQ(surface.GetHardwareFailure(), cSurface::eNoFailure);
        EXPECT_EQ(surface.GetBoardManager(cSurface::eMotorFaderMid) != nullptr, c.mMid);
        EXPECT_EQ(surface.GetBoardManager(cSurface::eMotorFaderRight) != nullptr, c.mRight);
        ASSERT_NE(surface.GetIdentification(), nullptr);
        EXPECT_STREQ(surface.GetIdentification()->GetBoardVersion(0), "No Device");
        // Slot 4 stays empty when there is no right board, while a board that exists but found no
        // hardware reports "No Device".
        EXPECT_STREQ(surface.GetIdentification()->GetBoardVersion(4), c.mRight ? "No Device" : "");
        EXPECT_TRUE(QFileInfo::exists(cFileLocations::SurfaceSRAMFilePath()));

        // The lock reaches the root through the application.
        Post(surface.GetIdentification()->GetHandle(), cSurfaceIdentification::P_SURFACE_LOCK,
             std::vector<UBYTE>{1}.data(), 1);
        Pump();
        EXPECT_TRUE(surface.IsSurfaceLocked());

        surface.InitialEnquiryComplete();
        EXPECT_TRUE(surface.IsInitialEnquiryComplete());
    }
}
