// List boxes bound to remote indexes and values, turned by the hardware
// rotary's deltas.

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
// Ignores the first position it is given, as a list box that stays on the
// same row would.
class cStickyListbox : public cListboxWidget
{
public:
    using cListboxWidget::cListboxWidget;
    void UpdateToPos(float position) override
    {
        mGiven.push_back(position);
        if (mGiven.size() > 1)
            cListboxWidget::UpdateToPos(position);
    }
    std::vector<float> mGiven;
};

class ListboxWidgetDrivers : public DriversFixture
{
protected:
    static void Fill(cListboxWidget& list, int rows)
    {
        for (int i = 0; i < rows; ++i)
            list.AddItem(QStringLiteral("Row %1").arg(i));
        DriversTest::Settle();
    }
};
} // namespace

TEST_F(ListboxWidgetDrivers, IndexDriverDeltaTable)
{
    struct sCase
    {
        int rows;
        int start;
        std::vector<int> deltas;
        int row;
        int position;
    };
    const std::vector<sCase> cases = {
        {3, 0, std::vector<int>(42, 1), 0, 252},
        {3, 0, std::vector<int>(43, 1), 1, 258},
        {3, 0, std::vector<int>(44, 1), 1, 264},
        {3, 0, {100, 100}, 2, 512}, // never past the last row
        {3, 2, {-30000}, 0, 0},     // a fast turn stops at the start
        {3, 0, {30000}, 2, 512},    // and at the end, not wrapped round
        {1, 0, {5, -9, 300}, 0, 0}, // one row stays
        {100, 0, {3}, 3, 768},      // long lists: one row per unit
    };
    for (const sCase& c : cases)
    {
        cListboxWidget list(nullptr);
        Fill(list, c.rows);
        auto* wrapper =
            new cListboxControlDriverWrapper(&list, "Index List", nullptr, cListboxControlDriverWrapper::INDEX_DRIVER);
        cListboxSwitchDriverQObject* driver = wrapper->GetIndexDriver();
        list.SetSelectedIndex(c.start);
        for (int d : c.deltas)
            driver->WriteSwitchDelta(static_cast<SWORD>(d));
        EXPECT_EQ(list.GetSelectedIndex(), c.row) << c.rows << " rows, " << c.deltas.size() << " deltas";
        EXPECT_EQ(driver->ReadSwitch(), c.row);
        EXPECT_EQ(driver->GetPosition(), c.position) << c.rows << " rows, " << c.deltas.size() << " deltas";
    }
}

TEST_F(ListboxWidgetDrivers, IndexDriverFollowsTheNetworkAndTheUser)
{
    cProbeObject remote("Remote Source", 2);
    cListboxWidget list(nullptr);
    Fill(list, 5);
    auto* wrapper =
        new cListboxControlDriverWrapper(&list, "Source List", nullptr, cListboxControlDriverWrapper::INDEX_DRIVER);
    EXPECT_EQ(list.objectName(), QStringLiteral("Source List"));
    wrapper->Link(ParameterLink::AtMethod("Remote Source", 4096), 0);
    Deliver();
    Tick();
    remote.ClearReceived();

    // Row 7 of five rows shows the last and is held: nothing goes back.
    const UBYTE seven = 7;
    Post(wrapper->GetIndexDriver()->GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &seven, 1, remote.GetHandle());
    Deliver();
    EXPECT_EQ(list.GetSelectedIndex(), 4);
    Tick();
    Tick();
    EXPECT_TRUE(Values(remote, 4096).empty());

    // The user's row goes out on the next tick.
    remote.ClearReceived();
    list.SetSelectedIndex(1);
    Deliver();
    Tick();
    EXPECT_EQ(Values(remote, 4096), std::vector<int>{1});
    EXPECT_EQ(wrapper->GetIndexDriver()->GetPosition(), 256);

    wrapper->PostValue(3);
    Tick();
    EXPECT_EQ(list.GetSelectedIndex(), 3);
    EXPECT_EQ(Values(remote, 4096).back(), 3);
}

