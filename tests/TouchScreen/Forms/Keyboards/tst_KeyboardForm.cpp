// The on-screen text keyboard, opened on a form's layer and used with the
// mouse and a physical keyboard.

#include "../cKeyboardFixture.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"
#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "TouchScreen/Forms/Keyboards/cOnScreenNameKeyboard.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const sButtonDetail cEnd{QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail cApply{QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                           QStringLiteral("MOMENTARY_GREEN")};
const sButtonDetail cCancel{QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_RED")};
const sButtonDetail cApplyCancel[] = {cApply, cCancel, cEnd};

class KeyboardForm : public cKeyboardFixture
{
protected:
    void TearDown() override
    {
        mKeyboard.reset();
        cKeyboardFixture::TearDown();
    }

    // Made and opened as an owner does: scaled once, at the rectangle the
    // forms use, on the form's local layer.
    cKeyboardForm* Open(const QString& text, eCharSet set, int maxLength, const sButtonDetail* buttons = cApplyCancel,
                        bool multiLine = false)
    {
        mKeyboard = std::make_unique<cKeyboardForm>(text, buttons, set, maxLength, mForm.data());
        cZEMScreenScaling::ScaleWidget(mKeyboard.get());
        cZEMScreenScaling::ScaleWidgetUIChildren(mKeyboard.get());
        if (multiLine)
        {
            mKeyboard->SetMultiLine(true);
            mKeyboard->SetText(text);
        }
        mKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327), mForm, false);
        Settle();
        return mKeyboard.get();
    }

    cKeyboardKey* Key(int row, int key) const
    {
        for (cKeyboardKey* k : mKeyboard->GetKeys())
            if (k->GetRow() == row && k->GetKey() == key)
                return k;
        return nullptr;
    }
    cSwitchWidget* Special(const char* name) const
    {
        return mKeyboard->findChild<cSwitchWidget*>(QString::fromLatin1(name));
    }
    static void Tap(QWidget* widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    std::unique_ptr<cKeyboardForm> mKeyboard;
};

// What a keyboard reported, by source and result.
struct sResults
{
    explicit sResults(cKeyboardForm* keyboard)
    {
        QObject::connect(keyboard, &cKeyboardForm::KeyboardResult, &mContext,
                         [this](cKeyboardForm* source, eMessageResult result) {
                             mSeen.push_back({source, result});
                         });
    }
    int size() const { return int(mSeen.size()); }
    bool isEmpty() const { return mSeen.empty(); }
    void clear() { mSeen.clear(); }
    eMessageResult Last() const { return mSeen.back().second; }
    cKeyboardForm* LastSource() const { return mSeen.back().first; }
    QObject mContext;
    std::vector<std::pair<cKeyboardForm*, eMessageResult>> mSeen;
};
} // namespace

namespace
{
// The cases of KeyboardForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class KeyboardFormBehaviour : public KeyboardForm
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, KeyboardForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, KeyboardFormBehaviour, ::testing::Values(1.0));

