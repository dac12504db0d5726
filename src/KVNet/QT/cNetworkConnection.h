#pragma once

// The one object that knows every KVNet connection: hands out ids 1..70,
// opens connections to named hosts, takes up connections peers open to our
// server, routes outgoing messages by connection id, owns the lost-comms
// threads and tears connections down on the main thread. Published to the
// router's network layer while it exists.
//
// Threads: created, deleted and torn down on the main thread; sending and
// look-ups from any thread (usually the message pump); lost comms reported
// from the lost-comms receiver's thread. Lock order: the table mutex, then a
// connection worker's mutexes, then an endpoint's; the lost-comms mutex is
// taken on its own.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cPeerAddressPolicy.h"

#include <QAbstractSocket>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>

#include <array>
#include <atomic>
#include <set>
#include <string>

class cClientConnectionThreadController;
class cConnectionThreadControllerBase;
class cKVNetMessage;
class cLostCommsReceiverController;
class cLostCommsSenderController;

Q_DECLARE_METATYPE(std::string)

class cNetworkConnection : public QObject, public iNetworkLayer
{
    Q_OBJECT
public:
    // Lifetime (main thread).
    static cNetworkConnection* Instance();
    static void AllowInstanceOf(bool allow);
    static void DeleteInstance();
    // The existing instance, or null; never creates one (for the transport's own threads).
    static cNetworkConnection* Published();
    // Makes the router's creation create the instance.
    static void InstallNetworkInitialiser();

    void Uninitialise();
    void InitialiseLostComms();
    void UninitialiseLostComms();

    // Connections.
    UWORD OutgoingRemoteConnection(const std::string& hostName);
    cClientConnectionThreadController* NonBlockingOutgoingRemoteConnection(const std::string& hostName);
    void IncomingRemoteConnection(qintptr socketDescriptor);
    UWORD AcquireNextAvaiableConnectionID();
    void ReleaseConnectionID(UWORD connectionId);
    void SetConnectionThreadAtIndex(cConnectionThreadControllerBase* controller, UWORD index);
    void DisconnectFromHost(const std::string& hostName);
    void DisconnectConnectionID(UWORD connectionId);
    void LostCommsForConnectionID(UWORD connectionId);

    // Sending (any thread).
    void SendNetworkMessage(const cKVNetMessage& message) override;
    void SendNetworkDatagramMessage(const cKVNetMessage& message) override;
    void SendNetworkDatagramMessage(const UBYTE* data, UWORD length, UWORD connectionId);
    void UtilityMessageReceived(const UBYTE* data, int length, UWORD connectionId);
    void RegisterConnectionWithLostComms(UWORD connectionId);
    // True while the connection is watched for keep-alives and none has come
    // yet: a peer that never sends one is no live unit.
    bool AwaitsFirstKeepAlive(UWORD connectionId) const
    {
        return ValidId(connectionId) && mKeepAlives[connectionId - 1].load() == eAwaitingKeepAlive;
    }
    // From a TCP endpoint's reader: its peer sent bytes that are not KVNet.
    void ForeignDataOnConnection(UWORD connectionId) { Q_EMIT ForeignData(connectionId); }

    // Look-ups.
    cConnectionThreadControllerBase* GetConnectionThreadFromConnectionID(UWORD connectionId);
    std::string GetHostNameFromConnectionID(UWORD connectionId);
    std::string GetHostStringFromConnectionID(UWORD connectionId);
    UWORD GetConnectionIDFromHostName(const std::string& hostName);
    QHostAddress GetRemoteAddressFromHostName(const std::string& hostName);
    UBYTE GetNumberOfConnections() override;
    void HoldSends() override;
    void ReleaseSends() override;
    void FlushHeldSends() override;

    // The router's network layer.
    UWORD FindConnection(const char* hostName) override;
    const char* GetHostNameFromConnId(UWORD connectionId) override;

