/*
 * Drives the on-screen surface back end through its drivers, as the surface or a mouse click
 * would, and checks the texts, highlights, channels and link commands that result. Three fixtures
 * build on each other: the first gives the back end no UI manager holder, the second adds the
 * holder with its channels, the third posts bank contents for the Tab keys. The surface model has
 * to be set before the back end is built, since the soft key count follows it. Teardown runs the
 * other way round: the back end goes first, then the singletons it was built on.
 */
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBank.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlStrip.h"
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"
#include "ZEMEditor/OnScreenSurface/cUserInterfaceDialogWrapper.h"
#include "QtGUIComponents/KVNetDrivers/QmlControlsHarness.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace
{
// SetUp leaves the back end unbuilt, so that a test can start a recorder or change the model or
// the settings first and then call Build().
class SurfaceQmlBackEnd : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mData.IsValid());
        // No back end exists yet, so this clears assignments still queued before the test starts,
        // and the test's own flush then handles its own.
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        {
            // The inner block releases the poll lock before SetModel() takes a lock of its own.
            cSyscallPollLocker lock;
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
        }
        SetModel(eUnitTypeZEM216Surface);
    }
    void TearDown() override
    {
        // The back end is destroyed while discovery still exists. Assignments still queued after
        // that are run before the router fixture goes.
        mBackEnd.reset();
        cSurfaceDiscovery::DeleteInstance();
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        cRouterFixture::TearDown();
    }
    // Writes the unit type straight into the discovery object in place of a discovered surface. A
    // test that changes the model rebuilds the back end afterwards to see the new counts.
    static void SetModel(eUnitType type)
    {
        cSyscallPollLocker lock;
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetUnitType(type);
    }
    // The argument of reset() is evaluated first, so the new back end would be constructed while
    // the old one is still alive. Tests that rebuild therefore call mBackEnd.reset() beforehand.
    void Build() { mBackEnd.reset(new cSurfaceQmlBackEnd(mHolder)); }
    // The index counts from 0. The bank belongs to the current back end, so a pointer from here
    // must not be kept across a rebuild.
    cSurfaceQmlBank* Bank(int index) const { return mBackEnd->GetBanks()->at(index); }

    cTemporaryDataRoot mData;
    // The holder the back end is built on; none here.
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
};

// True when a recorded line begins with the given text. rfind() with position 0 can match at the
// very start only, so the rest of the line, such as the target of a link, may be left out of the
// expected text.
bool HasLine(const cLinkCommandRecorder& recorder, const std::string& start)
{
    const auto lines = recorder.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}
} // namespace

TEST_F(SurfaceQmlBackEnd, BanksStripsAndSoftKeysFollowTheSurfaceModel)
{
    // Has to exist before Build(), or links made during construction would be missed.
    cLinkCommandRecorder recorder;
    Build();
    // A fatal check, because the bank at index 1 is fetched below.
    ASSERT_EQ(mBackEnd->GetBanks()->count(), 3);
    EXPECT_EQ(mBackEnd->GetSoftkeySwitchDrivers()->count(), 26);
    EXPECT_EQ(mBackEnd->GetSoftkeyLedDrivers()->count(), 26);
    // Names count from 1 and the list from 0, so index 25 is soft key 26.
    EXPECT_EQ(mBackEnd->GetSoftkeySwitchDrivers()->at(25)->netObjectName(),
              "Editor Qml Control Surface Soft Key 26 Switch");
    // Strips are numbered across the surface: the second bank goes on at 13.
    const cSurfaceQmlBank& middle = *Bank(1);
    ASSERT_EQ(middle.GetStrips()->count(), 12);
    const cSurfaceQmlStrip& first = *middle.GetStrips()->at(0);
    EXPECT_EQ(first.GetStripNumber(), 13);
    EXPECT_EQ(qobject_cast<cQtSignalSlotSwitchDriver*>(first.muteSwitchDriver())->netObjectName(),
              "Editor Qml Control Surface Channel 13 Mute Switch");
    // This name counts differently from the mute switch's: the bank from 1 and the channel from 0
    // within its bank. Bank 2 channel 0 is thus the same strip as channel 13.
    EXPECT_EQ(qobject_cast<cQtSignalSlotSwitchNonPollingDriver*>(first.prePostSwitchDriver())->netObjectName(),
              "Editor Qml Control Surface Bank 2 Channel 0 PrePost Switch");

    // The links are queued while the back end is built, so the queue has to be run before the
    // recorder is searched.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    EXPECT_TRUE(HasLine(recorder, "Control Surface Channel 13 Mute Switch 0x1000 -> Editor Qml Control Surface "
                                  "Channel 13 Mute Switch"));
    // The highest numbers show that the links reach the end of the surface: three banks of 12
    // strips make rotary 36, and the last bank, layer and soft key follow.
    EXPECT_TRUE(HasLine(recorder, "Control Surface Channel Rotary 36 - Child 07 0x1002"));
    EXPECT_TRUE(HasLine(recorder, "Control Surface Fader Bank 03 Layer 06 Switch 0x1000"));
    EXPECT_TRUE(HasLine(recorder, "Control Surface User 26 LED 0x1000"));
    EXPECT_TRUE(HasLine(recorder, "Bank Switcher Manager 0x1018 -> Editor Qml Control Surface Spill Active Switch"));

    // The compact series has 19 soft keys.
    mBackEnd.reset();
    SetModel(eUnitTypeBrevixSurface);
    Build();
    EXPECT_EQ(mBackEnd->GetSoftkeySwitchDrivers()->count(), 19);
}

