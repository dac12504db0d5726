/*
 * Checks how a gate or compressor chooses the signal that controls it: its own channel
 * (self-keyed), another input or a mix. The fixture builds one driver on a temporary storage file
 * and a test sends it a source as a type and a number. The outcome shows in three places: the
 * patches collected by the recording mapper, the flag word in the processor's ring, and the source
 * the select keeps and reports. Tests steer what is stereo or present through mConfiguration,
 * which they change before a build or a refresh. The last two tests create their own drivers or
 * container, so mSelect stays empty there and Select() must not be used.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Dynamics/cSideChainSelect.h"
#include "DedodUri/Core/Dynamics/cSideChainSelectDriver.h"
#include "DedodUri/Core/Dynamics/iSideChainMapper.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// One patch the channel mapper was asked for.
struct sSideChainPatch
{
    // The members are int so that numbers passed as UBYTE print as digits and not as characters.
    // The types are audio channel types, 0 for an input and 2 for a mix, and differ from the strip
    // types in messages, where an input is 1.
    bool mCompressor;
    int mOwnType;
    int mOwnNumber;
    bool mSourceStereo;
    int mSourceType;
    int mSourceNumber;

    // Used by EXPECT_EQ. A member added to the struct has to be compared here as well, or a
    // difference in it goes unnoticed.
    bool operator==(const sSideChainPatch& other) const
    {
        return mCompressor == other.mCompressor && mOwnType == other.mOwnType && mOwnNumber == other.mOwnNumber &&
               mSourceStereo == other.mSourceStereo && mSourceType == other.mSourceType &&
               mSourceNumber == other.mSourceNumber;
    }
};

// GoogleTest picks this up to print both patches when a comparison fails.
std::ostream& operator<<(std::ostream& stream, const sSideChainPatch& p)
{
    return stream << "{" << p.mCompressor << ", " << p.mOwnType << ", " << p.mOwnNumber << ", " << p.mSourceStereo
                  << ", " << p.mSourceType << ", " << p.mSourceNumber << "}";
}

// A channel mapper that records the side-chain patches it is asked for.
class cRecordingSideChainMapper : public iAudioCoreChannelMapper, public iSideChainMapper
{
public:
    void SetSideChainSelect(bool compressor, eAudioChannelType ownType, UBYTE ownNumber, bool sourceStereo,
                            eAudioChannelType sourceType, UBYTE sourceNumber) override
    {
        mPatches.push_back({compressor, ownType, ownNumber, sourceStereo, sourceType, sourceNumber});
    }
    // Returning itself lets one object serve both as the channel mapper given to cInputChannel and
    // as the side-chain patching that the container gets from it.
    iSideChainMapper* GetSideChainMapper() override { return this; }
    std::vector<sSideChainPatch> mPatches;
};

// Fixed configurations: the default mixer and the input pairs the test marks stereo.
class cFixedConfiguration : public iMixerConfigurationSource
{
public:
    // The settings are read from public members at the time of the call, so a test can alter them
    // after the driver is built and the next query sees the new values.
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputs;
};
}

class SideChainSource : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // The recorder comes before the two processors because they are given the address of its
        // driver. TearDown() releases them in the opposite order.
        mRings.reset(new cFPGARingRecorder);
        mInputProcessor.reset(new cFPGAInputProc(&mRings->mDriver));
        mMixProcessor.reset(new cFPGAMixProc(&mRings->mDriver));
        mControl.reset(new cProbeObject("Side chain control", 1));
        mOther.reset(new cProbeObject("Side chain other", 1));
        OpenStorage();
        Pump();
    }
    void TearDown() override
    {
        // The select goes first because it was given the storage and a processor. It also cannot
        // wait for the fixture's destructor: mMapper and mConfiguration are declared after mSelect
        // and would be destroyed before it.
        mSelect.reset();
        mControl.reset();
        mOther.reset();
        mStorage.reset();
        mMixProcessor.reset();
        mInputProcessor.reset();
        mRings.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Closes what is open first: two managers never hold the file at once.
    void OpenStorage()
    {
        mSelect.reset();
        // A separate reset is needed: passing the new manager straight to reset() would construct
        // it while the old one still had the file open.
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x100000, false, true));
    }

    // The gate (or compressor) source of input n, or the compressor source of mix n.
    void BuildInput(UBYTE input, bool compressor = false, bool withMapper = true, bool forceDefaults = false)
    {
        // Reopening starts the allocation over, so the new select finds the block of the previous
        // one. This is how a source survives from one build to the next.
        OpenStorage();
        mFlagAddress = compressor ? cFPGAInputProc::GetCompSideChainStereoSelfKeyedFlagAddress(input)
                                  : cFPGAInputProc::GetGateSideChainStereoSelfKeyedFlagAddress(input);
        mSelect.reset(new cSideChainSelectDriver(
            "Gate side chain source, Input Channel 01", withMapper ? &mMapper : nullptr, &mConfiguration,
            eAudioChannelInput, input, compressor, *mStorage, forceDefaults, mInputProcessor.get(), mFlagAddress));
        // TakeFlagWord() searches this ring for mFlagAddress, so both have to match the driver
        // just built.
        mRing = eFPGAInputProcessor;
        Pump();
        // Subscribing after the Pump() keeps messages from the start-up out of the counts of
        // mOther.
        Subscribe(Select(), *mOther, cSideChainSelect::P_SOURCE, cSideChainSelect::P_SOURCE);
    }
    void BuildMix(UBYTE mix)
    {
        // Does the same for a mix, but with the mix processor's ring and without subscribing
        // mOther, so its tests cannot count informs.
        OpenStorage();
        mFlagAddress = cFPGAMixProc::GetCompSideChainStereoSelfKeyedFlagAddress(mix);
        mSelect.reset(new cSideChainSelectDriver("Compressor side chain source, Mono Group Channel 01 ", &mMapper,
                                                 &mConfiguration, eAudioChannelMix, mix, true, *mStorage, false,
                                                 mMixProcessor.get(), mFlagAddress));
        mRing = eFPGAMixProcessor;
        Pump();
    }
    // Needs a preceding BuildInput() or BuildMix().
    cSideChainSelect& Select() { return *mSelect->GetSelect(); }

    // The last flag word written since the previous call (0xDEAD: none).
    ULONG TakeFlagWord()
    {
        // Draining removes all words from the ring, including those for other addresses. If the
        // flag was written more than once, the last word counts. 0xDEAD differs from the three
        // flag words used here: 0, 0x10000000 and 0xF0000000.
        ULONG word = 0xDEAD;
        for (const auto& written : cFPGARingRecorder::Words(mRings->Drain(mRing)))
            if (written.first == mFlagAddress)
                word = written.second;
        return word;
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        // mControl is named as the sender so that Reply() can find the answer there.
        Post(Select().GetHandle(), method, payload.data(), int(payload.size()), mControl->GetHandle());
        Pump();
    }
    void SendSource(UBYTE type, UBYTE number) { Send(cSideChainSelect::P_SOURCE, {type, number}); }
    std::vector<UBYTE> Reply(UWORD method, UWORD replyMethod = M_REPLY_OK)
    {
        // Old replies are cleared first, so the result belongs to this request. No reply gives DE
        // AD, which keeps it apart from a reply with an empty payload, as a refused absolute
        // update sends.
        mControl->ClearReceived();
        Send(method, {});
        const auto replies = mControl->ReceivedWith(replyMethod);
        if (replies.empty())
            return {0xDE, 0xAD};
        return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGAInputProc> mInputProcessor;
    std::unique_ptr<cFPGAMixProc> mMixProcessor;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSideChainSelectDriver> mSelect;
    std::unique_ptr<cProbeObject> mControl;
    std::unique_ptr<cProbeObject> mOther;
    cRecordingSideChainMapper mMapper;
    cFixedConfiguration mConfiguration;
    eFPGAProcessors mRing = eFPGAInputProcessor;
    UWORD mFlagAddress = 0;
};

struct sSideChainKeyingCase
{
    const char* mWhat;
    UBYTE mInput;      // own input, gate source
    int mStereoPair;   // pair marked stereo, -1 none
    UBYTE mSourceType; // chosen source
    UBYTE mSourceNumber;
    ULONG mFlagWord;        // flag word written
    bool mPatched;          // the mapper was asked...
    sSideChainPatch mPatch; // ...for this
    UBYTE mStoredType;      // the source as stored and reported afterwards
};

TEST_F(SideChainSource, Keying_DecidesSelfKeyedPatchesAndWritesTheFlag)
{
    // The flag is 0 for a mono channel that keys itself, 0xF0000000 for a stereo one and
    // 0x10000000 when another channel is patched in. Channels count from 0 and pair n covers
    // inputs 2n and 2n + 1, so pair 1 is inputs 2 and 3 and pair 3 is inputs 6 and 7. Sources that
    // cannot be used end as self-keyed, without a patch.
    const sSideChainKeyingCase cases[] = {
        {"itself, mono", 3, -1, 1, 3, 0, false, {}, 1},
        {"itself, stereo", 2, 1, 1, 2, 0xF0000000, false, {}, 1},
        {"right member keyed by its left partner", 3, 1, 1, 2, 0xF0000000, false, {}, 1},
        {"another mono input", 3, -1, 1, 5, 0x10000000, true, {false, 0, 3, false, 0, 5}, 1},
        {"left member of a stereo pair", 3, 3, 1, 6, 0x10000000, true, {false, 0, 3, true, 0, 6}, 1},
        {"right member of a stereo pair keys from its left",
         3,
         3,
         1,
         7,
         0x10000000,
         true,
         {false, 0, 3, true, 0, 6},
         1},
        {"mono group 2", 3, -1, 2, 2, 0x10000000, true, {false, 0, 3, false, 2, 2}, 2},
        {"stereo FX send", 3, -1, 7, 0, 0, false, {}, 7},
        {"FX return", 3, -1, 12, 1, 0, false, {}, 12},
        {"matrix not configured", 3, -1, 10, 0, 0, false, {}, 10},
        {"group beyond the configured ones", 3, -1, 2, 10, 0, false, {}, 2},
        {"old main number", 3, -1, 9, 0, 0x10000000, true, {false, 0, 3, true, 2, 20}, 8},
        {"no source", 3, -1, 0, 0, 0, false, {}, 0},
    };
    for (const sSideChainKeyingCase& c : cases)
    {
        // Starts from fresh settings, so that a pair marked stereo by an earlier case does not
        // carry over.
        mConfiguration.mInputs = sInputConfigurationSettings();
        if (c.mStereoPair >= 0)
            mConfiguration.mInputs.mPairIsStereo[c.mStereoPair] = 1;
        BuildInput(c.mInput);
        // The file still holds the source of the case before, so the build itself can write the
        // flag and ask for a patch. Both are dropped here to leave only the effect of
        // SendSource().
        TakeFlagWord();
        mMapper.mPatches.clear();
        SendSource(c.mSourceType, c.mSourceNumber);
        EXPECT_EQ(TakeFlagWord(), c.mFlagWord) << c.mWhat;
        ASSERT_EQ(mMapper.mPatches.size(), c.mPatched ? 1u : 0u) << c.mWhat;
        if (c.mPatched)
            EXPECT_EQ(mMapper.mPatches[0], c.mPatch) << c.mWhat;
        // The choice is kept even when it cannot be used. Source input 7 of a stereo pair is
        // patched as 6 but stays stored as 7, and the old main type 9 is stored as 8.
        EXPECT_EQ(Select().GetSource().mType, c.mStoredType) << c.mWhat;
        EXPECT_EQ(Select().GetSource().mNumber, c.mSourceNumber) << c.mWhat;
        EXPECT_EQ(Reply(M_ALL_GET_CURRENT_STORE), (std::vector<UBYTE>{1, c.mStoredType, c.mSourceNumber})) << c.mWhat;
    }
}

TEST_F(SideChainSource, UnusableChoices_AreTraced_AndSelfKeyed)
{
    BuildInput(3, false, false);
    SendSource(1, 5);
    EXPECT_TRUE(Select().IsSelfKeyed()); // no channel mapper yet
    EXPECT_EQ(TakeFlagWord(), 0u);

    BuildInput(3);
    // The rebuilt select takes up the stored input 5 again, this time with a mapper, so a patch
    // from the build must not count against the unknown type below.
    mMapper.mPatches.clear();
    cTraceCapture trace;
    SendSource(16, 0);
    EXPECT_TRUE(trace.Contains("Unhandled eChannelStripType: 16"));
    EXPECT_TRUE(Select().IsSelfKeyed());
    EXPECT_TRUE(mMapper.mPatches.empty());
}

TEST_F(SideChainSource, MixCompressor_IsIdentifiedFromTheMixerConfiguration)
{
    // Mix 20 is the left main of the default configuration: stereo.
    BuildMix(20);
    // The own key is found by looking the mix up in the configuration: mix 20 becomes main 0. The
    // gate and compressor inputs in the other tests need no such lookup, as their strip number
    // equals the input number.
    EXPECT_EQ(Select().GetOwnKey(), sChannelStripKey(eChannelStripMain, 0));
    EXPECT_TRUE(Select().IsStereo());
    EXPECT_EQ(TakeFlagWord(), 0xF0000000u);
    SendSource(1, 9);
    EXPECT_EQ(TakeFlagWord(), 0x10000000u);
    ASSERT_EQ(mMapper.mPatches.size(), 1u);
    EXPECT_EQ(mMapper.mPatches[0], (sSideChainPatch{true, 2, 20, false, 0, 9}));

    // A mix the configuration no longer holds is self-keyed whatever its source.
    mConfiguration.mMixer.mMainMixMode = eMainMixNone;
    mMapper.mPatches.clear();
    // The configuration was changed behind the select's back, so it is asked to work out its
    // keying again. The chosen input 9 stays stored, and only its use is suspended.
    mSelect->RefreshSource();
    EXPECT_EQ(TakeFlagWord(), 0xF0000000u);
    EXPECT_TRUE(mMapper.mPatches.empty());
    EXPECT_EQ(Select().GetSource(), sChannelStripKey(eChannelStripInput, 9));
}

TEST_F(SideChainSource, StatusRoundTrip_SafeAndTracking)
{
    BuildInput(4);
    // The record is three bytes: version 1, strip type and number. A new select names its own
    // channel, here input 4.
    EXPECT_EQ(Reply(M_ALL_GET_CURRENT_STORE), (std::vector<UBYTE>{1, 1, 4}));

    // A recall sets, refreshes and informs; the same record again informs nothing.
    const std::vector<UBYTE> record = {1, 2, 3};
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Select().GetSource(), sChannelStripKey(eChannelStripMonoGroup, 3));
    EXPECT_EQ(TakeFlagWord(), 0x10000000u);
    EXPECT_EQ(mOther->ReceivedWith(cSideChainSelect::P_SOURCE).size(), 1u);
    Send(M_ALL_SET_CURRENT_STORE, record);
    // The count stays at 1 from the first recall, so the repeated record added no message.
    EXPECT_EQ(mOther->ReceivedWith(cSideChainSelect::P_SOURCE).size(), 1u);
    EXPECT_EQ(Reply(M_ALL_GET_CURRENT_STORE), record);

    {
        cTraceCapture trace;
        Send(M_ALL_SET_CURRENT_STORE, {2, 1, 4});
        EXPECT_TRUE(trace.Contains("Side chain select version mismatch: 2"));
        EXPECT_EQ(Reply(M_ALL_GET_CURRENT_STORE), record);
    }

    // The filter stays on for the rest of the test. It holds back only the conditional recall; the
    // source sent directly and the defaults further down still take effect.
    mSelect->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1, 4});
    EXPECT_EQ(Reply(M_ALL_GET_CURRENT_STORE), record);

    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // With tracking on and nothing changed yet, the request is refused with an empty payload.
    // Reply() would return DE AD if no refusal had come at all.
    EXPECT_EQ(Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, M_REPLY_FAIL), std::vector<UBYTE>{});
    // This is the source the select already holds, yet sending it marks a change, so the next
    // absolute update is answered with the record.
    SendSource(2, 3);
    EXPECT_EQ(Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), record);

    // Defaults: self-keyed and told.
    mOther->ClearReceived();
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Select().GetSource(), sChannelStripKey(eChannelStripInput, 4));
    ASSERT_EQ(mOther->ReceivedWith(cSideChainSelect::P_SOURCE).size(), 1u);
    // The type is in the high byte and the number in the low byte, so 0x0104 is input 4.
    EXPECT_EQ(mOther->ReceivedWith(cSideChainSelect::P_SOURCE)[0].GetDataBufferUWORD(0), 0x0104);
    EXPECT_EQ(TakeFlagWord(), 0u);
}

TEST_F(SideChainSource, StoredSource_SurvivesARebuild_UnlessDefaultsAreForced)
{
    BuildInput(4);
    SendSource(2, 1);
    // Building again closes the storage file and opens it anew, so the source found next has been
    // through the file and is not left over in memory.
    BuildInput(4);
    EXPECT_EQ(Select().GetSource(), sChannelStripKey(eChannelStripMonoGroup, 1));
    // Taking up a stored source does not count as a change.
    EXPECT_FALSE(Select().IsChanged());
    EXPECT_EQ(TakeFlagWord(), 0x10000000u);

    // The last argument forces the defaults, so the select starts with its own input although the
    // file holds mono group 1.
    BuildInput(4, false, true, true);
    EXPECT_EQ(Select().GetSource(), sChannelStripKey(eChannelStripInput, 4));
}

TEST_F(SideChainSource, FrontEnd_RelaysToTheSelectAndItsPartner)
{
    // Inputs 0 and 1 form pair 0. It is marked before the two drivers are built, so they find the
    // pair stereo from the start.
    mConfiguration.mInputs.mPairIsStereo[0] = 1;
    cSideChainSelectDriver left("Gate side chain source, Input Channel 01", &mMapper, &mConfiguration,
                                eAudioChannelInput, 0, false, *mStorage, false, mInputProcessor.get(),
                                cFPGAInputProc::GetGateSideChainStereoSelfKeyedFlagAddress(0));
    cSideChainSelectDriver right("Gate side chain source, Input Channel 02", &mMapper, &mConfiguration,
                                 eAudioChannelInput, 1, false, *mStorage, false, mInputProcessor.get(),
                                 cFPGAInputProc::GetGateSideChainStereoSelfKeyedFlagAddress(1));
    Pump();
    sAudioCoreFrontEndArguments arguments;
    arguments.mName = "SC Select Gate, Input Channel 01 - Intermediate";
    // The front end is given its two selects by name only, so these strings have to match the
    // driver names above exactly.
    arguments.mLeft = "Gate side chain source, Input Channel 01";
    arguments.mRight = "Gate side chain source, Input Channel 02";
    iAudioCoreChannelParts defaults;
    std::unique_ptr<iAudioCorePart> frontEnd(defaults.CreateFrontEnd(eFrontEndSideChainSelect, arguments));
    Pump();
    // Nothing may be left waiting in the system builder, otherwise the front end would not yet be
    // connected and the checks below would mean nothing.
    ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
    // A cast to a reference throws if the part is not a cNetObject, so the test stops here instead
    // of using a null pointer.
    cNetObject& front = dynamic_cast<cNetObject&>(*frontEnd);
    Subscribe(front, *mOther, cSideChainSelect::P_SOURCE, cSideChainSelect::P_SOURCE, true);
    // The sync brought the left select's source in.
    ASSERT_FALSE(mOther->ReceivedWith(cSideChainSelect::P_SOURCE).empty());
    // 0x0100 is input 0, the left channel's own default; the right select would have given 0x0101.
    EXPECT_EQ(mOther->ReceivedWith(cSideChainSelect::P_SOURCE).back().GetDataBufferUWORD(0), 0x0100);

    mMapper.mPatches.clear();
    const std::vector<UBYTE> source = {2, 5};
    Post(front.GetHandle(), cSideChainSelect::P_SOURCE, source.data(), 2, mControl->GetHandle());
    Pump();
    EXPECT_EQ(left.GetSelect()->GetSource(), sChannelStripKey(eChannelStripMonoGroup, 5));
    EXPECT_EQ(right.GetSelect()->GetSource(), sChannelStripKey(eChannelStripMonoGroup, 5));
    // Both selects asked for a patch of their own after the single message to the front end.
    EXPECT_EQ(mMapper.mPatches.size(), 2u);
    EXPECT_TRUE(mControl->ReceivedWith(cSideChainSelect::P_SOURCE).empty());
    // The front end goes while both selects still exist, and the Pump() handles what is queued
    // before they leave scope.
    frontEnd.reset();
    Pump();
}

TEST_F(SideChainSource, InputContainer_ResetsSourcesOnlyWhenTheStereoPairChanges)
{
    cRecordingSideChainMapper mapper;
    cInputChannel input(5, *mStorage, mInputProcessor.get(), nullptr, &mapper);
    Pump();
    // Both references point into the container and are usable only as long as it exists.
    cSideChainSelect& gate = *input.GetGateSideChainSourceDriver()->GetSelect();
    cSideChainSelect& compressor = *input.GetCompressorSideChainSourceDriver()->GetSelect();
    const std::vector<UBYTE> source = {1, 9};
    Post(gate.GetHandle(), cSideChainSelect::P_SOURCE, source.data(), 2);
    Post(compressor.GetHandle(), cSideChainSelect::P_SOURCE, source.data(), 2);
    Pump();
    // The container found the mapper's side-chain patching.
    ASSERT_EQ(mapper.mPatches.size(), 2u);
    // The compressor's message was posted second, so its patch has index 1. Type 0 with number 5
    // is the container's own input.
    EXPECT_EQ(mapper.mPatches[1], (sSideChainPatch{true, 0, 5, false, 0, 9}));

    // Unlike loading the select's defaults, resetting the container leaves the chosen sources
    // alone.
    input.Reset();
    EXPECT_EQ(gate.GetSource(), sChannelStripKey(eChannelStripInput, 9));
    input.UpdateSidecChainSources(false);
    EXPECT_EQ(compressor.GetSource(), sChannelStripKey(eChannelStripInput, 9));
    gate.SetRecallFilter(true);
    // With true both selects go back to their own input 5. The gate's recall filter is set just
    // before to show that it does not prevent this and is cleared along the way.
    input.UpdateSidecChainSources(true);
    EXPECT_EQ(gate.GetSource(), sChannelStripKey(eChannelStripInput, 5));
    EXPECT_EQ(compressor.GetSource(), sChannelStripKey(eChannelStripInput, 5));
    EXPECT_FALSE(gate.GetRecallFilter());
}
