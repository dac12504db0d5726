#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/IPControllers/cRecordingKnobOwner.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftContinuousController.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftSettingFactories.h"
#include "ZEMCommon/IPControllers/cIPCtlrUtility.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The counts limit which zero-based channel numbers exist: four mono groups means numbers 0 to 3,
// which the missing channel test relies on.
sMixerConfigurationSettings SoftKnobMixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfStereoGroups = 2;
    mixer.mNumberOfMonoAuxes = 6;
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mMainMixMode = eMainMixMode(1);
    return mixer;
}

// In the expected links, the manager name together with cValueMethod is the knob's own end, while
// the prefix starts the name of the screen manager that belongs to the knob's strip.
constexpr char cManagerName[] = "Surface Lumbra IP Controller 01";
constexpr char cPrefix[] = "Surface Lumbra 01";
constexpr UWORD cValueMethod = 4200;
} // namespace

class IPCtlrSoftKnob : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The recorder exists before the helpers, and the clear at the end drops whatever was
        // recorded during setup, so a test sees only the commands its own knob causes.
        mRecorder = std::make_unique<cLinkCommandRecorder>();
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("Knob Test Helpers", "Unit/", "Metering Repeater",
                                                                   "MIDI Manager", "Scene Manager", SoftKnobMixer(),
                                                                   sInputConfigurationSettings());
        mRecorder->Clear();
    }
    void TearDown() override
    {
        // The knob goes first because it was given a raw pointer to the helpers, which must
        // outlive it. The router fixture is taken down last, after everything built on top of it.
        mKnob.reset();
        mHelpers.reset();
        mRecorder.reset();
        cRouterFixture::TearDown();
    }
    // Constructing the knob already makes its links and sends its range, so a test can check the
    // recorder straight after this call. Bank arguments stay 0; only the knob index varies, and it
    // selects the screen number.
    void Make(const cIPCtlrContinuousControllerSetting& setting, UBYTE knob = 0)
    {
        mKnob = std::make_unique<cIPCtlrSoftContinuousController>(setting, cManagerName, cValueMethod, cPrefix, &mOwner,
                                                                  0, 0, knob, mHelpers.get());
    }
    // Each setting gets the same range, 0x100 to 0x8A00, and a true flag, so the range message can
    // be checked against fixed numbers. Leaving out the second key means no second channel.
    static cIPCtlrContinuousControllerSetting Setting(eIPCtlrContinuousControllerFunction function,
                                                      sChannelStripKey first, sChannelStripKey second = {})
    {
        return cIPCtlrContinuousControllerSetting(function, first, second, 0x100, 0x8A00, true);
    }
    // Takes the name query as a member pointer, so one helper serves any query with this
    // signature, and copies the result out of the local buffer into a string before returning.
    std::string Name(void (cSoftControlAssignmentHelpers::*query)(char*, std::size_t, sChannelStripKey) const,
                     sChannelStripKey key) const
    {
        char buffer[cSoftControlAssignmentHelpers::cNameBufferSize];
        (mHelpers.get()->*query)(buffer, sizeof buffer, key);
        return buffer;
    }
    // Builds the expected text through the same formatter the recorder uses, so both sides share
    // one layout. The parameters run sync, remove, bidirectional, whereas CreateLinkingCommand
    // takes them in the reverse order.
    static std::string Line(const std::string& source, UWORD sourceMethod, const std::string& destination,
                            UWORD destinationMethod, int sync, int remove, int bidirectional)
    {
        sParameterLinkingCommand command =
            CreateLinkingCommand(source.c_str(), sourceMethod, destination.c_str(), destinationMethod,
                                 bidirectional != 0, UBYTE(remove), UBYTE(sync));
        // Overwrites the flag with the exact number passed in, since the call above reduced it to
        // a bool.
        command.mBidirectional = UBYTE(bidirectional);
        return cLinkCommandRecorder::Line(command);
    }

    cRecordingKnobOwner mOwner;
    std::unique_ptr<cLinkCommandRecorder> mRecorder;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cIPCtlrSoftContinuousController> mKnob;
};

