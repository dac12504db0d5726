#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Processors/FPGAProcTables.h"
#include "DedodUri/Core/Channels/cDirectOutput.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Channels/cDirectOutputDriver.h"
#include "DedodUri/Core/Channels/cDirectOutputGlobal.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace DirectOutputTest
{
// The input pairing a test sets.
class cPairing : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return {}; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }
    sInputConfigurationSettings mInputs;
};

// "Input Mixer" as the direct outputs hear it: fader levels as gain words,
// mutes as bytes, told to subscribers and answered on sync.
class cInputMixerStandIn : public cNetObject
{
public:
    cInputMixerStandIn()
        : cNetObject("Input Mixer", cInputMixer::cMuteBase + 128 - PARAMETER_BASE, false, false)
        , mFader(128, GAIN_WORD_OFF)
        , mMute(128, 1)
    {
    }
    ~cInputMixerStandIn() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod >= cInputMixer::cMuteBase)
            SendUBYTE(connectionId, handle, destinationMethod, mMute.at(sourceMethod - cInputMixer::cMuteBase));
        else
            SendUWORD(connectionId, handle, destinationMethod, mFader.at(sourceMethod - cInputMixer::cMainGainBase));
    }
    void SetFader(UBYTE channel, SWORD gain)
    {
        mFader.at(channel) = GainToUWORD(gain);
        Tell(UWORD(cInputMixer::cMainGainBase + channel), {UBYTE(mFader[channel] >> 8), UBYTE(mFader[channel])});
    }
    void SetMute(UBYTE channel, bool mute)
    {
        mMute.at(channel) = mute ? 1 : 0;
        Tell(UWORD(cInputMixer::cMuteBase + channel), {mMute[channel]});
    }
    UWORD Listeners(UWORD method) const { return GetNumberOfInformListItems(method); }

private:
    void Tell(UWORD method, const std::vector<UBYTE>& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.mMethod = method;
        for (size_t i = 0; i < payload.size(); ++i)
            message.Data()[i] = payload[i];
        InformOtherObjects(message);
    }
    std::vector<UWORD> mFader;
    std::vector<UBYTE> mMute;
};

ULONG LevelWord(int level)
{
    return ULONG(COEFF_LOOKUP.GetCoeff(SWORD(level), 0, 0)) & ~0xFu;
}
std::vector<UBYTE> Bytes(UWORD word)
{
    return {UBYTE(word >> 8), UBYTE(word)};
}
constexpr UWORD cTapConstantAddress =
    FPGAProcTables::cInputDirectOutTapConstant + cFPGAAudioProc::cConstantsAddressOffset;

// The direct output of input 4 (0-based 3) on a recorded input processor,
// with a stand-in input mixer and a pairing the test sets.
class DirectOutputs : public cPlainBlockFixture
{
protected:
    using tHeard = std::vector<sHeard>;

    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        mInputMixer.reset(new cInputMixerStandIn);
        Build();
    }
    void TearDown() override
    {
        mGlobal.reset();
        mDrivers.clear();
        mInputMixer.reset();
        cPlainBlockFixture::TearDown();
    }
    cDirectOutputDriver& Build(UBYTE input = 3)
    {
        char name[64];
        std::snprintf(name, sizeof name, "Direct Output, Input Channel %02d", input + 1);
        mDrivers.emplace_back(new cDirectOutputDriver(name, input, *mStorage, mInputProcessor.get(),
                                                      cFPGAInputProc::GetDirectOutTrimAddress(input), &mPairing));
        Pump();
        return *mDrivers.back();
    }
    cDirectOutput& Output(int i = 0) { return *mDrivers.at(i)->GetDirectOutput(); }

    // Level words written to input n's direct output, and tap constants, since the last call.
    std::vector<ULONG> mTaps;
    std::vector<ULONG> Levels(UBYTE input = 3)
    {
        std::vector<ULONG> words;
        for (const sFDSPCommand& command : Drain(eFPGAInputProcessor))
        {
            if (command.mAddress == cFPGAInputProc::GetDirectOutTrimAddress(input))
                words.push_back(command.mData[0]);
            else if (command.mAddress == cTapConstantAddress)
                mTaps.push_back(command.mData[0]);
        }
        return words;
    }
    void Enable(bool followMute = true, bool followFader = true)
    {
        Send(Output(), cDirectOutput::P_FOLLOW_FADER, {UBYTE(followFader)});
        Send(Output(), cDirectOutput::P_FOLLOW_MUTE, {UBYTE(followMute)});
    }
    std::vector<UBYTE> Status(const cNetObject& of)
    {
        const sHeard reply = Ask(of, M_ALL_GET_CURRENT_STORE);
        return reply.mMethod == M_REPLY_OK ? reply.mPayload : std::vector<UBYTE>{};
    }

    cPairing mPairing;
    std::unique_ptr<cInputMixerStandIn> mInputMixer;
    std::vector<std::unique_ptr<cDirectOutputDriver>> mDrivers;
    std::unique_ptr<cDirectOutputGlobal> mGlobal;
};

