// The Custom MIDI soft key's sub-form: its press and release messages set
// and read back, and the user's accepted edits relayed once each.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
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

// Edit works the message editors through mouse clicks as a user would, while the tests call the
// sub-form's setters and getters directly. Each test builds its form as a local, so the form is
// gone before the fixture tears down.
class CustomMIDISoftkeyForm : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    // The user edits the editor's message on its keypad and ends with the
    // keypad's button of that index (0 Apply, 1 Cancel).
    void Edit(cCustomMIDIForm* editor, const char* text, int button)
    {
        QTest::mouseClick(editor->GetEditButton(), Qt::LeftButton);
        Settle();
        // setText replaces the whole text, so what the keypad held before does not matter.
        editor->GetKeypad()->GetTextEdit()->setText(QLatin1String(text));
        // The index is not checked here: it must be 0 or 1, the two buttons the layout test
        // asserts.
        QTest::mouseClick(editor->GetKeypad()->GetActionButtons()[button], Qt::LeftButton);
        Settle();
    }
};

TEST_P(CustomMIDISoftkeyForm, MessagesSetAndRead_EditsRelayedOnce)
{
    cCustomMIDISoftkeyForm form(cTouchScreenServices::ProcessStyles(), mForm, mForm);
    form.show();
    Settle();
    // The spy is attached before the setters run, so the zero count below shows that messages set
    // by code are not reported as user edits.
    QSignalSpy changes(&form, &cCustomMIDISoftkeyForm::FormControlsChanged);
    form.SetPressMIDIString({0x90, 0x3C, 0x7F});
    // Twenty bytes are more than the 15 asked for when reading back, so the size of 15 checked
    // below shows the limit at work.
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
    // The count is cumulative: staying at 1 after Cancel means that this edit was not relayed.
    Edit(form.GetPressMIDIBox(), "91", 1);
    EXPECT_EQ(1, changes.count());
    // The vector still holds 15 bytes from the earlier read; exactly three afterwards shows that
    // the getter replaces the content and does not append.
    form.GetReleaseMIDIString(release, 15);
    EXPECT_EQ((tBytes{0x80, 0x3C, 0x00}), release);

    // Both vectors hold three bytes at this point, so finding them empty shows that reading an
    // empty message clears the caller's vector. Reset adds no signal either.
    form.Reset();
    form.GetPressMIDIString(press, 15);
    form.GetReleaseMIDIString(release, 15);
    EXPECT_TRUE(press.empty());
    EXPECT_TRUE(release.empty());
    EXPECT_EQ(1, changes.count());
}
// The sub-form's labels and editors where they were designed, each editor
// a text-edit button over a keypad closed by Apply or Cancel, and the
// editors' names from their host and parent.
TEST_P(CustomMIDISoftkeyForm, TheLabelsAndEditorsAreAsDesigned)
{
    cCustomMIDISoftkeyForm form(cTouchScreenServices::ProcessStyles(), mForm, mForm);
    EXPECT_EQ(QStringLiteral("cCustomMIDISoftkeyForm"), form.objectName());
    EXPECT_EQ(QStringLiteral("Form"), form.windowTitle());
    EXPECT_EQ(QSize(350, 147), form.size());
    // The numbers are x, y, width and height. Each label ends where its editor begins, as in 87 +
    // 20 = 107 for the release pair.
    const sDesignedWidget designed[] = {
        {"mPressLabel", 0, 0, 350, 20, nullptr, "Press"},
        {"mPressMIDIBox", 0, 20, 350, 30, nullptr, nullptr},
        {"mReleaseLabel", 0, 87, 350, 20, nullptr, "Release"},
        {"mReleaseMIDIBox", 0, 107, 350, 30, nullptr, nullptr},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(&form, widget, 1.0));
    for (const cCustomMIDIForm* editor : {form.GetPressMIDIBox(), form.GetReleaseMIDIBox()})
    {
        EXPECT_EQ(QStringLiteral("TextDisplay"), editor->GetEditButton()->objectName());
        EXPECT_TRUE(HasSwitchLook(editor->GetEditButton(), QStringLiteral("TEXT_EDIT_BUTTON")));
        const QList<cSwitchWidget*>& buttons = editor->GetKeypad()->GetActionButtons();
        // This has to stop the test on failure, because the loop below indexes both buttons. Their
        // order is also what gives Edit's button index its meaning.
        ASSERT_EQ(2, buttons.size());
        const struct
        {
            const char* mLabel;
            const char* mStyle;
        } actions[] = {{"Apply", "MOMENTARY_GREEN"}, {"Cancel", "MOMENTARY_RED"}};
        for (int index = 0; index < 2; ++index)
        {
            EXPECT_EQ(QLatin1String(actions[index].mLabel), buttons[index]->GetLabelText());
            EXPECT_EQ(80, buttons[index]->width()) << actions[index].mLabel;
            EXPECT_TRUE(HasSwitchLook(buttons[index], QLatin1String(actions[index].mStyle))) << actions[index].mLabel;
        }
    }
    // A squishable widget's name loses its leading "c".
    QWidget parent;
    parent.setObjectName(QStringLiteral("Strip"));
    const QString host = mForm->objectName();
    // With two arguments the name carries the host and then the parent; with one, just that
    // widget. A null pointer is written as NULL in its place.
    EXPECT_EQ(QStringLiteral("CustomMIDIForm - %1 - Strip").arg(host), cCustomMIDIForm(mForm, &parent).objectName());
    EXPECT_EQ(QStringLiteral("CustomMIDIForm - NULL - NULL"), cCustomMIDIForm(nullptr, nullptr).objectName());
    EXPECT_EQ(QStringLiteral("CustomMIDIForm - Strip"), cCustomMIDIForm(&parent).objectName());
    EXPECT_EQ(QStringLiteral("CustomMIDIForm - NULL"), cCustomMIDIForm(nullptr).objectName());
}

// The tests compare sizes and places with plain design numbers, such as the button width of 80,
// which fits the single scale of 1.0.
INSTANTIATE_TEST_SUITE_P(Scale1, CustomMIDISoftkeyForm, ::testing::Values(1.0));
} // namespace CustomMIDISoftkeyFormTest
