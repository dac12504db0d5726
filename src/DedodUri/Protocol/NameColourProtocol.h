#pragma once

// The channel name and colour managers' wire contract: one manager per
// channel type ("Input Channel Name Colour Manager", "Mono Aux Channel Name
// Colour Manager", ...), each numbering its N channels' names and then their
// colours as parameters.

#include "Common/Names/NameColourManagerNames.h"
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
// the monitors'); their names are spelled once, below this header's level.
using NameColourManagerNames::cDCAManagerName;
using NameColourManagerNames::cFXReturnManagerName;
using NameColourManagerNames::cInputManagerName;
using NameColourManagerNames::cMainManagerName;
using NameColourManagerNames::cMonitorManagerName;
using NameColourManagerNames::cMonoAuxManagerName;
using NameColourManagerNames::cMonoFXSendManagerName;
using NameColourManagerNames::cMonoGroupManagerName;
using NameColourManagerNames::cMonoMatrixManagerName;
using NameColourManagerNames::cStereoAuxManagerName;
using NameColourManagerNames::cStereoFXSendManagerName;
using NameColourManagerNames::cStereoGroupManagerName;
using NameColourManagerNames::cStereoMatrixManagerName;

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

// The engine's managers in the order the engine builds them, each with its
// number of channels.
enum eManager : int
{
    eInput,
    eMonoGroup,
    eStereoGroup,
    eMonoAux,
    eStereoAux,
    eMonoFXSend,
    eStereoFXSend,
    eMain,
    eMonoMatrix,
    eStereoMatrix,
    eFXReturn,
    eDCA,
    eMonitor,
    cNumberOfManagers
};

struct sManager
{
    eManager mManager;
    const char* mName;
    UBYTE mChannels;
};

// clang-format off
constexpr sManager cManagers[cNumberOfManagers] = {
    {eInput,        cInputManagerName,        128},
    {eMonoGroup,    cMonoGroupManagerName,    64},
    {eStereoGroup,  cStereoGroupManagerName,  32},
    {eMonoAux,      cMonoAuxManagerName,      64},
    {eStereoAux,    cStereoAuxManagerName,    32},
    {eMonoFXSend,   cMonoFXSendManagerName,   16},
    {eStereoFXSend, cStereoFXSendManagerName, 16},
    {eMain,         cMainManagerName,         6},
    {eMonoMatrix,   cMonoMatrixManagerName,   64},
    {eStereoMatrix, cStereoMatrixManagerName, 32},
    {eFXReturn,     cFXReturnManagerName,     16},
    {eDCA,          cDCAManagerName,          24},
    {eMonitor,      cMonitorManagerName,      2},
};
// clang-format on

constexpr bool ManagersInOrder()
{
    for (int m = 0; m < cNumberOfManagers; ++m)
        if (cManagers[m].mManager != m)
            return false;
    return true;
}
static_assert(ManagersInOrder(), "one row per manager, in order");

constexpr const char* Name(eManager manager)
{
    return cManagers[manager].mName;
}
constexpr UBYTE Channels(eManager manager)
{
    return cManagers[manager].mChannels;
}
// Channel i's colour method of a manager.
constexpr UWORD ColourMethod(eManager manager, int channel)
{
    return ColourMethod(Channels(manager), channel);
}
// The last method of a manager: its last channel's colour.
constexpr UWORD LastMethod(eManager manager)
{
    return ColourMethod(manager, Channels(manager) - 1);
}
}
