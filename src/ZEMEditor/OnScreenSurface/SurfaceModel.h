#pragma once

// What the on-screen surface's model objects share: the model of the surface
// the program is linked to, and how its switch drivers poll.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QList>
#include <QtAlgorithms>

class cSurfaceHardwareDiscoveryBase;

namespace OnScreenSurface
{
// The polled switch drivers' read divider.
constexpr UBYTE cReadDivider = 50;

// The current surface discovery object's model; null before the first connection.
const cSurfaceHardwareDiscoveryBase* SurfaceModel();
// The current surface discovery object's host prefix ("" offline or before it).
const char* SurfaceHostPrefix();

// Empties the list, then deletes what it held (each owner does it under the
// message-pump lock: the items own network objects).
template<class tItem>
void DeleteAll(QQmlObjectListModel<tItem>* list)
{
    const QList<tItem*> items = list->toList();
    list->clear();
    qDeleteAll(items);
}
}
