#include "DedodUri/Protocol/DigitalIOProtocol.h"
#include "DedodUri/Protocol/DravexProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

// The AES XLR card's settings object: the output sample rate at 4096, the
// SRC bypass of input pairs 1 to 3 at 4097 to 4099, one byte each.
TEST(AESXLRCardProtocol, NameAndParameters)
{
    namespace A = AESXLRCardProtocol;
    EXPECT_STREQ(A::cNameFormat, "Port B Plus AES Option Card, %02d");
    const ParameterFamilyChecks::sExpected expected[] = {
        {4096, 1, 1}, // output sample rate
        {4097, 3, 1}, // SRC bypass, one per input pair
    };
    ParameterFamilyChecks::ExpectRows(A::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(A::cFamilies);
    EXPECT_EQ(A::cNumberOfParameters, 4);
    EXPECT_EQ(A::cNumberOfInputPairs, 3);
    // Socket s of the card: pair s / 2, so socket 5 is at 4097 + 2.
    EXPECT_EQ(ParameterFamily::Method(A::eSRCBypass, 5 / 2), 4099);
    EXPECT_FALSE(ParameterFamily::Contains(A::eSRCBypass, 3));
}

// The digital inputs' and outputs' status objects: one byte at 4096, the
// converter bypass of an input, the sample rate of an output.
TEST(DigitalIOProtocol, NamesAndParameters)
{
    EXPECT_STREQ(DravexAudioProtocol::cDigitalInputNamePattern, "DedodUri Dravex Digital Input, Number %02d");
    EXPECT_STREQ(DravexAudioProtocol::cDigitalOutputNamePattern, "DedodUri Dravex Digital Output, Number %02d");
    const ParameterFamilyChecks::sExpected input[] = {{4096, 1, 1}};
    ParameterFamilyChecks::ExpectRows(DigitalInputProtocol::cFamilies, input);
    EXPECT_EQ(DigitalInputProtocol::cNumberOfParameters, 1);
    const ParameterFamilyChecks::sExpected output[] = {{4096, 1, 1}};
    ParameterFamilyChecks::ExpectRows(DigitalOutputProtocol::cFamilies, output);
    EXPECT_EQ(DigitalOutputProtocol::cNumberOfParameters, 1);
    EXPECT_FALSE(ParameterFamily::Decode<DigitalInputProtocol::eFamily>(4097));
}
