#include "cMixerFixture.h"

#include "DedodUri/Core/Mixers/sCrossFade.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace MixerStatusTest
{
using tRecord = std::vector<UBYTE>;

// Dispatches the status methods as the concrete mixers do.
class cStatusMixer : public cTestMixer
{
public:
    using cTestMixer::cTestMixer;
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!HandleStatusMessage(message))
            cTestMixer::EntrypointMessage(message);
    }
    sInputAttributes* Live() { return &Attributes(0); }
    using cMixer::TrackingRecord;
};

// Where things are in a status record of a configuration.
struct sLayout
{
    const sMixerConfigurationSettings& mConfiguration;

    int InputLength() const
    {
        const sMixerConfigurationSettings& c = mConfiguration;
        return c.mNumberOfMonoGroups + c.mNumberOfStereoGroups + 4 * (c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes) +
               5 * (c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes) + 47;
    }
    int Input(int input) const { return 7 + input * InputLength(); }
    int MonoGroup(int input, int n) const { return Input(input) + n; }
    // The n-th mono aux entry, after the mono FX sends: on, pre, level.
    int MonoAux(int input, int n) const
    {
        const sMixerConfigurationSettings& c = mConfiguration;
        return Input(input) + c.mNumberOfMonoGroups + c.mNumberOfStereoGroups + 4 * (c.mNumberOfMonoFXSends + n);
    }
    // The n-th stereo aux entry, after the stereo FX sends: on, pre, level, pan.
    int StereoAux(int input, int n) const
    {
        const sMixerConfigurationSettings& c = mConfiguration;
        return Input(input) + c.mNumberOfMonoGroups + c.mNumberOfStereoGroups +
               4 * (c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes) + 5 * (c.mNumberOfStereoFXSends + n);
    }
    int Main(int input) const { return Input(input + 1) - 47; }
};

// Offsets within the 47-byte main part.
enum eMainField : int
{
    eMainOn = 0,
    eMute = 2,
    eMainGain = 3,
    eImageControl1 = 5,
    eLCRMode = 7,
    eDivergence = 8,
    eLFESend = 9,
    eNonLFELevel = 11,
    eWedgeOn = 13,
    eIEMOn = 14,
    eDCA = 15,
};

void PutGain(tRecord& record, int at, int gain)
{
    record.at(at) = UBYTE(UWORD(gain) >> 8);
    record.at(at + 1) = UBYTE(gain);
}

GAIN GainAt(const tRecord& record, int at)
{
    return GAIN((record.at(at) << 8) | record.at(at + 1));
}

cKVNetMessage MessageOf(const tRecord& record)
{
    cKVNetMessage message(UWORD(record.size()));
    if (!record.empty())
        std::memcpy(message.Data(), record.data(), record.size());
    return message;
}

// 2 mono groups, a stereo group, a mono FX send, 2 mono auxes, a stereo FX
// send and a stereo aux: every kind of send entry.
sMixerConfigurationSettings MixedConfiguration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 2;
    c.mNumberOfStereoGroups = 1;
    c.mNumberOfMonoFXSends = 1;
    c.mNumberOfStereoFXSends = 1;
    c.mNumberOfMonoAuxes = 2;
    c.mNumberOfStereoAuxes = 1;
    c.mMainMixMode = eMainMixLR;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    return c;
}

sMixerConfigurationSettings MonoAuxConfiguration(UBYTE auxes)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoAuxes = auxes;
    c.mMainMixMode = eMainMixLR;
    c.mMainLRStereo = true;
    return c;
}

class MixerStatus : public cMixerFixture
{
protected:
    void SetUp() override
    {
        cMixerFixture::SetUp();
        BuildStatusMixer();
    }
    void TearDown() override
    {
        gCrossFadeTimeInFrames = 0;
        cMixerFixture::TearDown();
    }

    // A fresh mixer (new storage) with the fixture's configuration.
    void BuildStatusMixer(int inputs = cInputs)
    {
        Destroy();
        const QString file = mRoot.filePath(QStringLiteral("Status%1.sram").arg(++mBuilds));
        mStorage.reset(new cNonVolatileStorageManager(file, 0x100000, false, true));
        mStatusMixer = new cStatusMixer(*mStorage, UBYTE(inputs), &mDriver, mConfiguration, &mArbiter, mRecallFilter,
                                        mUpdateFilter);
        mMixer.reset(mStatusMixer);
        Pump();
        mDriver.Take();
        mProbe->ClearReceived();
    }

