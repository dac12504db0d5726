#pragma once

// The listen point of a PAFL bus: one value per processing point that a
// channel (1 to 11), an FX unit (12 to 15) or an inserted dynamics unit
// (16 to 23) can be heard at; 0 is normal PAFL. The engine and the user
// interface name the values each in their own words; both sets are one type.

#include "KVNet/Core/KVTypes.h"

enum eMonitorSourcePoint : UBYTE
{
    eMonitorSourceNone = 0,
    eMonitorSourceHPF = 1,
    eMonitorSourceLPF = 2,
    eMonitorSourcePreamp = 3,
    eMonitorSourceTrim = 4,
    eMonitorSourceGateSideChainFilter = 5,
    eMonitorSourceGate = 6,
    // Not supported by the engine: applied as no listen path at all.
    eMonitorSourceInsertReturn = 7,
    eMonitorSourcePEQ = 8,
    eMonitorSourceGEQ = 9,
    eMonitorSourceCompressorSideChainFilter = 10,
    eMonitorSourceCompressor = 11,
    eMonitorSourceFXPoint1 = 12,
    eMonitorSourceFXPoint4 = 15,
    eMonitorSourceMultibandBand1 = 16,
    eMonitorSourceDynamicEQBand4 = 23,

    // The user interface's names.
    MONITOR_OFF = eMonitorSourceNone,
    MONITOR_HPF = eMonitorSourceHPF,
    MONITOR_LPF = eMonitorSourceLPF,
    MONITOR_PREAMP = eMonitorSourcePreamp,
    MONITOR_TRIM = eMonitorSourceTrim,
    MONITOR_GATE_SC_FILTER = eMonitorSourceGateSideChainFilter,
    MONITOR_GATE = eMonitorSourceGate,
    MONITOR_INSERT_RETURN = eMonitorSourceInsertReturn,
    MONITOR_PEQ = eMonitorSourcePEQ,
    MONITOR_GEQ = eMonitorSourceGEQ,
    MONITOR_COMP_SC_FILTER = eMonitorSourceCompressorSideChainFilter,
    MONITOR_COMP = eMonitorSourceCompressor,
    MONITOR_FX_POINT_1 = eMonitorSourceFXPoint1,
    MONITOR_FX_POINT_2 = 13,
    MONITOR_FX_POINT_3 = 14,
    MONITOR_FX_POINT_4 = eMonitorSourceFXPoint4,
    MONITOR_MBC_BAND_1 = eMonitorSourceMultibandBand1,
    MONITOR_MBC_BAND_2 = 17,
    MONITOR_MBC_BAND_3 = 18,
    MONITOR_MBC_BAND_4 = 19,
    MONITOR_DYNEQ_BAND_1 = 20,
    MONITOR_DYNEQ_BAND_2 = 21,
    MONITOR_DYNEQ_BAND_3 = 22,
    MONITOR_DYNEQ_BAND_4 = eMonitorSourceDynamicEQBand4,
    NUMBER_OF_MONITOR_SOURCE_POINTS = 24
};

inline bool IsMonitorSourcePoint(int point)
{
    return point >= MONITOR_OFF && point < NUMBER_OF_MONITOR_SOURCE_POINTS;
}
