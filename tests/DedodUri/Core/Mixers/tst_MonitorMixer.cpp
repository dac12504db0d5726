#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cMonitorMixer.h"
#include "DedodUri/Core/Mixers/cMonitorMixerDriver.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "cMixerProbeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MonitorMixerTest
{
using tMonitorReports = std::vector<std::pair<UWORD, UWORD>>;

// Takes an int so that callers can write the headroom or the dimming as a sum. The result has to
// fit 16 bits before the cast: -26603 - 6164 = -32767 just does.
ULONG MonitorSd23(int level)
{
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(level), 0, 0));
}

// The largest positive 24-bit word, one step short of 2^23, which a signed 24-bit word cannot
// hold.
constexpr ULONG cMonitorUnityWord = 0x7FFFFF;

// An input-side mixer whose PAFL activity a test sets, so that the DCA object
// sees a bus listened to.
class cMonitorListeningMixer : public iDCAInputSideMixer
{
public:
    void SetDCAGroupGain(UBYTE, GAIN) override {}
    void SetDCAGroupMute(UBYTE, bool) override {}
    void SetDCAGroupPAFLState(UBYTE, UBYTE, bool) override {}
    void CancelPAFLs(UBYTE, bool) override {}
    // The bus is checked before it is used as an index, so a bus beyond the two reads as not
    // listened to.
    bool GetGlobalPAFLActive(UBYTE bus) const override { return bus < 2 && mActive[bus]; }
    void SetAFLMode(bool, UBYTE) override {}
    bool AreAnyInputsInDCAGroup(UBYTE) const override { return false; }
    bool mActive[2] = {};
};
}

using namespace MonitorMixerTest;

// "Monitor Mixer" on its driver and the monitor cores of a DSP manager whose
// rings the test reads, with a real DCA object (two PAFL buses) and a
// listening input mixer stand-in attached to it.
class MonitorMixer : public cMixerProbeFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // Has to be set before Build, which hands the configuration to the DCA object.
        mConfiguration.mNumberOfPAFLs = 2;
        mBus.reset(new cUSBManager("", ""));
        mDSP.reset(new cDSPManager(mBus.get()));
        mProbe.reset(new cProbeObject("Monitor listener", 16));
        mSender.reset(new cProbeObject("Monitor sender", 16));
        Build();
    }
    void TearDown() override
    {
        Destroy();
        mProbe.reset();
        mSender.reset();
        mDSP.reset();
        mBus.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Builds (or rebuilds, on the same storage file) the DCA object and the monitor mixer.
    void Build()
    {
        // Calling reset with a new object constructs it before the old one is deleted. Without
        // this step two storage managers would have Engine.sram open at once, and the new one
        // might miss the last settings.
        Destroy();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Engine.sram"), 0x4000, false, true));
        mDCAs.reset(new cDCALevelsAndMutes(*mStorage, mRecallFilter, mUpdateFilter, mConfiguration));
        mDCAs->AttachInputMixer(&mInputs);
        mDriver.reset(new cMonitorMixerDriver(mDSP->GetMonitorDSP(0), mDSP->GetMonitorDSP(1), *mStorage,
                                              static_cast<iAudioCoreDCAs*>(mDCAs.get())));
        Pump();
    }
    void Destroy()
    {
        // The driver uses the DCA object and the storage, and the DCA object uses the storage, so
        // they go in that order. On the first Build all three are still null and the resets do
        // nothing.
        mDriver.reset();
        mDCAs.reset();
        mStorage.reset();
        Pump();
    }
    cMonitorMixer& Mixer() const { return *mDriver->GetMixer(); }

    // Every Y write of the monitor cores since the last call, in order, as ((core, address), word).
    std::vector<std::pair<std::pair<int, ULONG>, ULONG>> TakeWrites()
    {
        std::vector<std::pair<std::pair<int, ULONG>, ULONG>> writes;
        // Core 0 is drained completely before core 1, so the order in the result is that of the
        // writes within a core but says nothing about the timing between the two.
        for (UBYTE core = 0; core < 2; ++core)
        {
            cDSPM5637x* dsp = mDSP->GetMonitorDSP(core);
            for (const sDSPCommand& command : dsp->GetDriver()->DrainCommands(dsp->GetCoreIndex()))
                writes.push_back({{core, command.mCommand - cDSPM5637x::cWriteY}, command.mData});
        }
        return writes;
    }
    ULONG TrimWord(int core)
    {
        // Returned when the core's trim was not written, which keeps a missing write apart from a
        // trim of zero. TakeWrites empties both cores, so the other bus's trim cannot be asked for
        // afterwards.
        ULONG word = 0xDEAD;
        for (const auto& write : TakeWrites())
            if (write.first == std::make_pair(core, cMonitorMixerDriver::cPFLTrimAddress))
                word = write.second;
        return word;
    }

    cNetObject& ProbedObject() override { return Mixer(); }
    void SendGain(UWORD method, GAIN gain) { SendWord(method, GainToUWORD(gain)); }
    // Bus b listened to (or not) from the input side, as the DCA object works it out.
    void Listen(UBYTE bus, bool on)
    {
        mInputs.mActive[bus] = on;
        // Changing mActive has no effect by itself. This call makes the DCA object read the
        // activity again, and from there the trim of the bus is rewritten.
        mDCAs->SetPAFLActiveLEDS(bus);
        Pump();
    }

    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    cMonitorListeningMixer mInputs;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDCALevelsAndMutes> mDCAs;
    std::unique_ptr<cMonitorMixerDriver> mDriver;
};

