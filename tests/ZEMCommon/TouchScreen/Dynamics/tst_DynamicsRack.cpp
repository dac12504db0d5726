#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"

#include "DedodUri/Core/Dynamics/cDynamicsUnit.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace DynamicsRackTest
{
class cRackConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// The rack on the patching model beside the engine's own audio core and its
// "Dynamics Unit 01" to "Dynamics Unit 64".
class DynamicsRackTest : public cDefaultAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
        {
            cSyscallPollLocker dispatch;
            mRack = std::make_unique<cDynamicsRack>(mPoints.get());
        }
        Pump();
    }
    void TearDown() override
    {
        mProbe.reset();
        mRack.reset();
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cDefaultAudioCoreFixture::TearDown();
    }
    static UWORD Handle(const std::string& name) { return gRegistryRouter->LookupHandle(name.c_str()); }
    static cDynamicsUnit* Engine(int unit)
    {
        return dynamic_cast<cDynamicsUnit*>(
            gRegistryRouter->GetObject(Handle(DynamicsUnitProtocol::UnitName(unit + 1))));
    }
    cDynamicsUnitClient* Client(int unit) const { return mRack->GetDynamicsUnitClient(UBYTE(unit)); }
    cAudioSendPoint* Send(eAudioSourceType type, int number) const
    {
        return mPoints->GetSendPoint(type, UWORD(number));
    }
    cAudioReceivePoint* Return(eAudioTargetType type, int number) const
    {
        return mPoints->GetReceivePoint(type, UWORD(number));
    }
    // The tasks that insert unit on (send, return).
    QList<sASRPMTask> Insert(int unit, cAudioSendPoint* send, cAudioReceivePoint* back) const
    {
        return {{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, Client(unit)->GetFirstAudioReceivePoint(), send},
                {sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, back, Client(unit)->GetAudioSendPoint()}};
    }
    void Perform(const QList<sASRPMTask>& tasks)
    {
        mPoints->PerformTasks(tasks);
        Pump();
    }
    // Mono inserts of input n on insert A of unit n, for each unit given.
    void PatchMono(std::initializer_list<int> units)
    {
        QList<sASRPMTask> tasks;
        for (int unit : units)
            tasks += Insert(unit, Send(eAudioSourceInsertSend1, unit), Return(eAudioTargetInputInsertReturnA, unit));
        Perform(tasks);
    }
    void SetStereoInputPair(int pair, bool stereo) { mConfiguration.mInput.mPairIsStereo[pair] = stereo ? 1 : 0; }

    cRackConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cDynamicsRack> mRack;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(DynamicsRackTest, Rack_PairsItsClientsAndOwnsOnePointEach)
{
    for (int n = 0; n < cDynamicsRack::cNumberOfUnits; ++n)
    {
        cDynamicsUnitClient* client = Client(n);
        char expected[32];
        std::snprintf(expected, sizeof expected, "Dynamics Unit Client %02d", n + 1);
        EXPECT_STREQ(expected, client->GetName());
        EXPECT_EQ(n, client->mUnitIndex);
        EXPECT_EQ(Client(n ^ 1), client->mPairedUnit);
        EXPECT_EQ(Return(eAudioTargetDynamicsUnitInput, n), client->GetFirstAudioReceivePoint());
        EXPECT_EQ(Send(eAudioSourceDynamicsUnitOutput, n), client->GetAudioSendPoint());
        EXPECT_TRUE(client->IsFree());
        EXPECT_EQ(eAudioTargetInvalid, client->GetAudioTargetForAudioSendPoint().mTargetType);
    }
    cTraceCapture trace;
    Client(0)->SetPairedUnit(Client(5));
    EXPECT_EQ(Client(1), Client(0)->mPairedUnit);
    EXPECT_TRUE(trace.Contains("Paired Unit already set! Dynamics Unit Client 02"));
    EXPECT_EQ(nullptr, Client(0)->GetAudioReceivePoint(1));
    EXPECT_TRUE(trace.Contains("GetAudioReceivePoint(DynamicsTargetIndex:1) out of range"));
    EXPECT_EQ(nullptr, mRack->GetDynamicsUnitClient(64));
}