TEST_F(SurfaceQmlBackEnd, TheSelectedBankIsKeptAcrossRuns_TheEnlargedViewOnlyWithABank)
{
    Build();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr); // first run
    EXPECT_FALSE(mBackEnd->selectedBankVisible());
    mBackEnd->setSelectedBank(Bank(2));
    mBackEnd->setSelectedBankVisible(true);
    // Destroying the back end ends the first run; what the next one knows can come only from the
    // stored settings.
    mBackEnd.reset();
    Build();
    // Bank(2) is a new object here, so the comparison shows that the index was kept and looked up
    // again in the new bank list.
    EXPECT_EQ(mBackEnd->GetSelectedBank(), Bank(2));
    EXPECT_TRUE(mBackEnd->selectedBankVisible());

    // A bank the surface model no longer has: nothing selected, nothing enlarged.
    mBackEnd.reset();
    // Valid indexes are 0 to 2 on this model, so 7 matches no bank. The enlarged view was left on
    // by the run before, which shows that a missing bank overrides it.
    QSettings().setValue(QLatin1String(cSurfaceQmlBackEnd::cSelectedBankIndexKey), 7);
    Build();
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
    EXPECT_FALSE(mBackEnd->selectedBankVisible());
}

TEST_F(SurfaceQmlBackEnd, LayerKeysStepAndWrap)
{
    Build();
    cSurfaceQmlBank& bank = *Bank(0);
    auto* layers = bank.GetLayerSwitchDrivers();
    // Lights exactly one layer key and puts out the others, standing in for the surface's answer.
    // The current layer is read from the lit key, so each step needs a known start.
    const auto light = [&](int index) {
        for (int i = 0; i < layers->count(); ++i)
            layers->at(i)->setValue(i == index);
    };
    EXPECT_EQ(bank.GetCurrentLayerIndex(), -1);
    bank.changeCurrentLayerToNext(true); // none lit: nothing
    EXPECT_EQ(bank.GetCurrentLayerIndex(), -1);
    light(5);
    // False steps upwards: from 5, the last layer, it wraps to 0.
    bank.changeCurrentLayerToNext(false);
    EXPECT_TRUE(layers->at(0)->GetValue());
    light(0);
    // True steps downwards: from 0 it wraps to 5, and from 2 below it goes to 1.
    bank.changeCurrentLayerToNext(true);
    EXPECT_TRUE(layers->at(5)->GetValue());
    light(2);
    bank.changeCurrentLayerToNext(true);
    EXPECT_TRUE(layers->at(1)->GetValue());
}

TEST(SurfaceQmlStrip, PanWords)
{
    // 37 is the centre. Below it the text is L with 37 minus the value, so 36 gives L 1; above it
    // R with the value minus 37, so 74 gives R 37.
    const std::pair<UWORD, const char*> cases[] = {{0, "L 37"}, {36, "L 1"}, {37, "0"}, {38, "R 1"}, {74, "R 37"}};
    for (const auto& c : cases)
        EXPECT_EQ(cSurfaceQmlStrip::GetPanString(c.first), QLatin1String(c.second)) << c.first;
}

