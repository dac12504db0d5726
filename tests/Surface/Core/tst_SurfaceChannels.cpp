/*
 * Tests the container that creates and looks up the surface's channel strips. Each test adjusts a
 * fake engine configuration, builds the container and asks which strip numbers exist for a type.
 * Later tests send it configuration and PAFL changes and record the link commands that result. An
 * unchanged configuration has to keep the strips and their links, while a changed one makes the
 * strips again.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Strips/cStripAuxChannel.h"
#include "Surface/Core/Strips/cStripMIDIController.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SurfaceChannelsTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

class SurfaceChannels : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Later tests count on this mixer having three mono and two stereo FX sends and one stereo
        // matrix; other values here would break their expected numbers.
        mEngine.mMixer = Mixer(2, 1, 3, 2, 2, 1, eMainMixLR, false, 1, 2, 1);
    }
    void TearDown() override
    {
        // Destroying the strips can leave messages behind, so the router is pumped before the base
        // fixture takes it away.
        mChannels.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Can be called repeatedly within a test. Configuration changes must be made beforehand, as
    // the strips are created from what the engine reports.
    void Build()
    {
        // The old strips must be gone before new ones with the same names are made. Assigning
        // straight to the pointer would construct the new set first and destroy the old one
        // afterwards.
        mChannels.reset();
        Pump();
        mChannels = std::make_unique<cSurfaceChannels>(&mManager, &mEngine, mStorage, 0, nullptr, nullptr);
        mChannels->InitialEnquiryComplete(nullptr);
    }
    // Collects the numbers that have a strip, from 0 up to but not including the bound. Numbers
    // are passed as a byte, so a bound above 256 would count strips twice under wrong numbers.
    std::set<int> Numbers(eChannelStripType type, int bound) const
    {
        std::set<int> numbers;
        for (int n = 0; n < bound; ++n)
            if (mChannels->GetChannel(type, UBYTE(n)))
                numbers.insert(n);
        return numbers;
    }

    // These three come before mChannels because it is handed all of them; members are destroyed in
    // reverse, so they outlive it even if TearDown doesn't run its course.
    cNonVolatileStorageManager mStorage{QString(), 0x4000, true, true};
    cFakeStripManager mManager;
    cFakeEngineView mEngine;
    std::unique_ptr<cSurfaceChannels> mChannels;
};

TEST_F(SurfaceChannels, AllPairsStereo_OnlyTheEvenInputSlotsHoldStrips)
{
    for (UBYTE& pair : mEngine.mInput.mPairIsStereo)
        pair = 1;
    Build();
    const std::set<int> inputs = Numbers(eChannelStripInput, 128);
    // Each of the 64 pairs keeps its even slot, 0 to 126, and the odd slots stay empty.
    EXPECT_EQ(inputs.size(), 64u);
    EXPECT_EQ(*inputs.begin(), 0);
    EXPECT_EQ(*inputs.rbegin(), 126);
    EXPECT_EQ(mChannels->GetChannel(eChannelStripInput, 5), nullptr);
    // Names count from one, so slot 4 is channel 05.
    EXPECT_STREQ(mChannels->GetChannel(eChannelStripInput, 4)->GetName(), "Surface Strip, Input Channel 05");
}

TEST_F(SurfaceChannels, Mains_ByModeAndTheMainStereoFlag)
{
    const struct
    {
        eMainMixMode mMode;
        bool mStereo;
        std::set<int> mMains;
    } cases[] = {
        {eMainMixNone, false, {}},
        {eMainMixLR, false, {0, 1}},
        {eMainMixLR, true, {0}},
        {eMainMixLRM, false, {0, 1, 2}},
        {eMainMix51Surround, true, {0, 2, 3, 4}},
        {eMainMix51Surround, false, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases)
    {
        mEngine.mMixer.mMainMixMode = c.mMode;
        mEngine.mMixer.mMainLRStereo = c.mStereo;
        Build();
        EXPECT_EQ(Numbers(eChannelStripMain, 6), c.mMains) << int(c.mMode) << " " << c.mStereo;
    }
    // Relies on the loop's last case, surround without stereo, which leaves all six mains in
    // place.
    EXPECT_STREQ(mChannels->GetChannel(eChannelStripMain, 5)->GetName(), "Surface Strip, Mix Channel Main 06");
}

TEST_F(SurfaceChannels, CreationTable_CountsNamesAndTheOrderOfTheLists)
{
    Build();
    EXPECT_EQ(Numbers(eChannelStripInput, 128).size(), 128u);
    EXPECT_EQ(Numbers(eChannelStripFXReturn, 16).size(), 16u);
    EXPECT_EQ(Numbers(eChannelStripDCA, 24).size(), 24u);
    EXPECT_EQ(Numbers(eChannelStripMonoFXSend, 16), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Numbers(eChannelStripStereoMatrix, 32), (std::set<int>{0}));
    EXPECT_STREQ(mChannels->GetChannel(eChannelStripStereoGroup, 0)->GetName(),
                 "Surface Strip, Mix Channel Stereo Group 01");
    EXPECT_STREQ(mChannels->GetChannel(eChannelStripStereoFXSend, 1)->GetName(),
                 "Surface Strip, FX Send Stereo Channel 02");
    EXPECT_STREQ(mChannels->GetChannel(eChannelStripStereoIEM, 0)->GetName(),
                 "Surface Strip, Mix Channel Stereo IEM 01");
    // Mix strips: FX sends, groups, auxes, mains, matrices.
    std::vector<eChannelStripType> order;
    for (cMixStrip* strip : mChannels->GetMixStrips())
        if (order.empty() || order.back() != strip->GetStripConfig().mStripType)
            order.push_back(strip->GetStripConfig().mStripType);
    EXPECT_EQ(order, (std::vector<eChannelStripType>{eChannelStripMonoFXSend, eChannelStripStereoFXSend,
                                                     eChannelStripMonoGroup, eChannelStripStereoGroup,
                                                     eChannelStripMonoAux, eChannelStripStereoAux, eChannelStripMain,
                                                     eChannelStripMonoMatrix, eChannelStripStereoMatrix}));
    const std::vector<cChannelStripControl*> all = mChannels->GetAllChannelStrips();
    // Inputs, FX returns, DCAs, the mix strips and the two monitors. MIDI and unused strips aren't
    // part of this list, although GetChannel finds them.
    EXPECT_EQ(all.size(), 128u + 16u + 24u + mChannels->GetMixStrips().size() + 2u);
    EXPECT_EQ(all.front()->GetStripConfig().mStripType, eChannelStripInput);
    EXPECT_EQ(all[128]->GetStripConfig().mStripType, eChannelStripFXReturn);
    EXPECT_EQ(all.back()->GetStripConfig().mStripType, eChannelStripStereoIEM);
}

TEST_F(SurfaceChannels, GetChannel_BoundsAsGiven_AndAnUnknownTypeTraced)
{
    Build();
    cTraceCapture trace;
    const struct
    {
        eChannelStripType mType;
        int mNumber;
        bool mFound;
    } cases[] = {
        {eChannelStripInput, 127, true},      {eChannelStripDCA, 23, true},        {eChannelStripDCA, 24, false},
        {eChannelStripFXReturn, 15, true},    {eChannelStripFXReturn, 16, false},  {eChannelStripMIDI, 31, true},
        {eChannelStripMIDI, 32, false},       {eChannelStripMain, 6, false},       {eChannelStripMonoFXSend, 16, false},
        {eChannelStripMonoMatrix, 64, false}, {eChannelStripStereoAux, 32, false}, {eChannelStripMonoWedge, 200, true},
        {eChannelStripStereoIEM, 7, true},    {eChannelStripNone, 99, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mChannels->GetChannel(c.mType, UBYTE(c.mNumber)) != nullptr, c.mFound) << c.mType << "/" << c.mNumber;
    // A number out of range for a known type just gives null; only an unknown type is traced.
    EXPECT_EQ(trace.CountPrinted("Unknown eChannelStripType"), 0);
    EXPECT_EQ(mChannels->GetChannel(static_cast<eChannelStripType>(9), 0), nullptr);
    EXPECT_EQ(mChannels->GetChannel(static_cast<eChannelStripType>(0x42), 0), nullptr);
    EXPECT_EQ(trace.CountPrinted("Unknown eChannelStripType 0x9"), 1);
    EXPECT_EQ(trace.CountPrinted("Unknown eChannelStripType 0x42"), 1);
}

TEST_F(SurfaceChannels, FXSendForFXReturn_MonoFirstThenStereo)
{
    Build();
    // Returns are matched to the three mono sends first and then to the two stereo ones: return 4
    // is stereo send 4 - 3 = 1, and return 5 is already past the end.
    EXPECT_EQ(mChannels->GetFXSendChannelForFXReturn(2), mChannels->GetChannel(eChannelStripMonoFXSend, 2));
    EXPECT_EQ(mChannels->GetFXSendChannelForFXReturn(4), mChannels->GetChannel(eChannelStripStereoFXSend, 1));
    EXPECT_EQ(mChannels->GetFXSendChannelForFXReturn(5), nullptr);
    EXPECT_EQ(mChannels->GetFXSendChannelForFXReturn(255), nullptr);
}

TEST_F(SurfaceChannels, ShowRecall_KeepsOnlyMIDIAndUnusedStripsUntilTheInputConfiguration)
{
    Build();
    // The pointers are kept to show later that these are the same strips and not replacements.
    cChannelStripControl* midi = mChannels->GetChannel(eChannelStripMIDI, 3);
    cChannelStripControl* unused = mChannels->GetChannel(eChannelStripNone, 0);
    // Passing true starts a recall: the strips that depend on the configuration go at once and
    // come back only with NewInputConfiguration.
    mChannels->NewMixerConfiguration(true);
    EXPECT_TRUE(mChannels->IsRecallPending());
    EXPECT_EQ(mChannels->GetChannel(eChannelStripInput, 0), nullptr);
    EXPECT_EQ(mChannels->GetChannel(eChannelStripMonoWedge, 0), nullptr);
    EXPECT_TRUE(mChannels->GetAllChannelStrips().empty());
    EXPECT_EQ(mChannels->GetChannel(eChannelStripMIDI, 3), midi);
    EXPECT_EQ(mChannels->GetChannel(eChannelStripNone, 0), unused);
    // The PAFL number only waits while the recall runs.
    {
        cLinkCommandRecorder recorder;
        // No links are made yet, but the number is remembered; it is read back once the recall is
        // over.
        mChannels->PAFLNumberChanged(1);
        EXPECT_TRUE(recorder.Commands().empty());
    }
    // Changed while the recall is pending, so mono group 3 can only exist if the strips are built
    // from the new configuration.
    mEngine.mMixer.mNumberOfMonoGroups = 4;
    mChannels->NewInputConfiguration();
    EXPECT_FALSE(mChannels->IsRecallPending());
    EXPECT_NE(mChannels->GetChannel(eChannelStripInput, 0), nullptr);
    EXPECT_NE(mChannels->GetChannel(eChannelStripMonoGroup, 3), nullptr);
    EXPECT_EQ(mChannels->GetPAFLNumber(), 1);
    // Broadcasts and per-slot calls run over what exists.
    mChannels->ViewChanged();
    mChannels->RotaryFunctionChange();
    mChannels->NewOutputPatch();
    // 200 is beyond the 128 input slots, so these calls also have to cope with a number that has
    // no strip.
    mChannels->UpdateInputPreAmp(200);
    mChannels->LinkInputPreAmp(200, 0);
}

TEST_F(SurfaceChannels, PAFLNumberChange_RemovesTheOldLinksThenMakesTheNew)
{
    Build();
    cLinkCommandRecorder recorder;
    mChannels->PAFLNumberChanged(3);
    const std::vector<sParameterLinkingCommand>& commands = recorder.Commands();
    // Every strip but the two monitors, which have no PAFL.
    const size_t strips = mChannels->GetAllChannelStrips().size() - 2;
    // Each strip with PAFL gives one removal and one new link. The first command being a removal
    // and the last an addition shows that the old links go first.
    ASSERT_EQ(commands.size(), 2 * strips);
    EXPECT_EQ(commands.front().mRemove, 1);
    EXPECT_EQ(commands.back().mRemove, 0);
}

TEST_F(SurfaceChannels, RecallFilters_SetTheMIDIStripsSceneSafe)
{
    Build();
    cSurfaceSceneSafesOrRecallFilter filter;
    // Only strip 4 is marked; strip 5 is checked as well to show that the filter doesn't spill
    // over to others.
    filter.mMIDIStrips[4].mMIDI = true;
    mChannels->SetRecallFilters(filter);
    EXPECT_TRUE(mChannels->GetMIDIStrip(4)->GetMainSceneSafe());
    EXPECT_FALSE(mChannels->GetMIDIStrip(5)->GetMainSceneSafe());
}

// Every connection to a unit, and a show recall that keeps both
// configurations, ends with the input configuration arriving as it was.
TEST_F(SurfaceChannels, AnInputConfigurationThatChangesNothing_KeepsTheStripsAndTheirLinks)
{
    Build();
    const size_t strips = mChannels->GetAllChannelStrips().size();
    // The address tells a kept strip from one that was destroyed and made again.
    const cChannelStripControl* input = mChannels->GetChannel(eChannelStripInput, 1);
    {
        cLinkCommandRecorder recorder;
        mChannels->NewInputConfiguration();
        EXPECT_TRUE(recorder.Commands().empty()) << recorder.Commands().size() << " link commands";
        EXPECT_EQ(mChannels->GetChannel(eChannelStripInput, 1), input);
        EXPECT_EQ(mChannels->GetAllChannelStrips().size(), strips);
    }
    // A recall that kept the configurations: a PAFL bus chosen meanwhile is
    // followed by moving the PAFL links alone.
    {
        // Unlike NewMixerConfiguration(true), this leaves the strips standing while the recall is
        // pending, so they can still be kept.
        mChannels->ShowRecalling();
        cLinkCommandRecorder recorder;
        // Held back until the input configuration arrives, as in the other recall test; here the
        // strips stay, so just their PAFL links have to move.
        mChannels->PAFLNumberChanged(2);
        mChannels->NewInputConfiguration();
        EXPECT_FALSE(mChannels->IsRecallPending());
        EXPECT_EQ(mChannels->GetChannel(eChannelStripInput, 1), input);
        const std::vector<sParameterLinkingCommand>& commands = recorder.Commands();
        // Every strip but the two monitors, which have no PAFL.
        ASSERT_EQ(commands.size(), 2 * (strips - 2));
        EXPECT_EQ(commands.front().mRemove, 1);
        EXPECT_EQ(commands.back().mRemove, 0);
    }
    // A pair made stereo: the strips are made again for it.
    mEngine.mInput.mPairIsStereo[0] = 1;
    mChannels->NewInputConfiguration();
    EXPECT_EQ(mChannels->GetChannel(eChannelStripInput, 1), nullptr);
    EXPECT_EQ(mChannels->GetAllChannelStrips().size(), strips - 1);
    // So is a mixer configuration that changed without being announced.
    mEngine.mMixer.mNumberOfMonoGroups = 3;
    mChannels->NewInputConfiguration();
    EXPECT_NE(mChannels->GetChannel(eChannelStripMonoGroup, 2), nullptr);
}
} // namespace SurfaceChannelsTest
