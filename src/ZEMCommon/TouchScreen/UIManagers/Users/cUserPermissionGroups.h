#pragma once

// The ten named groups the permission editor offers the 44 user permissions
// in. Trim, channel pan and language are in none: every profile carries them
// but the editor never lists them.

#include "ZEMCommon/Services/eUserPermissions.h"

#include <QList>
#include <QString>

enum eUserPermissionGroups : int
{
    eUserPermissionGroupSetup = 0,
    eUserPermissionGroupMemories = 1,
    eUserPermissionGroupRouting = 2,
    eUserPermissionGroupInputGroup = 3,
    eUserPermissionGroupMix = 4,
    eUserPermissionGroupFX = 5,
    eUserPermissionGroupDCA = 6,
    eUserPermissionGroupMIDIStrip = 7,
    eUserPermissionGroupMuteGroup = 8,
    eUserPermissionGroupIPController = 9,
};

constexpr int cNumberOfUserPermissionGroups = 10;

class cUserPermissionGroups
{
public:
    cUserPermissionGroups() = delete;

    // The group's permissions in the editor's order; a group outside 0 to 9
    // traces "Invalid pemission %d" and gives an empty list.
    static QList<eUserPermissions> GetPermissionListForGroup(eUserPermissionGroups group);
    // The group's name, translated in "User Permission Groups"; the empty
    // text, with the same trace, for a group outside 0 to 9.
    static QString GetPermissionGroupName(eUserPermissionGroups group);
};
