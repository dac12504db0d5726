#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cDigitalAttenuator.h"
#include "DedodUri/Core/Channels/cDigitalAttenuatorDriver.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace AttenuatorTest
{
constexpr ULONG cTalkToPAFLAddress = 2220;
constexpr UWORD cTrimAddress = 2; // input 1's trim coefficient

// The FPGA word of a level: the 3.28 lookup shifted down by two, as the
// coefficient memory keeps it (its low four bits cleared).
ULONG FPGAWord(int gain, bool invert = false)
{
    const ULONG word = ULONG(COEFF_LOOKUP.GetCoeff(SWORD(gain), 0, 0) >> 2);
    return (invert ? 0u - word : word) & ~0xFu;
}
// The DSP word of a level: 1.23, 24.08 dB down, silent below -103.9 dB.
ULONG DSPWord(int gain, bool invert = false)
{
    const ULONG word = gain < -26603 ? 0u : ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(gain - 6164), 0, 0));
    return invert ? 0u - word : word;
}
std::vector<UBYTE> Bytes(UWORD word)
{
    return {UBYTE(word >> 8), UBYTE(word)};
}

// An FPGA attenuator (input 1's trim) and a DSP attenuator (external talk to
// PAFL 1) on recorded rings, with battery-backed storage in a temporary folder.
class Attenuators : public cPlainBlockFixture
{
protected:
    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        mBus.reset(new cUSBManager("", ""));
        mDSPDriver.reset(new cUSBDriverDSP(mBus.get(), 97));
        mCore.reset(new cDSPM5637x(mDSPDriver.get(), 0));
        Build();
    }
    void TearDown() override
    {
        Destroy();
        mCore.reset();
        mDSPDriver.reset();
        mBus.reset();
        cPlainBlockFixture::TearDown();
    }

    void Build(bool forceDefaults = false)
    {
        OpenStorage();
        mTrim.reset(new cDigitalAttenuatorDriver("Digital Attenuator Input Channel 01", nullptr, 0, *mStorage,
                                                 mInputProcessor.get(), cTrimAddress, forceDefaults));
        iAudioCoreChannelParts defaults;
        mTalk.reset(defaults.CreateDigitalAttenuator("External Talk To PAFL Digital Attenuator 01", mCore.get(),
                                                     cTalkToPAFLAddress, *mStorage, nullptr, 0, false));
        Pump();
    }
    void Destroy()
    {
        mTrim.reset();
        mTalk.reset();
        CloseStorage();
        Pump();
    }

    cDigitalAttenuator& Trim() { return *mTrim->GetAttenuator(); }
    cDigitalAttenuatorDriver& TalkDriver() { return dynamic_cast<cDigitalAttenuatorDriver&>(*mTalk); }
    cDigitalAttenuator& Talk() { return *TalkDriver().GetAttenuator(); }

    // The words written to an address of a processor since the last call.
    std::vector<ULONG> WordsTo(UWORD address, eFPGAProcessors processor = eFPGAInputProcessor)
    {
        std::vector<ULONG> words;
        for (const sFDSPCommand& command : Drain(processor))
            if (command.mAddress == address && command.mCount == 1)
                words.push_back(command.mData[0]);
        return words;
    }
    std::vector<ULONG> TrimWords() { return WordsTo(cTrimAddress); }
    // The DSP words written to the talk attenuator since the last call.
    std::vector<ULONG> TalkWords()
    {
        std::vector<ULONG> words;
        for (const sDSPCommand& command : mDSPDriver->DrainCommands(0))
        {
            EXPECT_EQ(command.mCommand, cDSPM5637x::cWriteY | cTalkToPAFLAddress);
            words.push_back(command.mData);
        }
        return words;
    }
    void SubscribeAll(const cNetObject& informer, cProbeObject& probe, bool sync = false)
    {
        cPlainBlockFixture::SubscribeAll(informer, probe, cDigitalAttenuator::cNumberOfParameters, sync);
    }
    std::vector<UBYTE> Status(const cNetObject& of, UWORD method = M_ALL_GET_CURRENT_STORE)
    {
        const sHeard reply = Ask(of, method);
        return reply.mMethod == M_REPLY_OK ? reply.mPayload : std::vector<UBYTE>{};
    }
    void Clear()
    {
        ClearProbes();
        TrimWords();
        TalkWords();
    }

    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cUSBDriverDSP> mDSPDriver;
    std::unique_ptr<cDSPM5637x> mCore;
    std::unique_ptr<cDigitalAttenuatorDriver> mTrim;
    std::unique_ptr<iAudioCorePart> mTalk;
};

