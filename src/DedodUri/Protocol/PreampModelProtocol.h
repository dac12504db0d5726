#pragma once

// The preamp models' wire contract: the names of each input channel's model
// and of its intermediate, and the model's parameters, which the
// intermediate numbers alike.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace PreampModelProtocol
{
// The model of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Preamp Model Input Channel %02d";
constexpr char cInputChannelNamePrefix[] = "Preamp Model Input Channel ";
constexpr char cInputChannelIntermediatePattern[] = "Preamp Model Input Channel %02d - Intermediate";

inline std::string InputChannelName(int number)
{
    return KVNetName::Format(cInputChannelNamePattern, number);
}

// The parameters, each single.
enum eFamily : int
{
    eMode,            // byte: no model or the two-stage valve model
    eIn,              // bool: the model in circuit
    eStage1ValveType, // byte
    eHarmonicGain,    // gain word
    eStage2ValveType, // byte
    eHiDrive,         // bool
    eStage2Bias,      // word, an index into the clip tables
    eHF,              // gain word
    eOutTrim,         // gain word
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eMode,            0x1000, 1, 1, cBus},
    {eIn,              0x1001, 1, 1, cBus},
    {eStage1ValveType, 0x1002, 1, 1, cBus},
    {eHarmonicGain,    0x1003, 1, 2, cBus},
    {eStage2ValveType, 0x1004, 1, 1, cBus},
    {eHiDrive,         0x1005, 1, 1, cBus},
    {eStage2Bias,      0x1006, 1, 2, cBus},
    {eHF,              0x1007, 1, 2, cBus},
    {eOutTrim,         0x1008, 1, 2, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
