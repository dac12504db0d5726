#include "KVNet/Core/cSyscall.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMEditor/iOnScreenSurfaceParts.h"

QObject* iOnScreenSurfaceParts::CreateSurfaceQmlBackEnd(QObject* parent)
{
    return new cSurfaceQmlBackEnd(parent);
}

void iOnScreenSurfaceParts::ProcessDelayedQmlAssignments()
{
    // The first link queued starts the system builder, which informs its
    // subscribers: network objects are touched under the dispatch lock only.
    cSyscallPollLocker lock;
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
}

void iOnScreenSurfaceParts::ResetDelayedQmlAssignments()
{
    cQmlAssignmentsUtility::ResetDelayedAssignments();
}

void iOnScreenSurfaceParts::RegisterQmlTypes()
{
    cQmlAssignmentsUtility::RegisterQmlType();
    cQmlGeneralUtility::RegisterQmlType();
    cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType();
    cSurfaceQmlBackEnd::RegisterQmlType();
}
