// The Custom MIDI soft key's sub-form: its press and release messages set
// and read back, and the user's accepted edits relayed once each.

#include "../cFormsWorldFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cCustomMIDISoftkeyForm.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace CustomMIDISoftkeyFormTest
{
using tBytes = std::vector<UBYTE>;

class CustomMIDISoftkeyForm : public cFormsWorldFixture
{
protected:
    // The user edits the editor's message on its keypad and ends with the
    // keypad's button of that index (0 Apply, 1 Cancel).
    void Edit(cCustomMIDIForm* editor, const char* text, int button)
    {
        QTest::mouseClick(editor->GetEditButton(), Qt::LeftButton);
        Settle();
        editor->GetKeypad()->GetTextEdit()->setText(QLatin1String(text));
        QTest::mouseClick(editor->GetKeypad()->GetActionButtons()[button], Qt::LeftButton);
        Settle();
    }
};

TEST_P(CustomMIDISoftkeyForm, MessagesSetAndRead_EditsRelayedOnce)
{
    cCustomMIDISoftkeyForm form(mForm, mForm);
    form.show();
    Settle();
    QSignalSpy changes(&form, &cCustomMIDISoftkeyForm::FormControlsChanged);
    form.SetPressMIDIString({0x90, 0x3C, 0x7F});
    form.SetReleaseMIDIString(tBytes(20, 0x80));
    EXPECT_EQ(QStringLiteral("90,3C,7F"), form.GetPressMIDIBox()->GetText());
    EXPECT_EQ(0, changes.count());
    tBytes press;
    tBytes release;
    form.GetPressMIDIString(press, 15);
    form.GetReleaseMIDIString(release, 15);
    EXPECT_EQ((tBytes{0x90, 0x3C, 0x7F}), press);
    EXPECT_EQ(15u, release.size());

    Edit(form.GetReleaseMIDIBox(), "80,3C,00", 0);
    EXPECT_EQ(1, changes.count());
    Edit(form.GetPressMIDIBox(), "91", 1);
    EXPECT_EQ(1, changes.count());
    form.GetReleaseMIDIString(release, 15);
    EXPECT_EQ((tBytes{0x80, 0x3C, 0x00}), release);

    form.Reset();
    form.GetPressMIDIString(press, 15);
    form.GetReleaseMIDIString(release, 15);
    EXPECT_TRUE(press.empty());
    EXPECT_TRUE(release.empty());
    EXPECT_EQ(1, changes.count());
}

INSTANTIATE_TEST_SUITE_P(Scale1, CustomMIDISoftkeyForm, ::testing::Values(1.0));
} // namespace CustomMIDISoftkeyFormTest
