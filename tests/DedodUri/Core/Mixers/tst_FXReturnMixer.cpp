/*
 * Drives the FX return mixer with network messages, MIDI calls and direct driver calls, and
 * compares what comes out as subscriber reports, MIDI feedback, channel attributes and coefficient
 * words queued for the FPGA. The fixture builds storage, DCA object and driver in the order they
 * depend on each other and empties the FPGA ring before a test body starts. A typical test
 * subscribes with Watch, sends with SendWord or SendByte, then takes the reports and ring words,
 * which removes them for the next step. Channels run from 0 to 31, and FX return n is the stereo
 * pair 2n and 2n + 1.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cFXReturnMixer.h"
#include "DedodUri/Core/Mixers/cFXReturnMixerDriver.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "cMixerProbeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FXReturnMixerTest
{
using tFXReturnReports = std::vector<std::pair<UWORD, UWORD>>;

// In the logged strings the mix or DCA number stands before the FX return number, the reverse of
// the callback parameters: a send level of FX return 3 into mix 12 reads "send 12 3 28672".
class cFXReturnMIDIRecorder : public iFXReturnMixerMIDIFeedback, public cMixerMIDICallLog
{
public:
    void SendFXReturnGain(UBYTE fxReturn, UWORD word) override { Log("gain", fxReturn, word); }
    void SendFXReturnMainOn(UBYTE fxReturn, bool on) override { Log("on", fxReturn, on); }
    void SendFXReturnMute(UBYTE fxReturn, bool mute) override { Log("mute", fxReturn, mute); }
    void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD word) override { LogSend(fxReturn, mix, word); }
    void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on) override { LogDCA(fxReturn, dca, on); }
};
}

using namespace FXReturnMixerTest;

// "FX Return Mixer" on its driver and an FPGA mixer whose ring the test reads,
// with the default mixer configuration (10 mono groups 0-9, 10 mono auxes
// 10-19, mains 20-21, PAFL 22-23) and a real DCA object. A listener hears
// what the test subscribes it to; a sender sends the messages.
class FXReturnMixer : public cMixerProbeFixture, protected cFPGARingRecorder
{
protected:
    // The order follows the constructor arguments: the DCA object is built on the storage, and the
    // driver on the storage, the DCA object and the FPGA mixer.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mFPGAMixer.reset(new cFPGAMixer(&mDriver));
        MakeListenerAndSender("FX return", cFXMixer::cNumberOfParameters);
        mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x100000, false, true));
        mDCAs.reset(new cDCALevelsAndMutes(*mStorage, mRecallFilter, mUpdateFilter, mConfiguration));
        mMixerDriver.reset(new cFXMixerDriver(*mStorage, static_cast<iAudioCoreDCAs*>(mDCAs.get()), mRecallFilter,
                                              mUpdateFilter, mFPGAMixer.get(), mConfiguration));
        mMixer = mMixerDriver->GetMixer();
        mMixer->SetMIDIManager(&mMIDI);
        // Delivering what construction posted and emptying the ring here lets the tests compare
        // ring words exactly, without start-up writes in front of their own.
        Pump();
        Drain(eFPGAMixer);
    }
    // The driver goes first because it was built on the objects reset after it. A test that has
    // already reset the driver can still come through here, since resetting an empty unique_ptr
    // does nothing.
    void TearDown() override
    {
        mMixerDriver.reset();
        mDCAs.reset();
        mStorage.reset();
        mFPGAMixer.reset();
        RemoveProbesAndStopRouter();
    }

    cNetObject& ProbedObject() override { return *mMixer; }
    // What a new subscriber of method is told, as (length, value).
    std::pair<UWORD, UWORD> Sync(UWORD method)
    {
        cProbeObject fresh("FX return fresh subscriber", cFXMixer::cNumberOfParameters);
        Subscribe(*mMixer, fresh, method, method, true);
        const std::vector<cKVNetMessage> got = fresh.ReceivedWith(method);
        // Anything but exactly one answer gives {0, 0}. Callers expect a length of 1 or 2, so a
        // missing or doubled answer fails their comparison.
        if (got.size() != 1)
            return {0, 0};
        const UWORD length = got[0].mLength;
        return {length, length == 2 ? got[0].GetDataBufferUWORD(0) : got[0].GetDataBufferUBYTE(0)};
    }
    // Where the coefficient of an FX return channel into a mix lies in the FPGA mixer.
    UWORD CoefficientAddress(UBYTE channel, UBYTE mix) const
    {
        // A mix row spans 32 channels and each row index has room for 8 slots. With a base of 0,
        // channel 10, mix row 2 and slot 5, the row is 10 + 64 = 74 and the address 74 * 8 + 5 =
        // 597.
        const int row = mFPGAMixer->GetFXCoefficientBase() + channel + 32 * mFPGAMixer->GetMixRow(mix);
        return UWORD((row << 3) + mFPGAMixer->GetMixSlot(mix));
    }
    const cMixer::sInputAttributes& Channel(UBYTE channel) const { return mMixer->GetInputAttributes(channel); }

    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    cFXReturnMIDIRecorder mMIDI;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDCALevelsAndMutes> mDCAs;
    std::unique_ptr<cFXMixerDriver> mMixerDriver;
    // Belongs to mMixerDriver and dangles once that is reset.
    cFXMixer* mMixer = nullptr;
};

TEST_F(FXReturnMixer, ColdStart_EveryChannelIsAStereoHalfOfItsUnit)
{
    EXPECT_STREQ(mMixer->GetName(), "FX Return Mixer");
    EXPECT_EQ(mMixer->GetNumberOfParameters(), 14240);
    for (UBYTE channel = 0; channel < cFXMixer::cNumberOfChannels; ++channel)
    {
        SCOPED_TRACE(int(channel));
        const cMixer::sInputAttributes& a = Channel(channel);
        EXPECT_TRUE(a.mStereo);
        EXPECT_EQ(a.mLeft, channel % 2 == 0);
        EXPECT_EQ(a.mLCRMode, eLCRModeLR);
        EXPECT_EQ(a.mMainPanGainLeft, 0);
        EXPECT_EQ(a.mMainPanGainRight, 0);
        EXPECT_EQ(a.mCentreGain, GAIN_OFF);
        EXPECT_EQ(a.mGroupPanGainLeft, 0);
        EXPECT_EQ(a.mAuxPanGainLeft[12], 0);
        EXPECT_EQ(a.mAuxPanGainRight[12], 0);
        // Gains count in 1/256 dB, so -1024 is -4 dB; the pan gains into mains, groups and auxes
        // checked above start at 0 dB.
        EXPECT_EQ(a.mPAFLPanGainLeft, -1024);
    }
    // FX return 3 is channels 6 and 7: a fader on the left moves both.
    SendWord(cFXMixer::cMainGainBase + 6, 0x8000);
    EXPECT_EQ(Channel(7).mMainGain.mCurrent, 0);
}

TEST_F(FXReturnMixer, EveryParameterKindIsSetAndReadBackOnItsOwnMethod)
{
    // Channel 4 (left of FX return 2), mix 12, PAFL bus 0, DCA 5.
    struct sCase
    {
        const char* mName;
        UWORD mMethod;
        bool mWord;
        UWORD mValue;
    };
    // The offsets spell out the strides per channel: 10 PAFL buses, 64 mixes and 32 DCAs, so DCA 5
    // of channel 4 lies 4 * 32 + 5 = 133 past its base. The rows run in order on one mixer, so
    // earlier settings stay in force for later rows.
    const sCase cases[] = {
        {"main gain", cFXMixer::cMainGainBase + 4, true, GainToUWORD(-1280)},
        {"main on", cFXMixer::cMainOnBase + 4, false, 0},
        {"main mono on", cFXMixer::cMainMonoOnBase + 4, false, 0},
        {"mute", cFXMixer::cMuteBase + 4, false, 1},
        {"image control 1", cFXMixer::cImageControl1Base + 4, true, 20},
        {"image control 2", cFXMixer::cImageControl2Base + 4, true, 50},
        {"LCR mode", cFXMixer::cLCRModeBase + 4, false, 2},
        {"divergence", cFXMixer::cDivergenceBase + 4, true, 30},
        {"LFE send", cFXMixer::cLFESendBase + 4, true, GainToUWORD(-2560)},
        {"non-LFE level", cFXMixer::cNonLFELevelBase + 4, true, GainToUWORD(-512)},
        {"PAFL", cFXMixer::cPAFLOnBase + 4 * 10 + 0, false, 1},
        {"group on", cFXMixer::cGroupOnBase + 4 * 64 + 3, false, 1},
        {"aux on", cFXMixer::cAuxOnBase + 4 * 64 + 12, false, 0},
        {"aux pre", cFXMixer::cAuxPreBase + 4 * 64 + 12, false, 1},
        {"send level", cFXMixer::cSendLevelBase + 4 * 64 + 12, true, GainToUWORD(-768)},
        {"aux pan", cFXMixer::cAuxPanBase + 4 * 64 + 12, true, 10},
        {"DCA assign", cFXMixer::cInDCAGroupBase + 4 * 32 + 5, false, 1},
        {"wedge on", cFXMixer::cWedgeOnBase + 4, false, 1},
        {"IEM on", cFXMixer::cIEMOnBase + 4, false, 1},
        {"raw gain", cFXMixer::cRawGainBase + 4 * 64 + 3, true, GainToUWORD(-2048)},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Decoding and encoding have to be exact inverses. A wrong stride would show up as another
        // method or as a channel other than 4.
        const cFXMixer::sParameter parameter = cFXMixer::DecodeParameter(c.mMethod);
        EXPECT_EQ(cFXMixer::ParameterMethod(parameter), c.mMethod);
        EXPECT_EQ(parameter.mInput, 4);
        EXPECT_EQ(cFXMixer::IsWordParameter(parameter.mKind), c.mWord);
        // The sender subscribes to the parameter too; otherwise its silence would say nothing
        // about whether a relay skips the sender.
        Subscribe(*mMixer, *mSender, c.mMethod, c.mMethod);
        Watch({c.mMethod});
        if (c.mWord)
            SendWord(c.mMethod, c.mValue);
        else
            SendByte(c.mMethod, UBYTE(c.mValue));
        // Relayed to the other subscribers, not back to the sender (a
        // changed mute is also reported to every subscriber at once).
        const tFXReturnReports heard = TakeReports();
        ASSERT_FALSE(heard.empty());
        // The last report is the one compared because a changed mute arrives twice, first as the
        // report to everyone and then as the relay.
        EXPECT_EQ(heard.back(), std::make_pair(c.mMethod, c.mValue));
        EXPECT_EQ(mSender->ReceivedWith(c.mMethod).size(), parameter.mKind == cFXMixer::eMute ? 1u : 0u);
        EXPECT_EQ(Sync(c.mMethod), std::make_pair(UWORD(c.mWord ? 2 : 1), c.mValue));
    }
    // The right member follows its left member.
    EXPECT_EQ(Channel(5).mMainGain.mCurrent, -1280);
    EXPECT_TRUE(Channel(5).mDCAAssign[5]);
    // The end of the table: the all-channel switches of the last mix.
    EXPECT_EQ(cFXMixer::DecodeParameter(18335).mKind, cFXMixer::eAllAuxPre);
    // Mix 63 is the last index of the last switch group, so 18336 is one past the table. With
    // 14240 parameters the first method is 18336 - 14240 = 4096.
    EXPECT_EQ(cFXMixer::DecodeParameter(18335).mIndex, 63);
    EXPECT_EQ(cFXMixer::DecodeParameter(18336).mKind, cFXMixer::eNoParameter);
}

TEST_F(FXReturnMixer, MuteReportsARealChangeAtOnceAndAlwaysEchoesToMIDI)
{
    const UWORD mute = cFXMixer::cMuteBase + 6;
    Watch({mute});
    SendByte(mute, 1);
    // The first message changes the mute and gives a report plus the relay. The second carries the
    // value already held, so the relay alone is left, while MIDI is told both times, as FX return
    // 6 / 2 = 3.
    EXPECT_EQ(TakeReports(), (tFXReturnReports{{mute, 1}, {mute, 1}}));
    SendByte(mute, 1);
    EXPECT_EQ(TakeReports(), (tFXReturnReports{{mute, 1}}));
    EXPECT_EQ(mMIDI.mCalls, (std::vector<std::string>{"mute 3 1", "mute 3 1"}));
}

TEST_F(FXReturnMixer, NetworkChangesEchoToMIDIByFXReturnNumber)
{
    // MIDI gets the channel halved with the remainder dropped, so either side of a pair names the
    // same FX return: 9 gives 4, 2 gives 1, 7 gives 3 and 30 gives 15. The level words appear in
    // decimal, 0x8000 as 32768 and 0x7000 as 28672.
    SendWord(cFXMixer::cMainGainBase + 9, 0x8000);
    SendByte(cFXMixer::cMainOnBase + 2, 0);
    SendWord(cFXMixer::cSendLevelBase + 7 * 64 + 12, 0x7000);
    SendByte(cFXMixer::cInDCAGroupBase + 30 * 32 + 7, 1);
    SendByte(cFXMixer::cWedgeOnBase + 1, 1); // no MIDI for the wedge
    const std::vector<std::string> expected = {"gain 4 32768", "on 1 0", "send 12 3 28672", "dca 7 15 1"};
    EXPECT_EQ(mMIDI.mCalls, expected);
}

TEST_F(FXReturnMixer, MIDIAddressesAnFXReturnThroughItsLeftChannel)
{
    // The gain of right channel 7 is watched as well, so the exact list below also proves that the
    // redirected call reports nothing there.
    Watch({cFXMixer::cMainGainBase + 6, cFXMixer::cMainGainBase + 7, cFXMixer::cMuteBase + 6,
           cFXMixer::cSendLevelBase + 6 * 64 + 12, cFXMixer::cMainOnBase + 6, cFXMixer::cInDCAGroupBase + 7 * 32 + 2});
    mMixer->MIDISetMainGain(7, GainToUWORD(-512));
    mMixer->MIDISetMainMute(7, true);
    mMixer->MIDISetAuxGain(7, 12, GainToUWORD(-256));
    mMixer->MIDISetMainOnSwitch(7, false);
    // DCA assignments keep the channel they name.
    mMixer->MIDISetDCAGroupAssign(2, 7, true);
    const tFXReturnReports expected = {
        {cFXMixer::cMainGainBase + 6, GainToUWORD(-512)},
        {cFXMixer::cMuteBase + 6, 1},
        {cFXMixer::cSendLevelBase + 6 * 64 + 12, GainToUWORD(-256)},
        {cFXMixer::cMainOnBase + 6, 0},
        {cFXMixer::cInDCAGroupBase + 7 * 32 + 2, 1},
    };
    EXPECT_EQ(TakeReports(), expected);
    EXPECT_EQ(Channel(6).mMainGain.mCurrent, -512);
    EXPECT_TRUE(Channel(7).mDCAAssign[2]);
    EXPECT_FALSE(Channel(6).mDCAAssign[2]);
    // Changes that come from MIDI, the mute included, are not sent back to MIDI by this mixer.
    EXPECT_TRUE(mMIDI.mCalls.empty());

    cTraceCapture capture;
    // 32 is one past the last channel; the call must leave a trace and report nothing.
    mMixer->MIDISetMainGain(32, 0x8000);
    EXPECT_TRUE(capture.Contains("does not exist"));
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(FXReturnMixer, AllChannelsSwitch_ReportsOnlyTheChannelsThatChangedThenRelays)
{
    // Aux on is on by default; FX return 2 (channels 4 and 5) has it off for mix 12.
    SendByte(cFXMixer::cAuxOnBase + 4 * 64 + 12, 0);
    ASSERT_FALSE(Channel(5).mAuxOn[12]);
    std::vector<UWORD> watched = {cFXMixer::cAllAuxOnBase + 12};
    // All channels are watched so that a report from one whose switch was already on would break
    // the exact comparison.
    for (UBYTE channel = 0; channel < cFXMixer::cNumberOfChannels; ++channel)
        watched.push_back(UWORD(cFXMixer::cAuxOnBase + channel * 64 + 12));
    Watch(watched);
    // 18220 is cAllAuxOnBase + 12, the switch that acts on mix 12 of all channels.
    SendByte(18220, 1);
    // The left channel's change carries its right channel along, so only it is reported.
    EXPECT_EQ(TakeReports(), (tFXReturnReports{{cFXMixer::cAuxOnBase + 4 * 64 + 12, 1}, {18220, 1}}));
    for (UBYTE channel = 0; channel < cFXMixer::cNumberOfChannels; ++channel)
        EXPECT_TRUE(Channel(channel).mAuxOn[12]) << int(channel);
}

TEST_F(FXReturnMixer, ShortReturn_ClearedSilencesTheUnitInTheFPGAOnlyAndSetRewritesIt)
{
    // FX return 5 (channels 10 and 11) into the mains at 0 dB.
    SendWord(cFXMixer::cMainGainBase + 10, 0x8000);
    const GAIN mainsLevel = mMixer->GetRawGain(10, 20);
    ASSERT_NE(mainsLevel, GAIN_OFF);
    Drain(eFPGAMixer);
    // The left channel feeds the left main 20 and the right channel the right main 21. These two
    // raw gains give the two reports counted at the end.
    Watch({cFXMixer::cRawGainBase + 10 * 64 + 20, cFXMixer::cRawGainBase + 11 * 64 + 21});

    mMixerDriver->TurnOnShortReturn(5, false);
    // Both channels get a zero for every mix of the FPGA mixer, the whole of channel 10 before
    // channel 11. The comparison includes this order.
    std::vector<std::pair<UWORD, ULONG>> zeros;
    for (UBYTE channel : {10, 11})
        for (UBYTE mix = 0; mix < mFPGAMixer->GetNumberOfMixChannels(); ++mix)
            zeros.emplace_back(CoefficientAddress(channel, mix), 0);
    EXPECT_EQ(Words(Drain(eFPGAMixer)), zeros);
    // The raw gain outlives the clearing, which is what lets a later set rebuild the coefficients
    // without new level messages.
    EXPECT_EQ(mMixer->GetRawGain(10, 20), mainsLevel);
    EXPECT_TRUE(TakeReports().empty());
    // Unchanged, nothing happens; meanwhile a new level writes 0.
    mMixerDriver->TurnOnShortReturn(5, false);
    EXPECT_EQ(Waiting(eFPGAMixer), 0);
    SendWord(cFXMixer::cMainGainBase + 10, GainToUWORD(-256));
    for (const auto& word : Words(Drain(eFPGAMixer)))
        EXPECT_EQ(word.second, 0u);
    // Drops the reports of the level change so that the count after the set covers the set alone.
    TakeReports();

    // Set again: every raw gain that is not off is written and reported.
    mMixerDriver->TurnOnShortReturn(5, true);
    const std::vector<std::pair<UWORD, ULONG>> words = Words(Drain(eFPGAMixer));
    // The word in the ring is the input mixer's coefficient for the same gain times 16.
    const std::pair<UWORD, ULONG> left = {CoefficientAddress(10, 20),
                                          cInputMixerDriver::Coefficient(mMixer->GetRawGain(10, 20), 0) * 16};
    EXPECT_NE(std::find(words.begin(), words.end(), left), words.end());
    EXPECT_EQ(TakeReports().size(), 2u);

    cTraceCapture capture;
    // FX returns run from 0 to 15, so 16 is the first number to be refused.
    mMixerDriver->TurnOnShortReturn(16, false);
    EXPECT_TRUE(capture.Contains("does not exist"));
}

TEST_F(FXReturnMixer, Coefficient_IsOffBelowTheLowestGainAndIgnoresPolarity)
{
    // Calling the driver directly bypasses the mixer's own level sums, so the exact limit can be
    // hit: -26604 gives 0, while -26603, about -103.9 dB, still gives a coefficient.
    mMixerDriver->SetMatrixGain(3, 12, -26604, 0);
    mMixerDriver->SetMatrixGain(3, 12, -26603, 0);
    // The polarity argument is 1 here, yet the expected word is the one for polarity 0.
    mMixerDriver->SetMatrixGain(3, 12, -2560, 1);
    const std::vector<std::pair<UWORD, ULONG>> expected = {
        {CoefficientAddress(3, 12), 0},
        {CoefficientAddress(3, 12), cInputMixerDriver::Coefficient(-26603, 0) * 16},
        {CoefficientAddress(3, 12), cInputMixerDriver::Coefficient(-2560, 0) * 16},
    };
    EXPECT_EQ(Words(Drain(eFPGAMixer)), expected);
    EXPECT_NE(expected[1].second, 0u);
}

TEST_F(FXReturnMixer, BadMessagesAreRefusedWithATraceAndNothingChanges)
{
    const UWORD pan = cFXMixer::cImageControl1Base + 2;
    const UWORD lcr = cFXMixer::cLCRModeBase + 2;
    const UWORD fader = cFXMixer::cMainGainBase + 2;
    const UWORD mutedByDCA = cFXMixer::cMutedByDCABase + 2;
    Watch({pan, lcr, fader, mutedByDCA});
    cTraceCapture capture;
    // The trace counts channels from 1, so index 2 appears as channel 3.
    SendWord(pan, 75);
    SendByte(lcr, 3);
    SendByte(fader, 0x80); // a word parameter given one byte
    // Muted-by-DCA is something the mixer reports and does not accept, so the message ends as an
    // unknown method.
    SendByte(mutedByDCA, 1);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(Channel(2).mImageControl1.mCurrent, 0x2500);
    EXPECT_EQ(Channel(2).mLCRMode, eLCRModeLR);
    EXPECT_EQ(Channel(2).mMainGain.mCurrent, GAIN_OFF);
    EXPECT_TRUE(capture.Contains("position 75 of channel 3"));
    EXPECT_TRUE(capture.Contains("unknown LCR mode 3"));
    EXPECT_TRUE(capture.Contains("FX Return Mixer parameter"));
    EXPECT_TRUE(capture.Contains("Unknown Method"));

    // A status record shorter than its counts say is refused whole.
    Post(mMixer->GetHandle(), cFXMixer::cGetStatusMethod, nullptr, 0, mSender->GetHandle());
    Pump();
    const std::vector<cKVNetMessage> replies = mSender->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<UBYTE> record(replies[0].Data(), replies[0].Data() + replies[0].mLength);
    // The changed mute makes a half-applied record visible: if the mixer took entries until the
    // data ran out, channel 0 would end up muted.
    record.at(7 + 10 + 4 * 10 + 2) = 1; // channel 0's mute
    record.pop_back();
    Send(cFXMixer::cSetStatusMethod, record);
    EXPECT_FALSE(Channel(0).mMute);
    EXPECT_TRUE(capture.Contains("Mixer status record"));
}

TEST_F(FXReturnMixer, NewConfigurationReportsEachFXReturnThroughItsLeftChannel)
{
    SendWord(cFXMixer::cMainGainBase + 6, 0x8000);
    SendByte(cFXMixer::cWedgeOnBase + 6, 1);
    const UWORD leftGain = cFXMixer::cMainGainBase + 6;
    const UWORD leftDCA = cFXMixer::cInDCAGroupBase + 6 * 32 + 31;
    Watch({leftGain, cFXMixer::cMainGainBase + 7, cFXMixer::cLCRModeBase + 6, cFXMixer::cWedgeOnBase + 6,
           cFXMixer::cLFESendBase + 6, leftDCA});
    mMixerDriver->NewMixerConfiguration();
    // Back to the stereo defaults, every left channel reported.
    EXPECT_EQ(TakeReports(), (tFXReturnReports{{leftGain, 0}, {leftDCA, 0}}));
    EXPECT_TRUE(Channel(6).mStereo);
    EXPECT_FALSE(Channel(6).mWedgeOn);
    EXPECT_EQ(Channel(6).mLCRMode, eLCRModeLR);
}

// Every FX return is reported, the first and the last (channel 30) too, and
// no right channel.
TEST_F(FXReturnMixer, NewConfigurationReportsTheFirstAndTheLastFXReturn)
{
    SendWord(cFXMixer::cMainGainBase + 30, 0x8000);
    SendWord(cFXMixer::cMainGainBase + 31, 0x8000);
    // Channel 0 was never touched, so its report shows that reporting does not depend on a change.
    // Channel 31 is watched to show that it stays silent.
    Watch({cFXMixer::cMainGainBase + 0, cFXMixer::cMainGainBase + 30, cFXMixer::cMainGainBase + 31});
    mMixerDriver->NewMixerConfiguration();
    EXPECT_EQ(TakeReports(), (tFXReturnReports{{cFXMixer::cMainGainBase + 0, 0}, {cFXMixer::cMainGainBase + 30, 0}}));
}

TEST_F(FXReturnMixer, AttachedToTheDCAObject_FollowsADCAMute)
{
    // The DCA object hands its levels and mutes to the mixer first, so the raw gain asserted below
    // already rests on them.
    mDCAs->TellMixersOfSettings();
    SendByte(cFXMixer::cInDCAGroupBase + 4 * 32 + 2, 1);
    SendWord(cFXMixer::cMainGainBase + 4, 0x8000);
    ASSERT_NE(mMixer->GetRawGain(4, 20), GAIN_OFF);
    Watch({cFXMixer::cMutedByDCABase + 4, cFXMixer::cMutedByDCABase + 5});
    const UBYTE on = 1;
    Post(mDCAs->GetHandle(), cDCALevelsAndMutes::cMuteMethodBase + 2, &on, 1, mSender->GetHandle());
    Pump();
    // Channel 5 took over the DCA assignment sent to channel 4, so one DCA mute is reported on
    // both.
    EXPECT_EQ(TakeReports(),
              (tFXReturnReports{{cFXMixer::cMutedByDCABase + 4, 1}, {cFXMixer::cMutedByDCABase + 5, 1}}));
    EXPECT_EQ(mMixer->GetRawGain(4, 20), GAIN_OFF);
    EXPECT_EQ(Sync(cFXMixer::cMutedByDCABase + 4), std::make_pair(UWORD(1), UWORD(1)));

    // Gone, the DCA object no longer reaches it.
    mMixerDriver.reset();
    const UBYTE off = 0;
    Post(mDCAs->GetHandle(), cDCALevelsAndMutes::cMuteMethodBase + 2, &off, 1, mSender->GetHandle());
    Pump();
}
