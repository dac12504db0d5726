/*
 * Tests an insert through its driver, its message interface and the channels that contain it,
 * checking three outputs: the words written to the processor's send, return and bypass addresses,
 * the messages that subscribers hear, and the stored record. A change arrives as a message or
 * through AssignInsert and starts settling, which runs on ticks: return and bypass are muted on
 * the first, and the final words follow on the fourth. Tests therefore call Settle() to finish a
 * change and TakeWords() to collect or discard what was written. Words and heard messages
 * accumulate in the fixture, so each step must empty them before the action it wants to observe.
 */
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cInsertDriver.h"
#include "DedodUri/Core/Channels/cInsertIntermediate.h"
#include "DedodUri/Core/Channels/cInsertNetObject.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Insert 1 of input 3 (0-based 2) on the input processor.
class Inserts : public cPlainBlockFixture
{
protected:
    static constexpr UBYTE cInput = 2;
    using tInsert = cInsertNetObject;

    // Start-up itself settles the insert and writes words. Running those ticks and discarding the
    // words gives each test an idle insert and an empty word list.
    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        Build();
        Settle();
        TakeWords();
    }
    // The driver was built on the fixture's storage and input processor, so it has to go before
    // the base class tears those down.
    void TearDown() override
    {
        mDriver.reset();
        cPlainBlockFixture::TearDown();
    }
    // Can be called again within a test: the storage is reopened, so the new driver finds the
    // state the previous one stored unless forceDefaults is set.
    void Build(bool forceDefaults = false)
    {
        // The old driver must be gone before the storage is reopened. The reset further down would
        // not do, because its new driver is constructed before the old one is destroyed.
        mDriver.reset();
        OpenStorage();
        mDriver.reset(new cInsertDriver("Insert 1, Input Channel 03", *mStorage, mInputProcessor.get(), Send_(),
                                        Return(), Bypass(), forceDefaults));
        Pump();
    }
    static UWORD Send_() { return cFPGAInputProc::GetInsertSend1ParamaterAddress(cInput); }
    static UWORD Return() { return cFPGAInputProc::GetInsertReturn1ParameterAddress(cInput); }
    static UWORD Bypass() { return cFPGAInputProc::GetInsertBypass1ParameterAddress(cInput); }
    // What the coefficient memory keeps of a word: the low four bits are dropped.
    static ULONG Kept(ULONG word) { return word & ~ULONG(0xF); }
    // Masked like any other expected word, since comparisons are made with what the coefficient
    // memory keeps.
    static ULONG MuteWord() { return Kept(ULONG(COEFF_LOOKUP.GetCoeff(tInsert::cSettlingGain, 0, 0))); }
    tInsert& Insert() { return *mDriver->GetInsert(); }
    // Four ticks are exactly one settling period: with fewer, the final words would still be
    // outstanding. On an idle insert the ticks write nothing.
    void Settle()
    {
        for (int tick = 0; tick < 4; ++tick)
            Tick();
    }
    // Clearing the probes at the end leaves only messages caused by the test's own later actions
    // in the Heard() lists.
    void Subscribe()
    {
        SubscribeAll(Insert(), *mSender, tInsert::cNumberOfParameters);
        SubscribeAll(Insert(), *mOther, tInsert::cNumberOfParameters);
        ClearProbes();
    }

    // Null after a reset until Build() runs again. Insert() dereferences it unchecked, so it may
    // be used only while a driver exists.
    std::unique_ptr<cInsertDriver> mDriver;
};

TEST_F(Inserts, Settling_MutesOnTheFirstTickAndWritesOnTheFourth)
{
    // Assigned and not bypassed puts the insert in the path, so the bypass sent below really
    // switches it out rather than confirming the state it already had.
    mDriver->AssignInsert(true, false);
    Send(Insert(), tInsert::P_LEVEL, {1});
    Settle();
    TakeWords();

    // The message only starts the settling; the first word appears with the next tick.
    Send(Insert(), tInsert::P_BYPASS, {1});
    EXPECT_TRUE(TakeWords().empty());
    Tick();
    // The send is left alone here and gets its word only with the final values.
    EXPECT_EQ(TakeWords(), (tWords{{Return(), MuteWord()}, {Bypass(), MuteWord()}}));
    Tick();
    Tick();
    EXPECT_TRUE(TakeWords().empty());
    EXPECT_TRUE(Insert().IsSettling());
    Tick();
    EXPECT_EQ(TakeWords(), (tWords{{Return(), 0}, {Bypass(), 0x10000000}, {Send_(), 0x40000000}}));
    EXPECT_FALSE(Insert().IsSettling());
    Tick();
    EXPECT_TRUE(TakeWords().empty());
    // -64 dB on the return and bypass while settling.
    EXPECT_NEAR(double(MuteWord()) / 0x10000000, std::pow(10.0, -64.0 / 20.0), 1e-5);
}

