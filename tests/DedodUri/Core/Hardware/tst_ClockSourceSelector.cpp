/*
 * Drives a clock source selector and its driver through posted messages and bus ticks, then checks
 * what reached a recording bus device. The fixture connects the device to a USB manager, builds
 * the driver on a storage file in a temporary directory, and uses a probe object as sender and
 * subscriber. A source change writes three select pins at once, while the lock state is handled by
 * the periodic poll that Kick advances. Building the driver again on the same file stands for a
 * restart, so stored values carry over within one test but not between tests.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Hardware/cClockSourceSelector.h"
#include "DedodUri/Core/Hardware/cClockSourceSelectorDriver.h"
#include "DedodUri/Core/Hardware/cPLLStatusDriver.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

// A bus device that records what is written and answers reads with a set byte.
class cClockTestDevice : public iUSBDevice
{
public:
    int Write(const UBYTE* data, int length) override
    {
        // The last test writes from the poll thread and the test thread at once, so the list is
        // changed only under this lock.
        QMutexLocker lock(&mMutex);
        mWrites.emplace_back(data, data + length);
        return length;
    }
    int Read(UBYTE* data, int length) override
    {
        if (length < 1)
            return 0;
        // One byte is delivered however much was asked for, and the return value reports that
        // single byte.
        data[0] = mReply;
        ++mReads;
        return 1;
    }
    bool Flush() override { return true; }
    bool GetPortPin(UBYTE) override { return false; }
    const char* ErrorText() const override { return ""; }

    // Pin levels set since the last call, in order, as (pin, level).
    std::vector<std::pair<int, int>> TakePins()
    {
        QMutexLocker lock(&mMutex);
        std::vector<std::pair<int, int>> pins;
        // A pin write is five bytes with 11 in the third, then the pin and its level: {0, 5, 11,
        // 32, 1} yields (32, 1).
        for (const auto& w : mWrites)
            if (w.size() == 5 && w[2] == 11)
                pins.emplace_back(w[3], w[4]);
        // Only pin writes are dropped, so other requests stay queued for TakeRequests, which takes
        // everything, pin writes included.
        mWrites.erase(std::remove_if(mWrites.begin(), mWrites.end(),
                                     [](const std::vector<UBYTE>& w) { return w.size() == 5 && w[2] == 11; }),
                      mWrites.end());
        return pins;
    }
    std::vector<std::vector<UBYTE>> TakeRequests()
    {
        QMutexLocker lock(&mMutex);
        auto requests = mWrites;
        mWrites.clear();
        return requests;
    }

    // The poll test shows 3 being taken as locked and 0 as not locked.
    UBYTE mReply = 3;
    int mReads = 0;

private:
    QMutex mMutex;
    std::vector<std::vector<UBYTE>> mWrites;
};

class ClockSourceSelector : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mManager.reset(new cUSBManager("/dev/kv_tarvex", "No Device"));
        // The manager gets the address of a fixture member, so the device has to outlive it;
        // TearDown destroys the manager while the fixture still exists.
        mManager->AttachDevice(&mDevice);
        mProbe.reset(new cProbeObject("clock probe", 2));
        Build();
    }
    void TearDown() override
    {
        // The driver goes first because it was built on both the storage and the manager.
        mDriver.reset();
        mStorage.reset();
        mProbe.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        // The old driver must be gone before the storage it refers to is replaced. The new storage
        // opens the same path, which is how a source set earlier comes back after a second Build.
        mDriver.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x1000, false, true));
        mDriver.reset(new cClockSourceSelectorDriver(mManager.get(), *mStorage));
        Pump();
    }
    cClockSourceSelector& Selector() { return *mDriver->GetSelector(); }
    void SendSource(UBYTE source)
    {
        Post(Selector().GetHandle(), cClockSourceSelector::P_SOURCE, &source, 1, mProbe->GetHandle());
        // Pumping here means callers can check the result as soon as the helper returns.
        Pump();
    }
    void Recall(UBYTE version, UBYTE source)
    {
        // A record is the version followed by the source; version 1 is accepted and version 2 is
        // refused.
        const UBYTE record[2] = {version, source};
        Post(Selector().GetHandle(), M_ALL_SET_CURRENT_STORE, record, 2);
        Pump();
    }
    // The final true asks for the current value at once, so the probe holds one message before
    // anything changes.
    void Subscribe() { cRouterFixture::Subscribe(Selector(), *mProbe, PARAMETER_BASE, PARAMETER_BASE, true); }
    void Kick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            mManager->KickerTick();
    }

    QTemporaryDir mRoot;
    cClockTestDevice mDevice;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cClockSourceSelectorDriver> mDriver;
    std::unique_ptr<cProbeObject> mProbe;
};

using tClockPins = std::vector<std::pair<int, int>>;

TEST_F(ClockSourceSelector, FirstStart_InternalClockLocked)
{
    EXPECT_EQ(Selector().GetSource(), 0);
    EXPECT_TRUE(mDriver->IsInternalClock());
    EXPECT_TRUE(mDriver->GetPLLLocked());
    // All three select pins are written at start, even though each level is 0.
    EXPECT_EQ(mDevice.TakePins(), (tClockPins{{88, 0}, {89, 0}, {90, 0}}));
    EXPECT_EQ(mDriver->GetPLLStatusDriver()->ReadSwitch(), 1);
    EXPECT_EQ(mManager->GetNumberOfDrivers(), 1);
    EXPECT_EQ(mManager->GetDriverPort(0), 21);
    EXPECT_EQ(mManager->GetDriverKickInterval(0), 25);
}

TEST_F(ClockSourceSelector, SelectLinesBySource)
{
    struct sCase
    {
        UBYTE source;
        int p88, p89, p90;
        bool internal;
    };
    // With pin 88 as the lowest bit, source 2 gives 1, source 3 gives 2, source 9 gives 3, source
    // 4 gives 4 and source 8 gives 5. Sources 0 and 1 share the same levels, so only
    // IsInternalClock tells them apart.
    const sCase cases[] = {
        {1, 0, 0, 0, false}, {2, 1, 0, 0, false}, {3, 0, 1, 0, false},  {4, 0, 0, 1, false}, {7, 0, 0, 1, false},
        {8, 1, 0, 1, false}, {9, 1, 1, 0, false}, {13, 1, 1, 0, false}, {0, 0, 0, 0, true},
    };
    // Discards the writes made at start, so that each case sees just its own three.
    mDevice.TakePins();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.source));
        SendSource(c.source);
        EXPECT_EQ(Selector().GetSource(), c.source);
        // The pins are rewritten even when no level changes, as in the step from 4 to 7.
        EXPECT_EQ(mDevice.TakePins(), (tClockPins{{88, c.p88}, {89, c.p89}, {90, c.p90}}));
        EXPECT_EQ(mDriver->IsInternalClock(), c.internal);
    }
    EXPECT_STREQ(cClockSourceSelectorDriver::ClockSourceName(8), "Tarvex Ext BNC (96kHz only)");
}

// The select value is not the source number throughout: 0 to 3 map to themselves, 4 to 8 map to
// one more, and 9 to 13 all share 4.
TEST(ClockSources, EverySourceHasItsNameAndSelectValue)
{
    const struct
    {
        UBYTE mSource;
        const char* mName;
        UBYTE mSelect;
    } sources[] = {
        {0, "Internal (96kHz)", 0},
        {1, "Tarvex I/O Port 1", 1},
        {2, "Tarvex I/O Port 2", 2},
        {3, "Tarvex I/O Port 3", 3},
        {4, "Exo 1", 5},
        {5, "Exo 2", 6},
        {6, "Exo 3", 7},
        {7, "Exo 4", 8},
        {8, "Tarvex Ext BNC (96kHz only)", 9},
        {9, "Surface I/O Port 4", 4},
        {10, "Surface I/O Port 5", 4},
        {11, "Surface Ext BNC (96kHz only)", 4},
        {12, "Exo 5", 4},
        {13, "Exo 6", 4},
    };
    for (const auto& s : sources)
    {
        EXPECT_STREQ(cClockSourceSelectorDriver::ClockSourceName(s.mSource), s.mName) << int(s.mSource);
        EXPECT_EQ(cClockSourceSelectorDriver::GetDedodUriClockSourceFromeClockSource(s.mSource), s.mSelect)
            << int(s.mSource);
    }
}

TEST_F(ClockSourceSelector, OutOfRangeSource_RefusedFromMessagesRecordsAndStorage)
{
    // Starts from a source other than the default, so a refused value can be told from a fall back
    // to 0.
    SendSource(2);
    mDevice.TakePins();
    cTraceCapture trace;
    // The highest valid source is 13, so 14 is the first value refused. This message and the
    // recall of 200 print one trace each, which makes the count of 2.
    SendSource(14);
    Recall(1, 200);
    EXPECT_EQ(Selector().GetSource(), 2);
    EXPECT_TRUE(mDevice.TakePins().empty());
    EXPECT_EQ(trace.CountPrinted("Invalid eClockSource"), 2);
    EXPECT_EQ(cClockSourceSelectorDriver::GetDedodUriClockSourceFromeClockSource(14), 0);

    // A stored source out of range (sentinels intact) falls back to the internal clock.
    mDriver.reset();
    {
        cNonVolatileStorageManager storage(mRoot.filePath("AudioCore.sram"), 0x1000, false, true);
        // Allocations come back in the order they are requested, so the two bytes ahead of the
        // source must be taken first. The check for 2 below proves the pointer landed on the
        // stored source.
        storage.AllocateBBSRAM(2);
        ULONG* source = static_cast<ULONG*>(storage.AllocateBBSRAM(4));
        ASSERT_EQ(*source, 2u);
        *source = 99;
    }
    // The inner scope has already closed its manager, so the file is opened here with 99 in place.
    Build();
    EXPECT_EQ(Selector().GetSource(), 0);
    EXPECT_TRUE(trace.Contains("stored source 99 is corrupt"));
}

TEST_F(ClockSourceSelector, Recall_StatusAndSync)
{
    Subscribe();
    ASSERT_EQ(mProbe->ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(4096)[0].GetDataBufferUBYTE(0), 0);

    Recall(1, 5);
    EXPECT_EQ(Selector().GetSource(), 5);
    EXPECT_EQ(mProbe->ReceivedWith(4096).size(), 2u);
    Recall(1, 5); // the stored source again: nothing to tell
    EXPECT_EQ(mProbe->ReceivedWith(4096).size(), 2u);

    cTraceCapture trace;
    // Source 6 is valid, so the version alone causes the refusal and source 5 stays.
    Recall(2, 6);
    EXPECT_EQ(Selector().GetSource(), 5);
    EXPECT_TRUE(trace.Contains("cClockSourceSelector - Mismatch version numbers"));

    Post(Selector().GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mProbe->GetHandle());
    Pump();
    const auto replies = mProbe->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mLength, 2);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(1), 5);

    // Kept across a restart.
    Build();
    EXPECT_EQ(Selector().GetSource(), 5);
}

TEST_F(ClockSourceSelector, AStatusQuestionFromAnotherConnection_IsAnsweredThereToTheAsker)
{
    SendSource(4);
    mProbe->ClearReceived();
    cInstalledRecordingNetwork network(8);
    // The question carries handle 0x1234 on connection 7. The reply must go to that pair through
    // the network layer, and the local probe must hear nothing.
    Post(Selector().GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, 0x1234, 7);
    Pump();
    ASSERT_EQ(network.mSent.size(), 1u);
    const cKVNetMessage& reply = network.mSent[0];
    EXPECT_EQ(reply.mConnectionId, 7);
    EXPECT_EQ(reply.mDestination, 0x1234);
    EXPECT_EQ(reply.mMethod, M_REPLY_OK);
    ASSERT_EQ(reply.mLength, 2);
    EXPECT_EQ(reply.GetDataBufferUBYTE(1), 4);
    EXPECT_TRUE(mProbe->Received().empty());
}

TEST_F(ClockSourceSelector, Poll_InternalSetsLockPinExternalAsksTheClock)
{
    mDevice.TakeRequests();
    // A configuration is pending after start: the first pass takes it, sending nothing.
    Kick(1);
    EXPECT_TRUE(mDevice.TakeRequests().empty());
    // These 24 ticks complete the interval of 25. On the internal clock the poll asks nothing and
    // simply sets pin 32 high.
    Kick(24);
    EXPECT_EQ(mDevice.TakeRequests(), (std::vector<std::vector<UBYTE>>{{0, 5, 11, 32, 1}}));

    SendSource(1);
    mDevice.TakeRequests();
    mDevice.mReply = 0;
    Kick(25);
    // With an external source the question goes out first and the lock pin follows from its
    // answer: reply 0 drives pin 32 low, reply 3 drives it high.
    EXPECT_EQ(mDevice.TakeRequests(), (std::vector<std::vector<UBYTE>>{{0x00, 0x03, 0x0E}, {0, 5, 11, 32, 0}}));
    EXPECT_FALSE(mDriver->GetPLLLocked());
    mDevice.mReply = 3;
    Kick(25);
    EXPECT_EQ(mDevice.TakeRequests(), (std::vector<std::vector<UBYTE>>{{0x00, 0x03, 0x0E}, {0, 5, 11, 32, 1}}));
    EXPECT_TRUE(mDriver->GetPLLLocked());
}

TEST_F(ClockSourceSelector, SetUpAndChangesUnderTheBusMutex_NeverDeadlock)
{
    // Built and changed while the bus mutex is held, as during a poll.
    {
        // This thread already owns the mutex, so building the driver and changing its
        // configuration must not wait for it.
        QMutexLocker lock(&mManager->Mutex());
        mDriver.reset();
        mDriver.reset(new cClockSourceSelectorDriver(mManager.get(), *mStorage));
        mDriver->SetClkConfigByte(3);
    }
    // The bus poll and source changes on two threads at once.
    std::atomic<bool> done{false};
    // At one poll per 25 ticks, 500 ticks give about 20 polls to overlap with the 200 source
    // changes.
    std::thread poller([&] {
        for (int i = 0; i < 500; ++i)
            mManager->KickerTick();
        done = true;
    });
    for (int i = 0; i < 200; ++i)
        SendSource(static_cast<UBYTE>(i % 14));
    // A deadlock would show as a test that never finishes, because the join waits for the poller.
    poller.join();
    EXPECT_TRUE(done);
}
