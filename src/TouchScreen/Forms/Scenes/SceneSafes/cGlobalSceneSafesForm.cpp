/*
 * Ties the safes matrix to a network object and decides when edits are sent or dropped. Edits go
 * out through InformBackend and are undone through UpdateUIFromFilter; the Apply and Cancel
 * buttons and the popup's answers end in one of these two. The widget's dirty flag follows the
 * network object through a timer that runs between AboutToShowForm and AboutToHideForm, and it is
 * cleared at once after either action. A tab change refused by TabCanClose is taken up again by
 * ResumeTabChange when the popup's answer settles the edits.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cGlobalSceneSafesForm.h"

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QTimerEvent>

cGlobalSceneSafesForm::cGlobalSceneSafesForm(const cTouchScreenServices& services, QWidget* parent)
    : cGlobalSceneSafesForm(cQuickScenesWidget::HolderSafeManager(services), cQuickScenesWidget::HolderModels(services),
                            services.GetStyles(), services.GetSystemBuilder(), parent)
{
    // The delegated constructor has finished by now, so the network object and the widget that
    // NewMixerConfiguration uses exist before the signal can arrive.
    if (iUIChannels* channels = services.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cGlobalSceneSafesForm::NewMixerConfiguration);
}

cGlobalSceneSafesForm::cGlobalSceneSafesForm(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                                             const iUIStyles& styles, cSystemBuilder* builder, QWidget* parent)
    : cFormBase(parent)
{
    mHelpKey = QStringLiteral("GlobalSceneSafes");
    setObjectName(QStringLiteral("cGlobalSceneSafesForm"));
    setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 790, 560));
    CreateUI(manager, models, styles, builder);
}

cGlobalSceneSafesForm::~cGlobalSceneSafesForm()
{
    // The widget is a child of the form and goes later, in the base destructor; the network object
    // is deleted here, ahead of it.
    delete mNetObject;
}

void cGlobalSceneSafesForm::CreateUI(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                                     const iUIStyles& styles, cSystemBuilder* builder)
{
    mNetObject = new cUISceneSafeNetObject(cUISceneSafeNetObject::cObjectName, manager, styles, builder);
    mWidget = new cQuickScenesWidget(manager, models, cSceneSafeNode::GlobalSafe, false, this);
    mWidget->setGeometry(rect());
    mWidget->SetTitle(tr("Global Scene Safes"));

    mPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                               tr("There are modifications to the global safes\nwhich have not been applied.\n\n"
                                  "What would you like to do?"),
                               BUTTONS_APPLY_DISCARD_CANCEL, WARNING_ICON, true, true, nullptr, false);
    // ActionPopupResult closes the popup itself, so self-closing is off.
    mPopup->SetSelfClosing(false);
    mPopup->SetExternalCloseAllowed(false);

    connect(mWidget, &cQuickScenesWidget::apply, this, &cGlobalSceneSafesForm::ApplyPressed);
    connect(mWidget, &cQuickScenesWidget::cancel, this, &cGlobalSceneSafesForm::CancelPressed);
    if (iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this))
        connect(permissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                &cGlobalSceneSafesForm::PermissionChanged);
    mWidget->SetLocked(!MayEdit());
    mNetObject->CreateAssignments();
}

bool cGlobalSceneSafesForm::MayEdit() const
{
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    // Without a permission service editing is allowed.
    return !permissions || permissions->GetCurrentUserPermission(eUserPermissionSceneEdit);
}

void cGlobalSceneSafesForm::PermissionChanged(bool, eUserPermissions permission)
{
    // The right is asked afresh through MayEdit, so the lock and Apply go by the same test;
    // changes of other rights are passed over.
    if (permission == eUserPermissionSceneEdit)
        mWidget->SetLocked(!MayEdit());
}

void cGlobalSceneSafesForm::ApplyPressed()
{
    // The matrix is locked without the right; a queued press still finds it.
    if (!MayEdit())
        return;
    mNetObject->InformBackend();
    mWidget->setDirty(false);
}

void cGlobalSceneSafesForm::CancelPressed()
{
    mNetObject->UpdateUIFromFilter();
    mWidget->setDirty(false);
}

void cGlobalSceneSafesForm::NewMixerConfiguration()
{
    mNetObject->NewMixerConfiguration();
    mWidget->setDirty(false);
}

void cGlobalSceneSafesForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    // Zero means no timer: a second showing without a hide between must not start another, whose
    // id would replace the first and leave that one running.
    if (mTimerId == 0)
        mTimerId = startTimer(cPollMs, Qt::CoarseTimer);
}

void cGlobalSceneSafesForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mTimerId != 0)
    {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

void cGlobalSceneSafesForm::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId)
    {
        cFormBase::timerEvent(event);
        return;
    }
    // setDirty emits on a change only, so a poll that finds the same state is silent.
    mWidget->setDirty(mNetObject->IsDirty());
}

bool cGlobalSceneSafesForm::TabCanClose() const
{
    // The flag can lag an edit by a poll, 500 ms, so the network object is asked as well.
    if (!mWidget->dirty() && !mNetObject->IsDirty())
        return true;
    if (mPopup)
        mPopup->Display();
    return false;
}

void cGlobalSceneSafesForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (!popup || popup != mPopup)
        return;
    popup->Close();
    // Apply without the right falls to the next branch and drops the edits as Discard does; any
    // other answer, such as Cancel, keeps both the edits and the tab.
    if (result == MESSAGE_RESULT_POSITIVE_ACTION && MayEdit())
        mNetObject->InformBackend();
    else if (result == MESSAGE_RESULT_POSITIVE_ACTION || result == MESSAGE_RESULT_NEGATIVE_ACTION)
        mNetObject->UpdateUIFromFilter();
    else
        return;
    mWidget->setDirty(false);
    emit ResumeTabChange();
}
