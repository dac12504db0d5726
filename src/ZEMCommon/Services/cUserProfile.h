#pragma once

// One user of the system: 44 permission flags, a name, the scrambled password
// value, an active flag, a comment and the scene recalled at login. A plain
// value type; its owners lock it. Travels as the user profile message,
// version 1.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Services/eUserPermissions.h"

class cKVNetMessage;

class cUserProfile
{
public:
    static constexpr int cNameLength = 16;
    static constexpr int cCommentLength = 154;
    static constexpr UBYTE cMessageVersion = 1;
    static constexpr UWORD cNoLoginScene = 0xFFFF;

    // Every permission granted, inactive, the blank password value, no login scene.
    cUserProfile();
    // "Admin", active, every permission, no login scene, and the password
    // value of the initial administrator password (a setting of the system).
    static cUserProfile CreateAdminProfile();

    bool HasPermission(eUserPermissions permission) const;
    void SetPermission(bool permitted, eUserPermissions permission);

    bool operator==(const cUserProfile& other) const;
    bool operator!=(const cUserProfile& other) const { return !(*this == other); }

    static void PackKVNetMessage(const cUserProfile& profile, cKVNetMessage& message);
    // Reads only within the payload; a foreign version or a short payload
    // gives the default (inactive) profile with an error trace.
    static cUserProfile UnpackKVNetMessage(const cKVNetMessage& message);
    // The same, for a holder that must keep what it has: false (with the
    // error trace) and profile untouched when the payload is not a profile.
    static bool ReadKVNetMessage(const cKVNetMessage& message, cUserProfile& profile);

    bool mPermissions[cNumberOfUserPermissions];
    char mName[cNameLength + 1] = {};
    ULONG mPassword;
    bool mActive = false;
    char mComment[cCommentLength + 1] = {};
    UWORD mLoginScene = cNoLoginScene;
};
