/*
 * Drives the mix mixer through parameter messages and direct calls, then reads back its bus
 * records, the gain from a source bus into a destination bus, and what reached the driver. A
 * method number is a parameter base plus a bus number, or for grids such as the aux sends a base
 * plus 64 times the source plus the destination. Gains count 256 steps to the decibel; pan and
 * balance run from 0 to 74 with the centre at 37. Build restarts on the stored records and
 * ColdStart on fresh ones, so a case that needs defaults has to restart cold first. The last tests
 * check the real driver's coefficients and the words it queues for the FPGA.
 */
#include "cMixMixerFixture.h"

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

#include <gtest/gtest.h>

namespace
{
// At 256 steps to the decibel this is -4 dB, which a mono source gets on each side of a stereo
// destination at the centre. A stereo source gets 0 dB there instead.
constexpr GAIN cMixTestPanCentre = -1024; // the pan law at 37
// -1536 / 256 = -6 dB, the loss each half of a stereo source takes on its way into a mono
// destination.
constexpr GAIN cMixTestMinus6 = -1536;

// One mono and one stereo group fill buses 0 to 2, so the mains start at bus 3, a number the
// layout tests rely on. FX sends and auxes keep the defaults of the struct and take up no buses
// here.
sMixerConfigurationSettings MixTestMains(eMainMixMode mode, bool stereo)
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 1;
    settings.mNumberOfStereoGroups = 1;
    settings.mMainMixMode = mode;
    settings.mMainLRStereo = stereo;
    settings.mNumberOfPAFLs = 1;
    settings.mNumberOfMonoMatrices = 1;
    settings.mNumberOfStereoMatrices = 1;
    return settings;
}
}

class MixMixerTest : public cMixMixerFixture
{
protected:
    // Rebuilds on fresh storage with another configuration.
    void Reconfigure(const sMixerConfigurationSettings& settings)
    {
        // The settings have to be in place before the restart, because ColdStart lays the mixer
        // out from mConfiguration.
        mConfiguration = settings;
        ColdStart();
    }
    // A mono or stereo group at 0 dB, routed to the mains.
    void OpenGroup(int bus)
    {
        // A fresh bus has its fader at GAIN_OFF and its main switch off, so both messages are
        // needed. On the left bus of a stereo group both are copied to the right bus, so one call
        // opens the pair.
        SetFader(bus, 0);
        SendBool(UWORD(cMixMixer::cMainOnBase + bus), true);
    }
};

// ---- Layout ----

TEST_F(MixMixerTest, Layout_FollowsTheConfigurationBlocks)
{
    struct sRow
    {
        int mBus;
        eMixType mType;
        int mNumber;
        bool mStereo;
        bool mLeft;
    };
    // The two halves of a stereo group, aux or matrix share one type number, while the two mains
    // count 0 and 1. Bus 14 is the left half of PAFL pair 0 and bus 17 the right half of pair 1.
    // Bus 22 is the first free slot and 63 the last bus there is.
    const sRow rows[] = {
        {0, eMixMonoGroup, 0, false, false},       {1, eMixMonoGroup, 1, false, false},
        {2, eMixStereoGroupLeft, 0, true, true},   {3, eMixStereoGroupRight, 0, true, false},
        {4, eMixMonoFXSend, 0, false, false},      {6, eMixMonoAux, 0, false, false},
        {7, eMixMonoAux, 1, false, false},         {8, eMixStereoFXSendLeft, 0, true, true},
        {10, eMixStereoAuxLeft, 0, true, true},    {11, eMixStereoAuxRight, 0, true, false},
        {12, eMixMainFirst, 0, true, true},        {13, eMixMainSecond, 1, true, false},
        {14, eMixPAFLLeft, 0, true, true},         {17, eMixPAFLRight, 1, true, false},
        {18, eMixMonoMatrix, 0, false, false},     {19, eMixMonoMatrix, 1, false, false},
        {20, eMixStereoMatrixLeft, 0, true, true}, {21, eMixStereoMatrixRight, 0, true, false},
        {22, eMixEmptySlot, 0, false, false},      {63, eMixEmptySlot, 0, false, false},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mBus);
        EXPECT_EQ(Bus(row.mBus).mMixType, row.mType);
        // The type numbers of FX sends are not compared, so the 0 in their rows is just filler.
        if (row.mType != eMixMonoFXSend && row.mType != eMixStereoFXSendLeft)
            EXPECT_EQ(Bus(row.mBus).mTypeNumber, row.mNumber);
        EXPECT_EQ(Bus(row.mBus).mStereo, row.mStereo);
        EXPECT_EQ(Bus(row.mBus).mStereoLHS, row.mLeft);
    }
    EXPECT_EQ(mMixer->GetFirstMonoFXSend(), cMonoFXSend);
    EXPECT_EQ(mMixer->GetFirstMonoAux(), cMonoAux);
    EXPECT_EQ(mMixer->GetFirstStereoFXSend(), cStereoFXSend);
    EXPECT_EQ(mMixer->GetFirstStereoAux(), cStereoAux);
    EXPECT_EQ(mMixer->GetFirstMain(), cMainL);
    EXPECT_EQ(mMixer->GetFirstPAFL(), cPAFL0);
    EXPECT_EQ(mMixer->GetFirstMatrix(), cMonoMatrix);
    // PAFL buses start at 0 dB.
    EXPECT_EQ(Bus(cPAFL0).mMainGain.mCurrent, 0);
    // Bus 17, the right half of the second pair, so both ends of the PAFL block are covered.
    EXPECT_EQ(Bus(cPAFL0 + 3).mMainGain.mTarget, 0);
}

