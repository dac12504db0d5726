/*
 * Fetches the mixer's live state as a byte record, edits or keeps it, and sends it back to see
 * what a recall or a scene update makes of it. A recall changes the live mixer, at once or as a
 * cross-fade stepped by ticks, whereas an update answers with a new record and leaves the live
 * values alone. The helpers find and change a strip's fader inside the bytes, using the layout of
 * the fixture's configuration, so they do not fit records taken after Reconfigure. The cross-fade
 * time is a global and must be put back after each test that sets it.
 */
#include "cMixMixerFixture.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"

#include <gtest/gtest.h>

namespace
{
// Sets the shared cross-fade time for one test and puts it back.
class cMixCrossFadeTime
{
public:
    // The old value is read in the initialiser, before the body overwrites the global.
    explicit cMixCrossFadeTime(UWORD frames)
        : mPrevious(gCrossFadeTimeInFrames)
    {
        gCrossFadeTimeInFrames = frames;
    }
    // A destructor also runs when a failed ASSERT leaves the test early, so later tests do not
    // inherit the fade time.
    ~cMixCrossFadeTime() { gCrossFadeTimeInFrames = mPrevious; }

private:
    UWORD mPrevious;
};

// The fixture's record: 3 group strips with 6 aux-like and 3 matrix blocks,
// 4 strips with matrix blocks only, 3 matrix strips.
constexpr int cMixStatusGroups = 3;
constexpr int cMixStatusAuxLike = 6;
constexpr int cMixStatusMatrices = 3;
constexpr int cMixStatusStrips = 10;
// A head of 11 bytes, 48 bytes for each strip and 5 for each send block: 11 + 480 + 5 * (3 * 6 + 7
// * 3) = 686.
constexpr int cMixStatusFixtureLength =
    11 + 48 * cMixStatusStrips +
    5 * (cMixStatusGroups * cMixStatusAuxLike + (cMixStatusStrips - cMixStatusMatrices) * cMixStatusMatrices);

// Where the fader of a strip of the fixture's record lies.
int MixStatusFaderOffset(int strip)
{
    // Send blocks lie in front of a strip's other values, and their number depends on its kind: 45
    // bytes for strips 0 to 2, 15 for strips 3 to 6, none for the matrix strips.
    const auto sends = [](int i) {
        return 5 * ((i < cMixStatusGroups ? cMixStatusAuxLike : 0) +
                    (i < cMixStatusStrips - cMixStatusMatrices ? cMixStatusMatrices : 0));
    };
    // Walks over the strips in front, because their lengths differ. Strip 0 has its fader at 11 +
    // 45 + 3 = 59, strip 1 at 11 + 93 + 45 + 3 = 152.
    int offset = 11;
    for (int i = 0; i < strip; ++i)
        offset += sends(i) + 48;
    return offset + sends(strip) + 3;
}

GAIN MixStatusFader(const std::vector<UBYTE>& record, int strip)
{
    const int offset = MixStatusFaderOffset(strip);
    // High byte first. The signed 16-bit cast makes 0xFF 0x00 into -256 and not 65280, and at()
    // throws on a record that is too short.
    return GAIN(SWORD((record.at(offset) << 8) | record.at(offset + 1)));
}

void MixStatusSetFader(std::vector<UBYTE>& record, int strip, GAIN gain)
{
    const int offset = MixStatusFaderOffset(strip);
    // The reverse of MixStatusFader: -1024 is stored as 0xFC 0x00.
    record.at(offset) = UBYTE(UWORD(gain) >> 8);
    record.at(offset + 1) = UBYTE(gain);
}
}

class MixMixerStatusTest : public cMixMixerFixture
{
protected:
    // The live record, through method 11.
    std::vector<UBYTE> Record()
    {
        // Replies gather in the probe, so older ones are dropped first and Answer can find only
        // the one to this request.
        mProbe->ClearReceived();
        Send(M_ALL_GET_CURRENT_STORE, {});
        return Answer(M_REPLY_OK);
    }
    // The cold start throws away the edits made so far. A record meant for the new configuration
    // has to be taken before this call.
    void Reconfigure(const sMixerConfigurationSettings& settings)
    {
        mConfiguration = settings;
        ColdStart();
    }
    // Looks at whatever has arrived since the last ClearReceived, so a test clears the probe
    // before the message it asks about.
    bool RepliedFail() const { return !mProbe->ReceivedWith(M_REPLY_FAIL).empty(); }
};

