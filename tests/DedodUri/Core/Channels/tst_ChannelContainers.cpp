/*
 * Builds real input and mix containers on a test router, with file-backed storage and a recorder
 * in place of the processor rings, and checks how their blocks are named, stored, linked, reset
 * and destroyed. The fixture owns the parts that containers borrow, so containers must go before
 * the storage and the processors. Messages are posted and then pumped, so a result is there to
 * check only after Pump, and processor writes only after Drain. Several tests close the storage
 * and open it again to see what a container left behind. The front-end tests link two gates as a
 * stereo pair and use probes to count who hears a change.
 */
#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/Channels/cDelay.h"
#include "DedodUri/Core/Channels/cDigitalAttenuator.h"
#include "DedodUri/Core/Channels/cDirectOutput.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cInsertNetObject.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "DedodUri/Core/Channels/cPreampModel.h"
#include "DedodUri/Core/Channels/cProcessingOrderingSelect.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Dynamics/cGate.h"
#include "DedodUri/Core/Dynamics/cGateDriver.h"
#include "DedodUri/Core/Dynamics/cGateIntermediate.h"
#include "DedodUri/Core/Dynamics/cSideChainSelect.h"
#include "DedodUri/Core/EQ/cGraphicEQUnit.h"
#include "DedodUri/Core/EQ/cHighPassFilter.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "DedodUri/Core/EQ/cStereoImage.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"
#include "DedodUri/Core/Services/iAudioCoreServiceParts.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Records the name flags a mix channel hands on.
class cNameColourRecorder : public iAudioCoreNameColourManager
{
public:
    // Appends each call, so a repeated or unwanted call shows up in the size of the list.
    void SetChannelRecallFilter(UBYTE channel, bool filter) override { mFlags.emplace_back(channel, filter); }
    std::vector<std::pair<UBYTE, bool>> mFlags;
};
}

