#pragma once

// The fixed tables of the dynamics units' processor words: compressor ratios,
// dynamic-EQ cut/boost ratios and widths, the soft-knee words and the
// ballistics words of the compressor types and the dynamic-EQ release options.

#include "KVNet/Core/KVTypes.h"

namespace DynamicsUnitTables
{
// Slots of a unit's processor address list (bands add to the first slot of a group).
enum eSlot : int
{
    eSlotCrossovers = 0, // 4 x crossover + filter; filters 0, 1 low, 2, 3 high
    eSlotDynamicEQBand = 12,
    eSlotCompressorSideChain = 16, // 16..21
    eSlotDynamicEQSideChain = 22,
    eSlotCompressorThreshold = 42,
    eSlotSoftKnee = 46, // K1 46 + b, K2 50 + b, K3 54 + b
    eSlotCompressorRatio = 58,
    eSlotCompressorBandIn = 78,
    eSlotCompressorBandOut = 82,
    eSlotDynamicEQThreshold = 102,
    eSlotDynamicEQRatio1 = 106,
    eSlotDynamicEQRatio2 = 110,
    eSlotDynamicEQBandIn = 122,
    eSlotDynamicEQBandOut = 126,
    eSlotCompressorKey = 130,
    eSlotDynamicEQKey = 134,
    eSlotCompressorAllBandsOut = 138,
    eSlotInputTrim = 139,
    eSlotStereo = 140,
    eSlotProcessedPath = 141,
    eSlotBypassPath = 142,
};

// Compressor ratio r of ratio step 0..52; the word is trunc(-(1 - 1/r) x 2^28).
constexpr int cNumberOfRatios = 53;
constexpr double cRatios[cNumberOfRatios] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20,
};

// Dynamic-EQ cut/boost: step 54 is neutral, step 54 +/- n uses r_n (n = 1..54).
constexpr int cCutBoostNeutral = 54;
constexpr int cCutBoostSteps = 109;
constexpr double cCutBoostRatios[cCutBoostNeutral] = {
    1.04, 1.06, 1.08, 1.1,  1.12, 1.14, 1.16, 1.18, 1.2, 1.23, 1.26, 1.29, 1.32, 1.36, 1.4, 1.45, 1.5, 1.55,
    1.6,  1.65, 1.7,  1.75, 1.8,  1.85, 2,    2.15, 2.3, 2.45, 2.6,  2.75, 3,    3.25, 3.5, 3.75, 4,   4.5,
    5,    6,    7,    8,    9,    10,   11,   12,   13,  14,   15,   16,   17,   18,   19,  21,   23,  25,
};

// Dynamic-EQ width of width step 0..32, in 1/256.
constexpr int cNumberOfWidths = 33;
constexpr int cWidths[cNumberOfWidths] = {
    148, 161, 179, 204, 230, 256, 281, 307, 320, 332,  345,  358,  371,  384,  396,  409,  422,
    455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077,
};

// Soft-knee words K1, K2, K3 with the knee on and off.
constexpr ULONG cSoftKneeOn[3] = {14123936, 155372255, 141328896};
constexpr ULONG cSoftKneeOff[3] = {0, 0x10000000, 0};

// Ballistics words A..H of a compressor band. A negative entry is computed
// from the band's times: -1 attack(ta), -2 release(tr), -3 linear release(tr).
constexpr SLONG cAttackWord = -1;
constexpr SLONG cReleaseWord = -2;
constexpr SLONG cLinearReleaseWord = -3;
constexpr int cNumberOfCompressorTypes = 6;
// [type][band][A..H]
constexpr SLONG cCompressorBallistics[cNumberOfCompressorTypes][4][8] = {
    {{576, 266207788, 0, 0, 0, 0, cAttackWord, cLinearReleaseWord},
     {576, 266207788, 0, 0, 0, 0, cAttackWord, cLinearReleaseWord},
     {576, 266207788, 0, 0, 0, 0, cAttackWord, cLinearReleaseWord},
     {576, 266207788, 0, 0, 0, 0, cAttackWord, cLinearReleaseWord}},
    {{576, 266207788, 2649884, 2369229, cReleaseWord, 0, cAttackWord, 0},
     {576, 266207788, 2649884, 2369229, cReleaseWord, 0, cAttackWord, 0},
     {576, 266207788, 2649884, 2369229, cReleaseWord, 0, cAttackWord, 0},
     {576, 266207788, 2649884, 2369229, cReleaseWord, 0, cAttackWord, 0}},
    {{576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0},
     {576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0},
     {576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0},
     {576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0}},
    {{576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0},
     {576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0},
     {576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0},
     {576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0}},
    {{576, 266207788, 0, 0, 11184, 0, 558658, 0},
     {576, 266207788, 0, 0, 22368, 0, 1116154, 0},
     {576, 266207788, 0, 0, 22368, 0, 1116154, 0},
     {576, 266207788, 0, 0, 37280, 0, 1593084, 0}},
    {{576, 266207788, 0, 0, 37280, 0, 1116154, 0},
     {576, 266207788, 0, 0, 37280, 0, 2227667, 0},
     {576, 266207788, 0, 0, 37280, 0, 2227667, 0},
     {576, 266207788, 0, 0, 37280, 0, 3702498, 0}},
};
// First slot of each compressor ballistics word A..H (plus the band).
constexpr int cCompressorBallisticsSlots[8] = {26, 30, 34, 38, 62, 66, 70, 74};

// Dynamic-EQ ballistics words A, B, C, D, E, G by release option and band.
constexpr ULONG cDynamicEQBallistics[2][4][6] = {
    {{576, 266207788, 2649884, 2369229, 11184, 279474},
     {576, 266207788, 2649884, 2369229, 15977, 447019},
     {576, 266207788, 2649884, 2369229, 22368, 744619},
     {576, 266207788, 2649884, 2369229, 37280, 744619}},
    {{1920, 266207788, 0, 0, 55918, 930451},
     {1536, 265653766, 0, 0, 74555, 930451},
     {768, 262900902, 0, 0, 111824, 1593084},
     {384, 257480459, 0, 0, 111824, 3702498}},
};
constexpr int cDynamicEQBallisticsSlots[6] = {86, 90, 94, 98, 114, 118};
}
