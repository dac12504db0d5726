// Status round trips through every kind of object the default audio core
// builds with a status, and stored state that outlives a restart.

#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/Mixers/cFXReturnMixer.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "TestSupport/cProbeObject.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

// Changes a value only through a recall of a changed record.
constexpr UWORD cWholeEngineByRecall = 0xFFFF;

class WholeEngineRoundTrips : public cDefaultAudioCoreFixture
{
protected:
    using tMessage = std::vector<UBYTE>;
    using tRecord = std::vector<tMessage>;

    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        mAsker.reset(new cProbeObject("round trip asker", 1));
        mWatcher.reset(new cProbeObject("round trip watcher", 1));
    }
    void TearDown() override
    {
        mWatcher.reset();
        mAsker.reset();
        cDefaultAudioCoreFixture::TearDown();
    }

    static UWORD Handle(const char* name) { return gRegistryRouter->LookupHandle(name); }

    // The object's record through method 11: one entry per message it
    // answers with (empty when it does not answer).
    tRecord Status(const char* name)
    {
        mAsker->ClearReceived();
        Post(Handle(name), M_ALL_GET_CURRENT_STORE, nullptr, 0, mAsker->GetHandle());
        Pump();
        tRecord record;
        for (const cKVNetMessage& reply : mAsker->ReceivedWith(M_REPLY_OK))
            record.emplace_back(reply.Data(), reply.Data() + reply.mLength);
        mAsker->ClearReceived();
        return record;
    }
    // Recalls a record with method 10, message by message; false when the
    // object refused it.
    bool Recall(const char* name, const tRecord& record)
    {
        mAsker->ClearReceived();
        for (const tMessage& message : record)
        {
            Post(Handle(name), M_ALL_SET_CURRENT_STORE, message.data(), int(message.size()), mAsker->GetHandle());
            Pump();
        }
        const bool ok = mAsker->ReceivedWith(M_REPLY_FAIL).empty();
        mAsker->ClearReceived();
        return ok;
    }
    // The watcher hears every parameter the object announces.
    void WatchEveryParameter(const char* name)
    {
        const cNetObject& object = *gRegistryRouter->GetObject(Handle(name));
        for (UWORD n = 0; n < object.GetNumberOfParameters(); ++n)
        {
            sSubscribeRecord record;
            record.mHandle = mWatcher->GetHandle();
            record.mDestinationMethod = UWORD(PARAMETER_BASE + n);
            record.mSourceMethod = UWORD(PARAMETER_BASE + n);
            cKVNetMessage message(sSubscribeRecord::cLength);
            message.mConnectionId = 0;
            message.mDestination = object.GetHandle();
            message.mSource = mWatcher->GetHandle();
            SetSubscribe(message, record);
            gRegistryRouter->PostLocalMessage(message);
            if (n % 256 == 255)
                Pump();
        }
        Pump();
        mWatcher->ClearReceived();
    }
    // Changes a value of the object as a controller would: the first of its
    // parameters (from first on) whose change shows in its record, else a
    // recall of its record with the last byte changed. Gives the record
    // after the change, equal to the one before when nothing took.
    tRecord ChangeAValue(const char* name, UWORD first = 0)
    {
        const tRecord before = Status(name);
        const cNetObject& object = *gRegistryRouter->GetObject(Handle(name));
        const int last = first == cWholeEngineByRecall ? 0 : std::min<int>(object.GetNumberOfParameters(), first + 128);
        for (int n = first; n < last; ++n)
            for (const UWORD value : {UWORD(1), UWORD(0xF600), UWORD(0), UWORD(30000)})
            {
                const UBYTE payload[2] = {UBYTE(value >> 8), UBYTE(value & 0xFF)};
                Post(object.GetHandle(), UWORD(PARAMETER_BASE + n), payload, 2);
                Pump();
                const tRecord changed = Status(name);
                if (changed != before)
                    return changed;
            }
        tRecord modified = before;
        std::max_element(modified.begin(), modified.end(), [](const tMessage& a, const tMessage& b) {
            return a.size() < b.size();
        })->back() ^= 1;
        Recall(name, modified);
        return Status(name);
    }

    std::unique_ptr<cProbeObject> mAsker;
    std::unique_ptr<cProbeObject> mWatcher;
};

constexpr int cWholeEngineMainGainParameter = cInputMixer::cMainGainBase - PARAMETER_BASE;

