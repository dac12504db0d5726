/*
 * Tests the aux strip against a faked mixer, manager and surface: which links it asks for when
 * built, and which parameters it sends when its keys, fader and rotaries are used. A test calls
 * Make for the kind and number of strip it wants, picks a mix or source with SelectMixChannel and
 * then works the controls through the first listener. What the strip sends reaches a subscribed
 * probe and is read back by SentMethods after a pump. Link commands are compared as lines of text,
 * surface output as the calls recorded by the bank.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripAuxChannel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace StripAuxChannelTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;
using tStrip = cStripAuxChannel;

class StripAuxChannel : public cStripKindFixture<tStrip>
{
protected:
    // Prepares the surroundings and leaves the strip to Make. The mixer's counts have to stand
    // before that, since the links requested during construction already hold mix numbers derived
    // from them.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Groups 0-1 mono, 2-3 stereo; FX sends 4-7 mono; auxes 8-9 mono;
        // stereo FX sends 10-11, 12-13; stereo auxes 14-15, 16-17.
        mEngine.mMixer = Mixer(2, 1, 4, 2, 2, 2, eMainMixLR);
        mProbe = std::make_unique<cProbeObject>("Mixer Probe", 4);
    }
    // Replaces the strip, so a test can call it more than once. The old strip is gone and the
    // router pumped before a new one takes the same name. mLinks is copied before the listeners
    // connect and the probe subscribes, so it holds what the constructor asked for.
    void Make(eChannelStripType type, UBYTE number, bool fxSend)
    {
        mA.reset();
        mStrip.reset();
        Pump();
        cLinkCommandRecorder recorder;
        mStrip = std::make_unique<tStrip>("Aux Strip", Config(type, number), &mManager, &mEngine, nullptr, fxSend,
                                          nullptr, nullptr);
        mLinks = recorder.Lines();
        mA = NewListener(0);
        mB = NewListener(1);
        mStrip->Connect(mA.get());
        mStrip->Connect(mB.get());
        // The probe uses the strip's own method numbers, so a method it receives names the strip's
        // parameter directly. The aux's own level is subscribed separately after the loop.
        for (UWORD method = tStrip::M_FIRST_INPUT_ON; method <= tStrip::M_LAST; ++method)
            Subscribe(*mStrip, *mProbe, method, method);
        Subscribe(*mStrip, *mProbe, cChannelStripControl::Method(cChannelStripControl::P_MAIN_LEVEL),
                  cChannelStripControl::Method(cChannelStripControl::P_MAIN_LEVEL));
    }
    std::vector<std::string> LinksTo(int own) const { return StripKindTestSupport::LinksTo(mLinks, "Aux Strip", own); }
    // Methods of the sends the probe received, in order.
    std::vector<UWORD> SentMethods()
    {
        Pump();
        return TakeParameterMethods(*mProbe);
    }
};

TEST_F(StripAuxChannel, StereoFXSend0After4MonoFXSends_IsFXNumber4_WithItsMixerLinksAndMeters5958And5959)
{
    Make(eChannelStripStereoFXSend, 0, true);
    // FX numbers count FX sends alone, mono before stereo: 4 + 0 = 4. The processing number counts
    // mixes: 2 mono groups, 2 for the stereo group, 4 mono FX sends and 2 mono auxes give 10.
    EXPECT_EQ(mStrip->GetFXChannelNumber(), 4);
    EXPECT_EQ(mStrip->GetProcessingChannelNumber(), 10);
    EXPECT_STREQ(mStrip->GetSocketText(), "      ");
    EXPECT_EQ(LinksTo(0x1000), std::vector<std::string>{"FX Send Mixer 0x1004 -> Aux Strip 0x1000 sync 1 remove 0 "
                                                        "bidirectional 1"});
    EXPECT_EQ(LinksTo(0x100A), std::vector<std::string>{"Metering Repeater 0x1746 -> Aux Strip 0x100A sync 0 remove 0 "
                                                        "bidirectional 0"}); // 5958
    EXPECT_EQ(LinksTo(0x100B)[0].substr(0, 24), "Metering Repeater 0x1747");
    EXPECT_EQ(LinksTo(0x1010)[0].substr(0, 24), "Metering Repeater 0x1DA0"); // 7580 + 4
    EXPECT_EQ(LinksTo(0x1031)[0].substr(0, 52), "Stereo FX Send Channel Name Colour Manager 0x1010 ->");
    EXPECT_TRUE(LinksTo(0x1000 + cMixStrip::P_FIRST_MATRIX_LEVEL).empty()) << "an FX send has no matrix sends";
    cLinkCommandRecorder recorder;
    mStrip->CreatePAFLAssignments(0, 1);
    EXPECT_EQ(recorder.Lines()[0].substr(0, 20), "FX Send Mixer 0x1049"); // 0x1020 + 40 + 1
}

TEST_F(StripAuxChannel, SourceLinks_InputsAndGroups_OnlyEvenFXReturns_OnTheBusMixNumber)
{
    Make(eChannelStripMonoAux, 1, false);
    EXPECT_EQ(mStrip->GetProcessingChannelNumber(), 9);
    // 0xD9C9 is 0xBA00 + 64 x 127 + 9, that is 64 numbers per input and then the mix. The pan link
    // exists for a mono aux too, although its pan rotary sends nothing.
    EXPECT_EQ(LinksTo(tStrip::M_FIRST_INPUT_PAN + 127)[0].substr(0, 22), "Input Mixer 0xD9C9 -> ");
    for (int r = 0; r < 32; ++r)
        EXPECT_EQ(LinksTo(tStrip::M_FIRST_FX_RETURN_LEVEL + r).size(), r % 2 ? 0u : 1u) << r;
    // Group 3 is the second half of the stereo pair at 2 and gets no link of its own.
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(LinksTo(tStrip::M_FIRST_GROUP_ON + g).size(), g == 3 ? 0u : 1u) << g;
    // Odd FX returns keep their first value.
    EXPECT_EQ(mStrip->GetFXReturnAuxGain(3), tStrip::cInitialSendLevel);
    EXPECT_EQ(LinksTo(0x1031)[0].substr(0, 43), "Mono Aux Channel Name Colour Manager 0x1041");
}

// The aux is its own selected mix here: 2 + 2 + 4 + 2 + 2 x 2 + 2 x 1 = 16. Two sends are on, so
// the first press switches off, and just those two change. With nothing left on, the second press
// switches on 128 + 32 + 3 = 163 sends.
TEST_F(StripAuxChannel, SelfSelectedOnKeyTwice_SwitchesEverySendOffThenOn_SendingOnlyChanges)
{
    Make(eChannelStripStereoAux, 1, false);
    Deliver(*mStrip, tStrip::M_FIRST_INPUT_ON + 5, {1});
    Deliver(*mStrip, tStrip::M_FIRST_GROUP_ON + 2, {1});
    mStrip->SelectMixChannel(eChannelStripStereoAux, 1, 16);
    // Empties the probe, so the next call returns only what the key sends.
    SentMethods();
    mStrip->ToggleOn(mA.get());
    EXPECT_EQ(SentMethods(), (std::vector<UWORD>{tStrip::M_FIRST_INPUT_ON + 5, tStrip::M_FIRST_GROUP_ON + 2}));
    mStrip->ToggleOn(mA.get());
    const std::vector<UWORD> on = SentMethods();
    EXPECT_EQ(on.size(), 128u + 32u + 3u) << "every input, FX return and group (0, 1 and the pair at 2)";
    // The key must leave the pre switches alone: no method may fall between the start of the input
    // pre table and the FX return on table.
    EXPECT_TRUE(std::all_of(on.begin(), on.end(), [](UWORD m) {
        return m < tStrip::M_FIRST_INPUT_PRE || m >= tStrip::M_FIRST_FX_RETURN_ON;
    }));
    // Another aux selected: the key does nothing and asks nothing.
    mStrip->SelectMixChannel(eChannelStripStereoAux, 0, 14);
    // Cleared so that the empty list below speaks for these two keys alone: the strip gives up
    // before it gets to a permission check.
    mManager.mAskedPermissions.clear();
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    EXPECT_TRUE(SentMethods().empty());
    EXPECT_TRUE(mManager.mAskedPermissions.empty());
}

TEST_F(StripAuxChannel, SendsOnFaders_ForASelectedInputGroupAndFXReturn)
{
    Make(eChannelStripMonoAux, 0, false);
    const struct
    {
        eChannelStripType mType;
        UBYTE mIndex;
        UWORD mLevelMethod;
    } cases[] = {{eChannelStripInput, 7, tStrip::M_FIRST_INPUT_LEVEL + 7},
                 {eChannelStripStereoGroup, 2, tStrip::M_FIRST_GROUP_LEVEL + 2},
                 {eChannelStripFXReturn, 4, tStrip::M_FIRST_FX_RETURN_LEVEL + 4}};
    for (const auto& c : cases)
    {
        mStrip->SelectMixChannel(c.mType, 0, c.mIndex);
        EXPECT_FALSE(mStrip->GetFaderControlsOwnLevel());
        EXPECT_EQ(mBank.Calls("Fader(1,").back(), "Fader(1,32769)") << "the send's level";
        SentMethods();
        mStrip->SurfaceFader(0x7000, mA.get());
        EXPECT_EQ(SentMethods(), std::vector<UWORD>{c.mLevelMethod}) << "not the aux's own level";
        mStrip->ToggleOn(mA.get());
        mStrip->TogglePre();
        // On and pre are counted back from the level method. The tables of a source kind follow
        // each other as on, pre, level, with 128 entries for inputs, 32 for FX returns and 64 for
        // groups. For input 7, level - 256 is its on switch and level - 128 its pre switch.
        EXPECT_EQ(SentMethods(),
                  (std::vector<UWORD>{UWORD(c.mLevelMethod - 2 * (c.mType == eChannelStripInput      ? 128
                                                                  : c.mType == eChannelStripFXReturn ? 32
                                                                                                     : 64)),
                                      UWORD(c.mLevelMethod - (c.mType == eChannelStripInput      ? 128
                                                              : c.mType == eChannelStripFXReturn ? 32
                                                                                                 : 64))}));
    }
    // The rotary on sends: the fader goes back to the aux's own level.
    mManager.mRotaryFunction = eRotaryFunctionSendLevel;
    mStrip->RotaryFunctionChange();
    EXPECT_TRUE(mStrip->GetFaderControlsOwnLevel());
    EXPECT_EQ(mStrip->GetRotaryType(), ROTARY_TYPE_SEND);
    // FX return 4 is still selected from the last case, so the rotary moves that send.
    mStrip->SurfaceSORRotary(0x6000, mA.get());
    EXPECT_EQ(SentMethods(), std::vector<UWORD>{tStrip::M_FIRST_FX_RETURN_LEVEL + 4});
}

TEST_F(StripAuxChannel, PanRotary_MonoAuxIgnoresIt_StereoAuxSendsTheInputsPan)
{
    Make(eChannelStripMonoAux, 0, false);
    mStrip->SelectMixChannel(eChannelStripInput, 0, 9);
    mStrip->SurfacePanRotary(20, mA.get());
    EXPECT_TRUE(SentMethods().empty());
    mStrip.reset();
    Make(eChannelStripStereoAux, 0, false);
    mStrip->SelectMixChannel(eChannelStripInput, 0, 9);
    mStrip->SurfacePanRotary(20, mA.get());
    EXPECT_EQ(SentMethods(), std::vector<UWORD>{tStrip::M_FIRST_INPUT_PAN + 9});
}

TEST_F(StripAuxChannel, SelectedSourceIndexOutOfRange_IsTracedAndTouchesNoTable)
{
    Make(eChannelStripStereoAux, 0, false);
    cTraceCapture trace;
    // Each index is the first one past its table of 128, 32 or 64 entries.
    const struct
    {
        eChannelStripType mType;
        UBYTE mIndex;
    } cases[] = {{eChannelStripInput, 128}, {eChannelStripFXReturn, 32}, {eChannelStripMonoGroup, 64}};
    for (const auto& c : cases)
    {
        mStrip->SelectMixChannel(c.mType, 0, c.mIndex);
        mStrip->SurfaceFader(0x7000, mA.get());
        mStrip->SurfacePanRotary(3, mA.get());
        mStrip->SurfaceSORRotary(0x7000, mA.get());
        mStrip->ToggleOn(mA.get());
        mStrip->TogglePre();
    }
    mStrip->SetInputAuxGain(1, 200);
    mStrip->SetGroupAuxAssign(true, 64);
    const std::vector<UWORD> sent = SentMethods();
    // The aux's own level is the one other method the probe listens to, and this check lets it
    // pass.
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](UWORD m) { return m >= tStrip::M_FIRST_INPUT_ON; }));
    EXPECT_GE(trace.CountPrinted("out of range"), 6);
}

TEST_F(StripAuxChannel, AuxHasNoFXNumber)
{
    Make(eChannelStripMonoAux, 0, false);
    cTraceCapture trace;
    // FX numbers start at 0, so the result alone does not show that the question was wrong; the
    // trace does.
    EXPECT_EQ(mStrip->GetFXChannelNumber(), 0);
    EXPECT_EQ(trace.CountPrinted("Aux channels do not have an FX number"), 1);
}
} // namespace StripAuxChannelTest
