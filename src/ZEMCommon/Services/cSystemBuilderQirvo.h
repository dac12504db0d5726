#pragma once

// The program's system builder: the framework's builder plus one parameter,
// its busy state, published to a "System Busy Status Manager" while links are
// being made and values synchronised.

#include "KVNet/Core/cSystemBuilder.h"
#include "ZEMCommon/Services/eSystemBusyDevice.h"

#include <QMutex>

#include <atomic>

class cSystemBuilderQirvo : public cSystemBuilder
{
public:
    static constexpr const char* cObjectName = "Qirvo System Builder";
    static constexpr const char* cBusyStatusManagerName = "System Busy Status Manager";
    // Parameter 0: [busy 0/1, device kind].
    static constexpr UWORD cBusyStateMethod = PARAMETER_BASE;
    static constexpr UWORD cBusyStatusManagerMethod = PARAMETER_BASE;
    static constexpr UWORD cBusyStateLength = 2;

    cSystemBuilderQirvo(eSystemBusyDevice device, cConnectionTerminatedBehaviourDelegate* delegate);
    ~cSystemBuilderQirvo() override;

    // Besides the builder's own messages: a busy status manager this builder
    // stops reporting to is told so last (see the source).
    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void EnterBusy() override;
    void ExitBusy() override;

    // Informs the subscribers of the current busy state without changing it.
    // Takes the dispatch lock itself.
    void SendBusyStateMessage();
    // Queues (or, with remove set, undoes) the link of the busy state to the
    // busy status manager behind the host prefix ("" for the local one).
    void CreateAssignments(const char* hostPrefix, UBYTE remove);

    eSystemBusyDevice GetDevice() const { return mDevice; }

private:
    void InformBusyState(bool busy);
    // Sends one busy report, [busy, device], to a single subscriber.
    void SendBusyReport(UWORD connectionId, UWORD handle, UWORD method, bool busy, eSystemBusyDevice device);

    const eSystemBusyDevice mDevice;
    // Busy changes arrive on the thread that queues the first link (under the
    // builder's own lock) as well as on the message pump; this lock, always
    // taken last, keeps the subscriber walk and the scratch message to one
    // thread at a time.
    QMutex mBusyLock;
    cKVNetMessage mBusyMessage;
    std::atomic<bool> mBusyState{false};
};
