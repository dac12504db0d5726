/*
 * Carries MIDI bytes between one TCP client's socket and its MIDI manager, which run on different
 * threads. Received bytes are appended to a locked buffer that GetData empties in portions;
 * SendData fills a second buffer and queues a signal, so that the socket is written on its own
 * thread. Overflow, a refused write, a lost connection and a requested disconnect all end in
 * Finish, which acts once. The manager outlives that and is deleted only by the destructor.
 */
#include "DedodUri/Core/MIDI/cSocketMIDISendReceiver.h"

#include "Common/MIDI/cMIDIManager.h"
#include "DedodUri/Core/MIDI/cTCPMidiServerThread.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <unistd.h>

cSocketMIDISendReceiver::cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE slotIndex,
                                                 cTCPMidiClientManagers* managers, QObject* parent)
    : QObject(parent)
    , mSocket(new QTcpSocket(this))
    , mSlotIndex(slotIndex)
    , mClientManagers(managers)
{
    // On failure the descriptor is closed here and no signals are connected; mFinished then keeps
    // the other methods from using the socket.
    if (!mSocket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
    {
        KV_ERR("TCP MIDI client %d: the accepted socket cannot be used: %s", mSlotIndex,
               qPrintable(mSocket->errorString()));
        mFinished = true;
        ::close(static_cast<int>(socketDescriptor));
        return;
    }
    mPeer = mSocket->peerAddress().toString();
    // MIDI messages are small: each goes out at once.
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    mSocket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, cSocketSendBufferSize);
    // What the socket may hold beyond our own backlog.
    mSocket->setReadBufferSize(cMaxReceiveBacklog);

    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QTcpSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    // SendData runs on another thread, so the call has to be queued to reach the socket's thread.
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);
}

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    // The socket is a child and is destroyed after this destructor body; a state change at that
    // point must not call back into a half-destroyed object.
    mSocket->disconnect(this);
    mFinished = true;
    if (mMIDIManager)
    {
        cSyscallPollLocker lock;
        // Taken off the list before it is deleted, so the list never holds a dangling pointer.
        if (mClientManagers)
            mClientManagers->Remove(mMIDIManager);
        delete mMIDIManager;
        mMIDIManager = nullptr;
    }
}

bool cSocketMIDISendReceiver::IsOnOwnThread() const
{
    return QThread::currentThread() == thread();
}

void cSocketMIDISendReceiver::CreateMIDIManager()
{
    Q_ASSERT(IsOnOwnThread());
    // A socket that could not be taken over gets no manager; its slot is freed at the next connection.
    if (mMIDIManager || mFinished)
        return;
    char name[32];
    std::snprintf(name, sizeof(name), "TCP MIDI Manager %02d", mSlotIndex);
    cSyscallPollLocker lock;
    if (mClientManagers && !mClientManagers->MayAdd())
    {
        Finish("the engine it would be linked to has gone");
        return;
    }
    mMIDIManager = new cMIDIManager(name, this, cMIDIManagerParameters);
    if (mClientManagers)
        mClientManagers->Add(mMIDIManager);
    // Each off-node method is linked to the same method of the engine's manager.
    for (UWORD method : {cMIDIManager::cOffNodeMethod, cMIDIManager::cSecondOffNodeMethod})
        CreateAssignmentsUtility(name, method, cEngineMIDIManagerName, method, true, 0, 0);
}

UWORD cSocketMIDISendReceiver::GetData(UBYTE* buffer)
{
    // Lets an idle poll return without taking the lock.
    if (!mDataWaiting.load(std::memory_order_acquire))
        return 0;
    QMutexLocker lock(&mReceiveLock);
    // The caller's buffer must hold cMaxReceiveLength bytes. What does not fit stays queued with
    // mDataWaiting still set: at 1024 bytes a call, 2500 waiting bytes leave as 1024, 1024 and
    // 452.
    const int count = std::min(mReceiveBuffer.size(), cMaxReceiveLength);
    std::memcpy(buffer, mReceiveBuffer.constData(), static_cast<size_t>(count));
    mReceiveBuffer.remove(0, count);
    mDataWaiting.store(!mReceiveBuffer.isEmpty(), std::memory_order_release);
    return static_cast<UWORD>(count);
}

