/*
 * Checks which parts an audio core creates, in what order, under which registered names and at
 * which storage offsets, and how they react to new configurations, recall filters and teardown.
 * Most tests share one fixture: it makes the storage, identification and managers, Build
 * constructs the core from them, and the assertions read the log kept by a recording part factory
 * or look objects up in the router. Messages take effect only once pumped, so the helpers that
 * post also pump before they return. Handles, thresholds and storage cursors are compared before
 * and after a change to tell a kept object from a rebuilt one. The last tests construct the whole
 * root object in temporary folders instead.
 */
#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Channels/cDigitalAttenuator.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "DedodUri/Core/Channels/cProcessingOrderingSelect.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "cAudioCoreRecordingParts.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The core is not built in SetUp. Each test calls Build itself, so that it can first choose a
// mixer configuration or a storage hook that the constructor will see.
class AudioCoreQZ : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the global router, if
        // only to count its objects.
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        // The storage file lies in this test's own temporary folder, so nothing that an earlier
        // test stored can be read back here.
        mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("AudioCore.sram"), 0x100000, false, true));
        mBus.reset(new cUSBManager("/nonexistent/kv_tarvex", "Version 2.9"));
        mIdentification.reset(new cYKIdentification(nullptr, *mStorage));
        // The core reads its configurations from the identification it is
        // given, never from the process-wide one.
        ASSERT_EQ(gYKIdentification, nullptr);
        mDSP.reset(new cDSPManager(mBus.get()));
        mParts.reset(new cAudioCoreRecordingParts(*mStorage));
        // Taken once the helper objects exist and before any core does, so that EngineObjects
        // counts just what was registered after this point and 0 means that the core left nothing
        // behind.
        mBaseline = gRegistryRouter->GetNumberOfObjects();
    }
    void TearDown() override
    {
        // The core holds plain pointers to the bus, the DSP manager and the identification, so it
        // has to go before them. The recorder is not reset here, because its log is written to
        // while the core deletes its parts.
        mCore.reset();
        mDSP.reset();
        mIdentification.reset();
        mBus.reset();
        mStorage.reset();
        // Whatever the destructors queued is delivered while the router is still up.
        Pump();
        cRouterFixture::TearDown();
    }

    void Build()
    {
        // reset evaluates the new expression before it deletes the old object, so a core that is
        // still alive would overlap with the new one. A test that builds twice therefore resets
        // mCore first.
        mCore.reset(new cAudioCoreQZ(mBus.get(), mDSP.get(), *mStorage, nullptr, nullptr, nullptr, false,
                                     mIdentification.get(), mParts->Factory()));
        // The two refer to each other, so the link is closed in two steps: the core is constructed
        // with the identification, and only then can the identification be given the core.
        mIdentification->SetACQZ(mCore.get());
        Pump();
    }
    void ChangeMixerConfiguration(const sMixerConfigurationSettings& configuration)
    {
        // A copy, taken before the setting is replaced: the core needs the old counts beside the
        // new ones to find the first mix that changed.
        const sMixerConfigurationSettings old = mIdentification->GetMixerConfiguration();
        // A failed ASSERT leaves only this helper, not the calling test. The core is then not told
        // of a configuration that was refused.
        ASSERT_TRUE(mIdentification->SetMixerConfiguration(configuration));
        mCore->NewMixerConfiguration(old);
        Pump();
    }
    // Through the identification, as a controller would.
    void ChangeInputStereoConfiguration(const sInputConfigurationSettings& configuration)
    {
        // The payload is the flag array itself, one byte for each input pair.
        Post(mIdentification->GetHandle(), cYKIdentification::M_SET_INPUT_STEREO_CONFIGURATION,
             configuration.mPairIsStereo, cNumberOfInputPairs);
        Pump();
        // The extra ticks leave room for work that is done on a timer tick rather than when the
        // message is delivered.
        for (int i = 0; i < 5; ++i)
            Tick();
    }

    static bool IsRegistered(const std::string& name)
    {
        return gRegistryRouter->LookupHandle(name.c_str()) != KVNet::cNoHandle;
    }
    static UWORD Handle(const std::string& name) { return gRegistryRouter->LookupHandle(name.c_str()); }
    int EngineObjects() const { return gRegistryRouter->GetNumberOfObjects() - mBaseline; }

    // Inputs count from 0 here and from 1 in the registered names: InputCompressor(4) is
    // "Compressor, Input Channel 05".
    cCompressor& InputCompressor(int input)
    {
        auto* channel = dynamic_cast<cInputChannel*>(mParts->mInputChannels.at(input)->mChannel.get());
        return *channel->GetCompressorDriver()->GetCompressor();
    }
    // Looked up afresh on each call, because a mixer configuration change replaces the mix
    // channels. A reference kept across such a change would point to a deleted compressor.
    cCompressor& MixCompressor(int mix)
    {
        auto* channel = dynamic_cast<cMixChannel*>(mParts->mMixChannels.at(mix)->mChannel.get());
        return *channel->GetCompressorDriver()->GetCompressor();
    }
    template<typename tObject>
    static tObject& Object(const std::string& name)
    {
        auto* object = dynamic_cast<tObject*>(gRegistryRouter->GetObject(Handle(name)));
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static void PostBytes(const std::string& name, UWORD method, std::vector<UBYTE> payload)
    {
        Post(Handle(name), method, payload.data(), int(payload.size()));
        Pump();
    }
    // Signed values travel as an unsigned word offset by 32768, high byte first. For example -1536
    // becomes 31232, which is 0x7A00 and is sent as 7A 00, while a value of 0 is sent as 80 00.
    static void SetThreshold(cCompressor& compressor, SWORD gain)
    {
        const UWORD word = UWORD(gain + 32768);
        const UBYTE payload[] = {UBYTE(word >> 8), UBYTE(word)};
        Post(compressor.GetHandle(), CompressorProtocol::P_THRESHOLD, payload, 2);
        Pump();
    }

    cTraceCapture mTrace;
    // Declared ahead of the storage, so the folder is removed only after the objects that keep a
    // file in it are gone.
    QTemporaryDir mTemp;
    int mBaseline = 0;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cYKIdentification> mIdentification;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cAudioCoreRecordingParts> mParts;
    std::unique_ptr<cAudioCoreQZ> mCore;
};