// A settled insert is off the message pump's tick list: a parameter that
// changes and an assignment each put it back until it has settled again.
TEST_F(Inserts, ASettledInsertRestsFromTheTicks_EveryChangeWakesIt)
{
    // Asks the registry router itself, so the test sees the tick list and not just the insert's
    // settling flag.
    auto ticked = [&] { return gRegistryRouter->IsTicked(&Insert()); };
    Tick();
    EXPECT_FALSE(ticked()) << "after the start";
    Send(Insert(), tInsert::P_BYPASS, {1});
    Tick();
    EXPECT_TRUE(ticked());
    EXPECT_EQ(TakeWords(), (tWords{{Return(), MuteWord()}, {Bypass(), MuteWord()}}));
    // One settling tick has already run, so the insert settles on the third of these four and the
    // last one finds it idle.
    Settle();
    EXPECT_FALSE(Insert().IsSettling());
    Tick();
    EXPECT_FALSE(ticked()) << "after a parameter";
    mDriver->AssignInsert(true, false);
    Tick();
    EXPECT_TRUE(ticked());
    Settle();
    Tick();
    EXPECT_FALSE(ticked()) << "after an assignment";
}

TEST_F(Inserts, BypassAndLevel_WordsForEveryCase)
{
    // The insert is in the path only when assigned and not bypassed. Word order differs too:
    // return, bypass, send when out of the path, but return, send, bypass when in it. At level 0
    // in the path, the return is a quarter of unity (0x04000000 against 0x10000000) and the send
    // four times unity, so together they give 1. At level 2 the send 0x107A213C is kept as
    // 0x107A2130. Levels 3 and 7 are unknown: words that depend on the level are left out, the
    // others are still written.
    const struct
    {
        bool mAssigned;
        bool mBypass;
        SLONG mLevel;
        tWords mWords;
    } cases[] = {
        // Out of the path: return off, bypass unity, send by level.
        {false, false, 0, {{Return(), 0}, {Bypass(), 0x10000000}, {Send_(), 0x40000000}}},
        {false, false, 1, {{Return(), 0}, {Bypass(), 0x10000000}, {Send_(), 0x40000000}}},
        {true, true, 2, {{Return(), 0}, {Bypass(), 0x10000000}, {Send_(), Kept(0x107A213C)}}},
        {true, true, 3, {{Return(), 0}, {Bypass(), 0x10000000}}},
        // In the path: return by level, send by level, bypass off.
        {true, false, 0, {{Return(), 0x04000000}, {Send_(), 0x40000000}, {Bypass(), 0}}},
        {true, false, 1, {{Return(), Kept(0x02763B35)}, {Send_(), 0x40000000}, {Bypass(), 0}}},
        {true, false, 2, {{Return(), Kept(0x09D8ECD5)}, {Send_(), Kept(0x107A213C)}, {Bypass(), 0}}},
        {true, false, 7, {{Bypass(), 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mAssigned << c.mBypass << c.mLevel);
        cTraceCapture capture;
        // Called directly, this skips the settling: the final words are there without a tick and
        // without mute words before them.
        mDriver->SetBypassAndLevel(c.mAssigned, c.mBypass, c.mLevel);
        EXPECT_EQ(TakeWords(), c.mWords);
        EXPECT_EQ(capture.Contains("unknown operating level"), c.mLevel > 2);
    }
}

TEST_F(Inserts, FXInsert_IsDrivenAtTheDigitalLevelWhateverIsStored)
{
    Send(Insert(), tInsert::P_LEVEL, {2});
    mDriver->AssignInsert(true, true);
    Settle();
    const tWords words = TakeWords();
    // Two mute words and three final ones. The assertion must stop the test on a shorter list,
    // because the next line steps two entries past the start.
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(tWords(words.begin() + 2, words.end()),
              (tWords{{Return(), 0x04000000}, {Send_(), 0x40000000}, {Bypass(), 0}}));
    EXPECT_EQ(Insert().GetLevel(), 2);
    // The record reads version 2, bypass 0, level 2: the digital level applies to the words only
    // and does not overwrite the stored level.
    EXPECT_EQ(Ask(Insert(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {2, 0, 2}}));
}

TEST_F(Inserts, Parameters_RelayAlwaysButSettleOnlyOnAChange)
{
    Subscribe();
    // Both values equal the current ones, so the other subscriber hears them although nothing
    // settles.
    Send(Insert(), tInsert::P_BYPASS, {0});
    Send(Insert(), tInsert::P_LEVEL, {0});
    EXPECT_FALSE(Insert().IsSettling());
    EXPECT_FALSE(Insert().IsChanged());
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tInsert::P_BYPASS, {0}}, {tInsert::P_LEVEL, {0}}}));
    Settle();
    EXPECT_TRUE(TakeWords().empty());

    ClearProbes();
    Send(Insert(), tInsert::P_LEVEL, {2});
    EXPECT_TRUE(Insert().IsSettling());
    EXPECT_TRUE(Insert().IsChanged());
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tInsert::P_LEVEL, {2}}}));
    // The sender is not told of its own parameter change.
    EXPECT_TRUE(Heard(*mSender).empty());

    // Assignment is the channel mapper's: refused and not relayed.
    cTraceCapture capture;
    ClearProbes();
    Send(Insert(), tInsert::P_ASSIGNED, {1});
    EXPECT_TRUE(capture.Contains("Insert needs to be assigned via the channel mapper"));
    EXPECT_FALSE(Insert().GetAssigned());
    EXPECT_TRUE(Heard(*mOther).empty());
    // Default method 12 is not an insert's: it changes nothing.
    Settle();
    // Finishes the change to level 2 first, so that the settling check below can only react to the
    // copy message.
    TakeWords();
    Send(Insert(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(capture.Contains("Unknown Method: 12"));
    EXPECT_EQ(Insert().GetLevel(), 2);
    EXPECT_FALSE(Insert().IsSettling());
    EXPECT_TRUE(Heard(*mOther).empty());
}

TEST_F(Inserts, Assignment_InformsAssignedAndSettles)
{
    Subscribe();
    mDriver->AssignInsert(true, false);
    Pump();
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tInsert::P_ASSIGNED, {1}}}));
    EXPECT_TRUE(Insert().IsSettling());
    Settle();
    // For an insert in the path the bypass word is written last, and 0 there shows the assignment
    // took effect.
    EXPECT_EQ(TakeWords().back(), (std::pair<UWORD, ULONG>(Bypass(), 0)));
    // Only the FX flag changes: settles again, tells nobody.
    ClearProbes();
    mDriver->AssignInsert(true, true);
    Pump();
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(Insert().IsSettling());
    // Nothing changes: nothing happens.
    Settle();
    // Settled beforehand, so a settling flag here could come only from this repeated call.
    mDriver->AssignInsert(true, true);
    EXPECT_FALSE(Insert().IsSettling());
    // The sync answer of each parameter.
    cProbeObject late("Late insert subscriber", 3);
    SubscribeAll(Insert(), late, 3, true);
    EXPECT_EQ(Heard(late),
              (std::vector<sHeard>{{tInsert::P_ASSIGNED, {1}}, {tInsert::P_BYPASS, {0}}, {tInsert::P_LEVEL, {0}}}));
}

