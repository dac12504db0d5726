#pragma once

// What MIDI builds for the surface root: the MIDI strips' name and colour
// manager and the surface MIDI manager.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cNonVolatileStorageManager;

// "MIDI Strip Name Colour Manager".
class iSurfaceNameColourPart : public iSurfacePart
{
public:
    virtual void ResetUpdateFilters() {}
    virtual void SetSceneUpdateFilter(UBYTE channel, bool update) {}
    virtual void SetChannelRecallFilter(UBYTE channel, bool safe) {}
};

class iSurfaceMIDIParts
{
public:
    virtual ~iSurfaceMIDIParts() = default;

    // Builds "MIDI Strip Name Colour Manager": the engine's kind of name and
    // colour manager, for the 32 MIDI strips, named 1 to 32, colour 7.
    virtual iSurfaceNameColourPart* CreateNameColourManager(cNonVolatileStorageManager& storage);
    // Builds "Surface MIDI Manager", without a MIDI strip matcher until the
    // surface's MIDI strips provide one.
    virtual iSurfacePart* CreateSurfaceMIDIManager();
};
