#pragma once

// The engine's metering sources: "Metering Sources", which turns the meter
// readings into the six meter pages the metering repeaters take, and "Global
// Metering Sources", the system-wide choice of source point for input meters
// and for mix meters (a byte each, an eMeterType value) that the strips follow.

#include "KVNet/Core/cKVNetMessage.h"

namespace MeteringSourcesProtocol
{
constexpr char cName[] = "Metering Sources";
constexpr char cGlobalName[] = "Global Metering Sources";

// "Global Metering Sources"'s parameters.
namespace Global
{
enum eParameter : UWORD
{
    P_INPUT_SOURCE = PARAMETER_BASE + 0,
    P_MIX_SOURCE = PARAMETER_BASE + 1,
};
constexpr UWORD cNumberOfParameters = 2;

// The engine's choices until a user makes one.
constexpr UBYTE cDefaultInputMeterType = 5;
constexpr UBYTE cDefaultMixMeterType = 15;
}
}