// What a recall of the object's own record announces.
enum eWholeEngineAnnouncing : UBYTE
{
    // Nothing: only a value that changes is announced.
    eWholeEngineSilent,
    // The recalled parameters, whether or not they changed.
    eWholeEngineAnnounces,
    // Only on the first recall: the live value carries more than the record
    // does (a fraction), which the recall drops; recalled again, nothing.
    eWholeEngineAnnouncesOnce,
};

struct sWholeEngineRoundTripCase
{
    const char* mName;
    eWholeEngineAnnouncing mAnnouncing;
    // The first parameter tried when a value is changed (cWholeEngineByRecall:
    // the value is changed through a recall instead).
    UWORD mFirstChanged = 0;
    // The record's first byte is its version, and a recall leaves the latest.
    bool mVersionRises = false;
};

// One object of every kind with a status in the default engine.
const sWholeEngineRoundTripCase cWholeEngineRoundTripCases[] = {
    // A mixer's recall reports every input's switches, mute, LCR mode, LFE
    // and non-LFE levels and monitor switches, changed or not.
    {"Input Mixer", eWholeEngineAnnounces, UWORD(cWholeEngineMainGainParameter)},
    // The same recall, on the left channel of each return.
    {"FX Return Mixer", eWholeEngineAnnounces, UWORD(cFXMixer::cMainGainBase - PARAMETER_BASE)},
    {"FX Send Mixer", eWholeEngineSilent},
    // Reports only what differs; the default divergence (position 74 with a
    // fraction) becomes the record's whole position on the first recall.
    {"Mix Mixer", eWholeEngineAnnouncesOnce, UWORD(cMixMixer::cFaderBase - PARAMETER_BASE)},
    // Every word is reported after a recall.
    {"Main PAFL Gains", eWholeEngineAnnounces},
    {"DCA Levels and Mutes", eWholeEngineSilent},
    {"Channel Ganging", eWholeEngineSilent, cWholeEngineByRecall},
    // The FX units' short-return and short-send flags are worked out and
    // sent again after every recall; no patch run is announced.
    {"Channel Mapper", eWholeEngineAnnounces},
    {"Input Channel Name Colour Manager", eWholeEngineSilent},
    // A recall informs the record, the program and its name, every range and
    // word, the position and both gains.
    {"FX Manager 01", eWholeEngineAnnounces, 0, true},
    // Tempo and switch are informed after a recall.
    {"FX Global Tap Tempo", eWholeEngineAnnounces},
    // The status-coming warning, the record, type, side chain and every point
    // with its range.
    {"Dynamics Unit 01", eWholeEngineAnnounces},
    {"Output Socket Polarity", eWholeEngineSilent},
    // Type, frequency, level and mute are informed after a recall.
    {"Signal Generator Manager", eWholeEngineAnnounces},
    {"External Talk To PAFL Digital Attenuator 01", eWholeEngineSilent},
    {"Talkback Highpass Filter", eWholeEngineSilent},
    {"DedodUri Analogue Input, Number 01", eWholeEngineSilent},
    {"DedodUri Dravex Digital Input, Number 01", eWholeEngineSilent},
    {"DedodUri Dravex Digital Output, Number 01", eWholeEngineSilent},
    // Every setting is informed after a recall.
    {"Delay Settings", eWholeEngineAnnounces},
    // A delay block informs its delay and bypass after a recall.
    {"PFL 01 Delay Left", eWholeEngineAnnounces},
    {"Input Type PEQ Attributes", eWholeEngineSilent},
    {"Global Direct Outputs", eWholeEngineSilent},
    {"Global Metering Sources", eWholeEngineSilent},
    // Every area is informed once the status has arrived.
    {"Scene safe manager", eWholeEngineAnnounces, cWholeEngineByRecall},
    // The ballistics settings are informed after a recall.
    {"DedodUri Metering Repeater", eWholeEngineAnnounces, cWholeEngineByRecall},
    // The channel blocks of an input.
    {"Preamp Model Input Channel 01", eWholeEngineSilent},
    {"Stereo Image Input Channel 01", eWholeEngineSilent},
    {"Highpass Filter Input Channel 01", eWholeEngineSilent},
    {"Gate, Input Channel 01", eWholeEngineSilent},
    // A compressor recall in which nothing differs informs its make-up gain
    // range alone.
    {"Compressor, Input Channel 01", eWholeEngineAnnounces},
    {"Direct Output, Input Channel 01", eWholeEngineSilent},
    {"Insert 1, Input Channel 01", eWholeEngineSilent},
    {"Gate side chain source, Input Channel 01", eWholeEngineSilent},
    {"Processing Ordering Select, Input Channel 01", eWholeEngineSilent},
    // The channel blocks of a mix.
    {"Compressor, Mono Group Channel 01 ", eWholeEngineAnnounces},
    {"Graphic EQ, Mono Group Channel 01 ", eWholeEngineSilent},
    {"Send Source Select, Mono Group 01 ", eWholeEngineSilent},
};

