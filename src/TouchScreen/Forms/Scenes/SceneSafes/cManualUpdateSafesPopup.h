#pragma once

// The "Update Scope" popup of the scene update: the safes matrix in the
// update-scope aspect, read into the engine and surface filters the update
// takes. It is built once and only hidden and shown: the scope chosen last
// stays until the user changes it or `Reset` clears it. The engine filter
// follows the engine's mixer configuration (not while a show is restored).
// GUI thread only.

#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <functional>
#include <memory>

template<class tItem>
class QQmlObjectListModel;
class cQuickScenesWidget;
class cSafesModel;
class cTouchScreenServices;
class iUIStyles;
class cUISceneSafeManager;
struct sMixerConfigurationSettings;

class cManualUpdateSafesPopup : public cFormBase, public iUpdateScopePopup
{
    Q_OBJECT

public:
    // The models of the holder's safes model manager.
    // On the services' holder's safes and its configurations; services
    // outlive the popup.
    cManualUpdateSafesPopup(const cTouchScreenServices& services, QWidget* parent);
    // styles: the discovery the engine's configuration is read from; it
    // outlives the popup.
    cManualUpdateSafesPopup(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                            const iUIStyles& styles, QWidget* parent);
    ~cManualUpdateSafesPopup() override;

    cQuickScenesWidget* Widget() const { return mWidget; }

    // Read from the tree on every call; the popup keeps them.
    const cDedodUriSceneSafesOrRecallFilter* GetDedodUriSceneSafesOrRecallFilter() const override;
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const override;
    void Reconfigure();
    // Where the engine's mixer configuration is read for a refit; the
    // discovered engine's unless set.
    void SetMixerSource(std::function<sMixerConfigurationSettings()> source);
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
    std::function<sMixerConfigurationSettings()> mMixerSource;
    cQuickScenesWidget* mWidget = nullptr;
};
