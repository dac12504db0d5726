/*
 * Holds compile-time data only, with no code that reads it. Four ratio tables and the Opto limits
 * share one index, 0 to 40, so an index that is valid for one model is valid for the others,
 * though it may stand for another ratio. The Opto attack and recovery tables are indexed by a
 * state of their own, and the limiter settings by an A/B state and a ratio state.
 */
#pragma once

// The compressor's constant tables: ratio tables by model (display label and
// ratio), the Opto gain-reduction limits, and the fixed detector and
// Peak Limiter 76 settings.

#include "KVNet/Core/KVTypes.h"

// Tables laid out by hand, a row per entry.
// clang-format off

struct sCompressorRatio
{
    // Display text only, often rounded: "1.03 : 1" stands for 1.025 and "Infinity" for 60.0.
    // Labels repeat within the Opto and 16T tables, so a label does not identify an index.
    const char* mLabel;
    // The ratio for arithmetic, always finite. At 60.0 a rise of 60 dB above the threshold still
    // comes out as 1 dB. A negative ratio makes the output fall as the input rises.
    double mRatio;
};

// Peak Limiter 76 settings for one A/B state and ratio state.
struct sCompressorLimiterSetting
{
    double mFactor;
    // For example, -5120 is -20 dB, -4352 is -17 dB and -3328 is -13 dB.
    double mLevel; // 1/256 dB
    double mRatio;
    SWORD mThreshold;
};

// Opto attack and recovery states.
struct sCompressorOptoAttack
{
    double mSeconds;
    ULONG mDetectorA;
    ULONG mDetectorB;
};

// Through the states the time grows from 30 ms to 1 s while the two release words shrink or stay
// equal, so a smaller word goes with a slower recovery.
struct sCompressorOptoRecovery
{
    double mSeconds;
    ULONG mTransientRelease;
    ULONG mReleaseBurn;
};

struct sCompressorTables
{
    // Sizes the four ratio tables and cOptoLimits. A surplus row fails to compile, but a missing
    // one does not: the tail would be filled with a null label and a ratio of 0.0, so count the
    // rows after an edit.
    static constexpr int cNumberOfRatios = 41;
    // Must stay one below cNumberOfRatios; it is a separate literal and does not follow a change
    // there.
    static constexpr UWORD cLastRatioIndex = 40;
    // The middle of the range. It picks 3.0 in the manual and Opto tables but 4.0 in the 16T and
    // 16VU tables.
    static constexpr UWORD cDefaultRatioIndex = 20;

