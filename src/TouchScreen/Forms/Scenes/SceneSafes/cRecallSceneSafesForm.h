#pragma once

// One scene's recall filter: fetched through the scene client, shown in the
// safes matrix's recall-filter aspect, and read back for the scene manager
// form to store. Only the answer for the scene last asked for is taken: an
// answer for another scene (a busy proxy's earlier request) is dropped and
// the scene asked for is asked again, so that a filter is never shown, or
// stored, under another scene's name. A received filter replaces unapplied
// edits. GUI thread only; the client's answers arrive queued.

#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>

template<class tItem>
class QQmlObjectListModel;
class cPopupMessage;
class cQuickScenesWidget;
class cSafesModel;
class cSceneManagerIntermediateClient;
class cSceneManagerIntermediateData;
class cTouchScreenServices;
class cUISceneSafeManager;

class cRecallSceneSafesForm : public cFormBase, public iRecallFilterForm
{
    Q_OBJECT

public:
    // The models and the scene client of the UI manager holder.
    // On the services' holder's safes and scene client; services outlive
    // the form.
    cRecallSceneSafesForm(const cTouchScreenServices& services, QWidget* parent);
    cRecallSceneSafesForm(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                          cSceneManagerIntermediateClient* client, QWidget* parent);
    ~cRecallSceneSafesForm() override;

    cQuickScenesWidget* Widget() const { return mWidget; }
    cPopupMessage* UnsavedPopup() const { return mPopup; }

    void SetScene(UWORD sceneNumberPlusOne) override;
    void SetLocked(bool locked) override;
    // Read from the tree into the copies; bytes no present cell covers keep
    // the received values.
    const cDedodUriSceneSafesOrRecallFilter& GetDedodUriSceneSafesOrRecallFilter() const override;
    const cSurfaceSceneSafesOrRecallFilter& GetSurfaceSceneSafesOrRecallFilter() const override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    bool TabCanClose() const override;

signals:
    void RequestToClose(bool ApplyChanges);

public slots:
    void SurfaceSceneRecallFilterReceived(UWORD scene);
    void DedodUriSceneRecallFilterReceived(UWORD scene);

private:
    void Close(bool apply);
    // Whether a proxy's answer belongs to the scene last asked for; otherwise
    // that proxy is asked again.
    bool IsAnswerForAskedScene(cSceneManagerIntermediateData& proxy, UWORD scene);

    cUISceneSafeManager* mManager;
    QPointer<cSceneManagerIntermediateClient> mClient;
    cQuickScenesWidget* mWidget = nullptr;
    mutable cDedodUriSceneSafesOrRecallFilter mEngineFilter;
    mutable cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    QPointer<cPopupMessage> mPopup;
    UWORD mAskedScene = 0xFFFF;
    bool mEngineFilterOfAskedScene = false;
};
