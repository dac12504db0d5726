#pragma once

// What the remote connection manager asks of the running program while it
// reaches and leaves a real unit: the channel selection, the scene managers'
// remote peers and the UI's user profiles. The application supplies it on
// every turn of the launcher's loop; without one the manager traces and goes
// on. Called on the GUI thread.

#include "KVNet/Core/KVTypes.h"

#include <QtGlobal>

class iRemoteConnectionProgram
{
public:
    // How far a request on the UI's user profiles got.
    enum eUserProfileAccess
    {
        eProfileDone = 0,
        eNoUIManagerHolder = 1,
        eNoUIUserProfileManager = 2,
    };

    virtual ~iRemoteConnectionProgram() = default;

    // The user interface selects no channel (strip key of type 0, number 0).
    virtual void SelectNoChannel() = 0;
    // The surface's and the engine's scene managers and the surface's scene
    // manager intermediate leave their remote peers.
    virtual void DetachRemoteSceneManagers() = 0;
    // User profile 0 takes the given password value and is stored back.
    virtual eUserProfileAccess SetUserZeroPasswordValue(ULONG passwordValue) = 0;
    // Logs the user in on the program's side with the password value of the
    // user's own profile, without a second check.
    virtual eUserProfileAccess LogUserIn(UWORD user) = 0;
    // The program's login back-off, which the unit's password check counts
    // in: how long checks are still refused (0: not refused), and the outcome
    // of a check. Without a program side nothing is refused or counted.
    virtual qint64 LoginRefusedForMs() { return 0; }
    virtual void ReportPasswordCheck(bool /*passed*/) {}
};
