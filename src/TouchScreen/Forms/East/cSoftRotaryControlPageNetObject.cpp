/*
 * Keeps a soft page in step with a linked manager parameter. An incoming P_PAGE message replaces
 * the current page and notifies the parent at once, while an outgoing page waits for the next
 * ActionTick. Both directions share mCurrentSoftPage, so a page equal to the one last received or
 * sent is not sent again.
 */
#include "TouchScreen/Forms/East/cSoftRotaryControlPageNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"

cSoftRotaryControlPageNetObject::cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent* parent,
                                                                 const char* name)
    : cNetObject(name, 1, true, false)
    , mParent(parent)
{
}

cSoftRotaryControlPageNetObject::~cSoftRotaryControlPageNetObject()
{
    Unregister();
}

void cSoftRotaryControlPageNetObject::CreateAssignments(const char* managerName, UWORD managerParameter, UBYTE remove)
{
    // Kept even when the link is then refused or removed; StorePage passes it to the parent with
    // each accepted page.
    mControlManagerParameter = managerParameter;
    if (!EastNames::FitsLink(managerName != nullptr ? std::string(managerName) : std::string(), GetName()))
        return;
    ParameterLink::Make({{ParameterLink::AtMethod(managerName, managerParameter),
                          ParameterLink::AtMethod(GetName(), P_PAGE), true, ParameterLink::cSync}},
                        remove);
}

void cSoftRotaryControlPageNetObject::SendSoftPage(const sEastSoftPage& page)
{
    // Replaces a page still waiting: A, then B before the next tick, sends only B.
    mSoftPageToSend = page;
    mSendPending = true;
}

void cSoftRotaryControlPageNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == P_PAGE)
        StorePage(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cSoftRotaryControlPageNetObject::StorePage(const cKVNetMessage& message)
{
    // A short page would be read past its end: refused, the page kept.
    if (!RequirePayload(message, sEastSoftPage::cMessageLength, GetName()))
        return;
    UWORD position = 0;
    sEastSoftPage page;
    // Top before bottom, the order ActionTick writes; position runs on from one half into the
    // other.
    page.mTop = GetSoftPageFromKVNetMessage(message, position);
    page.mBottom = GetSoftPageFromKVNetMessage(message, position);
    mCurrentSoftPage = page;
    if (mParent != nullptr)
        mParent->PageUpdated(mControlManagerParameter);
}

void cSoftRotaryControlPageNetObject::ActionTick()
{
    if (!mSendPending)
        return;
    // Cleared even if the page proves unchanged, so it cannot go out later over a newer one
    // received.
    mSendPending = false;
    if (mSoftPageToSend == mCurrentSoftPage)
        return;
    // Set without calling PageUpdated: the parent hears only of received pages.
    mCurrentSoftPage = mSoftPageToSend;
    cKVNetMessage message(sEastSoftPage::cMessageLength);
    message.mSource = GetHandle();
    message.mMethod = P_PAGE;
    UWORD position = 0;
    AddSoftPageToKVNetMessage(message, position, mCurrentSoftPage.mTop);
    AddSoftPageToKVNetMessage(message, position, mCurrentSoftPage.mBottom);
    InformOtherObjects(message);
}
