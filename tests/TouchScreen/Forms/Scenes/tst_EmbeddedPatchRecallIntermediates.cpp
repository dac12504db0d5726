// The embedded recall editor's two network objects against the engine's real
// scene manager and embedded recall object: reading the edited scene, adding
// and removing recalls, the scene transfer's bounds, and the target names
// per kind of unit (other units' managers stand in as probe objects).

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cExpectedTraces.h"
#include "TouchScreen/Forms/Scenes/cEngineScenesFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cEmbeddedPatchRecall.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/iEmbeddedPatchRecallOwner.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EmbeddedIntermediatesTest
{
using tBytes = std::vector<UBYTE>;

// The popup as the intermediates see it: its choices, and what it was handed.
class cOwnerStandIn : public iEmbeddedPatchRecallOwner
{
public:
    // The editor reads these getters through the interface reference, so a test changes its
    // choices just by setting the public members below, and the next tick or add sees them.
    UWORD GetStoreSceneNumber() const override { return mStoreScene; }
    UWORD GetAddSceneNumber() const override { return mAddScene; }
    double GetDelayTime() const override { return mDelay; }
    std::string GetUnitName() const override { return mUnitName; }
    // Counts each delivery, so a test can tell a second reading of the same scene from none at
    // all. The records are cleared before reading, so nothing from an earlier scene can be
    // mistaken for part of this one.
    void GotNewPatch(const cDedodUriScene& scene) override
    {
        ++mScenes;
        mLastName = scene.mHeader.mName;
        mRecords.clear();
        mRecordsRead = EmbeddedRecallRecords::Read(scene.mData, mRecords);
    }
    void SetAddPatchName(const std::string& name) override { mNames.push_back(name); }
    void AddRefused() override { ++mAddsRefused; }

    // Stands for no scene selected: a test that leaves it as it is expects nothing to be asked of
    // the scene manager.
    UWORD mStoreScene = 0xFFFE;
    UWORD mAddScene = 0;
    double mDelay = 0;
    std::string mUnitName = "Local Unit";
    int mScenes = 0;
    std::string mLastName;
    bool mRecordsRead = false;
    std::vector<sEmbeddedRecallRecord> mRecords;
    std::vector<std::string> mNames;
    int mAddsRefused = 0;
};

// Gives EmbeddedSceneTransfer, which does not derive from cEngineScenesFixture, the same status
// bytes as the tests that do.
tBytes RecallStatus(UBYTE version, UWORD target, UWORD delay, const std::string& unit)
{
    return cEngineScenesFixture::RecallStatus(version, target, delay, unit);
}

// Writes unit:target@delay with a space after each record, so the expected strings end in a space.
// Target and delay are the raw values: "Stage B:4@512 " is the row a user reads as scene 5 after
// 2.0 s.
std::string Describe(const std::vector<sEmbeddedRecallRecord>& records)
{
    std::string text;
    for (const sEmbeddedRecallRecord& record : records)
        text += record.mUnitName + ":" + std::to_string(record.mTarget) + "@" + std::to_string(record.mDelay) + " ";
    return text;
}
} // namespace EmbeddedIntermediatesTest

using namespace EmbeddedIntermediatesTest;

