// The band-shape switch of a parametric EQ's low and high bands.

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMQtGUIComponents/EQViews/cEQTypeSwitchDriver.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using eFrequency = cEQTypeSwitchDriver::eEQFrequency;

// Router fixture with a remote probe in the place of the EQ and a list that owns the switches, so
// a test can play both ends: the type a band is told and the type its switch sends back.
class EQTypeSwitch : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mRemote.reset(new cProbeObject("Remote EQ", 2));
    }
    void TearDown() override
    {
        // Widgets go first because a driver wrapper left on one dies with it, and that has to
        // happen while the probe and the router still exist.
        mWidgets.clear();
        mRemote.reset();
        cRouterFixture::TearDown();
    }
    // A three-state switch of the EQ-type styles.
    cSwitchWidget* NewSwitch()
    {
        // The list owns the parentless widget; the returned pointer is borrowed and stays good
        // when the list grows, as only the owning pointers move.
        mWidgets.emplace_back(new cSwitchWidget(nullptr));
        mWidgets.back()->SetNumberOfStates(3);
        return mWidgets.back().get();
    }
    void SendType(cSwitchControlDriverWrapper* wrapper, UBYTE type)
    {
        // Posted under the remote's own handle, as its report would be, and pumped so the caller
        // can check the switch at once.
        Post(wrapper->GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &type, 1, mRemote->GetHandle());
        Pump();
    }
    std::vector<int> Sent() const
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mRemote->ReceivedWith(4096))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    std::unique_ptr<cProbeObject> mRemote;
    std::vector<std::unique_ptr<cSwitchWidget>> mWidgets;
};
} // namespace

TEST_F(EQTypeSwitch, EveryTypeShowsAsItsBandsState_AndEveryStateReadsItsType_WithoutSignals)
{
    struct sBand
    {
        // Cast to the band enum below; 2 is the value for which every type shows state 0 and every
        // state reads 0.
        int frequency;
        int shelf, pass; // the band types of states 0 and 2
    } const bands[] = {{0, 1, 4}, {1, 2, 3}, {2, 0, 0}};
    for (const sBand& band : bands)
    {
        SCOPED_TRACE(band.frequency);
        cSwitchWidget* widget = NewSwitch();
        // Taken before the driver is made, so it is released only after the driver is destroyed.
        cSyscallPollLocker lock;
        cEQTypeSwitchDriver driver(widget, "EQ type under test", eFrequency(band.frequency));
        QSignalSpy pressed(&driver, &cSwitchWidgetDriver::Pressed);
        QSignalSpy changed(&driver, &cSwitchWidgetDriver::StateChanged);
        // An int counter, since a UBYTE would wrap from 255 to 0 and never end the loop.
        for (int type = 0; type <= 255; ++type)
        {
            driver.WriteSwitch(UBYTE(type));
            int expected = 0;
            // On band 0 type 0 gives state 1, type 4 gives state 2, and the rest, 1 and 200 alike,
            // give state 0.
            if (band.frequency != 2 && type == 0)
                expected = 1;
            else if (band.frequency != 2 && type == band.pass)
                expected = 2;
            ASSERT_EQ(widget->mCurrentState.load(), expected) << "type " << type;
        }
        EXPECT_EQ(pressed.count(), 0);
        EXPECT_EQ(changed.count(), 0);

        // Reading is not the inverse of writing: type 7 written to band 0 shows state 0, which
        // reads back as 1.
        const int reads[] = {band.shelf, 0, band.pass};
        for (UBYTE state = 0; state < 3; ++state)
        {
            widget->SetState(state);
            EXPECT_EQ(driver.ReadSwitch(), reads[state]) << "state " << int(state);
        }
    }
}

TEST_F(EQTypeSwitch, FirstTickIsSilent_ATypeTheBandCannotShowIsAnsweredWithItsShelf_ATouchGoesOutOnce)
{
    cSwitchWidget* low = NewSwitch();
    auto* wrapper = new cEQTypeSwitchDriverWrapper(low, "LF EQ type", cEQTypeSwitchDriver::eEQFrequencyLow);
    EXPECT_EQ(low->objectName(), QStringLiteral("LF EQ type"));
    mRemote->SetOwnValue(0, 0x0000); // bell: the first byte is 0
    wrapper->Link(ParameterLink::AtMethod("Remote EQ", 4096), 0, 1);
    Pump();
    EXPECT_EQ(low->mCurrentState.load(), 1);

    // The first tick records what the switch shows and sends nothing.
    low->SetState(0);
    Tick();
    EXPECT_TRUE(Sent().empty());

    // A high shelf on the low band shows as its shelf and goes back as the low shelf.
    SendType(wrapper, 4);
    Tick();
    EXPECT_TRUE(Sent().empty());
    SendType(wrapper, 2);
    // Type 2 shows as state 0, which reads 1 on the low band; 1 differs from the 2 received, so
    // the next tick answers with 1 and the second tick adds nothing.
    EXPECT_EQ(low->mCurrentState.load(), 0);
    Tick();
    Tick();
    EXPECT_EQ(Sent(), std::vector<int>{1});

    // A type it shows is not sent back; a touch goes out once, on the next tick.
    mRemote->ClearReceived();
    SendType(wrapper, 0);
    Tick();
    EXPECT_TRUE(Sent().empty());
    low->SetState(2);
    Tick();
    Tick();
    EXPECT_EQ(Sent(), std::vector<int>{4});
}

TEST_F(EQTypeSwitch, TheWidgetTakesItsDriverOnce_EvenWhenTheWrapperGoesLater)
{
    auto* widget = new cSwitchWidget(nullptr);
    widget->SetNumberOfStates(3);
    auto* wrapper = new cEQTypeSwitchDriverWrapper(widget, "HF EQ type", cEQTypeSwitchDriver::eEQFrequencyHigh);
    ASSERT_NE(dynamic_cast<cEQTypeSwitchDriver*>(wrapper->GetDriver()), nullptr);
    QSignalSpy pressed(wrapper, &cSwitchControlDriverWrapper::Pressed);
    // Without its parent the wrapper survives the widget's deletion, so both can be deleted by
    // hand below.
    wrapper->setParent(nullptr);
    widget->SignalDeletion();
    EXPECT_EQ(wrapper->GetDriver(), nullptr);
    EXPECT_EQ(gRegistryRouter->LookupHandle("HF EQ type"), KVNet::cNoHandle);
    delete widget; // a second notice
    delete wrapper;

    // A wrapper deleted with its widget (its Qt parent) takes the driver with it.
    auto* second = new cSwitchWidget(nullptr);
    second->SetNumberOfStates(3);
    new cEQTypeSwitchDriverWrapper(second, "HF EQ type 2", cEQTypeSwitchDriver::eEQFrequencyHigh);
    delete second;
    EXPECT_EQ(gRegistryRouter->LookupHandle("HF EQ type 2"), KVNet::cNoHandle);
    EXPECT_EQ(pressed.count(), 0);
}
