// The stereo alignment rule of paired channels, what a pair that breaks it
// takes with it (FX and dynamics units used as its inserts), the reaction to
// new mixer and input stereo configurations, and the FX units that lose their
// short return.

#include "TestSupport/cTraceCapture.h"
#include "cChannelMapperFixture.h"

#include <gtest/gtest.h>

namespace ChannelMapperStereoTest
{
sAudioSource Source(int type, int number)
{
    return sAudioSource(eAudioSourceType(type), UWORD(number));
}
const sAudioSource cNone;
constexpr int cLocal = 0;
constexpr int cDravex = 5;
constexpr int cInsertSendA = 8;
constexpr int cFXOutput = 28;
constexpr int cMonitorPoint = 37;
constexpr int cDynamicsOutput = 39;
const sAudioSource cSignalGenerator = Source(cMonitorPoint, 9);

struct sRuleCase
{
    const char* mName;
    sAudioSource mLeft;
    sAudioSource mRight;
    bool mBroken;
};

const sRuleCase cRuleCases[] = {
    {"LocalEvenAndNext", Source(cLocal, 0), Source(cLocal, 1), false},
    {"LocalOddLeft", Source(cLocal, 1), Source(cLocal, 2), true},
    {"LocalGap", Source(cLocal, 0), Source(cLocal, 2), true},
    {"LocalAndExpander", Source(cLocal, 0), Source(cDravex, 1), true},
    {"NoneBoth", cNone, cNone, false},
    {"NoneLeftOnly", cNone, Source(cLocal, 1), true},
    {"NoneOddNumber", Source(eAudioSourceNone, 1), cNone, true},
    {"SignalGeneratorBoth", cSignalGenerator, cSignalGenerator, false},
    {"SignalGeneratorAndNone", cSignalGenerator, cNone, true},
    {"SignalGeneratorAndOtherNine", cSignalGenerator, Source(cLocal, 9), true},
};
} // namespace ChannelMapperStereoTest

class ChannelMapperStereo : public cChannelMapperFixture
{
protected:
    // Makes input pair k stereo in the engine, tells the mapper and delivers what it announces.
    void MakePairStereo(int pair, bool stereo = true)
    {
        mConfiguration.mInput.mPairIsStereo[pair] = stereo ? 1 : 0;
        Mapper().NewInputStereoConfiguration();
        Pump();
    }
    void Listen(std::initializer_list<UWORD> methods)
    {
        SubscribeProbe(*mOther, methods);
        mOther->ClearReceived();
    }
};

class ChannelMapperStereoRule : public ChannelMapperStereo,
                                public ::testing::WithParamInterface<ChannelMapperStereoTest::sRuleCase>
{
};

