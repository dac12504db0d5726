#pragma once

// The system's busy status ("System Busy Status Manager"): the busy reports of
// every connection's system builder and a manual busy period counted in ticks,
// combined into one busy flag and announced as the full status to the
// subscribers. A show recall waits while the flag is set.
//
// Threads: every handler runs on the message-pump thread under the dispatch
// lock; the show-recall activation manager reads the flag on the same thread.

#include "KVNet/Core/cNetObject.h"

#include <array>

class cSystemBusyStatusManager : public cNetObject
{
public:
    static constexpr const char* cObjectName = "System Busy Status Manager";
    static constexpr UWORD cNumberOfParameters = 3;
    // Connection ids 0 (this system) to 70; anything above is refused.
    static constexpr int cNumberOfConnections = 71;

    enum eParameter : UWORD
    {
        // Received: UBYTE busy, UBYTE device kind from the sender's connection.
        P_BUSY_REPORT = PARAMETER_BASE,
        // Sent: the busy status; received: a unit's status, forwarded.
        P_BUSY_STATUS = PARAMETER_BASE + 1,
        // UWORD ticks of manual busy; forwarded to the own subscribers.
        P_MANUAL_BUSY = PARAMETER_BASE + 2,
    };
    static constexpr int cReportLength = 2;
    static constexpr int cManualBusyLength = 2;
    // Count and combined flag, then connection id, busy and device kind per reporter.
    static constexpr int cStatusHeaderLength = 2;
    static constexpr int cStatusEntryLength = 3;

    cSystemBusyStatusManager();
    ~cSystemBusyStatusManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Recombines the busy flag and announces the status.
    void UpdateBusyAndNotify();
    // A builder's busy report (method 4096).
    void SystemBuilderBusyUpdated(const cKVNetMessage& message);
    // Forgets a connection that ended while it reported busy.
    void UnsetConnectionId(UWORD connectionId);

    bool IsSystemBusy() const { return mSystemBusy; }
    UWORD GetManualBusyCount() const { return mManualBusyCount; }

private:
    void ManualBusyRequested(const cKVNetMessage& message);
    // Addresses mOutMessage and writes the status into it.
    void WriteBusyStatus(UWORD connectionId, UWORD handle, UWORD method);

    std::array<bool, cNumberOfConnections> mConnectionBusy{};
    std::array<ULONG, cNumberOfConnections> mDeviceKind{};
    bool mSystemBusy = false;
    UWORD mManualBusyCount = 0;
};
