// Value controls bound through their wrapper: real widgets driven by mouse
// events, remote parameters as probes, links made by the system builder.

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "AES-Standards/cNonLinearLookup.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using DriversTest::DragTo;
using DriversTest::Settle;

// Holds one fader, one rotary and one value box for the wrappers to bind to. The fader and rotary
// are plain members and live until the fixture object is destroyed; the box is created in SetUp
// and released in TearDown, before the base fixture is torn down.
class DriverWrapper : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        // Fixed sizes keep the grab points and the 16 pixel drags the same from run to run.
        mFader.SetFaderKnobHeight(40);
        mFader.resize(30, 200);
        mRotary.MakeRigid(80, 80);
        mRotary.resize(80, 80);
        mBox = std::make_unique<cValueWidgetBase>(cFontManager::Instance()->mWhite12, QSize(100, 40),
                                                  cValueWidgetBase::PLAIN_BOX, nullptr);
        mBox->UpdateSizes();
        for (QWidget* w :
             {static_cast<QWidget*>(&mFader), static_cast<QWidget*>(&mRotary), static_cast<QWidget*>(mBox.get())})
            w->show();
        Settle();
    }
    void TearDown() override
    {
        mBox.reset();
        DriversFixture::TearDown();
    }

    cFaderWidget mFader{nullptr};
    cRotaryWidget mRotary{nullptr};
    std::unique_ptr<cValueWidgetBase> mBox;
};

// Where a press grabs each control at its position.
QPoint GrabPoint(cUserControl* control)
{
    // The fader is grabbed by its knob, which travels with the position, so the point has to be
    // asked for again after each move. The rotary and the box are grabbed at their centre wherever
    // they stand.
    if (auto* fader = qobject_cast<cFaderWidget*>(control))
        return fader->GetFaderBounds().center();
    return control->rect().center();
}

// Reads the position as a fraction of the range. The two casts are checked, but whatever is
// neither fader nor rotary is taken to be a value box without a check, so pass only the three
// kinds of control the fixture holds.
float PositionOf(cUserControl* control)
{
    if (auto* fader = qobject_cast<cFaderWidget*>(control))
        return fader->GetPosition();
    if (auto* rotary = qobject_cast<cRotaryWidget*>(control))
        return rotary->GetPosition();
    return static_cast<cValueWidgetBase*>(control)->GetPosition();
}
} // namespace

