#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cFXSendMixer.h"
#include "DedodUri/Core/Mixers/cFXSendMixerDriver.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using tFXSendBytes = std::vector<UBYTE>;
using tFXSendReports = std::vector<std::pair<UWORD, UWORD>>;

constexpr UWORD cFXGain = cFXSendMixer::cGainMethodBase;
constexpr UWORD cFXMute = cFXSendMixer::cMuteMethodBase;
constexpr UWORD cFXPAFL = cFXSendMixer::cPAFLMethodBase;
constexpr UWORD cFXAssign = cFXSendMixer::cDCAAssignMethodBase;
constexpr UWORD cFXMutedByDCA = cFXSendMixer::cMutedByDCAMethodBase;
constexpr UWORD cFXWedge = cFXSendMixer::cWedgeMethodBase;
constexpr UWORD cFXIEM = cFXSendMixer::cIEMMethodBase;

// Ten methods are set aside per send whatever the number of configured buses: send 2 on bus 1 is
// 10 * 2 + 1 = 21 past the base.
UWORD FXPAFLMethod(int send, int bus)
{
    return UWORD(cFXPAFL + 10 * send + bus);
}

// Assignments are grouped by DCA, not by send: DCA 3 with send 7 is 16 * 3 + 7 = 55 past the base.
UWORD FXAssignMethod(int dca, int send)
{
    return UWORD(cFXAssign + 16 * dca + send);
}

// Words travel high byte first, so 0x8000 becomes {0x80, 0x00}.
tFXSendBytes FXWord(UWORD word)
{
    return {UBYTE(word >> 8), UBYTE(word)};
}

tFXSendBytes FXGain(GAIN gain)
{
    return FXWord(GainToUWORD(gain));
}

// The argument is narrowed to 16 bits, so callers have to rule out sums below -32768 before they
// get here.
ULONG Sd23(int gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(gain), 0, 0));
}

// What the driver should write for a send level and a PAFL level.
ULONG ExpectedSendWord(int level)
{
    return level < -23521 ? 0 : Sd23(level - 9246);
}

// Same scheme with a headroom of 6164: -26603 - 6164 = -32767 is the lowest sum that is still
// looked up.
ULONG ExpectedPAFLWord(int level)
{
    return level < -26603 ? 0 : Sd23(level - 6164);
}

// One send in a status record.
struct sFXSendRecordEntry
{
    GAIN mGain = GAIN_OFF;
    bool mMute = false;
    bool mWedge = false;
    bool mIEM = false;
    std::vector<int> mDCAs;
};

// Builds 1 version byte and 16 entries of 37 bytes, 593 in all. An entry holds the level in 2
// bytes, mute, wedge, IEM and one byte for each of 32 DCAs. The level is the signed gain itself,
// high byte first, not the form used in level messages, where 0 dB is 0x8000. Sends left out of
// the list are written as off and unassigned.
tFXSendBytes FXSendStatusRecord(const std::vector<sFXSendRecordEntry>& sends, UBYTE version = 1)
{
    tFXSendBytes record{version};
    for (int s = 0; s < 16; ++s)
    {
        const sFXSendRecordEntry entry = s < int(sends.size()) ? sends[s] : sFXSendRecordEntry();
        record.push_back(UBYTE(UWORD(entry.mGain) >> 8));
        record.push_back(UBYTE(entry.mGain));
        record.push_back(entry.mMute);
        record.push_back(entry.mWedge);
        record.push_back(entry.mIEM);
        for (int d = 0; d < 32; ++d)
        {
            bool on = false;
            for (int assigned : entry.mDCAs)
                on = on || assigned == d;
            record.push_back(on);
        }
    }
    return record;
}

// Records what the mixer asks of the DCA object; as the DCA object in
// exclusive mode, an output-side selection clears the bus in the mixer.
class cFXSendArbiterStandIn : public iPAFLArbiter
{
public:
    // Runs inside the mixer's own handling of a selection and calls back into it, so the reports
    // of cleared sends come before the report of the new one. With mMixer null the bus behaves as
    // additive and earlier selections stay.
    void CancelPAFLs(bool stash, UBYTE bus) override
    {
        mCalls.push_back("CancelPAFLs " + std::to_string(stash) + " " + std::to_string(bus));
        if (mMixer)
            mMixer->CancelPAFLs(bus, false);
    }
    void CancelPAFLOverride(UBYTE bus) override { mCalls.push_back("CancelPAFLOverride " + std::to_string(bus)); }
    void ControlMonitorChannels(bool wedge, bool iem) override
    {
        mCalls.push_back("ControlMonitorChannels " + std::to_string(wedge) + " " + std::to_string(iem));
    }
    void SetPAFLActiveLEDS(UBYTE bus) override { mCalls.push_back("SetPAFLActiveLEDS " + std::to_string(bus)); }
    void SetPAFLActiveLEDS() override { mCalls.push_back("SetPAFLActiveLEDS"); }

    // Hands over the log and leaves it empty, so the next call shows what has happened since.
    std::vector<std::string> Take()
    {
        std::vector<std::string> calls;
        calls.swap(mCalls);
        return calls;
    }

    std::vector<std::string> mCalls;
    cFXSendMixer* mMixer = nullptr;
};

// The send number comes first in these strings: "Assign 12 4 0" is send 12 taken out of DCA 4.
class cFXSendMIDIStandIn : public iFXSendMixerMIDIFeedback
{
public:
    void SendFXSendGain(UBYTE send, UWORD word) override
    {
        mCalls.push_back("Gain " + std::to_string(send) + " " + std::to_string(word));
    }
    void SendFXSendMute(UBYTE send, bool mute) override
    {
        mCalls.push_back("Mute " + std::to_string(send) + " " + std::to_string(mute));
    }
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on) override
    {
        mCalls.push_back("Assign " + std::to_string(send) + " " + std::to_string(dca) + " " + std::to_string(on));
    }
    std::vector<std::string> mCalls;
};

// The last words written for one send: its level and its two PAFL taps.
struct sFXSendWords
{
    ULONG mSend = 0xDEAD;
    ULONG mPAFL[2] = {0xDEAD, 0xDEAD};
};
}

