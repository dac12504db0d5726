#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/KVNetTransport.h"

#include <gtest/gtest.h>

#include <iterator>

// The numbers every unit on the network agrees on: the two ports, the
// discovery's period, time to live and list bound, and the keep-alive's
// period and times to live. Each is written out here, so that a changed
// number cannot move the transport and its tests together.
TEST(TransportNumbers, PortsDiscoveryAndKeepAlive)
{
    struct sNumber
    {
        const char* mWhat;
        int mValue;
        int mExpected;
    };
    namespace T = KVNetTransport;
    const sNumber numbers[] = {
        {"TCP port", T::cTCPPort, 51321},
        {"discovery port", T::cDiscoveryPort, 51320},
        {"finder period, ms", T::cFinderPeriodMs, 1000},
        {"found unit's time to live, periods", T::cFoundUnitTimeToLive, 5},
        {"found units at most", T::cMaxFoundUnits, 256},
        {"connection ids", T::cMaxConnections, 70},
        {"keep-alive period, ms", T::cKeepAlivePeriodMs, 1000},
        {"aging period, ms", T::cAgingPeriodMs, 1000},
        {"time to live, agings", T::cTimeToLive, 30},
        {"low time to live, agings", T::cLowTimeToLive, 25},
        {"protocol version", T::cProtocolVersion, 3},
    };
    for (const sNumber& n : numbers)
        EXPECT_EQ(n.mValue, n.mExpected) << n.mWhat;
}

// The find strings the program broadcasts, one per kind of unit.
TEST(TransportNumbers, FindStrings)
{
    const char* const strings[][2] = {
        {UnitFind::cDedodUri, "ZEM Find"},
        {UnitFind::cSurface, "ZEM Surface Find"},
        {UnitFind::cGorritDedodUri, "Gorrit Dedoduri Find"},
        {UnitFind::cPEX, "PEX Find"},
        {UnitFind::cPallox, "Pallox Find"},
        {UnitFind::cLumbra, "Lumbra Find"},
        {UnitFind::cFennix, "Fennix Find"},
    };
    for (const auto& s : strings)
        EXPECT_STREQ(s[0], s[1]) << "row " << std::distance(strings, &s);
}
