#pragma once

// The scene manager intermediate client as the scene rows, overlays and
// popups read it (iUISceneClient): names and flags from the client's two
// scene data objects, its cross-fades, last recalled scene and update list,
// its preview and update state, and its news passed on as this object's
// signals. The touch screen's services give one over the holder's client;
// a test gives one over the client it builds.
//
// GUI thread; the client is borrowed and may go first (the view then
// answers the defaults).

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QPointer>

class cSceneManagerIntermediateClient;
class cSceneManagerIntermediateData;

class cSceneClientView : public iUISceneClient
{
public:
    explicit cSceneClientView(cSceneManagerIntermediateClient* client, QObject* parent = nullptr);

    cSceneManagerIntermediateClient* Client() const { return mClient; }

    bool GetPreviewModeStatus() const override;
    UBYTE GetRemoteSceneUpdateStatus() const override;
    QString GetSceneName(UWORD scene) const override;
    UWORD GetCrossFadeTime(UWORD scene) const override;
    bool GetSceneExistsWithData(eSide side, UWORD scene) const override;
    bool GetSceneLocked(eSide side, UWORD scene) const override;
    bool GetSceneHasFilters(eSide side, UWORD scene) const override;
    bool GetSceneHasEmbeddedRecalls(eSide side, UWORD scene) const override;
    sCrossFadeProgress GetCrossFadeProgress(UWORD scene) const override;
    UWORD GetLastSceneRecalled() const override;
    QSet<UWORD> GetScenesChosenForUpdate() const override;

private:
    using tFlag = bool (cSceneManagerIntermediateData::*)(UWORD) const;

    // Null without a client.
    cSceneManagerIntermediateData* Data(eSide side) const;
    // The flag of the side's header cache; false without a client.
    bool Flag(eSide side, UWORD scene, tFlag flag) const;

    QPointer<cSceneManagerIntermediateClient> mClient;
};
