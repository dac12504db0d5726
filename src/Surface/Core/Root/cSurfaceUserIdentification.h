#pragma once

// "Surface User Identification": who is logged in on the surface. Around the
// common login record it keeps the logged-in user ID in battery-backed
// memory, keeps the surface locked while no valid user is logged in, recalls
// the user's login scene through the surface scene manager, has the surface
// root re-apply permissions after a login and tells its subscribers when a
// surface control refused an action for lack of a permission.
//
// Threads: built on the message pump by the surface root (Init takes the
// dispatch lock itself); logins, profile messages and PermissionBlocked run
// on the message pump; permission queries from the GUI thread use the base's
// locked getters.

#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "Surface/Protocol/SurfaceUserIdentificationProtocol.h"
#include "ZEMCommon/Services/cUserIdentification.h"

class cNonVolatileStorageManager;
class cSurface;

class cSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr const char* cObjectName = SurfaceUserIdentificationProtocol::cObjectName;
    static constexpr UWORD cNumberOfParameters = 14;
    // The outgoing login-scene recall and permission-blocked events.
    static constexpr UWORD cLoginSceneRecallMethod = cIgnoredMethod;
    static constexpr UWORD cSceneManagerRecallMethod = PARAMETER_BASE;
    static constexpr const char* cSceneManagerName = SurfaceScenesProtocol::cSceneManagerName;
    static constexpr UWORD cFirstGuard = 0xF21E;
    static constexpr UWORD cSecondGuard = 0xEFE0;

    // root may be null (nothing is locked or re-applied then); storage null
    // keeps the saved user ID in ordinary memory. profileManagerName is the
    // engine's "User Profile Manager" with the engine prefix in front.
    cSurfaceUserIdentification(cSurface* root, cNonVolatileStorageManager* storage, const char* profileManagerName);
    ~cSurfaceUserIdentification() override;

    // Informs the subscribers of the permission-blocked event. Called on the
    // message pump by the surface's controls, so it takes no lock.
    void PermissionBlocked();
    // Informs the subscribers of the login-scene recall with a scene number.
    void SendSceneRecallMessage(UWORD scene);

protected:
    UWORD LoadSavedUserID() override;
    void SaveUserID(UWORD userId) override;
    void UserIDChanged(UWORD userId, bool sameUser) override;
    void UserValidityChanged(bool valid) override;

private:
    cSurface* mRoot;
    UWORD* mFirstGuardWord = nullptr;
    UWORD* mSavedUserIDWord = nullptr;
    UWORD* mSecondGuardWord = nullptr;
    // Stands in for the battery-backed words when there is no storage.
    UWORD mOwnWords[3] = {};
};
