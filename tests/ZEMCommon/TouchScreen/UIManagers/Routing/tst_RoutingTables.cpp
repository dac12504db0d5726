// The routing manager's constant tables entry by entry: the record of each
// slot with its parameter blocks, the slot of each pair of routing types,
// and what one type is to another.

#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"

#include <gtest/gtest.h>

namespace
{
using R = sRoutingParams;
// Both tables of the second test are square with this side, and its loops run to it. The nine
// types come in the order given above that test, so a new type means a new row and a new column in
// both tables.
constexpr int cTypes = 9;
} // namespace

// Rows and default slots together cover slots 1 to 28 once each: 21 filled records and 7 that stay
// at their defaults. Slot 0 is left out; the pair table below uses it for two types with no record
// between them.
TEST(RoutingTables, RecordsOfEverySlot)
{
    const cRoutingManager routing;
    struct sRow
    {
        int mSlot;
        R::eChannelType mFirst;
        R::eChannelType mSecond;
        // Slots that share a second type need not share a rule: group is second in slots 9, 13 and
        // 24, with rules 2, 4 and 0.
        int mRule;
        // The fields follow the order of the checks, not of the values. In slot 2 the pre/post
        // base 0x7A00 lies between assign 0x5A00 and level 0x9A00, and the four bases are 0x2000
        // apart. A 0 expects the record to hold 0 there.
        int mAssign, mLevel, mPrePost, mPan;
        // When this is false the four values after it are never compared, so their zeros are only
        // filler.
        bool mHasAlternative;
        int mAltAssign, mAltLevel, mAltPrePost, mAltPan;
    };
    // Only the three slots with main as first type, 22 to 24, have an alternative. It differs from
    // its record in the assign base and keeps the pan base; slot 24 also drops the level base from
    // 0x2000 to 0.
    const sRow rows[] = {
        {1, R::ROUTING_GROUP, R::ROUTING_INPUT, 0, 0x3A00, 0, 0, 0, false, 0, 0, 0, 0},
        {2, R::ROUTING_AUX, R::ROUTING_INPUT, 0, 0x5A00, 0x9A00, 0x7A00, 0xBA00, false, 0, 0, 0, 0},
        {3, R::ROUTING_FX_SEND, R::ROUTING_INPUT, 0, 0x5A00, 0x9A00, 0x7A00, 0xBA00, false, 0, 0, 0, 0},
        {4, R::ROUTING_GROUP, R::ROUTING_FX_RETURN, 0, 0x1A80, 0, 0, 0, false, 0, 0, 0, 0},
        {5, R::ROUTING_AUX, R::ROUTING_FX_RETURN, 0, 0x2280, 0x3280, 0x2A80, 0x3A80, false, 0, 0, 0, 0},
        {6, R::ROUTING_FX_SEND, R::ROUTING_FX_RETURN, 0, 0x2280, 0x3280, 0x2A80, 0x3A80, false, 0, 0, 0, 0},
        {9, R::ROUTING_AUX, R::ROUTING_GROUP, 2, 0x2280, 0x4280, 0x3280, 0x5280, false, 0, 0, 0, 0},
        {13, R::ROUTING_MATRIX, R::ROUTING_GROUP, 4, 0x6280, 0x8280, 0x7280, 0x9280, false, 0, 0, 0, 0},
        {14, R::ROUTING_MATRIX, R::ROUTING_AUX, 4, 0x6280, 0x8280, 0x7280, 0x9280, false, 0, 0, 0, 0},
        {15, R::ROUTING_MATRIX, R::ROUTING_MAIN, 4, 0x6280, 0x8280, 0x7280, 0x9280, false, 0, 0, 0, 0},
        {18, R::ROUTING_DCA, R::ROUTING_INPUT, 0, 0xDA00, 0, 0, 0, false, 0, 0, 0, 0},
        {19, R::ROUTING_DCA, R::ROUTING_FX_RETURN, 0, 0x4280, 0, 0, 0, false, 0, 0, 0, 0},
        {20, R::ROUTING_DCA, R::ROUTING_MIX, 5, 0xA500, 0, 0, 0, false, 0, 0, 0, 0},
        {21, R::ROUTING_DCA, R::ROUTING_FX_SEND, 6, 0x10C0, 0, 0, 0, false, 0, 0, 0, 0},
        {22, R::ROUTING_MAIN, R::ROUTING_INPUT, 0, 0x3080, 0x3000, 0, 0x3200, true, 0x3100, 0x3000, 0, 0x3200},
        {23, R::ROUTING_MAIN, R::ROUTING_FX_RETURN, 0, 0x1820, 0x1800, 0, 0x1880, true, 0x1840, 0x1800, 0, 0x1880},
        {24, R::ROUTING_MAIN, R::ROUTING_GROUP, 0, 0x2080, 0x2000, 0, 0x2100, true, 0x20C0, 0, 0, 0x2100},
        {25, R::ROUTING_MONITOR, R::ROUTING_INPUT, 1, 0xEA80, 0, 0, 0, false, 0, 0, 0, 0},
        {26, R::ROUTING_MONITOR, R::ROUTING_FX_RETURN, 1, 0x46A0, 0, 0, 0, false, 0, 0, 0, 0},
        {27, R::ROUTING_MONITOR, R::ROUTING_MIX, 1, 0xADB8, 0, 0, 0, false, 0, 0, 0, 0},
        {28, R::ROUTING_MONITOR, R::ROUTING_FX_SEND, 7, 0x12D0, 0, 0, 0, false, 0, 0, 0, 0},
    };
    for (const sRow& row : rows)
    {
        // Puts the slot number into each failure message, since the checks below look the same for
        // every row.
        SCOPED_TRACE(row.mSlot);
        const sRoutingParams& record = routing.GetRecord(row.mSlot);
        EXPECT_EQ(record.mFirstType, row.mFirst);
        EXPECT_EQ(record.mSecondType, row.mSecond);
        EXPECT_EQ(record.mOffsetRule, row.mRule);
        EXPECT_EQ(record.mAssignBase, row.mAssign);
        EXPECT_EQ(record.mLevelBase, row.mLevel);
        EXPECT_EQ(record.mPrePostBase, row.mPrePost);
        EXPECT_EQ(record.mPanBase, row.mPan);
        // This is an assertion because the lines below dereference the pointer. A mismatch ends
        // the whole test, including the rows still to come.
        ASSERT_EQ(record.mAlternative != nullptr, row.mHasAlternative);
        if (!row.mHasAlternative)
            continue;
        const sRoutingParams& alternative = *record.mAlternative;
        EXPECT_EQ(alternative.mFirstType, row.mFirst);
        EXPECT_EQ(alternative.mSecondType, row.mSecond);
        EXPECT_EQ(alternative.mOffsetRule, 0);
        EXPECT_EQ(alternative.mAssignBase, row.mAltAssign);
        EXPECT_EQ(alternative.mLevelBase, row.mAltLevel);
        EXPECT_EQ(alternative.mPrePostBase, row.mAltPrePost);
        EXPECT_EQ(alternative.mPanBase, row.mAltPan);
    }
    // The slots between keep the default record.
    for (int slot : {7, 8, 10, 11, 12, 16, 17})
    {
        const sRoutingParams& record = routing.GetRecord(slot);
        EXPECT_EQ(record.mAssignBase, 0) << slot;
        EXPECT_EQ(record.mFirstType, R::ROUTING_NONE) << slot;
        EXPECT_EQ(record.mAlternative, nullptr) << slot;
    }
}

