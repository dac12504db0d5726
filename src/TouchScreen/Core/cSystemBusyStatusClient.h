#pragma once

// The touch screen's view of the system busy state ("TouchScreen Busy Status
// Client"): linked to the engine's "System Busy Status Manager", it keeps the
// busy states the manager reports and shows the system busy while any
// builder is busy, and for a while after; asked to, it requests a busy hold
// of the manager, which the manager passes on to the other busy clients.
//
// The system leaves busy 1000 ms after the builders stop being busy, or
// 5000 ms after a busy request when they are idle; a new busy report while
// the exit timer runs stops it.
//
// Threads: messages arrive on the message pump; the client lives on the GUI
// thread, where its timer runs and the system busy flag changes. What arrives
// reaches the GUI thread through the client's own signals, connected with
// the automatic type (so queued from the pump). The busy-state list is kept
// under a mutex; the two flags are atomic.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Services/eSystemBusyDevice.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

class QTimer;

class cSystemBusyStatusClient : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(bool SystemBusy READ IsSystemBusy WRITE SetSystemBusy NOTIFY SystemBusyChanged)
public:
    static constexpr char cObjectName[] = "TouchScreen Busy Status Client";
    static constexpr UWORD cNumberOfParameters = 2;
    // Received: the manager's busy states (cManagerBusyStatesMethod).
    static constexpr UWORD P_BUSY_STATES = PARAMETER_BASE;
    // Both ways with the manager's manual busy hold (cManagerManualBusyMethod),
    // a UWORD count of action ticks.
    static constexpr UWORD P_MANUAL_BUSY = PARAMETER_BASE + 1;
    static constexpr UWORD cManagerBusyStatesMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cManagerManualBusyMethod = PARAMETER_BASE + 2;
    // Count, overall busy, then connection number, busy and device per entry.
    static constexpr int cStatesHeaderLength = 2;
    static constexpr int cStateEntryLength = 3;
    static constexpr int cManualBusyLength = 2;
    // The hold asked for: 150 ticks of 20 ms.
    static constexpr UWORD cManualBusyTicks = 150;
    static constexpr int cBuilderExitBusyMs = 1000;
    static constexpr int cRequestExitBusyMs = 5000;

    struct sBusyState
    {
        UBYTE mConnection = 0;
        bool mBusy = false;
        eSystemBusyDevice mDevice = eSystemBusyDeviceNone;
    };

    explicit cSystemBusyStatusClient(QObject* parent = nullptr);
    ~cSystemBusyStatusClient() override;

    // Queues the two links to the manager behind the name prefix ("" for the
    // program's own engine).
    void CreateAssignments(const char* prefix);

    void EntrypointMessage(cKVNetMessage& message) override;

    bool IsSystemBusy() const { return mSystemBusy; }
    // The overall flag the manager reported last.
    bool IsBuilderBusy() const { return mBuilderBusy; }
    QList<sBusyState> GetBusyStates() const;

public Q_SLOTS:
    // Shows the system busy (or leaves busy, unless a builder is busy) and
    // asks the manager for a hold of 150 ticks, whatever the argument.
    void SetSystemBusy(bool SystemBusy);

Q_SIGNALS:
    void SystemBusyChanged(bool SystemBusy);
    void SystemBusyStatesUpdated();
    void StopTimer();
    void StartTimer();
    void SetBusy(bool SystemBusy, bool Internal);
    void ManualEnterBusy();

private Q_SLOTS:
    void PrivateSetSystemBusy(bool SystemBusy, bool Internal);
    void ExitBusyTimeout();
    void StopExitBusyTimer();
    void StartExitBusyTimer();

private:
    void SystemBuilderBusyUpdated(const cKVNetMessage& message);
    void ManualBusyReceived(const cKVNetMessage& message);
    void LeaveSystemBusy();

    mutable QMutex mStatesMutex;
    QList<sBusyState> mBusyStates;
    std::atomic<bool> mBuilderBusy{false};
    std::atomic<bool> mSystemBusy{false};
    QTimer* mExitBusyTimer;
};
