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

// The managers, one per channel type (the mono wedges and stereo IEMs share
// the monitors').
constexpr char cInputManagerName[] = "Input Channel Name Colour Manager";
constexpr char cMonoGroupManagerName[] = "Mono Group Channel Name Colour Manager";
constexpr char cStereoGroupManagerName[] = "Stereo Group Channel Name Colour Manager";
constexpr char cMonoAuxManagerName[] = "Mono Aux Channel Name Colour Manager";
constexpr char cStereoAuxManagerName[] = "Stereo Aux Channel Name Colour Manager";
constexpr char cMonoFXSendManagerName[] = "Mono FX Send Channel Name Colour Manager";
constexpr char cStereoFXSendManagerName[] = "Stereo FX Send Channel Name Colour Manager";
constexpr char cMainManagerName[] = "Main Channel Name Colour Manager";
constexpr char cMonoMatrixManagerName[] = "Mono Matrix Channel Name Colour Manager";
constexpr char cStereoMatrixManagerName[] = "Stereo Matrix Channel Name Colour Manager";
constexpr char cFXReturnManagerName[] = "FX Return Channel Name Colour Manager";
constexpr char cDCAManagerName[] = "DCA Channel Name Colour Manager";
constexpr char cMonitorManagerName[] = "Monitor Channel Name Colour Manager";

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
