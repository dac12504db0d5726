/*
 * Edits a comma-separated list of bytes whose only stored copy is the text in mTextEdit. On-screen
 * keys become key events sent to that field, and the field has cHexValidator upper-case the text,
 * place the commas and accept or refuse the change. A changed text first reaches
 * ValidationChanged, which enables or disables the positive button, and then goes out as
 * TextChanged. SetByteList and GetByteList convert between bytes and text on demand, and the
 * action buttons end in the KeyboardResult signal.
 */
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/Keyboards/KeypadParts.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExp>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace HexKeyboardDetail
{
// The key legends in KeypadParts.cpp use the same style number; the two must change together for
// the variable key to match its neighbours.
constexpr int cKeyLegendStyle = 53;
// VarValidate's patterns spell this text out again, so a change here has to be made there too.
const QString& Var()
{
    static const QString var = QStringLiteral("<VAR>");
    return var;
}
// Knows upper case only, so the validators upper-case the text before they call it.
bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}
// exactMatch has to cover the whole text, so the patterns carry no anchors.
bool Matches(const char* pattern, const QString& text)
{
    return QRegExp(QString::fromLatin1(pattern), Qt::CaseSensitive, QRegExp::RegExp).exactMatch(text);
}
} // namespace HexKeyboardDetail

// The validator.

cHexValidator::cHexValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State cHexValidator::validate(QString& text, int& position) const
{
    // An empty list is a valid message, but the patterns below need at least one digit, so it is
    // accepted here.
    if (text.isEmpty())
        return Acceptable;
    return mAllowVar ? VarValidate(text, position) : NonVarValidate(text, position);
}

QValidator::State cHexValidator::NonVarValidate(QString& text, int& position) const
{
    using namespace HexKeyboardDetail;
    text = text.toUpper();
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    // The commas are about to be rebuilt, so the cursor is remembered as the number of digits
    // before it. Typing 7 after "F0" gives "F07" with the cursor at 3; the text becomes "F0,7",
    // and the cursor goes behind its third digit, to 4.
    int digitsBefore = 0;
    for (int i = 0; i < position && i < text.size(); ++i)
        if (IsHexDigit(text[i]))
            ++digitsBefore;
    text.remove(QLatin1Char(','));
    const int length = text.size();
    // The step is 3 because each inserted comma moves the next pair along by one. The loop stops
    // at the end of the text, so "F0" gets no trailing comma.
    for (int index = 2; index < text.size(); index += 3)
        text.insert(index, QLatin1Char(','));
    if (digitsBefore > 0)
    {
        int seen = 0;
        for (int i = 0; i < text.size(); ++i)
            if (IsHexDigit(text[i]) && ++seen == digitsBefore)
            {
                position = i + 1;
                break;
            }
    }
    // A lone last digit counts as a byte: three digits make (3 + 1) / 2 = 2 bytes.
    if ((length + 1) / 2 > mMaxNumberOfBytes)
        return Invalid;
    return Matches("(?:[0-9A-F]{2},)*[0-9A-F]{1,2}", text) ? Acceptable : Invalid;
}

QValidator::State cHexValidator::VarValidate(QString& text, int& position) const
{
    using namespace HexKeyboardDetail;
    text = text.toUpper();
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    // From here the cursor is counted without commas; the loop below adds one back for each comma
    // inserted before it.
    int commasBefore = 0;
    for (int i = 0; i < position && i < text.size(); ++i)
        if (text[i] == QLatin1Char(','))
            ++commasBefore;
    position -= commasBefore;
    text.remove(QLatin1Char(','));
    int run = 0;
    for (int i = 0; i < text.size(); ++i)
    {
        // The A in "<VAR>" counts as a hex digit too, but the R after it resets the run, so no
        // comma lands inside the word. "F0<VAR>7" becomes "F0,<VAR>,7".
        run = IsHexDigit(text[i]) ? run + 1 : 0;
        if (run == 2 || text[i] == QLatin1Char('>'))
        {
            text.insert(i + 1, QLatin1Char(','));
            if (i + 1 < position)
                ++position;
            run = 0;
            ++i;
        }
    }
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    const UWORD items = UWORD(text.count(QLatin1Char(',')) + 1);
    if (items > mMaxNumberOfBytes)
        return Invalid;
    if (Matches("(?:([0-9A-F]{2},)|<VAR>,)*(([0-9A-F]{1,2})|<VAR>)", text))
        return Acceptable;
    // Half-typed text such as "F0,<VA" must stay Intermediate, because "<VAR>" arrives one
    // character at a time and Invalid would refuse it. "7<VAR>" also ends here, as a lone digit
    // may only stand last.
    return Matches("(?:[0-9A-F,<VR>])*", text) ? Intermediate : Invalid;
}

