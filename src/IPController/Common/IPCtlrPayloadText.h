#pragma once

// A text of a received IP-controller payload: from offset up to its NUL, or
// up to the payload's end when the sender left the NUL out. Nothing beyond
// the payload is read.

#include "KVNet/Core/cKVNetMessage.h"

#include <cstring>
#include <string>

namespace IPCtlrPayload
{
inline std::string Text(const cKVNetMessage& message, int offset)
{
    const int length = message.mLength;
    if (offset >= length || !message.Data())
        return std::string();
    const char* start = reinterpret_cast<const char*>(message.Data()) + offset;
    const void* end = std::memchr(start, '\0', static_cast<size_t>(length - offset));
    return end ? std::string(start, static_cast<const char*>(end)) : std::string(start, size_t(length - offset));
}
} // namespace IPCtlrPayload