class EmbeddedIntermediates : public cEngineScenesFixture
{
protected:
    // The expected traces are in place before a test can make a name intermediate, whose failed
    // seek or links would trace. The recall object is made and pumped here, so a scene
    // intermediate made later can find it.
    void SetUp() override
    {
        cEngineScenesFixture::SetUp();
        // No unit is on this world's network: a name intermediate's seek of
        // its unit's manager, or its links to the unit's managers, find
        // nothing and say so (its manager is then handed to it here).
        mNoUnits = std::make_unique<cExpectedTraces>(std::vector<std::string>{"Failed To Find PEX 1/Patch Manager",
                                                                              "Failed To Find Amp Rack/Patch Manager",
                                                                              "Could not Connect to Unit"});
        mRecall = std::make_unique<cEmbeddedPatchRecall>();
        Pump();
    }
    // The intermediates go first, while the manager and the recall object they talk to still
    // exist. The expected traces go last, after the base has shut down, so that a trace made
    // during the teardown is still covered.
    void TearDown() override
    {
        mNames.reset();
        mScene.reset();
        mUnitManager.reset();
        mRecall.reset();
        cEngineScenesFixture::TearDown();
        mNoUnits.reset();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    // Takes the name before the recalls, the other way round from the base's method, so that a
    // long list of recalls can end the call.
    void PutScene(UWORD number, const char* name, const std::vector<tBytes>& recalls)
    {
        cEngineScenesFixture::PutScene(number, recalls, name);
    }
    void MakeSceneIntermediate()
    {
        mScene = std::make_unique<cEmbeddedPatchRecallInt>(mOwner, "");
        // The pump delivers the answers to the searches for the recall object and the scene
        // manager, which the tests rely on before their first tick.
        Pump();
    }
    // A reply from the unit's manager stand-in to the name intermediate.
    void FromUnit(UWORD method, const tBytes& payload)
    {
        Post(mNames->GetHandle(), method, payload.data(), int(payload.size()), mUnitManager->GetHandle());
        Pump();
    }
    // A name intermediate whose manager on the unit is a probe found in this process.
    void MakeNameIntermediateOnUnit(const char* unit, eBoxType type)
    {
        mUnitManager = std::make_unique<cProbeObject>("Unit Patch Manager", 4);
        mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(mOwner, gSystemBuilder, "", unit, type);
        // Calls the found callback by hand with the probe's handle, because the intermediate's own
        // search cannot succeed in this world. From here on its requests arrive at the probe,
        // where the tests can read them.
        mNames->FoundObject("Unit Patch Manager", 0, mUnitManager->GetHandle());
        Pump();
    }

    std::unique_ptr<cExpectedTraces> mNoUnits;
    cOwnerStandIn mOwner;
    std::unique_ptr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<cEmbeddedPatchRecallInt> mScene;
    std::unique_ptr<cProbeObject> mUnitManager;
    std::unique_ptr<cEmbeddedPatchRecallPatchNameInt> mNames;
};

TEST_F(EmbeddedIntermediates, ReadsTheStoreSceneWhenItChanges_OnlyVersionOneRecalls_NoneWithoutAScene)
{
    // The three records have the ordinals 0, 1 and 2. The one of version 2 is left out of the list
    // but keeps its ordinal, so the two listed rows carry 0 and 2.
    PutScene(3, "Act One",
             {RecallStatus(1, 4, 512, "Stage B"), RecallStatus(2, 9, 0, "Other"), RecallStatus(1, 0, 0, "Local Unit")});
    PutScene(4, "Empty", {});
    MakeSceneIntermediate();
    ASSERT_TRUE(mScene->IsRecallObjectFound());
    ASSERT_TRUE(mScene->IsSceneManagerFound());

    // No scene selected: nothing asked.
    Ticks(3);
    EXPECT_EQ(mOwner.mScenes, 0);

    mOwner.mStoreScene = 3;
    Ticks(3);
    ASSERT_EQ(mOwner.mScenes, 1);
    EXPECT_EQ(mOwner.mLastName, "Act One");
    EXPECT_TRUE(mOwner.mRecordsRead);
    EXPECT_EQ(Describe(mOwner.mRecords), "Stage B:4@512 Local Unit:0@0 ");
    // The second listed is the third recall record: removing it names 2.
    ASSERT_EQ(mOwner.mRecords.size(), 2u);
    EXPECT_EQ(mOwner.mRecords[1].mOrdinal, 2);
    Ticks(3);
    EXPECT_EQ(mOwner.mScenes, 1) << "the same scene is not read again";

    mOwner.mStoreScene = 4;
    Ticks(3);
    ASSERT_EQ(mOwner.mScenes, 2);
    EXPECT_TRUE(mOwner.mRecords.empty());

    // A scene never stored reads as empty too.
    mOwner.mStoreScene = 200;
    Ticks(3);
    // The owner is told about the unstored scene as well. Without that delivery the popup would go
    // on showing the recalls of the scene selected before.
    ASSERT_EQ(mOwner.mScenes, 3);
    EXPECT_TRUE(mOwner.mRecords.empty());
}

// Two messages make an add: the target, delay and unit name go to the recall object, then the
// scene manager is told to add that object to the scene. The order matters, since the second
// message names only the scene and the object, and the record takes its values from what the
// object then holds.
TEST_F(EmbeddedIntermediates, AddSetsTheRecallAndAppendsItsRecord_ThenTheSceneIsReadAgain)
{
    PutScene(7, "Act Two", {RecallStatus(1, 1, 256, "Stage A")});
    MakeSceneIntermediate();
    mOwner.mStoreScene = 7;
    Ticks(3);
    ASSERT_EQ(mOwner.mRecords.size(), 1u);

    mOwner.mAddScene = 4;
    mOwner.mDelay = 90.5;
    mOwner.mUnitName = "Stage B";
    mScene->StoreEmbeddedRecall();
    // Nothing has been pumped since the call, so the manager's reply cannot have arrived and the
    // wait is still on.
    EXPECT_TRUE(mScene->IsWaitingForAdd());
    Ticks(5);
    EXPECT_FALSE(mScene->IsWaitingForAdd());
    EXPECT_EQ(mRecall->GetNumber(), 4);
    // 90.5 × 256 = 23168. The same number must come back in the re-read scene's record, which the
    // next check confirms.
    EXPECT_EQ(mRecall->GetDelay(), 23168) << "90.5 s in 1/256 s";
    EXPECT_EQ(Describe(mOwner.mRecords), "Stage A:1@256 Stage B:4@23168 ");

    // 59.9 s: the integer part of seconds times 256.
    mOwner.mDelay = 59.9;
    mScene->StoreEmbeddedRecall();
    Ticks(5);
    // 59.9 × 256 = 15334.4, and the fraction is dropped because the delay is held as a whole
    // number.
    EXPECT_EQ(mRecall->GetDelay(), 15334);
}

TEST_F(EmbeddedIntermediates, RemoveSendsTheIndexAmongAllRecallRecords_AndTheListIsReadAgain)
{
    PutScene(2, "Three", {RecallStatus(1, 1, 0, "A"), RecallStatus(1, 2, 0, "B"), RecallStatus(1, 3, 0, "C")});
    MakeSceneIntermediate();
    mOwner.mStoreScene = 2;
    Ticks(3);
    ASSERT_EQ(Describe(mOwner.mRecords), "A:1@0 B:2@0 C:3@0 ");
    // The argument is a record's ordinal, not its row. All three records are of version 1 here, so
    // the two agree and 1 means B; with a version 2 record in between they would differ, as for
    // mOrdinal in the first test.
    mScene->DeleteEmbeddedPatchRecall(1);
    Ticks(3);
    EXPECT_EQ(Describe(mOwner.mRecords), "A:1@0 C:3@0 ");
}

TEST_F(EmbeddedIntermediates, NothingIsAddedWhileTheRecallObjectIsMissing)
{
    // Removed and pumped before the intermediate exists, so that its search finds no recall object
    // while the scene manager still answers.
    mRecall.reset();
    Pump();
    cTraceCapture trace;
    MakeSceneIntermediate();
    Ticks(3);
    EXPECT_FALSE(mScene->IsRecallObjectFound());
    EXPECT_TRUE(mScene->IsSceneManagerFound());
    mOwner.mStoreScene = 1;
    mScene->StoreEmbeddedRecall();
    EXPECT_FALSE(mScene->IsWaitingForAdd());
}

// A scene manager stand-in that answers the transfer as the test says.
class EmbeddedSceneTransfer : public cRouterFixture
{
protected:
    // Both probes take the names the intermediate searches for and must exist before it does. The
    // store scene is set after the pump, once both are found, so the one tick sends the download
    // request. Each test therefore starts with scene 5 asked for and no reply given.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mRecallObject = std::make_unique<cProbeObject>(cEmbeddedSceneRecallObjectName, 4);
        mManager = std::make_unique<cProbeObject>(SceneManagerProtocol::cName, 16);
        mScene = std::make_unique<cEmbeddedPatchRecallInt>(mOwner, "");
        Pump();
        mOwner.mStoreScene = 5;
        Tick();
        ASSERT_EQ(mManager->ReceivedWith(cSceneManager::DOWNLOAD_COMMAND).size(), 1u);
    }
    void TearDown() override
    {
        mScene.reset();
        mManager.reset();
        mRecallObject.reset();
        cRouterFixture::TearDown();
    }

public:
    // Public, like the helpers below, because the case lambdas in the malformed transfer test call
    // it through an EmbeddedSceneTransfer reference, and a derived test class may not reach
    // protected members through a reference to its base.
    void Reply(UWORD method, const tBytes& payload)
    {
        Post(mScene->GetHandle(), method, payload.data(), int(payload.size()), mManager->GetHandle());
        Pump();
    }
    // Plays the first part of a transfer in the order the intermediate expects: one header, then
    // one message for each filter area. After it the intermediate waits for the four-byte data
    // length, and then for the data itself.
    void HeaderAndFilters(const char* name)
    {
        cSceneHeader header;
        header.SetName(name);
        cKVNetMessage message;
        header.CreateKVNetMessage(message);
        Reply(M_REPLY_OK, tBytes(message.Data(), message.Data() + message.mLength));
        cDedodUriSceneSafesOrRecallFilter filter;
        for (int area = 0; area < cDedodUriSceneSafesOrRecallFilter::cNumberOfAreaMessages; ++area)
        {
            filter.AddAreaToKVNetMessage(area, message);
            Reply(M_REPLY_OK, tBytes(message.Data(), message.Data() + message.mLength));
        }
    }
    // Most significant byte first: Long(4) gives 0, 0, 0, 4.
    static tBytes Long(ULONG value)
    {
        return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
    }
    // Builds the data with the real cSceneData, so the record has the layout the reader expects. A
    // failure is reported with EXPECT because the ASSERT macros cannot be used in a function that
    // returns a value.
    static tBytes OneRecallRecord()
    {
        cSceneData data;
        const tBytes status = RecallStatus(1, 8, 512, "Stage B");
        EXPECT_TRUE(data.AddRecord(cEmbeddedSceneRecallObjectName, status.data(), ULONG(status.size())));
        return tBytes(data.mData.get(), data.mData.get() + data.mLength);
    }

protected:
    cOwnerStandIn mOwner;
    std::unique_ptr<cProbeObject> mRecallObject;
    std::unique_ptr<cProbeObject> mManager;
    std::unique_ptr<cEmbeddedPatchRecallInt> mScene;
};