TEST_F(DriverWrapper, GesturesGoOutOnTheNextTick_TouchedOneThenZero_NoEcho)
{
    // One row per kind of control. The pointers are borrowed from the fixture, and the name also
    // becomes the widget's object name and the registered network name.
    struct sControl
    {
        const char* mName;
        const char* mRemote;
        cUserControl* mControl;
    };
    const sControl controls[] = {{"Fader 1", "Remote Fader", &mFader},
                                 {"Rotary 1", "Remote Rotary", &mRotary},
                                 {"Box 1", "Remote Box", mBox.get()}};
    for (const sControl& c : controls)
    {
        SCOPED_TRACE(c.mName);
        cProbeObject remote(c.mRemote);
        cProbeObject touch((std::string(c.mRemote) + " touch").c_str());
        // Set before the link is made, so that the sync has a value to bring over: 250 in a range
        // of 0 to 1000 is position 0.25.
        remote.SetOwnValue(0, 250);
        // Made on the heap because the end of the loop body deletes it and then checks that its
        // name is gone.
        auto* wrapper = new cUserControlDriverWrapper(&gFormatGainOneDP, c.mControl, c.mName, 0, 1000, false, nullptr,
                                                      cUserControl::ABSOLUTE);
        EXPECT_EQ(c.mControl->objectName(), QString::fromUtf8(c.mName));
        // Remove 0 makes the link and true makes it two-way, so one command covers both the remote
        // moving the control and the control reporting back.
        wrapper->Link(ParameterLink::AtMethod(c.mRemote, 4096), 0, true);
        Deliver();
        EXPECT_NEAR(PositionOf(c.mControl), 0.25f, 1e-6); // the sync moved it at once
        // The touched state goes to a second probe on method 4097, so it can be counted apart from
        // the values on 4096.
        Subscribe(*wrapper->GetAudioObject(), touch, 4097, M_CONTINUOUS_CONTROLLER_TOUCHED);
        Tick(); // the first tick only samples
        // Drops what the sync and first tick may have left, so the message counts below start from
        // zero.
        remote.ClearReceived();

        // Press: nothing is sent until the tick, which sends touched 1.
        QTest::mousePress(c.mControl, Qt::LeftButton, Qt::NoModifier, GrabPoint(c.mControl));
        EXPECT_TRUE(remote.Received().empty());
        Tick();
        EXPECT_EQ(Values(touch, 4097), (std::vector<int>{1}));
        // A press without a move changes only the touched state, so no value goes out.
        EXPECT_TRUE(Values(remote, 4096).empty());

        // Drag 16 pixels up, then the same with Control held: an eighth.
        const QPoint start = GrabPoint(c.mControl);
        DragTo(c.mControl, start + QPoint(0, -16));
        // Kept as the yardstick for the fine drag further down, which is compared by distance and
        // not by end position.
        const float normal = PositionOf(c.mControl) - 0.25f;
        ASSERT_GT(normal, 0.0f);
        // The control has already moved on screen, but the value waits for the tick.
        EXPECT_TRUE(Values(remote, 4096).empty());
        Tick();
        ASSERT_EQ(Values(remote, 4096).size(), 1u);
        // The position is a fraction and the message a whole number, so they may differ by half a
        // step: 0.3504 would be 350.4 here and 350 in the message.
        EXPECT_NEAR(Values(remote, 4096)[0], PositionOf(c.mControl) * 1000, 0.5);
        // Release: touched 0 on the next tick.
        QTest::mouseRelease(c.mControl, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, -16));
        Tick();
        EXPECT_EQ(Values(touch, 4097), (std::vector<int>{1, 0}));

        // The same drag with Control held moves an eighth as far.
        const float before = PositionOf(c.mControl);
        // Taken afresh because the first drag has moved the fader's knob.
        const QPoint fine = GrabPoint(c.mControl);
        QTest::keyPress(c.mControl, Qt::Key_Control);
        QTest::mousePress(c.mControl, Qt::LeftButton, Qt::ControlModifier, fine);
        DragTo(c.mControl, fine + QPoint(0, -16), Qt::ControlModifier);
        QTest::mouseRelease(c.mControl, Qt::LeftButton, Qt::ControlModifier, fine + QPoint(0, -16));
        QTest::keyRelease(c.mControl, Qt::Key_Control);
        EXPECT_NEAR(PositionOf(c.mControl) - before, normal * 0.125f, 1e-5);
        Tick();
        // However many moves the drag was made of, the tick sends one value, the last one; the
        // second entry is this whole drag.
        ASSERT_EQ(Values(remote, 4096).size(), 2u);
        EXPECT_NEAR(Values(remote, 4096)[1], PositionOf(c.mControl) * 1000, 0.5);
        EXPECT_EQ(Values(touch, 4097), (std::vector<int>{1, 0})); // pressed and released between two ticks

        // A double-click moves nothing and leaves the control untouched.
        const float still = PositionOf(c.mControl);
        QTest::mouseDClick(c.mControl, Qt::LeftButton, Qt::NoModifier, GrabPoint(c.mControl));
        QTest::mouseRelease(c.mControl, Qt::LeftButton, Qt::NoModifier, GrabPoint(c.mControl));
        Tick();
        // Exact comparison is meant: the position must not be recalculated at all, not merely end
        // up close.
        EXPECT_EQ(PositionOf(c.mControl), still);
        EXPECT_FALSE(c.mControl->IsDragging());
        EXPECT_EQ(Values(remote, 4096).size(), 2u);

        // A remote value moves the control and is not sent back.
        remote.SetOwnValue(0, 800);
        Deliver();
        EXPECT_NEAR(PositionOf(c.mControl), 0.8f, 1e-6);
        Tick();
        // Still two messages: a value that came from the link must not look like a user's move, or
        // two linked controls would answer each other.
        EXPECT_EQ(Values(remote, 4096).size(), 2u);

        // Remove 255 unlinks both ways.
        wrapper->Link(ParameterLink::AtMethod(c.mRemote, 4096), 255, true);
        Deliver();
        // If the link were still there, 100 would bring the control to 0.1; it stays at 0.8 from
        // the last linked value.
        remote.SetOwnValue(0, 100);
        Deliver();
        EXPECT_NEAR(PositionOf(c.mControl), 0.8f, 1e-6);
        // Now the other direction: a local move that a linked control would send on the next tick
        // leaves the count at two.
        c.mControl->UpdateToPos(0.1f);
        Tick();
        EXPECT_EQ(Values(remote, 4096).size(), 2u);
        delete wrapper;
        EXPECT_FALSE(NameRegistered(c.mName));
    }
}

