#include "KVNet/QT/cTCPConnection.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cNetworkConnection.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Queue storage beyond this is given back once the queue has gone out.
constexpr std::size_t cUnsentCapacityKept = 256 * 1024;
// Bytes already written are cut from the front of the queue once they are this many and half of it.
constexpr std::size_t cUnsentCompactBytes = 64 * 1024;
// A read of at most this many bytes the reader delivers itself (see DeliverPosted).
constexpr std::size_t cDeliverHereBytes = 1024;

// Room for one frame being built: on the stack for the usual small frame, so
// that sending it allocates nothing.
struct sFrameSpace
{
    explicit sFrameSpace(int length)
    {
        if (length > static_cast<int>(sizeof(mSmall)))
        {
            mLarge.reset(new UBYTE[length]);
            mOut = mLarge.get();
        }
    }
    UBYTE mSmall[512];
    std::unique_ptr<UBYTE[]> mLarge;
    UBYTE* mOut = mSmall;
};
}

namespace TCPConnectionHeldSends
{
// How deeply the thread holds its sends.
thread_local int tHoldDepth = 0;
// Connections holding sends, so that a flush with nothing held costs nothing.
std::atomic<int> gHoldingConnections{0};
}

void cTCPConnection::HoldSendsOnThisThread()
{
    ++TCPConnectionHeldSends::tHoldDepth;
}

void cTCPConnection::ReleaseSendsOnThisThread()
{
    if (TCPConnectionHeldSends::tHoldDepth > 0)
        --TCPConnectionHeldSends::tHoldDepth;
}

bool cTCPConnection::AnySendsHeld()
{
    return TCPConnectionHeldSends::gHoldingConnections.load(std::memory_order_acquire) > 0;
}

cTCPConnection::cTCPConnection(int descriptor, UWORD connectionId)
    : mSocketDescriptor(descriptor)
    , mDescriptor(descriptor)
{
    mConnectionId = connectionId;
    if (descriptor >= 0)
    {
        // The reader blocks in recv(); writes never block (MSG_DONTWAIT).
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags >= 0 && (flags & O_NONBLOCK) != 0)
            ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
        const int one = 1;
        ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    }
    // Automatic: a frame left over by another thread is written by the connection thread.
    connect(this, &cTCPConnection::Send, this, &cTCPConnection::Transmit);
}

cTCPConnection::~cTCPConnection()
{
    {
        QMutexLocker lock(&mQueueMutex);
        ClearUnsentLocked();
        DropHeldLocked();
        CloseDescriptorLocked();
    }
    CloseSocket();
}

QHostAddress cTCPConnection::PeerAddress() const
{
    return cKVNetTCPServer::PeerAddressOfDescriptor(mSocketDescriptor);
}

void cTCPConnection::StartReceiving(const QByteArray& alreadyRead)
{
    if (mReader.joinable() || mSocketDescriptor < 0 || mDisconnectBegun)
        return;
    if (!alreadyRead.isEmpty())
        MessageReceived(reinterpret_cast<const UBYTE*>(alreadyRead.constData()),
                        static_cast<ULONG>(alreadyRead.size()));
    if (!mByeRead && !mDisconnectBegun)
        mReader = std::thread([this] { ReadLoop(); });
}

void cTCPConnection::ReadLoop()
{
    char name[16];
    std::snprintf(name, sizeof(name), "KVNetRecv%d", mConnectionId);
    ::pthread_setname_np(::pthread_self(), name);
    mOnReader = true;
    UBYTE chunk[16384];
    for (;;)
    {
        if (mReaderAwake.load(std::memory_order_relaxed))
            LookForBytesAwhile();
        // Awake, the reader found bytes and this recv() takes them at once; what is sent
        // meanwhile waits for it, not for the socket's lock. Asleep, it blocks.
        mReaderReceiving.store(mReaderAwake.load(std::memory_order_relaxed), std::memory_order_relaxed);
        const ssize_t n = ::recv(mSocketDescriptor, chunk, sizeof(chunk), 0);
        const int error = n < 0 ? errno : 0;
        if (n > 0)
        {
            // Awake from here on; the socket is free again for senders to write.
            mReaderAwake.store(true, std::memory_order_relaxed);
            mReaderReceiving.store(false, std::memory_order_relaxed);
            // Every message of the chunk is queued, then delivered here or by the pump, woken once.
            MessageReceived(chunk, static_cast<ULONG>(n));
            DeliverPosted(static_cast<std::size_t>(n));
            if (mByeRead)
                break;
            continue;
        }
        if (error == EINTR)
            continue;
        WriteForSenders(true);
        if (mStopReading.load())
            break;
        if (error == EAGAIN || error == EWOULDBLOCK)
        {
            // Someone made the descriptor non-blocking again: wait for bytes (or the shutdown).
            pollfd waiting{mSocketDescriptor, POLLIN, 0};
            ::poll(&waiting, 1, -1);
            continue;
        }
        // The peer closed (or reset) the socket, or it failed: the connection thread decides.
        mPeerGone = true;
        const int socketError =
            (n == 0 || error == ECONNRESET) ? QAbstractSocket::RemoteHostClosedError : QAbstractSocket::NetworkError;
        QMetaObject::invokeMethod(
            this, [this, socketError] { HandlePeerEnded(socketError); }, Qt::QueuedConnection);
        break;
    }
    // Nothing queued for the reader is left behind when it ends.
    WriteForSenders(true);
}