TEST_F(WholeEngineRoundTrips, EveryKind_RecallOfItsOwnRecordChangesNothingAndAChangedValueComesBack)
{
    for (const sWholeEngineRoundTripCase& c : cWholeEngineRoundTripCases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_NE(Handle(c.mName), KVNet::cNoHandle);
        tRecord record = Status(c.mName);
        ASSERT_FALSE(record.empty());
        WatchEveryParameter(c.mName);

        EXPECT_TRUE(Recall(c.mName, record));
        if (c.mVersionRises)
        {
            const tRecord recalled = Status(c.mName);
            ASSERT_EQ(recalled.size(), 1u);
            ASSERT_EQ(recalled[0].size(), record[0].size());
            EXPECT_GE(recalled[0][0], record[0][0]);
            EXPECT_TRUE(std::equal(record[0].begin() + 1, record[0].end(), recalled[0].begin() + 1));
            record = recalled;
        }
        else
            EXPECT_EQ(Status(c.mName), record);
        EXPECT_EQ(!mWatcher->Received().empty(), c.mAnnouncing != eWholeEngineSilent);
        mWatcher->ClearReceived();
        EXPECT_TRUE(Recall(c.mName, record));
        EXPECT_EQ(Status(c.mName), record);
        EXPECT_EQ(!mWatcher->Received().empty(), c.mAnnouncing == eWholeEngineAnnounces) << "recalled again";
        mWatcher->ClearReceived();

        const tRecord changed = ChangeAValue(c.mName, c.mFirstChanged);
        ASSERT_NE(changed, record);
        EXPECT_TRUE(Recall(c.mName, record));
        EXPECT_EQ(Status(c.mName), record);
    }
}

// A patch, a gang, an FX program, a fader and a compressor setting, changed
// as a controller would, are found again by the engine built anew on the
// same storage.
TEST_F(WholeEngineRoundTrips, SettingsSurviveARestartOnTheSameStorage)
{
    const char* const names[] = {"Channel Mapper", "Channel Ganging", "FX Manager 01", "Input Mixer",
                                 "Compressor, Input Channel 01"};
    std::vector<tRecord> before;
    for (const char* name : names)
        before.push_back(Status(name));

    // Every input channel patched to the network input of its number.
    tMessage patch;
    for (UBYTE input = 0; input < 128; ++input)
        patch.insert(patch.end(), {UBYTE(eAudioSourceGVOQInput), 0, input});
    Post(Handle("Channel Mapper"), cChannelMapper::eInputChannelsMethod, patch.data(), int(patch.size()));
    // The last gang's record changed through a recall, as an editor sends it.
    tRecord gangs = before[1];
    gangs.back().back() ^= 1;
    Recall("Channel Ganging", gangs);
    // A hall reverb loaded into the first FX unit.
    tRecord program = before[2];
    program[0][0] = cFXManagerNetObject::cLatestStatusVersion;
    program[0][cFXManagerNetObject::cStatusProgramOffset] = 0;
    program[0][cFXManagerNetObject::cStatusProgramOffset + 1] = UBYTE(IFX_HALL_REVERB_PROG);
    Recall("FX Manager 01", program);
    // Input 1's fader to -10 dB.
    const UBYTE fader[2] = {0xF6, 0x00};
    Post(Handle("Input Mixer"), cInputMixer::cMainGainBase, fader, 2);
    Pump();
    // And a compressor setting, through its first parameter that takes.
    ChangeAValue("Compressor, Input Channel 01");

    std::vector<tRecord> changed;
    for (size_t n = 0; n < std::size(names); ++n)
    {
        changed.push_back(Status(names[n]));
        EXPECT_NE(changed[n], before[n]) << names[n];
    }

    Stop();
    Start();

    for (size_t n = 0; n < std::size(names); ++n)
        EXPECT_EQ(Status(names[n]), changed[n]) << names[n];
}
