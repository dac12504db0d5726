#pragma once

// What the two MADI cards share: one link's receive configuration and
// receive status, and their conversions to and from the card's bytes.

#include "KVNet/Core/KVTypes.h"

// Receive configuration of one link: four flags and a value of which the
// low four bits count.
struct sMADIRxConfig
{
    UBYTE mFlags[4] = {};
    UBYTE mValue = 0;
    UBYTE mSpare[3] = {};
};

// Receive status of one link: eleven flags and the channel count (0 to 127).
struct sMADIStatus
{
    static constexpr int cFlags = 11;
    UBYTE mFlags[cFlags] = {};
    UBYTE mChannelCount = 0;
};

enum eMADISyncSource : UBYTE
{
    eMADILastSyncSource = 3,
};

// The value 2 is never kept: it becomes 3 wherever it arrives.
enum eMADIAuxBNCMode : UBYTE
{
    eMADIAuxBNCModeRefused = 2,
    eMADIAuxBNCModeDefault = 3,
    eMADILastAuxBNCMode = 3,
};

namespace MADICommon
{
// The four receive flags and the value's four bits, as one link's message
// and record bytes hold them.
constexpr int cRxConfigLength = 5;

// Flags in bits 0 to 3 (first flag in bit 0), the value's low bits in 4 to 7.
UBYTE MADIRxConfigToUBYTE(const sMADIRxConfig& config);
// Bits 0 to 6 the channel count, bits 7 to 17 the eleven flags in order.
sMADIStatus ULONGToMADIStatus(ULONG word);
// An aux BNC mode of 2 is kept as 3.
constexpr UBYTE KeptAuxBNCMode(UBYTE mode)
{
    return mode == eMADIAuxBNCModeRefused ? UBYTE(eMADIAuxBNCModeDefault) : mode;
}
// Reads and writes one link's five bytes; the spare bytes stay zero.
sMADIRxConfig ReadRxConfig(const UBYTE* bytes);
void WriteRxConfig(const sMADIRxConfig& config, UBYTE* bytes);
bool SameRxConfig(const sMADIRxConfig& a, const sMADIRxConfig& b);
} // namespace MADICommon
