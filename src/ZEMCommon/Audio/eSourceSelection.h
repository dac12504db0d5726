#pragma once

// Where an insert's send goes and its return comes from: the sockets of the
// surface, of the stage box, their expansion and I/O ports, the rack FX or
// the Skarn.

enum eSourceSelection : int
{
    eSourceUnassigned = 0,
    eSourceSurfaceSockets = 1,
    eSourceSurfaceExo56 = 2,
    eSourceSurfaceIOPort4 = 3,
    eSourceSurfaceIOPort5 = 4,
    eSourceTarvexSockets = 5,
    eSourceTarvexExo12 = 6,
    eSourceTarvexExo34 = 7,
    eSourceTarvexIOPort1 = 8,
    eSourceTarvexIOPort2 = 9,
    eSourceTarvexIOPort3 = 10,
    eSourceRackFX = 11,
    eSourceSkarn = 12,
    eNumberOfSourceSelections = 13
};
