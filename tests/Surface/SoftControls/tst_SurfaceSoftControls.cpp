/*
 * Drives soft controls built by the surface factories as a user would and checks both ends: the
 * bytes that reach the probes and the colour left on the key's LED. A typical test publishes a
 * starting state on a probe, builds the control, presses it, then compares the messages received.
 * Publishing from a probe afterwards stands for a change made elsewhere, and Pump must run before
 * the LED is read again. Probes keep what they receive until ClearReceived, so expected lists are
 * cumulative from the last clear.
 */
#include "Surface/SoftControls/cSurfaceSoftControls.h"
#include "TestSupport/cSoftKeyTestProbe.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include <memory>
#include <string>

namespace SurfaceSoftControlsTest
{
using namespace SoftKeyTest;

const sChannelStripKey cInput3(eChannelStripInput, 3);
const sChannelStripKey cMonoAux1(eChannelStripMonoAux, 1);
const sChannelStripKey cDCA2(eChannelStripDCA, 2);

constexpr UWORD cSelectedChannel = 4101;
constexpr UWORD cSelectedMix = 4102;
constexpr UWORD cSpillActive = 4120;
constexpr UWORD cSpillChannel = 4126;

tBytes KeyBytes(sChannelStripKey key)
{
    // The type needs the cast because braces reject a narrowing conversion. cDCA2 gives {13, 2},
    // the first two bytes the DCA tests expect on the wire.
    return {UBYTE(key.mType), key.mNumber};
}

// The first two bytes (type and number) of a key message.
tBytes KeyOf(const tBytes& bytes)
{
    // The min keeps a message shorter than two bytes from being read past its end; an empty one
    // stays empty and simply fails the comparison.
    return tBytes(bytes.begin(), bytes.begin() + std::min<size_t>(2, bytes.size()));
}

// Adds three probes under the object names that the surface keys send to, so a test can play the
// bank switcher and the scene objects and read what a key sent them.
class SurfaceSoftControlTest : public cSoftControlFixture
{
protected:
    void SetUp() override
    {
        cSoftControlFixture::SetUp();
        mBankSwitcher = std::make_unique<cByteProbe>("Bank Switcher Manager", 64);
        mSceneSelect = std::make_unique<cByteProbe>("Surface Scene Select", 16);
        mSceneManager = std::make_unique<cByteProbe>("Surface Scene Manager", 4);
    }
    void TearDown() override
    {
        // The probes go before the base fixture is torn down, in the reverse of the order SetUp
        // made them.
        mSceneManager.reset();
        mSceneSelect.reset();
        mBankSwitcher.reset();
        cSoftControlFixture::TearDown();
    }

    // Callers often pass a temporary setting that dies at the end of the statement, so a control
    // must not go on referring to it. The default index 3 is why most tests read LED 3; a second
    // control alive at the same time takes another index.
    std::unique_ptr<cSoftControl> Build(const cSoftSetting& setting, UWORD index = 3, bool ledPosition = false)
    {
        return BuildWith(mFactory, setting, index, ledPosition);
    }
    // One full key stroke, pumped after each edge so that the messages of the press are handled
    // before the release and those of both before the caller checks.
    static void Press(cSoftControl& control)
    {
        control.SwitchStateChanged(true);
        Pump();
        control.SwitchStateChanged(false);
        Pump();
    }
    // Creates the probe that plays the PAFL object of a channel strip, taking its name and method
    // from the same helpers the fixture holds. The method is handed back through the reference for
    // use with ReceivedOn.
    std::unique_ptr<cByteProbe> PAFLProbe(sChannelStripKey key, UWORD& method) const
    {
        char name[cSoftControlAssignmentHelpers::cNameBufferSize] = {};
        mHelpers->GetPAFLNetObjectName(name, sizeof name, key);
        method = mHelpers->GetPAFLParameter(key, 0);
        EXPECT_TRUE(name[0] && method);
        // Sized so that the wanted method is the last one the probe has: a method two above
        // PARAMETER_BASE needs three.
        return std::make_unique<cByteProbe>(name, UWORD(method - PARAMETER_BASE + 1));
    }

