/*
 * Sends selections, assignments and gains to the mix mixer as messages and checks four places
 * where they show: the bus attributes, the raw gains, the calls recorded by the arbiter and the
 * reports of watched methods. TakeReports empties what it returns, so a later comparison covers
 * just the steps since the one before, and Watch has to run before the action it is meant to
 * observe. The gang tests build on the PAFL fixture and add a filled gang, which the MIDI test
 * uses as well, because MIDI edits must not spread through it.
 */
#include "cMixMixerFixture.h"

#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

#include <gtest/gtest.h>

class MixMixerPAFLTest : public cMixMixerFixture
{
protected:
    // Ten method numbers are set aside for each bus, and the PAFL bus picks one of them: bus 4 on
    // PAFL bus 1 is cPAFLBase + 41.
    void Select(int bus, bool on, int paflBus = 0) { SendBool(UWORD(cMixMixer::cPAFLBase + 10 * bus + paflBus), on); }
    // Must keep the same arithmetic as Select, or a test would watch other methods than the ones
    // it sends.
    static UWORD PAFLMethod(int bus, int paflBus = 0) { return UWORD(cMixMixer::cPAFLBase + 10 * bus + paflBus); }
};

// ---- PAFL ----

TEST_F(MixMixerPAFLTest, Select_TellsTheDCAObjectInOrder)
{
    // The aux becomes an IEM bus first, which shows up below as the ControlMonitorChannels call;
    // the mono group, without that setting, has no such entry in its list. The calls are cleared
    // afterwards so that this message leaves nothing in the comparison.
    SendBool(UWORD(cMixMixer::cIEMBase + cMonoAux), true);
    mArbiter.mCalls.clear();
    Select(cMonoAux, true);
    // The whole list is compared, so an extra call or a changed order fails too: the cancels come
    // before the LED refresh, which then sees the final selection.
    const std::vector<std::string> output = {"ControlMonitorChannels 0 1", "CancelPAFLOverride 0", "CancelPAFLs 0 0",
                                             "SetPAFLActiveLEDS 0"};
    EXPECT_EQ(mArbiter.mCalls, output);

    mArbiter.mCalls.clear();
    Select(cMonoGroup, true, 1);
    const std::vector<std::string> input = {"CancelPAFLs 1 1", "SetPAFLActiveLEDS 1"};
    EXPECT_EQ(mArbiter.mCalls, input);

    // The same value again, or a PAFL bus the configuration does not use: ignored.
    mArbiter.mCalls.clear();
    Select(cMonoGroup, true, 1);
    Select(cMonoGroup, true, 2);
    EXPECT_TRUE(mArbiter.mCalls.empty());
    EXPECT_FALSE(Bus(cMonoGroup).mPAFL[2]);
}

TEST_F(MixMixerPAFLTest, Select_ExclusiveBusKeepsOnlyTheNewSelection)
{
    // Without this flag selections add up, as in the next test, where a mono and a stereo aux are
    // selected together.
    mArbiter.mExclusive = true;
    Select(cMonoAux, true);
    Select(cMonoAux2, true);
    EXPECT_FALSE(Bus(cMonoAux).mPAFL[0]);
    EXPECT_TRUE(Bus(cMonoAux2).mPAFL[0]);
    // A stereo left bus selects its pair.
    Select(cStereoAux, true);
    EXPECT_TRUE(Bus(cStereoAux + 1).mPAFL[0]);
    EXPECT_FALSE(Bus(cMonoAux2).mPAFL[0]);
}

