/*
 * Gives QML the offline system's resources, object pointer types and creatable elements, once per
 * process.
 */
#include "ZEMEditor/OfflineSystem/OfflineSystemQmlTypes.h"

#include "ZEMEditor/OfflineSystem/cFerrunCard.h"
#include "ZEMEditor/OfflineSystem/cIOPortCardType.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/OfflineSystem/cUSBDriveSelector.h"
#include "ZEMEditor/OfflineSystem/cUnitType.h"

#include <QtQml/qqml.h>

void RegisterOfflineSystemQmlTypes()
{
    static bool registered = false;
    // Later calls end here, so RegisterMainWindowQml need not know whether another caller came
    // first.
    if (registered)
        return;
    registered = true;

    // Works only outside a namespace, as the macro declares a global function.
    Q_INIT_RESOURCE(OfflineSystem);
    // Pointer registrations let QML hold these objects, not create them.
    qRegisterMetaType<cUnitType*>("cUnitType*");
    qRegisterMetaType<cIOPortCardType*>("cIOPortCardType*");
    qRegisterMetaType<cFerrunCard*>("cFerrunCard*");
    qmlRegisterType<cUSBDriveSelector>("KVQml", 1, 0, "USBDriveSelector");
    qmlRegisterType<cOfflineSystemManager>("KVQml", 1, 0, "OfflineSystemManager");
}