class ChannelContainers : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base class is set up first and torn down last, so the router is there for as long as
        // the objects built on it.
        cRouterFixture::SetUp();
        // If there is no temporary directory, the fatal check ends SetUp here and the test body is
        // skipped. TearDown still runs, and resetting the empty pointers does nothing.
        ASSERT_TRUE(mRoot.isValid());
        mRings.reset(new cFPGARingRecorder);
        mInputProcessor.reset(new cFPGAInputProc(&mRings->mDriver));
        mMixProcessor.reset(new cFPGAMixProc(&mRings->mDriver));
        OpenStorage();
        mControl.reset(new cProbeObject("Gate control", cGate::cNumberOfParameters));
        mOtherControl.reset(new cProbeObject("Gate other control", cGate::cNumberOfParameters));
        mLeftListener.reset(new cProbeObject("Left gate listener", cGate::cNumberOfParameters));
        mRightListener.reset(new cProbeObject("Right gate listener", cGate::cNumberOfParameters));
        // Throws away the writes made while setting up, so a later count starts from nothing.
        Drain();
    }
    void TearDown() override
    {
        // Users go before what they use: front end, then containers, then probes, then the storage
        // and processors the containers were given, and the rings last.
        mFrontEnd.reset();
        mInputs.clear();
        mMixes.clear();
        mControl.reset();
        mOtherControl.reset();
        mLeftListener.reset();
        mRightListener.reset();
        mStorage.reset();
        mMixProcessor.reset();
        mInputProcessor.reset();
        mRings.reset();
        // Delivers what the destroyed objects still had under way while the router is there to
        // take it.
        Pump();
        cRouterFixture::TearDown();
    }

    void OpenStorage()
    {
        // The file stays in mRoot between openings, which is how a rebuilt container finds its
        // earlier values. reset() would build the new manager before deleting the old one, so
        // callers that reopen must reset mStorage first, or the file would be open twice.
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x100000, false, true));
    }
    cInputChannel& AddInput(UBYTE input)
    {
        // Numbers count from 0 while names count from 1: input 4 becomes "Input Channel 05". The
        // vector holds pointers, so the returned reference stays good when more inputs are added.
        mInputs.emplace_back(new cInputChannel(input, *mStorage, mInputProcessor.get(), nullptr, nullptr));
        Pump();
        return *mInputs.back();
    }
    cMixChannel& AddMix(UBYTE mix, const char* type, UBYTE number, const char* side, UBYTE threshold = 64,
                        iAudioCoreNameColourManager* nameColour = nullptr)
    {
        // mix is the number among all mixes, number the one within its type; only the second shows
        // in the names, plus one. The default threshold of 64 lies above the mix numbers used in
        // these tests, so a mix keeps its stored values unless a test passes a lower threshold.
        sAudioCoreMixChannelArguments arguments;
        arguments.mMixNumber = mix;
        arguments.mNameColour = nameColour;
        arguments.mTypeNumber = number;
        arguments.mTypeName = type;
        arguments.mMixProcessor = mMixProcessor.get();
        arguments.mFirstResetMix = threshold;
        arguments.mSide = side;
        mMixes.emplace_back(new cMixChannel(arguments, *mStorage));
        Pump();
        return *mMixes.back();
    }
    // A stereo pair of inputs 1 and 2 with the gate's front end built by the
    // default hook, linked, and probes on both sides.
    void BuildStereoPair()
    {
        AddInput(0);
        // The right input is silenced before the front end exists, so that it is already quiet
        // when the link is made. The left one remains the pair's voice.
        AddInput(1).SetAudioObjectsAllowInformOtherObjects(false);
        sAudioCoreFrontEndArguments arguments;
        // The front end is given its gates by name, so left and right must match, to the letter,
        // the names that inputs 0 and 1 give their gates.
        arguments.mName = "Gate, Input Channel 01 - Intermediate";
        arguments.mLeft = "Gate, Input Channel 01";
        arguments.mRight = "Gate, Input Channel 02";
        arguments.mStereo = true;
        iAudioCoreChannelParts defaults;
        mFrontEnd.reset(defaults.CreateFrontEnd(eFrontEndGate, arguments));
        Pump();
        // Only links to objects this test does not build (the input mixer) are left waiting.
        ASSERT_EQ(gSystemBuilder->GetQueuedCount(), ULONG(gSystemBuilder->GetParkedCount()));
        // Each gate parameter is subscribed one by one under its own number, so a probe receives
        // it with the method it was sent as.
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cGate::cNumberOfParameters; ++method)
        {
            Subscribe(FrontEnd(), *mControl, method, method);
            Subscribe(FrontEnd(), *mOtherControl, method, method);
            Subscribe(LeftGate(), *mLeftListener, method, method);
            Subscribe(RightGate(), *mRightListener, method, method);
        }
        // Forgets the messages and writes caused by linking and subscribing, so a test counts its
        // own traffic only.
        ClearAll();
    }
    // Usable only after BuildStereoPair has made mFrontEnd. The cast to a reference throws if the
    // hook built some other type.
    cGateIntermediate& FrontEnd() { return dynamic_cast<cGateIntermediate&>(*mFrontEnd); }
    cGate& LeftGate() { return *mInputs.at(0)->GetGateDriver()->GetGate(); }
    cGate& RightGate() { return *mInputs.at(1)->GetGateDriver()->GetGate(); }
    void ClearAll()
    {
        for (cProbeObject* probe : {mControl.get(), mOtherControl.get(), mLeftListener.get(), mRightListener.get()})
            probe->ClearReceived();
        Drain();
    }
    void Drain()
    {
        // Replaces the previous list rather than adding to it, so WritesTo sees only what came
        // since the drain before. Mix writes are emptied too but not kept.
        mInputWrites = mRings->Drain(eFPGAInputProcessor);
        mRings->Drain(eFPGAMixProcessor);
    }
    // Writes to an address among the input writes drained last.
    int WritesTo(UWORD address) const
    {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const sFDSPCommand& command : mInputWrites)
            count += command.mAddress == address;
        return count;
    }
    static UWORD OpenThresholdAddress(cFPGAInputProc& processor, UBYTE input)
    {
        // The address differs by input, which lets a test tell a write for the left gate from one
        // for the right.
        return (*processor.GetGateParameterList(input))[cGateDriver::eOpenThreshold];
    }
    // Whether the first sentinels of the blocks lie in storage in this order,
    // from its start (every block starts on an 8-byte boundary). Closes the
    // storage and opens it again.
    ::testing::AssertionResult StoredInOrder(const std::vector<UWORD>& sentinels)
    {
        // The containers must already be gone, since they were built on this storage; callers
        // clear mInputs or mMixes first.
        mStorage.reset();
        Pump();
        OpenStorage();
        constexpr int cWords = 0x2000;
        // The first request to a newly opened manager is taken to start at the beginning of the
        // storage, so one block of 0x2000 words (16384 bytes) lays the earlier blocks open to be
        // read as plain words.
        const UWORD* stored = static_cast<const UWORD*>(mStorage->AllocateBBSRAM(cWords * sizeof(UWORD)));
        // Never moves back, so each sentinel has to lie after the one before. Words between two
        // matches are passed over, whatever they hold; a step of 4 words is the 8-byte boundary.
        int at = 0;
        for (std::size_t i = 0; i < sentinels.size(); ++i)
        {
            while (at < cWords && stored[at] != sentinels[i])
                at += 4;
            if (at >= cWords)
                return ::testing::AssertionFailure()
                       << "block " << i << " (sentinel " << sentinels[i] << ") not found after the one before it";
            // Steps past the match, so a sentinel listed twice in a row needs two separate blocks
            // and cannot match the same one again.
            at += 4;
        }
        return ::testing::AssertionSuccess();
    }
    static bool IsRegistered(const std::string& name)
    {
        return gRegistryRouter->LookupHandle(name.c_str()) != KVNet::cNoHandle;
    }
    static void SendWord(const cNetObject& to, UWORD method, UWORD value, const cNetObject& from)
    {
        // High byte first: 0x1234 goes out as 0x12, 0x34. The sender's handle goes along, so that
        // the echo test can tell who sent the value.
        const UBYTE payload[] = {UBYTE(value >> 8), UBYTE(value)};
        Post(to.GetHandle(), method, payload, 2, from.GetHandle());
        Pump();
    }

    // Declared first and so destroyed last among these members; the directory is removed with it,
    // after the storage file has been closed.
    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGAInputProc> mInputProcessor;
    std::unique_ptr<cFPGAMixProc> mMixProcessor;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cInputChannel>> mInputs;
    std::vector<std::unique_ptr<cMixChannel>> mMixes;
    std::unique_ptr<iAudioCorePart> mFrontEnd;
    std::unique_ptr<cProbeObject> mControl;
    std::unique_ptr<cProbeObject> mOtherControl;
    std::unique_ptr<cProbeObject> mLeftListener;
    std::unique_ptr<cProbeObject> mRightListener;
    std::vector<sFDSPCommand> mInputWrites;
};

