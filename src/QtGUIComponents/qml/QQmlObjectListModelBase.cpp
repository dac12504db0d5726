#include "QtGUIComponents/qml/QQmlObjectListModelBase.h"
