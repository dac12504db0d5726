/*
 * Holds the pointers to the two endpoints, both null at construction, beside small status values
 * that each have their own lock. Derived classes reach the endpoints through the protected calls,
 * while other code sends and reads status through the public ones. No lock here spans two values,
 * so status read through several getters need not belong to one moment.
 */
#pragma once

// The part of a connection that lives on the connection's own thread: the
// TCP and UDP endpoints and the state shared with the controller. Each field
// that other threads read has a mutex of its own.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cThreadController.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMutex>

#include <string>

class cKVNetMessage;
class cTCPConnection;
class cUDPConnection;

class cConnectionThreadWorkerBase : public cThreadWorker
{
    Q_OBJECT
public:
    explicit cConnectionThreadWorkerBase(UWORD connectionId);
    ~cConnectionThreadWorkerBase() override;

    virtual std::string GetHostDescription() const;

    UWORD GetConnectionID() const { return mConnectionId; }
    void SendNetworkMessage(const cKVNetMessage& message);
    // Writes what the TCP connection holds (see cTCPConnection).
    void FlushHeldSends();
    void SendNetworkDatagramMessage(const cKVNetMessage& message);
    void SendNetworkDatagramMessage(const UBYTE* data, UWORD length);

    std::string GetHostName() const;
    QHostAddress GetRemoteAddress() const;
    void SetHasLostComms(bool lostComms);
    bool GetHasLostComms() const;
    void SetRegisterForLostComms(bool registerLostComms);
    bool GetRegisterForLostComms() const;
    bool WasSocketErrorReported() const;
    int GetSocketError() const;
    bool HasDisconnectBeenReported() const;

Q_SIGNALS:
    void ConnectionThreadDisconnected(UWORD ConnectionID);
    void CallDisconnectedSignal();

public Q_SLOTS:
    void CallDisconnectedSlot();

protected:
    void SetHostName(const std::string& hostName);
    void InitTCPConnection(cTCPConnection* connection);
    void DestroyTCPConnection(bool lostComms);
    void InitUDPConnection(cUDPConnection* connection);
    void DestroyUDPConnection(bool lostComms);
    void RecordSocketError(int error);
    void SetSocketErrorReported();
    cTCPConnection* TCPConnection() const;
    cUDPConnection* UDPConnection() const;

private:
    const UWORD mConnectionId;
    // This mutex and those below are mutable so that const getters can lock them.
    mutable QMutex mLostCommsMutex;
    bool mHasLostComms = false;
    mutable QMutex mDisconnectReportedMutex;
    bool mDisconnectReported = false;
    mutable QMutex mRegisterMutex;
    bool mRegisterForLostComms = true;
    mutable QMutex mHostNameMutex;
    std::string mHostName;
    mutable QMutex mTCPMutex;
    // A plain pointer: the mutex can guard reading and changing it, but a copy already handed out
    // does not keep the object alive.
    cTCPConnection* mTCPConnection = nullptr;
    mutable QMutex mUDPMutex;
    cUDPConnection* mUDPConnection = nullptr;
    mutable QMutex mErrorReportedMutex;
    bool mSocketErrorReported = false;
    mutable QMutex mErrorMutex;
    // Before any error this is -1, which is also the number of
    // QAbstractSocket::UnknownSocketError.
    int mSocketError = -1;
    mutable QMutex mRemoteAddressMutex;
    QHostAddress mRemoteAddress;
};