TEST_F(ChannelContainers, Input_BuildsEveryBlockInOrderUnderItsName)
{
    cInputChannel& input = AddInput(4);
    EXPECT_STREQ(input.GetGateDriver()->GetGate()->GetName(), "Gate, Input Channel 05");
    EXPECT_STREQ(input.GetCompressorDriver()->GetCompressor()->GetName(), "Compressor, Input Channel 05");
    // An input's delay line is its own number counted from 0; the mixes start at 128.
    EXPECT_EQ(input.GetDelayLine(), 4);
    // Every block of the order is there under its own name.
    const char* const names[cInputChannel::cNumberOfBlocks] = {
        "Preamp Model Input Channel 05",
        "Stereo Image Input Channel 05",
        "Digital Attenuator Input Channel 05",
        "Highpass Filter Input Channel 05",
        "Lowpass Filter Input Channel 05",
        "SCF Gate, Input Channel 05",
        "Gate, Input Channel 05",
        "Parametric EQ, Input Channel 05",
        "Compressor, Input Channel 05",
        "Direct Output, Input Channel 05",
        "Insert 1, Input Channel 05",
        "Insert 2, Input Channel 05",
        "Gate side chain source, Input Channel 05",
        "Compressor side chain source, Input Channel 05",
        "Processing Ordering Select, Input Channel 05",
        "Delay, Input Channel 05",
    };
    // Walks the list by eBlock value, so it must stay in the order of that enum. The name built
    // from the format with 5 has to equal the registered one, which ties the formats to what the
    // container really uses.
    for (int block = 0; block < cInputChannel::cNumberOfBlocks; ++block)
    {
        EXPECT_TRUE(IsRegistered(names[block])) << names[block];
        const cAudioCoreName formatted(cInputChannel::BlockNameFormat(cInputChannel::eBlock(block)), 5);
        EXPECT_STREQ(formatted, names[block]);
    }

    // Storage follows the same order, block after block.
    mInputs.clear();
    // cParametricEQ stands here three times, for the lowpass filter, the SCF gate filter and the
    // parametric EQ, and each needs a block of its own. The two inserts and the two side chain
    // sources pair up in the same way.
    EXPECT_TRUE(StoredInOrder(
        {cPreampModel::cFirstSentinel, cStereoImage::cFirstSentinel, cDigitalAttenuator::cFirstSentinel,
         cHighPassFilter::cFirstSentinel, cParametricEQ::cFirstSentinel, cParametricEQ::cFirstSentinel,
         cGate::cFirstSentinel, cParametricEQ::cFirstSentinel, cCompressor::cFirstSentinel,
         cDirectOutput::cFirstSentinel, cInsertNetObject::cFirstSentinel, cInsertNetObject::cFirstSentinel,
         cSideChainSelect::cFirstSentinel, cSideChainSelect::cFirstSentinel, cProcessingOrderingSelect::cFirstSentinel,
         cDelay::cFirstSentinel}));
}

