#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Keyboards/KeypadParts.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalMapper>
#include <QTextBlock>
#include <QTextDocument>
#include <QTouchEvent>
#include <QVBoxLayout>

namespace KeyboardFormDetail
{
// The touch screen's font entries the keyboard uses.
constexpr int cKeyboardTitleStyle = 21;
constexpr int cKeyboardKeyStyle = 52;
constexpr int cKeyLegendStyle = 53;

constexpr int cMaxActionButtons = 3;
constexpr int cActionButtonHeight = 40;
constexpr int cLegendMargin = 3;
constexpr int cLineEditMinimumHeight = 40;
constexpr int cMultiLineWidth = 520;
constexpr int cMultiLineHeight = 127;
const QSize cKeySize(48, 44);
const char* const cKeyStyle = "TEXT_ENTRY_BUTTON";

// Key rows of the set, in the order of the grid rows 0 to 3, and how many
// keys each holds.
constexpr int cKeysInRow[4] = {13, 13, 11, 10};

const QString& MultiLineStyleSheet()
{
    static const QString sheet =
        QStringLiteral("QPlainTextEdit { border: 2px solid black; border-radius: 10px; padding: 0 8px;"
                       " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);"
                       " color: black; selection-color: white; selection-background-color: rgb(169, 169, 169); }");
    return sheet;
}

// The printed symbol keys show the shifted character above the normal one;
// the digits do too, except in the sets without their symbols.
bool HasTwoLegends(eCharSet charSet, int row, int key)
{
    switch (row)
    {
    case 0:
        if (key >= 1 && key <= 10)
            return charSet != eCharSetUnitName && charSet != eCharSetAlphaNumeric;
        return key == 0 || key == 11 || key == 12;
    case 1:
        return key >= 10 && key <= 12;
    case 2:
        return key == 9 || key == 10;
    case 3:
        return key >= 7 && key <= 9;
    default:
        return false;
    }
}

// A newline counts twice against the multi-line length.
int CountedLength(const QString& text)
{
    return text.length() + text.count(QLatin1Char('\n'));
}
} // namespace KeyboardFormDetail

cKeyboardForm::cKeyboardForm(const QString& text, const sButtonDetail* buttons, eCharSet charSet, int maxLength,
                             QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mText(text)
    , mCharSet(charSet)
{
    setObjectName(QStringLiteral("KeyboardForm"));
    SetupUI();

    mSignalMapper = new QSignalMapper(this);
    for (int i = 0; i < mKeys.size(); ++i)
    {
        connect(mKeys[i], &cSwitchWidget::Pressed, mSignalMapper, qOverload<>(&QSignalMapper::map));
        mSignalMapper->setMapping(mKeys[i], i);
    }
    CreateActionButtons(buttons);
    ConnectSignals();
    AdjustVisibleChars();

    mValidator = new cCharSetValidator(mCharSet, maxLength, this);
    mTextEdit->setValidator(mValidator);
    mTextEdit->setMaxLength(maxLength);
    mTextEdit->setEchoMode(QLineEdit::Normal);
    mTextEdit->installEventFilter(this);
    mMultiLineEdit->installEventFilter(this);
    mTextEdit->setAttribute(Qt::WA_AcceptTouchEvents);
    mMultiLineEdit->setAttribute(Qt::WA_AcceptTouchEvents);
    mMultiLineEdit->setTextInteractionFlags(Qt::TextEditorInteraction);
}

cKeyboardForm::~cKeyboardForm() = default;

QHBoxLayout* cKeyboardForm::MakeRow(int gridRow)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("mRow%1Layout").arg(gridRow + 1));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    mKeyboardLayout->addLayout(row, gridRow, 0);
    return row;
}

cSwitchWidget* cKeyboardForm::MakeSpecialKey(QHBoxLayout* row, const char* name, QSize minimum)
{
    auto* key = new cSwitchWidget(mMainPanel);
    key->setObjectName(QString::fromLatin1(name));
    key->setMinimumSize(minimum);
    key->SetStyle(QString::fromLatin1(KeyboardFormDetail::cKeyStyle), false);
    key->SetNumberOfStates(1);
    row->addWidget(key);
    return key;
}

void cKeyboardForm::AddCharacterKeys(QHBoxLayout* row, int number, int layoutRow)
{
    for (int i = 1; i <= number; ++i)
    {
        auto* key = new cKeyboardKey(mMainPanel);
        key->setObjectName(QStringLiteral("mRow%1Button%2").arg(layoutRow).arg(i));
        key->setMinimumSize(KeyboardFormDetail::cKeySize);
        row->addWidget(key);
    }
}