TEST_F(DirectOutputs, Construction_SilentUntilTheGlobalSettingsArrive)
{
    mDrivers.clear();
    Pump();
    Levels();
    mTaps.clear();
    Build();
    // Silent, tap point 2 (post gate) for every direct output, linked to its fader and mute.
    EXPECT_EQ(Levels(), std::vector<ULONG>{0});
    EXPECT_EQ(mTaps, std::vector<ULONG>{FPGAProcTables::cInputTapAddresses[eInputSourcePostGate]});
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMainGainBase + 3), 1);
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMuteBase + 3), 1);
    EXPECT_FALSE(Output().IsEnabled());

    // Trim, fader and mute before then: stored and told, nothing written.
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDirectOutput::cNumberOfParameters; ++method)
        Subscribe(Output(), *mOther, method, method);
    Send(Output(), cDirectOutput::P_TRIM, Bytes(GainToUWORD(768)));
    mInputMixer->SetFader(3, 0);
    mInputMixer->SetMute(3, false);
    Pump();
    Send(Output(), cDirectOutput::P_FOLLOW_FADER, {1});
    EXPECT_TRUE(Levels().empty());
    EXPECT_EQ(Output().GetTrim(), 768);
    EXPECT_EQ(Heard(*mOther), (tHeard{{cDirectOutput::P_TRIM, Bytes(GainToUWORD(768))}}));

    // The first follow-mute setting enables the output.
    Send(Output(), cDirectOutput::P_FOLLOW_MUTE, {1});
    EXPECT_TRUE(Output().IsEnabled());
    EXPECT_EQ(Levels(), std::vector<ULONG>{LevelWord(768)});
    // Follow options and compensation are not told.
    EXPECT_EQ(Heard(*mOther).size(), 1u);
}

TEST_F(DirectOutputs, Level_FollowsFaderAndMute)
{
    struct
    {
        bool mFollowFader;
        bool mFollowMute;
        bool mMuted;
        int mFader;
        int mTrim;
        int mLevel;
    } const cases[] = {
        {true, true, false, -2560, 768, -1792}, // -10 dB and +3 dB give -7 dB
        {true, true, true, -2560, 768, GAIN_OFF},
        {true, false, true, -2560, 768, -1792},
        {false, true, false, -2560, 768, 768},
        {false, false, true, GAIN_OFF, -512, -512},
        {true, true, false, GAIN_OFF, 768, GAIN_OFF},
        {true, true, false, 0, GAIN_OFF, GAIN_OFF},
        {true, true, false, -20000, -20000, GAIN_OFF},
        {true, true, false, 40, -20, 20}, // within the window: written as exactly 0 dB
        {true, true, false, 20000, 20000, 32767},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mFader);
        SCOPED_TRACE(c.mTrim);
        Send(Output(), cDirectOutput::P_TRIM, Bytes(GainToUWORD(SWORD(c.mTrim))));
        mInputMixer->SetFader(3, SWORD(c.mFader));
        mInputMixer->SetMute(3, c.mMuted);
        Pump();
        Levels();
        Enable(c.mFollowMute, c.mFollowFader);
        EXPECT_EQ(Output().OutputLevel(), c.mLevel);
        const std::vector<ULONG> levels = Levels();
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.back(), LevelWord(std::abs(c.mLevel) <= 51 ? 0 : c.mLevel));
    }
    // A fader or mute change is written only while followed.
    Enable(false, false);
    Levels();
    mInputMixer->SetFader(3, -100);
    mInputMixer->SetMute(3, true);
    Pump();
    EXPECT_TRUE(Levels().empty());
    Enable(true, true);
    EXPECT_EQ(Levels().back(), 0u);
    mInputMixer->SetMute(3, false);
    Pump();
    EXPECT_EQ(Levels(), std::vector<ULONG>{LevelWord(-100 + 20000)});
}

