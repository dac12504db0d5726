/*
 * Drives the output polarity switches and the virtual sound check front end by message and checks
 * what they patch, relay, store and reply. The polarity covers 96 sockets, so a parameter number
 * minus the first one is also the socket's index in a record and in storage. Messages enter
 * through the sender probe, and their effects are read from the patch recorder, the second
 * subscriber, the getters and the replies. Recorders and probes accumulate, so they are cleared
 * before a step that is measured. The sound check tests post from a mapper probe's handle to tell
 * mapper traffic from client traffic.
 */
#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "DedodUri/Core/Channels/cVirtualSoundCheckIntermediate.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cTraceCapture.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace OutputPolarityTest
{
// Records which sockets the polarity asks the channel mapper to patch again.
class cPatchRecorder : public iOutputPolarityPatching
{
public:
    // The prefix tells the three banks apart, while the single list keeps the order of calls
    // across them.
    void NewLocalOutputPolarity(UBYTE socket) override { mPatched.push_back("L" + std::to_string(socket)); }
    void NewDravex1Polarity(UBYTE socket) override { mPatched.push_back("D1-" + std::to_string(socket)); }
    void NewDravex2Polarity(UBYTE socket) override { mPatched.push_back("D2-" + std::to_string(socket)); }
    std::vector<std::string> mPatched;
};
}

class OutputPolarity : public cPlainBlockFixture
{
protected:
    using tPolarity = cOutputPolarity;
    using tNames = std::vector<std::string>;
    // The banks lie back to back: socket 4 of the second expander has index 64 + 4 = 68.
    static constexpr UWORD cLocal = tPolarity::P_FIRST_SOCKET;
    static constexpr UWORD cDravex1 = tPolarity::P_FIRST_SOCKET + 32;
    static constexpr UWORD cDravex2 = tPolarity::P_FIRST_SOCKET + 64;

    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        Build();
    }
    void TearDown() override
    {
        // The polarity refers to the base's storage and to mMapper, so it goes before the base is
        // torn down.
        mPolarity.reset();
        cPlainBlockFixture::TearDown();
    }
    void Build()
    {
        // A second call acts as a restart. The old object must be gone before the storage it
        // refers to is reopened.
        mPolarity.reset();
        OpenStorage();
        mPolarity.reset(new cOutputPolarity(*mStorage, &mMapper));
        Pump();
    }
    void Subscribe()
    {
        // Two listeners tell a relay from an echo, because mSender also issues the messages.
        SubscribeAll(*mPolarity, *mSender, tPolarity::cNumberOfSockets);
        SubscribeAll(*mPolarity, *mOther, tPolarity::cNumberOfSockets);
        ClearProbes();
        mMapper.mPatched.clear();
    }
    // A version 1 record with the given sockets (0..95) inverted.
    static std::vector<UBYTE> Record(std::initializer_list<int> inverted)
    {
        std::vector<UBYTE> record(tPolarity::cStatusLength, 0);
        record[0] = 1;
        // Byte 0 is the version, so index 68 lands in byte 69. The index is not checked and must
        // stay within 0..95.
        for (int index : inverted)
            record[1 + index] = 1;
        return record;
    }

    OutputPolarityTest::cPatchRecorder mMapper;
    std::unique_ptr<cOutputPolarity> mPolarity;
};