void cKeyboardForm::SetupUI()
{
    using namespace KeyboardFormDetail;
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    resize(728, 350);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    verticalLayout->addWidget(mMainPanel);
    verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* panelLayout = new QVBoxLayout(mMainPanel);
    panelLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    panelLayout->setSpacing(10);
    panelLayout->setContentsMargins(10, 10, 10, 10);

    // Title.
    auto* titleLayout = new QHBoxLayout;
    titleLayout->setObjectName(QStringLiteral("mTitleLayout"));
    titleLayout->setContentsMargins(0, 0, 0, 0);
    mTitleTextDisplay = new cTextDisplay(mMainPanel);
    mTitleTextDisplay->setObjectName(QStringLiteral("mTitleTextDisplay"));
    mTitleTextDisplay->setMinimumHeight(20);
    mTitleTextDisplay->SetFontStyle(fonts->Style(cKeyboardTitleStyle));
    mTitleTextDisplay->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mTitleTextDisplay->SetText(QString());
    mTitleTextDisplay->hide();
    titleLayout->addWidget(mTitleTextDisplay);
    panelLayout->addLayout(titleLayout);

    // The edits and the action buttons.
    auto* headerLayout = new QHBoxLayout;
    headerLayout->setObjectName(QStringLiteral("mHeaderLayout"));
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    mTextEditLayout = new QHBoxLayout;
    mTextEditLayout->setObjectName(QStringLiteral("mTextEditLayout"));
    mTextEdit = new QLineEdit(mMainPanel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setMinimumSize(400, cLineEditMinimumHeight);
    mTextEdit->setStyleSheet(KeypadParts::FieldStyleSheet());
    mTextEdit->setText(mText);
    mTextEditLayout->addWidget(mTextEdit);
    headerLayout->addLayout(mTextEditLayout);
    headerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    buttonColumn->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mActionButtonLayout = new QHBoxLayout;
    mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    mActionButtonLayout->setSpacing(10);
    mActionButtonLayout->setContentsMargins(0, 0, 0, 0);
    buttonColumn->addLayout(mActionButtonLayout);
    headerLayout->addLayout(buttonColumn);
    panelLayout->addLayout(headerLayout, 1);

    // The keys.
    mKeyboardLayout = new QGridLayout;
    mKeyboardLayout->setObjectName(QStringLiteral("mKeyboardLayout"));
    mKeyboardLayout->setSpacing(3);
    mKeyboardLayout->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* row = MakeRow(0);
    AddCharacterKeys(row, cKeysInRow[0], 1);
    mBackSpace = MakeSpecialKey(row, "btnBackSpace", QSize(76, 44));
    row = MakeRow(1);
    mTab = MakeSpecialKey(row, "btnTab", cKeySize);
    AddCharacterKeys(row, cKeysInRow[1], 2);
    row = MakeRow(2);
    mCapsKey = MakeSpecialKey(row, "btnCaps", QSize(98, 44));
    AddCharacterKeys(row, cKeysInRow[2], 3);
    mReturn = MakeSpecialKey(row, "btnReturn", cKeySize);
    row = MakeRow(3);
    mShiftLeft = MakeSpecialKey(row, "btnShiftLeft", cKeySize);
    AddCharacterKeys(row, cKeysInRow[3], 4);
    mShiftRight = MakeSpecialKey(row, "btnShiftRight", cKeySize);
    row = MakeRow(4);
    mCtrlLeft = MakeSpecialKey(row, "btnCtrlLeft", QSize(80, 44));
    mAltLeft = MakeSpecialKey(row, "btnAltLeft", QSize(70, 44));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mSpace = MakeSpecialKey(row, "btnSpace", cKeySize);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mAltRight = MakeSpecialKey(row, "btnAltRight", QSize(70, 44));
    mCtrlRight = MakeSpecialKey(row, "btnCtrlRight", QSize(80, 44));
    panelLayout->addLayout(mKeyboardLayout, 1);

    // The icons of Return and Backspace, through which presses reach the key.
    const auto addIcon = [](cSwitchWidget* key, const char* name, const char* icon) {
        auto* layout = new QHBoxLayout(key);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* image = new cImageWidget(key);
        image->setObjectName(QString::fromLatin1(name));
        image->setFixedSize(32, 24);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->SetIcon(QString::fromLatin1(icon), cImageWidget::SCALE_MODE_STRETCH);
        layout->addWidget(image, 0, Qt::AlignCenter);
        return image;
    };
    mReturnIcon = addIcon(mReturn, "mReturnIcon", "RETURN");
    mReturnIcon->hide();
    mBackspaceIcon = addIcon(mBackSpace, "mBackspaceIcon", "BACKSPACE");

    // Caps and the Shift keys latch, with their labels.
    const sFontStyle& keyStyle = fonts->Style(cKeyboardKeyStyle);
    for (cSwitchWidget* key : {mCapsKey, mShiftLeft, mShiftRight})
    {
        key->SetFonts(keyStyle, keyStyle, keyStyle);
        key->SetLabelText(cUIUtility::GetKeyboardButtonLabel(key == mCapsKey ? Qt::Key_CapsLock : Qt::Key_Shift));
        key->SetNumberOfStates(2);
    }

    SetupKeyboardKeys();
    SetupMultiLineEdit();
    SetTextEditFonts();
}

void cKeyboardForm::SetupKeyboardKeys()
{
    using namespace KeyboardFormDetail;
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    mKeys = mMainPanel->findChildren<cKeyboardKey*>();
    // findChildren gives the creation order: the grid's rows, left to right.
    int index = 0;
    for (int row = 0; row < 4; ++row)
        for (int key = 0; key < cKeysInRow[row]; ++key, ++index)
            mKeys[index]->Init(mCharSet, UBYTE(row), UBYTE(key), HasTwoLegends(mCharSet, row, key), cLegendMargin,
                               fonts->Style(cKeyboardKeyStyle), fonts->Style(cKeyLegendStyle),
                               QString::fromLatin1(cKeyStyle));
}

void cKeyboardForm::SetupMultiLineEdit()
{
    using namespace KeyboardFormDetail;
    mMultiLineEdit = new QPlainTextEdit(mMainPanel);
    mMultiLineEdit->setObjectName(QStringLiteral("MultiLineTextEdit"));
    mMultiLineEdit->setFixedSize(cMultiLineWidth, cMultiLineHeight);
    mMultiLineEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMultiLineEdit->setStyleSheet(MultiLineStyleSheet());
    mTextEditLayout->addWidget(mMultiLineEdit);
    mMultiLineEdit->hide();
    mMultiLineMaxLength = 10000;
    mMultiLineMaxLines = 10000;
    mLastAcceptedMultiLineText = mText;
    mRestoring = false;
}

void cKeyboardForm::SetTextEditFonts()
{
    const QFont& font = cTouchScreenServices::StylesFor(this).Fonts()->mScaledFont12.mFont;
    mTextEdit->setFont(font);
    mMultiLineEdit->setFont(font);
}

void cKeyboardForm::CreateActionButtons(const sButtonDetail* buttons)
{
    using namespace KeyboardFormDetail;
    const sButtonDetail endMarker{QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
    for (int i = 0; buttons != nullptr && i < cMaxActionButtons && buttons[i] != endMarker; ++i)
    {
        const sButtonDetail& detail = buttons[i];
        auto* button = new cSwitchWidget(this);
        SetSwitchWidgetStyleAndFonts(button, detail.mStyle);
        button->SetLabelText(QCoreApplication::translate("Button Labels", detail.mText.toUtf8().constData()));
        button->setObjectName(QStringLiteral("%1 Button %2").arg(detail.mText).arg(i));
        button->setFixedSize(detail.mWidth, cActionButtonHeight);
        mActionButtonLayout->addWidget(button, 0, Qt::AlignRight);
        ConnectSwitchWidget(button, detail.mResult);
        mActionButtons.append(button);
    }
}

void cKeyboardForm::ConnectSwitchWidget(cSwitchWidget* button, eMessageResult result)
{
    switch (result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cKeyboardForm::ReportPositiveAction);
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cKeyboardForm::ReportNegativeAction);
        break;
    case MESSAGE_RESULT_NO_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cKeyboardForm::ReportNoAction);
        break;
    case MESSAGE_RESULT_CUSTOM_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cKeyboardForm::ReportCustomAction);
        break;
    default:
        break;
    }
}

