/*
 * Tests cDedodUriMIDIManager in two settings: alone, with recording preamps and a map of names,
 * and on an audio core with its mixers. Send posts MIDI bytes to the manager as an off-node
 * message from a watching probe, and the tests compare what the manager answers, reports or sets.
 * Messages are delivered by Pump, while changes that came in as MIDI reach the mixers at Tick, so
 * a mixer test needs both before it checks. The strip map is laid from a base channel, which is N
 * in the first fixture and 0 in the second.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cAnalogueInput.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/MIDI/cDedodUriMIDIManager.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"
#include "DedodUri/Core/MIDI/iMillisecondClock.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "MIDITestBytes.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "DedodUri/Core/Hardware/cRecordingAnalogueInputDriver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tEngineMIDIBytes = tMIDITestBytes;

// Every payload a probe got on one method, one string each.
std::vector<std::string> EngineMIDIPayloads(const cProbeObject& probe, UWORD method)
{
    std::vector<std::string> payloads;
    for (const cKVNetMessage& message : probe.ReceivedWith(method))
        payloads.push_back(MIDITestHex(message.Data(), message.mLength));
    return payloads;
}

// Names and colours kept in a map.
class cMapChannelNames : public iDedodUriMIDIChannelNames
{
public:
    // Gives null for a strip without a name. Otherwise the pointer leads into the map's own string
    // and holds only until that name is set again or the map goes.
    const char* GetChannelName(eChannelStripType type, UBYTE number) override
    {
        auto it = mNames.find({type, number});
        return it == mNames.end() ? nullptr : it->second.c_str();
    }
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name) override
    {
        // The text is copied, so the caller's buffer may change afterwards. A null name is not
        // allowed, since a std::string is assigned from it.
        mNames[{type, number}] = name;
    }
    // Reading through operator[] adds a colour of 0 for a strip that has none, so even a read
    // makes mColours grow. The tests that check mColours with empty() or count() therefore also
    // fail if the manager asks for the colour of a strip it should have refused.
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) override { return mColours[{type, number}]; }
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) override
    {
        mColours[{type, number}] = colour;
    }

    // An unnamed strip gives an empty string here, where GetChannelName gives null, so tests can
    // compare the result directly.
    std::string Name(eChannelStripType type, UBYTE number) const
    {
        auto it = mNames.find({type, number});
        return it == mNames.end() ? std::string() : it->second;
    }

    // Keyed by strip type and number, so input 5 and mono group 5 are separate entries.
    std::map<std::pair<int, int>, std::string> mNames;
    std::map<std::pair<int, int>, UBYTE> mColours;
};

// The header of every system-exclusive message of the protocol, up to and with byte 7.
tEngineMIDIBytes EngineSysex(std::initializer_list<UBYTE> rest)
{
    // The header fills bytes 0 to 7, so rest begins at byte 8 with the channel, then the command,
    // then what that command takes. EngineSysex({N, 9, 3, 0x40}) gives 8 + 4 + 1 = 13 bytes, with
    // the closing F7 at index 12.
    tEngineMIDIBytes bytes{0xF0,
                           cDedodUriMIDIManager::cSysexManufacturer[0],
                           cDedodUriMIDIManager::cSysexManufacturer[1],
                           cDedodUriMIDIManager::cSysexManufacturer[2],
                           0x50,
                           0x10,
                           0x01,
                           0x00};
    bytes.reserve(bytes.size() + rest.size() + 1);
    bytes.insert(bytes.end(), rest);
    bytes.push_back(0xF7);
    return bytes;
}
}

// The manager on a configuration of every kind of mix, without mixers: the
// map, the scenes, the tempo, the preamps, names and colours.
class EngineMIDIMap : public cRouterFixture
{
protected:
    // The base channel of the map. It is neither 0 nor the manager's answer for an unknown strip,
    // so a forgotten offset shows up. It must stay constexpr: 0xB0 | N and N + 1 are ints, and a
    // braced list of UBYTE takes them without a cast only as constant expressions.
    static constexpr UBYTE N = 2;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A failed assertion here ends SetUp early, and TearDown still runs with empty pointers,
        // which reset() accepts.
        ASSERT_TRUE(mTemp.isValid());
        // These counts decide which mixes exist. Mono group 10 has a place in the strip map but
        // not in this configuration, and the names test relies on that.
        mConfiguration.mNumberOfMonoGroups = 4;
        mConfiguration.mNumberOfStereoGroups = 2;
        mConfiguration.mNumberOfMonoAuxes = 4;
        mConfiguration.mNumberOfStereoAuxes = 2;
        mConfiguration.mNumberOfMonoFXSends = 2;
        mConfiguration.mNumberOfStereoFXSends = 2;
        mConfiguration.mMainMixMode = eMainMix51Surround;
        mConfiguration.mMainLRStereo = true;
        mConfiguration.mNumberOfMonoMatrices = 2;
        mConfiguration.mNumberOfStereoMatrices = 1;
        mConfiguration.mNumberOfPAFLs = 1;
        mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("Engine.sram"), 0x10000, false, true));
        // MIDI numbers the preamps of both drivers in one row: 0 to 63 are these mic sockets and
        // 64 onwards the expander's, so number 66 is expander socket 2. With 32 expander sockets,
        // number 104 names socket 40, which does not exist.
        mMicPres.reset(new cRecordingAnalogueInputDriver(*mStorage, "Mic", 64));
        mExpanderPres.reset(new cRecordingAnalogueInputDriver(*mStorage, "Expander", 32));
        mWatcher.reset(new cProbeObject("Engine MIDI watcher", cDedodUriMIDIManager::cNumberOfParameters));
        Build();
        // Done here and not in Build, so that a test that builds the manager again finds the
        // channel that was stored and not N.
        SetChannel(N);
    }
    void TearDown() override
    {
        // The manager goes first because it was given bare pointers to both preamp drivers.
        mManager.reset();
        mWatcher.reset();
        mMicPres.reset();
        mExpanderPres.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        sDedodUriMIDIManagerLinks links;
        // The manager gets the address and not a copy, and PairedMains changes mMainLRStereo later
        // without building the manager again.
        links.mConfiguration = &mConfiguration;
        links.mNames = &mNames;
        links.mMicPreDriver = mMicPres.get();
        links.mExpanderPreDriver = mExpanderPres.get();
        // Noted before the manager takes its storage. Putting the cursor back here and calling
        // Build again gives the next manager the same place, which is how a restart is played.
        mStorageCursor = mStorage->GetAllocationCursor();
        mManager.reset(new cDedodUriMIDIManager("MIDI Manager", links, *mStorage));
        // The watcher receives each parameter under the same method number as the manager sends
        // it, so ReceivedWith can be asked with the manager's own constants.
        for (UWORD method :
             {cMIDIManager::cOffNodeMethod, cDedodUriMIDIManager::cTempoMethod, cDedodUriMIDIManager::cSceneMethod})
            Subscribe(*mManager, *mWatcher, method, method);
        Pump();
    }
    void SetChannel(UBYTE channel)
    {
        Post(mManager->GetHandle(), cMIDIManager::cChannelMethod, &channel, 1);
        Pump();
    }
    void Send(const tEngineMIDIBytes& bytes)
    {
        // From the watcher, so that it is not relayed back to it.
        Post(mManager->GetHandle(), cMIDIManager::cOffNodeMethod, bytes.data(), int(bytes.size()),
             mWatcher->GetHandle(), 0);
        Pump();
    }
    // Holds what the manager itself sent as MIDI, one string for each message. Bytes given to Send
    // do not show up here, because the watcher is their sender.
    std::vector<std::string> SentOffNode() const { return EngineMIDIPayloads(*mWatcher, cMIDIManager::cOffNodeMethod); }

    // Declared first and so destroyed last: the storage that works on a file in this directory is
    // gone before the directory is removed.
    QTemporaryDir mTemp;
    sMixerConfigurationSettings mConfiguration;
    cMapChannelNames mNames;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::size_t mStorageCursor = 0;
    std::unique_ptr<cRecordingAnalogueInputDriver> mMicPres;
    std::unique_ptr<cRecordingAnalogueInputDriver> mExpanderPres;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cDedodUriMIDIManager> mManager;
};

TEST_F(EngineMIDIMap, StripMap_NamesEachStripOnItsChannelAndNumber)
{
    struct sRow
    {
        int mChannelOffset;
        UBYTE mNumber;
        sChannelStripKey mKey;
    };
    // Each row's first and last number, and the numbers just past the rows.
    const sRow rows[] = {
        {0, 0, {eChannelStripInput, 0}},
        {0, 127, {eChannelStripInput, 127}},
        {1, 0, {eChannelStripMonoGroup, 0}},
        {1, 63, {eChannelStripMonoGroup, 63}},
        {1, 64, {eChannelStripStereoGroup, 0}},
        {1, 95, {eChannelStripStereoGroup, 31}},
        {1, 96, {}},
        {1, 127, {}},
        {2, 0, {eChannelStripMonoAux, 0}},
        {2, 3, {eChannelStripMonoAux, 3}},
        {2, 63, {eChannelStripMonoAux, 63}},
        {2, 64, {eChannelStripStereoAux, 0}},
        {2, 65, {eChannelStripStereoAux, 1}},
        {2, 95, {eChannelStripStereoAux, 31}},
        {2, 96, {}},
        {3, 0, {eChannelStripMonoMatrix, 0}},
        {3, 1, {eChannelStripMonoMatrix, 1}},
        {3, 63, {eChannelStripMonoMatrix, 63}},
        {3, 64, {eChannelStripStereoMatrix, 0}},
        {3, 95, {eChannelStripStereoMatrix, 31}},
        {3, 96, {}},
        {3, 127, {}},
        {4, 0, {eChannelStripMonoFXSend, 0}},
        {4, 15, {eChannelStripMonoFXSend, 15}},
        {4, 16, {eChannelStripStereoFXSend, 0}},
        {4, 31, {eChannelStripStereoFXSend, 15}},
        {4, 32, {eChannelStripFXReturn, 0}},
        {4, 47, {eChannelStripFXReturn, 15}},
        {4, 48, {eChannelStripMain, 0}},
        {4, 53, {eChannelStripMain, 5}},
        {4, 54, {eChannelStripDCA, 0}},
        {4, 85, {eChannelStripDCA, 31}},
        {4, 86, {}},
        {4, 127, {}},
        {5, 0, {}},
        {-1, 0, {}},
    };
    for (const sRow& row : rows)
    {
        // The offset is an int so that -1 can be written; the sum is cast back to a channel, here
        // 2 - 1 = 1.
        const sChannelStripKey key = mManager->GetChannelStripKey(UBYTE(N + row.mChannelOffset), row.mNumber);
        EXPECT_EQ(key, row.mKey) << "channel N+" << row.mChannelOffset << " number " << int(row.mNumber);
        // Every strip maps back to where it came from.
        if (row.mKey.mType != eChannelStripNone)
        {
            EXPECT_EQ(mManager->GetMIDIChannelForChannelType(key.mType), N + row.mChannelOffset);
            EXPECT_EQ(cDedodUriMIDIManager::GetNoteNumberForChannel(key), row.mNumber);
        }
    }
    // The monitors and the MIDI strips have no MIDI channel or number.
    for (eChannelStripType type : {eChannelStripMonoWedge, eChannelStripStereoIEM, eChannelStripMIDI})
    {
        // A capture for each type, so that a trace left by an earlier type cannot satisfy the
        // check. The trace matters because 0 is also a real channel and a real number, so the
        // answer alone does not show the failure.
        cTraceCapture trace;
        EXPECT_EQ(mManager->GetMIDIChannelForChannelType(type), 0) << type;
        EXPECT_EQ(cDedodUriMIDIManager::GetNoteNumberForChannel({type, 0}), 0) << type;
        EXPECT_TRUE(trace.Contains("Trying to get MIDI channel for an invalid MIDI Channel")) << type;
        EXPECT_TRUE(trace.Contains("Trying to get note number for an invalid MIDI Channel")) << type;
    }
}

// With stereo LR, mains 0 and 1 are partners and so are 4 and 5, each leading to the other, while
// main 2 has none. With the setting off, main 4 stands alone too.
TEST_F(EngineMIDIMap, PairedMains_FollowTheStereoSetting)
{
    EXPECT_EQ(mManager->GetPairedMainChannel({eChannelStripMain, 4}), sChannelStripKey(eChannelStripMain, 5));
    EXPECT_EQ(mManager->GetPairedMainChannel({eChannelStripMain, 1}), sChannelStripKey(eChannelStripMain, 0));
    EXPECT_EQ(mManager->GetPairedMainChannel({eChannelStripMain, 2}), sChannelStripKey());
    cTraceCapture capture;
    EXPECT_EQ(mManager->GetPairedMainChannel({eChannelStripInput, 0}), sChannelStripKey());
    EXPECT_TRUE(capture.Contains("Asking for paired main for a channel that isn't a main"));
    mConfiguration.mMainLRStereo = false;
    EXPECT_EQ(mManager->GetPairedMainChannel({eChannelStripMain, 4}), sChannelStripKey());
}

// From 1 upwards a fader value v stands for the word 0x4A00 + 129 * v: 1 gives 0x4A81, 2 gives
// 0x4B02 and 127 gives 0x89FF. Value 0 falls outside this line and gives word 0.
TEST_F(EngineMIDIMap, FaderValues_RoundTripAndALiveGainNeverReadsOff)
{
    EXPECT_EQ(cDedodUriMIDIManager::FaderValueToGainWord(0), 0);
    // 0x4A81 is -53.5 dB in 1/256 dB from 0x8000; 127 gives +9.996 dB.
    EXPECT_EQ(cDedodUriMIDIManager::FaderValueToGainWord(1), 0x4A81);
    EXPECT_EQ(cDedodUriMIDIManager::FaderValueToGainWord(127), 0x89FF);
    // A value sent out and received again must not creep, so each step has to survive the way to a
    // gain word and back.
    for (int v = 1; v <= 127; ++v)
        EXPECT_EQ(cDedodUriMIDIManager::GainWordToFaderValue(cDedodUriMIDIManager::FaderValueToGainWord(UBYTE(v))), v);
    struct sRow
    {
        UWORD mWord;
        UBYTE mValue;
    };
    // Word 0 alone reads as 0. Low words such as 1 or 0x49FF are held at 1, and those above 0x89FF
    // at 127. In between, 0x8000 gives (0x8000 - 0x4A00) / 129 = 107.2, so 107.
    for (const sRow row : {sRow{0, 0}, sRow{1, 1}, sRow{0x49FF, 1}, sRow{0x4A00, 1}, sRow{0x4A80, 1}, sRow{0x4A81, 1},
                           sRow{0x4B02, 2}, sRow{0x8000, 107}, sRow{0x89FF, 127}, sRow{0xFFFF, 127}})
        EXPECT_EQ(cDedodUriMIDIManager::GainWordToFaderValue(row.mWord), row.mValue) << std::hex << row.mWord;
}

TEST_F(EngineMIDIMap, ChannelOutOfRange_IsTracedAndStoredAsZero_AndTheChannelSurvivesARestart)
{
    // The map reaches up to channel N + 4, and MIDI has channels 0 to 15. Channel 7 leaves room
    // for that; 12 would need channel 16.
    SetChannel(7);
    // The old manager is dropped before Build, since reset(new ...) would construct the new one
    // while the old one still lives.
    mManager.reset();
    mStorage->SetAllocationCursor(mStorageCursor);
    Build();
    EXPECT_EQ(mManager->GetMIDIChannelNumber(), 7);
    cTraceCapture capture;
    SetChannel(12);
    EXPECT_TRUE(capture.Contains("MIDI Channel Out of range"));
    EXPECT_EQ(mManager->GetMIDIChannelNumber(), 0);
}

TEST_F(EngineMIDIMap, BankAndProgramChange_RecallScenesUpTo500)
{
    // The scene is bank * 128 + program: 2 * 128 + 10 = 266, reported as 01 0A, high byte first.
    Send({0xB0 | N, 0x00, 0x02, 0xC0 | N, 10});
    EXPECT_EQ(EngineMIDIPayloads(*mWatcher, cDedodUriMIDIManager::cSceneMethod), std::vector<std::string>{"01 0A"});
    // Bank 4 would begin at scene 512, past the last scene 500, so it is refused and bank 2 stays
    // in force.
    EXPECT_FALSE(mManager->ProcessControlChange(N, 0, 4, true));
    EXPECT_EQ(mManager->GetProgramBank(), 2);
    mWatcher->ClearReceived();
    // Bank 3 itself is accepted, but 3 * 128 + 127 = 511 lies past 500, so no scene is reported.
    Send({0xB0 | N, 0x00, 0x03, 0xC0 | N, 127});
    EXPECT_TRUE(mWatcher->ReceivedWith(cDedodUriMIDIManager::cSceneMethod).empty());
    // Another channel's program change goes nowhere.
    Send({0xC0 | (N + 1), 1});
    EXPECT_TRUE(mWatcher->ReceivedWith(cDedodUriMIDIManager::cSceneMethod).empty());
}

TEST_F(EngineMIDIMap, RecalledScene_IsSentAsBankAndProgram)
{
    // 300 is 2 * 128 + 44, so it goes out as bank 2 and program 0x2C, in two messages. The manager
    // also takes over bank 2 as its current bank, so a later program change alone counts from
    // there.
    const UBYTE scene300[2] = {0x01, 0x2C};
    Post(mManager->GetHandle(), cDedodUriMIDIManager::cSceneMethod, scene300, 2);
    Pump();
    EXPECT_EQ(SentOffNode(), (std::vector<std::string>{"B2 00 02", "C2 2C"}));
    EXPECT_EQ(mManager->GetProgramBank(), 2);
    mWatcher->ClearReceived();
    const UBYTE scene501[2] = {0x01, 0xF5};
    Post(mManager->GetHandle(), cDedodUriMIDIManager::cSceneMethod, scene501, 2);
    Pump();
    EXPECT_TRUE(SentOffNode().empty());
}

TEST_F(EngineMIDIMap, ScenesFrom0To500AndNoFurther_BothWays)
{
    // Bank and program in: bank 3 program 116 is 500, program 117 501; bank 0 program 0 is 0.
    const struct
    {
        UBYTE mBank;
        UBYTE mProgram;
        std::vector<std::string> mScene;
    } programs[] = {{0, 0, {"00 00"}}, {3, 116, {"01 F4"}}, {3, 117, {}}};
    for (const auto& c : programs)
    {
        SCOPED_TRACE(testing::Message() << "bank " << int(c.mBank) << ", program " << int(c.mProgram));
        mWatcher->ClearReceived();
        Send({UBYTE(0xB0 | N), 0x00, c.mBank, UBYTE(0xC0 | N), c.mProgram});
        EXPECT_EQ(EngineMIDIPayloads(*mWatcher, cDedodUriMIDIManager::cSceneMethod), c.mScene);
    }

    // A recalled scene out: 0 and 500 as bank and program, 501 nothing.
    const struct
    {
        UWORD mScene;
        std::vector<std::string> mSent;
    } recalled[] = {{0, {"B2 00 00", "C2 00"}}, {500, {"B2 00 03", "C2 74"}}, {501, {}}};
    for (const auto& c : recalled)
    {
        SCOPED_TRACE(c.mScene);
        mWatcher->ClearReceived();
        // The parameter holds the scene high byte first: 500 is 01 F4, and it goes out as bank 3,
        // program 116 (0x74).
        const UBYTE scene[2] = {UBYTE(c.mScene >> 8), UBYTE(c.mScene)};
        Post(mManager->GetHandle(), cDedodUriMIDIManager::cSceneMethod, scene, 2);
        Pump();
        EXPECT_EQ(SentOffNode(), c.mSent);
    }
}

TEST_F(EngineMIDIMap, TimingClock_Reports125AtThe24thClockThen120_AndNeverDividesByZero)
{
    std::vector<std::string> tempos;
    // MIDI sends 24 clocks to the quarter note, here 500 ms apart in all. At the 24th clock only
    // 23 intervals have passed, 479 ms, and 60000 / 479 gives 125. From the 25th on, a clock is
    // compared with the one 24 before it, which gives 500 ms and 120. Thirty clocks make 30 - 23 =
    // 7 reports.
    for (int clock = 0; clock < 30; ++clock)
        mManager->MidiTimingClock(1000000 + clock * 500 / 24);
    Pump();
    tempos = EngineMIDIPayloads(*mWatcher, cDedodUriMIDIManager::cTempoMethod);
    ASSERT_EQ(tempos.size(), 7u);
    EXPECT_EQ(tempos[0], "00 7D");
    for (std::size_t i = 1; i < tempos.size(); ++i)
        EXPECT_EQ(tempos[i], "00 78");
    // A burst in one millisecond reports nothing new and keeps the last tempo.
    mWatcher->ClearReceived();
    cDedodUriMIDIManager burst("Burst MIDI Manager", {}, *mStorage);
    Subscribe(burst, *mWatcher, cDedodUriMIDIManager::cTempoMethod, cDedodUriMIDIManager::cTempoMethod);
    // All 40 clocks carry the same time, so the span between them is 0 ms. No tempo can be worked
    // out from it, and this manager still has its starting tempo of 0.
    for (int clock = 0; clock < 40; ++clock)
        burst.MidiTimingClock(5000);
    Pump();
    EXPECT_TRUE(mWatcher->ReceivedWith(cDedodUriMIDIManager::cTempoMethod).empty());
    EXPECT_EQ(burst.GetTempo(), 0);
    // A new subscriber of the tempo is sent it at once.
    cProbeObject asker("Tempo asker", 1);
    // The last argument asks for the present value on subscribing. The asker takes it under its
    // own method PARAMETER_BASE, not under cTempoMethod.
    Subscribe(*mManager, asker, PARAMETER_BASE, cDedodUriMIDIManager::cTempoMethod, true);
    EXPECT_EQ(EngineMIDIPayloads(asker, PARAMETER_BASE), std::vector<std::string>{"00 78"});
}

// The clocks that arrive are timed on the manager's clock (by default the
// monotonic system clock, which setting the time does not move).
TEST_F(EngineMIDIMap, TimingClock_ArrivingClocksAreTimedOnTheManagersClock)
{
    cManualMillisecondClock clock;
    mManager->SetClock(&clock);
    for (int i = 0; i < 24; ++i)
    {
        clock.mNow = 7000 + i * 500 / 24;
        Send({0xF8});
    }
    EXPECT_EQ(mManager->GetTempo(), 125);
    // 500 / 24 is 20 in whole milliseconds, so the 25th clock comes at 7499, 499 ms after the
    // first, and 60000 / 499 still gives 120.
    clock.mNow += 500 / 24;
    Send({0xF8});
    EXPECT_EQ(mManager->GetTempo(), 120);
    // The clock is a local and goes at the end of this test, before TearDown drops the manager, so
    // the manager must let go of it here.
    mManager->SetClock(nullptr);
}

TEST_F(EngineMIDIMap, PitchBend_SetsPreampGainsOnChannelNOnly)
{
    // The first data byte picks the preamp and the second sets its gain, from 1280 at 0 to 1280 +
    // 14080 = 15360 at 127. Here 0x42 is 66, so expander socket 2. A value of 0x40 lands at 8375
    // once the fraction is cut.
    Send({0xE0 | N, 0x42, 0x7F});
    EXPECT_EQ(mExpanderPres->GetAnalogueInput(2)->GetGain(), 15360);
    Send({0xE0 | N, 0x05, 0x00});
    EXPECT_EQ(mMicPres->GetAnalogueInput(5)->GetGain(), 1280);
    Send({0xE0 | N, 0x06, 0x40});
    EXPECT_EQ(mMicPres->GetAnalogueInput(6)->GetGain(), SWORD(64.0f / 127.0f * 14080.0f + 1280.0f));
    EXPECT_FALSE(mManager->ProcessPitchChange(N + 1, 0x05, 0x7F));
    // Expander preamp 40 does not exist: traced, nothing changes.
    cTraceCapture capture;
    mManager->ProcessPitchChange(N, 64 + 40, 0x7F);
    EXPECT_TRUE(capture.Contains("socket 40 does not exist"));
    EXPECT_EQ(mMicPres->GetAnalogueInput(5)->GetGain(), 1280);
}

TEST_F(EngineMIDIMap, SysexPadAndPhantom_SetAndAnswerOnChannelN)
{
    // Command 9 sets a pad and 12 phantom power; 7 and 10 ask for them, and the answers carry 8
    // and 0x0B. Switches are answered as 7F or 00, so the pad set with 0x40 comes back as 7F.
    Send(EngineSysex({N, 9, 3, 0x40}));
    Send(EngineSysex({N, 12, 64 + 1, 0x7F}));
    EXPECT_TRUE(mMicPres->GetAnalogueInput(3)->GetPad());
    EXPECT_TRUE(mExpanderPres->GetAnalogueInput(1)->GetPhantomPower());
    mWatcher->ClearReceived();
    Send(EngineSysex({N, 7, 3}));
    Send(EngineSysex({N, 10, 3}));
    // Eight bytes leave out the closing F7. The text is built before the temporary vector goes, so
    // no pointer into it is kept.
    const std::string header = MIDITestHex(EngineSysex({}).data(), 8);
    EXPECT_EQ(SentOffNode(), (std::vector<std::string>{header + " 02 08 03 7F F7", header + " 02 0B 03 00 F7"}));
    // Not on channel N + 1, and a reply received is not acted on.
    Send(EngineSysex({N + 1, 9, 4, 0x7F}));
    Send(EngineSysex({N, 8, 4, 0x7F}));
    EXPECT_FALSE(mMicPres->GetAnalogueInput(4)->GetPad());
}

TEST_F(EngineMIDIMap, SysexNames_PaddedChecked_AndAnswered)
{
    // Set name "Kick" on input 5, then ask for it back.
    Send(EngineSysex({N, 3, 5, 'K', 'i', 'c', 'k'}));
    EXPECT_EQ(mNames.Name(eChannelStripInput, 5), "Kick    ");
    cTraceCapture capture;
    // One invalid character refuses the whole name: neither "B" nor "Bs" replaces the old one.
    Send(EngineSysex({N, 3, 5, 'B', '$', 's'}));
    EXPECT_TRUE(capture.Contains("Error in MIDI string: String contains invalid character '$'"));
    EXPECT_EQ(mNames.Name(eChannelStripInput, 5), "Kick    ");
    // Longer than 8 characters: the first 8 are taken.
    Send(EngineSysex({N + 1, 3, 64 + 1, 'S', 't', 'e', 'r', 'e', 'o', 'G', 'r', 'p'}));
    EXPECT_EQ(mNames.Name(eChannelStripStereoGroup, 1), "StereoGr");
    mWatcher->ClearReceived();
    Send(EngineSysex({N, 1, 5}));
    const std::string header = MIDITestHex(EngineSysex({}).data(), 8);
    EXPECT_EQ(SentOffNode(), std::vector<std::string>{header + " 02 02 05 4B 69 63 6B 20 20 20 20 F7"});
    // Colours; a mix that does not exist and DCA 24 are not accepted.
    Send(EngineSysex({N + 4, 6, 54 + 3, 0x09}));
    EXPECT_EQ((mNames.mColours[{eChannelStripDCA, 3}]), 0x09);
    Send(EngineSysex({N + 4, 6, 54 + 24, 0x09}));
    Send(EngineSysex({N + 1, 6, 10, 0x09}));
    // Checked with count(), since operator[] would itself create the entry.
    EXPECT_EQ(mNames.mColours.count({eChannelStripDCA, 24}), 0u);
    EXPECT_EQ(mNames.mColours.count({eChannelStripMonoGroup, 10}), 0u);
    mWatcher->ClearReceived();
    Send(EngineSysex({N + 4, 4, 54 + 3}));
    EXPECT_EQ(SentOffNode(), std::vector<std::string>{header + " 06 05 39 09 F7"});
}

TEST_F(EngineMIDIMap, HostileSysex_IsRefusedWithoutReadingPastItsEnd)
{
    // Messages that stop before the byte their command needs, and one complete pad message with
    // other manufacturer bytes. In {N, 6, 5} the closing F7 stands where the colour would be and
    // must not be taken for one.
    const std::vector<tEngineMIDIBytes> hostile = {
        {0xF0, 0xF7},
        {0xF0, 0x00, 0x7F, 0xF7},
        EngineSysex({}),
        EngineSysex({N}),
        EngineSysex({N, 3}),
        EngineSysex({N, 6, 5}),
        EngineSysex({N, 9}),
        EngineSysex({N, 13, 5, N + 2}),
        {0xF0, 0x41, 0x10, 0x00, 0x50, 0x10, 0x01, 0x00, N, 9, 3, 0x7F, 0xF7},
    };
    for (const tEngineMIDIBytes& bytes : hostile)
        Send(bytes);
    EXPECT_FALSE(mMicPres->GetAnalogueInput(3)->GetPad());
    EXPECT_TRUE(mNames.mNames.empty());
    EXPECT_TRUE(mNames.mColours.empty());
}

// The manager on the engine's default audio core (10 mono groups, 10 mono
// auxes, stereo LR mains): MIDI reaches the mixers at the tick, network
// changes come back as feedback.
class EngineMIDIMapOnAudioCore : public cDefaultAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        // The mixers stay the core's own; these pointers hold only until the base TearDown. The
        // core must have been built with these driver classes, as the cast gives null for others.
        mInputMixer = dynamic_cast<cInputMixerDriver*>(mCore->GetInputMixer())->GetInputMixer();
        mMixMixer = dynamic_cast<cMixMixerDriver*>(mCore->GetMixMixer())->GetMixMixer();
        mDCAs = mCore->GetDCAs()->GetDCALevelsAndMutes();
        mManager.reset(cDedodUriMIDIManager::CreateForAudioCore("MIDI Manager", *mCore, *mStorage));
        mWatcher.reset(new cProbeObject("Engine MIDI watcher", cDedodUriMIDIManager::cNumberOfParameters));
        mMixerWatcher.reset(new cProbeObject("Input mixer watcher", 1));
        Subscribe(*mManager, *mWatcher, cMIDIManager::cOffNodeMethod, cMIDIManager::cOffNodeMethod);
        // The mixer watcher hears the main gain of input 5 alone, so GainInforms says nothing
        // about other inputs.
        Subscribe(*mInputMixer, *mMixerWatcher, PARAMETER_BASE, MainGainMethod(5));
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        mWatcher.reset();
        mMixerWatcher.reset();
        cDefaultAudioCoreFixture::TearDown();
    }
    static UWORD MainGainMethod(UBYTE input) { return cInputMixer::ParameterMethod(cMixer::eMainGain, input); }
    void Send(const tEngineMIDIBytes& bytes)
    {
        // From the watcher, so that it is not relayed back to it.
        Post(mManager->GetHandle(), cMIDIManager::cOffNodeMethod, bytes.data(), int(bytes.size()),
             mWatcher->GetHandle(), 0);
        Pump();
    }
    std::vector<std::string> GainInforms() const { return EngineMIDIPayloads(*mMixerWatcher, PARAMETER_BASE); }

    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    cDCALevelsAndMutes* mDCAs = nullptr;
    std::unique_ptr<cDedodUriMIDIManager> mManager;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mMixerWatcher;
};

TEST_F(EngineMIDIMapOnAudioCore, NoteOn_MutesAtTheTick_VelocityZeroChangesNothing)
{
    // Velocity 0x7F mutes and 0x3F unmutes, but 0 leaves the mute as it is, so the note's release
    // does not undo the press. The mixer is unchanged until Tick, which the check before it shows.
    Send({0x90, 0x05, 0x7F});
    EXPECT_FALSE(mInputMixer->GetInputMute(5));
    Tick();
    EXPECT_TRUE(mInputMixer->GetInputMute(5));
    Send({0x90, 0x05, 0x00});
    Tick();
    EXPECT_TRUE(mInputMixer->GetInputMute(5));
    Send({0x90, 0x05, 0x3F});
    Tick();
    EXPECT_FALSE(mInputMixer->GetInputMute(5));
    // DCA 0 is note 54 on channel N + 4; note 86 names no strip.
    Send({0x94, 54, 0x7F});
    Tick();
    EXPECT_TRUE(mDCAs->GetDCA(0).mMute);
    EXPECT_FALSE(mManager->ProcessNoteOn(4, 86, 0x7F));
    // A group the configuration does not have.
    EXPECT_FALSE(mManager->ProcessNoteOn(1, 10, 0x7F));
}

TEST_F(EngineMIDIMapOnAudioCore, PitchBend_ReachesTheRackPreampsTheAudioCoreBuilt)
{
    cAnalogueInputDriverBase* preamps = mCore->GetMicPreDriver()->GetAnalogueInputDriver();
    ASSERT_NE(preamps, nullptr);
    Send({0xE0, 0x05, 0x00});
    EXPECT_EQ(preamps->GetAnalogueInput(5)->GetGain(), 1280);
    Send({0xE0, 0x05, 0x7F});
    EXPECT_EQ(preamps->GetAnalogueInput(5)->GetGain(), 15360);
}

TEST_F(EngineMIDIMapOnAudioCore, MainMute_GoesToItsStereoPartner)
{
    // The mixer addresses its mixes by bus number, not by main number, so both mains are looked up
    // first. Note 48 on channel 4 is main 0, and its mute must also reach main 1.
    const UBYTE main0 = mCore->GetMixerConfiguration().GetBusNumberForMix(eChannelStripMain, 0);
    const UBYTE main1 = mCore->GetMixerConfiguration().GetBusNumberForMix(eChannelStripMain, 1);
    Send({0x94, 48, 0x7F});
    Tick();
    EXPECT_TRUE(mMixMixer->GetMixAttributes(main0).mMute);
    EXPECT_TRUE(mMixMixer->GetMixAttributes(main1).mMute);
}

TEST_F(EngineMIDIMapOnAudioCore, NRPNFader_BurstAppliesTheLatestValueOnce)
{
    // One status byte serves all the pairs: controller 0x63 picks strip 5, 0x62 picks parameter
    // 0x17, the fader, and 0x06 carries the value.
    Send({0xB0, 0x63, 0x05, 0x62, 0x17, 0x06, 0x00});
    Tick();
    EXPECT_EQ(GainInforms(), std::vector<std::string>{"00 00"});
    mMixerWatcher->ClearReceived();
    // Both values fall under the same selection and before the same tick, so 0x10 is overwritten
    // and the mixer informs once, with 0x7F as 89 FF.
    Send({0xB0, 0x63, 0x05, 0x62, 0x17, 0x06, 0x10, 0x06, 0x7F});
    mWatcher->ClearReceived();
    Tick();
    EXPECT_EQ(GainInforms(), std::vector<std::string>{"89 FF"});
    // MIDI changes give no feedback.
    EXPECT_TRUE(mWatcher->ReceivedWith(cMIDIManager::cOffNodeMethod).empty());
}

TEST_F(EngineMIDIMapOnAudioCore, NetworkFaderChange_WinsOverPendingMIDI_AndIsFedBackOnce)
{
    mWatcher->ClearReceived();
    // Leaves fader value 0x10 waiting for the tick. The network change to 0x8000 must cancel it,
    // or the tick would put the older value back.
    Send({0xB0, 0x63, 0x05, 0x62, 0x17, 0x06, 0x10});
    mWatcher->ClearReceived();
    const UBYTE word[2] = {0x80, 0x00};
    Post(mInputMixer->GetHandle(), MainGainMethod(5), word, 2);
    Pump();
    // The feedback goes out without a tick, and 0x8000 is fader value 107, which is 6B.
    EXPECT_EQ(EngineMIDIPayloads(*mWatcher, cMIDIManager::cOffNodeMethod),
              std::vector<std::string>{"B0 63 05 62 17 06 6B"});
    mMixerWatcher->ClearReceived();
    Tick();
    EXPECT_TRUE(GainInforms().empty());
}

TEST_F(EngineMIDIMapOnAudioCore, DCAAssignments_ForDCAs32To63ChangeNothing)
{
    // Called directly, to see the return values. The strip and parameter chosen by 99 and 98 stay
    // selected for the values that follow.
    mManager->ProcessControlChange(0, 99, 5, false);
    mManager->ProcessControlChange(0, 98, 0x40, false);
    // The low six bits give the DCA and 64 is added to assign it: 67 assigns DCA 3, while 32 and
    // 96 both name DCA 32, past the last one at 31.
    for (UBYTE value : {UBYTE(32), UBYTE(63), UBYTE(96), UBYTE(127)})
        EXPECT_FALSE(mManager->ProcessControlChange(0, 6, value, false)) << int(value);
    EXPECT_TRUE(mManager->ProcessControlChange(0, 6, 64 + 3, false));
    Tick();
    EXPECT_TRUE(mInputMixer->GetInputAttributes(5).mDCAAssign[3]);
    for (int dca = 0; dca < 32; ++dca)
        if (dca != 3)
            EXPECT_FALSE(mInputMixer->GetInputAttributes(5).mDCAAssign[dca]) << dca;
}

TEST_F(EngineMIDIMapOnAudioCore, SysexSendLevel_ReachesTheInputMixerAtTheTick_OnlyForAcceptedPairs)
{
    const UBYTE aux0 = mCore->GetMixerConfiguration().GetBusNumberForMix(eChannelStripMonoAux, 0);
    cProbeObject sends("Send level watcher", 1);
    Subscribe(*mInputMixer, sends, PARAMETER_BASE, cInputMixer::ParameterMethod(cMixer::eSendLevel, 3, aux0));
    // Input 3 (channel 0) to mono aux 0 (channel 2, number 0) at fader value 0x7F.
    Send(EngineSysex({0, 13, 3, 2, 0, 0x7F}));
    Tick();
    EXPECT_EQ(EngineMIDIPayloads(sends, PARAMETER_BASE), std::vector<std::string>{"89 FF"});
    // An input to a group, and a source that does not exist, change nothing.
    sends.ClearReceived();
    // Channel 1, number 0 is mono group 0, which is no valid target for an input. The next message
    // has mono group 40 as its source, where only ten exist.
    Send(EngineSysex({0, 13, 3, 1, 0, 0x10}));
    Send(EngineSysex({1, 13, 40, 2, 0, 0x10}));
    Tick();
    EXPECT_TRUE(EngineMIDIPayloads(sends, PARAMETER_BASE).empty());
}

TEST_F(EngineMIDIMapOnAudioCore, NetworkMuteAndDCAChanges_AreFedBack)
{
    mWatcher->ClearReceived();
    const UBYTE on = 1;
    Post(mInputMixer->GetHandle(), cInputMixer::ParameterMethod(cMixer::eMute, 5), &on, 1);
    Post(mInputMixer->GetHandle(), cInputMixer::ParameterMethod(cMixer::eInDCAGroup, 5, 3), &on, 1);
    Pump();
    // A mute goes out as a note-on with 7F, then the same note at velocity 0 under running status,
    // which changes no mute when received. The DCA change uses parameter 0x40 with 64 + 3 = 43 in
    // hex.
    EXPECT_EQ(EngineMIDIPayloads(*mWatcher, cMIDIManager::cOffNodeMethod),
              (std::vector<std::string>{"90 05 7F 05 00", "B0 63 05 62 40 06 43"}));
}
