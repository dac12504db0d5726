#pragma once

// What the name editor needs of an on-screen keyboard, embedded in the
// editor's layout: an edit field limited to a number of characters, a row of
// action buttons, and its result (0 Apply, Return or Enter; 1 Escape; 2
// Cancel), plus Tab and Backtab in its edit field. The program installs the
// maker of its full keyboard; without one the editor gets cPlainNameKeyboard.

#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

struct sNameKeyboardSettings
{
    QString mTitle;
    std::array<sButtonDetail, 3> mButtons;
    int mCharacterSet = 0;
    int mMaxLength = 0;
};

class cNameKeyboard : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual QString GetText() const = 0;
    // The text replaces the field's; selected, typing replaces it.
    virtual void SetText(const QString& text, bool selected) = 0;
    virtual void SetTextEditFocus() = 0;

    using tMaker = std::function<cNameKeyboard*(const sNameKeyboardSettings& settings, QWidget* parent)>;
    // The program's keyboard; an empty maker brings back the plain one.
    static void SetMaker(tMaker maker);
    static cNameKeyboard* Make(const sNameKeyboardSettings& settings, QWidget* parent);

signals:
    void KeyboardResult(cNameKeyboard* Source, eMessageResult Result);
    void TabPressed();
    void BacktabPressed();
};
