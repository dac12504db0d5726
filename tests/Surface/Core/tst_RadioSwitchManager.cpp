/*
 * Presses keys on an offline board and sends messages to a radio group, then compares the lit
 * LEDs, the current and previous index and the messages a probe hears. Build() makes the keys
 * before the group, which finds them by name, then runs a pump and a tick to link them before the
 * probe subscribes. In the probe's lists 4096 carries the current index and 4099 a reported press.
 * The last test needs no group: it checks how a rotary tells a watcher whether it has listeners.
 */
#include "BankTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "Surface/Core/Panel/cContinuousControllerWithDeltaAndInformWatch.h"
#include "Surface/Core/Panel/cRadioSwitchManager.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"
#include "Surface/Core/Panel/cSwitchDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace RadioSwitchTest
{
// The keys and the group share this format, and the linking depends on it. Numbers start at 1, so
// key index 0 is "Test Radio Key 01".
constexpr const char* cKeyFormat = "Test Radio Key %02d";

} // namespace RadioSwitchTest

using RadioSwitchTest::cKeyFormat;

// Real keys on the offline board (latching, toggling on each press; key i at
// switch byte i and LED byte i), linked to the group by name.
class RadioSwitchManager : public cBankFixture
{
protected:
    void SetUp() override
    {
        cBankFixture::SetUp();
        mProbe = std::make_unique<cProbeObject>("probe", 8);
    }
    // Undoes Build() in reverse: the group goes before the keys it links to, and the keys, which
    // were given a pointer to mBoard, go before the base fixture is taken down.
    void TearDown() override
    {
        mGroup.reset();
        mKeys.clear();
        mProbe.reset();
        cBankFixture::TearDown();
    }

    // Extra arguments go to the group's constructor after the key count, which is how the rotary
    // function group gets its permissions.
    template<class tGroup, class... tArgs>
    tGroup& Build(UBYTE keys, tArgs... args)
    {
        for (UBYTE key = 0; key < keys; ++key)
        {
            char name[64];
            std::snprintf(name, sizeof name, cKeyFormat, key + 1);
            mKeys.push_back(std::make_unique<cSwitchDriver>(name, &mBoard, key, 1, key, 1, true, false, false, 0));
        }
        auto group = std::make_unique<tGroup>("Test Radio Group", cKeyFormat, keys, args...);
        // Taken before ownership moves to the base-class pointer. The object itself does not move,
        // so the reference stays valid and keeps the derived type.
        tGroup& result = *group;
        mGroup = std::move(group);
        Pump();
        Tick(); // links made; keys sample their first values
        // Subscribed after the first tick and without asking for the present value, so the
        // selection of key 0 at start is not in the probe's list.
        Subscribe(*mGroup, *mProbe, 4096, cRadioSwitchManager::cCurrentMethod);
        Subscribe(*mGroup, *mProbe, 4099, cRadioSwitchManager::cPressedMethod);
        return result;
    }
    // Reads the LEDs from the board and not the group's own state, so it shows what was really
    // written out.
    std::vector<bool> Lit() const
    {
        std::vector<bool> lit;
        for (size_t key = 0; key < mKeys.size(); ++key)
            lit.push_back(mBoard.IsLedLit(UWORD(key), 1));
        return lit;
    }

    std::vector<std::unique_ptr<cSwitchDriver>> mKeys;
    std::unique_ptr<cRadioSwitchManager> mGroup;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(RadioSwitchManager, LinksLightKeyZero_AndKeyPressesSelect)
{
    cRadioSwitchManager& group = Build<cRadioSwitchManager>(3);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));

    Press(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group.GetCurrent(), 2);
    EXPECT_EQ(group.GetPrevious(), 0);
    EXPECT_EQ(Bytes(*mProbe), (tBankMessages{{4096, 2}, {4099, 2}}));

    // The lit key pressed again toggles off: back to key 0, key 2 previous.
    mProbe->ClearReceived();
    Press(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group.GetCurrent(), 0);
    EXPECT_EQ(group.GetPrevious(), 2);
    // Toggling off sends the new current index but no press message, unlike the press that
    // selected key 2.
    EXPECT_EQ(Bytes(*mProbe), (tBankMessages{{4096, 0}}));
}

TEST_F(RadioSwitchManager, AtStartTheLitKeyCannotBeTurnedOff)
{
    cRadioSwitchManager& group = Build<cRadioSwitchManager>(3);
    // Key 0 is also the key the group falls back to, so switching it off ends where it began and
    // nothing is sent.
    Press(0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group.GetCurrent(), 0);
    EXPECT_TRUE(Bytes(*mProbe).empty());
}

