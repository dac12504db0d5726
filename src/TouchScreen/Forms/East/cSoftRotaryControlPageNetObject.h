#pragma once

// One east page's mirror of a page the surface's soft-rotary control manager
// keeps. The owner links it to one of the manager's page parameters; the
// manager's current page arrives at once (sync) and again whenever any
// touch screen changes it, and the owner is told each time. A page the
// owner hands over waits for the next tick, and is sent only when it
// differs from the page last received or sent.
//
// Threads: messages and ticks on the message pump, under the dispatch lock;
// PageUpdated is called there, so the owner only records the event or posts
// it to the GUI thread. SendSoftPage and reading the current page are done
// on the GUI thread with the dispatch lock held.

#include "KVNet/Core/cNetObject.h"
#include "TouchScreen/Forms/East/EastSoftPage.h"

class iSoftRotaryControlPageNetObjectParent
{
public:
    virtual ~iSoftRotaryControlPageNetObjectParent() = default;
    // A page arrived from the manager's parameter (message pump).
    virtual void PageUpdated(UWORD parameter) = 0;
};

class cSoftRotaryControlPageNetObject : public cNetObject
{
public:
    static constexpr UWORD P_PAGE = PARAMETER_BASE;

    // parent is told of every page that arrives; not owned.
    cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent* parent, const char* name);
    ~cSoftRotaryControlPageNetObject() override;

    // Links the manager's parameter and this page both ways, with sync; remove
    // 0 makes the link, 255 removes it.
    void CreateAssignments(const char* managerName, UWORD managerParameter, UBYTE remove);
    // The page to send on the next tick (a later call replaces it).
    void SendSoftPage(const sEastSoftPage& page);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    const sEastSoftPage& GetCurrentSoftPage() const { return mCurrentSoftPage; }
    bool IsSendPending() const { return mSendPending; }
    UWORD GetControlManagerParameter() const { return mControlManagerParameter; }

private:
    void StorePage(const cKVNetMessage& message);

    iSoftRotaryControlPageNetObjectParent* mParent;
    sEastSoftPage mCurrentSoftPage;
    sEastSoftPage mSoftPageToSend;
    bool mSendPending = false;
    UWORD mControlManagerParameter = 0;
};
