#pragma once

// Object names made from a protocol header's pattern ("Compressor, Input
// Channel %02d"): one place that formats them, bounded by the longest name a
// network object may carry.

#include "KVNet/Core/cKVNetMessage.h"

#include <cstdio>
#include <string>

namespace KVNetName
{
// Longer than any object name the registry keeps.
constexpr int cMaximumLength = 128;

// pattern is one of the protocol headers' constant patterns, never a text
// from outside.
template<typename... tArgs>
std::string Format(const char* pattern, tArgs... args)
{
    char name[cMaximumLength];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(name, sizeof name, pattern, args...);
#pragma GCC diagnostic pop
    if (length < 0)
        return {};
    return std::string(name, std::size_t(length) < sizeof name ? std::size_t(length) : sizeof name - 1);
}
}
