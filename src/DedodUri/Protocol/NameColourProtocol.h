#pragma once

// The channel name and colour managers' wire contract: one manager per
// channel type ("Input Channel Name Colour Manager", "Mono Aux Channel Name
// Colour Manager", ...), each numbering its N channels' names and then their
// colours as parameters.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/NameFormat.h"

#include <string>

namespace NameColourProtocol
{
// The manager of a channel type, by the type's name ("Input", "Mono Aux").
constexpr char cManagerNamePattern[] = "%s Channel Name Colour Manager";

inline std::string ManagerName(const char* typeName)
{
    return KVNetName::Format(cManagerNamePattern, typeName);
}

// Names hold at most this many characters; a stored name has a NUL after them.
constexpr int cNameLength = 8;
constexpr UBYTE cHighestColour = 7;

// Channel i's name (up to cNameLength characters) and its colour (one
// byte), for a manager of numberOfChannels channels; i counts from 0.
constexpr UWORD NameMethod(int channel)
{
    return UWORD(PARAMETER_BASE + channel);
}
constexpr UWORD ColourMethod(int numberOfChannels, int channel)
{
    return UWORD(PARAMETER_BASE + numberOfChannels + channel);
}
}
