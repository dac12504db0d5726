#include "KVNet/QT/cTCPConnection.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/KVNetTransport.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <sys/socket.h>

cTCPConnection::cTCPConnection(QTcpSocket& socket, UWORD connectionId)
    : mSocket(socket)
{
    // A descriptor of our own for the same socket: the Qt socket may close its
    // descriptor on its thread at any moment, and a number closed there could be
    // reused by another socket while a sender here still holds it.
    const int descriptor = static_cast<int>(socket.socketDescriptor());
    if (descriptor >= 0)
        mDescriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    mConnectionId = connectionId;
    // Automatic: a frame left over by another thread is written by the connection thread.
    connect(this, &cTCPConnection::Send, this, &cTCPConnection::Transmit);
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
}

cTCPConnection::~cTCPConnection()
{
    QMutexLocker lock(&mQueueMutex);
    mSendQueue.clear();
    CloseDescriptorLocked();
}

void cTCPConnection::CloseDescriptorLocked()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
    mDescriptor = -1;
}

bool cTCPConnection::IsByeSent() const
{
    QMutexLocker lock(&mQueueMutex);
    return mByeSent;
}

int cTCPConnection::WriteSome(const UBYTE* bytes, int length)
{
    for (;;)
    {
        const ssize_t n = ::send(mDescriptor, bytes, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0)
            return static_cast<int>(n);
        if (errno == EINTR)
            continue;
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
    }
}

bool cTCPConnection::DrainLocked()
{
    while (!mSendQueue.empty())
    {
        sQueuedFrame& front = mSendQueue.front();
        const int n = WriteSome(front.mBytes.get() + front.mOffset, front.mLength - front.mOffset);
        if (n < 0)
        {
            // The frame is dropped; the reading side sees the socket end.
            mSendQueue.clear();
            return false;
        }
        front.mOffset += n;
        if (front.mOffset < front.mLength)
            return true;
        mSendQueue.pop_front();
    }
    return true;
}

void cTCPConnection::Queue(const UBYTE* frame, int length)
{
    {
        QMutexLocker lock(&mQueueMutex);
        if (mByeSent || mDescriptor < 0 || mTransmitStopped)
            return;
        int written = 0;
        if (mSendQueue.empty())
        {
            written = WriteSome(frame, length);
            if (written < 0 || written == length)
                return;
        }
        std::unique_ptr<UBYTE[]> copy(new UBYTE[length]);
        std::memcpy(copy.get(), frame, static_cast<size_t>(length));
        mSendQueue.push_back(sQueuedFrame{std::move(copy), length, written});
    }
    Q_EMIT Send();
}

void cTCPConnection::SendMessage(const cKVNetMessage& message)
{
    if (!FitsOneFrame(message))
        return;
    // Built on the caller's thread; small frames need no allocation.
    const int frameLength = message.mLength + KVNetTransport::cMessageFrameOverhead;
    UBYTE small[512];
    std::unique_ptr<UBYTE[]> large;
    UBYTE* out = small;
    if (frameLength > static_cast<int>(sizeof(small)))
    {
        large.reset(new UBYTE[frameLength]);
        out = large.get();
    }
    Queue(out, WriteMessageFrame(message, out));
}

void cTCPConnection::SendMessage(const UBYTE* data, UWORD length)
{
    if (length > KVNetTransport::cMaxUtilPayload)
    {
        KV_ERR("Util message of %d bytes is too long for one frame - not sent", length);
        return;
    }
    const int frameLength = length + KVNetTransport::cUtilFrameOverhead;
    std::unique_ptr<UBYTE[]> frame(new UBYTE[frameLength]);
    WriteUtilFrame(data, length, frame.get());
    Queue(frame.get(), frameLength);
}

void cTCPConnection::SendHello(UWORD udpPort)
{
    const UBYTE hello[KVNetTransport::cHelloLength] = {KVNetTransport::cUtilHello, KVNetTransport::cProtocolVersion,
                                                       static_cast<UBYTE>(udpPort >> 8),
                                                       static_cast<UBYTE>(udpPort & 0xFF)};
    SendMessage(hello, KVNetTransport::cHelloLength);
}

void cTCPConnection::SendHelloAck(UWORD udpPort)
{
    const UBYTE ack[KVNetTransport::cHelloLength] = {KVNetTransport::cUtilHelloAck, KVNetTransport::cProtocolVersion,
                                                     static_cast<UBYTE>(udpPort >> 8),
                                                     static_cast<UBYTE>(udpPort & 0xFF)};
    SendMessage(ack, KVNetTransport::cHelloLength);
}