// "FX Send Mixer" with its driver on the FX cores of a DSP manager, a PAFL
// arbiter and a MIDI stand-in, a watcher subscribed to chosen parameters and
// a sender, on a storage file that survives rebuilds. Three PAFL buses: two
// with taps and one without.
class FXSendMixer : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // Has to be set before Build, because the mixer takes its number of buses from the
        // configuration it is built with.
        mConfiguration.mNumberOfPAFLs = 3;
        mBus.reset(new cUSBManager("", ""));
        mDSP.reset(new cDSPManager(mBus.get()));
        mWatcher.reset(new cProbeObject("FX send watcher", cFXSendMixer::cNumberOfParameters));
        mSender.reset(new cProbeObject("FX send sender", cFXSendMixer::cNumberOfParameters));
        Build();
    }
    void TearDown() override
    {
        // Without this a test that fades would pass its fade time on to the recalls of the next
        // test in the same process.
        gCrossFadeTimeInFrames = 0;
        Destroy();
        mWatcher.reset();
        mSender.reset();
        mDSP.reset();
        mBus.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Opens the same file each time, which lets a Destroy and Build pair act as a restart. The
    // cast picks the constructor that takes a PAFL arbiter rather than the DCA object. The final
    // Collect takes the words written during construction, so later counts start from an empty
    // queue.
    void Build()
    {
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Engine.sram"), 0x4000, false, true));
        mDriver.reset(new cFXSendMixerDriver(*mStorage, static_cast<iPAFLArbiter*>(&mArbiter), mRecallFilter,
                                             mUpdateFilter, mDSP.get(), mConfiguration));
        mArbiter.mMixer = Mixer();
        Mixer()->SetMIDIManager(&mMIDI);
        Collect();
    }
    void Destroy()
    {
        // Cut before the driver goes, so that the arbiter is never left with a pointer to a
        // destroyed mixer.
        mArbiter.mMixer = nullptr;
        mDriver.reset();
        mStorage.reset();
        Pump();
    }
    cFXSendMixer* Mixer() const { return mDriver->GetMixer(); }

    // Subscribes both probes and then clears them, so what they hold afterwards was caused by the
    // test's next step.
    void Watch(const std::vector<UWORD>& methods)
    {
        for (UWORD method : methods)
        {
            Subscribe(*Mixer(), *mWatcher, method, method);
            Subscribe(*Mixer(), *mSender, method, method);
        }
        mWatcher->ClearReceived();
        mSender->ClearReceived();
    }
    // Sends from the sender and delivers it.
    void Send(UWORD method, const tFXSendBytes& payload)
    {
        Post(Mixer()->GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle());
        Pump();
    }
    // The watcher's parameter reports, oldest first, as (method, value).
    tFXSendReports Reports()
    {
        Pump();
        tFXSendReports reports;
        for (const cKVNetMessage& message : mWatcher->Received())
            if (message.mMethod >= PARAMETER_BASE)
                reports.emplace_back(message.mMethod, message.mLength == 2 ? message.GetDataBufferUWORD(0)
                                                                           : message.GetDataBufferUBYTE(0));
        mWatcher->ClearReceived();
        return reports;
    }
    // The sender's last answer with the method.
    tFXSendBytes Answer(UWORD method) const
    {
        const std::vector<cKVNetMessage> answers = mSender->ReceivedWith(method);
        if (answers.empty())
            return {};
        const cKVNetMessage& last = answers.back();
        return tFXSendBytes(last.Data(), last.Data() + last.mLength);
    }

    // Takes every FX core's queued writes into mWords; returns how many there were.
    int Collect()
    {
        int count = 0;
        for (UBYTE core = 0; core < cDSPManager::cNumberOfFXCores; ++core)
        {
            cDSPM5637x* dsp = mDSP->GetFxDSP(core);
            const std::vector<sDSPCommand> commands = dsp->GetDriver()->DrainCommands(dsp->GetCoreIndex());
            for (std::size_t i = 0; i < commands.size(); ++i)
            {
                // The subtraction is unsigned, so a command below cWriteY becomes a very large
                // address that WordAt does not recognise.
                const ULONG address = commands[i].mCommand - cDSPM5637x::cWriteY;
                ULONG* word = WordAt(core, address);
                if (!word)
                    continue;
                ++count;
                // Every word goes to both addresses of its pair.
                EXPECT_EQ(address % 2, 0u) << address;
                EXPECT_TRUE(i + 1 < commands.size() && commands[i + 1].mCommand == commands[i].mCommand + 1 &&
                            commands[i + 1].mData == commands[i].mData)
                    << address;
                *word = commands[i].mData;
                // Steps over the second command of the pair, which has just been compared with the
                // first.
                ++i;
            }
        }
        return count;
    }
    // A core serves two neighbouring sends, and each of the three ranges has four addresses, two
    // per send. On core 3, address 1538 gives 2 * 3 + (1538 - 1536) / 2 = 7, the level of send 7;
    // on core 1, address 1544 is the first tap of send 3.
    ULONG* WordAt(UBYTE core, ULONG address)
    {
        const auto inPair = [&](ULONG first) { return address >= first && address < first + 4; };
        if (inPair(1536))
            return &mWords[2 * core + (address - 1536) / 2].mSend;
        if (inPair(1542))
            return &mWords[2 * core + (address - 1542) / 2].mPAFL[0];
        if (inPair(1558))
            return &mWords[2 * core + (address - 1558) / 2].mPAFL[1];
        return nullptr;
    }

    QTemporaryDir mRoot;
    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    // Tests change these filters after the driver has been built and expect the change to count,
    // so the mixer has to read these very objects.
    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    cFXSendArbiterStandIn mArbiter;
    cFXSendMIDIStandIn mMIDI;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFXSendMixerDriver> mDriver;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
    sFXSendWords mWords[16];
};

TEST_F(FXSendMixer, ColdStart_EverySendOff_AndStoredSettingsSurviveARestart)
{
    EXPECT_STREQ(Mixer()->GetName(), "FX Send Mixer");
    // The sum of 16 levels, 16 mutes, 16 * 10 PAFL switches, 32 * 16 DCA assignments, and 16 each
    // of muted-by-DCA, wedge and IEM.
    EXPECT_EQ(Mixer()->GetNumberOfParameters(), 752);
    for (UBYTE s = 0; s < 16; ++s)
    {
        const cFXSendMixer::sFXSendAttributes& a = Mixer()->GetAttributes(s);
        EXPECT_EQ(a.mGain.mCurrent, GAIN_OFF);
        EXPECT_EQ(a.mGain.mTarget, GAIN_OFF);
        EXPECT_FALSE(a.mMute || a.mWedge || a.mIEM || a.mPAFL[0] || a.mDCAAssign[0]);
        // Construction wrote every send's words.
        EXPECT_EQ(mWords[s].mSend, 0u) << int(s);
        EXPECT_EQ(mWords[s].mPAFL[0], 0u) << int(s);
        EXPECT_EQ(mWords[s].mPAFL[1], 0u) << int(s);
    }

    Send(cFXGain + 5, FXGain(-2560));
    Send(cFXMute + 6, {1});
    Send(FXAssignMethod(3, 7), {1});
    // Nothing but the storage file carries the settings across, since the driver and its mixer are
    // destroyed and built again.
    Destroy();
    Build();
    EXPECT_EQ(Mixer()->GetAttributes(5).mGain.mCurrent, -2560);
    EXPECT_EQ(mWords[5].mSend, ExpectedSendWord(-2560));
    EXPECT_TRUE(Mixer()->GetAttributes(6).mMute);
    EXPECT_TRUE(Mixer()->GetAttributes(7).mDCAAssign[3]);
}