TEST_F(EmbeddedSceneTransfer, ZeroLengthCompletesAtTheLengthReply)
{
    HeaderAndFilters("Zero");
    EXPECT_EQ(mOwner.mScenes, 0);
    // A length of zero means no data message will follow, so the scene has to be handed over now.
    // Waiting for data would only end at the timeout.
    Reply(M_REPLY_OK, Long(0));
    EXPECT_EQ(mOwner.mScenes, 1);
    EXPECT_FALSE(mScene->IsWaitingForScene());
    EXPECT_EQ(mOwner.mLastName, "Zero");
}

TEST_F(EmbeddedSceneTransfer, DataInSlicesCompletesAtTheAnnouncedLength)
{
    const tBytes data = OneRecallRecord();
    HeaderAndFilters("Sliced");
    Reply(M_REPLY_OK, Long(ULONG(data.size())));
    // Five bytes end inside the record. The intermediate must keep them and hand over nothing
    // until the rest brings the total to the announced length.
    Reply(M_REPLY_OK, tBytes(data.begin(), data.begin() + 5));
    EXPECT_EQ(mOwner.mScenes, 0);
    Reply(M_REPLY_OK, tBytes(data.begin() + 5, data.end()));
    ASSERT_EQ(mOwner.mScenes, 1);
    EXPECT_EQ(Describe(mOwner.mRecords), "Stage B:8@512 ");
}

