// The channel mapper's status record: what method 11 answers, what methods
// 10 and 14 recall (with and without the scene safes, version 1 and 2), the
// scene update of method 15 with and without change tracking, and the
// records that are refused.

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "cChannelMapperFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ChannelMapperStatusTest
{
using tBytes = std::vector<UBYTE>;

// Where the runs lie in a version-2 record (version 1 lacks the 899 bytes of
// the virtual sound-check block and the dynamics-unit inputs at the end).
constexpr int cLength = 7233;
// 7233 less the 899 bytes from 385 to 1283 and the 192 bytes of 64 dynamics units at three bytes
// each gives 6142.
constexpr int cVersion1Length = 6142;
// The runs start at 1 because byte 0 holds the version. An entry takes three bytes, so the 128
// inputs fill 1 to 384 and the virtual inputs follow at 385.
constexpr int cInputs = 1;
constexpr int cVirtualInputs = 385;
// One byte per virtual input, not three: 1153 + 128 gives 1281, the place of the port.
constexpr int cActiveFlags = 1153;
constexpr int cPort = 1281;
constexpr int cRangeStart = 1282;
constexpr int cRangeEnd = 1283;
constexpr int cInsertReturns1 = 1284;
constexpr int cGVOQOutputs = 2052;
constexpr int cMonoGroupExternalInputs = 3588;
constexpr int cLocalOutputs = 5352;
constexpr int cRackInputs = 5451;
constexpr int cIOModule1Outputs = 5577;
// The last run: 7041 + 64 * 3 ends exactly at cLength, so cutting from here to the end removes the
// dynamics units and nothing else.
constexpr int cDynamicsInputs = 7041;

// Every method on which the mapper announces a run of its record.
const std::vector<UWORD>& RunMethods()
{
    // Built once, on the first call, and shared by reference afterwards. It holds 161 numbers:
    // seven single ones, 128 from 4102 to 4229 and 26 from 4232 to 4257. The order does not
    // matter, since AnnouncedRuns only looks numbers up in it. Method 4100 is not among them, so a
    // test that needs it must subscribe to it separately.
    static const std::vector<UWORD> methods = [] {
        std::vector<UWORD> all = {4096, 4097, 4098, 4099, 4231, 4423, 4425};
        for (UWORD method = 4102; method <= 4229; ++method)
            all.push_back(method);
        for (UWORD method = 4232; method <= 4257; ++method)
            all.push_back(method);
        return all;
    }();
    return methods;
}

sAudioSource Local(int number)
{
    return sAudioSource(eAudioSourceType(0), UWORD(number));
}
sAudioSource InsertSendA(int input)
{
    return sAudioSource(eAudioSourceType(8), UWORD(input));
}

// Reads one entry of a run that starts at offset: a type byte, then the number with its high byte
// first. Input 70 of the run at 1 lies at 1 + 210 = 211. Bytes 0, 1, 44 there would read as
// Local(300). The at() calls throw on a place outside the record, so a wrong offset fails the test
// instead of reading foreign memory.
sAudioSource EntryAt(const tBytes& record, int offset, int index)
{
    const int at = offset + 3 * index;
    return sAudioSource(eAudioSourceType(record.at(at)), UWORD(record.at(at + 1) << 8 | record.at(at + 2)));
}
// The inverse of EntryAt, with the same byte order. It changes only the test's copy of the record;
// the mapper learns of it when the record is sent.
void SetEntry(tBytes& record, int offset, int index, sAudioSource source)
{
    const int at = offset + 3 * index;
    record.at(at) = UBYTE(source.mSourceType);
    record.at(at + 1) = UBYTE(source.mSourceNumber >> 8);
    record.at(at + 2) = UBYTE(source.mSourceNumber);
}

// The version-1 form of a version-2 record.
tBytes ToVersion1(const tBytes& record)
{
    // The erasures below use fixed offsets and would run past the end of a shorter record, which
    // is undefined. The failure is recorded without leaving the test, so a caller gets an empty
    // record back and has to cope with it.
    if (record.size() != size_t(cLength))
    {
        ADD_FAILURE() << "a record of " << record.size() << " bytes is no version-2 record";
        return {};
    }
    tBytes old = record;
    // The tail goes first, while the version-2 offsets still hold. Erasing the virtual block first
    // would move the dynamics units down by 899 bytes, and cDynamicsInputs would then point at the
    // wrong place.
    old.erase(old.begin() + cDynamicsInputs, old.end());
    old.erase(old.begin() + cVirtualInputs, old.begin() + cInsertReturns1);
    // The version byte must follow the new layout, because the mapper picks the expected length
    // and the runs from it.
    old[0] = 1;
    return old;
}
} // namespace ChannelMapperStatusTest

