/*
 * Drives the network layer end to end over loopback: a connection manager or TCP server on one
 * side, and a scripted unit, a Qt socket or a bare system socket on the other. The helpers at the
 * top build raw frames, hold a connect half open, decode arrivals in order and log the manager's
 * signals. A typical case connects, waits for the handshake, sends frames or ages the connection
 * by hand, and then checks ids, traces and the order of events. Connections finish their work on
 * other threads or in later events, so results are waited for with a bound. Where nothing should
 * happen, the test waits a short fixed time before it checks.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cConnectionBase.h"
#include "KVNet/QT/cConnectionThreadControllerBase.h"
#include "KVNet/QT/cFindMe.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/cPeerAddressPolicy.h"
#include "KVNet/QT/cTCPConnection.h"
#include "KVNet/QT/cUnitFinder.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "TestSupport/Network/cClosedPort.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The frame is the payload plus four bytes, so a one-byte keep-alive payload becomes 5 bytes and a
// four-byte HELLO becomes 8.
QByteArray UtilFrame(const QByteArray& payload)
{
    // The buffer needs its full size before the call, as WriteUtilFrame gets a bare pointer and no
    // capacity. The length is passed as a UWORD, so a payload must fit in one.
    QByteArray frame(payload.size() + 4, '\0');
    cConnectionBase::WriteUtilFrame(reinterpret_cast<const UBYTE*>(payload.constData()),
                                    static_cast<UWORD>(payload.size()), reinterpret_cast<UBYTE*>(frame.data()));
    return frame;
}

QByteArray MessageFrame(const cKVNetMessage& message)
{
    // Sized from the message's own mLength plus the fixed overhead, because WriteMessageFrame is
    // told nothing about how much room there is.
    QByteArray frame(message.mLength + KVNetTransport::cMessageFrameOverhead, '\0');
    cConnectionBase::WriteMessageFrame(message, reinterpret_cast<UBYTE*>(frame.data()));
    return frame;
}

// Leaves mConnectionId unset: the receiving side replaces it with the id of the connection the
// message arrived on.
cKVNetMessage ValueMessage(UWORD destination, UWORD method, UWORD value)
{
    cKVNetMessage message(2);
    message.mDestination = destination;
    message.mSource = 9;
    message.mMethod = method;
    message.SetDataBufferUWORD(0, value);
    return message;
}

// A registry find of the name, from object 21.
cKVNetMessage FindRequest(const QByteArray& name)
{
    // The extra byte holds the string's terminating zero: "First Asked" has 11 characters and
    // needs 12 bytes.
    cKVNetMessage find(static_cast<UWORD>(name.size() + 1));
    find.mDestination = KVNet::cRouterHandle;
    find.mSource = 21;
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString(0, name.constData());
    return find;
}

// A registry find that names a host: refused with M_REPLY_FAIL.
cKVNetMessage HostFindRequest()
{
    // The part before the slash is the host, the part after it the object's name there.
    return FindRequest("10.9.8.7/Some Object");
}

// A peer's HELLO of protocol version 3, naming its UDP port.
QByteArray HelloFrame(quint16 udpPort)
{
    // The port goes high byte first: port 8080 is 0x1F90 and is sent as 1F 90. The explicit length
    // 2 fixes how many bytes of the literal are taken.
    return UtilFrame(QByteArray("\x01\x03", 2) + char(udpPort >> 8) + char(udpPort & 0xFF));
}

// A loopback listener that never accepts, its accept queue filled: the
// kernel drops a further connect's SYN, so that connect hangs until the
// connecting side gives up or the listener closes.
class cFullListener
{
public:
    // A failed step returns early with mFull still false, so a test must assert Full() before it
    // relies on a connect hanging.
    cFullListener()
    {
        mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The address has port 0, so the kernel picks a free one at the bind. getsockname writes
        // that port back into the same struct, which the fillers below then use as their target.
        if (mListener < 0 || ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(mListener, 0) != 0 ||
            ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        mPort = ntohs(address.sin_port);
        // Fillers until one is left unanswered: the queue is then full.
        for (int i = 0; i < 8 && !mFull; ++i)
        {
            // Non-blocking, so that connect returns at once and the poll below can judge whether
            // it was answered. A blocking connect would itself hang on the full queue.
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (filler < 0)
                return;
            // Stored before it connects, so the destructor closes it however the attempt turns
            // out.
            mFillers.push_back(filler);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            // A connecting socket becomes writable when the connect succeeds, and poll also
            // returns when it fails.
            pollfd watch{filler, POLLOUT, 0};
            // A return of 0 means 500 ms passed without an answer. Even with a backlog of 0, Linux
            // can queue a connection, so an answered filler gives 1, mFull stays false and another
            // filler is tried, up to eight.
            mFull = ::poll(&watch, 1, 500) == 0;
        }
    }
    ~cFullListener()
    {
        // A test may have called Close already; the -1 it leaves makes this second call do
        // nothing.
        Close();
        for (const int filler : mFillers)
            ::close(filler);
    }
    // A copy would hold the same descriptors and close them a second time.
    cFullListener(const cFullListener&) = delete;
    cFullListener& operator=(const cFullListener&) = delete;

    bool Full() const { return mFull; }
    UWORD Port() const { return mPort; }
    // The connect waiting on it is then refused at its next try.
    void Close()
    {
        if (mListener >= 0)
            ::close(mListener);
        // Forgetting the number matters: the process may since have been given the same descriptor
        // for something else, which a second close would then shut.
        mListener = -1;
    }

private:
    int mListener = -1;
    // In host byte order, and 0 until the listener is bound and listening.
    UWORD mPort = 0;
    bool mFull = false;
    std::vector<int> mFillers;
};

// Decodes what a bare socket receives and notes each frame in arrival order:
// "util <first payload byte>" or "message <method>".
class cArrivalOrderLog : public cConnectionBase
{
public:
    // Both overloads are empty because the log only decodes what it is fed and has no peer to
    // answer.
    void SendMessage(const cKVNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void KVNetMessageReceived(cKVNetMessage& message) override
    {
        mFrames.push_back("message " + std::to_string(message.mMethod));
    }
    void UtilMessageReceived(UBYTE* data, UWORD length) override
    {
        // An empty payload is noted as "util -1", so data[0] is not read when there is no byte.
        mFrames.push_back("util " + std::to_string(length > 0 ? data[0] : -1));
    }
    // Noted in the same way as other util frames, so an entry reads alike whichever of the two
    // callbacks the base class chose.
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override { UtilMessageReceived(data, length); }
    // Tests call this from inside a polling condition with whatever readAll returned, which is
    // often nothing.
    void Feed(const QByteArray& bytes)
    {
        MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()), static_cast<ULONG>(bytes.size()));
    }
    // Grows across calls to Feed, so a test can wait for a number of frames and then compare the
    // whole order.
    std::vector<std::string> mFrames;
};

// Searches the texts of the logger's reports for a part of the message, so callers need not know
// the full wording.
bool HasReport(const cTraceCapture& capture, const std::string& text)
{
    for (const auto& report : capture.Logger().Reports())
        if (report.second.find(text) != std::string::npos)
            return true;
    return false;
}

// Records the manager's signals in order, from whatever thread they come.
class cSignalLog
{
public:
    // Direct connections run each lambda on the thread that emits the signal, so entries keep the
    // order of emission and need no event loop. mContext is the receiver, which ties the
    // connections to this log's lifetime.
    explicit cSignalLog(cNetworkConnection* manager)
    {
        QObject::connect(
            manager, &cNetworkConnection::LostComms, &mContext,
            [this](UWORD id, std::string host) { Add("lost " + std::to_string(id) + " " + host); },
            Qt::DirectConnection);
        QObject::connect(
            manager, &cNetworkConnection::ConnectionDisconnected, &mContext,
            [this](UWORD id, std::string host, bool error, QAbstractSocket::SocketError) {
                Add("disconnected " + std::to_string(id) + " " + host + (error ? " error" : ""));
            },
            Qt::DirectConnection);
        // A warning raised reads "low 1 on", and the same warning withdrawn reads "low 1 off".
        QObject::connect(
            manager, &cNetworkConnection::UnitLowTTLWarning, &mContext,
            [this](UWORD id, bool low) { Add("low " + std::to_string(id) + (low ? " on" : " off")); },
            Qt::DirectConnection);
        QObject::connect(
            manager, &cNetworkConnection::NumberOfConnectionsChanged, &mContext,
            [this](UBYTE count) { Add("count " + std::to_string(count)); }, Qt::DirectConnection);
    }
    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // adding entries.
    std::vector<std::string> Entries() const
    {
        QMutexLocker lock(&mMutex);
        return mEntries;
    }
    std::vector<std::string> Without(const std::string& prefix) const
    {
        std::vector<std::string> result;
        for (const std::string& entry : Entries())
            if (entry.rfind(prefix, 0) != 0)
                result.push_back(entry);
        return result;
    }

private:
    void Add(const std::string& entry)
    {
        // Needed because the lambdas run on whichever thread emits, at the same time as the test
        // thread may be reading.
        QMutexLocker lock(&mMutex);
        mEntries.push_back(entry);
    }
    QObject mContext;
    // Mutable so that the const reader can lock it.
    mutable QMutex mMutex;
    std::vector<std::string> mEntries;
};

using tStrings = std::vector<std::string>;
}

// The fixture provides the manager and the helpers used throughout: ConnectTo, WaitFor,
// TimeToLive, and Age and SendKeepAlives, which stand in for timer periods so that no test waits
// for real ones.
class NetworkConnectionTest : public cTransportFixture
{
};

TEST_F(NetworkConnectionTest, OutgoingByDottedAddressHandshakesAndIsWatched)
{
    cFakeUnit unit;
    // Made before the connection, so that the first "count 1" is in the log too.
    cSignalLog log(mManager);
    const UWORD id = ConnectTo(unit);
    ASSERT_EQ(1, id);
    EXPECT_EQ(1, mManager->GetNumberOfConnections());
    EXPECT_STREQ("127.0.0.1", NetworkGetHostNameFromConnId(id));
    // The id exists as soon as the connect succeeds, but the time to live starts only with the
    // handshake, so it has to be waited for.
    ASSERT_TRUE(WaitFor([&] { return TimeToLive(id) == KVNetTransport::cTimeToLive; }));
    // HELLO carried protocol version 3 and our UDP port.
    ASSERT_FALSE(unit.UtilPayloads().empty());
    const QByteArray hello = unit.UtilPayloads().front();
    // An assert rather than an expect, as the lines below index into the payload.
    ASSERT_EQ(4, hello.size());
    EXPECT_EQ(char(0x01), hello[0]);
    EXPECT_EQ(char(0x03), hello[1]);
    EXPECT_NE(0, unit.PeerUDPPort());

    SendKeepAlives();
    ASSERT_TRUE(WaitFor([&] { return unit.KeepAlivesReceived() == 1; }));
    // Three silent periods take the time to live from 30 to 27, which is short of the five that
    // raise a warning.
    Age(3);
    EXPECT_EQ(27, TimeToLive(id));
    unit.KeepAliveNow();
    EXPECT_TRUE(WaitFor([&] { return TimeToLive(id) == 30; }));
    // A single entry also shows that neither the aging nor the keep-alive raised a low warning.
    EXPECT_EQ((tStrings{"count 1"}), log.Entries());
}

TEST_F(NetworkConnectionTest, UnitNameResolvesThroughTheFoundUnitsOnly)
{
    cFakeUnit unit;
    const quint16 port = unit.Listen();
    mManager->SetKVNetPort(port);
    // Counts signals, since the id is taken and given back within one call and the final number
    // alone would not show it.
    QSignalSpy counts(mManager, &cNetworkConnection::NumberOfConnectionsChanged);
    cTraceCapture capture;
    // No finder, or no unit of that name: fails at once, the id goes back.
    EXPECT_EQ(KVNet::cNoConnection, mManager->OutgoingRemoteConnection("Rack L"));
    // Two signals, 1 and then 0: the id was taken for the attempt and freed when the name did not
    // resolve. The assert guards the two reads that follow.
    ASSERT_EQ(2, counts.count());
    EXPECT_EQ(1, counts.at(0).at(0).value<UBYTE>());
    EXPECT_EQ(0, counts.at(1).at(0).value<UBYTE>());
    EXPECT_EQ(0, unit.NumberOfConnections());

    // Port 0 lets the system choose, and the finder below is pointed at the port that was chosen.
    cFindMe findMe(QStringLiteral("ZEM Find"), QStringLiteral("Rack L"), 0, QHostAddress(QHostAddress::LocalHost),
                   nullptr);
    cMultiUnitFinder multi;
    cUnitFinder::sNetwork network;
    network.mPort = findMe.GetPort();
    network.mTarget = QHostAddress(QHostAddress::LocalHost);
    network.mBindAddresses = {QHostAddress(QHostAddress::LocalHost)};
    network.mPeriodMs = 0;
    multi.AddFinder(new cUnitFinder(QStringLiteral("ZEM Find"), network, nullptr));
    gMultiUnitFinder = &multi;
    // One search is started by hand, and the answer then comes in through events, hence the wait
    // for one found unit.
    multi.Finder(QStringLiteral("ZEM Find"))->TimerFired();
    ASSERT_TRUE(WaitFor([&] { return multi.GetFoundUnits().size() == 1; }));
    // With a finder in place the name must still match: a unit was found, but under another name.
    EXPECT_EQ(KVNet::cNoConnection, mManager->OutgoingRemoteConnection("Rack M"));
    // Id 1 shows that the failed attempts before it gave their ids back.
    EXPECT_EQ(1, mManager->OutgoingRemoteConnection("Rack L"));
    EXPECT_EQ(1, mManager->GetConnectionIDFromHostName("Rack L"));
    EXPECT_TRUE(WaitFor([&] { return unit.NumberOfConnections() == 1; }));
    // multi is local to this test, so the global must stop pointing at it before it is destroyed.
    gMultiUnitFinder = nullptr;
}

TEST_F(NetworkConnectionTest, RefusedConnectionFailsAndFreesItsId)
{
    const cClosedPort closed;
    ASSERT_NE(0, closed.Port());
    mManager->SetKVNetPort(closed.Port());
    EXPECT_EQ(KVNet::cNoConnection, mManager->OutgoingRemoteConnection("127.0.0.1"));
    EXPECT_EQ(0, mManager->GetNumberOfConnections());
}

TEST_F(NetworkConnectionTest, ConnectingToAnAddressThatNeverAnswersIsBounded)
{
    // The attempt may fail at once for want of a route or run into this bound; the result is
    // cNoConnection and a freed id in both cases.
    mManager->SetConnectTimeoutMs(200);
    QElapsedTimer clock;
    clock.start();
    // TEST-NET-1: no host answers there (or no route reaches it at all).
    EXPECT_EQ(KVNet::cNoConnection, mManager->OutgoingRemoteConnection("192.0.2.1"));
    // Short of the default bound the setting replaced, however loaded the machine.
    EXPECT_LT(clock.elapsed(), KVNetTransport::cConnectTimeoutMs - 1000);
    EXPECT_EQ(0, mManager->GetNumberOfConnections());
}

TEST_F(NetworkConnectionTest, NonBlockingConnectionIsStoredWhenMadeAndFreedWhenNot)
{
    cFakeUnit unit;
    mManager->SetKVNetPort(unit.Listen());
    // A non-null result means only that an attempt has begun. The connection enters the table
    // later, when this thread handles its events.
    ASSERT_NE(nullptr, mManager->NonBlockingOutgoingRemoteConnection("127.0.0.1"));
    EXPECT_EQ(nullptr, mManager->GetConnectionThreadFromConnectionID(1)); // still attempting
    ASSERT_TRUE(WaitFor([&] { return mManager->GetConnectionThreadFromConnectionID(1) != nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return unit.NumberOfConnections() == 1; }));

    cTraceCapture capture;
    // A name that cannot be resolved also starts an attempt here, unlike the blocking call, which
    // returns cNoConnection.
    ASSERT_NE(nullptr, mManager->NonBlockingOutgoingRemoteConnection("Nowhere Unit"));
    // The attempt counts as a connection while it lasts: id 1 is up and id 2 is held until the
    // failure is handled, after which the count falls to 1.
    EXPECT_EQ(2, mManager->GetNumberOfConnections());
    EXPECT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 1; }));
    EXPECT_EQ(nullptr, mManager->GetConnectionThreadFromConnectionID(2));
}

TEST_F(NetworkConnectionTest, SettingLetsTheProgramsServerAcceptPeersFromAnywhere)
{
    QTemporaryDir settingsRoot;
    ASSERT_TRUE(settingsRoot.isValid());
    // Sends user-scope INI settings to the temporary folder, so the test neither reads nor changes
    // the settings of the account it runs under. It must come before the QSettings objects that
    // are to use it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsRoot.path());
    // The application names are global to the process and choose which settings are read, so they
    // are kept here and put back at the end.
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("VantorTest"));
    QCoreApplication::setApplicationName(QStringLiteral("KVNetQTTests"));
    const QHostAddress foreign(QStringLiteral("203.0.113.9"));
    {
        cTraceCapture quiet; // the default port may be taken on this machine
        cKVNetTCPServer server(nullptr);
        // With the key not yet written, an address that is neither loopback nor expected is
        // refused.
        EXPECT_FALSE(mManager->IsPeerAllowed(foreign));
    }
    {
        // The block matters: QSettings writes its pending values when it is destroyed, which is
        // before the next server is made.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VantorTest"),
                           QStringLiteral("KVNetQTTests"));
        settings.setValue(QLatin1String(cPeerAddressPolicy::cAcceptFromAnywhereKey), true);
    }
    {
        cTraceCapture quiet;
        cKVNetTCPServer server(nullptr);
        // The same address is now allowed, although the only things that changed are the stored
        // setting and a newly made server.
        EXPECT_TRUE(mManager->IsPeerAllowed(foreign));
    }
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

TEST_F(NetworkConnectionTest, HelloAckOfAnotherVersionLeavesTheConnectionUpButUnwatched)
{
    cFakeUnit unit;
    unit.SetHandshake(cFakeUnit::eHandshake::eWrongVersion);
    cTraceCapture capture;
    const UWORD id = ConnectTo(unit);
    ASSERT_EQ(1, id);
    ASSERT_TRUE(WaitFor([&] { return capture.Contains("CONNECTION HELLO received with version: 2 should be 3"); }));
    // Ten periods more than a watched connection survives. This one was never put under watch, so
    // the aging cannot end it.
    Age(40);
    EXPECT_EQ(0, TimeToLive(id));
    // The condition is never true, so this handles events for 50 ms and gives an unwanted
    // disconnect the time to show.
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(1, mManager->GetNumberOfConnections());
    EXPECT_TRUE(unit.IsOpen());
}

TEST_F(NetworkConnectionTest, IncomingHelloOfAnotherVersionIsRefusedTheUdpChannel)
{
    // Port 0 asks for a free port, so tests do not compete for a fixed one; clients read it back
    // with serverPort().
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(server.isListening());
    cFakeUnit unit;
    unit.SetHandshake(cFakeUnit::eHandshake::eWrongVersion);
    cTraceCapture capture;
    // ConnectTo returns the index of the new socket within the fake unit, so 0 means the first one
    // and not an error code.
    ASSERT_EQ(0, unit.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    ASSERT_TRUE(WaitFor([&] {
        return HasReport(capture, "Connection attmepted from unit using protocol version 2, no UDP connection");
    }));
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(1, mManager->GetNumberOfConnections());
    EXPECT_EQ(0, TimeToLive(1));
    EXPECT_TRUE(unit.UtilPayloads().empty()); // no HELLO-ACK
    EXPECT_TRUE(unit.IsOpen());
}

TEST_F(NetworkConnectionTest, IncomingConnectionAnswersHelloAndCarriesMessages)
{
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    cFakeUnit unit;
    ASSERT_EQ(0, unit.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    // The unit learns this port from the HELLO-ACK, so a value other than 0 means the handshake
    // has reached it.
    ASSERT_TRUE(WaitFor([&] { return unit.PeerUDPPort() != 0; }));
    EXPECT_EQ(char(0x02), unit.UtilPayloads().front()[0]);
    EXPECT_TRUE(WaitFor([&] { return TimeToLive(1) == 30; }));
    // An accepted connection carries the suffix " - Server Side"; one opened by this program is
    // known by the bare host.
    EXPECT_EQ("127.0.0.1 - Server Side", mManager->GetHostStringFromConnectionID(1));

    cProbeObject probe("Local Probe");
    cKVNetMessage message(2);
    message.mConnectionId = 0x0033; // the peer's own id for the connection: replaced on arrival
    message.mDestination = probe.GetHandle();
    message.mSource = 9;
    message.mMethod = PARAMETER_BASE + 1;
    message.SetDataBufferUWORD(0, 0xBEEF);
    unit.SendMessage(message);
    ASSERT_TRUE(WaitFor([&] { return probe.ReceivedWith(PARAMETER_BASE + 1).size() == 1; }));
    // The 0x0033 put in by the sender has become 1, the id of the connection it arrived on.
    // Answers are routed by that id, so the peer's own number must not survive.
    EXPECT_EQ(1, probe.ReceivedWith(PARAMETER_BASE + 1)[0].mConnectionId);
    EXPECT_EQ(0xBEEF, probe.Value(1));

    // Over the UDP channel too.
    message.SetDataBufferUWORD(0, 0xCAFE);
    unit.SendDatagramMessage(message);
    ASSERT_TRUE(WaitFor([&] { return probe.Value(1) == 0xCAFE; }));
    probe.SendValue(1, 9, PARAMETER_BASE, 0x1111);
    cKVNetMessage datagram(2);
    datagram.mConnectionId = 1;
    datagram.mDestination = 9;
    datagram.mSource = probe.GetHandle();
    datagram.mMethod = PARAMETER_BASE + 2;
    datagram.SetDataBufferUWORD(0, 0x2222);
    SyscallSendDatagramMessage(datagram);
    // One value went out with SendValue and one as a datagram. Both are awaited together, as
    // neither has to arrive first.
    EXPECT_TRUE(WaitFor([&] {
        return unit.ReceivedWith(PARAMETER_BASE + 2).size() == 1 && unit.ReceivedWith(PARAMETER_BASE).size() == 1;
    }));
}

// The garbage is dropped and the connection stays up; that its peer sent
// what is not KVNet is told once, and a clean stream tells nothing.
TEST_F(NetworkConnectionTest, GarbageBetweenFramesOnTheStreamIsSkipped)
{
    cFakeUnit unit;
    ASSERT_EQ(1, ConnectTo(unit));
    ASSERT_TRUE(WaitFor([&] { return unit.NumberOfConnections() == 1; }));
    // Told on the reader's thread.
    std::atomic<int> foreign{0};
    std::atomic<int> foreignConnection{0};
    // The direct connection runs the lambda on the reader's thread, which is why both values are
    // atomic.
    QObject::connect(
        mManager, &cNetworkConnection::ForeignData, mManager,
        [&](UWORD connectionId) {
            // Stored before the counter goes up, so a thread that sees the count also sees the id
            // belonging to it.
            foreignConnection = connectionId;
            ++foreign;
        },
        Qt::DirectConnection);
    cProbeObject probe("Local Probe");
    cKVNetMessage message(2);
    message.mDestination = probe.GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(0, 0x0001);
    unit.SendMessage(message);
    ASSERT_TRUE(WaitFor([&] { return probe.ReceivedWith(PARAMETER_BASE).size() == 1; }));
    // The control: a well-formed message has been delivered and nothing was reported.
    EXPECT_EQ(0, foreign.load());

    for (UWORD value : {UWORD(0x0101), UWORD(0x0202)})
    {
        message.SetDataBufferUWORD(0, value);
        // The length is given because the first byte is zero: built from the bare literal, the
        // array would end before it began. Four bytes and the seven letters make 11.
        unit.SendRaw(QByteArray("\x00\x13\xF7\xE7garbage", 11));
        unit.SendMessage(message);
    }
    unit.SendRaw(QByteArray("\x42\x43", 2));
    // One clean message and two that each follow garbage make three, so the decoder found the next
    // frame both times.
    ASSERT_TRUE(WaitFor([&] { return probe.ReceivedWith(PARAMETER_BASE).size() == 3; }));
    EXPECT_EQ(0x0202, probe.Value(0));
    EXPECT_EQ(1, mManager->GetNumberOfConnections());
    // Garbage came before both of the later messages, yet the signal was sent once for the
    // connection.
    EXPECT_EQ(1, foreign.load());
    EXPECT_EQ(1, foreignConnection.load());
}

// A connected unit's 2,000 bad messages, each with its own method: the error
// they raise is printed forty times, and the rest are counted and told, so the
// log keeps every one of them in a few lines; a message after them is taken.
TEST_F(NetworkConnectionTest, ABurstOfBadMessagesFromAUnitGivesAFewLinesAndTheirCount)
{
    cFakeUnit unit;
    ASSERT_EQ(1, ConnectTo(unit));
    ASSERT_TRUE(WaitFor([&] { return unit.NumberOfConnections() == 1; }));
    cProbeObject probe("Local Probe");
    cTraceCapture trace;
    constexpr int cBadMessages = 2000;
    for (int i = 0; i < cBadMessages; ++i)
    {
        cKVNetMessage bad(0);
        bad.mDestination = KVNet::cRouterHandle;
        // Methods run from 0x6000 to 0x67CF, so no two error lines have the same text and the
        // limiter has to recognise them as alike despite the differing number.
        bad.mMethod = static_cast<UWORD>(0x6000 + i);
        unit.SendMessage(bad);
    }
    // Sent last on the same stream, so once the probe has it the bad messages before it have been
    // handled.
    cKVNetMessage after(2);
    after.mDestination = probe.GetHandle();
    after.mMethod = PARAMETER_BASE;
    after.SetDataBufferUWORD(0, 0x0303);
    unit.SendMessage(after);
    ASSERT_TRUE(WaitFor([&] { return probe.ReceivedWith(PARAMETER_BASE).size() == 1; }));
    // Counts still held back are printed only now; without this the sum below would fall short.
    FlushRepeatedTraces();
    const std::string printed = trace.Printed();
    const std::string error = "ERROR: Reg EntrypointMessage unknown method 0x";
    int lines = 0;
    int held = 0;
    std::istringstream text(printed);
    std::string line;
    const std::string heldBack = " lines like it held back";
    while (std::getline(text, line))
    {
        // Searching from position 0 only makes this a test for lines that begin with the error
        // text.
        if (line.rfind(error, 0) != 0)
            continue;
        const std::size_t at = line.find(heldBack);
        if (at == std::string::npos)
        {
            ++lines;
            continue;
        }
        // The position found is the space after the number. With a four-digit number and that
        // space at 50, the search back from 49 finds the space at 45, and the digits are the 50 -
        // 45 - 1 = 4 characters from 46.
        const std::size_t count = line.rfind(' ', at - 1);
        held += std::stoi(line.substr(count + 1, at - count - 1));
    }
    EXPECT_EQ(lines, 40) << printed.substr(0, 3000);
    // Each message must be accounted for once: 40 lines printed and 1960 held back give 2000.
    EXPECT_EQ(lines + held, cBadMessages) << printed.substr(0, 3000);
    EXPECT_EQ(1, mManager->GetNumberOfConnections());
}

TEST_F(NetworkConnectionTest, SubscriptionFromAPeerNamesTheArrivalConnection)
{
    cFakeUnit unit;
    ASSERT_EQ(1, ConnectTo(unit));
    cProbeObject probe("Local Probe");
    sSubscribeRecord record;
    record.mConnectionId = 0x0042; // the subscriber's connection as the peer knows it
    record.mHandle = 55;
    record.mDestinationMethod = PARAMETER_BASE + 3;
    record.mSourceMethod = PARAMETER_BASE + 0;
    cKVNetMessage subscribe;
    subscribe.mDestination = probe.GetHandle();
    subscribe.mSource = 0;
    SetSubscribe(subscribe, record);
    // The manager's side can be connected before the unit has taken up its end, and the unit needs
    // its end to send.
    ASSERT_TRUE(WaitFor([&] { return unit.NumberOfConnections() == 1; }));
    unit.SendMessage(subscribe);
    ASSERT_TRUE(WaitFor([&] { return probe.GetNumberOfInformListItems(PARAMETER_BASE) == 1; }));
    // The change of value is what makes the probe inform its subscribers.
    probe.SetOwnValue(0, 0x7777);
    // The inform comes back over connection 1. Had the 0x0042 in the record been kept, it would
    // have been addressed to a connection that does not exist here.
    ASSERT_TRUE(WaitFor([&] { return unit.ReceivedWith(PARAMETER_BASE + 3).size() == 1; }));
    const cKVNetMessage inform = unit.ReceivedWith(PARAMETER_BASE + 3)[0];
    EXPECT_EQ(55, inform.mDestination);
    EXPECT_EQ(0x7777, inform.GetDataBufferUWORD(0));
}

TEST_F(NetworkConnectionTest, HostFindArrivingFromThePeerIsRefusedNotForwarded)
{
    cFakeUnit unit;
    ASSERT_EQ(1, ConnectTo(unit));
    ASSERT_TRUE(WaitFor([&] { return unit.NumberOfConnections() == 1; }));
    cTraceCapture capture;
    // Made after the unit's own connection is up, so a signal from here on would mean that the
    // find had led to a new connection attempt.
    QSignalSpy counts(mManager, &cNetworkConnection::NumberOfConnectionsChanged);
    const cKVNetMessage find = HostFindRequest();
    unit.SendMessage(find);
    ASSERT_TRUE(WaitFor([&] { return unit.ReceivedWith(M_REPLY_FAIL).size() == 1; }));
    // The failure goes to object 21, the source that FindRequest puts in the message.
    EXPECT_EQ(21, unit.ReceivedWith(M_REPLY_FAIL)[0].mDestination);
    EXPECT_TRUE(capture.Contains("names a host - refused"));
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty()) << "the peer's fault, not this program's";
    EXPECT_EQ(0, counts.count());
    EXPECT_EQ(1, mManager->GetNumberOfConnections());
}

TEST_F(NetworkConnectionTest, FindNamingAHostStillConnectingLeavesTheDispatchLockToOtherThreads)
{
    cFullListener listener;
    ASSERT_TRUE(listener.Full());
    mManager->SetKVNetPort(listener.Port());
    // Long enough for the connect to be still waiting while the second thread asks for the lock.
    mManager->SetConnectTimeoutMs(8000);
    cTraceCapture capture;
    cProbeObject asker("Find Asker");
    const QByteArray name("127.0.0.1/Some Object");
    // Only queued here; the find is delivered by the Pump on the message thread. The length
    // includes the terminating zero.
    Post(KVNet::cRouterHandle, M_REG_FIND_OBJECT, reinterpret_cast<const UBYTE*>(name.constData()), name.size() + 1,
         asker.GetHandle(), KVNet::cLocalConnection);

    // The message thread delivers the find, which starts the connect.
    std::atomic<bool> delivered{false};
    std::thread messageThread([&] {
        Pump();
        delivered = true;
    });
    // Sleeps between checks and handles no Qt events, so this thread does nothing to help the
    // connect along. The last evaluation decides the result when the time runs out.
    const auto waitFor = [](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return condition();
    };
    // Also ends when the find has been delivered, so an attempt that fails early does not cost the
    // full twenty seconds.
    EXPECT_TRUE(waitFor([&] { return mManager->GetNumberOfConnections() == 1 || delivered; }));

    // Another thread, as a user's key does, takes the lock while the connect waits.
    std::atomic<int> connectionsSeen{-1};
    std::atomic<bool> deliveredBeforeLock{false};
    std::thread other([&] {
        cSyscallPollLocker lock;
        // Read while the lock is held: false proves that the lock was given up during the connect
        // and not after it.
        deliveredBeforeLock = delivered.load();
        connectionsSeen = mManager->GetNumberOfConnections();
    });
    EXPECT_TRUE(waitFor([&] { return connectionsSeen != -1; }));
    // Ends the hanging connect early; otherwise the join of the message thread would last until
    // the 8000 ms bound.
    listener.Close();
    other.join();
    messageThread.join();

    EXPECT_FALSE(deliveredBeforeLock) << "the other thread waited for the whole connect";
    EXPECT_EQ(1, connectionsSeen.load()) << "the attempt had ended when the other thread had the lock";
    // The attempt fails, and the asker is told.
    Pump();
    ASSERT_EQ(1u, asker.ReceivedWith(M_REPLY_FAIL).size());
    EXPECT_EQ(0, mManager->GetNumberOfConnections());
}

TEST_F(NetworkConnectionTest, LocalDisconnectSaysByeAndEndsOnce)
{
    cFakeUnit unit;
    cSignalLog log(mManager);
    ASSERT_EQ(1, ConnectTo(unit));
    ASSERT_TRUE(WaitFor([&] { return TimeToLive(1) == 30; }));
    mManager->DisconnectConnectionID(1);
    // A second request to end the same connection, by host this time. It must add neither a BYE
    // nor another disconnected signal.
    mManager->DisconnectFromHost("127.0.0.1");
    ASSERT_TRUE(WaitFor([&] { return unit.ByesReceived() == 1 && !unit.IsOpen(); }));
    EXPECT_EQ((tStrings{"count 1", "disconnected 1 127.0.0.1", "count 0"}), log.Entries());
    EXPECT_EQ(0, TimeToLive(1));
    cTraceCapture capture;
    mManager->DisconnectFromHost("127.0.0.1");
    // The host no longer belongs to a connection, so the request is traced and otherwise ignored.
    EXPECT_TRUE(capture.Contains("Cannot find connection for host: 127.0.0.1"));
}

TEST_F(NetworkConnectionTest, ByeFromThePeerIsAnsweredAndEndsTheConnection)
{
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    cFakeUnit unit;
    cSignalLog log(mManager);
    ASSERT_EQ(0, unit.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    ASSERT_TRUE(WaitFor([&] { return unit.PeerUDPPort() != 0; }));
    unit.SendBye();
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 0; }));
    // The count can reach 0 before the answering BYE has been read by the unit, so it is waited
    // for separately.
    EXPECT_TRUE(WaitFor([&] { return unit.ByesReceived() == 1; }));
    WaitFor([] { return false; }, 50);
    // Still one after the extra 50 ms: the answer is not repeated as the connection closes.
    EXPECT_EQ(1, unit.ByesReceived());
    EXPECT_EQ((tStrings{"count 1", "disconnected 1 127.0.0.1", "count 0"}), log.Entries());
}

// The connection's reader hands HELLO to the connection thread and holds back
// what follows until it is handled: a request in the same write as HELLO is
// answered after the HELLO-ACK, with the UDP channel already set up.
TEST_F(NetworkConnectionTest, RequestInTheSameWriteAsHelloIsAnsweredAfterTheHelloAck)
{
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    // A real bound socket, so that the port named in HELLO exists for the UDP channel.
    QUdpSocket peerUdp;
    ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QTcpSocket peer;
    peer.connectToHost(QHostAddress(QHostAddress::LocalHost), server.serverPort());
    ASSERT_TRUE(peer.waitForConnected(cWaitBoundMs));
    const QByteArray hello = HelloFrame(peerUdp.localPort());
    const cKVNetMessage find = HostFindRequest();
    // Joined into one write, so the request is already behind HELLO in the stream when the server
    // starts to read.
    peer.write(hello + MessageFrame(find));
    cArrivalOrderLog arrivals;
    ASSERT_TRUE(WaitFor([&] {
        arrivals.Feed(peer.readAll());
        return arrivals.mFrames.size() >= 2;
    }));
    // "util 2" is the HELLO-ACK, whose first byte is 0x02. The order is the point of the test, so
    // the whole list is compared.
    EXPECT_EQ((tStrings{"util 2", "message " + std::to_string(M_REPLY_FAIL)}), arrivals.mFrames);
    EXPECT_EQ(30, TimeToLive(1));
}

// With the message pump running, as on a unit and in the program, a request
// that comes in the same write as a new peer's HELLO is answered as soon as
// the pump has it, which may be before the accepting thread has gone on: the
// answer still finds its connection. A few peers, one after another.
TEST_F(NetworkConnectionTest, RequestInTheSameWriteAsHelloIsAnsweredWhileThePumpRuns)
{
    cProbeObject probe("First Asked");
    cSyscallThread pump;
    pump.StartSyscall();
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    QUdpSocket peerUdp;
    ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const QByteArray hello = HelloFrame(peerUdp.localPort());
    const cKVNetMessage find = FindRequest("First Asked");
    for (int peerNumber = 1; peerNumber <= 5; ++peerNumber)
    {
        SCOPED_TRACE(peerNumber);
        QTcpSocket peer;
        peer.connectToHost(QHostAddress(QHostAddress::LocalHost), server.serverPort());
        ASSERT_TRUE(peer.waitForConnected(cWaitBoundMs));
        peer.write(hello + MessageFrame(find));
        // Pushes the bytes out now instead of at the next turn of the event loop.
        peer.flush();
        cArrivalOrderLog arrivals;
        ASSERT_TRUE(WaitUntil([&] {
            arrivals.Feed(peer.readAll());
            return arrivals.mFrames.size() >= 2;
        }));
        // The named object exists in this program, so the answer is M_REPLY_OK, where the find
        // that names a host gets M_REPLY_FAIL.
        EXPECT_EQ((tStrings{"util 2", "message " + std::to_string(M_REPLY_OK)}), arrivals.mFrames);
        peer.abort();
        // The next peer starts from an empty table, so each round meets a newly made connection.
        ASSERT_TRUE(WaitUntil([&] { return mManager->GetNumberOfConnections() == 0; }));
    }
    // The pump's thread ends while the probe and the server still exist; they are destroyed only
    // after this line.
    pump.QuitSyscallAndWait();
}

// A probe that says, to any thread, whether a message has reached it.
class cHeardProbe : public cProbeObject
{
public:
    using cProbeObject::cProbeObject;
    void EntrypointMessage(cKVNetMessage& message) override
    {
        // The base class records the message before the flag is set, so a thread that sees Heard()
        // true finds the record complete.
        cProbeObject::EntrypointMessage(message);
        mHeard = true;
    }
    bool Heard() const { return mHeard; }

private:
    std::atomic<bool> mHeard{false};
};

// A unit this program connects to may ask first, in the write that follows
// its accept, and the pump answers at once, through the connection table.
// The main thread stores the connection only when it next handles its events
// (held off here, as a busy main thread is): nothing the unit sends is read
// before then, so the answer is not lost.
TEST_F(NetworkConnectionTest, RequestAUnitSendsAsWeConnectIsAnsweredOnceTheConnectionIsStored)
{
    cHeardProbe probe("Told First");
    cProbeObject asked("First Asked");
    cSyscallThread pump;
    pump.StartSyscall();
    // Plain sockets, because the unit must answer from a thread without an event loop while the
    // main thread is held up.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ASSERT_EQ(0, ::listen(listener, 1));
    ASSERT_EQ(0, ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length));
    // The unit, on a thread of its own: accepts and asks at once.
    const QByteArray firstWrite =
        MessageFrame(FindRequest("First Asked")) + MessageFrame(ValueMessage(probe.GetHandle(), PARAMETER_BASE + 1, 7));
    // Stays -1 if nobody connects or the accept fails, which the assert after the join turns into
    // a failure.
    std::atomic<int> accepted{-1};
    std::thread unit([&] {
        pollfd waiting{listener, POLLIN, 0};
        // Bounded, so that the thread ends and can be joined even when no connection comes.
        if (::poll(&waiting, 1, cWaitBoundMs) != 1)
            return;
        const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of a SIGPIPE
        // that would end the test program.
        if (socket >= 0)
            ::send(socket, firstWrite.constData(), static_cast<size_t>(firstWrite.size()), MSG_NOSIGNAL);
        accepted = socket;
    });
    mManager->SetKVNetPort(ntohs(address.sin_port));
    ASSERT_NE(nullptr, mManager->NonBlockingOutgoingRemoteConnection("127.0.0.1"));
    QElapsedTimer held;
    held.start();
    // Sleeps without handling events, so the connection cannot be stored meanwhile. If the unit's
    // message is rightly left unread, this runs its full second; if it were read too soon, the
    // loop would end early and the answer would be missed below.
    while (!probe.Heard() && held.elapsed() < 1000)
        QThread::msleep(2);
    unit.join();
    ::close(listener);
    ASSERT_GE(accepted.load(), 0);
    QTcpSocket socket;
    // The Qt socket takes over the descriptor and closes it from here on.
    ASSERT_TRUE(socket.setSocketDescriptor(accepted.load()));
    cArrivalOrderLog arrivals;
    const std::string answer = "message " + std::to_string(M_REPLY_OK);
    // Looks for the answer anywhere in the list, since this program also sends its own HELLO on
    // the connection.
    EXPECT_TRUE(WaitUntil([&] {
        arrivals.Feed(socket.readAll());
        return std::find(arrivals.mFrames.begin(), arrivals.mFrames.end(), answer) != arrivals.mFrames.end();
    }));
    EXPECT_TRUE(WaitUntil([&] { return probe.Heard(); }));
    socket.abort();
    EXPECT_TRUE(WaitUntil([&] { return mManager->GetNumberOfConnections() == 0; }));
    pump.QuitSyscallAndWait();
}

TEST_F(NetworkConnectionTest, MessagesBeforeAByeAreDeliveredAndThoseAfterItInTheSameWriteAreNot)
{
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    cFakeUnit unit;
    ASSERT_EQ(0, unit.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    ASSERT_TRUE(WaitFor([&] { return unit.PeerUDPPort() != 0; }));
    cProbeObject probe("Local Probe");
    // The three frames travel as one block: a message, the BYE, and a message that must be dropped
    // although its bytes have already arrived.
    unit.SendRaw(MessageFrame(ValueMessage(probe.GetHandle(), PARAMETER_BASE, 0x1111)) +
                 cTCPConnection::GetByeMessage() +
                 MessageFrame(ValueMessage(probe.GetHandle(), PARAMETER_BASE + 1, 0x2222)));
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 0 && unit.ByesReceived() == 1; }));
    // Time for a wrongly accepted second message to reach the probe before its absence is checked.
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(1u, probe.ReceivedWith(PARAMETER_BASE).size());
    EXPECT_TRUE(probe.ReceivedWith(PARAMETER_BASE + 1).empty());
}

// A unit may speak first: what it sends as the connection is made is not lost
// as the connection takes the socket over from the Qt socket that made it.
TEST_F(NetworkConnectionTest, MessageAUnitSendsAsTheConnectionIsMadeArrives)
{
    cProbeObject probe("Local Probe");
    QTcpServer unit;
    ASSERT_TRUE(unit.listen(QHostAddress(QHostAddress::LocalHost), 0));
    // Built before the connect, so it can be written the moment the server reports the new
    // connection.
    const QByteArray greeting = MessageFrame(ValueMessage(probe.GetHandle(), PARAMETER_BASE + 2, 0x4321));
    QObject listening;
    QObject::connect(&unit, &QTcpServer::newConnection, &listening, [&] {
        // The pending socket belongs to the server, so it needs no deletion here.
        if (QTcpSocket* socket = unit.nextPendingConnection())
            socket->write(greeting);
    });
    mManager->SetKVNetPort(unit.serverPort());
    const UWORD id = mManager->OutgoingRemoteConnection("127.0.0.1");
    ASSERT_EQ(1, id);
    ASSERT_TRUE(WaitFor([&] { return probe.ReceivedWith(PARAMETER_BASE + 2).size() == 1; }));
    EXPECT_EQ(id, probe.ReceivedWith(PARAMETER_BASE + 2)[0].mConnectionId);
    EXPECT_EQ(0x4321, probe.Value(2));
}

TEST_F(NetworkConnectionTest, SilentPeerWarnsThenIsDeclaredLostWithoutBye)
{
    cFakeUnit unit;
    cSignalLog log(mManager);
    cTraceCapture capture;
    ASSERT_EQ(1, ConnectTo(unit));
    ASSERT_TRUE(WaitFor([&] { return TimeToLive(1) == 30; }));
    Age(4);
    EXPECT_EQ(tStrings{"count 1"}, log.Entries());
    // The fifth silent period, which takes the time to live to 25, raises the warning.
    Age(1);
    EXPECT_EQ((tStrings{"count 1", "low 1 on"}), log.Entries());
    Age(3);
    unit.KeepAliveNow();
    ASSERT_TRUE(WaitFor([&] { return TimeToLive(1) == 30; }));
    // The keep-alive restores the 30 at once, but the warning is withdrawn only at the next aging,
    // which leaves 29.
    Age(1);
    EXPECT_EQ((tStrings{"count 1", "low 1 on", "low 1 off"}), log.Entries());

    // Exactly the 29 periods that are left; the warning comes back on the way down and the loss
    // follows at 0.
    Age(29);
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 0; }));
    EXPECT_EQ((tStrings{"count 1", "low 1 on", "low 1 off", "low 1 on", "lost 1 127.0.0.1", "disconnected 1 127.0.0.1",
                        "count 0"}),
              log.Entries());
    ASSERT_TRUE(WaitFor([&] { return !unit.IsOpen(); }));
    // A peer declared lost is not sent a BYE, although its TCP connection was still open.
    EXPECT_EQ(0, unit.ByesReceived());
    EXPECT_TRUE(HasReport(capture, "Communication lost to unit - 127.0.0.1"));
}

TEST_F(NetworkConnectionTest, KeepAliveFromAnotherPortIsIgnored)
{
    cFakeUnit unit;
    ASSERT_EQ(1, ConnectTo(unit));
    // The unit's knowledge of our UDP port is awaited as well, as the stranger needs it as its
    // target.
    ASSERT_TRUE(WaitFor([&] { return TimeToLive(1) == 30 && unit.PeerUDPPort() != 0; }));
    Age(2);
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The payload is that of a keep-alive and the address is the unit's, so the sending port is
    // all that sets it apart.
    stranger.writeDatagram(UtilFrame(QByteArray(1, 0x03)), QHostAddress(QHostAddress::LocalHost), unit.PeerUDPPort());
    WaitFor([] { return false; }, 100);
    // Still 30 - 2: had the datagram been accepted, the value would be back at 30.
    EXPECT_EQ(28, TimeToLive(1));
    unit.KeepAliveNow();
    EXPECT_TRUE(WaitFor([&] { return TimeToLive(1) == 30; }));
}

TEST_F(NetworkConnectionTest, PeerThatNeverSaysHelloIsClosedAfterTheHandshakeTimeOut)
{
    mManager->SetHandshakeTimeoutMs(150);
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    cFakeUnit silent;
    silent.SetHandshake(cFakeUnit::eHandshake::eSilent);
    cTraceCapture capture;
    ASSERT_EQ(0, silent.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    // An accepted peer takes an id before it has said anything, which is why a silent one has to
    // be timed out.
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 1; }));
    EXPECT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 0 && !silent.IsOpen(); }));
    EXPECT_TRUE(capture.Contains("No handshake from 127.0.0.1 - Server Side"));
}

TEST_F(NetworkConnectionTest, UnitOfAnotherVersionThatAnswersNoHelloAckStaysUpAndCarriesMessages)
{
    // The time-out is for peers that connect to us; a unit we open a connection to is never closed for it.
    mManager->SetHandshakeTimeoutMs(150);
    cFakeUnit unit;
    unit.SetHandshake(cFakeUnit::eHandshake::eOtherVersion);
    cTraceCapture capture;
    const UWORD id = ConnectTo(unit);
    ASSERT_EQ(1, id);
    ASSERT_TRUE(WaitFor([&] { return unit.PeerUDPPort() != 0; })); // our HELLO arrived, unanswered
    // Four times the handshake time-out set above, so a wrongly armed timer would have closed the
    // connection by now.
    WaitFor([] { return false; }, 600);
    EXPECT_EQ(1, mManager->GetNumberOfConnections());
    EXPECT_TRUE(unit.IsOpen());
    EXPECT_FALSE(capture.Contains("No handshake"));
    // More than the 30 periods of a watched connection; without a HELLO-ACK the watch never began.
    Age(40);
    EXPECT_EQ(0, TimeToLive(id));
    EXPECT_EQ(1, mManager->GetNumberOfConnections());

    cProbeObject probe("Local Probe");
    cKVNetMessage message(2);
    message.mDestination = probe.GetHandle();
    message.mSource = 9;
    message.mMethod = PARAMETER_BASE + 1;
    message.SetDataBufferUWORD(0, 0xBEEF);
    unit.SendMessage(message);
    ASSERT_TRUE(WaitFor([&] { return probe.Value(1) == 0xBEEF; }));
    probe.SendValue(id, 9, PARAMETER_BASE + 2, 0x2222);
    ASSERT_TRUE(WaitFor([&] { return unit.ReceivedWith(PARAMETER_BASE + 2).size() == 1; }));
    EXPECT_EQ(0x2222, unit.ReceivedWith(PARAMETER_BASE + 2)[0].GetDataBufferUWORD(0));
}

TEST_F(NetworkConnectionTest, PeerThatVanishesFreesItsId)
{
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    cFakeUnit unit;
    cSignalLog log(mManager);
    ASSERT_EQ(0, unit.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    ASSERT_TRUE(WaitFor([&] { return unit.PeerUDPPort() != 0; }));
    // Closes the socket without a BYE, which is what adds "error" to the entry below.
    unit.Close();
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 0; }));
    EXPECT_EQ((tStrings{"count 1", "disconnected 1 127.0.0.1 error", "count 0"}), log.Entries());
}

TEST_F(NetworkConnectionTest, SeventyFirstConnectionIsRefusedAndAFreedIdIsReused)
{
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    cFakeUnit peers;
    for (int i = 0; i < KVNetTransport::cMaxConnections; ++i)
    {
        ASSERT_EQ(i, peers.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
        // One peer at a time, so that ids are handed out in step with the loop: index 0 gets id 1
        // and index 69 gets id 70.
        ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == i + 1; }));
    }

    cTraceCapture capture;
    // The TCP connect itself succeeds and gives index 70; the refusal shows only when the server
    // then closes the socket.
    ASSERT_EQ(70, peers.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    EXPECT_TRUE(WaitFor([&] { return !peers.IsOpen(70); }));
    EXPECT_EQ(70, mManager->GetNumberOfConnections());
    EXPECT_TRUE(capture.Contains("All availible connections are in use"));
    // Outgoing connections draw on the same ids, so a full table stops them as well.
    EXPECT_EQ(KVNet::cNoConnection, mManager->OutgoingRemoteConnection("127.0.0.1"));
    EXPECT_EQ(70, mManager->GetNumberOfConnections());

    // Id 6 ends; the next connection takes id 6, the lowest free.
    mManager->DisconnectConnectionID(6);
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 69; }));
    EXPECT_EQ(nullptr, mManager->GetConnectionThreadFromConnectionID(6));
    // The index is 71 because the refused socket keeps its place in the fake unit's list; it says
    // nothing about the id, which is 6.
    ASSERT_EQ(71, peers.ConnectTo(QHostAddress(QHostAddress::LocalHost), server.serverPort()));
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 70; }));
    EXPECT_NE(nullptr, mManager->GetConnectionThreadFromConnectionID(6));
    // The id is taken before the connection's thread has set up and traced: wait
    // for its HELLO-ACK, so that nothing it traces is still in flight as the capture ends.
    EXPECT_TRUE(WaitFor([&] { return peers.PeerUDPPort(71) != 0; }));
    EXPECT_TRUE(peers.IsOpen(71));
}

TEST(PeerAddressPolicy, AllowsLoopbackAndListedAddressesComparedAsIPv4)
{
    const QList<QHostAddress> trusted{QHostAddress(QStringLiteral("10.1.2.3"))};
    struct sCase
    {
        const char* mPeer;
        bool mAllowed;
    };
    const sCase cases[] = {
        {"127.0.0.1", true},       {"127.8.9.10", true}, {"::ffff:127.0.0.1", true}, {"10.1.2.3", true},
        {"::ffff:10.1.2.3", true}, {"10.1.2.4", false},  {"192.168.1.3", false},     {"::1", false},
        {"fe80::1", false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mAllowed, cPeerAddressPolicy::IsAllowed(QHostAddress(QString::fromLatin1(c.mPeer)), trusted))
            << c.mPeer;
    // An address that was never set matches nothing.
    EXPECT_FALSE(cPeerAddressPolicy::IsAllowed(QHostAddress(), trusted));
}

TEST(PeerAddressPolicy, ExpectedPeersAndTheAnywhereSetting)
{
    cPeerAddressPolicy policy;
    const QHostAddress unit(QStringLiteral("198.51.100.7"));
    EXPECT_FALSE(policy.IsPeerAllowed(unit));
    policy.ExpectPeer(unit);
    // Expected twice on purpose: the policy counts attempts, so two calls to forget are needed
    // before the address is refused again.
    policy.ExpectPeer(unit);
    EXPECT_TRUE(policy.IsPeerAllowed(QHostAddress(QStringLiteral("::ffff:198.51.100.7"))));
    policy.ForgetExpectedPeer(unit);
    EXPECT_TRUE(policy.IsPeerAllowed(unit)); // still one attempt to it
    policy.ForgetExpectedPeer(unit);
    EXPECT_FALSE(policy.IsPeerAllowed(unit));
    policy.SetAcceptFromAnywhere(true);
    EXPECT_TRUE(policy.IsPeerAllowed(unit));
}

TEST(NetworkConnectionLifetime, NoInstanceAfterDeletionAndSendsDoNothing)
{
    cNetworkConnection::AllowInstanceOf(true);
    ASSERT_NE(nullptr, cNetworkConnection::Instance());
    EXPECT_EQ(cNetworkConnection::Instance(), GetNetworkLayer());
    cNetworkConnection::DeleteInstance();
    // Without this, the next call to Instance() could make a new manager instead of returning
    // null.
    cNetworkConnection::AllowInstanceOf(false);
    cTraceCapture capture;
    EXPECT_EQ(nullptr, cNetworkConnection::Instance());
    EXPECT_TRUE(capture.Contains("Network Connection access after destruction"));
    EXPECT_EQ(nullptr, GetNetworkLayer());
    cKVNetMessage message(2);
    message.mConnectionId = 1;
    // With no network layer present the message goes nowhere, and the call must simply return.
    SendNetworkMessage(message);
    EXPECT_EQ(KVNet::cNoConnection, NetworkFindConnection("127.0.0.1"));
    // The permission is shared by the whole process, so it is given back for the tests that run
    // after this one.
    cNetworkConnection::AllowInstanceOf(true);
}

// Another program holding the port (a copy of this one under another
// account, say) is a state of the machine: the user reads what happened,
// once for every start of the system that meets it, and no internal error.
TEST(KVNetTCPServer, APortInUseIsToldOnceForWhatItIs_NotAsAnInternalError)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const UWORD port = holder.serverPort();
    cTraceCapture capture;
    // Each server is destroyed before the next is made, so the memory of having told the user
    // cannot lie in the server object.
    for (int start = 0; start < 2; ++start)
    {
        cKVNetTCPServer server(nullptr, port, QHostAddress(QHostAddress::LocalHost));
        EXPECT_FALSE(server.isListening());
    }
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty()) << capture.Printed();
    const std::vector<std::string> told = capture.LoggedAt(EventLogger::eNotification);
    // Two failed starts on the same port, one notification.
    ASSERT_EQ(told.size(), 1u) << capture.Printed();
    EXPECT_EQ(told.front(), "TCP port " + std::to_string(port) +
                                " is in use by another program: units cannot connect to this Qirvo Vantor");

    // Once the port is free again and taken anew, it is told anew.
    holder.close();
    {
        cKVNetTCPServer server(nullptr, port, QHostAddress(QHostAddress::LocalHost));
        // This successful listen is what allows the next failure on the port to be told again.
        EXPECT_TRUE(server.isListening());
    }
    ASSERT_TRUE(holder.listen(QHostAddress(QHostAddress::LocalHost), port));
    cKVNetTCPServer again(nullptr, port, QHostAddress(QHostAddress::LocalHost));
    // One from the first two starts together and one from this start, as the capture has run since
    // the beginning.
    EXPECT_EQ(capture.LoggedAt(EventLogger::eNotification).size(), 2u) << capture.Printed();
}
