#pragma once

// The engine's scene objects that other parts of the system address by
// name: the scene manager and the global scene safes.

namespace SceneManagerProtocol
{
constexpr char cName[] = "DedodUri Scene Manager";
constexpr char cSafesManagerName[] = "Scene safe manager";
}