    cStatusMixer& Mixer() { return *mStatusMixer; }
    const cMixer::sInputAttributes& Input(int input) { return Mixer().GetInputAttributes(UBYTE(input)); }
    sLayout Layout() const { return {mConfiguration}; }
    UBYTE Mix(eChannelStripType type, int n) const { return mConfiguration.GetNumberOfMixChannel(type, UBYTE(n)); }

    // The live record, through method 11.
    tRecord Status()
    {
        mProbe->ClearReceived();
        Send(M_ALL_GET_CURRENT_STORE, {});
        const tRecord record = Answer(M_REPLY_OK);
        mProbe->ClearReceived();
        return record;
    }
    // What the mixer answered a scene update: (method, payload).
    std::pair<UWORD, tRecord> Reply()
    {
        for (const cKVNetMessage& message : mProbe->Received())
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
                return {message.mMethod, tRecord(message.Data(), message.Data() + message.mLength)};
        return {0, {}};
    }

    cStatusMixer* mStatusMixer = nullptr;
    int mBuilds = 0;
};

// ---------------------------------------------------------------------------
// Record layout

TEST_F(MixerStatus, RecordLengthFollowsTheConfiguration)
{
    BuildStatusMixer(128);
    EXPECT_EQ(Mixer().GetStatusLength(), 12423);
    const tRecord fresh = Status();
    ASSERT_EQ(fresh.size(), 12423u);
    EXPECT_EQ(tRecord(fresh.begin(), fresh.begin() + 7), (tRecord{1, 10, 0, 0, 0, 10, 0}));

    mConfiguration = MixedConfiguration();
    BuildStatusMixer();
    EXPECT_EQ(Mixer().GetStatusLength(), 7 + cInputs * (2 + 1 + 4 * 3 + 5 * 2 + 47));
    const tRecord mixed = Status();
    EXPECT_EQ(int(mixed.size()), Mixer().GetStatusLength());
    // Header order: groups, FX sends, then auxes.
    EXPECT_EQ(tRecord(mixed.begin(), mixed.begin() + 7), (tRecord{1, 2, 1, 1, 1, 2, 1}));
}

TEST_F(MixerStatus, AStatusQuestionFromAnotherConnection_IsAnsweredThereToTheAsker)
{
    ExpectStatusAnsweredOverAnotherConnection(Status());
}

TEST_F(MixerStatus, SetStatusThenGetStatusGivesTheRecordBack)
{
    mConfiguration = MixedConfiguration();
    BuildStatusMixer();
    const sLayout at = Layout();
    tRecord record = Status();
    record[at.MonoGroup(2, 1)] = 1;
    record[at.MonoAux(2, 0) + 1] = 1; // pre
    PutGain(record, at.MonoAux(2, 0) + 2, -2560);
    PutGain(record, at.StereoAux(2, 0) + 2, -1280);
    record[at.StereoAux(2, 0) + 4] = 10; // pan
    PutGain(record, at.Main(2) + eMainGain, -768);
    record[at.Main(6) + eLCRMode] = eLCRModeLCRPlus;
    record[at.Main(6) + eDivergence] = 50;
    PutGain(record, at.Main(2) + eLFESend, -512);
    PutGain(record, at.Main(2) + eNonLFELevel, -256);
    record[at.Main(2) + eWedgeOn] = 1;
    record[at.Main(2) + eIEMOn] = 1;
    record[at.Main(6) + eDCA + 5] = 1;
    record[at.Main(5) + eMute] = 1;
    Watch({UWORD(cInputMixer::cMainGainBase + 2), UWORD(cInputMixer::cMuteBase + 5)});

    Send(M_ALL_SET_CURRENT_STORE, record);

    const auto reports = TakeReports();
    EXPECT_EQ(Status(), record);
    const UBYTE monoAux = Mix(eChannelStripMonoAux, 0);
    const UBYTE stereoAux = Mix(eChannelStripStereoAux, 0);
    EXPECT_TRUE(Input(2).mGroupOn[Mix(eChannelStripMonoGroup, 1)]);
    EXPECT_EQ(Input(2).mMainGain.mCurrent, -768);
    EXPECT_EQ(Input(2).mSendLevel[stereoAux + 1].mCurrent, -1280);
    EXPECT_EQ(Input(2).mAuxPan[stereoAux].mCurrent, 10 << 8);
    EXPECT_TRUE(Input(6).mDCAAssign[5]);
    EXPECT_TRUE(Input(5).mMute);
    // The raw gains follow: a pre-fader mono send from a mono input, and the
    // main left of a centred pan (-4 dB) under the recalled fader.
    EXPECT_EQ(Mixer().GetRawGain(2, monoAux), -2560);
    EXPECT_EQ(Mixer().GetRawGain(2, Mixer().GetFirstMainMix()), -768 - 1024);
    EXPECT_EQ(Mixer().GetRawGain(5, Mixer().GetFirstMainMix()), GAIN_OFF);
    EXPECT_NE(std::find(reports.begin(), reports.end(),
                        std::make_pair(UWORD(cInputMixer::cMainGainBase + 2), GainToUWORD(-768))),
              reports.end());
    EXPECT_NE(std::find(reports.begin(), reports.end(), std::make_pair(UWORD(cInputMixer::cMuteBase + 5), UWORD(1))),
              reports.end());
}