TEST_F(MixMixerStatusTest, AStatusQuestionFromAnotherConnection_IsAnsweredThereToTheAsker)
{
    ExpectStatusAnsweredOverAnotherConnection(Record());
}

TEST_F(MixMixerStatusTest, Record_LengthFollowsTheConfiguration_AndRecallsItsValues)
{
    EXPECT_EQ(mMixer->GetStatusLength(), cMixStatusFixtureLength);
    SetFader(cMonoGroup, -256);
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cStereoGroup + cStereoAux), -512);
    SendWord(UWORD(cMixMixer::cAuxPanBase + 64 * cMonoGroup + cStereoFXSend), 10);
    SendBool(UWORD(cMixMixer::cMatrixPreBase + 64 * cMainL + cStereoMatrix), true);
    SendWord(UWORD(cMixMixer::cOutputBalanceBase + cStereoAux), 60);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 31 + cMonoMatrix), true);
    const std::vector<UBYTE> record = Record();
    ASSERT_EQ(int(record.size()), cMixStatusFixtureLength);
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(MixStatusFader(record, 0), -256);

    // Back to defaults, so that the values found below can have come from the record alone.
    ColdStart();
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -256);
    // Only the left buses were addressed when the send was set, but both sides of the pair must
    // hold it after the recall.
    EXPECT_EQ(Bus(cStereoGroup + 1).mAuxGain[cStereoAux + 1].mCurrent, -512);
    EXPECT_EQ(Bus(cMonoGroup).mAuxPan[cStereoFXSend].mCurrent, 0x0A00);
    EXPECT_TRUE(Bus(cMainL + 1).mMatrixPre[cStereoMatrix + 1]);
    EXPECT_EQ(Bus(cStereoAux).mOutputBalance, 60);
    EXPECT_TRUE(Bus(cMonoMatrix).mDCAGroupAssign[31]);
    // The recall recomputes the gains.
    EXPECT_EQ(mDriver.mOutput[cMonoGroup], -256);
    EXPECT_EQ(Record(), record);
}

TEST_F(MixMixerStatusTest, Recall_DropsStripsWithoutACounterpart)
{
    sMixerConfigurationSettings two;
    // The buses that result: mono group 0, stereo groups 1 and 2, then 3 and 4, mono aux 5, mains
    // 6 and 7.
    two.mNumberOfMonoGroups = 1;
    two.mNumberOfStereoGroups = 2;
    two.mNumberOfMonoAuxes = 1;
    two.mMainMixMode = eMainMixLR;
    two.mMainLRStereo = true;
    Reconfigure(two);
    SetFader(1, -256);                                           // stereo group 0
    SetFader(3, -512);                                           // stereo group 1
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * 3 + 5), -768); // stereo group 1 into the aux
    SetFader(5, -1024);                                          // mono aux
    SetFader(6, -1280);                                          // main L
    const std::vector<UBYTE> record = Record();

    sMixerConfigurationSettings one = two;
    // Dropping the second stereo group moves what follows down by two: the mono aux from bus 5 to
    // 3, the mains from 6 and 7 to 4 and 5. Strips must therefore be matched by kind and not by
    // bus number.
    one.mNumberOfStereoGroups = 1;
    Reconfigure(one);
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Bus(1).mMainGain.mCurrent, -256);
    EXPECT_EQ(Bus(2).mMainGain.mCurrent, -256);
    EXPECT_EQ(Bus(3).mMainGain.mCurrent, -1024) << "the mono aux lands on its own bus";
    EXPECT_EQ(Bus(4).mMainGain.mCurrent, -1280);
    EXPECT_EQ(Bus(5).mMainGain.mCurrent, -1280);
    // Bus 3 is the mono aux now, so the send of the dropped group would turn up under index 3.
    // Searching all buses catches it on whichever one it was put by mistake.
    for (int b = 0; b < cMixMixer::cNumberOfMixes; ++b)
        EXPECT_NE(Bus(b).mAuxGain[3].mCurrent, -768) << b;
}

