/*
 * Tests the DCA object from outside: messages come from a sender probe or calls come straight from
 * the test, and the effects are read in three places. Commands to the mixers, the monitor mixer
 * and MIDI land in one shared log, which shows their order across objects. Reports to subscribers
 * are read from a watcher probe and from the sender, and the difference shows when the sender is
 * skipped. Stored state is read through getters or the status record. Tests call Forget or TakeLog
 * between steps, since both records otherwise pile up.
 */
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;
using tLog = std::vector<std::string>;
using cDCAs = cDCALevelsAndMutes;

// The object has room for 10 buses, numbered 0 to 9. With 2 in use, bus 2 is the first one that
// exists in the parameters but not in the configuration.
constexpr UBYTE cDCAPAFLBuses = 2;

// Writes a call as its name and up to three numbers, so DCACall("PAFL", 5, 0, 1) gives "PAFL 5 0
// 1". The default of -1000 means no argument, so a real argument of -1000 in second or third place
// would vanish from the text; a gain used in a test must not have that value.
std::string DCACall(const std::string& what, int a, int b = -1000, int c = -1000)
{
    std::string text = what + " " + std::to_string(a);
    if (b != -1000)
        text += " " + std::to_string(b);
    if (c != -1000)
        text += " " + std::to_string(c);
    return text;
}

// Records every command of the DCA object into a log shared by all stand-ins,
// so that the order across mixers shows; answers queries from its fields.
template<typename tInterface>
class cRecordingDCAMixer : public tInterface
{
public:
    // The log belongs to the fixture and is held by reference, so it must outlive the recorder.
    cRecordingDCAMixer(std::string name, tLog& log)
        : mName(std::move(name))
        , mLog(log)
    {
    }
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override { Log(DCACall("Gain", dca, gain)); }
    void SetDCAGroupMute(UBYTE dca, bool mute) override { Log(DCACall("Mute", dca, mute)); }
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on) override { Log(DCACall("PAFL", dca, bus, on)); }
    void CancelPAFLs(UBYTE bus, bool force) override { Log(DCACall("Cancel", bus, force)); }
    // Answers come from what the test put in mActive. A PAFL or cancel command is logged but does
    // not change it, so a test has to switch these flags itself to play a mixer whose selection
    // came or went.
    bool GetGlobalPAFLActive(UBYTE bus) const override { return mActive[bus]; }

    bool mActive[cDCAs::cNumberOfPAFLBuses] = {};

protected:
    // Prefixes the mixer's name, giving lines such as "in.Gain 2 -2560". It can be const because
    // the log is a reference and not part of the object.
    void Log(const std::string& call) const { mLog.push_back(mName + "." + call); }

private:
    std::string mName;
    tLog& mLog;
};

class cRecordingInputSideMixer : public cRecordingDCAMixer<iDCAInputSideMixer>
{
public:
    using cRecordingDCAMixer::cRecordingDCAMixer;
    void SetAFLMode(bool afl, UBYTE bus) override { Log(DCACall("AFL", afl, bus)); }
    // Membership is again set by the test: the DCA numbers in mMembers are those that have at
    // least one input of this mixer.
    bool AreAnyInputsInDCAGroup(UBYTE dca) const override { return mMembers.count(dca) != 0; }

    std::set<int> mMembers;
};

// Adds the stash and restore commands that both output-side mixers share, on top of whichever
// interface is given.
template<typename tInterface>
class cRecordingOutputSideMixer : public cRecordingDCAMixer<tInterface>
{
public:
    using cRecordingDCAMixer<tInterface>::cRecordingDCAMixer;
    // The base depends on the template parameter, so Log is found only through this->.
    void StashAndClearMixPAFLS(UBYTE bus) override { this->Log(DCACall("Stash", bus)); }
    void RestoreMixPAFLS(UBYTE bus) override { this->Log(DCACall("Restore", bus)); }
};

class cRecordingFXSendMixer : public cRecordingOutputSideMixer<iDCAFXSendMixer>
{
public:
    using cRecordingOutputSideMixer::cRecordingOutputSideMixer;
    void SetAFLMode(bool afl, UBYTE bus) override { Log(DCACall("AFL", afl, bus)); }
};

class cRecordingMixMixer : public cRecordingOutputSideMixer<iDCAMixMixer>
{
public:
    using cRecordingOutputSideMixer::cRecordingOutputSideMixer;
    void SetInputAFLMode(bool afl, UBYTE bus) override { Log(DCACall("InputAFL", afl, bus)); }
    void SetOutputAFLMode(bool afl, UBYTE bus) override { Log(DCACall("OutputAFL", afl, bus)); }
    bool AreAnyGroupsInDCAGroup(UBYTE dca) const override { return mMembers.count(dca) != 0; }
    // Kept apart from mActive because groups count as input side in the PAFL rules, while the
    // other mixes count as output side.
    bool GetGroupPAFLActive(UBYTE bus) const override { return mGroupActive[bus]; }
    void SetDefaultMainPAFL(UBYTE bus, bool on) override { Log(DCACall("DefaultMain", bus, on)); }
    void SetRestoreDefaultMainPAFL() override { Log("RestoreDefaultMain"); }

    std::set<int> mMembers;
    bool mGroupActive[cDCAs::cNumberOfPAFLBuses] = {};
};

class cRecordingMonitorMixer : public iDCAMonitorMixer
{
public:
    explicit cRecordingMonitorMixer(tLog& log)
        : mLog(log)
    {
    }
    void SetPFLTrim(UBYTE bus) override { mLog.push_back(DCACall("mon.PFLTrim", bus)); }
    void ControlMonitorChannels(bool wedge, bool iem) override { mLog.push_back(DCACall("mon.Monitor", wedge, iem)); }

private:
    tLog& mLog;
};

class cRecordingMIDI : public iDCAMIDIFeedback
{
public:
    explicit cRecordingMIDI(tLog& log)
        : mLog(log)
    {
    }
    void SendDCAGain(UBYTE dca, UWORD word) override { mLog.push_back(DCACall("midi.Gain", dca, word)); }
    void SendDCAMute(UBYTE dca, bool mute) override { mLog.push_back(DCACall("midi.Mute", dca, mute)); }

private:
    tLog& mLog;
};

// The parameter messages a probe heard, by name: "gain 3=32768", "pafl 2/0=1".
std::string DescribeDCAParameter(const cKVNetMessage& message)
{
    // Sorts the method into its range by comparing with the start of the next range, so the tests
    // must stay in ascending order of the method bases. Methods below the first parameter would
    // come out as a gain with a negative index; Heard drops those before calling this.
    const int method = message.mMethod;
    // A message with no payload, or one longer than a word, shows as -1, which no real value
    // gives.
    const int value = message.mLength == 1   ? message.GetDataBufferUBYTE(0)
                      : message.mLength == 2 ? message.GetDataBufferUWORD(0)
                                             : -1;
    const auto named = [value](const std::string& name, int index) {
        return name + " " + std::to_string(index) + "=" + std::to_string(value);
    };
    if (method < cDCAs::cMuteMethodBase)
        return named("gain", method - cDCAs::cGainMethodBase);
    if (method < cDCAs::cPAFLMethodBase)
        return named("mute", method - cDCAs::cMuteMethodBase);
    if (method < cDCAs::cAddModeMethodBase)
    {
        // Each DCA has ten PAFL parameters in a row, one per bus. Offset 91 is therefore DCA 9,
        // bus 1 and reads "pafl 9/1=...".
        const int index = method - cDCAs::cPAFLMethodBase;
        return "pafl " + std::to_string(index / 10) + "/" + std::to_string(index % 10) + "=" + std::to_string(value);
    }
    if (method < cDCAs::cPAFLActiveMethodBase)
        return named("add", method - cDCAs::cAddModeMethodBase);
    if (method < cDCAs::cClearPAFLsMethodBase)
        return named("active", method - cDCAs::cPAFLActiveMethodBase);
    if (method < cDCAs::cInputAFLModeMethodBase)
        return named("clear", method - cDCAs::cClearPAFLsMethodBase);
    if (method < cDCAs::cOutputAFLModeMethodBase)
        return named("inafl", method - cDCAs::cInputAFLModeMethodBase);
    if (method < cDCAs::cForceTo0dBMethodBase)
        return named("outafl", method - cDCAs::cOutputAFLModeMethodBase);
    return named("force", method - cDCAs::cForceTo0dBMethodBase);
}