// Rows and columns: input, FX return, group, aux, FX send, main, matrix,
// DCA, monitor.
TEST(RoutingTables, SlotAndRelationOfEveryPairOfTypes)
{
    // The table is symmetric, so a pair finds its slot in either order. One slot can serve several
    // pairs: 9 is recorded as aux and group, yet also answers for FX send and group, and 20 and 27
    // serve group, aux, main and matrix alike.
    const int slotOf[cTypes][cTypes] = {
        {0, 0, 1, 2, 3, 22, 0, 18, 25},   {0, 0, 4, 5, 6, 23, 0, 19, 26},     {1, 4, 0, 9, 9, 24, 13, 20, 27},
        {2, 5, 9, 0, 0, 0, 14, 20, 27},   {3, 6, 9, 0, 0, 0, 0, 21, 28},      {22, 23, 24, 0, 0, 0, 15, 20, 27},
        {0, 0, 13, 14, 0, 15, 0, 20, 27}, {18, 19, 20, 20, 21, 20, 20, 0, 0}, {25, 26, 27, 27, 28, 27, 27, 0, 0},
    };
    // Swapping the two types flips the sign, and 0 stands exactly where the slot table has 0. A
    // positive entry means the row's type is on the first side of the record: group against input
    // is 1, and slot 1 has group first. The size is 2 where just one of the two is a DCA or
    // monitor.
    const int relations[cTypes][cTypes] = {
        {0, 0, -1, -1, -1, -1, 0, -2, -2}, {0, 0, -1, -1, -1, -1, 0, -2, -2}, {1, 1, 0, -1, -1, -1, -1, -2, -2},
        {1, 1, 1, 0, 0, 0, -1, -2, -2},    {1, 1, 1, 0, 0, 0, 0, -2, -2},     {1, 1, 1, 0, 0, 0, -1, -2, -2},
        {0, 0, 1, 1, 0, 1, 0, -2, -2},     {2, 2, 2, 2, 2, 2, 2, 0, 0},       {2, 2, 2, 2, 2, 2, 2, 0, 0},
    };
    for (int t = 0; t < cTypes; ++t)
        for (int i = 0; i < cTypes; ++i)
        {
            EXPECT_EQ(int(cRoutingManager::cRoutingMatrix[t][i]), slotOf[t][i]) << t << "," << i;
            EXPECT_EQ(cRoutingManager::cRoutingMatrix2[t][i], relations[t][i]) << t << "," << i;
        }
}