TEST_F(AudioCoreQZ, DefaultConfiguration_BuildsEveryObjectInOrderUnderItsName)
{
    Build();

    // Every kind of object is asked for at its place in the fixed order.
    const std::vector<std::string> hooks = {
        "MeterLevelLookup",
        "ZerodBInput",
        "LinkStatus",
        "OptionCards",
        "NameColour",
        "MainPAFLGains",
        "DCAs",
        "Ganging",
        "InputMixer",
        "FXReturnMixer",
        "FXSendMixer",
        "MixMixer",
        "MonitorMixer",
        "DigitalAttenuator",
        "SignalGenerator",
        "TapTempo",
        "MonitorManager",
        "PEQDriver",
        "FrontEnd",
        "FXManager",
        "ChannelMapper",
        "DynamicsManager",
        "MicPre",
        "ExpanderDriver",
        "ExpanderDeviceManager",
        "ExpanderAnalogue",
        "ExpanderDigitalIn",
        "ExpanderDigitalOut",
        "MeteringDriver",
        "DelaySettings",
        "PFLDelay",
        "PEQAttributes",
        "InputChannel",
        "MixChannel",
        "SendSourceSelect",
        "DirectOutputGlobal",
        "MeteringSourcesGlobal",
        "PreampOptions",
        "SceneSafeManager",
        "MeteringRepeater",
        "IPControllers",
        "ChannelSelector",
    };
    EXPECT_EQ(mParts->mLog.mHookOrder, hooks);
    EXPECT_EQ(mParts->mOptionCardArguments, (std::vector<UBYTE>{3, 0, 40, 77, 83, 41, 81, 10, 82, 42, 56}));
    // Name, channels and default colour of each manager, in creation order.
    EXPECT_EQ(mParts->mNameColourTable, (std::vector<std::string>{
                                            "Input Channel Name Colour Manager 128 2",
                                            "Mono Group Channel Name Colour Manager 64 4",
                                            "Stereo Group Channel Name Colour Manager 32 4",
                                            "Mono Aux Channel Name Colour Manager 64 6",
                                            "Stereo Aux Channel Name Colour Manager 32 6",
                                            "Mono FX Send Channel Name Colour Manager 16 6",
                                            "Stereo FX Send Channel Name Colour Manager 16 6",
                                            "Main Channel Name Colour Manager 6 3",
                                            "Mono Matrix Channel Name Colour Manager 64 5",
                                            "Stereo Matrix Channel Name Colour Manager 32 5",
                                            "FX Return Channel Name Colour Manager 16 2",
                                            "DCA Channel Name Colour Manager 24 1",
                                            "Monitor Channel Name Colour Manager 2 1",
                                        }));
    EXPECT_EQ(mParts->mNameColour["Monitor Channel Name Colour Manager"]->mNames,
              (std::map<UBYTE, std::string>{{0, "Wedge"}, {1, "IEM"}}));

    // Mix numbers of the default configuration.
    struct sMixRow
    {
        int mMix;
        const char* mType;
        int mTypeNumber;
        const char* mSide;
        // Whether the channel is given a name and colour manager. Of a stereo main only the left
        // side has one, and PAFL and spare slots have none.
        bool mNamed;
        const char* mSelect;
    };
    // The rows sample both ends of each range: ten mono groups on 0 to 9, ten mono auxes on 10 to
    // 19, the main on 20 and 21, PAFL on 22 and 23, and spares from 24. Select names count from 1,
    // and the blank before an empty side stays in the name.
    const sMixRow mixes[] = {
        {0, "Mono Group", 0, "", true, "Send Source Select, Mono Group 01 "},
        {9, "Mono Group", 9, "", true, "Send Source Select, Mono Group 10 "},
        {10, "Mono Aux", 0, "", true, "Send Source Select, Mono Aux 01 "},
        {19, "Mono Aux", 9, "", true, "Send Source Select, Mono Aux 10 "},
        {20, "Main", 0, "Left", true, "Send Source Select, Main 01 Left"},
        {21, "Main", 0, "Right", false, "Send Source Select, Main 01 Right"},
        {22, "PAFL", 0, "Left", false, "Send Source Select, PAFL 01 Left"},
        {23, "PAFL", 0, "Right", false, "Send Source Select, PAFL 01 Right"},
        {24, "Unused", 24, "", false, "Send Source Select, Unused 25  (spare)"},
        {63, "Unused", 63, "", false, "Send Source Select, Unused 64  (spare)"},
    };
    for (const sMixRow& row : mixes)
    {
        SCOPED_TRACE(row.mMix);
        const cAudioCoreLoggedMixChannel& mix = *mParts->mMixChannels.at(row.mMix);
        EXPECT_EQ(mix.mTypeName, row.mType);
        EXPECT_EQ(mix.mArguments.mTypeNumber, row.mTypeNumber);
        EXPECT_EQ(mix.mSide, row.mSide);
        EXPECT_EQ(mix.mArguments.mNameColour != nullptr, row.mNamed);
        // 64 is one past the last mix, so on a first build no mix counts as changed and each may
        // take up its stored state.
        EXPECT_EQ(mix.mArguments.mFirstResetMix, 64);
        EXPECT_EQ(mParts->mSelects.at(row.mMix), row.mSelect);
    }

    // The channels' compressors register in creation order and take their
    // storage blocks one after another; the mix side starts where the core remembers.
    const std::vector<std::string> inOrder = {
        "Compressor, Input Channel 01",     "Compressor, Input Channel 128",     "Compressor, Mono Group Channel 01 ",
        "Compressor, Main Channel 01 Left", "Compressor, Main Channel 01 Right", "Compressor, PAFL Channel 01 Right",
        "Compressor, Unused Channel 64 ",
    };
    // Handles are read as a measure of age: a lower handle means an earlier registration.
    // Comparing neighbours is enough to prove the order of the whole list.
    for (std::size_t i = 1; i < inOrder.size(); ++i)
    {
        ASSERT_TRUE(IsRegistered(inOrder[i])) << inOrder[i];
        EXPECT_LT(Handle(inOrder[i - 1]), Handle(inOrder[i])) << inOrder[i];
    }
    const auto& cursor = mParts->mLog.mCursorAt;
    // The stride is measured from the first two inputs and not written as a number, so the test
    // still holds when a channel's blocks change size. What it demands is that all 128 inputs are
    // spaced evenly.
    const std::size_t stride = cursor.at("input 2") - cursor.at("input 1");
    EXPECT_GT(stride, 0u);
    EXPECT_EQ(cursor.at("input 128"), cursor.at("input 1") + 127 * stride);
    // The first mix begins exactly one stride after the last input, so nothing else takes storage
    // between the two sides.
    EXPECT_EQ(cursor.at("mix 0"), cursor.at("input 128") + stride);
    // This remembered offset is where a later rebuild of the mix side has to start again. If it
    // were off, the rebuilt mixes would read other blocks as their own.
    EXPECT_EQ(mCore->GetMixChannelsCursor(), cursor.at("mix 0"));
    // A mix channel carries blocks of its own (fewer, but a graphic EQ among
    // them), so its stride is its own.
    const std::size_t mixStride = cursor.at("mix 1") - cursor.at("mix 0");
    EXPECT_GT(mixStride, 0u);
    EXPECT_NE(mixStride, stride);
    EXPECT_EQ(cursor.at("mix 63"), cursor.at("mix 0") + 63 * mixStride);

    // Front ends: 13 per mono input, 6 per named mix, one per FX return and the talkback filter.
    EXPECT_EQ(mParts->mLog.mFrontEnds.size(), 128u * 13 + 22 * 6 + 16 + 1);
    // Front end names count mixes from 1, so mix 20, the left main, is "Mix Channel 21". One
    // stereo front end drives both sides, which is why it has a left and a right target.
    EXPECT_EQ(mParts->mLog.mFrontEndLeft.at("Compressor, Mix Channel 21 - Intermediate"),
              "Compressor, Main Channel 01 Left");
    EXPECT_EQ(mParts->mLog.mFrontEndRight.at("Compressor, Mix Channel 21 - Intermediate"),
              "Compressor, Main Channel 01 Right");
    EXPECT_EQ(mParts->mLog.mFrontEndLeft.at("Delay, Mix Channel 01 - Intermediate"),
              "Mix Delay, Mono Group Channel 01 ");
    // A mono channel's front end has an empty right target.
    EXPECT_EQ(mParts->mLog.mFrontEndRight.at("Delay, Mix Channel 01 - Intermediate"), "");
    // Mix 21 is the right main. It has no compressor front end of its own, since the one named
    // after mix 20 already reaches it.
    EXPECT_EQ(mParts->mLog.mFrontEnds.count("Compressor, Mix Channel 22 - Intermediate"), 0u);
    EXPECT_EQ(mParts->mLog.mFrontEnds.count("Compressor, Mix Channel 25 - Intermediate"), 0u);
    EXPECT_EQ(mParts->mLog.mFrontEndLeft.at("Parametric EQ, Input Channel 07 - Intermediate"),
              "Parametric EQ, Input Channel 07");
    EXPECT_STREQ(mParts->mLog.mFrontEnds.at("Parametric EQ, Input Channel 07 - Intermediate").mAttributes,
                 "Input Type PEQ Attributes");
    // An input that is mono has no stereo image front end.
    EXPECT_EQ(mParts->mLog.mFrontEnds.count("Stereo Image Input Channel 01 - Intermediate"), 0u);

    // FX return 2's equalisers on the first FX core.
    const sAudioCorePEQDriverArguments& left = mParts->mPEQDrivers.at("Parametric EQ, FX Return Left 02");
    const sAudioCorePEQDriverArguments& right = mParts->mPEQDrivers.at("Parametric EQ, FX Return Right 02");
    EXPECT_EQ(left.mDSPAddress, 2664u);
    EXPECT_EQ(right.mDSPAddress, 2684u);
    EXPECT_EQ(left.mCore, mDSP->GetFxDSP(0));
    EXPECT_EQ(mParts->mLog.mFrontEndRight.at("Parametric EQ, FX Return 02 - Intermediate"),
              "Parametric EQ, FX Return Right 02");

    // The identification reports the core as ready.
    cProbeObject watcher("core ready watcher", 1);
    CreateAssignmentsUtility("YK Box Identification", cYKIdentification::P_CORE_READY, "core ready watcher", 4096,
                             false, 0, 1);
    Pump();
    // Fatal on purpose, since back() on an empty vector is undefined.
    ASSERT_FALSE(watcher.ReceivedWith(4096).empty());
    EXPECT_EQ(watcher.ReceivedWith(4096).back().GetDataBufferUBYTE(0), 1);
}

