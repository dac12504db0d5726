/*
 * Drives a scene safe manager through messages and direct setters, then checks the flags it keeps,
 * the indicators it publishes and the image it stores. Messages go out from mSender, while
 * mWatcher records in order what a subscriber hears. The manager holds a pointer to
 * mConfigurations, so a test edits the layout there and then calls NewMixerConfiguration or sends
 * a stored status for the safes to follow. The storage file outlives the manager, which lets
 * Rebuild act as a restart. The last fixture goes through the audio core instead, where a scene's
 * filter and the safes are merged.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Scenes/cSceneSafeManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cStoredObjectFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;
using tFilter = cDedodUriSceneSafesOrRecallFilter;

// The members are public and handed out as copies, so a test edits them in place and the manager
// sees the new values the next time it asks. With mInputs untouched, inputs count as mono.
class cFixedConfigurations : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixers; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }

    sMixerConfigurationSettings mMixers = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputs;
};

// Every kind of bus, stereo ones included: mono groups 0-1, stereo group 2-3,
// mono FX sends 4-5, mono auxes 6-7, stereo FX send 8-9, stereo aux 10-11,
// main 12-13, PAFL 14-15, mono matrices 16-17, stereo matrix 18-19.
sMixerConfigurationSettings EveryBusKind()
{
    // A stereo count of 1 takes two buses, and so do the LR main and the single PAFL, which gives
    // 20 buses in all. Changing one count shifts the buses after it, and the tests below use
    // literal numbers such as 10, 14 and 16 from this map.
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 2;
    settings.mNumberOfStereoGroups = 1;
    settings.mNumberOfMonoFXSends = 2;
    settings.mNumberOfStereoFXSends = 1;
    settings.mNumberOfMonoAuxes = 2;
    settings.mNumberOfStereoAuxes = 1;
    settings.mMainMixMode = eMainMixLR;
    settings.mMainLRStereo = true;
    settings.mNumberOfPAFLs = 1;
    settings.mNumberOfMonoMatrices = 2;
    settings.mNumberOfStereoMatrices = 1;
    return settings;
}

tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

bool AllBytes(const void* record, std::size_t size, UBYTE value)
{
    // Compares raw memory, so it suits records made wholly of one-byte flags; a wider field or
    // padding would be checked byte by byte as well. A size of zero yields true.
    const UBYTE* bytes = static_cast<const UBYTE*>(record);
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] != value)
            return false;
    return true;
}
}

// A manager on a storage file that survives rebuilds, beside fixed mixer and
// input configurations, a watcher subscribed to what a test asks for and a
// sender that talks to the manager.
class SceneSafeManager : public cStoredObjectFixture<cSceneSafeManager>
{
protected:
    // The size must hold both guard words and the image, at least 2 + 76,745 + 2 = 76,749 bytes,
    // and 0x20000 is 131,072. Tests that open the file themselves repeat this name and size.
    SceneSafeManager()
        : cStoredObjectFixture("Engine.sram", 0x20000)
    {
    }
    void SetUp() override
    {
        cStoredObjectFixture::SetUp();
        mWatcher.reset(new cProbeObject("Safes watcher", 4));
        mSender.reset(new cProbeObject("Safes sender", 4));
        Build();
    }
    void Build()
    {
        // The new manager is constructed before reset lets go of the old one, so a rebuild has to
        // call Destroy first; otherwise two managers of one name would share the storage for a
        // moment. Pump then delivers whatever start-up has queued.
        mManager.reset(new cSceneSafeManager("Scene safe manager", OpenStorage(), &mConfigurations));
        Pump();
    }
    void Rebuild()
    {
        Destroy();
        Build();
    }
    void SendFlag(UWORD method, bool flag) { Send(method, tBytes{UBYTE(flag ? 1 : 0)}); }
    // The nine messages of the stored status, as the manager sends them.
    std::vector<tBytes> FetchStatus()
    {
        // Replies are picked out by M_REPLY_OK alone, so earlier ones must be cleared or they
        // would be counted as part of this status. The request has no payload and names mSender as
        // its source, which is where the answers go.
        mSender->ClearReceived();
        Post(mManager->GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mSender->GetHandle());
        Pump();
        std::vector<tBytes> status;
        for (const cKVNetMessage& message : mSender->ReceivedWith(M_REPLY_OK))
            status.push_back(Payload(message));
        return status;
    }
    const tFilter& Safes() const { return mManager->Safes(); }
    // The safes as a fresh start leaves them.
    tFilter FreshSafes() const
    {
        // The configuration is part of the comparison, so it is taken from the current mMixers.
        // That keeps this usable after a test has switched to another bus layout and told the
        // manager.
        tFilter fresh;
        fresh.mMixerConfiguration = mConfigurations.mMixers;
        fresh.mOther.mVirtualSoundcheck = true;
        return fresh;
    }

    cFixedConfigurations mConfigurations;
};

TEST_F(SceneSafeManager, FirstStart_OnlyVirtualSoundcheckSafe_GuardWordsWritten_RestartKeepsTheSafes)
{
    EXPECT_TRUE(Safes() == FreshSafes());
    EXPECT_EQ(mManager->GetNumberOfParameters(), 408);

    // The three regions in order: guard word, the 76,745-byte image, guard word.
    Destroy();
    {
        // The manager must be gone before the file is opened here, and this block must end before
        // Build opens it again. Regions are found by allocation order alone, so the three calls
        // have to repeat the manager's order and sizes.
        cNonVolatileStorageManager storage(mRoot.filePath("Engine.sram"), 0x20000, false, true);
        const auto* first = static_cast<const UWORD*>(storage.AllocateBBSRAM(2));
        const auto* image = static_cast<const UBYTE*>(storage.AllocateBBSRAM(tFilter::cImageLength));
        const auto* second = static_cast<const UWORD*>(storage.AllocateBBSRAM(2));
        EXPECT_EQ(*first, 5315);
        EXPECT_EQ(*second, 7918);
        EXPECT_EQ(image[tFilter::cImageOtherOffset + 3], 1); // virtual soundcheck
    }
    Build();

    SendFlag(cSceneSafeManager::P_INPUT_ALL_SAFE + 7, true);
    SendFlag(cSceneSafeManager::P_DRAVEX_PREAMP_SAFE + 2, true);
    mManager->SetMixGEQSafe(3, true);
    // A copy, not a reference: Rebuild destroys the manager that owns the original. The check that
    // it differs from the fresh safes keeps the comparison after the restart from passing on
    // defaults alone.
    const tFilter before = Safes();
    ASSERT_FALSE(before == FreshSafes());

    Rebuild();
    EXPECT_TRUE(Safes() == before);
    EXPECT_EQ(mManager->GetChannelSafeState(cSceneSafeManager::P_INPUT_ALL_SAFE + 7), 1);
}

TEST_F(SceneSafeManager, BrokenGuardWord_StartsFromTheDefaults)
{
    mManager->SetInputTrimSceneSafe(4, true);
    Destroy();
    {
        // The first two allocations are made only to reach the second guard word. It becomes 7917
        // instead of 7918 while the first guard and the image stay as stored, so one wrong guard
        // is enough to discard the trim flag set above.
        cNonVolatileStorageManager storage(mRoot.filePath("Engine.sram"), 0x20000, false, true);
        storage.AllocateBBSRAM(2);
        storage.AllocateBBSRAM(tFilter::cImageLength);
        *static_cast<UWORD*>(storage.AllocateBBSRAM(2)) = 7917;
    }
    Build();
    EXPECT_TRUE(Safes() == FreshSafes());

    // Sound guard words around an image whose configuration cannot be used.
    mManager->SetInputTrimSceneSafe(4, true);
    Destroy();
    {
        cNonVolatileStorageManager storage(mRoot.filePath("Engine.sram"), 0x20000, false, true);
        storage.AllocateBBSRAM(2);
        auto* image = static_cast<UBYTE*>(storage.AllocateBBSRAM(tFilter::cImageLength));
        // Both guard words still match here, so the manager gets as far as reading the image and
        // has to reject it by its contents.
        image[tFilter::cImageConfigurationOffset] = 0xFF;
    }
    // Created before Build, because the message is traced while the manager starts up.
    cTraceCapture trace;
    Build();
    EXPECT_TRUE(Safes() == FreshSafes());
    EXPECT_TRUE(trace.Contains("stored safes unreadable"));
}

TEST_F(SceneSafeManager, StereoInputPair_WholeChannelSetsBoth_InformsTheAreaThenEachIndicator)
{
    // Pair n covers inputs 2n and 2n + 1, so pair 0 joins inputs 0 and 1. Input 2 is watched as
    // well, to show that the neighbouring pair stays silent.
    mConfigurations.mInputs.mPairIsStereo[0] = 1;
    Watch({cSceneSafeManager::P_INPUT_AREA, cSceneSafeManager::P_INPUT_ALL_SAFE,
           cSceneSafeManager::P_INPUT_ALL_SAFE + 1, cSceneSafeManager::P_INPUT_ALL_SAFE + 2});

    SendFlag(cSceneSafeManager::P_INPUT_ALL_SAFE, true);

    EXPECT_TRUE(AllBytes(&Safes().mInputs[0], sizeof(sInputSceneSafeRecallFilter), 1));
    EXPECT_TRUE(AllBytes(&Safes().mInputs[1], sizeof(sInputSceneSafeRecallFilter), 1));
    EXPECT_TRUE(AllBytes(&Safes().mInputs[2], sizeof(sInputSceneSafeRecallFilter), 0));
    // The message itself is passed on last, to everyone but its sender.
    const std::vector<UWORD> expected = {cSceneSafeManager::P_INPUT_AREA, cSceneSafeManager::P_INPUT_ALL_SAFE,
                                         cSceneSafeManager::P_INPUT_ALL_SAFE + 1, cSceneSafeManager::P_INPUT_ALL_SAFE};
    EXPECT_EQ(HeardMethods(), expected);
    // The whole input area goes out even though only two channels changed.
    EXPECT_EQ(HeardMessages()[0].mLength, 38912);
    EXPECT_EQ(Payload(HeardMessages()[1]), tBytes{1});

    // A per-item setter on the left member protects the right one too; a
    // mono input protects only itself.
    mManager->SetInputGateSceneSafe(2, true);
    mManager->SetInputPEQSceneSafe(0, false);
    EXPECT_FALSE(Safes().mInputs[1].mPEQ);
    EXPECT_TRUE(Safes().mInputs[2].mGate);
    EXPECT_FALSE(Safes().mInputs[3].mGate);
}

TEST_F(SceneSafeManager, WholeChannelMethods_TurnTheirOwnIndicatorOnAndOff)
{
    // The new layout has to be in place before NewMixerConfiguration is called, as that call makes
    // the manager adopt it. Pair 3 makes inputs 6 and 7 stereo, while input 5 belongs to pair 2
    // and stays mono.
    mConfigurations.mMixers = EveryBusKind();
    mConfigurations.mInputs.mPairIsStereo[3] = 1;
    mManager->NewMixerConfiguration();
    struct sCase
    {
        UWORD mMethod;
        const char* mWhat;
    };
    // Stereo cases name the left member of the pair. FX sends count from their own base, not by
    // bus: the mono sends are 0 and 1, so the stereo one starts at 2 although its bus is 8.
    const sCase cases[] = {
        {cSceneSafeManager::P_INPUT_ALL_SAFE + 5, "mono input"},
        {cSceneSafeManager::P_INPUT_ALL_SAFE + 6, "stereo input"},
        {cSceneSafeManager::P_MIX_ALL_SAFE + 1, "mono group"},
        {cSceneSafeManager::P_MIX_ALL_SAFE + 2, "stereo group"},
        {cSceneSafeManager::P_MIX_ALL_SAFE + 7, "mono aux"},
        {cSceneSafeManager::P_MIX_ALL_SAFE + 10, "stereo aux"},
        {cSceneSafeManager::P_MIX_ALL_SAFE + 12, "main"},
        {cSceneSafeManager::P_MIX_ALL_SAFE + 17, "mono matrix"},
        {cSceneSafeManager::P_MIX_ALL_SAFE + 18, "stereo matrix"},
        {cSceneSafeManager::P_FX_SEND_ALL_SAFE + 1, "mono FX send"},
        {cSceneSafeManager::P_FX_SEND_ALL_SAFE + 2, "stereo FX send"},
        {cSceneSafeManager::P_FX_RETURN_ALL_SAFE + 4, "FX return"},
        {cSceneSafeManager::P_DCA_ALL_SAFE + 3, "DCA"},
        {cSceneSafeManager::P_DCA_ALL_SAFE + 26, "mute group"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Watch({c.mMethod});
        // Earlier cases must not supply the message checked below. The indicator and the passed-on
        // message share one method number, so the check asks for at least one message and reads
        // the first.
        mWatcher->ClearReceived();
        SendFlag(c.mMethod, true);
        EXPECT_EQ(mManager->GetChannelSafeState(c.mMethod), 1);
        ASSERT_FALSE(mWatcher->ReceivedWith(c.mMethod).empty());
        EXPECT_EQ(Payload(mWatcher->ReceivedWith(c.mMethod)[0]), tBytes{1});

        SendFlag(c.mMethod, false);
        EXPECT_EQ(mManager->GetChannelSafeState(c.mMethod), 0);
        // The whole filter is compared, so a flag left behind in another record, such as a send
        // towards this bus, fails too. It also means that each case starts from the fresh state.
        EXPECT_TRUE(Safes() == FreshSafes()) << "turning it off clears every flag it set";
    }
}

TEST_F(SceneSafeManager, StereoAuxAllRouting_SetsBothRecordsAndEverySendToIt)
{
    mConfigurations.mMixers = EveryBusKind();
    mManager->NewMixerConfiguration();
    mManager->SetMixAllRoutingSafe(10, true);

    // The 418 bytes from mSendLevel[0] are taken as one unbroken run of routing flags. The check
    // relies on the order of the record's fields: a field such as mGain moved into that run would
    // break it.
    for (int record : {10, 11})
        EXPECT_TRUE(AllBytes(&Safes().mMixes[record].mSendLevel[0], 418, 1)) << record;
    EXPECT_FALSE(Safes().mMixes[10].mGain);
    for (int bus : {10, 11})
    {
        EXPECT_TRUE(Safes().mInputs[127].mSendOn[bus]);
        EXPECT_TRUE(Safes().mFXReturns[31].mSendPan[bus]);
        EXPECT_TRUE(Safes().mMixes[0].mSendLevel[bus]);
    }
    // Bus 12 is the main, just past the stereo pair 10-11, so it must stay clear. Group routing
    // stays clear as well, because bus 10 is an aux and not a group.
    EXPECT_FALSE(Safes().mInputs[0].mSendOn[12]);
    EXPECT_FALSE(Safes().mInputs[0].mGroupRouting[10]);

    // A matrix is reached from the mixes only; a PAFL bus has no routing of its own.
    mManager->SetMixAllRoutingSafe(16, true);
    EXPECT_TRUE(Safes().mMixes[5].mMatrixSendOn[16]);
    EXPECT_FALSE(Safes().mInputs[0].mSendOn[16]);
    cTraceCapture trace;
    // Two results are checked for a bus type without sends to mark: the trace names the channel,
    // and the routing flags in the bus's own record are set all the same.
    mManager->SetMixAllRoutingSafe(14, true);
    EXPECT_TRUE(trace.Contains("Unhandled Channel Type for Mix Channel 14"));
    EXPECT_TRUE(Safes().mMixes[14].mMainOn);
}

TEST_F(SceneSafeManager, FXSendAllRouting_SetsEveryDCAAndMuteGroupMembershipAndClearsThemAgain)
{
    mManager->SetFXSendAllRoutingSafe(1, true);
    // Refers straight into the manager's safes, so it shows their live state and is only read
    // before the flags are turned off again.
    const sFXSendSceneSafeRecallFilter& send = Safes().mFXSends[1];
    EXPECT_TRUE(send.mIEMWedge);
    for (int member = 0; member < cSceneSafeNumberOfDCAsAndMuteGroups; ++member)
        EXPECT_TRUE(send.GetDCAOrMuteGroup(member)) << member;
    EXPECT_FALSE(Safes().mFXSends[0].GetDCAOrMuteGroup(cSceneSafeNumberOfDCAsAndMuteGroups - 1));

    mManager->SetFXSendAllRoutingSafe(1, false);
    EXPECT_TRUE(Safes() == FreshSafes()) << "turning it off clears every flag it set";
}

TEST_F(SceneSafeManager, AreaMessage_ReplacesTheAreaButNotTheIndicators)
{
    Watch({cSceneSafeManager::P_INPUT_AREA, cSceneSafeManager::P_INPUT_ALL_SAFE});
    // Setting an area writes the flags only. Input 0 is then fully safe while its indicator still
    // reads 0, and the two agree again only once UpdateAllChannelSafes has run.
    Send(cSceneSafeManager::P_INPUT_AREA, tBytes(38912, 1));

    EXPECT_TRUE(Safes().mInputs[0].mTrim);
    EXPECT_TRUE(Safes().mInputs[127].mNameColour);
    EXPECT_TRUE(mWatcher->ReceivedWith(cSceneSafeManager::P_INPUT_ALL_SAFE).empty());
    EXPECT_EQ(mManager->GetChannelSafeState(cSceneSafeManager::P_INPUT_ALL_SAFE), 0);
    // The sender is not echoed, the watcher hears the area.
    EXPECT_EQ(mWatcher->ReceivedWith(cSceneSafeManager::P_INPUT_AREA).size(), 1u);

    // Works the indicators out from the flags and publishes them; the pump is needed before the
    // watcher can hear them. Input 0 goes from 0 to 1 and is heard once.
    mManager->UpdateAllChannelSafes();
    Pump();
    EXPECT_EQ(mManager->GetChannelSafeState(cSceneSafeManager::P_INPUT_ALL_SAFE), 1);
    EXPECT_EQ(mWatcher->ReceivedWith(cSceneSafeManager::P_INPUT_ALL_SAFE).size(), 1u);
}

TEST_F(SceneSafeManager, ShortMessages_AreRefusedWhole_WithATrace)
{
    Watch({cSceneSafeManager::P_INPUT_AREA, cSceneSafeManager::P_OTHER_AREA, cSceneSafeManager::P_INPUT_ALL_SAFE});
    cTraceCapture trace;
    // One byte less than the 38,912 an input area needs; the other area below is likewise one
    // short of 238. Taking the part that did arrive would leave some records new and others old.
    tBytes shortArea(38911, 1);
    Send(cSceneSafeManager::P_INPUT_AREA, shortArea);
    Send(cSceneSafeManager::P_OTHER_AREA, tBytes(237, 1));
    Send(cSceneSafeManager::P_INPUT_ALL_SAFE, tBytes{});
    Send(cSceneSafeManager::P_PREAMP_SAFE, tBytes{});

    EXPECT_TRUE(Safes() == FreshSafes());
    EXPECT_TRUE(HeardMethods().empty());
    EXPECT_GE(trace.CountPrinted("ignored"), 4);
}

TEST_F(SceneSafeManager, FXReturnOne_SetsOnlyItself_AndIsNeverPublished)
{
    Watch({cSceneSafeManager::P_FX_RETURN_ALL_SAFE + 1, cSceneSafeManager::P_FX_RETURN_AREA});
    SendFlag(cSceneSafeManager::P_FX_RETURN_ALL_SAFE + 1, true);

    EXPECT_TRUE(AllBytes(&Safes().mFXReturns[1], sizeof(sFXReturnSceneSafeRecallFilter), 1));
    EXPECT_TRUE(AllBytes(&Safes().mFXReturns[0], sizeof(sFXReturnSceneSafeRecallFilter), 0));
    EXPECT_TRUE(AllBytes(&Safes().mFXReturns[2], sizeof(sFXReturnSceneSafeRecallFilter), 0));
    // Record 1 has every flag set, yet its channel state still reads 0, unlike FX return 4 in the
    // whole-channel test. Code that wants to know whether this return is safe has to look at the
    // flags.
    EXPECT_EQ(mManager->GetChannelSafeState(cSceneSafeManager::P_FX_RETURN_ALL_SAFE + 1), 0);
    // The area, then the message passed on; no indicator of its own.
    const std::vector<UWORD> expected = {cSceneSafeManager::P_FX_RETURN_AREA,
                                         cSceneSafeManager::P_FX_RETURN_ALL_SAFE + 1};
    EXPECT_EQ(HeardMethods(), expected);
}

TEST_F(SceneSafeManager, NewSubscriber_GetsTheCachedStateAreaOrSocketFlagAtOnce)
{
    SendFlag(cSceneSafeManager::P_INPUT_ALL_SAFE + 96, true);
    mManager->SetDravexPreampSafe(9, true);
    // The flags are set before subscribing, so what is heard can only be the answer to the
    // subscription. Passing true keeps those first messages; the other tests leave it out and
    // expect to hear later changes only.
    Watch({4200, cSceneSafeManager::P_INPUT_ALL_SAFE + 95, cSceneSafeManager::P_MIX_AREA,
           cSceneSafeManager::P_DRAVEX_PREAMP_SAFE + 9},
          true);

    const std::vector<UWORD> expected = {4200, cSceneSafeManager::P_INPUT_ALL_SAFE + 95, cSceneSafeManager::P_MIX_AREA,
                                         cSceneSafeManager::P_DRAVEX_PREAMP_SAFE + 9};
    ASSERT_EQ(HeardMethods(), expected);
    EXPECT_EQ(Payload(HeardMessages()[0]), tBytes{1});
    EXPECT_EQ(Payload(HeardMessages()[1]), tBytes{0});
    EXPECT_EQ(HeardMessages()[2].mLength, 27456);
    EXPECT_EQ(Payload(HeardMessages()[3]), tBytes{1});
}

TEST_F(SceneSafeManager, PreampFlags_PublishTheOtherAreaAndOnlyTheSocketsThatChanged)
{
    Watch({cSceneSafeManager::P_OTHER_AREA, cSceneSafeManager::P_PREAMP_SAFE + 5,
           cSceneSafeManager::P_DRAVEX_PREAMP_SAFE + 2, cSceneSafeManager::P_PREAMP_SAFE + 6});
    SendFlag(cSceneSafeManager::P_PREAMP_SAFE + 5, true);
    SendFlag(cSceneSafeManager::P_DRAVEX_PREAMP_SAFE + 2, true);
    EXPECT_TRUE(Safes().mSockets[5].mSafe);
    // Expander sockets follow the rack's 64 in one array, so expander socket 2 is entry 64 + 2 =
    // 66. In the area message the same socket is byte 14 + 64 + 2 = 80.
    EXPECT_TRUE(Safes().mSockets[66].mSafe);
    const std::vector<UWORD> expected = {cSceneSafeManager::P_OTHER_AREA, cSceneSafeManager::P_PREAMP_SAFE + 5,
                                         cSceneSafeManager::P_OTHER_AREA, cSceneSafeManager::P_DRAVEX_PREAMP_SAFE + 2};
    ASSERT_EQ(HeardMethods(), expected);
    // Other area: 14 flags, then the rack's sockets, then the expander's.
    EXPECT_EQ(HeardMessages()[2].mLength, 238);
    EXPECT_EQ(HeardMessages()[2].GetDataBufferUBYTE(14 + 5), 1);
    EXPECT_EQ(HeardMessages()[2].GetDataBufferUBYTE(78 + 2), 1);

    // A whole other area: socket 5 stays, socket 6 comes, expander 2 goes.
    mWatcher->ClearReceived();
    // All bytes start at zero, so whatever is not set again is cleared, virtual soundcheck at byte
    // 3 included. Socket 5 goes from 1 to 1 and is not published, socket 6 goes from 0 to 1, and
    // expander socket 2 from 1 to 0.
    tBytes other(238, 0);
    other[14 + 5] = 1;
    other[14 + 6] = 1;
    Send(cSceneSafeManager::P_OTHER_AREA, other);
    // The order is the reverse of a single flag's: there the area is published before the socket,
    // while here the area is the incoming message itself and is passed on last, after the sockets
    // it changed.
    const std::vector<UWORD> changed = {cSceneSafeManager::P_PREAMP_SAFE + 6,
                                        cSceneSafeManager::P_DRAVEX_PREAMP_SAFE + 2, cSceneSafeManager::P_OTHER_AREA};
    EXPECT_EQ(HeardMethods(), changed);
    EXPECT_FALSE(Safes().mOther.mVirtualSoundcheck);
}

TEST_F(SceneSafeManager, Status_NineMessagesOut_AndBackCommitOnlyWhenAllHaveArrived)
{
    mManager->SetDCAGainSafe(4, true);
    mManager->SetFXSendMuteSafe(1, true);
    mManager->SetInputDelaySceneSafe(9, true);
    const tFilter stored = Safes();
    const std::vector<tBytes> status = FetchStatus();
    ASSERT_EQ(status.size(), 9u);
    // The first message is the version byte. The other eight add up to 76,745 bytes, the length of
    // the stored image, so a change to a record's size has to be followed in both places.
    const std::vector<std::size_t> lengths = {1, 38912, 27456, 32, 592, 9408, 96, 238, 11};
    for (std::size_t i = 0; i < status.size(); ++i)
        EXPECT_EQ(status[i].size(), lengths[i]) << i;
    EXPECT_EQ(status[0], tBytes{1});

    SendFlag(cSceneSafeManager::P_DCA_ALL_SAFE + 30, true);
    const tFilter changed = Safes();
    Watch({cSceneSafeManager::P_INPUT_AREA, cSceneSafeManager::P_OTHER_AREA});
    // Sends messages 0 to 7 and holds back the ninth. The receive state counts the messages taken
    // so far, so it reads 1 after the version byte and 8 when the loop ends.
    for (std::size_t i = 0; i + 1 < status.size(); ++i)
    {
        Send(M_ALL_SET_CURRENT_STORE, status[i]);
        EXPECT_EQ(mManager->GetStatusReceiveState(), int(i) + 1);
    }
    EXPECT_TRUE(Safes() == changed) << "nothing is taken before the ninth message";
    EXPECT_TRUE(HeardMethods().empty());

    // The ninth message commits everything at once and sets the state back to 0. Unlike a lone
    // area message, the commit also brings the indicators up to date: DCA 30, set after the status
    // was fetched, reads 0 again.
    Send(M_ALL_SET_CURRENT_STORE, status[8]);
    EXPECT_EQ(mManager->GetStatusReceiveState(), 0);
    EXPECT_TRUE(Safes() == stored);
    EXPECT_EQ(mManager->GetChannelSafeState(cSceneSafeManager::P_DCA_ALL_SAFE + 30), 0);
    const std::vector<UWORD> areas = {cSceneSafeManager::P_INPUT_AREA, cSceneSafeManager::P_OTHER_AREA};
    EXPECT_EQ(HeardMethods(), areas);
}

TEST_F(SceneSafeManager, Status_VersionRestarts_BadVersionAndShortAreaKeepTheSafes)
{
    // The status is fetched with this flag on and the flag is then turned off, so a commit shows
    // as the flag coming back and a refused transfer as it staying off.
    mManager->SetMixPEQSafe(2, true);
    const std::vector<tBytes> status = FetchStatus();
    mManager->SetMixPEQSafe(2, false);
    const tFilter before = Safes();
    cTraceCapture trace;

    Send(M_ALL_SET_CURRENT_STORE, tBytes{2});
    EXPECT_TRUE(trace.Contains("Version mismatch"));
    EXPECT_EQ(mManager->GetStatusReceiveState(), 0);

    // Interrupted after three messages, then sent again whole.
    for (int i = 0; i < 3; ++i)
        Send(M_ALL_SET_CURRENT_STORE, status[i]);
    EXPECT_EQ(mManager->GetStatusReceiveState(), 3);
    // A version message in the middle of a transfer starts a new one and is itself counted, so the
    // state drops from 3 to 1 and not to 0.
    Send(M_ALL_SET_CURRENT_STORE, status[0]);
    EXPECT_EQ(mManager->GetStatusReceiveState(), 1);
    EXPECT_TRUE(trace.Contains("status restarted after 3 of 9 messages"));

    // A short area abandons the transfer whole.
    Send(M_ALL_SET_CURRENT_STORE, status[1]);
    // Cuts the mix area to 27,455 bytes. Dropping the whole transfer puts the state back to 0, so
    // the full status sent below starts from its version message again.
    tBytes shortMix = status[2];
    shortMix.pop_back();
    Send(M_ALL_SET_CURRENT_STORE, shortMix);
    EXPECT_EQ(mManager->GetStatusReceiveState(), 0);
    EXPECT_TRUE(Safes() == before);

    for (const tBytes& message : status)
        Send(M_ALL_SET_CURRENT_STORE, message);
    EXPECT_TRUE(Safes().mMixes[2].mPEQ);
}

TEST_F(SceneSafeManager, Status_AnotherSendersMessageMidTransferIsIgnored_NetworkStatusTraced)
{
    mManager->SetFXSendGainSafe(0, true);
    const std::vector<tBytes> status = FetchStatus();
    mManager->SetFXSendGainSafe(0, false);
    cTraceCapture trace;

    // The last argument is the connection a message comes from; without it the message counts as
    // local. The transfer belongs to the connection that sent the version message.
    Send(M_ALL_SET_CURRENT_STORE, status[0], 7);
    Send(M_ALL_SET_CURRENT_STORE, status[1], 7);
    Send(M_ALL_SET_CURRENT_STORE, status[2]); // from the local system
    EXPECT_EQ(mManager->GetStatusReceiveState(), 2);
    // Carries on at index 2: the local copy of that message was not counted, so the state is still
    // 2 and connection 7 has to deliver it itself.
    for (std::size_t i = 2; i < status.size(); ++i)
        Send(M_ALL_SET_CURRENT_STORE, status[i], 7);
    EXPECT_TRUE(Safes().mFXSends[0].mGain);
    EXPECT_TRUE(trace.Contains("status from connection 7"));

    // A connection that closes mid-transfer leaves nothing half taken.
    Send(M_ALL_SET_CURRENT_STORE, status[0], 7);
    // Only the version message has arrived by now. Closing the connection must clear the state, or
    // the unfinished transfer would go on waiting for a sender that is gone.
    mManager->ConnectionTerminated(7);
    EXPECT_EQ(mManager->GetStatusReceiveState(), 0);
}

// A peer setting an area or sending the whole status is normal use: printed
// for a developer, never a notification in the unit's status list. A status
// its connection cut off is lost, and that is notified.
TEST_F(SceneSafeManager, PeerAreaAndStatus_PrintedNotNotified_AStatusCutOffIsNotified)
{
    const std::vector<tBytes> status = FetchStatus();
    cTraceCapture trace;

    Send(cSceneSafeManager::P_INPUT_AREA, tBytes(38912, 1), 7);
    for (const tBytes& message : status)
        Send(M_ALL_SET_CURRENT_STORE, message, 7);
    for (const char* text : {"set from connection 7", "status arriving from connection 7",
                             "safes replaced by the status from connection 7"})
        EXPECT_TRUE(trace.Contains(text)) << text << "\n" << trace.Printed();
    // Checked before the transfer that is cut off below, because that one does log a notification.
    EXPECT_EQ(trace.LoggedAt(EventLogger::eNotification), std::vector<std::string>{});

    Send(M_ALL_SET_CURRENT_STORE, status[0], 7);
    mManager->ConnectionTerminated(7);
    EXPECT_TRUE(trace.Logged("status dropped", EventLogger::eNotification)) << trace.Printed();
}

TEST_F(SceneSafeManager, Status_StoredConfigurationIsAlwaysTheCurrentOne_FlagsMovedToIt)
{
    // Made where the first aux sits at bus 10 (default configuration).
    mManager->SetMixAllRoutingSafe(10, true);
    std::vector<tBytes> status = FetchStatus();

    // Now two more mono groups put that aux at bus 12.
    sMixerConfigurationSettings moved = sMixerConfigurationSettings::Default();
    // The default has 10 mono groups, so 12 moves the first aux from bus 10 to bus 12, and bus 10
    // becomes a mono group.
    moved.mNumberOfMonoGroups = 12;
    mConfigurations.mMixers = moved;
    // NewMixerConfiguration is deliberately not called: the commit itself must fetch the current
    // configuration and move the flags from the layout they arrived with. Taken as they came, the
    // aux sends would protect a mono group.
    for (const tBytes& message : status)
        Send(M_ALL_SET_CURRENT_STORE, message);

    EXPECT_TRUE(Safes().mMixerConfiguration == moved);
    EXPECT_TRUE(Safes().mInputs[0].mSendOn[12]);
    EXPECT_FALSE(Safes().mInputs[0].mSendOn[10]);
}

TEST_F(SceneSafeManager, NewMixerConfiguration_RefitsTheSafes)
{
    mManager->SetMixAllRoutingSafe(10, true);
    sMixerConfigurationSettings moved = sMixerConfigurationSettings::Default();
    moved.mNumberOfMonoGroups = 12;
    mConfigurations.mMixers = moved;
    // The same move without a status: the safes already held are refitted, so the send level flag
    // of bus 10 ends up at bus 12 and its old place is cleared.
    mManager->NewMixerConfiguration();
    EXPECT_TRUE(Safes().mMixerConfiguration == moved);
    EXPECT_TRUE(Safes().mInputs[3].mSendLevel[12]);
    EXPECT_FALSE(Safes().mInputs[3].mSendLevel[10]);
}

// The engine as it is built: the audio core makes "Scene safe manager" and
// ORs each recalled scene's filter into a copy of its safes.
class SceneSafeManagerInTheEngine : public cDefaultAudioCoreFixture
{
protected:
    // Looks the manager up by name on each call and keeps no reference, since a restart of the
    // engine replaces the object. The cast gives null if the name belongs to another type.
    cSceneSafeManager& Manager()
    {
        auto* manager = dynamic_cast<cSceneSafeManager*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("Scene safe manager")));
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

TEST_F(SceneSafeManagerInTheEngine, Recall_UsesTheSceneFilterOrTheGlobalSafes_AndTheSafesSurviveARestart)
{
    Manager().SetInputTrimSceneSafe(4, true);
    Manager().SetDCAMuteSafe(2, true);
    tFilter scene;
    scene.mInputs[6].mPEQ = true;
    scene.mOther.mTalkbackHPF = true;
    mCore->SetRecallFilters(scene);

    // Refers to the merged filter kept by the core, so it is read only before Stop; after the
    // restart the filter is asked for again.
    const tFilter& used = mCore->GetRecallFilter();
    EXPECT_TRUE(used.mInputs[4].mTrim);
    EXPECT_TRUE(used.mDCAs[2].mMute);
    EXPECT_TRUE(used.mInputs[6].mPEQ);
    EXPECT_TRUE(used.mOther.mTalkbackHPF);
    EXPECT_TRUE(used.mOther.mVirtualSoundcheck);
    // The merge works flag by flag: input 6 takes its PEQ flag from the scene and gains no trim
    // flag from input 4.
    EXPECT_FALSE(used.mInputs[6].mTrim);
    // The scene's filter itself is left as it was.
    EXPECT_FALSE(scene.mInputs[4].mTrim);

    Stop();
    Start();
    // With an empty scene filter, whatever is set in the result must come from the stored safes.
    // Trim and mute are back after the restart, while the PEQ flag that came from the earlier
    // scene is gone, so merging did not write it into the safes.
    tFilter empty;
    mCore->SetRecallFilters(empty);
    EXPECT_TRUE(mCore->GetRecallFilter().mInputs[4].mTrim);
    EXPECT_TRUE(mCore->GetRecallFilter().mDCAs[2].mMute);
    EXPECT_FALSE(mCore->GetRecallFilter().mInputs[6].mPEQ);
}