// 9246/256 and 6164/256 dB are 20 log10 64 and 20 log10 16: the 0 dB words
// are the unity word divided by 64 and 16, within one lookup step (0.1 dB).
TEST_F(FXSendMixer, ZeroDecibelWords_AreUnityLessTheHeadroom)
{
    // One step is a factor of about 1.0116. The send word has to lie that close to 8388608 / 64 =
    // 131072, and the PAFL word that close to 8388608 / 16 = 524288.
    const double step = std::pow(10.0, 0.1 / 20.0);
    const double send = double(1 << 23) / 64;
    const double pafl = double(1 << 23) / 16;
    Send(cFXGain + 0, FXGain(0));
    Send(FXPAFLMethod(0, 0), {1});
    Collect();
    EXPECT_GE(double(mWords[0].mSend), send / step);
    EXPECT_LE(double(mWords[0].mSend), send * step);
    EXPECT_GE(double(mWords[0].mPAFL[0]), pafl / step);
    EXPECT_LE(double(mWords[0].mPAFL[0]), pafl * step);
}

TEST_F(FXSendMixer, LevelMessage_WritesTheSendWord_ReportsIt_AndTellsMIDI)
{
    struct sCase
    {
        GAIN mGain;
        ULONG mWord;
    };
    // The rows cover 0 dB, +10 dB, the level that cancels the headroom exactly, and both sides of
    // the lower limit: -23520 is still looked up at -32766, while -23522 would be -32768 and gives
    // 0.
    const std::vector<sCase> cases = {
        {0, Sd23(-9246)}, {2560, Sd23(2560 - 9246)}, {9246, Sd23(0)}, {-23520, Sd23(-32766)}, {-23522, 0},
        {GAIN_OFF, 0},
    };
    Watch({cFXGain + 9});
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mGain);
        Send(cFXGain + 9, FXGain(c.mGain));
        Collect();
        EXPECT_EQ(mWords[9].mSend, c.mWord);
        EXPECT_EQ(Reports(), (tFXSendReports{{cFXGain + 9, GainToUWORD(c.mGain)}}));
        // The sender hears no echo.
        EXPECT_TRUE(mSender->Received().empty());
        ASSERT_FALSE(mMIDI.mCalls.empty());
        EXPECT_EQ(mMIDI.mCalls.back(), "Gain 9 " + std::to_string(GainToUWORD(c.mGain)));
    }
}

TEST_F(FXSendMixer, ShortMessages_AndMessagesToItsOwnReports_ChangeNothing)
{
    Watch({cFXGain + 9, cFXMute + 9, cFXMutedByDCA + 9});
    cTraceCapture capture;
    // A level needs two bytes and a switch one, so each payload here is one byte too short.
    Send(cFXGain + 9, {0x80});
    Send(cFXMute + 9, {});
    Send(cFXMutedByDCA + 9, {1});
    EXPECT_EQ(Mixer()->GetAttributes(9).mGain.mCurrent, GAIN_OFF);
    EXPECT_FALSE(Mixer()->GetAttributes(9).mMute);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(capture.Contains("FX send level: payload of 1 bytes is shorter than 2"));
    EXPECT_TRUE(capture.Contains("FX send switch: payload of 0 bytes is shorter than 1"));
    // 4809 is the muted-by-DCA parameter of send 9, with its base at 4800. The mixer sends it out
    // but has no handler for it.
    EXPECT_TRUE(capture.Contains("Unknown Method: 4809"));
}

// The level with its DCAs folded in, for send 4 at -6 dB.
TEST_F(FXSendMixer, DCALevelsAndMutes_FoldIntoTheSendWord)
{
    Send(cFXGain + 4, FXGain(-1536));
    Send(FXAssignMethod(2, 4), {1});
    Watch({cFXMutedByDCA + 4});
    struct sCase
    {
        const char* mName;
        GAIN mDCAGain;
        bool mDCAMute;
        int mLevel; // the total; below -32767 is off
    };
    // Levels add up in 1/256 dB: -1536 - 2560 = -4096, and -1536 + 2560 = 1024. The -40000 stands
    // for off, as it lies below the limit at which ExpectedSendWord returns 0.
    const std::vector<sCase> cases = {
        {"DCA at 0 dB", 0, false, -1536},     {"DCA at -10 dB", -2560, false, -4096},
        {"DCA at +10 dB", 2560, false, 1024}, {"DCA off", GAIN_OFF, false, -40000},
        {"DCA muted", 0, true, -40000},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Mixer()->SetDCAGroupGain(2, c.mDCAGain);
        Mixer()->SetDCAGroupMute(2, c.mDCAMute);
        Collect();
        EXPECT_EQ(mWords[4].mSend, ExpectedSendWord(c.mLevel));
        EXPECT_EQ(Mixer()->IsMutedByDCA(4), c.mDCAMute);
        // A DCA mute is reported on the send's muted-by-DCA parameter.
        EXPECT_EQ(Reports(), (tFXSendReports{{cFXMutedByDCA + 4, UWORD(c.mDCAMute)}}));
    }
    // A DCA the send is not assigned to changes nothing.
    Mixer()->SetDCAGroupGain(2, 0);
    Mixer()->SetDCAGroupMute(2, false);
    // Empties the queue so that the count of 0 below belongs to DCA 3 alone.
    Collect();
    Mixer()->SetDCAGroupMute(3, true);
    EXPECT_EQ(Collect(), 0);
}

// A master level of +10 dB with twelve DCAs at +10 dB sums to +130 dB: the
// total stops at the top of the range instead of wrapping to a low level.
TEST_F(FXSendMixer, TotalLevel_SaturatesInsteadOfWrapping)
{
    Send(cFXGain + 1, FXGain(2560));
    for (UBYTE dca = 0; dca < 12; ++dca)
    {
        Mixer()->SetDCAGroupGain(dca, 2560);
        Send(FXAssignMethod(dca, 1), {1});
    }
    // 13 * 2560 = 33280 is more than 16 bits can hold and would wrap to -32256, which is a silent
    // send; the sum is held at 32767.
    EXPECT_EQ(Mixer()->CalculateTotalGain(1), 32767);
    Collect();
    EXPECT_EQ(mWords[1].mSend, Sd23(32767 - 9246));
}

// With the short-send flag clear, the unit's input is not its FX send bus:
// its send word is the 0 dB word whatever the level, and its taps are silent.
TEST_F(FXSendMixer, ShortSendCleared_GivesTheZeroDecibelWord_WhateverTheLevel)
{
    // Puts DCA 0 at 0 dB so that, once send 3 is assigned to it further down, it adds nothing to
    // the -5000 expected at the end.
    Mixer()->SetDCAGroupGain(0, 0);
    Send(cFXGain + 3, FXGain(-5000));
    Send(FXPAFLMethod(3, 0), {1});
    Collect();
    EXPECT_NE(mWords[3].mPAFL[0], 0u);

    mDriver->TurnOnShortSend(3, false);
    Collect();
    EXPECT_EQ(mWords[3].mSend, Sd23(-9246));
    EXPECT_EQ(mWords[3].mPAFL[0], 0u);
    EXPECT_EQ(mWords[3].mPAFL[1], 0u);
    // A mute and a muted DCA would both silence a normal send. With the flag clear neither may
    // reach the word.
    Send(cFXMute + 3, {1});
    Mixer()->SetDCAGroupMute(0, true);
    Send(FXAssignMethod(0, 3), {1});
    Collect();
    EXPECT_EQ(mWords[3].mSend, Sd23(-9246));
    // Its neighbour on the same core is untouched.
    EXPECT_TRUE(mDriver->IsShortSend(2));

    // Nothing is written when the flag does not change.
    mDriver->TurnOnShortSend(3, false);
    EXPECT_EQ(Collect(), 0);
    // Both mutes have to be lifted before the flag is set, since setting it brings the stored
    // level, mute and DCAs back into the word.
    Send(cFXMute + 3, {0});
    Mixer()->SetDCAGroupMute(0, false);
    mDriver->TurnOnShortSend(3, true);
    Collect();
    EXPECT_EQ(mWords[3].mSend, ExpectedSendWord(-5000));
    EXPECT_EQ(mWords[3].mPAFL[0], ExpectedPAFLWord(-5000));
}