TEST_F(MixMixerStatusTest, Recall_MainsAcrossStereoAndMono)
{
    sMixerConfigurationSettings surround;
    surround.mNumberOfMonoGroups = 2;
    surround.mMainMixMode = eMainMix51Surround;
    surround.mMainLRStereo = true;
    // Buses: groups 0, 1; L 2, R 3, C 4, LFE 5, Ls 6, Rs 7.
    Reconfigure(surround);
    SetFader(2, -256);
    SetFader(4, -512);
    SetFader(6, -768);
    const std::vector<UBYTE> stereoRecord = Record();

    surround.mMainLRStereo = false;
    Reconfigure(surround);
    Send(M_ALL_SET_CURRENT_STORE, stereoRecord);
    // The strip of a stereo pair fills both mono mains, so R starts at L's level and Rs at that of
    // Ls. The LFE fader was not touched and stays off.
    const GAIN expected[] = {-256, -256, -512, GAIN_OFF, -768, -768};
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(Bus(2 + m).mMainGain.mCurrent, expected[m]) << m;

    SetFader(3, -1024); // R apart from L
    SetFader(7, -1280); // Rs apart from Ls
    const std::vector<UBYTE> monoRecord = Record();
    surround.mMainLRStereo = true;
    Reconfigure(surround);
    Send(M_ALL_SET_CURRENT_STORE, monoRecord);
    EXPECT_EQ(Bus(2).mMainGain.mCurrent, -256);
    EXPECT_EQ(Bus(3).mMainGain.mCurrent, -256) << "R's strip is dropped; L writes the pair";
    EXPECT_EQ(Bus(6).mMainGain.mCurrent, -768);
    EXPECT_EQ(Bus(7).mMainGain.mCurrent, -768);
}

TEST_F(MixMixerStatusTest, Recall_Version1FillsTheSurroundDefaults)
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 1;
    Reconfigure(settings);
    // These four settings have no place in a version 1 record. They are moved away from their
    // defaults so that the recall visibly puts them back.
    SendWord(cMixMixer::cImageControl2Base, 10);
    Send(cMixMixer::cLCRModeBase, {0});
    SendWord(cMixMixer::cDivergenceBase, 20);
    SendGain(cMixMixer::cLFESendBase, -256);
    // Built by hand: a 9-byte head and one 41-byte strip. The fader bytes 0xFF 0x00 give -256, and
    // the position 30 becomes 30 << 8.
    std::vector<UBYTE> record = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<UBYTE> block = {1, 0, 0, 0xFF, 0x00, 30, 40, 0, 1};
    record.insert(record.end(), block.begin(), block.end());
    record.resize(9 + 41, 0);
    // The DCA flags start 9 bytes into the strip, so DCA 5 is byte 9 + 9 + 5 = 23 of the record.
    record[9 + 9 + 5] = 1; // DCA 5
    Send(M_ALL_SET_CURRENT_STORE, record);
    const cMixMixer::sMixAttributes& bus = Bus(0);
    EXPECT_TRUE(bus.mMainOn);
    EXPECT_EQ(bus.mMainGain.mCurrent, -256);
    EXPECT_EQ(bus.mImageControl1.mCurrent, 30 << 8);
    EXPECT_EQ(bus.mImageControl2.mCurrent, 0);
    EXPECT_EQ(bus.mLCRMode, eLCRModeLCR);
    EXPECT_EQ(bus.mDivergence, 0x4AFF);
    EXPECT_EQ(bus.mLFESend, GAIN_OFF);
    EXPECT_TRUE(bus.mIEMMember);
    EXPECT_TRUE(bus.mDCAGroupAssign[5]);
}

