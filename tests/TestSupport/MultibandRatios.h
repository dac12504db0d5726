#pragma once

// The ratios of the multiband compressors' ratio control, index 0 to 52:
// 1:1 to 20:1, as both multiband graphs take them.

namespace MultibandRatios
{
constexpr double cRatios[53] = {1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45,
                                1.5, 1.55,  1.6,  1.65,  1.7, 1.75,  1.8,  1.9,   2,   2.1,  2.2, 2.3,  2.4, 2.5,
                                2.6, 2.8,   3,    3.2,   3.4, 3.6,   3.8,  4,     4.2, 4.4,  4.6, 4.8,  5,   5.2,
                                5.5, 6,     6.5,  7,     7.5, 8,     9,    10,    12,  16,   20};
} // namespace MultibandRatios
