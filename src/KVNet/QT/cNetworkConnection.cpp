/*
 * Runs the table of network connections: hands out ids, starts a thread controller for each
 * outgoing or incoming connection, routes sends through it and ends it again. Id n sits at index n
 * - 1. mTableMutex guards the table of ids and controllers, mLostCommsMutex the two lost-comms
 * controllers. A connection that has to end is only marked by RequestDisconnect, on whichever
 * thread notices it; DisconnectAtIndex then does the teardown from the main thread's event loop.
 */
#include "KVNet/QT/cNetworkConnection.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cClientConnectionThreadController.h"
#include "KVNet/QT/cLostCommsReceiverController.h"
#include "KVNet/QT/cLostCommsSenderController.h"
#include "KVNet/QT/cServerConnectionThreadController.h"
#include "KVNet/QT/cTCPConnection.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstring>
#include <unistd.h>

namespace
{
// Read under the singleton mutex but set without it by AllowInstanceOf, hence atomic.
std::atomic<bool> gNetworkConnectionAllowInstance{true};
cNetworkConnection* gNetworkConnectionInstance = nullptr;

QMutex& NetworkConnectionSingletonMutex()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static QMutex mutex;
    return mutex;
}

void NetworkConnectionInitialiser()
{
    cNetworkConnection::Instance();
}
}

bool cNetworkConnection::OnMainThread()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

cNetworkConnection* cNetworkConnection::Instance()
{
    QMutexLocker lock(&NetworkConnectionSingletonMutex());
    // Checked before the pointer, so once instances are disallowed even an existing one is no
    // longer handed out here; Published() ignores the flag.
    if (!gNetworkConnectionAllowInstance)
    {
        KV_ERR("Network Connection access after destruction");
        return nullptr;
    }
    if (gNetworkConnectionInstance)
        return gNetworkConnectionInstance;
    // The object belongs to the thread that creates it, and its queued teardown slot has to run on
    // the main thread. Other threads therefore get the existing object or null.
    if (!OnMainThread())
    {
        KV_ERR("Attempting to create instance on non-main thread");
        return nullptr;
    }
    gNetworkConnectionInstance = new cNetworkConnection;
    SetNetworkLayer(gNetworkConnectionInstance);
    return gNetworkConnectionInstance;
}

cNetworkConnection* cNetworkConnection::Published()
{
    QMutexLocker lock(&NetworkConnectionSingletonMutex());
    return gNetworkConnectionInstance;
}

void cNetworkConnection::AllowInstanceOf(bool allow)
{
    gNetworkConnectionAllowInstance = allow;
}

void cNetworkConnection::InstallNetworkInitialiser()
{
    SetNetworkInitialiser(&NetworkConnectionInitialiser);
}

void cNetworkConnection::DeleteInstance()
{
    if (!OnMainThread())
    {
        KV_ERR("Attempting to delete instance on non-main thread");
        return;
    }
    // The object stays published while its threads wind down, since they may still look it up. The
    // singleton mutex is not held meanwhile, or a thread blocked in Published() could never end.
    // The allow flag is left as it is, so a later Instance() builds a new object unless
    // AllowInstanceOf(false) was called.
    cNetworkConnection* instance = Published();
    if (!instance)
        return;
    SetNetworkLayer(nullptr);
    instance->Uninitialise();
    instance->DeleteLostCommsControllers();
    {
        QMutexLocker lock(&NetworkConnectionSingletonMutex());
        gNetworkConnectionInstance = nullptr;
    }
    delete instance;
}

cNetworkConnection::cNetworkConnection()
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    // Queued although sender and receiver are the same object: the teardown deletes a controller,
    // which must not happen under a requester that may still be using it or holding mTableMutex.
    connect(this, &cNetworkConnection::CallDisconnectAtIndex, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::QueuedConnection);
}

// Ends no threads itself; Uninitialise and DeleteLostCommsControllers have to run first, as in
// DeleteInstance.
cNetworkConnection::~cNetworkConnection() = default;

