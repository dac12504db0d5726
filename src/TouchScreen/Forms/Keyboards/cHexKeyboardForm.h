#pragma once

// The on-screen keypad for a short list of bytes typed as two-digit
// hexadecimal numbers separated by commas ("F0,7E,7F,06,01,F7"), where the
// owner allows it with "<VAR>" standing for a variable byte (255). Sixteen
// keys, a backspace, a "<VAR>" key hidden until asked for, one text field
// guarded by cHexValidator and up to three action buttons that only report
// their result: the owner reads the text or the bytes and removes the keypad.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QValidator>
#include <QWidget>

class QLineEdit;
class QSignalMapper;
class cKeyboardKey;
class cSwitchWidget;

class cHexValidator : public QValidator
{
    Q_OBJECT

public:
    explicit cHexValidator(QObject* parent);

    void SetMaxNumberOfBytes(UWORD maximum) { mMaxNumberOfBytes = maximum; }
    void SetAllowVar() { mAllowVar = true; }
    bool GetAllowVar() const { return mAllowVar; }

    State validate(QString& text, int& position) const override;

private:
    State VarValidate(QString& text, int& position) const;
    State NonVarValidate(QString& text, int& position) const;

    UWORD mMaxNumberOfBytes = 65535;
    bool mAllowVar = false;
};

class cHexKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    cHexKeyboardForm(QList<UBYTE> bytes, const sButtonDetail* buttons, QWidget* parent);
    ~cHexKeyboardForm() override;

    void SetByteList(QList<UBYTE> bytes);
    QList<UBYTE> GetByteList() const;
    void SetText(const QString& text);
    QString GetText() const;
    void SetMaximumByteListLength(UWORD maximum);
    void ShowVarKey();

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLineEdit* GetTextEdit() const { return mTextEdit; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    cSwitchWidget* GetBackspaceKey() const { return mBackSpace; }
    cSwitchWidget* GetVarKey() const { return mVarKey; }
    cSwitchWidget* GetPositiveButton() const { return mPositiveButton; }
    const QList<cSwitchWidget*>& GetActionButtons() const { return mActionButtons; }

signals:
    void KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result);
    void TextChanged(QString NewText);
    // Declared for owners that connect to it; never emitted.
    void CloseRequest(QPoint Pos);

public slots:
    void ExternalCloseRequest(QPoint Pos);
    void KeyboardKeyClicked(int KeyboardKey);
    void BackspaceClicked();
    void VarClicked();
    void ValidationChanged();
    void SetTextEditFont();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateUI();
    void CreateActionButtons(const sButtonDetail* buttons);
    void ConnectSignalSlots();
    void ConnectActionSwitch(cSwitchWidget* button, eMessageResult result);

    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    cHexValidator* mValidator = nullptr;
    UWORD mMaximumByteListLength = 65535;
    cSwitchWidget* mPositiveButton = nullptr;
    QLineEdit* mTextEdit = nullptr;
    cSwitchWidget* mBackSpace = nullptr;
    cSwitchWidget* mVarKey = nullptr;
    QList<cSwitchWidget*> mActionButtons;
};
