/*
 * Answers queries about the dynamics unit's parameters from constant tables: one holds a record
 * per parameter type, the others a type and a default word per point. A point leads to its type,
 * and the type to its name, word range and format. The band lookups use no table; they compute
 * with the enum values, so the order of points and types in the header is part of the logic.
 * Arguments that a lookup cannot place are traced and answered with a fallback value. The last
 * functions convert and limit parameter words and trace nothing.
 */
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"

#include "KVNet/Core/cTrace.h"

namespace DynamicsProgramTables
{
// Indexed directly by eOctiveParamType, so the rows must stay in enum order. The longest names,
// such as "Octive Trim", have 11 characters and just fill mName with their terminator.
constexpr sOctiveParameterType cTypes[cDynamicsProgramDefines::cNumberOfTypes] = {
    {OCTIVE_TRIM_PARAM_TYPE, "Octive Trim", 0x7F88, 0x8078, 10},
    {MBC_THRESHOLD_PARAM_TYPE, "Threshold", 0x7A40, 0x8240, 9},
    {MBC_ATTACK_PARAM_TYPE, "Attack", 0x39A7, 0x7F79, 14},
    {MBC_RELEASE_PARAM_TYPE, "Release", 0x6D5C, 0x92A5, 14},
    {MBC_GAIN_PARAM_TYPE, "Gain", 0x7FC4, 0x80B4, 10},
    {MBC_RATIO_PARAM_TYPE, "Ratio", 0x8000, 0x8340, 4},
    {MBC_FREQ_1_PARAM_TYPE, "Freq 1", 0x29CB, 0xDA71, 15},
    {MBC_FREQ_2_PARAM_TYPE, "Freq 2", 0x29CB, 0xDA71, 15},
    {MBC_FREQ_3_PARAM_TYPE, "Freq 3", 0x29CB, 0xDA71, 15},
    {MBC_SLOPE_PARAM_TYPE, "Slope", 0x8000, 0x8020, 4},
    {MBC_TYPE_PARAM_TYPE, "Type", 0x8000, 0x8050, 4},
    {MBC_SOFT_KNEE_PARAM_TYPE, "Soft Knee", 0x8000, 0x8010, 4},
    {MBC_BAND_IN_PARAM_TYPE, "Band In", 0x8000, 0x8010, 4},
    {DYNEQ_WIDTH_PARAM_TYPE, "Width", 0x8000, 0x8200, 4},
    {DYNEQ_FREQUENCY_PARAM_TYPE, "Frequency", 0x3BCB, 0xDA71, 15},
    {DYNEQ_CUT_BOOST_PARAM_TYPE, "Cut/Boost", 0x0000, 0x006C, 1},
    {DYNEQ_THRESHOLD_PARAM_TYPE, "Threshold", 0x79C0, 0x8240, 9},
    {DYNEQ_ABOVE_BELOW_PARAM_TYPE, "Above/Below", 0x8000, 0x8010, 4},
    {DYNEQ_RELEASE_PARAM_TYPE, "Release", 0x8000, 0x8010, 4},
    {DYNEQ_BAND_IN_PARAM_TYPE, "Band In", 0x8000, 0x8010, 4},
    {OCTIVE_BYPASS_PARAM_TYPE, "Bypass", 0x8000, 0x8010, 4},
};

// The type of every point, in point order (a group of four is one point per band).
// clang-format off
constexpr eOctiveParamType cPointTypes[cDynamicsProgramDefines::cNumberOfPoints] = {
    OCTIVE_TRIM_PARAM_TYPE,
    MBC_THRESHOLD_PARAM_TYPE,     MBC_THRESHOLD_PARAM_TYPE,     MBC_THRESHOLD_PARAM_TYPE,     MBC_THRESHOLD_PARAM_TYPE,
    MBC_BAND_IN_PARAM_TYPE,       MBC_BAND_IN_PARAM_TYPE,       MBC_BAND_IN_PARAM_TYPE,       MBC_BAND_IN_PARAM_TYPE,
    MBC_GAIN_PARAM_TYPE,          MBC_GAIN_PARAM_TYPE,          MBC_GAIN_PARAM_TYPE,          MBC_GAIN_PARAM_TYPE,
    MBC_RATIO_PARAM_TYPE,         MBC_RATIO_PARAM_TYPE,         MBC_RATIO_PARAM_TYPE,         MBC_RATIO_PARAM_TYPE,
    MBC_FREQ_1_PARAM_TYPE,        MBC_FREQ_2_PARAM_TYPE,        MBC_FREQ_3_PARAM_TYPE,
    MBC_SLOPE_PARAM_TYPE,         MBC_TYPE_PARAM_TYPE,          MBC_SOFT_KNEE_PARAM_TYPE,
    MBC_ATTACK_PARAM_TYPE,        MBC_ATTACK_PARAM_TYPE,        MBC_ATTACK_PARAM_TYPE,        MBC_ATTACK_PARAM_TYPE,
    MBC_RELEASE_PARAM_TYPE,       MBC_RELEASE_PARAM_TYPE,       MBC_RELEASE_PARAM_TYPE,       MBC_RELEASE_PARAM_TYPE,
    DYNEQ_WIDTH_PARAM_TYPE,       DYNEQ_WIDTH_PARAM_TYPE,       DYNEQ_WIDTH_PARAM_TYPE,       DYNEQ_WIDTH_PARAM_TYPE,
    DYNEQ_FREQUENCY_PARAM_TYPE,   DYNEQ_FREQUENCY_PARAM_TYPE,   DYNEQ_FREQUENCY_PARAM_TYPE,   DYNEQ_FREQUENCY_PARAM_TYPE,
    DYNEQ_CUT_BOOST_PARAM_TYPE,   DYNEQ_CUT_BOOST_PARAM_TYPE,   DYNEQ_CUT_BOOST_PARAM_TYPE,   DYNEQ_CUT_BOOST_PARAM_TYPE,
    DYNEQ_THRESHOLD_PARAM_TYPE,   DYNEQ_THRESHOLD_PARAM_TYPE,   DYNEQ_THRESHOLD_PARAM_TYPE,   DYNEQ_THRESHOLD_PARAM_TYPE,
    DYNEQ_ABOVE_BELOW_PARAM_TYPE, DYNEQ_ABOVE_BELOW_PARAM_TYPE, DYNEQ_ABOVE_BELOW_PARAM_TYPE, DYNEQ_ABOVE_BELOW_PARAM_TYPE,
    DYNEQ_RELEASE_PARAM_TYPE,     DYNEQ_RELEASE_PARAM_TYPE,     DYNEQ_RELEASE_PARAM_TYPE,     DYNEQ_RELEASE_PARAM_TYPE,
    DYNEQ_BAND_IN_PARAM_TYPE,     DYNEQ_BAND_IN_PARAM_TYPE,     DYNEQ_BAND_IN_PARAM_TYPE,     DYNEQ_BAND_IN_PARAM_TYPE,
    OCTIVE_BYPASS_PARAM_TYPE,
};

// Default words of the four-band mode; the three-band mode differs at points 7 and 17..20.
constexpr UWORD cFourBandDefaults[cDynamicsProgramDefines::cNumberOfPoints] = {
    0x8000,                         // trim
    0x8000, 0x8000, 0x8000, 0x8000, // thresholds
    0x8010, 0x8010, 0x8010, 0x8010, // band in
    0x8000, 0x8000, 0x8000, 0x8000, // gains
    0x81A0, 0x81A0, 0x81A0, 0x81A0, // ratios, position 26
    0x29CB, 0x74B1, 0xBDE9,         // crossovers: 20 Hz, about 358 Hz, 6 kHz
    0x8020, 0x8020, 0x8000,         // slope, type, soft knee
    0x5616, 0x5616, 0x5616, 0x5616, // attacks, 5 ms
    0x745E, 0x745E, 0x745E, 0x745E, // releases, 100 ms
    0x8100, 0x8100, 0x8100, 0x8100, // widths, position 16
    0x3BCB, 0x6E53, 0xA162, 0xDA71, // dynamic-EQ frequencies: 40 Hz, 280 Hz, 2 kHz, 18 kHz
    54,     54,     54,     54,     // cut/boost, neutral
    0x7E00, 0x7E00, 0x7E00, 0x7E00, // dynamic-EQ thresholds, -16 dB
    0x8000, 0x8000, 0x8000, 0x8000, // above/below
    0x8000, 0x8000, 0x8000, 0x8000, // release options
    0x8010, 0x8010, 0x8010, 0x8010, // dynamic-EQ band in
    0x8000,                         // bypass
};
// clang-format on

constexpr UWORD cThreeBandBandIn3 = 0x8000;
// Indexed by point - MBC_FREQ_1, so the fourth entry is the slope, not a crossover. By the
// frequencies noted in the four-band table, an octave is 0x1200 counts (20 Hz at 0x29CB, 40 Hz at
// 0x3BCB), which puts these crossovers at about 100 Hz, 500 Hz and 2.5 kHz.
constexpr UWORD cThreeBandCrossovers[4] = {0x5396, 0x7D62, 0xA72E, 0x8000}; // points 17..20

// Guards the point-indexed tables: the enum is a plain int underneath and may carry any number.
// OCTIVE_NUM_PARAM_POINTS (60), the band lookups' "no point", is rejected too.
bool ValidPoint(eOctiveParamPoint point)
{
    return point >= 0 && point < cDynamicsProgramDefines::cNumberOfPoints;
}
}

