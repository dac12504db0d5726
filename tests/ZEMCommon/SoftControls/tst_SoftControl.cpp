#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cSoftKeyTestProbe.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftControls/cSoftControlFactory.h"
#include "ZEMCommon/SoftControls/cTapTempoSoftControl.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace SoftControlTest
{
using namespace SoftKeyTest;

UWORD WordOf(const tBytes& bytes)
{
    return bytes.size() == 2 ? UWORD((bytes[0] << 8) | bytes[1]) : 0xFFFF;
}

const sChannelStripKey cInput3(eChannelStripInput, 3);
const sChannelStripKey cMonoAux1(eChannelStripMonoAux, 1);

class SoftControlTest : public cSoftControlFixture
{
protected:
    std::unique_ptr<cSoftControl> Build(const cSoftSetting& setting, UWORD index = 3, bool ledPosition = false)
    {
        return BuildWith(mFactory, setting, index, ledPosition);
    }
    void Press(cSoftControl& control)
    {
        control.SwitchStateChanged(true);
        Pump();
    }
    void Release(cSoftControl& control)
    {
        control.SwitchStateChanged(false);
        Pump();
    }
    void Send(const cNetObject& to, UWORD method, const tBytes& bytes)
    {
        Post(to.GetHandle(), method, bytes.data(), int(bytes.size()));
        Pump();
    }

    cSoftControlFactoryBase mFactory;
};

struct sMuteRow
{
    eSoftFunction mFunction;
    sChannelStripKey mKey;
    const char* mObject;
    UWORD mMuteMethod;
    bool mLitWhenMuted;
};

TEST_F(SoftControlTest, OnAndMuteLEDsFollowTheMuteThatComesBack)
{
    cByteProbe inputMixer("Input Mixer", 12000);
    cByteProbe dcas("DCA Levels and Mutes", 420);
    const sMuteRow rows[] = {
        {eSoftFunctionOn, cInput3, "Input Mixer", 12672 + 3, false},
        {eSoftFunctionMute, cInput3, "Input Mixer", 12672 + 3, true},
        {eSoftFunctionMuteGroup, {eChannelStripDCA, 25}, "DCA Levels and Mutes", 4128 + 25, true},
        {eSoftFunctionMuteGroupOn, {eChannelStripDCA, 25}, "DCA Levels and Mutes", 4128 + 25, false},
    };
    for (const sMuteRow& row : rows)
    {
        SCOPED_TRACE(row.mFunction);
        cByteProbe& probe = row.mKey.mType == eChannelStripInput ? inputMixer : dcas;
        probe.Publish(row.mMuteMethod, {0});
        probe.ClearReceived();
        mLEDs.mCalls.clear();
        auto control = Build(cChannelBasedSoftSetting(row.mFunction, row.mKey, eRGBLEDGreen));
        ASSERT_NE(nullptr, dynamic_cast<cMuteSoftControl*>(control.get()));

        // Synced at once: an "on" key of a channel that is not muted is lit.
        const eRGBLEDColours unmuted = row.mLitWhenMuted ? eRGBLEDOff : eRGBLEDGreen;
        EXPECT_EQ(unmuted, mLEDs.Colour(3));

        // A press sends the mute and leaves the LED until the mute comes back.
        Press(*control);
        Release(*control);
        EXPECT_EQ(std::vector<tBytes>{{1}}, probe.ReceivedOn(row.mMuteMethod));
        EXPECT_EQ(unmuted, mLEDs.Colour(3));
        probe.Publish(row.mMuteMethod, {1});
        Pump();
        EXPECT_EQ(row.mLitWhenMuted ? eRGBLEDGreen : eRGBLEDOff, mLEDs.Colour(3));

        // The next press unmutes.
        Press(*control);
        EXPECT_EQ(tBytes{0}, probe.ReceivedOn(row.mMuteMethod).back());
        control.reset();
        Pump();
        EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3)) << "a lit LED goes dark with its control";
    }
}