TEST_F(MixerStatus, RecallIntoAnotherConfigurationGoesByPositionWithinEachBlock)
{
    // Now 2 mono groups (mixes 0, 1) and 2 mono auxes (2, 3); the record was
    // made with 4 mono groups and 1 mono aux.
    mConfiguration = MonoAuxConfiguration(2);
    mConfiguration.mNumberOfMonoGroups = 2;
    BuildStatusMixer();
    Mixer().SetAuxGain(0, 3, -2560);
    const tRecord live = Status();
    const sLayout at = Layout();

    tRecord record = {1, 4, 0, 0, 0, 1, 0};
    for (int input = 0; input < cInputs; ++input)
    {
        const tRecord groups = {1, 0, 1, 1};
        const tRecord aux = {0, 0, UBYTE(-1280 >> 8), UBYTE(-1280 & 0xFF)};
        record.insert(record.end(), groups.begin(), groups.end());
        record.insert(record.end(), aux.begin(), aux.end());
        record.insert(record.end(), live.begin() + at.Main(input), live.begin() + at.Main(input) + 47);
    }
    const cKVNetMessage message = MessageOf(record);

    EXPECT_EQ(Mixer().SetStatus(Mixer().Live(), message, false, true, 0), int(record.size()));

    EXPECT_TRUE(Input(0).mGroupOn[0]);
    EXPECT_FALSE(Input(0).mGroupOn[1]);
    // Stored groups 3 and 4 have no place here: mixes 2 and 3 are auxes.
    EXPECT_FALSE(Input(0).mGroupOn[2]);
    EXPECT_FALSE(Input(0).mGroupOn[3]);
    EXPECT_FALSE(Input(0).mAuxOn[2]);
    EXPECT_EQ(Input(0).mSendLevel[2].mCurrent, -1280);
    // The second aux was not in the record and keeps its settings.
    EXPECT_TRUE(Input(0).mAuxOn[3]);
    EXPECT_EQ(Input(0).mSendLevel[3].mCurrent, -2560);
}

TEST_F(MixerStatus, RecallWithFilterLeavesASafedMuteAloneAndUnreported)
{
    mRecallFilter.mInputs[3].mMute = true;
    const sLayout at = Layout();
    tRecord record = Status();
    for (int input = 0; input < cInputs; ++input)
        record[at.Main(input) + eMute] = 1;
    std::vector<UWORD> mutes;
    for (int input = 0; input < cInputs; ++input)
        mutes.push_back(UWORD(cInputMixer::cMuteBase + input));
    Watch(mutes);

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);

    for (int input = 0; input < cInputs; ++input)
        EXPECT_EQ(Input(input).mMute, input != 3) << input;
    for (const auto& report : TakeReports())
        EXPECT_NE(report.first, cInputMixer::cMuteBase + 3);

    // Method 10 ignores the filter.
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(Input(3).mMute);
}