QByteArray cTCPConnection::GetByeMessage()
{
    return QByteArray(reinterpret_cast<const char*>(KVNetTransport::cByeFrame), sizeof(KVNetTransport::cByeFrame));
}

void cTCPConnection::KVNetMessageReceived(cKVNetMessage& message)
{
    PostReceivedMessage(message);
}

void cTCPConnection::CheckDisconnectMessage(UBYTE* data, UWORD length)
{
    if (length == sizeof(KVNetTransport::cByePayload) &&
        std::memcmp(data, KVNetTransport::cByePayload, sizeof(KVNetTransport::cByePayload)) == 0)
    {
        mByeReceived = true;
        if (!IsByeSent())
            TCPDisconnect(false);
        return;
    }
    UtilMessageReceived(data, length);
}

void cTCPConnection::UtilMessageReceived(UBYTE* data, UWORD length)
{
    if (length < 1)
        return;
    const UBYTE kind = data[0];
    if (kind != KVNetTransport::cUtilHello && kind != KVNetTransport::cUtilHelloAck)
        return;
    if (length < KVNetTransport::cHelloLength)
    {
        KV_ERR("Handshake util message of %d bytes is too short - ignored (connection %d)", length, mConnectionId);
        return;
    }
    mHandshakeAnswered = true;
    const UBYTE version = data[1];
    const quint16 port = static_cast<quint16>((data[2] << 8) | data[3]);
    if (kind == KVNetTransport::cUtilHelloAck)
    {
        if (version == KVNetTransport::cProtocolVersion)
            Q_EMIT HelloAckReceived(port);
        else
            KV_ERR("CONNECTION HELLO received with version: %d should be %d", version,
                   KVNetTransport::cProtocolVersion);
        return;
    }
    if (version == KVNetTransport::cProtocolVersion)
        Q_EMIT HelloReceived(port);
    else
        KV_DIAG("Connection attmepted from unit using protocol version %d, no UDP connection established", version);
}

void cTCPConnection::Transmit()
{
    bool pending = false;
    {
        QMutexLocker lock(&mQueueMutex);
        if (mTransmitStopped || mDescriptor < 0)
        {
            mSendQueue.clear();
            return;
        }
        DrainLocked();
        pending = !mSendQueue.empty();
    }
    if (!pending)
        return;
    // The socket is full: try again shortly, on this thread.
    if (!mRetryTimer)
    {
        mRetryTimer = new QTimer(this);
        mRetryTimer->setSingleShot(true);
        connect(mRetryTimer, &QTimer::timeout, this, &cTCPConnection::Transmit);
    }
    if (!mRetryTimer->isActive())
        mRetryTimer->start(1);
}

bool cTCPConnection::WriteAllLocked(const UBYTE* bytes, int length, qint64 deadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    int offset = 0;
    for (;;)
    {
        if (!DrainLocked())
            return false;
        if (mSendQueue.empty())
        {
            const int n = WriteSome(bytes + offset, length - offset);
            if (n < 0)
                return false;
            offset += n;
            if (offset == length)
                return true;
        }
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd waiting{mDescriptor, POLLOUT, 0};
        ::poll(&waiting, 1, static_cast<int>(left));
    }
}

void cTCPConnection::Receive()
{
    UBYTE chunk[256];
    while (!mByeReceived && mSocket.bytesAvailable() > 0)
    {
        const qint64 n = mSocket.read(reinterpret_cast<char*>(chunk), sizeof(chunk));
        if (n <= 0)
            break;
        MessageReceived(chunk, static_cast<ULONG>(n));
    }
}

void cTCPConnection::TCPDisconnect(bool lostComms)
{
    if (mDisconnectBegun)
        return;
    mDisconnectBegun = true;
    mLastDisconnectRequest = lostComms;
    if (lostComms)
    {
        {
            QMutexLocker lock(&mQueueMutex);
            mSendQueue.clear();
            CloseDescriptorLocked();
        }
        if (mSocket.isOpen())
            mSocket.abort();
    }
    else
    {
        QMutexLocker lock(&mQueueMutex);
        if (mDescriptor >= 0 && !mTransmitStopped && mSocket.state() == QAbstractSocket::ConnectedState)
        {
            // What was queued before the close still goes, ahead of the BYE; bounded, so that a
            // peer that stopped reading cannot hold this thread (and its owner) for long.
            WriteAllLocked(KVNetTransport::cByeFrame, sizeof(KVNetTransport::cByeFrame),
                           KVNetTransport::cByeWriteTimeoutMs);
        }
        mByeSent = true;
        mSendQueue.clear();
        CloseDescriptorLocked();
    }
    mDisconnected = true;
    Q_EMIT TCPConnectionDisconnected();
}
