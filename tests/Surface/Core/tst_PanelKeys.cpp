#include "BankTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Panel/cLayerSwitchDriver.h"
#include "Surface/Core/Panel/cSwitchDriver.h"

#include <gtest/gtest.h>

class PanelKeys : public cBankFixture
{
};

namespace PanelKeysTest
{
struct sKeyOptions
{
    bool mLatching;
    bool mPressOnlySwitchesOn;
    bool mLedInverted;
    UBYTE mHoldCount;
};

struct sPollCase
{
    const char* mName;
    sKeyOptions mOptions;
    UBYTE mInitial;
    // The key level at each poll, and the value read after it.
    std::vector<bool> mLevels;
    std::vector<UBYTE> mValues;
};
} // namespace PanelKeysTest

using PanelKeysTest::sPollCase;

TEST(SwitchDriver, ReadsEachPoll_AsItsOptionsSay)
{
    const std::vector<bool> held30(30, true);
    std::vector<UBYTE> holdValues(30, 0);
    for (size_t poll = 25; poll < holdValues.size(); ++poll)
        holdValues[poll] = 1; // 25 polls after the press
    std::vector<bool> shortHold(10, true);
    shortHold.push_back(false);
    const std::vector<sPollCase> cases = {
        {"momentary", {false, false, false, 0}, 0, {true, true, false}, {1, 1, 0}},
        {"latching toggles per press", {true, false, false, 0}, 0, {true, true, false, true, false}, {1, 1, 1, 0, 0}},
        {"radio member lit ignores presses", {true, true, false, 0}, 1, {true, false, true}, {1, 1, 1}},
        {"radio member dark switches on", {true, true, false, 0}, 0, {true, false}, {1, 1}},
        {"hold key", {true, false, false, 25}, 0, held30, holdValues},
        {"hold key released early", {true, false, false, 25}, 0, shortHold, std::vector<UBYTE>(11, 0)},
    };
    for (const sPollCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cOfflineSwitchLEDBoard board;
        cSwitchDriver key(nullptr, &board, 3, 0x10, 7, 0x02, c.mOptions.mLatching, c.mOptions.mPressOnlySwitchesOn,
                          c.mOptions.mLedInverted, c.mOptions.mHoldCount);
        key.WriteSwitch(c.mInitial);
        std::vector<UBYTE> values;
        for (bool level : c.mLevels)
        {
            board.SetSwitchLevel(3, 0x10, level);
            values.push_back(key.ReadSwitch());
        }
        EXPECT_EQ(values, c.mValues);
        if (c.mOptions.mLatching)
            EXPECT_EQ(board.IsLedLit(7, 0x02), values.back() == 1);
    }
}

TEST(SwitchDriver, LedInversionEnableAndWrites)
{
    cOfflineSwitchLEDBoard board;
    cSwitchDriver inverted(nullptr, &board, 0, 1, 4, 1, true, false, true, 0);
    inverted.UpdateLED();
    EXPECT_TRUE(board.IsLedLit(4, 1)); // lit while the value is 0
    inverted.WriteSwitch(1);
    EXPECT_FALSE(board.IsLedLit(4, 1));

    cSwitchDriver latching(nullptr, &board, 1, 1, 5, 1, true, false, false, 0);
    latching.WriteSwitch(1);
    EXPECT_TRUE(board.IsLedLit(5, 1));
    latching.SetEnabled(false);
    EXPECT_FALSE(board.IsLedLit(5, 1));
    board.SetSwitchLevel(1, 1, true);
    EXPECT_EQ(latching.ReadSwitch(), 1); // presses are not read while disabled
    board.SetSwitchLevel(1, 1, false);
    latching.SetEnabled(true);
    EXPECT_TRUE(board.IsLedLit(5, 1));

    cSwitchDriver momentary(nullptr, &board, 2, 1, 6, 1, false, false, false, 0);
    momentary.WriteSwitch(1);
    EXPECT_EQ(momentary.GetValue(), 0);
    EXPECT_FALSE(board.IsLedLit(6, 1));

    // Keys beyond the board's switch image never read as held, and a key
    // without an LED lights nothing.
    const int writes = board.GetLedWrites();
    cSwitchDriver offImage(nullptr, &board, 52, 1, iSwitchLEDBoard::cNoLED, 1, false, false, false, 0);
    board.SetSwitchLevel(52, 1, true);
    EXPECT_EQ(offImage.ReadSwitch(), 0);
    EXPECT_EQ(board.GetLedWrites(), writes);
}

