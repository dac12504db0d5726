/*
 * Pins the method numbers of the FX return, FX send, DCA, main PAFL and monitor protocols. Each
 * test compares the object's name, its parameter total and its family rows with literals. Where
 * single methods matter to a caller, Method is also compared with a number worked out by hand from
 * base, stride and indices, which catches swapped indices that a round trip alone could let
 * through.
 */
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

namespace FRP = FXReturnMixerProtocol;
namespace FSP = FXSendMixerProtocol;
namespace DCP = DCALevelsAndMutesProtocol;
namespace MPG = MainPAFLGainsProtocol;

namespace
{
// One method as the protocol computes it beside the number it must equal; mWhat names the row when
// they differ.
struct sMethodCase
{
    const char* mWhat;
    UWORD mMethod;
    UWORD mLiteral;
};

// Shared by the FX return and FX send tests. EXPECT_EQ does not stop the loop, so one run reports
// each row that is wrong.
void ExpectMethods(std::initializer_list<sMethodCase> cases)
{
    for (const sMethodCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
}
}

TEST(FXReturnMixerProtocol, NameFamiliesAndRoundTrips)
{
    EXPECT_STREQ(FRP::cName, "FX Return Mixer");
    // The last family starts at 18272 and holds 64, so the numbers end before 18336, and 18336 -
    // 4096 = 14240.
    EXPECT_EQ(FRP::cNumberOfParameters, 14240);
    EXPECT_EQ(FRP::cNumberOfChannels, 32);
    // clang-format off
    const ParameterFamilyChecks::sExpected expected[] = {
        {4096, 2048, 2}, {6144, 32, 2}, {6176, 32, 1}, {6208, 32, 1}, {6240, 32, 1}, {6272, 32, 2},
        {6304, 32, 2}, {6336, 32, 1}, {6368, 32, 2}, {6400, 32, 2}, {6432, 32, 2}, {6464, 320, 1},
        {6784, 2048, 1}, {8832, 2048, 1}, {10880, 2048, 1}, {12928, 2048, 2}, {14976, 2048, 2},
        {17024, 1024, 1}, {18048, 32, 1}, {18080, 32, 1}, {18112, 32, 1}, {18144, 64, 1}, {18208, 64, 1},
        {18272, 64, 1},
    };
    // clang-format on
    ParameterFamilyChecks::ExpectRows(FRP::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(FRP::cFamilies);
    // 4096 + 14240 = 18336 is the first number after the last family and must not decode.
    EXPECT_FALSE(ParameterFamily::Decode<FRP::eFamily>(UWORD(PARAMETER_BASE + FRP::cNumberOfParameters)));

    // As the remote links and the FX return strips address return channel c.
    const UBYTE c = 6;
    const UBYTE m = 11;
    // These two-index families stride by return channel: send level is 12928 + 64 * 6 + 11 =
    // 13323, and DCA 5 is 17024 + 32 * 6 + 5 = 17221. The strides differ, 10 for PAFL, 64 for
    // mixes and 32 for DCAs.
    ExpectMethods({
        {"main gain", ParameterFamily::Method(FRP::eMainGain, c), 0x1800 + c},
        {"IEM on", ParameterFamily::Method(FRP::eIEMOn, c), 0x46C0 + c},
        {"PAFL 3", ParameterFamily::Method(FRP::ePAFLOn, c, 3), 0x1940 + 10 * c + 3},
        {"group on", ParameterFamily::Method(FRP::eGroupOn, c, m), 0x1A80 + 64 * c + m},
        {"send level", ParameterFamily::Method(FRP::eSendLevel, c, m), 0x3280 + 64 * c + m},
        {"aux pan", ParameterFamily::Method(FRP::eAuxPan, c, m), 0x3A80 + 64 * c + m},
        {"DCA 5", ParameterFamily::Method(FRP::eInDCAGroup, c, 5), 0x4280 + 32 * c + 5},
    });
}

TEST(FXSendMixerProtocol, NameFamiliesAndRoundTrips)
{
    EXPECT_STREQ(FSP::cName, "FX Send Mixer");
    // From 0x1000 up to the end of the last family, 0x12E0 + 16 = 4848, which is 752 numbers.
    EXPECT_EQ(FSP::cNumberOfParameters, 752);
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 16, 2}, {0x1010, 16, 1}, {0x1020, 160, 1}, {4288, 512, 1},
        {0x12C0, 16, 1}, {0x12D0, 16, 1}, {0x12E0, 16, 1},
    };
    ParameterFamilyChecks::ExpectRows(FSP::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(FSP::cFamilies);

    // A DCA assignment numbers the sends within each DCA.
    const UBYTE s = 9;
    // PAFL strides by send, 4128 + 10 * 9 + 2 = 4220, while the DCA assignment strides by DCA,
    // 4288 + 16 * 7 + 9 = 4409. The FX return's DCA family is laid out the other way round.
    ExpectMethods({
        {"PAFL 2", ParameterFamily::Method(FSP::ePAFL, s, 2), 0x1020 + 10 * s + 2},
        {"DCA 7", ParameterFamily::Method(FSP::eDCAAssign, s, 7), 0x10C0 + 16 * 7 + s},
        {"wedge", ParameterFamily::Method(FSP::eWedge, s), 0x12D0 + s},
    });
}

TEST(DCALevelsAndMutesProtocol, NameFamiliesAndRoundTrips)
{
    EXPECT_STREQ(DCP::cName, "DCA Levels and Mutes");
    // The last family ends before 0x11B2 + 32 = 4562, and 4562 - 4096 = 466.
    EXPECT_EQ(DCP::cNumberOfParameters, 466);
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 32, 2}, {0x1020, 32, 1}, {0x1040, 320, 1}, {0x1180, 10, 1}, {0x118A, 10, 1},
        {0x1194, 10, 1}, {0x119E, 10, 1}, {0x11A8, 10, 1},  {0x11B2, 32, 1},
    };
    ParameterFamilyChecks::ExpectRows(DCP::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(DCP::cFamilies);
    // The highest DCA and bus together give offset 10 * 31 + 9 = 319, the last of the 320 numbers,
    // just below the next family at 0x1180.
    EXPECT_EQ(ParameterFamily::Method(DCP::ePAFL, 31, 9), 0x1040 + 10 * 31 + 9);
}

