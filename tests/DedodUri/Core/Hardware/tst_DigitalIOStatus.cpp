/*
 * Exercises one digital input with its sample rate converter bypass and one digital output with
 * its sample rate, both driven by messages and backed by one storage file. Stub drivers log each
 * call that would reach the hardware, so a test can compare the stored value, the driver call and
 * the announcement to subscribers. The probe sends the messages and receives replies, while the
 * listener is a second subscriber that sends nothing. Build recreates both objects on the same
 * file and so acts as a restart.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cDigitalInputDriverBase.h"
#include "ZEMCommon/cDigitalOutputDriverBase.h"
#include "ZEMCommon/cFerrunDigitalInput.h"
#include "ZEMCommon/cFerrunDigitalOutput.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DigitalIOStatusTest
{
// Drivers of one input and one output that log what reaches the hardware.
class cInputDriver : public cDigitalInputDriverBase
{
public:
    // Entries read as the index and the state, for example "0 on".
    void SetSRCBypass(UBYTE input, bool on) override { mLog.push_back(std::to_string(input) + (on ? " on" : " off")); }
    cFerrunDigitalInput* GetFerrunDigitalInput(UBYTE input) const override
    {
        // Index 0 is the only input. Any other index gives null, which leads to the "does not
        // exist" trace when a recall filter is set for input 7.
        return input == 0 ? mObject.get() : nullptr;
    }
    std::unique_ptr<cFerrunDigitalInput> mObject;
    std::vector<std::string> mLog;
};

class cOutputDriver : public cDigitalOutputDriverBase
{
public:
    void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) override
    {
        // The rate is logged as its number: 44k1 is 3, 48k is 2 and 96k is 0.
        mLog.push_back(std::to_string(output) + " rate " + std::to_string(int(rate)));
    }
    cFerrunDigitalOutput* GetFerrunDigitalOutput(UBYTE output) const override
    {
        return output == 0 ? mObject.get() : nullptr;
    }
    std::unique_ptr<cFerrunDigitalOutput> mObject;
    std::vector<std::string> mLog;
};
}

class DigitalIOStatus : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mProbe.reset(new cProbeObject("digital io probe", 2));
        mListener.reset(new cProbeObject("digital io listener", 2));
        Build();
    }
    void TearDown() override
    {
        // The objects were built on the storage, so they are released before it.
        mInputs.mObject.reset();
        mOutputs.mObject.reset();
        mStorage.reset();
        mProbe.reset();
        mListener.reset();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        mInputs.mObject.reset();
        mOutputs.mObject.reset();
        // Closes the old storage before the same file is opened again, so two managers never hold
        // it together here.
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x400, false, true));
        // The input is created before the output, and that order fixes where each finds its bytes
        // in the storage. Swapping the two would break the layout that the corrupt rate test walks
        // through.
        mInputs.mObject.reset(
            new cFerrunDigitalInput(*mStorage, &mInputs, 0, "DedodUri Dravex Digital Input, Number 01"));
        mOutputs.mObject.reset(
            new cFerrunDigitalOutput(*mStorage, &mOutputs, 0, "DedodUri Dravex Digital Output, Number 01"));
        Pump();
    }
    cFerrunDigitalInput& Input() { return *mInputs.mObject; }
    cFerrunDigitalOutput& Output() { return *mOutputs.mObject; }
    // The probe is always the sender, which matters where a test also subscribes it.
    void Send(const cNetObject& object, UWORD method, std::vector<UBYTE> payload)
    {
        Post(object.GetHandle(), method, payload.data(), int(payload.size()), mProbe->GetHandle());
        Pump();
    }
    // The reply to a status request: its method and payload.
    std::pair<UWORD, std::vector<UBYTE>> Ask(const cNetObject& object, UWORD method)
    {
        mProbe->ClearReceived();
        Send(object, method, {});
        // Anything but exactly one message gives method 0 and no payload, which matches none of
        // the expected replies.
        if (mProbe->Received().size() != 1)
            return {0, {}};
        const cKVNetMessage& reply = mProbe->Received()[0];
        return {reply.mMethod, std::vector<UBYTE>(reply.Data(), reply.Data() + reply.mLength)};
    }
    std::vector<int> Heard()
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mListener->ReceivedWith(4096))
            values.push_back(message.GetDataBufferUBYTE(0));
        // Each call therefore reports only what arrived since the previous one.
        mListener->ClearReceived();
        return values;
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    DigitalIOStatusTest::cInputDriver mInputs;
    DigitalIOStatusTest::cOutputDriver mOutputs;
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cProbeObject> mListener;
};

using tStatusReply = std::pair<UWORD, std::vector<UBYTE>>;

TEST_F(DigitalIOStatus, BrokenStoreStartsBypassOffAndRate3_DriversToldAndKeptOverRestart)
{
    EXPECT_FALSE(Input().GetSRCBypass());
    EXPECT_EQ(Output().GetSampleRate(), eDigitalOutput44k1);
    // The driver is told the starting value as well, so the hardware agrees with the object before
    // any message arrives.
    EXPECT_EQ(mInputs.mLog, std::vector<std::string>{"0 off"});
    EXPECT_EQ(mOutputs.mLog, std::vector<std::string>{"0 rate 3"});

    Send(Input(), 4096, {1});
    Send(Output(), 4096, {0});
    Build();
    EXPECT_TRUE(Input().GetSRCBypass());
    EXPECT_EQ(Output().GetSampleRate(), eDigitalOutput96k);
    // Build does not clear the logs, so only the last entry belongs to the restart.
    EXPECT_EQ(mInputs.mLog.back(), "0 on");
    EXPECT_EQ(mOutputs.mLog.back(), "0 rate 0");
}

TEST_F(DigitalIOStatus, ParameterStoresDrivesAndRelaysToOthers)
{
    Subscribe(Input(), *mListener, 4096, 4096);
    Subscribe(Input(), *mProbe, 4096, 4096);
    mInputs.mLog.clear();
    Send(Input(), 4096, {1});
    EXPECT_TRUE(Input().GetSRCBypass());
    EXPECT_TRUE(Input().IsChanged());
    EXPECT_EQ(mInputs.mLog, std::vector<std::string>{"0 on"});
    EXPECT_EQ(Heard(), std::vector<int>{1});
    // The probe subscribed too, but it sent the change and is not told of it; only the listener
    // hears the new value.
    EXPECT_TRUE(mProbe->ReceivedWith(4096).empty());
    EXPECT_EQ(Ask(Input(), M_ALL_GET_CURRENT_STORE), (tStatusReply{M_REPLY_OK, {1, 1}}));

    cProbeObject late("late digital io control", 1);
    Pump();
    // Subscribing with the final true delivers the current rate, 3, without any change taking
    // place.
    Subscribe(Output(), late, 4096, 4096, true);
    ASSERT_EQ(late.ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(4096)[0].GetDataBufferUBYTE(0), 3);
}

TEST_F(DigitalIOStatus, RecallAnnouncesChangesAndMarksChangedAsEachKindDoes)
{
    Subscribe(Input(), *mListener, 4096, 4096);
    // A payload of 1 switches change tracking on for the object.
    Send(Input(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(Output(), M_CURRENT_STORE_TRACKING_CHANGES, {1});

    // The same value: the input stays unchanged, the output marks itself.
    Send(Input(), M_ALL_SET_CURRENT_STORE, {1, 0});
    Send(Output(), M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_FALSE(Input().IsChanged());
    EXPECT_TRUE(Output().IsChanged());
    EXPECT_TRUE(Heard().empty());
    // An unchanged input has nothing to report and answers with a failure and no payload, whereas
    // the output marked itself and returns version 1 and rate 3.
    EXPECT_EQ(Ask(Input(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (tStatusReply{M_REPLY_FAIL, {}}));
    EXPECT_EQ(Ask(Output(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (tStatusReply{M_REPLY_OK, {1, 3}}));

    // A different value: stored, to the driver, announced to every subscriber.
    Subscribe(Input(), *mProbe, 4096, 4096);
    mInputs.mLog.clear();
    Send(Input(), M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(Input().GetSRCBypass());
    EXPECT_TRUE(Input().IsChanged());
    EXPECT_EQ(mInputs.mLog, std::vector<std::string>{"0 on"});
    EXPECT_EQ(Heard(), std::vector<int>{1});
    // A recall reaches its own sender as well, unlike a parameter message.
    EXPECT_EQ(mProbe->ReceivedWith(4096).size(), 1u);

    // The recall filter holds off message 14 only.
    mInputs.SetRecallFilter(0, true);
    // With the filter on, this message leaves the bypass on, while the plain recall after it still
    // switches the bypass off.
    Send(Input(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0});
    EXPECT_TRUE(Input().GetSRCBypass());
    Send(Input(), M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_FALSE(Input().GetSRCBypass());
    mOutputs.SetRecallFilter(0, false);
    // With the filter off, the same kind of message goes through and sets rate 2.
    Send(Output(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 2});
    EXPECT_EQ(Output().GetSampleRate(), eDigitalOutput48k);
}

TEST_F(DigitalIOStatus, ResetAnnouncesTheDefault)
{
    // Both values are moved away from their defaults first, otherwise the reset would have no
    // change to announce.
    Send(Output(), 4096, {1});
    Send(Input(), 4096, {1});
    Subscribe(Output(), *mListener, 4096, 4096);
    Subscribe(Input(), *mProbe, 4096, 4096);
    mOutputs.mLog.clear();
    Send(Output(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    Send(Input(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Output().GetSampleRate(), eDigitalOutput44k1);
    EXPECT_EQ(mOutputs.mLog, std::vector<std::string>{"0 rate 3"});
    EXPECT_EQ(Heard(), std::vector<int>{3});
    EXPECT_FALSE(Input().GetSRCBypass());
    // The probe sent the reset and still hears the new value, as with a recall.
    ASSERT_EQ(mProbe->ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(4096)[0].GetDataBufferUBYTE(0), 0);
}

TEST_F(DigitalIOStatus, MalformedOrUnknownValuesAreRefusedWithATrace)
{
    // Rate 2 and bypass on both differ from the defaults, so a refused message can be told from a
    // reset.
    Send(Output(), 4096, {2});
    Send(Input(), 4096, {1});
    cTraceCapture trace;
    Send(Output(), 4096, {4});
    Send(Output(), M_ALL_SET_CURRENT_STORE, {1, 9});
    // Rate 1 is valid, so only version 2 can cause this refusal.
    Send(Output(), M_ALL_SET_CURRENT_STORE, {2, 1});
    Send(Input(), M_ALL_SET_CURRENT_STORE, {1});
    Send(Input(), 4096, {});
    Send(Input(), M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_EQ(Output().GetSampleRate(), eDigitalOutput48k);
    EXPECT_TRUE(Input().GetSRCBypass());
    // Valid rates end at 3, so the parameter value 4 and the recalled value 9 are refused with one
    // trace each.
    EXPECT_EQ(trace.CountPrinted("Invalid eDigitalOutputSampleRate"), 2);
    EXPECT_TRUE(trace.Contains("Mismatched version numbers"));
    // The three traces come from a record without its value byte, an empty parameter message and
    // an empty tracking message.
    EXPECT_EQ(trace.CountPrinted("Digital input SRC bypass"), 3);
    EXPECT_FALSE(Input().IsTrackingChanges());

    mInputs.SetRecallFilter(7, true);
    EXPECT_TRUE(trace.Contains("digital input 7 does not exist"));
}

TEST_F(DigitalIOStatus, StoredRateThatIsNoRateComesUpAt3)
{
    // Everything using the file is released first, so the storage opened below is the only one
    // writing to it.
    mInputs.mObject.reset();
    mOutputs.mObject.reset();
    mStorage.reset();
    {
        cNonVolatileStorageManager storage(mRoot.filePath("AudioCore.sram"), 0x400, false, true);
        // The input's guard, bypass and guard, then the output's first guard.
        for (std::size_t size : {2, 1, 2, 2})
            storage.AllocateBBSRAM(size);
        // The sizes requested before this repeat the order in which Build's objects take their
        // bytes. Finding the default rate 3 here confirms the position before it is overwritten
        // with 9.
        ULONG* rate = static_cast<ULONG*>(storage.AllocateBBSRAM(4));
        ASSERT_EQ(*rate, 3u);
        *rate = 9;
    }
    cTraceCapture trace;
    Build();
    // The corrupt rate is replaced by the default and the trace names the rejected value.
    EXPECT_EQ(Output().GetSampleRate(), eDigitalOutput44k1);
    EXPECT_TRUE(trace.Contains("stored Digital output sample rate 9 is corrupt"));
}
