#pragma once

// The 44 rights a user profile grants, numbered as they travel in the user
// profile message. Declared as a meta type here, beside the enumeration,
// so that every file that registers it or queues it sees the same
// declaration.

#include <QMetaType>

enum eUserPermissions : int
{
    eUserPermissionAudioSettings = 0,
    eUserPermissionControlSetup = 1,
    eUserPermissionShowManager = 2,
    eUserPermissionLibraryManager = 3,
    eUserPermissionConfiguration = 4,
    eUserPermissionUtility = 5,
    eUserPermissionRotaryFunctionKeys = 6,
    eUserPermissionSelKeys = 7,
    eUserPermissionMixKeys = 8,
    eUserPermissionInputNameAndColour = 9,
    eUserPermissionPreamp = 10,
    eUserPermissionTrim = 11,
    eUserPermissionInputEQ = 12,
    eUserPermissionInputDynamics = 13,
    eUserPermissionInputDelay = 14,
    eUserPermissionInputGanging = 15,
    eUserPermissionMixNameAndColour = 16,
    eUserPermissionMixExtIp = 17,
    eUserPermissionMixPEQ = 18,
    eUserPermissionMixGEQ = 19,
    eUserPermissionMixCompressor = 20,
    eUserPermissionMixDelay = 21,
    eUserPermissionMixGanging = 22,
    eUserPermissionDCANameAndColour = 23,
    eUserPermissionDCAOption = 24,
    eUserPermissionFXNameAndColour = 25,
    eUserPermissionFXParameters = 26,
    eUserPermissionChannelRouting = 27,
    eUserPermissionDCAAssignments = 28,
    eUserPermissionChannelPan = 29,
    eUserPermissionInputPatchbay = 30,
    eUserPermissionOutputAndFXPatchbay = 31,
    eUserPermissionLibraries = 32,
    eUserPermissionSceneEdit = 33,
    eUserPermissionSceneStore = 34,
    eUserPermissionSceneRecall = 35,
    eUserPermissionMIDI = 36,
    eUserPermissionMIDINameAndColour = 37,
    eUserPermissionLanguage = 38,
    eUserPermissionMuteGroupAssignment = 39,
    eUserPermissionRemoteSetup = 40,
    eUserPermissionRozodidAvoviRuved = 41,
    eUserPermissionIPControllerSetup = 42,
    eUserPermissionIPControllerSimulator = 43,
};

constexpr int cNumberOfUserPermissions = 44;

Q_DECLARE_METATYPE(eUserPermissions)