    // Ratios rise strictly with the index. From index 16 to 32 they go up in steps of 0.25, so
    // index 26 is 2 + 10 x 0.25 = 4.5; outside that stretch the steps vary and the table has to be
    // read.
    static constexpr sCompressorRatio cManualRatios[cNumberOfRatios] = {
        {"1  : 1", 1.0},
        {"1.03 : 1", 1.025},
        {"1.05 : 1", 1.05},
        {"1.07 : 1", 1.075},
        {"1.1 : 1", 1.1},
        {"1.15 : 1", 1.15},
        {"1.2 : 1", 1.2},
        {"1.25 : 1", 1.25},
        {"1.3 : 1", 1.3},
        {"1.35 : 1", 1.35},
        {"1.4 : 1", 1.4},
        {"1.5 : 1", 1.5},
        {"1.6 : 1", 1.6},
        {"1.7 : 1", 1.7},
        {"1.8 : 1", 1.8},
        {"1.9 : 1", 1.9},
        {"2 : 1", 2.0},
        {"2.3 : 1", 2.25},
        {"2.5 : 1", 2.5},
        {"2.7 : 1", 2.75},
        {"3 : 1", 3.0},
        {"3.3 : 1", 3.25},
        {"3.5 : 1", 3.5},
        {"3.7 : 1", 3.75},
        {"4 : 1", 4.0},
        {"4.3 : 1", 4.25},
        {"4.5 : 1", 4.5},
        {"4.7 : 1", 4.75},
        {"5 : 1", 5.0},
        {"5.3 : 1", 5.25},
        {"5.5 : 1", 5.5},
        {"5.7 : 1", 5.75},
        {"6 : 1", 6.0},
        {"7 : 1", 7.0},
        {"8 : 1", 8.0},
        {"10 : 1", 10.0},
        {"12 : 1", 12.0},
        {"16 : 1", 16.0},
        {"20 : 1", 20.0},
        {"40 : 1", 40.0},
        {"Infinity", 60.0},
    };
    // Seven ratios are spread over the 41 positions so that the shared index still works. A new
    // ratio starts at 7, 14, 20, 27, 34 and 40, and cOptoLimits is grouped to match: moving a
    // boundary here means moving it there too. The 1.2 and 1.5 groups share the -6 dB limit, and
    // 10 : 1 is reached at the last index alone.
    static constexpr sCompressorRatio cOptoRatios[cNumberOfRatios] = {
        {"1.2 : 1", 1.2},
        {"1.2 : 1", 1.2},
        {"1.2 : 1", 1.2},
        {"1.2 : 1", 1.2},
        {"1.2 : 1", 1.2},
        {"1.2 : 1", 1.2},
        {"1.2 : 1", 1.2},
        {"1.5 : 1", 1.5},
        {"1.5 : 1", 1.5},
        {"1.5 : 1", 1.5},
        {"1.5 : 1", 1.5},
        {"1.5 : 1", 1.5},
        {"1.5 : 1", 1.5},
        {"1.5 : 1", 1.5},
        {"2 : 1", 2.0},
        {"2 : 1", 2.0},
        {"2 : 1", 2.0},
        {"2 : 1", 2.0},
        {"2 : 1", 2.0},
        {"2 : 1", 2.0},
        {"3 : 1", 3.0},
        {"3 : 1", 3.0},
        {"3 : 1", 3.0},
        {"3 : 1", 3.0},
        {"3 : 1", 3.0},
        {"3 : 1", 3.0},
        {"3 : 1", 3.0},
        {"4 : 1", 4.0},
        {"4 : 1", 4.0},
        {"4 : 1", 4.0},
        {"4 : 1", 4.0},
        {"4 : 1", 4.0},
        {"4 : 1", 4.0},
        {"4 : 1", 4.0},
        {"6 : 1", 6.0},
        {"6 : 1", 6.0},
        {"6 : 1", 6.0},
        {"6 : 1", 6.0},
        {"6 : 1", 6.0},
        {"6 : 1", 6.0},
        {"10 : 1", 10.0},
    };
    // The ratio itself is not in rising order: it climbs to 60.0 at indexes 32 and 33, then jumps
    // to -5.0 and ends at -1.0. What runs steadily is its reciprocal, from 1 through about 0.017
    // down to -1, so a search by ratio must not assume a sorted table.
    static constexpr sCompressorRatio c16TRatios[cNumberOfRatios] = {
        {"1  : 1", 1.0},
        {"1.03 : 1", 1.025},
        {"1.05 : 1", 1.05},
        {"1.1 : 1", 1.1},
        {"1.2 : 1", 1.2},
        {"1.3 : 1", 1.3},
        {"1.5 : 1", 1.5},
        {"1.7 : 1", 1.7},
        {"2 : 1", 2.0},
        {"2.1 : 1", 2.1},
        {"2.3 : 1", 2.25},
        {"2.5 : 1", 2.5},
        {"2.6 : 1", 2.6},
        {"2.7 : 1", 2.75},
        {"2.85 : 1", 2.85},
        {"3 : 1", 3.0},
        {"3.1 : 1", 3.1},
        {"3.3 : 1", 3.25},
        {"3.5 : 1", 3.5},
        {"3.7 : 1", 3.75},
        {"4 : 1", 4.0},
        {"4.3 : 1", 4.25},
        {"4.5 : 1", 4.5},
        {"5 : 1", 5.0},
        {"5.5 : 1", 5.5},
        {"6 : 1", 6.0},
        {"7 : 1", 7.0},
        {"8 : 1", 8.0},
        {"10 : 1", 10.0},
        {"12 : 1", 12.0},
        {"16 : 1", 16.0},
        {"20 : 1", 20.0},
        {"Infinity", 60.0},
        {"Infinity", 60.0},
        {"-5 : 1", -5.0},
        {"-3.2 : 1", -3.2},
        {"-2 : 1", -2.0},
        {"-1.7 : 1", -1.7},
        {"-1.5 : 1", -1.5},
        {"-1.2 : 1", -1.2},
        {"-1 : 1", -1.0},
    };
    // Stays positive and rises strictly up to 60.0, unlike the 16T table, which turns negative
    // after it.
    static constexpr sCompressorRatio c16VURatios[cNumberOfRatios] = {
        {"1  : 1", 1.0},
        {"1.1 : 1", 1.1},
        {"1.25 : 1", 1.25},
        {"1.5 : 1", 1.5},
        {"1.6 : 1", 1.6},
        {"1.75 : 1", 1.75},
        {"2 : 1", 2.0},
        {"2.1 : 1", 2.1},
        {"2.3 : 1", 2.25},
        {"2.5 : 1", 2.5},
        {"2.6 : 1", 2.6},
        {"2.7 : 1", 2.75},
        {"2.85 : 1", 2.85},
        {"3 : 1", 3.0},
        {"3.1 : 1", 3.1},
        {"3.3 : 1", 3.25},
        {"3.5 : 1", 3.5},
        {"3.6 : 1", 3.6},
        {"3.7 : 1", 3.75},
        {"3.85 : 1", 3.85},
        {"4 : 1", 4.0},
        {"4.3 : 1", 4.25},
        {"4.5 : 1", 4.5},
        {"4.7 : 1", 4.75},
        {"5 : 1", 5.0},
        {"5.3 : 1", 5.25},
        {"5.5 : 1", 5.5},
        {"5.7 : 1", 5.75},
        {"6 : 1", 6.0},
        {"6.5 : 1", 6.5},
        {"7 : 1", 7.0},
        {"7.5 : 1", 7.5},
        {"8 : 1", 8.0},
        {"9 : 1", 9.0},
        {"10 : 1", 10.0},
        {"12 : 1", 12.0},
        {"16 : 1", 16.0},
        {"20 : 1", 20.0},
        {"30 : 1", 30.0},
        {"40 : 1", 40.0},
        {"Infinity", 60.0},
    };

