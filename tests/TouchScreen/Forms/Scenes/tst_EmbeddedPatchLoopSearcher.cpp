// The loop search over the engine's real scene manager, with the message
// pump on a thread of its own as in the program: chains through this
// engine's scenes, the origin compared in full, units that cannot be
// searched, refusing, silent and too old units, damaged records and cycles
// that never reach the origin; then the same over other units of this
// system, fake units over loopback.

#include "TouchScreen/Forms/Scenes/cEngineScenesFixture.h"
#include "TouchScreen/Forms/Scenes/cFakeSceneUnits.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/sUnit.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchLoopSearcher.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "TestSupport/WaitUntil.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace LoopSearcherTest
{
using tBytes = std::vector<UBYTE>;

// One recall record as the scene stores it: the scene to recall and the unit to recall it on.
// Version 1 is the one the search accepts; the tests of bad records pass 2.
tBytes Recall(UBYTE version, UWORD target, const std::string& unit)
{
    return cEngineScenesFixture::RecallStatus(version, target, 0, unit);
}

// The find string is what decides the unit's box type, while the name is what a recall refers to.
sUnit Found(const char* name, const char* findString)
{
    sUnit unit;
    unit.mUnitName = QString::fromLatin1(name);
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}
} // namespace LoopSearcherTest

using namespace LoopSearcherTest;

class EmbeddedLoopSearch : public cEngineScenesFixture
{
protected:
    void SetUp() override
    {
        cEngineScenesFixture::SetUp();
        mIdentification = std::make_unique<cIdentificationStandIn>();
        Pump();
        mSearch.mOriginUnitName = "FOH";
        // Reads mFound when the search asks for it, so a test can still fill the list after SetUp.
        mSearch.mFoundUnits = [this] { return mFound; };
    }
    void TearDown() override
    {
        mIdentification.reset();
        cEngineScenesFixture::TearDown();
    }
    // The search from this thread, the pump answering on its own.
    eEmbeddedPatchLoopSearcherStatus Run(UWORD origin, const std::string& unit, UWORD target)
    {
        mSearch.mOriginScene = origin;
        // Search blocks this thread until replies arrive, so the pump has to run on another one or
        // each request would time out. It lives for this call alone and is stopped before Run
        // returns, so tests can change scenes and settings between runs.
        cPumpThread pump([] { Pump(); });
        return cEmbeddedPatchLoopSearcher::Search(mSearch, unit, target);
    }

    std::unique_ptr<cIdentificationStandIn> mIdentification;
    QList<sUnit> mFound;
    sEmbeddedPatchLoopSearch mSearch;
};

TEST_F(EmbeddedLoopSearch, ChainsThroughThisEngine_FindTheOrigin_ComparedInFull)
{
    // Scene 9 recalls 8 here, which recalls the origin 4 (by name and as "Local Unit").
    PutScene(8, {Recall(1, 20, "Local Unit"), Recall(1, 4, "My Qirvo")});
    PutScene(9, {Recall(1, 8, "FOH")});
    PutScene(20, {});
    PutScene(4, {});
    PutScene(100, {});
    PutScene(300, {});
    // 300 is 256 + 44, so scenes 300 and 44 share their low byte. The chains through them would
    // mix up the two if the origin were compared by one byte.
    PutScene(44, {Recall(1, 300, "Local Unit")});
    PutScene(45, {Recall(1, 44, "Local Unit")});
    // The chain 9 to 8 to 4 is a loop for origin 4. For origin 5 the same chain ends at 4, which
    // recalls nothing, so there is none. Scene 8 recalls the empty scene 20 first, so the search
    // has to go on after a branch without a loop. A target equal to the origin is a loop by
    // itself.
    const struct
    {
        UWORD mOrigin;
        const char* mUnit;
        UWORD mTarget;
        eEmbeddedPatchLoopSearcherStatus mStatus;
    } cases[] = {
        {4, "Local Unit", 20, eLoopSearchNoLoop},         {4, "FOH", 8, eLoopSearchLoopDetected},
        {4, "Local Unit", 9, eLoopSearchLoopDetected},    {5, "Local Unit", 9, eLoopSearchNoLoop},
        {300, "Local Unit", 44, eLoopSearchLoopDetected}, {44, "Local Unit", 45, eLoopSearchLoopDetected},
        {300, "Local Unit", 45, eLoopSearchLoopDetected}, {4, "Local Unit", 4, eLoopSearchLoopDetected},
        {4, "Local Unit", 100, eLoopSearchNoLoop},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.mOrigin, c.mUnit, c.mTarget), c.mStatus) << c.mOrigin << " " << c.mUnit << " " << c.mTarget;
    // Scene 44 recalls 300, which holds nothing: 300 is no loop for an origin of 44's low byte.
    PutScene(45, {Recall(1, 44 + 256, "Local Unit")});
    EXPECT_EQ(Run(44, "Local Unit", 45), eLoopSearchNoLoop);
    // Searchers are counted while they exist; none may be left when a search has returned.
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::NumberOfPatchLoopSearchers(), 0);
}

