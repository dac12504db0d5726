/*
 * Drives the soft rotary manager by messages and checks its twelve pages, held as six pairs, in
 * the order that helpers, statuses and pair indices share: processing 0..5, then settings 0..5.
 * Two codec tests fix the 14 bytes of a page, on which the larger messages rest. In the fixture a
 * sender posts edits, statuses and update requests, while a watcher subscribed to the pairs
 * records what is announced. The later tests merge live pages into stored scenes, chosen by the
 * change flags while tracking and by the update scope otherwise.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Panel/cSoftRotaryControlManager.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "SurfaceSafesTestBytes.h"
#include "Surface/Protocol/sSoftPage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

// Needs the surface filter declared before it.
#include "cRecordingSurfaceParts.h"
#include "cStoredManagerFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SoftRotaryTesting
{
using tManager = cSoftRotaryControlManager;
using tBytes = std::vector<UBYTE>;
using tPages = std::vector<sSoftPage>;

tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

cKVNetMessage Message(const tBytes& bytes)
{
    cKVNetMessage message;
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(int(i), bytes[i]);
    return message;
}

// A page whose every field differs from every other page's: field n holds
// seed + n (channel types kept clear of the retired main type).
sSoftPage Page(UBYTE seed)
{
    sSoftPage page;
    page.mRotaryBlockType = seed;
    page.mFollowMode = seed + 1;
    // Channel types are fixed instead of following the seed because the codec alters one value of
    // them: seed 7 would put 9 here, which reads back as eChannelStripMain, and the page would no
    // longer equal itself after a round trip. Pages therefore differ in their other ten fields.
    page.mChannelType = eChannelStripInput;
    page.mChannelNumber = seed + 3;
    page.mFXUnit = UBYTE(seed + 4);
    page.mSecondChannelType = eChannelStripMonoAux;
    page.mSecondChannelNumber = UBYTE(seed + 6);
    page.mThirdChannelType = eChannelStripDCA;
    page.mThirdChannelNumber = UBYTE(seed + 8);
    page.mFourthChannelType = eChannelStripMonoMatrix;
    page.mFourthChannelNumber = UBYTE(seed + 10);
    page.mFurtherValue1 = seed + 11;
    page.mFurtherValue2 = seed + 12;
    page.mFurtherValue3 = seed + 13;
    return page;
}

// Twelve distinct pages, processing 0..5 then settings 0..5.
tPages Pages(UBYTE seed)
{
    // Seeds lie 16 apart, more than the 14 fields of a page, so the values of two pages do not
    // overlap. With seed 5 the last page runs from 181 to 194, which still fits the single byte
    // each field is sent in.
    tPages pages;
    for (int page = 0; page < 2 * tManager::cNumberOfPages; ++page)
        pages.push_back(Page(UBYTE(seed + 16 * page)));
    return pages;
}

tBytes Encoded(const tPages& pages)
{
    cKVNetMessage message;
    message.SetLength(UWORD(pages.size() * sSoftPage::cMessageLength));
    UWORD position = 0;
    for (const sSoftPage& page : pages)
        AddSoftPageToKVNetMessage(message, position, page);
    return Payload(message);
}

// Puts the version byte in front of the pages, so twelve pages make 1 + 12 * 14 = 169 bytes, and
// decoding starts at offset 1. A pair message has no such byte and is decoded from 0. Another
// version can be passed to build a status that has to be refused.
tBytes Status(const tPages& pages, UBYTE version = tManager::cStatusVersion)
{
    tBytes status = Encoded(pages);
    status.insert(status.begin(), version);
    return status;
}

tPages Decoded(const cKVNetMessage& message, UWORD position, int count)
{
    tPages pages;
    for (int page = 0; page < count; ++page)
        pages.push_back(GetSoftPageFromKVNetMessage(message, position));
    return pages;
}

tPages DefaultPages()
{
    tPages pages;
    for (int page = 0; page < tManager::cNumberOfPages; ++page)
        pages.push_back(tManager::DefaultProcessingPage(page));
    for (int page = 0; page < tManager::cNumberOfPages; ++page)
        pages.push_back(tManager::DefaultSettingsPage(page));
    return pages;
}

// Pages from one list where a pair is kept, from another elsewhere; pair
// 0..5 counts the processing pairs first.
tPages Mixed(const tPages& kept, const tPages& other, std::vector<int> keptPairs)
{
    // Starts from the other list and overwrites two pages per kept pair, so an empty keptPairs
    // returns that list as it is. Pair 4 is settings pair 1 and covers entries 8 and 9.
    tPages pages = other;
    for (int pair : keptPairs)
        for (int page = 2 * pair; page < 2 * pair + 2; ++page)
            pages[page] = kept[page];
    return pages;
}

// Two values do not fit a byte: 0x102 is written as 2 and -1 as 255. Starting at offset 3 shows
// that the codec writes where it is told, leaves the three 0xAA bytes in front alone and ends at 3
// + 14 = 17.
TEST(SoftPageCodec, WritesTheLowByteOfEachFieldInOrderAndAdvancesByFourteen)
{
    sSoftPage page;
    page.mRotaryBlockType = 0x102;
    page.mFollowMode = 3;
    page.mChannelType = eChannelStripStereoAux;
    page.mChannelNumber = 47;
    page.mFXUnit = 7;
    page.mSecondChannelType = eChannelStripMain;
    page.mSecondChannelNumber = 1;
    page.mThirdChannelType = eChannelStripFXReturn;
    page.mThirdChannelNumber = 200;
    page.mFourthChannelType = eChannelStripMIDI;
    page.mFourthChannelNumber = 31;
    page.mFurtherValue1 = 6;
    page.mFurtherValue2 = -1;
    page.mFurtherValue3 = 255;
    cKVNetMessage message = Message(tBytes(3 + 14, 0xAA));
    UWORD position = 3;
    AddSoftPageToKVNetMessage(message, position, page);
    EXPECT_EQ(position, 17);
    EXPECT_EQ(Payload(message), (tBytes{0xAA, 0xAA, 0xAA, 2, 3, 5, 47, 7, 8, 1, 12, 200, 16, 31, 6, 255, 255}));

    position = 3;
    sSoftPage read = GetSoftPageFromKVNetMessage(message, position);
    EXPECT_EQ(position, 17);
    // Reading gives back the unsigned byte, not the value first written, so these two fields of
    // the expected page are adjusted before the comparison.
    page.mRotaryBlockType = 2;
    page.mFurtherValue2 = 255;
    EXPECT_TRUE(read == page);
}

// Each of the 14 bytes is 9. The four channel types must come back as eChannelStripMain while the
// other ten fields keep their 9, so the conversion depends on the field and not on the byte alone.
TEST(SoftPageCodec, RetiredMainTypeIsReadAsMainInTheChannelTypesOnly)
{
    const cKVNetMessage message = Message(tBytes(14, 9));
    UWORD position = 0;
    const sSoftPage page = GetSoftPageFromKVNetMessage(message, position);
    EXPECT_EQ(page.mChannelType, eChannelStripMain);
    EXPECT_EQ(page.mSecondChannelType, eChannelStripMain);
    EXPECT_EQ(page.mThirdChannelType, eChannelStripMain);
    EXPECT_EQ(page.mFourthChannelType, eChannelStripMain);
    for (SLONG value :
         {page.mRotaryBlockType, page.mFollowMode, page.mChannelNumber, SLONG(page.mFXUnit),
          SLONG(page.mSecondChannelNumber), SLONG(page.mThirdChannelNumber), SLONG(page.mFourthChannelNumber),
          page.mFurtherValue1, page.mFurtherValue2, page.mFurtherValue3})
        EXPECT_EQ(value, 9);
}

// A manager on a storage file that survives rebuilds, a watcher subscribed
// to all six pairs, a touch-screen stand-in that sends edits and statuses
// and the surface scene manager's update scope.
class SoftRotaryControlManager : public cStoredManagerFixture<tManager, cProbeObject>
{
protected:
    void SetUp() override
    {
        cStoredManagerFixture::SetUp();
        mWatcher.reset(new cProbeObject("Soft rotary watcher", 8));
        mSender.reset(new cProbeObject("Soft rotary east page", 8));
        Build();
    }
    // Also stands for a restart when called after Destroy(): the new manager opens the same
    // storage, and the watcher has to be subscribed again because the old subscriptions belonged
    // to the old object. The probes are made before the first call, since the loop needs the
    // watcher.
    void Build()
    {
        mManager.reset(new tManager(OpenStorage(), mScope));
        Pump();
        for (UWORD parameter = 0; parameter < tManager::cNumberOfParameters; ++parameter)
            Subscribe(*mManager, *mWatcher, UWORD(tManager::P_PROCESSING_PAIR + parameter),
                      UWORD(tManager::P_PROCESSING_PAIR + parameter));
        Pump();
    }
    void Track(bool on) { Send(M_CURRENT_STORE_TRACKING_CHANGES, {UBYTE(on ? 1 : 0)}); }

    tPages Live() const
    {
        tPages pages;
        for (int page = 0; page < tManager::cNumberOfPages; ++page)
            pages.push_back(mManager->GetProcessingPage(page));
        for (int page = 0; page < tManager::cNumberOfPages; ++page)
            pages.push_back(mManager->GetSettingsPage(page));
        return pages;
    }
    // The pages of the status the sender was last answered with.
    tPages AnsweredStatus() const
    {
        // ASSERT macros cannot be used in a function that returns a value, so the count is checked
        // twice: once to report it and once to leave before replies[0] is read. The empty list
        // returned then fails the caller's comparison as well.
        const auto replies = mSender->ReceivedWith(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        if (replies.size() != 1)
            return {};
        EXPECT_EQ(replies[0].mLength, tManager::cStatusLength);
        EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), tManager::cStatusVersion);
        return Decoded(replies[0], 1, 2 * tManager::cNumberOfPages);
    }
    // The announcements the watcher heard: parameter and pages.
    std::vector<std::pair<UWORD, tPages>> Announced() const
    {
        std::vector<std::pair<UWORD, tPages>> heard;
        for (const cKVNetMessage& message : mWatcher->Received())
        {
            if (message.mMethod < PARAMETER_BASE)
                continue;
            EXPECT_EQ(message.mLength, tManager::cPairLength);
            heard.emplace_back(message.mMethod, Decoded(message, 0, 2));
        }
        return heard;
    }
    // Every pair announced once, with the live pages.
    void ExpectEveryPairAnnounced() const
    {
        // Checks order as well as content: entry n must be parameter P_PROCESSING_PAIR + n and
        // hold live pages 2n and 2n + 1, so entry 4 carries pages 8 and 9. The count is asserted
        // first because a shorter list would be indexed past its end.
        const auto heard = Announced();
        ASSERT_EQ(heard.size(), size_t(tManager::cNumberOfParameters));
        const tPages live = Live();
        for (int pair = 0; pair < tManager::cNumberOfParameters; ++pair)
        {
            EXPECT_EQ(heard[pair].first, tManager::P_PROCESSING_PAIR + pair);
            EXPECT_TRUE(heard[pair].second == tPages(live.begin() + 2 * pair, live.begin() + 2 * pair + 2)) << pair;
        }
    }

    // Handed to the manager in Build() and altered by tests afterwards, so an update has to go by
    // the scope as it stands at that moment, not as it was at construction.
    cSurfaceSceneSafesOrRecallFilter mScope;
};

TEST_F(SoftRotaryControlManager, FirstStart_DefaultPagesInA169ByteStatus)
{
    EXPECT_STREQ(mManager->GetName(), "Soft Rotaries Control Manager");
    const tPages defaults = DefaultPages();
    EXPECT_TRUE(Live() == defaults);
    // Spot checks of the default table.
    EXPECT_EQ(defaults[5].mRotaryBlockType, 4);
    EXPECT_EQ(defaults[5].mFurtherValue2, 5);
    EXPECT_EQ(defaults[5].mFurtherValue3, 3);
    EXPECT_EQ(defaults[9].mRotaryBlockType, 0);
    EXPECT_EQ(defaults[9].mFurtherValue2, 5);
    EXPECT_EQ(defaults[10].mFurtherValue2, 3);
    for (const sSoftPage& page : defaults)
    {
        EXPECT_EQ(page.mFollowMode, 1);
        EXPECT_EQ(page.mFurtherValue1, 6);
    }
    // Defaults loaded at construction are not changes of a tracked scene.
    EXPECT_FALSE(mManager->GetChanges().AreAnyFiltersSet());
    EXPECT_FALSE(mManager->IsTrackingChanges());

    Send(M_ALL_GET_CURRENT_STORE, {});
    EXPECT_TRUE(AnsweredStatus() == defaults);
}

TEST_F(SoftRotaryControlManager, PagesSurviveARestartAndMethodTwelveRestoresTheDefaults)
{
    const tPages edited = Pages(1);
    Send(M_ALL_SET_CURRENT_STORE, Status(edited));
    // The old manager is gone before the new one is built, so the edited pages can only come back
    // through the storage file.
    Destroy();
    Build();
    EXPECT_TRUE(Live() == edited);

    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(Live() == DefaultPages());
    ExpectEveryPairAnnounced();
    // The flags are set although this test never turned tracking on: changes are noted either way,
    // and tracking decides whether an update goes by them or by the scope.
    EXPECT_TRUE(mManager->GetChanges().AreAllFiltersSet());
}

TEST_F(SoftRotaryControlManager, PairEdit_TakesTwoPagesMarksThePairAndIsRelayedToTheOthers)
{
    struct sCase
    {
        UWORD mParameter;
        int mFirstPage; // 0..11, processing first
    };
    const sCase cases[] = {{4096, 0}, {4097, 2}, {4098, 4}, {4099, 6}, {4100, 8}, {4101, 10}};
    for (const sCase& edit : cases)
    {
        SCOPED_TRACE(edit.mParameter);
        // Clears the flags left by the previous case, so that exactly one pair can be expected
        // below. The sender then subscribes to the pair it is about to edit; without that, hearing
        // nothing back would not show that the echo is suppressed.
        Track(true);
        Subscribe(*mManager, *mSender, edit.mParameter, edit.mParameter);
        const tPages before = Live();
        const tPages pair = {Page(UBYTE(100 + edit.mParameter % 8)), Page(200)};
        const tBytes bytes = Encoded(pair);
        Send(edit.mParameter, bytes);

        tPages expected = before;
        expected[edit.mFirstPage] = pair[0];
        expected[edit.mFirstPage + 1] = pair[1];
        EXPECT_TRUE(Live() == expected);
        sSoftRotarySceneSafeRecallFilters changes;
        // Parameter 4100 gives index 4, which is past the three processing pairs and so becomes
        // mSettingsPage[1]; its pages are entries 8 and 9.
        const int index = edit.mParameter - tManager::P_PROCESSING_PAIR;
        (index < 3 ? changes.mProcessingPage[index] : changes.mSettingsPage[index - 3]) = true;
        EXPECT_TRUE(mManager->GetChanges() == changes);
        // The watcher hears the message as sent; the sender is not echoed.
        const auto heard = mWatcher->ReceivedWith(edit.mParameter);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(Payload(heard[0]), bytes);
        EXPECT_TRUE(mSender->ReceivedWith(edit.mParameter).empty());
    }
}

TEST_F(SoftRotaryControlManager, PairEditOfAnotherLengthOrPairIsRefused)
{
    for (size_t length : {size_t(0), size_t(14), size_t(27), size_t(29)})
    {
        SCOPED_TRACE(length);
        cTraceCapture trace;
        const tPages before = Live();
        Send(tManager::P_SETTINGS_PAIR + 1, tBytes(length, 3));
        EXPECT_TRUE(Live() == before);
        EXPECT_TRUE(Announced().empty());
        EXPECT_FALSE(mManager->GetChanges().AreAnyFiltersSet());
        EXPECT_TRUE(trace.Contains("settings soft page pair of"));
    }

    // Called directly, the setters report through their result. Pair numbers run from 0 to 2
    // within each kind, so 3 and -1 are refused. Pair 2 writes pages 4 and 5, the second page of
    // the message landing on 5.
    const cKVNetMessage pair = Message(Encoded({Page(1), Page(2)}));
    const tPages before = Live();
    EXPECT_FALSE(mManager->SetSettingsSoftPage(pair, 3));
    EXPECT_FALSE(mManager->SetProcessingSoftPage(pair, -1));
    EXPECT_TRUE(Live() == before);
    EXPECT_TRUE(mManager->SetProcessingSoftPage(pair, 2));
    EXPECT_TRUE(mManager->GetProcessingPage(5) == Page(2));
}

TEST_F(SoftRotaryControlManager, NewSubscriberOfAPairGetsItsTwoPages)
{
    Send(M_ALL_SET_CURRENT_STORE, Status(Pages(1)));
    mSender->ClearReceived();
    Subscribe(*mManager, *mSender, 4100, tManager::P_SETTINGS_PAIR + 1, true);
    Pump();
    const auto heard = mSender->ReceivedWith(4100);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].mLength, 28);
    EXPECT_TRUE(Decoded(heard[0], 0, 2) == tPages({mManager->GetSettingsPage(2), mManager->GetSettingsPage(3)}));
    EXPECT_TRUE(Decoded(heard[0], 0, 2) == tPages({Pages(1)[8], Pages(1)[9]}));
}

TEST_F(SoftRotaryControlManager, FilteredRecallKeepsTheSafePairAndStillAnnouncesAllSix)
{
    const tPages live = Live();
    const tPages scene = Pages(1);
    sSoftRotarySceneSafeRecallFilters filter;
    // A set flag marks a pair as safe, so the recall leaves it as it is. Settings pair 1 is pair 4
    // of the six: pages 8 and 9 stay live and the other ten come from the scene.
    filter.mSettingsPage[1] = true;
    mManager->SetRecallFilter(filter);
    Track(true);

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(scene));
    EXPECT_TRUE(Live() == Mixed(live, scene, {4}));
    ExpectEveryPairAnnounced();
    // Only the five pairs that the recall wrote count as changed; the safe one is announced with
    // its old pages but gets no flag.
    sSoftRotarySceneSafeRecallFilters written;
    written.mProcessingPage[0] = written.mProcessingPage[1] = written.mProcessingPage[2] = true;
    written.mSettingsPage[0] = written.mSettingsPage[2] = true;
    EXPECT_TRUE(mManager->GetChanges() == written);

    // Method 10 ignores the filter.
    const tPages other = Pages(2);
    Send(M_ALL_SET_CURRENT_STORE, Status(other));
    EXPECT_TRUE(Live() == other);
    ExpectEveryPairAnnounced();
}

TEST_F(SoftRotaryControlManager, StatusOfAnotherVersionOrLengthIsRefusedWhole)
{
    struct sCase
    {
        const char* mName;
        tBytes mStatus;
        const char* mTrace;
    };
    // Both lists keep the right version byte, so their refusal must come from the length, 170 or
    // 168 instead of 169. The empty status, traced by its length too, shows that the length is
    // judged before the version byte.
    tBytes longer = Status(Pages(1));
    longer.push_back(0);
    tBytes shorter = Status(Pages(1));
    shorter.pop_back();
    const sCase cases[] = {
        {"version 2", Status(Pages(1), 2), "Soft Rotary Control Manager - Mismatch version numbers"},
        {"version 0", Status(Pages(1), 0), "Soft Rotary Control Manager - Mismatch version numbers"},
        {"170 bytes", longer, "a status of 170 bytes"},
        {"168 bytes", shorter, "a status of 168 bytes"},
        {"empty", {}, "a status of 0 bytes"},
    };
    // An edit under tracking sets one flag first. It gives the flag comparison something to
    // preserve and gives meaning to the M_REPLY_FAIL below: without an edit, a valid update would
    // be answered that way too.
    Track(true);
    Send(tManager::P_PROCESSING_PAIR, Encoded({Page(1), Page(2)}));
    for (const sCase& bad : cases)
    {
        SCOPED_TRACE(bad.mName);
        const tPages before = Live();
        const auto changes = mManager->GetChanges();
        for (UWORD method :
             {M_ALL_SET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE})
        {
            cTraceCapture trace;
            Send(method, bad.mStatus);
            EXPECT_TRUE(trace.Contains(bad.mTrace)) << method;
            EXPECT_TRUE(Live() == before) << method;
            EXPECT_TRUE(Announced().empty()) << method;
            EXPECT_TRUE(mManager->GetChanges() == changes) << method;
            EXPECT_TRUE(mSender->ReceivedWith(M_REPLY_OK).empty()) << method;
        }
        // A refused update is answered "unchanged", so the scene keeps its status.
        EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    }
}

// Adds the update request: the status a scene has stored goes to the manager, which answers
// M_REPLY_OK with the merged status, or an empty M_REPLY_FAIL when the scene is to stay as it is.
class SoftRotaryAutoUpdate : public SoftRotaryControlManager
{
protected:
    void Update(const tPages& stored) { Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(stored)); }
};

TEST_F(SoftRotaryAutoUpdate, TrackingWithoutEditsAnswersUnchanged)
{
    Track(true);
    Update(Pages(1));
    const auto fails = mSender->ReceivedWith(M_REPLY_FAIL);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].mLength, 0);
    EXPECT_TRUE(mSender->ReceivedWith(M_REPLY_OK).empty());
}

// Updating scenes A and B after an edit of processing pair 1: each keeps its
// own pages outside the edited pair, and neither merge touches the live pages
// or the change flags.
TEST_F(SoftRotaryAutoUpdate, EditedPairIsTakenIntoEverySceneOfOneUpdate)
{
    Track(true);
    Send(tManager::P_PROCESSING_PAIR + 1, Encoded({Page(50), Page(60)}));
    const tPages live = Live();
    const auto changes = mManager->GetChanges();

    for (UBYTE seed : {UBYTE(1), UBYTE(2)})
    {
        SCOPED_TRACE(seed);
        // For seed 1, entries 2 and 3 of the answer are Page(50) and Page(60), while entry 4 stays
        // the scene's own Page(65). The second round sends a different scene, so pages left over
        // from the first merge would show in its answer.
        const tPages stored = Pages(seed);
        Update(stored);
        EXPECT_TRUE(AnsweredStatus() == Mixed(live, stored, {1}));
        EXPECT_TRUE(Live() == live);
        EXPECT_TRUE(Announced().empty());
        EXPECT_TRUE(mManager->GetChanges() == changes);
    }

    // Tracking again forgets the edit.
    Track(true);
    Update(Pages(3));
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
}

TEST_F(SoftRotaryAutoUpdate, WithoutTrackingTheUpdateScopeChoosesTheLivePairs)
{
    Send(M_ALL_SET_CURRENT_STORE, Status(Pages(1)));
    const tPages live = Live();
    Track(false);
    mScope.mSoftRotaries.mProcessingPage[2] = true;
    mScope.mSoftRotaries.mSettingsPage[0] = true;

    for (UBYTE seed : {UBYTE(2), UBYTE(3)})
    {
        SCOPED_TRACE(seed);
        const tPages stored = Pages(seed);
        Update(stored);
        EXPECT_TRUE(AnsweredStatus() == Mixed(live, stored, {2, 3}));
        EXPECT_TRUE(Live() == live);
    }

    // Nothing in scope: the scene keeps all it had.
    mScope.mSoftRotaries.Reset();
    Update(Pages(4));
    EXPECT_TRUE(AnsweredStatus() == Pages(4));
}

TEST_F(SoftRotaryAutoUpdate, TrackingRequestSetsOrClearsTrackingAndForgetsChanges)
{
    // The flag appears before tracking has been requested, and the request clears it. The same
    // edit is sent again later so that turning tracking off also has a flag to clear.
    Send(tManager::P_SETTINGS_PAIR, Encoded({Page(1), Page(2)}));
    EXPECT_TRUE(mManager->GetChanges().mSettingsPage[0]);
    Track(true);
    EXPECT_TRUE(mManager->IsTrackingChanges());
    EXPECT_FALSE(mManager->GetChanges().AreAnyFiltersSet());
    Send(tManager::P_SETTINGS_PAIR, Encoded({Page(1), Page(2)}));
    Track(false);
    EXPECT_FALSE(mManager->IsTrackingChanges());
    EXPECT_FALSE(mManager->GetChanges().AreAnyFiltersSet());

    cTraceCapture trace;
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_FALSE(mManager->IsTrackingChanges());
    EXPECT_TRUE(trace.Contains("tracking request without its byte"));
}

// A manual update of scenes 2 and 5 through the surface scene manager, whose
// update filter is the rotaries' scope: each scene takes the scoped pair from
// the live pages and keeps the rest of its own.
TEST_F(SoftRotaryAutoUpdate, SceneManagerUpdatesTwoScenesUnderItsScope)
{
    QTemporaryDir scenes;
    ASSERT_TRUE(scenes.isValid());
    cZEMSceneStorageManager store(scenes.path());
    cZEMSurfaceSceneManager sceneManager(nullptr, &store);
    // reset(new ...) alone would construct the second manager while the first still exists.
    // Dropping the first and pumping keeps them apart; the new one uses the same storage but takes
    // its scope from the scene manager.
    mManager.reset();
    Pump();
    mManager.reset(new tManager(*mStorage, sceneManager.UpdateFilter()));
    Pump();
    Send(M_ALL_SET_CURRENT_STORE, Status(Pages(1)));
    const tPages live = Live();

    const UWORD chosen[] = {2, 5};
    for (UWORD scene : chosen)
    {
        cSurfaceScene value;
        const tBytes status = Status(Pages(UBYTE(scene)));
        ASSERT_TRUE(value.mData.AddRecord(tManager::cName, status.data(), ULONG(status.size())));
        value.mHeader.mHasData = true;
        ASSERT_TRUE(store.SaveScene(scene, value));
    }
    cSurfaceSceneSafesOrRecallFilter scope;
    scope.mSoftRotaries.mSettingsPage[0] = true;
    // Three words with the high byte first, ending in scenes 2 and 5; the packed scope follows
    // them.
    tBytes apply = {0, 2, 0, 2, 0, 5};
    const tBytes packedScope = SurfaceSafesTestBytes::Packed(scope);
    apply.insert(apply.end(), packedScope.begin(), packedScope.end());
    const auto command = [&](UWORD method, const tBytes& payload) {
        Post(sceneManager.GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle());
        Pump();
    };
    command(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    command(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    command(cSceneManager::APPLY_UPDATE_COMMAND, apply);

    for (UWORD scene : chosen)
    {
        SCOPED_TRACE(scene);
        cSurfaceScene value;
        ASSERT_TRUE(store.LoadScene(scene, value));
        sSceneRecord record;
        ASSERT_TRUE(value.mData.GetRecord(ULONG(value.mData.FindRecord(tManager::cName)), record));
        // Pair 3 is settings pair 0, entries 6 and 7. In scene 5, entry 6 was Page(101) and
        // becomes the live Page(97), while entry 8 stays Page(133).
        EXPECT_EQ(tBytes(record.mStatus, record.mStatus + record.mStatusLength),
                  Status(Mixed(live, Pages(UBYTE(scene)), {3})));
    }
    EXPECT_TRUE(Live() == live);
    // The manager was built on the filter of sceneManager, a local of this test, so it has to go
    // before that object does.
    mManager.reset();
}

// The surface root's own soft-rotary manager: what its default hook builds,
// beside the other parts' stand-ins.
class cRealSoftRotaryParts : public cRecordingSurfaceParts
{
public:
    using cRecordingSurfaceParts::cRecordingSurfaceParts;
    iSurfaceSoftRotaryPart* CreateSoftRotaryManager(cNonVolatileStorageManager& storage,
                                                    cZEMSurfaceSceneManager* sceneManager) override
    {
        // The qualified call reaches the default hook directly, whatever the base class overrides.
        // The part is passed on unchanged; the cast only keeps a typed pointer for the test, which
        // is null if the hook built another type.
        iSurfaceSoftRotaryPart* part = iSurfaceRotaryParts::CreateSoftRotaryManager(storage, sceneManager);
        mManager = dynamic_cast<cSoftRotaryControlManager*>(part);
        return part;
    }
    cSoftRotaryControlManager* mManager = nullptr;
};

class SoftRotaryInTheSurface : public cSurfaceRootFixture
{
};

TEST_F(SoftRotaryInTheSurface, RootBuildsTheManagerAndGivesItTheSoftRotaryFlagsOfARecall)
{
    auto* parts = new cRealSoftRotaryParts(10);
    mParts.reset(parts);
    mSurface.reset(new cSurface(nullptr, parts, &mEngine));
    Pump();
    ASSERT_NE(parts->mManager, nullptr);
    EXPECT_TRUE(parts->mManager->IsRegistered());
    EXPECT_TRUE(parts->mManager->GetProcessingPage(3) == tManager::DefaultProcessingPage(3));

    // The surface takes the filter of a whole scene and hands the manager its soft rotary portion.
    // The second filter, with nothing set, replaces the first instead of being added to it.
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mSoftRotaries.mSettingsPage[1] = true;
    scene.mSoftRotaries.mProcessingPage[0] = true;
    mSurface->SetRecallFilters(scene);
    EXPECT_TRUE(parts->mManager->GetRecallFilter() == scene.mSoftRotaries);
    cSurfaceSceneSafesOrRecallFilter none;
    mSurface->SetRecallFilters(none);
    EXPECT_FALSE(parts->mManager->GetRecallFilter().AreAnyFiltersSet());
}
} // namespace SoftRotaryTesting
