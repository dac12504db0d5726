#pragma once

// A mix's graphic EQ front end in the engine ("Graphic EQ, Mix Channel %02d -
// Intermediate"), read and addressed through its own class without its
// header: the engine's GEQ types and the touch screen's share a name, so the
// tests that hold a GEQ tab reach the engine's block through here.

#include "KVNet/Core/KVTypes.h"

class cNetObject;

namespace EngineGEQAccess
{
// The front end of mix (0 on); null when the engine has none.
cNetObject* Find(int mix);
// Its cached fader word of a band (0 to 27) and its type.
UWORD Fader(const cNetObject& geq, int band);
UBYTE Type(const cNetObject& geq);
// The methods a client sets them on.
UWORD FaderMethod(int band);
UWORD TypeMethod();
} // namespace EngineGEQAccess
