#include "ZEMQtGUIComponents/Graphs/PeakLimiter76Lookup.h"

#include <array>

namespace
{
// Gains in 1/256 dB, turned into words as GainToUWORD does (never the off
// word: the lowest entry is -80 dB).
constexpr UWORD PeakLimiter76Word(int gain)
{
    return UWORD(gain + 0x8000);
}

constexpr std::array<UWORD, cPeakLimiter76TableSize> BuildPeakLimiter76Table()
{
    std::array<UWORD, cPeakLimiter76TableSize> table{};
    int i = 0;
    table[i++] = PeakLimiter76Word(-20480); // -80 dB
    table[i++] = PeakLimiter76Word(-16640); // -65 dB
    table[i++] = PeakLimiter76Word(-12800); // -50 dB
    for (; i <= 23; ++i)                    // -40 to -20 dB in 1 dB steps
        table[i] = PeakLimiter76Word(-10240 + 256 * (i - 3));
    for (; i <= 63; ++i) // -19.5 to 0 dB in 0.5 dB steps
        table[i] = PeakLimiter76Word(-4992 + 128 * (i - 24));
    for (; i <= 95; ++i) // 0.375 to 12 dB in 0.375 dB steps
        table[i] = PeakLimiter76Word(96 * (i - 63));
    for (; i <= 122; ++i) // 12.1875 to 16.875 dB in 0.1875 dB steps
        table[i] = PeakLimiter76Word(3120 + 48 * (i - 96));
    for (int top : {4428, 4488, 4548, 4608}) // up to +18 dB
        table[i++] = PeakLimiter76Word(top);
    return table;
}

constexpr std::array<UWORD, cPeakLimiter76TableSize> cPeakLimiter76Words = BuildPeakLimiter76Table();

constexpr bool PeakLimiter76Ascends()
{
    for (int i = 1; i < cPeakLimiter76TableSize; ++i)
        if (cPeakLimiter76Words[std::size_t(i)] <= cPeakLimiter76Words[std::size_t(i - 1)])
            return false;
    return true;
}
static_assert(PeakLimiter76Ascends(), "a lookup's table ascends");
static_assert(cPeakLimiter76Words[0] == 0x3000 && cPeakLimiter76Words[cPeakLimiter76LastIndex] == 0x9200,
              "-80 dB to +18 dB");
} // namespace

const UWORD* PeakLimiter76Table()
{
    return cPeakLimiter76Words.data();
}
