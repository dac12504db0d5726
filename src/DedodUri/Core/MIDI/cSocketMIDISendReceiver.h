#pragma once

// One MIDI-over-TCP client: its socket, the buffers between the socket and
// the client's MIDI manager "TCP MIDI Manager %02d", and that manager, which
// handles nothing itself: what the client sends goes off node to the
// engine's "MIDI Manager", and what the engine and the other clients send
// comes back out on the socket.
//
// Threads: the object, its socket and its slots live on the MIDI server
// thread; GetData and SendData are called by the manager on the
// message-pump thread. Each buffer has a lock of its own, held only to copy
// bytes. The manager is created and deleted on the server thread under the
// dispatch lock, so the pump never sees it half built or gone.
//
// Both buffers are bounded. A client that sends more than the manager takes
// (cMaxReceiveBacklog waiting) or stops reading (more than cMaxSendBacklog
// waiting to be written) is closed with a trace. Writes never wait for the
// socket, so no client holds up another.

#include "Common/MIDI/cAbstractMIDISendReceiver.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

QT_BEGIN_NAMESPACE
class QTcpSocket;
QT_END_NAMESPACE

class cMIDIManager;
class cTCPMidiClientManagers;

class cSocketMIDISendReceiver : public QObject, public cAbstractMIDISendReceiver
{
    Q_OBJECT
public:
    // The engine's manager that every client's manager is linked to.
    static constexpr const char* cEngineMIDIManagerName = MIDIManagerProtocol::cName;
    static constexpr UWORD cMIDIManagerParameters = 3;
    // About a second of what the manager reads (1024 bytes a tick).
    static constexpr int cMaxReceiveBacklog = 64 * 1024;
    // Bytes for the client not yet taken by its socket.
    static constexpr int cMaxSendBacklog = 256 * 1024;
    // The socket's own send buffer is kept small, so that a client that stops
    // reading shows in the backlog soon.
    static constexpr int cSocketSendBufferSize = 32 * 1024;

    // Takes over an accepted, connected socket. managers: where the manager
    // is kept while it is registered (none when null).
    cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE slotIndex, cTCPMidiClientManagers* managers = nullptr,
                            QObject* parent = nullptr);
    ~cSocketMIDISendReceiver() override;
    cSocketMIDISendReceiver(const cSocketMIDISendReceiver&) = delete;
    cSocketMIDISendReceiver& operator=(const cSocketMIDISendReceiver&) = delete;

    // Builds the manager "TCP MIDI Manager %02d" and queues its two links
    // (0x1001 and 0x1002, both ways) with the engine's "MIDI Manager"; none
    // once the server's managers have been unregistered.
    void CreateMIDIManager();

    UWORD GetData(UBYTE* buffer) override;
    void SendData(UBYTE* data, UWORD length) override;

    // Server thread: true once the connection has ended.
    bool GetFinished() const;
    // Server thread: ends the connection.
    void Disconnect();

    UBYTE GetSlotIndex() const { return mSlotIndex; }
    cMIDIManager* GetMIDIManager() const { return mMIDIManager; }
    // Received bytes the manager has not taken yet.
    int GetReceiveBacklog() const;

signals:
    // Bytes wait in the send buffer; queued to the server thread.
    void MIDIDataToSend();

private:
    void TCPReadReady();
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);
    // Server thread: the manager goes silent, the buffers are emptied and the
    // socket closed; a reason is traced as an error.
    void Finish(const char* reason);
    bool IsOnOwnThread() const;

    QTcpSocket* mSocket;
    QString mPeer;
    const UBYTE mSlotIndex;
    cMIDIManager* mMIDIManager = nullptr;
    cTCPMidiClientManagers* const mClientManagers;
    std::atomic<bool> mFinished{false};

    mutable QMutex mReceiveLock;
    QByteArray mReceiveBuffer;
    std::atomic<bool> mDataWaiting{false};

    QMutex mSendLock;
    QByteArray mSendBuffer;
    bool mSendOverflow = false;
    // Set while a MIDIDataToSend is on its way, so a burst queues one event.
    std::atomic<bool> mSendQueued{false};
};
