#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQml.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/cCellInstantiator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneSafesContentObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cTreeInstantiator.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"

#include <QtQml/qqml.h>

// At global scope: the resource's initialiser is a global function.
static void InitResources()
{
    Q_INIT_RESOURCE(SceneSafes);
}

void SceneSafesQml::RegisterTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    InitResources();
    // The form's panels are the shared QML controls ("qrc:/qml/controls"):
    // their resource is loaded here, not left to whoever opened a QML form first.
    RegisterKVNetDriversQmlTypes();
    constexpr const char* module = "DURizad";
    cQuickPinchZoom::RegisterQmlTypes();
    qmlRegisterType<cSceneSafesContentObject>(module, 1, 0, "SceneSafesContentObject");
    qmlRegisterType<cCellInstantiator>(module, 1, 0, "CellInstantiator");
    qmlRegisterType<cTreeInstantiator>(module, 1, 0, "TreeInstantiator");
    qmlRegisterUncreatableType<cSceneSafeNode>(module, 1, 0, "SceneSafeNode",
                                               QStringLiteral("Scene-safe nodes come from the models"));
    qRegisterMetaType<cSceneSafeHeader*>();
    qRegisterMetaType<cSceneSafeCell*>();
    qRegisterMetaType<cSceneSafeNode::eNodeType>();
    qRegisterMetaType<cSceneSafeNode::eOrientation>();
}
