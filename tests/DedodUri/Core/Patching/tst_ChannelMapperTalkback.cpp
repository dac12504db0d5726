/*
 * Checks which source a mix's external input ends up reading: talkback first, then the signal
 * generator, then the patched input. Tests send parameter messages to the mapper, let its change
 * machine run through ActionTick, and then read the mapper's flags and table entries, the mute
 * calls recorded by mAudioCore, and the messages that reached the subscriber mOther. Settle closes
 * a phase: it runs the machine and wipes both records, so later checks see only what later sends
 * caused. Tests that count mute calls therefore tick by hand instead of calling Settle.
 */
#include "cChannelMapperFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

class ChannelMapperTalkback : public cChannelMapperFixture
{
protected:
    // The assign methods form a block with one method per mix: cTalkbackAssign + mix runs from
    // 4258 to 4321 for 64 mixes, right up to cClearAll at 4322. cSignalGenerator + mix is counted
    // the same way from 4327.
    static constexpr UWORD cTalkbackAssign = 4258;
    static constexpr UWORD cClearAll = 4322;
    static constexpr UWORD cTalk1 = 4323;
    static constexpr UWORD cTalk2 = 4324;
    static constexpr UWORD cTalkbackActive = 4325;
    static constexpr UWORD cReset = 4326;
    static constexpr UWORD cSignalGenerator = 4327;

    // Two mono groups (mixes 0, 1), two mono auxes (2, 3), two stereo auxes
    // (4/5 and 6/7), LR mains and a PAFL bus.
    void SetUp() override
    {
        cChannelMapperFixture::SetUp();
        sMixerConfigurationSettings& mixer = mConfiguration.mMixer;
        // Starting from a default-built configuration keeps counts set by the base fixture from
        // shifting the mix numbers used below.
        mixer = sMixerConfigurationSettings();
        mixer.mNumberOfMonoGroups = 2;
        mixer.mNumberOfMonoAuxes = 2;
        mixer.mNumberOfStereoAuxes = 2;
        mixer.mMainMixMode = eMainMixLR;
        mixer.mMainLRStereo = true;
        mixer.mNumberOfPAFLs = 1;
        RemoveStorage();
        Build();
        mStereoAux = mixer.GetNumberOfMixChannel(eChannelStripStereoAux, 0);
        // Two groups and two mono auxes put the first stereo aux at mix 4. Some tests use 4, 5 and
        // 7 as plain numbers, so a different layout has to stop them here.
        ASSERT_EQ(mStereoAux, 4);
        // External inputs: mono group 0 from local input 9, stereo aux 0 from local inputs 20/21.
        std::vector<sAudioSource> groups(64);
        groups[0] = sAudioSource(eAudioSourceDedodUriInput, 9);
        Send(4242, Table(groups));
        std::vector<sAudioSource> auxes(32);
        // Only input 20 is entered. The right side, mix 5, is expected to take the next input, 21,
        // by itself.
        auxes[0] = sAudioSource(eAudioSourceDedodUriInput, 20);
        Send(4245, Table(auxes));
        Settle();
    }

    // Runs the change machine until it is idle again.
    void Settle()
    {
        // One tick more than the five in which the tests below expect a whole mute and unmute
        // sequence to finish.
        for (int tick = 0; tick < 6; ++tick)
            Mapper().ActionTick();
        mAudioCore.Clear();
        mOther->ClearReceived();
    }
    struct sRoute
    {
        int mPort;
        int mElement;
        bool operator==(const sRoute& other) const { return mPort == other.mPort && mElement == other.mElement; }
    };
    // What mix m's external input reads.
    sRoute External(int mix) const
    {
        // External inputs start 64 entries into the mix processor's port, so mix 4 is found at
        // entry 68 of that port.
        const tEntry& entry = Entry(Index(cChannelMapper::eMixProcessorPort) + 64 + mix);
        return {entry.mPortNumber, entry.mElement};
    }
    bool Idle() const
    {
        // Zero means that no change is pending for the mix. Read straight after a Send, before any
        // tick, this tells whether that message asked for a switch.
        const int* states = Mapper().mExternalInputChangeState;
        return std::all_of(states, states + cChannelMapper::cNumberOfMixes, [](int s) { return s == 0; });
    }

    static constexpr sRoute cTalkback = {cChannelMapper::eMonitorDSPPort, 8};
    static constexpr sRoute cSignal = {cChannelMapper::eMonitorDSPPort, 9};
    UBYTE mStereoAux = 0;
};

