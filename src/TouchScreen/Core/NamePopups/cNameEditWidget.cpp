/*
 * Joins a name keyboard and a strip of quick names into one editor. The text lives only in the
 * keyboard: quick names are written into it, and GetText and Apply read from it. The keyboard's
 * results leave as NameApplied or Close, so storing the name and closing are up to the owner.
 */
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"

#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"
#include "TouchScreen/Core/NamePopups/cQuickNameWidget.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QVBoxLayout>

// The plain form: channel quick names and no Cancel button.
cNameEditWidget::cNameEditWidget(const sNameEditorServices& services, QWidget* parent)
    : cNameEditWidget(eChannelQuickName, false, services, parent)
{
}

cNameEditWidget::cNameEditWidget(eQuickNameType type, bool showCancel, const sNameEditorServices& services,
                                 QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mServices(services)
    , mQuickNameType(type)
    , mShowCancel(showCancel)
{
    CreateUI();
}

void cNameEditWidget::CreateUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    const sButtonDetail apply{tr("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80, QStringLiteral("MOMENTARY_GREEN")};
    const sButtonDetail empty{QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
    const sButtonDetail cancel{tr("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_RED")};
    sNameKeyboardSettings settings;
    // The list always has three entries, with blank ones filling the unused places. Cancel carries
    // MESSAGE_RESULT_NO_ACTION, which KeyboardResult turns into Close.
    settings.mButtons = {apply, mShowCancel ? cancel : empty, empty};
    settings.mCharacterSet = cNameCharacterSet;
    settings.mMaxLength = cMaxNameLength;
    mKeyboard = cNameKeyboard::Make(mServices.mKeyboard, settings, this);
    connect(mKeyboard, &cNameKeyboard::KeyboardResult, this, &cNameEditWidget::KeyboardResult);
    connect(mKeyboard, &cNameKeyboard::TabPressed, this, &cNameEditWidget::TabPressed);
    connect(mKeyboard, &cNameKeyboard::BacktabPressed, this, &cNameEditWidget::BacktabPressed);

    // Made after the keyboard, because its fixed width is taken from the keyboard's size hint.
    mQuickNameWidget = new cQuickNameWidget(mQuickNameType, mServices.mHolder, this);
    mQuickNameWidget->setFixedSize(mKeyboard->sizeHint().width(),
                                   qRound(cQuickNameHeight * cScreenScaling::GetScalingFactor()));
    connect(mQuickNameWidget, &cQuickNameWidget::QuickNameSelected, this, &cNameEditWidget::QuickNameSelected);
    connect(mQuickNameWidget, &cQuickNameWidget::RequestNewQuickName, this, &cNameEditWidget::SetQuickName);

    layout->addWidget(mKeyboard);
    layout->addWidget(mQuickNameWidget);
}

void cNameEditWidget::SetQuickNameType(eQuickNameType type)
{
    mQuickNameType = type;
    mQuickNameWidget->SetQuickNameType(type);
}

QString cNameEditWidget::GetText() const
{
    return mKeyboard->GetText();
}

// Lets the owner store the typed text without a key press; the result is the same as that of the
// Apply button.
void cNameEditWidget::Apply()
{
    emit NameApplied(mKeyboard->GetText().left(cMaxNameLength));
}

void cNameEditWidget::SetText(QString Text)
{
    mKeyboard->SetText(Text, true);
}

void cNameEditWidget::KeyboardResult(cNameKeyboard* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        emit NameApplied(mKeyboard->GetText().left(cMaxNameLength));
        break;
    // Both results only ask the owner to close; the typed text stays in the keyboard and is not
    // applied.
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION:
        emit Close();
        break;
    default:
        break;
    }
}

void cNameEditWidget::QuickNameSelected(QString Name)
{
    // An empty quick name must not wipe out what the user has typed.
    if (!Name.isEmpty())
        mKeyboard->SetText(Name, false);
}

// The opposite direction to QuickNameSelected: on request, the typed text is offered to the strip
// as a new quick name.
void cNameEditWidget::SetQuickName()
{
    mQuickNameWidget->QuickNameEditSetText(mKeyboard->GetText());
}

void cNameEditWidget::showEvent(QShowEvent* event)
{
    cSquishableWidget::showEvent(event);
    // Repeated on each show, so typing can start without touching the text field first.
    mKeyboard->SetTextEditFocus();
}

void cNameEditWidget::hideEvent(QHideEvent* event)
{
    cSquishableWidget::hideEvent(event);
    // Qt also sends hide events to the children of a widget being hidden, so closing the
    // surrounding popup releases the focus too.
    emit FocusNotRequired();
}