void cTCPConnection::LookForBytesAwhile()
{
    // poll() does not take the socket's lock, so looking holds up no sender; the
    // shutdown that ends the reader makes the socket readable too. Having written,
    // the reader stays awake for the answer.
    QElapsedTimer awake;
    awake.start();
    pollfd readable{mSocketDescriptor, POLLIN, 0};
    for (;;)
    {
        if (mQueuedForReader.load(std::memory_order_acquire) && WriteForSenders(false))
            awake.restart();
        if (::poll(&readable, 1, 0) != 0 || mStopReading.load(std::memory_order_relaxed))
            return;
        if (awake.nsecsElapsed() >= cSyscallThread::cStayAwakeNs)
            break;
        QThread::yieldCurrentThread();
    }
    WriteForSenders(true);
}

bool cTCPConnection::WriteForSenders(bool goingToSleep)
{
    if (goingToSleep && !mReaderAwake.load(std::memory_order_relaxed))
        return false;
    bool wrote = false;
    bool tell = false;
    {
        // Awake, the reader does not wait for a sender that is writing: it looks again on its next turn.
        std::unique_lock<QMutex> lock(mQueueMutex, std::defer_lock);
        if (goingToSleep)
            lock.lock();
        else if (!lock.try_lock())
            return false;
        if (goingToSleep)
            mReaderAwake.store(false, std::memory_order_relaxed);
        mQueuedForReader.store(false, std::memory_order_relaxed);
        if (mDescriptor < 0 || mTransmitStopped || mUnsentOffset == mUnsent.size())
            return false;
        const std::size_t before = mUnsent.size() - mUnsentOffset;
        DrainLocked();
        const std::size_t left = mUnsent.size() - mUnsentOffset;
        wrote = left < before;
        // The socket is full: looked at again on the next turn, or by the connection thread.
        if (left > 0)
        {
            if (goingToSleep)
                tell = true;
            else
                mQueuedForReader.store(true, std::memory_order_relaxed);
        }
    }
    if (tell)
        Q_EMIT Send();
    return wrote;
}

void cTCPConnection::CloseSocket()
{
    if (mSocketDescriptor < 0)
        return;
    Q_ASSERT(!mReader.joinable() || mReader.get_id() != std::this_thread::get_id());
    {
        QMutexLocker lock(&mHandOverMutex);
        mStopReading = true;
        mHandOverDone.wakeAll();
    }
    // Closing the descriptor would not wake a recv() in progress; shutting the socket down does.
    ::shutdown(mSocketDescriptor, SHUT_RDWR);
    if (mReader.joinable())
        mReader.join();
    ::close(mSocketDescriptor);
    mSocketDescriptor = -1;
}

void cTCPConnection::CloseDescriptorLocked()
{
    // Senders stop here; the socket itself is closed once the reader has ended.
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
    while (mUnsentOffset < mUnsent.size())
    {
        const std::size_t left = mUnsent.size() - mUnsentOffset;
        const int chunk = static_cast<int>(std::min<std::size_t>(left, 1 << 30));
        const int n = WriteSome(mUnsent.data() + mUnsentOffset, chunk);
        if (n < 0)
        {
            // What was queued is dropped; the reading side sees the socket end.
            ClearUnsentLocked();
            return false;
        }
        if (n == 0)
            break;
        mUnsentOffset += static_cast<std::size_t>(n);
    }
    if (mUnsentOffset == mUnsent.size())
        ClearUnsentLocked();
    else if (mUnsentOffset >= cUnsentCompactBytes && mUnsentOffset * 2 >= mUnsent.size())
    {
        mUnsent.erase(mUnsent.begin(), mUnsent.begin() + static_cast<std::ptrdiff_t>(mUnsentOffset));
        mUnsentOffset = 0;
    }
    return true;
}