TEST_P(KeyboardForm, LaysOutItsKeysAndDrawsTheEditInEverySet)
{
    using ColourProbe::Near;
    for (int set = 0; set < 4; ++set)
    {
        SCOPED_TRACE(set);
        cKeyboardForm* keyboard = Open(QStringLiteral("Name"), eCharSet(set), 18);
        EXPECT_EQ(keyboard->GetKeys().size(), 47);
        EXPECT_EQ(keyboard->geometry(), cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327));
        for (cKeyboardKey* key : keyboard->GetKeys())
        {
            EXPECT_GE(key->width(), At(48) - 1);
            EXPECT_GE(key->height(), At(44) - 1);
        }
        EXPECT_GE(Special("btnBackSpace")->width(), At(76) - 1);
        EXPECT_GE(Special("btnCaps")->width(), At(98) - 1);
        ASSERT_EQ(keyboard->GetActionButtons().size(), 2);
        EXPECT_EQ(keyboard->GetActionButtons()[0]->size(), QSize(At(80), At(40)));
        EXPECT_EQ(keyboard->GetActionButtons()[0]->objectName(), QString("Apply Button 0"));

        // The edit: a 2 px black border round a light top-to-bottom gradient.
        const QImage picture = KeyboardWorld::Render(keyboard);
        const QRect edit = keyboard->GetLineEdit()->geometry().translated(
            keyboard->GetLineEdit()->parentWidget()->mapTo(keyboard, QPoint(0, 0)));
        const int middle = edit.center().x();
        EXPECT_TRUE(Near(picture.pixelColor(middle, edit.top()), Qt::black, 40))
            << ColourProbe::Describe(picture.pixelColor(middle, edit.top()));
        EXPECT_TRUE(Near(picture.pixelColor(middle, edit.bottom()), Qt::black, 40));
        EXPECT_TRUE(Near(picture.pixelColor(edit.left() + At(200), edit.top() + 3), QColor(0xf6, 0xf7, 0xfa), 6))
            << ColourProbe::Describe(picture.pixelColor(edit.left() + At(200), edit.top() + 3));
        EXPECT_TRUE(Near(picture.pixelColor(edit.left() + At(200), edit.bottom() - 3), QColor(0xda, 0xdb, 0xde), 6))
            << ColourProbe::Describe(picture.pixelColor(edit.left() + At(200), edit.bottom() - 3));

        // Caps, then shift: the letters' legends follow.
        QImage plain = picture;
        Tap(Special("btnCaps"));
        const QImage caps = KeyboardWorld::Render(keyboard);
        Tap(Special("btnShiftLeft"));
        const QImage both = KeyboardWorld::Render(keyboard);
        for (const auto& shot : {std::make_pair(plain, "plain"), {caps, "caps"}, {both, "caps_shift"}})
        {
            EXPECT_TRUE(Gallery::HasContent(shot.first));
            EXPECT_TRUE(Gallery::Save(
                shot.first, QStringLiteral("TouchScreenGallery"),
                QStringLiteral("Keyboard_set%1_%2%3").arg(set).arg(QString::fromLatin1(shot.second)).arg(Suffix())));
        }
        EXPECT_NE(plain, caps);
        keyboard->Close();
    }
}

TEST_P(KeyboardForm, KeysTypeOnPressAndShiftLetsGoAfterOneCharacter)
{
    cKeyboardForm* keyboard = Open(QStringLiteral("Old"), eCharSetFullKeyboard, 20);
    QSignalSpy changes(keyboard, &cKeyboardForm::TextChanged);
    // Opening selected the whole text: the first key replaces it, on press.
    QTest::mousePress(Key(2, 0), Qt::LeftButton, Qt::NoModifier, Key(2, 0)->rect().center());
    EXPECT_EQ(keyboard->GetText(), QString("a"));
    QTest::mouseRelease(Key(2, 0), Qt::LeftButton, Qt::NoModifier, Key(2, 0)->rect().center());
    EXPECT_EQ(keyboard->GetText(), QString("a"));
    EXPECT_EQ(changes.size(), 1);

    // Shift types one capital and lets go, both Shift keys at once.
    Tap(Special("btnShiftLeft"));
    Tap(Special("btnShiftRight"));
    EXPECT_TRUE(keyboard->IsShiftOn());
    Tap(Key(2, 0));
    EXPECT_EQ(keyboard->GetText(), QString("aA"));
    EXPECT_FALSE(keyboard->IsShiftOn());
    EXPECT_EQ(Special("btnShiftLeft")->GetStateProperty(), 0u);
    EXPECT_EQ(Special("btnShiftRight")->GetStateProperty(), 0u);

    // Caps stays; with caps and shift a letter is lower case and a digit
    // its symbol.
    Tap(Special("btnCaps"));
    Tap(Key(2, 0));
    Tap(Key(0, 1));
    EXPECT_TRUE(keyboard->IsCapsOn());
    Tap(Special("btnShiftLeft"));
    Tap(Key(2, 0));
    Tap(Special("btnShiftLeft"));
    Tap(Key(0, 1));
    EXPECT_EQ(keyboard->GetText(), QString("aAA1a!"));
    EXPECT_TRUE(keyboard->IsCapsOn());

    // Space and Backspace also let shift go; the on-screen Return does
    // nothing on one line.
    Tap(Special("btnShiftLeft"));
    Tap(Special("btnSpace"));
    EXPECT_FALSE(keyboard->IsShiftOn());
    Tap(Special("btnShiftLeft"));
    Tap(Special("btnBackSpace"));
    EXPECT_FALSE(keyboard->IsShiftOn());
    sResults results(keyboard);
    Tap(Special("btnReturn"));
    EXPECT_EQ(keyboard->GetText(), QString("aAA1a!"));
    EXPECT_TRUE(results.isEmpty());

    // After a new open the whole text goes with one Backspace.
    keyboard->Close();
    keyboard->Open(cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327), mForm, false);
    Tap(Special("btnBackSpace"));
    EXPECT_EQ(keyboard->GetText(), QString());
}

