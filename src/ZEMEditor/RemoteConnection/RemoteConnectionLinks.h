#pragma once

// The links the connection objects queue for themselves: to the real unit's
// object (host name, "/", name) from or to their own name. Paths that do not
// fit a link command are cut with a trace rather than overrun.

#include "KVNet/Core/KVTypes.h"

#include <string>

namespace RemoteConnectionLinks
{
// Queues one link with the system builder (an error trace when there is
// none); a path of more than 126 characters is cut to 127 with the traces
// "Source Path name truncated due to a possible buffer overflow" and
// "Destination Path name truncated due to a possible buffer overflow".
void Queue(const std::string& sourcePath, UWORD sourceMethod, const std::string& destinationPath,
           UWORD destinationMethod, bool bidirectional, UBYTE remove, UBYTE sync);
} // namespace RemoteConnectionLinks