TEST_F(FXSendMixer, PAFLTap_FollowsTheLevelAfterTheFader_AndIsFixedBeforeIt)
{
    Send(cFXGain + 8, FXGain(-3000));
    Send(FXPAFLMethod(8, 0), {1});
    Collect();
    EXPECT_EQ(mWords[8].mPAFL[0], ExpectedPAFLWord(-3000));
    EXPECT_EQ(mWords[8].mPAFL[1], 0u);

    // PFL: the 0 dB word, independent of the level.
    Mixer()->SetAFLMode(false, 0);
    Collect();
    EXPECT_EQ(mWords[8].mPAFL[0], Sd23(-6164));
    Send(cFXGain + 8, FXGain(-9000));
    Collect();
    EXPECT_EQ(mWords[8].mPAFL[0], Sd23(-6164));

    // AFL again: the level, with the DCAs in it.
    Mixer()->SetAFLMode(true, 0);
    // Going back to AFL has to pick up the level set in the meantime, not the one from before the
    // switch.
    Collect();
    EXPECT_EQ(mWords[8].mPAFL[0], ExpectedPAFLWord(-9000));
}

TEST_F(FXSendMixer, SelectingASendPAFL_FollowsTheOutputSideRules)
{
    Send(cFXWedge + 2, {1});
    // Any value other than 0 switches IEM on, which shows as the second 1 in
    // ControlMonitorChannels.
    Send(cFXIEM + 2, {7});
    mArbiter.Take();
    Watch({FXPAFLMethod(2, 0), FXPAFLMethod(5, 0), FXPAFLMethod(2, 1)});

    // Selects another send on the bus first, so there is something for the exclusive clearing to
    // remove, then empties both logs.
    Send(FXPAFLMethod(5, 0), {1});
    mArbiter.Take();
    mWatcher->ClearReceived();
    Send(FXPAFLMethod(2, 0), {1});
    // The order counts: monitor channels are set for the send's wedge and IEM switches, then the
    // bus is cleared, and the indication comes last, when the new selection is known.
    EXPECT_EQ(mArbiter.Take(), (std::vector<std::string>{"ControlMonitorChannels 1 1", "CancelPAFLs 0 0",
                                                         "CancelPAFLOverride 0", "SetPAFLActiveLEDS 0"}));
    // The stand-in clears the bus as an exclusive bus does: send 5 goes.
    EXPECT_EQ(Reports(), (tFXSendReports{{FXPAFLMethod(5, 0), 0}, {FXPAFLMethod(2, 0), 1}}));
    EXPECT_TRUE(Mixer()->GetAttributes(2).mPAFL[0]);
    EXPECT_FALSE(Mixer()->GetAttributes(5).mPAFL[0]);
    EXPECT_TRUE(Mixer()->GetGlobalPAFLActive(0));

    // Bus 1 asks for no monitor channels.
    Send(FXPAFLMethod(2, 1), {1});
    // Monitor channels belong to bus 0 alone, so the first call for bus 1 is already the clearing.
    EXPECT_EQ(mArbiter.Take().front(), "CancelPAFLs 0 1");

    // The same state again does nothing (but is passed on).
    Send(FXPAFLMethod(2, 1), {1});
    EXPECT_TRUE(mArbiter.Take().empty());
}

TEST_F(FXSendMixer, PAFLOnBusesWithoutTaps_OnlyStoresTheSelection)
{
    Collect();
    // With three buses configured, bus 2 is valid and counts as active, but there is no tap to
    // write for it.
    Send(FXPAFLMethod(6, 2), {1});
    EXPECT_TRUE(Mixer()->GetAttributes(6).mPAFL[2]);
    EXPECT_EQ(Collect(), 0);
    EXPECT_TRUE(Mixer()->GetGlobalPAFLActive(2));

    // Bus 3 is not in the configuration: nothing changes.
    mArbiter.Take();
    Send(FXPAFLMethod(6, 3), {1});
    EXPECT_FALSE(Mixer()->GetAttributes(6).mPAFL[3]);
    EXPECT_TRUE(mArbiter.Take().empty());
    // The DCA route must not get around the limit either: send 6 joins a DCA that asks for bus 3,
    // and that bus still does not become active.
    Mixer()->SetDCAGroupPAFLState(0, 3, true);
    Send(FXAssignMethod(0, 6), {1});
    EXPECT_FALSE(Mixer()->GetGlobalPAFLActive(3));
    // The assignment may have queued words; they are taken away so that the last count covers the
    // direct driver call alone.
    Collect();

    // The driver has taps for buses 0 and 1 only.
    cTraceCapture capture;
    mDriver->SetFXSendPAFL(6, 2, 0);
    EXPECT_TRUE(capture.Contains("Invalid PAFLNumber(2) for FX sends"));
    EXPECT_EQ(Collect(), 0);
}

TEST_F(FXSendMixer, DCAPAFL_MakesOnlyTheAssignedSendsAudible)
{
    Send(cFXGain + 10, FXGain(0));
    Send(cFXGain + 11, FXGain(0));
    Send(FXAssignMethod(7, 10), {1});
    // -512 is -2 dB. It turns up in the tap of send 10 because the tap follows the level with its
    // DCAs included.
    Mixer()->SetDCAGroupGain(7, -512);
    EXPECT_FALSE(Mixer()->GetGlobalPAFLActive(1));

    Mixer()->SetDCAGroupPAFLState(7, 1, true);
    Collect();
    EXPECT_EQ(mWords[10].mPAFL[1], ExpectedPAFLWord(-512));
    EXPECT_EQ(mWords[11].mPAFL[1], 0u);
    EXPECT_EQ(mWords[10].mPAFL[0], 0u);
    // No send was selected itself, so the bus counts as active through the DCA alone.
    EXPECT_TRUE(Mixer()->GetGlobalPAFLActive(1));

    // Taking the send out of the DCA silences it and asks for the indication.
    mArbiter.Take();
    Send(FXAssignMethod(7, 10), {0});
    Collect();
    EXPECT_EQ(mWords[10].mPAFL[1], 0u);
    // Changing an assignment can affect more than one bus, so the call without a bus number is the
    // one expected.
    EXPECT_EQ(mArbiter.Take(), (std::vector<std::string>{"SetPAFLActiveLEDS"}));
    EXPECT_FALSE(Mixer()->GetGlobalPAFLActive(1));
}