TEST_F(MixMixerTest, Layout_MainBlockOfEveryMode)
{
    struct sMain
    {
        eMixType mType;
        int mNumber;
        bool mStereo;
        bool mLeft;
    };
    struct sCase
    {
        eMainMixMode mMode;
        bool mStereo;
        std::vector<sMain> mBuses;
    };
    const sMain left{eMixMainFirst, 0, true, true};
    const sMain right{eMixMainSecond, 1, true, false};
    // The modes with three mains still take up four buses. The fourth is an empty slot, yet it
    // keeps its place in the count as number 3.
    const sMain spare{eMixEmptySlot, 3, false, false};
    // The second value is the mMainLRStereo setting. With it off, the two LR mains keep their
    // types, numbers and left flag and lose just the stereo flag. In surround the last two mains
    // form a second stereo pair.
    const sCase cases[] = {
        {eMainMixNone, true, {}},
        {eMainMixLR, true, {left, right}},
        {eMainMixLR, false, {{eMixMainFirst, 0, false, true}, {eMixMainSecond, 1, false, false}}},
        {eMainMixLRMsum, true, {left, right, {eMixMainMode2, 2, false, false}, spare}},
        {eMainMixLRM, true, {left, right, {eMixMainMode3, 2, false, false}, spare}},
        {eMainMixLCR, true, {left, right, {eMixMainMode4OrThird, 2, false, false}, spare}},
        {eMainMix51Surround,
         true,
         {left,
          right,
          {eMixMainMode4OrThird, 2, false, false},
          {eMixMainFourth, 3, false, true},
          {eMixMainFifth, 4, true, true},
          {eMixMainSixth, 5, true, false}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mMode));
        Reconfigure(MixTestMains(c.mMode, c.mStereo));
        const int first = mMixer->GetFirstMain();
        // The loop below counts from this bus, so a wrong start ends the test here instead of
        // showing up as a failure on each main.
        ASSERT_EQ(first, 3);
        for (size_t m = 0; m < c.mBuses.size(); ++m)
        {
            SCOPED_TRACE(m);
            EXPECT_EQ(Bus(first + int(m)).mMixType, c.mBuses[m].mType);
            EXPECT_EQ(Bus(first + int(m)).mTypeNumber, c.mBuses[m].mNumber);
            EXPECT_EQ(Bus(first + int(m)).mStereo, c.mBuses[m].mStereo);
            EXPECT_EQ(Bus(first + int(m)).mStereoLHS, c.mBuses[m].mLeft);
        }
        // The PAFL block follows straight after the mains, with the spare counted: bus 3 without
        // mains, 5 for LR, 7 for the modes with three mains and 9 for surround.
        EXPECT_EQ(mMixer->GetFirstPAFL(), first + int(c.mBuses.size()));
        // A spare main bus receives no sends.
        if (c.mBuses.size() == 4)
        {
            OpenGroup(0);
            OpenGroup(1);
            SendBool(UWORD(cMixMixer::cMainMonoOnBase), true);
            // The third main is fed in a different way in each of these modes: by the main switch
            // in LRMsum, by the mono switch in LRM, and in LCR by a group that has not been panned
            // yet. With both switches on, bus 0 reaches it at 0 dB in all three.
            EXPECT_EQ(Raw(0, first + 2), 0);
            EXPECT_EQ(Raw(0, first + 3), GAIN_OFF);
            EXPECT_EQ(Raw(1, first + 3), GAIN_OFF);
        }
    }
}

TEST_F(MixMixerTest, Layout_UnknownMainModeIsTracedAndHasNoMains)
{
    // The capture has to exist before the rebuild, since the trace comes out while the mixer is
    // being laid out.
    cTraceCapture trace;
    sMixerConfigurationSettings settings = MixTestMains(eMainMixLR, true);
    settings.mMainMixMode = eMainMixMode(7);
    Reconfigure(settings);
    EXPECT_TRUE(trace.Contains("Unknown Main Mix Mode"));
    EXPECT_EQ(mMixer->GetFirstMain(), 3);
    EXPECT_EQ(mMixer->GetFirstPAFL(), 3);
    EXPECT_EQ(Bus(3).mMixType, eMixPAFLLeft);
    // The other buses still mix.
    SetFader(0, 0);
    // Without mains the blocks close up: PAFL takes buses 3 and 4, so destination 5 is the mono
    // matrix.
    SendGain(UWORD(cMixMixer::cMatrixGainBase + 64 * 0 + 5), 0);
    EXPECT_EQ(Raw(0, 5), 0);
}

// ---- Storage ----

TEST_F(MixMixerTest, Storage_RecordsSurviveARestart_AndABrokenGuardResetsThem)
{
    // Both values differ from the defaults checked after the cold start, so a reset could not be
    // mistaken for a record that survived.
    SetFader(cMonoGroup, -2560);
    SendBool(UWORD(cMixMixer::cWedgeBase + cMonoAux), true);
    Build();
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -2560);
    EXPECT_TRUE(Bus(cMonoAux).mWedgeMember);
    EXPECT_EQ(mDriver.mOutput[cMonoGroup], -2560);

    ColdStart();
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, GAIN_OFF);
    EXPECT_FALSE(Bus(cMonoAux).mWedgeMember);
    EXPECT_TRUE(Bus(cMonoGroup).mAuxOn[cMonoAux]);
    // Pan positions are stored with the whole number in the high byte: 0x25 is 37, the centre. The
    // divergence 0x4AFF is 74 in the high byte with a low byte of 0xFF, whereas the output balance
    // is stored as a plain 37.
    EXPECT_EQ(Bus(cMonoGroup).mAuxPan[cStereoAux].mCurrent, 0x2500);
    EXPECT_EQ(Bus(cMonoGroup).mDivergence, 0x4AFF);
    EXPECT_EQ(Bus(cMonoGroup).mOutputBalance, 37);
}

TEST_F(MixMixerTest, Storage_LCRColdStartFeedsTheCentreUntilPanned)
{
    Reconfigure(MixTestMains(eMainMixLCR, true));
    const int left = mMixer->GetFirstMain();
    OpenGroup(0);
    // The bus order is left, right, centre, so the centre main is left + 2. No pan message has
    // been sent yet, and the whole signal sits there at 0 dB.
    EXPECT_EQ(Raw(0, left), GAIN_OFF);
    EXPECT_EQ(Raw(0, left + 1), GAIN_OFF);
    EXPECT_EQ(Raw(0, left + 2), 0);

    // The left half of the travel pans between L and C, the right half between C and R.
    struct sCase
    {
        UWORD mPosition;
        GAIN mLeft;
        GAIN mCentre;
        GAIN mRight;
    };
    // The ends and the middle of the travel, where one main gets 0 dB and the other two are off.
    // At 37 the two halves meet. The columns run left, centre, right, unlike the buses.
    const sCase cases[] = {{0, 0, GAIN_OFF, GAIN_OFF}, {37, GAIN_OFF, 0, GAIN_OFF}, {74, GAIN_OFF, GAIN_OFF, 0}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mPosition);
        SendWord(cMixMixer::cImageControl1Base, c.mPosition);
        EXPECT_EQ(Raw(0, left), c.mLeft);
        EXPECT_EQ(Raw(0, left + 2), c.mCentre);
        EXPECT_EQ(Raw(0, left + 1), c.mRight);
    }
}

