#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cConnectionBase.h"
#include "KVNet/QT/cTCPConnection.h"
#include "KVNet/QT/cUDPConnection.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Records what the codec delivers.
class cRecordingCodec : public cConnectionBase
{
public:
    void SendMessage(const cKVNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void KVNetMessageReceived(cKVNetMessage& message) override { mMessages.push_back(message); }
    void UtilMessageReceived(UBYTE* data, UWORD length) override
    {
        mUtils.emplace_back(reinterpret_cast<const char*>(data), length);
    }
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override { UtilMessageReceived(data, length); }

    void Feed(const QByteArray& bytes)
    {
        MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()), static_cast<ULONG>(bytes.size()));
    }
    // The codec's own buffers, as the next frame will find them.
    const UBYTE* ReceivedPayloadBuffer() { return mReceivedMessage.Data(); }
    const UBYTE* UtilReceiveBuffer() const { return mUtilReceiveBuffer.get(); }
    UWORD UtilReceiveCapacity() const { return mUtilReceiveCapacity; }
    UWORD MessageTransmitCapacity() const { return mMessageTransmitCapacity; }
    UWORD UtilTransmitCapacity() const { return mUtilTransmitCapacity; }

    std::vector<cKVNetMessage> mMessages;
    std::vector<QByteArray> mUtils;
};

cKVNetMessage MakeMessage(UWORD connection, UWORD destination, UWORD source, UWORD method, const QByteArray& payload)
{
    cKVNetMessage message(static_cast<UWORD>(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    for (int i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(i, static_cast<UBYTE>(payload[i]));
    return message;
}

QByteArray Frame(const cKVNetMessage& message)
{
    cRecordingCodec codec;
    const UWORD length = codec.PackageMessage(message);
    return QByteArray(reinterpret_cast<const char*>(codec.MessageTransmitBuffer()), length);
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

QByteArray Ramp(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i * 7 + 1);
    return bytes;
}

// Frames written out byte by byte from the layout, beside the message each stands for.
struct sWireCase
{
    const char* mName;
    cKVNetMessage mMessage;
    QByteArray mBytes;
};

std::vector<sWireCase> WireCases()
{
    std::vector<sWireCase> cases;
    cases.push_back(
        {"three-byte payload", MakeMessage(0x0102, 0x0304, 0x0506, 0x1007, Bytes({0xAB, 0xCD, 0xEF})),
         Bytes({0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x07, 0x00, 0x03, 0xAB, 0xCD, 0xEF, 0xF7})});
    // A length above 255 puts a byte in the high half of the length field.
    cases.push_back(
        {"258-byte payload", MakeMessage(0x00FE, 0x8001, 0x0010, 0x2001, Ramp(258)),
         Bytes({0xF0, 0x00, 0xFE, 0x80, 0x01, 0x00, 0x10, 0x20, 0x01, 0x01, 0x02}) + Ramp(258) + Bytes({0xF7})});
    return cases;
}

// Reads from the socket until `length` bytes have come or the wait's bound has passed.
QByteArray ReadBytes(QTcpSocket& socket, int length)
{
    QByteArray bytes;
    QElapsedTimer timer;
    timer.start();
    while (bytes.size() < length && timer.elapsed() < cWaitBoundMs)
        if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(50))
            bytes += socket.read(length - bytes.size());
    return bytes;
}

QByteArray NextDatagram(QUdpSocket& socket)
{
    QElapsedTimer timer;
    timer.start();
    while (!socket.hasPendingDatagrams() && timer.elapsed() < cWaitBoundMs)
        socket.waitForReadyRead(50);
    return socket.hasPendingDatagrams() ? socket.receiveDatagram().data() : QByteArray();
}

// A TCP connection on loopback whose accepted end is handed to a cTCPConnection,
// as the connection threads hand theirs: no Qt socket reads it any more.
struct sHandedOverSocket
{
    QTcpServer mServer;
    QTcpSocket mPeer;
    int mDescriptor = -1;

    bool Connect()
    {
        if (!mServer.listen(QHostAddress(QHostAddress::LocalHost), 0))
            return false;
        mPeer.connectToHost(QHostAddress(QHostAddress::LocalHost), mServer.serverPort());
        if (!mPeer.waitForConnected(cWaitBoundMs) || !mServer.waitForNewConnection(cWaitBoundMs))
            return false;
        QTcpSocket* accepted = mServer.nextPendingConnection();
        if (!accepted)
            return false;
        mDescriptor = ::dup(static_cast<int>(accepted->socketDescriptor()));
        accepted->abort();
        delete accepted;
        return mDescriptor >= 0;
    }
};

void ExpectSame(const cKVNetMessage& expected, const cKVNetMessage& actual)
{
    EXPECT_EQ(expected.mConnectionId, actual.mConnectionId);
    EXPECT_EQ(expected.mDestination, actual.mDestination);
    EXPECT_EQ(expected.mSource, actual.mSource);
    EXPECT_EQ(expected.mMethod, actual.mMethod);
    ASSERT_EQ(expected.mLength, actual.mLength);
    for (int i = 0; i < expected.mLength; ++i)
        EXPECT_EQ(expected.GetDataBufferUBYTE(i), actual.GetDataBufferUBYTE(i)) << "payload byte " << i;
}
}

TEST(ConnectionBase, EmptyPayloadFrameIsTwelveBytesBigEndian)
{
    const QByteArray frame = Frame(MakeMessage(0x0102, 0x0304, 0x0506, 0x1007, QByteArray()));
    EXPECT_EQ(frame, Bytes({0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x07, 0x00, 0x00, 0xF7}));
}

// The sending and the receiving side are each held to bytes written by hand,
// so that a layout error made the same way on both sides still shows.
TEST(ConnectionBase, FramesWithAPayloadMatchTheLayoutByteForByte)
{
    for (const sWireCase& c : WireCases())
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(c.mBytes.toHex(' ').toStdString(), Frame(c.mMessage).toHex(' ').toStdString());
        cRecordingCodec codec;
        codec.Feed(c.mBytes);
        ASSERT_EQ(1u, codec.mMessages.size());
        ExpectSame(c.mMessage, codec.mMessages[0]);
    }
}