TEST_F(DynamicsRackTest, FindFirstFreeUnit_MonoAndStereo)
{
    PatchMono({0, 1, 2, 3, 4});
    EXPECT_EQ(5, mRack->FindFirstFreeUnit(true));
    EXPECT_EQ(6, mRack->FindFirstFreeUnit(false));
    Perform(Client(1)->CreateFullyUnassignTasks() + Client(2)->CreateFullyUnassignTasks() +
            Client(4)->CreateFullyUnassignTasks());
    // Units 0 and 3 patched: unit 2 is free but its partner is not.
    EXPECT_EQ(1, mRack->FindFirstFreeUnit(true));
    EXPECT_EQ(4, mRack->FindFirstFreeUnit(false));

    QList<sASRPMTask> all;
    for (int n = 0; n < cDynamicsRack::cNumberOfUnits; ++n)
        all += Insert(n, Send(eAudioSourceInsertSend1, n), Return(eAudioTargetInputInsertReturnA, n));
    Perform(all);
    // Nothing free is not unit 0, which a caller would re-patch.
    cTraceCapture trace;
    EXPECT_EQ(cDynamicsRack::cNoFreeUnit, mRack->FindFirstFreeUnit(true));
    EXPECT_EQ(cDynamicsRack::cNoFreeUnit, mRack->FindFirstFreeUnit(false));
    EXPECT_EQ(2, trace.CountPrinted("No free dynamics unit"));
}

// Each row patches some units in one pass and says which stay patched.
TEST_F(DynamicsRackTest, Validation_KeepsOnlyConsistentInserts)
{
    struct sRow
    {
        const char* mCase;
        std::vector<int> mStereoPairs;
        std::vector<std::tuple<int, eAudioSourceType, int, eAudioTargetType, int>> mInserts;
        std::vector<int> mPatched;
    };
    const sRow rows[] = {
        {"stereo input pair on units 2 and 3",
         {2},
         {{2, eAudioSourceInsertSend1, 4, eAudioTargetInputInsertReturnA, 4},
          {3, eAudioSourceInsertSend1, 5, eAudioTargetInputInsertReturnA, 5}},
         {2, 3}},
        {"the same pair on units 3 and 4",
         {2},
         {{3, eAudioSourceInsertSend1, 4, eAudioTargetInputInsertReturnA, 4},
          {4, eAudioSourceInsertSend1, 5, eAudioTargetInputInsertReturnA, 5}},
         {}},
        {"one side of a stereo input alone",
         {2},
         {{2, eAudioSourceInsertSend1, 4, eAudioTargetInputInsertReturnA, 4}},
         {}},
        {"send on insert A, return on insert B",
         {},
         {{8, eAudioSourceInsertSend1, 9, eAudioTargetInputInsertReturnB, 9}},
         {}},
        {"return of another input", {}, {{8, eAudioSourceInsertSend2, 9, eAudioTargetInputInsertReturnB, 10}}, {}},
        {"stereo group on units 10 and 11",
         {},
         {{10, eAudioSourceStereoGroupInsertSend, 2, eAudioTargetStereoGroupInsertReturnL, 1},
          {11, eAudioSourceStereoGroupInsertSend, 3, eAudioTargetStereoGroupInsertReturnR, 1}},
         {10, 11}},
        {"stereo group sides swapped",
         {},
         {{10, eAudioSourceStereoGroupInsertSend, 3, eAudioTargetStereoGroupInsertReturnR, 1},
          {11, eAudioSourceStereoGroupInsertSend, 2, eAudioTargetStereoGroupInsertReturnL, 1}},
         {}},
        {"mono aux", {}, {{12, eAudioSourceMonoAuxInsertSend, 1, eAudioTargetMonoAuxInsertReturn, 1}}, {12}},
        {"a direct output is no insert",
         {},
         {{12, eAudioSourceDirectOutput, 1, eAudioTargetMonoAuxInsertReturn, 1}},
         {}},
    };
    for (const sRow& row : rows)
    {
        for (int pair : row.mStereoPairs)
            SetStereoInputPair(pair, true);
        QList<sASRPMTask> tasks;
        for (const auto& insert : row.mInserts)
            tasks += Insert(std::get<0>(insert), Send(std::get<1>(insert), std::get<2>(insert)),
                            Return(std::get<3>(insert), std::get<4>(insert)));
        Perform(tasks);
        for (const auto& insert : row.mInserts)
        {
            const int unit = std::get<0>(insert);
            const bool kept = std::count(row.mPatched.begin(), row.mPatched.end(), unit) > 0;
            EXPECT_EQ(!kept, Client(unit)->IsFree()) << row.mCase << ", unit " << unit;
            if (!kept)
            {
                EXPECT_EQ(eAudioTargetInvalid, Client(unit)->GetAudioTargetForAudioSendPoint().mTargetType)
                    << row.mCase;
            }
        }
        QList<sASRPMTask> clear;
        for (const auto& insert : row.mInserts)
            clear += Client(std::get<0>(insert))->CreateFullyUnassignTasks();
        Perform(clear);
        for (int pair : row.mStereoPairs)
            SetStereoInputPair(pair, false);
    }
}