// ---- Messages ----

TEST_F(MixMixerTest, Messages_LeftBusWritesItsPartner_RightBusOnlyItself)
{
    // mLeft is the left bus of a stereo pair, mChanged tells from a record whether the payload has
    // arrived, and mCopied says whether a write to the left bus should be found in the right one
    // too.
    struct sCase
    {
        const char* mName;
        UWORD mBase;
        std::vector<UBYTE> mPayload;
        int mLeft;
        bool mCopied;
        bool (*mChanged)(const cMixMixer::sMixAttributes&);
    };
    // Each of these checks has to be false on a fresh record, because the loop uses them to show
    // that a bus was left alone as well as that it was written.
    const auto fader = [](const cMixMixer::sMixAttributes& r) { return r.mMainGain.mCurrent == 0; };
    const auto mute = [](const cMixMixer::sMixAttributes& r) { return r.mMute; };
    const auto mainOn = [](const cMixMixer::sMixAttributes& r) { return r.mMainOn; };
    // The payload is sent high byte first, so {0, 0x10} is position 16. The record keeps the
    // position in its high byte, which makes it 0x1000.
    const auto image = [](const cMixMixer::sMixAttributes& r) { return r.mImageControl1.mCurrent == 0x1000; };
    const auto wedge = [](const cMixMixer::sMixAttributes& r) { return r.mWedgeMember; };
    // The main switch has two rows because the copy depends on the type of bus: it is made within
    // a stereo group but not within a stereo aux.
    const sCase cases[] = {
        {"fader", cMixMixer::cFaderBase, MixWordBytes(GAIN_WORD_0DB), cStereoGroup, true, fader},
        {"mute", cMixMixer::cMuteBase, {1}, cStereoAux, true, mute},
        {"main on, stereo group", cMixMixer::cMainOnBase, {1}, cStereoGroup, true, mainOn},
        {"main on, stereo aux", cMixMixer::cMainOnBase, {1}, cStereoAux, false, mainOn},
        {"image control 1", cMixMixer::cImageControl1Base, {0, 0x10}, cStereoGroup, true, image},
        {"wedge", cMixMixer::cWedgeBase, {1}, cStereoMatrix, true, wedge},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        ColdStart();
        Send(UWORD(c.mBase + c.mLeft + 1), c.mPayload);
        EXPECT_FALSE(c.mChanged(Bus(c.mLeft)));
        EXPECT_TRUE(c.mChanged(Bus(c.mLeft + 1)));
        // Without this second restart the right bus would still hold the value from the first
        // half, and the check for a copy would pass or fail for the wrong reason.
        ColdStart();
        Send(UWORD(c.mBase + c.mLeft), c.mPayload);
        EXPECT_TRUE(c.mChanged(Bus(c.mLeft)));
        EXPECT_EQ(c.mChanged(Bus(c.mLeft + 1)), c.mCopied);
    }
}

// A switch byte from the network other than 0 or 1 reads as on and is
// traced naming the mixer and the switch; 0 and 1 pass untraced.
TEST_F(MixMixerTest, Messages_ABadSwitchByteIsTracedWithTheMixerAndTheSwitch)
{
    // The bad values differ between the switches. Reading the low bit alone would take 0x80 and
    // 0x02 as off, so these two show that the whole byte counts.
    ExpectSwitchByteChecked(UWORD(cMixMixer::cMuteBase + cMonoAux), 0x80, "Mix Mixer", "mute",
                            [&] { return Bus(cMonoAux).mMute; });
    ExpectSwitchByteChecked(UWORD(cMixMixer::cMainOnBase + cMonoGroup), 0x02, "Mix Mixer", "main on",
                            [&] { return Bus(cMonoGroup).mMainOn; });
    ExpectSwitchByteChecked(UWORD(cMixMixer::cAuxOnBase + 64 * cMonoGroup + cMonoAux), 0xFF, "Mix Mixer", "aux on",
                            [&] { return Bus(cMonoGroup).mAuxOn[cMonoAux]; });
    ExpectSwitchByteChecked(UWORD(cMixMixer::cWedgeBase + cMonoAux), 0x07, "Mix Mixer", "wedge",
                            [&] { return Bus(cMonoAux).mWedgeMember; });
}

TEST_F(MixMixerTest, Messages_SendToTheLeftBusOfAStereoDestinationSetsBothBuses)
{
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cMonoGroup + cStereoAux), -512);
    // The copy is made because the destination is stereo, not the source. It therefore lands in
    // the same source record, in the slot of the next destination bus.
    EXPECT_EQ(Bus(cMonoGroup).mAuxGain[cStereoAux].mCurrent, -512);
    EXPECT_EQ(Bus(cMonoGroup).mAuxGain[cStereoAux + 1].mCurrent, -512);
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cMonoGroup + cStereoAux + 1), -1024);
    EXPECT_EQ(Bus(cMonoGroup).mAuxGain[cStereoAux].mCurrent, -512);
    EXPECT_EQ(Bus(cMonoGroup).mAuxGain[cStereoAux + 1].mCurrent, -1024);

    // Matrix sends copy into the partner of a stereo group, not of a mono bus.
    SendBool(UWORD(cMixMixer::cMatrixOnBase + 64 * cStereoGroup + cStereoMatrix), false);
    // One message clears four switches here, two source buses times two destination buses. Matrix
    // switches are on in a fresh record, so reading false on the partner proves the copy.
    EXPECT_FALSE(Bus(cStereoGroup).mMatrixOn[cStereoMatrix + 1]);
    EXPECT_FALSE(Bus(cStereoGroup + 1).mMatrixOn[cStereoMatrix]);
    EXPECT_FALSE(Bus(cStereoGroup + 1).mMatrixOn[cStereoMatrix + 1]);
}