TEST(ConnectionBase, EndpointsPutTheLayoutOnTheWire)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    QTcpSocket peer;
    peer.connectToHost(QHostAddress(QHostAddress::LocalHost), server.serverPort());
    ASSERT_TRUE(peer.waitForConnected(cWaitBoundMs));
    ASSERT_TRUE(server.waitForNewConnection(cWaitBoundMs));
    QTcpSocket* accepted = server.nextPendingConnection();
    ASSERT_NE(nullptr, accepted);

    QUdpSocket udpPeer;
    ASSERT_TRUE(udpPeer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    cUDPConnection udp(7, QHostAddress(QHostAddress::LocalHost));
    udp.SetRemotePortNumber(udpPeer.localPort(), false);
    {
        cTCPConnection tcp(::dup(static_cast<int>(accepted->socketDescriptor())), 7);
        for (const sWireCase& c : WireCases())
        {
            SCOPED_TRACE(c.mName);
            tcp.SendMessage(c.mMessage);
            EXPECT_EQ(c.mBytes.toHex(' ').toStdString(), ReadBytes(peer, c.mBytes.size()).toHex(' ').toStdString());
            udp.SendMessage(c.mMessage);
            EXPECT_EQ(c.mBytes.toHex(' ').toStdString(), NextDatagram(udpPeer).toHex(' ').toStdString());
        }
        tcp.SendHello(0x1234);
        tcp.SendHelloAck(0xC350);
        EXPECT_EQ(
            Bytes({0xE0, 0x00, 0x04, 0x01, 0x03, 0x12, 0x34, 0xE7, 0xE0, 0x00, 0x04, 0x02, 0x03, 0xC3, 0x50, 0xE7}),
            ReadBytes(peer, 16));
        const UBYTE keepAlive = KVNetTransport::cUtilKeepAlive;
        udp.SendMessage(&keepAlive, 1);
        EXPECT_EQ(Bytes({0xE0, 0x00, 0x01, 0x03, 0xE7}), NextDatagram(udpPeer));
    }
    delete accepted;
}

