#pragma once

// The digital attenuators' wire contract: the names of the input and mix
// channel trims, the talkback level and the external talk levels of the
// PAFL buses, and the parameters every attenuator has.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace DigitalAttenuatorProtocol
{
// The trim of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Digital Attenuator Input Channel %02d";
constexpr char cInputChannelNamePrefix[] = "Digital Attenuator Input Channel ";
// The external-input trim of a mix channel: its type name, number (1 on) and suffix.
constexpr char cMixChannelNamePattern[] = "Digital Attenuator, %s Channel %02d %s";
// What every mix channel trim's name begins with.
constexpr char cMixChannelNamePrefix[] = "Digital Attenuator, ";
// The level at which external talk reaches PAFL bus n (1 on).
constexpr char cTalkToPAFLNamePattern[] = "External Talk To PAFL Digital Attenuator %02d";
constexpr char cTalkbackName[] = "Talkback Digital Attenuator";
// The PAFL buses with an external talk level.
constexpr int cNumberOfTalkToPAFL = 2;

inline std::string InputChannelName(int number)
{
    return KVNetName::Format(cInputChannelNamePattern, number);
}
inline std::string MixChannelName(const char* typeName, int number, const char* suffix)
{
    return KVNetName::Format(cMixChannelNamePattern, typeName, number, suffix);
}
inline std::string TalkToPAFLName(int number)
{
    return KVNetName::Format(cTalkToPAFLNamePattern, number);
}

// The parameters, each single.
enum eFamily : int
{
    eGain,     // gain word
    ePolarity, // any non-zero inverts
    eMute,     // bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eGain,     0x1000, 1, 2, cBus},
    {ePolarity, 0x1001, 1, 1, cBus},
    {eMute,     0x1002, 1, 1, cBus},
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