void cNetworkConnection::Uninitialise()
{
    // All controllers are told to quit before the first wait, so that their threads wind down side
    // by side. The waiting is done without mTableMutex, because a thread in the middle of a send
    // needs that mutex to finish. Pending attempts are not in the table yet, so no controller is
    // collected twice.
    std::vector<cConnectionThreadControllerBase*> ending;
    for (cClientConnectionThreadController* attempt : mPendingAttempts)
    {
        disconnect(attempt, nullptr, this, nullptr);
        ReleaseConnectionID(attempt->GetConnectionID());
        attempt->Quit();
        ending.push_back(attempt);
    }
    mPendingAttempts.clear();
    {
        QMutexLocker lock(&mTableMutex);
        for (int i = 0; i < KVNetTransport::cMaxConnections; ++i)
        {
            if (cConnectionThreadControllerBase* controller = mConnectionThreads[i])
            {
                ReleaseConnectionIDLocked(static_cast<UWORD>(i + 1));
                controller->Quit();
                ending.push_back(controller);
            }
        }
    }
    for (cConnectionThreadControllerBase* controller : ending)
    {
        controller->Wait();
        delete controller;
    }
}

void cNetworkConnection::InitialiseLostComms()
{
    if (!OnMainThread())
    {
        KV_ERR("Must be called on main thread");
        return;
    }
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsSender || mLostCommsReceiver)
    {
        KV_ERR("Inconsistent state");
        return;
    }
    mLostCommsSender = new cLostCommsSenderController(mKeepAlivePeriodMs);
    mLostCommsReceiver = new cLostCommsReceiverController(mAgingPeriodMs);
    // Direct, so the warning is passed on in the thread that emits it, without waiting for this
    // object's event loop.
    connect(mLostCommsReceiver, &cLostCommsReceiverController::UnitLowTTLWarning, this,
            &cNetworkConnection::UnitLowTTLWarning, Qt::DirectConnection);
}

void cNetworkConnection::UninitialiseLostComms()
{
    if (!OnMainThread())
    {
        KV_ERR("Must be called on main thread");
        return;
    }
    {
        QMutexLocker lock(&mLostCommsMutex);
        if ((mLostCommsReceiver == nullptr) != (mLostCommsSender == nullptr))
            KV_ERR("Inconsistent state: %s,  %s", mLostCommsReceiver ? "Reciever Present" : "Reciever Null",
                   mLostCommsSender ? "Sender Present" : "Sender Null");
    }
    DeleteLostCommsControllers();
}

void cNetworkConnection::DeleteLostCommsControllers()
{
    cLostCommsReceiverController* receiver = nullptr;
    cLostCommsSenderController* sender = nullptr;
    {
        QMutexLocker lock(&mLostCommsMutex);
        // Cleared under the mutex before the deletes, so that a keep-alive or a close arriving
        // meanwhile finds null and skips the controller.
        receiver = mLostCommsReceiver;
        sender = mLostCommsSender;
        mLostCommsReceiver = nullptr;
        mLostCommsSender = nullptr;
    }
    // Ended outside the mutex: their threads may be waiting for it.
    delete receiver;
    delete sender;
}

void cNetworkConnection::SetLostCommsPeriods(int keepAliveMs, int agingMs)
{
    // Read only when InitialiseLostComms builds the controllers, so a change does not reach
    // running ones.
    QMutexLocker lock(&mLostCommsMutex);
    mKeepAlivePeriodMs = keepAliveMs;
    mAgingPeriodMs = agingMs;
}

cLostCommsSenderController* cNetworkConnection::LostCommsSender()
{
    QMutexLocker lock(&mLostCommsMutex);
    return mLostCommsSender;
}

cLostCommsReceiverController* cNetworkConnection::LostCommsReceiver()
{
    QMutexLocker lock(&mLostCommsMutex);
    return mLostCommsReceiver;
}