class ChannelMapperStatus : public cChannelMapperFixture
{
protected:
    // What method 11 answers now.
    tBytes Status()
    {
        // Replies to earlier requests are dropped so that the count of one below speaks of this
        // request alone.
        mSender->ClearReceived();
        Send(M_ALL_GET_CURRENT_STORE);
        const std::vector<cKVNetMessage> replies = mSender->ReceivedWith(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        // EXPECT_EQ does not end the function, and back() on an empty vector is undefined. The
        // empty record returned instead makes the caller's comparisons fail.
        if (replies.empty())
            return {};
        return tBytes(replies.back().Data(), replies.back().Data() + replies.back().mLength);
    }
    // The answers of method 15 to a stored record: method and payload.
    std::pair<UWORD, tBytes> Update(const tBytes& stored)
    {
        mSender->ClearReceived();
        Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
        const std::vector<cKVNetMessage>& replies = mSender->Received();
        EXPECT_EQ(replies.size(), 1u);
        if (replies.empty())
            return {0, {}};
        const cKVNetMessage& reply = replies.back();
        // The payload is copied out, so the result stays usable after the next ClearReceived.
        return {reply.mMethod, tBytes(reply.Data(), reply.Data() + reply.mLength)};
    }
    void SubscribeToEveryRun()
    {
        for (UWORD method : ChannelMapperStatusTest::RunMethods())
            Subscribe(Mapper(), *mOther, method, method);
        // Clearing after the subscriptions keeps whatever subscribing itself may deliver out of
        // AnnouncedRuns.
        mOther->ClearReceived();
    }
    // Methods of RunMethods the other subscriber heard, in order.
    std::vector<UWORD> AnnouncedRuns() const
    {
        std::vector<UWORD> heard;
        const std::vector<UWORD>& runs = ChannelMapperStatusTest::RunMethods();
        for (const cKVNetMessage& message : mOther->Received())
            if (std::find(runs.begin(), runs.end(), message.mMethod) != runs.end())
                heard.push_back(message.mMethod);
        return heard;
    }
    // Sets all four safes at once, replacing the former filter. The filter stays in the mapper
    // after a recall, which the insert-safe test uses to show that method 10 ignores it.
    void Safe(bool input, bool insert, bool output, bool virtualSoundcheck)
    {
        sChannelMapperSceneSafeRecallFilter filter;
        filter.mInputPatchbay = input;
        filter.mInsertPatchbay = insert;
        filter.mOutputPatchbay = output;
        filter.mVirtualSoundcheck = virtualSoundcheck;
        Mapper().SetRecallFilter(filter);
    }
};

TEST_F(ChannelMapperStatus, Record_OfFreshMapper_RecallsWithoutAnyChange)
{
    using namespace ChannelMapperStatusTest;
    // The record comes from the mapper itself, so recalling it must be a complete no-op: no
    // announcement, no dirty entry, no scene-update mark and an equal record afterwards.
    const tBytes record = Status();
    ASSERT_EQ(record.size(), size_t(cLength));
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(EntryAt(record, cInputs, 70), Local(6));
    EXPECT_EQ(record[cRangeEnd], 128);
    SubscribeToEveryRun();
    Flush();
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(AnnouncedRuns(), std::vector<UWORD>());
    EXPECT_EQ(DirtyEntries(), 0);
    EXPECT_FALSE(Mapper().GetDirty());
    EXPECT_EQ(Status(), record);
}

TEST_F(ChannelMapperStatus, Record_CarriesEveryRunAtItsPlace)
{
    using namespace ChannelMapperStatusTest;
    // The tables are written directly, without a method, so the test covers the packing alone.
    // Indices at or near the ends of their runs are chosen because a run of wrong length before
    // them would shift them: unit 63 lies at 7041 + 189 = 7230, the last three bytes of the
    // record.
    Mapper().mGVOQOutputSources[300] = Local(30);
    Mapper().mLocalOutputSources[31] = Local(31);
    Mapper().mDynamicsUnitInputSources[63] = Local(63);
    Mapper().mVirtualInputActive[127] = false;
    *Mapper().mVirtualSoundCheckPort = 2;
    const tBytes record = Status();
    EXPECT_EQ(EntryAt(record, cGVOQOutputs, 300), Local(30));
    EXPECT_EQ(EntryAt(record, cLocalOutputs, 31), Local(31));
    EXPECT_EQ(EntryAt(record, cDynamicsInputs, 63), Local(63));
    // The neighbour at 126 must still be 1. Flag 127 lies at 1280, directly before the port, so a
    // flag run one byte too long or too short shows here.
    EXPECT_EQ(record[cActiveFlags + 126], 1);
    EXPECT_EQ(record[cActiveFlags + 127], 0);
    EXPECT_EQ(record[cPort], 2);
}

// A first-version record has no virtual sound check and no dynamics-unit
// inputs: the settings stay, and the units are freed unless the insert safe
// of a filtered recall keeps them.
struct sVersion1Case
{
    const char* mName;
    UWORD mMethod;
    bool mInsertSafe;
    bool mUnitsFreed;
};

class ChannelMapperStatusVersion1 : public ChannelMapperStatus, public ::testing::WithParamInterface<sVersion1Case>
{
};

TEST_P(ChannelMapperStatusVersion1, Recall_KeepsVirtualSoundCheck_FreesUnitsUnlessInsertsSafe)
{
    using namespace ChannelMapperStatusTest;
    const sVersion1Case& c = GetParam();
    // The record is taken before the unit and the range are changed. The values 12, 4 and 64 set
    // below therefore exist only in the mapper, and finding them after the recall proves that they
    // were kept.
    tBytes record = Status();
    Mapper().mDynamicsUnitInputSources[3] = Local(12);
    Mapper().ConfigureDynamicsInputs();
    Mapper().StoreVirtualSoundCheckRange(4, 64);
    // An input that does differ shows that the old record was really applied and not just ignored.
    SetEntry(record, cInputs, 0, Local(20));
    const tBytes old = ToVersion1(record);
    ASSERT_EQ(old.size(), size_t(cVersion1Length));
    Safe(false, c.mInsertSafe, false, false);
    SubscribeToEveryRun();

    Send(c.mMethod, old);

    EXPECT_EQ(Mapper().mInputChannelSources[0], Local(20));
    EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeStart, 4);
    EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeEnd, 64);
    EXPECT_EQ(Mapper().mDynamicsUnitInputSources[3], c.mUnitsFreed ? sAudioSource() : Local(12));
    // Freeing must reach the routing entry as well as the table: the freed unit's entry is muted,
    // the kept one's is not.
    const tEntry& unit = Entry(Index(cChannelMapper::eDynamicsProcessorPort) + 3);
    EXPECT_EQ(unit.mMuted, c.mUnitsFreed ? 1 : 0);
    const std::vector<tBytes> announced = HeardOn(*mOther, 4425);
    // An assertion rather than an expectation, because the next check reads announced[0].
    ASSERT_EQ(announced.size(), c.mUnitsFreed ? 1u : 0u);
    if (c.mUnitsFreed)
        EXPECT_EQ(announced[0], Table(64));
}