TEST_F(DriverWrapper, ValueAndUnitsTextsReachTextDisplays)
{
    cTextDisplay value(QString(), cFontManager::Instance()->mWhite12, nullptr);
    cTextDisplay units(QString(), cFontManager::Instance()->mWhite12, nullptr);
    cUserControlDriverWrapper wrapper(&gFormatGainOneDP, &mFader, "Gain fader", 0, 0xFFFF, false, nullptr,
                                      cUserControl::ABSOLUTE);
    // Connected before the post, since a signal emitted earlier would not reach the displays.
    QObject::connect(wrapper.GetValueInterpreter(), &cValueInterpreterQObject::ValueTextChanged, &value,
                     &cTextDisplay::TextChanged);
    QObject::connect(wrapper.GetValueInterpreter(), &cValueInterpreterQObject::UnitsTextChanged, &units,
                     &cTextDisplay::TextChanged);
    // A posted value is delivered like a remote one; 0x8000 + 6 dB.
    wrapper.PostContinuousControllerValue(0x8000 + 6 * 256);
    Deliver();
    // The expected text comes from the same format object, so the test checks the route to the
    // displays and not the wording. The check for a non-empty value keeps two empty strings from
    // passing as equal.
    const cValueUnitStrings expected = gFormatGainOneDP.InterpretValue(0x8000 + 6 * 256, 1.0);
    EXPECT_EQ(value.GetText(), expected.mValue);
    EXPECT_EQ(units.GetText(), expected.mUnits);
    EXPECT_FALSE(expected.mValue.isEmpty());
    // The user's move is formatted too, from the tick's read.
    mFader.UpdateToPos(0.5f);
    TickAndSettle();
    TickAndSettle();
    EXPECT_EQ(value.GetText(), gFormatGainOneDP.InterpretValue(32768, 1.0).mValue);
}

TEST_F(DriverWrapper, PostsAndRangesReachTheControlAndItsSubscribers)
{
    cProbeObject range("Remote Range");
    cUserControlDriverWrapper wrapper(&gFormatNoUnits, &mRotary, "Rotary range", 0, 100, false, nullptr,
                                      cUserControl::DELTA);
    EXPECT_EQ(mRotary.GetContinuousControllerType(), cUserControl::DELTA);
    wrapper.ReverseLinkRange(ParameterLink::AtMethod("Remote Range", 4096), 0);
    Deliver();
    // The link itself may send the current range; clearing it here leaves the post as the one
    // message counted below.
    range.ClearReceived();
    // The arguments are lower, upper and value. The position is worked out in the new range, not
    // the old 0 to 100: (300 - 200) / (400 - 200) = 0.5.
    wrapper.PostContinuousControllerRangeAndValue(200, 400, 300);
    Deliver();
    EXPECT_EQ(wrapper.GetControllerRangeLower(), 200);
    EXPECT_EQ(wrapper.GetControllerRangeUpper(), 400);
    EXPECT_NEAR(mRotary.GetPosition(), 0.5f, 1e-6);
    ASSERT_EQ(range.ReceivedWith(4096).size(), 1u);
    // The offset is in bytes, so 2 is the second word of the message, the upper limit.
    EXPECT_EQ(range.ReceivedWith(4096)[0].GetDataBufferUWORD(2), 400);
}

