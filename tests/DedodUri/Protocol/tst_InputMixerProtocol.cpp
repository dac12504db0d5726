/*
 * Pins the input mixer's method map, in which per-input settings and input-by-bus tables share one
 * 16-bit number space. The tests approach the same family table from three sides: its literal
 * rows, the round trip between Method and Decode with the numbers just outside the table, and the
 * addresses an input strip uses. A family that grows or moves shifts those behind it, which shows
 * up in the rows and in the strip's addresses.
 */
#include "DedodUri/Protocol/InputMixerProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

namespace IMP = InputMixerProtocol;

TEST(InputMixerProtocol, NameAndCounts)
{
    EXPECT_STREQ(IMP::cName, "Input Mixer");
    // The last family starts at 0xEC00 and has 64 methods, so the map ends before 0xEC40, and
    // 0xEC40 - 0x1000 = 56384.
    EXPECT_EQ(IMP::cNumberOfParameters, 56384);
    EXPECT_EQ(IMP::cNumberOfInputs, 128);
}

TEST(InputMixerProtocol, Families_BaseCountAndPayload)
{
    // clang-format off
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 8192, 2}, {0x3000, 128, 2}, {0x3080, 128, 1}, {0x3100, 128, 1}, {0x3180, 128, 1},
        {0x3200, 128, 2}, {0x3280, 128, 2}, {0x3300, 128, 1}, {0x3380, 128, 2}, {0x3400, 128, 2},
        {0x3480, 128, 2}, {0x3500, 1280, 1}, {0x3A00, 8192, 1}, {0x5A00, 8192, 1}, {0x7A00, 8192, 1},
        {0x9A00, 8192, 2}, {0xBA00, 8192, 2}, {0xDA00, 4096, 1}, {0xEA00, 128, 1}, {0xEA80, 128, 1},
        {0xEB00, 128, 1}, {0xEB80, 64, 1}, {0xEBC0, 64, 1}, {0xEC00, 64, 1},
    };
    // clang-format on
    ParameterFamilyChecks::ExpectRows(IMP::cFamilies, expected);
}

TEST(InputMixerProtocol, Decode_InvertsMethodOverEveryFamily)
{
    ParameterFamilyChecks::ExpectRoundTrips(IMP::cFamilies);
    // The nearest numbers on either side, 0x0FFF and 0xEC40, must decode to nothing, which catches
    // a bound that is off by one.
    EXPECT_FALSE(ParameterFamily::Decode<IMP::eFamily>(PARAMETER_BASE - 1));
    EXPECT_FALSE(ParameterFamily::Decode<IMP::eFamily>(UWORD(PARAMETER_BASE + IMP::cNumberOfParameters)));
}

// The methods an input strip links today.
TEST(InputMixerProtocol, Method_AsTheInputStripAddressesThem)
{
    // The indexes differ so that exchanged arguments show: group on is 64 * 7 + 12 = 460 past its
    // base, but 64 * 12 + 7 = 775 if swapped. They must stay compile-time constants, because the
    // braces below would otherwise reject narrowing the int sums to UWORD.
    const UBYTE n = 7;
    const UBYTE m = 12;
    const UBYTE d = 3;
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mLiteral;
    };
    // Bus tables advance by 64 per input and DCA groups by 32, so input 7 in group 3 is 0xDA00 +
    // 227. All aux on has no input dimension, hence its first index of 0.
    const sCase cases[] = {
        {"main gain", ParameterFamily::Method(IMP::eMainGain, n), 0x3000 + n},
        {"main on", ParameterFamily::Method(IMP::eMainOn, n), 0x3080 + n},
        {"main mono on", ParameterFamily::Method(IMP::eMainMonoOn, n), 0x3100 + n},
        {"mute", ParameterFamily::Method(IMP::eMute, n), 0x3180 + n},
        {"muted by DCA", ParameterFamily::Method(IMP::eMutedByDCA, n), 0xEA00 + n},
        {"image control 1", ParameterFamily::Method(IMP::eImageControl1, n), 0x3200 + n},
        {"image control 2", ParameterFamily::Method(IMP::eImageControl2, n), 0x3280 + n},
        {"LCR mode", ParameterFamily::Method(IMP::eLCRModeSetting, n), 0x3300 + n},
        {"divergence", ParameterFamily::Method(IMP::eDivergence, n), 0x3380 + n},
        {"LFE send", ParameterFamily::Method(IMP::eLFESend, n), 0x3400 + n},
        {"non-LFE level", ParameterFamily::Method(IMP::eNonLFELevel, n), 0x3480 + n},
        {"group on", ParameterFamily::Method(IMP::eGroupOn, n, m), 0x3A00 + 64 * n + m},
        {"send level", ParameterFamily::Method(IMP::eSendLevel, n, m), 0x9A00 + 64 * n + m},
        {"aux on", ParameterFamily::Method(IMP::eAuxOn, n, m), 0x5A00 + 64 * n + m},
        {"aux pre", ParameterFamily::Method(IMP::eAuxPre, n, m), 0x7A00 + 64 * n + m},
        {"aux pan", ParameterFamily::Method(IMP::eAuxPan, n, m), 0xBA00 + 64 * n + m},
        {"in DCA group", ParameterFamily::Method(IMP::eInDCAGroup, n, d), 0xDA00 + 32 * n + d},
        {"wedge on", ParameterFamily::Method(IMP::eWedgeOn, n), 0xEA80 + n},
        {"IEM on", ParameterFamily::Method(IMP::eIEMOn, n), 0xEB00 + n},
        {"all aux on", ParameterFamily::Method(IMP::eAllAuxOn, 0, m), 0xEBC0 + m},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
}