// Each case breaks the transfer at a different stage: header, filter, length, data, or an outright
// refusal. All must end alike, with exactly one delivery without records and no wait left over, so
// the popup is not stuck on a scene that cannot come.
TEST_F(EmbeddedSceneTransfer, MalformedTransfersEndAsAnEmptyScene)
{
    const struct
    {
        const char* mCase;
        std::function<void(EmbeddedSceneTransfer&)> mSend;
    } cases[] = {
        {"short header", [](EmbeddedSceneTransfer& t) { t.Reply(M_REPLY_OK, tBytes(20, 0)); }},
        {"short filter",
         [](EmbeddedSceneTransfer& t) {
             cSceneHeader header;
             cKVNetMessage message;
             header.CreateKVNetMessage(message);
             t.Reply(M_REPLY_OK, tBytes(message.Data(), message.Data() + message.mLength));
             t.Reply(M_REPLY_OK, tBytes(1, 0));
         }},
        {"length too large",
         [](EmbeddedSceneTransfer& t) {
             t.HeaderAndFilters("Big");
             // One more than the largest scene data allowed, so the transfer must stop at the
             // announcement itself, before any data.
             t.Reply(M_REPLY_OK, Long(cSceneData::cMaxLength + 1));
         }},
        {"slice past the length",
         [](EmbeddedSceneTransfer& t) {
             t.HeaderAndFilters("Past");
             t.Reply(M_REPLY_OK, Long(4));
             // Eight bytes against an announced four: the slice must be refused as a whole, and
             // not cut to fit.
             t.Reply(M_REPLY_OK, tBytes(8, 0));
         }},
        {"refused", [](EmbeddedSceneTransfer& t) { t.Reply(M_REPLY_FAIL, {}); }},
    };
    // Starts at the scene SetUp asked for. It is raised before use, so the second case runs on
    // scene 6; the same number again would not start a new download.
    UWORD scene = 5;
    for (const auto& c : cases)
    {
        cTraceCapture trace;
        // The owner is shared by all the cases, so the check is for one more delivery than before,
        // not for a fixed number.
        const int before = mOwner.mScenes;
        c.mSend(*this);
        EXPECT_EQ(mOwner.mScenes, before + 1) << c.mCase;
        EXPECT_TRUE(mOwner.mRecords.empty()) << c.mCase;
        EXPECT_FALSE(mScene->IsWaitingForScene()) << c.mCase;
        // The next scene starts a fresh transfer.
        mOwner.mStoreScene = ++scene;
        Tick();
    }
}

