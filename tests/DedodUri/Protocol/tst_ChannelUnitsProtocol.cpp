#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

TEST(DelayProtocol, NamesAndParameters)
{
    EXPECT_EQ(DelayProtocol::InputChannelName(7), "Delay, Input Channel 07");
    EXPECT_EQ(DelayProtocol::InputChannelName(128), "Delay, Input Channel 128");
    EXPECT_EQ(DelayProtocol::MixChannelName("Stereo Aux", 2, "Left"), "Mix Delay, Stereo Aux Channel 02 Left");
    EXPECT_EQ(DelayProtocol::PFLLeftName(1), "PFL 01 Delay Left");
    EXPECT_STREQ(DelayProtocol::cPFLRightNamePattern, "PFL %02d Delay Right");
    EXPECT_STREQ(DelayProtocol::cMixChannelIntermediatePattern, "Delay, Mix Channel %02d - Intermediate");
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 1, 2}, {0x1001, 1, 1}, {0x1002, 1, 1}};
    ParameterFamilyChecks::ExpectRows(DelayProtocol::cFamilies, expected);
    EXPECT_EQ(DelayProtocol::cNumberOfParameters, 3);
}

TEST(DigitalAttenuatorProtocol, NamesAndParameters)
{
    EXPECT_EQ(DigitalAttenuatorProtocol::InputChannelName(12), "Digital Attenuator Input Channel 12");
    EXPECT_EQ(DigitalAttenuatorProtocol::MixChannelName("Mono Group", 8, ""),
              "Digital Attenuator, Mono Group Channel 08 ");
    EXPECT_EQ(DigitalAttenuatorProtocol::TalkToPAFLName(2), "External Talk To PAFL Digital Attenuator 02");
    EXPECT_STREQ(DigitalAttenuatorProtocol::cTalkbackName, "Talkback Digital Attenuator");
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 1, 2}, {0x1001, 1, 1}, {0x1002, 1, 1}};
    ParameterFamilyChecks::ExpectRows(DigitalAttenuatorProtocol::cFamilies, expected);
    EXPECT_EQ(DigitalAttenuatorProtocol::cNumberOfParameters, 3);
}