TEST_P(KeyboardFormBehaviour, TheSetAndTheLengthLimitWhatIsTyped)
{
    // Set 2 has no symbols; a length of 3 stops the fourth letter.
    cKeyboardForm* keyboard = Open(QString(), eCharSetAlphaNumeric, 3);
    for (int i = 0; i < 4; ++i)
        Tap(Key(1, i));
    EXPECT_EQ(keyboard->GetText(), QString("qwe"));
    keyboard->SetText(QString());
    QTest::keyClicks(keyboard->GetLineEdit(), QStringLiteral("a-b"));
    EXPECT_EQ(keyboard->GetText(), QString("ab"));
    // A text set by the program is cut, not filtered.
    keyboard->SetText(QStringLiteral("#$%^&"));
    EXPECT_EQ(keyboard->GetText(), QString("#$%"));
    keyboard->Close();

    // Length 0 takes nothing until the owner raises it.
    keyboard = Open(QString(), eCharSetFullKeyboard, 0);
    Tap(Key(1, 0));
    EXPECT_EQ(keyboard->GetText(), QString());
    keyboard->SetMaxLength(5);
    Tap(Key(1, 0));
    EXPECT_EQ(keyboard->GetText(), QString("q"));
}

TEST_P(KeyboardForm, ActionButtonsReportOnReleaseNearTheButton)
{
    const sButtonDetail odd{QStringLiteral("Odd"), eMessageResult(7), 80, QStringLiteral("MOMENTARY_DEFAULT")};
    const sButtonDetail negative{QStringLiteral("No"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                                 QStringLiteral("MOMENTARY_RED")};
    const sButtonDetail custom{QStringLiteral("More"), MESSAGE_RESULT_CUSTOM_ACTION, 80,
                               QStringLiteral("MOMENTARY_DEFAULT")};
    const sButtonDetail four[] = {cApply, negative, custom, cCancel};
    cKeyboardForm* keyboard = Open(QString(), eCharSetFullKeyboard, 10, four);
    ASSERT_EQ(keyboard->GetActionButtons().size(), 3);
    sResults results(keyboard);
    const int expected[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i)
    {
        cSwitchWidget* button = keyboard->GetActionButtons()[i];
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_EQ(results.size(), i) << "a press alone reports nothing";
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ASSERT_EQ(results.size(), i + 1);
        EXPECT_EQ(results.LastSource(), keyboard);
        EXPECT_EQ(results.Last(), eMessageResult(expected[i]));
    }
    // Released 19 px to the right of the button it counts, 21 px it does not.
    cSwitchWidget* apply = keyboard->GetActionButtons()[0];
    for (const auto& c : {std::make_pair(19, true), {21, false}})
    {
        results.clear();
        const QPoint outside(apply->width() - 1 + c.first, apply->height() / 2);
        QTest::mousePress(apply, Qt::LeftButton, Qt::NoModifier, apply->rect().center());
        QMouseEvent move(QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(apply, &move);
        QTest::mouseRelease(apply, Qt::LeftButton, Qt::NoModifier, outside);
        EXPECT_EQ(results.size(), c.second ? 1 : 0) << c.first << " px outside";
    }
    keyboard->Close();

    // A result outside 0 to 3 gives a button without effect; a list that
    // starts with the end marker gives none.
    const sButtonDetail oddFirst[] = {odd, cEnd};
    keyboard = Open(QString(), eCharSetFullKeyboard, 10, oddFirst);
    sResults oddResults(keyboard);
    ASSERT_EQ(keyboard->GetActionButtons().size(), 1);
    Tap(keyboard->GetActionButtons()[0]);
    EXPECT_TRUE(oddResults.isEmpty());
    keyboard->Close();
    const sButtonDetail none[] = {cEnd, cApply};
    keyboard = Open(QString(), eCharSetFullKeyboard, 10, none);
    EXPECT_TRUE(keyboard->GetActionButtons().isEmpty());
}

TEST_P(KeyboardFormBehaviour, PhysicalKeysReportAndTabMovesOn)
{
    for (bool multiLine : {false, true})
    {
        SCOPED_TRACE(multiLine);
        cKeyboardForm* keyboard = Open(QStringLiteral("ab"), eCharSetFullKeyboard, 20, cApplyCancel, multiLine);
        QWidget* edit = multiLine ? static_cast<QWidget*>(keyboard->GetMultiLineEdit()) : keyboard->GetLineEdit();
        sResults results(keyboard);
        QSignalSpy tabs(keyboard, &cKeyboardForm::TabPressed);
        QSignalSpy backtabs(keyboard, &cKeyboardForm::BacktabPressed);
        QTest::keyClick(edit, Qt::Key_Escape);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.Last(), MESSAGE_RESULT_NEGATIVE_ACTION);
        QTest::keyClick(edit, Qt::Key_Return);
        if (multiLine)
        {
            EXPECT_EQ(results.size(), 1) << "Return is a newline in several lines";
            EXPECT_EQ(keyboard->GetText(), QString("\n"));
        }
        else
        {
            ASSERT_EQ(results.size(), 2);
            EXPECT_EQ(results.Last(), MESSAGE_RESULT_POSITIVE_ACTION);
            QTest::keyClick(edit, Qt::Key_Enter);
            ASSERT_EQ(results.size(), 3);
            EXPECT_EQ(results.Last(), MESSAGE_RESULT_POSITIVE_ACTION);
        }
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(tabs.size(), 1);
        EXPECT_EQ(backtabs.size(), 1);
        EXPECT_TRUE(edit->hasFocus()) << "Tab does not move the focus";
        EXPECT_FALSE(keyboard->GetText().contains('\t'));
        keyboard->Close();
    }
}

TEST_P(KeyboardForm, SeveralLinesCountNewlinesTwiceAndKeepTheirLineLimit)
{
    cKeyboardForm* keyboard = Open(QString(), eCharSetFullKeyboard, 20, cApplyCancel, true);
    keyboard->SetMaxLength(10);
    keyboard->SetMaxLines(6);
    keyboard->SetText(QStringLiteral("abcdefghi"));
    QPlainTextEdit* edit = keyboard->GetMultiLineEdit();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(4);
    edit->setTextCursor(cursor);
    QSignalSpy changes(keyboard, &cKeyboardForm::TextChanged);

    // A newline would make 11: refused, text and cursor as they were.
    Tap(Special("btnReturn"));
    EXPECT_EQ(keyboard->GetText(), QString("abcdefghi"));
    EXPECT_EQ(edit->textCursor().position(), 4);
    // A tenth letter fits.
    Tap(Key(1, 0));
    EXPECT_EQ(keyboard->GetText(), QString("abcdqefghi"));
    EXPECT_EQ(changes.back()[0].toString(), QString("abcdqefghi"));

    // Six lines at most; the cursor goes back where it was.
    keyboard->SetMaxLength(300);
    keyboard->SetText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    cursor = edit->textCursor();
    cursor.setPosition(3);
    edit->setTextCursor(cursor);
    Tap(Special("btnReturn"));
    EXPECT_EQ(keyboard->GetText(), QString("1\n2\n3\n4\n5\n6"));
    EXPECT_EQ(edit->textCursor().position(), 3);
    Tap(Key(2, 0));
    EXPECT_EQ(keyboard->GetText(), QString("1\n2a\n3\n4\n5\n6"));

    // A set text is cut to the length, newlines counted once; an edit that
    // still exceeds the doubled count is refused.
    keyboard->SetMaxLength(6);
    keyboard->SetText(QStringLiteral("ab\ncdefgh"));
    EXPECT_EQ(keyboard->GetText(), QString("ab\ncde"));
    edit->moveCursor(QTextCursor::End);
    Tap(Key(1, 0));
    EXPECT_EQ(keyboard->GetText(), QString("ab\ncde")) << "8 counted, over 6";
    Tap(Special("btnBackSpace"));
    EXPECT_EQ(keyboard->GetText(), QString("ab\ncd")) << "6 counted";

    // The length went to the multi-line edit only.
    EXPECT_EQ(keyboard->GetLineEdit()->maxLength(), 20);
    // No password echo in several lines: traced, the line edit still takes it.
    cTraceCapture traces;
    keyboard->SetPasswordEchoMode(true);
    EXPECT_TRUE(traces.Contains("Cannot set echo mode for multi-line edit"));
    EXPECT_EQ(keyboard->GetLineEdit()->echoMode(), QLineEdit::Password);

    const QImage picture = KeyboardWorld::Render(keyboard);
    EXPECT_TRUE(Gallery::HasContent(picture));
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("Keyboard_multiline") + Suffix()));
}