TEST_F(DynamicsRackTest, Validation_AMonoInsertFreesAPartnerHoldingHalfAStereo)
{
    // Unit 7 holds the right side of stereo group 0; unit 6 is free.
    Perform(Insert(6, Send(eAudioSourceStereoGroupInsertSend, 0), Return(eAudioTargetStereoGroupInsertReturnL, 0)) +
            Insert(7, Send(eAudioSourceStereoGroupInsertSend, 1), Return(eAudioTargetStereoGroupInsertReturnR, 0)));
    ASSERT_FALSE(Client(7)->IsFree());
    Perform(Client(6)->CreateFullyUnassignTasks() +
            Insert(6, Send(eAudioSourceInsertSend1, 20), Return(eAudioTargetInputInsertReturnA, 20)));
    EXPECT_FALSE(Client(6)->IsFree());
    EXPECT_EQ(20, Client(6)->GetAudioTargetForAudioSendPoint().mTargetNumber);
    EXPECT_TRUE(Client(7)->IsFree());
    EXPECT_EQ(eAudioTargetInvalid, Client(7)->GetAudioTargetForAudioSendPoint().mTargetType);

    // An unassigned unit whose output still feeds an insert return frees it.
    Perform({{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, Return(eAudioTargetMainInsertReturn, 0),
              Client(9)->GetAudioSendPoint()}});
    EXPECT_EQ(eAudioTargetInvalid, Client(9)->GetAudioTargetForAudioSendPoint().mTargetType);
    EXPECT_NE(Client(9)->GetAudioSendPoint(), Return(eAudioTargetMainInsertReturn, 0)->GetSendPoint());
}

TEST_F(DynamicsRackTest, TaskLists_UnassignInputThenOutputAndOnlyInsertReturns)
{
    PatchMono({3});
    cDynamicsUnitClient* client = Client(3);
    const QList<sASRPMTask> full = client->CreateFullyUnassignTasks();
    ASSERT_EQ(2, full.size());
    EXPECT_EQ(sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, full[0].mKind);
    EXPECT_EQ(client->GetFirstAudioReceivePoint(), full[0].mReceivePoint);
    EXPECT_EQ(sASRPMTask::TASK_UNASSIGN_SEND_POINT, full[1].mKind);
    EXPECT_EQ(client->GetAudioSendPoint(), full[1].mSendPoint);
    // The output also feeds a physical output, which stays.
    mPoints->PerformTasks({{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, Return(eAudioTargetDedodUriOutput, 0),
                            client->GetAudioSendPoint()}});
    Pump();
    const QList<sASRPMTask> returns = client->CreateUnassignInsertReturnTasks();
    ASSERT_EQ(1, returns.size());
    EXPECT_EQ(sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, returns[0].mKind);
    EXPECT_EQ(Return(eAudioTargetInputInsertReturnA, 3), returns[0].mReceivePoint);
    client->FullyUnassign();
    Pump();
    EXPECT_TRUE(client->IsFree());
}