TEST_F(MixerStatus, RightMemberTakesWhatItsLeftMemberRecalls)
{
    mConfiguration = MixedConfiguration();
    BuildStatusMixer();
    Mixer().SetStereoPairs({0});
    const sLayout at = Layout();
    tRecord record = Status();
    PutGain(record, at.Main(0) + eMainGain, -512);
    record[at.Main(0) + eDCA + 3] = 1;
    PutGain(record, at.MonoAux(0, 1) + 2, -1024);
    PutGain(record, at.Main(1) + eMainGain, -5120);
    record[at.Main(1) + eMute] = 1;
    record[at.Main(1) + eWedgeOn] = 1;
    Watch({UWORD(cInputMixer::cMuteBase + 1), UWORD(cInputMixer::cMainGainBase + 1)});

    Send(M_ALL_SET_CURRENT_STORE, record);

    EXPECT_EQ(Input(1).mMainGain.mCurrent, -512);
    EXPECT_FALSE(Input(1).mMute);
    EXPECT_FALSE(Input(1).mWedgeOn);
    EXPECT_TRUE(Input(1).mDCAAssign[3]);
    EXPECT_EQ(Input(1).mSendLevel[Mix(eChannelStripMonoAux, 1)].mCurrent, -1024);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(MixerStatus, RecallMarksMovedPositionsForTrackingAndASceneUpdateDoesNot)
{
    mConfiguration = MixedConfiguration();
    BuildStatusMixer();
    const UBYTE stereoAux = Mix(eChannelStripStereoAux, 0);
    const sLayout at = Layout();
    tRecord record = Status();
    record[at.StereoAux(0, 0) + 4] = 20;
    record[at.Main(1) + eImageControl1] = 60;
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});

    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record);
    EXPECT_EQ(Reply().first, M_REPLY_FAIL); // nothing changed yet
    Mixer().SetWedgeOnSwitch(7, true);
    mProbe->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record);
    EXPECT_EQ(Reply().first, M_REPLY_OK);
    EXPECT_FALSE(Mixer().TrackingRecord(0).mSendPan[stereoAux]);
    EXPECT_FALSE(Mixer().TrackingRecord(1).mImageControls);

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_TRUE(Mixer().TrackingRecord(0).mSendPan[stereoAux]);
    EXPECT_TRUE(Mixer().TrackingRecord(1).mImageControls);
    EXPECT_EQ(Input(1).mImageControl1.mCurrent, 60 << 8);
}

// ---------------------------------------------------------------------------
// Refused records

TEST_F(MixerStatus, VersionMismatchChangesNothing)
{
    const sLayout at = Layout();
    const tRecord before = Status();
    tRecord record = before;
    record[at.Main(0) + eMute] = 1;
    record[0] = 2;
    cTraceCapture trace;

    EXPECT_EQ(Mixer().SetStatus(Mixer().Live(), MessageOf(record), false, true, 0), 0);
    Send(M_ALL_SET_CURRENT_STORE, record);

    EXPECT_TRUE(trace.Contains("Version number mismatch"));
    EXPECT_EQ(Status(), before);
    EXPECT_TRUE(mDriver.Take().empty());
}

TEST_F(MixerStatus, RecordShorterThanItsCountsIsRefusedWhole)
{
    const sLayout at = Layout();
    const tRecord before = Status();
    tRecord full = before;
    for (int input = 0; input < cInputs; ++input)
        full[at.Main(input) + eMute] = 1;
    tRecord oneShort(full.begin(), full.end() - 1);
    tRecord headerOnly(full.begin(), full.begin() + 7);
    // Counts far beyond the payload: 255 of every send.
    tRecord hugeCounts = full;
    std::fill(hugeCounts.begin() + 1, hugeCounts.begin() + 7, UBYTE(255));
    const struct
    {
        const char* mName;
        tRecord mRecord;
    } cases[] = {{"one byte short", oneShort},
                 {"header only", headerOnly},
                 {"huge counts", hugeCounts},
                 {"empty", {}},
                 {"version only", {1}}};
    for (const auto& c : cases)
    {
        cTraceCapture trace;
        EXPECT_EQ(Mixer().SetStatus(Mixer().Live(), MessageOf(c.mRecord), false, true, 0), 0) << c.mName;
        Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, c.mRecord);
        EXPECT_TRUE(trace.Contains("refused")) << c.mName;
        EXPECT_EQ(Status(), before) << c.mName;
        EXPECT_TRUE(mDriver.Take().empty()) << c.mName;
        // A scene update of it keeps the stored scene: no record comes back.
        Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, c.mRecord);
        EXPECT_EQ(Reply(), std::make_pair(UWORD(M_REPLY_FAIL), tRecord{})) << c.mName;
        mProbe->ClearReceived();
    }
}

