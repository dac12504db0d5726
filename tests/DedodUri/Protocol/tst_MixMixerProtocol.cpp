/*
 * Pins the mix mixer's method numbers, so that a shift in its family table shows up as a failing
 * test. Rows of base, count and payload are compared with cFamilies, a round trip checks that
 * Decode undoes Method, and chosen Method results are compared with literals. Those literals are
 * written as base plus stride times index, so they do not lean on the table under test.
 */
#include "DedodUri/Protocol/MixMixerProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace MMP = MixMixerProtocol;

TEST(MixMixerProtocol, NameAndCounts)
{
    EXPECT_STREQ(MMP::cName, "Mix Mixer");
    // The total spans the whole table: the last family starts at 44856 and holds 64, so 44920 -
    // 4096 = 40824.
    EXPECT_EQ(MMP::cNumberOfParameters, 40824);
    EXPECT_EQ(MMP::cNumberOfMixes, 64);
    EXPECT_EQ(MMP::cNumberOfDCAs, 32);
}

TEST(MixMixerProtocol, Families_BaseCountAndPayload)
{
    // clang-format off
    const ParameterFamilyChecks::sExpected expected[] = {
        {4096, 4096, 2}, {8192, 64, 2}, {8256, 64, 1}, {8320, 64, 1}, {8384, 64, 1}, {8448, 64, 2},
        {8512, 64, 2}, {8576, 64, 1}, {8640, 64, 2}, {8704, 64, 2}, {8768, 64, 2},
        {8832, 4096, 1}, {12928, 4096, 1}, {17024, 4096, 2}, {21120, 4096, 2},
        {25216, 4096, 1}, {29312, 4096, 1}, {33408, 4096, 2}, {37504, 4096, 2},
        {41600, 640, 1}, {42240, 2048, 1}, {44288, 60, 2}, {44348, 60, 2},
        {44408, 64, 1}, {44472, 64, 1}, {44536, 64, 1}, {44600, 64, 1}, {44664, 64, 1}, {44728, 64, 1},
        {44792, 64, 1}, {44856, 64, 2},
    };
    // clang-format on
    ParameterFamilyChecks::ExpectRows(MMP::cFamilies, expected);
}

TEST(MixMixerProtocol, Decode_InvertsMethodOverEveryFamily)
{
    ParameterFamilyChecks::ExpectRoundTrips(MMP::cFamilies);
    EXPECT_FALSE(ParameterFamily::Decode<MMP::eFamily>(PARAMETER_BASE - 1));
    // First number past the last family, 4096 + 40824 = 44920. The sum is an int, hence the cast
    // back to UWORD.
    EXPECT_FALSE(ParameterFamily::Decode<MMP::eFamily>(UWORD(PARAMETER_BASE + MMP::cNumberOfParameters)));
}

// The methods the surface strips and the remote links address today.
TEST(MixMixerProtocol, Method_AsTheStripsAndRemoteLinksAddressThem)
{
    // Unequal indices make swapped arguments visible. They must stay const: the braces below
    // accept the int sums as UWORD because they are constants that fit.
    const UBYTE m = 9;
    const UBYTE e = 5;
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mLiteral;
    };
    // Which index takes the stride depends on the family. Matrix on strides by mix, 25216 + 64 * 9
    // + 5 = 25797, but DCA assign strides by DCA, 42240 + 64 * 3 + 9 = 42441.
    const sCase cases[] = {
        {"fader", ParameterFamily::Method(MMP::eFader, m), 0x2000 + m},
        {"mute", ParameterFamily::Method(MMP::eMute, m), 0x2040 + m},
        {"muted by DCA", ParameterFamily::Method(MMP::eMutedByDCA, m), 0xAD78 + m},
        {"DCA 3 assign", ParameterFamily::Method(MMP::eDCAAssign, m, 3), 0xA500 + 64 * 3 + m},
        {"wedge", ParameterFamily::Method(MMP::eWedge, m), 0xADB8 + m},
        {"IEM", ParameterFamily::Method(MMP::eIEM, m), 0xADF8 + m},
        {"matrix on", ParameterFamily::Method(MMP::eMatrixOn, m, e), 0x6280 + 64 * m + e},
        {"matrix pre", ParameterFamily::Method(MMP::eMatrixPre, m, e), 0x7280 + 64 * m + e},
        {"matrix gain", ParameterFamily::Method(MMP::eMatrixGain, m, e), 0x8280 + 64 * m + e},
        {"matrix pan", ParameterFamily::Method(MMP::eMatrixPan, m, e), 0x9280 + 64 * m + e},
        {"PAFL 1", ParameterFamily::Method(MMP::ePAFL, m, 1), 0xA280 + 10 * m + 1},
        {"raw gain to bus 2", ParameterFamily::Method(MMP::eRawGain, m, 2), 4096 + 64 * 2 + m},
        {"main 3 PAFL 4 right", ParameterFamily::Method(MMP::eMainPAFLRight, 3, 4), 44348 + 10 * 3 + 4},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
}