void cSocketMIDISendReceiver::SendData(UBYTE* data, UWORD length)
{
    if (mFinished || length == 0)
        return;
    {
        QMutexLocker lock(&mSendLock);
        // A block that does not fit is dropped whole, since part of it would break a MIDI message.
        // The client is not closed here because Finish must run on the server thread; TCPSendReady
        // sees the flag and does it.
        if (mSendBuffer.size() + int(length) > cMaxSendBacklog)
            mSendOverflow = true;
        else
            mSendBuffer.append(reinterpret_cast<const char*>(data), length);
    }
    if (!mSendQueued.exchange(true))
        emit MIDIDataToSend();
}

int cSocketMIDISendReceiver::GetReceiveBacklog() const
{
    QMutexLocker lock(&mReceiveLock);
    return mReceiveBuffer.size();
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    Q_ASSERT(IsOnOwnThread());
    if (mFinished)
        return;
    const QByteArray bytes = mSocket->readAll();
    if (bytes.isEmpty())
        return;
    bool overflow = false;
    {
        QMutexLocker lock(&mReceiveLock);
        overflow = mReceiveBuffer.size() + bytes.size() > cMaxReceiveBacklog;
        if (!overflow)
        {
            mReceiveBuffer.append(bytes);
            mDataWaiting.store(true, std::memory_order_release);
        }
    }
    // Called after the lock is released: Finish takes mReceiveLock itself, and the mutex is not
    // recursive.
    if (overflow)
        Finish("it sends more MIDI than the engine takes");
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    Q_ASSERT(IsOnOwnThread());
    // Cleared before the buffer is taken: bytes added after this queue another call.
    mSendQueued = false;
    QByteArray bytes;
    bool overflow = false;
    {
        QMutexLocker lock(&mSendLock);
        // Swapping keeps the lock short and leaves the send buffer empty for the other thread.
        bytes.swap(mSendBuffer);
        overflow = mSendOverflow;
    }
    if (mFinished)
        return;
    // Bytes the socket object still holds count too: 200 KiB unwritten plus 100 KiB new exceeds
    // the 256 KiB limit and closes the client.
    if (overflow || mSocket->bytesToWrite() + bytes.size() > cMaxSendBacklog)
    {
        Finish("it does not read the MIDI sent to it");
        return;
    }
    if (bytes.isEmpty())
        return;
    // Never waits: the socket writes as the client reads.
    if (mSocket->write(bytes) != bytes.size())
        Finish("its socket refused the MIDI sent to it");
}

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    // An ordinary close by the client gives no reason, so nothing is traced.
    if (state == QAbstractSocket::UnconnectedState)
        Finish(nullptr);
}

void cSocketMIDISendReceiver::Disconnect()
{
    Q_ASSERT(IsOnOwnThread());
    Finish(nullptr);
}

bool cSocketMIDISendReceiver::GetFinished() const
{
    Q_ASSERT(IsOnOwnThread());
    return mFinished || mSocket->state() != QAbstractSocket::ConnectedState;
}

void cSocketMIDISendReceiver::Finish(const char* reason)
{
    Q_ASSERT(IsOnOwnThread());
    // Only the first call goes on. The abort below changes the socket state and so calls Finish
    // again through SocketStateChanged, which returns here.
    if (mFinished.exchange(true))
        return;
    if (mMIDIManager)
        mMIDIManager->SetDisconnected();
    // The reasons are the client's doing (or the engine going at shutdown):
    // told as what happened, not as an internal error.
    if (reason)
        KV_NOTIF("TCP MIDI client %d (%s) closed: %s", mSlotIndex, qPrintable(mPeer), reason);
    {
        QMutexLocker lock(&mReceiveLock);
        mReceiveBuffer.clear();
        mDataWaiting = false;
    }
    {
        QMutexLocker lock(&mSendLock);
        mSendBuffer.clear();
    }
    // Closes at once without waiting for unsent bytes to be written.
    if (mSocket->state() != QAbstractSocket::UnconnectedState)
        mSocket->abort();
}