TEST_F(ChannelContainers, Mix_BuildsEveryBlockInOrderWithTypeNumberAndSide)
{
    // The name takes its number from the type number: 2 gives "Channel 03", and mix number 12
    // appears nowhere in it.
    cMixChannel& mono = AddMix(12, "Mono Aux", 2, "");
    cMixChannel& left = AddMix(20, "Stereo Group", 1, "Left");
    // Same type and type number as the left member, so the side word is what keeps the registered
    // names apart.
    cMixChannel& right = AddMix(21, "Stereo Group", 1, "Right");
    cMixChannel& unused = AddMix(40, "Unused", 40, "");
    // A mono bus's names end in a blank; the members of a stereo bus differ only in the side word.
    const char* const blocks[cMixChannel::cNumberOfBlocks] = {
        "Digital Attenuator",           "Parametric EQ", "Graphic EQ", "Compressor",
        "Compressor side chain source", "Insert",        "Mix Delay",
    };
    // Four mixes times seven blocks: a name that ignored type, number or side would leave one of
    // them unregistered.
    for (int block = 0; block < cMixChannel::cNumberOfBlocks; ++block)
    {
        const std::string name = blocks[block];
        for (const std::string& full : {name + ", Mono Aux Channel 03 ", name + ", Stereo Group Channel 02 Left",
                                        name + ", Stereo Group Channel 02 Right", name + ", Unused Channel 41 "})
            EXPECT_TRUE(IsRegistered(full)) << full;
        const cAudioCoreName formatted(cMixChannel::BlockNameFormat(cMixChannel::eBlock(block)), "Mono Aux", 3, "");
        EXPECT_EQ(std::string(formatted), name + ", Mono Aux Channel 03 ");
    }
    EXPECT_STREQ(left.GetCompressorDriver()->GetCompressor()->GetName(), "Compressor, Stereo Group Channel 02 Left");
    EXPECT_STREQ(right.GetCompressorDriver()->GetCompressor()->GetName(), "Compressor, Stereo Group Channel 02 Right");
    EXPECT_STREQ(mono.GetCompressorDriver()->GetCompressor()->GetName(), "Compressor, Mono Aux Channel 03 ");

    // Mix delay lines follow the input lines.
    EXPECT_EQ(AddMix(0, "Mono Group", 0, "").GetDelayLine(), 128);
    EXPECT_EQ(unused.GetDelayLine(), 168);

    // Storage follows the order of the blocks (the first mix built lies first).
    mMixes.clear();
    // Seven sentinels for the first mix, then the attenuator's again: the second mix built starts
    // with its own attenuator after the blocks of the first.
    EXPECT_TRUE(
        StoredInOrder({cDigitalAttenuator::cFirstSentinel, cParametricEQ::cFirstSentinel,
                       cGraphicEQUnit::cFirstSentinel, cCompressor::cFirstSentinel, cSideChainSelect::cFirstSentinel,
                       cInsertNetObject::cFirstSentinel, cDelay::cFirstSentinel, cDigitalAttenuator::cFirstSentinel}));
}

