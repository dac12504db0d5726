// The program's metering repeater mirrors the engine's "DedodUri Metering
// Repeater": pages injected there reach it, and it adds the selected
// channel's compressor side chain and post-compressor meters, flagged on the
// first value after a selection. Also its settings in storage, the PAFL
// meters' place, and the metering sources' face for the forms.

#include "TestSupport/MeterPages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Services/cEngineMeteringRepeater.h"
#include "DedodUri/Core/Services/cMeteringSourcesGlobal.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cMeteringSourcesSlaveQObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace TouchScreenMeteringTest
{
namespace MRP = MeteringRepeaterProtocol;
constexpr char cEngineRepeaterName[] = "DedodUri Metering Repeater";
constexpr UWORD cSideChain = MRP::P_SELECTED_COMPRESSOR_SIDECHAIN;
constexpr UWORD cPostCompressor = MRP::P_SELECTED_POST_COMPRESSOR;
constexpr UWORD cGateReduction = MRP::P_SELECTED_FIRST;
constexpr UWORD cCompressorReduction = MRP::P_SELECTED_FIRST + 2;

// The program's repeater with the engine's configurations and the router's
// queue length set by the test.
class cTestRepeater : public cEditorMeteringRepeater
{
public:
    using cEditorMeteringRepeater::cEditorMeteringRepeater;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
    ULONG mWaiting = 0;

protected:
    void ReadEngineConfiguration(sMixerConfigurationSettings& mixer, sInputConfigurationSettings& inputs) const override
    {
        mixer = mMixer;
        inputs = mInputs;
    }
    ULONG MessagesWaiting() const override { return mWaiting; }
};

// The value and flag of one selected-meter inform.
struct sSelected
{
    SWORD mValue;
    UBYTE mFirst;
    bool operator==(const sSelected& other) const { return mValue == other.mValue && mFirst == other.mFirst; }
};
std::ostream& operator<<(std::ostream& out, const sSelected& s)
{
    return out << "{" << s.mValue << ", " << int(s.mFirst) << "}";
}
}

using namespace TouchScreenMeteringTest;

