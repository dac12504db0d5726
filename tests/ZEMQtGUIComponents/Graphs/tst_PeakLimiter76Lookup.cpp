// The 76 model's gain law: its entries, the index of a word, and the knob's
// nearest index.

#include "AES-Standards/ParameterConversions.h"
#include "ZEMQtGUIComponents/Graphs/PeakLimiter76Lookup.h"

#include <gtest/gtest.h>

TEST(PeakLimiter76Lookup, EntriesRunFromMinus80ToPlus18dBInTheirSteps)
{
    const cPeakLimiter76Lookup lookup;
    EXPECT_EQ(lookup.GetLastIndex(), 126);
    const std::pair<int, UWORD> entries[] = {
        {0, 0x3000},
        {1, GainToUWORD(-16640)},
        {2, GainToUWORD(-12800)},
        {3, 0x5800},
        {23, GainToUWORD(-5120)},
        {24, GainToUWORD(-4992)},
        {63, 0x8000},
        {64, 0x8060},
        {95, 0x8C00},
        {96, GainToUWORD(3120)},
        {122, GainToUWORD(3120 + 48 * 26)},
        {123, GainToUWORD(4428)},
        {125, GainToUWORD(4548)},
        {126, 0x9200},
    };
    for (const auto& entry : entries)
        EXPECT_EQ(lookup.GetValue(UBYTE(entry.first)), entry.second) << "index " << entry.first;
    // Every instance shares the one table.
    EXPECT_EQ(cPeakLimiter76Lookup().GetTable(), lookup.GetTable());
}

// Every entry, from the law's segments: 15 dB steps, then 1 dB, 0.5 dB,
// 0.375 dB, 0.1875 dB and the last four.
TEST(PeakLimiter76Lookup, EveryEntryFollowsItsSegment)
{
    const auto gain = [](int i) {
        if (i == 0)
            return -20480;
        if (i == 1)
            return -16640;
        if (i == 2)
            return -12800;
        if (i <= 23)
            return -10240 + 256 * (i - 3);
        if (i <= 63)
            return -4992 + 128 * (i - 24);
        if (i <= 95)
            return 96 * (i - 63);
        if (i <= 122)
            return 3120 + 48 * (i - 96);
        const int last[] = {4428, 4488, 4548, 4608};
        return last[i - 123];
    };
    const cPeakLimiter76Lookup lookup;
    for (int i = 0; i <= 126; ++i)
        EXPECT_EQ(lookup.GetValue(UBYTE(i)), UWORD(0x8000 + gain(i))) << "index " << i;
}

TEST(PeakLimiter76Lookup, AWordMapsOntoItsEntryOrTheNextOne)
{
    const cPeakLimiter76Lookup lookup;
    const std::pair<UWORD, int> indexes[] = {{0x8000, 63}, {0x8001, 64}, {0xFFFF, 126}, {0, 0}, {0x9200, 126}};
    for (const auto& index : indexes)
        EXPECT_EQ(lookup.GetIndex(index.first), index.second) << std::hex << index.first;
    // A knob at half travel takes the nearest index, 63: 0 dB.
    EXPECT_EQ(lookup.GetValue(UBYTE(int(126 * 0.5 + 0.5))), 0x8000);
}
