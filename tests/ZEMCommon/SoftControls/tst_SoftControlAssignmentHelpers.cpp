/*
 * Checks how cSoftControlAssignmentHelpers turns a channel key into existence, a net object name
 * and method numbers, for a mixer of 36 buses and one stereo input pair. The fixture builds a
 * fresh helper object for a test, and the tests compare its answers with tables of expected
 * numbers, where 0 or an empty name stands for a refusal. Other tests replace the configuration to
 * see the answers follow it, or post flag messages and pump the router to see the stored flags and
 * the listener calls change. Trace captures tell refusals that are reported from those that stay
 * quiet.
 */
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace SoftControlAssignmentHelpersTest
{
// Buses in order: mono groups 0-3, stereo groups 4-7, mono FX sends 8-11,
// mono auxes 12-17, stereo FX sends 18-21, stereo auxes 22-25, mains 26-27,
// PAFLs 28-31, mono matrices 32-33, stereo matrix 34-35.
sMixerConfigurationSettings TestMixerConfiguration()
{
    // A stereo strip takes two buses and a mono strip one, so the counts below add up to 4 + 4 + 4
    // + 6 + 4 + 4 + 2 + 4 + 2 + 2 = 36 buses. The expected method numbers in the tests are built
    // on these positions, so changing one count shifts the expectations for the buses after it.
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfStereoGroups = 2;
    settings.mNumberOfMonoFXSends = 4;
    settings.mNumberOfStereoFXSends = 2;
    settings.mNumberOfMonoAuxes = 6;
    settings.mNumberOfStereoAuxes = 2;
    settings.mMainMixMode = eMainMixLR;
    // With stereo left and right mains, main 0 answers for both sides and main 1 does not exist as
    // a channel of its own.
    settings.mMainLRStereo = true;
    settings.mNumberOfStereoMatrices = 1;
    settings.mNumberOfMonoMatrices = 2;
    settings.mNumberOfPAFLs = 2;
    return settings;
}

// Inputs 4 and 5 run as one stereo channel.
sInputConfigurationSettings TestInputConfiguration()
{
    sInputConfigurationSettings settings;
    // The index is the pair, not the input: inputs 4 and 5 are pair 4 / 2 = 2.
    settings.mPairIsStereo[2] = 1;
    return settings;
}

// Counts the calls, so that a test can tell one notification from none or from two.
class cRecordingShortFXListener : public cSCKVShortFXListener
{
public:
    void ShortFXSendChanged() override { ++mSendCalls; }
    void ShortFXReturnChanged() override { ++mReturnCalls; }
    int mSendCalls = 0;
    int mReturnCalls = 0;
};

class SoftControlAssignmentHelpersTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The recorder has to exist before the helpers, because their constructor already issues
        // the linking commands that the link test reads back.
        mRecorder = std::make_unique<cLinkCommandRecorder>();
        // The second argument is put in front of the names of the objects the helpers address,
        // which is why the tests expect "Unit/Input Mixer". The helpers' own name, the first
        // argument, appears in the links without it.
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "Surface Soft Control Assignement Helper", "Unit/", "Metering Repeater", "Surface MIDI Manager",
            "Surface Scene Manager", TestMixerConfiguration(), TestInputConfiguration());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp(), with the router last, so the helpers still
        // have a recorder and a router while they are destroyed.
        mHelpers.reset();
        mRecorder.reset();
        cRouterFixture::TearDown();
    }

    std::string Name(sChannelStripKey key) const
    {
        char buffer[cSoftControlAssignmentHelpers::cNameBufferSize];
        // Filling the buffer with 'x' makes a missing write visible: a refused key compares equal
        // to an empty string only when the helpers really store a terminator at the front.
        std::memset(buffer, 'x', sizeof buffer);
        mHelpers->GetNetObjectName(buffer, sizeof buffer, key);
        return buffer;
    }
    // Sends a flag as a message with a payload of one byte. Callers run Pump() before they look at
    // the result.
    void PostFlag(UWORD method, UBYTE value) { Post(mHelpers->GetHandle(), method, &value, 1); }

    std::unique_ptr<cLinkCommandRecorder> mRecorder;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
};