TEST_F(MixMixerPAFLTest, InputSideSelectionStashesTheOutputSide_AndItsEndRestoresIt)
{
    // With the faders at 0 dB a selected bus feeds the PAFL mix at exactly 0, which is easy to
    // tell from the GAIN_OFF expected while the selection is put aside.
    SetFader(cMonoAux, 0);
    SetFader(cStereoAux, 0);
    Select(cMonoAux, true);
    Select(cStereoAux, true);
    ASSERT_EQ(Raw(cMonoAux, cPAFL0), 0);
    // Watching starts after the selections, so the two report lists hold the clearing and the
    // restoring alone. The right half of the stereo aux is watched too, since it must be reported
    // although no message named it.
    Watch({PAFLMethod(cMonoAux), PAFLMethod(cStereoAux), PAFLMethod(cStereoAux + 1)});

    // A group counts as input side. Its selection takes the output-side ones away even though this
    // test does not ask for an exclusive bus.
    Select(cMonoGroup, true);
    EXPECT_FALSE(Bus(cMonoAux).mPAFL[0]);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0), GAIN_OFF);
    // A PAFL bus owns two mixes, left then right: bus 0 has cPAFL0 and cPAFL0 + 1, bus 1 starts at
    // cPAFL0 + 2. The right half of a stereo aux is therefore looked up on the right mix.
    EXPECT_EQ(Raw(cStereoAux + 1, cPAFL0 + 1), GAIN_OFF);
    EXPECT_TRUE(mMixer->GetGroupPAFLActive(0));
    EXPECT_FALSE(mMixer->GetGlobalPAFLActive(0));
    const std::vector<std::pair<UWORD, UWORD>> cleared = {
        {PAFLMethod(cMonoAux), 0}, {PAFLMethod(cStereoAux), 0}, {PAFLMethod(cStereoAux + 1), 0}};
    EXPECT_EQ(TakeReports(), cleared);

    // Ending the last input-side selection brings back flags, gains and reports together, with no
    // new message for the auxes.
    Select(cMonoGroup, false);
    EXPECT_TRUE(Bus(cMonoAux).mPAFL[0]);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0), 0);
    EXPECT_EQ(Raw(cStereoAux + 1, cPAFL0 + 1), 0);
    const std::vector<std::pair<UWORD, UWORD>> restored = {
        {PAFLMethod(cMonoAux), 1}, {PAFLMethod(cStereoAux), 1}, {PAFLMethod(cStereoAux + 1), 1}};
    EXPECT_EQ(TakeReports(), restored);
}

TEST_F(MixMixerPAFLTest, MutedPAFLBusIsSilent_AndComesBackWithTheSelectedOnly)
{
    SetFader(cMonoAux, 0);
    SetFader(cMonoAux2, 0);
    Select(cMonoAux, true);
    // Muting takes the feed away but keeps the selection, and the unmute works from that. Both
    // auxes have their fader at 0 dB, so cMonoAux2 staying off shows that the selection decides,
    // not the level.
    mMixer->MutePAFLBuss(true, 0);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0), GAIN_OFF);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0 + 1), GAIN_OFF);
    mMixer->MutePAFLBuss(false, 0);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0), 0);
    EXPECT_EQ(Raw(cMonoAux2, cPAFL0), GAIN_OFF);
    // PAFL bus 2 is not configured: nothing.
    mMixer->MutePAFLBuss(true, 2);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0), 0);
}

TEST_F(MixMixerPAFLTest, ForcedCancelInformsAndRewritesEveryBus)
{
    SetFader(cMonoAux, 0);
    Select(cMonoAux, true, 1);
    // The group and bus 63 were not selected, so a report for them can come only from the force
    // argument.
    Watch({PAFLMethod(cMonoGroup, 1), PAFLMethod(cMonoAux, 1), PAFLMethod(63, 1)});
    mDriver.Clear();
    mMixer->CancelPAFLs(1, true);
    const std::vector<std::pair<UWORD, UWORD>> informed = {
        {PAFLMethod(cMonoGroup, 1), 0}, {PAFLMethod(cMonoAux, 1), 0}, {PAFLMethod(63, 1), 0}};
    EXPECT_EQ(TakeReports(), informed);
    // Two writes for each mix, left and right, whether or not the gain was already off.
    EXPECT_EQ(mDriver.mMatrixWrites.size(), 2u * cMixMixer::cNumberOfMixes);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0 + 2), GAIN_OFF);

    // Unforced: only what was selected.
    Select(cMonoAux, true, 1);
    // Cleared again so that the count below is that of the unforced cancel: one selected bus, two
    // sides, two writes.
    mDriver.Clear();
    mMixer->CancelPAFLs(1, false);
    EXPECT_FALSE(Bus(cMonoAux).mPAFL[1]);
    EXPECT_EQ(mDriver.mMatrixWrites.size(), 2u);
}

