/*
 * Checks that patch tables sent to the channel mapper are stored, marked for the scene, passed on
 * to subscribers and turned into routes in the channel map. The common path is to fetch a table
 * with Current, change entries with Put, clear earlier effects with Settle, send the table, and
 * then look at routes, dirty flags and the audio core's recorded calls. Virtual sound-check adds a
 * second layer, in which the route can differ from the stored source while mode, range and flags
 * allow it. Some tests call handlers directly or rebuild the mapper from storage.
 */
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cTraceCapture.h"
#include "cChannelMapperFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

class ChannelMapperPatch : public cChannelMapperFixture
{
protected:
    // Where a destination reads from.
    struct sRoute
    {
        int mPort;
        int mElement;
        bool mMuted;
        // The muted flag is compared too, so a muted entry does not pass for a live one that reads
        // the same port and element.
        bool operator==(const sRoute& other) const
        {
            return mPort == other.mPort && mElement == other.mElement && mMuted == other.mMuted;
        }
    };
    static sRoute From(int port, int element) { return {port, element, false}; }
    static sRoute Muted() { return {cChannelMapper::eMutedPort, 0, true}; }
    sRoute Route(int index) const
    {
        const tEntry& entry = Entry(index);
        return {entry.mPortNumber, entry.mElement, entry.mMuted != 0};
    }

    // The table a parameter holds now, as its sync answer gives it.
    tBytes Current(UWORD method)
    {
        // A probe of its own asks for the value, so what mOther has received stays untouched. An
        // empty result means that no answer came.
        cProbeObject reader("Mapper table reader", cChannelMapper::cNumberOfParameters);
        SubscribeProbe(reader, {method}, true);
        const std::vector<tBytes> heard = HeardOn(reader, method);
        return heard.empty() ? tBytes() : heard.back();
    }
    static void Put(tBytes& table, int entry, sAudioSource source)
    {
        // Three bytes to an entry: the type, then the source number with its high byte first.
        // Entry 131 starts at byte 393. The table has to be long enough already, as indexing does
        // not extend it.
        table[3 * entry] = UBYTE(source.mSourceType);
        table[3 * entry + 1] = UBYTE(source.mSourceNumber >> 8);
        table[3 * entry + 2] = UBYTE(source.mSourceNumber);
    }
    // A message holding payload, as a handler is given it.
    static cKVNetMessage Message(const tBytes& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(int(i), payload[i]);
        return message;
    }
    using tHandler = bool (cChannelMapper::*)(cKVNetMessage&, int&);
    // Calls a handler directly (as a recall does) with the parameter's
    // current table changed in the given entries; the cursor must end past the table.
    bool Apply(tHandler handler, UWORD method, std::initializer_list<std::pair<int, sAudioSource>> changes)
    {
        // Starting from what the mapper holds means that entries not named in changes arrive
        // unchanged, so the handler's answer depends on the named ones alone.
        tBytes table = Current(method);
        for (const auto& change : changes)
            Put(table, change.first, change.second);
        cKVNetMessage message = Message(table);
        int cursor = 0;
        const bool changed = (Mapper().*handler)(message, cursor);
        EXPECT_EQ(cursor, int(table.size()));
        return changed;
    }
    std::vector<int> SceneDirtyFlags() const
    {
        // Gives the whole set in ascending order, so a comparison also notices a flag that was set
        // by mistake.
        std::vector<int> set;
        for (int i = 0; i < cChannelMapper::cNumberOfSceneUpdateFlags; ++i)
            if (Mapper().mSceneUpdateDirty[i])
                set.push_back(i);
        return set;
    }
    void ClearSceneDirty()
    {
        std::fill_n(Mapper().mSceneUpdateDirty, cChannelMapper::cNumberOfSceneUpdateFlags, false);
    }
    void Settle()
    {
        // Hands over pending map entries and clears the flags and both recordings, so whatever a
        // test finds afterwards was caused by its own next step.
        Flush();
        ClearSceneDirty();
        mAudioCore.Clear();
        mOther->ClearReceived();
    }
    // The input channels' destinations begin 128 places after the first one of the input processor
    // port.
    UWORD InputChannel(int n) const { return UWORD(Index(cChannelMapper::eInputProcessorPort) + 128 + n); }
    static tBytes Bytes(std::initializer_list<int> values)
    {
        tBytes bytes;
        for (int value : values)
            bytes.push_back(UBYTE(value));
        return bytes;
    }
};

