/*
 * Tests the clock manager and its USB driver against a bus with or without a fake device. A test
 * builds the pair, posts a time as a message to the manager and then looks at the notices, the
 * frames written to the device and the driver's request state. The fake device takes its replies
 * from a queue, which a test fills before it asks for the time.
 */
#include "DedodUri/Core/Engine/cDateTimeManager.h"
#include "DedodUri/Core/Engine/cDateTimeUSBDriver.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <deque>
#include <memory>
#include <vector>

// A bus device that records what is written and answers reads from a queue.
class cRecordingClockDevice : public iUSBDevice
{
public:
    // Keeps one entry per call, so a test can count frames as well as compare them, and reports
    // the full length as written.
    int Write(const UBYTE* data, int length) override
    {
        mWritten.emplace_back(data, data + length);
        return length;
    }
    int Read(UBYTE* data, int length) override
    {
        // An empty queue stands for a device that does not answer.
        if (mReplies.empty())
            return -1;
        const std::vector<UBYTE> reply = mReplies.front();
        mReplies.pop_front();
        // Copies at most the requested length; the rest of a longer reply is dropped with it.
        const int n = std::min<int>(length, static_cast<int>(reply.size()));
        std::copy(reply.begin(), reply.begin() + n, data);
        return n;
    }
    bool Flush() override { return true; }
    bool GetPortPin(UBYTE) override { return false; }
    const char* ErrorText() const override { return "no reply"; }

    std::vector<std::vector<UBYTE>> mWritten;
    std::deque<std::vector<UBYTE>> mReplies;
};

class DateTimeTest : public cRouterFixture
{
protected:
    void TearDown() override
    {
        // The manager was given a pointer to the bus, so it goes first, and both go while the
        // router still runs.
        mManager.reset();
        mBus.reset();
        cRouterFixture::TearDown();
    }
    void Build(bool withDevice)
    {
        mBus.reset(new cUSBManager("", ""));
        if (withDevice)
            mBus->AttachDevice(&mDevice);
        mManager.reset(new cDateTimeManager("Date Time Manager", mBus.get()));
    }
    void Subscribe(cProbeObject& probe)
    {
        cRouterFixture::Subscribe(*mManager, probe, 0x2000, PARAMETER_BASE);
        // Drops whatever the subscription itself brought, so later counts start at zero.
        probe.ClearReceived();
    }
    void SendSeconds(ULONG seconds, int length = 4)
    {
        // Most significant byte first: 12345 is 0x3039 and goes out as 00 00 30 39. A length below
        // 4 cuts off the end.
        const unsigned char payload[4] = {
            static_cast<unsigned char>(seconds >> 24), static_cast<unsigned char>(seconds >> 16),
            static_cast<unsigned char>(seconds >> 8), static_cast<unsigned char>(seconds)};
        Post(mManager->GetHandle(), cDateTimeManager::cSetDateTimeMethod, payload, length);
        Pump();
    }

    cRecordingClockDevice mDevice;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDateTimeManager> mManager;
};

TEST_F(DateTimeTest, SettingTheClockWithoutADeviceStillNotifies)
{
    Build(false);
    cProbeObject probe("Clock Client");
    Subscribe(probe);
    cTraceCapture capture;
    SendSeconds(0);
    const std::vector<cKVNetMessage> notices = probe.ReceivedWith(0x2000);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].mLength, 0);
    EXPECT_FALSE(capture.Contains("ERROR"));
    EXPECT_EQ(mBus->GetDriverPort(0), 37);
    EXPECT_EQ(mBus->GetDriverKickInterval(0), 1);

    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime);
    EXPECT_EQ(mManager->GetDriver()->GetDateTime(), epoch);
    // Without a device the read stays pending.
    EXPECT_EQ(mManager->GetDriver()->GetRequestState(), cDateTimeUSBDriver::eReadRequested);

    // The parameter itself only sends the notice; a short set is refused.
    probe.ClearReceived();
    Post(mManager->GetHandle(), cDateTimeManager::cDateTimeChangedParameter);
    Pump();
    SendSeconds(12345, 3);
    // The one notice comes from the parameter post; the three-byte set adds none and leaves the
    // time alone.
    EXPECT_EQ(probe.ReceivedWith(0x2000).size(), 1u);
    EXPECT_EQ(mManager->GetDriver()->GetDateTime(), epoch);
}

TEST_F(DateTimeTest, FreshClockReadsAnInvalidDate)
{
    Build(false);
    const QDateTime fresh = mManager->GetDriver()->GetDateTime();
    EXPECT_FALSE(fresh.date().isValid());
    EXPECT_EQ(fresh.time(), QTime(0, 0, 0));
}

TEST_F(DateTimeTest, WriteAndReadFrames)
{
    Build(true);
    // The day, month, hour, minute and second all differ, so two swapped fields would show.
    const QDateTime when(QDate(2024, 3, 15), QTime(8, 5, 9), Qt::LocalTime);
    SendSeconds(static_cast<ULONG>(when.toSecsSinceEpoch()));
    ASSERT_EQ(mDevice.mWritten.size(), 1u);
    // After the 0 come second 9, minute 5, hour 8, a zero, day 15 and month 3. The year 2024 is
    // 0x07E8 with its low byte first.
    const std::vector<UBYTE> expectedWrite = {0x00, 0x0C, 0x12, 0, 9, 5, 8, 0, 15, 3, 0xE8, 0x07};
    EXPECT_EQ(mDevice.mWritten[0], expectedWrite);
    EXPECT_EQ(mManager->GetDriver()->GetRequestState(), cDateTimeUSBDriver::eIdle);

    // A read sends a zeroed read frame and takes the reply's two words.
    mDevice.mReplies.push_back({59, 30, 23, 0, 31, 12, 0xE7, 0x07});
    // The queued reply has the same field order: 59, 30, 23, a zero, 31, 12, then 0x07E7 for 2023.
    const QDateTime read = mManager->GetDriver()->GetDateTime();
    ASSERT_EQ(mDevice.mWritten.size(), 2u);
    const std::vector<UBYTE> expectedRead = {0x00, 0x0C, 0x12, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(mDevice.mWritten[1], expectedRead);
    EXPECT_EQ(read, QDateTime(QDate(2023, 12, 31), QTime(23, 30, 59), Qt::LocalTime));
    EXPECT_EQ(mManager->GetDriver()->GetRequestState(), cDateTimeUSBDriver::eIdle);
}

TEST_F(DateTimeTest, AFailedReadEndsThePoll)
{
    Build(true);
    cTraceCapture capture;
    // No reply queued: the read fails, is traced, and the bus's pass ends.
    mManager->GetDriver()->GetDateTime();
    // One frame in all: the failed read is not tried again within the call.
    EXPECT_EQ(mDevice.mWritten.size(), 1u);
    EXPECT_TRUE(capture.Contains("Clock read failed"));
    EXPECT_EQ(mManager->GetDriver()->GetRequestState(), cDateTimeUSBDriver::eIdle);
}