TEST_F(SurfaceQmlBackEnd, RotaryFunctionTextsAndSpill)
{
    Build();
    const QStringList texts = mBackEnd->rotaryFunctionTextList();
    // Fatal, since the entries are read by index below. Gain and Pan come first, the custom
    // rotaries start at index 2, and Sends is last.
    ASSERT_EQ(texts.size(), cSurfaceQmlBackEnd::cNumberOfRotaryFunctions);
    EXPECT_EQ(texts.front(), "Gain");
    EXPECT_EQ(texts.at(1), "Pan");
    EXPECT_EQ(texts.at(2), "Unused"); // no custom rotary manager: every custom rotary unused
    EXPECT_EQ(texts.back(), "Sends");

    // Spilling needs a DCA as spill channel: the switch alone does not.
    mBackEnd->GetSpillActiveDriver()->WriteSwitch(1);
    EXPECT_FALSE(mBackEnd->currentlySpilling());
    // A null spill channel with the switch still on must be accepted and must not start spilling.
    mBackEnd->ChangeSpillChannel(nullptr);
    EXPECT_FALSE(mBackEnd->currentlySpilling());
}

// The rotary LED's styles and the rotary function names by the values the
// surface sends, and the meters' ranges and steps.
TEST_F(SurfaceQmlBackEnd, TheStripsRotaryLEDStylesFunctionTextsAndMeters)
{
    Build();
    cSurfaceQmlStrip& strip = *Bank(0)->GetStrips()->at(2);
    // Values 1 to 7 act as a mix of red 1, green 2 and blue 4: 5 is red plus blue, hence magenta.
    // The 8 is one past white and falls back to black.
    const std::pair<int, const char*> styles[] = {{0, "BLACK"},   {1, "RED"},  {2, "GREEN"}, {3, "YELLOW"}, {4, "BLUE"},
                                                  {5, "MAGENTA"}, {6, "CYAN"}, {7, "WHITE"}, {8, "BLACK"}};
    for (const auto& s : styles)
    {
        strip.GetRotaryLEDDriver()->WriteSwitch(UWORD(s.first));
        EXPECT_EQ(strip.rotaryLEDStyle(), QLatin1String(s.second)) << s.first;
    }
    // The position in this table is the rotary type the surface sends, which is not the index in
    // the back end's function list: pan is type 4 here but function 1 there.
    const char* const texts[] = {
        "None",          "Gain",       "Trim",       "Balance",      "Pan", "Compressor Threshold",
        "HPF Frequency", "Direct Out", "Send Level", "Channel Level"};
    for (int type = 0; type < 10; ++type)
    {
        strip.GetRotaryTypeDriver()->WriteSwitch(UWORD(type));
        EXPECT_EQ(strip.currentRotaryFunctionText(), QLatin1String(texts[type])) << type;
    }

    struct sMeter
    {
        const char* mProperty;
        GAIN mBottom;
        GAIN mTop;
        GAIN mAttack;
        GAIN mDecay;
    };
    // The attack steps exceed the whole range, so one step is enough to reach the top. The channel
    // meter's decay of -768 needs 16 steps for its 12288, while the GR meter's decay covers its
    // range in one.
    const sMeter meters[] = {{"channelMeterDriver", -12288, 0, 32767, -768},
                             {"channelGRMeterDriver", -5120, 0, 32767, -32767}};
    for (const sMeter& m : meters)
    {
        SCOPED_TRACE(m.mProperty);
        // The meter is fetched by property name, as QML does. A misspelt or missing property gives
        // an invalid variant and so a null pointer, which the next check stops on.
        auto* meter = qobject_cast<cQtSignalSlotMeterDriver*>(strip.property(m.mProperty).value<QObject*>());
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->GetBottomOfMeter(), m.mBottom);
        EXPECT_EQ(meter->GetTopOfMeter(), m.mTop);
        EXPECT_EQ(meter->GetAttackStep(), m.mAttack);
        EXPECT_EQ(meter->GetDecayStep(), m.mDecay);
    }
}

