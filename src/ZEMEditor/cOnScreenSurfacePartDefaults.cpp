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
