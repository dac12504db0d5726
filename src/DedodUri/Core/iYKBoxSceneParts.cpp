/*
 * Builds the scene store first and then the scene manager that works on it. The store travels
 * between the two calls as a plain iYKBoxPart, and a request that cannot be met is logged and
 * answered with null.
 */
#include "DedodUri/Core/iYKBoxSceneParts.h"

#include "DedodUri/Core/cZEMDedodUriSceneManager.h"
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

iYKBoxPart* iYKBoxSceneParts::CreateSceneStorage(UBYTE storageLocation)
{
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
    // Casts across from the part interface to the storage base. A null part also ends here, so a
    // refused storage location leads to no manager either.
    auto* storage = dynamic_cast<cSceneStorageManagerBase*>(sceneStorage);
    if (!storage)
    {
        KV_ERR("%s not built: no scene storage", name);
        return nullptr;
    }
    return new cZEMDedodUriSceneManager(name, root, *storage);
}