TEST_F(SoftControlAssignmentHelpersTest, StereoInputPairAnswersForItsLeftHandInput)
{
    const sChannelStripKey input5(eChannelStripInput, 5);
    const sChannelStripKey input4(eChannelStripInput, 4);
    // The right-hand input of a pair is no channel, so the questions about existence, mute and
    // name refuse it, while the two Adjust calls lead it back to input 4. Input 7 lies in a mono
    // pair and is left as it is.
    EXPECT_FALSE(mHelpers->ChannelExists(input5));
    EXPECT_TRUE(mHelpers->ChannelExists(input4));
    EXPECT_EQ(input4, mHelpers->AdjustChannelStripKey(input5));
    EXPECT_EQ(4, mHelpers->AdjustInputNumber(5));
    EXPECT_EQ(7, mHelpers->AdjustInputNumber(7));
    // Input mutes count up from 12672, so input 4 gives 12672 + 4 = 12676.
    EXPECT_EQ(12676, mHelpers->GetMuteParameter(input4));
    EXPECT_EQ(0, mHelpers->GetMuteParameter(input5));
    EXPECT_EQ("", Name(input5));
    // The offset is taken after the key has been adjusted, so input 5 gives 4 here although its
    // mute method is 0.
    EXPECT_EQ(4, mHelpers->GetChannelParameterOffset(input5));

    // After the pair is split, input 5 is a channel of its own.
    mHelpers->InputConfigurationChanged(sInputConfigurationSettings());
    // Default settings have no stereo pair. The same key now gets its own mute method, 12672 + 5 =
    // 12677, which shows that the answer is worked out from the current configuration.
    EXPECT_TRUE(mHelpers->ChannelExists(input5));
    EXPECT_EQ(12677, mHelpers->GetMuteParameter(input5));
}

// One row per channel type: existence, object name and the mute, gain, pan
// and PAFL (number 1) methods.
struct sChannelRow
{
    sChannelStripKey mKey;
    const char* mName; // null: the channel does not exist
    // A 0 in this or the following fields means that no method is expected. Existing channels can
    // have it too: FX sends and DCAs have no pan, and monitor channels have neither pan nor PAFL.
    UWORD mMute;
    UWORD mGain;
    UWORD mPan;
    UWORD mPAFL;
};

