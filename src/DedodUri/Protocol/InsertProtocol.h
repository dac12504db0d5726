#pragma once

// The insert points' wire contract: the names of the two inserts of each
// input channel and of each mix channel's insert, of their intermediates, and
// the parameters every insert has, which the intermediates number alike.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace InsertProtocol
{
// The inserts of input channel n (1 on).
constexpr char cInput1NamePattern[] = "Insert 1, Input Channel %02d";
constexpr char cInput2NamePattern[] = "Insert 2, Input Channel %02d";
constexpr char cInput1NamePrefix[] = "Insert 1, Input Channel ";
constexpr char cInput2NamePrefix[] = "Insert 2, Input Channel ";
// The insert of a mix channel: its type name, number (1 on) and suffix.
constexpr char cMixChannelNamePattern[] = "Insert, %s Channel %02d %s";
// What every mix channel insert's name begins with.
constexpr char cMixChannelNamePrefix[] = "Insert, ";
// The intermediates the user interfaces link to, by input channel or mix bus (1 on).
constexpr char cInput1IntermediatePattern[] = "Insert 1, Input Channel %02d - Intermediate";
constexpr char cInput2IntermediatePattern[] = "Insert 2, Input Channel %02d - Intermediate";
constexpr char cMixChannelIntermediatePattern[] = "Insert, Mix Channel %02d - Intermediate";

inline std::string Input1Name(int number)
{
    return KVNetName::Format(cInput1NamePattern, number);
}
inline std::string Input2Name(int number)
{
    return KVNetName::Format(cInput2NamePattern, number);
}
inline std::string MixChannelName(const char* typeName, int number, const char* suffix)
{
    return KVNetName::Format(cMixChannelNamePattern, typeName, number, suffix);
}

// The parameters, each single.
enum eFamily : int
{
    eAssigned, // bool, set only by the channel mapper
    eBypass,   // bool
    eLevel,    // byte: digital, analogue or -10 dBV
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eAssigned, 0x1000, 1, 1, cBus},
    {eBypass,   0x1001, 1, 1, cBus},
    {eLevel,    0x1002, 1, 1, cBus},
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