TEST_F(SoftControlTest, MuteControlRefusesAShortMessageAndTracesAWrongFunction)
{
    cTraceCapture capture;
    cMuteSoftControl control("Mute", cChannelBasedSoftSetting(eSoftFunctionTalkbackAssign, cInput3, eRGBLEDRed), 0,
                             false, &mLEDs, mHelpers.get());
    EXPECT_TRUE(capture.Contains("mFunction = 11"));
    Send(control, PARAMETER_BASE, {});
    EXPECT_TRUE(mLEDs.mCalls.empty());
    EXPECT_TRUE(capture.Contains("carries 0 bytes"));
    EXPECT_TRUE(control.InputConfigurationDependent());
    EXPECT_FALSE(control.MixerConfigurationDependent());
}

TEST_F(SoftControlTest, LevelUpStepsOnPressAndRepeatsWhileHeld)
{
    cByteProbe inputMixer("Input Mixer", 12000);
    const UWORD gain = 12288 + 3;
    inputMixer.Publish(gain, Word(0));
    auto control = Build(cLevelSoftSetting(eSoftFunctionLevelUp, cInput3, 0, 0x8A00, eRGBLEDRed));

    Press(*control);
    ASSERT_EQ(1u, inputMixer.ReceivedOn(gain).size());
    EXPECT_EQ(0x5800, WordOf(inputMixer.ReceivedOn(gain).back()));
    for (int tick = 0; tick < 11; ++tick)
        Tick();
    EXPECT_EQ(1u, inputMixer.ReceivedOn(gain).size()) << "no repeat before 12 ticks";
    Tick();
    EXPECT_EQ(0x5980, WordOf(inputMixer.ReceivedOn(gain).back()));
    for (int tick = 0; tick < 40; ++tick)
        Tick();
    const std::vector<tBytes> sent = inputMixer.ReceivedOn(gain);
    ASSERT_EQ(42u, sent.size());
    for (size_t i = 2; i < sent.size(); ++i)
    {
        const int expected = std::min(0x5980 + int(i - 1) * 384, 0x8A00);
        EXPECT_EQ(expected, WordOf(sent[i])) << i;
    }
    EXPECT_EQ(0x8A00, WordOf(sent.back()));

    Release(*control);
    for (int tick = 0; tick < 20; ++tick)
        Tick();
    EXPECT_EQ(42u, inputMixer.ReceivedOn(gain).size()) << "nothing after the release";
    EXPECT_TRUE(mLEDs.mCalls.empty());
}

TEST_F(SoftControlTest, LevelDownFallsToOffBelowTheLowestLevel)
{
    cByteProbe inputMixer("Input Mixer", 12000);
    const UWORD gain = 12288 + 3;
    inputMixer.Publish(gain, Word(0x5980));
    auto control = Build(cLevelSoftSetting(eSoftFunctionLevelDown, cInput3, 0, 0x8A00, eRGBLEDRed));
    Press(*control);
    Release(*control);
    Press(*control);
    Release(*control);
    EXPECT_EQ((std::vector<tBytes>{Word(0x5800), Word(0)}), inputMixer.ReceivedOn(gain));
}

TEST_F(SoftControlTest, LevelStepsKeepWithinTheLimits)
{
    struct sRow
    {
        eSoftFunction mFunction;
        UWORD mMinimum, mMaximum, mCurrent, mExpected;
    };
    const sRow rows[] = {
        {eSoftFunctionLevelUp, 0x6000, 0x7000, 0x6F00, 0x7000},   // capped at the maximum
        {eSoftFunctionLevelUp, 0x6000, 0x7000, 0x7000, 0x7000},   // at the maximum: no step
        {eSoftFunctionLevelUp, 0x6000, 0x7000, 0x0000, 0x6000},   // raised to the minimum
        {eSoftFunctionLevelUp, 0x0000, 0xFFFF, 0xFF00, 0xFFFF},   // no wrap at the top
        {eSoftFunctionLevelDown, 0x6000, 0x7000, 0x6100, 0x6000}, // held at the minimum
        {eSoftFunctionLevelDown, 0x6000, 0x7000, 0x5000, 0x0000}, // below the minimum: off
        {eSoftFunctionLevelDown, 0x0000, 0x7000, 0x0100, 0x0000}, // below one step
        {eSoftFunctionLevelDown, 0x0000, 0x7000, 0x9000, 0x7000}, // above the maximum
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.mFunction) + " from " + std::to_string(row.mCurrent));
        cLevelSoftControl control("Level",
                                  cLevelSoftSetting(row.mFunction, cInput3, row.mMinimum, row.mMaximum, eRGBLEDRed), 0,
                                  false, nullptr, mHelpers.get());
        Send(control, PARAMETER_BASE, Word(row.mCurrent));
        EXPECT_EQ(row.mCurrent, control.GetCurrentLevel());
        const UWORD result = row.mFunction == eSoftFunctionLevelUp ? control.IncreaseGain() : control.DecreaseGain();
        EXPECT_EQ(row.mExpected, result);
        EXPECT_EQ(row.mExpected, control.GetCurrentLevel());
    }
}