TEST_F(MonitorMixer, ConstructionWritesBothLevelsAndBothTrimsFromTheDefaults)
{
    Destroy();
    TakeWrites();
    Build();
    EXPECT_STREQ(Mixer().GetName(), "Monitor Mixer");
    // Level and mute for wedge and IEM, two PFL trims, dim on talkback and talkback active make
    // eight.
    EXPECT_EQ(Mixer().GetNumberOfParameters(), 8);
    const ULONG zeroDB = cMonitorMixerDriver::MonitorLevelWord(0);
    const std::vector<std::pair<std::pair<int, ULONG>, ULONG>> expected = {
        {{0, 2222}, zeroDB}, {{0, 2223}, zeroDB}, {{0, 2221}, cMonitorUnityWord}, {{1, 2221}, cMonitorUnityWord}};
    EXPECT_EQ(TakeWrites(), expected);
    // 0 dB sits 20 log10 16 dB below unity: 2^23 / 16 within one step of the lookup (0.1 dB).
    EXPECT_NEAR(double(zeroDB), 524288.0, 524288.0 * (std::pow(10.0, 0.1 / 20.0) - 1.0));
}

TEST_F(MonitorMixer, LevelWord_OffBelowTheLowestLevelAndUnityAtTheHeadroom)
{
    struct sCase
    {
        GAIN mLevel;
        ULONG mWord;
    };
    // The headroom of 6164 is 24.08 dB at 256 steps to the dB. -26604 - 6164 = -32768 reaches the
    // bottom of the 16-bit range and counts as off, so -26603 is the lowest level with a
    // coefficient. From 6164 upwards the word stays at unity.
    const sCase cases[] = {
        {GAIN_OFF, 0},
        {-26604, 0},
        {-26603, MonitorSd23(-26603 - 6164)},
        {-26000, MonitorSd23(-26000 - 6164)},
        {-1536, MonitorSd23(-1536 - 6164)},
        {6164, cMonitorUnityWord},
        {32767, cMonitorUnityWord},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cMonitorMixerDriver::MonitorLevelWord(c.mLevel), c.mWord) << c.mLevel;
    EXPECT_NE(cMonitorMixerDriver::MonitorLevelWord(-26000), 0u);
}