TEST_F(Inserts, StatusRecords_BothVersionsInformBypassThenLevel)
{
    Subscribe();
    // Record bytes are version, bypass, level. For example {1, 0, 0} is version 1 with a false
    // level byte, which becomes level 2. Each case differs from the state before it, so each one
    // settles, yet both parameters are informed even when only one changed.
    const struct
    {
        std::vector<UBYTE> mRecord;
        UBYTE mBypass;
        UBYTE mLevel;
    } cases[] = {
        {{2, 1, 1}, 1, 1},
        // Version 1: true is the digital level, false -10 dBV.
        {{1, 0, 1}, 0, 0},
        {{1, 0, 0}, 0, 2},
        {{2, 1, 2}, 1, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mRecord[2]));
        ClearProbes();
        Send(Insert(), M_ALL_SET_CURRENT_STORE, c.mRecord);
        // Unlike a single parameter message, a record is also reported back to its sender.
        EXPECT_EQ(Heard(*mSender),
                  (std::vector<sHeard>{{tInsert::P_BYPASS, {c.mBypass}}, {tInsert::P_LEVEL, {c.mLevel}}}));
        EXPECT_TRUE(Insert().IsSettling());
        // The answer is in version 2 even after a version 1 record was sent.
        EXPECT_EQ(Ask(Insert(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {2, c.mBypass, c.mLevel}}));
    }
    // The same state again informs nothing but marks the change.
    Settle();
    // Clears the change mark, so the absolute update has nothing to report and fails with an empty
    // reply.
    Send(Insert(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Ask(Insert(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (sHeard{M_REPLY_FAIL, {}}));
    ClearProbes();
    Send(Insert(), M_ALL_SET_CURRENT_STORE, {2, 1, 2});
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_FALSE(Insert().IsSettling());
    EXPECT_EQ(Ask(Insert(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (sHeard{M_REPLY_OK, {2, 1, 2}}));

    cTraceCapture capture;
    // Clears the mark again. The unknown version 3 and the record that is one byte short must then
    // leave both the values and the mark untouched.
    Send(Insert(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(Insert(), M_ALL_SET_CURRENT_STORE, {3, 0, 0});
    Send(Insert(), M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(capture.Contains("insert version mismatch 3"));
    EXPECT_EQ(Insert().GetLevel(), 2);
    EXPECT_FALSE(Insert().IsChanged());

    // Safe: 14 is ignored; Reset clears the safe and goes back to 0, 0.
    mDriver->SetRecallFilter(true);
    // Bypass is 1 at this point, so accepting this record would show as a cleared bypass.
    Send(Insert(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {2, 0, 0});
    EXPECT_TRUE(Insert().GetBypass());
    ClearProbes();
    mDriver->Reset();
    Pump();
    EXPECT_FALSE(Insert().GetRecallFilter());
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tInsert::P_BYPASS, {0}}, {tInsert::P_LEVEL, {0}}}));
    ClearProbes();
    Settle();
    // Everything is already at 0, so a second reset is silent and starts no settling.
    mDriver->Reset();
    Pump();
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_FALSE(Insert().IsSettling());
}

TEST_F(Inserts, StartUp_SettlesTheStoredStateAndForcedDefaultsReset)
{
    Send(Insert(), tInsert::P_BYPASS, {1});
    Send(Insert(), tInsert::P_LEVEL, {2});
    Build();
    EXPECT_TRUE(Insert().GetBypass());
    // Loading the stored state does not count as a change.
    EXPECT_FALSE(Insert().IsChanged());
    TakeWords();
    Settle();
    // A new driver starts unassigned, so the final words are those of an insert out of the path,
    // with the send at stored level 2.
    EXPECT_EQ(TakeWords(), (tWords{{Return(), MuteWord()},
                                   {Bypass(), MuteWord()},
                                   {Return(), 0},
                                   {Bypass(), 0x10000000},
                                   {Send_(), Kept(0x107A213C)}}));
    Build(true);
    EXPECT_FALSE(Insert().GetBypass());
    EXPECT_EQ(Insert().GetLevel(), 0);
    // The stored layout: sentinel, bypass, level (4 bytes), sentinel.
    mDriver.reset();
    // Reopening starts the allocation from the beginning again. The calls below must request the
    // same sizes in the same order as the insert, 2, 1, 4 and 2 bytes, to land on its fields.
    OpenStorage();
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), tInsert::cFirstSentinel);
    EXPECT_EQ(*static_cast<UBYTE*>(mStorage->AllocateBBSRAM(1)), 0);
    EXPECT_EQ(*static_cast<SLONG*>(mStorage->AllocateBBSRAM(4)), 0);
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), tInsert::cSecondSentinel);
}