TEST_F(Attenuators, GainAndPolarity_GiveTheWordsOfBothTargets)
{
    struct
    {
        int mGain; // 1/256 dB
        UBYTE mPolarity;
        int mWrittenAs; // the level the word is looked up for
    } const cases[] = {
        {0, 0, 0},
        // The unity window: +0.1 dB and -0.29 dB are exactly 0 dB, -0.3 dB is not.
        {26, 0, 0},
        {51, 0, 0},
        {52, 0, 52},
        {-74, 0, 0},
        {-77, 0, -77},
        {-2560, 0, -2560},
        {-2560, 1, -2560},
        {1536, 1, 1536},
        // Far down: the DSP goes silent below -103.9 dB, the FPGA still looks the level up.
        {-26603, 0, -26603},
        {-26604, 0, -26604},
        // Off, with and without polarity, is silence.
        {GAIN_OFF, 0, GAIN_OFF},
        {GAIN_OFF, 1, GAIN_OFF},
        {32767, 0, 32767},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mGain);
        SCOPED_TRACE(int(c.mPolarity));
        Send(Trim(), cDigitalAttenuator::P_POLARITY, {c.mPolarity});
        Send(Talk(), cDigitalAttenuator::P_POLARITY, {c.mPolarity});
        Clear();
        Send(Trim(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(SWORD(c.mGain))));
        Send(Talk(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(SWORD(c.mGain))));
        EXPECT_EQ(TrimWords(), std::vector<ULONG>{FPGAWord(c.mWrittenAs, c.mPolarity)});
        EXPECT_EQ(TalkWords(), std::vector<ULONG>{DSPWord(c.mWrittenAs, c.mPolarity)});
    }
    // 0 dB is a quarter of the 3.28 unity on the FPGA and 1/16 of full scale on the DSP.
    EXPECT_EQ(FPGAWord(0), 0x04000000u);
    EXPECT_EQ(FPGAWord(0, true), 0xFC000000u);
    EXPECT_NEAR(double(DSPWord(0)), 8388607.0 / 16.0, 8388607.0 / 16.0 * 0.012);
    EXPECT_EQ(DSPWord(-26604), 0u);
    EXPECT_NE(DSPWord(-26000), 0u);
    EXPECT_EQ(FPGAWord(GAIN_OFF, true), 0u);
}

TEST_F(Attenuators, Mute_KeepsTheProcessorSilentWhileStoringAndInforming)
{
    SubscribeAll(Trim(), *mOther);
    Send(Trim(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(-1280)));
    Clear();
    Send(Trim(), cDigitalAttenuator::P_MUTE, {1});
    EXPECT_EQ(TrimWords(), std::vector<ULONG>{0});
    EXPECT_TRUE(Trim().GetMute());

    // Gain and polarity changes while muted: stored and told, nothing written.
    Send(Trim(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(768)));
    Send(Trim(), cDigitalAttenuator::P_POLARITY, {7});
    EXPECT_TRUE(TrimWords().empty());
    EXPECT_EQ(Trim().GetGain(), 768);
    EXPECT_TRUE(Trim().GetPolarity());
    const auto heard = Heard(*mOther);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1], (sHeard{cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(768))}));
    EXPECT_EQ(heard[2].mMethod, cDigitalAttenuator::P_POLARITY);
    // The sender is not told its own change.
    EXPECT_TRUE(Heard(*mSender).empty());

    // Unmuting applies the latest values.
    Send(Trim(), cDigitalAttenuator::P_MUTE, {0});
    EXPECT_EQ(TrimWords(), std::vector<ULONG>{FPGAWord(768, true)});
    // The stored polarity is a flag whatever byte set it.
    EXPECT_EQ(Status(Trim()), (std::vector<UBYTE>{1, 0x03, 0x00, 1, 0}));
}

