#pragma once

// How the surface root gets the parts that other subsystems provide. The root
// calls one hook per part and owns what it gets back; a hook that gives null
// leaves that part absent and the root carries on without it. The defaults
// build nothing: each hook is where the subsystem that provides the part
// fills it in.

#include "KVNet/Core/KVTypes.h"

class cNonVolatileStorageManager;
class cSurface;
class cUserIdentification;

// Something the surface root owns and deletes at teardown.
class iSurfacePart
{
public:
    virtual ~iSurfacePart() = default;
    virtual void NewMixerConfiguration(bool showRecall, bool changed) {}
    virtual void NewInputConfiguration() {}
    virtual void SetSurfaceLock(bool locked) {}
    virtual void LoadOfflineDravexDevice(UBYTE position) {}
};

class cSurfacePartFactory
{
public:
    cSurfacePartFactory() = default;
    virtual ~cSurfacePartFactory() = default;
    cSurfacePartFactory(const cSurfacePartFactory&) = delete;
    cSurfacePartFactory& operator=(const cSurfacePartFactory&) = delete;

    // The surface's unit type when no hardware discovery tells it: the
    // offline system's chosen surface model.
    virtual int GetUnitType();

    // The board drivers and hardware-layer objects of the first build phase.
    virtual iSurfacePart* CreateHardwareLayer(cSurface* root, cNonVolatileStorageManager& storage) { return nullptr; }
    // The login object of the second phase; the root calls its Init.
    virtual cUserIdentification* CreateUserIdentification(cSurface* root, cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    // The rest of the second phase (banks, channel map, soft keys, scenes, user files).
    virtual iSurfacePart* CreateLogicLayer(cSurface* root, cNonVolatileStorageManager& storage) { return nullptr; }
    virtual iSurfacePart* CreateShowFileManager(cSurface* root) { return nullptr; }
};