// The order in which a container's blocks say they are gone, as a probe
// subscribed to every block hears it when the container is destroyed.
TEST_F(ChannelContainers, DestroyingAContainerDestroysItsBlocksInItsOrder)
{
    // Subscribes a probe to each named block, runs destroy and returns the names in the order in
    // which the deletion messages arrived.
    const auto namesHeardGone = [](const std::vector<std::string>& names, const std::function<void()>& destroy) {
        cProbeObject probe("Block watcher", 1);
        std::vector<std::pair<UWORD, std::string>> handles;
        for (const std::string& name : names)
        {
            // Handles are noted while the blocks exist, because a deletion message names its
            // source by handle and is matched to a name afterwards.
            const UWORD handle = gRegistryRouter->LookupHandle(name.c_str());
            // A missing name is reported without stopping; the null check below then skips its
            // subscription, and the final comparison fails as well.
            EXPECT_NE(handle, KVNet::cNoHandle) << name;
            handles.emplace_back(handle, name);
            cNetObject* block = gRegistryRouter->GetObject(handle);
            if (block)
                Subscribe(*block, probe, PARAMETER_BASE, PARAMETER_BASE);
        }
        probe.ClearReceived();
        destroy();
        // The notices are messages too and reach the probe only when pumped.
        Pump();
        std::vector<std::string> heard;
        for (const cKVNetMessage& message : probe.ReceivedWith(M_OBJECT_DELETED))
            for (const auto& handle : handles)
                if (handle.first == message.mSource)
                    heard.push_back(handle.second);
        return heard;
    };

    // The expected order is not the storage order: the digital attenuator goes after the
    // compressor instead of third, and the inserts go after the ordering select.
    AddInput(2);
    const std::vector<std::string> input = {
        "Preamp Model Input Channel 03",
        "Stereo Image Input Channel 03",
        "Highpass Filter Input Channel 03",
        "Lowpass Filter Input Channel 03",
        "SCF Gate, Input Channel 03",
        "Gate, Input Channel 03",
        "Parametric EQ, Input Channel 03",
        "Compressor, Input Channel 03",
        "Digital Attenuator Input Channel 03",
        "Direct Output, Input Channel 03",
        "Gate side chain source, Input Channel 03",
        "Compressor side chain source, Input Channel 03",
        "Processing Ordering Select, Input Channel 03",
        "Insert 1, Input Channel 03",
        "Insert 2, Input Channel 03",
        "Delay, Input Channel 03",
    };
    // Comparing whole lists catches a wrong order as well as a block that stayed silent or was
    // heard twice.
    EXPECT_EQ(namesHeardGone(input, [this] { mInputs.clear(); }), input);

    // In a mix the attenuator, first in storage, is destroyed last but one, just before the delay.
    AddMix(7, "Mono Aux", 1, "");
    const std::vector<std::string> mix = {
        "Parametric EQ, Mono Aux Channel 02 ", "Graphic EQ, Mono Aux Channel 02 ",
        "Compressor, Mono Aux Channel 02 ",    "Compressor side chain source, Mono Aux Channel 02 ",
        "Insert, Mono Aux Channel 02 ",        "Digital Attenuator, Mono Aux Channel 02 ",
        "Mix Delay, Mono Aux Channel 02 ",
    };
    EXPECT_EQ(namesHeardGone(mix, [this] { mMixes.clear(); }), mix);
}

