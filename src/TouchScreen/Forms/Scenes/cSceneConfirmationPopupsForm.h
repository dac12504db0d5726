#pragma once

// Answers the surface's requests to confirm a scene recall, an undo of the
// last recall and a store-all into a scene. The form is invisible: it lets
// every press through and only owns three Yes/No popups, which it places on
// the touch-screen window's global layer above whatever screen is shown. The
// answer goes back to the surface through the scene manager intermediate
// client; a popup replaced by a newer request of its kind, or closed when
// the form goes, answers no.
//
// GUI thread: the client's requests arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QPointer>

class cTouchScreenServices;

class cSceneConfirmationPopupsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "SceneConfirmationPopupsForm";
    static constexpr int cPopupLayer = 13;
    static constexpr UWORD cNoStoreScene = 0xFFFF;

    // The client is the UI manager holder's unless another is given.
    // services outlive the form.
    cSceneConfirmationPopupsForm(const cTouchScreenServices& services, QWidget* parent,
                                 cSceneManagerIntermediateClient* client = nullptr);
    ~cSceneConfirmationPopupsForm() override;

    void CreateSceneRecallConfirmationPopup(UWORD SceneIndex);
    void CreateSceneUndoRecallConfirmationPopup();
    void CreateSceneStoreConfirmationPopup();

    // cLayeredParent, through the touch-screen window's global layer.
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    virtual void AddSceneConfirmationPopupsFormToGlobalLayer(sLayeredWidgetDetail detail);

    cPopupMessage* GetSceneRecallConfirmationPopup() const { return mSceneRecallConfirmationPopup; }
    cPopupMessage* GetSceneUndoRecallConfirmationPopup() const { return mSceneUndoRecallConfirmationPopup; }
    cPopupMessage* GetSceneStoreConfirmationPopup() const { return mSceneStoreConfirmationPopup; }
    UWORD GetStoreSceneIndex() const { return mStoreSceneIndex; }

public slots:
    void SceneRecallConfirmationRequest(UWORD SceneIndex);
    void SceneUndoRecallConfirmationRequest();
    void SceneStoreAllConfirmationRequest(UWORD SceneIndex);

private:
    const cTouchScreenServices& mServices;
    void ConnectSignalSlots();
    cSceneManagerIntermediateClient* Client() const;
    // The quoted name of the scene, or its number counted from one.
    QString SceneLabel(UWORD sceneNumber) const;
    cPopupMessage* MakePopup(const QString& title, const QString& message);
    // Takes a replaced popup off the layer and releases it later.
    void DiscardPopup(QPointer<cPopupMessage>& popup);
    void ShowPopup(cPopupMessage* popup);

    QPointer<cSceneManagerIntermediateClient> mClient;
    QPointer<cPopupMessage> mSceneRecallConfirmationPopup;
    QPointer<cPopupMessage> mSceneUndoRecallConfirmationPopup;
    QPointer<cPopupMessage> mSceneStoreConfirmationPopup;
    UWORD mStoreSceneIndex = cNoStoreScene;
};