UWORD cNetworkConnection::AcquireNextAvaiableConnectionID()
{
    // Takes the lowest free id: with 1 and 3 in use, index 1 is free and id 2 is returned. The id
    // is taken from here on, before a controller is stored, so a failed attempt has to give it
    // back through ReleaseConnectionID.
    QMutexLocker lock(&mTableMutex);
    for (int i = 0; i < KVNetTransport::cMaxConnections; ++i)
    {
        if (!mIdInUse[i])
        {
            mIdInUse[i] = true;
            ++mNumberOfConnections;
            // Emitted with mTableMutex held, so a directly connected slot runs inside the lock and
            // holds up other users of the table.
            Q_EMIT NumberOfConnectionsChanged(mNumberOfConnections);
            return static_cast<UWORD>(i + 1);
        }
    }
    KV_ERR("All availible connections are in use");
    return KVNet::cNoConnection;
}

void cNetworkConnection::RequestDisconnect(UWORD connectionId)
{
    QMutexLocker lock(&mTableMutex);
    // There is no range check here: callers pass an id from 1 to cMaxConnections. The signal
    // carries the index, so id 3 goes out as 2.
    const int index = connectionId - 1;
    // Once per connection: a later request queued for the same id could otherwise
    // reach a new connection that took the id in between.
    if (!mConnectionThreads[index] || mDisconnectRequested[index])
        return;
    mDisconnectRequested[index] = true;
    Q_EMIT CallDisconnectAtIndex(static_cast<UWORD>(index));
}

void cNetworkConnection::ReleaseConnectionIDLocked(UWORD connectionId)
{
    // The caller holds mTableMutex and has checked the id. The slot is cleared in any case, but
    // the count drops only for an id that was in use, so a second release cannot lower it twice.
    const int index = connectionId - 1;
    mConnectionThreads[index] = nullptr;
    mDisconnectRequested[index] = false;
    mKeepAlives[index] = eNotWatched;
    if (!mIdInUse[index])
        return;
    mIdInUse[index] = false;
    --mNumberOfConnections;
    Q_EMIT NumberOfConnectionsChanged(mNumberOfConnections);
}

void cNetworkConnection::ReleaseConnectionID(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return;
    QMutexLocker lock(&mTableMutex);
    ReleaseConnectionIDLocked(connectionId);
}

void cNetworkConnection::SetConnectionThreadAtIndex(cConnectionThreadControllerBase* controller, UWORD index)
{
    if (index >= KVNetTransport::cMaxConnections)
        return;
    QMutexLocker lock(&mTableMutex);
    // A mismatch is only logged; the pointer is stored all the same. index counts from 0, unlike
    // the ids.
    if ((controller && !mIdInUse[index]) || (!controller && mIdInUse[index]))
        KV_ERR("Inconsistent state");
    mConnectionThreads[index] = controller;
}

// Has to come before the id is released: afterwards a new connection could hold the id, and the
// close would end the watch on that one.
void cNetworkConnection::TellLostCommsClosed(UWORD connectionId)
{
    if (ValidId(connectionId))
        mKeepAlives[connectionId - 1] = eNotWatched;
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsReceiver)
        mLostCommsReceiver->ConnectionClosed(connectionId);
    if (mLostCommsSender)
        mLostCommsSender->ConnectionClosed(connectionId);
}

UWORD cNetworkConnection::OutgoingRemoteConnection(const std::string& hostName)
{
    KV_DIAG("Outgoing Remote Connection %s", hostName.c_str());
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == KVNet::cNoConnection)
        return KVNet::cNoConnection;
    auto* controller = new cClientConnectionThreadController(
        id, hostName, cClientConnectionThreadWorker::sSettings{mKVNetPort, mConnectTimeoutMs});
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->Start();
    // Blocks the calling thread during the attempt. Meanwhile the id is taken but its table slot
    // is empty, so lookups by id or host name do not find the connection.
    const bool finished = controller->WaitForSocketAttemptingConnection();
    if (finished && controller->IsSocketConnected())
    {
        controller->MoveToMainThread();
        {
            QMutexLocker lock(&mTableMutex);
            if (!mIdInUse[id - 1])
                KV_ERR("Inconsistent state");
            mConnectionThreads[id - 1] = controller;
        }
        controller->BeginReceiving();
        // It may have ended before it was stored, when no one was there to hear it.
        if (controller->HasDisconnectBeenReported())
            RequestDisconnect(id);
        return id;
    }
    // The order matters on failure: the disconnect report is cut off first, then the controller is
    // told not to register with lost comms, so that no registration follows the close. Only after
    // the close is the id given up for reuse.
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->DontRegisterForLostComms();
    TellLostCommsClosed(id);
    ReleaseConnectionID(id);
    delete controller;
    return KVNet::cNoConnection;
}

