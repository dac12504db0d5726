/*
 * Builds the scene, profile and show parts the engine root works with. The small classes here join
 * an existing manager to the root's part interface by double inheritance, so the root can hold
 * each one as a plain part. Storage is created first and then handed back in to build the scene
 * manager, which needs its other base. Both of those steps return null after a trace when they
 * cannot build.
 */
#include "DedodUri/Core/Scenes/iYKBoxSceneParts.h"

#include "DedodUri/Core/Scenes/cEmbeddedPatchRecall.h"
#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

// The engine's scene store as a part the root owns.
class cYKBoxSceneStorage : public cZEMSceneStorageManager, public iYKBoxPart
{
public:
    explicit cYKBoxSceneStorage(eStorageLocation location)
        : cZEMSceneStorageManager(location)
    {
    }
};

// The engine's embedded scene recall as a part the root owns.
class cYKBoxEmbeddedPatchRecall : public cEmbeddedPatchRecall, public iYKBoxPart
{
};

// The engine's user-profile store as a part the root owns.
class cYKBoxUserProfileManager : public cUserProfileManager, public iYKBoxPart
{
public:
    explicit cYKBoxUserProfileManager(bool resetProfiles)
        : cUserProfileManager(resetProfiles)
    {
    }
};

// The engine's last-show manager as a part the root owns.
class cYKBoxLastShowRecalledManager : public cLastShowRecalledManager, public iYKBoxPart
{
};

iYKBoxPart* iYKBoxSceneParts::CreateEmbeddedPatchRecall()
{
    return new cYKBoxEmbeddedPatchRecall();
}

iYKBoxPart* iYKBoxSceneParts::CreateSceneStorage(UBYTE storageLocation)
{
    // Checked while still a plain byte, because the cast below would accept a value that matches
    // no enumerator.
    if (storageLocation != cZEMSceneStorageManager::eDedodUriSceneStorage &&
        storageLocation != cZEMSceneStorageManager::eSurfaceSceneStorage &&
        storageLocation != cZEMSceneStorageManager::eImportSceneStorage)
    {
        KV_ERR("Unknown scene storage location %d", int(storageLocation));
        return nullptr;
    }
    return new cYKBoxSceneStorage(static_cast<cZEMSceneStorageManager::eStorageLocation>(storageLocation));
}

iYKBoxSceneManager* iYKBoxSceneParts::CreateSceneManager(const char* name, cYKBox* root, iYKBoxPart* sceneStorage)
{
    // A cross-cast between two unrelated bases of the same object, which only a run-time cast can
    // do. A null part, as a refused location yields, also gives null here.
    auto* storage = dynamic_cast<cSceneStorageManagerBase*>(sceneStorage);
    if (!storage)
    {
        KV_ERR("%s not built: no scene storage", name);
        return nullptr;
    }
    return new cZEMDedodUriSceneManager(name, root, *storage);
}

iYKBoxPart* iYKBoxSceneParts::CreateUserProfileManager(bool resetProfiles)
{
    return new cYKBoxUserProfileManager(resetProfiles);
}

iYKBoxPart* iYKBoxSceneParts::CreateLastShowRecalledManager()
{
    return new cYKBoxLastShowRecalledManager();
}
