/*
 * Tests the group strip against a faked mixer, manager and surface: its links, and what it sends
 * when its keys, fader and rotaries are used. Make builds a mono or stereo group, SelectMixChannel
 * then decides what the controls act on: the group's own sources when the group itself is
 * selected, one source's assignment, or the group's send to an aux. SentMethods pumps the router
 * and takes the parameter methods the probe has received, so each call covers what happened since
 * the last one.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripGroupChannel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace StripGroupChannelTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;
using tStrip = cStripGroupChannel;

class StripGroupChannel : public cStripKindFixture<tStrip>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Groups 0-3 mono, 4-5 and 6-7 stereo; FX send 8 mono; aux 9 mono;
        // stereo aux 10-11.
        mEngine.mMixer = Mixer(4, 2, 1, 0, 1, 1, eMainMixLR);
        mProbe = std::make_unique<cProbeObject>("Mixer Probe", 4);
    }
    // Replaces the strip, so a test can go through several kinds. The listener is released before
    // the strip it is connected to, and mLinks is copied before a new listener connects, which
    // leaves just the constructor's links in it.
    void Make(eChannelStripType type, UBYTE number)
    {
        mA.reset();
        mStrip.reset();
        Pump();
        cLinkCommandRecorder recorder;
        mStrip = std::make_unique<tStrip>("Group Strip", Config(type, number), &mManager, &mEngine, nullptr, nullptr,
                                          nullptr);
        mLinks = recorder.Lines();
        mA = NewListener(0);
        mStrip->Connect(mA.get());
        // Takes in the strip's own parameters as well as its tables, so an exact comparison of
        // SentMethods also shows that nothing else was sent.
        for (UWORD method = PARAMETER_BASE; method <= tStrip::M_LAST; ++method)
            Subscribe(*mStrip, *mProbe, method, method);
    }
    std::vector<UWORD> SentMethods()
    {
        Pump();
        return TakeParameterMethods(*mProbe);
    }
};

TEST_F(StripGroupChannel, StereoGroup1After4MonoGroups_IsMix6_WithInputLinksOnIt)
{
    Make(eChannelStripStereoGroup, 1);
    // Mono groups come first and a stereo group takes two mixes: 4 + 2 x 1 = 6.
    EXPECT_EQ(mStrip->GetProcessingChannelNumber(), 6);
    EXPECT_TRUE(mStrip->IsStereo());
    for (int i : {0, 1, 127})
    {
        char expected[96];
        // An input has 64 numbers in the mixer, one per mix. Input 127 gives 0x3A00 + 0x1FC0 + 6 =
        // 0x59C6, so a wrong step between inputs would show here at the latest.
        std::snprintf(expected, sizeof(expected),
                      "Input Mixer 0x%X -> Group Strip 0x%X sync 1 remove 0 bidirectional 1", 0x3a00 + 64 * i + 6,
                      tStrip::M_FIRST_INPUT_ASSIGN + i);
        EXPECT_NE(std::find(mLinks.begin(), mLinks.end(), expected), mLinks.end()) << expected;
    }
    // Sends to the mono FX send and aux (8, 9) and the stereo aux (10, with pan).
    const auto linked = [&](int own) { return LinksTo(mLinks, "Group Strip", own).size(); };
    EXPECT_EQ(linked(tStrip::M_FIRST_SEND_LEVEL + 9), 1u);
    EXPECT_EQ(linked(tStrip::M_FIRST_SEND_PAN + 9), 0u);
    EXPECT_EQ(linked(tStrip::M_FIRST_SEND_PAN + 10), 1u);
    // Mix 11 is the second half of the stereo aux at 10 and gets no link. The same goes for the
    // odd FX return below.
    EXPECT_EQ(linked(tStrip::M_FIRST_SEND_LEVEL + 11), 0u);
    EXPECT_EQ(linked(tStrip::M_FIRST_FX_RETURN_ASSIGN + 1), 0u);
}

// The group is its own selected mix. On the aux strip a send that is on makes the first press
// switch off; here input 3 is assigned and the press still assigns the rest, 127 inputs and 32 FX
// returns. With all 160 assigned, the next press removes them.
TEST_F(StripGroupChannel, GlobalAssign_FirstPressAssignsEveryUnassignedSource_SecondRemovesAll)
{
    Make(eChannelStripMonoGroup, 2);
    Deliver(*mStrip, tStrip::M_FIRST_INPUT_ASSIGN + 3, {1});
    mStrip->SelectMixChannel(eChannelStripMonoGroup, 2, 2);
    SentMethods();
    mStrip->ToggleOn(mA.get());
    const std::vector<UWORD> on = SentMethods();
    EXPECT_EQ(on.size(), 127u + 32u);
    EXPECT_EQ(std::count(on.begin(), on.end(), UWORD(tStrip::M_FIRST_INPUT_ASSIGN + 3)), 0);
    mStrip->ToggleOn(mA.get());
    EXPECT_EQ(SentMethods().size(), 128u + 32u);
    EXPECT_FALSE(mStrip->GetInputAssign(3));
    // Another group selected: nothing.
    mStrip->SelectMixChannel(eChannelStripMonoGroup, 1, 1);
    mStrip->ToggleOn(mA.get());
    EXPECT_TRUE(SentMethods().empty());
}

TEST_F(StripGroupChannel, InputSelected_OnKeySwitchesItsAssignment_PreKeyDoesNothing)
{
    Make(eChannelStripMonoGroup, 0);
    mStrip->SelectMixChannel(eChannelStripInput, 0, 17);
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    EXPECT_EQ(SentMethods(), std::vector<UWORD>{tStrip::M_FIRST_INPUT_ASSIGN + 17});
    // No reply is delivered in this test, so the icon shows the state that the key itself has set.
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    // Two keys but one question: the pre key stops before the permission check, as an input's
    // assignment to a group has no pre switch.
    EXPECT_EQ(mManager.mAskedPermissions, std::vector<eUserPermissions>{eUserPermissionChannelRouting});
}

TEST_F(StripGroupChannel, PanRotary_MonoAuxSelectedDoesNothing_StereoAuxSendsItsPan)
{
    Make(eChannelStripStereoGroup, 0);
    mStrip->SelectMixChannel(eChannelStripMonoAux, 0, 9);
    mStrip->SurfacePanRotary(20, mA.get());
    EXPECT_TRUE(SentMethods().empty());
    mStrip->SelectMixChannel(eChannelStripStereoAux, 0, 10);
    mStrip->SurfacePanRotary(21, mA.get());
    EXPECT_EQ(SentMethods(), std::vector<UWORD>{tStrip::M_FIRST_SEND_PAN + 10});
}

TEST_F(StripGroupChannel, PanFunctionWithAMainSelected_MonoGroupShowsPan_StereoGroupBalance)
{
    // Set before Make, so the strip finds the function in place and needs no RotaryFunctionChange.
    mManager.mRotaryFunction = eRotaryFunctionPan;
    for (const auto type : {eChannelStripMonoGroup, eChannelStripStereoGroup})
    {
        Make(type, 0);
        mStrip->SelectMixChannel(eChannelStripMain, 0, 10);
        EXPECT_EQ(mStrip->GetRotaryType(), type == eChannelStripMonoGroup ? ROTARY_TYPE_PAN : ROTARY_TYPE_BALANCE);
        mStrip->SurfacePanRotary(30, mA.get());
        // Both kinds send the same parameter; what differs is the type the rotary shows.
        EXPECT_EQ(SentMethods(),
                  std::vector<UWORD>{cChannelStripControl::Method(cChannelStripControl::P_IMAGE_CONTROL_1)});
    }
}

TEST_F(StripGroupChannel, SendsOnFaders_ForASelectedAux_AndRangeCheckedIndex)
{
    Make(eChannelStripMonoGroup, 0);
    mStrip->SelectMixChannel(eChannelStripMonoAux, 0, 9);
    EXPECT_FALSE(mStrip->GetFaderControlsOwnLevel());
    mStrip->SurfaceFader(0x7100, mA.get());
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    // The group's own level is missing from this exact list, so the fader has moved the send
    // alone.
    EXPECT_EQ(SentMethods(), (std::vector<UWORD>{tStrip::M_FIRST_SEND_LEVEL + 9, tStrip::M_FIRST_SEND_ON + 9,
                                                 tStrip::M_FIRST_SEND_PRE + 9}));
    cTraceCapture trace;
    // 64, 128 and 32 are the first indexes past the mix, input and FX return tables.
    mStrip->SelectMixChannel(eChannelStripMonoAux, 0, 64);
    mStrip->SurfaceFader(0x7100, mA.get());
    mStrip->SurfaceSORRotary(0x7100, mA.get());
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    mStrip->SelectMixChannel(eChannelStripInput, 0, 128);
    mStrip->ToggleOn(mA.get());
    mStrip->SelectMixChannel(eChannelStripFXReturn, 0, 32);
    mStrip->ToggleOn(mA.get());
    const std::vector<UWORD> sent = SentMethods();
    // The group's own parameters may pass; a method from the first input assignment on would mean
    // that a bad index had been used.
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](UWORD m) { return m >= tStrip::M_FIRST_INPUT_ASSIGN; }));
    // Four calls on mix 64 and one key press each for input 128 and FX return 32 make the six.
    EXPECT_GE(trace.CountPrinted("out of range"), 6);
}

// A send's level and pan are words, no switches: they are taken without a
// trace. A switch byte beyond 1 counts as true, and its trace names the strip
// and the parameter.
TEST_F(StripGroupChannel, SendWordsAreNoSwitches_ABadSwitchByteIsTracedWithStripAndParameter)
{
    Make(eChannelStripMonoGroup, 0);
    {
        cTraceCapture trace;
        // The second bytes, 0x02 here and 0x03 for the pan, would be bad values for a switch. The
        // send's on switch gets a proper 1, so none of the three may be traced.
        Deliver(*mStrip, tStrip::M_FIRST_SEND_LEVEL + 9, {0x71, 0x02});
        Deliver(*mStrip, tStrip::M_FIRST_SEND_PAN + 10, {0x40, 0x03});
        Deliver(*mStrip, tStrip::M_FIRST_SEND_ON + 9, {1});
        EXPECT_FALSE(trace.Contains("Bad conversion")) << trace.Printed();
    }
    const sSwitchParameter switches[] = {
        {UWORD(tStrip::M_FIRST_SEND_ON + 9), "send on"},
        {UWORD(tStrip::M_FIRST_SEND_PRE + 9), "send pre"},
        {UWORD(tStrip::M_FIRST_INPUT_ASSIGN + 5), "group assignment"},
    };
    ExpectBadSwitchBytesNamed(*mStrip, "Group Strip", switches);
}
} // namespace StripGroupChannelTest