void cKeyboardForm::ConnectSignals()
{
    connect(mSignalMapper, &QSignalMapper::mappedInt, this, &cKeyboardForm::KeyboardKeyClicked);
    connect(mCapsKey, &cSwitchWidget::Pressed, this, &cKeyboardForm::CapsToggled);
    connect(mShiftLeft, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mShiftRight, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mReturn, &cSwitchWidget::Pressed, this, &cKeyboardForm::ReturnClicked);
    connect(mBackSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::BackspaceClicked);
    connect(mSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::SpaceClicked);
    connect(mTextEdit, &QLineEdit::textChanged, this, &cKeyboardForm::TextChanged);
    connect(mMultiLineEdit, &QPlainTextEdit::textChanged, this, &cKeyboardForm::MultiLineTextChanged);
    connect(mMultiLineEdit, &QPlainTextEdit::cursorPositionChanged, this, &cKeyboardForm::MultiLineCursorChanged);
}

QWidget* cKeyboardForm::CurrentEdit() const
{
    if (mMultiLine)
        return mMultiLineEdit;
    return mTextEdit;
}

void cKeyboardForm::CalculateModifiers(int& count, Qt::KeyboardModifiers& modifiers) const
{
    count = 1;
    modifiers = Qt::NoModifier;
    if (mShift)
    {
        ++count;
        modifiers |= Qt::ShiftModifier;
    }
    if (mControl)
    {
        ++count;
        modifiers |= Qt::ControlModifier;
    }
    if (mAlt)
    {
        ++count;
        modifiers |= Qt::AltModifier;
    }
}