TEST_F(SoftControlTest, LevelLinksOnlyOnTheSwitchAndSendsLinkToTheSendGain)
{
    mRecorder->Clear();
    auto led = Build(cLevelSoftSetting(eSoftFunctionLevelUp, cMonoAux1, 0, 0x8000, eRGBLEDRed), 3, true);
    EXPECT_TRUE(mRecorder->Lines().empty());
    EXPECT_FALSE(led->AreAssignmentsMade());
    EXPECT_TRUE(led->MixerConfigurationDependent());
    EXPECT_FALSE(led->InputConfigurationDependent());

    auto send = Build(cSendLevelSoftSetting(eSoftFunctionSendLevelUp, cInput3, cMonoAux1, 0, 0x8000, eRGBLEDRed));
    ASSERT_EQ(1u, mRecorder->Lines().size());
    EXPECT_EQ(cLinkCommandRecorder::Line(
                  CreateLinkingCommand("Input Mixer", 39424 + 3 * 64 + 5, send->GetName(), PARAMETER_BASE, true, 0, 1)),
              mRecorder->Lines()[0]);
    EXPECT_EQ("Surface Soft Switch Control 3 : Function ID 9", std::string(send->GetName()));
    EXPECT_TRUE(send->MixerConfigurationDependent());
    EXPECT_TRUE(send->InputConfigurationDependent());

    // A send the configuration does not offer makes no link.
    mRecorder->Clear();
    auto invalid = Build(cSendLevelSoftSetting(eSoftFunctionSendLevelUp, cInput3,
                                               sChannelStripKey(eChannelStripMonoAux, 9), 0, 0x8000, eRGBLEDRed));
    EXPECT_TRUE(mRecorder->Lines().empty());
}

TEST_F(SoftControlTest, PAFLAndTalkbackLightOnPress)
{
    cByteProbe inputMixer("Input Mixer", 12000);
    cByteProbe mapper("Channel Mapper", 512);
    const UWORD pafl = 13568 + 1 + 3 * 10;
    const UWORD talkback = 4258 + 5;
    inputMixer.Publish(pafl, {0});
    mapper.Publish(talkback, {0});
    cTraceCapture capture;
    auto paflKey = Build(cPAFLSoftSetting(cInput3, eRGBLEDYellow, 1, true), 0);
    EXPECT_TRUE(capture.Contains("mFollowSurface NYI!"));
    auto talkbackKey = Build(cChannelBasedSoftSetting(eSoftFunctionTalkbackAssign, cMonoAux1, eRGBLEDBlue), 1);

    Press(*paflKey);
    Press(*talkbackKey);
    EXPECT_EQ(std::vector<tBytes>{{1}}, inputMixer.ReceivedOn(pafl));
    EXPECT_EQ(std::vector<tBytes>{{1}}, mapper.ReceivedOn(talkback));
    EXPECT_EQ(eRGBLEDYellow, mLEDs.Colour(0));
    EXPECT_EQ(eRGBLEDBlue, mLEDs.Colour(1));
    inputMixer.Publish(pafl, {0});
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(0));
}

