/*
 * Keeps one static pointer for each manager interface, so that overlays can reach managers without
 * knowing their concrete classes. Setters replace the pointer and getters return it, null while
 * nothing is registered; the channel look-ups pass that null on. Only user permissions have a
 * fallback, an adapter around the holder's profile manager. The file also registers the types used
 * in queued signals and checks enum numbers reported by managers.
 */
#include "ZEMQtGUIComponents/UIManagerServices.h"

#include "ZEMCommon/UIManagers/cUIManagerHolder.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/UIManagers/cUIUserProfileManager.h"

namespace UIManagerServicesDetail
{
// These are borrowed: replacing one deletes nothing, so the registering code must clear its entry
// before the object goes.
iUIChannelSelection* gChannelSelection = nullptr;
iUIUserPermissions* gUserPermissions = nullptr;
iUISceneClient* gSceneClient = nullptr;
iUICopyPasteResetManager* gCopyPasteResetManager = nullptr;
iUIListenManager* gListenManager = nullptr;

// The holder's user-profile manager behind the narrow view.
class cHolderUserPermissions : public iUIUserPermissions
{
public:
    // The manager must not be null, as both methods use it unchecked; GetUserPermissions makes a
    // view only when there is one.
    explicit cHolderUserPermissions(cUIUserProfileManager* manager)
        : mManager(manager)
    {
    }
    // Returns the manager itself, so signal connections are made to it and do not depend on the
    // life of this view.
    QObject* SignalSource() override { return mManager; }
    bool GetCurrentUserPermission(eUserPermissions permission) override
    {
        return mManager->GetCurrentUserPermission(permission);
    }

private:
    cUIUserProfileManager* mManager;
};

cUIUserProfileManager* HolderUserProfileManager()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder ? holder->GetUIUserProfileManager() : nullptr;
}
// Hands the verdict back unchanged, so a caller can test and trace in one condition. Values inside
// the range leave no trace.
bool AcceptReported(bool inside, const char* what, int value, const char* source, int line, const char* signature)
{
    if (!inside)
        DebugErrTrace(source, line, signature, "Unknown %s %d ignored", what, value);
    return inside;
}
} // namespace UIManagerServicesDetail

using namespace UIManagerServicesDetail;

void cUIManagerServices::SetChannelSelection(iUIChannelSelection* selection)
{
    gChannelSelection = selection;
}

iUIChannelSelection* cUIManagerServices::GetChannelSelection()
{
    return gChannelSelection;
}

iUIChannel* cUIManagerServices::GetSelectedChannel()
{
    // Null means either that no selection is registered or that no channel is selected; callers
    // cannot tell which.
    return gChannelSelection ? gChannelSelection->GetSelectedChannel() : nullptr;
}

iUIChannel* cUIManagerServices::GetChannel(sChannelStripKey key)
{
    return gChannelSelection ? gChannelSelection->GetChannel(key) : nullptr;
}

void cUIManagerServices::SetUserPermissions(iUIUserPermissions* permissions)
{
    gUserPermissions = permissions;
}

// A registered source wins over the holder's manager, even when a view already exists.
iUIUserPermissions* cUIManagerServices::GetUserPermissions()
{
    if (gUserPermissions)
        return gUserPermissions;
    // One view per manager; the holder makes its manager once.
    static cUIUserProfileManager* viewed = nullptr;
    static cHolderUserPermissions* view = nullptr;
    cUIUserProfileManager* manager = HolderUserProfileManager();
    if (!manager)
        return nullptr;
    // A different manager gets a new view and the old one is deleted, so callers should ask again
    // rather than keep the returned pointer for long.
    if (manager != viewed)
    {
        delete view;
        view = new cHolderUserPermissions(manager);
        viewed = manager;
    }
    return view;
}

void cUIManagerServices::SetSceneClient(iUISceneClient* client)
{
    gSceneClient = client;
}

iUISceneClient* cUIManagerServices::GetSceneClient()
{
    return gSceneClient;
}

void cUIManagerServices::SetCopyPasteResetManager(iUICopyPasteResetManager* manager)
{
    gCopyPasteResetManager = manager;
}

iUICopyPasteResetManager* cUIManagerServices::GetCopyPasteResetManager()
{
    return gCopyPasteResetManager;
}

void cUIManagerServices::SetListenManager(iUIListenManager* manager)
{
    gListenManager = manager;
}

iUIListenManager* cUIManagerServices::GetListenManager()
{
    return gListenManager;
}

void cUIManagerServices::RegisterMetaTypes()
{
    // Queued connections find an argument's type by its name, so each string must be spelt as in
    // the signal's declaration, typedefs such as UBYTE included. This must run before such a
    // connection is made; running it again is harmless.
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<UBYTE>("UBYTE");
}

// Takes a plain int so that a number outside the enum can be tested before anything casts it.
bool AcceptReportedTarget(int target, const char* source, int line, const char* signature)
{
    return AcceptReported(IsCopyPasteResetTarget(target), "eCopyPasteResetTarget", target, source, line, signature);
}

bool AcceptReportedTask(int task, const char* source, int line, const char* signature)
{
    return AcceptReported(IsCopyPasteResetTask(task), "eCopyPasteResetTask", task, source, line, signature);
}

bool AcceptReportedPoint(int point, const char* source, int line, const char* signature)
{
    return AcceptReported(IsMonitorSourcePoint(point), "eMonitorSourcePoint", point, source, line, signature);
}
