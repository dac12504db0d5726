#pragma once

// The keyboard the name editor uses until the program installs its own: an
// edit field of the keyboard's length over its action buttons, typed on a
// real keyboard.

#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"

#include <QList>

class QLineEdit;
class cSwitchWidget;

class cPlainNameKeyboard : public cNameKeyboard
{
    Q_OBJECT

public:
    cPlainNameKeyboard(const sNameKeyboardSettings& settings, QWidget* parent);

    QString GetText() const override;
    void SetText(const QString& text, bool selected) override;
    void SetTextEditFocus() override;
    QSize sizeHint() const override;

    QLineEdit* GetEdit() const { return mEdit; }
    // The action buttons with a label, in the settings' order.
    const QList<cSwitchWidget*>& GetButtons() const { return mButtons; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* mEdit = nullptr;
    QList<cSwitchWidget*> mButtons;
};