// The four link operations of the table: source and destination, own
// method 4096 for values and 4098 for ranges, the caller's remove and
// direction (never two-way for ranges), always synchronised.
TEST_F(DriverWrapper, EveryLinkOperationMakesTheCommandOfTheTable)
{
    cLinkCommandRecorder recorder;
    cUserControlDriverWrapper wrapper(&gFormatNoUnits, &mFader, "Linked", 0, 100, false, nullptr,
                                      cUserControl::ABSOLUTE);
    // Each call has its own remote method and the remove argument alternates between 1 and 0, so a
    // mixed-up call or a constant in place of the argument shows in the recorded lines.
    wrapper.Link(ParameterLink::AtMethod("Remote", 0x1234), 1, true);
    wrapper.ReverseLink(ParameterLink::AtMethod("Remote", 0x1235), 0, false);
    wrapper.LinkRange(ParameterLink::AtMethod("Remote", 0x1236), 1);
    wrapper.ReverseLinkRange(ParameterLink::AtMethod("Remote", 0x1237), 0);
    // 0x1000 is 4096, the value method, and 0x1002 is 4098, the range method. The plain links have
    // the wrapper as destination, the reverse ones as source.
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{
                                    "Remote 0x1234 -> Linked 0x1000 sync 1 remove 1 bidirectional 1",
                                    "Linked 0x1000 -> Remote 0x1235 sync 1 remove 0 bidirectional 0",
                                    "Remote 0x1236 -> Linked 0x1002 sync 1 remove 1 bidirectional 0",
                                    "Linked 0x1002 -> Remote 0x1237 sync 1 remove 0 bidirectional 0",
                                }));
}