// EXPECT_EQ binds its arguments by reference, so before C++17 these members need a definition
// outside the class. From C++17 on the two lines are redundant but allowed.
constexpr ChannelMapperTalkback::sRoute ChannelMapperTalkback::cTalkback;
constexpr ChannelMapperTalkback::sRoute ChannelMapperTalkback::cSignal;

TEST_F(ChannelMapperTalkback, ExternalInput_TalkbackBeatsSignalGeneratorBeatsPatch)
{
    const sRoute patched = {cChannelMapper::eDedodUriIOPort, 9};
    // Talkback wins only when the talk switch is on and the mix is assigned: {true, false, true}
    // still gives the signal generator, {true, true, true} gives talkback. Port 5 has to equal
    // eDedodUriIOPort, because the reset test expects the same aux patch under that name.
    const struct
    {
        bool mTalk;
        bool mTalkbackAssigned;
        bool mSignalAssigned;
        sRoute mMono;
        sRoute mStereoLeft;
        sRoute mStereoRight;
    } cases[] = {
        {false, false, false, patched, {5, 20}, {5, 21}},    {false, true, false, patched, {5, 20}, {5, 21}},
        {true, false, false, patched, {5, 20}, {5, 21}},     {false, false, true, cSignal, cSignal, cSignal},
        {true, false, true, cSignal, cSignal, cSignal},      {false, true, true, cSignal, cSignal, cSignal},
        {true, true, true, cTalkback, cTalkback, cTalkback}, {true, true, false, cTalkback, cTalkback, cTalkback},
    };
    // The cases run one after another on the same mapper, so each starts from the routes the last
    // one left. All the flags are sent every time to leave nothing over.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mTalk << c.mTalkbackAssigned << c.mSignalAssigned);
        for (UWORD mix : {UWORD(0), UWORD(mStereoAux)})
        {
            // For the stereo aux only the left mix is addressed; the check on mStereoAux + 1
            // proves that the right side follows.
            Send(UWORD(cTalkbackAssign + mix), {c.mTalkbackAssigned});
            Send(UWORD(cSignalGenerator + mix), {c.mSignalAssigned});
        }
        Send(cTalk1, {c.mTalk});
        Settle();
        EXPECT_EQ(External(0), c.mMono);
        EXPECT_EQ(External(mStereoAux), c.mStereoLeft);
        EXPECT_EQ(External(mStereoAux + 1), c.mStereoRight);
        // A mix without assignments keeps its patch throughout.
        EXPECT_EQ(External(1), (sRoute{cChannelMapper::eMutedPort, 0}));
    }
}

TEST_F(ChannelMapperTalkback, StereoAux_AssignsBothMembersAndTellsTheRightOne)
{
    SubscribeProbe(*mOther, {UWORD(cTalkbackAssign + mStereoAux + 1), cTalkbackActive});
    Send(cTalk1, {1});
    Settle();
    Send(UWORD(cTalkbackAssign + mStereoAux), {1});
    EXPECT_TRUE(Mapper().mTalkbackAssign[mStereoAux]);
    EXPECT_TRUE(Mapper().mTalkbackAssign[mStereoAux + 1]);
    EXPECT_EQ(HeardOn(*mOther, UWORD(cTalkbackAssign + mStereoAux + 1)), std::vector<tBytes>{{1}});
    EXPECT_EQ(HeardOn(*mOther, cTalkbackActive), std::vector<tBytes>{{1}});
    for (int tick = 0; tick < 5; ++tick)
        Mapper().ActionTick();
    // Both sides are muted before either is unmuted, so the pair changes source together.
    EXPECT_EQ(mAudioCore.Calls(),
              (cRecordingMapperAudioCore::tCalls{"MuteExternalInput 4 -16384", "MuteExternalInput 5 -16384",
                                                 "UnMuteExternalInput 4", "UnMuteExternalInput 5"}));
    EXPECT_EQ(External(mStereoAux), cTalkback);
    EXPECT_EQ(External(mStereoAux + 1), cTalkback);
}

TEST_F(ChannelMapperTalkback, RightMemberAssignment_IsIgnoredButPassedOn)
{
    const UWORD right = UWORD(mStereoAux + 1);
    for (UWORD first : {cTalkbackAssign, cSignalGenerator})
    {
        SCOPED_TRACE(first);
        SubscribeProbe(*mOther, {UWORD(first + right)});
        Settle();
        Send(UWORD(first + right), {1});
        EXPECT_FALSE(Mapper().mTalkbackAssign[right]);
        EXPECT_FALSE(Mapper().mSignalGeneratorAssign[right]);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(HeardOn(*mOther, UWORD(first + right)), std::vector<tBytes>{{1}});
    }
}