void cKeyboardForm::SendKey(int key, const QString& text)
{
    int count = 1;
    Qt::KeyboardModifiers modifiers;
    CalculateModifiers(count, modifiers);
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, false, static_cast<ushort>(count));
    QCoreApplication::sendEvent(CurrentEdit(), &event);
}

void cKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    if (KeyboardKey >= 0 && KeyboardKey < mKeys.size())
        SendKey(0, mKeys[KeyboardKey]->GetString(mCaps, mShift));
    ReleaseShift();
}

void cKeyboardForm::SpaceClicked()
{
    SendKey(Qt::Key_Space, QStringLiteral(" "));
    ReleaseShift();
}

void cKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
    ReleaseShift();
}

void cKeyboardForm::ReturnClicked()
{
    if (!mMultiLine)
        return;
    SendKey(Qt::Key_Return, QStringLiteral("\n"));
    ReleaseShift();
}

void cKeyboardForm::CapsToggled()
{
    mCaps = mCapsKey->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::ShiftToggled()
{
    mShift = mShiftLeft->GetIsOn() || mShiftRight->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::ReleaseShift()
{
    mShiftLeft->SetState(0);
    mShiftRight->SetState(0);
    mShift = mShiftLeft->GetIsOn() || mShiftRight->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::AdjustVisibleChars()
{
    for (cKeyboardKey* key : qAsConst(mKeys))
        key->AssignVisibleChar(mCaps, mShift);
}

void cKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
}

void cKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
}

void cKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM_ACTION);
}

void cKeyboardForm::ExternalCloseRequest(QPoint) {}

void cKeyboardForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
        break;
    case Qt::Key_Escape:
        emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
        break;
    default:
        cSquishableWidget::keyPressEvent(event);
        break;
    }
}

bool cKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* edit = nullptr;
    if (watched == mTextEdit)
        edit = mTextEdit;
    else if (watched == mMultiLineEdit)
        edit = mMultiLineEdit;
    if (edit == nullptr)
        return cSquishableWidget::eventFilter(watched, event);

    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        cXcbHelper::ActivateWindow(this);
        edit->setFocus();
        return false;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key())
        {
        case Qt::Key_Escape:
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
            return true;
        case Qt::Key_Tab:
            emit TabPressed();
            return true;
        case Qt::Key_Backtab:
            emit BacktabPressed();
            return true;
        default:
            return false;
        }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchBegin)
            touch->accept();
        if (QMouseEvent* mouse = cUIUtility::SynthesiseMouseEvent(touch))
            QCoreApplication::postEvent(edit, mouse);
        return true;
    }
    default:
        return false;
    }
}

void cKeyboardForm::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (mMultiLine)
        mMultiLineEdit->setTextCursor(mMultiLineEdit->cursorForPosition(event->pos()));
}

void cKeyboardForm::Open(QRect rect, cFormBase* owner, bool globalLayer)
{
    if (mOpen)
    {
        KV_ERR("Open Error - Keyboard already open");
        return;
    }
    if (owner == nullptr)
    {
        KV_ERR("Open Error - no owner");
        return;
    }
    mOpen = true;
    mOwner = owner;
    mGlobalLayer = globalLayer;
    // Its bubbles are laid out where the main area's owners open it; opened
    // elsewhere (a number pad, a password over a panel) they would point
    // beside its keys, so it shows none there, and still covers its owner's.
    mHelpKey = rect == cZEMScreenScaling::GetScaledGeometry(cHelpPlace) ? QString::fromLatin1(cHelpTag) : QString();
    if (mGlobalLayer)
        mOwner->AddToGlobalLayer(this, rect, UI_LAYER_12, true);
    else
        mOwner->AddToLocalLayer(this, rect, UI_LAYER_12, true);
    SelectText();
    activateWindow();
    cXcbHelper::ActivateWindow(this);
    CurrentEdit()->setFocus();
}

