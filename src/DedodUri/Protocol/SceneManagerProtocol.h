#pragma once

// The engine's scene objects that other parts of the system address by
// name: the scene manager and the global scene safes.

#include "KVNet/Core/cKVNetMessage.h"

namespace SceneManagerProtocol
{
// Inline: one object wherever the header is included, so that class
// constants may point at it.
inline constexpr char cName[] = "DedodUri Scene Manager";
constexpr char cSafesManagerName[] = "Scene safe manager";

// The recall parameters every scene manager answers (the surface's too):
// a word, the scene to recall, with or without storing the current one
// first. The panel's recall keys link to them.
constexpr UWORD P_RECALL = PARAMETER_BASE + 0;
constexpr UWORD P_RECALL_WITHOUT_CURRENT = PARAMETER_BASE + 2;
// A connection's scene update status (a byte) and the preview mode, which a
// remote program follows.
constexpr UWORD P_UPDATE_STATUS = PARAMETER_BASE + 9;
constexpr UWORD P_PREVIEW_MODE = PARAMETER_BASE + 11;
}
