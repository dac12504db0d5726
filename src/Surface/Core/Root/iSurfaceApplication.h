#pragma once

// What the surface root and its identification object ask of the program
// that hosts them: a safe shutdown, the cancel of a connection to the engine
// rack and the surface root itself. The application object implements it.

class cSurface;

class iSurfaceApplication
{
public:
    virtual ~iSurfaceApplication() = default;

    // quit: end the program once the system is down.
    virtual void ShutDownRequested(bool quit) = 0;
    virtual void DedoduriConnectionCancelRequested() = 0;
    // Null while no surface root exists.
    virtual cSurface* GetSurface() = 0;
};