TEST_F(EmbeddedLoopSearch, UnitsThatCannotBeSearchedEndWithNotAllReached)
{
    // A unit of a type that is not searched, one with an unknown find string and one that is
    // listed but not connected. "Nobody" is missing from the list altogether.
    mFound = {Found("Amp", UnitFind::cPEX), Found("Odd", "Other Find"), Found("Box", UnitFind::cGorritDedodUri)};
    PutScene(1, {Recall(1, 3, "Amp")});
    PutScene(2, {Recall(1, 3, "Odd")});
    PutScene(3, {Recall(1, 3, "Box")});
    PutScene(4, {Recall(1, 3, "Nobody")});
    cTraceCapture trace;
    for (UWORD scene : {1, 2, 3, 4})
        EXPECT_EQ(Run(10, "Local Unit", scene), eLoopSearchNotAllUnitsReached) << scene;
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Amp", "FOH", mFound), eBoxTypePEX);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Odd", "FOH", mFound), eBoxTypeNotFound);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("FOH", "FOH", mFound), eBoxTypeLocalUnit);
}

TEST_F(EmbeddedLoopSearch, DamagedOrForeignRecordsGiveTheRecordError)
{
    // The unit is the origin's own, so it is the version that stops the search and not an
    // unreachable unit.
    PutScene(1, {Recall(2, 3, "FOH")});
    // Two bytes, too short to hold a scene and a unit name.
    PutScene(2, {tBytes{1, 0}});
    // The unit name has 17 characters, and the record is rejected for it rather than searched
    // under a shortened name.
    PutScene(3, {Recall(1, 3, "Seventeen chars!!")});
    cTraceCapture trace;
    for (UWORD scene : {1, 2, 3})
        EXPECT_EQ(Run(10, "Local Unit", scene), eLoopSearchRecordError) << scene;
    EXPECT_TRUE(trace.Contains("Unknown Embedded Patch Recall Get/Set Version 2"));
}

TEST_F(EmbeddedLoopSearch, ACycleThatNeverReachesTheOriginEnds)
{
    // Scenes 1 and 2 recall each other and origin 10 is not among them. The search must still come
    // to an end, and it reports that it could not finish rather than that there is no loop.
    PutScene(1, {Recall(1, 2, "Local Unit")});
    PutScene(2, {Recall(1, 1, "Local Unit")});
    cTraceCapture trace;
    EXPECT_EQ(Run(10, "Local Unit", 1), eLoopSearchNotAllUnitsReached);
    // A chain deeper than the cap ends the same way.
    for (UWORD scene = 100; scene < 100 + cEmbeddedPatchLoopSearcher::cMaximumDepth + 2; ++scene)
        PutScene(scene, {Recall(1, UWORD(scene + 1), "Local Unit")});
    // The loop above stores cMaximumDepth + 2 scenes, each recalling the next, so the chain is
    // still going when the depth is used up.
    EXPECT_EQ(Run(10, "Local Unit", 100), eLoopSearchNotAllUnitsReached);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::NumberOfPatchLoopSearchers(), 0);
}