TEST_F(MixerStatus, StatusTooLongForOneMessageIsRefused)
{
    // 62 mono auxes and 255 inputs: 7 + 255 x 295 bytes.
    mConfiguration = MonoAuxConfiguration(62);
    BuildStatusMixer(255);
    cTraceCapture trace;
    mProbe->ClearReceived();

    Send(M_ALL_GET_CURRENT_STORE, {});

    EXPECT_EQ(Reply(), std::make_pair(UWORD(M_REPLY_FAIL), tRecord{}));
    EXPECT_TRUE(trace.Contains("does not fit"));
}

// ---------------------------------------------------------------------------
// Scene updates and tracking

TEST_F(MixerStatus, AbsoluteUpdateKeepsTrackedOrFilteredValuesLive)
{
    const sLayout at = Layout();
    tRecord record = Status();
    for (int input = 0; input < cInputs; ++input)
        PutGain(record, at.Main(input) + eMainGain, -2560);

    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(Mixer().GetDirty());
    EXPECT_EQ(&Mixer().GetInputSceneSafeRecallFilterBase(true, 2), &Mixer().TrackingRecord(2));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record);
    EXPECT_EQ(Reply(), std::make_pair(UWORD(M_REPLY_FAIL), tRecord{}));

    Mixer().SetMainMute(2, true);
    Mixer().SetMainGain(4, 256);
    EXPECT_TRUE(Mixer().GetDirty());
    mProbe->ClearReceived();
    mDriver.Take();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record);
    auto reply = Reply();
    ASSERT_EQ(reply.first, M_REPLY_OK);
    tRecord expected = record;
    expected[at.Main(2) + eMute] = 1;
    PutGain(expected, at.Main(4) + eMainGain, 256);
    EXPECT_EQ(reply.second, expected);
    // Only worked out: the live state stays as it was.
    EXPECT_EQ(Input(0).mMainGain.mCurrent, GAIN_OFF);
    EXPECT_TRUE(mDriver.Take().empty());

    // Tracking off: the scene-update filter marks what stays live.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_FALSE(Mixer().GetDirty());
    EXPECT_EQ(&Mixer().GetInputSceneSafeRecallFilterBase(true, 1), &mUpdateFilter.mInputs[1]);
    EXPECT_EQ(&Mixer().GetInputSceneSafeRecallFilterBase(false, 1), &mRecallFilter.mInputs[1]);
    mUpdateFilter.mInputs[1].mGain = true;
    mProbe->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record);
    reply = Reply();
    ASSERT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(GainAt(reply.second, at.Main(1) + eMainGain), GAIN_OFF);
    EXPECT_EQ(GainAt(reply.second, at.Main(4) + eMainGain), -2560);

    // A tracking message without its byte changes nothing.
    cTraceCapture trace;
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_TRUE(trace.Contains("refused"));
    EXPECT_EQ(&Mixer().GetInputSceneSafeRecallFilterBase(true, 1), &mUpdateFilter.mInputs[1]);
}

TEST_F(MixerStatus, RelativeUpdateMovesTrackedLevelsByTheSceneChange)
{
    const sLayout at = Layout();
    const UBYTE aux = Mix(eChannelStripMonoAux, 0);
    const int auxLevel = 2; // offset of the level in an aux entry
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // live, reference and scene of the first mono aux send of inputs 0..2,
    // and of input 3's fader.
    Mixer().SetAuxGain(0, aux, -1280);
    Mixer().SetAuxGain(1, aux, 2560);
    Mixer().SetAuxGain(2, aux, 0);
    Mixer().SetMainGain(3, 0);
    tRecord reference = Status();
    tRecord scene = reference;
    PutGain(reference, at.MonoAux(0, 0) + auxLevel, -2560);
    PutGain(scene, at.MonoAux(0, 0) + auxLevel, -5120);
    PutGain(reference, at.MonoAux(1, 0) + auxLevel, -2560);
    PutGain(scene, at.MonoAux(1, 0) + auxLevel, -5120);
    PutGain(reference, at.MonoAux(2, 0) + auxLevel, 0);
    PutGain(scene, at.MonoAux(2, 0) + auxLevel, GAIN_OFF);
    PutGain(reference, at.Main(3) + eMainGain, 0);
    PutGain(scene, at.Main(3) + eMainGain, GAIN_OFF);
    // Not tracked: the scene's value.
    PutGain(scene, at.MonoAux(4, 0) + auxLevel, -3000);
    tRecord message = reference;
    message.insert(message.end(), scene.begin(), scene.end());

    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);

    const auto reply = Reply();
    ASSERT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(GainAt(reply.second, at.MonoAux(0, 0) + auxLevel), -3840);  // -5 dB + (-20) - (-10) = -15 dB
    EXPECT_EQ(GainAt(reply.second, at.MonoAux(1, 0) + auxLevel), 0);      // +10 dB + (-20) - (-10)
    EXPECT_EQ(GainAt(reply.second, at.MonoAux(2, 0) + auxLevel), -25344); // off counts as -99 dB
    EXPECT_EQ(GainAt(reply.second, at.Main(3) + eMainGain), -25344);
    EXPECT_EQ(GainAt(reply.second, at.MonoAux(4, 0) + auxLevel), -3000);
    EXPECT_EQ(Input(0).mSendLevel[aux].mCurrent, -1280);
}

