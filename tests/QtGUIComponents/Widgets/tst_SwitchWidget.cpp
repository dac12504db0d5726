/*
 * Drives cSwitchWidget with simulated mouse events and checks its state, signals, label and drawn
 * pixels. The fixture's switch is 40 x 20, and the points used by the press, release and drag
 * helpers are chosen against that size. A test often sets a mode, acts, and clears the mode again,
 * since later steps go on from the state the earlier ones left. Work handed to the GUI thread
 * shows only after Settle(), and the hold timer is run out by hand. The last test covers the
 * switch interface's other implementation and the notices sent on deletion.
 */
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace
{
using WidgetTest::Describe;
using WidgetTest::Render;
using WidgetTest::Settle;

// The default point is the middle of a 40 x 20 switch.
void Press(cSwitchWidget& w, QPoint p = QPoint(20, 10))
{
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, p);
}

void Release(cSwitchWidget& w, QPoint p = QPoint(20, 10))
{
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, p);
}

void MoveHeld(cSwitchWidget& w, QPoint p)
{
    WidgetTest::DragTo(&w, p);
}

// The smallest rectangle holding every pixel more opaque than not.
QRect OpaqueBounds(const QImage& image)
{
    // Starts as a null rectangle, which uniting replaces with the first pixel found. An image
    // without such pixels gives the null rectangle back.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct SwitchFixture : ::testing::Test
{
    SwitchFixture()
    {
        WidgetTest::InitFonts();
        // The tests count on this size: x = 39 is the last column inside, and x = 200 is far
        // outside.
        mSwitch.resize(40, 20);
    }
    cSwitchWidget mSwitch{nullptr};
};

TEST_F(SwitchFixture, LatchingCyclesThroughItsStates)
{
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i)
    {
        Press(mSwitch);
        Release(mSwitch);
        seen.push_back(mSwitch.mCurrentState);
    }
    // With two states a press goes from 0 to 1 and the next one wraps to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    mSwitch.SetNumberOfStates(3);
    seen.clear();
    for (int i = 0; i < 3; ++i)
    {
        Press(mSwitch);
        seen.push_back(mSwitch.mCurrentState);
    }
    // Changing the count kept state 1, so the presses give 2, then 0 by wrapping, then 1. No
    // release is sent here: the press alone advances the switch.
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 1}));
}

TEST_F(SwitchFixture, StatesOutOfRangeAndZeroStatesAreRefused)
{
    QSignalSpy changed(&mSwitch, &cSwitchWidget::StateChangedSignal);
    mSwitch.setObjectName("Mute");
    mSwitch.SetState(0);
    // Setting the state already held sends no signal.
    EXPECT_EQ(changed.count(), 0);
    cTraceCapture trace;
    mSwitch.SetState(2);
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    EXPECT_TRUE(trace.Contains("SwitchValue out of range (2), mNumberOfStates: 2,  mCurrentState: 0"));
    // The trace names the switch by its object name, which is why one was set above.
    EXPECT_TRUE(trace.Contains("For: Mute"));

    // No state count of 0 (NextState divides by it), none above 256.
    mSwitch.SetNumberOfStates(0);
    EXPECT_EQ(mSwitch.GetNumberOfStates(), 2);
    EXPECT_TRUE(trace.Contains("A switch needs at least one state; keeping 2 states"));
    mSwitch.SetSwitchImages(nullptr);
    cSwitchImages none(0);
    // A set with zero states must not bring its count into the switch, so the two states stay.
    mSwitch.SetSwitchImages(&none);
    EXPECT_EQ(mSwitch.GetNumberOfStates(), 2);
    // Takes the local set out of the switch, which outlives it.
    mSwitch.SetSwitchImages(nullptr);
    mSwitch.SetNumberOfStates(257);
    EXPECT_TRUE(trace.Contains("NumberOfStates must be less that 256"));
    // 256 is the largest count whose states, 0 to 255, still fit in a byte.
    mSwitch.SetNumberOfStates(256);
    EXPECT_EQ(mSwitch.GetNumberOfStates(), 256);
    Press(mSwitch);
    EXPECT_EQ(mSwitch.mCurrentState, 1);

    // The State property takes the low eight bits.
    mSwitch.setProperty("State", 257u);
    // 257 is 256 + 1, so the low byte is 1. In the same way 258 gives 2, which is accepted because
    // the switch now has 256 states.
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    mSwitch.setProperty("State", 258u);
    EXPECT_EQ(mSwitch.property("State").toUInt(), 2u);
    // A state other than 0 reads as on, here state 2.
    EXPECT_TRUE(mSwitch.property("OnOff").toBool());
}

