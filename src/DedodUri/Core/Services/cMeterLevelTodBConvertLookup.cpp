#include "DedodUri/Core/Services/cMeterLevelTodBConvertLookup.h"

#include <array>

namespace MeterLevelTable
{
using tTable = std::array<SWORD, cMeterLevelTodBConvertLookup::cEntries>;

// Every step of the curves is one rounded 32-bit float operation: a fused
// multiply-add would round once where the table's values were made with two,
// and move entries. Each result goes through memory, so no operation can be
// contracted with the next whatever the compiler's settings.
float Rounded(float value)
{
    volatile float stored = value;
    return stored;
}

struct sQuartic
{
    int mLast;
    float mA, mB, mC, mD, mE;
};

constexpr SWORD cFirstEntries[7] = {-32767, -21551, -20038, -19109, -18497, -18025, -17602};
constexpr sQuartic cQuartics[3] = {
    {62, 64182619734016.0f, 693625094144.0f, -2872892160.0f, 6261191.5f, -19377.044921875f},
    {510, 15669583872.0f, 1354736384.0f, -44888940.0f, 782648.9375f, -14753.2236328125f},
    {4094, 3825582.25f, 2645969.5f, -701389.6875f, 97831.1171875f, -10129.40234375f},
};
constexpr float cF = 4465.51708984375f;
constexpr float cG = -11887.314453125f;
constexpr float cH = 13108.21484375f;
constexpr float cJ = -5671.6298828125f;
constexpr SWORD cLastEntry = 14;

SWORD Store(float value)
{
    return static_cast<SWORD>(static_cast<SLONG>(value));
}

tTable Build()
{
#if defined(__clang__)
#pragma clang fp contract(off)
#endif
    tTable table{};
    for (int i = 0; i < 7; ++i)
        table[i] = cFirstEntries[i];
    int i = 7;
    for (const sQuartic& q : cQuartics)
        for (; i <= q.mLast; ++i)
        {
            const float x = float(i) * (1.0f / 16384.0f);
            float r = Rounded(q.mB - Rounded(q.mA * x));
            r = Rounded(Rounded(r * x) + q.mC);
            r = Rounded(Rounded(r * x) + q.mD);
            r = Rounded(Rounded(r * x) + q.mE);
            table[i] = Store(r);
        }
    for (; i < cMeterLevelTodBConvertLookup::cEntries - 1; ++i)
    {
        const float x = float(i) * (1.0f / 16384.0f);
        float r = Rounded(Rounded(cF * x) + cG);
        r = Rounded(Rounded(r * x) + cH);
        r = Rounded(Rounded(r * x) + cJ);
        table[i] = Store(r);
    }
    table[cMeterLevelTodBConvertLookup::cEntries - 1] = cLastEntry;
    return table;
}
}

cMeterLevelTodBConvertLookup::cMeterLevelTodBConvertLookup()
{
    Table();
}

const SWORD* cMeterLevelTodBConvertLookup::Table()
{
    static const MeterLevelTable::tTable table = MeterLevelTable::Build();
    return table.data();
}