TEST_F(AudioCoreQZ, FilledHook_TakesItsStorageAtItsPlaceAndTheRestMoveUp)
{
    Build();
    // The offsets of the first build are saved now, because the recorder that holds them is
    // replaced below.
    const std::size_t paflGains = mParts->mLog.mCursorAt.at("main pafl gains");
    const std::size_t firstInput = mParts->mLog.mCursorAt.at("input 1");
    const std::size_t mixSide = mCore->GetMixChannelsCursor();
    // The core goes before the identification, and both go before the storage that they were built
    // on.
    mCore.reset();
    mIdentification.reset();
    // A second file gives an unused storage. The identification is then made on it before the
    // core, as in SetUp, so that offsets of the two builds can be compared.
    mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("Other.sram"), 0x100000, false, true));
    mIdentification.reset(new cYKIdentification(nullptr, *mStorage));
    mParts.reset(new cAudioCoreRecordingParts(*mStorage));
    mParts->mStorageHook = "MainPAFLGains";
    Build();

    // Nothing before the hook moves; its block (8-byte aligned) comes first, then the rest.
    EXPECT_EQ(mParts->mLog.mCursorAt.at("main pafl gains"), paflGains);
    // The cursor is rounded up to a multiple of 8 and then moved past the 16-byte block. From 100
    // it goes to 104 and then 120, and from 104 it goes straight to 120. The equality also shows
    // that nothing else takes storage between this hook and the first input.
    EXPECT_EQ(mParts->mLog.mCursorAt.at("input 1"), ((paflGains + 7) & ~std::size_t(7)) + 16);
    EXPECT_GT(mParts->mLog.mCursorAt.at("input 1"), firstInput);
    EXPECT_GT(mCore->GetMixChannelsCursor(), mixSide);
}