TEST_F(DirectOutputs, PreampGainCompensation)
{
    Enable();
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDirectOutput::cNumberOfParameters; ++method)
        Subscribe(Output(), *mOther, method, method);
    Send(Output(), cDirectOutput::P_TRIM, Bytes(GainToUWORD(2048))); // +8 dB
    Send(Output(), cDirectOutput::P_COMPENSATION, {1});
    auto preamp = [&](int gain) { Send(Output(), cDirectOutput::C_PREAMP_GAIN, Bytes(GainToUWORD(SWORD(gain)))); };

    // The first preamp gain is only the reference.
    const UBYTE on = 1;
    Post(Output().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    mOther->ClearReceived();
    preamp(1280);
    EXPECT_EQ(Output().GetTrim(), 2048);
    EXPECT_TRUE(Heard(*mOther).empty());

    // A preamp drop of 5 dB raises the trim to +10 dB, not +13 dB; told, written, not a change for scenes.
    preamp(0);
    EXPECT_EQ(Output().GetTrim(), 2560);
    EXPECT_EQ(Heard(*mOther), (tHeard{{cDirectOutput::P_TRIM, Bytes(GainToUWORD(2560))}}));
    EXPECT_FALSE(Output().IsChanged());
    // Raising the preamp by 3 dB lowers the trim by 3 dB.
    preamp(768);
    EXPECT_EQ(Output().GetTrim(), 2560 - 768);
    // The low end is -100 dB.
    preamp(30000);
    EXPECT_EQ(Output().GetTrim(), -25600);

    // Without compensation the trim stays, but the reference still moves.
    Send(Output(), cDirectOutput::P_COMPENSATION, {0});
    preamp(0);
    EXPECT_EQ(Output().GetTrim(), -25600);
    Send(Output(), cDirectOutput::P_COMPENSATION, {1});
    preamp(-256);
    EXPECT_EQ(Output().GetTrim(), -25600 + 256);
}

TEST_F(DirectOutputs, StereoPair_FollowsTheLeftChannelsFaderAndMute)
{
    mPairing.mInputs.mPairIsStereo[1] = 1; // inputs 3 and 4 (0-based 2 and 3)
    Output().NewInputStereoConfiguration();
    Pump();
    EXPECT_TRUE(Output().IsStereo());
    EXPECT_EQ(Output().SourceChannel(), 2);
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMainGainBase + 3), 0);
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMuteBase + 3), 0);
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMainGainBase + 2), 1);
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMuteBase + 2), 1);

    Enable();
    mInputMixer->SetFader(2, -1024);
    mInputMixer->SetMute(2, false);
    Pump();
    EXPECT_EQ(Levels().back(), LevelWord(-1024));
    mInputMixer->SetFader(3, 0);
    Pump();
    EXPECT_TRUE(Levels().empty());

    // Nothing to do while the pairing stays; back to mono moves the links back.
    Output().NewInputStereoConfiguration();
    Pump();
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMainGainBase + 2), 1);
    mPairing.mInputs.mPairIsStereo[1] = 0;
    Output().NewInputStereoConfiguration();
    Pump();
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMainGainBase + 2), 0);
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMainGainBase + 3), 1);
    EXPECT_EQ(mInputMixer->Listeners(cInputMixer::cMuteBase + 3), 1);
    EXPECT_EQ(Output().SourceChannel(), 3);
}