// While a thread holds its sends (the message pump, during a run of
// deliveries) its frames wait and go out together; a frame another thread
// sends meanwhile goes behind them, so the stream keeps the order of the
// sends; held frames that reach the limit go without a flush.
TEST(ConnectionBase, HeldSendsGoOutTogetherInOrder_BehindThemWhatOtherThreadsSend)
{
    sHandedOverSocket socket;
    ASSERT_TRUE(socket.Connect());
    cTCPConnection tcp(socket.mDescriptor, 7);
    const cKVNetMessage first = MakeMessage(7, 0x10, 0x20, 4096, QByteArray("first"));
    const cKVNetMessage second = MakeMessage(7, 0x11, 0x21, 4097, QByteArray("second"));
    const cKVNetMessage other = MakeMessage(7, 0x12, 0x22, 4098, QByteArray("from another thread"));

    cTCPConnection::HoldSendsOnThisThread();
    tcp.SendMessage(first);
    tcp.SendMessage(second);
    EXPECT_TRUE(cTCPConnection::AnySendsHeld());
    std::thread otherThread([&]() { tcp.SendMessage(other); });
    otherThread.join();
    cTCPConnection::ReleaseSendsOnThisThread();
    tcp.FlushHeldSends();
    EXPECT_FALSE(cTCPConnection::AnySendsHeld());
    const QByteArray expected = Frame(first) + Frame(second) + Frame(other);
    EXPECT_EQ(expected.toHex(' ').toStdString(), ReadBytes(socket.mPeer, expected.size()).toHex(' ').toStdString());

    // Past the limit the held frames are written at once.
    const cKVNetMessage large = MakeMessage(7, 0x13, 0x23, 4099, QByteArray(cTCPConnection::cHeldBytes / 2, 'x'));
    cTCPConnection::HoldSendsOnThisThread();
    tcp.SendMessage(large);
    EXPECT_TRUE(cTCPConnection::AnySendsHeld());
    tcp.SendMessage(large);
    EXPECT_FALSE(cTCPConnection::AnySendsHeld());
    cTCPConnection::ReleaseSendsOnThisThread();
    const QByteArray twice = Frame(large) + Frame(large);
    EXPECT_EQ(twice, ReadBytes(socket.mPeer, twice.size()));
}