    std::unique_ptr<cByteProbe> mBankSwitcher;
    std::unique_ptr<cByteProbe> mSceneSelect;
    std::unique_ptr<cByteProbe> mSceneManager;
    cSurfaceSoftControlFactory mFactory;
};

TEST_F(SurfaceSoftControlTest, SelKeySelectsItsChannelAndDeselectsWhenPressedAgain)
{
    // Another channel is selected before the key is built, so the key has to start dark.
    mBankSwitcher->Publish(cSelectedChannel, {1, 5, 5});
    auto control = Build(cChannelBasedSoftSetting(eSoftFunctionSel, cInput3, eRGBLEDGreen));
    ASSERT_NE(nullptr, dynamic_cast<cSelSoftControl*>(control.get()));
    EXPECT_STREQ("Surface Soft Switch Control 3 : Function ID 3", control->GetName());
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));

    Press(*control);
    // The extra parentheses are needed because the commas inside the braces would otherwise split
    // the macro's arguments.
    EXPECT_EQ((tBytes{1, 3, 3}), mBankSwitcher->ReceivedOn(cSelectedChannel).back());
    EXPECT_EQ(eRGBLEDGreen, mLEDs.Colour(3));
    Press(*control);
    EXPECT_EQ((tBytes{0, 0, 0}), mBankSwitcher->ReceivedOn(cSelectedChannel).back()) << "none";
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
    Press(*control);
    EXPECT_EQ((tBytes{1, 3, 3}), mBankSwitcher->ReceivedOn(cSelectedChannel).back());
    // Three presses and three releases make six switch edges but only three messages.
    EXPECT_EQ(3u, mBankSwitcher->ReceivedOn(cSelectedChannel).size()) << "releases send nothing";

    // Another channel selected elsewhere darkens the key.
    mBankSwitcher->Publish(cSelectedChannel, {1, 7, 7});
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));

    // A channel the mixer does not have is never selected.
    auto missing = Build(cChannelBasedSoftSetting(eSoftFunctionSel, {eChannelStripInput, 200}, eRGBLEDGreen), 4);
    // Cleared after the build, so the count below covers the key stroke alone.
    mBankSwitcher->ClearReceived();
    Press(*missing);
    EXPECT_EQ(0u, mBankSwitcher->ReceivedCount());
}

TEST_F(SurfaceSoftControlTest, MixKeyOfTheSelectedMixReturnsToTheMainMixOrNone)
{
    struct sRow
    {
        eMainMixMode mMain;
        tBytes mDefault;
    };
    // The mix that a second press falls back to depends on the main mix mode: {8, 0} with an LR
    // main, {0, 0} with none.
    for (const sRow& row : {sRow{eMainMixLR, {8, 0}}, sRow{eMainMixNone, {0, 0}}})
    {
        SCOPED_TRACE(int(row.mMain));
        // The configuration is set before the key is built and pressed, and the selected mix is
        // published afresh, so the second row does not inherit the state the first one left.
        mHelpers->MixerConfigurationChanged(TestMixerConfiguration(row.mMain));
        mBankSwitcher->Publish(cSelectedMix, {4, 1, 5});
        auto control = Build(cChannelBasedSoftSetting(eSoftFunctionMix, cMonoAux1, eRGBLEDCyan));
        ASSERT_NE(nullptr, dynamic_cast<cMixSoftControl*>(control.get()));
        EXPECT_EQ(eRGBLEDCyan, mLEDs.Colour(3)) << "its mix is selected";
        mBankSwitcher->ClearReceived();
        Press(*control);
        ASSERT_EQ(1u, mBankSwitcher->ReceivedOn(cSelectedMix).size());
        // Only type and number are compared; the rest of the message is left open here.
        EXPECT_EQ(row.mDefault, KeyOf(mBankSwitcher->ReceivedOn(cSelectedMix).back()));
        EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
        Press(*control);
        EXPECT_EQ(KeyBytes(cMonoAux1), KeyOf(mBankSwitcher->ReceivedOn(cSelectedMix).back()));
        EXPECT_EQ(eRGBLEDCyan, mLEDs.Colour(3));
    }
}