TEST_F(MixMixerTest, Messages_FaderEqualToTheCurrentLeavesTheBusAlone)
{
    OpenGroup(cMonoGroup);
    // Drops the writes made while the group was opened, so that the checks below see those of the
    // SetFader calls alone.
    mDriver.Clear();
    Watch({UWORD(cMixMixer::cFaderBase + cMonoGroup)});
    SetFader(cMonoGroup, 0);
    EXPECT_TRUE(mDriver.mMatrixWrites.empty());
    EXPECT_TRUE(mDriver.mOutputWrites.empty());
    SetFader(cMonoGroup, -256);
    // This value differs from the stored one, so the bus is worked out again: one output write,
    // and the send to the left main becomes -256 - 1024 = -1280.
    EXPECT_EQ(mDriver.mOutputWrites.size(), 1u);
    EXPECT_EQ(Raw(cMonoGroup, cMainL), -256 + cMixTestPanCentre);
}

TEST_F(MixMixerTest, Messages_AWriteIsEchoedToTheOtherSubscribersOnly)
{
    cProbeObject other("Other mix probe", cMixMixer::cNumberOfParameters);
    const UWORD method = UWORD(cMixMixer::cMuteBase + cMonoAux);
    // A second subscriber on the same method number. The fixture's own probe sends the messages,
    // so the two show the difference between the sender and everyone else.
    Subscribe(*mMixer, other, method, method);
    Watch({method});
    SendBool(method, true);
    Pump();
    EXPECT_TRUE(TakeReports().empty());
    ASSERT_EQ(other.ReceivedWith(method).size(), 1u);
    // Nothing changes, and it is still echoed.
    SendBool(method, true);
    Pump();
    EXPECT_EQ(other.ReceivedWith(method).size(), 2u);
}

TEST_F(MixMixerTest, Messages_MutedByDCAIsNotWritable_AndShortPayloadsAreRefused)
{
    cTraceCapture trace;
    // The DCA mute state follows from the DCA groups. It can be subscribed to, but a write is
    // treated as an unknown method and changes nothing.
    SendBool(UWORD(cMixMixer::cMutedByDCABase + cMonoGroup), true);
    EXPECT_TRUE(trace.Contains("Unknown Method"));
    EXPECT_FALSE(mMixer->IsChannelMutedByDCA(cMonoGroup));

    SetFader(cMonoGroup, -256);
    // A level needs two bytes and a switch one. With fewer, the message has no effect: the fader
    // stays at -256 and the switches stay off.
    Send(UWORD(cMixMixer::cFaderBase + cMonoGroup), {0x80});
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -256);
    Send(UWORD(cMixMixer::cMuteBase + cMonoGroup), {});
    EXPECT_FALSE(Bus(cMonoGroup).mMute);
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_FALSE(mMixer->IsTrackingChanges());
}

TEST_F(MixMixerTest, Messages_SyncedSubscribersReadCurrentValues)
{
    SetFader(cMonoGroup, -768);
    SendWord(UWORD(cMixMixer::cImageControl1Base + cMonoGroup), 20);
    SendWord(UWORD(cMixMixer::cOutputBalanceBase + cStereoAux), 50);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 3 + cMonoAux), true);
    // The mono aux was assigned to DCA 3 just above, so this mute is what makes its muted-by-DCA
    // parameter answer 1 below.
    mMixer->SetDCAGroupMute(3, true);
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mAnswer;
    };
    // The LCR mode, the divergence and the aux switch have not been written, so their answers are
    // the defaults. The divergence is stored as 0x4AFF but answered as the position 74, without
    // its low byte.
    const sCase cases[] = {
        {UWORD(cMixMixer::cFaderBase + cMonoGroup), MixWordBytes(GainToUWORD(-768))},
        {UWORD(cMixMixer::cImageControl1Base + cMonoGroup), {0, 20}},
        {UWORD(cMixMixer::cOutputBalanceBase + cStereoAux), {0, 50}},
        {UWORD(cMixMixer::cLCRModeBase + cMonoGroup), {1}},
        {UWORD(cMixMixer::cDivergenceBase + cMonoGroup), {0, 74}},
        {UWORD(cMixMixer::cMutedByDCABase + cMonoAux), {1}},
        {UWORD(cMixMixer::cAuxOnBase + 64 * cMonoGroup + cMonoAux), {1}},
        {UWORD(cMixMixer::cRawGainBase + 64 * cMainL + cMonoGroup), MixWordBytes(GainToUWORD(GAIN_OFF))},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        // The final true asks for the current value at once, so an answer arrives although nothing
        // changes after the subscription.
        Subscribe(*mMixer, *mProbe, c.mMethod, c.mMethod, true);
        Pump();
        EXPECT_EQ(Answer(c.mMethod), c.mAnswer);
    }
}

TEST_F(MixMixerTest, Messages_AllBusSwitchesChangeEveryDifferingSource)
{
    Watch({UWORD(cMixMixer::cAuxOnBase + 64 * cMonoGroup + cMonoAux),
           UWORD(cMixMixer::cAuxOnBase + 64 * cMonoGroup2 + cMonoAux),
           UWORD(cMixMixer::cAuxOnBase + 64 * cStereoGroup + cMonoAux),
           UWORD(cMixMixer::cAuxOnBase + 64 * cMonoFXSend + cMonoAux)});
    // This source is switched off beforehand. The all-bus switch then finds nothing to change on
    // it, which is why it is watched but missing from the expected reports.
    SendBool(UWORD(cMixMixer::cAuxOnBase + 64 * cMonoGroup2 + cMonoAux), false);
    TakeReports();
    SendBool(UWORD(cMixMixer::cAllAuxOnBase + cMonoAux), false);
    // The switch reaches the sources on the buses before the aux, here 0 to 5. The second mono aux
    // lies behind it and keeps its own switch on.
    for (int s = 0; s < cMonoAux; ++s)
        EXPECT_FALSE(Bus(s).mAuxOn[cMonoAux]) << s;
    EXPECT_TRUE(Bus(cMonoAux2).mAuxOn[cMonoAux]);
    const std::vector<std::pair<UWORD, UWORD>> expected = {
        {UWORD(cMixMixer::cAuxOnBase + 64 * cMonoGroup + cMonoAux), 0},
        {UWORD(cMixMixer::cAuxOnBase + 64 * cStereoGroup + cMonoAux), 0},
        {UWORD(cMixMixer::cAuxOnBase + 64 * cMonoFXSend + cMonoAux), 0},
    };
    EXPECT_EQ(TakeReports(), expected);

    SendBool(UWORD(cMixMixer::cAllMatrixPreBase + cMonoMatrix), true);
    // For a matrix the range before the destination is wider: groups, FX sends, auxes, mains and
    // PAFL buses, 0 to 17.
    for (int s = 0; s < cMonoMatrix; ++s)
        EXPECT_TRUE(Bus(s).mMatrixPre[cMonoMatrix]) << s;
}