TEST_F(SurfaceQmlBackEnd, TheStripShowsTheValueOfTheCurrentRotaryFunction)
{
    Build();
    cSurfaceQmlStrip& strip = *Bank(0)->GetStrips()->at(4);
    EXPECT_TRUE(strip.rotaryValue().isEmpty());  // no rotary function on the strip yet
    strip.GetRotaryTypeDriver()->WriteSwitch(1); // gain
    // 0 is the first entry of the function list, Gain. The value shown then comes from the strip's
    // rotary driver with the same index.
    mBackEnd->GetRotaryFunctionDriver()->SetValue(0);
    strip.GetRotaryDriver(0)->SetNetworkValue(30000);
    // The expected texts are made with the same format the strip should use, so the test checks
    // the choice of format and offset and not the wording of a gain.
    const cKVCCFormat gain(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES, false);
    EXPECT_EQ(strip.rotaryValue(), cSurfaceQmlStrip::GetValueString(gain, 30000, 0.0));
    // With the pad on, the shown gain is offset by -5120; the network value itself stays at 30000.
    strip.GetPadSwitchDriver()->WriteSwitch(1);
    EXPECT_EQ(strip.rotaryValue(), cSurfaceQmlStrip::GetValueString(gain, 30000, -5120.0));
    // Makes sure the two offsets give different texts. If they rounded to the same one, the pad
    // checks above would pass without proving anything.
    EXPECT_NE(cSurfaceQmlStrip::GetValueString(gain, 30000, -5120.0),
              cSurfaceQmlStrip::GetValueString(gain, 30000, 0.0));

    // One rotary function for all strips.
    mBackEnd->GetRotaryFunctionDriver()->SetValue(1);
    strip.GetRotaryTypeDriver()->WriteSwitch(4); // pan
    // Pan has its own driver at index 1, so the 30000 written to driver 0 must not show through.
    // 74 is 37 right of the centre.
    strip.GetRotaryDriver(1)->SetNetworkValue(74);
    EXPECT_EQ(strip.rotaryValue(), "R 37");
    // An unused custom rotary shows nothing.
    mBackEnd->GetRotaryFunctionDriver()->SetValue(3);
    EXPECT_TRUE(strip.rotaryValue().isEmpty());

    // Nothing has been written to this strip's LED driver, so this is the style before the surface
    // has sent one.
    EXPECT_EQ(strip.rotaryLEDStyle(), "BLACK");
    // The type the surface shows arrives from the network.
    strip.GetChannelTypeDriver()->WriteSwitch(eChannelStripMonoAux);
    EXPECT_EQ(strip.channelTypeName(), cProjectUIUtility::GetChannelTypeShortName(eChannelStripMonoAux, true));
    // The line above compares with the function that supplies the names, so two empty names would
    // also match; this rules that out.
    EXPECT_FALSE(strip.channelTypeName().isEmpty());
    // The text follows the rotary type, still 4, although the function driver now stands on an
    // unused custom rotary.
    EXPECT_EQ(strip.currentRotaryFunctionText(), "Pan");
    cTraceCapture trace;
    // The types run from 0 to 9, so 10 is the first one outside. It must give an empty text and a
    // trace, not a read past the names.
    strip.GetRotaryTypeDriver()->WriteSwitch(10);
    EXPECT_TRUE(strip.currentRotaryFunctionText().isEmpty());
    EXPECT_TRUE(trace.Contains("Rotary type out of range"));
}