    // Opto gain-reduction limit by ratio index (log-gain words, stored as given).
    static constexpr ULONG cOptoLimits[cNumberOfRatios] = {
        0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, // 0-6: -6 dB
        0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, 0xFF4F2956, // 7-13: -6 dB
        0xFF22F3AB, 0xFF22F3AB, 0xFF22F3AB, 0xFF22F3AB, 0xFF22F3AB, 0xFF22F3AB,             // 14-19: -7.5 dB
        0xFEF6BE01, 0xFEF6BE01, 0xFEF6BE01, 0xFEF6BE01, 0xFEF6BE01, 0xFEF6BE01, 0xFEF6BE01, // 20-26: -9 dB
        0xFE9E52AC, 0xFE9E52AC, 0xFE9E52AC, 0xFE9E52AC, 0xFE9E52AC, 0xFE9E52AC, 0xFE9E52AC, // 27-33: -12 dB
        0xFE45E756, 0xFE45E756, 0xFE45E756, 0xFE45E756, 0xFE45E756, 0xFE45E756,             // 34-39: -15 dB
        0xFDB289C9,                                                                         // 40: -20 dB
    };

    // Valid states are 0 to 2 for both Opto tables; a state outside that range must not be used as
    // an index.
    static constexpr int cNumberOfOptoStates = 3;
    static constexpr sCompressorOptoAttack cOptoAttack[cNumberOfOptoStates] = {
        {0.003, 0, 0},
        {0.005, 0x140000, 0x140000},
        {0.01, 0x50000, 0x50000},
    };
    // 0.1 ms, shorter than the quickest attack in the table, 3 ms.
    static constexpr double cOptoAttackFallbackSeconds = 0.0001;
    static constexpr sCompressorOptoRecovery cOptoRecovery[cNumberOfOptoStates] = {
        {0.03, 0x20000, 0x10000},
        {0.4, 0x20000, 0x1000},
        {1.0, 0x11000, 0x8B0},
    };
    // 100 ms, between state 0 (30 ms) and state 1 (400 ms), so it matches no row.
    static constexpr double cOptoRecoveryFallbackSeconds = 0.1;

    // The first index of the settings has just two values, so an A/B state above 1 has to be
    // reduced to 1 before it is used as an index.
    static constexpr int cNumberOfLimiterRatioStates = 5;
    // [A/B state 0, non-zero][ratio state]
    static constexpr sCompressorLimiterSetting cLimiterSettings[2][cNumberOfLimiterRatioStates] = {
        {
            {0.9, -5120, -0.16, -2944},
            {0.62, -5120, -2, -2739},
            {0.71, -5120, -1, -2483},
            {0.81, -5120, -0.8, -2304},
            {0.82, -5120, -0.5, -2048},
        },
        {
            {0.95, -3328, -1, -3251},
            {0.66, -4352, -5, -2406},
            {0.71, -4352, -2, -2048},
            {0.83, -4352, -1.5, -1945},
            {0.85, -4352, -1, -1843},
        },
    };
    static constexpr double cLimiterSecondCoefficient = 0.123456;

    // Written by every model: peak hold decay, hold, and the duck hold of the
    // models that do not duck (samples).
    static constexpr ULONG cPeakHoldDecay = 0x0FF779C0;
    static constexpr ULONG cHold = 0x900;
    // One second at 96 kHz, the rate behind the graphic EQ's cSamplePeriod.
    static constexpr ULONG cDefaultDuckHoldSamples = 96000;

    // Knee coefficients, entries 7, 8 and 9.
    static constexpr ULONG cKneeOn7 = 0x0942CAE0;
    static constexpr ULONG cKneeOn8 = 0x086C8200;
    static constexpr ULONG cKneeOn9 = 0x00D783A0;
};
// clang-format on