TEST_F(SoftControlAssignmentHelpersTest, NamesAndMethodsByChannelType)
{
    // Mix Mixer methods are a base plus the bus. Stereo group 1 starts at bus 4 + 2 * 1 = 6, so
    // its mute is 8256 + 6 = 8262. PAFL methods leave ten numbers per bus: 41600 + 1 + 6 * 10 =
    // 41661 for PAFL number 1. FX sends count strips instead of buses, so stereo FX send 1 comes
    // after the four mono ones as 4 + 1 = 5. An FX return takes two numbers, so return 3 is at
    // offset 6.
    const sChannelRow rows[] = {
        {{eChannelStripInput, 7}, "Unit/Input Mixer", 12679, 12295, 12807, 13568 + 1 + 70},
        {{eChannelStripInput, 128}, nullptr, 0, 0, 0, 0},
        {{eChannelStripMonoGroup, 3}, "Unit/Mix Mixer", 8256 + 3, 8192 + 3, 8448 + 3, 41600 + 1 + 30},
        {{eChannelStripStereoGroup, 1}, "Unit/Mix Mixer", 8256 + 6, 8192 + 6, 8448 + 6, 41600 + 1 + 60},
        {{eChannelStripMonoAux, 1}, "Unit/Mix Mixer", 8256 + 13, 8192 + 13, 8448 + 13, 41600 + 1 + 130},
        {{eChannelStripStereoAux, 1}, "Unit/Mix Mixer", 8256 + 24, 8192 + 24, 8448 + 24, 41600 + 1 + 240},
        {{eChannelStripMain, 0}, "Unit/Mix Mixer", 8256 + 26, 8192 + 26, 8448 + 26, 41600 + 1 + 260},
        // Stereo left and right mains: main 1 is main 0's right-hand side.
        {{eChannelStripMain, 1}, nullptr, 0, 0, 0, 0},
        {{eChannelStripMain, 2}, nullptr, 0, 0, 0, 0},
        {{eChannelStripMonoMatrix, 1}, "Unit/Mix Mixer", 8256 + 33, 8192 + 33, 8448 + 33, 41600 + 1 + 330},
        {{eChannelStripStereoMatrix, 0}, "Unit/Mix Mixer", 8256 + 34, 8192 + 34, 8448 + 34, 41600 + 1 + 340},
        {{eChannelStripMonoAux, 6}, nullptr, 0, 0, 0, 0},
        {{eChannelStripMonoFXSend, 2}, "Unit/FX Send Mixer", 4112 + 2, 4096 + 2, 0, 4128 + 1 + 20},
        {{eChannelStripStereoFXSend, 1}, "Unit/FX Send Mixer", 4112 + 5, 4096 + 5, 0, 4128 + 1 + 50},
        {{eChannelStripFXReturn, 3}, "Unit/FX Return Mixer", 6240 + 6, 6144 + 6, 6272 + 6, 6525},
        {{eChannelStripFXReturn, 32}, nullptr, 0, 0, 0, 0},
        {{eChannelStripDCA, 30}, "Unit/DCA Levels and Mutes", 4158, 4126, 0, 4160 + 1 + 300},
        {{eChannelStripDCA, 32}, nullptr, 0, 0, 0, 0},
        {{eChannelStripMonoWedge, 1}, "Unit/Monitor Mixer", 4097, 4096, 0, 0},
        {{eChannelStripStereoIEM, 0}, "Unit/Monitor Mixer", 4099, 4098, 0, 0},
        {{eChannelStripStereoIEM, 2}, nullptr, 0, 0, 0, 0},
        {{eChannelStripNone, 0}, nullptr, 0, 0, 0, 0},
        {{eChannelStripType(9), 0}, nullptr, 0, 0, 0, 0},
        {{eChannelStripMIDI, 0}, nullptr, 0, 0, 0, 0},
    };
    for (const sChannelRow& row : rows)
    {
        // Names the row as type/number in a failure message, since the same checks run for the
        // whole table.
        SCOPED_TRACE(std::to_string(row.mKey.mType) + "/" + std::to_string(row.mKey.mNumber));
        // The null name doubles as the existence flag, so a row cannot claim a name for a channel
        // that is expected to be missing.
        EXPECT_EQ(row.mName != nullptr, mHelpers->ChannelExists(row.mKey));
        EXPECT_EQ(row.mName ? row.mName : "", Name(row.mKey));
        EXPECT_EQ(row.mMute, mHelpers->GetMuteParameter(row.mKey));
        EXPECT_EQ(row.mGain, mHelpers->GetGainParameter(row.mKey));
        EXPECT_EQ(row.mPan, mHelpers->GetPanParameter(row.mKey));
        EXPECT_EQ(row.mPAFL, mHelpers->GetPAFLParameter(row.mKey, 1));
    }
}

TEST_F(SoftControlAssignmentHelpersTest, FaultsAreTraced)
{
    cTraceCapture capture;
    // The wedge exists, but monitor channels have no PAFL method, so this request is reported as a
    // fault.
    EXPECT_EQ(0, mHelpers->GetPAFLParameter(sChannelStripKey(eChannelStripMonoWedge, 0), 0));
    EXPECT_TRUE(capture.Contains("Cannot PAFL a monitor channel"));
    // Aux 9 is beyond the six configured mono auxes. GetMuteParameter reports this, unlike
    // GetGainParameter below, so the two must not be taken as equal in their handling of a missing
    // channel.
    EXPECT_EQ(0, mHelpers->GetMuteParameter(sChannelStripKey(eChannelStripMonoAux, 9)));
    EXPECT_TRUE(capture.Contains("Channel is not in current mixer config"));
    EXPECT_EQ(0, mHelpers->GetChannelParameterOffset(sChannelStripKey(eChannelStripMIDI, 0)));
    EXPECT_TRUE(capture.Contains("Unsupported channel type"));
    // A channel that does not exist answers 0 without a trace.
    cTraceCapture quiet;
    // This is the same missing aux 9 as above, asked for its gain. The fresh capture must stay
    // empty, so the earlier traces cannot hide a new one.
    EXPECT_EQ(0, mHelpers->GetGainParameter(sChannelStripKey(eChannelStripMonoAux, 9)));
    EXPECT_EQ(0, mHelpers->GetPAFLParameter(sChannelStripKey(eChannelStripDCA, 40), 0));
    EXPECT_EQ("", quiet.Printed());
}

// One send from a source to a destination. A gain of 0 marks a refused send, and the test derives
// the expected validity and the expected empty name from it.
struct sSendRow
{
    sChannelStripKey mSource;
    sChannelStripKey mDestination;
    UWORD mGain;
    UWORD mPan;
    const char* mTrace; // null: none
};

