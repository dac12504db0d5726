#pragma once

// What the engine identification needs of the engine root: its boot status,
// its scene manager's reaction to a new mixer configuration and a flush of the
// file system. The engine root implements it.

#include "KVNet/Core/KVTypes.h"

class iYKIdentificationRoot
{
public:
    virtual ~iYKIdentificationRoot() = default;

    // 0 when the engine booted without a hardware failure.
    virtual UBYTE GetBootStatus() const = 0;
    // The scene manager re-examines the stored scenes unless skipSceneRescan is set.
    virtual void SceneManagerNewMixerConfiguration(bool skipSceneRescan) = 0;
    virtual void SyncFS() = 0;
};
