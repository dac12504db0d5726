/*
 * Checks the first method of eleven per-strip runs against fixed numbers, and the name of the home
 * switch.
 */
#include "Surface/Protocol/BankSwitcherProtocol.h"

#include <gtest/gtest.h>

// The per-strip parameters of a bank switcher as the on-screen surface's
// strips link them: the method of strip index 0 of each.
TEST(BankSwitcherProtocol, PerStripParameters)
{
    namespace BSP = BankSwitcherProtocol;
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mExpected;
    };
    // The first six runs start 36 apart: 4905 + 36 = 4941, then 4977 and so on to 5085. A run of
    // more than 36 strips would reach into the numbers of the next one.
    const sCase cases[] = {
        {"pre/post key", BSP::Method(BSP::P_PRE_KEY), 4905},
        {"pre indication", BSP::Method(BSP::P_PRE_ICON), 4941},
        {"pre/post mode", BSP::Method(BSP::P_PRE_POST_MODE), 4977},
        {"mix-assign key", BSP::Method(BSP::P_ASSIGN_KEY), 5013},
        {"mix-assign indication", BSP::Method(BSP::P_ASSIGN_ICON), 5049},
        {"mix-assign mode", BSP::Method(BSP::P_ASSIGN_MODE), 5085},
        {"rotary function", BSP::Method(BSP::P_ROTARY_TYPE), 5555},
        {"peak indication", BSP::Method(BSP::P_STRIP_PEAK), 5480},
        {"name text", BSP::Method(BSP::P_TEXT), 5330},
        {"channel type", BSP::Method(BSP::P_CHANNEL_TYPE), 5438},
        {"display colour", BSP::Method(BSP::P_COLOUR), 5366},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mExpected) << c.mWhat;
    // SurfacePanelProtocol spells the same text as cHomeSwitch, so the two have to change
    // together.
    EXPECT_STREQ(BSP::cHomeSwitchName, "Control Surface Home Switch");
}