TEST_F(MixMixerStatusTest, Recall_RefusesABadVersionOrAShortRecord)
{
    SetFader(cMonoGroup, -256);
    std::vector<UBYTE> record = Record();
    // The record now differs from the live fader, so a refused record that was applied after all
    // would show as -1024.
    MixStatusSetFader(record, 0, -1024);
    cTraceCapture trace;
    std::vector<UBYTE> wrongVersion = record;
    wrongVersion[0] = 3;
    Send(M_ALL_SET_CURRENT_STORE, wrongVersion);
    EXPECT_TRUE(trace.Contains("Version number mismatch"));
    std::vector<UBYTE> shortRecord = record;
    shortRecord.pop_back();
    Send(M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_TRUE(trace.Contains("shorter"));
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -256);
    mDriver.Clear();
    Send(M_ALL_SET_CURRENT_STORE, {});
    EXPECT_TRUE(mDriver.mOutputWrites.empty()) << "nothing recomputed";
}

TEST_F(MixMixerStatusTest, Recall_SafesKeepOnlyWhatTheyFlag)
{
    SetFader(cMonoGroup, -256);
    SetFader(cMonoAux, -256);
    const std::vector<UBYTE> record = Record();
    SetFader(cMonoGroup, -1024);
    SetFader(cMonoAux, -1024);
    // Just the gain is flagged as safe. The mute is changed as well, to show that the unflagged
    // settings of the same bus are still recalled.
    SendBool(UWORD(cMixMixer::cMuteBase + cMonoGroup), true);
    mRecallFilter->mMixes[cMonoGroup].mGain = true;

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -1024);
    EXPECT_FALSE(Bus(cMonoGroup).mMute);
    EXPECT_EQ(Bus(cMonoAux).mMainGain.mCurrent, -256);

    // The plain recall does not consult the filter: the same record now moves the fader that was
    // kept a moment ago.
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -256);
}

TEST_F(MixMixerStatusTest, Recall_CrossFadesLevelsAndPositions)
{
    SetFader(cMonoGroup, 0);
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cMonoGroup + cMonoFXSend), 0);
    SendWord(UWORD(cMixMixer::cImageControl1Base + cMonoGroup), 0);
    const std::vector<UBYTE> record = Record();
    SetFader(cMonoGroup, -2560);
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cMonoGroup + cMonoFXSend), -2560);
    SendWord(UWORD(cMixMixer::cImageControl1Base + cMonoGroup), 20);
    const UWORD fader = UWORD(cMixMixer::cFaderBase + cMonoGroup);
    const UWORD pan = UWORD(cMixMixer::cImageControl1Base + cMonoGroup);
    Watch({fader, pan});

    // Set only now, after the record and the live values are in place, so the recall is the first
    // change to fade.
    cMixCrossFadeTime time(10);
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(mMixer->IsCrossFadeActive());
    // During a fade the current value stays where it was and the target takes the recalled one.
    // Later steps move the first towards the second.
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -2560);
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mTarget, 0);
    EXPECT_EQ(Bus(cMonoGroup).mImageControl1.mCurrent, 20 << 8);
    const auto informed = TakeReports();
    EXPECT_NE(std::find(informed.begin(), informed.end(), std::make_pair(fader, GAIN_WORD_0DB)), informed.end())
        << "the target is informed";

    // One step every fourth tick: ten frames take three steps.
    Steps(8);
    EXPECT_NE(Bus(cMonoGroup).mMainGain.mCurrent, 0);
    EXPECT_GT(Bus(cMonoGroup).mMainGain.mCurrent, -2560);
    Steps(4);
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, 0);
    EXPECT_EQ(Bus(cMonoGroup).mAuxGain[cMonoFXSend].mCurrent, 0) << "mono FX sends step like auxes";
    EXPECT_EQ(Bus(cMonoGroup).mImageControl1.mCurrent, 0);
    EXPECT_EQ(mDriver.mOutput[cMonoGroup], 0);
    EXPECT_EQ(Raw(cMonoGroup, cMonoFXSend), 0);
    // The values have arrived on tick 12, but the fade ends only at the next pass, on tick 16.
    EXPECT_TRUE(mMixer->IsCrossFadeActive());
    const auto steps = TakeReports();
    // The fader's target was already reported at the recall, so its steps stay silent, while a
    // moving position is reported on the way.
    EXPECT_TRUE(std::none_of(steps.begin(), steps.end(), [&](const auto& r) { return r.first == fader; }));
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [&](const auto& r) { return r.first == pan; }));
    Steps(4);
    EXPECT_FALSE(mMixer->IsCrossFadeActive());
}