// The keypad.

cHexKeyboardForm::cHexKeyboardForm(QList<UBYTE> bytes, const sButtonDetail* buttons, QWidget* parent)
    : QWidget(parent)
{
    // The order matters: the mapper needs the keys from CreateUI, and the connections must stand
    // before SetByteList, so that a starting text also sets the state of the positive button.
    CreateUI();
    mKeyMapper = new QSignalMapper(this);
    for (int i = 0; i < mKeys.size(); ++i)
    {
        connect(mKeys[i], &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys[i], i);
    }
    CreateActionButtons(buttons);
    ConnectSignalSlots();
    SetByteList(bytes);
}

cHexKeyboardForm::~cHexKeyboardForm() = default;

void cHexKeyboardForm::CreateUI()
{
    using namespace KeypadParts;
    setObjectName(QStringLiteral("cHexKeyboardForm"));
    sFrame frame = MakeFrame(this, 211, 341);
    mTextEdit = MakeField(frame.mMainPanel, "mTextEdit", 100);
    frame.mColumn->addWidget(mTextEdit);
    frame.mColumn->addLayout(frame.mButtonLayout);

    mVarKey = new cSwitchWidget(frame.mMainPanel);
    mVarKey->setObjectName(QStringLiteral("mBtnVar"));
    mVarKey->setMinimumSize(48, 44);
    mVarKey->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"), false);
    mVarKey->SetNumberOfStates(1);
    const sFontStyle& legend =
        cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(HexKeyboardDetail::cKeyLegendStyle);
    mVarKey->SetFonts(legend, legend, legend);
    mVarKey->SetLabelText(HexKeyboardDetail::Var());
    frame.mButtonLayout->addWidget(mVarKey, 0, 0);
    mVarKey->hide();
    mBackSpace = AddBackspace(frame, 2);
    for (int row = 1; row <= 4; ++row)
        for (int column = 0; column < 4; ++column)
            AddKey(frame, eCharSetHexadecimal, row, column);
    mKeys = findChildren<cKeyboardKey*>();

    mValidator = new cHexValidator(this);
    mTextEdit->setValidator(mValidator);
    SetTextEditFont();
}

void cHexKeyboardForm::CreateActionButtons(const sButtonDetail* buttons)
{
    // The layout is found by the object name MakeFrame gave it, so the two names must stay equal;
    // otherwise the buttons would be added to a null layout.
    mActionButtons = KeypadParts::MakeActionButtons(
        this, findChild<QHBoxLayout*>(QStringLiteral("mActionButtonLayout")), buttons,
        [this](cSwitchWidget* button, eMessageResult result) { ConnectActionSwitch(button, result); });
}

void cHexKeyboardForm::ConnectActionSwitch(cSwitchWidget* button, eMessageResult result)
{
    KeypadParts::ConnectByResult(button, result, this);
    // If the list holds several positive buttons, the last one is kept and is the one
    // ValidationChanged switches.
    if (result == MESSAGE_RESULT_POSITIVE_ACTION)
        mPositiveButton = button;
}

void cHexKeyboardForm::ConnectSignalSlots()
{
    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cHexKeyboardForm::KeyboardKeyClicked);
    connect(mBackSpace, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::BackspaceClicked);
    connect(mVarKey, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::VarClicked);
    // Connected ahead of TextChanged, so the positive button is already up to date when an owner
    // hears of the new text.
    connect(mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::ValidationChanged);
    connect(mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::TextChanged);
}