TEST_F(SoftControlAssignmentHelpersTest, SendMethodsAndRefusedSends)
{
    const sChannelStripKey monoAux1(eChannelStripMonoAux, 1);           // bus 13
    const sChannelStripKey stereoFXSend0(eChannelStripStereoFXSend, 0); // bus 18
    const sChannelStripKey monoMatrix1(eChannelStripMonoMatrix, 1);     // bus 33
    // A send method is a base plus 64 numbers per source plus the destination bus. Stereo group 1
    // is bus 6, so its gain to bus 13 is 17024 + 6 * 64 + 13 = 17421. An FX return takes two
    // sources' worth of numbers, so return 3 adds 3 * 128 = 384. Matrix sends come from buses: aux
    // 1 to matrix 1 gives 33408 + 13 * 64 + 33 = 34273. Inputs and DCAs are refused there or at
    // the auxes with a trace that carries the type number.
    const sSendRow rows[] = {
        {{eChannelStripStereoGroup, 1}, monoAux1, 17024 + 6 * 64 + 13, 21120 + 6 * 64 + 13, nullptr},
        {{eChannelStripFXReturn, 3}, stereoFXSend0, 12928 + 3 * 128 + 18, 14976 + 3 * 128 + 18, nullptr},
        // The right-hand input of a stereo pair sends as its left-hand input.
        {{eChannelStripInput, 4}, monoAux1, 39424 + 4 * 64 + 13, 47616 + 4 * 64 + 13, nullptr},
        {{eChannelStripInput, 5}, monoAux1, 0, 0, nullptr},
        {monoAux1, monoMatrix1, 33408 + 13 * 64 + 33, 37504 + 13 * 64 + 33, nullptr},
        {{eChannelStripMain, 0}, monoMatrix1, 33408 + 26 * 64 + 33, 37504 + 26 * 64 + 33, nullptr},
        {{eChannelStripInput, 0}, monoMatrix1, 0, 0, "Cannot send channel type 1 to Matrix channel"},
        {{eChannelStripDCA, 0}, monoAux1, 0, 0, "Cannot send channel type 13 to Aux/FX Send channel"},
        {{eChannelStripInput, 0}, {eChannelStripMain, 0}, 0, 0, "Cannot send to channel type 8"},
        {{eChannelStripInput, 0}, {eChannelStripMonoGroup, 0}, 0, 0, "Cannot send to channel type 2"},
        // A destination that does not exist is refused quietly.
        {{eChannelStripInput, 0}, {eChannelStripMonoAux, 6}, 0, 0, nullptr},
        {{eChannelStripInput, 0}, {eChannelStripDCA, 40}, 0, 0, nullptr},
    };
    for (const sSendRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.mSource.mType) + "/" + std::to_string(row.mSource.mNumber) + " -> " +
                     std::to_string(row.mDestination.mType) + "/" + std::to_string(row.mDestination.mNumber));
        // Created per row, so a trace from one row cannot satisfy or spoil the check of the next.
        cTraceCapture capture;
        EXPECT_EQ(row.mGain != 0, mHelpers->IsSendGainConfigurationValid(row.mSource, row.mDestination));
        EXPECT_EQ(row.mGain, mHelpers->GetSendGainParameter(row.mSource, row.mDestination));
        EXPECT_EQ(row.mPan, mHelpers->GetSendPanParameter(row.mSource, row.mDestination));
        char name[cSoftControlAssignmentHelpers::cNameBufferSize];
        mHelpers->GetSendGainNetObjectName(name, sizeof name, row.mSource, row.mDestination);
        // The test looks at whether a name was written, not at its text. The buffer has no initial
        // content, so a refused send passes when the helpers store an empty string in it.
        EXPECT_EQ(row.mGain != 0, name[0] != 0);
        // The capture covers the four calls above together, so the expected trace may come from
        // one or several of them, and a quiet refusal has to be quiet in all four.
        if (row.mTrace)
            EXPECT_TRUE(capture.Contains(row.mTrace)) << capture.Printed();
        else
            EXPECT_EQ("", capture.Printed());
    }
}