TEST_F(MixMixerPAFLTest, DCAPAFLFeedsTheAssignedBusesUntilEveryDCAIsDeselected)
{
    SetFader(cMonoAux, 0);
    SetFader(cMonoAux2, 0);
    // Assignments are numbered by DCA first, 64 apart, then by bus. The first aux hangs on DCA 1
    // alone and the second on DCAs 1 and 2, so releasing DCA 1 must silence one and leave the
    // other.
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 1 + cMonoAux), true);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 1 + cMonoAux2), true);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 2 + cMonoAux2), true);
    // Both DCA levels are put at 0 dB so that they add nothing to the faders and the expected feed
    // is exactly 0.
    mMixer->SetDCAGroupGain(1, 0);
    mMixer->SetDCAGroupGain(2, 0);
    mMixer->SetDCAGroupPAFLState(1, 0, true);
    mMixer->SetDCAGroupPAFLState(2, 0, true);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0), 0);
    EXPECT_EQ(Raw(cMonoAux2, cPAFL0), 0);
    EXPECT_EQ(Raw(cMonoGroup, cPAFL0), GAIN_OFF);
    EXPECT_TRUE(mMixer->GetGlobalPAFLActive(0));
    mMixer->SetDCAGroupPAFLState(1, 0, false);
    EXPECT_EQ(Raw(cMonoAux, cPAFL0), GAIN_OFF);
    EXPECT_EQ(Raw(cMonoAux2, cPAFL0), 0) << "still listened through DCA 2";
    mMixer->SetDCAGroupPAFLState(2, 0, false);
    EXPECT_EQ(Raw(cMonoAux2, cPAFL0), GAIN_OFF);
}

TEST_F(MixMixerPAFLTest, CancelKeepsDCASelectionsOfOtherBuses)
{
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 1 + cMonoAux), true);
    mMixer->SetDCAGroupGain(1, 0);
    // The DCA is selected on PAFL bus 1 while the cancel below is for bus 0. The flag is checked
    // first, then the gain after a recomputation, because a wrongly cleared selection might not
    // show until the next one.
    mMixer->SetDCAGroupPAFLState(1, 1, true);
    mMixer->CancelPAFLs(0, false);
    EXPECT_TRUE(mMixer->IsPAFLActive(cMonoAux, 1));
    // A later fader move recomputes the bus's PAFL feeds from the DCA selections.
    SetFader(cMonoAux, -512);
    EXPECT_NE(Raw(cMonoAux, cPAFL0 + 2), GAIN_OFF) << "PAFL bus 1 still listens to DCA 1";
}

TEST_F(MixMixerPAFLTest, DCAAssignmentInformsMutedByDCAForBothBusesOfAPair)
{
    // The DCA is muted before anything is assigned, so it is the assignment itself that changes
    // the muted-by-DCA state of both buses.
    mMixer->SetDCAGroupMute(4, true);
    Watch({UWORD(cMixMixer::cMutedByDCABase + cStereoAux), UWORD(cMixMixer::cMutedByDCABase + cStereoAux + 1)});
    mArbiter.mCalls.clear();
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 4 + cStereoAux), true);
    const std::vector<std::pair<UWORD, UWORD>> expected = {{UWORD(cMixMixer::cMutedByDCABase + cStereoAux), 1},
                                                           {UWORD(cMixMixer::cMutedByDCABase + cStereoAux + 1), 1}};
    EXPECT_EQ(TakeReports(), expected);
    EXPECT_EQ(mArbiter.mCalls, std::vector<std::string>{"SetPAFLActiveLEDS"});
    EXPECT_TRUE(mMixer->GetChangeRecord(cStereoAux + 1).mDCA[4]);
    EXPECT_TRUE(mMixer->AreAnyMixesInDCAGroup(4));
    // A stereo aux counts as a mix but not as a group, so the two questions must give different
    // answers here.
    EXPECT_FALSE(mMixer->AreAnyGroupsInDCAGroup(4));
    mMixer->SetDCAGroupMute(4, false);
    EXPECT_EQ(TakeReports().size(), 2u);
}

// ---- Ganging ----