TEST_F(OutputPolarity, Parameters_StoreRepatchAndRelay)
{
    Subscribe();
    // The last row switches a socket back off, showing that a change to 0 is patched and relayed
    // too.
    const struct
    {
        UWORD mMethod;
        UBYTE mValue;
        const char* mPatched;
    } cases[] = {
        {cLocal + 0, 1, "L0"},       {cLocal + 31, 1, "L31"},     {cDravex1 + 4, 1, "D1-4"},
        {cDravex2 + 31, 1, "D2-31"}, {cDravex2 + 31, 0, "D2-31"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        ClearProbes();
        mMapper.mPatched.clear();
        Send(*mPolarity, c.mMethod, {c.mValue});
        EXPECT_EQ(mMapper.mPatched, (tNames{c.mPatched}));
        EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{c.mMethod, {c.mValue}}}));
        EXPECT_TRUE(Heard(*mSender).empty());
        EXPECT_TRUE(mPolarity->GetSocketChanged(c.mMethod - cLocal));
    }
    EXPECT_TRUE(mPolarity->GetLocalOutputPolarity(0));
    EXPECT_TRUE(mPolarity->GetLocalOutputPolarity(31));
    EXPECT_TRUE(mPolarity->GetDravex1Polarity(4));
    EXPECT_FALSE(mPolarity->GetDravex2Polarity(31));
    EXPECT_TRUE(mPolarity->GetDirty());
    // The sync answer is the switch.
    cProbeObject late("Late polarity subscriber", 96);
    // The base is named because this class's own Subscribe hides the inherited one. The late probe
    // listens under its own number, and the answer carries that number.
    cRouterFixture::Subscribe(*mPolarity, late, PARAMETER_BASE + 3, cDravex1 + 4, true);
    EXPECT_EQ(Heard(late), (std::vector<sHeard>{{PARAMETER_BASE + 3, {1}}}));
}

TEST_F(OutputPolarity, RecallWithFilter_LeavesSafeSocketsAlone)
{
    Subscribe();
    const std::vector<UBYTE> record = Record({0, 40, 95});
    mPolarity->SetRecallFilter(true);
    Send(*mPolarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_TRUE(mMapper.mPatched.empty());
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_EQ(Ask(*mPolarity, M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, Record({})}));

    // The plain recall works although the filter is still on. Index 40 is 32 + 8 and 95 is 64 +
    // 31, hence D1-8 and D2-31.
    Send(*mPolarity, M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(mMapper.mPatched, (tNames{"L0", "D1-8", "D2-31"}));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{cLocal, {1}}, {cDravex1 + 8, {1}}, {cDravex2 + 31, {1}}}));
    // Unlike a single parameter change, a recall is told to its sender as well.
    EXPECT_EQ(Heard(*mSender), Heard(*mOther));
    EXPECT_EQ(Ask(*mPolarity, M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, record}));

    // Only the sockets whose safe is clear follow a recall with filter.
    mPolarity->SetRecallFilter(false);
    ClearProbes();
    mMapper.mPatched.clear();
    // Sockets 0, 40 and 95 are live and the record keeps 0, so just the other two change, here by
    // being switched off.
    Send(*mPolarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record({0}));
    EXPECT_EQ(mMapper.mPatched, (tNames{"D1-8", "D2-31"}));

    cTraceCapture capture;
    std::vector<UBYTE> wrongVersion = Record({1, 2});
    wrongVersion[0] = 2;
    Send(*mPolarity, M_ALL_SET_CURRENT_STORE, wrongVersion);
    // The version is right but the record is too short. Both bad records would switch local socket
    // 1 on, so one check covers the pair.
    Send(*mPolarity, M_ALL_SET_CURRENT_STORE, {1, 1, 1});
    EXPECT_FALSE(mPolarity->GetLocalOutputPolarity(1));
    EXPECT_TRUE(capture.Contains("status version 2 unknown"));
}

