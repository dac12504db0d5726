#pragma once

// The on-screen text keyboard: a popup in which the user types a name, a
// free text, a description or a password, on its keys or on a physical
// keyboard. Its owner gives it a character set, a maximum length and up to
// three action buttons, fills in the text and opens it on one of its layers.
// An action button, or Return, Enter or Escape on a physical keyboard,
// reports a result through KeyboardResult; the owner then reads the text and
// closes the keyboard, which never closes itself.
//
// One line (a line edit taking only the set's characters, up to the maximum
// length, optionally hiding them for passwords) or several lines (a plain
// text edit in which a newline counts twice against the maximum length,
// limited to a number of lines as well).

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "ZEMCommon/TouchScreen/KeyCharSets.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QRect>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QSignalMapper;
class cFormBase;
class cImageWidget;
class cKeyboardKey;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cKeyboardForm : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    // Its help tag, while it is open where the main area's forms open it
    // (the design place its bubbles are laid out at).
    static constexpr char cHelpTag[] = "Keyboard";
    static constexpr QRect cHelpPlace{28, 155, 734, 327};

    // The buttons are read up to the first end marker, three at most.
    cKeyboardForm(const QString& text, const sButtonDetail* buttons, eCharSet charSet, int maxLength, QWidget* parent);
    ~cKeyboardForm() override;

    // Shows the keyboard at the rectangle on the owner's global layer (or
    // its local layer), layer 12; the whole text is selected.
    void Open(QRect rect, cFormBase* owner, bool globalLayer);
    void Close();
    bool IsOpen() const { return mOpen; }
    // Open, it lies over its owner's controls: their bubbles give way to
    // its own.
    bool CoversItsOwner() const override { return true; }

    // The text of the edit of the current mode. A set text is cut to the
    // maximum length, not filtered by the character set.
    void SetText(const QString& text);
    QString GetText() const;
    void SelectText();
    void SetTextEditFocus();
    // An empty title hides the title.
    void SetTitleText(const QString& title);
    // Goes to the edit of the mode current at the call.
    void SetMaxLength(int maxLength);
    void SetMaxLines(int maxLines);
    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const { return mMultiLine; }
    void SetPasswordEchoMode(bool on);

    // For the owners' layouts and the tests.
    QLineEdit* GetLineEdit() const { return mTextEdit; }
    QPlainTextEdit* GetMultiLineEdit() const { return mMultiLineEdit; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    const QList<cSwitchWidget*>& GetActionButtons() const { return mActionButtons; }
    cTextDisplay* GetTitleDisplay() const { return mTitleTextDisplay; }
    bool IsCapsOn() const { return mCaps; }
    bool IsShiftOn() const { return mShift; }

signals:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void TextChanged(QString NewText);
    void TabPressed();
    void BacktabPressed();

public slots:
    // Offered to owners that pass on a press outside the keyboard: the
    // keyboard stays open.
    void ExternalCloseRequest(QPoint Pos);

private slots:
    void KeyboardKeyClicked(int KeyboardKey);
    void SpaceClicked();
    void ReturnClicked();
    void BackspaceClicked();
    void CapsToggled();
    void ShiftToggled();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void MultiLineTextChanged();
    void MultiLineCursorChanged();
    void SetTextEditFonts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupUI();
    QHBoxLayout* MakeRow(int gridRow);
    cSwitchWidget* MakeSpecialKey(QHBoxLayout* row, const char* name, QSize minimum);
    void AddCharacterKeys(QHBoxLayout* row, int number, int layoutRow);
    void SetupKeyboardKeys();
    void SetupMultiLineEdit();
    void CreateActionButtons(const sButtonDetail* buttons);
    void ConnectSignals();
    void ConnectSwitchWidget(cSwitchWidget* button, eMessageResult result);
    void SendKey(int key, const QString& text);
    void ReleaseShift();
    void AdjustVisibleChars();
    void CalculateModifiers(int& count, Qt::KeyboardModifiers& modifiers) const;
    QWidget* CurrentEdit() const;

    QString mText;
    bool mCaps = false;
    bool mShift = false;
    bool mControl = false;
    bool mAlt = false;
    bool mMultiLine = false;
    QSignalMapper* mSignalMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    eCharSet mCharSet;
    cCharSetValidator* mValidator = nullptr;
    bool mOpen = false;
    bool mGlobalLayer = false;
    cFormBase* mOwner = nullptr;
    QPlainTextEdit* mMultiLineEdit = nullptr;
    int mMultiLineMaxLength = 10000;
    QString mLastAcceptedMultiLineText;
    int mSavedCursorPosition = 0;
    int mMultiLineMaxLines = 10000;
    bool mRestoring = false;

    // The form's widgets, by their Designer names.
    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mTitleTextDisplay = nullptr;
    QLineEdit* mTextEdit = nullptr;
    QHBoxLayout* mTextEditLayout = nullptr;
    QHBoxLayout* mActionButtonLayout = nullptr;
    QGridLayout* mKeyboardLayout = nullptr;
    cSwitchWidget* mBackSpace = nullptr;
    cSwitchWidget* mTab = nullptr;
    cSwitchWidget* mCapsKey = nullptr;
    cSwitchWidget* mReturn = nullptr;
    cSwitchWidget* mShiftLeft = nullptr;
    cSwitchWidget* mShiftRight = nullptr;
    cSwitchWidget* mCtrlLeft = nullptr;
    cSwitchWidget* mAltLeft = nullptr;
    cSwitchWidget* mSpace = nullptr;
    cSwitchWidget* mAltRight = nullptr;
    cSwitchWidget* mCtrlRight = nullptr;
    cImageWidget* mReturnIcon = nullptr;
    cImageWidget* mBackspaceIcon = nullptr;
    QList<cSwitchWidget*> mActionButtons;
};