TEST_F(AudioCoreQZ, MixerConfigurationChange_RebuildsTheMixSideOnly)
{
    // In the fixed order this hook comes after the mix channels, so its block lies behind their
    // storage and would be the first to suffer if a rebuild took more than before.
    mParts->mStorageHook = "SceneSafeManager";
    Build();
    ASSERT_NE(mParts->mStorageBlock, nullptr);
    // A pattern that differs from zeroed or default memory, so that a stray write shows up in the
    // count below.
    std::memset(mParts->mStorageBlock, 0xAB, 16);
    cCompressor* input5 = &InputCompressor(4);
    // Three settings, none of them the default 0: one on the input side, one on a mix below the
    // first changed one, and one on a mix above it.
    SetThreshold(*input5, -1536);
    SetThreshold(MixCompressor(5), -1024); // mono group 6
    SetThreshold(MixCompressor(12), -512); // mono aux 3
    const int objects = EngineObjects();
    const std::size_t cursor = mStorage->GetAllocationCursor();
    // Emptied after the set-up, so that the counts and deletions checked below come from the
    // rebuild alone.
    mParts->mLog.mCalls.clear();
    mParts->mLog.mDeleted.clear();

    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    // Going from 10 to 12 groups leaves mixes 0 to 9 as they were, so 10 is the first changed mix.
    // The auxes move up by two, and mono aux 3 goes from mix 12 to mix 14.
    changed.mNumberOfMonoGroups = 12;
    ChangeMixerConfiguration(changed);

    // The input side is untouched and keeps its state.
    EXPECT_EQ(&InputCompressor(4), input5);
    EXPECT_EQ(input5->GetThreshold(), -1536);
    for (const std::string& deleted : mParts->mLog.mDeleted)
        EXPECT_EQ(deleted.find("input"), std::string::npos) << deleted;
    // Mixes before the first changed one find their stored state again; the rest start from defaults.
    EXPECT_EQ(MixCompressor(5).GetThreshold(), -1024);
    EXPECT_STREQ(MixCompressor(14).GetName(), "Compressor, Mono Aux Channel 03 ");
    // The -512 set before belonged to mix 12. State is not carried along with a bus to its new
    // number, so aux 3 starts from its default on mix 14.
    EXPECT_EQ(MixCompressor(14).GetThreshold(), 0);
    EXPECT_EQ(mParts->mMixChannels.at(0)->mArguments.mFirstResetMix, 10);
    EXPECT_TRUE(IsRegistered("Compressor, Mono Group Channel 11 "));
    // Now 12 groups, 10 auxes, 2 mains and 2 PAFL sides make 26 mixes. The spares begin at mix 26,
    // so the former "Unused Channel 25" on mix 24 is gone while the last one, 64, is there again.
    EXPECT_EQ(mCore->GetFPGAMixer()->GetNumberOfMixChannels(), changed.GetNumberOfMixes());
    EXPECT_TRUE(IsRegistered("Compressor, Unused Channel 64 "));
    EXPECT_FALSE(IsRegistered("Compressor, Unused Channel 25 "));
    // The mix side took the same storage again; what follows it is intact.
    EXPECT_EQ(mParts->mLog.mCursorAt.at("mix 0"), mCore->GetMixChannelsCursor());
    // The rebuild moves the allocation cursor back to the mix side and must leave it at the old
    // end. A lower end would let the next allocation overlap the blocks behind the mixes.
    EXPECT_EQ(mStorage->GetAllocationCursor(), cursor);
    EXPECT_EQ(std::count(mParts->mStorageBlock, mParts->mStorageBlock + 16, 0xAB), 16);
    // Nothing left over, nothing twice.
    EXPECT_EQ(EngineObjects(), objects);
    EXPECT_EQ(mParts->mLog.mFrontEnds.count("Compressor, Mix Channel 11 - Intermediate"), 1u);

    // Send-source selects from the first changed bus on start from defaults.
    EXPECT_EQ(mParts->mLog.CountCalls("select 9.Reset"), 0);
    EXPECT_EQ(mParts->mLog.CountCalls("select 10.Reset"), 1);
    EXPECT_EQ(mParts->mLog.CountCalls("select 63.Reset"), 1);

    // The companions follow in their order.
    std::vector<std::string> followers;
    // Numbered input channels are left out, so that only the companions remain. Position 6 is the
    // character after "input ": a digit in "input 128", but an m in "input mixer", which is kept.
    // The cast is needed because isdigit is undefined for negative values.
    for (const std::string& call : mParts->mLog.mCalls)
        if (call.find("NewMixerConfiguration") != std::string::npos &&
            !(call.rfind("input ", 0) == 0 && std::isdigit(static_cast<unsigned char>(call[6]))))
            followers.push_back(call);
    EXPECT_EQ(followers, (std::vector<std::string>{
                             "input mixer.NewMixerConfiguration", "mix mixer.NewMixerConfiguration",
                             "fx return mixer.NewMixerConfiguration", "fx send mixer.NewMixerConfiguration",
                             "Scene safe manager.NewMixerConfiguration", "dynamics manager.NewMixerConfiguration"}));
    EXPECT_EQ(mParts->mLog.CountCalls("input 128.NewMixerConfiguration"), 1);
}

// FirstResetMix is static and needs only two configurations, so this runs without the fixture or a
// core.
TEST(AudioCoreQZFirstResetMix, FromTheFirstChangedCount)
{
    struct sRow
    {
        const char* mWhat;
        // A plain function pointer is enough, because lambdas without captures convert to it.
        void (*mChange)(sMixerConfigurationSettings&);
        int mFirst;
    };
    // The result is the number of mixes ahead of the first count that differs, plus the smaller of
    // its two values. Mono groups cut from 10 to 4 give 4; auxes cut from 10 to 8 give 10 + 8 =
    // 18; a main that grows from 2 mixes gives 10 + 10 + 2 = 22. Where only the PAFL count, the FX
    // sends or the main's stereo flag differ, the result is 0.
    const sRow rows[] = {
        {"mono group added", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoGroups = 11; }, 10},
        {"mono groups removed", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoGroups = 4; }, 4},
        {"stereo groups added", [](sMixerConfigurationSettings& c) { c.mNumberOfStereoGroups = 2; }, 10},
        {"mono auxes removed", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoAuxes = 8; }, 18},
        {"main count changed", [](sMixerConfigurationSettings& c) { c.mMainMixMode = eMainMix51Surround; }, 22},
        {"mono matrices added", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoMatrices = 2; }, 22},
        {"stereo matrices added", [](sMixerConfigurationSettings& c) { c.mNumberOfStereoMatrices = 1; }, 22},
        {"PAFL buses only", [](sMixerConfigurationSettings& c) { c.mNumberOfPAFLs = 2; }, 0},
        {"FX sends only", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoFXSends = 2; }, 0},
        {"main stereo flag only", [](sMixerConfigurationSettings& c) { c.mMainLRStereo = false; }, 0},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mWhat);
        sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
        row.mChange(changed);
        // The new configuration is the first argument and the old one the second.
        EXPECT_EQ(cAudioCoreQZ::FirstResetMix(changed, sMixerConfigurationSettings::Default()), row.mFirst);
    }
}

