#pragma once

// The "Update Scope" popup of the scene update: the safes matrix in the
// update-scope aspect, read into the engine and surface filters the update
// takes. It is built once and only hidden and shown: the scope chosen last
// stays until the user changes it or `Reset` clears it. The engine filter
// follows the engine's mixer configuration (not while a show is restored).
// GUI thread only.

#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <memory>

template<class tItem>
class QQmlObjectListModel;
class cQuickScenesWidget;
class cSafesModel;
class cUISceneSafeManager;

class cManualUpdateSafesPopup : public cFormBase, public iUpdateScopePopup
{
    Q_OBJECT

public:
    // The models of the holder's safes model manager.
    cManualUpdateSafesPopup(cUISceneSafeManager* manager, QWidget* parent);
    cManualUpdateSafesPopup(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models, QWidget* parent);
    ~cManualUpdateSafesPopup() override;

    cQuickScenesWidget* Widget() const { return mWidget; }

    // Read from the tree on every call; the popup keeps them.
    const cDedodUriSceneSafesOrRecallFilter* GetDedodUriSceneSafesOrRecallFilter() const override;
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const override;
    void Reconfigure();
    // Every flag false, written into the tree.
    void Reset();

signals:
    void RequestToClose();

public slots:
    void MixerConfigChanged(bool ShowRestore);
    void InputConfigChanged();

private:
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mEngineFilter;
    std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mSurfaceFilter;
    cUISceneSafeManager* mManager;
    cQuickScenesWidget* mWidget = nullptr;
};
