// The part factory's defaults for the show file manager ("Show File
// Manager" on the program's engine, with the scenes of the root's scene
// controller, telling that controller when a show is being recalled) and
// for the scene import manager and the south-screen layout managers.

#include "Surface/Core/Scenes/iSurfaceShowParts.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Root/cExternalScreenNetObject.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cSceneImportManager.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "Surface/Core/ShowManagement/cSouthConfigManager.h"
#include "Surface/Core/UserFiles/cCustomMeteringManager.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "Surface/Core/UserFiles/cPreferencesManager.h"
#include "Surface/Core/UserFiles/cQuickNameManager.h"
#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace SurfaceShowPartDefaults
{
// The program's object of that name and type, on the message pump; null
// when there is none.
template<class tObject>
tObject* Find(const char* name)
{
    // Without a router each lookup gives null, so callers handle a missing router and a missing
    // object in the same way.
    if (!gRegistryRouter)
        return nullptr;
    // The dynamic_cast turns an object of that name but of another type into null, so a caller
    // cannot get a wrongly typed pointer. A null from the router passes through as null.
    return dynamic_cast<tObject*>(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(name)));
}

// The root's scene controller as the scene section sees it, asked for afresh
// on every call; the controller's events go on to the registered section.
class cSurfaceSceneController : public iShowSceneController, public iSceneArchiverRestorer
{
public:
    // Keeps a reference, so the root must outlive this object, its destructor included, which asks
    // the root for the controller once more.
    explicit cSurfaceSceneController(const cSurface& root)
        : mRoot(root)
    {
    }
    // Detaches from the controller, which would otherwise go on sending events to an object that
    // is gone.
    ~cSurfaceSceneController() override { RegisterSceneSection(nullptr); }

    // A section can be registered only while the root has a controller. False means that none is
    // registered now, and the caller has to register again once there is a controller. A null
    // section unregisters.
    bool RegisterSceneSection(cSceneArchiverRestorer* section) override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        // Without a controller even a section registered earlier is dropped, so no event is passed
        // to it afterwards.
        mSection = controller ? section : nullptr;
        if (!controller)
            return false;
        // The controller gets this adapter and not the section itself, so its events come through
        // the methods below, where mSection is tested first.
        controller->SetSceneArchiverRestorer(section ? this : nullptr);
        return true;
    }
    // A busy proxy is not asked (it would refuse with a trace): the section
    // asks again on a later tick.
    bool PostGetDedodUriScene(UWORD scene) override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        // The null test guards the access to the proxy, and the idle test comes before the
        // request. False can mean no controller, a busy proxy or a refused request; the caller
        // cannot tell which.
        return controller && IsIdle(controller->DedodUriData()) && controller->PostGetDedodUriScene(scene);
    }
    bool PostGetSurfaceScene(UWORD scene) override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        // Tests the surface proxy alone, so a Dedod Uri transfer still under way does not hold
        // this request back.
        return controller && IsIdle(controller->SurfaceData()) && controller->PostGetSurfaceScene(scene);
    }
    const cDedodUriScene* GetFetchedDedodUriScene() const override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        // This is the address of the scene inside the proxy, not a copy, so it must not be kept
        // beyond the proxy's life. The proxy's state is not tested here: the received event tells
        // the section when the scene has arrived.
        return controller ? &controller->DedodUriData().GetScene() : nullptr;
    }
    const cSurfaceScene* GetFetchedSurfaceScene() const override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        return controller ? &controller->SurfaceData().GetScene() : nullptr;
    }
    bool SetDedodUriScene(UWORD scene, const cDedodUriScene& value) override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        // A write goes straight to the proxy, while a fetch goes through the controller. The idle
        // rule is the same for both.
        return controller && IsIdle(controller->DedodUriData()) &&
               controller->DedodUriData().SetDedodUriScene(scene, value);
    }
    bool SetSurfaceScene(UWORD scene, const cSurfaceScene& value) override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        return controller && IsIdle(controller->SurfaceData()) &&
               controller->SurfaceData().SetSurfaceScene(scene, value);
    }
    void RecallCurrentSettings() override
    {
        // Without a controller nothing is recalled, and the caller gets no sign of it.
        if (cSceneManagerIntermediate* controller = mRoot.GetSceneController())
            controller->RecallCurrentSettings();
    }

    void DedodUriSceneReceived() override
    {
        // With no section registered the event is dropped. The same holds for the other events
        // below.
        if (mSection)
            mSection->DedodUriSceneReceived();
    }
    void SurfaceSceneReceived() override
    {
        if (mSection)
            mSection->SurfaceSceneReceived();
    }
    void DedodUriSceneSet() override
    {
        if (mSection)
            mSection->DedodUriSceneSet();
    }
    void SurfaceSceneSet() override
    {
        if (mSection)
            mSection->SurfaceSceneSet();
    }
    void GetScenesFailed() override
    {
        // The event names neither the kind of scene nor its number, so the section must itself
        // know which request was open.
        if (mSection)
            mSection->GetScenesFailed();
    }
    void SetScenesFailed() override
    {
        if (mSection)
            mSection->SetScenesFailed();
    }

