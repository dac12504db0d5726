/*
 * Puts talkback on the grid of the shared mix assignment form and decides, by the flag given at
 * construction, where its popups go. A local instance passes widgets on to cFormBase; a global one
 * asks cFormServices for the window's layer on each call and keeps no pointer to it. The
 * permission and scene preview popups exist only in the global instance, so their slots do nothing
 * in the local one. Before a global instance leaves the layer, AboutToBeRemovedFromGlobalLayer has
 * to run, to close what is open and settle a pending mains question.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cTalkbackAssignmentForm.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

namespace
{
constexpr char cTalkbackAssignTraceSource[] = "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm";
constexpr eUILayer cPopupLayer = eUILayer(13);

// Gives "TalkbackAssignmentForm" for the local instance and "TalkbackAssignmentFormPopup" for the
// global one. The bytes passed to the base constructor live only until it returns, so a pointer
// kept beyond that would dangle.
QByteArray Name(bool local)
{
    return QStringLiteral("TalkbackAssignmentForm%1").arg(local ? QString() : QStringLiteral("Popup")).toLatin1();
}
} // namespace

cTalkbackAssignmentForm::cTalkbackAssignmentForm(iUIChannels* channels, bool local, QWidget* parent)
    : cMixAssignmentFormBase(channels, parent, Name(local).constData(), "Talkback")
    , mLocal(local)
{
    // Becomes "Local Talkback Assign Switch" or "Global Talkback Assign Switch", so the two
    // instances hand different names to CreateUI.
    const QString prefix = QStringLiteral("%1 %2").arg(mLocal ? QStringLiteral("Local") : QStringLiteral("Global"),
                                                       QStringLiteral("Talkback Assign Switch"));
    CreateUI(prefix, ParameterFamily::Base(ChannelMapperProtocol::eTalkbackAssign), mLocal);
    // This signal is called PermissionBlocked too, but it comes from the scene preview blocker, so
    // it goes to that popup's slot and not to the slot of the same name.
    connect(mScenePreviewBlockingWidget, &cBlockingWidget::PermissionBlocked, this,
            &cTalkbackAssignmentForm::ScenePreviewBlocked);
    CreatePopupWarning(tr("This will route Talkback to the Mains channel.\nContinue?"), mLocal);
    CreatePermissionBlockedPopup();
    CreateScenePreviewBlockedPopup();
}

cTalkbackAssignmentForm::~cTalkbackAssignmentForm() = default;

void cTalkbackAssignmentForm::CreatePermissionBlockedPopup()
{
    // A local instance leaves the pointer null, which Show ignores; a second call keeps the popup
    // already made.
    if (mLocal || mPermissionBlockedPopup)
        return;
    mPermissionBlockedPopup = new cPopupMessage(this, tr("User Permissions"),
                                                tr("Current user does not have permission to modify these settings"),
                                                PM_OK_ONLY, WARNING_ICON, false, true, nullptr, false);
}

void cTalkbackAssignmentForm::CreateScenePreviewBlockedPopup()
{
    if (mLocal || mScenePreviewBlockedPopup)
        return;
    mScenePreviewBlockedPopup =
        new cPopupMessage(this, tr("Scene Preview"), tr("Control is unavailable while in Scene Preview Mode"),
                          PM_OK_ONLY, WARNING_ICON, false, true, nullptr, false);
}

void cTalkbackAssignmentForm::Show(cPopupMessage* popup)
{
    if (popup == nullptr)
        return;
    // Either way the popup opens through the layer of its kind: the form's
    // own layer in the local use, the window's global layer otherwise.
    popup->Display();
}

void cTalkbackAssignmentForm::PermissionBlocked()
{
    Show(mPermissionBlockedPopup);
}

void cTalkbackAssignmentForm::ScenePreviewBlocked()
{
    Show(mScenePreviewBlockedPopup);
}

void cTalkbackAssignmentForm::AddTalkbackAssignmentFormToGlobalLayer(sLayeredWidgetDetail detail)
{
    iFormGlobalLayer* layer = cFormServices::GetGlobalLayer(this);
    if (layer == nullptr)
    {
        DebugErrTrace(cTalkbackAssignTraceSource, __LINE__, __PRETTY_FUNCTION__,
                      "Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    layer->PublicAddToGlobalLayer(detail);
}

void cTalkbackAssignmentForm::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (mLocal)
    {
        cFormBase::AddToGlobalLayer(widget, rect, layer, blocking);
        return;
    }
    // The caller's layer and blocking arguments are not used here: cPopupLayer and a fixed true
    // replace them. A null widget is dropped without a trace.
    if (widget != nullptr)
        AddTalkbackAssignmentFormToGlobalLayer({widget, rect, cPopupLayer, true});
}

void cTalkbackAssignmentForm::RemoveFromGlobalLayer(QWidget* widget)
{
    if (mLocal)
    {
        cFormBase::RemoveFromGlobalLayer(widget);
        return;
    }
    if (widget == nullptr)
        return;
    iFormGlobalLayer* layer = cFormServices::GetGlobalLayer(this);
    if (layer == nullptr)
    {
        DebugErrTrace(cTalkbackAssignTraceSource, __LINE__, __PRETTY_FUNCTION__,
                      "Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    layer->PublicRemoveFromGlobalLayer(widget);
}

void cTalkbackAssignmentForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    cMixAssignmentFormBase::ActionPopupResult(popup, result);
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    if (mLocal)
        return;
    // A mains question left open is a "no": the waiting main stops waiting,
    // so that a later answer cannot switch a second main on.
    const bool mainsQuestionOpen = mMainsWarningPopup && mMainsWarningPopup->IsDisplaying();
    // The state of the mains question is read before this loop, because a popup closed here no
    // longer counts as displaying.
    for (cPopupMessage* popup : {mMainsWarningPopup, mPermissionBlockedPopup, mScenePreviewBlockedPopup})
        if (popup != nullptr && popup->IsDisplaying())
            popup->Close();
    // Sent only if the question was open, so taking the form off with nothing pending answers
    // nothing.
    if (mainsQuestionOpen)
        emit MainsChannelSelectConfirmSignal(0);
}