TEST_F(SurfaceSoftControlTest, DCAMixKeyInSpillResendsItsDCAAndStaysLit)
{
    // The name counts from one, so cDCA2, with number 2, belongs to group 03.
    cByteProbe strip("Surface Strip, DCA Group 03", 60);
    mBankSwitcher->Publish(cSelectedMix, KeyBytes(cDCA2));
    mBankSwitcher->Publish(cSpillActive, {1});
    auto control = Build(cChannelBasedSoftSetting(eSoftFunctionMix, cDCA2, eRGBLEDRed));
    auto* mix = dynamic_cast<cMixSoftControl*>(control.get());
    ASSERT_NE(nullptr, mix);
    EXPECT_TRUE(mix->InSpillMode());
    EXPECT_EQ(eRGBLEDRed, mLEDs.Colour(3));

    mBankSwitcher->ClearReceived();
    Press(*control);
    // Outside spill a second press would leave the mix; here the same DCA is sent once more, and
    // the whole list is compared so a further message would fail.
    EXPECT_EQ((std::vector<tBytes>{{13, 2, 2}}), mBankSwitcher->ReceivedOn(cSelectedMix));
    EXPECT_EQ(eRGBLEDRed, mLEDs.Colour(3));

    // The DCA strip's Mix-key LED drives the key's LED.
    strip.Publish(4149, {0});
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
}

TEST_F(SurfaceSoftControlTest, PAFLOnlyCombinationWithASceneTogglesPAFLAndRecallsWhenTurnedOn)
{
    UWORD paflMethod = 0;
    auto pafl = PAFLProbe(cInput3, paflMethod);
    // The current scene is 5 while the key's scene is 12, so the first press has a scene to
    // recall.
    mSceneManager->Publish(PARAMETER_BASE, Word(5));
    auto control = Build(cPAFLComboSoftSetting(cInput3, ePAFLComboPAFLOnly, 12, eRGBLEDYellow, 0, false));
    ASSERT_NE(nullptr, dynamic_cast<cPAFLComboSoftControl*>(control.get()));
    mBankSwitcher->ClearReceived();

    Press(*control);
    EXPECT_EQ(std::vector<tBytes>{{1}}, pafl->ReceivedOn(paflMethod));
    EXPECT_EQ(std::vector<tBytes>{Word(12)}, mSceneManager->ReceivedOn(PARAMETER_BASE));
    EXPECT_EQ(0u, mBankSwitcher->ReceivedCount()) << "type 3 selects nothing";
    EXPECT_EQ(eRGBLEDYellow, mLEDs.Colour(3));

    // Another scene recalled: the key goes dark though PAFL stays on.
    mSceneManager->Publish(PARAMETER_BASE, Word(13));
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));

    // Pressed again it turns on by recalling its scene (PAFL is still on);
    // the next press turns PAFL off and recalls nothing.
    mSceneManager->ClearReceived();
    Press(*control);
    // This list was not cleared, so the single {1} is still the one from the first press: no
    // second PAFL message went out. The scene list was cleared, so its {12} is new.
    EXPECT_EQ(std::vector<tBytes>{{1}}, pafl->ReceivedOn(paflMethod));
    EXPECT_EQ(std::vector<tBytes>{Word(12)}, mSceneManager->ReceivedOn(PARAMETER_BASE));
    EXPECT_EQ(eRGBLEDYellow, mLEDs.Colour(3));
    Press(*control);
    // Turning off adds {0} to the PAFL list, while the scene list stays at the one recall made by
    // the previous press.
    EXPECT_EQ((std::vector<tBytes>{{1}, {0}}), pafl->ReceivedOn(paflMethod));
    EXPECT_EQ(1u, mSceneManager->ReceivedOn(PARAMETER_BASE).size());
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
}

TEST_F(SurfaceSoftControlTest, FullCombinationGoesDarkWhenAnotherChannelIsSelected)
{
    UWORD paflMethod = 0;
    auto pafl = PAFLProbe(cInput3, paflMethod);
    // This setting is built without a scene number, so turning the key on must leave the scene
    // manager untouched.
    auto control = Build(cPAFLComboSoftSetting(cInput3, ePAFLComboSelMixPAFL, eRGBLEDBlue, 0, false));
    Press(*control);
    EXPECT_EQ(std::vector<tBytes>{{1}}, pafl->ReceivedOn(paflMethod));
    EXPECT_EQ((std::vector<tBytes>{{1, 3, 3}}), mBankSwitcher->ReceivedOn(cSelectedChannel));
    // at(0) throws if no mix message arrived, so the test fails cleanly instead of reading an
    // empty list.
    EXPECT_EQ(KeyBytes(cInput3), KeyOf(mBankSwitcher->ReceivedOn(cSelectedMix).at(0)));
    EXPECT_EQ(0u, mSceneManager->ReceivedCount()) << "no scene number";
    EXPECT_EQ(eRGBLEDBlue, mLEDs.Colour(3));

    mBankSwitcher->Publish(cSelectedChannel, {1, 4, 4});
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
    // Going dark is a matter of the LED only: the list still holds just the {1} of the press, with
    // no {0} after it.
    EXPECT_EQ(1u, pafl->ReceivedOn(paflMethod).size()) << "PAFL stays on";
}