TEST_F(SwitchFixture, FlagTable)
{
    QSignalSpy pressed(&mSwitch, &cSwitchWidget::Pressed);
    QSignalSpy released(&mSwitch, &cSwitchWidget::Released);

    // Radio showing on ignores presses, still reports them.
    mSwitch.SetRadioSwitch(true);
    // The radio rule applies to a switch that is already on, so it is put in state 1 first.
    mSwitch.SetState(1);
    Press(mSwitch);
    Release(mSwitch);
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    mSwitch.SetRadioSwitch(false);
    // Back to 0, so the momentary steps start from the off state.
    mSwitch.SetState(0);

    // Momentary: 1 while held, also dragged away and back; 0 on release.
    mSwitch.SetMomentary(true);
    Press(mSwitch);
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    MoveHeld(mSwitch, QPoint(200, 10));
    // IsPressed() follows the pointer while the button is held: it drops when the pointer leaves
    // and returns with it.
    EXPECT_FALSE(mSwitch.IsPressed());
    MoveHeld(mSwitch, QPoint(20, 10));
    EXPECT_TRUE(mSwitch.IsPressed());
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    Release(mSwitch);
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    mSwitch.SetMomentary(false);

    // Release-activated: 15 pixels outside counts, 25 does not.
    mSwitch.SetPressActivated(false);
    // The earlier steps have added to this spy, so it is emptied before releases are counted.
    released.clear();
    Press(mSwitch);
    // In this mode the press leaves the state alone and the release decides.
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    // The last column inside is 39, so x = 64 is 25 pixels out. The 54 used below is 15 out and
    // still counts.
    Release(mSwitch, QPoint(40 + 24, 10));
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    // A release too far away changes nothing and is not reported either.
    EXPECT_EQ(released.count(), 0);
    Press(mSwitch);
    Release(mSwitch, QPoint(40 + 14, 10));
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_EQ(released.count(), 1);
    mSwitch.SetPressActivated(true);

    // Suspended: reported, nothing changes.
    mSwitch.SetMouseControlSuspended(true);
    pressed.clear();
    Press(mSwitch);
    Release(mSwitch);
    // The state is still the 1 left by the release-activated steps.
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_EQ(pressed.count(), 1);
    mSwitch.SetMouseControlSuspended(false);

    // Disabled: nothing at all.
    mSwitch.setEnabled(false);
    pressed.clear();
    released.clear();
    Press(mSwitch);
    Release(mSwitch);
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_EQ(pressed.count() + released.count(), 0);
}

TEST_F(SwitchFixture, PressAndHoldAdvancesOnceAfterTheTimer)
{
    // The hold is the switch's one-second single-shot timer, run out here by
    // the test rather than by the clock.
    const auto timers = [this] { return mSwitch.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly); };
    // The timer is found by comparing the switch's direct child timers before and after the mode
    // is turned on, so timers it already had do not matter.
    const QList<QTimer*> before = timers();
    mSwitch.SetPressAndHoldMode(true);
    QList<QTimer*> made = timers();
    for (QTimer* timer : before)
        made.removeAll(timer);
    ASSERT_EQ(made.size(), 1);
    QTimer* hold = made[0];
    EXPECT_EQ(hold->interval(), 1000);
    EXPECT_TRUE(hold->isSingleShot());
    // Stops the timer before raising its timeout, in the order Qt itself keeps for a single-shot
    // timer. The signal is invoked by name and, within one thread, its slots have run when the
    // call returns.
    const auto runOut = [hold] {
        ASSERT_TRUE(hold->isActive());
        hold->stop();
        QMetaObject::invokeMethod(hold, "timeout");
    };

    Press(mSwitch);
    EXPECT_TRUE(hold->isActive());
    // Pressing only starts the timer. The state waits for the timeout.
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    Release(mSwitch); // before the second: nothing
    EXPECT_FALSE(hold->isActive());
    EXPECT_EQ(mSwitch.mCurrentState, 0);

    Press(mSwitch);
    MoveHeld(mSwitch, QPoint(200, 10)); // out: cancelled
    EXPECT_FALSE(hold->isActive());
    MoveHeld(mSwitch, QPoint(20, 10)); // back: a full second again
    EXPECT_TRUE(hold->isActive());
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    runOut();
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_FALSE(hold->isActive()) << "advances once";
    Release(mSwitch);
    // The release after a completed hold does not advance the switch a second time.
    EXPECT_EQ(mSwitch.mCurrentState, 1);
}

