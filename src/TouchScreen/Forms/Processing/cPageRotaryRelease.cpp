/*
 * Takes the external controller off its current widget when that widget lies in a page whose
 * permission overlay is blocking. Permission and user changes both lead to the same check, which
 * reads the overlay's state afresh.
 */
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"

#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QWidget>

cPageRotaryRelease::cPageRotaryRelease(QWidget* page, cPermissionBlockingWidget* overlay,
                                       cExternalControllerManagerBase* manager)
    : QObject(page)
    , mPage(page)
    , mOverlay(overlay)
    , mManager(manager)
{
    // With a null page or no signal source, nothing is connected and no signal triggers the check.
    iUIUserPermissions* permissions = page != nullptr ? cUIServices::UserPermissionsFor(page) : nullptr;
    cUserPermissionSignals* source = permissions != nullptr ? permissions->SignalSource() : nullptr;
    if (source == nullptr)
        return;
    // After the overlay's own connection, so that it has followed first.
    connect(source, &cUserPermissionSignals::PermissionChanged, this, &cPageRotaryRelease::PermissionChanged);
    connect(source, &cUserPermissionSignals::CurrentUserChanged, this, &cPageRotaryRelease::PermissionChanged);
}

bool cPageRotaryRelease::Blocking() const
{
    // A null or disabled overlay counts as not blocking, whatever its permission state.
    return mOverlay != nullptr && mOverlay->IsEnabled() && !mOverlay->GetPermissionState();
}

bool cPageRotaryRelease::DrivesInsidePage() const
{
    if (mManager == nullptr || mPage == nullptr)
        return false;
    // Climbs the parent chain, so a widget nested at any depth matches, as does the page itself; a
    // null attached widget skips the loop.
    for (const QObject* object = mManager->GetAttachedWidget(); object != nullptr; object = object->parent())
        if (object == mPage)
            return true;
    return false;
}

bool cPageRotaryRelease::Update()
{
    // A controller attached outside this page stays connected even while the overlay blocks.
    if (!Blocking() || !DrivesInsidePage())
        return false;
    mManager->DisconnectCurrentWidget();
    return true;
}

void cPageRotaryRelease::PermissionChanged()
{
    Update();
}