class TouchScreenMeteringRepeater : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mEngine = std::make_unique<cEngineMeteringRepeater>(cEngineRepeaterName, true, 3523);
        mProbe = std::make_unique<cProbeObject>("selected meter probe", 4);
        Build();
    }
    void TearDown() override
    {
        mRepeater.reset();
        mStorage.reset();
        mProbe.reset();
        mEngine.reset();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        mRepeater.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(StorePath(), 0x1000, false, true);
        mRepeater = std::make_unique<cTestRepeater>(MRP::cName, mStorage.get(), mStyles);
        mRepeater->CreateMirrorAssignments(*gSystemBuilder, cEngineRepeaterName, 0, false);
        Pump();
        for (UWORD method : {cSideChain, cPostCompressor, cGateReduction, cCompressorReduction})
            Subscribe(*mRepeater, *mProbe, method, method);
        mProbe->ClearReceived();
    }
    QString StorePath() const { return mRoot.filePath("Surface.sram"); }

    static std::vector<UBYTE> FloorPage(int page)
    {
        return MeterPages::FloorPage(cMeteringRepeaterBase::cPageLength[page]);
    }
    static void SetValue(std::vector<UBYTE>& page, int at, SWORD value) { MeterPages::SetValue(page, at, value); }
    // A page sent to the engine's repeater, which passes it on.
    void SendPage(int page, const std::vector<UBYTE>& bytes)
    {
        Post(mEngine->GetHandle(), UWORD(PARAMETER_BASE + page), bytes.data(), int(bytes.size()));
        Pump();
    }
    void SendToRepeater(UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(mRepeater->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
    }
    void Select(UBYTE type, UBYTE number) { SendToRepeater(MRP::P_CHANNEL_SELECT_SWITCH, {type, 0, number}); }
    std::vector<sSelected> Seen(UWORD method) const
    {
        std::vector<sSelected> seen;
        for (const cKVNetMessage& message : mProbe->ReceivedWith(method))
            seen.push_back({message.GetDataBufferSWORD(0), message.GetDataBufferUBYTE(2)});
        return seen;
    }
    // One page of each kind, with the given values in input 4's and 5's and
    // mix 10's and 11's selected-meter columns.
    void SendSelectedValues(SWORD base)
    {
        auto input1 = FloorPage(0);
        SetValue(input1, 10 * 4 + 6, base);
        SetValue(input1, 10 * 5 + 6, SWORD(base + 500));
        SendPage(0, input1);
        auto input2 = FloorPage(1);
        SetValue(input2, 8 * 4 + 2, SWORD(base - 100));
        SetValue(input2, 8 * 5 + 2, SWORD(base + 900));
        SendPage(1, input2);
        auto mix = FloorPage(2);
        SetValue(mix, 18 * 10 + 8, SWORD(base - 200));
        SetValue(mix, 18 * 11 + 8, SWORD(base + 300));
        SetValue(mix, 18 * 10 + 14, SWORD(base - 300));
        SetValue(mix, 18 * 11 + 14, SWORD(base + 800));
        SendPage(2, mix);
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cEngineMeteringRepeater> mEngine;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    const cProcessStyles mStyles{};
    std::unique_ptr<cTestRepeater> mRepeater;
    std::unique_ptr<cProbeObject> mProbe;
};

// The repeater's own numbers and the links by which it mirrors the engine's
// repeater: the six pages, the ballistics (synchronised) and the peak reset.
TEST_F(TouchScreenMeteringRepeater, MethodNumbersAndMirrorLinks)
{
    EXPECT_STREQ(MRP::cName, "Metering Repeater");
    EXPECT_EQ(mRepeater->GetNumberOfParameters(), 3525);
    EXPECT_EQ(cSideChain, 7619);
    EXPECT_EQ(cPostCompressor, 7620);
    EXPECT_EQ(cGateReduction, 7367);
    EXPECT_EQ(cCompressorReduction, 7369);
    EXPECT_EQ(MRP::P_CHANNEL_SELECT_SWITCH, 7381);

    cLinkCommandRecorder links;
    mRepeater->CreateMirrorAssignments(*gSystemBuilder, cEngineRepeaterName, 0, false);
    std::vector<std::string> expected;
    const std::pair<int, int> mirrored[] = {{0x1000, 0}, {0x1001, 0}, {0x1002, 0}, {0x1003, 0}, {0x1004, 0},
                                            {0x1005, 0}, {0x1DBE, 1}, {0x1DBF, 1}, {0x1DC0, 1}, {0x1DC1, 0}};
    for (const auto& link : mirrored)
    {
        char line[160];
        std::snprintf(line, sizeof line, "%s 0x%X -> %s 0x%X sync %d remove 0 bidirectional 0", cEngineRepeaterName,
                      link.first, MRP::cName, link.first, link.second);
        expected.push_back(line);
    }
    EXPECT_EQ(links.Lines(), expected);
    Pump();
}

TEST_F(TouchScreenMeteringRepeater, SelectedStereoInput_FlagsTheFirstValues_ShowsTheLouderHalfOnPostCompressor)
{
    // Inputs 4 and 5 run as one stereo channel.
    mRepeater->mInputs.mPairIsStereo[2] = 1;
    Select(eChannelStripInput, 4);
    ASSERT_TRUE(mRepeater->IsInputSelected());
    EXPECT_TRUE(mRepeater->IsSelectedStereo());
    // The gain-reduction meters restart at once.
    EXPECT_EQ(Seen(cGateReduction), (std::vector<sSelected>{{0, 1}}));
    EXPECT_EQ(Seen(cCompressorReduction), (std::vector<sSelected>{{0, 1}}));

    SendSelectedValues(-3000);
    SendSelectedValues(-2000);
    // Post compressor: the louder of the pair; the side chain the selected input alone.
    EXPECT_EQ(Seen(cPostCompressor), (std::vector<sSelected>{{-2500, 1}, {-1500, 0}}));
    EXPECT_EQ(Seen(cSideChain), (std::vector<sSelected>{{-3100, 1}, {-2100, 0}}));

    // A new selection flags the next values again.
    mProbe->ClearReceived();
    Select(eChannelStripInput, 5);
    EXPECT_FALSE(mRepeater->IsSelectedStereo() && mRepeater->GetSelectedNumber() != 5);
    SendSelectedValues(-1000);
    ASSERT_FALSE(Seen(cPostCompressor).empty());
    EXPECT_EQ(Seen(cPostCompressor).front().mFirst, 1);
    EXPECT_EQ(Seen(cSideChain).front().mFirst, 1);
}

TEST_F(TouchScreenMeteringRepeater, SelectedMix_ReadsPostCompressorAndSideChainOfItsOwnRecord)
{
    // Mix 10 is a mono aux; with a stereo group pair before it at 10 and 11 it is stereo.
    struct sCase
    {
        const char* mName;
        UBYTE mStereoGroups;
        eChannelStripType mType;
        SWORD mPostCompressor;
    };
    const sCase cases[] = {
        {"mono aux", 0, eChannelStripMonoAux, -2200},
        {"stereo group", 6, eChannelStripStereoGroup, -1700},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        mRepeater->mMixer = sMixerConfigurationSettings();
        mRepeater->mMixer.mNumberOfStereoGroups = c.mStereoGroups;
        mRepeater->mMixer.mNumberOfMonoAuxes = 16;
        mProbe->ClearReceived();
        Select(c.mType, 10);
        ASSERT_TRUE(mRepeater->IsMixSelected());
        SendSelectedValues(-2000);
        EXPECT_EQ(Seen(cPostCompressor), (std::vector<sSelected>{{c.mPostCompressor, 1}}));
        EXPECT_EQ(Seen(cSideChain), (std::vector<sSelected>{{-2300, 1}}));
    }
}

TEST_F(TouchScreenMeteringRepeater, SelectionsWithoutTheseMeters_StopThem)
{
    mRepeater->mMixer.mNumberOfStereoGroups = 32;
    struct sCase
    {
        const char* mName;
        eChannelStripType mType;
        UBYTE mNumber;
    };
    const sCase cases[] = {
        {"FX return", eChannelStripFXReturn, 2},
        {"DCA", eChannelStripDCA, 1},
        {"MIDI strip", eChannelStripMIDI, 0},
        {"stereo IEM", eChannelStripStereoIEM, 0},
        {"stereo mix 63, its partner beyond the mixes", eChannelStripStereoGroup, 63},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Select(eChannelStripInput, 4);
        SendSelectedValues(-2000);
        ASSERT_FALSE(Seen(cPostCompressor).empty());
        cTraceCapture capture;
        Select(c.mType, c.mNumber);
        mProbe->ClearReceived();
        SendSelectedValues(-1000);
        EXPECT_TRUE(Seen(cPostCompressor).empty());
        EXPECT_TRUE(Seen(cSideChain).empty());
    }
}

// The selected number is checked against the pages: an input whose partner
// would lie beyond the 128 inputs, and a short selection, are refused with a
// trace; nothing is read beyond a page.
TEST_F(TouchScreenMeteringRepeater, SelectionsBeyondThePagesOrShort_AreRefusedWithATrace)
{
    mRepeater->mInputs.mPairIsStereo[63] = 1;
    {
        cTraceCapture capture;
        Select(eChannelStripInput, 127);
        EXPECT_FALSE(mRepeater->IsInputSelected());
        EXPECT_TRUE(capture.Contains("Selected input out of range: 127"));
        SendSelectedValues(-1000);
        EXPECT_TRUE(Seen(cPostCompressor).empty());
        EXPECT_TRUE(Seen(cSideChain).empty());
    }
    Select(eChannelStripInput, 4);
    {
        cTraceCapture capture;
        mProbe->ClearReceived();
        SendToRepeater(MRP::P_CHANNEL_SELECT_SWITCH, {eChannelStripMonoAux, 0});
        EXPECT_TRUE(capture.Contains("Channel select too short: 2 bytes"));
        // The selection before it stands, and nothing restarted.
        EXPECT_TRUE(mRepeater->IsInputSelected());
        EXPECT_EQ(mRepeater->GetSelectedNumber(), 4);
        EXPECT_TRUE(Seen(cGateReduction).empty());
    }
    {
        cTraceCapture capture;
        auto page = FloorPage(0);
        page.resize(page.size() - 2);
        SendPage(0, page);
        EXPECT_TRUE(capture.Contains("Meter page 0 too short: 1278 bytes, 1280 needed"));
        EXPECT_TRUE(Seen(cPostCompressor).empty());
    }
}

TEST_F(TouchScreenMeteringRepeater, Overload_DropsTheSelectedMetersUntilTheQueueShortens)
{
    Select(eChannelStripInput, 4);
    for (ULONG waiting : {ULONG(15001), ULONG(25001)})
    {
        SCOPED_TRACE(waiting);
        mRepeater->mWaiting = waiting;
        mProbe->ClearReceived();
        SendSelectedValues(-2000);
        EXPECT_TRUE(Seen(cPostCompressor).empty());
        EXPECT_TRUE(Seen(cSideChain).empty());
    }
    mRepeater->mWaiting = 0;
    SendSelectedValues(-2000);
    // The first values after the selection are still to come.
    EXPECT_EQ(Seen(cPostCompressor), (std::vector<sSelected>{{-2000, 1}}));
    EXPECT_EQ(Seen(cSideChain), (std::vector<sSelected>{{-2100, 1}}));
}

TEST_F(TouchScreenMeteringRepeater, Storage_FreshFileGetsDefaultsAndSentinels_ChangedValuesAreKept)
{
    EXPECT_EQ(mRepeater->GetAttack(), 10240);
    EXPECT_EQ(mRepeater->GetDecay(), -384);
    EXPECT_EQ(mRepeater->GetHold(), 25);
    // The engine's repeater's settings reach this one through the mirror.
    const UBYTE hold[2] = {0, 9};
    Post(mEngine->GetHandle(), MRP::P_HOLD, hold, 2);
    Pump();
    EXPECT_EQ(mRepeater->GetHold(), 9);
    mRepeater.reset();
    mStorage.reset();
    {
        cNonVolatileStorageManager storage(StorePath(), 0x1000, false, true);
        UWORD words[5];
        for (UWORD& word : words)
            word = *static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        EXPECT_EQ(words[0], 24410);
        EXPECT_EQ(SWORD(words[1]), 10240);
        EXPECT_EQ(SWORD(words[2]), -384);
        EXPECT_EQ(words[3], 9);
        EXPECT_EQ(words[4], 32062);
    }
    Build();
    EXPECT_EQ(mRepeater->GetHold(), 9);
    EXPECT_EQ(mRepeater->GetAttack(), 10240);
}

TEST_F(TouchScreenMeteringRepeater, PAFLMeters_FollowTheNumberAndTheConfiguration_RefusedOutsideTheMixMeters)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfStereoGroups = 2;
    mixer.mNumberOfMonoAuxes = 8;
    mixer.mNumberOfStereoAuxes = 4;
    mixer.mMainMixMode = eMainMixLR;
    mRepeater->mMixer = mixer;
    auto pafl = [&](UBYTE number) { SendToRepeater(MRP::P_PAFL_NUMBER, {number}); };
    auto at = [&]() {
        return std::make_tuple(mRepeater->IsPAFLPeakInMixBlock(), int(mRepeater->GetPAFLPeakIndex(0)),
                               int(mRepeater->GetPAFLPeakIndex(1)));
    };
    EXPECT_EQ(at(), std::make_tuple(false, 0, 1));
    pafl(1);
    EXPECT_EQ(at(), std::make_tuple(false, 16, 17));
    pafl(2);
    EXPECT_EQ(at(), std::make_tuple(true, 30, 31));
    // A new configuration moves them, with the same number.
    mRepeater->mMixer.mNumberOfMonoGroups = 6;
    mRepeater->NewMixerConfiguration();
    EXPECT_EQ(at(), std::make_tuple(true, 32, 33));
    pafl(17);
    EXPECT_EQ(at(), std::make_tuple(true, 62, 63));
    pafl(2);

    // 28 buses before the PAFL buses: number 18 would start at 64, 150 at
    // 328, 72 in 8 bits: refused, the entries before them kept.
    for (UBYTE number : {UBYTE(18), UBYTE(110), UBYTE(150)})
    {
        SCOPED_TRACE(int(number));
        cTraceCapture capture;
        pafl(number);
        EXPECT_TRUE(capture.Contains("PAFL mix meter out of range"));
        EXPECT_EQ(at(), std::make_tuple(true, 32, 33));
    }
}