TEST_F(SoftControlAssignmentHelpersTest, TalkbackMeterAndOtherNames)
{
    char name[cSoftControlAssignmentHelpers::cNameBufferSize];
    const sChannelStripKey monoAux1(eChannelStripMonoAux, 1);
    mHelpers->GetTalkbackAssignNetObjectName(name, sizeof name, monoAux1);
    EXPECT_STREQ("Unit/Channel Mapper", name);
    // Talkback methods for mix buses are a base plus the bus, here 4258 + 13 = 4271. Monitor
    // channels have numbers of their own, and inputs and FX sends cannot take talkback.
    EXPECT_EQ(4258 + 13, mHelpers->GetTalkbackAssignParameter(monoAux1));
    EXPECT_EQ(4513, mHelpers->GetTalkbackAssignParameter(sChannelStripKey(eChannelStripStereoIEM, 1)));
    EXPECT_EQ(0, mHelpers->GetTalkbackAssignParameter(sChannelStripKey(eChannelStripInput, 0)));
    EXPECT_FALSE(mHelpers->IsValidTalkbackAssignChannel(sChannelStripKey(eChannelStripMonoFXSend, 0)));
    // The buffer still holds the channel mapper's name, so the empty result shows that a refused
    // key clears it.
    mHelpers->GetTalkbackAssignNetObjectName(name, sizeof name, sChannelStripKey(eChannelStripDCA, 0));
    EXPECT_STREQ("", name);

    // Input meters follow the input number and mix meters the bus. FX meters go by pairs of units:
    // the even unit times 8, plus a step for the odd one. FX return 5 gives 5936 + 4 * 8 + 2 =
    // 5970, and FX send 3 gives 5928 + 2 * 8 + 3 = 5947. Stereo FX send 1 counts as unit 5 and so
    // uses 4 * 8.
    EXPECT_EQ(4614 + 9, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripInput, 9)));
    EXPECT_EQ(5574 + 13, mHelpers->GetMeterParameter(monoAux1));
    EXPECT_EQ(5928 + 2 * 8 + 3, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripMonoFXSend, 3)));
    EXPECT_EQ(5928 + 4 * 8 + 3, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripStereoFXSend, 1)));
    EXPECT_EQ(5936 + 4 * 8, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripFXReturn, 4)));
    EXPECT_EQ(5936 + 4 * 8 + 2, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripFXReturn, 5)));
    EXPECT_EQ(5832, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripMonoWedge, 0)));
    EXPECT_EQ(5830, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripStereoIEM, 0)));
    // Two reasons for 0: mono aux 6 does not exist, while DCA 0 exists but has no meter.
    EXPECT_EQ(0, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripMonoAux, 6)));
    EXPECT_EQ(0, mHelpers->GetMeterParameter(sChannelStripKey(eChannelStripDCA, 0)));

    // Units are counted from 0 but named from 01 with two digits, so unit 0 is "FX Manager 01".
    mHelpers->GetFXUnitNetObjectName(name, sizeof name, 0);
    EXPECT_STREQ("Unit/FX Manager 01", name);
    {
        cTraceCapture capture;
        // An invalid unit leaves the buffer as it was. This differs from a refused channel key,
        // which empties it, so a caller cannot rely on an empty name to notice a bad unit.
        std::strcpy(name, "kept");
        mHelpers->GetFXUnitNetObjectName(name, sizeof name, 16);
        EXPECT_STREQ("kept", name);
        EXPECT_TRUE(capture.Contains("FXUnit 16 is not valid"));
    }
    mHelpers->GetZerodBNetObjectName(name, sizeof name);
    EXPECT_STREQ("Unit/Zero dB Mic-Pre", name);

    // A small buffer is cut and terminated.
    char small[8];
    // Eight bytes hold seven characters and the terminator, so "Unit/Mix Mixer" is cut after
    // "Unit/Mi".
    mHelpers->GetNetObjectName(small, sizeof small, monoAux1);
    EXPECT_STREQ("Unit/Mi", small);
}

