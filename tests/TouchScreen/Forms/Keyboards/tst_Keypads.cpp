// The hex byte and IP address keypads: the validator's rewrites as the field
// applies them (text and cursor per key), the byte lists both ways, the
// maximum, variable bytes, the positive button; the IP octets' move-on and
// backspace rules, Escape, the address read as decimal octets, the octet
// validator at both ends of each of its ranges; both drawn
// at scale 1 and 1.5.

#include "../cKeyboardFixture.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <vector>

namespace KeypadTests
{
const sButtonDetail cButtons[] = {
    {QStringLiteral("OK"), MESSAGE_RESULT_POSITIVE_ACTION, 80, QStringLiteral("MOMENTARY_GREEN")},
    {QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_RED")},
    {QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")},
};
const sButtonDetail cOnlyEnd[] = {
    {QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")},
};

// The index of the key that types c.
template<typename tKeypad>
int KeyOf(const tKeypad& keypad, QChar c)
{
    for (int i = 0; i < keypad.GetKeys().size(); ++i)
        if (keypad.GetKeys()[i]->GetString(false, false) == QString(c))
            return i;
    return -1;
}

// A keypad's key grid as its table gives it, row by row and column by
// column ("" an empty cell or the second column of the backspace key): each
// named widget in its cell, the backspace key over two columns and at least
// 96 x 44, every other key at least 48 x 44, and every digit key typing the
// character its name ends with. Widgets keep their names without the
// leading "m" (mBtn0 is Btn0).
void ExpectGrid(const QWidget& keypad, std::initializer_list<std::vector<const char*>> rows)
{
    const auto* grid = keypad.findChild<QGridLayout*>(QStringLiteral("mButtonLayout"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalSpacing(), 0);
    EXPECT_EQ(grid->verticalSpacing(), 3);
    int row = 0;
    int keys = 0;
    for (const std::vector<const char*>& names : rows)
    {
        for (int column = 0; column < int(names.size()); ++column)
        {
            const QString name = QString::fromLatin1(names[size_t(column)]);
            if (name.isEmpty())
                continue;
            SCOPED_TRACE(name.toStdString());
            auto* widget = keypad.findChild<QWidget*>(name);
            ASSERT_NE(widget, nullptr);
            const int index = grid->indexOf(widget);
            ASSERT_GE(index, 0);
            const bool backspace = name == QLatin1String("btnBackSpace");
            int atRow = -1, atColumn = -1, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &atRow, &atColumn, &rowSpan, &columnSpan);
            EXPECT_EQ(QRect(atColumn, atRow, columnSpan, rowSpan), QRect(column, row, backspace ? 2 : 1, 1));
            EXPECT_EQ(widget->minimumSize(), backspace ? QSize(96, 44) : QSize(48, 44));
            if (auto* key = qobject_cast<cKeyboardKey*>(widget))
            {
                ++keys;
                EXPECT_EQ(key->GetString(false, false), name.right(1));
                // Its place in the key set: the grid row less one, and the column.
                EXPECT_EQ(int(key->GetRow()), row - 1);
                EXPECT_EQ(int(key->GetKey()), column);
                EXPECT_NE(key->GetSingleLegend(), nullptr);
            }
        }
        ++row;
    }
    EXPECT_EQ(keypad.findChildren<cKeyboardKey*>().size(), keys);
}

class HexKeypad : public cKeyboardFixture
{
protected:
    void SetUp() override
    {
        cKeyboardFixture::SetUp();
        mKeypad = std::make_unique<cHexKeyboardForm>(QList<UBYTE>(), cButtons, mForm);
        mKeypad->show();
    }
    void TearDown() override
    {
        mKeypad.reset();
        cKeyboardFixture::TearDown();
    }
    // Presses the keys for text: hex digits, "b" for backspace, "v" for <VAR>.
    void Keys(const QString& keys)
    {
        for (QChar c : keys)
        {
            if (c == QLatin1Char('b'))
                mKeypad->BackspaceClicked();
            else if (c == QLatin1Char('v'))
                mKeypad->VarClicked();
            else
                mKeypad->KeyboardKeyClicked(KeyOf(*mKeypad, c));
        }
    }
    QString Text() const { return mKeypad->GetText(); }
    int Cursor() const { return mKeypad->GetTextEdit()->cursorPosition(); }
    std::unique_ptr<cHexKeyboardForm> mKeypad;
};

// The cases of HexKeypad whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class HexKeypadBehaviour : public HexKeypad
{
};

INSTANTIATE_TEST_SUITE_P(Scales, HexKeypad, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, HexKeypadBehaviour, ::testing::Values(1.0));

TEST_P(HexKeypadBehaviour, KeysPairDigitsAndTheCursorStaysBehindItsDigit)
{
    EXPECT_EQ(mKeypad->GetKeys().size(), 16);
    EXPECT_FALSE(mKeypad->GetVarKey()->isVisible());
    struct sRow
    {
        const char* mKeys;
        const char* mText;
        int mCursor;
    };
    const sRow rows[] = {
        {"123", "12,3", 4},
        {"4", "12,34", 5},
        {"F07E", "12,34,F0,7E", 11},
    };
    for (const sRow& row : rows)
    {
        Keys(QString::fromLatin1(row.mKeys));
        EXPECT_EQ(Text(), QString::fromLatin1(row.mText)) << row.mKeys;
        EXPECT_EQ(Cursor(), row.mCursor) << row.mKeys;
    }
    // Backspace just behind a comma: the comma comes back, the cursor in
    // front of it; the next removes the digit and the rest pairs up again.
    mKeypad->SetText(QStringLiteral("12,34"));
    mKeypad->GetTextEdit()->setCursorPosition(3);
    Keys(QStringLiteral("b"));
    EXPECT_EQ(Text(), QString("12,34"));
    EXPECT_EQ(Cursor(), 2);
    Keys(QStringLiteral("b"));
    EXPECT_EQ(Text(), QString("13,4"));
    // A keyboard's lower case comes in upper case; other characters are lost.
    mKeypad->SetText(QString());
    QTest::keyClicks(mKeypad->GetTextEdit(), QStringLiteral("a,g<"));
    EXPECT_EQ(Text(), QString("A"));
}

TEST_P(HexKeypadBehaviour, ByteListsBothWaysWithAndWithoutVariables)
{
    mKeypad->SetByteList({240, 255, 5});
    EXPECT_EQ(Text(), QString("F0,FF,05"));
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{240, 255, 5}));
    mKeypad->ShowVarKey();
    EXPECT_TRUE(mKeypad->GetVarKey()->isVisible());
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{240, 255, 5})) << "FF in variable mode";
    mKeypad->SetByteList({240, 255, 5});
    EXPECT_EQ(Text(), QString("F0,<VAR>,05"));
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{240, 255, 5}));
    mKeypad->SetText(QStringLiteral("F0,7"));
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{240, 7}));
    mKeypad->SetText(QString());
    EXPECT_TRUE(mKeypad->GetByteList().isEmpty());
    // A foreign text: the bytes before the unreadable piece, traced.
    cTraceCapture traces;
    mKeypad->SetText(QStringLiteral("01,ZZ,03"));
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{1}));
    EXPECT_TRUE(traces.Contains("Conversion error"));
    // SetText with what GetText gave restores it exactly.
    mKeypad->SetByteList({1, 2, 3});
    const QString kept = Text();
    Keys(QStringLiteral("bbb"));
    mKeypad->SetText(kept);
    EXPECT_EQ(Text(), kept);
}