TEST_F(FXSendMixer, BusListeningToAListenPoint_SilencesEveryTap)
{
    // Without the callback, selecting send 15 does not clear send 0, and one bus can be tested on
    // the first and the last send together.
    mArbiter.mMixer = nullptr; // additive
    for (UBYTE s : {0, 15})
    {
        Send(cFXGain + s, FXGain(0));
        Send(FXPAFLMethod(s, 1), {1});
    }
    Mixer()->MutePAFLBuss(true, 1);
    Collect();
    EXPECT_EQ(mWords[0].mPAFL[1], 0u);
    EXPECT_EQ(mWords[15].mPAFL[1], 0u);
    // Muting the bus leaves the selections in place, so lifting it brings both taps back without a
    // new selection.
    Mixer()->MutePAFLBuss(false, 1);
    Collect();
    EXPECT_EQ(mWords[0].mPAFL[1], ExpectedPAFLWord(0));
    EXPECT_EQ(mWords[15].mPAFL[1], ExpectedPAFLWord(0));
}

// A mute from MIDI is echoed back to MIDI, a level from MIDI is not; both
// are reported to every subscriber.
TEST_F(FXSendMixer, MIDISetters_ReportToEveryone_AndEchoOnlyTheMute)
{
    Watch({cFXGain + 12, cFXMute + 12, FXAssignMethod(4, 12), cFXMutedByDCA + 12});
    Mixer()->MIDISetMainGain(12, GainToUWORD(-768));
    Mixer()->MIDISetMainMute(12, true);
    Mixer()->MIDISetDCAGroupAssign(4, 12, true);
    Pump();
    EXPECT_EQ(Mixer()->GetAttributes(12).mGain.mCurrent, -768);
    EXPECT_EQ(mMIDI.mCalls, (std::vector<std::string>{"Mute 12 1"}));
    // Changing an assignment also reports muted-by-DCA, here 0, ahead of the assignment itself.
    const tFXSendReports expected = {
        {cFXGain + 12, GainToUWORD(-768)}, {cFXMute + 12, 1}, {cFXMutedByDCA + 12, 0}, {FXAssignMethod(4, 12), 1}};
    EXPECT_EQ(Reports(), expected);
    // The sender hears all four because nothing here came from it; a relay of its own message
    // would have left it out.
    EXPECT_EQ(mSender->Received().size(), 4u);

    // From the network, an assignment goes to MIDI and is passed on.
    mMIDI.mCalls.clear();
    Send(FXAssignMethod(4, 12), {0});
    EXPECT_EQ(mMIDI.mCalls, (std::vector<std::string>{"Assign 12 4 0"}));
    EXPECT_EQ(Reports(), (tFXSendReports{{cFXMutedByDCA + 12, 0}, {FXAssignMethod(4, 12), 0}}));

    cTraceCapture capture;
    // 16 sends and 32 DCAs exist, so both numbers are one past the end. Each refusal leaves its
    // own trace.
    Mixer()->MIDISetMainGain(16, 0x8000);
    Mixer()->MIDISetDCAGroupAssign(32, 0, true);
    EXPECT_EQ(capture.CountPrinted("which does not exist"), 2);
}

TEST_F(FXSendMixer, StashAndRestore_BringBackOnlyTheStashedSelections)
{
    mArbiter.mMixer = nullptr; // additive: the selections stay together
    Send(cFXWedge + 3, {1});
    for (UBYTE s : {1, 3})
    {
        Send(cFXGain + s, FXGain(0));
        Send(FXPAFLMethod(s, 0), {1});
    }
    Watch({FXPAFLMethod(1, 0), FXPAFLMethod(2, 0), FXPAFLMethod(3, 0)});
    mArbiter.Take();

    Mixer()->StashAndClearMixPAFLS(0);
    Collect();
    EXPECT_EQ(Reports(), (tFXSendReports{{FXPAFLMethod(1, 0), 0}, {FXPAFLMethod(3, 0), 0}}));
    EXPECT_EQ(mWords[1].mPAFL[0], 0u);
    EXPECT_EQ(mWords[3].mPAFL[0], 0u);
    EXPECT_FALSE(Mixer()->GetGlobalPAFLActive(0));

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        // The stash stays until the next stash overwrites it.
        Mixer()->RestoreMixPAFLS(0);
        Collect();
        EXPECT_EQ(Reports(), (tFXSendReports{{FXPAFLMethod(1, 0), 1}, {FXPAFLMethod(3, 0), 1}}));
        // The restore sets the monitor channels once per send it brings back, and send 3 has its
        // wedge on. It does not ask for the bus to be cleared, so there is no CancelPAFLs in the
        // log.
        EXPECT_EQ(mArbiter.Take(),
                  (std::vector<std::string>{"ControlMonitorChannels 0 0", "ControlMonitorChannels 1 0"}));
        EXPECT_EQ(mWords[1].mPAFL[0], ExpectedPAFLWord(0));
        EXPECT_EQ(mWords[3].mPAFL[0], ExpectedPAFLWord(0));
    }

    // A selection made since the stash is not left showing on when the
    // restore clears it.
    Mixer()->StashAndClearMixPAFLS(0);
    Send(FXPAFLMethod(2, 0), {1});
    // Drops the reports of the stash and of the new selection, leaving those of the restore.
    Reports();
    Mixer()->RestoreMixPAFLS(0);
    // The restore replaces the whole selection of the bus: send 2 was not on when the stash was
    // made, so it is switched off and reported.
    EXPECT_EQ(Reports(), (tFXSendReports{{FXPAFLMethod(1, 0), 1}, {FXPAFLMethod(2, 0), 0}, {FXPAFLMethod(3, 0), 1}}));
    EXPECT_FALSE(Mixer()->GetAttributes(2).mPAFL[0]);
}

TEST_F(FXSendMixer, CancelPAFLs_ClearsTheBus_AndWithForceReportsEverySend)
{
    Send(FXPAFLMethod(4, 1), {1});
    Mixer()->SetDCAGroupPAFLState(0, 1, true);
    // Send 9 is heard through DCA 0, which makes the bus active in two ways; cancelling has to end
    // both.
    Send(FXAssignMethod(0, 9), {1});
    Watch({FXPAFLMethod(4, 1), FXPAFLMethod(5, 1)});

    Mixer()->CancelPAFLs(1, false);
    EXPECT_EQ(Reports(), (tFXSendReports{{FXPAFLMethod(4, 1), 0}}));
    EXPECT_FALSE(Mixer()->GetGlobalPAFLActive(1)); // the DCA copy went too

    Mixer()->CancelPAFLs(1, true);
    // The flag makes sends that are already off report as well, so send 5 appears without ever
    // having been on.
    EXPECT_EQ(Reports(), (tFXSendReports{{FXPAFLMethod(4, 1), 0}, {FXPAFLMethod(5, 1), 0}}));
}