TEST_F(OutputPolarity, SceneUpdate_MergesChangedSocketsIntoTheStoredRecord)
{
    // These two are set before tracking starts, so they are live but do not count as changed
    // below.
    Send(*mPolarity, M_ALL_SET_CURRENT_STORE, Record({3, 70}));
    // Tracking off: the live record.
    EXPECT_EQ(Ask(*mPolarity, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Record({})), (sHeard{M_REPLY_OK, Record({3, 70})}));
    // Turning tracking on clears the changed marks. With nothing to merge, the next update request
    // fails with an empty payload.
    Send(*mPolarity, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(mPolarity->GetDirty());
    EXPECT_EQ(Ask(*mPolarity, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Record({})), (sHeard{M_REPLY_FAIL, {}}));
    // Dravex 2 socket 5 (index 68) changes: a store where every socket was
    // off takes only that socket's live value (record byte 69).
    Send(*mPolarity, cDravex2 + 4, {1});
    const sHeard reply = Ask(*mPolarity, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Record({}));
    ASSERT_EQ(reply.mMethod, M_REPLY_OK);
    EXPECT_EQ(reply.mPayload, Record({68}));
    EXPECT_EQ(reply.mPayload[69], 1);
    // The merge is only a reply: the live switches and changed flags stay.
    EXPECT_TRUE(mPolarity->GetLocalOutputPolarity(3));
    EXPECT_FALSE(mPolarity->GetSocketChanged(3));
    // Index 10 comes from the passed record although it is off live, and 68 from the live switch.
    // The earlier request did not use up the mark.
    EXPECT_EQ(Ask(*mPolarity, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Record({10})),
              (sHeard{M_REPLY_OK, Record({10, 68})}));
    // A stored record that cannot be read is not replaced.
    cTraceCapture capture;
    // Two bytes are too few for a record, so this fails even though socket 68 is still marked.
    EXPECT_EQ(Ask(*mPolarity, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {1, 0}), (sHeard{M_REPLY_FAIL, {}}));
    Send(*mPolarity, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(mPolarity->GetDirty());
}

TEST_F(OutputPolarity, Reset_ClearsInvertedSocketsLocalFirstThenEachNumbersExpanders)
{
    Subscribe();
    mPolarity->Reset();
    Send(*mPolarity, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(mMapper.mPatched.empty());

    // The direct calls patch but tell no subscriber. Their order differs on purpose from the
    // clearing order expected below.
    mPolarity->NewDravex2Polarity(1, true);
    mPolarity->NewDravex1Polarity(2, true);
    mPolarity->NewLocalOutputPolarity(7, true);
    {
        cTraceCapture capture;
        // Local numbers end at 31. As a plain index 32 would be the first Dravex 1 socket, so the
        // patch list below also shows that nothing spilled over.
        mPolarity->NewLocalOutputPolarity(32, true);
        EXPECT_TRUE(capture.Contains("socket 32 out of range"));
    }
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_EQ(mMapper.mPatched, (tNames{"D2-1", "D1-2", "L7"}));
    mMapper.mPatched.clear();
    Send(*mPolarity, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // After the local bank, clearing goes by socket number across the expanders: number 1 on
    // Dravex 2 precedes number 2 on Dravex 1, although their indexes are 65 and 34.
    EXPECT_EQ(mMapper.mPatched, (tNames{"L7", "D2-1", "D1-2"}));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{cLocal + 7, {0}}, {cDravex2 + 1, {0}}, {cDravex1 + 2, {0}}}));
    EXPECT_EQ(Ask(*mPolarity, M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, Record({})}));
}

TEST_F(OutputPolarity, Restart_KeepsTheSwitches_WrongSentinelsClearThem)
{
    Send(*mPolarity, cDravex1 + 0, {1});
    Build();
    EXPECT_TRUE(mPolarity->GetDravex1Polarity(0));
    EXPECT_FALSE(mPolarity->GetDirty());
    EXPECT_FALSE(mPolarity->GetSocketSafe(32));
    mPolarity.reset();
    OpenStorage();
    // Blocks come in call order, so this walk repeats the object's own sequence of 2, 96 and 2
    // bytes. Another size would shift the blocks after it.
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), tPolarity::cFirstSentinel);
    const UBYTE* sockets = static_cast<const UBYTE*>(mStorage->AllocateBBSRAM(96));
    EXPECT_EQ(sockets[32], 1);
    UWORD* second = static_cast<UWORD*>(mStorage->AllocateBBSRAM(2));
    EXPECT_EQ(*second, tPolarity::cSecondSentinel);
    *second = 0;
    // One wrong sentinel is enough: the first is still good, yet the stored switch is dropped.
    Build();
    EXPECT_FALSE(mPolarity->GetDravex1Polarity(0));
}

