/*
 * Turns MIDI bytes into spaced hex text, so that failed comparisons can be read.
 */
#pragma once

// MIDI bytes as the tests compare them: "90 10 7F".

#include "KVNet/Core/KVTypes.h"

#include <cstdio>
#include <string>
#include <vector>

using tMIDITestBytes = std::vector<UBYTE>;

inline std::string MIDITestHex(const UBYTE* bytes, int length)
{
    std::string text;
    for (int i = 0; i < length; ++i)
    {
        // Room for a space, two digits and the terminating zero: " 7F" takes four.
        char hex[4];
        std::snprintf(hex, sizeof hex, i ? " %02X" : "%02X", bytes[i]);
        text += hex;
    }
    return text;
}

inline std::string MIDITestHex(const tMIDITestBytes& bytes)
{
    return MIDITestHex(bytes.data(), int(bytes.size()));
}