TEST_F(RadioSwitchManager, SelectionByNumber)
{
    cTraceCapture capture;
    cRadioSwitchManager& group = Build<cRadioSwitchManager>(4);
    cProbeObject keyWatch("key watch", 8);
    // The keys' methods follow one another from cFirstKeyMethod, so + 1 is the on/off state of key
    // index 1.
    Subscribe(group, keyWatch, 4096, cRadioSwitchManager::cFirstKeyMethod + 1);

    // The current index: relayed, no key changes.
    Send(group, cRadioSwitchManager::cCurrentMethod, {0});
    EXPECT_TRUE(Bytes(keyWatch).empty());
    EXPECT_EQ(Bytes(*mProbe), (tBankMessages{{4096, 0}}));

    Send(group, cRadioSwitchManager::cCurrentMethod, {1});
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(group.GetPrevious(), 0); // only a key press moves the previous key
    EXPECT_EQ(Bytes(keyWatch), (tBankMessages{{4096, 1}}));

    mProbe->ClearReceived();
    // With four keys the valid indexes are 0 to 3. An index of 4 is traced, and neither the
    // selection nor the listeners see it.
    Send(group, cRadioSwitchManager::cCurrentMethod, {4});
    EXPECT_TRUE(capture.Contains("Radio Switch Test Radio Group, Out-of-range, 4"));
    EXPECT_EQ(group.GetCurrent(), 1);
    EXPECT_TRUE(Bytes(*mProbe).empty());

    // New subscribers hear the current state at once.
    cProbeObject late("late", 8);
    Subscribe(group, late, 4096, cRadioSwitchManager::cCurrentMethod, true);
    Subscribe(group, late, 4097, cRadioSwitchManager::cFirstKeyMethod + 1, true);
    Subscribe(group, late, 4098, cRadioSwitchManager::cFirstKeyMethod + 2, true);
    Subscribe(group, late, 4099, cRadioSwitchManager::cSuspendedMethod, true);
    EXPECT_EQ(Bytes(late), (tBankMessages{{4096, 1}, {4097, 1}, {4098, 0}, {4099, 0}}));
}

TEST_F(RadioSwitchManager, SuspendedGroupShowsNoSelection_AndOnlyReportsPresses)
{
    cRadioSwitchManager& group = Build<cRadioSwitchManager>(3);
    Send(group, cRadioSwitchManager::cSuspendedMethod, {1});
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));

    Press(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    // The press is reported under 4099, but the selection made before the suspension stays in
    // place.
    EXPECT_EQ(group.GetCurrent(), 0);
    EXPECT_EQ(Bytes(*mProbe), (tBankMessages{{4099, 1}}));

    // A selection while suspended is taken but not shown.
    Send(group, cRadioSwitchManager::cCurrentMethod, {2});
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    // Resuming lights the selection as it stands now, key 2, and not the one that was lit when the
    // group was suspended.
    Send(group, cRadioSwitchManager::cSuspendedMethod, {0});
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
}

TEST_F(RadioSwitchManager, RotaryFunctionKeysNeedTheirPermission)
{
    cFakeSurfacePermissions permissions;
    cRadioSwitchManager& group = Build<cRotaryFnRadioSwitchMgr>(3, &permissions);
    permissions.mDenied = {eUserPermissionRotaryFunctionKeys};
    Press(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group.GetCurrent(), 0);
    // Counts refused presses. It is still 1 at the end, since neither the selection by number nor
    // the permitted press adds to it.
    EXPECT_EQ(permissions.mBlocked, 1);
    EXPECT_TRUE(Bytes(*mProbe).empty());

    // Selection by number is not a key press and is not gated.
    Send(group, cRadioSwitchManager::cCurrentMethod, {2});
    EXPECT_EQ(group.GetCurrent(), 2);

    // After a login that grants it, the next press goes through.
    permissions.mDenied.clear();
    mProbe->ClearReceived();
    // The keys toggle, so the refused press must not leave key 1 switched on: this press would
    // then turn it off instead of selecting it.
    Press(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Bytes(*mProbe), (tBankMessages{{4096, 1}, {4099, 1}}));
    EXPECT_EQ(permissions.mBlocked, 1);
}

namespace RadioSwitchTest
{
// Its reads return 0 and its writes do nothing, so no controller movement can mix with the watched
// messages under test.
class cTestWatchedRotary : public cContinuousControllerWithDeltaAndInformWatchDriver
{
public:
    explicit cTestWatchedRotary(const char* name)
        : cContinuousControllerWithDeltaAndInformWatchDriver(name, 0, 255, false)
    {
    }
    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return 0; }
    void WriteControllerValue(UWORD) override {}
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD) override {}
};
} // namespace RadioSwitchTest

TEST_F(RadioSwitchManager, WatchedRotaryTellsWhetherAnybodyListens)
{
    RadioSwitchTest::cTestWatchedRotary rotary("Control Surface Channel Rotary 01");
    cNetObject& object = *rotary.GetAudioObject();
    ASSERT_EQ(object.GetNumberOfParameters(), 6);
    cProbeObject watcher("watcher", 8);
    cProbeObject first("first", 8);
    cProbeObject second("second", 8);
    // Listening to the watched state does not itself count as watching: the tick below sends
    // nothing.
    Subscribe(object, watcher, 4096, cContinuousControllerWithDeltaAndInformWatch::cWatchedMethod);
    Tick();
    EXPECT_TRUE(Bytes(watcher).empty());

    Subscribe(object, first, 4096, M_CONTINUOUS_CONTROLLER_VALUE);
    Subscribe(object, second, 4100, M_CONTINUOUS_CONTROLLER_DELTA);
    Tick();
    // Two listeners joined between ticks, on different methods, and the watcher hears a single 1.
    // The list is never cleared, so the later checks repeat this entry.
    EXPECT_EQ(Bytes(watcher), (tBankMessages{{4096, 1}}));

    // Losing one of two keeps it watched and sends nothing; losing the last sends 0.
    second.Unregister();
    Pump();
    Tick();
    EXPECT_EQ(Bytes(watcher), (tBankMessages{{4096, 1}}));
    first.Unregister();
    Pump();
    Tick();
    EXPECT_EQ(Bytes(watcher), (tBankMessages{{4096, 1}, {4096, 0}}));
}
