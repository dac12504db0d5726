#include "DedodUri/Core/Mixers/cPanLookup.h"

#include "KVNet/Core/cTrace.h"

namespace
{
// −4 dB on both sides over the centre (36, 37 and 38), off at the far end.
constexpr GAIN cPanLawTable[cPanLookup::cTableLength] = {
    0,     -5,    -12,   -23,   -35,   -51,   -68,   -86,   -107,  -129,  -152,  -176,  -201,  -227,  -255,
    -283,  -312,  -342,  -372,  -403,  -435,  -468,  -501,  -535,  -570,  -605,  -640,  -676,  -713,  -750,
    -788,  -826,  -865,  -904,  -944,  -984,  -1024, -1024, -1024, -1066, -1107, -1149, -1191, -1234, -1277,
    -1321, -1366, -1410, -1456, -1502, -1549, -1597, -1646, -1696, -1749, -1803, -1861, -1923, -1990, -2064,
    -2147, -2243, -2355, -2488, -2649, -2848, -3098, -3413, -3819, -4345, -5037, -5958, -7202, -8914, GAIN_OFF,
};

// Full level on the near side up to position 39, then falling to off.
constexpr GAIN cBalanceLawTable[cPanLookup::cTableLength] = {
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     -85,   -170,  -255,  -340,   -425,
    -512,  -640,  -768,  -896,  -1152, -1260, -1368, -1476, -1584, -1920, -2080, -2240, -2400, -2560,  -2880,
    -3200, -3520, -3840, -4160, -4480, -4800, -5120, -5760, -6400, -7040, -7680, -8480, -9280, -10080, GAIN_OFF,
};

bool PanLookupGains(const GAIN* table, GAIN& left, GAIN& right, UBYTE position)
{
    if (position > cPanLookup::cMaxPosition)
    {
        KV_ERR("Value Out of Range = %d", position);
        return false;
    }
    left = table[position];
    right = table[cPanLookup::cMaxPosition - position];
    return true;
}
}

bool cPanLookup::GetPanGains(GAIN& left, GAIN& right, UBYTE position) const
{
    return PanLookupGains(cPanLawTable, left, right, position);
}

bool cPanLookup::GetBalanceGains(GAIN& left, GAIN& right, UBYTE position) const
{
    return PanLookupGains(cBalanceLawTable, left, right, position);
}