namespace TouchScreenMeteringTest
{
// The process's styles, counting the asks for the engine's discovery and
// knowing none.
struct sCountingStyles : cProcessStyles
{
    cDiscovery* EngineDiscoveryIfMade() const override
    {
        ++mAsked;
        return nullptr;
    }
    mutable int mAsked = 0;
};
} // namespace TouchScreenMeteringTest

// The program's repeater reads the engine's configuration from the
// discovery of the styles it is given, whatever the process's holds: a
// selection and the PAFL meters ask them, and the process's discovery is not
// made.
TEST_F(TouchScreenMeteringRepeater, TheEnginesConfigurationIsReadFromTheStylesItIsGiven)
{
    mRepeater.reset();
    cDiscovery* const before = cDiscovery::InstanceIfCreated();
    const sCountingStyles styles;
    cEditorMeteringRepeater repeater(MRP::cName, mStorage.get(), styles);
    repeater.SetPAFLNumber(1);
    EXPECT_EQ(styles.mAsked, 1);
    const UBYTE input4[] = {eChannelStripInput, 0, 4};
    Post(repeater.GetHandle(), MRP::P_CHANNEL_SELECT_SWITCH, input4, 3);
    Pump();
    EXPECT_EQ(styles.mAsked, 2);
    EXPECT_EQ(cDiscovery::InstanceIfCreated(), before);
}

