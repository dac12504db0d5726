/*
 * Runs the engine-rack and the surface enquiry through the real network layer against a scripted
 * unit on loopback. A test first scripts the unit's answers, then connects through a discovery
 * singleton and waits for the calls that a recording application collects. The unit, its port and
 * its one object handle are shared by the steps of a test. The last test turns the direction
 * round: two peers send requests to an identification object in this process, and only the peer
 * that the discovery found is obeyed.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "DiscoveryTestSupport.h"
#include "cScriptedIdentification.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The real transport to a fake unit on loopback; the test lets the event
// loop run and pumps the router while it waits, within a bound.
class DiscoveryOverNetwork : public cTransportFixture
{
protected:
    // The discoveries go first, and the pump then routes what is still queued while the network
    // side of the fixture stands. Only after that is the base taken down.
    void TearDown() override
    {
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        Pump();
        cTransportFixture::TearDown();
    }
    // Listens on a free loopback port and answers the common identification questions.
    void ScriptUnit(const char* identificationName, const char* typeString, char bootStatus)
    {
        // A second call in the same test keeps the port and only adds a further name and its
        // answers under the same handle.
        if (mPort == 0)
            mPort = mUnit.Listen();
        ASSERT_NE(0, mPort);
        mManager->SetKVNetPort(mPort);
        mUnit.AddObject(QString::fromLatin1(identificationName), cHandle, 7);
        using namespace UnitIdentificationProtocol;
        mUnit.AddAnswer(cHandle, M_GET_BOX_TYPE, M_REPLY_OK, cScriptedIdentification::Text(typeString));
        // One byte with the status as its value: for 2 this is a single 0x02, not a text.
        mUnit.AddAnswer(cHandle, M_GET_BOOT_STATUS, M_REPLY_OK, QByteArray(1, bootStatus));
        mUnit.AddAnswer(cHandle, M_GET_VERSION_STRING, M_REPLY_OK, QByteArray("V1.5X - Rev. 35214"));
        // Ten characters and six zeros make 16 bytes. The length has to be given, or QByteArray
        // would stop at the first zero.
        mUnit.AddAnswer(cHandle, M_GET_UNIT_NAME, M_REPLY_OK, QByteArray("Stage Left\0\0\0\0\0\0", 16));
        mUnit.AddAnswer(cHandle, M_GET_NETWORK_SETTINGS, M_REPLY_OK,
                        cScriptedIdentification::NetworkSettingsRecord(false, "10.1.2.3", "", ""));
        // The five methods 263 to 267 give the same text, so a version read from one of them is "V
        // 4.2". The 6 counts the five characters and the terminator.
        for (UWORD method = 263; method <= 267; ++method)
            mUnit.AddAnswer(cHandle, method, M_REPLY_OK, QByteArray("V 4.2\0", 6));
    }

    static constexpr UWORD cHandle = 40;
    cFakeUnit mUnit;
    // 0 means that the unit does not listen yet.
    quint16 mPort = 0;
};

TEST_F(DiscoveryOverNetwork, EngineRackEnquiry_OverLoopback_ReportsItsHardwareFailure)
{
    ScriptUnit("YK Box Identification", "ZEMZolbinDedoduri V1.52 - Rev. 35214", 2);
    cRecordingDedoduriApplication application;
    cDiscovery::Instance()->Connect("127.0.0.1", &application, false);
    // The wait ends with the first call; the comparison after it shows that this call is the only
    // one so far.
    ASSERT_TRUE(WaitFor([&] { return !application.mCalls.empty(); }));

    EXPECT_EQ(application.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
    // Taken when the waiting is over and held to the end of the test, across the reads below.
    cSyscallPollLocker lock;
    const cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    // The first remote connection gets the number 1; a second one, as in the rename test, gets 2.
    EXPECT_EQ(discovery->GetIdentificationConnectionId(), 1);
    EXPECT_EQ(discovery->GetIdentificationHandle(), cHandle);
    EXPECT_EQ(discovery->GetUnitType(), eUnitTypeZolbinTarvex);
    EXPECT_STREQ(discovery->GetUnitName(), "Stage Left");
    // The address comes from the scripted network settings, not from the loopback address that was
    // connected to.
    EXPECT_STREQ(discovery->GetIPAddress(), "10.1.2.3");
    EXPECT_STREQ(discovery->GetDSPVersion(), "V 4.2");
    EXPECT_EQ(discovery->GetBootStatus(), 2);
    // An answered find is not repeated.
    EXPECT_EQ(mUnit.FindRequests(), 1);
}

TEST_F(DiscoveryOverNetwork, SurfaceEnquiry_OverLoopback_CompletesAndFollowsTheSurfaceState)
{
    ScriptUnit("Surface Identification", "ZEM216Surface V1.52 - Rev. 35214", 0);
    cRecordingSurfaceApplication application;
    cSurfaceDiscovery::Instance()->Connect("127.0.0.1", &application);
    ASSERT_TRUE(WaitFor([&] { return !application.mCalls.empty(); }));
    EXPECT_EQ(application.mCalls.front(), "SurfaceInitialEnquiryComplete");

    // The state link reaches the unit; a state it reports comes back.
    ASSERT_TRUE(WaitFor([&] { return mUnit.SubscriberCount(cHandle, 2) == 1; }));
    // The state travels as two bytes, the state itself first: 0x0600 is state 6 with detail 0,
    // reported as (6,0).
    mUnit.SetParameter(cHandle, 2, 0x0600);
    // Earlier states may be in the list already, so only its last entry is compared.
    ASSERT_TRUE(WaitFor([&] { return application.mCalls.back() == "SurfacesConnectionState(6,0)"; }));

    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    EXPECT_EQ(discovery->GetIdentificationConnectionId(), 1);
    EXPECT_EQ(discovery->GetSurfaceHardwareDiscovery()->GetTotalNumberOfStrips(), 36);
    // The names of the remote objects stand behind the address connected to and a slash.
    EXPECT_STREQ(discovery->GetSurfaceHardwareDiscovery()->GetBankSwitcherName(eBankLeft),
                 "127.0.0.1/Channel Left Bank Switcher");
}

// A find whose answer is lost on its way is asked again while the answer is
// waited for, and the enquiry goes on from the answer to that: the engine
// rack's and the surface's.
TEST_F(DiscoveryOverNetwork, FindWhoseAnswerIsLostIsAskedAgainAndTheEnquiryCompletes)
{
    // Both passes use the same unit, whose find counter runs on, so the counts below are relative
    // to findsBefore.
    for (const bool surface : {false, true})
    {
        SCOPED_TRACE(surface ? "surface" : "engine rack");
        const char* identification = surface ? "Surface Identification" : "YK Box Identification";
        // A rack that failed to boot completes its enquiry without waiting for its audio core.
        ScriptUnit(identification,
                   surface ? "ZEM216Surface V1.52 - Rev. 35214" : "ZEMZolbinDedoduri V1.52 - Rev. 35214",
                   surface ? 0 : 2);
        // Switched off before Connect, so that the first find is counted by the unit but gets no
        // answer.
        mUnit.AnswerFinds(false);
        const int findsBefore = mUnit.FindRequests();
        cTraceCapture trace;
        cRecordingDedoduriApplication rack;
        cRecordingSurfaceApplication desk;
        // A reference to the list this pass fills, so that the wait below sees each call as it is
        // added.
        const tCalls& calls = surface ? desk.mCalls : rack.mCalls;
        if (surface)
            cSurfaceDiscovery::Instance()->Connect("127.0.0.1", &desk);
        else
            cDiscovery::Instance()->Connect("127.0.0.1", &rack, false);
        ASSERT_TRUE(WaitFor([&] { return mUnit.FindRequests() == findsBefore + 1; }));
        // Answers come back only after the first find was counted: that one stays lost, and its
        // repeat will be answered.
        mUnit.AnswerFinds(true);
        // Stops one tick short of the limit, where no second find may have gone out yet.
        for (int tick = 1; tick < cDiscoveryObjectBase::cLostFindTicks; ++tick)
            Tick();
        Pump();
        EXPECT_EQ(findsBefore + 1, mUnit.FindRequests());
        // The condition ticks by itself, so each check moves the discovery's time on until the
        // find is repeated and the enquiry completes.
        ASSERT_TRUE(WaitFor([&] {
            Tick();
            return !calls.empty();
        })) << trace.Printed();
        EXPECT_EQ(findsBefore + 2, mUnit.FindRequests());
        EXPECT_EQ(calls.front(), surface ? "SurfaceInitialEnquiryComplete" : "DedodUriInitialEnquiryComplete");
        EXPECT_TRUE(trace.Contains(std::string("no answer to the find of \"127.0.0.1/") + identification +
                                   "\" in 125 ticks - asked again"))
            << trace.Printed();
        // A unit whose answer was lost is no error of this program.
        EXPECT_EQ(tCalls{}, trace.LoggedAt(EventLogger::eError));
    }
}

// This program's own unit identification, as a peer sees it.
class cLocalUnitIdentification : public cYKBoxIdentificationBase
{
public:
    cLocalUnitIdentification()
        : cYKBoxIdentificationBase("Local Unit Identification", 7)
    {
    }
    // Unregisters while the overrides below still exist. In the base destructor, a request could
    // no longer reach them.
    ~cLocalUnitIdentification() override { Unregister(); }

protected:
    void GetBoxType(const cKVNetMessage& request) override
    {
        SendReplyText(request, "ZEM120Surface V1.52 - Rev. 35214");
    }
    UBYTE GetBootStatus() override { return 0; }
    void SetNetworkSettingsFromMessage(cKVNetMessage&) override {}
    void GetNetworkSettings(cKVNetMessage&) override {}
};

TEST_F(DiscoveryOverNetwork, OnlyTheConnectedUnit_MayRenameThisProgramsUnit)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Points the program's folders into a temporary directory before the identification object is
    // made, so that nothing kept there comes from, or lands in, the real ones.
    cFileLocations::SetRootFolders(root.filePath("home"), root.filePath("data"));
    cLocalUnitIdentification local;
    ScriptUnit("YK Box Identification", "ZEMZolbinDedoduri V1.52 - Rev. 35214", 2);
    cRecordingDedoduriApplication application;
    cDiscovery::Instance()->Connect("127.0.0.1", &application, false);
    ASSERT_TRUE(WaitFor([&] { return !application.mCalls.empty(); }));

    // Another peer, connected but not the unit the program found.
    cFakeUnit stranger(QStringLiteral("Stranger"));
    // A second loopback address makes the stranger a different peer from the unit at 127.0.0.1.
    const quint16 strangerPort = stranger.Listen(0, QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_NE(0, strangerPort);
    // The manager dials the port it was last given, so this may change only after the rack's
    // connection stands.
    mManager->SetKVNetPort(strangerPort);
    const UWORD strangerConnection = mManager->OutgoingRemoteConnection("127.0.0.2");
    // The rack took connection 1, so the stranger is 2, the number the refusal names.
    ASSERT_EQ(2, strangerConnection);
    ASSERT_TRUE(WaitFor([&] { return stranger.NumberOfConnections() == 1; }));

    auto rename = [&](cFakeUnit& unit, const char* name) {
        cKVNetMessage message(17);
        message.mDestination = local.GetHandle();
        // Both peers give the same source handle, so only the connection tells them apart.
        message.mSource = 77;
        message.mMethod = cYKBoxIdentificationBase::M_SET_UNIT_NAME;
        message.SetDataBufferString(0, name);
        unit.SendMessage(message);
    };
    cTraceCapture trace;
    rename(stranger, "Hijacked");
    // Waiting for the refusal first shows that the unchanged name was refused and is not just
    // late.
    ASSERT_TRUE(WaitFor([&] { return trace.Contains("unit name change from connection 2 refused"); }));
    EXPECT_STREQ(local.GetUnitName(), "ZEM Editor");
    rename(mUnit, "Renamed By Rack");
    // Waits for any change of the name; the exact text is compared afterwards, so a wrong name
    // shows up as itself and not as a timeout.
    ASSERT_TRUE(WaitFor([&] { return std::string(local.GetUnitName()) != "ZEM Editor"; }));
    EXPECT_STREQ(local.GetUnitName(), "Renamed By Rack");
}