TEST_F(ChannelMapperPatch, EveryTable_MarksOnlyTheChangedEntry_AndForwardsTheTable)
{
    const sAudioSource source(eAudioSourceGVOQInput, 77);
    const struct
    {
        UWORD mMethod;
        int mEntry;
        // The table's first flag plus the entry: table 4232 starts at 1358, so entry 31 is 1389.
        // Table 4097 starts at 128 and holds 128 input entries followed by 128 output entries, so
        // its entry 131 is flag 259.
        int mDirty;
    } cases[] = {
        {4096, 3, 3},    {4097, 5, 133},   {4097, 128 + 3, 259}, {4232, 31, 1389}, {4233, 0, 514},    {4234, 127, 769},
        {4235, 1, 1434}, {4236, 2, 1563},  {4237, 3, 1692},      {4238, 20, 1837}, {4238, 305, 2122}, {4239, 4, 2333},
        {4240, 5, 2366}, {4241, 39, 2432}, {4242, 1, 771},       {4243, 0, 834},   {4244, 40, 906},   {4245, 31, 961},
        {4246, 5, 967},  {4247, 0, 968},   {4248, 1, 1033},      {4249, 2, 1066},  {4250, 3, 1131},   {4251, 4, 1164},
        {4252, 5, 1229}, {4253, 0, 1256},  {4254, 63, 1325},     {4255, 1, 1327},  {4256, 6, 1397},   {4257, 0, 1390},
        {4423, 9, 1432}, {4425, 63, 2496},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        SubscribeProbe(*mOther, {c.mMethod});
        const tBytes before = Current(c.mMethod);
        ASSERT_GT(int(before.size()), 3 * c.mEntry);
        // Comes after the subscription and the read, so nothing they cause counts as an effect of
        // the sends below.
        Settle();
        // The same table again changes nothing, and is still passed on.
        Send(c.mMethod, before);
        EXPECT_TRUE(SceneDirtyFlags().empty());
        tBytes table = before;
        Put(table, c.mEntry, source);
        Send(c.mMethod, table);
        EXPECT_EQ(SceneDirtyFlags(), std::vector<int>{c.mDirty});
        EXPECT_EQ(Current(c.mMethod), table);
        // Both sends are heard, the unchanged one first: passing a table on does not depend on
        // whether an entry differed.
        EXPECT_EQ(HeardOn(*mOther, c.mMethod), (std::vector<tBytes>{before, table}));
    }
}

TEST_F(ChannelMapperPatch, InputChannels_RelinkSelectorsAndPatchOnlyChangedInputs)
{
    const tBytes table = Current(4096);
    Settle();
    Send(4096, table);
    EXPECT_EQ(DirtyEntries(), 0);
    EXPECT_TRUE(mAudioCore.CallsOf("LinkInputMicPre").empty());

    tBytes changed = table;
    Put(changed, 5, sAudioSource(eAudioSourceGVOQInput, 7));
    Send(4096, changed);
    // Input 5 is called twice, with 1 and then with 0, and no other input appears, so one changed
    // entry does not relink the other 127.
    EXPECT_EQ(mAudioCore.CallsOf("LinkInputMicPre"),
              (cRecordingMapperAudioCore::tCalls{"LinkInputMicPre 5 1", "LinkInputMicPre 5 0"}));
    EXPECT_EQ(Route(InputChannel(5)), From(cChannelMapper::eGVOQPort, 7));
    EXPECT_EQ(DirtyEntries(), 1);
}

TEST_F(ChannelMapperPatch, InputRunningVirtually_StoresTheSourceButKeepsTheVirtualOne)
{
    Send(4230, {eVirtualSoundCheckInputs});
    // Default virtual port 3: virtual input 5 is GVOQ element 44 + 5.
    ASSERT_EQ(Route(InputChannel(5)), From(cChannelMapper::eGVOQPort, 49));
    Settle();
    tBytes table = Current(4096);
    Put(table, 5, sAudioSource(eAudioSourceDedodUriInput, 20));
    Send(4096, table);
    // The stored source and the relinking follow the table at once; only the route holds back
    // while the input runs virtually.
    EXPECT_EQ(Mapper().mInputChannelSources[5], sAudioSource(eAudioSourceDedodUriInput, 20));
    EXPECT_EQ(mAudioCore.CallsOf("LinkInputMicPre").size(), 2u);
    EXPECT_EQ(Route(InputChannel(5)), From(cChannelMapper::eGVOQPort, 49));

    // Switching the input out of the virtual sound check brings its own source in.
    Send(4102 + 5, {0});
    // Parameter 4102 + n is the virtual flag of input n. Element 20 comes from the table sent
    // earlier, which is not sent again.
    EXPECT_EQ(Route(InputChannel(5)), From(cChannelMapper::eDedodUriIOPort, 20));
}

TEST_F(ChannelMapperPatch, VirtualOutputs_FollowTheInputSourcesAtOnce)
{
    Send(4231, {0}); // I/O port 1
    Send(4230, {eVirtualSoundCheckOutputs});
    const UWORD output3 = UWORD(Index(cChannelMapper::eIOModule1Port) + 3);
    ASSERT_EQ(Route(output3), From(cChannelMapper::eDedodUriIOPort, 3));
    tBytes table = Current(4096);
    Put(table, 3, sAudioSource(eAudioSourceDedodUriInput, 40));
    // Output 3 carries the source of input 3, so patching the input has to move the output too,
    // without a message for the output.
    Send(4096, table);
    EXPECT_EQ(Route(output3), From(cChannelMapper::eDedodUriIOPort, 40));

    // A virtual output table that names none gives the output its own patch
    // back; one that names another input carries that input's source.
    tBytes virtualTables = Current(4097);
    // The second half of the table is about outputs. Output 3 has no patch of its own and ends up
    // muted; output 4 names input 9 and takes that input's source, element 9.
    Put(virtualTables, 128 + 3, sAudioSource());
    Put(virtualTables, 128 + 4, sAudioSource(eAudioSourceVirtualSoundCheckFeed, 9));
    Send(4097, virtualTables);
    EXPECT_EQ(Route(output3), Muted());
    EXPECT_EQ(Route(output3 + 1), From(cChannelMapper::eDedodUriIOPort, 9));
}