TEST_F(EmbeddedSceneTransfer, ASilentManagerIsGivenUpAfterAboutFiveSeconds)
{
    cTraceCapture trace;
    // SetUp's tick sent the request. The wait must still be on two ticks short of the limit and
    // over once the last two have passed, which pins the timeout from both sides.
    for (int tick = 0; tick < cEmbeddedPatchRecallInt::cReplyTimeoutTicks - 2; ++tick)
        Tick();
    EXPECT_TRUE(mScene->IsWaitingForScene());
    Tick();
    Tick();
    EXPECT_FALSE(mScene->IsWaitingForScene());
    // Giving up still hands the owner a scene, just as a malformed transfer does.
    EXPECT_EQ(mOwner.mScenes, 1);
}

TEST_F(EmbeddedSceneTransfer, NoAddWhileTheSceneIsStillComing)
{
    // The header and filters have come but the length has not, so the transfer is still open when
    // the add is tried.
    HeaderAndFilters("Coming");
    mOwner.mUnitName = "Stage B";
    cTraceCapture trace;
    EXPECT_FALSE(mScene->StoreEmbeddedRecall());
    Pump();
    // Both halves of an add are checked: neither the manager's command nor the recall object's
    // setting may go out.
    EXPECT_TRUE(mManager->ReceivedWith(cSceneManager::ADD_OBJECT_COMMAND).empty());
    EXPECT_TRUE(mRecallObject->ReceivedWith(NON_PARAMETER_BASE).empty());
    EXPECT_FALSE(mScene->IsWaitingForAdd());
}