// One DCA in the status record, in the order of its four bytes: mute, lock, then the gain as a
// signed word.
struct sDCAStatusEntry
{
    bool mMute = false;
    bool mForce = false;
    GAIN mGain = 0;
    bool operator==(const sDCAStatusEntry& other) const
    {
        return mMute == other.mMute && mForce == other.mForce && mGain == other.mGain;
    }
};
using tDCAStatus = std::vector<sDCAStatusEntry>;

// The cold-start contents as a status record's entries.
tDCAStatus DefaultDCAStatus()
{
    tDCAStatus status(cDCAs::cNumberOfDCAs);
    // Slots from cNumberOfNamedDCAs upward start locked to 0 dB, which makes 24 to 31 the locked
    // ones.
    for (int dca = cDCAs::cNumberOfNamedDCAs; dca < cDCAs::cNumberOfDCAs; ++dca)
        status[dca].mForce = true;
    return status;
}

// Builds a record of one version byte and four bytes per DCA, so 32 DCAs give 1 + 4 * 32 = 129
// bytes. The version can be set to another number to provoke a refusal.
tBytes DCAStatusRecord(const tDCAStatus& status, UBYTE version = 1)
{
    tBytes record(1 + 4 * status.size());
    cKVNetWriter writer(record.data(), int(record.size()));
    writer.Byte(version);
    for (const sDCAStatusEntry& entry : status)
    {
        writer.Byte(entry.mMute);
        writer.Byte(entry.mForce);
        writer.SignedWord(entry.mGain);
    }
    return record;
}

tDCAStatus ParseDCAStatus(const cKVNetMessage& reply)
{
    tDCAStatus status;
    // Starts behind the version byte and stops before an entry that is not complete. An empty
    // reply gives an empty list, so tests assert the size before they index the result.
    for (int offset = 1; offset + 4 <= reply.mLength; offset += 4)
        status.push_back({reply.GetDataBufferUBYTE(offset) != 0, reply.GetDataBufferUBYTE(offset + 1) != 0,
                          reply.GetDataBufferSWORD(offset + 2)});
    return status;
}

// Used for relative updates, whose payload is the reference record followed directly by the scene
// record.
tBytes Concatenated(tBytes a, const tBytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gains count 256 steps per dB, so -10 dB is -2560 and -5 dB is -1280.
constexpr GAIN cMinus10dB = -2560;
constexpr GAIN cMinus5dB = -1280;
}

// The DCA object with every mixer attached as a recording stand-in, a user
// interface that watches every parameter and another one that sends (and
// is subscribed as well, to show when it is skipped).
class DCALevelsAndMutes : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // The cross-fade time is a global. At 0 a recalled level applies at once, and TearDown
        // sets it back so that a fading test does not slow down the ones after it.
        gCrossFadeTimeInFrames = 0;
        mConfiguration = sMixerConfigurationSettings::Default();
        mConfiguration.mNumberOfPAFLs = cDCAPAFLBuses;
        mWatcher.reset(new cProbeObject("DCA watcher", cDCAs::cNumberOfParameters));
        mSender.reset(new cProbeObject("DCA sender", cDCAs::cNumberOfParameters));
        Build();
    }
    void TearDown() override
    {
        gCrossFadeTimeInFrames = 0;
        Destroy();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Call Destroy first when an object already exists: reset constructs the new storage manager
    // before it deletes the old one, and both would use the same file. That file survives Destroy,
    // which is how a test checks what was stored.
    void Build(bool attach = true)
    {
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Engine.sram"), 0x10000, false, true));
        mDCAs.reset(new cDCALevelsAndMutes(*mStorage, mRecallFilter, mUpdateFilter, mConfiguration));
        if (attach)
        {
            mDCAs->AttachInputMixer(&mInput);
            mDCAs->AttachFXReturnMixer(&mFXReturn);
            mDCAs->AttachFXSendMixer(&mFXSend);
            mDCAs->AttachMixMixer(&mMix);
            mDCAs->AttachMonitorMixer(&mMonitor);
            mDCAs->AttachMIDIManager(&mMIDI);
        }
        // Both probes subscribe to every parameter. The sender would hear its own changes too if
        // the object did not skip it, and that is what several tests look for.
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDCAs::cNumberOfParameters; ++method)
        {
            Subscribe(*mDCAs, *mWatcher, method, method);
            Subscribe(*mDCAs, *mSender, method, method);
        }
        // Attaching and subscribing may cause traffic of their own; a test starts without it.
        Forget();
    }
    void Destroy()
    {
        // The DCA object was built on a reference to the storage, so it is destroyed first.
        mDCAs.reset();
        mStorage.reset();
        Pump();
    }
    void Forget()
    {
        mWatcher->ClearReceived();
        mSender->ClearReceived();
        mLog.clear();
    }

    void Send(UWORD method, const tBytes& payload = {})
    {
        // Posts under the sender's handle, which lets the object recognise who made the change and
        // leave it out when passing it on.
        Post(mDCAs->GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle());
        Pump();
    }
    void SendWord(UWORD method, UWORD word) { Send(method, {UBYTE(word >> 8), UBYTE(word)}); }
    void SendGain(int dca, GAIN gain) { SendWord(UWORD(cDCAs::cGainMethodBase + dca), GainToUWORD(gain)); }
    void SendPAFL(int dca, int bus, bool on) { Send(UWORD(cDCAs::cPAFLMethodBase + 10 * dca + bus), {UBYTE(on)}); }
    // The reply to a system method, from the sender's view.
    cKVNetMessage Ask(UWORD method, const tBytes& payload = {})
    {
        // Clears the sender alone, so that an older reply is not taken for this one; the watcher
        // and the log keep what they have. Without any reply the result is a default message,
        // which the caller's check of mMethod has to catch.
        mSender->ClearReceived();
        Send(method, payload);
        for (const cKVNetMessage& message : mSender->Received())
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
                return message;
        return cKVNetMessage();
    }
    tDCAStatus Status() { return ParseDCAStatus(Ask(M_ALL_GET_CURRENT_STORE)); }

    // Lists the parameter messages received so far without clearing them, so two calls in a row
    // give the same lines.
    static tLog Heard(const cProbeObject& probe)
    {
        tLog heard;
        for (const cKVNetMessage& message : probe.Received())
            if (message.mMethod >= PARAMETER_BASE)
                heard.push_back(DescribeDCAParameter(message));
        return heard;
    }
    tLog TakeLog()
    {
        tLog log;
        log.swap(mLog);
        return log;
    }
    // The DCA level of every mixer, in the push order.
    static tLog GainPushes(int dca, GAIN gain)
    {
        return {"in." + DCACall("Gain", dca, gain), "fxr." + DCACall("Gain", dca, gain),
                "fxs." + DCACall("Gain", dca, gain), "mix." + DCACall("Gain", dca, gain)};
    }
    // The fixed order is inputs, FX returns, FX sends, mixes. A change of order in the object
    // makes every comparison built on this fail.
    static tLog Pushes(const std::string& call) { return {"in." + call, "fxr." + call, "fxs." + call, "mix." + call}; }

    cTraceCapture mTrace;
    QTemporaryDir mRoot;
    sMixerConfigurationSettings mConfiguration;
    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    // Must stay above the recorders, which bind to it on construction, and the recorders above
    // mDCAs. Members are destroyed from the bottom up, so the DCA object goes before the mixers it
    // points to and they go before the log.
    tLog mLog;
    cRecordingInputSideMixer mInput{"in", mLog};
    cRecordingInputSideMixer mFXReturn{"fxr", mLog};
    cRecordingFXSendMixer mFXSend{"fxs", mLog};
    cRecordingMixMixer mMix{"mix", mLog};
    cRecordingMonitorMixer mMonitor{mLog};
    cRecordingMIDI mMIDI{mLog};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDCALevelsAndMutes> mDCAs;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
};