// Method 10 is given the insert safe on purpose: it frees the units all the same, as the safes
// bind only method 14.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelMapperStatusVersion1,
                         ::testing::Values(sVersion1Case{"Method10", M_ALL_SET_CURRENT_STORE, true, true},
                                           sVersion1Case{"Method14", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, false, true},
                                           sVersion1Case{"Method14InsertSafe", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                                         true, false}),
                         [](const ::testing::TestParamInfo<sVersion1Case>& info) { return info.param.mName; });

// Method 14 with only the insert safe keeps the inserts and every output or
// rack input that is or would become fed from an insert send; method 10
// takes the whole record.
TEST_F(ChannelMapperStatus, Recall_WithInsertSafe_KeepsInsertsAndWhatHangsOnThem)
{
    using namespace ChannelMapperStatusTest;
    tBytes record = Status();
    // Output 2 is fed from an insert send now, while the record will give it Local(4). Output 0 is
    // the opposite case, free now and fed from an insert send in the record. Output 1 has no
    // insert send on either side and is the one of the three that may follow the record.
    Mapper().mIOModule1OutputSources[2] = InsertSendA(9);
    Mapper().ConfigureIOModule1OutputPatchBay();
    SetEntry(record, cInputs, 0, Local(5));
    SetEntry(record, cInsertReturns1, 0, Local(9));
    SetEntry(record, cIOModule1Outputs, 0, InsertSendA(3));
    SetEntry(record, cIOModule1Outputs, 1, Local(2));
    SetEntry(record, cIOModule1Outputs, 2, Local(4));
    // A source of type 9 counts as an insert send here too, so rack input 0 must keep its source
    // under the insert safe.
    SetEntry(record, cRackInputs, 0, sAudioSource(eAudioSourceType(9), 1));
    SetEntry(record, cDynamicsInputs, 0, Local(1));
    record[cRangeEnd] = 100;
    // Copied by value before the recall, since the table entry itself may be overwritten.
    const sAudioSource rack0 = Mapper().mRackInputSources[0];

    Safe(false, true, false, false);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    cChannelMapper& mapper = Mapper();
    EXPECT_EQ(mapper.mInputChannelSources[0], Local(5));
    EXPECT_EQ(*mapper.mVirtualSoundCheckRangeEnd, 100);
    EXPECT_EQ(mapper.mIOModule1OutputSources[1], Local(2));
    EXPECT_EQ(mapper.mInputInsertReturn1Sources[0], sAudioSource());
    EXPECT_EQ(mapper.mIOModule1OutputSources[0], sAudioSource());
    EXPECT_EQ(mapper.mIOModule1OutputSources[2], InsertSendA(9));
    EXPECT_EQ(mapper.mRackInputSources[0], rack0);
    EXPECT_EQ(mapper.mDynamicsUnitInputSources[0], sAudioSource());
    // The flag must be down again once the recall has ended.
    EXPECT_FALSE(mapper.mSettingStatus);

    // The insert safe is still set, yet method 10 takes the entries held back above. The record
    // then reads back unchanged, so nothing of the first, partial recall remains.
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(mapper.mInputInsertReturn1Sources[0], Local(9));
    EXPECT_EQ(mapper.mIOModule1OutputSources[0], InsertSendA(3));
    EXPECT_EQ(mapper.mIOModule1OutputSources[2], Local(4));
    EXPECT_EQ(mapper.mRackInputSources[0], sAudioSource(eAudioSourceType(9), 1));
    EXPECT_EQ(mapper.mDynamicsUnitInputSources[0], Local(1));
    EXPECT_EQ(Status(), record);
}