TEST_F(MixerStatus, RelativeUpdateWithItsSceneRecordCutShortFails)
{
    // 128 inputs: 52 mono auxes give two records in one payload, 53 do not,
    // and the sender can only cut the second one.
    for (const UBYTE auxes : {UBYTE(52), UBYTE(53)})
    {
        mConfiguration = MonoAuxConfiguration(auxes);
        BuildStatusMixer(128);
        const tRecord record = Status();
        ASSERT_EQ(int(record.size()), 7 + 128 * (4 * auxes + 47));
        tRecord message = record;
        message.insert(message.end(), record.begin(), record.end());
        if (message.size() > 0xFFFF)
            message.resize(0xFFFF);
        cTraceCapture trace;

        Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);

        const auto reply = Reply();
        if (auxes == 52)
        {
            EXPECT_EQ(reply, std::make_pair(UWORD(M_REPLY_OK), record));
            continue;
        }
        EXPECT_EQ(reply, std::make_pair(UWORD(M_REPLY_FAIL), tRecord{}));
        EXPECT_TRUE(trace.Contains("scene record"));
    }

    // No second record at all.
    const tRecord reference = Status();
    cTraceCapture trace;
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, reference);
    EXPECT_EQ(Reply().first, M_REPLY_FAIL);
}

// ---------------------------------------------------------------------------
// Ramps

struct sMainGainRamp
{
    GAIN mFrom;
    GAIN mTo;
    SWORD mStep;
    int mSteps; // ramp steps to arrive
};

TEST_F(MixerStatus, RecalledMainGainRampsOneStepEveryFourTicks)
{
    const sMainGainRamp ramps[] = {
        {GAIN_OFF, 0, 736, 26},  // off to 0 dB over 2 s: from -72 dB
        {0, GAIN_OFF, -736, 26}, // down past -72 dB, then off
        {0, 10, 1, 10},
        {0, -10, -1, 10},
    };
    const sLayout at = Layout();
    const UBYTE mainLeft = Mixer().GetFirstMainMix();
    for (const sMainGainRamp& ramp : ramps)
    {
        BuildStatusMixer();
        Mixer().SetMainGain(0, ramp.mFrom);
        tRecord record = Status();
        PutGain(record, at.Main(0) + eMainGain, ramp.mTo);
        Watch({UWORD(cInputMixer::cMainGainBase)});
        gCrossFadeTimeInFrames = CrossFadeTimeToFrames(512);
        ASSERT_EQ(gCrossFadeTimeInFrames, 100);

        Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);

        // Reported with the level it goes to.
        EXPECT_EQ(TakeReports(),
                  (std::vector<std::pair<UWORD, UWORD>>{{cInputMixer::cMainGainBase, GainToUWORD(ramp.mTo)}}));
        const sGainXFade& fade = Input(0).mMainGain;
        EXPECT_EQ(fade.mStep, ramp.mStep);
        GAIN previous = fade.mCurrent;
        int steps = 0;
        for (int tick = 1; tick <= 4 * (ramp.mSteps + 3); ++tick)
        {
            Mixer().ActionTick();
            if (fade.mCurrent == previous)
                continue;
            ++steps;
            EXPECT_EQ(tick, 4 * steps) << ramp.mTo;
            EXPECT_EQ(Mixer().GetRawGain(0, mainLeft), fade.mCurrent == GAIN_OFF ? GAIN_OFF : fade.mCurrent - 1024);
            if (steps < ramp.mSteps)
                EXPECT_EQ(fade.mCurrent, previous + ramp.mStep);
            previous = fade.mCurrent;
        }
        EXPECT_EQ(steps, ramp.mSteps) << ramp.mTo;
        EXPECT_EQ(fade.mCurrent, ramp.mTo);
        // The ramps are over: no more coefficient writes.
        mDriver.Take();
        for (int tick = 0; tick < 8; ++tick)
            Mixer().ActionTick();
        EXPECT_TRUE(mDriver.Take().empty());
    }
}

