/*
 * Looks up a mix's graphic EQ front end by its registered name and casts the plain cNetObject back
 * to the engine's class for each read, so callers never need that class.
 */
#include "EngineGEQAccess.h"

#include "DedodUri/Core/EQ/cGraphicEqIntermediate.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/NameFormat.h"

namespace EngineGEQAccess
{
cNetObject* Find(int mix)
{
    // Mixes count from 0 here but from 1 in the name.
    const std::string name = KVNetName::Format(EqualiserProtocol::cMixGEQIntermediatePattern, mix + 1);
    const UWORD handle = gRegistryRouter->LookupHandle(name.c_str());
    return handle == KVNet::cNoHandle ? nullptr
                                      : dynamic_cast<cGraphicEqIntermediate*>(gRegistryRouter->GetObject(handle));
}

UWORD Fader(const cNetObject& geq, int band)
{
    // A reference cast throws std::bad_cast for any other object.
    return dynamic_cast<const cGraphicEqIntermediate&>(geq).GetFader(band);
}

UBYTE Type(const cNetObject& geq)
{
    return dynamic_cast<const cGraphicEqIntermediate&>(geq).GetType();
}

UWORD FaderMethod(int band)
{
    return UWORD(cGraphicEqIntermediate::P_FIRST_FADER + band);
}

UWORD TypeMethod()
{
    return cGraphicEqIntermediate::P_TYPE;
}
} // namespace EngineGEQAccess
