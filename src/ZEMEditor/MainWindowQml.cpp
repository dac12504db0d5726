#include "ZEMEditor/MainWindowQml.h"

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "ZEMEditor/OfflineSystem/OfflineSystemQmlTypes.h"
#include "ZEMEditor/RemoteConnectionQmlTypes.h"
#include "ZEMEditor/cProgramWindowBackEnd.h"

#include <QtGlobal>
#include <QtQml/qqml.h>

void RegisterMainWindowQml()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // The resources of a static library are linked only when named.
    Q_INIT_RESOURCE(MainWindow);
    // The System tab's keys are the shared controls of "qrc:/qml/controls".
    RegisterKVNetDriversQmlTypes();
    // The System tab hosts the offline pages and the USB drive selector.
    RegisterOfflineSystemQmlTypes();
    // The System tab's connection to a real system.
    RegisterRemoteConnectionQmlTypes();
    // The scene's way to the program, through the services of its view.
    qmlRegisterType<cProgramWindowBackEnd>("KVQml", 1, 0, "ProgramWindow");
}
