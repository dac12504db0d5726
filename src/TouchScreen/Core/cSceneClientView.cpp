/*
 * Answers scene questions by asking the borrowed client at the moment of the call; nothing is
 * cached here, so there is no state to keep in step. The per-side flags run through Flag, which
 * picks the side's data object with Data and calls the given getter on it. Changes travel the
 * other way, as client signals connected straight to the signals of the base class.
 */
#include "TouchScreen/Core/cSceneClientView.h"

#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"

#include <QSet>

cSceneClientView::cSceneClientView(cSceneManagerIntermediateClient* client, QObject* parent)
    : iUISceneClient(parent)
    , mClient(client)
{
    // Without a client there is nothing to connect; the getters below test the pointer themselves.
    if (!client)
        return;
    using C = cSceneManagerIntermediateClient;
    connect(client, &C::PreviewModeStatusChangedSignal, this, &iUISceneClient::PreviewModeStatusChangedSignal);
    connect(client, &C::RemoteAutoUpdateStatusChangedSignal, this,
            &iUISceneClient::RemoteAutoUpdateStatusChangedSignal);
    // The signal is overloaded, so the UWORD form has to be named for the connect to compile.
    connect(client, qOverload<UWORD>(&C::SceneHeaderChanged), this, &iUISceneClient::SceneHeaderChanged);
}

cSceneManagerIntermediateData* cSceneClientView::Data(eSide side) const
{
    if (!mClient)
        return nullptr;
    if (side == SIDE_SURFACE)
        return &mClient->SurfaceData();
    // Any side other than SIDE_SURFACE reads this data object, the one GetSceneName uses as well.
    return &mClient->DedodUriData();
}

bool cSceneClientView::GetPreviewModeStatus() const
{
    return mClient && mClient->GetPreviewMode();
}

UBYTE cSceneClientView::GetRemoteSceneUpdateStatus() const
{
    return mClient ? mClient->GetRemoteUpdateScope() : cNoRemoteSceneUpdate;
}

QString cSceneClientView::GetSceneName(UWORD scene) const
{
    return mClient ? mClient->DedodUriData().GetSceneName(scene) : QString();
}

UWORD cSceneClientView::GetCrossFadeTime(UWORD scene) const
{
    // In ticks: 0 exactly when the engine-side header has no cross-fade.
    return mClient ? mClient->GetCrossFadeLength(scene) : 0;
}

bool cSceneClientView::Flag(eSide side, UWORD scene, tFlag flag) const
{
    const cSceneManagerIntermediateData* data = Data(side);
    // The getter arrives as a pointer to member, so one null test serves the four flag methods.
    return data && (data->*flag)(scene);
}

bool cSceneClientView::GetSceneExistsWithData(eSide side, UWORD scene) const
{
    return Flag(side, scene, &cSceneManagerIntermediateData::GetSceneExistsWithData);
}

bool cSceneClientView::GetSceneLocked(eSide side, UWORD scene) const
{
    return Flag(side, scene, &cSceneManagerIntermediateData::GetSceneLocked);
}

bool cSceneClientView::GetSceneHasFilters(eSide side, UWORD scene) const
{
    return Flag(side, scene, &cSceneManagerIntermediateData::GetSceneHasFilters);
}

bool cSceneClientView::GetSceneHasEmbeddedRecalls(eSide side, UWORD scene) const
{
    return Flag(side, scene, &cSceneManagerIntermediateData::GetSceneHasEmbeddedRecalls);
}

iUISceneClient::sCrossFadeProgress cSceneClientView::GetCrossFadeProgress(UWORD scene) const
{
    if (!mClient)
        return {};
    return {int(mClient->GetCrossFadeTotal(scene)), int(mClient->GetCrossFadeCountdown(scene))};
}

UWORD cSceneClientView::GetLastSceneRecalled() const
{
    // 0xFFFF is the answer without a client, so it must not be used as a scene number.
    return mClient ? mClient->GetLastSceneRecalled() : 0xFFFF;
}

QSet<UWORD> cSceneClientView::GetScenesChosenForUpdate() const
{
    // The client's int scene numbers are narrowed to UWORD, and the set drops duplicates and
    // order.
    QSet<UWORD> chosen;
    if (mClient)
        for (int scene : mClient->ScenesToUpdate())
            chosen.insert(UWORD(scene));
    return chosen;
}
