#pragma once

// What the name editor needs of an on-screen keyboard, embedded in the
// editor's layout: an edit field limited to a number of characters, a row of
// action buttons, and its result (0 Apply, Return or Enter; 1 Escape; 2
// Cancel), plus Tab and Backtab in its edit field. The program gives its
// services the maker of its full keyboard; without one the editor gets
// cPlainNameKeyboard.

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

class cUIManagerHolder;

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
    // The keyboard the maker makes; the plain one for an empty maker or one
    // that makes nothing.
    static cNameKeyboard* Make(const tMaker& maker, const sNameKeyboardSettings& settings, QWidget* parent);

signals:
    void KeyboardResult(cNameKeyboard* Source, eMessageResult Result);
    void TabPressed();
    void BacktabPressed();
};

// What a name editor works with, from the services of its form: the holder
// its quick names (and a name popup's channel steps) come from, and the maker
// of its keyboard. Either may be absent: no quick names, the plain keyboard.
struct sNameEditorServices
{
    cUIManagerHolder* mHolder = nullptr;
    cNameKeyboard::tMaker mKeyboard;
};