TEST_F(ChannelMapperPatch, GVOQTable_PassesOverTheHeadphonePairAndTheUnroutedTail)
{
    tBytes table = Current(4238);
    // 512 entries of three bytes. Entries 14 and 15, and the tail that starts at 306, are passed
    // over when they arrive.
    ASSERT_EQ(table.size(), 1536u);
    const sAudioSource headphones14 = Mapper().mGVOQOutputSources[14];
    Settle();
    Put(table, 14, sAudioSource(eAudioSourceDedodUriInput, 1));
    Put(table, 15, sAudioSource(eAudioSourceDedodUriInput, 2));
    Put(table, 306, sAudioSource(eAudioSourceDedodUriInput, 3));
    // 47 and 176 sit just outside the block 48 to 175 that the virtual outputs use by default, one
    // on either side, so both have to be patched as ordinary outputs.
    Put(table, 47, sAudioSource(eAudioSourceDedodUriInput, 4));
    Put(table, 176, sAudioSource(eAudioSourceDedodUriInput, 5));
    Send(4238, table);
    const UWORD first = Index(cChannelMapper::eGVOQPort);
    EXPECT_EQ(Mapper().mGVOQOutputSources[14], headphones14);
    EXPECT_EQ(Mapper().mGVOQOutputSources[306], sAudioSource());
    EXPECT_EQ(Route(first + 47), From(cChannelMapper::eDedodUriIOPort, 4));
    EXPECT_EQ(Route(first + 176), From(cChannelMapper::eDedodUriIOPort, 5));
    // Entries that are passed over must not mark the scene either. The flags are counted from the
    // table's first one, 1817.
    EXPECT_EQ(SceneDirtyFlags(), (std::vector<int>{1817 + 47, 1817 + 176}));
    EXPECT_EQ(DirtyEntries(), 2);
}

TEST_F(ChannelMapperPatch, MixExternalInput_KeptByTalkback_AndUnconfiguredEntriesPatchNothing)
{
    SubscribeProbe(*mOther, {4242});
    Send(4258 + 2, {1}); // talkback to mono group 2 (mix 2)
    Send(4323, {1});
    // The talkback reaches the map through the action ticks, so its route is checked only after
    // some have run.
    for (int tick = 0; tick < 6; ++tick)
        Mapper().ActionTick();
    const UWORD external2 = UWORD(Index(cChannelMapper::eMixProcessorPort) + 64 + 2);
    ASSERT_EQ(Route(external2), From(cChannelMapper::eMonitorDSPPort, 8));
    Settle();

    tBytes table = Current(4242);
    Put(table, 2, sAudioSource(eAudioSourceDedodUriInput, 9));
    // Entry 40: no such group in the configuration (10 mono groups).
    Put(table, 40, sAudioSource(eAudioSourceDedodUriInput, 10));
    Send(4242, table);
    EXPECT_EQ(Mapper().mMonoGroupExternalInputSources[2], sAudioSource(eAudioSourceDedodUriInput, 9));
    EXPECT_EQ(Mapper().mMonoGroupExternalInputSources[40], sAudioSource(eAudioSourceDedodUriInput, 10));
    // Both entries are stored and marked, yet the map stays untouched: the talkback holds the
    // destination of mix 2, and entry 40 has no mix to go to. The audio core is told about mix 2
    // alone.
    EXPECT_EQ(SceneDirtyFlags(), (std::vector<int>{770 + 2, 770 + 40}));
    EXPECT_EQ(HeardOn(*mOther, 4242), std::vector<tBytes>{table});
    EXPECT_EQ(mAudioCore.CallsOf("LinkExternalInput"),
              (cRecordingMapperAudioCore::tCalls{"LinkExternalInput 2 1", "LinkExternalInput 2 0"}));
    EXPECT_EQ(DirtyEntries(), 0);
    EXPECT_EQ(Route(external2), From(cChannelMapper::eMonitorDSPPort, 8));

    // When the talkback lets go, the patched source comes in.
    Send(4323, {0});
    for (int tick = 0; tick < 6; ++tick)
        Mapper().ActionTick();
    // Element 9 comes from the table stored while the talkback was on; nobody sends it again.
    EXPECT_EQ(Route(external2), From(cChannelMapper::eDedodUriIOPort, 9));
}