TEST_F(MonitorMixer, WedgeAndIEM_LevelsAreWrittenUnlessMutedAndEveryMessageIsRelayed)
{
    struct sOutput
    {
        const char* mName;
        UWORD mLevel;
        UWORD mMute;
        ULONG mAddress;
    };
    const sOutput outputs[] = {
        {"wedge", cMonitorMixer::cWedgeLevelMethod, cMonitorMixer::cWedgeMuteMethod, 2222},
        {"IEM", cMonitorMixer::cIEMLevelMethod, cMonitorMixer::cIEMMuteMethod, 2223},
    };
    for (const sOutput& o : outputs)
    {
        SCOPED_TRACE(o.mName);
        TakeWrites();
        Watch({o.mLevel, o.mMute});
        using tWrites = std::vector<std::pair<std::pair<int, ULONG>, ULONG>>;
        // -1536 is -6 dB, and with the headroom taken off the coefficient is looked up at -7700.
        SendGain(o.mLevel, -1536);
        EXPECT_EQ(TakeWrites(), (tWrites{{{0, o.mAddress}, MonitorSd23(-1536 - 6164)}}));
        SendByte(o.mMute, 1);
        EXPECT_EQ(TakeWrites(), (tWrites{{{0, o.mAddress}, 0}}));
        // A level while muted is stored, not written.
        SendGain(o.mLevel, -2560);
        EXPECT_TRUE(TakeWrites().empty());
        SendByte(o.mMute, 0);
        // Unmuting writes the level that arrived during the mute, -2560, and not the -1536 that
        // was heard before it.
        EXPECT_EQ(TakeWrites(), (tWrites{{{0, o.mAddress}, MonitorSd23(-2560 - 6164)}}));
        EXPECT_EQ(TakeReports(),
                  (tMonitorReports{
                      {o.mLevel, GainToUWORD(-1536)}, {o.mMute, 1}, {o.mLevel, GainToUWORD(-2560)}, {o.mMute, 0}}));
        EXPECT_TRUE(mSender->ReceivedWith(o.mLevel).empty());
    }
}

TEST_F(MonitorMixer, PFLTrim_AppliesOnlyWhileTheBusListensPreFaderAndIsDimmedOnTalkback)
{
    struct sCase
    {
        const char* mName;
        GAIN mTrim;
        bool mListening;
        bool mAFL;
        bool mDim;
        bool mTalkback;
        ULONG mWord;
    };
    // Dimming takes 5120 off, which is 20 dB, and needs both the dim setting and active talkback.
    // The trim counts only in PFL: dimmed PFL gives -1536 - 5120 = -6656, while dimmed AFL starts
    // from 0 and gives -5120.
    const sCase cases[] = {
        {"PFL", -1536, true, false, false, false, MonitorSd23(-1536)},
        {"AFL", -1536, true, true, false, false, cMonitorUnityWord},
        {"nothing listened to", -1536, false, false, false, false, cMonitorUnityWord},
        {"above 0 dB saturates at unity", 1536, true, false, false, false, cMonitorUnityWord},
        {"dim without talkback", -1536, true, false, true, false, MonitorSd23(-1536)},
        {"talkback without dim", -1536, true, false, false, true, MonitorSd23(-1536)},
        {"dimmed PFL", -1536, true, false, true, true, MonitorSd23(-1536 - 5120)},
        {"dimmed AFL", -1536, true, true, true, true, MonitorSd23(-5120)},
        // -30000 - 5120 would wrap to a loud positive gain; it stays off.
        {"dimmed trim near off", -30000, true, false, true, true, 0},
    };
    for (UBYTE bus : {0, 1})
    {
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.mName) + " on bus " + std::to_string(bus));
            // The storage file keeps the settings of the previous case, so each case sends the
            // trim, the AFL mode, the dim setting and the talkback state again and relies on none
            // of them being at its default.
            Build();
            SendGain(UWORD(cMonitorMixer::cPFLTrimMethod + bus), c.mTrim);
            const UBYTE afl = c.mAFL;
            Post(mDCAs->GetHandle(), UWORD(cDCALevelsAndMutes::cInputAFLModeMethodBase + bus), &afl, 1);
            SendByte(cMonitorMixer::cDimOnTalkbackMethod, c.mDim);
            SendByte(cMonitorMixer::cTalkbackActiveMethod, c.mTalkback);
            // Drops the words the settings caused on their way, so the trim read below is the one
            // written when the DCA object worked out the activity.
            TakeWrites();
            Listen(bus, c.mListening);
            EXPECT_EQ(TrimWord(bus), c.mWord);
        }
    }
}

// Talkback starting or ending while both PFL buses listen dims or restores
// the second bus's trim as well as the first's.
TEST_F(MonitorMixer, TalkbackStartingOrEnding_RewritesTheTrimOfBothBuses)
{
    for (UBYTE bus : {0, 1})
    {
        SendGain(UWORD(cMonitorMixer::cPFLTrimMethod + bus), -1536);
        Listen(bus, true);
    }
    // Without this setting talkback would leave both trims at -1536 and the two passes below would
    // expect the same word.
    SendByte(cMonitorMixer::cDimOnTalkbackMethod, 1);
    for (bool talkback : {true, false})
    {
        SCOPED_TRACE(talkback ? "talkback on" : "talkback off");
        TakeWrites();
        SendByte(cMonitorMixer::cTalkbackActiveMethod, talkback);
        // One drain has to serve both cores, which TrimWord cannot do. The map keeps the last trim
        // of each core, and a bus that was not rewritten is simply missing from it, so the
        // comparison fails.
        std::map<int, ULONG> trims;
        for (const auto& write : TakeWrites())
            if (write.first.second == cMonitorMixerDriver::cPFLTrimAddress)
                trims[write.first.first] = write.second;
        const ULONG expected = MonitorSd23(talkback ? -1536 - 5120 : -1536);
        EXPECT_EQ(trims, (std::map<int, ULONG>{{0, expected}, {1, expected}}));
    }
}