cClientConnectionThreadController* cNetworkConnection::NonBlockingOutgoingRemoteConnection(const std::string& hostName)
{
    KV_DIAG("Outgoing Remote Connection %s", hostName.c_str());
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == KVNet::cNoConnection)
        return nullptr;
    auto* controller = new cClientConnectionThreadController(
        id, hostName, cClientConnectionThreadWorker::sSettings{mKVNetPort, mConnectTimeoutMs});
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    connect(controller, &cClientConnectionThreadController::FinishedAttemptingConnection, this,
            &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot, Qt::QueuedConnection);
    // This object still owns the controller that the caller gets: it is deleted when the attempt
    // fails, when the connection ends or in Uninitialise. The set has no lock, and the slot that
    // empties it runs on the main thread, so this method belongs there too.
    mPendingAttempts.insert(controller);
    controller->Start();
    return controller;
}

void cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot()
{
    Q_ASSERT(OnMainThread());
    auto* controller = static_cast<cClientConnectionThreadController*>(sender());
    // Looks up the pointer alone, so a late event from an attempt no longer in the set is refused
    // before the controller is touched.
    if (!controller || mPendingAttempts.erase(controller) == 0)
    {
        KV_ERR("Client Thread finished attempting connection NULL sender");
        return;
    }
    disconnect(controller, &cClientConnectionThreadController::FinishedAttemptingConnection, this,
               &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot);
    const UWORD id = controller->GetConnectionID();
    if (controller->IsSocketConnected())
    {
        {
            QMutexLocker lock(&mTableMutex);
            mConnectionThreads[id - 1] = controller;
        }
        controller->BeginReceiving();
        // An end reported before the slot was filled found no controller, and
        // ConnectionThreadHasDisconnected ignored it, so it is made up for here. If a report still
        // comes as well, the flag in RequestDisconnect absorbs the second request.
        if (controller->HasDisconnectBeenReported())
            RequestDisconnect(id);
        return;
    }
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->DontRegisterForLostComms();
    TellLostCommsClosed(id);
    ReleaseConnectionID(id);
    delete controller;
}

void cNetworkConnection::IncomingRemoteConnection(qintptr socketDescriptor)
{
    Q_ASSERT(OnMainThread());
    KV_DIAG("Incoming Remote Connection");
    // The descriptor is this method's to deal with: it is closed here when no id is free,
    // otherwise it goes to the controller.
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == KVNet::cNoConnection)
    {
        // Closed at once: the id space does not grow.
        ::close(static_cast<int>(socketDescriptor));
        return;
    }
    auto* controller = new cServerConnectionThreadController(id, socketDescriptor, mHandshakeTimeoutMs);
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    // In the table before its thread starts: a peer's first request may come
    // in the same write as its HELLO, and the pump answers it at once, through
    // the table; an answer sent before the connection is there would be lost.
    {
        QMutexLocker lock(&mTableMutex);
        mConnectionThreads[id - 1] = controller;
    }
    controller->Start();
    controller->MoveToMainThread();
}

void cNetworkConnection::ConnectionThreadHasDisconnected(UWORD ConnectionID)
{
    Q_ASSERT(OnMainThread());
    if (!ValidId(ConnectionID))
        return;
    cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(ConnectionID);
    if (!controller)
        return;
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    RequestDisconnect(ConnectionID);
}

void cNetworkConnection::DisconnectFromHost(const std::string& hostName)
{
    // If several connections share the host name, the one with the lowest id is ended and the
    // others stay.
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id == KVNet::cNoConnection)
    {
        KV_ERR("Cannot find connection for host: %s", hostName.c_str());
        return;
    }
    RequestDisconnect(id);
}

void cNetworkConnection::DisconnectConnectionID(UWORD connectionId)
{
    // The pointer serves as a test only, which also keeps ids out of range away from
    // RequestDisconnect.
    if (GetConnectionThreadFromConnectionID(connectionId))
        RequestDisconnect(connectionId);
}

