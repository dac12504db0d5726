/*
 * Joins the on-screen surface to the application: it makes the surface's QML back end, registers
 * its QML types and runs or drops its delayed assignments. Registration also installs the host
 * through which the touch-screen views find the application's windows. That host holds no state
 * and asks cApplication::Instance() at each query, so it may be installed before there is an
 * application.
 */
#include "KVNet/Core/cSyscall.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"
#include "ZEMEditor/OnScreenSurface/cUserInterfaceDialogWrapper.h"
#include "ZEMEditor/OnScreenSurface/iTouchScreenHost.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/iOnScreenSurfaceParts.h"
#include "TouchScreen/Core/Dialog/iTouchScreenDialog.h"

namespace
{
// The application as the touch-screen thumbnail and placeholder see it;
// everything is null while there is no application.
class cApplicationTouchScreenHost : public iTouchScreenHost
{
public:
    bool IsTouchScreenWindowed() const override
    {
        const cApplication* application = cApplication::Instance();
        return application && application->windowedTouchScreen();
    }
    QWidget* TouchScreenDialogWidget() const override
    {
        const cApplication* application = cApplication::Instance();
        // Either step may be missing: no application, or an application without a dialog. Both end
        // in a null widget.
        iTouchScreenDialog* dialog = application ? application->GetUserInterfaceDialog() : nullptr;
        return dialog ? dialog->Widget() : nullptr;
    }
    QWidget* TouchScreenWindow() const override
    {
        const cApplication* application = cApplication::Instance();
        return application ? application->GetWindowedContainer() : nullptr;
    }
    QWidget* MainWindow() const override
    {
        const cApplication* application = cApplication::Instance();
        return application ? application->GetMainWindow() : nullptr;
    }
    // The application itself is the notifier, so a caller has to check for null before connecting
    // to it.
    QObject* DialogNotifier() const override { return cApplication::Instance(); }
};
} // namespace

QObject* iOnScreenSurfaceParts::CreateSurfaceQmlBackEnd(cUIManagerHolder* holder, QObject* parent)
{
    return new cSurfaceQmlBackEnd(holder, parent);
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

// Has to run before any QML that uses these types is loaded, since the engine cannot resolve an
// unregistered type.
void iOnScreenSurfaceParts::RegisterQmlTypes()
{
    cQmlAssignmentsUtility::RegisterQmlType();
    cQmlGeneralUtility::RegisterQmlType();
    cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType();
    cSurfaceQmlBackEnd::RegisterQmlType();
    cTouchScreenImageCopy::RegisterQmlType();
    cUserInterfaceDialogWrapper::RegisterQmlType();
    // Install() is handed a bare pointer, so the host is static: it outlives this call, and a
    // second call installs the same object again.
    static cApplicationTouchScreenHost host;
    iTouchScreenHost::Install(&host);
}
