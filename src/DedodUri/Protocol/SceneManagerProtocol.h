#pragma once

// The engine's scene objects that other parts of the system address by
// name: the scene manager and the global scene safes.

#include "KVNet/Core/cKVNetMessage.h"

namespace SceneManagerProtocol
{
// Inline: one object wherever the header is included, so that class
// constants may point at it.
inline constexpr char cName[] = "DedodUri Scene Manager";
inline constexpr char cSafesManagerName[] = "Scene safe manager";

// The recall parameters every scene manager answers (the surface's too):
// a word, the scene to recall, with or without storing the current one
// first. The panel's recall keys link to them.
constexpr UWORD P_RECALL = PARAMETER_BASE + 0;
constexpr UWORD P_RECALL_WITHOUT_CURRENT = PARAMETER_BASE + 2;
// A connection's scene update status (a byte) and the preview mode, which a
// remote program follows.
constexpr UWORD P_UPDATE_STATUS = PARAMETER_BASE + 9;
constexpr UWORD P_PREVIEW_MODE = PARAMETER_BASE + 11;

// "Embedded Scene Recall"'s parameter (the name is the scenes' own,
// cEmbeddedSceneRecallObjectName): a byte, 1 while any embedded recall runs.
constexpr UWORD P_EMBEDDED_RECALL_RUNNING = PARAMETER_BASE;

// "Scene safe manager"'s parameters, a byte each: the seven areas' safes,
// then each channel's, entirely safe or not (the strips follow them), then
// each input socket's preamp, the rack's and then the expander's.
namespace Safes
{
constexpr int cNumberOfInputs = 128;
constexpr int cNumberOfMixes = 64;
constexpr int cNumberOfFXSends = 16;
constexpr int cNumberOfFXReturns = 32;
constexpr int cNumberOfDCAs = 32;
constexpr int cNumberOfPreamps = 64;

enum eParameter : UWORD
{
    P_NONE = PARAMETER_BASE,
    P_INPUT_AREA = PARAMETER_BASE + 1,
    P_MIX_AREA,
    P_FX_AREA,
    P_FX_SEND_AREA,
    P_FX_RETURN_AREA,
    P_DCA_AREA,
    P_OTHER_AREA,
    P_INPUT_ALL_SAFE = PARAMETER_BASE + 8,
    P_MIX_ALL_SAFE = P_INPUT_ALL_SAFE + cNumberOfInputs,
    P_FX_SEND_ALL_SAFE = P_MIX_ALL_SAFE + cNumberOfMixes,
    P_FX_RETURN_ALL_SAFE = P_FX_SEND_ALL_SAFE + cNumberOfFXSends,
    P_DCA_ALL_SAFE = P_FX_RETURN_ALL_SAFE + cNumberOfFXReturns,
    P_PREAMP_SAFE = P_DCA_ALL_SAFE + cNumberOfDCAs,
    P_DRAVEX_PREAMP_SAFE = P_PREAMP_SAFE + cNumberOfPreamps,
    P_END = P_DRAVEX_PREAMP_SAFE + cNumberOfPreamps,
};

// Channel n's (from 0) safe of a whole-channel or preamp range.
constexpr UWORD Method(eParameter first, int n)
{
    return UWORD(first + n);
}
}
}

// The kind of unit an embedded recall goes to, in the order the unit finder's
// list is matched (the engine's recall workers and the user interface's
// recall editor share it).
enum eBoxType : UBYTE
{
    eBoxTypeLocalUnit = 0,
    eBoxTypePallox = 1,
    eBoxTypeGorritDedodUri = 2,
    eBoxTypePEX = 3,
    eBoxTypeDedodUri = 4,
    eBoxTypeNotFound = 5,
};