namespace
{
// The back end beside the UI manager holder and its channel model.
class SurfaceQmlStripWithHolder : public SurfaceQmlBackEnd
{
protected:
    void SetUp() override
    {
        // Settings are redirected first, before the holder or the back end gets a chance to read
        // or write them.
        cTemporaryDataRoot::UseSandboxedSettings();
        SurfaceQmlBackEnd::SetUp();
        mConfiguration.mInput.mPairIsStereo[1] = 1; // inputs 3 and 4 (2 and 3 from 0) a stereo pair
        // The stereo pairs have to be in place before the holder and its channels come up. The
        // pointer refers to a member of this fixture, so TearDown() has to clear it.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->Init();
        mHolder->InitialEnquiryComplete("", "");
        // Comes last because the constructor is given mHolder, which would still be null any
        // earlier.
        Build();
    }
    void TearDown() override
    {
        // The back end was built on the holder, so it has to go before the holder is deleted. The
        // base TearDown() resets it again, which does nothing on an empty pointer.
        mBackEnd.reset();
        cUIManagerHolder::DeleteInstance();
        mHolder = nullptr;
        cProjectUIUtility::SetConfigurationSource(nullptr);
        SurfaceQmlBackEnd::TearDown();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    // Looked up on each call, so it stays right after a rebuild; a reference kept from before the
    // rebuild would not.
    cSurfaceQmlStrip& Strip() const { return *Bank(0)->GetStrips()->at(0); }
    // Emits the manager's signal directly, so the strips hear of the change without the surface
    // having sent anything.
    void SetNoSendsOnFaders(bool on) const { emit mHolder->GetUIBankSwitcherManager()->NewNoSendsOnFaders(on); }

    cTestConfigurationSource mConfiguration;
};
} // namespace

TEST_F(SurfaceQmlStripWithHolder, HighlightsFollowTheChannelTheMixAndNoSendsOnFaders)
{
    cChannel* input = Channel(eChannelStripInput, 0);
    cChannel* aux = Channel(eChannelStripMonoAux, 0);
    cChannel* group = Channel(eChannelStripMonoGroup, 0);
    cChannel* main = Channel(eChannelStripMain, 0);
    cChannel* dca = Channel(eChannelStripDCA, 0);
    ASSERT_TRUE(input && aux && group && main && dca);
    cSurfaceQmlStrip& strip = Strip();
    QSignalSpy levelSpy(&strip, &cSurfaceQmlStrip::highlightLevelChanged);

    // An input strip with an aux selected: a send with level and on switch.
    strip.SetChannel(input);
    // Set on the holder and not on the strip, to show that the strip hears of a new mix by itself.
    mHolder->SetCurrentMixChannel(aux);
    EXPECT_EQ(strip.GetMixChannel(), aux);
    EXPECT_TRUE(strip.highlightLevel());
    EXPECT_TRUE(strip.highlightPrePostOn());
    // Assigning the channel and then the mix must report one change in all, since the highlight
    // went on just once.
    EXPECT_EQ(levelSpy.count(), 1);
    // No sends on faders removes the level highlight only.
    SetNoSendsOnFaders(true);
    EXPECT_FALSE(strip.highlightLevel());
    EXPECT_TRUE(strip.highlightPrePostOn());
    SetNoSendsOnFaders(false);
    EXPECT_TRUE(strip.highlightLevel());

    struct sCase
    {
        cChannel* mChannel;
        cChannel* mMix;
        bool mLevel;
        bool mPrePostOn;
    };
    // The highlights are on when the first case starts, so that case also proves they are switched
    // off. The later ones check that they stay off, with a null channel or mix as well.
    const sCase cases[] = {
        {main, group, false, false}, // the main strip with a group as mix
        {main, input, false, false}, // nor with a channel of the input kind
        {input, main, false, false}, // the main as mix tints nothing
        {input, nullptr, false, false}, {nullptr, aux, false, false},
    };
    for (const sCase& c : cases)
    {
        strip.SetChannel(c.mChannel);
        // Given to the strip directly, past the holder, so that channel and mix can be paired
        // freely.
        strip.ChangeMixChannel(c.mMix);
        // The pointer difference is the index of the case and names it in a failure message.
        EXPECT_EQ(strip.highlightLevel(), c.mLevel) << &c - cases;
        EXPECT_EQ(strip.highlightPrePostOn(), c.mPrePostOn) << &c - cases;
    }
    // A DCA strip never shows the pre/post-on highlight.
    for (cChannel* mix : {aux, group})
    {
        strip.SetChannel(dca);
        strip.ChangeMixChannel(mix);
        EXPECT_FALSE(strip.highlightPrePostOn());
    }
}

TEST_F(SurfaceQmlStripWithHolder, EachCustomRotaryModeIsNamedInTheRotaryTexts)
{
    cUICustomRotaryManager* custom = mHolder->GetUICustomRotaryManager();
    ASSERT_NE(custom, nullptr);
    // Off comes last, so it must replace the name left by the mode before it. Only the send level
    // text shows the channel: number 2, counted from 0, reads as Aux 3.
    const std::pair<eCustomRotaryMode, const char*> modes[] = {
        {eCustomRotaryModeDirectOut, "Direct Out"},
        {eCustomRotaryModeSendLevel, "Send Level  Aux 3"},
        {eCustomRotaryModeHPFFrequency, "HPF Frequency"},
        {eCustomRotaryModeCompressorThreshold, "Compressor Threshold"},
        {eCustomRotaryModeChannelLevel, "Channel Level"},
        {eCustomRotaryModeOff, "Unused"},
    };
    for (const auto& mode : modes)
    {
        sCustomRotaryDefinition definition;
        definition.mMode = mode.first;
        definition.mChannel = sChannelStripKey(eChannelStripMonoAux, 2);
        // Custom rotary 2 appears at index 4 of the texts, behind Gain, Pan and custom rotaries 0
        // and 1.
        custom->SetCustomRotarySetting(eCustomRotaryId(2), definition);
        const QStringList texts = mBackEnd->rotaryFunctionTextList();
        ASSERT_EQ(texts.size(), 7);
        EXPECT_EQ(texts.at(4).toStdString(), mode.second);
        EXPECT_EQ(texts.at(0).toStdString(), "Gain");
        EXPECT_EQ(texts.at(1).toStdString(), "Pan");
        EXPECT_EQ(texts.at(6).toStdString(), "Sends");
    }
}

TEST_F(SurfaceQmlStripWithHolder, StripsStartOnTheCurrentMixWithoutChannels)
{
    cChannel* aux = Channel(eChannelStripMonoAux, 1);
    ASSERT_NE(aux, nullptr);
    // The mix is chosen before the rebuild, so no change signal reaches the new strips; they have
    // to take the current mix from the holder when they are made.
    mHolder->SetCurrentMixChannel(aux);
    mBackEnd.reset();
    Build();
    EXPECT_EQ(Strip().GetMixChannel(), aux);
    for (int b = 0; b < mBackEnd->GetBanks()->count(); ++b)
        for (int s = 0; s < Bank(b)->GetStrips()->count(); ++s)
            EXPECT_EQ(Bank(b)->GetStrips()->at(s)->GetChannel(), nullptr);
}

TEST_F(SurfaceQmlStripWithHolder, ThePadFollowsThePreampOfTheChannelsSocket)
{
    cLinkCommandRecorder recorder;
    cSurfaceQmlStrip& strip = Strip();
    cChannel* input = Channel(eChannelStripInput, 0);
    ASSERT_NE(input, nullptr);
    // Removes any source the input may already have, so that the strip starts without a socket.
    mHolder->GetAudioSendReceivePointManager()->PerformTaskSetTargetToHaveSource(eAudioTargetInputChannelSource, 0,
                                                                                 eAudioSourceNone, 0);
    strip.SetChannel(input);
    EXPECT_EQ(strip.GetPreampSocket(), nullptr); // no source: nothing to link
    // Patching the channel to a socket with a preamp links the pad to it.
    mHolder->GetAudioSendReceivePointManager()->PerformTaskSetTargetToHaveSource(eAudioTargetInputChannelSource, 0,
                                                                                 eAudioSourceDedodUriInput, 7);
    ASSERT_NE(strip.GetPreampSocket(), nullptr);
    ASSERT_TRUE(strip.GetPreampSocket()->HasPreamp());
    // Taken while the strip has a socket, because the name is still needed after the DCA has
    // cleared it.
    const std::string pad = strip.GetPreampSocket()->GetPreampName() + " 0x1003 -> ";
    // Looks for a line that starts with this preamp's pad and carries the wanted flag: "remove 0"
    // for a link made, "remove 1" for a link taken away.
    const auto linked = [&](bool remove) {
        const auto lines = recorder.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(pad, 0) == 0 && line.find(remove ? "remove 1" : "remove 0") != std::string::npos;
        });
    };
    EXPECT_TRUE(linked(false));
    // The recorder keeps its lines, so this has to be checked before the DCA. Otherwise the later
    // removal could not be told from an earlier one.
    EXPECT_FALSE(linked(true));
    // A DCA has no preamp: the pad's link goes.
    strip.SetChannel(Channel(eChannelStripDCA, 0));
    EXPECT_EQ(strip.GetPreampSocket(), nullptr);
    EXPECT_TRUE(linked(true));
}

