#pragma once

// The fixed-width words of the KVNet protocol and of every stored format.

#include <cstdint>

using UBYTE = std::uint8_t;
using SBYTE = std::int8_t;
using UWORD = std::uint16_t;
using SWORD = std::int16_t;
using ULONG = std::uint32_t;
using SLONG = std::int32_t;

namespace KVNet
{
// Connection ids: 0 is this process's own system, 1..70 real connections.
constexpr UWORD cLocalConnection = 0;
constexpr UWORD cNoConnection = 0xFFFF;
// Handles: 0 is the registry router, 1..60000 objects.
constexpr UWORD cRouterHandle = 0;
constexpr UWORD cNoHandle = 0xFFFF;
constexpr UWORD cMaxHandles = 60000;
}
