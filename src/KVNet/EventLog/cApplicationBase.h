#pragma once

// What every unit kind's application object shares: the system's service
// threads and objects (action ticks, the message pump, the event log server,
// optionally the event-logger controller) and the Unix signal manager, with
// small operations to create, start, stop and delete them in the right order.
// Used on the main thread only.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cDravexStatusManagerParent.h"

#include <QObject>

class cEventLogServer;
class cEventLoggerController;
class cSurface;
class cSyscallThread;
class cUnixSignalManager;

class cApplicationBase : public QObject, public cActionTickParent, public cDravexStatusManagerParent
{
    Q_OBJECT
public:
    cApplicationBase();
    ~cApplicationBase() override;

    virtual cSurface* GetSurface();
    virtual void DedoduriConnectionCancelRequested();
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device) override;
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device) override;

    void CreateActionTickDriver();
    void StartActionTicks();
    void DeleteActionTickDriver();

    void CreateSyscallThread();
    void StartSyscall();
    void QuitSyscallAndWait();
    void DeleteSyscallThread();

    // The event logger must exist first.
    void CreateEventLogServer();
    void LinkEventLogServerToClient(const char* clientName);
    void DeleteEventLogServer();

    void SetEventLoggerController(cEventLoggerController* controller);
    void DeleteLoggerController();

    cActionTickDriver* ActionTickDriver() const { return mActionTickDriver; }
    cSyscallThread* SyscallThread() const { return mSyscallThread; }
    cEventLogServer* EventLogServer() const { return mEventLogServer; }
    cEventLoggerController* EventLoggerController() const { return mEventLoggerController; }
    cUnixSignalManager* UnixSignalManager() const { return mUnixSignalManager; }

Q_SIGNALS:
    void VgaHotPlugStartSignal();
    void VgaHotPlugCompleteSignal();

private:
    cActionTickDriver* mActionTickDriver = nullptr;
    cSyscallThread* mSyscallThread = nullptr;
    cEventLogServer* mEventLogServer = nullptr;
    cEventLoggerController* mEventLoggerController = nullptr;
    cUnixSignalManager* mUnixSignalManager = nullptr;
};
