#pragma once

// Who is logged in on the surface, as the surface's controls ask it: whether
// the user holds a permission, and the report that a control refused an
// action for lack of one. cSurfaceLoginPermissions asks the surface's login
// object; tests give their own.

enum eUserPermissions : int;

class iSurfaceUserPermissions
{
public:
    virtual ~iSurfaceUserPermissions() = default;

    virtual bool GetCurrentUserPermission(eUserPermissions permission) const = 0;
    // Tells the login object that a control refused an action.
    virtual void PermissionBlocked() = 0;
};

// "Surface User Identification", found by name on each question; every right
// is granted while there is none.
class cSurfaceLoginPermissions : public iSurfaceUserPermissions
{
public:
    bool GetCurrentUserPermission(eUserPermissions permission) const override;
    void PermissionBlocked() override;

    // The shared instance for controls given no permissions of their own.
    static cSurfaceLoginPermissions& Shared();
};