TEST_F(SwitchFixture, InvertedShowsTheNextStateAndLabelsFollow)
{
    cFontManager& fonts = *cFontManager::Instance();
    mSwitch.SetFonts(fonts.mBlack10, fonts.mWhite12, fonts.mYellow10);
    mSwitch.SetLabelText("Off", "On");
    // The first label text also becomes the object name of a switch that had none.
    EXPECT_EQ(mSwitch.objectName(), QStringLiteral("Off"));
    ASSERT_NE(mSwitch.GetLabel(), nullptr);
    EXPECT_EQ(mSwitch.GetLabel()->GetText(), QStringLiteral("Off"));
    mSwitch.SetInverted(true);
    // The state is 0, so the display shows state 1 and its text, while GetIsOn() still answers for
    // the real state.
    EXPECT_EQ(mSwitch.GetDisplayState(), 1);
    EXPECT_EQ(mSwitch.GetLabel()->GetText(), QStringLiteral("On"));
    EXPECT_FALSE(mSwitch.GetIsOn());
    mSwitch.setEnabled(false);
    EXPECT_EQ(mSwitch.GetLabel()->GetText(), QStringLiteral("On"));

    cSwitchWidget unlabelled(nullptr);
    cTraceCapture trace;
    // SetFonts() was not called for this switch. The call is traced, but a label is made and the
    // text kept.
    unlabelled.SetLabelText("Mute");
    EXPECT_TRUE(trace.Contains("Call to SetLabelText() for unconstructed label!"));
    ASSERT_NE(unlabelled.GetLabel(), nullptr);
    EXPECT_EQ(unlabelled.GetLabelText(), QStringLiteral("Mute"));
}

TEST_F(SwitchFixture, SetStateFromAWorkerUpdatesOnTheGuiThread)
{
    cFontManager& fonts = *cFontManager::Instance();
    mSwitch.SetFonts(fonts.mBlack10, fonts.mBlack10);
    mSwitch.SetLabelText("Off", "On");
    std::thread worker([this] { mSwitch.SetState(1); });
    // Joining first means the worker's write is finished before the state is read.
    worker.join();
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    // The state changes at once in the worker, but the label waits for the GUI thread, which has
    // not handled events yet.
    EXPECT_EQ(mSwitch.GetLabel()->GetText(), QStringLiteral("Off"));
    Settle();
    EXPECT_EQ(mSwitch.GetLabel()->GetText(), QStringLiteral("On"));
}

TEST_F(SwitchFixture, MomentaryStyleDefersImagesToTheFirstResize)
{
    cSwitchWidget fresh(nullptr);
    fresh.SetStyle("MOMENTARY_RED", false);
    EXPECT_TRUE(fresh.IsMomentary());
    EXPECT_TRUE(fresh.AreImagesPending());
    EXPECT_EQ(fresh.GetNumberOfStates(), 2); // no project switch images here
    fresh.resize(40, 20);
    fresh.show(); // a hidden widget gets its resize event when shown
    // The request is settled by the resize even though no images came of it, so it does not stay
    // pending.
    EXPECT_FALSE(fresh.AreImagesPending());
    EXPECT_EQ(fresh.GetSwitchImages(), nullptr);
}

