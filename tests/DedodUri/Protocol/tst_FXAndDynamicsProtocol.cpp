/*
 * Pins the names and method numbers by which the effects and dynamics units are addressed, and the
 * byte layout of the range record, as literals that fail when a protocol header changes. The two
 * parameter tests compare a family table with rows written out by hand, run ExpectRoundTrips on
 * the same table, then spot-check Method at the edges of the long families. The record test passes
 * one byte buffer from a cKVNetWriter to a cKVNetReader. The tests share no state, so their order
 * does not matter.
 */
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "DedodUri/Protocol/RangeRecord.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FXUnitProtocol, NamesAndParameters)
{
    EXPECT_EQ(FXUnitProtocol::ManagerName(3), "FX Manager 03");
    EXPECT_EQ(FXUnitProtocol::ManagerName(16), "FX Manager 16");
    // The scene manager queues a unit's manager by this stem and its number.
    EXPECT_STREQ(FXUnitProtocol::cManagerNamePrefix, "FX Manager ");
    EXPECT_STREQ(FXGlobalTapTempoProtocol::cName, "FX Global Tap Tempo");

    // Each row holds a family's first method, its number of methods and its payload size. The rows
    // leave no gap: 0x1002 plus 48 values gives 0x1032, where the 48 ranges begin, and the counts
    // add up to 104.
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 2}, {0x1001, 1, 19}, {0x1002, 48, 2}, {0x1032, 48, 5},  {0x1062, 1, 2},
        {0x1063, 1, 2}, {0x1064, 1, 2},  {0x1065, 2, 4},  {0x1067, 1, 124},
    };
    ParameterFamilyChecks::ExpectRows(FXUnitProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(FXUnitProtocol::cFamilies);
    EXPECT_EQ(FXUnitProtocol::cNumberOfParameters, 104);
    // Slot i's value and range, as the effect panels link them.
    EXPECT_EQ(ParameterFamily::Method(FXUnitProtocol::eValue, 0), 4098);
    EXPECT_EQ(ParameterFamily::Method(FXUnitProtocol::eValue, 47), 4145);
    EXPECT_EQ(ParameterFamily::Method(FXUnitProtocol::eRange, 0), 4146);
    EXPECT_EQ(ParameterFamily::Method(FXUnitProtocol::eRange, 47), 4193);

    const ParameterFamilyChecks::sExpected tapTempo[] = {{4096, 1, 2}, {4097, 1, 1}};
    ParameterFamilyChecks::ExpectRows(FXGlobalTapTempoProtocol::cFamilies, tapTempo);
    EXPECT_EQ(FXGlobalTapTempoProtocol::cDefaultMs, 500);
    EXPECT_EQ(FXGlobalTapTempoProtocol::cStatusLength, 3);
}

TEST(DynamicsUnitProtocol, NamesAndParameters)
{
    EXPECT_STREQ(DynamicsUnitProtocol::cManagerName, "Dynamics Manager");
    EXPECT_EQ(DynamicsUnitProtocol::UnitName(1), "Dynamics Unit 01");
    EXPECT_EQ(DynamicsUnitProtocol::UnitName(64), "Dynamics Unit 64");
    EXPECT_STREQ(DynamicsUnitProtocol::cUnitNamePrefix, "Dynamics Unit ");

    // These counts add up to 123, three short of the 126 parameters, because methods 0x1003 to
    // 0x1005 lie between the third and fourth rows without belonging to a family.
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 140}, {0x1001, 1, 1}, {0x1002, 1, 18}, {0x1006, 60, 2}, {0x1042, 60, 5},
    };
    ParameterFamilyChecks::ExpectRows(DynamicsUnitProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(DynamicsUnitProtocol::cFamilies);
    EXPECT_EQ(DynamicsUnitProtocol::cNumberOfParameters, 126);
    EXPECT_EQ(DynamicsUnitProtocol::P_UNUSED, 0x1003);
    EXPECT_EQ(DynamicsUnitProtocol::P_RESET, 0x1004);
    EXPECT_EQ(DynamicsUnitProtocol::P_STATUS_COMING, 0x1005);
    // Point n's value and range, as the dynamics panels link them.
    EXPECT_EQ(ParameterFamily::Method(DynamicsUnitProtocol::ePoint, 0), 4102);
    EXPECT_EQ(ParameterFamily::Method(DynamicsUnitProtocol::eRange, 0), 4162);
    EXPECT_EQ(ParameterFamily::Method(DynamicsUnitProtocol::eRange, 59), 4221);
    // The single methods are no family's.
    for (UWORD method :
         {DynamicsUnitProtocol::P_UNUSED, DynamicsUnitProtocol::P_RESET, DynamicsUnitProtocol::P_STATUS_COMING})
        EXPECT_FALSE(ParameterFamily::Decode<DynamicsUnitProtocol::eFamily>(method)) << method;
}

TEST(RangeRecord, WrittenAndReadAsTheUnitsSendIt)
{
    UBYTE bytes[sRangeRecord::cLength] = {};
    cKVNetWriter writer(bytes, sizeof bytes);
    // Two words, high byte first, and one byte make the five bytes expected below. 0xFFFE has its
    // top bit set, so it reads back equal only while the field is unsigned.
    sRangeRecord{0x0102, 0xFFFE, 0}.Write(writer);
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(std::vector<UBYTE>(bytes, bytes + sizeof bytes), (std::vector<UBYTE>{0x01, 0x02, 0xFF, 0xFE, 0x00}));

    sRangeRecord read;
    cKVNetReader reader(bytes, sizeof bytes);
    ASSERT_TRUE(read.Read(reader));
    EXPECT_EQ(read.mLowest, 0x0102);
    EXPECT_EQ(read.mHighest, 0xFFFE);
    EXPECT_EQ(read.mLevelType, 0);

    // A record cut short is refused, not read past its end.
    cKVNetReader shortReader(bytes, sRangeRecord::cLength - 1);
    EXPECT_FALSE(sRangeRecord().Read(shortReader));
}