// ---------------------------------------------------------------------------
// Storage

TEST_F(DCALevelsAndMutes, ColdStart_LocksTheSlotsBeyondTheNamedDCAs_AndARebuildKeepsWhatWasStored)
{
    EXPECT_EQ(mDCAs->GetName(), std::string("DCA Levels and Mutes"));
    // The total is 32 gains, 32 mutes, 32 * 10 PAFLs, five ranges of 10 per bus and 32 locks: 32 +
    // 32 + 320 + 50 + 32 = 466.
    EXPECT_EQ(mDCAs->GetNumberOfParameters(), 466);
    const tDCAStatus status = Status();
    ASSERT_EQ(status.size(), 32u);
    for (int dca = 0; dca < 32; ++dca)
    {
        SCOPED_TRACE(dca);
        EXPECT_EQ(status[dca].mForce, dca >= 24);
        EXPECT_FALSE(status[dca].mMute);
        EXPECT_EQ(status[dca].mGain, 0);
    }
    // Cold start puts each bus in exclusive mode, with the input side in PFL and the output side
    // in AFL.
    for (UBYTE bus = 0; bus < 10; ++bus)
    {
        EXPECT_FALSE(mDCAs->GetAddMode(bus));
        EXPECT_FALSE(mDCAs->GetInputAFLMode(bus));
        EXPECT_TRUE(mDCAs->GetOutputAFLMode(bus));
    }

    // Each value sent differs from its cold-start value, so a rebuild that fell back to the
    // defaults would show. That is why the lock of DCA 24 and the output AFL mode of bus 2 are
    // switched off, not on.
    SendGain(3, cMinus10dB);
    Send(UWORD(cDCAs::cMuteMethodBase + 5), {1});
    Send(UWORD(cDCAs::cForceTo0dBMethodBase + 24), {0});
    SendPAFL(7, 1, true);
    Send(UWORD(cDCAs::cAddModeMethodBase + 9), {1});
    Send(UWORD(cDCAs::cInputAFLModeMethodBase + 4), {1});
    Send(UWORD(cDCAs::cOutputAFLModeMethodBase + 2), {0});
    Destroy();
    Build();

    EXPECT_EQ(mDCAs->GetDCA(3).mGain.mCurrent, cMinus10dB);
    EXPECT_TRUE(mDCAs->GetDCA(5).mMute);
    EXPECT_FALSE(mDCAs->GetDCA(24).mForceTo0dB);
    // DCA 25 was not touched and shows that unlocking 24 did not spill over to its neighbour.
    EXPECT_TRUE(mDCAs->GetDCA(25).mForceTo0dB);
    EXPECT_TRUE(mDCAs->GetDCA(7).mPAFL[1]);
    EXPECT_TRUE(mDCAs->GetAddMode(9));
    EXPECT_TRUE(mDCAs->GetInputAFLMode(4));
    EXPECT_FALSE(mDCAs->GetOutputAFLMode(2));
}

// ---------------------------------------------------------------------------
// Levels, mutes and the 0 dB lock

// Each method range at its first and last index, the last DCA (31) and the
// last PAFL bus (9) included, by the method numbers of the object's table.
TEST_F(DCALevelsAndMutes, EveryMethodRange_ReachesItsFirstAndLastIndex)
{
    Destroy();
    // All ten buses have to be in use, because a selection on an unused bus is not stored and bus
    // 9 could not be checked.
    mConfiguration.mNumberOfPAFLs = 10;
    Build();

    // The unlock comes first, since a level sent to a locked DCA is not taken.
    Send(4561, {0}); // force DCA 31 off: it is locked from cold start
    EXPECT_FALSE(mDCAs->GetDCA(31).mForceTo0dB);
    SendWord(4096, GainToUWORD(cMinus10dB));
    SendWord(4127, GainToUWORD(cMinus5dB));
    EXPECT_EQ(mDCAs->GetDCA(0).mGain.mCurrent, cMinus10dB);
    EXPECT_EQ(mDCAs->GetDCA(31).mGain.mCurrent, cMinus5dB);
    // Locking DCA 0 pulls its level from -10 dB to 0 dB.
    Send(4530, {1});
    EXPECT_TRUE(mDCAs->GetDCA(0).mForceTo0dB);
    EXPECT_EQ(mDCAs->GetDCA(0).mGain.mCurrent, 0);
    Send(4128, {1});
    Send(4159, {1});
    EXPECT_TRUE(mDCAs->GetDCA(0).mMute);
    EXPECT_TRUE(mDCAs->GetDCA(31).mMute);
    struct sBusRange
    {
        UWORD mFirst;
        UBYTE mValue;
        bool (cDCALevelsAndMutes::*mRead)(UBYTE) const;
    };
    // Each row gives the first method of a range, the byte to send and the getter to read. The
    // byte is the opposite of the cold-start value, so output AFL, which starts on, is sent a 0.
    const sBusRange busRanges[] = {
        {4480, 1, &cDCALevelsAndMutes::GetAddMode},
        {4510, 1, &cDCALevelsAndMutes::GetInputAFLMode},
        {4520, 0, &cDCALevelsAndMutes::GetOutputAFLMode},
    };
    for (const sBusRange& range : busRanges)
    {
        Send(range.mFirst, {range.mValue});
        Send(UWORD(range.mFirst + 9), {range.mValue});
        EXPECT_EQ((mDCAs.get()->*range.mRead)(0), range.mValue != 0) << range.mFirst;
        EXPECT_EQ((mDCAs.get()->*range.mRead)(9), range.mValue != 0) << range.mFirst + 9;
    }
    // The last PAFL parameter is 4160 + 10 * 31 + 9 = 4479.
    Send(4160, {1});
    Send(4479, {1});
    EXPECT_TRUE(mDCAs->GetDCA(0).mPAFL[0]);
    EXPECT_TRUE(mDCAs->GetDCA(31).mPAFL[9]);
    // The clear methods need no payload: one message clears one bus for the DCAs, here bus 0 and
    // bus 9.
    Send(4500);
    Send(4509);
    EXPECT_FALSE(mDCAs->GetDCA(0).mPAFL[0]);
    EXPECT_FALSE(mDCAs->GetDCA(31).mPAFL[9]);
    Send(4561, {1});
    EXPECT_TRUE(mDCAs->GetDCA(31).mForceTo0dB);
    EXPECT_EQ(mDCAs->GetDCA(31).mGain.mCurrent, 0);
}