// A channel taking a unit into its insert frees the insert the unit returned
// to before, through the channel model's own insert path.
TEST_F(DynamicsRackTest, AChannelTakingAnInsertedUnit_FreesTheInsertItReturnedTo)
{
    PatchMono({3});
    cDynamicsUnitClient* client = Client(3);
    cAudioReceivePoint* oldReturn = Return(eAudioTargetInputInsertReturnA, 3);
    ASSERT_EQ(client->GetAudioSendPoint(), oldReturn->GetSendPoint());

    cTraceCapture capture(false);
    cChannel* input = mChannels->GetAllInputChannels()[5];
    input->SetInserts({client->GetFirstAudioReceivePoint(), nullptr, client->GetAudioSendPoint(), nullptr},
                      cChannel::INSERT_POINT_A);
    Pump();
    EXPECT_FALSE(capture.Contains("has no insert tasks"));
    EXPECT_EQ(client->GetAudioSendPoint(), input->GetInsertReturnPoint(cChannel::INSERT_POINT_A)->GetSendPoint());
    EXPECT_NE(client->GetAudioSendPoint(), oldReturn->GetSendPoint());
    EXPECT_FALSE(client->IsFree());
    EXPECT_EQ(5, client->GetAudioTargetForAudioSendPoint().mTargetNumber);
}

// The four links to the engine's own units, both ways where they are two-way.
TEST_F(DynamicsRackTest, Links_MirrorTheEngineUnit)
{
    mRack->SetTargetHostName("");
    Pump();
    cDynamicsUnitClient* client = Client(4);
    cDynamicsUnit* engine = Engine(4);
    ASSERT_NE(nullptr, engine);
    int typeChanges = 0, sources = 0, warnings = 0;
    std::vector<bool> insertIn;
    QObject listening;
    QObject::connect(client, &cDynamicsUnitClient::DynamicsTypeChanged, &listening, [&] { ++typeChanges; });
    QObject::connect(client, &cDynamicsUnitClient::NetworkSelectedSource, &listening, [&] { ++sources; });
    QObject::connect(client, &cDynamicsUnitClient::SetStatusWarning, &listening, [&] { ++warnings; });
    QObject::connect(client, &cDynamicsUnitClient::InsertIn, &listening, [&](bool in) { insertIn.push_back(in); });

    // Type: the engine tells the client, and the client the engine.
    const UBYTE three[1] = {DYN_TYPE_MBC_THREE};
    Post(engine->GetHandle(), cDynamicsUnitClient::cTypeMethod, three, 1);
    Pump();
    EXPECT_EQ(DYN_TYPE_MBC_THREE, client->mDynamicsType.load());
    EXPECT_EQ(1, typeChanges);
    client->UISetDynamicsType(DYN_TYPE_MBC_FOUR);
    Pump();
    EXPECT_EQ(DYN_TYPE_MBC_FOUR, engine->GetType());
    EXPECT_EQ(DYN_TYPE_MBC_FOUR, client->mDynamicsType.load());
    EXPECT_EQ(2, typeChanges);

    // Side chain, from the client: the 18-byte record lands in the engine.
    const bool selfMBC[4] = {true, false, true, true}, selfEQ[4] = {false, true, true, true};
    const bool wideMBC[4] = {false, false, false, true}, wideEQ[4] = {true, false, false, false};
    client->SetSideChainChannel(selfMBC, selfEQ, wideMBC, wideEQ, sChannelStripKey(eChannelStripInput, 9));
    Pump();
    EXPECT_FALSE(engine->GetFlag(cDynamicsUnit::eCompressorSelfKey, 1));
    EXPECT_FALSE(engine->GetFlag(cDynamicsUnit::eDynamicEQSelfKey, 0));
    EXPECT_FALSE(client->mSideChainMBCSelfKeyed[1].load());
    EXPECT_TRUE(client->mSideChainMBCWide[3].load());
    EXPECT_EQ(eChannelStripInput, client->GetSideChainKey().mType);
    EXPECT_EQ(9, client->GetSideChainKey().mNumber);
    // From the engine: a record written by hand.
    UBYTE record[18] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, UBYTE(eChannelStripMonoAux), 3};
    sources = 0;
    Post(engine->GetHandle(), cDynamicsUnitClient::cSideChainMethod, record, 18);
    Pump();
    EXPECT_GE(sources, 1);
    EXPECT_TRUE(client->mSideChainMBCSelfKeyed[1].load());
    EXPECT_FALSE(client->mSideChainDynEQSelfKeyed[0].load());
    EXPECT_TRUE(client->mSideChainMBCWide[1].load());
    EXPECT_TRUE(client->mSideChainDynEQWide[2].load());
    EXPECT_EQ(eChannelStripMonoAux, client->GetSideChainKey().mType);
    EXPECT_EQ(3, client->GetSideChainKey().mNumber);

    // Reset: the engine goes to type 0 and warns first.
    Post(engine->GetHandle(), cDynamicsUnitClient::cTypeMethod, three, 1);
    Pump();
    client->ResetUnit();
    Pump();
    EXPECT_EQ(DYN_TYPE_MBC_FOUR, engine->GetType());
    EXPECT_GE(warnings, 1);

    // Insert bypass 1 reads as not in.
    const UBYTE bypassed[1] = {1}, notBypassed[1] = {0};
    Post(client->GetHandle(), cDynamicsUnitClient::cInsertBypassMethod, bypassed, 1);
    Post(client->GetHandle(), cDynamicsUnitClient::cInsertBypassMethod, notBypassed, 1);
    Pump();
    EXPECT_EQ((std::vector<bool>{false, true}), insertIn);
    EXPECT_TRUE(client->mInsertIn.load());
}