TEST_F(EmbeddedLoopSearch, RefusingSilentAndTooOldUnitsAreNotReached)
{
    PutScene(1, {});
    cTraceCapture trace;
    mIdentification->mAnswer = cIdentificationStandIn::eAnswer::eRefuse;
    // A wait far longer than a loaded machine takes for the refusal.
    mSearch.mWaitMs = cWaitBoundMs;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Run(10, "Local Unit", 1), eLoopSearchNotAllUnitsReached);
    // Ending in under half the allowed wait shows that the refusal itself ended the search and not
    // the timeout.
    EXPECT_LT(timer.elapsed(), cWaitBoundMs / 2) << "a refusal wakes the waiter";

    mIdentification->mAnswer = cIdentificationStandIn::eAnswer::eSilent;
    // Silence costs the whole wait, so it is made short here. The check below accepts 250 ms to
    // leave room for timer rounding.
    mSearch.mWaitMs = 300;
    timer.restart();
    EXPECT_EQ(Run(10, "Local Unit", 1), eLoopSearchNotAllUnitsReached);
    EXPECT_GE(timer.elapsed(), 250);

    mIdentification->mAnswer = cIdentificationStandIn::eAnswer::eVersion;
    mSearch.mWaitMs = 5000;
    EXPECT_EQ(Run(10, "Local Unit", 1), eLoopSearchNoLoop);
    mIdentification->mVersion = "V1.4X - Rev. 2";
    EXPECT_EQ(Run(10, "Local Unit", 1), eLoopSearchNotAllUnitsReached);
}

// The units a recall can name, by their numbers: this engine by its own
// names, the others by their find strings (the first matching name in list
// order), and any other unit not found; and the numbers of the outcomes.
TEST(EmbeddedLoopSearchTables, BoxTypesByNameAndFindString_AndTheOutcomes)
{
    // The find strings are written out here and not taken from the UnitFind constants, so a change
    // to a constant fails this test.
    const QList<sUnit> found{Found("Rack", "Pallox Find"), Found("Stage", "Gorrit Dedoduri Find"),
                             Found("Amp", "PEX Find"),     Found("Monitors", "ZEM Find"),
                             Found("Odd", "Other Find"),   Found("Twice", "Other Find"),
                             Found("Twice", "PEX Find")};
    // "Twice" is listed first with an unknown find string and then with the PEX one, and gives 3:
    // an entry of unknown type is passed over and the next one of that name is tried. "My Qirvo"
    // and "Local Unit" give 0 without being in the list.
    const struct
    {
        const char* mUnit;
        int mType;
    } cases[] = {
        {"Local Unit", 0}, {"My Qirvo", 0}, {"FOH", 0}, {"Rack", 1},   {"Stage", 2},
        {"Amp", 3},        {"Monitors", 4}, {"Odd", 5}, {"Nobody", 5}, {"Twice", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(cEmbeddedPatchLoopSearcher::GetBoxType(c.mUnit, "FOH", found)), c.mType) << c.mUnit;
    // The outcomes are pinned by number, so reordering the enum fails here.
    EXPECT_EQ(int(eLoopSearchNoLoop), 0);
    EXPECT_EQ(int(eLoopSearchNotAllUnitsReached), 1);
    EXPECT_EQ(int(eLoopSearchLoopDetected), 2);
    EXPECT_EQ(int(eLoopSearchRecordError), 3);
}

TEST(EmbeddedLoopSearchVersion, DigitsAfterTheLastVWithinTheText)
{
    // 1.5 is the lowest version accepted. The last capital V counts: "VV1.7" is read as 1.7, and
    // "V1.6 V1.2" as 1.2 and so refused. The small v in "Rev." is not taken for one. Without a V,
    // or without a digit on both sides of the point, the text is unsupported.
    const struct
    {
        const char* mText;
        bool mSupported;
    } cases[] = {
        {"V1.5", true},  {"V1.6X - Rev. 3", true}, {"V2.0", true},  {"V1.4", false},
        {"V0.9", false}, {"V1.", false},           {"V1", false},   {"", false},
        {"1.6", false},  {"Va.b", false},          {"VV1.7", true}, {"V1.6 V1.2", false},
    };
    // The length goes along with the text, and the digits must lie within it: "V1." ends before
    // its second digit and is refused.
    for (const auto& c : cases)
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::IsVersionSupported(c.mText, int(std::strlen(c.mText))), c.mSupported)
            << c.mText;
}

// ---------------------------------------------------------------------------
// Other units of this system over loopback
// ---------------------------------------------------------------------------

class EmbeddedLoopSearchOnUnits : public cTransportFixture
{
protected:
    using eIdentification = cFakeSceneUnits::eIdentification;
    // Four loopback addresses, so that the fake units can share one port. They also serve as the
    // unit names in the recalls and searches.
    static constexpr const char* cB = "127.0.0.1";
    static constexpr const char* cRefusing = "127.0.0.2";
    static constexpr const char* cSilent = "127.0.0.3";
    static constexpr const char* cOld = "127.0.0.4";