TEST_F(Attenuators, DriverMuteUnmuteAndZerodB_ThroughTheMixContainer)
{
    sAudioCoreMixChannelArguments arguments;
    arguments.mMixNumber = 3;
    arguments.mTypeNumber = 1;
    arguments.mTypeName = "Mono Aux";
    arguments.mMixProcessor = mMixProcessor.get();
    std::unique_ptr<cMixChannel> mix(new cMixChannel(arguments, *mStorage));
    Pump();
    cDigitalAttenuator& external = *mix->GetExternalInputTrimDriver()->GetAttenuator();
    EXPECT_STREQ(external.GetName(), "Digital Attenuator, Mono Aux Channel 02 ");
    const UWORD address = cFPGAMixProc::GetExternalInputTrimCoefficientAddress(3);
    auto mixWords = [&]() { return WordsTo(address, eFPGAMixProcessor); };
    mixWords();
    Send(external, cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(40)));
    Send(external, cDigitalAttenuator::P_POLARITY, {1});
    EXPECT_EQ(mixWords(), (std::vector<ULONG>{FPGAWord(0), FPGAWord(0, true)}));

    // Mute writes the given level as it stands: no window, no polarity.
    mix->MuteExternalInput(40);
    EXPECT_EQ(mixWords(), std::vector<ULONG>{FPGAWord(40)});
    mix->MuteExternalInput(GAIN_OFF);
    EXPECT_EQ(mixWords(), std::vector<ULONG>{0});
    mix->TemporarilySetToZerodBExternalInput();
    EXPECT_EQ(mixWords(), std::vector<ULONG>{FPGAWord(0)});
    mix->UnMuteExternalInput();
    EXPECT_EQ(mixWords(), std::vector<ULONG>{FPGAWord(0, true)});
    // None of it is the attenuator's own state.
    EXPECT_EQ(external.GetGain(), 40);

    // The trim flag of the mix's recall filter is the attenuator's safe flag; reset clears it.
    sMixSceneSafeRecallFilter filter;
    filter.mExternalInputTrim = true;
    mix->RecallFilterChanged(filter);
    EXPECT_TRUE(external.GetRecallFilter());
    mix->Reset();
    EXPECT_FALSE(external.GetRecallFilter());
    EXPECT_EQ(external.GetGain(), 0);
    EXPECT_EQ(mixWords(), std::vector<ULONG>{FPGAWord(0)});

    // A DSP attenuator muted to off is silent (the headroom must not wrap the level round).
    Clear();
    TalkDriver().Mute(GAIN_OFF);
    TalkDriver().Mute(-1000);
    TalkDriver().TemporarilySetToZerodB();
    EXPECT_EQ(TalkWords(), (std::vector<ULONG>{0, DSPWord(-1000), DSPWord(0)}));
    mix.reset();
    Pump();
}

TEST_F(Attenuators, StatusRecord_RoundTripAndVersion)
{
    SubscribeAll(Talk(), *mOther);
    const std::vector<UBYTE> record = {1, 0xF6, 0x00, 1, 0}; // -10 dB, inverted, not muted
    Clear();
    Send(Talk(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Status(Talk()), record);
    EXPECT_EQ(TalkWords(), std::vector<ULONG>{DSPWord(-2560, true)});
    // All three are told, the gain as a gain word.
    const auto heard = Heard(*mOther);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], (sHeard{cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(-2560))}));
    EXPECT_EQ(heard[1], (sHeard{cDigitalAttenuator::P_POLARITY, {1}}));
    EXPECT_EQ(heard[2], (sHeard{cDigitalAttenuator::P_MUTE, {0}}));

    // A muted record writes silence.
    Clear();
    Send(Talk(), M_ALL_SET_CURRENT_STORE, {1, 0xF6, 0x00, 1, 1});
    EXPECT_EQ(TalkWords(), std::vector<ULONG>{0});

    // The same record again: nothing told or written, yet changed.
    const UBYTE on = 1;
    Post(Talk().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    Clear();
    Send(Talk(), M_ALL_SET_CURRENT_STORE, {1, 0xF6, 0x00, 1, 1});
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(TalkWords().empty());
    EXPECT_TRUE(Talk().IsChanged());

    // Another version or a short record changes nothing.
    cTraceCapture trace;
    Send(Talk(), M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0});
    Send(Talk(), M_ALL_SET_CURRENT_STORE, {1, 0, 0, 0});
    EXPECT_EQ(Status(Talk()), (std::vector<UBYTE>{1, 0xF6, 0x00, 1, 1}));
    EXPECT_TRUE(trace.Contains("Mismatched version numbers: 2"));
    EXPECT_TRUE(TalkWords().empty());
}

