/*
 * Gives the forms their services, most of them taken from one UI manager holder. Several getters
 * first ask the base class for a service of its own and turn to the holder only when there is
 * none. Where the holder's object does not have the interface the forms need, ViewOf wraps it in a
 * small adapter, made on first use and kept in a member. These adapters belong to the services
 * object and are replaced once their source is found to have changed.
 */
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"
#include "TouchScreen/Core/cChannelSelectionView.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cSceneClientView.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"

// The holder's external-controller manager, as the forms let go of it.
class cTouchScreenServices::cHolderControllerRelease : public iFormControllerRelease
{
public:
    explicit cHolderControllerRelease(cExternalControllerManagerBase* manager)
        : mManager(manager)
    {
    }
    void DisconnectCurrentWidget() override { mManager->DisconnectCurrentWidget(); }
    QObject* CurrentObject() const override { return mManager->GetAttachedWidget(); }
    cExternalControllerManagerBase* Manager() const { return mManager; }

private:
    cExternalControllerManagerBase* mManager;
};

namespace
{
// The view of what the holder has now: kept while that stays, remade when it
// changes; none while the holder has none. sourceOf reads a view's source.
template<typename tView, typename tSource, typename tSourceOf>
tView* ViewOf(tView*& view, tSource* source, tSourceOf sourceOf)
{
    // With no source, an earlier view is left in its member and merely not handed out.
    if (!source)
        return nullptr;
    // The comparison runs on each request, so a change in the holder is noticed here without any
    // signal. A scene view whose client has gone reports null and so never matches a new client,
    // even one at the same address.
    if (!view || sourceOf(*view) != source)
    {
        // Pointers to the old view handed out earlier are invalid from here on, so a view has to
        // be asked for again after its source changes.
        delete view;
        view = new tView(source);
    }
    return view;
}
} // namespace

cTouchScreenServices::~cTouchScreenServices()
{
    // The deletes need the complete types, and cHolderControllerRelease is defined only in this
    // file, so the destructor cannot move to the header. Views never asked for are null, which
    // delete ignores.
    delete mHolderPermissions;
    delete mHolderScenes;
    delete mHolderRelease;
    delete mHolderChannels;
}

void cTouchScreenServices::SetUIManagerHolder(cUIManagerHolder* holder)
{
    // One object serves all these interfaces, each assignment converting the pointer to another
    // base. Services set earlier in these members are overwritten, and a null holder clears them
    // all. The adapters are not touched here; their getters compare sources on the next request.
    mHolder = holder;
    mChannels = holder;
    mSockets = holder;
    mFXRackSource = holder;
    mBankSwitcher = holder;
    mIPControllers = holder;
    mUserProfiles = holder;
    mPreferences = holder;
    mNamesAndColours = holder;
    mSendReceivePoints = holder;
    mImages = holder;
    mNotifications = holder;
    mMemory = holder;
    mSurfaceControls = holder;
    mSystemStatus = holder;
    mMixModel = holder;
    mShellForms = holder;
    mDialogHost = holder;
}

void cTouchScreenServices::SetPrefixes(const QString& engine, const QString& surface)
{
    mEnginePrefix = engine;
    mSurfacePrefix = surface;
}

cSystemBuilder* cTouchScreenServices::GetSystemBuilder() const
{
    // A builder set on this object wins over the program-wide one.
    return mSystemBuilder ? mSystemBuilder : gSystemBuilder;
}

cExternalControllerManager* cTouchScreenServices::GetControllers() const
{
    return mHolder ? mHolder->GetExternalControllerManager() : nullptr;
}

sNameEditorServices cTouchScreenServices::GetNameEditorServices() const
{
    return {mHolder, mNameKeyboardMaker};
}

cLibraryFormIntermediate* cTouchScreenServices::GetLibraryFormIntermediate() const
{
    // An intermediate set here wins; without one and without a holder this returns null.
    if (mLibraryIntermediate || !mHolder)
        return mLibraryIntermediate;
    // An object of another type gives null instead of a wrong pointer.
    return qobject_cast<cLibraryFormIntermediate*>(mHolder->GetLibraryFormIntermediate());
}

