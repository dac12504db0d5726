#pragma once

// The vocabulary of the insertable dynamics processor, shared by the
// engine's dynamics units and the user interface: the 60 parameter points of
// a unit, their types with names, word ranges and display formats, the
// default word of every point in both multiband modes, and how the points
// group into compressor and dynamic-EQ bands. Constant data and pure
// functions only, so any thread may call them.

#include "KVNet/Core/KVTypes.h"

// The unit's multiband mode; the dynamic EQ is present in both.
enum eDynamicsType : int
{
    DYN_TYPE_MBC_FOUR = 0,
    DYN_TYPE_MBC_THREE = 1, // bands 1, 2 and 4; band 3 is switched off
};

enum eOctiveMBCBandSubType : int
{
    MBC_BAND_1 = 0,
    MBC_BAND_2,
    MBC_BAND_3,
    MBC_BAND_4,
};

enum eOctiveDynEQBandSubType : int
{
    DYNEQ_BAND_1 = 0,
    DYNEQ_BAND_2,
    DYNEQ_BAND_3,
    DYNEQ_BAND_4,
};

enum eOctiveParamPoint : int
{
    OCTIVE_TRIM = 0,
    MBC_THRESHOLD_1 = 1,
    MBC_THRESHOLD_2,
    MBC_THRESHOLD_3,
    MBC_THRESHOLD_4,
    MBC_BAND_IN_1 = 5,
    MBC_BAND_IN_2,
    MBC_BAND_IN_3,
    MBC_BAND_IN_4,
    MBC_GAIN_1 = 9,
    MBC_GAIN_2,
    MBC_GAIN_3,
    MBC_GAIN_4,
    MBC_RATIO_1 = 13,
    MBC_RATIO_2,
    MBC_RATIO_3,
    MBC_RATIO_4,
    MBC_FREQ_1 = 17,
    MBC_FREQ_2 = 18,
    MBC_FREQ_3 = 19,
    MBC_SLOPE = 20,
    MBC_TYPE = 21,
    MBC_SOFT_KNEE = 22,
    MBC_ATTACK_1 = 23,
    MBC_ATTACK_2,
    MBC_ATTACK_3,
    MBC_ATTACK_4,
    MBC_RELEASE_1 = 27,
    MBC_RELEASE_2,
    MBC_RELEASE_3,
    MBC_RELEASE_4,
    DYNEQ_WIDTH_1 = 31,
    DYNEQ_WIDTH_2,
    DYNEQ_WIDTH_3,
    DYNEQ_WIDTH_4,
    DYNEQ_FREQUENCY_1 = 35,
    DYNEQ_FREQUENCY_2,
    DYNEQ_FREQUENCY_3,
    DYNEQ_FREQUENCY_4,
    DYNEQ_CUT_BOOST_1 = 39,
    DYNEQ_CUT_BOOST_2,
    DYNEQ_CUT_BOOST_3,
    DYNEQ_CUT_BOOST_4,
    DYNEQ_THRESHOLD_1 = 43,
    DYNEQ_THRESHOLD_2,
    DYNEQ_THRESHOLD_3,
    DYNEQ_THRESHOLD_4,
    DYNEQ_ABOVE_BELOW_1 = 47,
    DYNEQ_ABOVE_BELOW_2,
    DYNEQ_ABOVE_BELOW_3,
    DYNEQ_ABOVE_BELOW_4,
    DYNEQ_RELEASE_1 = 51,
    DYNEQ_RELEASE_2,
    DYNEQ_RELEASE_3,
    DYNEQ_RELEASE_4,
    DYNEQ_BAND_IN_1 = 55,
    DYNEQ_BAND_IN_2,
    DYNEQ_BAND_IN_3,
    DYNEQ_BAND_IN_4,
    OCTIVE_BYPASS = 59,
    OCTIVE_NUM_PARAM_POINTS = 60, // also "no point" from the band lookups
};

enum eOctiveParamType : int
{
    OCTIVE_TRIM_PARAM_TYPE = 0,
    MBC_THRESHOLD_PARAM_TYPE,
    MBC_ATTACK_PARAM_TYPE,
    MBC_RELEASE_PARAM_TYPE,
    MBC_GAIN_PARAM_TYPE,
    MBC_RATIO_PARAM_TYPE,
    MBC_FREQ_1_PARAM_TYPE,
    MBC_FREQ_2_PARAM_TYPE,
    MBC_FREQ_3_PARAM_TYPE,
    MBC_SLOPE_PARAM_TYPE,
    MBC_TYPE_PARAM_TYPE,
    MBC_SOFT_KNEE_PARAM_TYPE,
    MBC_BAND_IN_PARAM_TYPE,
    DYNEQ_WIDTH_PARAM_TYPE,
    DYNEQ_FREQUENCY_PARAM_TYPE,
    DYNEQ_CUT_BOOST_PARAM_TYPE,
    DYNEQ_THRESHOLD_PARAM_TYPE,
    DYNEQ_ABOVE_BELOW_PARAM_TYPE,
    DYNEQ_RELEASE_PARAM_TYPE,
    DYNEQ_BAND_IN_PARAM_TYPE,
    OCTIVE_BYPASS_PARAM_TYPE,
    OCTIVE_NUM_PARAM_TYPES,
};

// One record of the parameter-type table; the format is the FX parameter
// format code the display formats are made from.
struct sOctiveParameterType
{
    static constexpr int cNameSize = 12;

    eOctiveParamType mParamType;
    char mName[cNameSize];
    UWORD mMin;
    UWORD mMax;
    SLONG mFormat;
};

class cDynamicsProgramDefines
{
public:
    static constexpr int cNumberOfPoints = OCTIVE_NUM_PARAM_POINTS;
    static constexpr int cNumberOfTypes = OCTIVE_NUM_PARAM_TYPES;

    static eOctiveParamType GetParamType(eOctiveParamPoint point);
    static sOctiveParameterType GetParameterType(eOctiveParamType type);
    static sOctiveParameterType GetParameterTypeForParamPoint(eOctiveParamPoint point);
    // A point outside 0..59 gives 0x8000 (traced).
    static UWORD GetDefaultValueForParamPoint(eDynamicsType type, eOctiveParamPoint point);

    static eOctiveMBCBandSubType GetMBCBandForParamPoint(eOctiveParamPoint point);
    static eOctiveParamPoint GetParamPointForMBCBand(eOctiveParamType type, eOctiveMBCBandSubType band);
    static eOctiveDynEQBandSubType GetDynEQBandForParamPoint(eOctiveParamPoint point);
    static eOctiveParamPoint GetParamPointForDynEQBand(eOctiveParamType type, eOctiveDynEQBandSubType band);

    // A threshold word in half decibels: 32 counts per dB from 0x8000,
    // truncated toward zero to whole half steps.
    static double GetFromOffsetHalved(UWORD word);
    static UWORD GetToOffsetHalved(double value);

    // max above max; otherwise min at or below min; otherwise the value.
    static UWORD RangeLimitValue(int value, UWORD min, UWORD max);
};