// The rule, and what a pair of input channels that breaks it becomes when it
// turns stereo: both sides none, the selectors' preamp links dropped, one
// announcement.
TEST_P(ChannelMapperStereoRule, InputPair_ThatBreaksRule_IsUnpatched)
{
    using namespace ChannelMapperStereoTest;
    const sRuleCase& c = GetParam();
    sAudioSource pair[2] = {c.mLeft, c.mRight};
    EXPECT_EQ(Mapper().AreStereoAlignmentRulesBroken(pair, 0), c.mBroken);

    Mapper().mInputChannelSources[6] = c.mLeft;
    Mapper().mInputChannelSources[7] = c.mRight;
    Listen({4096});
    MakePairStereo(3);

    cChannelMapper& mapper = Mapper();
    EXPECT_EQ(mapper.mInputChannelSources[6], c.mBroken ? cNone : c.mLeft);
    EXPECT_EQ(mapper.mInputChannelSources[7], c.mBroken ? cNone : c.mRight);
    EXPECT_EQ(HeardOn(*mOther, 4096).size(), c.mBroken ? 1u : 0u);
    const cRecordingMapperAudioCore::tCalls dropped = {"LinkInputMicPre 6 1", "LinkInputMicPre 7 1"};
    EXPECT_EQ(mAudioCore.CallsOf("LinkInputMicPre"), c.mBroken ? dropped : cRecordingMapperAudioCore::tCalls());
    if (c.mBroken)
        EXPECT_EQ(Entry(Index(cChannelMapper::eInputProcessorPort) + 128 + 7).mMuted, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelMapperStereoRule, ::testing::ValuesIn(ChannelMapperStereoTest::cRuleCases),
                         [](const ::testing::TestParamInfo<ChannelMapperStereoTest::sRuleCase>& info) {
                             return info.param.mName;
                         });

// A pair whose insert returns come from dynamics units that took the pair's
// insert sends: units 3 and 4 (odd left) are freed, units 4 and 5 stay.
TEST_F(ChannelMapperStereo, InsertReturnsFromDynamicsUnits_FreeTheUnits_WhenMisaligned)
{
    using namespace ChannelMapperStereoTest;
    for (const int first : {3, 4})
    {
        SCOPED_TRACE(first);
        cChannelMapper& mapper = Mapper();
        std::fill(mapper.mDynamicsUnitInputSources, mapper.mDynamicsUnitInputSources + 64, cNone);
        mapper.mDynamicsUnitInputSources[first] = Source(cInsertSendA, 6);
        mapper.mDynamicsUnitInputSources[first + 1] = Source(cInsertSendA, 7);
        mapper.mInputInsertReturn1Sources[6] = Source(cDynamicsOutput, first);
        mapper.mInputInsertReturn1Sources[7] = Source(cDynamicsOutput, first + 1);
        mAudioCore.Clear();
        Listen({4233, 4425});
        MakePairStereo(3, false);
        MakePairStereo(3);

        const bool broken = first == 3;
        EXPECT_EQ(mapper.mDynamicsUnitInputSources[first], broken ? cNone : Source(cInsertSendA, 6));
        EXPECT_EQ(mapper.mDynamicsUnitInputSources[first + 1], broken ? cNone : Source(cInsertSendA, 7));
        EXPECT_EQ(mapper.mInputInsertReturn1Sources[6], broken ? cNone : Source(cDynamicsOutput, first));
        EXPECT_EQ(HeardOn(*mOther, 4425).size(), broken ? 1u : 0u);
        EXPECT_EQ(HeardOn(*mOther, 4233).size(), broken ? 1u : 0u);
        EXPECT_EQ(mAudioCore.Has("AssignInputInsert1 6 0 0"), broken);
        EXPECT_EQ(mAudioCore.Has("AssignInputInsert1 7 0 0"), broken);
    }
}

// A pair inserting FX unit 2 (output 4) on its left only, while input 10
// takes the unit's other output: the unit becomes input 10's alone.
TEST_F(ChannelMapperStereo, DualFXInsert_OfMisalignedPair_RevertsToTheOtherChannel)
{
    using namespace ChannelMapperStereoTest;
    cChannelMapper& mapper = Mapper();
    mapper.mInputInsertReturn1Sources[8] = Source(cFXOutput, 4);
    mapper.mInputInsertReturn1Sources[9] = cNone;
    mapper.mInputInsertReturn1Sources[10] = Source(cFXOutput, 5);
    mapper.mRackInputSources[4] = Source(cInsertSendA, 8);
    mapper.mRackInputSources[5] = Source(cInsertSendA, 10);
    Listen({4233, 4256});

    MakePairStereo(4);

    EXPECT_EQ(mapper.mRackInputSources[4], Source(cInsertSendA, 10));
    EXPECT_EQ(mapper.mRackInputSources[5], Source(cInsertSendA, 10));
    EXPECT_EQ(mapper.mInputInsertReturn1Sources[10], Source(cFXOutput, 4));
    EXPECT_EQ(mapper.mInputInsertReturn1Sources[8], cNone);
    const std::vector<tBytes> rack = HeardOn(*mOther, 4256);
    ASSERT_EQ(rack.size(), 1u);
    EXPECT_EQ(std::vector<UBYTE>(rack[0].begin() + 12, rack[0].begin() + 18),
              (std::vector<UBYTE>{cInsertSendA, 0, 10, cInsertSendA, 0, 10}));
    EXPECT_EQ(HeardOn(*mOther, 4233).size(), 1u);
    const tEntry& unitLeft = Entry(Index(cChannelMapper::eFXPort) + 4);
    EXPECT_EQ(unitLeft.mPortNumber, cChannelMapper::eInputProcessorPort);
    EXPECT_EQ(unitLeft.mElement, 256 + 10);
}

// Stored numbers the units' tables cannot hold are passed over with a trace.
TEST_F(ChannelMapperStereo, StoredUnitsOutOfRange_ArePassedOver)
{
    using namespace ChannelMapperStereoTest;
    cChannelMapper& mapper = Mapper();
    mapper.mInputInsertReturn1Sources[12] = Source(cDynamicsOutput, 70);
    mapper.mInputInsertReturn1Sources[13] = Source(cFXOutput, 40);
    const std::vector<sAudioSource> rack(mapper.mRackInputSources, mapper.mRackInputSources + 32);
    cTraceCapture trace;

    MakePairStereo(6);

    EXPECT_TRUE(trace.Contains("dynamics unit 70 does not exist"));
    EXPECT_TRUE(trace.Contains("FX output 40 does not exist"));
    EXPECT_EQ(mapper.mInputInsertReturn1Sources[12], cNone);
    EXPECT_EQ(mapper.mInputInsertReturn1Sources[13], cNone);
    EXPECT_EQ(std::vector<sAudioSource>(mapper.mRackInputSources, mapper.mRackInputSources + 32), rack);
}

// Only a pair that turns stereo is checked; one that stays stereo or turns mono is not.
TEST_F(ChannelMapperStereo, NewInputStereoConfiguration_ChecksOnlyPairsTurningStereo)
{
    using namespace ChannelMapperStereoTest;
    cChannelMapper& mapper = Mapper();
    mapper.mInputChannelSources[6] = Source(cLocal, 1);
    mapper.mInputChannelSources[7] = Source(cLocal, 2);
    mapper.mInputChannelSources[9] = Source(cLocal, 5);
    MakePairStereo(4);
    EXPECT_EQ(mapper.mInputChannelSources[6], Source(cLocal, 1));
    EXPECT_EQ(mapper.mInputChannelSources[8], cNone);
    EXPECT_EQ(mapper.mInputChannelSources[9], cNone);

    mapper.mInputChannelSources[9] = Source(cLocal, 5);
    Listen({4096});
    MakePairStereo(4);
    MakePairStereo(4, false);
    EXPECT_EQ(HeardOn(*mOther, 4096).size(), 0u);
    EXPECT_EQ(mapper.mInputChannelSources[9], Source(cLocal, 5));
}

// Mains turning stereo check pairs 0/1 and 4/5, numbered as the new
// configuration numbers them; every talkback and signal-generator assignment
// goes, whether the mains changed or not.
TEST_F(ChannelMapperStereo, NewMixerConfiguration_ChecksMainPairs_AndClearsAssignments)
{
    using namespace ChannelMapperStereoTest;
    mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
    mConfiguration.mMixer.mMainLRStereo = false;
    Rebuild();
    cChannelMapper& mapper = Mapper();
    mapper.mMainExternalInputSources[0] = Source(cLocal, 1);
    mapper.mMainExternalInputSources[1] = Source(cLocal, 2);
    mapper.mMainExternalInputSources[4] = Source(cLocal, 4);
    mapper.mMainExternalInputSources[5] = Source(cLocal, 6);
    mapper.mMainInsertReturnSources[2] = Source(cLocal, 3);
    mapper.mMainInsertReturnSources[3] = cNone;
    mapper.mTalkbackAssign[5] = true;
    mapper.mSignalGeneratorAssign[7] = true;
    Listen({4246, 4253});

    sMixerConfigurationSettings next = mConfiguration.mMixer;
    next.mMainLRStereo = true;
    next.mNumberOfMonoGroups = UBYTE(next.mNumberOfMonoGroups + 2);
    mConfiguration.mMixer = next;
    mapper.NewMixerConfiguration();
    Pump();

    for (int main : {0, 1, 4, 5})
        EXPECT_EQ(mapper.mMainExternalInputSources[main], cNone) << main;
    EXPECT_EQ(mapper.mMainInsertReturnSources[2], Source(cLocal, 3));
    const int main0 = next.GetNumberOfMixChannel(eChannelStripMain, 0);
    const int main4 = next.GetNumberOfMixChannel(eChannelStripMain, 4);
    EXPECT_EQ(mAudioCore.CallsOf("LinkExternalInput"), (cRecordingMapperAudioCore::tCalls{
                                                           "LinkExternalInput " + std::to_string(main0) + " 1",
                                                           "LinkExternalInput " + std::to_string(main0 + 1) + " 1",
                                                           "LinkExternalInput " + std::to_string(main4) + " 1",
                                                           "LinkExternalInput " + std::to_string(main4 + 1) + " 1",
                                                       }));
    EXPECT_EQ(HeardOn(*mOther, 4246).size(), 1u);
    EXPECT_EQ(HeardOn(*mOther, 4253).size(), 0u);
    EXPECT_FALSE(mapper.mTalkbackAssign[5]);
    EXPECT_FALSE(mapper.mSignalGeneratorAssign[7]);

    // The same configuration again: no pair is checked, assignments still go.
    mapper.mMainExternalInputSources[0] = Source(cLocal, 1);
    mapper.mTalkbackAssign[5] = true;
    mapper.NewMixerConfiguration();
    EXPECT_EQ(mapper.mMainExternalInputSources[0], Source(cLocal, 1));
    EXPECT_FALSE(mapper.mTalkbackAssign[5]);
}

// An FX unit whose output feeds a mix's external input has a long return;
// one that feeds only output sockets keeps its short return.
TEST_F(ChannelMapperStereo, FXOutputFeedingExternalInput_LosesShortReturn)
{
    using namespace ChannelMapperStereoTest;
    std::vector<sAudioSource> auxes(64, cNone);
    auxes[0] = Source(cFXOutput, 7);
    Send(4244, Table(auxes));
    std::vector<sAudioSource> sockets(Mapper().mLocalOutputSources, Mapper().mLocalOutputSources + 32);
    sockets[0] = Source(cFXOutput, 9);
    Send(4232, Table(sockets));

    EXPECT_FALSE(Mapper().mFXHasShortReturn[3]);
    EXPECT_TRUE(Mapper().mFXHasShortReturn[4]);
    EXPECT_TRUE(mAudioCore.Has("FXHasShortReturn 3 0"));
    EXPECT_TRUE(mAudioCore.Has("FXHasShortReturn 4 1"));
}