TEST_F(AudioCoreQZ, FXSends_HoldUnusedMixesWithTheirSelectsFirst)
{
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfStereoFXSends = 1;
    // Set before Build, so the core is constructed with this layout at once and no rebuild is
    // involved.
    ASSERT_TRUE(mIdentification->SetMixerConfiguration(configuration));
    Build();

    // Mono groups 0-9, mono FX sends 10-11, mono auxes 12-21, stereo FX send 22-23.
    EXPECT_EQ(mParts->mMixChannels.at(10)->mTypeName, "Unused");
    EXPECT_EQ(mParts->mMixChannels.at(10)->mArguments.mTypeNumber, 10);
    EXPECT_EQ(mParts->mSelects.at(10), "Send Source Select, Mono FX 01 ");
    EXPECT_EQ(mParts->mSelects.at(11), "Send Source Select, Mono FX 02 ");
    EXPECT_EQ(mParts->mSelects.at(22), "Send Source Select, Stereo FX 01 Left");
    EXPECT_EQ(mParts->mSelects.at(23), "Send Source Select, Stereo FX 01 Right");
    EXPECT_EQ(mParts->mMixChannels.at(23)->mTypeName, "Unused");
    EXPECT_EQ(mParts->mMixChannels.at(23)->mSide, "");
    EXPECT_EQ(mParts->mLog.mFrontEnds.count("Compressor, Mix Channel 11 - Intermediate"), 0u);
    // The FPGA mixer lays out the same configuration.
    EXPECT_EQ(mCore->GetFPGAMixer()->GetNumberOfMixChannels(), configuration.GetNumberOfMixes());
    const auto& created = mParts->mLog.mCreated;
    // Gives a part's place in the creation log, so that a smaller iterator means created earlier.
    const auto at = [&](const std::string& name) { return std::find(created.begin(), created.end(), name); };
    // In an FX send slot the select is made before the channel. In an ordinary slot, such as mix
    // 0, the channel comes first.
    EXPECT_LT(at("select 10"), at("mix 10"));
    EXPECT_LT(at("mix 0"), at("select 0"));
}

TEST_F(AudioCoreQZ, InputPairMadeStereoAndMonoAgain)
{
    Build();
    const std::string dattenLeft = "Digital Attenuator Input Channel 01";
    const std::string orderingLeft = "Processing Ordering Select, Input Channel 01";
    // These references are used after both changes below, so the test also relies on input
    // channels being kept and only their front ends being made anew.
    const cDigitalAttenuator& dattenRight = Object<cDigitalAttenuator>("Digital Attenuator Input Channel 02");
    const cProcessingOrderingSelect& orderingRight =
        Object<cProcessingOrderingSelect>("Processing Ordering Select, Input Channel 02");
    // Both inputs of the first pair and, as a control, input 3 from the next pair, which must keep
    // its value.
    SetThreshold(InputCompressor(0), -1536);
    SetThreshold(InputCompressor(1), -1536);
    SetThreshold(InputCompressor(2), -768);
    const int objects = EngineObjects();

    sInputConfigurationSettings stereo;
    // Pair n covers inputs 2n + 1 and 2n + 2 as named, so pair 0 is inputs 1 and 2. The default
    // has every pair mono.
    stereo.mPairIsStereo[0] = 1;
    ChangeInputStereoConfiguration(stereo);

    // The new pair starts from defaults, speaks through its left channel only.
    EXPECT_EQ(InputCompressor(0).GetThreshold(), 0);
    EXPECT_EQ(InputCompressor(1).GetThreshold(), 0);
    EXPECT_EQ(InputCompressor(2).GetThreshold(), -768);
    EXPECT_EQ(mParts->mLog.CountCalls("preamp options.ResetStereoPair 0"), 1);
    EXPECT_TRUE(InputCompressor(0).GetAllowInformOtherObjects());
    EXPECT_FALSE(InputCompressor(1).GetAllowInformOtherObjects());
    EXPECT_EQ(mParts->mLog.CountCalls("input 1.SideChains changed"), 1);
    // The side chain call also reaches an input outside the pair, where it is logged without the
    // mark for a change.
    EXPECT_EQ(mParts->mLog.CountCalls("input 3.SideChains"), 1);
    // One set of front ends for the pair, named after its left channel.
    const auto& left = mParts->mLog.mFrontEndLeft;
    const auto& right = mParts->mLog.mFrontEndRight;
    EXPECT_EQ(left.at("Compressor, Input Channel 01 - Intermediate"), "Compressor, Input Channel 01");
    EXPECT_EQ(right.at("Compressor, Input Channel 01 - Intermediate"), "Compressor, Input Channel 02");
    EXPECT_TRUE(mParts->mLog.mFrontEnds.at("Virtual Sound Check Input Channel 01 - Intermediate").mStereo);
    EXPECT_TRUE(mParts->mLog.mDeleted.end() != std::find(mParts->mLog.mDeleted.begin(), mParts->mLog.mDeleted.end(),
                                                         "Compressor, Input Channel 02 - Intermediate"));
    EXPECT_EQ(EngineObjects(), objects);
    // The right channel's attenuator (gain and polarity) and ordering follow the left's.
    PostBytes(dattenLeft, cDigitalAttenuator::P_GAIN, {0x7A, 0x00});
    PostBytes(dattenLeft, cDigitalAttenuator::P_POLARITY, {1});
    PostBytes(orderingLeft, cProcessingOrderingSelect::P_PEQ_BEFORE_COMPRESSOR, {1});
    EXPECT_EQ(dattenRight.GetGain(), -1536);
    EXPECT_TRUE(dattenRight.GetPolarity());
    EXPECT_TRUE(orderingRight.GetPEQBeforeCompressor());

    // Back to mono: both channels keep their state, the right one speaks again, the links go.
    SetThreshold(InputCompressor(0), -256);
    ChangeInputStereoConfiguration(sInputConfigurationSettings());
    EXPECT_EQ(InputCompressor(0).GetThreshold(), -256);
    // The log was not emptied in between, so a count still at 1 means that the second change added
    // no reset.
    EXPECT_EQ(mParts->mLog.CountCalls("preamp options.ResetStereoPair 0"), 1);
    EXPECT_TRUE(InputCompressor(1).GetAllowInformOtherObjects());
    EXPECT_EQ(left.at("Compressor, Input Channel 02 - Intermediate"), "Compressor, Input Channel 02");
    EXPECT_EQ(right.at("Compressor, Input Channel 01 - Intermediate"), "");
    // 80 00 is a gain of 0. With the link gone the right channel has to stay at -1536, and its
    // ordering has to ignore the 0 sent next.
    PostBytes(dattenLeft, cDigitalAttenuator::P_GAIN, {0x80, 0x00});
    PostBytes(orderingLeft, cProcessingOrderingSelect::P_PEQ_BEFORE_COMPRESSOR, {0});
    EXPECT_EQ(dattenRight.GetGain(), -1536);
    EXPECT_TRUE(orderingRight.GetPEQBeforeCompressor());
}

