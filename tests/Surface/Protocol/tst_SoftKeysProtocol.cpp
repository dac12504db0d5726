#include "Surface/Protocol/SoftKeysProtocol.h"

#include <gtest/gtest.h>

TEST(SoftKeysProtocol, NamesAndState)
{
    EXPECT_EQ(SoftKeysProtocol::SwitchName(1), "Control Surface User 01 Switch");
    EXPECT_EQ(SoftKeysProtocol::SwitchName(24), "Control Surface User 24 Switch");
    EXPECT_EQ(SoftKeysProtocol::LEDName(12), "Control Surface User 12 LED");
    EXPECT_EQ(SoftKeysProtocol::P_STATE, 4096);
}