TEST_F(DCALevelsAndMutes, LevelAndMute_ReachTheFourMixersInOrderAndMIDI_AndThePassOnSkipsTheSender)
{
    SendGain(2, cMinus10dB);
    // The mixers are told in a fixed order and MIDI last, with the mixers getting the signed gain
    // and MIDI the unsigned word.
    tLog expected = GainPushes(2, cMinus10dB);
    expected.push_back(DCACall("midi.Gain", 2, GainToUWORD(cMinus10dB)));
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_EQ(Heard(*mWatcher), tLog{"gain 2=" + std::to_string(GainToUWORD(cMinus10dB))});
    // The sender already shows the value it sent. Echoing it back could fight with a fader that is
    // still moving.
    EXPECT_TRUE(Heard(*mSender).empty());
    Forget();

    Send(UWORD(cDCAs::cMuteMethodBase + 2), {1});
    expected = Pushes(DCACall("Mute", 2, 1));
    expected.push_back(DCACall("midi.Mute", 2, 1));
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_EQ(Heard(*mWatcher), tLog{"mute 2=1"});
    EXPECT_TRUE(Heard(*mSender).empty());
}

TEST_F(DCALevelsAndMutes, LevelToALockedDCA_IsAnsweredWith0dBToEverySubscriber_UnlessItAskedFor0dB)
{
    struct sCase
    {
        UWORD mWord;
        tLog mEveryoneHears;
    };
    // DCA 30 is locked from cold start. The word 0x8000 is 0 dB, which the DCA already has, so
    // nobody is told anything. Any other word is answered with 32768, also to the sender, whose
    // display has to go back to 0 dB.
    const sCase cases[] = {
        {0x8000, {}},
        {0x7000, {"gain 30=32768"}},
        {0, {"gain 30=32768"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWord);
        Forget();
        SendWord(cDCAs::cGainMethodBase + 30, c.mWord);
        EXPECT_EQ(Heard(*mWatcher), c.mEveryoneHears);
        EXPECT_EQ(Heard(*mSender), c.mEveryoneHears);
        EXPECT_TRUE(TakeLog().empty());
        EXPECT_EQ(mDCAs->GetDCA(30).mGain.mCurrent, 0);
    }
}

TEST_F(DCALevelsAndMutes, LockingADCA_BringsItTo0dBEverywhere_AndLockingItAt0dBOnlyStoresTheLock)
{
    SendGain(4, cMinus10dB);
    Forget();

    Send(UWORD(cDCAs::cForceTo0dBMethodBase + 4), {1});
    tLog expected = GainPushes(4, 0);
    expected.push_back(DCACall("midi.Gain", 4, 0x8000));
    EXPECT_EQ(TakeLog(), expected);
    // The level change is the object's own doing and reaches both probes. The lock is the sender's
    // message passed on, so the sender does not hear it.
    EXPECT_EQ(Heard(*mWatcher), (tLog{"gain 4=32768", "force 4=1"}));
    EXPECT_EQ(Heard(*mSender), tLog{"gain 4=32768"});
    EXPECT_TRUE(mDCAs->GetDCA(4).mForceTo0dB);
    Forget();

    // DCA 6 is already at 0 dB, so there is no level to push and just the lock is passed on.
    Send(UWORD(cDCAs::cForceTo0dBMethodBase + 6), {1});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Heard(*mWatcher), tLog{"force 6=1"});
}

TEST_F(DCALevelsAndMutes, MIDI_SetsLevelAndMuteWithoutFeedbackOrChangeMark_AndNotOnALockedDCA)
{
    // Tracking is switched on so that a change mark left by a MIDI call would be noticed at the
    // end of the test.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Forget();

    mDCAs->MIDISetDCAGroupGain(1, GainToUWORD(cMinus5dB));
    mDCAs->MIDISetDCAGroupMute(1, true);
    // DCA 31 is locked and ignores the level; 32 is one past the last DCA and is traced instead of
    // used as an index.
    mDCAs->MIDISetDCAGroupGain(31, GainToUWORD(cMinus5dB));
    mDCAs->MIDISetDCAGroupGain(32, GainToUWORD(cMinus5dB));
    Pump();

    // No "midi." line is expected: what came in by MIDI is not sent back there.
    tLog expected = GainPushes(1, cMinus5dB);
    const tLog mutes = Pushes(DCACall("Mute", 1, 1));
    expected.insert(expected.end(), mutes.begin(), mutes.end());
    EXPECT_EQ(TakeLog(), expected);
    const tLog heard{"gain 1=" + std::to_string(GainToUWORD(cMinus5dB)), "mute 1=1"};
    EXPECT_EQ(Heard(*mWatcher), heard);
    // No probe made this change, so none is skipped and both hear it.
    EXPECT_EQ(Heard(*mSender), heard);
    EXPECT_EQ(mDCAs->GetDCA(31).mGain.mCurrent, 0);
    EXPECT_TRUE(mTrace.Contains("DCA 32 out of range"));
    // The update is refused because nothing is marked as changed, which proves that the MIDI calls
    // left no mark.
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, DCAStatusRecord(DefaultDCAStatus())).mMethod, M_REPLY_FAIL);
}

TEST_F(DCALevelsAndMutes, ShortParameterPayloads_AreTracedAndChangeNothing)
{
    Send(cDCAs::cGainMethodBase + 2, {0x70});
    Send(cDCAs::cMuteMethodBase + 2);
    // The PAFL is switched on beforehand so that an empty payload wrongly read as off would be
    // seen. The other fields are at rest and would show a wrong on.
    SendPAFL(0, 0, true);
    Forget();
    Send(cDCAs::cPAFLMethodBase);
    Send(cDCAs::cForceTo0dBMethodBase + 2);
    Send(M_CURRENT_STORE_TRACKING_CHANGES);

    EXPECT_EQ(mDCAs->GetDCA(2).mGain.mCurrent, 0);
    EXPECT_FALSE(mDCAs->GetDCA(2).mMute);
    EXPECT_TRUE(mDCAs->GetDCA(0).mPAFL[0]);
    EXPECT_FALSE(mDCAs->GetDCA(2).mForceTo0dB);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(Heard(*mWatcher).empty());
    EXPECT_TRUE(mTrace.Contains("DCA level: payload of 1 bytes is shorter than 2"));
    EXPECT_TRUE(mTrace.Contains("DCA force to 0 dB: payload of 0 bytes"));
    EXPECT_TRUE(mTrace.Contains("DCA tracking changes: payload of 0 bytes"));
}

TEST_F(DCALevelsAndMutes, TheIndicationParameter_IsRefusedByTheBaseHandler)
{
    // The indication is worked out by the object and can only be listened to. Method 4490 is the
    // first of its range.
    Send(cDCAs::cPAFLActiveMethodBase, {1});
    EXPECT_TRUE(mTrace.Contains("Unknown Method: 4490"));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(Heard(*mWatcher).empty());
}

// ---------------------------------------------------------------------------
// PAFL selection