TEST_F(Attenuators, SceneMethods_SafeDefaultsAndAbsoluteUpdate)
{
    Send(Trim(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(-512)));
    const std::vector<UBYTE> before = Status(Trim());

    mTrim->SetRecallFilter(true);
    mSender->ClearReceived();
    Send(Trim(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0, 0, 1});
    EXPECT_TRUE(mSender->Received().empty());
    EXPECT_EQ(Status(Trim()), before);
    mTrim->SetRecallFilter(false);
    Send(Trim(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0, 0, 1});
    EXPECT_TRUE(Trim().GetMute());

    // Tracking: refused with an empty payload until something changes.
    const UBYTE on = 1;
    Post(Trim().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    mSender->ClearReceived();
    Post(Trim().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mSender->GetHandle());
    Pump();
    ASSERT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL)[0].mLength, 0);
    Send(Trim(), cDigitalAttenuator::P_POLARITY, {1});
    EXPECT_EQ(Status(Trim(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (std::vector<UBYTE>{1, 0, 0, 1, 1}));

    // Defaults: 0 dB, normal, unmuted, all told, changed.
    SubscribeAll(Trim(), *mOther);
    Post(Trim().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    Clear();
    Post(Trim().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_EQ(Status(Trim()), (std::vector<UBYTE>{1, 0, 0, 0, 0}));
    EXPECT_EQ(TrimWords(), std::vector<ULONG>{FPGAWord(0)});
    EXPECT_EQ(Heard(*mOther).size(), 3u);
    EXPECT_TRUE(Trim().IsChanged());

    // Reset also clears the safe flag.
    mTrim->SetRecallFilter(true);
    mTrim->Reset();
    EXPECT_FALSE(Trim().GetRecallFilter());

    // A new subscriber with sync hears the current values.
    Send(Trim(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(300)));
    cProbeObject late("Attenuator late listener", cDigitalAttenuator::cNumberOfParameters);
    SubscribeAll(Trim(), late, true);
    const auto heard = Heard(late);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].mPayload, Bytes(GainToUWORD(300)));
    EXPECT_EQ(heard[1].mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(heard[2].mPayload, std::vector<UBYTE>{0});
}

TEST_F(Attenuators, Construction_StoredForcedAndFresh)
{
    Send(Trim(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(-700)));
    Send(Trim(), cDigitalAttenuator::P_POLARITY, {1});
    Send(Talk(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(100)));
    Send(Talk(), cDigitalAttenuator::P_MUTE, {1});

    // A restart writes the stored state (silence while muted) and keeps the flags clear.
    Destroy();
    Clear();
    Build();
    EXPECT_EQ(TrimWords(), std::vector<ULONG>{FPGAWord(-700, true)});
    EXPECT_EQ(TalkWords(), std::vector<ULONG>{0});
    EXPECT_EQ(Talk().GetGain(), 100);
    EXPECT_FALSE(Trim().IsChanged());

    // Forced defaults win over what is stored.
    Destroy();
    Build(true);
    EXPECT_EQ(Trim().GetGain(), 0);
    EXPECT_FALSE(Trim().GetPolarity());
    EXPECT_EQ(TrimWords(), std::vector<ULONG>{FPGAWord(0)});
    EXPECT_FALSE(Trim().IsChanged());

    // The stored layout: sentinel, gain, polarity, mute, sentinel.
    Send(Trim(), cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(-300)));
    Send(Trim(), cDigitalAttenuator::P_MUTE, {1});
    Destroy();
    {
        OpenStorage();
        cNonVolatileStorageManager& storage = *mStorage;
        EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0x5432);
        EXPECT_EQ(*static_cast<SWORD*>(storage.AllocateBBSRAM(2)), -300);
        EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 0);
        EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 1);
        EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0x1122);
    }

    // Fresh storage: defaults, written and sentinels laid down.
    RemoveStorage();
    Clear();
    Build();
    EXPECT_EQ(Trim().GetGain(), 0);
    EXPECT_FALSE(Trim().GetMute());
    EXPECT_EQ(TrimWords(), std::vector<ULONG>{FPGAWord(0)});
    EXPECT_EQ(TalkWords(), std::vector<ULONG>{DSPWord(0)});
}

TEST_F(Attenuators, InputTrim_InTheContainerFollowsAllowInformAndItsSafeFlag)
{
    Destroy();
    RemoveStorage();
    OpenStorage();
    std::unique_ptr<cInputChannel> input(new cInputChannel(5, *mStorage, mInputProcessor.get(), nullptr, nullptr));
    Pump();
    cDigitalAttenuator& trim = *input->GetTrimDriver()->GetAttenuator();
    EXPECT_STREQ(trim.GetName(), "Digital Attenuator Input Channel 06");
    SubscribeAll(trim, *mOther);

    input->SetAudioObjectsAllowInformOtherObjects(false);
    Drain(eFPGAInputProcessor);
    Send(trim, cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(-256)));
    EXPECT_TRUE(Heard(*mOther).empty());
    // The right-hand member still writes its processor.
    const auto words = TakeWords();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0], std::make_pair(cFPGAInputProc::GetInputTrimCoefficientAddress(5), FPGAWord(-256)));
    input->SetAudioObjectsAllowInformOtherObjects(true);
    Send(trim, cDigitalAttenuator::P_GAIN, Bytes(GainToUWORD(-512)));
    EXPECT_EQ(Heard(*mOther).size(), 1u);

    sInputSceneSafeRecallFilter filter;
    filter.mTrim = true;
    input->RecallFilterChanged(filter);
    EXPECT_TRUE(trim.GetRecallFilter());
    input->Reset();
    EXPECT_FALSE(trim.GetRecallFilter());
    EXPECT_EQ(trim.GetGain(), 0);
    input.reset();
    Pump();
}
}
