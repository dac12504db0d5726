/*
 * Holds two filters that are filled from the safes tree when they are asked for, not when the user
 * presses Apply. The getters walk the tree into the filters, and Reset goes the other way,
 * clearing the filters and writing them into the tree. Reconfigure fits the engine filter to the
 * mixer configuration that mMixerSource returns, and both configuration signals lead to it.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cManualUpdateSafesPopup.h"

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QHBoxLayout>

#include <utility>

cManualUpdateSafesPopup::cManualUpdateSafesPopup(const cTouchScreenServices& services, QWidget* parent)
    : cManualUpdateSafesPopup(cQuickScenesWidget::HolderSafeManager(services),
                              cQuickScenesWidget::HolderModels(services), services.GetStyles(), parent)
{
    // These connections belong to this constructor alone: a popup built from a manager and models
    // has to be told of configuration changes by its owner.
    if (iUIChannels* channels = services.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cManualUpdateSafesPopup::MixerConfigChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cManualUpdateSafesPopup::InputConfigChanged);
    }
}

cManualUpdateSafesPopup::cManualUpdateSafesPopup(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                                                 const iUIStyles& styles, QWidget* parent)
    : cFormBase(parent)
    , mEngineFilter(std::make_unique<cDedodUriSceneSafesOrRecallFilter>())
    , mSurfaceFilter(std::make_unique<cSurfaceSceneSafesOrRecallFilter>())
    , mManager(manager)
    , mMixerSource([styles = &styles] { return cUISceneSafeNetObject::EngineMixer(*styles); })
{
    // Both filters start cleared, and the engine filter is fitted before the matrix is made, so a
    // getter called early finds it in the right shape.
    mEngineFilter->Reset();
    mSurfaceFilter->Reset();
    Reconfigure();
    auto* layout = new QHBoxLayout(this);
    // The widget starts dirty and nothing here clears the flag, unlike on a page that compares
    // edits with an applied state.
    mWidget = new cQuickScenesWidget(manager, models, cSceneSafeNode::UpdateFilter, true, this);
    mWidget->SetTitle(tr("Update Scope"));
    layout->addWidget(mWidget);
    // Apply just asks to be closed, by the signal and, if one is set, by the callback; the chosen
    // scope stays in the tree for the getters.
    connect(mWidget, &cQuickScenesWidget::apply, this, [this] {
        emit RequestToClose();
        if (mRequestToClose)
            mRequestToClose();
    });
}

cManualUpdateSafesPopup::~cManualUpdateSafesPopup() = default;

const cDedodUriSceneSafesOrRecallFilter* cManualUpdateSafesPopup::GetDedodUriSceneSafesOrRecallFilter() const
{
    // The method is const yet refills the filter it points to, so an earlier returned pointer sees
    // the new contents too. Without a manager the filter is returned as it last stood.
    if (mManager)
        SafesFilterWalks::ReadEngine(*mManager, *mEngineFilter, cSceneSafeNode::UpdateFilter);
    return mEngineFilter.get();
}

const cSurfaceSceneSafesOrRecallFilter* cManualUpdateSafesPopup::GetSurfaceSceneSafesOrRecallFilter() const
{
    if (mManager)
        SafesFilterWalks::ReadSurface(*mManager, *mSurfaceFilter, cSceneSafeNode::UpdateFilter);
    return mSurfaceFilter.get();
}

void cManualUpdateSafesPopup::Reconfigure()
{
    mEngineFilter->FitFilterToMixerConfig(mMixerSource());
}

void cManualUpdateSafesPopup::SetMixerSource(std::function<sMixerConfigurationSettings()> source)
{
    // Setting a source does not refit the filter; it counts from the next Reconfigure, which calls
    // it unchecked, so it must not be empty.
    mMixerSource = std::move(source);
}

void cManualUpdateSafesPopup::MixerConfigChanged(bool ShowRestore)
{
    // True means a show is being restored, and the filter then keeps its present fit.
    if (!ShowRestore)
        Reconfigure();
}

void cManualUpdateSafesPopup::InputConfigChanged()
{
    Reconfigure();
}

void cManualUpdateSafesPopup::Reset()
{
    mEngineFilter->Reset();
    mSurfaceFilter->Reset();
    if (!mManager)
        return;
    // The getters read the tree, so clearing the filters alone would be undone by the next call.
    SafesFilterWalks::WriteEngine(*mManager, *mEngineFilter, cSceneSafeNode::UpdateFilter);
    SafesFilterWalks::WriteSurface(*mManager, *mSurfaceFilter, cSceneSafeNode::UpdateFilter);
}