TEST_F(DirectOutputs, StatusSceneMethodsAndSync)
{
    Enable();
    mInputMixer->SetFader(3, 0);
    mInputMixer->SetMute(3, false);
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDirectOutput::cNumberOfParameters; ++method)
        Subscribe(Output(), *mOther, method, method);
    Levels();
    Send(Output(), M_ALL_SET_CURRENT_STORE, {1, 0xFD, 0x00}); // -3 dB
    EXPECT_EQ(Status(Output()), (std::vector<UBYTE>{1, 0xFD, 0x00}));
    EXPECT_EQ(Output().GetTrim(), -768);
    EXPECT_EQ(Heard(*mOther), (tHeard{{cDirectOutput::P_TRIM, Bytes(GainToUWORD(-768))}}));

    // The same record: nothing told, yet changed.
    const UBYTE on = 1;
    Post(Output().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    mOther->ClearReceived();
    Send(Output(), M_ALL_SET_CURRENT_STORE, {1, 0xFD, 0x00});
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(Output().IsChanged());

    // Another version or a short record: nothing changes.
    cTraceCapture trace;
    Send(Output(), M_ALL_SET_CURRENT_STORE, {2, 0, 0});
    Send(Output(), M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(Output().GetTrim(), -768);
    EXPECT_TRUE(trace.Contains("Direct output version mismatch: 2"));

    // Safe: set-unless-safed does nothing; reset clears the flag and the trim.
    mDrivers[0]->SetRecallFilter(true);
    Send(Output(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0});
    EXPECT_EQ(Output().GetTrim(), -768);
    Levels();
    mDrivers[0]->Reset();
    EXPECT_FALSE(Output().GetRecallFilter());
    EXPECT_EQ(Output().GetTrim(), 0);
    EXPECT_EQ(Levels(), std::vector<ULONG>{LevelWord(0)});

    // Defaults by method 12; then a new subscriber hears the current values.
    Send(Output(), cDirectOutput::P_TRIM, Bytes(GainToUWORD(100)));
    Send(Output(), cDirectOutput::P_COMPENSATION, {1});
    Send(Output(), cDirectOutput::P_TAP_POINT, {5});
    Post(Output().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_EQ(Output().GetTrim(), 0);
    cProbeObject late("Direct output late listener", cDirectOutput::cNumberOfParameters);
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDirectOutput::cNumberOfParameters; ++method)
        Subscribe(Output(), late, method, method, true);
    EXPECT_EQ(Heard(late), (tHeard{
                               {cDirectOutput::P_TAP_POINT, {5}},
                               {cDirectOutput::P_TRIM, Bytes(GAIN_WORD_0DB)},
                               {cDirectOutput::P_FOLLOW_FADER, {1}},
                               {cDirectOutput::P_FOLLOW_MUTE, {1}},
                               {cDirectOutput::P_COMPENSATION, {1}},
                           }));

    // The direct-output flag of the input's recall filter reaches the block through its container.
    mDrivers.clear();
    RemoveStorage();
    OpenStorage();
    cInputChannel input(9, *mStorage, mInputProcessor.get(), nullptr, nullptr);
    Pump();
    cDirectOutput& contained = *input.GetDirectOutputDriver()->GetDirectOutput();
    EXPECT_STREQ(contained.GetName(), "Direct Output, Input Channel 10");
    sInputSceneSafeRecallFilter filter;
    filter.mDirectOut = true;
    input.RecallFilterChanged(filter);
    EXPECT_TRUE(contained.GetRecallFilter());
}

TEST_F(DirectOutputs, Global_PassesItsSettingsToEveryDirectOutput)
{
    cDirectOutputDriver& other = Build(0);
    {
        // Its links to the outputs not built here wait, with a trace each.
        cTraceCapture quiet;
        mGlobal.reset(new cDirectOutputGlobal(*mStorage));
        Pump();
    }
    // The links' first sends enable both outputs with the stored defaults.
    EXPECT_EQ(mGlobal->GetTapPoint(), eInputSourcePostGate);
    EXPECT_FALSE(mGlobal->GetFollowFader());
    EXPECT_FALSE(mGlobal->GetFollowMute());
    EXPECT_TRUE(Output().IsEnabled());
    EXPECT_TRUE(other.GetDirectOutput()->IsEnabled());
    EXPECT_EQ(Status(*mGlobal), (std::vector<UBYTE>{1, 2, 0, 0, 0}));

    // Compensation travels to every output.
    Send(*mGlobal, cDirectOutputGlobal::P_COMPENSATION, {1});
    Send(Output(), cDirectOutput::C_PREAMP_GAIN, Bytes(GainToUWORD(0)));
    Send(Output(), cDirectOutput::C_PREAMP_GAIN, Bytes(GainToUWORD(-256)));
    EXPECT_EQ(Output().GetTrim(), 256);

    // The same value again is told to nobody; a new tap point reaches the processor.
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDirectOutputGlobal::cNumberOfParameters; ++method)
        Subscribe(*mGlobal, *mOther, method, method);
    Send(*mGlobal, cDirectOutputGlobal::P_FOLLOW_FADER, {0});
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(mGlobal->IsChanged());
    Levels();
    mTaps.clear();
    Send(*mGlobal, cDirectOutputGlobal::P_TAP_POINT, {4});
    EXPECT_EQ(Heard(*mOther).size(), 1u);
    EXPECT_EQ(Output().GetTapPoint(), 4);
    Levels();
    EXPECT_EQ(mTaps, (std::vector<ULONG>(2, FPGAProcTables::cInputTapAddresses[4])));

    // A tap point the processor does not know is kept and told; the processor
    // traces it and writes what it writes for the last one.
    cTraceCapture trace;
    mTaps.clear();
    Send(*mGlobal, cDirectOutputGlobal::P_TAP_POINT, {9});
    EXPECT_EQ(Output().GetTapPoint(), 9);
    Levels();
    EXPECT_EQ(mTaps, (std::vector<ULONG>(2, FPGAProcTables::cInputTapAddresses[7])));
    EXPECT_TRUE(trace.Contains("Unknown Direct Output Source"));

    // SetGlobalSource stores without telling.
    mOther->ClearReceived();
    EXPECT_TRUE(mGlobal->SetGlobalSource(eInputSourcePostDelay));
    EXPECT_FALSE(mGlobal->SetGlobalSource(eInputSourcePostDelay));
    EXPECT_TRUE(Heard(*mOther).empty());
}