TEST_F(FXSendMixer, StatusRecord_HoldsLevelsSwitchesAndAssignments)
{
    Send(cFXGain + 0, FXGain(-1000));
    Send(cFXMute + 1, {1});
    Send(cFXWedge + 2, {1});
    Send(cFXIEM + 3, {1});
    Send(FXAssignMethod(31, 15), {1});
    Send(FXPAFLMethod(0, 0), {1}); // not part of the record
    Send(M_ALL_GET_CURRENT_STORE, {});
    std::vector<sFXSendRecordEntry> expected(16);
    expected[0].mGain = -1000;
    expected[1].mMute = true;
    expected[2].mWedge = true;
    expected[3].mIEM = true;
    expected[15].mDCAs = {31};
    const tFXSendBytes record = Answer(M_REPLY_OK);
    // 1 + 16 * 37 = 593, matching the layout in FXSendStatusRecord.
    EXPECT_EQ(record.size(), 593u);
    EXPECT_EQ(record, FXSendStatusRecord(expected));
}

TEST_F(FXSendMixer, Recall_AppliesTheRecord_ExceptWhatTheRecallFilterGuards)
{
    std::vector<sFXSendRecordEntry> scene(16);
    scene[2] = {-2048, true, true, true, {5}};
    scene[3] = {-2048, true, false, false, {}};
    // True in the recall filter keeps the live value, so the level and mute of send 3 must stay as
    // they are in the first recall.
    mRecallFilter.mFXSends[3].mGain = true;
    mRecallFilter.mFXSends[3].mMute = true;
    // The DCA is muted before the recall, so the assignment in the record makes send 2 muted by
    // DCA and adds the last report.
    Mixer()->SetDCAGroupMute(5, true);
    Watch({cFXGain + 2, cFXMute + 2, cFXWedge + 2, cFXIEM + 2, FXAssignMethod(5, 2), cFXMutedByDCA + 2, cFXGain + 3,
           cFXMute + 3});

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, FXSendStatusRecord(scene));
    const tFXSendReports expected = {
        {cFXGain + 2, GainToUWORD(-2048)}, {cFXMute + 2, 1},      {cFXWedge + 2, 1}, {cFXIEM + 2, 1},
        {FXAssignMethod(5, 2), 1},         {cFXMutedByDCA + 2, 1}};
    EXPECT_EQ(Reports(), expected);
    EXPECT_EQ(Mixer()->GetAttributes(2).mGain.mCurrent, -2048);
    EXPECT_EQ(Mixer()->GetAttributes(3).mGain.mCurrent, GAIN_OFF);
    EXPECT_FALSE(Mixer()->GetAttributes(3).mMute);
    // A recall is heard by the sender too.
    EXPECT_EQ(mSender->Received().size(), expected.size());

    // Method 10 ignores the filter.
    Send(M_ALL_SET_CURRENT_STORE, FXSendStatusRecord(scene));
    EXPECT_EQ(Mixer()->GetAttributes(3).mGain.mCurrent, -2048);
    EXPECT_TRUE(Mixer()->GetAttributes(3).mMute);
    // Send 2 is watched too but already has the values of the record, so the two changes on send 3
    // are all that is reported.
    EXPECT_EQ(Reports(), (tFXSendReports{{cFXGain + 3, GainToUWORD(-2048)}, {cFXMute + 3, 1}}));
}

TEST_F(FXSendMixer, BadStatusRecords_ChangeNothing)
{
    std::vector<sFXSendRecordEntry> scene(16);
    // A level of 0 dB differs from the live state, which is off, so a record applied by mistake
    // would be seen.
    scene[0].mGain = 0;
    tFXSendBytes cut = FXSendStatusRecord(scene);
    cut.pop_back();
    struct sCase
    {
        const char* mName;
        tFXSendBytes mRecord;
        const char* mTrace;
    };
    const std::vector<sCase> cases = {
        {"version 2", FXSendStatusRecord(scene, 2), "Mismatched version numbers"},
        {"one byte short", cut, "FX send status: payload of 592 bytes is shorter than 593"},
    };
    Watch({cFXGain + 0});
    for (const sCase& c : cases)
        for (UWORD method : {UWORD(M_ALL_SET_CURRENT_STORE), UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)})
        {
            SCOPED_TRACE(std::string(c.mName) + " " + std::to_string(method));
            cTraceCapture capture;
            Send(method, c.mRecord);
            EXPECT_TRUE(capture.Contains(c.mTrace));
            EXPECT_EQ(Mixer()->GetAttributes(0).mGain.mCurrent, GAIN_OFF);
            EXPECT_TRUE(Reports().empty());
        }
}

TEST_F(FXSendMixer, AbsoluteUpdate_KeepsTheLiveValuesInScope)
{
    Send(cFXGain + 0, FXGain(-512));
    Send(cFXMute + 1, {1});
    std::vector<sFXSendRecordEntry> scene(16);
    scene[0].mGain = -5120;
    scene[1].mGain = -5120;
    // In the update filter, true means that the live value replaces the one in the record. Send 0
    // keeps its -512, while send 1 takes the scene's level and its cleared mute.
    mUpdateFilter.mFXSends[0].mGain = true;

    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, FXSendStatusRecord(scene));
    std::vector<sFXSendRecordEntry> expected = scene;
    expected[0].mGain = -512;
    EXPECT_EQ(Answer(M_REPLY_OK), FXSendStatusRecord(expected));
    // The live state is not touched.
    EXPECT_EQ(Mixer()->GetAttributes(1).mGain.mCurrent, GAIN_OFF);
    EXPECT_TRUE(Mixer()->GetAttributes(1).mMute);

    // Tracking: nothing changed yet is refused; then what changed keeps its live value.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mSender->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, FXSendStatusRecord(scene));
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mSender->ReceivedWith(M_REPLY_FAIL)[0].mLength == 0);
    EXPECT_FALSE(Mixer()->GetDirty());
    // The mute is already on, yet the message still marks the mixer as changed and the mute as
    // live.
    Send(cFXMute + 1, {1});
    EXPECT_TRUE(Mixer()->GetDirty());
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, FXSendStatusRecord(scene));
    expected = scene;
    expected[1].mMute = true;
    EXPECT_EQ(Answer(M_REPLY_OK), FXSendStatusRecord(expected));

    // A record that cannot be read is refused, not answered with live values.
    mSender->ClearReceived();
    cTraceCapture capture;
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, FXSendStatusRecord(scene, 3));
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mSender->ReceivedWith(M_REPLY_OK).empty());
}