TEST_F(MixMixerStatusTest, Recall_RestoresTheDefaultMainPAFLWhenAsked)
{
    SetFader(cMainL, 0);
    SendGain(cMixMixer::cMainPAFLLeftBase, 0);
    const std::vector<UBYTE> record = Record();
    mMixer->SetRestoreDefaultMainPAFL();
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Raw(cMainL, cPAFL0), 0);
    // Takes the PAFL feed away again. The second recall of the same record must not bring it back,
    // because the request was used up by the first.
    mMixer->SetDefaultMainPAFL(0, false);
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Raw(cMainL, cPAFL0), GAIN_OFF) << "only the next recall";
}

TEST_F(MixMixerStatusTest, Update_RefusedWhileNothingTrackedChanged)
{
    const std::vector<UBYTE> record = Record();
    // The record is taken before tracking is switched on, so nothing counts as changed and both
    // kinds of update have to be refused.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mProbe->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record);
    EXPECT_TRUE(RepliedFail());
    EXPECT_TRUE(Answer(M_REPLY_OK).empty());
    // A relative update carries two whole records, one behind the other.
    std::vector<UBYTE> both = record;
    both.insert(both.end(), record.begin(), record.end());
    mProbe->ClearReceived();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, both);
    EXPECT_TRUE(RepliedFail());
    ASSERT_EQ(mProbe->ReceivedWith(M_REPLY_FAIL).front().mLength, 0);

    // An edit counts: the reply holds the live value of what was touched.
    SetFader(cMonoGroup, -256);
    mProbe->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record);
    const std::vector<UBYTE> reply = Answer(M_REPLY_OK);
    ASSERT_EQ(int(reply.size()), cMixStatusFixtureLength);
    EXPECT_EQ(MixStatusFader(reply, 0), -256);
}

TEST_F(MixMixerStatusTest, Update_AbsoluteKeepsGuardedLiveValuesAndChangesNothingLive)
{
    SetFader(cMonoGroup, -256);
    SetFader(cMonoGroup2, -256);
    std::vector<UBYTE> received = Record();
    MixStatusSetFader(received, 0, -1024);
    MixStatusSetFader(received, 1, -1024);
    // In this filter the flag guards the gain: the reply keeps the live -256 for this bus and
    // takes the received -1024 for the other.
    mUpdateFilter->mMixes[cMonoGroup].mGain = true;
    Watch({UWORD(cMixMixer::cFaderBase + cMonoGroup2)});
    mDriver.Clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, received);
    const std::vector<UBYTE> reply = Answer(M_REPLY_OK);
    ASSERT_EQ(int(reply.size()), cMixStatusFixtureLength);
    EXPECT_EQ(MixStatusFader(reply, 0), -256) << "guarded: the live value";
    EXPECT_EQ(MixStatusFader(reply, 1), -1024);
    EXPECT_EQ(Bus(cMonoGroup2).mMainGain.mCurrent, -256);
    EXPECT_TRUE(mDriver.mOutputWrites.empty());
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(MixMixerStatusTest, Update_RelativeMovesLevelsByTheSceneChange)
{
    SetFader(cMonoGroup, -1280);
    std::vector<UBYTE> reference = Record();
    std::vector<UBYTE> scene = reference;
    MixStatusSetFader(scene, 0, 0);
    SetFader(cMonoGroup, -2560);
    mUpdateFilter->mMixes[cMonoGroup].mGain = true;
    // Sends the reference record followed by the scene's. The order matters, since the difference
    // from the first to the second is what moves the live level.
    const auto relative = [&](const std::vector<UBYTE>& a, const std::vector<UBYTE>& b) {
        std::vector<UBYTE> message = a;
        message.insert(message.end(), b.begin(), b.end());
        mProbe->ClearReceived();
        Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);
        return Answer(M_REPLY_OK);
    };
    // The scene raises the fader from -1280 to 0. Added to the live -2560, that gives -1280, at
    // 256 units for one dB.
    std::vector<UBYTE> reply = relative(reference, scene);
    ASSERT_EQ(int(reply.size()), cMixStatusFixtureLength);
    EXPECT_EQ(MixStatusFader(reply, 0), -1280) << "-10 dB live, -5 dB to 0 dB in the scene: -5 dB";
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -2560);

    // From -99 dB to 0 dB is a rise of 25344. Added to -2560 it would give 22784, so the result
    // stops at 2560.
    MixStatusSetFader(reference, 0, GAIN_OFF);
    reply = relative(reference, scene);
    ASSERT_FALSE(reply.empty());
    EXPECT_EQ(MixStatusFader(reply, 0), 2560) << "off counts as -99 dB; at most +10 dB";
}

