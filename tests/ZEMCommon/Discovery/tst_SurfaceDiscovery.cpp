/*
 * Runs the surface enquiry within one process, against a scripted identification or the surface's
 * own one, and checks what the application is told, what the discovery reads and what it sends
 * back. A test sets up the answering objects first and then connects through the singleton. From
 * there pumping moves messages and ticks move time. Once the enquiry is complete, its links bring
 * the surface's state and host name, which may need a separate settling step. The tests at the end
 * check the description of the surface models by itself, with a table of banks, strips and keys.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cRemoteSurfaceHardwareDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
#include "DiscoveryTestSupport.h"
#include "cScriptedIdentification.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class SurfaceDiscovery : public cDiscoveryFixture
{
protected:
    // The discovery goes before the objects it asks and links to, the reverse of the order in
    // which a test sets them up.
    void TearDown() override
    {
        cSurfaceDiscovery::DeleteInstance();
        mBankSwitcherManager.reset();
        mIdentification.reset();
        cDiscoveryFixture::TearDown();
    }

    // The pump carries the enquiry as far as the scripted answers go. A question left without an
    // answer leaves the enquiry waiting, and the test goes on with ticks.
    cSurfaceDiscoveryObject* Connect(cApplicationSurfaceInterface* application)
    {
        cSurfaceDiscovery::Instance()->Connect("", application);
        Pump();
        return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    }
    // A surface's identification with its usual answers.
    void ScriptSurfaceUnit()
    {
        mIdentification.reset(new cScriptedIdentification("Surface Identification"));
        mIdentification->ScriptSurface();
    }
    // A surface that answers every question, and the enquiry run against it.
    cSurfaceDiscoveryObject* ConnectToSurface(const char* typeString = "BrevixSurface V1.52 - Rev. 35214")
    {
        mIdentification.reset(new cScriptedIdentification("Surface Identification"));
        mIdentification->ScriptSurface(typeString);
        // Sized so that parameter 4117 is the last one: its index is 4117 - PARAMETER_BASE, and
        // the count is one more.
        mBankSwitcherManager.reset(new cProbeObject("Bank Switcher Manager", 4117 - PARAMETER_BASE + 1));
        cSurfaceDiscoveryObject* discovery = Connect(&mApplication);
        // The links are made by the enquiry, so their first values are in only after this.
        SettleLinks();
        return discovery;
    }
    // Needs an earlier Connect and a scripted identification, since both handles are read from
    // them. The message bears the surface's handle as its source; a test passes another connection
    // to make it come from elsewhere.
    void PostFromSurface(UWORD method, const QByteArray& payload, UWORD connection = 0)
    {
        Post(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetHandle(), method,
             reinterpret_cast<const unsigned char*>(payload.constData()), payload.size(), mIdentification->GetHandle(),
             connection);
        Pump();
    }

    std::unique_ptr<cScriptedIdentification> mIdentification;
    std::unique_ptr<cProbeObject> mBankSwitcherManager;
    cRecordingSurfaceApplication mApplication;
};

TEST_F(SurfaceDiscovery, FullEnquiry_OfABrevix_DescribesItsModel)
{
    cSurfaceDiscoveryObject* discovery = ConnectToSurface();
    // The surface's state follows at once on the link the enquiry made.
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfaceInitialEnquiryComplete", "SurfacesConnectionState(1,0)"}));
    EXPECT_EQ(discovery->GetState(), cSurfaceDiscoveryObjectBase::eDone);
    EXPECT_EQ(discovery->GetUnitType(), eUnitTypeBrevixSurface);
    EXPECT_STREQ(discovery->GetUnitName(), "Surface One");
    EXPECT_STREQ(discovery->GetIPAddress(), "192.168.1.71");
    // The five version texts all differ, so an answer stored in the wrong place would show.
    EXPECT_STREQ(discovery->GetProcessingBoardVersion(), "PB 1.2");
    EXPECT_STREQ(discovery->GetDigitalAudioBoardVersion(), "DAB 3.4");
    EXPECT_STREQ(discovery->GetMotorFaderLeftVersion(), "MFL 5.6");
    EXPECT_STREQ(discovery->GetMotorFaderMiddleVersion(), "MFM 7.8");
    EXPECT_STREQ(discovery->GetMotorFaderRightVersion(), "MFR 9.0");
    EXPECT_EQ(discovery->GetNumberOfAnalogueInputSockets(), 6);
    EXPECT_EQ(discovery->GetNumberOfDigitalOutputSockets(), 2);

    const cSurfaceHardwareDiscoveryBase* hardware = discovery->GetSurfaceHardwareDiscovery();
    EXPECT_EQ(hardware->GetBankList(), std::vector<eBank>({eBankLeft, eBankRight}));
    EXPECT_EQ(hardware->GetNumberOfBanks(), 2);
    EXPECT_EQ(hardware->GetTotalNumberOfStrips(), 24);
    EXPECT_EQ(hardware->GetNumberOfStripsForBank(eBankRight), 12);
    // A Brevix has no middle bank, so the right bank follows the 12 strips of the left one: 12 +
    // 12 = 24.
    EXPECT_EQ(hardware->GetStripOffsetForBank(eBankRight), 12);
    EXPECT_EQ(hardware->GetNumberOfSoftKeys(), 19);
    EXPECT_EQ(hardware->GetNumberOfAnalogueInputs(), 6);
    EXPECT_TRUE(hardware->HasSoftRotaries());

    // The engine-rack host name arrives on the link, as a text at offset 0.
    EXPECT_TRUE(discovery->IsDedodUriHostNameKnown());
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "Tarvex-A");
    // This is the 1 of the "SurfacesConnectionState(1,0)" reported above.
    EXPECT_EQ(discovery->GetApplicationState(), SAS_CONNECTING_TO_DEDODURI);
}

// The small models 11 to 13 have fewer sockets than the others, from both ends of the range.
TEST_F(SurfaceDiscovery, SocketCounts_ByModel)
{
    const struct
    {
        const char* mTypeString;
        int mAnalogueInputs;
        int mAnalogueOutputs;
        int mDigitalInputs;
        int mDigitalOutputs;
    } models[] = {
        {"ZEM120Surface V1.52 - Rev. 35214", 8, 8, 4, 6}, {"ZEM216Surface V1.52 - Rev. 35214", 8, 8, 4, 6},
        {"UlmixSurface V1.52 - Rev. 35214", 6, 6, 2, 2},  {"ZandrelSurface V1.52 - Rev. 35214", 6, 6, 2, 2},
        {"BrevixSurface V1.52 - Rev. 35214", 6, 6, 2, 2},
    };
    for (const auto& m : models)
    {
        SCOPED_TRACE(m.mTypeString);
        const cSurfaceDiscoveryObject* discovery = ConnectToSurface(m.mTypeString);
        // The enquiry must be complete before the counts mean anything, since they follow from the
        // type it asked for.
        ASSERT_EQ(discovery->GetState(), cSurfaceDiscoveryObjectBase::eDone);
        EXPECT_EQ(discovery->GetNumberOfAnalogueInputSockets(), m.mAnalogueInputs);
        EXPECT_EQ(discovery->GetNumberOfAnalogueOutputSockets(), m.mAnalogueOutputs);
        EXPECT_EQ(discovery->GetNumberOfDigitalInputSockets(), m.mDigitalInputs);
        EXPECT_EQ(discovery->GetNumberOfDigitalOutputSockets(), m.mDigitalOutputs);
        // Taken down before the next model is set up: reset(new ...) builds the new object before
        // it deletes the old one, and two with the same name would stand side by side.
        cSurfaceDiscovery::DeleteInstance();
        mBankSwitcherManager.reset();
        mIdentification.reset();
        Pump();
    }
}

// The surface's own identification object, with no surface root behind it.
class cSurfaceApplicationStub : public iSurfaceApplication
{
public:
    void ShutDownRequested(bool) override {}
    void DedoduriConnectionCancelRequested() override {}
    cSurface* GetSurface() override { return nullptr; }
};

// Here the surface's real identification answers, so both ends of the protocol are checked against
// each other and not against a script.
TEST_F(SurfaceDiscovery, FullEnquiry_WithTheSurfacesIdentification_FollowsStateAndRelayedHostName)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    cFileLocations::SetRootFolders(root.filePath("home"), root.filePath("data"));
    cSurfaceApplicationStub surfaceApplication;
    cSurfaceIdentification identification(&surfaceApplication, eUnitTypeZEM168Surface);
    // Has to stand before Connect, as the enquiry asks for the boot status.
    identification.SetBootStatus(0);
    cSurfaceDiscoveryObject* discovery = Connect(&mApplication);
    SettleLinks();
    ASSERT_FALSE(mApplication.mCalls.empty());
    EXPECT_EQ(mApplication.mCalls.front(), "SurfaceInitialEnquiryComplete");
    EXPECT_EQ(discovery->GetSurfaceHardwareDiscovery()->GetNumberOfBanks(), 3);
    EXPECT_TRUE(discovery->IsDedodUriHostNameKnown());
    // Known means that a report has arrived, not that it holds a text: the surface has reported an
    // empty name.
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "");

    // A new engine host name written to the surface reaches the discovery as
    // the surface relays it, flag byte first.
    cProbeObject writer("host name writer");
    cKVNetMessage& out = writer.mOutMessage;
    out.mConnectionId = KVNet::cLocalConnection;
    out.mDestination = identification.GetHandle();
    out.mMethod = cSurfaceIdentification::P_DEDODURI_HOST_NAME;
    // One flag byte, eight characters and the terminator make 10.
    out.SetLength(10);
    out.SetDataBufferUBYTE(0, 0);
    out.SetDataBufferString(1, "Tarvex-7");
    SyscallSendMessage(out);
    Pump();
    EXPECT_STREQ(identification.GetDedodUriHostName(), "Tarvex-7");
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "Tarvex-7");

    // Drops the calls of the enquiry, so that the comparison below sees the new state alone.
    mApplication.mCalls.clear();
    // The state gives the 4 and the failure reason the 3 in the expected call.
    identification.ApplicationStateChanged(SAS_CONNECTION_FAILED, SCFST_DEDODURI_FIRMWARE_VERSION_MISMATCH);
    Pump();
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfacesConnectionState(4,3)"}));
}

TEST_F(SurfaceDiscovery, BeforeAnyReport_StateAndHostNameHaveTheirDefaults)
{
    ScriptSurfaceUnit();
    // Question 259 stays unanswered, so the enquiry stops there, and no tick is run that could
    // time it out. The values below are those from before any report.
    mIdentification->Silence(259);
    cSurfaceDiscoveryObject* discovery = Connect(&mApplication);
    EXPECT_STREQ(discovery->GetReportedSurfaceApplicationStateDescription(), "SAS_INITIALISING");
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "NameNotFound");
    // The name alone does not tell a placeholder from a reported name; this flag does.
    EXPECT_FALSE(discovery->IsDedodUriHostNameKnown());
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(9), "Unknown or Invalid State");
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(6), "SAS_LOST_COMMS");
}

// Every state the surface reports has its own text, the last one too; the
// value just past them and any other has none.
TEST(SurfaceDiscoveryStateTexts, EveryStateByItsValue_AndNoneBeyond)
{
    // The named states fill 0 to 7. 8 is the first value past them, 255 the largest that the state
    // byte of a report can carry, and -1 lies below the range.
    const std::vector<std::pair<int, const char*>> texts = {
        {0, "SAS_INITIALISING"},
        {1, "SAS_CONNECTING_TO_DEDODURI"},
        {2, "SAS_SURFACE_HARDWARE_FAILURE"},
        {3, "SAS_CONNECTED_OK"},
        {4, "SAS_CONNECTION_FAILED"},
        {5, "SAS_CONNECTION_CANCELED"},
        {6, "SAS_LOST_COMMS"},
        {7, "SAS_SAFE_SHUTDOWN"},
        {8, "Unknown or Invalid State"},
        {255, "Unknown or Invalid State"},
        {-1, "Unknown or Invalid State"},
    };
    for (const auto& t : texts)
        EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(t.first), t.second) << t.first;
}

TEST_F(SurfaceDiscovery, EngineRackType_IsAnInvalidUnit)
{
    ConnectToSurface("ZEMKorrabDedoduri V1.52 - Rev. 35214");
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfaceUnitTypeInvalid"}));
    // The enquiry ends at the type: the later question 258 is never put to a unit that is no
    // surface.
    EXPECT_EQ(mIdentification->Asked(258), 0);
}

// The last surface type, the unknown surface, is still a surface: the enquiry
// goes on, and it counts the sockets of the full-size models, not the small
// ones' whose range ends just below it.
TEST_F(SurfaceDiscovery, UnknownSurfaceModel_IsTheLastSurfaceType_WithTheFullSizeSockets)
{
    const cSurfaceDiscoveryObject* discovery = ConnectToSurface("ZEMUnknownSurface V1.52 - Rev. 35214");
    ASSERT_FALSE(mApplication.mCalls.empty());
    EXPECT_EQ(mApplication.mCalls.front(), "SurfaceInitialEnquiryComplete");
    // One past the small models 11 to 13, so a range test that reached one too far would give it
    // their 6, 6, 2 and 2 sockets.
    EXPECT_EQ(discovery->GetUnitType(), 14);
    EXPECT_TRUE(discovery->IsVersionAccepted());
    EXPECT_EQ(discovery->GetNumberOfAnalogueInputSockets(), 8);
    EXPECT_EQ(discovery->GetNumberOfAnalogueOutputSockets(), 8);
    EXPECT_EQ(discovery->GetNumberOfDigitalInputSockets(), 4);
    EXPECT_EQ(discovery->GetNumberOfDigitalOutputSockets(), 6);
}

// Only one digit differs from the version in the other type texts, 1.42 against 1.52. The enquiry
// then ends with the mismatch and reports no completion.
TEST_F(SurfaceDiscovery, WrongVersion_IsAMismatch)
{
    ConnectToSurface("ZEM168Surface V1.42 - Rev. 35214");
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfaceVersionMissmatch"}));
}

// Takes the surface through a state that is only reported, then through state 3, which also links
// the discovery to the bank switcher manager. Values then go both ways over that link.
TEST_F(SurfaceDiscovery, ConnectedState_MakesTheConnectedLinks_OtherStatesOnlyReport)
{
    cSurfaceDiscoveryObject* discovery = ConnectToSurface();
    // Set before the link exists, so that the link's first report brings it. Its first byte, 3, is
    // the PAFL number expected below.
    mBankSwitcherManager->SetOwnValue(4117 - PARAMETER_BASE, 0x0300);
    mApplication.mCalls.clear();

    mIdentification->SetParameter(PARAMETER_BASE + 2, QByteArray("\x06\x02", 2));
    Pump();
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfacesConnectionState(6,2)"}));
    // State 6 was reported to the application but made no link.
    EXPECT_EQ(mBankSwitcherManager->GetNumberOfInformListItems(4117), 0);

    mApplication.mCalls.clear();
    // The explicit length keeps the second byte, a zero at which QByteArray would otherwise end.
    mIdentification->SetParameter(PARAMETER_BASE + 2, QByteArray("\x03\x00", 2));
    Pump();
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfacesConnectionState(3,0)"}));
    // Pumping was enough for the state report; the links that it sets off have to settle before
    // they are counted.
    SettleLinks();
    EXPECT_EQ(mBankSwitcherManager->GetNumberOfInformListItems(4117), 1);
    EXPECT_EQ(discovery->GetPAFLNumber(), 3);
    EXPECT_STREQ(discovery->GetReportedSurfaceApplicationStateDescription(), "SAS_CONNECTED_OK");

    // The PAFL number and the lock go back to the surface.
    discovery->SetPAFLNumber(5);
    discovery->SetSurfaceLock(true);
    Pump();
    // The list must hold exactly one message before its first entry is read.
    ASSERT_EQ(mBankSwitcherManager->ReceivedWith(4117).size(), 1u);
    EXPECT_EQ(mBankSwitcherManager->ReceivedWith(4117)[0].GetDataBufferUBYTE(0), 5);
    const std::vector<cKVNetMessage> locks = mIdentification->ReceivedWith(PARAMETER_BASE + 5);
    // The lock goes out as one message with one byte, 1 for locked.
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(SurfaceDiscovery, HostName_IsReadWhereItStands_InBothForms)
{
    cSurfaceDiscoveryObject* discovery = ConnectToSurface();
    // Relayed by the surface: flag byte, then the name.
    PostFromSurface(PARAMETER_BASE + 3, QByteArray("\x01Tarvex-B\0", 10));
    // The first byte tells the two forms apart: 1 or 0 is the flag and the name starts at offset
    // 1, whereas the "T" of a bare name already belongs to it.
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "Tarvex-B");
    // The relayed form also sets the target name.
    EXPECT_STREQ(discovery->GetTargetDedodUriHostName(), "Tarvex-B");
    PostFromSurface(PARAMETER_BASE + 3, QByteArray("\x00Tarvex-C\0", 10));
    // A leading zero is the flag here; taken for a text at offset 0, it would give an empty name.
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "Tarvex-C");
    // Sent on sync-up: the name alone.
    PostFromSurface(PARAMETER_BASE + 3, cScriptedIdentification::Text("Tarvex-D"));
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "Tarvex-D");
}

// Each message is unfit in one way, and the name from the enquiry, "Tarvex-A", must outlast them
// all.
TEST_F(SurfaceDiscovery, HostName_ThatIsNoHostName_OrFromElsewhere_IsRefused)
{
    cSurfaceDiscoveryObject* discovery = ConnectToSurface();
    cTraceCapture trace;
    // A slash parts the host from the object in names such as "Desk-7/Channel Middle Bank
    // Switcher", so a host name cannot contain one.
    PostFromSurface(PARAMETER_BASE + 3, cScriptedIdentification::Text("evil/YK Box"));
    // 19 characters, more than a host name may have.
    PostFromSurface(PARAMETER_BASE + 3, cScriptedIdentification::Text("A-Name-Far-Too-Long"));
    // Eight characters in eight bytes: the terminator is missing, so the text has no end within
    // the message.
    PostFromSurface(PARAMETER_BASE + 3, QByteArray("Tarvex-E", 8));
    // A proper name, but it comes over connection 9 and not over the surface's own.
    PostFromSurface(PARAMETER_BASE + 3, cScriptedIdentification::Text("Tarvex-F"), 9);
    EXPECT_STREQ(discovery->GetDedodUriHostName(), "Tarvex-A");
    EXPECT_TRUE(trace.Contains("is not from the surface"));

    // Nor is such a name sent to the surface.
    discovery->SetTargetDedodUriHostName("a/b", false);
    Pump();
    // The refusal happens before sending, so the surface receives nothing on this parameter.
    EXPECT_TRUE(mIdentification->ReceivedWith(PARAMETER_BASE + 3).empty());
}

TEST_F(SurfaceDiscovery, TargetHostName_GoesToTheSurfaceWithItsFlag)
{
    cSurfaceDiscoveryObject* discovery = ConnectToSurface();
    discovery->SetTargetDedodUriHostName("Tarvex-9", true);
    Pump();
    const std::vector<cKVNetMessage> sent = mIdentification->ReceivedWith(PARAMETER_BASE + 3);
    ASSERT_EQ(sent.size(), 1u);
    // Flag, eight characters and terminator. The length is asserted first because the reads below
    // rely on it.
    ASSERT_EQ(sent[0].mLength, 10);
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(0), 1);
    EXPECT_STREQ(sent[0].GetDataBufferString(1), "Tarvex-9");
    // The discovery keeps the name it sent as its own target.
    EXPECT_STREQ(discovery->GetTargetDedodUriHostName(), "Tarvex-9");
}

// No identification is set up, so each find goes unanswered.
TEST_F(SurfaceDiscovery, AbsentSurface_TimesOutAfterFiftyFinds)
{
    cSurfaceDiscoveryObject* discovery = Connect(&mApplication);
    // The first find goes out on connecting, so one interval fewer than the number of attempts
    // brings the last one. The timeout is not due yet; it comes with the very next tick and not
    // after a further interval.
    Ticks((cSurfaceDiscovery::cFindAttempts - 1) * cSurfaceDiscoveryObjectBase::cRetryTicks);
    EXPECT_TRUE(mApplication.mCalls.empty());
    EXPECT_EQ(discovery->GetAttempts(), cSurfaceDiscovery::cFindAttempts);
    Tick();
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfaceConnectionTimeout"}));
}

TEST_F(SurfaceDiscovery, RefusedBoardVersion_IsAskedAgainOnlyUpToTheLimit)
{
    ScriptSurfaceUnit();
    mIdentification->Refuse(265);
    Connect(&mApplication);
    // A refusal is an answer, so the question is repeated without waiting for ticks. Connect alone
    // runs through the whole allowance and ends in the timeout call.
    EXPECT_EQ(mIdentification->Asked(265), cDiscoveryObjectBase::cMaxRefusedAnswers);
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfaceConnectionTimeout"}));
}

TEST_F(SurfaceDiscovery, UnansweredBootStatus_TimesOut)
{
    ScriptSurfaceUnit();
    mIdentification->Silence(257);
    Connect(&mApplication);
    // A unit on a loaded machine may take seconds to answer: 10 s is waited for.
    Ticks(500);
    EXPECT_TRUE(mApplication.mCalls.empty());
    // Makes up the full answer timeout together with the 500 ticks above, at which the enquiry
    // still had to be waiting.
    Ticks(cDiscoveryObjectBase::cAnswerTimeoutTicks - 500);
    EXPECT_EQ(mApplication.mCalls, tCalls({"SurfaceConnectionTimeout"}));
}

TEST_F(SurfaceDiscovery, Replacement_DuringEnquiry_MakesNoLateCallback)
{
    EXPECT_EQ(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(), nullptr);
    ScriptSurfaceUnit();
    // Holds the first enquiry at question 264, so that it is still running when the second one
    // replaces it.
    mIdentification->Silence(264);
    // Only the handle is kept: the first object does not outlast the second Connect, but a late
    // reply can still be addressed to it.
    const UWORD firstHandle = Connect(&mApplication)->GetHandle();

    cRecordingSurfaceApplication second;
    // Puts the usual answers back, 264 among them, so that the second enquiry can complete.
    mIdentification->ScriptSurface();
    Connect(&second);
    mIdentification->SendTo(firstHandle, M_REPLY_OK, cScriptedIdentification::Text("late"));
    SettleLinks();
    // Goes past the answer timeout of the first enquiry, which must not report to its application
    // any more.
    Ticks(cDiscoveryObjectBase::cAnswerTimeoutTicks + 1);
    EXPECT_TRUE(mApplication.mCalls.empty());
    // Only the first call is compared, as state reports follow it on the link.
    EXPECT_EQ(second.mCalls.front(), "SurfaceInitialEnquiryComplete");
    cSurfaceDiscovery::DeleteInstance();
    // With no instance left this must do nothing; TearDown relies on the same when it deletes once
    // more.
    cSurfaceDiscovery::DeleteInstance();
}

// ---------------------------------------------------------------------------
// The surface model description

struct sSurfaceModelCase
{
    eUnitType mType;
    // The banks that the model has, from left to right.
    std::vector<eBank> mBanks;
    int mTotalStrips;
    // Indexed by bank: left, middle, right. A bank that the model lacks has 0 strips.
    int mStrips[3];
    // The number of strips in the banks before this one, or 0 for a bank that the model lacks.
    // With 12, 8 and 8 strips the offsets are 0, 12 and 20, and the total is 28.
    int mOffsets[3];
    bool mSoftRotaries;
    int mSoftKeys;
};

// Adds nothing to the test base; it only gives the table a suite of its own.
class SurfaceHardwareDiscovery : public ::testing::TestWithParam<sSurfaceModelCase>
{
};

TEST_P(SurfaceHardwareDiscovery, ModelTable)
{
    const sSurfaceModelCase& c = GetParam();
    cRemoteSurfaceHardwareDiscovery hardware("Desk-7/");
    hardware.SetSurfaceUnitType(c.mType);
    // Set a second time on purpose: a list that was added to and not kept would hold four banks
    // for a two-bank model.
    hardware.SetSurfaceUnitType(c.mType);
    EXPECT_EQ(hardware.GetBankList(), c.mBanks) << "the bank list is filled once";
    EXPECT_EQ(hardware.GetNumberOfBanks(), static_cast<UBYTE>(c.mBanks.size()));
    EXPECT_EQ(hardware.GetTotalNumberOfStrips(), c.mTotalStrips);
    // Runs over all three banks, also those that the model lacks, since asking for one of these
    // must give 0 and not a neighbour's value.
    for (int bank = 0; bank < 3; ++bank)
    {
        EXPECT_EQ(hardware.GetNumberOfStripsForBank(static_cast<eBank>(bank)), c.mStrips[bank]) << bank;
        EXPECT_EQ(hardware.GetStripOffsetForBank(static_cast<eBank>(bank)), c.mOffsets[bank]) << bank;
    }
    EXPECT_EQ(hardware.HasSoftRotaries(), c.mSoftRotaries);
    EXPECT_EQ(hardware.GetNumberOfSoftKeys(), c.mSoftKeys);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Models, SurfaceHardwareDiscovery,
    ::testing::Values(
        sSurfaceModelCase{eUnitTypeZEM120Surface, {eBankLeft, eBankRight}, 20, {12, 0, 8}, {0, 0, 12}, false, 26},
        sSurfaceModelCase{eUnitTypeZEM168Surface, {eBankLeft, eBankMiddle, eBankRight}, 28, {12, 8, 8}, {0, 12, 20}, true, 26},
        sSurfaceModelCase{eUnitTypeZEM216Surface, {eBankLeft, eBankMiddle, eBankRight}, 36, {12, 12, 12}, {0, 12, 24}, true, 26},
        sSurfaceModelCase{eUnitTypeUlmixSurface, {eBankLeft}, 12, {12, 0, 0}, {0, 0, 0}, false, 19},
        sSurfaceModelCase{eUnitTypeZandrelSurface, {eBankLeft, eBankRight}, 20, {12, 0, 8}, {0, 0, 12}, false, 19},
        // An unknown surface keeps the first model.
        sSurfaceModelCase{eUnitTypeUnknownSurface, {eBankLeft, eBankRight}, 20, {12, 0, 8}, {0, 0, 12}, false, 26}));
// clang-format on

TEST(SurfaceHardwareDiscoveryNames, BankSwitchers_StandBehindThePrefix_UnknownBankIsEmpty)
{
    cRemoteSurfaceHardwareDiscovery remote("Desk-7/");
    EXPECT_STREQ(remote.GetBankSwitcherName(eBankMiddle), "Desk-7/Channel Middle Bank Switcher");
    cSurfaceHardwareDiscoveryBase local;
    // Without a prefix the same names stand alone, as for objects in the same system.
    EXPECT_STREQ(local.GetBankSwitcherName(eBankRight), "Channel Right Bank Switcher");
    cTraceCapture trace;
    // 3 is the first value past the right bank. The result is an empty text and not a null
    // pointer, so a caller can use it as a string.
    EXPECT_STREQ(remote.GetBankSwitcherName(static_cast<eBank>(3)), "");
    EXPECT_STREQ(local.GetBankSwitcherName(static_cast<eBank>(3)), "");
    // Each of the two objects traces the unknown bank once.
    EXPECT_EQ(trace.CountPrinted("Unknown Bank 3"), 2);
}