// Kept levels move by the scene's change from its reference: live -10 dB,
// reference -5 dB, scene 0 dB gives -5 dB; off counts as -99 dB; the result
// stops at +10 dB and is off below -100 dB.
TEST_F(FXSendMixer, RelativeUpdate_MovesKeptLevelsByTheScenesChange)
{
    struct sCase
    {
        GAIN mLive, mReference, mScene, mResult;
    };
    // Result = live + scene - reference. Row 1: -2560 + 0 + 1280 = -1280. Row 2 takes off as
    // -25344, so the sum of 25344 stops at 2560. Row 3: 2560 + 5120 = 7680, also held at 2560. Row
    // 4: -12800 - 13056 = -25856 is below -25600 and becomes off.
    const std::vector<sCase> cases = {
        {-2560, -1280, 0, -1280},
        {0, GAIN_OFF, 0, 2560},
        {2560, -5120, 0, 2560},
        {-12800, 0, -13056, GAIN_OFF},
    };
    std::vector<sFXSendRecordEntry> reference(16), scene(16), expected(16);
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        Send(UWORD(cFXGain + i), FXGain(cases[i].mLive));
        reference[i].mGain = cases[i].mReference;
        scene[i].mGain = cases[i].mScene;
        expected[i].mGain = cases[i].mResult;
        mUpdateFilter.mFXSends[i].mGain = true;
    }
    // A send out of scope takes the scene's level.
    Send(cFXGain + 15, FXGain(-256));
    scene[15].mGain = -768;
    expected[15].mGain = -768;

    // The message is two whole records back to back, the reference first and the scene second, 2 *
    // 593 = 1186 bytes. Swapping them would reverse the direction of the move.
    tFXSendBytes message = FXSendStatusRecord(reference);
    const tFXSendBytes second = FXSendStatusRecord(scene);
    message.insert(message.end(), second.begin(), second.end());
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);
    EXPECT_EQ(Answer(M_REPLY_OK), FXSendStatusRecord(expected));

    // A cut second record is refused with a trace.
    mSender->ClearReceived();
    message.pop_back();
    cTraceCapture capture;
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mSender->ReceivedWith(M_REPLY_OK).empty());
    EXPECT_TRUE(capture.Contains("FX send status: payload of 1185 bytes is shorter than 1186"));
}

// A recall from off to 0 dB over 2 s (100 frames) starts at -72 dB and moves
// by 736 every fourth tick, reaching 0 dB at the 26th step; subscribers hear
// the target at once, a status read gives the level reached so far.
TEST_F(FXSendMixer, CrossFade_StepsTheSendWordEveryFourthTick)
{
    Send(FXPAFLMethod(6, 0), {1});
    Watch({cFXGain + 6});
    std::vector<sFXSendRecordEntry> scene(16);
    scene[6].mGain = 0;
    gCrossFadeTimeInFrames = 100;
    Send(M_ALL_SET_CURRENT_STORE, FXSendStatusRecord(scene));
    // 0x8000 is the target of 0 dB. Reports show the target from the start, while mCurrent and the
    // send word begin at -72 * 256 = -18432.
    EXPECT_EQ(Reports(), (tFXSendReports{{cFXGain + 6, 0x8000}}));
    EXPECT_EQ(Mixer()->GetAttributes(6).mGain.mCurrent, -18432);
    Collect();
    EXPECT_EQ(mWords[6].mSend, ExpectedSendWord(-18432));

    for (int step = 1; step <= 26; ++step)
    {
        // Three of four ticks must leave the queues empty, so the fourth alone carries the
        // movement.
        for (int tick = 1; tick < 4; ++tick)
            Tick();
        EXPECT_EQ(Collect(), 0) << step;
        Tick();
        // 736 is 4 * 184, where 184 is the whole part of 18432 / 100. After 25 steps the level is
        // -32, and step 26 would overshoot to 704, so it is held at 0.
        const int level = std::min(-18432 + 736 * step, 0);
        EXPECT_EQ(Mixer()->GetAttributes(6).mGain.mCurrent, level) << step;
        Collect();
        EXPECT_EQ(mWords[6].mSend, ExpectedSendWord(level)) << step;
        EXPECT_EQ(mWords[6].mPAFL[0], ExpectedPAFLWord(level)) << step;
        if (step == 13)
        {
            Send(M_ALL_GET_CURRENT_STORE, {});
            const tFXSendBytes record = Answer(M_REPLY_OK);
            ASSERT_EQ(record.size(), 593u);
            // The entry of send 6 starts after the version byte and six entries of 37 bytes, at
            // offset 223. At step 13 the level is -18432 + 9568 = -8864.
            EXPECT_EQ(SWORD((record[1 + 6 * 37] << 8) | record[2 + 6 * 37]), level);
        }
    }
    // The step after the last movement ends the ramp; nothing is written after it.
    for (int tick = 0; tick < 8; ++tick)
        Tick();
    EXPECT_EQ(Collect(), 0);
    EXPECT_TRUE(Reports().empty());
}

// The first and the last send fade alike.
TEST_F(FXSendMixer, CrossFade_MovesTheFirstAndTheLastSend)
{
    std::vector<sFXSendRecordEntry> scene(16);
    scene[0].mGain = 0;
    scene[15].mGain = 0;
    gCrossFadeTimeInFrames = 100;
    Send(M_ALL_SET_CURRENT_STORE, FXSendStatusRecord(scene));
    // Five steps of four ticks bring both sends to -18432 + 3680 = -14752.
    for (int tick = 0; tick < 4 * 5; ++tick)
        Tick();
    Collect();
    for (int send : {0, 15})
    {
        EXPECT_EQ(Mixer()->GetAttributes(UBYTE(send)).mGain.mCurrent, -18432 + 736 * 5) << send;
        EXPECT_EQ(mWords[send].mSend, ExpectedSendWord(-18432 + 736 * 5)) << send;
    }
}

// A scene update arriving while a recall fades works on a copy at once and
// neither ends the fade nor the cross-fade time of what is recalled next.
TEST_F(FXSendMixer, SceneUpdate_DuringARecallsFade_LeavesTheFadeAndItsTimeAlone)
{
    std::vector<sFXSendRecordEntry> recalled(16);
    recalled[6].mGain = 0;
    gCrossFadeTimeInFrames = 100;
    Send(M_ALL_SET_CURRENT_STORE, FXSendStatusRecord(recalled));
    // The rest of the test means nothing unless a fade is running, so it stops here if there is
    // none.
    ASSERT_TRUE(Mixer()->GetAttributes(6).mGain.IsRamping());

    std::vector<sFXSendRecordEntry> scene = recalled;
    scene[7].mGain = -5120;
    for (const UWORD method : {UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)})
    {
        SCOPED_TRACE(method);
        tFXSendBytes message = FXSendStatusRecord(scene);
        if (method == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
        {
            const tFXSendBytes reference = FXSendStatusRecord(recalled);
            // A relative update needs its reference in front. Send 7 is outside the filter, so
            // both kinds of update give it the scene's -5120.
            message.insert(message.begin(), reference.begin(), reference.end());
        }
        mSender->ClearReceived();
        Send(method, message);
        const tFXSendBytes reply = Answer(M_REPLY_OK);
        ASSERT_EQ(reply.size(), 593u);
        EXPECT_EQ(SWORD((reply[1 + 7 * 37] << 8) | reply[2 + 7 * 37]), -5120)
            << "the copy takes the scene's level at once";
        // The update must not fade its own copy, and it must not do so by leaving the shared fade
        // time changed, because the live recall below still relies on it.
        EXPECT_EQ(gCrossFadeTimeInFrames, 100);
        EXPECT_EQ(Mixer()->GetAttributes(6).mGain.mCurrent, -18432);
        EXPECT_TRUE(Mixer()->GetAttributes(6).mGain.IsRamping());
    }

    // The next live recall still fades.
    Send(M_ALL_SET_CURRENT_STORE, FXSendStatusRecord(scene));
    EXPECT_EQ(Mixer()->GetAttributes(7).mGain.mCurrent, -18432);
    EXPECT_EQ(Mixer()->GetAttributes(7).mGain.mTarget, -5120);
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_EQ(Mixer()->GetAttributes(6).mGain.mCurrent, -18432 + 736);
    // Send 7 has 18432 - 5120 = 13312 to cover, and 4 * 133 = 532 per step, with 133 the whole
    // part of 13312 / 100. Each fade has its own step size, while send 6 keeps its 736.
    EXPECT_EQ(Mixer()->GetAttributes(7).mGain.mCurrent, -18432 + 532);
}

