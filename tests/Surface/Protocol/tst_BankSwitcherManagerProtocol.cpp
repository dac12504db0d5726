/*
 * Pins the manager's object name and ten of its method numbers to literals, so that a parameter
 * inserted or moved in the protocol's list shows up as a changed number.
 */
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"

#include <gtest/gtest.h>

namespace BSM = BankSwitcherManagerProtocol;

// The numbers the surface's control links, soft keys, copy/paste
// interpreter, show sections and the surface discovery link today.
TEST(BankSwitcherManagerProtocol, NameAndMethods)
{
    EXPECT_STREQ(BSM::cName, "Bank Switcher Manager");
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mLiteral;
    };
    const sCase cases[] = {
        {"PAFL to select", BSM::Method(BSM::P_PAFL_TO_SELECT), 4097},
        {"input PAFL to mix", BSM::Method(BSM::P_INPUT_PAFL_TO_MIX), 4098},
        {"mix PAFL to mix", BSM::Method(BSM::P_MIX_PAFL_TO_MIX), 4099},
        {"selected channel", BSM::Method(BSM::P_SELECTED_CHANNEL), 4101},
        {"selected mix", BSM::Method(BSM::P_SELECTED_MIX), 4102},
        {"reset freeze", BSM::Method(BSM::P_RESET_FREEZE), 0x1007},
        {"selector unlock", BSM::Method(BSM::P_SELECTOR_UNLOCK), 4107},
        {"PAFL bus", BSM::Method(BSM::P_PAFL_BUS), 4117},
        {"spill mode", BSM::Method(BSM::P_SPILL_MODE), 4120},
        {"spill channel", BSM::Method(BSM::P_SPILL_CHANNEL), 4126},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
    // Counted from 4096, 31 parameters end at 4126, the spill channel's number above. A parameter
    // appended behind it changes this count while the ten rows still pass.
    EXPECT_EQ(BSM::cNumberOfParameters, 31);
}