    void SetUp() override
    {
        cTransportFixture::SetUp();
        mUnits = std::make_unique<cFakeSceneUnits>();
        // Unit B: its scenes recall this system's scene 4 directly, through
        // "Local Unit" (B itself), the refusing unit, or each other.
        const quint16 port = mUnits->Make({
            {cB,
             eIdentification::eVersion,
             {{8, {Recall(1, 4, "FOH")}},
              {9, {Recall(1, 20, "Local Unit"), Recall(1, 10, "Local Unit")}},
              {10, {Recall(1, 4, "FOH")}},
              {11, {Recall(1, 12, "My Qirvo")}},
              {12, {}},
              {13, {Recall(1, 3, cRefusing)}},
              {1, {Recall(1, 2, "Local Unit")}},
              {2, {Recall(1, 1, "Local Unit")}},
              {20, {}},
              {30, {Recall(2, 4, "FOH")}},
              {31, {tBytes{1, 0}}},
              {60, {Recall(1, 300, "FOH")}}}},
            {cRefusing, eIdentification::eRefuse, {}},
            {cSilent, eIdentification::eSilent, {}},
            {cOld, eIdentification::eVersion, {{3, {}}}, "V1.4X - Rev. 2"},
        });
        // Make returns 0 when the units could not be set up; connecting would then be pointless.
        ASSERT_NE(port, 0);
        // The port has to be set before the connections are opened, as the fake units listen on
        // the one that Make returned.
        mManager->SetKVNetPort(port);
        for (const char* unit : {cB, cRefusing, cSilent, cOld})
            ASSERT_NE(mManager->OutgoingRemoteConnection(unit), KVNet::cNoConnection) << unit;
        mSearch.mOriginUnitName = "FOH";
        const QList<sUnit> found = mUnits->Found();
        // Captures a copy of the list, so the search does not reach into the fake units while it
        // runs.
        mSearch.mFoundUnits = [found] { return found; };
    }
    void TearDown() override
    {
        // The transport goes first, with the units still there at the other end of its
        // connections.
        cTransportFixture::TearDown();
        mUnits.reset();
    }
    eEmbeddedPatchLoopSearcherStatus Run(UWORD origin, const std::string& unit, UWORD target)
    {
        mSearch.mOriginScene = origin;
        // As with the local searches, the replies need a pump beside the blocked caller, and this
        // one ends with the call.
        cPumpThread pump([] { Pump(); });
        return cEmbeddedPatchLoopSearcher::Search(mSearch, unit, target);
    }

    std::unique_ptr<cFakeSceneUnits> mUnits;
    sEmbeddedPatchLoopSearch mSearch;
};

TEST_F(EmbeddedLoopSearchOnUnits, ChainsThroughOtherUnits)
{
    cTraceCapture trace;
    // The silent unit uses up the whole wait, so a short one keeps the table quick.
    mSearch.mWaitMs = 300;
    // Scene 9 on B recalls the empty scene 20 and then 10, which recalls scene 4 on "FOH", the
    // origin. The loop is found in the second branch, and just if "Local Unit" is taken as the
    // unit that holds the record and not as the one that started the search.
    const struct
    {
        UWORD mOrigin;
        const char* mUnit;
        UWORD mTarget;
        eEmbeddedPatchLoopSearcherStatus mStatus;
        const char* mWhat;
    } cases[] = {
        {4, cB, 20, eLoopSearchNoLoop, "no recall on B"},
        {4, cB, 8, eLoopSearchLoopDetected, "B recalls the origin"},
        {4, cB, 9, eLoopSearchLoopDetected, "\"Local Unit\" on B is B"},
        {4, cB, 11, eLoopSearchNoLoop, "\"My Qirvo\" on B is B, whose scene 12 holds none"},
        {4, cB, 13, eLoopSearchNotAllUnitsReached, "B recalls a refusing unit"},
        {4, cB, 1, eLoopSearchNotAllUnitsReached, "a cycle on B that never reaches the origin"},
        {4, cB, 30, eLoopSearchRecordError, "a record of version 2"},
        {4, cB, 31, eLoopSearchRecordError, "a damaged record"},
        {4, cB, 50, eLoopSearchNotAllUnitsReached, "B refuses a scene it does not hold"},
        // Not the origin: this engine's scene 300 is searched next, and this
        // engine has no scene manager here.
        {44, cB, 60, eLoopSearchNotAllUnitsReached, "scene 300 is not scene 44"},
        {300, cB, 60, eLoopSearchLoopDetected, "scene 300 is the origin"},
        {4, cRefusing, 3, eLoopSearchNotAllUnitsReached, "refuses its version"},
        {4, cSilent, 3, eLoopSearchNotAllUnitsReached, "never answers"},
        {4, cOld, 3, eLoopSearchNotAllUnitsReached, "too old"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.mOrigin, c.mUnit, c.mTarget), c.mStatus) << c.mWhat;
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::NumberOfPatchLoopSearchers(), 0);
}