TEST_F(MixMixerTest, Messages_OutputBalanceWritesTheRightGainOfTheNextBus)
{
    // A balance gives two gains. The left one is kept in the addressed bus and the right one in
    // the bus after it, even for a mono bus. Position 74 is fully right, so the left gain is off
    // and the second mono aux receives a right gain of 0 dB.
    SendWord(UWORD(cMixMixer::cOutputBalanceBase + cMonoAux), 74);
    EXPECT_EQ(Bus(cMonoAux).mOutputBalance, 74);
    EXPECT_EQ(Bus(cMonoAux).mOutputBalanceGainL, GAIN_OFF);
    EXPECT_EQ(Bus(cMonoAux2).mOutputBalanceGainR, 0);
    SendWord(UWORD(cMixMixer::cOutputBalanceBase + cStereoAux), 0);
    EXPECT_EQ(Bus(cStereoAux).mOutputBalanceGainL, 0);
    EXPECT_EQ(Bus(cStereoAux + 1).mOutputBalanceGainR, GAIN_OFF);
    SetFader(cStereoAux, 0);
    EXPECT_EQ(mDriver.mOutput[cStereoAux], 0);
    // The fader is copied to both halves of the pair, so the right output is off because of its
    // balance gain and not because of its level.
    EXPECT_EQ(mDriver.mOutput[cStereoAux + 1], GAIN_OFF);
}

TEST_F(MixMixerTest, Messages_OutputBalanceOfTheLastBusKeepsTheStorageGuard)
{
    SetFader(cMonoGroup, -2560);
    {
        cTraceCapture trace;
        // Bus 63 has no bus after it to hold the right gain. The left gain and the position are
        // still stored, and the missing half is traced.
        SendWord(UWORD(cMixMixer::cOutputBalanceBase + 63), 74);
        EXPECT_TRUE(trace.Contains("no right bus"));
    }
    EXPECT_EQ(Bus(63).mOutputBalance, 74);
    EXPECT_EQ(Bus(63).mOutputBalanceGainL, GAIN_OFF);
    // The records are still there at the next start.
    Build();
    // A damaged guard would make this restart reset the records and the fader would read GAIN_OFF,
    // so finding -2560 shows that the guard is intact.
    EXPECT_EQ(Bus(cMonoGroup).mMainGain.mCurrent, -2560);
    EXPECT_EQ(Bus(63).mOutputBalance, 74);
}

TEST_F(MixMixerTest, Messages_NewConfigurationResetsAndInformsEverything)
{
    SetFader(cMonoGroup, -256);
    // PAFL switches step by 10 for each bus, so this is the switch of the mono aux for PAFL 0.
    SendBool(UWORD(cMixMixer::cPAFLBase + 10 * cMonoAux), true);
    const UWORD fader = UWORD(cMixMixer::cFaderBase + cMonoGroup);
    const UWORD auxOn = UWORD(cMixMixer::cAuxOnBase + 64 * cMonoGroup + cMonoAux);
    const UWORD lcr = UWORD(cMixMixer::cLCRModeBase + cStereoGroup);
    const UWORD rightFader = UWORD(cMixMixer::cFaderBase + cStereoGroup + 1);
    const UWORD pafl = UWORD(cMixMixer::cPAFLBase + 10 * cMonoAux);
    Watch({fader, auxOn, lcr, rightFader, pafl});
    mMixer->NewMixerConfiguration();
    const std::vector<std::pair<UWORD, UWORD>> reports = TakeReports();
    // Asking for exactly one match also catches a value that is reported twice.
    const auto has = [&reports](UWORD method, UWORD value) {
        return std::count(reports.begin(), reports.end(), std::make_pair(method, value)) == 1;
    };
    EXPECT_TRUE(has(fader, GAIN_WORD_OFF));
    EXPECT_TRUE(has(auxOn, 1)) << "unchanged values are informed too";
    EXPECT_TRUE(has(lcr, 0)) << "stereo buses pan LR";
    EXPECT_TRUE(has(pafl, 0));
    // A stereo pair is reported through its left bus, so the fader of the right bus sends nothing.
    EXPECT_FALSE(std::any_of(reports.begin(), reports.end(), [&](const auto& r) { return r.first == rightFader; }));
    // The pan gains are now worked out from the centre position: 0 dB for a stereo source and
    // -1024 for a mono one. After a mere cold start a mono bus listens at 0 dB until it is panned,
    // as the PFL test below shows.
    EXPECT_EQ(Bus(cStereoGroup).mAuxPanGainL[cStereoAux], 0);
    EXPECT_EQ(Bus(cMonoGroup).mPAFLGainL, cMixTestPanCentre);
    EXPECT_EQ(mDriver.mOutput[cMonoGroup], GAIN_OFF);
}

// ---- Gains ----

