// Vantor's desktop program.
//
// Threads, and the only channels between them:
// - the GUI thread runs the Qt event loop and owns the windows;
// - the message-pump thread (cSyscallThread) delivers the router's queue and is
//   the only thread that runs network objects' handlers, ticks and tocks;
// - the action-tick thread (cActionTickDriver) only posts ticks to the queue.
// Any other thread that touches network objects holds the dispatch lock
// (cSyscallPollLocker).

#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Qirvo Vantor 1.52"));

    cRemoteConnectionManager remoteConnectionManager;

    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    cSystemBuilder* builder = nullptr;
    {
        cSyscallPollLocker lock;
        builder = new cSystemBuilder("System Builder", 0, false, 40, cConnectionTerminatedBehaviourDelegate::eKeepWorking,
                                     &remoteConnectionManager);
    }
    SetSystemBuilder(builder);

    cSyscallThread pump;
    cActionTickDriver* ticks = nullptr;
    {
        cSyscallPollLocker lock;
        ticks = new cActionTickDriver(nullptr);
    }
    pump.StartSyscall();
    ticks->StartTimer();

    QWidget mainWindow;
    mainWindow.setWindowTitle(QCoreApplication::applicationName());
    mainWindow.resize(1280, 800);
    mainWindow.show();

    KV_NOTIF("System Started");
    SyscallSetStartTicks(true);
    const int result = application.exec();
    SyscallSetStartTicks(false);

    pump.QuitSyscallAndWait();
    {
        cSyscallPollLocker lock;
        delete ticks;
    }
    UninitialiseSyscall();
    return result;
}