TEST_F(MonitorMixer, DCAObjectAsksForTheTrimWhenTheAFLModeChanges)
{
    SendGain(cMonitorMixer::cPFLTrimMethod, -3072);
    Listen(0, true);
    // The trim in force while the bus listens before the fader. The mode change below is posted to
    // the DCA object alone, so the rewritten word shows that the object asks the monitor mixer for
    // the trim again.
    EXPECT_EQ(Mixer().PFLTrimLevel(0), -3072);
    TakeWrites();
    const UBYTE afl = 1;
    Post(mDCAs->GetHandle(), cDCALevelsAndMutes::cInputAFLModeMethodBase, &afl, 1);
    Pump();
    EXPECT_EQ(TrimWord(0), cMonitorUnityWord);
}

TEST_F(MonitorMixer, ControlMonitorChannels_FollowsTheSwitchesOfTheListenedChannel)
{
    struct sCase
    {
        bool mWedgeMuted;
        bool mIEMMuted;
        bool mWedge;
        bool mIEM;
        bool mWedgeMutedAfter;
        bool mIEMMutedAfter;
        tMonitorReports mReports;
    };
    constexpr UWORD wedge = cMonitorMixer::cWedgeMuteMethod;
    constexpr UWORD iem = cMonitorMixer::cIEMMuteMethod;
    // A channel with just one switch on unmutes that output and mutes the other, and the unmute is
    // reported first, whichever output it is. With both switches on both are unmuted, and with
    // neither the mutes stay as they were.
    const sCase cases[] = {
        {true, false, true, false, false, true, {{wedge, 0}, {iem, 1}}},
        {false, true, true, false, false, true, {}},
        {true, true, true, true, false, false, {{wedge, 0}, {iem, 0}}},
        {false, true, false, true, true, false, {{iem, 0}, {wedge, 1}}},
        {true, false, false, true, true, false, {}},
        {true, true, false, false, true, true, {}},
        {false, false, false, false, false, false, {}},
    };
    Subscribe(Mixer(), *mSender, wedge, wedge);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mWedgeMuted) + std::to_string(c.mIEMMuted) + " wedge " +
                     std::to_string(c.mWedge) + " IEM " + std::to_string(c.mIEM));
        SendByte(wedge, c.mWedgeMuted);
        SendByte(iem, c.mIEMMuted);
        Watch({wedge, iem});
        // The sender has to be cleared after the mutes are set up, so that the count below holds
        // only what ControlMonitorChannels sent.
        mSender->ClearReceived();
        TakeWrites();
        mDCAs->ControlMonitorChannels(c.mWedge, c.mIEM);
        EXPECT_EQ(TakeReports(), c.mReports);
        EXPECT_EQ(Mixer().GetSettings().mWedgeMute, c.mWedgeMutedAfter);
        EXPECT_EQ(Mixer().GetSettings().mIEMMute, c.mIEMMutedAfter);
        // Every subscriber hears the change, the sender of the mutes included.
        EXPECT_EQ(mSender->ReceivedWith(wedge).size(), c.mWedgeMuted != c.mWedgeMutedAfter ? 1u : 0u);
        const auto writes = TakeWrites();
        // Each changed mute writes one level word, and a mute that already had the wanted state
        // writes none.
        EXPECT_EQ(writes.size(), c.mReports.size());
    }
}

