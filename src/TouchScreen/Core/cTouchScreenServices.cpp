#include "TouchScreen/Core/cTouchScreenServices.h"

#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cSceneClientView.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

cTouchScreenServices::~cTouchScreenServices()
{
    delete mHolderPermissions;
    delete mHolderScenes;
}

void cTouchScreenServices::SetPrefixes(const QString& engine, const QString& surface)
{
    mEnginePrefix = engine;
    mSurfacePrefix = surface;
}

cExternalControllerManager* cTouchScreenServices::GetControllers() const
{
    return mHolder ? mHolder->GetExternalControllerManager() : nullptr;
}

sNameEditorServices cTouchScreenServices::GetNameEditorServices() const
{
    return {mHolder, mNameKeyboardMaker};
}

cLibraryFormIntermediate* cTouchScreenServices::GetLibraryFormIntermediate() const
{
    if (mLibraryIntermediate || !mHolder)
        return mLibraryIntermediate;
    return qobject_cast<cLibraryFormIntermediate*>(mHolder->GetLibraryFormIntermediate());
}

iUISceneClient* cTouchScreenServices::GetSceneClient() const
{
    if (iUISceneClient* client = cUIServices::GetSceneClient())
        return client;
    cSceneManagerIntermediateClient* scenes = mHolder ? mHolder->GetSceneManagerIntermediateClient() : nullptr;
    if (!scenes)
        return nullptr;
    if (!mHolderScenes || mHolderScenes->Client() != scenes)
    {
        delete mHolderScenes;
        mHolderScenes = new cSceneClientView(scenes);
    }
    return mHolderScenes;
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
