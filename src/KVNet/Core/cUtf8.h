#pragma once

#include <cstddef>

namespace Utf8
{
// The largest length not above maxLength at which the first maxLength bytes
// of text can be cut without leaving a UTF-8 character incomplete.
inline std::size_t CutLength(const char* text, std::size_t maxLength)
{
    // Find the lead byte of the last character within the first maxLength bytes.
    std::size_t lead = maxLength;
    int continuations = 0;
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80 && continuations < 3)
    {
        --lead;
        ++continuations;
    }
    if (lead == 0)
        return maxLength;
    --lead;
    const unsigned char byte = static_cast<unsigned char>(text[lead]);
    std::size_t needed = 1;
    if (byte >= 0xF0)
        needed = 4;
    else if (byte >= 0xE0)
        needed = 3;
    else if (byte >= 0xC0)
        needed = 2;
    return maxLength - lead < needed ? lead : maxLength;
}
}