TEST_F(SurfaceSoftControlTest, DCACombinationInSpillFollowsTheSpillChannel)
{
    UWORD paflMethod = 0;
    auto pafl = PAFLProbe(cDCA2, paflMethod);
    mBankSwitcher->Publish(cSpillActive, {1});
    // In spill the key is compared with the spill channel, which starts as DCA 5, so the key for
    // DCA 2 begins turned off and the press turns it on.
    mBankSwitcher->Publish(cSpillChannel, KeyBytes({eChannelStripDCA, 5}));
    auto control = Build(cPAFLComboSoftSetting(cDCA2, ePAFLComboMixPAFL, eRGBLEDWhite, 0, false));
    mBankSwitcher->ClearReceived();
    Press(*control);
    EXPECT_EQ((std::vector<tBytes>{{13, 2, 2}}), mBankSwitcher->ReceivedOn(cSelectedMix)) << "turned on: spill it";
    EXPECT_EQ(eRGBLEDWhite, mLEDs.Colour(3));

    // The spill channel reported back as another DCA: not lit.
    mBankSwitcher->Publish(cSpillChannel, KeyBytes({eChannelStripDCA, 6}));
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
}

TEST_F(SurfaceSoftControlTest, SceneKeysPressAndReleaseTheirSceneSelectParameter)
{
    struct sRow
    {
        std::unique_ptr<cSoftSetting> mSetting;
        UWORD mMethod;
    };
    // The method numbers do not follow the order of the modes: new is 4105 and update 4104. The
    // flag of the go setting picks 4097 when true and 4098 when false.
    sRow rows[] = {
        {std::make_unique<cSceneGoSoftSetting>(true, eRGBLEDRed), 4097},
        {std::make_unique<cSceneGoSoftSetting>(false, eRGBLEDRed), 4098},
        {std::make_unique<cSceneControlSoftSetting>(eSceneControlStore, eRGBLEDRed), 4102},
        {std::make_unique<cSceneControlSoftSetting>(eSceneControlNew, eRGBLEDRed), 4105},
        {std::make_unique<cSceneControlSoftSetting>(eSceneControlUpdate, eRGBLEDRed), 4104},
        {std::make_unique<cSceneControlSoftSetting>(eSceneControlNext, eRGBLEDRed), 4099},
        {std::make_unique<cSceneControlSoftSetting>(eSceneControlPrevious, eRGBLEDRed), 4100},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mMethod);
        mSceneSelect->ClearReceived();
        auto control = Build(*row.mSetting);
        ASSERT_NE(nullptr, dynamic_cast<cSceneControlSoftControl*>(control.get()));
        Press(*control);
        // Unlike the toggling keys, these send both edges, 1 on the press and 0 on the release.
        // The total of two then shows that no other parameter was written.
        EXPECT_EQ((std::vector<tBytes>{{1}, {0}}), mSceneSelect->ReceivedOn(row.mMethod));
        EXPECT_EQ(2u, mSceneSelect->ReceivedCount());
        // The echo of the key changes nothing.
        mSceneSelect->Publish(row.mMethod, {1});
        Pump();
        EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
    }
    // The capture has to exist before the call whose trace it checks. An unknown mode, here 9,
    // gives 0, which is no method number in the table above.
    cTraceCapture capture;
    EXPECT_EQ(0, cSceneControlSoftControl::GetSceneControlParameter(9));
    EXPECT_TRUE(capture.Contains("Invalid scene control mode"));
}