TEST(MainPAFLGainsAndMonitorProtocols, NamesAndFamilies)
{
    EXPECT_STREQ(MPG::cName, "Main PAFL Gains");
    EXPECT_EQ(MPG::cNumberOfParameters, 120);
    // Two blocks of 60, with ten numbers to each main, so main 3 on bus 4 sits at offset 34 in
    // either block. The second block starts at 4096 + 60 = 0x103C.
    const ParameterFamilyChecks::sExpected gains[] = {{0x1000, 60, 2}, {0x103C, 60, 2}};
    ParameterFamilyChecks::ExpectRows(MPG::cFamilies, gains);
    ParameterFamilyChecks::ExpectRoundTrips(MPG::cFamilies);
    // Main 3 on PAFL bus 4, as the mix mixer links it.
    EXPECT_EQ(ParameterFamily::Method(MPG::eRight, 3, 4), 0x103C + 34);

    EXPECT_STREQ(MonitorMixerProtocol::cName, "Monitor Mixer");
    EXPECT_EQ(MonitorMixerProtocol::cNumberOfParameters, 8);
    const ParameterFamilyChecks::sExpected monitor[] = {
        {0x1000, 1, 2}, {0x1001, 1, 1}, {0x1002, 1, 2}, {0x1003, 1, 1}, {0x1004, 2, 2}, {0x1006, 1, 1}, {0x1007, 1, 1},
    };
    ParameterFamilyChecks::ExpectRows(MonitorMixerProtocol::cFamilies, monitor);
    ParameterFamilyChecks::ExpectRoundTrips(MonitorMixerProtocol::cFamilies);

    EXPECT_STREQ(MonitorManagerProtocol::cName, "Monitor Manager");
    EXPECT_EQ(MonitorManagerProtocol::cNumberOfParameters, 2);
    const ParameterFamilyChecks::sExpected manager[] = {{0x1000, 2, 4}};
    ParameterFamilyChecks::ExpectRows(MonitorManagerProtocol::cFamilies, manager);
}