TEST_F(ChannelMapperStatus, Recall_WithAllSafesSet_Method14DoesNothing)
{
    using namespace ChannelMapperStatusTest;
    tBytes record = Status();
    SetEntry(record, cInputs, 0, Local(5));
    Safe(true, true, true, true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(Mapper().mInputChannelSources[0], Local(0));
}

// Only the range end changes: it and the start's limits are announced, and with virtual inputs
// running the inputs beyond the new end take their own sources again.
TEST_F(ChannelMapperStatus, Recall_OfRangeEnd_AnnouncesIt_AndRepatchesVirtualInputs)
{
    using namespace ChannelMapperStatusTest;
    Mapper().SetVirtualSoundCheckMode(eVirtualSoundCheckInputs);
    const UWORD input70 = UWORD(Index(cChannelMapper::eInputProcessorPort) + 128 + 70);
    // The premise of the test: with the range end at 128, input 70 is fed from its virtual source.
    // If this did not hold, the later check of its own source would prove nothing.
    ASSERT_EQ(Entry(input70).mPortNumber, cChannelMapper::eGVOQPort);
    tBytes record = Status();
    record[cRangeEnd] = 64;
    // Method 4100 carries the start's limits and is missing from RunMethods, so it is subscribed
    // to here and read with HeardOn.
    SubscribeProbe(*mOther, {4100});
    SubscribeToEveryRun();

    Send(M_ALL_SET_CURRENT_STORE, record);

    EXPECT_EQ(AnnouncedRuns(), std::vector<UWORD>{4099});
    EXPECT_EQ(HeardOn(*mOther, 4099), std::vector<tBytes>{tBytes({0, 64})});
    EXPECT_EQ(HeardOn(*mOther, 4100), std::vector<tBytes>{tBytes({0, 1, 0, 64, 0})});
    EXPECT_EQ(Entry(input70).mPortNumber, cChannelMapper::eDedodUriIOPort);
    // Element 6 is input 70's own source, the Local(6) that a fresh record holds for it. Input 70
    // lies beyond the new end of 64 and so falls back to it.
    EXPECT_EQ(Entry(input70).mElement, 6);
    // A recall that moves the range end also marks it as changed for the next scene update.
    EXPECT_TRUE(Mapper().mSceneUpdateDirty[512]);
}

TEST_F(ChannelMapperStatus, Recall_OverNetworkConnection_IsTracedWithIt)
{
    const tBytes record = Status();
    // The capture must exist before the message is sent, or the trace would be missed.
    cTraceCapture trace;
    Send(M_ALL_SET_CURRENT_STORE, record, 7);
    EXPECT_TRUE(trace.Contains("connection 7"));
}

// A record the mapper cannot read whole changes nothing; method 15 answers
// with method 3 and the requester keeps its record.
struct sRefusedCase
{
    const char* mName;
    UWORD mMethod;
    int mVersion;
    int mLength;
    const char* mTrace;
};

class ChannelMapperStatusRefused : public ChannelMapperStatus, public ::testing::WithParamInterface<sRefusedCase>
{
};

TEST_P(ChannelMapperStatusRefused, Record_IsRefusedWhole)
{
    using namespace ChannelMapperStatusTest;
    const sRefusedCase& c = GetParam();
    tBytes record = Status();
    // The mapper still has Local(0) on this input, so a record that was applied in part before
    // being refused would show up in the check at the end.
    SetEntry(record, cInputs, 0, Local(5));
    // The conversion needs a full version-2 record, so it comes before the resize. The version
    // byte is written last, and only when a byte is left to hold it.
    if (c.mVersion == 1)
        record = ToVersion1(record);
    record.resize(size_t(c.mLength));
    if (!record.empty())
        record[0] = UBYTE(c.mVersion);
    SubscribeToEveryRun();
    // Turning tracking on clears the marks of earlier changes, so the mark below has to be set
    // afterwards. It is needed because method 15 answers method 3 anyway when nothing has changed;
    // without it the failed update would not prove that the record was refused.
    Send(18, {1});
    Mapper().mSceneUpdateDirty[1358] = true;
    cTraceCapture trace;

    if (c.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE)
        EXPECT_EQ(Update(record), std::make_pair(UWORD(M_REPLY_FAIL), tBytes()));
    else
        Send(c.mMethod, record);

    // The trace text tells which check refused the record, so a case cannot pass by failing for
    // another reason.
    EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
    EXPECT_EQ(Mapper().mInputChannelSources[0], Local(0));
    EXPECT_EQ(AnnouncedRuns(), std::vector<UWORD>());
    // Tracking stays on, also after the tracking request with an empty payload, which must not be
    // taken for a request to switch it off.
    EXPECT_TRUE(Mapper().mTrackingChanges);
}

// The short records miss their length by a single byte where the limit matters, 7232 of 7233 and
// 6141 of 6142. An empty record lacks even the version byte, hence "shorter than 1". Unknown
// versions come with full length, so only the version can refuse them. The recall traces the
// mismatch with a colon and the update without one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelMapperStatusRefused,
    ::testing::Values(
        sRefusedCase{"RecallShort", M_ALL_SET_CURRENT_STORE, 2, 7232, "shorter than 7233"},
        sRefusedCase{"RecallVersion1Short", M_ALL_SET_CURRENT_STORE, 1, 6141, "shorter than 6142"},
        sRefusedCase{"FilteredRecallShort", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 2, 100, "shorter than 7233"},
        sRefusedCase{"RecallEmpty", M_ALL_SET_CURRENT_STORE, 2, 0, "shorter than 1"},
        sRefusedCase{"RecallVersion3", M_ALL_SET_CURRENT_STORE, 3, 7233, "Version number mismatch: 3"},
        sRefusedCase{"UpdateShort", M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, 2, 7000, "shorter than 7233"},
        sRefusedCase{"UpdateVersion7", M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, 7, 7233, "Version number mismatch 7"},
        sRefusedCase{"TrackingEmpty", M_CURRENT_STORE_TRACKING_CHANGES, 0, 0, "tracking changes: payload of 0 bytes"}),
    [](const ::testing::TestParamInfo<sRefusedCase>& info) { return info.param.mName; });