// An entry is kept only while all three conditions hold: the mapper is setting a status, that
// status does not ignore the recall filter, and the filter has the insert patch safe. The first
// case meets them all, and each of the others breaks one.
TEST_F(ChannelMapperPatch, FilteredRecallWithInsertsSafe_KeepsOutputsThatInvolveInsertSends)
{
    const sAudioSource insertSend(eAudioSourceInsertSend1, 3);
    const sAudioSource mixInsertSend(eAudioSourceMonoAuxInsertSend, 2);
    const sAudioSource local5(eAudioSourceDedodUriInput, 5);
    const sAudioSource local7(eAudioSourceDedodUriInput, 7);
    const struct
    {
        bool mSettingStatus;
        bool mIgnoresFilter;
        bool mInsertSafe;
        bool mKept;
    } cases[] = {
        {true, false, true, true},
        {true, true, true, false},
        {true, false, false, false},
        {false, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mSettingStatus << c.mIgnoresFilter << c.mInsertSafe);
        cChannelMapper& mapper = Mapper();
        // Written straight into the mapper in each round, since a round that does not keep these
        // sources replaces them.
        mapper.mIOModule1OutputSources[0] = insertSend;
        mapper.mIOModule1OutputSources[1] = local5;
        mapper.mIOModule1OutputSources[2] = local5;
        mapper.mRackInputSources[0] = mixInsertSend;
        mapper.mSettingStatus = c.mSettingStatus;
        mapper.mStatusIgnoresRecallFilter = c.mIgnoresFilter;
        mapper.mRecallFilter.mInsertPatchbay = c.mInsertSafe;

        // An insert send on either side protects an entry: output 0 has one already and output 1
        // would get one. Output 2 has none on either side and changes in each case, which is why
        // the handler reports a change throughout.
        EXPECT_TRUE(Apply(&cChannelMapper::IOModule1OutputPatch, 4235, {{0, local7}, {1, mixInsertSend}, {2, local7}}));
        EXPECT_EQ(mapper.mIOModule1OutputSources[0], c.mKept ? insertSend : local7);
        EXPECT_EQ(mapper.mIOModule1OutputSources[1], c.mKept ? local5 : mixInsertSend);
        EXPECT_EQ(mapper.mIOModule1OutputSources[2], local7);

        mapper.mLocalOutputSources[0] = insertSend;
        // With a single entry sent differently, the handler's answer itself shows whether that
        // entry was kept.
        EXPECT_EQ(Apply(&cChannelMapper::LocalOutputPatch, 4232, {{0, local7}}), !c.mKept);
        EXPECT_EQ(mapper.mLocalOutputSources[0], c.mKept ? insertSend : local7);

        // Here the stored source is a mix's insert send, which protects the entry just as
        // eAudioSourceInsertSend1 does.
        EXPECT_EQ(Apply(&cChannelMapper::RackPatch, 4256, {{0, local7}}), !c.mKept);
        EXPECT_EQ(mapper.mRackInputSources[0], c.mKept ? mixInsertSend : local7);
        EXPECT_EQ(mapper.CanUpdateEvenIfInsertSend(local5, local7), true);
        mapper.mSettingStatus = false;
    }
}

// Messages count inputs from 1, while the stored start counts from 0 and the stored end is the
// first input past the range. Start 10 and end 64 are stored as 9 and 64, which covers stored
// inputs 9 to 63.
TEST_F(ChannelMapperPatch, VirtualRange_ClampsStoresAndInformsTheLimits)
{
    SubscribeProbe(*mOther, {4099, 4100, 4101});
    Settle();
    const struct
    {
        UWORD mMethod;
        UWORD mValue;
        int mStart;
        int mEnd;
        // What the subscribers hear, in order. 4100 carries the lowest and highest start allowed
        // and 4101 the same for the end, as two-byte numbers: after start 10 the end may be 10 to
        // 128. The start's own parameter, 4098, is not subscribed, so it is not listed.
        std::vector<std::pair<UWORD, tBytes>> mHeard;
    } steps[] = {
        {4098, 10, 9, 128, {{4101, Bytes({0, 10, 0, 128, 0})}}},
        {4099, 64, 9, 64, {{4100, Bytes({0, 1, 0, 64, 0})}, {4099, Bytes({0, 64})}}},
        // Raising the end from the start tells the end's subscribers too.
        {4098,
         100,
         99,
         99,
         {{4101, Bytes({0, 100, 0, 128, 0})}, {4099, Bytes({0, 99})}, {4100, Bytes({0, 1, 0, 99, 0})}}},
        {4098, 100, 99, 99, {}},
        // Only the low byte counts; above 128 is 128.
        {4099, 0x01C8, 99, 128, {{4100, Bytes({0, 1, 0, 128, 0})}, {4099, Bytes({1, 0xC8})}}},
        {4099, 20, 99, 99, {{4100, Bytes({0, 1, 0, 99, 0})}, {4099, Bytes({0, 20})}}},
        // Start 0 is the last input.
        {4098,
         0,
         127,
         127,
         {{4101, Bytes({0, 128, 0, 128, 0})}, {4099, Bytes({0, 127})}, {4100, Bytes({0, 1, 0, 127, 0})}}},
    };
    // The steps build on one another. Start 100 meets the end 64 left by the second step and
    // pushes it to 99, which leaves an empty range. Later, end 20 falls below start 99 and is
    // stored as 99, while the subscribers of 4099 hear the 20 as it was sent.
    for (const auto& step : steps)
    {
        SCOPED_TRACE(testing::Message() << step.mMethod << " " << step.mValue);
        mOther->ClearReceived();
        ClearSceneDirty();
        Send(step.mMethod, {UBYTE(step.mValue >> 8), UBYTE(step.mValue)});
        EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeStart, step.mStart);
        EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeEnd, step.mEnd);
        std::vector<std::pair<UWORD, tBytes>> heard;
        for (const cKVNetMessage& message : mOther->Received())
            heard.emplace_back(message.mMethod, tBytes(message.Data(), message.Data() + message.mLength));
        EXPECT_EQ(heard, step.mHeard);
        // A step that informs nobody must not mark the scene, and one that informs somebody must.
        EXPECT_EQ(SceneDirtyFlags().empty(), step.mHeard.empty());
    }
}

