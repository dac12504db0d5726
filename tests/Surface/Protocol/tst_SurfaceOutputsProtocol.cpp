#include "Surface/Protocol/SurfaceOutputsProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

// The surface's AES output rate object: one byte at 4096, 0 44.1 kHz and
// 1 48 kHz with the converters in use, 2 96 kHz with them bypassed.
TEST(SurfaceOutputsProtocol, AESSampleRateNameParameterAndValues)
{
    namespace R = SurfaceOutputsProtocol::AESSampleRate;
    EXPECT_STREQ(SurfaceOutputsProtocol::cAESSampleRateName, "Surface AES Sample Rate");
    const ParameterFamilyChecks::sExpected expected[] = {{4096, 1, 1}};
    ParameterFamilyChecks::ExpectRows(R::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(R::cFamilies);
    EXPECT_EQ(R::cNumberOfParameters, 1);
    EXPECT_EQ(ParameterFamily::Method(R::eRate, 0), 4096);
    EXPECT_FALSE(ParameterFamily::Decode<R::eFamily>(4097));
    EXPECT_EQ(eAESSampleRate44k1, 0);
    EXPECT_EQ(eAESSampleRate48k, 1);
    EXPECT_EQ(eAESSampleRate96k, 2);
}
