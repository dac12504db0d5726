/*
 * Shows one scene's recall filter in an editable safes matrix and carries it between the scene
 * client and the form's owner. SetScene posts a request; the queued answers of the two proxies are
 * each matched with mAskedScene, copied into a member and written to the node tree through the
 * manager. From then on the tree holds the user's edits, and the copies are the baseline that
 * TabCanClose compares it with, until a getter reads the tree back into them. The widget's buttons
 * and the popup's answer both end in Close, which refuses to apply before the engine filter of the
 * asked scene has come.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cRecallSceneSafesForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QHBoxLayout>

cRecallSceneSafesForm::cRecallSceneSafesForm(const cTouchScreenServices& services, QWidget* parent)
    : cRecallSceneSafesForm(cQuickScenesWidget::HolderSafeManager(services), cQuickScenesWidget::HolderModels(services),
                            ScenesScreen::SceneClient(services), parent)
{
}

cRecallSceneSafesForm::cRecallSceneSafesForm(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                                             cSceneManagerIntermediateClient* client, QWidget* parent)
    : cFormBase(parent)
    , mManager(manager)
    , mClient(client)
{
    // The getters can be called before an answer has come, so the copies start from a reset state.
    mEngineFilter.Reset();
    mSurfaceFilter.Reset();
    mHelpKey = QStringLiteral("RecallSceneSafes");
    setObjectName(QStringLiteral("cRecallSceneSafesForm"));
    mWidget = new cQuickScenesWidget(manager, models, cSceneSafeNode::RecallFilter, true, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mWidget);

    mPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                               tr("There are modifications to the recall\nfilter which have not been applied.\n\n"
                                  "What would you like to do?"),
                               BUTTONS_APPLY_DISCARD_CANCEL, WARNING_ICON, true, true, nullptr, false);
    mPopup->SetSelfClosing(false);
    mPopup->SetExternalCloseAllowed(false);

    // Queued delivery means that SetScene may have run again between the client's signal and the
    // slot, which is why each slot compares the scene number first.
    if (client)
    {
        connect(client, &cSceneManagerIntermediateClient::DedodUriSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::DedodUriSceneRecallFilterReceived, Qt::QueuedConnection);
        connect(client, &cSceneManagerIntermediateClient::SurfaceSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::SurfaceSceneRecallFilterReceived, Qt::QueuedConnection);
    }
    connect(mWidget, &cQuickScenesWidget::apply, this, [this] { Close(true); });
    connect(mWidget, &cQuickScenesWidget::cancel, this, [this] { Close(false); });
}

cRecallSceneSafesForm::~cRecallSceneSafesForm() = default;

void cRecallSceneSafesForm::Close(bool apply)
{
    // An apply that comes too early is turned into a discard: the listeners still get their
    // request to close, but with false.
    if (apply && !mEngineFilterOfAskedScene)
    {
        // Storing now would write what the tree holds for another scene.
        KV_TRACE("Recall filter of scene %u not stored: it has not arrived", unsigned(mAskedScene));
        apply = false;
    }
    emit RequestToClose(apply);
    if (mRequestToClose)
        mRequestToClose(apply);
}

// Takes the number counted from one and keeps it counted from zero: 5 becomes 4. Zero wraps to
// 0xFFFF, the value that stands for no scene and is not asked for again when a foreign answer
// arrives.
void cRecallSceneSafesForm::SetScene(UWORD sceneNumberPlusOne)
{
    mAskedScene = UWORD(sceneNumberPlusOne - 1);
    // Cleared before the request goes out, so that Close cannot apply the previous scene's filter
    // while the new one is on its way.
    mEngineFilterOfAskedScene = false;
    if (!mClient)
        return;
    mClient->PostGetSceneRecallFilters(mAskedScene);
    // A scene with no name is named by its number, as the scene list shows it.
    const QString name = mClient->DedodUriData().GetSceneName(mAskedScene);
    mWidget->SetTitle(tr("Recall Filter - %1").arg(name.isEmpty() ? QString::number(sceneNumberPlusOne) : name));
}

void cRecallSceneSafesForm::SetLocked(bool locked)
{
    mWidget->SetLocked(locked);
}

// If scene 3 and then scene 7 are asked for, an answer for 3 is dropped and 7 is posted again, to
// the answering proxy alone.
bool cRecallSceneSafesForm::IsAnswerForAskedScene(cSceneManagerIntermediateData& proxy, UWORD scene)
{
    if (scene == mAskedScene)
        return true;
    KV_TRACE("Recall filter of scene %u dropped: scene %u was asked for", unsigned(scene), unsigned(mAskedScene));
    if (mAskedScene != 0xFFFF)
    {
        cSyscallPollLocker dispatch;
        proxy.PostGetRecallFilter(mAskedScene);
    }
    return false;
}

void cRecallSceneSafesForm::DedodUriSceneRecallFilterReceived(UWORD scene)
{
    // mClient is a QPointer, so a client destroyed before this queued call reads as null here.
    if (!mClient || !IsAnswerForAskedScene(mClient->DedodUriData(), scene))
        return;
    {
        // The proxy's filter is written on the message pump's thread.
        cSyscallPollLocker dispatch;
        mEngineFilter = mClient->DedodUriData().GetRecallFilter();
    }
    mEngineFilterOfAskedScene = true;
    if (mManager)
        SafesFilterWalks::WriteEngine(*mManager, mEngineFilter, cSceneSafeNode::RecallFilter);
}

void cRecallSceneSafesForm::SurfaceSceneRecallFilterReceived(UWORD scene)
{
    if (!mClient || !IsAnswerForAskedScene(mClient->SurfaceData(), scene))
        return;
    {
        cSyscallPollLocker dispatch;
        mSurfaceFilter = mClient->SurfaceData().GetRecallFilter();
    }
    if (mManager)
        SafesFilterWalks::WriteSurface(*mManager, mSurfaceFilter, cSceneSafeNode::RecallFilter);
}

// Although const, this overwrites the mutable copy with the edits, so a later TabCanClose compares
// with them and no longer with the received filter. The reference is to the member and changes
// with the next answer or call.
const cDedodUriSceneSafesOrRecallFilter& cRecallSceneSafesForm::GetDedodUriSceneSafesOrRecallFilter() const
{
    if (mManager)
        SafesFilterWalks::ReadEngine(*mManager, mEngineFilter, cSceneSafeNode::RecallFilter);
    return mEngineFilter;
}

const cSurfaceSceneSafesOrRecallFilter& cRecallSceneSafesForm::GetSurfaceSceneSafesOrRecallFilter() const
{
    if (mManager)
        SafesFilterWalks::ReadSurface(*mManager, mSurfaceFilter, cSceneSafeNode::RecallFilter);
    return mSurfaceFilter;
}

// False holds the tab change back and leaves the question to the popup, whose answer arrives later
// in ActionPopupResult. The surface walk is skipped once the engine part is known to differ.
bool cRecallSceneSafesForm::TabCanClose() const
{
    if (!mManager)
        return true;
    const bool engine = SafesFilterWalks::EngineDiffers(*mManager, mEngineFilter, cSceneSafeNode::RecallFilter);
    const bool surface =
        engine || SafesFilterWalks::SurfaceDiffers(*mManager, mSurfaceFilter, cSceneSafeNode::RecallFilter);
    RFDirtyCheck::mDirty = engine || surface;
    if (!RFDirtyCheck::mDirty)
        return true;
    if (mPopup)
        mPopup->Display();
    return false;
}

void cRecallSceneSafesForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Null is tested on its own, because a null popup would equal mPopup once that pointer has
    // been cleared.
    if (!popup || popup != mPopup)
        return;
    popup->Close();
    // Cancel ends here: the popup is gone, the edits stay in the tree and the tab change is not
    // resumed.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION && result != MESSAGE_RESULT_NEGATIVE_ACTION)
        return;
    // Close comes before the resume, so the listeners hear apply or discard before the held tab
    // change goes on.
    Close(result == MESSAGE_RESULT_POSITIVE_ACTION);
    if (auto* owner = qobject_cast<cFormBase*>(parentWidget()))
        emit owner->ResumeTabChange();
}