bool cTCPConnection::AppendUnsentLocked(const UBYTE* bytes, int length)
{
    const bool wasEmpty = mUnsentOffset == mUnsent.size();
    mUnsent.insert(mUnsent.end(), bytes, bytes + length);
    return wasEmpty;
}

void cTCPConnection::ClearUnsentLocked()
{
    mUnsent.clear();
    mUnsentOffset = 0;
    if (mUnsent.capacity() > cUnsentCapacityKept)
        std::vector<UBYTE>().swap(mUnsent);
}

void cTCPConnection::WakePumpForPosted()
{
    if (!mPostedUnwoken)
        return;
    mPostedUnwoken = false;
    if (gRegistryRouter)
        gRegistryRouter->WakeSyscallPump();
}

void cTCPConnection::DeliverPosted(std::size_t bytesRead)
{
    if (!mPostedUnwoken || !gRegistryRouter)
        return;
    mPostedUnwoken = false;
    // A short read is the answer of an exchange (a fader move's round trip):
    // unless the pump is delivering, the reader hands it to the objects
    // itself, as far as they take their parameters on any thread, since the
    // pump would first have to be woken and scheduled, a context switch for
    // every answer. That holds for a pump that stays awake after a delivery,
    // too: on a single core it would only get the answer once it is given the
    // core. A long read is part of a transfer: the pump takes what is queued,
    // and the reader goes on reading while it delivers, as it does with what
    // is left here (the pump busy, the dispatch lock taken).
    const bool deliverHere = bytesRead <= cDeliverHereBytes;
    if (!deliverHere || !gRegistryRouter->DeliverHereIfFree(mStopReading))
        gRegistryRouter->WakeSyscallPump();
}

void cTCPConnection::Queue(const UBYTE* frame, int length)
{
    {
        QMutexLocker lock(&mQueueMutex);
        if (mByeSent || mDescriptor < 0 || mTransmitStopped)
            return;
        if (TCPConnectionHeldSends::tHoldDepth > 0 || !mHeld.empty())
        {
            if (mHeld.empty())
                TCPConnectionHeldSends::gHoldingConnections.fetch_add(1, std::memory_order_acq_rel);
            mHeld.insert(mHeld.end(), frame, frame + length);
            if (mHeld.size() < static_cast<size_t>(cHeldBytes) || !WriteHeldLocked())
                return;
        }
        else if (!SendOrQueueLocked(frame, length))
            return;
    }
    Q_EMIT Send();
}

bool cTCPConnection::SendOrQueueLocked(const UBYTE* bytes, int length)
{
    // Behind bytes already waiting, the bytes join them: the connection thread, or the
    // reader, has been told and writes them all together.
    int written = 0;
    if (mUnsentOffset == mUnsent.size())
    {
        if (mReaderAwake.load(std::memory_order_relaxed) && mReaderReceiving.load(std::memory_order_relaxed))
        {
            AppendUnsentLocked(bytes, length);
            mQueuedForReader.store(true, std::memory_order_release);
            return false;
        }
        written = WriteSome(bytes, length);
        if (written < 0 || written == length)
            return false;
    }
    return AppendUnsentLocked(bytes + written, length - written);
}

bool cTCPConnection::WriteHeldLocked()
{
    if (mHeld.empty())
        return false;
    const bool tell = SendOrQueueLocked(mHeld.data(), static_cast<int>(mHeld.size()));
    DropHeldLocked();
    return tell;
}

void cTCPConnection::QueueHeldLocked()
{
    if (mHeld.empty())
        return;
    AppendUnsentLocked(mHeld.data(), static_cast<int>(mHeld.size()));
    DropHeldLocked();
}

void cTCPConnection::DropHeldLocked()
{
    if (mHeld.empty())
        return;
    mHeld.clear();
    TCPConnectionHeldSends::gHoldingConnections.fetch_sub(1, std::memory_order_acq_rel);
}

void cTCPConnection::FlushHeldSends()
{
    {
        QMutexLocker lock(&mQueueMutex);
        if (mHeld.empty())
            return;
        if (mByeSent || mDescriptor < 0 || mTransmitStopped)
        {
            DropHeldLocked();
            return;
        }
        if (!WriteHeldLocked())
            return;
    }
    Q_EMIT Send();
}