TEST_P(HexKeypadBehaviour, TheMaximumCutsAndRefusesAndThePositiveButtonFollows)
{
    cSwitchWidget* ok = mKeypad->GetPositiveButton();
    ASSERT_NE(ok, nullptr);
    mKeypad->SetByteList({1, 2, 3});
    mKeypad->SetMaximumByteListLength(2);
    EXPECT_EQ(Text(), QString("01,02"));
    Keys(QStringLiteral("7"));
    EXPECT_EQ(Text(), QString("01,02")) << "a third byte is refused";
    mKeypad->ShowVarKey();
    Keys(QStringLiteral("v"));
    EXPECT_EQ(Text(), QString("01,02")) << "none of <VAR> gets in";
    // Variable mode: <VAR> after a pair is acceptable, after one digit not.
    mKeypad->SetMaximumByteListLength(15);
    mKeypad->SetText(QStringLiteral("12"));
    mKeypad->GetTextEdit()->end(false);
    Keys(QStringLiteral("v"));
    EXPECT_EQ(Text(), QString("12,<VAR>"));
    EXPECT_TRUE(ok->isEnabled());
    mKeypad->SetText(QStringLiteral("1"));
    mKeypad->GetTextEdit()->end(false);
    Keys(QStringLiteral("v"));
    EXPECT_EQ(Text(), QString("1<VAR>"));
    EXPECT_FALSE(ok->isEnabled());
    Keys(QStringLiteral("b"));
    EXPECT_EQ(Text(), QString("1<VAR"));
    Keys(QStringLiteral("bbbb"));
    EXPECT_EQ(Text(), QString("1"));
    EXPECT_TRUE(ok->isEnabled());
    // A maximum of 0: nothing gets in, the empty text stays acceptable.
    mKeypad->SetText(QString());
    mKeypad->SetMaximumByteListLength(0);
    Keys(QStringLiteral("1"));
    EXPECT_TRUE(Text().isEmpty());
    EXPECT_TRUE(ok->isEnabled());
}

