// The custom MIDI message editor on a form in the forms' world: the bytes
// set and read back, the keypad opened on the form's local layer and left
// by Apply, Cancel or Escape, and the bytes set from another thread.

#include "../cFormsWorldFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace CustomMIDIFormTest
{
using tBytes = std::vector<UBYTE>;

// Puts a fresh editor on the fixture's form for each case and drives it the way a user and a
// program would. Bytes go in through SetMIDIString and come back both as text and through Read().
// Open() clicks the edit button, Type() fills the keypad and Button() picks the control that
// closes it. Settle() has to follow a click or a call from another thread before the outcome is
// checked.
class CustomMIDIForm : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    void SetUp() override
    {
        // The base set-up comes first, since the editor is built on mForm.
        cFormsWorldFixture::SetUp();
        mEditor = new cCustomMIDIForm(mForm, mForm);
        mEditor->setGeometry(At(20), At(20), At(350), At(35));
        mEditor->show();
        Settle();
    }
    static tBytes Read(const cCustomMIDIForm& editor, UBYTE maxLength = 15)
    {
        // Starts with one stray byte, so an empty result proves that GetMIDIString clears the
        // vector and does not append to it.
        tBytes bytes{0x11};
        editor.GetMIDIString(bytes, maxLength);
        return bytes;
    }
    bool KeypadShown() const
    {
        for (const sLayeredWidgetDetail& detail : mForm->GetLocalLayerWidgets())
            if (detail.mWidget == mEditor->GetKeypad())
                return true;
        return false;
    }
    void Open()
    {
        QTest::mouseClick(mEditor->GetEditButton(), Qt::LeftButton);
        Settle();
        ASSERT_TRUE(KeypadShown());
    }
    // Replaces the whole text in one step, with no key events sent.
    void Type(const char* text) { mEditor->GetKeypad()->GetTextEdit()->setText(QLatin1String(text)); }
    cSwitchWidget* Button(int index) const { return mEditor->GetKeypad()->GetActionButtons()[index]; }

    cCustomMIDIForm* mEditor = nullptr;
};

// The cases of CustomMIDIForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class CustomMIDIFormBehaviour : public CustomMIDIForm
{
};

TEST_P(CustomMIDIFormBehaviour, BytesSetAndReadBack_AsHexText)
{
    EXPECT_TRUE(mEditor->GetText().isEmpty());
    EXPECT_TRUE(Read(*mEditor).empty());
    QSignalSpy changes(mEditor, &cCustomMIDIForm::FormControlsChanged);
    mEditor->SetMIDIString({0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7});
    EXPECT_EQ(QStringLiteral("F0,7F,00,06,02,F7"), mEditor->GetText());
    EXPECT_EQ((tBytes{0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7}), Read(*mEditor));
    // The limit keeps the front of the message: six bytes read with a limit of 4 give the first
    // four.
    EXPECT_EQ((tBytes{0xF0, 0x7F, 0x00, 0x06}), Read(*mEditor, 4));
    mEditor->SetMIDIString(tBytes(20, 0x22));
    EXPECT_EQ(15u, Read(*mEditor).size());
    mEditor->SetMIDIString({0x90, 0xFF});
    EXPECT_EQ(QStringLiteral("90,FF"), mEditor->GetText());
    // From here 0xFF shows as <VAR>, while the byte read back stays 0xFF.
    mEditor->AllowVarKey();
    mEditor->SetMIDIString({0x90, 0xFF});
    EXPECT_EQ(QStringLiteral("90,<VAR>"), mEditor->GetText());
    EXPECT_EQ((tBytes{0x90, 0xFF}), Read(*mEditor));
    mEditor->Reset();
    EXPECT_TRUE(mEditor->GetText().isEmpty());
    EXPECT_TRUE(Read(*mEditor).empty());
    // Setting and resetting from code emits no FormControlsChanged.
    EXPECT_EQ(0, changes.count());
}

TEST_P(CustomMIDIForm, TheKeypad_OnTheFormsLayer_ApplyKeepsCancelAndEscapeRestore)
{
    mEditor->SetMIDIString({0xB0, 0x07});
    QSignalSpy changes(mEditor, &cCustomMIDIForm::FormControlsChanged);
    Open();
    // Taken once and used across the later openings, so the editor must keep the same keypad
    // object.
    const cHexKeyboardForm* keypad = mEditor->GetKeypad();
    // Centred in an area of 790 by 640 before scaling: a keypad 390 wide and 240 high would start
    // at 200, 200.
    const QRect expected = cZEMScreenScaling::GetScaledGeometry(
        (790 - keypad->width()) / 2, (640 - keypad->height()) / 2, keypad->width(), keypad->height());
    EXPECT_EQ(expected, mEditor->GetPopupRect());
    // Open() has already checked that the keypad is in this list, so the expectations inside the
    // loop are reached.
    for (const sLayeredWidgetDetail& detail : mForm->GetLocalLayerWidgets())
        if (detail.mWidget == keypad)
        {
            EXPECT_EQ(UI_LAYER_12, detail.mLayer);
            EXPECT_EQ(expected, detail.mGeometry);
            EXPECT_TRUE(detail.mBlocking);
        }

    // Cancel, then Escape: the old bytes, in the button and the keypad.
    Type("90,3C");
    QTest::mouseClick(Button(1), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(KeypadShown());
    EXPECT_EQ(QStringLiteral("B0,07"), mEditor->GetText());
    Open();
    // Checked after reopening: the cancelled 90,3C must not linger in the keypad.
    EXPECT_EQ(QStringLiteral("B0,07"), keypad->GetText());
    Type("91");
    QTest::keyClick(keypad->GetTextEdit(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(KeypadShown());
    // Read while the keypad is closed, so Escape itself has put the old text back, not the next
    // opening.
    EXPECT_EQ(QStringLiteral("B0,07"), keypad->GetText());
    EXPECT_EQ(0, changes.count());

    Open();
    Type("90,3C,7F");
    QTest::mouseClick(Button(0), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(KeypadShown());
    EXPECT_EQ(QStringLiteral("90,3C,7F"), mEditor->GetText());
    EXPECT_EQ((tBytes{0x90, 0x3C, 0x7F}), Read(*mEditor));
    // The spy has watched all three openings, so the single signal belongs to Apply.
    EXPECT_EQ(1, changes.count());
}

TEST_P(CustomMIDIFormBehaviour, BytesFromAnotherThread_AreShownOnTheGuiThread)
{
    // The join returns before this thread handles events, so SetMIDIString must not wait for the
    // GUI thread. The text is still empty afterwards and appears once Settle() has run.
    std::thread([this] { mEditor->SetMIDIString({0xC0, 0x05}); }).join();
    EXPECT_TRUE(mEditor->GetText().isEmpty());
    Settle();
    EXPECT_EQ(QStringLiteral("C0,05"), mEditor->GetText());
}

// The keypad case runs twice, at 1.0 and 1.5. The behaviour cases belong to a suite of their own
// and run once each.
INSTANTIATE_TEST_SUITE_P(Scales, CustomMIDIForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, CustomMIDIFormBehaviour, ::testing::Values(1.0));
} // namespace CustomMIDIFormTest