TEST_F(ListboxWidgetDrivers, AnIndexDriverRestsFromTheTicks_EveryKindOfChangeWakesIt)
{
    cProbeObject remote("Remote Resting Source", 2);
    cListboxWidget list(nullptr);
    Fill(list, 5);
    auto* wrapper = new cListboxControlDriverWrapper(&list, "Resting Source List", nullptr,
                                                     cListboxControlDriverWrapper::INDEX_DRIVER);
    cNetObject* object = wrapper->GetIndexDriver()->GetAudioObject();
    Subscribe(*object, remote, 4096, M_SWITCH_VALUE);
    ExpectRestsWhenIdle(object, "the start");

    list.SetSelectedIndex(2);
    Deliver();
    Tick();
    EXPECT_EQ(Values(remote, 4096), std::vector<int>{2});
    ExpectRestsWhenIdle(object, "the user's row");

    // A turn of the rotary the list is attached to.
    const unsigned char turn[] = {0x00, 22}; // 22 steps of 12 from row 2
    Post(object->GetHandle(), M_SWITCH_DELTA, turn, 2);
    Deliver();
    Tick();
    EXPECT_EQ(Values(remote, 4096).back(), 3);
    ExpectRestsWhenIdle(object, "a turn");

    const UBYTE one = 1;
    Post(object->GetHandle(), M_SWITCH_VALUE, &one, 1);
    Deliver();
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    ExpectRestsWhenIdle(object, "a received row");
    EXPECT_EQ(Values(remote, 4096).back(), 1);
}

TEST_F(ListboxWidgetDrivers, DeltaDriverSmallAndLargeLists)
{
    struct sCase
    {
        int rows;
        UWORD start;
        std::vector<int> deltas;
        int value;
        int accumulator;
    };
    const std::vector<sCase> cases = {
        {20, 32768, std::vector<int>(9, 1), 32768, 9},
        {20, 32768, std::vector<int>(10, 1), 32768 + 3276, 0},
        {20, 32768, {-25}, 32768 - 2 * 3276, -5},
        {20, 1000, {-30}, 0, 0},      // clamped at 0
        {300, 0, {1}, 218, 0},        // one step of 65535 / 300
        {300, 0, {12}, 18 * 218, 0},  // 6 % of the rows
        {300, 0, {30}, 120 * 218, 0}, // 40 %
        {300, 0, {-12}, 0, 0},
        // Each end of each large-list band, on 700 rows (steps of 93 units).
        {700, 0, {7}, 14 * 93, 0},
        {700, 0, {8}, 14 * 93, 0},
        {700, 0, {9}, 28 * 93, 0},
        {700, 0, {10}, 28 * 93, 0},
        {700, 0, {11}, 42 * 93, 0},
        {700, 0, {12}, 42 * 93, 0},
        {700, 0, {13}, 51 * 93, 0},
        {700, 0, {26}, 172 * 93, 0},
        {700, 0, {27}, 199 * 93, 0},
        {700, 0, {28}, 226 * 93, 0},
        {700, 65535, {-27}, 65535 - 199 * 93, 0},
        // The threshold: 255 rows still move a row per unit, 256 take the
        // large-list rule.
        {255, 0, {12}, 12 * 257, 0},
        {256, 0, {12}, 15 * 255, 0},
    };
    for (const sCase& c : cases)
    {
        cListboxWidget list(nullptr);
        Fill(list, c.rows);
        auto* wrapper =
            new cListboxControlDriverWrapper(&list, "Delta List", nullptr, cListboxControlDriverWrapper::DELTA_DRIVER);
        cListboxCCDeltaDriverQObject* driver = wrapper->GetDeltaDriver();
        driver->WriteControllerValue(c.start);
        for (int d : c.deltas)
            driver->WriteControllerDelta(static_cast<SWORD>(d));
        EXPECT_EQ(driver->ReadControllerValue(), c.value) << c.rows << " rows, first delta " << c.deltas[0];
        EXPECT_EQ(driver->GetAccumulator(), c.accumulator) << c.rows << " rows, first delta " << c.deltas[0];
    }

    // An empty list takes no deltas.
    cListboxWidget empty(nullptr);
    auto* wrapper =
        new cListboxControlDriverWrapper(&empty, "Empty List", nullptr, cListboxControlDriverWrapper::DELTA_DRIVER);
    wrapper->GetDeltaDriver()->WriteControllerDelta(50);
    EXPECT_EQ(wrapper->GetDeltaDriver()->GetAccumulator(), 0);
}

