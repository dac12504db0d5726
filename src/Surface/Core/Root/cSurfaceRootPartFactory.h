#pragma once

// How the surface root gets the drivers and managers that other subsystems
// provide. Each subsystem declares the roles of its objects and the hooks
// that build them in a header of its own (iSurface*Parts.h); the factory
// holds one provider per subsystem, which is that subsystem's defaults until
// another provider is installed in its place (Install), as the engine root's
// factory does.
//
// The root calls one hook per object, at that object's place in its build
// order, owns what it gets back and deletes it at teardown; a hook that gives
// null leaves the object absent and the root carries on without it. Earlier
// objects are handed to later hooks as the interfaces the root holds them
// by; a hook that needs more of one casts it back to the type it created.

#include "ZEMCommon/cPartFactory.h"
#include "Surface/Core/Banks/iSurfaceBankParts.h"
#include "Surface/Core/CopyPaste/iSurfaceCopyPasteParts.h"
#include "Surface/Core/Hardware/iSurfaceBoardParts.h"
#include "Surface/Core/Hardware/iSurfaceCardParts.h"
#include "Surface/Core/Hardware/iSurfaceClockParts.h"
#include "Surface/Core/Hardware/iSurfaceUSBAudioParts.h"
#include "Surface/Core/Panel/iSurfaceDisplayParts.h"
#include "Surface/Core/Panel/iSurfaceFaderParts.h"
#include "Surface/Core/Panel/iSurfaceKeyParts.h"
#include "Surface/Core/Panel/iSurfaceRotaryParts.h"
#include "Surface/Core/Root/iSurfaceIPCtlrParts.h"
#include "Surface/Core/Root/iSurfaceMIDIParts.h"
#include "Surface/Core/Scenes/iSurfaceShowParts.h"
#include "Surface/Core/UserFiles/iSurfaceUserFileParts.h"

class cSurfaceRootPartFactory
    : public cPartFactory<iSurfaceBoardParts, iSurfaceCardParts, iSurfaceClockParts, iSurfaceKeyParts,
                          iSurfaceFaderParts, iSurfaceRotaryParts, iSurfaceDisplayParts, iSurfaceMIDIParts,
                          iSurfaceUSBAudioParts, iSurfaceShowParts, iSurfaceBankParts, iSurfaceCopyPasteParts,
                          iSurfaceUserFileParts, iSurfaceIPCtlrParts>
{
public:
    cSurfaceRootPartFactory() = default;
    // With the provider installed.
    template<typename tProvider>
    explicit cSurfaceRootPartFactory(tProvider* provider)
    {
        Install(provider);
    }

    iSurfaceBoardParts& Boards() const { return Get<iSurfaceBoardParts>(); }
    iSurfaceCardParts& Cards() const { return Get<iSurfaceCardParts>(); }
    iSurfaceClockParts& Clocks() const { return Get<iSurfaceClockParts>(); }
    iSurfaceKeyParts& Keys() const { return Get<iSurfaceKeyParts>(); }
    iSurfaceFaderParts& Faders() const { return Get<iSurfaceFaderParts>(); }
    iSurfaceRotaryParts& Rotaries() const { return Get<iSurfaceRotaryParts>(); }
    iSurfaceDisplayParts& Displays() const { return Get<iSurfaceDisplayParts>(); }
    iSurfaceMIDIParts& MIDI() const { return Get<iSurfaceMIDIParts>(); }
    iSurfaceUSBAudioParts& USBAudio() const { return Get<iSurfaceUSBAudioParts>(); }
    iSurfaceShowParts& Shows() const { return Get<iSurfaceShowParts>(); }
    iSurfaceBankParts& Banks() const { return Get<iSurfaceBankParts>(); }
    iSurfaceCopyPasteParts& CopyPaste() const { return Get<iSurfaceCopyPasteParts>(); }
    iSurfaceUserFileParts& UserFiles() const { return Get<iSurfaceUserFileParts>(); }
    iSurfaceIPCtlrParts& IPControllers() const { return Get<iSurfaceIPCtlrParts>(); }
};
