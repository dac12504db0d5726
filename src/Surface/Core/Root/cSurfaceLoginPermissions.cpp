/*
 * Answers permission questions by asking the surface's login object, which is looked up by name in
 * the registry at each call. No pointer is kept between calls, so the login may be registered or
 * removed at any time between them.
 */
#include "Surface/Core/Root/cSurfaceUserIdentification.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

namespace SurfaceLoginPermissionsDetail
{
// Null when there is no registry, or when the object found is missing or of another class.
cSurfaceUserIdentification* SurfaceLogin()
{
    if (!gRegistryRouter)
        return nullptr;
    return dynamic_cast<cSurfaceUserIdentification*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cSurfaceUserIdentification::cObjectName)));
}
} // namespace SurfaceLoginPermissionsDetail

bool cSurfaceLoginPermissions::GetCurrentUserPermission(eUserPermissions permission) const
{
    const cSurfaceUserIdentification* login = SurfaceLoginPermissionsDetail::SurfaceLogin();
    // Without a login object every permission counts as granted.
    return !login || login->GetCurrentUserPermission(permission);
}

void cSurfaceLoginPermissions::PermissionBlocked()
{
    if (cSurfaceUserIdentification* login = SurfaceLoginPermissionsDetail::SurfaceLogin())
        login->PermissionBlocked();
}

cSurfaceLoginPermissions& cSurfaceLoginPermissions::Shared()
{
    // Built on first use and shared by all callers.
    static cSurfaceLoginPermissions permissions;
    return permissions;
}