// Bytes past the maximum are dropped. 240, 10, 255 become "F0,0A,<VAR>" where the variable byte is
// allowed and "F0,0A,FF" where it is not.
void cHexKeyboardForm::SetByteList(QList<UBYTE> bytes)
{
    QStringList items;
    const int count = qMin(bytes.size(), int(mMaximumByteListLength));
    for (int i = 0; i < count; ++i)
        items.append(mValidator->GetAllowVar() && bytes[i] == 255
                         ? HexKeyboardDetail::Var()
                         : QStringLiteral("%1").arg(int(bytes[i]), 2, 16, QLatin1Char('0')).toUpper());
    mTextEdit->setText(items.join(QLatin1Char(',')));
    mTextEdit->end(false);
}

QList<UBYTE> cHexKeyboardForm::GetByteList() const
{
    QList<UBYTE> bytes;
    const QStringList pieces = mTextEdit->text().split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Splitting an empty text still yields one empty piece, which would fail to convert.
    if (pieces.size() == 1 && pieces[0].isEmpty())
        return bytes;
    for (const QString& piece : pieces)
    {
        if (mValidator->GetAllowVar() && piece == HexKeyboardDetail::Var())
        {
            bytes.append(255);
            continue;
        }
        bool ok = false;
        const ushort value = piece.trimmed().toUShort(&ok, 16);
        if (!ok)
        {
            // Unfinished text gives the bytes before the bad piece: "F0,<V" returns 240 alone.
            KV_ERR("Conversion error");
            return bytes;
        }
        bytes.append(UBYTE(value & 0xFF));
    }
    return bytes;
}

void cHexKeyboardForm::SetText(const QString& text)
{
    mTextEdit->setText(text);
}

QString cHexKeyboardForm::GetText() const
{
    return mTextEdit->text();
}

void cHexKeyboardForm::SetMaximumByteListLength(UWORD maximum)
{
    // The bytes are read before the limits change and written back after, which cuts a list that
    // is now too long. The form's limit and the validator's must stay equal.
    const QList<UBYTE> bytes = GetByteList();
    mMaximumByteListLength = maximum;
    mValidator->SetMaxNumberOfBytes(maximum);
    SetByteList(bytes);
}

// There is no way back to plain bytes, and text already in the field is not rewritten: an "FF"
// stays until the next SetByteList.
void cHexKeyboardForm::ShowVarKey()
{
    mVarKey->show();
    mValidator->SetAllowVar();
}

void cHexKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    if (KeyboardKey < 0 || KeyboardKey >= mKeys.size())
        return;
    KeypadParts::Type(mTextEdit, mKeys[KeyboardKey]->GetString(false, false));
}

void cHexKeyboardForm::BackspaceClicked()
{
    KeypadParts::Backspace(mTextEdit);
}

void cHexKeyboardForm::VarClicked()
{
    // Each character passes the validator by itself. With a maximum of 2 and the cursor at the end
    // of "F0,7E", the "<" would start a third item and is refused, as are the characters after it.
    for (const QChar c : HexKeyboardDetail::Var())
        KeypadParts::Type(mTextEdit, QString(c));
}

void cHexKeyboardForm::ValidationChanged()
{
    if (mPositiveButton)
        mPositiveButton->setEnabled(mTextEdit->hasAcceptableInput());
}

void cHexKeyboardForm::SetTextEditFont()
{
    KeypadParts::SetFieldFont(mTextEdit);
}

// ConnectByResult takes the addresses of these four slots by name, so a keypad class used with it
// must have them all.
void cHexKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
}

void cHexKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
}

void cHexKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cHexKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM_ACTION);
}

void cHexKeyboardForm::ExternalCloseRequest(QPoint) {}

// Installed on nothing: a touch or click on the field already gives it the
// focus, and Escape comes from the owner's own buttons.
bool cHexKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        if (auto* widget = qobject_cast<QWidget*>(watched))
        {
            cXcbHelper::ActivateWindow(this);
            widget->setFocus(Qt::OtherFocusReason);
        }
        // Returning false lets the watched widget handle the release or touch as well.
        return false;
    case QEvent::KeyPress:
        if (watched == mTextEdit && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
            // Escape counts as the negative action and is consumed here, so the field does not see
            // it.
            return true;
        }
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

QSize cHexKeyboardForm::sizeHint() const
{
    return QSize(211, 330);
}

QSize cHexKeyboardForm::minimumSizeHint() const
{
    return QSize(211, 330);
}

void cHexKeyboardForm::showEvent(QShowEvent* event)
{
    cXcbHelper::ActivateWindow(this);
    QWidget::showEvent(event);
}