TEST_F(MonitorMixer, SettingsSurviveARestartAndANewSubscriberGetsThem)
{
    SendGain(cMonitorMixer::cWedgeLevelMethod, -768);
    SendByte(cMonitorMixer::cIEMMuteMethod, 1);
    SendGain(cMonitorMixer::cPFLTrimMethod + 1, -2560);
    SendByte(cMonitorMixer::cDimOnTalkbackMethod, 1);
    SendByte(cMonitorMixer::cTalkbackActiveMethod, 1);
    // Destroys the objects and builds them again on the same file, so the values read below can
    // only have come from the storage.
    Build();
    TakeWrites();
    // The dim setting is stored, but the talkback state is not: it was sent as 1 before the
    // restart and is off after it.
    EXPECT_FALSE(Mixer().IsTalkbackActive());
    struct sCase
    {
        UWORD mMethod;
        UWORD mLength;
        UWORD mValue;
    };
    // Levels and trims take two bytes and switches one. 0x8000 is a gain of 0, the default of the
    // values that were not set.
    const sCase cases[] = {
        {cMonitorMixer::cWedgeLevelMethod, 2, GainToUWORD(-768)},
        {cMonitorMixer::cWedgeMuteMethod, 1, 0},
        {cMonitorMixer::cIEMLevelMethod, 2, 0x8000},
        {cMonitorMixer::cIEMMuteMethod, 1, 1},
        {cMonitorMixer::cPFLTrimMethod, 2, 0x8000},
        {cMonitorMixer::cPFLTrimMethod + 1, 2, GainToUWORD(-2560)},
        {cMonitorMixer::cDimOnTalkbackMethod, 1, 1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        cProbeObject fresh("Monitor fresh subscriber", 16);
        Subscribe(Mixer(), fresh, c.mMethod, c.mMethod, true);
        const std::vector<cKVNetMessage> got = fresh.ReceivedWith(c.mMethod);
        ASSERT_EQ(got.size(), 1u);
        ASSERT_EQ(got[0].mLength, c.mLength);
        EXPECT_EQ(c.mLength == 2 ? got[0].GetDataBufferUWORD(0) : got[0].GetDataBufferUBYTE(0), c.mValue);
    }
    cProbeObject fresh("Monitor fresh subscriber", 16);
    Subscribe(Mixer(), fresh, cMonitorMixer::cTalkbackActiveMethod, cMonitorMixer::cTalkbackActiveMethod, true);
    // Talkback active is a passing state, so a new subscriber is told nothing, unlike for the
    // seven settings above.
    EXPECT_TRUE(fresh.ReceivedWith(cMonitorMixer::cTalkbackActiveMethod).empty());
}

TEST_F(MonitorMixer, TalkbackFollowsTheChannelMapper)
{
    // The probe takes the mapper's name and has to exist before Build, since the monitor mixer
    // subscribes to it while it is being built. Its parameter count is chosen so that the talkback
    // method is the last one it has.
    cProbeObject mapper("Channel Mapper", cMonitorMixer::cChannelMapperTalkbackMethod - PARAMETER_BASE + 1);
    Build();
    ASSERT_EQ(mapper.GetNumberOfInformListItems(cMonitorMixer::cChannelMapperTalkbackMethod), 1);
    SendByte(cMonitorMixer::cDimOnTalkbackMethod, 1);
    TakeWrites();
    cKVNetMessage talkback(1);
    talkback.mConnectionId = KVNet::cNoConnection;
    talkback.mDestination = KVNet::cNoHandle;
    talkback.mSource = mapper.GetHandle();
    talkback.mMethod = cMonitorMixer::cChannelMapperTalkbackMethod;
    talkback.SetDataBufferUBYTE(0, 1);
    mapper.InformOtherObjects(talkback);
    Pump();
    EXPECT_TRUE(Mixer().IsTalkbackActive());
    // The trim is at its default of 0 and no bus is listened to, yet the word is that of -5120:
    // dimming applies to the bus in that state as well.
    EXPECT_EQ(TrimWord(0), MonitorSd23(-5120));
}

TEST_F(MonitorMixer, ShortPayloadIsRefusedWithATraceAndNotRelayed)
{
    Watch({cMonitorMixer::cWedgeLevelMethod});
    TakeWrites();
    cTraceCapture capture;
    // A level needs two bytes and gets one, and the dim setting needs one and gets none. Each is
    // refused with a trace of its own, hence the count of two, and the wedge level keeps its
    // default of 0.
    SendByte(cMonitorMixer::cWedgeLevelMethod, 0x70);
    Send(cMonitorMixer::cDimOnTalkbackMethod, {});
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_TRUE(TakeWrites().empty());
    EXPECT_EQ(Mixer().GetSettings().mWedgeLevel, 0);
    EXPECT_EQ(capture.CountPrinted("Monitor Mixer parameter"), 2);
}
