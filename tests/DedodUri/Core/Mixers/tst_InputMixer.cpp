/*
 * Drives the "Input Mixer" with network messages, MIDI setters and pairing changes, then compares
 * its stored settings with the reports sent to subscribers, the MIDI echo and the coefficient
 * words in the FPGA command ring. A test usually lays out gangs or pairs, rebuilds the mixer,
 * subscribes the listener to a few methods, makes a change and takes the reports or drains the
 * ring. Gangs, pairings, filters and the MIDI log belong to the fixture and outlive a rebuild,
 * while the mixer pointer is replaced by it. The last two tests run on a whole audio core instead,
 * to check how the mixer, the DCA object and the recall filter are wired together.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "ZEMCommon/cNameColourManager.h"
#include "DedodUri/Core/Mixers/iInputGanging.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "cMixerProbeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace InputMixerTest
{
using tReports = std::vector<std::pair<UWORD, UWORD>>;

// Gangs as a test lays them out.
class cGangStandIn : public iInputGanging
{
public:
    bool IsInputInGang(UBYTE input) const override { return GangOf(input) >= 0; }
    // An input in no gang gives 0, which is also the number of the first gang, so the answer means
    // something only when IsInputInGang is true.
    UBYTE GetInputGangNumber(UBYTE input) const override { return UBYTE(GangOf(input) < 0 ? 0 : GangOf(input)); }
    const sChannelGang* GetGang(UBYTE gang) const override { return gang < 16 ? &mGangs[gang] : nullptr; }
    void SetInputMixer(cInputMixer* mixer) override { mMixer = mixer; }

    // Gang g of the given inputs with one link set (or none).
    void Make(UBYTE g, const std::vector<UBYTE>& inputs, int link)
    {
        sChannelGang& gang = mGangs[g];
        // Starting from a default gang drops the members and links of an earlier Make, so a test
        // can lay out gang 0 again and have just the new link set.
        gang = sChannelGang();
        gang.mStripType = sChannelGang::cInputGang;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            gang.mMembers[i] = UBYTE(inputs[i] | 0x80); // the high bit is not part of the input
        // A negative link leaves all links clear: the inputs are then members of a gang that
        // shares nothing.
        if (link >= 0)
            gang.mLinks[link] = true;
    }
    // Finds the lowest numbered input gang holding the input, or -1. The empty marker is compared
    // before masking, because a masked marker could look like a real input number. Masking then
    // removes the bit that Make adds: 4 is stored as 0x84 and still matches input 4.
    int GangOf(UBYTE input) const
    {
        for (int g = 0; g < 16; ++g)
            for (UBYTE member : mGangs[g].mMembers)
                if (mGangs[g].IsInputGang() && member != sChannelGang::cEmptyMember &&
                    (member & sChannelGang::cInputMask) == input)
                    return g;
        return -1;
    }

    sChannelGang mGangs[16];
    // Written through SetInputMixer by the mixer itself, which also sets it back to null when it
    // is deleted.
    cInputMixer* mMixer = nullptr;
};

// Turns each MIDI call into a line of text, so a test can compare content and order in one go.
// Sends and DCA assignments are logged with the mix or DCA before the input: input 3 into mix 12
// at 0x7000 becomes "send 12 3 28672".
class cMIDIRecorder : public iInputMixerMIDIFeedback, public cMixerMIDICallLog
{
public:
    void SendInputMainGain(UBYTE input, UWORD word) override { Log("gain", input, word); }
    void SendInputMainOn(UBYTE input, bool on) override { Log("on", input, on); }
    void SendInputMute(UBYTE input, bool mute) override { Log("mute", input, mute); }
    void SendInputSendGain(UBYTE input, UBYTE mix, UWORD word) override { LogSend(input, mix, word); }
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on) override { LogDCA(input, dca, on); }
};

constexpr UWORD cAllParameters = cInputMixer::cNumberOfParameters;
}

using namespace InputMixerTest;

// "Input Mixer" on its driver and an FPGA mixer whose command ring the test
// reads, with the default mixer configuration (10 mono groups 0-9, 10 mono
// auxes 10-19, mains 20-21, PAFL 22-23). A listener hears what the test
// subscribes it to; a sender sends the messages and subscribes as well, so
// that its own messages must not come back to it.
class InputMixer : public cMixerProbeFixture, protected cFPGARingRecorder
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // Has to exist before Build, which hands its raw pointer to the mixer driver.
        mFPGAMixer.reset(new cFPGAMixer(&mDriver));
        MakeListenerAndSender("Input mixer", cAllParameters);
        Build();
    }
    // Takes things down in the reverse order of their making: the driver was given the storage by
    // reference and the FPGA mixer by pointer, so it goes first. The probes and the router go
    // last, as the mixer exchanges messages through them.
    void TearDown() override
    {
        mMixerDriver.reset();
        mStorage.reset();
        mFPGAMixer.reset();
        RemoveProbesAndStopRouter();
    }
    // Replaces the mixer with a new one that sees the present gangs, pairs and filters. Tests call
    // it again after changing mGanging, and need to subscribe afterwards, since the object they
    // watch is a different one.
    void Build()
    {
        // The old driver must be gone before the next line destroys the storage it refers to.
        mMixerDriver.reset();
        mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x100000, false, true));
        mMixerDriver.reset(new cInputMixerDriver(*mStorage, nullptr, &mGanging, mRecallFilter, mUpdateFilter,
                                                 mFPGAMixer.get(), mConfiguration, mInputs));
        // This pointer belongs to the driver just made. One kept from before a Build would dangle,
        // and the MIDI manager has to be set anew for the same reason.
        mMixer = mMixerDriver->GetInputMixer();
        mMixer->SetMIDIManager(&mMIDI);
        Pump();
        // Throws away the words written during construction, so that a later Drain returns just
        // what the test caused.
        Drain(eFPGAMixer);
    }

    cNetObject& ProbedObject() override { return *mMixer; }
    // Takes the even, left input of a pair: Pair(10, true) sets entry 5, which stands for inputs
    // 10 and 11. The driver is told without any data and looks at mInputs itself. Calling it with
    // an unchanged flag still counts as new settings and sends the reports again.
    void Pair(UBYTE firstInput, bool stereo)
    {
        mInputs.mPairIsStereo[firstInput / 2] = stereo;
        mMixerDriver->NewInputStereoConfiguration();
        Pump();
    }
    // Where the coefficient of input into mix lies in the FPGA mixer.
    UWORD CoefficientAddress(UBYTE input, UBYTE mix) const
    {
        // A row holds 128 inputs with eight slots each. Input 2 in row 1, slot 3, lies at ((2 +
        // 128) << 3) + 3 = 1043.
        return UWORD(((input + 128 * mFPGAMixer->GetMixRow(mix)) << 3) + mFPGAMixer->GetMixSlot(mix));
    }
    const cMixer::sInputAttributes& Input(UBYTE input) const { return mMixer->GetInputAttributes(input); }

    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputs;
    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    cGangStandIn mGanging;
    cMIDIRecorder mMIDI;
    // The order of these three matters: members are destroyed from last to first, so the driver
    // goes before the storage and the FPGA mixer it uses, even if TearDown did not run.
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cInputMixerDriver> mMixerDriver;
    cInputMixer* mMixer = nullptr;
};

TEST_F(InputMixer, RegistersWithItsGangingAndDropsItWhenDeleted)
{
    EXPECT_EQ(mGanging.mMixer, mMixer);
    EXPECT_STREQ(mMixer->GetName(), "Input Mixer");
    // Pins the size of the method range. Subscribers address settings by number, so a parameter
    // added or removed shows up here.
    EXPECT_EQ(mMixer->GetNumberOfParameters(), 56384);
    // After this the ganging must hold no pointer, or it would call into a deleted mixer.
    mMixerDriver.reset();
    EXPECT_EQ(mGanging.mMixer, nullptr);
}

TEST_F(InputMixer, GangSpreadsAValueOverItsLinkOnly)
{
    // A gang of inputs 4, 5 and 9; the message goes to input 4.
    struct sCase
    {
        const char* mName;
        UWORD mBase;
        UWORD mValue;
        int mLink;
        // Set in the unlinked round in place of mLink. The inputs are still ganged and share
        // something, so the round fails if the mixer looks at membership alone and not at the kind
        // of link.
        int mOtherLink;
    };
    const sCase cases[] = {
        {"fader", cInputMixer::cMainGainBase, GainToUWORD(-2560), sChannelGang::eLinkFader, sChannelGang::eLinkMute},
        {"mute", cInputMixer::cMuteBase, 1, sChannelGang::eLinkMute, sChannelGang::eLinkFader},
        {"pan", cInputMixer::cImageControl1Base, 10, sChannelGang::eLinkPanAndImage, sChannelGang::eLinkRouting},
        {"main on", cInputMixer::cMainOnBase, 0, sChannelGang::eLinkRouting, sChannelGang::eLinkPanAndImage},
    };
    for (const sCase& c : cases)
    {
        for (bool linked : {true, false})
        {
            SCOPED_TRACE(std::string(c.mName) + (linked ? " linked" : " not linked"));
            mGanging.Make(0, {4, 5, 9}, linked ? c.mLink : c.mOtherLink);
            Build();
            const UWORD method = UWORD(c.mBase + 4);
            Watch({method, UWORD(c.mBase + 5), UWORD(c.mBase + 9)});
            Watch({method}, mSender.get());
            // The length must fit the kind of parameter, since the mixer refuses a word parameter
            // that comes with one byte.
            if (cInputMixer::IsWordParameter(cInputMixer::DecodeParameter(method).mKind))
                SendWord(method, c.mValue);
            else
                SendByte(method, UBYTE(c.mValue));

            tReports expected = {{UWORD(c.mBase + 5), c.mValue}, {UWORD(c.mBase + 9), c.mValue}};
            if (!linked)
                expected.clear();
            // The addressed input reports its value whether linked or not. Put in front, it keeps
            // the list in ascending method order, 4, 5, 9, to match the sorted reports.
            expected.insert(expected.begin(), {method, c.mValue});
            tReports heard = TakeReports();
            // Sorting leaves open the order in which the members of a gang are reported.
            std::sort(heard.begin(), heard.end());
            EXPECT_EQ(heard, expected);
            // The sender is not told its own message.
            EXPECT_TRUE(TakeReportsOf(*mSender).empty());
        }
    }
    // The stored values follow the reports.
    mGanging.Make(0, {4, 5, 9}, sChannelGang::eLinkFader);
    Build();
    SendWord(cInputMixer::cMainGainBase + 4, GainToUWORD(-2560));
    EXPECT_EQ(Input(5).mMainGain.mCurrent, -2560);
    EXPECT_EQ(Input(9).mMainGain.mCurrent, -2560);
    // Input 6 lies between the members but is not one of them, so it stays off.
    EXPECT_EQ(Input(6).mMainGain.mCurrent, GAIN_OFF);
}

// A switch byte from the network other than 0 or 1 reads as on and is
// traced naming the mixer and the switch; 0 and 1 pass untraced.
TEST_F(InputMixer, ABadSwitchByteIsTracedWithTheMixerAndTheSwitch)
{
    Build();
    ExpectSwitchByteChecked(cInputMixer::cMuteBase + 2, 0x05, "Input Mixer", "mute", [&] { return Input(2).mMute; });
    ExpectSwitchByteChecked(cInputMixer::cMainOnBase + 3, 0x02, "Input Mixer", "main on",
                            [&] { return Input(3).mMainOn; });
    // Settings per mix are laid out in blocks of 64 for each input: 1 * 64 + 12 is mix 12 of input
    // 1. DCA assignments use blocks of 32 and PAFL switches blocks of 10 in the same way.
    ExpectSwitchByteChecked(cInputMixer::cAuxOnBase + 1 * 64 + 12, 0xFF, "Input Mixer", "aux on",
                            [&] { return Input(1).mAuxOn[12]; });
    ExpectSwitchByteChecked(cInputMixer::cAuxPreBase + 1 * 64 + 12, 0x10, "Input Mixer", "aux pre",
                            [&] { return Input(1).mAuxPre[12]; });
}

TEST_F(InputMixer, NetworkChangesEchoToMIDIForTheAddressedInputOnly)
{
    // Input 5 follows the fader of input 4, yet the log expected below has a single gain line, for
    // input 4.
    mGanging.Make(0, {4, 5}, sChannelGang::eLinkFader);
    Build();
    SendWord(cInputMixer::cMainGainBase + 4, 0x8000);
    SendByte(cInputMixer::cMuteBase + 2, 1);
    SendWord(cInputMixer::cSendLevelBase + 3 * 64 + 12, 0x7000);
    SendByte(cInputMixer::cInDCAGroupBase + 3 * 32 + 7, 1);
    SendByte(cInputMixer::cMainOnBase + 1, 0);
    SendByte(cInputMixer::cWedgeOnBase + 1, 1); // no MIDI for the wedge
    // The log is in sending order and holds the raw words: 0x8000 is 32768 and 0x7000 is 28672.
    const std::vector<std::string> expected = {"gain 4 32768", "mute 2 1", "send 12 3 28672", "dca 7 3 1", "on 1 0"};
    EXPECT_EQ(mMIDI.mCalls, expected);
}

TEST_F(InputMixer, MIDISettersActOnTheLeftMemberAndReport)
{
    // The pairing is kept in mInputs, so it is still in force after the Build below.
    Pair(6, true);
    mGanging.Make(0, {6, 8}, sChannelGang::eLinkFader);
    Build();
    Watch({cInputMixer::cMainGainBase + 6, cInputMixer::cMainGainBase + 7, cInputMixer::cMainGainBase + 8,
           cInputMixer::cMuteBase + 6, cInputMixer::cInDCAGroupBase + 7 * 32 + 2});

    // Input 7 is the right member of the pair 6 and 7, so gain and mute land on input 6.
    mMixer->MIDISetMainGain(7, GainToUWORD(-512));
    mMixer->MIDISetMainMute(7, true);
    // DCA assignments keep the input they name.
    mMixer->MIDISetDCAGroupAssign(2, 7, true);
    // The setters are direct calls, not messages. Their reports still travel through the router
    // and reach the listener once it is pumped.
    Pump();
    const tReports expected = {
        {cInputMixer::cMainGainBase + 6, GainToUWORD(-512)},
        {cInputMixer::cMuteBase + 6, 1},
        {cInputMixer::cInDCAGroupBase + 7 * 32 + 2, 1},
    };
    EXPECT_EQ(TakeReports(), expected);
    EXPECT_EQ(Input(6).mMainGain.mCurrent, -512);
    EXPECT_TRUE(Input(7).mDCAAssign[2]);
    EXPECT_FALSE(Input(6).mDCAAssign[2]);
    // Neither ganged nor echoed.
    EXPECT_EQ(Input(8).mMainGain.mCurrent, GAIN_OFF);
    EXPECT_TRUE(mMIDI.mCalls.empty());
}

TEST_F(InputMixer, GangSync_CopiesTheFirstMembersSettingsAndReportsTheOther)
{
    // Input 1 is given values that differ from the defaults, so that a setting left out of the
    // copy shows up on input 2.
    SendByte(cInputMixer::cMainOnBase + 1, 0);
    SendByte(cInputMixer::cGroupOnBase + 1 * 64 + 3, 1);
    SendByte(cInputMixer::cAuxPreBase + 1 * 64 + 12, 1);
    SendWord(cInputMixer::cSendLevelBase + 1 * 64 + 12, GainToUWORD(-2560));
    SendByte(cInputMixer::cInDCAGroupBase + 1 * 32 + 4, 1);
    SendWord(cInputMixer::cAuxPanBase + 1 * 64 + 12, 20);
    SendWord(cInputMixer::cAuxPanBase + 1 * 64 + 13, 30);
    Watch({cInputMixer::cMainOnBase + 2, cInputMixer::cGroupOnBase + 2 * 64 + 3,
           cInputMixer::cInDCAGroupBase + 2 * 32 + 4, cInputMixer::cAuxPanBase + 2 * 64 + 12});

    mMixer->SyncMainRouting(1, 2);
    mMixer->SyncAuxPans(1, 2);
    Pump();
    const cMixer::sInputAttributes& b = Input(2);
    EXPECT_FALSE(b.mMainOn);
    EXPECT_TRUE(b.mGroupOn[3]);
    EXPECT_TRUE(b.mAuxPre[12]);
    EXPECT_EQ(b.mSendLevel[12].mCurrent, -2560);
    EXPECT_TRUE(b.mDCAAssign[4]);
    // Only the left mixes' pans (even numbers) are copied.
    EXPECT_EQ(b.mAuxPan[12].Position(), 20);
    // 37 is the centre position that input 2 started with; the 30 set for mix 13 of input 1 was
    // not taken over.
    EXPECT_EQ(b.mAuxPan[13].Position(), 37);
    const tReports expected = {
        {cInputMixer::cMainOnBase + 2, 0},
        {cInputMixer::cGroupOnBase + 2 * 64 + 3, 1},
        {cInputMixer::cInDCAGroupBase + 2 * 32 + 4, 1},
        {cInputMixer::cAuxPanBase + 2 * 64 + 12, 20},
    };
    EXPECT_EQ(TakeReports(), expected);
}

TEST_F(InputMixer, RawGainMessage_StoresAndWritesWithoutRecalculating)
{
    // Input 2 into mono group 0: the group is not routed, so its level is off.
    const UWORD method = cInputMixer::cRawGainBase + 2 * 64 + 0;
    Watch({method});
    SendWord(method, 0x8000);
    // The word 0x8000 stands for a gain of 0, that is 0 dB, while the word 0 stands for GAIN_OFF.
    EXPECT_EQ(mMixer->GetRawGain(2, 0), 0);
    const std::vector<std::pair<UWORD, ULONG>> written = {
        {CoefficientAddress(2, 0), cInputMixerDriver::Coefficient(0, 0) * 16 + 3}};
    EXPECT_EQ(Words(Drain(eFPGAMixer)), written);
    EXPECT_EQ(TakeReports(), (tReports{{method, 0x8000}}));

    // The next recalculation of the input puts the computed level back.
    SendByte(cInputMixer::cMuteBase + 2, 1);
    EXPECT_EQ(mMixer->GetRawGain(2, 0), GAIN_OFF);
    // An off gain has coefficient 0, so just the tap is left in the word: 0 * 16 + 3. One word in
    // all is expected, because no other level of the muted input changed.
    const std::vector<std::pair<UWORD, ULONG>> cleared = {{CoefficientAddress(2, 0), 3}};
    EXPECT_EQ(Words(Drain(eFPGAMixer)), cleared);
    EXPECT_EQ(TakeReports(), (tReports{{method, 0}}));
}

TEST_F(InputMixer, SendSourcePoint_RewritesTheMixForEveryInput)
{
    mMixer->MIDISetMainGain(5, 0x8000); // input 5 into the mains at -4 dB: something not off
    // Clears the words of the gain change, so the count below covers the new tap alone.
    Drain(eFPGAMixer);
    mMixerDriver->SetSendSourcePoint(20, eInputMixSendPostPEQ);
    const std::vector<sFDSPCommand> words = Drain(eFPGAMixer);
    // The tap sits in the low four bits of each coefficient word, so moving it means writing the
    // mix again for all 128 inputs, silent ones included.
    ASSERT_EQ(words.size(), 128u);
    for (UBYTE input = 0; input < 128; ++input)
    {
        SCOPED_TRACE(int(input));
        EXPECT_EQ(words[input].mAddress, CoefficientAddress(input, 20));
        EXPECT_EQ(words[input].mData[0] & 0xF, 2u);
        // The level must survive the change of tap: the upper bits still hold the coefficient of
        // the present raw gain.
        EXPECT_EQ(words[input].mData[0] >> 4, cInputMixerDriver::Coefficient(mMixer->GetRawGain(input, 20), 0));
    }
    // Without one input that is not off, the comparison above would hold for a mix full of zeros.
    EXPECT_NE(words[5].mData[0] >> 4, 0u);
    EXPECT_EQ(mMixerDriver->GetSendSourcePoint(20), eInputMixSendPostPEQ);

    // The FPGA mixer has four taps: a fifth is refused and the mix keeps its tap.
    cTraceCapture capture;
    mMixerDriver->SetSendSourcePoint(20, static_cast<eInputMixSendSourceIndex>(5));
    EXPECT_EQ(Waiting(eFPGAMixer), 0);
    EXPECT_TRUE(capture.Contains("out of range"));
    EXPECT_EQ(mMixerDriver->GetSendSourcePoint(20), eInputMixSendPostPEQ);
    // A later gain change has to write the tap the mix kept, 2, and not the refused one.
    mMixer->MIDISetMainGain(5, GainToUWORD(-256));
    for (const auto& word : Words(Drain(eFPGAMixer)))
        if (word.first == CoefficientAddress(5, 20))
            EXPECT_EQ(word.second & 0xF, 2u);
}

TEST_F(InputMixer, Coefficient_OffBelowTheLowestGainAndWithinOneLookupStepAbove)
{
    EXPECT_EQ(cInputMixerDriver::Coefficient(GAIN_OFF, 0), 0u);
    EXPECT_EQ(cInputMixerDriver::Coefficient(-26604, 0), 0u);
    const ULONG lowest = cInputMixerDriver::Coefficient(-26603, 0);
    // The lookup has four more fraction bits than the mixer's word, 2^27 against 2^23 for 0 dB,
    // hence the shift.
    EXPECT_EQ(lowest, static_cast<ULONG>(COEFF_LOOKUP.GetCoeffS4d27(-26603, 0, 0)) >> 4);
    EXPECT_GT(lowest, 0u);
    // 10^(g / 5120) x 2^23, within one step of the lookup (0.1 dB).
    for (GAIN gain : {GAIN(-26603), GAIN(-10240), GAIN(-2560), GAIN(0), GAIN(1280), GAIN(3072)})
    {
        SCOPED_TRACE(gain);
        // Gains count 256 to the dB: -2560 is -10 dB and gives 10^-0.5 x 2^23, about 2652711. At
        // -26603 the result is only about 53, so the 1.0 added to the tolerance covers the
        // fraction cut off by the shift.
        const double exact = std::pow(10.0, gain / 5120.0) * 8388608.0;
        const double word = cInputMixerDriver::Coefficient(gain, 0);
        EXPECT_NEAR(word, exact, exact * (std::pow(10.0, 0.1 / 20.0) - 1.0) + 1.0);
    }
    // The word in the ring: coefficient x 16 + the mix's tap.
    mMixerDriver->SetMatrixGain(1, 3, -2560, 0);
    const std::vector<std::pair<UWORD, ULONG>> written = {
        {CoefficientAddress(1, 3), cInputMixerDriver::Coefficient(-2560, 0) * 16 + 3}};
    EXPECT_EQ(Words(Drain(eFPGAMixer)), written);
}

TEST_F(InputMixer, Pairing_ResetsBothToStereoDefaultsAndUnpairingToMono)
{
    // Moves both inputs away from their defaults first, so that the reset by the pairing can be
    // seen.
    for (UBYTE input : {10, 11})
    {
        SendByte(cInputMixer::cGroupOnBase + input * 64 + 3, 1);
        SendByte(cInputMixer::cInDCAGroupBase + input * 32 + 5, 1);
        SendByte(cInputMixer::cAuxPreBase + input * 64 + 12, 1);
        SendWord(cInputMixer::cMainGainBase + input, 0x8000);
    }
    SendByte(cInputMixer::cLCRModeBase + 12, 2); // a neighbour keeps its settings
    Pair(10, true);
    for (UBYTE input : {10, 11})
    {
        SCOPED_TRACE(int(input));
        const cMixer::sInputAttributes& a = Input(input);
        EXPECT_TRUE(a.mStereo);
        EXPECT_EQ(a.mLeft, input == 10);
        EXPECT_FALSE(a.mGroupOn[3]);
        EXPECT_FALSE(a.mDCAAssign[5]);
        EXPECT_FALSE(a.mAuxPre[12]);
        EXPECT_EQ(a.mMainGain.mCurrent, GAIN_OFF);
        EXPECT_EQ(a.mLCRMode, eLCRModeLR);
        // In a stereo pair each channel passes at 0 dB and the centre is off. A mono input at the
        // centre position has -1024 instead, which is -4 dB.
        EXPECT_EQ(a.mMainPanGainLeft, 0);
        EXPECT_EQ(a.mMainPanGainRight, 0);
        EXPECT_EQ(a.mCentreGain, GAIN_OFF);
        EXPECT_EQ(a.mGroupPanGainLeft, 0);
        EXPECT_EQ(a.mAuxPanGainLeft[12], 0);
        EXPECT_EQ(a.mAuxPanGainRight[13], 0);
    }
    EXPECT_EQ(Input(12).mLCRMode, eLCRModeLCRPlus);

    // Set again while paired, because the unpairing must clear it a second time.
    SendByte(cInputMixer::cGroupOnBase + 10 * 64 + 3, 1);
    Pair(10, false);
    for (UBYTE input : {10, 11})
    {
        SCOPED_TRACE(int(input));
        const cMixer::sInputAttributes& a = Input(input);
        EXPECT_FALSE(a.mStereo);
        EXPECT_FALSE(a.mGroupOn[3]);
        EXPECT_EQ(a.mLCRMode, eLCRModeLCR);
        EXPECT_EQ(a.mMainPanGainLeft, -1024);
    }
}

TEST_F(InputMixer, StatusMethods_SetTakesEverythingRecallKeepsWhatTheRecallFilterGuards)
{
    Post(mMixer->GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mSender->GetHandle());
    Pump();
    const std::vector<cKVNetMessage> replies = mSender->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // A record of the whole mixer taken while no input is muted. Sending it back should therefore
    // unmute whatever the filter lets through.
    const std::vector<UBYTE> unmuted(replies[0].Data(), replies[0].Data() + replies[0].mLength);
    // Set after the mixer was built and still effective, so the mixer reads the fixture's filter
    // at the time of the recall.
    mRecallFilter.mInputs[3].mMute = true;

    for (UWORD method : {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, M_ALL_SET_CURRENT_STORE})
    {
        SCOPED_TRACE(method);
        // Both inputs are muted anew in each round, since the round before has unmuted at least
        // input 4.
        SendByte(cInputMixer::cMuteBase + 3, 1);
        SendByte(cInputMixer::cMuteBase + 4, 1);
        Post(mMixer->GetHandle(), method, unmuted.data(), int(unmuted.size()), mSender->GetHandle());
        Pump();
        // Input 3 stays muted only under the method that respects the filter. Input 4 comes off in
        // both rounds, which proves that the record was applied at all.
        EXPECT_EQ(mMixer->GetInputMute(3), method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
        EXPECT_FALSE(mMixer->GetInputMute(4));
    }
}

TEST_F(InputMixer, NewPairing_ReportsEveryChannelOnceThroughItsLeftMember)
{
    Watch({cInputMixer::cMainGainBase + 0, cInputMixer::cMainGainBase + 1, cInputMixer::cMainGainBase + 2,
           cInputMixer::cMutedByDCABase + 2, cInputMixer::cIEMOnBase + 2});
    Pair(0, true);
    // Input 1 is the right member of the new pair and sends no report of its own. The mono input 2
    // reports for itself, but not its IEM switch, although that is watched. The fader value 0 is
    // the word for off.
    const tReports expected = {
        {cInputMixer::cMainGainBase + 0, 0},
        {cInputMixer::cMainGainBase + 2, 0},
        {cInputMixer::cMutedByDCABase + 2, 0},
    };
    EXPECT_EQ(TakeReports(), expected);
}

// A show recalled tells every setting, a channel muted by itself as not muted
// by a DCA; once its own mute comes off, the muted DCA (or mute group) still
// silences it, and its strip's lamp must say so.
TEST_F(InputMixer, AChannelUnmutedAfterNewSettings_IsToldMutedByTheDCAThatStillMutesIt)
{
    struct sCase
    {
        const char* mName;
        UBYTE mInput;
        bool mStereo;
        bool mByMIDI;
    };
    const sCase cases[] = {
        {"mono, its mute key", 2, false, false},
        {"mono, by MIDI", 2, false, true},
        {"stereo pair, its mute key", 4, true, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Build keeps mInputs, so the pairs of the previous case have to be cleared by hand.
        mInputs = sInputConfigurationSettings();
        Build();
        Pair(c.mInput, c.mStereo);
        const UBYTE dca = 27;
        SendByte(UWORD(cInputMixer::cInDCAGroupBase + c.mInput * 32 + dca), 1);
        mMixer->SetDCAGroupMute(dca, true);
        // From here the input is silenced twice, by its own mute and by the DCA.
        SendByte(UWORD(cInputMixer::cMuteBase + c.mInput), 1);
        // New settings: the channel is muted by itself, so told not muted by a
        // DCA; a pair is told through its left channel, a mono neighbour for itself.
        const UWORD left = UWORD(cInputMixer::cMutedByDCABase + c.mInput);
        const UWORD right = UWORD(left + 1);
        // Subscribed this late so that the reports of the set-up steps are not heard.
        Watch({left, right});
        // The pairing is the same as before, so this sends the reports again without resetting the
        // input. The DCA assignment has to survive it, or the lamp would not light after the
        // unmute below.
        Pair(c.mInput, c.mStereo);
        tReports expected = {{left, 0}};
        if (!c.mStereo)
            expected.push_back({right, 0});
        EXPECT_EQ(TakeReports(), expected);

        if (c.mByMIDI)
            mMixer->MIDISetMainMute(c.mInput, false);
        else
            SendByte(UWORD(cInputMixer::cMuteBase + c.mInput), 0);
        Pump();
        expected = {{left, 1}};
        // In a pair both channels are told, although the DCA was assigned through the left one. A
        // mono neighbour is not assigned and hears nothing.
        if (c.mStereo)
            expected.push_back({right, 1});
        EXPECT_EQ(TakeReports(), expected);
        EXPECT_TRUE(mMixer->IsChannelMutedByDCA(c.mInput));
    }
}

TEST_F(InputMixer, MutedByDCAIsNeverTakenAsASetting)
{
    const UWORD method = cInputMixer::cMutedByDCABase + 3;
    Watch({method});
    cTraceCapture capture;
    SendByte(method, 1);
    // The parameter can be reported and subscribed to, but a message that tries to set it counts
    // as an unknown method and changes nothing.
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_TRUE(capture.Contains("Unknown Method"));
    EXPECT_FALSE(mMixer->IsChannelMutedByDCA(3));
}

TEST_F(InputMixer, BadValuesAreRefusedAndNothingIsPassedOn)
{
    const UWORD pan = cInputMixer::cImageControl1Base + 1;
    const UWORD lcr = cInputMixer::cLCRModeBase + 1;
    const UWORD fader = cInputMixer::cMainGainBase + 1;
    Watch({pan, lcr, fader});
    cTraceCapture capture;
    SendWord(pan, 75);
    // The modes used elsewhere in these tests go up to 2; 3 is refused.
    SendByte(lcr, 3);
    SendByte(fader, 0x80); // a word parameter given one byte
    EXPECT_TRUE(TakeReports().empty());
    // The pan is stored with eight fraction bits: 0x2500 is 37 x 256, the centre position.
    EXPECT_EQ(Input(1).mImageControl1.mCurrent, 0x2500);
    EXPECT_EQ(Input(1).mLCRMode, eLCRModeLCR);
    EXPECT_EQ(Input(1).mMainGain.mCurrent, GAIN_OFF);
    // One trace for each of the three refused messages.
    EXPECT_EQ(capture.CountPrinted("Input Mixer"), 3);
}

TEST_F(InputMixer, AllInputsSwitch_ChangesAndReportsOnlyTheInputsThatDiffer)
{
    // Input 3 already has the switch on, so it must be missing from the reports below.
    SendByte(cInputMixer::cAuxPreBase + 3 * 64 + 11, 1);
    Watch({cInputMixer::cAllAuxPreBase + 11, cInputMixer::cAuxPreBase + 3 * 64 + 11,
           cInputMixer::cAuxPreBase + 4 * 64 + 11, cInputMixer::cAuxPreBase + 127 * 64 + 11});
    SendByte(cInputMixer::cAllAuxPreBase + 11, 1);
    // The changed inputs report in ascending order, and the message for all inputs follows after
    // them.
    const tReports expected = {
        {cInputMixer::cAuxPreBase + 4 * 64 + 11, 1},
        {cInputMixer::cAuxPreBase + 127 * 64 + 11, 1},
        {cInputMixer::cAllAuxPreBase + 11, 1},
    };
    EXPECT_EQ(TakeReports(), expected);
    for (UBYTE input = 0; input < 128; ++input)
        EXPECT_TRUE(Input(input).mAuxPre[11]) << int(input);
}

TEST_F(InputMixer, NewSubscriberGetsTheValueInTheReportEncoding)
{
    SendWord(cInputMixer::cMainGainBase + 2, GainToUWORD(-768));
    SendWord(cInputMixer::cImageControl1Base + 2, 60);
    SendByte(cInputMixer::cLCRModeBase + 2, 2);
    SendWord(cInputMixer::cAuxPanBase + 2 * 64 + 10, 12);
    SendByte(cInputMixer::cPAFLOnBase + 2 * 10 + 0, 1);
    struct sCase
    {
        UWORD mMethod;
        UWORD mLength;
        UWORD mValue;
    };
    // Values not sent above are the defaults, such as 0 for the second image control and 74 for
    // the divergence. The raw gain is computed by the mixer, so it is read back from there and
    // turned into the word used on the network.
    const sCase cases[] = {
        {cInputMixer::cMainGainBase + 2, 2, GainToUWORD(-768)},
        {cInputMixer::cImageControl1Base + 2, 2, 60},
        {cInputMixer::cImageControl2Base + 2, 2, 0},
        {cInputMixer::cDivergenceBase + 2, 2, 74},
        {cInputMixer::cLCRModeBase + 2, 1, 2},
        {cInputMixer::cAuxPanBase + 2 * 64 + 10, 2, 12},
        {cInputMixer::cAuxOnBase + 2 * 64 + 10, 1, 1},
        {cInputMixer::cPAFLOnBase + 2 * 10 + 0, 1, 1},
        {cInputMixer::cMutedByDCABase + 2, 1, 0},
        {cInputMixer::cRawGainBase + 2 * 64 + 20, 2, GainToUWORD(mMixer->GetRawGain(2, 20))},
        {cInputMixer::cLFESendBase + 2, 2, 0},
        {cInputMixer::cNonLFELevelBase + 2, 2, 0x8000},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        // The last argument asks for the present value at once, so a message arrives although
        // nothing changes.
        Subscribe(*mMixer, *mProbe, c.mMethod, c.mMethod, true);
        const std::vector<cKVNetMessage> got = mProbe->ReceivedWith(c.mMethod);
        ASSERT_EQ(got.size(), 1u);
        ASSERT_EQ(got[0].mLength, c.mLength);
        EXPECT_EQ(c.mLength == 2 ? got[0].GetDataBufferUWORD(0) : got[0].GetDataBufferUBYTE(0), c.mValue);
        mProbe->ClearReceived();
    }
}

// The audio core with its default parts builds the DCA object and the input
// mixer, and hands its recall filter to the name and colour managers.
using InputMixerInTheAudioCore = cDefaultAudioCoreFixture;

TEST_F(InputMixerInTheAudioCore, DefaultPartsBuildTheMixerOnTheDCAObject)
{
    EXPECT_NE(gRegistryRouter->LookupHandle("DCA Levels and Mutes"), KVNet::cNoHandle);
    EXPECT_NE(gRegistryRouter->LookupHandle("Input Mixer"), KVNet::cNoHandle);
    ASSERT_NE(mCore->GetDCAs(), nullptr);
    ASSERT_NE(mCore->GetDCAs()->GetDCALevelsAndMutes(), nullptr);
    // The core hands out a more general type. The cast gives null if some other mixer was built,
    // and the assertion stops the test before the pointer is used.
    auto* driver = dynamic_cast<cInputMixerDriver*>(mCore->GetInputMixer());
    ASSERT_NE(driver, nullptr);
    // The mixer takes the DCA levels pushed into it: an assigned input
    // follows the DCA's mute.
    cInputMixer& mixer = *driver->GetInputMixer();
    cProbeObject sender("DCA sender", 1);
    const UBYTE on = 1;
    // Input 4 is assigned to DCA 2 before that DCA is muted through its own object. Input 5 has no
    // assignment and serves as the counter-check.
    Post(mixer.GetHandle(), cInputMixer::cInDCAGroupBase + 4 * 32 + 2, &on, 1, sender.GetHandle());
    Post(gRegistryRouter->LookupHandle("DCA Levels and Mutes"), cDCALevelsAndMutes::cMuteMethodBase + 2, &on, 1,
         sender.GetHandle());
    Pump();
    EXPECT_TRUE(mixer.IsChannelMutedByDCA(4));
    EXPECT_FALSE(mixer.IsChannelMutedByDCA(5));
}

TEST_F(InputMixerInTheAudioCore, RecallFilterKeepsAFlaggedNameThroughARecall)
{
    struct sCase
    {
        const char* mManager;
        eChannelStripType mType;
        UBYTE mFlagged;
        UBYTE mOther;
        // Sets the name flag of mFlagged. It differs by type because inputs are flagged by channel
        // and auxes by mix number.
        void (*mFlag)(cDedodUriSceneSafesOrRecallFilter&);
    };
    const sCase cases[] = {
        {"Input Channel Name Colour Manager", eChannelStripInput, 3, 4,
         [](cDedodUriSceneSafesOrRecallFilter& f) { f.mInputs[3].mNameColour = true; }},
        // Mono aux 2 is mix 11 in the default configuration.
        {"Mono Aux Channel Name Colour Manager", eChannelStripMonoAux, 1, 2,
         [](cDedodUriSceneSafesOrRecallFilter& f) { f.mMixes[11].mNameColour = true; }},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mManager);
        mCore->SetChannelName(c.mType, c.mFlagged, "Kick");
        mCore->SetChannelName(c.mType, c.mOther, "Snare");
        cDedodUriSceneSafesOrRecallFilter filter;
        c.mFlag(filter);
        mCore->SetRecallFilters(filter);
        // The core uses the global safes with the scene's flags ORed in.
        auto used = std::make_unique<cDedodUriSceneSafesOrRecallFilter>(mCore->GetRecallFilter());
        // ORing flags that are already there changes nothing, so the filter in use equals this
        // result just when it contains all the flags of the scene.
        used->Or(filter);
        EXPECT_TRUE(*used == mCore->GetRecallFilter());

        // A recall that names every channel "Vox".
        const UWORD manager = gRegistryRouter->LookupHandle(c.mManager);
        ASSERT_NE(manager, KVNet::cNoHandle);
        cProbeObject asker("Name asker", 1);
        Post(manager, M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
        Pump();
        const std::vector<cKVNetMessage> replies = asker.ReceivedWith(M_REPLY_OK);
        ASSERT_EQ(replies.size(), 1u);
        std::vector<UBYTE> record(replies[0].Data(), replies[0].Data() + replies[0].mLength);
        // The names start after one leading byte, one slot for each channel. The copy takes nine
        // bytes, three letters, five written zeros and the closing zero of the literal, so nothing
        // of the longer "Snare" is left behind "Vox".
        for (UBYTE channel : {c.mFlagged, c.mOther})
            std::memcpy(&record[1 + cNameColourManager::cNameSlot * channel], "Vox\0\0\0\0\0", 9);
        Post(manager, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record.data(), int(record.size()), asker.GetHandle());
        Pump();

        // The flagged channel keeps its name, while the other one changes and so shows that the
        // recall really took place.
        EXPECT_STREQ(mCore->GetChannelName(c.mType, c.mFlagged), "Kick");
        EXPECT_STREQ(mCore->GetChannelName(c.mType, c.mOther), "Vox");
    }
}
