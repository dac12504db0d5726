#pragma once

// The TCP endpoint of one connection: frames queued from any thread are
// written by the connection thread; received bytes are decoded there and
// posted to the router, util frames carry HELLO, HELLO-ACK and BYE.

#include "KVNet/QT/cConnectionBase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <deque>
#include <memory>

class QTcpSocket;
class QTimer;

class cTCPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    cTCPConnection(QTcpSocket& socket, UWORD connectionId);
    ~cTCPConnection() override;

    void SendMessage(const cKVNetMessage& message) override;
    void SendMessage(const UBYTE* data, UWORD length) override;
    void KVNetMessageReceived(cKVNetMessage& message) override;
    void UtilMessageReceived(UBYTE* data, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override;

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
    // True once a HELLO or HELLO-ACK (of any version) has arrived.
    bool HandshakeAnswered() const { return mHandshakeAnswered; }

Q_SIGNALS:
    void Send();
    void TCPConnectionDisconnected();
    void HelloReceived(quint16 remoteUDPPort);
    void HelloAckReceived(quint16 remoteUDPPort);

public Q_SLOTS:
    void Transmit();
    void Receive();

private:
    // Sends the frame at once from the caller's thread when nothing waits before it;
    // what the socket cannot take now is queued for the connection thread.
    void Queue(const UBYTE* frame, int length);
    // Writes queued frames until done or the socket is full; under mQueueMutex. False on a write error.
    bool DrainLocked();
    // Writes what the socket takes now without blocking: the count, or -1 on an error.
    int WriteSome(const UBYTE* bytes, int length);
    // Drains the queue and writes the bytes, waiting at most until the deadline; under mQueueMutex.
    bool WriteAllLocked(const UBYTE* bytes, int length, qint64 deadlineMs);
    void CloseDescriptorLocked();

    struct sQueuedFrame
    {
        std::unique_ptr<UBYTE[]> mBytes;
        int mLength;
        int mOffset;
    };

    QTcpSocket& mSocket;
    mutable QMutex mQueueMutex;
    // Frames are written to the descriptor directly, so that sending from any
    // thread goes out at once and in order; the Qt socket only reads.
    int mDescriptor = -1;                // guarded by mQueueMutex; -1 once closing
    std::deque<sQueuedFrame> mSendQueue; // guarded by mQueueMutex
    bool mByeSent = false;               // guarded by mQueueMutex
    bool mByeReceived = false;           // connection thread only
    std::atomic<bool> mTransmitStopped{false};
    bool mHandshakeAnswered = false;
    QTimer* mRetryTimer = nullptr; // connection thread only
};
