/*
 * Holds what a connection's thread shares with its callers: the TCP and UDP endpoints, the host
 * name, the remote address and the status flags, each under a mutex of its own. Derived workers
 * create the endpoints and pass them to the Init methods; senders can use them until the Destroy
 * methods take them away. A lost connection is reported through CallDisconnectedSlot, once per
 * worker.
 */
#include "KVNet/QT/cConnectionThreadWorkerBase.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cTCPConnection.h"
#include "KVNet/QT/cUDPConnection.h"

cConnectionThreadWorkerBase::cConnectionThreadWorkerBase(UWORD connectionId)
    : mConnectionId(connectionId)
{
    // Queued, so that the report runs from the event loop and not inside the handler that noticed
    // the error.
    connect(this, &cConnectionThreadWorkerBase::CallDisconnectedSignal, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

cConnectionThreadWorkerBase::~cConnectionThreadWorkerBase()
{
    // Derived destructors close the endpoints; this only catches what they left.
    DestroyTCPConnection(GetHasLostComms());
    DestroyUDPConnection(GetHasLostComms());
}

std::string cConnectionThreadWorkerBase::GetHostDescription() const
{
    return GetHostName();
}

void cConnectionThreadWorkerBase::SendNetworkMessage(const cKVNetMessage& message)
{
    // Held for the whole send, so that DestroyTCPConnection cannot delete the connection under a
    // sender. Without a connection the message is dropped silently.
    QMutexLocker lock(&mTCPMutex);
    if (mTCPConnection)
        mTCPConnection->SendMessage(message);
}

void cConnectionThreadWorkerBase::FlushHeldSends()
{
    QMutexLocker lock(&mTCPMutex);
    if (mTCPConnection)
        mTCPConnection->FlushHeldSends();
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    QMutexLocker lock(&mUDPMutex);
    if (mUDPConnection)
        mUDPConnection->SendMessage(message);
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(const UBYTE* data, UWORD length)
{
    QMutexLocker lock(&mUDPMutex);
    if (mUDPConnection)
        mUDPConnection->SendMessage(data, length);
}

std::string cConnectionThreadWorkerBase::GetHostName() const
{
    QMutexLocker lock(&mHostNameMutex);
    return mHostName;
}

void cConnectionThreadWorkerBase::SetHostName(const std::string& hostName)
{
    QMutexLocker lock(&mHostNameMutex);
    mHostName = hostName;
}

QHostAddress cConnectionThreadWorkerBase::GetRemoteAddress() const
{
    QMutexLocker lock(&mRemoteAddressMutex);
    return mRemoteAddress;
}

// Must be set before the worker is destroyed, as its destructors hand the value to TCPDisconnect
// and UDPDisconnect.
void cConnectionThreadWorkerBase::SetHasLostComms(bool lostComms)
{
    QMutexLocker lock(&mLostCommsMutex);
    mHasLostComms = lostComms;
}

bool cConnectionThreadWorkerBase::GetHasLostComms() const
{
    QMutexLocker lock(&mLostCommsMutex);
    return mHasLostComms;
}

void cConnectionThreadWorkerBase::SetRegisterForLostComms(bool registerLostComms)
{
    QMutexLocker lock(&mRegisterMutex);
    mRegisterForLostComms = registerLostComms;
}

bool cConnectionThreadWorkerBase::GetRegisterForLostComms() const
{
    QMutexLocker lock(&mRegisterMutex);
    return mRegisterForLostComms;
}

bool cConnectionThreadWorkerBase::WasSocketErrorReported() const
{
    QMutexLocker lock(&mErrorReportedMutex);
    return mSocketErrorReported;
}

void cConnectionThreadWorkerBase::SetSocketErrorReported()
{
    QMutexLocker lock(&mErrorReportedMutex);
    mSocketErrorReported = true;
}

int cConnectionThreadWorkerBase::GetSocketError() const
{
    QMutexLocker lock(&mErrorMutex);
    return mSocketError;
}

void cConnectionThreadWorkerBase::RecordSocketError(int error)
{
    QMutexLocker lock(&mErrorMutex);
    mSocketError = error;
}

bool cConnectionThreadWorkerBase::HasDisconnectBeenReported() const
{
    QMutexLocker lock(&mDisconnectReportedMutex);
    return mDisconnectReported;
}

// The lock covers reading the pointer, not using it: the caller must be sure that the connection
// is not destroyed meanwhile.
cTCPConnection* cConnectionThreadWorkerBase::TCPConnection() const
{
    QMutexLocker lock(&mTCPMutex);
    return mTCPConnection;
}

cUDPConnection* cConnectionThreadWorkerBase::UDPConnection() const
{
    QMutexLocker lock(&mUDPMutex);
    return mUDPConnection;
}

void cConnectionThreadWorkerBase::InitTCPConnection(cTCPConnection* connection)
{
    {
        QMutexLocker lock(&mTCPMutex);
        mTCPConnection = connection;
    }
    {
        // Each mutex is released before the next is taken, so there is no lock order to keep
        // between them.
        QMutexLocker lock(&mRemoteAddressMutex);
        mRemoteAddress = connection->PeerAddress();
    }
    connect(connection, &cTCPConnection::TCPConnectionDisconnected, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

// The pointer is taken out under the lock, but the close and the delete run outside it, so senders
// find null and return instead of waiting. A second call does nothing, which lets the base
// destructor follow a derived one that has already closed the endpoints.
void cConnectionThreadWorkerBase::DestroyTCPConnection(bool lostComms)
{
    cTCPConnection* connection = nullptr;
    {
        QMutexLocker lock(&mTCPMutex);
        connection = mTCPConnection;
        mTCPConnection = nullptr;
    }
    if (!connection)
        return;
    connection->TCPDisconnect(lostComms);
    delete connection;
    // Cleared last, so that the address can still be read while the connection closes.
    QMutexLocker lock(&mRemoteAddressMutex);
    mRemoteAddress = QHostAddress();
}

void cConnectionThreadWorkerBase::InitUDPConnection(cUDPConnection* connection)
{
    QMutexLocker lock(&mUDPMutex);
    mUDPConnection = connection;
}

// Takes the pointer out before closing, for the same reasons as DestroyTCPConnection.
void cConnectionThreadWorkerBase::DestroyUDPConnection(bool lostComms)
{
    cUDPConnection* connection = nullptr;
    {
        QMutexLocker lock(&mUDPMutex);
        connection = mUDPConnection;
        mUDPConnection = nullptr;
    }
    if (!connection)
        return;
    connection->UDPDisconnect(lostComms);
    delete connection;
}

void cConnectionThreadWorkerBase::CallDisconnectedSlot()
{
    {
        QMutexLocker lock(&mDisconnectReportedMutex);
        // A closed connection and a socket error can both lead here; the first one reports. The
        // lock ends before the emit, because direct listeners run inside it and may call
        // HasDisconnectBeenReported, which takes the same mutex.
        if (mDisconnectReported)
            return;
        mDisconnectReported = true;
    }
    Q_EMIT ConnectionThreadDisconnected(mConnectionId);
}
