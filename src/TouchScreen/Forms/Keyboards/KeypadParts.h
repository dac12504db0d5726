#pragma once

// What the hex byte and IP address keypads share: the panel with its header
// row of action buttons and its text fields, the grid of character keys from
// one key set, the backspace key with its icon, and the action buttons made
// from an sButtonDetail list (at most three, up to the end marker, sized by
// the screen scaling, once). GUI thread only.

#include "ZEMCommon/TouchScreen/KeyCharSets.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"

#include <QList>
#include <QString>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class cImageWidget;
class cKeyboardKey;
class cStyledPanel;

namespace KeypadParts
{
// An action button the keypad sizes by the screen scaling itself: the
// scaling of the owner's widget tree, which takes in the keypad, leaves it
// as it is instead of scaling it a second time.
class cActionButton : public cSwitchWidget
{
    Q_OBJECT

public:
    using cSwitchWidget::cSwitchWidget;
};

struct sFrame
{
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* mColumn = nullptr;
    QHBoxLayout* mActionButtonLayout = nullptr;
    QGridLayout* mButtonLayout = nullptr;
};

// The keypad's panel (covering it at width x height) and its three rows;
// the caller puts its fields between the header and the key grid.
sFrame MakeFrame(QWidget* keypad, int width, int height);
// The style sheet of a keyboard's or keypad's one-line field: a light
// gradient in a rounded black border, black text, and the text about to be
// typed over selected in black on dark grey (white would not read on it).
const QString& FieldStyleSheet();
// A text field in the keypads' look (style sheet, font, size policy).
QLineEdit* MakeField(QWidget* parent, const char* name, int minimumWidth);
// The keypads' field font: the widget font manager's scaled 12 point Arial.
void SetFieldFont(QLineEdit* field);
// One key of the set at grid (row, column), named "mBtn" and its character;
// the key's place in the set is (row - 1, column).
cKeyboardKey* AddKey(sFrame& frame, eCharSet charSet, int row, int column);
// "btnBackSpace" over two columns at grid row 0, with its icon.
cSwitchWidget* AddBackspace(sFrame& frame, int column);
// The action buttons; connect gets each with its result.
QList<cSwitchWidget*> MakeActionButtons(QWidget* keypad, QHBoxLayout* layout, const sButtonDetail* buttons,
                                        const std::function<void(cSwitchWidget*, eMessageResult)>& connect);
// Connects an action button's release to the keypad's report slot of its
// result; a result outside the four connects nothing.
template<typename tKeypad>
void ConnectByResult(cSwitchWidget* button, eMessageResult result, tKeypad* keypad);

// Sends the field a key press of that text (or of the key, with no text).
void Type(QLineEdit* field, const QString& text);
void Backspace(QLineEdit* field);
} // namespace KeypadParts

template<typename tKeypad>
void KeypadParts::ConnectByResult(cSwitchWidget* button, eMessageResult result, tKeypad* keypad)
{
    void (tKeypad::*report)() = nullptr;
    switch (result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        report = &tKeypad::ReportPositiveAction;
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        report = &tKeypad::ReportNegativeAction;
        break;
    case MESSAGE_RESULT_NO_ACTION:
        report = &tKeypad::ReportNoAction;
        break;
    case MESSAGE_RESULT_CUSTOM_ACTION:
        report = &tKeypad::ReportCustomAction;
        break;
    default:
        return;
    }
    QObject::connect(button, &cSwitchWidget::Released, keypad, report);
}
