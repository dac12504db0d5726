#pragma once

// The one link each of the touch screen's small network objects asks of the
// system builder: a counterpart of another unit, named after that unit's
// prefix, and a parameter of the object itself.

#include "KVNet/Core/KVTypes.h"

#include <string>

namespace TouchScreenNetObjectLinks
{
// Links prefix + name's sourceMethod to own's destinationMethod; a name that
// cannot be made is traced and not linked.
void Link(const std::string& prefix, const char* name, UWORD sourceMethod, const char* own, UWORD destinationMethod,
          bool bidirectional, bool sync);
}
