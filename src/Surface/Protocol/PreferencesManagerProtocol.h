#pragma once

// "Preferences Manager"'s wire contract: the surface's twenty on/off user
// preferences, one byte each on parameter n (method PARAMETER_BASE + n), their
// defaults, and the parameter without payload on which the manager reports
// a surface control refused because of a preference.

#include "KVNet/Core/cKVNetMessage.h"

namespace PreferencesManagerProtocol
{
constexpr char cName[] = "Preferences Manager";

// The preferences by parameter number, in a struct so that the manager
// takes the names as its own.
struct sPreference
{
    enum ePreference : UBYTE
    {
        AutoPlayNextUSBAudioTrack = 0,
        AutoRepeatCurrentUSBAudioTrack = 1,
        DisplayAllUSBAudioTracks = 2,
        DisplayPlaybackUSBAudioTracks = 3,
        DisplayRecordUSBAudioTracks = 4,
        FillPEQGraphSeparateCurves = 5,
        SyncStripAssignsLayersWithSurface = 6,
        SceneStoreConifmration = 7,
        SceneRecallConifmration = 8,
        SceneDisplayLastRecalled = 9,
        SceneAutoUpdate = 10,
        SceneAutoIncrement = 11,
        SceneMoveCurrentWithEmbedded = 12,
        SceneGoOnTouch = 13,
        SceneDisableSurfaceControls = 14,
        SceneImportConfirmation = 15,
        IOConfirmReassign = 16,
        IOAssignMode = 17,
        IOFullscreen = 18,
        IORadioMode = 19,
    };
};
using ePreference = sPreference::ePreference;
constexpr int cNumberOfPreferences = 20;
// The USB audio player's preferences come first and share one change report.
constexpr int cNumberOfUSBAudioPreferences = 5;
constexpr UWORD cControlBlockedMethod = PARAMETER_BASE + cNumberOfPreferences;
constexpr UWORD cNumberOfParameters = cNumberOfPreferences + 1;

// clang-format off
constexpr bool cDefaults[cNumberOfPreferences] = {
    false, false, true, false, false,
    true, true,
    false, false, false, false, true, false, false, false, true,
    false, false, false, true,
};
// clang-format on

constexpr UWORD Method(ePreference preference)
{
    return UWORD(PARAMETER_BASE + preference);
}
}
