#pragma once

// The name prefixes of the engine and the surface that this process talks
// to, as their discovery objects hold them; empty without one (the
// program's own system). Under the dispatch lock, as the discovery objects
// change on the message pump.

#include "KVNet/Core/KVTypes.h"

#include <string>

namespace FXHostPrefixes
{
std::string EnginePrefix();
std::string SurfacePrefix();
// The surface's PAFL bus; 0 without a surface.
UBYTE SurfacePAFLNumber();
} // namespace FXHostPrefixes
