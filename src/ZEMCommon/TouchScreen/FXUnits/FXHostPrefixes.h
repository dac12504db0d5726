#pragma once

// The name prefixes of the engine and the surface that this process talks
// to, as the discovery objects of the styles given hold them; empty without
// one (the program's own system). Under the dispatch lock, as the discovery
// objects change on the message pump.

#include "KVNet/Core/KVTypes.h"

#include <string>

class iUIStyles;

namespace FXHostPrefixes
{
std::string EnginePrefix(const iUIStyles& styles);
std::string SurfacePrefix(const iUIStyles& styles);
// The surface's PAFL bus; 0 without a surface.
UBYTE SurfacePAFLNumber(const iUIStyles& styles);
} // namespace FXHostPrefixes