TEST_F(FXSendMixer, NewMixerConfiguration_ResetsEverySendWithoutReports)
{
    Send(cFXGain + 5, FXGain(0));
    Send(cFXMute + 5, {1});
    Send(FXPAFLMethod(5, 0), {1});
    Send(FXAssignMethod(1, 5), {1});
    Send(cFXWedge + 5, {1});
    // Moves the selection of send 5 into the stash, so the restore at the end would bring it back
    // if the stash survived the new configuration.
    Mixer()->StashAndClearMixPAFLS(0);
    Watch({cFXGain + 5, cFXMute + 5, FXPAFLMethod(5, 0), FXAssignMethod(1, 5), cFXWedge + 5});
    Collect();

    mDriver->NewMixerConfiguration();
    const cFXSendMixer::sFXSendAttributes& a = Mixer()->GetAttributes(5);
    EXPECT_EQ(a.mGain.mCurrent, GAIN_OFF);
    EXPECT_FALSE(a.mMute || a.mPAFL[0] || a.mDCAAssign[1] || a.mWedge);
    // One level and two taps for each of 16 sends, 48 words, written whether or not they changed.
    EXPECT_EQ(Collect(), 3 * 16);
    EXPECT_EQ(mWords[5].mSend, 0u);
    EXPECT_TRUE(Reports().empty());
    // The stash went too.
    Mixer()->RestoreMixPAFLS(0);
    EXPECT_FALSE(Mixer()->GetAttributes(5).mPAFL[0]);
}

TEST_F(FXSendMixer, NewSubscriber_GetsTheCurrentValue)
{
    Send(cFXGain + 2, FXGain(-256));
    Send(cFXMute + 2, {1});
    Send(FXPAFLMethod(2, 1), {1});
    Send(FXAssignMethod(9, 2), {1});
    // Sent as 5 but expected as 1 below: a switch is stored and reported as on or off.
    Send(cFXIEM + 2, {5});
    Mixer()->SetDCAGroupMute(9, true);
    const std::vector<std::pair<UWORD, UWORD>> cases = {
        {cFXGain + 2, GainToUWORD(-256)}, {cFXMute + 2, 1},  {FXPAFLMethod(2, 1), 1}, {FXPAFLMethod(2, 0), 0},
        {FXAssignMethod(9, 2), 1},        {cFXWedge + 2, 0}, {cFXIEM + 2, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        cProbeObject late("FX send late subscriber", cFXSendMixer::cNumberOfParameters);
        Subscribe(*Mixer(), late, c.first, c.first, true);
        const std::vector<cKVNetMessage> received = late.ReceivedWith(c.first);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].mLength == 2 ? received[0].GetDataBufferUWORD(0) : received[0].GetDataBufferUBYTE(0),
                  c.second);
    }
    // Muted-by-DCA is reported to every subscriber of the parameter.
    Watch({cFXMutedByDCA + 2});
    cProbeObject late("FX send late subscriber", cFXSendMixer::cNumberOfParameters);
    Subscribe(*Mixer(), late, cFXMutedByDCA + 2, cFXMutedByDCA + 2, true);
    EXPECT_EQ(late.ReceivedWith(cFXMutedByDCA + 2).size(), 1u);
    // The watcher gets this report because the late probe subscribed, although the value has not
    // changed.
    EXPECT_EQ(Reports(), (tFXSendReports{{cFXMutedByDCA + 2, 1}}));
}

// Built through the audio core's hook with the real DCA object: the DCA
// object drives the sends, and forgets the mixer when it goes.
TEST_F(FXSendMixer, AudioCoreHook_AttachesToTheDCAObject)
{
    Destroy();
    // A file name of its own starts this test from fresh settings instead of those Build has
    // stored.
    mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Hook.sram"), 0x4000, false, true));
    // A local object, so the driver attached to it has to be reset before the test ends; this
    // happens further down.
    cDCALevelsAndMutes dcas(*mStorage, mRecallFilter, mUpdateFilter, mConfiguration);
    mDriver.reset(new cFXSendMixerDriver(*mStorage, static_cast<iAudioCoreDCAs*>(&dcas), mRecallFilter, mUpdateFilter,
                                         mDSP.get(), mConfiguration));
    Send(cFXGain + 0, FXGain(0));
    Send(FXAssignMethod(3, 0), {1});
    // Called after the send has joined DCA 3, so that the mixer knows the DCA's level before the
    // word is compared.
    dcas.TellMixersOfSettings();
    Collect();
    EXPECT_EQ(mWords[0].mSend, ExpectedSendWord(0));

    const tFXSendBytes gain = FXGain(-2560);
    Post(dcas.GetHandle(), UWORD(cDCALevelsAndMutes::cGainMethodBase + 3), gain.data(), 2);
    Pump();
    Collect();
    EXPECT_EQ(mWords[0].mSend, ExpectedSendWord(-2560));

    mDriver.reset();
    // The same message moved the send word a moment ago. With the mixer gone it must queue
    // nothing.
    Post(dcas.GetHandle(), UWORD(cDCALevelsAndMutes::cGainMethodBase + 3), gain.data(), 2);
    Pump();
    EXPECT_EQ(Collect(), 0);
}

TEST_F(FXSendMixer, WithoutDSPManager_LevelsAreKeptAndNothingIsWritten)
{
    Destroy();
    mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("NoDSP.sram"), 0x4000, false, true));
    // The cast is needed because a plain nullptr would fit both constructors. Arbiter and DSP
    // manager are both null, so the selection below has nobody to ask and nothing to write to.
    mDriver.reset(new cFXSendMixerDriver(*mStorage, static_cast<iPAFLArbiter*>(nullptr), mRecallFilter, mUpdateFilter,
                                         nullptr, mConfiguration));
    Send(cFXGain + 1, FXGain(-256));
    Send(FXPAFLMethod(1, 0), {1});
    mDriver->TurnOnShortSend(1, false);
    EXPECT_EQ(Mixer()->GetAttributes(1).mGain.mCurrent, -256);
    EXPECT_TRUE(Mixer()->GetAttributes(1).mPAFL[0]);
    // The level calculation works on the stored state and does not depend on a DSP manager.
    EXPECT_EQ(Mixer()->CalculatePAFLGain(1, 0), -256);
    EXPECT_EQ(Collect(), 0);
}
