/*
 * Holds the out-of-line loops behind the record operations, run over raw flag bytes, and the slow
 * path for a payload byte above 1.
 */
#include "ZEMCommon/Scenes/SceneSafeFlags.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

// Bool arrays are handled through UBYTE pointers with the same count, so a wider bool would
// misplace flags.
static_assert(sizeof(bool) == 1, "a flag is one byte");

bool SceneSafeFlags::AnySet(const UBYTE* flags, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (flags[i])
            return true;
    }
    return false;
}

bool SceneSafeFlags::AllSet(const UBYTE* flags, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (!flags[i])
            return false;
    }
    // An empty run is not all set.
    return count > 0;
}

void SceneSafeFlags::Or(UBYTE* flags, const UBYTE* other, int count)
{
    for (int i = 0; i < count; ++i)
        flags[i] = static_cast<UBYTE>(flags[i] | other[i]);
}

UBYTE SceneSafeFlags::ReadUnusualFlag(UBYTE value)
{
    // The conversion traces the byte.
    return UBYTEToBool(value) ? 1 : 0;
}
