#pragma once

// The name editor: an on-screen keyboard limited to 8 characters above a
// grid of quick names. The keyboard's positive action hands the typed name,
// cut to 8 characters, to the owner as NameApplied; the owner decides what
// it is stored on.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

class cQuickNameWidget;

class cNameEditWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int cMaxNameLength = 8;
    // The keyboard's character set for names.
    static constexpr int cNameCharacterSet = 3;
    static constexpr int cQuickNameHeight = 100;

    // Quick-name type 0, no Cancel.
    cNameEditWidget(const sNameEditorServices& services, QWidget* parent);
    cNameEditWidget(eQuickNameType type, bool showCancel, const sNameEditorServices& services, QWidget* parent);

    void SetQuickNameType(eQuickNameType type);
    // Emits NameApplied with the keyboard's text cut to 8 characters,
    // changed or not.
    void Apply();
    QString GetText() const;

    cNameKeyboard* GetKeyboard() const { return mKeyboard; }
    cQuickNameWidget* GetQuickNameWidget() const { return mQuickNameWidget; }

signals:
    void NameApplied(QString Name);
    void Close();
    void TabPressed();
    void BacktabPressed();
    void FocusNotRequired();

public slots:
    void SetText(QString Text);
    void QuickNameSelected(QString Name);
    void SetQuickName();
    void KeyboardResult(cNameKeyboard* Source, eMessageResult Result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateUI();

    const sNameEditorServices mServices;
    cQuickNameWidget* mQuickNameWidget = nullptr;
    eQuickNameType mQuickNameType;
    cNameKeyboard* mKeyboard = nullptr;
    bool mShowCancel;
};