TEST_F(DCALevelsAndMutes, DCAPAFL_ExclusiveClearsTheBusFirst_AdditiveKeepsIt)
{
    for (const bool additive : {false, true})
    {
        SCOPED_TRACE(additive);
        // The round before leaves selections on bus 0, so each round starts by clearing it.
        Send(cDCAs::cClearPAFLsMethodBase);
        Send(cDCAs::cAddModeMethodBase, {UBYTE(additive)});
        SendPAFL(2, 0, true);
        Forget();

        SendPAFL(5, 0, true);

        tLog expected;
        // Exclusive mode cancels the bus on the mixers before it selects, without force. The other
        // order would wipe the new selection.
        if (!additive)
            expected = Pushes(DCACall("Cancel", 0, 0));
        const tLog selection = Pushes(DCACall("PAFL", 5, 0, 1));
        expected.insert(expected.end(), selection.begin(), selection.end());
        // The mains stop feeding the bus as soon as a DCA is selected, even one without members.
        expected.push_back(DCACall("mix.DefaultMain", 0, 0));
        expected.push_back(DCACall("mon.PFLTrim", 0));
        EXPECT_EQ(TakeLog(), expected);
        EXPECT_EQ(mDCAs->GetDCA(2).mPAFL[0], additive);
        EXPECT_TRUE(mDCAs->GetDCA(5).mPAFL[0]);

        // DCA 2 going off and the indication are consequences, so the sender hears them too. The
        // new selection itself is the sender's message and reaches the watcher alone, after the
        // rest. The indication stays 0 because no recording mixer reports an active selection.
        tLog heard;
        if (!additive)
            heard.push_back("pafl 2/0=0");
        heard.push_back("active 0=0");
        EXPECT_EQ(Heard(*mSender), heard);
        heard.push_back("pafl 5/0=1");
        EXPECT_EQ(Heard(*mWatcher), heard);
    }
}

TEST_F(DCALevelsAndMutes, DCAPAFL_OnABusNotInUseOrUnchanged_ChangesNothingButIsPassedOn)
{
    // Bus 2 exists as a parameter but is not in use: the selection is not stored and no mixer
    // hears of it, yet the message still goes to the other subscribers.
    SendPAFL(3, cDCAPAFLBuses, true);
    EXPECT_FALSE(mDCAs->GetDCA(3).mPAFL[cDCAPAFLBuses]);
    SendPAFL(3, 0, false);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Heard(*mWatcher), (tLog{"pafl 3/2=1", "pafl 3/0=0"}));

    // AFL modes of an unused bus are stored for later but reach no mixer.
    Forget();
    Send(UWORD(cDCAs::cInputAFLModeMethodBase + cDCAPAFLBuses), {1});
    Send(UWORD(cDCAs::cOutputAFLModeMethodBase + cDCAPAFLBuses), {0});
    EXPECT_TRUE(mDCAs->GetInputAFLMode(cDCAPAFLBuses));
    EXPECT_FALSE(mDCAs->GetOutputAFLMode(cDCAPAFLBuses));
    EXPECT_TRUE(TakeLog().empty());

    Send(UWORD(cDCAs::cInputAFLModeMethodBase + 1), {1});
    Send(UWORD(cDCAs::cOutputAFLModeMethodBase + 1), {0});
    // The input mode goes to the inputs, the mix mixer and the FX returns, the output mode to the
    // mix mixer and the FX sends. Each change ends with a new PFL trim, as the trim depends on the
    // modes.
    EXPECT_EQ(TakeLog(), (tLog{"in.AFL 1 1", "mix.InputAFL 1 1", "fxr.AFL 1 1", "mon.PFLTrim 1", "mix.OutputAFL 0 1",
                               "fxs.AFL 0 1", "mon.PFLTrim 1"}));
}

TEST_F(DCALevelsAndMutes, ChannelPAFL_InputSideStashesOutputPAFLsOnce_AndExclusiveClearsTheBus)
{
    SendPAFL(9, 1, true);
    Forget();

    // The second call finds the bus already overridden, so it does not stash again, but it still
    // cancels the bus in exclusive mode. The log therefore has one pair of stashes and two rounds
    // of cancels.
    mDCAs->CancelPAFLs(true, 1);
    mDCAs->CancelPAFLs(true, 1);
    Pump();
    tLog expected{"mix.Stash 1", "fxs.Stash 1"};
    const tLog cancel = Pushes(DCACall("Cancel", 1, 0));
    expected.insert(expected.end(), cancel.begin(), cancel.end());
    expected.insert(expected.end(), cancel.begin(), cancel.end());
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_TRUE(mDCAs->IsPAFLOverridden(1));
    EXPECT_FALSE(mDCAs->GetDCA(9).mPAFL[1]);
    // DCA 9 goes off with the first cancel and is reported once; the second finds nothing left to
    // change.
    EXPECT_EQ(Heard(*mWatcher), tLog{"pafl 9/1=0"});

    // Additive: an output-side selection neither stashes nor clears.
    Send(UWORD(cDCAs::cAddModeMethodBase + 0), {1});
    mDCAs->CancelPAFLs(false, 0);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(DCALevelsAndMutes, DCAPAFL_WithMembersStashesOutputPAFLs_TheLastInputSideDeselectionRestoresThem)
{
    struct sCase
    {
        const char* mName;
        bool mInputMember;
        bool mGroupMember;
        bool mStashes;
    };
    // Either an input-side member or a group in the DCA is enough to make its selection count as
    // input side, and just then are the output selections put away.
    const sCase cases[] = {
        {"no members", false, false, false},
        {"an input", true, false, true},
        {"a group", false, true, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Send(cDCAs::cClearPAFLsMethodBase);
        mFXReturn.mMembers.clear();
        mMix.mMembers.clear();
        if (c.mInputMember)
            mFXReturn.mMembers.insert(6);
        if (c.mGroupMember)
            mMix.mMembers.insert(6);
        // The members listen through the DCA's selection.
        mFXReturn.mActive[0] = c.mInputMember;
        mMix.mGroupActive[0] = c.mGroupMember;
        Forget();

        SendPAFL(6, 0, true);
        const tLog log = TakeLog();
        ASSERT_FALSE(log.empty());
        // The stash has to be the very first call. After the cancel of the exclusive bus there
        // would be nothing left to put away.
        EXPECT_EQ(log[0] == "mix.Stash 0", c.mStashes);
        EXPECT_EQ(std::count(log.begin(), log.end(), "fxs.Stash 0"), c.mStashes ? 1 : 0);
        EXPECT_EQ(mDCAs->IsPAFLOverridden(0), c.mStashes);

        // The members fall silent before the deselection is sent, since the object asks the mixers
        // for their state while handling it. With these flags still on it would see an active
        // input side and keep the stash.
        mFXReturn.mActive[0] = false;
        mMix.mGroupActive[0] = false;
        SendPAFL(6, 0, false);
        const tLog after = TakeLog();
        const bool restored = std::find(after.begin(), after.end(), "mix.Restore 0") != after.end();
        EXPECT_EQ(restored, c.mStashes);
        EXPECT_FALSE(mDCAs->IsPAFLOverridden(0));
    }
}

TEST_F(DCALevelsAndMutes, ANewOutputPAFL_DropsTheStash)
{
    mInput.mMembers.insert(0);
    mInput.mActive[0] = true;
    // DCA 0 has an input member, so this selection stashes the output PAFLs and sets the override.
    SendPAFL(0, 0, true);
    ASSERT_TRUE(mDCAs->IsPAFLOverridden(0));

    // The mix mixer selects an output PAFL meanwhile.
    mDCAs->CancelPAFLOverride(0);
    mDCAs->CancelPAFLs(false, 0);
    mInput.mActive[0] = false;
    mMix.mActive[0] = true;
    mDCAs->SetPAFLActiveLEDS(0);
    Pump();

    const tLog log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "mix.Restore 0"), 0);
    EXPECT_FALSE(mDCAs->IsPAFLOverridden(0));
}

