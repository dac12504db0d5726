/*
 * Runs the NTP client against a UDP socket on the local host that plays the rack's time server. A
 * test builds the client with a fixed local clock, takes its request from the server socket, and
 * answers with a packet that repeats the request's transmit stamp as its originate stamp. The
 * client reads replies only while events are processed, so the Deliver helpers must run before
 * results are checked. The TimeUpdated count, the clock offset, the trace and the messages a probe
 * manager receives then show how the reply was judged.
 */
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/cDateTimeNTPClient.h"
#include "ZEMCommon/Services/cSNTPPacket.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstdint>
#include <memory>

// A client whose local clock the test sets.
class cFixedClockNTPClient : public cDateTimeNTPClient
{
public:
    // mNow is set after the base constructor has run, so the fixed time applies only from then on.
    cFixedClockNTPClient(bool clockReset, const QDateTime& now)
        : cDateTimeNTPClient("Touch ScreenDate Time NTP Client", "", clockReset)
        , mNow(now)
    {
    }
    QDateTime mNow;

protected:
    // The time stands still between calls, which lets the tests compare offsets to the exact
    // millisecond.
    QDateTime CurrentLocalDateTime() const override { return mNow; }
};

class DateTimeNTPClientTest : public cRouterFixture
{
protected:
    static constexpr int cWaitMs = cWaitBoundMs;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Port 0 lets the system choose a free port, which Build passes on to the client.
        ASSERT_TRUE(mServer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    }
    void TearDown() override
    {
        // The client goes first, then the manager it may be linked to, and both while the router
        // fixture still stands.
        mClient.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }

    // A test that wants a date time manager must create it before this call. mTimeUpdates is not
    // cleared here, so tests that build in a loop set it to 0 themselves.
    void Build(bool clockReset, const QDateTime& now)
    {
        mClient = std::make_unique<cFixedClockNTPClient>(clockReset, now);
        QObject::connect(mClient.get(), &cDateTimeNTPClient::TimeUpdated, [this] { ++mTimeUpdates; });
        cTraceCapture quiet; // a missing manager is reported by the builder
        Pump();
        // The port is given before the address, so a request sent once the address is known
        // already goes to mServer.
        mClient->SetServerPort(mServer.localPort());
        mClient->SetHostAddress(QHostAddress::LocalHost);
    }

    // The next request the server receives (bounded wait).
    QNetworkDatagram NextRequest()
    {
        QElapsedTimer timer;
        timer.start();
        while (!mServer.hasPendingDatagrams() && timer.elapsed() < cWaitMs)
            mServer.waitForReadyRead(50);
        // When the wait runs out the datagram is invalid, so callers check isValid() before using
        // it.
        return mServer.hasPendingDatagrams() ? mServer.receiveDatagram() : QNetworkDatagram();
    }

    // serverMs is the server's time in milliseconds since 1970. A length below the full packet
    // cuts bytes off the end to make a reply that is too short.
    static QByteArray Reply(std::uint64_t originate, std::int64_t serverMs, int length = cSNTPPacket::cPacketLength)
    {
        QByteArray packet(cSNTPPacket::cPacketLength, '\0');
        packet[0] = 0x24;
        const std::uint64_t transmit = cSNTPPacket::MsSince1970ToStamp(serverMs);
        // Writes both stamps with the highest byte first: i = 0 shifts by 56 and i = 7 by 0.
        for (int i = 0; i < 8; ++i)
        {
            packet[cSNTPPacket::cOriginateOffset + i] = static_cast<char>(originate >> (56 - 8 * i));
            packet[cSNTPPacket::cTransmitOffset + i] = static_cast<char>(transmit >> (56 - 8 * i));
        }
        return packet.left(length);
    }

    // Reads the transmit stamp, which a reply must repeat as its originate stamp to count as an
    // answer.
    static std::uint64_t Stamp(const QNetworkDatagram& request)
    {
        std::uint64_t stamp = 0;
        EXPECT_TRUE(cSNTPPacket::ReadTimestamp(request.data(), cSNTPPacket::cTransmitOffset, stamp));
        return stamp;
    }

