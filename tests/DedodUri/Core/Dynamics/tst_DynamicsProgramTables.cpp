// The dynamics program's tables entry by entry: each parameter point's type,
// each type's name, range and format, and each point's default word in the
// four-band and the three-band mode.

#include "ZEMCommon/Audio/DynamicsProgramDefines.h"

#include <gtest/gtest.h>

#include <string>

// Compares three lookups of cDynamicsProgramDefines with literal tables: point to type, type to
// record, and mode plus point to default word. The tables are indexed by position, so a row's
// place is its point or type number and the row order has to follow the enums. The lookups chain:
// point 17 maps to type 6, and type 6 carries the name "Freq 1" and its range. The tests share no
// state and need no unit or processor, so they can run in any order.
TEST(DynamicsProgramTables, EveryPointHasItsType)
{
    // Point by point, 0 to 59.
    const int types[OCTIVE_NUM_PARAM_POINTS] = {
        0,              // trim
        1,  1,  1,  1,  // MBC thresholds
        12, 12, 12, 12, // MBC band in
        4,  4,  4,  4,  // MBC gains
        5,  5,  5,  5,  // MBC ratios
        6,  7,  8,      // crossovers
        9,  10, 11,     // slope, type, soft knee
        2,  2,  2,  2,  // MBC attacks
        3,  3,  3,  3,  // MBC releases
        13, 13, 13, 13, // dynamic-EQ widths
        14, 14, 14, 14, // frequencies
        15, 15, 15, 15, // cut/boost
        16, 16, 16, 16, // thresholds
        17, 17, 17, 17, // above/below
        18, 18, 18, 18, // releases
        19, 19, 19, 19, // band in
        20,             // bypass
    };
    // The expected array is sized by the enum count, so a point added without a row here is
    // zero-filled and gets compared with type 0, the trim's type.
    for (int point = 0; point < OCTIVE_NUM_PARAM_POINTS; ++point)
        EXPECT_EQ(int(cDynamicsProgramDefines::GetParamType(eOctiveParamPoint(point))), types[point]) << point;
}

TEST(DynamicsProgramTables, EveryTypeHasItsNameRangeAndFormat)
{
    // Rows stand in type order, 0 to 20. Types that move in steps of 16 give their step count
    // through the range: the ratio's 0x8000 to 0x8340 spans 0x340 / 16 = 52, hence steps 0 to 52.
    // Cut/Boost counts plain steps from 0 to 108 instead.
    const struct
    {
        const char* mName;
        UWORD mMin, mMax;
        int mFormat;
    } types[] = {
        {"Octive Trim", 0x7F88, 0x8078, 10}, {"Threshold", 0x7A40, 0x8240, 9}, {"Attack", 0x39A7, 0x7F79, 14},
        {"Release", 0x6D5C, 0x92A5, 14},     {"Gain", 0x7FC4, 0x80B4, 10},     {"Ratio", 0x8000, 0x8340, 4},
        {"Freq 1", 0x29CB, 0xDA71, 15},      {"Freq 2", 0x29CB, 0xDA71, 15},   {"Freq 3", 0x29CB, 0xDA71, 15},
        {"Slope", 0x8000, 0x8020, 4},        {"Type", 0x8000, 0x8050, 4},      {"Soft Knee", 0x8000, 0x8010, 4},
        {"Band In", 0x8000, 0x8010, 4},      {"Width", 0x8000, 0x8200, 4},     {"Frequency", 0x3BCB, 0xDA71, 15},
        {"Cut/Boost", 0x0000, 0x006C, 1},    {"Threshold", 0x79C0, 0x8240, 9}, {"Above/Below", 0x8000, 0x8010, 4},
        {"Release", 0x8000, 0x8010, 4},      {"Band In", 0x8000, 0x8010, 4},   {"Bypass", 0x8000, 0x8010, 4},
    };
    // The loop runs to cNumberOfTypes but indexes this table, so differing counts must stop the
    // test before it reads past the end.
    ASSERT_EQ(int(sizeof types / sizeof types[0]), cDynamicsProgramDefines::cNumberOfTypes);
    for (int t = 0; t < cDynamicsProgramDefines::cNumberOfTypes; ++t)
    {
        SCOPED_TRACE(t);
        const sOctiveParameterType record = cDynamicsProgramDefines::GetParameterType(eOctiveParamType(t));
        // Converting to std::string compares the characters; two char pointers would be compared
        // by address.
        EXPECT_EQ(std::string(record.mName), types[t].mName);
        EXPECT_EQ(record.mMin, types[t].mMin);
        EXPECT_EQ(record.mMax, types[t].mMax);
        EXPECT_EQ(int(record.mFormat), types[t].mFormat);
    }
}

// The two modes differ at five points: band in of band 3 (point 7), the three crossovers (17 to
// 19) and the slope (20). The other rows hold the same word twice, so a change to one mode's
// default has to be made in its own column.
TEST(DynamicsProgramTables, EveryPointStartsAtItsDefaultInEachMode)
{
    struct sDefault
    {
        UWORD mFour, mThree;
    };
    // Cut/boost defaults to 54, the middle of its 0 to 108 range, because its words are not
    // centred on 0x8000.
    const sDefault defaults[OCTIVE_NUM_PARAM_POINTS] = {
        {0x8000, 0x8000},                                                       // trim
        {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, // thresholds
        {0x8010, 0x8010}, {0x8010, 0x8010}, {0x8010, 0x8000}, {0x8010, 0x8010}, // band in: band 3 off in three
        {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, // gains
        {0x81A0, 0x81A0}, {0x81A0, 0x81A0}, {0x81A0, 0x81A0}, {0x81A0, 0x81A0}, // ratios
        {0x29CB, 0x5396}, {0x74B1, 0x7D62}, {0xBDE9, 0xA72E},                   // crossovers
        {0x8020, 0x8000}, {0x8020, 0x8020}, {0x8000, 0x8000},                   // slope, type, knee
        {0x5616, 0x5616}, {0x5616, 0x5616}, {0x5616, 0x5616}, {0x5616, 0x5616}, // attacks
        {0x745E, 0x745E}, {0x745E, 0x745E}, {0x745E, 0x745E}, {0x745E, 0x745E}, // releases
        {0x8100, 0x8100}, {0x8100, 0x8100}, {0x8100, 0x8100}, {0x8100, 0x8100}, // widths
        {0x3BCB, 0x3BCB}, {0x6E53, 0x6E53}, {0xA162, 0xA162}, {0xDA71, 0xDA71}, // frequencies
        {54, 54},         {54, 54},         {54, 54},         {54, 54},         // cut/boost
        {0x7E00, 0x7E00}, {0x7E00, 0x7E00}, {0x7E00, 0x7E00}, {0x7E00, 0x7E00}, // thresholds
        {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, // above/below
        {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, {0x8000, 0x8000}, // releases
        {0x8010, 0x8010}, {0x8010, 0x8010}, {0x8010, 0x8010}, {0x8010, 0x8010}, // band in
        {0x8000, 0x8000},                                                       // bypass
    };
    for (int point = 0; point < OCTIVE_NUM_PARAM_POINTS; ++point)
    {
        SCOPED_TRACE(point);
        EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_FOUR, eOctiveParamPoint(point)),
                  defaults[point].mFour);
        EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_THREE, eOctiveParamPoint(point)),
                  defaults[point].mThree);
    }
}
