/*
 * Builds the widgets that the keypads have in common and passes on-screen key presses to their
 * text field. MakeFrame has to run first, since AddKey and AddBackspace put their widgets on the
 * panel and into the grid it returns. The widgets are children of the keypad or its panel, so Qt
 * deletes them with it, and the pointers in sFrame and in the returned lists own nothing. Type and
 * Backspace send the field ordinary key events, so its validator judges an on-screen key just as
 * it would a real one.
 */
#include "TouchScreen/Forms/Keyboards/KeypadParts.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace KeypadParts
{
constexpr int cKeyboardKeyStyle = 52;
constexpr int cKeyLegendStyle = 53;
constexpr int cLegendMargin = 3;
constexpr int cMaxActionButtons = 3;
constexpr int cActionButtonHeight = 40;
constexpr char cKeyStyle[] = "TEXT_ENTRY_BUTTON";

// Only the header is in the column on return. The key grid still has no parent layout, so the
// caller must add its fields and then mButtonLayout to mColumn, in the order they should appear.
sFrame MakeFrame(QWidget* keypad, int width, int height)
{
    sFrame frame;
    keypad->resize(width, height);
    frame.mMainPanel = new cStyledPanel(keypad);
    frame.mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    frame.mMainPanel->setGeometry(0, 0, width, height);
    frame.mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    frame.mColumn = new QVBoxLayout(frame.mMainPanel);
    frame.mColumn->setObjectName(QStringLiteral("verticalLayout"));
    auto* header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("mHeaderLayout"));
    // The expanding spacer pushes the action buttons to the right, and its height of 40 keeps the
    // header row open even when there are no buttons.
    header->addItem(new QSpacerItem(0, 40, QSizePolicy::Expanding, QSizePolicy::Minimum));
    frame.mActionButtonLayout = new QHBoxLayout;
    frame.mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    frame.mActionButtonLayout->setSpacing(10);
    header->addLayout(frame.mActionButtonLayout);
    frame.mColumn->addLayout(header);
    frame.mButtonLayout = new QGridLayout;
    frame.mButtonLayout->setObjectName(QStringLiteral("mButtonLayout"));
    frame.mButtonLayout->setHorizontalSpacing(0);
    frame.mButtonLayout->setVerticalSpacing(3);
    return frame;
}

void SetFieldFont(QLineEdit* field)
{
    field->setFont(cTouchScreenServices::ProcessStyles().Fonts()->mScaledFont12.mFont);
}

const QString& FieldStyleSheet()
{
    static const QString sheet = QStringLiteral(
        "QLineEdit { border: 2px solid black; border-radius: 10px; padding: 0 8px;"
        " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa,"
        " stop: 1 #dadbde); color: black; selection-color: black; selection-background-color: darkgray; }");
    return sheet;
}

QLineEdit* MakeField(QWidget* parent, const char* name, int minimumWidth)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumSize(minimumWidth, 40);
    field->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    field->setStyleSheet(FieldStyleSheet());
    SetFieldFont(field);
    return field;
}

// Grid row 0 belongs to the backspace row, so the character rows start at 1: grid (1, 0) is place
// (0, 0) in the set. Row 0 must not be passed, as row - 1 would wrap to 255 in a UBYTE.
cKeyboardKey* AddKey(sFrame& frame, eCharSet charSet, int row, int column)
{
    const cTouchScreenFontManager* fonts = cTouchScreenServices::ProcessStyles().TouchScreenFonts();
    auto* key = new cKeyboardKey(frame.mMainPanel);
    key->setMinimumSize(48, 44);
    key->Init(charSet, UBYTE(row - 1), UBYTE(column), false, cLegendMargin, fonts->Style(cKeyboardKeyStyle),
              fonts->Style(cKeyLegendStyle), QString::fromLatin1(cKeyStyle));
    // The name is read from the key itself, so Init has to have given it its character first.
    key->setObjectName(QStringLiteral("mBtn") + key->GetString(false, false));
    frame.mButtonLayout->addWidget(key, row, column);
    return key;
}

cSwitchWidget* AddBackspace(sFrame& frame, int column)
{
    auto* key = new cSwitchWidget(frame.mMainPanel);
    key->setObjectName(QStringLiteral("btnBackSpace"));
    key->setMinimumSize(96, 44);
    key->SetStyle(QString::fromLatin1(cKeyStyle), false);
    key->SetNumberOfStates(1);
    auto* icon = new cImageWidget(key);
    icon->setObjectName(QStringLiteral("mBackspaceIcon"));
    icon->setGeometry(22, 18, 50, 9);
    // Without this the icon would take the presses that land on it, and the key beneath would not
    // see them.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->SetIcon(QStringLiteral("BACKSPACE"), cImageWidget::SCALE_MODE_STRETCH);
    frame.mButtonLayout->addWidget(key, 0, column, 1, 2);
    return key;
}

QList<cSwitchWidget*> MakeActionButtons(QWidget* keypad, QHBoxLayout* layout, const sButtonDetail* buttons,
                                        const std::function<void(cSwitchWidget*, eMessageResult)>& connect)
{
    QList<cSwitchWidget*> made;
    const sButtonDetail endMarker{QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
    const double scale = cScreenScaling::GetScalingFactor();
    cZEMScreenScaling::AddExcludedClass(&cActionButton::staticMetaObject);
    // The null test comes first and the count test before the element is read, so a null list
    // makes no buttons and a list of three full entries is not read past its end. An entry has to
    // equal endMarker as a whole to stop the loop.
    for (int i = 0; buttons != nullptr && i < cMaxActionButtons && buttons[i] != endMarker; ++i)
    {
        const sButtonDetail& detail = buttons[i];
        auto* button = new cActionButton(keypad);
        SetSwitchWidgetStyleAndFonts(button, detail.mStyle);
        button->SetLabelText(QCoreApplication::translate("Button Labels", detail.mText.toUtf8().constData()));
        // The name uses the untranslated text, so it stays the same in every language, and the
        // index keeps two buttons with equal text apart.
        button->setObjectName(QStringLiteral("%1 Button %2").arg(detail.mText).arg(i));
        // The casts cut off the fraction: at a scale of 1.28 the height is 40 * 1.28 = 51.2, so 51
        // pixels.
        button->setFixedSize(int(detail.mWidth * scale), int(cActionButtonHeight * scale));
        layout->addWidget(button, 0, Qt::AlignRight);
        connect(button, detail.mResult);
        made.append(button);
    }
    return made;
}

void Type(QLineEdit* field, const QString& text)
{
    // The key code is 0 because the field inserts the event's text, not its code. sendEvent
    // delivers before it returns and takes no ownership, so the event can live on the stack, and
    // the field's text is up to date when Type returns.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
}

void Backspace(QLineEdit* field)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
}
} // namespace KeypadParts