eOctiveParamType cDynamicsProgramDefines::GetParamType(eOctiveParamPoint point)
{
    if (!DynamicsProgramTables::ValidPoint(point))
    {
        KV_ERR("Unhandled Param: %d", static_cast<int>(point));
        // The fallback is a real type, so a caller can still index with it but cannot tell it from
        // the trim's own answer.
        return OCTIVE_TRIM_PARAM_TYPE;
    }
    return DynamicsProgramTables::cPointTypes[point];
}

// Returns a copy of the record; a number that is no type gets the trim's record.
sOctiveParameterType cDynamicsProgramDefines::GetParameterType(eOctiveParamType type)
{
    if (type < 0 || type >= cNumberOfTypes)
    {
        KV_ERR("Unhandled ParamType: %d", static_cast<int>(type));
        return DynamicsProgramTables::cTypes[0];
    }
    return DynamicsProgramTables::cTypes[type];
}

sOctiveParameterType cDynamicsProgramDefines::GetParameterTypeForParamPoint(eOctiveParamPoint point)
{
    // A bad point is traced once only: GetParamType turns it into the trim type, which the second
    // lookup accepts.
    return GetParameterType(GetParamType(point));
}

UWORD cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType type, eOctiveParamPoint point)
{
    if (!DynamicsProgramTables::ValidPoint(point))
    {
        KV_ERR("Unhandled Param: %d", static_cast<int>(point));
        return 0x8000;
    }
    // Only these five points, 7 and 17 to 20, differ between the modes. For any other point the
    // type is not looked at, so an unknown type goes untraced there.
    const bool modeDependent = point == MBC_BAND_IN_3 || (point >= MBC_FREQ_1 && point <= MBC_SLOPE);
    if (!modeDependent || type == DYN_TYPE_MBC_FOUR)
        return DynamicsProgramTables::cFourBandDefaults[point];
    if (type != DYN_TYPE_MBC_THREE)
    {
        KV_ERR("Unhandled DynamicsType: %d", static_cast<int>(type));
        // An unknown type gets the four-band defaults, except that band 3 is switched off as in
        // the three-band mode.
        return point == MBC_BAND_IN_3 ? 0x8000 : DynamicsProgramTables::cFourBandDefaults[point];
    }
    if (point == MBC_BAND_IN_3)
        return DynamicsProgramTables::cThreeBandBandIn3;
    return DynamicsProgramTables::cThreeBandCrossovers[point - MBC_FREQ_1];
}

