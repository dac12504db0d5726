#pragma once

// The stereo images' wire contract: the names of each input channel's stereo
// image and of a stereo pair's intermediate, and the parameters of both.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace StereoImageProtocol
{
// The stereo image of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Stereo Image Input Channel %02d";
constexpr char cInputChannelNamePrefix[] = "Stereo Image Input Channel ";
// The intermediate of a stereo pair, by its left channel (1 on).
constexpr char cInputChannelIntermediatePattern[] = "Stereo Image Input Channel %02d - Intermediate";

inline std::string InputChannelName(int number)
{
    return KVNetName::Format(cInputChannelNamePattern, number);
}

// A stereo image's parameters, each single.
enum eFamily : int
{
    eWidth, // word, 0..100
    eMode,  // byte: the stereo image mode
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eWidth, 0x1000, 1, 2, cBus},
    {eMode,  0x1001, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The intermediate's parameters: the pair's width and mode for clients, then
// the left and the right image's, each single; the first parameter method is
// none of them.
namespace Intermediate
{
enum eFamily : int
{
    eWidth,
    eMode,
    eLeftWidth,
    eLeftMode,
    eRightWidth,
    eRightMode,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eWidth,      0x1001, 1, 2, cBus},
    {eMode,       0x1002, 1, 1, cBus},
    {eLeftWidth,  0x1003, 1, 2, cBus},
    {eLeftMode,   0x1004, 1, 1, cBus},
    {eRightWidth, 0x1005, 1, 2, cBus},
    {eRightMode,  0x1006, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
}
