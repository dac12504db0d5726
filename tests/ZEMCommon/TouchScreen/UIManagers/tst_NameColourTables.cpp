// The name and colour manager's tables entry by entry: how many strips of
// each type it holds, and the default name a key alone gives.

#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <gtest/gtest.h>

TEST(NameColourTables, CountsAndDefaultNamesOfEveryStripType)
{
    struct sRow
    {
        int mType;
        int mCount;
        bool mNumbered; // the default name is number + 1; otherwise "NoName"
    };
    const sRow rows[] = {
        {0, 0, false},  {1, 128, true}, {2, 64, true},  {3, 32, true},  {4, 64, true},  {5, 32, true},
        {6, 16, true},  {7, 16, true},  {8, 6, true},   {9, 0, false},  {10, 64, true}, {11, 32, true},
        {12, 16, true}, {13, 24, true}, {14, 1, false}, {15, 1, false}, {16, 32, true},
    };
    for (const sRow& row : rows)
    {
        const auto type = eChannelStripType(row.mType);
        EXPECT_EQ(cUINameColourManager::GetCount(type), row.mCount) << row.mType;
        for (int number : {0, 4})
        {
            const sUINCMNameTask task = cUINameColourManager::CreateDefaultNameTask({type, UBYTE(number)});
            EXPECT_EQ(task.mName, row.mNumbered ? QString::number(number + 1) : QString("NoName"))
                << row.mType << ":" << number;
        }
    }
}
