#pragma once

// "Scene Manager Intermediate"'s wire contract: the surface's scene
// controller, which the user interface's scene client drives with the
// commands below and follows through the parameters (method PARAMETER_BASE +
// parameter). Cue-list names travel in a field of 21 bytes: the name in the
// local 8-bit encoding, at most 20 bytes, then a NUL.

#include "KVNet/Core/cKVNetMessage.h"

namespace SceneManagerIntermediateProtocol
{
inline constexpr char cName[] = "Scene Manager Intermediate";
// The controller's scene data objects, which mirror the engine's and the
// surface's scene managers for it; the engine's publishes the current
// scene's cross-fade time on its parameter 4098.
inline constexpr char cDedodUriDataName[] = "DedodUri Scene Manager Intermediate Data";
inline constexpr char cSurfaceDataName[] = "Surface Scene Manager Intermediate Data";
constexpr UWORD cCrossFadeTimeMethod = 4098;
constexpr UWORD cNumberOfParameters = 38;
constexpr int cCueListNameSize = 21;

// In a struct so that the controller takes the names as its own.
struct sNumbers
{
    enum eParameter : UWORD
    {
        SCENE_RECALLED_PARAMETER = 0,
        POSITIONS_PARAMETER = 1,
        CUE_LIST_SELECTED_PARAMETER = 2,
        CUE_LIST_PARAMETER = 3,
        GO_PERFORMED_PARAMETER = 4,
        SCENE_STORED_PARAMETER = 5,
        SCENE_COPIED_PARAMETER = 6,
        SCENE_PASTED_PARAMETER = 7,
        NO_FREE_SCENE_PARAMETER = 8,
        CUE_FILE_LIST_CLEARED_PARAMETER = 9,
        CUE_FILE_NAME_ADDED_PARAMETER = 10,
        CUE_FILE_DELETED_PARAMETER = 11,
        LOADED_CUE_LIST_NAME_PARAMETER = 12,
        CUE_LIST_DIRTY_PARAMETER = 13,
        CUE_FILE_STATUS_PARAMETER = 14,
        UPDATE_KEY_PARAMETER = 15,
        GO_KEY_PARAMETER = 16,
        NEXT_KEY_PARAMETER = 17,
        PREVIOUS_KEY_PARAMETER = 18,
        RESET_HELD_PARAMETER = 19,
        STORE_KEY_PARAMETER = 20,
        INSERT_NEW_KEY_PARAMETER = 21,
        GO_AND_ADVANCE_KEY_PARAMETER = 22,
        GO_AND_STAY_KEY_PARAMETER = 23,
        RECALL_CONFIRMATION_REQUEST_PARAMETER = 24,
        RECALL_CONFIRMATION_ANSWER_PARAMETER = 25,
        UNDO_CONFIRMATION_REQUEST_PARAMETER = 26,
        UNDO_CONFIRMATION_ANSWER_PARAMETER = 27,
        STORE_CONFIRMATION_REQUEST_PARAMETER = 28,
        STORE_CONFIRMATION_ANSWER_PARAMETER = 29,
        CONFIRMATION_OPEN_PARAMETER = 30,
        AUTO_UPDATE_ON_PARAMETER = 31,
        AUTO_UPDATE_PREFERENCE_PARAMETER = 32,
        AUTO_INCREMENT_PREFERENCE_PARAMETER = 33,
        MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE_PARAMETER = 34,
    };

    // Object commands.
    enum eCommand : UWORD
    {
        UNDO_RECALL_COMMAND = 256,
        COPY_COMMAND = 257,
        PASTE_COMMAND = 258,
        DELETE_SCENE_COMMAND = 259,
        GO_COMMAND = 260,
        SCENE_STORE_ALL_COMMAND = 261,
        RECALL_CURRENT_SETTINGS_COMMAND = 262,
        SET_CURRENT_SCENE_INDEX_COMMAND = 263,
        SET_GO_SCENE_INDEX_COMMAND = 264,
        SET_CURRENT_AND_GO_SCENE_INDEX_COMMAND = 265,
        SET_CUE_LIST_COMMAND = 266,
        SEND_CUE_FILE_LIST_COMMAND = 267,
        LOAD_CUE_FILE_COMMAND = 268,
        SAVE_CUE_FILE_COMMAND = 269,
        DELETE_CUE_FILE_COMMAND = 270,
        DOWNLOAD_CUE_FILE_COMMAND = 271,
        UPLOAD_CUE_FILE_COMMAND = 272,
    };
};
using eParameter = sNumbers::eParameter;
using eCommand = sNumbers::eCommand;

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}
}
