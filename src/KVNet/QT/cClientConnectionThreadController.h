#pragma once

// The controller of a connection this program opens (thread priority Low).

#include "KVNet/QT/cClientConnectionThreadWorker.h"
#include "KVNet/QT/cConnectionThreadControllerBase.h"

class cClientConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT
public:
    cClientConnectionThreadController(UWORD connectionId, const std::string& hostName,
                                      const cClientConnectionThreadWorker::sSettings& settings);
    ~cClientConnectionThreadController() override;

    bool IsSocketConnected() const;
    // Blocks until the attempt has ended; bounded by the connect time-out and a margin.
    bool WaitForSocketAttemptingConnection();
    // Once the connection is in the table: its thread starts reading.
    void BeginReceiving();

Q_SIGNALS:
    void FinishedAttemptingConnection();

private:
    cClientConnectionThreadWorker* ClientWorker() const;
    int mWaitLimitMs;
};
