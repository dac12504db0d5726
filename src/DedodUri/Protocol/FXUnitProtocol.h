#pragma once

// The FX units' wire contract: the name of each unit's FX manager and of the
// global tap tempo, and their parameters. A unit's program runs on 48
// parameter slots, each a value word beside the range record of its
// program's parameter.

#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "DedodUri/Protocol/RangeRecord.h"
#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace FXUnitProtocol
{
// The FX manager of unit n (1 on).
constexpr char cManagerNamePattern[] = "FX Manager %02d";
constexpr char cManagerNamePrefix[] = "FX Manager ";

constexpr int cNumberOfUnits = 16;
constexpr int cNumberOfSlots = 48;
// The program name: fixed length, padded with zero bytes.
constexpr int cNameLength = 19;
constexpr int cStatusLength = 124;
// The monitor outputs whose listen source a unit follows.
constexpr int cNumberOfMonitorOutputs = MonitorManagerProtocol::cNumberOfOutputs;

inline std::string ManagerName(int number)
{
    return KVNetName::Format(cManagerNamePattern, number);
}

// The parameter families, in method order.
enum eFamily : int
{
    eProgramType,   // word
    eName,          // the program name
    eValue,         // bus: slot; word
    eRange,         // bus: slot; the range record
    eWetDry,        // word: the wet/dry position, 0 to 44
    eWetGain,       // gain word
    eDryGain,       // gain word
    eMonitorSource, // bus: monitor output; the monitor manager's source message
    eStatus,        // the status record
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eProgramType,   0x1000,                       1,                   2, cBus},
    {eName,          0x1001,                       1, cNameLength,         cBus},
    {eValue,         0x1002,          cNumberOfSlots,                   2, cBus},
    {eRange,         0x1032,          cNumberOfSlots, sRangeRecord::cLength, cBus},
    {eWetDry,        0x1062,                       1,                   2, cBus},
    {eWetGain,       0x1063,                       1,                   2, cBus},
    {eDryGain,       0x1064,                       1,                   2, cBus},
    {eMonitorSource, 0x1065, cNumberOfMonitorOutputs, MonitorManagerProtocol::cLongestSource, cBus},
    {eStatus,        0x1067,                       1, cStatusLength,       cBus},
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

// "FX Global Tap Tempo"'s wire contract: the tap time every FX unit's
// delays may lock to, and the switch of its tap key.
namespace FXGlobalTapTempoProtocol
{
constexpr char cName[] = "FX Global Tap Tempo";

// The tap time, in milliseconds, until one is stored.
constexpr UWORD cDefaultMs = 500;
// The status record: the time word, then the switch byte.
constexpr int cStatusLength = 3;

enum eFamily : int
{
    eGlobalMs,     // word
    eGlobalSwitch, // bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eGlobalMs,     0x1000, 1, 2, cBus},
    {eGlobalSwitch, 0x1001, 1, 1, cBus},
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
