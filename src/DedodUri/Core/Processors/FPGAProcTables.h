#pragma once

// Fixed address offsets, tap addresses and initial constants of the three
// FPGA audio processors. The constants are data of the FPGA design.

#include "DedodUri/Core/Processors/cFPGAAudioProc.h"

// Tables laid out by hand, a row per entry.
// clang-format off

namespace FPGAProcTables
{
// Compressor coefficient offsets by list entry, from the channel base.
constexpr UWORD cInputCompressorOffsets[25] = {70, 71, 72, 73, 76, 75, 84, 78, 79, 77, 80, 83, 85,
                                               86, 87, 88, 89, 91, 92, 93, 90, 81, 74, 59, 82};
constexpr UWORD cMixCompressorOffsets[25] = {177, 178, 179, 180, 183, 182, 191, 185, 186, 184, 187, 190, 192,
                                             193, 194, 195, 196, 198, 199, 200, 197, 188, 181, 166, 189};
constexpr UWORD cGateOffsets[8] = {47, 48, 49, 50, 51, 52, 53, 54};
constexpr UWORD cPreAmpModelOffsets[16] = {3, 7, 4, 5, 6, 8, 9, 10, 16, 11, 12, 13, 15, 14, 17, 18};

// Dynamics unit: band coefficients first, then the consecutive block 0..103,
// then the remaining control words.
constexpr UWORD cOctiveOffsets[143] = {
    104, 109, 114, 119, 124, 129, 134, 139, 144, 149, 154, 159,
    165, 170, 175, 180,
    197, 202, 207, 212, 217, 222, 227, 232, 237, 242,
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
    21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
    42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,
    63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,
    84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103,
    189, 190, 191, 192, 193, 194, 195, 196,
    164, 185, 188, 187, 186};

// Tap addresses of the pick-off points.
constexpr ULONG cInputTapAddresses[8] = {80, 512, 800, 816, 848, 1456, 1472, 0};
constexpr ULONG cMixTapAddresses[6] = {48, 64, 352, 1872, 2240, 0};

constexpr UWORD cMaths = sFPGAConstantWrite::cMathsTableHere;

constexpr sFPGAConstantWrite cInputInitialConstants[] = {
    {0, 0x10000000}, {1, 0xF0000000}, {2, 0},          {18, 16},        {4, 0x04000000},  {30, 0x40000000},
    {cMaths, 0},     {31, 80},        {32, 816},       {33, 848},       {34, 0},          {3, 0x08000000},
    {16, 0x02000000}, {19, 2122},     {20, 0xFFE4BDA8}, {21, 70888256}, {22, 0xFD156540}, {23, 14722368},
    {26, 0x0FFFEF40}, {27, 268155232}, {28, 131329280}, {29, 35006560}, {11, 64156073},  {12, 0xFC2D0E57},
    {17, 142615442}, {24, 1280},      {25, 0xFF4FFFFF}, {5, 44536309},  {6, 44536309},    {7, 179362837},
    {8, 0xF2A791F5}, {9, 223899147},  {10, 179362837}, {13, 0xF0020277}, {14, 268303753}, {15, 268172049},
};

constexpr sFPGAConstantWrite cMixInitialConstants[] = {
    {0, 0x10000000}, {1, 0xF0000000}, {2, 0},          {7, 16},          {4, 0x04000000},  {18, 0x40000000},
    {cMaths, 0},     {23, 0x00100000}, {24, 256},      {19, 48},         {20, 64},         {21, 2240},
    {22, 0},         {3, 0x08000000}, {5, 0x02000000}, {6, 2122},        {8, 0xFFE4BDA8},  {9, 70888256},
    {10, 0xFD156540}, {11, 14722368}, {14, 0x0FFFEF40}, {15, 268155232}, {16, 131329280}, {17, 35006560},
    {12, 1280},      {13, 0xFF4FFFFF},
};

constexpr sFPGAConstantWrite cDynInitialConstants[] = {
    {0, 0x10000000},  {3, 0x08000000},  {4, 0x02000000},  {1, 0xF0000000}, {2, 0},          {11, 16},
    {5, 0x04000000},  {6, 0x40000000},  {9, 267040989},   {17, 5119},      {22, 9320672},   {23, 259114784},
    {10, 2122},       {12, 0xFFE4BDA7}, {13, 70888256},   {14, 0xFD156540}, {15, 14722368}, {18, 0x0FFFEF40},
    {19, 268155232},  {20, 131329280},  {21, 35006560},   {16, 0xFB651392}, {7, 16},        {8, 48},
    {cMaths, 0},
};

// Constants that hold the mix-send tap points and the direct-output tap point.
constexpr UWORD cInputMixSendTapConstant = 31;
constexpr UWORD cInputDirectOutTapConstant = 35;
constexpr UWORD cMixMixSendTapConstant = 19;
}
// clang-format on
