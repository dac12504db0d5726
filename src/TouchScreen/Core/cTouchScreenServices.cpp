#include "TouchScreen/Core/cTouchScreenServices.h"

#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QPointer>
#include <QSet>

// The holder's scene client as the rows, overlays and popups read it: names
// and flags from the client's two scene data objects, its preview and update
// state, and its news passed on as this object's signals.
class cTouchScreenServices::cHolderSceneClient : public iUISceneClient
{
public:
    explicit cHolderSceneClient(cSceneManagerIntermediateClient* client)
        : mClient(client)
    {
        connect(client, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &iUISceneClient::PreviewModeStatusChangedSignal);
        connect(client, &cSceneManagerIntermediateClient::RemoteAutoUpdateStatusChangedSignal, this,
                &iUISceneClient::RemoteAutoUpdateStatusChangedSignal);
        connect(client, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &iUISceneClient::SceneHeaderChanged);
    }
    cSceneManagerIntermediateClient* Client() const { return mClient; }

    bool GetPreviewModeStatus() const override { return mClient && mClient->GetPreviewMode(); }
    UBYTE GetRemoteSceneUpdateStatus() const override
    {
        return mClient ? mClient->GetRemoteUpdateScope() : cNoRemoteSceneUpdate;
    }
    QString GetSceneName(UWORD scene) const override
    {
        return mClient ? mClient->DedodUriData().GetSceneName(scene) : QString();
    }
    UWORD GetCrossFadeTime(UWORD scene) const override { return mClient ? mClient->GetCrossFadeLength(scene) : 0; }
    bool GetSceneExistsWithData(eSide side, UWORD scene) const override
    {
        return mClient && Data(side).GetSceneExistsWithData(scene);
    }
    bool GetSceneLocked(eSide side, UWORD scene) const override { return mClient && Data(side).GetSceneLocked(scene); }
    bool GetSceneHasFilters(eSide side, UWORD scene) const override
    {
        return mClient && Data(side).GetSceneHasFilters(scene);
    }
    bool GetSceneHasEmbeddedRecalls(eSide side, UWORD scene) const override
    {
        return mClient && Data(side).GetSceneHasEmbeddedRecalls(scene);
    }
    sCrossFadeProgress GetCrossFadeProgress(UWORD scene) const override
    {
        if (!mClient)
            return {};
        return {int(mClient->GetCrossFadeTotal(scene)), int(mClient->GetCrossFadeCountdown(scene))};
    }
    UWORD GetLastSceneRecalled() const override { return mClient ? mClient->GetLastSceneRecalled() : 0xFFFF; }
    QSet<UWORD> GetScenesChosenForUpdate() const override
    {
        QSet<UWORD> chosen;
        if (mClient)
            for (int scene : mClient->ScenesToUpdate())
                chosen.insert(UWORD(scene));
        return chosen;
    }

private:
    cSceneManagerIntermediateData& Data(eSide side) const
    {
        if (side == SIDE_SURFACE)
            return mClient->SurfaceData();
        return mClient->DedodUriData();
    }

    QPointer<cSceneManagerIntermediateClient> mClient;
};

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
        mHolderScenes = new cHolderSceneClient(scenes);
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