TEST_F(SoftControlAssignmentHelpersTest, ChannelNumbersAndMixSelection)
{
    // For buses this is the bus number itself. FX returns are not buses and count two per return,
    // so return 3 gives 6, and a DCA gives its own number.
    EXPECT_EQ(13, mHelpers->GetMixChannelNumber(sChannelStripKey(eChannelStripMonoAux, 1)));
    EXPECT_EQ(18, mHelpers->GetMixChannelNumber(sChannelStripKey(eChannelStripStereoFXSend, 0)));
    EXPECT_EQ(34, mHelpers->GetMixChannelNumber(sChannelStripKey(eChannelStripStereoMatrix, 0)));
    EXPECT_EQ(6, mHelpers->GetMixChannelNumber(sChannelStripKey(eChannelStripFXReturn, 3)));
    EXPECT_EQ(9, mHelpers->GetMixChannelNumber(sChannelStripKey(eChannelStripDCA, 9)));
    // The number is given without asking whether the channel exists: main 1 answers 26 + 1 = 27
    // although it is the right-hand side of main 0. An FX send is counted among the FX sends here,
    // so mono send 3 gives 3 and not bus 11.
    EXPECT_EQ(27, mHelpers->GetChannelNumber2(sChannelStripKey(eChannelStripMain, 1)));
    EXPECT_EQ(3, mHelpers->GetChannelNumber2(sChannelStripKey(eChannelStripMonoFXSend, 3)));
    // Two stereo FX sends are configured, so number 2 does not exist, but its offset is still 4 +
    // 2 = 6. Callers have to check existence themselves.
    EXPECT_EQ(6, mHelpers->GetChannelParameterOffset(sChannelStripKey(eChannelStripStereoFXSend, 2)));

    EXPECT_TRUE(mHelpers->IsMixChannel(eChannelStripMonoWedge));
    EXPECT_FALSE(mHelpers->IsMixChannel(eChannelStripDCA));
    EXPECT_TRUE(mHelpers->MixChannelExists(sChannelStripKey(eChannelStripMain, 0)));
    EXPECT_FALSE(mHelpers->MixChannelExists(sChannelStripKey(eChannelStripInput, 0)));

    const sChannelStripKey main0(eChannelStripMain, 0), main1(eChannelStripMain, 1), main2(eChannelStripMain, 2);
    // Main 1 is the right-hand side of main 0, so selecting either counts as the same mix. For
    // other types both type and number must match, as the aux and group with the same number show.
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(main1, main0));
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(sChannelStripKey(eChannelStripMonoAux, 2),
                                                    sChannelStripKey(eChannelStripMonoAux, 2)));
    EXPECT_FALSE(mHelpers->MixSelectActiveForChannel(sChannelStripKey(eChannelStripMonoAux, 2),
                                                     sChannelStripKey(eChannelStripMonoGroup, 2)));
    // Left, right and mono mains: the mono main stands alone.
    sMixerConfigurationSettings lrm = TestMixerConfiguration();
    // The settings are passed as a whole, so the test changes one field of a full copy and keeps
    // the other buses as they were.
    lrm.mMainMixMode = eMainMixLRM;
    mHelpers->MixerConfigurationChanged(lrm);
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(main1, main0));
    // Asked in both directions, with main 2 first here and main 0 first below, so the left and
    // right pairing cannot spread to the mono main from either side.
    EXPECT_FALSE(mHelpers->MixSelectActiveForChannel(main2, main0));
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(main2, main2));
    EXPECT_FALSE(mHelpers->MixSelectActiveForChannel(main0, main2));
}

TEST_F(SoftControlAssignmentHelpersTest, DefaultMixKeyFollowsTheMains)
{
    EXPECT_EQ(sChannelStripKey(eChannelStripMain, 0), mHelpers->GetDefaultMixKey());
    sMixerConfigurationSettings noMains = TestMixerConfiguration();
    // Without mains there is nothing to fall back on, so the default becomes the none key, which
    // is itself a channel that does not exist.
    noMains.mMainMixMode = eMainMixNone;
    mHelpers->MixerConfigurationChanged(noMains);
    EXPECT_EQ(sChannelStripKey(eChannelStripNone, 0), mHelpers->GetDefaultMixKey());
    EXPECT_FALSE(mHelpers->ChannelExists(sChannelStripKey(eChannelStripMain, 0)));
}