TEST_F(ChannelMapperPatch, VirtualRange_ReachesTheInputsInVirtualInputMode)
{
    Send(4230, {eVirtualSoundCheckInputs});
    ASSERT_EQ(Route(InputChannel(5)), From(cChannelMapper::eGVOQPort, 49));
    // Stored as start 10, so input 10 is the first one inside and reads element 44 + 10 = 54,
    // while input 5 falls back to its own source.
    Send(4098, {0, 11}); // from input 11 on
    EXPECT_EQ(Route(InputChannel(5)), From(cChannelMapper::eDedodUriIOPort, 5));
    EXPECT_EQ(Route(InputChannel(10)), From(cChannelMapper::eGVOQPort, 54));
}

TEST_F(ChannelMapperPatch, VirtualInputMode_SetsEveryFlagAndInformsTheChangedOnes)
{
    // Two flags are taken off first, so that switching the mode on has something to change. Input
    // 8 keeps its flag and shows that an unchanged one is not announced.
    Send(4102 + 3, {0});
    Send(4102 + 7, {0});
    SubscribeProbe(*mOther, {4102 + 3, 4102 + 7, 4102 + 8});
    Settle();
    Send(4230, {eVirtualSoundCheckInputs});
    EXPECT_EQ(HeardOn(*mOther, 4102 + 3), std::vector<tBytes>{{1}});
    EXPECT_EQ(HeardOn(*mOther, 4102 + 7), std::vector<tBytes>{{1}});
    EXPECT_TRUE(HeardOn(*mOther, 4102 + 8).empty());
    EXPECT_TRUE(
        std::all_of(Mapper().mVirtualInputActive, Mapper().mVirtualInputActive + 128, [](bool b) { return b; }));
    EXPECT_EQ(Route(InputChannel(3)), From(cChannelMapper::eGVOQPort, 47));

    // The same mode again, and an unknown one, change nothing.
    Settle();
    cTraceCapture trace;
    Send(4230, {eVirtualSoundCheckInputs});
    Send(4230, {7});
    // The unknown mode 7 came last, so the stored mode shows that it was turned away and not
    // clamped or kept.
    EXPECT_EQ(*Mapper().mVirtualSoundCheckModeStored, eVirtualSoundCheckInputs);
    EXPECT_EQ(DirtyEntries(), 0);
    EXPECT_TRUE(trace.Contains("unknown virtual sound-check mode 7"));
}

TEST_F(ChannelMapperPatch, VirtualPort_IsStoredAndMarkedButRepatchesNothing)
{
    Settle();
    Send(4231, {1});
    EXPECT_EQ(*Mapper().mVirtualSoundCheckPort, 1);
    EXPECT_EQ(SceneDirtyFlags(), std::vector<int>{513});
    EXPECT_EQ(DirtyEntries(), 0);
}

TEST_F(ChannelMapperPatch, VirtualOutputTable_OnTheGVOQBlock)
{
    // Default port 3: GVOQ outputs 48 to 175.
    Send(4230, {eVirtualSoundCheckOutputs});
    const UWORD first = UWORD(Index(cChannelMapper::eGVOQPort) + 48);
    EXPECT_EQ(Route(first + 2), From(cChannelMapper::eDedodUriIOPort, 2));
    tBytes tables = Current(4097);
    Put(tables, 128 + 2, sAudioSource(eAudioSourceVirtualSoundCheckFeed, 70));
    Send(4097, tables);
    // Feed 70 means input 70, whose source at this point is local element 6. The route shows the
    // source of the input and not the feed number.
    EXPECT_EQ(Route(first + 2), From(cChannelMapper::eDedodUriIOPort, 6));
    // Outside the range the output keeps its own patch.
    Send(4099, {0, 2});
    // End 2 is excluded and leaves only outputs 0 and 1 in the range. Output 2 has no patch of its
    // own, so it is muted.
    EXPECT_EQ(Route(first + 2), Muted());
}

