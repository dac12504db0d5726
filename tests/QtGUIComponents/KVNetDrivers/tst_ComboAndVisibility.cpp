// Combo boxes as switches, and controls shown or hidden by a switch state.

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/cComboBoxSwitchDriverQObject.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "TestSupport/cLinkCommandRecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Feeds combo box and visibility drivers with switch messages and with changes made at the widget,
// then checks the widget, the driver and what a probe object received. SendState posts a state and
// delivers it at once, so the widget can be checked straight after it; what a driver sends out is
// looked for at the probe only after a Tick. Combo box drivers also get the fixture's mManager,
// which keeps the widget attached to the external control. Drivers are built while a
// cSyscallPollLocker is held.
class cComboManager : public cExternalControllerManagerBase
{
public:
    // The attachment test expects this string in the recorded link command, so the two must change
    // together.
    const char* GetExternalControlNetObjectName() override { return "Surface Knob"; }
};

class ComboAndVisibility : public DriversFixture
{
protected:
    // The source decides who counts as the sender: the checks on what comes back to the remote
    // need its handle here, not the default.
    void SendState(const cNetObject& object, UBYTE state, UWORD source = 0xFFFF)
    {
        Post(object.GetHandle(), M_SWITCH_VALUE, &state, 1, source);
        Deliver();
    }
    // A combo box of four entries; its driver, which goes with it, in driver.
    std::unique_ptr<cComboBoxWidget> MakeCombo(const char* name, cComboBoxSwitchDriverQObject*& driver)
    {
        auto combo = std::make_unique<cComboBoxWidget>(nullptr);
        for (const char* text : {"Low", "Mid", "High", "Shelf"})
            combo->addItem(QString::fromLatin1(text));
        cSyscallPollLocker lock;
        // The pointer handed out is only for looking: the driver is destroyed with the combo box,
        // so a test must neither delete it nor use it after combo.reset().
        driver = new cComboBoxSwitchDriverQObject(combo.get(), name, &mManager);
        return combo;
    }
    static std::unique_ptr<cUserControlVisibilityDriver> MakeVisibilityDriver(cUserControlVisibilityManager& manager,
                                                                              const char* name)
    {
        cSyscallPollLocker lock;
        return std::make_unique<cUserControlVisibilityDriver>(&manager, name);
    }
    cComboManager mManager;
};
} // namespace

TEST_F(ComboAndVisibility, ComboStatesChoicesAndThePopupAttachment)
{
    cComboBoxSwitchDriverQObject* driver = nullptr;
    auto combo = MakeCombo("EQ Type", driver);
    EXPECT_EQ(combo->objectName(), QStringLiteral("EQ Type"));
    cProbeObject remote("Remote EQ Type", 2);
    Subscribe(*driver->GetAudioObject(), remote, 4096, M_SWITCH_VALUE);
    Tick();

    SendState(*driver->GetAudioObject(), 2, remote.GetHandle());
    EXPECT_EQ(combo->currentIndex(), 2);
    Tick();
    EXPECT_TRUE(remote.ReceivedWith(4096).empty()); // not sent back

    // State 9 is held to index 3, fine position 3 * 256 = 768. The sender now believes in 9 while
    // 3 is shown, so unlike the accepted state 2 above, this one has to be answered.
    SendState(*driver->GetAudioObject(), 9, remote.GetHandle()); // 4 entries: the last
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(driver->GetFinePosition(), 3 * 256);
    Tick();
    EXPECT_EQ(Values(remote, 4096), (std::vector<int>{3})); // answered with the entry shown

    combo->setCurrentIndex(1); // the user's choice
    EXPECT_EQ(driver->GetFinePosition(), 256);
    Tick();
    EXPECT_EQ(Values(remote, 4096), (std::vector<int>{3, 1}));

    cLinkCommandRecorder recorder;
    emit combo->UserControl(true);
    EXPECT_TRUE(combo->IsBoundToExternalControl());
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{"EQ Type 0x1001 -> Surface Knob 0x1004 sync 0 remove 0 bidirectional 1"}));
    // A repeated request must add no second link command; the count stays at 1 until the release
    // below makes it 2.
    emit combo->UserControl(true); // attached already
    EXPECT_EQ(recorder.Commands().size(), 1u);
    emit combo->UserControl(false);
    EXPECT_FALSE(combo->IsBoundToExternalControl());
    EXPECT_EQ(recorder.Commands().size(), 2u);

    // Attached again on purpose, so that the combo box is destroyed while the manager still refers
    // to it.
    emit combo->UserControl(true);
    combo.reset(); // the driver goes with it: the manager forgets the combo box
    EXPECT_EQ(mManager.GetAttachedWidget(), nullptr);
    EXPECT_FALSE(NameRegistered("EQ Type"));
}