eOctiveMBCBandSubType cDynamicsProgramDefines::GetMBCBandForParamPoint(eOctiveParamPoint point)
{
    // Thresholds, band-ins, gains and ratios are four adjoining groups of four from point 1, so
    // the remainder is the band: MBC_GAIN_3 is 11, (11 - 1) % 4 = 2, MBC_BAND_3.
    if (point >= MBC_THRESHOLD_1 && point <= MBC_RATIO_4)
        return static_cast<eOctiveMBCBandSubType>((point - MBC_THRESHOLD_1) % 4);
    // Attacks and releases need their own base, because the six bandless points 17 to 22 lie
    // between and shift the groups: counted from point 1, MBC_ATTACK_1 would come out as band 3.
    if (point >= MBC_ATTACK_1 && point <= MBC_RELEASE_4)
        return static_cast<eOctiveMBCBandSubType>((point - MBC_ATTACK_1) % 4);
    KV_ERR("Unhandled Param: %d, it does not have a sub band", static_cast<int>(point));
    return MBC_BAND_1;
}

// The inverse of GetMBCBandForParamPoint, given the type as well. The band is added unchecked and
// must be 0 to 3; a 4 would land in the next group of points.
eOctiveParamPoint cDynamicsProgramDefines::GetParamPointForMBCBand(eOctiveParamType type, eOctiveMBCBandSubType band)
{
    int first = 0;
    // A switch rather than arithmetic, since the compressor types are not numbered in the order of
    // their point groups: attack follows threshold among the types, band-in among the points.
    switch (type)
    {
    case MBC_THRESHOLD_PARAM_TYPE:
        first = MBC_THRESHOLD_1;
        break;
    case MBC_BAND_IN_PARAM_TYPE:
        first = MBC_BAND_IN_1;
        break;
    case MBC_GAIN_PARAM_TYPE:
        first = MBC_GAIN_1;
        break;
    case MBC_RATIO_PARAM_TYPE:
        first = MBC_RATIO_1;
        break;
    case MBC_ATTACK_PARAM_TYPE:
        first = MBC_ATTACK_1;
        break;
    case MBC_RELEASE_PARAM_TYPE:
        first = MBC_RELEASE_1;
        break;
    default:
        KV_ERR("Unhandled ParamType: %d, it does not have a sub band", static_cast<int>(type));
        return OCTIVE_NUM_PARAM_POINTS;
    }
    return static_cast<eOctiveParamPoint>(first + band);
}