// A scene update arriving while a recall fades works on a copy at once and
// neither ends the fade nor the cross-fade time of what is recalled next.
TEST_F(MixMixerStatusTest, Update_DuringARecallsFade_LeavesTheFadeAndItsTimeAlone)
{
    SetFader(cMonoGroup, 0);
    const std::vector<UBYTE> record = Record();
    SetFader(cMonoGroup, -2560);
    cMixCrossFadeTime time(10);
    Send(M_ALL_SET_CURRENT_STORE, record);
    ASSERT_TRUE(mMixer->IsCrossFadeActive());

    std::vector<UBYTE> scene = record;
    MixStatusSetFader(scene, 1, -1024);
    for (const UWORD method : {UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)})
    {
        SCOPED_TRACE(method);
        std::vector<UBYTE> message = scene;
        if (method == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
            message.insert(message.begin(), record.begin(), record.end());
        mProbe->ClearReceived();
        Send(method, message);
        const std::vector<UBYTE> reply = Answer(M_REPLY_OK);
        ASSERT_EQ(int(reply.size()), cMixStatusFixtureLength);
        EXPECT_EQ(MixStatusFader(reply, 1), -1024) << "the copy takes the scene's level at once";
        EXPECT_EQ(gCrossFadeTimeInFrames, 10);
        EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -2560);
        EXPECT_EQ(Bus(cMonoGroup).mMainGain.mTarget, 0);
        EXPECT_TRUE(mMixer->IsCrossFadeActive());
    }

    // The next live recall still fades.
    Send(M_ALL_SET_CURRENT_STORE, scene);
    // A bus that was off begins its ramp at the floor value instead of GAIN_OFF.
    EXPECT_EQ(Bus(cMonoGroup2).mMainGain.mCurrent, sGainXFade::cRampFloor) << "from off";
    EXPECT_EQ(Bus(cMonoGroup2).mMainGain.mTarget, -1024);
    // Enough ticks for the three steps and the pass that closes the fade. The first bus arrives
    // too, although its own fade was still running when the second recall came.
    Steps(16);
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, 0);
    EXPECT_EQ(Bus(cMonoGroup2).mMainGain.mCurrent, -1024);
}

TEST_F(MixMixerStatusTest, Update_RelativeWithACutSecondRecordFails)
{
    const std::vector<UBYTE> record = Record();
    std::vector<UBYTE> message = record;
    message.insert(message.end(), record.begin(), record.end() - 10);
    // Moved after the record was taken, so a cut message that was applied anyway would be noticed
    // on the live fader.
    SetFader(cMonoGroup, -256);
    cTraceCapture trace;
    mProbe->ClearReceived();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);
    EXPECT_TRUE(RepliedFail());
    EXPECT_TRUE(Answer(M_REPLY_OK).empty());
    EXPECT_TRUE(trace.Contains("two whole status records"));
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -256);
}