iUISceneClient* cTouchScreenServices::GetSceneClient() const
{
    // The call is qualified to reach the base version; unqualified it would call this method again
    // without end.
    if (iUISceneClient* client = cUIServices::GetSceneClient())
        return client;
    cSceneManagerIntermediateClient* scenes = mHolder ? mHolder->GetSceneManagerIntermediateClient() : nullptr;
    return ViewOf(mHolderScenes, scenes, [](const cSceneClientView& view) { return view.Client(); });
}

iUIUserPermissions* cTouchScreenServices::GetUserPermissions() const
{
    if (iUIUserPermissions* permissions = cUIServices::GetUserPermissions())
        return permissions;
    cUIUserProfileManager* manager = mHolder ? mHolder->GetUIUserProfileManager() : nullptr;
    return ViewOf(mHolderPermissions, manager, [](const cHolderUserPermissions& view) { return view.Manager(); });
}

cUserPermissionSignals* cTouchScreenServices::cHolderUserPermissions::SignalSource()
{
    // GetUserPermissions makes this view only for a manager that exists, so the pointer is used
    // without a test.
    return mManager;
}

bool cTouchScreenServices::cHolderUserPermissions::GetCurrentUserPermission(eUserPermissions permission)
{
    return mManager->GetCurrentUserPermission(permission);
}

const cTouchScreenServices* cTouchScreenServices::Of(const QObject* object)
{
    // Null when the object's services are of another kind, so callers have to test the result.
    return dynamic_cast<const cTouchScreenServices*>(cUIServices::Of(object));
}

bool cTouchScreenServices::IsConnectingToUnit() const
{
    // Without a connection state object the answer is false, the same as for any state other than
    // cConnecting.
    return mConnectionState && mConnectionState->GetConnectionState() == iConnectionState::cConnecting;
}

iUICopyPasteResetManager* cTouchScreenServices::GetCopyPasteResetManager() const
{
    if (iUICopyPasteResetManager* manager = cUIServices::GetCopyPasteResetManager())
        return manager;
    return mHolder ? mHolder->GetCopyPasteResetManager() : nullptr;
}

iUIListenManager* cTouchScreenServices::GetListenManager() const
{
    if (iUIListenManager* manager = cUIServices::GetListenManager())
        return manager;
    return mHolder ? mHolder->GetUIListenManager() : nullptr;
}

iFormControllerRelease* cTouchScreenServices::GetControllerRelease() const
{
    if (iFormControllerRelease* release = cUIServices::GetControllerRelease())
        return release;
    // Held as the base type so that ViewOf compares it with the adapter's Manager() as the same
    // pointer type.
    cExternalControllerManagerBase* manager = GetControllers();
    return ViewOf(mHolderRelease, manager, [](const cHolderControllerRelease& view) { return view.Manager(); });
}

iUIChannelSelection* cTouchScreenServices::GetChannelSelection() const
{
    if (iUIChannelSelection* selection = cUIServices::GetChannelSelection())
        return selection;
    // Here the source is the holder itself, so setting a different holder is what brings a new
    // view.
    return ViewOf(mHolderChannels, mHolder, [](const cChannelSelectionView& view) { return view.Holder(); });
}

const iUIStyles& cTouchScreenServices::ProcessStyles()
{
    return cFXGUIFontManager::ProcessStyles();
}

const iUIStyles& cTouchScreenServices::GetStyles() const
{
    return mStyles ? *mStyles : ProcessStyles();
}

const iUIStyles& cTouchScreenServices::StylesFor(const QObject* object)
{
    // An object without touch screen services still gets styles, those of the process, so the
    // returned reference needs no test.
    const cTouchScreenServices* services = Of(object);
    return services ? services->GetStyles() : ProcessStyles();
}