TEST_F(ChannelContainers, Mix_AtOrAboveTheThresholdStartsFromDefaults)
{
    struct
    {
        UBYTE mThreshold;
        bool mDefaults;
    } const cases[] = {{64, false}, {6, false}, {5, true}, {0, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mThreshold));
        // Closes what the previous case left, containers before storage. The same file is used
        // again, so each case writes its own -1024 below instead of relying on what it finds.
        mMixes.clear();
        mStorage.reset();
        Pump();
        OpenStorage();
        // Built with the default threshold of 64, so mix 5 is below it and the value written next
        // is kept in storage.
        cMixChannel& stored = AddMix(5, "Mono Group", 5, "");
        const UWORD word = GainToUWORD(-1024);
        const UBYTE payload[] = {UBYTE(word >> 8), UBYTE(word)};
        Post(stored.GetCompressorDriver()->GetCompressor()->GetHandle(), CompressorProtocol::P_THRESHOLD, payload, 2);
        Pump();
        mMixes.clear();
        mStorage.reset();
        Pump();
        OpenStorage();
        // The threshold itself counts as reached: mix 5 with threshold 5 starts from defaults, and
        // with 6 it does not.
        cMixChannel& rebuilt = AddMix(5, "Mono Group", 5, "", c.mThreshold);
        EXPECT_EQ(rebuilt.GetForceDefaults(), c.mDefaults);
        // A kept value reads back as the stored -1024, a defaulted one as 0.
        EXPECT_EQ(rebuilt.GetCompressorDriver()->GetCompressor()->GetThreshold(), c.mDefaults ? 0 : -1024);
    }
}

TEST_F(ChannelContainers, FrontEnd_ValueReachesLeftAndRightOnceAndNeverEchoes)
{
    BuildStereoPair();
    EXPECT_EQ(std::string(FrontEnd().GetName()), "Gate, Input Channel 01 - Intermediate");
    // The link's sync filled the cache from the left gate.
    EXPECT_EQ(FrontEnd().GetCachedValue(cGate::P_THRESHOLD), GainToUWORD(-9216));
    EXPECT_EQ(FrontEnd().GetCachedValue(cGate::P_HOLD), 31374);

    const UWORD word = GainToUWORD(-4000);
    // Sent in the name of mControl, which is also subscribed to this parameter; that makes the
    // silence expected of it below a real check.
    SendWord(FrontEnd(), cGate::P_THRESHOLD, word, *mControl);
    // Collects the writes since BuildStereoPair; without it the counts below would look at an
    // older list.
    Drain();
    EXPECT_EQ(LeftGate().GetThreshold(), -4000);
    EXPECT_EQ(RightGate().GetThreshold(), -4000);
    // Exactly one write for each input: a second would mean that the value had come round again,
    // for example from the left gate through the front end.
    EXPECT_EQ(WritesTo(OpenThresholdAddress(*mInputProcessor, 0)), 1);
    EXPECT_EQ(WritesTo(OpenThresholdAddress(*mInputProcessor, 1)), 1);
    EXPECT_EQ(FrontEnd().GetCachedValue(cGate::P_THRESHOLD), word);
    // No echo to the sender; the other control hears it once.
    EXPECT_TRUE(mControl->Received().empty());
    ASSERT_EQ(mOtherControl->ReceivedWith(cGate::P_THRESHOLD).size(), 1u);
    EXPECT_EQ(mOtherControl->ReceivedWith(cGate::P_THRESHOLD)[0].GetDataBufferUWORD(0), word);
    // The left gate tells its own listeners; the right one tells nobody.
    EXPECT_EQ(mLeftListener->ReceivedWith(cGate::P_THRESHOLD).size(), 1u);
    // Checks for no message at all, not just for this method.
    EXPECT_TRUE(mRightListener->Received().empty());

    // The front end caches the enable as a bool and relays the message as received.
    ClearAll();
    const UBYTE enable = 1;
    Post(FrontEnd().GetHandle(), cGate::P_ENABLE, &enable, 1, mControl->GetHandle());
    Pump();
    // The right gate is checked because it is reached only through the front end.
    EXPECT_TRUE(RightGate().GetEnable());
    EXPECT_EQ(FrontEnd().GetCachedValue(cGate::P_ENABLE), 1);
}