// The recall object holds a unit name of at most 16 characters: one of 16
// goes whole, its NUL after it, behind the target and the delay; a longer
// one, or none, sends nothing.
TEST_F(EmbeddedSceneTransfer, AUnitNameOfSixteenIsSentWholeWithItsNul_ALongerOrEmptyOneNothing)
{
    HeaderAndFilters("Names");
    // Ends the transfer, so that an open download cannot be what refuses the adds below.
    Reply(M_REPLY_OK, Long(0));
    // Its two bytes differ, so a target sent in the wrong byte order would show.
    mOwner.mAddScene = 0x0102;
    mOwner.mDelay = 1.0;
    const struct
    {
        const char* mName;
        // Names of 17, 0 and 16 characters. The accepted one comes last because the probe keeps
        // all it receives: a setting sent earlier would spoil the empty checks of the refused
        // cases.
        bool mSent;
    } cases[] = {{"ABCDEFGHIJKLMNOPQ", false}, {"", false}, {"ABCDEFGHIJKLMNOP", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        mOwner.mUnitName = c.mName;
        cTraceCapture trace;
        EXPECT_EQ(mScene->StoreEmbeddedRecall(), c.mSent);
        Pump();
        const std::vector<cKVNetMessage> settings = mRecallObject->ReceivedWith(NON_PARAMETER_BASE);
        if (!c.mSent)
        {
            EXPECT_TRUE(settings.empty());
            EXPECT_TRUE(trace.Contains("refused"));
            continue;
        }
        ASSERT_EQ(settings.size(), 1u);
        // Two bytes of target, two of delay, then sixteen characters from offset 4, which puts the
        // NUL at offset 20.
        ASSERT_EQ(settings[0].mLength, 4 + 16 + 1);
        EXPECT_EQ(settings[0].GetDataBufferUWORD(0), 0x0102);
        EXPECT_EQ(settings[0].GetDataBufferUWORD(2), 256) << "one second in 1/256 s";
        EXPECT_STREQ(settings[0].GetDataBufferString(4), c.mName);
        EXPECT_EQ(settings[0].GetDataBufferUBYTE(20), 0);
    }
}

TEST_F(EmbeddedSceneTransfer, RefusedAddIsTracedAndTheSceneIsNotReadAgain)
{
    HeaderAndFilters("Add");
    Reply(M_REPLY_OK, Long(0));
    mOwner.mUnitName = "Stage B";
    mScene->StoreEmbeddedRecall();
    Pump();
    const std::vector<cKVNetMessage> settings = mRecallObject->ReceivedWith(NON_PARAMETER_BASE);
    ASSERT_EQ(settings.size(), 1u);
    // Four bytes of target and delay, then the seven characters of "Stage B" and their NUL. The
    // name takes only the room it needs and is not padded to sixteen.
    EXPECT_EQ(settings[0].mLength, 4 + 8);
    const std::vector<cKVNetMessage> adds = mManager->ReceivedWith(cSceneManager::ADD_OBJECT_COMMAND);
    ASSERT_EQ(adds.size(), 1u);
    // Two bytes of scene number, 21 characters of object name with a NUL, which reach offset 24,
    // and two closing bytes that are both zero.
    ASSERT_EQ(adds[0].mLength, 26);
    EXPECT_EQ(adds[0].GetDataBufferUWORD(0), 5);
    EXPECT_STREQ(adds[0].GetDataBufferString(2), "Embedded Scene Recall");
    EXPECT_EQ(adds[0].GetDataBufferUBYTE(24), 0);
    EXPECT_EQ(adds[0].GetDataBufferUBYTE(25), 0);

    cTraceCapture trace;
    Reply(M_REPLY_FAIL, {});
    EXPECT_TRUE(trace.Contains("Failed to add object to scene"));
    EXPECT_EQ(mOwner.mAddsRefused, 1) << "the popup gives Add back";
    Tick();
    // The one download is SetUp's. A refused add changed nothing in the scene, so there is nothing
    // to read again.
    EXPECT_EQ(mManager->ReceivedWith(cSceneManager::DOWNLOAD_COMMAND).size(), 1u);

    // An add the manager never answers is given up the same way.
    EXPECT_TRUE(mScene->StoreEmbeddedRecall());
    for (int tick = 0; tick < cEmbeddedPatchRecallInt::cReplyTimeoutTicks; ++tick)
        Tick();
    EXPECT_FALSE(mScene->IsWaitingForAdd());
    EXPECT_EQ(mOwner.mAddsRefused, 2);
}

// ---------------------------------------------------------------------------
// Target names
// ---------------------------------------------------------------------------

TEST_F(EmbeddedIntermediates, LocalUnitNamesTheTargetByItsSceneHeader_AndNoNameWhenRefused)
{
    PutScene(5, "Intro", {});
    mNames =
        std::make_unique<cEmbeddedPatchRecallPatchNameInt>(mOwner, gSystemBuilder, "", "Local Unit", eBoxTypeLocalUnit);
    Pump();
    ASSERT_TRUE(mNames->IsManagerFound());
    mOwner.mAddScene = 5;
    Ticks(2);
    ASSERT_EQ(mOwner.mNames, std::vector<std::string>({"Intro"}));
    // Out of range for the kind: nothing asked.
    mOwner.mAddScene = 500;
    Ticks(2);
    // The count stays at one, so a number out of range does not bring up "No Name" either; that is
    // kept for a question that was asked and failed.
    EXPECT_EQ(mOwner.mNames.size(), 1u);
}

TEST_F(EmbeddedIntermediates, PEXNamesAreFourteenBytes_AndAskedOneBased)
{
    MakeNameIntermediateOnUnit("PEX 1", eBoxTypePEX);
    mOwner.mAddScene = 9;
    Tick();
    const std::vector<cKVNetMessage> asked = mUnitManager->ReceivedWith(259);
    ASSERT_EQ(asked.size(), 1u);
    // The popup's number counts from zero and the unit's from one, so 9 is asked as 10, and 11
    // below as 12.
    EXPECT_EQ(asked[0].GetDataBufferUWORD(0), 10);
    // The newest number is asked once the outstanding answer has come.
    mOwner.mAddScene = 11;
    Tick();
    EXPECT_EQ(mUnitManager->ReceivedWith(259).size(), 1u);
    // Six letters, eight NULs to fill the fourteen bytes, and a fifteenth byte that must not end
    // up in the name.
    tBytes name = {'V', 'o', 'c', 'a', 'l', 's', 0, 0, 0, 0, 0, 0, 0, 0, 'x'};
    FromUnit(M_REPLY_OK, name);
    Tick();
    ASSERT_EQ(mUnitManager->ReceivedWith(259).size(), 2u);
    EXPECT_EQ(mUnitManager->ReceivedWith(259)[1].GetDataBufferUWORD(0), 12);
    cTraceCapture trace;
    // Five bytes are fewer than the fourteen a name takes, so the reply counts as failed and no
    // part of it is shown.
    FromUnit(M_REPLY_OK, tBytes(5, 'a'));
    EXPECT_EQ(mOwner.mNames, std::vector<std::string>({"Vocals", "No Name"}));
}

TEST_F(EmbeddedIntermediates, PalloxPatchIsDoneWhenTheCountsMeet_AndAFailShowsNoName)
{
    MakeNameIntermediateOnUnit("Amp Rack", eBoxTypePallox);
    mOwner.mAddScene = 3;
    Tick();
    const std::vector<cKVNetMessage> asked = mUnitManager->ReceivedWith(0x4005);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mLength, 1);
    EXPECT_EQ(asked[0].GetDataBufferUBYTE(0), 4);
    // The first reply carries the name and, at its end, the number of bytes still to come: 10. The
    // name is shown at once, but the request stays open until 6 and then 4 bytes have made up that
    // count.
    FromUnit(M_REPLY_OK, {'M', 'o', 'n', 'i', 't', 'o', 'r', 's', 0, 10});
    EXPECT_EQ(mOwner.mNames, std::vector<std::string>({"Monitors"}));
    FromUnit(M_REPLY_OK, tBytes(6, 1));
    EXPECT_TRUE(mNames->IsWaiting());
    FromUnit(M_REPLY_OK, tBytes(4, 1));
    EXPECT_FALSE(mNames->IsWaiting());

    mOwner.mAddScene = 4;
    Tick();
    FromUnit(M_REPLY_OK, {'S', 'i', 'd', 'e', 's', 0, 0, 0, 0, 40});
    // Fails with 40 bytes still outstanding. "Sides" has been shown by then and is followed by "No
    // Name", and the wait ends, so the next number can be asked.
    FromUnit(M_REPLY_FAIL, {});
    EXPECT_EQ(mOwner.mNames, std::vector<std::string>({"Monitors", "Sides", "No Name"}));
    EXPECT_FALSE(mNames->IsWaiting());
}