TEST_F(SurfaceQmlStripWithHolder, AShorterKeyListLeavesNoStaleChannels)
{
    cSurfaceQmlBank& bank = *Bank(0);
    cChannel* const stale = Channel(eChannelStripDCA, 0);
    ASSERT_NE(stale, nullptr);
    // Each strip gets a channel that is not in the key list, so a strip the list fails to clear is
    // noticed.
    for (int i = 0; i < bank.GetStrips()->count(); ++i)
        bank.GetStrips()->at(i)->SetChannel(stale);
    cTraceCapture trace;
    // One key for a whole bank: the strip it covers still gets its channel, the mismatch is
    // traced, and the strips beyond the list are emptied.
    bank.ShowChannelStripKeys(QList<sChannelStripKey>{sChannelStripKey(eChannelStripInput, 0)});
    EXPECT_TRUE(trace.Contains("Size mismatch"));
    EXPECT_EQ(bank.GetStrips()->at(0)->GetChannel(), Channel(eChannelStripInput, 0));
    for (int i = 1; i < bank.GetStrips()->count(); ++i)
        EXPECT_EQ(bank.GetStrips()->at(i)->GetChannel(), nullptr) << "strip " << i;
}

namespace
{
// One strip the surface is to show; layer and strip count from 0.
struct sShownKey
{
    UBYTE mLayer;
    UBYTE mStrip;
    sChannelStripKey mKey;
};

// Bank 1 of the surface with strips shown on some of its layers, for Tab.
class SurfaceQmlTab : public SurfaceQmlStripWithHolder
{
protected:
    void SetUp() override
    {
        SurfaceQmlStripWithHolder::SetUp();
        // Input 3 has to be the right half of a pair, or Tab would rightly stop on layer B and the
        // expected layers would be wrong.
        ASSERT_TRUE(Channel(eChannelStripInput, 2)->IsLeftHandSide());
        ASSERT_FALSE(Channel(eChannelStripInput, 3)->IsLeftHandSide());
        cSurfaceQmlBank& bank = *Bank(0);
        const int strips = bank.GetStrips()->count();
        // What the surface shows: layer A strip 1, B strip 4 the right half of a
        // pair, C strip 5, E strip 3; the rest empty.
        const sShownKey shown[] = {{0, 0, {eChannelStripInput, 0}},
                                   {1, 4, {eChannelStripInput, 3}},
                                   {2, 5, {eChannelStripInput, 5}},
                                   {4, 3, {eChannelStripInput, 6}}};
        // Six layers of two bytes per strip make 12 bytes for each strip of the bank, 144 for 12
        // strips. Entries left at zero are the empty strips.
        std::vector<unsigned char> payload(std::size_t(12 * strips), 0);
        for (const sShownKey& each : shown)
        {
            // Keys lie layer after layer, type before number. Layer 2 strip 5 with 12 strips is at
            // 2 * (2 * 12 + 5) = 58, its number at 59.
            const std::size_t offset = std::size_t(2 * (each.mLayer * strips + each.mStrip));
            payload[offset] = UBYTE(each.mKey.mType);
            payload[offset + 1] = each.mKey.mNumber;
        }
        cUIBankSwitcherManager& banks = *mHolder->GetUIBankSwitcherManager();
        Post(banks.GetHandle(), cUIBankSwitcherManager::GetBankStripSettingsWithFreezeParameter(bank.GetBank()),
             payload.data(), int(payload.size()));
        // The posted message has to be delivered before the manager is asked for its keys.
        Pump();
        // Reads one key back through the manager to confirm that the payload was laid out as it
        // expects.
        ASSERT_EQ(banks.GetVisibleChannelStripKey(bank.GetBank(), 2, 5), sChannelStripKey(eChannelStripInput, 5));
        // Tab has to start with no bank selected, so that the first press must pick one.
        mBackEnd->setSelectedBank(nullptr);
    }
    // From layer A strip 1 selected: the layer key lit after the press; -1
    // when the surface was asked for none.
    int LitLayerAfter(const std::function<void()>& press) const
    {
        cSurfaceQmlBank& bank = *Bank(0);
        // Every call starts again from layer A, so the result does not depend on the press before.
        for (int layer = 0; layer < cSurfaceQmlBank::cNumberOfLayers; ++layer)
            bank.GetLayerSwitchDrivers()->at(layer)->setValue(layer == 0);
        bank.GetStrips()->at(0)->GetSelectSwitchDriver()->setValue(true);
        press();
        int lit = -1;
        // Layer 0 is left out because it was lit by hand above, so a press that stays on layer A
        // also gives -1. Counting down leaves the lowest lit layer in the result.
        for (int layer = cSurfaceQmlBank::cNumberOfLayers - 1; layer > 0; --layer)
            if (bank.GetLayerSwitchDrivers()->at(layer)->GetValue())
                lit = layer;
        return lit;
    }
};
} // namespace

