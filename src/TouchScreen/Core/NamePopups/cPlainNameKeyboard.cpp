/*
 * Builds a line edit over a right-aligned row of action buttons and turns button releases and a
 * few keys into the signals of cNameKeyboard. The buttons, Return, Enter and Escape end in
 * KeyboardResult, while Tab and Backtab have signals of their own. The keys are caught by an event
 * filter on the edit, so other keys reach it untouched. Nothing here hides the keyboard or clears
 * the field after a result; that is left to the receiver.
 */
#include "TouchScreen/Core/NamePopups/cPlainNameKeyboard.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace PlainNameKeyboardDetail
{
constexpr int cDesignWidth = 722;
constexpr int cDesignHeight = 305;
constexpr int cButtonHeight = 35;
} // namespace PlainNameKeyboardDetail

cPlainNameKeyboard::cPlainNameKeyboard(const sNameKeyboardSettings& settings, QWidget* parent)
    : cNameKeyboard(parent)
{
    using namespace PlainNameKeyboardDetail;
    const double s = cScreenScaling::GetScalingFactor();
    setObjectName(QStringLiteral("NameKeyboard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mEdit = new QLineEdit(this);
    mEdit->setObjectName(QStringLiteral("NameKeyboardEdit"));
    // Typing stops at the length; a text set by the editor is taken whole
    // (setText is not validated), and the editor cuts it when applying.
    if (settings.mMaxLength > 0)
        mEdit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^.{0,%1}$").arg(settings.mMaxLength)), mEdit));
    // The filter sees a key before the edit does; without it Tab would move the focus away and
    // Return would not raise KeyboardResult.
    mEdit->installEventFilter(this);
    layout->addWidget(mEdit);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const sButtonDetail& detail : settings.mButtons)
    {
        // An empty label marks an unused slot, so positions in mButtons can differ from those in
        // the settings: labels A, empty, B give two buttons, with B at index 1.
        if (detail.mText.isEmpty())
            continue;
        auto* button = new cSwitchWidget(this);
        button->setObjectName(detail.mText);
        SetSwitchWidgetStyleAndFonts(button, detail.mStyle);
        button->SetMomentary(true);
        button->SetLabelText(detail.mText);
        button->setFixedSize(int(detail.mWidth * s), int(cButtonHeight * s));
        // Copied by value into the lambda, because detail refers to settings that may be gone when
        // the button is released.
        const eMessageResult result = detail.mResult;
        connect(button, &cSwitchWidget::Released, this, [this, result] { emit KeyboardResult(this, result); });
        buttons->addWidget(button);
        mButtons.append(button);
    }
    layout->addLayout(buttons);
}

QString cPlainNameKeyboard::GetText() const
{
    return mEdit->text();
}

void cPlainNameKeyboard::SetText(const QString& text, bool selected)
{
    // setText clears any selection, so selecting has to come after it.
    mEdit->setText(text);
    if (selected)
        mEdit->selectAll();
    else
        mEdit->deselect();
}

void cPlainNameKeyboard::SetTextEditFocus()
{
    mEdit->setFocus();
}

QSize cPlainNameKeyboard::sizeHint() const
{
    const double s = cScreenScaling::GetScalingFactor();
    // The products are cut, not rounded: at a scale of 1.5 the hint is 1083 by 457.
    return QSize(int(PlainNameKeyboardDetail::cDesignWidth * s), int(PlainNameKeyboardDetail::cDesignHeight * s));
}

bool cPlainNameKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEdit && event->type() == QEvent::KeyPress)
    {
        switch (static_cast<QKeyEvent*>(event)->key())
        {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE_ACTION);
            return true;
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
            break;
        }
    }
    return cNameKeyboard::eventFilter(watched, event);
}