TEST_F(DCALevelsAndMutes, Indication_FollowsTheMixersSelections_AndTheMainsFeedAnEmptyBus)
{
    struct sCase
    {
        const char* mName;
        // The first row says who has a selection on the bus, the second what must follow: the
        // indication, the mains feeding the bus, and the PFL trim.
        bool mInput, mFXReturn, mGroup, mMix, mFXSend, mDCA;
        bool mActive, mDefaultMain, mPFLTrim;
    };
    // Input side in PFL, output side in AFL (the cold-start modes).
    const sCase cases[] = {
        {"nothing", false, false, false, false, false, false, false, true, false},
        {"an input", true, false, false, false, false, false, true, false, true},
        {"an FX return", false, true, false, false, false, false, true, false, true},
        {"a group", false, false, true, false, false, false, true, false, true},
        {"a mix", false, false, false, true, false, false, true, false, false},
        {"an FX send", false, false, false, false, true, false, true, false, false},
        {"a DCA without members", false, false, false, false, false, true, false, false, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        mInput.mActive[1] = c.mInput;
        mFXReturn.mActive[1] = c.mFXReturn;
        mMix.mGroupActive[1] = c.mGroup;
        mMix.mActive[1] = c.mMix;
        mFXSend.mActive[1] = c.mFXSend;
        // Takes away the DCA selection of an earlier row; the recorders' flags are not affected by
        // it.
        Send(cDCAs::cClearPAFLsMethodBase + 1);
        if (c.mDCA)
            SendPAFL(11, 1, true);
        Forget();

        mDCAs->SetPAFLActiveLEDS(1);
        Pump();
        EXPECT_EQ(Heard(*mWatcher), tLog{"active 1=" + std::to_string(c.mActive)});
        EXPECT_EQ(TakeLog(), (tLog{DCACall("mix.DefaultMain", 1, c.mDefaultMain), "mon.PFLTrim 1"}));
        EXPECT_EQ(mDCAs->IsPFLTrimActive(1), c.mPFLTrim);
    }
}

TEST_F(DCALevelsAndMutes, NoMixerAttached_MessagesAndCallsStillWork)
{
    Destroy();
    Build(false);
    SendGain(0, cMinus5dB);
    SendPAFL(0, 0, true);
    // The bus is exclusive, so this also clears the DCA's own selection, which the last check but
    // one confirms with no mixer attached.
    mDCAs->CancelPAFLs(true, 0);
    mDCAs->ControlMonitorChannels(true, false);
    mDCAs->TellMixersOfSettings();
    mDCAs->SetOffline(false);
    Pump();
    EXPECT_EQ(mDCAs->GetDCA(0).mGain.mCurrent, cMinus5dB);
    EXPECT_FALSE(mDCAs->GetDCA(0).mPAFL[0]);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(DCALevelsAndMutes, LeavingPreviewAfterAPAFLWasUsed_ClearsEveryBus_OtherwiseNothing)
{
    // A trip through preview without a PAFL leaves nothing to clean up, so no call and no report
    // may follow.
    mDCAs->SetOffline(true);
    mDCAs->SetOffline(false);
    Pump();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(Heard(*mWatcher).empty());

    mDCAs->SetOffline(true);
    SendPAFL(8, 1, true);
    // The recorder keeps reporting a selection even after the cancel. IsPAFLActive(1) being false
    // afterwards shows that the indication is cleared outright and not asked from the mixers
    // again.
    mMix.mActive[1] = true;
    Forget();
    mDCAs->SetOffline(false);
    Pump();

    EXPECT_FALSE(mDCAs->GetDCA(8).mPAFL[1]);
    EXPECT_FALSE(mDCAs->GetAddMode(1));
    EXPECT_FALSE(mDCAs->IsPAFLActive(1));
    const tLog log = TakeLog();
    tLog expected;
    // All ten buses are cleared, not just the two in use, and with force set, unlike the cancel of
    // an ordinary selection. The default main selection is restored once, after the last bus.
    for (int bus = 0; bus < 10; ++bus)
    {
        const tLog cancel = Pushes(DCACall("Cancel", bus, 1));
        expected.insert(expected.end(), cancel.begin(), cancel.end());
        expected.push_back(DCACall("mon.PFLTrim", bus));
    }
    expected.push_back("mix.RestoreDefaultMain");
    EXPECT_EQ(log, expected);

    const tLog heard = Heard(*mWatcher);
    // Each of the 32 DCAs is reported off on each of the 10 buses, changed or not, plus one
    // indication per bus: 330 reports. No add mode is among them, as all were exclusive already.
    EXPECT_EQ(heard.size(), 10u * 32u + 10u);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "pafl 8/1=0"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "active 9=0"), 1);
}

TEST_F(DCALevelsAndMutes, LeavingPreview_TellsTheAddModeItPutsBackToExclusive)
{
    Send(cDCAs::cAddModeMethodBase + 1, {1});
    mDCAs->SetOffline(true);
    SendPAFL(8, 1, true);
    Forget();
    mDCAs->SetOffline(false);
    Pump();
    const tLog heard = Heard(*mWatcher);
    // The add mode is reported where it really changed: bus 1 was additive and is told, bus 0 was
    // exclusive all along and stays silent.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "add 1=0"), 1);
    EXPECT_FALSE(mDCAs->GetAddMode(1));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "add 0=0"), 0);
}

TEST_F(DCALevelsAndMutes, TellMixersOfSettings_PushesEveryDCAThenTheAFLModesThenTheIndication)
{
    SendGain(1, cMinus10dB);
    Send(cDCAs::cMuteMethodBase + 1, {1});
    SendPAFL(1, 1, true);
    Forget();

    mDCAs->TellMixersOfSettings();
    Pump();

    tLog expected;
    const auto add = [&expected](const tLog& calls) { expected.insert(expected.end(), calls.begin(), calls.end()); };
    // For each DCA the level comes first, then the mute, then its PAFL on each bus in use, each
    // going to the four mixers before the next. That makes 32 * (4 + 4 + 2 * 4) = 512 calls before
    // the AFL modes.
    for (int dca = 0; dca < 32; ++dca)
    {
        add(GainPushes(dca, dca == 1 ? cMinus10dB : 0));
        add(Pushes(DCACall("Mute", dca, dca == 1)));
        for (int bus = 0; bus < cDCAPAFLBuses; ++bus)
            add(Pushes(DCACall("PAFL", dca, bus, dca == 1 && bus == 1)));
    }
    for (int bus = 0; bus < cDCAPAFLBuses; ++bus)
        add({DCACall("in.AFL", 0, bus), DCACall("mix.InputAFL", 0, bus), DCACall("fxr.AFL", 0, bus),
             DCACall("mix.OutputAFL", 1, bus), DCACall("fxs.AFL", 1, bus)});
    for (int bus = 0; bus < cDCAPAFLBuses; ++bus)
        add({DCACall("mix.DefaultMain", bus, bus == 0), DCACall("mon.PFLTrim", bus)});
    EXPECT_EQ(TakeLog(), expected);
    // Levels and mutes are not reported again to subscribers, who already know them; just the
    // indications are.
    EXPECT_EQ(Heard(*mWatcher), (tLog{"active 0=0", "active 1=0"}));
}