TEST_F(EmbeddedIntermediates, GorritNamesFillTheTableByIndex_NamedOnlyWhenAll250AreSet)
{
    mOwner.mAddScene = 2;
    mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(mOwner, gSystemBuilder, "", "Stage Box",
                                                                eBoxTypeGorritDedodUri);
    Pump();
    // Packs a block as the unit sends it: the number of names, the first slot, then for each slot
    // a name and a description, both ending in a NUL. Slots run on from the first, so names(50,
    // 200, "P") fills 200 to 249 with P200 to P249.
    auto names = [&](int count, int first, const std::string& stem) {
        tBytes payload = {UBYTE(count), UBYTE(first)};
        for (int i = 0; i < count; ++i)
        {
            const std::string name = stem + std::to_string(first + i);
            payload.insert(payload.end(), name.begin(), name.end());
            payload.push_back(0);
            payload.push_back('d');
            payload.push_back(0);
        }
        Post(mNames->GetHandle(), cEmbeddedPatchRecallPatchNameInt::cJorviNamesParameter, payload.data(),
             int(payload.size()));
        Pump();
    };
    // A reversed order makes position and slot differ: position 2 holds slot 249 - 2 = 247.
    // Looking the name up by position alone would give P2 and fail the last check.
    tBytes order(250);
    for (int i = 0; i < 250; ++i)
        order[size_t(i)] = UBYTE(249 - i);
    Post(mNames->GetHandle(), cEmbeddedPatchRecallPatchNameInt::cJorviOrderParameter, order.data(), 250);
    Pump();

    names(200, 0, "P");
    // The same slots again do not complete the table.
    names(49, 0, "Q");
    Tick();
    EXPECT_FALSE(mNames->AreJorviNamesComplete());
    EXPECT_TRUE(mOwner.mNames.empty());
    {
        // A block running past slot 249 is refused where it would pass it.
        cTraceCapture trace;
        // Slots 245 to 249 are filled before the block is refused at 250. By now 259 names have
        // been sent in all, yet only 205 slots are set, so a plain count of names would wrongly
        // call the table complete.
        names(10, 245, "R");
        EXPECT_TRUE(trace.Contains("Patch names past slot 249 refused"));
    }
    EXPECT_FALSE(mNames->AreJorviNamesComplete());
    // Fills the gap from 200 to 244 and replaces the R names in 245 to 249, which is why the
    // result is P247 and not R247.
    names(50, 200, "P");
    Tick();
    ASSERT_EQ(mOwner.mNames.size(), 1u);
    EXPECT_EQ(mOwner.mNames[0], "P247");
}