TEST_F(SwitchFixture, HandDrawnKeysOnOffPressedDisabled)
{
    // Off: dark body; on: bright green; pressed: 36 x 17 body centred;
    // disabled: greyed.
    const QPoint middle(19, 9);
    // The middle of the 38 x 18 key, under the gloss's pad (255, 255, 255, 90).
    // Off: black, then green darkened 4.5 times at alpha 128 fading to that
    // darkened 5 times more, about half way down: (0, 16, 0) under the gloss.
    QImage off = Render(&mSwitch);
    // The gloss adds 255 x 90 / 255 = 90 to each channel and lets 165 / 255 of the colour below
    // through: 16 becomes about 10, hence 100 for green.
    EXPECT_TRUE(WidgetTest::Near(off.pixelColor(middle), QColor(90, 100, 90))) << Describe(off.pixelColor(middle));
    EXPECT_EQ(off.pixelColor(39, 19).alpha(), 0); // the key is 38 x 18 at (0, 0)
    EXPECT_GT(off.pixelColor(1, 9).alpha(), 200); // its black edge
    mSwitch.SetState(1);
    // On: green (0, 255, 0) to (0, 127, 0) along the diagonal, 0.516 of the
    // way at the middle: (0, 189, 0) under the gloss.
    QImage on = Render(&mSwitch);
    // Same gloss over a green of 189: about 122 comes through, and 90 + 122 = 212.
    EXPECT_TRUE(WidgetTest::Near(on.pixelColor(middle), QColor(90, 212, 90))) << Describe(on.pixelColor(middle));
    EXPECT_EQ(on.pixelColor(1, 9).alpha() > 200, true);
    EXPECT_TRUE(WidgetTest::SaveToGallery(QImage(on).scaled(160, 80), "SwitchKeyOn"));
    EXPECT_TRUE(WidgetTest::SaveToGallery(QImage(off).scaled(160, 80), "SwitchKeyOff"));

    // Suspending lets the press show its pressed look while the state stays 1, so the shapes
    // differ by the press alone.
    mSwitch.SetMouseControlSuspended(true);
    Press(mSwitch);
    QImage pressed = Render(&mSwitch);
    // The pressed body starts at x = 1, so column 0 holds at most a faint edge.
    EXPECT_LT(pressed.pixelColor(0, 9).alpha(), 60) << Describe(pressed.pixelColor(0, 9));
    EXPECT_GT(pressed.pixelColor(2, 9).alpha(), 200);
    // The key's body, shown and pressed: where the pixels are mostly opaque.
    auto text = [](QRect r) {
        // Turns a rectangle into text, so a failed comparison prints its size and place in
        // readable form.
        return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    EXPECT_EQ(text(OpaqueBounds(off)), text(QRect(0, 0, 38, 18)));
    EXPECT_EQ(text(OpaqueBounds(pressed)), text(QRect(1, 1, 36, 17)));
    EXPECT_TRUE(WidgetTest::SaveToGallery(pressed.scaled(160, 80), "SwitchKeyPressed"));
    Release(mSwitch);

    mSwitch.setEnabled(false);
    QImage disabled = Render(&mSwitch);
    const QColor d = disabled.pixelColor(middle);
    // The switch is still on, where red and green are about 122 apart (90 and 212). Greyed out
    // they come within 60.
    EXPECT_LT(std::abs(d.red() - d.green()), 60) << Describe(d);
    EXPECT_TRUE(WidgetTest::SaveToGallery(disabled.scaled(160, 80), "SwitchKeyDisabled"));
}

struct cSinkObjectProbe : cSwitchControlObject
{
    cSinkObjectProbe()
        : cSwitchControlObject(nullptr)
    {
    }
    // Stores what it is given, with no range check and no signal.
    void SetState(UBYTE state) override { mCurrentState = state; }
};

TEST(SwitchSinks, NamesStatesAndTeardown)
{
    cSwitchControlObject* object = new cSinkObjectProbe;
    EXPECT_EQ(object->mCurrentState, 0);
    object->SetName(nullptr);
    EXPECT_TRUE(object->objectName().isEmpty());
    object->SetName("PAFL 1");
    EXPECT_EQ(object->objectName(), QStringLiteral("PAFL 1"));
    // qt_metacast() returns the address of the cSwitchControl part, which can differ from the
    // object's own address, so it is compared with a static_cast to that base.
    EXPECT_EQ(qobject_cast<QObject*>(object)->qt_metacast("cSwitchControl"), static_cast<cSwitchControl*>(object));

    auto* widget = new cSwitchWidget(nullptr);
    EXPECT_EQ(widget->qt_metacast("cSwitchControl"), static_cast<cSwitchControl*>(widget));
    // A driver stand-in drops its driver on the first notice.
    int notices = 0;
    bool* driver = new bool(true);
    QObject::connect(widget, &cSwitchControlWidget::AboutToBeDeleted, [&notices, &driver] {
        ++notices;
        // The notice comes twice during one deletion, so the second call has to find the pointer
        // already cleared.
        if (driver != nullptr)
        {
            delete driver;
            driver = nullptr;
        }
    });
    delete widget;
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(driver, nullptr);
    int objectNotices = 0;
    QObject::connect(object, &cSwitchControlObject::AboutToBeDeleted, [&objectNotices] { ++objectNotices; });
    object->SignalDeletion();
    delete object;
    // One notice comes from SignalDeletion() and one from the delete.
    EXPECT_EQ(objectNotices, 2);
}
} // namespace
