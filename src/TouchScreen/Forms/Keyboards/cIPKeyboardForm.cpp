#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "TouchScreen/Forms/Keyboards/KeypadParts.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExp>
#include <QSignalMapper>
#include <QTouchEvent>
#include <QVBoxLayout>

QValidator::State cHostAddressValidator::validate(QString& text, int&) const
{
    if (text.isEmpty())
        return Intermediate;
    static const QRegExp octet(QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)"), Qt::CaseSensitive,
                               QRegExp::RegExp);
    return octet.exactMatch(text) ? Acceptable : Invalid;
}

cIPKeyboardForm::cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent)
    : QWidget(parent)
{
    CreateUI();
    mKeyMapper = new QSignalMapper(this);
    for (int i = 0; i < mKeys.size(); ++i)
    {
        connect(mKeys[i], &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys[i], i);
    }
    mActionButtons = KeypadParts::MakeActionButtons(
        this, findChild<QHBoxLayout*>(QStringLiteral("mActionButtonLayout")), buttons,
        [this](cSwitchWidget* button, eMessageResult result) { ConnectActionSwitch(button, result); });
    ConnectSignals();
}

cIPKeyboardForm::~cIPKeyboardForm() = default;

void cIPKeyboardForm::CreateUI()
{
    using namespace KeypadParts;
    setObjectName(QStringLiteral("cIPKeyboardForm"));
    setWindowTitle(QString());
    sFrame frame = MakeFrame(this, 256, 241);
    auto* fields = new QHBoxLayout;
    fields->setObjectName(QStringLiteral("mLineEditLayout"));
    for (const char* name : {"mPart1Edit", "mPart2Edit", "mPart3Edit", "mPart4Edit"})
    {
        QLineEdit* field = MakeField(frame.mMainPanel, name, 40);
        field->setAlignment(Qt::AlignCenter);
        field->setAttribute(Qt::WA_AcceptTouchEvents);
        fields->addWidget(field);
        mFields.append(field);
    }
    for (int i = 0; i + 1 < mFields.size(); ++i)
        setTabOrder(mFields[i], mFields[i + 1]);
    frame.mColumn->addLayout(fields);
    frame.mColumn->addLayout(frame.mButtonLayout);
    mBackSpace = AddBackspace(frame, 3);
    for (int row = 1; row <= 2; ++row)
        for (int column = 0; column < 5; ++column)
            AddKey(frame, eCharSetNumeric, row, column);
    mKeys = findChildren<cKeyboardKey*>();

    mValidator = new cHostAddressValidator(this);
    for (QLineEdit* field : mFields)
    {
        field->setValidator(mValidator);
        field->installEventFilter(this);
    }
    SetTextEditFonts();
}

void cIPKeyboardForm::ConnectActionSwitch(cSwitchWidget* button, eMessageResult result)
{
    KeypadParts::ConnectByResult(button, result, this);
}

void cIPKeyboardForm::ConnectSignals()
{
    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cIPKeyboardForm::KeyboardKeyClicked);
    connect(mBackSpace, &cSwitchWidget::Pressed, this, &cIPKeyboardForm::BackspaceClicked);
    for (QLineEdit* field : mFields)
        connect(field, &QLineEdit::textEdited, this, &cIPKeyboardForm::LineEditTextChanged);
}

void cIPKeyboardForm::SetAddress(const QHostAddress& address)
{
    const QString text = address.toString();
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (pieces.size() == 4)
    {
        for (int i = 0; i < 4; ++i)
            mFields[i]->setText(pieces[i]);
        return;
    }
    if (!text.isEmpty())
        KV_ERR("IP Address has %d parts instead of 4", pieces.size());
    for (QLineEdit* field : mFields)
        field->clear();
}

QHostAddress cIPKeyboardForm::GetAddress() const
{
    QStringList octets;
    for (const QLineEdit* field : mFields)
        octets.append(QString::number(field->text().isEmpty() ? 0 : field->text().toInt()));
    return QHostAddress(octets.join(QLatin1Char('.')));
}

void cIPKeyboardForm::PrepareForEditing()
{
    PrepareLineEditForEntry(mFields.first());
}

void cIPKeyboardForm::PrepareLineEditForEntry(QLineEdit* field)
{
    if (field == nullptr)
        return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

QLineEdit* cIPKeyboardForm::GetFocussedLineEdit() const
{
    for (QLineEdit* field : mFields)
        if (field->hasFocus())
            return field;
    return nullptr;
}

QLineEdit* cIPKeyboardForm::GetNextLineEditFromFocussed() const
{
    QLineEdit* focussed = GetFocussedLineEdit();
    if (focussed == nullptr)
        return mFields.first();
    const int index = mFields.indexOf(focussed);
    return index + 1 < mFields.size() ? mFields[index + 1] : nullptr;
}

void cIPKeyboardForm::PrepareNextLineEditForEntry()
{
    PrepareLineEditForEntry(GetNextLineEditFromFocussed());
}

void cIPKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    QLineEdit* field = GetFocussedLineEdit();
    if (field == nullptr || KeyboardKey < 0 || KeyboardKey >= mKeys.size())
        return;
    KeypadParts::Type(field, mKeys[KeyboardKey]->GetString(false, false));
}

void cIPKeyboardForm::BackspaceClicked()
{
    if (QLineEdit* field = GetFocussedLineEdit())
        KeypadParts::Backspace(field);
}

void cIPKeyboardForm::LineEditTextChanged()
{
    QLineEdit* field = GetFocussedLineEdit();
    if (field == nullptr)
        return;
    QString longer = field->text() + QLatin1Char('0');
    int position = 0;
    if (mValidator->validate(longer, position) != QValidator::Acceptable)
        PrepareNextLineEditForEntry();
}

void cIPKeyboardForm::SetTextEditFonts()
{
    for (QLineEdit* field : mFields)
        KeypadParts::SetFieldFont(field);
}

void cIPKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
}

void cIPKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
}

void cIPKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cIPKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM_ACTION);
}

void cIPKeyboardForm::ExternalCloseRequest(QPoint Pos)
{
    emit CloseRequest(Pos);
}

bool cIPKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || !mFields.contains(field))
        return QWidget::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchBegin)
            touch->accept();
        if (QMouseEvent* mouse = cUIUtility::SynthesiseMouseEvent(touch))
            QCoreApplication::postEvent(field, mouse);
        return true;
    }
    case QEvent::MouseButtonRelease:
        cXcbHelper::ActivateWindow(this);
        field->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE_ACTION);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void cIPKeyboardForm::showEvent(QShowEvent* event)
{
    cXcbHelper::ActivateWindow(this);
    QWidget::showEvent(event);
}