TEST_F(ChannelMapperStatus, Update_TrackingWithoutChange_AnswersMethod3)
{
    const tBytes stored = Status();
    // A mark from before tracking began must not count: the request clears it, and the update then
    // finds nothing to replace.
    Mapper().mSceneUpdateDirty[7] = true;
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(Mapper().GetDirty());
    EXPECT_EQ(Update(stored), std::make_pair(UWORD(M_REPLY_FAIL), tBytes()));
}

// With tracking on, only what changed since method 18 replaces the stored
// entries; switching tracking off merges by the scene-update filter again.
TEST_F(ChannelMapperStatus, Update_Tracking_ReplacesOnlyWhatChanged)
{
    using namespace ChannelMapperStatusTest;
    tBytes stored = Status();
    // The stored record is made to differ from the mapper in four places, but the mapper changes
    // only one of them after tracking starts. The others must come back as stored.
    SetEntry(stored, cInputs, 0, Local(20));
    SetEntry(stored, cLocalOutputs, 5, Local(30));
    SetEntry(stored, cLocalOutputs, 6, Local(31));
    stored[cRangeStart] = 9;
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    std::vector<sAudioSource> sockets(Mapper().mLocalOutputSources, Mapper().mLocalOutputSources + 32);
    sockets[5] = Local(40);
    // The whole table is sent although only socket 5 differs. Changes are tracked per entry and
    // not per run, so socket 6 keeps the stored Local(31).
    Send(4232, Table(sockets));

    tBytes expected = stored;
    SetEntry(expected, cLocalOutputs, 5, Local(40));
    EXPECT_EQ(Update(stored), std::make_pair(UWORD(M_REPLY_OK), expected));

    // Switching tracking off also clears the marks. With no flag set in the filter, the stored
    // record now comes back whole, even at socket 5, where the mapper still has Local(40).
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_FALSE(Mapper().GetDirty());
    EXPECT_EQ(Update(stored), std::make_pair(UWORD(M_REPLY_OK), stored));
}

