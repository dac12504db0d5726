#pragma once

// What every object the surface root gets from another subsystem is: something
// the root owns and deletes at teardown. The role interfaces of each
// subsystem (iSurface*Parts.h) derive from it; every call on a role has an
// empty default, so a kind implements only what it reacts to. Objects the
// root only owns are plain iSurfacePart.

#include "ZEMCommon/Discovery/eUnitType.h"

class iSurfacePart
{
public:
    virtual ~iSurfacePart() = default;
};

// The surface model of the processing board, which the panel drivers and the
// banks are laid out from.
class iSurfaceHardwareDiscoveryPart : public iSurfacePart
{
public:
    virtual int GetUnitType() const = 0;
    virtual bool IsKeltSurface() const { return IsCompactSurfaceUnitType(GetUnitType()); }
};

// A panel driver that follows the surface lock (switches and LEDs, rotaries,
// motor faders).
class iSurfaceLockablePart : public iSurfacePart
{
public:
    virtual void SetSurfaceLock(bool locked) {}
};