TEST_P(KeyboardForm, OpenAndCloseRefuseTheWrongStateAndTitlesShowWhenSet)
{
    cKeyboardForm* keyboard = Open(QStringLiteral("Text"), eCharSetFullKeyboard, 20);
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_FALSE(keyboard->GetTitleDisplay()->isVisible());
    keyboard->SetTitleText(QStringLiteral("Password"));
    EXPECT_TRUE(keyboard->GetTitleDisplay()->isVisible());
    {
        cTraceCapture traces;
        keyboard->Open(QRect(0, 0, 10, 10), mForm, true);
        EXPECT_TRUE(traces.Contains("Open Error - Keyboard already open"));
        EXPECT_EQ(keyboard->geometry(), cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327));
        EXPECT_EQ(keyboard->GetText(), QString("Text"));
    }
    keyboard->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(keyboard->IsOpen());
    keyboard->SetPasswordEchoMode(true);
    keyboard->SetText(QStringLiteral("secret"));
    const QImage password = KeyboardWorld::Render(keyboard);
    EXPECT_TRUE(Gallery::HasContent(password));
    EXPECT_TRUE(
        Gallery::Save(password, QStringLiteral("TouchScreenGallery"), QStringLiteral("Keyboard_password") + Suffix()));
    keyboard->Close();
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_FALSE(keyboard->IsOpen());
    cTraceCapture traces;
    keyboard->Close();
    EXPECT_TRUE(traces.Contains("Close Error - Keyboard not displayed"));

    // The global layer works the same way.
    keyboard->Open(cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327), mForm, true);
    Settle();
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_TRUE(mWindowLayer.mWindow.isAncestorOf(keyboard));
    EXPECT_FALSE(mForm->isAncestorOf(keyboard));
    keyboard->Close();
    EXPECT_FALSE(keyboard->isVisible());
}