TEST_F(MixMixerTest, Gains_AuxAndFXSends)
{
    // Both groups are at 0 dB with sends at 0 dB, so what remains in the checks is the pan gain or
    // the mono loss alone.
    OpenGroup(cMonoGroup);
    OpenGroup(cStereoGroup);
    // A stereo group into a mono aux: each bus at level - 6 dB.
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cStereoGroup + cMonoAux), 0);
    EXPECT_EQ(Raw(cStereoGroup, cMonoAux), cMixTestMinus6);
    EXPECT_EQ(Raw(cStereoGroup + 1, cMonoAux), cMixTestMinus6);
    // A mono group panned to the centre of a stereo aux: -4 dB each side.
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cMonoGroup + cStereoAux), 0);
    SendWord(UWORD(cMixMixer::cAuxPanBase + 64 * cMonoGroup + cStereoAux), 37);
    EXPECT_EQ(Raw(cMonoGroup, cStereoAux), cMixTestPanCentre);
    EXPECT_EQ(Raw(cMonoGroup, cStereoAux + 1), cMixTestPanCentre);
    // A stereo group balanced at the centre: left to left, right to right, 0 dB.
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cStereoGroup + cStereoFXSend), 0);
    SendWord(UWORD(cMixMixer::cAuxPanBase + 64 * cStereoGroup + cStereoFXSend), 37);
    EXPECT_EQ(Raw(cStereoGroup, cStereoFXSend), 0);
    EXPECT_EQ(Raw(cStereoGroup + 1, cStereoFXSend + 1), 0);
    EXPECT_EQ(Raw(cStereoGroup, cStereoFXSend + 1), GAIN_OFF);
    EXPECT_EQ(Raw(cStereoGroup + 1, cStereoFXSend), GAIN_OFF);
    // Only groups send to auxes.
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * cMonoAux + cMonoAux2), 0);
    EXPECT_EQ(Raw(cMonoAux, cMonoAux2), GAIN_OFF);
}

TEST_F(MixMixerTest, Gains_PreFaderIgnoresFaderAndDCAsButNotMuteOrSwitch)
{
    // The fader is left at its fresh GAIN_OFF, so any level seen on this send must have been taken
    // before the fader.
    const UWORD send = UWORD(64 * cMonoGroup + cMonoFXSend);
    SendGain(UWORD(cMixMixer::cAuxGainBase + send), -2560);
    EXPECT_EQ(Raw(cMonoGroup, cMonoFXSend), GAIN_OFF) << "post fader with the fader off";
    SendBool(UWORD(cMixMixer::cAuxPreBase + send), true);
    EXPECT_EQ(Raw(cMonoGroup, cMonoFXSend), -2560);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 5 + cMonoGroup), true);
    mMixer->SetDCAGroupMute(5, true);
    EXPECT_EQ(Raw(cMonoGroup, cMonoFXSend), -2560);
    SendBool(UWORD(cMixMixer::cMuteBase + cMonoGroup), true);
    EXPECT_EQ(Raw(cMonoGroup, cMonoFXSend), GAIN_OFF);
    // The mute is lifted before the send is switched off, so that each of the two is seen to close
    // the send by itself.
    SendBool(UWORD(cMixMixer::cMuteBase + cMonoGroup), false);
    SendBool(UWORD(cMixMixer::cAuxOnBase + send), false);
    EXPECT_EQ(Raw(cMonoGroup, cMonoFXSend), GAIN_OFF);
}

TEST_F(MixMixerTest, Gains_TotalFoldsInTheDCAs)
{
    OpenGroup(cMonoGroup);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 2 + cMonoGroup), true);
    // The total is the fader plus the gain of each assigned DCA. A fresh DCA is at GAIN_OFF, so
    // assigning one silences the bus until the DCA is given a level.
    EXPECT_EQ(mMixer->CalculateTotalMainGain(cMonoGroup), GAIN_OFF) << "a DCA starts off";
    mMixer->SetDCAGroupGain(2, -512);
    EXPECT_EQ(mMixer->CalculateTotalMainGain(cMonoGroup), -512);
    EXPECT_EQ(mDriver.mOutput[cMonoGroup], -512);
    // The send to the mains uses the same total: 0 - 512 - 1024 = -1536.
    EXPECT_EQ(Raw(cMonoGroup, cMainL), -512 + cMixTestPanCentre);
    mMixer->SetDCAGroupMute(2, true);
    EXPECT_EQ(mDriver.mOutput[cMonoGroup], GAIN_OFF);
    EXPECT_TRUE(mMixer->IsChannelMutedByDCA(cMonoGroup));
    EXPECT_TRUE(mMixer->AreAnyGroupsInDCAGroup(2));
    EXPECT_FALSE(mMixer->AreAnyGroupsInDCAGroup(3));
}

TEST_F(MixMixerTest, Gains_SumsSaturateInsteadOfWrapping)
{
    SendWord(UWORD(cMixMixer::cFaderBase + cMonoGroup), 0xFFFF); // +128 dB
    const UWORD send = UWORD(64 * cMonoGroup + cMonoAux);
    SendWord(UWORD(cMixMixer::cAuxGainBase + send), 0xFFFF);
    // Fader and send are 32767 each. Their sum of 65534 is held at 32767, where plain 16-bit
    // arithmetic would wrap to -2.
    EXPECT_EQ(Raw(cMonoGroup, cMonoAux), 32767);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + cMonoGroup), true);
    mMixer->SetDCAGroupGain(0, 32767);
    EXPECT_EQ(mMixer->CalculateTotalMainGain(cMonoGroup), 32767);
    EXPECT_EQ(mDriver.mOutput[cMonoGroup], 32767);
    // A very low level on a loud fader stays low (off), never loud.
    SendWord(UWORD(cMixMixer::cAuxGainBase + send), 1); // -128 dB
    mMixer->SetDCAGroupGain(0, -32000);
    // The word 1 stands for -32767. Added in 16 bits to the DCA's -32000 it would wrap to +769, a
    // loud gain. The check asks just for a negative result, as any such level is far below hearing
    // on this bus.
    EXPECT_LT(Raw(cMonoGroup, cMonoAux), 0);
}