// The front end of a stereo pair drives both inserts' bypass and level, but
// each side keeps its own assignment.
TEST_F(Inserts, FrontEnd_RelaysBypassAndLevelToBothSidesButNotTheAssignment)
{
    // Shares the storage with the left insert. The addresses 1, 2 and 3 are its send, return and
    // bypass; no words are read in this test.
    cInsertDriver right("Insert 1, Input Channel 04", *mStorage, mInputProcessor.get(), 1, 2, 3, false);
    iAudioCoreChannelParts parts;
    sAudioCoreFrontEndArguments arguments;
    arguments.mName = "Insert 1, Input Channel 03 - Intermediate";
    // Both side names repeat exactly the names the two drivers were built with.
    arguments.mLeft = "Insert 1, Input Channel 03";
    arguments.mRight = "Insert 1, Input Channel 04";
    std::unique_ptr<iAudioCorePart> part(parts.CreateFrontEnd(eFrontEndInsert, arguments));
    auto* frontEnd = dynamic_cast<cInsertIntermediate*>(part.get());
    ASSERT_NE(frontEnd, nullptr);
    Pump();
    // Nothing may be left waiting in the builder before the front end is used.
    ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);

    Send(*frontEnd, tInsert::P_BYPASS, {1});
    Send(*frontEnd, tInsert::P_LEVEL, {1});
    EXPECT_TRUE(Insert().GetBypass());
    EXPECT_TRUE(right.GetInsert()->GetBypass());
    EXPECT_EQ(right.GetInsert()->GetLevel(), 1);
    EXPECT_EQ(frontEnd->GetCachedValue(tInsert::P_LEVEL), 1);

    mDriver->AssignInsert(true, false);
    Pump();
    // The front end shows the left side's assignment, while the right insert stays unassigned.
    EXPECT_EQ(frontEnd->GetCachedValue(tInsert::P_ASSIGNED), 1);
    EXPECT_FALSE(right.GetInsert()->GetAssigned());
}