// A frame the socket takes only part of goes on from the byte where it
// stopped, written by the connection's thread once the peer reads; frames
// sent meanwhile, from any thread, follow it whole and in order.
TEST(ConnectionBase, HalfSentLargestFrameGoesOnWhereItStoppedAndWhatFollowsKeepsItsOrder)
{
    sHandedOverSocket socket;
    ASSERT_TRUE(socket.Connect());
    const int small = 4096;
    ::setsockopt(socket.mDescriptor, SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
    ::setsockopt(static_cast<int>(socket.mPeer.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
    socket.mPeer.setReadBufferSize(small);
    cTCPConnection tcp(socket.mDescriptor, 7);

    cKVNetMessage largest(static_cast<UWORD>(KVNetTransport::cMaxMessagePayload));
    largest.mMethod = 300;
    for (int i = 0; i < KVNetTransport::cMaxMessagePayload; ++i)
        largest.SetDataBufferUBYTE(i, static_cast<UBYTE>(i * 7 + 1));
    const cKVNetMessage after = MakeMessage(7, 0x10, 0x20, 4096, QByteArray("after"));
    const cKVNetMessage other = MakeMessage(7, 0x11, 0x21, 4097, QByteArray("from another thread"));
    tcp.SendMessage(largest);
    tcp.SendMessage(after);
    std::thread otherThread([&]() { tcp.SendMessage(other); });
    otherThread.join();

    const QByteArray expected = Frame(largest) + Frame(after) + Frame(other);
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (received.size() < expected.size() && timer.elapsed() < cWaitBoundMs)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        received += socket.mPeer.readAll();
    }
    ASSERT_EQ(expected.size(), received.size());
    EXPECT_TRUE(expected == received);
}

// While the peer talks the reader is awake and writes what is sent; once it is
// quiet senders write for themselves again. None of it is left for the owning
// thread, which runs no events here, and the bytes on the wire are the frames
// in the order they were sent. Rounds with and without the peer talking
// first, each read in full before the next; the pause only lets the reader
// fall asleep, and nothing waits on it.
TEST(ConnectionBase, FramesSentWhileThePeerTalksGoInOrderWithoutTheOwningThread)
{
    sHandedOverSocket socket;
    ASSERT_TRUE(socket.Connect());
    const int peer = static_cast<int>(socket.mPeer.socketDescriptor());
    cTCPConnection tcp(socket.mDescriptor, 7);
    tcp.StartReceiving();

    const QByteArray talk = Frame(MakeMessage(7, 0x30, 0x40, 4096, QByteArray("talk")));
    int number = 0;
    for (int round = 0; round < 40; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % 4 < 2)
            ASSERT_EQ(talk.size(), ::send(peer, talk.constData(), static_cast<size_t>(talk.size()), MSG_NOSIGNAL));
        else if (round % 4 == 2)
            QThread::msleep(5); // quiet for longer than the reader stays awake: it is asleep when these are sent
        QByteArray expected;
        for (int i = 0; i < 8; ++i)
        {
            const cKVNetMessage message = MakeMessage(7, 0x10, 0x20, 4096, QByteArray::number(number++));
            expected += Frame(message);
            tcp.SendMessage(message);
        }
        QByteArray received;
        char chunk[4096];
        QElapsedTimer timer;
        timer.start();
        while (received.size() < expected.size() && timer.elapsed() < cWaitBoundMs)
        {
            pollfd readable{peer, POLLIN, 0};
            if (::poll(&readable, 1, 50) > 0)
            {
                const ssize_t n = ::recv(peer, chunk, sizeof(chunk), 0);
                if (n <= 0)
                    break;
                received.append(chunk, static_cast<int>(n));
            }
        }
        ASSERT_EQ(expected.size(), received.size());
        ASSERT_TRUE(expected == received);
    }
}

TEST(ConnectionBase, ReaderHandsHelloAndThePeersCloseToTheOwningThreadInOrder)
{
    sHandedOverSocket socket;
    ASSERT_TRUE(socket.Connect());
    cTCPConnection tcp(socket.mDescriptor, 7);
    std::vector<std::string> events;
    const auto note = [&](const std::string& event) {
        EXPECT_EQ(QThread::currentThread(), tcp.thread());
        events.push_back(event);
    };
    QObject::connect(
        &tcp, &cTCPConnection::HelloReceived, &tcp, [&](quint16 port) { note("hello " + std::to_string(port)); },
        Qt::DirectConnection);
    QObject::connect(
        &tcp, &cTCPConnection::SocketEnded, &tcp, [&](int error) { note("ended " + std::to_string(error)); },
        Qt::DirectConnection);
    tcp.StartReceiving();
    socket.mPeer.write(Bytes({0xE0, 0x00, 0x04, 0x01, 0x03, 0xC3, 0x50, 0xE7}));
    socket.mPeer.waitForBytesWritten(cWaitBoundMs);
    socket.mPeer.disconnectFromHost();
    QElapsedTimer timer;
    timer.start();
    while (events.size() < 2 && timer.elapsed() < cWaitBoundMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(
        (std::vector<std::string>{"hello 50000", "ended " + std::to_string(QAbstractSocket::RemoteHostClosedError)}),
        events);
    EXPECT_TRUE(tcp.HandshakeAnswered());
}

// No reader is left blocked in recv(): ending the connection wakes it by
// shutting the socket down, and the peer sees the close.
TEST(ConnectionBase, EndingAConnectionEndsItsBlockedReaderAtOnce)
{
    for (const bool lostComms : {false, true})
    {
        SCOPED_TRACE(lostComms ? "lost comms" : "BYE");
        sHandedOverSocket socket;
        ASSERT_TRUE(socket.Connect());
        QElapsedTimer timer;
        {
            cTCPConnection tcp(socket.mDescriptor, 7);
            tcp.StartReceiving();
            QThread::msleep(20); // the reader is in recv() by now
            timer.start();
            tcp.TCPDisconnect(lostComms);
        }
        // A reader left in recv() would hold the connection's end for ever; the
        // bound only keeps a loaded machine from failing a prompt end.
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_TRUE(socket.mPeer.state() == QAbstractSocket::UnconnectedState ||
                    socket.mPeer.waitForDisconnected(cWaitBoundMs));
        EXPECT_EQ(lostComms ? QByteArray() : cTCPConnection::GetByeMessage(), socket.mPeer.readAll());
    }
}

TEST(ConnectionBase, ByeUtilFrameAndTcpByeMessageAreTheSameSevenBytes)
{
    UBYTE frame[7];
    EXPECT_EQ(7, cConnectionBase::WriteUtilFrame(KVNetTransport::cByePayload, 3, frame));
    const QByteArray expected = Bytes({0xE0, 0x00, 0x03, 0x42, 0x59, 0x45, 0xE7});
    EXPECT_EQ(expected, QByteArray(reinterpret_cast<const char*>(frame), 7));
    EXPECT_EQ(expected, cTCPConnection::GetByeMessage());
}

TEST(ConnectionBase, FrameFedOneByteAtATimeYieldsOneMessage)
{
    const cKVNetMessage sent = MakeMessage(3, 77, 12, 4097, Bytes({0x12, 0x34}));
    const QByteArray frame = Frame(sent);
    cRecordingCodec codec;
    for (char byte : frame)
        codec.Feed(QByteArray(1, byte));
    ASSERT_EQ(1u, codec.mMessages.size());
    ExpectSame(sent, codec.mMessages[0]);
    EXPECT_EQ(cConnectionBase::eHunting, codec.ReceiveState());
}

TEST(ConnectionBase, GarbageAroundAndBetweenFramesIsSkipped)
{
    const cKVNetMessage first = MakeMessage(1, 2, 3, 4096, Bytes({0xAA}));
    const cKVNetMessage second = MakeMessage(5, 6, 7, 300, Bytes({0x01, 0x02, 0x03}));
    cTraceCapture capture;
    cRecordingCodec codec;
    codec.Feed(Bytes({0x00, 0x11, 0xF7, 0xE7}) + Frame(first) + Bytes({0x42, 0x00, 0x99}) + Frame(second) +
               Bytes({0x13, 0x37}));
    ASSERT_EQ(2u, codec.mMessages.size());
    ExpectSame(first, codec.mMessages[0]);
    ExpectSame(second, codec.mMessages[1]);
    EXPECT_TRUE(codec.mUtils.empty());
    EXPECT_FALSE(capture.Contains("ERROR"));
}

TEST(ConnectionBase, PayloadWithFrameBytesArrivesUnchanged)
{
    const cKVNetMessage sent = MakeMessage(0xF0F0, 0xE0E7, 0xF7F7, 0xE0F0, Bytes({0xF0, 0xF7, 0xE0, 0xE7, 0xF0}));
    cRecordingCodec codec;
    codec.Feed(Frame(sent));
    ASSERT_EQ(1u, codec.mMessages.size());
    ExpectSame(sent, codec.mMessages[0]);
}

TEST(ConnectionBase, WrongEndByteDropsFrameAndAStartByteThereBeginsTheNext)
{
    const cKVNetMessage broken = MakeMessage(1, 2, 3, 4096, Bytes({0x10, 0x20}));
    const cKVNetMessage next = MakeMessage(9, 8, 7, 4097, Bytes({0x30}));
    QByteArray damaged = Frame(broken);
    damaged.chop(1); // the end byte is replaced by the next frame's start byte
    cTraceCapture capture;
    cRecordingCodec codec;
    codec.Feed(damaged + Frame(next));
    ASSERT_EQ(1u, codec.mMessages.size());
    ExpectSame(next, codec.mMessages[0]);
    EXPECT_EQ(1, capture.CountPrinted("Invalid KVNetMessage Data Packet! - No message delimiter"));
}

TEST(ConnectionBase, UtilFrameWithWrongEndIsDroppedWithTrace)
{
    cTraceCapture capture;
    cRecordingCodec codec;
    codec.Feed(Bytes({0xE0, 0x00, 0x01, 0x03, 0x00}) + Bytes({0xE0, 0x00, 0x01, 0x03, 0xE7}));
    ASSERT_EQ(1u, codec.mUtils.size());
    EXPECT_EQ(Bytes({0x03}), codec.mUtils[0]);
    EXPECT_EQ(1, capture.CountPrinted("Invalid Util Data Packet! - No message delimiter"));
}

// A length no sender can frame is refused at once: the receiver hunts on
// instead of swallowing up to 64 KB of what follows.
TEST(ConnectionBase, ImpossibleLengthIsRefusedAndTheReceiverResynchronises)
{
    const cKVNetMessage good = MakeMessage(1, 2, 3, 4096, Bytes({0x55, 0x66}));
    struct sCase
    {
        const char* mName;
        QByteArray mHeader;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"message length 65524", Bytes({0xF0, 0, 1, 0, 2, 0, 3, 0x10, 0, 0xFF, 0xF4}), "KVNetMessage Data Packet"},
        {"message length 65535", Bytes({0xF0, 0, 1, 0, 2, 0, 3, 0x10, 0, 0xFF, 0xFF}), "KVNetMessage Data Packet"},
        {"util length 65532", Bytes({0xE0, 0xFF, 0xFC}), "Util Data Packet"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCapture capture;
        cRecordingCodec codec;
        codec.Feed(c.mHeader + Frame(good));
        ASSERT_EQ(1u, codec.mMessages.size());
        ExpectSame(good, codec.mMessages[0]);
        EXPECT_EQ(1, capture.CountPrinted(c.mTrace));
    }
}

TEST(ConnectionBase, LargestPayloadIsFramedAndOneMoreIsRefusedWhenSent)
{
    cKVNetMessage largest(static_cast<UWORD>(KVNetTransport::cMaxMessagePayload));
    largest.mMethod = 300;
    largest.SetDataBufferUBYTE(KVNetTransport::cMaxMessagePayload - 1, 0x7E);
    cRecordingCodec codec;
    const QByteArray frame = Frame(largest);
    EXPECT_EQ(65535, frame.size());
    codec.Feed(frame);
    ASSERT_EQ(1u, codec.mMessages.size());
    EXPECT_EQ(0x7E, codec.mMessages[0].GetDataBufferUBYTE(KVNetTransport::cMaxMessagePayload - 1));

    cTraceCapture capture;
    cKVNetMessage tooLong(static_cast<UWORD>(KVNetTransport::cMaxMessagePayload + 1));
    EXPECT_EQ(0, codec.PackageMessage(tooLong));
    std::vector<UBYTE> utilPayload(KVNetTransport::cMaxUtilPayload + 1);
    EXPECT_EQ(0, codec.PackageUtilMessage(utilPayload.data(), static_cast<UWORD>(utilPayload.size())));
    EXPECT_EQ(2, capture.CountPrinted("too long for one frame"));
}

TEST(ConnectionBase, BuffersPersistAndOnlyGrow)
{
    cRecordingCodec codec;

    // Receiving: a shorter frame is stored where the longer one was.
    codec.Feed(Frame(MakeMessage(1, 2, 3, 4, QByteArray(300, 'x'))));
    const UBYTE* payload = codec.ReceivedPayloadBuffer();
    codec.Feed(Frame(MakeMessage(1, 2, 3, 4, QByteArray(2, 'y'))));
    ASSERT_EQ(2u, codec.mMessages.size());
    EXPECT_EQ(2, codec.mMessages[1].mLength);
    EXPECT_EQ('y', codec.mMessages[1].GetDataBufferUBYTE(1));
    EXPECT_EQ(payload, codec.ReceivedPayloadBuffer());

    codec.Feed(Bytes({0xE0, 0x00, 0x0A}) + QByteArray(10, 'u') + Bytes({0xE7}));
    const UBYTE* util = codec.UtilReceiveBuffer();
    codec.Feed(Bytes({0xE0, 0x00, 0x03, 0x01, 0x02, 0x03, 0xE7}));
    EXPECT_EQ(util, codec.UtilReceiveBuffer());
    EXPECT_EQ(10, codec.UtilReceiveCapacity());
    codec.Feed(Bytes({0xE0, 0x00, 0x14}) + QByteArray(20, 'v') + Bytes({0xE7}));
    EXPECT_EQ(20, codec.UtilReceiveCapacity());
    ASSERT_EQ(3u, codec.mUtils.size());
    EXPECT_EQ(Bytes({0x01, 0x02, 0x03}), codec.mUtils[1]);
    EXPECT_EQ(QByteArray(20, 'v'), codec.mUtils[2]);

    // Sending: the transmit buffers are reused for shorter frames and grow for longer ones.
    EXPECT_EQ(312, codec.PackageMessage(MakeMessage(1, 2, 3, 4, QByteArray(300, 'x'))));
    const UBYTE* transmit = codec.MessageTransmitBuffer();
    EXPECT_EQ(14, codec.PackageMessage(MakeMessage(1, 2, 3, 4, QByteArray(2, 'y'))));
    EXPECT_EQ(transmit, codec.MessageTransmitBuffer());
    EXPECT_EQ(312, codec.MessageTransmitCapacity());
    EXPECT_EQ(Bytes({0x00, 0x02, 0x79, 0x79, 0xF7}),
              QByteArray(reinterpret_cast<const char*>(codec.MessageTransmitBuffer()) + 9, 5));
    EXPECT_EQ(412, codec.PackageMessage(MakeMessage(1, 2, 3, 4, QByteArray(400, 'z'))));
    EXPECT_EQ(412, codec.MessageTransmitCapacity());

    const QByteArray ten(10, 'k');
    EXPECT_EQ(14, codec.PackageUtilMessage(reinterpret_cast<const UBYTE*>(ten.constData()), 10));
    const UBYTE* utilTransmit = codec.UtilTransmitBuffer();
    EXPECT_EQ(5, codec.PackageUtilMessage(reinterpret_cast<const UBYTE*>(ten.constData()), 1));
    EXPECT_EQ(utilTransmit, codec.UtilTransmitBuffer());
    EXPECT_EQ(14, codec.UtilTransmitCapacity());
}

// Replays the fuzzing corpus: none of it may crash, read out of bounds or
// leave the receiver unable to take a good frame afterwards.
TEST(ConnectionBase, FuzzCorpusReplaysCleanly)
{
    const QDir corpus(SourcePath(VANTOR_FUZZ_CORPUS_DIR));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    const cKVNetMessage good = MakeMessage(1, 2, 3, 4096, Bytes({0x01, 0x02}));
    for (const QString& name : files)
    {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        cTraceCapture capture;
        cRecordingCodec codec;
        codec.Feed(file.readAll());
        codec.mMessages.clear();
        // Whatever state it was left in, an end byte and a good frame bring it back.
        codec.Feed(QByteArray(70000, '\0') + Frame(good));
        ASSERT_FALSE(codec.mMessages.empty());
        ExpectSame(good, codec.mMessages.back());
    }
}