TEST_F(AudioCoreQZ, Teardown_DeletesEverythingInTheReverseOfItsCreation)
{
    Build();
    // Both lists are compared whole: every part is deleted once, and one that was built with
    // another goes before it.
    const std::vector<std::string> created = mParts->mLog.mCreated;
    mCore.reset();
    Pump();
    EXPECT_EQ(EngineObjects(), 0);
    EXPECT_EQ(mParts->mLog.mDeleted, std::vector<std::string>(created.rbegin(), created.rend()));
}

TEST_F(AudioCoreQZ, Teardown_AfterRebuilds_LeavesNothing)
{
    Build();
    sMixerConfigurationSettings mixes = sMixerConfigurationSettings::Default();
    mixes.mNumberOfStereoAuxes = 2;
    ChangeMixerConfiguration(mixes);
    sInputConfigurationSettings inputs;
    inputs.mPairIsStereo[3] = 1;
    ChangeInputStereoConfiguration(inputs);

    // What lives now: every part made and not yet deleted.
    std::vector<std::string> living = mParts->mLog.mCreated;
    // Names recur after a rebuild, so each deletion strikes out just one entry. A mix created
    // twice and deleted once leaves one living part of that name.
    for (const std::string& deleted : mParts->mLog.mDeleted)
        living.erase(std::find(living.begin(), living.end(), deleted));
    // From here on the log holds only what the final teardown deletes.
    mParts->mLog.mDeleted.clear();

    mCore.reset();
    Pump();
    EXPECT_EQ(EngineObjects(), 0);
    std::vector<std::string> deleted = mParts->mLog.mDeleted;
    // After partial rebuilds the order of deletion is no longer simply the creation log reversed,
    // so the two are compared as sorted lists. Sorting a copy leaves the log in its true order for
    // the checks below.
    std::sort(deleted.begin(), deleted.end());
    std::sort(living.begin(), living.end());
    EXPECT_EQ(deleted, living);
    // Users go before what they were built with.
    const auto& d = mParts->mLog.mDeleted;
    // An index into the deletion log. The comparison just made has already shown that the living
    // parts are all in it.
    const auto at = [&](const char* name) { return std::find(d.begin(), d.end(), name) - d.begin(); };
    EXPECT_LT(at("mix 0"), at("input 128"));
    EXPECT_LT(at("input 1"), at("channel mapper"));
    EXPECT_LT(at("mic pre"), at("channel mapper"));
    EXPECT_EQ(d.back(), "meter lookup");
}

TEST_F(AudioCoreQZ, PassThroughs_ReachOnlyExistingTargets)
{
    Build();
    cAudioCoreFakeNameColour& mains = *mParts->mNameColour.at("Main Channel Name Colour Manager");
    cAudioCoreFakeNameColour& inputs = *mParts->mNameColour.at("Input Channel Name Colour Manager");
    mCore->SetChannelName(eChannelStripMain, 0, "Mains");
    // The name was given to main 0 but is read through main 1, and further down only one name is
    // stored: both sides of the stereo main share the left side's entry.
    EXPECT_STREQ(mCore->GetChannelName(eChannelStripMain, 1), "Mains");
    mCore->SetChannelColour(eChannelStripInput, 0, 3);
    // A colour of 8 is not taken over, so the 3 from the line before stays.
    mCore->SetChannelColour(eChannelStripInput, 0, 8);
    EXPECT_EQ(inputs.mColours.at(0), 3);
    EXPECT_EQ(mCore->GetChannelColour(eChannelStripInput, 0), 3);
    // DCAs beyond 24, strips without a manager and channels beyond a manager are ignored.
    mCore->SetChannelName(eChannelStripDCA, 24, "x");
    mCore->SetChannelName(eChannelStripMonoWedge, 0, "x");
    mCore->SetChannelName(eChannelStripMain, 6, "x");
    EXPECT_TRUE(mParts->mNameColour.at("DCA Channel Name Colour Manager")->mNames.empty());
    EXPECT_EQ(mains.mNames.size(), 1u);
    EXPECT_EQ(mCore->GetChannelName(eChannelStripMonoWedge, 0), nullptr);

    mCore->MuteExternalInput(3, -100);
    // Number 70 lies past the 64 mixes and must be dropped without reaching a channel.
    mCore->MuteExternalInput(70, -100);
    EXPECT_EQ(mParts->mLog.CountCalls("mix 3.Mute -100"), 1);
    // Input 200 is past the 128 inputs, and FX 16 is past units 0 to 15. Nothing is asserted after
    // these two calls; what counts is that they return.
    mCore->AssignInputInsert1(200, true, false);
    mCore->FXIsInserted(16, true);

    mCore->SetHardwareOffline(true);
    EXPECT_EQ(mParts->mLog.CountCalls("input 1.Offline"), 1);
    EXPECT_EQ(mParts->mLog.CountCalls("input 128.Offline"), 1);

    // Each channel gets its own entry of the recall filter.
    cDedodUriSceneSafesOrRecallFilter filter;
    // The filter's entries count from 0, so entry 4 is input 5 and mix entry 3 is mono group 4.
    // The neighbouring channel is checked each time, which would catch a filter applied one place
    // off.
    filter.mInputs[4].mTrim = true;
    filter.mMixes[3].mExternalInputTrim = true;
    mCore->SetRecallFilters(filter);
    EXPECT_TRUE(Object<cDigitalAttenuator>("Digital Attenuator Input Channel 05").GetRecallFilter());
    EXPECT_FALSE(Object<cDigitalAttenuator>("Digital Attenuator Input Channel 04").GetRecallFilter());
    EXPECT_TRUE(Object<cDigitalAttenuator>("Digital Attenuator, Mono Group Channel 04 ").GetRecallFilter());
    EXPECT_FALSE(Object<cDigitalAttenuator>("Digital Attenuator, Mono Group Channel 05 ").GetRecallFilter());
    // The last channels have no flag set, yet they are told as well: the call goes to the end of
    // both sides.
    EXPECT_EQ(mParts->mLog.CountCalls("input 128.RecallFilterChanged"), 1);
    EXPECT_EQ(mParts->mLog.CountCalls("mix 63.RecallFilterChanged"), 1);
}