// Tracking off: a run whose flag is set in the scene-update filter keeps the
// current patch; with the insert flag, outputs and rack inputs that are or
// were fed from an insert send keep theirs as well.
struct sScopeCase
{
    const char* mName;
    bool mInsert;
    bool mOutput;
};

class ChannelMapperStatusScope : public ChannelMapperStatus, public ::testing::WithParamInterface<sScopeCase>
{
};

TEST_P(ChannelMapperStatusScope, Update_WithoutTracking_FollowsSceneUpdateFilter)
{
    using namespace ChannelMapperStatusTest;
    const sScopeCase& c = GetParam();
    // Patched before the status is read, so current holds the insert send. The four outputs then
    // cover the combinations: output 1 has an insert send in the mapper only, output 2 in the
    // stored record only, outputs 0 and 3 in neither.
    Mapper().mIOModule1OutputSources[1] = InsertSendA(7);
    const tBytes current = Status();
    tBytes stored = current;
    SetEntry(stored, cInputs, 0, Local(20));
    SetEntry(stored, cInsertReturns1, 0, Local(21));
    SetEntry(stored, cMonoGroupExternalInputs, 0, Local(22));
    SetEntry(stored, cIOModule1Outputs, 0, Local(23));
    SetEntry(stored, cIOModule1Outputs, 1, Local(24));
    SetEntry(stored, cIOModule1Outputs, 2, InsertSendA(8));
    SetEntry(stored, cIOModule1Outputs, 3, Local(25));
    SetEntry(stored, cRackInputs, 0, InsertSendA(9));
    stored[cPort] = 4;
    mSceneFilter.mOther.mInsertPatchbay = c.mInsert;
    mSceneFilter.mOther.mOutputPatchbay = c.mOutput;

    const std::pair<UWORD, tBytes> reply = Update(stored);
    ASSERT_EQ(reply.first, M_REPLY_OK);
    const tBytes& merged = reply.second;
    ASSERT_EQ(merged.size(), size_t(cLength));
    // The last argument says which side must win: true for the mapper's current entry, false for
    // the stored one. The message names offset and index, because all failures are reported from
    // the same line.
    auto expect = [&](int offset, int index, bool current_) {
        EXPECT_EQ(EntryAt(merged, offset, index), EntryAt(current_ ? current : stored, offset, index))
            << "offset " << offset << " entry " << index;
    };
    expect(cInputs, 0, false);
    expect(cMonoGroupExternalInputs, 0, false);
    expect(cInsertReturns1, 0, c.mInsert);
    expect(cIOModule1Outputs, 0, c.mOutput);
    // With the insert flag alone, output 1 stays InsertSendA(7) instead of taking Local(24), while
    // output 3 takes Local(25). The output flag keeps the current source of all four.
    expect(cIOModule1Outputs, 1, c.mOutput || c.mInsert);
    expect(cIOModule1Outputs, 2, c.mOutput || c.mInsert);
    expect(cIOModule1Outputs, 3, c.mOutput);
    // Rack inputs follow the insert flag but not the output flag, so the stored InsertSendA(9)
    // returns in the other two cases.
    expect(cRackInputs, 0, c.mInsert);
    EXPECT_EQ(merged[cPort], stored[cPort]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelMapperStatusScope,
                         ::testing::Values(sScopeCase{"NoFlag", false, false}, sScopeCase{"OutputFlag", false, true},
                                           sScopeCase{"InsertFlag", true, false}),
                         [](const ::testing::TestParamInfo<sScopeCase>& info) { return info.param.mName; });

TEST_F(ChannelMapperStatus, Update_OfVersion1_AnswersVersion2WithCurrentVirtualAndDynamics)
{
    using namespace ChannelMapperStatusTest;
    Mapper().mDynamicsUnitInputSources[2] = Local(2);
    Mapper().mVirtualInputSources[1] = Local(11);
    const tBytes current = Status();
    // The edits touch only runs that version 1 also carries. What the conversion drops is equal in
    // current and stored, so the mapper can fill it in from its own state and the answer must
    // equal stored, version byte included.
    tBytes stored = current;
    SetEntry(stored, cInputs, 1, Local(50));
    SetEntry(stored, cIOModule1Outputs, 1, Local(51));

    const std::pair<UWORD, tBytes> reply = Update(ToVersion1(stored));

    ASSERT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, stored);
    EXPECT_EQ(EntryAt(reply.second, cVirtualInputs, 1), Local(11));
    EXPECT_EQ(EntryAt(reply.second, cDynamicsInputs, 2), Local(2));
}