TEST_F(SoftControlTest, CustomMIDISendsExactlyItsBytes)
{
    cByteProbe midi("Surface MIDI Manager", 2);
    const tBytes press{0x90, 0x40, 0x7F};
    const cCustomMIDISoftSetting setting(press, {}, eRGBLEDRed);
    auto control = Build(setting);
    auto led = Build(setting, 3, true);
    Press(*control);
    Release(*control);
    Press(*led);
    Release(*led);
    EXPECT_EQ(std::vector<tBytes>{press}, midi.ReceivedOn(PARAMETER_BASE + 1));
    EXPECT_EQ(1u, midi.ReceivedCount());
    EXPECT_TRUE(mLEDs.mCalls.empty());
}

TEST_F(SoftControlTest, SceneRecallKeyIsLitWhileItsSceneIsCurrent)
{
    cByteProbe scenes("Surface Scene Manager", 1);
    scenes.Publish(PARAMETER_BASE, Word(0));
    auto control = Build(cSceneRecallSoftSetting(5, eRGBLEDCyan));
    EXPECT_TRUE(mLEDs.mCalls.empty());
    scenes.Publish(PARAMETER_BASE, Word(5));
    Pump();
    EXPECT_EQ(eRGBLEDCyan, mLEDs.Colour(3));
    scenes.Publish(PARAMETER_BASE, Word(7));
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));

    Press(*control);
    EXPECT_EQ(std::vector<tBytes>{Word(5)}, scenes.ReceivedOn(PARAMETER_BASE));
    EXPECT_EQ(eRGBLEDCyan, mLEDs.Colour(3));
    EXPECT_EQ(5, static_cast<cSceneRecallSoftControl&>(*control).GetCurrentScene());
}

TEST_F(SoftControlTest, PAFLClearLightsWhileItsBusIsInUse)
{
    cByteProbe dcas("DCA Levels and Mutes", 420);
    dcas.Publish(4490 + 1, {1});
    auto control = Build(cPAFLClearSoftSetting(1, false, eRGBLEDWhite));
    EXPECT_EQ(eRGBLEDWhite, mLEDs.Colour(3));
    Press(*control);
    EXPECT_EQ(std::vector<tBytes>{{}}, dcas.ReceivedOn(4500 + 1));
    dcas.Publish(4490 + 1, {0});
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(3));
}

TEST_F(SoftControlTest, IPControllerLayerAndViewKeys)
{
    cByteProbe manager("IP Controller Manager 1", 16);
    manager.Publish(4106, {2});
    cIPCtlrLayerSoftControl layer("Layer", cIPCtlrLayerSoftSetting(eSoftFunctionIPCtlrLayer, 2, eRGBLEDGreen), 0, false,
                                  &mLEDs, manager.GetName());
    Pump();
    EXPECT_EQ(eRGBLEDGreen, mLEDs.Colour(0)) << "its layer is shown";
    manager.Publish(4106, {1});
    Pump();
    EXPECT_EQ(eRGBLEDOff, mLEDs.Colour(0));
    Press(layer);
    Release(layer);
    EXPECT_EQ(std::vector<tBytes>{{2}}, manager.ReceivedOn(4106));

    manager.Publish(4096, {0});
    cIPCtlrLCDViewSoftControl view("View", cIPCtlrLCDViewSoftSetting(eSoftFunctionIPCtlrLCDView, eRGBLEDMagenta), 1,
                                   false, &mLEDs, manager.GetName());
    EXPECT_EQ(eRGBLEDMagenta, mLEDs.Colour(1)) << "lit at once";
    Pump();
    EXPECT_TRUE(manager.ReceivedOn(4096).empty()) << "no sync either way";
    Press(view);
    Release(view);
    EXPECT_EQ((std::vector<tBytes>{{1}, {0}}), manager.ReceivedOn(4096));
    EXPECT_EQ(eRGBLEDMagenta, mLEDs.Colour(1));
}