TEST_F(DCALevelsAndMutes, MonitorChannelsAndSync_ReachTheMonitorMixerAndNewSubscribers)
{
    mDCAs->ControlMonitorChannels(false, true);
    EXPECT_EQ(TakeLog(), tLog{"mon.Monitor 0 1"});

    SendGain(3, cMinus10dB);
    cProbeObject late("DCA late subscriber", cDCAs::cNumberOfParameters);
    const UWORD methods[] = {cDCAs::cGainMethodBase + 3, cDCAs::cForceTo0dBMethodBase + 24,
                             cDCAs::cOutputAFLModeMethodBase, cDCAs::cPAFLActiveMethodBase,
                             cDCAs::cPAFLMethodBase + 10 * 3 + 1};
    // The last argument asks for the current value at once, so each subscription brings one
    // message. The list mixes a changed value, cold-start values that are on, and values that are
    // off.
    for (const UWORD method : methods)
        Subscribe(*mDCAs, late, method, method, true);
    EXPECT_EQ(Heard(late), (tLog{"gain 3=" + std::to_string(GainToUWORD(cMinus10dB)), "force 24=1", "outafl 0=1",
                                 "active 0=0", "pafl 3/1=0"}));
}

// ---------------------------------------------------------------------------
// Status record, recall and cross-fade

TEST_F(DCALevelsAndMutes, Recall_AppliesWhatDiffers_Method14LeavesTheRecallFilteredFieldsAlone)
{
    // DCAs 0 to 2 each differ in one field, which shows the fields apart. DCA 3 differs in all
    // three and is the one the recall filter covers.
    tDCAStatus scene = DefaultDCAStatus();
    scene[0].mGain = cMinus10dB;
    scene[1].mMute = true;
    scene[2].mForce = true;
    scene[3] = {true, true, cMinus5dB};
    mRecallFilter.mDCAs[3].mGain = true;
    mRecallFilter.mDCAs[3].mMute = true;

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, DCAStatusRecord(scene));
    tLog expected = GainPushes(0, cMinus10dB);
    const tLog mutes = Pushes(DCACall("Mute", 1, 1));
    expected.insert(expected.end(), mutes.begin(), mutes.end());
    EXPECT_EQ(TakeLog(), expected);
    // The lock of DCA 3 is left alone as well, although the filter names just its gain and mute. A
    // recall tells the sender too, since the values came from the record and not from its
    // controls.
    const tLog heard{"gain 0=" + std::to_string(GainToUWORD(cMinus10dB)), "mute 1=1", "force 2=1"};
    EXPECT_EQ(Heard(*mWatcher), heard);
    EXPECT_EQ(Heard(*mSender), heard);
    EXPECT_FALSE(mDCAs->GetDCA(3).mMute);
    Forget();

    // The plain recall ignores the filter. DCAs 0 to 2 already match, so DCA 3 is all that is
    // reported. Its level of -5 dB is taken as recorded even though the record also locks it.
    Send(M_ALL_SET_CURRENT_STORE, DCAStatusRecord(scene));
    EXPECT_EQ(Heard(*mWatcher), (tLog{"mute 3=1", "force 3=1", "gain 3=" + std::to_string(GainToUWORD(cMinus5dB))}));
    EXPECT_EQ(mDCAs->GetDCA(3).mGain.mCurrent, cMinus5dB);
}

TEST_F(DCALevelsAndMutes, BadStatusRecords_AreRefusedWithATrace_AndChangeNothing)
{
    tDCAStatus scene = DefaultDCAStatus();
    scene[0] = {true, true, cMinus10dB};
    tBytes cut = DCAStatusRecord(scene);
    // One byte short: 128 of the 129 bytes. The first entry is complete and differs from the live
    // state, so a reader that applied entries before checking the length would be caught.
    cut.resize(cut.size() - 1);
    Send(M_ALL_SET_CURRENT_STORE, cut);
    Send(M_ALL_SET_CURRENT_STORE, DCAStatusRecord(scene, 2));
    Send(M_ALL_SET_CURRENT_STORE);

    EXPECT_TRUE(mTrace.Contains("DCA status: payload of 128 bytes is shorter than 129"));
    EXPECT_TRUE(mTrace.Contains("Version number mismatch, Version  = 2"));
    EXPECT_TRUE(mTrace.Contains("DCA status: payload of 0 bytes"));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(Status() == DefaultDCAStatus());
    EXPECT_TRUE(Heard(*mWatcher).empty());
}

TEST_F(DCALevelsAndMutes, CrossFade_TellsTheTargetAtOnce_StepsTheMixersEveryFourthTick_AndStatusGivesTheStepReached)
{
    gCrossFadeTimeInFrames = 100;
    tDCAStatus scene = DefaultDCAStatus();
    scene[0].mGain = cMinus10dB; // 2560 over 100 frames: 100 per step
    Send(M_ALL_SET_CURRENT_STORE, DCAStatusRecord(scene));
    // Subscribers get the end value straight away and are not sent the steps, while the mixers
    // have heard nothing yet.
    EXPECT_EQ(Heard(*mWatcher), tLog{"gain 0=" + std::to_string(GainToUWORD(cMinus10dB))});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(mDCAs->IsRamping());

    // A step covers four ticks. Whole numbers are used: 2560 / 100 gives 25 per frame, times 4
    // gives 100, so the first step lands on -100.
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    EXPECT_TRUE(TakeLog().empty());
    Tick();
    EXPECT_EQ(TakeLog(), GainPushes(0, -100));
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_EQ(TakeLog(), GainPushes(0, -200));
    EXPECT_EQ(Status()[0].mGain, -200);

    // These 96 ticks are 24 more steps, 26 in all. Step 25 reaches -2500 and step 26 stops at the
    // target of -2560 instead of going past it. The ramp still counts as running until one further
    // step finds nothing left to do.
    for (int step = 0; step < 24 * 4; ++step)
        Tick();
    EXPECT_EQ(mDCAs->GetDCA(0).mGain.mCurrent, cMinus10dB);
    EXPECT_TRUE(mDCAs->IsRamping());
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_FALSE(mDCAs->IsRamping());

    // A level from the surface ends a running ramp.
    scene[0].mGain = 0;
    Send(M_ALL_SET_CURRENT_STORE, DCAStatusRecord(scene));
    // Sent before the first step of the new ramp. Eight ticks would be two steps, so an empty log
    // shows that the ramp is gone and not just waiting.
    SendGain(0, cMinus5dB);
    Forget();
    for (int tick = 0; tick < 8; ++tick)
        Tick();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(mDCAs->GetDCA(0).mGain.mCurrent, cMinus5dB);
}

// ---------------------------------------------------------------------------
// Scene updates

TEST_F(DCALevelsAndMutes, SceneUpdates_WhileTrackingWithNothingChanged_AreRefusedWithoutPayload)
{
    const tBytes record = DCAStatusRecord(DefaultDCAStatus());
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    for (const UWORD method : {UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)})
    {
        // An absolute update carries one record, a relative one two. Both must be well formed
        // here, so that the refusal is due to nothing having changed.
        const cKVNetMessage reply =
            Ask(method, method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ? record : Concatenated(record, record));
        EXPECT_EQ(reply.mMethod, M_REPLY_FAIL);
        EXPECT_EQ(reply.mLength, 0);
    }

    // A change since tracking began, and tracking switched on again forgets it.
    Send(cDCAs::cMuteMethodBase + 7, {1});
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record).mMethod, M_REPLY_OK);
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record).mMethod, M_REPLY_FAIL);
}

