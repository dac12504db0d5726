#pragma once

// What the on-screen control surface provides: the back end of the main
// window's surface and the QML assignments that wait for their objects.

#include "ZEMEditor/iApplicationPartProvider.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE
class cUIManagerHolder;

class iOnScreenSurfaceParts : public virtual iApplicationPartProvider
{
public:
    // With the application as parent, on the program's holder (which
    // outlives it; may be null).
    virtual QObject* CreateSurfaceQmlBackEnd(cUIManagerHolder* holder, QObject* parent);
    // The QML links requested while the main QML was built go to the system
    // builder; later ones go at once.
    virtual void ProcessDelayedQmlAssignments();
    // Links are queued again until the next ProcessDelayedQmlAssignments.
    virtual void ResetDelayedQmlAssignments();
    // The surface's QML types ("QmlAssignmentsUtility", "QmlGeneralUtility",
    // "QtSignalSlotSwitchNonPollingDriver", "TouchScreenImageCopy",
    // "UserInterfaceDialogWrapper") and installs the application as the
    // touch-screen host; a provider that overrides this
    // calls it too.
    void RegisterQmlTypes() override;
};