TEST_F(DriverWrapper, NonLinearRefusesRangesAndPosts_AndNoDriverIgnoresEverything)
{
    static const UWORD table[] = {0, 100, 400, 900};
    // The table has entries 0 to 3 and the lookup is given 3. The upper range checked below is the
    // last entry, 900.
    const cNonLinearLookup lookup(table, 3);
    cTraceCapture trace;
    cLinkCommandRecorder recorder;
    {
        // The inner scope ends this wrapper before the next one binds to the same fader, while the
        // trace and the recorder outlive it.
        cUserControlDriverWrapper wrapper(&gFormatNoUnits, &mFader, "Non-linear", &lookup, nullptr);
        wrapper.LinkRange(ParameterLink::AtMethod("Remote", 4098), 0);
        wrapper.ReverseLinkRange(ParameterLink::AtMethod("Remote", 4098), 0);
        wrapper.PostContinuousControllerValue(5);
        wrapper.PostContinuousControllerRangeAndValue(0, 5, 5);
        // One text counts both refusals, that of LinkRange and that of ReverseLinkRange.
        EXPECT_EQ(trace.CountPrinted("LinkRange called for NON_LINEAR"), 2);
        EXPECT_TRUE(trace.Contains("PostContinuousControllerValue called for NON_LINEAR"));
        EXPECT_TRUE(trace.Contains("PostContinuousControllerRangeAndValue called for NON_LINEAR"));
        EXPECT_TRUE(recorder.Commands().empty());
        // A refused post must not even be queued, which an unchanged control alone would not show.
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
        // Value links are still allowed for a non-linear control; only ranges and posts are
        // refused.
        wrapper.Link(ParameterLink::AtMethod("Remote", 4096), 0, true);
        wrapper.ReverseLink(ParameterLink::AtMethod("Remote", 4097), 0, false);
        EXPECT_EQ(recorder.Lines(),
                  (std::vector<std::string>{"Remote 0x1000 -> Non-linear 0x1000 sync 1 remove 0 bidirectional 1",
                                            "Non-linear 0x1000 -> Remote 0x1001 sync 1 remove 0 bidirectional 0"}));
        EXPECT_EQ(wrapper.GetControllerRangeLower(), 0);
        EXPECT_EQ(wrapper.GetControllerRangeUpper(), 900);
        // Emptied so that the check for no commands further down speaks for the second wrapper
        // alone.
        recorder.Clear();
    }
    // Drains the message buffer, which the second half expects to find at zero.
    Pump();

    // An unknown kind makes no driver: links, posts and queries do nothing.
    cUserControlDriverWrapper none(&gFormatNoUnits, &mFader, "Nothing", 0, 10, false, nullptr,
                                   static_cast<cUserControl::eContinuousControllerType>(3));
    none.Link(ParameterLink::AtMethod("Remote", 4096), 0, true);
    none.ReverseLink(ParameterLink::AtMethod("Remote", 4096), 0, true);
    none.LinkRange(ParameterLink::AtMethod("Remote", 4098), 0);
    none.PostContinuousControllerValue(3);
    none.PostContinuousControllerRangeAndValue(0, 10, 3);
    EXPECT_TRUE(recorder.Commands().empty());
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    // Without a driver the getters answer null or 0, so callers have to check these pointers
    // before using them. The lower and upper limit are both 0 although the wrapper was given 0 to
    // 10.
    EXPECT_EQ(none.GetAudioObject(), nullptr);
    EXPECT_EQ(none.GetValueInterpreter(), nullptr);
    EXPECT_EQ(none.GetControllerRangeLower(), 0);
    EXPECT_EQ(none.GetControllerRangeUpper(), 0);
    EXPECT_FALSE(NameRegistered("Nothing"));
}

TEST_F(DriverWrapper, ControlDeletionTakesTheDriverFirst_AndASecondNoticeDoesNothing)
{
    auto* fader = new cFaderWidget(nullptr);
    auto* wrapper =
        new cUserControlDriverWrapper(&gFormatNoUnits, fader, "Doomed", 10, 20, false, nullptr, cUserControl::ABSOLUTE);
    // As a child of the fader, the wrapper would be deleted with it by Qt, and the calls after
    // that would use freed memory.
    wrapper->setParent(nullptr); // outlives its control
    ASSERT_TRUE(NameRegistered("Doomed"));
    // Sent by hand while the fader still exists, so the effect of the notice can be seen apart
    // from the destruction.
    fader->SignalDeletion();
    EXPECT_EQ(wrapper->GetAudioObject(), nullptr);
    EXPECT_EQ(wrapper->GetValueInterpreter(), nullptr);
    // The range was 10 to 20, so a 0 here shows that the driver is gone and not that an old limit
    // is being reported.
    EXPECT_EQ(wrapper->GetControllerRangeLower(), 0);
    EXPECT_EQ(wrapper->GetControllerRangeUpper(), 0);
    EXPECT_FALSE(NameRegistered("Doomed"));
    cProbeObject again("Doomed"); // the name is free again
    EXPECT_TRUE(again.IsRegistered());
    delete fader; // a second notice
    cLinkCommandRecorder recorder;
    // The name is registered again, by the probe, yet a wrapper that has lost its driver makes no
    // command.
    wrapper->Link(ParameterLink::AtMethod("Doomed", 4096), 0, true);
    EXPECT_TRUE(recorder.Commands().empty());
    delete wrapper;
}
