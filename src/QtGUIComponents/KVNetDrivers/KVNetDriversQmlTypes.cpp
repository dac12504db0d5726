/*
 * Makes the C++ driver, band and graph classes known to Qt in one pass, guarded by a static flag.
 * The embedded QML files come first, then names for the meta-type system, then the types under two
 * module uris, with the parameter family enumerations added to the first through
 * ParamBindingKinds. The strings are the names QML documents must write, so changing one breaks
 * those documents at load time and not in the C++ build.
 */
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/ParamBindingKinds.h"
#include "QtGUIComponents/KVNetDrivers/cGateGraphQmlItem.h"
#include "QtGUIComponents/KVNetDrivers/cMeterBarQmlItem.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBand.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotStringDriver.h"
#include "QtGUIComponents/KVNetDrivers/cRotaryDialQmlItem.h"

#include <QtQml/qqml.h>

// Stands outside any namespace because Q_INIT_RESOURCE has to be used at global scope.
void RegisterKVNetDriversQmlTypes()
{
    // Once: every QML area that binds by these types registers them.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // "qml/controls/PEQ.qml", "qml/controls/PEQBandDragHandle.qml", "qml/controls/KVNet/KVNetPEQ.qml".
    Q_INIT_RESOURCE(KVNetDriversQml);
    // Registered under the spelling that signal and slot signatures use, since a queued connection
    // looks up its argument types by name.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<GAIN>("GAIN");
    // These pointer types get names ending in "Ptr" in place of the star, so a lookup by string
    // must use that spelling.
    qRegisterMetaType<cPEQDriverInterface*>("cPEQDriverInterfacePtr");
    qRegisterMetaType<cPEQNetObject*>("cPEQNetObjectPtr");
    qmlRegisterType<cQtSignalSlotSwitchDriver>("KVDrivers", 1, 0, "QtSignalSlotSwitchDriver");
    qmlRegisterType<cQtSignalSlotContinuousControllerDriver>("KVDrivers", 1, 0,
                                                             "QtSignalSlotContinuousControllerDriver");
    qmlRegisterType<cQtSignalSlotMeterDriver>("KVDrivers", 1, 0, "QtSignalSlotMeterDriver");
    qmlRegisterType<cQtSignalSlotStringDriver>("KVDrivers", 1, 0, "QtSignalSlotStringDriver");
    qmlRegisterType<cPEQQmlDriverWrapper>("KVDrivers", 1, 0, "PEQQmlDriverWrapper");
    // QML may hold a pointer to such an object and use its properties, but writing the type as an
    // element fails with this message.
    qmlRegisterUncreatableType<cPEQDriverInterface>("KVDrivers", 1, 0, "PEQDriverInterface",
                                                    "Cannot instantiate this abstract interface");
    qmlRegisterUncreatableType<cPEQNetObject>("KVDrivers", 1, 0, "PEQNetObject",
                                              "Cannot instantiate this driver - use the wrapper");
    qmlRegisterType<cParamBinding>("KVDrivers", 1, 0, "ParamBinding");
    ParamBindingKinds::RegisterQmlFamilies("KVDrivers", 1, 0);
    qmlRegisterUncreatableType<cPEQQmlBandBase>("KVQml", 1, 0, "PEQQmlBandBase", "Cannot instantiate base class");
    qmlRegisterType<cPEQQmlBand>("KVQml", 1, 0, "PEQQmlBand");
    qmlRegisterType<cHPFQmlBand>("KVQml", 1, 0, "HPFQmlBand");
    qmlRegisterType<cPEQQmlBackEnd>("KVQml", 1, 0, "PEQQmlBackEnd");
    qmlRegisterType<cGateGraphQmlItem>("KVQml", 1, 0, "GateGraphBackEnd");
    qmlRegisterType<cMeterBarQmlItem>("KVQml", 1, 0, "MeterBarItem");
    qmlRegisterType<cRotaryDialQmlItem>("KVQml", 1, 0, "RotaryDialItem");
    qmlRegisterUncreatableType<cPEQScaleText>("KVQml", 1, 0, "PEQScaleText",
                                              "This type should not be used directly in qml");
}