// An idle combo box's object and a visibility driver's are off the message
// pump's tick list: the user's choice and a received state put the combo's
// back, a received state the visibility driver's.
TEST_F(ComboAndVisibility, IdleDriversRestFromTheTicks_EveryKindOfChangeWakesThem)
{
    cComboBoxSwitchDriverQObject* driver = nullptr;
    auto combo = MakeCombo("Resting EQ Type", driver);
    cProbeObject remote("Remote EQ Type", 2);
    cNetObject* object = driver->GetAudioObject();
    Subscribe(*object, remote, 4096, M_SWITCH_VALUE);
    ExpectRestsWhenIdle(object, "the start");
    combo->setCurrentIndex(2);
    Tick();
    EXPECT_EQ(Values(remote, 4096), (std::vector<int>{2}));
    ExpectRestsWhenIdle(object, "the user's choice");
    // The combo box stands on 2 and 9 is held to 3, so this state both moves the entry and
    // produces an answer; a state shown as sent would leave nothing for the remote to receive.
    SendState(*object, 9, remote.GetHandle());
    Tick();
    EXPECT_EQ(Values(remote, 4096), (std::vector<int>{2, 3}));
    ExpectRestsWhenIdle(object, "a received state");

    cFaderWidget fader(nullptr);
    cUserControlVisibilityManager visibility(nullptr);
    visibility.SetUserControl(&fader);
    std::unique_ptr<cUserControlVisibilityDriver> visible = MakeVisibilityDriver(visibility, "Resting Band Visible");
    ExpectRestsWhenIdle(visible->GetAudioObject(), "the start");
    SendState(*visible->GetAudioObject(), 0);
    EXPECT_FALSE(fader.isVisible());
    ExpectRestsWhenIdle(visible->GetAudioObject(), "a received state");
    visible.reset();
    combo.reset();
}

TEST_F(ComboAndVisibility, AVisibilityDriverShowsForOneAndHidesForZero)
{
    cFaderWidget fader(nullptr);
    cUserControlVisibilityManager visibility(nullptr);
    visibility.SetUserControl(&fader);
    std::unique_ptr<cUserControlVisibilityDriver> driver = MakeVisibilityDriver(visibility, "Band 1 Gain Visible");
    EXPECT_EQ(visibility.objectName(), QStringLiteral("Band 1 Gain Visible"));
    cProbeObject bandType("Band 1 Type", 1);
    bandType.SetOwnValue(0, 0x0100); // the byte 1
    driver->Link(ParameterLink::AtMethod("Band 1 Type", 4096), 0);
    Deliver();
    // A QWidget without a parent starts hidden, so only the value 1 fetched through the link can
    // have made the fader visible.
    EXPECT_TRUE(fader.isVisible()); // the sync showed it at once
    // Two ticks give the driver the chance to send something before the check that nothing
    // arrived.
    Tick();
    Tick();
    EXPECT_TRUE(bandType.ReceivedWith(4096).empty()); // one way: its 0 goes nowhere
    SendState(*driver->GetAudioObject(), 0);
    EXPECT_FALSE(fader.isVisible());
    SendState(*driver->GetAudioObject(), 1);
    EXPECT_TRUE(fader.isVisible());
}