    // Lets the client read what has arrived, until the condition holds or time runs out.
    template<typename tCondition>
    void DeliverUntil(tCondition condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < cWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Anything still in flight gets one more chance to be (wrongly) taken.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The number is the total since mTimeUpdates was last 0, not the number of further updates. A
    // timeout does not fail here; the caller's check of the count does.
    void DeliverReplies(int expectedUpdates)
    {
        DeliverUntil([&] { return mTimeUpdates >= expectedUpdates; });
    }

    // Hour 1 at one hour ahead of UTC is midnight UTC, so UtcPlusOne(2020, 1) and UtcMs(2020) are
    // the same instant with different wall clocks.
    static QDateTime UtcPlusOne(int year, int hour)
    {
        return QDateTime(QDate(year, 1, 1), QTime(hour, 0), Qt::OffsetFromUTC, 3600);
    }
    static std::int64_t UtcMs(int year)
    {
        return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    }

    QUdpSocket mServer;
    std::unique_ptr<cFixedClockNTPClient> mClient;
    std::unique_ptr<cProbeObject> mManager;
    int mTimeUpdates = 0;
};

TEST_F(DateTimeNTPClientTest, Request_IsTheClientPacketWithAFreshStamp)
{
    Build(false, UtcPlusOne(2020, 1));
    const QNetworkDatagram first = NextRequest();
    ASSERT_TRUE(first.isValid());
    const QByteArray data = first.data();
    ASSERT_EQ(data.size(), 48);
    EXPECT_EQ(data.left(4), QByteArray::fromHex("E30006EC"));
    // Bytes 4 to 39 are zero, which leaves the last 8 of the 48 for the transmit stamp.
    EXPECT_EQ(data.mid(4, 36), QByteArray(36, '\0'));
    // Compares whole seconds only, because the lower 32 bits hold the fraction of a second.
    EXPECT_EQ(Stamp(first) >> 32, cSNTPPacket::MsSince1970ToStamp(UtcMs(2020)) >> 32);

    mClient->SyncTimerFired();
    const QNetworkDatagram second = NextRequest();
    ASSERT_TRUE(second.isValid());
    // The fixed clock has not moved, yet the stamps must differ; otherwise an old reply could pass
    // for an answer to the new request.
    EXPECT_NE(Stamp(first), Stamp(second));
}

TEST_F(DateTimeNTPClientTest, Reply_GivesOffsetBetweenRackUtcAndLocalWallClock)
{
    Build(false, UtcPlusOne(2020, 1));
    const QNetworkDatagram request = NextRequest();
    ASSERT_TRUE(request.isValid());
    mServer.writeDatagram(Reply(Stamp(request), UtcMs(2020)), request.senderAddress(), request.senderPort());
    DeliverReplies(1);
    EXPECT_EQ(mTimeUpdates, 1);
    // The server's 00:00 UTC is set against the local wall clock's 01:00, giving minus one hour,
    // although both name the same instant.
    EXPECT_EQ(mClient->GetClockOffsetMs(), -3600000);
    EXPECT_EQ(mClient->GetDateTime(), UtcPlusOne(2020, 1).addMSecs(-3600000));

    // The same reply again answers no request; the next request's reply is taken.
    cTraceCapture capture;
    // Sent ahead of the good reply and dated 2021, so taking it would put the offset about a year
    // out.
    mServer.writeDatagram(Reply(Stamp(request), UtcMs(2021)), request.senderAddress(), request.senderPort());
    mClient->SyncTimerFired();
    const QNetworkDatagram next = NextRequest();
    ASSERT_TRUE(next.isValid());
    mServer.writeDatagram(Reply(Stamp(next), UtcMs(2020) + 1000), next.senderAddress(), next.senderPort());
    DeliverReplies(2);
    EXPECT_EQ(mTimeUpdates, 2);
    EXPECT_EQ(mClient->GetClockOffsetMs(), -3600000 + 1000);
    EXPECT_TRUE(capture.Contains("not an answer to the request sent"));
}

TEST_F(DateTimeNTPClientTest, BadReplies_AreRefused_AndTheGoodOneBehindThemIsTaken)
{
    struct sCase
    {
        const char* mWhat;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"another sender", "not the server asked"},
        {"too short", "too short"},
        {"wrong originate", "not an answer to the request sent"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        mTimeUpdates = 0;
        Build(false, UtcPlusOne(2020, 1));
        const QNetworkDatagram request = NextRequest();
        ASSERT_TRUE(request.isValid());
        const std::uint64_t stamp = Stamp(request);
        cTraceCapture capture;

        QUdpSocket other;
        ASSERT_TRUE(other.bind(QHostAddress(QHostAddress::LocalHost), 0));
        // Each bad reply has one thing wrong: the sending port, one missing byte, or a stamp that
        // is 1 too high. All are dated 2021 so that accepting one would show in the offset.
        if (std::string(c.mWhat) == "another sender")
            other.writeDatagram(Reply(stamp, UtcMs(2021)), request.senderAddress(), request.senderPort());
        else if (std::string(c.mWhat) == "too short")
            mServer.writeDatagram(Reply(stamp, UtcMs(2021), 47), request.senderAddress(), request.senderPort());
        else
            mServer.writeDatagram(Reply(stamp + 1, UtcMs(2021)), request.senderAddress(), request.senderPort());
        other.waitForBytesWritten(100);
        // Sent after the bad reply, so the client must still be waiting for the answer to the same
        // request.
        mServer.writeDatagram(Reply(stamp, UtcMs(2020)), request.senderAddress(), request.senderPort());

        DeliverReplies(1);
        EXPECT_EQ(mTimeUpdates, 1);
        EXPECT_EQ(mClient->GetClockOffsetMs(), -3600000);
        EXPECT_TRUE(capture.Contains(c.mTrace));
        // Build creates the new client before its assignment destroys the old one; this reset
        // keeps two clients from existing at once.
        mClient.reset();
    }
}

TEST_F(DateTimeNTPClientTest, UnsetRackClock_IsResetOnlyWithTheOption)
{
    for (bool clockReset : {false, true})
    {
        SCOPED_TRACE(clockReset);
        mTimeUpdates = 0;
        mManager = std::make_unique<cProbeObject>("Date Time Manager", 1);
        Build(clockReset, UtcPlusOne(2017, 1));
        EXPECT_TRUE(mClient->IsDateTimeManagerFound());
        EXPECT_TRUE(mClient->IsSyncTimerActive());
        const QNetworkDatagram request = NextRequest();
        ASSERT_TRUE(request.isValid());
        cTraceCapture capture;
        // The rack reports five seconds past the start of 1970 while the local clock says 2017.
        mServer.writeDatagram(Reply(Stamp(request), 5000), request.senderAddress(), request.senderPort());
        const auto skewLogged = [&] { return capture.Logged("Clock Skew Detected, Resetting Tarvex Date/Time"); };
        // An unset clock gives no TimeUpdated, so the wait is for the log line. The Pump after it
        // lets a message to the manager arrive before it is counted.
        DeliverUntil(skewLogged);
        Pump();

        EXPECT_TRUE(skewLogged());
        EXPECT_EQ(mTimeUpdates, 0);
        EXPECT_EQ(mClient->GetClockOffsetMs(), 0);
        const auto sets = mManager->ReceivedWith(cDateTimeNTPClient::cSetDateTimeMethod);
        ASSERT_EQ(sets.size(), clockReset ? 1u : 0u);
        if (clockReset)
        {
            ASSERT_EQ(sets[0].mLength, 4);
            // The manager gets the local clock as whole UTC seconds in four bytes: 01:00 at UTC+1
            // is sent as midnight, 1483228800.
            EXPECT_EQ(sets[0].GetDataBufferULONG(0), ULONG(UtcMs(2017) / 1000));
        }
        mClient.reset();
        mManager.reset();
    }
}

TEST_F(DateTimeNTPClientTest, OnlyARackDated1970Or2015BesideALocalClockOf2016OrLater_IsAnUnsetClock)
{
    struct sCase
    {
        int mRackYear;
        int mLocalYear;
        bool mUnset;
    };
    // The rack's year is matched exactly, so 1971 and 2014 count as set clocks even though they
    // are just as far from the truth.
    const sCase cases[] = {
        {1970, 2016, true},  {1970, 2015, false}, {2015, 2016, true},  {2015, 2015, false},
        {1971, 2017, false}, {2014, 2017, false}, {2016, 2017, false}, {2015, 2030, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "rack " << c.mRackYear << ", local " << c.mLocalYear);
        mTimeUpdates = 0;
        cTraceCapture capture;
        Build(false, UtcPlusOne(c.mLocalYear, 1));
        const QNetworkDatagram request = NextRequest();
        ASSERT_TRUE(request.isValid());
        mServer.writeDatagram(Reply(Stamp(request), UtcMs(c.mRackYear) + 5000), request.senderAddress(),
                              request.senderPort());
        const auto skewLogged = [&] { return capture.Logged("Clock Skew Detected, Resetting Tarvex Date/Time"); };
        // Either outcome ends the wait, and the checks below then require that the other one did
        // not happen.
        DeliverUntil([&] { return skewLogged() || mTimeUpdates > 0; });
        EXPECT_EQ(skewLogged(), c.mUnset);
        EXPECT_EQ(mTimeUpdates, c.mUnset ? 0 : 1);
        // For rack 2016 and local 2017 this is minus 366 days, plus 5 seconds, minus the hour of
        // the wall clock: -31625995000.
        EXPECT_EQ(mClient->GetClockOffsetMs(),
                  c.mUnset ? 0 : UtcMs(c.mRackYear) + 5000 - UtcMs(c.mLocalYear) - 3600000);
        mClient.reset();
    }
}

TEST_F(DateTimeNTPClientTest, ClockResetOption_FirstNormalReplyKeepsOffsetZero_SecondSetsIt)
{
    // 2015 on a 2015 clock is a normal reply.
    Build(true, UtcPlusOne(2015, 1));
    for (int reply = 1; reply <= 2; ++reply)
    {
        const QNetworkDatagram request = NextRequest();
        ASSERT_TRUE(request.isValid());
        mServer.writeDatagram(Reply(Stamp(request), UtcMs(2015)), request.senderAddress(), request.senderPort());
        DeliverReplies(reply);
        EXPECT_EQ(mTimeUpdates, reply);
        // With the reset option the first reply is announced but leaves the offset at 0; the
        // second applies the hour.
        EXPECT_EQ(mClient->GetClockOffsetMs(), reply == 1 ? 0 : -3600000);
        mClient->SyncTimerFired();
    }
}

TEST_F(DateTimeNTPClientTest, RackClockChange_AsksAgain_NoManagerSendsNoClock)
{
    mManager = std::make_unique<cProbeObject>("Date Time Manager", 1);
    Build(false, UtcPlusOne(2020, 1));
    // Takes the first request off the socket, so the one found after the manager's value changes
    // must be new.
    ASSERT_TRUE(NextRequest().isValid());
    mManager->SetOwnValue(0, 1);
    Pump();
    EXPECT_TRUE(NextRequest().isValid());

    // Starts again without a manager: the client must report none found and leave its sync timer
    // stopped.
    mClient.reset();
    mManager.reset();
    Build(false, UtcPlusOne(2020, 1));
    EXPECT_FALSE(mClient->IsDateTimeManagerFound());
    EXPECT_FALSE(mClient->IsSyncTimerActive());
}
