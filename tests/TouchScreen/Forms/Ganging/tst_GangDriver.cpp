// The gang drivers: the member store and the readers, a record sent whole
// from the tick, records received from a stand-in gang master (short ones
// refused), a round trip through the engine's own "Channel Ganging", and
// setters racing a running pump without a torn record ever leaving.

#include "TouchScreen/Forms/Ganging/cGangDriverQObject.h"

#include "DedodUri/Protocol/ChannelGangingProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using Keys = QList<sChannelStripKey>;

Keys Inputs(std::initializer_list<int> numbers)
{
    Keys keys;
    for (int n : numbers)
        keys.append(sChannelStripKey(eChannelStripInput, UBYTE(n)));
    return keys;
}

std::vector<UBYTE> RecordBytes(const sChannelGang& gang)
{
    cKVNetMessage message;
    cGangDriverQObject::WriteRecord(gang, message);
    return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
}

// A stand-in gang master: a probe named "Channel Ganging" with one
// parameter per gang, each a gang's record, the driver of gang 3 linked to it.
class GangDriverTest : public cRouterFixture
{
protected:
    static constexpr UBYTE cGang = 3;
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cSyscallPollLocker lock;
        mMaster = std::make_unique<cRecordServerStandIn>(ChannelGangingProtocol::cName, 16, [](UWORD) { return true; });
        mDriver = std::make_unique<cGangDriverQObject>(cGang, nullptr);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mDriver.reset();
            mMaster.reset();
        }
        cRouterFixture::TearDown();
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            Tick();
            Pump();
        }
    }
    std::vector<cKVNetMessage> Sent() const { return mMaster->ReceivedWith(ChannelGangingProtocol::GangMethod(cGang)); }
    // The master's record for the gang, as a link's update would send it.
    void Receive(const std::vector<UBYTE>& bytes, UWORD method = PARAMETER_BASE)
    {
        Post(mDriver->GetHandle(), method, bytes.data(), int(bytes.size()));
        Pump();
    }

    std::unique_ptr<cRecordServerStandIn> mMaster;
    std::unique_ptr<cGangDriverQObject> mDriver;
};
} // namespace

// Twenty keys store their first sixteen; no key clears the gang; the default
// record has no members and contains nothing.
TEST_F(GangDriverTest, MembersAreStoredInOrderAndCutAtSixteen)
{
    EXPECT_TRUE(mDriver->GetGangMembers().isEmpty());
    EXPECT_FALSE(mDriver->Contains(sChannelStripKey(eChannelStripNone, 0)));
    EXPECT_TRUE(mDriver->GetAttributes().mFader);
    EXPECT_TRUE(mDriver->GetAttributes().mMute);

    Keys twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(sChannelStripKey(eChannelStripMonoAux, UBYTE(19 - i)));
    mDriver->SetGangMembers(twenty);
    EXPECT_EQ(mDriver->GetGangMembers(), twenty.mid(0, 16));
    EXPECT_EQ(mDriver->GetGang().mChannelStripType, eChannelStripMonoAux);
    EXPECT_FALSE(mDriver->Contains(sChannelStripKey(eChannelStripMonoAux, 0))) << "the 17th key";
    EXPECT_FALSE(mDriver->Contains(sChannelStripKey(eChannelStripStereoAux, 19))) << "another type";
    mDriver->SetGangMembers({});
    EXPECT_TRUE(mDriver->GetGangMembers().isEmpty());
    EXPECT_EQ(mDriver->GetGang().mChannelStripType, eChannelStripNone);
}