void cNetworkConnection::LostCommsForConnectionID(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return;
    // Held throughout, so the controller cannot be deleted during this call. RequestDisconnect
    // locks mTableMutex again, which therefore has to be recursive.
    QMutexLocker lock(&mTableMutex);
    cConnectionThreadControllerBase* controller = mConnectionThreads[connectionId - 1];
    if (!controller)
        return;
    const std::string host = controller->GetHostName();
    controller->SetHasLostComms(true);
    Q_EMIT LostComms(connectionId, host);
    RequestDisconnect(connectionId);
}

void cNetworkConnection::DisconnectAtIndex(UWORD Index)
{
    Q_ASSERT(OnMainThread());
    if (Index >= KVNetTransport::cMaxConnections)
        return;
    const UWORD id = static_cast<UWORD>(Index + 1);
    TellLostCommsClosed(id);
    cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(id);
    if (!controller)
        return;
    const std::string host = controller->GetHostName();
    // Listeners and the router are told while the controller is still in the table and the id
    // still taken, so that they can look the connection up and no new one can have its id. The
    // slot is cleared next, and the delete comes last, when other threads can no longer find the
    // controller.
    Q_EMIT ConnectionDisconnected(id, host, controller->WasSocketErrorReported(),
                                  static_cast<QAbstractSocket::SocketError>(controller->GetSocketError()));
    if (gRegistryRouter)
        gRegistryRouter->ConnectionTerminated(id);
    {
        QMutexLocker lock(&mTableMutex);
        ReleaseConnectionIDLocked(id);
    }
    delete controller;
}

void cNetworkConnection::SendNetworkMessage(const cKVNetMessage& message)
{
    if (!ValidId(message.mConnectionId))
        return;
    // Held during the send: DisconnectAtIndex needs the same mutex to clear the slot before it
    // deletes, so the controller cannot go away halfway.
    QMutexLocker lock(&mTableMutex);
    if (cConnectionThreadControllerBase* controller = mConnectionThreads[message.mConnectionId - 1])
        controller->SendNetworkMessage(message);
}

void cNetworkConnection::HoldSends()
{
    cTCPConnection::HoldSendsOnThisThread();
}

void cNetworkConnection::ReleaseSends()
{
    cTCPConnection::ReleaseSendsOnThisThread();
    FlushHeldSends();
}

void cNetworkConnection::FlushHeldSends()
{
    // Spares the mutex and the walk over the table when nothing is held.
    if (!cTCPConnection::AnySendsHeld())
        return;
    QMutexLocker lock(&mTableMutex);
    for (cConnectionThreadControllerBase* controller : mConnectionThreads)
        if (controller)
            controller->FlushHeldSends();
}

void cNetworkConnection::SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    if (!ValidId(message.mConnectionId))
        return;
    QMutexLocker lock(&mTableMutex);
    if (cConnectionThreadControllerBase* controller = mConnectionThreads[message.mConnectionId - 1])
        controller->SendNetworkDatagramMessage(message);
}

void cNetworkConnection::SendNetworkDatagramMessage(const UBYTE* data, UWORD length, UWORD connectionId)
{
    if (!ValidId(connectionId))
        return;
    QMutexLocker lock(&mTableMutex);
    if (cConnectionThreadControllerBase* controller = mConnectionThreads[connectionId - 1])
        controller->SendNetworkDatagramMessage(data, length);
}

void cNetworkConnection::UtilityMessageReceived(const UBYTE* data, int length, UWORD connectionId)
{
    // data[0] is read below, so an empty message is dropped first.
    if (length < 1)
        return;
    if (data[0] == KVNetTransport::cUtilKeepAlive)
    {
        if (ValidId(connectionId))
        {
            UBYTE awaiting = eAwaitingKeepAlive;
            // Moves only from awaiting to heard. For an id that is not watched the exchange fails
            // and eNotWatched stays, so a late datagram cannot mark a closed connection as heard.
            mKeepAlives[connectionId - 1].compare_exchange_strong(awaiting, eKeepAliveHeard);
        }
        QMutexLocker lock(&mLostCommsMutex);
        if (mLostCommsReceiver)
            mLostCommsReceiver->ReceivedMessage(connectionId);
        return;
    }
    KV_ERR("Unknown Util Message Received Byte[0] %d", data[0]);
}