TEST_F(PanelKeys, MomentaryKeyObjectSendsThePressAndTheRelease)
{
    cSwitchDriver key("Test Momentary Key", &mBoard, 0, 1, 0, 1, false, false, false, 0);
    cProbeObject probe("probe");
    Subscribe(*key.GetAudioObject(), probe, 4096, M_SWITCH_VALUE);
    Tick(); // the first tick only samples
    Press(0);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}, {4096, 0}}));
}

// A momentary key held by a linked control (the on-screen key) reads as held
// until that control lets go, as a key held on the board does: its object
// sends the press and the release as they were written, and nothing between
// them, while a press on the board meanwhile changes nothing.
TEST_F(PanelKeys, MomentaryKeyHeldByALinkedControlStaysHeldUntilLetGo)
{
    cSwitchDriver key("Test Momentary Key", &mBoard, 0, 1, 4, 1, false, false, false, 0);
    cProbeObject probe("probe");
    Subscribe(*key.GetAudioObject(), probe, 4096, M_SWITCH_VALUE);
    Tick(); // the first tick only samples
    Send(*key.GetAudioObject(), M_SWITCH_VALUE, {1});
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}}));
    EXPECT_EQ(key.GetValue(), 1);
    EXPECT_TRUE(mBoard.IsLedLit(4, 1));
    Press(0);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}}));

    Send(*key.GetAudioObject(), M_SWITCH_VALUE, {0});
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}, {4096, 0}}));
    EXPECT_EQ(key.GetValue(), 0);
    EXPECT_FALSE(mBoard.IsLedLit(4, 1));
    // The board's key is read again as before.
    probe.ClearReceived();
    Press(0);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}, {4096, 0}}));
}

// A momentary key held by a writer that goes without letting go (its
// object deleted, or its unit's connection ended) is let go, as if it had
// written 0; another object's going changes nothing.
TEST_F(PanelKeys, MomentaryKeyHeldByAWriterThatGoes_IsLetGo)
{
    constexpr UWORD cUnit = 7;
    constexpr UWORD cWriter = 0x1234;
    cSwitchDriver key("Test Momentary Key", &mBoard, 0, 1, 4, 1, false, false, false, 0);
    cProbeObject probe("probe");
    Subscribe(*key.GetAudioObject(), probe, 4096, M_SWITCH_VALUE);
    Tick(); // the first tick only samples
    const UWORD handle = key.GetAudioObject()->GetHandle();
    const auto hold = [&](UWORD connection) {
        const UBYTE pressed = 1;
        Post(handle, M_SWITCH_VALUE, &pressed, 1, cWriter, connection);
        Pump();
        Tick();
    };
    hold(cUnit);
    // Others go: the writer's handle on another connection, another handle on its own.
    Post(handle, M_OBJECT_DELETED, nullptr, 0, cWriter, 0);
    Post(handle, M_OBJECT_DELETED, nullptr, 0, cWriter + 1, cUnit);
    Pump();
    gRegistryRouter->ConnectionTerminated(cUnit + 1);
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    EXPECT_EQ(key.GetValue(), 1);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}}));

    gRegistryRouter->ConnectionTerminated(cUnit);
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    EXPECT_EQ(key.GetValue(), 0);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}, {4096, 0}}));
    EXPECT_FALSE(mBoard.IsLedLit(4, 1));

    probe.ClearReceived();
    hold(cUnit);
    Post(handle, M_OBJECT_DELETED, nullptr, 0, cWriter, cUnit);
    Pump();
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    EXPECT_EQ(key.GetValue(), 0);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}, {4096, 0}}));
}