TEST_F(AudioCoreQZ, RecallFilters_HandEachSingleFlagReceiverItsOwnFlag)
{
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfStereoFXSends = 1;
    ASSERT_TRUE(mIdentification->SetMixerConfiguration(configuration));
    Build();
    // Slots: mono groups 0-9, mono FX sends 10-11, mono auxes 12-21, stereo
    // FX send 22-23, the stereo main 24-25, PAFL 26-27, spare from 28.
    cDedodUriSceneSafesOrRecallFilter filter;
    filter.mMixes[3].mSendSourceSelect = true;
    // The left record of the main is set and the right one cleared, so the expected flags show
    // which of the two decides for both sides.
    filter.mMixes[24].mSendSourceSelect = true;
    filter.mMixes[25].mSendSourceSelect = false;
    filter.mMixes[40].mSendSourceSelect = true;
    filter.mFXSends[1].mSendSourceSelect = true;
    // FX sends are counted on from the mono ones: 0 and 1 are mono, so 2 is the stereo send, which
    // fills slots 22 and 23.
    filter.mFXSends[2].mSendSourceSelect = true;
    filter.mOther.mGlobalDirectOutputSource = true;
    filter.mOther.mTalkbackHPF = true;
    // FX records count from 0, so record 2 is FX return 03, and its one flag goes to the left and
    // the right equaliser.
    filter.mFX[2].mFXPEQ = true;
    mCore->SetRecallFilters(filter);

    struct sCase
    {
        const char* mPart;
        bool mSafe;
    };
    const sCase cases[] = {
        {"select 3", true},
        {"select 4", false},
        {"select 10", false}, // mono FX send 1
        {"select 11", true},  // mono FX send 2
        {"select 22", true},  // both sides of the stereo FX send
        {"select 23", true},
        {"select 24", true}, // both sides of the stereo main, from its left record
        {"select 25", true},
        {"select 40", false}, // a spare slot follows no record
        {"direct output global", true},
        {"Talkback Highpass Filter", true},
        {"Parametric EQ, FX Return Left 03", true},
        {"Parametric EQ, FX Return Right 03", true},
        {"Parametric EQ, FX Return Left 02", false},
        {"Parametric EQ, FX Return Right 04", false},
    };
    const std::map<std::string, bool>& flags = mParts->mLog.mRecallFlags;
    for (const sCase& c : cases)
    {
        // Fatal, because at() on the next line would throw for a part that was never handed a
        // flag.
        ASSERT_EQ(flags.count(c.mPart), 1u) << c.mPart;
        EXPECT_EQ(flags.at(c.mPart), c.mSafe) << c.mPart;
    }
    // One flag for each send slot, one for the direct output, one for the talkback filter and two
    // for each FX return. The exact size shows that no other part was recorded with a single flag.
    EXPECT_EQ(flags.size(), std::size_t(AudioCore::cNumberOfSendSlots + 1 + 1 + 2 * AudioCore::cNumberOfFXReturns));

    // A later recall filter replaces every flag.
    cDedodUriSceneSafesOrRecallFilter cleared;
    // A fresh filter has no flag set. The reference above still points to the live log, so the
    // loop reads the new values.
    mCore->SetRecallFilters(cleared);
    for (const auto& flag : flags)
        EXPECT_FALSE(flag.second) << flag.first;
}

// A provider of one subsystem only, counting what it is asked for.
class cAudioCoreCountingFXParts : public iAudioCoreFXParts
{
public:
    iAudioCoreFXManager* CreateFXManager(cDSPM5637x*, UBYTE unit, iAudioCorePart*, cNonVolatileStorageManager&,
                                         iAudioCorePart*) override
    {
        mUnits.push_back(unit);
        // The interface can be instantiated as it is, so its own default behaviour serves as the
        // manager. No pointer is kept here, which leaves deletion to the caller.
        return new iAudioCoreFXManager;
    }
    std::vector<int> mUnits;
};

TEST_F(AudioCoreQZ, OneSubsystemInstalled_TheOthersKeepTheirDefaults)
{
    cAudioCoreCountingFXParts fx;
    cAudioCorePartFactory parts;
    parts.Install(&fx);
    const auto build = [&] {
        // The old core goes first, since two cores alive together would register the same names.
        mCore.reset();
        mCore.reset(new cAudioCoreQZ(mBus.get(), mDSP.get(), *mStorage, nullptr, nullptr, nullptr, false,
                                     mIdentification.get(), &parts));
    };
    build();
    std::vector<int> units(16);
    for (int unit = 0; unit < 16; ++unit)
        units[unit] = unit;
    // One request for each FX unit, from 0 to 15 and in that order.
    EXPECT_EQ(fx.mUnits, units);
    EXPECT_TRUE(IsRegistered("Compressor, Input Channel 01"));
    EXPECT_TRUE(IsRegistered("Compressor, Main Channel 01 Right"));

    // Given back to its defaults, the subsystem builds nothing again.
    parts.Install(static_cast<cAudioCoreCountingFXParts*>(nullptr));
    build();
    // Still the 16 requests of the first build, so the second one asked this provider for nothing.
    EXPECT_EQ(fx.mUnits.size(), 16u);
    EXPECT_TRUE(IsRegistered("Compressor, Input Channel 01"));
    // The factory and the provider are locals of this test while the core belongs to the fixture,
    // so the core has to go before they leave scope.
    mCore.reset();
}

// The whole engine root in a temporary data root.
class AudioCoreQZEngine : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        // Both redirections must come before a root object is made, so that it reads and writes
        // only in the temporary folder. QSettings applies a new path only to objects created
        // afterwards.
        cFileLocations::SetRootFolders(mTemp.filePath("home"), mTemp.filePath("data"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mTemp.filePath("settings"));
    }
    void TearDown() override
    {
        // The root folders are set through static functions and would outlast this test, so they
        // are put back.
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    cTraceCapture mTrace;
    QTemporaryDir mTemp;
};