class MixMixerGangTest : public MixMixerPAFLTest
{
protected:
    // Fills the gang after the base SetUp has built the mixer, so these tests rely on the gang
    // being looked up when an edit arrives. Members are numbers within the strip type, and the
    // slots in use need not be adjacent.
    void SetUp() override
    {
        MixMixerPAFLTest::SetUp();
        mGanging.mGang.mStripType = eChannelStripMonoGroup;
        mGanging.mGang.mMembers[0] = 0;
        mGanging.mGang.mMembers[3] = 1;
        mGanging.mGang.mMembers[5] = 7; // no such group: skipped
        mGanging.mGang.mLinks[sChannelGang::eLinkFader] = true;
        mGanging.mGang.mLinks[sChannelGang::eLinkRouting] = true;
    }
};

TEST_F(MixMixerGangTest, TheMixerRegistersWithTheGangingObject)
{
    EXPECT_EQ(mGanging.mAttached, mMixer.get());
}

TEST_F(MixMixerGangTest, LinkedEditsSpreadToTheOtherMembers)
{
    Watch({UWORD(cMixMixer::cFaderBase + 1), UWORD(cMixMixer::cAuxGainBase + 64 * 1 + cMonoAux)});
    SetFader(0, -256);
    EXPECT_EQ(Bus(1).mMainGain.mCurrent, -256);
    SendGain(UWORD(cMixMixer::cAuxGainBase + 64 * 0 + cMonoAux), -512);
    EXPECT_EQ(Bus(1).mAuxGain[cMonoAux].mCurrent, -512);
    const std::vector<std::pair<UWORD, UWORD>> expected = {
        {UWORD(cMixMixer::cFaderBase + 1), GainToUWORD(-256)},
        {UWORD(cMixMixer::cAuxGainBase + 64 * 1 + cMonoAux), GainToUWORD(-512)}};
    EXPECT_EQ(TakeReports(), expected);
    // Mute is not linked in this gang.
    SendBool(UWORD(cMixMixer::cMuteBase + 0), true);
    EXPECT_FALSE(Bus(1).mMute);
}

TEST_F(MixMixerGangTest, AnUnchangedFaderStillMovesTheOtherMembers)
{
    SetFader(0, -256);
    mMixer->MIDISetMixGain(1, GainToUWORD(-1024)); // MIDI does not spread
    ASSERT_EQ(Bus(0).mMainGain.mCurrent, -256);
    ASSERT_EQ(Bus(1).mMainGain.mCurrent, -1024);
    // Forgets the writes made so far, so that the loop below sees those of the repeated fader
    // message alone. That message changes nothing on bus 0 but must pull bus 1 back from -1024 to
    // -256.
    mDriver.Clear();
    SetFader(0, -256);
    EXPECT_EQ(Bus(1).mMainGain.mCurrent, -256);
    for (const auto& write : mDriver.mOutputWrites)
        EXPECT_NE(write.first, 0) << "bus 0 itself is left alone";
}

TEST_F(MixMixerGangTest, SyncCopiesTheMastersSettings)
{
    SendBool(UWORD(cMixMixer::cMainOnBase + 0), true);
    SendBool(UWORD(cMixMixer::cAuxPreBase + 64 * 0 + cMonoFXSend), true);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 9 + 0), true);
    SendWord(UWORD(cMixMixer::cAuxPanBase + 64 * 0 + cStereoAux), 12);
    SendGain(UWORD(cMixMixer::cMatrixGainBase + 64 * 0 + cMonoMatrix), -300);
    SendWord(UWORD(cMixMixer::cImageControl1Base + 0), 5);
    // Unlink, so that only the copies move bus 1.
    mGanging.mGang.mLinks[sChannelGang::eLinkFader] = false;
    mGanging.mGang.mLinks[sChannelGang::eLinkRouting] = false;
    // The two buses must differ in main on, otherwise the copy would have no change to make and no
    // report to send.
    SendBool(UWORD(cMixMixer::cMainOnBase + 1), false);
    Watch({UWORD(cMixMixer::cMainOnBase + 1), UWORD(cMixMixer::cImageControl1Base + 1)});

    mMixer->SyncMainRouting(0, 1);
    mMixer->SyncAuxPans(0, 1);
    mMixer->SyncMatrix(0, 1);
    mMixer->SyncImageControl1(0, 1);
    const cMixMixer::sMixAttributes& member = Bus(1);
    EXPECT_TRUE(member.mMainOn);
    EXPECT_TRUE(member.mAuxPre[cMonoFXSend]);
    EXPECT_TRUE(member.mDCAGroupAssign[9]);
    // A position travels as a whole number and is kept with eight fraction bits: 12 becomes
    // 0x0C00. The report of image control 1 goes the other way, from 0x0500 back to 5.
    EXPECT_EQ(member.mAuxPan[cStereoAux].mCurrent, 12 << 8);
    EXPECT_EQ(member.mMatrixGain[cMonoMatrix].mCurrent, -300);
    EXPECT_EQ(member.mImageControl1.mCurrent, 5 << 8);
    const std::vector<std::pair<UWORD, UWORD>> expected = {{UWORD(cMixMixer::cMainOnBase + 1), 1},
                                                           {UWORD(cMixMixer::cImageControl1Base + 1), 5}};
    EXPECT_EQ(TakeReports(), expected);
}