TEST_F(EmbeddedIntermediates, UnitNamesThatCannotPrefixAnObjectAreNotSought)
{
    // Empty, seventeen characters where a unit name has at most sixteen, and one with the slash
    // that separates the unit from the object in names such as "PEX 1/Patch Manager".
    const char* bad[] = {"", "Seventeen chars!!", "Stage/B"};
    for (const char* unit : bad)
    {
        cTraceCapture trace;
        mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(mOwner, gSystemBuilder, "", unit, eBoxTypePEX);
        Pump();
        EXPECT_FALSE(mNames->IsSeekPending()) << unit;
        EXPECT_FALSE(mNames->IsManagerFound()) << unit;
    }
}

TEST(EmbeddedRecallRows, UnitSceneAndDelayInMinutesAndTenths)
{
    // Targets are shown one higher, and delays are divided by 256 and shown to a tenth. 23168 is
    // 90.5 s, so 1m 30.5s; 15334 is about 59.898 s and shows as 59.9s, the value first entered;
    // 15360 is exactly 60 s, where the minutes begin.
    const struct
    {
        const char* mUnit;
        UWORD mTarget;
        UWORD mDelay;
        const char* mRow;
    } cases[] = {
        {"Stage B", 4, 512, "Stage B - Scene 5 - Delay 2.0s"},
        {"Local Unit", 0, 23168, "Local Unit - Scene 1 - Delay 1m 30.5s"},
        {"A", 499, 15334, "A - Scene 500 - Delay 59.9s"},
        {"A", 1, 15360, "A - Scene 2 - Delay 1m 0.0s"},
        {"A", 1, 0, "A - Scene 2 - Delay 0.0s"},
        {"A", 1, 61440, "A - Scene 2 - Delay 4m 0.0s"},
    };
    for (const auto& c : cases)
    {
        sEmbeddedRecallRecord record;
        record.mUnitName = c.mUnit;
        record.mTarget = c.mTarget;
        record.mDelay = c.mDelay;
        EXPECT_EQ(EmbeddedRecallRecords::RowText(record).toStdString(), c.mRow);
    }
}

// The constructor makes two links and the destructor sends the same two with remove set to 255.
// Without the second pair the unit would keep links to an object that is gone. The recorder has to
// exist before the intermediate, or the first pair would be missed.
TEST_F(EmbeddedIntermediates, StageBoxLinksAreMadeSyncedAndRemovedWhenTheIntermediateIsReplaced)
{
    cLinkCommandRecorder links;
    mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(mOwner, gSystemBuilder, "", "Stage Box",
                                                                eBoxTypeGorritDedodUri);
    mNames.reset();
    const std::string self = cEmbeddedPatchRecallPatchNameInt::cObjectName;
    EXPECT_EQ(
        links.Lines(),
        std::vector<std::string>({
            "Stage Box/Patch Order Manager 0x8000 -> " + self + " 0x1001 sync 1 remove 0 bidirectional 0",
            "Stage Box/Patch Name Description Manager 0x8001 -> " + self + " 0x1000 sync 1 remove 0 bidirectional 0",
            "Stage Box/Patch Order Manager 0x8000 -> " + self + " 0x1001 sync 1 remove 255 bidirectional 0",
            "Stage Box/Patch Name Description Manager 0x8001 -> " + self + " 0x1000 sync 1 remove 255 bidirectional 0",
        }));
    for (const sParameterLinkingCommand& command : links.Commands())
        EXPECT_EQ(command.mNotFoundHandler, &cEmbeddedPatchRecallPatchNameInt::CallBackFunction);
}

TEST_F(EmbeddedIntermediates, ANameThatNeverComesIsGivenUpAsNoName_AndTheNextNumberIsAsked)
{
    MakeNameIntermediateOnUnit("PEX 1", eBoxTypePEX);
    mOwner.mAddScene = 0;
    Tick();
    // Changed while number 0 is still unanswered. It must wait its turn: one "No Name" for the
    // lost question, then one new request, sent as 1 + 1 = 2.
    mOwner.mAddScene = 1;
    cTraceCapture trace;
    Ticks(cEmbeddedPatchRecallPatchNameInt::cReplyTimeoutTicks);
    EXPECT_FALSE(mNames->IsWaiting());
    EXPECT_EQ(mOwner.mNames, std::vector<std::string>({"No Name"}));
    Tick();
    const std::vector<cKVNetMessage> asked = mUnitManager->ReceivedWith(259);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].GetDataBufferUWORD(0), 2);
}
