#pragma once

// The popup in which the user renames the IP controller selected on one
// side's device manager page: the name on a text-edit button, the keyboard
// (key character set 1, at most 16 characters, never blank), Apply after a
// check that no IP controller of either side uses the name (case-sensitive),
// Cancel back to the current name, and Close, which asks first when an edit
// is not applied. The current name is the unit-name object's; a name report
// replaces an unapplied edit.
//
// An Apply the unit-name object refuses (its holder not yet found) keeps the
// form open and dirty, with a trace.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QRect>
#include <QString>

class cFormBase;
class cIPCtlrUnitNameNetObject;
class cKeyboardForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
enum eIPControllerManagerType : int;

class cIPCtlrUnitNameForm : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int cWidth = 300;
    static constexpr int cHeight = 201;
    static constexpr int cMaximumLength = 16;

    // Neither is owned; both outlive the form.
    // services outlive the form.
    cIPCtlrUnitNameForm(const cTouchScreenServices& services, cFormBase* owner, cIPCtlrUnitNameNetObject* netObject,
                        QWidget* parent);
    ~cIPCtlrUnitNameForm() override;

    void Display();
    void SetUnitName(const QString& name);
    void Cancel();
    bool IsFormDirty() const;
    void UpdateFormDirtyState();
    void Close();
    void SetUnitNameKeyboardLocation(QPoint at) { mKeyboardRect.moveTopLeft(at); }
    void DisplayNameNotUniqueMessage();

    QRect FormRect() const { return mFormRect; }
    QString ShownName() const;
    cSwitchWidget* UnitNameEdit() const { return mUnitNameEdit; }
    cSwitchWidget* ApplyButton() const { return mApplySwitch; }
    cSwitchWidget* CancelButton() const { return mCancelSwitch; }
    cSwitchWidget* CloseButton() const { return mCloseButton; }
    cKeyboardForm* Keyboard() const { return mKeyboard; }
    cPopupMessage* BlankNamePopup() const { return mBlankNamePopup; }
    cPopupMessage* UnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* NameNotUniquePopup() const { return mNameNotUniquePopup; }

public Q_SLOTS:
    void SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index);
    void UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UpdateUnitNameSlot(QString UnitName);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

private Q_SLOTS:
    void UnitNamePressed();
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void ExternalCloseRequest(QPoint Pos);

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    void CreatePopups();
    void ConnectSignals();
    // The unit-name object's stored name.
    QString CurrentName() const;

    cFormBase* mOwnerForm;
    cIPCtlrUnitNameNetObject* mUnitNameNetObject;
    QRect mFormRect;
    cKeyboardForm* mKeyboard = nullptr;
    QRect mKeyboardRect;
    cPopupMessage* mBlankNamePopup = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mNameNotUniquePopup = nullptr;

    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mUnitNameEdit = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};
