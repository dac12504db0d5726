#pragma once

// "Global Metering Sources"'s wire contract: which meter point (eMeterType,
// one byte) the input meters and the mix meters show, and the engine's
// defaults.

#include "KVNet/Core/cKVNetMessage.h"

namespace MeteringSourcesProtocol
{
constexpr char cName[] = "Global Metering Sources";

enum eParameter : UWORD
{
    P_INPUT_METER_TYPE = 0,
    P_MIX_METER_TYPE = 1,
    cNumberOfParameters = 2,
};

constexpr UBYTE cDefaultInputMeterType = 5;
constexpr UBYTE cDefaultMixMeterType = 15;

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}
}