TEST_F(ChannelMapperPatch, InputInsertReturns_TellTheAudioCoreAndZeroThePreamps)
{
    cProbeObject zerodB("Zero dB Mic-Pre", 4);
    // The number in the name counts from 1, so 04 is local input 3, the one that entry 6 patches
    // below.
    cProbeObject preamp("DedodUri Analogue Input, Number 04", 4);
    zerodB.SetOwnValue(0, 0x1234);
    zerodB.SetOwnValue(1, 0x0001);
    zerodB.SetOwnValue(2, 0x0002);
    Pump();
    tBytes table = Current(4233);
    Settle();
    Put(table, 4, sAudioSource(eAudioSourceFXUnitOutput, 2));
    Put(table, 6, sAudioSource(eAudioSourceDedodUriInput, 3));
    Put(table, 8, sAudioSource(eAudioSourceDynamicsUnitOutput, 1));
    Send(4233, table);
    // The zero-dB values travel over links that are made and taken away again, so several ticks
    // have to pass before the result is checked.
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    const auto calls = mAudioCore.CallsOf("AssignInputInsert1");
    // All 128 inputs are reported although three entries changed. The size is asserted, because
    // the lines below index into the list.
    ASSERT_EQ(calls.size(), 128u);
    // After the input come two flags: whether the insert has a source at all, and 1 for an FX or
    // dynamics unit as against 0 for a local input.
    EXPECT_EQ(calls[4], "AssignInputInsert1 4 1 1");
    EXPECT_EQ(calls[6], "AssignInputInsert1 6 1 0");
    EXPECT_EQ(calls[8], "AssignInputInsert1 8 1 1");
    EXPECT_EQ(calls[9], "AssignInputInsert1 9 0 0");
    const UWORD returns = UWORD(Index(cChannelMapper::eInputProcessorPort) + 512);
    // FX unit outputs start at element 8 of the FX port, so output 2 is element 10.
    EXPECT_EQ(Route(returns + 4), From(cChannelMapper::eFXPort, 10));
    EXPECT_EQ(Route(returns + 6), From(cChannelMapper::eDedodUriIOPort, 3));
    // The zero-dB values reached the preamp once; the links are gone again.
    EXPECT_EQ(preamp.ReceivedWith(PARAMETER_BASE + 1).size(), 1u);
    // The zero-dB values land one place higher in the preamp: value 0 arrives at index 1 and value
    // 2 at index 3.
    EXPECT_EQ(preamp.Value(1), 0x1234);
    EXPECT_EQ(preamp.Value(3), 0x0002);
    EXPECT_EQ(zerodB.GetNumberOfInformListItems(PARAMETER_BASE), 0);

    // An unchanged table tells nobody.
    mAudioCore.Clear();
    Send(4233, table);
    EXPECT_TRUE(mAudioCore.CallsOf("AssignInputInsert1").empty());
}

TEST_F(ChannelMapperPatch, StereoMixInsertReturn_AssignsAndPatchesBothMembers)
{
    // The state stored by the first build is removed before the configuration changes, so the
    // mapper built here does not start from it.
    RemoveStorage();
    mConfiguration.mMixer = sMixerConfigurationSettings();
    mConfiguration.mMixer.mNumberOfMonoGroups = 2;
    mConfiguration.mMixer.mNumberOfStereoGroups = 2;
    mConfiguration.mMixer.mMainMixMode = eMainMixLR;
    mConfiguration.mMixer.mMainLRStereo = true;
    Build();
    // Two mono groups come first and a stereo group takes two mixes, so stereo group 1 starts at 2
    // + 2 * 1 = 4 and its right member is mix 5.
    const UBYTE mix = mConfiguration.mMixer.GetNumberOfMixChannel(eChannelStripStereoGroup, 1);
    ASSERT_EQ(mix, 4);
    tBytes table = Current(4250);
    Settle();
    Put(table, 1, sAudioSource(eAudioSourceDedodUriInput, 10));
    Send(4250, table);
    EXPECT_EQ(mAudioCore.CallsOf("AssignMixInsert"),
              (cRecordingMapperAudioCore::tCalls{"AssignMixInsert 4 1 0", "AssignMixInsert 5 1 0"}));
    const UWORD returns = UWORD(Index(cChannelMapper::eMixProcessorPort) + 192);
    EXPECT_EQ(Route(returns + 4), From(cChannelMapper::eDedodUriIOPort, 10));
    // One table entry serves both members: the right one reads the element after the left one's,
    // 11 after 10.
    EXPECT_EQ(Route(returns + 5), From(cChannelMapper::eDedodUriIOPort, 11));

    // Back to none: both unassigned and muted, without a trace about a muted source's number.
    cTraceCapture trace;
    Put(table, 1, sAudioSource());
    mAudioCore.Clear();
    Send(4250, table);
    EXPECT_EQ(mAudioCore.CallsOf("AssignMixInsert"),
              (cRecordingMapperAudioCore::tCalls{"AssignMixInsert 4 0 0", "AssignMixInsert 5 0 0"}));
    EXPECT_EQ(Route(returns + 5), Muted());
    EXPECT_FALSE(trace.Contains("Forcing Muted"));
}