    // Transport settings; the defaults are the real network's, tests override them.
    void SetKVNetPort(UWORD port) { mKVNetPort = port; }
    UWORD GetKVNetPort() const { return mKVNetPort; }
    void SetConnectTimeoutMs(int ms) { mConnectTimeoutMs = ms; }
    // How long a peer that connected to our server has to say HELLO.
    void SetHandshakeTimeoutMs(int ms) { mHandshakeTimeoutMs = ms; }
    // Periods of the lost-comms threads made by the next InitialiseLostComms; 0 leaves a thread untimed.
    void SetLostCommsPeriods(int keepAliveMs, int agingMs);
    cLostCommsSenderController* LostCommsSender();
    cLostCommsReceiverController* LostCommsReceiver();

    // Who may connect to our server.
    bool IsPeerAllowed(const QHostAddress& peer) const { return mPeerPolicy.IsPeerAllowed(peer); }
    void SetAcceptPeersFromAnywhere(bool accept) { mPeerPolicy.SetAcceptFromAnywhere(accept); }
    void ExpectPeer(const QHostAddress& address) { mPeerPolicy.ExpectPeer(address); }
    void ForgetExpectedPeer(const QHostAddress& address) { mPeerPolicy.ForgetExpectedPeer(address); }

Q_SIGNALS:
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CallDisconnectAtIndex(UWORD Index);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    // Emitted on the reader's thread, once per connection; the connection stays up.
    void ForeignData(UWORD ConnectionId);

public Q_SLOTS:
    void ConnectionThreadHasDisconnected(UWORD ConnectionID);
    void DisconnectAtIndex(UWORD Index);
    void ClientThreadFinishedAttemptingConnectionSlot();

private:
    cNetworkConnection();
    ~cNetworkConnection() override;

    static bool OnMainThread();
    static bool ValidId(UWORD connectionId)
    {
        return connectionId >= 1 && connectionId <= KVNetTransport::cMaxConnections;
    }
    void TellLostCommsClosed(UWORD connectionId);
    // Asks the main thread to tear the connection down, once per connection.
    void RequestDisconnect(UWORD connectionId);
    void ReleaseConnectionIDLocked(UWORD connectionId);
    void DeleteLostCommsControllers();

    static constexpr int cHostNameCopySize = 256;

    std::array<cConnectionThreadControllerBase*, KVNetTransport::cMaxConnections> mConnectionThreads{};
    std::array<bool, KVNetTransport::cMaxConnections> mIdInUse{};
    std::array<bool, KVNetTransport::cMaxConnections> mDisconnectRequested{};
    enum eKeepAlives : UBYTE
    {
        eNotWatched,
        eAwaitingKeepAlive,
        eKeepAliveHeard,
    };
    // Per id, from any thread.
    std::array<std::atomic<UBYTE>, KVNetTransport::cMaxConnections> mKeepAlives{};
    UBYTE mNumberOfConnections = 0;
    // Host names handed out as C text; each stays valid as long as the manager.
    std::array<std::array<char, cHostNameCopySize>, KVNetTransport::cMaxConnections> mHostNameCopies{};
    QRecursiveMutex mTableMutex;
    // Non-blocking attempts still running (main thread only).
    std::set<cClientConnectionThreadController*> mPendingAttempts;

    QMutex mLostCommsMutex;
    cLostCommsSenderController* mLostCommsSender = nullptr;
    cLostCommsReceiverController* mLostCommsReceiver = nullptr;
    int mKeepAlivePeriodMs = KVNetTransport::cKeepAlivePeriodMs;
    int mAgingPeriodMs = KVNetTransport::cAgingPeriodMs;

    UWORD mKVNetPort = KVNetTransport::cTCPPort;
    int mConnectTimeoutMs = KVNetTransport::cConnectTimeoutMs;
    int mHandshakeTimeoutMs = KVNetTransport::cHandshakeTimeoutMs;
    cPeerAddressPolicy mPeerPolicy;
};