TEST_F(SoftControlAssignmentHelpersTest, LinksToTheChannelMapperShortFlags)
{
    const std::vector<std::string> lines = mRecorder->Lines();
    // Sixteen short-return flags and sixteen short-send flags give 32 links, recorded while
    // SetUp() built the helpers.
    ASSERT_EQ(32u, lines.size());
    // The return flags come first, from 4391 on the mapper to 4096 here. The send flags follow 16
    // higher on both sides, so the last link runs from 4407 + 15 = 4422 to 4096 + 16 + 15 = 4127.
    // Expected and recorded commands go through the same Line() text, so they can be compared as
    // strings.
    EXPECT_EQ(cLinkCommandRecorder::Line(CreateLinkingCommand(
                  "Unit/Channel Mapper", 4391, "Surface Soft Control Assignement Helper", 4096, false, 0, 1)),
              lines[0]);
    EXPECT_EQ(cLinkCommandRecorder::Line(CreateLinkingCommand("Unit/Channel Mapper", 4407 + 15,
                                                              "Surface Soft Control Assignement Helper", 4096 + 16 + 15,
                                                              false, 0, 1)),
              lines[31]);
}

TEST_F(SoftControlAssignmentHelpersTest, ShortFlagMessagesTellTheListenersOnChange)
{
    cRecordingShortFXListener first, second;
    mHelpers->AddShortFXListener(&first);
    // Added a second time on purpose: the count of 1 below shows that a listener is told once
    // however often it was added.
    mHelpers->AddShortFXListener(&first);
    mHelpers->AddShortFXListener(&second);
    const sChannelStripKey fxReturn4(eChannelStripFXReturn, 4);
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden(fxReturn4));

    // Return flags start at 4096, so 4100 is the flag of FX return 4. A value of 0 hides the
    // channel.
    PostFlag(4100, 0);
    Pump();
    EXPECT_FALSE(mHelpers->GetShortFXReturn(4));
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden(fxReturn4));
    EXPECT_EQ(1, first.mReturnCalls);
    EXPECT_EQ(1, second.mReturnCalls);
    // The same value again is no change, so the listeners are not called and the count stays at 1.
    PostFlag(4100, 0);
    Pump();
    EXPECT_EQ(1, first.mReturnCalls);

    // Short-send flags: mono FX send n is flag n, stereo FX send n flag n + 4.
    mHelpers->RemoveShortFXListener(&second);
    // Send flags start at 4112. Flag 5 is stereo FX send 5 - 4 = 1, so mono FX send 1, which is
    // flag 1, stays shown.
    PostFlag(4112 + 5, 0);
    Pump();
    EXPECT_EQ(1, first.mSendCalls);
    EXPECT_EQ(0, second.mSendCalls);
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden(sChannelStripKey(eChannelStripStereoFXSend, 1)));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden(sChannelStripKey(eChannelStripMonoFXSend, 1)));
    // A send flag calls the send notification alone, so the return count has not moved.
    EXPECT_EQ(1, first.mReturnCalls);

    // A message without its byte changes nothing.
    cTraceCapture capture;
    // 4101 is the flag of FX return 5. An empty message must not be read as 0, which would hide
    // the channel.
    Post(mHelpers->GetHandle(), 4101);
    Pump();
    EXPECT_TRUE(mHelpers->GetShortFXReturn(5));
    EXPECT_TRUE(capture.Contains("without payload"));
    // The listeners are locals and are gone before TearDown() destroys the helpers, so they have
    // to be removed while they still exist.
    mHelpers->RemoveShortFXListener(&first);
}

TEST_F(SoftControlAssignmentHelpersTest, FXReturnsBeyondTheSixteenFlagsAnswerByExistence)
{
    // Clear every short-return flag: FX returns 16 to 31 have none of their
    // own and stay shown; nothing is read past the 16 flags.
    for (UBYTE unit = 0; unit < cSoftControlAssignmentHelpers::cNumberOfFXUnits; ++unit)
        mHelpers->OnFXShortReturn(unit, false);
    // Return 15 is the last one with a flag and follows it. Return 32 is refused for another
    // reason: it does not exist.
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden(sChannelStripKey(eChannelStripFXReturn, 15)));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden(sChannelStripKey(eChannelStripFXReturn, 16)));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden(sChannelStripKey(eChannelStripFXReturn, 31)));
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden(sChannelStripKey(eChannelStripFXReturn, 32)));

    cTraceCapture capture;
    // 16 is the first number past the flags 0 to 15. Setting it is traced, and reading it answers
    // false.
    mHelpers->OnFXShortSend(16, false);
    EXPECT_TRUE(capture.Contains("FXUnit 16 is not valid"));
    EXPECT_FALSE(mHelpers->GetShortFXSend(16));
}
} // namespace SoftControlAssignmentHelpersTest