// The record's thirteen link flags in index order with their defaults, and
// its bytes: the strip type, the sixteen member slots, one byte per flag.
TEST(GangRecord, TheFlagsAndTheBytesFollowTheirTables)
{
    using tFlag = bool sChannelGang::sAttributes::*;
    using tAttributes = sChannelGang::sAttributes;
    const struct
    {
        tFlag mFlag;
        bool mDefault;
    } flags[] = {
        {&tAttributes::mTrim, false},    {&tAttributes::mPolarity, false}, {&tAttributes::mFilters, false},
        {&tAttributes::mGate, false},    {&tAttributes::mPEQ, false},      {&tAttributes::mCompressor, false},
        {&tAttributes::mGEQ, false},     {&tAttributes::mReserved, false}, {&tAttributes::mDelay, false},
        {&tAttributes::mFader, true},    {&tAttributes::mMute, true},      {&tAttributes::mPans, false},
        {&tAttributes::mRouting, false},
    };
    ASSERT_EQ(tAttributes::cCount, 13);
    const tAttributes defaults;
    for (int index = 0; index < 13; ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(defaults.*flags[index].mFlag, flags[index].mDefault);
        // The index reaches the named flag.
        tAttributes byIndex;
        EXPECT_EQ(&byIndex.At(index), &(byIndex.*flags[index].mFlag));
        // Only this flag set: only its byte is 1.
        sChannelGang gang;
        gang.mChannelStripType = eChannelStripMonoAux;
        gang.mMembers[0] = 7;
        gang.mMembers[1] = 2;
        for (const auto& flag : flags)
            gang.mAttributes.*flag.mFlag = false;
        gang.mAttributes.*flags[index].mFlag = true;
        const std::vector<UBYTE> bytes = RecordBytes(gang);
        ASSERT_EQ(bytes.size(), 30u);
        EXPECT_EQ(bytes[0], 4);
        EXPECT_EQ(bytes[1], 7);
        EXPECT_EQ(bytes[2], 2);
        for (int slot = 2; slot < 16; ++slot)
            EXPECT_EQ(bytes[size_t(1 + slot)], 255) << "slot " << slot;
        for (int other = 0; other < 13; ++other)
            EXPECT_EQ(bytes[size_t(17 + other)], other == index ? 1 : 0) << "flag " << other;
    }
}

// Two setters between two ticks go out as one message with the second
// record; nothing is sent without a change; a record received is taken,
// announced and not sent back.
TEST_F(GangDriverTest, OneMessagePerTickWithTheLatestRecord_ReceivedRecordsNotSentBack)
{
    Settle();
    mMaster->ClearReceived();
    Settle();
    EXPECT_TRUE(Sent().empty());

    mDriver->SetGangMembersAndInform(Inputs({4, 6}));
    sChannelGang::sAttributes attributes;
    attributes.mPEQ = true;
    mDriver->SetGangAndInform(Inputs({7, 2, 9}), attributes);
    Settle();
    ASSERT_EQ(Sent().size(), 1u);
    sChannelGang sent;
    ASSERT_TRUE(cGangDriverQObject::ReadRecord(Sent()[0], sent));
    EXPECT_EQ(sent.mChannelStripType, eChannelStripInput);
    EXPECT_EQ(sent.mMembers[0], 7);
    EXPECT_EQ(sent.mMembers[2], 9);
    EXPECT_EQ(sent.mMembers[3], 255);
    EXPECT_TRUE(sent.mAttributes.mPEQ);
    EXPECT_EQ(Sent()[0].mLength, 30);

    mMaster->ClearReceived();
    QSignalSpy announced(mDriver.get(), &cGangDriverQObject::ReceivedNewGangSettings);
    sChannelGang incoming;
    incoming.mChannelStripType = eChannelStripMonoGroup;
    incoming.mMembers[0] = 1;
    incoming.mMembers[2] = 5; // slot 1 empty
    Receive(RecordBytes(incoming));
    EXPECT_EQ(announced.count(), 1);
    Settle();
    EXPECT_TRUE(Sent().empty());
    // A gap still claims what lies behind it: readers and Contains agree.
    EXPECT_EQ(mDriver->GetGangMembers().size(), 2);
    EXPECT_TRUE(mDriver->Contains(sChannelStripKey(eChannelStripMonoGroup, 1)));
    EXPECT_TRUE(mDriver->Contains(sChannelStripKey(eChannelStripMonoGroup, 5)));
    EXPECT_FALSE(mDriver->Contains(sChannelStripKey(eChannelStripMonoGroup, 255)));
}