// ---------------------------------------------------------------------------
// The metering sources' face

class MeteringSourcesSlave : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Engine.sram"), 0x1000, false, true);
        mGlobal = std::make_unique<cMeteringSourcesGlobal>(*mStorage);
        Pump();
    }
    void TearDown() override
    {
        mGlobal.reset();
        mStorage.reset();
        cRouterFixture::TearDown();
    }
    void SetGlobal(UWORD method, UBYTE type)
    {
        Post(mGlobal->GetHandle(), method, &type, 1);
        Pump();
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMeteringSourcesGlobal> mGlobal;
};

TEST_F(MeteringSourcesSlave, StartsAtTheDefaults_FollowsTheEnginesChanges)
{
    namespace MSP = MeteringSourcesProtocol;
    using tSlave = cMeteringSourcesSlaveQObject;
    // The engine holds other types already: a new slave still shows the defaults.
    SetGlobal(MSP::Global::P_INPUT_SOURCE, 3);
    tSlave slave("Input Metering Sources Slave", nullptr, "");
    QSignalSpy changes(&slave, &tSlave::MeteringSourceTypeChanged);
    Pump();
    EXPECT_EQ(slave.objectName(), QStringLiteral("Input Metering Sources Slave"));
    EXPECT_EQ(slave.GetMeteringSourceType(tSlave::eInputMeters), eMeterType(5));
    EXPECT_EQ(slave.GetMeteringSourceType(tSlave::eMixMeters), eMeterType(15));
    EXPECT_EQ(changes.count(), 0);

    SetGlobal(MSP::Global::P_MIX_SOURCE, 12);
    SetGlobal(MSP::Global::P_INPUT_SOURCE, 4);
    EXPECT_EQ(slave.GetMeteringSourceType(tSlave::eMixMeters), eMeterType(12));
    EXPECT_EQ(slave.GetMeteringSourceType(tSlave::eInputMeters), eMeterType(4));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).value<eMeterType>(), eMeterType(12));
    EXPECT_EQ(changes.at(0).at(1).value<tSlave::eMeterLocation>(), tSlave::eMixMeters);
    EXPECT_EQ(changes.at(1).at(1).value<tSlave::eMeterLocation>(), tSlave::eInputMeters);

    // Set here only: the engine keeps its own.
    slave.SetMeteringSourceType(eMeterType(1), tSlave::eInputMeters);
    Pump();
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(mGlobal->GetInputSource(), 4);
}