TEST_F(EmbeddedLoopSearchOnUnits, ARefusalEndsAtOnce_SilenceAfterTheWait)
{
    // A wait far longer than a loaded machine takes for the refusal.
    mSearch.mWaitMs = cWaitBoundMs;
    QElapsedTimer timer;
    timer.start();
    // The same two bounds as for the local unit, now with the answer coming over a connection.
    EXPECT_EQ(Run(4, cRefusing, 3), eLoopSearchNotAllUnitsReached);
    EXPECT_LT(timer.elapsed(), cWaitBoundMs / 2) << "a refusal wakes the waiter";
    mSearch.mWaitMs = 300;
    timer.restart();
    EXPECT_EQ(Run(4, cSilent, 3), eLoopSearchNotAllUnitsReached);
    EXPECT_GE(timer.elapsed(), 250);
}

// Notes whether a searcher was given a reply by a connection's reader.
class cSearcherRepliesOnReaders : public iDeliveryObserver
{
public:
    // Registers itself with the router and takes itself out again when destroyed, so the router is
    // not left with a pointer to a dead observer.
    cSearcherRepliesOnReaders() { gRegistryRouter->SetDeliveryObserver(this); }
    ~cSearcherRepliesOnReaders() override { gRegistryRouter->SetDeliveryObserver(nullptr); }
    // A copy's destructor would remove the observer while the first object still counts on it.
    cSearcherRepliesOnReaders(const cSearcherRepliesOnReaders&) = delete;
    cSearcherRepliesOnReaders& operator=(const cSearcherRepliesOnReaders&) = delete;

    // Under the dispatch lock.
    void MessageDelivering(const cKVNetMessage& message) override
    {
        // Answers with a version or a scene come as OK replies; other messages are of no interest
        // here.
        if (message.mMethod != M_REPLY_OK)
            return;
        // The router's dispatch lock is held, which keeps the object from going away between this
        // lookup and the cast.
        const cNetObject* const object = gRegistryRouter->GetObject(message.mDestination);
        if (dynamic_cast<const cEmbeddedPatchLoopSearcher*>(object) == nullptr)
            return;
        // 16 bytes is the longest thread name Linux keeps, closing zero included.
        char name[16] = {};
        ::pthread_getname_np(::pthread_self(), name, sizeof(name));
        // Just the first nine characters are compared, so a reader may have more after them in its
        // name.
        if (std::strncmp(name, "KVNetRecv", 9) == 0)
            mByReader = true;
    }
    bool ByReader() const { return mByReader; }

private:
    // Set on a reader thread and read on the test's thread, so it has to be atomic.
    std::atomic<bool> mByReader{false};
};

// With the program's own pump running, the units' answers (versions, scenes)
// reach the searchers from the readers of their connections, with no hand-over
// to the pump, and the search finds what it finds on the pump.
TEST_F(EmbeddedLoopSearchOnUnits, TheUnitsRepliesAreTakenOnTheirConnectionsReaders)
{
    mSearch.mWaitMs = cWaitBoundMs;
    const cSearcherRepliesOnReaders replies;
    // The program's pump takes the place of the one in Run, so Search is called directly below;
    // Run would start a second pump. Declared after the observer, it is also destroyed before it.
    cSyscallThread pump;
    pump.StartSyscall();
    mSearch.mOriginScene = 4;
    // Which thread delivers a reply depends on timing, so the searches are repeated until a reader
    // has been seen doing it, 20 times at most. Each turn checks both outcomes, wherever the
    // replies were delivered.
    for (int run = 0; run < 20 && !replies.ByReader(); ++run)
    {
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::Search(mSearch, cB, 8), eLoopSearchLoopDetected) << run;
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::Search(mSearch, cB, 20), eLoopSearchNoLoop) << run;
    }
    // The pump is stopped before the last checks, so nothing is being delivered while the
    // searchers are counted.
    pump.QuitSyscallAndWait();
    EXPECT_TRUE(replies.ByReader());
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::NumberOfPatchLoopSearchers(), 0);
}
