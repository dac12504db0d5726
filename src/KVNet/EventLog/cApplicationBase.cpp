#include "cApplicationBase.h"

#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/cEventLogServer.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "KVNet/EventLog/cUnixSignalManager.h"

cApplicationBase::cApplicationBase()
    : QObject(nullptr)
    , mUnixSignalManager(new cUnixSignalManager(nullptr))
{
}

cApplicationBase::~cApplicationBase()
{
    delete mActionTickDriver;
    delete mSyscallThread;
    delete mUnixSignalManager;
    delete mEventLogServer;
    delete mEventLoggerController;
}

cSurface* cApplicationBase::GetSurface()
{
    return nullptr;
}

void cApplicationBase::DedoduriConnectionCancelRequested() {}

void cApplicationBase::DravexDeviceStatusChanging(cDravexStatusManager*, UBYTE) {}

void cApplicationBase::DravexDeviceStatusChanged(cDravexStatusManager*, UBYTE) {}

void cApplicationBase::CreateActionTickDriver()
{
    mActionTickDriver = new cActionTickDriver(this);
}

void cApplicationBase::StartActionTicks()
{
    if (mActionTickDriver)
        mActionTickDriver->StartTimer();
}

void cApplicationBase::DeleteActionTickDriver()
{
    delete mActionTickDriver;
    mActionTickDriver = nullptr;
}

void cApplicationBase::CreateSyscallThread()
{
    mSyscallThread = new cSyscallThread();
}

void cApplicationBase::StartSyscall()
{
    if (mSyscallThread)
        mSyscallThread->StartSyscall();
}

void cApplicationBase::QuitSyscallAndWait()
{
    if (mSyscallThread)
        mSyscallThread->QuitSyscallAndWait();
}

void cApplicationBase::DeleteSyscallThread()
{
    delete mSyscallThread;
    mSyscallThread = nullptr;
}

void cApplicationBase::CreateEventLogServer()
{
    mEventLogServer = new cEventLogServer("Event Log Server");
}

void cApplicationBase::LinkEventLogServerToClient(const char* clientName)
{
    if (mEventLogServer)
        mEventLogServer->LinkToClient(clientName);
}

void cApplicationBase::DeleteEventLogServer()
{
    delete mEventLogServer;
    mEventLogServer = nullptr;
}

void cApplicationBase::SetEventLoggerController(cEventLoggerController* controller)
{
    if (mEventLoggerController)
    {
        KV_ERR("EventLoggerController already set!");
        return;
    }
    mEventLoggerController = controller;
}

void cApplicationBase::DeleteLoggerController()
{
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
}
