#pragma once

// What the scenes build for the engine root: the embedded patch recall, the
// scene store and the engine's scene manager, the user profiles and the
// last-show manager.

#include "KVNet/Core/KVTypes.h"

class cYKBox;
class iYKBoxPart;
class iYKBoxSceneManager;

class iYKBoxSceneParts
{
public:
    virtual ~iYKBoxSceneParts() = default;

    // The default builds the engine's "Embedded Scene Recall" (iYKBoxSceneParts.cpp).
    virtual iYKBoxPart* CreateEmbeddedPatchRecall();
    // The defaults build the engine's scene store for that location and the
    // engine scene manager on it (iYKBoxSceneParts.cpp).
    virtual iYKBoxPart* CreateSceneStorage(UBYTE storageLocation);
    virtual iYKBoxSceneManager* CreateSceneManager(const char* name, cYKBox* root, iYKBoxPart* sceneStorage);

    // Users and shows, built last.
    // The default builds the engine's "User Profile Manager" (iYKBoxSceneParts.cpp).
    virtual iYKBoxPart* CreateUserProfileManager(bool resetProfiles);
    // The default builds the engine's "Last Show Recalled Manager" (iYKBoxSceneParts.cpp).
    virtual iYKBoxPart* CreateLastShowRecalledManager();
};