TEST_F(DynamicsRackTest, Messages_PassOnAndShortOnesAreRefused)
{
    cDynamicsUnitClient* client = Client(0);
    mProbe = std::make_unique<cProbeObject>("Dynamics Client Probe", 8);
    for (UWORD method : {cDynamicsUnitClient::cTypeMethod, cDynamicsUnitClient::cSideChainMethod,
                         cDynamicsUnitClient::cInsertBypassMethod})
        Subscribe(*client, *mProbe, method, method);
    mProbe->ClearReceived();
    int typeChanges = 0, sources = 0, insertIn = 0;
    QObject listening;
    QObject::connect(client, &cDynamicsUnitClient::DynamicsTypeChanged, &listening, [&] { ++typeChanges; });
    QObject::connect(client, &cDynamicsUnitClient::NetworkSelectedSource, &listening, [&] { ++sources; });
    QObject::connect(client, &cDynamicsUnitClient::InsertIn, &listening, [&](bool) { ++insertIn; });

    // The current type is passed on but changes nothing.
    const UBYTE four[1] = {DYN_TYPE_MBC_FOUR};
    Post(client->GetHandle(), cDynamicsUnitClient::cTypeMethod, four, 1);
    Pump();
    EXPECT_EQ(1u, mProbe->ReceivedWith(cDynamicsUnitClient::cTypeMethod).size());
    EXPECT_EQ(0, typeChanges);

    mProbe->ClearReceived();
    UBYTE record[18] = {};
    cTraceCapture trace;
    Post(client->GetHandle(), cDynamicsUnitClient::cSideChainMethod, record, 17);
    Post(client->GetHandle(), cDynamicsUnitClient::cTypeMethod, nullptr, 0);
    Post(client->GetHandle(), cDynamicsUnitClient::cInsertBypassMethod, nullptr, 0);
    Pump();
    EXPECT_TRUE(mProbe->Received().empty());
    EXPECT_EQ(0, sources);
    EXPECT_EQ(0, insertIn);
    EXPECT_TRUE(client->mSideChainMBCSelfKeyed[0].load());
    EXPECT_GE(trace.CountPrinted(client->GetName()), 3);
}