// The merge rules of one run, read from a record of four entries at offset 1.
TEST_F(ChannelMapperStatus, Unpack_EachRuleTakesItsEntriesAndMovesPastTheRun)
{
    using namespace ChannelMapperStatusTest;
    const sAudioSource read[4] = {Local(1), InsertSendA(2), Local(3), Local(4)};
    const std::vector<sAudioSource> current = {Local(10), Local(11), InsertSendA(12), Local(13)};
    // Thirteen bytes: one unread byte in front, then four entries of three bytes, written in the
    // layout that EntryAt reads.
    cKVNetMessage record(1 + 3 * 4);
    for (int i = 0; i < 4; ++i)
    {
        record.SetDataBufferUBYTE(1 + 3 * i, UBYTE(read[i].mSourceType));
        record.SetDataBufferUWORD(2 + 3 * i, read[i].mSourceNumber);
    }
    // In the dirty array, true keeps the current entry and false takes the one read, so entries 1
    // and 3 stay Local(11) and Local(13). The flag of UnpackAllAudioSourcesIfFlaged works the
    // other way round: true takes the run.
    const bool flags[4] = {false, true, false, true};
    using tUnpack = std::function<bool(std::vector<sAudioSource>&, int&)>;
    // The insert-aware rule has two flags: the first takes the run at all, the second keeps insert
    // sends. With both set, entry 1 stays because an insert send is read for it, and entry 2 stays
    // because it holds one now; entries 0 and 3 are taken.
    struct sCase
    {
        const char* mName;
        tUnpack mUnpack;
        std::vector<sAudioSource> mResult;
    } const cases[] = {
        {"ByDirtyArray",
         [&](std::vector<sAudioSource>& t, int& p) {
             return Mapper().UnpackAudioSourcesByDirtyArray(t.data(), flags, 4, record, p);
         },
         {Local(1), Local(11), Local(3), Local(13)}},
        {"AllIfFlagedRead",
         [&](std::vector<sAudioSource>& t, int& p) {
             return Mapper().UnpackAllAudioSourcesIfFlaged(t.data(), true, 4, record, p);
         },
         {Local(1), InsertSendA(2), Local(3), Local(4)}},
        {"AllIfFlagedSkipped",
         [&](std::vector<sAudioSource>& t, int& p) {
             return Mapper().UnpackAllAudioSourcesIfFlaged(t.data(), false, 4, record, p);
         },
         current},
        {"InsertAwareKeepsInsertSends",
         [&](std::vector<sAudioSource>& t, int& p) {
             return Mapper().UnpackAudioSourcesInsertAware(t.data(), true, true, 4, record, p);
         },
         {Local(1), Local(11), InsertSendA(12), Local(4)}},
        {"InsertAwareWithoutInserts",
         [&](std::vector<sAudioSource>& t, int& p) {
             return Mapper().UnpackAudioSourcesInsertAware(t.data(), true, false, 4, record, p);
         },
         {Local(1), InsertSendA(2), Local(3), Local(4)}},
        {"InsertAwareSkipped",
         [&](std::vector<sAudioSource>& t, int& p) {
             return Mapper().UnpackAudioSourcesInsertAware(t.data(), false, true, 4, record, p);
         },
         current},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A fresh copy for each rule, so that no case sees the result of the one before.
        std::vector<sAudioSource> table = current;
        int position = 1;
        EXPECT_TRUE(c.mUnpack(table, position));
        EXPECT_EQ(table, c.mResult);
        // 1 + 4 * 3. The position moves on even when the run is skipped, or the next run of a
        // record would be read from the wrong place.
        EXPECT_EQ(position, 13);
    }

    // A run the payload does not hold is refused whole, by each rule.
    const bool noFlags[5] = {};
    cTraceCapture trace;
    std::vector<sAudioSource> table(5, Local(9));
    // The three calls share the table and the position, so a rule that moved either one before
    // refusing would fail the checks below.
    int position = 1;
    EXPECT_FALSE(Mapper().UnpackAudioSourcesByDirtyArray(table.data(), noFlags, 5, record, position));
    EXPECT_FALSE(Mapper().UnpackAllAudioSourcesIfFlaged(table.data(), true, 5, record, position));
    EXPECT_FALSE(Mapper().UnpackAudioSourcesInsertAware(table.data(), true, false, 5, record, position));
    EXPECT_EQ(table, std::vector<sAudioSource>(5, Local(9)));
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(trace.Contains("5 entries need 15"));
}