TEST_F(IPCtlrSoftKnob, InputLevel_LinksGainBothWays_NameColourAndMeterToItsScreen)
{
    const sChannelStripKey input(eChannelStripInput, 0);
    Make(Setting(eIPCtlrCCInputLevel, input));
    const std::string screen = "Surface Lumbra 01 LCD Screen Manager 01";
    const UWORD meter = mHelpers->GetMeterParameter(input);
    // Stops here if the channel has no meter parameter, because an expected line built from 0
    // would prove nothing.
    ASSERT_NE(meter, 0);
    // Only the gain link is bidirectional, as the knob both shows and sets the value. The meter
    // link is also the only one without sync. Knob 0 maps to screen 01, and the second name and
    // colour source lies 128 above the first, 4096 to 4224.
    EXPECT_EQ(mRecorder->Lines(), (std::vector<std::string>{
                                      Line(Name(&cSoftControlAssignmentHelpers::GetGainNetObjectName, input),
                                           mHelpers->GetGainParameter(input), cManagerName, cValueMethod, 1, 0, 1),
                                      Line("Unit/Input Channel Name Colour Manager", 4096, screen, 4111, 1, 0, 0),
                                      Line("Unit/Input Channel Name Colour Manager", 4224, screen, 4109, 1, 0, 0),
                                      Line("Metering Repeater", meter, screen, 4112, 0, 0, 0),
                                  }));
    ASSERT_EQ(mOwner.mRanges.size(), 1u);
    EXPECT_EQ(mOwner.mRanges[0].mKnob, 0);
    EXPECT_EQ(mOwner.mRanges[0].mMinimum, 0x100);
    EXPECT_EQ(mOwner.mRanges[0].mMaximum, 0x8A00);
    EXPECT_TRUE(mOwner.mRanges[0].mFlag);
    EXPECT_TRUE(mKnob->InputConfigurationDependent());
    EXPECT_FALSE(mKnob->MixerConfigurationDependent());
}

TEST_F(IPCtlrSoftKnob, NewSetting_RemovesOldLinksThenMakesNew)
{
    Make(Setting(eIPCtlrCCInputLevel, sChannelStripKey(eChannelStripInput, 3)));
    const std::vector<std::string> made = mRecorder->Lines();
    mRecorder->Clear();
    // Marked dirty by hand so that the check for a clean knob at the end shows that NewSetting
    // resets the flag.
    mKnob->SetDirty(true);
    mKnob->NewSetting(Setting(eIPCtlrCCUnused, {}));
    const std::vector<std::string> lines = mRecorder->Lines();
    // One removal for each old link plus a single new link, the one an unused knob makes.
    ASSERT_EQ(lines.size(), made.size() + 1);
    for (size_t i = 0; i < made.size(); ++i)
    {
        std::string removal = made[i];
        // A removal repeats the original command in the original order with just this flag
        // changed, so sync and direction must match too. Both texts are eight characters long.
        removal.replace(removal.find("remove 0"), 8, "remove 1");
        EXPECT_EQ(lines[i], removal);
    }
    EXPECT_FALSE(mKnob->IsDirty());
    EXPECT_EQ(mKnob->GetSetting().GetFunction(), eIPCtlrCCUnused);
}

TEST_F(IPCtlrSoftKnob, GainOfGroup_MakesNoLinkAndSendsNoRange)
{
    // A group has no gain to control, so the knob stays unlinked and its owner hears nothing, yet
    // the setting still counts as dependent on the mixer configuration.
    Make(Setting(eIPCtlrCCGain, sChannelStripKey(eChannelStripMonoGroup, 0)));
    EXPECT_TRUE(mRecorder->Lines().empty());
    EXPECT_TRUE(mOwner.mRanges.empty());
    EXPECT_TRUE(mKnob->MixerConfigurationDependent());
}