TEST_F(MixMixerTest, Gains_StereoGroupsIntoMonoMains)
{
    struct sCase
    {
        eMainMixMode mMode;
        UWORD mSwitch;
    };
    // The mono main has a switch of its own in LRM, while in LRMsum it follows the ordinary main
    // switch.
    const sCase cases[] = {{eMainMixLRM, cMixMixer::cMainMonoOnBase}, {eMainMixLRMsum, cMixMixer::cMainOnBase}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mMode));
        Reconfigure(MixTestMains(c.mMode, true));
        const int mono = mMixer->GetFirstMain() + 2;
        SetFader(0, -256);
        SetFader(1, -256);
        SendBool(c.mSwitch, true);
        // Bus 1 is the left half of the stereo group. Its fader and switch are copied to bus 2, so
        // both halves arrive at -256 - 1536 = -1792.
        SendBool(UWORD(c.mSwitch + 1), true);
        EXPECT_EQ(Raw(0, mono), -256);
        EXPECT_EQ(Raw(1, mono), -256 + cMixTestMinus6);
        EXPECT_EQ(Raw(2, mono), -256 + cMixTestMinus6);
    }
}

TEST_F(MixMixerTest, Gains_SurroundCentreDivergence)
{
    Reconfigure(MixTestMains(eMainMix51Surround, true));
    const int left = mMixer->GetFirstMain();
    OpenGroup(0);
    Send(cMixMixer::cLCRModeBase, {UBYTE(eLCRModeLCRPlus)});
    // Divergence 74 (the default): the centre is off, L and R follow the pan.
    SendWord(UWORD(cMixMixer::cDivergenceBase), 74);
    EXPECT_EQ(Raw(0, left + 2), GAIN_OFF);
    EXPECT_EQ(Raw(0, left), cMixTestPanCentre);
    EXPECT_EQ(Raw(0, left + 1), cMixTestPanCentre);
    EXPECT_EQ(Raw(0, left + 4), GAIN_OFF) << "front";
    // Divergence 0: all in the centre.
    SendWord(UWORD(cMixMixer::cDivergenceBase), 0);
    EXPECT_EQ(Raw(0, left + 2), 0);
    EXPECT_EQ(Raw(0, left), GAIN_OFF);
    EXPECT_EQ(Raw(0, left + 1), GAIN_OFF);
    // LFE: the send on top of the total.
    SendGain(UWORD(cMixMixer::cLFESendBase), -1024);
    EXPECT_EQ(Raw(0, left + 3), -1024);
}

TEST_F(MixMixerTest, Gains_NonLFELevelLeavesTheFrontMainsAloneOutsideSurround)
{
    OpenGroup(cMonoGroup);
    SendGain(UWORD(cMixMixer::cNonLFELevelBase + cMonoGroup), -256);
    // The default configuration has no surround mains. If the level were applied here, the mains
    // would read -256 - 1024 = -1280.
    EXPECT_EQ(Raw(cMonoGroup, cMainL), cMixTestPanCentre);
    EXPECT_EQ(Raw(cMonoGroup, cMainL + 1), cMixTestPanCentre);
}

TEST_F(MixMixerTest, Gains_MainsIntoStereoMatrices)
{
    // The messages address just the left main and the left matrix bus. With a stereo source and a
    // stereo destination they are copied to both partners, so the right main can be checked
    // without messages of its own.
    const UWORD leftToMatrix = UWORD(cMixMixer::cMatrixGainBase + 64 * cMainL + cStereoMatrix);
    SetFader(cMainL, 0);
    SendGain(leftToMatrix, 0);
    SendWord(UWORD(cMixMixer::cMatrixPanBase + 64 * cMainL + cStereoMatrix), 37);
    // Stereo mains: L into the left side only, R into the right side only.
    EXPECT_EQ(Raw(cMainL, cStereoMatrix), 0);
    EXPECT_EQ(Raw(cMainL, cStereoMatrix + 1), GAIN_OFF);
    EXPECT_EQ(Raw(cMainL + 1, cStereoMatrix + 1), 0);
    EXPECT_EQ(Raw(cMainL + 1, cStereoMatrix), GAIN_OFF);
    // A mono bus into a mono matrix; the stereo pair at -6 dB.
    SendGain(UWORD(cMixMixer::cMatrixGainBase + 64 * cMainL + cMonoMatrix), 0);
    EXPECT_EQ(Raw(cMainL, cMonoMatrix), cMixTestMinus6);
    // FX sends and PAFL buses never feed a matrix.
    SetFader(cMonoFXSend, 0);
    SendGain(UWORD(cMixMixer::cMatrixGainBase + 64 * cMonoFXSend + cMonoMatrix), 0);
    EXPECT_EQ(Raw(cMonoFXSend, cMonoMatrix), GAIN_OFF);

    // Mono mains: each main feeds both sides through its pan gains.
    mConfiguration.mMainLRStereo = false;
    // The mains are now two separate mono sources, and the restart has cleared the levels set
    // above. Nothing is copied from the left main any more, so the right one gets its own fader,
    // gain and pan.
    ColdStart();
    SetFader(cMainL + 1, 0);
    SendGain(UWORD(cMixMixer::cMatrixGainBase + 64 * (cMainL + 1) + cStereoMatrix), 0);
    SendWord(UWORD(cMixMixer::cMatrixPanBase + 64 * (cMainL + 1) + cStereoMatrix), 37);
    EXPECT_EQ(Raw(cMainL + 1, cStereoMatrix), cMixTestPanCentre);
    EXPECT_EQ(Raw(cMainL + 1, cStereoMatrix + 1), cMixTestPanCentre);
}

TEST_F(MixMixerTest, Gains_PFLIsZeroDecibels_AFLFollowsTheFader)
{
    const UWORD select = UWORD(cMixMixer::cPAFLBase + 10 * cMonoGroup);
    SendBool(select, true);
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), 0) << "PFL with the fader off";
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0 + 1), 0);
    // Groups start in PFL, which bypasses the fader. From here on the same selection follows the
    // fader, so the bus goes silent until its level is raised.
    mMixer->SetInputAFLMode(true, 0);
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), GAIN_OFF) << "AFL with the fader off";
    SetFader(cMonoGroup, -256);
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), -256) << "a fresh record listens at 0 dB until panned";
    SendWord(UWORD(cMixMixer::cImageControl1Base + cMonoGroup), 37);
    // Sending even the centre position makes the pan gain be worked out: -256 - 1024 = -1280,
    // where the unpanned record gave -256.
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), -256 + cMixTestPanCentre);
    SendBool(select, false);
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), GAIN_OFF);

    // Output side AFL (the default) with the balance.
    SetFader(cStereoAux, -512);
    SendBool(UWORD(cMixMixer::cPAFLBase + 10 * cStereoAux), true);
    // The selection and the fader are copied to the right bus. The fresh balance is at the centre,
    // which costs a stereo bus nothing, so each side arrives at the fader level.
    EXPECT_EQ(Raw(cStereoAux, cPAFL0), -512);
    EXPECT_EQ(Raw(cStereoAux + 1, cPAFL0 + 1), -512);
    EXPECT_EQ(Raw(cStereoAux, cPAFL0 + 1), GAIN_OFF);
    EXPECT_EQ(Raw(cStereoAux + 1, cPAFL0), GAIN_OFF);
}

