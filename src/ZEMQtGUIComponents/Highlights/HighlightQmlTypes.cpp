/*
 * Makes both highlight back ends creatable from QML, after initialising their resource and
 * registering the meta types, iUIChannel pointers among them, that Qt needs to carry by name.
 */
#include "ZEMQtGUIComponents/Highlights/HighlightQmlTypes.h"

#include "ZEMQtGUIComponents/Highlights/ListenHighlightBackEnd.h"
#include "ZEMQtGUIComponents/Highlights/TargetHighlightBackEnd.h"

#include <QtQml/qqml.h>

void RegisterHighlightQmlTypes()
{
    Q_INIT_RESOURCE(HighlightQml);
    cUIServices::RegisterMetaTypes();
    qRegisterMetaType<iUIChannel*>("iUIChannel*");
    qmlRegisterType<cTargetHighlightBackEnd>("KVQml", 1, 0, "TargetHighlightBackEnd");
    qmlRegisterType<cListenHighlightBackEnd>("KVQml", 1, 0, "ListenHighlightBackEnd");
}