eOctiveDynEQBandSubType cDynamicsProgramDefines::GetDynEQBandForParamPoint(eOctiveParamPoint point)
{
    // Seven groups of four run without a gap from 31 to 58, so one base serves all:
    // DYNEQ_ABOVE_BELOW_3 is 49, (49 - 31) % 4 = 2, DYNEQ_BAND_3.
    if (point >= DYNEQ_WIDTH_1 && point <= DYNEQ_BAND_IN_4)
        return static_cast<eOctiveDynEQBandSubType>((point - DYNEQ_WIDTH_1) % 4);
    KV_ERR("Unhandled Param: %d, it does not have a sub band", static_cast<int>(point));
    return DYNEQ_BAND_1;
}

// Example: DYNEQ_THRESHOLD_PARAM_TYPE is three types past the width, so with DYNEQ_BAND_2 the
// point is 31 + 12 + 1 = 44, DYNEQ_THRESHOLD_2. The band must be 0 to 3 here as well.
eOctiveParamPoint cDynamicsProgramDefines::GetParamPointForDynEQBand(eOctiveParamType type,
                                                                     eOctiveDynEQBandSubType band)
{
    if (type < DYNEQ_WIDTH_PARAM_TYPE || type > DYNEQ_BAND_IN_PARAM_TYPE)
    {
        KV_ERR("Unhandled ParamType: %d, it does not have a sub band", static_cast<int>(type));
        return OCTIVE_NUM_PARAM_POINTS;
    }
    // The dynamic-EQ types run in the order of their point groups, four points apart.
    return static_cast<eOctiveParamPoint>(DYNEQ_WIDTH_1 + 4 * (type - DYNEQ_WIDTH_PARAM_TYPE) + band);
}

double cDynamicsProgramDefines::GetFromOffsetHalved(UWORD word)
{
    // The integer division does the truncating: 0x7E00 is -512 counts, -32 half steps, -16 dB,
    // while 0x7FF1, 15 counts below zero, gives 0.
    const int halfSteps = (static_cast<int>(word) - 0x8000) / 16;
    return halfSteps / 2.0;
}

UWORD cDynamicsProgramDefines::GetToOffsetHalved(double value)
{
    // -16 dB gives -512 + 32768 = 0x7E00. Fractions of a count are dropped, and nothing is
    // limited: the value must lie from -1024 to just under 1024 to fit the word. Steps finer than
    // a half survive here but not the way back: 0.25 becomes 0x8008, which reads as 0.
    return static_cast<UWORD>(static_cast<long>(32.0 * value + 32768.0));
}

// Takes an int so that a sum which has left the word's range is limited before it is narrowed: -5
// gives min instead of wrapping to 0xFFFB.
UWORD cDynamicsProgramDefines::RangeLimitValue(int value, UWORD min, UWORD max)
{
    if (value > max)
        return max;
    if (value <= min)
        return min;
    return static_cast<UWORD>(value);
}