void cKeyboardForm::Close()
{
    if (mOwner == nullptr)
    {
        KV_ERR("Close Error - Keyboard not displayed");
        return;
    }
    if (mGlobalLayer)
        mOwner->RemoveFromGlobalLayer(this);
    else
        mOwner->RemoveFromLocalLayer(this);
    mOwner = nullptr;
    mOpen = false;
}

void cKeyboardForm::SetText(const QString& text)
{
    mText = text;
    if (!mMultiLine)
    {
        mTextEdit->setText(text);
        return;
    }
    mRestoring = false;
    mLastAcceptedMultiLineText = text.left(mMultiLineMaxLength);
    mMultiLineEdit->setPlainText(mLastAcceptedMultiLineText);
    mSavedCursorPosition = mMultiLineEdit->textCursor().position();
}

QString cKeyboardForm::GetText() const
{
    if (mMultiLine)
        return mMultiLineEdit->document()->toPlainText();
    return mTextEdit->text();
}

void cKeyboardForm::SelectText()
{
    if (!mMultiLine)
    {
        mTextEdit->selectAll();
        return;
    }
    mMultiLineEdit->selectAll();
    MultiLineCursorChanged();
}

void cKeyboardForm::SetTextEditFocus()
{
    SelectText();
    CurrentEdit()->setFocus();
}

void cKeyboardForm::SetTitleText(const QString& title)
{
    mTitleTextDisplay->SetText(title);
    mTitleTextDisplay->setVisible(!title.isEmpty());
}

void cKeyboardForm::SetMaxLength(int maxLength)
{
    if (mMultiLine)
    {
        mMultiLineMaxLength = maxLength;
        return;
    }
    mValidator->SetMaxLength(maxLength);
    mTextEdit->setMaxLength(maxLength);
}

void cKeyboardForm::SetMaxLines(int maxLines)
{
    mMultiLineMaxLines = maxLines;
}

void cKeyboardForm::SetMultiLine(bool multiLine)
{
    using namespace KeyboardFormDetail;
    if (multiLine == mMultiLine)
        return;
    mMultiLine = multiLine;
    if (mMultiLine)
    {
        mTextEdit->hide();
        mMultiLineEdit->show();
        mReturnIcon->show();
        setMinimumHeight(height() + mMultiLineEdit->minimumHeight() - mTextEdit->minimumHeight());
    }
    else
    {
        mTextEdit->show();
        mMultiLineEdit->hide();
        mReturnIcon->hide();
    }
}

void cKeyboardForm::SetPasswordEchoMode(bool on)
{
    if (mMultiLine)
        KV_ERR("Cannot set echo mode for multi-line edit");
    mTextEdit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void cKeyboardForm::MultiLineTextChanged()
{
    using namespace KeyboardFormDetail;
    if (mRestoring)
    {
        QTextCursor cursor = mMultiLineEdit->textCursor();
        cursor.setPosition(qMin(mSavedCursorPosition, mMultiLineEdit->document()->characterCount() - 1));
        mMultiLineEdit->setTextCursor(cursor);
        mRestoring = false;
    }
    else
    {
        const QString text = mMultiLineEdit->toPlainText();
        if (CountedLength(text) > mMultiLineMaxLength || mMultiLineEdit->document()->lineCount() > mMultiLineMaxLines)
        {
            mRestoring = true;
            mMultiLineEdit->setPlainText(mLastAcceptedMultiLineText);
            return;
        }
    }
    mLastAcceptedMultiLineText = mMultiLineEdit->toPlainText();
    mSavedCursorPosition = mMultiLineEdit->textCursor().position();
    emit TextChanged(mLastAcceptedMultiLineText);
}

void cKeyboardForm::MultiLineCursorChanged()
{
    // While a refused change is put back the cursor moves with the text;
    // the position saved before the change is the one to return to.
    if (!mRestoring && mMultiLineEdit->toPlainText() == mLastAcceptedMultiLineText)
        mSavedCursorPosition = mMultiLineEdit->textCursor().position();
}