// The virtual sound check front end of a stereo pair, linked to a stand-in
// "Channel Mapper" whose parameter 4102 + n is input n's switch.
class VirtualSoundCheck : public cPlainBlockFixture
{
protected:
    // Inputs count from 0 and the name in Build from 1, so input 4 is channel 05. The right side
    // of the pair is input 5.
    static constexpr UBYTE cInput = 4;
    static constexpr UWORD cLeftSwitch = cVirtualSoundCheckIntermediate::cMapperFirstSwitch + cInput;
    using tFrontEnd = cVirtualSoundCheckIntermediate;

    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        mMapper.reset(new cProbeObject("Channel Mapper", 140));
    }
    void TearDown() override
    {
        // The part is linked to the mapper probe, so it goes first.
        mPart.reset();
        mMapper.reset();
        cPlainBlockFixture::TearDown();
    }
    tFrontEnd& Build(bool stereo)
    {
        iAudioCoreChannelParts parts;
        sAudioCoreFrontEndArguments arguments;
        arguments.mName = "Virtual Sound Check Input Channel 05 - Intermediate";
        arguments.mInput = cInput;
        arguments.mStereo = stereo;
        // The fixture owns the part from here. The reference returned below is good until mPart is
        // reset or Build runs again.
        mPart.reset(parts.CreateFrontEnd(eFrontEndVirtualSoundCheck, arguments));
        Pump();
        EXPECT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
        mMapper->ClearReceived();
        return dynamic_cast<tFrontEnd&>(*mPart);
    }
    void FromMapper(tFrontEnd& frontEnd, UWORD method, UBYTE value)
    {
        // With the mapper's handle as source the front end takes this as a mapper report and not
        // as a client's request.
        Post(frontEnd.GetHandle(), method, &value, 1, mMapper->GetHandle());
        Pump();
    }

    std::unique_ptr<cProbeObject> mMapper;
    std::unique_ptr<iAudioCorePart> mPart;
};

TEST_F(VirtualSoundCheck, StereoPair_LeftChangeReachesBothInputsAndTheRightIsPutBack)
{
    tFrontEnd& frontEnd = Build(true);
    ASSERT_TRUE(frontEnd.IsStereo());
    SubscribeAll(frontEnd, *mOther, 2);
    ClearProbes();

    Send(frontEnd, tFrontEnd::P_SWITCH, {1});
    EXPECT_TRUE(frontEnd.GetSwitch());
    EXPECT_EQ(Heard(*mMapper), (std::vector<sHeard>{{cLeftSwitch, {1}}, {UWORD(cLeftSwitch + 1), {1}}}));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tFrontEnd::P_SWITCH, {1}}, {tFrontEnd::P_PARTNER_SWITCH, {1}}}));
    // The same value again: nothing.
    mMapper->ClearReceived();
    Send(frontEnd, tFrontEnd::P_SWITCH, {1});
    EXPECT_TRUE(Heard(*mMapper).empty());

    // The right input reports another switch: it is sent the left's again.
    FromMapper(frontEnd, tFrontEnd::P_PARTNER_SWITCH, 0);
    // The left input rules the pair: the mismatch is corrected at the mapper and the front end's
    // own switch stays.
    EXPECT_EQ(Heard(*mMapper), (std::vector<sHeard>{{UWORD(cLeftSwitch + 1), {1}}}));
    EXPECT_TRUE(frontEnd.GetSwitch());
    mMapper->ClearReceived();
    // An agreeing report gets no answer, which ends the exchange after a correction.
    FromMapper(frontEnd, tFrontEnd::P_PARTNER_SWITCH, 1);
    EXPECT_TRUE(Heard(*mMapper).empty());

    // The mapper switches the left input: the clients and the right input hear it.
    ClearProbes();
    FromMapper(frontEnd, tFrontEnd::P_SWITCH, 0);
    // The left value came from the mapper and is not sent back to it; the right switch alone is
    // written.
    EXPECT_EQ(Heard(*mMapper), (std::vector<sHeard>{{UWORD(cLeftSwitch + 1), {0}}}));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tFrontEnd::P_SWITCH, {0}}, {tFrontEnd::P_PARTNER_SWITCH, {0}}}));
}

TEST_F(VirtualSoundCheck, MonoInput_IsLinkedToItsOwnSwitchOnly)
{
    tFrontEnd& frontEnd = Build(false);
    Send(frontEnd, tFrontEnd::P_SWITCH, {1});
    // A stereo part would also have written the switch after this one.
    EXPECT_EQ(Heard(*mMapper), (std::vector<sHeard>{{cLeftSwitch, {1}}}));
    // The sync answer carries the switch; the partner's has none.
    cProbeObject late("Late sound check subscriber", 2);
    cTraceCapture capture;
    SubscribeAll(frontEnd, late, 2, true);
    EXPECT_EQ(Heard(late), (std::vector<sHeard>{{tFrontEnd::P_SWITCH, {1}}}));
}