// An untouched key's object is off the message pump's tick list: a press, a
// hold, a value the strip logic writes and a value from the network each put
// it back, and what it reads then goes out as it did while it was read on
// every tick.
TEST_F(PanelKeys, AnUntouchedKeyRestsFromTheTicks_EveryKindOfChangeWakesIt)
{
    cSwitchDriver hold("Test Hold Key", &mBoard, 2, 0x08, 3, 1, true, false, false, 3);
    cLayerSwitchDriver layer("Test Layer Key", &mBoard, 5, 0x04, 9, 0x08);
    cProbeObject probe("probe");
    Subscribe(*hold.GetAudioObject(), probe, 4096, M_SWITCH_VALUE);
    Subscribe(*layer.GetAudioObject(), probe, 4097, M_SWITCH_VALUE);
    auto expectRest = [&](const char* after) {
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        EXPECT_FALSE(gRegistryRouter->IsTicked(hold.GetAudioObject())) << "after " << after;
        EXPECT_FALSE(gRegistryRouter->IsTicked(layer.GetAudioObject())) << "after " << after;
    };
    expectRest("the start");

    // Held through its count: switched on at the fourth poll, read while held.
    mBoard.SetSwitchLevel(2, 0x08, true);
    for (int poll = 0; poll < 3; ++poll)
        Tick();
    EXPECT_TRUE(Bytes(probe).empty());
    Tick();
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}}));
    mBoard.SetSwitchLevel(2, 0x08, false);
    expectRest("a hold");

    probe.ClearReceived();
    Press(5, 0x04);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4097, 1}}));
    expectRest("a press");

    probe.ClearReceived();
    hold.WriteSwitch(0);
    Tick();
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 0}}));
    expectRest("a write");

    probe.ClearReceived();
    Send(*layer.GetAudioObject(), M_SWITCH_VALUE, {0});
    EXPECT_EQ(layer.GetValue(), 0);
    expectRest("a value from the network");
    Press(5, 0x04);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4097, 0}, {4097, 1}}));
}

TEST_F(PanelKeys, LayerKeySendsOneMessagePerPress_EvenWhenLit)
{
    cLayerSwitchDriver key("Control Surface Fader Bank 01 Layer 01 Switch", &mBoard, 5, 0x04, 9, 0x08);
    cProbeObject probe("probe");
    Subscribe(*key.GetAudioObject(), probe, 4096, M_SWITCH_VALUE);
    Tick();

    // Held for several polls: one message, at the press.
    mBoard.SetSwitchLevel(5, 0x04, true);
    Tick();
    Tick();
    Tick();
    mBoard.SetSwitchLevel(5, 0x04, false);
    Tick();
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}}));
    EXPECT_TRUE(mBoard.IsLedLit(9, 0x08));

    // Pressing the lit key sends 1 again; it stays on.
    Press(5, 0x04);
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}, {4096, 1}}));
    EXPECT_EQ(key.GetValue(), 1);

    // Only a write of 0 turns it off (relayed, not echoed back as a press).
    probe.ClearReceived();
    Send(*key.GetAudioObject(), M_SWITCH_VALUE, {0});
    Tick();
    EXPECT_EQ(key.GetValue(), 0);
    EXPECT_FALSE(mBoard.IsLedLit(9, 0x08));
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 0}}));

    // Switched on from outside, then pressed: 1 once.
    probe.ClearReceived();
    Send(*key.GetAudioObject(), M_SWITCH_VALUE, {1});
    probe.ClearReceived();
    Press(5, 0x04);
    Tick();
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 1}}));
}

TEST_F(PanelKeys, LayerKeyReportsNothingOnItsFirstTick)
{
    cLayerSwitchDriver key("Layer Key", &mBoard, 1, 1, 1, 1);
    cProbeObject probe("probe");
    Subscribe(*key.GetAudioObject(), probe, 4096, M_SWITCH_VALUE);
    mBoard.SetSwitchLevel(1, 1, true);
    Tick(); // samples the press
    mBoard.SetSwitchLevel(1, 1, false);
    EXPECT_TRUE(Bytes(probe).empty());
    EXPECT_EQ(key.GetValue(), 1);
}