TEST_F(ChannelContainers, FrontEnd_RightMemberInformsNobody)
{
    BuildStereoPair();
    // A status set on the right gate directly changes it but travels nowhere.
    std::vector<UBYTE> record(cGate::cStatusLength, 0);
    record[0] = 2;
    // Bytes 2 and 3 form the threshold, high byte first. Byte 3 stays 0, so 0xF000 read as a
    // signed word is -4096.
    record[2] = 0xF0; // threshold -4096
    Post(RightGate().GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
    Pump();
    EXPECT_EQ(RightGate().GetThreshold(), -4096);
    EXPECT_TRUE(mRightListener->Received().empty());
    EXPECT_TRUE(mOtherControl->Received().empty());
    // Both still hold the value from the link, so for now the pair disagrees: the right gate is at
    // -4096 and the rest at -9216.
    EXPECT_EQ(FrontEnd().GetCachedValue(cGate::P_THRESHOLD), GainToUWORD(-9216));
    EXPECT_EQ(LeftGate().GetThreshold(), -9216);

    // A recall of the left gate reaches the right one through the front end.
    record[2] = 0xE0; // -8192
    Post(LeftGate().GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
    Pump();
    EXPECT_EQ(RightGate().GetThreshold(), -8192);
    // The left gate was set directly, yet the control hears of it, once, because the front end
    // passes on what the left gate reports.
    EXPECT_EQ(mControl->ReceivedWith(cGate::P_THRESHOLD).size(), 1u);
    EXPECT_TRUE(mRightListener->Received().empty());

    // Made mono again, the right gate informs as usual.
    mInputs.at(1)->SetAudioObjectsAllowInformOtherObjects(true);
    record[2] = 0xD0;
    // 0xD000 is -12288 as a signed word. The right gate holds -8192 at this point, so the record
    // brings a new value.
    Post(RightGate().GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
    Pump();
    EXPECT_EQ(mRightListener->ReceivedWith(cGate::P_THRESHOLD).size(), 1u);
}

TEST_F(ChannelContainers, FrontEnd_AnswersSyncFromItsCacheAndLeavesSceneMethodsToTheFramework)
{
    BuildStereoPair();
    SendWord(FrontEnd(), cGate::P_DEPTH, GainToUWORD(1234), *mControl);
    cProbeObject late("Late control", cGate::cNumberOfParameters);
    // The final true asks for the current value on subscribing. The probe did not exist when 1234
    // was sent, so the one message it gets is the answer to that request.
    Subscribe(FrontEnd(), late, cGate::P_DEPTH, cGate::P_DEPTH, true);
    ASSERT_EQ(late.ReceivedWith(cGate::P_DEPTH).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(cGate::P_DEPTH)[0].GetDataBufferUWORD(0), GainToUWORD(1234));

    // The front end has no status: absolute update fails, the others are unknown to it.
    cTraceCapture trace;
    ClearAll();
    // The control's handle goes along as sender, since that is where the failure reply is
    // expected.
    Post(FrontEnd().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mControl->GetHandle());
    const UBYTE on = 1;
    for (UWORD method :
         {M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, M_CURRENT_STORE_TRACKING_CHANGES})
        Post(FrontEnd().GetHandle(), method, &on, 1, mControl->GetHandle());
    Pump();
    EXPECT_EQ(mControl->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    // One trace for each of the three methods in the loop; the absolute update is answered with a
    // failure instead and is not among them.
    EXPECT_EQ(trace.CountPrinted("Unknown Method"), 3);
    EXPECT_TRUE(mLeftListener->Received().empty());
    EXPECT_EQ(LeftGate().GetDepth(), 1234);

    // A value shorter than its parameter is refused and not relayed.
    Post(FrontEnd().GetHandle(), cGate::P_THRESHOLD, &on, 1, mControl->GetHandle());
    Pump();
    EXPECT_TRUE(trace.Contains("parameter 1 needs 2 bytes, got 1"));
    EXPECT_TRUE(mOtherControl->Received().empty());
    // The short message carried the single byte 1. Nothing was built from it, so the gate keeps
    // its threshold.
    EXPECT_EQ(LeftGate().GetThreshold(), -9216);
}

TEST_F(ChannelContainers, RecallFilterAndReset_ReachTheBlocks)
{
    cInputChannel& input = AddInput(0);
    sInputSceneSafeRecallFilter filter;
    filter.mGate = true;
    input.RecallFilterChanged(filter);
    EXPECT_TRUE(input.GetGateDriver()->GetGate()->GetRecallFilter());
    EXPECT_FALSE(input.GetCompressorDriver()->GetCompressor()->GetRecallFilter());
    // Clearing the gate flag here means that the second call must also take a filter away, not
    // just set one.
    filter = {};
    filter.mComp = true;
    input.RecallFilterChanged(filter);
    EXPECT_FALSE(input.GetGateDriver()->GetGate()->GetRecallFilter());
    EXPECT_TRUE(input.GetCompressorDriver()->GetCompressor()->GetRecallFilter());

    // Reset: every block back to its defaults.
    cGate& gate = *input.GetGateDriver()->GetGate();
    SendWord(gate, cGate::P_THRESHOLD, GainToUWORD(-100), *mControl);
    // Set on the driver and read back from the gate below, so Reset has both a changed value and a
    // set flag to undo.
    input.GetGateDriver()->SetRecallFilter(true);
    input.Reset();
    EXPECT_EQ(gate.GetThreshold(), -9216);
    EXPECT_FALSE(gate.GetRecallFilter());

    // A mix hands its compressor flag to the compressor and its name flag to its name/colour manager.
    cNameColourRecorder names;
    cMixChannel& mix = AddMix(3, "Mono Group", 3, "", 64, &names);
    // Built without a name manager, so its name flag has nowhere to go, while its compressor flag
    // must still arrive.
    cMixChannel& spare = AddMix(50, "Unused", 50, "");
    sMixSceneSafeRecallFilter mixFilter;
    mixFilter.mComp = true;
    mixFilter.mNameColour = true;
    mix.RecallFilterChanged(mixFilter);
    spare.RecallFilterChanged(mixFilter);
    EXPECT_TRUE(mix.GetCompressorDriver()->GetCompressor()->GetRecallFilter());
    EXPECT_TRUE(spare.GetCompressorDriver()->GetCompressor()->GetRecallFilter());
    // Both mixes got the same filter, but only mix 3 has the recorder; a second entry would mean
    // that the spare had reached it too.
    ASSERT_EQ(names.mFlags.size(), 1u);
    EXPECT_EQ(names.mFlags[0], std::make_pair(UBYTE(3), true));

    // The default front-end hook builds nothing for a kind it does not know.
    iAudioCoreChannelParts defaults;
    sAudioCoreFrontEndArguments arguments;
    arguments.mName = "Unknown, Input Channel 01 - Intermediate";
    // 99 is not a known kind, so a caller of the hook has to be ready for a null pointer.
    EXPECT_EQ(defaults.CreateFrontEnd(static_cast<eAudioCoreFrontEndKind>(99), arguments), nullptr);
}