TEST_F(SoftControlTest, FactoryBuildsTheKindOfEachFunction)
{
    const cSurfaceSoftSettingFactory settings;
    const std::map<int, const std::type_info*> kinds = {
        {eSoftFunctionOn, &typeid(cMuteSoftControl)},
        {eSoftFunctionMute, &typeid(cMuteSoftControl)},
        {eSoftFunctionPAFL, &typeid(cPAFLSoftControl)},
        {eSoftFunctionLevelUp, &typeid(cLevelSoftControl)},
        {eSoftFunctionLevelDown, &typeid(cLevelSoftControl)},
        {eSoftFunctionSendLevelUp, &typeid(cLevelSoftControl)},
        {eSoftFunctionSendLevelDown, &typeid(cLevelSoftControl)},
        {eSoftFunctionTalkbackAssign, &typeid(cTalkbackAssignSoftControl)},
        {eSoftFunctionTapTempo, &typeid(cTapTempoSoftControl)},
        {eSoftFunctionSceneRecall, &typeid(cSceneRecallSoftControl)},
        {eSoftFunctionCustomMIDI, &typeid(cCustomMIDISoftControl)},
        {eSoftFunctionPAFLClear, &typeid(cPAFLClearSoftControl)},
        {eSoftFunctionMuteGroup, &typeid(cMuteSoftControl)},
        {eSoftFunctionMuteGroupOn, &typeid(cMuteSoftControl)},
    };
    for (int function = 0; function < cNumberOfSoftFunctions; ++function)
    {
        SCOPED_TRACE(function);
        std::unique_ptr<cSoftSetting> setting(settings.CreateBlankSoftSetting(eSoftFunction(function)));
        ASSERT_NE(nullptr, setting);
        auto control = Build(*setting, 7, true);
        ASSERT_NE(nullptr, control);
        const auto kind = kinds.find(function);
        const std::type_info& expected = kind == kinds.end() ? typeid(cUnusedSoftControl) : *kind->second;
        const cSoftControl& built = *control;
        EXPECT_EQ(std::string(expected.name()), typeid(built).name());
        // The surface's settings do not hold the IP controllers' kinds: an
        // unused setting stands for those.
        EXPECT_EQ("Surface Soft LED Control 7 : Function ID " + std::to_string(setting->GetFunction()),
                  std::string(control->GetName()));
        EXPECT_TRUE(control->IsLEDPosition());
        EXPECT_EQ(7, control->GetIndex());
    }

    ExpectMissingInputsRefused(mFactory);
}

TEST_F(SoftControlTest, ControlKeepsItsOwnCopyOfTheSetting)
{
    auto setting = std::make_unique<cChannelBasedSoftSetting>(eSoftFunctionMute, cInput3, eRGBLEDRed);
    auto control = Build(*setting);
    const std::unique_ptr<cSoftSetting> copy(setting->CreateNewCopy());
    setting.reset();
    EXPECT_TRUE(control->GetSetting() == *copy);
    EXPECT_EQ(eRGBLEDRed, control->GetLEDColour());
    EXPECT_FALSE(control->GetRecreatePending());
}
} // namespace SoftControlTest

namespace SoftControlTest
{
TEST_F(SoftControlTest, LinksAreRemadeInPlaceForANewInputConfiguration)
{
    const sChannelStripKey input5(eChannelStripInput, 5);
    auto control = Build(cChannelBasedSoftSetting(eSoftFunctionMute, input5, eRGBLEDRed));
    mRecorder->Clear();
    control->CreateAssignments(1);
    EXPECT_FALSE(control->AreAssignmentsMade());
    sInputConfigurationSettings pairs;
    pairs.mPairIsStereo[2] = 1;
    mHelpers->InputConfigurationChanged(pairs);
    control->CreateAssignments(0);
    EXPECT_TRUE(control->AreAssignmentsMade());
    const std::string name = control->GetName();
    EXPECT_EQ((std::vector<std::string>{
                  cLinkCommandRecorder::Line(
                      CreateLinkingCommand("Input Mixer", 12672 + 5, name.c_str(), PARAMETER_BASE, true, 1, 1)),
                  cLinkCommandRecorder::Line(
                      CreateLinkingCommand("Input Mixer", 12672 + 4, name.c_str(), PARAMETER_BASE, true, 0, 1)),
              }),
              mRecorder->Lines());
    EXPECT_EQ(sChannelStripKey(eChannelStripInput, 4), static_cast<cChannelSoftControl&>(*control).GetOwnKey());
}
} // namespace SoftControlTest