TEST_P(KeyboardFormBehaviour, TheNameEditorTypesOnTheInstalledKeyboard)
{
    cNameEditWidget editor(eChannelQuickName, true, {nullptr, cOnScreenNameKeyboard::Maker()}, mForm);
    auto* onScreen = qobject_cast<cOnScreenNameKeyboard*>(editor.GetKeyboard());
    ASSERT_NE(onScreen, nullptr);
    mKeyboard.reset();
    editor.SetText(QStringLiteral("Kick"));
    QSignalSpy applied(&editor, &cNameEditWidget::NameApplied);
    cKeyboardForm* keyboard = onScreen->GetKeyboard();
    ASSERT_EQ(keyboard->GetActionButtons().size(), 2);
    for (cKeyboardKey* key : keyboard->GetKeys())
        if (key->GetRow() == 2 && key->GetKey() == 0)
            Tap(key);
    Tap(keyboard->GetActionButtons()[0]);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0][0].toString(), QString("a"));
    QSignalSpy tabs(&editor, &cNameEditWidget::TabPressed);
    QTest::keyClick(keyboard->GetLineEdit(), Qt::Key_Tab);
    EXPECT_EQ(tabs.size(), 1);
}

// The key grid as the keyboard's description gives it: which key of which key
// row sits where, which keys carry two fixed legends in each set, and the
// special keys with their least sizes and states.
TEST_P(KeyboardForm, TheKeyGridFollowsItsTableInEverySet)
{
    // Per set and key row, one letter per key: S a single legend that follows
    // caps and shift, T the shifted character above the normal one, L only
    // the lower legend, U only the upper legend, - a blank key.
    const char* const legends[4][4] = {
        {"TTTTTTTTTTTTT", "SSSSSSSSSSTTT", "SSSSSSSSSTT", "SSSSSSSTTT"},
        {"-SSSSSSSSSSTT", "SSSSSSSSSSTT-", "SSSSSSSSS--", "SSSSSSS---"},
        {"-SSSSSSSSSS--", "SSSSSSSSSS---", "SSSSSSSSS--", "SSSSSSS---"},
        {"LTLTTTTTTTTTT", "SSSSSSSSSSTTT", "SSSSSSSSSTT", "SSSSSSSTTU"},
    };
    for (int set = 0; set < 4; ++set)
    {
        SCOPED_TRACE(set);
        mKeyboard = std::make_unique<cKeyboardForm>(QString(), cApplyCancel, eCharSet(set), 18, mForm.data());
        ASSERT_EQ(mKeyboard->GetKeys().size(), 13 + 13 + 11 + 10);
        int index = 0;
        for (int row = 0; row < 4; ++row)
            for (int place = 0; legends[set][row][place] != 0; ++place, ++index)
            {
                // The keys in grid order, each named after its grid row and place
                // (mRow1Button1 ..., which a widget's name keeps without its "m").
                cKeyboardKey* key = mKeyboard->GetKeys()[index];
                EXPECT_EQ(key->objectName(), QStringLiteral("Row%1Button%2").arg(row + 1).arg(place + 1));
                EXPECT_EQ(int(key->GetRow()), row);
                EXPECT_EQ(int(key->GetKey()), place);
                char shown = '-';
                if (key->GetSingleLegend() != nullptr)
                    shown = 'S';
                else if (key->GetUpperLegend() != nullptr && key->GetLowerLegend() != nullptr)
                    shown = 'T';
                else if (key->GetLowerLegend() != nullptr)
                    shown = 'L';
                else if (key->GetUpperLegend() != nullptr)
                    shown = 'U';
                EXPECT_EQ(shown, legends[set][row][place]) << "key row " << row << " key " << place;
            }
    }

    // The special keys: where they sit, their least size, and whether a
    // press latches them.
    struct sSpecial
    {
        const char* mName;
        int mGridRow, mWidth, mHeight, mStates;
    };
    const sSpecial specials[] = {
        {"btnBackSpace", 0, 76, 44, 1}, {"btnTab", 1, 48, 44, 1},       {"btnCaps", 2, 98, 44, 2},
        {"btnReturn", 2, 48, 44, 1},    {"btnShiftLeft", 3, 48, 44, 2}, {"btnShiftRight", 3, 48, 44, 2},
        {"btnCtrlLeft", 4, 80, 44, 1},  {"btnAltLeft", 4, 70, 44, 1},   {"btnSpace", 4, 48, 44, 1},
        {"btnAltRight", 4, 70, 44, 1},  {"btnCtrlRight", 4, 80, 44, 1},
    };
    for (const sSpecial& s : specials)
    {
        cSwitchWidget* key = Special(s.mName);
        ASSERT_NE(key, nullptr) << s.mName;
        EXPECT_EQ(key->minimumSize(), QSize(s.mWidth, s.mHeight)) << s.mName;
        EXPECT_EQ(int(key->GetNumberOfStates()), s.mStates) << s.mName;
        const auto* row = mKeyboard->findChild<QHBoxLayout*>(QStringLiteral("mRow%1Layout").arg(s.mGridRow + 1));
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->indexOf(key), 0) << s.mName;
    }
    for (cKeyboardKey* key : mKeyboard->GetKeys())
        EXPECT_EQ(key->minimumSize(), QSize(48, 44));
    EXPECT_EQ(mKeyboard->GetLineEdit()->minimumSize(), QSize(400, 40));
    EXPECT_EQ(mKeyboard->GetMultiLineEdit()->objectName(), QString("MultiLineTextEdit"));
    EXPECT_EQ(mKeyboard->GetMultiLineEdit()->minimumSize(), QSize(520, 127));
    EXPECT_EQ(mKeyboard->GetMultiLineEdit()->maximumSize(), QSize(520, 127));
    // Several lines raise the least height by the difference of the edits.
    const int before = mKeyboard->height();
    mKeyboard->SetMultiLine(true);
    EXPECT_EQ(mKeyboard->minimumHeight(), before + 87);
}