TEST_F(SurfaceSoftControlTest, SpillKeyTogglesOnTheSwitchAndAnLEDPositionIsNeverLinked)
{
    // Spill is active before either key is built, so the dark LED 4 comes from the LED position
    // and not from the state.
    mBankSwitcher->Publish(cSpillActive, {1});
    auto onSwitch = Build(cSpillsSoftSetting(eRGBLEDMagenta), 3, false);
    auto onLED = Build(cSpillsSoftSetting(eRGBLEDMagenta), 4, true);
    EXPECT_EQ(eRGBLEDMagenta, mLEDs.Colour(3));
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(4));
    // The control's name must appear in no recorded line. The names contain the index and the
    // function ID, so the different index is what tells this key from the one on the switch.
    for (const std::string& line : mRecorder->Lines())
        EXPECT_EQ(std::string::npos, line.find(onLED->GetName())) << line;

    Press(*onSwitch);
    // Spill was on, so the press sends {0}, and the release adds nothing.
    EXPECT_EQ(std::vector<tBytes>{{0}}, mBankSwitcher->ReceivedOn(cSpillActive));
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
    mBankSwitcher->Publish(cSpillActive, {1});
    Pump();
    EXPECT_EQ(eRGBLEDMagenta, mLEDs.Colour(3));
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(4));
}

TEST_F(SurfaceSoftControlTest, FactoryHandsOtherFunctionsOnAndRefusesMissingInputs)
{
    auto midi = Build(cCustomMIDISoftSetting({0x90, 1, 2}, {}, eRGBLEDRed));
    EXPECT_NE(nullptr, dynamic_cast<cCustomMIDISoftControl*>(midi.get()));
    auto unused = Build(cUnusedSoftSetting(eRGBLEDOff), 5);
    EXPECT_NE(nullptr, dynamic_cast<cUnusedSoftControl*>(unused.get()));

    ExpectMissingInputsRefused(mFactory);
}

TEST_F(SurfaceSoftControlTest, IPControllerFactoryAddsLayerAndViewKeysOfItsManager)
{
    struct sRow
    {
        UBYTE mModel, mNumber;
        const char* mManager;
    };
    // The manager's number is printed counting from one with two digits, so number 4 becomes 05,
    // and the model picks the name before it.
    for (const sRow& row : {sRow{0, 0, "Surface Lumbra Manager 01"}, sRow{1, 4, "Surface Fennix Manager 05"}})
    {
        const cIPCtlrSurfaceSoftControlFactory factory(row.mModel, row.mNumber);
        char manager[64];
        factory.GetManagerName(manager, sizeof manager);
        EXPECT_STREQ(row.mManager, manager);
    }
    const cIPCtlrSurfaceSoftControlFactory factory(1, 0);
    const cIPCtlrLayerSoftSetting layer(eSoftFunctionIPCtlrLayer, 2, eRGBLEDGreen);
    const cIPCtlrLCDViewSoftSetting view(eSoftFunctionIPCtlrLCDView, eRGBLEDGreen);
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, cInput3, eRGBLEDGreen);
    // The factory is called directly so the test can pass its own name prefix. It returns raw
    // pointers that the caller owns, hence the immediate wrapping.
    std::unique_ptr<cSoftControl> controls[] = {
        std::unique_ptr<cSoftControl>(factory.FromSoftSetting(&layer, 0, false, &mLEDs, "Fennix", mHelpers.get())),
        std::unique_ptr<cSoftControl>(factory.FromSoftSetting(&view, 1, false, &mLEDs, "Fennix", mHelpers.get())),
        std::unique_ptr<cSoftControl>(factory.FromSoftSetting(&sel, 2, false, &mLEDs, "Fennix", mHelpers.get())),
    };
    EXPECT_NE(nullptr, dynamic_cast<cIPCtlrLayerSoftControl*>(controls[0].get()));
    EXPECT_NE(nullptr, dynamic_cast<cIPCtlrLCDViewSoftControl*>(controls[1].get()));
    // A function that is not special to the IP controller still yields the ordinary surface
    // control.
    EXPECT_NE(nullptr, dynamic_cast<cSelSoftControl*>(controls[2].get()));
    // The text passed to the factory replaces the "Surface" seen in the names from the other
    // factory, and the index 1 follows it.
    EXPECT_STREQ("Fennix Soft Switch Control 1 : Function ID 20", controls[1]->GetName());
}
} // namespace SurfaceSoftControlsTest
