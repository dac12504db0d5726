/*
 * Tests the monitor manager, which lets each of two outputs listen to a point inside the audio
 * processing in place of its normal PAFL bus. A source arrives as a message whose first byte is
 * the point. An accepted listen source mutes the output's PAFL bus in four mixers and is relayed
 * to subscribers at once, while the words that switch the listening on are written on the fourth
 * tick. The first fixture reads those words from recorded rings, so a test selects, ticks and
 * compares, draining beforehand what it does not want to see. The second puts real mixers behind
 * the mutes.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cFXReturnMixer.h"
#include "DedodUri/Core/Mixers/cFXReturnMixerDriver.h"
#include "DedodUri/Core/Mixers/cFXSendMixer.h"
#include "DedodUri/Core/Mixers/cFXSendMixerDriver.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Mixers/cMonitorManagerDriver.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MonitorManagerTest
{
using tListenWords = std::vector<std::pair<UWORD, ULONG>>;

// Records every PAFL bus mute of one mixer into a log shared by the four.
class cPAFLMuteRecorder : public iPAFLBussMuting
{
public:
    // Keeps the bare pointer and the reference, so both the name and the log have to outlive the
    // recorder. The fixture passes string literals and its own mMuteLog.
    cPAFLMuteRecorder(const char* name, std::vector<std::string>& log)
        : mName(name)
        , mLog(log)
    {
    }
    // Appends an entry such as "input mute 0". Since the four recorders append to one vector, a
    // comparison with MuteLogOf checks the order across the mixers as well as the calls
    // themselves.
    void MutePAFLBuss(bool mute, UBYTE bus) override
    {
        mLog.push_back(std::string(mName) + (mute ? " mute " : " unmute ") + std::to_string(bus));
    }

private:
    const char* mName;
    std::vector<std::string>& mLog;
};

// The log of one mute or unmute of a bus in the four mixers, in their order.
std::vector<std::string> MuteLogOf(bool mute, UBYTE bus)
{
    std::vector<std::string> log;
    // The FX sends come before the mixes here, although the driver's constructor takes the mixes
    // first. The names have to match those given to the recorders in the fixture, or no log would
    // ever compare equal.
    for (const char* mixer : {"input", "FX return", "FX send", "mix"})
        log.push_back(std::string(mixer) + (mute ? " mute " : " unmute ") + std::to_string(bus));
    return log;
}
}

using namespace MonitorManagerTest;

// "Monitor Manager" on its driver with the FPGA processors on recorded rings,
// the FX cores of a DSP manager and four mixers that log their PAFL bus
// mutes. The test drives the ticks.
class MonitorManager : public cRouterFixture, protected cFPGARingRecorder
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mFPGAMixer.reset(new cFPGAMixer(&mDriver));
        mInputProc.reset(new cFPGAInputProc(&mDriver));
        mMixProc.reset(new cFPGAMixProc(&mDriver));
        mDynProc.reset(new cFPGADynProc(&mDriver));
        mBus.reset(new cUSBManager("", ""));
        mDSP.reset(new cDSPManager(mBus.get()));
        mListener.reset(new cProbeObject("Monitor manager listener", 2));
        mSender.reset(new cProbeObject("Monitor manager sender", 2));
        // The driver gets plain pointers to the recorders, the processors and the DSP manager, so
        // these have to exist before it and must not be replaced while it lives.
        mManagerDriver.reset(new cMonitorManagerDriver(&mInputs, &mFXReturns, &mMixes, &mFXSends, mInputProc.get(),
                                                       mMixProc.get(), mDynProc.get(), mFPGAMixer.get(), mDSP.get()));
        Pump();
        // What the processors, the DSP manager and the manager wrote while they were built.
        DrainAll();
        for (UBYTE output = 0; output < 2; ++output)
        {
            // The sender subscribes to the same parameters as the listener. That lets a test tell
            // a relayed selection, which the sender does not hear back, from a change the manager
            // makes itself, which both hear.
            Subscribe(Manager(), *mListener, UWORD(cMonitorManager::cSourceMethod + output),
                      UWORD(cMonitorManager::cSourceMethod + output));
            Subscribe(Manager(), *mSender, UWORD(cMonitorManager::cSourceMethod + output),
                      UWORD(cMonitorManager::cSourceMethod + output));
        }
        // Heard has to start empty, because the tests compare the full list of payloads and not
        // just the last one.
        mListener->ClearReceived();
    }
    void TearDown() override
    {
        // The driver goes first because it points into the DSP manager, and the DSP manager goes
        // before the bus it was built on. The FPGA processors stay until the fixture's members are
        // destroyed.
        mManagerDriver.reset();
        mListener.reset();
        mSender.reset();
        mDSP.reset();
        mBus.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    cMonitorManager& Manager() const { return *mManagerDriver->GetMonitorManager(); }

    void Select(UBYTE output, const std::vector<UBYTE>& payload)
    {
        // The output is chosen by the method number, not by a byte of the payload: output 1 is
        // cSourceMethod + 1. The payload length is passed as it is, so a test can send a message
        // that is too short.
        Post(Manager().GetHandle(), UWORD(cMonitorManager::cSourceMethod + output), payload.data(), int(payload.size()),
             mSender->GetHandle());
        Pump();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    std::vector<std::string> TakeMutes()
    {
        std::vector<std::string> log;
        // The swap leaves the member empty, so each call returns just the mutes since the call
        // before it. The recorders keep their reference to mMuteLog, which stays the same object.
        log.swap(mMuteLog);
        return log;
    }
    // The payloads the listener heard on the output's parameter.
    std::vector<std::vector<UBYTE>> Heard(UBYTE output)
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const cKVNetMessage& message : mListener->ReceivedWith(UWORD(cMonitorManager::cSourceMethod + output)))
            heard.emplace_back(message.Data(), message.Data() + message.mLength);
        // Clears the whole listener, so messages waiting for the other output are dropped too. A
        // test that needs both outputs has to read them before the first call of Heard.
        mListener->ClearReceived();
        return heard;
    }

    // The FPGA mixer's listen switch words: path on from a source, and path off.
    UWORD ListenAddress(UBYTE path, int source) const
    {
        // A row stands for one path and source, four paths to a source, and the path is added
        // again below the shifted row. Path 2 from source 1 gives row base + 6 and so the address
        // (base + 6) * 8 + 2.
        const int row = mFPGAMixer->GetListenCoefficientBase() + path + 4 * source;
        return UWORD((row << 3) + path);
    }
    tListenWords ListenOn(UBYTE path, eListenSourceType source) const
    {
        return {{ListenAddress(path, source), cFPGAMixer::cListenOnWord}};
    }
    tListenWords ListenOff(UBYTE path) const
    {
        // Switching a path off clears its word for all three sources, whichever was on. Path 1
        // clears rows base + 1, base + 5 and base + 9, so a path takes three words to switch off
        // but one to switch on.
        return {{ListenAddress(path, 0), 0}, {ListenAddress(path, 1), 0}, {ListenAddress(path, 2), 0}};
    }
    static tListenWords Join(std::initializer_list<tListenWords> parts)
    {
        tListenWords all;
        for (const tListenWords& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    static UWORD Constant(UWORD number) { return cFPGAAudioProc::ConstantAddress(number); }
    // The Y writes of an FX core since the last call, as (address, word).
    std::vector<std::pair<ULONG, ULONG>> FXWrites(UBYTE core)
    {
        std::vector<std::pair<ULONG, ULONG>> writes;
        cDSPM5637x* dsp = mDSP->GetFxDSP(core);
        // Reading drains the ring, so a second call without new writes returns nothing. A command
        // carries the write code plus the address, so subtracting cWriteY from cWriteY + 2197
        // gives back 2197.
        for (const sDSPCommand& command : dsp->GetDriver()->DrainCommands(dsp->GetCoreIndex()))
            writes.emplace_back(command.mCommand - cDSPM5637x::cWriteY, command.mData);
        return writes;
    }
    void DrainAll()
    {
        // The loop counts through the processor enum from the mixer to the dynamics processor, so
        // those values have to stay contiguous and in that order for it to cover the same rings as
        // NothingWritten.
        for (UBYTE processor = eFPGAMixer; processor <= eFPGADynamicsProcessor; ++processor)
            Drain(eFPGAProcessors(processor));
        for (UBYTE core = 0; core < cDSPManager::cNumberOfFXCores; ++core)
            FXWrites(core);
    }
    bool NothingWritten()
    {
        // The FPGA rings are only counted, but the FX rings are drained while looking. Once
        // something was found, the && skips the remaining cores, so after a false result some FX
        // rings may still hold their words.
        bool nothing = true;
        for (UBYTE processor = eFPGAMixer; processor <= eFPGADynamicsProcessor; ++processor)
            nothing = nothing && Waiting(eFPGAProcessors(processor)) == 0;
        for (UBYTE core = 0; core < cDSPManager::cNumberOfFXCores; ++core)
            nothing = nothing && FXWrites(core).empty();
        return nothing;
    }

    // Declared ahead of the recorders that refer to it, so it is constructed before them and
    // destroyed after them.
    std::vector<std::string> mMuteLog;
    cPAFLMuteRecorder mInputs{"input", mMuteLog};
    cPAFLMuteRecorder mFXReturns{"FX return", mMuteLog};
    cPAFLMuteRecorder mFXSends{"FX send", mMuteLog};
    cPAFLMuteRecorder mMixes{"mix", mMuteLog};
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cFPGAInputProc> mInputProc;
    std::unique_ptr<cFPGAMixProc> mMixProc;
    std::unique_ptr<cFPGADynProc> mDynProc;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cMonitorManagerDriver> mManagerDriver;
    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<cProbeObject> mSender;
};

TEST_F(MonitorManager, StartsOnNormalPAFLWithEveryListenPathOff)
{
    mManagerDriver.reset();
    // Removes what building and destroying the previous driver left in the ring, so that the
    // comparison below sees the new constructor's words alone: four paths with three sources each,
    // twelve zero words in path order.
    Drain(eFPGAMixer);
    mManagerDriver.reset(new cMonitorManagerDriver(&mInputs, &mFXReturns, &mMixes, &mFXSends, mInputProc.get(),
                                                   mMixProc.get(), mDynProc.get(), mFPGAMixer.get(), mDSP.get()));
    EXPECT_STREQ(Manager().GetName(), "Monitor Manager");
    EXPECT_EQ(Words(Drain(eFPGAMixer)), Join({ListenOff(0), ListenOff(1), ListenOff(2), ListenOff(3)}));
    for (UBYTE output = 0; output < 2; ++output)
    {
        EXPECT_EQ(Manager().GetSource(output).mPoint, eMonitorSourceNone);
        EXPECT_EQ(Manager().GetSource(output).mApplyState, cMonitorManager::eApplyIdle);
        EXPECT_EQ(Manager().GetSource(output).mCountdown, 3);
    }
    // Nothing has emptied the log since SetUp, so this covers both drivers built so far: starting
    // on normal PAFL neither mutes nor unmutes a bus.
    EXPECT_TRUE(TakeMutes().empty());
}

TEST_F(MonitorManager, ListenUnitEncodingMovesTheThreeLowBitsToTheTop)
{
    // The low three bits move up by nine and the remaining bits end up at bit four. Unit 10 is 8 +
    // 2, so 2 << 9 gives 0x400 and 1 << 4 gives 0x010, together 0x410. Unit 127 fills both fields:
    // 0xE00 + 0x0F0.
    const std::pair<UBYTE, ULONG> cases[] = {{0, 0x000},  {1, 0x200},  {8, 0x010},  {9, 0x210},
                                             {10, 0x410}, {63, 0xE70}, {127, 0xEF0}};
    for (const auto& c : cases)
        EXPECT_EQ(cMonitorManagerDriver::EncodeListenUnit(c.first), c.second) << int(c.first);
}

TEST_F(MonitorManager, InputCompressorIsHeardOnTheFourthTickWhileTheBusIsMutedAtOnce)
{
    // The compressor of the stereo input pair 9 and 10 on output 0.
    Select(0, {11, 0, 9, 10});
    EXPECT_EQ(TakeMutes(), MuteLogOf(true, 0));
    EXPECT_EQ(Heard(0), (std::vector<std::vector<UBYTE>>{{11, 0, 9, 10}}));
    // The sender is subscribed but does not get its own selection back, while the listener does.
    EXPECT_TRUE(mSender->ReceivedWith(cMonitorManager::cSourceMethod).empty());
    // The three ticks use up the countdown of 3 that an idle source shows, and the next one
    // writes. Checking in between shows that the words are not sent early.
    Ticks(3);
    EXPECT_TRUE(NothingWritten());
    Tick();
    // Output 0 owns paths 0 and 1, left and right. Both unit words come before both point words,
    // and the order counts because the whole list is compared.
    const tListenWords units = {{Constant(cFPGAInputProc::GetListenUnitPtr(0)), 0x210},
                                {Constant(cFPGAInputProc::GetListenUnitPtr(1)), 0x410},
                                {Constant(cFPGAInputProc::GetListenPointPtr(0)), 1456},
                                {Constant(cFPGAInputProc::GetListenPointPtr(1)), 1456}};
    EXPECT_EQ(Words(Drain(eFPGAInputProcessor)), units);
    EXPECT_EQ(Words(Drain(eFPGAMixer)),
              Join({ListenOn(0, eListenSourceInputProc), ListenOn(1, eListenSourceInputProc)}));
    EXPECT_EQ(Manager().GetSource(0).mApplyState, cMonitorManager::eApplyIdle);
    // Another full countdown writes nothing, so a source is applied once and not again every four
    // ticks.
    Ticks(4);
    EXPECT_TRUE(NothingWritten());
}

TEST_F(MonitorManager, MixAndDynamicsPointsUseTheirOwnProcessorAndConstants)
{
    // PEQ of mix 3 (mono) on output 1: paths 2 and 3 from the mix processor.
    Select(1, {8, 2, 3, 3});
    Ticks(4);
    // Output 1 owns paths 2 and 3. A mono source names the same channel twice, so both paths get
    // unit 3, which encodes as 3 << 9 = 0x600.
    const tListenWords mix = {{Constant(cFPGAMixProc::GetListenUnitPtr(2)), 0x600},
                              {Constant(cFPGAMixProc::GetListenUnitPtr(3)), 0x600},
                              {Constant(cFPGAMixProc::GetListenPointPtr(2)), 352},
                              {Constant(cFPGAMixProc::GetListenPointPtr(3)), 352}};
    EXPECT_EQ(Words(Drain(eFPGAMixProcessor)), mix);
    EXPECT_EQ(Words(Drain(eFPGAMixer)), Join({ListenOn(2, eListenSourceMixProc), ListenOn(3, eListenSourceMixProc)}));

    // Band 4 of the dynamic EQ of dynamics units 8 and 9 on output 0.
    Select(0, {23, 8, 9});
    Ticks(4);
    // A dynamics source has no channel type byte, so the payload is the point and two units. Units
    // 8 and 9 encode as 0x010 and 0x210, as they would in the input processor.
    const tListenWords dynamics = {{Constant(cFPGADynProc::GetListenUnitPtr(0)), 0x010},
                                   {Constant(cFPGADynProc::GetListenUnitPtr(1)), 0x210},
                                   {Constant(cFPGADynProc::GetListenPointPtr(0)), 2480},
                                   {Constant(cFPGADynProc::GetListenPointPtr(1)), 2480}};
    EXPECT_EQ(Words(Drain(eFPGADynamicsProcessor)), dynamics);
    EXPECT_EQ(Words(Drain(eFPGAMixer)), Join({ListenOn(0, eListenSourceDynProc), ListenOn(1, eListenSourceDynProc)}));
    // The input ring stays empty through both selections, which shows that the listen words go
    // only to the processor the source belongs to.
    EXPECT_EQ(Waiting(eFPGAInputProcessor), 0);
}

TEST_F(MonitorManager, EveryPointListensAtItsOwnConstant)
{
    // The words written to a processor's two listen-point words of output 1 (paths 2 and 3).
    const auto pointWords = [this](eFPGAProcessors processor, UWORD left, UWORD right) {
        // Keeps only the two point words and ignores the unit words written along with them. The
        // result holds the left word and then the right, and a missing write makes it shorter
        // instead of passing as zero.
        std::vector<ULONG> words;
        for (const auto& write : Words(Drain(processor)))
            if (write.first == Constant(left) || write.first == Constant(right))
                words.push_back(write.second);
        return words;
    };
    const struct
    {
        // The constant depends on the channel type as well as the point: point 8 listens at 848 in
        // an input but at 352 in a mix. A zero is an ordinary constant here and has to be written
        // like the others.
        UBYTE mPoint;
        ULONG mInput;
        ULONG mMix;
    } channelPoints[] = {
        {1, 384, 0}, {2, 512, 0},   {3, 48, 16},  {4, 80, 32},     {5, 688, 0},
        {6, 800, 0}, {8, 848, 352}, {9, 0, 1872}, {10, 992, 2064}, {11, 1456, 2240},
    };
    for (const auto& c : channelPoints)
    {
        SCOPED_TRACE(int(c.mPoint));
        Select(1, {c.mPoint, 0, 5, 6});
        Ticks(4);
        EXPECT_EQ(
            pointWords(eFPGAInputProcessor, cFPGAInputProc::GetListenPointPtr(2), cFPGAInputProc::GetListenPointPtr(3)),
            (std::vector<ULONG>{c.mInput, c.mInput}));
        // Point words are drained already, but the mixer's switch words and whatever the next
        // selection should not be mixed with are still waiting.
        DrainAll();
        Select(1, {c.mPoint, 2, 5, 5});
        Ticks(4);
        EXPECT_EQ(pointWords(eFPGAMixProcessor, cFPGAMixProc::GetListenPointPtr(2), cFPGAMixProc::GetListenPointPtr(3)),
                  (std::vector<ULONG>{c.mMix, c.mMix}));
        DrainAll();
    }
    const std::pair<UBYTE, ULONG> dynamicsPoints[] = {{16, 1952}, {17, 1984}, {18, 2016}, {19, 2048},
                                                      {20, 2144}, {21, 2256}, {22, 2368}, {23, 2480}};
    for (const auto& c : dynamicsPoints)
    {
        SCOPED_TRACE(int(c.first));
        Select(1, {c.first, 4, 5});
        Ticks(4);
        EXPECT_EQ(
            pointWords(eFPGADynamicsProcessor, cFPGADynProc::GetListenPointPtr(2), cFPGADynProc::GetListenPointPtr(3)),
            (std::vector<ULONG>{c.second, c.second}));
        DrainAll();
    }
}

// The path-off words go out with the selection and again when the countdown ends. The unmute does
// not wait for the ticks, so the PAFL bus is back as soon as the source is accepted.
TEST_F(MonitorManager, NormalPAFLUnmutesAtOnceAndSwitchesThePathsOffTwice)
{
    Select(0, {3, 0, 4, 4});
    Ticks(4);
    Drain(eFPGAMixer);
    Drain(eFPGAInputProcessor);
    TakeMutes();

    Select(0, {0});
    EXPECT_EQ(TakeMutes(), MuteLogOf(false, 0));
    EXPECT_EQ(Words(Drain(eFPGAMixer)), Join({ListenOff(0), ListenOff(1)}));
    Ticks(3);
    EXPECT_EQ(Waiting(eFPGAMixer), 0);
    Tick();
    EXPECT_EQ(Words(Drain(eFPGAMixer)), Join({ListenOff(0), ListenOff(1)}));
    // The first selection is still in the list because Heard was not called before: one relayed
    // message for each selection and none for the ticks.
    EXPECT_EQ(Heard(0), (std::vector<std::vector<UBYTE>>{{3, 0, 4, 4}, {0}}));
}

TEST_F(MonitorManager, FXPointSwitchesTheUnitsListenWordAndTheNextSourceClearsIt)
{
    // FX point 2 of FX unit 5 on output 1: Y 2192 + 1 + 4 of FX core 2.
    Select(1, {13, 5});
    EXPECT_EQ(TakeMutes(), MuteLogOf(true, 1));
    Ticks(4);
    // Unit 5 is the second unit of core 2, since each core holds two. Output 1 starts at 2192,
    // point 13 is one past the first FX point, and an odd unit adds 4, which makes 2197.
    EXPECT_EQ(FXWrites(2), (std::vector<std::pair<ULONG, ULONG>>{{2197, 0x7FFFFF}}));
    EXPECT_EQ(Waiting(eFPGAMixer), 0) << "no FPGA path is switched for an FX point";

    Select(1, {4, 0, 7, 7});
    // The old FX word is cleared with the selection, ahead of the countdown. The new source is not
    // applied until four ticks later, so the unit is not left feeding the output in between.
    EXPECT_EQ(FXWrites(2), (std::vector<std::pair<ULONG, ULONG>>{{2197, 0}}));
    EXPECT_EQ(cMonitorManagerDriver::FXListenAddress(4, eMonitorSourceFXPoint1, 0), 2048u);

    // The last point of the last unit on output 1, and the first point of an even unit on output 0.
    DrainAll();
    Select(1, {15, 15});
    Ticks(4);
    EXPECT_EQ(FXWrites(7), (std::vector<std::pair<ULONG, ULONG>>{{2192 + 3 + 4, 0x7FFFFF}}));
    // Units 14 and 15 share core 7, but each output has its own block of listen words. Output 0
    // therefore writes 2048 and leaves the word output 1 has just switched on untouched.
    Select(0, {12, 14});
    Ticks(4);
    EXPECT_EQ(FXWrites(7), (std::vector<std::pair<ULONG, ULONG>>{{2048, 0x7FFFFF}}));
}

TEST_F(MonitorManager, NewFXProgramReturnsTheOutputListeningToItToNormalPAFL)
{
    Select(1, {13, 5});
    Ticks(4);
    FXWrites(2);
    TakeMutes();
    // Forgets the relay of the selection, so that the later comparison holds only what
    // ClearFXMonitorListen caused.
    Heard(1);

    // Another unit or point leaves it alone.
    Manager().ClearFXMonitorListen(4, eMonitorSourcePoint(13), 1);
    Manager().ClearFXMonitorListen(5, eMonitorSourcePoint(12), 1);
    Manager().ClearFXMonitorListen(5, eMonitorSourcePoint(13), 0);
    Pump();
    EXPECT_TRUE(NothingWritten());
    EXPECT_EQ(Manager().GetSource(1).mPoint, 13);

    // Unit, point and output now all match what output 1 listens to. The three calls above each
    // differ in exactly one of them, which is enough for the manager to ignore the call.
    Manager().ClearFXMonitorListen(5, eMonitorSourcePoint(13), 1);
    Pump();
    EXPECT_EQ(FXWrites(2), (std::vector<std::pair<ULONG, ULONG>>{{2197, 0}}));
    EXPECT_EQ(TakeMutes(), MuteLogOf(false, 1));
    EXPECT_EQ(Heard(1), (std::vector<std::vector<UBYTE>>{{0}}));
    // The count of one covers the whole test: the sender's own selection was not echoed to it, but
    // the return to normal PAFL is a change of the manager's own and reaches every subscriber.
    EXPECT_EQ(mSender->ReceivedWith(cMonitorManager::cSourceMethod + 1).size(), 1u);
    EXPECT_EQ(Manager().GetSource(1).mPoint, eMonitorSourceNone);
}

TEST_F(MonitorManager, ChannelPointOfAnFXReturnOrMonitorMutesTheBusAndListensToNothing)
{
    for (UBYTE type : {eAudioChannelFXReturn, eAudioChannelMonitor, eAudioChannelNone})
    {
        SCOPED_TRACE(int(type));
        // Goes back to normal PAFL and lets the second set of path-off words pass before draining.
        // Otherwise these words could be mistaken for something the channel point wrote.
        Select(0, {0});
        Ticks(4);
        DrainAll();
        TakeMutes();
        Select(0, {6, type, 1, 1});
        EXPECT_EQ(TakeMutes(), MuteLogOf(true, 0));
        Ticks(4);
        // The selection is accepted and mutes the bus, but these channel types have no listen
        // path, so neither unit, point nor switch words follow.
        EXPECT_TRUE(NothingWritten());
    }
}

TEST_F(MonitorManager, UnsupportedPointsAreTracedAndLeaveBothPathsOff)
{
    for (const std::vector<UBYTE>& payload : {std::vector<UBYTE>{7, 0, 2, 3}, std::vector<UBYTE>{24}})
    {
        SCOPED_TRACE(int(payload[0]));
        // A working listen source is applied first, so the unsupported one has paths to switch off
        // and the test does not merely find them off already.
        Select(0, {11, 0, 2, 3});
        Ticks(4);
        Drain(eFPGAMixer);
        Drain(eFPGAInputProcessor);
        TakeMutes();

        Select(0, payload);
        EXPECT_EQ(TakeMutes(), MuteLogOf(true, 0));
        Drain(eFPGAMixer);
        // The capture starts after the selection, so the trace has to come from the ticks: the
        // point is accepted and muted at once, and found to be unsupported only when it is
        // applied.
        cTraceCapture capture;
        Ticks(4);
        EXPECT_TRUE(capture.Contains("Unknown Monitor Select Type"));
        EXPECT_EQ(Words(Drain(eFPGAMixer)), Join({ListenOff(0), ListenOff(1)}));
        EXPECT_EQ(Waiting(eFPGAInputProcessor), 0);
        // An unsupported point is still stored and relayed like the others. The list also holds
        // the compressor selection made before it, hence the look at the last entry.
        EXPECT_EQ(Heard(0).back(), payload);
    }
}

TEST_F(MonitorManager, MalformedSourcesAreRefusedWithATraceAndChangeNothing)
{
    // Gives the output a source that a refused message could damage. Units 2 and 3 differ, so the
    // check of mB below would notice a second channel taken from a bad payload.
    Select(0, {11, 0, 2, 3});
    Ticks(4);
    DrainAll();
    TakeMutes();
    Heard(0);
    struct sCase
    {
        const char* mName;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    };
    // The length depends on the point: four bytes for a channel point, two for an FX point and
    // three for a dynamics point. In {11, 0, 127, 128} the first channel is within range, so the
    // case passes only if the second is checked as well.
    const sCase cases[] = {
        {"empty", {}, "Monitor Manager source"},
        {"short channel point", {11, 0, 2}, "Monitor Manager source"},
        {"short FX point", {12}, "Monitor Manager source"},
        {"short dynamics point", {16, 4}, "Monitor Manager source"},
        {"input beyond 127", {11, 0, 127, 128}, "channel 128"},
        {"mix beyond 63", {8, 2, 64, 64}, "channel 64"},
        {"FX return beyond 31", {8, 1, 32, 32}, "channel 32"},
        {"unknown channel type", {8, 5, 1, 1}, "unknown channel type 5"},
        {"FX unit beyond 15", {12, 16}, "FX unit 16"},
        {"dynamics unit beyond 63", {20, 63, 64}, "dynamics unit 64"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCapture capture;
        Select(0, c.mPayload);
        EXPECT_TRUE(capture.Contains(c.mTrace));
        EXPECT_TRUE(TakeMutes().empty());
        EXPECT_TRUE(Heard(0).empty());
        // A refused source must not start a countdown either, so the ticks run as they would for
        // an accepted one.
        Ticks(4);
        EXPECT_TRUE(NothingWritten());
        EXPECT_EQ(Manager().GetSource(0).mPoint, eMonitorSourceCompressor);
        EXPECT_EQ(Manager().GetSource(0).mB, 3);
    }
}

TEST_F(MonitorManager, NewSubscriberGetsTheSourceInItsLayout)
{
    const std::vector<UBYTE> cases[] = {{0}, {11, 2, 5, 6}, {14, 9}, {17, 30, 31}, {24}};
    for (const std::vector<UBYTE>& payload : cases)
    {
        SCOPED_TRACE(int(payload[0]));
        // No tick runs before the subscription, so the answer comes from the stored source,
        // whether or not it has been applied. The cases cover each payload length from one byte to
        // four.
        Select(1, payload);
        cProbeObject fresh("Monitor manager fresh subscriber", 2);
        Subscribe(Manager(), fresh, cMonitorManager::cSourceMethod + 1, cMonitorManager::cSourceMethod + 1, true);
        const std::vector<cKVNetMessage> got = fresh.ReceivedWith(cMonitorManager::cSourceMethod + 1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(std::vector<UBYTE>(got[0].Data(), got[0].Data() + got[0].mLength), payload);
    }

    // A subscriber on another connection gets the source there.
    cInstalledRecordingNetwork network(8);
    std::vector<std::vector<UBYTE>> sources;
    // Output 1 still holds {24} from the last case of the loop, which is the value expected on the
    // other connection.
    for (const cKVNetMessage& message :
         SubscribeFromAnotherConnection(network.mSent, Manager().GetHandle(), cMonitorManager::cSourceMethod + 1,
                                        cMonitorManager::cSourceMethod + 1))
        sources.emplace_back(message.Data(), message.Data() + message.mLength);
    EXPECT_EQ(sources, std::vector<std::vector<UBYTE>>{{24}});
}

TEST_F(MonitorManager, DriverRefusesOutputsAndPointsBeyondItsRange)
{
    cTraceCapture capture;
    // Outputs are numbered 0 and 1, so 2 is the first one refused. Each call has a single bad
    // argument: point 3 is not an FX point but comes with a valid output, and point 12 is one but
    // comes with output 2.
    mManagerDriver->ClearFPGAProcessorListenPoints(2);
    mManagerDriver->ClearFXMonitorSettings(5, eMonitorSourcePoint(3), 0);
    mManagerDriver->ClearFXMonitorSettings(5, eMonitorSourcePoint(12), 2);
    mManagerDriver->NewMonitorSettings(eAudioChannelInput, 1, 1, 0, eMonitorSourceHPF, 2);
    EXPECT_EQ(capture.CountPrinted("PAFLNumber Out of Range"), 2);
    EXPECT_TRUE(capture.Contains("ClearFXMonitorSettings: Bad switch value: 3"));
    EXPECT_TRUE(capture.Contains("PAFL Number out of range for listen"));
    EXPECT_TRUE(NothingWritten());
}

// The audio core's hook reaches the mixers through the drivers it built:
// a listen source mutes the PAFL bus in each of them and normal PAFL brings
// it back.
class MonitorManagerOnTheMixers : public cRouterFixture, protected cFPGARingRecorder
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Engine.sram"), 0x100000, false, true));
        mFPGAMixer.reset(new cFPGAMixer(&mDriver));
        mMixProc.reset(new cFPGAMixProc(&mDriver));
        mBus.reset(new cUSBManager("", ""));
        mDSP.reset(new cDSPManager(mBus.get()));
        mInputMixer.reset(new cInputMixerDriver(*mStorage, nullptr, nullptr, mFilter, mFilter, mFPGAMixer.get(),
                                                mConfiguration, mInputs));
        mFXReturnMixer.reset(new cFXMixerDriver(*mStorage, static_cast<cDCALevelsAndMutes*>(nullptr), mFilter, mFilter,
                                                mFPGAMixer.get(), mConfiguration));
        mFXSendMixer.reset(new cFXSendMixerDriver(*mStorage, static_cast<iPAFLArbiter*>(nullptr), mFilter, mFilter,
                                                  mDSP.get(), mConfiguration));
        mMixMixer.reset(new cMixMixerDriver(*mStorage, nullptr, nullptr, &mFilter, &mFilter, mFPGAMixer.get(),
                                            mMixProc.get(), mConfiguration));
        // The input and dynamics processors are null here. The test posts sources but drives no
        // tick, so no source gets as far as being applied to a processor and only the mutes are
        // exercised.
        mManager.reset(new cMonitorManagerDriver(mInputMixer.get(), mFXReturnMixer.get(), mMixMixer.get(),
                                                 mFXSendMixer.get(), nullptr, mMixProc.get(), nullptr, mFPGAMixer.get(),
                                                 mDSP.get()));
        Pump();
    }
    void TearDown() override
    {
        // Users go before what they use: the manager points to the mixers, and the mixers were
        // given the storage, the FPGA mixer or the DSP manager.
        mManager.reset();
        mMixMixer.reset();
        mFXSendMixer.reset();
        mFXReturnMixer.reset();
        mInputMixer.reset();
        mDSP.reset();
        mBus.reset();
        mMixProc.reset();
        mFPGAMixer.reset();
        mStorage.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Select(const std::vector<UBYTE>& payload)
    {
        Post(mManager->GetMonitorManager()->GetHandle(), cMonitorManager::cSourceMethod, payload.data(),
             int(payload.size()));
        Pump();
    }
    // The last PAFL bus 0 tap word of FX send 0.
    ULONG FXSendTap()
    {
        // The value returned when the tap was not written, so a zero expected after a mute has to
        // come from a real write. Draining also means that each call sees only the writes since
        // the last one.
        ULONG word = 0xDEAD;
        cDSPM5637x* core = mDSP->GetFxDSP(0);
        for (const sDSPCommand& command : core->GetDriver()->DrainCommands(core->GetCoreIndex()))
            if (command.mCommand - cDSPM5637x::cWriteY ==
                cFXSendMixerDriver::cYBaseAddress + cFXSendMixerDriver::cPAFLOffset[0])
                word = command.mData;
        return word;
    }

    // Declared before the storage manager, so the directory is removed only after the file in it
    // is no longer in use.
    QTemporaryDir mRoot;
    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputs;
    cDedodUriSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cFPGAMixProc> mMixProc;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cInputMixerDriver> mInputMixer;
    std::unique_ptr<cFXMixerDriver> mFXReturnMixer;
    std::unique_ptr<cFXSendMixerDriver> mFXSendMixer;
    std::unique_ptr<cMixMixerDriver> mMixMixer;
    std::unique_ptr<cMonitorManagerDriver> mManager;
};

TEST_F(MonitorManagerOnTheMixers, ListenSourceMutesThePAFLBusOfEachMixer)
{
    cMixer& inputs = *mInputMixer->GetInputMixer();
    cMixer& fxReturns = *mFXReturnMixer->GetMixer();
    inputs.SetPAFLState(3, 0, true);
    fxReturns.SetPAFLState(4, 0, true);
    // FX send 0 at 0 dB on PAFL bus 0, which listens after the fader.
    const UBYTE level[2] = {0x80, 0x00};
    Post(mFXSendMixer->GetMixer()->GetHandle(), cFXSendMixer::cGainMethodBase, level, 2);
    const UBYTE on = 1;
    Post(mFXSendMixer->GetMixer()->GetHandle(), cFXSendMixer::cPAFLMethodBase, &on, 1);
    Pump();
    const UBYTE left = inputs.GetFirstPAFLMix();
    // These must hold before the selection. If the contributions were off from the start, finding
    // them off afterwards would prove nothing about the mute.
    ASSERT_NE(inputs.GetRawGain(3, left), GAIN_OFF);
    ASSERT_NE(fxReturns.GetRawGain(4, left), GAIN_OFF);
    ASSERT_NE(FXSendTap(), 0u);

    Select({4, 0, 3, 3});
    EXPECT_EQ(inputs.GetRawGain(3, left), GAIN_OFF);
    EXPECT_EQ(fxReturns.GetRawGain(4, left), GAIN_OFF);
    EXPECT_EQ(FXSendTap(), 0u);

    // The PAFL states were never cleared, so unmuting the bus alone has to bring the gains back,
    // without any channel being switched on again.
    Select({0});
    EXPECT_NE(inputs.GetRawGain(3, left), GAIN_OFF);
    EXPECT_NE(fxReturns.GetRawGain(4, left), GAIN_OFF);
    EXPECT_NE(FXSendTap(), 0u);
}