// Its bubbles are laid out at the place the main area's forms open it: open
// there it gives its help tag, open anywhere else none (its bubbles would
// point beside its keys), and it lies over its owner's controls either way.
TEST_P(KeyboardForm, GivesItsHelpTagOnlyWhereItsBubblesWereLaidOut)
{
    cKeyboardForm* keyboard = Open(QStringLiteral("Name"), eCharSetAlphaNumeric, 18);
    EXPECT_EQ(keyboard->mHelpKey, QStringLiteral("Keyboard"));
    EXPECT_TRUE(keyboard->CoversItsOwner());
    for (const QRect& elsewhere : {QRect(28, 135, 734, 347), QRect(267, 198, 256, 241), QRect(145, 210, 734, 347)})
    {
        keyboard->Close();
        keyboard->Open(cZEMScreenScaling::GetScaledGeometry(elsewhere), mForm, false);
        EXPECT_TRUE(keyboard->mHelpKey.isEmpty()) << elsewhere.x() << "," << elsewhere.y();
        EXPECT_TRUE(keyboard->CoversItsOwner());
    }
    keyboard->Close();
    keyboard->Open(cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327), mForm, false);
    EXPECT_EQ(keyboard->mHelpKey, QStringLiteral("Keyboard"));
}

// The keyboard opens with the old text selected, to be typed over: the
// selection still reads, at least 3:1 between its letters and their ground.
TEST_P(KeyboardForm, TheSelectedTextReads)
{
    cKeyboardForm* keyboard = Open(QStringLiteral("WWWW"), eCharSetAlphaNumeric, 18);
    keyboard->SetTextEditFocus();
    Settle();
    ASSERT_TRUE(keyboard->GetLineEdit()->hasSelectedText());
    const QImage picture = KeyboardWorld::Render(keyboard);
    const QRect edit = keyboard->GetLineEdit()->geometry().translated(
        keyboard->GetLineEdit()->parentWidget()->mapTo(keyboard, QPoint(0, 0)));
    // The selection's ground, the dark grey, and inside its bounds the pixel
    // farthest from it: the letters' colour.
    const QColor ground(169, 169, 169);
    QRect selection;
    for (int y = edit.top() + 3; y < edit.bottom() - 2; ++y)
        for (int x = edit.left() + 3; x < edit.right() - 2; ++x)
            if (ColourProbe::Near(picture.pixelColor(x, y), ground, 4))
                selection |= QRect(x, y, 1, 1);
    ASSERT_GT(selection.width(), At(20)) << "no selection drawn";
    double best = 1.0;
    for (int y = selection.top(); y <= selection.bottom(); ++y)
        for (int x = selection.left(); x <= selection.right(); ++x)
            best = std::max(best, ColourProbe::Contrast(picture.pixelColor(x, y), ground));
    EXPECT_GE(best, 3.0);
    keyboard->Close();
}