// Tab walks the selected bank's strips layer by layer from the selected strip,
// passing over empty strips and right-hand halves of stereo pairs, and asks
// the surface for the layer it lands on.
TEST_F(SurfaceQmlTab, TabMovesAcrossTheLayersOfTheSelectedBank)
{
    // The first Tab selects the first bank, then a strip of it. From layer A
    // strip 1: forward passes over the right half on B to C; backward goes F, E.
    EXPECT_EQ(LitLayerAfter([&] { mBackEnd->tabPressed(); }), 2);
    EXPECT_EQ(mBackEnd->selectedBank(), Bank(0));
    // Starts from layer A strip 1 again, not from C. Going back wraps to F, which is empty, and
    // stops at E strip 3: layer 4.
    EXPECT_EQ(LitLayerAfter([&] { mBackEnd->backTabPressed(); }), 4);
}

// The keys as the main window's view hands them to the "Main" tab: Tab and
// Shift+Tab step the strips while the tab shows, nothing while it is hidden.
TEST_F(SurfaceQmlTab, TheMainTabsTabKeysStepTheStrips_OnlyWhileTheTabShows)
{
    // A static initialiser with comma operators, so the types are registered once per process even
    // if the test is run repeatedly.
    static const bool registered =
        (cQmlAssignmentsUtility::RegisterQmlType(), cQmlGeneralUtility::RegisterQmlType(),
         cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType(), cSurfaceQmlBackEnd::RegisterQmlType(),
         cTouchScreenImageCopy::RegisterQmlType(), cUserInterfaceDialogWrapper::RegisterQmlType(), true);
    (void)registered;
    ControlsTest::cControlsHarness harness;
    // Has to be set before the tab is created, as its backEnd binding looks up this name. The
    // context does not take ownership; the fixture still deletes the back end.
    harness.Engine()->rootContext()->setContextProperty(QStringLiteral("surfaceBackEnd"), mBackEnd.get());
    harness.Resize(1366, 980);
    QQuickItem* tab =
        harness.Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                      "OverviewTab { width: 1366; height: 980; backEnd: surfaceBackEnd }\n"));
    ASSERT_NE(tab, nullptr);
    // Key events sent to the view go to the item with active focus, so without this the tab would
    // not see them.
    tab->forceActiveFocus();
    ASSERT_TRUE(tab->hasActiveFocus());
    const auto key = [&](Qt::Key which, Qt::KeyboardModifiers modifiers) {
        // The key and modifiers are captured by value because the returned function runs after
        // they have gone out of scope. sendEvent() delivers at once, so the layer can be read as
        // soon as it returns.
        return [&harness, which, modifiers] {
            QKeyEvent press(QEvent::KeyPress, which, modifiers);
            QCoreApplication::sendEvent(harness.View(), &press);
            QKeyEvent release(QEvent::KeyRelease, which, modifiers);
            QCoreApplication::sendEvent(harness.View(), &release);
        };
    };
    EXPECT_EQ(LitLayerAfter(key(Qt::Key_Tab, Qt::NoModifier)), 2);
    EXPECT_EQ(mBackEnd->selectedBank(), Bank(0));
    // Qt usually reports Shift+Tab as Backtab, but it can also arrive as Tab with the Shift
    // modifier. Both have to step backwards.
    EXPECT_EQ(LitLayerAfter(key(Qt::Key_Backtab, Qt::ShiftModifier)), 4);
    EXPECT_EQ(LitLayerAfter(key(Qt::Key_Tab, Qt::ShiftModifier)), 4);

    tab->setVisible(false);
    EXPECT_EQ(LitLayerAfter(key(Qt::Key_Tab, Qt::NoModifier)), -1);
    // Removes the QML items while the back end they are bound to is still alive.
    harness.DestroyAll();
}
