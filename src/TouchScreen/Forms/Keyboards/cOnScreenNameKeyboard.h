#pragma once

// The on-screen text keyboard in the name editor's layout: what the program
// gives its services as the editors' keyboard (SetNameKeyboardMaker), in
// place of the plain edit field that stands in without it.

#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"

class cKeyboardForm;

class cOnScreenNameKeyboard : public cNameKeyboard
{
    Q_OBJECT

public:
    cOnScreenNameKeyboard(const sNameKeyboardSettings& settings, QWidget* parent);

    // What makes it, for the services.
    static tMaker Maker();

    QString GetText() const override;
    void SetText(const QString& text, bool selected) override;
    void SetTextEditFocus() override;
    QSize sizeHint() const override;

    cKeyboardForm* GetKeyboard() const { return mKeyboard; }

private:
    cKeyboardForm* mKeyboard = nullptr;
};
