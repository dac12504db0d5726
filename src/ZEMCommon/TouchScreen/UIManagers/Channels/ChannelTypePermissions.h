#pragma once

// The user permissions that guard a strip type's settings on the touch
// screen: more columns of the channel-type table, one row for each of its
// rows and in its order (checked below). They stand here rather than in the
// table because the permissions are the user profile's, a level above it.

#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <cstddef>

namespace ChannelTypes
{
// A column's entry for a type whose setting no permission guards: the
// permission count, which no user holds.
constexpr eUserPermissions cNoPermission = eUserPermissions(cNumberOfUserPermissions);

struct sPermissions
{
    eChannelStripType mType;
    eUserPermissions mNameAndColour; // the channel indication toolbar
    eUserPermissions mPEQ;           // the parametric EQ form
    eUserPermissions mGEQ;           // the graphic EQ form
    eUserPermissions mCompressor;    // the compressor form
    eUserPermissions mPreamp;        // the preamp form's preamp panel
    eUserPermissions mGanging;       // the ganging form's members of a gang of the type
};

namespace Permissions
{
constexpr eUserPermissions cNone = cNoPermission;
constexpr eUserPermissions cSetup = eUserPermissionAudioSettings;
constexpr eUserPermissions cInputNC = eUserPermissionInputNameAndColour;
constexpr eUserPermissions cMixNC = eUserPermissionMixNameAndColour;
constexpr eUserPermissions cFXNC = eUserPermissionFXNameAndColour;
constexpr eUserPermissions cDCANC = eUserPermissionDCANameAndColour;
constexpr eUserPermissions cMIDINC = eUserPermissionMIDINameAndColour;
constexpr eUserPermissions cInputEQ = eUserPermissionInputEQ;
constexpr eUserPermissions cMixPEQ = eUserPermissionMixPEQ;
constexpr eUserPermissions cMixGEQ = eUserPermissionMixGEQ;
constexpr eUserPermissions cFXParams = eUserPermissionFXParameters;
constexpr eUserPermissions cInputDyn = eUserPermissionInputDynamics;
constexpr eUserPermissions cMixComp = eUserPermissionMixCompressor;
constexpr eUserPermissions cPreamp = eUserPermissionPreamp;
constexpr eUserPermissions cMixExtIp = eUserPermissionMixExtIp;
constexpr eUserPermissions cInputGang = eUserPermissionInputGanging;
constexpr eUserPermissions cMixGang = eUserPermissionMixGanging;
}

// Inputs have no graphic EQ; a group's graphic EQ is an input-side EQ
// setting. FX sends have no parametric EQ of their own.
// clang-format off
constexpr sPermissions cPermissions[] = {
    //                          name and colour        PEQ                     GEQ                    compressor              preamp                  ganging
    {eChannelStripInput,        Permissions::cInputNC, Permissions::cInputEQ,  Permissions::cNone,    Permissions::cInputDyn, Permissions::cPreamp,   Permissions::cInputGang},
    {eChannelStripMonoGroup,    Permissions::cInputNC, Permissions::cInputEQ,  Permissions::cInputEQ, Permissions::cInputDyn, Permissions::cPreamp,   Permissions::cInputGang},
    {eChannelStripStereoGroup,  Permissions::cInputNC, Permissions::cInputEQ,  Permissions::cInputEQ, Permissions::cInputDyn, Permissions::cPreamp,   Permissions::cInputGang},
    {eChannelStripMonoAux,      Permissions::cMixNC,   Permissions::cMixPEQ,   Permissions::cMixGEQ,  Permissions::cMixComp,  Permissions::cMixExtIp, Permissions::cMixGang},
    {eChannelStripStereoAux,    Permissions::cMixNC,   Permissions::cMixPEQ,   Permissions::cMixGEQ,  Permissions::cMixComp,  Permissions::cMixExtIp, Permissions::cMixGang},
    {eChannelStripMonoFXSend,   Permissions::cFXNC,    Permissions::cNone,     Permissions::cNone,    Permissions::cNone,     Permissions::cNone,     Permissions::cNone},
    {eChannelStripStereoFXSend, Permissions::cFXNC,    Permissions::cNone,     Permissions::cNone,    Permissions::cNone,     Permissions::cNone,     Permissions::cNone},
    {eChannelStripMain,         Permissions::cMixNC,   Permissions::cMixPEQ,   Permissions::cMixGEQ,  Permissions::cMixComp,  Permissions::cMixExtIp, Permissions::cMixGang},
    {eChannelStripMonoMatrix,   Permissions::cMixNC,   Permissions::cMixPEQ,   Permissions::cMixGEQ,  Permissions::cMixComp,  Permissions::cMixExtIp, Permissions::cMixGang},
    {eChannelStripStereoMatrix, Permissions::cMixNC,   Permissions::cMixPEQ,   Permissions::cMixGEQ,  Permissions::cMixComp,  Permissions::cMixExtIp, Permissions::cMixGang},
    {eChannelStripFXReturn,     Permissions::cFXNC,    Permissions::cFXParams, Permissions::cNone,    Permissions::cNone,     Permissions::cNone,     Permissions::cNone},
    {eChannelStripDCA,          Permissions::cDCANC,   Permissions::cNone,     Permissions::cNone,    Permissions::cNone,     Permissions::cNone,     Permissions::cNone},
    {eChannelStripMonoWedge,    Permissions::cSetup,   Permissions::cNone,     Permissions::cNone,    Permissions::cNone,     Permissions::cNone,     Permissions::cNone},
    {eChannelStripStereoIEM,    Permissions::cSetup,   Permissions::cNone,     Permissions::cNone,    Permissions::cNone,     Permissions::cNone,     Permissions::cNone},
    {eChannelStripMIDI,         Permissions::cMIDINC,  Permissions::cNone,     Permissions::cNone,    Permissions::cNone,     Permissions::cNone,     Permissions::cNone},
};
// clang-format on

constexpr std::size_t cNumberOfTypes = sizeof cTypes / sizeof cTypes[0];

constexpr bool FollowsTheTypes()
{
    if (sizeof cPermissions / sizeof cPermissions[0] != cNumberOfTypes)
        return false;
    for (std::size_t i = 0; i < cNumberOfTypes; ++i)
        if (cPermissions[i].mType != cTypes[i].mType)
            return false;
    return true;
}
static_assert(FollowsTheTypes(), "one row of permissions for each row of the channel-type table, in its order");

// What PermissionsOf answers for eChannelStripNone and numbers that are no type.
constexpr sPermissions cNoPermissions{eChannelStripNone,  Permissions::cNone, Permissions::cNone, Permissions::cNone,
                                      Permissions::cNone, Permissions::cNone, Permissions::cNone};

constexpr const sPermissions& PermissionsOf(eChannelStripType type)
{
    for (const sPermissions& row : cPermissions)
        if (row.mType == type)
            return row;
    return cNoPermissions;
}

// Sets a permission overlay (cPermissionBlockingWidget) to guard one
// column's permission, or disables it where the column gives none.
template<typename tOverlay>
void Guard(tOverlay& overlay, eUserPermissions permission)
{
    const bool guarded = permission != cNoPermission;
    if (guarded)
        overlay.SetPermission(permission);
    overlay.SetEnabled(guarded);
}
}