TEST_F(DirectOutputs, Global_StatusRecordSafeAndStorage)
{
    {
        // Its links to the outputs not built here wait, with a trace each.
        cTraceCapture quiet;
        mGlobal.reset(new cDirectOutputGlobal(*mStorage));
        Pump();
    }
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDirectOutputGlobal::cNumberOfParameters; ++method)
        Subscribe(*mGlobal, *mOther, method, method);

    // Only what changed is told, in parameter order.
    Send(*mGlobal, M_ALL_SET_CURRENT_STORE, {1, 2, 1, 0, 1});
    EXPECT_EQ(Heard(*mOther), (tHeard{
                                  {cDirectOutputGlobal::P_FOLLOW_FADER, {1}},
                                  {cDirectOutputGlobal::P_COMPENSATION, {1}},
                              }));
    EXPECT_EQ(Status(*mGlobal), (std::vector<UBYTE>{1, 2, 1, 0, 1}));
    EXPECT_TRUE(Output().IsEnabled());

    cTraceCapture trace;
    mGlobal->SetRecallFilter(true);
    Send(*mGlobal, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 7, 0, 1, 0});
    Send(*mGlobal, M_ALL_SET_CURRENT_STORE, {3, 7, 0, 1, 0});
    Send(*mGlobal, M_ALL_SET_CURRENT_STORE, {1, 7, 0, 1});
    EXPECT_EQ(Status(*mGlobal), (std::vector<UBYTE>{1, 2, 1, 0, 1}));
    EXPECT_TRUE(trace.Contains("Version number mismatch: 3"));
    // Defaults are not a method of the global object.
    Post(mGlobal->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_TRUE(trace.Contains("Unknown Method: 12"));
    EXPECT_EQ(Status(*mGlobal), (std::vector<UBYTE>{1, 2, 1, 0, 1}));

    // Stored across a restart; its layout is sentinel, tap point (4), follow mute, follow fader, compensation, sentinel.
    mGlobal.reset();
    mDrivers.clear();
    Pump();
    OpenStorage();
    cNonVolatileStorageManager& storage = *mStorage;
    storage.AllocateBBSRAM(2);
    storage.AllocateBBSRAM(2);
    storage.AllocateBBSRAM(2); // the direct output's
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0x987D);
    EXPECT_EQ(*static_cast<SLONG*>(storage.AllocateBBSRAM(4)), 2);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 0);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 1);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 1);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0xAB94);
}
}