TEST_F(ChannelMapperPatch, SetInsertAssignments_TellsEveryInputAndConfiguredMix)
{
    // Written straight into the tables, so no patch handler has told the audio core about them;
    // SetInsertAssignments alone has to report them.
    Mapper().mInputInsertReturn2Sources[7] = sAudioSource(eAudioSourceFXUnitOutput, 0);
    Mapper().mMonoAuxInsertReturnSources[1] = sAudioSource(eAudioSourceDedodUriInput, 0);
    mAudioCore.Clear();
    Mapper().SetInsertAssignments();
    EXPECT_EQ(mAudioCore.CallsOf("AssignInputInsert1").size(), 128u);
    EXPECT_TRUE(mAudioCore.Has("AssignInputInsert2 7 1 1"));
    // 10 mono groups, 10 mono auxes, 2 mains.
    const auto mixes = mAudioCore.CallsOf("AssignMixInsert");
    EXPECT_EQ(mixes.size(), 22u);
    // Mono aux 1 is mix 11, after the ten mono groups. Mix 10, mono aux 0, has no return and is
    // still reported, as unassigned.
    EXPECT_TRUE(mAudioCore.Has("AssignMixInsert 11 1 0"));
    EXPECT_TRUE(mAudioCore.Has("AssignMixInsert 10 0 0"));
}

// The output and insert-return tables reach the channel map at their own
// places, each table's first and last entry, as they are patched and again
// when the unit starts from what it stored: the input insert returns A and B
// from 550 and 934, the three I/O modules' outputs from 2518, 2646 and 2774,
// the expander port's block from 3432, the second expander 32 above it, the
// QO outputs 148 above it, the dynamics units' inputs from 3208. At start the
// third I/O module carries the virtual outputs when the virtual soundcheck
// runs on it, port value 2.
TEST_F(ChannelMapperPatch, OutputAndReturnTables_PatchTheirFirstAndLastPlaces_AlsoAtStart)
{
    const struct
    {
        UWORD mMethod;
        int mEntry;
        int mDestination;
    } cases[] = {
        {4233, 0, 550},  {4233, 127, 677},  {4234, 0, 934},  {4234, 127, 1061}, {4235, 0, 2518}, {4235, 127, 2645},
        {4236, 0, 2646}, {4236, 127, 2773}, {4237, 0, 2774}, {4237, 127, 2901}, {4239, 0, 3432}, {4239, 31, 3463},
        {4240, 0, 3464}, {4240, 31, 3495},  {4241, 0, 3580}, {4241, 39, 3619},  {4425, 0, 3208}, {4425, 63, 3271},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mMethod) + " entry " + std::to_string(c.mEntry));
        tBytes table = Current(c.mMethod);
        ASSERT_GT(int(table.size()), 3 * c.mEntry);
        // First and last entry get different source numbers, 10 and 137 in a table of 128, so two
        // places that were mixed up could not both pass.
        Put(table, c.mEntry, sAudioSource(eAudioSourceGVOQInput, UWORD(10 + c.mEntry)));
        Send(c.mMethod, table);
        EXPECT_EQ(Route(c.mDestination), From(cChannelMapper::eGVOQPort, 10 + c.mEntry));
    }
    // Comes after all the sends, so the tables have to return from storage together, without one
    // overwriting the places of another.
    Rebuild();
    for (const auto& c : cases)
        EXPECT_EQ(Route(c.mDestination), From(cChannelMapper::eGVOQPort, 10 + c.mEntry))
            << "at start: " << c.mMethod << " entry " << c.mEntry;

    tBytes inputs = Current(4096);
    // No table above uses source 33, so finding it at output 5 of the third module shows that the
    // output follows input 5 and not its own table.
    Put(inputs, 5, sAudioSource(eAudioSourceGVOQInput, 33));
    Send(4096, inputs);
    Send(4230, {eVirtualSoundCheckOutputs});
    Send(4231, {2});
    // Mode and port are read back from storage here, so the virtual outputs have to replace the
    // third module's own patch, which is stored as well.
    Rebuild();
    EXPECT_EQ(Route(2774 + 5), From(cChannelMapper::eGVOQPort, 33)) << "the third module runs virtually";
    EXPECT_EQ(Route(2646), From(cChannelMapper::eGVOQPort, 10)) << "the second keeps its patch";
}

TEST_F(ChannelMapperPatch, RackTalkbackAndTalkToPAFL_PatchTheirDestinations)
{
    tBytes rack = Current(4256);
    Put(rack, 4, sAudioSource(eAudioSourceDedodUriInput, 2));
    Send(4256, rack);
    EXPECT_EQ(Route(Index(cChannelMapper::eFXPort) + 4), From(cChannelMapper::eDedodUriIOPort, 2));

    Send(4257, Table({sAudioSource(eAudioSourceGVOQInput, 12)}));
    const UWORD monitor = Index(cChannelMapper::eMonitorDSPPort);
    EXPECT_EQ(Route(monitor + 8), From(cChannelMapper::eGVOQPort, 12));

    tBytes paflTable = Current(4423);
    Put(paflTable, 1, sAudioSource(eAudioSourceGVOQInput, 20));
    // Entry 1 feeds two neighbouring destinations, with source 20 and the one after it. Entry 5 is
    // stored but reaches no destination, which leaves two changed map entries in all.
    Put(paflTable, 5, sAudioSource(eAudioSourceGVOQInput, 30));
    Settle();
    Send(4423, paflTable);
    EXPECT_EQ(Route(monitor + 6), From(cChannelMapper::eGVOQPort, 20));
    EXPECT_EQ(Route(monitor + 7), From(cChannelMapper::eGVOQPort, 21));
    EXPECT_EQ(Mapper().mExternalTalkToPAFLSources[5], sAudioSource(eAudioSourceGVOQInput, 30));
    EXPECT_EQ(DirtyEntries(), 2);
}

