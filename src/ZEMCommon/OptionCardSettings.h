#pragma once

// The card ids of the I/O port slots as the offline system stores them: a
// list of hexadecimal texts per unit ("Setup/TarvexOptionCards" for ports 0
// to 2, "Setup/SurfaceOptionCards" for ports 3 and 4).

#include "KVNet/Core/KVTypes.h"

#include <vector>

namespace OptionCardSettings
{
constexpr UBYTE cFirstSurfacePort = 3;

// The id of one port (0 for a missing or unparsable entry).
UBYTE ReadCardId(UBYTE port);
// The ids of count slots from firstPort on; slots beyond the list read 0.
std::vector<UBYTE> ReadCardIds(UBYTE firstPort, int count);
} // namespace OptionCardSettings