TEST_F(IPCtlrSoftKnob, GainOfInput_LinksPreampBothWaysWithoutScreenLinks)
{
    Make(Setting(eIPCtlrCCGain, sChannelStripKey(eChannelStripInput, 4)));
    // Input 4 appears as number 05 because the key counts from zero and the object name from one.
    // Gain produces this one link and nothing for the screen.
    EXPECT_EQ(mRecorder->Lines(), (std::vector<std::string>{Line("Unit/DedodUri Analogue Input, Number 05", 4097,
                                                                 cManagerName, cValueMethod, 1, 0, 1)}));
    EXPECT_EQ(mOwner.mRanges.size(), 1u);
}

TEST_F(IPCtlrSoftKnob, Unused_LinksZerodBOneWayAndSendsRange)
{
    Make(Setting(eIPCtlrCCUnused, {}), 2);
    char zero[cSoftControlAssignmentHelpers::cNameBufferSize];
    mHelpers->GetZerodBNetObjectName(zero, sizeof zero);
    ASSERT_NE(zero[0], '\0');
    // An unused knob is still linked, one way, to the zero dB object, so it follows that value
    // without being able to change it. It also reports its range, here for knob 2.
    EXPECT_EQ(mRecorder->Lines(), (std::vector<std::string>{Line(zero, 4100, cManagerName, cValueMethod, 1, 0, 0)}));
    ASSERT_EQ(mOwner.mRanges.size(), 1u);
    EXPECT_EQ(mOwner.mRanges[0].mKnob, 2);
}

TEST_F(IPCtlrSoftKnob, MissingChannel_MakesNoLinkAndSendsNoRange)
{
    // The test mixer has four mono groups.
    Make(Setting(eIPCtlrCCMixLevel, sChannelStripKey(eChannelStripMonoGroup, 20)));
    EXPECT_TRUE(mRecorder->Lines().empty());
    EXPECT_TRUE(mOwner.mRanges.empty());
}

TEST_F(IPCtlrSoftKnob, PanOfStereoIEM_TakesSecondMonitorNameAndColour)
{
    // Built with knob index 4, which leads to screen 05 below.
    mKnob = std::make_unique<cIPCtlrSoftContinuousController>(Setting(eIPCtlrCCUnused, {}), cManagerName, cValueMethod,
                                                              cPrefix, &mOwner, 0, 0, 4, mHelpers.get());
    mRecorder->Clear();
    mKnob->LinkToChannelNameColourManager(0);
    EXPECT_TRUE(mRecorder->Lines().empty()) << "no channel, no links";
    // NewSetting makes links of its own, so the recorder is cleared again and the comparison
    // covers only the direct call that follows.
    mKnob->NewSetting(Setting(eIPCtlrCCPan, sChannelStripKey(eChannelStripStereoIEM, 0)));
    mRecorder->Clear();
    mKnob->LinkToChannelNameColourManager(0);
    const std::string screen = "Surface Lumbra 01 LCD Screen Manager 05";
    EXPECT_EQ(mRecorder->Lines(), (std::vector<std::string>{
                                      Line("Unit/Monitor Channel Name Colour Manager", 4097, screen, 4111, 1, 0, 0),
                                      Line("Unit/Monitor Channel Name Colour Manager", 4099, screen, 4109, 1, 0, 0),
                                  }));
}

TEST_F(IPCtlrSoftKnob, LowerKnob_HasNoScreenLinks)
{
    // Knob 7 of a six-strip controller sits below strip 2: no screen 08 exists.
    Make(Setting(eIPCtlrCCInputLevel, sChannelStripKey(eChannelStripInput, 0)), 7);
    // The one remaining link ends at the knob's own value method, so the links to a screen are
    // left out while the control link is kept.
    ASSERT_EQ(mRecorder->Lines().size(), 1u);
    EXPECT_EQ(mRecorder->Commands()[0].mDestinationMethod, cValueMethod);
}