TEST_F(MixMixerPAFLTest, WithoutAGangingObjectEveryBusIsUngrouped)
{
    // The mixer has to be built again for this to count. The gang is still filled in below, to
    // show that its contents have no effect on a mixer without the ganging object.
    mWithGanging = false;
    Build();
    mGanging.mGang.mStripType = eChannelStripMonoGroup;
    mGanging.mGang.mMembers[0] = 0;
    mGanging.mGang.mMembers[1] = 1;
    mGanging.mGang.mLinks[sChannelGang::eLinkFader] = true;
    SetFader(0, -256);
    EXPECT_EQ(Bus(1).mMainGain.mCurrent, GAIN_OFF);
}

// ---- MIDI ----

TEST_F(MixMixerGangTest, MIDIFeedbackComesFromParameterWritesOnly)
{
    cMixMIDIStandIn midi;
    SetFader(0, -256); // before the manager attaches: no feedback
    mMixer->AttachMIDIManager(&midi);
    SetFader(0, -512);
    SendBool(UWORD(cMixMixer::cMuteBase + 5), true);
    SendGain(UWORD(cMixMixer::cMatrixGainBase + 64 * cMainL + cMonoMatrix), 0);
    SendBool(UWORD(cMixMixer::cDCAAssignBase + 64 * 3 + 5), true);
    // Bus 1 follows the fader of bus 0 through the gang, yet no call for it is expected: feedback
    // covers the bus that was written. The matrix gain of 0 is handed over as its word,
    // GAIN_WORD_0DB.
    const std::vector<std::string> expected = {"MainGain 0 " + std::to_string(GainToUWORD(-512)), "Mute 5 1",
                                               "SendGain " + std::to_string(cMainL) + " " +
                                                   std::to_string(cMonoMatrix) + " " + std::to_string(GAIN_WORD_0DB),
                                               "DCA 5 3 1"};
    EXPECT_EQ(midi.mCalls, expected);

    midi.mCalls.clear();
    Watch({UWORD(cMixMixer::cMuteBase + 0), UWORD(cMixMixer::cAuxGainBase + 64 * 0 + cMonoAux)});
    mMixer->MIDISetMixMute(0, true);
    mMixer->MIDISetAuxGain(0, cMonoAux, GainToUWORD(-256));
    EXPECT_TRUE(midi.mCalls.empty());
    EXPECT_TRUE(Bus(0).mMute);
    EXPECT_FALSE(mMixer->GetChangeRecord(0).mMute) << "MIDI mutes are not tracked";
    EXPECT_EQ(Bus(1).mAuxGain[cMonoAux].mCurrent, GAIN_OFF) << "MIDI does not spread to the gang";
    // The MIDI manager hears nothing of its own changes, but subscribers must still get them, or
    // their display would keep the old values.
    const std::vector<std::pair<UWORD, UWORD>> informed = {
        {UWORD(cMixMixer::cMuteBase + 0), 1}, {UWORD(cMixMixer::cAuxGainBase + 64 * 0 + cMonoAux), GainToUWORD(-256)}};
    EXPECT_EQ(TakeReports(), informed);
}