// The containers build the inserts at their places and hand them the
// assignments, the inserts flag of the recall filter and the reset.
TEST_F(Inserts, Containers_ForwardAssignmentsFiltersAndReset)
{
    // The channels below allocate their own inserts, so the fixture's driver and its stored block
    // are removed first.
    mDriver.reset();
    RemoveStorage();
    OpenStorage();
    cInputChannel input(cInput, *mStorage, mInputProcessor.get(), nullptr, nullptr);
    sAudioCoreMixChannelArguments arguments;
    // The mix number selects the insert addresses checked below, while the type number, counted
    // from 0, gives the 03 in the channel name.
    arguments.mMixNumber = 6;
    arguments.mTypeNumber = 2;
    arguments.mTypeName = "Mono Aux";
    arguments.mMixProcessor = mMixProcessor.get();
    cMixChannel mix(arguments, *mStorage);
    Pump();
    cInsertNetObject& insert1 = *input.GetInsert1Driver()->GetInsert();
    cInsertNetObject& insert2 = *input.GetInsert2Driver()->GetInsert();
    cInsertNetObject& mixInsert = *mix.GetInsertDriver()->GetInsert();
    EXPECT_STREQ(insert1.GetName(), "Insert 1, Input Channel 03");
    EXPECT_STREQ(insert2.GetName(), "Insert 2, Input Channel 03");
    EXPECT_STREQ(mixInsert.GetName(), "Insert, Mono Aux Channel 03 ");

    input.AssignInsert1(true, false);
    // Unassigned but flagged as FX: the two flags are passed on independently.
    input.AssignInsert2(false, true);
    mix.AssignInsert(true, true);
    EXPECT_TRUE(insert1.GetAssigned());
    EXPECT_FALSE(insert1.GetFXInsert());
    EXPECT_TRUE(insert2.GetFXInsert());
    EXPECT_TRUE(mixInsert.GetAssigned() && mixInsert.GetFXInsert());

    sInputSceneSafeRecallFilter inputFilter;
    inputFilter.mInsert = true;
    input.RecallFilterChanged(inputFilter);
    sMixSceneSafeRecallFilter mixFilter;
    mixFilter.mInsert = true;
    mix.RecallFilterChanged(mixFilter);
    EXPECT_TRUE(insert1.GetRecallFilter() && insert2.GetRecallFilter() && mixInsert.GetRecallFilter());

    // The mix insert writes to the mix processor's insert words (other
    // blocks of the mix may write there on the tick too).
    Drain(eFPGAMixProcessor);
    Settle();
    const UWORD mixAddresses[] = {cFPGAMixProc::GetInsertSendParameterAddress(6),
                                  cFPGAMixProc::GetInsertReturnParameterAddress(6),
                                  cFPGAMixProc::GetInsertBypassParameterAddress(6)};
    tWords mixWords;
    // Filtering keeps the order of writing, so the comparison still proves mute first, then
    // return, send and bypass.
    for (const sFDSPCommand& entry : Drain(eFPGAMixProcessor))
        if (std::find(std::begin(mixAddresses), std::end(mixAddresses), entry.mAddress) != std::end(mixAddresses))
            mixWords.emplace_back(entry.mAddress, entry.mData[0]);
    // An FX insert in the path: at the digital level.
    EXPECT_EQ(mixWords, (tWords{{mixAddresses[1], MuteWord()},
                                {mixAddresses[2], MuteWord()},
                                {mixAddresses[1], 0x04000000},
                                {mixAddresses[0], 0x40000000},
                                {mixAddresses[2], 0}}));

    // Gives the reset a value to undo, since the bypass was 0 until now.
    Send(insert2, tInsert::P_BYPASS, {1});
    input.Reset();
    mix.Reset();
    EXPECT_FALSE(insert1.GetRecallFilter() || insert2.GetRecallFilter() || mixInsert.GetRecallFilter());
    EXPECT_FALSE(insert2.GetBypass());
}