TEST_F(DynamicsRackTest, ControlLinks_OfflineThenThroughIntermediates)
{
    cDynamicsUnitClient* client = Client(0);
    char name[cDynamicsUnitClient::cLinkNameSize];
    mRack->SetTargetHostName("");
    client->GetCCNameToLinkTo(name, 59);
    EXPECT_STREQ("Dynamics Unit 01", name);
    EXPECT_EQ(4161, client->GetCCValueParamToLinkTo(59));
    EXPECT_EQ(4221, client->GetCCRangeParamToLinkTo(59));
    EXPECT_EQ(4102, client->GetCCValueParamToLinkTo(0));
    EXPECT_EQ(nullptr, client->GetCCIntermediate(59));
    {
        cTraceCapture trace;
        client->GetCCNameToLinkTo(name, 60);
        EXPECT_STREQ("", name);
        EXPECT_EQ(0, client->GetCCValueParamToLinkTo(60));
        EXPECT_TRUE(trace.Contains("60 is not a parameter point"));
    }

    cLinkCommandRecorder links;
    client->SetTargetHostNameAndLink("Tarvex7/");
    EXPECT_EQ((std::vector<std::string>{
                  "Tarvex7/Dynamics Unit 01 0x1001 -> Dynamics Unit Client 01 0x1001 sync 1 remove 0 bidirectional 1",
                  "Tarvex7/Dynamics Unit 01 0x1002 -> Dynamics Unit Client 01 0x1002 sync 1 remove 0 bidirectional 1",
                  "Dynamics Unit Client 01 0x1004 -> Tarvex7/Dynamics Unit 01 0x1004 sync 0 remove 0 bidirectional 0",
                  "Tarvex7/Dynamics Unit 01 0x1005 -> Dynamics Unit Client 01 0x1005 sync 0 remove 0 bidirectional 0"}),
              links.Lines());
    links.Clear();
    client->GetCCNameToLinkTo(name, 6);
    EXPECT_STREQ("Dyn 01 Continuous Control Intermediate 07", name);
    EXPECT_EQ(4096, client->GetCCValueParamToLinkTo(6));
    EXPECT_EQ(4098, client->GetCCRangeParamToLinkTo(6));
    EXPECT_NE(KVNet::cNoHandle, Handle(name));
    EXPECT_EQ(
        cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_FOUR, MBC_BAND_IN_2),
        const_cast<cDynamicsUnitClient::cDyncCCIntermediate*>(client->GetCCIntermediate(6))->ReadControllerValue());
    EXPECT_EQ((std::vector<std::string>{
                  "Tarvex7/Dynamics Unit 01 0x1048 -> Dyn 01 Continuous Control Intermediate 07 0x1002 sync 1 remove 0 "
                  "bidirectional 0",
                  "Tarvex7/Dynamics Unit 01 0x100C -> Dyn 01 Continuous Control Intermediate 07 0x1000 sync 1 remove 0 "
                  "bidirectional 1"}),
              links.Lines());
    // Asked again: the same intermediate, no new links.
    links.Clear();
    client->GetCCNameToLinkTo(name, 6);
    EXPECT_TRUE(links.Lines().empty());

    // An empty prefix keeps the host's; the controls still go through intermediates.
    client->SetTargetHostNameAndLink("");
    client->SetCCName(name);
    EXPECT_STREQ("Tarvex7/Dynamics Unit 01", name);
    EXPECT_EQ(4096, client->GetCCValueParamToLinkTo(6));
    EXPECT_EQ(4u, links.Lines().size());

    // Another host: the intermediate's links move from the old unit to the new.
    links.Clear();
    client->SetTargetHostNameAndLink("Tarvex9/");
    const std::vector<std::string> moved = links.Lines();
    ASSERT_EQ(8u, moved.size());
    EXPECT_NE(std::string::npos, moved[4].find("Tarvex7/Dynamics Unit 01 0x1048 -> Dyn 01"));
    EXPECT_NE(std::string::npos, moved[4].find("remove 1"));
    EXPECT_NE(std::string::npos, moved[5].find("Tarvex7/Dynamics Unit 01 0x100C"));
    EXPECT_NE(std::string::npos, moved[5].find("remove 1"));
    EXPECT_NE(std::string::npos, moved[6].find("Tarvex9/Dynamics Unit 01 0x1048 -> Dyn 01"));
    EXPECT_NE(std::string::npos, moved[7].find("Tarvex9/Dynamics Unit 01 0x100C"));
    EXPECT_NE(std::string::npos, moved[7].find("remove 0"));

    // A prefix that is no unit's is refused whole, never cut.
    links.Clear();
    cTraceCapture trace;
    client->SetTargetHostNameAndLink("AVeryLongHostNameIndeed/");
    client->SetTargetHostNameAndLink("a/b/");
    client->SetCCName(name);
    EXPECT_STREQ("Tarvex9/Dynamics Unit 01", name);
    EXPECT_TRUE(links.Lines().empty());
    EXPECT_EQ(2, trace.CountPrinted("is not a unit's prefix"));
}