TEST_F(MixMixerTest, Gains_DefaultMainPAFLFeedsOnlyTheMains)
{
    SetFader(cMainL, 0);
    SendGain(cMixMixer::cMainPAFLLeftBase, -256);                  // main 0, PAFL bus 0
    SendGain(UWORD(cMixMixer::cMainPAFLRightBase + 10), GAIN_OFF); // main 1
    // The group is selected and its fader raised, so it would be heard at 0 dB. The default main
    // PAFL silences it without clearing the selection, which takes effect again once the default
    // is switched off.
    SendBool(UWORD(cMixMixer::cPAFLBase + 10 * cMonoGroup), true);
    SetFader(cMonoGroup, 0);
    mMixer->SetDefaultMainPAFL(0, true);
    EXPECT_EQ(Raw(cMainL, cPAFL0), -256);
    EXPECT_EQ(Raw(cMainL + 1, cPAFL0 + 1), GAIN_OFF);
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), GAIN_OFF);
    // The main PAFL gains come in while it is on.
    SendGain(UWORD(cMixMixer::cMainPAFLRightBase + 10), -512);
    EXPECT_EQ(Raw(cMainL + 1, cPAFL0 + 1), -512);
    mMixer->SetDefaultMainPAFL(0, false);
    EXPECT_EQ(Raw(cMainL, cPAFL0), GAIN_OFF);
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), 0);
}

// ---- Driver ----

namespace
{
// Gives the FPGA mixer the fixture's settings without a real configuration behind it. The input
// side gets default values.
class cMixTestConfigurationSource : public iMixerConfigurationSource
{
public:
    explicit cMixTestConfigurationSource(const sMixerConfigurationSettings& settings)
        : mSettings(settings)
    {
    }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mSettings; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
    sMixerConfigurationSettings mSettings;
};
}

TEST(MixMixerDriverTest, Coefficients_ThresholdAndShifts)
{
    // The cut is one step wide. At -26604 the coefficient is 0, and one step up, at about -103.9
    // dB, the looked-up value applies and must not be 0.
    EXPECT_EQ(cMixMixerDriver::MixToMixCoefficient(-26604), 0u);
    EXPECT_EQ(cMixMixerDriver::MixToMixCoefficient(-26603),
              ULONG(cCoeffLookup::Instance().GetCoeffS4d27(-26603, 0, 0) >> 4));
    EXPECT_NE(cMixMixerDriver::MixToMixCoefficient(-26603), 0u);
    // The shift by 4 makes room for the source tap, which shares the FPGA word with the
    // coefficient in its low four bits.
    EXPECT_EQ(cMixMixerDriver::MixToMixCoefficient(0), ULONG(cCoeffLookup::Instance().GetCoeffS4d27(0, 0, 0) >> 4));
    EXPECT_EQ(cMixMixerDriver::OutputCoefficient(-26604), 0u);
    // Outputs have the same cut but use another lookup and a shift by 2.
    EXPECT_EQ(cMixMixerDriver::OutputCoefficient(0), ULONG(cCoeffLookup::Instance().GetCoeff(0, 0, 0) >> 2));
}

TEST_F(MixMixerTest, Driver_GroupsWriteTap3_OthersTap2_OutputsEveryTime)
{
    // The recorder and the source are handed on by address, so they are declared before the
    // objects that use them and are destroyed after them.
    cFPGARingRecorder rings;
    cMixTestConfigurationSource source(mConfiguration);
    cFPGAMixer mixer(&rings.mDriver, &source);
    cFPGAMixProc processor(&rings.mDriver);
    // The driver brings a mix mixer of its own, so the fixture's is taken down before the storage
    // is opened again for the new one.
    Destroy();
    mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x100000, false, true));
    cMixMixerDriver driver(*mStorage, nullptr, nullptr, nullptr, nullptr, &mixer, &processor, mConfiguration);
    ASSERT_NE(driver.GetMixMixer(), nullptr);
    EXPECT_EQ(driver.GetSourceTap(cStereoGroup + 1), 3);
    EXPECT_EQ(driver.GetSourceTap(cMonoFXSend), 2);
    // Start-up leaves writes in the rings. They are pumped and drained here, so that the counts
    // below hold just the writes of this test.
    Pump();
    rings.Drain(eFPGAMixer);
    rings.Drain(eFPGAMixProcessor);

    driver.SetMatrixGain(cMonoGroup, cMonoAux, 0);
    driver.SetMatrixGain(cMonoAux, cMonoMatrix, 0);
    const auto words = cFPGARingRecorder::Words(rings.Drain(eFPGAMixer));
    ASSERT_EQ(words.size(), 2u);
    // The low four bits of the word carry the tap of the source and the rest the coefficient. The
    // first write comes from a group, hence tap 3, and the second from an aux, hence tap 2.
    EXPECT_EQ(words[0].second & 0xF, 3u);
    EXPECT_EQ(words[0].second >> 4, cMixMixerDriver::MixToMixCoefficient(0));
    EXPECT_EQ(words[1].second & 0xF, 2u);

    driver.SetMixGain(cMonoAux, 0);
    // The same level is sent again on purpose: a driver that skipped unchanged outputs would queue
    // one write instead of two.
    driver.SetMixGain(cMonoAux, 0);
    EXPECT_EQ(rings.Drain(eFPGAMixProcessor).size(), 2u) << "outputs are not mirrored";
}
