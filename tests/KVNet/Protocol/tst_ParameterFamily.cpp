/*
 * Exercises the arithmetic that turns a family, bus and index into a method number and back, on
 * one small table with a family of each split. The static_asserts prove the table well formed
 * while compiling, and the tests then cover encoding, decoding, bounds and the refusal of bad
 * tables. The last test makes the same calls without a table, which reach it through FamiliesOf.
 */
#include "KVNet/Protocol/ParameterFamily.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace
{
// The rows of the table must stand in this order, one for each family; WellFormed refuses a table
// that swaps or lacks one.
enum eTestFamily : int
{
    eLevel,
    eSend,
    eGain,
    eAll,
    cNumberOfFamilies
};

using ParameterFamily::BusFirst;
using ParameterFamily::cBus;
using ParameterFamily::IndexFirst;

// One family of each split, with a gap between the last two.
constexpr ParameterFamily::sRow<eTestFamily> cTable[] = {
    {eLevel, 0x1000, 8, 2, cBus},
    {eSend, 0x1008, 32, 1, BusFirst(4)},
    {eGain, 0x1028, 32, 2, IndexFirst(8)},
    {eAll, 0x1100, 4, 1, BusFirst(4)},
};
static_assert(ParameterFamily::WellFormed(cTable), "the test table is well formed");
static_assert(ParameterFamily::Method(cTable, eSend, 2, 3) == 0x1008 + 4 * 2 + 3, "usable in constant expressions");
static_assert(ParameterFamily::End(cTable) == 0x1104, "one past the last method");

// Only the argument's type matters, as it picks the overload; its value is not used.
constexpr const auto& FamiliesOf(eTestFamily)
{
    return cTable;
}
}

TEST(ParameterFamily, Method_SpreadsBusAndIndexAsTheSplitSays)
{
    EXPECT_EQ(ParameterFamily::Method(cTable, eLevel, 5), 0x1005);
    EXPECT_EQ(ParameterFamily::Method(cTable, eSend, 1, 2), 0x1008 + 4 + 2);
    // With the index first, the index picks a block of eight and the bus a place in it: 0x1028 +
    // 16 + 3 = 0x103B. The send above does the reverse, with a block of four for each bus: 0x1008
    // + 4 + 2 = 0x100E.
    EXPECT_EQ(ParameterFamily::Method(cTable, eGain, 3, 2), 0x1028 + 8 * 2 + 3);
    EXPECT_EQ(ParameterFamily::Method(cTable, eAll, 0, 3), 0x1103);
}

// Every parameter of every family comes back as it went, and the
// parameters of each family fill its count.
TEST(ParameterFamily, Decode_InvertsMethodOverEveryParameter)
{
    ParameterFamilyChecks::ExpectRoundTrips(cTable);
}

TEST(ParameterFamily, Decode_RefusesMethodsOutsideEveryFamily)
{
    // These are the edges: just below the table, the first and last method of the gap (0x1028 + 32
    // = 0x1048, up to 0x10FF), just past the end, and both ends of the word.
    for (UWORD method : {UWORD(0), UWORD(0x0FFF), UWORD(0x1048), UWORD(0x10FF), UWORD(0x1104), UWORD(0xFFFF)})
        EXPECT_FALSE(ParameterFamily::Decode(cTable, method)) << method;
}

TEST(ParameterFamily, Contains_StopsAtEachFamilysEnd)
{
    struct sCase
    {
        eTestFamily mFamily;
        int mBus;
        int mIndex;
        bool mContained;
    };
    // The number of buses follows from count and split: eSend has 32 / 4 = 8 buses, eAll 4 / 4 =
    // 1, so its bus 1 is already outside. A family split by bus alone takes no index but 0.
    const sCase cases[] = {
        {eLevel, 7, 0, true}, {eLevel, 8, 0, false}, {eLevel, 0, 1, false}, {eLevel, -1, 0, false},
        {eSend, 7, 3, true},  {eSend, 8, 0, false},  {eSend, 0, 4, false},  {eGain, 7, 3, true},
        {eGain, 8, 0, false}, {eGain, 0, 4, false},  {eAll, 0, 3, true},    {eAll, 1, 0, false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(ParameterFamily::Contains(cTable, c.mFamily, c.mBus, c.mIndex), c.mContained)
            << c.mFamily << " " << c.mBus << " " << c.mIndex;
}

// Each case spoils one row of the good table.
TEST(ParameterFamily, WellFormed_RefusesTablesOutOfOrderOverlappingOrRagged)
{
    using tRow = ParameterFamily::sRow<eTestFamily>;
    struct sCase
    {
        const char* mWhat;
        int mRow;
        tRow mSpoilt;
    };
    // The overlapping row starts at 0x1020 while eSend runs up to 0x1028. The ragged one has 30
    // parameters, which do not divide into fours. The last would end at 0xFFFE + 4 = 0x10002, more
    // than a UWORD can hold.
    const sCase cases[] = {
        {"out of order", 1, {eGain, 0x1008, 32, 1, BusFirst(4)}},
        {"overlapping", 2, {eGain, 0x1020, 32, 2, IndexFirst(8)}},
        {"ragged", 1, {eSend, 0x1008, 30, 1, BusFirst(4)}},
        {"no payload", 0, {eLevel, 0x1000, 8, 0, cBus}},
        {"beyond the word", 3, {eAll, 0xFFFE, 4, 1, BusFirst(4)}},
    };
    for (const sCase& c : cases)
    {
        tRow table[cNumberOfFamilies];
        std::copy(std::begin(cTable), std::end(cTable), table);
        // The unspoilt copy has to pass first, so that the refusal below can only come from the
        // replaced row.
        ASSERT_TRUE(ParameterFamily::WellFormed(table));
        table[c.mRow] = c.mSpoilt;
        EXPECT_FALSE(ParameterFamily::WellFormed(table)) << c.mWhat;
    }
    const tRow tooFew[] = {cTable[0], cTable[1], cTable[2]};
    EXPECT_FALSE(ParameterFamily::WellFormed(tooFew)) << "a family without a row";
}

// What a protocol header's clients call: the family alone finds its table.
TEST(ParameterFamily, ByFamilyAlone_AnswersFromTheTableItsHeaderNames)
{
    EXPECT_EQ(ParameterFamily::Method(eGain, 3, 2), ParameterFamily::Method(cTable, eGain, 3, 2));
    EXPECT_EQ(ParameterFamily::Base(eSend), 0x1008);
    EXPECT_EQ(ParameterFamily::PayloadSize(eGain), 2);
    EXPECT_TRUE(ParameterFamily::Contains(eAll, 0, 3));
    EXPECT_FALSE(ParameterFamily::Contains(eAll, 1, 0));
    // 0x1103 is the last method of the table, 0x1100 + 3, and 0x1104 below is the first one past
    // it.
    const auto decoded = ParameterFamily::Decode<eTestFamily>(0x1103);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.mAddress.mFamily, eAll);
    EXPECT_EQ(decoded.mAddress.mIndex, 3);
    EXPECT_FALSE(ParameterFamily::Decode<eTestFamily>(0x1104));
}