// With nothing to send the driver rests from the ticks; each kind of setter
// wakes it and its record goes out.
TEST_F(GangDriverTest, RestsFromTheTicksUntilASetterMarksASend)
{
    auto ticked = [&] {
        Settle();
        return gRegistryRouter->IsTicked(mDriver.get());
    };
    EXPECT_FALSE(ticked()) << "the start";
    const std::vector<std::function<void()>> setters = {
        [&] {
            mDriver->SetGangMembersAndInform(Inputs({4, 6}));
        },
        [&] { mDriver->SetGangAttributesAndInform(sChannelGang::sAttributes()); },
        [&] { mDriver->SetGangAndInform(Inputs({1}), sChannelGang::sAttributes()); },
        [&] { mDriver->FlushSettingsToNetwork(); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i)
    {
        mMaster->ClearReceived();
        setters[i]();
        EXPECT_FALSE(ticked()) << "after setter " << i;
        EXPECT_EQ(Sent().size(), 1u) << "setter " << i;
    }
}

// A record shorter than 30 bytes is refused with a trace; another method
// goes to the network object base without a signal.
TEST_F(GangDriverTest, ShortRecordsAreRefusedAndOtherMethodsPassOn)
{
    mDriver->SetGangMembers(Inputs({1}));
    QSignalSpy announced(mDriver.get(), &cGangDriverQObject::ReceivedNewGangSettings);
    cTraceCapture trace;
    sChannelGang other;
    other.mChannelStripType = eChannelStripMain;
    other.mMembers[0] = 0;
    std::vector<UBYTE> bytes = RecordBytes(other);
    bytes.resize(29);
    Receive(bytes);
    EXPECT_TRUE(trace.Contains("gang settings of 29 bytes refused"));
    EXPECT_EQ(mDriver->GetGangMembers(), Inputs({1}));
    Receive(RecordBytes(other), PARAMETER_BASE + 1);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(mDriver->GetGangMembers(), Inputs({1}));
}

// Setters race a pump thread ticking the driver: every record the master
// receives is one that was written whole (members, type and flags agree).
TEST_F(GangDriverTest, SettersAgainstARunningPump_EveryRecordSentIsWhole)
{
    Settle();
    mMaster->ClearReceived();
    std::atomic<bool> done{false};
    std::thread pump([&] {
        while (!done)
        {
            Tick();
            Pump();
        }
    });
    for (int round = 0; round < 20000; ++round)
    {
        const int k = round % 7;
        Keys keys;
        for (int i = 0; i < 16; ++i)
            keys.append(sChannelStripKey(k % 2 ? eChannelStripMonoAux : eChannelStripInput, UBYTE(k)));
        sChannelGang::sAttributes attributes;
        for (int i = 0; i < sChannelGang::sAttributes::cCount; ++i)
            attributes.At(i) = k % 2;
        mDriver->SetGangAndInform(keys, attributes);
    }
    done = true;
    pump.join();
    Settle();
    const std::vector<cKVNetMessage> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // A record is whole when its type, members and flags all come from one
    // setter call.
    const auto whole = [](const sChannelGang& gang) {
        const int k = gang.mMembers[0];
        bool same = gang.mChannelStripType == (k % 2 ? eChannelStripMonoAux : eChannelStripInput);
        for (UBYTE member : gang.mMembers)
            same = same && member == k;
        for (int i = 0; i < sChannelGang::sAttributes::cCount; ++i)
            same = same && gang.mAttributes.At(i) == bool(k % 2);
        return same;
    };
    int torn = 0;
    for (const cKVNetMessage& message : sent)
    {
        sChannelGang gang;
        ASSERT_TRUE(cGangDriverQObject::ReadRecord(message, gang));
        torn += !whole(gang);
    }
    EXPECT_EQ(torn, 0) << "of " << sent.size() << " records sent";
}

namespace
{
class GangDriverEngineTest : public cDefaultAudioCoreFixture
{
protected:
    // Bounded for a loaded machine; a reached state returns at once.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return WaitUntil(
            [&] {
                Tick();
                QCoreApplication::processEvents();
                return condition();
            },
            30000);
    }
    std::unique_ptr<cGangDriverQObject> Driver(UBYTE gang)
    {
        cSyscallPollLocker lock;
        return std::make_unique<cGangDriverQObject>(gang, nullptr);
    }
    static void Drop(std::unique_ptr<cGangDriverQObject>& driver)
    {
        cSyscallPollLocker lock;
        driver.reset();
    }
};
} // namespace

// A gang applied through a driver reaches the engine's "Channel Ganging": a
// driver made afterwards for the same gang is sent the stored record.
TEST_F(GangDriverEngineTest, AGangAppliedReachesTheGangMasterAndComesBack)
{
    auto driver = Driver(5);
    ASSERT_TRUE(PumpUntil([] { return !cBuilderIdleWait::SystemBuilderBusy(); }));
    sChannelGang::sAttributes attributes;
    attributes.mPEQ = true;
    attributes.mMute = false;
    driver->SetGangAndInform({sChannelStripKey(eChannelStripMonoAux, 2), sChannelStripKey(eChannelStripMonoAux, 4)},
                             attributes);
    for (int i = 0; i < 5; ++i)
        Tick();
    Drop(driver);
    Pump();
    auto again = Driver(5);
    QSignalSpy announced(again.get(), &cGangDriverQObject::ReceivedNewGangSettings);
    ASSERT_TRUE(PumpUntil([&] { return !again->GetGangMembers().isEmpty(); }));
    EXPECT_EQ(again->GetGangMembers(),
              Keys({sChannelStripKey(eChannelStripMonoAux, 2), sChannelStripKey(eChannelStripMonoAux, 4)}));
    EXPECT_TRUE(again->GetAttributes().mPEQ);
    EXPECT_FALSE(again->GetAttributes().mMute);
    EXPECT_GE(announced.count(), 1);
    Drop(again);
}
