#pragma once

// The Global Safes page of the scenes screen: the safes matrix in the
// global-safes aspect over a scene-safes network object of its own, which
// mirrors the engine's and the surface's safes into the tree and sends the
// edited ones back. While shown it polls every half second whether the tree
// differs from what was applied; a tab change away from unapplied edits asks
// first. Editing needs the "Scene Edit" right: without it the matrix is
// locked. GUI thread only.

#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>

template<class tItem>
class QQmlObjectListModel;
class cPopupMessage;
class cQuickScenesWidget;
class cSafesModel;
class cSystemBuilder;
class cTouchScreenServices;
class iUIStyles;
class cUISceneSafeManager;
class cUISceneSafeNetObject;

class cGlobalSceneSafesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cPollMs = 500;

    // The manager and models of the holder's safes model manager.
    // On the services' holder's safes and its mixer configuration; services
    // outlive the form.
    cGlobalSceneSafesForm(const cTouchScreenServices& services, QWidget* parent);
    // styles: the discovery its network object names the units' managers
    // by; it outlives the form; builder: where its network object's links
    // are queued.
    cGlobalSceneSafesForm(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                          const iUIStyles& styles, cSystemBuilder* builder, QWidget* parent);
    ~cGlobalSceneSafesForm() override;

    cQuickScenesWidget* Widget() const { return mWidget; }
    cUISceneSafeNetObject* NetObject() const { return mNetObject; }
    cPopupMessage* UnsavedPopup() const { return mPopup; }
    bool IsPolling() const { return mTimerId != 0; }

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    bool TabCanClose() const override;

public slots:
    void ApplyPressed();
    void CancelPressed();
    void NewMixerConfiguration();

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void PermissionChanged(bool granted, eUserPermissions permission);

private:
    void CreateUI(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models, const iUIStyles& styles,
                  cSystemBuilder* builder);
    bool MayEdit() const;

    cQuickScenesWidget* mWidget = nullptr;
    cUISceneSafeNetObject* mNetObject = nullptr;
    int mTimerId = 0;
    QPointer<cPopupMessage> mPopup;
};