private:
    // Takes the common base of the two proxies, so one test serves both kinds of scene.
    static bool IsIdle(const cSceneManagerIntermediateData& proxy)
    {
        return proxy.GetState() == cSceneManagerIntermediateData::STATE_IDLE;
    }

    const cSurface& mRoot;
    // Not owned. RegisterSceneSection alone sets it, so a section must unregister before it is
    // destroyed.
    cSceneArchiverRestorer* mSection = nullptr;
};

// Answers the show file manager by finding the object in charge at the time of each call, so
// nothing found here is kept. A missing object gives false, or a call without effect where there
// is no result.
class cSurfaceShowHost : public iShowFileManagerHost
{
public:
    explicit cSurfaceShowHost(const cSurface& root)
        : mRoot(root)
        , mScenes(root)
    {
    }
    bool ShowRecalling() override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        if (!controller)
            return false;
        controller->ShowRecalled();
        return true;
    }
    // Not null even when the root has no controller; that shows in the false or null results of
    // the returned object's methods. The object belongs to this host and ends with it.
    iShowSceneController* GetSceneController() override { return &mScenes; }
    bool GetLoadedCueList(QString& name, bool& flag) override
    {
        const cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        // On false, name and flag keep the values the caller gave them.
        if (!controller)
            return false;
        // The controller holds the name in the system's local 8-bit encoding, so it is converted
        // here.
        name = QString::fromLocal8Bit(controller->GetLoadedCueListName());
        flag = controller->IsCueListDirty();
        return true;
    }
    bool CuelistFilesRestored(const QString& name, bool flag) override
    {
        cSceneManagerIntermediate* controller = mRoot.GetSceneController();
        if (!controller)
            return false;
        controller->CuelistFilesRestored(name, flag);
        return true;
    }
    bool LoadPreferencesFromShow(QFile& showCopy) override
    {
        cPreferencesManager* preferences = Find<cPreferencesManager>("Preferences Manager");
        if (!preferences)
            return false;
        // The stream borrows the caller's open file and reads on from its current position;
        // closing the file stays with the caller.
        QTextStream stream(&showCopy);
        preferences->LoadFromShowFile(stream);
        // True says that the manager was found and asked to load; the load itself reports nothing
        // here.
        return true;
    }
    bool LoadLibrariesFromShow(QFile& showCopy) override
    {
        cLibraryFileManager* libraries = Find<cLibraryFileManager>(cLibraryFileManager::cObjectName);
        // Here the result of the load counts too: false means either no library manager or a
        // failed load.
        return libraries && libraries->LoadUserLibrariesFromShowFile(showCopy);
    }
    void LoadCustomMetersFromShow(const QDir& folder) override
    {
        // With no metering manager the custom meters of the show are passed over silently.
        if (cCustomMeteringManager* meters = Find<cCustomMeteringManager>(cCustomMeteringManager::cObjectName))
            meters->LoadFromShowFile(folder);
    }
    void ReloadExternalScreen() override
    {
        if (cExternalScreenNetObject* screen = Find<cExternalScreenNetObject>("External Screen Settings"))
            screen->ReloadVGAViewportOffsetAndAppType();
    }
    bool LoadQuickNamesFromShow(const QDir& folder) override
    {
        cQuickNameManager* quickNames = Find<cQuickNameManager>(cQuickNameManager::cObjectName);
        if (!quickNames)
            return false;
        // As with the preferences, the true that follows means found and asked, not that any names
        // were read.
        quickNames->LoadFromShowFile(folder);
        return true;
    }