// Picks a row (as the user may on the GUI thread) right after the first
// position the network gives it, before the pump reads it back.
class cPickedWhileWrittenListbox : public cListboxWidget
{
public:
    using cListboxWidget::cListboxWidget;
    void UpdateToPos(float position) override
    {
        cListboxWidget::UpdateToPos(position);
        if (mPick >= 0)
            SetSelectedIndex(std::exchange(mPick, -1));
    }
    int mPick = -1;
};

TEST_F(ListboxWidgetDrivers, ARowPickedBetweenTheWriteOfARemoteValueAndItsReadBack_GoesOut)
{
    cProbeObject remote("Remote Position", 2);
    cPickedWhileWrittenListbox list(nullptr);
    Fill(list, 5);
    auto* wrapper =
        new cListboxControlDriverWrapper(&list, "Picked List", nullptr, cListboxControlDriverWrapper::DELTA_DRIVER);
    wrapper->Link(ParameterLink::AtMethod("Remote Position", M_CONTINUOUS_CONTROLLER_VALUE), 0);
    Deliver();
    Tick();
    remote.ClearReceived();

    // The remote's 32767, just under half-way (row 2 of 0..4); the user
    // picks row 1 under it.
    list.mPick = 1;
    const UBYTE halfWay[2] = {0x7F, 0xFF};
    Post(wrapper->GetDeltaDriver()->GetAudioObject()->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, halfWay, 2,
         remote.GetHandle());
    Deliver();
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    Tick();
    EXPECT_EQ(Values(remote, M_CONTINUOUS_CONTROLLER_VALUE), std::vector<int>{16384}); // a quarter of 0..65535

    // Nobody touching it, a remote value is not sent back.
    remote.ClearReceived();
    Post(wrapper->GetDeltaDriver()->GetAudioObject()->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, halfWay, 2,
         remote.GetHandle());
    Deliver();
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    Tick();
    Tick();
    EXPECT_TRUE(Values(remote, M_CONTINUOUS_CONTROLLER_VALUE).empty());
}

TEST_F(ListboxWidgetDrivers, AListThatDoesNotMoveIsNudgedOneUnit)
{
    cStickyListbox list(nullptr);
    Fill(list, 300);
    auto* wrapper =
        new cListboxControlDriverWrapper(&list, "Sticky List", nullptr, cListboxControlDriverWrapper::DELTA_DRIVER);
    wrapper->GetDeltaDriver()->WriteControllerDelta(1);
    ASSERT_EQ(list.mGiven.size(), 2u);
    EXPECT_NEAR(list.mGiven[0] * 65535.0f, 218.0f, 0.01f);
    EXPECT_NEAR(list.mGiven[1] * 65535.0f, 1.0f, 0.01f);
    EXPECT_EQ(wrapper->GetDeltaDriver()->ReadControllerValue(), 1);
}

TEST_F(ListboxWidgetDrivers, ADoubleDeletionNoticeDeletesTheDriverOnce_AndUnknownTypesBuildNothing)
{
    auto list = std::make_unique<cListboxWidget>(nullptr);
    Fill(*list, 3);
    auto* wrapper = new cListboxControlDriverWrapper(list.get(), "Doomed List", nullptr,
                                                     cListboxControlDriverWrapper::INDEX_DRIVER);
    EXPECT_TRUE(NameRegistered("Doomed List"));
    list->SignalDeletion();
    list->SignalDeletion();
    EXPECT_FALSE(NameRegistered("Doomed List"));
    EXPECT_EQ(wrapper->GetIndexDriver(), nullptr);
    wrapper->Link(ParameterLink::AtMethod("Anything", 4096), 0);
    wrapper->PostValue(1);
    list.reset(); // announces once more and takes the wrapper

    cListboxWidget other(nullptr);
    auto* unknown = new cListboxControlDriverWrapper(&other, "Unknown List", nullptr,
                                                     static_cast<cListboxControlDriverWrapper::eListboxType>(2));
    EXPECT_EQ(unknown->GetIndexDriver(), nullptr);
    EXPECT_EQ(unknown->GetDeltaDriver(), nullptr);
    EXPECT_FALSE(NameRegistered("Unknown List"));
}
