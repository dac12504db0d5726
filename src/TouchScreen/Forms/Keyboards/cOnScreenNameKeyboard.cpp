/*
 * Adapts the general text keyboard to the name editors' interface: it turns the settings into
 * constructor arguments, embeds the keyboard as a child that fills the widget, and passes text,
 * focus and signals through. Nothing here switches the keyboard to several lines, and the calls
 * that go straight to its line edit rely on that.
 */
#include "TouchScreen/Forms/Keyboards/cOnScreenNameKeyboard.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace OnScreenNameKeyboardDetail
{
// The room the name editor gives its keyboard, in design units.
constexpr int cDesignWidth = 722;
constexpr int cDesignHeight = 305;
} // namespace OnScreenNameKeyboardDetail

cOnScreenNameKeyboard::cOnScreenNameKeyboard(const sNameKeyboardSettings& settings, QWidget* parent)
    : cNameKeyboard(parent)
{
    setObjectName(QStringLiteral("NameKeyboard"));
    // The settings' buttons end at the first empty one; the keyboard reads
    // up to its end marker.
    const sButtonDetail endMarker{QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
    // Every entry starts as an end marker, so a list of up to three buttons is closed without a
    // separate step.
    std::array<sButtonDetail, 4> buttons{endMarker, endMarker, endMarker, endMarker};
    int count = 0;
    // Empty entries are skipped and later ones move up: "OK", "", "Cancel" become OK, Cancel and
    // two markers.
    for (const sButtonDetail& detail : settings.mButtons)
        if (!detail.mText.isEmpty())
            buttons[size_t(count++)] = detail;

    eCharSet charSet = eCharSet(settings.mCharacterSet);
    // The settings carry the set as a plain integer, so it is checked before the keyboard uses it;
    // a bad number still gives a working keyboard.
    if (settings.mCharacterSet < 0 || settings.mCharacterSet >= eNumberOfCharSets)
    {
        KV_ERR("Character set %d unknown, letters and digits used", settings.mCharacterSet);
        charSet = eCharSetAlphaNumeric;
    }
    mKeyboard = new cKeyboardForm(QString(), buttons.data(), charSet, settings.mMaxLength, this);
    mKeyboard->SetTitleText(settings.mTitle);
    cZEMScreenScaling::ScaleWidget(mKeyboard);
    cZEMScreenScaling::ScaleWidgetUIChildren(mKeyboard);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mKeyboard);
    // The result is sent on with this wrapper as its source in place of the inner keyboard, so a
    // receiver can work with cNameKeyboard alone.
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this,
            [this](cKeyboardForm*, eMessageResult result) { emit KeyboardResult(this, result); });
    connect(mKeyboard, &cKeyboardForm::TabPressed, this, &cNameKeyboard::TabPressed);
    connect(mKeyboard, &cKeyboardForm::BacktabPressed, this, &cNameKeyboard::BacktabPressed);
}

cNameKeyboard::tMaker cOnScreenNameKeyboard::Maker()
{
    return [](const sNameKeyboardSettings& settings, QWidget* parent) -> cNameKeyboard* {
        return new cOnScreenNameKeyboard(settings, parent);
    };
}

QString cOnScreenNameKeyboard::GetText() const
{
    return mKeyboard->GetText();
}

void cOnScreenNameKeyboard::SetText(const QString& text, bool selected)
{
    // The text goes in first, because the selection applies to what the edit then holds.
    mKeyboard->SetText(text);
    if (selected)
        mKeyboard->SelectText();
    else
        mKeyboard->GetLineEdit()->deselect();
}

void cOnScreenNameKeyboard::SetTextEditFocus()
{
    mKeyboard->GetLineEdit()->setFocus();
}

QSize cOnScreenNameKeyboard::sizeHint() const
{
    using namespace OnScreenNameKeyboardDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // The products are cut to whole pixels: at a factor of 1.5, 722 by 305 becomes 1083 by 457.
    return QSize(int(cDesignWidth * s), int(cDesignHeight * s));
}