TEST_F(DCALevelsAndMutes, AbsoluteUpdate_KeepsTheLiveValuesInScope_AndChangesNothingLive)
{
    SendGain(1, cMinus10dB);
    Send(cDCAs::cMuteMethodBase + 2, {1});
    // The scene disagrees with the live state on DCAs 1, 2 and 3. The first two are in scope and
    // keep the live value; DCA 3 is not and keeps the scene's.
    tDCAStatus scene = DefaultDCAStatus();
    scene[1].mGain = cMinus5dB;
    scene[2].mMute = false;
    scene[3].mGain = cMinus5dB;

    // Tracking off: the update filter's scope; tracking on: what changed.
    for (const bool tracking : {false, true})
    {
        SCOPED_TRACE(tracking);
        if (tracking)
        {
            // The filter is emptied so that the marks alone decide. The two values sent again
            // equal those already live, which shows that a control touched without a change is
            // marked too.
            mUpdateFilter.Reset();
            Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
            SendGain(1, cMinus10dB);
            Send(cDCAs::cMuteMethodBase + 2, {1});
        }
        else
        {
            mUpdateFilter.mDCAs[1].mGain = true;
            mUpdateFilter.mDCAs[2].mMute = true;
        }
        Forget();
        const cKVNetMessage reply = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, DCAStatusRecord(scene));
        ASSERT_EQ(reply.mMethod, M_REPLY_OK);
        const tDCAStatus result = ParseDCAStatus(reply);
        ASSERT_EQ(result.size(), 32u);
        EXPECT_EQ(result[1].mGain, cMinus10dB);
        EXPECT_TRUE(result[2].mMute);
        EXPECT_EQ(result[3].mGain, cMinus5dB);
        // The reply is worked out on a copy: the live DCA 3 stays at 0 dB, and neither the mixers
        // nor the subscribers hear anything.
        EXPECT_EQ(mDCAs->GetDCA(3).mGain.mCurrent, 0);
        EXPECT_TRUE(TakeLog().empty());
        EXPECT_TRUE(Heard(*mWatcher).empty());
    }
}

TEST_F(DCALevelsAndMutes, RelativeUpdate_MovesTheKeptLevelByTheScenesChange)
{
    struct sCase
    {
        const char* mName;
        GAIN mLive, mReference, mScene, mResult;
    };
    // The result is live + (scene - reference). The first row gives -2560 + (0 + 1280) = -1280.
    // The fourth gives 2560 + 5120 = 7680 and is held at 2560. In the last, the scene is -25089,
    // so the sum is -25601, one step below -100 dB (-25600), and becomes off.
    const sCase cases[] = {
        {"-10 dB live, -5 dB to 0 dB", cMinus10dB, cMinus5dB, 0, cMinus5dB},
        {"off reference counts as -99 dB", cMinus10dB, GAIN_OFF, -25344, cMinus10dB},
        {"off scene counts as -99 dB", 0, 0, GAIN_OFF, -25344},
        {"capped at +10 dB", 2560, -5120, 0, 2560},
        {"below -100 dB is off", -512, 0, -25344 + 512 - 257, GAIN_OFF},
    };
    mUpdateFilter.mDCAs[4].mGain = true;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        SendGain(4, c.mLive);
        tDCAStatus reference = DefaultDCAStatus();
        tDCAStatus scene = DefaultDCAStatus();
        reference[4].mGain = c.mReference;
        scene[4].mGain = c.mScene;
        // DCA 5 is outside the update filter, so it takes the scene's level as it is, without any
        // sum.
        scene[5].mGain = cMinus5dB;
        const cKVNetMessage reply =
            Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Concatenated(DCAStatusRecord(reference), DCAStatusRecord(scene)));
        ASSERT_EQ(reply.mMethod, M_REPLY_OK);
        const tDCAStatus result = ParseDCAStatus(reply);
        ASSERT_EQ(result.size(), 32u);
        EXPECT_EQ(result[4].mGain, c.mResult);
        EXPECT_EQ(result[5].mGain, cMinus5dB);
        EXPECT_EQ(mDCAs->GetDCA(4).mGain.mCurrent, c.mLive);
    }
}

// A scene update arriving while a recall fades works on a copy at once and
// neither ends the fade nor the cross-fade time of what is recalled next.
TEST_F(DCALevelsAndMutes, SceneUpdate_DuringARecallsFade_LeavesTheFadeAndItsTimeAlone)
{
    gCrossFadeTimeInFrames = 100;
    tDCAStatus recalled = DefaultDCAStatus();
    recalled[0].mGain = cMinus10dB;
    Send(M_ALL_SET_CURRENT_STORE, DCAStatusRecord(recalled));
    // No tick has run yet, so the live level is still 0 with its whole fade ahead. The checks in
    // the loop rely on that.
    ASSERT_TRUE(mDCAs->IsRamping());

    tDCAStatus scene = recalled;
    scene[1].mGain = cMinus5dB;
    for (const UWORD method : {UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)})
    {
        SCOPED_TRACE(method);
        const tBytes record = DCAStatusRecord(scene);
        const cKVNetMessage reply = Ask(method, method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE
                                                    ? record
                                                    : Concatenated(DCAStatusRecord(recalled), record));
        ASSERT_EQ(reply.mMethod, M_REPLY_OK);
        const tDCAStatus result = ParseDCAStatus(reply);
        ASSERT_EQ(result.size(), 32u);
        // The copy must not fade, or the reply would give the starting level in place of the
        // scene's.
        EXPECT_EQ(result[1].mGain, cMinus5dB) << "the copy takes the scene's level at once";
        // A handler that zeroed the global time to work on its copy has to put it back, or the
        // next recall would jump.
        EXPECT_EQ(gCrossFadeTimeInFrames, 100);
        EXPECT_EQ(mDCAs->GetDCA(0).mGain.mCurrent, 0);
        EXPECT_EQ(mDCAs->GetDCA(0).mGain.mStep, -100);
        EXPECT_TRUE(mDCAs->IsRamping());
    }

    // The next live recall still fades.
    Send(M_ALL_SET_CURRENT_STORE, DCAStatusRecord(scene));
    // The level has not moved and -5 dB is the target, so this recall fades as usual after both
    // updates.
    EXPECT_EQ(mDCAs->GetDCA(1).mGain.mCurrent, 0);
    EXPECT_EQ(mDCAs->GetDCA(1).mGain.mTarget, cMinus5dB);
    Forget();
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_EQ(mDCAs->GetDCA(0).mGain.mCurrent, -100);
    // 1280 / 100 gives 12 per frame in whole numbers, and four frames make a step of 48.
    EXPECT_EQ(mDCAs->GetDCA(1).mGain.mCurrent, -48);
}

TEST_F(DCALevelsAndMutes, RelativeUpdate_WithACutSceneRecord_IsRefusedWithATrace)
{
    // Two records make 258 bytes, and cutting one entry leaves 254. The reference record is still
    // whole, so it is the length of the whole message that has to be checked.
    tBytes message = Concatenated(DCAStatusRecord(DefaultDCAStatus()), DCAStatusRecord(DefaultDCAStatus()));
    message.resize(message.size() - 4);
    const cKVNetMessage reply = Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);
    EXPECT_EQ(reply.mMethod, M_REPLY_FAIL);
    EXPECT_EQ(reply.mLength, 0);
    EXPECT_TRUE(mTrace.Contains("DCA status: payload of 254 bytes is shorter than 258"));

    tBytes cutAbsolute = DCAStatusRecord(DefaultDCAStatus());
    cutAbsolute.pop_back();
    // The same holds for a single record that is one byte short, 128 instead of 129: the reply is
    // a refusal.
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, cutAbsolute).mMethod, M_REPLY_FAIL);
}
