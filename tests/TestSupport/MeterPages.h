#pragma once

// Meter pages as the engine's metering sources send them, for the repeater
// tests: every value at the floor, some set by the test (big-endian words).

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <vector>

namespace MeterPages
{
inline void SetValue(std::vector<UBYTE>& page, int at, SWORD value)
{
    page[at] = UBYTE(UWORD(value) >> 8);
    page[at + 1] = UBYTE(value);
}

inline std::vector<UBYTE> FloorPage(int length)
{
    std::vector<UBYTE> bytes(length);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        SetValue(bytes, int(at), -32767);
    return bytes;
}
}
