#pragma once

// The on-screen keypad for an IPv4 address: four octet fields side by side,
// each taking a number from 0 to 255 of at most three digits, ten digit keys
// typing into the focused field, a backspace, and up to three action buttons
// that only report their result (Escape in a field reports the negative
// one). The focus moves on by itself once a field can take no further
// digit. The owner reads GetAddress and removes the keypad.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QHostAddress>
#include <QList>
#include <QValidator>
#include <QWidget>

class QLineEdit;
class QSignalMapper;
class cKeyboardKey;
class cSwitchWidget;

class cHostAddressValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override;
};

class cIPKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent);
    ~cIPKeyboardForm() override;

    void SetAddress(const QHostAddress& address);
    // Each octet read as a decimal number (a leading zero makes no octal
    // number), an empty field as 0.
    QHostAddress GetAddress() const;
    void PrepareForEditing();
    void PrepareLineEditForEntry(QLineEdit* field);
    QLineEdit* GetFocussedLineEdit() const;
    QLineEdit* GetNextLineEditFromFocussed() const;
    void PrepareNextLineEditForEntry();

    bool eventFilter(QObject* watched, QEvent* event) override;

    const QList<QLineEdit*>& GetFields() const { return mFields; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    cSwitchWidget* GetBackspaceKey() const { return mBackSpace; }
    const QList<cSwitchWidget*>& GetActionButtons() const { return mActionButtons; }

signals:
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void CloseRequest(QPoint Pos);

public slots:
    void ExternalCloseRequest(QPoint Pos);
    void KeyboardKeyClicked(int KeyboardKey);
    void BackspaceClicked();
    void LineEditTextChanged();
    void SetTextEditFonts();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateUI();
    void ConnectSignals();
    void ConnectActionSwitch(cSwitchWidget* button, eMessageResult result);

    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    QList<QLineEdit*> mFields;
    cHostAddressValidator* mValidator = nullptr;
    cSwitchWidget* mBackSpace = nullptr;
    QList<cSwitchWidget*> mActionButtons;
};