TEST_F(DynamicsRackTest, InsertInLinks_FollowThePatchAndTheConfiguration)
{
    cDynamicsUnitClient* client = Client(2);
    cLinkCommandRecorder links;
    PatchMono({2});
    std::vector<std::string> lines = links.Lines();
    ASSERT_EQ(1, client->GetInsertInLinkCount());
    EXPECT_NE(lines.end(),
              std::find(lines.begin(), lines.end(),
                        "Insert 1, Input Channel 03 - Intermediate 0x1001 -> Dynamics Unit Client 03 0x1003 sync 1 "
                        "remove 0 bidirectional 0"));

    // A new mixer configuration undoes the old link before making it again.
    links.Clear();
    client->MixerConfigurationChanged(false);
    EXPECT_EQ((std::vector<std::string>{
                  "Insert 1, Input Channel 03 - Intermediate 0x1001 -> Dynamics Unit Client 03 0x1003 sync 1 remove 1 "
                  "bidirectional 0",
                  "Insert 1, Input Channel 03 - Intermediate 0x1001 -> Dynamics Unit Client 03 0x1003 sync 1 remove 0 "
                  "bidirectional 0"}),
              links.Lines());
    links.Clear();
    client->MixerConfigurationChanged(true);
    EXPECT_TRUE(links.Lines().empty());
    // The pair becomes stereo: the right-hand input links nothing.
    Perform(client->CreateFullyUnassignTasks());
    PatchMono({3});
    ASSERT_EQ(1, Client(3)->GetInsertInLinkCount());
    SetStereoInputPair(1, true);
    links.Clear();
    Client(3)->InputConfigurationChanged();
    EXPECT_EQ(0, Client(3)->GetInsertInLinkCount());
    ASSERT_EQ(1u, links.Lines().size());
    EXPECT_NE(std::string::npos, links.Lines()[0].find("remove 1"));

    // A mix channel insert links to its mix channel's intermediate.
    links.Clear();
    Perform(Insert(12, Send(eAudioSourceMonoAuxInsertSend, 1), Return(eAudioTargetMonoAuxInsertReturn, 1)));
    ASSERT_EQ(1, Client(12)->GetInsertInLinkCount());
    const UBYTE mix = mConfiguration.mMixer.GetNumberOfMixChannel(sChannelStripKey(eChannelStripMonoAux, 1));
    char expected[64];
    std::snprintf(expected, sizeof expected, "Insert, Mix Channel %02d - Intermediate 0x1001", int(mix) + 1);
    lines = links.Lines();
    EXPECT_NE(lines.end(), std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(expected) == 0; }));
}
} // namespace DynamicsRackTest