TEST_F(AudioCoreQZEngine, DefaultEngine_ComesUpWithItsAudioCoreAndGoesDownCleanRepeatedly)
{
    // Read once, outside the loop, so that anything left by one turn also counts against the next.
    // Three turns show that the same names can be registered again after a full teardown.
    const int baseline = gRegistryRouter->GetNumberOfObjects();
    for (int turn = 0; turn < 3; ++turn)
    {
        SCOPED_TRACE(turn);
        std::unique_ptr<cYKBox> box(new cYKBox(nullptr, nullptr));
        ASSERT_NE(box->GetAudioCore(), nullptr);
        EXPECT_NE(gRegistryRouter->LookupHandle("Compressor, Input Channel 01"), KVNet::cNoHandle);
        EXPECT_NE(gRegistryRouter->LookupHandle("Compressor, Main Channel 01 Right"), KVNet::cNoHandle);
        box.reset();
        EXPECT_EQ(gRegistryRouter->GetNumberOfObjects(), baseline);
    }
}

TEST_F(AudioCoreQZEngine, AudioCorePartsInstalledInTheRootsFactory_ReachTheCoreItBuilds)
{
    cAudioCoreCountingFXParts fx;
    cYKBoxPartFactory parts;
    // The root's factory contains the factory for its audio core, and the provider is installed in
    // that inner one. Both locals are declared before the box, so they outlive it.
    parts.AudioCoreParts().Install(&fx);
    std::unique_ptr<cYKBox> box(new cYKBox(nullptr, &parts));
    EXPECT_EQ(fx.mUnits.size(), 16u);
    EXPECT_NE(gRegistryRouter->LookupHandle("Compressor, Input Channel 01"), KVNet::cNoHandle);
}

// The control side links to the input front ends by name, as the touch screen
// and the surface do: an input configuration takes away and makes again only
// the front ends of the pairs whose flag changed, so the links to every other
// pair's front ends stay, and stay live, whether the configuration changed or
// arrived again as it was (as it does on every connection to a unit).
TEST_F(AudioCoreQZEngine, AnInputConfiguration_RebuildsOnlyTheFrontEndsOfPairsWhoseFlagChanged)
{
    std::unique_ptr<cYKBox> box(new cYKBox(nullptr, nullptr));
    const auto settle = [] {
        Pump();
        for (int i = 0; i < 5; ++i)
            Tick();
    };
    settle();
    const UWORD identification = box->GetIdentification()->GetHandle();
    const auto handle = [](const char* name) { return gRegistryRouter->LookupHandle(name); };
    const char* const keptName = "Compressor, Input Channel 05 - Intermediate";
    const UWORD kept = handle(keptName);
    ASSERT_NE(kept, KVNet::cNoHandle);
    // Kept beside the handle, because an equal handle alone would not rule out that a new object
    // had been registered under it.
    cNetObject* keptObject = gRegistryRouter->GetObject(kept);
    cProbeObject control("Control Side Probe", 4);
    Subscribe(*keptObject, control, PARAMETER_BASE, CompressorProtocol::P_THRESHOLD);
    // Counted after the probe was made and linked, so later comparisons include the probe on both
    // sides.
    const int objects = gRegistryRouter->GetNumberOfObjects();

    const auto arrive = [identification, settle](const sInputConfigurationSettings& configuration) {
        Post(identification, cYKIdentification::M_SET_INPUT_STEREO_CONFIGURATION, configuration.mPairIsStereo,
             cNumberOfInputPairs);
        settle();
    };
    const auto deletedNotices = [&control] { return control.ReceivedWith(M_OBJECT_DELETED).size(); };
    // Writes to the input's own compressor and checks that the probe, which is linked only to the
    // front end, hears the same word: -768 is sent as 32000, or 7D 00. It empties the probe's
    // record first, so deletion notices have to be counted before each call.
    const auto relays = [&](SWORD threshold) {
        control.ClearReceived();
        const UWORD word = UWORD(threshold + 32768);
        const UBYTE payload[] = {UBYTE(word >> 8), UBYTE(word)};
        Post(handle("Compressor, Input Channel 05"), CompressorProtocol::P_THRESHOLD, payload, 2);
        Pump();
        const std::vector<cKVNetMessage> heard = control.ReceivedWith(PARAMETER_BASE);
        return !heard.empty() && heard.back().GetDataBufferUWORD(0) == word;
    };
    // Shows that the link works before anything is changed. Without this, the later checks would
    // prove nothing about its being kept.
    ASSERT_TRUE(relays(-768));

    // The same configuration again: nothing is taken away or made.
    const UWORD pairZeroLeft = handle("Compressor, Input Channel 01 - Intermediate");
    const UWORD pairZeroRight = handle("Compressor, Input Channel 02 - Intermediate");
    // A default configuration equals the current one, with all pairs mono.
    arrive(sInputConfigurationSettings());
    EXPECT_EQ(deletedNotices(), 0u);
    EXPECT_EQ(handle(keptName), kept);
    EXPECT_EQ(handle("Compressor, Input Channel 01 - Intermediate"), pairZeroLeft);
    EXPECT_EQ(handle("Compressor, Input Channel 02 - Intermediate"), pairZeroRight);
    EXPECT_EQ(gRegistryRouter->GetNumberOfObjects(), objects);
    EXPECT_TRUE(relays(-512));

    // Pair 1 (inputs 1 and 2) made stereo: its two sets of front ends become
    // one, named after the left input; input 5's is left as it was.
    sInputConfigurationSettings stereo;
    stereo.mPairIsStereo[0] = 1;
    arrive(stereo);
    EXPECT_EQ(handle("Compressor, Input Channel 02 - Intermediate"), KVNet::cNoHandle);
    EXPECT_NE(handle("Compressor, Input Channel 01 - Intermediate"), KVNet::cNoHandle);
    EXPECT_EQ(handle(keptName), kept);
    EXPECT_EQ(gRegistryRouter->GetObject(kept), keptObject);
    EXPECT_EQ(deletedNotices(), 0u);
    EXPECT_TRUE(relays(-256));

    // And back: two sets again, the rest untouched.
    arrive(sInputConfigurationSettings());
    EXPECT_NE(handle("Compressor, Input Channel 02 - Intermediate"), KVNet::cNoHandle);
    // The count is compared only once the pair is mono again, when two sets of front ends exist as
    // at the start.
    EXPECT_EQ(gRegistryRouter->GetNumberOfObjects(), objects);
    EXPECT_EQ(deletedNotices(), 0u);
    EXPECT_TRUE(relays(-1024));
    // Locals are destroyed in reverse order, which would take the probe first. The explicit reset
    // brings the engine down while its subscriber still exists.
    box.reset();
}