TEST_F(ChannelMapperPatch, DynamicsSideChain_WritesBothKeysOrRefuses)
{
    // A unit has two side-chain keys, 64 places apart. A mono key writes the same element to both:
    // input 12 is 1536 + 12 = 1548. A stereo key on mix 10 reads 640 + 10 = 650 and the one after
    // it.
    const UWORD keys = Index(cChannelMapper::eDynamicsProcessorPort);
    const struct
    {
        UBYTE mUnit;
        bool mStereo;
        eAudioChannelType mType;
        UBYTE mNumber;
        // Where the two keys read afterwards; a missing one is left as it was.
        std::optional<sRoute> mFirst;
        std::optional<sRoute> mSecond;
        const char* mTrace;
    } cases[] = {
        {3, false, eAudioChannelInput, 12, From(1, 1548), From(1, 1548), nullptr},
        {5, true, eAudioChannelMix, 10, From(2, 650), From(2, 651), nullptr},
        // A stereo key is refused whole.
        {7, true, eAudioChannelMix, 63, {}, {}, "TargetChannelNumber = 64"},
        {9, false, eAudioChannelMix, 64, {}, {}, "Source number out of range"},
        {11, false, eAudioChannelFXReturn, 0, {}, {}, "which is unsupported as a sidechain"},
        {64, false, eAudioChannelInput, 0, {}, {}, "dynamics unit 64 refused"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mUnit));
        // Hands over what the case before wrote, so DirtyEntries counts this case alone.
        Flush();
        // Unit 64 is masked to 0, so the test watches the place of unit 0 and notices if a refused
        // unit wraps round onto it.
        const int first = keys + 64 + (c.mUnit & 63);
        const sRoute firstBefore = Route(first);
        const sRoute secondBefore = Route(first + 64);
        cTraceCapture trace;
        // Mix 63 in stereo would need 64 for its second key, which is past the last mix. The first
        // key would be valid by itself and must still stay unwritten.
        Mapper().SetDynamicsSideChainSelect(c.mUnit, c.mStereo, c.mType, c.mNumber);
        EXPECT_EQ(Route(first), c.mFirst ? *c.mFirst : firstBefore);
        EXPECT_EQ(Route(first + 64), c.mSecond ? *c.mSecond : secondBefore);
        EXPECT_EQ(DirtyEntries(), (c.mFirst ? 1 : 0) + (c.mSecond ? 1 : 0));
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace));
    }
    // The same key again writes nothing.
    Flush();
    Mapper().SetDynamicsSideChainSelect(5, true, eAudioChannelMix, 10);
    EXPECT_EQ(DirtyEntries(), 0);
}

TEST_F(ChannelMapperPatch, ShortMessages_AreRefusedWholeAndNotPassedOn)
{
    // Lengths that do not reach the end of the value: 383 is one byte short of 128 entries of
    // three, 1 is half of the two-byte range start, and 2 cuts the single source of 4257.
    const struct
    {
        UWORD mMethod;
        int mLength;
    } cases[] = {
        {4096, 383}, {4097, 767}, {4098, 1}, {4099, 0}, {4102, 0}, {4230, 0}, {4231, 0},  {4232, 95},  {4238, 90},
        {4246, 17},  {4256, 3},   {4257, 2}, {4258, 0}, {4323, 0}, {4327, 0}, {4423, 29}, {4425, 191},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        SubscribeProbe(*mOther, {c.mMethod});
        // Read before the short send and compared after it, so a changed entry shows even if it
        // set no flag.
        const tBytes before = Current(c.mMethod);
        Settle();
        cTraceCapture trace;
        // Non-zero bytes so that a partial read would change something.
        Send(c.mMethod, tBytes(c.mLength, 1));
        EXPECT_TRUE(HeardOn(*mOther, c.mMethod).empty());
        EXPECT_TRUE(SceneDirtyFlags().empty());
        EXPECT_EQ(DirtyEntries(), 0);
        EXPECT_TRUE(trace.Contains("refused"));
        EXPECT_EQ(Current(c.mMethod), before);
    }

    // A handler given a record whose run ends early reads nothing of it.
    tBytes record(1 + 384, 1);
    cKVNetMessage message = Message(record);
    // The message has 385 bytes, enough for the 384 of the table, but only 383 are left from
    // position 2. What counts is the rest after the cursor, and a refusal leaves the cursor where
    // it was.
    int cursor = 2;
    const tBytes inputs = Current(4096);
    cTraceCapture trace;
    EXPECT_FALSE(Mapper().InputChannelPatch(message, cursor));
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(Current(4096), inputs);
    EXPECT_TRUE(trace.Contains("refused"));
}
