/*
 * Puts yes/no questions about scene recall, undo recall and overwriting a scene on the global
 * layer and sends the user's answer back through the scene manager client. Each request runs the
 * same three steps: the earlier popup of that kind is discarded, a new one is built, and it is
 * added to the layer. A press comes back through ActionPopupResult, which tells the questions
 * apart by comparing popup pointers, so the three members must keep pointing at the popups on
 * screen. The store question also depends on mStoreSceneIndex, which supplies both its text and
 * its reply.
 */
#include "TouchScreen/Forms/Scenes/cSceneConfirmationPopupsForm.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>

namespace SceneConfirmationPopupsFormDetail
{
constexpr char cContext[] = "cSceneConfirmationPopupsForm";

// Looks the text up under the form's own context, because a free function has no class context to
// draw on. Qt returns the source text itself when no translation is installed.
QString Tr(const char* source)
{
    return QCoreApplication::translate(cContext, source);
}
} // namespace SceneConfirmationPopupsFormDetail

cSceneConfirmationPopupsForm::cSceneConfirmationPopupsForm(const cTouchScreenServices& services, QWidget* parent,
                                                           cSceneManagerIntermediateClient* client)
    : cFormBase(parent)
    , mServices(services)
    , mClient(client)
{
    // Client() reads mServices and mClient, so this can run only after the initializer list has
    // set both.
    ConnectSignalSlots();
    setObjectName(QString::fromLatin1(cObjectName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

cSceneConfirmationPopupsForm::~cSceneConfirmationPopupsForm()
{
    // A question still on screen is answered no, so the surface stops
    // waiting for it.
    cSceneManagerIntermediateClient* client = Client();
    // Shared closing step for the three popups. The reply goes out first, while the popup still
    // exists and its visibility can be tested; a popup that was already answered and hidden sends
    // nothing. Deletion is left to the event loop, so a popup with events still being handled is
    // not destroyed under them.
    const auto close = [this, client](QPointer<cPopupMessage>& popup, auto reply) {
        if (!popup)
            return;
        if (client && popup->isVisible())
            reply(client);
        RemoveFromGlobalLayer(popup);
        popup->deleteLater();
        popup = nullptr;
    };
    close(mSceneRecallConfirmationPopup,
          [](cSceneManagerIntermediateClient* c) { c->SurfaceSceneRecallConfirmationReply(false); });
    close(mSceneUndoRecallConfirmationPopup,
          [](cSceneManagerIntermediateClient* c) { c->SurfaceUndoSceneRecallConfirmationReply(false); });
    // This reply carries the scene index as well, so the lambda captures the form to read
    // mStoreSceneIndex.
    close(mSceneStoreConfirmationPopup, [this](cSceneManagerIntermediateClient* c) {
        c->SurfaceSceneStoreConfirmationReply(false, mStoreSceneIndex);
    });
}

// Resolved again at each use instead of being kept by the callers; each of them handles a null
// result.
cSceneManagerIntermediateClient* cSceneConfirmationPopupsForm::Client() const
{
    return ScenesScreen::SceneClient(mServices, mClient);
}

void cSceneConfirmationPopupsForm::ConnectSignalSlots()
{
    cSceneManagerIntermediateClient* client = Client();
    if (!client)
    {
        KV_ERR("SceneManagetIntermdiateClient = NULL");
        return;
    }
    // Queued delivery runs the slots from this form's event loop, so popups are built on the GUI
    // thread and not inside the client's emit.
    connect(client, &cSceneManagerIntermediateClient::SurfaceSceneRecallConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneRecallConfirmationRequest, Qt::QueuedConnection);
    connect(client, &cSceneManagerIntermediateClient::SurfaceUndoSceneRecallConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneUndoRecallConfirmationRequest, Qt::QueuedConnection);
    connect(client, &cSceneManagerIntermediateClient::SurfaceSceneStoreAllConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneStoreAllConfirmationRequest, Qt::QueuedConnection);
}

// Expects a scene number counted from zero. Number 4 gives the quoted scene name if there is one,
// and otherwise 5, as users count scenes from one.
QString cSceneConfirmationPopupsForm::SceneLabel(UWORD sceneNumber) const
{
    iUISceneClient* scenes = cUIServices::SceneClientFor(this);
    const QString name = scenes ? scenes->GetSceneName(sceneNumber) : QString();
    if (!name.isEmpty())
        return QLatin1Char('"') + name + QLatin1Char('"');
    return QString::number(int(sceneNumber) + 1);
}

cPopupMessage* cSceneConfirmationPopupsForm::MakePopup(const QString& title, const QString& message)
{
    // Global, blocking, answering this form; it closes itself after a press.
    return new cPopupMessage(this, title, message, PM_YES_NO, WARNING_ICON, false, true, nullptr, false);
}

// Clears the member at once although the popup is deleted later, so a late result from the old
// popup no longer matches any member in ActionPopupResult.
void cSceneConfirmationPopupsForm::DiscardPopup(QPointer<cPopupMessage>& popup)
{
    if (!popup)
        return;
    RemoveFromGlobalLayer(popup);
    popup->deleteLater();
    popup = nullptr;
}

// The external controller is released before the blocking popup goes up, as AddToGlobalLayer does
// for blocking widgets. This path calls the layer function directly, so it has to do the release
// itself.
void cSceneConfirmationPopupsForm::ShowPopup(cPopupMessage* popup)
{
    const QRect rect = popup->Location();
    cFormServices::ReleaseExternalController(this);
    AddSceneConfirmationPopupsFormToGlobalLayer({popup, rect, eUILayer(cPopupLayer), true});
}

void cSceneConfirmationPopupsForm::CreateSceneRecallConfirmationPopup(UWORD SceneIndex)
{
    using namespace SceneConfirmationPopupsFormDetail;
    cSceneManagerIntermediateClient* client = Client();
    // The request carries a list index, while SceneLabel wants a scene number. Without a client
    // the index is used unchanged.
    const UWORD number = client ? client->SceneIndexToNumber(SceneIndex) : SceneIndex;
    mSceneRecallConfirmationPopup =
        MakePopup(Tr("Recall Scene?"), Tr("Recall scene %1.\nContinue?").arg(SceneLabel(number)));
}

void cSceneConfirmationPopupsForm::CreateSceneUndoRecallConfirmationPopup()
{
    using namespace SceneConfirmationPopupsFormDetail;
    mSceneUndoRecallConfirmationPopup = MakePopup(Tr("Undo Recall Scene?"), Tr("Continue?"));
}

void cSceneConfirmationPopupsForm::CreateSceneStoreConfirmationPopup()
{
    using namespace SceneConfirmationPopupsFormDetail;
    mSceneStoreConfirmationPopup =
        MakePopup(Tr("Overwrite Scene?"), Tr("Overwrite scene %1.\nContinue?").arg(SceneLabel(mStoreSceneIndex)));
}

// The old popup must go before the new one is created, because creation overwrites the member and
// the old popup could then no longer be taken off the layer.
void cSceneConfirmationPopupsForm::SceneRecallConfirmationRequest(UWORD SceneIndex)
{
    DiscardPopup(mSceneRecallConfirmationPopup);
    CreateSceneRecallConfirmationPopup(SceneIndex);
    ShowPopup(mSceneRecallConfirmationPopup);
}

void cSceneConfirmationPopupsForm::SceneUndoRecallConfirmationRequest()
{
    DiscardPopup(mSceneUndoRecallConfirmationPopup);
    CreateSceneUndoRecallConfirmationPopup();
    ShowPopup(mSceneUndoRecallConfirmationPopup);
}

void cSceneConfirmationPopupsForm::SceneStoreAllConfirmationRequest(UWORD SceneIndex)
{
    // Set before the popup is built, since its text reads the index. The same value goes back with
    // the answer: a request for index 7 is answered with 7.
    mStoreSceneIndex = SceneIndex;
    DiscardPopup(mSceneStoreConfirmationPopup);
    CreateSceneStoreConfirmationPopup();
    ShowPopup(mSceneStoreConfirmationPopup);
}

void cSceneConfirmationPopupsForm::AddSceneConfirmationPopupsFormToGlobalLayer(sLayeredWidgetDetail detail)
{
    // The layer is looked up on each call, and without one the popup is dropped with a log entry.
    iFormGlobalLayer* layer = cFormServices::GetGlobalLayer(this);
    if (!layer)
    {
        KV_ERR("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    layer->PublicAddToGlobalLayer(detail);
}

void cSceneConfirmationPopupsForm::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    if (blocking)
        cFormServices::ReleaseExternalController(this);
    AddSceneConfirmationPopupsFormToGlobalLayer({widget, rect, layer, blocking});
}

void cSceneConfirmationPopupsForm::RemoveFromGlobalLayer(QWidget* widget)
{
    if (!widget)
        return;
    iFormGlobalLayer* layer = cFormServices::GetGlobalLayer(this);
    if (!layer)
    {
        KV_ERR("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    layer->PublicRemoveFromGlobalLayer(widget);
}

// Passes the answer on but leaves the popup members set; they are released by the next request of
// the same kind or by the destructor.
void cSceneConfirmationPopupsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    cSceneManagerIntermediateClient* client = Client();
    if (!client)
    {
        KV_ERR("Unable to get Scene Managet Intermdiate Client");
        return;
    }
    // Any result other than the positive action counts as no.
    const bool answer = result == MESSAGE_RESULT_POSITIVE_ACTION;
    if (popup == nullptr)
        return;
    if (popup == mSceneRecallConfirmationPopup)
        client->SurfaceSceneRecallConfirmationReply(answer);
    else if (popup == mSceneUndoRecallConfirmationPopup)
        client->SurfaceUndoSceneRecallConfirmationReply(answer);
    else if (popup == mSceneStoreConfirmationPopup)
        client->SurfaceSceneStoreConfirmationReply(answer, mStoreSceneIndex);
}