void cTCPConnection::SendMessage(const cKVNetMessage& message)
{
    if (!FitsOneFrame(message))
        return;
    // Built on the caller's thread.
    sFrameSpace space(message.mLength + KVNetTransport::cMessageFrameOverhead);
    Queue(space.mOut, WriteMessageFrame(message, space.mOut));
}

void cTCPConnection::SendMessage(const UBYTE* data, UWORD length)
{
    if (length > KVNetTransport::cMaxUtilPayload)
    {
        KV_ERR("Util message of %d bytes is too long for one frame - not sent", length);
        return;
    }
    sFrameSpace space(length + KVNetTransport::cUtilFrameOverhead);
    Queue(space.mOut, WriteUtilFrame(data, length, space.mOut));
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
    // Frames that follow a BYE, or come while the connection closes, are not delivered.
    if (mByeRead || mStopReading.load(std::memory_order_relaxed))
        return;
    if (!mOnReader)
    {
        PostReceivedMessage(message);
        return;
    }
    PostReceivedMessage(message, false);
    mPostedUnwoken = true;
}

void cTCPConnection::CheckDisconnectMessage(UBYTE* data, UWORD length)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), length);
    if (KVNetTransport::IsByePayload(data, length))
        mByeRead = true;
    if (!mOnReader)
    {
        // Bytes handed over before the reader started are decoded on the connection thread.
        HandleUtilFrame(payload);
        return;
    }
    // The handshake and the close belong to the connection thread; the reader waits for it,
    // or for the close, so that what follows is delivered after this frame has had its effect.
    // What came before it goes to the pump first, and senders write for themselves meanwhile.
    WakePumpForPosted();
    WriteForSenders(true);
    QMutexLocker lock(&mHandOverMutex);
    mHandOverPending = true;
    QMetaObject::invokeMethod(
        this,
        [this, payload] {
            HandleUtilFrame(payload);
            QMutexLocker handedOver(&mHandOverMutex);
            mHandOverPending = false;
            mHandOverDone.wakeAll();
        },
        Qt::QueuedConnection);
    while (mHandOverPending && !mStopReading.load())
        mHandOverDone.wait(&mHandOverMutex);
}

void cTCPConnection::ForeignDataReceived()
{
    if (mForeignDataReported.exchange(true))
        return;
    KV_DIAG("Connection %d: the peer sent data that is not KVNet", mConnectionId);
    if (cNetworkConnection* manager = cNetworkConnection::Published())
        manager->ForeignDataOnConnection(mConnectionId);
}

void cTCPConnection::HandleUtilFrame(const QByteArray& payload)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (mByeReceived || mDisconnectBegun)
        return;
    QByteArray bytes = payload;
    UBYTE* data = reinterpret_cast<UBYTE*>(bytes.data());
    const UWORD length = static_cast<UWORD>(bytes.size());
    if (KVNetTransport::IsByePayload(data, length))
    {
        mByeReceived = true;
        if (!IsByeSent())
            TCPDisconnect(false);
        return;
    }
    UtilMessageReceived(data, length);
}

void cTCPConnection::HandlePeerEnded(int error)
{
    Q_ASSERT(QThread::currentThread() == thread());
    Q_EMIT SocketEnded(error);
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
        KV_UNIT_FAULT("Handshake util message of %d bytes is too short - ignored (connection %d)", length,
                      mConnectionId);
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
            KV_UNIT_FAULT("CONNECTION HELLO received with version: %d should be %d", version,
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
            ClearUnsentLocked();
            return;
        }
        DrainLocked();
        pending = mUnsentOffset < mUnsent.size();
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
        if (mUnsentOffset == mUnsent.size())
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

void cTCPConnection::TCPDisconnect(bool lostComms)
{
    if (mDisconnectBegun)
        return;
    mDisconnectBegun = true;
    mLastDisconnectRequest = lostComms;
    {
        QMutexLocker lock(&mQueueMutex);
        if (!lostComms)
        {
            if (mDescriptor >= 0 && !mTransmitStopped && !mPeerGone.load())
            {
                // What was queued (or held) before the close still goes, ahead of the BYE; bounded, so
                // that a peer that stopped reading cannot hold this thread (and its owner) for long.
                QueueHeldLocked();
                WriteAllLocked(KVNetTransport::cByeFrame, sizeof(KVNetTransport::cByeFrame),
                               KVNetTransport::cByeWriteTimeoutMs);
            }
            mByeSent = true;
        }
        ClearUnsentLocked();
        DropHeldLocked();
        CloseDescriptorLocked();
    }
    CloseSocket();
    mDisconnected = true;
    Q_EMIT TCPConnectionDisconnected();
}
