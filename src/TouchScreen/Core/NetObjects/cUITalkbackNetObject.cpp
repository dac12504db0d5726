#include "TouchScreen/Core/NetObjects/cUITalkbackNetObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "Surface/Protocol/TouchScreenCounterpartsProtocol.h"
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"

#include <QWidget>

cUITalkbackNetObject::cUITalkbackNetObject(QObject* parent, const char* name, iTalkbackAssignWindow* window,
                                           const std::string& surfacePrefix)
    : QObject(parent)
    , cNetObject(name, cNumberOfParameters, false, false)
    , mWindow(window)
    , mSurfacePrefix(surfacePrefix)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    CreateStaticAssignments();
    connect(this, &cUITalkbackNetObject::AssignSwitchStateChangedSignal, this,
            &cUITalkbackNetObject::AssignSwitchStateChangedSlot);
}

cUITalkbackNetObject::~cUITalkbackNetObject()
{
    if (mFormShown)
        RemoveTalkbackAssignFormFromGlobalLayer();
    Unregister();
}

void cUITalkbackNetObject::CreateStaticAssignments()
{
    using namespace TouchScreenCounterpartsProtocol;
    TouchScreenNetObjectLinks::Link(mSurfacePrefix, cTalkAssignSwitchName, P_STATE, GetName(), P_ASSIGN_SWITCH, false,
                                    false);
}

void cUITalkbackNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_ASSIGN_SWITCH)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "Talk assign key"))
        return;
    emit AssignSwitchStateChangedSignal(message.GetDataBufferUBYTE(0));
}

void cUITalkbackNetObject::AssignSwitchStateChangedSlot(UBYTE state)
{
    if (UBYTEToBool(state))
        AddTalkbackAssignFormToGlobalLayer();
    else
        RemoveTalkbackAssignFormFromGlobalLayer();
}

QWidget* cUITalkbackNetObject::Form()
{
    if (!mWindow || !mWindow->TalkbackGlobalLayer())
    {
        KV_ERR("UserInterfaceDialog is NULL");
        return nullptr;
    }
    QWidget* form = mWindow->TalkbackAssignmentForm();
    if (!form)
        KV_ERR("TalkbackAssignmentForm is NULL");
    return form;
}

void cUITalkbackNetObject::AddTalkbackAssignFormToGlobalLayer()
{
    // A second blocking add would stack another dimming layer under the form.
    if (mFormShown)
        return;
    QWidget* form = Form();
    if (!form)
        return;
    mFormShown = true;
    mWindow->TalkbackGlobalLayer()->PublicAddToGlobalLayer(
        sLayeredWidgetDetail{form, form->geometry(), UI_LAYER_13, true});
}

void cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayer()
{
    if (!mFormShown)
        return;
    QWidget* form = Form();
    if (!form)
        return;
    mFormShown = false;
    mWindow->TalkbackAssignmentFormAboutToBeRemoved();
    mWindow->TalkbackGlobalLayer()->PublicRemoveFromGlobalLayer(form);
}