void cNetworkConnection::RegisterConnectionWithLostComms(UWORD connectionId)
{
    // The mark is set before the sender and receiver are told, and also when neither exists.
    if (ValidId(connectionId))
        mKeepAlives[connectionId - 1] = eAwaitingKeepAlive;
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsSender)
        mLostCommsSender->NewUDPConnection(connectionId);
    if (mLostCommsReceiver)
        mLostCommsReceiver->NewUDPConnection(connectionId);
}

cConnectionThreadControllerBase* cNetworkConnection::GetConnectionThreadFromConnectionID(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return nullptr;
    // The lock ends with the return, so the pointer is good only until the connection is torn down
    // on the main thread.
    QMutexLocker lock(&mTableMutex);
    return mConnectionThreads[connectionId - 1];
}

std::string cNetworkConnection::GetHostNameFromConnectionID(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return std::string();
    QMutexLocker lock(&mTableMutex);
    cConnectionThreadControllerBase* controller = mConnectionThreads[connectionId - 1];
    return controller ? controller->GetHostName() : std::string();
}

std::string cNetworkConnection::GetHostStringFromConnectionID(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return std::string();
    QMutexLocker lock(&mTableMutex);
    cConnectionThreadControllerBase* controller = mConnectionThreads[connectionId - 1];
    return controller ? controller->GetHostDescription() : std::string();
}

UWORD cNetworkConnection::GetConnectionIDFromHostName(const std::string& hostName)
{
    // Gives the lowest id that matches. Outgoing attempts still under way are not in the table and
    // are not found.
    QMutexLocker lock(&mTableMutex);
    for (int i = 0; i < KVNetTransport::cMaxConnections; ++i)
        if (mConnectionThreads[i] && mConnectionThreads[i]->GetHostName() == hostName)
            return static_cast<UWORD>(i + 1);
    return KVNet::cNoConnection;
}

QHostAddress cNetworkConnection::GetRemoteAddressFromHostName(const std::string& hostName)
{
    // Held from the lookup to the use, so that the controller behind the id cannot change in
    // between; the lookup locks the mutex a second time.
    QMutexLocker lock(&mTableMutex);
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id == KVNet::cNoConnection)
        return QHostAddress();
    return mConnectionThreads[id - 1]->GetRemoteAddress();
}

UBYTE cNetworkConnection::GetNumberOfConnections()
{
    QMutexLocker lock(&mTableMutex);
    // Counts the ids taken, so an outgoing attempt in progress is included.
    return mNumberOfConnections;
}

UWORD cNetworkConnection::FindConnection(const char* hostName)
{
    if (!hostName)
        return KVNet::cNoConnection;
    // Reuses a connection to that host if there is one, otherwise opens one and blocks during the
    // attempt. The result is cNoConnection for a null name, a failed attempt or when no id is
    // free.
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id != KVNet::cNoConnection)
        return id;
    return OutgoingRemoteConnection(hostName);
}

const char* cNetworkConnection::GetHostNameFromConnId(UWORD connectionId)
{
    static const char cEmpty[] = "";
    if (!ValidId(connectionId))
        return cEmpty;
    QMutexLocker lock(&mTableMutex);
    cConnectionThreadControllerBase* controller = mConnectionThreads[connectionId - 1];
    if (!controller)
        return cEmpty;
    // Copied into a buffer kept per id, so the pointer outlives the lock and the controller; the
    // next call for the same id writes over it.
    std::array<char, cHostNameCopySize>& copy = mHostNameCopies[connectionId - 1];
    const std::string host = controller->GetHostName();
    // strncpy adds no terminator when the name fills the space, so the last byte is set by hand:
    // with a size of 8, a name of 10 letters is cut to 7.
    std::strncpy(copy.data(), host.c_str(), copy.size() - 1);
    copy[copy.size() - 1] = '\0';
    return copy.data();
}
