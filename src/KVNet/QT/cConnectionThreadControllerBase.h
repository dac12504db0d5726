#pragma once

// The owner of one connection's thread, used from the main thread: starts the
// worker on the thread and forwards calls to it.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cThreadController.h"

#include <QHostAddress>

#include <string>

class cConnectionThreadWorkerBase;
class cKVNetMessage;

class cConnectionThreadControllerBase : public cThreadController
{
    Q_OBJECT
public:
    cConnectionThreadControllerBase(QThread::Priority priority, cConnectionThreadWorkerBase* worker);
    ~cConnectionThreadControllerBase() override;

    void Start();
    void Quit();
    void Wait();
    // Moves the controller and its thread object to the application's main thread.
    void MoveToMainThread();

    UWORD GetConnectionID() const;
    void DontRegisterForLostComms();
    void SendNetworkMessage(const cKVNetMessage& message);
    void FlushHeldSends();
    void SendNetworkDatagramMessage(const cKVNetMessage& message);
    void SendNetworkDatagramMessage(const UBYTE* data, UWORD length);
    std::string GetHostName() const;
    std::string GetHostDescription() const;
    QHostAddress GetRemoteAddress() const;
    void SetHasLostComms(bool lostComms);
    bool WasSocketErrorReported() const;
    int GetSocketError() const;
    bool HasDisconnectBeenReported() const;

Q_SIGNALS:
    void ConnectionThreadDisconnected(UWORD ConnectionID);

protected:
    // False once the thread has ended and taken the worker with it.
    bool WorkerAlive();

    cConnectionThreadWorkerBase* mWorker;

private:
    bool mStarted = false;
};
