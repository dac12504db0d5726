#pragma once

// The on-screen text keyboard in the name editor's layout: what the program
// installs as the editor's keyboard (cNameKeyboard::SetMaker), in place of
// the plain edit field that stands in without it.

#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"

class cKeyboardForm;

class cOnScreenNameKeyboard : public cNameKeyboard
{
    Q_OBJECT

public:
    cOnScreenNameKeyboard(const sNameKeyboardSettings& settings, QWidget* parent);

    // Makes every later name editor use the on-screen keyboard.
    static void Install();

    QString GetText() const override;
    void SetText(const QString& text, bool selected) override;
    void SetTextEditFocus() override;
    QSize sizeHint() const override;

    cKeyboardForm* GetKeyboard() const { return mKeyboard; }

private:
    cKeyboardForm* mKeyboard = nullptr;
};
