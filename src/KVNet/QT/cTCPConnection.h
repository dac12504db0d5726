#pragma once

// The TCP endpoint of one connection. Frames are written from the sender's
// thread when nothing waits before them; those sent while the reader is in
// recv() it writes itself once it has decoded what it took, so that sender and
// reader do not fight over the socket; what the socket cannot take is left to
// the connection thread. A reader thread of its own blocks in recv() on the socket and
// decodes what arrives: messages go straight to the router, so that no event
// loop lies in the receive path, and after a short read (an answer) the reader
// delivers them itself unless the pump is delivering, to objects that take their
// parameters on any thread; util frames (HELLO, HELLO-ACK, BYE) and the
// end of the socket are handed to the connection thread, which owns the
// handshake and the close.

#include "KVNet/QT/cConnectionBase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

class QHostAddress;
class QTimer;

class cTCPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    // Takes over the descriptor of a connected socket; it is closed with the connection.
    cTCPConnection(int descriptor, UWORD connectionId);
    ~cTCPConnection() override;

    // Starts the reader thread, once the owner is connected to the signals. Bytes
    // already taken from the socket before the hand-over are decoded first.
    void StartReceiving(const QByteArray& alreadyRead = QByteArray());
    QHostAddress PeerAddress() const;

    void SendMessage(const cKVNetMessage& message) override;
    void SendMessage(const UBYTE* data, UWORD length) override;
    void KVNetMessageReceived(cKVNetMessage& message) override;
    void UtilMessageReceived(UBYTE* data, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override;
    // TCP never damages bytes: the first that no KVNet sender writes is
    // reported to the connection manager, once per connection.
    void ForeignDataReceived() override;

    void SendHello(UWORD udpPort);
    void SendHelloAck(UWORD udpPort);
    // The 7-byte BYE frame, for code that only probes a unit's port.
    static QByteArray GetByeMessage();

    // First call only: closes at once (lost comms) or says BYE, waiting a bounded time for it to go.
    void TCPDisconnect(bool lostComms);
    void SetTransmitStopped() { mTransmitStopped = true; }
    bool IsByeReceived() const { return mByeReceived; }
    // True once BYE came or the close has begun: a socket error then is the peer hanging up, not a fault.
    bool IsClosing() const { return mByeReceived || mDisconnectBegun; }
    bool IsByeSent() const;

    // Sends from a thread that holds them (the message pump, while it
    // delivers a run of messages) are kept and written together, when
    // flushed, when they reach cHeldBytes, or ahead of the BYE; a send from
    // any thread goes behind what is held, so that the order on the wire is
    // kept. Holding nests on the thread.
    static constexpr int cHeldBytes = 8192;
    static void HoldSendsOnThisThread();
    static void ReleaseSendsOnThisThread();
    // True when some connection holds sends.
    static bool AnySendsHeld();
    void FlushHeldSends();
    // True once a HELLO or HELLO-ACK (of any version) has arrived.
    bool HandshakeAnswered() const { return mHandshakeAnswered; }

Q_SIGNALS:
    void Send();
    void TCPConnectionDisconnected();
    void HelloReceived(quint16 remoteUDPPort);
    void HelloAckReceived(quint16 remoteUDPPort);
    // The peer closed the socket or it failed, BYE unsaid; carries a QAbstractSocket::SocketError.
    void SocketEnded(int error);

public Q_SLOTS:
    void Transmit();

private:
    // The reader thread: blocks in recv() until the socket ends or is shut down.
    void ReadLoop();
    // After a read: waits awake, a bounded time, for the socket to have bytes
    // again, writing what senders queued for it while it received.
    void LookForBytesAwhile();
    // On the reader: writes what was queued for it. With `goingToSleep` senders
    // write for themselves again, and what the socket cannot take is left to the
    // connection thread. True when something was written.
    bool WriteForSenders(bool goingToSleep);
    // Writes the bytes now, or queues them behind what waits or for the reader
    // while it receives; under mQueueMutex. True when the connection thread must be told of
    // what was left.
    bool SendOrQueueLocked(const UBYTE* bytes, int length);
    // Wakes the reader with shutdown(), waits for it and only then closes the descriptor.
    void CloseSocket();
    // On the connection thread, in the order the reader found them.
    void HandleUtilFrame(const QByteArray& payload);
    void HandlePeerEnded(int error);
    // Sends the frame at once from the caller's thread when nothing waits before it
    // and the reader is not receiving; what the socket cannot take now is queued for the
    // connection thread.
    void Queue(const UBYTE* frame, int length);
    // Writes what is queued, all of it in one write, until done or the socket
    // is full; under mQueueMutex. False on a write error.
    bool DrainLocked();
    // Puts bytes at the back of the queue; under mQueueMutex. True when the
    // queue was empty, so that the connection thread must be told.
    bool AppendUnsentLocked(const UBYTE* bytes, int length);
    void ClearUnsentLocked();
    // Wakes the pump once for the messages the reader queued since it last did.
    void WakePumpForPosted();
    // Delivers the messages the reader queued since it last did: on the
    // reader, after a short read unless the pump is delivering, as far as they go to
    // objects that take their parameters on any thread, and the rest by the
    // pump, woken for them.
    void DeliverPosted(std::size_t bytesRead);
    // Writes what the socket takes now without blocking: the count, or -1 on an error.
    int WriteSome(const UBYTE* bytes, int length);
    // Drains the queue and writes the bytes, waiting at most until the deadline; under mQueueMutex.
    bool WriteAllLocked(const UBYTE* bytes, int length, qint64 deadlineMs);
    void CloseDescriptorLocked();
    // Writes what is held, queueing what the socket cannot take now; under
    // mQueueMutex. True when the connection thread must be told of what was left.
    bool WriteHeldLocked();
    // Puts what is held at the back of the queue; under mQueueMutex.
    void QueueHeldLocked();
    void DropHeldLocked();

    // Owned; closed only once the reader has ended, so that its number cannot be reused under it.
    int mSocketDescriptor = -1;
    mutable QMutex mQueueMutex;
    // Frames are written to the descriptor directly, so that sending from any
    // thread goes out at once and in order.
    int mDescriptor = -1; // guarded by mQueueMutex; -1 once closing
    // Frames the socket could not take yet, back to back, from mUnsentOffset on: one
    // buffer, so that queueing a frame allocates nothing and the queue goes in one write.
    std::vector<UBYTE> mUnsent;    // guarded by mQueueMutex
    std::size_t mUnsentOffset = 0; // guarded by mQueueMutex
    std::vector<UBYTE> mHeld;      // guarded by mQueueMutex: frames held, in order
    bool mByeSent = false;         // guarded by mQueueMutex
    bool mByeReceived = false;     // connection thread only
    bool mByeRead = false;         // reader thread only: nothing after BYE is delivered
    bool mOnReader = false;        // reader thread only: true in the reader's loop
    bool mPostedUnwoken = false;   // reader thread only: messages posted, the pump not yet woken
    // Set by the reader when it has read and stays awake; cleared by it only under
    // mQueueMutex, once it has written what was queued for it.
    std::atomic<bool> mReaderAwake{false};
    // Set while the awake reader takes bytes from the socket. Then senders queue
    // their frames and the reader writes them once it has decoded what it took,
    // so that sender and reader do not fight over the socket's lock, and frames
    // sent meanwhile go together in one write.
    std::atomic<bool> mReaderReceiving{false};
    std::atomic<bool> mQueuedForReader{false}; // frames wait for the reader
    std::thread mReader;
    // A util frame handed to the connection thread holds the frames after it back until
    // it is handled, so that a message after HELLO finds the UDP channel set up.
    QMutex mHandOverMutex;
    QWaitCondition mHandOverDone;
    bool mHandOverPending = false;         // guarded by mHandOverMutex
    std::atomic<bool> mStopReading{false}; // written under mHandOverMutex
    std::atomic<bool> mPeerGone{false};    // the socket ended under the reader
    std::atomic<bool> mTransmitStopped{false};
    bool mHandshakeAnswered = false;
    std::atomic<bool> mForeignDataReported{false};
    QTimer* mRetryTimer = nullptr; // connection thread only
};