// A scene update arriving while a recall fades works on a copy at once and
// neither ends the fade nor the cross-fade time of what is recalled next.
TEST_F(MixerStatus, SceneUpdateDuringARecallsFadeLeavesTheFadeAndItsTimeAlone)
{
    const sLayout at = Layout();
    tRecord recalled = Status();
    PutGain(recalled, at.Main(0) + eMainGain, 0);
    gCrossFadeTimeInFrames = 100;
    Send(M_ALL_SET_CURRENT_STORE, recalled);
    ASSERT_TRUE(Input(0).mMainGain.IsRamping());

    tRecord scene = recalled;
    PutGain(scene, at.Main(1) + eMainGain, -2560);
    for (const UWORD method : {UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)})
    {
        SCOPED_TRACE(method);
        tRecord message = scene;
        if (method == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
            message.insert(message.begin(), recalled.begin(), recalled.end());
        mProbe->ClearReceived();
        Send(method, message);
        const auto reply = Reply();
        ASSERT_EQ(reply.first, M_REPLY_OK);
        EXPECT_EQ(GainAt(reply.second, at.Main(1) + eMainGain), -2560) << "the copy takes the scene's level at once";
        EXPECT_EQ(gCrossFadeTimeInFrames, 100);
        EXPECT_EQ(Input(0).mMainGain.mCurrent, -18432);
        EXPECT_EQ(Input(0).mMainGain.mStep, 736);
    }

    // The next live recall still fades.
    Send(M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_EQ(Input(1).mMainGain.mCurrent, -18432);
    EXPECT_EQ(Input(1).mMainGain.mTarget, -2560);
    EXPECT_EQ(Input(1).mMainGain.mStep, 632);
    EXPECT_TRUE(Input(0).mMainGain.IsRamping());
}

TEST_F(MixerStatus, RampOfALeftMemberCarriesItsRightMember)
{
    mConfiguration = MixedConfiguration();
    BuildStatusMixer();
    Mixer().SetStereoPairs({0});
    const sLayout at = Layout();
    const UBYTE stereoAux = Mix(eChannelStripStereoAux, 0);
    tRecord record = Status();
    PutGain(record, at.StereoAux(0, 0) + 2, 0);
    record[at.StereoAux(0, 0) + 4] = 74;
    record[at.Main(0) + eImageControl1] = 0;
    Watch({UWORD(cInputMixer::cImageControl1Base), UWORD(cInputMixer::cAuxPanBase + stereoAux)});
    gCrossFadeTimeInFrames = 100;

    Send(M_ALL_SET_CURRENT_STORE, record);
    TakeReports();
    for (int tick = 0; tick < 4 * 30; ++tick)
    {
        Mixer().ActionTick();
        const cMixer::sInputAttributes& left = Input(0);
        const cMixer::sInputAttributes& right = Input(1);
        ASSERT_EQ(right.mSendLevel[stereoAux].mCurrent, left.mSendLevel[stereoAux].mCurrent);
        ASSERT_EQ(left.mSendLevel[stereoAux + 1].mCurrent, left.mSendLevel[stereoAux].mCurrent);
        ASSERT_EQ(right.mImageControl1.mCurrent, left.mImageControl1.mCurrent);
        ASSERT_EQ(right.mAuxPanGainLeft[stereoAux], left.mAuxPanGainLeft[stereoAux]);
    }
    EXPECT_EQ(Input(1).mSendLevel[stereoAux].mCurrent, 0);
    EXPECT_EQ(Input(0).mAuxPan[stereoAux].mCurrent, 74 << 8);
    EXPECT_EQ(Input(1).mImageControl1.mCurrent, 0);
    // Positions are reported step by step, ending where they were going.
    Pump();
    const auto reports = TakeReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_GT(reports.size(), 20u);
    std::pair<UWORD, UWORD> lastImage{}, lastPan{};
    for (const auto& report : reports)
        (report.first == cInputMixer::cImageControl1Base ? lastImage : lastPan) = report;
    EXPECT_EQ(lastImage.second, 0);
    EXPECT_EQ(lastPan.second, 74);
}

// ---------------------------------------------------------------------------
// Cross-fade records

struct sGainDelta
{
    GAIN mCurrent;
    GAIN mTarget;
    UWORD mFrames;
    GAIN mStartsAt;
    SWORD mStep;
};

TEST(CrossFade, GainStepIsFourFramesOfTheDistance)
{
    const sGainDelta cases[] = {
        {GAIN_OFF, 0, 100, -18432, 736},
        {0, GAIN_OFF, 100, 0, -736},
        {0, 10, 100, 0, 1},
        {0, -10, 100, 0, -1},
        {-5000, -5000, 100, -5000, 0},
        {-2560, 2560, 7, -2560, 4 * (5120 / 7)},
        {-30000, 30000, 1, -30000, 32767}, // four frames' worth does not fit a word: held, not wrapped
        {GAIN_OFF, 0, 0, 0, 0},            // no cross-fade time: a jump, no division
    };
    for (const sGainDelta& c : cases)
    {
        gCrossFadeTimeInFrames = c.mFrames;
        sGainXFade fade;
        fade.mCurrent = c.mCurrent;
        fade.mTarget = c.mTarget;
        fade.CalculateFrameDelta();
        EXPECT_EQ(fade.mCurrent, c.mStartsAt) << c.mCurrent << " -> " << c.mTarget;
        EXPECT_EQ(fade.mStep, c.mStep) << c.mCurrent << " -> " << c.mTarget;
    }
    gCrossFadeTimeInFrames = 0;
}

TEST(CrossFade, RampsNeverPassTheTarget)
{
    sGainXFade gain;
    gain.mCurrent = -30000;
    gain.mTarget = 30000;
    gain.mStep = 32767;
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, 2767);
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, 30000);

    // Falling to off: off once past -72 dB.
    gain.mCurrent = -18000;
    gain.mTarget = GAIN_OFF;
    gain.mStep = -736;
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, GAIN_OFF);
    gain.mCurrent = -17000;
    gain.mTarget = -17500;
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, -17500);

    gCrossFadeTimeInFrames = 100;
    sPanXFade pan;
    pan.mTarget = 0x4A00;
    pan.CalculateFrameDelta();
    EXPECT_EQ(pan.mStep, 4 * (0x2500 / 100));
    int steps = 0;
    while (pan.IsRamping() && steps < 100)
    {
        pan.RampPan();
        ++steps;
        EXPECT_LE(pan.mCurrent, 0x4A00);
    }
    EXPECT_EQ(steps, 26);
    pan.mTarget = 0;
    pan.CalculateFrameDelta();
    EXPECT_EQ(pan.mStep, -4 * (0x4A00 / 100));
    while (pan.IsRamping() && steps < 200)
    {
        pan.RampPan();
        ++steps;
    }
    EXPECT_EQ(pan.mCurrent, 0);
    gCrossFadeTimeInFrames = 0;
}

TEST(CrossFade, RelativeSceneGain)
{
    const struct
    {
        GAIN mReference;
        GAIN mScene;
        int mLive;
        GAIN mResult;
    } cases[] = {
        {-2560, -5120, -1280, -3840}, {-2560, -5120, 2560, 0},       {0, GAIN_OFF, 0, -25344},
        {0, 2560, 2560, 2560},        {0, -10000, -20000, GAIN_OFF}, {GAIN_OFF, GAIN_OFF, GAIN_OFF, -25344},
        {-25344, -25600, 0, -256},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AddRelativeSceneGain(c.mReference, c.mScene, c.mLive), c.mResult)
            << c.mReference << " " << c.mScene << " " << c.mLive;
        EXPECT_EQ(cMixer::AddRelativeGain(c.mReference, c.mScene, c.mLive), c.mResult);
    }
}
}
