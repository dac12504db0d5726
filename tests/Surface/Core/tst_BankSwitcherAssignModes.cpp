/*
 * Checks which modes a held mode or key lets open, and what the setters report back. The table
 * test runs the held action on a fresh object, presses one key and compares the answer with the
 * row, once for each of talkback, freeze and scene safe. Two plain tests then follow key releases
 * and the pre/post mode that two keys share.
 */
#include "Surface/Core/Banks/cBankSwitcherAssignModes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using tModes = cBankSwitcherAssignModes;

// A mode held on before a key is pressed, and whether that key opens its mode.
struct sExclusionCase
{
    const char* mName;
    // Runs on a new object before the tested press, so the three keys of a row start from the same
    // state and cannot affect one another.
    std::function<void(tModes&)> mHeld;
    bool mTalkbackOpens;
    bool mFreezeOpens;
    bool mSceneSafeOpens;
};

class BankSwitcherAssignModesExclusion : public testing::TestWithParam<sExclusionCase>
{
};

TEST_P(BankSwitcherAssignModesExclusion, KeyOpensItsModeOnlyWhenNoExcludingModeIsOn)
{
    const sExclusionCase& c = GetParam();
    const auto opens = [&c](bool (tModes::*press)(bool), bool (tModes::*isOn)() const) {
        tModes modes;
        c.mHeld(modes);
        const bool taken = (modes.*press)(true);
        // The setter's answer must match the getter: a refused press returns false and leaves the
        // mode off. Pressing the key of a mode that is already on returns true, as the Talkback,
        // Freeze and SceneSafe rows expect.
        EXPECT_EQ(taken, (modes.*isOn)());
        return taken;
    };
    EXPECT_EQ(opens(&tModes::SetTalkback, &tModes::IsTalkback), c.mTalkbackOpens);
    EXPECT_EQ(opens(&tModes::SetFreeze, &tModes::IsFreeze), c.mFreezeOpens);
    EXPECT_EQ(opens(&tModes::SetSceneSafe, &tModes::IsSceneSafe), c.mSceneSafeOpens);
}

INSTANTIATE_TEST_SUITE_P(
    HeldModes, BankSwitcherAssignModesExclusion,
    testing::Values(
        sExclusionCase{"Nothing", [](tModes&) {}, true, true, true},
        sExclusionCase{"Talkback", [](tModes& m) { m.SetTalkback(true); }, true, false, false},
        sExclusionCase{"Freeze", [](tModes& m) { m.SetFreeze(true); }, false, true, false},
        sExclusionCase{"SceneSafe", [](tModes& m) { m.SetSceneSafe(true); }, false, false, true},
        sExclusionCase{"Copy", [](tModes& m) { m.SetCopyPasteReset(tModes::eCopyKey, true); }, true, false, false},
        sExclusionCase{"Paste", [](tModes& m) { m.SetCopyPasteReset(tModes::ePasteKey, true); }, true, false, false},
        // Reset held opens freeze (a freeze reset) and scene safe alike.
        sExclusionCase{"Reset", [](tModes& m) { m.SetCopyPasteReset(tModes::eResetKey, true); }, true, true, true},
        sExclusionCase{"MixAssign", [](tModes& m) { m.SetMixAssign(true, true); }, true, true, true},
        sExclusionCase{"PrePost", [](tModes& m) { m.SetPrePost(false, true); }, true, true, true}),
    [](const testing::TestParamInfo<sExclusionCase>& info) { return std::string(info.param.mName); });

TEST(BankSwitcherAssignModes, ReleasesEndFreezeAndSceneSafeButNotTalkbackUnderThem)
{
    tModes modes;
    ASSERT_TRUE(modes.SetFreeze(true));
    EXPECT_FALSE(modes.SetTalkback(false)) << "talkback's key is ignored while freeze is on";
    // A held copy key stops freeze from opening, as the Copy row shows, but must not stop its
    // release.
    modes.SetCopyPasteReset(tModes::eCopyKey, true);
    EXPECT_TRUE(modes.SetFreeze(false)) << "a release always ends the mode";
    EXPECT_FALSE(modes.IsFreeze());
}

TEST(BankSwitcherAssignModes, PrePostTellsOnlyWhenTheModeAsAWholeTurns)
{
    tModes modes;
    EXPECT_TRUE(modes.SetPrePost(true, true));
    EXPECT_FALSE(modes.SetPrePost(false, true)) << "already on through the left key";
    // The mode is on while either key holds it, so one release of two changes nothing and returns
    // false.
    EXPECT_FALSE(modes.SetPrePost(true, false)) << "still on through the middle key";
    EXPECT_TRUE(modes.IsPrePost());
    EXPECT_TRUE(modes.SetPrePost(false, false));
    EXPECT_FALSE(modes.IsPrePost());

    modes.SetMixAssign(false, true);
    EXPECT_TRUE(modes.IsMixAssign());
    // Reset counts both as one of the three copy, paste and reset keys and as itself.
    modes.SetCopyPasteReset(tModes::eResetKey, true);
    EXPECT_TRUE(modes.IsCopyPasteResetHeld());
    EXPECT_TRUE(modes.IsResetHeld());
}
} // namespace
