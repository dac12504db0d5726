/*
 * Tests two parts of the surface root, both through the router fixture. The MIDI tests write strip
 * matcher and parser events to one shared log and compare their order. The metering repeater tests
 * run against a real storage file and a fake engine view whose settings each test can alter. They
 * check that stored timings survive a rebuild, which flags a channel selection sets, and where the
 * PAFL peak meters land for a given mixer layout.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Strips/cMIDIStripMatcher.h"
#include "Surface/Core/Root/cSurfaceMIDIManager.h"
#include "Surface/Core/Root/cSurfaceMeteringRepeater.h"
#include "Surface/Core/Root/iSurfaceMIDIParts.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One log shared by the strip matcher and the parser's note-on hook, so the
// order in which each sees a message shows.
using tMIDIOrderLog = std::vector<std::string>;

class cRecordingStripMatcher : public iSurfaceMIDIStripMatcher
{
public:
    explicit cRecordingStripMatcher(tMIDIOrderLog& log)
        : mLog(log)
    {
    }
    // Logs the byte as two hex digits, so 0x0 becomes "byte 00". The text is seven characters long
    // and fits the buffer.
    void ProcessByte(UBYTE byte) override
    {
        char text[16];
        std::snprintf(text, sizeof(text), "byte %02X", byte);
        mLog.push_back(text);
    }

private:
    tMIDIOrderLog& mLog;
};

class cLoggingSurfaceMIDIManager : public cSurfaceMIDIManager
{
public:
    // The base is initialised before mLog, so the matcher gets the constructor's parameter and not
    // the member. Without a matcher the base receives a null pointer.
    cLoggingSurfaceMIDIManager(tMIDIOrderLog& log, bool withMatcher)
        : cSurfaceMIDIManager(withMatcher ? std::make_unique<cRecordingStripMatcher>(log) : nullptr)
        , mLog(log)
    {
    }
    // Replaces the parser's note-on hook. The note is logged in decimal, unlike the matcher's hex
    // bytes: 0x3C shows up as 60.
    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override
    {
        mLog.push_back("note on " + std::to_string(note));
        return true;
    }

private:
    tMIDIOrderLog& mLog;
};
} // namespace

class SurfaceMIDIManager : public cRouterFixture
{
protected:
    void Build(bool withMatcher) { mManager = std::make_unique<cLoggingSurfaceMIDIManager>(mLog, withMatcher); }
    // The manager is a net object and has to go before the router fixture is torn down.
    void TearDown() override
    {
        mManager.reset();
        cRouterFixture::TearDown();
    }

    // Declared before the manager, because the manager and its matcher both keep references to
    // this log.
    tMIDIOrderLog mLog;
    std::unique_ptr<cLoggingSurfaceMIDIManager> mManager;
};

TEST_F(SurfaceMIDIManager, ReceivedByte_ReachesStripMatcherBeforeParser)
{
    Build(true);
    for (UBYTE byte : {0x90, 0x3C, 0x64})
        mManager->ProcessMessage(byte);
    // The note-on appears only after the third byte, when the message is complete, and by then the
    // matcher has had that byte too.
    EXPECT_EQ(mLog, (tMIDIOrderLog{"byte 90", "byte 3C", "byte 64", "note on 60"}));
}

TEST_F(SurfaceMIDIManager, OffNodeMessage_GivesEveryByteToStripMatcherBeforeParsing)
{
    Build(true);
    // Two note-ons, the second under running status.
    const std::vector<UBYTE> bytes{0x90, 0x3C, 0x64, 0x3E, 0x00};
    Post(mManager->GetHandle(), cMIDIManager::cOffNodeMethod, bytes.data(), int(bytes.size()));
    Pump();
    // The matcher gets the whole payload before the parser starts, so both notes follow all five
    // bytes. Interleaving would have put note 60 after the third. Note 62 has velocity 0 and still
    // reaches the note-on hook.
    EXPECT_EQ(mLog, (tMIDIOrderLog{"byte 90", "byte 3C", "byte 64", "byte 3E", "byte 00", "note on 60", "note on 62"}));
}

TEST_F(SurfaceMIDIManager, WithoutMatcher_BytesGoToParserAlone)
{
    Build(false);
    for (UBYTE byte : {0x90, 0x3C, 0x64})
        mManager->ProcessMessage(byte);
    // The second message brings its own status byte, so each way in is tested without relying on
    // running status.
    const std::vector<UBYTE> bytes{0x90, 0x3E, 0x01};
    Post(mManager->GetHandle(), cMIDIManager::cOffNodeMethod, bytes.data(), int(bytes.size()));
    Pump();
    EXPECT_EQ(mLog, (tMIDIOrderLog{"note on 60", "note on 62"}));
}

TEST_F(SurfaceMIDIManager, RootsDefaultHook_BuildsTheSurfaceMIDIManager)
{
    iSurfaceMIDIParts factory;
    // Owns the created part; the pointers cast from it below are only views and must not be
    // deleted.
    std::unique_ptr<iSurfacePart> part(factory.CreateSurfaceMIDIManager());
    auto* manager = dynamic_cast<cSurfaceMIDIManager*>(part.get());
    ASSERT_NE(manager, nullptr);
    EXPECT_STREQ(manager->GetName(), "Surface MIDI Manager");
    auto* matcher = dynamic_cast<cMasterMIDIStripMatcher*>(manager->GetStripMatcher());
    ASSERT_NE(matcher, nullptr);
    EXPECT_STREQ(matcher->GetName(), "MIDI Strip Matcher");
}

namespace
{
// Hands out copies of its public settings and always reports success. A test changes the members
// directly, and the repeater sees the change the next time it asks.
class cFakeSurfaceEngineView : public iSurfaceEngineView
{
public:
    std::string GetEnginePrefix() const override { return {}; }
    bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInputs;
        return true;
    }

    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};

// 4 mono and 2 stereo groups, no FX sends, 8 mono and 2 stereo auxes, two mains.
sMixerConfigurationSettings RepeaterTestMixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfStereoGroups = 2;
    mixer.mNumberOfMonoAuxes = 8;
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mMainMixMode = eMainMixMode(1);
    return mixer;
}

// The five battery-backed words in their order.
struct sRepeaterStore
{
    UWORD* mFirstGuard;
    SWORD* mAttack;
    SWORD* mDecay;
    UWORD* mHold;
    UWORD* mSecondGuard;
};

// The order of the allocations decides which word each pointer gets, so it has to match the order
// in which the repeater allocates. The pointers are for use only while the storage object exists.
sRepeaterStore MapRepeaterStore(cNonVolatileStorageManager& storage)
{
    sRepeaterStore store;
    store.mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(2));
    store.mAttack = static_cast<SWORD*>(storage.AllocateBBSRAM(2));
    store.mDecay = static_cast<SWORD*>(storage.AllocateBBSRAM(2));
    store.mHold = static_cast<UWORD*>(storage.AllocateBBSRAM(2));
    store.mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(2));
    return store;
}
} // namespace

class SurfaceMeteringRepeater : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mEngine.mMixer = RepeaterTestMixer();
        // The probe has to exist before Build, which subscribes it.
        mSelectProbe = std::make_unique<cProbeObject>("selected meter probe", 4);
        Build();
    }
    void TearDown() override
    {
        // The repeater was given a reference to the storage, so it goes first.
        mRepeater.reset();
        mStorage.reset();
        mSelectProbe.reset();
        cRouterFixture::TearDown();
    }
    // Can be called repeatedly to imitate a restart on the same file. The old repeater and storage
    // are ended before the file is opened again, and the engine settings and the probe carry over.
    void Build()
    {
        mRepeater.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(StorePath(), 0x1000, false, true);
        mRepeater = std::make_unique<cSurfaceMeteringRepeater>("Surface Metering Repeater", *mStorage, &mEngine);
        Subscribe(*mRepeater, *mSelectProbe, PARAMETER_BASE + 0, cMeteringRepeaterBase::P_SELECTED_FIRST);
        Subscribe(*mRepeater, *mSelectProbe, PARAMETER_BASE + 2, cMeteringRepeaterBase::P_SELECTED_FIRST + 2);
        // Drops anything received while subscribing, so that tests count only what they cause
        // themselves.
        mSelectProbe->ClearReceived();
    }
    // Ends the repeater and its storage so the file can be looked at.
    void Close()
    {
        mRepeater.reset();
        mStorage.reset();
    }
    QString StorePath() const { return mRoot.filePath("Surface.sram"); }
    // Posts and pumps in one step, so the repeater has handled the message when this returns.
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(mRepeater->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
    }
    // The payload is the type, a zero byte and the channel number.
    void Select(UBYTE type, UBYTE number) { Send(cMeteringRepeaterBase::P_CHANNEL_SELECT_SWITCH, {type, 0, number}); }

    QTemporaryDir mRoot;
    cFakeSurfaceEngineView mEngine;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceMeteringRepeater> mRepeater;
    std::unique_ptr<cProbeObject> mSelectProbe;
};

TEST_F(SurfaceMeteringRepeater, Storage_WritesDefaultsBetweenGuards_KeepsThemWhileGuardsHold)
{
    EXPECT_EQ(mRepeater->GetAttack(), 10240);
    EXPECT_EQ(mRepeater->GetDecay(), -384);
    EXPECT_EQ(mRepeater->GetHold(), 25);
    // The repeater and its storage must be gone before the block below opens the same file.
    Close();
    {
        cNonVolatileStorageManager storage(StorePath(), 0x1000, false, true);
        const sRepeaterStore store = MapRepeaterStore(storage);
        // The defaults lie between two fixed guard words, 45395 and 5825. A later start accepts
        // the three values only if the guards are intact.
        EXPECT_EQ(*store.mFirstGuard, 45395);
        EXPECT_EQ(*store.mAttack, 10240);
        EXPECT_EQ(*store.mDecay, -384);
        EXPECT_EQ(*store.mHold, 25);
        EXPECT_EQ(*store.mSecondGuard, 5825);
        *store.mHold = 7;
        *store.mAttack = 512;
    }
    Build();
    // Both guards still hold, so the edited 7 and 512 are taken over instead of the defaults.
    EXPECT_EQ(mRepeater->GetHold(), 7);
    EXPECT_EQ(mRepeater->GetAttack(), 512);

    Close();
    {
        cNonVolatileStorageManager storage(StorePath(), 0x1000, false, true);
        *MapRepeaterStore(storage).mSecondGuard = 0;
    }
    Build();
    // One damaged guard is enough to reject the whole record: hold and attack both return to their
    // defaults, although their own words were not touched.
    EXPECT_EQ(mRepeater->GetHold(), 25);
    EXPECT_EQ(mRepeater->GetAttack(), 10240);
}

namespace
{
// One selection and the state expected after it. The three flags exclude each other, and all are
// false for types that are neither mix, input nor FX return, although number and stereo are still
// set for those.
struct sRepeaterSelectCase
{
    const char* mName;
    UBYTE mType;
    UBYTE mNumber;
    bool mMix;
    bool mInput;
    bool mFXReturn;
    UBYTE mSelectedNumber;
    bool mStereo;
};

// Input pair 2 (inputs 4 and 5, shown as 5 and 6) is stereo; in the test
// mixer mix numbers 4 to 7 are the stereo groups.
const sRepeaterSelectCase cRepeaterSelectCases[] = {
    {"InputOfStereoPair", 1, 4, false, true, false, 4, true},
    {"RightInputOfStereoPair", 1, 5, false, true, false, 5, true},
    {"MonoInput", 1, 6, false, true, false, 6, false},
    {"MonoGroup", 2, 1, true, false, false, 1, false},
    {"StereoGroup", 3, 4, true, false, false, 4, true},
    {"MonoAux", 4, 8, true, false, false, 8, false},
    {"Main", 8, 20, true, false, false, 20, true},
    {"MonoMatrix", 10, 3, true, false, false, 3, false},
    {"FXReturn", 12, 3, false, false, true, 3, true},
    {"StereoIEM", 15, 2, false, false, false, 2, true},
    {"DCA", 13, 5, false, false, false, 5, false},
    {"MonoWedge", 14, 1, false, false, false, 1, false},
    // Beyond the meter buffers: nothing is selected.
    {"MixBeyondMeters", 2, 64, false, false, false, 0, false},
    {"InputBeyondMeters", 1, 200, false, false, false, 0, false},
    {"FXReturnBeyondMeters", 12, 16, false, false, false, 0, false},
};

class SurfaceMeteringRepeaterSelect : public SurfaceMeteringRepeater,
                                      public ::testing::WithParamInterface<sRepeaterSelectCase>
{
};
} // namespace

TEST_P(SurfaceMeteringRepeaterSelect, ChannelSelect_SetsSelectionFlags)
{
    const sRepeaterSelectCase& c = GetParam();
    // A pair index is the input number divided by two: inputs 4 and 5 give pair 2, while input 6
    // gives pair 3 and stays mono.
    mEngine.mInputs.mPairIsStereo[2] = 1;
    // Needed for the Main case. With 4 mono groups, 2 x 2 stereo groups, 8 mono auxes and 2 x 2
    // stereo auxes the first main has mix number 20, and it must count as stereo.
    mEngine.mMixer.mMainMixMode = eMainMixMode(2);
    mEngine.mMixer.mMainLRStereo = true;
    // Start from another selection so that every flag must be set or cleared.
    Select(12, 1);
    Select(c.mType, c.mNumber);
    EXPECT_EQ(mRepeater->IsMixSelected(), c.mMix);
    EXPECT_EQ(mRepeater->IsInputSelected(), c.mInput);
    EXPECT_EQ(mRepeater->IsFXReturnSelected(), c.mFXReturn);
    EXPECT_EQ(mRepeater->GetSelectedNumber(), c.mSelectedNumber);
    EXPECT_EQ(mRepeater->IsSelectedStereo(), c.mStereo);
}

// Uses the case name as test name. GoogleTest requires these to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Types, SurfaceMeteringRepeaterSelect, ::testing::ValuesIn(cRepeaterSelectCases),
                         [](const ::testing::TestParamInfo<sRepeaterSelectCase>& info) { return info.param.mName; });

TEST_F(SurfaceMeteringRepeater, ChannelSelect_InformsSelectedMetersOf7367Then7369)
{
    Select(1, 4);
    const auto& heard = mSelectProbe->Received();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].mMethod, PARAMETER_BASE + 0);
    EXPECT_EQ(heard[1].mMethod, PARAMETER_BASE + 2);
    for (const cKVNetMessage& message : heard)
    {
        // Each inform holds a 16-bit level at offset 0 and one byte at offset 2.
        ASSERT_EQ(message.mLength, 3);
        EXPECT_EQ(message.GetDataBufferSWORD(0), 0);
        EXPECT_EQ(message.GetDataBufferUBYTE(2), 1);
    }
}

TEST_F(SurfaceMeteringRepeater, ShortChannelSelect_IsRefusedAndChangesNothing)
{
    Select(1, 6);
    // The valid selection above has informed the probe as well, so its messages are cleared before
    // the refused one is sent.
    mSelectProbe->ClearReceived();
    cTraceCapture trace;
    // The channel number is missing. The type byte would select a mix, so the input selection
    // checked below shows that nothing was applied in part.
    Send(cMeteringRepeaterBase::P_CHANNEL_SELECT_SWITCH, {2, 0});
    EXPECT_TRUE(trace.Contains("Channel select too short"));
    EXPECT_TRUE(mRepeater->IsInputSelected());
    EXPECT_EQ(mRepeater->GetSelectedNumber(), 6);
    EXPECT_TRUE(mSelectProbe->Received().empty());
}

namespace
{
// The left peak meter's expected index; the right one always follows directly after it.
struct sRepeaterPAFLCase
{
    UBYTE mNumber;
    bool mMixBlock;
    UBYTE mLeft;
};

// 4 + 0 + 8 + 2 x (2 + 0 + 2) + 2 + 2 x n for the mix buses.
const sRepeaterPAFLCase cRepeaterPAFLCases[] = {{0, false, 0}, {1, false, 16}, {2, true, 26}, {5, true, 32}};

class SurfaceMeteringRepeaterPAFL : public SurfaceMeteringRepeater,
                                    public ::testing::WithParamInterface<sRepeaterPAFLCase>
{
};
} // namespace

TEST_P(SurfaceMeteringRepeaterPAFL, PAFLNumber_PlacesPeakMeters)
{
    const sRepeaterPAFLCase& c = GetParam();
    // Away from the case first, so that the case must move the indexes.
    Send(cMeteringRepeaterBase::P_PAFL_NUMBER, {UBYTE(c.mNumber == 1 ? 3 : 1)});
    Send(cMeteringRepeaterBase::P_PAFL_NUMBER, {c.mNumber});
    EXPECT_EQ(mRepeater->GetPAFLNumber(), c.mNumber);
    EXPECT_EQ(mRepeater->IsPAFLPeakInMixBlock(), c.mMixBlock);
    EXPECT_EQ(mRepeater->GetPAFLPeakIndex(0), c.mLeft);
    EXPECT_EQ(mRepeater->GetPAFLPeakIndex(1), c.mLeft + 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, SurfaceMeteringRepeaterPAFL, ::testing::ValuesIn(cRepeaterPAFLCases));

TEST_F(SurfaceMeteringRepeater, NewMixerConfiguration_MovesPAFLPeakMeters)
{
    // Without any PAFL number sent, the peak meters are at 0 and 1, outside the mix block.
    EXPECT_FALSE(mRepeater->IsPAFLPeakInMixBlock());
    EXPECT_EQ(mRepeater->GetPAFLPeakIndex(1), 1);
    mRepeater->SetPAFLNumber(2);
    EXPECT_EQ(mRepeater->GetPAFLPeakIndex(0), 26);

    mEngine.mMixer.mNumberOfMonoFXSends = 2;
    mEngine.mMixer.mNumberOfStereoFXSends = 1;
    mEngine.mMixer.mMainMixMode = eMainMixMode(5);
    // The repeater has to be told, since changing the fake's settings sends nothing by itself.
    mRepeater->NewMixerConfiguration();
    // Bus 2 moves up by the two mono FX sends, by two for the stereo send and by four for the
    // changed main mix mode, from 26 to 34.
    EXPECT_EQ(mRepeater->GetPAFLPeakIndex(0), 26 + 2 + 2 + 4);
    EXPECT_EQ(mRepeater->GetPAFLPeakIndex(1), 26 + 2 + 2 + 4 + 1);
}

TEST_F(SurfaceMeteringRepeater, PAFLBeyondMixMeters_IsRefusedAndKeepsPlace)
{
    mRepeater->SetPAFLNumber(2);
    cTraceCapture trace;
    // 2 x 30 stereo groups put PAFL bus 2 at 74, past the 64 mix meters.
    mEngine.mMixer.mNumberOfStereoGroups = 30;
    mRepeater->NewMixerConfiguration();
    EXPECT_TRUE(trace.Contains("PAFL mix meter out of range"));
    // A refused configuration leaves both the block and the index as they were for the last valid
    // one.
    EXPECT_TRUE(mRepeater->IsPAFLPeakInMixBlock());
    EXPECT_EQ(mRepeater->GetPAFLPeakIndex(0), 26);
}
