#pragma once

// The surface's scene objects that others address by name: "Surface Scene
// Manager" and "Surface Scene Select", the meeting point of the scene keys,
// to whose parameters the panel's keys, the scene soft keys and the scene
// controller link. Parameter p is method PARAMETER_BASE + p.

#include "KVNet/Core/cKVNetMessage.h"

namespace SurfaceScenesProtocol
{
// The owners' class constants point at these (inline: one object wherever
// the header is included).
inline constexpr char cSceneManagerName[] = "Surface Scene Manager";
inline constexpr char cSceneSelectName[] = "Surface Scene Select";
// The surface's global scene safes.
inline constexpr char cSceneSafeManagerName[] = "Surface Scene Safe Manager";

// "Surface Scene Safe Manager"'s whole surface filter, 176 flag bytes.
namespace SceneSafes
{
constexpr UWORD P_ALL_SAFES = PARAMETER_BASE + 72;
}

// "Surface Scene Select"'s parameters: one byte each, passed on as they come.
namespace SceneSelect
{
enum eParameter : UWORD
{
    P_GO = 0,
    P_GO_AND_ADVANCE = 1,
    P_GO_AND_STAY = 2,
    P_NEXT = 3,
    P_PREVIOUS = 4,
    P_RESET_HELD = 5,
    P_STORE = 6,
    P_AUTO_LED = 7,
    P_UPDATE = 8,
    P_INSERT_NEW = 9,
    cNumberOfParameters = 10,
};
}

constexpr UWORD Method(SceneSelect::eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}
}
