/*
 * Drives the switch widget and the transparent mouse overlay with synthetic mouse events, direct
 * gesture calls and a worker thread, then checks state, signals, label and painted pixels. Each
 * picture gets a flat colour that encodes its state and display state, so one grabbed pixel tells
 * which picture was drawn. The switch takes a raw pointer to its image set, so the tests declare
 * the set first and it outlives the switch. Fonts are set up and cleaned up around each switch
 * test because the labels take their styles from the font manager.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
// State s, display state d: its own flat colour.
QColor PictureColour(int state, int display)
{
    // Red carries the state and green the display state: state 1 pressed (display 1) gives (100,
    // 130, 200). Red stays within 255 up to state 3, so a larger set needs a smaller step.
    return QColor(40 + 60 * state, 30 + 100 * display, 200);
}

// Builds a set with all three display states filled for each state. The caller owns it and must
// keep it alive as long as a switch uses it.
std::unique_ptr<cSwitchImages> FlatImages(int states)
{
    auto images = std::make_unique<cSwitchImages>(UBYTE(states));
    for (int s = 0; s < states; ++s)
        for (int d = 0; d < 3; ++d)
        {
            QPixmap pixmap(30, 20);
            pixmap.fill(PictureColour(s, d));
            images->SetPixmap(UBYTE(s), cSwitchImages::eDisplayState(d), pixmap);
        }
    return images;
}

// Renders the widget off screen and reads its middle pixel. With a label set, the text could lie
// there, so this suits unlabelled switches.
QColor Centre(QWidget& widget)
{
    return widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2);
}

class UserControlSwitchTest : public ::testing::Test
{
protected:
    // The font manager must exist before a test calls Instance(); each test's widgets are locals
    // and are gone before TearDown() cleans it up.
    void SetUp() override { cFontManager::Init(1.0f); }
    void TearDown() override { cFontManager::Cleanup(); }
};

TEST_F(UserControlSwitchTest, ModesFollowTheTable)
{
    enum eMode
    {
        LatchingPress,
        Radio,
        LatchingRelease,
        Momentary
    };
    // One row per gesture: the state before, after the press and after the release, and whether
    // Released is emitted. The press is at (5, 5) in every row. The switch is 30 px wide, so its
    // last column is 29: a release at x = 49 is 20 px out and counts, one at x = 50 does not. A
    // momentary switch returns to its start state even when the release is too far away to be
    // signalled.
    const struct
    {
        const char* name;
        eMode mode;
        int states;
        int start;
        QPoint release;
        int afterPress;
        int afterRelease;
        bool released;
    } cases[] = {
        {"press-activated", LatchingPress, 3, 2, QPoint(5, 5), 0, 0, true},
        {"radio from 1", Radio, 3, 1, QPoint(5, 5), 1, 1, true},
        {"radio from 0", Radio, 3, 0, QPoint(5, 5), 1, 1, true},
        {"release within 20 px", LatchingRelease, 2, 0, QPoint(29 + 20, 5), 0, 1, true},
        {"release 21 px away", LatchingRelease, 2, 0, QPoint(29 + 21, 5), 0, 0, false},
        {"release above", LatchingRelease, 2, 1, QPoint(5, -20), 1, 0, true},
        {"momentary", Momentary, 2, 0, QPoint(5, 5), 1, 0, true},
        {"momentary released away", Momentary, 2, 0, QPoint(200, 5), 1, 0, false},
        {"one-state momentary", Momentary, 1, 0, QPoint(5, 5), 0, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto images = FlatImages(c.states);
        // A new switch for each row, so no mode or state carries over from the row before.
        cUserControlSwitch button(images.get(), nullptr);
        button.resize(30, 20);
        button.show();
        button.SetMomentary(c.mode == Momentary);
        button.SetRadioSwitch(c.mode == Radio);
        button.SetPressActivated(c.mode != LatchingRelease);
        // The start state is set before the spies exist, so the change it may cause is not counted
        // below.
        button.SetState(UBYTE(c.start));
        QSignalSpy changed(&button, &cUserControlSwitch::StateChangedSignal);
        QSignalSpy pressed(&button, &cUserControlSwitch::Pressed);
        QSignalSpy released(&button, &cUserControlSwitch::Released);
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(button.GetCurrentState(), c.afterPress);
        EXPECT_TRUE(button.IsPressed());
        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, c.release);
        EXPECT_EQ(button.GetCurrentState(), c.afterRelease);
        EXPECT_FALSE(button.IsPressed());
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_EQ(released.count(), c.released ? 1 : 0);
        // One change signal is expected per real change: momentary 0 to 1 to 0 gives two,
        // press-activated 2 to 0 gives one, and radio pressed in state 1 gives none although
        // Pressed and Released still fire.
        const int changes = (c.afterPress != c.start) + (c.afterRelease != c.afterPress);
        EXPECT_EQ(changed.count(), changes);
    }
}

TEST_F(UserControlSwitchTest, PressesCycleTheStatesAndOtherButtonsAreIgnored)
{
    auto images = FlatImages(3);
    cUserControlSwitch button(images.get(), nullptr);
    button.resize(30, 20);
    button.show();
    QSignalSpy changed(&button, &cUserControlSwitch::StateChangedSignal);
    QSignalSpy pressed(&button, &cUserControlSwitch::Pressed);
    for (int expected : {1, 2, 0})
    {
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(button.GetCurrentState(), expected);
        // takeLast() removes the signal it reads, so the empty spy after the loop proves that each
        // click emitted exactly one change.
        EXPECT_EQ(changed.takeLast().at(0).value<UBYTE>(), expected);
    }
    EXPECT_TRUE(changed.isEmpty());
    QTest::mouseClick(&button, Qt::RightButton);
    // Still the three left clicks from the loop; the right click added none.
    EXPECT_EQ(pressed.count(), 3);
    EXPECT_EQ(button.GetCurrentState(), 0);
}

TEST_F(UserControlSwitchTest, OutOfRangeStatesAreTracedAndTheCurrentStateEmitsNothing)
{
    auto images = FlatImages(2);
    cUserControlSwitch button(images.get(), nullptr);
    QSignalSpy changed(&button, &cUserControlSwitch::StateChangedSignal);
    cTraceCapture trace;
    // Two states allow 0 and 1, so 2 is the first value refused; the state stays at 0.
    button.SetState(2);
    EXPECT_TRUE(trace.Contains("SwitchValue out of range (2)"));
    button.SetState(0);
    EXPECT_EQ(button.GetCurrentState(), 0);
    EXPECT_TRUE(changed.isEmpty());
    // No states is made one, with a trace; its presses only signal.
    cUserControlSwitch none(UBYTE(0), nullptr);
    // The UBYTE cast in the constructor call above picks the overload taking a count; a bare 0
    // would also convert to a null image pointer.
    EXPECT_EQ(none.GetStateCount(), 1);
    EXPECT_EQ(none.NextState(), 0);
    EXPECT_TRUE(trace.Contains("A switch of no states is given one"));
}

TEST_F(UserControlSwitchTest, DisplayStatesInversionAndOffsetsShowInThePicture)
{
    auto images = FlatImages(2);
    cUserControlSwitch button(images.get(), nullptr);
    button.resize(30, 20);
    button.show();
    EXPECT_EQ(Centre(button), PictureColour(0, 0));
    button.BeginGesture(QPoint(5, 5)); // to state 1, pressed
    EXPECT_EQ(Centre(button), PictureColour(1, 1));
    button.EndGesture(QPoint(5, 5));
    EXPECT_EQ(Centre(button), PictureColour(1, 0));

    // Disabled: the disabled picture, gestures ignored altogether.
    button.setEnabled(false);
    // Created after disabling, so it sees just the gesture that must be ignored.
    QSignalSpy pressed(&button, &cUserControlSwitch::Pressed);
    button.BeginGesture(QPoint(5, 5));
    EXPECT_EQ(button.GetCurrentState(), 1);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(pressed.isEmpty());
    EXPECT_EQ(Centre(button), PictureColour(1, 2));
    button.setEnabled(true);

    // Inverted: the next state's picture, the real state everywhere else.
    button.SetState(0);
    button.SetFonts(cFontManager::Instance()->mWhite10, cFontManager::Instance()->mBlack10);
    button.SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    button.SetInverted(true);
    // The label starts 2 px in from the left, so column 0 shows the bare picture where the centre
    // could show text.
    EXPECT_EQ(button.grab().toImage().pixelColor(0, 10), PictureColour(1, 0)); // beside the label
    EXPECT_EQ(button.GetCurrentState(), 0);
    EXPECT_EQ(button.GetLabel()->GetText(), QStringLiteral("Off"));
    button.SetInverted(false);

    // Offsets: 3 in from the left and right, 5 from the top and bottom.
    button.SetLabelText(QString());
    button.SetOffsets(3, 5);
    const QImage image = button.grab().toImage();
    // In the 30 by 20 widget the picture spans x 3 to 26 and y 5 to 14. Its two opposite corners
    // must have the colour, and the pixels just outside the left and top edges must not.
    EXPECT_EQ(image.pixelColor(3, 5), PictureColour(0, 0));
    EXPECT_EQ(image.pixelColor(26, 14), PictureColour(0, 0));
    EXPECT_NE(image.pixelColor(2, 10), PictureColour(0, 0));
    EXPECT_NE(image.pixelColor(10, 4), PictureColour(0, 0));
}

TEST_F(UserControlSwitchTest, LabelFollowsTheStateAndTheEnabledState)
{
    auto images = FlatImages(2);
    cUserControlSwitch button(images.get(), nullptr);
    button.resize(60, 24);
    button.show();
    {
        // Texts before fonts: traced once, the default styles made.
        cTraceCapture trace;
        button.SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
        EXPECT_EQ(trace.CountPrinted("Call to SetLabelText() for unconstructed label!"), 1);
    }
    cTextDisplay* label = button.GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), QStringLiteral("Off"));
    // The label is inset 2 px at each side and 1 px at top and bottom: 60 - 4 = 56 wide and 24 - 2
    // = 22 high. Resizing to 90 by 36 below must give 86 by 34.
    EXPECT_EQ(label->geometry(), QRect(2, 1, 56, 22));
    button.SetState(1);
    EXPECT_EQ(label->GetText(), QStringLiteral("On"));

    const sFontStyle& off = cFontManager::Instance()->mWhite12;
    const sFontStyle& on = cFontManager::Instance()->mBlack12;
    const sFontStyle& disabled = cFontManager::Instance()->mGrey12;
    button.SetFonts(off, on, disabled);
    // Fetched again after the fonts change, so the checks do not depend on the earlier label
    // object still being the one in use.
    label = button.GetLabel();
    EXPECT_EQ(label->GetText(), QStringLiteral("On"));
    button.setEnabled(false);
    button.setEnabled(true);
    button.resize(90, 36);
    EXPECT_EQ(label->geometry(), QRect(2, 1, 86, 34));
    EXPECT_TRUE(Gallery::Save(button.grab(), QStringLiteral("FXWidgets"), QStringLiteral("UserControlSwitch_1.5")));
    button.resize(60, 24);
    EXPECT_TRUE(Gallery::Save(button.grab(), QStringLiteral("FXWidgets"), QStringLiteral("UserControlSwitch_1")));
}

TEST_F(UserControlSwitchTest, DriverValuesFromTheMessagePumpChangeStateAndLabelOnTheGuiThread)
{
    auto images = FlatImages(3);
    cUserControlSwitch button(images.get(), nullptr);
    button.SetFonts(cFontManager::Instance()->mWhite10, cFontManager::Instance()->mBlack10);
    button.SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    QSignalSpy changed(&button, &cUserControlSwitch::StateChangedSignal);
    // UpdateToPos() takes a position as a fraction and maps it to one of the three states; 0.2
    // keeps state 0 and so must emit nothing.
    std::thread pump([&button]() {
        button.UpdateToPos(0.2f); // still state 0
        button.UpdateToPos(0.5f); // state 1
    });
    // Joining first means the state and the signal count are read with no other thread running.
    pump.join();
    EXPECT_EQ(button.GetCurrentState(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<UBYTE>(), 1);
    // The label may lag behind the state, since its text is changed on the GUI thread, so this
    // check waits while the state check does not.
    EXPECT_TRUE(WaitUntil([&button] { return button.GetLabel()->GetText() == QStringLiteral("On"); }));
}

TEST(TransparentMouseWidget, ReportsLeftButtonPressesAndReleasesOnly)
{
    cTransparentMouseWidget overlay(nullptr);
    overlay.resize(40, 40);
    overlay.show();
    QSignalSpy pressed(&overlay, &cTransparentMouseWidget::Pressed);
    QSignalSpy released(&overlay, &cTransparentMouseWidget::Released);
    QTest::mouseClick(&overlay, Qt::RightButton);
    EXPECT_TRUE(pressed.isEmpty());
    EXPECT_TRUE(released.isEmpty());
    QTest::mousePress(&overlay, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(released.isEmpty());
    QTest::mouseRelease(&overlay, Qt::LeftButton);
    EXPECT_EQ(released.count(), 1);
    // Either property passes: a translucent background, or no automatic fill of the background.
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TranslucentBackground) || !overlay.autoFillBackground());
}
} // namespace