TEST_F(ChannelMapperTalkback, SignalGeneratorOff_WhileTalkbackHolds_RequestsNoSwitch)
{
    Send(cTalkbackAssign, {1});
    Send(cSignalGenerator, {1});
    Send(cTalk1, {1});
    Settle();
    // Mix 0 reads talkback at this point, so dropping the signal generator alters nothing audible
    // and must not start a mute cycle. Idle is checked before any tick for that reason.
    Send(cSignalGenerator, {0});
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(Mapper().mSignalGeneratorAssign[0]);
    // Once talkback lets go the patch comes back, not the signal generator.
    Send(cTalk1, {0});
    Settle();
    EXPECT_EQ(External(0), (sRoute{cChannelMapper::eDedodUriIOPort, 9}));
}

TEST_F(ChannelMapperTalkback, SecondTalkSwitch_ChangesNothing_AndActiveNeedsAnAssignment)
{
    SubscribeProbe(*mOther, {cTalkbackActive, cTalk2});
    Send(cTalk1, {1});
    // The raw flag follows the talk switch alone, while the announced value and GetTalkbackActive
    // also need at least one assigned mix. Hence true here but 0 on the wire.
    EXPECT_TRUE(Mapper().mTalkbackActive);
    EXPECT_EQ(HeardOn(*mOther, cTalkbackActive), std::vector<tBytes>{{0}});
    Settle();
    Send(cTalk2, {1});
    EXPECT_TRUE(HeardOn(*mOther, cTalkbackActive).empty());
    EXPECT_EQ(HeardOn(*mOther, cTalk2), std::vector<tBytes>{{1}});
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(Mapper().GetTalkbackActive());
    Send(cTalkbackAssign + 1, {1});
    EXPECT_EQ(HeardOn(*mOther, cTalkbackActive), std::vector<tBytes>{{1}});
    EXPECT_TRUE(Mapper().GetTalkbackActive());
}

TEST_F(ChannelMapperTalkback, ClearAll_SwitchesEveryExternalInput_AndIsNotPassedOn)
{
    Send(cTalkbackAssign + 1, {1});
    Send(UWORD(cTalkbackAssign + mStereoAux), {1});
    SubscribeProbe(*mOther, {cClearAll, cTalkbackActive});
    Settle();
    Send(cClearAll);
    EXPECT_TRUE(std::none_of(Mapper().mTalkbackAssign, Mapper().mTalkbackAssign + 64, [](bool b) { return b; }));
    EXPECT_EQ(HeardOn(*mOther, cTalkbackActive), std::vector<tBytes>{{0}});
    EXPECT_TRUE(HeardOn(*mOther, cClearAll).empty());
    for (int tick = 0; tick < 5; ++tick)
        Mapper().ActionTick();
    // Three mixes were assigned (1, 4 and 5), yet all 64 external inputs go through the cycle.
    EXPECT_EQ(mAudioCore.CallsOf("MuteExternalInput").size(), 64u);
    EXPECT_EQ(mAudioCore.CallsOf("UnMuteExternalInput").size(), 64u);
}

TEST_F(ChannelMapperTalkback, Reset_ClearsAndAnnouncesEveryAssignedMix)
{
    Send(cTalkbackAssign + 1, {1});
    Send(UWORD(cTalkbackAssign + mStereoAux), {1});
    // A stray right-member flag (its left member not assigned) is cleared too.
    Mapper().mTalkbackAssign[7] = true;
    SubscribeProbe(*mOther, {cReset, UWORD(cTalkbackAssign + 0), UWORD(cTalkbackAssign + 1), UWORD(cTalkbackAssign + 4),
                             UWORD(cTalkbackAssign + 5), UWORD(cTalkbackAssign + 7)});
    // With talk on, mix 4 is on talkback before the reset, so its return to input 20 below is a
    // real switch.
    Send(cTalk1, {1});
    Settle();
    Send(cReset);
    EXPECT_TRUE(std::none_of(Mapper().mTalkbackAssign, Mapper().mTalkbackAssign + 64, [](bool b) { return b; }));
    EXPECT_TRUE(HeardOn(*mOther, cReset).empty());
    // Mix 0 was never assigned, so the reset has nothing to announce for it.
    EXPECT_TRUE(HeardOn(*mOther, cTalkbackAssign + 0).empty());
    for (UWORD mix : {1, 4, 5, 7})
        EXPECT_EQ(HeardOn(*mOther, UWORD(cTalkbackAssign + mix)).back(), tBytes{0}) << mix;
    Settle();
    EXPECT_EQ(External(7), (sRoute{cChannelMapper::eMutedPort, 0}));
    EXPECT_EQ(External(4), (sRoute{cChannelMapper::eDedodUriIOPort, 20}));
}
