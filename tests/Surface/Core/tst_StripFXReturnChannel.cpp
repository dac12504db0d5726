/*
 * Tests the FX return strip against a faked mixer, manager and surface: its links, the values it
 * sends when a control is used, and how it stores and shows what the mixer replies. SetUp builds
 * one strip, return 3, and subscribes a probe to its parameters. A test selects a mix with
 * SelectMixChannel, which decides whether the fader, keys and rotaries act on a send, a group or
 * DCA assignment or the strip's own level and pan. Values sent are read per parameter with Sent,
 * while Deliver plays the part of the mixer's replies.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripFXReturnChannel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace StripFXReturnChannelTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;
using tStrip = cStripFXReturnChannel;

class StripFXReturnChannel : public cStripKindFixture<tStrip>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // 2 mono groups (0, 1), 1 stereo group (2-3), 2 mono FX sends (4, 5),
        // 2 mono auxes (6, 7), 1 stereo FX send (8-9), 1 stereo aux (10-11).
        mEngine.mMixer = Mixer(2, 1, 2, 1, 2, 1, eMainMixLRM);
        {
            // Lives in its own block around the constructor, so mLinks holds the construction
            // links without the probe's subscriptions. The mixer is set before this, because the
            // links depend on its mix numbers.
            cLinkCommandRecorder recorder;
            mStrip = std::make_unique<tStrip>("Surface Strip, FX Return Channel 04", Config(eChannelStripFXReturn, 3),
                                              &mManager, &mEngine);
            mLinks = recorder.Lines();
        }
        mA = NewListener(0);
        mStrip->Connect(mA.get());
        mProbe = std::make_unique<cProbeObject>("FX Return Mixer Probe", 4);
        // Covers the strip's whole parameter range, so the tests for refused indexes would also
        // notice a value sent under a wrong number.
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tStrip::cNumberOfParameters; ++method)
            Subscribe(*mStrip, *mProbe, method, method);
    }
    std::vector<std::string> LinksTo(UWORD own) const
    {
        return StripKindTestSupport::LinksTo(mLinks, "Surface Strip, FX Return Channel 04", own);
    }
    // Gives the values sent under one method, in order. The messages stay in the probe, so a test
    // can ask for several methods one after the other.
    std::vector<UWORD> Sent(UWORD method)
    {
        Pump();
        return Values(*mProbe, method);
    }
};

TEST_F(StripFXReturnChannel, Links_ChannelSixOfTheMixer_StereoPairsOnceOnTheirFirstMix_MetersOfReturnThree)
{
    // A return takes two mixer channels, so return 3 starts at 2 x 3 = 6; the level number 0x1806
    // ends in that channel.
    EXPECT_EQ(mStrip->GetMixerChannel(), 6);
    EXPECT_EQ(LinksTo(0x1000), std::vector<std::string>{"FX Return Mixer 0x1806 -> Surface Strip, FX Return Channel 04 "
                                                        "0x1000 sync 1 remove 0 bidirectional 1"});
    // Group on for groups 0, 1 and the stereo pair at 2, never at 3.
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(LinksTo(UWORD(tStrip::M_FIRST_GROUP_ON + m)).size(), m == 3 ? 0u : 1u) << m;
    // The mixer's number ends in the mix: 0x1C02 for mix 2 and, further down, 0x3C0A for the pan
    // of mix 10.
    EXPECT_EQ(LinksTo(tStrip::M_FIRST_GROUP_ON + 2)[0].substr(0, 22), "FX Return Mixer 0x1C02");
    // Sends: mono 4 to 7 without pan, stereo 8 and 10 with pan, never 9 or 11.
    for (int m = 4; m < 12; ++m)
    {
        const bool linked = m < 8 || m % 2 == 0;
        EXPECT_EQ(LinksTo(UWORD(tStrip::M_FIRST_SEND_LEVEL + m)).size(), linked ? 1u : 0u) << m;
        EXPECT_EQ(LinksTo(UWORD(tStrip::M_FIRST_SEND_PAN + m)).size(), (linked && m >= 8) ? 1u : 0u) << m;
    }
    EXPECT_EQ(LinksTo(tStrip::M_FIRST_SEND_PAN + 10)[0].substr(0, 22), "FX Return Mixer 0x3C0A");
    // Return 3: 0x1730 + 16 x 1 + 2 x 1.
    EXPECT_EQ(LinksTo(0x100A), std::vector<std::string>{"Metering Repeater 0x1742 -> Surface Strip, FX Return Channel "
                                                        "04 0x100A sync 0 remove 0 bidirectional 0"});
    EXPECT_EQ(LinksTo(0x100B)[0].substr(0, 24), "Metering Repeater 0x1743");
    EXPECT_EQ(LinksTo(0x1010)[0].substr(0, 24), "Metering Repeater 0x1DAF");
}

TEST_F(StripFXReturnChannel, SetAuxGainAlwaysSends_SetAuxAssignOnlyOnAChange)
{
    // The gain goes out twice although the second value is the same. The switch starts off, so of
    // the three assignments only the first true is a change, which leaves a single 1.
    mStrip->SetAuxGain(0x7000, 6);
    mStrip->SetAuxGain(0x7000, 6);
    mStrip->SetAuxAssign(false, 6);
    mStrip->SetAuxAssign(true, 6);
    mStrip->SetAuxAssign(true, 6);
    EXPECT_EQ(Sent(tStrip::M_FIRST_SEND_LEVEL + 6), (std::vector<UWORD>{0x7000, 0x7000}));
    EXPECT_EQ(Sent(tStrip::M_FIRST_SEND_ON + 6), std::vector<UWORD>{1});
}

TEST_F(StripFXReturnChannel, PanRotary_MonoAuxDoesNothing_StereoGroupMovesTheMainPan_StereoAuxItsSendPan)
{
    mStrip->SelectMixChannel(eChannelStripMonoAux, 0, 6);
    mStrip->SurfacePanRotary(10, mA.get());
    mStrip->SelectMixChannel(eChannelStripStereoGroup, 0, 2);
    mStrip->SurfacePanRotary(20, mA.get());
    mStrip->SelectMixChannel(eChannelStripStereoAux, 0, 10);
    mStrip->SurfacePanRotary(30, mA.get());
    // Three different values tell the targets apart. 10 is dropped at the mono aux, 20 reaches the
    // strip's main pan because the stereo group is selected, and 30 goes to the pan of the send to
    // mix 10.
    EXPECT_EQ(Sent(cChannelStripControl::Method(cChannelStripControl::P_IMAGE_CONTROL_1)), std::vector<UWORD>{20});
    EXPECT_EQ(Sent(tStrip::M_FIRST_SEND_PAN + 10), std::vector<UWORD>{30});
    EXPECT_TRUE(Sent(tStrip::M_FIRST_SEND_PAN + 6).empty());
}

TEST_F(StripFXReturnChannel, FaderOnASelectedAux_SendsTheSend_UnlessTheRotaryShowsSends)
{
    mStrip->SelectMixChannel(eChannelStripMonoAux, 1, 7);
    EXPECT_FALSE(mStrip->GetFaderControlsOwnLevel());
    mStrip->SurfaceFader(0x6000, mA.get());
    // Written to the manager first, since the strip reads it during RotaryFunctionChange. From
    // then on the fader drives the strip's own level and the rotary takes over the send, so 0x7000
    // and 0x6800 end up under different parameters.
    mManager.mRotaryFunction = eRotaryFunctionSendLevel;
    mStrip->RotaryFunctionChange();
    EXPECT_TRUE(mStrip->GetFaderControlsOwnLevel());
    EXPECT_EQ(mStrip->GetRotaryType(), ROTARY_TYPE_SEND);
    mStrip->SurfaceFader(0x7000, mA.get());
    mStrip->SurfaceSORRotary(0x6800, mA.get());
    EXPECT_EQ(Sent(tStrip::M_FIRST_SEND_LEVEL + 7), (std::vector<UWORD>{0x6000, 0x6800}));
    EXPECT_EQ(Sent(cChannelStripControl::Method(cChannelStripControl::P_MAIN_LEVEL)), std::vector<UWORD>{0x7000});
}

TEST_F(StripFXReturnChannel, OnAndPreKeys_ActOnTheSelectedMix_AndAskTheirPermissions)
{
    mStrip->SelectMixChannel(eChannelStripMonoGroup, 1, 1);
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre(); // no pre for a group, and no permission asked
    mStrip->SelectMixChannel(eChannelStripStereoFXSend, 0, 8);
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    // Denied only after each key has worked once. A press that got through now would add a 0 to
    // the lists below, so their single 1 shows that the refused presses sent nothing.
    mManager.mDeniedPermissions.insert(eUserPermissionChannelRouting);
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    // A DCA assignment asks a permission of its own, so this key works while channel routing is
    // denied.
    mStrip->SelectMixChannel(eChannelStripDCA, 4, 4);
    mStrip->ToggleOn(mA.get());
    EXPECT_EQ(Sent(tStrip::M_FIRST_GROUP_ON + 1), std::vector<UWORD>{1});
    EXPECT_EQ(Sent(tStrip::M_FIRST_SEND_ON + 8), std::vector<UWORD>{1});
    EXPECT_EQ(Sent(tStrip::M_FIRST_SEND_PRE + 8), std::vector<UWORD>{1});
    EXPECT_EQ(Sent(cChannelStripControl::Method(cChannelStripControl::P_FIRST_DCA_ASSIGN + 4)), std::vector<UWORD>{1});
    EXPECT_EQ(mManager.mPermissionBlocked, 2);
    // Routing is asked five times: once for the group, then for on and pre of the FX send, twice
    // each, as a refused press asks too. The DCA key adds the sixth question.
    EXPECT_EQ(mManager.mAskedPermissions,
              (std::vector<eUserPermissions>{eUserPermissionChannelRouting, eUserPermissionChannelRouting,
                                             eUserPermissionChannelRouting, eUserPermissionChannelRouting,
                                             eUserPermissionChannelRouting, eUserPermissionDCAAssignments}));
}

TEST_F(StripFXReturnChannel, MainMode3WithMain2Selected_OnIconFollowsMainMonoAssign)
{
    mStrip->SelectMixChannel(eChannelStripMain, 2, 12);
    Deliver(*mStrip, cChannelStripControl::Method(cChannelStripControl::P_MAIN_ASSIGN), {1});
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
    Deliver(*mStrip, cChannelStripControl::Method(cChannelStripControl::P_MAIN_MONO_ASSIGN), {1});
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    mStrip->ToggleOn(mA.get());
    // The strip holds the delivered 1, so the key turns it to 0. The delivered value itself is not
    // passed on to the probe, which is why the list has one entry.
    EXPECT_EQ(Sent(cChannelStripControl::Method(cChannelStripControl::P_MAIN_MONO_ASSIGN)), std::vector<UWORD>{0});
}

TEST_F(StripFXReturnChannel, EngineReplies_AreStoredAndShownOnlyForTheSelectedMix)
{
    mStrip->SelectMixChannel(eChannelStripStereoAux, 0, 10);
    // Mix 6 is not the selected one, so its reply is stored without lighting the icon; the last
    // check of the test reads it back.
    Deliver(*mStrip, tStrip::M_FIRST_SEND_ON + 6, {1});
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
    Deliver(*mStrip, tStrip::M_FIRST_SEND_ON + 10, {1});
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    Deliver(*mStrip, tStrip::M_FIRST_SEND_LEVEL + 10, Word(0x7400));
    // 29696 is 0x7400. The fader shows the send because an aux is selected and the rotary is not
    // on sends.
    EXPECT_EQ(mBank.Calls("Fader(0,").back(), "Fader(0,29696)");
    cTraceCapture trace;
    Deliver(*mStrip, tStrip::M_FIRST_SEND_LEVEL + 10, {0x74}); // short: refused
    // A level is a word of two bytes, so the single byte leaves the stored gain as it was.
    EXPECT_EQ(mStrip->GetAuxGain(10), 0x7400);
    EXPECT_TRUE(mStrip->GetAuxAssign(6));
}

TEST_F(StripFXReturnChannel, SelectedMixIndexOutOfRange_IsTracedAndTouchesNoTable)
{
    cTraceCapture trace;
    mStrip->SelectMixChannel(eChannelStripStereoAux, 0, 200);
    mStrip->SurfaceFader(0x7000, mA.get());
    mStrip->SurfacePanRotary(9, mA.get());
    mStrip->SurfaceSORRotary(0x7000, mA.get());
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    // Takes its index directly and not from the selection, so the setter has to check the range by
    // itself.
    mStrip->SetAuxGain(1, 64);
    EXPECT_GE(trace.CountPrinted("out of range"), 5);
    Pump();
    // Parameters below the group switches, such as the strip's own level, may have been sent.
    // Anything from M_FIRST_GROUP_ON on would mean that the bad index had reached a table.
    for (const cKVNetMessage& message : mProbe->Received())
        EXPECT_LT(message.mMethod, tStrip::M_FIRST_GROUP_ON) << message.mMethod;
}

TEST_F(StripFXReturnChannel, CustomRotaryOnASendOfAMixTheConfigurationLacks_IsRefused)
{
    mManager.mModes[0] = eCustomRotaryModeSendLevel;
    // Mono auxes start at mix 2 + 2 + 2 = 6. Number 1 is therefore mix 7, but number 9 would come
    // out at 15, past the last mix, 11.
    mManager.mKeys[0] = sChannelStripKey(eChannelStripMonoAux, 9); // only 2 mono auxes
    mManager.mModes[1] = eCustomRotaryModeSendLevel;
    mManager.mKeys[1] = sChannelStripKey(eChannelStripMonoAux, 1); // mix 7
    cTraceCapture trace;
    mStrip->SurfaceCustomRotaryValue(eCustomRotary0, 0x7000, mA.get());
    mStrip->SurfaceCustomRotaryValue(eCustomRotary1, 0x7100, mA.get());
    EXPECT_EQ(Sent(tStrip::M_FIRST_SEND_LEVEL + 7), std::vector<UWORD>{0x7100});
    Pump();
    // Looks beyond mix 7, so the refused value cannot have gone out as the level of some other
    // mix.
    EXPECT_EQ(std::count_if(mProbe->Received().begin(), mProbe->Received().end(),
                            [](const cKVNetMessage& m) { return m.mMethod >= tStrip::M_FIRST_SEND_LEVEL; }),
              1);
}

// A switch byte beyond 1 counts as true, and its trace names the strip and
// the parameter; the send words are no switches.
TEST_F(StripFXReturnChannel, ABadSwitchByteIsTracedWithStripAndParameter)
{
    {
        cTraceCapture trace;
        // The second byte, 0x02, would be a bad switch value if the level were read as a switch.
        Deliver(*mStrip, tStrip::M_FIRST_SEND_LEVEL + 6, {0x71, 0x02});
        EXPECT_FALSE(trace.Contains("Bad conversion")) << trace.Printed();
    }
    // Pairs each switch with the parameter name its trace has to contain.
    const sSwitchParameter switches[] = {
        {UWORD(tStrip::M_FIRST_GROUP_ON + 1), "group on"},
        {UWORD(tStrip::M_FIRST_SEND_ON + 6), "send on"},
        {UWORD(tStrip::M_FIRST_SEND_PRE + 6), "send pre"},
    };
    ExpectBadSwitchBytesNamed(*mStrip, "Surface Strip, FX Return Channel 04", switches);
}
} // namespace StripFXReturnChannelTest