TEST(IPCtlrSoftSettingFactories, LayerAndViewKeys_ComeFromBothFactories)
{
    const cIPCtlrDedodUriSoftSettingFactory engine;
    const cIPCtlrSurfaceSoftSettingFactory surface;
    // Both factories are called through the base class, and every blank setting they return is
    // owned by the caller, hence the unique_ptr wrappers.
    for (const cSoftSettingFactoryBase* factory :
         {static_cast<const cSoftSettingFactoryBase*>(&engine), static_cast<const cSoftSettingFactoryBase*>(&surface)})
    {
        std::unique_ptr<cSoftSetting> layer(factory->CreateBlankSoftSetting(eSoftFunctionIPCtlrLayer));
        auto* layerKey = dynamic_cast<cIPCtlrLayerSoftSetting*>(layer.get());
        ASSERT_NE(layerKey, nullptr);
        EXPECT_EQ(layerKey->GetLayer(), 0);
        EXPECT_EQ(layerKey->GetLEDColour(), eRGBLEDGreen);
        std::unique_ptr<cSoftSetting> view(factory->CreateBlankSoftSetting(eSoftFunctionIPCtlrLCDView));
        ASSERT_NE(dynamic_cast<cIPCtlrLCDViewSoftSetting*>(view.get()), nullptr);
        EXPECT_EQ(view->GetLEDColour(), eRGBLEDYellow);
        std::unique_ptr<cSoftSetting> mute(factory->CreateBlankSoftSetting(eSoftFunctionMute));
        EXPECT_EQ(mute->GetFunction(), eSoftFunctionMute);
    }
    // Only the surface's own kinds come from the surface factory.
    std::unique_ptr<cSoftSetting> select(surface.CreateBlankSoftSetting(eSoftFunctionSel));
    EXPECT_EQ(select->GetFunction(), eSoftFunctionSel);
    std::unique_ptr<cSoftSetting> engineSelect(engine.CreateBlankSoftSetting(eSoftFunctionSel));
    // A kind the engine factory does not make comes back as an unused setting, not as null.
    EXPECT_EQ(engineSelect->GetFunction(), eSoftFunctionUnused);
}

TEST(IPCtlrSoftSettingFactories, LayerKey_RoundTripsThroughStorage)
{
    const cIPCtlrSurfaceSoftSettingFactory factory;
    // Layer 3 and blue differ from the blank key's layer 0 and green, so a read that merely
    // returned defaults would not reproduce them.
    const cIPCtlrLayerSoftSetting key(eSoftFunctionIPCtlrLayer, 3, eRGBLEDBlue);
    UBYTE slot[cSoftSetting::cBBSRAMSlotSize];
    UWORD position = 0;
    ASSERT_TRUE(key.WriteToBBSRAM(slot, position, sizeof slot));
    std::unique_ptr<cSoftSetting> read(factory.FromBBSRAM(slot));
    EXPECT_TRUE(*read == key);
}

TEST(IPCtlrUtility, StripTexts)
{
    struct sCase
    {
        sChannelStripKey mKey;
        const char* mText;
        bool mTraced;
    };
    // Numbers are shown one higher than stored, so aux 2 reads "Aux 3". A type without a text
    // leaves just the space and number; the none type does so silently, while type 9 and MIDI also
    // trace a message.
    const sCase cases[] = {
        {{eChannelStripMonoAux, 2}, "Aux 3", false},      {{eChannelStripStereoMatrix, 0}, "stMtx 1", false},
        {{eChannelStripStereoIEM, 1}, "stPAFL 2", false}, {{eChannelStripNone, 0}, " 1", false},
        {{eChannelStripType(9), 0}, " 1", true},          {{eChannelStripMIDI, 4}, " 5", true},
    };
    for (const sCase& c : cases)
    {
        // A fresh capture for every case keeps a message from an earlier one from satisfying this
        // check.
        cTraceCapture trace;
        EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeAndNumberString(c.mKey), c.mText);
        EXPECT_EQ(trace.Contains("Invalid ChannelStripType"), c.mTraced) << c.mText;
    }
}