private:
    const cSurface& mRoot;
    cSurfaceSceneController mScenes;
};

class cShowFilePart : public iSurfaceShowFilePart
{
public:
    explicit cShowFilePart(const cSurface& root)
        : mHost(root)
        , mManager(&mHost)
    {
    }
    void NewMixerConfiguration(bool showRecall) override { mManager.NewMixerConfiguration(showRecall); }
    void NewInputConfiguration() override { mManager.NewInputConfiguration(); }

private:
    // Must stay declared before mManager, which is given its address on construction. Members are
    // destroyed in reverse order, so the host is still there while the manager shuts down.
    cSurfaceShowHost mHost;
    cShowFileManager mManager;
};
// The scene import manager on the program's scene controller and show file
// manager, both looked up when they are needed.
class cSceneImportPart : public iSurfacePart, public iSceneImportHost
{
public:
    // The manager receives this part as its host while the part is still being built. The host
    // methods below use the registry and none of the part's members, so they do not depend on the
    // construction being complete.
    explicit cSceneImportPart(cZEMSceneStorageManager* store)
        : mManager(store, *this)
    {
    }

    QString GetShowFilePath(const sShowKey& key) override
    {
        // An empty path stands for both cases, no show file manager and no show with that key.
        cShowFileManager* shows = Find<cShowFileManager>(cShowFileManager::cObjectName);
        cShow* show = shows ? shows->GetShow(key) : nullptr;
        return show ? show->GetFile().absoluteFilePath() : QString();
    }
    bool GetSceneLocked(UWORD scene) const override
    {
        const cSceneManagerIntermediate* controller = Find<cSceneManagerIntermediate>(cSceneManagerIntermediate::cName);
        // Without a controller a scene counts as unlocked; the import is then stopped by
        // ImportScene, which returns false.
        return controller && controller->GetSceneLocked(scene);
    }
    bool ImportScene(UWORD scene, const cDedodUriScene& dedodUriScene, const cSurfaceScene& surfaceScene) override
    {
        cSceneManagerIntermediate* controller = Find<cSceneManagerIntermediate>(cSceneManagerIntermediate::cName);
        if (!controller)
            return false;
        // The true that follows means that the controller was given both scenes, not that it has
        // stored them.
        controller->ImportScene(scene, dedodUriScene, surfaceScene);
        return true;
    }

private:
    cSceneImportManager mManager;
};
// A south-screen layout manager in the root's place for it.
class cSouthConfigPart : public iSurfacePart
{
public:
    cSouthConfigPart(const char* name, cSouthConfigManager::eSouthScreen screen)
        : mManager(name, screen)
    {
    }

private:
    cSouthConfigManager mManager;
};
} // namespace SurfaceShowPartDefaults

iSurfaceShowFilePart* iSurfaceShowParts::CreateShowFileManager(cSurface* root)
{
    // The part keeps a reference to the root, so a null root has to be caught before it is
    // dereferenced. Nothing here holds on to the new part: it passes to the caller.
    return root ? new SurfaceShowPartDefaults::cShowFilePart(*root) : nullptr;
}

iSurfacePart* iSurfaceShowParts::CreateSceneImportManager(cZEMSceneStorageManager* importStore)
{
    // Needs no root, unlike the show file part, because this part finds its partners by name in
    // the registry.
    return new SurfaceShowPartDefaults::cSceneImportPart(importStore);
}

iSurfacePart* iSurfaceShowParts::CreateSouthConfigManager(const char* name, UBYTE screen)
{
    // The cast takes the number as it is, so the caller must pass one that eSouthScreen defines.
    return new SurfaceShowPartDefaults::cSouthConfigPart(name, cSouthConfigManager::eSouthScreen(screen));
}
