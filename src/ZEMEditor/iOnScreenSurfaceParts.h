#pragma once

// What the on-screen control surface provides: the back end of the main
// window's surface and the QML assignments that wait for their objects.

#include "ZEMEditor/iApplicationPartProvider.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

class iOnScreenSurfaceParts : public virtual iApplicationPartProvider
{
public:
    // With the application as parent.
    virtual QObject* CreateSurfaceQmlBackEnd(QObject* parent) { return nullptr; }
    virtual void ProcessDelayedQmlAssignments() {}
    virtual void ResetDelayedQmlAssignments() {}
};
