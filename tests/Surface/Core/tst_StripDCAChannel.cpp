/*
 * Tests the DCA strip: its links to the rack's objects, the flashing of its mix key, and its
 * controls, which stay on the DCA's own level when another mix is selected. SetUp builds one strip
 * with one listener and subscribes a probe to the strip's flash and level parameters. The flash
 * tests step the strip either by calling ActionTick directly, for exact counts, or through the
 * router's ticks, to see whether the strip still takes part in them.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripDCAChannel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StripDCAChannelTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

class StripDCAChannel : public cStripKindFixture<cStripDCAChannel>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Has to be set before the strip is built, as it leads the object names in the links the
        // constructor asks for.
        mEngine.mPrefix = "Rack/";
        {
            cLinkCommandRecorder recorder;
            mStrip = std::make_unique<cStripDCAChannel>("Surface Strip, DCA Group 04", Config(eChannelStripDCA, 3),
                                                        &mManager, &mEngine);
            mLinks = recorder.Lines();
        }
        mA = NewListener(0);
        mStrip->Connect(mA.get());
        mProbe = std::make_unique<cProbeObject>("DCA Probe", 8);
        // The probe's numbers are not the strip's here: PARAMETER_BASE receives the flash state
        // and PARAMETER_BASE + 1 the level.
        Subscribe(*mStrip, *mProbe, PARAMETER_BASE, cChannelStripControl::Method(cChannelStripControl::P_MIX_FLASH));
        Subscribe(*mStrip, *mProbe, PARAMETER_BASE + 1,
                  cChannelStripControl::Method(cChannelStripControl::P_MAIN_LEVEL));
    }
    // The mix LED after each of count ticks.
    std::vector<bool> LEDAfterTicks(int count)
    {
        std::vector<bool> states;
        for (int i = 0; i < count; ++i)
        {
            mStrip->ActionTick();
            // The last recorded call is the LED's standing state, so a tick that writes nothing
            // repeats the state before it. With no call so far the LED counts as off.
            states.push_back(mBank.Calls("MixLED").empty() ? false : mBank.Calls("MixLED").back() == "MixLED(0,1)");
        }
        return states;
    }
};

TEST_F(StripDCAChannel, Links_LevelMuteSafeNameAndColourOfItsDCA)
{
    const std::string self = "Surface Strip, DCA Group 04";
    // Numbers start at 0, so DCA 3 is the one named 04: level 0x1000 + 3, mute 0x1020 + 3. Level,
    // mute and scene safe are linked both ways, while name and colour only come in from their
    // manager. The whole list is compared, so the order of the requests counts too.
    EXPECT_EQ(mLinks,
              (std::vector<std::string>{
                  "Rack/DCA Levels and Mutes 0x1003 -> " + self + " 0x1000 sync 1 remove 0 bidirectional 1",
                  "Rack/DCA Levels and Mutes 0x1023 -> " + self + " 0x1003 sync 1 remove 0 bidirectional 1",
                  "Rack/Scene safe manager 0x10FB -> " + self + " 0x1014 sync 1 remove 0 bidirectional 1",
                  "Rack/DCA Channel Name Colour Manager 0x1003 -> " + self + " 0x1030 sync 1 remove 0 bidirectional 0",
                  "Rack/DCA Channel Name Colour Manager 0x101B -> " + self + " 0x1031 sync 1 remove 0 bidirectional 0",
              }));
    cLinkCommandRecorder recorder;
    mStrip->CreatePAFLAssignments(1, 2);
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{"Rack/DCA Levels and Mutes 0x1060 -> " + self +
                                                          " 0x1012 sync 1 remove 1 bidirectional 1"}));
}

TEST_F(StripDCAChannel, FlashCycle_OnForCounts0To24_OffFor25To50_RestartedBySetMixFlashing)
{
    mStrip->SetMixFlashing(true);
    EXPECT_EQ(mBank.Calls("MixLED").back(), "MixLED(0,1)") << "on at once";
    std::vector<bool> expected;
    for (int count = 0; count <= 50; ++count)
        expected.push_back(count < 25);
    // 51 ticks run through counts 0 to 50, 25 of them on and 26 off; the tick after that wraps to
    // 0.
    EXPECT_EQ(LEDAfterTicks(51), expected);
    EXPECT_EQ(LEDAfterTicks(1), std::vector<bool>{true}) << "a new cycle";

    // During the off phase: on at once, and the next tick starts at count 0.
    LEDAfterTicks(30);
    // The new cycle is 31 ticks old, so the count is 30 and the LED is off. The restart puts the
    // counter on the last count, 50, and the next tick wraps it to 0. After 25 ticks it stands at
    // 24, the last count with the LED on.
    mStrip->SetMixFlashing(true);
    EXPECT_EQ(mStrip->GetFlashCounter(), cStripDCAChannel::cFlashCycle - 1);
    EXPECT_EQ(LEDAfterTicks(25), std::vector<bool>(25, true));
    EXPECT_EQ(mStrip->GetFlashCounter(), 24);

    mStrip->SetMixFlashing(false);
    // Taken after the stop, so an LED call made by the stop itself is not mistaken for flashing.
    // 60 ticks are more than a full cycle of 51.
    const size_t calls = mBank.Calls("MixLED").size();
    LEDAfterTicks(60);
    EXPECT_EQ(mBank.Calls("MixLED").size(), calls) << "no flashing once stopped";
    Pump();
    EXPECT_EQ(Values(*mProbe, PARAMETER_BASE).back(), 0) << "the LED parameter follows";
}

TEST_F(StripDCAChannel, RestsFromTheTicksWhileItsMixKeyDoesNotFlash)
{
    // Asks only after three router ticks, which give the strip its chance to drop out. While it
    // flashes, the same ticks take the counter through 0, 1 and 2.
    auto ticked = [&] {
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        return gRegistryRouter->IsTicked(mStrip.get());
    };
    EXPECT_FALSE(ticked()) << "the start";
    mStrip->SetMixFlashing(true);
    EXPECT_TRUE(ticked()) << "flashing";
    EXPECT_EQ(mStrip->GetFlashCounter(), 2) << "counted by the router's ticks";
    mStrip->SetMixFlashing(false);
    EXPECT_FALSE(ticked()) << "stopped";
}

TEST_F(StripDCAChannel, FaderDrivesTheDCALevel_WhateverMixIsSelected_AndNoOnOrPreIsShown)
{
    mStrip->SelectMixChannel(eChannelStripMonoAux, 2, 14);
    mStrip->SurfaceFader(0x7000, mA.get());
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    mStrip->SurfacePanRotary(10, mA.get());
    Pump();
    // A single value: the on, pre and pan controls used after the fader send no further level.
    EXPECT_EQ(Values(*mProbe, PARAMETER_BASE + 1), std::vector<UWORD>{0x7000});
    EXPECT_TRUE(mStrip->GetFaderControlsOwnLevel());
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
    EXPECT_FALSE(mA->GetPreIconShowing());
    EXPECT_EQ(mBank.Calls("AssignMode").back(), "AssignMode(0,2)");
    EXPECT_EQ(mBank.Calls("PrePostMode").back(), "PrePostMode(0,2)");
}

TEST_F(StripDCAChannel, UnknownSelectedType_IsTracedAndLeavesTheIcons)
{
    cTraceCapture trace;
    // Drops what the setup recorded, so an AssignMode call found below could only come from this
    // selection.
    mBank.mCalls.clear();
    mStrip->SelectMixChannel(static_cast<eChannelStripType>(9), 0, 0);
    EXPECT_EQ(trace.CountPrinted("Unknown mCurrentMixChannelType"), 1);
    EXPECT_TRUE(mBank.Calls("AssignMode").empty());
}

TEST_F(StripDCAChannel, LevelCustomRotary_ShowsLevelBarAndType)
{
    mManager.mModes[1] = eCustomRotaryModeChannelLevel;
    mManager.mRotaryFunction = eRotaryFunctionCustom1;
    mManager.mSelectedCustom = eCustomRotary1;
    mStrip->SurfaceFader(0x8A00, mA.get());
    mStrip->RotaryFunctionChange();
    EXPECT_EQ(mStrip->GetRotaryType(), ROTARY_TYPE_LEVEL);
    EXPECT_EQ(mBank.Calls("Lower").back(), "Lower(0,4)");
    // The manager's field is changed first because the strip reads the new mode during
    // NewRotaryMode. mModes[1] belongs to eCustomRotary1, the rotary that is selected.
    mManager.mModes[1] = eCustomRotaryModeOff;
    mStrip->NewRotaryMode(eCustomRotary1);
    EXPECT_EQ(mStrip->GetRotaryType(), ROTARY_TYPE_NONE);
    EXPECT_EQ(mBank.Calls("Lower").back(), "Lower(0,0)");
}
} // namespace StripDCAChannelTest
