#include "TouchScreen/Core/cTouchScreenServices.h"

#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

cTouchScreenServices::~cTouchScreenServices()
{
    delete mHolderPermissions;
}

void cTouchScreenServices::SetPrefixes(const QString& engine, const QString& surface)
{
    mEnginePrefix = engine;
    mSurfacePrefix = surface;
}

cLibraryFormIntermediate* cTouchScreenServices::GetLibraryFormIntermediate() const
{
    if (mLibraryIntermediate || !mHolder)
        return mLibraryIntermediate;
    return qobject_cast<cLibraryFormIntermediate*>(mHolder->GetLibraryFormIntermediate());
}

iUIUserPermissions* cTouchScreenServices::GetUserPermissions() const
{
    if (iUIUserPermissions* permissions = cUIServices::GetUserPermissions())
        return permissions;
    cUIUserProfileManager* manager = mHolder ? mHolder->GetUIUserProfileManager() : nullptr;
    if (!manager)
        return nullptr;
    if (!mHolderPermissions || mHolderPermissions->Manager() != manager)
    {
        delete mHolderPermissions;
        mHolderPermissions = new cHolderUserPermissions(manager);
    }
    return mHolderPermissions;
}

QObject* cTouchScreenServices::cHolderUserPermissions::SignalSource()
{
    return mManager;
}

bool cTouchScreenServices::cHolderUserPermissions::GetCurrentUserPermission(eUserPermissions permission)
{
    return mManager->GetCurrentUserPermission(permission);
}