TEST_P(HexKeypadBehaviour, VariablesPastedWithoutLeaveAndButtonsReportOnRelease)
{
    QApplication::clipboard()->setText(QStringLiteral("<VAR>"));
    mKeypad->GetTextEdit()->paste();
    EXPECT_TRUE(Text().isEmpty());
    qRegisterMetaType<eMessageResult>("eMessageResult");
    QSignalSpy results(mKeypad.get(), &cHexKeyboardForm::KeyboardResult);
    ASSERT_EQ(mKeypad->GetActionButtons().size(), 2);
    emit mKeypad->GetActionButtons()[1]->Released();
    emit mKeypad->GetActionButtons()[0]->Released();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(eMessageResult(results[0][1].toInt()), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(eMessageResult(results[1][1].toInt()), MESSAGE_RESULT_POSITIVE_ACTION);
    cHexKeyboardForm bare({}, cOnlyEnd, mForm);
    EXPECT_TRUE(bare.GetActionButtons().isEmpty());
    EXPECT_EQ(bare.GetPositiveButton(), nullptr);
}

TEST_P(HexKeypad, TheKeyGridFollowsItsTable)
{
    ExpectGrid(*mKeypad, {
                             {"BtnVar", "", "btnBackSpace", ""},
                             {"Btn0", "Btn1", "Btn2", "Btn3"},
                             {"Btn4", "Btn5", "Btn6", "Btn7"},
                             {"Btn8", "Btn9", "BtnA", "BtnB"},
                             {"BtnC", "BtnD", "BtnE", "BtnF"},
                         });
    EXPECT_EQ(mKeypad->GetVarKey()->GetLabelText(), QString("<VAR>"));
    EXPECT_EQ(mKeypad->GetTextEdit()->minimumSize(), QSize(100, 40));
    EXPECT_EQ(mKeypad->sizeHint(), QSize(211, 330));
    EXPECT_EQ(mKeypad->minimumSizeHint(), QSize(211, 330));
    const auto* icon = mKeypad->GetBackspaceKey()->findChild<QWidget*>(QStringLiteral("BackspaceIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->geometry(), QRect(22, 18, 50, 9));
}

TEST_P(HexKeypad, Picture)
{
    mKeypad->ShowVarKey();
    mKeypad->SetByteList({240, 255, 5});
    mKeypad->resize(At(211), At(341));
    Settle();
    const QImage picture = KeyboardWorld::Render(mKeypad.get());
    EXPECT_TRUE(Gallery::HasContent(picture));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("Keypads"), QStringLiteral("HexKeypad") + Suffix()));
}

class IPKeypad : public cKeyboardFixture
{
protected:
    void SetUp() override
    {
        cKeyboardFixture::SetUp();
        mKeypad = std::make_unique<cIPKeyboardForm>(cButtons, mForm);
        mKeypad->show();
        mWindowLayer.mWindow.activateWindow();
        Settle();
    }
    void TearDown() override
    {
        mKeypad.reset();
        cKeyboardFixture::TearDown();
    }
    void Keys(const QString& keys)
    {
        for (QChar c : keys)
        {
            if (c == QLatin1Char('b'))
                mKeypad->BackspaceClicked();
            else
                mKeypad->KeyboardKeyClicked(KeyOf(*mKeypad, c));
        }
    }
    int Focussed() const { return mKeypad->GetFields().indexOf(mKeypad->GetFocussedLineEdit()); }
    QString Field(int i) const { return mKeypad->GetFields()[i]->text(); }
    std::unique_ptr<cIPKeyboardForm> mKeypad;
};

// The cases of IPKeypad whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class IPKeypadBehaviour : public IPKeypad
{
};

INSTANTIATE_TEST_SUITE_P(Scales, IPKeypad, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, IPKeypadBehaviour, ::testing::Values(1.0));

TEST_P(IPKeypadBehaviour, DigitsMoveOnWhenTheOctetIsFull)
{
    mKeypad->SetAddress(QHostAddress(QStringLiteral("192.168.1.1")));
    mKeypad->PrepareForEditing();
    ASSERT_EQ(Focussed(), 0);
    struct sRow
    {
        const char* mKeys;
        int mField;
        const char* mText;
        int mFocusAfter;
    };
    const sRow rows[] = {
        {"10", 0, "10", 0}, {"5", 0, "105", 1}, {"2", 1, "2", 1},   {"5", 1, "25", 1},
        {"6", 1, "25", 1},  {"0", 1, "250", 2}, {"30", 2, "30", 3}, {"255", 3, "255", 3},
    };
    for (const sRow& row : rows)
    {
        Keys(QString::fromLatin1(row.mKeys));
        EXPECT_EQ(Field(row.mField), QString::fromLatin1(row.mText)) << row.mKeys;
        EXPECT_EQ(Focussed(), row.mFocusAfter) << row.mKeys;
    }
    EXPECT_EQ(mKeypad->GetAddress(), QHostAddress(QStringLiteral("105.250.30.255")));
}

TEST_P(IPKeypadBehaviour, BackspaceStaysInItsFieldAndEscapeReportsNegative)
{
    mKeypad->SetAddress(QHostAddress(QStringLiteral("255.199.0.1")));
    mKeypad->PrepareForEditing();
    mKeypad->GetFields()[0]->end(false);
    Keys(QStringLiteral("b"));
    EXPECT_EQ(Field(0), QString("25"));
    EXPECT_EQ(Focussed(), 0);
    mKeypad->PrepareLineEditForEntry(mKeypad->GetFields()[1]);
    mKeypad->GetFields()[1]->setCursorPosition(1);
    Keys(QStringLiteral("b"));
    EXPECT_EQ(Field(1), QString("99"));
    EXPECT_EQ(Focussed(), 2) << "99 takes no further digit";
    EXPECT_EQ(mKeypad->GetFields()[2]->selectedText(), QString("0"));
    Keys(QStringLiteral("bb"));
    EXPECT_TRUE(Field(2).isEmpty());
    EXPECT_EQ(Focussed(), 2) << "never back to the previous field";
    QTest::keyClick(mKeypad->GetFields()[2], Qt::Key_Period);
    EXPECT_TRUE(Field(2).isEmpty());
    EXPECT_EQ(Focussed(), 2);
    qRegisterMetaType<eMessageResult>("eMessageResult");
    QSignalSpy results(mKeypad.get(), &cIPKeyboardForm::KeyboardResult);
    QTest::keyClick(mKeypad->GetFields()[3], Qt::Key_Escape);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(eMessageResult(results[0][1].toInt()), MESSAGE_RESULT_NEGATIVE_ACTION);
}

TEST_P(IPKeypadBehaviour, AddressesInAndOutWithDecimalOctets)
{
    for (QLineEdit* field : mKeypad->GetFields())
        field->clear();
    EXPECT_EQ(mKeypad->GetAddress(), QHostAddress(QStringLiteral("0.0.0.0")));
    // Leading zeros are typed decimals: 010 is ten, 08 eight.
    mKeypad->GetFields()[0]->setText(QStringLiteral("010"));
    mKeypad->GetFields()[1]->setText(QStringLiteral("08"));
    mKeypad->GetFields()[2]->setText(QString());
    mKeypad->GetFields()[3]->setText(QStringLiteral("1"));
    EXPECT_EQ(mKeypad->GetAddress(), QHostAddress(QStringLiteral("10.8.0.1")));
    cTraceCapture traces;
    mKeypad->SetAddress(QHostAddress());
    EXPECT_FALSE(traces.Contains("parts instead of 4"));
    EXPECT_TRUE(Field(0).isEmpty());
    mKeypad->SetAddress(QHostAddress(QStringLiteral("::1")));
    EXPECT_TRUE(traces.Contains("IP Address has 1 parts instead of 4"));
    EXPECT_TRUE(Field(3).isEmpty());
    cIPKeyboardForm bare(cOnlyEnd, mForm);
    EXPECT_TRUE(bare.GetActionButtons().isEmpty());
}

// Each octet alternative at both of its ends and one past them: 0 to 199
// with up to two leading digits, 200 to 249, 250 to 255.
TEST(HostAddressValidator, EachOctetRangeIsTakenToBothEndsAndRefusedPastThem)
{
    const struct
    {
        const char* mText;
        QValidator::State mState;
    } rows[] = {
        {"", QValidator::Intermediate},  {"0", QValidator::Acceptable},   {"7", QValidator::Acceptable},
        {"00", QValidator::Acceptable},  {"007", QValidator::Acceptable}, {"010", QValidator::Acceptable},
        {"099", QValidator::Acceptable}, {"100", QValidator::Acceptable}, {"199", QValidator::Acceptable},
        {"200", QValidator::Acceptable}, {"209", QValidator::Acceptable}, {"240", QValidator::Acceptable},
        {"249", QValidator::Acceptable}, {"250", QValidator::Acceptable}, {"255", QValidator::Acceptable},
        {"256", QValidator::Invalid},    {"259", QValidator::Invalid},    {"260", QValidator::Invalid},
        {"299", QValidator::Invalid},    {"300", QValidator::Invalid},    {"999", QValidator::Invalid},
        {"1000", QValidator::Invalid},   {"0255", QValidator::Invalid},   {"-1", QValidator::Invalid},
        {"1.2", QValidator::Invalid},    {" 1", QValidator::Invalid},     {"a", QValidator::Invalid},
    };
    const cHostAddressValidator validator;
    for (const auto& row : rows)
    {
        QString text = QString::fromLatin1(row.mText);
        int position = text.size();
        EXPECT_EQ(validator.validate(text, position), row.mState) << row.mText;
        EXPECT_EQ(text, QString::fromLatin1(row.mText)) << "the text is never changed";
        EXPECT_EQ(position, int(qstrlen(row.mText))) << row.mText;
    }
}

TEST_P(IPKeypad, TheKeyGridFollowsItsTable)
{
    ExpectGrid(*mKeypad, {
                             {"", "", "", "btnBackSpace", ""},
                             {"Btn0", "Btn1", "Btn2", "Btn3", "Btn4"},
                             {"Btn5", "Btn6", "Btn7", "Btn8", "Btn9"},
                         });
    // The four octet fields side by side, in the order of the octets.
    const char* const names[] = {"mPart1Edit", "mPart2Edit", "mPart3Edit", "mPart4Edit"};
    ASSERT_EQ(mKeypad->GetFields().size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(mKeypad->GetFields()[i]->objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(mKeypad->GetFields()[i]->minimumSize(), QSize(40, 40));
    }
}

TEST_P(IPKeypad, Picture)
{
    mKeypad->SetAddress(QHostAddress(QStringLiteral("192.168.1.10")));
    mKeypad->resize(At(256), At(241));
    Settle();
    const QImage picture = KeyboardWorld::Render(mKeypad.get());
    EXPECT_TRUE(Gallery::HasContent(picture));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("Keypads"), QStringLiteral("IPKeypad") + Suffix()));
}
} // namespace KeypadTests
