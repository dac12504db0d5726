/*
 * Makes the connection screen's types known to Qt's meta-type system and to QML, with a
 * function-local flag that turns repeated calls into no-ops.
 */
#include "ZEMEditor/RemoteConnectionQmlTypes.h"

#include "KVNet/QT/sUnit.h"
#include "ZEMEditor/cQmlUnit.h"
#include "ZEMEditor/cRemoteConnectionManagerInterface.h"
#include "ZEMEditor/cUserProfileLoginInfoQObject.h"

#include <QtQml/qqml.h>

void RegisterRemoteConnectionQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qRegisterMetaType<sUnit>("sUnit");
    qRegisterMetaType<cQmlUnit*>("cQmlUnit*");
    qRegisterMetaType<cUserProfileLoginInfoQObject*>("cUserProfileLoginInfoQObject*");
    qRegisterMetaType<QQmlObjectListModelBase*>("QQmlObjectListModelBase*");
    // QML can create this type only after this call, so it must run before a document using it is
    // loaded.
    qmlRegisterType<cRemoteConnectionManagerInterface>("KVQml", 1, 0, "RemoteConnectionManagerInterface");
}
